// The tokeniser: the token layout, the cleaning and each family of joins.
// Tokens are compared as one text with "|" between them; separators show
// as their blanks and marks.
#include "text/tokenise.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/encoding.h"
#include "text_test_support.h"

namespace kelvor {
namespace {

using testing::Joined;
using testing::kEnglishSource;
using testing::kFinnishSource;
using testing::Tokenise;

struct Case {
  const char* sentence;
  const char* tokens;
  const char16_t* direction = kFinnishSource;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.sentence; }

class TokeniseCase : public ::testing::TestWithParam<Case> {};

TEST_P(TokeniseCase, GivesTheTokens) {
  const Case& c = GetParam();
  EXPECT_EQ(ToUtf8(Joined(Tokenise(FromUtf8(c.sentence), c.direction))), c.tokens);
}

// Layout and cleaning.
INSTANTIATE_TEST_SUITE_P(Frame, TokeniseCase, ::testing::Values(
    Case{"Koira juoksi nopeasti.", "Koira| |juoksi| |nopeasti|."},
    Case{"Hän sanoi \"ei\"", "Hän| |sanoi| \"|ei|\"."},
    Case{"Hyvä Matti,", "Hyvä| |Matti|,"},
    Case{"Hän sanoi \"ei \".", "Hän| |sanoi| \"|ei|\"."},
    Case{"Poliisi asettaa hänet syytteeseen.", "Poliisi| |asettaa| |syytteeseen| |hänet|."},
    Case{"I'm here", "i| |am| |here|.", kEnglishSource},
    Case{") Tämä on", "Tämä| |on|."},
    Case{"(siirryt tänne", "| (|siirryt| |tänne|."},
    Case{"talo (kuva) on", "talo| (|kuva|) |on|."},
    Case{"kello5 ja 2015", "kello| |5| |ja| |2015|."},
    Case{"mp3 ja 3 muuta", "mp| |3| |ja| |3| |muuta|."},
    Case{"can't go", "cannot| |go|.", kEnglishSource},
    Case{".", ""}));

// Rules 1 to 67.
INSTANTIATE_TEST_SUITE_P(Negations, TokeniseCase, ::testing::Values(
    Case{"ei hän enää tule", "ei enää| |hän| |tule|."},
    Case{"enää hän tule", "enää| |hän| |tule|."},
    Case{"ei hän, enää tule", "ei| |hän|, |enää| |tule|."},
    Case{"ettei hän ollut kotona", "että| || |hän| |ei ollut| |kotona|."},
    Case{"Ettei hän enää tule", "että| |hän| |ei enää| |tule|."},
    Case{"ottivat hänet kiinni nyt", "ottivat| | kiinni| |hänet| |nyt|."},
    Case{"we have not been here", "we| |have| |been| |not| |here|.", kEnglishSource},
    Case{"have not been here", "have| |not| |been| |here|.", kEnglishSource},
    Case{"I'd go", "I| |would| |go|.", kEnglishSource},
    Case{"You'd go", "You| |had| |go|.", kEnglishSource},
    Case{"talk about it", "talk| |from| |it|.", kEnglishSource},
    Case{"speaking about it", "speaking| |from| |it|.", kEnglishSource},
    Case{"speaking for him", "speaking| |from| |him|.", kEnglishSource},
    Case{"on kuitenkin hyvä", "kuitenkin| |on| |hyvä|."},
    Case{"jättää hänet välistä nyt", "jättää välistä| |hänet| |nyt|."},
    Case{"ei hän saa tulla", "ei saa| |hän| |tulla|."}));

// Rules 68 to 121.
INSTANTIATE_TEST_SUITE_P(NumbersQuotesPhrases, TokeniseCase, ::testing::Values(
    Case{"Hinta on 3.5 euroa.", "Hinta| |on| |3.5| |euroa|."},
    Case{"10 000 euroa", "10000| |euroa|."},
    Case{"1 000 000 euroa", "1000000| |euroa|."},
    Case{"maksoi 10 000.", "maksoi| |10000|."},
    Case{"5 10 000 euroa", "5| |10000| |euroa|."},
    Case{"vuosina 1990 2000 oli", "vuosina| |1990| |2000| |oli|."},
    Case{"sivut 5 100 ja", "sivut| |5100| |ja|."},
    Case{"luvut 5, 000 ja", "luvut| |5|, |000| |ja|."},
    Case{"I'll go", "I| |go|.", kEnglishSource},
    Case{"He's here", "He is| |here|.", kEnglishSource},
    Case{"WON'T go", "will not| |go|.", kEnglishSource},
    Case{"hän sanoi \"ei\" nyt", "hän| |sanoi| \"|ei|\" |nyt|."},
    Case{"\"Ei\" hän sanoi", "ei| |hän| |sanoi|."},
    Case{"Mitä tämä on?", "Mitä| |on| || |tämä|?"},
    Case{"Kuka tämä on?", "Kuka| |tämä| |on|?"},
    Case{"olisi hän voinut päästä nyt", "olisi voinut päästä| |hän| |nyt|."},
    Case{"eikä hän ole nyt", "ja| |hän| |ei ole| |nyt|."},
    Case{"sanoi von der Leyen eilen", "sanoi| |Von der Leyen| |eilen|."},
    Case{"sanoi von der leyen eilen", "sanoi| |von| |der| |leyen| |eilen|."},
    Case{"kaataa vettä ja vettä taas", "kaataa vettä| |ja| |vettä| |taas|."}));

// Rules 122 to 245.
INSTANTIATE_TEST_SUITE_P(DistantParticles, TokeniseCase, ::testing::Values(
    Case{"3?5 euroa", "3,5| |euroa|."},
    Case{"35? euroa", "35|? |euroa|."},
    Case{"kohta 1)2 on", "kohta| |1|) |2| |on|."},
    Case{"maksaa velan pois nyt", "maksaa pois| |velan| |nyt|."},
    Case{"ei, voi olla", "ei|, |voi| |olla|."},
    Case{"sekä kahvia että teetä", "molemmat| |kahvia| |ja| |teetä|."},
    Case{"Ei hän voi tulla", "| |hän| |ei voi| |tulla|."},
    Case{"Ei hän voi enää tulla", "| |hän| |ei voi enää| |tulla|."},
    Case{"ei ole nyt", "ei ole| |nyt|."},
    Case{"ei hän ole nyt", "| |hän| |ei ole| |nyt|."},
    Case{"is it not here", "it| |is| |not| |here|.", kEnglishSource},
    Case{"is it really not here", "is| |it| |really| |not| |here|.", kEnglishSource},
    Case{"you're here", "you| |are| |here|.", kEnglishSource},
    Case{"It's here", "it| |is| |here|.", kEnglishSource},
    Case{"miksei hän", "miksi| |ei| |hän|."},
    Case{"ei ehkä tule", "ehkä| |ei| |tule|."},
    Case{"aina kotiin asti.", "aina asti| |kotiin|."},
    Case{"ota se huomioon nyt", "ottaa huomioon| |se| |nyt|."},
    Case{"US on", "United States| |on|."}));

// Rules T1 to T39.
INSTANTIATE_TEST_SUITE_P(Tail, TokeniseCase, ::testing::Values(
    Case{"Sotilas ampui koneen alas eilen.", "Sotilas| |ampui alas| |koneen| |eilen|."},
    Case{"Sotilas ampui koneen alas.", "Sotilas| |ampui| |alas| |koneen|."},
    Case{"Täällä on kylmä", "Täällä on| |kylmä|."},
    Case{"voimme mennä kotiin yhdessä nyt", "voimme| |mennä yhdessä| |kotiin| |nyt|."},
    Case{"Koira juoksi, karkuun nyt", "Koira| |juoksi|, |karkuun| |nyt|."},
    Case{"I've seen it", "I| |have| |seen| |it|.", kEnglishSource},
    Case{"John'd go", "John| |had| |go|.", kEnglishSource},
    Case{"en ole kotona", "en ole| |kotona|."},
    Case{"50% kasvu", "50| |per cent| |kasvu|.", kEnglishSource},
    Case{"50% kasvu", "50%| |kasvu|."},
    Case{"ja/tai nyt", "ja| / |tai| |nyt|."},
    Case{"x/ ja /x", "x/| |ja| /|x|."},
    Case{"miun kirja", "minun| |kirja|."},
    Case{"Miun kirja", "minun| |kirja|."},
    Case{"how's it", "how| |is| |it|.", kEnglishSource},
    Case{"I will not be there", "I| |not| |will| |be| |there|.", kEnglishSource}));

// Faults mended: punctuation survives a dropped word, words stay at odd slots.
INSTANTIATE_TEST_SUITE_P(KeptPunctuation, TokeniseCase, ::testing::Values(
    Case{"X, olevasta Y", "X|, |Y|."},
    Case{"maksaa velan, pois nyt", "maksaa pois| |velan|, |nyt|."},
    Case{"talo, (kuva) on", "talo|, (|kuva|) |on|."},
    Case{"a \\b c d", "a| |\\b| |c| |d|."},
    Case{"voidaan ottaa hänet mukaan nyt", "voidaan ottaa| |hänet| |mukaan| |nyt|."},
    Case{"se on \"hyvä\", hän sanoi", "se| |on| \"|hyvä|\", |hän| |sanoi|."},
    // "siitä, että" becomes one "että": the comma goes with "siitä".
    Case{"Puhuin siitä, että hän tulee.", "Puhuin| |että| |hän| |tulee|."},
    // A closing parenthesis before the final mark, and a final colon, reach
    // the separator.
    Case{"se on (punainen auto).", "se| |on| (|punainen| |auto|)."},
    Case{"Tärkeä lista:", "Tärkeä| |lista|:"},
    // Web and e-mail addresses stay whole, slashes and dots included.
    Case{"katso http://kelvor.fi/ohje nyt", "katso| |http://kelvor.fi/ohje| |nyt|."},
    Case{"katso www.yle.fi.", "katso| |www.yle.fi|."}));

TEST(TokeniseSentence, FirstWordDroppedLeavesAnEmptySlot) {
  // A word in slot 1 has no earlier word to give way to: its slot is emptied
  // and the next word still stands at slot 3.
  EXPECT_EQ(ToUtf8(Joined(Tokenise(u"olevasta talosta"))), "| |talosta|.");
}

TEST(TokeniseSentence, FiredRulesAreTraced) {
  State s;
  std::vector<std::pair<std::string, int>> fired;
  s.RuleTrace = [&](const RuleFiring& f) { fired.emplace_back(f.procedure, f.rule); };
  Tokenise(s, FromUtf8("ei hän enää tule"));
  EXPECT_NE(std::find(fired.begin(), fired.end(), std::make_pair(std::string("TokeniseSentence"), 2)),
            fired.end());
  EXPECT_NE(std::find(fired.begin(), fired.end(), std::make_pair(std::string("TokeniseSentenceTail"), 11)),
            fired.end());
}

TEST(TokeniseSentence, ParticleWithFullStopAtSentenceEndIsNotSaved) {
  State s;
  Tokenise(s, u"laittaa oven kiinni.");
  EXPECT_EQ(s.ParticlePosition, 0);
}

TEST(TokeniseSentence, DroppedWordKeepsItsComma) {
  State s;
  const auto tokens = Tokenise(s, FromUtf8("he sytyttivät talon tuleen, ja lähtivät"));
  EXPECT_EQ(ToUtf8(Joined(tokens)), "he| |sytyttivät| |talon|, |ja| |lähtivät|.");
}

TEST(TokeniseSentence, EmptySentenceResetsTheSentenceState) {
  State s;
  s.CodeString = u"0103";
  s.MarkString[0] = u'p';
  s.OutputSentence = u"old";
  s.SourceTokenCount = 7;
  EXPECT_TRUE(Tokenise(s, u"   ").empty());
  EXPECT_EQ(s.SourceTokenCount, 0);
  EXPECT_EQ(s.CodeString, u"");
  EXPECT_EQ(s.OutputSentence, u"");
  EXPECT_EQ(s.MarkString, std::u16string(kMarkLength, u' '));
}

TEST(TokeniseSentence, BackslashWordKeepsWordsAtOddSlots) {
  State s;
  const auto tokens = Tokenise(s, u"a \\b c d");
  ASSERT_EQ(tokens.size(), 8u);
  for (size_t i = 0; i < tokens.size(); i += 2) EXPECT_NE(tokens[i], u" ") << i;
  EXPECT_EQ(s.CutCount, 1);
}

TEST(TokeniseSentence, PossessiveFollowsThePronoun) {
  State s;
  Tokenise(s, FromUtf8("he lähtivät"));
  EXPECT_EQ(s.TrackedPossessive, u"their");
  Tokenise(s, u"se on");
  EXPECT_EQ(s.TrackedPossessive, u"its");
}

TEST(TokeniseSentence, TrailingMarksGoToTheFrontOfTheWorkingText) {
  State s;
  Tokenise(s, u"Koira, kissa.");
  EXPECT_TRUE(StartsWith(s.WorkTexts[1], u".,")) << ToUtf8(s.WorkTexts[1]);
}

TEST(TokeniseSentence, SlotsBeyondTheSentenceAreNotRead) {
  // A quote separator left by a longer earlier sentence must not survive.
  State s;
  Tokenise(s, FromUtf8("yksi kaksi \"kolme\" neljä viisi kuusi"));
  const auto tokens = Tokenise(s, u"yksi kaksi kolme");
  EXPECT_EQ(ToUtf8(Joined(tokens)), "yksi| |kaksi| |kolme|.");
}

TEST(TokeniseSentence, KiinniSavesTheParticlePosition) {
  State s;
  Tokenise(s, u"hän otti kiinni varkaan");
  EXPECT_EQ(s.ParticlePosition, 5);
}

class RecordingHost : public NullHost {
 public:
  void FocusPane(int pane, long start, long length) override {
    calls.push_back({pane, start, length});
  }
  struct Call {
    int pane;
    long start;
    long length;
  };
  std::vector<Call> calls;
};

TEST(TokeniseSentence, CaretOnlyMovesForward) {
  State s;
  RecordingHost host;
  s.host = &host;
  s.SourceBoxIndex = 1;
  s.WorkTexts[1] = u"Yksi.@@ Kaksi.@@";
  s.SourceSentences = {u"Yksi.", u" Kaksi.", u""};
  s.SentenceIndex = 1;
  TokeniseSentence(s);
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].pane, 1);
  EXPECT_EQ(host.calls[0].start, 9);
  EXPECT_EQ(s.SelectionMark, 9);
  s.SentenceIndex = 0;
  TokeniseSentence(s);
  EXPECT_EQ(host.calls.size(), 1u);
}

