// Fourth-link rules of the first group: separators between nouns, genitive
// marks, dates with "päivänä", "kimppuun", the article after "have", passive
// and perfect auxiliaries, nouns joined by "and", "liian", numbers after
// "over", "last" or a month, "when the ... has", the Finnish negation word and
// "despite".
#include <string>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link4/link4_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink4Proc;

bool IsAttackWord(std::u16string_view w) {
  return InWordList(u" attack attacked attacking attacks ", w);
}

bool IsVowel(char16_t c) { return InWordList(u" a e i o u ", std::u16string(1, c)); }

}  // namespace

bool Link4SeparatorAndDateRules(State& s) {
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.mark(-2) != kMarkGenitive && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act103 = Rule(s, kProc, 103,
           [&] { return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && s.slot(-1) != u" "; }))
    AbsorbPrevious(s);
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" and");
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return s.SourceIndex > 4 && CodesEnd(s, u"01") && s.CurrentClass < kClassVerb &&
               !s.PendingWord.empty() && EndsWith(s.slot(-2), u" and") && s.token(-3) == u"- " &&
               s.mark(-2) == kNoMark;
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act106 = Rule(s, kProc, 106,
           [&] { return !s.PreviousPendingWord.empty() && Cur(s) == u"by calling"; })) {
    return FinishWith(s, u"03");
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return IsEntryOf(s.MonthWords, Cur(s)) && NumericValue(s.token(2)) > 0 &&
               s.token(4) == u"päivänä";
      })) {
    // "toukokuun 5 päivänä": the day and "päivänä" are taken here.
    SetCur(s, u"on the " + s.token(2) + u" " + Cur(s));
    s.SourceIndex += 4;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return !s.token(4).empty() && IsAttackWord(Cur(s)) && s.token(4) == u"kimppuun";
      }))
    s.setToken(4, u"");
  if (auto act109 = Rule(s, kProc, 109, [&] { return Contains(Cur(s), u" his "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" his ", u" the "));
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return !s.token(6).empty() && IsAttackWord(Cur(s)) && s.token(6) == u"kimppuun";
      }))
    s.setToken(6, u"");
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && s.genitive(0) == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u" have");
      })) {
    const std::u16string word = Cur(s);
    std::u16string article = (!word.empty() && IsVowel(word.front())) ? u"an" : u"a";
    if (s.PluralFlag > 0 || s.LastLookupClass == kClassName) article = u"the";
    SetCur(s, article + u" " + word);
    return FinishWith(s, u"01");
  }
  if (auto act112 = Rule(s, kProc, 112, [&] {
        return Cur(s) == u"united states" && s.genitive(0) > 0 && s.token(2) == u"ja";
      })) {
    SetCur(s, u"United States and");
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 3 && !s.PendingWord.empty();
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PluralFlag > 0;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) > 0 && s.token(1) != u" ";
      })) {
    const std::u16string prefix = BeginsWithCapital(s.TypedWord) ? u" " : u"the ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, prefix + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && !Contains(Cur(s), u" ") &&
               (s.slot(-2) == u"was" || s.slot(-2) == u"is");
      })) {
    s.setSlot(-2, s.slot(-2) == u"was" ? u"had been" : u"has been");
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass < kClassVerb && s.TypedWord == s.Headword &&
               LowerIs(s.slot(-2), u"it");
      })) {
    s.setSlot(-2, u"the");
    AbsorbPrevious(s);
  }
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               LowerIs(s.token(-2), u"viime");
      })) {
    MarkPreviousAsGenitive(s);
  }
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"and" && s.mark(-4) == kNoMark;
      })) {
    MatchCapitalisationAndPlural(s);
    Link4MergeBack(s, 4, s.slot(-4) + Link4SeparatorAfterFirst(s) + u"and " + Cur(s));
  }
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.VerbForm == 0;
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"company" && s.token(0) == u"seuraa" &&
               !s.PreviousPendingWord.empty();
      })) {
    SetCur(s, u"follow");
    s.CurrentClass = kClassVerb;
  }
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && s.PendingWord == u"to" &&
               s.token(-2) == u"maksoi";
      }))
    s.setSlot(-2, u"paid");
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               StartsWith(s.slot(-4), u"is ");
      }))
    s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u"is ", u"has "));
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    // The modifier helper may finish the word itself; only an unfinished word
    // is joined here.
    PlaceNounModifier(s);
    if (!WordFinished(s)) FoldWithBlank(s);
    return true;
  }
  return false;
}

