#include "tools/harness/rule_trace.h"

#include <algorithm>

#include "core/encoding.h"
#include "state/rule_registry.h"

namespace kelvor::harness {

namespace {

constexpr size_t kShownLength = 40;
constexpr size_t kShownSlotChanges = 6;

std::string Quoted(const std::u16string& t) {
  if (t.size() <= kShownLength) return "\"" + ToUtf8(t) + "\"";
  return "\"" + ToUtf8(t.substr(0, kShownLength)) + "...\"";
}

std::string RuleName(const RuleFiring& f) {
  return std::string(f.procedure) + "#" + std::to_string(f.rule);
}

}  // namespace

std::map<std::string, std::string> RulePlaces() {
  std::map<std::string, std::string> places;
  for (const RuleIdentity& r : RegisteredRules())
    places[std::string(r.procedure) + "#" + std::to_string(r.number)] = r.place;
  return places;
}

RuleTracePrinter::RuleTracePrinter(std::ostream& out, bool effects, int only_word,
                                   std::map<std::string, std::string> places)
    : out_(out), effects_(effects), only_word_(only_word), places_(std::move(places)) {}

RuleTracePrinter::Snapshot RuleTracePrinter::Take(const State& s) {
  Snapshot snap;
  size_t last = s.TargetTokens.size();
  while (last > 1 && s.TargetTokens[last - 1].empty()) --last;
  if (last > 1) snap.slots.assign(s.TargetTokens.begin() + 1, s.TargetTokens.begin() + last);
  snap.target_index = s.TargetIndex;
  snap.codes = s.CodeString;
  snap.marks = s.MarkString.substr(0, std::min(s.MarkWrittenEnd, s.MarkString.size()));
  snap.pending = s.PendingWord;
  return snap;
}

std::string RuleTracePrinter::Changes(const Snapshot& before, const Snapshot& after) {
  std::string changes;
  const size_t slots = std::max(before.slots.size(), after.slots.size());
  std::string slot_changes;
  size_t changed = 0, first = 0, last = 0;
  for (size_t i = 0; i < slots; ++i) {
    const std::u16string was = i < before.slots.size() ? before.slots[i] : std::u16string();
    const std::u16string now = i < after.slots.size() ? after.slots[i] : std::u16string();
    if (was == now) continue;
    if (changed++ == 0) first = i + 1;
    last = i + 1;
    slot_changes += " slot" + std::to_string(i + 1) + " " + Quoted(was) + "->" + Quoted(now);
  }
  // A new sentence empties every slot at once: a count says enough.
  if (changed > kShownSlotChanges) {
    slot_changes = " slots" + std::to_string(first) + "-" + std::to_string(last) + " " +
                   std::to_string(changed) + " changed";
  }
  changes += slot_changes;
  if (before.target_index != after.target_index) {
    changes += " at " + std::to_string(before.target_index) + "->" +
               std::to_string(after.target_index);
  }
  if (before.codes != after.codes) {
    // From the first code that differs: the code of slot k stands at
    // character k (a word's slot and the separator slot after it).
    size_t same = 0;
    while (same < before.codes.size() && same < after.codes.size() &&
           before.codes[same] == after.codes[same])
      ++same;
    same -= same % 2;
    changes += " codes" + (same > 0 ? "@" + std::to_string(same + 1) : std::string()) + " " +
               Quoted(before.codes.substr(same)) + "->" + Quoted(after.codes.substr(same));
  }
  const size_t marks = std::max(before.marks.size(), after.marks.size());
  for (size_t i = 0; i < marks; i += 2) {
    auto mark = [i](const std::u16string& m) {
      std::u16string two = i < m.size() ? m.substr(i, 2) : std::u16string();
      two.resize(2, u' ');
      return two;
    };
    if (mark(before.marks) != mark(after.marks)) {
      changes += " mark" + std::to_string(i + 1) + " " + Quoted(mark(before.marks)) + "->" +
                 Quoted(mark(after.marks));
    }
  }
  if (before.pending != after.pending)
    changes += " pending " + Quoted(before.pending) + "->" + Quoted(after.pending);
  return changes.empty() ? " -" : changes;
}

void RuleTracePrinter::Close(Open& act, const State& s) {
  if (!act.shown) return;
  --shown_open_;
  if (!effects_) return;
  const auto place = places_.find(act.name);
  groups_[act.group].lines[act.line] =
      std::string(2 + 2 * static_cast<size_t>(act.depth), ' ') + "[" +
      std::to_string(act.index) + "] " + act.name + " " +
      (place == places_.end() ? "(unregistered)" : place->second) + Changes(act.before, Take(s));
}

void RuleTracePrinter::Add(const RuleFiring& f, const State& s) {
  acts_.Fired(
      [&](int) {
        if (groups_.empty() || f.source_index != index_ || f.word != word_) {
          if (acts_.Empty()) Flush();
          groups_.push_back({f.source_index, ToUtf8(f.word), {}, {}});
          index_ = f.source_index;
          word_ = f.word;
        }
        Open rule;
        rule.shown = Shown(f.source_index);
        rule.group = groups_.size() - 1;
        rule.depth = shown_open_;
        if (rule.shown) {
          ++shown_open_;
          rule.name = RuleName(f);
          rule.index = f.source_index;
          groups_.back().head += " " + rule.name;
          if (effects_) {
            rule.line = groups_.back().lines.size();
            groups_.back().lines.emplace_back();
            rule.before = Take(s);
          }
        }
        return rule;
      },
      Closer(s));
}

void RuleTracePrinter::End(bool scoped, const State& s) { acts_.End(scoped, Closer(s)); }

void RuleTracePrinter::Scope(RuleScopeEvent event, const State& s) {
  acts_.Scope(event, Closer(s));
}

void RuleTracePrinter::Finish(const State& s) {
  acts_.Finish(Closer(s));
  Flush();
}

void RuleTracePrinter::Flush() {
  for (const Group& g : groups_) {
    if (g.head.empty()) continue;
    out_ << "trace [" << g.index << "] " << g.word << ":" << g.head << "\n";
    for (const std::string& line : g.lines) out_ << line << "\n";
  }
  groups_.clear();
}

}  // namespace kelvor::harness
