// The middle of link 13: the state the inner block reads (the genitive slot,
// the previous word's number), the inner block itself, then pronoun
// subjects, capitalised genitive names, "there are no", conjunctions,
// passives and participles ("has been", "been", "by"), infinitives after a
// prepositional noun, perfect auxiliaries, repeated possessives and the
// joins of a verb, a quantity or a modifier with the phrase before it.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "fi_en/link13/link13_sub_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

bool CodeParticiple(State& s) {
  return FinishAsPastParticiple(s);
}

// The state the inner block reads, prepared for the current word.
void PrepareForInnerBlock(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] { return s.genitive(0) > 0; })) FiEn(s).GenitiveSlot = s.TargetIndex;
  if (auto act602 = Rule(s, kProc, 602, [&] { return s.CurrentClass == kClassAgentParticiple; }))
    s.CurrentClass = kClassAdposition;
  // The first word stood in slot 3 behind an empty slot 1: it moves to the
  // front, and the code the chain head gave the empty slot goes with it.
  if (auto act603 = Rule(s, kProc, 603, [&] { return s.SourceIndex == 1 && s.TargetIndex == 3; })) {
    s.TargetIndex = 1;
    SetCur(s, s.slotAt(3));
    s.CodeString.clear();
  }
  // The number of the previous word as the dispatcher saw it, when it was
  // saved for this word.
  if (auto act604 = Rule(s, kProc, 604,
           [&] { return s.SavedPreviousPluralIndex == s.SourceIndex; }))
    s.PreviousPluralFlag = s.SavedPreviousPlural;
  if (auto act605 = Rule(s, kProc, 605, [&] { return Cur(s) == u"laske"; })) {
    if (s.TargetIndex % 2 == 0) s.TargetIndex -= 1;
    ReadAsThirdPersonVerb(s, u"decrease");
  }
}

// The rules between the block and the events pump.
void AfterInnerBlock(State& s) {
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return IsEntryOf(s.FinnishPostpositions, s.CurrentToken) && s.CurrentClass != kClassVerb;
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord.empty() && BeginsWithCapital(s.token(2)) &&
               SameLower(Cur(s), s.token(0));
      })) {
    MatchCapitalisationAndPlural(s);
    CompleteNounPhrase(s);
  }
  if (auto act609 = Rule(s, kProc, 609,
           [&] { return BeginsWithCapital(Cur(s)) && s.CurrentClass == kClassVerb; })) {
    s.CurrentClass = kClassName;
    s.IngFormFlag = 0;
  }
  s.PumpEvents();
}

}  // namespace

