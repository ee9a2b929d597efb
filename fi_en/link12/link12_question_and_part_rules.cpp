// Link 12's third and fourth runs: "could have" and "to have", modifier and
// genitive merges, articles after question words and conjunctions, part-of
// and number phrases, and hyphenated coordinations.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link12/link12_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink12Proc;

// A genitive noun and the noun after it with its pending preposition: one
// slot "<preposition> the <genitive> <noun>".
void MergeGenitiveWithPreposition(State& s) {
  MatchCapitalisationAndPlural(s);
  s.setSlot(-2, s.PendingWord + u" the " + s.slot(-2) + s.slot(-1) + Cur(s));
  s.TargetIndex -= 2;
  s.setGenitive(0, 0);
}

}  // namespace

bool Link12QuestionArticleRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return !HasNegationCode(s) && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               LowerTokenIsHeadword(s) && IsEntryOf(u" voinut voineet ", s.token(-2));
      })) {
    s.setSlot(-2, u"could have");
    s.VerbForm = 2;
  }
  if (auto act402 = Rule(s, kProc, 402, [&] { return CodesEnd(s, u"95") && StartsWith(Cur(s), u"to have "); })) {
    SetCur(s, ReplaceAll(Cur(s), u"to have ", u""));
    if (s.slot(-2) == u"are") s.setSlot(-2, u"have");
    if (s.slot(-2) == u"was") s.setSlot(-2, u"had");
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassNoun && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kNoMark;
      })) {
    FoldWithSeparator(s);
    DropLastCode(s);
  }
  if (auto act404 = Rule(s, kProc, 404, [&] { return Cur(s) == u"be" && s.VerbForm == 1; })) {
    AppendCode(s, u"95");
    SetCur(s, u"was");
    return true;
  }
  if (auto act405 = Rule(s, kProc, 405, [&] { return StartsWith(Cur(s), u"has to "); })) {
    s.CurrentClass = kClassVerb;
    return FinishWith(s, u"03");
  }
  if (auto act406 = Rule(s, kProc, 406, [&] { return Cur(s) == u"that not"; })) {
    SplitIntoTwoSlots(s, u"that", u"not", u"8878");
    return true;
  }
  if (auto act407 = Rule(s, kProc, 407, [&] { return FindCode(s, u"95") > 0 && s.token(1) != u" "; }))
    SetCodeAt(s, static_cast<int>(FindCode(s, u"95")), kCodeAbsorbed);
  if (auto act408 = Rule(s, kProc, 408, [&] { return CodesEnd(s, u"88"); })) {
    if (Contains(s.slot(-2), u"'s ")) {
      SetCodeRel(s, -2, u"01");
      SetMarkRel(s, -2, kMarkGenitive);
    }
    if (s.CurrentClass == kClassModifier && s.genitive(0) > 0) {
      MatchCapitalisationAndPlural(s);
      AppendCode(s, u"05");
      SetMarkRel(s, 0, kMarkGenitive);
      return true;
    }
  }
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      })) {
    const bool second_word = s.TargetIndex == 3;
    MergeGenitiveWithPreposition(s);
    if (second_word) {
      SetCodeRel(s, 0, u"01");
      SetMarkRel(s, 0, kMarkPreposition);
    } else {
      SetCodeRel(s, 0, kCodeAbsorbed);
    }
    return true;
  }
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return CodesEnd(s, u"05") && s.genitive(0) > 0 && IsNounClass(s.CurrentClass) &&
               s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act411 = Rule(s, kProc, 411, [&] { return CodesEnd(s, u"01") && s.token(0) == u"vedoten"; })) {
    FoldIntoPrevious(s, u"citing " + s.slot(-2));
    return true;
  }
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return CodesEnd(s, u"01") && s.token(0) == u"lisää" && Cur(s) == u"add" &&
               !s.PreviousPendingWord.empty();
      })) {
    SetCur(s, u"more");
    s.CurrentClass = kClassModifier;
  }
  if (auto act413 = Rule(s, kProc, 413,
           [&] { return s.TargetIndex == 1 && LowerIs(Left(Cur(s), 8), u"to have "); })) {
    SetCur(s, Mid(Cur(s), 9));
    s.CodeString = u"05";
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act414 = Rule(s, kProc, 414, [&] { return Cur(s) == u"to the home"; })) {
    SetCur(s, u"home");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return StartsWith(Cur(s), u"his ") && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"his ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u""));
  if (auto act416 = Rule(s, kProc, 416,
           [&] { return StartsWith(Cur(s), u"to have ") && s.PreviousClass == kClassVerb; })) {
    SetCur(s, ReplaceAll(Cur(s), u"to have ", u""));
    ReadAsGenitiveModifier(s);
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return IsNounClass(s.CurrentClass) && s.TargetIndex > 3 && s.token(-3) == u"- " &&
               IsEntryOf(u" ja tai ", s.token(-2));
      })) {
    FoldWithSeparator(s);
    DropLastCode(s);
  }
  const auto after_question_word = [&](int word_class) {
    return s.PendingWord.empty() && s.TargetIndex > 2 && !s.sentenceIsQuestion() &&
           LowerIn(u" what where when how why that then but if ", s.slot(-2)) &&
           (word_class == kClassNoun ? IsNounClass(s.CurrentClass)
                                     : s.CurrentClass == kClassModifier);
  };
  if (auto act418 = Rule(s, kProc, 418, [&] { return after_question_word(kClassNoun); })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"the " + Cur(s));
    return FinishWith(s, u"02");
  }
  if (auto act419 = Rule(s, kProc, 419, [&] { return after_question_word(kClassModifier); })) {
    MatchCapitalisationAndPlural(s);
    return FinishWith(s, u"05");
  }
  return false;
}

