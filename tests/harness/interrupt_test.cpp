// The interrupt inside one long word, with the shipped data: Yes in the
// window sets the stop request while the word is read, and the run stops
// between two of its parts instead of reading the rest of the word first.
#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "state/state.h"
#include "tools/harness/harness_run.h"

namespace kelvor {
namespace {

// Asks to stop at the given pump of the word at `word_index`, and counts the
// pumps the run makes after that.
class StoppingHost : public harness::PaneHost {
 public:
  StoppingHost(State& s, int word_index, int stop_at_pump)
      : PaneHost(false), s_(s), word_index_(word_index), stop_at_pump_(stop_at_pump) {}
  void ProcessPendingInput() override {
    if (s_.StopRequested > 0) {
      ++pumps_after_stop;
      return;
    }
    if (s_.SourceIndex == word_index_ && ++pumps_in_word_ == stop_at_pump_) s_.StopRequested = 1;
  }
  int pumps_after_stop = 0;

 private:
  State& s_;
  int word_index_;
  int stop_at_pump_;
  int pumps_in_word_ = 0;
};

// The pumps a run makes after the stop request, and its output, for a word
// of `parts` parts in front of two more sentences.
struct CutRun {
  int pumps_after_stop = 0;
  std::string output;
  std::string typed;
};

CutRun RunCutInAWordOf(std::u16string_view part, int parts) {
  std::u16string word;
  for (int i = 0; i < parts; ++i) word += part;
  word += part.substr(0, 1);
  State s;
  StoppingHost host(s, 1, 20);
  s.host = &host;
  EXPECT_TRUE(harness::LoadProgramData(s, KELVOR_PROGRAM_DIR, "").empty());
  const std::u16string text = word + u" on pitkä. Koira haukkuu.";
  CutRun run;
  run.output = harness::TranslateTyped(s, host, text).output;
  run.pumps_after_stop = host.pumps_after_stop;
  run.typed = ToUtf8(text);
  return run;
}

TEST(InterruptInALongWord, StopsBetweenTwoPartsOfAWordReadPartByPart) {
  // Parts the lookup finds, and parts only the analyser reads.
  for (const std::u16string_view part : {u"a-", u"x-"}) {
    // Each part is looked up, and each lookup lets the windows in: what the
    // run does after the request must not grow with the word, as it would
    // if the word were read on to its end.
    const CutRun shorter = RunCutInAWordOf(part, 2000);
    const CutRun longer = RunCutInAWordOf(part, 8000);
    EXPECT_LE(longer.pumps_after_stop, shorter.pumps_after_stop + 20) << ToUtf8(part);
    // The cut sentence and the ones after it are left as typed.
    EXPECT_EQ(longer.output, longer.typed) << ToUtf8(part);
  }
}

}  // namespace
}  // namespace kelvor
