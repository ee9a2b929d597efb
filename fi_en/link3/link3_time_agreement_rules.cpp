// Rules of the third link that move "still" in front of its verb, make
// "from" + season or month + "saakka" into "since", fix "have" before
// participles, make a verb agree with a subject pronoun or a sentence-initial
// noun, add "is" to opening question words, join possessive phrases, hide an
// auxiliary "is" at a clause break, give a partitive object "a"/"an", and
// finish held verbs and the phrases with "support", "just as" and "to have ".
#include "fi_en/chain/link_actions.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/genitive_subject.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// Rules 1 to 13: true when one ended the word.
bool Link3TimeSubjectRules(State& s) {
  const auto viela_after_negation = [&](int slot) {
    return Cur(s) == u"still" && LowerToken(s, 0) == u"vielä" &&
           Contains(u" " + LowerSlot(s, slot) + u" ", u" not ");
  };
  // Unlike 601 (and link 9's "is still not"), "vielä" right after a negation joins it as "not yet": "still i have not" reads "nevertheless".
  if (auto act90012 = Rule(s, kProc, 90012, [&] {
        return viela_after_negation(-2) && EndsWith(LowerSlot(s, -2), u" not") &&
               GetCodeAt(s, s.TargetIndex - 2) != u"78";
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" yet");
    return true;
  }
  // Unlike 601, "vielä" after a negated verb, ending its clause or before the verb, stays behind the "not" as "yet" ("did not come yet").
  if (auto act90013 = Rule(s, kProc, 90013, [&] {
        return viela_after_negation(-2) &&
               (s.token(1) != u" " || GetCodeAt(s, s.TargetIndex - 2) == u"78");
      })) {
    SetCur(s, u"yet");
  }
  if (auto act601 = Rule(s, kProc, 601, [&] { return CodesEnd(s, u"03") && Cur(s) == u"still"; })) {
    FoldIntoPrevious(s, u"still " + s.slot(-2));
    return true;
  }
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return IsEntryOf(u" spring summer autumn winter ", Cur(s)) && s.PendingWord == u"from" &&
               s.token(2) == u"saakka";
      })) {
    s.SourceIndex += 2;
    s.PendingWord = u"since";
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return IsEntryOf(s.MonthWords, Cur(s)) && s.PendingWord == u"from" &&
               s.token(2) == u"saakka";
      })) {
    s.SourceIndex += 2;
    s.PendingWord = u"since";
  }
  if (auto act604 = Rule(s, kProc, 604,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1; })) {
    std::u16string previous = ReplaceWholeWords(s.slot(-2), u"Are ", u"have ");
    s.setSlot(-2, ReplaceWholeWords(previous, u"Am ", u"have "));
  }
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && IsEntryOf(u" he she it ", LowerSlot(s, -4));
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act606 = Rule(s, kProc, 606, [&] {
        return IsEntryOf(u" what where when why how ", LowerCased(s.slotAt(1))) &&
               s.sentenceIsQuestion() && s.CurrentClass == kClassVerb && s.PluralFlag > 0;
      })) {
    s.setSlotAt(1, s.slotAt(1) + u" is");
    s.PluralFlag = 0;
    s.IngFormFlag = 1;
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.PendingWord.empty();
      })) {
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    return FinishMatchedWith(s, u"01");
  }
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return CodesEnd(s, u"9805") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(kPossessiveDeterminers, s.PendingWord) && s.mark(-2) == kMarkGenitive;
      })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    FoldFourBack(s, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return CodesEnd(s, u"29") && EndsWith(Cur(s), u"ing") && LowerSlot(s, -2) == u"they";
      }))
    s.setSlot(-2, s.slot(-2) + u" are");
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"i" &&
               !EndsWith(s.TypedWord, u"n");
      }))
    s.PendingWord.clear();
  // The first auxiliary "is" of the sentence, at a clause break, is written
  // "xs" so that no later rule takes it for "is"; the output's post-editing
  // makes it "is" again.
  if (auto act611 = Rule(s, kProc, 611, [] { return true; })) {
    const int p = FirstCodeSlot(s, kCodeAuxiliary);
    if (InRange([&] { return s.token(1) != u" "; })) FiEn(s).ClauseBreakPosition = s.SourceIndex + 1;
    if (p > 0 && FiEn(s).ClauseBreakPosition == s.SourceIndex + 1 && s.VerbForm != 2 &&
        s.slotAt(p) == u"is") {
      SetCodeAt(s, p, kCodeAbsorbed);
      s.setSlotAt(p, u"xs");
    }
  }
  // Departs from the rule below, which gives a verb after a plural noun
  // subject "are" and its -ing form, also a modal ("children are should
  // sleep"): a modal or "had to" stands as it is.
  if (auto act90004 = Rule(s, kProc, 90004, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.PreviousClass) && s.CurrentClass == kClassVerb &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.HeldVerb.empty() &&
               s.VerbForm == 0 && IsObligationReading(Cur(s)) && !StartsWith(Cur(s), u"have to");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.PreviousClass) && s.CurrentClass == kClassVerb &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.HeldVerb.empty() && s.VerbForm == 0;
      })) {
    if (s.TrackedPossessive != u"her") s.TrackedPossessive = u"his";
    if (LowerSlot(s, -2) == u"people") s.PreviousPluralFlag = 1;
    const std::u16string ending = Right(s.token(0), 2);
    if (Len(ending) == 2 && Contains(u"aaää", ending)) s.PluralFlag = 1;
    if (EndingInList(u" vat vät ", s.CurrentToken, 3)) s.PluralFlag = 1;
    // A verb that already is a form of "be" agrees as it stands ("ovat
    // olleet"): it gets neither a second "are" nor a plural ending, and the
    // rules go on.
    const bool agrees = OpensWithFiniteBe(Cur(s));
    if (!agrees && s.PreviousPluralFlag > 0) {
      s.IngFormFlag = 1;
      MakeIngForm(s);
      SetCur(s, u"are " + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
    if (!agrees && s.PluralFlag > 0) {
      PluraliseEnglishNoun(s);
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return (s.Headword + u"ta" == s.TypedWord || s.Headword + u"tä" == s.TypedWord) &&
               CodesEnd(s, u"03") && IsNounClass(s.CurrentClass);
      })) {
    SetCur(s, std::u16string(VowelArticle(Cur(s))) + u" " + Cur(s));
    return FinishWith(s, u"01");
  }
  return false;
}

