// Link 10 rules for noun-phrase joins: a -va/-vä participle rebuilt as a
// "which is" clause, words with the same pending preposition joined, words
// joined after a hyphenated coordination, a degree word or an -sti adverb,
// case prepositions placed with or without "the", "has"/"have" after a
// negation turned into "does not have"/"do not have"; the inner block runs
// in the middle of them.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10Proc;

// T(i-2) + separator + T(i), merged: the joined slot goes on as the word.
void MergeThroughSeparator(State& s) { MergeWithSeparator(s); }

// The previous word placed with its preposition, article and possessive as
// though it were the current word, while the current word waits: the previous
// word's code is taken off for the call and put back when the call neither
// coded nor joined it, and the current text stays the slot after the one
// the call left.
void Link10PlacePreviousNoun(State& s) {
  const std::u16string current_text = Cur(s);
  const int current_slot = s.TargetIndex;
  const std::u16string previous_code = std::u16string(LastCodes(s, 1));
  DropLastCode(s);
  s.TargetIndex -= 2;
  PlaceNounModifier(s);
  if (!WordFinished(s)) AppendCode(s, previous_code);
  SetMarkRel(s, 0, kMarkVaParticiple);
  s.TargetIndex += 2;
  if (s.TargetIndex != current_slot) SetCur(s, current_text);
}

// Participle clauses, same-preposition joins, coordinations; true when a
// rule ended the word.
bool Link10ParticipleAndPrepositionJoins(State& s, Link10Locals& v) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 &&
               ((MarksAre(s, -4, u"prva") && s.slot(-1) == u" ") || MarksAre(s, -4, u"g1va"));
      })) {
    MatchCapitalisationAndPlural(s);
    v.AuxiliaryText = EndsWith(s.slot(-2), u"ing") && s.PluralFlag == 0 ? u"which is" : u"";
    s.setSlot(-4, Cur(s) + u" " + v.AuxiliaryText + u" " + s.slot(-2) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    s.setSeparator(u", ");
    return true;
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && s.token(-1) == u"- ";
      })) {
    ReplaceInSlot(s, 0, u"to be ", u"");
    v.AuxiliaryText = u" ";
    for (const auto& [article, leading] :
         {std::pair{u"a", u"a "}, std::pair{u"an", u"an "}, std::pair{u"the", u"the "}}) {
      if (StartsWith(Cur(s), leading)) {
        v.AuxiliaryText = article;
        ReplaceInSlot(s, 0, leading, u"");
      }
    }
    FoldIntoPrevious(s, u"to be " + v.AuxiliaryText + u" " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetMarkRel(s, 0, u"01");
    return true;
  }
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == u"with" &&
               IsNounClass(s.CurrentClass) && s.PendingWord == u"at";
      })) {
    MatchCapitalisationAndPlural(s);
    ReplaceInSlot(s, -2, u"with ", u"at ");
    FoldWithBlank(s);
    return true;
  }
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsEntryOf(s.NumberWords, Cur(s));
      }))
    s.CurrentClass = kClassModifier;
  if (auto act407 = Rule(s, kProc, 407, [&] { return IsNounClass(s.CurrentClass) && s.token(1) == u"- "; })) {
    return FinishWith(s, u"01");
  }
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return s.SourceIndex > 4 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !s.PendingWord.empty();
      })) {
    if (InRange([&] { return s.token(-3) == u"- " && s.token(-2) == u"ja"; })) MergeWithBlank(s);
    if (InRange([&] { return s.token(-3) == u"- " && s.token(-2) == u"tai"; })) MergeWithBlank(s);
  }
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               IsEntryOf(u" melkein lähes yli  ", LowerCased(s.token(-2)));
      }))
    MergeWithBlank(s);
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.PendingWord != s.PreviousPendingWord && MarkIs(s, -2, kMarkNumeral);
      })) {
    return FinishFoldedAfterPendingWord(s, u" ", u" ");
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty();
      })) {
    return FinishAfterPendingWordAndThe(s, u"05");
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u" and");
      }))
    MergeWithBlank(s);
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsEntryOf(s.MonthWords, Cur(s));
      }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               !s.PendingWord.empty() && s.PendingWord == s.PreviousPendingWord &&
               MarksAre(s, -4, u"prpr") && LastLettersIn(u" va vä ", s.PreviousHeadword, 2);
      })) {
    Link10PlacePreviousNoun(s);
    s.PendingWord.clear();
  }
  return false;
}

