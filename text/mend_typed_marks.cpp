#include "text/mend_typed_marks.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "text/escape_marks.h"
#include "text/split_sentences.h"

namespace kelvor {

using WrittenWords = std::vector<std::pair<std::u16string, std::u16string>>;
// For each word of a typed line, the text the rules wrote for it (empty: none).
using WrittenTexts = std::vector<std::u16string_view>;

namespace {

// Larger lines are given back as the translation wrote them (text/README.md
// names the bound): pairing their marks or their words would take more
// memory than a line is worth.
constexpr size_t kMostPairs = size_t{4} << 20;

// The quotes and brackets, the single marks, the ellipsis, and the tab and
// the other control characters but the line ends.
bool IsKeptMarkCharacter(char16_t c) {
  switch (c) {
    case u'*':
    case u'&':
    case u'#':
    case u'@':
    case u'|':
    case u'/':
    case u'\\':
    case u'\u2026':
    case kEscapedUnderscore:
      return true;
    default:
      return IsQuoteOrBracket(c) || (c < u' ' && c != u'\n' && c != u'\r');
  }
}

bool IsEndMark(char16_t c) { return c == u'.' || c == u'!' || c == u'?'; }

bool IsApostrophe(char16_t c) { return c == u'\'' || c == u'\u2019'; }

bool IsSingleQuoteShape(char16_t c) { return IsApostrophe(c) || c == u'\u2018' || c == u'\u201A'; }

// Whether the ending of an English contraction or possessive follows the
// apostrophe at `at`: 's (a case ending may follow it where the output keeps
// an English possessive as one word), or 't 'd 'll 're 've 'm o'clock before
// the end of the word.
bool EnglishEndingAfter(std::u16string_view text, size_t at) {
  static constexpr std::u16string_view kEndings[] = {u"s",  u"t",  u"d", u"ll",
                                                     u"re", u"ve", u"m", u"clock"};
  const std::u16string_view rest = text.substr(at + 1);
  for (const std::u16string_view ending : kEndings) {
    if (rest.size() < ending.size() || Lower(rest.substr(0, ending.size())) != ending) continue;
    if (ending == u"s" || rest.size() == ending.size() || !IsLetter(rest[ending.size()]))
      return true;
  }
  return false;
}

// Whether small letters alone follow the apostrophe at `at` to the end of
// its word, five at most: a case ending or the rest of a word ("Shaw’n",
// "raa'an", "kids'insä"), where a capital after it is a name's ("O'Neill").
bool EndingOfWordAfter(std::u16string_view text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && IsLowerLetter(text[end])) ++end;
  return end > at + 1 && end - at - 1 <= 5 && (end == text.size() || !IsLetter(text[end]));
}

// Whether the s' at `at`, inside a single quote, leaves that quote for a
// later one to close: the next single quote that may close one (glued to
// what stands before it, with no letter after it, and after no other s)
// comes after a word, and no single quote opens before it (after a blank,
// or before a letter).
bool QuoteClosedLater(std::u16string_view text, size_t at) {
  bool letter_between = false;
  for (size_t j = at + 1; j < text.size(); ++j) {
    const char16_t c = text[j];
    letter_between = letter_between || IsLetter(c);
    if (!IsSingleQuoteShape(c)) continue;
    const bool letter_after = j + 1 < text.size() && IsLetter(text[j + 1]);
    if (letter_after && IsLetter(text[j - 1])) continue;  // inside a word
    if (letter_after || text[j - 1] == u' ') return false;  // a quote opens
    if (LowerChar(text[j - 1]) == u's') continue;           // another s'
    return letter_between;
  }
  return false;
}

// The letters of the word that ends at `at` (not included), in small letters.
std::u16string StemBefore(std::u16string_view text, size_t at) {
  size_t begin = at;
  while (begin > 0 && IsLetter(text[begin - 1])) --begin;
  return Lower(text.substr(begin, at - begin));
}

// The single quotes of a line that close a quote after a word's last letter
// and are no apostrophes of its words.
size_t ClosingSingleQuotesAfterWords(std::u16string_view text, const std::vector<bool>& of_word) {
  size_t count = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    count += IsSingleQuoteShape(text[i]) && !of_word[i] && IsLetter(text[i - 1]) &&
                     (i + 1 == text.size() || !IsLetter(text[i + 1]))
                 ? 1
                 : 0;
  }
  return count;
}

}  // namespace

std::vector<bool> ApostrophesOfWords(std::u16string_view text, std::u16string_view typed) {
  std::vector<bool> of_word(text.size(), false);
  bool quote_open = false;
  // The words the user typed with the s' of a plural possessive.
  std::vector<bool> typed_own;
  std::vector<std::u16string> typed_possessives;
  if (!typed.empty()) {
    typed_own = ApostrophesOfWords(typed);
    for (size_t i = 1; i < typed.size(); ++i) {
      if (typed_own[i] && LowerChar(typed[i - 1]) == u's' &&
          (i + 1 == typed.size() || !IsLetter(typed[i + 1]))) {
        typed_possessives.push_back(StemBefore(typed, i));
      }
    }
  }
  const auto typed_as_possessive = [&](size_t at) {
    return std::find(typed_possessives.begin(), typed_possessives.end(), StemBefore(text, at)) !=
           typed_possessives.end();
  };
  // The s' inside a quote that a later quote closes.
  std::vector<size_t> closed_later;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (!IsSingleQuoteShape(c)) continue;
    const bool letter_before = i > 0 && IsLetter(text[i - 1]);
    const bool digit_before = i > 0 && IsDigit(text[i - 1]);
    const bool letter_after = i + 1 < text.size() && IsLetter(text[i + 1]);
    const bool abbreviation_before =
        i > 1 && (text[i - 1] == u'.' || text[i - 1] == u':') && IsLetter(text[i - 2]);
    const bool plural_possessive =
        IsApostrophe(c) && letter_before && !letter_after && LowerChar(text[i - 1]) == u's';
    if (IsApostrophe(c) && (letter_before || digit_before || abbreviation_before) &&
        EnglishEndingAfter(text, i)) {
      of_word[i] = true;
    } else if (IsApostrophe(c) && letter_before && EndingOfWordAfter(text, i)) {
      of_word[i] = true;
    } else if (IsApostrophe(c) && letter_before && letter_after) {
      // Between two letters, whatever the case after it: a name's
      // ("O'Neill", "D’Agata"), or a word's own ("l'amour").
      of_word[i] = true;
    } else if (plural_possessive && (!quote_open || typed_as_possessive(i))) {
      of_word[i] = true;
    } else if (plural_possessive && QuoteClosedLater(text, i)) {
      // Inside a single quote, a later quote closing it leaves the s' a
      // plural possessive ("'Tyttöjen äiti tuli kotiin', hän kertoi." gave
      // "'Girls mother came home'", now "'Girls' mother came home'").
      of_word[i] = true;
      closed_later.push_back(i);
    } else if (!letter_before && !digit_before &&
               (letter_after || (i + 1 < text.size() && IsDigit(text[i + 1])))) {
      // A quote opens before a word, one that begins with a digit too
      // ("'1970s strikes'").
      quote_open = true;
    } else if (letter_before && !letter_after) {
      quote_open = false;
    }
  }
  // A translation holding fewer single quotes after a word than the user
  // typed closes its quote there after all ("''oli’ tärkeä''" gave "''was’
  // important''").
  if (!closed_later.empty() && !typed.empty() &&
      ClosingSingleQuotesAfterWords(text, of_word) < ClosingSingleQuotesAfterWords(typed, typed_own)) {
    for (const size_t i : closed_later) of_word[i] = false;
  }
  return of_word;
}

size_t MarksOutsideWords(std::u16string_view text, bool (*is_mark)(char16_t)) {
  const std::vector<bool> of_word = ApostrophesOfWords(text);
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) count += is_mark(text[i]) && !of_word[i] ? 1 : 0;
  return count;
}

