// Rules of the third link for number words as modifiers, "and not" / "that
// not" split into a conjunction and a negation, a negation carried by an
// earlier word onto modals, "be" and perfects, a few fixed phrases, joins
// after a waiting possessive and after " and"/" or", the inner block, the
// capitals of names, -minen nouns and absorbed codes before genitives.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// The modals of the current slot negated by the negation word in slot p
// (the first "78" code); true when the word was finished.
bool NegateByEarlierWord(State& s, int p) {
  std::u16string text = Cur(s);
  bool negated = false;
  static constexpr struct {
    std::u16string_view modal, negated;
  } kModalNegations[] = {{u"could", u"could not"},
                         {u"would", u"would not"},
                         {u"should", u"should not"},
                         {u"must", u"must not"}};
  for (const auto& row : kModalNegations) negated |= NegateModal(text, row.modal, row.negated);
  if (ContainsWholeWords(text, u"can ")) {
    text = ReplaceWholeWords(text, u"can ", u"cannot ");
    negated = true;
  }
  // "cannot" already: the negation word is taken in all the same.
  if (ContainsWholeWords(text, u"cannot") || ContainsWholeWords(text, u"can't")) negated = true;
  if (text == u"be") text = u"is not";
  SetCur(s, text);
  if (negated) {
    AbsorbNegationAt(s, p);
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (s.CurrentClass == kClassVerb && s.VerbForm == 3) {
    ConjugateEnglishVerb(s);
    SetCur(s, u"has not " + Cur(s));
    AppendCode(s, u"03");
    AbsorbNegationAt(s, p);
    return true;
  }
  return false;
}

// Rules 1 to 20: true when one ended the word.
bool Link3NegationJoinRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401,
           [&] { return s.CurrentClass == kClassNoun && IsEntryOf(s.NumberWords, Cur(s)); }))
    s.CurrentClass = kClassModifier;
  if (auto act402 = Rule(s, kProc, 402, [&] { return Cur(s) == u"and not"; })) {
    SplitOffNegation(s, u"and", u"not");
    return true;
  }
  if (auto act403 = Rule(s, kProc, 403, [&] { return Cur(s) == u"that not"; })) {
    SplitOffNegation(s, u"that", u"not");
    return true;
  }
  if (auto act404 = Rule(s, kProc, 404, [&] { return FirstCodeSlot(s, kCodeNegation) > 0; })) {
    if (NegateByEarlierWord(s, FirstCodeSlot(s, kCodeNegation))) return true;
  }
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"on the head" && EndsWith(s.token(-2), u"metrin");
      })) {
    SetCur(s, u"away");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act406 = Rule(s, kProc, 406,
           [&] { return FirstCodeSlot(s, kCodeAuxiliary) > 0 && Cur(s) == u"been"; })) {
    const int p = FirstCodeSlot(s, kCodeAuxiliary);
    if (s.slotAt(p) == u"is") s.setSlotAt(p, u"has");
  }
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return s.PendingWord == u"would" && s.TargetIndex > 2 && Contains(s.slot(-2), u"does");
      })) {
    // "does" becomes "would" also where it opens "doesn't".
    s.setSlot(-2, ReplaceWholeWords(ReplaceWholeWords(s.slot(-2), u"doesn't", u"wouldn't"), u"does",
                                    u"would"));
    s.PendingWord.clear();
  }
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"is returning" && s.mark(-2) == kMarkPreposition;
      }))
    SetCur(s, u"is burning");
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               IsEntryOf(kPossessiveDeterminers, s.PendingWord);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + LowerKeepingNames(s, s.slot(-2)) + u" " + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act410 = Rule(s, kProc, 410, [&] { return Cur(s) == u"made"; })) s.CurrentClass = kClassPhrase;
  if (auto act411 = Rule(s, kProc, 411, [&] { return Cur(s) == u"inability to meet"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"to the day" && s.token(0) == u"päivään" &&
               NumericValue(s.token(-2)) > 0;
      })) {
    s.PendingWord = u"for";
    SetCur(s, u"days");
    s.CurrentClass = kClassNoun;
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassPhrase && s.HeldVerb.empty() &&
               s.HeldPhraseVerb.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act414 = Rule(s, kProc, 414,
           [&] { return StartsWith(Cur(s), u"to be ") && EndsWith(Cur(s), u"inged"); }))
    SetCur(s, ReplaceAll(Cur(s), u"inged", u"ing"));
  if (auto act415 = Rule(s, kProc, 415, [&] { return Cur(s) == u"in the beginning"; })) {
    SetCur(s, u"in the beginning of");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"to be caused by" && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return CodesEnd(s, u"0378") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act418 = Rule(s, kProc, 418, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"with ") && StartsWith(s.slot(-2), u"on ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"on ", u"with "));
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               (EndsWith(s.slot(-2), u" and") || EndsWith(s.slot(-2), u" or"));
      })) {
    MatchCapitalisationAndPlural(s);
    if (s.genitive(0) > 0) SetMarkRel(s, -2, kMarkGenitive);
    FoldWithBlank(s);
    return true;
  }
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"being" && !s.PreviousPendingWord.empty();
      })) {
    s.TargetIndex -= 2;
    return true;
  }
  return false;
}

// Rules 22 to 28, after the inner block.
bool Link3NameGenitiveRules(State& s) {
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return s.TargetIndex > 1 && BeginsWithCapital(s.TypedWord) && IsNounClass(s.CurrentClass);
      })) {
    std::u16string text = UpperFirst(Cur(s));
    long from = 1;
    for (int blank = 0; blank < 3; ++blank) {
      const long p = Find(text, u" ", from);
      if (p == 0) break;
      if (p < Len(text)) text[static_cast<size_t>(p)] = UpperChar(text[static_cast<size_t>(p)]);
      from = p + 1;
    }
    SetCur(s, text);
  }
  if (auto act423 = Rule(s, kProc, 423, [&] {
        return s.TargetIndex > 2 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.TypedWord, u"minen") && BeginsWithCapital(s.token(-2));
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2) + u" ");
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act424 = Rule(s, kProc, 424,
           [&] { return FirstCodeSlot(s, kCodeNegation) > 0 && Cur(s) == u"gets"; })) {
    SetCur(s, u"must not");
    s.CurrentClass = kClassPhrase;
    AbsorbNegationAt(s, FirstCodeSlot(s, kCodeNegation));
  }
  if (auto act425 = Rule(s, kProc, 425,
           [&] { return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb && s.VerbForm == 0; })) {
    s.setSlot(-2, u"does not");
    AbsorbPrevious(s);
  }
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassGenitiveEntry && s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act427 = Rule(s, kProc, 427, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act428 = Rule(s, kProc, 428, [&] {
        return CodesEnd(s, u"0101") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
  }
  return false;
}

}  // namespace

bool Link3NegationRules(State& s) {
  if (Link3NegationJoinRules(s)) return true;
  // Every word that reaches this point runs the inner block; the word is
  // finished when the block says so or ended it.
  if (auto act421 = Rule(s, kProc, 421, [] { return true; })) {
    if (WordEnded(s, RuleLink3Block(s))) return true;
  }
  return Link3NameGenitiveRules(s);
}

}  // namespace kelvor::fien
