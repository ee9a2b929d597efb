// What single rules write, seen through the whole engine: a short sentence
// is translated with the shipped data as the program translates it, and when
// the named rule's act ends (or at the end of the run) the output slots
// around the current one, the codes and the marks are compared with what the
// case says the rule leaves there. So a literal
// of the rule changed by a letter, or a code or a mark written one place
// off, fails the case of that rule, not only some translation somewhere.
//
// The cases are in data/*.tsv beside this file: from<TAB>sentence<TAB>
// Procedure#rule[/n for its n-th firing][>Later]<TAB>what it leaves; "#"
// lines are comments.
//
// What it leaves is read when the rule's act ends (the block it runs in, the
// rules fired inside it included; for a rule tested with no block of its
// own, when the next rule fires); with ">Later" when the next rule of a procedure whose name starts
// with Later fires (an analyser row, say, read when the chain takes over the
// word the lookup wrote), and with ">" alone at the end of the word, when
// the next source word's first rule fires (for a rule whose own act only
// sets a class or a flag: what the word came to with the act in it).
//
// A case whose last field starts with "wrote" gives what changed over that
// span, as --trace shows it: the slots that changed, the target index, the
// codes from the first one changed (with its position), the marks and the
// pending word, e.g.
//   wrote slot3 "was spoken"->"were spoken"
//   wrote slot5 ""->"koira" at 4->5 codes@5 ""->"01"
//   wrote slot3 "think"->"to think" codes@3 ""->"03" pending "to"->""
// ("wrote -" when none of those changed). Any other case gives the state
//   @T a|b|[c]|d|e codes C marks M class K form F plural P pending W
// with T the current slot, c its text and a, b, d, e the two slots on either
// side, C the code string, M the marks written so far (trailing blanks
// dropped), and the current word's class, verb form, plural flag and
// pending word; read later (">"), it ends with the current slot's genitive
// mark ("genitive G").
//
// The outcomes rest on the shipped data: after a deliberate change of the
// data or of a rule, scripts/rule-effects-rerecord writes the new outcome
// into each case that differs and lists them, to be read before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "state/state.h"
#include "tests/support/forked_engine.h"
#include "tools/harness/rule_act_stack.h"
#include "tools/harness/rule_trace.h"

namespace kelvor::testing {
namespace {

namespace fs = std::filesystem;

struct EffectCase {
  std::string file;
  int line = 0;
  bool english_source = true;
  std::string sentence;
  std::string procedure;
  int rule = 0;
  int firing = 1;
  // When not empty, the state is read at the first firing of a procedure
  // whose name starts with this, after the rule's own firing.
  std::string then;
  // Written "Procedure#rule>" with no name after it: the change is read up
  // to the end of the word, when the next source word's first rule fires.
  bool to_word_end = false;
  std::string expected;
};

std::string Describe(const State& s, bool with_genitive = false) {
  std::string out = "@" + std::to_string(s.TargetIndex) + " " + ToUtf8(s.slot(-2)) + "|" +
                    ToUtf8(s.slot(-1)) + "|[" + ToUtf8(s.slot(0)) + "]|" + ToUtf8(s.slot(1)) +
                    "|" + ToUtf8(s.slot(2));
  out += " codes " + ToUtf8(s.CodeString);
  std::u16string marks = s.MarkString.substr(0, std::min(s.MarkWrittenEnd, s.MarkString.size()));
  while (!marks.empty() && marks.back() == u' ') marks.pop_back();
  out += " marks " + ToUtf8(marks);
  out += " class " + std::to_string(s.CurrentClass) + " form " + std::to_string(s.VerbForm) +
         " plural " + std::to_string(s.PluralFlag) + " pending " + ToUtf8(s.PendingWord);
  if (with_genitive) out += " genitive " + std::to_string(s.genitive(0));
  return out;
}

bool WroteCase(const EffectCase& c) { return c.expected.rfind("wrote", 0) == 0; }

// Whether the firing f ends the span read after the case's rule fired at the
// source word `word` (a case that names a later procedure or the word's end).
bool Closes(const EffectCase& c, const RuleFiring& f, int word) {
  if (c.to_word_end) return f.source_index != word;
  return std::string_view(f.procedure).starts_with(c.then);
}

bool SpanToLater(const EffectCase& c) { return !c.then.empty() || c.to_word_end; }

// Follows the acts of the rules as they run, through the trace's own stack
// of open acts: a rule's act ends with the block it runs in, or, for a rule
// with no block of its own, when the next rule fires or the act around it
// ends. Calls `ended` when the act of the firing marked as the case's ends.
class ActFollower {
  // The stack's `ended`: only the case's own act counts.
  auto Closer() {
    return [this](bool the_case, int) {
      if (the_case) ended_();
    };
  }

