#include "lexicon/data_files.h"

namespace kelvor {

// The loaders are filled in with the lexicon; until then there is no data.
void SetDataFolders(State&, const std::string&, const std::string&) {}
LoadStatus LoadDictionaries(State&) { return {}; }
LoadStatus LoadInterfaceTexts(State&) { return {}; }
LoadStatus LoadMorphologyData(State&) { return {}; }
void InitWordLists(State&) {}

}  // namespace kelvor
