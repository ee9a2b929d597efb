// Typed marks as a class, with the shipped data: lines generated from a fixed
// seed out of short sentences of both languages, with quotes of every kind,
// brackets, tabs, ellipses and the other kept characters put before and
// after words, around sentence ends, doubled and nested. For every line:
// - the kept marks of the input come back in the output, in the same order,
//   each with the blanks typed beside it (the marks are listed in
//   text/README.md);
// - the sentence after a closing mark starts with a capital where a
//   sentence starts there;
// - no sentence is left untranslated for a mark: each sentence's translation
//   shows its sign word, and none is reported kept as typed.
// The lines a user's trial typed are checked first, in the same way.
// A line that breaks one of these and is listed in
// data/typed_marks_known_losses.tsv is a known loss (its output today is
// checked, so that any change shows); a listed line that now keeps its marks
// fails with "now kept: remove it from the list".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/state.h"
#include "tools/harness/harness_run.h"

namespace kelvor {
namespace {

// A short sentence without its end mark, and a word its translation holds.
struct Sentence {
  std::u16string_view words;
  std::u16string_view sign;
};

constexpr Sentence kFinnish[] = {
    {u"Tule", u"come"},
    {u"Koira haukkuu", u"bark"},
    {u"Se oli hyvä", u"good"},
    {u"Minä olin onnekas", u"lucky"},
    {u"Kissa nukkuu", u"sleep"},
};
constexpr Sentence kEnglish[] = {
    {u"The dog barks", u"haukku"},
    {u"It was good", u"hyvä"},
    {u"I was lucky", u"onnekas"},
    {u"The cat sleeps", u"nukku"},
    {u"He saw some things", u"näki"},
};

struct MarkPair {
  std::u16string_view open;
  std::u16string_view close;
};

constexpr MarkPair kPairs[] = {
    {u"\"", u"\""},           {u"\u201C", u"\u201D"}, {u"\u2018", u"\u2019"},
    {u"'", u"'"},             {u"\u00AB", u"\u00BB"}, {u"\u00BB", u"\u00BB"},
    {u"\u201E", u"\u201C"},   {u"\u201A", u"\u2018"}, {u"\u2019", u"\u2019"},
    {u"(", u")"},             {u"[", u"]"},           {u"{", u"}"},
    {u"*", u"*"},             {u"\u201C\u201C", u"\u201D\u201D"},
};

constexpr std::u16string_view kEndMarks[] = {u".", u"!", u"?", u"...", u"\u2026"};

// The characters the output gives back as typed, in the order typed; the
// control characters other than the line ends are given back too.
constexpr std::u16string_view kKept =
    u"\"\u201C\u201D\u2018\u2019'\u00AB\u00BB\u201E\u201A()[]{}*&#@|/\\\t\u2026";

bool IsKept(char16_t c) {
  return kKept.find(c) != std::u16string_view::npos || (c < u' ' && c != u'\n' && c != u'\r');
}

// The kept marks of a text, in order, each with the blanks typed right
// before and after it (a run of blanks between two marks once): an ellipsis
// of three full stops is one mark, and an end mark counts where it stands
// next to a quote or a bracket.
std::u16string KeptMarks(std::u16string_view text) {
  std::u16string marks;
  const auto quote_or_bracket = [](char16_t c) { return c != u'\t' && IsKept(c); };
  size_t blanks_taken_to = 0;  // the blanks before this place are in `marks`
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    size_t length = 0;
    char16_t mark = c;
    if (text.substr(i, 3) == u"...") {
      mark = u'\u2026';
      length = 3;
    } else if (IsKept(c)) {
      length = 1;
    } else if (c == u'.' || c == u'!' || c == u'?') {
      const bool before = i > 0 && quote_or_bracket(text[i - 1]);
      const bool after = i + 1 < text.size() && quote_or_bracket(text[i + 1]);
      if (before || after) length = 1;
    }
    if (length == 0) continue;
    size_t first_blank = i;
    while (first_blank > blanks_taken_to && text[first_blank - 1] == u' ') --first_blank;
    marks.append(i - first_blank, u' ');
    marks += mark;
    size_t after = i + length;
    while (after < text.size() && text[after] == u' ') ++after;
    marks.append(after - i - length, u' ');
    blanks_taken_to = after;
    i += length - 1;
  }
  return marks;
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

class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed) {}
  size_t Below(size_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % n;
  }

 private:
  uint32_t state_;
};

// One generated line: the text, and the closing marks after which a new
// sentence starts (the capital check looks after the last of them).
struct Line {
  bool english_source = false;
  std::u16string text;
  std::u16string shape;  // what was built, for the report
  std::u16string mark;   // the (outer) marks put in, for the report
  std::vector<std::u16string_view> signs;
  std::u16string new_sentence_after;  // empty: no sentence starts after a mark
};

