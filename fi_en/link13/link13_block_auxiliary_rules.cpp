// The third stretch of link 13's inner block: names completed after a noun
// and a modifier, "his" turned "her", the infinitive "to" after plural verbs
// and "-ton" words, homograph fixes, "of" after "amount", perfect
// auxiliaries, "is"/"are" for "be", a held "do", articles for genitives, an
// opening participle phrase reordered, comparatives with "than", "own", and
// an adposition after the first noun.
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

// "to " before the current verb, which is finished.
bool FinishInfinitive(State& s) {
  SetCur(s, u"to " + Cur(s));
  AppendCode(s, u"03");
  return true;
}

// The slot two back and the current one gone into one slot that keeps the
// code of the slot two back: the word is finished.
bool FoldAndFinish(State& s, std::u16string_view joined) {
  FoldIntoPrevious(s, joined);
  return true;
}

// Name completion, possessives, infinitives, homographs, perfects.
bool InfinitiveAndPerfectRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && CapitalFirst(s.token(0)) && CapitalFirst(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return CodesEnd(s, u"9801") && s.TrackedPossessive == u"her" &&
               StartsWith(Cur(s), u"his ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u""));
    s.PendingWord = u"her";
    s.CurrentClass = kClassName;
    if (s.slot(-4) == s.PendingWord) s.PendingWord.clear();
  }
  if (auto act303 = Rule(s, kProc, 303, [&] { return Cur(s) == u"second" && s.token(4) == u"toinen"; }))
    SetCur(s, u"one");
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return CodesEnd(s, u"010301") && s.CurrentClass == kClassVerb &&
               s.Headword == s.token(0) && s.PreviousPluralFlag > 0 && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.PluralFlag == 0 && MarkIs(s, -4, kNoMark);
      }))
    return FinishInfinitive(s);
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return s.TargetIndex > 2 && s.genitive(0) > 0 && s.slot(-2) == u"and giant" &&
               s.token(-2) == u"ja jätti";
      })) {
    RewritePreviousAsPastVerb(s, u"and left");
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"i can";
      })) {
    s.setSlot(-2, u"butter");
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.slot(-2) == u"now";
      }))
    s.PluralFlag = 1;
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               EndsWith(s.slot(-2), u" amount");
      }))
    s.setSlot(-2, s.slot(-2) + u" of");
  if (auto act309 = Rule(s, kProc, 309, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(s.slot(-2), u" are");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" are", u" have"));
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.PreviousPluralFlag > 0 && s.VerbForm == 0 && s.PendingWord.empty() &&
               s.PluralFlag == 0;
      }))
    return FinishInfinitive(s);
  const auto plain_verb_after_ton = [&] {
    return s.CurrentClass == kClassVerb && s.Headword == s.token(0) && s.VerbForm == 0 &&
           s.PendingWord.empty() && LastLettersIn(u" ton tön ", s.token(-2), 3);
  };
  if (const RuleScope acts311(s); acts311.When(
          Rule(s, kProc, 311,
               [&] {
                 return CodesEnd(s, u"01") && s.PreviousPluralFlag == 0 && plain_verb_after_ton();
               }) ||
          Rule(s, kProc, 312, [&] { return CodesEnd(s, u"05") && plain_verb_after_ton(); })))
    return FinishInfinitive(s);
  if (auto act313 = Rule(s, kProc, 313, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PluralFlag == 0 && MarkIs(s, -2, kMarkNumeral) &&
               Len(s.token(-2)) == 4;
      })) {
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
    s.setSlot(-1, u", ");
  }
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return CodesEnd(s, u"95") && IsNounClass(s.CurrentClass) && s.Headword == s.token(0) &&
               s.token(1) != u" ";
      })) {
    return FinishWithChosenArticle(s);
  }
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"be ") && s.PendingWord.empty() &&
               s.VerbForm == 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", s.PreviousPluralFlag == 0 ? u"is " : u"are "));
    return FinishWith(s, u"03");
  }
  return false;
}

