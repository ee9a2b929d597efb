// A table row for the rules of one link of the Finnish-to-English rule list,
// and the runner that builds it, runs the rules, and checks which rule fired
// and what the state became.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "fi_en/chain/rule_chain.h"
#include "state/state.h"
#include "tests/fi_en/word_state_case.h"
#include "tests/support/finish_check.h"

namespace kelvor::testing {

// A word that reaches a link: its sentence and word state, the rule that
// must fire on it (a negative number: that must not fire), and what the
// state table cannot say.
struct LinkRuleCase {
  TailCase c;
  int rule;
  std::function<void(State&)> also = nullptr;
  std::function<void(const State&)> check = nullptr;
  // The rules run when the case names its own: one run alone where an
  // earlier run would take the word first.
  bool (*rules)(State&) = nullptr;
};

// How a case is run and checked.
struct LinkRuleRun {
  // The procedure whose rules count as fired; null: every rule fired.
  const char* procedure = nullptr;
  // The rules run when the case names none: true when they ended the word.
  std::function<bool(State&)> rules = nullptr;
  // False where an ended run leaves the word unfinished (a block that left):
  // the state is then checked as a word still going on.
  bool finished_when_ended = true;
  // False to leave the flag and the one-code-per-finished-word count
  // unchecked (only whether the run ended the word).
  bool check_codes_per_word = true;
};

// Builds the case, runs the rules while recording the rules fired, and
// checks: the case's rule fired (or, negative, did not), the run ended the
// word exactly when the case's flag says so, the state table, the class,
// and the case's own check.
inline void RunLinkRuleCase(State& s, const LinkRuleCase& m, const LinkRuleRun& run) {
  const auto& c = m.c.sentence;
  BuildTailCase(s, m.c);
  if (m.also) m.also(s);
  std::vector<int> fired;
  s.RuleTrace = [&](const RuleFiring& f) {
    if (run.procedure == nullptr || std::string_view(f.procedure) == run.procedure) {
      fired.push_back(f.rule);
    }
  };
  const bool ended = m.rules ? m.rules(s) : run.rules(s);
  s.RuleTrace = nullptr;
  const bool has = std::find(fired.begin(), fired.end(), std::abs(m.rule)) != fired.end();
  EXPECT_EQ(has, m.rule > 0) << c.what << ": rule " << std::abs(m.rule);
  EXPECT_EQ(ended, c.flag_out > 0) << c.what;
  if (run.check_codes_per_word) {
    ExpectCase(s, c, ended && run.finished_when_ended ? 1 : 0);
  } else {
    ExpectCaseFields(s, c);
  }
  if (m.c.class_out >= 0) {
    EXPECT_EQ(s.CurrentClass, m.c.class_out) << c.what;
  }
  if (m.check) m.check(s);
}

// Runs a sub-rule that answers with the Finish it returns: the state and the
// answer are checked against the case.
inline void RunAnsweringSubRuleCase(State& s, const TailCase& c, Finish (*sub_rule)(State&)) {
  BuildTailCase(s, c);
  ExpectCase(s, c.sentence, FlagFor(sub_rule(s)));
}

// A word for a run of rules that is only to end it or not: the sentence and
// word state, whether the run ends the word, and what the state needs beyond
// the table row.
struct LinkEndsCase {
  TailCase tail;
  bool ends = false;
  std::function<void(State&)> extra = nullptr;
};

// Checks the state after the run: it ended the word (and the word is
// finished) exactly when the case says so, the state table and the class.
inline void ExpectLinkEnds(const State& s, const LinkEndsCase& c, bool ended) {
  const auto& what = c.tail.sentence.what;
  EXPECT_EQ(ended, c.ends) << what;
  ExpectCase(s, c.tail.sentence, c.ends ? 1 : 0);
  EXPECT_EQ(WordFinished(s), c.ends) << what;
  if (c.tail.class_out >= 0) {
    EXPECT_EQ(s.CurrentClass, c.tail.class_out) << what;
  }
}

}  // namespace kelvor::testing
