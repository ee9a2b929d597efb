// Link-5 rules for genitive joins, coordination with "and" and "with",
// numbers after "year", "over" and "reilu", "to" infinitives, "take ...
// kiinni", the decimal comma, "and not" split into two slots and phrases that
// open with the same word as the slot before.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link5/link5_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink5Proc;

// Two genitives joined by "and", both capitalised or both not.
struct GenitivePair {
  int rule;
  bool capital;
};
constexpr GenitivePair kGenitivePairs[] = {{823, true}, {824, false}};

bool CapitalAs(std::u16string_view t, bool capital) {
  return capital ? Link5Capital(t) : Link5Small(t);
}

// Number phrases, merges with "and" and perfects; true when a rule ended the
// word.
bool Link5NumberMergeRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return s.CodeString == u"8895" && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               GetMarkAt(s, 1) == kMarkPreposition;
      }))
    SetCodeAt(s, 1, u"01");
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.slot(-2) == u"different";
      }))
    MergeWithSeparator(s);
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return Link5NoNegation(s) && CodesEnd(s, u"88") && s.CurrentClass == kClassVerb &&
               s.PendingWord.empty() && s.VerbForm == 0 && !FiniteVerbTranslation(Cur(s));
      })) {
    return FinishAsToInfinitive(s);
  }
  if (const RuleScope acts804(s); acts804.When(Rule(s, kProc, 804,
                                                    [&] {
                                                      return s.TargetIndex > 2 &&
                                                             StartsWith(Cur(s), u"as ") &&
                                                             StartsWith(s.slot(-2), u"as ");
                                                    }) &&
                                               Link5PlaceModifierFinished(s)))
    return true;
  if (auto act805 = Rule(s, kProc, 805, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.PendingWord == u"on" &&
               s.slot(-2) == u"and" && LowerIs(Left(s.slot(-4), 5), u"with ");
      })) {
    s.PendingWord = u"with";
    MergeAndGoOn(s, u"and " + Cur(s));
  }
  if (auto act806 = Rule(s, kProc, 806, [&] { return CodesEnd(s, u"01") && Cur(s) == u"amount"; })) {
    SetCur(s, u"amount of");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               s.PreviousPendingWord == u"to" && EndsWith(s.token(-2), u"n");
      }))
    AbsorbPrevious(s);
  if (auto act808 = Rule(s, kProc, 808, [&] { return Cur(s) == u"year" && EndsInDigit(s.token(2)); })) {
    SetCur(s, u"year " + s.token(2));
    s.SourceIndex += 2;
  }
  if (auto act809 = Rule(s, kProc, 809, [&] { return Cur(s) == u"over" && EndsInDigit(s.token(2)); })) {
    return FinishAsNumeralPhrase(s, u"over ");
  }
  if (auto act810 = Rule(s, kProc, 810, [&] { return Cur(s) == u"take" && s.ParticlePosition > 0; })) {
    // "ottaa kiinni": the particle is part of the verb.
    SetCur(s, u"detain");
    s.setTokenAt(s.ParticlePosition, u"");
  }
  if (auto act811 = Rule(s, kProc, 811,
           [&] { return EndsWith(Cur(s), u"person") && s.CurrentClass == kClassModifier; }))
    s.CurrentClass = kClassNoun;
  if (auto act812 = Rule(s, kProc, 812, [&] {
        return LowerIs(Cur(s), u"fair") && LowerIs(Left(s.TypedWord, 5), u"reilu") &&
               NumericValue(s.token(2)) > 0 && EndsInDigit(s.token(2));
      })) {
    return FinishAsNumeralPhrase(s, u"well over ");
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               EndsWith(s.slot(-2), u" and");
      })) {
    MatchCapitalisationAndPlural(s);
    s.PluralFlag = 0;
    MergeWithBlank(s);
  }
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u" have");
      })) {
    s.VerbForm = 2;
    Link5FinishParticiple(s);
    return true;
  }
  if (auto act815 = Rule(s, kProc, 815,
           [&] { return s.CurrentClass == kClassAdposition && Contains(s.Headword, u" "); }))
    s.CurrentClass = kClassPhrase;
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && IsEntryOf(u" anything something nothing ", LowerCased(s.slot(-2)));
      }))
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"thing", u""));
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return Link5NoNegation(s) && CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.TypedWord == s.Headword && s.slot(-1) == u" " && s.mark(-2) == kMarkPreposition;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act818 = Rule(s, kProc, 818, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act819 = Rule(s, kProc, 819, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               !s.slot(-2).empty() && Link5Capital(s.slot(-2));
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act820 = Rule(s, kProc, 820, [&] { return CodesEnd(s, u"0301") && Cur(s) == u"over"; })) {
    return FinishWith(s, u"05");
  }
  return false;
}

