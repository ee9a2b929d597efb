// Splitting and tokenising a page of text, Finnish and English.
#include <benchmark/benchmark.h>

#include "state/state.h"
#include "text/split_sentences.h"
#include "text/tokenise.h"

namespace {

constexpr std::u16string_view kFinnishParagraph =
    u"Sotilas ampui koneen alas eilen. Hinta on 3.5 euroa, ja se maksaa 10 000 euroa! "
    u"Ei h\u00E4n voi en\u00E4\u00E4 tulla, mutta sek\u00E4 kahvia ett\u00E4 teet\u00E4 on. "
    u"Mit\u00E4 t\u00E4m\u00E4 on? Poliisi asettaa h\u00E4net syytteeseen.\r\n";
constexpr std::u16string_view kEnglishParagraph =
    u"The government said on Monday that it won't raise taxes this year. "
    u"It's the third time the minister has had to call off the talks, and he's not happy. "
    u"Prices rose by 3.5 per cent in March, while 10 000 people lost their jobs.\r\n";

std::u16string Page(std::u16string_view paragraph) {
  std::u16string page;
  for (int i = 0; i < 40; ++i) page += paragraph;
  return page;
}

void BM_SplitAndTokenisePage(benchmark::State& bench, std::u16string_view paragraph) {
  const std::u16string page = Page(paragraph);
  kelvor::State s;
  int64_t sentences = 0;
  for (auto _ : bench) {
    s.WorkTexts[1] = page + u"@@";
    kelvor::SplitSentences(s);
    for (int i = 0; i < s.SentenceCount; ++i) {
      s.SentenceIndex = i;
      kelvor::TokeniseSentence(s);
    }
    sentences += s.SentenceCount;
    benchmark::DoNotOptimize(s.SourceTokenCount);
  }
  bench.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(sentences), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_SplitAndTokenisePage, Finnish, kFinnishParagraph)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SplitAndTokenisePage, English, kEnglishParagraph)
    ->Unit(benchmark::kMillisecond);

}  // namespace
