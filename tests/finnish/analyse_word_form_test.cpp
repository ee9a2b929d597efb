#include "finnish/analyser/analyse_word_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "finnish/analyser/suffix_rules.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

// A small Finnish dictionary: base forms only, so that every hit below is the
// work of an analyser rule.
class AnalyseWordFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    fx_.AddFinnish(u"koira", {{u"dog", 1}});
    fx_.AddFinnish(u"ilo", {{u"joy", 1}});
    fx_.AddFinnish(u"kirjoittaa", {{u"write", 3}});
    fx_.AddFinnish(u"kysyä", {{u"ask", 3}});
    fx_.AddFinnish(u"pystyä", {{u"be able", 3}});
    fx_.AddFinnish(u"kokata", {{u"cook", 3}});
    fx_.AddFinnish(u"mennä", {{u"go", 3}});
    fx_.AddFinnish(u"pantaa", {{u"brew", 3}});
    fx_.AddFinnish(u"laula", {{u"sing", 3}});
    fx_.AddFinnish(u"kaunis", {{u"beautiful", 5}});
    fx_.AddFinnish(u"pelaaminen", {{u"play", 1}});
    fx_.AddFinnish(u"kalastaminen", {{u"fishing", 1}});
    fx_.AddFinnish(u"ruonen", {{u"reed", 1}});
    fx_.AddFinnish(u"raha", {{u"money", 1}});
    fx_.AddFinnish(u"rakkaus", {{u"love", 1}});
    fx_.AddFinnish(u"puhe", {{u"speech", 1}});
    fx_.AddFinnish(u"ihminen", {{u"human", 1}});
    fx_.AddFinnish(u"kiitos", {{u"thanks", 1}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }

  // The current word follows one earlier word ("he", code "29" unless given);
  // its slot is not yet filled.
  void Word(std::string_view typed, std::string_view codes = "29",
            std::initializer_list<std::string_view> after = {}) {
    std::vector<std::string_view> source = {"Hän", typed};
    source.insert(source.end(), after.begin(), after.end());
    testing::SentenceBuilder builder(s_);
    builder.Target({"he"}).Codes(codes);
    for (size_t k = 0; k < source.size(); ++k) {
      builder.SourceAt(static_cast<int>(2 * k + 1), source[k]);
    }
    s_.SourceTokenCount = static_cast<int>(2 * source.size() - 1);
    Start(typed, 3, 2);
  }

  // The current word opens the sentence.
  void FirstWord(std::string_view typed) {
    testing::SentenceBuilder(s_).Source({typed});
    Start(typed, 1, 0);
  }

  void Start(std::string_view typed, int source_index, int target_index) {
    s_.SourceIndex = source_index;
    s_.TargetIndex = target_index;
    s_.TypedWord = U(typed);
    s_.LookupKey = U(typed);
    s_.FoundFlag = 0;
    s_.PendingWord.clear();
    s_.PluralFlag = 0;
    s_.VerbForm = 0;
    s_.CurrentClass = 0;
  }

  LexiconFixture fx_;
  State s_;
};

struct Found {
  const char* typed;
  const char* codes;  // the words before it: "29" is "he"
  const char* slot;
  int word_class;
  const char* pending;
  int plural;
  int verb_form;
  int genitive;
};

