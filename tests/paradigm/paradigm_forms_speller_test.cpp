// The paradigm generator on the shipped morphology tables, every form it
// builds for verbs and nouns of each inflection type checked with the Finnish
// speller (libvoikko with voikko-fi, Debian packages the project installs),
// so that a regression in the tables or in the form builders shows in the
// suite.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/state.h"
#include "tests/paradigm/principal_forms.h"
#include "tests/support/finnish_speller.h"
#include "tests/support/shipped_morphology.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {
namespace {

class ParadigmFormsSpeller : public ShippedParadigmTest {
 protected:
  static std::string Rejected(const std::vector<std::pair<const char*, std::u16string>>& forms) {
    return speller->Rejected(forms);
  }
};

TEST_F(ParadigmFormsSpeller, SpellerIsInstalled) {
  // python3-libvoikko, libvoikko1 and voikko-fi are in scripts/packages.txt.
  ASSERT_TRUE(speller->Ready()) << "libvoikko.so.1 with the Finnish dictionary is missing";
  EXPECT_TRUE(speller->Accepts(u"käyttävät"));
  EXPECT_FALSE(speller->Accepts(u"käyttämässäin"));
  EXPECT_FALSE(speller->Accepts(u"teeevät"));
}

// A word of the table and the forms the speller still rejects today (known
// faults, "name=form" blank-separated; empty when every form is right). A
// change that mends one shows here and the entry is shortened.
struct Word {
  std::u16string word;
  std::string known_faults;
};

// Verbs of every conjugation type, with and without consonant gradation:
// every person of the present in the grade it takes, the past, the
// conditional, the participles, both passives and the -ma- infinitive.
TEST_F(ParadigmFormsSpeller, VerbFormsAreFinnishWords) {
  ASSERT_TRUE(speller->Ready());
  State& s = *state;
  const Word verbs[] = {
      // -Vta/-Vtä with gradation (tt:t, nt:nn, t:d, k:-, p:v)
      {u"antaa", ""},
      {u"käyttää", ""},
      {u"voittaa", ""},
      {u"ottaa", ""},
      // the "-ttaa" record's past is that of ottaa (otti); auttaa has auttoi
      {u"auttaa", ""},
      {u"saattaa", ""},
      {u"kertoa", ""},
      {u"leipoa", ""},
      {u"valittaa", ""},
      {u"erehtyä", ""},
      {u"lähettää", ""},
      {u"pitää", ""},
      {u"tietää", ""},
      {u"lukea", ""},
      {u"tappaa", ""},
      // without gradation
      {u"puhua", ""},
      {u"sanoa", ""},
      {u"haluta", ""},
      {u"oppia", ""},
      // -da/-dä and -hdä
      {u"tehdä", ""},
      {u"nähdä", ""},
      {u"saada", ""},
      {u"juoda", ""},
      {u"syödä", ""},
      {u"voida", ""},
      // -la/-na/-ra/-sta
      {u"olla", ""},
      {u"tulla", ""},
      {u"mennä", ""},
      {u"juosta", ""},
      {u"purra", ""},
      {u"pestä", ""},
      // -ta after a vowel and -ita/-eta
      {u"tavata", ""},
      {u"tarvita", ""},
      {u"vanheta", ""},
      // the verbs of the rules for "joutua", "-kua", "-kaivata", "-vetä",
      // "-tellä", "alkaa", "irrota" and "-aapua"
      {u"joutua", ""},
      {u"nukkua", ""},
      {u"kaivata", ""},
      {u"kevetä", ""},
      {u"hävetä", ""},
      {u"käsitellä", ""},
      {u"alkaa", ""},
      {u"irrota", ""},
      {u"saapua", ""},
  };
  for (const Word& entry : verbs) {
    const std::u16string& verb = entry.word;
    SCOPED_TRACE(ToUtf8(verb));
    const std::u16string stem = Build(kParadigmVerb, verb);
    NamedForms forms = PrincipalVerbForms(s, stem, verb);
    // "olla" has its own third person plural (ovat); its -va- form is the
    // participle "olevat".
    if (verb == u"olla") forms[4].first = "participle-pl";
    EXPECT_EQ(Rejected(forms), entry.known_faults);
  }
}

// The negation verb: the persons on "e-", the third persons on "ei-".
TEST_F(ParadigmFormsSpeller, NegationVerbPersons) {
  State& s = *state;
  const std::u16string stem = Build(kParadigmVerb, u"ei");
  EXPECT_EQ(stem + PresentWithEnding(s, u"n"), u"en");
  EXPECT_EQ(stem + PresentWithEnding(s, u"t"), u"et");
  EXPECT_EQ(stem + PresentWithEnding(s, u"mme"), u"emme");
  EXPECT_EQ(stem + PresentWithEnding(s, u"tte"), u"ette");
  EXPECT_EQ(stem + PresentThirdSingular(s), u"ei");
  EXPECT_EQ(stem + PresentWithEnding(s, u"vät"), u"eivät");
}

// Nouns and adjectives of every declension type: the table's forms and the
// cases built on the two stems.
TEST_F(ParadigmFormsSpeller, NounFormsAreFinnishWords) {
  ASSERT_TRUE(speller->Ready());
  State& s = *state;
  // Slot 6, the plural stem of the local cases, is in the weak grade
  // (kaupungei-ssa) and slot 10, the stem of the possessive suffixes, in the
  // strong one (äiti-nsä).
  const Word nouns[] = {
      {u"talo", ""},
      {u"kala", ""},
      {u"kivi", ""},
      {u"käsi", ""},
      {u"vesi", ""},
      {u"ihminen", ""},
      {u"nainen", ""},
      {u"vanha", ""},
      {u"hyvä", ""},
      {u"kaupunki", ""},
      {u"katu", ""},
      {u"kauppa", ""},
      {u"huone", ""},
      {u"kysymys", ""},
      {u"puhelin", ""},
      {u"lapsi", ""},
      {u"tietokone", ""},
      {u"asema", ""},
      {u"kirja", ""},
      {u"päivä", ""},
      {u"vastaus", ""},
      {u"tuhat", ""},
      {u"uusi", ""},
      {u"suuri", ""},
      {u"yritys", ""},
      {u"kuningas", ""},
      // consonant gradation in the singular and plural stems
      {u"äiti", ""},
      {u"lupa", ""},
      {u"vauhti", ""},
      {u"merkki", ""},
      {u"lähtö", ""},
      {u"vahinko", ""},
      {u"korko", ""},
      {u"myynti", ""},
      {u"kenttä", ""},
      {u"lehti", ""},
      {u"käsivarsi", ""},
      {u"avain", ""},
      {u"kollega", ""},
      {u"huone", ""},
      {u"maa", ""},
      // numerals, cardinal and ordinal
      {u"kaksi", ""},
      {u"kolme", ""},
      {u"neljä", ""},
      {u"viisi", ""},
      {u"seitsemän", ""},
      {u"kahdeksan", ""},
      {u"kymmenen", ""},
      {u"sata", ""},
      {u"kolmas", ""},
      {u"neljäs", ""},
      {u"viides", ""},
      {u"seitsemäs", ""},
      {u"kymmenes", ""},
  };
  for (const Word& entry : nouns) {
    const std::u16string& noun = entry.word;
    SCOPED_TRACE(ToUtf8(noun));
    const std::u16string stem = Build(kParadigmNoun, noun);
    const NamedForms forms = PrincipalNounForms(s, stem, noun);
    EXPECT_EQ(Rejected(forms), entry.known_faults);
  }
}

// Nouns with a possessive suffix: in the nominative on the strong singular
// stem ("äitinsä", "lupani"), in a local case on the weak one, in both
// numbers ("kaupungissaan", "kaupungeissaan").
TEST_F(ParadigmFormsSpeller, PossessiveFormsAreFinnishWords) {
  ASSERT_TRUE(speller->Ready());
  State& s = *state;
  for (const std::u16string noun :
       {u"talo", u"äiti", u"isä", u"lupa", u"vauhti", u"kaupunki", u"kauppa", u"käsi", u"käsivarsi",
        u"avain", u"kollega", u"huone", u"maa", u"ihminen", u"kysymys", u"yritys", u"lapsi",
        u"vuosi", u"takki", u"lehti", u"ystävä", u"tie", u"työ", u"sade", u"hammas"}) {
    SCOPED_TRACE(ToUtf8(noun));
    const std::u16string stem = Build(kParadigmNoun, noun);
    const auto e = [&](int k) { return stem + s.ParadigmEndings[static_cast<size_t>(k)]; };
    const std::u16string a(1, HarmonyVowel(noun));
    const std::vector<std::pair<const char*, std::u16string>> forms = {
        {"nom-poss", e(kStrongSingularSlot) + u"ns" + a},
        {"nom-poss1", e(kStrongSingularSlot) + u"ni"},
        {"iness-poss", e(5) + u"ss" + a + a + u"n"},
        {"iness-pl-poss", e(6) + u"ss" + a + u"mme"},
    };
    EXPECT_EQ(Rejected(forms), "");
  }
}

// Adverbs take no case ending: the generator leaves them whole.
TEST_F(ParadigmFormsSpeller, AdverbsKeepTheirForm) {
  State& s = *state;
  for (const std::u16string adverb : {u"siellä", u"täällä", u"alhaalla", u"ylös", u"pois", u"myös",
                                      u"takaisin", u"jo", u"ulos", u"sisään", u"tänään"}) {
    SCOPED_TRACE(ToUtf8(adverb));
    const std::u16string stem = Build(kParadigmNoun, adverb);
    EXPECT_EQ(stem + s.ParadigmEndings[1], adverb);
    EXPECT_EQ(stem + s.ParadigmEndings[7], adverb);
  }
}

// A word that already carries an ending gets no second one: a genitive
// keeps its form, and a nominative plural takes its plural genitive where
// the nominative shows it and keeps its form where it does not.
TEST_F(ParadigmFormsSpeller, InflectedWordsTakeNoSecondEnding) {
  State& s = *state;
  struct Case {
    std::u16string word;
    std::u16string genitive;
  };
  const Case cases[] = {
      {u"vanhan", u"vanhan"}, {u"ihmiset", u"ihmisten"},  {u"naiset", u"naisten"},
      {u"aivot", u"aivojen"}, {u"molemmat", u"molemmat"}, {u"alusvaatteet", u"alusvaatteet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    const std::u16string stem = Build(kParadigmNoun, c.word);
    EXPECT_EQ(stem + s.ParadigmEndings[1], c.genitive);
    EXPECT_EQ(stem + s.ParadigmEndings[2], c.genitive);
    EXPECT_TRUE(speller->Accepts(stem + s.ParadigmEndings[1]));
    EXPECT_TRUE(speller->Accepts(stem + s.ParadigmEndings[6] + u"ss" + HarmonyVowel(c.word)));
    // A possessive suffix in the place of the final "t" or "n".
    EXPECT_TRUE(speller->Accepts(stem + s.ParadigmEndings[kStrongSingularSlot] + u"ns" +
                                 HarmonyVowel(c.word)));
  }
}

// A genitive or illative that no row of its own knows ("tavoitteen",
// "vuoden") stays whole rather than taking a second case from the row of its
// last letters ("tavoitteenin"); nominatives with like endings still inflect.
TEST_F(ParadigmFormsSpeller, CaseFormsStayWholeAndNominativesInflect) {
  State& s = *state;
  for (const std::u16string word :
       {u"tavoitteen", u"pukeutumishuoneen", u"vuoden", u"kuuden", u"syyllisyyden", u"eturintaman",
        u"lasten", u"talojen", u"ihmisen", u"kokouksen", u"maahan", u"tehneet", u"oman"}) {
    SCOPED_TRACE(ToUtf8(word));
    const std::u16string stem = Build(kParadigmNoun, word);
    EXPECT_EQ(stem + s.ParadigmEndings[1], word);
    EXPECT_EQ(stem + s.ParadigmEndings[7], word);
  }
  struct Case {
    std::u16string word;
    std::u16string genitive;
  };
  const Case nominatives[] = {{u"jäsen", u"jäsenen"}, {u"nainen", u"naisen"}, {u"puhelin", u"puhelimen"}};
  for (const Case& c : nominatives) {
    SCOPED_TRACE(ToUtf8(c.word));
    const std::u16string stem = Build(kParadigmNoun, c.word);
    EXPECT_EQ(stem + s.ParadigmEndings[1], c.genitive);
  }
}

// A word with no back vowel takes front endings from a row written for a
// back-vowel word that ends the same way.
TEST_F(ParadigmFormsSpeller, NeutralWordsTakeFrontEndings) {
  State& s = *state;
  for (const std::u16string word : {u"sivellin", u"sentti", u"kriisi"}) {
    SCOPED_TRACE(ToUtf8(word));
    const std::u16string stem = Build(kParadigmNoun, word);
    const auto e = [&](int k) { return stem + s.ParadigmEndings[static_cast<size_t>(k)]; };
    const std::vector<std::pair<const char*, std::u16string>> forms = {
        {"gen", e(1)}, {"part-pl", e(4)}, {"part", e(7)}, {"iness", e(5) + u"ss\u00e4"}};
    EXPECT_EQ(Rejected(forms), "");
  }
}

// A name or code ending in a digit takes its ending after a colon, the
// partitive and illative as its last digits are read. (A number alone keeps
// its form here; its case ending is added later.)
TEST_F(ParadigmFormsSpeller, NumbersTakeTheirEndingsAfterAColon) {
  State& s = *state;
  struct Case {
    std::u16string word;
    std::u16string genitive;
    std::u16string partitive;
    std::u16string illative;
  };
  const Case cases[] = {
      {u"SBS6", u"SBS6:n", u"SBS6:ta", u"SBS6:een"},
      {u"TRP-4", u"TRP-4:n", u"TRP-4:ää", u"TRP-4:ään"},
      {u"F-16", u"F-16:n", u"F-16:ta", u"F-16:een"},
      {u"G20", u"G20:n", u"G20:tä", u"G20:een"},
      {u"A300", u"A300:n", u"A300:aa", u"A300:aan"},
      {u"M-1000", u"M-1000:n", u"M-1000:ta", u"M-1000:een"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    const std::u16string stem = Build(kParadigmNoun, c.word);
    EXPECT_EQ(stem + s.ParadigmEndings[1], c.genitive);
    EXPECT_EQ(stem + s.ParadigmEndings[7], c.partitive);
    EXPECT_EQ(stem + s.ParadigmEndings[8], c.illative);
  }
}

}  // namespace
}  // namespace kelvor
