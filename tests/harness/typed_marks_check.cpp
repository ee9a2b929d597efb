#include "tests/harness/typed_marks_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/state.h"
#include "tools/harness/harness_run.h"

namespace kelvor::typed_marks {
namespace {

// The characters the output gives back as typed, in the order typed; the
// control characters other than the line ends are given back too.
constexpr std::u16string_view kKept =
    u"\"\u201C\u201D\u2018\u2019'\u00AB\u00BB\u201E\u201A()[]{}*&#@|/\\\t\u2026";

bool IsKept(char16_t c) {
  return kKept.find(c) != std::u16string_view::npos || (c < u' ' && c != u'\n' && c != u'\r');
}

bool IsSingleQuote(char16_t c) { return c == u'\'' || c == u'\u2019'; }

// A hyphen or an en dash standing alone between blanks (or at an end of the
// text) is given back as typed; so is an en dash with a blank on one side
// only ("on– iso"), and an em dash wherever it stands but between two
// digits ("cold—very", "on —iso").
bool IsStandAloneDash(std::u16string_view text, size_t i) {
  const bool blank_before = i == 0 || text[i - 1] == u' ';
  const bool blank_after = i + 1 == text.size() || text[i + 1] == u' ';
  if (text[i] == u'\u2014') {
    return blank_before || blank_after || !IsDigit(text[i - 1]) || !IsDigit(text[i + 1]);
  }
  if (text[i] == u'\u2013') return blank_before || blank_after;
  return text[i] == u'-' && blank_before && blank_after;
}

// The smileys a user types after a word, and the heart.
constexpr std::u16string_view kSmileys[] = {u":-)", u":-(", u":-D", u":-P", u";-)",
                                             u":)",  u":(",  u":D",  u":P",  u";)", u"<3"};

// The length of a smiley (":)", ";-)", ":D" ...) typed at `i` at the
// line's start, or after a word or a blank, with a blank or none between,
// before a blank, an end mark, a kept mark or the end; 0 for none.
size_t SmileyAt(std::u16string_view text, size_t i) {
  if (i > 0 && !IsLetter(text[i - 1]) && text[i - 1] != u' ') return 0;
  for (const std::u16string_view smiley : kSmileys) {
    const size_t end = i + smiley.size();
    if (text.substr(i, smiley.size()) == smiley &&
        (end == text.size() || text[end] == u' ' || text[end] == u'.' || text[end] == u'!' ||
         text[end] == u'?' || IsKept(text[end]))) {
      return smiley.size();
    }
  }
  return 0;
}

// Whether an English contraction's or possessive's ending ('s 't 'd 'll 're
// 've 'm, o'clock) follows the apostrophe at `at`, and then no letter; after
// 's a case ending may follow, where the output keeps an English possessive
// as one unknown word ("Sipilä'sin").
bool ContractionEndingAfter(std::u16string_view text, size_t at) {
  for (const std::u16string_view ending :
       {u"s", u"t", u"d", u"ll", u"re", u"ve", u"m", u"clock"}) {
    const size_t end = at + 1 + ending.size();
    if (end <= text.size() && Lower(text.substr(at + 1, ending.size())) == ending &&
        (end == text.size() || !IsLetter(text[end]) || ending == u"s")) {
      return true;
    }
  }
  return false;
}

// The apostrophe of an English contraction or of a possessive's 's
// (after a letter or a digit, or an abbreviation's full stop or colon), one
// before the small letters that end a word (a Finnish case ending after a
// foreign name, "Shaw’n", a Finnish word's own "raa'an"), and the one after
// the s of a plural possessive, are the word's own marks, in the source and wherever the
// output keeps the English word: the translation writes the word, not the
// mark; so is one between two letters, whatever the case after it
// ("O'Neill", "D’Agata"). A single quote after an s closes a quote typed
// at the start of an earlier word, unless a later quote after a word (not
// after another s) closes it, or the line typed (`typed`, where `text` is
// its translation) holds the same word with its own s'; a translation with
// fewer single quotes after a word than typed closes its quote there after
// all.
std::vector<bool> WordsOwnApostrophes(std::u16string_view text, std::u16string_view typed) {
  std::vector<bool> own(text.size(), false);
  const auto quote = [](char16_t c) { return IsSingleQuote(c) || c == u'\u2018' || c == u'\u201A'; };
  const auto stem_before = [&](std::u16string_view t, size_t at) {
    size_t begin = at;
    while (begin > 0 && IsLetter(t[begin - 1])) --begin;
    return Lower(t.substr(begin, at - begin));
  };
  const auto closed_later = [&](size_t at) {
    bool letters = false;
    for (size_t j = at + 1; j < text.size(); ++j) {
      letters = letters || IsLetter(text[j]);
      if (!quote(text[j])) continue;
      const bool after = j + 1 < text.size() && IsLetter(text[j + 1]);
      if (after && IsLetter(text[j - 1])) continue;
      if (after || text[j - 1] == u' ') return false;
      if (text[j - 1] == u's' || text[j - 1] == u'S') continue;
      return letters;
    }
    return false;
  };
  std::vector<std::u16string> typed_plurals;
  std::vector<bool> typed_own;
  if (!typed.empty()) {
    typed_own = WordsOwnApostrophes(typed, {});
    for (size_t i = 1; i < typed.size(); ++i) {
      if (typed_own[i] && (typed[i - 1] == u's' || typed[i - 1] == u'S') &&
          (i + 1 == typed.size() || !IsLetter(typed[i + 1]))) {
        typed_plurals.push_back(stem_before(typed, i));
      }
    }
  }
  std::vector<size_t> looked_ahead;
  bool quote_open = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsSingleQuote(text[i]) && text[i] != u'\u2018' && text[i] != u'\u201A') continue;
    const bool letter_before = i > 0 && IsLetter(text[i - 1]);
    const bool word_before = letter_before || (i > 0 && IsDigit(text[i - 1]));
    const bool letter_after = i + 1 < text.size() && IsLetter(text[i + 1]);
    // "T.A.’s", "BAT:'s"
    const bool abbreviation_before =
        i > 1 && (text[i - 1] == u'.' || text[i - 1] == u':') && IsLetter(text[i - 2]);
    size_t small_after = i + 1;
    while (small_after < text.size() && IsLowerLetter(text[small_after])) ++small_after;
    // "Shaw’n", "raa'an", "kids'insä": a case ending or the rest of the word
    const bool word_ends_after = small_after > i + 1 && small_after - i - 1 <= 5 &&
                                 (small_after == text.size() || !IsLetter(text[small_after]));
    if (IsSingleQuote(text[i]) && (word_before || abbreviation_before) && ContractionEndingAfter(text, i)) {
      own[i] = true;
    } else if (IsSingleQuote(text[i]) && letter_before && word_ends_after) {
      own[i] = true;
    } else if (IsSingleQuote(text[i]) && letter_before && letter_after) {
      // between two letters, whatever the case after it ("O'Neill")
      own[i] = true;
    } else if (IsSingleQuote(text[i]) && letter_before && !letter_after &&
               (text[i - 1] == u's' || text[i - 1] == u'S') &&
               (!quote_open || std::find(typed_plurals.begin(), typed_plurals.end(),
                                         stem_before(text, i)) != typed_plurals.end())) {
      own[i] = true;
    } else if (IsSingleQuote(text[i]) && letter_before && !letter_after &&
               (text[i - 1] == u's' || text[i - 1] == u'S') && closed_later(i)) {
      own[i] = true;
      looked_ahead.push_back(i);
    } else if (!word_before && (letter_after || (i + 1 < text.size() && IsDigit(text[i + 1])))) {
      // a quote opens before a word, one that begins with a digit too
      quote_open = true;
    } else if (letter_before && !letter_after) {
      quote_open = false;
    }
  }
  // the quotes glued after a word's last letter that close a quote
  const auto quotes_of = [&](std::u16string_view t, const std::vector<bool>& o) {
    size_t n = 0;
    for (size_t i = 1; i < t.size(); ++i) {
      n += quote(t[i]) && !o[i] && IsLetter(t[i - 1]) && (i + 1 == t.size() || !IsLetter(t[i + 1]));
    }
    return n;
  };
  if (!looked_ahead.empty() && !typed.empty() && quotes_of(text, own) < quotes_of(typed, typed_own)) {
    for (const size_t i : looked_ahead) own[i] = false;
  }
  return own;
}

