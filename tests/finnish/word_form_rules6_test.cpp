// The sixth batch of the word-form analyser, called directly: the earlier
// batches take many of these words first in the real chain, so each case
// sets up the sentence around the word and runs the batch alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

// What the sentence holds before the word, beyond its words.
struct Before {
  const char* codes = "";  // CodeString of the output words before it
  int previous_class = 0;
  int previous_plural = 0;  // the copy of PluralNounMarker made at analyser entry
  const char* previous_pending = "";
  const char* pending = "";  // left by the earlier batches
  const char* tracked = "its";
  int previous_genitive = 0;
  const char* previous_mark = "";
  int plural_subject = 0;
};

struct Case {
  const char* what;
  std::vector<const char*> source;  // the sentence; the word is the last one unless `at` says
  std::vector<const char*> target;  // the output words before the word
  Before before;
  // Expected: the new slot (TargetIndex after the batch holds it), its class,
  // PendingWord, PluralFlag, VerbForm and genitive mark; slot "" expects
  // nothing found.
  const char* slot;
  int word_class = 0;
  const char* pending = "";
  int plural = 0;
  int verb_form = 0;
  int genitive = 0;
  int at = -1;  // index of the word in source, -1 the last
};

class SixthBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [word, english, word_class] : kWords) {
      if (word != left_out_) fx_.AddFinnish(word, {{english, word_class}});
    }
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
    s_.RuleTrace = [this](const RuleFiring& f) {
      if (std::string(f.procedure) == "WordFormRules6") fired_.push_back(f.rule);
    };
  }

  void Run(const Case& c) {
    testing::SentenceBuilder builder(s_);
    std::vector<std::string_view> source(c.source.begin(), c.source.end());
    for (size_t k = 0; k < source.size(); ++k) {
      builder.SourceAt(static_cast<int>(2 * k + 1), source[k]);
      if (k + 1 < source.size()) builder.SourceAt(static_cast<int>(2 * k + 2), " ");
    }
    for (size_t k = 0; k < c.target.size(); ++k) {
      builder.TargetAt(static_cast<int>(2 * k + 1), c.target[k]);
    }
    builder.Codes(c.before.codes);
    const int word = c.at >= 0 ? c.at : static_cast<int>(source.size()) - 1;
    const int previous_slot = 2 * static_cast<int>(c.target.size()) - 1;
    if (c.before.previous_genitive != 0) builder.Genitive(previous_slot);
    if (*c.before.previous_mark != '\0') builder.Mark(previous_slot, c.before.previous_mark);
    s_.SourceIndex = 2 * word + 1;
    s_.TargetIndex = 2 * static_cast<int>(c.target.size());
    s_.AnalyserWord = Lower(U(source[static_cast<size_t>(word)]));
    s_.LookupKey = s_.AnalyserWord;
    s_.FoundFlag = 0;
    s_.PendingWord = U(c.before.pending);
    s_.PluralFlag = 0;
    s_.VerbForm = 0;
    s_.IngFormFlag = 0;
    s_.CurrentClass = 0;
    s_.PreviousClass = c.before.previous_class;
    s_.PreviousPluralFlag = c.before.previous_plural;
    s_.PreviousPendingWord = U(c.before.previous_pending);
    s_.TrackedPossessive = U(c.before.tracked);
    s_.PluralSubjectFlag = c.before.plural_subject;
    // A case that expects the word to go on tests this batch and the later
    // ones only: as inside the compound splitter, the closing hand-over to the
    // unknown-word analyser (which makes any short word a name) is off.
    s_.CompoundInProgress = *c.slot == '\0';
    fired_.clear();
    WordFormRules6(s_);
  }

  void Check(const Case& c) {
    SCOPED_TRACE(c.what);
    Run(c);
    std::string rules;
    for (int r : fired_) rules += std::to_string(r) + " ";
    SCOPED_TRACE("fired " + rules);
    if (*c.slot == '\0') {
      EXPECT_EQ(s_.FoundFlag, 0);
      EXPECT_EQ(s_.TargetIndex, 2 * static_cast<int>(c.target.size()));
      return;
    }
    ASSERT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 2 * static_cast<int>(c.target.size()) + 1);
    EXPECT_EQ(ToUtf8(s_.slot(0)), c.slot);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
    EXPECT_EQ(s_.PluralFlag, c.plural);
    EXPECT_EQ(s_.VerbForm, c.verb_form);
    EXPECT_EQ(s_.genitive(0), c.genitive);
  }

  bool Fired(int rule) const {
    return std::find(fired_.begin(), fired_.end(), rule) != fired_.end();
  }

  struct Word {
    std::u16string finnish;
    std::u16string english;
    int word_class;
  };
  // Base forms only, so that every hit is the work of a rule of the batch.
  inline static const Word kWords[] = {
      {u"isompi", u"bigger", 5},     {u"maksaa", u"pay", 3},      {u"asettaa", u"set", 3},
      {u"kaunis", u"beautiful", 5},  {u"talo", u"house", 1},      {u"kissa", u"cat", 1},
      {u"juosta", u"run", 3},        {u"hyvyys", u"goodness", 1}, {u"laula", u"chant", 3},
      {u"laulaa", u"chant", 3},      {u"ostaa", u"buy", 3},       {u"toivoa", u"hope", 3},
      {u"kirjoittaa", u"record", 3}, {u"saa", u"get", 3},         {u"iloinen", u"happy", 5},
      {u"säilö", u"store", 1},       {u"kukka", u"flower", 1},    {u"ehto", u"condition", 1},
      {u"iso", u"big", 5},           {u"raska", u"heavy", 5},     {u"pelata", u"play", 3},
      {u"lapsi", u"child", 1},       {u"pieni", u"small", 5},     {u"kone", u"machine", 1},
      {u"tiski", u"dish", 1},
  };

  std::u16string left_out_;  // a base form the dictionary lacks
  LexiconFixture fx_;
  State s_;
  std::vector<int> fired_;
};

