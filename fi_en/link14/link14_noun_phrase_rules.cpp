// Link 14: noun phrases built from several slots (a modifier, numeral or
// genitive merged with the following noun, a possessive in front of the
// phrase, a prepositional phrase moved behind the noun after it, "after"
// phrases), genitive marks and codes, nouns coordinated through the
// look-ahead past "ja"/"tai"/"vai", verb forms after "must not", " by" and
// plural subjects, a few fixed words, the case ending the next word reads,
// and a held verb placed after a noun.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

// Slot -2, the separator and the current word in slot -2, which becomes the
// current word and still needs its code.

// The noun goes in front of the prepositional phrase in slot -2: the first
// word of that slot is a case preposition and the slot is marked "pr".
bool NounBeforePrepositionalPhrase(const State& s) {
  const long blank = FirstBlank(s.slot(-2));
  if (blank == 0) return false;
  return Contains(s.CasePrepositions.Text(), u" " + Lower(Left(s.slot(-2), blank))) &&
         s.mark(-2) == kMarkPreposition;
}

bool MergeRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-4, 4) == u"ptg1";
      })) {
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
    AbsorbPrevious(s);
  }
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               StartsWith(Cur(s), u"after ") && !s.PreviousPendingWord.empty();
      })) {
    FoldIntoPrevious(s, Cur(s) + u", " + s.slot(-2));
    SetMarkRel(s, 0, kNoMark);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && s.PreviousClass == kClassModifier;
      }))
    MergeWithSeparator(s);
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MergeWithSeparator(s);
    SetMarkRel(s, 0, kNoMark);
  }
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return s.CodeString == u"0103" && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPastParticiple;
      }))
    AbsorbPrevious(s);
  if (auto act606 = Rule(s, kProc, 606,
           [&] { return CodesEnd(s, u"0105") && PlainNoun(s) && s.mark(-4, 4) == u"pr  "; })) {
    // The modifier and the noun go in front of the prepositional phrase,
    // whose noun's code stands for the joined slot.
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return CodesEnd(s, u"0105") && s.CurrentClass == kClassAdposition &&
               SlotNumber(s, -2) > 0 && s.mark(-4, 4) == u"g1  ";
      })) {
    // The numeral keeps its own slot, coded as absorbed; the adposition
    // goes in front of the genitive.
    s.setSlot(-4, Cur(s) + u", " + s.slot(-4));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act608 = Rule(s, kProc, 608,
           [&] { return CodesEnd(s, u"05") && PlainNoun(s) && s.mark(-2) == kMarkNumeral; })) {
    s.PluralFlag = 1;
    MergeWithSeparator(s);
    SetMarkRel(s, 0, kNoMark);
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return s.HeldVerb.empty() && CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.Headword == s.token(0) && s.VerbForm == 0 && s.PreviousPluralFlag > 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
      s.PendingWord.empty()) {
    if (auto act610 = Rule(s, kProc, 610, [&] { return s.slot(-4) == u"is"; })) s.setSlot(-4, u"has");
    if (auto act61002 = Rule(s, kProc, 61002, [&] { return s.slot(-4) == u"are"; })) s.setSlot(-4, u"have");
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return Cur(s) == u"meet" && s.CurrentToken == u"tapaa" && s.mark(-2) == kMarkNumeral;
      })) {
    ReadAsPluralNoun(s, u"way");
  }
  return false;
}

// A noun before "ja"/"tai"/"vai": the noun after the conjunction joins it
// when the look-ahead accepts it, and the rules below go on with the joined
// slot; otherwise the noun is finished here.
bool CoordinationRule(State& s) {
  const RuleScope acts612(s);
  if (!Rule(s, kProc, 612, [&] {
        return IsNounClass(s.CurrentClass) && IsEntryOf(u" ja tai vai ", s.token(2)) &&
               s.PendingWord.empty();
      }))
    return false;
  MatchCapitalisationAndPlural(s);
  if (!s.PendingWord.empty()) SetCur(s, s.PendingWord + u" " + Cur(s));
  if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
  LookAheadPastConjunction(s);
  if (Contains(Cur(s), u" and ") || Contains(Cur(s), u" or ")) return false;
  // Not joined: the noun is finished with its own code.
  if (!WordFinished(s)) AppendCode(s, u"01");
  return true;
}

