// The fourth group of link 16: neighbouring words joined into one slot (two
// modifiers, a possessive and its noun, a number and what follows it, "and"
// or "or", a modifier and its noun, an adposition, -ing form or " by"
// participle put in front of the noun before it), slots around "to be " and
// "to have " phrases recoded, "have" agreeing with a singular subject, a few
// word senses from the Finnish words, articles dropped from modifiers and a
// verb after "has" or "have" made a past participle.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink16Proc;

// Slot -2, its separator and the current word in one slot, which becomes the
// current slot.
// The current word in front of slot -2, in one slot.
void FrontMerge(State& s) { FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2)); }

// The text ends with a digit (an empty text does not).
bool EndsWithDigit(std::u16string_view t) { return !t.empty() && IsDigit(t.back()); }

// A leading "a " and then a leading "an " dropped from slot -2.
void DropIndefiniteArticles(State& s) {
  if (StartsWith(s.slot(-2), u"a ")) s.setSlot(-2, Mid(s.slot(-2), 3));
  if (StartsWith(s.slot(-2), u"an ")) s.setSlot(-2, Mid(s.slot(-2), 4));
}

constexpr char16_t kPossessives[] = u" my your our their his her its ";

}  // namespace

bool Link16ModifierMergeRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && s.PluralFlag == 0 && s.PreviousPluralFlag > 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kNoMark;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    MergeWithSeparator(s);
  }
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"n") &&
               s.genitive(-2) > 0;
      })) {
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"05");
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && s.HeldVerb.empty() &&
               s.PreviousPendingWord.empty() && StartsWith(LowerCased(s.slot(-2)), u"to be ") &&
               s.mark(-2) == kNoMark && EndsWith(s.token(-2), u"ksi");
      })) {
    SetMarkRel(s, -2, kMarkPreposition);
  }
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && s.genitive(-2) > 0 &&
               s.PreviousPluralFlag > 0;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag == 0 && StartsWith(Cur(s), u"have ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"have ", u"has "));
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == s.TrackedPossessive &&
               s.CurrentClass == kClassAdposition;
      })) {
    FrontMerge(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setSeparator(u", ");
    return true;
  }
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return Cur(s) == u"from year" && NumericValue(s.token(2)) > 0 && s.token(4) == u"saakka";
      })) {
    SetCur(s, u"since the year");
    s.setToken(4, u"");
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        const std::u16string tail = Right(s.slot(-2), 4);
        return s.TargetIndex > 4 && s.PendingWord.empty() && (tail == u"and" || tail == u"and ") &&
               s.mark(-4) == kMarkPreposition;
      })) {
    SetCodeRel(s, -4, kCodeAbsorbed);
  }
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"n") &&
               !s.PreviousPendingWord.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") && s.token(-2) == u"joissa";
      })) {
    return FinishWith(s, kCodeOther);
  }
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.mark(-2) == kMarkNumeral;
      })) {
    s.PluralFlag = 1;
  }
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"0301") && StartsWith(Cur(s), u"to be ") && s.genitive(-2) > 0;
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
  }
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to have ") && EndsWith(s.token(0), u"n");
      })) {
    ReadAsGenitiveModifierWithout(s, u"to have ");
  }
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass > kClassName && EndsWith(s.token(-2), u"sti");
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWithDigit(s.slot(-2)) && s.mark(-2) == kNoMark;
      })) {
    return FinishFoldedWithSeparatorMarked(s, kMarkNumeral);
  }
  if (auto act518 = Rule(s, kProc, 518, [&] { return CodesEnd(s, u"01") && IsEntryOf(u" and or ", Cur(s)); })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"when ") && EndsWith(Cur(s), u"ing");
      })) {
    FrontMerge(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return CodesEnd(s, u"05") && NumericValue(s.slot(-2)) > 0 && s.mark(-2) == kNoMark;
      })) {
    SetMarkRel(s, -2, kMarkNumeral);
  }
  return false;
}

