// Link-2 rules for the capitals of a multi-word name, verb forms and senses
// fixed from their context, words that get their class code at once (titles,
// "over"/"under" before a number, a noun after a "to be" phrase), nouns put
// in front of a prepositional or genitive slot, a translative "to be" phrase
// after a genitive and multi-word function words.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_middle_steps.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// Capitals and verb forms; never ends the word.
void CapitalAndVerbFormRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return HasBlank(Cur(s)) && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0));
      })) {
    // "European Central bank": the first two words only.
    std::u16string t = Cur(s);
    const long blank = FirstBlank(t);
    t[0] = UpperChar(t[0]);
    if (blank < Len(t)) t[blank] = UpperChar(t[blank]);
    SetCur(s, t);
  }
  if (auto act802 = Rule(s, kProc, 802, [&] { return Cur(s) == u"goes" && s.token(2) == u"entistä"; }))
    SetCur(s, u"becomes");
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.slot(-2) == u"is not";
      }))
    s.setSlot(-2, u"has not");
}

// Words coded at once and nouns joined to the slot before; true when a rule
// ended the word.
bool CodedWordAndJoinRules(State& s) {
  if (auto act804 = Rule(s, kProc, 804,
           [&] { return IsEntryOf(s.TitleWords, Cur(s)) && s.TypedWord == s.Headword; })) {
    return FinishWith(s, u"01");
  }
  if (auto act805 = Rule(s, kProc, 805, [&] {
        const std::u16string next = s.token(2);
        return !next.empty() && next[0] >= u'1' && next[0] <= u'9' &&
               IsEntryOf(u" over under ", Cur(s));
      })) {
    return FinishWith(s, u"04");
  }
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.Headword != s.TypedWord && s.mark(-2) == kMarkPreposition;
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishInFrontOfPrevious(s, u" ");
  }
  // Never fires: the link's opening rules end every word that passes this
  // test, before this rule is reached.
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"ksi") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // Takes "to be " and the articles out of the slot; should it finish the
    // word itself, the word is not joined again.
    if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return true;
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + u"'s " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.TypedWord, u"misen") && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishInFrontOfPrevious(s, u" ");
  }
  return false;
}

// A multi-word function word: "kello", a word after an absorbed one, or one
// that opens with a preposition. True when it ended the word.
bool MultiWordFunctionWord(State& s) {
  const RuleScope acts810(s);
  if (!Rule(s, kProc, 810, [&] { return HasBlank(Cur(s)) && s.CurrentClass == kClassOther; }))
    return false;
  if (s.TypedWord == u"kello") {
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (InRange([&] { return CodesEnd(s, u"88"); })) {
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  const std::u16string t = Cur(s);
  if (IsCasePreposition(s, FirstWord(t)) || StartsWith(t, u"as ") || StartsWith(t, u"with "))
    return RunTested(s, PlaceNounModifier) || WordFinished(s);
  return false;
}

// "is returning" read as "is burning", and "were" after "which"; never
// ends the word.
void ReturningAndWhichRules(State& s) {
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"in" && s.slot(-2) == u"is returning";
      }))
    s.setSlot(-2, u"is burning");
  if (auto act812 = Rule(s, kProc, 812,
           [&] { return Cur(s) == u"is returning" && !s.PreviousPendingWord.empty(); }))
    SetCur(s, u"is burning");
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"was ") && s.slot(-2) == u"which";
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
}

}  // namespace

bool WordFixAndPrepositionRules(State& s) {
  CapitalAndVerbFormRules(s);
  if (CodedWordAndJoinRules(s) || MultiWordFunctionWord(s)) return true;
  ReturningAndWhichRules(s);
  return false;
}

}  // namespace kelvor::fien
