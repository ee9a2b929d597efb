// The phases of the unknown-word analysis, one table each: the word, then
// the slot, class, flags and pending word it leaves (with the dictionary of
// unknown_word_fixture.h).
#include "finnish/compounds/unknown_word_phases.h"

#include "tests/finnish/unknown_word_fixture.h"

namespace kelvor::testing {
namespace {

TEST_F(UnknownWordTest, WholeWordRules) {
  const UnknownCase cases[] = {
      // -laiskone: the -lainen adjective + " plane".
      {"ruotsalaiskone", "Swedish plane", 1},
      // A -lais- first part read as -lainen and the rest after it.
      {"ruotsalaistalo", "Swedish house", 1},
      // A -mis- first part read as the verbal noun in -minen.
      {"uimishalli", "swimming hall", 1},
      // The genitive of a dictionary -lainen adjective is read whole, as that
      // adjective's genitive, before the -laisen rule would keep the place
      // name ("ruotsa").
      {"ruotsalaisen", "Swedish", 5, 1},
  };
  for (const UnknownCase& c : cases) Check(c);
}

TEST_F(UnknownWordTest, TwoPartLoop) {
  const UnknownCase cases[] = {
      // kirja + stotalo fails; kirjasto + talo reads.
      {"kirjastotalo", "library house", 1},
      // A class-9 rest: its case preposition waits, its article goes.
      {"koirasisällä", "dog inside", 1, 0, 0, "in"},
  };
  for (const UnknownCase& c : cases) Check(c);
}

TEST_F(UnknownWordTest, ValeAndLainenFamily) {
  const UnknownCase cases[] = {
      // No dictionary "vale" here: the prefix rule reads it.
      {"valeuutinen", "fake news", 1},
      {"tamperelaisia", "Tampere resident", 1, 0, 1},
      // The stem itself when the dictionary lacks the place.
      {"blorbilaisten", "blorbi resident", 1, 1, 1},
  };
  for (const UnknownCase& c : cases) Check(c);
}

TEST_F(UnknownWordTest, TypedRestPlaceNamesAndHeads) {
  const UnknownCase cases[] = {
      // The place name before -lais- and the rest as typed.
      {"tamperelaiskoulu", "Tampere school", 1},
      // The adessive of a -lainen word: the name as typed, "on".
      {"Tamperelaisella", "Tampere", 2, 0, 0, "on"},
      // A church named after a place missing from the dictionary.
      {"Blorbikirkossa", "Blorbi church", 1, 0, 0, "in"},
      // The genitive of a place in -koski, without a lookup.
      {"valkeakosken", "valkeakoski", 2, 1},
      // A people in the plural, capitalised: the stem as a name.
      {"Blorbilaiset", "blorbi", 2, 0, 1},
  };
  for (const UnknownCase& c : cases) Check(c);
}

TEST_F(UnknownWordTest, CapitalisedWordsAndEqualLetters) {
  const UnknownCase cases[] = {
      // After a capitalised word: a name, its case ending a preposition.
      {"Blorbikassa", "Blorbika", 2, 0, 0, "in", "Matti"},
      // A capitalised name in the genitive.
      {"Xyzzyvaaran", "Xyzzyvaara", 2, 1},
      // Three equal letters lose one.
      {"saaappaat", "boots", 1},
  };
  for (const UnknownCase& c : cases) Check(c);
}

TEST_F(UnknownWordTest, ModifierTableSplitter) {
  const UnknownCase cases[] = {
      // A foreign place name joined by -ilais-: the name as typed.
      {"Madridilaisperhe", "Madrid family", 1},
      // The first-part loop repairs a genitive first part.
      {"tytönhuone", "girl room", 1},
      // The lookup reads "kesäa" as "kesä" (a final "a" dropped), so the
      // part loop takes a first part that leaves three letters: a stem and
      // a case ending, not a compound.
      {"kesäajan", nullptr},
      // A first part from the modifier table in the part loop.
      {"kaukoliikenne", "long-distance traffic", 1},
      // Three parts, one per pass.
      {"kirjastotalokoira", "library house dog", 1},
      // No split reads both parts: the longest known first part (a repaired
      // genitive) goes before the rest read by the analyser, whose case
      // preposition leads the slot and stays pending.
      {"tytönhuoneessa", "in the girl room", 9, 0, 0, "in the"},
      // A rest "ajan" that nothing reads is time.
      {"tytönajan", "girl time", 1},
      // A later pass ending in "vuoden": the parts' English and "year", a
      // genitive.
      {"kirjastovuoden", "library year", 1, 1},
      {"kirjastotalovuoden", "library house year", 1, 1},
      // A word of parts longer than any headword and its endings: the rest
      // that is still too long is passed over part by part, and the parts
      // near the end are read as in a short word.
      {"kirjastokirjastokirjastokirjastokirjastokirjasto"
       "kirjastokirjastokirjastokirjastokirjastokirjastotalokoira",
       "library library library library library library "
       "library library library library library library house dog", 1},
      {"kirjastokirjastokirjastokirjastokirjastokirjasto"
       "kirjastokirjastokirjastokirjastokirjastokirjastotalovuoden",
       "library library library library library library "
       "library library library library library library house year", 1, 1},
  };
  for (const UnknownCase& c : cases) Check(c);
}

// The noun-pair loop called on its own (the analyser reads most of these
// words earlier, building the road's name from the word as typed): a noun
// and a street word give the noun's English and "road".
TEST_F(UnknownWordTest, NounPairLoopReadsStreetNames) {
  const UnknownCase cases[] = {
      {"koulunkatu", "school road", 1},
      {"koulunkadun", "school road", 1, 1},
      {"koulunkadulla", "school road", 9, 0, 0, "on"},
      {"koulukatu", "school road", 1},
      {"koulukadun", "school road", 1, 1},
      {"koulukadulla", "school road", 9, 0, 0, "on"},
      // A noun and a rest after a linking "a" read by the analyser.
      {"koiraakirjassa", "dog book", 1, 0, 0, "in"},
      // A first part that is only a verb is no noun of the pair.
      {"juostazyx", nullptr},
  };
  for (const UnknownCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Place(c.typed, c.previous);
    // As the analysis frame leaves it: this word is being taken apart.
    s_.CompoundGuardPosition = s_.SourceIndex;
    s_.CompoundInProgress = true;
    unknown::UnknownWordWork w;
    w.saved_word = s_.LookupKey;
    const bool found = unknown::NounPairLoop(s_, w);
    if (c.slot == nullptr) {
      EXPECT_FALSE(found);
      EXPECT_EQ(s_.TargetIndex, 2);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(s_.TargetIndex, 3);
    EXPECT_EQ(ToUtf8(s_.slot(0)), c.slot);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(s_.genitive(0), c.genitive);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
  }
}

TEST_F(UnknownWordTest, ClosingRules) {
  const UnknownCase cases[] = {
      // A case ending on a word with a capital: the stem is a name, its
      // preposition waiting.
      {"Blorbikassa", "Blorbika", 2, 0, 0, "in"},
      // A final "i" before the ending goes too.
      {"Blorbingistä", "Blorbing", 2, 0, 0, "from"},
      {"iBlorbista", "iBlorb", 2, 0, 0, "from"},
      // A word in lower case the same way ("kirjastossa": "kirjasto", "in").
      {"blorbikassa", "blorbika", 2, 0, 0, "in"},
      {"blorbingistä", "blorbing", 2, 0, 0, "from"},
  };
  for (const UnknownCase& c : cases) Check(c);
}

// Kept as typed every time, and listed the first time only in a run.
TEST_F(UnknownWordTest, WordNothingReadsIsKeptAsTypedAndListedOnce) {
  for (int time = 1; time <= 2; ++time) {
    const Outcome o = Analyse("Zqxwvyylo");
    EXPECT_TRUE(o.found);
    EXPECT_EQ(o.slots, 1);
    EXPECT_EQ(o.slot, "Zqxwvyylo");
    EXPECT_EQ(o.word_class, 2);
    EXPECT_EQ(o.listed, time == 1 ? std::vector<std::u16string>{u"Zqxwvyylo"}
                                  : std::vector<std::u16string>{});
  }
}

}  // namespace
}  // namespace kelvor::testing
