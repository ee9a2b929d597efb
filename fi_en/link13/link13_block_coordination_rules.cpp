// The sixth stretch of link 13's inner block: "resident" dropped, nouns that
// share a pending preposition, a noun after a possessive, the adessive with
// "on" as a question or as "has"/"have", "of" after a percentage, a verb
// after a negation word, a passive "by", "to be" twice, "by" with an -ing
// form, commas between genitives, "the" before a "-maa" word, "is" after a
// plural, "to have" forms made modifiers, articles after a verb and a
// modifier, the genitive flag of the last noun, and nouns joined by "and" or
// "or".
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_block_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13BlockProc;

// "resident", shared prepositions, adessive questions and "have".
bool SharedPrepositionRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] { return IsNounClass(s.CurrentClass) && s.TargetIndex > 2; })) {
    if (EndsWith(s.slot(-2), u" resident"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" resident", u""));
    if (InRange([&] {
          return !StartsWith(s.token(-2), u"asu") && EndsWith(s.slot(-2), u" residents");
        }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" residents", u""));
  }
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == u"with" && s.PendingWord == u"in";
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"with ", u"in "));
    s.PreviousPendingWord = u"in";
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && s.PendingWord != u"as";
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord) && IsNounClass(s.CurrentClass) &&
               CapitalFirst(s.token(0)) && MarkIs(s, -2, kMarkNumeral);
      })) {
    return FinishAfterPendingWord(s, u"01");
  }
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() &&
               IsEntryOf(u" my your our their his her its ", s.PreviousPendingWord) &&
               IsNounClass(s.CurrentClass) && IsCasePreposition(s, s.PendingWord);
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2));
    AppendCode(s, kCodeAbsorbed);
    if (InRange([&] { return s.token(1) == u" "; })) s.setSeparator(u", ");
    return true;
  }
  if (auto act606 = Rule(s, kProc, 606, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && IsNounClass(s.CurrentClass) &&
               Right(s.token(0), 2) != Right(s.token(-2), 2);
      })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return !s.PendingWord.empty() && IsEntryOf(u" with on in ", s.PendingWord) &&
               s.TargetIndex > 2 && s.token(2) == u"on" &&
               s.sentenceIsQuestion();
      })) {
    if (RunTested(s, BuildWhatDoesHaveQuestion)) return true;
  }
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return !s.PendingWord.empty() && IsEntryOf(u" on in with ", s.PendingWord) &&
               IsNounClass(s.CurrentClass) && LastLettersIn(u" lla llä ", s.token(0), 3) &&
               s.token(2) == u"on";
      })) {
    MatchCapitalisationAndPlural(s);
    // The owner agrees with "have": "the car has", "the cars have".
    SetCur(s, Cur(s) + (s.PluralFlag > 0 ? u" have" : u" has"));
    s.PendingWord.clear();
    s.SourceIndex += 2;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return s.PendingWord == u"from" && s.TargetIndex > 2 && EndsWith(s.slot(-2), u"%");
      }))
    s.PendingWord = u"of";
  const int negation = static_cast<int>(FindCode(s, kCodeNegation));
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return s.CurrentClass == kClassVerb && negation > 0 && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    const std::u16string_view auxiliary = s.PreviousPluralFlag == 0 ? u"has not " : u"have not ";
    ConjugateEnglishVerb(s);
    SetCur(s, std::u16string(auxiliary) + Cur(s));
    s.setSlotAt(negation, u"");
    SetCodeAt(s, negation, kCodeAbsorbed);
    // The verb that took the negation is finished with its own code.
    return FinishWith(s, u"03");
  }
  return false;
}

