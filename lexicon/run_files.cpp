#include "lexicon/run_files.h"

namespace kelvor {

// Until the lexicon's files are wired in, a run has no user database and no
// word file.
void ReadUserDatabase(State& s) { s.UserDatabaseText().clear(); }
void OpenTargetWordFile(State&) {}
void CloseAllFiles(State&) {}

void ExtendFinnishPostpositions(State& s) {
  static constexpr std::u16string_view kExtra = u"sisään puolesta rinnalle ";
  if (s.FinnishPostpositions.find(kExtra) == std::u16string::npos) s.FinnishPostpositions += kExtra;
}

}  // namespace kelvor
