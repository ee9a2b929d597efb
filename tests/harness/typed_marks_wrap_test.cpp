// Marks around a whole sentence leave its words alone and come back around
// its translation: every Finnish and every English news line of data/news/ is
// translated bare and again wrapped whole in each pair of marks (" “” «» ()
// [] '') and as a quoted sentence with a dialogue tag after it ('"LINE" hän
// kysyi.', '"LINE" she asked.', and with a noun after a possessive word:
// '"LINE" äitini kysyi.', '"LINE" my mother asked.'). A wrapped line's
// translation is the pair around the bare line's, the end mark inside as
// typed (the first letter's case aside, which follows the letter typed after
// the marks); with the tag, the quoted bare translation and then the tag's
// own translation ("hän" may
// be read as "he" or "she" there, by the persons the line names). The lines
// that still differ are listed with the rule or reason in
// data/typed_marks_wrap_{fi,en}.tsv; an unlisted line that differs fails, and
// so does a listed line that now comes back as asked, until it is taken off
// the list.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/state.h"
#include "text/split_sentences.h"
#include "tests/harness/typed_marks_check.h"
#include "tools/harness/harness_run.h"

namespace kelvor {
namespace {

constexpr size_t kLineStride = typed_marks::kNewsLineStride;

using typed_marks::MarkPair;
using typed_marks::WordsOf;

struct Wrapper {
  const char* name;  // as the list names it
  std::u16string_view open;
  std::u16string_view close;
  bool tag = false;
  bool noun_tag = false;  // a tag whose subject is a noun after a possessive word
};

constexpr Wrapper kWrappers[] = {
    {"\"", u"\"", u"\""},       {"\u201C\u201D", u"\u201C", u"\u201D"},
    {"\u00AB\u00BB", u"\u00AB", u"\u00BB"}, {"()", u"(", u")"},
    {"[]", u"[", u"]"},         {"''", u"'", u"'"},
    {"tag", u"\"", u"\"", true},
    {"noun tag", u"\"", u"\"", true, true},
};

// Whether a line ends in an end mark, inside its closing marks or not: a
// quotation without one reads its tag inside the sentence (the lists' class
// of the tag), so the noun's tag is put after the lines with one only.
bool EndsInEndMark(std::u16string_view line) {
  size_t end = line.find_last_not_of(u" \t\"'\u201D\u2019\u00BB)]");
  return end != std::u16string_view::npos && std::u16string_view(u".!?\u2026").find(line[end]) != std::u16string_view::npos;
}

std::u16string Tag(const Wrapper& w, bool english) {
  if (w.noun_tag) return english ? u" my mother asked." : u" \u00E4itini kysyi.";
  return english ? u" she asked." : u" h\u00E4n kysyi.";
}

// The words of two translations agree; the first word's first letter may
// differ in case.
bool SameWords(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (i > 0 || a[i].empty() || b[i].empty() || LowerChar(a[i][0]) != LowerChar(b[i][0]) ||
        a[i].substr(1) != b[i].substr(1)) {
      return false;
    }
  }
  return true;
}

// The tag's words as the wrapped line gives them agree with its own
// translation, in small letters; a Finnish "hän" is "he" or "she".
bool SameTag(std::vector<std::u16string> shown, const std::vector<std::u16string>& own, bool english) {
  if (shown.size() != own.size()) return false;
  for (size_t i = 0; i < shown.size(); ++i) {
    shown[i] = Lower(shown[i]);
    if (!english && shown[i] == u"she") shown[i] = u"he";
    if (shown[i] != Lower(own[i]) && !(!english && shown[i] == u"he" && Lower(own[i]) == u"she")) return false;
  }
  return true;
}

// The text with the case of its first letter set small, its blanks at the
// end trimmed and none before an end mark that ends a sentence (before a
// blank or the end, closing marks aside): how a wrapped line and the pair
// around the bare line are compared. (A bare line whose last word the
// translation leaves out keeps the blank before its end mark, which the
// driver does not write inside a closing pair: "…he ." and "(…he.)".)
std::u16string Compared(std::u16string_view text) {
  std::u16string out(TrimRight(std::u16string(text)));
  for (char16_t& c : out) {
    if (!IsLetter(c)) continue;
    c = LowerChar(c);
    break;
  }
  const auto end_mark = [](char16_t c) { return c == u'.' || c == u'!' || c == u'?'; };
  std::u16string compared;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == u' ' && i + 1 < out.size() && end_mark(out[i + 1])) {
      size_t k = i + 1;
      while (k < out.size() && end_mark(out[k])) ++k;
      while (k < out.size() && IsClosingMark(out[k])) ++k;
      if (k == out.size() || out[k] == u' ') continue;
    }
    compared += out[i];
  }
  return compared;
}

