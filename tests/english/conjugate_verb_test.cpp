#include "tests/english/word_form_fixture.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;
using testing::TextCase;

class ConjugateVerbTest : public testing::WordFormTest {
 protected:
  // Conjugates the current slot as a verb (class 3) with the given form.
  std::u16string Conjugate(int verb_form) {
    s.CurrentClass = kClassVerb;
    s.VerbForm = verb_form;
    ConjugateEnglishVerb(s);
    return s.slot(0);
  }
  // The verb as the only word of a sentence.
  std::u16string Alone(std::string_view verb, int verb_form) {
    SentenceBuilder(s).Source({"sana"}).Target({verb}).At(1);
    return Conjugate(verb_form);
  }
};

TEST_F(ConjugateVerbTest, RegularPastForms) {
  const TextCase cases[] = {
      {"walk", "walked"},
      {"like", "liked"},
      {"carry", "carried"},
      {"play", "played"},
      {"stop", "stopped"},
      {"strip", "stripped"},
      {"rob", "robbed"},
      {"admit", "admitted"},
      {"occur", "occurred"},
      {"prefer", "preferred"},
      {"edit", "edited"},
      {"open", "opened"},
      {"patrol", "patrolled"},
      {"fix", "fixed"},
      {"row", "rowed"},
      {"rev", "revved"},
      {"happen", "happened"},
      {"limit", "limited"},
      {"visit", "visited"},
      {"cool down", "cooled down"},
      {"visit the city", "visited the city"},
      {"kidnap", "kidnapped"},
      {"panic", "panicked"},
      {"commit", "committed"},
      {"equip", "equipped"},
      {"cancel", "cancelled"},
      {"step", "stepped"},
      {"sidestep", "sidestepped"},
      {"overstep the mark", "overstepped the mark"},
      {"have", "had"},
      {"control", "controlled"},
      {"force-feed", "force-fed"},
  };
  for (const auto& c : cases) EXPECT_EQ(Alone(c.in, 1), U(c.out)) << c.in;
}

// A verb capitalised at the start of the sentence doubles its last letter
// as the same verb in lower case does: a capital first vowel is a vowel.
TEST_F(ConjugateVerbTest, CapitalisedVerbsDoubleAsInLowerCase) {
  const TextCase cases[] = {
      {"Open", "Opened"},
      {"Order", "Ordered"},
      {"Edit", "Edited"},
      {"Answer", "Answered"},
      {"Walk", "Walked"},
  };
  for (const auto& c : cases) EXPECT_EQ(Alone(c.in, 1), U(c.out)) << c.in;
}

TEST_F(ConjugateVerbTest, IrregularVerbsFromTheList) {
  const struct {
    const char* in;
    int form;
    const char* out;
  } cases[] = {
      {"go", 1, "went"},           {"go", 2, "gone"},
      {"go", 3, "gone"},           {"begin", 1, "began"},
      {"begin", 3, "begun"},       {"wet", 1, "wet"},
      {"wet", 2, "wet"},           {"wet the bed", 1, "wet the bed"},
      {"eat up", 1, "ate up"},     {"go home", 1, "went home"},
      {"go home", 2, "gone home"}, {"stride", 1, "strode"},
      {"stride", 2, "stridden"},   {"break", 2, "broken"},
  };
  for (const auto& c : cases) EXPECT_EQ(Alone(c.in, c.form), U(c.out)) << c.in << " " << c.form;
}

TEST_F(ConjugateVerbTest, SlotsLeftUnchanged) {
  for (const char* text :
       {"must go", "will see you later", "isn't", "NATO", "2019", "can", "cannot", "was made"}) {
    EXPECT_EQ(Alone(text, 1), U(text)) << text;
  }
  SentenceBuilder(s).Source({"sana"}).Target({"New York"}).At(1);
  EXPECT_EQ(Conjugate(1), u"New York");
  EXPECT_EQ(s.CurrentClass, kClassName);
}

// A verb the dictionary already gives in a past form is not conjugated
// again; a base form that looks like a participle still is.
TEST_F(ConjugateVerbTest, PastFormsFromTheDictionaryStay) {
  const struct {
    const char* in;
    int form;
    const char* out;
  } cases[] = {
      {"revealed", 1, "revealed"}, {"associated", 2, "associated"}, {"said", 1, "said"},
      {"gone", 2, "gone"},         {"proceed", 1, "proceeded"},     {"go", 1, "went"},
      {"found", 1, "founded"},
  };
  for (const auto& c : cases) EXPECT_EQ(Alone(c.in, c.form), U(c.out)) << c.in << " " << c.form;
}

