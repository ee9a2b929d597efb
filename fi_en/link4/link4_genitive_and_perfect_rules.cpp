// Fourth-link rules of the third group: a genitive and its head noun, "about"
// with a number, verbs after the negation word, "with" phrases and lists
// joined into one slot, ages in "-olds", forms of "be" turned into "have"
// before a participle, quantities and sentence-initial genitives, held verb
// phrases, list items after a comma and a set of fixed words and phrases.
#include <array>
#include <string>
#include <utility>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link4/link4_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink4Proc;

// "be" before a past participle, as the bare slot or its last word, and its
// form of "have".
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 3> kBareBeToHave{{
    {u"is", u"has"},
    {u"are", u"have"},
    {u"am", u"have"},
}};

void FinalBeToHave(State& s, int k) {
  std::u16string text = s.slotAt(k);
  if (EndsWith(text, u" be")) text = ReplaceWholeWords(text, u" be", u" have");
  if (EndsWith(text, u" are")) text = ReplaceWholeWords(text, u" are", u" have");
  s.setSlotAt(k, text);
}

}  // namespace

bool Link4GenitiveMergeRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return s.PendingWord.empty() && s.VerbForm == 2 && s.CurrentClass == kClassVerb &&
               s.TargetIndex > 4 && Contains(s.slot(-4), u" is ");
      }))
    s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u" is ", u" has "));
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.PendingWord == u"when";
      })) {
    ConjugateEnglishVerb(s);
    FoldIntoPrevious(s, u"when " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act604 = Rule(s, kProc, 604, [&] { return Cur(s) == u"about" && EndsInDigit(s.token(2)); })) {
    SetCur(s, u"about " + s.token(2));
    AppendCode(s, u"05");
    SetMarkRel(s, 0, kMarkNumeral);
    s.SourceIndex += 2;
    return true;
  }
  const int negation = Link4CodePosition(s, kCodeNegation);
  if (auto act605 = Rule(s, kProc, 605, [&] { return Cur(s) == u"gets" && negation > 0; })) {
    SetCur(s, u"must not get");
    Link4TakeNegationWord(s, negation);
    s.CurrentClass = kClassPhrase;
  }
  if (auto act606 = Rule(s, kProc, 606,
           [&] { return s.CurrentClass == kClassVerb && negation > 0 && s.VerbForm == 2; })) {
    ConjugateEnglishVerb(s);
    Link4TakeNegationWord(s, negation);
    SetCur(s, u"has not " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return IsEntryOf(s.NumberWords, Cur(s)) && s.TargetIndex > 2 && s.slot(-2) == u"about";
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u" not");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act610 = Rule(s, kProc, 610, [&] { return CodesEnd(s, u"88") && s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"with ") && StartsWith(s.slot(-2), u"with ");
      })) {
    PlaceNounModifier(s);
    if (!WordFinished(s)) FoldWithBlank(s);
    return true;
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"i will order" && s.PreviousPendingWord == u"to";
      })) {
    s.CurrentClass = kClassNoun;
    SetCur(s, u"condition");
    s.PendingWord = u"to";
  }
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return CodesEnd(s, u"0105") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4) == kMarkPreposition && s.slot(-3) != u" ";
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass < kClassVerb && s.genitive(0) == 0 &&
               InWordList(u" and or ", s.slot(-2)) && s.mark(-4) == kMarkGenitive;
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act615 = Rule(s, kProc, 615, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"with ") && InWordList(u" and or ", s.slot(-2)) &&
               StartsWith(s.slot(-4), u"with ");
      })) {
    Link4FoldBack(s, 4, s.slot(-4) + Link4SeparatorAfterFirst(s) + s.slot(-2) + u" " + Cur(s));
    return true;
  }
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && Contains(s.slot(-2), u"'s ") && !EndsWith(s.slot(-2), u"'s");
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, ReplaceAll(s.slot(-2), u"'s ", u" ") + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkPreposition;
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishWith(s, u"05");
  }
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassOther && s.slot(-2) == u"to others";
      }))
    s.setSlot(-2, u"to other");
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"in ") &&
               StartsWith(s.slot(-2), u"on ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"on ", u"in "));
  if (auto act620 = Rule(s, kProc, 620, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"to ") &&
               StartsWith(s.slot(-2), u"to ");
      })) {
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
  }
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               InWordList(u" tta ttä ", Right(s.TypedWord, 3));
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act622 = Rule(s, kProc, 622, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               IsEntryOf(s.NumberWords, s.slot(-2)) && s.token(-2) == s.PreviousHeadword;
      })) {
    if (s.PluralFlag == 0) {
      SetCur(s, Cur(s) + u"'s");
    } else {
      PluraliseEnglishNoun(s);
      SetCur(s, Cur(s) + u"'");
    }
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act623 = Rule(s, kProc, 623, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && s.PluralFlag > 0 &&
               EndsWith(s.slot(-2), u"-olds");
      })) {
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"-olds", u"-old"));
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  return false;
}

