#include "lexicon/blocks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/entry_set.h"
#include "core/ustr.h"

namespace kelvor {

std::u16string BlockKeyOfLine(std::u16string_view line, bool english_index) {
  return BlockKeyOfLine(line, line.find(u';'), english_index);
}

std::u16string BlockKeyOfLine(std::u16string_view line, size_t semicolon, bool english_index) {
  if (semicolon == std::u16string_view::npos) return {};
  // Trimmed as a view: this runs for every line of both indexes at start-up.
  const std::u16string_view head = TrimView(line.substr(0, std::min<size_t>(semicolon + 1, 3)));
  // At most four characters, put together before the string is made once.
  char16_t key[4];
  size_t size = head.size();
  std::copy(head.begin(), head.end(), key);
  if (size == 2) key[size++] = u' ';
  if (size == 1 && english_index) {
    key[1] = u';';
    key[2] = u' ';
    key[3] = u' ';
    size = 4;
  }
  return std::u16string(key, size);
}

void NormaliseBlockKey(std::u16string& key) {
  if (!key.empty() && key[0] < u' ') key.erase(0, 1);
  // Trimmed in place, and only when there is a blank to lose: this runs
  // twice for every lookup.
  const std::u16string_view trimmed = TrimView(key);
  if (trimmed.size() == key.size()) return;
  const size_t lead = static_cast<size_t>(trimmed.data() - key.data());
  key.resize(lead + trimmed.size());
  key.erase(0, lead);
}

void SelectDictionaryBlock(State& s, std::u16string& key) {
  s.PumpEvents();
  // Most keys are a plain word, which the normalising leaves as it is.
  if (key.empty() || key.front() <= u' ' || key.back() == u' ') NormaliseBlockKey(key);

  // The block key, put together without building a text: it is compared
  // with the selected one for every lookup and rarely differs.
  char16_t part_chars[3];
  size_t size = std::min<size_t>(key.size(), 3);
  std::copy_n(key.begin(), size, part_chars);
  if (size == 2) part_chars[size++] = u';';
  if (size == 1) {
    part_chars[1] = u';';
    part_chars[2] = u' ';
    size = 3;
  }
  const std::u16string_view part(part_chars, size);

  if (s.SingleWordMode > 0) s.CurrentBlockKey = u"xxx";
  const char16_t language = s.FinnishSource() ? u'S' : u'E';
  if (TrimView(part).empty()) {
    ++LookupActivity().other_work;
    return;
  }
  // Compared letter by letter: the block rarely changes between lookups.
  const std::u16string& current = s.CurrentBlockKey;
  if (language == s.CurrentBlockLanguage && current.size() == size &&
      std::equal(part_chars, part_chars + size, current.begin())) {
    return;
  }
  s.CurrentBlockKey.assign(part);
  s.CurrentBlockLanguage = language;

  const auto& blocks = language == u'S' ? s.FinnishBlocks : s.EnglishBlocks;
  const auto found = blocks.find(s.CurrentBlockKey);
  if (found == blocks.end()) {
    s.SearchBuffer[1] = u"xxx";
    s.SearchBufferBlock = nullptr;
  } else {
    // The blocks are kept framed, so the selected one is read where it
    // stands; the buffer stays empty until other code writes it.
    s.SearchBuffer[1].clear();
    s.SearchBufferBlock = &found->second;
  }
  s.PumpEvents();
}

namespace {
// The block selected and read in place, or null when the buffer holds text of
// its own ("xxx", or what other code wrote there).
const std::u16string* SelectedBlock(const State& s) {
  if (s.SearchBufferBlock == nullptr || s.SearchBuffer.size() < 2 || !s.SearchBuffer[1].empty()) {
    return nullptr;
  }
  return s.SearchBufferBlock;
}

// The index entry of a block: the last one asked, or found in (and, the
// first time, added to) the map.
State::BlockLines& LinesOf(State& s, const std::u16string* block) {
  if (s.LastIndexedBlock != block || s.LastBlockLines == nullptr) {
    s.LastBlockLines = &s.BlockLineIndex[block];
    s.LastIndexedBlock = block;
  }
  return *s.LastBlockLines;
}
}  // namespace

const std::u16string& SearchBufferText(const State& s) {
  static const std::u16string kNone;
  if (const std::u16string* block = SelectedBlock(s)) return *block;
  return s.SearchBuffer.size() > 1 ? s.SearchBuffer[1] : kNone;
}

namespace {
// The two characters before a blank as the blank index files them: one
// 16-bit value, the same for no two pairs of Windows-1252 characters.
char16_t PairBefore(char16_t second_last, char16_t last) {
  return static_cast<char16_t>((second_last << 8) ^ last);
}
}  // namespace

bool BufferHoldsBeforeBlank(State& s, std::u16string_view text) {
  const std::u16string& buffer = SearchBufferText(s);
  const std::u16string* block = SelectedBlock(s);
  // A text of one character is searched for as it stands, as is a text in
  // a buffer that is not a selected block.
  if (block == nullptr || text.size() < 2 ||
      text.find_first_of(u"\r\n") != std::u16string_view::npos) {
    return Contains(buffer, std::u16string(text) + u" ");
  }
  State::BlockLines& lines = LinesOf(s, block);
  if (!lines.before_blanks_built) {
    // Every blank of the block with two characters before it, filed under
    // those two characters. Four characters are tested at a time: most of
    // a block is letters.
    const size_t size = buffer.size();
    const char16_t* text_of_block = buffer.data();
    const auto file_if_blank = [&](size_t k) {
      if (text_of_block[k] == u' ') {
        lines.blanks.emplace_back(PairBefore(text_of_block[k - 2], text_of_block[k - 1]),
                                  static_cast<uint32_t>(k));
      }
    };
    constexpr uint64_t kLanes = 0x0001000100010001ull;
    constexpr uint64_t kBlanks = kLanes * u' ';
    size_t i = 2;
    for (; i + 4 <= size; i += 4) {
      uint64_t chunk;
      std::memcpy(&chunk, text_of_block + i, sizeof chunk);
      const uint64_t v = chunk ^ kBlanks;
      if (((v - kLanes) & ~v & (kLanes << 15)) == 0) continue;  // no blank among the four
      for (size_t k = i; k < i + 4; ++k) file_if_blank(k);
    }
    for (; i < size; ++i) file_if_blank(i);
    std::sort(lines.blanks.begin(), lines.blanks.end());
    lines.before_blanks_built = true;
  }
  // Text + " " stands in the block where text ends just before one of its
  // blanks; only the blanks after the text's last two characters are
  // compared.
  const char16_t pair = PairBefore(text[text.size() - 2], text.back());
  const auto [first, last] = std::equal_range(
      lines.blanks.begin(), lines.blanks.end(), std::pair<char16_t, uint32_t>{pair, 0},
      [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto it = first; it != last; ++it) {
    const size_t blank = it->second;
    if (blank >= text.size() && buffer.compare(blank - text.size(), text.size(), text) == 0) {
      return true;
    }
  }
  return false;
}

namespace {
// Whether text holds a character that keeps it from being answered from a
// block's index (";", CR or LF). Letters, the common case, are all above
// ";", so one comparison passes each of them.
bool HoldsLineOrEntryBreak(std::u16string_view text) {
  // Four characters at a time while none of them is at or below ";".
  constexpr uint64_t kLanes = 0x0001000100010001ull;
  const char16_t* p = text.data();
  size_t n = text.size();
  for (; n >= 4; n -= 4, p += 4) {
    uint64_t chunk;
    std::memcpy(&chunk, p, sizeof chunk);
    if (((chunk - kLanes * (u';' + 1)) & ~chunk & (kLanes << 15)) != 0) break;
  }
  for (; n > 0; --n, ++p) {
    const char16_t c = *p;
    if (c <= u';' && (c == u';' || c == u'\r' || c == u'\n')) return true;
  }
  return false;
}

// The headword of every index line of a block: after a line feed, the text
// up to the first ";", when no CR or LF comes first. Of a headword that
// heads several lines, the first line is the one a search finds.
void IndexHeadwords(std::u16string_view text, EntrySet& headwords) {
  std::vector<EntrySet::Piece> pieces;
  const size_t size = text.size();
  size_t at = 0;
  while (at < size && text[at] != u'\n') ++at;
  while (at < size) {
    const size_t lf = at;
    size_t end = lf + 1;
    while (end < size && text[end] != u';' && text[end] != u'\r' && text[end] != u'\n') {
      ++end;
    }
    if (end < size && text[end] == u';' && end > lf + 1) pieces.push_back({lf + 1, end - lf - 1});
    at = end;
    while (at < size && text[at] != u'\n') ++at;
  }
  headwords.Assign(text, pieces);
}
}  // namespace

long FindIndexLine(State& s, std::u16string_view headword) {
  // A headword with none of ";", CR, LF (and not empty) is answered from
  // the block's index; anything else is searched for as before.
  const std::u16string* block = SelectedBlock(s);
  if (headword.empty() || block == nullptr || HoldsLineOrEntryBreak(headword)) {
    return Find(SearchBufferText(s), u"\n" + std::u16string(headword) + u";");
  }
  State::BlockLines& lines = LinesOf(s, block);
  if (!lines.built) {
    // The headwords are pieces of the block, which stays where it is.
    IndexHeadwords(*block, lines.headwords);
    lines.built = true;
  }
  uint32_t hash = 0;
  EntrySet::HashWithout(headword, u';', hash);
  const size_t start = lines.headwords.Locate(*block, headword, hash);
  // The piece starts just after its line feed: its 0-based start is the
  // 1-based position of that line feed.
  return start == std::u16string_view::npos ? 0 : static_cast<long>(start);
}

}  // namespace kelvor
