#include "finnish/word_handlers/word_handlers.h"

#include "core/ustr.h"

namespace kelvor {

// Until the special-word handlers are built they recognise nothing: nothing
// is appended and each reports "not handled" in its own way.

void ExpandAbbreviation(State&) {}
void TranslateShortForm(State&, int& RuleFiredFlag) { RuleFiredFlag = 0; }
void TranslateSpecialWord(State&, int&) {}

void TranslateAbessive(State& s, int& RuleFiredFlag) {
  if (InWordList(u" utta yttä ", Right(s.LookupKey, 4))) return;
  s.FoundFlag = 0;
  RuleFiredFlag = 0;
  s.LookupKey = Lower(s.TypedWord);
}

void TranslateIdiom(State&, int&) {}
void TranslateFixedToken(State&) {}
void TranslateClockTime(State&) {}
void RewriteParticipleAsHaveTo(State&, int&) {}
void RewriteParticipleAsMust(State&, int&) {}

}  // namespace kelvor
