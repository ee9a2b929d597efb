// The edges of link 10's rules for prepositional phrases, numbers, word
// fixes and first words: codes searched at code boundaries, ordinals and
// capitalised number words, degree words at the head of a sentence, "flags"
// only after a modifier, years and empty slots, every "he" of a slot, a
// first word with a pending preposition, and the rules a first word never
// reaches.
//
// The "is " to "are" fix cannot be reached from any input: the link's
// opening rules trim the slot, so it never ends in a blank; a slot "is"
// without the blank does not fire it.
#include <functional>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/link10/link10_rules.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using Case = testing::LinkRuleCase;

bool RunPrepositionalRules(State& s) {
  fien::Link10Locals v;
  return fien::Link10PrepositionalRules(s, v);
}

class Link10PrepositionalEdgesTest : public testing::FiEnHelperTest {
 protected:
  void Check(const Case& m) {
    testing::RunLinkRuleCase(s, m,
                             {.procedure = fien::kLink10Proc, .rules = RunPrepositionalRules});
  }
};

TEST_F(Link10PrepositionalEdgesTest, CodesNumbersAndDegreeWords) {
  const Case cases[] = {
      {{{.what = "'97' then '88' hold no negation code: codes are searched at their boundaries",
         .source = {"kuka", "ja", "käytetty"},
         .target = {"who", "and", "use"},
         .codes = "9788",
         .at = 5,
         .cls = 3,
         .words_out = "who|and|is used",
         .codes_out = "978803",
         .flag_out = 1,
         .marks_out = "    pp"},
        {.pending = "is", .verb_form = 2}},
       508},
      {{{.what = "a negation code before blocks the 'is' perfect",
         .source = {"ei", "ja", "tehty"},
         .target = {"not", "and", "do"},
         .codes = "7888",
         .at = 5,
         .cls = 3},
        {.pending = "is", .verb_form = 2}},
       -508},
      {{{.what = "an ordinal in digits and letters is a number: coded as a numeral",
         .source = {"hän", "5."},
         .target = {"he", "5th"},
         .codes = "29",
         .at = 3,
         .cls = 9,
         .codes_out = "2905",
         .flag_out = 1,
         .marks_out = "  Nu"}},
       512},
      {{{.what = "a number word with a capital is not in the number list",
         .source = {"hän", "Viisi"},
         .target = {"he", "Five"},
         .codes = "29",
         .at = 3,
         .cls = 9}},
       -512},
      {{{.what = "a figure after a capitalised 'Noin' in the source joins the word before it, "
                 "whatever that word's translation",
         .source = {"Noin", "5"},
         .target = {"Approximately", "5"},
         .codes = "09",
         .at = 3,
         .cls = 9,
         .words_out = "Approximately 5",
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "Nu"}},
       512},
      {{{.what = "a first-word figure is coded as the first modifier: the number rule needs a "
                 "word before",
         .source = {"5"},
         .target = {"5"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .codes_out = "05",
         .flag_out = 1}},
       -512},
      {{{.what = "'flags' after a modifier is 'tickets'",
         .source = {"kaksi", "lippua"},
         .target = {"two", "flags"},
         .codes = "05",
         .at = 3,
         .cls = 9,
         .words_out = "two|tickets"}},
       513},
      {{{.what = "'flags' after a noun stays",
         .source = {"talo", "liput"},
         .target = {"house", "flags"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .words_out = "house|flags"}},
       -513},
      {{{.what = "two years joined by a dash are a modifier",
         .source = {"1995-1996"},
         .target = {"1995-1996"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .codes_out = "05",
         .flag_out = 1},
        {},
        5},
       520},
      {{{.what = "an ordinal in digits and letters fails the last-character test",
         .source = {"5."},
         .target = {"5th"},
         .codes = "",
         .at = 1,
         .cls = 1},
        {},
        1},
       -520},
      {{{.what = "an empty slot is no number: an empty text begins and ends with no digit",
         .source = {"-"},
         .target = {""},
         .codes = "",
         .at = 1,
         .cls = 1},
        {},
        1},
       -520},
  };
  for (const auto& c : cases) Check(c);
}

TEST_F(Link10PrepositionalEdgesTest, WordFixesAndFirstWords) {
  const Case cases[] = {
      {{{.what = "every 'he' of a slot after a tracked 'her', as whole words ('the' stays)",
         .source = {"hän", "sanoi"},
         .target = {"he said the man he met"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "she said the man she met"},
        {.tracked = "her"}},
       527},
      {{{.what = "a slot 'is' without its blank is not the fix's 'is '",
         .source = {"pojat", "on"},
         .target = {"boys", "is"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .previous_plural = 1,
         .words_out = "boys|is"}},
       -529},
      {{{.what = "a first word with a pending preposition takes it and a blank",
         .source = {"Helsingissä", "on"},
         .target = {"Helsinki"},
         .codes = "",
         .at = 1,
         .cls = 2,
         .words_out = "in Helsinki",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "pr"},
        {.pending = "in"}},
       535},
      {{{.what = "a first word typed in capitals takes 'the' and a capital",
         .source = {"YK:SSA", "on"},
         .target = {"un"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "in the Un",
         .codes_out = "01",
         .flag_out = 1,
         .marks_out = "pr"},
        {.pending = "in"}},
       535},
      {{{.what = "a first modifier with no pending word is coded as a modifier, no mark",
         .source = {"iso", "talo"},
         .target = {"big"},
         .codes = "",
         .at = 1,
         .cls = 5,
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "  "}},
       547},
      {{{.what = "a first modifier flagged as a genitive is marked 'g1'",
         .source = {"ison", "talon"},
         .target = {"big"},
         .codes = "",
         .at = 1,
         .cls = 5,
         .genitives = {1},
         .codes_out = "05",
         .flag_out = 1,
         .marks_out = "g1"}},
       547},
      {{{.what = "a first word after no 'ja' keeps the tracked possessive",
         .source = {"talo"},
         .target = {"house"},
         .codes = "",
         .at = 1,
         .cls = 1},
        {.tracked = "its"}},
       -536},
  };
  for (const auto& c : cases) Check(c);
}

}  // namespace
}  // namespace kelvor
