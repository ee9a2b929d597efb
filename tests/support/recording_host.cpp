#include "tests/support/recording_host.h"

namespace kelvor {

void RecordingHost::ProcessPendingInput() {
  ++pumps;
  if (on_pump) on_pump();
}

void RecordingHost::ClearUnknownWords() {
  ++unknown_cleared;
  unknown_words.clear();
}

void RecordingHost::SelectFirstUnknownWord() {
  if (!unknown_words.empty()) ++first_unknown_selected;
}

}  // namespace kelvor