bool Link16ArticleAndParticipleRules(State& s) {
  if (auto act521 = Rule(s, kProc, 521, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") && EndsWith(s.token(0), u"misen") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FrontMerge(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act522 = Rule(s, kProc, 522, [&] { return s.TargetIndex > 3 && StartsWith(s.slot(-2), u"With "); })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"With ", u"with "));
  }
  if (auto act523 = Rule(s, kProc, 523, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 &&
               Contains(u"*from me*from you*from us*from them*from him*from her*from it*",
                        u"*" + s.slot(-2) + u"*");
      })) {
    SetCodeRel(s, -2, u"01");
    SetMarkRel(s, -2, kMarkPreposition);
  }
  if (auto act524 = Rule(s, kProc, 524, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               LastLettersIn(u" neita neitä ", s.token(0), 5);
      })) {
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
    s.CurrentClass = kClassModifier;
    return FinishWith(s, u"05");
  }
  if (auto act525 = Rule(s, kProc, 525, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               StartsWith(s.slot(-2), u"to ");
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act526 = Rule(s, kProc, 526, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PreviousPluralFlag > 0 &&
               s.token(0) == s.Headword && s.VerbForm == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act527 = Rule(s, kProc, 527, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.slot(-2) == u"got" && s.token(-2) == u"sai";
      })) {
    s.setSlot(-2, u"had");
  }
  if (auto act528 = Rule(s, kProc, 528, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"all" && s.token(-2) == u"koko";
      })) {
    s.setSlot(-2, u"whole");
    s.setGenitive(-2, 1);
  }
  if (auto act529 = Rule(s, kProc, 529, [&] {
        return CodesEnd(s, u"0388") && IsNounClass(s.CurrentClass) && Contains(s.slot(-4), u" ") &&
               s.genitive(-2) > 0;
      })) {
    SetCodeRel(s, -4, u"8801");
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act530 = Rule(s, kProc, 530, [&] {
        return IsNounClass(s.CurrentClass) && s.token(1) == u" " &&
               SameLower(Cur(s), s.token(0)) && BeginsWithCapital(s.token(2));
      })) {
    CompleteNounPhrase(s);
  }
  if (auto act531 = Rule(s, kProc, 531, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") &&
               (s.genitive(-2) > 0 || s.mark(-2) == kMarkGenitive);
      })) {
    FrontMerge(s);
    s.setGenitive(0, 0);
    SetCodeRel(s, -2, kCodeAbsorbed);
    return true;
  }
  if (auto act532 = Rule(s, kProc, 532, [&] { return CodesEnd(s, u"9505") && s.CurrentClass > kClassName; }))
    DropIndefiniteArticles(s);
  if (auto act533 = Rule(s, kProc, 533,
           [&] { return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0; })) {
    DropIndefiniteArticles(s);
  }
  if (auto act534 = Rule(s, kProc, 534, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PreviousPendingWord.empty() && EndsWithDigit(s.slot(-2));
      })) {
    FoldWithSeparator(s);
    s.setGenitive(0, 1);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act535 = Rule(s, kProc, 535, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.slot(-2) == u"former";
      })) {
    s.setSlot(-2, u"even");
  }
  if (auto act536 = Rule(s, kProc, 536, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               IsEntryOf(kPossessives, s.PreviousPendingWord);
      })) {
    SetMarkRel(s, -2, u"xx");
  }
  if (auto act537 = Rule(s, kProc, 537, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    MatchCapitalisationAndPlural(s);
    s.CodeString = u"05";
    return true;
  }
  if (auto act538 = Rule(s, kProc, 538, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act539 = Rule(s, kProc, 539, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    if (StartsWith(s.slot(-2), u"the ")) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"the ", u""));
    if (s.genitive(-2) > 0) SetMarkRel(s, -2, kNoMark);
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act540 = Rule(s, kProc, 540, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    const std::u16string before = s.slot(-2);
    const bool after_have = EndsWith(before, u" has") || EndsWith(before, u" have") ||
                            before == u"have" || before == u"has";
    if (LowerIs(before, u"people")) s.PreviousPluralFlag = 1;
    if (after_have) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      AppendCode(s, u"03");
      return true;
    }
  }
  return false;
}

}  // namespace kelvor::fien
