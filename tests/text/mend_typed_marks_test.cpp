#include "text/mend_typed_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"

namespace kelvor {
namespace {

struct Case {
  const char* what;
  const char* typed;
  const char* output;
  const char* mended;  // nullptr: the output stands
  bool english_output = false;
};

// Outputs as the rules wrote them, each with the line the writer gives back.
const Case kCases[] = {
    {"kept marks stand", "Hän sanoi \"ei\" tänään.", "He said \"no\" today.", nullptr},
    {"a lost opening mark goes in before the word its typed word became",
     "The government will \u201Acut\u2018 spending next year.",
     "Hallitus leikkasi\u2018 kuluttamassa ensi vuonna.",
     "Hallitus \u201Aleikkasi\u2018 kuluttamassa ensi vuonna."},
    {"a lost closing bracket goes in after the word it was typed against",
     "Kokous (jota johti Virtanen) p\u00E4\u00E4ttyi.", "Meeting (which led Virtanen ended.",
     "Meeting (which led Virtanen) ended."},
    {"an added mark goes", "Koira haukkuu.", "The dog (barks.", "The dog barks."},
    {"a mark inside a word the translation wrote stays", "Hyvin.", "c/o well.", nullptr},
    {"the typed shape comes back for the one the rules read", "Hän [tuli] eilen.",
     "He (came) yesterday.", "He [came] yesterday."},
    {"blanks beside a mark come back as typed", "Koira juoksi (nopeasti) pois.",
     "The dog ran ( fast )away.", "The dog ran (fast) away."},
    {"marks come back in the typed order", "Hän sanoi \u00AB(kyllä)\u00BB.",
     "He said (\u00ABYes\u00BB).", "He said \u00AB(Yes)\u00BB."},
    {"an end mark moves inside the closing quote it was typed in", "\"Tule.\"", "\"Come\".",
     "\"Come.\""},
    {"a sentence keeps its full stop where no typed one comes in its stead",
     "H\u00E4n (Matti) tuli.", "He came (Matti).", nullptr},
    {"a tab between words", "Koira\tkissa", "Dog \tcat", "Dog\tcat"},
    {"a mark that opened the line stays parted from a word put before it", "(Koira) haukkuu.",
     "The dog) barks.", "(The dog) barks."},
    {"the blank with a left-out word at the line's start goes", "The \"dog\" barks.",
     "Koira\" haukkuu.", "\"Koira\" haukkuu."},
    {"an English sentence-ending ellipsis may be the phrase table's full stop",
     "Se oli pitk\u00E4\u2026 L\u00E4het\u00E4 se.", "It was long. Send it.", nullptr, true},
    {"an ellipsis elsewhere comes back in English output", "Se oli \u2026 pitk\u00E4.",
     "It was long.", "It was \u2026 long.", true},
    {"the apostrophe of a contraction is no mark", "He didn't come.", "H\u00E4n ei tullut.",
     nullptr},
    {"the stop of an abbreviation in brackets comes back after the word itself",
     "Niinist\u00F6n (ps.) mukaan.", "According to Niinist\u00F6 (ps).",
     "According to Niinist\u00F6 (ps.)."},
    {"but not after another word", "Sipil\u00E4n (kesk.) mukaan.", "Sipil\u00E4 (with a) kesk.",
     nullptr},
    {"an end mark glued to the next word is no sentence's end", "Todella *\"poikkeuksellista\"",
     "Really *\".exceptional\"", "Really *\"exceptional\""},
    {"nor a full stop written after an ellipsis", "ja \u2026\u2026 Suomen\u2019 Risti",
     "and \u2026\u2026. Finland\u2019 Cross", "and \u2026\u2026 Finland\u2019 Cross"},
    {"a stop inside a closing quote ends the quoted sentence", "\"Tule.\" h\u00E4n sanoi.",
     "\"Come\" he said.", "\"Come.\" he said."},
    {"a stand-alone dash that was lost", "Koira - kissa.", "Dog, cat.", "Dog, - cat."},
};

TEST(MendTypedMarks, GivesBackTheTypedMarks) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::optional<std::u16string> mended =
        MendTypedMarks(FromUtf8(c.typed), FromUtf8(c.output), c.english_output);
    if (c.mended == nullptr) {
      EXPECT_FALSE(mended.has_value()) << ToUtf8(*mended);
    } else {
      ASSERT_TRUE(mended.has_value());
      EXPECT_EQ(ToUtf8(*mended), c.mended);
    }
  }
}