// Genitives with "and", "does not", decimal commas, "and not" and shared
// first words; true when a rule ended the word.
bool Link5GenitiveAndRules(State& s) {
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-4, 4) == u"  g1";
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act822 = Rule(s, kProc, 822, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               Link5Capital(s.TypedWord) && Link5Small(s.slot(-2)) && s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (RunRuleRows(
          s, kProc, kGenitivePairs,
          [&](const GenitivePair& g) {
            return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
                   CapitalAs(s.TypedWord, g.capital) && s.slot(-2) == u"and" &&
                   CapitalAs(s.slot(-4), g.capital) && s.mark(-4) == kMarkGenitive;
          },
          [&](const GenitivePair&) {
            MatchCapitalisationAndPlural(s);
            s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
            s.TargetIndex -= 4;
            DropLastCode(s);
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act825 = Rule(s, kProc, 825, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty() && EndsWith(s.slot(-2), u"is not");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is not", u"does not"));
  if (auto act826 = Rule(s, kProc, 826, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Link5Small(s.TypedWord) && s.mark(-2) == kMarkGenitive && !s.slot(-2).empty() &&
               Link5Capital(s.slot(-2));
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act827 = Rule(s, kProc, 827, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               s.HeldVerb.empty() && s.mark(-2) == kMarkPreposition;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act828 = Rule(s, kProc, 828, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act829 = Rule(s, kProc, 829, [&] { return NumericValue(Cur(s)) > 0; }))
    SetCur(s, ReplaceAll(Cur(s), u",", u"."));
  if (auto act830 = Rule(s, kProc, 830,
           [&] { return Cur(s) == u"detrimental" && s.TypedWord == u"haittaavat"; })) {
    SetCur(s, u"hamper");
    s.CurrentClass = kClassVerb;
  }
  if (auto act831 = Rule(s, kProc, 831, [&] { return Cur(s) == u"and not"; })) {
    // "and" is finished; "not" goes into a slot of its own as a negation.
    SplitIntoTwoSlots(s, u"and", u"not", u"8878");
    return true;
  }
  const long first_blank = FirstBlank(Cur(s));
  if (auto act832 = Rule(s, kProc, 832, [&] {
        return s.TargetIndex > 2 && first_blank > 0 && s.CurrentClass != kClassPhrase &&
               !CodesEnd(s, u"88") &&
               Left(Cur(s), first_blank) == Left(s.slot(-2), first_blank);
      })) {
    if (Link5PlaceModifierFinished(s)) return true;
    FoldWithBlank(s);
    return true;
  }
  if (auto act833 = Rule(s, kProc, 833, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act834 = Rule(s, kProc, 834, [&] {
        return CodesEnd(s, u"0588") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkGenitive && IsEntryOf(u" and or ", s.slot(-2));
      })) {
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  return false;
}

// "to be" phrases, pending prepositions and the last code repairs; true when
// a rule ended the word.
bool Link5PendingPrepositionRules(State& s) {
  if (auto act835 = Rule(s, kProc, 835, [&] {
        return CodesEnd(s, u"05") && StartsWith(Cur(s), u"to be ") &&
               IsEntryOf(u" extremely almost ", s.slot(-2));
      })) {
    SetCur(s, ReplaceAll(Cur(s), u"to be ", u""));
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + u" " + Cur(s));
    return true;
  }
  if (auto act836 = Rule(s, kProc, 836, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == u"was" && s.mark(-2) == kMarkNumeral;
      }))
    s.PendingWord = u"were";
  // After a genitive, a "to" phrase or a verb.
  const bool event_context = InRange([&] { return CodesEnd(s, u"01") && s.genitive(-2) > 0; }) ||
                             InRange([&] { return StartsWith(s.slot(-2), u"to "); }) ||
                             InRange([&] { return CodesEnd(s, u"03"); });
  if (auto act837 = Rule(s, kProc, 837, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"take place" && s.TypedWord != s.Headword &&
               s.VerbForm == 0 && event_context;
      })) {
    SetCur(s, u"to the event");
    s.CurrentClass = kClassOther;
    s.PendingWord.clear();
  }
  if (auto act838 = Rule(s, kProc, 838, [&] {
        return s.TargetIndex > 2 && !CodesEnd(s, u"03") &&
               IsCasePreposition(s, s.PendingWord) && s.PreviousClass != kClassVerb &&
               !StartsWith(s.slot(-2), u"to be ") && StartsWith(s.slot(-2), s.PendingWord + u" ");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act839 = Rule(s, kProc, 839, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(1) == u"- ";
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act840 = Rule(s, kProc, 840, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    // A name takes no article, typed with a capital or read as one
    // ("turkuun": "to Turku"), nor does an abessive ("rahatta": "without
    // money").
    const std::u16string_view joint =
        Link5Capital(s.TypedWord) || BeginsWithCapital(Cur(s)) || s.PendingWord == u"without" ? u" " : u" the ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + std::u16string(joint) + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act841 = Rule(s, kProc, 841, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               IsEntryOf(u" can could would should ", s.slot(-2));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act842 = Rule(s, kProc, 842, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkNumeral && !EndsWith(s.token(-2), u"n");
      }))
    AbsorbPrevious(s);
  if (auto act843 = Rule(s, kProc, 843, [&] { return CodesEnd(s, u"010301") && s.mark(-6, 6) == u"prppg1"; }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  return false;
}

}  // namespace

bool Link5NumberJoinRules(State& s) {
  return Link5NumberMergeRules(s) || Link5GenitiveAndRules(s) || Link5PendingPrepositionRules(s);
}

}  // namespace kelvor::fien
