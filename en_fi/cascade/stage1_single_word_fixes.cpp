// First-stage rules that mend one translation by its context, rewrite the
// next source word so that a later rule picks the right Finnish case, class
// possessive determiners and Finnish forms of "be", and give the English
// subject and auxiliary words back to the slot.
#include <array>
#include <string_view>

#include "en_fi/cascade/stage1_late_support.h"
#include "state/slot_actions.h"
#include "text/escape_marks.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// Finnish forms of "be" and the English word each gives back.
struct BeFormReading {
  std::u16string_view finnish;
  std::u16string_view english;
};
constexpr std::array<BeFormReading, 3> kBeForms = {{
    {u"ovat", u"are"},
    {u"oli", u"was"},
    {u"olivat", u"were"},
}};

const BeFormReading* BeFormOf(std::u16string_view word) {
  for (const BeFormReading& form : kBeForms)
    if (form.finnish == word) return &form;
  return nullptr;
}

}  // namespace

bool SingleWordFixRules(State& s, Stage1Call&) {
  if (auto act1201 = Rule(s, kProc, 1201, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               IsEntryOf(u" paljon monta muutama ", s.slot(-2));
      }))
    s.PluralFlag = 1;
  if (auto act1202 = Rule(s, kProc, 1202,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm > 0 && s.token(2) == u"by"; }))
    s.setToken(2, u"from");
  if (auto act1203 = Rule(s, kProc, 1203, [&] { return Cur(s) == u"omaisuus" && s.PluralFlag > 0; }))
    SetCur(s, u"kiinteistö");
  if (auto act1204 = Rule(s, kProc, 1204, [&] { return Cur(s) == u"joukkoja"; })) {
    ReadAsPluralNoun(s, u"joukko");
  }
  if (auto act1205 = Rule(s, kProc, 1205, [&] { return IsEntryOf(u" my your our their his her its ", Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act1206 = Rule(s, kProc, 1206, [&] { return Cur(s) == u"taakka" && s.token(2) == u"on"; }))
    s.setToken(2, u"to");
  if (auto act1207 = Rule(s, kProc, 1207,
           [&] { return HasPossessiveS(s.TypedWord) && IsNounClass(s.CurrentClass); })) {
    s.PluralFlag = 0;
    s.setGenitive(0, 1);
  }
  if (auto act1208 = Rule(s, kProc, 1208, [&] { return Cur(s) == u"oli"; })) s.CurrentClass = kClassAuxiliary;
  if (auto act1209 = Rule(s, kProc, 1209, [&] { return Cur(s) == u"on ollut"; })) s.CurrentClass = kClassAuxiliary;
  if (auto act1210 = Rule(s, kProc, 1210, [&] {
        return Cur(s) == u"milloin" && s.TargetIndex == 1 && !s.sentenceIsQuestion();
      }))
    SetCur(s, u"kun");
  if (auto act1211 = Rule(s, kProc, 1211,
           [&] { return Cur(s) == u"lakkoilla" && LowerIs(s.TypedWord, u"struck"); }))
    SetCur(s, u"iskeä");
  if (auto act1212 = Rule(s, kProc, 1212, [&] { return Cur(s) == u"he" && LowerIs(s.TypedWord, u"they"); })) {
    SetCur(s, u"they");
    return FinishWith(s, u"29");
  }
  if (auto act1213 = Rule(s, kProc, 1213, [&] { return Cur(s) == u"uk:ssa"; })) {
    SplitOffPreposition(s, u"in", u"Uk:ssa");
    return true;
  }
  if (auto act1214 = Rule(s, kProc, 1214, [&] {
        return Len(Cur(s)) > 6 && CapitalOrSign(s.TypedWord) && s.TargetIndex > 2 &&
               IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               IsEntryOf(u" ainen äinen ", Right(Cur(s), 5));
      }))
    s.CurrentClass = kClassModifier;
  const RuleScope acts100042(s);
  // Departs from 1215, which reads every separator but a blank as the end of
  // the phrase: a pronoun before a form of "be" typed after opening marks is
  // its subject ("It “was” good." gave "Se “was” hyvä.").
  const bool opens_next = Rule(s, kProc, 100042, [&] {
    return s.CurrentClass == kClassOther && IsBlankBeforeOpeningMarks(s.token(1)) &&
           IsEntryOf(u" am is are was were ", LowerCased(s.token(2)));
  });
  if (auto act1215 = Rule(s, kProc, 1215, [&] {
        return s.CurrentClass == kClassOther && s.token(1) != u" " && !opens_next;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1216 = Rule(s, kProc, 1216, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.slot(-2) == u"kovin";
      }))
    s.setSlot(-2, u"hyvin");
  if (auto act1217 = Rule(s, kProc, 1217, [&] { return Cur(s) == u"liian" && s.token(1) != u" "; }))
    SetCur(s, u"myös");
  if (auto act1218 = Rule(s, kProc, 1218, [&] { return s.token(0) == u"Western"; })) {
    SetCur(s, u"länsi");
    s.CurrentClass = kClassModifier;
  }
  if (auto act1219 = Rule(s, kProc, 1219, [&] { return Cur(s) == u"ihmisiä"; })) {
    ReadAsPluralNoun(s, u"ihminen");
  }
  if (auto act1220 = Rule(s, kProc, 1220, [&] { return Cur(s) == u"on ollut"; })) {
    return FinishWith(s, u"95");
  }
  if (auto act1221 = Rule(s, kProc, 1221, [&] { return Cur(s) == u"ulkona"; })) {
    return FinishWith(s, u"61");
  }
  if (auto act1222 = Rule(s, kProc, 1222, [&] { return Cur(s) == u"prosentti" && s.token(2) == u"of"; }))
    s.setToken(2, u"from");
  // "for" is given back so that the next word step translates it again.
  if (auto act1223 = Rule(s, kProc, 1223, [&] { return Cur(s) == u"kysyntä" && s.token(0) == u"for"; }))
    s.SourceIndex -= 2;
  if (auto act1224 = Rule(s, kProc, 1224, [&] {
        return InStarList(u"*minulla on*sinulla on*meillä on*heillä on*hänellä on*sillä on*"
                          u"minulla oli*sinulla oli*meillä oli*heillä oli*hänellä oli*sillä oli*"
                          u"hän on*se on*he ovat*",
                          Cur(s));
      }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act1225 = Rule(s, kProc, 1225, [&] { return Cur(s) == u"is" && s.TypedWord == u"has"; }))
    SetCur(s, u"has");
  if (auto act1226 = Rule(s, kProc, 1226, [&] { return BeFormOf(Cur(s)) != nullptr; })) {
    SetCur(s, BeFormOf(Cur(s))->english);
    if (s.FunctionCodeSeen == 0) {
      AppendCode(s, u"95");
      return true;
    }
  }
  if (auto act1227 = Rule(s, kProc, 1227, [&] { return CodesEnd(s, u"91") && Cur(s) == u"vain"; }))
    s.CurrentClass = kClassModifier;
  // "one out of": "out" is consumed and "of" reads "from".
  if (auto act1228 = Rule(s, kProc, 1228,
           [&] { return Cur(s) == u"yksi" && s.token(2) == u"out" && s.token(4) == u"of"; })) {
    s.setToken(4, u"from");
    s.SourceIndex += 2;
  }
  if (auto act1229 = Rule(s, kProc, 1229, [&] { return Cur(s) == u"jokaiselle"; })) {
    SplitOffPreposition(s, u"to", Cur(s));
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
