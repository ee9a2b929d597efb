// The English lookup helpers on the dictionary files of the program's folder:
// a stem found through its inflection, and the phrase searches for a word
// that begins a phrase and for one that begins none.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "state/state.h"
#include "tests/english/english_sentence.h"

namespace {

using kelvor::State;

// The shipped dictionaries, loaded once for a translation from English.
State& Loaded() {
  static State* s = [] {
    auto* state = new State;
    kelvor::SetDataFolders(*state, KELVOR_PROGRAM_DIR, "");
    kelvor::LoadDictionaries(*state);
    state->DirectionCode = u"KELVOR_ES";
    kelvor::InitWordLists(*state);
    kelvor::OpenWordFile(*state);
    return state;
  }();
  return *s;
}

void BM_StripInflection(benchmark::State& bench) {
  State& s = Loaded();
  const std::vector<std::u16string> words = {u"walked", u"running", u"houses", u"tried",
                                             u"xyzzies"};
  size_t i = 0;
  for (auto _ : bench) {
    kelvor::testing::PutEnglishSentence(s, {words[i++ % words.size()]});
    std::u16string wanted = u":3";
    kelvor::StripEnglishInflection(s, wanted, 0, u"");
    benchmark::DoNotOptimize(s.FoundFlag);
  }
}
BENCHMARK(BM_StripInflection);

// The phrase search before the lookup, for a word that begins a phrase and
// for one that begins none.
void BM_PreprocessEnglishWord(benchmark::State& bench, std::vector<std::u16string> words) {
  State& s = Loaded();
  for (auto _ : bench) {
    kelvor::testing::PutEnglishSentence(s, words);
    int flag = 0;
    kelvor::PreprocessEnglishWord(s);
    benchmark::DoNotOptimize(flag);
  }
}
BENCHMARK_CAPTURE(BM_PreprocessEnglishWord, phrase,
                  std::vector<std::u16string>{u"in", u"front", u"of", u"the", u"house"});
BENCHMARK_CAPTURE(BM_PreprocessEnglishWord, no_phrase,
                  std::vector<std::u16string>{u"quickly", u"went", u"home"});

void BM_LongestPhrase(benchmark::State& bench) {
  State& s = Loaded();
  for (auto _ : bench) {
    kelvor::testing::PutEnglishSentence(s, {u"take", u"care", u"of", u"the", u"children"});
    int flag = 0;
    kelvor::LookUpLongestPhrase(s);
    benchmark::DoNotOptimize(flag);
  }
}
BENCHMARK(BM_LongestPhrase);

}  // namespace
