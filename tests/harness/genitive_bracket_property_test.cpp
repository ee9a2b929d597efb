// A bracket typed between a Finnish genitive and its postposition, as a
// class, with the shipped data: every genitive of the table (a common noun,
// a name, an abbreviation with its colon, a noun after a modifier) with every
// bracket (an abbreviation, one with a stop, a name, a common word, a number,
// two words, two abbreviations) before every postposition of the table,
// opening a sentence, after a verb and after a verb's object. Each line's
// translation is the translation of the same line without the bracket, with
// the bracket's translation right after the genitive's words; the lines
// known to read otherwise are listed in data/genitive_bracket_known_losses.tsv
// with their output today. And the bracket elsewhere (after a subject, after
// an object, after a word in another case, before a verb or a noun) leaves
// the output as it is with the rules that carry the bracket switched off.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/harness/rules_switched_off_check.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor {
namespace {

using typed_marks::NewsTranslator;

// Finnish words and the English the translation shows for them: for a
// genitive, the word its translation ends with; for a bracket, the
// bracket's words.
struct Shown {
  std::u16string_view finnish;
  std::u16string_view english;
};
constexpr Shown kGenitives[] = {
    {u"komission", u"commission"},     {u"presidentin", u"president"},   {u"yrityksen", u"company"},
    {u"Virtasen", u"Virtanen"},        {u"Suomen", u"Finland"},          {u"YK:n", u"UN"},
    {u"EU:n", u"EU"},                  {u"uuden komission", u"commission"}, {u"suuren yrityksen", u"company"},
};
constexpr Shown kBrackets[] = {
    {u"EU", u"EU"},
    {u"UN", u"UN"},
    {u"kesk.", u"kesk."},
    {u"Niinist\u00F6", u"Niinist\u00F6"},
    {u"Sauli Niinist\u00F6", u"Sauli Niinist\u00F6"},
    {u"is\u00E4", u"father"},
    {u"2020", u"2020"},
    {u"Euroopan unioni", u"European Union"},
    {u"EU, YK", u"EU, UN"},
};

constexpr std::u16string_view kPostpositions[] = {
    u"mukaan",   u"kanssa", u"takia",  u"vuoksi",       u"j\u00E4lkeen", u"aikana",  u"kautta",
    u"luona",    u"luokse", u"lis\u00E4ksi", u"puolesta", u"takana", u"edess\u00E4", u"avulla",
    u"ansiosta", u"sijaan", u"osalta", u"l\u00E4hell\u00E4", u"alla", u"vieress\u00E4", u"ymp\u00E4rill\u00E4",
};

// The frames the genitive phrase stands in: "%" is the phrase.
constexpr std::u16string_view kFrames[] = {u"% talous kasvaa.", u"H\u00E4n puhui % eilen.",
                                           u"Tapasin h\u00E4net % eilen."};

std::u16string Framed(std::u16string_view frame, std::u16string_view phrase) {
  std::u16string text(frame);
  return text.replace(text.find(u'%'), 1, phrase);
}

// The text with its first letter in capitals (the phrase opening a frame).
std::u16string Opening(std::u16string_view frame, std::u16string text) {
  if (frame.front() == u'%' && !text.empty()) text[0] = UpperChar(text[0]);
  return text;
}

// What is wrong with a line's output beside the bare line's; empty when
// nothing is.
std::string Problem(const std::u16string& out, const std::u16string& bare, const Shown& genitive,
                    const Shown& bracket) {
  const std::u16string shown = u" (" + std::u16string(bracket.english) + u")";
  const size_t at = out.find(shown);
  if (at == std::u16string::npos) return "the bracket's words are not shown";
  const std::u16string before = Lower(out.substr(0, at));
  const std::u16string head = Lower(genitive.english);
  // (a person's place: "at Virtanen's (Matti) place")
  if (!EndsWith(before, head) && !EndsWith(before, head + u"'s"))
    return "the bracket does not follow the genitive's words \"" + ToUtf8(genitive.english) + "\"";
  if (out.substr(0, at) + out.substr(at + shown.size()) != bare)
    return "the words differ from the bare line's: " + ToUtf8(bare);
  return "";
}

// The lines known to break the property, each with its output today
// (data/genitive_bracket_known_losses.tsv): input, tab, output.
std::map<std::u16string, std::u16string> KnownLosses() {
  std::map<std::u16string, std::u16string> losses;
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/tests/harness/data/genitive_bracket_known_losses.tsv");
  std::string row;
  while (std::getline(in, row)) {
    const size_t tab = row.find('\t');
    if (row.empty() || row[0] == '#' || tab == std::string::npos) continue;
    losses[FromUtf8(row.substr(0, tab))] = FromUtf8(row.substr(tab + 1));
  }
  return losses;
}

TEST(GenitiveBracketProperty, TheBracketStaysWithTheGenitiveBeforeItsPostposition) {
  NewsTranslator translate(false);
  ASSERT_TRUE(translate.ready());
  const std::map<std::u16string, std::u16string> known = KnownLosses();
  int lines = 0;
  for (const std::u16string_view frame : kFrames) {
    for (const Shown& genitive : kGenitives) {
      for (const std::u16string_view postposition : kPostpositions) {
        const std::u16string bare_phrase =
            Opening(frame, std::u16string(genitive.finnish) + u" " + std::u16string(postposition));
        const std::u16string bare = translate(Framed(frame, bare_phrase));
        for (const Shown& bracket : kBrackets) {
          const std::u16string phrase = Opening(frame, std::u16string(genitive.finnish) + u" (" +
                                                           std::u16string(bracket.finnish) + u") " +
                                                           std::u16string(postposition));
          const std::u16string text = Framed(frame, phrase);
          const std::u16string out = translate(text);
          ++lines;
          const std::string problem = Problem(out, bare, genitive, bracket);
          const auto listed = known.find(text);
          if (listed != known.end()) {
            EXPECT_NE(problem, "") << "now right: remove it from the list\n  input:  " << ToUtf8(text);
            EXPECT_EQ(ToUtf8(out), ToUtf8(listed->second)) << "a known loss changed\n  input:  " << ToUtf8(text);
            continue;
          }
          EXPECT_EQ(problem, "") << "\n  input:  " << ToUtf8(text) << "\n  output: " << ToUtf8(out);
        }
      }
    }
  }
  EXPECT_GT(lines, 4000);
}

TEST(GenitiveBracketProperty, ABracketElsewhereStaysAsItWas) {
  NewsTranslator translate(false);
  ASSERT_TRUE(translate.ready());
  // "%" is a bracket of the table above.
  constexpr std::u16string_view kElsewhere[] = {
      u"Komissio (%) ehdotti uutta lakia.",       // after a subject
      u"Presidentti (%) puhui eilen.",
      u"N\u00E4in presidentin (%) eilen.",         // after an object
      u"H\u00E4n tapasi Virtasen (%) kotona.",
      u"H\u00E4n puhui komissiolle (%) eilen.",   // after a word in another case
      u"H\u00E4n asui talossa (%) l\u00E4hell\u00E4.",
      u"H\u00E4n l\u00E4hti kotiin (%) j\u00E4lkeen.",
      u"Komission (%) ehdotus hyv\u00E4ksyttiin.",  // after a genitive, before a noun
      u"YK:n (%) p\u00E4\u00E4sihteeri puhui.",
      u"Komission (%) pit\u00E4\u00E4 toimia.",     // before a verb
  };
  std::vector<std::u16string> lines;
  for (const std::u16string_view frame : kElsewhere) {
    for (const Shown& bracket : kBrackets) lines.push_back(ReplaceAll(frame, u"%", bracket.finnish));
  }
  // A mark between the bracket and the postposition.
  for (const Shown& bracket : kBrackets) {
    lines.push_back(u"Yrityksen (" + std::u16string(bracket.finnish) + u"), mukaan talous kasvaa.");
  }
  const int changed =
      rules_switched_off::LinesChanged(translate, lines, {"RuleChainHead#100008", "RuleChainHead#100009", "RuleChainHead#100010", "RuleLink5#90003"});
  EXPECT_EQ(changed, 0) << "of " << lines.size() << " lines";
}

}  // namespace
}  // namespace kelvor