// One case per family of rules: the ending, the base form found and what the
// ending records.
const Found kFound[] = {
    {"talolta", "29", "house", 1, "from", 0, 0, 0},
    {"taloja", "29", "house", 1, "", 1, 0, 0},
    {"koirat", "29", "dog", 1, "", 1, 0, 0},
    {"laulat", "29", "sing", 3, "you", 0, 0, 0},
    {"kirjoitettiin", "29", "write", 3, "was", 0, 2, 0},
    {"kirjoitettu", "29", "write", 3, "", 0, 3, 0},
    {"ja", "29", "and", 8, "", 0, 0, 0},
    {"alettua", "29", "start", 3, "when", 0, 1, 0},
    {"alettu", "29", "start", 3, "", 0, 2, 0},
    {"ilona", "29", "joy", 1, "as", 0, 0, 0},
    {"talojen", "29", "house", 1, "", 1, 0, 1},
    {"talonsa", "29", "house", 1, "its", 0, 0, 0},
    {"kysyneen", "29", "to have asked", 3, "", 0, 0, 0},
    {"jääkö", "29", "does", 8, "", 0, 0, 0},
    {"A-talkissa", "29", "in A-Talk", 8, "", 0, 0, 0},
    {"vantaanjoella", "29", "vantaan river", 2, "on", 0, 0, 0},
    {"Kauppakatu", "29", "Kauppa road", 1, "", 0, 0, 0},
    {"Kauppakadun", "29", "Kauppa road", 1, "", 0, 0, 1},
    {"Satamankadulla", "29", "Satama road", 1, "on", 0, 0, 0},
    // "katu" alone leaves only the literal.
    {"katu", "29", " road", 1, "", 0, 0, 0},
    // Past tenses of -ata verbs with a person ending.
    {"kokoin", "29", "cook", 3, "i", 0, 1, 0},
    {"kokoit", "29", "cook", 3, "you", 0, 1, 0},
    // The plural past in -nivät on a -taa verb and on a -nnä verb.
    {"panivat", "29", "brew", 3, "", 0, 1, 0},
    {"menivät", "29", "go", 3, "", 0, 1, 0},
    {"kalastamiseen", "29", "fishing", 1, "to", 0, 0, 0},
    // -tta: the abessive of a noun found whole, the partitive of an -us
    // noun and of an -e noun.
    {"rahatta", "29", "money", 1, "without", 0, 0, 0},
    {"rakkautta", "29", "love", 1, "", 0, 0, 0},
    {"puhetta", "29", "speech", 1, "", 0, 0, 0},
    // Allatives and genitives of -nen and -s nouns: the cut, the letters put
    // back and what the ending records.
    {"ihmisen", "29", "human", 1, "", 0, 0, 1},
    {"ihmiselle", "29", "human", 1, "to", 0, 0, 0},
    {"kiitoksen", "29", "thanks", 1, "", 0, 0, 1},
    {"kiitoksille", "29", "thanks", 1, "to", 1, 0, 0},
};

TEST_F(AnalyseWordFormTest, EndingsFindTheBaseFormAndRecordTheirFeatures) {
  for (const Found& c : kFound) {
    Word(c.typed, c.codes);
    AnalyseWordForm(s_);
    SCOPED_TRACE(c.typed);
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 3);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.PluralFlag, c.plural);
    EXPECT_EQ(s_.VerbForm, c.verb_form);
    EXPECT_EQ(s_.genitiveAt(3), c.genitive);
  }
}

TEST_F(AnalyseWordFormTest, JaakoHoldsTheVerb) {
  Word("jääkö");
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.HeldVerb, u"stay");
}

TEST_F(AnalyseWordFormTest, AdessiveBeforeOnIsAPossessor) {
  Word("talolla", "29", {"on", "koira"});
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.slotAt(3), u"house has");
  EXPECT_EQ(s_.CurrentClass, kClassPhrase);
  EXPECT_EQ(s_.SourceIndex, 5);  // "on" is taken with it

  // "On" with a capital is another word.
  Word("talolla", "29", {"On", "koira"});
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_NE(s_.slotAt(3), u"house has");
}

TEST_F(AnalyseWordFormTest, PresentPassiveOfATeStemOpensWithLetsAtTheHead) {
  FirstWord("kirjoitetaan");
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.slotAt(1), u"let's write");
  EXPECT_EQ(s_.CurrentClass, kClassPhrase);

  Word("kirjoitetaan");
  s_.PluralNounMarker = 1;
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.slotAt(3), u"write");
  EXPECT_EQ(s_.PendingWord, u"are being");
  EXPECT_EQ(s_.VerbForm, 2);
}

TEST_F(AnalyseWordFormTest, RepeatGuardStopsASecondCallAtTheSameSlot) {
  Word("taloja");
  // The same key was analysed at this slot a moment ago.
  s_.AnalyserGuardWord = u"taloja";
  s_.AnalyserGuardSlot = 2;
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);

  // The compound splitter asks again on purpose.
  s_.CompoundInProgress = true;
  AnalyseWordForm(s_);
  EXPECT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slotAt(3), u"house");

  // After a hit the output has grown: the same key is analysed again.
  s_.CompoundInProgress = false;
  s_.LookupKey = u"taloja";
  AnalyseWordForm(s_);
  EXPECT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 4);
}

TEST_F(AnalyseWordFormTest, KeyIsLoweredAndALeadingDashIsTestedWithout) {
  Word("TALOJA");
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.AnalyserWord, u"taloja");
  EXPECT_EQ(s_.slotAt(3), u"house");

  Word("-taloja");
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.AnalyserWord, u"-taloja");
  EXPECT_EQ(s_.slotAt(3), u"house");
  EXPECT_EQ(s_.PluralFlag, 1);
}