bool Link4NegationAndNumberRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return s.TargetIndex > 2 && s.CurrentClass != kClassVerb && !s.PendingWord.empty() &&
               LowerIs(s.token(-2), u"liian");
      })) {
    // "liian" + "big" with "in": "in too big", one prepositional phrase.
    return FinishFoldedAfterPendingWord(s, u" ", u" ");
  }
  if (auto act202 = Rule(s, kProc, 202, [&] { return Cur(s) == u"year" && NumericValue(s.token(2)) > 0; })) {
    JoinNextSourceWord(s);
  }
  if (auto act203 = Rule(s, kProc, 203,
           [&] { return IsEntryOf(s.MonthWords, Cur(s)) && NumericValue(s.token(2)) > 0; })) {
    JoinNextSourceWord(s);
  }
  SetCur(s, ReplaceAll(Cur(s), u":lle", u""));
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && s.PluralFlag == 0 &&
               s.slot(-2) == u"do";
      }))
    s.setSlot(-2, u"does");
  if (auto act206 = Rule(s, kProc, 206, [&] {
        if (s.TargetIndex <= 2 ||
            !InWordList(u" last next almost over under nearly ", LowerCased(s.slot(-2))))
          return false;
        return IsEntryOf(s.NumberWords, Cur(s)) || NumericValue(Cur(s)) > 0;
      })) {
    // "over" + "20": "over 20", one number phrase.
    const bool word = IsEntryOf(s.NumberWords, Cur(s));
    const std::u16string prefix = (word || s.PendingWord.empty()) ? u"" : s.PendingWord + u" ";
    Link4FoldBack(s, 2, prefix + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kMarkNumeral);
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.PendingWord == u"when";
      })) {
    if (StartsWith(Cur(s), u"be ")) {
      SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u""));
      s.VerbForm = 0;
    }
    if (s.VerbForm > 0) ConjugateEnglishVerb(s);
    const std::u16string noun = ReplaceAll(s.slot(-2), u"'s", u"");
    FoldIntoPrevious(s, u"when the " + noun + u" has " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return s.CurrentClass == kClassModifier && InWordList(u" sti ", Right(s.TypedWord, 3));
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (const RuleScope acts209(s);
      acts209.When(Rule(s, kProc, 209, [&] { return StartsWith(Cur(s), u"has been "); }) ||
                   Rule(s, kProc, 210, [&] { return StartsWith(Cur(s), u"have been "); }))) {
    return FinishAsPastParticiple(s);
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"880301") && InWordList(u" could would should must ", s.slot(-6)) &&
               s.mark(-2) == kMarkGenitive;
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act212 = Rule(s, kProc, 212, [&] { return Cur(s) == u"since the beginning"; })) {
    SetCur(s, u"since the beginning of");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act213 = Rule(s, kProc, 213, [&] { return Cur(s) == u"surrounded by"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"05");
  }
  const int negation = Link4CodePosition(s, kCodeNegation);
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return negation > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               InWordList(u" teta tetä ", Right(s.TypedWord, 4));
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, u"is not " + Cur(s));
    Link4TakeNegationWord(s, negation);
    return FinishWith(s, u"03");
  }
  if (auto act217 = Rule(s, kProc, 217,
           [&] { return negation > 0 && Cur(s) == u"more" && s.TypedWord == u"enää"; })) {
    SetCur(s, u"no longer");
    Link4TakeNegationWord(s, negation);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act218 = Rule(s, kProc, 218, [&] { return negation > 0 && s.PendingWord == u"would"; })) {
    s.PendingWord = u"would not";
    Link4TakeNegationWord(s, negation);
  }
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"78") && InWordList(u" ta tä ", Right(s.TypedWord, 2)) &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    SetCodeRel(s, -2, u"03");
    ConjugateEnglishVerb(s);
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkPastParticiple);
    return true;
  }
  if (auto act220 = Rule(s, kProc, 220,
           [&] { return s.CurrentClass == kClassVerb && s.PendingWord == u"would not"; })) {
    SetCur(s, u"would not " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act221 = Rule(s, kProc, 221,
           [&] { return negation > 0 && Cur(s) == u"company" && s.TypedWord == u"seuraa"; })) {
    SetCur(s, u"follow");
    s.CurrentClass = kClassVerb;
  }
  if (auto act222 = Rule(s, kProc, 222,
           [&] { return Cur(s) == u"despite" && StartsWith(s.slot(-2), u"from "); })) {
    FoldIntoPrevious(s, ReplaceWholeWords(s.slot(-2), u"from ", u"despite "));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.slot(-2) == u"is not able";
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act224 = Rule(s, kProc, 224, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               Contains(s.slot(-2), u"'s ") && EndsInDigit(s.slot(-2));
      })) {
    s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s));
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
