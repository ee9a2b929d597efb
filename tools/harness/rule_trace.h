// The harness's rule trace: which rules fired for each source word, where
// each is written, and what changed between a rule and the next one.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "state/state.h"

namespace kelvor::harness {

// Prints, per source word, the line
//
//   trace [3] näki: RuleLink2#1403 RuleLink3#421
//
// and, when effects are asked for, under it one line per rule that fired,
// indented by two blanks: the rule, where it is written and what changed
// from the moment it fired to the moment the next rule fired (or the run
// ended), in the order slots, target index, codes, marks:
//
//   [3] RuleLink2#1403 fi_en/link2/x.cpp:55 slot3 "näki"->"saw" codes "01"->"0102"
//   [3] RuleLink3#421 fi_en/link3/y.cpp:20 -
//
// "-" when nothing of those changed. A rule fires when its test holds, before
// its actions run, so what is shown is the rule's own actions and whatever
// else ran before the next rule. A slot, code or mark change is shown at the
// changed position only (more than six slots changed at once, as when a new
// sentence starts, give "slots1-30 30 changed"); a text over 40 characters
// is cut with "...". A word's code and mark stand at its slot's position in
// the code and mark strings: "codes@3" shows the code string from slot 3's
// code on, "mark3" slot 3's mark.
class RuleTracePrinter {
 public:
  // `places` maps "procedure#number" to where the rule is written; `only_word`
  // limits the output to one source position (0: every word).
  RuleTracePrinter(std::ostream& out, bool effects, int only_word,
                   std::map<std::string, std::string> places);
  // Called when a rule fires; `s` is the state at that moment.
  void Add(const RuleFiring& f, const State& s);
  // Ends the trace with the state as the run left it.
  void Finish(const State& s);

 private:
  struct Snapshot {
    std::vector<std::u16string> slots;  // slot 1 up to the last non-empty
    int target_index = 0;
    std::u16string codes;
    std::u16string marks;  // up to the last mark written
  };
  static Snapshot Take(const State& s);
  std::string Changes(const Snapshot& after) const;
  void CloseLastRule(const State& s);
  void Flush();
  bool Shown(int index) const { return only_word_ == 0 || index == only_word_; }

  std::ostream& out_;
  bool effects_;
  int only_word_;
  std::map<std::string, std::string> places_;
  int index_ = -1;
  std::u16string word_;
  std::string rules_;
  std::vector<std::string> effect_lines_;
  // The rule that fired last and the state when it fired.
  bool open_ = false;
  std::string open_rule_;
  int open_index_ = 0;
  Snapshot before_;
};

// The registry's places keyed "procedure#number".
std::map<std::string, std::string> RulePlaces();

}  // namespace kelvor::harness
