// Link-2 rules for the prepositions that Finnish case endings give: a noun
// that joins the phrase before it when both have the same preposition, a
// possessive determiner and an inflected modifier in one slot, a preposition
// before a possessive phrase, month names after "in"; the codes of words
// before a genitive; "to be" and "to have" at the head of a translation;
// "is" after a plural word; and the trimmed previous slot.
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_middle_steps.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// Prepositions, months and "to be"/"to have" translations; true when a rule
// ended the word.
bool PrepositionAndMonthRules(State& s) {
  if (auto act1201 = Rule(s, kProc, 1201, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PreviousPendingWord.empty() && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act1202 = Rule(s, kProc, 1202, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"to be" && EndsWith(s.TypedWord, u"n") &&
               s.mark(-2) == kMarkPreposition;
      })) {
    // A word in -n after a noun with a preposition is a genitive modifier.
    s.PendingWord.clear();
    ReadAsGenitiveModifier(s);
  }
  if (auto act1203 = Rule(s, kProc, 1203,
           [&] { return IsEntryOf(s.MonthWords, Cur(s)) && s.PendingWord == u"in"; })) {
    // "in January".
    SetCur(s, u"in " + UpperFirst(Cur(s)));
    return FinishWith(s, u"01");
  }
  if (auto act1204 = Rule(s, kProc, 1204, [&] {
        return CodesEnd(s, u"8801") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               Left(s.slot(-4), 8) == u"to have " && s.mark(-2) == kMarkGenitive;
      }))
    SetCodeRel(s, -4, u"03");
  if (auto act1205 = Rule(s, kProc, 1205, [&] { return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be "); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    FoldWithBlank(s);
    return true;
  }
  if (auto act1206 = Rule(s, kProc, 1206, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               IsNounClass(s.CurrentClass) && IsCasePreposition(s, s.PendingWord) &&
               IsEntryOf(kPossessiveDeterminers, s.PreviousPendingWord);
      })) {
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2));
    return FinishMatchedWith(s, u"01");
  }
  if (auto act1207 = Rule(s, kProc, 1207, [&] {
        return FindCode(s, kCodeNegation) == 0 && s.TargetIndex > 2 &&
               s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               Contains(s.slot(-2), u"'s ");
      })) {
    // A verb in its dictionary form after a possessive phrase: an
    // infinitive.
    return FinishAsToInfinitive(s);
  }
  return false;
}

// Agreement, genitive codes and joins; true when a rule ended the word.
bool AgreementAndJoinRules(State& s) {
  if (auto act1208 = Rule(s, kProc, 1208, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"is ") && s.VerbForm == 0 &&
               s.PreviousPluralFlag > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act1209 = Rule(s, kProc, 1209, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && StartsWith(Cur(s), u"be ") &&
               s.slot(-2) == u"can be";
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u""));
    return FinishWith(s, u"03");
  }
  if (auto act1210 = Rule(s, kProc, 1210, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.TypedWord) && NotUpperStart(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act1211 = Rule(s, kProc, 1211, [&] { return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to have "); })) {
    return FinishWith(s, u"03");
  }
  if (auto act1212 = Rule(s, kProc, 1212, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkPreposition && StartsWith(s.slot(-2), s.PendingWord + u" ");
      })) {
    // "in the city" + "Helsinki", both with "in".
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act1213 = Rule(s, kProc, 1213, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      }))
    AbsorbPrevious(s);
  if (auto act1214 = Rule(s, kProc, 1214, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassModifier &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    // A possessive determiner and its inflected modifier become one
    // modifier slot that opens with the preposition.
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act1215 = Rule(s, kProc, 1215, [&] { return s.TargetIndex > 2 && s.slot(-2) != TrimView(s.slot(-2)); }))
    s.setSlot(-2, Trim(s.slot(-2)));
  return false;
}

}  // namespace

bool CasePrepositionAndCopulaRules(State& s) {
  return PrepositionAndMonthRules(s) || AgreementAndJoinRules(s);
}

}  // namespace kelvor::fien