bool Link4PerfectAndPhraseRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PreviousClass == kClassAdposition;
      })) {
    for (const auto& [be, have] : kBareBeToHave)
      if (s.slot(-4) == be) s.setSlot(-4, have);
  }
  if (auto act702 = Rule(s, kProc, 702,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1; }))
    FinalBeToHave(s, s.TargetIndex - 2);
  if (auto act703 = Rule(s, kProc, 703,
           [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1; }))
    FinalBeToHave(s, s.TargetIndex - 4);
  if (auto act704 = Rule(s, kProc, 704,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.PluralFlag > 0; })) {
    ConjugateAsModifier(s);
  }
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"i" &&
               !EndsWith(s.TypedWord, u"n");
      }))
    s.PendingWord.clear();
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return s.PendingWord.empty() && s.Headword == u"tuleva" && Cur(s) == u"coming";
      })) {
    return FinishWithMark(s, u"05", kMarkVaParticiple);
  }
  if (auto act707 = Rule(s, kProc, 707, [&] { return Contains(Cur(s), u" its "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" its ", u" the "));
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return CodesEnd(s, u"05") && s.LastLookupClass == kClassGenitiveEntry &&
               s.mark(-2) == kMarkNumeral;
      })) {
    FoldWithBlank(s);
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return s.CodeString == u"0103" && s.TargetIndex == 5 && s.CurrentClass < kClassVerb &&
               s.mark(-4, 4) == u"g1pp";
      })) {
    s.setSlotAt(1, s.slotAt(1) + u"'s");
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    ClearMarks(s, s.TargetIndex - 4, 2);
    return true;
  }
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && !s.HeldPhraseVerb.empty() && !s.PreviousPendingWord.empty();
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"the " + Cur(s) + u" " + s.HeldPhraseVerb + u" " + s.slot(-2));
    s.HeldPhraseVerb.clear();
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act711 = Rule(s, kProc, 711, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && s.token(1) == u", " && s.slot(-1) == u", ";
      })) {
    return FinishMatchedFoldedAfter(s, u", ");
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"ahead" && s.mark(-2) == kMarkGenitive;
      })) {
    s.CurrentClass = kClassAdposition;
    SetCur(s, u"ahead of");
  }
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return CodesEnd(s, u"05") && s.mark(-2) == kMarkVaParticiple && EndsWith(s.token(-2), u"t");
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return CodesEnd(s, u"950301") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               !StartsWith(Cur(s), u"be ") && s.slot(-2) == u"is still not";
      }))
    s.setSlot(-2, u"has not yet been");
  if (auto act716 = Rule(s, kProc, 716, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.token(-1) == u" -";
      }))
    MergeWithBlank(s);
  if (auto act717 = Rule(s, kProc, 717, [&] { return Cur(s) == u"tells"; })) {
    return FinishWith(s, u"03");
  }
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return CodesEnd(s, u"01") && s.LastPluralNounSlot > 0 &&
               s.TargetIndex == s.LastPluralNounSlot + 2;
      }))
    s.PreviousPluralFlag = 1;
  if (auto act719 = Rule(s, kProc, 719, [&] { return Cur(s) == u"accuse" && s.token(4) == u"toisiaan"; })) {
    SetCur(s, u"accuse each other");
    s.setToken(4, u"");
  }
  SetCur(s, ReplaceWholeWords(Cur(s), u" His ", u" the "));
  if (auto act721 = Rule(s, kProc, 721, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.slot(-4) == u"can be";
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishWith(s, u"03");
  }
  if (auto act722 = Rule(s, kProc, 722, [&] {
        return s.CodeString == u"01" && s.TargetIndex == 3 && s.CurrentClass == kClassModifier &&
               s.PendingWord.empty() && s.genitive(0) == 0 && GetMarkAt(s, 1) == kMarkGenitive;
      })) {
    Link4FoldBack(s, 2, s.slotAt(1) + u"'s " + Cur(s));
    SetCodeAt(s, 1, u"05");
    return true;
  }
  if (auto act723 = Rule(s, kProc, 723, [&] { return s.TargetIndex == 1 && StartsWith(Cur(s), u"to have "); })) {
    SetCur(s, ReplaceAll(Cur(s), u"to have ", u""));
    ReadAsGenitiveModifier(s);
  }
  if (auto act724 = Rule(s, kProc, 724, [&] { return Cur(s) == u"not worth"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act725 = Rule(s, kProc, 725, [&] { return Cur(s) == u"he" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"she");
  if (auto act726 = Rule(s, kProc, 726, [&] { return s.TargetIndex == 1 && Cur(s) == u"such"; }))
    SetCur(s, u"this is how");
  if (auto act727 = Rule(s, kProc, 727, [&] { return Cur(s) == u"to be getting" && s.token(4) == u"eroon"; })) {
    SetCur(s, u"to be getting rid of");
    s.setToken(4, u"");
  }
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"benefit" && s.CurrentClass == kClassVerb;
      }))
    s.CurrentClass = kClassNoun;
  return false;
}

}  // namespace kelvor::fien