std::vector<std::u16string> Words(std::u16string_view sentence) {
  std::vector<std::u16string> words;
  size_t start = 0;
  while (start <= sentence.size()) {
    const size_t blank = sentence.find(u' ', start);
    words.emplace_back(sentence.substr(start, blank == std::u16string_view::npos
                                                  ? std::u16string_view::npos
                                                  : blank - start));
    if (blank == std::u16string_view::npos) break;
    start = blank + 1;
  }
  return words;
}

std::u16string Joined(const std::vector<std::u16string>& words, std::u16string_view gap) {
  std::u16string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += gap;
    out += words[i];
  }
  return out;
}

Line Generate(Random& r) {
  Line line;
  line.english_source = r.Below(2) == 1;
  const Sentence* sentences = line.english_source ? kEnglish : kFinnish;
  const size_t count = line.english_source ? std::size(kEnglish) : std::size(kFinnish);
  const Sentence& first = sentences[r.Below(count)];
  const Sentence& second = sentences[r.Below(count)];
  const MarkPair& pair = kPairs[r.Below(std::size(kPairs))];
  const MarkPair& inner = kPairs[r.Below(std::size(kPairs))];
  const std::u16string_view end = kEndMarks[r.Below(std::size(kEndMarks))];
  const std::u16string next = std::u16string(second.words) + u".";
  line.signs = {first.sign};
  line.mark = std::u16string(pair.open) + u"…" + std::u16string(pair.close);
  switch (r.Below(7)) {
    case 0:  // the whole sentence in marks, its end mark inside, and another
      line.text = std::u16string(pair.open) + std::u16string(first.words) + std::u16string(end) +
                  std::u16string(pair.close) + u" " + next;
      line.shape = u"sentence with its end inside marks, then a sentence";
      line.new_sentence_after = pair.close;
      line.signs.push_back(second.sign);
      break;
    case 1:  // the end mark after the closing mark
      line.text = std::u16string(pair.open) + std::u16string(first.words) +
                  std::u16string(pair.close) + std::u16string(end) + u" " + next;
      line.shape = u"sentence in marks, its end after them, then a sentence";
      line.new_sentence_after = std::u16string(pair.close) + std::u16string(end);
      line.signs.push_back(second.sign);
      break;
    case 2: {  // one word inside the sentence in marks
      std::vector<std::u16string> words = Words(first.words);
      const size_t at = r.Below(words.size());
      words[at] = std::u16string(pair.open) + words[at] + std::u16string(pair.close);
      line.text = Joined(words, u" ") + u".";
      line.shape = u"a word in marks";
      break;
    }
    case 3:  // two marks nested around a sentence
      line.text = std::u16string(pair.open) + std::u16string(inner.open) +
                  std::u16string(first.words) + std::u16string(end) + std::u16string(inner.close) +
                  std::u16string(pair.close) + u" " + next;
      line.shape = u"nested marks around a sentence, then a sentence";
      line.new_sentence_after = std::u16string(inner.close) + std::u16string(pair.close);
      line.signs.push_back(second.sign);
      break;
    case 4: {  // the words apart by tabs, one or two, a mark after the first tab
      std::vector<std::u16string> words = Words(first.words);
      std::u16string text = words[0];
      for (size_t i = 1; i < words.size(); ++i) {
        text += r.Below(2) == 1 ? u"\t\t" : u"\t";
        text += i == 1 ? std::u16string(pair.open) + words[i] + std::u16string(pair.close) : words[i];
      }
      line.text = text + u"\t" + std::u16string(second.words);
      line.shape = u"words apart by tabs";
      line.signs.push_back(second.sign);
      break;
    }
    case 5: {  // a single kept character beside a word, glued or apart
      constexpr std::u16string_view kSingles[] = {u"&", u"#", u"@", u"|", u"/", u"\\", u"*"};
      const std::u16string_view mark = kSingles[r.Below(std::size(kSingles))];
      line.mark = mark;
      std::vector<std::u16string> words = Words(first.words);
      const size_t at = r.Below(words.size());
      switch (r.Below(3)) {
        case 0: words[at] = std::u16string(mark) + words[at]; break;
        case 1: words[at] += mark; break;
        default: words.insert(words.begin() + static_cast<long>(at), std::u16string(mark)); break;
      }
      line.text = Joined(words, u" ") + u". " + next;
      line.shape = u"a single mark beside a word";
      line.signs.push_back(second.sign);
      break;
    }
    default:  // the end of the sentence inside marks, inside another sentence
      line.text = std::u16string(second.words) + u" " + std::u16string(pair.open) +
                  Lower(first.words) + std::u16string(end) + std::u16string(pair.close);
      line.shape = u"marks around a sentence's last words and its end";
      line.signs = {second.sign};
      break;
  }
  return line;
}

