// The opening rules of the third link: a pending "without" on -tta nouns,
// "is not" before verbs, genitive plurals, adverbs, numbers and names joined
// to the slot before them, "between" phrases, single-word fixes, the
// s-genitive and clock hours after "kello"; then fixed phrases, object
// pronouns, absorbed negated auxiliaries, quantities, "and" and noun pairs.
#include "fi_en/chain/link_actions.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// A rule that tests how slot t ends.
// Absorbed negated auxiliaries.
constexpr TextRow kNegatedAuxiliaries[] = {
    {213, u" do not"}, {214, u" does not"}, {215, u" did not"}};

// The rules that need no slot two back: true when one ended the word.
bool Link3EntryRules(State& s) {
  // "without" stays on an abessive ("rahatta": without money); a noun read
  // as the partitive of an -us/-ys noun ("rakkautta": love) drops it.
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord == u"without" &&
               EndingInList(u" utta yttä ", s.TypedWord, 4) && EndingInList(u" us ys ", LowerCased(s.Headword), 2);
      }))
    s.PendingWord.clear();
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.slot(-4) == u"it is not";
      }))
    s.setSlot(-4, u"it has not");
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0;
      })) {
    PluraliseEnglishNoun(s);
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               EndsWith(s.token(-2), u"sti");
      })) {
    FoldIntoPrevious(s, u"to " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, u"03");
    return true;
  }
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               IsEntryOf(s.NumberWords, Cur(s)) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.mark(-2) == kNoMark;
      })) {
    return FinishFoldedWithBlankMarked(s, kMarkNumeral);
  }
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return CodesEnd(s, u"8805") && IsNounClass(s.CurrentClass) && s.TypedWord == s.Headword &&
               s.mark(-4, 4) == u"prpp";
      })) {
    SetCodeRel(s, -4, u"0103");
    if (s.token(1) == u" ") {
      AppendCode(s, u"01");
      return true;
    }
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && Contains(s.slot(-4), u" and ") && s.slot(-2) == u"between";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldFourBack(s, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    return true;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kNoMark && BeginsWithCapital(s.token(-2));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return CodesEnd(s, u"010301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-6) == kNoMark && s.genitive(-2) > 0;
      }))
    AbsorbPrevious(s);
  if (auto act110 = Rule(s, kProc, 110, [&] { return s.CurrentClass == kClassGenitiveEntry; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               Contains(s.slot(-4), u"is not ");
      }))
    s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u"is not ", u"does not "));
  if (auto act112 = Rule(s, kProc, 112, [&] {
        return s.CodeString == u"01" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(1) != u" " && s.mark(-2) == kMarkPreposition &&
               s.TargetIndex == 3;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetMarkAt(s, 1, kNoMark);
    return true;
  }
  return false;
}

// The rules tested only when two slots stand before the word.
bool Link3SecondSlotRules(State& s) {
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return s.slot(-2) == u"ended" && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword;
      }))
    s.setSlot(-2, u"decided");
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return s.PreviousClass == kClassModifier && s.CurrentClass == kClassVerb &&
               LowerSlot(s, -2) == u"older";
      })) {
    s.setSlot(-2, u"parent");
    SetCodeRel(s, -2, u"01");
  }
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               s.slot(-2) == u"doesn't come";
      })) {
    s.setSlot(-2, u"doesn't");
    s.PendingWord.clear();
  }
  if (auto act116 = Rule(s, kProc, 116, [&] { return s.TargetIndex % 2 == 0 && s.slot(-1) == Cur(s); }))
    s.TargetIndex -= 1;
  if (auto act117 = Rule(s, kProc, 117, [&] { return Cur(s) == u"up to" && NumericValue(s.token(-2)) > 0; })) {
    FoldIntoPrevious(s, u"up to the " + s.slot(-2));
    return true;
  }
  if (auto act118 = Rule(s, kProc, 118,
           [&] { return s.slot(-2) == u"can be" && s.CurrentClass == kClassVerb; })) {
    ConjugateAsPerfectParticiple(s);
    return FinishWith(s, u"03");
  }
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag == 0 && Cur(s) == u"have been";
      }))
    SetCur(s, u"has been");
  // Unlike 120, which gives an infinitive after a modifier "to": in a
  // question opened by a modal, an adverb between its subject and the
  // infinitive leaves the modal's bare verb ("Voiko hän todella soittaa?":
  // "Can he really call?", not "Can he really to call?"); a time word there
  // goes after the verb ("Voiko äitisi huomenna tulla?": "Can your mother
  // come tomorrow?"). The subject is the noun phrase after the modal, or
  // the pronoun the modal took from its person ending ("Voitko": "Can you").
  if (auto act90032 = Rule(s, kProc, 90032, [&] {
        const FirstWordSplit modal = SplitFirstWord(Lower(s.slotAt(1)));
        return CodesEnd(s, u"05") && InfinitiveForm(s) && s.sentenceIsQuestion() &&
               IsEntryOf(u" can could may might must should would ", modal.word) &&
               (s.TargetIndex > 6 || IsEntryOf(u" i you we they ", CutFirstWord(modal.rest))) &&
               NounPhraseAfterOpeningWord(s);
      })) {
    if (IsEntryOf(u" tomorrow today tonight now later soon again ", Lower(s.slot(-2)))) {
      SetCur(s, Cur(s) + u" " + s.slot(-2));
      s.setSlot(-2, u"");
      SetCodeRel(s, -2, kCodeAbsorbed);
    }
    return FinishWith(s, u"03");
  }
  if (auto act120 = Rule(s, kProc, 120, [&] { return CodesEnd(s, u"05") && InfinitiveForm(s); })) {
    return FinishAsToInfinitive(s);
  }
  // A partitive noun ("talon ovea") after a genitive: the genitive takes
  // the English s-genitive.
  if (auto act121 = Rule(s, kProc, 121, [&] {
        const std::u16string& t = s.tokenRefRel(0);
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               (t == s.Headword + u"ta" || t == s.Headword + u"tä") && s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, s.slot(-2) + (s.PreviousPluralFlag == 0 ? u"'s" : u"'"));
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.TypedWord) && s.mark(-2) == kMarkGenitive &&
               NotUpperStart(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act123 = Rule(s, kProc, 123,
           [&] { return IsEntryOf(s.NumberWords, s.slot(-2)) && s.mark(-2) == kNoMark; }))
    SetMarkRel(s, -2, kMarkNumeral);
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return IsNounClass(s.CurrentClass) && IsEntryOf(u" many few several ", s.slot(-2));
      }))
    s.PluralFlag = 1;
  if (auto act125 = Rule(s, kProc, 125, [&] { return Contains(s.slot(-2), u" of "); })) s.setGenitive(-2, 0);
  // "kello 7": the hour as "07:00", "kello 11" as "11:00".
  if (auto act126 = Rule(s, kProc, 126, [&] { return NumericValue(Cur(s)) > 0 && s.token(-2) == u"kello"; })) {
    if (Len(Cur(s)) == 2) SetCur(s, Cur(s) + u":00");
    if (Len(Cur(s)) == 1) SetCur(s, u"0" + Cur(s) + u":00");
  }
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               StartsWith(s.slot(-2), u"is not ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is not ", u"does not "));
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm > 0 && StartsWith(s.slot(-2), u"is not ");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is not ", u"has not "));
    s.VerbForm = 2;
  }
  return false;
}

