// Adessive possession and the adessive's preposition, on a word the case
// analysis has found: its English in the current slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "state/codes.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/shipped_morphology.h"

namespace kelvor {
namespace {

class AdessiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = NewStateWithShippedMorphology();
    state_->DirectionCode = u"KELVOR_SE";
    state_->NumberWords = u" one two three ";
  }

  // "Hän" then the adessive typed, then the words after it; the adessive's
  // English stands in slot 3, found.
  State& Found(std::string_view typed, std::string_view english,
               std::initializer_list<std::string_view> after, int plural = 0,
               std::string_view headword = "") {
    State& s = *state_;
    std::vector<std::string_view> source = {"Hän", typed};
    source.insert(source.end(), after.begin(), after.end());
    testing::SentenceBuilder builder(s);
    builder.Target({"he", english}).Codes("29");
    for (size_t k = 0; k < source.size(); ++k) {
      builder.SourceAt(static_cast<int>(2 * k + 1), source[k]);
      if (k + 1 < source.size()) builder.SourceAt(static_cast<int>(2 * k + 2), " ");
    }
    s.SourceTokenCount = static_cast<int>(2 * source.size() - 1);
    s.SourceIndex = 3;
    s.TargetIndex = 3;
    s.SlotBeforeLookup = 2;  // as the lookup that found the word leaves it
    s.FoundFlag = 1;
    s.TypedWord = U(typed);
    s.LookupKey = Lower(U(typed));
    s.Headword = U(headword);
    s.EntryRecord.clear();
    s.PendingWord = u"on";
    s.PreviousPendingWord.clear();
    s.PreviousHeadword.clear();
    s.PluralFlag = plural;
    s.CurrentClass = kClassNoun;
    return s;
  }

  std::unique_ptr<State> state_;
};

struct Possession {
  const char* typed;
  std::initializer_list<std::string_view> after;
  int plural;
  const char* slot;
  int source_index;
  int word_class;
  const char* pending;
  int plural_after;
};

const Possession kPossessions[] = {
    {"pojalla", {"ei ole", "rahaa"}, 0, "boy hasn't", 5, kClassPhrase, "", 0},
    {"pojilla", {"ei ole", "rahaa"}, 1, "boys haven't", 5, kClassPhrase, "", 0},
    {"pojalla", {"ei ole", "varaa"}, 0, "boy cannot afford", 7, kClassPhrase, "", 0},
    // A perfect token is emptied in place; SourceIndex does not move.
    {"pojalla", {"on ollut", "rahaa"}, 0, "boy has been", 3, kClassPhrase, "", 0},
    {"pojilla", {"ei ole ollut", "rahaa"}, 1, "boys have not been", 3, kClassPhrase, "", 0},
    {"pojalla", {"oli ollut", "rahaa"}, 0, "boy had been", 5, kClassPhrase, "", 0},
    {"pojalla", {"ei ollut", "rahaa"}, 0, "boy did not have", 5, kClassPhrase, "", 0},
    {"pojalla", {"ei", "vielä", "rahaa"}, 0, "boy does not have", 5, kClassPhrase, "", 0},
    // "ei" alone leaves the number as it was.
    {"pojilla", {"ei", "vielä", "rahaa"}, 1, "boys do not have", 5, kClassPhrase, "", 1},
    {"pojalla", {"oltava", "rahaa"}, 0, "boy should have", 5, kClassPhrase, "", 0},
    // "oltava" keeps the owner plural.
    {"pojilla", {"oltava", "rahaa"}, 1, "boys should have", 5, kClassPhrase, "", 1},
    {"pojalla", {"ole", "rahaa"}, 0, "boy has", 5, kClassPhrase, "", 0},
    {"pojalla", {"on", "voitu", "rahaa"}, 0, "boy had", 7, kClassPhrase, "", 0},
    // "on" before a word in -ava/-vaa: "with", nothing appended.
    {"pojalla", {"on", "oltava", "rahaa"}, 0, "boy", 3, kClassNoun, "with", 0},
    {"pojalla", {"on", "ikävä"}, 0, "boy", 3, kClassNoun, "with", 0},
    // In capitals the word passes the test on the lower-case key only; the
    // preposition choice then reads it as a capitalised place.
    {"POJALLA", {"ei ollut", "rahaa"}, 0, "boy did not have", 5, kClassPhrase, "", 0},
    {"POJALLA", {"ei ole", "rahaa"}, 0, "boy", 3, kClassNoun, "in", 0},
};

