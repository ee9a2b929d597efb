#include "tools/harness/pane_run.h"

#include <chrono>
#include <filesystem>

#include "core/ustr.h"
#include "driver/translate.h"
#include "lexicon/data_files.h"

namespace kelvor {

namespace {

// The panes hold lines ended by CR LF.
std::u16string ToPaneLineEnds(const std::u16string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) out += u'\r';
    out += text[i];
  }
  return out;
}

void Collect(const LoadStatus& status, std::vector<std::string>& problems) {
  problems.insert(problems.end(), status.problems.begin(), status.problems.end());
}

}  // namespace

std::string RunningProgramFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return exe.parent_path().string();
}

std::vector<std::string> LoadShippedData(State& s, const std::string& program_folder,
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

PaneRun TranslateTyped(State& s, PaneHost& host, const std::u16string& typed) {
  PaneRun run;
  const bool bare_line_feeds = typed.find(u"\r\n") == std::u16string::npos;
  // As the Translate command: nothing to do for an empty pane.
  const std::u16string source = PrepareSourceText(ToPaneLineEnds(typed));
  if (Trim(source).empty()) return run;
  run.source = source;
  host.SetPaneText(0, source);
  host.SetPaneText(1, u"");
  s.InputText = source;
  s.WordPickMode = 0;
  s.SourceBoxIndex = 0;
  s.TargetBoxIndex = 1;

  const auto start = std::chrono::steady_clock::now();
  TranslateText(s);
  WriteTranslation(s);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  run.target = host.PaneText(s.TargetBoxIndex);
  if (bare_line_feeds) run.target = ReplaceAll(run.target, u"\r\n", u"\n");
  return run;
}

}  // namespace kelvor
