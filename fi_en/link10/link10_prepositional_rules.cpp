// Link 10 rules for prepositional noun phrases ("to the house", "of the
// car's door"), number words joined to a degree word and coded as numerals,
// comparatives with "than", and single-word fixes of the output.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10Proc;

// Whether a text begins and ends with a digit (an empty one does not).
bool DigitsAtBothEnds(std::u16string_view t) {
  return !t.empty() && IsDigit(t.front()) && IsDigit(t.back());
}

// Prepositional phrases and possessives; true when a rule ended the word.
bool Link10PrepositionalPhraseRules(State& s, Link10Locals& v) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && IsNounClass(s.CurrentClass) &&
               NotUpperStart(s.token(-2)) && BeginsWithCapital(s.token(0));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               IsEntryOf(u" extremely all almost over next already still also again after ",
                         LowerKeepingNames(s, s.slot(-2)));
      }))
    MergeWithBlank(s);
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == u"for" &&
               IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               EndsWith(s.token(-2), u"een");
      }))
    s.PendingWord = u"for";
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return CodesEnd(s, u"01") && !CodesEnd(s, u"0301") && !s.PendingWord.empty() &&
               s.CurrentClass == kClassModifier;
      })) {
    v.AuxiliaryText = s.PreviousPluralFlag == 0 ? u"'s" : u"'";
    if (InRange([&] { return s.genitive(-2) > 0; })) {
      FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + v.AuxiliaryText + u" " + Cur(s));
      SetCodeRel(s, 0, u"05");
      SetMarkRel(s, 0, kMarkPreposition);
      return true;
    }
  }
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               BeginsWithCapital(s.slot(-2)) && MarkIs(s, -2, kMarkGenitive);
      })) {
    return FinishMatchedFoldedAfterPendingWord(s, u" the ", u" ");
  }
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return CodesEnd(s, u"03") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass);
      })) {
    v.AuxiliaryText = NotUpperStart(s.token(0)) ? u" the " : u" ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + v.AuxiliaryText + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0 &&
               LastLettersIn(u" via viä ", s.token(-2), 3) && MarksAre(s, -4, u"prva");
      }))
    SetMarkRel(s, -4, u"pr  ");
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsEntryOf(u" is are ", s.PendingWord) && FirstCodeSlot(s, u"95") == 0 &&
               FirstCodeSlot(s, kCodeNegation) == 0;
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.PendingWord != s.PreviousPendingWord && IsCasePreposition(s, s.PendingWord) &&
               MarkIs(s, -2, kMarkGenitive);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  return false;
}

// Numbers and numerals, "and" between genitives, names before a genitive.
bool Link10NumberRules(State& s, Link10Locals& v) {
  if (auto act511 = Rule(s, kProc, 511, [] { return true; }))
    v.NumberFlag = ValueOf(Cur(s)) > 0 || IsEntryOf(s.NumberWords, Cur(s)) ? 1 : 0;
  if (auto act512 = Rule(s, kProc, 512, [&] { return v.NumberFlag > 0 && s.TargetIndex > 2; })) {
    if (InRange([&] {
          return IsEntryOf(u" under over about almost nearly different ", LowerCased(s.slot(-2))) ||
                 IsEntryOf(u" alla yli melkein noin ", LowerCased(s.token(-2)));
        })) {
      const int genitive = s.genitive(0);
      FoldWithSeparator(s);
      SetCodeRel(s, 0, u"05");
      SetMarkRel(s, 0, kMarkNumeral);
      s.setGenitive(0, genitive);
      return true;
    }
    if (s.genitive(0) == 0 && s.PendingWord.empty()) {
      AppendCode(s, u"05");
      SetMarkRel(s, 0, kMarkNumeral);
      return true;
    }
  }
  if (auto act513 = Rule(s, kProc, 513, [&] { return CodesEnd(s, u"05") && Cur(s) == u"flags"; }))
    SetCur(s, u"tickets");
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"0188") && s.genitive(0) > 0 && MarkIs(s, -4, kMarkGenitive) &&
               s.slot(-2) == u"and";
      })) {
    return FinishMatchedJoinedWithAndFourBack(s);
  }
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u"others");
      }))
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"others", u"other"));
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !MarkIs(s, -2, kMarkGenitive);
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act517 = Rule(s, kProc, 517,
           [&] { return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition; })) {
    FoldIntoPrevious(s, Cur(s) + u" the " + NameCapitalBack(s, s.slot(-2)));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    if (s.token(1) == u" ") s.setSeparator(u", ");
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act518 = Rule(s, kProc, 518, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWith(s.Headword, u"mpi") && s.slot(-2) == u"former";
      }))
    s.setSlot(-2, u"even");
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag > 0 && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.token(1) != u" ";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act520 = Rule(s, kProc, 520,
           [&] { return s.CurrentClass != kClassModifier && DigitsAtBothEnds(Cur(s)); }))
    s.CurrentClass = kClassModifier;
  return false;
}

