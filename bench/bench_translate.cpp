// Translation throughput of a whole run (set-up, sentences, writer) in both
// directions, on a news-like text repeated 1, 8 and 64 times, with the data
// files of the program's folder. The time per word must not grow with the
// length of the text, nor the time of one long word with the square of its
// length.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/translate.h"
#include "lexicon/data_files.h"

namespace {

constexpr const char* kFinnishParagraph =
    "Kaupungin kirjasto avataan taas maanantaina kello 9. Remontti kesti puoli vuotta, ja "
    "sen aikana lukusaliin tuli uudet valot ja tuolit. Lasten osasto siirtyi toiseen "
    "kerrokseen, missä on enemmän tilaa leikkiä ja lukea. Kirjastonhoitaja kertoi, että "
    "lainoja oli viime vuonna noin 3.5 prosenttia enemmän kuin edellisenä vuonna. Hän "
    "toivoo, että uudet tilat houkuttelevat myös nuoria aikuisia. Minulla on kirja, jonka "
    "lainasin jo keväällä. Ota se vastaan, kun tulet käymään.\r\n\r\n"
    "Sää muuttuu huomenna sateiseksi. Ilmatieteen laitoksen mukaan lämpötila laskee "
    "illalla lähelle nollaa, ja pohjoisessa voi sataa lunta. Autoilijoita kehotetaan "
    "varaamaan matkoihin tavallista enemmän aikaa! Onko sinulla talvirenkaat jo?\r\n";

constexpr const char* kEnglishParagraph =
    "The city library opens again on Monday at nine. The repairs took half a year, and "
    "during that time the reading room got new lights and chairs. The children's section "
    "moved to the second floor, where there is more room to play and read. The librarian "
    "said that loans grew by about 3.5 percent last year. She hopes that the new rooms will "
    "also attract young adults. I have a book that I borrowed in the spring. Take it when "
    "you come to visit.\r\n\r\n"
    "The weather turns rainy tomorrow. According to the weather service the temperature "
    "falls close to zero in the evening, and in the north it may snow. Drivers are asked to "
    "allow more time for their journeys! Do you have your winter tyres yet?\r\n";

// About 150 words a paragraph pair; repeated to about 4,500 words, then the
// benchmark's own factor.
std::u16string SampleText(const char* paragraph, int times) {
  std::u16string text;
  for (int i = 0; i < 30 * times; ++i) text += kelvor::U(paragraph);
  return text;
}

long CountWords(const std::u16string& text) {
  long words = 0;
  bool in_word = false;
  for (char16_t c : text) {
    const bool blank = c == u' ' || c == u'\r' || c == u'\n';
    if (!blank && !in_word) ++words;
    in_word = !blank;
  }
  return words;
}

class BenchHost : public kelvor::Host {
 public:
  explicit BenchHost(bool english) : english_(english) {}
  std::u16string PaneText(int pane) const override { return panes_[pane & 1]; }
  void SetPaneText(int pane, const std::u16string& text) override { panes_[pane & 1] = text; }
  bool EnglishSourceChecked() const override { return english_; }