class SixthBatchWithoutToivoaTest : public SixthBatchTest {
 protected:
  void SetUp() override {
    left_out_ = u"toivoa";
    SixthBatchTest::SetUp();
  }
};

// Comparatives, the obligation form, participles and the first case endings.
const Case kFirstGroups[] = {
    {"a comparative ablative", {"Hän", "isommalta"}, {"he"}, {}, "bigger", 5, "from"},
    {"-tettava after a noun: has to",
     {"Lasku", "asetettava"},
     {"bill"},
     {.codes = "01"},
     "has to set",
     9},
    {"-tettava after a plural noun: have to",
     {"Laskut", "asetettava"},
     {"bills"},
     {.codes = "01", .previous_plural = 1},
     "have to set",
     9},
    {"-tettava goes on after a verb", {"On", "asetettava"}, {"is"}, {.codes = "03"}, ""},
    {"-sta before a word in -aa whose stem is a word",
     {"Hän", "kaunista", "kissaa"},
     {"he"},
     {},
     "beautiful",
     5,
     "",
     0,
     0,
     0,
     1},
    {"-sut with a negation before it",
     {"Hän", "ei", "juossut"},
     {"he", "no"},
     {},
     "run",
     3,
     "",
     0,
     2},
    {"-utkaan is cut to the -ut participle",
     {"Hän", "ei", "juossutkaan"},
     {"he", "no"},
     {},
     "run",
     3,
     "",
     0,
     2},
    {"-yyttä (the front-vowel partner of -uutta)", {"Hän", "hyvyyttä"}, {"he"}, {}, "goodness", 1},
    {"-mana as an agent participle", {"Hän", "laulamana"}, {"he"}, {}, "as chanted by", 80, "as"},
};

TEST_F(SixthBatchTest, ComparativesObligationsAndParticiples) {
  for (const Case& c : kFirstGroups) Check(c);
}

TEST_F(SixthBatchTest, ObligationRewritesTheAuxiliaryFourSlotsBack) {
  Run({"-tettava after is",
       {"Se", "on", "lasku", "asetettava"},
       {"it", "is", "bill"},
       {.codes = "290301"},
       "pay"});
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slot(-4), u"has to ");
  EXPECT_EQ(s_.slot(0), u"set");
}

TEST_F(SixthBatchTest, NegatedPastParticipleMakesThePerfect) {
  Run({"", {"He", "ei", "juossut"}, {"they", "no"}, {.plural_subject = 1}, ""});
  EXPECT_EQ(s_.slot(-2), u"have not");
}

