// Every rule of the paradigm generator's noun and verb modes and every row of
// the noun override table, each with a sample word it fires on: the word's
// principal forms are built and the Finnish speller is asked that each is a
// word. The samples are in data/paradigm_rule_words.tsv beside this file,
// with the forms a row builds wrong today (and the right ones) and the forms
// a row is meant to leave as no word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/rule_counts.h"
#include "state/rule_registry.h"
#include "state/state.h"
#include "tests/paradigm/principal_forms.h"
#include "tests/support/finnish_speller.h"
#include "tests/support/shipped_morphology.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {
namespace {

constexpr const char* kProcedure = "BuildFinnishParadigm";
// The files whose rules each need a sample word.
constexpr std::string_view kRuleFiles[] = {
    "wordforms/finnish/noun_override_table.h:",
    "wordforms/finnish/noun_mode.cpp:",
    "wordforms/finnish/verb_mode.cpp:",
};

struct Sample {
  int line = 0;
  int rule = 0;
  int mode = 0;  // 0: no word reaches the rule (the reason in `faults`)
  std::u16string word;
  std::string faults;      // "name=built>right" blank-separated
  std::string not_words;   // "name=built" blank-separated: meant to be no word
};

std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, sep)) out.push_back(field);
  return out;
}

std::vector<Sample> LoadSamples() {
  std::ifstream in(std::string(KELVOR_SOURCE_DIR) + "/tests/paradigm/data/paradigm_rule_words.tsv");
  std::vector<Sample> out;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Split(line, '\t');
    Sample sample;
    sample.line = n;
    sample.rule = f.size() > 0 ? std::stoi(f[0]) : 0;
    const std::string mode = f.size() > 1 ? f[1] : "";
    sample.mode = mode == "noun" ? kParadigmNoun : mode == "verb" ? kParadigmVerb : 0;
    if (f.size() > 2) sample.word = FromUtf8(f[2]);
    if (f.size() > 3) sample.faults = f[3];
    if (f.size() > 4) sample.not_words = f[4];
    out.push_back(sample);
  }
  return out;
}

// The rules that need a sample: rule number -> place.
std::map<int, std::string> RulesNeedingSamples() {
  std::map<int, std::string> out;
  for (const RuleIdentity& r : RegisteredRules()) {
    if (std::string_view(r.procedure) != kProcedure) continue;
    for (std::string_view file : kRuleFiles) {
      if (std::string_view(r.place).starts_with(file)) out[r.number] = r.place;
    }
  }
  return out;
}

long FiredCount(int rule) {
  for (const RuleCount& c : RuleCounts()) {
    if (c.procedure == kProcedure && c.number == rule) return c.fired;
  }
  return 0;
}

class ParadigmRuleWords : public ShippedParadigmTest {
 protected:
  static void SetUpTestSuite() {
    ShippedParadigmTest::SetUpTestSuite();
    StartRuleCounting();
  }

  static NamedForms Forms(const Sample& sample) {
    const std::u16string stem = Build(sample.mode, sample.word);
    return sample.mode == kParadigmVerb ? PrincipalVerbForms(*state, stem, sample.word)
                                        : PrincipalNounForms(*state, stem, sample.word);
  }

};

// A row added to the table or a rule added to a mode needs its sample word;
// a sample whose rule is gone is stale.
TEST_F(ParadigmRuleWords, EveryRuleHasASample) {
  const std::map<int, std::string> rules = RulesNeedingSamples();
  ASSERT_FALSE(rules.empty());
  std::set<int> sampled;
  for (const Sample& sample : LoadSamples()) {
    SCOPED_TRACE("line " + std::to_string(sample.line));
    EXPECT_TRUE(rules.count(sample.rule)) << "no such rule: " << sample.rule;
    EXPECT_TRUE(sampled.insert(sample.rule).second) << "second sample of " << sample.rule;
    if (sample.mode == 0) EXPECT_FALSE(sample.faults.empty()) << "say why no word reaches it";
  }
  for (const auto& [rule, place] : rules) {
    EXPECT_TRUE(sampled.count(rule)) << kProcedure << "#" << rule << " at " << place
                                     << " has no sample word";
  }
}

TEST_F(ParadigmRuleWords, EachSampleFiresItsRule) {
  for (const Sample& sample : LoadSamples()) {
    if (sample.mode == 0) continue;
    SCOPED_TRACE("line " + std::to_string(sample.line) + ": " + ToUtf8(sample.word));
    const long before = FiredCount(sample.rule);
    Build(sample.mode, sample.word);
    EXPECT_GT(FiredCount(sample.rule), before) << kProcedure << "#" << sample.rule;
  }
}