namespace {

enum class Kind : uint8_t { kWord, kMark, kEndMark };

// A token's text is a piece of the typed line or of the output line (or a
// literal), which outlive the tokens of their mending: a long line's tokens
// hold no copy of its words.
struct Token {
  std::u16string_view text;
  size_t blanks_before = 0;
  // In the output: the number of the typed mark it gives back; -1: none.
  int typed = -1;
  Kind kind = Kind::kWord;
  // Punctuation split off the word before it, which no blank parts from the
  // mark put in between.
  bool glued = false;
  // An end mark standing alone between blanks, or between a blank and the
  // line's end: no typed mark of its own, but one a lost mark may be typed
  // against ("järjestetä …." gave "arranged .").
  bool loose = false;
  bool IsMark() const { return kind != Kind::kWord; }
};

struct TokenLine {
  std::vector<Token> tokens;
  size_t trailing_blanks = 0;
};

bool IsStandAloneDash(std::u16string_view text, size_t i) {
  if (text[i] != u'-' && text[i] != u'\u2013') return false;
  return (i == 0 || text[i - 1] == u' ') && (i + 1 == text.size() || text[i + 1] == u' ');
}

// A token of a line as the scan finds it: where it stands and what it is.
struct Scanned {
  Kind kind;
  size_t begin;
  size_t length;
  size_t blanks_before;
  bool loose;
};

// Scans a line into its words and marks, calling `take` for each in order;
// returns the blanks after the last.
template <class Take>
size_t ScanLine(std::u16string_view text, Take take, std::u16string_view typed = {}) {
  // The apostrophes of words are worked out only where a line has a single
  // quote at all.
  std::vector<bool> of_word;
  if (text.find_first_of(u"'\u2019\u2018\u201A") != std::u16string_view::npos)
    of_word = ApostrophesOfWords(text, typed);
  const auto own = [&](size_t at) { return !of_word.empty() && of_word[at]; };
  const auto quote_or_bracket = [&](size_t at) {
    return text[at] != u'\t' && IsKeptMarkCharacter(text[at]) && !own(at);
  };
  size_t blanks = 0;
  size_t word_begin = std::u16string_view::npos;
  size_t word_blanks = 0;
  const auto end_word = [&](size_t at) {
    if (word_begin == std::u16string_view::npos) return;
    take(Scanned{Kind::kWord, word_begin, at - word_begin, word_blanks, false});
    word_begin = std::u16string_view::npos;
  };
  for (size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    if (c == u' ') {
      end_word(i);
      ++blanks;
      ++i;
      continue;
    }
    size_t length = 0;
    Kind kind = Kind::kMark;
    if (c == u'.' && text.substr(i, 3) == u"...") {
      length = 3;
    } else if ((c == u'*' || c == kEscapedUnderscore) && !own(i)) {
      // (a run of emphasis marks, "**", is one mark)
      length = 1;
      while (i + length < text.size() && text[i + length] == c) ++length;
    } else if ((IsKeptMarkCharacter(c) && !own(i)) || IsStandAloneDash(text, i)) {
      length = 1;
    } else if (IsEndMark(c) && ((i > 0 && quote_or_bracket(i - 1)) ||
                                (i + 1 < text.size() && quote_or_bracket(i + 1)))) {
      length = 1;
      kind = Kind::kEndMark;
    }
    const bool loose = length == 0 && IsEndMark(c) && i > 0 && text[i - 1] == u' ' &&
                       (i + 1 == text.size() || text[i + 1] == u' ');
    if (loose) {
      length = 1;
      kind = Kind::kEndMark;
    }
    if (length > 0) {
      end_word(i);
      take(Scanned{kind, i, length, blanks, loose});
      i += length;
    } else {
      if (word_begin == std::u16string_view::npos) {
        word_begin = i;
        word_blanks = blanks;
      }
      ++i;
    }
    blanks = 0;
  }
  end_word(text.size());
  return blanks;
}

// (`count`: how many tokens the line holds, where a scan counted them)
TokenLine Tokenise(std::u16string_view text, std::u16string_view typed = {}, size_t count = 0) {
  TokenLine line;
  line.tokens.reserve(count);
  line.trailing_blanks = ScanLine(
      text,
      [&](const Scanned& t) {
        line.tokens.push_back(
            {.text = text.substr(t.begin, t.length), .blanks_before = t.blanks_before, .kind = t.kind, .loose = t.loose});
      },
      typed);
  return line;
}

// A mark as the two lines are compared: the two ways of typing an ellipsis
// are one mark.
std::u16string_view MarkKey(const Token& t) {
  return t.text == u"..." ? std::u16string_view(u"\u2026") : std::u16string_view(t.text);
}

size_t BlanksAfter(const TokenLine& line, size_t k) {
  return k + 1 < line.tokens.size() ? line.tokens[k + 1].blanks_before : line.trailing_blanks;
}

// The marks of a line in order, each with the blanks beside it (a run of
// blanks between two marks once), and whether the line opens and ends with a
// mark.
struct QuickRow {
  std::u16string row;
  bool opens_with_mark = false;
  bool ends_with_mark = false;
  // the tokens that are marks, loose ones too, and all the tokens, as
  // Tokenise finds them
  size_t marks = 0;
  size_t tokens = 0;
};

QuickRow QuickMarkRow(std::u16string_view text, std::u16string_view typed = {}) {
  QuickRow quick;
  bool first = true;
  bool mark_before = false;    // the token before was a mark, not a loose one
  bool pending_after = false;  // the last mark waits for the blanks after it
  bool last_is_mark = false;
  const size_t trailing = ScanLine(text, [&](const Scanned& t) {
    const bool mark = t.kind != Kind::kWord;
    quick.marks += mark ? 1 : 0;
    ++quick.tokens;
    if (first) quick.opens_with_mark = mark && t.blanks_before == 0;
    first = false;
    if (pending_after && !t.loose) quick.row.append(t.blanks_before, u' ');
    pending_after = false;
    last_is_mark = mark;
    if (mark && !t.loose) {
      if (!mark_before) quick.row.append(t.blanks_before, u' ');
      const std::u16string_view key = text.substr(t.begin, t.length);
      quick.row += key == u"..." ? std::u16string_view(u"\u2026") : key;
      pending_after = true;
    }
    mark_before = mark && !t.loose;
  }, typed);
  if (pending_after) quick.row.append(trailing, u' ');
  quick.ends_with_mark = last_is_mark && trailing == 0;
  return quick;
}

// How many of a typed line's tokens and of its output's are marks, and how
// many tokens each holds.
struct MarkCounts {
  size_t typed = 0;
  size_t output = 0;
  size_t typed_tokens = 0;
  size_t output_tokens = 0;
};

// Whether the output keeps the typed marks: where it opens (ends) with a
// mark, the blanks typed before the first (after the last) went with a word
// the translation left out. Counts the marks of both lines into `counts`.
bool KeepsTypedMarks(std::u16string_view typed, std::u16string_view output, MarkCounts& counts) {
  QuickRow typed_quick = QuickMarkRow(typed);
  std::u16string& typed_row = typed_quick.row;
  const QuickRow output_row = QuickMarkRow(output, typed);
  counts = {typed_quick.marks, output_row.marks, typed_quick.tokens, output_row.tokens};
  if (output_row.opens_with_mark) {
    typed_row.erase(0, std::min(typed_row.find_first_not_of(u' '), typed_row.size()));
  }
  if (output_row.ends_with_mark) {
    const size_t last = typed_row.find_last_not_of(u' ');
    typed_row.erase(last == std::u16string::npos ? 0 : last + 1);
  }
  return typed_row == output_row.row;
}

// The kinds of mark one of which the rules may write for another: brackets
// that open, brackets that close, double quotes and guillemets, single quotes.
int ShapeClass(std::u16string_view mark) {
  if (mark.size() != 1) return 0;
  switch (mark[0]) {
    case u'(':
    case u'[':
    case u'{':
      return 1;
    case u')':
    case u']':
    case u'}':
      return 2;
    case u'"':
    case u'\u201C':
    case u'\u201D':
    case u'\u201E':
    case u'\u00AB':
    case u'\u00BB':
      return 3;
    case u'\'':
    case u'\u2018':
    case u'\u2019':
    case u'\u201A':
      return 4;
    default:
      return 0;
  }
}

// An ellipsis typed against a word and followed by the end or by a blank and
// a capital, which the English phrase table writes as a full stop.
bool IsEllipsisEndingSentence(const TokenLine& typed, size_t k) {
  const Token& t = typed.tokens[k];
  if (MarkKey(t) != u"\u2026" || t.blanks_before != 0 || k == 0 ||
      typed.tokens[k - 1].kind != Kind::kWord) {
    return false;
  }
  if (k + 1 == typed.tokens.size()) return true;
  const Token& next = typed.tokens[k + 1];
  return next.kind == Kind::kWord && next.blanks_before > 0 &&
         UpperChar(next.text[0]) == next.text[0] && IsLetter(next.text[0]);
}

// A word as the two lines' words are paired: lower case, without the
// punctuation after it; empty for a word with no letter or digit.
// (written into `key`, whose room it reuses)
void AssignWordKey(std::u16string& key, std::u16string_view word) {
  size_t end = word.size();
  while (end > 0 && !IsLetter(word[end - 1]) && !IsDigit(word[end - 1])) --end;
  AssignLower(key, word.substr(0, end));
  if (std::none_of(key.begin(), key.end(), [](char16_t c) { return IsLetter(c) || IsDigit(c); })) key.clear();
}
std::u16string WordKey(std::u16string_view word) {
  std::u16string key;
  AssignWordKey(key, word);
  return key;
}

// The word keys of a line's words in order, held in one text: a long line's
// words cost their letters and an offset each.
class WordKeyList {
 public:
  void Add(std::u16string_view word) {
    AssignWordKey(key_, word);
    chars_ += key_;
    ends_.push_back(static_cast<uint32_t>(chars_.size()));
  }
  size_t size() const { return ends_.size(); }
  std::u16string_view operator[](size_t i) const {
    const uint32_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::u16string_view(chars_).substr(begin, ends_[i] - begin);
  }
  // How many of the keys are `key`.
  size_t Count(std::u16string_view key) const {
    size_t count = 0;
    for (size_t i = 0; i < size(); ++i) count += (*this)[i] == key ? 1 : 0;
    return count;
  }

