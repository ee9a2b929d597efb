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

bool Finish(State& s, VerbCall& c, std::u16string_view code) {
  AppendCode(s, code);
  return Claim(c);
}

bool Claim(VerbCall& c) {
  c.claimed = true;
  return true;
}

}  // namespace verbphrase

FunctionCodes FindFunctionCodes(const State& s) {
  FunctionCodes found;
  const std::u16string& codes = s.CodeString;
  for (size_t at = 0; at + 1 < codes.size(); at += 2) {
    long* first = nullptr;
    const char16_t a = codes[at];
    const char16_t b = codes[at + 1];
    if (a == u'9') {
      first = b == u'0' ? &found.p90 : b == u'1' ? &found.p91 : b == u'5' ? &found.p95 : nullptr;
    } else if (a == u'6' && b == u'1') {
      first = &found.p61;
    } else if (a == u'2' && b == u'9') {
      first = &found.p29;
    }
    if (first != nullptr && *first == 0) *first = static_cast<long>(at) + 1;
  }
  return found;
}

int FunctionCodePositions(const State& s) { return FindFunctionCodes(s).Sum(); }

Finish TranslateVerbPhrase(State& s) {
  using namespace verbphrase;
  VerbCall c;
  const FunctionCodes codes = FindFunctionCodes(s);
  s.FunctionCodeSeen = codes.Sum();
  c.auxiliary_position = static_cast<int>(codes.p95);
  c.adposition_sum = static_cast<int>(codes.p61 + codes.p90 + codes.p91);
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

  for (bool (*group)(State&, VerbCall&) :
       {FirstRules, SubjectPronounRules, PluralAndPossessionRules, PerfectAndImperativeRules,
        ParticipleAndAuxiliaryRules, PossessionAndPassiveRules, ParticipleAndProgressiveRules,
        FormAdjustmentAndMergeRules, LastFormRules}) {
    if (group(s, c)) return c.claimed ? Finish::kHandled : Finish::kGoOn;
  }
  SetCur(s, c.saved_word);
  return Finish::kGoOn;
}

}  // namespace kelvor
