#include "lexicon/blocks.h"

#include <algorithm>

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
    s.SearchBuffer[1].clear();
    s.SearchBuffer[1].reserve(found->second.size() + 3);
    s.SearchBuffer[1] += u'\n';
    s.SearchBuffer[1] += found->second;
    s.SearchBuffer[1] += u"\r\n";
    s.SearchBufferBlock = &found->second;
    s.SearchBufferData = s.SearchBuffer[1].data();
  }
  s.PumpEvents();
}

namespace {
// Whether SearchBuffer(1) is still the copy SelectDictionaryBlock made.
const std::u16string* CopiedBlock(const State& s) {
  const std::u16string& buffer = s.SearchBuffer[1];
  const std::u16string* block = s.SearchBufferBlock;
  if (block == nullptr || buffer.data() != s.SearchBufferData ||
      buffer.size() != block->size() + 3) {
    return nullptr;
  }
  return block;
}
}  // namespace

bool BufferHoldsBeforeBlank(State& s, std::u16string_view text) {
  const std::u16string& buffer = s.SearchBuffer[1];
  const std::u16string* block = CopiedBlock(s);
  if (block == nullptr || text.find_first_of(u"\r\n") != std::u16string_view::npos) {
    return Contains(buffer, std::u16string(text) + u" ");
  }
  State::BlockLines& lines = s.BlockLineIndex[block];
  if (!lines.before_blanks_built) {
    // The copy is LF + block + CR LF, so its character i is the block's
    // character i - 1, and every blank lies inside the block.
    const std::u16string_view source = *block;
    size_t word_start = 0;
    for (size_t i = 0; i < source.size(); ++i) {
      const char16_t c = source[i];
      if (c == u'\r' || c == u'\n') {
        word_start = i + 1;
      } else if (c == u' ') {
        const std::u16string_view word = source.substr(word_start, i - word_start);
        for (size_t from = 0; from <= word.size(); ++from)
          lines.word_endings.insert(word.substr(from));
        lines.blank_words.emplace(word, i + 1);
        lines.has_blank = true;
        word_start = i + 1;
      }
    }
    lines.before_blanks_built = true;
  }
  // Text + " " stands in the copy. Without a blank of its own the text is
  // an ending of the word before some blank; with one, its last word is
  // that whole word and the rest is compared in place.
  const size_t last_blank = text.rfind(u' ');
  if (last_blank == std::u16string_view::npos) {
    return text.empty() ? lines.has_blank : lines.word_endings.count(text) > 0;
  }
  const auto [first, last] = lines.blank_words.equal_range(text.substr(last_blank + 1));
  for (auto it = first; it != last; ++it) {
    const size_t blank = it->second;
    if (blank >= text.size() && buffer.compare(blank - text.size(), text.size(), text) == 0) {
      return true;
    }
  }
  return false;
}

long FindIndexLine(State& s, std::u16string_view headword) {
  const std::u16string& buffer = s.SearchBuffer[1];
  const bool plain = headword.find_first_of(u";\r\n") == std::u16string_view::npos;
  const std::u16string* block = CopiedBlock(s);
  if (!plain || block == nullptr) {
    return Find(buffer, u"\n" + std::u16string(headword) + u";");
  }
  State::BlockLines& lines = s.BlockLineIndex[block];
  if (!lines.built) {
    // A line feed, then up to ";" neither CR nor LF: the headword of a line.
    // The first line of a headword is the one a search finds.
    // One pass: after a line feed, the headword runs to the first ";", CR or
    // LF, and the search for the next line feed goes on from there.
    const size_t size = buffer.size();
    size_t at = 0;
    while (at < size && buffer[at] != u'\n') ++at;
    while (at < size) {
      const size_t lf = at;
      size_t end = lf + 1;
      while (end < size && buffer[end] != u';' && buffer[end] != u'\r' && buffer[end] != u'\n') {
        ++end;
      }
      if (end < size && buffer[end] == u';') {
        lines.starts.try_emplace(buffer.substr(lf + 1, end - lf - 1), static_cast<long>(lf) + 1);
      }
      at = end;
      while (at < size && buffer[at] != u'\n') ++at;
    }
    lines.built = true;
  }
  const auto found = lines.starts.find(headword);
  return found == lines.starts.end() ? 0 : found->second;
}

}  // namespace kelvor
