// A small dictionary and a driver-like entry into the dispatcher, for the
// tables of the dispatcher's runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/recording_host.h"

namespace kelvor::testing {

// The words a sentence holds before the current one is dispatched.
struct Scene {
  const char* direction;  // "SE" Finnish source, "ES" English source
  // Source tokens, words and separators alternating, written "a| |b|. ".
  const char* source;
  int index;                       // SourceIndex of the current word
  const char* target;              // output slots so far, "house| " (TargetIndex: the last)
  const char* codes;               // CodeString so far
  const char* previous_mark = "";  // MarkString at TargetIndex - 1
  int previous_genitive = 0;       // GenitiveFlags(TargetIndex - 1)
  int previous_class = 0;
  int previous_plural = 0;
};

// Splits "a| |b|. " at the bars.
std::vector<std::u16string> Bars(std::string_view text);

class DispatcherTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  // Loads the dictionaries for the direction and starts a run.
  void Start(const char* direction);
  // Puts the scene into the state as the driver leaves it before the
  // dispatcher, and dispatches the current word.
  void Dispatch(const Scene& scene);

  static LexiconFixture* lexicon_;
  RecordingHost host_;
  State s_;
  int target_before_ = 0;
};

}  // namespace kelvor::testing
