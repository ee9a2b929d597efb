// The participle sub-list on sentence states built from its own examples:
// which rule ends the sub-list, the rebuilt slots, the codes, the flag and
// the separator after the current word.
#include "fi_en/participles/participle_clause.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fi_en/participles/participle_steps.h"
#include "tests/fi_en/fi_en_fixture.h"
#include "tests/support/finish_check.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;

struct ClauseCase {
  std::string_view what = "";
  // In. Source words stand at the odd slots with a blank after each; the
  // token after the last word closes the sentence (a blank unless `closing`
  // says otherwise). The current word is the last output word, at the same
  // slot in the source.
  std::vector<std::string_view> source;
  std::vector<std::string_view> target;
  std::string_view codes;
  std::vector<std::pair<int, std::string_view>> marks = {};
  std::vector<std::pair<int, std::string_view>> separators = {};
  std::vector<std::pair<int, std::string_view>> target_separators = {};
  std::string_view closing = " ";
  int cls = kClassNoun;
  int plural = 0;
  int previous_plural = 0;
  int previous_verb_form = 0;
  std::string_view pending = "";
  std::string_view previous_pending = "";
  std::vector<int> genitives = {};
  // The dictionary key of the current word (its base form).
  std::string_view headword = "";
  // Out: the rule that ended the sub-list ("" when none did), the live
  // output words, the codes, the flag and the separator after the word.
  std::string_view rule = "";
  std::string_view words_out = "";
  std::string_view codes_out = "";
  int flag_out = 0;
  std::string_view separator_out = "?";
  std::string_view marks_out = "?";
  // The output separator in front of the current slot afterwards.
  std::string_view separator_before_out = "?";
};

class ParticipleClauseTest : public testing::FiEnHelperTest {
 protected:
  int at_ = 0;
  std::vector<std::string> fired_;
  std::vector<std::string> helpers_fired_;

  void Build(const ClauseCase& c) {
    SentenceBuilder b(s);
    for (size_t i = 0; i < c.source.size(); ++i) {
      b.SourceAt(static_cast<int>(2 * i + 1), c.source[i]);
      b.SourceAt(static_cast<int>(2 * i + 2), i + 1 == c.source.size() ? c.closing : " ");
    }
    for (const auto& [slot, text] : c.separators) b.SourceAt(slot, text);
    for (size_t i = 0; i < c.target.size(); ++i) {
      b.TargetAt(static_cast<int>(2 * i + 1), c.target[i]);
      b.TargetAt(static_cast<int>(2 * i + 2), " ");
    }
    for (const auto& [slot, text] : c.target_separators) b.TargetAt(slot, text);
    at_ = static_cast<int>(2 * c.target.size() - 1);
    b.Codes(c.codes).At(at_).Class(c.cls).Pending(c.pending).PreviousPending(c.previous_pending);
    for (const auto& [slot, mark] : c.marks) b.Mark(slot, mark);
    for (int slot : c.genitives) b.Genitive(slot);
    s.PluralFlag = c.plural;
    s.PreviousPluralFlag = c.previous_plural;
    s.PreviousVerbForm = c.previous_verb_form;
    s.Headword = U(c.headword);
    fired_.clear();
    helpers_fired_.clear();
    s.RuleTrace = [this](const RuleFiring& f) {
      const std::string procedure = f.procedure;
      helpers_fired_.push_back(procedure + " " + std::to_string(f.rule));
      if (procedure != "RewriteParticipleClause" && procedure != "RewriteOpeningParticiple") return;
      fired_.push_back(std::string(f.procedure) + " " + std::to_string(f.rule));
    };
  }

  // The last rule of the sub-list that fired.
  void Expect(const ClauseCase& c, int flag) {
    const std::string last = fired_.empty() ? std::string() : fired_.back();
    std::string all;
    for (const std::string& f : fired_) all += f + "; ";
    EXPECT_EQ(last, c.rule) << c.what << " (fired: " << all << ")";
    std::string helpers;
    for (const std::string& f : helpers_fired_) helpers += f + "; ";
    EXPECT_EQ(testing::LiveWords(s), c.words_out) << c.what << " (fired: " << helpers << ")";
    EXPECT_EQ(testing::CodesOf(s), c.codes_out) << c.what;
    EXPECT_EQ(flag, c.flag_out) << c.what;
    if (c.separator_out != "?") {
      EXPECT_EQ(ToUtf8(s.tokenAt(at_ + 1)), c.separator_out) << c.what;
    }
    if (c.marks_out != "?") {
      EXPECT_EQ(testing::MarksOf(s), c.marks_out) << c.what;
    }
    if (c.separator_before_out != "?") {
      EXPECT_EQ(ToUtf8(s.slot(-1)), c.separator_before_out) << c.what;
    }
    const long expected_length = flag > 0 ? s.TargetIndex + 1 : s.TargetIndex - 1;
    EXPECT_EQ(static_cast<long>(s.CodeString.size()), expected_length)
        << c.what << ": one code per finished word";
  }