// A -tuaan form cut earlier leaves "after"; the -nut rule makes it "after he
// was" and empties a possessive before it.
TEST_F(SixthBatchTest, PastParticipleAfterTuaanTakesTheTrackedSubject) {
  Run({"",
       {"Hänen", "juossut"},
       {"his"},
       {.codes = "98", .pending = "after", .tracked = "his"},
       ""});
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.PendingWord, u"after he was");
  EXPECT_EQ(s_.slot(-2), u"");
  EXPECT_EQ(GetCodeAt(s_, s_.TargetIndex - 2), u"99");
}

// The -nut rule clears the pending word of every word that goes on from it.
// (The word has no base form: "talolla" would be read later as an adessive.)
TEST_F(SixthBatchTest, RestartClearsThePendingWord) {
  Run({"", {"Hän", "zyxwolla"}, {"he"}, {.pending = "after"}, ""});
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.PendingWord, u"");
  EXPECT_EQ(s_.LookupKey, u"zyxwolla");
}

// Translatives, the -avaa infinitive, the whole word "sopivat".
const Case kSecondGroups[] = {
    {"a translative of a comparative", {"Hän", "isommaksi"}, {"he"}, {}, "bigger", 5, "to be"},
    {"-avaa after mitään", {"Ei", "mitään", "ostavaa"}, {"no", "anything"}, {}, "to buy", 9},
    {"sopivat after a plural noun",
     {"Kaikki", "ihmiset", "sopivat"},
     {"all", "people"},
     {.previous_class = 1},
     "agree",
     3,
     "",
     0,
     1},
    {"sopivat at the start of a sentence goes on", {"Sopivat"}, {}, {}, ""},
};

TEST_F(SixthBatchTest, TranslativesInfinitivesAndSopivat) {
  for (const Case& c : kSecondGroups) Check(c);
}

// Participles, the word "toivotaan", temporal and comparative forms.
const Case kThirdGroups[] = {
    {"toivotaan heading a sentence", {"Toivotaan"}, {}, {}, "hope", 3, "let's"},
    {"toivotaan inside a sentence", {"Sitä", "toivotaan"}, {"it"}, {}, "hope", 3, "is", 0, 2},
    {"-ttuani: when i", {"Kirjoitettuani"}, {}, {}, "when i recorded", 81},
    {"-ttuasi: when you", {"Kirjoitettuasi"}, {}, {}, "when you recorded", 81},
    {"the clitic -ko after -aa", {"Saako"}, {}, {}, "does", 3},
    {"-mpi: more", {"Se", "iloisempi"}, {"it"}, {}, "more happy", 5},
    {"-öistä, plural elative of a front-vowel word",
     {"Se", "säilöistä"},
     {"it"},
     {},
     "store",
     1,
     "from",
     1},
};

TEST_F(SixthBatchTest, ParticiplesComparativesAndToivotaan) {
  for (const Case& c : kThirdGroups) Check(c);
}

// "toivotaan" leaves only when its stem is found.
TEST_F(SixthBatchWithoutToivoaTest, ToivotaanNotFoundGoesOn) {
  Run({"", {"Sitä", "toivotaan"}, {"it"}, {}, ""});
  EXPECT_TRUE(Fired(320));
  EXPECT_EQ(s_.PendingWord, u"");
  EXPECT_EQ(s_.FoundFlag, 0);
}

TEST_F(SixthBatchTest, DoesHoldsTheVerb) {
  Run({"", {"Saako"}, {}, {}, ""});
  EXPECT_EQ(s_.HeldPhraseVerb, u"get");
}

// Plurals, the -t and -n words, and past participles given up on purpose.
const Case kFifthGroups[] = {
    {"-t with a doubled consonant", {"Ne", "kukat"}, {"they"}, {}, "flower", 1, "", 1},
    {"-dot as -to", {"Ne", "ehdot"}, {"they"}, {}, "condition", 1, "", 1},
    {"-n of a verb: i", {"Minä", "maksan"}, {"i"}, {}, "pay", 3, "i"},
    {"-n after a genitive",
     {"Talon", "kissan"},
     {"house"},
     {.previous_genitive = 1},
     "cat",
     1,
     "",
     0,
     0,
     1},
    {"-n without context: a genitive", {"Se", "talon"}, {"it"}, {}, "house", 1, "", 0, 0, 1},
};

