// Rules of the second link for possessives and single translations: "his"
// after a feminine antecedent, a pending pronoun turned possessive, the
// plural request and the trimmed slot of every word, corrections of
// translations and classes that the dictionary gives unfit for the context,
// and three rules that finish a genitive noun, a genitive modifier after a
// possessive determiner, and a noun after a slot ending in " and".
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_closing_steps.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// The Finnish common noun for "rock" that is also a surname: typed in lower
// case, it stands for the name.
constexpr std::u16string_view kRockSurname = u"kallio";

// Possessives, bookkeeping of the word and class-7 readings; never ends the
// word.
void PossessiveAndBookkeepingRules(State& s) {
  if (auto act1401 = Rule(s, kProc, 1401,
           [&] { return Contains(Cur(s), u" his ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" his ", u" her "));
  if (auto act1402 = Rule(s, kProc, 1402, [&] { return s.TargetIndex == 0; })) {
    s.TargetIndex = 1;
    s.setSlotAt(1, s.slotAt(0));
  }
  if (auto act1403 = Rule(s, kProc, 1403, [&] { return true; }))
    s.PluralRequestFlag = s.CurrentClass == kClassName ? 1 : 0;
  if (auto act1404 = Rule(s, kProc, 1404, [&] { return s.CurrentClass == kClassFormReading7; })) {
    ReadAsPluralGenitiveNoun(s);
  }
  // A pending pronoun before a word that is no verb is its possessive.
  for (const auto& [rule, pronoun, possessive] :
       {std::tuple{140501, u"he", u"his"}, std::tuple{140502, u"she", u"her"},
        std::tuple{140503, u"it", u"its"}, std::tuple{140504, u"they", u"their"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, pronoun = pronoun] {
          return s.PendingWord == pronoun && s.CurrentClass != kClassVerb;
        }))
      s.PendingWord = possessive;
  }
  if (auto act1406 = Rule(s, kProc, 1406, [&] { return true; })) SetCur(s, Trim(Cur(s)));
  if (auto act1407 = Rule(s, kProc, 1407, [&] { return Contains(Cur(s), u" resident "); }))
    SetCur(s, ReplaceAll(Cur(s), u" resident ", u" "));
}

// Whether slot -k holds a verb of leaving something or of forgetting it:
// its last word is a form of "leave" or "forget", and its Finnish word is not
// "lähteä", whose "leave" is going away ("lähti kotiin": went home).
bool LeavesOrForgetsAt(const State& s, int k) {
  return InWordList(u" left leave leaves leaving forgot forget forgets forgotten forgetting ",
                    LastWord(s.slot(-k))) &&
         !StartsWith(Lower(s.token(-k)), u"läh");
}

// A "by" phrase, "attempt", number words and corrections of single
// translations and classes; true when a rule ended the word.
bool CorrectionRules(State& s) {
  // Added: "kotiin" after a verb of leaving or forgetting, with its object
  // between, is where the thing stays ("Jätin kirjan kotiin": "I left the book
  // at home"), where "home" read as a goal ("forgot my telephone home").
  if (auto act90069 = Rule(s, kProc, 90069, [&] {
        return Cur(s) == u"home" && LowerIs(s.token(0), u"kotiin") && s.TargetIndex > 4 &&
               !LeavesOrForgetsAt(s, 2) && LeavesOrForgetsAt(s, 4);
      }))
    SetCur(s, u"at home");
  if (auto act1408 = Rule(s, kProc, 1408,
           [&] { return StartsWith(Cur(s), u"by ") && s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1409 = Rule(s, kProc, 1409, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"from the companies" && s.mark(-2) == kMarkGenitive;
      })) {
    // After a genitive, "yrityksistä" is an attempt.
    SetCur(s, u"attempt");
    s.CurrentClass = kClassNoun;
    s.PendingWord = u"from";
  }
  if (auto act1410 = Rule(s, kProc, 1410, [&] {
        return IsEntryOf(s.NumberWords, Cur(s)) && s.CurrentClass == kClassGenitiveEntry;
      })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act141101 = Rule(s, kProc, 141101, [&] { return Cur(s) == u"in addition to" && s.TargetIndex == 1; })) {
    SetCur(s, u"in addition");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act141102 = Rule(s, kProc, 141102, [&] { return Cur(s) == u"shop" && s.token(1) == u"- "; }))
    SetCur(s, u"trade");
  if (auto act141103 = Rule(s, kProc, 141103, [&] { return Cur(s) == u"doesn't consider" && s.token(1) != u" "; }))
    SetCur(s, u"doesn't like");
  for (const auto& [rule, past, plain] :
       {std::tuple{141104, u"got", u"get"}, std::tuple{141105, u"took", u"take"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, past = past] { return Cur(s) == past; })) {
      SetCur(s, plain);
      s.VerbForm = 1;
      s.CurrentClass = kClassVerb;
    }
  }
  if (auto act141106 = Rule(s, kProc, 141106, [&] { return Cur(s) == u"rock" && s.TypedWord == kRockSurname; }))
    SetCur(s, UpperFirst(kRockSurname));
  if (auto act141201 = Rule(s, kProc, 141201,
           [&] { return StartsWith(Cur(s), u"by ") && EndsWith(Cur(s), u"ing"); }))
    s.CurrentClass = kClassAdposition;
  if (auto act141202 = Rule(s, kProc, 141202, [&] { return Cur(s) == u"don't"; })) s.CurrentClass = kClassNegation;
  if (auto act141203 = Rule(s, kProc, 141203, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"from the middle of" && s.mark(-2) == kMarkGenitive;
      }))
    s.CurrentClass = kClassAdposition;
  return false;
}

// Genitive nouns and modifiers, and a noun after " and"; true when a rule
// ended the word.
bool GenitiveClosingRules(State& s) {
  if (auto act1413 = Rule(s, kProc, 1413, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act1414 = Rule(s, kProc, 1414, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    // "my" + "old" (genitive): one genitive noun slot.
    return FinishMatchedFoldedWithBlankAsMarked(s, u"01", kMarkGenitive);
  }
  if (auto act1415 = Rule(s, kProc, 1415, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && Right(s.slot(-2), 4) == u" and";
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  return false;
}

}  // namespace

bool PossessiveAndCorrectionRules(State& s) {
  PossessiveAndBookkeepingRules(s);
  return CorrectionRules(s) || GenitiveClosingRules(s);
}

}  // namespace kelvor::fien
