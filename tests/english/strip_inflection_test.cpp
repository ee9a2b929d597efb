#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "lexicon/lookup.h"
#include "tests/english/english_lookup_fixture.h"
#include "tests/support/text_case.h"

namespace kelvor::testing {
namespace {

using StripTest = EnglishLookupTest;

struct StripCase {
  const char* word;
  const char* wanted;
  const char* codes;  // CodeString before the word
  const char* slot;   // "" when nothing may be appended
  int word_class;
  const char* headword;  // LookupKey, Headword and StrippedHeadword after a hit
  int plural;
  int ing;
  int verb_form;
  const char* wanted_after;
};

// Strips the case's word, put into the sentence as its sole word, and checks
// the hit.
void ExpectStripped(State& s, const StripCase& c) {
  SCOPED_TRACE(c.word);
  s.CodeString = U(c.codes);
  std::u16string wanted = U(c.wanted);
  StripEnglishInflection(s, wanted, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.TargetTokens[1], U(c.slot));
  EXPECT_EQ(s.CurrentClass, c.word_class);
  EXPECT_EQ(s.LookupKey, U(c.headword));
  EXPECT_EQ(s.Headword, U(c.headword));
  EXPECT_EQ(s.StrippedHeadword, U(c.headword));
  EXPECT_EQ(s.PluralFlag, c.plural);
  EXPECT_EQ(s.IngFormFlag, c.ing);
  EXPECT_EQ(s.VerbForm, c.verb_form);
  EXPECT_EQ(wanted, U(c.wanted_after));
}

TEST_F(StripTest, FindsTheStemOfAnInflectedWord) {
  const StripCase cases[] = {
      // -ing: "walk" holds a verb reading.
      {"walking", ":3", "", "kävellä", 3, "walk", 0, 1, 0, ":3"},
      // A doubled consonant: "runn", "runne" and "runny" are no headwords.
      {"running", ":3", "", "juosta", 3, "run", 0, 1, 0, ":3"},
      // The noun "building" is given back and the verb of "build" taken.
      {"building", ":3", "", "rakentaa", 3, "build", 0, 1, 0, ":3"},
      // A stem whose first letters differ from the word's ("usi" and "use");
      // "us" stands first but has no verb reading.
      {"using", ":3", "", "käyttää", 3, "use", 0, 1, 0, ":3"},
      // Consonant, vowel, consonant: the stem with "e" comes first.
      {"noting", ":3", "", "merkitä", 3, "note", 0, 1, 0, ":3"},
      {"hoping", ":3", "", "toivoa", 3, "hope", 0, 1, 0, ":3"},
      // "-ying": the stem in "ie", before the verb "dye" of the stem with
      // "e"; a whole word whose verb reading is a verbal noun in "-nta"
      // gives way to it too.
      {"dying", ":3", "", "kuolla", 3, "die", 0, 1, 0, ":3"},
      {"tying", ":3", "", "sitoa", 3, "tie", 0, 1, 0, ":3"},
      // An -ing stem that is also a past form of another verb ("bore", of
      // "bear") takes its own verb reading; the form itself stays the past.
      {"boring", ":3", "", "tylsistyttää", 3, "bore", 0, 1, 0, ":3"},
      {"bore", ":3", "", "kantaa", 3, "bore", 0, 0, 1, ":3"},
      // -s after a verb: a noun is wanted, and the caller learns it.
      {"apples", ":3", "03", "omena", 1, "apple", 1, 0, 0, ":1"},
      {"houses", ":1", "", "talo", 1, "house", 1, 0, 0, ":1"},
      {"knives", ":1", "", "veitsi", 1, "knife", 1, 0, 0, ":1"},
      // -d and -ed.
      {"walked", ":3", "", "kävellä", 3, "walk", 0, 0, 1, ":3"},
      {"hoped", ":3", "", "toivoa", 3, "hope", 0, 0, 1, ":3"},
      {"stopped", ":3", "", "pysähtyä", 3, "stop", 0, 0, 1, ":3"},
      {"tried", ":3", "", "yrittää", 3, "try", 0, 0, 1, ":3"},
      // "stud", "cop": headwords that the "y" of an "-ied" form stands before.
      {"studied", ":3", "", "opiskella", 3, "study", 0, 0, 1, ":3"},
      {"copied", ":3", "", "kopioida", 3, "copy", 0, 0, 1, ":3"},
      // The word itself ends in "d": no past form.
      {"need", ":3", "", "tarvita", 3, "need", 0, 0, 0, ":3"},
      // A name reading counts as a noun.
      {"london", ":1", "", "Lontoo", 1, "london", 0, 0, 0, ":1"},
      // A reading of class 8 before the wanted one is taken.
      {"fines", ":1", "", "sakko", 8, "fine", 1, 0, 0, ":1"},
      // Form readings are verbs of their form: 6 a past participle, 7 a past
      // tense.
      {"sunk", ":3", "", "upotettu", 3, "sunk", 0, 0, 2, ":3"},
      {"sank", ":3", "", "upposi", 3, "sank", 0, 0, 1, ":3"},
  };
  for (const StripCase& c : cases) {
    Sentence({U(c.word)}, 1);
    ExpectStripped(s, c);
  }
}

TEST_F(StripTest, TheStrippedHeadwordHasNoLineBreak) {
  Sentence({u"walking"}, 1);
  std::u16string wanted = u":3";
  StripEnglishInflection(s, wanted, 0, u"");
  EXPECT_EQ(s.StrippedHeadword, u"walk");
  EXPECT_EQ(s.SavedEntryLine.substr(0, 5), u"walk;");
  EXPECT_FALSE(Contains(s.EntryLineCopy, u"\n") || Contains(s.EntryLineCopy, u"\r"));
}

TEST_F(StripTest, TheStrippedHeadwordIsForgottenAtTheNextSentence) {
  Sentence({u"walking"}, 1);
  std::u16string wanted = u":3";
  StripEnglishInflection(s, wanted, 0, u"");
  ASSERT_EQ(s.StrippedHeadword, u"walk");
  s.ResetSentenceHead();
  EXPECT_EQ(s.StrippedHeadword, u"");
}

TEST_F(StripTest, NothingFoundLeavesNoTrace) {
  struct Case {
    const char* word;
    const char* wanted;
  } cases[] = {
      // The -d rule runs only for a verb.
      {"walked", ":1"},
      // "wolf" is never tried for "wolves".
      {"wolves", ":1"},
      // "green" has no verb reading: the plural stem is not taken.
      {"greens", ":3"},
      // "walk" has no modifier reading.
      {"walking", ":5"},
      {"xyzzy", ":1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Sentence({u"the", U(c.word)}, 2);
    s.TargetTokens[1] = u"se";
    s.TargetTokens[2] = u" ";
    s.TargetIndex = 2;
    s.CodeString = u"03";
    s.CurrentClass = 9;
    s.Headword = u"the";
    std::u16string wanted = U(c.wanted);
    StripEnglishInflection(s, wanted, 0, u"");
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 2);
    EXPECT_EQ(s.TargetTokens[3], u"");
    EXPECT_EQ(s.CurrentClass, 9);
    EXPECT_EQ(s.Headword, u"the");
    EXPECT_EQ(s.PluralFlag, 0);
    EXPECT_EQ(s.IngFormFlag, 0);
    EXPECT_EQ(s.VerbForm, 0);
    EXPECT_EQ(wanted, U(c.wanted));
    EXPECT_EQ(s.LookupKey, U(c.word));
  }
}

TEST_F(StripTest, AWholeWordHitOfAnotherClassIsGivenBackCompletely) {
  // "ceiling" is a noun and "ceil" no headword: asked for a verb, the noun is
  // given back and nothing of it stays.
  Sentence({u"ceiling"}, 1);
  s.EntryRecord = u"before";
  s.Headword = u"before";
  s.CurrentClass = 7;
  std::u16string wanted = u":3";
  StripEnglishInflection(s, wanted, 0, u"");
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 0);
  EXPECT_EQ(s.TargetTokens[1], u"");
  EXPECT_EQ(s.CurrentClass, 7);
  EXPECT_EQ(s.EntryRecord, u"before");
  EXPECT_EQ(s.Headword, u"before");
}

TEST_F(StripTest, YStandsOnlyForTheIeOfIes) {
  // Asked for a modifier, "costs" is not the adjective "coy": only "cost" is
  // a stem, and it has no modifier reading.
  Sentence({u"costs"}, 1);
  std::u16string wanted = u":5";
  StripEnglishInflection(s, wanted, 0, u"");
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 0);
  // Asked for a noun, the stem is found as before.
  Sentence({u"costs"}, 1);
  wanted = u":1";
  StripEnglishInflection(s, wanted, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.slot(0), u"kustannus");
  EXPECT_EQ(s.PluralFlag, 1);
}