// Fixed phrases, pronouns, absorbed auxiliaries and quantities.
bool Link3PhraseQuantityRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201,
           [&] { return Cur(s) == u"is returning" && s.SourceIndex + 2 >= s.SourceTokenCount; }))
    SetCur(s, u"is burning");
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkNumeral;
      })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    SetMarkRel(s, -2, kMarkGenitive);
    FoldWithBlank(s);
    return true;
  }
  if (auto act203 = Rule(s, kProc, 203, [&] { return Cur(s) == u"person" && s.PluralFlag > 0; })) {
    SetCur(s, u"people");
    s.CurrentClass = kClassName;
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      }))
    AbsorbPrevious(s);
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag == 0 && s.PreviousPluralFlag > 0 && s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  // "vuotta ... asti" keeps "for years" for the later "since"/"until" rules.
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return Cur(s) == u"for years" && NumericValue(s.token(2)) > 0 &&
               !InRange([&] { return IsEntryOf(u" asti saakka lähtien ", s.token(4)); });
      })) {
    SetCur(s, u"year");
    s.setGenitive(0, 1);
  }
  if (auto act208 = Rule(s, kProc, 208, [&] { return Cur(s) == u"were"; })) s.CurrentClass = kClassAuxiliary;
  if (auto act209 = Rule(s, kProc, 209, [&] { return IsEntryOf(u" me us them him ", Cur(s)); }))
    s.CurrentClass = kClassPhrase;
  if (auto act210 = Rule(s, kProc, 210, [&] { return Cur(s) == u"he" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"she");
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act212 = Rule(s, kProc, 212,
           [&] { return EndsWith(Cur(s), u" by") && s.CurrentClass == kClassPhrase; })) {
    s.CurrentClass = kClassVerb;
    return FinishAsPastParticiple(s);
  }
  if (RunRuleRows(
          s, kProc, kNegatedAuxiliaries,
          [&](const TextRow& row) { return EndsWith(Cur(s), row.looks_for); },
          [&](const TextRow&) {
            AppendCode(s, kCodeAbsorbed);
            return true;
          }))
    return true;
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               LowerSlot(s, -2) == u"part";
      })) {
    s.setSlot(-2, u"some");
    SetCodeRel(s, -2, u"05");
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u"kilos");
      })) {
    PluraliseEnglishNoun(s);
    FoldIntoPrevious(s, s.slot(-2) + u" of " + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               IsEntryOf(kModals, s.slot(-2));
      }))
    s.PluralFlag = 0;
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"per cent" && NumericValue(s.token(-2)) > 0;
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    MergeAndGoOn(s, s.slot(-2) + u" per cent");
  }
  return false;
}

