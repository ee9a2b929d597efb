// First-stage rules on dates, participles and coordination: a number and
// a month as one date phrase, the second code census, the past participle
// of irregular verbs, verbs handed to the verb-phrase rules after a subject
// pronoun or in a clause with no function code, single-word mends ("heillä",
// "selkä", "as", "noin", "ilma"), a noun joined to a genitive, and nouns
// coordinated after a postposition or "of".
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

bool IsMonth(const State& s, std::u16string_view word) {
  return InWordList(s.MonthWords, LowerCased(word));
}

}  // namespace

bool DateParticipleAndCoordinationRules(State& s, Stage1Call& call) {
  if (auto act1001 = Rule(s, kProc, 1001, [&] { return HoldsNumber(Cur(s)); })) s.CurrentClass = kClassModifier;
  // A preposition, a number and a month: one date phrase in the
  // preposition's slot.
  if (auto act1002 = Rule(s, kProc, 1002, [&] {
        return CodesEnd(s, u"9005") && IsMonth(s, s.TypedWord) && HoldsNumber(s.slot(-2));
      })) {
    s.setSlot(-4, s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    return FinishWith(s, u"01");
  }
  // A month after a day in digits ("27.", from "the 27th of May") takes the
  // partitive of a Finnish date ("27. toukokuuta"); the month joins the day
  // below.
  if (auto act90080 = Rule(s, kProc, 90080, [&] {
        return s.TargetIndex > 2 && EndsWith(s.slot(-2), u".") && HoldsNumber(s.slot(-2)) &&
               IsMonth(s, s.TypedWord);
      }))
    InflectPartitiveObject(s);
  if (auto act1003 = Rule(s, kProc, 1003, [&] {
        return s.TargetIndex > 2 && HoldsNumber(s.slot(-2)) && IsMonth(s, s.TypedWord);
      })) {
    FoldWithBlank(s);
    CodeAtSlot(s, 0, u"02");
    return true;
  }
  TakeCodeCensus(s, call, false);
  // The past participle of an irregular verb, as typed.
  if (auto act1005 = Rule(s, kProc, 1005, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.IrregularVerbList.FindParticiple(s.TypedWord) > 0;
      }))
    s.VerbForm = 2;
  if (auto act1006 = Rule(s, kProc, 1006, [&] { return CodesEnd(s, u"03") && Cur(s) == u"heillä"; })) {
    SetCur(s, u"heitä");
    return FinishWith(s, kCodeAbsorbed);
  }
  // Departs from rule 1007 where the separator before the word holds a mark
  // other than a comma (a bracket): it stays as typed, where the rule
  // wrote a comma over it ("big [1]" gave "iso, 1]").
  if (auto act90033 = Rule(s, kProc, 90033, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.token(-1) != u" " &&
               s.token(-1).find_first_not_of(u" ,") != std::u16string::npos;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act1007 = Rule(s, kProc, 1007, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.token(-1) != u" ";
      })) {
    AppendCode(s, u"05");
    s.setSlot(-1, u", ");
    return true;
  }
  // A noun after a genitive: its number, joined to the genitive.
  if (auto act1008 = Rule(s, kProc, 1008, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    InflectNounNumber(s, s.TargetIndex);
    FoldWithBlank(s);
    SetMarkAt(s, s.TargetIndex, kNoMark);
    return true;
  }
  if (auto act1009 = Rule(s, kProc, 1009, [&] {
        return Cur(s) == u"selkä" && IsNounClass(s.PreviousClass) && s.TargetIndex > 2 &&
               s.mark(-2) != kMarkGenitive;
      })) {
    SetCur(s, u"takaisin");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1010 = Rule(s, kProc, 1010, [&] {
        return CodesEnd(s, u"90") && s.CurrentClass > kClassName && LowerIs(s.slot(-2), u"as");
      })) {
    s.setSlot(-2, u"kun");
    CodeAtSlot(s, -2, kCodeAbsorbed);
  }
  // Added: the preposition of "wait for", "listen to", "look at" goes into
  // the verb, whose object the next word is ("odotan bussia", "kuuntelimme
  // radiota"); as a preposition it gave that word a case ("bussiksi").
  if (auto act90066 = Rule(s, kProc, 90066, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassPendingPreposition &&
               PrepositionOfObjectVerb(s, 0);
      })) {
    FoldIntoPrevious(s, s.slot(-2));
    return true;
  }
  if (auto act1011 = Rule(s, kProc, 1011,
           [&] { return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassPendingPreposition; })) {
    return FinishWith(s, u"90");
  }
  if (auto act1012 = Rule(s, kProc, 1012, [&] {
        return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    if (VerbPhraseBuilt(s)) return true;
  }
  if (auto act1013 = Rule(s, kProc, 1013, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      }))
    s.VerbForm = 1;
  if (auto act1014 = Rule(s, kProc, 1014,
           [&] { return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb; })) {
    if (VerbPhraseBuilt(s)) return true;
  }
  // A modifier after a postposition and a noun in "'s": merged, and coded by
  // a later rule.
  if (auto act1015 = Rule(s, kProc, 1015, [&] {
        return CodesEnd(s, u"6101") && s.CurrentClass == kClassModifier &&
               EndsWith(s.token(-2), u"'s");
      }))
    MergeWithBlank(s);
  if (auto act1016 = Rule(s, kProc, 1016, [&] { return Cur(s) == u"noin" && HoldsNumber(s.token(2)); })) {
    ReadAsModifierWithNumber(s, u"noin ");
  }
  if (auto act1017 = Rule(s, kProc, 1017, [&] {
        return HoldsNumber(Cur(s)) && IsMonth(s, s.token(2)) && CodesEnd(s, u"01");
      })) {
    FoldWithBlank(s);
    return true;
  }
  // A postposition, a noun and "ja": the noun first, "ja" after the
  // postposition.
  if (auto act1018 = Rule(s, kProc, 1018, [&] {
        return CodesEnd(s, u"6101") && s.CurrentClass > kClassName &&
               IsEntryOf(u" ja tai ", Cur(s));
      })) {
    if (InRange([&] { return EndsWith(s.slot(-2), u" ja"); })) {
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" ja", u""));
      s.setSlot(-4, s.slot(-4) + u" ja");
    }
    SwapSlots(s, 4);
    CodeAtSlot(s, -4, u"8888");
  }
  if (auto act1019 = Rule(s, kProc, 1019,
           [&] { return CodesEnd(s, u"9101") && IsEntryOf(u" ja tai ", Cur(s)); })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1020 = Rule(s, kProc, 1020, [&] { return Cur(s) == u"ilma" && s.token(0) == u"no"; }))
    SetCur(s, u"ilman");
  if (auto act1021 = Rule(s, kProc, 1021, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier &&
               EndsWith(Cur(s), u"sesti");
      })) {
    return FinishWith(s, u"05");
  }
  return false;
}

}  // namespace kelvor::enfi
