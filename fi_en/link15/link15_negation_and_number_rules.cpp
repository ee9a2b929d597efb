// The seventh run of link 15: possessive determiners as the word or at the
// head of its translation, nouns after prepositions and genitives, passives
// and perfects after "does not" or "it is", modals after a Finnish negation
// word, figures and number words, fixed senses of particular words, and the
// repair of a word that stands at a separator slot.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link15/link15_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink15Proc;

// Fixed senses of single output words.
enum class SenseContext { kAny, kNoPendingWord, kSourceHe, kSourceInto };
struct FixedSenseRow {
  int rule;
  std::u16string_view output;
  SenseContext context;
  std::u16string_view becomes;  // "" keeps the word
  int word_class;               // -1 keeps CurrentClass
  std::u16string_view held;     // "" keeps HeldVerb
  bool ends_word;
};
constexpr FixedSenseRow kFixedSenses[] = {
    {731, u"were", SenseContext::kNoPendingWord, u"", kClassAuxiliary, u"", false},
    {73102, u"n", SenseContext::kAny, u" ", -1, u"", true},
    {73103, u"he", SenseContext::kSourceHe, u"they", -1, u"", false},
    {73104, u"into", SenseContext::kSourceInto, u"eagerness", kClassName, u"", false},
    {73105, u"is there brought", SenseContext::kAny, u"would", kClassPhrase, u"bring", false},
};

bool SenseContextHolds(const State& s, SenseContext context) {
  switch (context) {
    case SenseContext::kAny:
      return true;
    case SenseContext::kNoPendingWord:
      return s.PendingWord.empty();
    case SenseContext::kSourceHe:
      return LowerIs(s.token(0), u"he");
    case SenseContext::kSourceInto:
      return LowerIs(s.token(0), u"into");
  }
  return false;
}

// "does not" before a participle is the passive's "is not".
void DoesNotToIsNot(State& s, int k) { s.setSlot(k, ReplaceWholeWords(s.slot(k), u"does ", u"is ")); }

// The participle after the rewritten auxiliary ends the word.
bool EndAsParticiple(State& s) {
  ConjugateEnglishVerb(s);
  return FinishAsPastParticiple(s);
}

bool TargetIndexEven(const State& s) { return s.TargetIndex % 2 == 0; }

// A word that stands at a separator slot goes back to the word slot before.
void BackToWordSlot(State& s) {
  if (TargetIndexEven(s)) s.TargetIndex -= 1;
}

}  // namespace

