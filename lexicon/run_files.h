// The files a translation run opens and the lists it extends.
#pragma once

#include "driver/state.h"

namespace kelvor {

// Reads the user database of the source language (UserDatabaseName) whole
// into UserDatabaseText; a missing file leaves it empty.
void ReadUserDatabase(State& s);
// Opens the word file of the target language for the run's lookups.
void OpenTargetWordFile(State& s);
// Closes every file the engine holds open.
void CloseAllFiles(State& s);
// Adds the postpositions that the translation needs beyond the loaded list;
// done once per program run, however many runs there are.
void ExtendFinnishPostpositions(State& s);

}  // namespace kelvor
