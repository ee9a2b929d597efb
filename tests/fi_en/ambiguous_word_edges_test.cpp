// The edges of the word-sense rules for ambiguous words: a word no rule
// finishes, "should" for every form of "hold", "goes", every "is" of a slot,
// "time" before a modifier, a hyphenated "ja" consumed, "being" clauses, the
// first word's capital, the tracked man's names, and "päästä" consumed at
// the end of a sentence only.
#include <functional>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/link10/link10_rules.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/fi_en/link_rule_case.h"
#include "tests/fi_en/word_state_case.h"

namespace kelvor {
namespace {

using Case = testing::LinkRuleCase;

bool Resolve(State& s) { return ResolveAmbiguousWord(s) != Finish::kGoOn; }

class AmbiguousWordEdgesTest : public testing::FiEnHelperTest {
 protected:
  void Check(const Case& m) {
    testing::RunLinkRuleCase(s, m, {.procedure = fien::kResolveProc, .rules = Resolve});
  }
};

TEST_F(AmbiguousWordEdgesTest, VerbsAndAgreement) {
  const Case cases[] = {
      {{{.what = "a noun no rule finishes leaves everything as it was",
         .source = {"iso", "talo"},
         .target = {"big", "house"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "big|house",
         .codes_out = "05",
         .marks_out = "    "}},
       -801},
      {{{.what = "'holds' before a base-form verb is 'should'",
         .source = {"pitää", "mennä"},
         .target = {"holds", "go"},
         .codes = "03",
         .at = 3,
         .cls = 3,
         .words_out = "should|go",
         .codes_out = "0303",
         .flag_out = 1}},
       801},
      {{{.what = "'to hold' before a base-form verb is 'should'",
         .source = {"pitää", "mennä"},
         .target = {"to hold", "go"},
         .codes = "03",
         .at = 3,
         .cls = 3,
         .words_out = "should|go",
         .codes_out = "0303",
         .flag_out = 1}},
       801},
      {{{.what = "'piti' before a base-form verb is 'should' whatever it was translated",
         .source = {"piti", "mennä"},
         .target = {"kept", "go"},
         .codes = "03",
         .at = 3,
         .cls = 3,
         .words_out = "should|go",
         .codes_out = "0303",
         .flag_out = 1}},
       801},
      {{{.what = "a slot already reading 'should' ends the word the same way",
         .source = {"pitäisi", "mennä"},
         .target = {"should", "go"},
         .codes = "03",
         .at = 3,
         .cls = 3,
         .codes_out = "0303",
         .flag_out = 1}},
       801},
      {{{.what = "'goes' is always 'is going'",
         .source = {"menee"},
         .target = {"goes"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "is going",
         .codes_out = "03",
         .flag_out = 1},
        {},
        3},
       812,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.PluralFlag, 1); }},
      {{{.what = "every 'is' of the slot after a plural noun, as whole words ('this' stays)",
         .source = {"pojat", "ovat"},
         .target = {"boys", "is this is it"},
         .codes = "01",
         .at = 3,
         .cls = 9,
         .previous_plural = 1,
         .words_out = "boys|are this are it",
         .codes_out = "0188",
         .flag_out = 1}},
       814},
      {{{.what = "'time' from 'aika' before a modifier is 'quite', coded as a modifier",
         .source = {"aika", "iso"},
         .target = {"time", "big"},
         .codes = "01",
         .at = 3,
         .cls = 5,
         .words_out = "quite|big"}},
       817,
       nullptr,
       [](const State& st) { EXPECT_EQ(ToUtf8(st.CodeString.substr(0, 2)), "05"); }},
      {{{.what = "a noun before '- ja' joins the modifier with 'and', consuming 'ja'",
         .source = {"kesä", "loma", "ja"},
         .target = {"summer", "holiday"},
         .codes = "05",
         .at = 3,
         .cls = 1,
         .words_out = "summer holiday and",
         .codes_out = "05",
         .flag_out = 1,
         .source_index_out = 5}},
       820,
       [](State& st) { st.setTokenAt(4, u"- "); }},
  };
  for (const auto& c : cases) Check(c);
}

TEST_F(AmbiguousWordEdgesTest, ClausesNamesAndFirstWords) {
  const Case cases[] = {
      {{{.what = "a noun after a 'pr' phrase and 'being': 'X which is ...', four slots back",
         .source = {"puutarhassa", "oleva", "talo"},
         .target = {"in the garden", "being", "house"},
         .codes = "0188",
         .at = 5,
         .marks = {{1, "pr"}},
         .cls = 1,
         .words_out = "house which is in the garden",
         .codes_out = "88",
         .flag_out = 1,
         .marks_out = "  "}},
       823},
      {{{.what = "a plural noun after a 'pr' phrase and 'being': 'which are'",
         .source = {"puutarhassa", "olevat", "talot"},
         .target = {"in the garden", "being", "houses"},
         .codes = "0188",
         .at = 5,
         .marks = {{1, "pr"}},
         .cls = 1,
         .codes_out = "88",
         .flag_out = 1},
        {.plural = 1}},
       823,
       nullptr,
       [](const State& st) {
         EXPECT_NE(ToUtf8(st.slotAt(1)).find(" which are in the garden"), std::string::npos);
       }},
      {{{.what = "the first word of a sentence loses its capital",
         .source = {"Talo"},
         .target = {"House"},
         .codes = "",
         .at = 1,
         .cls = 1,
         .words_out = "house"}},
       839},
      {{{.what = "a later word keeps its capital",
         .source = {"talo", "Matin"},
         .target = {"house", "Helsinki"},
         .codes = "01",
         .at = 3,
         .cls = 2,
         .words_out = "house|Helsinki"}},
       -839},
      {{{.what = "the given name alone makes 'his'",
         .source = {"Matti"},
         .target = {"Matti"},
         .codes = "",
         .at = 1,
         .cls = 2},
        {.tracked = "her"}},
       849,
       nullptr,
       [](const State& st) { EXPECT_EQ(ToUtf8(st.TrackedPossessive), "his"); }},
      {{{.what = "given name and surname together make 'his'",
         .source = {"Matti", "Virtanen"},
         .target = {"Matti Virtanen"},
         .codes = "",
         .at = 1,
         .cls = 2},
        {.tracked = "her"}},
       849},
      {{{.what = "a name slot with a further word is not the name",
         .source = {"Matti", "sanoi"},
         .target = {"Matti said"},
         .codes = "",
         .at = 1,
         .cls = 2},
        {.tracked = "her"}},
       -849},
      {{{.what = "'could have' with 'päästä' last: the word is emptied and the sentence shortened",
         .source = {"olisi", "sinne", "päästä"},
         .target = {"could have"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "could have got"}},
       855,
       nullptr,
       [](const State& st) {
         EXPECT_EQ(ToUtf8(st.tokenRef(5)), "");
         EXPECT_EQ(st.SourceTokenCount, 3);
       }},
      {{{.what = "'could have' with 'päästä' before a later word: the sentence keeps its length",
         .source = {"olisi", "sinne", "päästä", "nyt"},
         .target = {"could have"},
         .codes = "",
         .at = 1,
         .cls = 9,
         .words_out = "could have got"}},
       855,
       nullptr,
       [](const State& st) { EXPECT_EQ(st.SourceTokenCount, 7); }},
  };
  for (const auto& c : cases) Check(c);
}

}  // namespace
}  // namespace kelvor
