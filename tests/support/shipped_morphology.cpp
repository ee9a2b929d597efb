#include "tests/support/shipped_morphology.h"

#include "lexicon/data_files.h"

namespace kelvor {

std::unique_ptr<State> NewStateWithShippedMorphology() {
  auto state = std::make_unique<State>();
  SetDataFolders(*state, KELVOR_PROGRAM_DIR, "");
  LoadMorphologyData(*state);
  state->DimensionTokenArrays();
  return state;
}

}  // namespace kelvor