 private:
  std::u16string chars_;
  std::vector<uint32_t> ends_;
  std::u16string key_;
};

// Whether two words are one, in another form: equal, or one the other with
// an ending ("Redmondin", "Redmond"; "Helsingin", "Helsinki").
bool SameWord(std::u16string_view a, std::u16string_view b) {
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  const size_t shorter = std::min(a.size(), b.size());
  if (shorter < 4) return false;
  size_t common = 0;
  while (common < shorter && a[common] == b[common]) ++common;
  return common + 2 >= shorter && common >= 4;
}

// Whether a line of `n` typed words and its output of `m` are few enough to
// be tied by the words they share.
bool TiedByWords(size_t n, size_t m) { return n > 0 && m > 0 && n * m <= kMostPairs; }

// For each typed word, the output word it most likely became: the words the
// two lines share (names, numbers) are paired in order where that pairs the
// most of them, and the words between two pairs are spread evenly over the
// output words between them.
// (`n` typed words and `m` output words, whose keys `typed` and `output`
// hold where TiedByWords)
std::vector<uint32_t> PlaceTypedWords(size_t n, size_t m, const WordKeyList& typed, const WordKeyList& output) {
  std::vector<std::pair<long, long>> anchors{{-1, -1}};
  if (TiedByWords(n, m)) {
    std::vector<uint16_t> longest((n + 1) * (m + 1), 0);
    const auto at = [&](size_t i, size_t j) -> uint16_t& { return longest[i * (m + 1) + j]; };
    // A word of two letters may be another language's word (Finnish "on",
    // English "on"): it ties the lines only where each holds it once.
    const auto once = [](const WordKeyList& words, std::u16string_view w) { return words.Count(w) == 1; };
    std::vector<bool> short_once(n, true);
    for (size_t i = 0; i < n; ++i) {
      if (typed[i].size() <= 2) short_once[i] = once(typed, typed[i]) && once(output, typed[i]);
    }
    const auto same = [&](size_t i, size_t j) {
      return short_once[i] && SameWord(typed[i], output[j]);
    };
    for (size_t i = n; i-- > 0;) {
      for (size_t j = m; j-- > 0;) {
        at(i, j) = same(i, j) ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                              : std::max(at(i + 1, j), at(i, j + 1));
      }
    }
    for (size_t i = 0, j = 0; i < n && j < m;) {
      if (same(i, j) && at(i, j) == at(i + 1, j + 1) + 1) {
        anchors.emplace_back(static_cast<long>(i), static_cast<long>(j));
        ++i;
        ++j;
      } else if (at(i + 1, j) >= at(i, j + 1)) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  anchors.emplace_back(static_cast<long>(n), static_cast<long>(m));
  // The lines' first words stand for one another, and so do their last
  // words, where no shared word says otherwise.
  if (n > 1 && m > 1) {
    if (anchors.size() == 2 || (anchors[1].first > 0 && anchors[1].second > 0)) {
      anchors.insert(anchors.begin() + 1, {0, 0});
    }
    const auto& last = anchors[anchors.size() - 2];
    if (last.first < static_cast<long>(n) - 1 && last.second < static_cast<long>(m) - 1) {
      anchors.insert(anchors.end() - 1, {static_cast<long>(n) - 1, static_cast<long>(m) - 1});
    }
  }
  std::vector<uint32_t> placed(n, 0);
  size_t a = 0;
  for (size_t i = 0; i < n; ++i) {
    while (anchors[a + 1].first < static_cast<long>(i)) ++a;
    const auto [i0, j0] = anchors[a];
    const auto [i1, j1] = anchors[a + 1];
    long j = j1;
    if (i1 != static_cast<long>(i)) {
      j = j0 + ((static_cast<long>(i) - i0) * (j1 - j0) + (i1 - i0) / 2) / (i1 - i0);
    }
    placed[i] = static_cast<uint32_t>(std::clamp(j, 0L, static_cast<long>(m > 0 ? m - 1 : 0)));
  }
  return placed;
}

// Whether a word is punctuation alone ("," ";").
bool IsPunctuation(std::u16string_view word) {
  return word.find_first_not_of(u".,;:!?") == std::u16string_view::npos;
}

// How many characters of punctuation end a word.
size_t EndPunctuation(std::u16string_view word) {
  size_t n = 0;
  while (n < word.size() && std::u16string_view(u".,;:!?").find(word[word.size() - 1 - n]) !=
                                std::u16string_view::npos) {
    ++n;
  }
  return n;
}

std::u16string Compose(const TokenLine& line) {
  std::u16string text;
  size_t size = line.trailing_blanks;
  for (const Token& t : line.tokens) size += t.blanks_before + t.text.size();
  text.reserve(size);
  for (const Token& t : line.tokens) {
    text.append(t.blanks_before, u' ');
    text += t.text;
  }
  text.append(line.trailing_blanks, u' ');
  return text;
}

// The word keys of a text's blank-parted words, those of punctuation alone
// aside.
std::vector<std::u16string> WordKeysOf(std::u16string_view text) {
  std::vector<std::u16string> keys;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(u' ', at);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string key = WordKey(text.substr(at, end - at));
    if (!key.empty()) keys.push_back(std::move(key));
    at = end + 1;
  }
  return keys;
}

// The first word key of a word the rules translated, and how many word keys
// it holds: what the pairing compares.
struct WrittenKey {
  std::u16string first;
  size_t count = 0;
};
// (written into `key`, whose room it reuses)
void AssignKeyOfWritten(WrittenKey& key, std::u16string_view word) {
  // (most are one word with no blank: its key alone)
  if (word.find(u' ') == std::u16string_view::npos) {
    AssignWordKey(key.first, word);
    key.count = key.first.empty() ? 0 : 1;
    return;
  }
  std::vector<std::u16string> taken = WordKeysOf(word);
  key.first = taken.empty() ? std::u16string() : std::move(taken.front());
  key.count = taken.size();
}
WrittenKey KeyOfWritten(std::u16string_view word) {
  WrittenKey key;
  AssignKeyOfWritten(key, word);
  return key;
}
std::vector<WrittenKey> KeysOfWritten(const WrittenWords& written) {
  std::vector<WrittenKey> keys;
  keys.reserve(written.size());
  for (const auto& entry : written) keys.push_back(KeyOfWritten(entry.first));
  return keys;
}

// How far on from the next word the rules translated a typed word is looked
// for: a few words, and for a longer word further on (the rules took words
// the line does not show).
constexpr size_t kLookAhead = 4;
constexpr size_t kFarLookAhead = 40;
constexpr size_t kFarWord = 6;
size_t ReachOf(const std::u16string& key) { return key.size() >= kFarWord ? kFarLookAhead : kLookAhead; }

// For each word of a typed line, the word the rules translated that it is,
// from `*next` on: the next of its word, a few on at most (a longer word
// further on, where the rules took words the line does not show). `*next`
// moves past the ones paired.
std::vector<long> PairWithWrittenWords(std::u16string_view typed, const std::vector<WrittenKey>& written,
                                       size_t& next, const std::vector<std::u16string_view>* written_texts = nullptr) {
  std::vector<std::u16string> words;
  ScanLine(typed, [&](const Scanned& t) {
    if (t.kind == Kind::kWord) words.push_back(WordKey(typed.substr(t.begin, t.length)));
  });
  std::vector<long> record(words.size(), -1);
  for (size_t g = 0; g < words.size(); ++g) {
    if (words[g].empty()) continue;
    const size_t reach = ReachOf(words[g]);
    size_t found = written.size();
    for (size_t r = next; r < written.size() && r < next + reach; ++r) {
      if (written[r].count > 0 && written[r].first == words[g]) {
        found = r;
        break;
      }
    }
    if (found == written.size()) continue;
    next = found + 1;
    if (written[found].count == 1) record[g] = static_cast<long>(found);
    if (written[found].count > 1 && written_texts != nullptr && !(*written_texts)[found].empty()) {
      const size_t last = std::min(g + written[found].count, words.size());
      for (; g < last; ++g) record[g] = static_cast<long>(found);
      --g;
    }
  }
  return record;
}

class Mender {
 public:
  Mender(const TokenLine& typed, TokenLine output, bool english_output, const WrittenTexts* written)
      : typed_(typed), out_(std::move(output)), english_output_(english_output), written_(written) {
    word_number_.reserve(typed_.tokens.size());
    for (size_t k = 0; k < typed_.tokens.size(); ++k) {
      if (typed_.tokens[k].IsMark()) marks_.push_back(k);
      if (typed_.tokens[k].kind == Kind::kWord)
        word_number_.push_back(static_cast<uint32_t>(words_++));
      else
        word_number_.push_back(static_cast<uint32_t>(words_));
    }
  }

  bool Mend() {
    std::vector<size_t> output_marks;
    for (size_t k = 0; k < out_.tokens.size(); ++k) {
      if (out_.tokens[k].IsMark()) output_marks.push_back(k);
    }
    if (marks_.size() * output_marks.size() > kMostPairs) return false;
    partner_ = Partners();
    PlaceWords();
    PairMarks(output_marks);
    DropAddedMarks();
    ReleaseMarksOffTheirWord();
    DropEmptyPairs();
    PutInLostMarks();
    DropEmptyPairs();
    DropDoubledEndMarks();
    SetBlanks();
    return true;
  }

  const TokenLine& Result() const { return out_; }

  // Whether the mended line holds every typed mark (but the end marks) in
  // the typed order, none added (nor an end mark against one), each with the
  // blanks typed beside it: where
  // the typed mark opened or ended the line the blank on that side may
  // differ, and a comma, a semicolon or a colon may follow a quote or a
  // bracket in the blank's place.
  bool MarksAsTyped() const {
    size_t next_mark = 0;  // of the typed marks, in order
    const auto skip_end_marks = [&] {
      while (next_mark < marks_.size() && typed_.tokens[marks_[next_mark]].kind == Kind::kEndMark) {
        ++next_mark;
      }
    };
    const auto at_most_one = [](size_t blanks) { return std::min<size_t>(blanks, 1); };
    for (size_t k = 0; k < out_.tokens.size(); ++k) {
      const Token& o = out_.tokens[k];
      // an end mark that stands against a mark only where the user typed it so
      if (o.kind == Kind::kEndMark && o.typed < 0) return false;
      if (o.kind != Kind::kMark) continue;
      skip_end_marks();
      if (o.typed < 0 || static_cast<size_t>(o.typed) != next_mark) return false;
      ++next_mark;
      const size_t t = marks_[static_cast<size_t>(o.typed)];
      if (t > 0 && k > 0 &&
          at_most_one(typed_.tokens[t].blanks_before) != at_most_one(o.blanks_before)) {
        return false;
      }
      if (t + 1 < typed_.tokens.size() && k + 1 < out_.tokens.size()) {
        const Token& after = out_.tokens[k + 1];
        // a comma, a semicolon or a colon after a quote or a bracket stands
        // in the blank's place
        const bool punctuation = ShapeClass(o.text) != 0 && after.kind == Kind::kWord &&
                                 after.blanks_before == 0 && !after.text.empty() &&
                                 std::u16string_view(u",;:").find(after.text[0]) != std::u16string_view::npos;
        // (a full stop the mark parted from its word ends no sentence there,
        // unless the user typed one after the mark)
        const Token& typed_after = typed_.tokens[t + 1];
        const bool typed_stop = typed_after.blanks_before == 0 &&
                                (typed_after.kind == Kind::kEndMark ||
                                 (typed_after.kind == Kind::kWord && EndPunctuation(typed_after.text) > 0 &&
                                  IsPunctuation(typed_after.text.substr(0, 1))));
        if (!punctuation && !typed_stop &&
            (after.kind == Kind::kEndMark || (after.kind == Kind::kWord && IsPunctuation(after.text)))) {
          return false;
        }
        if (!punctuation && at_most_one(BlanksAfter(typed_, t)) != at_most_one(after.blanks_before)) {
          return false;
        }
      }
    }
    skip_end_marks();
    return next_mark == marks_.size();
  }

 private:
  static constexpr uint32_t kSkip = 6;
  static constexpr uint32_t kReshape = 8;
  static constexpr uint32_t kReadAlike = 3;
  static constexpr uint32_t kTurned = 2;
  static constexpr uint32_t kFarthest = 2;
  static constexpr uint32_t kPerWord = 1;
  static constexpr uint32_t kNever = std::numeric_limits<uint32_t>::max() / 4;

  // For each typed word, the output word it most likely became; and for
  // each output token, the number of output words before it.
  void PlaceWords() {
    size_t output_count = 0;
    words_before_.reserve(out_.tokens.size());
    for (const Token& t : out_.tokens) {
      words_before_.push_back(static_cast<uint32_t>(output_count));
      if (t.kind == Kind::kWord) ++output_count;
    }
    // The words' keys are read only where the two lines are short enough to
    // be tied by their words, or where the texts written for the words are
    // placed: a long line of words without them builds none.
    WordKeyList typed_words;
    WordKeyList output_words;
    if (TiedByWords(words_, output_count) || written_ != nullptr) {
      for (const Token& t : typed_.tokens) {
        if (t.kind == Kind::kWord) typed_words.Add(t.text);
      }
      for (const Token& t : out_.tokens) {
        if (t.kind == Kind::kWord) output_words.Add(t.text);
      }
    }
    output_words_ = output_count;
    became_ = PlaceTypedWords(words_, output_count, typed_words, output_words);
    // (without texts written for the words, each goes where it became)
    if (written_ != nullptr) {
      written_first_ = became_;
      written_last_ = became_;
    }
    PlaceWrittenWords(typed_words, output_words);
  }

  // Each typed word paired with a word the rules translated
  // (PairWithWrittenWords) became the text they wrote for it, where
  // the output holds that text: the run of output words nearest the place
  // the count of words gives it ('Poliisin mukaan "tilanne" on vakava.'
  // gave 'According to police, situation "is" serious.').
  void PlaceWrittenWords(const WordKeyList& typed_words, const WordKeyList& output_words) {
    written_found_.assign(words_, false);
    if (written_ == nullptr) return;
    for (size_t g = 0; g < typed_words.size() && g < written_->size(); ++g) {
      if ((*written_)[g].empty()) continue;
      std::vector<std::u16string> words = WordKeysOf((*written_)[g]);
      // An article the rules put before the word stays outside its marks.
      if (english_output_ && words.size() > 1 && InWordList(u" a an the ", words.front())) {
        words.erase(words.begin());
      }
      size_t best = output_words.size();
      size_t best_distance = std::numeric_limits<size_t>::max();
      for (size_t j = 0; !words.empty() && j + words.size() <= output_words.size(); ++j) {
        size_t same = 0;
        while (same < words.size() && words[same] == output_words[j + same]) ++same;
        if (same < words.size()) continue;
        const size_t d = j > became_[g] ? j - became_[g] : became_[g] - j;
        if (d < best_distance) {
          best = j;
          best_distance = d;
        }
      }
      if (best == output_words.size()) continue;
      written_first_[g] = static_cast<uint32_t>(best);
      written_last_[g] = static_cast<uint32_t>(best + words.size() - 1);
      written_found_[g] = true;
    }
  }

  // How far (in words, at most kFarthest) output token k stands from where
  // typed mark token t would go by the words around it: before the word
  // its typed word after it became where it opens that word (perhaps past
  // other marks typed against it), after the one its word before it became
  // where it closes that, between the two else.
  uint32_t Distance(size_t t, size_t k) const {
    const size_t n = became_.size();
    if (n == 0 || output_words_ == 0) return 0;
    const size_t g = word_number_[t];
    size_t lo = g == 0 ? 0 : became_[g - 1] + 1;
    size_t hi = g >= n ? output_words_ : became_[g];
    const long after = WordAgainst(t, 1);
    const long before = WordAgainst(t, -1);
    if (after >= 0 && before < 0) lo = hi = became_[word_number_[static_cast<size_t>(after)]];
    if (before >= 0 && after < 0) lo = hi = became_[word_number_[static_cast<size_t>(before)]] + 1;
    if (lo > hi) std::swap(lo, hi);
    const size_t h = words_before_[k];
    const size_t d = h < lo ? lo - h : (h > hi ? h - hi : 0);
    return static_cast<uint32_t>(std::min<size_t>(d, kFarthest));
  }

  // Which word a mark stands against: 1 the word after it only (it opens),
  // 2 the word before it only (it closes), 0 both or none.
  static int Side(const TokenLine& line, size_t k) {
    const bool before =
        k > 0 && line.tokens[k - 1].kind == Kind::kWord && line.tokens[k].blanks_before == 0;
    const bool after = k + 1 < line.tokens.size() && line.tokens[k + 1].kind == Kind::kWord &&
                       line.tokens[k + 1].blanks_before == 0;
    return before == after ? 0 : (after ? 1 : 2);
  }

  uint32_t PairCost(size_t typed_token, size_t out_token) const {
    const Token& typed = typed_.tokens[typed_token];
    const Token& out = out_.tokens[out_token];
    const int typed_side = Side(typed_, typed_token);
    const int out_side = Side(out_, out_token);
    // A mark standing against the word on the other side pairs less well,
    // and so does one standing away from the words its typed one stood by
    // (in a list of quoted words, each pair goes with its word).
    const uint32_t turned =
        (typed_side != 0 && out_side != 0 && typed_side != out_side ? kTurned : 0) +
        kPerWord * Distance(typed_token, out_token);
    if (MarkKey(typed) == MarkKey(out)) return turned;
    if (typed.kind == Kind::kEndMark || out.kind == Kind::kEndMark) return kNever;
    const int shape = ShapeClass(typed.text);
    if (shape == 0 || shape != ShapeClass(out.text)) return kNever;
    // The splitter reads a typographic double quote as a straight one, and
    // the tokeniser square brackets as round ones.
    const bool read_alike =
        (out.text == u"\"" && typed.text.find_first_of(u"\u201C\u201D\u201E") == 0) ||
        (out.text == u"(" && typed.text == u"[") || (out.text == u")" && typed.text == u"]");
    return (read_alike ? kReadAlike : kReshape) + turned;
  }

  uint32_t SkipTypedCost(size_t i) const {
    return english_output_ && IsEllipsisEndingSentence(typed_, marks_[i]) ? 0 : kSkip;
  }

  // The typed marks and the output's are paired in order, where the fewest
  // are lost, added or given another shape.
  void PairMarks(const std::vector<size_t>& output_marks) {
    const size_t a = marks_.size();
    const size_t b = output_marks.size();
    std::vector<uint32_t> cost((a + 1) * (b + 1), 0);
    const auto at = [&](size_t i, size_t j) -> uint32_t& { return cost[i * (b + 1) + j]; };
    for (size_t i = a + 1; i-- > 0;) {
      for (size_t j = b + 1; j-- > 0;) {
        if (i == a && j == b) continue;
        uint32_t best = kNever * 2;
        if (i < a && j < b) {
          best = PairCost(marks_[i], output_marks[j]) + at(i + 1, j + 1);
        }
        if (i < a) best = std::min(best, SkipTypedCost(i) + at(i + 1, j));
        if (j < b) best = std::min(best, kSkip + at(i, j + 1));
        at(i, j) = best;
      }
    }
    placed_.assign(a, false);
    emptied_.assign(a, false);
    emptied_partner_.assign(a, -1);
    added_.assign(out_.tokens.size(), false);
    for (size_t i = 0, j = 0; i < a || j < b;) {
      if (i < a && j < b && at(i, j) == PairCost(marks_[i], output_marks[j]) + at(i + 1, j + 1)) {
        Token& t = out_.tokens[output_marks[j]];
        t.typed = static_cast<int>(i);
        t.text = typed_.tokens[marks_[i]].text;
        placed_[i] = true;
        ++i;
        ++j;
      } else if (i < a && at(i, j) == SkipTypedCost(i) + at(i + 1, j)) {
        if (SkipTypedCost(i) > 0) lost_.push_back(i);
        ++i;
      } else {
        added_[output_marks[j]] = true;
        ++j;
      }
    }
  }

  // An added mark goes, unless it stands inside a word the translation
  // wrote ("c/o"). An end mark goes only where a lost one of its kind comes
  // back in its stead, so that no sentence loses its end.
  void DropAddedMarks() {
    std::vector<bool> drop(out_.tokens.size(), false);
    for (size_t k = 0; k < out_.tokens.size(); ++k) {
      if (!added_[k]) continue;
      if (out_.tokens[k].kind == Kind::kEndMark) {
        // An end mark glued to the word after it ends no sentence, nor does
        // a full stop written after an ellipsis.
        const bool before_word = k + 1 < out_.tokens.size() &&
                                 out_.tokens[k + 1].kind == Kind::kWord &&
                                 out_.tokens[k + 1].blanks_before == 0;
        const bool after_ellipsis = out_.tokens[k].text == u"." && k > 0 &&
                                    MarkKey(out_.tokens[k - 1]) == u"\u2026" &&
                                    out_.tokens[k].blanks_before == 0;
        drop[k] = !out_.tokens[k].loose && (before_word || after_ellipsis ||
                                            LowerCaseWordFollows(k) || EndMarkFollowsPastMarks(k));
        continue;
      }
      const bool inside_word =
          k > 0 && k + 1 < out_.tokens.size() && out_.tokens[k - 1].kind == Kind::kWord &&
          out_.tokens[k + 1].kind == Kind::kWord && out_.tokens[k].blanks_before == 0 &&
          out_.tokens[k + 1].blanks_before == 0;
      // A dash the output parts from its word is the typed hyphen ("-Talo"
      // gives "- talo"): it stays.
      const bool dash = out_.tokens[k].text == u"-" || out_.tokens[k].text == u"\u2013";
      drop[k] = !inside_word && !dash;
    }
    std::vector<size_t> kept_lost;
    for (const size_t i : lost_) {
      const Token& mark = typed_.tokens[marks_[i]];
      if (mark.kind != Kind::kEndMark) {
        kept_lost.push_back(i);
        continue;
      }
      bool moved = false;
      for (size_t k = 0; k < out_.tokens.size() && !moved; ++k) {
        // The end of the output's last sentence moves only to the typed one.
        if (EndsLine(out_, k) && !EndsLine(typed_, marks_[i])) continue;
        if (added_[k] && !drop[k] && out_.tokens[k].kind == Kind::kEndMark &&
            out_.tokens[k].text == mark.text) {
          drop[k] = true;
          moved = true;
        }
      }
      if (moved) {
        moved_.push_back(i);
        kept_lost.push_back(i);
      } else if (IsStopInsideClosingMark(marks_[i])) {
        kept_lost.push_back(i);
      }
    }
    lost_ = std::move(kept_lost);
    // (the tokens kept move up in place)
    size_t kept = 0;
    size_t carried = 0;
    for (size_t k = 0; k < out_.tokens.size(); ++k) {
      Token& t = out_.tokens[k];
      if (drop[k]) {
        carried = std::max(carried, t.blanks_before);
        continue;
      }
      t.blanks_before = std::max(t.blanks_before, carried);
      carried = 0;
      out_.tokens[kept++] = t;
    }
    out_.tokens.resize(kept);
  }

  // The first (last) output word of the text written for typed word g where
  // the output holds that, else the one it became.
  size_t FirstWritten(size_t g) const { return written_first_.empty() ? became_[g] : written_first_[g]; }
  size_t LastWritten(size_t g) const { return written_last_.empty() ? became_[g] : written_last_[g]; }

  // Where typed mark i opens (`opening`) or closes a pair against typed word
  // g: the first (last) output word of the texts written for the words
  // inside the pair, which the translation may have put in another order
  // ('"maan alle"' gave 'under the country'); else that of word g.
  size_t WrittenEdge(size_t i, size_t g, bool opening) const {
    size_t edge = opening ? FirstWritten(g) : LastWritten(g);
    const long p = partner_[i];
    if (p < 0 || !written_found_[g]) return edge;
    const size_t from = word_number_[marks_[std::min(i, static_cast<size_t>(p))]];
    const size_t to = word_number_[marks_[std::max(i, static_cast<size_t>(p))]];
    // A mark whose pair does not hold its word ("(|)tekoa") goes by the count.
    if (g < from || g >= to) return became_[g];
    for (size_t w = from; w < to && w < written_found_.size(); ++w) {
      if (!written_found_[w]) continue;
      edge = opening ? std::min(edge, FirstWritten(w)) : std::max(edge, LastWritten(w));
    }
    return edge;
  }

  // A kept mark of a pair whose other mark the output lost, typed against
  // a word whose written text the output holds elsewhere, goes in again with
  // the other, around that text ('"Tilastokeskuksen" mukaan' gave
  // '"According to statistics centre,', the closing quote lost).
  void ReleaseMarksOffTheirWord() {
    released_.assign(marks_.size(), false);
    if (written_ == nullptr) return;
    bool released = false;
    for (size_t i = 0; i < marks_.size(); ++i) {
      const long p = partner_[i];
      if (!placed_[i] || p < 0 || placed_[static_cast<size_t>(p)] ||
          std::find(lost_.begin(), lost_.end(), static_cast<size_t>(p)) == lost_.end()) {
        continue;
      }
      const size_t t = marks_[i];
      const long after = WordAgainst(t, 1);
      const long before = WordAgainst(t, -1);
      // typed right against its word, with no mark between
      if ((after >= 0) == (before >= 0) ||
          (after >= 0 ? after != static_cast<long>(t) + 1 : before != static_cast<long>(t) - 1)) {
        continue;
      }
      const size_t g = word_number_[static_cast<size_t>(after >= 0 ? after : before)];
      if (g >= written_found_.size() || !written_found_[g]) continue;
      const long k = IndexOfTyped(i);
      if (k < 0) continue;
      const size_t target = WrittenEdge(i, g, after >= 0);
      const long word = IndexOfOutputWord(target);
      // beside its word, past the marks between
      long near = after >= 0 ? k + 1 : k - 1;
      while (near >= 0 && near < static_cast<long>(out_.tokens.size()) &&
             out_.tokens[static_cast<size_t>(near)].IsMark()) {
        near += after >= 0 ? 1 : -1;
      }
      // (an opening mark the translation kept before the article of its
      // word's text stays there)
      const bool before_article =
          after >= 0 && target > 0 && near == IndexOfOutputWord(target - 1) &&
          InWordList(u" a an the ", WordKey(out_.tokens[static_cast<size_t>(near)].text));
      if (near == word || before_article) continue;
      const auto at = static_cast<size_t>(k);
      if (at + 1 < out_.tokens.size()) {
        size_t& next = out_.tokens[at + 1].blanks_before;
        next = at == 0 ? out_.tokens[at].blanks_before : std::max(next, out_.tokens[at].blanks_before);
      }
      out_.tokens.erase(out_.tokens.begin() + k);
      placed_[i] = false;
      lost_.push_back(i);
      released_[i] = true;
      released = true;
    }
    if (released) std::sort(lost_.begin(), lost_.end());
  }

  // Whether the first word after token k of the output, past the marks,
  // starts with a small letter: the sentence goes on there.
  bool LowerCaseWordFollows(size_t k) const {
    for (size_t next = k + 1; next < out_.tokens.size(); ++next) {
      const Token& t = out_.tokens[next];
      if (t.IsMark()) continue;
      return IsLowerLetter(t.text[0]);
    }
    return false;
  }

  // Whether another end mark follows token k of the output past closing
  // marks alone: a sentence ends once ("“aloja”.]." has one stop too many).
  bool EndMarkFollowsPastMarks(size_t k) const {
    for (size_t next = k + 1; next < out_.tokens.size(); ++next) {
      const Token& t = out_.tokens[next];
      if (t.kind == Kind::kEndMark) return true;
      if (t.kind == Kind::kWord) return false;
    }
    return false;
  }

  // Whether only marks follow token k to the end of its line.
  static bool EndsLine(const TokenLine& line, size_t k) {
    return std::all_of(line.tokens.begin() + static_cast<long>(k) + 1, line.tokens.end(),
                       [](const Token& t) { return t.IsMark(); });
  }

  // A full stop typed between a word and the closing mark after it, as an
  // abbreviation's ("(ps.)").
  bool IsStopInsideClosingMark(size_t t) const {
    const Token& stop = typed_.tokens[t];
    return stop.text == u"." && stop.blanks_before == 0 && t > 0 &&
           typed_.tokens[t - 1].kind == Kind::kWord && t + 1 < typed_.tokens.size() &&
           typed_.tokens[t + 1].kind == Kind::kMark && typed_.tokens[t + 1].blanks_before == 0 &&
           Side(typed_, t + 1) != 1;
  }

  long IndexOfTyped(size_t i) const {
    for (size_t k = 0; k < out_.tokens.size(); ++k) {
      if (out_.tokens[k].typed == static_cast<int>(i)) return static_cast<long>(k);
    }
    return -1;
  }

  long IndexOfOutputWord(size_t w) const {
    size_t seen = 0;
    for (size_t k = 0; k < out_.tokens.size(); ++k) {
      // punctuation parted from its word here is no word of the output
      if (out_.tokens[k].kind != Kind::kWord || out_.tokens[k].glued) continue;
      if (seen++ == w) return static_cast<long>(k);
    }
    return static_cast<long>(out_.tokens.size());
  }

  // Each lost mark goes in between the output places of the typed marks
  // before and after it: beside the mark it was typed against, or else
  // beside the output word its typed neighbour word most likely became.
  void PutInLostMarks() {
    if (lost_.empty()) return;
    const std::vector<uint32_t>& became = became_;
    const bool any_output_word = output_words_ > 0;
    const std::vector<long>& partner = partner_;
    std::vector<bool> out(marks_.size(), false);  // a lost mark that stays out
    for (const size_t i : lost_) {
      if (partner[i] >= 0 && out[static_cast<size_t>(partner[i])]) {
        out[i] = true;
        continue;
      }
      long low = 0;
      for (size_t p = i; p-- > 0;) {
        if (placed_[p]) {
          low = IndexOfTyped(p) + 1;
          break;
        }
      }
      long high = static_cast<long>(out_.tokens.size());
      for (size_t q = i + 1; q < marks_.size(); ++q) {
        if (placed_[q]) {
          high = IndexOfTyped(q);
          break;
        }
      }
      const size_t t = marks_[i];
      const Token& mark = typed_.tokens[t];
      const Token* left = t > 0 ? &typed_.tokens[t - 1] : nullptr;
      const Token* right = t + 1 < typed_.tokens.size() ? &typed_.tokens[t + 1] : nullptr;
      long at = low;
      const bool after_word = left != nullptr && left->kind == Kind::kWord;
      const bool before_word = right != nullptr && right->kind == Kind::kWord;
      const bool against_word_before = after_word && mark.blanks_before == 0;
      // Typed against marks that stand against the next word, which the
      // output lost too: those go in after it, so this one goes by the word.
      const long word_through_marks = WordAgainst(t, 1);
      const bool opens_lost_marks = !before_word && right != nullptr && right->IsMark() &&
                                    right->blanks_before == 0 && i + 1 < marks_.size() &&
                                    !placed_[i + 1] && word_through_marks >= 0 &&
                                    WordAgainst(t, -1) < 0;
      const bool against_word_after =
          !against_word_before && ((before_word && right->blanks_before == 0) || opens_lost_marks);
      // Where the output holds a mark typed between those and the word, it
      // goes before that mark.
      const bool high_in_chain =
          opens_lost_marks && high < static_cast<long>(out_.tokens.size()) &&
          out_.tokens[static_cast<size_t>(high)].typed >= 0 &&
          marks_[static_cast<size_t>(out_.tokens[static_cast<size_t>(high)].typed)] <
              static_cast<size_t>(word_through_marks);
      // Typed against a mark the output holds: beside that mark.
      bool by_a_mark = false;
      // (one released off its word goes by that word)
      if (!released_[i] && left != nullptr && left->IsMark() && i > 0 && placed_[i - 1]) {
        at = low;
        by_a_mark = mark.blanks_before == 0;
      } else if (!released_[i] && right != nullptr && right->IsMark() && i + 1 < marks_.size() &&
                 placed_[i + 1]) {
        at = high;
        by_a_mark = right->blanks_before == 0;
      } else if (high_in_chain) {
        at = high;
      } else if (any_output_word && opens_lost_marks) {
        at = IndexOfOutputWord(became[word_number_[static_cast<size_t>(word_through_marks)]]);
      } else if (any_output_word && against_word_before) {
        at = IndexOfOutputWord(WrittenEdge(i, word_number_[t - 1], false)) + 1;
      } else if (any_output_word && before_word) {
        at = IndexOfOutputWord(right->blanks_before == 0 ? WrittenEdge(i, word_number_[t + 1], true)
                                                         : became[word_number_[t + 1]]);
      } else if (any_output_word && after_word) {
        at = IndexOfOutputWord(became[word_number_[t - 1]]) + 1;
      }
      high = std::max(low, high);
      at = std::clamp(at, low, high);
      // A mark typed against a word keeps a word on that side where the
      // marks around it leave room: "‚‘" would hold nothing.
      if (against_word_after && !high_in_chain && at == high && at > low &&
          out_.tokens[static_cast<size_t>(at) - 1].kind == Kind::kWord) {
        --at;
      } else if (against_word_before && at == low && at < high &&
                 out_.tokens[static_cast<size_t>(at)].kind == Kind::kWord) {
        ++at;
      }
      // A mark typed against the next word goes in past punctuation ("(,").
      while (against_word_after && at < high &&
             out_.tokens[static_cast<size_t>(at)].kind == Kind::kWord &&
             IsPunctuation(out_.tokens[static_cast<size_t>(at)].text)) {
        ++at;
      }
      // A lost stop of an abbreviation (in brackets) comes back only after
      // the word itself: the output word may be another one. One inside a
      // closing quote ends the quoted sentence.
      if (mark.kind == Kind::kEndMark &&
          std::find(moved_.begin(), moved_.end(), i) == moved_.end() &&
          ShapeClass(right->text) == 2 &&
          (at == 0 || out_.tokens[static_cast<size_t>(at) - 1].kind != Kind::kWord ||
           WordKey(out_.tokens[static_cast<size_t>(at) - 1].text) != WordKey(left->text) ||
           EndPunctuation(out_.tokens[static_cast<size_t>(at) - 1].text) > 0)) {
        continue;
      }
      // A mark typed against a word goes in only beside a word: where the
      // marks around it leave none, it stays out, and so does the rest of
      // its pair ("" or ( ) holding nothing, "[()]", or a pile at the
      // line's end).
      // The first of a pair the output lost goes in only beside the word
      // its typed word became, or against the mark it was typed against;
      // the second closes the pair around words.
      // (a mark typed against another that stands against the word goes by
      // that one)
      by_a_mark = by_a_mark ||
                  (right != nullptr && right->IsMark() && right->blanks_before == 0 &&
                   (!opens_lost_marks || high_in_chain)) ||
                  (left != nullptr && left->IsMark() && mark.blanks_before == 0);
      const bool first_of_pair =
          !by_a_mark && partner[i] >= 0 && !placed_[static_cast<size_t>(partner[i])];
      if (AroundAnEmptiedPair(i, partner[i]) ||
          (!HoldsMarksAlone(i, partner[i]) &&
           !BesideAWord(i, at, first_of_pair ? std::optional(std::pair(low, high)) : std::nullopt))) {
        out[i] = true;
        const long partner_at =
            partner[i] >= 0 && placed_[static_cast<size_t>(partner[i])] ? IndexOfTyped(static_cast<size_t>(partner[i])) : -1;
        if (partner_at >= 0) {
          const auto k = static_cast<size_t>(partner_at);
          if (k + 1 < out_.tokens.size()) {
            size_t& next = out_.tokens[k + 1].blanks_before;
            next = k == 0 ? out_.tokens[k].blanks_before : std::max(next, out_.tokens[k].blanks_before);
          }
          out_.tokens.erase(out_.tokens.begin() + static_cast<long>(k));
          placed_[static_cast<size_t>(partner[i])] = false;
        }
        continue;
      }
      // A mark typed right after a word goes in before the punctuation the
      // output word ends with where the typed word had none ("iso)." from
      // "big."); a lost end mark takes the place of the output's own
      // ("hyvä.'" from "good.'", not "hyvä.'.").
      if (against_word_before && at > 0 &&
          out_.tokens[static_cast<size_t>(at) - 1].kind == Kind::kWord &&
          EndPunctuation(left->text) == 0) {
        Token& word = out_.tokens[static_cast<size_t>(at) - 1];
        const size_t punctuation = EndPunctuation(word.text);
        if (punctuation > 0 && punctuation < word.text.size()) {
          std::u16string_view rest = word.text.substr(word.text.size() - punctuation);
          word.text.remove_suffix(punctuation);
          if (mark.kind == Kind::kEndMark && rest.starts_with(mark.text)) {
            rest.remove_prefix(mark.text.size());
          }
          if (!rest.empty()) {
            out_.tokens.insert(out_.tokens.begin() + at,
                               Token{.text = rest, .blanks_before = 0, .typed = -1, .kind = Kind::kWord, .glued = true});
          }
        }
      }
      Token put{.text = mark.text, .blanks_before = 0, .typed = static_cast<int>(i), .kind = mark.kind};
      out_.tokens.insert(out_.tokens.begin() + at, std::move(put));
      placed_[i] = true;
    }
  }

  // An end mark right after the same one goes where the user typed none so
  // ('“O'Neill.”.' whose quotes stay out gives "O'Neill.", not "O'Neill..").
  void DropDoubledEndMarks() {
    for (size_t k = out_.tokens.size(); k-- > 1;) {
      const Token& mark = out_.tokens[k];
      const Token& before = out_.tokens[k - 1];
      if (mark.kind != Kind::kEndMark || mark.blanks_before > 0 || mark.text.size() != 1 ||
          before.text.empty() || before.text.back() != mark.text[0] || before.text == u"...") {
        continue;
      }
      const std::u16string doubled = std::u16string(mark.text) + std::u16string(mark.text);
      const bool typed_so = std::any_of(typed_.tokens.begin(), typed_.tokens.end(), [&](const Token& t) {
        return t.text.find(doubled) != std::u16string::npos;
      });
      if (typed_so) continue;
      if (mark.typed >= 0) placed_[static_cast<size_t>(mark.typed)] = false;
      out_.tokens.erase(out_.tokens.begin() + static_cast<long>(k));
    }
  }

  // Whether typed mark i and its partner hold nothing but a pair the output
  // kept around nothing ('“"at"”' gave '""'): the words are not to be found.
  bool AroundAnEmptiedPair(size_t i, long partner) const {
    // Inside such a pair, the words are not to be found either.
    for (size_t e = 0; e < i; ++e) {
      if (emptied_[e] && emptied_partner_[e] > static_cast<long>(i)) return true;
    }
    if (partner < 0) return false;
    const size_t from = std::min(i, static_cast<size_t>(partner));
    const size_t to = std::max(i, static_cast<size_t>(partner));
    const auto no_word = [&](size_t a, size_t b) {
      return std::none_of(typed_.tokens.begin() + static_cast<long>(marks_[a]) + 1,
                          typed_.tokens.begin() + static_cast<long>(marks_[b]),
                          [](const Token& t) { return t.kind == Kind::kWord; });
    };
    size_t first = from + 1;
    while (first < to && !emptied_[first]) ++first;
    if (first >= to || !no_word(from, first)) return false;
    size_t last = to - 1;
    while (last > first && !emptied_[last]) --last;
    return last > first && no_word(last, to);
  }

  // Whether typed mark i and its partner hold marks alone ("(|)", "(…)"):
  // such a pair needs no word beside it.
  bool HoldsMarksAlone(size_t i, long partner) const {
    if (partner < 0) return false;
    const size_t from = marks_[std::min(i, static_cast<size_t>(partner))];
    const size_t to = marks_[std::max(i, static_cast<size_t>(partner))];
    return std::all_of(typed_.tokens.begin() + static_cast<long>(from) + 1,
                       typed_.tokens.begin() + static_cast<long>(to),
                       [](const Token& t) { return t.IsMark(); });
  }

  // A pair that holds nothing where the user typed words inside it goes,
  // and so does one around it left holding nothing: the words are not to be
  // found ('"Talo" ja "auto"' gave '"House and car" " "', '»"The"»' gave
  // '»"»'; not '""', '»»').
  void DropEmptyPairs() {
    const std::vector<long>& partner = partner_;
    for (bool again = true; again;) {
      again = false;
      for (size_t i = 0; i < marks_.size(); ++i) {
        if (partner[i] <= static_cast<long>(i) || !placed_[i]) continue;
        const auto p = static_cast<size_t>(partner[i]);
        if (!placed_[p]) continue;
        const long at1 = IndexOfTyped(i);
        const long at2 = IndexOfTyped(p);
        if (at1 < 0 || at2 < 0) continue;
        const auto k1 = static_cast<size_t>(at1);
        const auto k2 = static_cast<size_t>(at2);
        const bool typed_words_inside =
            std::any_of(typed_.tokens.begin() + static_cast<long>(marks_[i]) + 1,
                        typed_.tokens.begin() + static_cast<long>(marks_[p]),
                        [](const Token& t) { return t.kind == Kind::kWord && !IsPunctuation(t.text); });
        if (k2 != k1 + 1 || !typed_words_inside) continue;
        for (const size_t k : {k2, k1}) {
          if (k + 1 < out_.tokens.size()) {
            // at the line's start the output's own blanks stay
            size_t& next = out_.tokens[k + 1].blanks_before;
            next = k == 0 ? out_.tokens[k].blanks_before : std::max(next, out_.tokens[k].blanks_before);
          }
          out_.tokens.erase(out_.tokens.begin() + static_cast<long>(k));
        }
        placed_[i] = placed_[p] = false;
        emptied_[i] = emptied_[p] = true;
        emptied_partner_[i] = static_cast<long>(p);
        again = true;
      }
    }
  }

  // The typed word token that typed mark token t stands against, through
  // the marks typed against it on that side (`step` -1: the word before,
  // 1: the word after); -1 where no word is there.
  long WordAgainst(size_t t, int step) const {
    long k = static_cast<long>(t);
    while (true) {
      const long next = k + step;
      if (next < 0 || next >= static_cast<long>(typed_.tokens.size())) return -1;
      // the blank between k and next
      const size_t blanks = step > 0 ? typed_.tokens[static_cast<size_t>(next)].blanks_before
                                     : typed_.tokens[static_cast<size_t>(k)].blanks_before;
      if (blanks > 0) return -1;
      if (typed_.tokens[static_cast<size_t>(next)].kind == Kind::kWord) return next;
      k = next;
    }
  }

  // Whether typed mark i, put in at output token `at`, stands beside a word
  // on the side it was typed against, past the marks typed between the two
  // that the output holds (and, given the `room` between the marks around
  // it, the output word its typed word became stands in that room); a mark
  // typed against no word, or against words on both sides, stands anywhere.
  bool BesideAWord(size_t i, long at, std::optional<std::pair<long, long>> room) const {
    const size_t t = marks_[i];
    const long before = WordAgainst(t, -1);
    const long after = WordAgainst(t, 1);
    if ((before >= 0) == (after >= 0)) return true;
    const auto between = [&](const Token& o) {
      if (!o.IsMark() || o.typed < 0) return false;
      const size_t u = marks_[static_cast<size_t>(o.typed)];
      return after >= 0 ? (u > t && u < static_cast<size_t>(after))
                        : (u < t && u > static_cast<size_t>(before));
    };
    const auto a_word = [](const Token& o) {
      return o.kind == Kind::kWord && !o.glued && !IsPunctuation(o.text);
    };
    // Where the word its typed word became stands beyond the marks around
    // it, that word is not to be found.
    const auto its_word = [&](size_t k, long typed_word) {
      if (!a_word(out_.tokens[k])) return false;
      if (!room) return true;
      const size_t g = word_number_[static_cast<size_t>(typed_word)];
      const long expected = IndexOfOutputWord(after >= 0 ? FirstWritten(g) : LastWritten(g));
      return (expected >= room->first && expected < room->second);
    };
    if (after >= 0) {
      size_t k = static_cast<size_t>(at);
      while (k < out_.tokens.size() && between(out_.tokens[k])) ++k;
      return k < out_.tokens.size() && its_word(k, after);
    }
    long k = at - 1;
    while (k >= 0 && between(out_.tokens[static_cast<size_t>(k)])) --k;
    return k >= 0 && its_word(static_cast<size_t>(k), before);
  }

  // For each typed mark, the number of the mark that closes (opens) the
  // pair it opens (closes); -1 for none.
  std::vector<long> Partners() const {
    std::vector<long> partner(marks_.size(), -1);
    std::vector<size_t> open;
    const auto closes = [&](size_t o, size_t c) {
      const std::u16string_view a = typed_.tokens[marks_[o]].text;
      const std::u16string_view b = typed_.tokens[marks_[c]].text;
      const int x = ShapeClass(a);
      const int y = ShapeClass(b);
      return (a == u"(" && b == u")") || (a == u"[" && b == u"]") || (a == u"{" && b == u"}") ||
             (x >= 3 && x == y) || (x == 0 && a == b);
    };
    for (size_t i = 0; i < marks_.size(); ++i) {
      const size_t t = marks_[i];
      if (typed_.tokens[t].kind == Kind::kEndMark) continue;
      // A bracket shows by its shape which way it faces; a quote by the
      // word it stands against.
      const int shape = ShapeClass(typed_.tokens[t].text);
      const bool opens = shape == 1 || (shape != 2 && WordAgainst(t, 1) >= 0 && WordAgainst(t, -1) < 0);
      const bool closes_word =
          shape == 2 || (shape != 1 && WordAgainst(t, -1) >= 0 && WordAgainst(t, 1) < 0);
      if (opens) {
        open.push_back(i);
      } else if (closes_word) {
        for (size_t k = open.size(); k-- > 0;) {
          if (!closes(open[k], i)) continue;
          partner[i] = static_cast<long>(open[k]);
          partner[open[k]] = static_cast<long>(i);
          open.erase(open.begin() + static_cast<long>(k));
          break;
        }
      }
    }
    return partner;
  }

  // The blanks typed after token t; after a comma, a semicolon or a colon
  // typed right after it, those after that ("’’, ja").
  size_t TypedBlanksAfter(size_t t) const {
    // A mark typed after it that stays out leaves its blanks.
    size_t left_blanks = 0;
    while (t + 1 < typed_.tokens.size() && StaysOut(t + 1)) {
      left_blanks = std::max(left_blanks, typed_.tokens[++t].blanks_before);
    }
    return std::max(left_blanks, TypedBlanksAfterMark(t));
  }

  size_t TypedBlanksAfterMark(size_t t) const {
    if (t + 1 < typed_.tokens.size()) {
      const Token& next = typed_.tokens[t + 1];
      if (next.kind == Kind::kWord && next.blanks_before == 0 &&
          next.text.find_first_not_of(u",;:") == std::u16string::npos) {
        return BlanksAfter(typed_, t + 1);
      }
    }
    return BlanksAfter(typed_, t);
  }

  // Each mark given back gets the blanks typed beside it. Where the typed
  // line had no word on that side (the mark opened or ended it) and the
  // output puts one there, a blank parts the two.
  // Whether typed token t is a mark that the output does not hold.
  bool StaysOut(size_t t) const {
    if (!typed_.tokens[t].IsMark()) return false;
    const auto mark = std::lower_bound(marks_.begin(), marks_.end(), t);
    return !placed_[static_cast<size_t>(mark - marks_.begin())];
  }

  // The blanks typed before token t, and before the marks typed right
  // before it that stay out.
  size_t TypedBlanksBefore(size_t t) const {
    size_t blanks = typed_.tokens[t].blanks_before;
    while (t > 0 && StaysOut(t - 1)) blanks = std::max(blanks, typed_.tokens[--t].blanks_before);
    return blanks;
  }

  void SetBlanks() {
    std::vector<size_t> written;  // the blanks before each token as the translation wrote them
    for (const Token& t : out_.tokens) written.push_back(t.blanks_before);
    for (size_t k = 1; k < out_.tokens.size(); ++k) {
      const Token& x = out_.tokens[k - 1];
      Token& y = out_.tokens[k];
      if (y.glued) continue;
      const long xt = x.typed >= 0 ? static_cast<long>(marks_[static_cast<size_t>(x.typed)]) : -1;
      const long yt = y.typed >= 0 ? static_cast<long>(marks_[static_cast<size_t>(y.typed)]) : -1;
      if (xt >= 0 && yt >= 0) {
        // A mark that opens the line before its first word, and one typed
        // against a later word, open one run where the output opens with
        // both, the first word gone: the blanks typed after the first part
        // them ('(The "new" plan' gives '("Uusi" …', not '( "Uusi"').
        const bool both_open = xt == 0 && k == 1 && Side(typed_, 0) == 1 &&
                               Side(typed_, static_cast<size_t>(yt)) == 1;
        y.blanks_before = yt == xt + 1 ? typed_.tokens[static_cast<size_t>(yt)].blanks_before
                          : both_open  ? TypedBlanksAfter(static_cast<size_t>(xt))
                                       : std::max(TypedBlanksAfter(static_cast<size_t>(xt)),
                                                  TypedBlanksBefore(static_cast<size_t>(yt)));
      } else if (xt >= 0 && y.kind == Kind::kWord && !IsPunctuation(y.text)) {
        // Where the line or its sentence ended after the typed mark, a blank
        // parts it from a word the output puts there.
        const auto t = static_cast<size_t>(xt);
        const bool end_after =
            t + 1 == typed_.tokens.size() || typed_.tokens[t + 1].kind == Kind::kEndMark;
        y.blanks_before = end_after ? std::max<size_t>(y.blanks_before, 1) : TypedBlanksAfter(t);
      } else if (yt >= 0 && x.kind == Kind::kWord) {
        y.blanks_before = yt == 0 ? std::max<size_t>(y.blanks_before, 1)
                                  : TypedBlanksBefore(static_cast<size_t>(yt));
      }
    }
    // A quote or a bracket given back between two output words is glued to
    // both only where it was typed so, and one put in is glued to the one it
    // faces even then: the typed words it stood between became other words ('”virstanpylväs”-raporttinsa viime' gave
    // '”milestone-report”last month').
    const std::vector<long>& partner = partner_;
    for (size_t k = 1; k + 1 < out_.tokens.size(); ++k) {
      Token& mark = out_.tokens[k];
      Token& next = out_.tokens[k + 1];
      if (mark.typed < 0 || ShapeClass(mark.text) == 0 || mark.blanks_before > 0 ||
          next.blanks_before > 0 || out_.tokens[k - 1].kind != Kind::kWord ||
          next.kind != Kind::kWord || next.glued || !(IsLetter(next.text[0]) || IsDigit(next.text[0]))) {
        continue;
      }
      // the blank typed on a side comes back there; where none was typed on
      // either side, the side it faces stays glued
      // (past the marks typed against it)
      size_t first = marks_[static_cast<size_t>(mark.typed)];
      size_t last = first;
      const std::vector<Token>& typed = typed_.tokens;
      while (first > 0 && typed[first].blanks_before == 0 && typed[first - 1].IsMark()) --first;
      while (last + 1 < typed.size() && typed[last + 1].blanks_before == 0 && typed[last + 1].IsMark()) ++last;
      const bool blank_before = first == 0 || typed[first].blanks_before > 0;
      const bool blank_after = last + 1 == typed.size() || typed[last + 1].blanks_before > 0;
      const bool put_in =
          std::find(lost_.begin(), lost_.end(), static_cast<size_t>(mark.typed)) != lost_.end();
      if (!put_in) {
        // one the translation kept: as the translation parted it
        mark.blanks_before = std::max(mark.blanks_before, written[k]);
        next.blanks_before = std::max(next.blanks_before, written[k + 1]);
        continue;
      }
      if (blank_before || blank_after) {
        if (blank_before) mark.blanks_before = 1;
        if (blank_after) next.blanks_before = 1;
        continue;
      }
      const long other = partner[static_cast<size_t>(mark.typed)];
      const bool opens = ShapeClass(mark.text) == 1 ||
                         (ShapeClass(mark.text) != 2 && other > mark.typed);
      (opens ? mark : next).blanks_before = 1;
    }
  }

  const TokenLine& typed_;
  TokenLine out_;
  bool english_output_;
  // for each typed word, the text the rules wrote for it (empty: none)
  const WrittenTexts* written_;
  std::vector<size_t> marks_;  // the typed line's marks, as token numbers
  std::vector<long> partner_;  // for each typed mark, its pair's other mark (Partners)
  // (the numbers of words and tokens are held in 32 bits: a line's are
  // fewer, and a long line's lists take half the room)
  std::vector<uint32_t>
      word_number_;  // for each typed token, the number of the word it is or follows
  size_t words_ = 0;
  std::vector<bool> placed_;   // for each typed mark: it stands in the output
  std::vector<bool> emptied_;  // for each typed mark: its pair went, holding nothing
  std::vector<long> emptied_partner_;  // for the first of such a pair: the second
  std::vector<bool> added_;    // for each output token: a mark the typed line lacks
  std::vector<size_t> lost_;   // the typed marks to put in, in order
  std::vector<size_t> moved_;  // the typed end marks put in where an added one went
  std::vector<uint32_t> became_;      // for each typed word, the output word it became
  // for each typed word, the first and the last output word of the text
  // written for it where the output holds that, else the one it became
  // (FirstWritten, LastWritten; empty where no texts are given)
  std::vector<uint32_t> written_first_;
  std::vector<uint32_t> written_last_;
  std::vector<bool> written_found_;   // for each typed word: placed by the text written for it
  std::vector<bool> released_;        // for each typed mark: taken off the output to go by its word
  std::vector<uint32_t> words_before_;  // for each output token, the output words before it
  size_t output_words_ = 0;
};

}  // namespace

namespace {

// The output with each straight apostrophe of a word given the shape the
// user typed in that word, which the rules read as a straight one: the
// letters before it are those before a typed right single quote of a
// word's own ("O’Keefen" gives "O’keefen", "Shaw’n" "Shaw’s").
// Where `typed` holds no right single quote or `output` no straight one, the
// output is the same (MayTakeTypedApostrophes).
bool MayTakeTypedApostrophes(std::u16string_view typed, std::u16string_view output) {
  return typed.find(u'\u2019') != std::u16string_view::npos && output.find(u'\'') != std::u16string_view::npos;
}
std::u16string WithTypedApostrophes(std::u16string_view typed, std::u16string_view output) {
  std::u16string shaped(output);
  if (!MayTakeTypedApostrophes(typed, output)) return shaped;
  const std::vector<bool> typed_own = ApostrophesOfWords(typed);
  std::vector<std::u16string> curly;
  std::vector<std::u16string> straight;
  for (size_t i = 1; i < typed.size(); ++i) {
    if (!typed_own[i] || !IsLetter(typed[i - 1])) continue;
    (typed[i] == u'\u2019' ? curly : straight).push_back(StemBefore(typed, i));
  }
  const std::vector<bool> output_own = ApostrophesOfWords(output, typed);
  for (size_t i = 1; i < shaped.size(); ++i) {
    if (shaped[i] != u'\'' || !output_own[i] || !IsLetter(shaped[i - 1])) continue;
    const std::u16string stem = StemBefore(shaped, i);
    if (std::find(curly.begin(), curly.end(), stem) != curly.end() &&
        std::find(straight.begin(), straight.end(), stem) == straight.end()) {
      shaped[i] = u'\u2019';
    }
  }
  return shaped;
}

// The texts written for the words of a typed line: given, or as the record
// kept them for the line, read into `room` only where the mending reads
// them; none where neither is.
struct TextsOfLine {
  const WrittenTexts* given = nullptr;
  const WrittenWordRecord::TypedLineTexts* kept = nullptr;
  WrittenTexts* room = nullptr;
  const WrittenTexts* Read() const {
    if (given != nullptr || kept == nullptr || room == nullptr) return given;
    const std::u16string_view all = kept->texts;
    room->clear();
    room->reserve(kept->words.size());
    for (const auto& [begin, length] : kept->words) room->push_back(all.substr(begin, length));
    return room;
  }
};

// One line of MendTypedMarks, with the texts written for its words where
// they are given.
std::optional<std::u16string> MendOneLine(std::u16string_view typed, std::u16string_view translated,
                                          bool english_output, TextsOfLine texts_of_line);

// The runs of underscores that open and close an emphasis on the typed line
// and on its translation are marks as an asterisk is: both lines are read
// with them held (HoldEmphasisUnderscores), and the mended line gets them
// back as underscores.
std::optional<std::u16string> MendLineWithEmphasisUnderscores(std::u16string_view typed,
                                                             std::u16string_view translated,
                                                             bool english_output, TextsOfLine texts_of_line) {
  std::u16string held_typed(typed);
  if (typed.find(u'_') == std::u16string_view::npos || !HoldEmphasisUnderscores(held_typed)) {
    return MendOneLine(typed, translated, english_output, texts_of_line);
  }
  // (on the translation every underscore against a word's edge is held: the
  // rules may have lost one of a pair)
  std::u16string held_translated(translated);
  const auto inside_word = [&](size_t at) {
    const auto word_char = [&](size_t k) { return k < held_translated.size() && (IsLetter(held_translated[k]) || IsDigit(held_translated[k])); };
    size_t before = at;
    while (before > 0 && held_translated[before - 1] == u'_') --before;
    size_t after = at;
    while (after < held_translated.size() && held_translated[after] == u'_') ++after;
    return before > 0 && word_char(before - 1) && word_char(after);
  };
  for (size_t at = 0; at < held_translated.size(); ++at) {
    if (held_translated[at] == u'_' && !inside_word(at)) held_translated[at] = kEscapedUnderscore;
  }
  std::optional<std::u16string> mended = MendOneLine(held_typed, held_translated, english_output, texts_of_line);
  if (!mended) return mended;
  std::replace(mended->begin(), mended->end(), kEscapedUnderscore, u'_');
  if (*mended == translated) return std::nullopt;
  return mended;
}

std::optional<std::u16string> MendOneLine(std::u16string_view typed, std::u16string_view translated,
                                          bool english_output, TextsOfLine texts_of_line) {
  if (typed == translated) return std::nullopt;
  // (the output is copied only where it takes a typed apostrophe: a long
  // line's is read where it stands)
  std::u16string shaped;
  if (MayTakeTypedApostrophes(typed, translated)) shaped = WithTypedApostrophes(typed, translated);
  const std::u16string_view output = shaped.empty() ? translated : std::u16string_view(shaped);
  MarkCounts marks;
  if (KeepsTypedMarks(typed, output, marks)) {
    if (output == translated) return std::nullopt;
    return std::u16string(output);
  }
  // (a line of more marks than are paired goes as the translation wrote it,
  // as Mender::Mend gives it up, before the tokens of a long line are built)
  if (marks.typed * marks.output > kMostPairs) {
    return output == translated ? std::nullopt : std::optional(std::u16string(output));
  }
  const TokenLine typed_line = Tokenise(typed, {}, marks.typed_tokens);
  TokenLine output_line = Tokenise(output, typed, marks.output_tokens);
  const WrittenTexts* written = texts_of_line.Read();
  // The marks go by the texts written for the words where that gives them
  // all back as typed, blanks and all (MarksAsTyped); else by the count of
  // words.
  if (written != nullptr) {
    Mender by_text(typed_line, output_line, english_output, written);
    if (by_text.Mend() && by_text.MarksAsTyped()) {
      std::u16string mended = Compose(by_text.Result());
      // (read again as a line: a mark put against a word's punctuation
      // makes an end mark of it, "{.syötetty}")
      const auto marks_alone = [](std::u16string row) {
        row.erase(std::remove(row.begin(), row.end(), u' '), row.end());
        return row;
      };
      if (marks_alone(QuickMarkRow(mended, typed).row) == marks_alone(QuickMarkRow(typed).row)) {
        if (mended == translated) return std::nullopt;
        return mended;
      }
    }
  }
  // (the last mender takes the output's tokens over: a long line's are not copied)
  Mender mender(typed_line, std::move(output_line), english_output, nullptr);
  if (!mender.Mend()) return output == translated ? std::nullopt : std::optional(std::u16string(output));
  std::u16string mended = Compose(mender.Result());
  if (mended == translated) return std::nullopt;
  return mended;
}

// Where in a phrase's text each of `words` typed words finds its own (begin
// and length): its word of the text where the text has as many words, else
// the whole text.
std::vector<std::pair<size_t, size_t>> PhraseWordParts(std::u16string_view text, size_t words) {
  std::vector<std::pair<size_t, size_t>> parts;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == u' ') {
      ++at;
      continue;
    }
    const size_t end = std::min(text.find(u' ', at), text.size());
    parts.emplace_back(at, end - at);
    at = end;
  }
  if (parts.size() != words) parts.assign(words, {0, text.size()});
  return parts;
}

