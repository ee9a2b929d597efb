#include "tools/harness/harness_run.h"

#include <algorithm>
#include <filesystem>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/translate.h"
#include "lexicon/data_files.h"

namespace kelvor::harness {

namespace {

// How a line of the typed text ended.
enum class LineEnd : char { kCrLf, kLf, kCr };

// The panes hold lines ended by CR LF: each bare line feed and each lone
// carriage return of the typed text becomes CR LF on the way in, and the
// line ends are noted in order, so that the output gets them back.
std::u16string ToPaneLineEnds(const std::u16string& text, std::vector<LineEnd>& ends) {
  std::u16string out;
  out.reserve(text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), u'\n')));
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      ends.push_back(LineEnd::kCrLf);
      out += u"\r\n";
      ++i;
    } else if (c == u'\r' || c == u'\n') {
      ends.push_back(c == u'\r' ? LineEnd::kCr : LineEnd::kLf);
      out += u"\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Each CR LF of the UTF-8 output becomes the line end typed in its place:
// the n-th one the n-th typed line end when the output has as many as the
// text had, else the line end the text used most. In place (neither byte
// occurs inside the encoding of another character).
void ToTypedLineEnds(std::string& text, const std::vector<LineEnd>& ends) {
  if (std::all_of(ends.begin(), ends.end(), [](LineEnd e) { return e == LineEnd::kCrLf; })) {
    return;
  }
  size_t breaks = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) {
    ++breaks;
  }
  LineEnd most = LineEnd::kCrLf;
  size_t most_count = 0;
  for (LineEnd kind : {LineEnd::kCrLf, LineEnd::kLf, LineEnd::kCr}) {
    const auto count = static_cast<size_t>(std::count(ends.begin(), ends.end(), kind));
    if (count > most_count) {
      most = kind;
      most_count = count;
    }
  }
  const bool in_order = breaks == ends.size();
  size_t to = 0;
  size_t n = 0;
  for (size_t from = 0; from < text.size(); ++from) {
    if (text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n') {
      const LineEnd kind = in_order ? ends[n] : most;
      ++n;
      if (kind != LineEnd::kLf) text[to++] = '\r';
      if (kind != LineEnd::kCr) text[to++] = '\n';
      ++from;
      continue;
    }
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
  std::vector<LineEnd> line_ends;
  host.set_kept({});

  // As the Translate command: nothing to do for an empty pane.
  {
    // The pane keeps what the user typed; the engine reads the cleaned text.
    std::u16string pane = ToPaneLineEnds(typed, line_ends);
    std::u16string().swap(typed);
    std::u16string source = PrepareSourceText(s, pane);
    if (Trim(source).empty()) {
      t.source = std::move(source);
      return t;
    }
    s.InputText = std::move(source);
    host.PutPaneText(0, std::move(pane));
  }
  s.WordPickMode = 0;
  s.SourceBoxIndex = 0;
  s.TargetBoxIndex = 1;

  TranslateText(s);
  WriteTranslation(s);
  host.set_kept(SentencesKeptAsTyped(s));
  t.ran = true;

  t.output = ToUtf8(host.PaneTextRef(s.TargetBoxIndex));
  ToTypedLineEnds(t.output, line_ends);
  t.source = host.TakePaneText(s.SourceBoxIndex);
  return t;
}

}  // namespace kelvor::harness
