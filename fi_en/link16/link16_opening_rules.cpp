// The opening group of link 16: commas before verbs, fixed phrases, genitive
// joins, verb agreement after relative pronouns, negation, past questions,
// reflexives for a plural antecedent, negated perfects, a few word senses and
// adpositions moved in front of their noun.
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink16Proc;

// A given name whose bearer a later "his" refers to (searched inside the
// lower-cased slot).
constexpr std::u16string_view kTrackedMaleName = u"pekka";

// Made plural for a plural antecedent: a reflexive at the end of the slot
// and a possessive at its start.
constexpr TextPairRow kPluralReflexives[] = {
    {127, u"itself", u"themselves"},
    {12702, u"himself", u"themselves"},
};
constexpr TextPairRow kPluralPossessives[] = {
    {12703, u"its ", u"their "},
    {12704, u"his ", u"their "},
};

// A negation before a past participle becomes the perfect's negation.
constexpr TextPairRow kNegatedPerfects[] = {
    {128, u"do not", u"have not"}, {12802, u"does not", u"has not"}, {12803, u"did not", u"had not"},
    {12804, u"is not", u"has not"},  {12805, u"are not", u"have not"},
};

}  // namespace

bool Link16OpeningRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               s.CurrentClass == kClassVerb && s.token(-1) == u", ";
      })) {
    s.setSlot(-1, u", ");
  }
  // The sentence-final "ole" of "and not be" is emptied; the driver skips an
  // empty token, so the words before it and the final mark stay.
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return StartsWith(Cur(s), u"and not") && s.tokenAt(s.SourceTokenCount - 1) == u"ole";
      })) {
    s.setTokenAt(s.SourceTokenCount - 1, u"");
  }
  if (auto act103 = Rule(s, kProc, 103,
           [&] { return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition; })) {
    SetCodeRel(s, -2, u"01");
  }
  if (auto act104 = Rule(s, kProc, 104,
           [&] { return Cur(s) == u"towards" && s.PreviousPendingWord == u"from"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act105 = Rule(s, kProc, 105, [&] { return Cur(s) == u"is not worth"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
               IsCasePreposition(s, s.PendingWord) &&
               !LastLettersIn(s.CaseEndings, s.token(0), 3) && s.genitive(-2) > 0;
      })) {
    MergeAndGoOn(s, JoinedGenitive(s));
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return s.TargetIndex == 1 && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.token(1) == u" " && IsEntryOf(s.TitleWords, Cur(s));
      })) {
    CompleteNounPhrase(s);
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               StartsWith(s.slot(-2), u"to be ") && EndsWith(s.token(-2), u"n");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"to be ", u""));
    s.setGenitive(-2, 1);
  }
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               StartsWith(s.slot(-2), u"to have ");
      })) {
    SetMarkRel(s, 0, kMarkGenitive);
    return FinishMatchedWith(s, u"01");
  }
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return IsNounClass(s.CurrentClass) && Cur(s) == s.token(0) && s.token(1) == u" " &&
               BeginsWithCapital(s.token(2));
      })) {
    CompleteNounPhrase(s);
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return s.PreviousClass < kClassVerb && Cur(s) == u"on" && s.token(0) == u"päällä" &&
               s.genitive(-2) > 0;
      })) {
    FoldIntoPrevious(s, u"on " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setGenitive(0, 0);
    return true;
  }
  const auto verb_after_relative = [&](std::u16string_view pronoun) {
    return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
           LowerIs(s.token(-2), pronoun);
  };
  if (auto act112 = Rule(s, kProc, 112, [&] { return verb_after_relative(u"joka"); })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act11202 = Rule(s, kProc, 11202, [&] { return verb_after_relative(u"jotka"); })) {
    return FinishWith(s, u"03");
  }
  if (auto act113 = Rule(s, kProc, 113, [&] { return Cur(s) == u"and" && !s.PreviousPendingWord.empty(); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act114 = Rule(s, kProc, 114, [&] { return Cur(s) == u"and does not believe"; })) {
    return FinishWith(s, u"03");
  }
  if (auto act115 = Rule(s, kProc, 115, [&] { return s.PreviousPluralFlag == 0 && s.PendingWord == u"were"; }))
    s.PendingWord = u"was";
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.PreviousPluralFlag == 0 && s.mark(-2) == kMarkPreposition;
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"7801") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    s.setSlot(-4, u"");
    SetCur(s, (s.PreviousPluralFlag == 0 ? u"does not " : u"do not ") + Cur(s));
    SetCodeRel(s, -4, u"8888");
    return FinishWith(s, u"03");
  }
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return s.TargetIndex > 6 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.VerbForm == 0;
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act119 = Rule(s, kProc, 119, [&] { return Contains(LowerCased(Cur(s)), kTrackedMaleName); }))
    s.TrackedPossessive = u"his";
  const auto then_before = [&](bool month) {
    if (!(CodesEnd(s, u"09") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
          s.slot(-2) == u"then"))
      return false;
    const std::u16string word = Lower(Cur(s));
    return month ? IsEntryOf(s.MonthWords, word) : word == u"year";
  };
  if (auto act120 = Rule(s, kProc, 120, [&] { return then_before(true); })) s.setSlot(-2, u"since");
  if (auto act12002 = Rule(s, kProc, 12002, [&] { return then_before(false); })) s.setSlot(-2, u"since");
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"to" && s.HeldVerb.empty();
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && EndsWith(Cur(s), u" by") &&
               s.genitive(0) > 0;
      })) {
    return FinishConjugatedAsGenitiveModifier(s);
  }
  if (auto act123 = Rule(s, kProc, 123, [&] { return IsEntryOf(s.NumberWords, LowerCased(Cur(s))); }))
    SetMarkRel(s, 0, kMarkNumeral);
  return false;
}

