// The English auxiliary of a Finnish negated verb. By the time the main verb
// arrives, the Finnish negative verb stands in the output as a word of its
// own, coded "78": its negation moves into "do not", "does not", "did not"
// or a negated perfect in front of the verb, and its own slot is emptied.
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/link7/link7_rules.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "BuildNegativeAuxiliary";

// "do not" or "does not" by the number of the subject, "did not" for any
// past form.
std::u16string_view DoSupport(bool plural, int verb_form) {
  if (verb_form > 0) return u"did not";
  return plural ? u"do not" : u"does not";
}

}  // namespace

Finish BuildNegativeAuxiliary(State& s) {
  using namespace fien;
  const int negation = FirstCodeSlot(s, kCodeNegation);
  const std::u16string pending = Lower(s.PendingWord);
  if (auto act1 = Rule(s, kProc, 1, [&] { return s.VerbForm < 3 && s.PendingWord.empty(); })) {
    SetCur(s, std::u16string(DoSupport(s.PluralFlag > 0, s.VerbForm)) + u" " + Cur(s));
    EmptyNegationSlot(s, negation);
    AppendCode(s, u"03");
    return Finish::kHandled;
  }
  if (auto act2 = Rule(s, kProc, 2,
           [&] { return s.VerbForm < 3 && InWordList(u" i you we they he she it ", pending); })) {
    // A waiting subject pronoun keeps its own capitals: "They do not go".
    const bool plural = InWordList(u" i you we they ", pending);
    SetCur(s, s.PendingWord + u" " + std::u16string(DoSupport(plural, s.VerbForm)) + u" " + Cur(s));
    EmptyNegationSlot(s, negation);
    AppendCode(s, u"03");
    return Finish::kHandled;
  }
  if (auto act3 = Rule(s, kProc, 3,
           [&] { return s.VerbForm == 2 && InWordList(u" was were has have had ", pending); })) {
    s.PendingWord += u" not";
    EmptyNegationSlot(s, negation);
    ConjugateEnglishVerb(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    AppendCode(s, u"03");
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
