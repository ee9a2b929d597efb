// Loading dictionaries of full size and looking words up in them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "lexicon/lookup.h"
#include "state/state.h"

namespace {

using kelvor::State;

constexpr int kFinnishHeadwords = 40000;
constexpr int kEnglishHeadwords = 65000;

// A made-up lower-case headword; words that share their first letters come
// in runs, as in a real dictionary.
std::string Headword(std::mt19937& random, const char* letters, size_t letter_count) {
  std::uniform_int_distribution<size_t> pick(0, letter_count - 1);
  std::uniform_int_distribution<int> length(4, 12);
  std::string word;
  for (int i = length(random); i > 0; --i) word += letters[pick(random)];
  return word;
}

// Writes an index of count headwords (sorted) with one to three readings each
// and the word file of their translations.
void WriteDictionary(const std::filesystem::path& folder, const char* index_name,
                     const char* word_file_name, int count, unsigned seed,
                     std::vector<std::string>* headwords) {
  std::mt19937 random(seed);
  const char letters[] = "abdeghijklmnoprstuvy\xe4\xf6";  // Windows-1252
  std::vector<std::string> words;
  while (static_cast<int>(words.size()) < count) {
    words.push_back(Headword(random, letters, sizeof letters - 1));
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::string index, word_file;
  std::uniform_int_distribution<int> readings(1, 3), word_class(1, 9);
  char hex[32];
  for (const auto& word : words) {
    index += word + ";";
    for (int r = readings(random); r > 0; --r) {
      std::snprintf(hex, sizeof hex, "%zX", word_file.size() + 1);
      word_file += "translation of " + word + "\r\n";
      index += std::string(hex) + ":" + std::to_string(word_class(random));
    }
    index += "\r\n";
  }
  std::ofstream(folder / index_name, std::ios::binary) << index;
  std::ofstream(folder / word_file_name, std::ios::binary) << word_file;
  *headwords = std::move(words);
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

struct Data {
  std::filesystem::path folder;
  std::vector<std::string> finnish, english;
  Data() {
    folder = std::filesystem::temp_directory_path() / "kelvor-bench-lexicon";
    std::filesystem::create_directories(folder);
    WriteDictionary(folder, "Finnish.db", "English.wds", kFinnishHeadwords, 1, &finnish);
    WriteDictionary(folder, "English.db", "finnish.wds", kEnglishHeadwords, 2, &english);
  }
  ~Data() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Data& TheData() {
  static Data data;
  return data;
}

void BM_LoadDictionaries(benchmark::State& state) {
  Data& data = TheData();
  long memory_kb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<State>();
    kelvor::SetDataFolders(*s, data.folder.string(), "");
    const long before = ResidentKilobytes();
    state.ResumeTiming();
    kelvor::LoadDictionaries(*s);
    state.PauseTiming();
    memory_kb = std::max(memory_kb, ResidentKilobytes() - before);
    s.reset();
    state.ResumeTiming();
  }
  state.counters["headwords"] = static_cast<double>(data.finnish.size() + data.english.size());
  // The growth of the resident set over a load (the first load shows it; the
  // later ones reuse freed memory).
  state.counters["resident_MB"] = static_cast<double>(memory_kb) / 1024.0;
}
BENCHMARK(BM_LoadDictionaries)->Unit(benchmark::kMillisecond)->Iterations(10);

// LookUpWord on every 97th word of the word list with `suffix` appended,
// one word after another, so that most lookups select another block.
void RunLookups(benchmark::State& state, std::u16string_view suffix) {
  Data& data = TheData();
  State s;
  kelvor::SetDataFolders(s, data.folder.string(), "");
  kelvor::LoadDictionaries(s);
  s.DirectionCode = state.range(0) ? u"KELVOR_ES" : u"KELVOR_SE";
  kelvor::OpenWordFile(s);
  const auto& words = state.range(0) ? data.english : data.finnish;
  std::vector<std::u16string> keys;
  for (size_t i = 0; i < words.size(); i += 97) {
    keys.push_back(kelvor::FromCp1252(words[i]) + std::u16string(suffix));
  }
  s.SourceTokens[1] = u"x";
  s.SourceTokens[2] = u" ";
  s.SourceTokenCount = 2;
  s.SourceIndex = 1;
  size_t next = 0;
  long found = 0;
  for (auto _ : state) {
    s.LookupKey = keys[next];
    next = (next + 1) % keys.size();
    s.TargetIndex = 0;
    kelvor::LookUpWord(s, 0, u"");
    found += s.FoundFlag;
  }
  state.counters["found_ratio"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void BM_LookUpWord(benchmark::State& state) { RunLookups(state, u""); }
BENCHMARK(BM_LookUpWord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A lookup that finds nothing, the common case in the analysers' trials:
// letters no headword ends in.
void BM_LookUpMissingWord(benchmark::State& state) { RunLookups(state, u"qxq"); }
BENCHMARK(BM_LookUpMissingWord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Start-up with the dictionaries the build ships in the program's folder.
void BM_LoadShippedDictionaries(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<State>();
    kelvor::SetDataFolders(*s, KELVOR_PROGRAM_DIR, "");
    state.ResumeTiming();
    const kelvor::LoadStatus status = kelvor::LoadDictionaries(*s);
    state.PauseTiming();
    if (!status.ok()) {
      state.SkipWithError("the shipped dictionaries are missing: build the data first");
      break;
    }
    s.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadShippedDictionaries)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