TEST(TokeniseSentence, OverlongSentenceKeepsItsTail) {
  std::u16string sentence;
  for (int i = 0; i < 1500; ++i) sentence += u"sana" + NumberText(i % 10) + u" ";
  sentence += u"loppu";
  State s;
  const auto tokens = Tokenise(s, sentence);
  EXPECT_TRUE(s.SentenceTooLong);
  EXPECT_LE(s.SourceTokenCount, kSlotCount);
  ASSERT_FALSE(tokens.empty());
  std::u16string all;
  for (const auto& t : tokens) all += t;
  EXPECT_TRUE(Contains(all, u"loppu"));
}

// Every sentence's tokens end in a mark; the tokeniser says when the user
// did not type one, so that the translation does not show it.
TEST(TokeniseSentence, NotesAFinalMarkTheUserDidNotType) {
  const struct {
    const char* sentence;
    bool supplied;
  } cases[] = {
      {"Hän on iso", true},     {"Hän on iso.", false},      {"Onko se iso?", false},
      {"Hän sanoi \"ei\"", true}, {"talo (kuva)", true},     {"Hinta on 3.5", true},
      {"puolue kesk.", false},  {"Huomio!", false},          {"Hän on iso .", false},
      {"Hän sanoi \"talo on iso.\"", false}, {"(Talo on iso?)", false},
  };
  for (const auto& c : cases) {
    State s;
    s.FinalMarkSupplied = !c.supplied;
    Tokenise(s, FromUtf8(c.sentence));
    EXPECT_EQ(s.FinalMarkSupplied, c.supplied) << c.sentence;
    EXPECT_FALSE(s.SentenceTooLong) << c.sentence;
  }
}

}  // namespace
}  // namespace kelvor