// The texts the rules wrote for the words of a typed line, paired from
// `*next` on (PairWithWrittenWords).
WrittenTexts TextsOfTypedWords(std::u16string_view typed, const WrittenWords& written,
                               const std::vector<WrittenKey>& keys, size_t& next) {
  std::vector<std::u16string_view> written_texts;
  written_texts.reserve(written.size());
  for (const auto& entry : written) written_texts.emplace_back(entry.second);
  const std::vector<long> record_of_word = PairWithWrittenWords(typed, keys, next, &written_texts);
  WrittenTexts texts(record_of_word.size());
  for (size_t g = 0; g < record_of_word.size();) {
    if (record_of_word[g] < 0) {
      ++g;
      continue;
    }
    size_t last = g + 1;
    while (last < record_of_word.size() && record_of_word[last] == record_of_word[g]) ++last;
    const std::u16string_view text = written[static_cast<size_t>(record_of_word[g])].second;
    const std::vector<std::pair<size_t, size_t>> parts = PhraseWordParts(text, last - g);
    for (size_t k = g; k < last; ++k) texts[k] = text.substr(parts[k - g].first, parts[k - g].second);
    g = last;
  }
  return texts;
}

// The pairing of the written words with the typed ones as the words arrive:
// the record of a word is let go once no typed word can pair with it, and a
// typed line keeps the texts of its words only where it holds a mark, the
// only place its mending reads them (a line with no mark has no mark to put
// around a text). Pairs as PairWithWrittenWords does, line after line.

