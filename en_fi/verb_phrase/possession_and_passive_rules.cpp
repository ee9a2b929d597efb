// Verb rules for the bare past after a singular noun, possession phrases
// one or two words back as the auxiliary of a perfect or pluperfect, a verb
// after a coordinated subject, the progressive in -massa/-mässä, the present
// passive after "is", "are", "am" or "will be", "voisi" before a verb, a
// participle after an adverb in -sti, and the verb after "joka" or "jotka".
#include <string>
#include <string_view>

#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/rule.h"

namespace kelvor::verbphrase {

namespace {

// A possession phrase and the form of "olla" and participle that make the
// perfect (present phrase) or pluperfect (past phrase) with the verb.
struct PossessionAuxiliary {
  std::u16string_view phrase;
  std::u16string_view auxiliary;
  int participle;
};
constexpr PossessionAuxiliary kPossessionAuxiliaries[] = {
    {u"minulla on", u"olen", 4},     {u"sinulla on", u"olet", 4},
    {u"meillä on", u"olemme", 5},    {u"heillä on", u"he ovat", 5},
    {u"hänellä on", u"hän on", 4},   {u"sillä on", u"se on", 4},
    {u"minulla oli", u"olin", 4},    {u"sinulla oli", u"olit", 4},
    {u"meillä oli", u"olimme", 5},   {u"heillä oli", u"he olivat", 5},
    {u"hänellä oli", u"hän oli", 4}, {u"sillä oli", u"se oli", 4},
};

}  // namespace

bool PossessionAndPassiveRules(State& s, VerbCall& c) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return CodesEnd(s, u"01") && s.FunctionCodeSeen == 0 && s.VerbForm > 0 &&
               s.PreviousPluralFlag == 0;
      })) {
    RebuildParadigm(s);
    BuildForm(s, c, 2);
    return Finish(s, c);
  }
  // The phrase two words back, then four: a match further back wins.
  const PossessionAuxiliary* auxiliary = nullptr;
  int distance = 0;
  for (const int d : {2, 4}) {
    if (s.TargetIndex - d < 1) continue;
    const std::u16string phrase = s.slotAt(s.TargetIndex - d);
    for (const PossessionAuxiliary& row : kPossessionAuxiliaries) {
      if (phrase == row.phrase) {
        auxiliary = &row;
        distance = d;
      }
    }
  }
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.VerbForm > 0 &&
               auxiliary != nullptr;
      })) {
    s.setSlotAt(s.TargetIndex - distance, auxiliary->auxiliary);
    RebuildParadigm(s);
    BuildForm(s, c, auxiliary->participle);
    AppendCode(s, u"03");
    SetMarkAt(s, s.TargetIndex, kMarkPastParticiple);
    return Claim(c);
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 6 && s.VerbForm > 0 &&
               s.slot(-4) == u"saada" && s.token(-4) == u"have";
      })) {
    s.setSlot(-4, u"on");
    SetCodeAt(s, s.TargetIndex - 4, u"95");
  }
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return CodesEnd(s, u"01") && s.IngFormFlag == 0 && s.PluralFlag == 0 &&
               s.VerbForm == 0 && (Contains(s.slot(-2), u" ja ") || Contains(s.slot(-2), u" tai "));
      })) {
    // The verb as the lookup gave it, all its words.
    SetCur(s, Cur(s) + c.remainder);
    return Finish(s, c);
  }
  if (auto act605 = Rule(s, kProc, 605, [&] { return CodesEnd(s, kCodeAbsorbed) && s.IngFormFlag == 1; })) {
    RebuildParadigm(s);
    c.ending = BackVerb(s) ? u"massa" : u"mässä";
    BuildFormWithEnding(s, c, 1);
    return Finish(s, c, kCodeAbsorbed);
  }
  if (auto act606 = Rule(s, kProc, 606, [&] {
        return s.TargetIndex > 2 && s.VerbForm > 0 &&
               ((s.slot(-2) == u"tule" && s.token(-2) == u"will be") ||
                IsEntryOf(u" is are am ", s.slot(-2)));
      })) {
    // "will be" translated "tule" counts as "is".
    if (s.slot(-2) == u"tule") s.setSlot(-2, u"is");
    RebuildParadigm(s);
    s.ParadigmEndings[6] = PresentPassive(s);
    BuildForm(s, c, 6);
    s.setSlot(-2, u"");
    Absorb(s, -2);
    return Finish(s, c);
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"voisi";
      })) {
    s.setSlot(-2, u"voi");
    SetCur(s, Cur(s) + c.remainder);
    return Finish(s, c);
  }
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.VerbForm > 0 &&
               EndsWith(s.slot(-2), u"sti");
      })) {
    RebuildParadigm(s);
    BuildForm(s, c, 3);
    AppendCode(s, u"05");
    SetMarkAt(s, s.TargetIndex, kMarkPastParticiple);
    return Claim(c);
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               (s.slot(-2) == u"jotka" || s.slot(-2) == u"joka");
      })) {
    if (s.VerbForm > 0) s.VerbForm = 1;
    c.ending = BackVerb(s) ? u"vat" : u"vät";
    RebuildParadigm(s);
    std::u16string verb = Stem(s) + s.ParadigmEndings[1];
    if (s.slot(-2) == u"joka") verb = Stem(s) + PresentThirdSingular(s);
    if (s.slot(-2) == u"jotka") verb = Stem(s) + PresentWithEnding(s, c.ending);
    SetCur(s, verb + c.remainder);
    return Finish(s, c);
  }
  return false;
}

}  // namespace kelvor::verbphrase
