// The closing rules of link 5: the code of a sentence's first word,
// genitive coordination after a possessive, number words, English order for
// an opening preposition phrase, "their", "must" and "could", agreement of
// "is"/"were" and of verbs with the noun before them, "arrest" for "take ...
// kiinni" and the closing "to" infinitives.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link5/link5_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink5Proc;

// Number words that link to a number before them, by how many of their last
// letters are compared: the list and the letters read from the end of the slot.
constexpr TextNumberRow kLinkedNumberWords[] = {
    {911, u" hundred million ", 8},
    {912, u" thousand ", 9},
};

// Forms of "accompany" that stand for "could" before a verb.
constexpr std::u16string_view kAccompanyForms[] = {u"accompany", u"accompanies", u"to accompany",
                                                   u"is accompanying"};

// The particle "kiinni" two or three words on: the token it stands in.
constexpr NumberRow kArrestParticles[] = {{930, 4}, {931, 6}};

// The code a sentence's first word gets, "" when none.
std::u16string_view FirstWordCode(const State& s) {
  if (s.TargetIndex != 1 || !s.PendingWord.empty()) return u"";
  if (IsNounClass(s.CurrentClass) && s.genitive(0) == 0) return u"01";
  if (s.CurrentClass == kClassModifier && s.genitive(0) == 0) return u"05";
  if (s.CurrentClass == kClassVerb && s.VerbForm == 0) return u"03";
  return u"";
}