// Reads the next typed line of the record: where its words stand, and
// whether it holds a mark.
void OpenTypedLine(WrittenWordRecord& w) {
  // (the lines paired are let go once they are half of the text held)
  const size_t passed = w.line_at - w.typed_from;
  if (passed > 0 && passed >= w.typed.size() / 2) {
    w.typed = w.typed.substr(passed);
    w.typed_from = w.line_at;
  }
  const std::u16string_view typed = w.typed;
  const size_t at = w.line_at - w.typed_from;
  const size_t end = std::min(typed.find(u'\n', at), typed.size());
  std::u16string_view line = typed.substr(at, end - at);
  if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
  w.line_spans.clear();
  w.line_word = 0;
  w.line_key_ready = false;
  w.line_has_mark = false;
  ScanLine(line, [&](const Scanned& t) {
    if (t.kind == Kind::kWord) {
      w.line_spans.emplace_back(static_cast<uint32_t>(t.begin), static_cast<uint32_t>(t.length));
    } else {
      w.line_has_mark = true;
    }
  });
  w.line_begin = w.line_at;
  w.line = WrittenWordRecord::TypedLineTexts{};
  w.line.number = w.line_number;
  if (w.line_has_mark) w.line.words.assign(w.line_spans.size(), {0, 0});
  w.line_open = true;
  if (end == typed.size()) {
    w.lines_done = true;
  } else {
    w.line_at = w.typed_from + end + 1;
  }
}

