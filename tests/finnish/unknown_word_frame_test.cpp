// The entry of the unknown-word analysis: the English source, short words,
// the guards and the plain lookup of the whole token.
#include "tests/finnish/unknown_word_fixture.h"

namespace kelvor::testing {
namespace {

TEST_F(UnknownWordTest, ShortWordIsALowerCaseNameItsFinalNAGenitive) {
  const UnknownCase cases[] = {
      {"Blorbin", "blorb", 2, 1},
      {"blorbun", "blorbu", 2, 1},
      {"blorbi", "blorbi", 2, 0},
  };
  for (const UnknownCase& c : cases) Check(c);
  EXPECT_TRUE(host_.unknown_words.empty());
}

TEST_F(UnknownWordTest, SecondCallForTheSameWordLeavesNoOutput) {
  Place("blorbikassa");
  ASSERT_TRUE(Run().found);
  s_.LookupKey = u"blorbikassa";
  s_.FoundFlag = 0;
  const Outcome again = Run();
  EXPECT_FALSE(again.found);
  EXPECT_EQ(again.slots, 0);
}

TEST_F(UnknownWordTest, KeyWithAColonIsNotTranslated) {
  const Outcome o = Analyse("blorbi:ssa");
  EXPECT_FALSE(o.found);
  EXPECT_EQ(o.slots, 0);
}

TEST_F(UnknownWordTest, WholeTokenFoundAfterAFailedRewriteOfTheCaller) {
  Place("kirjasto");
  s_.LookupKey = u"kirjastoxyz";
  const Outcome o = Run();
  EXPECT_TRUE(o.found);
  EXPECT_EQ(o.slot, "library");
}

TEST_F(UnknownWordTest, EnglishSourceWordIsANameAsTyped) {
  s_.DirectionCode = u"KELVOR_ES";
  Place("Blorbs");
  const Outcome o = Run();
  EXPECT_TRUE(o.found);
  EXPECT_EQ(o.slot, "Blorbs");
  EXPECT_EQ(o.word_class, 2);
  EXPECT_EQ(o.listed, (std::vector<std::u16string>{u"Blorbs"}));
}

TEST_F(UnknownWordTest, FlagsOfTheWordAreRaised) {
  Analyse("zqxwvyylo");
  EXPECT_TRUE(s_.CompoundInProgress);
  EXPECT_EQ(s_.CompoundPartFlag, 1);
  EXPECT_EQ(s_.CompoundRetryFlag, 1);
  EXPECT_EQ(s_.CompoundGuardPosition, 3);
}

}  // namespace
}  // namespace kelvor::testing

namespace kelvor::testing {
namespace {

// A capitalised word inside the sentence that is a case of a Finnish name in
// -nen the dictionary lacks is that name in its case, for back- and
// front-vowel names alike: the name, its genitive flag or the case's
// preposition.
TEST_F(UnknownWordTest, FinnishNenNameInACaseIsThatName) {
  struct Ending {
    const char* back;
    const char* front;
    int genitive;
    const char* pending;
  };
  const Ending endings[] = {
      {"nen", "nen", 0, ""},       {"sen", "sen", 1, ""},
      {"selle", "selle", 0, "to"}, {"sessa", "sessä", 0, "in"}, {"selta", "seltä", 0, "from"},
      {"seen", "seen", 0, "to"},   {"sena", "senä", 0, "as"},
  };
  for (const auto& [stem, front] : {std::pair{"Väyry", true}, std::pair{"Hölttä", true},
                                    std::pair{"Vata", false}, std::pair{"Kankku", false}}) {
    const std::string name = std::string(stem) + "nen";
    for (const Ending& e : endings) {
      const std::string typed = std::string(stem) + (front ? e.front : e.back);
      Check({typed.c_str(), name.c_str(), 2, e.genitive, 0, e.pending});
    }
  }
}

// Words that only look like one stay with the rules after: a foreign name
// in -ne with its genitive n, a place's illative after a long vowel, foreign
// words whose consonants no Finnish word joins, a word of a place's people,
// an elative, and the sentence's first word.
TEST_F(UnknownWordTest, WordsLikeANenNameAreNotRead) {
  for (const char* typed : {"Paynen", "Porvooseen", "Enterpriseen", "Sportagesta", "Sunrisen", "Tamperelaisella",
                            "Apulannasta"}) {
    SCOPED_TRACE(typed);
    EXPECT_FALSE(EndsWith(U(Analyse(typed).slot), u"nen"));
  }
  const Outcome payne = Analyse("Paynen");
  EXPECT_EQ(payne.slot, "payne");
  EXPECT_EQ(payne.genitive, 1);
  Place("Väyrysen", ".");
  s_.SourceIndex = 1;
  SentenceBuilder(s_).Source({"Väyrysen", "mukaan"}).Target({});
  EXPECT_NE(Run().slot, "Väyrynen");
}

// Inside a sentence, the genitive of an -inen adjective after a capitalised
// genitive and before a small-letter genitive is part of an institution's
// name, not a surname; before an adverb in -n it is the surname.
TEST_F(UnknownWordTest, NenGenitiveInsideAnInstitutionNameIsNotRead) {
  struct Case {
    const char* before;
    const char* typed;
    const char* after;
    bool read;
  };
  for (const Case& c : {Case{"Porin", "Evankelisen", "opiston", false},
                        Case{"Porin", "Evankelisen", "eilen", true},
                        Case{"tapasi", "Väyrysen", "opiston", true}}) {
    SCOPED_TRACE(c.typed + std::string(" ") + c.after);
    Place(c.typed, c.before);
    SentenceBuilder(s_).Source({c.before, c.typed, c.after});
    s_.SourceIndex = 3;
    EXPECT_EQ(EndsWith(U(Run().slot), u"nen"), c.read);
  }
}

}  // namespace
}  // namespace kelvor::testing