// Passive "by", capitals, "to be", genitive commas, "the", "is", "to have".
bool PassiveAndHaveRules(State& s) {
  if (auto act611 = Rule(s, kProc, 611,
           [&] { return EndsWith(Cur(s), u" by") && s.CurrentClass == kClassPhrase; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CapitalFirst(s.token(0)) && s.TargetIndex > 2 && IsNounClass(s.CurrentClass);
      }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return s.PendingWord == u"to be" && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"by" &&
               s.PreviousPendingWord.empty() && EndsWith(Cur(s), u"ing");
      })) {
    FoldIntoPrevious(s, u"by " + Cur(s) + u" the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act615 = Rule(s, kProc, 615, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && IsEntryOf(u" ja tai ", s.token(2)) &&
               MarkIs(s, -2, kMarkPreposition);
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !s.PreviousPendingWord.empty() && s.slot(-1) == u" ";
      })) {
    s.setSlot(-1, u", ");
    AbsorbPrevious(s);
  }
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               LastLettersIn(u" maa mää man män ", s.token(2), 3) && s.genitive(-2) > 0;
      })) {
    return FinishMatchedAfterPendingWordAndThe(s, u"01");
  }
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassPhrase && StartsWith(Cur(s), u"is ");
      })) {
    if (s.PreviousPluralFlag > 0) SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
    return FinishWith(s, kCodeAbsorbed);
  }
  // Rules 619 and 620: a "to have" slot before a noun becomes a genitive modifier.
  // A noun with a pending word or a genitive after "to have ...": the
  // slot two back loses "to have " and becomes a genitive modifier.
  const auto noun_after_to_have = [&] {
    return IsNounClass(s.CurrentClass) && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"to have ");
  };
  const auto drop_to_have = [&] {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"to have ", u""));
    s.setGenitive(-2, 1);
    SetMarkRel(s, -2, kMarkGenitive);
    SetCodeRel(s, -2, u"05");
  };
  if (auto act619 = Rule(s, kProc, 619, [&] { return !s.PendingWord.empty() && noun_after_to_have(); }))
    drop_to_have();
  if (auto act620 = Rule(s, kProc, 620, [&] { return s.genitive(0) > 0 && noun_after_to_have(); }))
    drop_to_have();
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return StartsWith(Cur(s), u"to have ") && s.PreviousClass == kClassVerb &&
               s.PreviousVerbForm == 0;
      })) {
    s.CurrentClass = kClassModifier;
    if (StartsWith(Cur(s), u"to have been "))
      SetCur(s, ReplaceWholeWords(Cur(s), u"to have been ", u""));
    else
      SetCur(s, ReplaceWholeWords(Cur(s), u"to have ", u""));
    s.setGenitive(0, 1);
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act622 = Rule(s, kProc, 622,
           [&] { return s.PendingWord == u"to have" && s.PreviousClass == kClassVerb; })) {
    s.PendingWord.clear();
    s.setGenitive(0, 1);
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  return false;
}

// Articles after a verb and a modifier, the last noun, coordinations.
bool ArticleAndCoordinationRules(State& s) {
  if (auto act623 = Rule(s, kProc, 623, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && !Contains(s.slot(-2), u" ") &&
               !MarkIs(s, -2, kMarkNumeral);
      })) {
    if (s.PluralFlag > 0) {
      s.setSlot(-2, u"the " + s.slot(-2));
    } else if (InRange([&] { return !MarkIs(s, -4, kMarkPastParticiple); })) {
      std::u16string article;
      ChooseArticleForSlot(s, s.TargetIndex - 2, article);
      FoldIntoPrevious(s, article + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
      SetCodeRel(s, 0, u"01");
      return true;
    }
  }
  if (auto act624 = Rule(s, kProc, 624, [&] {
        return CodesEnd(s, u"0301") && !Contains(s.slot(-2), u" ") &&
               s.PreviousPendingWord.empty() && s.PreviousPluralFlag == 0;
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex - 2, article);
    s.setSlot(-2, article + u" " + s.slot(-2));
  }
  if (auto act625 = Rule(s, kProc, 625, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !s.PreviousPendingWord.empty() && s.SourceIndex + 2 >= s.SourceTokenCount;
      }))
    s.setGenitive(0, 0);
  if (auto act626 = Rule(s, kProc, 626, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass != kClassVerb && !s.PendingWord.empty() &&
               MarkIs(s, -2, kMarkGenitive) && s.token(-1) != u" ";
      })) {
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
  }
  // Rules 627 and 628: "X and Y" / "X or Y" in one slot, with or without a shared
  // preposition.
  struct CoordinationRow {
    int rule;
    bool pending;
    std::u16string_view marks;
  };
  static constexpr CoordinationRow kCoordinations[] = {{627, true, u"pr  "},
                                                       {628, false, u"    "}};
  if (RunRuleRows(
          s, kProc, kCoordinations,
          [&](const CoordinationRow& row) {
            return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
                   s.PendingWord.empty() != row.pending && IsEntryOf(u" and or ", s.slot(-2)) &&
                   MarksAre(s, -4, row.marks) &&
                   (!row.pending || StartsWith(s.slot(-4), s.PendingWord));
          },
          [&](const CoordinationRow&) {
            MatchCapitalisationAndPlural(s);
            s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
            s.TargetIndex -= 4;
            DropLastCode(s);
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act629 = Rule(s, kProc, 629, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") &&
               EndsWith(s.CurrentToken, u"i") && s.CurrentClass == kClassPhrase;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

}  // namespace

bool Link13BlockCoordinationRules(State& s, Link13BlockCall&) {
  return SharedPrepositionRules(s) || PassiveAndHaveRules(s) || ArticleAndCoordinationRules(s);
}

}  // namespace kelvor::fien
