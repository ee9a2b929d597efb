// The second English-to-Finnish stage: its opening rules, its rule groups in
// order with the word-sense choices in the middle, and the last stage run
// for every word that no rule ended.
#include <cassert>

#include "en_fi/cascade/cascade.h"
#include "en_fi/cascade/stage2_early_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/cascade/word_sense_choices.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor {

namespace enfi {

bool FinishedPhraseCodedHere(const State& s) {
  return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassPhrase &&
         !(EndsWith(s.slot(0), u" menossa") && s.token(2) == u"to");
}

namespace {

constexpr const char* kProc = kStage2Proc;

// Re-classing, "of" and numerals, -minen nouns and verbs handed to the
// verb-phrase rules, before the rule groups.
bool OpeningRules(State& s, Stage2Call& call) {
  if (auto act101 = Rule(s, kProc, 101, [&] { return s.Headword == u"as # result of"; })) {
    SetCur(s, u"seurauksena");
    s.CurrentClass = kClassFinnishPostposition;
  }
  if (auto act102 = Rule(s, kProc, 102, [&] { return CodesEnd(s, u"03") && Cur(s) == u"ala"; })) {
    SetCur(s, u"kaupankäynti");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act103 = Rule(s, kProc, 103, [&] { return IsEntryOf(u" olen olet olemme ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act104 = Rule(s, kProc, 104, [&] { return IsEntryOf(u" my your our their his her its ", Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act105 = Rule(s, kProc, 105, [&] { return s.CurrentClass == kClassName; }))
    s.CurrentClass = kClassNoun;
  if (auto act106 = Rule(s, kProc, 106, [&] { return s.CurrentClass == kClassGenitiveEntry; }))
    s.CurrentClass = kClassNoun;
  // A verb form of its own reading goes to the verb-phrase rules and no further.
  if (auto act107 = Rule(s, kProc, 107, [&] { return s.CurrentClass == kClassFormReading7; })) {
    TranslateVerbPhrase(s);
    return true;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.token(-2) == u"being";
      })) {
    s.setSlot(-2, u"is");
    RecodeBack(s, 2, u"95");
  }
  if (auto act109 = Rule(s, kProc, 109,
           [&] { return CodesEnd(s, u"29") && s.CurrentClass == kClassModifier; }))
    return FinishWith(s, u"05");
  // A noun after a numeral after "of" joins the numeral's slot.
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return CodesEnd(s, u"9105") && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkNumeral;
      })) {
    s.PluralFlag = 1;
    MergeWithBlank(s);
    MarkCurrent(s, kNoMark);
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.slot(-2) == u"puolestaan";
      }))
    RecodeBack(s, 2, u"61");
  if (auto act112 = Rule(s, kProc, 112,
           [&] { return CodesEnd(s, u"0188") && s.CurrentClass == kClassModifier; }))
    RecodeBack(s, 4, u"88");
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return CodesEnd(s, u"61") && s.CurrentClass == kClassPossessive && s.slot(-2) == u"yli";
      })) {
    s.setSlot(-2, u"from");
    RecodeBack(s, 2, u"90");
  }
  // A noun after a genitive joins its slot.
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkGenitive;
      })) {
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    MergeWithBlank(s);
  }
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 0;
      }))
    return FinishWith(s, u"03");
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return CodesEnd(s, u"05") && s.VerbForm > 0 && EndsWith(s.slot(-2), u"sti");
      })) {
    s.VerbForm = 2;
    if (WordEnded(s, TranslateVerbPhrase(s))) return true;
  }
  if (auto act117 = Rule(s, kProc, 117, [&] { return NumberAbove0(Cur(s)) && CodesEnd(s, u"91"); })) {
    MarkCurrent(s, kMarkNumeral);
    return FinishWith(s, u"05");
  }
  if (auto act118 = Rule(s, kProc, 118,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"of" && s.mark(0) != kMarkGenitive; }))
    return FinishWith(s, u"91");
  // "ja" or "tai" after "of" and a noun goes into the noun's slot.
  if (auto act119 = Rule(s, kProc, 119,
           [&] { return CodesEnd(s, u"9101") && IsEntryOf(u" ja tai ", Cur(s)); })) {
    FoldWithBlank(s);
    return true;
  }
  // A -minen noun after punctuation reads as "doing": "tekemässä".
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return EndsWith(Cur(s), u"minen") && s.TargetIndex > 2 && s.token(-1) != u" ";
      })) {
    const std::u16string vowel = Harmony(Cur(s));
    SetCur(s, ReplaceAll(Cur(s), u"minen", u"m" + vowel + u"ss" + vowel));
    return FinishWith(s, u"88");
  }
  if (auto act121 = Rule(s, kProc, 121, [&] { return s.CurrentClass == kClassVerb; })) {
    if (WordEnded(s, TranslateVerbPhrase(s))) return true;
  }
  if (auto act122 = Rule(s, kProc, 122, [&] { return true; })) CountFunctionCodes(s, call);
  // A plural noun after a modifier ending in "va": the modifier's plural stem.
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0;
      })) {
    if (EndsWith(s.slot(-2), u"va")) s.setSlot(-2, DropLast(s.slot(-2)) + u"ia");
    if (EndsWith(s.slot(-2), u"vä")) s.setSlot(-2, DropLast(s.slot(-2)) + u"iä");
  }
  return false;
}

// The word-sense choices, then three repairs of the codes: a numeral after
// "of" is a noun there, a modifier before a noun and "of" is a noun, and the
// numeral mark that a rule wrote as a code becomes the modifier code.
void Midpoint(State& s) {
  DisambiguateWords(s);
  ReplaceCodes(s, u"9105", u"9101");
  ReplaceCodes(s, u"05019101", u"01019101");
  ReplaceCodes(s, u"Nu", u"05");
}

}  // namespace

void CountFunctionCodes(State& s, Stage2Call& call) {
  const FunctionCodes codes = FindFunctionCodes(s);
  s.FunctionCodeSeen = codes.Sum();
  call.FirstPrepositionSlot = static_cast<int>(codes.p90);
  call.FirstAuxiliarySlot = static_cast<int>(codes.p95);
}

}  // namespace enfi

void EnglishFinnishRules2(State& s) {
  using namespace enfi;
  assert(CodeInvariantHolds(s));
  Stage2Call call;
  CountFunctionCodes(s, call);
  if (OpeningRules(s, call)) return;
  if (WordFixNameAndGenitiveRules(s, call)) return;
  if (PrepositionNumeralAndAuxiliaryRules(s, call)) return;
  if (RelativeTitleAndCoordinationRules(s, call)) return;
  if (PrepositionalVerbAndObjectRules(s, call)) return;
  if (PendingPrepositionAndRelativeRules(s, call)) return;
  if (GenitiveClassAndNameMergeRules(s, call)) return;
  if (NumeralPossessiveAndPassiveRules(s, call)) return;
  if (RelativePostpositionAndObjectCaseRules(s, call)) return;
  if (PredicateAdjectiveAndDeterminerRules(s, call)) return;
  if (GenitiveMergeAndFiniteVerbRules(s, call)) return;
  if (NameSubjectAndPostpositionRules(s, call)) return;
  Midpoint(s);
  if (LateGenitivePluralAndVerbRules(s, call)) return;
  if (ParticiplePluralAndPurposeRules(s, call)) return;
  if (CaseWordOrderAndClosingVerbRules(s, call)) return;
  EnglishFinnishRules3(s);
}

}  // namespace kelvor
