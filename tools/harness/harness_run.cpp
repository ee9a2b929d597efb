#include "tools/harness/harness_run.h"

#include <algorithm>
#include <filesystem>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/translate.h"
#include "lexicon/data_files.h"

namespace kelvor::harness {

namespace {

// The panes hold lines ended by CR LF; a text with bare line feeds is given
// them on the way in and gets its own line ends back on the way out.
std::u16string ToPaneLineEnds(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), u'\n')));
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
    out += text[i];
  }
  return out;
}

// Each CR LF of a UTF-8 text becomes a bare LF, in place (neither byte occurs
// inside the encoding of another character).
void ToBareLineFeeds(std::string& text) {
  size_t to = 0;
  for (size_t from = 0; from < text.size(); ++from) {
    if (text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n') continue;
    text[to++] = text[from];
  }
  text.resize(to);
}

void Collect(const LoadStatus& status, std::vector<std::string>& problems) {
  problems.insert(problems.end(), status.problems.begin(), status.problems.end());
}

}  // namespace

std::string ProgramFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path().string();
}

std::vector<std::string> LoadProgramData(State& s, const std::string& program_folder,
                                         const std::string& user_folder) {
  std::vector<std::string> problems;
  SetDataFolders(s, program_folder, user_folder);
  Collect(LoadInterfaceTexts(s), problems);
  // Loaded once per program run; the word-list set-up then finds it loaded.
  Collect(LoadMorphologyData(s), problems);
  InitWordLists(s);
  Collect(LoadDictionaries(s), problems);
  return problems;
}

Translation TranslateTyped(State& s, PaneHost& host, const std::string& typed_utf8) {
  return TranslateTyped(s, host, FromUtf8(typed_utf8));
}

Translation TranslateTyped(State& s, PaneHost& host, const std::u16string& typed) {
  return TranslateTyped(s, host, std::u16string(typed));
}

Translation TranslateTyped(State& s, PaneHost& host, std::u16string&& typed) {
  Translation t;
  const bool bare_line_feeds = typed.find(u"\r\n") == std::u16string::npos;

  // As the Translate command: nothing to do for an empty pane.
  {
    std::u16string source = PrepareSourceText(ToPaneLineEnds(typed));
    std::u16string().swap(typed);
    if (Trim(source).empty()) {
      t.source = std::move(source);
      return t;
    }
    s.InputText = source;
    host.PutPaneText(0, std::move(source));
  }
  s.WordPickMode = 0;
  s.SourceBoxIndex = 0;
  s.TargetBoxIndex = 1;

  TranslateText(s);
  WriteTranslation(s);
  t.ran = true;

  t.output = ToUtf8(host.PaneTextRef(s.TargetBoxIndex));
  if (bare_line_feeds) ToBareLineFeeds(t.output);
  t.source = host.TakePaneText(s.SourceBoxIndex);
  return t;
}

}  // namespace kelvor::harness
