// Two Finnish nouns linked by "ja", "tai" or "vai" joined into one English
// slot: the word after the conjunction is looked up ahead, and when it is a
// noun (or found nowhere, and so taken for a name) its translation joins the
// current slot after " and " or " or ", and the driver goes on after it. The
// current word's own state is put back, so that the link's later rules go
// on with it; a word that is no noun leaves no trace at all.
#include "fi_en/link14/link14_rules.h"
#include "finnish/analyser/analyse_word_form.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = "LookAheadPastConjunction";

// What the join keeps of the current word: its own state, put back after
// the look-ahead whatever it found.
struct CurrentWord {
  int target_index;
  int current_class;
  int plural;
  int genitive;
  std::u16string pending;
  int verb_form;

  explicit CurrentWord(const State& s)
      : target_index(s.TargetIndex),
        current_class(s.CurrentClass),
        plural(s.PluralFlag),
        genitive(s.genitiveAt(s.TargetIndex)),
        pending(s.PendingWord),
        verb_form(s.VerbForm) {}

  void PutBack(State& s) const {
    s.TargetIndex = target_index;
    s.CurrentClass = current_class;
    s.PluralFlag = plural;
    s.setGenitiveAt(target_index, genitive);
    s.PendingWord = pending;
    s.VerbForm = verb_form;
  }
};

// Two numerals with an absorbed word between them ("5 - 10"): the three
// join in the first numeral's slot, and the current word still needs its
// code.
bool JoinNumberPair(State& s) {
  const RuleScope acts5(s);
  if (!Rule(s, kProc, 5,
            [&] { return CodesEnd(s, u"0588") && SlotNumber(s, 0) > 0 && SlotNumber(s, -4) > 0; }))
    return false;
  s.setSlot(-4, s.slot(-4) + s.slot(-1) + s.slot(-2) + s.slot(-1) + s.slot(0));
  s.TargetIndex -= 4;
  DropLastCode(s);
  DropLastCode(s);
  return true;
}

}  // namespace

void LookAheadPastConjunction(State& s) {
  s.FoundFlag = 0;
  // A word followed by anything but a plain blank (or by the sentence's
  // end) starts no coordination.
  if (!InRange([&] { return s.token(1) == u" "; })) return;
  const std::u16string conjunction = s.token(2) == u"ja" ? u"and" : u"or";
  if (auto act4 = Rule(s, kProc, 4, [&] { return s.token(4) == u"öitä"; })) return;
  if (JoinNumberPair(s)) return;
  if (!InRange([&] { return !s.token(4).empty(); })) return;
  // The second noun agrees with the first in the case of its first letter.
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return s.TargetIndex > 2 && ((BeginsLower(s.token(0)) && BeginsUpper(s.token(4))) ||
                                     (BeginsUpper(s.token(0)) && BeginsLower(s.token(4))));
      }))
    return;

  const CurrentWord current(s);
  const int previous_plural = s.PreviousPluralFlag;
  Trial trial(s);
  s.LookupKey = Lower(s.token(4));
  LookUpWord(s, 0, u"");
  if (auto act9 = Rule(s, kProc, 9, [&] { return s.FoundFlag > 0 && s.genitive(0) > 0; })) {
    s.CurrentClass = kClassName;
    s.setGenitive(0, 1);
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return s.FoundFlag == 0; })) AnalyseWordForm(s);
  if (auto act11 = Rule(s, kProc, 11, [&] { return s.FoundFlag == 0; })) {
    // Found nowhere: a name, copied as typed.
    s.FoundFlag = 1;
    s.CurrentClass = kClassName;
    s.TargetIndex = current.target_index + 1;
    s.setSlot(0, s.token(4));
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return !IsNounClass(s.CurrentClass); })) {
    trial.Undo();
    current.PutBack(s);
    s.PreviousPluralFlag = previous_plural;
    return;
  }
  if (auto act13 = Rule(s, kProc, 13, [&] { return BeginsUpper(s.token(4)); }))
    s.setSlot(0, UpperFirst(s.slot(0)));
  s.SourceIndex += 4;
  s.setSlotAt(current.target_index,
              s.slotAt(current.target_index) + u" " + conjunction + u" " + s.slot(0));
  current.PutBack(s);
}

}  // namespace kelvor::fien
