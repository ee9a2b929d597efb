#include "text/mend_typed_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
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
    {"an apostrophe between two letters is its word's, whatever the case after it",
     "Martin O'Neill on valmentaja.", "Martin O'neill is a coach.", nullptr},
    {"and keeps no mark glued to the next word", "Charlie D\u2019Agata raportoi eilen.",
     "Charlie D\u2019agata report yesterday.", nullptr},
    {"a word's own apostrophe takes the shape typed in it",
     "Luke Shaw\u2019n auto on uusi.", "Read Shaw's car is new.",
     "Read Shaw\u2019s car is new."},
    {"a lost stop inside a closing quote takes the place of the output's own",
     "'The dogs' food was good.'", "'Dogs' ruoka oli hyv\u00E4.", "'Dogs' ruoka oli hyv\u00E4.'"},
    {"an s' inside a single quote that a later one closes is a plural possessive, on either line",
     "'Tytt\u00F6jen \u00E4iti tuli kotiin', h\u00E4n kertoi.",
     "'Girls' mother came home', she told.", nullptr},
    {"and so is the typed one before an output's own apostrophe and ending",
     "'My friends' house is big,' he said.", "'Minun friends'in taloni on iso,' h\u00E4n sanoi.",
     nullptr},
    {"the stop typed inside a closing quote stays after the sentence's last word",
     "'Poikien py\u00F6r\u00E4t ovat uusia.'", "'Boys' bikes are new.'", nullptr},
    {"an output's s' closes the quote where it holds fewer quotes than typed",
     "\u2019\u201DSe ''oli\u2019 t\u00E4rke\u00E4'' ly\u00F6nti\u201D, h\u00E4n sanoi.",
     "\u2019\u201DIt ''was\u2019 important'' hit\u201D, he said.", nullptr},
    {"doubled closing quotes after an s close the quote",
     "Koira \u2018\u2018haukkuu\u2019\u2019.", "Dog \u2018\u2018barks\u2019\u2019.", nullptr},
    {"each lost pair of a list of quoted words goes around its own word",
     "\"koira\" \"kissa\" \"talo\" \"auto\" \"puu\" \"j\u00E4rvi\"",
     "\"Dog \"cat \" house \"car \" tree \"lake\"",
     "\"Dog\" \"cat\" \"house\" \"car\" \"tree\" \"lake\""},
    {"a pair whose words are not to be found stays out, not empty",
     "\"Talo\" ja \"auto\" ovat uusia.", "\"House and car\" \" \" are new.",
     "\"House and car\" are new."},
    {"and so does a pair around it left holding nothing", "\u00BB\"The\"\u00BB squad is good.",
     "\u00BB\"\u00BB joukkue on hyv\u00E4.", "joukkue on hyv\u00E4."},
    {"a lost bracket whose word is gone stays out with its pair",
     "Sam \u201C[would(...)]\u201D be.", "Sam \u201C(...)]\u201D olla.",
     "Sam \u201C(...)\u201D olla."},
    {"and so does a pair around a pair the output kept holding nothing",
     "Poika l\u00F6ytyi \u201C\"kotona\"\u201D eilen.", "The boy found \"\" yesterday.",
     "The boy found yesterday."},
    {"and a pair typed inside such a pair", "It celebrates also \"\u201Cin\u201D\" Ostrobothnia",
     "Se juhlii my\u00F6s \"\" Pohjanmaassa", "Se juhlii my\u00F6s Pohjanmaassa"},
    {"a square bracket the rules read as a round one is that bracket",
     "Kaksikymment\u00E4 [poliisia(\u2026) ja] viisi loukkaantui.",
     "Twenty (police\u2026) and] five were injured.",
     "Twenty [police(\u2026) and] five were injured.", true},
    {"a doubled opening mark lost before its word goes in whole before the word it became",
     "Se ei onnistunut \"\"l\u00F6yt\u00E4m\u00E4\u00E4n\"\" uutta.", "He did not succeed to find new.",
     "He did not succeed to \"\"find\"\" new."},
    {"and so do marks typed against a mark the output holds, before that mark",
     "Min\u00E4 olin ([\"onnekas\"]).", "Min\u00E4 oli \"onnekas]).",
     "Min\u00E4 oli ([\"onnekas\"])."},
    {"a pair holding marks alone needs no word beside it", "Get more (|)of that.",
     "Saada enemm\u00E4n |) sit\u00E4.", "Saada enemm\u00E4n (|)sit\u00E4."},
    {"a quote put in between two words is glued to the one it closes",
     "Se oli \u201Dvirstanpylv\u00E4s\u201D-raportti viime kuussa.",
     "It was \"the milestone-report last month.",
     "It was \u201Dthe\u201D milestone-report last month."},
    {"a quote that opens before a digit is closed by the s' of the word that ends it",
     "'1970-luvun lakot'", "'1970s strikes'", nullptr, true},
    {"and so in the line typed", "'1970s strikes'", "'1970-luvut lakot'", nullptr},
    {"the line's opening mark and one typed against a later word stay glued where the first word went",
     "(The \"new\" plan is good.)", "(\"Uusi\" pohjapiirros on hyv\u00E4.)", nullptr},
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

// A line whose typed and output marks, multiplied, outnumber the pairs the
// mending compares goes as the translation wrote it, with the typed shape of
// its words' apostrophes; below that it is mended.
TEST(MendTypedMarks, GivesBackALineOfMoreMarksThanArePairedAsWritten) {
  const auto line_of = [](size_t pairs, std::u16string_view unit) {
    std::u16string line;
    for (size_t k = 0; k < pairs; ++k) line += unit;
    return line;
  };
  struct Bound {
    size_t pairs;  // of brackets: typed twice as many marks as the output holds
    bool mended;
  };
  for (const Bound& b : {Bound{1400, true}, Bound{1500, false}}) {
    SCOPED_TRACE(b.pairs);
    const std::u16string typed = u"Shaw\u2019n " + line_of(b.pairs, u"(talo) ");
    const std::u16string output = u"Shaw's " + line_of(b.pairs, u"(house ");
    const std::u16string as_written = u"Shaw\u2019s " + line_of(b.pairs, u"(house ");
    const std::u16string mended = u"Shaw\u2019s " + line_of(b.pairs, u"(house) ");
    for (const bool by_line : {false, true}) {
      const std::optional<std::u16string> line =
          by_line ? MendTypedMarksByLine(typed, output, true) : MendTypedMarks(typed, output, true);
      ASSERT_TRUE(line.has_value());
      EXPECT_TRUE(*line == (b.mended ? mended : as_written)) << ToUtf8(line->substr(0, 40));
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

// Lines whose rules wrote a known text for each word: a lost mark goes
// around the text written for the word it was typed against, not after a
// count of words.
struct WrittenCase {
  const char* what;
  const char* typed;
  const char* output;
  std::vector<std::pair<const char*, const char*>> written;  // the word taken, the text written
  const char* mended;
};

const WrittenCase kWrittenCases[] = {
    {"a lost pair goes around the quoted word's text", "Poliisin mukaan \"tilanne\" on vakava.",
     "According to police, situation is serious.",
     {{"Poliisin", "Police"}, {"mukaan", "according to police"}, {"tilanne", "situation"},
      {"on", "is"}, {"vakava", "serious"}},
     "According to police, \"situation\" is serious."},
    {"a kept mark of a pair whose other mark was lost goes with it",
     "\"Tilastokeskuksen\" mukaan ty\u00F6tt\u00F6myys kasvoi.",
     "\"According to statistics centre, unemployment grew.",
     {{"Tilastokeskuksen", "Statistics Centre"}, {"mukaan", "according to statistics centre"},
      {"ty\u00F6tt\u00F6myys", "unemployment"}, {"kasvoi", "grew"}},
     "According to \"statistics centre\", unemployment grew."},
    {"a quote closing after a word of several goes after all of them", "(\"Kiitos,\" h\u00E4n sanoi.)",
     "(\"Thank you, he said.)", {{"Kiitos", "thank you"}, {"h\u00E4n", "he"}, {"sanoi", "said"}},
     "(\"Thank you,\" he said.)"},
    {"and after the last word's text inside the quotes", "(\"Olen v\u00E4synyt,\" poika sanoi.)",
     "(\"I am a tired, boy said.)",
     {{"Olen", "i am"}, {"v\u00E4synyt", "tired"}, {"poika", "a tired boy"}, {"sanoi", "said"}},
     "(\"I am a tired,\" boy said.)"},
    {"a pair goes around the texts of all its words, in the output's order",
     "Moni katoaa \"maan alle\" vuodessa.", "Many disappear under the country a year.",
     {{"Moni", "many"}, {"katoaa", "disappear"}, {"maan", "country"}, {"alle", "under the"},
      {"vuodessa", "a year"}},
     "Many disappear \"under the country\" a year."},
    {"an article written before the word stays outside the quotes", "Se oli \"hyv\u00E4\" p\u00E4iv\u00E4.",
     "It was a good day.", {{"Se", "it"}, {"oli", "was"}, {"hyv\u00E4", "a good"}, {"p\u00E4iv\u00E4", "day"}},
     "It was a \"good\" day."},
};

TEST(MendTypedMarks, PutsALostMarkAroundTheTextWrittenForItsWord) {
  for (const WrittenCase& c : kWrittenCases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<std::u16string, std::u16string>> written;
    for (const auto& [taken, text] : c.written) written.emplace_back(FromUtf8(taken), FromUtf8(text));
    size_t next = 0;
    const std::optional<std::u16string> mended =
        MendTypedMarks(FromUtf8(c.typed), FromUtf8(c.output), true, &written, &next);
    ASSERT_TRUE(mended.has_value());
    EXPECT_EQ(ToUtf8(*mended), c.mended);
  }
}

// Each line pairs its words with the written ones from where the line
// before ended, that line needing no mending or not.
TEST(MendTypedMarks, PairsEachLineWithItsOwnWrittenWords) {
  const std::vector<std::pair<std::u16string, std::u16string>> written = {
      {u"Tilanne", u"the situation"}, {u"on", u"is"},         {u"hyv\u00E4", u"good"},
      {u"Poliisin", u"Police"},       {u"mukaan", u"according to police"},
      {u"tilanne", u"situation"},     {u"on", u"is"},         {u"vakava", u"serious"}};
  EXPECT_EQ(MendTypedMarksByLine(u"Tilanne on hyv\u00E4.\nPoliisin mukaan \"tilanne\" on vakava.",
                                 u"The situation is good.\nAccording to police, situation is serious.",
                                 true, written),
            std::u16string(u"The situation is good.\nAccording to police, \"situation\" is serious."));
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

// Words and a full stop.
std::u16string LineOf(const std::vector<std::u16string>& words) {
  std::u16string line;
  for (const std::u16string& w : words) line += (line.empty() ? u"" : u" ") + w;
  return line + u".";
}

// A line of `count` words of the 12 of `vocabulary` at random, with each of
// `marks` kept or not at random, before or after a word at random (never
// after an s, where a quote reads as a plural possessive's apostrophe).
template <class Below>
std::u16string OutputLine(Below& below, size_t count, const std::u16string_view (&vocabulary)[12],
                          std::u16string_view marks) {
  std::vector<std::u16string> out(count);
  for (size_t w = 0; w < count; ++w) out[w] = std::u16string(vocabulary[below(12)]);
  for (const char16_t c : marks) {
    if (below(2) == 0) continue;
    std::u16string& w = out[below(static_cast<uint32_t>(count))];
    if (below(2) == 0 || w.back() == u's')
      w.insert(0, 1, c);
    else
      w += c;
  }
  return LineOf(out);
}

// Whether `part` holds the characters of `whole` in their order, some left
// out.
bool InOrderWithin(std::u16string_view part, std::u16string_view whole) {
  size_t at = 0;
  for (const char16_t c : part) {
    at = whole.find(c, at);
    if (at == std::u16string_view::npos) return false;
    ++at;
  }
  return true;
}

bool IsOpening(char16_t c) { return std::u16string_view(u"([{\u00AB\u201C\u2018").find(c) != std::u16string_view::npos; }
bool IsClosing(char16_t c) { return std::u16string_view(u")]}\u00BB\u201D\u2019").find(c) != std::u16string_view::npos; }
bool IsStop(char16_t c) { return c == u'.' || c == u'!' || c == u'?'; }

// What the mending must never do, for a line typed and its mended output:
// write a mark the user did not type (the output's marks are the typed ones
// in their order, perhaps some pairs left out), make an empty pair, double
// an end mark, glue a quote or a bracket to words on both sides, or pile
// marks at the line's end. Empty where none of these shows.
std::string Fault(std::u16string_view typed, std::u16string_view mended,
                  std::u16string (*marks_of)(std::u16string_view)) {
  const std::u16string typed_marks = marks_of(typed);
  const std::u16string mended_marks = marks_of(mended);
  if (!InOrderWithin(mended_marks, typed_marks)) return "a mark not typed, or out of order";
  for (size_t i = 0; i + 1 < mended.size(); ++i) {
    size_t next = i + 1;
    while (next < mended.size() && mended[next] == u' ') ++next;
    if (next == mended.size()) break;
    const std::u16string pair{mended[i], mended[next]};
    const size_t kind = std::u16string_view(u"([{\u00AB\u201C\u2018").find(mended[i]);
    const bool empty = kind != std::u16string_view::npos &&
                       std::u16string_view(u")]}\u00BB\u201D\u2019")[kind] == mended[next];
    if (empty && typed.find(pair) == std::u16string_view::npos) return "an empty pair";
    if (IsStop(mended[i]) && IsStop(mended[next]) && typed.find(pair) == std::u16string_view::npos)
      return "a doubled end mark";
  }
  for (size_t i = 1; i + 1 < mended.size(); ++i) {
    const char16_t c = mended[i];
    if ((IsOpening(c) || IsClosing(c) || c == u'"') && IsLetter(mended[i - 1]) &&
        IsLetter(mended[i + 1]) && c != u'\u2019') {
      bool typed_so = false;
      for (size_t t = 1; t + 1 < typed.size(); ++t) {
        typed_so = typed_so || (typed[t] == c && IsLetter(typed[t - 1]) && IsLetter(typed[t + 1]));
      }
      if (!typed_so) return "a mark glued to words on both sides";
    }
  }
  // After the last letter: no mark opening a word that is not there, where
  // none was typed, and no pair put in holding nothing.
  const auto tail = [&](std::u16string_view text) {
    size_t last = text.size();
    while (last > 0 && !IsLetter(text[last - 1]) && !IsDigit(text[last - 1])) --last;
    return text.substr(last);
  };
  const std::u16string_view mended_tail = tail(mended);
  const std::u16string_view typed_tail = tail(typed);
  if (std::any_of(mended_tail.begin(), mended_tail.end(), IsOpening) &&
      !std::any_of(typed_tail.begin(), typed_tail.end(), IsOpening)) {
    return "marks piled at the line's end";
  }
  return "";
}

// Lines with marks typed at random around their words, and outputs of other
// words holding a random part of those marks at random places: the mended
// output keeps its words letter for letter, does none of what Fault names,
// and gives back most typed marks (a pair whose word is not to be found
// stays out).
// The words noted one by one as the word loop notes them give every line
// the mending that the whole list of them, paired line after line, gives;
// and the record lets go of what the pairing has passed and keeps texts only
// for the lines that hold a mark. Lines with quoted and bracketed words whose
// marks the output lost, and without marks; written words for each typed
// word, some missing, some added, some taken two at a time.
TEST(MendTypedMarks, PairsTheWordsAsTheyComeAsTheWholeListDoes) {
  const std::pair<std::u16string_view, std::u16string_view> words[] = {
      {u"poliisin", u"police"}, {u"mukaan", u"according to"}, {u"tilanne", u"the situation"},
      {u"on", u"is"},           {u"vakava", u"serious"},       {u"hyv\u00E4", u"good"},
      {u"koira", u"dog"},       {u"haukkuu", u"barks"},        {u"talossa", u"in a house"}};
  uint32_t seed = 20261230;
  const auto below = [&](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int text = 0; text < 200; ++text) {
    std::u16string typed;
    std::u16string output;
    std::vector<std::pair<std::u16string, std::u16string>> written;
    std::vector<std::pair<std::u16string, std::u16string>> lines;
    const size_t line_count = 1 + below(4);
    for (size_t l = 0; l < line_count; ++l) {
      std::vector<std::u16string> typed_words;
      std::vector<std::u16string> output_words;
      const size_t count = 2 + below(6);
      for (size_t w = 0; w < count; ++w) {
        const auto& [word, text_of_word] = words[below(9)];
        typed_words.emplace_back(word);
        output_words.emplace_back(text_of_word);
        switch (below(8)) {
          case 0:
            break;  // none written for it
          case 1:
            written.emplace_back(words[below(9)].first, u"");  // one the line does not show
            written.emplace_back(word, text_of_word);
            break;
          case 2:
            written.emplace_back(std::u16string(word) + u" " + std::u16string(words[below(9)].first), u"");
            break;
          default:
            written.emplace_back(word, text_of_word);
        }
      }
      if (below(2) == 0) {
        std::u16string& quoted = typed_words[below(static_cast<uint32_t>(count))];
        const bool bracket = below(2) == 0;
        quoted = (bracket ? u"(" : u"\"") + quoted + (bracket ? u")" : u"\"");
      }
      lines.emplace_back(LineOf(typed_words), LineOf(output_words));
      typed += (l > 0 ? u"\n" : u"") + lines.back().first;
      output += (l > 0 ? u"\n" : u"") + lines.back().second;
    }
    std::u16string expected;
    size_t next = 0;
    for (const auto& [typed_line, output_line] : lines) {
      expected += (expected.empty() ? u"" : u"\n") +
                  MendTypedMarks(typed_line, output_line, true, written.empty() ? nullptr : &written, &next)
                      .value_or(output_line);
    }
    SCOPED_TRACE(ToUtf8(typed));
    EXPECT_EQ(ToUtf8(MendTypedMarksByLine(typed, output, true, written).value_or(output)), ToUtf8(expected));

    WrittenWordRecord record;
    record.typed = typed;
    for (const auto& [taken, text_of_word] : written) {
      NoteWrittenWord(record, taken, text_of_word);
      // (a typed word waits for at most the written words it may pair with)
      EXPECT_LE(record.pending.size(), size_t{40});
    }
    for (const WrittenWordRecord::TypedLineTexts& line : record.lines) {
      const std::u16string& typed_line = lines[line.number].first;
      EXPECT_NE(typed_line.find_first_of(u"\"("), std::u16string::npos);
    }
  }
}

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
  size_t typed_count = 0;
  size_t kept_count = 0;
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
    const std::u16string typed_line = LineOf(typed);
    // The output: other words, with some of the typed marks kept at random places.
    const std::u16string output_line =
        OutputLine(below, 2 + below(9), output_words, TypedMarkCharacters(typed_line));
    SCOPED_TRACE(ToUtf8(typed_line) + " => " + ToUtf8(output_line));
    const std::u16string mended =
        MendTypedMarks(typed_line, output_line, false).value_or(output_line);
    EXPECT_EQ(ToUtf8(WordCharacters(mended)), ToUtf8(WordCharacters(output_line)));
    EXPECT_EQ(Fault(typed_line, mended, TypedMarkCharacters), "") << ToUtf8(mended);
    typed_count += TypedMarkCharacters(typed_line).size();
    kept_count += TypedMarkCharacters(mended).size();
  }
  // Most come back: the rest were typed around words the random output
  // gives no place for.
  std::cout << kept_count << " of " << typed_count << " typed marks come back\n";
  EXPECT_GE(kept_count * 4, typed_count * 3);
}

// The quotes and brackets of a text, in order; an apostrophe between two
// letters is its word's, no mark.
std::u16string QuotesAndBrackets(std::u16string_view text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool apostrophe = (c == u'\'' || c == u'\u2019') && i > 0 && i + 1 < text.size() &&
                            IsLetter(text[i - 1]) && IsLetter(text[i + 1]);
    if (!apostrophe && std::u16string_view(u"()[]\"'\u2018\u2019\u201C\u201D\u00AB\u00BB").find(c) !=
                           std::u16string_view::npos) {
      out += c;
    }
  }
  return out;
}

// The apostrophes standing between two letters.
size_t ApostrophesInWords(std::u16string_view text) {
  size_t n = 0;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    n += (text[i] == u'\'' || text[i] == u'\u2019') && IsLetter(text[i - 1]) && IsLetter(text[i + 1]);
  }
  return n;
}

