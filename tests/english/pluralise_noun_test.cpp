#include <memory>

#include "tests/english/word_form_fixture.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;
using testing::TextCase;

class PluraliseNounTest : public testing::WordFormTest {
 protected:
  // Pluralises the current slot with the given class; the headword differs
  // from the source word unless the caller sets it.
  std::u16string Pluralise(int word_class, std::string_view headword = "sana") {
    s.CurrentClass = word_class;
    s.LastLookupClass = word_class;
    s.Headword = U(headword);
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    return s.slot(0);
  }
  // A noun as the only word of a sentence.
  std::u16string Alone(std::string_view noun, std::string_view source = "sanat") {
    SentenceBuilder(s).Source({source}).Target({noun}).At(1);
    return Pluralise(kClassNoun);
  }
};

TEST_F(PluraliseNounTest, RegularAndIrregularPlurals) {
  const TextCase cases[] = {
      {"box", "boxes"},
      {"church", "churches"},
      {"bus", "buses"},
      {"dish", "dishes"},
      {"city", "cities"},
      {"day", "days"},
      {"boy", "boys"},
      {"wolf", "wolves"},
      {"self", "selves"},
      {"knife", "knives"},
      {"foot", "feet"},
      {"car", "cars"},
      {"policewoman", "policewomen"},
      {"human", "humans"},
      {"gulf", "gulfs"},
      {"golf", "golfs"},
      {"ice cream", "ice creams"},
      {"thief", "thieves"},
      {"chief", "chiefs"},
      {"belief", "beliefs"},
      {"brief", "briefs"},
      {"mouse", "mice"},
      {"tooth", "teeth"},
      {"goose", "geese"},
      {"child", "children"},
      {"godchild", "godchildren"},
      {"grandchild", "grandchildren"},
      {"my child", "my children"},
      {"man", "men"},
      {"woman", "women"},
      {"fire man", "fire men"},
      {"police woman", "police women"},
      {"wisdom tooth", "wisdom teeth"},
      {"field mouse", "field mice"},
      {"person", "persons"},
      {"salesperson", "salespersons"},
      {"passer-by", "passers-by"},
      {"decade", "decades"},
      {"it firm", "IT firms"},
      {"nato country", "nato countries"},
      {"country", "countries"},
      {"ally", "allies"},
      {"close ally", "close allies"},
      {"the car", "cars"},
      {"Car", "cars"},
      {"gas", "gases"},
      {"life", "lives"},
      {"family life", "family lives"},
  };
  for (const auto& c : cases) EXPECT_EQ(Alone(c.in), U(c.out)) << c.in;
}

TEST_F(PluraliseNounTest, WordsThatStayAsTheyAre) {
  for (const char* text : {"5", "0.5", "sheep", "fish", "information", "equipment", "police",
                           "people", "years", "two", "5 million", "series", "women"}) {
    EXPECT_EQ(Alone(text), U(text)) << text;
  }
}

TEST_F(PluraliseNounTest, WordsThatStayAsTheyAreAfterAnEarlierSlotOfTheFirstSourceWord) {
  // The first source word gave two output slots, so there is no source word
  // two back; the words that never take a plural still stay as they are.
  for (const char* text : {"goods", "information", "other", "100 euros"}) {
    SentenceBuilder(s).Source({"tavarat"}).Target({"the", text}).Codes("09").At(3, 1);
    EXPECT_EQ(Pluralise(kClassNoun), U(text)) << text;
  }
}

TEST_F(PluraliseNounTest, VerbsTakeTheThirdPersonSingular) {
  const TextCase cases[] = {
      {"go", "goes"},
      {"do", "does"},
      {"sleep", "sleeps"},
      {"have to", "has to"},
      {"look after", "looks after"},
      {"watch", "watches"},
      {"carry", "carries"},
      {"play", "plays"},
      {"do the dishes", "does the dishes"},
      {"go home", "goes home"},
      {"be born", "are born"},
      {"focus", "focuses"},
      {"pass", "passes"},
      // A modal, in either spelling of its negation, takes no ending.
      {"cannot", "cannot"},
      {"cannot swim", "cannot swim"},
      // Already in the third person, as the dictionary gives some forms.
      {"reads", "reads"},
      {"tells the news", "tells the news"},
      {"hopes", "hopes"},
  };
  for (const auto& c : cases) {
    // A Finnish third-person singular ends in a doubled vowel (menee).
    SentenceBuilder(s).Source({"menee"}).Target({c.in}).At(1);
    EXPECT_EQ(Pluralise(kClassVerb), U(c.out)) << c.in;
  }
}

