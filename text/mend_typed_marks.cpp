#include "text/mend_typed_marks.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/ustr.h"
#include "text/split_sentences.h"

namespace kelvor {

namespace {

// Larger lines are given back as the translation wrote them: pairing their
// marks or their words would take more memory than a line is worth.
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
      return true;
    default:
      return IsQuoteOrBracket(c) || (c < u' ' && c != u'\n' && c != u'\r');
  }
}

bool IsEndMark(char16_t c) { return c == u'.' || c == u'!' || c == u'?'; }

bool IsApostrophe(char16_t c) { return c == u'\'' || c == u'\u2019'; }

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

// Which characters of a line are the apostrophes of its words: one that
// opens an English ending after a letter or a digit (or after the full stop
// or the colon of an abbreviation: "T.A.’s", "BAT:'s"), one before the small
// letters that end a word, and one after the s of a plural possessive where
// no single quote typed before a word is open.
std::vector<bool> ApostrophesOfWords(std::u16string_view text) {
  std::vector<bool> of_word(text.size(), false);
  bool quote_open = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (!IsApostrophe(c) && c != u'\u2018' && c != u'\u201A') continue;
    const bool letter_before = i > 0 && IsLetter(text[i - 1]);
    const bool digit_before = i > 0 && IsDigit(text[i - 1]);
    const bool letter_after = i + 1 < text.size() && IsLetter(text[i + 1]);
    const bool abbreviation_before =
        i > 1 && (text[i - 1] == u'.' || text[i - 1] == u':') && IsLetter(text[i - 2]);
    if (IsApostrophe(c) && (letter_before || digit_before || abbreviation_before) &&
        EnglishEndingAfter(text, i)) {
      of_word[i] = true;
    } else if (IsApostrophe(c) && letter_before && EndingOfWordAfter(text, i)) {
      of_word[i] = true;
    } else if (IsApostrophe(c) && letter_before && !letter_after && !quote_open &&
               LowerChar(text[i - 1]) == u's') {
      of_word[i] = true;
    } else if (!letter_before && !digit_before && letter_after) {
      quote_open = true;
    } else if (letter_before && !letter_after) {
      quote_open = false;
    }
  }
  return of_word;
}

enum class Kind : uint8_t { kWord, kMark, kEndMark };

