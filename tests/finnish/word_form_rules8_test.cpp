// The last batch of the word-form analyser on a small dictionary of base
// forms: compound heads, clitics, person endings, capitalised names, place
// and street names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

class LastBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    fx_.AddFinnish(u"suomalainen", {{u"Finnish", 5}});
    fx_.AddFinnish(u"laula", {{u"sing", 3}});
    fx_.AddFinnish(u"sanoa", {{u"say", 3}});
    fx_.AddFinnish(u"häme", {{u"Häme", 2}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
  }

  // The word follows "hän" ("he") and comes before the words after it.
  void Word(std::string_view typed, std::initializer_list<std::string_view> after = {}) {
    std::vector<std::string_view> source = {"hän", typed};
    source.insert(source.end(), after.begin(), after.end());
    source.push_back(".");
    testing::SentenceBuilder builder(s_);
    builder.Target({"he"}).Codes("29");
    for (size_t k = 0; k < source.size(); ++k) {
      builder.SourceAt(static_cast<int>(2 * k + 1), source[k]);
    }
    s_.SourceTokenCount = static_cast<int>(2 * source.size() - 1);
    s_.SourceIndex = 3;
    s_.TargetIndex = 2;
    s_.TypedWord = U(typed);
    s_.AnalyserWord = Lower(U(typed));
    s_.LookupKey = s_.AnalyserWord;
    s_.FoundFlag = 0;
    s_.PendingWord.clear();
    s_.PluralFlag = 0;
    s_.VerbForm = 0;
    s_.CurrentClass = 0;
  }

  LexiconFixture fx_;
  State s_;
};

struct Case {
  const char* typed;
  const char* slot;
  int word_class;
  const char* pending;
  int genitive;
};

const Case kFound[] = {
    // Compound heads.
    {"suomalaismies", "Finnish man", 5, "", 0},
    {"suomalaisnainen", "Finnish woman", 5, "", 0},
    // A capitalised name in the genitive too short for the compound splitter:
    // -sen after a vowel is the genitive of a -nen name, other -en is cut.
    {"Mäkisen", "mäkinen", 2, "", 1},
    {"Salosen", "salonen", 2, "", 1},
    {"Jensen", "jens", 2, "", 1},
    // A longer one goes to the splitter first, whose closing name rule keeps
    // it as typed less its genitive ending (a -nen name in -sen is read as
    // that name before: see the unknown-word tests).
    {"Jacobsenin", "Jacobsen", 2, "", 1},
    {"Liisan", "liisa", 2, "", 1},
    // The clitic -kin on a genitive; the conditional second person.
    {"talonkin", "house", 1, "also", 1},
    {"sanoisit", "say", 3, "you would", 0},
    // First person plural of a verb.
    {"laulamme", "sing", 3, "we", 0},
    // Place names in a local case.
    {"Kotijärvellä", "Koti lake", 2, "on", 0},
    {"Mäkikylässä", "Mäki village", 2, "in", 0},
    {"Kotiseudulla", "Koti region", 2, "on", 0},
    // Street names.
    {"Kuusipolku", "Kuusi path", 2, "", 1},
    {"Niementie", "Niemi Street", 2, "", 1},
    {"Hämeentie", "Häme Street", 2, "", 1},
    {"Kauppakatu", "Kauppa Street", 2, "", 1},
    // Finnish geographic heads.
    {"vantaanjoen", "vantaanjoki", 2, "", 1},
    {"vantaanjoessa", "vantaanjoki", 2, "in", 0},
    {"pitkänsillan", "pitkän silta", 2, "", 1},
    {"kotijärveen", "koti järvi", 2, "to", 0},
    // Street and road heads.
    {"kauppakadulta", "kauppa road", 2, "from", 0},
    {"kauppakujan", "kauppa lane", 2, "", 1},
    {"myllykoskella", "myllykoski", 2, "in", 0},
};

// A word typed in lower case is no place name: its head is not made an
// English one ("pääkaupunkiseudulla" is a compound for the splitter).
// The place-name rule reads the ending, not the capital: a name typed in
// lower case keeps its letters as typed.
TEST_F(LastBatchTest, PlaceNameInLowerCaseTakesItsHead) {
  for (const Case& c : {Case{"kotijärvellä", "koti lake", 2, "on", 0},
                        Case{"kotijärvelläkin", "koti lake", 2, "also on", 0},
                        Case{"mäkikylässä", "mäki village", 2, "in", 0}}) {
    SCOPED_TRACE(c.typed);
    Word(c.typed);
    WordFormRules8(s_);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
  }
}

TEST_F(LastBatchTest, WordsTheLastBatchCompletes) {
  for (const Case& c : kFound) {
    SCOPED_TRACE(c.typed);
    Word(c.typed);
    WordFormRules8(s_);
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 3);
    EXPECT_EQ(ToUtf8(s_.slotAt(3)), c.slot);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.genitiveAt(3), c.genitive);
  }
}

// A road name followed by "liikenteen" takes that word into its slot.
TEST_F(LastBatchTest, RoadNameTakesInTheTrafficWord) {
  Word("kauppatie", {"liikenteen", "takia"});
  WordFormRules8(s_);
  EXPECT_EQ(s_.slotAt(3), u"kauppa street traffic");
  EXPECT_EQ(s_.CurrentClass, kClassOther);
  EXPECT_EQ(s_.SourceIndex, 5);
}

// A plural genitive in -tien is not a road.
TEST_F(LastBatchTest, PluralGenitiveInTienIsNoRoad) {
  Word("tähtien");
  // Only this batch and the ones after it are under test: as inside the
  // compound splitter, the closing hand-over to the unknown-word analyser
  // (which reads any word of fewer than eight letters as a name) is off.
  s_.CompoundInProgress = true;
  WordFormRules8(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
}

// A word nothing completes: no slot, nothing waiting, the key as entered.
TEST_F(LastBatchTest, UnfoundWordLeavesTheStateAsItWas) {
  Word("xyzzyä");
  // Only this batch and the ones after it are under test: as inside the
  // compound splitter, the closing hand-over to the unknown-word analyser
  // (which reads any word of fewer than eight letters as a name) is off.
  s_.CompoundInProgress = true;
  s_.PendingWord = u"from";
  WordFormRules8(s_);
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.PendingWord, u"");
  EXPECT_EQ(s_.LookupKey, u"xyzzyä");
}

}  // namespace
}  // namespace kelvor
