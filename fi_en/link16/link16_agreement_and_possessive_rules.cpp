// The sixth group of link 16: "year" with its number, "does the" questions,
// auxiliaries agreeing with their subject and verb form, a noun after a
// number word made plural, genitives joined with the words around them,
// pending possessives and prepositions placed, the tracked possessive taken
// from "woman" and from possessive determiners, "he" as "she" or "they",
// a few word senses, and the first word of a sentence given its preposition,
// article and code.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink16Proc;

constexpr char16_t kPossessives[] = u" my your our their his her its ";

// A word sense chosen from the slot, the Finnish word ("" when the rule reads
// the context instead) and the context.
constexpr TextInContextRow kWordSenses[] = {
    {708, u"touch", u"koske", u"affect"},
    {709, u"be responsible for", u"", u"answer"},
};

// "he " as the tracked possessive asks for it.
constexpr TextPairRow kPronouns[] = {
    {713, u"her", u"she "},
    {714, u"their", u"they "},
};

// An auxiliary after a negation: " does not" or " do not" by the number of
// the subject; the negation slot is emptied.
void NegateSubjectAuxiliary(State& s, std::u16string_view auxiliary) {
  s.setSlot(-2, s.slot(-2) + std::u16string(auxiliary));
  s.setSlot(-4, u"");
  SetCodeRel(s, -4, kCodeAbsorbed);
}

}  // namespace

