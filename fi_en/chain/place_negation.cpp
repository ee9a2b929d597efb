// The English negation of a Finnish negative verb ("ei", "en", "eivät" ...),
// which the rules code "78" in its own slot, built around the main verb
// that follows it later in the sentence.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "state/finish.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = "PlaceNegation";

// The negative verb's slot is taken into the verb's negation.
void RetireNegation(State& s, int negation, std::u16string_view text) {
  s.setSlotAt(negation, text);
  AbsorbSlot(s, negation);
}

// The negation is the imperative's ("älä", "älkää") when such a word stands
// before the current one in the sentence.
bool ImperativeNegation(const State& s) {
  for (int k = s.SourceIndex - 1; k >= 1; --k) {
    if (InWordList(u" älä älkää ", LowerCased(s.tokenAt(k)))) return true;
  }
  return false;
}

}  // namespace

Finish PlaceNegation(State& s) {
  int negation = FirstCodeSlot(s, kCodeNegation);
  // Two verbs whose sense the negation changes.
  for (const auto& [rule, typed, sense] :
       {std::tuple{1, u"vaikuta", u"affect"}, std::tuple{2, u"muuta", u"change"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, typed = typed] { return s.TypedWord == typed && negation > 0; })) {
      SetCur(s, sense);
      s.CurrentClass = kClassVerb;
    }
  }
  const auto plain_verb = [&] {
    return s.VerbForm == 0 && s.CurrentClass == kClassVerb && negation > 0;
  };
  if (auto act3 = Rule(s, kProc, 3, [&] { return s.PendingWord == u"would" && plain_verb(); })) {
    // A conditional: "would not" in the negative verb's slot.
    std::u16string text = u"would " + s.slotAt(negation);
    text = ReplaceWholeWords(text, u"do ", u"would ");
    text = ReplaceWholeWords(text, u"don't ", u"would not ");
    text = ReplaceWholeWords(text, u"does ", u"would ");
    s.PendingWord.clear();
    RetireNegation(s, negation, text);
    negation = 0;
  }
  // Departs from the steps below, which read the first person's pending "i"
  // that the analyser leaves on an imperative found through its first person
  // form ("älä osta": "ostan"), giving "Does not buy": the imperative has no
  // subject of its own.
  if (auto act90401 = Rule(s, kProc, 90401,
           [&] { return s.PendingWord == u"i" && plain_verb() && ImperativeNegation(s); })) {
    s.PendingWord.clear();
  }
  // Added: the imperative of "be" ("älä ole", "älkää olko") is "do not be",
  // where the later rules made the negation a statement ("Not is not sad").
  if (auto act90402 = Rule(s, kProc, 90402, [&] {
        return negation > 0 && Cur(s) == u"be" && s.CurrentClass == kClassAuxiliary &&
               s.PendingWord.empty() && ImperativeNegation(s);
      })) {
    SetCur(s, u"do not be");
    RetireNegation(s, negation, u"");
    AppendCode(s, u"95");
    return Finish::kHandled;
  }
  // Departs from the step below: the negation of an imperative is "do not"
  // and the plain verb for either number, where the step wrote the third
  // person's statement ("Älä mene sinne!": "Does not go there!").
  if (auto act90001 = Rule(s, kProc, 90001,
           [&] { return s.PendingWord.empty() && plain_verb() && ImperativeNegation(s); })) {
    SetCur(s, u"do not " + Cur(s));
    RetireNegation(s, negation, u"");
    AppendCode(s, u"03");
    return Finish::kHandled;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return s.PendingWord.empty() && plain_verb(); })) {
    std::u16string before = s.PreviousPluralFlag == 0 ? u"does not " : u"do not ";
    if (EndsWith(s.slotAt(negation), u" not")) before = s.slotAt(negation) + u" ";
    // Added: a "yet" between the negation and the verb follows the "not", where it stood before "does".
    if (auto act90002 = Rule(s, kProc, 90002, [&] { return YetBetweenNegationAndVerb(s, negation); }))
      before += TakeYetBeforeVerb(s);
    SetCur(s, before + Cur(s));
    RetireNegation(s, negation, u"");
    AppendCode(s, u"03");
    return Finish::kHandled;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return plain_verb(); })) {
    // A pending word waits for the verb: the negation keeps its own slot.
    RetireNegation(s, negation, s.PreviousPluralFlag == 0 ? u"does not" : u"do not ");
    AppendCode(s, u"03");
    return Finish::kHandled;
  }
  if (auto act6 = Rule(s, kProc, 6,
           [&] { return s.VerbForm == 2 && s.CurrentClass == kClassVerb && negation > 0; })) {
    RetireNegation(s, negation, u"has not");
    AppendCode(s, u"03");
    ConjugateEnglishVerb(s);
    return Finish::kHandled;
  }
  if (auto act7 = Rule(s, kProc, 7, [&] {
        return s.VerbForm > 1 && s.CurrentClass == kClassVerb && negation > 0 &&
               s.slotAt(negation) == u"is not";
      }))
    RetireNegation(s, negation, u"has not ");
  return Finish::kGoOn;
}

}  // namespace kelvor::fien