// Word fixes; never end the word except rule 23.
bool Link10WordFixRules(State& s) {
  if (auto act521 = Rule(s, kProc, 521, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord == u"would" &&
               s.VerbForm == 0 && Left(s.slot(-2), 7) == u"is not ";
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is not ", u""));
    s.PendingWord = u"would not";
  }
  if (auto act522 = Rule(s, kProc, 522, [&] { return Cur(s) == u"bay" && Left(s.token(0), 1) == u"L"; }))
    SetCur(s, u"Lahti");
  if (auto act523 = Rule(s, kProc, 523, [&] { return Cur(s) == u"both" && s.CurrentToken == u"sekä"; })) {
    SetCur(s, u"also");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act524 = Rule(s, kProc, 524, [&] {
        return s.TargetIndex == 1 && !Cur(s).empty() && LowerIs(s.token(0), Cur(s) + u"n");
      }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act525 = Rule(s, kProc, 525, [&] { return Cur(s) == u"go" && s.token(4) == u"rikki"; })) {
    SetCur(s, u"break");
    s.setToken(4, u"");
  }
  if (auto act526 = Rule(s, kProc, 526, [&] {
        return StartsWith(Cur(s), u"has ") && IsNounClass(s.PreviousClass) &&
               s.PreviousPluralFlag > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"has ", u"have "));
  if (auto act527 = Rule(s, kProc, 527,
           [&] { return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"he ", u"she "));
  if (auto act528 = Rule(s, kProc, 528,
           [&] { return EndsWith(Cur(s), u" he") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" he", u" she"));
  // Never fires: the opening rules trim the slot, so it never ends in a
  // blank.
  if (auto act529 = Rule(s, kProc, 529, [&] {
        return Cur(s) == u"is " && IsNounClass(s.PreviousClass) && s.PreviousPluralFlag > 0;
      }))
    SetCur(s, u"are");
  if (auto act530 = Rule(s, kProc, 530, [&] { return !s.PendingWord.empty(); })) {
    if (s.TrackedPossessive == u"his" && Contains(s.PendingWord, u" its"))
      s.PendingWord = ReplaceWholeWords(s.PendingWord, u" its", u" his");
    if (s.TrackedPossessive == u"their" && Contains(s.PendingWord, u" its"))
      s.PendingWord = ReplaceWholeWords(s.PendingWord, u" its", u" their");
  }
  if (auto act531 = Rule(s, kProc, 531, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               Contains(s.slot(-2), u" does ");
      }))
    s.setSlot(-2, ReplaceAll(s.slot(-2), u" does ", u" has "));
  return false;
}

// Phrases after a number word or noun, comparatives, first words of a
// sentence, and the closing codes of the group.
bool Link10ComparativeAndFirstWordRules(State& s, Link10Locals& v) {
  if (auto act532 = Rule(s, kProc, 532, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty();
      })) {
    return FinishAfterPendingWordAndThe(s, u"05");
  }
  for (const auto& [number, code] : {std::pair{533, u"05"}, std::pair{534, u"01"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, code = code] {
          return CodesEnd(s, code) && EndsWith(s.Headword, u"mpi") &&
                 s.CurrentClass == kClassModifier && s.genitive(0) == 0 && s.PendingWord.empty() &&
                 MarkIs(s, -2, kNoMark);
        })) {
      FoldIntoPrevious(s, Cur(s) + u" than " + s.slot(-2));
      SetCodeRel(s, 0, kCodeAbsorbed);
      return true;
    }
  }
  if (auto act535 = Rule(s, kProc, 535, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    v.AuxiliaryText = u" ";
    if (HasNoLowerCase(s.token(0))) {
      v.AuxiliaryText = u" the ";
      SetCur(s, UpperFirst(Cur(s)));
    }
    SetCur(s, s.PendingWord + v.AuxiliaryText + Cur(s));
    s.CodeString = u"01";
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act536 = Rule(s, kProc, 536, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.token(-2) == u"ja";
      }))
    s.TrackedPossessive = u"their";
  if (auto act537 = Rule(s, kProc, 537, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"to degrees" && ValueOf(s.slot(-2)) > 0;
      })) {
    FoldIntoPrevious(s, u"to " + s.slot(-2) + u" degrees");
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act538 = Rule(s, kProc, 538, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"very" && s.PreviousHeadword == u"kovin";
      }))
    s.setSlot(-2, u"hardest");
  if (auto act539 = Rule(s, kProc, 539, [&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && MarkIs(s, -2, kNoMark);
      })) {
    PlaceHeldPhraseVerbInPrevious(s);
  }
  if (auto act540 = Rule(s, kProc, 540, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && StartsWith(Cur(s), u"is ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act541 = Rule(s, kProc, 541, [&] {
        return CodesEnd(s, u"0305") && s.genitive(0) > 0 && EndsWith(s.slot(-2), u"ly");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act542 = Rule(s, kProc, 542, [&] { return CodesEnd(s, u"88") && MarkIs(s, -2, kMarkGenitive); })) {
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
  }
  // Not in the link's rules: the reflexive after a verb of the third person
  // plural refers to its plural subject ("He pesivät itsensä":
  // "themselves"), where the finished phrase kept "They washed himself".
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return s.CurrentClass == kClassPhrase && Cur(s) == u"himself" &&
               IsEntryOf(u" itsensä itseään ", LowerCased(s.token(0))) &&
               LastLettersIn(u" vat vät ", Lower(s.token(-2)), 3);
      }))
    SetCur(s, u"themselves");
  if (auto act543 = Rule(s, kProc, 543, [&] { return s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act544 = Rule(s, kProc, 544, [&] { return StartsWith(Cur(s), u"will be "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act545 = Rule(s, kProc, 545,
           [&] { return s.TargetIndex == 1 && s.CurrentClass == kClassAdposition; })) {
    if (s.token(1) == u" ") s.setSeparator(u", ");
    return FinishWith(s, u"81");
  }
  if (auto act546 = Rule(s, kProc, 546, [&] { return s.CurrentClass == kClassName && s.PluralFlag == 0; }))
    s.CurrentClass = kClassNoun;
  if (auto act547 = Rule(s, kProc, 547, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassModifier && s.PendingWord.empty();
      })) {
    s.CodeString = u"05";
    if (s.genitiveAt(1) > 0) SetMarkAt(s, 1, kMarkGenitive);
    return true;
  }
  return false;
}

}  // namespace

bool Link10PrepositionalRules(State& s, Link10Locals& v) {
  return Link10PrepositionalPhraseRules(s, v) || Link10NumberRules(s, v) || Link10WordFixRules(s) ||
         Link10ComparativeAndFirstWordRules(s, v);
}

}  // namespace kelvor::fien
