// kelvor-translate: the development harness.
//
// Reads UTF-8 text on standard input, translates it with the real engine and
// writes exactly what the target pane would receive to standard output, in
// UTF-8. Diagnostics (missing data files, sentences left untranslated,
// unknown words, figures, the rule trace and the rule counts) go to standard
// error.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/files.h"
#include "state/rule_counts.h"
#include "state/rule_registry.h"
#include "state/rule_switches.h"
#include "state/state.h"
#include "tools/harness/harness_run.h"
#include "tools/harness/rule_trace.h"

namespace {

struct Options {
  bool english_source = false;
  std::string data_dir;
  std::string user_dir;
  bool unknown = false;
  bool stats = false;
  bool trace = false;
  int trace_word = 0;  // 0: every word
  bool rule_counts = false;
  bool headwords = false;
  // --without: each value a list of identities or @FILE
  std::vector<std::string> without;
};

void Usage() {
  std::fputs(
      "usage: kelvor-translate --from fi|en [--data DIR] [--user DIR] [--unknown] [--stats] "
      "[--trace] [--trace-word N] [--rule-counts] [--headwords] "
      "[--without Proc#N[,Proc#N...] | --without @FILE]\n"
      "  --without: the named rules' tests count as false, so the output is the path the engine\n"
      "  takes without them. A departure that keeps or mends a typed mark shows its listed path\n"
      "  only with WriteTranslation#90007 (the writer's mending of typed marks) switched off as\n"
      "  well: --without RULE,WriteTranslation#90007 against --without WriteTranslation#90007.\n",
      stderr);
}

// Parses the command line; false on a usage error.
bool ParseOptions(int argc, char** argv, Options& opt) {
  bool have_from = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--from" && has_value) {
      const std::string v = argv[++i];
      if (v != "fi" && v != "en") return false;
      opt.english_source = v == "en";
      have_from = true;
    } else if (a == "--data" && has_value) {
      opt.data_dir = argv[++i];
    } else if (a == "--user" && has_value) {
      opt.user_dir = argv[++i];
    } else if (a == "--unknown") {
      opt.unknown = true;
    } else if (a == "--stats") {
      opt.stats = true;
    } else if (a == "--trace") {
      opt.trace = true;
    } else if (a == "--trace-word" && has_value) {
      const std::string v = argv[++i];
      if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 6)
        return false;
      opt.trace = true;
      opt.trace_word = std::stoi(v);
    } else if (a == "--rule-counts") {
      opt.rule_counts = true;
    } else if (a == "--headwords") {
      opt.headwords = true;
    } else if (a == "--without" && has_value) {
      opt.without.push_back(argv[++i]);
    } else {
      return false;
    }
  }
  return have_from;
}

// One line per source word: its source slot, the word, and the headword and
// class the engine settled on (their values when the word's last rule fired),
// tab-separated: "headword [3]\tnäki\tnähdä\t3".
class HeadwordPrinter {
 public:
  void Add(const kelvor::RuleFiring& f, const kelvor::State& s) {
    if (f.source_index != index_ || f.word != word_) {
      Flush();
      index_ = f.source_index;
      word_ = f.word;
    }
    headword_ = s.Headword;
    word_class_ = s.CurrentClass;
    pending_ = true;
  }
  void Flush() {
    if (!pending_) return;
    std::cerr << "headword [" << index_ << "]\t" << kelvor::ToUtf8(word_) << "\t"
              << kelvor::ToUtf8(headword_) << "\t" << word_class_ << "\n";
    pending_ = false;
  }

 private:
  int index_ = -1;
  std::u16string word_;
  std::u16string headword_;
  int word_class_ = 0;
  bool pending_ = false;
};

// The rule counts of the whole run against the registry: per procedure that
// ran (had a rule fire) how many of its rules fired; every rule that fired
// and how often; every rule of those procedures that never fired, with where
// it is written; and any rule that fired but is missing from the registry.
void PrintRuleCounts() {
  using Identity = std::pair<std::string, int>;
  std::map<Identity, long> fired;
  std::set<std::string> ran;
  for (const kelvor::RuleCount& c : kelvor::RuleCounts()) {
    fired[{c.procedure, c.number}] = c.fired;
    ran.insert(c.procedure);
  }
  std::map<std::string, std::pair<int, int>> per_procedure;  // fired, registered
  std::set<Identity> registered;
  for (const kelvor::RuleIdentity& r : kelvor::RegisteredRules()) {
    registered.insert({r.procedure, r.number});
    if (!ran.count(r.procedure)) continue;
    auto& [fired_rules, all] = per_procedure[r.procedure];
    ++all;
    if (fired.count({r.procedure, r.number})) ++fired_rules;
  }
  int fired_total = 0, all_total = 0;
  for (const auto& [procedure, tally] : per_procedure) {
    std::cerr << "rules " << procedure << ": " << tally.first << " of " << tally.second
              << " fired\n";
    fired_total += tally.first;
    all_total += tally.second;
  }
  std::cerr << "rules: " << fired_total << " of " << all_total << " fired in the "
            << per_procedure.size() << " procedures that ran\n";
  for (const auto& [id, count] : fired) {
    std::cerr << "fired " << id.first << "#" << id.second << " " << count << "\n";
  }
  for (const kelvor::RuleIdentity& r : kelvor::RegisteredRules()) {
    if (ran.count(r.procedure) && !fired.count({r.procedure, r.number})) {
      std::cerr << "never " << r.procedure << "#" << r.number << " " << r.place << "\n";
    }
  }
  for (const auto& [id, count] : fired) {
    if (!registered.count(id)) {
      std::cerr << "unregistered " << id.first << "#" << id.second << " " << count << "\n";
    }
  }
}