// A verb the dictionary gives with the third-person ending is conjugated from
// its base; base forms ending in "s" keep their letters.
TEST_F(ConjugateVerbTest, ThirdPersonFormsFromTheDictionaryAreConjugatedFromTheirBase) {
  const struct {
    const char* in;
    int form;
    const char* out;
  } cases[] = {
      {"returns", 1, "returned"}, {"answers", 1, "answered"}, {"goes", 1, "went"},
      {"goes", 2, "gone"},        {"tries", 1, "tried"},      {"watches", 1, "watched"},
      {"pass", 1, "passed"},      {"focus", 1, "focused"},    {"returns to", 1, "returned to"},
  };
  for (const auto& c : cases) EXPECT_EQ(Alone(c.in, c.form), U(c.out)) << c.in << " " << c.form;
}

TEST_F(ConjugateVerbTest, WholeFormsActWhateverTheVerbForm) {
  EXPECT_EQ(Alone("force-feed", 0), u"force-fed");
  EXPECT_EQ(Alone("control", 0), u"controlled");
  EXPECT_EQ(Alone("break", 0), u"break");
}

TEST_F(ConjugateVerbTest, EveryVerbFormAndItsMark) {
  const struct {
    int form;
    const char* walk;
    const char* go;
    const char* mark;
  } cases[] = {{0, "walk", "go", "  "},
               {1, "walked", "went", "pt"},
               {2, "walked", "gone", "  "},
               {3, "walked", "gone", "pp"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Alone("walk", c.form), U(c.walk)) << c.form;
    EXPECT_EQ(s.mark(0), U(c.mark)) << c.form;
    EXPECT_EQ(Alone("go", c.form), U(c.go)) << c.form;
  }
}

TEST_F(ConjugateVerbTest, PastOfBeByNumberAndForm) {
  // After a word that is not an auxiliary and a singular previous word.
  SentenceBuilder(s).Source({"hän", "syntyi"}).Target({"he", "be born"}).Codes("29").At(3);
  EXPECT_EQ(Conjugate(1), u"was born");

  const struct {
    const char* subject;
    int form;
    const char* out;
  } cases[] = {
      {"he", 1, "was born"},    {"they", 1, "were born"}, {"we", 1, "were born"},
      {"they", 2, "been born"}, {"they", 3, "been born"},
  };
  for (const auto& c : cases) {
    SentenceBuilder(s).Source({"x", "syntyi"}).Target({c.subject, "be born"}).Codes("29").At(3);
    s.PreviousPluralFlag = 1;
    EXPECT_EQ(Conjugate(c.form), U(c.out)) << c.subject << " " << c.form;
  }

  SentenceBuilder(s).Source({"x", "oli"}).Target({"he", "be"}).Codes("29").At(3);
  EXPECT_EQ(Conjugate(1), u"was");
  SentenceBuilder(s).Source({"x", "oli"}).Target({"he and she", "be"}).Codes("29").At(3);
  EXPECT_EQ(Conjugate(1), u"were");
}

TEST_F(ConjugateVerbTest, BeAfterANumeralMarkedAsANumber) {
  SentenceBuilder(s)
      .Source({"viisi", "tapettiin"})
      .Target({"five", "be killed"})
      .Codes("05")
      .Mark(1, "Nu")
      .At(3);
  s.PreviousPluralFlag = 1;
  EXPECT_EQ(Conjugate(1), u"were killed");
}

TEST_F(ConjugateVerbTest, BeToHaveTableInAPerfect) {
  const TextCase rows[] = {
      {"am", "have"},
      {"are", "have"},
      {"is", "has"},
      {"I am", "I have"},
      {"you are", "you have"},
      {"we are", "we have"},
      {"they are", "they have"},
      {"he is", "he has"},
      {"she is", "she has"},
      {"it is", "it has"},
      {"I am not", "I have not"},
      {"you are not", "you have not"},
      {"we are not", "we have not"},
      {"they are not", "they have not"},
      {"he is not", "he has not"},
      {"she is not", "she has not"},
      {"it is not", "it has not"},
      {"I'm not", "I haven't"},
      {"you're not", "you haven't"},
      {"we're not", "we haven't"},
      {"they're not", "they haven't"},
      {"he's not", "he hasn't"},
      {"she's not", "she hasn't"},
      {"it's not", "it hasn't"},
  };
  for (const auto& r : rows) {
    SentenceBuilder(s)
        .Source({"eilen", "x", "maalannut"})
        .Target({"yesterday", r.in, "paint"})
        .Codes("0995")
        .At(5);
    EXPECT_EQ(Conjugate(3), u"painted");
    EXPECT_EQ(s.slotAt(3), U(r.out)) << r.in;
  }
  // Punctuation between them stops the change; so does a code other than 95.
  SentenceBuilder(s)
      .Source({"eilen", "x", "maalannut"})
      .Target({"yesterday", "he is", "paint"})
      .TargetAt(4, ", ")
      .Codes("0995")
      .At(5);
  Conjugate(3);
  EXPECT_EQ(s.slotAt(3), u"he is");
  SentenceBuilder(s)
      .Source({"eilen", "x", "maalannut"})
      .Target({"yesterday", "he is", "paint"})
      .Codes("0929")
      .At(5);
  Conjugate(3);
  EXPECT_EQ(s.slotAt(3), u"he is");
}

