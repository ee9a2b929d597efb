// First-stage rules for the codes of "about" and of compass words, the verb
// form wanted after "these", a modifier or a possessive determiner, "of"
// after a noun that follows a postposition, "oltu", "vähän" and an English
// "as" left in the output, a noun after a verbal noun and a possessive
// determiner, a verb opening the sentence or following a noun with the
// English -s, and the verb of a "will" question.
#include <string>

#include "en_fi/cascade/stage1_late_support.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

}  // namespace

bool CompassParticipleAndWillQuestionRules(State& s, Stage1Call&) {
  if (auto act1601 = Rule(s, kProc, 1601,
           [&] { return CodesEnd(s, u"88") && LowerIs(s.token(-2), u"about"); }))
    CodeAtSlot(s, -2, u"05");
  // A compass word before a name ("in North America").
  if (auto act1602 = Rule(s, kProc, 1602, [&] {
        return CodesEnd(s, u"90") && IsEntryOf(u"  north south east west ", s.Headword) &&
               CapitalOrSign(s.token(2));
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act1603 = Rule(s, kProc, 1603, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" these those ", s.token(-2));
      }))
    s.VerbForm = 3;
  // After a modifier or a possessive determiner a past form is a passive
  // participle.
  if (auto act1604 = Rule(s, kProc, 1604, [&] {
        return (CodesEnd(s, u"05") || CodesEnd(s, u"98")) && s.CurrentClass == kClassVerb &&
               s.VerbForm > 0;
      }))
    s.VerbForm = 3;
  // A noun after a postposition, then "of": "of" gets its own slot and the
  // source word is consumed.
  if (auto act1605 = Rule(s, kProc, 1605, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) && s.token(2) == u"of";
      })) {
    AppendCode(s, u"0191");
    s.appendSlot(u" ");
    s.appendSlot(u"of");
    s.SourceIndex += 2;
    if (s.PluralFlag > 0) MarkAtSlot(s, -2, kMarkPlural);
    return true;
  }
  if (auto act1606 = Rule(s, kProc, 1606, [&] { return CodesEnd(s, u"05") && s.slot(-2) == u"oltu"; })) {
    s.setSlot(-2, u"ollut");
    CodeAtSlot(s, -2, u"95");
  }
  if (auto act1607 = Rule(s, kProc, 1607, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassNoun && s.PluralFlag > 0 &&
               LowerIs(s.slot(-2), u"vähän");
      }))
    s.setSlot(-2, u"muutamia");
  // A verbal noun, a possessive determiner, then a noun: the noun's genitive
  // goes before the verbal noun in the current slot.
  if (auto act1608 = Rule(s, kProc, 1608, [&] {
        return CodesEnd(s, u"0198") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-4), u"minen");
      })) {
    SetCur(s, NounForm(s, Cur(s), s.PluralFlag + 1) + u" " + s.slot(-4));
    s.setSlot(-4, u"");
    DropLastCode(s);
    return FinishWith(s, u"8888");
  }
  // A past form opening the sentence: its past passive participle.
  if (auto act1609 = Rule(s, kProc, 1609, [&] { return s.TargetIndex == 1 && s.VerbForm > 0; })) {
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    const std::u16string stem = ParadigmStem(s, kParadigmVerb, verb.word);
    SetCur(s, stem + EndingOf(s, 3) + verb.rest);
    s.CodeString = u"05";
    return true;
  }
  // A verb with the English -s after a noun: the Finnish third person
  // singular present.
  if (auto act1610 = Rule(s, kProc, 1610, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PluralFlag == 1;
      })) {
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    const std::u16string stem = ParadigmStem(s, kParadigmVerb, verb.word);
    SetCur(s, stem + PresentThirdSingular(s) + verb.rest);
    return FinishWith(s, u"03");
  }
  // The verb of a "will" question moves into the slot of "will" with the
  // question clitic; the current slot lies beyond the new T and is given up.
  if (auto act1611 = Rule(s, kProc, 1611, [&] { return s.CurrentClass == kClassVerb && s.QuestionSlot > 0; })) {
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    const std::u16string stem = ParadigmStem(s, kParadigmVerb, verb.word);
    const std::u16string clitic = BackVowelVerb(s) ? u"ko" : u"kö";
    s.setSlotAt(s.QuestionSlot, stem + EndingOf(s, s.VerbForm + 1) + clitic + verb.rest + u" " +
                                    s.slotAt(s.QuestionSlot));
    s.TargetIndex -= 2;
    s.QuestionSlot = 0;
    return true;
  }
  if (auto act1612 = Rule(s, kProc, 1612, [&] { return CodesEnd(s, u"9029") && s.slot(-4) == u"as"; })) {
    s.setSlot(-4, u"kun");
    CodeAtSlot(s, -4, kCodeAbsorbed);
  }
  if (auto act1613 = Rule(s, kProc, 1613, [&] {
        return CodesEnd(s, u"90") && s.slot(-2) == u"as" && CapitalOrSign(s.TypedWord);
      })) {
    s.setSlot(-2, u"kun");
    CodeAtSlot(s, -2, kCodeAbsorbed);
  }
  return false;
}

}  // namespace kelvor::enfi
