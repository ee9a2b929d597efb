// Typed numbers as a class, with the shipped data: every number the user
// typed comes back in the translation. The lines are every news line of
// data/news/ in both directions, and lines generated from a fixed list of
// clauses: "at", "for", "to" or "by" (or a Finnish case ending) and a number
// with its unit before each kind of time phrase ("yesterday", "all day", "on
// Monday", "last year", "an hour", "this morning"), in both directions.
//
// A number is compared by its runs of digits, so that what the translation
// may change around the digits passes: thousands written "1,000", "1 000" or
// "1.000", a decimal point or comma, a time's colon or point ("10:30",
// "10.30"), an ordinal's ending or point ("15th", "15."), a decade's
// ending ("1990s", "1990-luvulla"), a currency sign or a per cent sign.
// The one conversion that changes digits is the clock time typed with "am"
// or "pm" (english/lookup/number_expression.cpp), which Finnish writes on the
// 24-hour clock: "5pm" and "5 p.m." come back as "kello 17", "12am" as
// "kello 0", or as typed where the rule does not read it ("9.05 PM"). Any
// other run of digits the output lacks is a lost number.
//
// A line that loses a number and is listed in kKnownLosses below, with the
// runs it loses and the class of the loss, is a known loss; a listed line
// that now keeps every number fails with "now kept: remove it from the
// list", so the list only gets shorter.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor {
namespace {

bool Digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// One run of digits from position `i` of a text, where a digit starts, to
// `end`: a number written in groups of three after a separator ("1,200",
// "10 000", "1.500") is read as one run, as the separator may be written
// either way or left out.
std::u16string RunAt(std::u16string_view text, size_t i, size_t& end) {
  std::u16string run;
  while (i < text.size() && Digit(text[i])) run += text[i++];
  const auto separator = [](char16_t c) {
    return c == u',' || c == u'.' || c == u' ' || c == u'\u00A0';
  };
  const bool grouped = run.size() <= 3;  // a first group of a number in groups
  while (grouped && i + 3 < text.size()) {
    if (!separator(text[i]) || !Digit(text[i + 1]) || !Digit(text[i + 2]) || !Digit(text[i + 3]) ||
        (i + 4 < text.size() && Digit(text[i + 4])))
      break;
    run += text.substr(i + 1, 3);
    i += 4;
  }
  end = i;
  return run;
}

// The runs of digits of a text.
std::vector<std::u16string> DigitRuns(std::u16string_view text) {
  std::vector<std::u16string> runs;
  size_t i = 0;
  while (i < text.size()) {
    if (!Digit(text[i])) {
      ++i;
      continue;
    }
    runs.push_back(RunAt(text, i, i));
  }
  return runs;
}

// "am" or "pm" right after position `at` of a text (a blank between them
// allowed, "a.m." and "p.m." too): 'a', 'p' or 0.
char16_t MeridiemAfter(std::u16string_view text, size_t at) {
  if (at < text.size() && text[at] == u' ') ++at;
  if (at + 1 >= text.size()) return 0;
  const char16_t first = LowerChar(text[at]);
  if (first != u'a' && first != u'p') return 0;
  size_t m = at + 1;
  if (text[m] == u'.') ++m;
  if (m >= text.size() || LowerChar(text[m]) != u'm') return 0;
  ++m;
  if (m < text.size() && text[m] == u'.') ++m;
  if (m < text.size() && (IsLetter(text[m]) || Digit(text[m]))) return 0;
  return first;
}

// A run of digits a translation must hold, in one of its forms.
using Forms = std::vector<std::u16string>;

// The runs of digits a translation of a text must hold: in English text a
// clock time with "am" or "pm" may count its hour on the 24-hour clock.
std::vector<Forms> ExpectedRuns(std::u16string_view text, bool english) {
  std::vector<Forms> runs;
  if (!english) {
    for (std::u16string& run : DigitRuns(text)) runs.push_back({std::move(run)});
    return runs;
  }
  size_t i = 0;
  while (i < text.size()) {
    if (!Digit(text[i])) {
      ++i;
      continue;
    }
    // an hour of one or two digits, its minutes after a colon or a point
    size_t end = i;
    while (end < text.size() && Digit(text[end])) ++end;
    const std::u16string hour(text.substr(i, end - i));
    std::u16string minutes;
    if (end + 2 < text.size() && (text[end] == u':' || text[end] == u'.') &&
        Digit(text[end + 1]) && Digit(text[end + 2]) &&
        (end + 3 == text.size() || !Digit(text[end + 3]))) {
      minutes = std::u16string(text.substr(end + 1, 2));
      end += 3;
    }
    const bool clock = hour.size() <= 2 && MeridiemAfter(text, end) != 0 &&
                       (i == 0 || !IsLetter(text[i - 1]));
    const int value = hour.size() <= 2 ? std::stoi(ToUtf8(hour)) : 0;
    if (clock && value >= 1 && value <= 12) {
      int h = value;
      if (MeridiemAfter(text, end) == u'p' && h < 12) h += 12;
      if (MeridiemAfter(text, end) == u'a' && h == 12) h = 0;
      runs.push_back({FromUtf8(std::to_string(h)), hour});
      if (!minutes.empty()) runs.push_back({minutes});
      i = end;
      continue;
    }
    runs.push_back({RunAt(text, i, i)});
  }
  return runs;
}

// The runs of `expected` that `out` lacks in every form, in order, each as
// often as it is lacking.
std::vector<std::u16string> Lost(const std::vector<Forms>& expected,
                                 const std::vector<std::u16string>& out) {
  std::map<std::u16string, int> have;
  for (const std::u16string& run : out) ++have[run];
  std::vector<std::u16string> lost;
  for (const Forms& forms : expected) {
    const auto form = std::find_if(forms.begin(), forms.end(),
                                   [&](const std::u16string& f) { return have[f] > 0; });
    if (form != forms.end()) {
      --have[*form];
    } else {
      lost.push_back(forms.front());
    }
  }
  return lost;
}

// The first form of each run.
std::vector<std::u16string> FirstForms(const std::vector<Forms>& runs) {
  std::vector<std::u16string> first;
  for (const Forms& forms : runs) first.push_back(forms.front());
  return first;
}

std::string Joined(const std::vector<std::u16string>& runs) {
  std::string out;
  for (const std::u16string& run : runs) out += (out.empty() ? "" : " ") + ToUtf8(run);
  return out;
}

struct Typed {
  bool english = false;
  std::u16string text;
  std::string source;  // where the line comes from, for the report
};

// "at", "for", "to" or "by", a number and its unit before a time phrase,
// after clauses of several verbs and subjects.
std::vector<Typed> GeneratedEnglish() {
  constexpr std::u16string_view kClauses[] = {
      u"The water stayed", u"The car drove", u"The shares closed", u"Prices rose",
      u"The temperature fell", u"We worked", u"She ran",
  };
  constexpr std::u16string_view kPrepositions[] = {u"at", u"for", u"to", u"by"};
  constexpr std::u16string_view kNumbers[] = {u"20", u"100", u"15", u"3.5", u"1,200", u"7", u"45"};
  constexpr std::u16string_view kUnits[] = {u"degrees", u"kilometres", u"dollars", u"euros",
                                            u"per cent", u"hours", u"metres", u"minutes"};
  constexpr std::u16string_view kTimes[] = {u"yesterday", u"all day",     u"on Monday",
                                            u"last year", u"an hour",     u"this morning"};
  std::vector<Typed> lines;
  size_t turn = 0;
  for (const std::u16string_view clause : kClauses) {
    for (const std::u16string_view preposition : kPrepositions) {
      for (const std::u16string_view unit : kUnits) {
        for (const std::u16string_view time : kTimes) {
          const std::u16string_view number = kNumbers[turn++ % std::size(kNumbers)];
          lines.push_back({true,
                           std::u16string(clause) + u" " + std::u16string(preposition) + u" " +
                               std::u16string(number) + u" " + std::u16string(unit) + u" " +
                               std::u16string(time) + u".",
                           "generated English lines"});
        }
      }
    }
  }
  return lines;
}

// A unit in the cases Finnish gives where English says "at", "to", "by" and
// "for".
struct FinnishUnit {
  std::u16string_view forms[4];
};

// A number and its unit in a case before a time phrase, after clauses of
// several verbs and subjects.
std::vector<Typed> GeneratedFinnish() {
  constexpr std::u16string_view kClauses[] = {
      u"Vesi pysyi", u"Auto ajoi", u"Osakkeet sulkeutuivat", u"Hinnat nousivat",
      u"L\u00e4mp\u00f6tila laski", u"Me ty\u00f6skentelimme", u"H\u00e4n juoksi",
  };
  constexpr FinnishUnit kUnits[] = {
      {{u"asteessa", u"asteeseen", u"asteella", u"asteeksi"}},
      {{u"kilometriss\u00e4", u"kilometriin", u"kilometrill\u00e4", u"kilometriksi"}},
      {{u"dollarissa", u"dollariin", u"dollarilla", u"dollariksi"}},
      {{u"eurossa", u"euroon", u"eurolla", u"euroksi"}},
      {{u"prosentissa", u"prosenttiin", u"prosentilla", u"prosentiksi"}},
      {{u"tunnissa", u"tuntiin", u"tunnilla", u"tunniksi"}},
      {{u"metriss\u00e4", u"metriin", u"metrill\u00e4", u"metriksi"}},
      {{u"minuutissa", u"minuuttiin", u"minuutilla", u"minuutiksi"}},
  };
  constexpr std::u16string_view kNumbers[] = {u"20", u"100", u"15", u"3,5", u"1 200", u"7", u"45"};
  constexpr std::u16string_view kTimes[] = {u"eilen", u"koko p\u00e4iv\u00e4n", u"maanantaina",
                                            u"viime vuonna", u"tunnissa", u"t\u00e4n\u00e4 aamuna"};
  std::vector<Typed> lines;
  size_t turn = 0;
  for (const std::u16string_view clause : kClauses) {
    for (size_t c = 0; c < 4; ++c) {
      for (const FinnishUnit& unit : kUnits) {
        for (const std::u16string_view time : kTimes) {
          const std::u16string_view number = kNumbers[turn++ % std::size(kNumbers)];
          lines.push_back({false,
                           std::u16string(clause) + u" " + std::u16string(number) + u" " +
                               std::u16string(unit.forms[c]) + u" " + std::u16string(time) + u".",
                           "generated Finnish lines"});
        }
      }
    }
  }
  return lines;
}

// The lines known to lose a number, each with the runs it loses and the
// class of the loss. None today: a line that loses a number is a fault to
// mend; one that cannot be mended yet is listed here with its class, and the
// list only gets shorter.
struct KnownLoss {
  std::string_view from;  // "en" or "fi"
  std::u16string_view text;
  std::string_view lost;  // the runs lost, as the report writes them
  std::string_view why;   // the class of the loss
};
const std::vector<KnownLoss> kKnownLosses = {};

void CheckNumbers(const std::vector<Typed>& lines) {
  typed_marks::NewsTranslator finnish(false);
  typed_marks::NewsTranslator english(true);
  ASSERT_TRUE(finnish.ready() && english.ready());
  std::map<std::string, int> checked;
  std::map<std::string, int> losses;
  std::map<std::string, bool> still_lost;
  for (const Typed& line : lines) {
    const std::u16string out = line.english ? english(line.text) : finnish(line.text);
    const std::vector<std::u16string> lost =
        Lost(ExpectedRuns(line.text, line.english), DigitRuns(out));
    ++checked[line.source];
    const std::string_view from = line.english ? "en" : "fi";
    const auto listed = std::find_if(kKnownLosses.begin(), kKnownLosses.end(), [&](const KnownLoss& k) {
      return k.from == from && k.text == line.text;
    });
    if (lost.empty()) continue;
    ++losses[line.source];
    if (listed != kKnownLosses.end() && listed->lost == Joined(lost)) {
      still_lost[std::string(from) + ToUtf8(line.text)] = true;
      continue;
    }
    ADD_FAILURE() << from << "\t" << ToUtf8(line.text) << "\nloses " << Joined(lost) << ": "
                  << ToUtf8(out);
  }
  for (const KnownLoss& k : kKnownLosses) {
    if (!still_lost[std::string(k.from) + ToUtf8(std::u16string(k.text))])
      ADD_FAILURE() << k.from << "\t" << ToUtf8(std::u16string(k.text))
                    << "\nnow kept (or not checked): remove it from the list";
  }
  for (const auto& [source, count] : checked) {
    std::cout << source << ": " << losses[source] << " of " << count << " lines lose a number\n";
  }
}

TEST(TypedNumbers, RunsOfDigitsAsTheTestReadsThem) {
  struct Case {
    bool english;
    std::u16string_view text;
    std::string runs;
  };
  const Case cases[] = {
      {true, u"It cost 1,200 euros, 3.5 more.", "1200 3 5"},
      {false, u"Se maksoi 10 000 euroa ja 1.500 dollaria.", "10000 1500"},
      {true, u"We met at 5pm and at 10.30 p.m. on May 15th.", "17 22 30 15"},
      {true, u"It was 12am, then 9 am.", "0 9"},
      {true, u"He was 5 10 tall in 1990 2000.", "5 10 1990 2000"},
      {false, u"Kello 17.30 alkoi 3. kierros.", "17 30 3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Joined(FirstForms(ExpectedRuns(c.text, c.english))), c.runs)
        << ToUtf8(std::u16string(c.text));
  }
  // A run typed twice comes back twice; a clock time may come back as typed.
  EXPECT_EQ(Joined(Lost(ExpectedRuns(u"5 5 6", false), DigitRuns(u"5 6"))), "5");
  EXPECT_EQ(Joined(Lost(ExpectedRuns(u"at 9.05 PM", true), DigitRuns(u"9.05"))), "");
  EXPECT_EQ(Joined(Lost(ExpectedRuns(u"at 9.05 PM", true), DigitRuns(u"kello 21.05"))), "");
  EXPECT_EQ(Joined(Lost(ExpectedRuns(u"at 9.05 PM", true), DigitRuns(u"kello 21"))), "05");
}

TEST(TypedNumbers, EveryNumberTypedComesBack) {
  std::vector<Typed> lines;
  for (const bool english : {false, true}) {
    for (const std::u16string& text : typed_marks::NewsLines(english))
      lines.push_back({english, text, english ? "English news" : "Finnish news"});
  }
  for (Typed& line : GeneratedEnglish()) lines.push_back(std::move(line));
  for (Typed& line : GeneratedFinnish()) lines.push_back(std::move(line));
  CheckNumbers(lines);
}

}  // namespace
}  // namespace kelvor