TEST_F(ConjugateVerbTest, PerfectAuxiliaryOfThePreviousSlot) {
  const TextCase cases[] = {
      {"they are", "they have"}, {"I am", "I have"}, {"he is", "he has"},
      {"am ill", "have ill"},    {"is", "has"},      {"are going", "are going"},
  };
  for (const auto& c : cases) {
    SentenceBuilder(s).Source({"x", "tehnyt"}).Target({c.in, "paint"}).Codes("29").At(3);
    Conjugate(2);
    EXPECT_EQ(s.slotAt(1), U(c.out)) << c.in;
  }
  // A negation before the verb is absorbed into the auxiliary's code.
  SentenceBuilder(s).Source({"x", "tehnyt"}).Target({"he has not", "paint"}).Codes("29").At(3);
  Conjugate(2);
  EXPECT_EQ(s.CodeString, u"88");
}

TEST_F(ConjugateVerbTest, FirstAuxiliaryOfTheSentenceInAPerfect) {
  SentenceBuilder(s)
      .Source({"hän", "on", "aina", "tehnyt"})
      .Target({"he", "is", "always", "paint"})
      .Codes("299509")
      .At(7);
  Conjugate(2);
  EXPECT_EQ(s.slotAt(3), u"has");
  EXPECT_EQ(s.CodeString, u"298809");

  SentenceBuilder(s)
      .Source({"hän", "on", "siellä", "talossa"})
      .Target({"he", "is", "there", "paint"})
      .Codes("299509")
      .At(7);
  Conjugate(2);
  EXPECT_EQ(s.slotAt(3), u"is");
}

TEST_F(ConjugateVerbTest, PastOfDoAndDidntForNegativePast) {
  SentenceBuilder(s).Source({"hän", "tekee"}).Target({"he does", "paint"}).Codes("29").At(3);
  EXPECT_EQ(Conjugate(1), u"paint");
  EXPECT_EQ(s.slotAt(1), u"he did");

  SentenceBuilder(s).Source({"en", "mennyt"}).Target({"I don't", "go"}).Codes("29").At(3);
  EXPECT_EQ(Conjugate(2), u"go");
  EXPECT_EQ(s.slotAt(1), u"I didn't");
  EXPECT_EQ(s.VerbForm, 0);

  // A verb between them stops the walk.
  SentenceBuilder(s)
      .Source({"en", "halunnut", "mennyt"})
      .Target({"I don't", "want", "go"})
      .Codes("2903")
      .At(5);
  Conjugate(2);
  EXPECT_EQ(s.slotAt(1), u"I don't");

  SentenceBuilder(s).Source({"eivät", "syneet"}).Target({"don't", "eat"}).Codes("78").At(3);
  Conjugate(2);
  EXPECT_EQ(s.slotAt(1), u"haven't");
}

TEST_F(ConjugateVerbTest, AuxiliariesAroundThePassive) {
  SentenceBuilder(s).Source({"se", "tehtiin"}).Target({"it has", "make"}).Codes("29").At(3);
  Conjugate(3);
  EXPECT_EQ(s.slotAt(1), u"it has been");
  EXPECT_EQ(s.mark(0), u"pp");

  SentenceBuilder(s)
      .Source({"se", "on", "maalattu"})
      .Target({"it has", "paint"})
      .Codes("29")
      .At(3, 5);
  Conjugate(2);
  EXPECT_EQ(s.slotAt(1), u"it has been");

  SentenceBuilder(s).Source({"se", "tehtiin"}).Target({"will", "paint"}).Codes("95").At(3);
  Conjugate(3);
  EXPECT_EQ(s.slotAt(1), u"will be");

  SentenceBuilder(s).Source({"se", "maalattu"}).Target({"is", "paint"}).Codes("95").At(3);
  EXPECT_EQ(Conjugate(3), u"painted");
  EXPECT_EQ(s.slotAt(1), u"has been");
}

