// Link 17's fifth group, second half: capitalised genitives before a noun
// with a preposition, prepositional and function-word phrases at the end of
// the sentence, held verbs, pronouns heading a translation, plain modifiers,
// noun and modifier compounds, plural verbs, conditionals, genitives with
// "'s" after a held verb and fixed senses ("katkoi", "Kone", "muuta",
// "ilman", "ilmeistä", "service").
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// The number in or before a compound makes the noun plural.
void PluralAfterNumber(State& s) {
  if (NumericValue(s.slot(-2)) > 0 || IsEntryOf(s.NumberWords, LowerCased(s.slot(-2))))
    s.PluralFlag = 1;
}

// The first `length` characters of the slot, when they are its first word
// and the blank after it.
std::u16string FirstWordOfLength(std::u16string_view text, long length) {
  const std::u16string head = Left(text, length);
  if (head.empty() || head.back() != u' ') return {};
  return head.substr(0, head.size() - 1);
}

// "air" for "ilman" two words back becomes "without", absorbed.
void WithoutForAir(State& s) {
  if (InRange([&] { return s.slot(-2) == u"air" && s.token(-2) == u"ilman"; })) {
    s.setSlot(-2, u"without");
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
}

}  // namespace

bool Link17CompoundAndSenseRules(State& s) {
  long blank = FirstBlank(Cur(s));
  if (const RuleScope acts614(s); acts614.When(
          Rule(s, kProc, 614,
               [&] {
                 return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
               }) &&
          InRange([&] { return BeginsWithCapital(s.slot(-2)) && s.mark(-2) == kMarkGenitive; }))) {
    FoldWithSeparator(s);
    DropLastCode(s);
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
  }
  const auto at_sentence_end = [&] { return s.SourceIndex + 2 >= s.SourceTokenCount; };
  if (const RuleScope acts615(s); acts615.When(
          Rule(s, kProc, 615,
               [&] {
                 return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && at_sentence_end() &&
                        blank > 0;
               }) &&
          InRange([&] {
            return IsCasePreposition(s, FirstWordOfLength(Cur(s), blank)) && s.genitive(-2) > 0;
          }))) {
    blank = 0;
    if (FinishedBy(s, LinkToPreviousWord)) return true;
  }
  if (const RuleScope acts616(s); acts616.When(
          Rule(s, kProc, 616,
               [&] { return s.CurrentClass == kClassOther && at_sentence_end() && blank > 0; }) &&
          Left(Cur(s), blank - 1) != s.PreviousPendingWord)) {
    AppendCode(s, kCodeOther);
    return true;
  }
  if (auto act617 = Rule(s, kProc, 617, [&] { return !s.HeldVerb.empty() && !s.HeldPhraseVerb.empty(); }))
    s.HeldPhraseVerb.clear();
  if (const RuleScope acts618(s);
      acts618.When(Rule(s, kProc, 618, [&] { return FirstBlank(Cur(s)) > 0; }) &&
                   IsEntryOf(u" i you we they he she it ", FirstWord(Cur(s))))) {
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (const RuleScope acts619(s);
      acts619.When(Rule(s, kProc, 619, [&] { return CodesEnd(s, u"88"); }) &&
                   InRange([&] { return s.mark(-2) == kMarkGenitive; })))
    SetMarkRel(s, -2, kNoMark);
  if (const RuleScope acts620(s); acts620.When(
          Rule(s, kProc, 620,
               [&] { return CodesEnd(s, u"05") && s.token(0) == u"kuin" && Cur(s) == u"as"; }) &&
          InRange([&] { return EndsWith(s.token(-2), u"mpi"); })))
    SetCur(s, u"than");
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return s.CurrentClass == kClassModifier && s.HeldVerb.empty() && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishWith(s, u"05");
  }
  if (const RuleScope acts622(s); acts622.When(Rule(s, kProc, 622,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0;
                                                    }) &&
                                               InRange([&] { return s.genitive(-2) == 0; }))) {
    PluralAfterNumber(s);
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    DropLastCode(s);
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act623 = Rule(s, kProc, 623, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    PluralAfterNumber(s);
    if (StartsWith(s.slot(-2), u"the ")) ReplaceInSlot(s, -2, u"the ", u"");
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act624 = Rule(s, kProc, 624, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag > 0 && s.PendingWord.empty() &&
               s.HeldVerb.empty();
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act625 = Rule(s, kProc, 625, [&] {
        return CodesEnd(s, u"7801") && s.CurrentClass == kClassVerb && s.PendingWord == u"would";
      })) {
    if (s.slot(-4) == u"not") s.setSlot(-4, u"");
    ReplaceInSlot(s, -4, u" not", u"");
    s.PendingWord = u"would not";
    SetCodeRel(s, -4, kCodeAbsorbed);
  }
  if (const RuleScope acts626(s); acts626.When(Rule(s, kProc, 626,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) > 0 &&
                                                             BeginsWithCapital(s.token(0));
                                                    }) &&
                                               s.mark(-4) == kNoMark))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts627(s); acts627.When(Rule(s, kProc, 627,
                                                    [&] {
                                                      return CodesEnd(s, u"8801") &&
                                                             s.CurrentClass == kClassModifier &&
                                                             s.genitive(0) == 0 &&
                                                             !s.HeldVerb.empty();
                                                    }) &&
                                               s.mark(-4, 4) == u"??g1")) {
    const std::u16string suffix = s.PreviousPluralFlag == 0 ? u"'s " : u"' ";
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    FoldIntoPrevious(s, s.slot(-2) + suffix + u" " + Cur(s));
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act628 = Rule(s, kProc, 628, [&] { return s.token(0) == u"katkoi" && Cur(s) == u"break"; })) {
    s.CurrentClass = kClassVerb;
    s.VerbForm = 1;
  }
  if (auto act629 = Rule(s, kProc, 629, [&] {
        return StartsWith(s.token(0), u"K") && Cur(s) == u"plane" && s.SourceIndex > 2;
      }))
    SetCur(s, u"Kone");
  if (auto act630 = Rule(s, kProc, 630, [&] { return EndsWith(Cur(s), u" of them"); }))
    s.setSeparator(u", ");
  if (auto act631 = Rule(s, kProc, 631, [&] { return EndsWith(Cur(s), u" sister"); }))
    s.TrackedPossessive = u"her";
  if (auto act632 = Rule(s, kProc, 632, [&] { return CodesEnd(s, u"7801") && s.token(0) == u"muuta"; })) {
    if (!Contains(s.slot(-2), u" ")) s.setSlot(-2, u"the " + s.slot(-2));
    SetCur(s, u"change");
    s.CurrentClass = kClassVerb;
  }
  if (const RuleScope acts633(s); acts633.When(Rule(s, kProc, 633,
                                                    [&] {
                                                      return s.CurrentClass == kClassVerb &&
                                                             s.TargetIndex > 2 &&
                                                             s.token(0) == s.Headword;
                                                    }) &&
                                               LastLettersIn(u" uus yys ", s.PreviousHeadword, 3)))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act634 = Rule(s, kProc, 634, [&] {
        return s.genitive(0) == 0 && s.TargetIndex > 2 &&
               (IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier);
      }))
    WithoutForAir(s);
  if (const RuleScope acts635(s); acts635.When(
          Rule(s, kProc, 635, [&] { return s.token(0) == u"ilmeistä" && s.TargetIndex > 2; }) &&
          s.genitive(-2) > 0)) {
    SetCur(s, u"expression");
    s.PendingWord = u"from";
    s.CurrentClass = kClassNoun;
  }
  if (const RuleScope acts636(s); acts636.When(
          Rule(s, kProc, 636,
               [&] { return Cur(s) == u"air" && s.token(0) == u"ilman" && s.TargetIndex > 2; }) &&
          s.genitive(-2) > 0)) {
    SetCur(s, u"without");
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act637 = Rule(s, kProc, 637,
           [&] { return s.CurrentClass == kClassModifier && s.TargetIndex > 2; }))
    WithoutForAir(s);
  if (const RuleScope acts638(s);
      acts638.When(Rule(s, kProc, 638, [&] { return Cur(s) == u"service" && s.TargetIndex > 2; }) &&
                   StartsWith(s.slot(-2), u"you move "))) {
    FoldIntoPrevious(s, s.slot(-2) + u" service");
    return true;
  }
  if (const RuleScope acts639(s); acts639.When(
          Rule(s, kProc, 639, [&] { return IsNounClass(s.PreviousClass) && s.TargetIndex > 2; }) &&
          Contains(s.slot(-2), u" and ")))
    s.TrackedPossessive = u"their";
  if (auto act640 = Rule(s, kProc, 640, [&] {
        return IsNounClass(s.CurrentClass) && s.TargetIndex > 4 && !s.PendingWord.empty() &&
               !s.HeldVerb.empty();
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
  }
  if (const RuleScope acts641(s);
      acts641.When(Rule(s, kProc, 641,
                        [&] {
                          return IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
                                 s.PluralFlag > 0 && EndsWith(s.token(0), u"t");
                        }) &&
                   InRange([&] { return LastLettersIn(u" mat mät ", s.token(-2), 3); })))
    ReplaceInSlot(s, -2, u" by", u"");
  if (const RuleScope acts642(s); acts642.When(Rule(s, kProc, 642,
                                                    [&] {
                                                      return IsNounClass(s.CurrentClass) &&
                                                             s.TargetIndex > 2 &&
                                                             !s.PendingWord.empty();
                                                    }) &&
                                               s.slot(-2) == u"the own")) {
    s.setGenitive(-2, 1);
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (const RuleScope acts643(s);
      acts643.When(Rule(s, kProc, 643,
                        [&] {
                          return s.CodeString == u"01" && IsNounClass(s.CurrentClass) &&
                                 !s.PendingWord.empty() && BeginsWithCapital(s.token(0));
                        }) &&
                   InRange([&] {
                     return s.genitive(-2) == 0 && s.PreviousPluralFlag == 0 &&
                            !SameLower(s.token(-2), s.slot(-2));
                   })))
    s.CodeString = u"88";
  if (auto act644 = Rule(s, kProc, 644,
           [&] { return EndsWith(s.token(0), u"miseksi") && CodesEnd(s, u"01"); })) {
    if (!s.PendingWord.empty()) SetCur(s, s.PendingWord + u" " + Cur(s));
    const std::u16string article = ArticleForSlot(s, -2);
    if (s.genitive(-2) > 0) {
      FoldIntoPrevious(s, Cur(s) + u" " + article + u" " + s.slot(-2));
      SetCodeRel(s, 0, kCodeAbsorbed);
      return true;
    }
  }
  return false;
}

}  // namespace kelvor::fien
