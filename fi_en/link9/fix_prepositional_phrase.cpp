// The repairs of a current slot that begins with an English preposition:
// the noun code and the preposition mark, "from" and "to" phrases joined,
// coordinated, numbered, genitive and modified phrases joined into one
// slot, and prepositions that an earlier slot received corrected.
#include <string>
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link9/link9_rules.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor {

namespace {

using namespace fien;

constexpr const char* kProc = "FixPrepositionalPhrase";

// Finnish words that modify the noun after them as one phrase ("koko
// päivän": the whole day).
constexpr std::u16string_view kFinnishPhraseModifiers =
    u" kaikki kauan liian oma niin näin ensi eri viime koko melko yli ";

// The word coded as a noun behind its preposition.
void CodePrepositionalNoun(State& s) {
  AppendCode(s, u"01");
  SetMarkRel(s, 0, kMarkPreposition);
}

// The first word of the current slot, the preposition, becomes the pending
// word; a slot of one word leaves the pending word alone.
void TakePrepositionAsPending(State& s, long first_blank) {
  if (first_blank > 0) s.PendingWord = Left(Cur(s), first_blank - 1);
}

// The steps up to the gate on the first output word. Answers kHandled when
// a rule finished the word, kLeave when the procedure gives it back
// unfinished, kGoOn to go on with the middle steps.
Finish FixPrepositionalPhraseHead(State& s) {
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return s.PreviousPendingWord == u"to" && !LastLettersIn(u" nsa nsä ", s.CurrentToken, 3) &&
               s.SourceIndex > 2 && Right(s.token(-2), 1) != Right(s.token(0), 1);
      })) {
    CodePrepositionalNoun(s);
    return Finish::kHandled;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return StartsWith(Cur(s), u"to ") && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"from ");
      })) {
    // "from Helsinki" + "to Turku": one slot with the code of the first.
    FoldWithSeparator(s);
    return Finish::kHandled;
  }
  // Only a slot that opens with a preposition, or a single word, is a
  // prepositional phrase to repair.
  const long p = FirstBlank(Cur(s));
  const RuleScope acts3(s);
  if (!Rule(s, kProc, 3, [&] {
        return p == 0 || IsCasePreposition(s, FirstWord(Cur(s))) || StartsWith(Cur(s), u"with ") ||
               StartsWith(Cur(s), u"as ");
      }))
    return Finish::kLeave;
  if (auto act4 = Rule(s, kProc, 4, [&] {
        return StartsWith(Cur(s), u"with ") && s.token(1) == u" " &&
               IsEntryOf(u" on oli ", s.token(2));
      })) {
    // The adessive owner before "on": the caller builds the possession.
    SetCur(s, ReplaceWholeWords(Cur(s), u"with ", u""));
    s.PendingWord = u"on";
    s.CurrentClass = kClassNoun;
    return Finish::kLeave;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] {
        return (CodesEnd(s, u"01") || CodesEnd(s, u"05")) && StartsWith(Cur(s), u"at ") &&
               StartsWith(s.slot(-2), u"on ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"on ", u"at "));
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return CodesEnd(s, u"01") && s.SourceIndex > 4 && EndsWith(s.slot(-2), u" and");
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act7 = Rule(s, kProc, 7, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"with ") &&
               StartsWith(s.slot(-2), u"in ") && LastLettersIn(u" lla llä ", s.token(-2), 3);
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"in ", u"with "));
  if (auto act8 = Rule(s, kProc, 8, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"with ") &&
               NumericValue(s.token(-2)) > 0 && StartsWith(s.slot(-2), u"in ");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"in ", u"with "));
    s.PluralFlag = 1;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return NumericValue(LastCodes(s, 1)) > 5 && !CodesEnd(s, u"98"); })) {
    CodePrepositionalNoun(s);
    return Finish::kHandled;
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return CodesEnd(s, u"03") && s.PreviousPendingWord.empty(); })) {
    CodePrepositionalNoun(s);
    TakePrepositionAsPending(s, p);
    if (s.PendingWord == u"from" && InRange([&] {
          return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.token(-2) == u"vaikuttaa";
        }))
      s.PendingWord.clear();
    return Finish::kHandled;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] {
        return CodesEnd(s, u"0188") && IsEntryOf(u" and or ", s.slot(-2)) &&
               s.mark(-4) == kMarkPreposition &&
               Left(Cur(s), p) == FirstWordWithBlank(Lower(s.slot(-4)));
      })) {
    // "in Turku and in Tampere": the repeated preposition goes.
    SetCur(s, Mid(Cur(s), p + 1));
    if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return Finish::kHandled;
    s.setSlotAt(s.TargetIndex - 4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return Finish::kHandled;
  }
  if (auto act12 = Rule(s, kProc, 12, [&] {
        return s.SourceIndex > 2 && LastLettersIn(u" ssa ssä ", s.token(-2), 3) &&
               LastLettersIn(u" lla llä ", s.token(0), 3);
      })) {
    CodePrepositionalNoun(s);
    return Finish::kHandled;
  }
  if (auto act13 = Rule(s, kProc, 13, [&] {
        return CodesEnd(s, u"01") && NotUpperStart(s.token(0)) && s.mark(-2) == kNoMark &&
               s.token(-1) != u" -";
      })) {
    CodePrepositionalNoun(s);
    TakePrepositionAsPending(s, p);
    return Finish::kHandled;
  }
  if (auto act14 = Rule(s, kProc, 14, [&] { return CodesEnd(s, u"03"); })) {
    CodePrepositionalNoun(s);
    s.CurrentClass = kClassNoun;
    SetCur(s, Link9WithPending(s, Cur(s)));
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

// The placement of the noun with its modifiers, and the joins of numbers,
// genitives and modifiers after it. Answers as the head steps do.
Finish FixPrepositionalPhraseMiddle(State& s) {
  if (auto act15 = Rule(s, kProc, 15, [&] { return Contains(Cur(s), u" The "); }))
    SetCur(s, ReplaceAll(Cur(s), u" The ", u" "));
  if (auto act16 = Rule(s, kProc, 16, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !StartsWith(s.token(-2), u"ihm") && EndsWith(s.slot(-2), u" people");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" people", u""));
  if (auto act17 = Rule(s, kProc, 17, [&] {
        return IsEntryOf(u" first second third fourth fifth sixth seventh eighth ninth tenth ",
                         Cur(s));
      }))
    s.CurrentClass = kClassModifier;
  if (auto act18 = Rule(s, kProc, 18, [&] { return IsEntryOf(s.NumberWords, Cur(s)); }))
    s.CurrentClass = kClassModifier;
  if (auto act19 = Rule(s, kProc, 19, [&] { return CodesEnd(s, u"05") && s.PreviousClass < kClassVerb; })) {
    CodePrepositionalNoun(s);
    s.CurrentClass = kClassNoun;
    SetCur(s, Link9WithPending(s, Cur(s)));
    return Finish::kHandled;
  }
  const RuleScope acts20(s);
  // The noun placed with its modifiers; should that finish it, nothing
  // after may code or join it again.
  Rule(s, kProc, 20, [] { return true; });
  if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return Finish::kHandled;
  if (auto act21 = Rule(s, kProc, 21, [&] {
        return s.SourceIndex > 4 && EndsWith(s.slot(-2), u" and") && s.token(-3) == u"- ";
      }))
    MergeWithBlank(s);
  if (auto act22 = Rule(s, kProc, 22, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord.empty() && EndsWith(s.slot(-2), u" and");
      }))
    AbsorbPrevious(s);
  if (auto act23 = Rule(s, kProc, 23, [&] { return CodesEnd(s, u"05") && EndsInDigit(s.token(-2)); })) {
    // "5 kilometers": the numeral keeps its code for the phrase.
    FoldIntoPrevious(s, Link9WithPending(s, s.slot(-2) + u" " + Cur(s)));
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  if (auto act24 = Rule(s, kProc, 24, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.NumberWords, Cur(s)) && s.PendingWord == u"from" &&
               (IsEntryOf(s.NumberWords, s.slot(-2)) || s.slot(-2) == u"one");
      })) {
    // "two of five".
    s.PendingWord = u"of";
    AbsorbPrevious(s);
  }
  if (auto act25 = Rule(s, kProc, 25, [&] { return CodesEnd(s, u"01") && s.mark(-2) == kMarkGenitive; })) {
    MatchCapitalisationAndPlural(s);
    std::u16string joined = s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s);
    if (s.PendingWord.empty()) joined = u"the " + s.slot(-2) + u" " + Cur(s);
    FoldIntoPrevious(s, joined);
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

// Capitals, modifier phrases, the same pending word twice, numbers with
// their noun, verbal nouns after a genitive, and the last coding.
Finish FixPrepositionalPhraseTail(State& s) {
  if (auto act26 = Rule(s, kProc, 26, [] { return true; })) MatchCapitalisationAndPlural(s);
  if (auto act27 = Rule(s, kProc, 27, [&] {
        return CodesEnd(s, u"05") && s.SourceIndex > 2 &&
               IsEntryOf(kFinnishPhraseModifiers, LowerCased(s.token(-2)));
      })) {
    FoldIntoPrevious(s, Link9WithPending(s, s.slot(-2) + s.slot(-1) + Cur(s)));
    SetMarkRel(s, 0, kMarkPreposition);
    s.PendingWord.clear();
    SetCodeRel(s, 0, u"01");
    return Finish::kHandled;
  }
  if (auto act28 = Rule(s, kProc, 28, [&] {
        return !CodesEnd(s, u"05") && s.SourceIndex > 2 &&
               IsEntryOf(kFinnishPhraseModifiers, LowerCased(s.token(-2)));
      })) {
    // The phrase takes its preposition and its noun code.
    SetCur(s, Link9WithPending(s, Cur(s)));
    CodePrepositionalNoun(s);
    s.PendingWord.clear();
    return Finish::kHandled;
  }
  const RuleAct act29 = Rule(s, kProc, 29, [&] { return s.TargetIndex > 2; });
  if (!act29) return Finish::kGoOn;
  if (auto act30 = Rule(s, kProc, 30, [&] { return s.PendingWord == u"at" && StartsWith(s.slot(-2), u"by "); }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"by ", u"at "));
  if (auto act31 = Rule(s, kProc, 31,
           [&] { return CodesEnd(s, u"05") && s.PendingWord == s.PreviousPendingWord; })) {
    const std::u16string_view mark = s.PendingWord == u"as" ? u"as" : kMarkPreposition;
    FoldWithSeparator(s);
    SetMarkRel(s, 0, mark);
    SetCodeRel(s, 0, u"01");
    s.PendingWord.clear();
    return Finish::kHandled;
  }
  if (auto act32 = Rule(s, kProc, 32, [&] { return NumericValue(s.slot(-2)) > 0 && CodesEnd(s, u"05"); })) {
    s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Link9WithPending(s, s.slot(-2) + s.slot(-1) + Cur(s)));
    SetMarkRel(s, 0, kMarkPreposition);
    SetCodeRel(s, 0, u"01");
    return Finish::kHandled;
  }
  if (auto act33 = Rule(s, kProc, 33, [&] { return BeginsWithCapital(s.token(0)); })) SetCur(s, UpperFirst(Cur(s)));
  if (auto act34 = Rule(s, kProc, 34, [&] { return s.mark(-2) == kMarkGenitive; })) s.setGenitive(-2, 1);
  if (auto act35 = Rule(s, kProc, 35, [&] { return s.genitive(-2) > 0 && Contains(s.Headword, u"mise"); })) {
    // "of the house building": the verbal noun before its genitive.
    FoldIntoPrevious(s, Link9WithPending(s, Cur(s) + u" the " + s.slot(-2)));
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return Finish::kHandled;
  }
  if (auto act36 = Rule(s, kProc, 36, [&] { return CodesEnd(s, kCodeNegation) || CodesEnd(s, u"88"); })) {
    SetCur(s, Link9WithPending(s, Cur(s)));
    CodePrepositionalNoun(s);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish FixPrepositionalPhrase(State& s) {
  const Finish said = FirstEnding(
      s, {FixPrepositionalPhraseHead, FixPrepositionalPhraseMiddle, FixPrepositionalPhraseTail});
  // A stretch that stops the repairs without finishing the word leaves the
  // calling link to go on with its own next rule.
  return said == Finish::kHandled ? Finish::kHandled : Finish::kGoOn;
}

}  // namespace kelvor