TEST_F(SixthBatchTest, PluralsPersonsAndGenitives) {
  for (const Case& c : kFifthGroups) Check(c);
}

// A -t word whose base is only a verb is the second person, not a plural.
TEST_F(SixthBatchTest, FinalTOfAVerbIsTheSecondPerson) {
  Check({"", {"Sinä", "laulat"}, {"you"}, {}, "chant", 3, "you"});
}

TEST_F(SixthBatchTest, PossessiveIsDroppedWhenThePreviousWordBeginsWithIt) {
  Check({"", {"Meidän", "kissaamme"}, {"our dear"}, {}, "cat", 1, ""});
  Check({"", {"Meidän", "kissaamme"}, {"our"}, {}, "cat", 1, "our"});
  Check({"", {"Hän", "kissaansa"}, {"he"}, {.tracked = "her"}, "cat", 1, "her"});
}

TEST_F(SixthBatchTest, PastParticipleAfterOnkoAsksHaveYou) {
  Run({"", {"Onko", "juossut"}, {"is it"}, {}, ""});
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.slot(-2), u"have you");
  EXPECT_EQ(s_.VerbForm, 2);
}

TEST_F(SixthBatchTest, UnplacedPastParticiplesEndTheAnalyser) {
  for (const char* word : {"tehnyt", "pessut", "kirjoitellut"}) {
    SCOPED_TRACE(word);
    Run({"", {"Hän", word}, {"he"}, {}, ""});
    EXPECT_EQ(s_.FoundFlag, 0);
    EXPECT_TRUE(Fired(532));
    EXPECT_FALSE(Fired(533));  // the -t rule right after it never runs
  }
  // A two-letter word "su" is not one of them.
  Run({"", {"Hän", "su"}, {"he"}, {}, ""});
  EXPECT_FALSE(Fired(532));
}

// Attenuatives, imperatives and the merge of a modifier with a possessive.
const Case kLaterGroups[] = {
    {"-hko: little", {"Se", "isohko"}, {"it"}, {}, "little big", 5},
    {"-hko of an adjective in -y: -ish", {"Se", "raskahko"}, {"it"}, {}, "heavish", 5},
    {"-tkaa heading a sentence: please", {"Pelatkaa"}, {}, {}, "please play", 9},
    {"-essa: when", {"Hän", "laulaessa"}, {"he"}, {}, "chant", 3, "when"},
    {"-miseen: for with the -ing form", {"Hän", "laulamiseen"}, {"he"}, {}, "chanting", 5, "for"},
};

TEST_F(SixthBatchTest, AttenuativesImperativesAndMinenForms) {
  for (const Case& c : kLaterGroups) Check(c);
}

TEST_F(SixthBatchTest, MisenLeavesTheIngFlagSet) {
  Run({"", {"Hän", "laulamiseen"}, {"he"}, {}, ""});
  EXPECT_EQ(s_.IngFormFlag, 1);
  Run({"", {"Hän", "laulaessa"}, {"he"}, {}, ""});
  EXPECT_EQ(s_.IngFormFlag, 0);
}

TEST_F(SixthBatchTest, PossessiveIaanMergesTheModifierBeforeIt) {
  Run({"",
       {"Hän", "rakastaa", "pieniä", "lapsiaan"},
       {"he", "love", "small"},
       {.codes = "290305", .previous_pending = "to", .tracked = "his"},
       ""});
  ASSERT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 5);
  EXPECT_EQ(s_.slot(0), u"small child");
  EXPECT_EQ(ToUtf8(s_.CodeString), "2903");
  EXPECT_EQ(s_.PendingWord, u"his");
  EXPECT_EQ(s_.PluralFlag, 1);
}

TEST_F(SixthBatchTest, AWordNoRuleTakesIsHandedOnWithTheEntryWord) {
  Run({"", {"Hän", "xyzzy"}, {"he"}, {}, ""});
  EXPECT_EQ(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 2);
  EXPECT_EQ(s_.LookupKey, u"xyzzy");
}

}  // namespace
}  // namespace kelvor