// Whether a smiley after a word ends right before `i` (":)." holds one).
bool SmileyEndsAt(std::u16string_view text, size_t i) {
  for (size_t length = 2; length <= 3 && length <= i; ++length) {
    if (SmileyAt(text, i - length) == length) return true;
  }
  return false;
}

// Whether a text opens and ends with a kept mark.
struct KeptAt {
  bool first = false;
  bool last = false;
};
KeptAt KeptAtEdges(std::u16string_view text) {
  if (text.empty()) return {};
  return {IsKept(text.front()) || text.starts_with(u"..."),
          IsKept(text.back()) || text.ends_with(u"...")};
}

std::string Direction(bool english_source) { return english_source ? "en" : "fi"; }

}  // namespace

// The kept marks of a text, in order, each with the blanks typed right
// before and after it (a run of blanks between two marks once): an ellipsis
// of three full stops is one mark, a hyphen standing alone is one, a smiley
// after a word is one, and an end mark counts where it stands next to a
// quote or a bracket, or after a smiley.
std::u16string KeptMarks(std::u16string_view text, std::u16string_view typed) {
  std::u16string marks;
  const std::vector<bool> own = WordsOwnApostrophes(text, typed);
  const auto quote_or_bracket = [&](size_t at) {
    return text[at] != u'\t' && IsKept(text[at]) && !own[at];
  };
  size_t blanks_taken_to = 0;  // the blanks before this place are in `marks`
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    size_t length = 0;
    char16_t mark = c;
    const size_t smiley = SmileyAt(text, i);
    if (smiley > 0) {
      length = smiley;
    } else if (text.substr(i, 3) == u"...") {
      mark = u'\u2026';
      length = 3;
    } else if (IsKept(c) && !own[i]) {
      length = 1;
    } else if (IsStandAloneDash(text, i)) {
      mark = u'-';
      length = 1;
    } else if (c == u'.' || c == u'!' || c == u'?') {
      const bool before = i > 0 && (quote_or_bracket(i - 1) || SmileyEndsAt(text, i));
      const bool after = i + 1 < text.size() && quote_or_bracket(i + 1);
      if (before || after) length = 1;
    }
    if (length == 0) continue;
    size_t first_blank = i;
    while (first_blank > blanks_taken_to && text[first_blank - 1] == u' ') --first_blank;
    marks.append(i - first_blank, u' ');
    if (smiley > 0) {
      marks += text.substr(i, smiley);
    } else {
      marks += mark;
    }
    size_t after = i + length;
    while (after < text.size() && text[after] == u' ') ++after;
    marks.append(after - i - length, u' ');
    blanks_taken_to = after;
    i += length - 1;
  }
  return marks;
}

