// The acts of the rules that fired and have not ended yet, kept as the
// engine reports them (state/rule.h): a rule's act opens when it fires and
// ends at the end of the block its RuleAct lives in; a scope of rules tested
// together holds the acts of the rules fired in its test. The trace printer
// and the rule-effect cases both read acts through this one stack, so they
// agree on where each act ends.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "state/state.h"

namespace kelvor::harness {

// `Act` is what a listener keeps for one open act. Every change takes a
// callable `ended(Act&, int depth)`, called for each act that the change
// ends, innermost first; `depth` is the number of rule acts that were open
// around it when it opened (scopes not counted).
template <typename Act>
class RuleActStack {
 public:
  // From now on the end of every act is reported (End); until then each
  // act lasts until the next rule fires.
  void ActsEnd() { acts_end_ = true; }
  // No act and no scope is open.
  bool Empty() const { return open_.empty(); }

  // A rule fired. The acts that had no block of their own end first; then
  // `open(depth)` gives the new act, which stays open until its end is heard.
  template <typename Open, typename Ended>
  void Fired(Open&& open, Ended&& ended) {
    CloseUnscoped(ended);
    const int depth = rules_open_;
    Entry entry{open(depth)};
    entry.depth = depth;
    open_.push_back(std::move(entry));
    ++rules_open_;
  }

  // The act of the rule fired last and still open ended; `scoped` is false
  // for a rule tested as a temporary, whose act has no block: it lasts until
  // the next rule fires, or to the end of the scope it was fired in (none
  // when that scope's test failed).
  template <typename Ended>
  void End(bool scoped, Ended&& ended) {
    CloseUnscoped(ended);
    if (open_.empty() || open_.back().scope) return;
    // The scope around a firing with no block of its own: the nearest one
    // below the rules it already holds.
    const Entry* around = nullptr;
    for (size_t k = open_.size() - 1; k-- > 0;) {
      if (open_[k].held) continue;
      if (open_[k].scope) around = &open_[k];
      break;
    }
    if (scoped || (around != nullptr && around->released)) {
      Close(ended);
    } else if (around != nullptr) {
      open_.back().held = true;
    } else {
      open_.back().scoped = false;
    }
  }

  // A scope of rules tested together opened, failed its test or ended. The
  // rules it holds end at its end, or at once when its test failed.
  template <typename Ended>
  void Scope(RuleScopeEvent event, Ended&& ended) {
    CloseUnscoped(ended);
    if (event == RuleScopeEvent::kOpen) {
      Entry scope{};
      scope.scope = true;
      open_.push_back(std::move(scope));
      return;
    }
    while (!open_.empty() && !open_.back().scope) Close(ended);
    if (open_.empty()) return;
    if (event == RuleScopeEvent::kRelease) {
      open_.back().released = true;
    } else {
      open_.pop_back();
    }
  }

  // The run is over: every act still open ends.
  template <typename Ended>
  void Finish(Ended&& ended) {
    while (!open_.empty()) Close(ended);
  }

 private:
  struct Entry {
    Act act{};
    int depth = 0;
    bool scoped = true;     // false once its firing ended without a block
    bool held = false;      // its firing ended without a block inside a scope
    bool scope = false;     // a scope of rules tested together, not a rule
    bool released = false;  // a scope whose test failed
  };

  template <typename Ended>
  void CloseUnscoped(Ended& ended) {
    while (!open_.empty() && !open_.back().scope && !open_.back().held &&
           (!open_.back().scoped || !acts_end_)) {
      Close(ended);
    }
  }

  template <typename Ended>
  void Close(Ended& ended) {
    Entry top = std::move(open_.back());
    open_.pop_back();
    if (top.scope) return;
    --rules_open_;
    ended(top.act, top.depth);
  }

  bool acts_end_ = false;
  int rules_open_ = 0;
  std::vector<Entry> open_;
};

}  // namespace kelvor::harness