// A word no rule finds comes back as typed: the rewrites of the source word
// on the way (the affirmative passive after a negation word, a removed dash)
// are put back, so it is copied and listed as typed.
TEST_F(AnalyseWordFormTest, FailedAnalysisPutsTheSourceWordBack) {
  for (const char* typed : {"Zyxteta", "-zyxwv"}) {
    Word(typed, "78");
    // Only this batch and the ones after it are under test: as inside the
    // compound splitter, the closing hand-over to the unknown-word analyser
    // (which reads any word of fewer than eight letters as a name) is off.
    s_.CompoundInProgress = true;
    AnalyseWordForm(s_);
    SCOPED_TRACE(typed);
    EXPECT_EQ(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 2);
    EXPECT_EQ(ToUtf8(s_.tokenAt(3)), typed);
    EXPECT_EQ(ToUtf8(s_.TypedWord), typed);
  }
}

// A rule that drops a leading hyphen rewrites the source word: a found word
// keeps the rewrite, an unknown one gets the word back as typed; a keeper of
// the caller's sees the token as it was before the analysis either way.
TEST_F(AnalyseWordFormTest, RewrittenSourceWordStaysOnlyWhenFound) {
  struct Case {
    const char* typed;
    bool found;
    const char* token_after;
  };
  for (const Case& c : {Case{"-talossa", true, "talossa"}, Case{"-zyxwv", false, "-zyxwv"}}) {
    SCOPED_TRACE(c.typed);
    Word(c.typed, "78");
    s_.CompoundInProgress = true;
    State::SourceTokenKeeper caller;
    caller.index = 3;
    caller.outer = s_.TokenKeepers;
    s_.TokenKeepers = &caller;
    AnalyseWordForm(s_);
    s_.TokenKeepers = caller.outer;
    EXPECT_EQ(s_.FoundFlag > 0, c.found);
    EXPECT_EQ(ToUtf8(s_.tokenAt(3)), c.token_after);
    EXPECT_TRUE(caller.kept);
    EXPECT_EQ(ToUtf8(caller.text), c.typed);
  }
}

// The number of a subject or an earlier class is set only when a rule finds
// the word.
TEST_F(AnalyseWordFormTest, FailedAnalysisSetsNoNumber) {
  // A form in -aa after a noun, with a verb class left by the caller.
  Word("zyxaa", "01");
  // Only this batch and the ones after it are under test: as inside the
  // compound splitter, the closing hand-over to the unknown-word analyser
  // (which reads any word of fewer than eight letters as a name) is off.
  s_.CompoundInProgress = true;
  s_.CurrentClass = kClassVerb;
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.PluralFlag, 0);

  // A -vat form after "jotka", before a plural word, after a pending word.
  Word("zyxvat", "29", {"autot"});
  s_.CompoundInProgress = true;
  s_.setTokenAt(1, u"jotka");
  s_.PreviousPendingWord = u"to";
  s_.PreviousClass = 1;
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.PluralFlag, 0);
  EXPECT_EQ(s_.PreviousPluralFlag, 0);
}

TEST_F(AnalyseWordFormTest, PerfectInfinitiveOfABeVerbKeepsBeen) {
  Word("pystyneen");
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.slotAt(3), u"to have been able");
  EXPECT_EQ(s_.CurrentClass, kClassVerb);
  EXPECT_EQ(s_.VerbForm, 0);
}

// Candidates a rule refuses leave no slot behind: a verbal noun in -miseen
// whose translation is no -ing form, and a -nen form met among the verb
// candidates of a -sta word (after a negation word, whose rewrite of the key
// keeps the earlier -nen rule away).
TEST_F(AnalyseWordFormTest, RefusedCandidatesLeaveNoSlot) {
  // Whatever a later batch makes of them, each word stands in one slot at
  // most.
  for (const char* typed : {"pelaamiseen", "ruosta"}) {
    SCOPED_TRACE(typed);
    Word(typed, "78");
    AnalyseWordForm(s_);
    EXPECT_EQ(s_.TargetIndex, s_.FoundFlag > 0 ? 3 : 2);
  }
}

// A table reads the key's last letters once and again only after a row whose
// test held; every row must still be tested as EndsIn tests it alone. The
// candidates here find nothing, so every row is tested in turn.
TEST_F(AnalyseWordFormTest, SuffixTablesTestEachRowAsItsOwnEnding) {
  using analyser::Ending;
  using analyser::EndsIn;
  using analyser::Look;
  using analyser::SuffixRule;
  static constexpr SuffixRule kRows[] = {
      {.rule = 1, .list = u" lta ltä ", .looks = {Look{3, u"qqq"}}},
      {.rule = 2, .list = u" a ä ", .looks = {Look{1, u"qqq"}}},
      {.rule = 3, .list = u" ssa ssä sta stä ", .looks = {Look{3, u"qqq"}}},
      {.rule = 4, .list = u"aaää", .ending = Ending::kInsideList, .n = 2},
      {.rule = 5, .list = u" ojen öjen ", .ending = Ending::kBlankAfter, .n = 3},
      {.rule = 6, .list = u" ta tä ", .looks = {Look{2, u"qqq"}}},
      {.rule = 7, .list = u" t ", .looks = {Look{1, u"qqq"}}},
  };
  std::vector<int> fired;
  s_.RuleTrace = [&](const RuleFiring& firing) { fired.push_back(firing.rule); };
  for (const char* typed : {"talolta", "koira", "talossa", "talosta", "kaa", "talojen", "jen",
                            "tä", "t", "a", "ilo", "pöytä", "autot"}) {
    SCOPED_TRACE(typed);
    Word(typed);
    std::vector<int> expected;
    for (const SuffixRule& row : kRows) {
      if (EndsIn(s_.LookupKey, row.list, row.ending, row.n)) expected.push_back(row.rule);
    }
    fired.clear();
    EXPECT_FALSE(analyser::RunSuffixRules(s_, kRows, "SuffixTableTest"));
    EXPECT_EQ(fired, expected);
  }
}