bool Link13InnerBlockAndPassiveRules(State& s) {
  PrepareForInnerBlock(s);
  if (auto act606 = Rule(s, kProc, 606, [&] { return true; })) {
    const Finish said = RuleLink13Block(s);
    if (said != Finish::kGoOn) return true;
  }
  AfterInnerBlock(s);
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return s.CurrentClass == kClassVerb && !s.PendingWord.empty() && s.VerbForm == 0 &&
               s.IngFormFlag == 0 && IsEntryOf(u" i you we they he she it ", s.PendingWord);
      })) {
    return FinishMatchedPrefixedWith(s, s.PendingWord + u" ", u"03");
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && BeginsWithCapital(s.CurrentToken) &&
               Contains(s.slot(-2), u" ") && BeginsWithCapital(s.slot(-2)) && s.genitive(-2) == 0;
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"is not" &&
               s.SourceIndex + 2 >= s.SourceTokenCount && s.PreviousPendingWord.empty();
      })) {
    if (s.TargetIndex == 3) s.setSlot(-2, LowerKeepingNames(s, s.slot(-2)));
    FoldIntoPrevious(s, u"there are no " + s.slot(-2));
    return true;
  }
  if (auto act613 = Rule(s, kProc, 613, [&] { return IsEntryOf(u" and or ", Cur(s)); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass == kClassPhrase && s.slot(-2) == u"and";
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act615 = Rule(s, kProc, 615, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && EndsWith(Cur(s), u" by");
      })) {
    ConjugateEnglishVerb(s);
    return CodeParticiple(s);
  }
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm > 1 && !s.PendingWord.empty() &&
               FindCode(s, kCodeNegation) == 0;
      })) {
    ConjugateEnglishVerb(s);
    if (s.PendingWord == u"his") s.PendingWord = u"he";
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return CodeParticiple(s);
  }
  if (InRange([&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PluralFlag == 1;
      })) {
    if (auto act617 = Rule(s, kProc, 617, [&] { return LowerIs(s.slot(-2), u"one"); })) {
      s.setSlot(-2, s.slot(-2) + u" of the");
      s.PendingWord.clear();
    }
    if (auto act61702 = Rule(s, kProc, 61702, [&] { return IsEntryOf(s.NumberWords, LowerCased(s.slot(-2))); })) {
      s.setSlot(-2, s.slot(-2) + u" of the");
      s.PendingWord.clear();
    }
  }
  const auto passive_participle = [&] {
    return s.CurrentClass == kClassVerb && s.VerbForm == 3 && !Contains(Cur(s), u" ") &&
           s.PendingWord.empty() && s.genitive(0) == 0;
  };
  if (auto act618 = Rule(s, kProc, 618, [&] { return CodesEnd(s, u"01") && passive_participle(); })) {
    const std::u16string auxiliary = s.PreviousPluralFlag == 0 ? u"has been " : u"have been ";
    ConjugateEnglishVerb(s);
    SetCur(s, auxiliary + Cur(s));
    return CodeParticiple(s);
  }
  if (auto act619 = Rule(s, kProc, 619, [&] { return CodesEnd(s, u"88") && passive_participle(); })) {
    ConjugateEnglishVerb(s);
    SetCur(s, u"been " + Cur(s));
    return CodeParticiple(s);
  }
  const auto verb_after_prepositional_noun = [&] {
    return s.TargetIndex > 2 && s.PluralFlag == 0 && s.VerbForm == 0 &&
           IsNounClass(s.PreviousClass) && !s.PreviousPendingWord.empty() &&
           s.CurrentClass == kClassVerb;
  };
  if (auto act620 = Rule(s, kProc, 620, [&] {
        return verb_after_prepositional_noun() && s.CurrentToken != s.token(0);
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return verb_after_prepositional_noun() && s.CurrentToken == s.token(0);
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act622 = Rule(s, kProc, 622, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      }))
    MakeAuxiliaryPerfect(s);
  if (auto act623 = Rule(s, kProc, 623, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassNoun && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (const RuleScope acts624(s); acts624.When(Rule(s, kProc, 624,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             !s.PendingWord.empty() &&
                                                             !s.PreviousPendingWord.empty();
                                                    }) &&
                                               RunTested(s, MergeRepeatedPossessive)))
    return true;
  if (auto act625 = Rule(s, kProc, 625, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && s.token(1) != u" " &&
               s.CurrentClass == kClassVerb && !s.PreviousPendingWord.empty() &&
               s.VerbForm > 0 && !s.PendingWord.empty();
      }))
    MergeAndGoOn(s, Cur(s) + u" " + s.slot(-2));
  if (auto act626 = Rule(s, kProc, 626, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.token(0)) && s.mark(-2) == kMarkGenitive &&
               BeginsLower(s.token(-2));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act627 = Rule(s, kProc, 627, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkNumeral;
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act628 = Rule(s, kProc, 628, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(2) != u" " && s.PreviousPendingWord.empty() &&
               (s.mark(-4, 4) == u"prNu" || s.mark(-4, 4) == u"pr  ");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, JoinedWithPrevious(s) + u" " + s.slot(-4));
    s.CodeString.resize(s.CodeString.size() - 4);
    AppendCode(s, kCodeAbsorbed);
    s.TargetIndex -= 4;
    SetMarkAt(s, s.TargetIndex, u"    ");
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
