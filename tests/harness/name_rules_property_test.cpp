// The name rules act only where a name stands. Every given name that
// data/given-names.txt marks as also a word (its small-letter form a
// headword of the dictionaries, a word Voikko reads, a name of the older
// given-name lists) is typed at a sentence's start before a word that is no
// surname: a place in four cases, a place spelled the foreign way, a place
// that is also a listed surname, a country, a firm, a word in small letters
// that is no verb of a person (each name in three of these frames, taken in
// turn); and every title is typed before a headline's verb in "-s" and in
// "-ed". Each output
// must equal the output with the name rules of
// tests/harness/data/name_rules.txt switched off: none of them may change a
// line where no surname and no unknown capitalised word stands next to the
// name.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/name_readings.h"
#include "state/rule_switches.h"
#include "tests/harness/given_name_rows.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor {
namespace {

using typed_marks::NewsTranslator;

// Each name is typed in three of the frames, turn by turn, or in one under
// the sanitizers, whose runs are slower.
constexpr size_t kFramesPerName = given_name_rows::kSanitizedRun ? 1 : 3;

struct Typed {
  bool english = false;
  std::u16string text;
};

using given_name_rows::DataFileRows;

// The names marked "word" in data/given-names.txt, with their language.
std::vector<std::pair<std::u16string, bool>> WordGivenNames() {
  std::vector<std::pair<std::u16string, bool>> names;
  for (const given_name_rows::Row& row : given_name_rows::Rows()) {
    if (row.mark == "word") names.emplace_back(row.name, row.english);
  }
  return names;
}

std::vector<std::string> NameRules() {
  std::string problem;
  std::vector<std::string> rules =
      ReadRuleListFile(std::string(KELVOR_SOURCE_DIR) + "/tests/harness/data/name_rules.txt", problem);
  EXPECT_TRUE(problem.empty()) << problem;
  return rules;
}

std::vector<Typed> Lines(const std::u16string& titles) {
  // A place in four cases, a country, a firm and a small-letter word; a
  // place spelled the foreign way, places that are also surnames, and
  // another firm.
  constexpr std::u16string_view kFinnish[] = {
      u"{G} Helsingiss\u00e4 jatkuu huomenna.", u"{G} Helsingist\u00e4 oli kallis.",
      u"{G} Helsinkiin tuli eilen.",            u"{G} Helsingin keskustassa oli kaunis.",
      u"{G} Ruotsi voittaa huomenna.",          u"{G} Nokia myy yhti\u00f6n.",
      u"{G} on kaunis.",                        u"{G} Chicagossa jatkuu huomenna.",
      u"{G} Laitilassa jatkuu huomenna.",       u"{G} Finnair peruu lennot.",
      u"{G} Riihim\u00e4ell\u00e4 jatkuu huomenna."};
  constexpr std::u16string_view kEnglish[] = {
      u"{G} in London is popular.", u"{G} from London was expensive.", u"{G} to London came yesterday.",
      u"{G} London is big.",        u"{G} Sweden wins tomorrow.",       u"{G} Nokia sells the company.",
      u"{G} is not fixed.",         u"{G} in Washington is popular.",   u"{G} in Lincoln was expensive.",
      u"{G} from Houston came yesterday.",  u"{G} in Jackson is popular."};
  // Every frame meets a share of the names, and the test stays short.
  std::vector<Typed> lines;
  size_t turn = 0;
  for (const auto& [name, english] : WordGivenNames()) {
    const std::span<const std::u16string_view> frames = english ? std::span(kEnglish) : std::span(kFinnish);
    for (size_t k = 0; k < kFramesPerName; ++k) {
      lines.push_back({english, ReplaceAll(frames[(turn + 2 * k) % frames.size()], u"{G}", name)});
    }
    ++turn;
  }
  // A title before a headline's verb.
  std::u16string_view rest = titles;
  while (!rest.empty()) {
    const size_t blank = rest.find(u' ');
    const std::u16string title(rest.substr(0, blank));
    rest = blank == std::u16string_view::npos ? std::u16string_view() : rest.substr(blank + 1);
    if (title.empty()) continue;
    const std::u16string capitalised = Upper(Left(title, 1)) + Mid(title, 2);
    lines.push_back({true, capitalised + u" Warns of Crisis"});
    lines.push_back({true, capitalised + u" Warned of Crisis"});
  }
  return lines;
}

// How many of the lines give another output with the name rules switched
// off; each one is reported.
int LinesTheNameRulesChange(NewsTranslator& english, NewsTranslator& finnish, const std::vector<Typed>& lines) {
  std::vector<std::u16string> with_rules;
  with_rules.reserve(lines.size());
  for (const Typed& line : lines) with_rules.push_back((line.english ? english : finnish)(line.text));
  EXPECT_EQ(SwitchOffRules(NameRules()), "");
  int changed = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u16string without = (lines[i].english ? english : finnish)(lines[i].text);
    if (without == with_rules[i]) continue;
    ++changed;
    ADD_FAILURE() << ToUtf8(lines[i].text) << "\n  with the name rules:    " << ToUtf8(with_rules[i])
                  << "\n  without the name rules: " << ToUtf8(without);
  }
  ClearRuleSwitches();
  return changed;
}