void CloseTypedLine(WrittenWordRecord& w) {
  if (w.line_has_mark) w.lines.push_back(std::move(w.line));
  w.line_open = false;
  ++w.line_number;
  if (w.lines_done) {
    std::u16string().swap(w.typed);
    std::vector<std::pair<uint32_t, uint32_t>>().swap(w.line_spans);
  }
}

// The typed word being paired is the written word numbered `found`, of
// `count` word keys, for which the rules wrote `text`: the pairing goes on
// from the typed word after it and the written word after that one.
// A written phrase of several words with its text is the text of as many
// typed words from this one on: each its own word of the text where the text
// has as many ("they are": "he ovat"), else the whole text (the
// dictionary's "we are": "olemme").
void PairWith(WrittenWordRecord& w, size_t found, size_t count, std::u16string_view text) {
  w.next = found + 1;
  const size_t words = count > 1 && !text.empty() ? std::min(count, w.line_spans.size() - w.line_word) : 1;
  if ((count == 1 || words > 1) && w.line_has_mark && !text.empty()) {
    const auto begin = static_cast<uint32_t>(w.line.texts.size());
    const std::vector<std::pair<size_t, size_t>> parts = PhraseWordParts(text, words);
    for (size_t k = 0; k < words; ++k) {
      w.line.words[w.line_word + k] = {begin + static_cast<uint32_t>(parts[k].first),
                                       static_cast<uint32_t>(parts[k].second)};
    }
    w.line.texts += text;
  }
  w.line_word += words - 1;
  while (w.pending_from < w.next && !w.pending.empty()) {
    w.pending.pop_front();
    ++w.pending_from;
  }
  w.pending_from = w.next;
  ++w.line_word;
  w.line_key_ready = false;
}

