#include "lexicon/blocks.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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
  // Trimmed in place: the key rarely has blanks to lose, and this runs for
  // every lookup.
  key.assign(TrimView(key));
}

void SelectDictionaryBlock(State& s, std::u16string& key) {
  s.PumpEvents();
  NormaliseBlockKey(key);

  std::u16string part = key.substr(0, 3);
  if (part.size() == 2) part += u';';
  if (part.size() == 1) part += u"; ";

  if (s.SingleWordMode > 0) s.CurrentBlockKey = u"xxx";
  const char16_t language = s.FinnishSource() ? u'S' : u'E';
  if (Trim(part).empty()) return;
  if (part == s.CurrentBlockKey && language == s.CurrentBlockLanguage) return;
  s.CurrentBlockKey = part;
  s.CurrentBlockLanguage = language;

  const auto& blocks = language == u'S' ? s.FinnishBlocks : s.EnglishBlocks;
  const auto found = blocks.find(part);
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
}  // namespace

const std::u16string& SearchBufferText(const State& s) {
  static const std::u16string kNone;
  if (const std::u16string* block = SelectedBlock(s)) return *block;
  return s.SearchBuffer.size() > 1 ? s.SearchBuffer[1] : kNone;
}

bool BufferHoldsBeforeBlank(State& s, std::u16string_view text) {
  const std::u16string& buffer = SearchBufferText(s);
  const std::u16string* block = SelectedBlock(s);
  if (block == nullptr || text.find_first_of(u"\r\n") != std::u16string_view::npos) {
    return Contains(buffer, std::u16string(text) + u" ");
  }
  State::BlockLines& lines = s.BlockLineIndex[block];
  if (!lines.before_blanks_built) {
    // Every blank of the block, filed under the character before it.
    for (size_t i = 1; i < buffer.size(); ++i) {
      if (buffer[i] == u' ') lines.blanks.emplace_back(buffer[i - 1], static_cast<uint32_t>(i));
    }
    std::stable_sort(lines.blanks.begin(), lines.blanks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    lines.before_blanks_built = true;
  }
  // Text + " " stands in the block where text ends just before one of its
  // blanks; only the blanks after the text's last character are compared.
  if (text.empty()) return !lines.blanks.empty();
  const auto [first, last] = std::equal_range(
      lines.blanks.begin(), lines.blanks.end(), std::pair<char16_t, uint32_t>{text.back(), 0},
      [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto it = first; it != last; ++it) {
    const size_t blank = it->second;
    if (blank >= text.size() && buffer.compare(blank - text.size(), text.size(), text) == 0) {
      return true;
    }
  }
  return false;
}

long FindIndexLine(State& s, std::u16string_view headword) {
  const std::u16string& buffer = SearchBufferText(s);
  const bool plain = headword.find_first_of(u";\r\n") == std::u16string_view::npos;
  const std::u16string* block = SelectedBlock(s);
  if (!plain || block == nullptr) {
    return Find(buffer, u"\n" + std::u16string(headword) + u";");
  }
  State::BlockLines& lines = s.BlockLineIndex[block];
  if (!lines.built) {
    // A line feed, then up to ";" neither CR nor LF: the headword of a line.
    // The first line of a headword is the one a search finds.
    // One pass: after a line feed, the headword runs to the first ";", CR or
    // LF, and the search for the next line feed goes on from there. The
    // headwords are views into the block, which stays where it is.
    const std::u16string_view text = buffer;
    const size_t size = text.size();
    size_t at = 0;
    while (at < size && text[at] != u'\n') ++at;
    while (at < size) {
      const size_t lf = at;
      size_t end = lf + 1;
      while (end < size && text[end] != u';' && text[end] != u'\r' && text[end] != u'\n') {
        ++end;
      }
      if (end < size && text[end] == u';') {
        lines.starts.try_emplace(text.substr(lf + 1, end - lf - 1), static_cast<long>(lf) + 1);
      }
      at = end;
      while (at < size && text[at] != u'\n') ++at;
    }
    lines.built = true;
  }
  const auto found = lines.starts.find(headword);
  return found == lines.starts.end() ? 0 : found->second;
}

}  // namespace kelvor
