// A Finnish -va/-vä participle after a form of "olla" as an English
// obligation: the participle is looked up as a verb through a fixed series
// of stem guesses ("tehtävä" -> "tehdä", "maksettava" -> "maksaa"), and the
// auxiliary becomes "must" or "has to", "have to", "had to", or "to" goes
// before the verb after "has", "had" or "have".
#include <initializer_list>
#include <utility>

#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

namespace {

constexpr const char* kMustProc = "RewriteParticipleAsMust";
constexpr const char* kHaveToProc = "RewriteParticipleAsHaveTo";

using StemGuess = std::pair<int, const char16_t*>;  // letters to cut, ending

// Tries the guesses in order while nothing is found; a find that is not a
// verb is undone. True when a verb stands in a new slot.
bool FindVerb(State& s, std::initializer_list<StemGuess> guesses) {
  Trial trial(s);
  const int before = s.TargetIndex;
  for (const auto& [cut, ending] : guesses) {
    if (s.FoundFlag == 0) LookUpWord(s, cut, ending);
  }
  if (s.TargetIndex == before) return false;  // nothing found by these guesses
  if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) return true;
  trial.Undo();
  return false;
}

bool EndsInVa(const State& s) { return EndingInList(u" va vä ", s.LookupKey, 2); }

}  // namespace

Finish RewriteParticipleAsMust(State& s) {
  // The auxiliary: the sentence's first "95", when it is "is" or "are" and
  // the previous word is no genitive.
  int auxiliary = 0;
  const long first_aux = FindCode(s, u"95");
  if (InRange([&] {
        return first_aux > 0 && InWordList(u" is are ", s.slotAt(static_cast<int>(first_aux)));
      })) {
    auxiliary = static_cast<int>(first_aux);
  }
  if (InRange([&] { return s.TargetIndex > 1 && s.genitive(-1) > 0; })) auxiliary = 0;

  if (auto act2 = Rule(s, kMustProc, 2, [&] { return Len(s.LookupKey) > 8 && auxiliary > 0; })) {
    if (FindVerb(s, {{2, u"a"}, {7, u"taa"}})) {
      s.setSlotAt(auxiliary, u"");
      s.setSlot(0, u"must " + s.slot(0));
      s.CurrentClass = kClassPhrase;
      SetCodeAt(s, auxiliary, kCodeAbsorbed);
      return Finish::kHandled;
    }
  }
  if (auto act3 = Rule(s, kMustProc, 3, [&] { return s.TargetIndex > 1 && EndsWith(s.slot(-1), u" must"); })) {
    if (FindVerb(s, {{2, u"a"}})) return Finish::kHandled;
  }
  if (auto act4 = Rule(s, kMustProc, 4,
           [&] { return EndsInVa(s) && s.SourceIndex + 2 >= s.SourceTokenCount; })) {
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0) return Finish::kHandled;
  }
  return Finish::kGoOn;
}

Finish RewriteParticipleAsHaveTo(State& s) {
  const std::u16string& key = s.LookupKey;
  // After "is", "are" or "was" coded as an auxiliary: "has to", "have to",
  // "had to" in the auxiliary's slot, the verb alone in its own.
  if (auto act1 = Rule(s, kHaveToProc, 1, [&] {
        return CodesEnd(s, u"95") && s.TargetLetter() == u'E' && s.FoundFlag == 0 &&
               EndsInVa(s) && InWordList(u" is are was ", s.slot(-1));
      })) {
    const std::u16string previous = s.slot(-1);
    const std::u16string phrase = previous == u"was"  ? u"had to"
                                  : previous == u"is" ? u"has to"
                                                      : u"have to";
    const bool dettava = EndsWith(key, u"dettava") || EndsWith(key, u"dettävä");
    if (dettava
            ? FindVerb(s, {{2, u"a"},
                           {7, u"taa"},
                           {2, u""},
                           {4, u"da"},
                           {5, u"a"},
                           {6, u"aa"},
                           {6, u"taa"}})
            : FindVerb(s, {{2, u"a"}, {2, u""}, {4, u"da"}, {5, u"a"}, {6, u"aa"}, {6, u"taa"}})) {
      s.setSlot(-2, phrase);
      s.CurrentClass = kClassPhrase;
      SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
      return Finish::kHandled;
    }
  }
  // After a slot ending in "has", "had" or "have": "to" before the verb.
  if (auto act2 = Rule(s, kHaveToProc, 2, [&] {
        const std::u16string previous = s.slot(-1);
        return s.TargetLetter() == u'E' && s.TargetIndex > 2 && s.FoundFlag == 0 && EndsInVa(s) &&
               (EndsWith(previous, u" has") || EndsWith(previous, u" had") ||
                EndsWith(previous, u" have"));
      })) {
    Trial trial(s);
    LookUpWord(s, 0, u"");
    // A noun as it stands: kept, and no obligation.
    if (s.FoundFlag > 0 && IsNounClass(s.CurrentClass)) return Finish::kGoOn;
    if (s.FoundFlag > 0) trial.Undo();
    if (FindVerb(s, {{2, u"a"}, {5, u"a"}, {2, u""}, {4, u"da"}, {6, u"aa"}, {6, u"taa"}})) {
      s.setSlot(0, u"to " + s.slot(0));
      s.CurrentClass = kClassPhrase;
      return Finish::kHandled;
    }
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
