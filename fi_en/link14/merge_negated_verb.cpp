// A sentence-final verb after its object: Finnish object-verb order becomes
// English verb-object order. "auton ostin" (car bought) gives "bought the
// car", "auton minä ostin" (car I bought) "I bought the car", and the object,
// a Finnish negative verb and the verb give "does not buy the car".
//
// The caller ends the word after the call: the verb phrase lands in the
// object's slot, which keeps the object's code. The pronoun or negation
// between them is joined with the verb first, so its code goes too.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "MergeNegatedVerb";

// The verb joined onto the pronoun or negation before it; the code of that
// word goes with it, since the joined slot is coded when the object takes it.
void JoinWithWordBefore(State& s) {
  s.setSlot(-2, s.slot(-2) + s.slot(-1) + s.slot(0));
  s.TargetIndex -= 2;
  DropLastCode(s);
}

}  // namespace

void MergeNegatedVerb(State& s) {
  // The tail is read once: the steps below never change CodeString until
  // the join, and the join decides on the tail as it was on entry.
  const std::u16string tail(GetLastCodes(s, 1));
  const bool after_pronoun = tail == u"29";
  const bool after_negation = tail == kCodeNegation;

  // An object that is neither a genitive-accusative nor a prepositional
  // phrase is no object of the verb.
  if (auto act1 = Rule(s, kProc, 1,
           [&] { return tail == u"01" && s.PreviousPendingWord.empty() && s.genitive(-2) == 0; }))
    return;
  if (auto act2 = Rule(s, kProc, 2, [&] { return after_negation && s.VerbForm == 0; }))
    s.setSlot(-2, u"does not");
  if (auto act3 = Rule(s, kProc, 3, [&] { return after_negation && s.VerbForm > 0; }))
    s.setSlot(-2, s.token(-2) == u"ei" ? u"has not" : u"have not");
  if (auto act4 = Rule(s, kProc, 4, [&] { return s.VerbForm > 0; })) ConjugateEnglishVerb(s);
  if (auto act5 = Rule(s, kProc, 5, [&] { return s.PluralFlag > 0; })) PluraliseEnglishNoun(s);
  // The subject pronoun already stands in the output.
  if (auto act6 = Rule(s, kProc, 6, [&] { return after_pronoun && s.slot(-2) == s.PendingWord; }))
    s.PendingWord.clear();
  if (auto act7 = Rule(s, kProc, 7, [&] { return !s.PendingWord.empty(); })) {
    s.setSlot(0, s.PendingWord + u" " + s.slot(0));
    s.PendingWord.clear();
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return after_pronoun; })) JoinWithWordBefore(s);
  if (auto act9 = Rule(s, kProc, 9, [&] { return after_negation; })) JoinWithWordBefore(s);
  // The verb phrase goes in front of its object, into the object's slot.
  if (auto act10 = Rule(s, kProc, 10, [&] { return s.TargetIndex > 2; })) {
    s.setSlot(-2, s.slot(0) + u" the " + s.slot(-2));
    s.TargetIndex -= 2;
  }
}

}  // namespace kelvor
