// Link-5 rules for the simple past, untranslated names and titles before
// names, word senses ("view", "action", "demonstrate", "is past"), "to"
// infinitives, genitive adjectives, "to be" phrases, the split of "i am" and
// "we are" into a pronoun and a verb, and code repairs where punctuation, a
// possessive or a name stands between an earlier word and the current one.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link5/link5_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink5Proc;

// A verb read after a genitive that is the noun of the same sense.
struct GenitiveSense {
  std::u16string_view slot;
  std::u16string_view typed;
  std::u16string_view noun;
};
constexpr GenitiveSense kGenitiveSenses[] = {
    {u"carry", u"kantaa", u"view"},
    {u"function", u"toimia", u"action"},
};

// The word is a preposition phrase: its first word is a case preposition.
bool OpensWithCasePreposition(const State& s) {
  return HasBlank(Cur(s)) && IsCasePreposition(s, FirstWord(Cur(s)));
}

// Past tense, names, titles, senses and genitive adjectives; true when a rule
// ended the word.
bool Link5PastNameRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return s.CurrentClass == kClassVerb && Link5NoNegation(s) && s.VerbForm == 1 &&
               s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return s.TargetIndex > 0 && !s.TypedWord.empty() && Link5Capital(s.TypedWord) &&
               SameLower(s.TypedWord, Cur(s));
      })) {
    if (InRange([&] { return !s.token(2).empty() && Link5Capital(s.token(2)); }))
      CompleteNounPhrase(s);
    if (s.LastLookupClass == kClassGenitiveEntry) {
      s.CurrentClass = kClassNoun;
      s.setGenitive(0, 1);
    }
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return IsNounClass(s.CurrentClass) && IsEntryOf(s.TitleWords, Cur(s)) &&
               !s.token(2).empty() && Link5Capital(s.token(2));
      })) {
    // A title and the name after it.
    const int before = s.SourceIndex;
    CompleteNounPhrase(s);
    if (s.LastLookupClass == kClassGenitiveEntry) {
      s.CurrentClass = kClassNoun;
      s.setGenitive(0, 1);
    }
    if (s.SourceIndex > before && s.PendingWord.empty()) {
      AppendCode(s, u"01");
      if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
      return true;
    }
  }
  for (const GenitiveSense& g : kGenitiveSenses)
    if (auto act704 = Rule(s, kProc, 704, [&] {
          return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && Cur(s) == g.slot &&
                 s.TypedWord == g.typed && s.mark(-2) == kMarkGenitive;
        })) {
      SetCur(s, g.noun);
      s.CurrentClass = kClassNoun;
      s.PluralFlag = 1;
    }
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.slot(-2) == u"is not";
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    AppendCode(s, u"05");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.HeldVerb.empty() && Right(s.slot(-2), 6) == u"cannot";
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act709 = Rule(s, kProc, 709, [&] { return Cur(s) == u"indicate" && s.token(4) == u"mielt\u00e4"; })) {
    SetCur(s, u"demonstrate");
    s.setToken(4, u"");
  }
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return s.TargetIndex > 4 && IsCasePreposition(s, s.PendingWord) &&
               IsEntryOf(u" over under almost ", s.slot(-2));
      }))
    MergeWithBlank(s);
  if (auto act711 = Rule(s, kProc, 711, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    if (Link5PlaceModifierFinished(s)) return true;
    FoldWithBlank(s);
    return true;
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(-1) == u" -";
      })) {
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && OpensWithCasePreposition(s) &&
               s.slot(-1) == u" -";
      })) {
    if (Link5LinkFinished(s)) return true;
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s));
    return true;
  }
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               Cur(s) == u"million";
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" million");
    return true;
  }
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.slot(-1) == u", ";
      }))
    AbsorbPrevious(s);
  if (auto act716 = Rule(s, kProc, 716,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.genitive(0) > 0; })) {
    ConjugateAsModifier(s);
  }
  if (auto act717 = Rule(s, kProc, 717,
           [&] { return NumericValue(Left(s.token(2), 1)) > 0 && Cur(s) == u"over"; })) {
    return FinishWith(s, u"05");
  }
  if (auto act718 = Rule(s, kProc, 718, [&] {
        const int p = FirstCodeSlot(s, kCodeNegation);
        return p > 2 && s.token(-1) == u", ";
      }))
    AbsorbSlot(s, FirstCodeSlot(s, kCodeNegation));
  return false;
}