bool OtherKinds(const MarkPair& a, const MarkPair& b) {
  const std::u16string marks = std::u16string(a.open) + std::u16string(a.close);
  for (const char16_t c : std::u16string(b.open) + std::u16string(b.close)) {
    if (marks.find(c) != std::u16string::npos) return false;
  }
  return true;
}

std::vector<std::u16string> Words(std::u16string_view text) {
  std::vector<std::u16string> words;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t blank = text.find(u' ', start);
    words.emplace_back(text.substr(start, blank == std::u16string_view::npos
                                              ? std::u16string_view::npos
                                              : blank - start));
    if (blank == std::u16string_view::npos) break;
    start = blank + 1;
  }
  return words;
}

std::vector<std::u16string> NewsLines(bool english) {
  const std::string folder = std::string(KELVOR_SOURCE_DIR) + "/tests/harness/data/news/";
  std::vector<std::u16string> lines;
  for (const char* file : {"news-fi-original", "news-en-original"}) {
    std::ifstream in(folder + file + (english ? ".en" : ".fi"), std::ios::binary);
    std::string row;
    while (std::getline(in, row)) {
      if (!row.empty() && row.back() == '\r') row.pop_back();
      if (!row.empty()) lines.push_back(FromUtf8(row));
    }
  }
  return lines;
}