TEST_F(PluraliseNounTest, VerbAfterAModalOrPronounKeepsItsBareForm) {
  for (const char* before : {"can", "must", "would", "I", "they", "will"}) {
    SentenceBuilder(s).Source({"x", "nukkuu"}).Target({before, "sleep"}).Codes("95").At(3);
    EXPECT_EQ(Pluralise(kClassVerb), u"sleep") << before;
  }
}

// In a question opened by a modal the subject pronoun, and a modifier after
// it, stand between the modal and the verb, which keeps its bare form; a
// verb after a noun subject, or with no modal opening the question, takes
// its ending.
TEST_F(PluraliseNounTest, VerbAfterAModalQuestionsSubjectKeepsItsBareForm) {
  struct Case {
    void (*build)(State&);
    const char* out;
  };
  const Case cases[] = {
      {[](State& q) {
         SentenceBuilder(q).Source({"voiko", "hän", "soittaa"}).Target({"can", "he", "call"}).Codes("0329").At(5);
       }, "call"},
      {[](State& q) {
         SentenceBuilder(q).Source({"voiko", "hän", "todella", "soittaa"})
             .Target({"can", "he", "really", "call"}).Codes("032905").At(7);
       }, "call"},
      {[](State& q) {
         SentenceBuilder(q).Source({"sitten", "hän", "todella", "soittaa"})
             .Target({"then", "he", "really", "call"}).Codes("012905").At(7);
       }, "calls"},
      {[](State& q) {
         SentenceBuilder(q).Source({"voiko", "koira", "todella", "haukkuu"})
             .Target({"can", "dog", "really", "bark"}).Codes("030105").At(7);
       }, "barks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    c.build(s);
    EXPECT_EQ(Pluralise(kClassVerb), U(c.out));
  }
}

TEST_F(PluraliseNounTest, ContinuousFormAfterANoun) {
  const struct {
    int previous_plural;
    const char* possessive;
    const char* out;
  } cases[] = {{0, "its", "is running"}, {1, "its", "are running"}, {0, "their", "are running"}};
  for (const auto& c : cases) {
    SentenceBuilder(s).Source({"mies", "juoksi"}).Target({"man", "run"}).Codes("01").At(3);
    s.CurrentToken = u"juoksee";
    s.PreviousPluralFlag = c.previous_plural;
    s.TrackedPossessive = U(c.possessive);
    EXPECT_EQ(Pluralise(kClassVerb), U(c.out));
  }
  SentenceBuilder(s)
      .Source({"ei", "mies", "juoksi"})
      .Target({"no", "man", "run"})
      .Codes("7801")
      .At(5);
  s.CurrentToken = u"juoksee";
  s.PreviousPluralFlag = 0;
  s.TrackedPossessive = u"its";
  EXPECT_EQ(Pluralise(kClassVerb), u"is not running");
  EXPECT_EQ(s.slotAt(1), u"");
}

TEST_F(PluraliseNounTest, OnlyTheListedLongVowelsMakeAFirstOrPossessedVerbThirdPerson) {
  // At the start of a sentence a verb stays bare unless its Finnish word ends
  // in aa, ee, ii, oo, uu, yy or ää; "öö" is not among them.
  const TextCase first[] = {{"säilöö", "store"}, {"säilyy", "stores"}, {"säilää", "stores"}};
  for (const auto& c : first) {
    SentenceBuilder(s).Source({c.in}).Target({"store"}).At(1);
    EXPECT_EQ(Pluralise(kClassVerb), U(c.out)) << c.in;
  }
  // The same after a noun whose pending words held a possessive.
  for (const auto& c : first) {
    SentenceBuilder(s).Source({"mies", c.in}).Target({"man", "store"}).Codes("01").At(3);
    s.PreviousPendingWord = u"his";
    s.PreviousClass = kClassNoun;
    EXPECT_EQ(Pluralise(kClassVerb), U(c.out)) << c.in;
  }
}

TEST_F(PluraliseNounTest, NegationEarlierInTheSentence) {
  SentenceBuilder(s).Source({"ei", "nukkuu"}).Target({"not", "sleep"}).Codes("78").At(3);
  EXPECT_EQ(Pluralise(kClassVerb, "nukkuu"), u"does not sleep");
  EXPECT_EQ(s.slotAt(1), u"");
  EXPECT_EQ(s.CodeString, u"88");

  SentenceBuilder(s).Source({"ei", "nukkuu"}).Target({"not", "sleep"}).Codes("78").At(3);
  s.PreviousPluralFlag = 1;
  EXPECT_EQ(Pluralise(kClassVerb, "nukkuu"), u"do not sleep");
}

TEST_F(PluraliseNounTest, PartitiveSingularStaysSingular) {
  SentenceBuilder(s).Source({"iso", "autoa"}).Target({"big", "car"}).Codes("09").At(3);
  EXPECT_EQ(Pluralise(kClassNoun, "auto"), u"car");
  // After a modifier only a number or quantity before it makes it plural.
  SentenceBuilder(s).Source({"iso", "autoa"}).Target({"big", "car"}).Codes("05").At(3);
  EXPECT_EQ(Pluralise(kClassNoun, "auto"), u"car");
  EXPECT_EQ(s.PluralFlag, 0);
  SentenceBuilder(s).Source({"5", "autoa"}).Target({"5", "car"}).Codes("05").At(3);
  EXPECT_EQ(Pluralise(kClassNoun, "auto"), u"cars");
  EXPECT_EQ(s.mark(-2), u"Nu");
}

TEST_F(PluraliseNounTest, RepairsOfThePreviousSlot) {
  SentenceBuilder(s).Source({"paljon", "autoja"}).Target({"much", "car"}).Codes("09").At(3);
  EXPECT_EQ(Pluralise(kClassNoun, "auto"), u"cars");
  EXPECT_EQ(s.slotAt(1), u"many");

  SentenceBuilder(s).Source({"x", "autoja"}).Target({"a few others", "car"}).Codes("09").At(3);
  Pluralise(kClassNoun, "auto");
  EXPECT_EQ(s.slotAt(1), u"a few other");

  SentenceBuilder(s).Source({"x", "autoja"}).Target({"five year olds", "car"}).Codes("09").At(3);
  Pluralise(kClassNoun, "auto");
  EXPECT_EQ(s.slotAt(1), u"five year old");
}

TEST_F(PluraliseNounTest, CapitalisedNameInsideASentenceStays) {
  SentenceBuilder(s).Source({"x", "Virtaset"}).Target({"the", "Virtanen"}).Codes("09").At(3);
  s.TypedWord = u"virtaset";
  EXPECT_EQ(Pluralise(kClassNoun, "virtanen"), u"Virtanen");
}

TEST_F(PluraliseNounTest, WholeWordsOnlyWhenRemovingWordsFromTheSlot) {
  // "on" as a word is dropped; inside "onion" it stays.
  EXPECT_EQ(Alone("impact of onion on"), u"impact of onions");
  // Only a leading "the" goes; "theme" keeps its letters.
  EXPECT_EQ(Alone("the theme"), u"themes");
}

TEST_F(PluraliseNounTest, SecondCallForTheSameWordChangesNothing) {
  EXPECT_EQ(Alone("car"), u"cars");
  PluraliseEnglishNoun(s);
  EXPECT_EQ(s.slotAt(1), u"cars");
  EXPECT_EQ(s.LastPluralNounSlot, 1);
}

TEST_F(PluraliseNounTest, PositionGuardForHyphenatedTypedWords) {
  SentenceBuilder(s).Source({"x", "auto-kauppa"}).Target({"the", "car shop"}).Codes("09").At(3);
  EXPECT_EQ(Pluralise(kClassNoun, "kauppa"), u"car shops");
  EXPECT_EQ(s.PluralisedPositions, u"*3*");
  PluraliseEnglishNoun(s);
  EXPECT_EQ(s.slotAt(3), u"car shops");
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::SentenceBuilder;

class PluraliseContextTest : public testing::WordFormTest {
 protected:
  // The word in slot 3 after a previous word coded "09".
  std::u16string After(std::string_view previous, std::string_view word, int word_class,
                       std::string_view source = "sanat", std::string_view headword = "sana") {
    SentenceBuilder(s).Source({"x", source}).Target({previous, word}).Codes("09").At(3);
    s.CurrentClass = s.LastLookupClass = word_class;
    s.Headword = U(headword);
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    return s.slotAt(3);
  }
};

TEST_F(PluraliseContextTest, NumbersStayAsTheyAre) {
  EXPECT_EQ(After("the", "1990s", kClassNoun), u"1990s");
  EXPECT_EQ(After("the", "mid-1990s", kClassNoun), u"mid-1990s");
  EXPECT_EQ(After("about", "5 million", kClassNoun), u"5 million");
  EXPECT_EQ(After("about", "12", kClassNoun), u"12");
}

TEST_F(PluraliseContextTest, IsBeforeAPluralMarkedWordBecomesAre) {
  SentenceBuilder(s)
      .Source({"x", "autot"})
      .Target({"is big", "car"})
      .Codes("09")
      .Mark(1, "22")
      .At(3);
  s.CurrentClass = s.LastLookupClass = kClassNoun;
  s.Headword = u"auto";
  PluraliseEnglishNoun(s);
  EXPECT_EQ(s.slotAt(1), u"are big");
  EXPECT_EQ(s.slotAt(3), u"cars");
}

TEST_F(PluraliseContextTest, ToBeforeAVerbAfterAPhraseWithOf) {
  for (int plural : {1, 0}) {
    SentenceBuilder(s)
        .Source({"x", "menee"})
        .Target({"members of the party", "go"})
        .Codes("09")
        .At(3);
    s.CurrentClass = s.LastLookupClass = kClassVerb;
    s.Headword = u"menee";
    s.PreviousPluralFlag = plural;
    PluraliseEnglishNoun(s);
    EXPECT_EQ(s.slotAt(3), plural ? u"to go" : u"goes");
  }
}

TEST_F(PluraliseContextTest, CapitalisedHyphenatedWordBeforeJa) {
  SentenceBuilder(s).Source({"x", "EU-maat", "ja"}).Target({"the", "EU-country"}).Codes("09").At(3);
  s.CurrentClass = s.LastLookupClass = kClassNoun;
  s.Headword = u"maa";
  PluraliseEnglishNoun(s);
  EXPECT_EQ(s.slotAt(3), u"EU-country");

  SentenceBuilder(s)
      .Source({"x", "EU-maat", "tai"})
      .Target({"the", "EU-country"})
      .Codes("09")
      .At(3);
  s.CurrentClass = s.LastLookupClass = kClassNoun;
  s.Headword = u"maa";
  PluraliseEnglishNoun(s);
  // A one-word slot is lower-cased before its ending.
  EXPECT_EQ(s.slotAt(3), u"eu-countries");
}

TEST_F(PluraliseContextTest, NoReadBeyondTheSentenceOrBeforeItsStart) {
  // A token left over from an earlier sentence is never read.
  SentenceBuilder(s).Source({"x", "EU-maat"}).Target({"the", "EU-country"}).Codes("09").At(3);
  s.SourceTokens[5] = u"ja";
  s.CurrentClass = s.LastLookupClass = kClassNoun;
  s.Headword = u"maa";
  PluraliseEnglishNoun(s);
  EXPECT_EQ(s.slotAt(3), u"eu-countries");
  // The first word of a sentence: no slot or source word two back.
  SentenceBuilder(s).Source({"autot"}).Target({"car"}).At(1);
  s.CurrentClass = s.LastLookupClass = kClassNoun;
  s.Headword = u"auto";
  PluraliseEnglishNoun(s);
  EXPECT_EQ(s.slotAt(1), u"cars");
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

TEST(PluralRequest, RequestedWordStaysAndIsForgottenAtTheNextSentence) {
  State s;
  testing::SentenceBuilder(s).Source({"autot"}).Target({"car"}).At(1);
  s.CurrentClass = s.LastLookupClass = kClassNoun;
  s.PluralRequestWord = u"car";
  s.PluralRequestFlag = 1;
  PluraliseEnglishNoun(s);
  EXPECT_EQ(s.slotAt(1), u"car");
  EXPECT_EQ(s.PluralRequestFlag, 0);
  s.PluralRequestWord = u"car";
  s.ResetSentenceHead();
  EXPECT_EQ(s.PluralRequestWord, u"");
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

using testing::SentenceBuilder;

// One plural case: a sentence state built by `setup` (which also sets the
// word's class and headword), and the text the current slot holds after
// pluralising.
struct PluralRow {
  const char* what;
  void (*setup)(State&);
  const char* out;
};

// The word in slot 3 after a word coded "09", with its class and headword.
void Third(State& s, std::string_view previous, std::string_view word, std::string_view source,
           int word_class, std::string_view headword = "sana") {
  SentenceBuilder(s).Source({"x", source}).Target({previous, word}).Codes("09").At(3);
  s.CurrentClass = s.LastLookupClass = word_class;
  s.Headword = std::u16string(headword.begin(), headword.end());
}

// The word alone in slot 1.
void First(State& s, std::string_view word, std::string_view source, int word_class,
           std::string_view headword = "sana") {
  SentenceBuilder(s).Source({source}).Target({word}).At(1);
  s.CurrentClass = s.LastLookupClass = word_class;
  s.Headword = std::u16string(headword.begin(), headword.end());
}

class PluralRowsTest : public testing::WordFormTest {
 protected:
  void Check(const PluralRow* rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      // Each case starts from a fresh state with the fixture's word lists.
      auto fresh = std::make_unique<State>();
      fresh->AuxiliaryWords = s.AuxiliaryWords;
      fresh->IrregularVerbList = s.IrregularVerbList;
      fresh->NumberWords = s.NumberWords;
      rows[i].setup(*fresh);
      fresh->PluralFlag = 1;
      PluraliseEnglishNoun(*fresh);
      EXPECT_EQ(fresh->slot(0), U(rows[i].out)) << rows[i].what;
    }
  }
};

TEST_F(PluralRowsTest, WordsTheEntryStepsLeaveAlone) {
  const PluralRow rows[] = {
      {"a noun in its base form is singular",
       [](State& s) { First(s, "car", "auto", kClassNoun, "auto"); }, "car"},
      {"and", [](State& s) { First(s, "and", "sanat", kClassNoun); }, "and"},
      {"a partitive of -maa",
       [](State& s) { First(s, "homeland", "kotimaata", kClassNoun, "koti"); }, "homeland"},
      {"a name", [](State& s) { Third(s, "in", "Helsinki", "helsingit", kClassName); }, "Helsinki"},
      {"a partitive singular in -ta",
       [](State& s) { First(s, "land", "maata", kClassNoun, "maa"); }, "land"},
      {"a partitive singular in -ttä",
       [](State& s) { First(s, "honey", "hunajattä", kClassNoun, "hunaja"); }, "honey"},
  };
  Check(rows, std::size(rows));
}

TEST_F(PluralRowsTest, NounBlockFixedWordsAndEndings) {
  const PluralRow rows[] = {
      {"-miset nouns take -s",
       [](State& s) { First(s, "doing", "tekemiset", kClassNoun, "tekeminen"); }, "doings"},
      {"other forms of -minen nouns stay",
       [](State& s) { First(s, "swimming", "uimisia", kClassNoun, "uiminen"); }, "swimming"},
      {"a phrase ending in time", [](State& s) { First(s, "spare time", "sanat", kClassNoun); },
       "spare times"},
      {"right", [](State& s) { First(s, "right", "sanat", kClassNoun); }, "rights"},
      {"parent", [](State& s) { First(s, "parent", "sanat", kClassNoun); }, "parents"},
      {"oligarch takes a plain s", [](State& s) { First(s, "oligarch", "sanat", kClassNoun); },
       "oligarchs"},
      {"päivät", [](State& s) { First(s, "day", "päivät", kClassNoun, "päivä"); }, "days"},
      {"after thousands of the word is a numeral's noun",
       [](State& s) { Third(s, "thousands of", "car", "autoja", kClassNoun, "auto"); }, "cars"},
      {"a closing parenthesis moves to the separator",
       [](State& s) { First(s, "car)", "autot)", kClassNoun, "auto"); }, "cars"},
      {"Nato before a capitalised noun",
       [](State& s) { Third(s, "the", "Nato Member", "natojäsenet", kClassNoun); }, "Nato members"},
  };
  Check(rows, std::size(rows));
}

TEST_F(PluralRowsTest, NounBlockWordsThatStay) {
  const PluralRow rows[] = {
      {"English to Finnish",
       [](State& s) {
         First(s, "car", "autot", kClassNoun, "auto");
         s.DirectionCode = u"Kelvor_ES";
       },
       "car"},
      {"a genitive entry",
       [](State& s) {
         First(s, "car", "autot", kClassNoun, "auto");
         s.LastLookupClass = kClassGenitiveEntry;
       },
       "car"},
      {"a modifier's lookup",
       [](State& s) {
         First(s, "red", "punaiset", kClassNoun, "punainen");
         s.LastLookupClass = kClassModifier;
       },
       "red"},
      {"a modifier",
       [](State& s) {
         First(s, "red", "punaiset", kClassModifier, "punainen");
         s.LastLookupClass = kClassNoun;
       },
       "red"},
      {"-year-old", [](State& s) { First(s, "ten-year-old", "kymmenvuotiaat", kClassNoun); },
       "ten-year-old"},
      {"already plural in -ies", [](State& s) { First(s, "cities", "kaupungit", kClassNoun); },
       "cities"},
      {"a phrase ending in out", [](State& s) { First(s, "print out", "tulosteet", kClassNoun); },
       "print out"},
      {"hair", [](State& s) { First(s, "hair", "hiukset", kClassNoun); }, "hair"},
      {"ending in not", [](State& s) { First(s, "if not", "sanat", kClassNoun); }, "if not"},
      {"dollars", [](State& s) { First(s, "dollars", "dollarit", kClassNoun); }, "dollars"},
      {"a common noun before a name",
       [](State& s) { Third(s, "the", "city Helsinki", "kaupungit", kClassNoun); },
       "city Helsinki"},
      {"congress", [](State& s) { First(s, "congress", "kongressit", kClassNoun); }, "congress"},
      {"ending in of", [](State& s) { First(s, "a lot of", "paljot", kClassNoun); }, "a lot of"},
      {"the United States", [](State& s) { First(s, "united states", "yhdysvallat", kClassNoun); },
       "united states"},
      {"listed source words", [](State& s) { First(s, "back", "takaisin", kClassNoun); }, "back"},
      {"results", [](State& s) { First(s, "results", "tulokset", kClassNoun); }, "results"},
      {"the same headword as the previous word",
       [](State& s) {
         Third(s, "big", "car", "autot", kClassNoun, "auto");
         s.PreviousHeadword = u"auto";
       },
       "car"},
      {"after one", [](State& s) { Third(s, "one", "car", "autot", kClassNoun, "auto"); }, "car"},
      {"a second call for the slot",
       [](State& s) {
         Third(s, "big", "car", "autot", kClassNoun, "auto");
         s.SlotBeforeLookup = 3;
       },
       "car"},
      {"after year old", [](State& s) { Third(s, "five year old", "car", "autot", kClassNoun); },
       "car"},
      {"after -year", [](State& s) { Third(s, "five-year", "plan", "suunnitelmat", kClassNoun); },
       "plan"},
  };
  Check(rows, std::size(rows));
}

TEST_F(PluralRowsTest, NounBlockVerbs) {
  const PluralRow rows[] = {
      {"a verb whose Finnish word is no third person singular",
       [](State& s) { Third(s, "they", "run", "juoksi", kClassVerb, "juosta"); }, "run"},
      {"a capitalised verb inside the sentence",
       [](State& s) { Third(s, "and", "go", "Menee", kClassVerb, "mennä"); }, "go"},
      {"after a code 03 the verb takes to",
       [](State& s) {
         Third(s, "want", "go", "menee", kClassVerb, "mennä");
         s.CodeString = u"03";
         s.setSlotAt(2, u" ");
       },
       "to go"},
      {"a Finnish plural verb after when",
       [](State& s) {
         Third(s, "they", "go", "menevät", kClassVerb, "mennä");
         s.PendingWord = u"when";
       },
       "go"},
      {"after to can", [](State& s) { Third(s, "to can", "go", "menee", kClassVerb, "mennä"); },
       "go"},
      {"after no longer",
       [](State& s) { Third(s, "no longer", "go", "menee", kClassVerb, "mennä"); }, "go"},
      {"a verb in its base form after a plural preposition phrase",
       [](State& s) {
         Third(s, "for", "go", "menee", kClassVerb, "menee");
         s.CodeString = u"01";
         SetMarkAt(s, 1, u"pr");
         s.PreviousPluralFlag = 1;
       },
       "to go"},
      {"a verb with pending words",
       [](State& s) {
         Third(s, "and", "go", "menee", kClassVerb, "mennä");
         s.PendingWord = u"then";
       },
       "go"},
      {"a plural imperative",
       [](State& s) { Third(s, "and", "take", "ottakaa", kClassVerb, "ottaa"); }, "take"},
      {"a modal verb", [](State& s) { Third(s, "and", "can", "osaa", kClassVerb, "osata"); },
       "can"},
      {"after children",
       [](State& s) { Third(s, "children", "play", "leikkii", kClassVerb, "leikkiä"); }, "play"},
  };
  Check(rows, std::size(rows));
}

TEST_F(PluralRowsTest, SpecialNounsAndContexts) {
  // A hyphen in the typed word skips the noun block; these rows reach the
  // later tests either way.
  const PluralRow rows[] = {
      {"would before a hyphenated verb",
       [](State& s) {
         Third(s, "and", "go", "yli-menee", kClassVerb, "mennä");
         s.PendingWord = u"would";
       },
       "go"},
      {"child after a hyphen",
       [](State& s) { Third(s, "the", "child", "pikku-lapset", kClassNoun); }, "children"},
      {"nato country", [](State& s) { Third(s, "the", "nato country", "Nato-maat", kClassNoun); },
       "nato countries"},
      {"believes", [](State& s) { First(s, "belief", "uskoo", kClassNoun, "usko"); }, "believes"},
      {"a colour", [](State& s) { First(s, "red", "punaiset", kClassNoun, "punainen"); }, "red"},
      {"after don't", [](State& s) { Third(s, "don't", "go", "menee", kClassVerb, "mennä"); },
       "go"},
      {"after does not", [](State& s) { Third(s, "does not", "go", "menee", kClassVerb, "mennä"); },
       "go"},
      {"Child at the end", [](State& s) { Third(s, "the", "my Child", "x-lapset", kClassNoun); },
       "my children"},
      {"months", [](State& s) { First(s, "months", "kuukaudet", kClassNoun, "kuukausi"); },
       "months"},
      {"a noun for a verb's plural",
       [](State& s) { First(s, "resident", "asuvat", kClassNoun, "asua"); }, "resident"},
      {"ääni is a vote", [](State& s) { First(s, "sound", "äänet", kClassNoun, "ääni"); }, "votes"},
      {"the before a hyphenated word",
       [](State& s) { Third(s, "x", "the car", "x-autot", kClassNoun); }, "cars"},
      {"a hyphenated verb after a plural noun",
       [](State& s) {
         Third(s, "men", "run", "yli-juoksi", kClassVerb, "juosta");
         s.PreviousPluralFlag = 1;
         s.PreviousClass = kClassNoun;
       },
       "run"},
      {"to be",
       [](State& s) {
         Third(s, "and", "car", "autot", kClassNoun, "auto");
         s.PendingWord = u"to be";
       },
       "car"},
      {"a before the noun", [](State& s) { First(s, "a car", "autot", kClassNoun, "auto"); },
       "cars"},
      {"small childrens", [](State& s) { First(s, "small childrens", "x", kClassNoun); },
       "small children"},
      {"grandchild", [](State& s) { First(s, "my grandchild", "x", kClassNoun); },
       "my grandchildren"},
      {"does four slots back",
       [](State& s) {
         SentenceBuilder(s)
             .Source({"x", "y", "menee"})
             .Target({"what does", "he", "go"})
             .Codes("0909")
             .At(5);
         s.CurrentClass = s.LastLookupClass = kClassVerb;
         s.Headword = u"mennä";
       },
       "go"},
      {"after foreigners", [](State& s) { Third(s, "foreigners", "car", "autot", kClassNoun); },
       "cars"},
      {"does before the verb", [](State& s) { Third(s, "he", "does go", "menee", kClassVerb); },
       "does go"},
      {"saara is an island",
       [](State& s) {
         Third(s, "5", "big saara", "saaria", kClassNoun, "saari");
         s.CodeString = u"05";
         SetMarkAt(s, 1, u"Nu");
       },
       "big islands"},
      {"a verb phrase looked up as a verb",
       [](State& s) {
         // Followed by a mark, not by another word.
         SentenceBuilder(s).Source({"x", "y"}).Target({"look after"}).At(1);
         s.CurrentClass = kClassNoun;
         s.LastLookupClass = kClassVerb;
         s.setToken(1, u", ");
       },
       "looks after"},
      {"has", [](State& s) { First(s, "have", "x", kClassNoun); }, "have"},
      {"next", [](State& s) { First(s, "next", "x", kClassNoun); }, "next"},
      {"dry ice", [](State& s) { First(s, "dry ice", "x", kClassNoun); }, "dry ice"},
      {"varkaan", [](State& s) { First(s, "thief", "varkaan", kClassNoun, "varas"); }, "thieves"},
      {"being", [](State& s) { First(s, "being", "x", kClassNoun); }, "being"},
      {"a number before billion",
       [](State& s) {
         SentenceBuilder(s).Source({"5", "x"}).Target({"5", "billion"}).Codes("09").At(3);
         s.CurrentClass = s.LastLookupClass = kClassNoun;
       },
       "billion"},
      {"a verb form",
       [](State& s) {
         Third(s, "and", "go", "menee", kClassVerb, "mennä");
         s.VerbForm = 1;
       },
       "go"},
      {"a subject pronoun first", [](State& s) { First(s, "it works", "x", kClassNoun); },
       "it works"},
      {"5 thousand", [](State& s) { First(s, "5 thousand", "x", kClassNoun); }, "5 thousand"},
  };
  Check(rows, std::size(rows));
}

TEST_F(PluralRowsTest, ClosingSteps) {
  const PluralRow rows[] = {
      {"is four slots back",
       [](State& s) {
         SentenceBuilder(s)
             .Source({"x", "y", "autot"})
             .Target({"is big", "and", "car"})
             .Codes("0909")
             .Mark(3, "22")
             .At(5);
         s.CurrentClass = s.LastLookupClass = kClassNoun;
       },
       "cars"},
      {"be before a predicate", [](State& s) { First(s, "be careful", "x", kClassNoun); },
       "is careful"},
      {"been", [](State& s) { First(s, "been", "x", kClassNoun); }, "been"},
      {"a question",
       [](State& s) {
         SentenceBuilder(s)
             .Source({"miten", "hän", "menee", "?"})
             .Target({"how", "he", "go"})
             .Codes("0909")
             .At(5);
         s.CurrentClass = s.LastLookupClass = kClassVerb;
         s.Headword = u"mennä";
       },
       "go"},
      {"and half", [](State& s) { Third(s, "and", "half", "x", kClassNoun); }, "half"},
      {"after is", [](State& s) { Third(s, "is", "sleep", "nukkuu", kClassVerb, "nukkua"); },
       "sleep"},
      {"might first", [](State& s) { First(s, "might go", "menee", kClassVerb, "mennä"); },
       "might go"},
      {"after we", [](State& s) { Third(s, "we", "sleep", "nukkuu", kClassVerb, "nukkua"); },
       "sleep"},
      {"came", [](State& s) { First(s, "came", "x", kClassNoun); }, "came"},
      {"one letter", [](State& s) { First(s, "x", "x", kClassNoun); }, "x"},
      {"a formatting code", [](State& s) { First(s, "\\b", "x", kClassNoun); }, "\\b"},
      {"shall", [](State& s) { First(s, "shall", "x", kClassNoun); }, "shall"},
      {"to before a verb", [](State& s) { First(s, "to go", "menee", kClassVerb, "mennä"); },
       "to go"},
      {"german", [](State& s) { First(s, "german", "x", kClassNoun); }, "german"},
      {"would before a noun phrase", [](State& s) { First(s, "would be", "x", kClassNoun); },
       "would be"},
      {"a formatting code at the end", [](State& s) { First(s, "car\\cf0", "x", kClassNoun); },
       "car\\cf0"},
      {"a zero", [](State& s) { First(s, "0 car", "x", kClassNoun); }, "0 car"},
      {"knife", [](State& s) { First(s, "pocketknife", "x", kClassNoun); }, "pocketknives"},
  };
  Check(rows, std::size(rows));
}

}  // namespace
}  // namespace kelvor