struct Token {
  Kind kind = Kind::kWord;
  std::u16string text;
  size_t blanks_before = 0;
  // In the output: the number of the typed mark it gives back; -1: none.
  int typed = -1;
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
size_t ScanLine(std::u16string_view text, Take take) {
  // The apostrophes of words are worked out only where a line has a single
  // quote at all.
  std::vector<bool> of_word;
  if (text.find_first_of(u"'\u2019\u2018\u201A") != std::u16string_view::npos)
    of_word = ApostrophesOfWords(text);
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

TokenLine Tokenise(std::u16string_view text) {
  TokenLine line;
  line.trailing_blanks = ScanLine(text, [&](const Scanned& t) {
    line.tokens.push_back(
        {t.kind, std::u16string(text.substr(t.begin, t.length)), t.blanks_before});
    line.tokens.back().loose = t.loose;
  });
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
};

QuickRow QuickMarkRow(std::u16string_view text) {
  QuickRow quick;
  bool first = true;
  bool mark_before = false;    // the token before was a mark, not a loose one
  bool pending_after = false;  // the last mark waits for the blanks after it
  bool last_is_mark = false;
  const size_t trailing = ScanLine(text, [&](const Scanned& t) {
    const bool mark = t.kind != Kind::kWord;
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
  });
  if (pending_after) quick.row.append(trailing, u' ');
  quick.ends_with_mark = last_is_mark && trailing == 0;
  return quick;
}

// Whether the output keeps the typed marks: where it opens (ends) with a
// mark, the blanks typed before the first (after the last) went with a word
// the translation left out.
bool KeepsTypedMarks(std::u16string_view typed, std::u16string_view output) {
  std::u16string typed_row = QuickMarkRow(typed).row;
  const QuickRow output_row = QuickMarkRow(output);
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
std::u16string WordKey(std::u16string_view word) {
  size_t end = word.size();
  while (end > 0 && !IsLetter(word[end - 1]) && !IsDigit(word[end - 1])) --end;
  const std::u16string key = Lower(word.substr(0, end));
  return std::any_of(key.begin(), key.end(), [](char16_t c) { return IsLetter(c) || IsDigit(c); })
             ? key
             : std::u16string();
}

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

// For each typed word, the output word it most likely became: the words the
// two lines share (names, numbers) are paired in order where that pairs the
// most of them, and the words between two pairs are spread evenly over the
// output words between them.
std::vector<size_t> PlaceTypedWords(const std::vector<std::u16string>& typed,
                                    const std::vector<std::u16string>& output) {
  const size_t n = typed.size();
  const size_t m = output.size();
  std::vector<std::pair<long, long>> anchors{{-1, -1}};
  if (n > 0 && m > 0 && n * m <= kMostPairs) {
    std::vector<uint16_t> longest((n + 1) * (m + 1), 0);
    const auto at = [&](size_t i, size_t j) -> uint16_t& { return longest[i * (m + 1) + j]; };
    const auto same = [&](size_t i, size_t j) { return SameWord(typed[i], output[j]); };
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
  std::vector<size_t> placed(n, 0);
  size_t a = 0;
  for (size_t i = 0; i < n; ++i) {
    while (anchors[a + 1].first < static_cast<long>(i)) ++a;
    const auto [i0, j0] = anchors[a];
    const auto [i1, j1] = anchors[a + 1];
    long j = j1;
    if (i1 != static_cast<long>(i)) {
      j = j0 + ((static_cast<long>(i) - i0) * (j1 - j0) + (i1 - i0) / 2) / (i1 - i0);
    }
    placed[i] = static_cast<size_t>(std::clamp(j, 0L, static_cast<long>(m > 0 ? m - 1 : 0)));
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
  for (const Token& t : line.tokens) {
    text.append(t.blanks_before, u' ');
    text += t.text;
  }
  text.append(line.trailing_blanks, u' ');
  return text;
}

class Mender {
 public:
  Mender(const TokenLine& typed, const TokenLine& output, bool english_output)
      : typed_(typed), out_(output), english_output_(english_output) {
    for (size_t k = 0; k < typed_.tokens.size(); ++k) {
      if (typed_.tokens[k].IsMark()) marks_.push_back(k);
      if (typed_.tokens[k].kind == Kind::kWord)
        word_number_.push_back(words_++);
      else
        word_number_.push_back(words_);
    }
  }

  bool Mend() {
    std::vector<size_t> output_marks;
    for (size_t k = 0; k < out_.tokens.size(); ++k) {
      if (out_.tokens[k].IsMark()) output_marks.push_back(k);
    }
    if (marks_.size() * output_marks.size() > kMostPairs) return false;
    PairMarks(output_marks);
    DropAddedMarks();
    PutInLostMarks();
    SetBlanks();
    return true;
  }

  const TokenLine& Result() const { return out_; }

 private:
  static constexpr uint32_t kSkip = 3;
  static constexpr uint32_t kReshape = 4;
  static constexpr uint32_t kNever = std::numeric_limits<uint32_t>::max() / 4;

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
    // A mark standing against the word on the other side pairs less well.
    const uint32_t turned = typed_side != 0 && out_side != 0 && typed_side != out_side ? 1 : 0;
    if (MarkKey(typed) == MarkKey(out)) return turned;
    if (typed.kind == Kind::kEndMark || out.kind == Kind::kEndMark) return kNever;
    const int shape = ShapeClass(typed.text);
    return shape != 0 && shape == ShapeClass(out.text) ? kReshape + turned : kNever;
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
    std::vector<Token> kept;
    kept.reserve(out_.tokens.size());
    size_t carried = 0;
    for (size_t k = 0; k < out_.tokens.size(); ++k) {
      Token& t = out_.tokens[k];
      if (drop[k]) {
        carried = std::max(carried, t.blanks_before);
        continue;
      }
      t.blanks_before = std::max(t.blanks_before, carried);
      carried = 0;
      kept.push_back(std::move(t));
    }
    out_.tokens = std::move(kept);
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
      if (out_.tokens[k].kind != Kind::kWord) continue;
      if (seen++ == w) return static_cast<long>(k);
    }
    return static_cast<long>(out_.tokens.size());
  }

  // Each lost mark goes in between the output places of the typed marks
  // before and after it: beside the mark it was typed against, or else
  // beside the output word its typed neighbour word most likely became.
  void PutInLostMarks() {
    if (lost_.empty()) return;
    std::vector<std::u16string> typed_words;
    std::vector<std::u16string> output_words;
    for (const Token& t : typed_.tokens) {
      if (t.kind == Kind::kWord) typed_words.push_back(WordKey(t.text));
    }
    for (const Token& t : out_.tokens) {
      if (t.kind == Kind::kWord) output_words.push_back(WordKey(t.text));
    }
    const std::vector<size_t> became = PlaceTypedWords(typed_words, output_words);
    const bool any_output_word = !output_words.empty();
    for (const size_t i : lost_) {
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
      const bool against_word_after =
          !against_word_before && before_word && right->blanks_before == 0;
      if (left != nullptr && left->IsMark() && i > 0 && placed_[i - 1]) {
        at = low;
      } else if (right != nullptr && right->IsMark() && i + 1 < marks_.size() && placed_[i + 1]) {
        at = high;
      } else if (any_output_word && against_word_before) {
        at = IndexOfOutputWord(became[word_number_[t - 1]]) + 1;
      } else if (any_output_word && before_word) {
        at = IndexOfOutputWord(became[word_number_[t + 1]]);
      } else if (any_output_word && after_word) {
        at = IndexOfOutputWord(became[word_number_[t - 1]]) + 1;
      }
      high = std::max(low, high);
      at = std::clamp(at, low, high);
      // A mark typed against a word keeps a word on that side where the
      // marks around it leave room: "‚‘" would hold nothing.
      if (against_word_after && at == high && at > low &&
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
      // A mark typed right after a word goes in before the punctuation the
      // output word ends with where the typed word had none ("iso)." from
      // "big.").
      if (against_word_before && at > 0 &&
          out_.tokens[static_cast<size_t>(at) - 1].kind == Kind::kWord &&
          EndPunctuation(left->text) == 0) {
        Token& word = out_.tokens[static_cast<size_t>(at) - 1];
        const size_t punctuation = EndPunctuation(word.text);
        if (punctuation > 0 && punctuation < word.text.size()) {
          Token rest{Kind::kWord, word.text.substr(word.text.size() - punctuation), 0, -1, true};
          word.text.resize(word.text.size() - punctuation);
          out_.tokens.insert(out_.tokens.begin() + at, std::move(rest));
        }
      }
      Token put{mark.kind, mark.text, 0, static_cast<int>(i)};
      out_.tokens.insert(out_.tokens.begin() + at, std::move(put));
      placed_[i] = true;
    }
  }

  // The blanks typed after token t; after a comma, a semicolon or a colon
  // typed right after it, those after that ("’’, ja").
  size_t TypedBlanksAfter(size_t t) const {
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
  void SetBlanks() {
    for (size_t k = 1; k < out_.tokens.size(); ++k) {
      const Token& x = out_.tokens[k - 1];
      Token& y = out_.tokens[k];
      if (y.glued) continue;
      const long xt = x.typed >= 0 ? static_cast<long>(marks_[static_cast<size_t>(x.typed)]) : -1;
      const long yt = y.typed >= 0 ? static_cast<long>(marks_[static_cast<size_t>(y.typed)]) : -1;
      if (xt >= 0 && yt >= 0) {
        y.blanks_before = yt == xt + 1
                              ? typed_.tokens[static_cast<size_t>(yt)].blanks_before
                              : std::max(TypedBlanksAfter(static_cast<size_t>(xt)),
                                         typed_.tokens[static_cast<size_t>(yt)].blanks_before);
      } else if (xt >= 0 && y.kind == Kind::kWord && !IsPunctuation(y.text)) {
        // Where the line or its sentence ended after the typed mark, a blank
        // parts it from a word the output puts there.
        const auto t = static_cast<size_t>(xt);
        const bool end_after =
            t + 1 == typed_.tokens.size() || typed_.tokens[t + 1].kind == Kind::kEndMark;
        y.blanks_before = end_after ? std::max<size_t>(y.blanks_before, 1) : TypedBlanksAfter(t);
      } else if (yt >= 0 && x.kind == Kind::kWord) {
        y.blanks_before = yt == 0 ? std::max<size_t>(y.blanks_before, 1)
                                  : typed_.tokens[static_cast<size_t>(yt)].blanks_before;
      }
    }
  }

  const TokenLine& typed_;
  TokenLine out_;
  bool english_output_;
  std::vector<size_t> marks_;  // the typed line's marks, as token numbers
  std::vector<size_t>
      word_number_;  // for each typed token, the number of the word it is or follows
  size_t words_ = 0;
  std::vector<bool> placed_;   // for each typed mark: it stands in the output
  std::vector<bool> added_;    // for each output token: a mark the typed line lacks
  std::vector<size_t> lost_;   // the typed marks to put in, in order
  std::vector<size_t> moved_;  // the typed end marks put in where an added one went
};

}  // namespace

std::optional<std::u16string> MendTypedMarks(std::u16string_view typed, std::u16string_view output,
                                             bool english_output) {
  if (typed == output) return std::nullopt;
  if (KeepsTypedMarks(typed, output)) return std::nullopt;
  const TokenLine typed_line = Tokenise(typed);
  const TokenLine output_line = Tokenise(output);
  Mender mender(typed_line, output_line, english_output);
  if (!mender.Mend()) return std::nullopt;
  std::u16string mended = Compose(mender.Result());
  if (mended == output) return std::nullopt;
  return mended;
}

std::optional<std::u16string> MendTypedMarksByLine(std::u16string_view typed,
                                                   std::u16string_view output,
                                                   bool english_output) {
  if (std::count(typed.begin(), typed.end(), u'\n') !=
      std::count(output.begin(), output.end(), u'\n')) {
    return std::nullopt;
  }
  std::u16string mended;
  bool changed = false;
  size_t typed_at = 0;
  size_t output_at = 0;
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
    if (const std::optional<std::u16string> line =
            MendTypedMarks(typed_text, output_text, english_output)) {
      mended += *line;
      changed = true;
    } else {
      mended += output_text;
    }
    mended += line_end;
    if (output_end == output.size()) break;
    mended += u'\n';
    typed_at = typed_end + 1;
    output_at = output_end + 1;
  }
  if (!changed) return std::nullopt;
  return mended;
}

}  // namespace kelvor
