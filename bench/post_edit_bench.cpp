// Post-editing finished sentences with the phrase tables.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "state/state.h"
#include "text/post_edit.h"

namespace {

// English output as the Finnish-to-English rules leave it: most rows of the
// tables find nothing, a few replace.
const std::vector<std::u16string>& EnglishSentences() {
  static const std::vector<std::u16string> sentences = {
      u"the soldier shot the plane down yesterday and the price is 3.5 euros.",
      u"he can not come any more, but there is both coffee and tea.",
      u"what is this? the police will charge him with the the crime.",
      u"a large part of the participating to the meeting have is over.",
  };
  return sentences;
}

void BM_PostEditEnglishSentence(benchmark::State& bench) {
  kelvor::State s;
  const auto& sentences = EnglishSentences();
  size_t next = 0;
  for (auto _ : bench) {
    s.OutputSentence = sentences[next];
    next = (next + 1) % sentences.size();
    kelvor::PostEditEnglishOutput(s);
    benchmark::DoNotOptimize(s.OutputSentence);
  }
}
BENCHMARK(BM_PostEditEnglishSentence);

void BM_PostEditFinnishSentence(benchmark::State& bench) {
  kelvor::State s;
  for (auto _ : bench) {
    s.OutputSentence = u"sotilas ampui koneen alas eilen ja hinta on 3.5 euroa.";
    kelvor::PostEditFinnishOutput(s);
    benchmark::DoNotOptimize(s.OutputSentence);
  }
}
BENCHMARK(BM_PostEditFinnishSentence);

}  // namespace