TEST_F(AdessiveTest, NegativeAndPerfectPossessionBecomeAHavePhrase) {
  for (const Possession& c : kPossessions) {
    State& s = Found(c.typed, "boy", c.after, c.plural, "poika");
    TranslateAdessive(s);
    SCOPED_TRACE(c.typed + std::string(" ") + std::string(*c.after.begin()));
    EXPECT_EQ(ToUtf8(s.slotAt(3)), c.slot);
    EXPECT_EQ(s.SourceIndex, c.source_index);
    EXPECT_EQ(s.CurrentClass, c.word_class);
    EXPECT_EQ(ToUtf8(s.PendingWord), c.pending);
    EXPECT_EQ(s.PluralFlag, c.plural_after);
  }
}

TEST_F(AdessiveTest, ConsumedPerfectTokenIsEmptied) {
  State& s = Found("pojalla", "boy", {"on ollut", "rahaa"});
  TranslateAdessive(s);
  EXPECT_EQ(s.tokenAt(5), u"");
  // "ei ole" three words on is emptied; the words between stay.
  Found("pojalla", "boy", {"tänään", "taas", "ei ole", "rahaa"});
  TranslateAdessive(s);
  EXPECT_EQ(s.slotAt(3), u"boy does not have");
  EXPECT_EQ(s.SourceIndex, 3);
  EXPECT_EQ(s.tokenAt(5), u"tänään");
  EXPECT_EQ(s.tokenAt(7), u"taas");
  EXPECT_EQ(s.tokenAt(9), u"");
}

struct Waiting {
  const char* typed;
  const char* english;
  std::initializer_list<std::string_view> after;
  const char* headword;
  const char* pending;  // what the word waits for
};

const Waiting kWaiting[] = {
    // Before punctuation an adessive waits for "on", even a vehicle.
    {"autolla", "car", {}, "auto", "on"},
    {"autolla", "car", {"kotiin", "tänään"}, "auto", "by"},
    {"saarella", "island", {"asuu", "mies"}, "saari", "on"},
    {"kahdella", "two", {"jaettuna", "luku"}, "kaksi", "by"},
    {"tiskillä", "counter", {"istuu", "mies"}, "tiski", "at"},
    {"nyrkillä", "fist", {"lyö", "mies"}, "nyrkki", "with"},
    {"putkella", "pipe", {"lyö", "mies"}, "putki", "with"},
    {"murhalla", "murder", {"uhkasi", "mies"}, "murha", "with"},
    {"kivillä", "stone", {"on", "sammalta"}, "kivi", "with"},
    {"pojalla", "boy", {"on", "ikävä"}, "poika", "with"},
};

TEST_F(AdessiveTest, AdessiveWaitsForItsPreposition) {
  for (const Waiting& c : kWaiting) {
    State& s = Found(c.typed, c.english, c.after, 0, c.headword);
    TranslateAdessive(s);
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ToUtf8(s.slotAt(3)), c.english);
    EXPECT_EQ(ToUtf8(s.PendingWord), c.pending);
    EXPECT_EQ(s.SourceIndex, 3);
  }
}

// Punctuation after an adessive: it waits for "on", even a vehicle.
TEST_F(AdessiveTest, PunctuationAfterTheWordKeepsOn) {
  State& s = Found("autolla", "car", {"kotiin", "tänään"}, 0, "auto");
  s.setTokenAt(4, u", ");
  TranslateAdessive(s);
  EXPECT_EQ(s.PendingWord, u"on");
}

TEST_F(AdessiveTest, TableWaitingForInGetsAt) {
  State& s = Found("pöydässä", "table", {"on", "kirja"}, 0, "pöytä");
  s.PendingWord = u"in";
  TranslateAdessive(s);
  EXPECT_EQ(s.PendingWord, u"at");
  Found("keittiönpöydässä", "kitchen table", {"on", "kirja"}, 0, "keittiönpöytä");
  s.PendingWord = u"in";
  TranslateAdessive(s);
  EXPECT_EQ(s.PendingWord, u"at");
}

// An adessive modifier ("isolla", "on big") before this adessive noun: one
// slot that waits for one preposition.
TEST_F(AdessiveTest, AdessiveModifierMergesWithTheNoun) {
  for (const char* modifier : {"on big", "on the big"}) {
    State& s = *state_;
    testing::SentenceBuilder(s)
        .Source({"isolla", "talolla", "asuu", "mies"})
        .Target({modifier, "house"})
        .Codes("05");
    s.SourceIndex = 3;
    s.TargetIndex = 3;
    s.FoundFlag = 1;
    s.LookupKey = u"talolla";
    s.PendingWord = u"on";
    s.PreviousPendingWord = u"on";
    s.PluralFlag = 0;
    TranslateAdessive(s);
    SCOPED_TRACE(modifier);
    EXPECT_EQ(s.TargetIndex, 1);
    EXPECT_EQ(s.slotAt(1), u"big house");
    EXPECT_EQ(s.CodeString, u"");
    EXPECT_EQ(s.PendingWord, u"on");
  }
}