 private:
  bool english_;
  std::u16string panes_[2];
};

// Loads the program's data files into s; false (and the benchmark skipped)
// when they are missing.
bool LoadProgramData(benchmark::State& state, kelvor::State& s) {
  const std::string folder = KELVOR_PROGRAM_DIR;
  for (const char* file : {"Finnish.db", "English.db", "English.wds", "finnish.wds"}) {
    if (!std::filesystem::exists(std::filesystem::path(folder) / file)) {
      state.SkipWithError(("data file missing: " + folder + "/" + file).c_str());
      return false;
    }
  }
  kelvor::SetDataFolders(s, folder, "");
  kelvor::LoadInterfaceTexts(s);
  kelvor::InitWordLists(s);
  const kelvor::LoadStatus status = kelvor::LoadDictionaries(s);
  if (!status.ok()) {
    state.SkipWithError(status.problems.front().c_str());
    return false;
  }
  return true;
}

void Translate(BenchHost& host, kelvor::State& s, const std::u16string& text) {
  host.SetPaneText(0, text);
  host.SetPaneText(1, u"");
  s.InputText = text;
  s.SourceBoxIndex = 0;
  s.TargetBoxIndex = 1;
  kelvor::TranslateText(s);
  kelvor::WriteTranslation(s);
  benchmark::DoNotOptimize(host.PaneText(1));
}

// The paragraph's first 900 words without punctuation, as sentences of
// length words each: the time per word of one 900-word sentence must stay
// within 1.5 times that of nine 100-word sentences.
std::u16string SentencesOf(const char* paragraph, int length) {
  std::vector<std::u16string> paragraph_words(1);
  for (char16_t c : kelvor::U(paragraph)) {
    if (std::u16string_view(u".,!? \r\n").find(c) == std::u16string_view::npos) {
      paragraph_words.back() += c;
    } else if (!paragraph_words.back().empty()) {
      paragraph_words.emplace_back();
    }
  }
  if (paragraph_words.back().empty()) paragraph_words.pop_back();
  std::u16string text;
  int words = 0;
  while (words < 900) {
    for (const std::u16string& word : paragraph_words) {
      if (words == 900) break;
      text += words % length == 0 ? kelvor::Upper(word.substr(0, 1)) + word.substr(1) : word;
      ++words;
      text += words % length == 0 ? u".\r\n" : u" ";
    }
  }
  return text;
}

enum class Sample { kParagraphs, kSentences };

void TranslateRuns(benchmark::State& state, bool english_source, Sample sample) {
  const int times = static_cast<int>(state.range(0));
  BenchHost host(english_source);
  kelvor::State s;
  s.host = &host;
  if (!LoadProgramData(state, s)) return;
  const char* paragraph = english_source ? kEnglishParagraph : kFinnishParagraph;
  const std::u16string text = kelvor::PrepareSourceText(
      sample == Sample::kParagraphs ? SampleText(paragraph, times) : SentencesOf(paragraph, times));
  for (auto _ : state) Translate(host, s, text);
  const double words = static_cast<double>(CountWords(text));
  state.counters["words"] = words;
  state.counters["words_per_second"] = benchmark::Counter(
      words * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TranslateFinnishToEnglish(benchmark::State& state) {
  TranslateRuns(state, false, Sample::kParagraphs);
}
void BM_TranslateEnglishToFinnish(benchmark::State& state) {
  TranslateRuns(state, true, Sample::kParagraphs);
}
// The argument is the sentence length in words.
void BM_SentenceLengthFinnishToEnglish(benchmark::State& state) {
  TranslateRuns(state, false, Sample::kSentences);
}
void BM_SentenceLengthEnglishToFinnish(benchmark::State& state) {
  TranslateRuns(state, true, Sample::kSentences);
}

// One Finnish word of n letters, which the compound splitter reads part by
// part: its time should grow about in proportion to n (5,000 letters within
// about 8 times the time of 1,000). A run of one letter, and a compound of
// one word repeated (up to 80,000 letters: four times the letters, about
// four times the time).
void LongFinnishWord(benchmark::State& state, std::u16string_view piece) {
  BenchHost host(false);
  kelvor::State s;
  s.host = &host;
  if (!LoadProgramData(state, s)) return;
  std::u16string word;
  while (static_cast<long>(word.size()) < state.range(0)) word += piece;
  word.resize(static_cast<size_t>(state.range(0)));
  const std::u16string text = word + u".";
  for (auto _ : state) Translate(host, s, text);
  state.counters["letters"] = static_cast<double>(state.range(0));
}

void BM_LongFinnishWordOfOneLetter(benchmark::State& state) { LongFinnishWord(state, u"a"); }
void BM_LongFinnishWordOfParts(benchmark::State& state) { LongFinnishWord(state, u"talo"); }

// A line pasted without a single blank, of n characters: letters of both
// languages in a fixed pseudo-random order, read as one word in either
// direction. Four times the length should cost about four times the time.
void BlanklessLine(benchmark::State& state, bool english_source) {
  BenchHost host(english_source);
  kelvor::State s;
  s.host = &host;
  if (!LoadProgramData(state, s)) return;
  constexpr std::u16string_view kLetters = u"abcdefghijklmnoprstuvyäö";
  std::u16string line(static_cast<size_t>(state.range(0)), u'a');
  unsigned long seed = 12345;
  for (char16_t& c : line) {
    seed = seed * 1103515245UL + 12345UL;
    c = kLetters[(seed >> 16) % kLetters.size()];
  }
  for (auto _ : state) Translate(host, s, line);
  state.counters["characters"] = static_cast<double>(state.range(0));
}

void BM_BlanklessLineFinnishToEnglish(benchmark::State& state) { BlanklessLine(state, false); }
void BM_BlanklessLineEnglishToFinnish(benchmark::State& state) { BlanklessLine(state, true); }

// A blankless line of words joined by hyphens, n characters: each part is
// read on its own, and four times the parts should cost about four times
// the time.
void BlanklessHyphenatedLine(benchmark::State& state, bool english_source, std::u16string_view piece) {
  BenchHost host(english_source);
  kelvor::State s;
  s.host = &host;
  if (!LoadProgramData(state, s)) return;
  std::u16string line;
  while (static_cast<long>(line.size()) < state.range(0)) line += piece;
  line.resize(static_cast<size_t>(state.range(0)));
  for (auto _ : state) Translate(host, s, line);
  state.counters["characters"] = static_cast<double>(state.range(0));
}

void BM_BlanklessHyphenatedLineFinnishToEnglish(benchmark::State& state) {
  BlanklessHyphenatedLine(state, false, u"talo-koira-");
}
void BM_BlanklessHyphenatedLineEnglishToFinnish(benchmark::State& state) {
  BlanklessHyphenatedLine(state, true, u"walked-houses-childlike-");
}
// Parts of one letter, which the Finnish word-form analyser reads in turn.
void BM_BlanklessLetterPartsFinnishToEnglish(benchmark::State& state) {
  BlanklessHyphenatedLine(state, false, u"a-b-c-");
}
void BM_BlanklessLetterPartsEnglishToFinnish(benchmark::State& state) {
  BlanklessHyphenatedLine(state, true, u"a-b-c-");
}

// Parts of one letter that the lookup finds ("a") or that the analyser
// reads ("x"), repeated: every part is read, so the whole line is one word
// read part by part.
void BM_RepeatedLetterPartsFinnishToEnglish(benchmark::State& state) {
  BlanklessHyphenatedLine(state, false, u"a-");
}
void BM_RepeatedUnknownLetterPartsFinnishToEnglish(benchmark::State& state) {
  BlanklessHyphenatedLine(state, false, u"x-");
}

// The blankless lines at 100,000, 400,000 and 1.6 million characters.
void LineLengths(benchmark::internal::Benchmark* b) {
  b->Arg(100000)->Arg(400000)->Arg(1600000)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_BlanklessLineFinnishToEnglish)->Apply(LineLengths);
BENCHMARK(BM_BlanklessLineEnglishToFinnish)->Apply(LineLengths);
BENCHMARK(BM_BlanklessHyphenatedLineEnglishToFinnish)->Apply(LineLengths);
BENCHMARK(BM_BlanklessHyphenatedLineFinnishToEnglish)->Apply(LineLengths);
BENCHMARK(BM_BlanklessLetterPartsEnglishToFinnish)->Apply(LineLengths);
BENCHMARK(BM_BlanklessLetterPartsFinnishToEnglish)->Apply(LineLengths);

// The repeated parts at 62,500, 250,000 and a million characters.
BENCHMARK(BM_RepeatedLetterPartsFinnishToEnglish)
    ->Arg(62500)
    ->Arg(250000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedUnknownLetterPartsFinnishToEnglish)
    ->Arg(62500)
    ->Arg(250000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LongFinnishWordOfOneLetter)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongFinnishWordOfParts)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_TranslateFinnishToEnglish)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateEnglishToFinnish)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SentenceLengthFinnishToEnglish)->Arg(100)->Arg(900)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SentenceLengthEnglishToFinnish)->Arg(100)->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace
