// A table row for the procedures of the rule list's tail: a sentence state
// (SlotStateCase) and the state of the current word that they read besides.
#pragma once

#include <string_view>

#include "core/ustr.h"
#include "state/state.h"
#include "tests/fi_en/slot_state_case.h"

namespace kelvor::testing {

struct WordStateCase {
  std::string_view pending = "";
  int verb_form = 0;
  int plural = 0;
  std::string_view headword = "";
  // "" keeps the word as the source token.
  std::string_view typed = "";
  std::string_view tracked = "its";
  int previous_class = 1;
};

struct TailCase {
  SlotStateCase sentence;
  WordStateCase word = {};
  // CurrentClass afterwards; -1 leaves it unchecked.
  int class_out = -1;
};

inline void BuildTailCase(State& s, const TailCase& c) {
  BuildCase(s, c.sentence);
  s.PendingWord = U(c.word.pending);
  s.VerbForm = c.word.verb_form;
  s.PluralFlag = c.word.plural;
  s.Headword = U(c.word.headword);
  if (!c.word.typed.empty()) s.TypedWord = U(c.word.typed);
  s.TrackedPossessive = U(c.word.tracked);
  s.PreviousClass = c.word.previous_class;
}

}  // namespace kelvor::testing