// The forms the speller rejects are exactly the known faults of the row and
// the forms it is meant to leave as no word; the right form of each known
// fault is a word.
TEST_F(ParadigmRuleWords, PrincipalFormsAreWords) {
  ASSERT_TRUE(speller->Ready()) << "libvoikko.so.1 with the Finnish dictionary is missing";
  for (const Sample& sample : LoadSamples()) {
    if (sample.mode == 0) continue;
    SCOPED_TRACE("line " + std::to_string(sample.line) + ": " + ToUtf8(sample.word));
    std::string expected;
    for (const std::string& fault : Split(sample.faults, ' ')) {
      const size_t arrow = fault.find('>');
      if (fault.empty()) continue;
      ASSERT_NE(arrow, std::string::npos) << "a known fault is name=built>right: " << fault;
      EXPECT_TRUE(speller->Accepts(FromUtf8(fault.substr(arrow + 1)))) << fault;
      expected += (expected.empty() ? "" : " ") + fault.substr(0, arrow);
    }
    for (const std::string& form : Split(sample.not_words, ' ')) {
      if (!form.empty()) expected += (expected.empty() ? "" : " ") + form;
    }
    // The rejected forms in the order the forms are built.
    const NamedForms forms = Forms(sample);
    std::set<std::string> listed;
    for (const std::string& item : Split(expected, ' ')) listed.insert(item);
    std::string rejected;
    std::string expected_in_order;
    for (const auto& [name, form] : forms) {
      const std::string item = std::string(name) + "=" + ToUtf8(form);
      if (!speller->Accepts(form)) rejected += (rejected.empty() ? "" : " ") + item;
      if (listed.count(item)) expected_in_order += (expected_in_order.empty() ? "" : " ") + item;
    }
    EXPECT_EQ(rejected, expected_in_order);
    EXPECT_EQ(listed.size(), static_cast<size_t>(std::count(expected.begin(), expected.end(), ' ') +
                                                 (expected.empty() ? 0 : 1)))
        << "a listed form is not built: " << expected;
  }
}

// Not a check: with a list of Finnish words, one a line (the file named by
// KELVOR_SAMPLE_WORDS, else the base-form list of the dictionary data), prints for
// every rule without a sample the first words it fires on in each mode, to
// choose a sample from. Run with --gtest_also_run_disabled_tests
// --gtest_filter='*ListCandidates*'.
TEST_F(ParadigmRuleWords, DISABLED_ListCandidates) {
  const std::map<int, std::string> rules = RulesNeedingSamples();
  std::set<int> sampled;
  for (const Sample& sample : LoadSamples()) sampled.insert(sample.rule);
  const char* list = std::getenv("KELVOR_SAMPLE_WORDS");
  std::ifstream in(list != nullptr ? std::string(list)
                                   : std::string(KELVOR_SOURCE_DIR) + "/data/fi-base-forms.txt");
  std::map<std::pair<int, int>, std::vector<std::string>> found;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    for (int mode : {kParadigmNoun, kParadigmVerb}) {
      const std::vector<RuleCount> before = RuleCounts();
      Build(mode, FromUtf8(line));
      std::map<int, long> was;
      for (const RuleCount& c : before)
        if (c.procedure == kProcedure) was[c.number] = c.fired;
      for (const RuleCount& c : RuleCounts()) {
        if (c.procedure != kProcedure || c.fired == was[c.number]) continue;
        if (!rules.count(c.number) || sampled.count(c.number)) continue;
        auto& words = found[{c.number, mode}];
        if (words.size() < 8) words.push_back(line);
      }
    }
  }
  // Each candidate with the forms the speller rejects, the fewest first.
  for (const auto& [rule, place] : rules) {
    if (sampled.count(rule)) continue;
    for (int mode : {kParadigmNoun, kParadigmVerb}) {
      std::vector<std::pair<size_t, std::string>> ranked;
      for (const std::string& w : found[{rule, mode}]) {
        Sample sample;
        sample.mode = mode;
        sample.word = FromUtf8(w);
        const std::string rejected = speller->Rejected(Forms(sample));
        const size_t count = rejected.empty() ? 0 : std::count(rejected.begin(), rejected.end(), ' ') + 1;
        ranked.emplace_back(count, w + " (" + rejected + ")");
      }
      std::stable_sort(ranked.begin(), ranked.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      std::string words;
      for (const auto& [count, w] : ranked) words += (words.empty() ? "" : "; ") + w;
      std::cout << "candidates\t" << rule << "\t" << (mode == kParadigmNoun ? "noun" : "verb")
                << "\t" << words << "\t" << place << "\n";
    }
  }
}

}  // namespace
}  // namespace kelvor
