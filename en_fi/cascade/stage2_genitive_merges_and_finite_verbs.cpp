// Second-stage rules that merge noun phrases (a number, "ja", "tai", "vai",
// a noun after a modifier), English "'s" genitives, prepositional phrases
// handed to the case endings, and finite verb forms: the third person
// present, the past and the past passive.
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_late_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// The current word folded into the previous slot with a genitive form and
// coded as that slot: T-2 + " " + word, the merged slot coded `code`.
bool FoldCoded(State& s, std::u16string_view word, std::u16string_view code) {
  FoldIntoPrevious(s, s.slot(-2) + u" " + std::u16string(word));
  SetCodeAt(s, s.TargetIndex, code);
  return true;
}

}  // namespace

bool GenitiveMergeAndFiniteVerbRules(State& s, Stage2Call& call) {
  // A number after a preposition and a noun joins the noun's slot.
  if (auto act1301 = Rule(s, kProc, 1301, [&] { return NumericValue(Cur(s)) > 0 && CodesEnd(s, u"9001"); })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1302 = Rule(s, kProc, 1302, [&] {
        return CodesEnd(s, u"2995") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      }))
    TurnPronounIntoGenitive(s, s.TargetIndex - 4);
  if (auto act1303 = Rule(s, kProc, 1303, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               HasPossessiveS(s.token(-2)) && s.token(2) == u"of";
      }))
    s.setToken(2, u"from");
  // A singular "'s" word after punctuation, no function word so far.
  if (auto act1304 = Rule(s, kProc, 1304, [&] {
        return HasPossessiveS(s.token(0)) && s.FunctionCodeSeen == 0 && s.TargetIndex > 2 &&
               IsNounClass(s.CurrentClass) && s.slot(-1) != u" " && s.PluralFlag == 0;
      }))
    return FinishMarked(s, u"01", kMarkGenitive);
  // An adjective after a preposition takes the case (an -sesti adverb not).
  if (auto act1305 = Rule(s, kProc, 1305,
           [&] { return CodesEnd(s, u"90") && s.CurrentClass == kClassModifier; })) {
    if (!EndsWith(Cur(s), u"sesti")) InflectPrepositionalPhrase(s);
    if (WordFinished(s)) return true;
    return Finish(s, u"05");
  }
  // A modifier after a preposition and a modifier: the case, and one slot.
  if (auto act1306 = Rule(s, kProc, 1306,
           [&] { return CodesEnd(s, u"9005") && s.CurrentClass == kClassModifier; })) {
    InflectPrepositionalPhrase(s);
    if (WordFinished(s)) return true;
    FoldWithSeparator(s);
    SetCodeAt(s, s.TargetIndex, u"01");
    return true;
  }
  // A plural noun that opens the sentence: the nominative plural, or the
  // partitive before "of".
  if (auto act1307 = Rule(s, kProc, 1307,
           [&] { return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0; })) {
    const bool before_of = s.token(2) == u"of";
    SetCur(s, NounForm(s, Cur(s), before_of ? 4 : 3));
    s.CodeString = u"01";
    SetMarkAt(s, s.TargetIndex, before_of ? kNoMark : kMarkPlural);
    return true;
  }
  // A participle after an article is a modifier: the past passive participle.
  if (auto act1308 = Rule(s, kProc, 1308, [&] {
        return s.SourceIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" a an the ", s.token(-2)) && !Contains(Cur(s), u" ");
      })) {
    InflectAsPassiveParticipleModifier(s);
  }
  // A verb after a noun: the third person singular of the present.
  if (auto act1309 = Rule(s, kProc, 1309, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PluralFlag > 0;
      })) {
    const std::u16string built = BuildParadigm(s, kParadigmVerb, Cur(s));
    SetCur(s, StemWith(s, built, PresentThirdSingular(s)));
    return Finish(s, u"03");
  }
  // A participle or adjective after a "'s" word: its genitive, in the same
  // slot.
  if (auto act1310 = Rule(s, kProc, 1310, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               HasPossessiveS(s.token(-2));
      })) {
    SetCur(s, VerbFormOf(s, Cur(s), 3));
    return FoldCoded(s, NounForm(s, Cur(s), 1), u"05");
  }
  if (auto act1311 = Rule(s, kProc, 1311, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               HasPossessiveS(s.token(-2));
      }))
    return FoldCoded(s, NounForm(s, Cur(s), 1 + s.PluralFlag), u"05");
  if (auto act1312 = Rule(s, kProc, 1312, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) && HasPossessiveS(s.token(0));
      })) {
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    return FinishMarked(s, u"01", kMarkGenitive);
  }
  if (auto act1313 = Rule(s, kProc, 1313,
           [&] { return CodesEnd(s, u"01") && IsEntryOf(u" ja tai vai ", Cur(s)); })) {
    FoldWithBlank(s);
    return true;
  }
  // A noun after a preposition before punctuation: the case ending.
  if (auto act1314 = Rule(s, kProc, 1314, [&] {
        return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass) && s.token(1) != u" ";
      })) {
    InflectPrepositionalPhrase(s);
    if (WordFinished(s)) return true;
  }
  // A noun after a slot ending in "n ja" in a prepositional phrase: the
  // stem with its last letter doubled and "n", in the same slot.
  if (auto act1315 = Rule(s, kProc, 1315, [&] {
        return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u"n ja");
      })) {
    const std::u16string built = BuildParadigm(s, kParadigmNoun, Cur(s));
    std::u16string& ending = EndingForNumber(s, 5);
    ending = ending + LastChar(ending) + u"n";
    FoldIntoPrevious(s, s.slot(-2) + u" " + StemWith(s, built, ending));
    return true;
  }
  if (auto act1316 = Rule(s, kProc, 1316,
           [&] { return CodesEnd(s, u"9001") && s.CurrentClass == kClassModifier; }))
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
  if (auto act1317 = Rule(s, kProc, 1317,
           [&] { return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassModifier; }))
    return Finish(s, u"05");
  // A singular noun after a modifier joins its slot.
  if (auto act1318 = Rule(s, kProc, 1318, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag == 0;
      }))
    return FoldCoded(s, Cur(s), u"01");
  if (auto act1319 = Rule(s, kProc, 1319, [&] { return FinishedPhraseCodedHere(s); }))
    return Finish(s, u"88");
  // A simple past after a noun: the past stem.
  if (auto act1320 = Rule(s, kProc, 1320, [&] {
        return CodesEnd(s, u"01") && s.FunctionCodeSeen == 0 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 1 && !EndsWith(s.slot(-2), u"t");
      })) {
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    SetCur(s, VerbFormOf(s, verb.word, 2) + verb.rest);
    return FinishMarked(s, u"03", kMarkPastTense);
  }
  // "was", "were" or "oli" as the sentence's first auxiliary: the past
  // passive, the auxiliary emptied.
  if (auto act1321 = Rule(s, kProc, 1321, [&] {
        return call.FirstAuxiliarySlot > 0 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" was were oli ", s.slotAt(call.FirstAuxiliarySlot));
      })) {
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    SetCur(s, VerbFormOf(s, verb.word, 6) + verb.rest);
    AppendCode(s, u"03");
    SetMarkAt(s, s.TargetIndex, kMarkPastParticiple);
    s.setSlotAt(call.FirstAuxiliarySlot, u"");
    return true;
  }
  // An adjective after a postposition: the genitive.
  if (auto act1322 = Rule(s, kProc, 1322,
           [&] { return CodesEnd(s, u"61") && s.CurrentClass == kClassModifier; })) {
    if (!EndsWith(Cur(s), u"n")) SetCur(s, NounForm(s, Cur(s), 1));
    return FinishMarked(s, u"01", kMarkGenitive);
  }
  // A plural noun with no function word so far: the partitive plural, after
  // an -maton or -mätön adjective in the partitive too.
  if (auto act1323 = Rule(s, kProc, 1323, [&] {
        return s.FunctionCodeSeen == 0 && s.CurrentClass < kClassName && s.PluralFlag > 0;
      })) {
    if (EndsWith(s.slot(-2), u"maton")) s.setSlot(-2, s.slot(-2) + u"ta");
    if (EndsWith(s.slot(-2), u"mätön")) s.setSlot(-2, s.slot(-2) + u"tä");
    SetCur(s, NounForm(s, Cur(s), 4));
    return Finish(s, u"01");
  }
  // After a postposition and a pronoun.
  if (auto act1324 = Rule(s, kProc, 1324,
           [&] { return CodesEnd(s, u"6129") && s.CurrentClass == kClassModifier; }))
    s.CurrentClass = kClassNoun;
  if (auto act1325 = Rule(s, kProc, 1325, [&] {
        return CodesEnd(s, u"6129") && IsNounClass(s.CurrentClass) && s.token(1) != u" ";
      })) {
    s.setSlot(-4, s.slot(-2) + u" " + NounForm(s, Cur(s), 1 + s.PluralFlag) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    CutCodesAndAppend(s, 4, kCodeAbsorbed);
    return true;
  }
  if (auto act1326 = Rule(s, kProc, 1326, [&] {
        return CodesEnd(s, u"6129") && IsNounClass(s.CurrentClass) && s.token(1) == u" ";
      })) {
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    return Finish(s, u"01");
  }
  return false;
}

}  // namespace kelvor::enfi
