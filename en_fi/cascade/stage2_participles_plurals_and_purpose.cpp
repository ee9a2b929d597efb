// Second-stage rules on past verb forms after an auxiliary or an absorbed
// word (a Finnish possession phrase becoming a form of "olla"), plural and
// genitive noun phrases, -llinen adjectives after "be", and "for" with a
// -minen noun, which becomes the -miseksi form of purpose.
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_late_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// The class of a -miseksi word of purpose ("for eating"), which takes the
// noun after it into its slot.
constexpr int kClassPurpose = 45;

// A Finnish possession phrase before a participle and the form of "olla"
// that makes the perfect.
struct PossessionBeforeParticiple {
  std::u16string_view possession;
  std::u16string_view olla;
};
constexpr PossessionBeforeParticiple kPossessionPerfects[] = {
    {u"minulla on", u"olen"},   {u"sinulla on", u"olet"},   {u"meillä on", u"olemme"},
    {u"heillä on", u"he ovat"}, {u"hänellä on", u"hän on"}, {u"sillä on", u"se on"},
};

}  // namespace

bool ParticiplePluralAndPurposeRules(State& s, Stage2Call& /*call*/) {
  // A participle after an auxiliary: a possession phrase becomes "olla",
  // the verb its past active participle.
  if (auto act1601 = Rule(s, kProc, 1601, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    for (const PossessionBeforeParticiple& row : kPossessionPerfects) {
      if (s.slot(-2) == row.possession) {
        s.setSlot(-2, row.olla);
        s.VerbForm = 2;
        break;
      }
    }
    const int form = EndsWith(s.slot(-2), u" ovat") ? 5 : 4;
    SetCur(s, VerbFormOf(s, Cur(s), form));
    AppendCode(s, u"03");
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    return true;
  }
  if (auto act1602 = Rule(s, kProc, 1602, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    SetCur(s, VerbFormOf(s, Cur(s), 3));
    return FinishMarked(s, u"03", kMarkPastParticiple);
  }
  // A past form with neither an auxiliary nor a subject pronoun so far.
  if (auto act1603 = Rule(s, kProc, 1603, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm > 0 && FindCode(s, u"95") == 0 &&
               FindCode(s, u"29") == 0;
      })) {
    SetCur(s, VerbFormOf(s, Cur(s), 2));
    return FinishMarked(s, u"03", kMarkPastTense);
  }
  if (auto act1604 = Rule(s, kProc, 1604, [&] { return EndsWith(Cur(s), u"minen") && Cur(s) != u"ihminen"; }))
    InflectGerundAfterPreposition(s);
  // A plural noun before a word that is no noun: the partitive plural.
  if (auto act1605 = Rule(s, kProc, 1605, [&] {
        return CodesEnd(s, u"0501") && s.CurrentClass > kClassName && s.mark(-2) == kMarkPlural;
      }))
    s.setSlot(-2, NounForm(s, s.slot(-2), 4));
  if (auto act1606 = Rule(s, kProc, 1606, [&] {
        return CodesEnd(s, u"8801") && s.CurrentClass > kClassName && s.mark(-2) == kMarkPlural;
      })) {
    s.setSlot(-2, NounForm(s, s.slot(-2), 4));
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  }
  // An -llinen adjective after a form of "be": the partitive.
  if (auto act1607 = Rule(s, kProc, 1607, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier &&
               EndsWith(Cur(s), u"llinen") &&
               IsEntryOf(u" is am are was were ovat oli ", s.slot(-2));
      })) {
    SetCur(s, ReplaceAll(Cur(s), u"llinen", u"llist" + Harmony(Cur(s))));
    return Finish(s, u"05");
  }
  if (auto act1608 = Rule(s, kProc, 1608, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"olevan";
      })) {
    s.setSlot(-2, u"olla");
    s.VerbForm = 3;
  }
  // Two plural nouns that open the sentence: one slot, the first in the
  // genitive.
  if (auto act1609 = Rule(s, kProc, 1609, [&] {
        return s.CodeString == u"01" && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.mark(-2) == kNoMark;
      })) {
    s.setSlot(-2, NounForm(s, s.slot(-2), 1));
    SetCur(s, NounForm(s, Cur(s), 3));
    FoldWithBlank(s);
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  // A plural subject before "are": the nominative plural.
  if (auto act1610 = Rule(s, kProc, 1610, [&] {
        return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.FunctionCodeSeen == 0 &&
               s.token(2) == u"are";
      })) {
    SetCur(s, NounForm(s, Cur(s), 3));
    return FinishMarked(s, u"01", kMarkPlural);
  }
  // A noun after a genitive noun that follows a verb: the same slot.
  if (auto act1611 = Rule(s, kProc, 1611, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" " + NounForm(s, Cur(s), s.PluralFlag + 1));
    return true;
  }
  // A plural noun after a verb, before "and" or "or": the genitive plural
  // with the Finnish conjunction.
  if (auto act1612 = Rule(s, kProc, 1612, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               IsEntryOf(u" and or ", s.token(2));
      })) {
    const std::u16string conjunction = s.token(2) == u"and" ? u"ja" : u"tai";
    SetCur(s, NounForm(s, Cur(s), 2) + u" " + conjunction);
    s.SourceIndex += 2;
    return FinishMarked(s, u"01", kMarkGenitive);
  }
  // A plural antecedent of "jotka" before a plain verb: the nominative plural.
  if (auto act1613 = Rule(s, kProc, 1613, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.mark(-4) == kMarkPlural && s.slot(-2) == u"jotka";
      }))
    s.setSlot(-4, NounForm(s, s.slot(-4), 3));
  if (auto act1614 = Rule(s, kProc, 1614, [&] {
        return CodesEnd(s, u"90") && s.CurrentClass == kClassVerb && s.VerbForm == 3;
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 3, u"");
    s.CurrentClass = kClassModifier;
  }
  // "for" and a -minen noun: the -miseksi form in the slot of "for".
  if (auto act1615 = Rule(s, kProc, 1615, [&] {
        return CodesEnd(s, u"90") && EndsWith(Cur(s), u"minen") &&
               IsNounClass(s.CurrentClass) && s.slot(-2) == u"for";
      })) {
    s.setSlot(-2, Cur(s));
    s.TargetIndex -= 2;
    SetCur(s, ReplaceAll(Cur(s), u"minen", u"miseksi"));
    DropLastCode(s);
    s.CurrentClass = kClassPurpose;
  }
  // A noun after a purpose word: the noun goes in front of it.
  if (auto act1616 = Rule(s, kProc, 1616, [&] { return CodesEnd(s, u"45") && IsNounClass(s.CurrentClass); })) {
    InflectWordSlot(s, kParadigmNoun, s.TargetIndex, s.PluralFlag + 1);
    MergeAndGoOn(s, Cur(s) + u" " + s.slot(-2));
  }
  return false;
}

}  // namespace kelvor::enfi