// Lines typed with apostrophes inside words (names with O', D' and Mc, a
// Finnish ending after a foreign name, contractions), single and double
// quotes, and stops inside closing quotes, and outputs holding a random
// part of those marks: the mended output keeps its words and their
// apostrophes as the output has them, adds no apostrophe to a word, and
// does none of what Fault names.
TEST(MendTypedMarks, KeepsTheApostrophesOfWordsAndAddsNoMark) {
  const std::u16string_view typed_words[] = {
      u"Martin", u"O'Neill", u"D\u2019Agata", u"McDonnell", u"Shaw\u2019n", u"on",
      u"auto",   u"uusi",    u"ei",           u"don't",     u"koira",       u"tuli"};
  const std::u16string_view output_words[] = {
      u"Martin", u"O'neill", u"D\u2019agata", u"Mcdonnell", u"Shaw's", u"be",
      u"car",    u"new",     u"not",          u"ei",        u"dog",    u"came"};
  const std::pair<std::u16string_view, std::u16string_view> pairs[] = {
      {u"'", u"'"}, {u"\u2018", u"\u2019"}, {u"\"", u"\""}, {u"\u201C", u"\u201D"}, {u"(", u")"}};
  const std::u16string_view stops[] = {u".", u"!", u"?"};
  uint32_t seed = 20261230;
  const auto below = [&](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int line = 0; line < 400; ++line) {
    const size_t words = 2 + below(7);
    std::vector<std::u16string> typed(words);
    for (size_t w = 0; w < words; ++w) typed[w] = std::u16string(typed_words[below(12)]);
    for (size_t k = below(3) + 1; k-- > 0;) {
      const size_t first = below(static_cast<uint32_t>(words));
      const size_t last = std::min(words - 1, first + below(3));
      const auto& [open, close] = pairs[below(5)];
      typed[first].insert(0, open);
      // a stop typed inside the closing mark, now and then
      if (below(3) == 0) typed[last] += stops[below(3)];
      typed[last] += close;
    }
    const std::u16string typed_line = LineOf(typed);
    const std::u16string output_line =
        OutputLine(below, 2 + below(7), output_words, QuotesAndBrackets(typed_line));
    SCOPED_TRACE(ToUtf8(typed_line) + " => " + ToUtf8(output_line));
    const std::u16string mended =
        MendTypedMarks(typed_line, output_line, false).value_or(output_line);
    EXPECT_EQ(ToUtf8(WordCharacters(mended)), ToUtf8(WordCharacters(output_line)));
    EXPECT_EQ(ApostrophesInWords(mended), ApostrophesInWords(output_line)) << ToUtf8(mended);
    EXPECT_EQ(Fault(typed_line, mended, QuotesAndBrackets), "") << ToUtf8(mended);
  }
}

}  // namespace
}  // namespace kelvor