bool Link15PossessiveAndPassiveRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] { return IsEntryOf(kPossessiveDeterminers, LowerCased(Cur(s))); })) {
    s.CurrentClass = kClassPossessive;
    return FinishWith(s, u"98");
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return HasBlank(Cur(s)) && CodesEnd(s, u"98") &&
               IsEntryOf(kPossessiveDeterminers, FirstWord(Cur(s)));
      }))
    SetCur(s, CutFirstWord(Cur(s)));
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
               !s.PendingWord.empty() && BeginsWithCapital(s.token(0)) && s.genitive(-2) > 0 &&
               BeginsWithCapital(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return CodesEnd(s, u"0101") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-4, 4) == u"pr  ";
      })) {
    // The previous noun goes in front of the prepositional phrase before it.
    s.setSlot(-4, LowerFirstKeepingNames(s, s.slot(-2) + u" " + s.slot(-4)));
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
  }
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && StartsWith(Cur(s), u"be ") &&
               s.PendingWord.empty() && s.VerbForm == 0 && s.PreviousPluralFlag == 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"is "));
    return FinishWith(s, u"03");
  }
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"taking place" && s.PreviousPendingWord == u"in";
      })) {
    SetCur(s, u"event");
    s.PendingWord = u"in";
  }
  if (const RuleScope acts707(s);
      acts707.When(Rule(s, kProc, 707,
                        [&] {
                          return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
                                 SourceWordIsHeadword(s) && EndsWith(s.slot(-2), u" longer");
                        }) ||
                   Rule(s, kProc, 70702, [&] {
                     return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
                            SourceWordIsHeadword(s) && s.slot(-2) == u"soon";
                   })))
    return FinishWith(s, u"03");
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.token(1) != u" " &&
               s.VerbForm == 3 && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.slot(-2) == u"it is";
      })) {
    ConjugateEnglishVerb(s);
    s.setSlot(-2, u"it has been");
    return FinishWith(s, u"03");
  }
  if (auto act710 = Rule(s, kProc, 710, [&] { return Cur(s) == u"loads" && s.TargetIndex == 1; })) {
    SetCur(s, u"load");
    s.CurrentClass = kClassVerb;
  }
  if (auto act711 = Rule(s, kProc, 711,
           [&] { return Cur(s) == u"well over" && NumericValue(s.token(2)) > 0; })) {
    SetCur(s, Cur(s) + u" " + s.token(2));
    s.SourceIndex += 2;
    SetMarkRel(s, 0, kMarkNumeral);
    return FinishWith(s, u"05");
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               LastLettersIn(u" maan mään ", s.CurrentToken, 4);
      })) {
    SetCur(s, u"to " + Cur(s));
    s.PendingWord.clear();
    return FinishWith(s, u"03");
  }
  if (auto act713 = Rule(s, kProc, 713,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb; })) {
    s.setSlot(-2, Trim(s.slot(-2)));
    if (InRange([&] {
          return EndsWith(s.slot(-2), u"does not") && s.PendingWord == u"is" && s.VerbForm > 1;
        })) {
      s.PendingWord.clear();
      DoesNotToIsNot(s, -2);
      return EndAsParticiple(s);
    }
  }
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(s.slot(-2), u"does not") && s.PendingWord.empty();
      })) {
    DoesNotToIsNot(s, -2);
    return EndAsParticiple(s);
  }
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb &&
               EndsWith(s.slot(-4), u"does not") && s.PendingWord == u"is" && s.VerbForm > 1;
      })) {
    s.PendingWord.clear();
    DoesNotToIsNot(s, -4);
    return EndAsParticiple(s);
  }
  if (auto act716 = Rule(s, kProc, 716, [&] { return CodesEnd(s, u"05") && s.mark(-2) == u" N"; }))
    SetMarkRel(s, -2, kMarkNumeral);
  if (auto act717 = Rule(s, kProc, 717, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassName &&
               IsEntryOf(s.NumberWords, Cur(s));
      }))
    s.CurrentClass = kClassModifier;
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"place" && s.token(0) == u"luo" &&
               s.mark(-2) == kMarkNumeral;
      })) {
    SetCur(s, u"create");
    s.CurrentClass = kClassVerb;
  }
  if (auto act719 = Rule(s, kProc, 719, [&] {
        return CodesEnd(s, u"01") && s.token(0) == u"vastaa" && s.PreviousPluralFlag == 0 &&
               s.PreviousPendingWord.empty();
      })) {
    ReadAsThirdPersonVerb(s, u"answers");
    return FinishWith(s, u"03");
  }
  if (auto act720 = Rule(s, kProc, 720, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishWith(s, u"05");
  }
  if (auto act721 = Rule(s, kProc, 721, [&] { return Cur(s) == u"made" && s.token(0) == u"tehdyt"; })) {
    SetCur(s, u"carried out");
    s.CurrentClass = kClassVerb;
    s.VerbForm = 2;
    SetMarkRel(s, 0, kMarkPastParticiple);
    s.PluralFlag = 0;
    return FinishWith(s, u"03");
  }
  if (auto act722 = Rule(s, kProc, 722, [&] {
        return s.TargetIndex > 2 && !s.PendingWord.empty() &&
               IsEntryOf(u" extremely completely ", LowerCased(s.slot(-2)));
      })) {
    MarkPreviousAsGenitive(s);
  }
  if (auto act723 = Rule(s, kProc, 723, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && Cur(s) == u"more" &&
               IsNounClass(s.PreviousClass) && LowerIs(s.token(-2), s.PreviousHeadword) &&
               s.token(0) == u"lisää";
      })) {
    return FinishAsVerb(s, u"increases");
  }
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"it" &&
               s.token(-2) == u"sitä";
      }))
    // The object "it" follows its verb; the joined slot is the current word.
    MergeAndGoOn(s, Cur(s) + u" it");
  return false;
}