TEST_F(ConjugateVerbTest, PendingWordAndPossessive) {
  SentenceBuilder(s).Source({"sana"}).Target({"his temper"}).At(1);
  s.PendingWord = u"";
  s.TrackedPossessive = u"";
  EXPECT_EQ(Conjugate(1), u"tempered");
  EXPECT_EQ(s.PendingWord, u"his");

  SentenceBuilder(s).Source({"sana"}).Target({"go"}).At(1);
  s.PendingWord = u"would";
  EXPECT_EQ(Conjugate(1), u"go");

  SentenceBuilder(s).Source({"sana"}).Target({"walk"}).At(1);
  s.PendingWord = u"when it";
  EXPECT_EQ(Conjugate(1), u"walked");
  EXPECT_EQ(s.PendingWord, u"when it had");

  SentenceBuilder(s).Source({"sana"}).Target({"walk"}).At(1);
  s.PendingWord = u"when";
  EXPECT_EQ(Conjugate(0), u"walked");
}

TEST_F(ConjugateVerbTest, LateFixedForms) {
  EXPECT_EQ(Alone("has gone", 1), u"had gone");
  EXPECT_EQ(Alone("has to", 1), u"had to");
  SentenceBuilder(s).Source({"sahattu"}).Target({"saw"}).At(1);
  EXPECT_EQ(Conjugate(3), u"sawn");
  SentenceBuilder(s).Source({"näki"}).Target({"saw"}).At(1);
  EXPECT_EQ(Conjugate(3), u"sawed");
}

TEST_F(ConjugateVerbTest, GuardStopsASecondCallForTheSameWord) {
  EXPECT_EQ(Alone("walk", 1), u"walked");
  EXPECT_EQ(s.LastVerbPosition, 1);
  EXPECT_EQ(s.LastVerbForm, 1);
  EXPECT_EQ(Conjugate(2), u"walked");
  s.ResetSentenceHead();
  s.TargetIndex = s.SourceIndex = 1;
  s.setSlot(0, u"talk");
  EXPECT_EQ(Conjugate(1), u"talked");  // a new sentence starts afresh
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::SentenceBuilder;

class ConjugateContextTest : public testing::WordFormTest {
 protected:
  std::u16string Conjugate(int verb_form) {
    s.CurrentClass = kClassVerb;
    s.VerbForm = verb_form;
    ConjugateEnglishVerb(s);
    return s.slot(0);
  }
};

TEST_F(ConjugateContextTest, GetPassiveKeepsHasWithoutBeen) {
  SentenceBuilder(s).Source({"se", "korjattu"}).Target({"is", "get fixed"}).Codes("95").At(3);
  Conjugate(3);
  EXPECT_EQ(s.slotAt(1), u"has");
}

TEST_F(ConjugateContextTest, BeAfterAnAgeTakesWas) {
  SentenceBuilder(s).Source({"x", "syntyi"}).Target({"five-year-old", "be born"}).Codes("01").At(3);
  s.PreviousPluralFlag = 1;
  EXPECT_EQ(Conjugate(1), u"was born");
}

TEST_F(ConjugateContextTest, ClosingBracketMovesToTheSeparator) {
  SentenceBuilder(s).Source({"x", "käveli"}).Target({"he", "walk)"}).Codes("29").At(3);
  EXPECT_EQ(Conjugate(1), u"walked");
  EXPECT_EQ(s.SourceTokens[4], u") ");
  // The sentence's final mark stays behind it.
  SentenceBuilder(s).Source({"x", "käveli"}).Target({"he", "walk)"}).Codes("29").At(3);
  s.setTokenAt(4, u"!");
  s.SourceTokenCount = 4;
  EXPECT_EQ(Conjugate(1), u"walked");
  EXPECT_EQ(s.SourceTokens[4], u")!");
}

TEST_F(ConjugateContextTest, OvatWithAPastParticipleTurnsAreIntoHave) {
  SentenceBuilder(s).Source({"ovat", "syöneet"}).Target({"are", "eat"}).Codes("95").At(3);
  s.LookupKey = u"syöneet";
  EXPECT_EQ(Conjugate(2), u"eaten");
  EXPECT_EQ(s.slotAt(1), u"have");
}

TEST_F(ConjugateContextTest, ProtectedSurnameStaysAName) {
  SentenceBuilder(s).Source({"Purra"}).Target({"bite"}).At(1);
  Conjugate(1);
  EXPECT_EQ(s.slotAt(1), std::u16string(kProtectedSurname));
  EXPECT_EQ(s.CurrentClass, kClassNoun);
  EXPECT_EQ(s.VerbForm, 0);
}

}  // namespace
}  // namespace kelvor