long CountWords(const std::u16string& text) {
  long words = 0;
  bool in_word = false;
  for (char16_t c : text) {
    const bool blank = c == u' ' || c == u'\r' || c == u'\n' || c == u'\t';
    if (!blank && !in_word) ++words;
    in_word = !blank;
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseOptions(argc, argv, opt)) {
    Usage();
    return 2;
  }
  if (opt.data_dir.empty()) opt.data_dir = kelvor::harness::ProgramFolder(argv[0]);
  // The rules named by --without have their tests count as false for the run.
  for (const std::string& value : opt.without) {
    std::string problem;
    const std::vector<std::string> identities =
        value.starts_with("@") ? kelvor::ReadRuleListFile(value.substr(1), problem)
                               : kelvor::SplitRuleList(value);
    if (problem.empty()) problem = kelvor::SwitchOffRules(identities);
    if (!problem.empty()) {
      std::cerr << "kelvor-translate: --without: " << problem << "\n";
      return 2;
    }
  }
  // The typed text is read, taken into UTF-16 and its bytes freed before the
  // run, so that a long text is held as few times as possible.
  std::u16string typed;
  {
    const std::string input((std::istreambuf_iterator<char>(std::cin)),
                            std::istreambuf_iterator<char>());
    typed = kelvor::FromUtf8(input);
  }

  kelvor::harness::PaneHost host(opt.english_source);
  kelvor::State s;
  s.host = &host;
  kelvor::harness::RuleTracePrinter trace(std::cerr, true, opt.trace_word,
                                          opt.trace ? kelvor::harness::RulePlaces()
                                                    : std::map<std::string, std::string>());
  HeadwordPrinter headwords;
  if (opt.rule_counts) kelvor::StartRuleCounting();
  if (opt.trace || opt.headwords) {
    s.RuleTrace = [&](const kelvor::RuleFiring& f) {
      if (opt.trace) trace.Add(f, s);
      if (opt.headwords) headwords.Add(f, s);
    };
  }
  if (opt.trace) {
    trace.ActsEnd();
    s.RuleActEnd = [&](bool scoped) { trace.End(scoped, s); };
    s.RuleScopeChange = [&](kelvor::RuleScopeEvent event) { trace.Scope(event, s); };
  }

  for (const auto& problem : kelvor::harness::LoadProgramData(s, opt.data_dir, opt.user_dir))
    std::cerr << "kelvor-translate: " << problem << "\n";

  const auto start = std::chrono::steady_clock::now();
  const kelvor::harness::Translation t = kelvor::harness::TranslateTyped(s, host, std::move(typed));
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!t.ran) return 0;
  trace.Finish(s);
  headwords.Flush();

  std::cout << t.output;
  std::cout.flush();

  // A damaged user database is named, with what was read of it and what not.
  const std::string user_database = kelvor::DescribeUserDatabase(host.user_database());
  if (!user_database.empty()) std::cerr << "kelvor-translate: " << user_database << "\n";

  // A sentence left untranslated is never passed over in silence; the first
  // words say which.
  for (const auto& sentence : host.kept()) {
    const std::u16string trimmed = kelvor::Trim(sentence);
    const bool cut = trimmed.size() > 60;
    std::cerr << "kept untranslated: " << kelvor::ToUtf8(trimmed.substr(0, 60))
              << (cut ? "..." : "") << "\n";
  }

  if (opt.unknown) {
    for (const auto& word : host.unknown())
      std::cerr << "unknown: " << kelvor::ToUtf8(word) << "\n";
  }
  if (opt.rule_counts) PrintRuleCounts();
  if (opt.stats) {
    const long words = CountWords(t.source);
    std::cerr << "words: " << words << "\nsentences: " << s.SentenceCount
              << "\nseconds: " << seconds << "\nwords per second: "
              << (seconds > 0 ? static_cast<double>(words) / seconds : 0.0) << "\n";
  }
  return 0;
}
