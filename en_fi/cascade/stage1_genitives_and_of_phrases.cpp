// First-stage rules on genitives, "of" phrases and postposition lists:
// English possessives as Finnish genitives, "noun of noun" rebuilt as a
// genitive before the first noun, the noun after "kesken", noun lists after
// a postposition and "of", "lähtien" after a number, "vuoteen" after "for"
// and a number of years, "on" after speech nouns, a comma before "has", verbs
// after an auxiliary, and prepositions and auxiliaries whose work is done.
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "english/lookup/lookup_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

}  // namespace

bool GenitiveOfAndPostpositionListRules(State& s, Stage1Call& /*call*/) {
  if (auto act1101 = Rule(s, kProc, 1101,
           [&] { return EndsWith(s.TypedWord, u"'s") && IsNounClass(s.CurrentClass); })) {
    // "'s" marks a singular owner, except on an irregular plural
    // ("children's").
    s.PluralFlag = IrregularPluralPossessor(Lower(s.TypedWord)).cut > 0 ? 1 : 0;
    s.setGenitive(0, 1);
  }
  // A number before "lähtien" goes in front of it.
  if (auto act1102 = Rule(s, kProc, 1102,
           [&] { return HoldsNumber(Cur(s)) && s.TargetIndex > 2 && s.slot(-2) == u"lähtien"; })) {
    FoldIntoPrevious(s, Cur(s) + u" lähtien");
    return true;
  }
  if (auto act1103 = Rule(s, kProc, 1103, [&] {
        return IsEntryOf(u" puhe puhua huomautus kommentti kommentoida ", Cur(s)) &&
               s.token(2) == u"on" && !InWordList(s.MonthWords, s.token(4));
      }))
    s.setToken(2, u"from");
  if (auto act1104 = Rule(s, kProc, 1104, [&] {
        return (EndsWith(s.TypedWord, u"'s") && s.TargetIndex == 1) || EndsWith(s.TypedWord, u"s'");
      })) {
    InflectNounGenitive(s, s.TargetIndex);
    return FinishWith(s, u"01");
  }
  if (auto act1105 = Rule(s, kProc, 1105, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PluralFlag == 0;
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act1106 = Rule(s, kProc, 1106, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"kesken";
      })) {
    CodeAtSlot(s, -2, u"61");
    InflectNounGenitive(s, s.TargetIndex);
    return FinishWith(s, u"01");
  }
  if (auto act1107 = Rule(s, kProc, 1107, [&] { return CodesEnd(s, u"610191"); })) {
    if (WordEnded(s, InflectNounList(s))) return true;
  }
  // "noun of noun" closing a phrase: the genitive phrase before the first
  // noun, all in the first noun's slot.
  if (auto act1108 = Rule(s, kProc, 1108, [&] {
        return CodesEnd(s, u"019101") && IsNounClass(s.CurrentClass) && s.token(1) != u" ";
      })) {
    InflectNounGenitive(s, s.TargetIndex);
    MergeWithBlank(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1109 = Rule(s, kProc, 1109,
           [&] { return CodesEnd(s, u"019101") && s.CurrentClass > kClassName; })) {
    SwapNounsAroundOf(s);
  }
  if (auto act1110 = Rule(s, kProc, 1110,
           [&] { return CodesEnd(s, u"019105") && IsNounClass(s.CurrentClass); })) {
    InflectNounGenitive(s, s.TargetIndex);
    FoldWithBlank(s);
    CodeAtSlot(s, 0, u"01");
    return true;
  }
  if (auto act1111 = Rule(s, kProc, 1111, [&] { return CodesEnd(s, u"9001") && Cur(s) == u"of"; })) {
    CodeAtSlot(s, -4, kCodeAbsorbed);
    s.setSlot(-4, u"");
  }
  if (auto act1112 = Rule(s, kProc, 1112, [&] {
        return (CodesEnd(s, u"9505") || CodesEnd(s, u"9501")) &&
               s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    if (VerbPhraseBuilt(s)) return true;
  }
  // "for" + a number + "years": the number "vuoteen", "years" consumed.
  if (auto act1113 = Rule(s, kProc, 1113, [&] {
        return HoldsNumber(Cur(s)) && CodesEnd(s, u"9001") && s.slot(-4) == u"for" &&
               s.token(2) == u"years";
      })) {
    SetCur(s, Cur(s) + u" vuoteen");
    s.SourceIndex += 2;
    s.setSlot(-4, u"");
    CodeAtSlot(s, -4, kCodeAbsorbed);
  }
  if (auto act1114 = Rule(s, kProc, 1114,
           [&] { return CodesEnd(s, u"9001") && EndsWith(s.TypedWord, u"'s"); }))
    CodeAtSlot(s, -4, u"8888");
  if (auto act1115 = Rule(s, kProc, 1115, [&] {
        return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(kHaveForms, s.token(2));
      }))
    s.setSeparator(u", ");
  if (auto act1116 = Rule(s, kProc, 1116,
           [&] { return CodesEnd(s, u"6101") && IsEntryOf(u" ja tai ", Cur(s)); })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1117 = Rule(s, kProc, 1117,
           [&] { return CodesEnd(s, u"9001") && EndsWith(s.TypedWord, u"s'"); }))
    CodeAtSlot(s, -4, u"8888");
  if (auto act1118 = Rule(s, kProc, 1118, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass != kClassVerb && s.token(1) != u" ";
      }))
    CodeAtSlot(s, -2, kCodeAbsorbed);
  return false;
}

}  // namespace kelvor::enfi