// Whether the translation `out` of a line wrapped in `w` is the bare line's
// translation `bare_out` in its pair: the same words, the pair around them,
// and for a tag the tag's own words (`tag_words`) after them.
bool WrappedAsBare(const Wrapper& w, const std::u16string& out, const std::u16string& bare_out,
                   const std::vector<std::u16string>& tag_words, bool english) {
  const std::vector<std::u16string> words = WordsOf(out);
  const std::vector<std::u16string> bare = WordsOf(bare_out);
  // The pair typed around the line comes back around the bare translation.
  const std::u16string around = Compared(std::u16string(w.open) + TrimRight(bare_out) +
                                         std::u16string(w.close));
  if (!w.tag) return SameWords(words, bare) && Compared(out) == around;
  if (words.size() < tag_words.size()) return false;
  const auto tag_start = words.end() - static_cast<long>(tag_words.size());
  return SameWords(std::vector<std::u16string>(words.begin(), tag_start), bare) &&
         SameTag(std::vector<std::u16string>(tag_start, words.end()), tag_words, english) &&
         Compared(out).starts_with(around + u" ");
}

// The words of each wrapper's tag, as translated alone (none for a wrapper
// without a tag).
std::map<std::string, std::vector<std::u16string>> TagWords(typed_marks::NewsTranslator& translate,
                                                            bool english) {
  std::map<std::string, std::vector<std::u16string>> tag_words;
  for (const Wrapper& w : kWrappers) {
    if (w.tag) tag_words[w.name] = WordsOf(translate(Tag(w, english).substr(1)));
  }
  return tag_words;
}

void CheckWrappedLines(bool english) {
  typed_marks::NewsTranslator translate(english);
  ASSERT_TRUE(translate.ready());
  const std::string file = std::string("typed_marks_wrap_") + (english ? "en" : "fi") + ".tsv";
  const typed_marks::ListRows known = typed_marks::ReadListRows(file);
  std::map<std::string, std::vector<std::u16string>> tag_words = TagWords(translate, english);
  std::map<std::string, int> differing;  // per wrapper
  std::map<std::string, bool> seen;
  std::ostringstream listed;  // today's rows, to rewrite the list
  int unexpected = 0;
  const std::vector<std::u16string> lines = typed_marks::NewsLines(english);
  for (size_t n = 0; n < lines.size(); n += kLineStride) {
    const std::u16string& line = lines[n];
    const std::string input = typed_marks::Escaped(line);
    const std::u16string bare_out = translate(line);
    for (const Wrapper& w : kWrappers) {
      const std::string key = std::string(w.name) + "\t" + input;
      if (seen[key] || (w.noun_tag && !EndsInEndMark(line))) continue;
      seen[key] = true;
      const std::u16string wrapped = std::u16string(w.open) + line + std::u16string(w.close) +
                                     (w.tag ? Tag(w, english) : u"");
      const std::u16string out = translate(wrapped);
      const bool same = WrappedAsBare(w, out, bare_out, tag_words[w.name], english);
      const auto row = known.rows.find(key);
      if (same) {
        if (row != known.rows.end() && ++unexpected <= 40) {
          ADD_FAILURE() << "now wrapped as the bare line: remove it from the list " << file << "\n  wrapper: "
                        << w.name << "\n  input:   " << input;
        }
        continue;
      }
      ++differing[w.name];
      listed << key << "\t" << (row != known.rows.end() ? row->second : "?") << "\n";
      if (row == known.rows.end() && ++unexpected <= 40) {
        ADD_FAILURE() << "not the bare line's translation in its pair\n  wrapper: " << w.name
                      << "\n  input:   " << input << "\n  bare:    " << typed_marks::Escaped(bare_out)
                      << "\n  wrapped: " << typed_marks::Escaped(out);
      }
    }
  }
  std::cout << "lines not given back as the bare line in its pair, of " << (lines.size() + kLineStride - 1) / kLineStride << ":\n";
  for (const Wrapper& w : kWrappers) std::cout << "  " << w.name << "\t" << differing[w.name] << "\n";
  if (unexpected > 0) {
    const std::string path = ::testing::TempDir() + file + ".today";
    std::ofstream(path, std::ios::binary) << known.header << listed.str();
    std::cout << unexpected << " lines differ from " << file << "; today's rows are in " << path
              << " (\"?\" where a reason is to be written)\n";
  }
}

