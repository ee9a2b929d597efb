// Finnish verb forms built on the verb in the current slot once the English
// auxiliary before it shows the form: passives (with a pronoun object in the
// partitive or without), the -van participle, the perfect, past tenses and
// participles, and the third person present.
#include <string>
#include <string_view>

#include "core/ustr.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

using namespace enfi;

namespace {

constexpr const char* kParticipleProc = "BuildPerfectParticiple";

// Past passive + pronoun: the pronoun at slot T-4 as the object, in the
// partitive; a later list that holds the word wins ("me" is "we").
struct ObjectRow {
  std::u16string_view pronouns;  // blank-framed list
  std::u16string_view partitive;
};
constexpr ObjectRow kPastPassiveObjects[] = {
    {u" i me minä ", u"minua"},   {u" you sinä ", u"sinua"},         {u" we me ", u"meitä"},
    {u" they heidän ", u"heitä"}, {u" he she hänen hän ", u"häntä"}, {u" it se ", u"sitä"},
};

// Present passive after a form of "olla" that carries its subject.
struct PassiveRewrite {
  std::u16string_view from;
  std::u16string_view to;
};
constexpr PassiveRewrite kPresentPassiveObjects[] = {
    {u"olen", u"minua"},    {u"olet", u"sinua"},   {u"olemme", u"meitä"},
    {u"he ovat", u"heitä"}, {u"hän on", u"häntä"}, {u"se on", u"sitä"},
};

// The verb in slot T cut to its first word, its paradigm built; gives the
// rest of the slot.
std::u16string PrepareVerb(State& s) {
  const std::u16string rest = KeepFirstWord(s, s.TargetIndex);
  ParadigmOfSlot(s, kParadigmVerb, s.TargetIndex);
  return rest;
}

// The verb's form k + rest, built on the slot that PrepareVerb prepared.
std::u16string FormOfVerb(const State& s, int k, std::u16string_view rest) {
  return SlotStem(s, s.TargetIndex) + EndingOf(s, k) + std::u16string(rest);
}

// Passive and participle forms replace the auxiliary: the form goes into
// slot T-2, which becomes the current word with `code` in place.
void IntoAuxiliarySlot(State& s, const std::u16string& form, std::u16string_view code) {
  // At the head of a sentence there is no auxiliary slot to move into.
  if (s.TargetIndex < 3) return;
  s.setSlot(-2, form);
  s.TargetIndex -= 2;
  SetCodeAt(s, s.TargetIndex, code);
}

}  // namespace

void BuildPastPassiveWithObject(State& s) {
  const int t = s.TargetIndex;
  const std::u16string rest = PrepareVerb(s);
  std::u16string object = s.slotAt(t - 4);
  const std::u16string pronoun = Lower(object);
  for (const ObjectRow& row : kPastPassiveObjects)
    if (IsEntryOf(row.pronouns, pronoun)) object = std::u16string(row.partitive);
  s.setSlotAt(t, FormOfVerb(s, 6, rest));
  s.setSlotAt(t - 4, object);
  s.setSlotAt(t - 2, u"");
  SetCodeAt(s, t - 4, u"8888");
  AppendCode(s, u"03");
}

void BuildPresentPassiveWithObject(State& s) {
  const int t = s.TargetIndex;
  const std::u16string subject = Lower(s.slotAt(t - 2));
  for (const PassiveRewrite& row : kPresentPassiveObjects)
    if (subject == row.from) s.setSlotAt(t - 2, row.to);
  ParadigmOfSlot(s, kParadigmVerb, t);
  s.ParadigmEndings[6] = PresentPassive(s);
  s.setSlotAt(t, FormOfVerb(s, 6, u""));
  AppendCode(s, u"03");
}

Finish BuildPerfectParticiple(State& s) {
  const int t = s.TargetIndex;
  const std::u16string rest = PrepareVerb(s);
  const bool verb = s.CurrentClass == kClassVerb;
  // A past tense built and coded finishes the word.
  const auto past_tense = [&] {
    s.setSlotAt(t, FormOfVerb(s, 2, rest));
    AppendCode(s, u"03");
    return Finish::kHandled;
  };
  if (auto act1000201 = Rule(s, kParticipleProc, 1000201, [&] { return verb && s.VerbForm == 2; })) {
    s.setSlotAt(t, FormOfVerb(s, 4, rest));
    return Finish::kGoOn;
  }
  if (auto act1000202 = Rule(s, kParticipleProc, 1000202,
           [&] { return FindCode(s, u"49") > 0 && verb && s.VerbForm == 3; })) {
    s.setSlotAt(t, FormOfVerb(s, 5, rest));
    return Finish::kGoOn;
  }
  if (auto act1000203 = Rule(s, kParticipleProc, 1000203, [&] { return verb && s.VerbForm == 3; })) {
    // A passive participle used as an adjective.
    s.setSlotAt(t, FormOfVerb(s, 4, rest));
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    return Finish::kGoOn;
  }
  if (auto act1000204 = Rule(s, kParticipleProc, 1000204,
           [&] { return s.VerbForm == 1 && t > 2 && s.slot(-1) != u" "; })) {
    return past_tense();
  }
  if (auto act1000205 = Rule(s, kParticipleProc, 1000205,
           [&] { return CodesEnd(s, u"88") && verb && s.VerbForm == 1; })) {
    return past_tense();
  }
  const auto passive_participle = [&] {
    s.setSlotAt(t, FormOfVerb(s, 3, rest));
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
  };
  if (auto act1000301 = Rule(s, kParticipleProc, 1000301, [&] {
        return CodesEnd(s, u"90") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      }))
    passive_participle();
  if (auto act1000302 = Rule(s, kParticipleProc, 1000302, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.VerbForm == 1;
      }))
    passive_participle();
  if (auto act1000303 = Rule(s, kParticipleProc, 1000303, [&] { return s.VerbForm == 1; })) return past_tense();
  return Finish::kGoOn;
}

void BuildPresentPassive(State& s) {
  const std::u16string rest = PrepareVerb(s);
  s.ParadigmEndings[6] = PresentPassive(s);
  IntoAuxiliarySlot(s, FormOfVerb(s, 6, rest), u"03");
}

void BuildPastPassive(State& s) {
  const std::u16string rest = PrepareVerb(s);
  IntoAuxiliarySlot(s, FormOfVerb(s, 6, rest), u"03");
}

void BuildPassiveParticiple(State& s) {
  const std::u16string rest = PrepareVerb(s);
  // The past passive participle's "ttu" or "tty" becomes "van" or "vän".
  const std::u16string ending = Harmonised(u"van", s.slot(0));
  ReplaceAllIn(s.ParadigmEndings[3], u"ttu", ending);
  ReplaceAllIn(s.ParadigmEndings[3], u"tty", ending);
  const std::u16string form = FormOfVerb(s, 3, rest);
  IntoAuxiliarySlot(s, form, kCodeAbsorbed);
}

void BuildPerfectTense(State& s) {
  const std::u16string rest = PrepareVerb(s);
  const std::u16string auxiliary = s.slot(-2);
  s.setSlot(0, FormOfVerb(s, auxiliary == u"have" ? 5 : 4, rest));
  s.setSlot(-2, OnOrOli(auxiliary));
  SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  AppendCode(s, u"03");
}

void BuildThirdPersonPresent(State& s) {
  const std::u16string rest = PrepareVerb(s);
  s.ParadigmEndings[1] = PresentThirdSingular(s);
  s.setSlot(0, FormOfVerb(s, 1, rest));
  AppendCode(s, u"03");
}

}  // namespace kelvor
