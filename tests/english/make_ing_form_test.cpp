#include "tests/english/word_form_fixture.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;
using testing::TextCase;

class MakeIngFormTest : public testing::WordFormTest {
 protected:
  // The verb as the only word of a sentence, class 3.
  std::u16string Ing(std::string_view verb) {
    SentenceBuilder(s).Source({"sana"}).Target({verb}).At(1);
    s.CurrentClass = kClassVerb;
    s.IngFormFlag = 1;
    MakeIngForm(s);
    return s.slotAt(1);
  }
};

TEST_F(MakeIngFormTest, FormsTheIngFormOfSingleWordsAndPhrases) {
  const TextCase cases[] = {
      {"run", "running"},       {"go", "going"},
      {"die", "dying"},         {"stop", "stopping"},
      {"swim", "swimming"},     {"win", "winning"},
      {"plan", "planning"},     {"quit", "quitting"},
      {"travel", "travelling"}, {"begin", "beginning"},
      {"occur", "occurring"},   {"admit", "admitting"},
      {"limit", "limiting"},    {"edit", "editing"},
      {"visit", "visiting"},    {"happen", "happening"},
      {"fix", "fixing"},        {"play", "playing"},
      {"row", "rowing"},        {"cook", "cooking"},
      {"make", "making"},       {"argue", "arguing"},
      {"see", "seeing"},        {"free", "freeing"},
      {"combine", "combining"}, {"define", "defining"},
      {"lie", "lying"},         {"tie", "tying"},
      {"give up", "giving up"}, {"set off", "setting off"},
      {"have to", "having to"}, {"be born", "being born"},
      {"open", "opening"},      {"open the door", "opening the door"},
      {"to be", "being"},       {"focus", "focusing"},
      {"Run", "running"},       {"control", "controlling"},
  };
  for (const auto& c : cases) EXPECT_EQ(Ing(c.in), U(c.out)) << c.in;
}

// A verb the dictionary already gives in the third person takes the ending
// on its base form.
TEST_F(MakeIngFormTest, ThirdPersonFormsFromTheDictionary) {
  const TextCase cases[] = {
      {"reads", "reading"},    {"hopes", "hoping"},   {"tries", "trying"}, {"goes", "going"},
      {"watches", "watching"}, {"focus", "focusing"}, {"pass", "passing"},
  };
  for (const auto& c : cases) EXPECT_EQ(Ing(c.in), U(c.out)) << c.in;
}

TEST_F(MakeIngFormTest, LeavesAuxiliariesModalsAndFormsOfBeUnchanged) {
  for (const char* verb : {"must go", "will be", "is going", "were made", "was", "can't", "cannot", "am"}) {
    EXPECT_EQ(Ing(verb), U(verb)) << verb;
  }
}

TEST_F(MakeIngFormTest, SlotNotStartingWithALetterBecomesANoun) {
  for (const char* text : {"24/7", ""}) {
    EXPECT_EQ(Ing(text), U(text));
    EXPECT_EQ(s.CurrentClass, kClassNoun);
    EXPECT_EQ(s.IngFormFlag, 0);
  }
}

TEST_F(MakeIngFormTest, OnlyTheOpeningStepsActForOtherClassesAndVerbForms) {
  SentenceBuilder(s).Source({"sana"}).Target({"Run"}).At(1);
  s.CurrentClass = kClassVerb;
  s.VerbForm = 2;
  MakeIngForm(s);
  EXPECT_EQ(s.slotAt(1), u"run");
  EXPECT_EQ(s.IngFormedPosition, 1);

  SentenceBuilder(s).Source({"sana"}).Target({"run"}).At(1);
  s.CurrentClass = kClassNoun;
  MakeIngForm(s);
  EXPECT_EQ(s.slotAt(1), u"run");
}

TEST_F(MakeIngFormTest, VerbAfterCanKeepsItsBaseForm) {
  SentenceBuilder(s).Source({"voi", "juosta"}).Target({"can", "run"}).Codes("95").At(3);
  s.CurrentClass = kClassVerb;
  MakeIngForm(s);
  EXPECT_EQ(s.slotAt(3), u"run");
  EXPECT_EQ(s.CurrentClass, kClassPhrase);
}

TEST_F(MakeIngFormTest, JoinsWithAPreviousAdverbWithAHyphen) {
  SentenceBuilder(s).Source({"kaikki", "kattaa"}).Target({"all", "encompass"}).Codes("09").At(3);
  s.CurrentClass = kClassVerb;
  MakeIngForm(s);
  EXPECT_EQ(s.slotAt(1), u"all-encompassing");
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.CodeString, u"");
}

TEST_F(MakeIngFormTest, NoJoinWithoutALongVowelInTheSourceWord) {
  SentenceBuilder(s).Source({"kaikki", "kattoi"}).Target({"all", "encompass"}).Codes("09").At(3);
  s.CurrentClass = kClassVerb;
  MakeIngForm(s);
  EXPECT_EQ(s.slotAt(1), u"all");
  EXPECT_EQ(s.slotAt(3), u"encompassing");
  EXPECT_EQ(s.CodeString, u"09");
}

TEST_F(MakeIngFormTest, ContextRulesOnThePreviousSlots) {
  SentenceBuilder(s).Source({"sellainen", "tekee"}).Target({"such", "do"}).Codes("09").At(3);
  s.CurrentClass = kClassVerb;
  s.PluralFlag = 1;
  MakeIngForm(s);
  EXPECT_EQ(s.slotAt(1), u"this is how");
  EXPECT_EQ(s.slotAt(3), u"doing");

  SentenceBuilder(s)
      .Source({"koira", "ja", "kissa", "juoksee"})
      .Target({"dog", "and", "cat", "run"})
      .Codes("018801")
      .At(7);
  s.CurrentClass = kClassVerb;
  MakeIngForm(s);
  EXPECT_EQ(s.PreviousPluralFlag, 1);
  EXPECT_EQ(s.slotAt(7), u"running");

  SentenceBuilder(s).Source({"tilata"}).Target({"order"}).At(1);
  s.CurrentClass = kClassVerb;
  MakeIngForm(s);
  EXPECT_EQ(s.slotAt(1), u"order");
}

TEST_F(MakeIngFormTest, SecondCallForTheSameSourceWordAddsNothing) {
  EXPECT_EQ(Ing("run"), u"running");
  MakeIngForm(s);
  EXPECT_EQ(s.slotAt(1), u"running");
}

}  // namespace
}  // namespace kelvor