// "and", noun pairs and the first words of a sentence.
bool Link3PairRules(State& s) {
  if (auto act220 = Rule(s, kProc, 220, [&] { return CodesEnd(s, u"01") && Cur(s) == u"and"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.token(-3) == u"- " &&
               s.slot(-2) == u"and";
      })) {
    const int genitive = s.genitive(0);
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    s.setGenitive(0, genitive);
  }
  if (auto act222 = Rule(s, kProc, 222, [&] {
        return s.CodeString == u"010301" && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u" and");
      }))
    MergeWithBlank(s);
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return s.CodeString == u"0103" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.token(1) != u" " && GetMarkAt(s, 1) == kMarkPreposition;
      })) {
    MatchCapitalisationAndPlural(s);
    const std::u16string first = s.slot(-4);
    s.setSlot(-4, Cur(s));
    SetCur(s, first);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act224 = Rule(s, kProc, 224, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0;
      })) {
    s.CodeString = u"03";
    return true;
  }
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return s.CodeString == u"0105" && IsNounClass(s.CurrentClass) && s.token(2) == u"ja" &&
               s.PendingWord.empty() && s.genitive(0) == 0 && s.mark(-4, 4) == u"pr  ";
      })) {
    return FinishMatchedTakingAnd(s, u"01");
  }
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.mark(-2) == kNoMark &&
               NumericValue(s.token(-2)) > 0;
      }))
    SetMarkRel(s, -2, kMarkNumeral);
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               LowerSlot(s, -2) == LowerToken(s, -2);
      })) {
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act228 = Rule(s, kProc, 228, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               LowerSlot(s, -2) == LowerToken(s, -2);
      })) {
    return FinishMatchedFoldedAfterPendingWord(s, u" ", u" ");
  }
  if (auto act229 = Rule(s, kProc, 229, [&] {
        return s.CodeString.empty() && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    s.CodeString = u"05";
    return true;
  }
  if (auto act230 = Rule(s, kProc, 230, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               s.PendingWord.empty() && BeginsWithCapital(s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    MergeTakingGenitive(s);
  }
  return false;
}

}  // namespace

bool Link3OpeningRules(State& s) {
  if (Link3EntryRules(s)) return true;
  if (s.TargetIndex > 2 && Link3SecondSlotRules(s)) return true;
  return false;
}

bool Link3NumberPronounRules(State& s) {
  if (Link3PhraseQuantityRules(s)) return true;
  return Link3PairRules(s);
}

}  // namespace kelvor::fien