TEST_F(AdessiveTest, OlevanAfterAnAdessiveReadsAsOn) {
  State& s = Found("pojalla", "boy", {"olevan", "rahaa"});
  TranslateAdessive(s);
  EXPECT_EQ(s.tokenAt(5), u"on");
  EXPECT_EQ(s.PendingWord, u"on");
}

TEST_F(AdessiveTest, WordNotFoundOnlyLowersANextEi) {
  State& s = Found("pojalla", "boy", {"Ei", "rahaa"});
  s.FoundFlag = 0;
  TranslateAdessive(s);
  EXPECT_EQ(s.tokenAt(5), u"ei");
  EXPECT_EQ(s.slotAt(3), u"boy");
  EXPECT_EQ(s.PendingWord, u"on");
  EXPECT_EQ(s.LookupKey, u"pojalla");
}

struct Choice {
  const char* typed;
  std::initializer_list<std::string_view> after;
  const char* previous_pending;
  const char* headword;
  const char* entry;
  const char* pending;
};

const Choice kChoices[] = {
    {"rannalla", {"on", "talo"}, "", "ranta", "", "on"},
    {"rannalla", {"olevan", "talo"}, "", "ranta", "", "on"},
    // A capitalised place inside the sentence.
    {"Lahdella", {"on", "talo"}, "", "lahti", "", "in"},
    {"teillä", {"on", "autoja"}, "", "tie", "", "on"},
    {"vesillä", {"on", "laivoja"}, "", "vesi", "", "in"},
    {"kesälomalla", {"on", "aikaa"}, "", "kesäloma", "", "in"},
    {"hevosvoimavalla", {"on", "aikaa"}, "", "", "", "by"},
    // "-noilla" meets "in" before the "-oilla" of "with".
    {"saunoilla", {"on", "aikaa"}, "", "sauna", "", "in"},
    {"laivoilla", {"on", "aikaa"}, "", "laiva", "", "with"},
    {"talkoilla", {"on", "aikaa"}, "", "talkoot", "", "in"},
    {"kaukolla", {"on", "aikaa"}, "", "", "", "by"},
    {"itämerellä", {"on", "laivoja"}, "", "itämeri", "", "in"},
    {"pyhäjärvellä", {"on", "laivoja"}, "", "pyhäjärvi", "pyhäjärvi{2}Pyhäjärvi", "in"},
    // Consecutive adessives share a preposition.
    {"rannalla", {"on", "talo"}, "by", "ranta", "", "by"},
    {"rannalla", {"on", "talo"}, "with", "ranta", "", "with"},
    {"laivoilla", {"on", "talo"}, "on", "laiva", "", "on"},
    // Furniture and floors are what one is on, whatever the ending says
    // ("-valla" by, "-lilla" with); a compound ending in one is too.
    {"sohvalla", {"eilen", "illalla"}, "", "sohva", "", "on"},
    {"tuolilla", {"koko", "illan"}, "", "tuoli", "", "on"},
    {"nojatuolilla", {"koko", "illan"}, "", "nojatuoli", "", "on"},
    {"lattialla", {"hiljaa", "nyt"}, "", "lattia", "", "on"},
    {"vuodesohvalla", {"eilen", "illalla"}, "", "vuodesohva", "", "on"},
    // A word merely ending like one keeps the ending's choice.
    {"kaukolla", {"on", "aikaa"}, "", "kauko", "", "by"},
};

TEST_F(AdessiveTest, PrepositionChoiceReadsEndingsAndThePreviousWord) {
  for (const Choice& c : kChoices) {
    State& s = Found(c.typed, "place", c.after, 0, c.headword);
    s.PreviousPendingWord = U(c.previous_pending);
    s.EntryRecord = U(c.entry);
    ChooseAdessivePreposition(s);
    SCOPED_TRACE(c.typed + std::string(" after ") + c.previous_pending);
    EXPECT_EQ(ToUtf8(s.PendingWord), c.pending);
  }
}

TEST_F(AdessiveTest, InAfterAnAdessiveIsShared) {
  State& s = *state_;
  testing::SentenceBuilder(s)
      .Source({"Hän", "asuu", "kylällä", "rannalla", "nyt"})
      .Target({"he", "live", "village", "shore"});
  s.SourceIndex = 7;
  s.TargetIndex = 7;
  s.PendingWord = u"on";
  s.PreviousPendingWord = u"in";
  ChooseAdessivePreposition(s);
  EXPECT_EQ(s.PendingWord, u"in");
  // After a word that waited for "in" but was no adessive, the endings decide.
  s.setTokenAt(5, u"kylässä");
  s.PendingWord = u"on";
  ChooseAdessivePreposition(s);
  EXPECT_EQ(s.PendingWord, u"on");
}

}  // namespace
}  // namespace kelvor
