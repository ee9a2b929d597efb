// Loading the data files: dictionaries, resource file, word lists.
//
// What a translation run does with the files before its first sentence
// (closing them, reading the user database, opening the word file) is in
// lexicon/files.h; adding the run's postpositions once is in
// lexicon/word_lists.h; the synonym lines are read through lexicon/resource.h.
#pragma once

#include <string>
#include <vector>

#include "state/state.h"

namespace kelvor {

// What a load found missing or unreadable, for the windows to show. The
// program still runs with what it has.
struct LoadStatus {
  std::vector<std::string> problems;  // one sentence per file, naming it
  bool ok() const { return problems.empty(); }
};

// Where the data files are: the dictionaries and the resource file in the
// program's folder, the user databases in a folder of their own (the user's
// data folder; may be empty for none). Paths are UTF-8.
void SetDataFolders(State& s, const std::string& program_folder, const std::string& user_folder);

// Loads both index files into blocks ("Finnish.db", then "English.db").
LoadStatus LoadDictionaries(State& s);
// Reads the interface and help texts of the current interface language.
LoadStatus LoadInterfaceTexts(State& s);
// Reads the morphology part of the resource file (once per program run).
LoadStatus LoadMorphologyData(State& s);
// Builds the word lists of the current source language; the first call in a
// program run also reads the morphology data.
void InitWordLists(State& s);

}  // namespace kelvor
