// The fourth stretch of link 13's inner block: "against" for a following
// "vastaan", a copied word ending in "n" joined to the word before it, "is"
// made "are", a "not " split into a slot of its own, an adposition after the
// first noun, numbers after "under", "over" and the like, the negation of an
// earlier "78" slot placed with a later verb, "to" before a verb with an
// adverb, a verb at the sentence end, possessive and plural fixes, fixed word
// senses and object pronouns made subjects.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_block_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13BlockProc;

// The slot the negation code names emptied (or given a text) and absorbed.
void SpendNegation(State& s, int negation_slot, std::u16string_view text) {
  s.setSlotAt(negation_slot, text);
  SetCodeAt(s, negation_slot, kCodeAbsorbed);
}

// "against", copied words, "are", "not " split off, numbers.
bool FightAndNumberRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] { return IsEntryOf(u" war battle struggle fight ", Cur(s)); })) {
    int ahead = 0;
    if (InRange([&] { return s.token(4) == u"vastaan"; })) ahead = 4;
    if (InRange([&] { return s.token(6) == u"vastaan"; })) ahead = 6;
    if (ahead > 0) {
      SetCur(s, Cur(s) + u" against");
      s.setToken(ahead, u"");
      s.setSeparator(u", ");
    }
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassName && Cur(s) == s.token(0) &&
               NumericValue(Cur(s)) == 0 && EndsWith(Cur(s), u"n");
      })) {
    const long cut = EndsWith(Cur(s), u"in") ? 2 : 1;
    SetCur(s, Left(Cur(s), Len(Cur(s)) - cut));
    FoldWithSeparator(s);
    return true;
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"is ") && Contains(s.slot(-2), u" and ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") &&
               LastLettersIn(u" mista mistä ", s.CurrentToken, 5) && MarkIs(s, -2, kMarkGenitive);
      })) {
    s.CurrentClass = kClassNoun;
    s.PendingWord.clear();
    if (InRange([&] { return s.token(1) == u" "; })) s.setSeparator(u", ");
  }
  if (auto act405 = Rule(s, kProc, 405,
           [&] { return StartsWith(Cur(s), u"is ") && s.PreviousPluralFlag > 0; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act406 = Rule(s, kProc, 406, [&] { return StartsWith(Cur(s), u"not "); })) {
    // "not" gets a slot and the code "78" of its own; the rest of the word
    // goes on two slots further.
    const std::u16string rest = ReplaceWholeWords(Cur(s), u"not ", u"");
    SetCur(s, u"not");
    s.setSlot(1, u" ");
    s.setSlot(2, rest);
    s.TargetIndex += 2;
    AppendCode(s, kCodeNegation);
  }
  if (auto act407 = Rule(s, kProc, 407,
           [&] { return s.TargetIndex == 3 && s.CurrentClass == kClassAdposition; })) {
    if (InRange([&] { return LowerFirstChar(s.token(-2)); })) s.setSlot(-2, LowerKeepingNames(s, s.slot(-2)));
    const std::u16string joint = CapitalFirst(s.slot(-2)) ? u" " : u" the ";
    if (InRange([&] { return s.token(1) == u" "; })) s.setSeparator(u", ");
    s.setSlotAt(1, s.slotAt(3) + joint + s.slotAt(1));
    s.TargetIndex = 1;
    s.CodeString = u"88";
    return true;
  }
  const bool number =
      NumericValue(Cur(s)) > 0 || IsEntryOf(s.NumberWords, Cur(s));
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return s.TargetIndex > 2 && number && s.PendingWord.empty() &&
               IsEntryOf(u" under over about almost nearly different ", LowerCased(s.slot(-2)));
      })) {
    FoldWithSeparator(s);
    SetMarkRel(s, 0, kMarkNumeral);
    SetCodeRel(s, 0, u"05");
    return true;
  }
  return false;
}