bool GenitiveMarkRules(State& s) {
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty() && LowerIs(s.slot(-2), u"must not");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) != kMarkGenitive;
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act615 = Rule(s, kProc, 615, [&] { return Cur(s) == u"burnt" && s.CurrentToken == u"palanut"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act616 = Rule(s, kProc, 616, [&] { return Cur(s) == u"did there stay"; })) {
    SetCur(s, u"did");
    s.HeldVerb = u"stay";
    s.CurrentClass = kClassPhrase;
    AppendCode(s, kCodeAbsorbed);
    SetMarkRel(s, 0, u"??");
    return true;
  }
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return Contains(Cur(s), u" ") && CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.PluralFlag == 0 && s.PendingWord.empty() && s.VerbForm == 0;
      }))
    s.PluralFlag = 1;
  if (auto act618 = Rule(s, kProc, 618, [&] { return s.CurrentClass == kClassModifier && s.genitive(0) > 0; })) {
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PluralFlag == 1 &&
               s.PendingWord.empty();
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act620 = Rule(s, kProc, 620, [&] { return CodesEnd(s, u"78") && PlainNoun(s); })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" by");
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act622 = Rule(s, kProc, 622, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               s.PendingWord == s.TrackedPossessive && s.PreviousPendingWord.empty();
      })) {
    // The possessive goes in front of the modifier and the noun; the
    // modifier's code stands for the joined slot.
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 2;
    s.PendingWord.clear();
    s.CurrentClass = kClassPhrase;
    return true;
  }
  if (auto act623 = Rule(s, kProc, 623, [&] {
        return CodesEnd(s, u"0101") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  return false;
}

}  // namespace

bool Link14NounPhraseRules(State& s, Link14Locals&) {
  return MergeRules(s) || CoordinationRule(s) || GenitiveMarkRules(s) || Link14PhraseOrderRules(s);
}

// Prepositional phrases behind their noun, participles with " by", the
// pending preposition before names and the case ending of the word.
bool Link14PhraseOrderRules(State& s) {
  if (auto act624 = Rule(s, kProc, 624, [&] { return IsNounClass(s.CurrentClass) && !s.PendingWord.empty(); }))
    s.setGenitive(0, 0);
  if (FinishGenitiveAfterNoun(s, kProc, 625)) return true;
  if (auto act626 = Rule(s, kProc, 626, [&] {
        return CodesEnd(s, u"01") && PlainNoun(s) && NounBeforePrepositionalPhrase(s);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act627 = Rule(s, kProc, 627, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Contains(s.slot(-2), u" ");
      })) {
    AbsorbPrevious(s);
    SetMarkRel(s, 0, kMarkGenitive);
  }
  if (auto act628 = Rule(s, kProc, 628, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" tta ttä ", s.CurrentToken, 3);
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act629 = Rule(s, kProc, 629, [&] { return Cur(s) == u"leading" && BeginsUpper(s.token(2)); }))
    CompleteNounPhrase(s);
  if (auto act630 = Rule(s, kProc, 630, [&] { return StartsWith(Cur(s), u"to have "); })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act631 = Rule(s, kProc, 631,
           [&] { return s.CurrentClass == kClassVerb && EndsWith(Cur(s), u" by"); })) {
    if (s.VerbForm > 1) ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act632 = Rule(s, kProc, 632, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkNumeral;
      })) {
    MergeWithSeparator(s);
    SetMarkRel(s, 0, kNoMark);
  }
  if (auto act633 = Rule(s, kProc, 633, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               (CodesEnd(s, u"98") || IsEntryOf(u" too almost every ", s.slot(-2)));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act634 = Rule(s, kProc, 634, [&] {
        return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() && BeginsUpper(s.token(2)) &&
               s.token(1) == u" " && BeginsLower(s.token(0)) && s.genitive(-2) == 0;
      })) {
    const std::u16string joint = Contains(Cur(s), u" ") ? u" " : u" the ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + joint + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act635 = Rule(s, kProc, 635, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-4, 4) == u"g1pp" && EndsWith(s.slot(-2), u" by");
      })) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act636 = Rule(s, kProc, 636, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               Contains(s.slot(-2), u"'s");
      }))
    AbsorbPrevious(s);
  if (auto act637 = Rule(s, kProc, 637, [&] { return IsNounClass(s.CurrentClass) && !s.PendingWord.empty(); }))
    FiEn(s).LastCaseEnding = Right(s.token(0), 3);
  if (auto act638 = Rule(s, kProc, 638, [&] { return s.CurrentClass > kClassName; })) FiEn(s).LastCaseEnding = u"xxx";
  if (auto act639 = Rule(s, kProc, 639, [&] {
        return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() && !s.HeldVerb.empty();
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
  }
  return false;
}

}  // namespace kelvor::fien
