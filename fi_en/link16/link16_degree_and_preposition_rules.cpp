// The seventh group of link 16: degree words ("very", "too", "about" ...)
// joined with the adjective, infinitive or number after them, numerals
// marked, genitive marks, "has", "have", "has not" before past participles,
// a hyphenated coordination "X- ja Y" handed to the look-ahead merge,
// previous words recoded, and a pending preposition placed in front of its
// noun.
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink16Proc;

constexpr char16_t kPossessives[] = u" my your our their his her its ";
constexpr std::u16string_view kModalVerbs = u" can will could would should must ";
constexpr char16_t kDegreeWords[] = u" too under over about almost nearly different ";

// Numerals spelt as a phrase ("two hundred") get the numeral mark.
constexpr TextRow kNumeralEndings[] = {
    {829, u" dozen"}, {830, u" ten"}, {831, u" hundred"}, {832, u" thousand"}, {833, u" million"},
};

// The two letters before the last one: the case letters of a Finnish word
// ("ss" of "talossa"); "" for a word too short to have them.
std::u16string CaseLetters(std::u16string_view word) {
  return Len(word) < 3 ? std::u16string() : Mid(word, Len(word) - 2, 2);
}

bool EndsWithDigit(std::u16string_view t) { return !t.empty() && IsDigit(t.back()); }

// The pending preposition in front of the noun, joined by " the " or by a
// blank alone.
void PlacePendingPreposition(State& s, bool capitalised_source) {
  MatchCapitalisationAndPlural(s);
  SetMarkRel(s, 0, kMarkPreposition);
  const bool capital = capitalised_source ? BeginsWithCapital(s.token(0)) : BeginsWithCapital(Cur(s));
  SetCur(s, s.PendingWord + (capital ? u" " : u" the ") + Cur(s));
  AppendCode(s, u"01");
}

}  // namespace

bool Link16DegreeWordRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"different" && EndsWith(s.token(-2), u"sti");
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return s.PreviousClass == kClassAuxiliary && s.CurrentClass == kClassVerb &&
               LastLettersIn(u" ava ävä ", s.token(0), 3) && !s.PendingWord.empty();
      })) {
    s.PendingWord.clear();
    s.IngFormFlag = 1;
    MakeIngForm(s);
    return FinishWith(s, u"05");
  }
  if (auto act803 = Rule(s, kProc, 803,
           [&] { return CodesEnd(s, u"05") && Cur(s) == u"meet" && s.token(0) == u"tapaa"; })) {
    SetCur(s, u"method");
    s.CurrentClass = kClassNoun;
  }
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               IsEntryOf(u" closely very really too little under over still yet nearly almost ",
                         s.slot(-2));
      })) {
    MergeWithSeparator(s);
  }
  const auto base_form_verb = [&] {
    return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.token(0) == s.Headword;
  };
  if (auto act805 = Rule(s, kProc, 805, [&] { return base_form_verb() && s.token(-2) == u"saattaa"; }))
    s.setSlot(-2, u"could");
  if (auto act80502 = Rule(s, kProc, 80502,
           [&] { return base_form_verb() && IsEntryOf(u" what which ", LowerCased(s.slot(-2))); }))
    s.PluralFlag = 1;
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               s.slot(-2) == u"which" && s.token(-2) == u"joka";
      })) {
    MergeAndGoOn(s, u"every " + Cur(s));
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               IsEntryOf(kPossessives, s.PendingWord) &&
               StartsWith(s.slot(-2), s.PendingWord + u" ");
      })) {
    s.PendingWord.clear();
  }
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"older" && EndsWith(s.token(0), u"paa") &&
               s.mark(-2) == kMarkNumeral;
      })) {
    SetCur(s, u"parents");
    s.CurrentClass = kClassName;
    s.PluralFlag = 1;
  }
  if (auto act809 = Rule(s, kProc, 809, [&] { return Cur(s) == u"would" && !s.HeldVerb.empty(); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.genitive(0) > 0;
      })) {
    PluraliseEnglishNoun(s);
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act811 = Rule(s, kProc, 811, [&] { return EndsWith(Cur(s), u" by"); })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act812 = Rule(s, kProc, 812, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"next" && s.token(-2) == u"ensi";
      })) {
    MarkPreviousAsGenitive(s);
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.slot(-2) == u"do not";
      })) {
    s.setSlot(-2, u"have not");
  }
  if (auto act814 = Rule(s, kProc, 814, [&] {
        const std::u16string before = CaseLetters(s.token(-2));
        const std::u16string current = CaseLetters(s.token(0));
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && !before.empty() && !current.empty() &&
               before != current;
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act815 = Rule(s, kProc, 815, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkPreposition && s.token(1) != u" ";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4) == kMarkGenitive;
      })) {
    FoldMatchedCoordinationFourBack(s);
    DropLastCode(s);
  }
  const auto perfect_after_auxiliary = [&](std::u16string_view auxiliary) {
    return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
           s.slot(-2) == auxiliary;
  };
  if (auto act817 = Rule(s, kProc, 817, [&] { return perfect_after_auxiliary(u"is"); })) s.setSlot(-2, u"has");
  if (auto act81702 = Rule(s, kProc, 81702, [&] { return perfect_after_auxiliary(u"are"); })) s.setSlot(-2, u"have");
  if (auto act818 = Rule(s, kProc, 818, [&] {
        return s.TargetIndex == 5 && IsNounClass(s.CurrentClass) && s.PreviousClass == kClassVerb &&
               s.PreviousPluralFlag > 0 && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.PluralFlag == 0 && !IsEntryOf(s.TitleWords, Cur(s));
      })) {
    std::u16string article;
    ChooseArticleForPhrase(s, Cur(s), article);
    if (!TrimView(article).empty()) SetCur(s, article + u" " + Cur(s));
    AppendCode(s, u"01");
    s.setSeparator(u", ");
    return true;
  }
  if (auto act819 = Rule(s, kProc, 819, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.token(1) == u"- " && s.token(2) == u"ja";
      })) {
    MergeAndPhraseAhead(s);
  }
  return false;
}

