// What a rule group, helper or inner block tells its caller about the word
// it worked on, in one vocabulary for every step of the engine.
#pragma once

namespace kelvor {

enum class Finish {
  // Nothing ended: the caller's rules go on with the word.
  kGoOn,
  // The group ends here and the caller runs no more of it; whether the word
  // was handled is told elsewhere (the result flag, FoundFlag).
  kLeave,
  // A rule of the group handled the word: the caller reports it handled
  // (the result flag 1) and ends the word.
  kHandled,
};

}  // namespace kelvor
