// Typed marks on real text: every Finnish and every English news line of
// data/news/ is translated as typed, and again with its marks mutated as a
// fuzz mutates them (a fixed seed per line: one to four marks of every kind
// inserted, doubled or nested around words of the line). The kept marks of
// each line come back in their order, with the blanks typed beside them (see
// typed_marks_check.h). Each run and direction has its own known-loss list
// in data/ (typed_marks_news_*.tsv): a listed line keeps today's output, and
// one that now keeps its marks fails until it is taken off the list.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor {
namespace {

using typed_marks::Line;
using typed_marks::Random;

using typed_marks::NewsLines;
using typed_marks::MarkPair;
using typed_marks::Words;

// The pairs put in: those of the generated lines but the last, the doubled
// typographic quote (a pair doubled is a mutation of its own here).
constexpr size_t kPairCount = std::size(typed_marks::kMarkPairs) - 1;
const MarkPair* const kPairs = typed_marks::kMarkPairs;

constexpr std::u16string_view kSingles[] = {u"&", u"#", u"@", u"|", u"/", u"\\", u"*", u"\t"};
constexpr std::u16string_view kEllipses[] = {u"...", u"\u2026"};

bool IsClosingPunctuation(char16_t c) {
  return c == u'.' || c == u',' || c == u';' || c == u':' || c == u'!' || c == u'?';
}

// Puts marks around words first..last: the opening marks before the first,
// the closing ones after the last, ahead of the punctuation that ends it.
void Around(std::vector<std::u16string>& words, size_t first, size_t last,
            const std::u16string& open, const std::u16string& close) {
  words[first].insert(0, open);
  std::u16string& word = words[last];
  size_t at = word.size();
  while (at > 0 && IsClosingPunctuation(word[at - 1])) --at;
  word.insert(at, close);
}

// A news line with one to four of its words given marks as a fuzz gives them.
Line Mutated(bool english, const std::u16string& text, uint32_t seed) {
  Random r(seed);
  Line line;
  line.english_source = english;
  line.check_kept = false;
  std::vector<std::u16string> words = Words(text);
  const size_t mutations = 1 + r.Below(4);
  for (size_t m = 0; m < mutations; ++m) {
    const size_t first = r.Below(words.size());
    const size_t last = std::min(words.size() - 1, first + r.Below(3));
    const size_t how = r.Below(3);  // inserted, doubled, nested
    line.shapes.push_back(how == 0 ? u"inserted" : how == 1 ? u"doubled" : u"nested");
    switch (r.Below(4)) {
      case 0:
      case 1: {  // a pair of quotes or brackets
        const MarkPair& pair = kPairs[r.Below(kPairCount)];
        std::u16string open(pair.open);
        std::u16string close(pair.close);
        if (how == 1) {
          open += pair.open;
          close += pair.close;
        } else if (how == 2) {
          const MarkPair* inner = &kPairs[r.Below(kPairCount)];
          while (!typed_marks::OtherKinds(pair, *inner)) inner = &kPairs[r.Below(kPairCount)];
          open += inner->open;
          close = std::u16string(inner->close) + close;
        }
        Around(words, first, last, open, close);
        line.marks.push_back(std::u16string(pair.open) + u"\u2026" + std::u16string(pair.close));
        break;
      }
      case 2: {  // a single kept character, glued to a word or apart
        const std::u16string single(kSingles[r.Below(std::size(kSingles))]);
        std::u16string mark = how == 1 ? single + single : single;
        if (how == 2) mark = u"(" + single + u")";
        if (single == u"\t" && first + 1 < words.size()) {
          // a tab, or two, in place of the blank after a word, as in a table
          words[first] += (how == 1 ? u"\t\t" : u"\t") + words[first + 1];
          words.erase(words.begin() + static_cast<long>(first) + 1);
          line.marks.push_back(u"tab");
          break;
        }
        switch (r.Below(3)) {
          case 0: words[first].insert(0, mark); break;
          case 1: Around(words, first, first, u"", mark); break;
          default: words.insert(words.begin() + static_cast<long>(first), mark); break;
        }
        line.marks.push_back(single == u"\t" ? u"tab" : single);
        break;
      }
      default: {  // an ellipsis after a word, or before the first
        const std::u16string ellipsis(kEllipses[r.Below(std::size(kEllipses))]);
        std::u16string mark = how == 1 ? ellipsis + ellipsis : ellipsis;
        if (how == 2) mark = u"(" + ellipsis + u")";
        if (first == 0 && r.Below(2) == 1) {
          words[0].insert(0, mark);
        } else {
          Around(words, first, first, u"", r.Below(2) == 1 ? mark : u" " + mark);
        }
        line.marks.push_back(ellipsis);
        break;
      }
    }
  }
  line.shapes.push_back(std::u16string(1, static_cast<char16_t>(u'0' + mutations)) + u" marks");
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) line.text += u' ';
    line.text += words[i];
  }
  return line;
}

Line AsTyped(bool english, const std::u16string& text) {
  Line line;
  line.english_source = english;
  line.text = text;
  line.check_kept = false;
  line.shapes = {u"a news line as typed"};
  return line;
}

void CheckNews(bool english, bool mutated) {
  std::vector<Line> lines;
  uint32_t seed = english ? 20261228u : 20261227u;
  for (const std::u16string& text : NewsLines(english)) {
    lines.push_back(mutated ? Mutated(english, text, ++seed) : AsTyped(english, text));
  }
  const std::string from = english ? "en" : "fi";
  typed_marks::CheckAgainstKnownLosses(
      lines, (mutated ? "typed_marks_mutated_news_" : "typed_marks_news_") + from + ".tsv");
}

TEST(TypedMarksNews, FinnishLinesAsTyped) { CheckNews(false, false); }
TEST(TypedMarksNews, EnglishLinesAsTyped) { CheckNews(true, false); }
TEST(TypedMarksNews, FinnishLinesMutated) { CheckNews(false, true); }
TEST(TypedMarksNews, EnglishLinesMutated) { CheckNews(true, true); }

}  // namespace
}  // namespace kelvor