// Words joined by a dash or an ellipsis with no blanks, and a smiley after
// the last word, keep their words in every wrapper too, and come back in it.
TEST(TypedMarksWrap, JoinedWordsAndSmileysKeepTheirWords) {
  struct Typed {
    bool english;
    std::u16string_view text;
  };
  constexpr Typed kTyped[] = {
      {true, u"It was cold\u2014very cold."},      {true, u"He came home\u2014finally."},
      {true, u"I called him...he did not answer."}, {true, u"The film was good\u2026really good."},
      {true, u"See you tomorrow :)"},               {true, u"We won the game :-)"},
      {false, u"Olen iloinen\u2014todella iloinen."}, {false, u"Talo on\u2013 iso."},
      {false, u"Soitin h\u00E4nelle...h\u00E4n ei vastannut."},
      {false, u"Elokuva oli hyv\u00E4\u2026todella hyv\u00E4."},
      {false, u"N\u00E4hd\u00E4\u00E4n huomenna :)"}, {false, u"Se oli hauskaa :D"},
  };
  for (const bool english : {false, true}) {
    typed_marks::NewsTranslator translate(english);
    ASSERT_TRUE(translate.ready());
    std::map<std::string, std::vector<std::u16string>> tag_words = TagWords(translate, english);
    for (const Typed& typed : kTyped) {
      if (typed.english != english) continue;
      const std::u16string line(typed.text);
      const std::u16string bare_out = translate(line);
      for (const Wrapper& w : kWrappers) {
        // A line without an end mark reads a noun's tag inside the sentence
        // (the news lines' test puts that tag after lines with one only).
        if (w.noun_tag && !EndsInEndMark(line)) continue;
        const std::u16string out =
            translate(std::u16string(w.open) + line + std::u16string(w.close) + (w.tag ? Tag(w, english) : u""));
        EXPECT_TRUE(WrappedAsBare(w, out, bare_out, tag_words[w.name], english)) << "wrapper " << w.name << ": " << typed_marks::Escaped(line) << "\n  gave "
                          << typed_marks::Escaped(out);
      }
    }
  }
}

// A smiley typed where no sentence is open (alone on a line, at a line's
// start, after each end mark and after each closing mark that follows a
// full stop, with a blank or none) comes back where it was typed and leaves the sentences around it as
// they are translated without it: "(Talo on iso.) :)" is "(The house is
// big.)" and the smiley, "Kiitos! :) Nähdään." the two sentences and the
// smiley between them.
TEST(TypedMarksWrap, SmileysWhereNoSentenceIsOpenLeaveTheSentences) {
  constexpr std::u16string_view kFinnish[] = {u"Talo on iso", u"T\u00E4m\u00E4 on hyv\u00E4",
                                               u"Min\u00E4 olin onnekas"};
  constexpr std::u16string_view kEnglish[] = {u"The house is big", u"This is good", u"I was lucky"};
  constexpr std::u16string_view kSmileysTyped[] = {u":)", u":-)", u";)", u":(", u":D"};
  constexpr std::u16string_view kEnds[] = {u".", u"!", u"?", u"...", u"\u2026"};
  for (const bool english : {false, true}) {
    typed_marks::NewsTranslator translate(english);
    ASSERT_TRUE(translate.ready());
    const std::u16string next = english ? u"The dog barks." : u"Koira haukkuu.";
    const std::u16string next_out = translate(next);
    for (const std::u16string_view words : english ? std::span(kEnglish) : std::span(kFinnish)) {
      for (const std::u16string_view smiley_typed : kSmileysTyped) {
        const std::u16string smiley(smiley_typed);
        const std::u16string sentence = std::u16string(words) + u".";
        // typed, and what it must give
        std::vector<std::pair<std::u16string, std::u16string>> cases = {
            {smiley, smiley},
            {smiley + u" " + sentence, smiley + u" " + translate(sentence)},
            {sentence + u"\n" + smiley + u"\n" + next, translate(sentence) + u"\n" + smiley + u"\n" + next_out},
        };
        for (const std::u16string_view end : kEnds) {
          const std::u16string ended = std::u16string(words) + std::u16string(end);
          cases.emplace_back(ended + u" " + smiley + u" " + next,
                             translate(ended) + u" " + smiley + u" " + next_out);
          cases.emplace_back(ended + smiley + u" " + next, translate(ended) + smiley + u" " + next_out);
        }
        for (const Wrapper& w : kWrappers) {
          if (w.tag) continue;
          const std::u16string wrapped = std::u16string(w.open) + sentence + std::u16string(w.close);
          const std::u16string wrapped_out = translate(wrapped);
          cases.emplace_back(wrapped + u" " + smiley, wrapped_out + u" " + smiley);
          cases.emplace_back(wrapped + u" " + smiley + u" " + next,
                             wrapped_out + u" " + smiley + u" " + next_out);
          cases.emplace_back(wrapped + smiley + u" " + next, wrapped_out + smiley + u" " + next_out);
        }
        for (const auto& [typed, expected] : cases) {
          EXPECT_EQ(typed_marks::Escaped(translate(typed)), typed_marks::Escaped(expected))
              << "typed: " << typed_marks::Escaped(typed);
        }
      }
    }
  }
}