TEST_F(StripTest, AHeadwordWithoutTheWantedReadingGivesWayToTheNextStem) {
  // "parked" is itself a headword, of a modifier only: asked for a verb, the
  // -d rule goes on to "park".
  Sentence({u"parked"}, 1);
  std::u16string wanted = u":3";
  StripEnglishInflection(s, wanted, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.slot(0), u"pysäköidä");
  EXPECT_EQ(s.CurrentClass, 3);
  EXPECT_EQ(s.LookupKey, u"park");
  EXPECT_EQ(s.VerbForm, 1);
}

TEST_F(StripTest, WithoutAStemOfTheWantedClassTheFirstHeadwordDecides) {
  // Asked for a modifier, no stem of "parked" has one: the first headword,
  // "parked" itself, gives its modifier reading.
  Sentence({u"parked"}, 1);
  std::u16string wanted = u":5";
  StripEnglishInflection(s, wanted, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.slot(0), u"pysäköity");
  EXPECT_EQ(s.LookupKey, u"parked");
}

TEST_F(StripTest, FormReadingsGiveTheSameVerbFormAsTheLookup) {
  for (const char* word : {"sunk", "sank"}) {
    SCOPED_TRACE(word);
    Sentence({U(word)}, 1);
    LookUpWord(s, 0, u"");
    const int lookup_form = s.VerbForm;
    const int lookup_class = s.CurrentClass;

    Sentence({U(word)}, 1);
    std::u16string wanted = u":3";
    StripEnglishInflection(s, wanted, 0, u"");
    EXPECT_EQ(s.VerbForm, lookup_form);
    EXPECT_EQ(s.CurrentClass, lookup_class);
  }
}

