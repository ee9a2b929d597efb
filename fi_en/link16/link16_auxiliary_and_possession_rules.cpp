// The fifth group of link 16: articles after forms of "be" and after "is
// not", "did", "do" and "does" with a held "be" verb, held verbs placed after
// the subject, passive " by" phrases, genitives joined with "to be" phrases
// and postpositions, number words, a month with the day or year after it,
// the Finnish possessive construction (-lla/-llä with "on", "ovat", "oli")
// as "has", "have" or "had", "her" for a tracked female possessor and a few
// word senses.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink16Proc;

// The current noun gets the article the phrase calls for. The article is
// chosen only here, where it is placed, since the choice records the noun as
// introduced; an empty choice leaves the slot as it is.
void PlaceArticle(State& s) {
  std::u16string article;
  ChooseArticleForPhrase(s, Cur(s), article);
  if (!TrimView(article).empty()) SetCur(s, article + u" " + Cur(s));
}

// Whether slot -2 is a form of "be" the modifier after it takes an article
// behind: a one-word slot from the first list, or the words after the first
// blank of a longer slot from the second.
bool ArticleAfterBe(const State& s) {
  const std::u16string before = s.slot(-2);
  const long blank = FirstBlank(before);
  if (blank > 0)
    return IsEntryOf(u" am are is was were be been has have had being ", Mid(before, blank + 1));
  return IsEntryOf(u" am is was be been has had being ", before);
}

// The English verb of the Finnish possessive "-lla on/ovat/oli".
std::u16string_view PossessionAuxiliary(std::u16string_view verb) {
  if (verb == u"on") return u"has";
  if (verb == u"ovat") return u"have";
  if (verb == u"oli") return u"had";
  return u"";
}

}  // namespace

bool Link16ArticleAndHeldVerbRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier &&
               !IsEntryOf(s.NumberWords, Cur(s)) && s.SourceIndex + 2 < s.SourceTokenCount &&
               s.PendingWord.empty() && NotUpperStart(s.token(0)) && s.token(1) == u" " &&
               !EndsWith(s.token(0), u"sti");
      })) {
    if (ArticleAfterBe(s)) PlaceArticle(s);
  }
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return !s.PendingWord.empty() && s.TargetIndex > 2 && LowerIs(s.slot(-2), s.PendingWord);
      })) {
    s.PendingWord.clear();
  }
  if (auto act603 = Rule(s, kProc, 603, [&] { return Cur(s) == u"did" && StartsWith(s.HeldVerb, u"be "); })) {
    SetCur(s, u"was");
    s.HeldVerb = ReplaceWholeWords(s.HeldVerb, u"be ", u"");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"to the arriving" &&
               s.PreviousPendingWord == u"from";
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    SetCodeRel(s, -2, u"05");
  }
  if (auto act606 = Rule(s, kProc, 606,
           [&] { return CodesEnd(s, u"7801") && Cur(s) == u"hold" && s.token(0) == u"pidä"; })) {
    SetCur(s, u"should not");
    s.setSlot(-4, u"");
    SetCodeRel(s, -4, kCodeAbsorbed);
    s.CurrentClass = kClassOther;
  }
  if (auto act607 = Rule(s, kProc, 607,
           [&] { return EndsWith(Cur(s), u" by") && s.CurrentClass == kClassPhrase; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    FoldWithSeparator(s);
    return true;
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && LowerIs(s.slot(-2), u"young");
      })) {
    SetCodeRel(s, -2, u"01");
  }
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") && s.genitive(-2) > 0;
      })) {
    s.setGenitive(-2, 0);
    SetMarkRel(s, -2, kNoMark);
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + u"'s " + Cur(s));
    return true;
  }
  if (auto act611 = Rule(s, kProc, 611,
           [&] { return IsEntryOf(u" do does ", Cur(s)) && StartsWith(s.HeldVerb, u"be "); })) {
    SetCur(s, u"is");
    s.HeldVerb = ReplaceWholeWords(s.HeldVerb, u"be ", u"");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act612 = Rule(s, kProc, 612,
           [&] { return IsEntryOf(u" do does did ", Cur(s)) && !s.HeldVerb.empty(); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass > kClassName && !s.HeldVerb.empty();
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
  }
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassNoun && s.slot(-2) == u"many";
      })) {
    s.PluralFlag = 1;
  }
  if (auto act615 = Rule(s, kProc, 615, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 3 && !s.PendingWord.empty();
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsEntryOf(s.NumberWords, s.slot(-2)) && s.token(-2) == s.PreviousHeadword;
      })) {
    SetMarkRel(s, -2, kMarkNumeral);
  }
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return IsEntryOf(s.NumberWords, Cur(s)) && s.PendingWord.empty() &&
               s.CurrentClass == kClassModifier;
      })) {
    SetMarkRel(s, 0, kMarkNumeral);
  }
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord == u"to" && EndsWith(Cur(s), u"lle");
      })) {
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 3));
  }
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"to" && s.token(-2) == u"oleviin";
      })) {
    s.PreviousPendingWord.clear();
  }
  if (auto act620 = Rule(s, kProc, 620, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act621 = Rule(s, kProc, 621,
           [&] { return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") && s.token(1) != u" "; })) {
    if (s.VerbForm > 0) ConjugateEnglishVerb(s);
    FoldIntoPrevious(s, Cur(s) + s.slot(-1) + s.slot(-2));
    return true;
  }
  return false;
}

bool Link16MonthAndPossessionRules(State& s) {
  if (auto act622 = Rule(s, kProc, 622, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag == 0 && IsEntryOf(s.NumberWords, s.slot(-2)) &&
               s.token(-2) == s.PreviousHeadword;
      })) {
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex - 2, u"Nug1");
    return true;
  }
  if (auto act623 = Rule(s, kProc, 623, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && EndsWith(Cur(s), u" by");
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act624 = Rule(s, kProc, 624,
           [&] { return IsEntryOf(s.MonthWords, Cur(s)) && NumericValue(s.token(2)) > 0; })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" " + s.token(2));
    s.SourceIndex += 2;
    if (!s.PendingWord.empty()) {
      SetCur(s, s.PendingWord + u" " + Cur(s));
      AppendCode(s, u"05");
      SetMarkRel(s, 0, kMarkPreposition);
      return true;
    }
  }
  if (auto act625 = Rule(s, kProc, 625,
           [&] { return s.CurrentClass != kClassVerb && Contains(Cur(s), u" person "); })) {
    SetCur(s, ReplaceAll(Cur(s), u" person ", u" "));
  }
  if (auto act626 = Rule(s, kProc, 626, [&] {
        return s.PreviousClass > kClassName && s.PreviousClass != kClassModifier &&
               s.CurrentClass == kClassOther && HasBlank(Cur(s)) && s.token(1) != u" " &&
               IsCasePreposition(s, Lower(FirstWord(Cur(s))));
      })) {
    if (BeginsWithCapital(s.token(0))) {
      std::u16string text = Cur(s);
      const long blank = FirstBlank(text);
      if (blank < Len(text)) text[blank] = UpperChar(text[blank]);
      SetCur(s, text);
    }
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act627 = Rule(s, kProc, 627, [&] {
        return s.TargetIndex > 2 && s.PluralFlag > 0 && LowerIs(s.slotAt(1), u"does");
      })) {
    s.setSlotAt(1, u"do");
  }
  if (auto act628 = Rule(s, kProc, 628, [&] {
        return s.PendingWord == u"for" && EndsWith(s.token(0), u"ksi") &&
               EndsWith(Cur(s), u" minister");
      })) {
    s.PendingWord = u"to be";
  }
  if (auto act629 = Rule(s, kProc, 629, [&] { return s.TrackedPossessive == u"her"; })) {
    if (StartsWith(Cur(s), u"its ")) SetCur(s, ReplaceWholeWords(Cur(s), u"its ", u"her "));
    if (StartsWith(Cur(s), u"his ")) SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u"her "));
  }
  if (auto act630 = Rule(s, kProc, 630, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassNoun && s.PluralFlag == 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    if (InRange([&] { return EndsWith(s.slot(-4), u" is") && s.slot(-2) == u"not"; }))
      PlaceArticle(s);
  }
  if (auto act631 = Rule(s, kProc, 631, [&] {
        return s.token(1) == u" " && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" in on with ", s.PendingWord) &&
               LastLettersIn(u" lla llä ", s.token(0), 3) &&
               !PossessionAuxiliary(s.token(2)).empty();
      })) {
    std::u16string auxiliary(PossessionAuxiliary(s.token(2)));
    s.PendingWord.clear();
    if (s.PluralFlag > 0) {
      MatchCapitalisationAndPlural(s);
      if (auxiliary != u"had") auxiliary = u"have";
    }
    SetCur(s, Cur(s) + u" " + auxiliary);
    s.SourceIndex += 2;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act632 = Rule(s, kProc, 632, [&] {
        return s.TargetIndex == 5 && (s.slot(-2) == u"is holding" || s.slot(-2) == u"are holding");
      })) {
    s.setSlot(-2, s.slot(-2) == u"is holding" ? u"is considering" : u"are considering");
  }
  if (auto act633 = Rule(s, kProc, 633, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && !TrimView(s.slot(-1)).empty();
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act634 = Rule(s, kProc, 634, [&] {
        return CodesEnd(s, u"01950301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-4, 4) == u"ppg1";
      })) {
    SetCodeRel(s, -4, kCodeAbsorbed);
  }
  if (auto act635 = Rule(s, kProc, 635, [&] { return s.CodeString == u"01" && StartsWith(Cur(s), u"was "); })) {
    s.CodeString = kCodeAbsorbed;
  }
  if (auto act636 = Rule(s, kProc, 636, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty() && s.slot(-2) == u"can be";
      })) {
    s.VerbForm = 2;
  }
  if (auto act637 = Rule(s, kProc, 637, [&] {
        return CodesEnd(s, u"88") && s.genitive(0) > 0 &&
               LastLettersIn(u" vat vät ", s.token(-2), 3);
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    s.PreviousClass = kClassAbsorbed;
  }
  if (auto act638 = Rule(s, kProc, 638, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.token(0)) && BeginsWithCapital(s.slot(-2)) && s.slot(-2) == s.token(-2);
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithSeparator(s);
  }
  if (auto act639 = Rule(s, kProc, 639, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !s.PreviousPendingWord.empty();
      })) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act640 = Rule(s, kProc, 640, [&] {
        return CodesEnd(s, u"8801") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparatorMarked(s, kMarkGenitive);
  }
  if (auto act641 = Rule(s, kProc, 641, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark && s.genitive(-2) == 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act642 = Rule(s, kProc, 642, [&] {
        return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to be ") &&
               s.mark(-2) == kMarkPastParticiple;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act643 = Rule(s, kProc, 643, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition && s.genitive(-2) > 0;
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setSeparator(u", ");
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