// First words, genitive coordination, numbers and reordering; true when a
// rule ended the word.
bool Link5FirstWordNumberRules(State& s) {
  const std::u16string_view first_code = FirstWordCode(s);
  if (auto act901 = Rule(s, kProc, 901, [&] { return !first_code.empty() && s.PluralFlag == 0; })) {
    MatchCapitalisationAndPlural(s);
    s.CodeString = first_code;
    return true;
  }
  if (auto act902 = Rule(s, kProc, 902, [&] {
        return CodesEnd(s, u"9888") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"and";
      })) {
    // "his brother's and sister's": the possessive and "and" become one noun.
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    s.TargetIndex -= 4;
    Link5CutCodes(s, 2, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act903 = Rule(s, kProc, 903, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty();
      })) {
    if (LowerIs(s.slot(-2), u"anything")) s.setSlot(-2, u"any");
    if (s.slot(-2) == u"the anything") s.setSlot(-2, u"any");
  }
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"has separated" && !s.slot(-2).empty() &&
               Link5Capital(s.slot(-2));
      }))
    SetCur(s, u"has resigned");
  if (auto act905 = Rule(s, kProc, 905, [&] {
        return s.CurrentClass == kClassModifier && s.PendingWord.empty() && s.genitive(0) == 0 &&
               IsEntryOf(s.NumberWords, Cur(s));
      }))
    SetMarkRel(s, 0, kMarkNumeral);
  if (auto act906 = Rule(s, kProc, 906, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && !s.PreviousPendingWord.empty();
      }))
    AbsorbPrevious(s);
  if (auto act907 = Rule(s, kProc, 907, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"difference" && !s.slot(-2).empty() &&
               Link5Capital(s.slot(-2));
      }))
    SetCur(s, u"resignation");
  // A past form in -oi/-öi found through the analysis of its base form; one
  // listed as a headword of its own ("kertoi") is translated in the past
  // already and would be conjugated twice.
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return s.CurrentClass == kClassVerb && InStarList(u"*oi*öi*", Right(s.TypedWord, 2)) &&
               s.TypedWord != s.Headword;
      }))
    s.VerbForm = 1;
  if (auto act909 = Rule(s, kProc, 909, [&] {
        return s.CodeString == u"01" && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act910 = Rule(s, kProc, 910, [&] {
        return s.CodeString == u"0105" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(1) != u" " && s.mark(-4, 4) == u"pr  ";
      })) {
    // "in the park" + "big" + "tree" before a mark: "big tree in the park".
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(1, s.slotAt(3) + u" " + s.slotAt(5) + u" " + s.slotAt(1));
    s.TargetIndex = 1;
    s.CodeString = u"88";
    return true;
  }
  if (RunRuleRows(
          s, kProc, kLinkedNumberWords,
          [&](const TextNumberRow& n) {
            return CodesEnd(s, u"05") && IsEntryOf(n.looks_for, Right(Cur(s), n.number)) &&
                   s.mark(0) == kMarkNumeral;
          },
          [&](const TextNumberRow&) {
            if (Link5LinkFinished(s)) return Finish::kHandled;
            return Finish::kGoOn;
          }) != Finish::kGoOn)
    return true;
  if (auto act913 = Rule(s, kProc, 913, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Link5Capital(s.TypedWord) && s.mark(-2) == kMarkGenitive && Link5Small(s.token(0));
      })) {
    AbsorbPrevious(s);
    s.setGenitive(-2, 0);
  }
  if (auto act914 = Rule(s, kProc, 914, [&] {
        return CodesEnd(s, u"0101") && s.CurrentClass > kClassName && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"pr  ";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + s.slot(-3) + s.slot(-4));
    s.setSlot(-2, u"");
    AbsorbPrevious(s);
  }
  if (auto act915 = Rule(s, kProc, 915, [&] { return Contains(Cur(s), u" its "); }))
    SetCur(s, ReplaceAll(Cur(s), u" its ", u" the "));
  if (auto act916 = Rule(s, kProc, 916,
           [&] { return s.TargetIndex == 1 && s.CurrentClass < kClassName && s.PluralFlag > 0; }))
    s.TrackedPossessive = u"their";
  return false;
}

// "must", "could", partitives, agreement and joins; true when a rule ended
// the word.
bool Link5ModalAgreementRules(State& s) {
  auto plain_verb = [&] {
    return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
           s.PendingWord.empty();
  };
  if (auto act917 = Rule(s, kProc, 917, [&] {
        return plain_verb() && ((s.token(-2) == u"pakko" && !Contains(s.slot(-2), u" ")) ||
                                s.slot(-2) == u"necessity");
      })) {
    s.setSlot(-2, u"must");
    return FinishWith(s, u"03");
  }
  if (auto act918 = Rule(s, kProc, 918, plain_verb)) {
    for (std::u16string_view form : kAccompanyForms)
      if (s.slot(-2) == form) {
        s.setSlot(-2, u"could");
        AppendCode(s, u"03");
        return true;
      }
    if (s.slot(-2) == u"which") s.PluralFlag = 1;
    if (EndsWith(s.slot(-2), u" can")) {
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act919 = Rule(s, kProc, 919, [&] {
        return IsNounClass(s.CurrentClass) &&
               (s.TypedWord == s.Headword + u"ta" || s.TypedWord == s.Headword + u"t\u00e4");
      }))
    s.PluralFlag = 0;
  if (auto act920 = Rule(s, kProc, 920, [&] { return Cur(s) == u"almost" && EndsInDigit(s.token(2)); })) {
    JoinNextSourceWord(s);
  }
  if (auto act921 = Rule(s, kProc, 921, [&] { return Cur(s) == u"thought as"; })) {
    SetCur(s, u"thought");
    return FinishAsPastParticiple(s);
  }
  if (auto act922 = Rule(s, kProc, 922, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassModifier && !s.PendingWord.empty();
      })) {
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act923 = Rule(s, kProc, 923, [&] { return s.SourceTokenCount == 2; })) {
    // A sentence of one word ends with a full stop, unless it has its own
    // mark; the token after it is emptied, so nothing of an earlier sentence
    // is read there.
    if (TrimView(s.tokenAt(2)).empty()) s.setTokenAt(2, u".");
    s.setTokenAt(3, u"");
    s.SourceTokenCount = 3;
  }
  if (auto act924 = Rule(s, kProc, 924, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && s.mark(-2) == kNoMark &&
               s.genitive(-2) == 0;
      }))
    AbsorbPrevious(s);
  if (auto act925 = Rule(s, kProc, 925, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(u" over under ", Cur(s)) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (auto act926 = Rule(s, kProc, 926, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && s.slot(-1) == u" " &&
               StartsWith(Cur(s), u"is ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act927 = Rule(s, kProc, 927, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition && s.slot(-1) == u") ";
      })) {
    return FinishInFrontOfPrevious(s, u" ");
  }
  if (auto act928 = Rule(s, kProc, 928, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag == 0 && StartsWith(Cur(s), u"were ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"were ", u"was "));
  if (auto act929 = Rule(s, kProc, 929, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               StartsWith(Cur(s), u"be ") && EndsWith(s.slot(-2), u"are not");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"are not", u"have not"));
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"been "));
    return FinishWith(s, u"03");
  }
  RunRuleRows(
      s, kProc, kArrestParticles,
      [&](const NumberRow& a) { return Cur(s) == u"take" && s.token(a.number) == u"kiinni"; },
      [&](const NumberRow& a) {
        s.setToken(a.number, u"");
        SetCur(s, u"arrest");
      });
  return false;
}

// Genitive joins, verb agreement and the closing infinitives; true when a
// rule ended the word.
bool Link5InfinitiveAgreementRules(State& s) {
  if (auto act932 = Rule(s, kProc, 932, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !s.PendingWord.empty() && Link5Small(s.TypedWord) && !s.slot(-2).empty() &&
               Link5Capital(s.slot(-2)) && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedAfterPendingWord(s, u" the ", s.slot(-1));
  }
  if (auto act933 = Rule(s, kProc, 933, [&] {
        return Link5NoNegation(s) && CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && s.PendingWord.empty() &&
               LowerIs(s.token(-2), s.PreviousHeadword) && s.mark(-2) == kNoMark &&
               s.PreviousPluralFlag == 0;
      })) {
    // The verb's third person singular, made by the plural former.
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act934 = Rule(s, kProc, 934, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkPreposition && StartsWith(s.slot(-2), s.PendingWord + u" ");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  auto to_infinitive = [&] {
    SetCur(s, u"to " + Cur(s));
    AppendCode(s, u"03");
    return true;
  };
  auto base_verb = [&] { return s.Headword == s.token(0) && s.CurrentClass == kClassVerb; };
  if (auto act935 = Rule(s, kProc, 935, [&] { return CodesEnd(s, u"01") && base_verb() && s.genitive(-2) > 0; }))
    return to_infinitive();
  if (auto act936 = Rule(s, kProc, 936, [&] { return CodesEnd(s, u"05") && base_verb() && Link5NoNegation(s); }))
    return to_infinitive();
  if (auto act937 = Rule(s, kProc, 937, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PluralFlag > 0 && s.mark(-2) == kMarkGenitive && s.PreviousPluralFlag == 0;
      }))
    AbsorbPrevious(s);
  if (auto act938 = Rule(s, kProc, 938,
           [&] { return CodesEnd(s, u"03") && s.PreviousPluralFlag > 0 && base_verb(); }))
    return to_infinitive();
  if (auto act939 = Rule(s, kProc, 939, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act940 = Rule(s, kProc, 940,
           [&] { return CodesEnd(s, u"03") && s.PreviousVerbForm > 0 && base_verb(); }))
    return to_infinitive();
  return false;
}

}  // namespace

bool Link5ClosingRules(State& s) {
  return Link5FirstWordNumberRules(s) || Link5ModalAgreementRules(s) ||
         Link5InfinitiveAgreementRules(s);
}

}  // namespace kelvor::fien
