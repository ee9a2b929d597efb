#include "finnish/analyser/temporal_construction.h"

#include <initializer_list>

#include "core/ustr.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/trial.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "TranslateTemporalConstruction";

// A possessive ending names the subject of the -essa form; it is cut before
// the form is read. Every ending that matches sets the cut, so a later row
// wins.
constexpr TextNumberRow kPossessiveEndings[] = {
    {1000201, u"ni", 2},  {1000202, u"si", 2},  {1000203, u"mme", 3}, {1000204, u"nsa", 3},
    {1000205, u"nsä", 3}, {1000206, u"aan", 2}, {1000207, u"ään", 2},
};

struct CutAndEnding {
  int cut;
  const char16_t* ending;
};

// Looks the key up with each cut and ending in turn until a verb is found; a
// word found that is not a verb is given up without a trace.
void FindVerb(State& s, std::initializer_list<CutAndEnding> candidates) {
  for (const CutAndEnding& c : candidates) {
    Trial candidate(s);
    LookUpWord(s, c.cut, c.ending);
    if (s.FoundFlag > 0 && s.CurrentClass != kClassVerb) candidate.Undo();
    if (s.FoundFlag > 0) return;
  }
}

}  // namespace

Finish TranslateTemporalConstruction(State& s) {
  const std::u16string EntryKey = s.LookupKey;

  long cut = 0;
  RunRuleRows(
      s, kProc, kPossessiveEndings,
      [&](const TextNumberRow& p) { return EndsWith(s.LookupKey, p.looks_for); },
      [&](const TextNumberRow& p) { cut = p.number; });
  if (cut > 0) s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - cut);

  s.FoundFlag = 0;
  // The passive: "ostettaessa" is read as "ostaa".
  if (auto act1000301 = Rule(s, kProc, 1000301,
           [&] { return InWordList(u" tettaessa tettäessä ", Right(s.LookupKey, 9)); })) {
    FindVerb(s, {{8, u"aa"}});
  }
  if (auto act1000302 = Rule(s, kProc, 1000302, [&] {
        return s.FoundFlag == 0 && InWordList(u" aessa äessä ", Right(s.LookupKey, 5));
      })) {
    FindVerb(s, {{4, u""}, {4, u"a"}, {6, u"a"}});
  }
  if (auto act1000303 = Rule(s, kProc, 1000303,
           [&] { return s.FoundFlag == 0 && InWordList(u" essa essä ", Right(s.LookupKey, 4)); })) {
    FindVerb(s, {{4, u"a"}});
  }

  if (auto act4 = Rule(s, kProc, 4, [&] { return s.FoundFlag == 0; })) {
    s.LookupKey = EntryKey;
    s.PendingWord.clear();
    return Finish::kGoOn;
  }
  s.VerbForm = 1;
  s.IngFormFlag = 0;
  s.CurrentClass = kClassVerb;
  s.PendingWord = u"when";
  // At the head of the sentence "when" goes into the verb's own slot.
  if (auto act5 = Rule(s, kProc, 5, [&] { return s.TargetIndex == 1; })) {
    s.setSlot(0, u"when " + s.slot(0));
    s.CurrentClass = kClassPhrase;
    s.PendingWord.clear();
  }
  return Finish::kHandled;
}

}  // namespace kelvor