// Lines a user's trial typed, a few characters away from the generated
// shapes: each is checked as a generated line is.
struct Example {
  bool english_source;
  std::u16string_view text;
  std::vector<std::u16string_view> signs;
  std::u16string_view new_sentence_after;
};

std::vector<Line> Examples() {
  const Example examples[] = {
      {false, u"'Tule.' Se oli hyv\u00E4.", {u"come", u"good"}, u"'"},
      {true, u"'Come!' It was good.", {u"tul", u"hyv\u00E4"}, u"'"},
      {false, u"\u2019Tule.\u2019", {u"come"}, u""},
      {false, u"[Tule.] Se oli hyv\u00E4.", {u"come", u"good"}, u"]"},
      {false, u"{Tule.} Se oli hyv\u00E4.", {u"come", u"good"}, u"}"},
      {false, u"(Tule...) Se oli hyv\u00E4.", {u"come", u"good"}, u")"},
      {false, u"\"Tule\u2026\" Se oli hyv\u00E4.", {u"come", u"good"}, u"\""},
      {false, u"\u201C(Tule.)\u201D Se oli hyv\u00E4.", {u"come", u"good"}, u")\u201D"},
      {false, u"Min\u00E4 (olin onnekas.)", {u"lucky"}, u""},
      {true, u"He {saw, some} things.", {u"n\u00E4ki"}, u""},
      {false, u"H\u00E4n sanoi \u00ABei\u00BB t\u00E4n\u00E4\u00E4n.", {u"today"}, u""},
      {false, u"\u00ABTule.\u00BB Se oli hyv\u00E4.", {u"come", u"good"}, u"\u00BB"},
      {false, u"Koira \u00ABhaukkuu\u00BB.", {u"bark"}, u""},
      {false, u"\u201EKoira haukkuu.\u201C", {u"bark"}, u""},
      {false, u"H\u00E4n sanoi \u201C\u201Cei\u201D\u201D t\u00E4n\u00E4\u00E4n.", {u"today"}, u""},
      {false, u"Koira *haukkuu* pihalla.", {u"bark"}, u""},
      {true, u"The dog *barks* loudly.", {u"haukku"}, u""},
      {true, u"Footnote* applies.", {u"alaviite"}, u""},
      {true, u"He criticised it for 'dumbing down'.", {u"arvost"}, u""},
      {true, u"It was good for the &27-year-old.", {u"hyv\u00E4"}, u""},
      {true, u"It was good for the #27-year-old.", {u"hyv\u00E4"}, u""},
      {true, u"It ended at 5 pm (local time).", {u"paikal"}, u""},
      {false, u"Liisa\t\t25\tTampere", {u"tampere"}, u""},
      {false, u"Auto\t(uusi)\t2020", {u"car"}, u""},
      {false, u"Nimi\t\"Matti\"\tIk\u00E4", {u"name"}, u""},
      {false, u"Tule\t\t\u201Ct\u00E4nne!\u201D", {u"here"}, u""},
      {false, u"Koira\x07 haukkuu.", {u"bark"}, u""},
  };
  std::vector<Line> lines;
  for (const Example& e : examples) {
    Line line;
    line.english_source = e.english_source;
    line.text = e.text;
    line.shape = u"a line of the trial";
    line.mark = u"trial";
    line.signs = e.signs;
    line.new_sentence_after = e.new_sentence_after;
    lines.push_back(std::move(line));
  }
  return lines;
}

// What is wrong with the output of a line; empty when nothing is.
std::string Problem(const Line& line, const std::u16string& out,
                    const std::vector<std::u16string>& kept) {
  std::string problem;
  std::u16string in_marks = KeptMarks(line.text);
  const std::u16string out_marks = KeptMarks(out);
  // Where the output opens or ends with a mark, the word the typed blank
  // stood beside on the outer side was left out ("The “dog” barks." gives
  // "“Koira” haukkuu."), and the blank with it.
  const KeptAt edges = KeptAtEdges(out);
  if (edges.first) in_marks.erase(0, in_marks.find_first_not_of(u' '));
  if (edges.last) in_marks.erase(in_marks.find_last_not_of(u' ') + 1);
  if (in_marks != out_marks) {
    problem += "marks " + ToUtf8(in_marks) + " came back as " + ToUtf8(out_marks) + "; ";
  }
  if (!line.new_sentence_after.empty()) {
    const size_t at = out.rfind(line.new_sentence_after);
    size_t next = at == std::u16string::npos ? at : at + line.new_sentence_after.size();
    while (next != std::u16string::npos && next < out.size() && out[next] == u' ') ++next;
    if (next == std::u16string::npos || next >= out.size() ||
        out[next] == Lower(std::u16string(1, out[next]))[0]) {
      problem += "no capital where the next sentence starts; ";
    }
  }
  for (std::u16string_view sign : line.signs) {
    if (Lower(out).find(sign) == std::u16string::npos) {
      problem += "a sentence left untranslated (no \"" + ToUtf8(sign) + "\"); ";
      break;
    }
  }
  if (!kept.empty()) problem += "reported kept as typed; ";
  return problem;
}