TEST(MendTypedMarks, MendsLineByLine) {
  const std::u16string typed = u"Koira (iso).\r\nKissa.\r\n\r\n[Talo]";
  EXPECT_EQ(MendTypedMarksByLine(typed, u"Dog (big.\r\nCat.\r\n\r\nHouse", false),
            std::u16string(u"Dog (big).\r\nCat.\r\n\r\n[House]"));
  EXPECT_EQ(MendTypedMarksByLine(typed, u"Dog (big).\r\nCat.\r\n\r\n[House]", false), std::nullopt);
  // Lines that cannot be paired are left as written.
  EXPECT_EQ(MendTypedMarksByLine(typed, u"Dog (big. Cat. House", false), std::nullopt);
}

// The letters and digits of a text, in order: what the mending must leave.
std::u16string WordCharacters(std::u16string_view text) {
  std::u16string out;
  for (const char16_t c : text) {
    if (IsLetter(c) || IsDigit(c)) out += c;
  }
  return out;
}

// The marks of a text among those the generator below types, in order.
std::u16string TypedMarkCharacters(std::u16string_view text) {
  std::u16string out;
  for (const char16_t c : text) {
    if (std::u16string_view(u"()[]{}\u00AB\u00BB\u201C\u201D*#&/").find(c) !=
        std::u16string_view::npos) {
      out += c;
    }
  }
  return out;
}

// Lines with marks typed at random around their words, and outputs of other
// words holding a random part of those marks at random places: the mended
// output keeps its words letter for letter and holds the typed marks in the
// typed order.
TEST(MendTypedMarks, KeepsTheWordsAndGivesBackEveryTypedMarkInOrder) {
  const std::u16string_view typed_words[] = {
      u"Koira", u"juoksi", u"nopeasti", u"kotiin",   u"illalla",
      u"ja",    u"kissa",  u"nukkui",   u"sohvalla", u"Helsingiss\u00E4"};
  const std::u16string_view output_words[] = {u"The",  u"dog", u"ran", u"home",
                                              u"fast", u"in",  u"the", u"evening",
                                              u"and",  u"a",   u"cat", u"slept"};
  const std::pair<std::u16string_view, std::u16string_view> pairs[] = {
      {u"(", u")"},           {u"[", u"]"},           {u"{", u"}"},
      {u"\u00AB", u"\u00BB"}, {u"\u201C", u"\u201D"}, {u"*", u"*"}};
  const std::u16string_view singles[] = {u"#", u"&", u"/"};
  uint32_t seed = 20261229;
  const auto below = [&](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int line = 0; line < 300; ++line) {
    const size_t words = 3 + below(7);
    std::vector<std::u16string> typed(words);
    for (size_t w = 0; w < words; ++w) typed[w] = std::u16string(typed_words[below(10)]);
    for (size_t k = below(4) + 1; k-- > 0;) {
      const size_t first = below(static_cast<uint32_t>(words));
      const size_t last = std::min(words - 1, first + below(3));
      if (below(3) == 0) {
        typed[first].insert(0, singles[below(3)]);
      } else {
        const auto& [open, close] = pairs[below(6)];
        typed[first].insert(0, open);
        typed[last] += close;
      }
    }
    std::u16string typed_line;
    for (const std::u16string& w : typed) typed_line += (typed_line.empty() ? u"" : u" ") + w;
    typed_line += u".";
    // The output: other words, with some of the typed marks kept at random places.
    const size_t out_words = 2 + below(9);
    std::vector<std::u16string> out(out_words);
    for (size_t w = 0; w < out_words; ++w) out[w] = std::u16string(output_words[below(12)]);
    for (const char16_t c : TypedMarkCharacters(typed_line)) {
      if (below(2) == 0) continue;
      std::u16string& w = out[below(static_cast<uint32_t>(out_words))];
      if (below(2) == 0)
        w.insert(0, 1, c);
      else
        w += c;
    }
    std::u16string output_line;
    for (const std::u16string& w : out) output_line += (output_line.empty() ? u"" : u" ") + w;
    output_line += u".";
    SCOPED_TRACE(ToUtf8(typed_line) + " => " + ToUtf8(output_line));
    const std::u16string mended =
        MendTypedMarks(typed_line, output_line, false).value_or(output_line);
    EXPECT_EQ(ToUtf8(WordCharacters(mended)), ToUtf8(WordCharacters(output_line)));
    EXPECT_EQ(ToUtf8(TypedMarkCharacters(mended)), ToUtf8(TypedMarkCharacters(typed_line)))
        << ToUtf8(mended);
  }
}

}  // namespace
}  // namespace kelvor