// Pairs the typed words that the written words noted so far decide; with
// `all` (no more come), every typed word left.
void PairTypedWords(WrittenWordRecord& w, bool all) {
  while (true) {
    if (!w.line_open) {
      if (w.lines_done) {
        // (no typed word is left to pair with those still to come)
        w.pending_from += w.pending.size();
        w.pending.clear();
        return;
      }
      OpenTypedLine(w);
    }
    const std::u16string_view typed = w.typed;
    if (w.line_word == w.line_spans.size()) {
      CloseTypedLine(w);
      continue;
    }
    if (!w.line_key_ready) {
      const auto [begin, length] = w.line_spans[w.line_word];
      AssignWordKey(w.line_key, typed.substr(w.line_begin - w.typed_from + begin, length));
      w.line_key_ready = true;
      w.line_scanned = w.next;
    }
    if (!w.line_key.empty()) {
      const size_t reach = ReachOf(w.line_key);
      const size_t noted = w.pending_from + w.pending.size();
      const size_t until = std::min(noted, w.next + reach);
      size_t found = noted;
      // (a word that waits compares each written word once)
      for (size_t r = w.line_scanned; r < until; ++r) {
        const WrittenWordRecord::Pending& p = w.pending[r - w.pending_from];
        if (p.count > 0 && p.first == w.line_key) {
          found = r;
          break;
        }
      }
      w.line_scanned = until;
      // (a word still to come may be the one)
      if (found == noted && !all && noted < w.next + reach) return;
      if (found < noted) {
        const WrittenWordRecord::Pending& p = w.pending[found - w.pending_from];
        PairWith(w, found, p.count, p.text);
        continue;
      }
    }
    ++w.line_word;
    w.line_key_ready = false;
  }
}

}  // namespace