std::string Escaped(const std::u16string& text) {
  std::string out;
  for (char c : ToUtf8(text)) {
    if (c == '\t') out += "\\t";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out;
}

std::map<std::string, std::string> KnownLosses() {
  std::map<std::string, std::string> known;  // from TAB escaped input -> escaped output today
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/tests/harness/data/typed_marks_known_losses.tsv",
                   std::ios::binary);
  std::string row;
  while (std::getline(in, row)) {
    if (row.empty() || row[0] == '#') continue;
    // from and input are the key
    const size_t tab = row.find('\t');
    const size_t tab2 = tab == std::string::npos ? tab : row.find('\t', tab + 1);
    if (tab2 == std::string::npos) continue;
    known[row.substr(0, tab2)] = row.substr(tab2 + 1);
  }
  return known;
}

TEST(TypedMarksProperty, EveryKeptMarkComesBackInItsOrder) {
  harness::PaneHost host(false);
  State s;
  s.host = &host;
  ASSERT_TRUE(harness::LoadProgramData(s, KELVOR_PROGRAM_DIR, "").empty());
  const std::map<std::string, std::string> known = KnownLosses();
  Random r(20261228);
  std::map<std::u16string, int> losses_by_shape;
  std::map<std::u16string, int> lines_by_shape;
  std::map<std::u16string, int> losses_by_mark;
  std::map<std::u16string, int> lines_by_mark;
  std::ostringstream listed;  // the rows of today's losses, to rewrite the list
  int unexpected = 0;
  std::map<std::string, bool> seen;
  const std::vector<Line> examples = Examples();
  for (size_t i = 0; i < examples.size() + 3000; ++i) {
    const Line line = i < examples.size() ? examples[i] : Generate(r);
    const std::string input = Escaped(line.text);
    const std::string key = (line.english_source ? "en\t" : "fi\t") + input;
    if (seen[key]) continue;
    seen[key] = true;
    ++lines_by_shape[line.shape];
    ++lines_by_mark[line.mark];
    host.set_english_source(line.english_source);
    const std::u16string out = FromUtf8(harness::TranslateTyped(s, host, line.text).output);
    const std::string problem = Problem(line, out, host.kept());
    const auto listed_loss = known.find(key);
    if (problem.empty()) {
      if (listed_loss != known.end() && ++unexpected <= 40) {
        ADD_FAILURE() << "now kept: remove it from the list\n  input:  " << input
                      << "\n  output: " << Escaped(out);
      }
      continue;
    }
    ++losses_by_shape[line.shape];
    ++losses_by_mark[line.mark];
    listed << key << "\t" << Escaped(out) << "\n";
    if (listed_loss != known.end() && listed_loss->second == Escaped(out)) continue;
    if (++unexpected <= 40) {
      ADD_FAILURE() << (listed_loss == known.end() ? "" : "known loss changed: ") << problem
                    << "\n  from:   " << (line.english_source ? "en" : "fi")
                    << "\n  shape:  " << ToUtf8(line.shape) << "\n  input:  " << input
                    << "\n  output: " << Escaped(out);
    }
  }
  int lines = 0;
  int losses = 0;
  for (const auto& [shape, n] : lines_by_shape) {
    lines += n;
    losses += losses_by_shape[shape];
    std::cout << ToUtf8(shape) << ": " << losses_by_shape[shape] << " of " << n << " lines lose\n";
  }
  for (const auto& [mark, n] : lines_by_mark) {
    std::cout << ToUtf8(mark) << ": " << losses_by_mark[mark] << " of " << n << " lines lose\n";
  }
  std::cout << "all: " << losses << " of " << lines << " lines lose\n";
  if (unexpected > 0) {
    const std::string path = ::testing::TempDir() + "typed_marks_losses_today.tsv";
    std::ofstream(path, std::ios::binary) << listed.str();
    std::cout << unexpected << " lines differ from the list; today's losses are in " << path << "\n";
  }
}

}  // namespace
}  // namespace kelvor