 public:
  explicit ActFollower(std::function<void()> ended) : ended_(std::move(ended)) { acts_.ActsEnd(); }
  void Fired(bool the_case) {
    acts_.Fired([the_case](int) { return the_case; }, Closer());
  }
  void Ended(bool scoped) { acts_.End(scoped, Closer()); }
  void Scope(RuleScopeEvent event) { acts_.Scope(event, Closer()); }

 private:
  std::function<void()> ended_;
  harness::RuleActStack<bool> acts_;
};

// What the rule's n-th firing changed, as the trace prints it, or "not fired":
// the change its act made (or, when the case names a later procedure or the
// word's end, the change up to that rule's firing).
std::string WroteByRule(ForkedEngine& engine, const EffectCase& c, bool& finished) {
  std::string out;
  finished = engine.InChild(
      [&](State& s, harness::PaneHost& host) {
        std::ostringstream trace;
        harness::RuleTracePrinter printer(trace, true, 0, {});
        printer.ActsEnd();
        int seen = 0;
        int word = 0;
        enum { kBefore, kOpen, kClosed } span = kBefore;
        ActFollower acts([&] {
          if (span != kOpen || SpanToLater(c)) return;
          printer.End(true, s);
          span = kClosed;
        });
        s.RuleTrace = [&](const RuleFiring& f) {
          if (span == kOpen && SpanToLater(c) && Closes(c, f, word)) {
            printer.End(true, s);
            span = kClosed;
          }
          const bool the_case = span == kBefore && f.rule == c.rule &&
                                f.procedure == c.procedure && ++seen == c.firing;
          acts.Fired(the_case);
          if (the_case) {
            printer.Add(f, s);
            word = f.source_index;
            span = kOpen;
          }
        };
        s.RuleActEnd = [&](bool scoped) { acts.Ended(scoped); };
        s.RuleScopeChange = [&](RuleScopeEvent event) { acts.Scope(event); };
        harness::TranslateTyped(s, host, c.sentence);
        printer.Finish(s);
        s.RuleTrace = nullptr;
        s.RuleActEnd = nullptr;
        s.RuleScopeChange = nullptr;
        if (span == kBefore) return std::string("not fired");
        // The rule's effect line: "  [i] Procedure#rule (unregistered) changes".
        const std::string text = trace.str();
        const std::string place = "(unregistered)";
        const size_t from = text.find(place) + place.size();
        return "wrote" + text.substr(from, text.find('\n', from) - from) +
               (span == kOpen ? " (at the end)" : "");
      },
      out);
  return out;
}

// What the state holds right after the rule's n-th firing's act, or "not
// fired".
std::string AfterRule(ForkedEngine& engine, const EffectCase& c, bool& finished) {
  if (WroteCase(c)) return WroteByRule(engine, c, finished);
  std::string out;
  finished = engine.InChild(
      [&](State& s, harness::PaneHost& host) {
        int seen = 0;
        int word = 0;
        bool pending = false;
        const bool later = SpanToLater(c);
        std::string snapshot;
        ActFollower acts([&] {
          if (!pending || later) return;
          snapshot = Describe(s, later);
          pending = false;
        });
        s.RuleTrace = [&](const RuleFiring& f) {
          if (pending && later && Closes(c, f, word)) {
            snapshot = Describe(s, later);
            pending = false;
          }
          const bool the_case = snapshot.empty() && !pending && f.rule == c.rule &&
                                f.procedure == c.procedure && ++seen == c.firing;
          acts.Fired(the_case);
          if (the_case) {
            pending = true;
            word = f.source_index;
          }
        };
        s.RuleActEnd = [&](bool scoped) { acts.Ended(scoped); };
        s.RuleScopeChange = [&](RuleScopeEvent event) { acts.Scope(event); };
        harness::TranslateTyped(s, host, c.sentence);
        if (pending) snapshot = Describe(s, later) + " (at the end)";
        s.RuleTrace = nullptr;
        s.RuleActEnd = nullptr;
        s.RuleScopeChange = nullptr;
        return snapshot.empty() ? std::string("not fired") : snapshot;
      },
      out);
  return out;
}

std::vector<EffectCase> ReadCases(const fs::path& path) {
  std::vector<EffectCase> out;
  std::ifstream in(path);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::string field;
    std::istringstream fields(line);
    while (std::getline(fields, field, '\t')) f.push_back(field);
    f.resize(4);
    EffectCase c;
    c.file = path.filename().string();
    c.line = n;
    c.english_source = f[0] == "en";
    c.sentence = f[1];
    const size_t later = f[2].find('>');
    if (later != std::string::npos) {
      c.then = f[2].substr(later + 1);
      c.to_word_end = c.then.empty();
      f[2].resize(later);
    }
    const size_t hash = f[2].find('#');
    const size_t slash = f[2].find('/');
    c.procedure = f[2].substr(0, hash);
    c.rule = hash == std::string::npos ? 0 : std::atoi(f[2].c_str() + hash + 1);
    if (slash != std::string::npos) c.firing = std::atoi(f[2].c_str() + slash + 1);
    c.expected = f[3];
    out.push_back(c);
  }
  return out;
}

std::vector<EffectCase> AllCases() {
  std::vector<fs::path> files;
  for (const auto& entry :
       fs::directory_iterator(fs::path(KELVOR_SOURCE_DIR) / "tests/rule_effects/data")) {
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<EffectCase> out;
  for (const fs::path& f : files) {
    for (EffectCase& c : ReadCases(f)) out.push_back(std::move(c));
  }
  return out;
}

struct Outcome {
  bool finished = false;
  std::string actual;
};

// Each case's outcome, the cases shared out among a few worker processes:
// each worker is a copy of the loaded engine that runs its cases one after
// another (every case in a copy of its own, see ForkedEngine) and hands the
// outcomes back through a pipe.
std::vector<Outcome> RunCases(ForkedEngine& engine, const std::vector<EffectCase>& cases) {
  constexpr size_t kWorkers = 4;
  std::vector<ForkedEngine::Child> workers;
  for (size_t w = 0; w < kWorkers && w < cases.size(); ++w) {
    workers.push_back(engine.Start([&, w](State&, harness::PaneHost&) {
      std::string report;
      for (size_t i = w; i < cases.size(); i += kWorkers) {
        bool finished = false;
        const std::string actual = AfterRule(engine, cases[i], finished);
        report += std::to_string(i) + (finished ? " 1 " : " 0 ") +
                  std::to_string(actual.size()) + " " + actual;
      }
      return report;
    }));
  }
  std::vector<Outcome> out(cases.size());
  for (const ForkedEngine::Child& worker : workers) {
    std::string report;
    ForkedEngine::Finish(worker, report);
    std::istringstream in(report);
    size_t index = 0, size = 0;
    int finished = 0;
    while (in >> index >> finished >> size && in.get() == ' ' && index < out.size()) {
      out[index].finished = finished == 1;
      out[index].actual.resize(size);
      in.read(out[index].actual.data(), static_cast<std::streamsize>(size));
    }
  }
  return out;
}

void Check(bool english_source, bool print_only) {
  ForkedEngine engine(english_source);
  for (const std::string& problem : engine.problems()) ADD_FAILURE() << problem;
  if (!engine.problems().empty()) return;
  std::vector<EffectCase> cases = AllCases();
  std::erase_if(cases, [&](const EffectCase& c) { return c.english_source != english_source; });
  const std::vector<Outcome> outcomes = RunCases(engine, cases);
  for (size_t i = 0; i < cases.size(); ++i) {
    const EffectCase& c = cases[i];
    const Outcome& o = outcomes[i];
    const std::string where = c.file + ":" + std::to_string(c.line);
    if (print_only) {
      std::cout << where << "\t" << o.actual << "\n";
      continue;
    }
    EXPECT_TRUE(o.finished) << where << " " << c.sentence << ": the run did not finish";
    EXPECT_EQ(o.actual, c.expected) << where << " " << c.sentence << " after " << c.procedure
                                    << "#" << c.rule;
  }
}

TEST(RuleEffects, EnglishSource) { Check(true, false); }
TEST(RuleEffects, FinnishSource) { Check(false, false); }

// Not a check: prints what each case's rule leaves today, to write a new
// case or to read a change. Run with --gtest_also_run_disabled_tests
// --gtest_filter='*PrintEffects*'.
TEST(RuleEffects, DISABLED_PrintEffects) {
  Check(true, true);
  Check(false, true);
}

}  // namespace
}  // namespace kelvor::testing