void NoteWrittenWord(WrittenWordRecord& written, std::u16string_view taken, std::u16string_view text) {
  written.any = true;
  // (the key of each word is written into the room of the last one's)
  thread_local WrittenKey key;
  AssignKeyOfWritten(key, taken);
  // Most words are the word the typed word waiting for them is, each written
  // word before them compared with it already: that one pairs at once.
  const size_t noted = written.pending_from + written.pending.size();
  if (written.line_open && written.line_key_ready && !written.line_key.empty() && written.line_scanned == noted &&
      noted < written.next + ReachOf(written.line_key) && key.count > 0 && key.first == written.line_key) {
    PairWith(written, noted, key.count, text);
  } else {
    written.pending.push_back(WrittenWordRecord::Pending{key.first, key.count, std::u16string(text)});
  }
  PairTypedWords(written, false);
}

std::optional<std::u16string> MendTypedMarks(std::u16string_view typed,
                                             std::u16string_view translated, bool english_output,
                                             const WrittenWords* written, size_t* next) {
  if (written == nullptr || next == nullptr) return MendLineWithEmphasisUnderscores(typed, translated, english_output, {});
  const WrittenTexts texts = TextsOfTypedWords(typed, *written, KeysOfWritten(*written), *next);
  return MendLineWithEmphasisUnderscores(typed, translated, english_output, {.given = &texts});
}

std::optional<std::u16string> MendTypedMarksByLine(std::u16string_view typed, std::u16string_view output,
                                                   bool english_output, WrittenWordRecord& written) {
  if (std::count(typed.begin(), typed.end(), u'\n') !=
      std::count(output.begin(), output.end(), u'\n')) {
    return std::nullopt;
  }
  if (written.any) PairTypedWords(written, true);
  std::u16string mended;
  bool changed = false;
  size_t typed_at = 0;
  size_t output_at = 0;
  size_t line_number = 0;
  size_t kept = 0;  // the next of the lines that keep texts
  WrittenTexts texts;
  while (true) {
    const size_t typed_end = std::min(typed.find(u'\n', typed_at), typed.size());
    const size_t output_end = std::min(output.find(u'\n', output_at), output.size());
    std::u16string_view typed_text = typed.substr(typed_at, typed_end - typed_at);
    std::u16string_view output_text = output.substr(output_at, output_end - output_at);
    std::u16string_view line_end;
    if (!output_text.empty() && output_text.back() == u'\r') {
      output_text.remove_suffix(1);
      line_end = u"\r";
    }
    if (!typed_text.empty() && typed_text.back() == u'\r') typed_text.remove_suffix(1);
    TextsOfLine line_texts;
    WrittenWordRecord::TypedLineTexts* const line_kept =
        kept < written.lines.size() && written.lines[kept].number == line_number ? &written.lines[kept++] : nullptr;
    if (line_kept != nullptr) line_texts = {.kept = line_kept, .room = &texts};
    const std::optional<std::u16string> line = MendLineWithEmphasisUnderscores(typed_text, output_text, english_output, line_texts);
    // (what the record kept for the line goes once the line is mended)
    if (line_kept != nullptr) *line_kept = WrittenWordRecord::TypedLineTexts{};
    if (line) {
      // (the first line is taken as it is mended)
      if (mended.empty()) {
        mended = std::move(*line);
      } else {
        mended += *line;
      }
      changed = true;
    } else {
      mended += output_text;
    }
    mended += line_end;
    if (output_end == output.size()) break;
    // (room for the lines still to come, and the few marks put back, once:
    // a long text is not copied again and again as it grows)
    if (line_number == 0) {
      const size_t rest = output.size() - output_end;
      mended.reserve(mended.size() + rest + rest / 32 + 16);
    }
    mended += u'\n';
    typed_at = typed_end + 1;
    output_at = output_end + 1;
    ++line_number;
  }
  if (!changed) return std::nullopt;
  return mended;
}

std::optional<std::u16string> MendTypedMarksByLine(std::u16string_view typed,
                                                   std::u16string_view output,
                                                   bool english_output,
                                                   const WrittenWords& written) {
  WrittenWordRecord record;
  record.typed = typed;
  HoldEmphasisUnderscores(record.typed);
  for (const auto& [taken, text] : written) NoteWrittenWord(record, taken, text);
  return MendTypedMarksByLine(typed, output, english_output, record);
}

}  // namespace kelvor