  void Run(const ClauseCase& c) {
    Build(c);
    Expect(c, testing::AnswerNumber(RewriteParticipleClause(s)));
  }
};

TEST_F(ParticipleClauseTest, PrepositionalPhraseAndParticipleBeforeANoun) {
  const ClauseCase cases[] = {
      {.what = "a comma after the noun: the noun first, the phrase lower-cased",
       .source = {"Kaupungin", "rakentama", "talo", "on"},
       .target = {"By the city", "built", "house"},
       .codes = "0103",
       .marks = {{1, "pr"}, {3, "pp"}},
       .separators = {{6, ", "}},
       .rule = "RewriteParticipleClause 3",
       .words_out = "house built by the city",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = ", ",
       .marks_out = "pr"},
      {.what = "'ja' next: the capital of the phrase stays",
       .source = {"Kaupungin", "rakentama", "talo", "ja", "tie"},
       .target = {"By the city", "built", "house"},
       .codes = "0103",
       .marks = {{1, "pr"}, {3, "pp"}},
       .rule = "RewriteParticipleClause 4",
       .words_out = "house built By the city",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = " "},
      {.what = "a blank after the noun later in a sentence: the phrase and a comma",
       .source = {"Näin", "puutarhassa", "kasvaneen", "puun", "eilen"},
       .target = {"I saw", "in the garden", "grown", "tree"},
       .codes = "030103",
       .marks = {{3, "pr"}, {5, "pp"}},
       .rule = "RewriteParticipleClause 209",
       .words_out = "I saw|tree grown in the garden",
       .codes_out = "0388",
       .flag_out = 1,
       .separator_out = ", ",
       .marks_out = "    "},
      {.what = "as the sentence's last word: the mark after it is a separator of its own",
       .source = {"Näin", "puutarhassa", "kasvaneen", "puun"},
       .target = {"I saw", "in the garden", "grown", "tree"},
       .codes = "030103",
       .marks = {{3, "pr"}, {5, "pp"}},
       .closing = ".",
       .rule = "RewriteParticipleClause 3",
       .words_out = "I saw|tree grown in the garden",
       .codes_out = "0388",
       .flag_out = 1,
       .separator_out = "."},
      {.what = "a word with a pending word as the sentence's last: its closing mark stays",
       .source = {"Näin", "puutarhassa", "kasvaneen", "puussa"},
       .target = {"I saw", "in the garden", "grown", "tree"},
       .codes = "030103",
       .marks = {{3, "pr"}, {5, "pp"}},
       .closing = ".",
       .pending = "in",
       .rule = "RewriteParticipleClause 209",
       .words_out = "I saw|tree grown in the garden",
       .codes_out = "0388",
       .flag_out = 1,
       .separator_out = "."},
      {.what = "two words opening the sentence",
       .source = {"Puutarhassa", "kasvanut", "puu", "on"},
       .target = {"In the garden", "grown", "tree"},
       .codes = "0103",
       .marks = {{1, "pr"}, {3, "pp"}},
       .rule = "RewriteParticipleClause 28",
       .words_out = "tree grown in the garden",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = ", ",
       .marks_out = "  "},
      {.what = "an opening one-word participle after an unmarked noun",
       .source = {"Kirjan", "lukenut", "poika", "nukkuu"},
       .target = {"Book", "read", "boy"},
       .codes = "0103",
       .marks = {{3, "pp"}},
       .rule = "RewriteParticipleClause 29",
       .words_out = "boy which read book",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = ", "},
      {.what = "the same before the closing mark",
       .source = {"Kirjan", "lukenut", "poika"},
       .target = {"Book", "read", "boy"},
       .codes = "0103",
       .marks = {{3, "pp"}},
       .closing = ".",
       .rule = "RewriteParticipleClause 29",
       .words_out = "boy which read book",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = "."},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(ParticipleClauseTest, AgentPhrasesAndGenitives) {
  const ClauseCase cases[] = {
      {.what = "a verb ending in 'by' after a genitive takes the mark 'pp' and its agent",
       .source = {"Kirjailijan", "kirjoittama", "kirja", "on"},
       .target = {"Writer", "written by", "book"},
       .codes = "0103",
       .marks = {{1, "g1"}},
       .rule = "RewriteParticipleClause 104",
       .words_out = "book written by the writer",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = ", ",
       .marks_out = "  "},
      {.what = "a genitive and a participle: 'which has' before the verb",
       .source = {"Näin", "miehen", "rakentaman", "talon", "eilen"},
       .target = {"I saw", "Man", "built", "house"},
       .codes = "030103",
       .marks = {{3, "g1"}, {5, "pp"}},
       .rule = "RewriteParticipleClause 105",
       .words_out = "I saw|the house which has built the man",
       .codes_out = "0388",
       .flag_out = 1,
       .separator_out = " "},
      {.what = "the verb already has its auxiliary: no second one",
       .source = {"Näin", "miehen", "rakentaman", "talon", "eilen"},
       .target = {"I saw", "Man", "has built", "house"},
       .codes = "030103",
       .marks = {{3, "g1"}, {5, "pp"}},
       .rule = "RewriteParticipleClause 105",
       .words_out = "I saw|the house which has built the man",
       .codes_out = "0388",
       .flag_out = 1},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(ParticipleClauseTest, GuardsEndTheSubListWithoutFinishingTheWord) {
  const ClauseCase cases[] = {
      {.what = "a current slot that begins with a number",
       .source = {"Näin", "puutarhassa", "kasvaneet", "3", "puuta"},
       .target = {"I saw", "in the garden", "grown", "3 trees"},
       .codes = "030103",
       .marks = {{3, "pr"}, {5, "pp"}},
       .rule = "RewriteParticipleClause 12",
       .words_out = "I saw|in the garden|grown|3 trees",
       .codes_out = "030103"},
      {.what = "'ja' next after a noun and a verb",
       .source = {"Näin", "puutarhassa", "kasvaneen", "puun", "ja", "kukan"},
       .target = {"I saw", "in the garden", "grown", "tree"},
       .codes = "030103",
       .marks = {{5, "pp"}},
       .rule = "RewriteParticipleClause 8",
       .words_out = "I saw|in the garden|grown|tree",
       .codes_out = "030103"},
      {.what = "a longer word that begins with 'ja' is no conjunction",
       .source = {"Näin", "puutarhassa", "kasvaneen", "puun", "jalat"},
       .target = {"I saw", "in the garden", "grown", "tree"},
       .codes = "030103",
       .marks = {{3, "pr"}, {5, "pp"}},
       .rule = "RewriteParticipleClause 209",
       .words_out = "I saw|tree grown in the garden",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "a Finnish possessive ending: the previous word is absorbed",
       .source = {"Näin", "kirjan", "lukeneen", "poikansa"},
       .target = {"I saw", "book", "read", "his son"},
       .codes = "030103",
       .rule = "RewriteParticipleClause 101",
       .words_out = "I saw|book|read|his son",
       .codes_out = "030188"},
      {.what = "a current word 'and'",
       .source = {"Näin", "kirjan", "ja"},
       .target = {"I saw", "book", "and"},
       .codes = "0301",
       .cls = kClassOther,
       .rule = "RewriteParticipleClause 20102",
       .words_out = "I saw|book|and",
       .codes_out = "0301"},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(ParticipleClauseTest, SentenceOpenings) {
  const ClauseCase cases[] = {
      {.what = "noun, participle, modifier, noun: 'the ... which ... the ...'",
       .source = {"Kaupunki", "rakentanut", "vanha", "talo", "on"},
       .target = {"city", "built", "old", "house"},
       .codes = "010305",
       .marks = {{3, "pp"}},
       .rule = "RewriteParticipleClause 316",
       .words_out = "the old house which built the city",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = ", ",
       .marks_out = "  "},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(ParticipleClauseTest, LaterRulesOnWhatEarlierOnesChanged) {
  const ClauseCase cases[] = {
      {.what = "a modifier after an agent phrase joins the noun, then the agent rule takes it",
       .source = {"Kaupungin", "rakentama", "iso", "talo", "on"},
       .target = {"city", "built by", "big", "house"},
       .codes = "010305",
       .marks = {{1, "pr"}},
       .rule = "RewriteParticipleClause 613",
       .words_out = "the big house built by  city",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = " "},
      {.what = "a noun and a participle opening the sentence: the auxiliary-group rule comes "
               "first",
       .source = {"kirjan", "lukenut", "poika", "nukkuu"},
       .target = {"book", "had read", "boy"},
       .codes = "0103",
       .marks = {{3, "pp"}},
       .rule = "RewriteParticipleClause 214",
       .words_out = "boy which had read the book",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = " "},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(ParticipleClauseTest, RebuildsThatLeaveTheWordToTheLink) {
  const ClauseCase cases[] = {
      {.what = "noun, auxiliary, verb, noun: a 'which' clause, the word moves up after a comma",
       .source = {"Näin", "kaupungissa", "on", "rakennettu", "talo", "joka"},
       .target = {"I saw", "in the city", "has", "built", "house", "which"},
       .codes = "0301950301",
       .marks = {{3, "pr"}, {7, "pp"}, {9, "pr"}},
       .cls = kClassOther,
       .rule = "RewriteParticipleClause 206",
       .words_out = "I saw|house which has built the in the city|which",
       .codes_out = "0388",
       .flag_out = 0,
       .separator_before_out = ", "},
      {.what = "noun, participle, noun before a verb: the three in reverse order, the verb "
               "moves up",
       .source = {"Kaupunki", "rakentanut", "talo", "seisoo"},
       .target = {"city", "built", "house", "stands"},
       .codes = "010301",
       .marks = {{3, "pp"}},
       .cls = kClassVerb,
       .rule = "RewriteParticipleClause 207",
       .words_out = "house built city|stands",
       .codes_out = "88",
       .flag_out = 0,
       .marks_out = "    ",
       .separator_before_out = ", "},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(ParticipleClauseTest, MarksAndCodesThatLaterWordsSee) {
  const ClauseCase cases[] = {
      {.what = "a genitive after a participle is absorbed, the word goes on",
       .source = {"iso", "rakennetun", "talon", "katon"},
       .target = {"big", "built", "house", "roof"},
       .codes = "050301",
       .marks = {{3, "pp"}, {5, "g1"}},
       .cls = kClassVerb,
       .rule = "RewriteParticipleClause 305",
       .words_out = "big|built|house|roof",
       .codes_out = "050388"},
      {.what = "a noun, a past tense and a prepositional phrase: no comma after a separator",
       .source = {"Näin", "kaupungin", "rakentaman", "talon"},
       .target = {"I saw", "city", "built", "house"},
       .codes = "030103",
       .marks = {{3, "pr"}, {5, "pt"}},
       .separators = {{4, ", "}},
       .rule = "RewriteParticipleClause 213",
       .words_out = "I saw|house built city",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "a separator slot that is not one blank ends the sub-list",
       .source = {"Näin", "kaupungin", "isoimman", "talon"},
       .target = {"I saw", "city", "big", "house"},
       .codes = "030105",
       .target_separators = {{6, ", "}},
       .rule = "RewriteParticipleClause 302",
       .words_out = "I saw|city|big|house",
       .codes_out = "030105"},
      {.what = "'is waited' becomes 'are expected' before a plural",
       .source = {"Näin", "odotetut", "talot"},
       .target = {"I saw", "is waited", "houses"},
       .codes = "0305",
       .plural = 1,
       .rule = "RewriteParticipleClause 325",
       .words_out = "I saw|are expected|houses",
       .codes_out = "0305"},
  };
  for (const auto& c : cases) Run(c);
}

// One case per rebuild that the rule order lets a word reach, each after a
// first word so that the sentence-start rules keep out of the way.
TEST_F(ParticipleClauseTest, RebuildsAfterAVerb) {
  const ClauseCase cases[] = {
      {.what = "phrase, participle, noun before a noun",
       .source = {"Näin", "kaupungissa", "rakennetun", "talon", "katon", "eilen"},
       .target = {"I saw", "in the city", "built by", "house", "roof"},
       .codes = "03010301",
       .marks = {{3, "pr"}, {5, "pp"}},
       .rule = "RewriteParticipleClause 5",
       .words_out = "I saw|house roof built in the city",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "phrase, 'to have' participle, genitive before an adposition",
       .source = {"Näin", "kaupungissa", "rakentaneen", "miehen", "jälkeen", "eilen"},
       .target = {"I saw", "in the city", "to have built", "man", "after"},
       .codes = "03010301",
       .marks = {{3, "pr"}, {5, "pp"}, {7, "g1"}},
       .cls = kClassAdposition,
       .rule = "RewriteParticipleClause 11",
       .words_out = "I saw|after the man which built in the city",
       .codes_out = "0388",
       .flag_out = 1,
       .marks_out = "    "},
      {.what = "'to have' between two nouns: a 'which' clause, the slots emptied",
       .source = {"Näin", "kaupungin", "rakentaneen", "talon", "katon", "eilen"},
       .target = {"I saw", "city", "to have built", "house", "roof"},
       .codes = "03018801",
       .rule = "RewriteParticipleClause 23",
       .words_out = "I saw|the house which built the city|||roof",
       .codes_out = "03018888"},
      {.what = "an object pronoun and a participle: 'the ... which has ...,'",
       .source = {"Näin", "hänet", "nähneen", "miehen", "eilen"},
       .target = {"I saw", "him", "seen", "man"},
       .codes = "030103",
       .marks = {{5, "pp"}},
       .rule = "RewriteParticipleClause 26",
       .words_out = "I saw|the man which has seen him,",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "a genitive after a 'by' phrase: the genitive with 's first",
       .source = {"Näin", "kaupungin", "rakentaman", "miehen", "talon", "eilen"},
       .target = {"I saw", "city", "built by", "man", "house"},
       .codes = "03010301",
       .marks = {{3, "pr"}, {5, "pp"}, {7, "g1"}},
       .rule = "RewriteParticipleClause 40",
       .words_out = "I saw|man's house built by the city",
       .codes_out = "0388",
       .flag_out = 1,
       .separator_out = ", "},
      {.what = "a five-word perfect: 'which has', the auxiliary agreeing",
       .source = {"Näin", "miehen", "on", "rakentanut", "ison", "talon", "eilen"},
       .target = {"I saw", "man", "have", "built", "big", "house"},
       .codes = "0301950305",
       .marks = {{7, "pp"}},
       .rule = "RewriteParticipleClause 41",
       .words_out = "I saw|big house which has built man",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "a phrase, 'been' and a noun: 'which had been'",
       .source = {"Näin", "kaupungissa", "olleen", "talon", "eilen"},
       .target = {"I saw", "in the city", "been", "house"},
       .codes = "030103",
       .marks = {{3, "pr"}, {5, "pp"}},
       .rule = "RewriteParticipleClause 103",
       .words_out = "I saw|house which had been the in the city",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "an unmarked noun and a verb ending in 'by': the agent lower-cased",
       .source = {"Näin", "Kaupungin", "rakentaman", "talon", "eilen"},
       .target = {"I saw", "City", "built by", "house"},
       .codes = "030103",
       .marks = {{5, "pp"}},
       .rule = "RewriteParticipleClause 106",
       .words_out = "I saw|house built by the city",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "phrase, auxiliary, participle, noun before a noun: 'which has'",
       .source = {"Näin", "kaupungissa", "on", "rakennettu", "talo", "katto", "eilen"},
       .target = {"I saw", "In the city", "has", "built", "house", "roof"},
       .codes = "0301950301",
       .marks = {{3, "pr"}, {7, "pp"}},
       .rule = "RewriteParticipleClause 110",
       .words_out = "I saw|house roof which has built the in the city",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "phrase, auxiliary, participle before a noun: the auxiliary agrees, a comma",
       .source = {"Näin", "kaupungissa", "on", "rakennettu", "talo", "eilen"},
       .target = {"I saw", "in the city", "have", "built", "house"},
       .codes = "03019503",
       .marks = {{3, "pr"}, {7, "pp"}},
       .rule = "RewriteParticipleClause 208",
       .words_out = "I saw|house has built the in the city",
       .codes_out = "0388",
       .flag_out = 1,
       .separator_out = ", "},
      {.what = "the same with a pending word: the phrase after the participle",
       .source = {"Näin", "kaupungissa", "on", "rakennetussa", "talossa", "eilen"},
       .target = {"I saw", "in the city", "has", "built", "house"},
       .codes = "03019503",
       .marks = {{3, "pr"}, {7, "pp"}},
       .pending = "in",
       .rule = "RewriteParticipleClause 315",
       .words_out = "I saw|house has built in the city",
       .codes_out = "0388",
       .flag_out = 1,
       .separator_out = ", "},
      {.what = "a plural -neita participle with a pending word: 'which'",
       .source = {"Näin", "kaupungin", "rakentaneita", "taloja", "eilen"},
       .target = {"I saw", "city", "built", "house"},
       .codes = "030103",
       .marks = {{5, "pp"}},
       .plural = 1,
       .pending = "of",
       .rule = "RewriteParticipleClause 307",
       .words_out = "I saw|houses which built city",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "phrase, past tense, modifier, noun",
       .source = {"Näin", "kaupungissa", "rakennetun", "ison", "talon", "eilen"},
       .target = {"I saw", "in the city", "built", "big", "house"},
       .codes = "03010305",
       .marks = {{3, "pr"}, {5, "pt"}},
       .rule = "RewriteParticipleClause 313",
       .words_out = "I saw|big house built in the city",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "a modifier after an agent phrase joins the noun, then the past-tense rule",
       .source = {"Näin", "kaupungin", "rakentaman", "ison", "talon", "eilen"},
       .target = {"I saw", "city", "built by", "big", "house"},
       .codes = "03010305",
       .marks = {{5, "pt"}},
       .rule = "RewriteParticipleClause 515",
       .words_out = "I saw|big house built by city",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "a genitive, a participle and a modifier: the noun phrase with its article",
       .source = {"Näin", "miehen", "rakentaman", "ison", "talon", "eilen"},
       .target = {"I saw", "man", "built", "big", "house"},
       .codes = "03010305",
       .marks = {{3, "g1"}, {5, "pp"}},
       .rule = "RewriteParticipleClause 623",
       .words_out = "I saw|a big house built man",
       .codes_out = "0388",
       .flag_out = 1},
  };
  for (const auto& c : cases) Run(c);
}

TEST_F(ParticipleClauseTest, SentenceStartWithTwoGenitives) {
  Run({.what = "genitive, auxiliary, participle, genitive: the current word 'of' the last",
       .source = {"Miehen", "on", "rakentama", "kaupungin", "talo", "eilen"},
       .target = {"man", "has", "built", "city", "house"},
       .codes = "01950301",
       .marks = {{1, "g1"}, {5, "pp"}, {7, "g1"}},
       .rule = "RewriteParticipleClause 42",
       .words_out = "house of city has built the man",
       .codes_out = "88",
       .flag_out = 1});
}

TEST_F(ParticipleClauseTest, GenitiveBeforeAPostposition) {
  Build({.source = {"Näin", "talon", "takia", "eilen"},
         .target = {"I saw", "house"},
         .codes = "03",
         .genitives = {3}});
  s.FinnishPostpositions = u" takia ";
  s.UserDatabaseText() = u"\r\ntakia{9}because of\r\n";
  EXPECT_EQ(RewriteParticipleClause(s), Finish::kGoOn);
  EXPECT_EQ(testing::LiveWords(s), "I saw|because of the house");
  EXPECT_EQ(s.SourceIndex, 5) << "the postposition is consumed";
  EXPECT_EQ(s.genitive(0), 0);
  EXPECT_NE(std::find(fired_.begin(), fired_.end(), "RewriteParticipleClause 33"), fired_.end());
}

// Faults of the rules as first written, and what they do now.
TEST_F(ParticipleClauseTest, MendedRules) {
  const ClauseCase cases[] = {
      {.what = "'to have' and a participle before a genitive: one phrase, the word once",
       .source = {"Näin", "kaupungissa", "rakentaneen", "miehen", "talon", "eilen"},
       .target = {"I saw", "in the city", "to have built", "man", "house"},
       .codes = "03010301",
       .marks = {{3, "pr"}, {5, "pp"}, {7, "g1"}},
       .rule = "RewriteParticipleClause 39",
       .words_out = "I saw|man house which has built in the city",
       .codes_out = "0388",
       .flag_out = 1,
       .separator_out = ", ",
       .marks_out = "    "},
      {.what = "phrase, auxiliary, participle, noun before a noun: the current word kept once",
       .source = {"Näin", "kaupungissa", "on", "rakennettu", "talo", "katto", "eilen"},
       .target = {"I saw", "In the city", "has", "built", "house", "roof"},
       .codes = "0301950301",
       .marks = {{3, "pr"}, {7, "pp"}},
       .rule = "RewriteParticipleClause 110",
       .words_out = "I saw|house roof which has built the in the city",
       .codes_out = "0388",
       .flag_out = 1},
      {.what = "a verb ending in 'by' after a noun and a verb: the word is finished",
       .source = {"Näin", "kaupungin", "tekemän", "talon", "eilen"},
       .target = {"I saw", "city", "made by", "house"},
       .codes = "030103",
       .marks = {{3, "pr"}, {5, "g1"}},
       .rule = "RewriteParticipleClause 20203",
       .words_out = "I saw|house made by the city",
       .codes_out = "0388",
       .flag_out = 1},
  };
  for (const auto& c : cases) Run(c);
}

// The sentence-opening stretch on its own (earlier stretches stop these
// states before it): the rebuilt start keeps the current word.
TEST_F(ParticipleClauseTest, SentenceStartKeepsTheCurrentWord) {
  const ClauseCase cases[] = {
      {.what = "a sentence start of three words and a possessive: the possessive kept",
       .source = {"Kaupunki", "rakentanut", "talo", "Johnin", "on"},
       .target = {"city", "built", "house", "John's"},
       .codes = "010301",
       .marks = {{3, "pr"}},
       .rule = "RewriteParticipleClause 714",
       .words_out = "John's house which built the city",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = ", "},
      {.what = "a sentence start of three words and a noun: the noun joins the one before",
       .source = {"Kaupunki", "rakentanut", "talo", "katto", "on"},
       .target = {"city", "built", "house", "roof"},
       .codes = "010301",
       .marks = {{3, "pr"}},
       .rule = "RewriteParticipleClause 714",
       .words_out = "house roof which built the city",
       .codes_out = "88",
       .flag_out = 1,
       .separator_out = ", "},
  };
  for (const auto& c : cases) {
    Build(c);
    Expect(c, fien::SentenceOpeningClauseRules(s) == Finish::kHandled ? 1 : 0);
  }
}

// The look-aheads join the next source word only when they keep it; a
// refused candidate leaves the slots, the indexes and the word state as they
// were.
TEST_F(ParticipleClauseTest, LookAheadAfterANumber) {
  struct LookAheadCase {
    std::string_view what;
    std::string_view entry;
    std::string_view words_out;
    int source_index_out;
  };
  const LookAheadCase cases[] = {
      {"a noun joins the number", "\r\nomenaa{1}apples\r\n", "I saw|in the garden|grown|0 apples",
       9},
      {"a verb is refused", "\r\nomenaa{3}eat\r\n", "I saw|in the garden|grown|0", 7},
  };
  for (const auto& c : cases) {
    const ClauseCase in = {.source = {"Näin", "puutarhassa", "kasvaneet", "0", "omenaa", "eilen"},
                           .target = {"I saw", "in the garden", "grown", "0"},
                           .codes = "030103",
                           .marks = {{5, "pp"}},
                           .pending = "of"};
    Build(in);
    s.UserDatabaseText() = U(c.entry);
    EXPECT_EQ(RewriteParticipleClause(s), Finish::kGoOn) << c.what;
    EXPECT_EQ(testing::LiveWords(s), c.words_out) << c.what;
    EXPECT_EQ(s.SourceIndex, c.source_index_out) << c.what;
    EXPECT_EQ(s.CurrentClass, kClassNoun) << c.what;
    EXPECT_EQ(ToUtf8(s.CodeString), "030103") << c.what;
    if (c.source_index_out == 7) {
      EXPECT_EQ(ToUtf8(s.slotAt(8)), " ") << c.what << ": the refused translation is gone";
    }
  }
}

TEST_F(ParticipleClauseTest, SecondWordOfAName) {
  struct NameCase {
    std::string_view what;
    std::string_view pending;
    std::string_view words_out;
    int source_index_out;
  };
  const NameCase cases[] = {
      {"the next capitalised word is joined", "", "house|saw|matti Virtanen", 7},
      {"a word with a pending word of its own is not", "with", "house|saw|matti", 5},
  };
  for (const auto& c : cases) {
    const ClauseCase in = {.source = {"Talo", "näki", "Matti", "Virtanen", "eilen"},
                           .target = {"house", "saw", "matti"},
                           .codes = "0103",
                           .pending = c.pending};
    Build(in);
    s.UserDatabaseText() = u"\r\nvirtanen{2}virtanen\r\n";
    EXPECT_EQ(RewriteOpeningParticiple(s), Finish::kGoOn) << c.what;
    EXPECT_EQ(testing::LiveWords(s), c.words_out) << c.what;
    EXPECT_EQ(s.SourceIndex, c.source_index_out) << c.what;
    EXPECT_EQ(ToUtf8(s.PendingWord), c.pending) << c.what;
  }
}

TEST_F(ParticipleClauseTest, OpeningParticipleOnItsOwn) {
  struct OpeningCase {
    std::string_view what;
    std::string_view current;
    std::string_view closing;
    std::string_view words_out;
    std::string_view separator_out;
  };
  const OpeningCase cases[] = {
      {"a lower-case noun gets 'the'", "boy", " ", "the boy which had read book", ", "},
      {"a capitalised noun gets no article", "Finland", " ", "Finland which had read book", ", "},
      {"the closing mark of the sentence stays", "boy", ".", "the boy which had read book", "."},
  };
  for (const auto& c : cases) {
    const ClauseCase in = {.source = {"kirjan", "lukenut", "poika"},
                           .target = {"book", "had read", c.current},
                           .codes = "0103",
                           .marks = {{3, "pp"}},
                           .closing = c.closing};
    Build(in);
    if (c.closing == " ") s.SourceTokenCount = 8;
    EXPECT_EQ(RewriteOpeningParticiple(s), Finish::kHandled) << c.what;
    EXPECT_EQ(testing::LiveWords(s), c.words_out) << c.what;
    EXPECT_EQ(ToUtf8(s.CodeString), "88") << c.what;
    EXPECT_EQ(ToUtf8(s.tokenAt(6)), c.separator_out) << c.what;
    EXPECT_EQ(ToUtf8(GetMarkAt(s, 3)), "pp") << c.what << ": the marks stay";
  }
}

TEST_F(ParticipleClauseTest, OpeningParticipleLeavesOtherWordsAlone) {
  const ClauseCase cases[] = {
      {.what = "one more word before the participle",
       .source = {"minä", "kirjan", "lukenut", "poika"},
       .target = {"I", "book", "had read", "boy"},
       .codes = "010103",
       .marks = {{5, "pp"}}},
      {.what = "a pending word",
       .source = {"kirjan", "lukenut", "pojalle"},
       .target = {"book", "had read", "boy"},
       .codes = "0103",
       .marks = {{3, "pp"}},
       .pending = "to"},
      {.what = "a mark at slot 1",
       .source = {"kirjan", "lukenut", "poika"},
       .target = {"book", "had read", "boy"},
       .codes = "0103",
       .marks = {{1, "g1"}, {3, "pp"}}},
  };
  for (const auto& c : cases) {
    Build(c);
    EXPECT_EQ(RewriteOpeningParticiple(s), Finish::kGoOn) << c.what;
    EXPECT_EQ(ToUtf8(s.CodeString), std::string(c.codes)) << c.what;
    EXPECT_EQ(ToUtf8(s.slot(0)), std::string(c.target.back())) << c.what;
  }
}

// Sentence states drawn from the codes, marks and slot texts the rules test:
// whatever rule ends the sub-list, CodeString holds one code per finished
// word afterwards (the current word's included when the flag says it is
// finished), and TargetIndex stays a word slot.
TEST_F(ParticipleClauseTest, EveryOutcomeKeepsOneCodePerWord) {
  const std::u16string_view codes[] = {u"01", u"01", u"03", u"03", u"05", u"95", u"88"};
  const std::u16string_view marks[] = {u"  ", u"  ", u"pr", u"pp", u"pt",
                                       u"g1", u"Nu", u"Co", u"va", u"vt"};
  const std::u16string_view words[] = {u"house",
                                       u"in the city",
                                       u"built",
                                       u"built by",
                                       u"has built",
                                       u"have",
                                       u"has",
                                       u"been",
                                       u"to have built",
                                       u"is waited",
                                       u"is being seen",
                                       u"was seen",
                                       u"its roof",
                                       u"him",
                                       u"3 houses",
                                       u"and",
                                       u"man's car",
                                       u"to be seen",
                                       u"is going",
                                       u"are going",
                                       u"would go",
                                       u"has become ill",
                                       u"is not",
                                       u"become ill",
                                       u"been built",
                                       u"has been seen",
                                       u"0",
                                       u"Matti",
                                       u"matti",
                                       u"as a man",
                                       u"be seen",
                                       u"are waited",
                                       u"the house which",
                                       u"to go",
                                       u"is seen"};
  const std::u16string_view tokens[] = {
      u"talo",     u"talon",   u"rakentaneita", u"ja",          u"Helsinki", u"kirjoittamassa",
      u"poikansa", u"tehtiin", u"nopeasti",     u"taloihin",    u"matti",    u"Matti",
      u"Virtanen", u"tai",     u"vai",          u"rakentaneet", u"0"};
  const std::u16string_view separators[] = {u" ", u" ", u" ", u", ", u"- "};
  const int classes[] = {1, 1, 2, 3, 5, 9, 81};
  unsigned long seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 6364136223846793005UL + 1442695040888963407UL;
    return static_cast<int>((seed >> 33) % static_cast<unsigned long>(n));
  };
  std::string last;
  for (int round = 0; round < 5000; ++round) {
    SentenceBuilder b(s);
    last = "nothing";
    s.RuleTrace = [&last](const RuleFiring& f) {
      last = std::string(f.procedure) + " " + std::to_string(f.rule);
    };
    const int count = 1 + next(6);  // words before the current one, plus it
    std::u16string code_string;
    for (int i = 0; i < count; ++i) {
      const int slot = 2 * i + 1;
      s.setSlotAt(slot, words[next(std::size(words))]);
      s.setSlotAt(slot + 1, next(8) == 0 ? u", " : u" ");
      s.setTokenAt(slot, tokens[next(std::size(tokens))]);
      s.setTokenAt(slot + 1, separators[next(std::size(separators))]);
      SetMarkAt(s, slot, marks[next(std::size(marks))]);
      s.setGenitiveAt(slot, next(4) == 0 ? 1 : 0);
      if (i + 1 < count) code_string += codes[next(std::size(codes))];
    }
    s.setTokenAt(2 * count + 1, tokens[next(std::size(tokens))]);
    s.setTokenAt(2 * count + 2, u".");
    s.SourceTokenCount = 2 * count + 2;
    s.CodeString = code_string;
    const int at = 2 * count - 1;
    b.At(at);
    s.CurrentClass = classes[next(std::size(classes))];
    s.PluralFlag = next(2);
    s.PreviousPluralFlag = next(2);
    s.PreviousVerbForm = next(3);
    s.PendingWord = next(3) == 0 ? (next(2) == 0 ? u"in" : u"as") : u"";
    s.Headword = next(2) == 0 ? u"tal" : u"";
    s.TrackedPossessive = next(2) == 0 ? u"his" : u"her";
    s.PreviousPendingWord = next(3) == 0 ? u"in" : u"";
    const bool finished = RewriteParticipleClause(s) != Finish::kGoOn;
    const long expected = finished ? s.TargetIndex + 1 : s.TargetIndex - 1;
    ASSERT_EQ(static_cast<long>(s.CodeString.size()), expected)
        << "round " << round << ", codes " << ToUtf8(code_string) << ", last rule " << last;
    ASSERT_TRUE(s.TargetIndex >= 1 && s.TargetIndex % 2 == 1) << "round " << round;
    ASSERT_NE(ToUtf8(s.tokenAt(s.SourceTokenCount)), ", ") << "round " << round;
  }
}

}  // namespace
}  // namespace kelvor