// Negated possession and the inner block.
bool Link10PossessionAndBlock(State& s, Link10Locals& v) {
  if (auto act416 = Rule(s, kProc, 416, [] { return true; })) v.FoundPosition = FirstCodeSlot(s, kCodeNegation);
  if (auto act417 = Rule(s, kProc, 417, [&] { return EndsWith(Cur(s), u" Has"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" Has", u" has"));
  if (auto act418 = Rule(s, kProc, 418, [&] { return EndsWith(Cur(s), u" Have"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" Have", u" have"));
  for (const auto& [number, verb, negated] :
       {std::tuple{419, u" has", u" does not have"}, std::tuple{420, u" have", u" do not have"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, verb = verb] {
          return EndsWith(Cur(s), verb) && v.FoundPosition > 0 && s.token(0) == u"on";
        })) {
      SetCur(s, ReplaceWholeWords(Cur(s), verb, negated));
      s.setSlotAt(v.FoundPosition, u"");
      SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
  }
  const RuleScope acts421(s);
  // The block may code the word or fold it into the slot before it; it is
  // then not coded again.
  return Rule(s, kProc, 421, [] { return true; }) && (RuleLink10Block(s), WordFinished(s));
}

// Case prepositions placed, codes and marks of earlier words, joins after
// degree words and determiners.
bool Link10CasePrepositionRules(State& s, Link10Locals& v) {
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               s.PreviousPendingWord == u"from";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u" " + s.PendingWord + u" " + Cur(s));
    return true;
  }
  if (auto act423 = Rule(s, kProc, 423, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    v.AuxiliaryText = BeginsWithCapital(s.token(0)) ? u" " : u" the ";
    if (InRange([&] { return MarkIs(s, -2, kNoMark) && s.genitive(-2) == 0; })) {
      MatchCapitalisationAndPlural(s);
      SetCur(s, s.PendingWord + v.AuxiliaryText + Cur(s));
      AppendCode(s, u"01");
      SetMarkRel(s, 0, kMarkPreposition);
      return true;
    }
  }
  if (auto act424 = Rule(s, kProc, 424, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               MarkIs(s, -2, kMarkPastParticiple);
      }))
    SetCodeRel(s, -2, u"03");
  if (auto act425 = Rule(s, kProc, 425, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               MarksAre(s, -4, u"ppg1");
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return CodesEnd(s, u"010301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               MarksAre(s, -4, u"ptg1");
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act427 = Rule(s, kProc, 427, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"for" && StartsWith(s.slot(-2), u"to be ");
      }))
    s.PendingWord = u"to be";
  if (auto act428 = Rule(s, kProc, 428,
           [&] { return s.PreviousPendingWord == u"with" && s.PendingWord == u"on"; }))
    s.PendingWord = u"with";
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act430 = Rule(s, kProc, 430, [&] {
        return IsNounClass(s.CurrentClass) && CodesEnd(s, u"88") && !s.PendingWord.empty();
      })) {
    v.AuxiliaryText = BeginsWithCapital(s.token(0)) ? u" " : u" the ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + v.AuxiliaryText + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && BeginsWithCapital(s.token(-2)) &&
               LowerIs(Left(s.token(-2), 1), Left(s.token(0), 1));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act432 = Rule(s, kProc, 432, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == u"on" && StartsWith(s.slot(-2), u"with ");
      }))
    s.PendingWord = u"with";
  if (auto act433 = Rule(s, kProc, 433, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u"ly") && EndsWith(s.token(-2), u"sti");
      }))
    MergeWithBlank(s);
  if (auto act434 = Rule(s, kProc, 434, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && !s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.PendingWord != s.PreviousPendingWord &&
               LastLettersIn(u" nsa nsä ", s.token(-2), 3);
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act435 = Rule(s, kProc, 435, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.token(1) == u" -";
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act436 = Rule(s, kProc, 436, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") && EndsWith(Cur(s), u"ing") &&
               IsEntryOf(
                   u" extremely all almost over next already still also again after yet "
                   u"under above ",
                   LowerKeepingNames(s, s.slot(-2)));
      })) {
    s.setSlot(-2, u"to be " + s.slot(-2));
    ReplaceInSlot(s, 0, u"to be ", u"");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act437 = Rule(s, kProc, 437, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsEntryOf(
                   u" after before extremely all almost over next already still also "
                   u"again after ",
                   LowerKeepingNames(s, s.slot(-2)));
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    SetCodeRel(s, -2, u"01");
    s.setGenitive(-2, 1);
  }
  if (auto act438 = Rule(s, kProc, 438, [&] {
        return IsNounClass(s.CurrentClass) && IsCasePreposition(s, s.PendingWord) &&
               IsEntryOf(s.MonthWords, Cur(s)) && ValueOf(s.token(2)) > 0;
      })) {
    JoinNextSourceWord(s);
  }
  if (auto act439 = Rule(s, kProc, 439, [&] {
        return IsNounClass(s.CurrentClass) && s.SourceIndex > 2 && s.TargetIndex > 2 &&
               s.PendingWord.empty() &&
               IsEntryOf(u" kaikki kauan liian oma niin näin ensi eri viime koko melko oma ",
                         LowerCased(s.token(-2)));
      })) {
    const int genitive = s.genitive(0);
    MergeThroughSeparator(s);
    s.setGenitive(0, genitive);
  }
  if (auto act440 = Rule(s, kProc, 440, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               !s.PendingWord.empty() && EndsWith(s.slot(-2), u"ly") && MarkIs(s, -2, kNoMark);
      })) {
    ConjugateEnglishVerb(s);
    return FinishFoldedAfterPendingWord(s, u" the ", u" ");
  }
  return false;
}

}  // namespace

bool Link10NounPhraseRules(State& s, Link10Locals& v) {
  return Link10ParticipleAndPrepositionJoins(s, v) || Link10PossessionAndBlock(s, v) ||
         Link10CasePrepositionRules(s, v);
}

}  // namespace kelvor::fien