// Pronoun splits, senses, "to be" phrases and code repairs; true when a rule
// ended the word.
bool Link5SplitRepairRules(State& s) {
  if (auto act719 = Rule(s, kProc, 719, [&] { return InStarList(u"*i am*you are*we are*they are*", Cur(s)); })) {
    // The pronoun is finished where it stands; the verb goes on two slots on.
    const std::u16string verb = CutFirstWord(Cur(s));
    SetCur(s, FirstWord(Cur(s)));
    AppendCode(s, u"29");
    s.appendSlot(u" ");
    s.appendSlot(verb);
    s.CurrentClass = kClassAuxiliary;
  }
  if (auto act720 = Rule(s, kProc, 720, [&] { return Cur(s) == u"to the fight against"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act72002 = Rule(s, kProc, 72002, [&] { return Cur(s) == u"in connection with"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act721 = Rule(s, kProc, 721, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.IngFormFlag == 0 && s.PendingWord.empty();
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act722 = Rule(s, kProc, 722, [&] { return Cur(s) == u"support" && s.TypedWord == u"tue"; }))
    s.CurrentClass = kClassVerb;
  if (auto act723 = Rule(s, kProc, 723,
           [&] { return s.CurrentClass == kClassAdposition && Cur(s) == u"was supposed"; }))
    s.CurrentClass = kClassPhrase;
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return Cur(s) == u"hundred" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      }))
    s.CurrentClass = kClassModifier;
  if (auto act725 = Rule(s, kProc, 725, [&] { return IsEntryOf(u" boy ", Cur(s)); }))
    s.TrackedPossessive = u"his";
  if (auto act726 = Rule(s, kProc, 726, [&] { return IsEntryOf(u" could would should ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act727 = Rule(s, kProc, 727, [&] { return Cur(s) == u"to which" && s.TypedWord == u"johon"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act728 = Rule(s, kProc, 728, [&] { return CodesEnd(s, u"88") && Cur(s) == u"past"; })) {
    SetCur(s, u"is past");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act729 = Rule(s, kProc, 729, [&] { return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be "); })) {
    const bool before_to_be = StartsWith(s.slot(-2), u"to be ");
    if (InRange([&] { return s.mark(-2) != kMarkGenitive; }) && !before_to_be) {
      AppendCode(s, u"01");
      return true;
    }
    if (before_to_be) {
      if (Link5PlaceModifierFinished(s)) return true;
      FoldWithSeparator(s);
      return true;
    }
    // After a genitive: "to be" + the genitive + the phrase.
    if (Link5PlaceModifierFinished(s)) return true;
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    AbsorbSlot(s, s.TargetIndex);
    return true;
  }
  if (auto act730 = Rule(s, kProc, 730, [&] { return IsEntryOf(s.NumberWords, Cur(s)); }))
    s.CurrentClass = kClassModifier;
  if (auto act731 = Rule(s, kProc, 731, [&] { return s.TargetIndex > 2 && TrimView(s.slot(-1)) == u")"; }))
    AbsorbPrevious(s);
  if (auto act732 = Rule(s, kProc, 732,
           [&] { return s.CurrentClass == kClassNoun && s.Headword + u"t" == s.TypedWord; }))
    s.PluralFlag = 1;
  if (auto act733 = Rule(s, kProc, 733, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               LastLettersIn(u" nsa nsä ", s.token(-2), 3);
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act734 = Rule(s, kProc, 734, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               Right(s.token(-2), 3) == u"sti" && Right(s.slot(-2), 3) == u"bly" &&
               s.slot(-1) == u" ";
      })) {
    FoldIntoPrevious(s, u"will " + s.slot(-2) + u" " + Cur(s));
    AbsorbSlot(s, s.TargetIndex);
    return true;
  }
  return false;
}

// Capitalised names after genitives, "past", auxiliaries at commas and the
// closing joins; true when a rule ended the word.
bool Link5CapitalNameRules(State& s) {
  if (auto act735 = Rule(s, kProc, 735, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && Contains(s.slot(-2), u"'s");
      }))
    AbsorbPrevious(s);
  if (auto act736 = Rule(s, kProc, 736, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Link5Capital(s.TypedWord) && s.mark(-2) == kMarkGenitive && Link5Small(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act737 = Rule(s, kProc, 737, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               Link5Capital(s.TypedWord) && s.mark(-2) == kMarkPreposition &&
               Link5Small(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act738 = Rule(s, kProc, 738, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               Link5Capital(s.TypedWord) && s.mark(-2) == kMarkGenitive && Link5Small(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act739 = Rule(s, kProc, 739, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               StartsWith(s.slot(-2), u"to be ");
      }))
    AbsorbPrevious(s);
  if (auto act740 = Rule(s, kProc, 740, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"past" && s.mark(-2) != kMarkGenitive;
      })) {
    SetCur(s, u"is past");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act741 = Rule(s, kProc, 741, [&] {
        const int p = s.SourceIndex > 1 ? FirstCodeSlot(s, u"95") : 0;
        return p > 0 && s.token(-1) == u", ";
      }))
    AbsorbSlot(s, FirstCodeSlot(s, u"95"));
  if (auto act742 = Rule(s, kProc, 742, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.slot(-2) == u"different";
      }))
    MergeWithSeparator(s);
  if (auto act743 = Rule(s, kProc, 743, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassOther && s.PendingWord.empty() &&
               s.mark(-2) == kNoMark && OpensWithCasePreposition(s);
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act744 = Rule(s, kProc, 744, [&] {
        return s.CodeString == u"01" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && GetMarkAt(s, 1) == kMarkPreposition;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(1, Cur(s) + u" " + s.slotAt(1));
    s.TargetIndex = 1;
    s.CodeString = u"88";
    return true;
  }
  return false;
}

}  // namespace

bool Link5NameSenseRules(State& s) {
  return Link5PastNameRules(s) || Link5SplitRepairRules(s) || Link5CapitalNameRules(s);
}

}  // namespace kelvor::fien
