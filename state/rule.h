// Rule evaluation.
//
// Every rule of the engine has an identity: the procedure it belongs to and
// its number in that procedure. A rule is written as
//
//   if (auto act14 = Rule(s, "RuleLink2", 14, [&] {
//         return s.slot(-2) == u"the" && CodesEnd(s, u"01");
//       })) {
//     ... actions ...
//   }
//
// or, for a rule whose act is the rest of a block (a gate, a row of a
// table), `const RuleAct act = Rule(...); if (!act) return ...;`.
//
// The test fires only when it is true and read nothing out of range: a test
// that touched a slot, token, code, mark or character position that does not
// exist is false, whatever its value. A rule that fires is reported to the
// state's trace, so the harness can print per word which rules fired, and
// counted while rule counting is on (rule_counts.h). A rule that does not
// fire costs nothing beyond its test. A rule switched off for the run
// (rule_switches.h) never fires: its test counts as false.
//
// The rule's act is the block its RuleAct is alive in: the trace is told
// when the act ends, so what the act changed (the changes of rules fired
// inside it included) is credited to the rule.
// A rule tried only after a guard is written
// `if (auto act7 = ready ? Rule(...) : RuleNotTried())`. Outside tracing a
// RuleAct is the bool it gives and a null pointer.
//
// Rules tested together, or whose RuleAct is tested as a temporary inside a
// test (`Rule(...) || Rule(...)`, `Rule(...) && ready`, a helper that gives
// `return Rule(...)` into the caller's test, a flag), have their act in a
// RuleScope:
//
//   if (const RuleScope acts213(s); acts213.When(Rule(...) || Rule(...))) {
//     ... actions ...
//   }
//
// Each rule fired in the test has its act up to the end of the `if` (its
// `else` included) when the test holds, and none when it fails. Written as a
// statement, `const RuleScope acts12(s);`, the scope is the rest of the
// block: for a test that leaves the block (`if (!Rule(...) || ...) return`)
// and for a flag (`const bool x = Rule(...) && ...;`) the rules' act is what
// follows. A rule tested as a temporary outside any scope has no act of its
// own: the trace credits it with what changed until the next rule fired.
#pragma once

#include "core/ustr.h"
#include "state/rule_counts.h"
#include "state/rule_switches.h"
#include "state/state.h"

namespace kelvor {

// Passes a rule that fired to the trace and the rule counts; gives the state
// when the trace wants to hear where the rule's act ends.
[[gnu::cold]] State* NoteFiredRule(State& s, const char* procedure, int number);
// Passes on a rule that fired when a step ran before and whose result is
// reused now: counted and traced as if it fired here, with no act of its own
// (the trace credits it with what changes until the next rule fires).
void NoteReusedRule(State& s, const char* procedure, int number);
// Tells the trace that the act of the rule fired last (and still open) ended;
// `scoped` is false for a rule tested as a temporary, whose act has no block.
[[gnu::cold]] void EndRuleAct(State& s, bool scoped);

// Whether a rule fired, alive as long as its act runs.
class RuleAct {
 public:
  [[gnu::always_inline]] RuleAct(bool fired, State* traced) : traced_(traced), fired_(fired) {}
  RuleAct(const RuleAct&) = delete;
  RuleAct& operator=(const RuleAct&) = delete;
  [[gnu::always_inline]] ~RuleAct() {
    if (traced_ != nullptr) [[unlikely]] EndRuleAct(*traced_, scoped_);
  }
  // Tested as a named value: the act is the block the value lives in.
  [[gnu::always_inline]] operator bool() const& {
    scoped_ = true;
    return fired_;
  }
  // Tested as a temporary: no block of its own.
  [[gnu::always_inline]] operator bool() const&& { return fired_; }

 private:
  State* traced_;
  bool fired_;
  mutable bool scoped_ = false;
};

// Tells the trace that a scope of rules tested together opened, failed or ended.
[[gnu::cold]] void NoteRuleScope(State& s, RuleScopeEvent event);

// The act of the rules fired in one test, or in the rest of a block (see
// above). Outside tracing it is a null pointer.
class RuleScope {
 public:
  [[gnu::always_inline]] explicit RuleScope(State& s) : traced_(s.RuleScopeChange ? &s : nullptr) {
    if (traced_ != nullptr) [[unlikely]]
      NoteRuleScope(*traced_, RuleScopeEvent::kOpen);
  }
  RuleScope(const RuleScope&) = delete;
  RuleScope& operator=(const RuleScope&) = delete;
  [[gnu::always_inline]] ~RuleScope() {
    if (traced_ != nullptr) [[unlikely]]
      NoteRuleScope(*traced_, RuleScopeEvent::kClose);
  }
  // The test's value; when it fails, the rules fired in it have no act.
  [[gnu::always_inline]] bool When(bool test) const {
    if (!test && traced_ != nullptr) [[unlikely]]
      NoteRuleScope(*traced_, RuleScopeEvent::kRelease);
    return test;
  }

 private:
  State* traced_;
};

// The RuleAct of a rule whose guard kept it from being tried: false, and
// nothing for the trace or the counts.
[[gnu::always_inline]] inline RuleAct RuleNotTried() { return RuleAct(false, nullptr); }

// Inlined into its one caller (every rule has a test of its own): called, it
// would give its RuleAct through memory, as a value with a destructor is given.
template <typename Test>
[[gnu::always_inline]] inline RuleAct Rule(State& s, const char* procedure, int number,
                                           Test&& test) {
  const unsigned long before = OutOfRangeCount();
  const bool result = test();
  if (!result || OutOfRangeCount() != before) return RuleAct(false, nullptr);
  if (s.RuleTrace || RuleHooksOn()) [[unlikely]] {
    // A rule switched off (rule_switches.h) has its test count as false.
    if (RuleHooksOn() && RuleSwitchedOff(procedure, number)) return RuleAct(false, nullptr);
    return RuleAct(true, NoteFiredRule(s, procedure, number));
  }
  return RuleAct(true, nullptr);
}

// For a test with no rule identity of its own (a guard inside a rule): true
// only when the test is true and touched nothing out of range.
template <typename Test>
bool InRange(Test&& test) {
  const unsigned long before = OutOfRangeCount();
  const bool result = test();
  return result && OutOfRangeCount() == before;
}

}  // namespace kelvor
