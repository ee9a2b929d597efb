// The dispatcher's late runs with a dictionary of their own words, entered
// either through the whole dispatcher or one run alone (for words that an
// earlier run always finishes, such as numbers).
#pragma once

#include "driver/dispatcher/steps.h"
#include "tests/dispatcher/dispatcher_fixture.h"

namespace kelvor::testing {

class LateRunsTest : public DispatcherTest {
 public:
  using Run = Finish (*)(dispatch::Word&);

 protected:
  static void SetUpTestSuite();

  // Puts the scene into the state as the driver leaves it (without the
  // dispatcher's preamble).
  void Prepare(const Scene& scene);
  // The prepared word through one run alone.
  Finish RunPrepared(Run run);
  Finish RunOnly(Run run, const Scene& scene) {
    Prepare(scene);
    return RunPrepared(run);
  }
};

}  // namespace kelvor::testing
