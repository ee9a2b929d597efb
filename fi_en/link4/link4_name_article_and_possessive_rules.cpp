// Fourth-link rules of the seventh group: genitive nouns joined into names or
// given "'s", "X's Y" and "the Y of X", adessive words before "ja", "past"
// with a number, "outside", untranslated names completed, nouns in the first
// slot and after a verb given their article, numbers joined to the word
// before them, prepositions put in front of a genitive phrase, "next" and the
// like joined to the word after them, and a few word senses.
#include <string>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link4/link4_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_form_tables.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink4Proc;

bool EndsInAdessive(std::u16string_view word) { return InWordList(u" lla llä ", Right(word, 3)); }

// The first word of the current slot is an English case preposition; a slot
// of one word, or one that begins with a blank, has none.
bool OpensWithCasePreposition(const State& s) {
  return HasBlank(Cur(s)) && IsCasePreposition(s, FirstWord(Cur(s)));
}

}  // namespace

bool Link4NameAndArticleRules(State& s) {
  if (auto act1401 = Rule(s, kProc, 1401, [&] {
        return CodesEnd(s, u"01") && s.TargetIndex > 4 && s.CurrentClass == kClassModifier &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      })) {
    s.setSlot(-2, s.slot(-2) + u"'s");
    SetCodeRel(s, -2, u"05");
  }
  if (auto act1402 = Rule(s, kProc, 1402, [&] {
        return CodesEnd(s, u"01") && s.TargetIndex > 4 && s.CurrentClass < kClassVerb &&
               s.genitive(0) > 0 && BeginsWithCapital(s.TypedWord) && BeginsWithCapital(s.slot(-2));
      })) {
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act1403 = Rule(s, kProc, 1403, [&] {
        return !s.PendingWord.empty() && EndsInAdessive(s.TypedWord) && s.token(2) == u"ja" &&
               s.CurrentClass < kClassVerb;
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + u" " + Cur(s) + u" and");
    s.SourceIndex += 2;
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act1404 = Rule(s, kProc, 1404, [&] {
        return Contains(Cur(s), u" ") && EndsInAdessive(s.TypedWord) && s.token(2) == u"ja" &&
               s.CurrentClass == kClassOther;
      })) {
    SetCur(s, Cur(s) + u" and");
    s.SourceIndex += 2;
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act1405 = Rule(s, kProc, 1405, [&] {
        return !EndsWith(s.TypedWord, u"n") && s.CurrentClass < kClassVerb && s.genitive(0) > 0;
      }))
    s.setGenitive(0, 0);
  if (auto act1406 = Rule(s, kProc, 1406, [&] {
        return Cur(s) == u"past" && s.token(1) == u" " && s.CurrentClass < kClassVerb &&
               s.genitive(0) > 0 && EndsInDigit(s.token(2));
      })) {
    JoinNextSourceWord(s);
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act1407 = Rule(s, kProc, 1407, [&] {
        return CodesEnd(s, u"0501") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"  g1";
      }))
    ClearMarks(s, s.TargetIndex - 4, 2);
  if (auto act1408 = Rule(s, kProc, 1408, [&] {
        // A word in capitals throughout belongs to a passage in capitals,
        // whose words are lowered one by one, not to a name.
        return SameLower(Cur(s), s.TypedWord) && !s.TypedWord.empty() &&
               BeginsWithCapital(s.TypedWord) && !HasNoLowerCase(s.TypedWord) && s.token(1) == u" " &&
               BeginsWithCapital(s.token(2));
      })) {
    MatchCapitalisationAndPlural(s);
    CompleteNounPhrase(s);
    if (s.TargetIndex == 1) FiEn(s).LinkFiveFlag = true;
  }
  if (auto act1409 = Rule(s, kProc, 1409,
           [&] { return Cur(s) == u"well over" && s.LastLookupClass == kClassGenitiveEntry; })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act1410 = Rule(s, kProc, 1410,
           [&] { return EndsWith(Cur(s), u" his") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" his", u" her"));
  for (const auto& [number, finnish, english] :
       {std::tuple{1411, u"ulkopuolella", u"on the outside of"},
        std::tuple{1412, u"ulkopuolelle", u"to the outside of"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, finnish = finnish] {
          return CodesEnd(s, u"01") && Cur(s) == u"outside" &&
                 s.TypedWord == std::u16string_view(finnish);
        })) {
      SetCur(s, english);
      s.CurrentClass = kClassAdposition;
    }
  }
  if (auto act1413 = Rule(s, kProc, 1413, [&] { return Cur(s) == u"made"; })) {
    ReadAsPastVerb(s, u"make");
  }
  if (auto act1414 = Rule(s, kProc, 1414, [&] { return s.PendingWord == u"you" && s.CurrentClass < kClassVerb; }))
    s.PendingWord.clear();
  if (auto act1415 = Rule(s, kProc, 1415, [&] {
        return CodesEnd(s, u"03") && s.PendingWord == u"when" && s.CurrentClass == kClassVerb;
      }))
    s.PendingWord.clear();
  if (auto act1416 = Rule(s, kProc, 1416, [&] {
        return CodesEnd(s, u"05") && s.LastLookupClass == kClassGenitiveEntry &&
               NumericValue(s.slot(-2)) > 0;
      })) {
    FoldWithBlank(s);
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act1417 = Rule(s, kProc, 1417, [&] { return StartsWith(Cur(s), u"to have ") && s.TargetIndex == 1; })) {
    SetCur(s, ReplaceAll(Cur(s), u"to have ", u""));
    ReadAsGenitiveModifier(s);
  }
  if (auto act1418 = Rule(s, kProc, 1418, [&] {
        return s.TargetIndex == 1 && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  // Not in the link's rules: a span of time before "sitten" after a verb
  // ("tuli vuosi sitten") is "a year ago", and "sitten" is used up, where
  // the article rule below ended the word first and "sitten" read "then"
  // ("He came the year then").
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return CodesEnd(s, u"03") && s.PluralFlag == 0 && IsNounClass(s.CurrentClass) &&
               s.token(2) == u"sitten" && IsTimeUnit(CutFirstWord(Cur(s))) &&
               IsEntryOf(u" the a an ", FirstWord(Cur(s)));
      })) {
    const std::u16string unit = CutFirstWord(Cur(s));
    SetCur(s, std::u16string(IndefiniteArticleFor(unit)) + u" " + unit + u" ago");
    s.SourceIndex += 2;
    return FinishWith(s, u"01");
  }
  if (auto act1419 = Rule(s, kProc, 1419, [&] {
        return !CodesEnd(s, u"0103") && CodesEnd(s, u"03") && s.PluralFlag == 0 &&
               s.PreviousVerbForm != 2 && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    MatchCapitalisationAndPlural(s);
    SetCur(s, article.empty() ? Cur(s) : article + u" " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act1420 = Rule(s, kProc, 1420, [&] {
        return CodesEnd(s, u"8801") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive;
      })) {
    ConjugateEnglishVerb(s);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act1421 = Rule(s, kProc, 1421, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && s.CurrentClass < kClassVerb &&
               s.genitive(0) == 0 && s.PluralFlag > 0 && s.PreviousPluralFlag > 0 &&
               s.mark(-2) == kNoMark;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act1422 = Rule(s, kProc, 1422, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act1423 = Rule(s, kProc, 1423, [&] {
        return CodesEnd(s, u"8801") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act1424 = Rule(s, kProc, 1424, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  return false;
}

bool Link4PossessiveAndNumberRules(State& s) {
  if (auto act1501 = Rule(s, kProc, 1501,
           [&] { return Link4CodePosition(s, kCodeNegation) == 0 && Cur(s) == u"has got"; })) {
    if (s.PreviousPluralFlag > 0) SetCur(s, u"have got");
    return FinishAsPastParticiple(s);
  }
  if (auto act1502 = Rule(s, kProc, 1502, [&] {
        return s.CodeString == u"01" && s.PendingWord.empty() && s.CurrentClass < kClassVerb &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive;
      })) {
    // A genitive opening the sentence: "X's Y, ".
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    s.setSeparator(u", ");
    return true;
  }
  if (auto act1503 = Rule(s, kProc, 1503, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && s.CurrentClass < kClassVerb &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive;
      })) {
    // Elsewhere "the Y of X".
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"the " + Cur(s) + u" of " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act1504 = Rule(s, kProc, 1504, [&] {
        return !CodesEnd(s, u"01") && s.Headword == s.TypedWord && BeginsWithCapital(s.token(2)) &&
               s.CurrentClass < kClassVerb;
      }))
    CompleteNounPhrase(s);
  if (auto act1505 = Rule(s, kProc, 1505, [&] { return CodesEnd(s, u"05") && EndsInDigit(s.TypedWord); })) {
    return FinishFoldedWithBlankMarked(s, kMarkNumeral);
  }
  if (auto act1506 = Rule(s, kProc, 1506, [&] {
        return CodesEnd(s, u"0301") && Cur(s) == u"to have been" && s.mark(-2) == kMarkGenitive;
      })) {
    AppendCode(s, kCodeAbsorbed);
    s.setSlot(-1, u", ");
    return true;
  }
  if (auto act1507 = Rule(s, kProc, 1507, [&] {
        return !StartsWith(Cur(s), u"be ") && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && EndsWith(s.slot(-2), u" be");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" be", u" have"));
  if (auto act1508 = Rule(s, kProc, 1508, [&] {
        return s.TargetIndex > 2 && s.LastLookupClass == kClassGenitiveEntry &&
               InWordList(u" hundred thousand million billion trillion ", Cur(s));
      })) {
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    if (s.slot(-2) == u"about") SetCodeRel(s, -2, u"05");
  }
  if (auto act1509 = Rule(s, kProc, 1509, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord) && s.slot(-1) == u" " &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishFoldedAfterPendingWord(s, u" the ", u" ");
  }
  if (auto act1510 = Rule(s, kProc, 1510, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"is" && s.CurrentClass == kClassVerb &&
               s.LastPluralNounSlot == s.TargetIndex - 2;
      }))
    s.PendingWord = u"are";
  if (auto act1511 = Rule(s, kProc, 1511,
           [&] { return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && s.slot(-1) != u" "; }))
    AbsorbPrevious(s);
  if (auto act1512 = Rule(s, kProc, 1512, [&] {
        return HasBlank(Cur(s)) && s.TargetIndex > 2 && StartsWith(Cur(s), u"at ") &&
               StartsWith(s.slot(-2), u"with ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"with ", u"at "));
  if (auto act1513 = Rule(s, kProc, 1513, [&] {
        return s.token(1) == u" " && InWordList(u" ava ävä ", Right(s.Headword, 3)) &&
               s.PendingWord.empty() && s.CurrentClass == kClassModifier && s.genitive(0) == 0;
      }))
    SetMarkRel(s, 0, kMarkVaParticiple);
  if (auto act1514 = Rule(s, kProc, 1514, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    s.CodeString = u"05";
    return true;
  }
  if (auto act1515 = Rule(s, kProc, 1515, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb &&
               InWordList(u" next almost over under nearly too different ", LowerCased(s.slot(-2)));
      })) {
    const int genitive = s.genitive(0);
    MergeWithSeparator(s);
    s.setGenitive(0, genitive);
  }
  if (auto act1516 = Rule(s, kProc, 1516, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"from the leadership" &&
               s.token(0) == u"johdosta" && s.genitive(-2) > 0;
      })) {
    SetCur(s, u"as a result of");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act1517 = Rule(s, kProc, 1517,
           [&] { return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier; }))
    AbsorbPrevious(s);
  if (auto act1518 = Rule(s, kProc, 1518, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"is being" && s.PreviousPluralFlag > 0;
      }))
    s.PendingWord = u"are being";
  if (auto act1519 = Rule(s, kProc, 1519, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to ") && s.CurrentClass == kClassOther &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act1520 = Rule(s, kProc, 1520, [&] { return Cur(s) == u"came" && s.PendingWord.empty(); })) {
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act1521 = Rule(s, kProc, 1521, [&] { return Cur(s) == u"ticket" && s.TargetIndex > 2; })) {
    if (s.PreviousClass == kClassModifier) SetCur(s, u"flag");
    if (InRange([&] { return !s.token(-2).empty() && BeginsWithCapital(s.token(-2)); }))
      SetCur(s, u"flag");
  }
  if (auto act1522 = Rule(s, kProc, 1522, [&] {
        return StartsWith(Cur(s), u"is ") && EndsWith(Cur(s), u"ing") && s.TargetIndex == 3 &&
               s.CurrentClass == kClassPhrase && GetMarkAt(s, 1) == kMarkPreposition;
      })) {
    return FinishAsPastParticiple(s);
  }
  if (s.CurrentClass == kClassOther && s.TargetIndex > 2 && OpensWithCasePreposition(s)) {
    if (auto act1523 = Rule(s, kProc, 1523, [&] {
          return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && BeginsWithCapital(s.token(-2)) &&
                 s.mark(-2) == kMarkGenitive;
        }))
      AbsorbPrevious(s);
    if (auto act152302 = Rule(s, kProc, 152302, [&] { return s.token(-1) == u" -"; }))
      SetMarkRel(s, -2, kMarkGenitive);
    if (auto act152303 = Rule(s, kProc, 152303, [&] {
          return InWordList(
              u" under below over almost different whole all last next still yet much many ",
              LowerKeepingNames(s, s.slot(-2)));
        })) {
      SetCodeRel(s, -2, u"05");
      SetMarkRel(s, -2, kMarkGenitive);
    }
  }
  return false;
}

}  // namespace kelvor::fien