bool Link15NumberAndSenseRules(State& s) {
  if (auto act725 = Rule(s, kProc, 725, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.slot(-2) == u"be" &&
               s.token(-2) == u"olevat";
      })) {
    s.setSlot(-2, u"");
    AbsorbPrevious(s);
  }
  if (auto act726 = Rule(s, kProc, 726, [&] {
        return s.genitive(0) > 0 && CodesEnd(s, u"05") && IsEntryOf(s.NumberWords, s.slot(-2));
      })) {
    FoldWithSeparator(s);
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act727 = Rule(s, kProc, 727, [&] { return Cur(s) == u"on" && s.token(0) == u"on"; })) {
    SetCur(s, u"is");
    s.CurrentClass = kClassAuxiliary;
    return FinishWith(s, u"95");
  }
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return s.TargetIndex > 1 && TargetIndexEven(s) && Cur(s) == s.slot(-1);
      }))
    s.TargetIndex -= 1;
  if (auto act729 = Rule(s, kProc, 729, [&] {
        return CodesEnd(s, u"01") && Contains(Cur(s), u" his") && s.PreviousPluralFlag > 0;
      }))
    s.TrackedPossessive = u"their";
  if (auto act730 = Rule(s, kProc, 730, [&] {
        return Cur(s) == u"oligarch" && s.token(1) == u" " && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (RunRuleRows(
          s, kProc, kFixedSenses,
          [&](const FixedSenseRow& row) {
            return Cur(s) == row.output && SenseContextHolds(s, row.context);
          },
          [&](const FixedSenseRow& row) {
            if (!row.becomes.empty()) SetCur(s, row.becomes);
            if (row.word_class >= 0) s.CurrentClass = row.word_class;
            if (!row.held.empty()) s.HeldVerb = row.held;
            // The emptied slot still takes its code, so that the codes of the
            // words after it stay in step with their slots.
            if (row.ends_word) {
              AppendCode(s, kCodeAbsorbed);
              return Finish::kHandled;
            }
            return Finish::kGoOn;
          }) != Finish::kGoOn)
    return true;
  if (auto act732 = Rule(s, kProc, 732, [&] {
        return s.CurrentClass == kClassModifier && Contains(Cur(s), u" ") && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      }))
    return FinishWith(s, u"05");
  if (auto act733 = Rule(s, kProc, 733, [&] { return s.HeldVerb == u"ice"; })) s.HeldVerb = u"remain";
  // The negation word of the sentence, taken into a modal after it.
  const int negation = FirstCodeSlot(s, kCodeNegation);
  if (auto act734 = Rule(s, kProc, 734, [&] { return Cur(s) == u"can" && negation > 0; })) {
    SetCur(s, u"cannot");
    s.setSlotAt(negation, u"");
    AbsorbSlot(s, negation);
  }
  if (auto act735 = Rule(s, kProc, 735, [&] {
        return IsEntryOf(u" could would should must will have ", Cur(s)) && negation > 0;
      })) {
    SetCur(s, Cur(s) + u" not");
    s.setSlotAt(negation, u"");
    AbsorbSlot(s, negation);
  }
  if (auto act736 = Rule(s, kProc, 736, [&] {
        const std::u16string word = Cur(s);
        return !word.empty() && IsDigit(word.front()) && IsDigit(word.back());
      })) {
    BackToWordSlot(s);
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act737 = Rule(s, kProc, 737, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0));
      }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act738 = Rule(s, kProc, 738, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassOther &&
               EndsWith(s.slot(-2), u" does not");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" does not", u" not"));
  if (auto act739 = Rule(s, kProc, 739, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u"-old");
      }))
    AbsorbPrevious(s);
  if (auto act740 = Rule(s, kProc, 740, [&] { return Len(Cur(s)) < 2; })) {
    BackToWordSlot(s);
    return FinishWith(s, u"05");
  }
  if (auto act741 = Rule(s, kProc, 741, [&] { return s.SourceIndex == 1 && s.TargetIndex == 2; }))
    s.TargetIndex = 1;
  if (auto act742 = Rule(s, kProc, 742, [&] { return s.CurrentClass == kClassFormReading7; })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
    s.setGenitive(0, 1);
  }
  if (auto act743 = Rule(s, kProc, 743, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(1) != u" ";
      })) {
    std::u16string article;
    ChooseArticleForPhrase(s, Cur(s), article);
    SetCur(s, article + u" " + Cur(s));
  }
  if (auto act744 = Rule(s, kProc, 744, [&] { return TargetIndexEven(s); })) {
    s.TargetIndex += 1;
    SetCur(s, s.slot(-1));
    s.setSlot(-1, u" ");
  }
  if (auto act745 = Rule(s, kProc, 745, [&] { return Cur(s) == u"does" && s.token(0) == u"Tuliko"; })) {
    SetCur(s, u"did");
    s.HeldVerb = u"come";
  }
  if (auto act746 = Rule(s, kProc, 746, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               LowerIs(s.slot(-2), u"do");
      }))
    s.setSlot(-2, u"does");
  if (auto act747 = Rule(s, kProc, 747, [&] {
        return CodesEnd(s, u"05") && StartsWith(Cur(s), u"to be ") &&
               s.slot(-2) == u"extremely";
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act748 = Rule(s, kProc, 748, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !s.PreviousPendingWord.empty() && s.PendingWord == s.PreviousPendingWord &&
               NotUpperStart(s.slot(-2)) && BeginsWithCapital(s.token(0));
      })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  return false;
}

}  // namespace kelvor::fien
