// Shared actions of the proper-name handler's rule list.
#pragma once

#include <string_view>

#include "state/state.h"

namespace kelvor::proper {

// What an answer sets besides its slot and class.
struct Extras {
  bool genitive = false;              // the new slot holds a genitive
  const char16_t* pending = nullptr;  // a preposition waiting in front
  bool plural = false;
  bool past_participle = false;  // VerbForm 2
};

// The rule answers: FoundFlag 1, text as a new slot, the class, the extras.
void Answer(State& s, std::u16string_view text, int word_class, Extras extras = {});
// Moves on to the next source word; the skipped word gets no slot.
void StepOn(State& s);
// The main list from the signed numbers on, up to its last rule.
void MainListLaterRules(State& s);

}  // namespace kelvor::proper
