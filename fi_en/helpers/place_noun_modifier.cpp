// Placement of the noun in the current slot with what stands in front of it:
// entry and opening rules.
#include "core/ustr.h"
#include "fi_en/helpers/place_noun_modifier_steps.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor {

using namespace fien;

namespace {

// The current word repeats the preposition of the previous noun: the two
// become one phrase.
Finish JoinRepeatedPreposition(State& s) {
  const std::u16string pending = s.PreviousPendingWord;
  SetCur(s, Mid(Cur(s), Len(pending) + 2));
  long article_length = 0;
  std::u16string prefix = pending + u" ";
  if (StartsWith(Cur(s), u"a ")) article_length = 2;
  if (StartsWith(Cur(s), u"an ")) article_length = 3;
  if (StartsWith(Cur(s), u"the ")) article_length = 4;
  if (StartsWith(Cur(s), u"his ")) {
    article_length = 4;
    prefix += u"his ";
  }
  if (StartsWith(Cur(s), u"her ")) {
    article_length = 4;
    prefix += u"her ";
  }
  if (InRange([&] {
        return pending == u"in" && LastLettersIn(u" ssa ssä ", s.token(-2), 3) &&
               LastLettersIn(kAdessiveEndings, s.token(0), 3);
      })) {
    // An inessive noun followed by an adessive one: the word keeps its own
    // preposition.
    MatchCapitalisationAndPlural(s);
    SetCur(s, pending + u" " + Cur(s));
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  s.setSlot(-2, ReplaceWholeWords(s.slot(-2), pending, prefix));
  SetCur(s, Mid(Cur(s), article_length + 1));
  FoldWithBlank(s);
  return Finish::kHandled;
}

// A word carrying "to be" before a Finnish translative (-ksi).
Finish PlaceTranslativeToBe(State& s) {
  std::u16string t = Cur(s);
  for (std::u16string_view article : {u" a ", u" an ", u" the "}) t = ReplaceAll(t, article, u" ");
  SetCur(s, ReplaceWholeWords(t, u"to be ", u""));
  if (InRange([&] { return InStarList(u"*really well*very*", s.slot(-2)); })) {
    s.setSlot(-2, u"to be really");
    AppendCode(s, u"05");
    return Finish::kHandled;
  }
  if (InRange([&] { return s.mark(-2) == kMarkNumeral; })) {
    s.setSlot(-2, u"to be ");
    AppendCode(s, kCodeAbsorbed);
    return Finish::kHandled;
  }
  s.PendingWord = u"to be";
  s.CurrentClass = kClassNoun;
  return Finish::kLeave;
}

}  // namespace

namespace fien {

Finish PlaceNounOpeningRules(State& s) {
  // Departs from the rules below, which place a negated question's front
  // ("etkö": "don't you") as a noun phrase, so that its verb became "to
  // want" or "can" after it: the front is the negation word its verb reads,
  // left to the caller.
  if (auto act90401 = Rule(s, kPlaceProc, 90401, [&] {
        return s.CurrentClass == kClassOther && StartsWith(Lower(Cur(s)), u"don't ") &&
               IsEntryOf(u" enkö etkö emmekö ettekö eivätkö ", LowerCased(s.TypedWord));
      })) {
    s.CurrentClass = kClassNegation;
    return Finish::kLeave;
  }
  if (auto act1 = Rule(s, kPlaceProc, 1, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) &&
               s.mark(-2) == kMarkGenitive && NotUpperStart(s.token(-2));
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act2 = Rule(s, kPlaceProc, 2, [&] { return s.TargetIndex == 1; })) {
    SetMarkRel(s, 0, kMarkPreposition);
    s.CodeString = u"01";
    return Finish::kHandled;
  }
  if (auto act3 = Rule(s, kPlaceProc, 3, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               StartsWith(Cur(s), s.PreviousPendingWord + u" ");
      })) {
    return JoinRepeatedPreposition(s);
  }
  if (auto act4 = Rule(s, kPlaceProc, 4, [&] {
        const std::u16string first = Left(s.slot(-2), 1);
        return CodesEnd(s, u"0301") && !first.empty() && Contains(u"123456789", first) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCodeRel(s, -4, kCodeAbsorbed);
  }
  if (auto act5 = Rule(s, kPlaceProc, 5, [&] {
        return CodesEnd(s, u"0301") && s.mark(-2) == kMarkGenitive &&
               BeginsWithCapital(s.slot(-2));
      })) {
    SetCodeRel(s, -4, kCodeAbsorbed);
  }
  if (auto act6 = Rule(s, kPlaceProc, 6, [&] {
        return StartsWith(Cur(s), u"to be ") && s.TargetIndex > 2 && EndsWith(s.token(0), u"ksi");
      })) {
    return PlaceTranslativeToBe(s);
  }
  return Finish::kGoOn;
}

}  // namespace fien

Finish PlaceNounModifier(State& s) {
  const Finish said =
      FirstEnding(s, {PlaceNounOpeningRules, PlaceNounMiddleRules, PlaceNounClosingRules});
  // A stretch that stopped without finishing the word leaves it to the caller.
  return said == Finish::kHandled ? said : Finish::kGoOn;
}

}  // namespace kelvor
