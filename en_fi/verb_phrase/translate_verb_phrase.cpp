// The frame of TranslateVerbPhrase: what it notes on entry, the first-word
// split of a multi-word verb slot, the verb's paradigm, the rule groups in
// order and the closing step; with the actions the rules share.
#include <initializer_list>
#include <string>

#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/codes.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

namespace verbphrase {

void RebuildParadigm(State& s) {
  std::u16string word = Cur(s);
  BuildFinnishParadigm(s, kParadigmVerb, word);
}

std::u16string Stem(const State& s) {
  const std::u16string word = Cur(s);
  if (s.CutCount > Len(word)) return word;
  return Left(word, Len(word) - s.CutCount);
}

std::u16string TenseForm(const State& s, std::u16string_view ending, bool third_singular) {
  if (s.VerbForm != 0) return TenseEnding(s) + std::u16string(ending);
  return third_singular ? PresentThirdSingular(s) : PresentWithEnding(s, ending);
}

void BuildForm(State& s, const VerbCall& c, int k) {
  SetCur(s, Stem(s) + s.ParadigmEndings[static_cast<size_t>(k)] + c.remainder);
}

void BuildFormWithEnding(State& s, const VerbCall& c, int k) {
  // The present stem in the grade the ending takes ("käyttä-vät", "käytä-n").
  const std::u16string form = k == 1 ? PresentWithEnding(s, c.ending)
                                     : s.ParadigmEndings[static_cast<size_t>(k)] + c.ending;
  SetCur(s, Stem(s) + form + c.remainder);
}

void Resplit(State& s) {
  const std::u16string word = Cur(s);
  if (const long blank = Find(word, u" "); blank > 0) SetCur(s, Left(word, blank - 1));
}

// The words after the first word follow the form once: the remainder the
// frame kept, not whatever an earlier rule left behind the first word.
void Conjugate(State& s, const VerbCall& c, int k) {
  Resplit(s);
  ConjugateVerbSlot(s, s.TargetIndex, k, u"");
  SetCur(s, Cur(s) + c.remainder);
}

void Absorb(State& s, int k) { SetCodeAt(s, s.TargetIndex + k, kCodeAbsorbed); }

bool Finish(State& s, std::u16string_view code) {
  AppendCode(s, code);
  s.RuleFiredFlag = 1;
  return true;
}

bool Claim(State& s) {
  s.RuleFiredFlag = 1;
  return true;
}

}  // namespace verbphrase

int FunctionCodePositions(const State& s) {
  int sum = 0;
  for (const char16_t* code : {u"61", u"90", u"91", u"95"})
    sum += static_cast<int>(FindCode(s, code));
  return sum;
}

void TranslateVerbPhrase(State& s) {
  using namespace verbphrase;
  VerbCall c;
  // The function codes' first places, each searched once.
  const long p61 = FindCode(s, u"61");
  const long p90 = FindCode(s, u"90");
  const long p91 = FindCode(s, u"91");
  const long p95 = FindCode(s, u"95");
  s.FunctionCodeSeen = static_cast<int>(p61) + static_cast<int>(p90) + static_cast<int>(p91) +
                       static_cast<int>(p95);
  c.auxiliary_position = static_cast<int>(p95);
  c.adposition_sum = static_cast<int>(p61 + p90 + p91);
  s.RuleFiredFlag = 0;
  c.saved_word = Cur(s);
  if (const long blank = Find(c.saved_word, u" "); blank > 0) {
    c.remainder = Mid(c.saved_word, blank);
    SetCur(s, Left(c.saved_word, blank - 1));
  }
  // An object pronoun after a verb of several words belongs to that verb's
  // translation: it is not translated again.
  if (!c.remainder.empty() && InWordList(u" me us them him ", s.tokenRefRel(0)))
    s.setToken(0, u"xx");
  RebuildParadigm(s);

  if (FirstRules(s, c)) return;
  if (SubjectPronounRules(s, c)) return;
  if (PluralAndPossessionRules(s, c)) return;
  if (PerfectAndImperativeRules(s, c)) return;
  if (ParticipleAndAuxiliaryRules(s, c)) return;
  if (PossessionAndPassiveRules(s, c)) return;
  if (ParticipleAndProgressiveRules(s, c)) return;
  if (FormAdjustmentAndMergeRules(s, c)) return;
  if (LastFormRules(s, c)) return;
  SetCur(s, c.saved_word);
}

}  // namespace kelvor