// A sentence that opens with an article or a determiner and a quoted word
// ('The "new" plan is good.', "Tämä ‘uusi’ suunnitelma on hyvä."), the
// word in each kind of quote, keeps its words in every wrapper and comes
// back in it, where the article goes and the rules write the quoted word
// first.
TEST(TypedMarksWrap, QuotedWordAfterAnArticleKeepsItsWrapper) {
  struct Opening {
    bool english;
    std::u16string_view first;  // the article or determiner
    std::u16string_view word;   // quoted
    std::u16string_view rest;
  };
  constexpr Opening kOpenings[] = {
      {true, u"The", u"new", u"plan is good."},      {true, u"A", u"big", u"house is old."},
      {true, u"The", u"small", u"dog barks."},        {true, u"An", u"old", u"car was sold!"},
      {false, u"T\u00E4m\u00E4", u"uusi", u"suunnitelma on hyv\u00E4."},
      {false, u"Se", u"iso", u"talo on vanha."},
  };
  constexpr MarkPair kQuotes[] = {{u"\"", u"\""}, {u"\u201C", u"\u201D"}, {u"'", u"'"},
                                  {u"\u2018", u"\u2019"}, {u"\u00AB", u"\u00BB"}};
  for (const bool english : {false, true}) {
    typed_marks::NewsTranslator translate(english);
    ASSERT_TRUE(translate.ready());
    std::map<std::string, std::vector<std::u16string>> tag_words = TagWords(translate, english);
    for (const Opening& o : kOpenings) {
      if (o.english != english) continue;
      for (const MarkPair& q : kQuotes) {
        const std::u16string line = std::u16string(o.first) + u" " + std::u16string(q.open) +
                                    std::u16string(o.word) + std::u16string(q.close) + u" " +
                                    std::u16string(o.rest);
        const std::u16string bare_out = translate(line);
        for (const Wrapper& w : kWrappers) {
          if (!typed_marks::OtherKinds({w.open, w.close}, q)) continue;
          const std::u16string out = translate(std::u16string(w.open) + line + std::u16string(w.close) +
                                               (w.tag ? Tag(w, english) : u""));
          EXPECT_TRUE(WrappedAsBare(w, out, bare_out, tag_words[w.name], english))
              << "wrapper " << w.name << ": " << typed_marks::Escaped(line) << "\n  bare "
              << typed_marks::Escaped(bare_out) << "\n  gave " << typed_marks::Escaped(out);
        }
      }
    }
  }
}

TEST(TypedMarksWrap, FinnishLinesComeBackInTheirPair) { CheckWrappedLines(false); }
TEST(TypedMarksWrap, EnglishLinesComeBackInTheirPair) { CheckWrappedLines(true); }

}  // namespace
}  // namespace kelvor