// The negation placed with a later verb, verbs at the end, possessives.
bool NegationPlacementRules(State& s, Link13BlockCall& call) {
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && !CodesEnd(s, u"95");
      })) {
    if (EndsWith(s.slot(-2), u" be"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" be", u" have"));
    ConjugateEnglishVerb(s);
    if (call.NegationSlot > 0) {
      SpendNegation(s, call.NegationSlot,
                    s.slotAt(call.NegationSlot) == u"don't" ? u"have not" : u"has not");
      call.NegationSlot = 0;
    }
    return FinishAsPastParticiple(s);
  }
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return call.NegationSlot > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 0;
      })) {
    std::u16string_view auxiliary = u"does not";
    if (s.PreviousPluralFlag > 0) {
      auxiliary = u"do not";
      s.TrackedPossessive = u"their";
    }
    SetCodeAt(s, call.NegationSlot, kCodeAbsorbed);
    SetCur(s, std::u16string(auxiliary) + u" " + Cur(s));
    AppendCode(s, u"03");
    s.setSlotAt(call.NegationSlot, u"");
    call.NegationSlot = 0;
    return true;
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return CodesEnd(s, u"0305") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.HeldVerb.empty() && s.Headword == s.token(0) &&
               EndsWith(s.token(-2), u"sti") && EndsWith(s.slot(-2), u"ly");
      })) {
    s.setSlot(-2, u"to " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, -2, u"03");
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord.empty() && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.HeldVerb.empty() &&
               s.SourceIndex + 2 >= s.SourceTokenCount;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act413 = Rule(s, kProc, 413,
           [&] { return EndsWith(Cur(s), u" his") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" his", u" her"));
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return IsNounClass(s.CurrentClass) && Contains(s.CurrentToken, u"eiden");
      }))
    s.PluralFlag = 1;
  if (auto act415 = Rule(s, kProc, 415, [&] { return Contains(Cur(s), u" resident "); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" resident ", u" "));
    s.TrackedPossessive = s.PluralFlag > 0 ? u"their" : u"his";
  }
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return call.NegationSlot > 0 && !s.PendingWord.empty() &&
               IsEntryOf(u" could would should have has ", s.PendingWord);
      })) {
    s.PendingWord += u" not";
    SpendNegation(s, call.NegationSlot, u"");
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return CodesEnd(s, u"0501") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               MarksAre(s, -4, u"prg1") && StartsWith(s.slot(-4), s.PendingWord);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act418 = Rule(s, kProc, 418, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition &&
               IsNounClass(s.PreviousClass) && MarkIs(s, -2, kMarkGenitive);
      }))
    SetCodeRel(s, -2, u"01");
  return false;
}

// Word senses, participle merges, pronoun subjects, negated "be".
bool SenseAndSubjectRules(State& s, Link13BlockCall& call) {
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return s.TargetIndex == 1 && StartsWith(Cur(s), u"become ") &&
               LastLettersIn(u" ut yt ", s.CurrentToken, 2);
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"become ", u""));
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
  }
  if (auto act420 = Rule(s, kProc, 420, [&] { return Cur(s) == u"brought"; })) {
    ReadAsPerfectParticiple(s, u"bring");
  }
  if (auto act421 = Rule(s, kProc, 421,
           [&] { return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return CodesEnd(s, u"018801") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && MarksAre(s, -6, u"prppg1");
      })) {
    MatchCapitalisationAndPlural(s);
    SetCodeRel(s, -4, u"03");
    MergeWithSeparator(s);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
  }
  if (auto act423 = Rule(s, kProc, 423, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               IsEntryOf(u" minut sinut meidät heidät hänet sitä ", s.PreviousHeadword);
      }))
    RewritePronounAsPastSubject(s);
  if (auto act424 = Rule(s, kProc, 424, [&] { return Cur(s) == u"give" && s.token(4) == u"periksi"; })) {
    SetCur(s, u"submit");
    s.setToken(4, u"");
    s.CurrentClass = kClassAbsorbed;
  }
  if (auto act425 = Rule(s, kProc, 425, [&] { return Cur(s) == u"spreads"; })) {
    ReadAsThirdPersonVerb(s, u"spread");
  }
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.slot(-4) == u"could be";
      })) {
    s.VerbForm = 2;
    ConjugateEnglishVerb(s);
    s.setSlot(-4, s.slot(-4) + u" " + Cur(s));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act427 = Rule(s, kProc, 427, [&] {
        return s.CurrentClass == kClassOther && !s.PendingWord.empty() &&
               IsEntryOf(u" my your our their his her its ", s.PendingWord) &&
               StartsWith(Cur(s), s.PendingWord);
      }))
    s.PendingWord.clear();
  if (auto act428 = Rule(s, kProc, 428,
           [&] { return call.NegationSlot > 0 && EndsWith(Cur(s), u" be"); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" be", u" not be"));
    SpendNegation(s, call.NegationSlot, u"");
  }
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.PluralFlag == 0 && s.token(-2) == u"ja";
      }))
    s.PluralFlag = 1;
  if (auto act430 = Rule(s, kProc, 430, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.PluralFlag == 0 && EndsWith(s.slot(-2), u" be");
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty();
      })) {
    if (s.slot(-2) == u"are not") s.setSlot(-2, u"have not");
    if (EndsWith(s.slot(-2), u" are not"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" are not", u" have not"));
    if (EndsWith(s.slot(-2), u" is not"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" is not", u" has not"));
  }
  if (auto act432 = Rule(s, kProc, 432, [&] { return Cur(s) == u"is"; })) {
    return FinishWith(s, u"95");
  }
  return false;
}

}  // namespace

bool Link13BlockNegationRules(State& s, Link13BlockCall& call) {
  return FightAndNumberRules(s) || NegationPlacementRules(s, call) ||
         SenseAndSubjectRules(s, call);
}

}  // namespace kelvor::fien
