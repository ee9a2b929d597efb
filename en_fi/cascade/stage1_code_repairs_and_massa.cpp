// First-stage rules that repair codes (a modifier before a function word,
// the word before "set of", "of" after a prepositional phrase), remove an
// English "'s" from an output word, turn "noin" and "alla" into a
// preposition and a postposition, translate "force" after a name, build
// "ei ole" + a past participle around a modifier, and the -massa form of an
// -ing verb at the sentence head or after "is", "are" or "am".
#include <string>

#include "en_fi/cascade/stage1_late_support.h"
#include "state/slot_actions.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

}  // namespace

bool CodeRepairAndMassaRules(State& s, Stage1Call&) {
  // A modifier before a finished phrase, a function word, a pronoun, a
  // postposition, a preposition or an auxiliary.
  if (auto act1501 = Rule(s, kProc, 1501,
           [&] { return CodesEnd(s, u"05") && s.CurrentClass > kClassFormReading7; }))
    CodeAtSlot(s, -2, kCodeAbsorbed);
  if (auto act1502 = Rule(s, kProc, 1502, [&] {
        return Cur(s) == u"sarja" && s.TypedWord == u"set" && s.token(2) == u"of" &&
               s.TargetIndex > 2;
      }))
    CodeAtSlot(s, -2, kCodeAbsorbed);
  // A word copied with its "'s" (one the dictionary lacks) is a genitive.
  if (auto act1503 = Rule(s, kProc, 1503, [&] { return HasPossessiveS(Cur(s)); })) {
    SetCur(s, ReplaceAll(Cur(s), u"'s", u""));
    s.setGenitive(0, 1);
  }
  if (auto act1504 = Rule(s, kProc, 1504,
           [&] { return CodesEnd(s, u"9001") && s.CurrentClass == kClassOf; })) {
    return FinishWith(s, u"91");
  }
  if (auto act1505 = Rule(s, kProc, 1505, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               (s.slot(-2) == u"noin" || s.slot(-2) == u"alla");
      })) {
    if (s.slot(-2) == u"noin") {
      s.setSlot(-2, u"from");
      CodeAtSlot(s, -2, u"90");
    } else {
      CodeAtSlot(s, -2, u"61");
    }
  }
  if (auto act1506 = Rule(s, kProc, 1506, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"ei oli";
      }))
    s.VerbForm = 2;
  // "force" after a word with a capital ("Air Force").
  if (auto act1507 = Rule(s, kProc, 1507, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"pakottaa" && CapitalOrSign(s.token(-2));
      })) {
    ReadAsPluralNoun(s, u"joukue");
  }
  // "ei ole", a modifier, then a past form: the modifier moves in front and
  // "ei ole" takes the past active participle.
  if (auto act1508 = Rule(s, kProc, 1508, [&] {
        return CodesEnd(s, u"8805") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-4) == u"ei ole";
      })) {
    s.setSlot(-4, s.slot(-2));
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    const std::u16string stem = ParadigmStem(s, kParadigmVerb, verb.word);
    FoldIntoPrevious(s, u"ei ole " + stem + EndingOf(s, 4) + verb.rest);
    CodeAtSlot(s, 0, kCodeAbsorbed);
    return true;
  }
  // An -ing verb opening the sentence before a case preposition.
  if (auto act1509 = Rule(s, kProc, 1509, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.IngFormFlag == 1 &&
               s.CasePrepositions.Has(s.token(2));
      })) {
    SetCur(s, MassaForm(s));
    return FinishWith(s, u"03");
  }
  if (auto act1510 = Rule(s, kProc, 1510, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.IngFormFlag > 0 &&
               IsEntryOf(u" is are am ", s.slot(-2));
      })) {
    SetCur(s, MassaForm(s));
    return FinishWith(s, u"03");
  }
  return false;
}

}  // namespace kelvor::enfi
