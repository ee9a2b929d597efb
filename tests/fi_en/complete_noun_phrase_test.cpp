#include "tests/fi_en/fi_en_fixture.h"

namespace kelvor {
namespace {

using testing::CodesOf;
using testing::LiveWords;
using testing::SentenceBuilder;

class CompleteNounPhraseTest : public testing::FiEnHelperTest {
 protected:
  // A noun in the first slot of a sentence, its source word followed by `rest`.
  void Noun(std::string_view typed, std::string_view english, std::string_view next,
            std::string_view after = "x") {
    SentenceBuilder(s).Source({typed, next, after}).Target({english}).At(1).Class(kClassNoun);
    s.Headword = u"sana";
  }
};

TEST_F(CompleteNounPhraseTest, ConjunctionBeforeACapitalisedWordJoinsTheSlot) {
  Noun("Matti", "Matti", "ja", "Liisa");
  CompleteNounPhrase(s);
  EXPECT_EQ(Slot(1), "Matti and");
  EXPECT_EQ(s.SourceIndex, 3) << "the conjunction is consumed, the name comes next";

  Noun("Matti", "Matti", "tai", "Liisa");
  CompleteNounPhrase(s);
  EXPECT_EQ(Slot(1), "Matti or");

  Noun("kissa", "cat", "ja", "koira");
  CompleteNounPhrase(s);
  EXPECT_EQ(Slot(1), "cat");
  EXPECT_EQ(s.SourceIndex, 1);
}

TEST_F(CompleteNounPhraseTest, NameAfterAJoinedConjunctionIsLeftForTheNextWord) {
  // A name in its dictionary form: the conjunction is joined, and the name
  // after it stays a word of its own, also when another word follows it.
  for (const char* conjunction : {"ja", "tai"}) {
    SentenceBuilder(s).Source({"Pekka", conjunction, "Liisa", "tuli"}).Target({"Pekka"}).At(1);
    s.CurrentClass = kClassName;
    s.Headword = u"Pekka";
    CompleteNounPhrase(s);
    EXPECT_EQ(LiveWords(s), std::string("Pekka ") + (conjunction[0] == 'j' ? "and" : "or"));
    EXPECT_EQ(s.SourceIndex, 3) << conjunction;
  }
}

TEST_F(CompleteNounPhraseTest, HeldVerbFollowsTheNoun) {
  Noun("kissa", "cat", "syö");
  s.HeldPhraseVerb = u"eats up";
  s.HeldVerb = u"eats";
  CompleteNounPhrase(s);
  EXPECT_EQ(Slot(1), "cat eats up");
  EXPECT_EQ(s.HeldPhraseVerb, u"");
  EXPECT_EQ(s.HeldVerb, u"");

  Noun("kissa", "cat", "syö");
  s.HeldVerb = u"eats";
  CompleteNounPhrase(s);
  EXPECT_EQ(Slot(1), "cat eats");
  EXPECT_EQ(s.HeldVerb, u"");

  // An untranslated word counts as singular.
  Noun("kissat", "Kissat", "syö");
  s.PluralFlag = 1;
  s.HeldVerb = u"eats";
  CompleteNounPhrase(s);
  EXPECT_EQ(Slot(1), "Kissat eats");
  EXPECT_EQ(s.PluralFlag, 0);
}

TEST_F(CompleteNounPhraseTest, HeldVerbWaitsWhileTheNounIsNotComplete) {
  struct Setting {
    const char* what;
    void (*apply)(State&);
  };
  const Setting settings[] = {
      {"plural", [](State& st) { st.PluralFlag = 1; }},
      {"pending preposition", [](State& st) { st.PendingWord = u"in"; }},
      {"separator not a blank", [](State& st) { st.setTokenAt(2, u", "); }},
      {"class-9 reading", [](State& st) { st.LastLookupClass = kClassOther; }},
      {"not a noun", [](State& st) { st.CurrentClass = kClassVerb; }},
      {"hyphenated source", [](State& st) { st.setTokenAt(1, u"kissa-eläin"); }},
      {"destruction", [](State& st) { st.setSlotAt(1, u"destruction"); }},
  };
  for (const auto& setting : settings) {
    Noun("kissat", "cat", "syö");
    s.HeldVerb = u"eats";
    setting.apply(s);
    const std::string before = Slot(1);
    CompleteNounPhrase(s);
    EXPECT_EQ(Slot(1), before) << setting.what;
    EXPECT_EQ(s.HeldVerb, u"eats") << setting.what;
  }
}

TEST_F(CompleteNounPhraseTest, TitleBeforeANameBecomesOneSlot) {
  for (const char* title : {"president", "the president", "Minister"}) {
    SentenceBuilder(s)
        .Source({"presidentti", "Sauli", "Niinistö"})
        .Target({title, "sauli"})
        .Codes("01")
        .At(3)
        .Class(kClassName);
    s.Headword = u"Sauli";
    CompleteNounPhrase(s);
    EXPECT_EQ(LiveWords(s), std::string(title) + " Sauli Niinistö") << title;
    EXPECT_EQ(s.TargetIndex, 1);
    EXPECT_EQ(s.SourceIndex, 5);
    EXPECT_EQ(CodesOf(s), "");
  }
}

TEST_F(CompleteNounPhraseTest, CapitalisedWordsAfterANameJoinIt) {
  s.FemaleFirstNames = u" liisa maija ";
  s.MaleFirstNames = u" matti ";
  SentenceBuilder(s)
      .Source({"Rouva", "Liisa", "Virtanen", "sanoi", "x"})
      .Target({"Mrs"})
      .At(1)
      .Class(kClassName);
  s.Headword = u"rouva";
  CompleteNounPhrase(s);
  EXPECT_EQ(LiveWords(s), "Mrs Liisa Virtanen");
  EXPECT_EQ(s.SourceIndex, 5);
  EXPECT_EQ(s.TrackedPossessive, u"her");
  EXPECT_EQ(Slot(2), " ") << "the separator slot is left as it was";

  // A word joined by a colon is not part of the name, and a hyphenated
  // compound is translated as a word of its own.
  for (const char* after : {"EU:ssa", "Yankees-lippikset"}) {
    SentenceBuilder(s).Source({"Rouva", "Liisa", after}).Target({"Mrs"}).At(1).Class(kClassName);
    s.Headword = u"rouva";
    CompleteNounPhrase(s);
    EXPECT_EQ(LiveWords(s), "Mrs Liisa") << after;
  }
}

TEST_F(CompleteNounPhraseTest, ANameInALocalCaseOrTheGenitiveIsLeftForTheNextWord) {
  // "Pekalle", "Helsingistä" and the like, joined as typed, came out
  // untranslated, while their own analysis gives the name and the case's
  // preposition; so is a surname's genitive in -sen. An unknown word
  // without such an ending is still joined as typed, and so is a name that
  // ends in -n in its base form.
  struct Row {
    const char* next;
    const char* joined;
    int source_index;
  };
  const Row rows[] = {{"Pekalle", "Mr", 1},          {"Laineelta", "Mr", 1},   {"Ojassa", "Mr", 1},
                      {"Jokiseksi", "Mr", 1},        {"Helsingistä", "Mr", 1}, {"Helsinkiin", "Mr", 1},
                      {"Virtasen", "Mr", 1},         {"Smith", "Mr Smith", 3},
                      {"Kardashian", "Mr Kardashian", 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.next);
    SentenceBuilder(s).Source({"Herra", row.next, "x"}).Target({"Mr"}).At(1).Class(kClassName);
    s.Headword = u"herra";
    s.LookupKey = u"herra";
    CompleteNounPhrase(s);
    EXPECT_EQ(LiveWords(s), row.joined);
    EXPECT_EQ(s.SourceIndex, row.source_index);
    EXPECT_EQ(s.LookupKey, row.source_index == 1 ? u"herra" : Lower(U(row.next)));
  }
}

TEST_F(CompleteNounPhraseTest, NoCapitalOrTitleMergeForGenitivesOrBeforeAColonForm) {
  SentenceBuilder(s)
      .Source({"presidentti", "Sauli", "Niinistö"})
      .Target({"president", "sauli"})
      .Codes("01")
      .At(3)
      .Class(kClassName)
      .Genitive(3);
  s.Headword = u"Sauli";
  CompleteNounPhrase(s);
  EXPECT_EQ(LiveWords(s), "president|sauli");

  SentenceBuilder(s)
      .Source({"presidentti", "Sauli", "EU:n"})
      .Target({"president", "sauli"})
      .Codes("01")
      .At(3)
      .Class(kClassName);
  s.Headword = u"Sauli";
  CompleteNounPhrase(s);
  EXPECT_EQ(LiveWords(s), "president|sauli");

  SentenceBuilder(s)
      .Source({"presidentti", "Sauli", "niinistö"})
      .Target({"president", "sauli"})
      .Codes("01")
      .At(3)
      .Class(kClassName);
  s.Headword = u"Sauli";
  CompleteNounPhrase(s);
  EXPECT_EQ(LiveWords(s), "president|sauli") << "the next word is not capitalised";
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

TEST_F(CompleteNounPhraseTest, FollowingNameTakesItsDictionaryTranslation) {
  s.UserDatabaseText() = u"\r\nsuomen{2}finland's\r\n";
  SentenceBuilder(s).Source({"Presidentti", "Suomen", "x"}).Target({"President"}).At(1).Class(2);
  s.Headword = u"presidentti";
  CompleteNounPhrase(s);
  EXPECT_EQ(LiveWords(s), "President Finland's");
  EXPECT_EQ(Slot(2), " ");
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.SourceIndex, 3);
}

TEST_F(CompleteNounPhraseTest, JoinedWordThatTheDictionaryReadsAsACommonWordStaysAsTyped) {
  // Names that are also common words ("Kari" rock, "Kivi" stone, "Jalo"
  // noble) and a company form keep their letters; a word the dictionary
  // reads as a name, or translates with a capital, takes its translation.
  s.UserDatabaseText() =
      u"\r\nkari{1}rock\r\nkivi{1}stone\r\njalo{5}noble\r\noy{1}Ltd\r\nab{1}av\r\n"
      u"venäjän{1}Russia's\r\n";
  struct Row {
    const char* first;
    const char* second;
    const char* joined;
  };
  const Row rows[] = {{"Kari", "Kivi", "President Kari Kivi"},
                      {"Jalo", "Oy", "President Jalo Oy"},
                      {"Fazer", "Ab", "President Fazer Ab"},
                      {"Venäjän", "Kari", "President Russia's Kari"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.first);
    SentenceBuilder(s)
        .Source({"Presidentti", row.first, row.second, "x"})
        .Target({"President"})
        .At(1)
        .Class(kClassName);
    s.Headword = u"presidentti";
    CompleteNounPhrase(s);
    EXPECT_EQ(LiveWords(s), row.joined);
    EXPECT_EQ(Slot(2), " ") << "no slot of a refused translation is left behind";
    EXPECT_EQ(s.TargetIndex, 1);
    EXPECT_EQ(s.SourceIndex, 5);
  }
  // A refused translation leaves the word's state as it was.
  SentenceBuilder(s)
      .Source({"Presidentti", "Kari", "x"})
      .Target({"President"})
      .At(1)
      .Class(kClassName);
  s.Headword = u"presidentti";
  CompleteNounPhrase(s);
  EXPECT_EQ(s.CurrentClass, kClassName);
  EXPECT_EQ(s.Headword, u"presidentti");
}

TEST_F(CompleteNounPhraseTest, NoWordJoinsAWordTypedInCapitalsAlone) {
  // Its capitals would later be spread over the whole slot ("JP JALO",
  // "LSK BUSINESS PARK"); the words after it stay words of their own.
  for (const char* typed : {"JP", "LSK", "ISOISOISO"}) {
    SCOPED_TRACE(typed);
    SentenceBuilder(s).Source({typed, "Jalo", "x"}).Target({typed}).At(1).Class(kClassName);
    s.Headword = U(typed);
    CompleteNounPhrase(s);
    EXPECT_EQ(LiveWords(s), typed);
    EXPECT_EQ(s.SourceIndex, 1);
  }
  SentenceBuilder(s).Source({"Jp", "Jalo", "x"}).Target({"Jp"}).At(1).Class(kClassName);
  s.Headword = u"Jp";
  CompleteNounPhrase(s);
  EXPECT_EQ(LiveWords(s), "Jp Jalo");
}

}  // namespace
}  // namespace kelvor