// Rules 14 to 25: held verbs and fixed phrases.
bool Link3HeldPhraseRules(State& s) {
  if (auto act614 = Rule(s, kProc, 614, [&] { return Cur(s) == u"pull" && s.token(4) == u"pois"; })) {
    SetCur(s, Cur(s) + u" out of");
    s.setToken(4, u"");
  }
  if (auto act615 = Rule(s, kProc, 615, [&] { return Cur(s) == u"do" && !s.HeldPhraseVerb.empty(); })) {
    SetCur(s, u"does");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               !s.HeldPhraseVerb.empty();
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act617 = Rule(s, kProc, 617, [&] { return !s.PendingWord.empty() && !s.HeldPhraseVerb.empty(); })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
  }
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               EndingInList(u" tu ty ", s.TypedWord, 2);
      })) {
    if (IsEntryOf(u" was were ", s.slot(-2))) s.setSlot(-2, u"had been");
    AbsorbPrevious(s);
  }
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    if (s.slot(-2) == u"well") s.setSlot(-2, u"really");
    if (s.slot(-2) == u"one" && InRange([&] { return s.token(-2) == u"yhtä"; }))
      s.setSlot(-2, u"just as");
  }
  if (auto act620 = Rule(s, kProc, 620, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark && s.token(-1) == u", ";
      }))
    AbsorbPrevious(s);
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"support" && s.CurrentClass == kClassVerb &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.CurrentClass = kClassNoun;
    FoldIntoPrevious(s, Cur(s) + u" of the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  // A pending "without" is kept by a modifier and by a noun in the abessive
  // ("rahatta": without money).
  if (auto act622 = Rule(s, kProc, 622, [&] {
        return s.PendingWord == u"without" && s.CurrentClass != kClassModifier &&
               !(IsNounClass(s.CurrentClass) && EndingInList(u" tta ttä ", s.TypedWord, 3));
      }))
    s.PendingWord.clear();
  if (auto act623 = Rule(s, kProc, 623, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && EndsWith(s.slot(-2), u" and");
      }))
    AbsorbPrevious(s);
  if (auto act624 = Rule(s, kProc, 624, [&] {
        return Cur(s) == u"his spouse" && s.token(1) == u" " && BeginsWithCapital(s.token(2));
      })) {
    s.CurrentClass = kClassNoun;
    CompleteNounPhrase(s);
  }
  if (auto act625 = Rule(s, kProc, 625, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to have ") && s.slot(-2) == u"are";
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have ", u""));
    s.setSlot(-2, u"have");
  }
  return false;
}

}  // namespace

bool Link3TimeAgreementRules(State& s) {
  if (Link3TimeSubjectRules(s)) return true;
  return Link3HeldPhraseRules(s);
}

}  // namespace kelvor::fien
