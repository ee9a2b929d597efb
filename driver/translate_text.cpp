#include "driver/translate.h"

namespace kelvor {

// Until the word loop is in place a run gives back its input.
void TranslateText(State& s) {
  s.DirectionCode = s.host->EnglishSourceChecked() ? u"KELVOR_ES" : u"KELVOR_SE";
  s.SourceSentences = {s.InputText};
  s.TranslatedSentences = {s.InputText};
  s.SentenceCount = 0;
}

void WriteTranslation(State& s) {
  std::u16string out;
  for (const auto& sentence : s.TranslatedSentences) out += sentence;
  s.host->SetPaneText(s.TargetBoxIndex, out);
}

}  // namespace kelvor