bool Link16ReflexiveAndAdpositionRules(State& s) {
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return s.CodeString == u"8801" && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.PendingWord.empty() && IsEntryOf(u" what where when why how ", LowerCased(s.slotAt(1)));
      })) {
    if (!Contains(s.slotAt(3), u" ")) s.setSlotAt(3, u"the " + s.slotAt(3));
    s.setSlotAt(1, s.slotAt(1) + u" did");
    s.VerbForm = 0;
    return FinishWith(s, u"03");
  }
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && EndsWith(s.slot(-4), u" by") && s.genitive(-2) > 0;
      })) {
    MergeAndGoOn(s, JoinedGenitive(s));
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
  }
  if (auto act126 = Rule(s, kProc, 126, [&] { return StartsWith(Cur(s), u"Eu "); })) SetCur(s, Lower(Cur(s)));
  const auto make_plural = [&](const TextPairRow& row) {
    SetCur(s, ReplaceWholeWords(Cur(s), row.looks_for, row.writes));
  };
  RunRuleRows(
      s, kProc, kPluralReflexives,
      [&](const TextPairRow& row) {
        return s.TrackedPossessive == u"their" && EndsWith(Cur(s), row.looks_for);
      },
      make_plural);
  RunRuleRows(
      s, kProc, kPluralPossessives,
      [&](const TextPairRow& row) {
        return s.TrackedPossessive == u"their" && StartsWith(Cur(s), row.looks_for);
      },
      make_plural);
  const bool negated_perfect = InRange([&] {
    return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
           s.PendingWord.empty() && s.genitive(0) == 0;
  });
  if (negated_perfect) {
    const std::u16string before = Lower(s.slot(-2));
    RunRuleRows(
        s, kProc, kNegatedPerfects,
        [&](const TextPairRow& row) { return before == row.looks_for; },
        [&](const TextPairRow& row) {
          s.setSlot(-2, row.writes);
          return true;
        });
  }
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return s.CurrentClass == kClassModifier && !s.HeldVerb.empty() && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act130 = Rule(s, kProc, 130, [&] {
        return Cur(s) == u"i meet" && s.token(0) == u"tapaan" && s.PreviousPendingWord == u"to";
      })) {
    SetCur(s, u"way");
    s.CurrentClass = kClassNoun;
    s.PendingWord = u"way";
  }
  if (auto act131 = Rule(s, kProc, 131, [&] { return Cur(s) == u"wolves"; })) {
    ReadAsPluralNoun(s, u"wolf");
  }
  if (auto act132 = Rule(s, kProc, 132, [&] { return !s.HeldVerb.empty() && !s.HeldPhraseVerb.empty(); }))
    s.HeldPhraseVerb.clear();
  if (auto act133 = Rule(s, kProc, 133, [&] { return Cur(s) == u"comes"; })) {
    ReadAsThirdPersonVerb(s, u"come");
  }
  if (auto act134 = Rule(s, kProc, 134, [&] { return IsEntryOf(u" is are ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act135 = Rule(s, kProc, 135, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && Cur(s) == u"create";
      })) {
    s.CurrentClass = kClassAdposition;
    SetCur(s, u"place of");
  }
  if (auto act136 = Rule(s, kProc, 136, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && !TrimView(s.slot(-1)).empty();
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return CodesEnd(s, u"8878") && s.CurrentClass == kClassVerb && s.VerbForm > 1;
      })) {
    std::u16string aux = ReplaceWholeWords(s.slot(-4), u" does", u" has");
    s.setSlot(-4, ReplaceWholeWords(aux, u" do", u" have"));
  }
  if (auto act138 = Rule(s, kProc, 138, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               !s.PreviousPendingWord.empty() && !IsCasePreposition(s, s.PreviousPendingWord);
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    s.setSeparator(u", ");
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act139 = Rule(s, kProc, 139, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && !IsCasePreposition(s, s.PreviousPendingWord) &&
               EndsWith(s.token(-2), u"n");
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act140 = Rule(s, kProc, 140, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" in on with ", s.PendingWord) &&
               LastLettersIn(u" lla llä ", s.token(0), 3) &&
               StartsWith(LowerCased(s.slot(-2)), u"with ");
      })) {
    s.PendingWord = u"with";
  }
  if (auto act141 = Rule(s, kProc, 141, [&] {
        // The second word too: one code alone is no "0301" tail.
        return CodesEnd(s, u"01") && (Len(s.CodeString) < 4 || !CodesEnd(s, u"0301")) &&
               IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithSeparator(s);
    MatchCapitalisationAndPlural(s);
    return true;
  }
  if (auto act142 = Rule(s, kProc, 142, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               s.slot(-2) == u"to other";
      })) {
    SetCodeRel(s, -2, u"01");
    s.PreviousPendingWord = u"to";
  }
  if (auto act143 = Rule(s, kProc, 143, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"pr  ";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    DropLastCode(s);
    return true;
  }
  if (auto act144 = Rule(s, kProc, 144,
           [&] { return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition; })) {
    const std::u16string noun = s.slot(-2);
    FoldIntoPrevious(s, BeginsWithCapital(noun) ? Cur(s) + u" " + noun : Cur(s) + u" the " + noun);
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    s.setSeparator(u", ");
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
