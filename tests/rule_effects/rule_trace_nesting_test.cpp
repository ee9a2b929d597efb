// The trace of a rule whose act calls a word-form helper whose own rule
// fires, through the whole engine with the shipped data: the outer rule's
// line shows everything its act wrote, the helper's rule stands under it,
// indented, with only what its own act wrote.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/forked_engine.h"
#include "tools/harness/rule_trace.h"

namespace kelvor::testing {
namespace {

// The trace of source word `word` of `sentence`, as `--trace-word` prints it
// (places left out: they move with every edit).
std::string TraceOfWord(bool english_source, const std::string& sentence, int word) {
  ForkedEngine engine(english_source);
  for (const std::string& problem : engine.problems()) ADD_FAILURE() << problem;
  std::string out;
  const bool finished = engine.InChild(
      [&](State& s, harness::PaneHost& host) {
        std::ostringstream trace;
        harness::RuleTracePrinter printer(trace, true, word, {});
        printer.ActsEnd();
        s.RuleTrace = [&](const RuleFiring& f) { printer.Add(f, s); };
        s.RuleActEnd = [&](bool scoped) { printer.End(scoped, s); };
        s.RuleScopeChange = [&](RuleScopeEvent event) { printer.Scope(event, s); };
        harness::TranslateTyped(s, host, sentence);
        printer.Finish(s);
        return trace.str();
      },
      out);
  EXPECT_TRUE(finished);
  return out;
}

std::vector<std::string> Lines(const std::string& trace) {
  std::vector<std::string> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line of `rule` in a trace and the line after it, "" for none.
std::pair<std::string, std::string> LineOf(const std::string& trace, const std::string& rule) {
  const std::vector<std::string> lines = Lines(trace);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("] " + rule + " ") == std::string::npos) continue;
    return {lines[i], i + 1 < lines.size() ? lines[i + 1] : ""};
  }
  return {};
}

TEST(RuleTraceNesting, HelperRuleStandsUnderTheRuleWhoseActCalledIt) {
  // "asuu" becomes "is living": the progressive rule writes "is" and the
  // verb's code, and the -ing helper it calls makes "living".
  const std::string trace = TraceOfWord(false, "Hän asuu Yhdysvalloissa.", 3);
  // The helper's line stands right under the line of the rule that called it.
  EXPECT_EQ(LineOf(trace, "RuleLink5#505"),
            std::make_pair(std::string("  [3] RuleLink5#505 (unregistered) slot3 \"live\"->"
                                       "\"is living\" codes@3 \"\"->\"03\""),
                           std::string("    [3] MakeIngForm#27 (unregistered) slot3 "
                                       "\"live\"->\"living\"")))
      << trace;
  // Following the README: the outermost line that shows "is living" names
  // the rule that wrote it.
  std::string first;
  for (const std::string& line : Lines(trace)) {
    if (line.find("\"is living\"") == std::string::npos) continue;
    first = line;
    break;
  }
  EXPECT_NE(first.find("RuleLink5#505"), std::string::npos) << trace;
}

// A dictionary phrase over several words ("dumbing down") is written after
// the search by a rule of its own, at the phrase's first word (word 3,
// position 5): the outermost line that shows the phrase is the dispatcher
// step that called the search, and the line under it names the write. The
// search's rule that keeps the phrase writes nothing the trace shows (its
// slot is given back at once).
TEST(RuleTraceNesting, APhraseOverSeveralWordsIsWrittenAtItsFirstWord) {
  const std::string trace = TraceOfWord(true, "They are dumbing down the news.", 5);
  const auto [writer, after_writer] = LineOf(trace, "PreprocessEnglishWord#1001702");
  EXPECT_EQ(writer,
            "    [5] PreprocessEnglishWord#1001702 (unregistered) slot3 \"\"->"
            "\"yksinkertaistaminen\" at 2->3")
      << trace;
  EXPECT_EQ(LineOf(trace, "PreprocessEnglishWord#17").first,
            "    [5] PreprocessEnglishWord#17 (unregistered) -")
      << trace;
  std::vector<std::string> showing;
  for (const std::string& line : Lines(trace))
    if (line.find("\"yksinkertaistaminen\"") != std::string::npos) showing.push_back(line);
  ASSERT_EQ(showing.size(), 2u) << trace;
  EXPECT_EQ(showing[1], writer) << trace;
}

// A word held for a later one (the subject a Finnish verb form carries) is
// shown beside the slots, on the line of the rule that held it.
TEST(RuleTraceNesting, AHeldWordIsShownOnTheLineOfTheRuleThatHeldIt) {
  const std::string trace = TraceOfWord(false, "Menin Helsinkiin.", 1);
  EXPECT_EQ(LineOf(trace, "FindVerbOfFiniteForm#90001").first,
            "      [1] FindVerbOfFiniteForm#90001 (unregistered) pending \"\"->\"i\"")
      << trace;
}

// A rule reused from an earlier search (the misses the base-form finders
// keep, the paradigms built before) has no act of its own here: no act is
// left open to nest the next sentence under it, so each sentence's first word
// starts at the outermost level.
TEST(RuleTraceNesting, NoActLeftOpenFromOneSentenceToTheNext) {
  const std::string trace = TraceOfWord(
      false,
      "Pohjanmaalla päivä järjestetään Vaasassa ravintola Fondiksessa ja Kantarelliksessa.\n"
      "Amerikkalainen olympiajuoksija kertoo kirjassaan sairaudestaan ja ryhtymisestään prostituoiduksi",
      0);
  const std::vector<std::string> lines = Lines(trace);
  int sentences = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("trace [1] ", 0) != 0) continue;
    ++sentences;
    EXPECT_EQ(lines[i + 1].rfind("  [1] ", 0), 0u) << lines[i + 1];
  }
  EXPECT_EQ(sentences, 2) << trace;
}

}  // namespace
}  // namespace kelvor::testing
