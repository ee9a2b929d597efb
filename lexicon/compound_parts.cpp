#include "lexicon/compound_parts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/encoding.h"
#include "core/ustr.h"

namespace kelvor {

namespace {

// A rest the word file alone knows is taken from this length on: shorter
// lines of the file ("isi", "setti") end too many words that are no
// compounds.
constexpr size_t kShortestWordFileRest = 6;
constexpr size_t kShortestPart = 3;

// A short hash of a line (FNV-1a): the index is built once per loaded file
// from some seventy thousand lines, where the library's hash costs more.
struct LineHash {
  size_t operator()(std::string_view line) const {
    uint64_t h = 14695981039346656037u;
    for (const char c : line) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return static_cast<size_t>(h);
  }
};

// Whether the Finnish word file is the one open (OpenWordFile opens the
// target language's).
bool FinnishWordFileOpen(const State& s) { return s.WordFileOpen && s.TargetLetter() != u'E'; }

// The sorted long lines that the data build writes beside the word file
// (finnish.wdx): a header line of three tab-separated fields, the last two
// the shortest length of a line kept and the byte length of the word file,
// then the lines, each ended by LF. Empty when the index is missing or is
// not that of the open word file.
std::string_view SortedLongLines(const State& s) {
  const std::string_view index = s.WordFileLongLines;
  const size_t head_end = index.find('\n');
  if (head_end == std::string_view::npos) return {};
  const std::string_view head = index.substr(0, head_end);
  const size_t size_tab = head.rfind('\t');
  if (size_tab == std::string_view::npos || size_tab == 0) return {};
  const size_t shortest_tab = head.rfind('\t', size_tab - 1);
  if (shortest_tab == std::string_view::npos) return {};
  const std::string_view shortest = head.substr(shortest_tab + 1, size_tab - shortest_tab - 1);
  const std::string_view size = head.substr(size_tab + 1);
  if (shortest != std::to_string(kShortestWordFileRest) ||
      size != std::to_string(s.WordFileBytes.size()))
    return {};
  return index.substr(head_end + 1);
}

// A search by halves over the LF-separated sorted lines of text from `low`
// (the start of a line) on; the probe moves back to the start of the line
// it falls in, and order(start, end) tells how the line there stands to
// the one looked for (below, equal or above 0).
template <typename Char, typename Order>
bool InSortedText(std::basic_string_view<Char> text, size_t low, Order order) {
  size_t high = text.size();
  while (low < high) {
    size_t start = low + (high - low) / 2;
    while (start > low && text[start - 1] != Char('\n')) --start;
    size_t end = text.find(Char('\n'), start);
    if (end == std::basic_string_view<Char>::npos || end > high) end = high;
    const int found = order(start, end);
    if (found == 0) return true;
    if (found < 0) {
      low = end + 1;
    } else {
      high = start;
    }
  }
  return false;
}

// Whether line is one of the LF-ended sorted lines.
bool InSortedLines(std::string_view lines, std::string_view line) {
  return InSortedText(lines, 0, [&](size_t start, size_t end) {
    return lines.substr(start, end - start).compare(line);
  });
}

// The lines of the open Finnish word file, indexed once per loaded file
// where the data bring no index of their own.
struct WordFileLines {
  const char* data = nullptr;
  size_t size = 0;
  std::unordered_set<std::string_view, LineHash> lines;
};

thread_local WordFileLines word_file_lines;

const std::unordered_set<std::string_view, LineHash>& FinnishWordFileLines(const State& s) {
  WordFileLines& w = word_file_lines;
  const std::string& bytes = s.WordFileBytes;
  if (w.data != bytes.data() || w.size != bytes.size()) {
    w.lines.clear();
    w.data = bytes.data();
    w.size = bytes.size();
    // One pass over the bytes, a line end being CR or LF.
    w.lines.reserve(bytes.size() / 12);
    size_t start = 0;
    for (size_t i = 0; i <= bytes.size(); ++i) {
      if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') continue;
      if (i > start) w.lines.emplace(bytes.data() + start, i - start);
      start = i + 1;
    }
  }
  return w.lines;
}

bool InFinnishWordFile(const State& s, std::u16string_view word) {
  if (!FinnishWordFileOpen(s) || !FitsCp1252(word)) return false;
  const std::string line = ToCp1252(word);
  if (line.size() >= kShortestWordFileRest) {
    const std::string_view sorted = SortedLongLines(s);
    if (!sorted.empty()) return InSortedLines(sorted, line);
  }
  return FinnishWordFileLines(s).contains(line);
}

}  // namespace

namespace {

// The headwords of each Finnish index block, read once per block while the
// same dictionaries are loaded: the split asks of one word many times.
struct BlockHeadwords {
  unsigned load = 0;
  std::unordered_map<const std::u16string*, std::unordered_set<std::u16string_view>> words;
};

thread_local BlockHeadwords block_headwords;

const std::unordered_set<std::u16string_view>& HeadwordsOf(const State& s,
                                                           const std::u16string& block) {
  BlockHeadwords& known = block_headwords;
  if (known.load != s.DictionaryLoad) {
    known.words.clear();
    known.load = s.DictionaryLoad;
  }
  auto [at, fresh] = known.words.try_emplace(&block);
  if (!fresh) return at->second;
  // A line of a block is LF, the headword, ";" and the rest of the line.
  for (size_t line = block.find(u'\n'); line != std::u16string::npos;
       line = block.find(u'\n', line + 1)) {
    const size_t semicolon = block.find_first_of(u";\r\n", line + 1);
    if (semicolon == std::u16string::npos || block[semicolon] != u';') continue;
    at->second.emplace(std::u16string_view(block).substr(line + 1, semicolon - line - 1));
  }
  return at->second;
}

}  // namespace

namespace {

// How the line of a sorted block that starts at `start` stands to `key`
// (the bytes of a headword and ";"), in the order of the bytes the data
// build sorted by; only as many characters as the key has are read.
int CompareLine(std::u16string_view block, size_t start, std::string_view key) {
  for (size_t i = 0; i < key.size(); ++i) {
    const size_t at = start + i;
    if (at >= block.size() || block[at] == u'\r' || block[at] == u'\n') return -1;
    const int byte = CharToCp1252(block[at]);
    const int wanted = static_cast<unsigned char>(key[i]);
    if (byte != wanted) return byte < wanted ? -1 : 1;
  }
  return 0;
}

// Whether a sorted block (LF, then every line followed by CR LF) has a line
// for the headword whose bytes and ";" are `key`.
bool SortedBlockHolds(std::u16string_view block, std::string_view key) {
  return InSortedText(block, 1, [&](size_t start, size_t) { return CompareLine(block, start, key); });
}

}  // namespace

bool IsFinnishHeadword(const State& s, std::u16string_view word) {
  if (word.size() < kShortestPart) return false;
  const auto block = s.FinnishBlocks.find(std::u16string(word.substr(0, 3)));
  if (block == s.FinnishBlocks.end()) return false;
  if (s.FinnishBlocksSorted && !block->second.empty() && block->second[0] == u'\n') {
    // No headword holds ";" or a line end, nor a character the file's
    // code page lacks.
    if (!FitsCp1252(word) || word.find_first_of(u";\r\n") != std::u16string_view::npos)
      return false;
    std::string key = ToCp1252(word);
    key += ';';
    return SortedBlockHolds(block->second, key);
  }
  return HeadwordsOf(s, block->second).contains(word);
}

namespace {

// A first part that is no word of its own ("puna", "valko") counts when
// at least kBoundFirstPartCompounds other headwords are it followed by a
// headword ("punahattu", "punakivi"); the first part and the rest must then
// be longer, for short ones begin and end many words that are no compounds
// ("pro-sentti", "kor-setti").
constexpr size_t kShortestBoundFirstPart = 4;
constexpr size_t kShortestBoundRest = 5;
constexpr int kBoundFirstPartCompounds = 5;

bool IsCompoundFirstPart(const State& s, std::u16string_view first, std::u16string_view word) {
  const auto block = s.FinnishBlocks.find(std::u16string(first.substr(0, 3)));
  if (block == s.FinnishBlocks.end()) return false;
  const std::u16string& text = block->second;
  std::u16string start(1, u'\n');
  start += first;
  int compounds = 0;
  for (size_t at = text.find(start); at != std::u16string::npos; at = text.find(start, at + 1)) {
    const size_t semicolon = text.find(u';', at);
    const size_t line_end = text.find(u'\r', at);
    if (semicolon == std::u16string::npos || semicolon > line_end) continue;
    const std::u16string_view headword =
        std::u16string_view(text).substr(at + 1, semicolon - at - 1);
    if (headword == word || headword.size() < first.size() + kShortestPart) continue;
    if (IsFinnishHeadword(s, headword.substr(first.size())) &&
        ++compounds >= kBoundFirstPartCompounds)
      return true;
  }
  return false;
}

}  // namespace

namespace {

// The splits found so far, per word and shortest first part, for the
// dictionaries loaded now: a noun met again is not split again. The
// length of the last part found, 0 for none.
struct KnownSplits {
  unsigned load = 0;
  const char* word_file = nullptr;  // the word file open, or null
  std::unordered_map<std::u16string, size_t> last_part_length;
};

thread_local KnownSplits known_splits;

std::u16string_view SplitOnce(const State& s, std::u16string_view word, size_t first_at_least);

}  // namespace

std::u16string_view FinnishCompoundLastPart(const State& s, std::u16string_view word,
                                            size_t first_at_least) {
  if (word.size() < 2 * kShortestPart) return {};
  KnownSplits& known = known_splits;
  const char* word_file = FinnishWordFileOpen(s) ? s.WordFileBytes.data() : nullptr;
  if (known.load != s.DictionaryLoad || known.word_file != word_file) {
    known.last_part_length.clear();
    known.load = s.DictionaryLoad;
    known.word_file = word_file;
  }
  std::u16string key(word);
  key += static_cast<char16_t>(first_at_least);
  const auto found = known.last_part_length.find(key);
  if (found != known.last_part_length.end()) {
    return found->second == 0 ? std::u16string_view() : word.substr(word.size() - found->second);
  }
  const std::u16string_view last = SplitOnce(s, word, first_at_least);
  known.last_part_length.emplace(std::move(key), last.size());
  return last;
}

namespace {

std::u16string_view SplitOnce(const State& s, std::u16string_view word, size_t first_at_least) {
  for (size_t k = std::max(kShortestPart, first_at_least); k + kShortestPart <= word.size(); ++k) {
    const std::u16string_view first = word.substr(0, k);
    const std::u16string_view rest = word.substr(k);
    if (IsFinnishHeadword(s, first) ||
        (word[k - 1] == u'n' && IsFinnishHeadword(s, word.substr(0, k - 1)))) {
      if (IsFinnishHeadword(s, rest) ||
          (rest.size() >= kShortestWordFileRest && InFinnishWordFile(s, rest)))
        return rest;
    } else if (first.size() >= kShortestBoundFirstPart && rest.size() >= kShortestBoundRest &&
               IsFinnishHeadword(s, rest) && IsCompoundFirstPart(s, first, word)) {
      return rest;
    }
  }
  return {};
}

}  // namespace

}  // namespace kelvor