TEST(NameRulesProperty, NoNameRuleChangesALineWithoutASurname) {
  NewsTranslator english(true);
  NewsTranslator finnish(false);
  ASSERT_TRUE(english.ready() && finnish.ready());
  const std::vector<Typed> lines = Lines(english.state().TitleWords.Text());
  ASSERT_GT(lines.size(), 500u * kFramesPerName);
  EXPECT_EQ(LinesTheNameRulesChange(english, finnish, lines), 0) << "of " << lines.size() << " lines";
}

// A given name that is also a word opening a sentence before a verb of
// coming or going is the name, but for a name whose word comes by itself as
// weather and time do ("Sade": rain, "Summer"), which is the name only where
// the clause after the verb shows a person ("Sade tuli kotiin": Sade came
// home; "Sade tuli yllättäen": Rain came unexpectedly). Every such name is
// typed before the verb with a person's destination or company after it,
// and with an adverb or a place after it. With a person after the verb the
// name must come back; with an adverb or a place, a name whose word (the
// word itself in English, its reading with the name rules off in Finnish)
// is a reading of data/sense-lists/weather-readings.txt or a span of time of
// spans-of-time.txt must give the line as the name rules switched off do,
// and any other must come back. Each share is at least 95 % in each
// language.
TEST(NameRulesProperty, VerbOfComingTakesTheNameUnlessItsWordComesByItself) {
  constexpr std::u16string_view kFinnishOut[] = {u"{G} tuli yll\u00e4tt\u00e4en.", u"{G} tulee huomenna.",
                                                 u"{G} saapui Helsinkiin eilen.", u"{G} meni nopeasti ohi."};
  constexpr std::u16string_view kEnglishOut[] = {u"{G} came unexpectedly.", u"{G} comes tomorrow.",
                                                 u"{G} arrived in London yesterday.", u"{G} went quickly."};
  constexpr std::u16string_view kFinnishIn[] = {u"{G} tuli luokseni eilen.", u"{G} meni kouluun.",
                                                u"{G} saapui meille yll\u00e4tt\u00e4en.",
                                                u"{G} tulee huomenna kanssamme.", u"{G} tuli ja sanoi ei."};
  constexpr std::u16string_view kEnglishIn[] = {u"{G} went to school.", u"{G} came to see me.",
                                                u"{G} arrived home yesterday.", u"{G} came and said no."};
  std::u16string by_itself = u" ";
  for (const char* file : {"sense-lists/weather-readings.txt", "sense-lists/spans-of-time.txt"}) {
    for (const auto& fields : DataFileRows(file)) by_itself += FromUtf8(fields[0]) + u" ";
  }
  NewsTranslator english(true);
  NewsTranslator finnish(false);
  ASSERT_TRUE(english.ready() && finnish.ready());
  struct Line {
    Typed typed;
    std::u16string name;
    std::u16string with_rules;
  };
  std::vector<Line> person_after;
  std::vector<Line> no_person_after;
  size_t turn = 0;
  for (const auto& [name, in_english] : WordGivenNames()) {
    using Frames = std::span<const std::u16string_view>;
    const Frames out_frames = in_english ? Frames(kEnglishOut) : Frames(kFinnishOut);
    const Frames in_frames = in_english ? Frames(kEnglishIn) : Frames(kFinnishIn);
    for (size_t k = 0; k < kFramesPerName; ++k) {
      for (const auto& [frames, lines] : {std::pair(in_frames, &person_after), std::pair(out_frames, &no_person_after)}) {
        const Typed typed{in_english, ReplaceAll(frames[(turn + k) % frames.size()], u"{G}", name)};
        lines->push_back({typed, name, (in_english ? english : finnish)(typed.text)});
      }
    }
    ++turn;
  }
  ASSERT_EQ(SwitchOffRules(NameRules()), "");
  std::vector<std::u16string> without_rules;
  for (const Line& line : no_person_after) {
    without_rules.push_back((line.typed.english ? english : finnish)(line.typed.text));
  }
  ClearRuleSwitches();
  // Lines and lost lines: [language][kind], kind 0 a person after the verb,
  // 1 a name whose word comes by itself, 2 any other name.
  int lines[2][3] = {};
  int lost[2][3] = {};
  std::string lost_lines;
  const auto count = [&](const Line& line, int kind, bool kept) {
    ++lines[line.typed.english][kind];
    if (kept) return;
    ++lost[line.typed.english][kind];
    lost_lines += "\n  " + ToUtf8(line.typed.text) + " gave " + ToUtf8(line.with_rules);
  };
  for (const Line& line : person_after) {
    count(line, 0, given_name_rows::NameComesBack(line.with_rules, line.name, line.typed.english));
  }
  for (size_t i = 0; i < no_person_after.size(); ++i) {
    const Line& line = no_person_after[i];
    const std::vector<std::u16string> words = typed_marks::WordsOf(without_rules[i]);
    const size_t noun = !words.empty() && InWordList(u" the a an ", Lower(words[0])) ? 1 : 0;
    const std::u16string word = line.typed.english ? Lower(line.name) : noun < words.size() ? Lower(words[noun]) : u"";
    if (InWordList(by_itself, word)) {
      count(line, 1, line.with_rules == without_rules[i]);
    } else {
      count(line, 2, given_name_rows::NameComesBack(line.with_rules, line.name, line.typed.english));
    }
  }
  for (const bool in_english : {false, true}) {
    for (int kind = 0; kind < 3; ++kind) {
      ASSERT_GT(lines[in_english][kind], 0) << "no line of kind " << kind;
      EXPECT_GE(1.0 - static_cast<double>(lost[in_english][kind]) / lines[in_english][kind], 0.95)
          << (in_english ? "English" : "Finnish") << " text, kind " << kind << ": " << lost[in_english][kind]
          << " of " << lines[in_english][kind] << " lines lost:" << lost_lines;
    }
  }
}

