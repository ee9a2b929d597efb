// Rules of the second link that join the current word with the word before
// it: two genitives into one noun phrase, "ihminen" with its noun, a
// capitalised word with the noun or name before it, a word written after a
// hyphen, a two-part name whose last part carries the case ending; and those
// that adjust a neighbour: its code, "something" and "anyone" before a noun,
// "does not consider" before a verb, a perception verb before an ablative.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_closing_steps.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// The previous source word was found under its own form, no ending taken off.
bool PreviousWordUninflected(const State& s) { return LowerIs(s.token(-2), s.PreviousHeadword); }

// Genitive pairs, "ihminen" and capitalised words after a noun; true when a
// rule ended the word.
bool GenitiveAndNameJoins(State& s) {
  if (auto act1501 = Rule(s, kProc, 1501, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act1502 = Rule(s, kProc, 1502, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"person" && s.TypedWord == u"ihminen";
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1503 = Rule(s, kProc, 1503, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2)) &&
               NotUpperStart(s.TypedWord);
      }))
    MergeWithBlank(s);
  if (auto act1504 = Rule(s, kProc, 1504, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               s.PreviousPendingWord.empty() && PreviousWordUninflected(s);
      })) {
    SetCur(s, UpperFirst(Cur(s)));
    JoinKeepingGenitive(s, s.slot(-2) + s.slot(-1) + s.slot(0));
  }
  if (auto act1505 = Rule(s, kProc, 1505, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.slot(-2)) && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act1506 = Rule(s, kProc, 1506, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassPhrase &&
               !IsEntryOf(u" and or ", Cur(s));
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

// Hyphenated words, re-coded nouns, fixed senses of the previous word;
// never ends the word.
void NeighbourRules(State& s) {
  if (auto act1507 = Rule(s, kProc, 1507, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.token(-1) == u" -";
      })) {
    MatchCapitalisationAndPlural(s);
    JoinKeepingGenitive(s, s.slot(-2) + u" " + s.slot(0));
  }
  if (auto act1508 = Rule(s, kProc, 1508, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PreviousPendingWord.empty() && s.genitive(-2) == 0 && PreviousWordUninflected(s);
      }))
    AbsorbPrevious(s);
  if (auto act1509 = Rule(s, kProc, 1509, [&] {
        return CodesEnd(s, u"03") && s.PendingWord == u"from" &&
               EndingInList(u" lta ltä ", s.token(0), 3);
      }))
    FixPerceptionVerb(s);
  if (auto act1510 = Rule(s, kProc, 1510,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"all" && s.TypedWord == u"koko"; })) {
    SetCur(s, u"size");
    s.CurrentClass = kClassNoun;
  }
  if (auto act1511 = Rule(s, kProc, 1511, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"does not consider";
      }))
    s.setSlot(-2, u"should not");
  if (auto act1512 = Rule(s, kProc, 1512, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               (IsEntryOf(u" anything something nothing ", LowerCased(s.slot(-2))) ||
                IsEntryOf(u" anyone someone ", LowerCased(s.slot(-2))));
      })) {
    // "something" + noun: "some" + noun.
    if (IsEntryOf(u" anything something nothing ", LowerCased(s.slot(-2))))
      s.setSlot(-2, ReplaceAll(s.slot(-2), u"thing", u""));
    if (IsEntryOf(u" anyone someone ", LowerCased(s.slot(-2))))
      s.setSlot(-2, ReplaceAll(s.slot(-2), u"one", u""));
  }
}

// Untranslated capitalised words and two-part names; true when a rule ended
// the word.
bool UntranslatedNameRules(State& s) {
  if (auto act1513 = Rule(s, kProc, 1513, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               SameLower(s.TypedWord, Cur(s)) && !s.PreviousPendingWord.empty();
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act1514 = Rule(s, kProc, 1514, [&] { return EndsWith(Cur(s), u" on") && s.token(1) != u" "; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" on", u""));
  if (auto act1515 = Rule(s, kProc, 1515, [&] {
        return s.TargetIndex > 3 && BeginsWithCapital(s.TypedWord) && NumericValue(s.TypedWord) == 0 &&
               s.token(-2) == s.slot(-2);
      })) {
    MatchCapitalisationAndPlural(s);
    JoinKeepingGenitive(s, s.slot(-2) + u" " + s.slot(0));
  }
  if (auto act1516 = Rule(s, kProc, 1516, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(Cur(s)) && s.token(-2) == s.slot(-2);
      })) {
    // "in" + "Pekka" + "Virtasessa": "in Pekka Virtanen", one slot.
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" " + s.slot(0));
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  return false;
}

}  // namespace

bool NameAndNounPhraseRules(State& s) {
  if (GenitiveAndNameJoins(s)) return true;
  NeighbourRules(s);
  return UntranslatedNameRules(s);
}

}  // namespace kelvor::fien
