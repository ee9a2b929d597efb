// What the typed-marks property tests share: the marks a text holds, what is
// wrong with a line's output, and one run of lines against a known-loss list
// (tests/harness/data/), reported by shape, by mark and by direction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"
#include "tools/harness/harness_run.h"

#ifndef KELVOR_WRAP_LINE_STRIDE
#define KELVOR_WRAP_LINE_STRIDE 1
#endif

namespace kelvor::typed_marks {

// The properties of the news lines read every line, or under the sanitizers
// every eighth one (tests/CMakeLists.txt): their words are the optimised
// build's.
inline constexpr size_t kNewsLineStride = KELVOR_WRAP_LINE_STRIDE;

// A small generator with a fixed seed, the same on every platform.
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

// An opening mark and the mark that closes it.
struct MarkPair {
  std::u16string_view open;
  std::u16string_view close;
};

// The pairs the generators put around words: quotes of every kind, brackets,
// asterisks, and last a doubled typographic quote.
inline constexpr MarkPair kMarkPairs[] = {
    {u"\"", u"\""},         {u"\u201C", u"\u201D"}, {u"\u2018", u"\u2019"}, {u"'", u"'"},
    {u"\u00AB", u"\u00BB"}, {u"\u00BB", u"\u00BB"}, {u"\u201E", u"\u201C"}, {u"\u201A", u"\u2018"},
    {u"\u2019", u"\u2019"}, {u"(", u")"},           {u"[", u"]"},           {u"{", u"}"},
    {u"*", u"*"},           {u"\u201C\u201C", u"\u201D\u201D"},
};

// Whether two pairs of marks share no character.
bool OtherKinds(const MarkPair& a, const MarkPair& b);

// The words of a text, as single blanks part them.
std::vector<std::u16string> Words(std::u16string_view text);

// Translates typed text as the harness does, each text a run of its own,
// with the shipped data (no user database) in one direction.
class NewsTranslator {
 public:
  explicit NewsTranslator(bool english);
  NewsTranslator(const NewsTranslator&) = delete;
  NewsTranslator& operator=(const NewsTranslator&) = delete;
  // Whether the data loaded.
  bool ready() const { return ready_; }
  std::u16string operator()(const std::u16string& text);
  // The state of the runs (after a run, set for its direction).
  State& state() { return s_; }

 private:
  harness::PaneHost host_;
  State s_;
  bool ready_ = false;
};

// Every line of the news files of data/news/ written in, or translated
// into, a language.
std::vector<std::u16string> NewsLines(bool english);

// The words of a text, its marks aside: runs of letters and digits, with an
// apostrophe or a hyphen between two of them inside the word; an apostrophe
// of either shape is the straight one.
std::vector<std::u16string> WordsOf(std::u16string_view text);

// One line to translate and what its output must hold.
struct Line {
  bool english_source = false;
  std::u16string text;
  std::vector<std::u16string> shapes;  // what was built, for the report
  std::vector<std::u16string> marks;   // the (outer) marks put in, for the report
  std::vector<std::u16string> signs;   // words the translation holds, lower case
  // The closing marks after which a new sentence starts (the capital check
  // looks after the last of them); empty: none.
  std::u16string new_sentence_after;
  // The closing marks after which the user typed a lower-case word that
  // goes on the sentence (a dialogue tag): no capital comes after the last
  // of them; empty: none.
  std::u16string lower_after;
  // Words typed with capitals inside them, which come back as typed.
  std::vector<std::u16string> verbatim;
  // Whether a sentence reported kept as typed is a fault.
  bool check_kept = true;
};

// The kept marks of a text, in order, each with the blanks typed right
// before and after it (see the .cpp); a translation is read beside the line
// typed, `typed`, for the s' of its plural possessives.
std::u16string KeptMarks(std::u16string_view text, std::u16string_view typed = {});

// What is wrong with the output of a line; empty when nothing is.
std::string Problem(const Line& line, const std::u16string& out,
                    const std::vector<std::u16string>& kept);

// A text with its tabs and backslashes escaped, as the lists hold it.
std::string Escaped(std::u16string_view text);

// The rows of a list in data/: the comment lines (kept when the list is
// written again) and each row's first two columns, tab and all, mapped to
// the rest of the row.
struct ListRows {
  std::string header;
  std::map<std::string, std::string> rows;
};
ListRows ReadListRows(const std::string& list_file);

// Translates every line with the shipped data and compares the losses with
// the list data/<list_file>: a loss the list does not hold with today's
// output, and a listed line that now keeps its marks, fail. Prints the
// losses by shape, by mark and by direction; where the losses differ from
// the list, writes today's rows to a file whose path it prints.
void CheckAgainstKnownLosses(const std::vector<Line>& lines, const std::string& list_file);

}  // namespace kelvor::typed_marks
