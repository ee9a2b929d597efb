// The harness's rule trace: which rules fired for each source word, where
// each is written, and what changed between a rule and the next one.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "state/state.h"
#include "tools/harness/rule_act_stack.h"

namespace kelvor::harness {

// Prints, per source word, the line
//
//   trace [3] näki: RuleLink2#1403 RuleLink3#421
//
// and, when effects are asked for, under it one line per rule that fired,
// indented by two blanks: the rule, where it is written and what its act
// changed, in the order slots, target index, codes, marks:
//
//   [3] RuleLink2#1403 fi_en/link2/x.cpp:55 slot3 "näki"->"saw" codes "01"->"0102"
//     [3] MakeIngForm#27 wordforms/english/y.cpp:20 slot3 "saw"->"seeing"
//   [3] RuleLink3#421 fi_en/link3/y.cpp:20 -
//
// "-" when nothing of those changed. A rule's act runs from its firing to the
// end of the block its act lives in (End): the rules that fire inside it are
// printed under it, two blanks further in, each with what its own act
// changed, and the outer rule's line shows everything its act changed, theirs
// included. A rule with no block of its own (End with `scoped` false, or no
// End at all) is credited with what changed until the next rule fired or the
// act around it ended; one whose act ends without a block inside a scope of
// rules tested together (Scope) has its act to the scope's end, or none when
// the scope's test failed. A slot, code or mark change is shown at the changed
// position only (more than six slots changed at once, as when a new sentence
// starts, give "slots1-30 30 changed"); a text over 40 characters is cut
// with "...". A word's code and mark stand at its slot's position in the
// code and mark strings: "codes@3" shows the code string from slot 3's code
// on, "mark3" slot 3's mark.
class RuleTracePrinter {
 public:
  // `places` maps "procedure#number" to where the rule is written; `only_word`
  // limits the output to one source position (0: every word).
  RuleTracePrinter(std::ostream& out, bool effects, int only_word,
                   std::map<std::string, std::string> places);
  // Called when a rule fires; `s` is the state at that moment.
  void Add(const RuleFiring& f, const State& s);
  // From now on End is called at the end of every act (without it, each rule
  // is credited with what changed until the next rule fired).
  void ActsEnd() { acts_.ActsEnd(); }
  // Called when the act of the rule fired last and still open ends.
  void End(bool scoped, const State& s);
  // Called where a scope of rules tested together opens, fails and ends.
  void Scope(RuleScopeEvent event, const State& s);
  // Ends the trace with the state as the run left it.
  void Finish(const State& s);

 private:
  struct Snapshot {
    std::vector<std::u16string> slots;  // slot 1 up to the last non-empty
    int target_index = 0;
    std::u16string codes;
    std::u16string marks;  // up to the last mark written
    std::u16string pending;  // PendingWord: a word held for a later one
  };
  // What the trace keeps of a rule whose act has not ended yet.
  struct Open {
    bool shown = false;
    size_t group = 0;  // index into groups_ of its word's lines
    size_t line = 0;   // its line in that group
    int depth = 0;     // shown rules open around it
    std::string name;
    int index = 0;
    Snapshot before;
  };
  struct Group {
    int index = 0;
    std::string word;
    std::string head;  // the rules that fired, each after a blank
    std::vector<std::string> lines;
  };
  static Snapshot Take(const State& s);
  static std::string Changes(const Snapshot& before, const Snapshot& after);
  // Writes the line of a shown rule whose act ended.
  void Close(Open& act, const State& s);
  // The stack's `ended` for a change heard with state `s`.
  auto Closer(const State& s) {
    return [this, &s](Open& act, int) { Close(act, s); };
  }
  void Flush();
  bool Shown(int index) const { return only_word_ == 0 || index == only_word_; }

  std::ostream& out_;
  bool effects_;
  int only_word_;
  std::map<std::string, std::string> places_;
  int index_ = -1;
  std::u16string word_;
  // The words' lines not printed yet: printed once no act is open.
  std::vector<Group> groups_;
  RuleActStack<Open> acts_;
  int shown_open_ = 0;  // shown rules whose act is open
};

// The registry's places keyed "procedure#number".
std::map<std::string, std::string> RulePlaces();

}  // namespace kelvor::harness
