// Verb rules for a past participle used as a modifier (after a verb and a
// noun, an adverb in -sti, a waiting preposition), the verb readings of
// class 6 and 7, a plain form of "olla" in the slot of an English auxiliary,
// the passive participle after "ollut" or an article, "is", "are" or "am"
// dropped before an -ing form, and the bare past after an absorbed word.
#include <string>
#include <string_view>

#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/rule.h"

namespace kelvor::verbphrase {

bool ParticipleAndAuxiliaryRules(State& s, VerbCall& c) {
  if (auto act501 = Rule(s, kProc, 501, [&] { return CodesEnd(s, u"0301") && s.VerbForm > 0; })) {
    BuildForm(s, c, 3);
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return CodesEnd(s, u"05") && s.VerbForm > 0 && EndsWith(s.slot(-2), u"sti");
      })) {
    BuildForm(s, c, 4);
    return Claim(c);
  }
  if (auto act503 = Rule(s, kProc, 503, [&] { return CodesEnd(s, u"90") && s.VerbForm > 0; })) {
    BuildForm(s, c, 3);
    s.CurrentClass = kClassModifier;
    return true;
  }
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return s.CurrentClass == kClassFormReading6 || s.CurrentClass == kClassFormReading7;
      })) {
    if (s.CurrentClass == kClassFormReading6) s.VerbForm = 1;
    if (s.CurrentClass == kClassFormReading7) s.VerbForm = 2;
  }
  // A plain form of "olla" where the English auxiliary stands, right before
  // the verb or before an absorbed word: the singular or plural participle.
  int distance = 0;
  int participle = 0;
  if (auto act505 = Rule(s, kProc, 505, [&] {
        if (s.VerbForm <= 0) return false;
        if (CodesEnd(s, u"95")) distance = 2;
        if (Len(s.CodeString) >= 4 && CodesEnd(s, u"9588")) distance = 4;
        if (distance == 0) return false;
        const std::u16string key = u"*" + Lower(s.slot(-distance)) + u"*";
        if (Contains(u"*olen*olet*hän on*se on* ", key)) participle = 4;
        if (Contains(u"*olemme*he ovat* ", key)) participle = 5;
        return participle > 0;
      })) {
    BuildForm(s, c, participle);
    Absorb(s, -distance);
    return Finish(s, c);
  }
  int passive_case = 0;
  if (auto act506 = Rule(s, kProc, 506, [&] {
        if (s.TargetIndex <= 2 || s.VerbForm <= 0) return false;
        const std::u16string before = s.slot(-2);
        if (EndsWith(before, u" ollut") || before == u"ollut") {
          passive_case = 1;
        } else if (InRange([&] { return CodesEnd(s, u"03") && s.PreviousVerbForm == 3; })) {
          passive_case = 2;
        } else if (InRange([&] { return IsEntryOf(u" a an the ", s.token(-2)); })) {
          passive_case = 3;
        }
        return passive_case > 0;
      })) {
    RebuildParadigm(s);
    BuildForm(s, c, 3);
    if (passive_case < 3) return Finish(s, c);
    // A participle coordinated with the next one ("the painted and polished
    // door") takes the conjunction along.
    if (InRange([&] { return s.token(2) == u"and"; })) {
      SetCur(s, Cur(s) + u" ja");
      s.SourceIndex += 2;
    }
    if (InRange([&] { return s.token(2) == u"or"; })) {
      SetCur(s, Cur(s) + u" tai");
      s.SourceIndex += 2;
    }
    Finish(s, c);
    s.VerbForm = 3;
    return true;
  }
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"95") && s.VerbForm == 0 && EndsWith(s.TypedWord, u"ing") &&
               IsEntryOf(u" is are am ", s.slot(-2));
      })) {
    s.setSlot(-2, u"");
    Absorb(s, -2);
    // The verb keeps the words of its translation after the first.
    SetCur(s, Cur(s) + c.remainder);
    return Finish(s, c);
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return CodesEnd(s, kCodeAbsorbed) && s.FunctionCodeSeen == 0 && s.VerbForm == 1 &&
               s.PreviousPluralFlag == 0 && !Contains(s.slot(-2), u" ");
      })) {
    RebuildParadigm(s);
    BuildForm(s, c, 2);
    return Finish(s, c);
  }
  return false;
}

}  // namespace kelvor::verbphrase