// A headline's verb after a name that opens it stays the verb: every English
// surname of data/surnames.txt and every English given name of
// data/given-names.txt is typed before a verb in "-s", and the verb as typed
// never comes back (joined to the name as its surname, or left untranslated).
TEST(NameRulesProperty, HeadlineVerbAfterANameStaysTheVerb) {
  std::vector<std::u16string> names;
  for (const auto& fields : DataFileRows("surnames.txt")) {
    if (fields.size() == 2 && fields[1] == "en") names.push_back(FromUtf8(fields[0]));
  }
  for (const auto& fields : DataFileRows("given-names.txt")) {
    if (fields.size() >= 3 && fields[2] == "en") names.push_back(FromUtf8(fields[0]));
  }
  ASSERT_GT(names.size(), 1000u);
  NewsTranslator english(true);
  ASSERT_TRUE(english.ready());
  constexpr std::pair<std::u16string_view, std::u16string_view> kHeadlines[] = {
      {u" Warns of Crisis", u"Warns"}, {u" Signs Bill", u"Signs"}};
  int kept = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    // Each name meets one of the headlines, taken in turn.
    const auto& [rest, verb] = kHeadlines[i % std::size(kHeadlines)];
    const std::u16string line = names[i] + std::u16string(rest);
    const std::u16string out = english(line);
    if (!ContainsWholeWords(out, verb)) continue;
    ++kept;
    ADD_FAILURE() << ToUtf8(line) << "\n  gave: " << ToUtf8(out);
  }
  EXPECT_EQ(kept, 0) << "of " << names.size() << " headlines";
}