TEST(SuffixEndings, ListsAreTestedWithTheLengthOfTheirEntries) {
  using analyser::Ending;
  using analyser::EndsIn;
  struct Case {
    const char16_t* key;
    analyser::EndingList list;
    Ending ending;
    bool expected;
  };
  const Case cases[] = {
      {u"talolta", u" lta ltä ", Ending::kIn, true},
      {u"talolla", u" lta ltä ", Ending::kIn, false},
      // A key shorter than the entries is tested whole.
      {u"si", u" si ", Ending::kIn, true},
      {u"ta", u" lta ltä ", Ending::kIn, false},
      // Inside the list: a short key may sit inside an entry.
      {u"asi", u" pasi päsi ", Ending::kInsideList, true},
      {u"kaupasi", u" pasi päsi ", Ending::kInsideList, true},
      // Followed by a blank only.
      {u"talojen", u" ojen öjen ", Ending::kBlankAfter, true},
      {u"jen", u" ojen öjen ", Ending::kBlankAfter, true},
      {u"nkatu", u"katu", Ending::kTail, true},
      {u"estä", u"estä", Ending::kWhole, true},
      {u"", u" si ", Ending::kIn, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndsIn(c.key, c.list, c.ending), c.expected) << ToUtf8(c.key);
  }
}

// A list written in the source carries masks worked out when the program is
// compiled, and a key the masks rule out is refused without reading the list;
// every answer must be the one the list read at run time gives.
TEST(SuffixEndings, ListsReadAtCompileTimeAnswerAsTheTextDoes) {
  using analyser::Ending;
  using analyser::EndingList;
  using analyser::EndsIn;
  static constexpr EndingList kLists[] = {
      u" lta ltä ",
      u" a ä ",
      u" t ",
      u" deta detä  teta tetä ",  // a double blank
      u" ta tä da dä ",
      u" ssa ssä sta stä ",
      u"aaää",  // no blank at all
      u"katu",
      u" ojen öjen ",
      u" mman mmän mmia mmiä mmat mmät mmaa mmää ",
      u"  ",
      u"",
      u" on ön en ",
      u" vat vät ",
      u" ttuaan ttyään ",
      u"lta ltä",            // entries without a blank on the outer side
      u" a b  c d ",         // entries a blank-holding key could span
      u" ssa ssä ta tä a ",  // entries that end one another
  };
  const std::u16string keys[] = {
      u"talolta", u"talolla", u"a", u"ä", u"d", u"t", u"ta", u"lta", u"taloissa", u"talosta",
      u"detä", u"detä ", u"ä ", u" ", u"tetä", u"aa", u"ää", u"aaää", u"xaaää", u"nkatu",
      u"katu", u"talojen", u"jen", u"ojen ", u"kauneimman", u"mmää", u"talon", u"tehtävät",
      u"tehtävät ", u"vät", u"saatuaan", u"tultuaan", u"juostuaan", u"öjen", u"ven", u"dä",
      u"a b", u"x a b", u"b  c", u"c d", u"xc d", u"ltä", u"xltä", u"sä", u"ssä", u"issä",
  };
  const Ending endings[] = {Ending::kIn, Ending::kInsideList, Ending::kBlankAfter, Ending::kTail,
                            Ending::kWhole};
  for (const EndingList& list : kLists) {
    const EndingList read_at_run_time{list.text()};
    for (const std::u16string& key : keys) {
      for (Ending ending : endings) {
        for (long n : {0L, 1L, 2L, 3L, 4L, 7L}) {
          EXPECT_EQ(EndsIn(key, list, ending, n), EndsIn(key, read_at_run_time, ending, n))
              << ToUtf8(key) << " in \"" << ToUtf8(std::u16string(list.text())) << "\", ending "
              << static_cast<int>(ending) << ", n " << n;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kelvor