std::vector<std::u16string> WordsOf(std::u16string_view text) {
  const auto in_word = [](char16_t c) { return IsLetter(c) || IsDigit(c) || c == u'_'; };
  const auto joins = [](char16_t c) { return c == u'\'' || c == u'\u2019' || c == u'-'; };
  std::vector<std::u16string> words;
  std::u16string word;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (in_word(c)) {
      word += c;
    } else if (!word.empty() && joins(c) && i + 1 < text.size() && in_word(text[i + 1])) {
      word += c == u'\u2019' ? u'\'' : c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::string Problem(const Line& line, const std::u16string& out,
                    const std::vector<std::u16string>& kept) {
  std::string problem;
  // A comma (or a semicolon or a colon) right after a mark stands in the
  // blank's place, in the typed text and in a translation that writes one
  // ("…halki’’ ensimmäisten…" gives "…street’’, during…").
  const auto without_punctuation_after_marks = [](std::u16string text) {
    for (size_t i = text.size(); i-- > 1;) {
      if ((text[i] == u',' || text[i] == u';' || text[i] == u':') && IsKept(text[i - 1]) &&
          (i + 1 == text.size() || text[i + 1] == u' ')) {
        text.erase(i, 1);
      }
    }
    return text;
  };
  std::u16string in_marks = KeptMarks(without_punctuation_after_marks(line.text));
  const std::u16string out_marks =
      KeptMarks(without_punctuation_after_marks(out), without_punctuation_after_marks(line.text));
  // Where the output opens or ends with a mark, the word the typed blank
  // stood beside on the outer side was left out ("The “dog” barks." gives
  // "“Koira” haukkuu."), and the blank with it.
  const KeptAt edges = KeptAtEdges(out);
  if (edges.first) in_marks.erase(0, in_marks.find_first_not_of(u' '));
  if (edges.last) in_marks.erase(in_marks.find_last_not_of(u' ') + 1);
  // A run of blanks comes back as one (the writer halves runs of blanks);
  // between two marks that a left-out word stood between, the blank on its
  // one side went with it ("(...) of @@ this" gives "(...) @@ tämä").
  const auto one_blank = [](std::u16string marks) {
    marks.erase(std::unique(marks.begin(), marks.end(),
                            [](char16_t a, char16_t b) { return a == u' ' && b == u' '; }),
                marks.end());
    return marks;
  };
  if (one_blank(in_marks) != one_blank(out_marks)) {
    problem += "marks " + ToUtf8(in_marks) + " came back as " + ToUtf8(out_marks) + "; ";
  }
  // The first letter after the last of the given closing marks.
  const auto letter_after = [&out](const std::u16string& marks) -> char16_t {
    const size_t at = out.rfind(marks);
    if (at == std::u16string::npos) return 0;
    size_t next = at + marks.size();
    while (next < out.size() && out[next] == u' ') ++next;
    return next < out.size() ? out[next] : 0;
  };
  if (!line.new_sentence_after.empty()) {
    const char16_t next = letter_after(line.new_sentence_after);
    if (next == 0 || next == LowerChar(next)) problem += "no capital where the next sentence starts; ";
  }
  if (!line.lower_after.empty()) {
    const char16_t next = letter_after(line.lower_after);
    if (next == 0 || next != LowerChar(next)) problem += "a capital where the user typed none; ";
  }
  for (const std::u16string& word : line.verbatim) {
    if (out.find(word) == std::u16string::npos) {
      problem += "\"" + ToUtf8(word) + "\" not as typed; ";
      break;
    }
  }
  const std::u16string lower_out = Lower(out);
  for (const std::u16string& sign : line.signs) {
    if (lower_out.find(sign) == std::u16string::npos) {
      problem += "a sentence left untranslated (no \"" + ToUtf8(sign) + "\"); ";
      break;
    }
  }
  if (line.check_kept && !kept.empty()) problem += "reported kept as typed; ";
  return problem;
}

std::string Escaped(std::u16string_view text) {
  std::string out;
  for (char c : ToUtf8(std::u16string(text))) {
    if (c == '\t') out += "\\t";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out;
}

ListRows ReadListRows(const std::string& list_file) {
  ListRows list;
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/tests/harness/data/" + list_file,
                   std::ios::binary);
  std::string row;
  while (std::getline(in, row)) {
    if (!row.empty() && row[0] == '#') list.header += row + "\n";
    if (row.empty() || row[0] == '#') continue;
    // the first two columns are the key
    const size_t tab = row.find('\t');
    const size_t tab2 = tab == std::string::npos ? tab : row.find('\t', tab + 1);
    if (tab2 == std::string::npos) continue;
    list.rows[row.substr(0, tab2)] = row.substr(tab2 + 1);
  }
  return list;
}

namespace {

// Lines and losses counted under one heading.
struct Tally {
  int lines = 0;
  int losses = 0;
};

void Print(const std::map<std::string, Tally>& tallies) {
  for (const auto& [heading, t] : tallies) {
    std::cout << heading << ": " << t.losses << " of " << t.lines << " lines lose";
    if (t.lines > 0) std::cout << " (" << (100.0 * t.losses / t.lines) << " %)";
    std::cout << "\n";
  }
}

}  // namespace

NewsTranslator::NewsTranslator(bool english) : host_(english) {
  s_.host = &host_;
  ready_ = harness::LoadProgramData(s_, KELVOR_PROGRAM_DIR, "").empty();
}

std::u16string NewsTranslator::operator()(const std::u16string& text) {
  return FromUtf8(harness::TranslateTyped(s_, host_, text).output);
}

void CheckAgainstKnownLosses(const std::vector<Line>& lines, const std::string& list_file) {
  harness::PaneHost host(false);
  State s;
  s.host = &host;
  ASSERT_TRUE(harness::LoadProgramData(s, KELVOR_PROGRAM_DIR, "").empty());
  const ListRows known = ReadListRows(list_file);
  std::map<std::string, Tally> by_shape;
  std::map<std::string, Tally> by_mark;
  std::map<std::string, Tally> by_direction;
  std::ostringstream listed;  // the rows of today's losses, to rewrite the list
  int unexpected = 0;
  std::map<std::string, bool> seen;
  for (const Line& line : lines) {
    const std::string input = Escaped(line.text);
    const std::string from = Direction(line.english_source);
    const std::string key = from + "\t" + input;
    if (seen[key]) continue;
    seen[key] = true;
    host.set_english_source(line.english_source);
    const std::u16string out = FromUtf8(harness::TranslateTyped(s, host, line.text).output);
    const std::string problem = Problem(line, out, host.kept());
    const bool lost = !problem.empty();
    ++by_direction[from].lines;
    by_direction[from].losses += lost;
    for (const std::u16string& shape : line.shapes) {
      Tally& t = by_shape[from + " " + ToUtf8(shape)];
      ++t.lines;
      t.losses += lost;
    }
    for (const std::u16string& mark : line.marks) {
      Tally& t = by_mark[from + " " + ToUtf8(mark)];
      ++t.lines;
      t.losses += lost;
    }
    const auto listed_loss = known.rows.find(key);
    if (!lost) {
      if (listed_loss != known.rows.end() && ++unexpected <= 40) {
        ADD_FAILURE() << "now kept: remove it from the list " << list_file
                      << "\n  input:  " << input << "\n  output: " << Escaped(out);
      }
      continue;
    }
    listed << key << "\t" << Escaped(out) << "\n";
    if (listed_loss != known.rows.end() && listed_loss->second == Escaped(out)) continue;
    if (++unexpected <= 40) {
      ADD_FAILURE() << (listed_loss == known.rows.end() ? "" : "known loss changed: ") << problem
                    << "\n  from:   " << from << "\n  shape:  "
                    << (line.shapes.empty() ? std::string() : ToUtf8(line.shapes.front()))
                    << "\n  input:  " << input << "\n  output: " << Escaped(out);
    }
  }
  std::cout << "by shape:\n";
  Print(by_shape);
  std::cout << "by mark:\n";
  Print(by_mark);
  std::cout << "by direction:\n";
  Print(by_direction);
  if (unexpected > 0) {
    const std::string path = ::testing::TempDir() + list_file + ".today";
    std::ofstream(path, std::ios::binary) << known.header << listed.str();
    std::cout << unexpected << " lines differ from " << list_file
              << "; today's losses are in " << path << "\n";
  }
}

}  // namespace kelvor::typed_marks