TEST_F(StripTest, AnEarlierHitNotYetTakenIsReadAgain) {
  Sentence({u"need"}, 1);
  LookUpWord(s, 0, u"");
  ASSERT_EQ(s.FoundFlag, 1);
  ASSERT_EQ(s.TargetTokens[1], u"tarvita");
  std::u16string wanted = u":1";
  StripEnglishInflection(s, wanted, 0, u"");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetIndex, 2);
  EXPECT_EQ(s.TargetTokens[2], u"tarve");
  EXPECT_EQ(s.CurrentClass, 1);
}


// What a stem search leaves in the state.
struct StripOutcome {
  int found, target_index, word_class, plural, ing, verb_form;
  std::u16string slot, key, headword, stripped, saved_line, readings, wanted;
  bool operator==(const StripOutcome&) const = default;
};

TEST_F(StripTest, AKeptLineReadingLeavesWhatReadingTheLineLeaves) {
  struct Case {
    const char* word;
    const char* wanted;
    const char* codes;
    int verb_form_before;
  } cases[] = {
      {"walking", ":3", "", 0},
      {"need", ":3", "", 0},
      // The same line for another reading, and a reading it lacks.
      {"need", ":1", "", 0},
      {"need", ":5", "", 0},
      {"apples", ":3", "03", 0},
      {"studied", ":3", "", 0},
      // Form readings set the verb form; the others leave it as it was.
      {"sunk", ":3", "", 0},
      {"sank", ":3", "", 2},
      {"walk", ":3", "", 2},
      // Line found, wanted reading missing: given back.
      {"green", ":3", "", 1},
      {"fines", ":1", "", 0},
      {"london", ":1", "", 0},
      {"xyzzy", ":1", "", 0},
  };
  const auto run = [&](const Case& c) {
    Sentence({U(c.word)}, 1);
    s.CodeString = U(c.codes);
    s.VerbForm = c.verb_form_before;
    std::u16string wanted = U(c.wanted);
    StripEnglishInflection(s, wanted, 0, u"");
    return StripOutcome{s.FoundFlag,      s.TargetIndex,   s.CurrentClass, s.PluralFlag,
                        s.IngFormFlag,    s.VerbForm,      s.TargetTokens[1], s.LookupKey,
                        s.Headword,       s.StrippedHeadword, s.SavedEntryLine,
                        s.EntryLineCopy,  wanted};
  };
  std::vector<StripOutcome> read;
  for (const Case& c : cases) read.push_back(run(c));
  const EnglishStemReuse reuse(s);
  // Twice over: the second round is answered from the kept readings.
  for (int round = 0; round < 2; ++round) {
    for (size_t k = 0; k < std::size(cases); ++k) {
      SCOPED_TRACE(std::string(cases[k].word) + cases[k].wanted + " round " + std::to_string(round));
      EXPECT_TRUE(run(cases[k]) == read[k]);
    }
  }
}

// The user's own entries answer before the dictionary, for the word itself
// and for the stem of an inflected form; a reading of the user's class is
// taken as a dictionary reading of that class would be.
TEST_F(StripTest, TheUsersOwnEntryIsTakenBeforeTheDictionary) {
  const StripCase cases[] = {
      {"house", ":1", "", "linna", 1, "house", 0, 0, 0, ":1"},
      {"houses", ":1", "", "linna", 1, "house", 1, 0, 0, ":1"},
      {"walking", ":3", "", "astella", 3, "walk", 0, 1, 0, ":3"},
      {"walked", ":3", "", "astella", 3, "walk", 0, 0, 1, ":3"},
      // A user entry of class 9 is taken whatever class is wanted.
      {"green", ":1", "", "viher", 9, "green", 0, 0, 0, ":1"},
  };
  s.UserDatabaseText() = u"\r\nhouse{1}linna\r\nwalk{3}astella\r\ngreen{9}viher\r\n";
  for (const StripCase& c : cases) {
    Sentence({U(c.word)}, 1);
    ExpectStripped(s, c);
  }
}

}  // namespace
}  // namespace kelvor::testing