bool Link12PartOfAndNumberRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return s.PendingWord.empty() && s.CurrentClass == kClassModifier && s.TargetIndex > 2 &&
               s.sentenceIsQuestion() && LowerIn(u" what where when how why which ", s.slot(-2));
      })) {
    // "what does the <word>": the question word, the auxiliary and the word
    // once, in the question word's slot.
    const std::u16string auxiliary = s.PluralFlag == 0 ? u"does the " : u"do the ";
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.slot(-2) + u" " + auxiliary + Cur(s));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act503 = Rule(s, kProc, 503, [&] {
        const std::u16string before = s.slot(-2);
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               (EndsWith(before, u" parts") || EndsWith(before, u" part") ||
                IsEntryOf(u" part parts ", before));
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.slot(-2) + u" of " + Cur(s));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act504 = Rule(s, kProc, 504, [&] { return Cur(s) == u"fair" && TokenNumber(s, 2) > 0; }))
    SetCur(s, u"well over");
  if (auto act505 = Rule(s, kProc, 505, [&] { return Cur(s) == u"for the time being" && s.token(1) == u" "; }))
    s.setSeparator(u", ");
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return InWordList(s.FinnishPostpositions, s.CurrentToken) && s.CurrentClass != kClassVerb;
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act507 = Rule(s, kProc, 507,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"towards" && s.genitive(-2) == 0; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && Contains(s.slot(-2), u"'s ");
      })) {
    SetCodeRel(s, -2, u"01");
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"in a year" && s.token(0) == u"vuodessa" &&
               s.mark(-2) == kMarkNumeral;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               !s.PendingWord.empty() && s.genitive(-2) > 0 && NotUpperStart(s.slot(-2));
      })) {
    s.setSlot(-2, s.slot(-2) + u"'s " + Cur(s));
    s.TargetIndex -= 2;
    DropLastCode(s);
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
  }
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" my your our their his her its ", s.PendingWord) && s.genitive(-2) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && s.genitive(-2) > 0 && NotUpperStart(s.slot(-2));
      })) {
    s.setSlot(-1, u", ");
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               !HasNegationCode(s) && s.VerbForm == 0 && EndsWith(s.slot(-2), u" can");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act514 = Rule(s, kProc, 514, [&] { return CodesEnd(s, u"0105") && s.token(1) == u" -"; }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && Cur(s) == u"support" &&
               s.token(0) == u"tukea" && s.genitive(-2) > 0;
      }))
    s.CurrentClass = kClassNoun;
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.slot(-2) == u"way" && s.token(-2) == u"tapaa";
      })) {
    s.setSlot(-2, u"meets");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return Cur(s) == u"over" && TokenNumber(s, 2) > 0 && s.token(4) == u"vuoteen";
      })) {
    SetCur(s, u"for over " + s.token(2) + u" years");
    s.SourceIndex += 4;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act518 = Rule(s, kProc, 518, [&] { return Cur(s) == u"zero" && s.token(2) == u"ja"; }))
    s.CurrentClass = kClassModifier;
  if (auto act519 = Rule(s, kProc, 519,
           [&] { return Cur(s) == u"outside" && s.token(1) == u"- " && s.token(2) == u"ja"; })) {
    SetCur(s, u"foreign and");
    s.SourceIndex += 2;
  }
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.token(1) == u"- " && IsEntryOf(u" ja tai ", s.token(2));
      })) {
    const std::u16string conjunction = s.token(2) == u"ja" ? u"and" : u"or";
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + s.token(1) + conjunction);
    s.SourceIndex += 2;
    return FinishWith(s, u"01");
  }
  return false;
}

}  // namespace kelvor::fien