// "company", a held "do", "have" forms, "as" a day, perfects, articles.
bool HeldVerbAndArticleRules(State& s) {
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return s.TargetIndex == 1 && Cur(s) == u"company" &&
               Left(Lower(s.token(0)), 1) == u"s";
      })) {
    SetCur(s, u"follow");
    s.CurrentClass = kClassVerb;
  }
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return !s.HeldVerb.empty() && s.slotAt(1) == u"do" && IsNounClass(s.CurrentClass) &&
               s.PluralFlag == 0;
      }))
    s.setSlotAt(1, u"does");
  if (auto act318 = Rule(s, kProc, 318,
           [&] { return IsEntryOf(u" do does did ", Cur(s)) && !s.HeldVerb.empty(); }))
    s.CurrentClass = kClassPhrase;
  if (auto act319 = Rule(s, kProc, 319,
           [&] { return StartsWith(Cur(s), u"have ") && s.PreviousPluralFlag > 0; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return StartsWith(Cur(s), u"to have ") && LastLettersIn(u" nsa nsä ", s.token(0), 3);
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have ", u"they have "));
  if (auto act321 = Rule(s, kProc, 321, [&] { return s.PendingWord == u"as" && EndsWith(Cur(s), u" day"); }))
    s.PendingWord = u"on";
  // The slots back that may hold the auxiliary.
  static constexpr NumberRow kPerfects[] = {{322, -2}, {323, -4}};
  RunRuleRows(
      s, kProc, kPerfects,
      [&](const NumberRow& row) {
        return s.TargetIndex > -row.number && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      },
      [&](const NumberRow& row) {
        if (s.slot(row.number) == u"is") s.setSlot(row.number, u"has");
        if (s.slot(row.number) == u"are") s.setSlot(row.number, u"have");
      });
  if (auto act324 = Rule(s, kProc, 324, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) > 0 && s.PluralFlag == 0;
      })) {
    SetMarkRel(s, 0, kMarkGenitive);
    return FinishWithChosenArticle(s);
  }
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return s.CodeString == u"010301" && s.CurrentClass > kClassName &&
               Left(s.MarkString, 6) == u"prpt  ";
      })) {
    // The opening participle phrase in reverse order, after one finished word.
    s.setSlotAt(1, s.slot(-2) + u" " + s.slot(-4) + u" " + s.slot(-6));
    s.CodeString = u"88";
    SetMarkAt(s, 1, u"      ");
    s.setSlotAt(3, Cur(s));
    s.TargetIndex = 3;
  }
  if (auto act326 = Rule(s, kProc, 326, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == u"to" && s.token(0) == u"asti";
      })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act327 = Rule(s, kProc, 327, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && Cur(s) == u"don't";
      }))
    SetCur(s, u"do not");
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord == u"were" &&
               s.VerbForm == 2 && s.PreviousPluralFlag > 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticipleAfter(s, u"were ");
  }
  if (auto act329 = Rule(s, kProc, 329, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord.empty() && s.IngFormFlag > 0;
      })) {
    return FinishAsIngForm(s);
  }
  if (auto act330 = Rule(s, kProc, 330,
           [&] { return !s.PendingWord.empty() && IsEntryOf(s.MonthWords, Cur(s)); })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  return false;
}

// Genitive codes, comparatives, "own", "when ...ing", a first adposition.
bool ComparativeAndMergeRules(State& s) {
  if (auto act331 = Rule(s, kProc, 331, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !MarkIs(s, -2, kMarkGenitive) && s.PreviousHeadword == s.token(-2);
      })) {
    FinishGenitiveNoun(s);
    AbsorbPrevious(s);
    return true;
  }
  if (auto act332 = Rule(s, kProc, 332, [&] {
        return CodesEnd(s, u"0388") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.HeldVerb.empty() && s.PreviousClass == kClassModifier;
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act333 = Rule(s, kProc, 333, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               LastLettersIn(u" mpi ", s.CurrentToken, 3) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"earlier";
      }))
    return FoldAndFinish(s, Cur(s) + u" than " + s.slot(-2));
  if (auto act334 = Rule(s, kProc, 334, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               LastLettersIn(u" mpi ", s.TypedWord, 3) && s.token(1) != u" ";
      }))
    return FoldAndFinish(s, Cur(s) + u" than " + s.slot(-2));
  if (auto act335 = Rule(s, kProc, 335, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord.empty() &&
               s.CurrentClass == kClassModifier &&
               LastLettersIn(u" mmin mman mmän ", s.CurrentToken, 4) && s.token(1) != u" ";
      }))
    return FoldAndFinish(s, Cur(s) + u" than " + s.slot(-2));
  if (auto act336 = Rule(s, kProc, 336, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(1) != u" ";
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    if (MarkIs(s, -2, kMarkPreposition))
      return FoldAndFinish(s, article + u" " + Cur(s) + u" " + s.slot(-2));
  }
  if (auto act337 = Rule(s, kProc, 337, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.slot(-2) == u"own";
      }))
    MergeAndGoOn(s, u"own " + Cur(s));
  if (auto act338 = Rule(s, kProc, 338, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"when ") && EndsWith(Cur(s), u"ing") &&
               MarkIs(s, -2, kMarkGenitive);
      })) {
    std::u16string article;
    if (s.PreviousPluralFlag == 0) ChooseArticleForSlot(s, s.TargetIndex - 2, article);
    FoldIntoPrevious(s, Cur(s) + u" " + article + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act339 = Rule(s, kProc, 339, [&] {
        return s.CodeString == u"01" && s.CurrentClass == kClassAdposition &&
               MarkIs(s, -2, kMarkGenitive);
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    s.setSeparator(u", ");
    return true;
  }
  return false;
}

}  // namespace

bool Link13BlockAuxiliaryRules(State& s, Link13BlockCall&) {
  return InfinitiveAndPerfectRules(s) || HeldVerbAndArticleRules(s) ||
         ComparativeAndMergeRules(s);
}

}  // namespace kelvor::fien
