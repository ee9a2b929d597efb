#include "driver/preprocess_word.h"

#include "lexicon/lookup.h"

namespace kelvor {

void PreprocessWord(State& s) {
  const std::u16string token = s.tokenAt(s.SourceIndex);
  s.LookupKey = Lower(token);
  s.TypedWord = token;
  s.TypedWordBackup = token;
  // The ordinary lookup; special-word handlers and analysers come in front of
  // and after it.
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0) {
    s.PendingWord.clear();
    s.LookupKey = Lower(token);
  }
}

}  // namespace kelvor
