// The table of Finnish surname forms: a case form gives its listed surname,
// consonant-graded forms included, and the partitive of a -nen surname, which
// is also a place's or a given name's elative, only when asked for.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "lexicon/finnish_surnames.h"
#include "state/state.h"

namespace kelvor {
namespace {

TEST(FinnishSurnames, ACaseFormGivesItsListedSurname) {
  struct Case {
    const char16_t* typed;
    const char16_t* base;  // without the partitive of a -nen surname
    const char16_t* base_with_partitive;
  };
  const Case cases[] = {
      {u"Rannan", u"Ranta", u"Ranta"},         {u"Mäen", u"Mäki", u"Mäki"},
      {u"Lehdolle", u"Lehto", u"Lehto"},       {u"VIRRASSA", u"Virta", u"Virta"},
      {u"Kankaan", u"Kangas", u"Kangas"},      {u"Kangasta", u"Kangas", u"Kangas"},
      {u"Kaupin", u"Kauppi", u"Kauppi"},       {u"Kurjen", u"Kurki", u"Kurki"},
      {u"Laineen", u"Laine", u"Laine"},        {u"virtaselle", u"Virtanen", u"Virtanen"},
      {u"Turusen", u"Turunen", u"Turunen"},    {u"Turusta", u"", u"Turunen"},
      {u"Heinosta", u"Heino", u"Heino"},         {u"Turussa", u"", u""},
      {u"Lapissa", u"", u""},                  {u"Niemin", u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FinnishSurnameBaseForm(c.typed), c.base) << ToUtf8(c.typed);
    EXPECT_EQ(FinnishSurnameBaseForm(c.typed, true), c.base_with_partitive) << ToUtf8(c.typed);
  }
  // A form of two surnames is a case of each: Salo's elative, Salonen's
  // partitive.
  EXPECT_TRUE(IsCaseOfFinnishSurname(u"Salosta", u"salo"));
  EXPECT_FALSE(IsCaseOfFinnishSurname(u"Salosta", u"salonen"));
  EXPECT_TRUE(IsCaseOfFinnishSurname(u"Salosta", u"Salonen", true));
}

TEST(FinnishSurnames, OnlyASurnameThatIsNoOtherWordIsANameInSmallLetters) {
  for (const char16_t* name : {u"virtanen", u"nieminen", u"salonen"}) {
    EXPECT_TRUE(IsFinnishSurnameOnly(name)) << ToUtf8(name);
  }
  // Also an adjective, a noun, a verb form; a case form is no base form.
  for (const char16_t* word : {u"koskinen", u"mäkinen", u"virta", u"tuominen", u"virtasen", u"matti"}) {
    EXPECT_FALSE(IsFinnishSurnameOnly(word)) << ToUtf8(word);
  }
}

TEST(FinnishSurnames, AWordReadsAsASurnameOnlyWrittenAsANameAndAsOne) {
  State s;
  for (const char16_t* word : {u"Rannan", u"MÄEN", u"Karjalaisen"}) {
    EXPECT_TRUE(ReadsAsFinnishSurname(s, word)) << ToUtf8(word);
  }
  // Small letters, a place in its case, a -nen partitive, a genitive in -sen
  // of a word whose stem ends in a consonant ("Lapsen": lapsi).
  for (const char16_t* word : {u"rannan", u"Turussa", u"Lapissa", u"Turusta", u"Lapsen", u"E"}) {
    EXPECT_FALSE(ReadsAsFinnishSurname(s, word)) << ToUtf8(word);
  }
}

}  // namespace
}  // namespace kelvor
