// The fifth stretch of link 13's inner block: "year" with a number, a noun
// before "ja"/"tai", runs of nouns whose genitives and pending prepositions
// decide between absorbing and merging, an opening "to be" phrase, an
// adposition after a numeral, verb number and tense, participles with a case
// preposition, "has"/"have"/"had" before a participle, participle clauses,
// class-9 phrases that open with a preposition, "under" and two nouns under
// one preposition.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_block_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13BlockProc;

// "year" and its number, nouns before a conjunction, noun runs, merges.
bool NounRunRules(State& s) {
  // The whole number counts ("vuoden 2010"), not only its last digit.
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return Cur(s) == u"year" && s.genitive(0) > 0 && s.PluralFlag == 0 &&
               NumericValue(s.token(2)) > 0;
      })) {
    JoinNextSourceWord(s);
  }
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               IsEntryOf(u" ja tai ", s.token(2));
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) == 0;
      }))
    AbsorbPrevious(s);
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               CapitalFirst(s.token(0)) && LowerFirstChar(s.token(-2)) && s.genitive(-2) > 0;
      }))
    AbsorbPrevious(s);
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.genitive(0) == 0 && CapitalFirst(s.token(0)) &&
               CapitalFirst(s.token(2));
      }))
    AbsorbPrevious(s);
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return s.CodeString == u"010301" && s.token(1) != u" " && s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               MarksAre(s, -6, u"pr  g1") && StartsWith(s.slotAt(1), u"to be ");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(1, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    s.CodeString = u"88";
    SetMarkAt(s, 1, u"      ");
    s.TargetIndex = 1;
    return true;
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return CodesEnd(s, u"0105") && s.CurrentClass == kClassAdposition &&
               MarksAre(s, -4, u"prNu");
      })) {
    // The adposition goes before the noun; the numeral is the current word
    // again, with its code.
    s.setSlot(-4, Cur(s) + u" " + s.slot(-4));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag == s.PreviousPluralFlag;
      })) {
    FinishGenitiveNoun(s);
    s.setSlot(-1, u", ");
    return true;
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return CodesEnd(s, u"030101") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.PreviousPluralFlag == 0;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  return false;
}

// Verb number and tense, participles with a preposition or an auxiliary.
bool VerbAgreementRules(State& s) {
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return !CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.Headword == s.CurrentToken && EndsWith(s.slot(-2), u"nobody");
      })) {
    SetCodeRel(s, -2, u"01");
    s.PluralFlag = 1;
  }
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.slot(-1) != u" ";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty() && FindCode(s, kCodeNegation) == 0 &&
               s.HeldVerb.empty() && s.PreviousPluralFlag > 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    if (StartsWith(Cur(s), u"be "))
      SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u""));
    else
      ConjugateEnglishVerb(s);
    AppendCode(s, u"05");
    s.CurrentClass = kClassModifier;
    SetMarkRel(s, 0, kMarkPreposition);
    SetCur(s, s.PendingWord + u" the " + Cur(s));
    return true;
  }
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty();
      })) {
    struct PerfectRow {
      std::u16string_view be;
      std::u16string_view have;
    };
    static constexpr PerfectRow kPerfects[] = {
        {u"is", u"has"}, {u"are", u"have"}, {u"was", u"had"}, {u"were", u"had"}};
    for (const PerfectRow& row : kPerfects) {
      if (s.slot(-2) == row.be) {
        s.setSlot(-2, u"");
        s.PendingWord = row.have;
      }
    }
  }
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return CodesEnd(s, u"010305") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               MarksAre(s, -6, u"prpp  ");
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithSeparator(s);
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act518 = Rule(s, kProc, 518, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && s.slot(-1) != u" " &&
               MarkIs(s, -2, kMarkPreposition);
      }))
    AbsorbPrevious(s);
  if (auto act519 = Rule(s, kProc, 519, [&] { return Cur(s) == u"just before"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act520 = Rule(s, kProc, 520, [&] { return Cur(s) == u"is not"; }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act521 = Rule(s, kProc, 521, [&] {
        return s.PendingWord == u"to" && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               s.slot(-2) == u"that" && s.token(-2) == u"tuo";
      }))
    s.setSlot(-2, u"brings");
  return false;
}

// "to be" phrases, class-9 prepositional phrases, "under", "and".
bool PrepositionPhraseRules(State& s) {
  const auto without_to_be = [](std::u16string_view t) {
    return ReplaceWholeWords(ReplaceWholeWords(t, u"to be the ", u""), u"to be ", u"");
  };
  if (auto act522 = Rule(s, kProc, 522, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") &&
               s.CurrentClass == kClassOther && EndsWith(s.token(0), u"i") && s.genitive(-2) > 0;
      })) {
    SetCur(s, without_to_be(Cur(s)));
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"to be the " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act523 = Rule(s, kProc, 523, [&] {
        return StartsWith(Cur(s), u"to be ") && s.TargetIndex > 2 &&
               s.CurrentClass == kClassOther && StartsWith(s.slot(-2), u"to be ");
      })) {
    s.PendingWord = u"to be";
    SetCur(s, without_to_be(Cur(s)));
  }
  if (auto act524 = Rule(s, kProc, 524, [&] {
        return s.CurrentClass == kClassOther && Contains(Cur(s), u" ");
      })) {
    SetCur(s, LowerFirst(Cur(s)));
    const std::u16string phrase = Cur(s);
    bool preposition = IsCasePreposition(s, Lower(FirstWord(phrase)));
    const bool pronoun = IsEntryOf(u" me you us them him her it ", CutFirstWord(phrase));
    if (preposition && pronoun) {
      AppendCode(s, u"35");
      SetMarkRel(s, 0, kMarkPreposition);
      return true;
    }
    if (preposition && s.PreviousClass == kClassAdposition) {
      AppendCode(s, u"01");
      SetMarkRel(s, 0, kMarkPreposition);
      return true;
    }
    if (StartsWith(phrase, u"to be ") && EndsWith(phrase, u"ing")) preposition = false;
    // The word placed and finished by the helper ends the block.
    if (preposition && RunTested(s, PlaceNounModifier)) return true;
  }
  if (auto act525 = Rule(s, kProc, 525, [&] {
        return !s.PendingWord.empty() && IsCasePreposition(s, s.PendingWord) &&
               s.TargetIndex > 2 && s.slot(-2) == u"under";
      }))
    MergeAndGoOn(s, u"under " + Cur(s));
  if (auto act526 = Rule(s, kProc, 526, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               StartsWith(s.slot(-4), s.PendingWord + u" ") && s.slot(-2) == u"and";
      })) {
    return FinishMatchedJoinedWithAndFourBack(s);
  }
  return false;
}

}  // namespace

bool Link13BlockNounSequenceRules(State& s, Link13BlockCall&) {
  return NounRunRules(s) || VerbAgreementRules(s) || PrepositionPhraseRules(s);
}

}  // namespace kelvor::fien
