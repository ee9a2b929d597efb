#include "tests/english/word_form_fixture.h"

namespace kelvor {
namespace {

using testing::SentenceBuilder;

class OpeningArticleTest : public testing::WordFormTest {};

// A common noun at the head of a Finnish sentence is a known thing: "the";
// a name, a pronoun, a partitive, a quantity, a word with a determiner of its
// own or one that is not the first word gets none.
TEST_F(OpeningArticleTest, DefiniteSubjectsAndOwnersOnly) {
  struct Case {
    const char* what;
    std::initializer_list<std::string_view> source;
    std::string_view noun;
    std::string_view headword;
    int word_class;
    int plural;
    int at;
    bool takes;
  };
  s.CasePrepositions = u" in on at from to with ";
  const Case cases[] = {
      {"nominative singular", {"Koira", "juoksi"}, "dog", "koira", kClassNoun, 0, 1, true},
      {"typed in lower case", {"koira", "juoksi"}, "dog", "koira", kClassNoun, 0, 1, true},
      {"a compound read by its last part", {"Kirjastotalo", "on"}, "library house", "talo",
       kClassNoun, 0, 1, true},
      {"nominative plural", {"Talot", "ovat"}, "houses", "talo", kClassNoun, 1, 1, true},
      {"adessive owner", {"Pojalla", "ei ole"}, "boy hasn't", "poja", kClassNoun, 0, 1, true},
      {"partitive singular", {"Kahvia", "on"}, "coffee", "kahvi", kClassNoun, 0, 1, false},
      {"partitive plural", {"Kirjoja", "on"}, "books", "kirja", kClassNoun, 1, 1, false},
      {"a name", {"Liisa", "tuli"}, "Liisa", "liisa", kClassName, 0, 1, false},
      {"a pronoun", {"Hän", "tuli"}, "he", "hän", kClassOther, 0, 1, false},
      {"not the first word", {"Nyt", "koira", "juoksi"}, "dog", "koira", kClassNoun, 0, 3, false},
      {"a determiner of its own", {"Tämä", "on"}, "this one", "tämä", kClassNoun, 0, 1, false},
      {"a number word", {"Sata", "tuli"}, "hundred", "sata", kClassNoun, 0, 1, false},
      {"a preposition in the translation", {"Vuodesta", "2010"}, "from year", "vuodesta",
       kClassNoun, 0, 1, false},
      {"left untranslated", {"Meri", "on"}, "meri", "meri", kClassNoun, 0, 1, false},
      {"a title before a name", {"Johtaja", "Meri"}, "leader", "johtaja", kClassNoun, 0, 1,
       false},
      {"hyphenated", {"A-luokka", "on"}, "A-class", "luokka", kClassNoun, 0, 1, false},
      {"a capital the typed word did not give", {"joulu", "on"}, "Christmas", "joulu",
       kClassNoun, 0, 1, false},
      {"people in general", {"Ihmiset", "haluavat"}, "people", "ihmiset", kClassNoun, 0, 1,
       false},
  };
  for (const Case& c : cases) {
    SentenceBuilder b(s);
    b.Source(c.source);
    for (int slot = 1; slot < c.at; slot += 2) b.TargetAt(slot, "now");
    b.TargetAt(c.at, c.noun).At(c.at).Class(c.word_class);
    s.Headword = U(c.headword);
    s.PluralFlag = c.plural;
    EXPECT_EQ(OpensWithDefiniteNoun(s, s.slot(0)), c.takes) << c.what;
  }
}

TEST_F(OpeningArticleTest, ArticleTakesTheSentenceCapitalOnly) {
  const struct {
    const char* typed;
    const char16_t* noun;
    const char16_t* out;
  } cases[] = {
      {"Koira", u"Dog", u"the dog"},
      {"Kirjastotalo", u"Library House", u"the library house"},
      {"EU-maa", u"EU country", u"the EU country"},
      {"Pojalla", u"boy hasn't", u"the boy hasn't"},
      {"Suomalaiset", u"Finns", u"the Finns"},
      {"Amerikkalainen", u"American runner", u"the American runner"},
      {"Jättiläisperhe", u"Giant family", u"the giant family"},
  };
  for (const auto& c : cases) {
    s.TypedWord = U(c.typed);
    EXPECT_EQ(WithOpeningArticle(s, c.noun), c.out) << c.typed;
  }
}

}  // namespace
}  // namespace kelvor