bool Link16NumeralAndPrepositionRules(State& s) {
  if (auto act820 = Rule(s, kProc, 820, [&] {
        return IsEntryOf(kModalVerbs, Cur(s)) && s.HeldVerb.empty() && s.PendingWord.empty();
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               IsEntryOf(kModalVerbs, s.slot(-4));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act822 = Rule(s, kProc, 822, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"to" && s.HeldVerb.empty() &&
               LastLettersIn(u" maan mään ", s.token(0), 4);
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act823 = Rule(s, kProc, 823, [&] {
        return Len(s.token(0)) > 8 && CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               s.genitive(0) == 0 && LastLettersIn(u" ava ävä ", s.token(0), 3) &&
               EndsWith(Cur(s), u"ing");
      })) {
    return FinishWithMark(s, u"05", kMarkVaParticiple);
  }
  const auto noun_after_noun = [&] { return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass); };
  if (const RuleScope acts824(s);
      acts824.When(Rule(s, kProc, 824,
                        [&] {
                          return noun_after_noun() && s.PendingWord.empty() &&
                                 IsEntryOf(kPossessives, s.PreviousPendingWord);
                        }) ||
                   Rule(s, kProc, 825,
                        [&] {
                          return noun_after_noun() && s.PendingWord.empty() &&
                                 !s.PreviousPendingWord.empty() &&
                                 IsEntryOf(s.FinnishPostpositions, s.token(2));
                        }) ||
                   Rule(s, kProc, 826, [&] {
                     return noun_after_noun() && !s.PendingWord.empty() &&
                            s.PendingWord == s.PreviousPendingWord && Len(Cur(s)) >= 2 &&
                            Len(s.slot(-2)) >= 2 && Right(Cur(s), 2) != Right(s.slot(-2), 2);
                   }))) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act827 = Rule(s, kProc, 827, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               s.token(2) == u"luopumiseen";
      })) {
    s.PendingWord = u"for";
    SetCur(s, u"quitting the " + Cur(s));
    s.SourceIndex += 2;
  }
  if (auto act828 = Rule(s, kProc, 828, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               s.PreviousPendingWord == u"also from";
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  RunRuleRows(
      s, kProc, kNumeralEndings,
      [&](const TextRow& row) {
        return s.CurrentClass == kClassPhrase && EndsWith(Cur(s), row.looks_for);
      },
      [&](const TextRow&) { SetMarkRel(s, 0, kMarkNumeral); });
  if (auto act834 = Rule(s, kProc, 834, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") &&
               IsEntryOf(kDegreeWords, LowerCased(s.slot(-2)));
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act835 = Rule(s, kProc, 835, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier &&
               IsEntryOf(kDegreeWords, LowerCased(s.slot(-2)));
      })) {
    if (NumericValue(Cur(s)) > 0) SetMarkRel(s, -2, kMarkNumeral);
    MergeWithSeparator(s);
    s.setGenitive(0, s.genitive(2));
  }
  if (auto act836 = Rule(s, kProc, 836, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassNoun && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PluralFlag == 0 && s.mark(-2) == kMarkNumeral;
      })) {
    s.PluralFlag = 1;
    SetCodeRel(s, -2, u"05");
  }
  if (auto act837 = Rule(s, kProc, 837, [&] {
        return s.token(1) == u" " &&
               IsEntryOf(u" only almost over under above nearly about different ", LowerCased(Cur(s))) &&
               EndsWithDigit(s.token(2)) && !Contains(s.token(2), u"-");
      })) {
    return FinishAsNumeralPhrase(s, Cur(s) + u" ");
  }
  const auto noun_after_modifier = [&] {
    return CodesEnd(s, u"05") && s.CurrentClass == kClassNoun;
  };
  if (auto act838 = Rule(s, kProc, 838, [&] { return noun_after_modifier() && EndsWithDigit(s.slot(-2)); }))
    s.PluralFlag = 1;
  if (auto act83802 = Rule(s, kProc, 83802, [&] { return noun_after_modifier() && s.mark(-2) == kMarkNumeral; }))
    s.PluralFlag = 1;
  if (auto act839 = Rule(s, kProc, 839, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && !s.PreviousPendingWord.empty() && !TrimView(s.token(-1)).empty();
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act840 = Rule(s, kProc, 840, [&] {
        return CodesEnd(s, u"0178") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" ut yt ", s.token(0), 2) && s.token(-2) == u"ei";
      })) {
    s.setSlot(-2, u"has not");
  }
  if (auto act841 = Rule(s, kProc, 841,
           [&] { return s.CurrentClass == kClassPhrase && EndsWith(Cur(s), u"olds"); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act842 = Rule(s, kProc, 842, [&] {
        return HasBlank(Cur(s)) && s.CurrentClass == kClassOther &&
               IsEntryOf(u" i you we they he she it ", LowerCased(FirstWord(Cur(s))));
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  const auto noun_with_pending = [&] {
    return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() && s.mark(-2) == kNoMark;
  };
  if (auto act843 = Rule(s, kProc, 843, [&] { return noun_with_pending() && EndsWith(s.CodeString, u"8"); })) {
    PlacePendingPreposition(s, true);
    return true;
  }
  if (auto act844 = Rule(s, kProc, 844, [&] {
        return noun_with_pending() && CodesEnd(s, u"01") && IsCasePreposition(s, s.PendingWord);
      })) {
    PlacePendingPreposition(s, false);
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