bool Link16AgreementRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return CodesEnd(s, u"01") && NumericValue(Cur(s)) > 0 && s.PendingWord.empty() &&
               s.slot(-2) == u"year" && s.genitive(-2) > 0;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(1) == u" " && BeginsWithCapital(s.token(0)) &&
               s.genitive(-2) > 0;
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.HeldVerb.empty();
      })) {
    MergeWithSeparator(s);
  }
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return s.CodeString == u"8801" && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.sentenceIsQuestion() &&
               IsEntryOf(u" how what where when why ", LowerCased(s.slotAt(1)));
      })) {
    s.setSlot(-2, (s.PreviousPluralFlag == 0 ? u"does the " : u"do the ") + s.slot(-2));
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act705 = Rule(s, kProc, 705, [&] { return s.CurrentClass == kClassSubjectPronoun; })) {
    return FinishWith(s, u"29");
  }
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty() && StartsWith(Cur(s), u"be ") && s.mark(-2) == kMarkNumeral;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"were "));
    s.VerbForm = 0;
  }
  const int auxiliary = static_cast<int>(FindCode(s, u"95"));
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return auxiliary > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty();
      })) {
    if (s.slotAt(auxiliary) == u"is") s.setSlotAt(auxiliary, u"has");
    if (s.slotAt(auxiliary) == u"are") s.setSlotAt(auxiliary, u"have");
  }
  RunRuleRows(
      s, kProc, kWordSenses,
      [&](const TextInContextRow& row) {
        if (Cur(s) != row.looks_for) return false;
        if (!row.context.empty()) return s.token(0) == row.context;
        return CodesEnd(s, u"01") && s.PreviousPluralFlag == 0;
      },
      [&](const TextInContextRow& row) {
        SetCur(s, row.writes);
        s.CurrentClass = kClassVerb;
      });
  if (const RuleScope acts710(s); acts710.When(
          Rule(s, kProc, 710,
               [&] { return s.CurrentClass == kClassPhrase && Contains(Cur(s), u" does "); }) ||
          Rule(s, kProc, 711,
               [&] { return s.CurrentClass == kClassPhrase && EndsWith(Cur(s), u"does not"); }))) {
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (auto act712 = Rule(s, kProc, 712, [&] { return EndsWith(Cur(s), u"woman"); })) {
    s.TrackedPossessive = u"her";
    if (s.PluralFlag > 0) s.TrackedPossessive = u"their";
  }
  RunRuleRows(
      s, kProc, kPronouns,
      [&](const TextPairRow& row) {
        return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == row.looks_for;
      },
      [&](const TextPairRow& row) { SetCur(s, ReplaceWholeWords(Cur(s), u"he ", row.writes)); });
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return s.PreviousClass == kClassVerb && Cur(s) == u"between" && s.token(0) == u"välillä";
      })) {
    SetCur(s, u"sometimes");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act716 = Rule(s, kProc, 716, [&] {
        return s.CodeString == u"0103" && s.CurrentClass == kClassModifier &&
               s.mark(-4, 4) == u"  pt";
      })) {
    SetCodeRel(s, -4, kCodeAbsorbed);
  }
  if (auto act717 = Rule(s, kProc, 717, [&] { return s.TargetIndex == 1; })) FiEn(s).SavedSourcePosition = 0;
  if (auto act718 = Rule(s, kProc, 718, [&] { return IsEntryOf(s.NumberWords, Cur(s)); }))
    FiEn(s).SavedSourcePosition = s.SourceIndex;
  if (auto act719 = Rule(s, kProc, 719, [&] {
        return IsNounClass(s.CurrentClass) && FiEn(s).SavedSourcePosition > 0 &&
               FiEn(s).SavedSourcePosition == s.SourceIndex - 2;
      })) {
    s.PluralFlag = 1;
  }
  if (auto act720 = Rule(s, kProc, 720, [&] { return CodesEnd(s, u"95") && StartsWith(Cur(s), u"to be "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act721 = Rule(s, kProc, 721, [&] { return !s.PendingWord.empty() && s.genitive(0) > 0; }))
    s.setGenitive(0, 0);
  if (auto act722 = Rule(s, kProc, 722, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kNoMark && s.genitive(-2) == 0;
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act723 = Rule(s, kProc, 723, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && !s.PendingWord.empty() &&
               s.PendingWord == s.TrackedPossessive;
      })) {
    ConjugateEnglishVerb(s);
    return FinishPrefixedWith(s, s.PendingWord + u" ", kCodeAbsorbed);
  }
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.genitive(0) == 0 && s.PendingWord.empty();
      })) {
    const std::u16string_view joint = StartsWith(Cur(s), u"be ") ? u"" : u" been";
    if (s.slot(-2) == u"is not") s.setSlot(-2, u"has not" + std::u16string(joint));
    if (s.slot(-2) == u"are not") s.setSlot(-2, u"have not" + std::u16string(joint));
  }
  if (auto act725 = Rule(s, kProc, 725, [&] {
        return CodesEnd(s, u"7801") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    if (s.mark(-2) == kNoMark)
      NegateSubjectAuxiliary(s, s.PreviousPluralFlag == 0 ? u" does not" : u" do not");
  }
  return false;
}

bool Link16GenitiveAndFirstWordRules(State& s) {
  if (auto act726 = Rule(s, kProc, 726, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord == u"as" &&
               EndsWith(s.slot(-2), u" like");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" like", u" consider"));
  }
  if (auto act727 = Rule(s, kProc, 727, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.slot(-2) == u"very" && s.token(-2) == u"kovin";
      })) {
    s.setSlot(-2, u"hardest");
  }
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord == u"was" &&
               LowerIs(s.slot(-2), u"them");
      })) {
    s.setSlot(-2, u"they");
    s.PendingWord = u"were";
  }
  if (auto act729 = Rule(s, kProc, 729, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord == u"would" &&
               Contains(s.slot(-2), u" don't ");
      })) {
    FoldIntoPrevious(s, ReplaceAll(s.slot(-2), u" don't ", u" would ") + u" not " + Cur(s));
    return true;
  }
  if (auto act730 = Rule(s, kProc, 730, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.slot(-2) == u"do";
      })) {
    s.setSlot(-2, u"does");
    SetCur(s, u"the " + Cur(s));
  }
  if (auto act731 = Rule(s, kProc, 731, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.IngFormFlag == 1 &&
               EndsWith(s.slot(-2), u" be");
      })) {
    return FinishAsIngForm(s);
  }
  if (auto act732 = Rule(s, kProc, 732, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PluralFlag > 0 && s.mark(-2) == kMarkGenitive &&
               s.PreviousPluralFlag == 0;
      })) {
    return FinishMatchedFoldedWithSeparatorNoGenitive(s);
  }
  if (auto act733 = Rule(s, kProc, 733, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && EndsWith(Cur(s), u"ing") &&
               !s.PendingWord.empty() && LastLettersIn(u" misessa misessä ", s.token(0), 7) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + Cur(s) + u" the " + s.slot(-2));
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act734 = Rule(s, kProc, 734, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to have ") && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have ", u""));
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act735 = Rule(s, kProc, 735, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(1) != u" " && s.mark(-2) == kMarkPreposition;
      })) {
    return FinishMatchedFoldedInFrontOfPreviousMarked(s, u" ", kNoMark);
  }
  if (auto act736 = Rule(s, kProc, 736, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PreviousPendingWord == s.PendingWord && BeginsWithCapital(s.token(0)) &&
               !BeginsWithCapital(s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord.empty() ? Cur(s) : s.PendingWord + u" " + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act737 = Rule(s, kProc, 737, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"to be" && s.VerbForm == 2 &&
               EndsWith(s.token(0), u"i");
      })) {
    ConjugateEnglishVerb(s);
    return FinishPrefixedWith(s, u"to be ", u"03");
  }
  if (auto act738 = Rule(s, kProc, 738, [&] { return NumericValue(Cur(s)) > 0 && s.token(2) == u"vuoteen"; })) {
    return FinishBetweenWords(s, u"to ", u" years", 2);
  }
  if (auto act739 = Rule(s, kProc, 739, [&] { return Cur(s) == u"is not worth"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act740 = Rule(s, kProc, 740, [&] {
        return Cur(s) == u"it" && s.token(2) == u"ei" &&
               s.tokenAt(s.SourceTokenCount - 1) == u"ole";
      })) {
    SetCur(s, u"it is not");
    s.setTokenAt(s.SourceTokenCount - 1, u"");
    s.SourceIndex += 2;
  }
  if (auto act741 = Rule(s, kProc, 741, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&
               IsCasePreposition(s, FirstWord(Cur(s)));
      })) {
    s.CodeString = u"01";
    SetMarkAt(s, 1, kMarkPreposition);
    return true;
  }
  const bool genitive_word = InRange([&] { return s.genitive(0) > 0; });
  if (auto act743 = Rule(s, kProc, 743, [&] {
        return genitive_word && CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) &&
               BeginsWithCapital(s.slot(-2));
      })) {
    s.setGenitive(0, 0);
    MatchCapitalisationAndPlural(s);
    MergeWithSeparator(s);
    s.setGenitive(0, 1);
  }
  if (auto act744 = Rule(s, kProc, 744, [&] {
        return CodesEnd(s, u"88") && s.PreviousClass == kClassVerb && s.genitive(0) > 0;
      })) {
    SetCodeRel(s, -2, u"03");
  }
  if (auto act745 = Rule(s, kProc, 745, [&] { return IsEntryOf(kPossessives, s.PendingWord); })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  if (auto act746 = Rule(s, kProc, 746, [&] {
        return s.CurrentClass > kClassModifier && HasBlank(Cur(s)) &&
               IsEntryOf(kPossessives, FirstWord(Cur(s)));
      })) {
    s.TrackedPossessive = FirstWord(Cur(s));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act747 = Rule(s, kProc, 747, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) &&
               !SameLower(s.token(0), Cur(s));
      })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    if (s.genitive(0) > 0) SetMarkAt(s, 1, kMarkGenitive);
    const std::u16string_view joint = BeginsWithCapital(Cur(s)) ? u" " : u" the ";
    if (!s.PendingWord.empty()) {
      SetCur(s, s.PendingWord + std::u16string(joint) + Cur(s));
      SetMarkAt(s, 1, kMarkPreposition);
    }
    s.CodeString = u"01";
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
