// The closing rules of link 13: a few senses in context ("asema", "ice",
// "show" after a question word), the negation of a verb ("would not be",
// "does not"), joins of a numeral, a genitive modifier or a genitive noun
// with the noun after it, Finnish verbal nouns in -mista and -misesta after
// a genitive, "will be" moved in front, and a noun, "and"/"or" and a second
// noun merged into one slot.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

// The slot of the sentence's first negation word; 0 when there is none.

// The negation word is taken into the verb: its slot empties and its code
// becomes absorbed.
void EmptyNegationSlot(State& s, int slot) {
  s.setSlotAt(slot, u"");
  SetCodeAt(s, slot, kCodeAbsorbed);
}

// A verbal noun's phrase takes the genitive before it: the joined slot is
// no longer a genitive and is coded absorbed.
bool FoldVerbalNoun(State& s, const std::u16string& joined) {
  FoldIntoPrevious(s, joined);
  s.setGenitive(0, 0);
  SetCodeRel(s, 0, kCodeAbsorbed);
  return true;
}

}  // namespace

bool Link13ClosingRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return s.code(-2) == u"01" && Cur(s) == u"station" && s.token(0) == u"asema" &&
               BeginsLower(s.token(-2));
      }))
    SetCur(s, u"position");
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return s.code(-2) == u"98" && s.PendingWord == s.TrackedPossessive;
      }))
    s.PendingWord = s.slot(-2);
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.slot(-2) == u"ice";
      }))
    s.setSlot(-2, u"remain");
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.slot(-2) == u"must not";
      }))
    s.setSlot(-2, u"does not get");
  if (auto act805 = Rule(s, kProc, 805, [&] {
        return s.TargetIndex > 4 && Cur(s) == u"show" && s.CurrentClass == kClassVerb &&
               IsEntryOf(u" what where when why how ", LowerCased(s.slot(-4)));
      }))
    SetCur(s, u"look");
  if (auto act806 = Rule(s, kProc, 806, [&] { return NegationSlot(s) > 0 && s.PendingWord == u"would be"; })) {
    s.PendingWord = u"would not be";
    EmptyNegationSlot(s, NegationSlot(s));
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return s.code(-2) == u"05" && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkNumeral;
      })) {
    return FinishMatchedFoldedWithSeparatorMarked(s, kMarkGenitive);
  }
  if (auto act808 = Rule(s, kProc, 808, [&] { return Contains(Cur(s), u" person "); }))
    SetCur(s, ReplaceAll(Cur(s), u" person ", u" "));
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return s.CurrentClass == kClassVerb && EndsWith(Cur(s), u" on") && s.token(1) != u" ";
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" on", u""));
  if (auto act810 = Rule(s, kProc, 810,
           [&] { return s.code(-2) == u"98" && EndsWith(s.PendingWord, u" his"); }))
    s.setSlot(-2, u"");
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return NegationSlot(s) > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty();
      })) {
    EmptyNegationSlot(s, NegationSlot(s));
    SetCur(s, u"does not " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act812 = Rule(s, kProc, 812, [&] {
        return s.code(-2) == u"01" && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.token(1) != u" " && s.HeldVerb.empty();
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass > kClassFormReading7 && s.mark(-4, 4) == u"prpp" &&
               StartsWith(s.slot(-2), u"will be ");
      })) {
    s.setSlot(-4, s.slot(-2) + u" " + s.slot(-4));
    s.setSlot(-2, u"");
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return s.PreviousClass == kClassModifier && s.TargetIndex > 2 &&
               StartsWith(Cur(s), u"to have been ") && EndsWith(s.slot(-2), u"ly");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have been ", u""));
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    SetCodeRel(s, -2, u"05");
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act815 = Rule(s, kProc, 815, [&] {
        return s.code(-2) == kCodeNegation && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"is not";
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishWithPreviousAfter(s, u" is not");
  }
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return s.code(-2) == u"05" && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return s.code(-2) == u"01" && StartsWith(Cur(s), u"by ") && EndsWith(Cur(s), u"ing") &&
               s.PreviousPendingWord.empty() && s.token(1) != u" ";
      })) {
    FoldIntoPrevious(s, Cur(s) + u" the " + s.slot(-2));
    return true;
  }
  if (auto act818 = Rule(s, kProc, 818, [&] {
        return s.code(-2) == u"01" && IsNounClass(s.CurrentClass) &&
               IsNounClass(s.PreviousClass) && s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  const auto genitive_before_pending = [&] {
    return s.code(-2) == u"01" && !s.PendingWord.empty() && s.mark(-2) == kMarkGenitive &&
           s.token(-1) != u" ";
  };
  if (auto act819 = Rule(s, kProc, 819,
           [&] { return IsNounClass(s.CurrentClass) && genitive_before_pending(); }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act820 = Rule(s, kProc, 820,
           [&] { return s.CurrentClass == kClassModifier && genitive_before_pending(); }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (InRange([&] {
        return s.TargetIndex > 2 && IsNounClass(s.PreviousClass) &&
               IsNounClass(s.CurrentClass) && EndsWith(Cur(s), u"ing") &&
               IsEntryOf(u" mista mistä ", Right(s.token(0), 5)) && s.mark(-2) == kMarkGenitive;
      })) {
    if (auto act821 = Rule(s, kProc, 821, [&] {
          return s.token(1) == u" " && IsEntryOf(s.FinnishPostpositions, s.token(2));
        })) {
      FoldWithSeparator(s);
      return true;
    }
    if (auto act82102 = Rule(s, kProc, 82102, [&] { return true; }))
      return FoldVerbalNoun(s, Cur(s) + u" of the " + s.slot(-2));
  }
  if (InRange([&] {
        return s.code(-2) == u"01" && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               EndsWith(Cur(s), u"ing") && IsEntryOf(u" misesta misestä ", Right(s.token(0), 7));
      })) {
    if (const RuleScope acts822(s);
        acts822.When(Rule(s, kProc, 822, [&] { return s.mark(-2) == kMarkGenitive; }) ||
                     Rule(s, kProc, 82202, [&] { return StartsWith(s.slot(-2), u"to "); })))
      return FoldVerbalNoun(s, s.PendingWord + u" " + Cur(s) + u" the " + s.slot(-2));
  }
  if (auto act823 = Rule(s, kProc, 823, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.token(-3) == u" " &&
               s.mark(-4) == kNoMark;
      })) {
    s.setSlot(-4, s.slot(-4) + u" " + JoinedWithPrevious(s));
    const int genitive = s.genitive(0);
    s.TargetIndex -= 4;
    s.CodeString.resize(s.CodeString.size() - 4);
    s.setGenitive(0, genitive);
  }
  return false;
}

}  // namespace kelvor::fien