// The one answer the name rules ask for, after a given name, in each
// direction: a listed surname, a form of a name in -nen, a word the
// dictionary lacks (in Finnish text one written as no Finnish word is) or a
// name with a capital inside is a surname; a place in its case, a firm, a
// headline's verb or noun, a given name, and a listed surname that is a
// common word before another capitalised word are not.
TEST(NameRulesProperty, WhatReadsAsASurname) {
  struct Case {
    bool english;
    std::u16string_view typed;
    std::u16string_view next;
    bool surname;
  };
  constexpr Case kCases[] = {
      {true, u"Gates", u"spoke", true},        {true, u"Kelly", u"", true},
      {true, u"Corbyn's", u"plan", true},      {true, u"VerHagen", u"", true},
      {true, u"Nieminen", u"", true},          {true, u"Passes", u"Senate", false},
      {true, u"Garden", u"", false},           {true, u"Period", u"Ends", false},
      {true, u"Mary", u"", false},             {true, u"Rice", u"Prices", false},
      {true, u"Rice", u"said", true},          {false, u"Virtasen", u"", true},
      {false, u"Koivisto", u"", true},         {false, u"Davey", u"", true},
      {false, u"Helsingiss\u00e4", u"", false}, {false, u"Euroopassa", u"", false},
      {false, u"Hollannista", u"", false},     {false, u"Nordean", u"", false},
      {false, u"Suomi", u"", false},           {false, u"Kuulleet", u"", false},
      {false, u"Assange", u"", true},          {false, u"Lod", u"", true},
      {false, u"Chicagossa", u"", false},      {false, u"Salossa", u"", false},
      {false, u"Finnair", u"", false},         {false, u"David", u"Cameron", false},
  };
  NewsTranslator english(true);
  NewsTranslator finnish(false);
  ASSERT_TRUE(english.ready() && finnish.ready());
  // A run sets the state for its direction.
  english(u"Yes.");
  finnish(u"Kyll\u00e4.");
  for (const Case& c : kCases) {
    State& s = (c.english ? english : finnish).state();
    EXPECT_EQ(ReadsAsSurname(s, c.typed, c.next), c.surname)
        << (c.english ? "en " : "fi ") << ToUtf8(c.typed) << " before \"" << ToUtf8(c.next) << "\"";
  }
  // A listed surname that is also a word, before a headline's verb and the
  // word after it, or before a plural noun and its verb.
  struct RunCase {
    std::u16string_view typed;
    std::u16string_view next;
    std::u16string_view after_next;
    bool surname;
  };
  constexpr RunCase kInRuns[] = {
      {u"Cook", u"Wins", u"Award", true},
      {u"Gates", u"Visits", u"Helsinki", true},
      {u"Rice", u"Prices", u"Rise", false},
  };
  for (const RunCase& c : kInRuns) {
    EXPECT_EQ(ReadsAsSurname(english.state(), c.typed, c.next, c.after_next), c.surname)
        << ToUtf8(c.typed) << " before \"" << ToUtf8(c.next) << " " << ToUtf8(c.after_next) << "\"";
  }
  struct TitleCase {
    std::u16string_view typed;
    std::u16string_view next;
    bool surname;
  };
  constexpr TitleCase kAfterTitle[] = {
      {u"Lamb", u"spoke", true},   {u"Corbyn's", u"plan", true}, {u"Cook", u"", true},
      {u"Warns", u"of", false},    {u"Said", u"No", false},      {u"Dies", u"at", false},
      {u"Visits", u"Helsinki", false}, {u"Executive", u"Mary", false},
  };
  for (const TitleCase& c : kAfterTitle) {
    EXPECT_EQ(ReadsAsSurnameAfterTitle(english.state(), c.typed, c.next), c.surname)
        << "after a title: " << ToUtf8(c.typed) << " before \"" << ToUtf8(c.next) << "\"";
  }
}

}  // namespace
}  // namespace kelvor
