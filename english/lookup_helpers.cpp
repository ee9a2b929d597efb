#include "english/lookup_helpers.h"

namespace kelvor {

// Until the English lookup helpers are in place they find nothing.
void StripEnglishInflection(State& s, std::u16string&, int, const std::u16string&) { s.FoundFlag = 0; }
void LemmatiseIrregularVerb(State&, int&) {}
void LookUpEnglishVerb(State& s) { s.FoundFlag = 0; }
void LookUpLongestPhrase(State&, int& RuleFiredFlag) { RuleFiredFlag = 0; }
void LookUpPhraseByFirstWord(State&, int&) {}
void PreprocessEnglishWord(State& s, int& RuleFiredFlag) {
  RuleFiredFlag = 0;
  s.FoundFlag = 0;
}

}  // namespace kelvor
