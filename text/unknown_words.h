// Listing a word in the unknown-words box of the main window.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

// Adds word to the box as the user typed it: the engine's stand-ins for typed
// mark characters and number points, and the splitter's word marks, are
// turned back first. A word already listed in this run (in any case) is not
// listed again.
void ListUnknownWordInBox(State& s, std::u16string word);

}  // namespace kelvor
