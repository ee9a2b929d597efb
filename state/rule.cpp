#include "state/rule.h"

namespace kelvor {

State* NoteFiredRule(State& s, const char* procedure, int number) {
  if (RuleCountingOn()) CountFiredRule(procedure, number);
  if (!s.RuleTrace) return nullptr;
  RuleFiring firing{procedure, number, s.SourceIndex, {}};
  if (s.SourceIndex >= 1 && static_cast<size_t>(s.SourceIndex) < s.SourceTokens.size()) {
    firing.word = s.SourceTokens[static_cast<size_t>(s.SourceIndex)];
  }
  s.RuleTrace(firing);
  return s.RuleActEnd ? &s : nullptr;
}

void NoteReusedRule(State& s, const char* procedure, int number) {
  if (State* traced = NoteFiredRule(s, procedure, number)) EndRuleAct(*traced, false);
}

void EndRuleAct(State& s, bool scoped) {
  if (s.RuleActEnd) s.RuleActEnd(scoped);
}

void NoteRuleScope(State& s, RuleScopeEvent event) {
  if (s.RuleScopeChange) s.RuleScopeChange(event);
}

}  // namespace kelvor
