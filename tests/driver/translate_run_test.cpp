#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/translate.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/recording_host.h"

namespace kelvor {
namespace {

// One Translate command as the main window gives it: the source in pane 0.
class TranslateRunTest : public ::testing::Test {
 protected:
  TranslateRunTest() { s.host = &host; }
  std::string Translate(const std::u16string& text) {
    host.panes[0] = text;
    host.panes[1].clear();
    s.InputText = text;
    s.SourceBoxIndex = 0;
    s.TargetBoxIndex = 1;
    TranslateText(s);
    WriteTranslation(s);
    return ToUtf8(host.panes[s.TargetBoxIndex]);
  }
  State s;
  RecordingHost host;
};

// Without a dictionary every word comes back copied, so the layout of the
// source must come back exactly. The words carry no case ending the analyser
// would read ("-ksi", "-ssa", a short name's "-n") and translate.
TEST_F(TranslateRunTest, LayoutSurvivesRoundTrip) {
  const char* texts[] = {
      "Hei maailma.",
      "Eka lause. Kolmas lause.",
      "Kappale eka.\r\n\r\nKappale taas oli nyt.\r\n\r\n\r\nKolmas kappale!",
      "Rivi ilmaa pistettä\r\nKolmas rivi ilmaa pistettä",
      "Onko tämä kysymys? Oli kai.",
      "\tSisennetty kappale.\r\n\tKolmas kappale\t",
  };
  for (const char* text : texts) EXPECT_EQ(Translate(U(text)), text);
  // "sekä" after a noun is read as "ja", which the rules translate.
  EXPECT_EQ(Translate(U("\"Talo oli iso\" sekä kala. Koira oli pieni.")),
            "\"Talo oli iso\" and kala. Koira oli pieni.");
  // The English post-editor keeps the comma typed at the end of a letter's
  // greeting line, and puts a blank after every closing parenthesis but one
  // that ends the sentence.
  EXPECT_EQ(Translate(U("Hyvä Matti,\r\nAinekset:\r\nTalo (iso)")),
            "Hyvä Matti,\r\nAinekset:\r\nTalo (iso)");
}

// Each sentence is put back where it stands in the layout, never inside an
// earlier word that happens to hold the same letters ("as" inside "was").
TEST_F(TranslateRunTest, SentenceStaysInItsOwnPlace) {
  s.DirectionCode = u"KELVOR_ES";
  // "he" is not in this test's dictionary: the pronoun rule codes the typed
  // word as a subject pronoun and ends it.
  EXPECT_EQ(Translate(u"he\r\nwas\r\nsaid\r\nwith\r\nat\r\ni\r\nby\r\nas"),
            "He\r\nWas\r\nSaid\r\nWith\r\nAt\r\nI\r\nBy\r\nAs");
  EXPECT_EQ(Translate(u"Kala as.\r\nas"), "Kala as.\r\nAs");
}

// A text of one sentence far longer than the token arrays is translated in
// pieces, cut after commas: every word comes back, in its place.
TEST_F(TranslateRunTest, OneHugeSentenceIsTranslatedInPieces) {
  std::u16string text;
  for (int i = 0; i < 5000; ++i) text += u"sana, toinen ";
  text += u"loppu.";
  const std::u16string out = Lower(U(Translate(text)));
  size_t words = 0;
  for (size_t at = out.find(u"sana"); at != std::u16string::npos; at = out.find(u"sana", at + 1)) {
    ++words;
  }
  EXPECT_EQ(words, 5000u);
  EXPECT_TRUE(EndsWith(out, u"loppu.")) << ToUtf8(out.substr(out.size() - 40));
  EXPECT_TRUE(SentencesKeptAsTyped(s).empty());
}

TEST_F(TranslateRunTest, NumbersKeepTheirForm) {
  EXPECT_EQ(Translate(u"Hinta oli 3.5 euroa sekä päivä 1.2.2020 kai 12.30."),
            "Hinta oli 3.5 euroa sekä päivä 1.2.2020 kai 12.30.");
  EXPECT_EQ(Translate(u"Luku 3.5"), "Luku 3.5");
}

TEST_F(TranslateRunTest, UntranslatedSentencesKeepSourceAfterInterruptAtTokenising) {
  host.english_source = true;
  // The interrupt arrives while the second sentence is tokenised: it is
  // dropped, and so is the third; the first is translated ("It is" -> "Se on").
  host.on_pump = [&] {
    if (s.SentenceIndex == 1) s.StopRequested = 1;
  };
  EXPECT_EQ(Translate(u"It is red. It is blue. It is green."),
            "Se on red. It is blue. It is green.");
  EXPECT_EQ(s.SentenceIndex, 1);
}

TEST_F(TranslateRunTest, InterruptDuringWordsTakesEffectAfterSentenceStored) {
  host.english_source = true;
  host.on_pump = [&] {
    if (s.SentenceIndex == 0 && s.SourceIndex == 3) s.StopRequested = 1;
  };
  EXPECT_EQ(Translate(u"It is red. It is blue."), "Se on red. It is blue.");
}

// An interrupt that stops the compound splitter inside a long word leaves
// that sentence as typed: it is not finished from the half-read word.
TEST_F(TranslateRunTest, SentenceWhoseWordAnInterruptCutIsKeptAsTyped) {
  host.on_pump = [&] {
    if (s.SentenceIndex == 0 && s.SourceIndex == 5) s.StopRequested = 1;
  };
  EXPECT_EQ(Translate(u"Hei sinä kissakoiratalohevonen ja muut. Toinen lause."),
            "Hei sinä kissakoiratalohevonen ja muut. Toinen lause.");
}

TEST_F(TranslateRunTest, RunIsActiveForItsWholeLength) {
  bool active_during_run = false;
  host.on_pump = [&] { active_during_run = s.RunActive; };
  Translate(u"Talo on iso.");
  EXPECT_TRUE(active_during_run);
  EXPECT_FALSE(s.RunActive);
  // Once for the run and once for the writer, each switched off again.
  EXPECT_EQ(host.run_active_calls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TranslateRunTest, NoSecondRunInsideARun) {
  Translate(u"Talo on iso.");
  s.RunActive = true;  // as if a run were in progress
  s.InputText = u"Toinen teksti.";
  const auto before = s.TranslatedSentences;
  TranslateText(s);
  EXPECT_EQ(s.TranslatedSentences, before);
  EXPECT_TRUE(s.RunActive);
}

TEST_F(TranslateRunTest, UnknownWordsBoxClearedAndFirstSelected) {
  // Long unknown words are listed (a short one becomes a name unlisted).
  Translate(u"kissakala istuskelee.");
  EXPECT_EQ(host.unknown_words, (std::vector<std::u16string>{u"kissakala", u"istuskelee"}));
  EXPECT_EQ(host.first_unknown_selected, 1);
  Translate(u"kissakala istuskelee.");
  // A new run lists again what the run before listed.
  EXPECT_EQ(host.unknown_words.size(), 2u);
  EXPECT_EQ(host.unknown_cleared, 2);
  EXPECT_EQ(host.user_list_cleared, 2);
}

TEST_F(TranslateRunTest, SpeakLabelShownOnlyForEnglishTarget) {
  Translate(u"Talo.");
  EXPECT_TRUE(host.speak_label_visible);
  host.english_source = true;
  Translate(u"House.");
  EXPECT_FALSE(host.speak_label_visible);
}

TEST_F(TranslateRunTest, PostpositionsExtendedOncePerProgramRun) {
  Translate(u"Talo.");
  Translate(u"Talo.");
  const std::u16string list = s.FinnishPostpositions;
  size_t count = 0;
  for (size_t at = list.find(U("sisään ")); at != std::u16string::npos;
       at = list.find(U("sisään "), at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 1u);
  EXPECT_NE(list.find(u"puolesta rinnalle "), std::u16string::npos);
}

TEST_F(TranslateRunTest, SingleWordModeTranslatesOneWordWithoutSentenceEnd) {
  Translate(u"Eka lause.");
  const auto sentences = s.TranslatedSentences;
  host.unknown_words.push_back(u"left from before");
  host.speak_label_visible = true;
  s.SingleWordMode = 1;
  s.InputText = u"NATO";
  TranslateText(s);
  s.SingleWordMode = 0;
  // An unknown short word is read as a name from its lower-cased key.
  EXPECT_EQ(s.slotAt(1), u"nato");
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TranslatedSentences, sentences);
  EXPECT_TRUE(host.unknown_words.empty());
  EXPECT_FALSE(host.speak_label_visible);
  EXPECT_FALSE(s.RunActive);
}

TEST_F(TranslateRunTest, PickedWordIsTheWholeInput) {
  s.WordPickMode = 9;
  host.panes[0] = u"Helsinki";
  s.InputText = u"Helsinki";
  TranslateText(s);
  EXPECT_EQ(s.tokenAt(1), u"Helsinki");
  // A name alone keeps its capital.
  EXPECT_EQ(s.slotAt(1), u"Helsinki");
  EXPECT_FALSE(s.RunActive);
}

TEST_F(TranslateRunTest, SentenceTooLongForTheArraysIsTranslatedInPieces) {
  host.english_source = true;
  std::u16string longer = U("the students' years 1990-2000 ");
  for (int i = 0; i < 1500; ++i) longer += u"it is ";
  const std::u16string text = longer + u"red. It is blue.";
  // The long sentence is translated piece by piece, its marks as typed; the
  // next one is translated as ever.
  const std::u16string out = U(Translate(text));
  EXPECT_NE(out.find(U("tudents'")), std::u16string::npos) << ToUtf8(out.substr(0, 60));
  EXPECT_NE(out.find(U("1990-2000")), std::u16string::npos) << ToUtf8(out.substr(0, 60));
  size_t translated = 0;
  for (size_t at = out.find(u"se on "); at != std::u16string::npos; at = out.find(u"se on ", at + 1)) {
    ++translated;
  }
  EXPECT_GE(translated, 1490u) << translated;
  EXPECT_TRUE(EndsWith(out, u"red. Se on blue.")) << ToUtf8(out.substr(out.size() - 40));
  EXPECT_TRUE(SentencesKeptAsTyped(s).empty());
}

// Characters the engine uses as marks of its own, typed by the user, and the
// marks it writes itself, come back as typed: in the translation, in a
// sentence the run did not get to, and in the unknown-words box.
TEST_F(TranslateRunTest, TypedMarkCharactersComeBackAsTyped) {
  const std::u16string typed =
      U("Osoite a@@b sekä boxxboxx kostaa 3.5 euroa vuosina 1990û2000 ÿ. Kirja students' 1990-2000 "
        "x@@y "
        "boxxboxx "
        "3.5 ÿ. Hei.");
  // The typed characters come back as typed.
  const std::u16string translated = typed;
  EXPECT_EQ(Translate(typed), ToUtf8(translated));
  for (const auto& word : host.unknown_words) {
    for (char16_t c : word) EXPECT_TRUE(c < 0xE000 || c > 0xF8FF) << ToUtf8(word);
  }
  // A word with "@" is an e-mail address: copied as typed, never listed.
  EXPECT_EQ(std::find(host.unknown_words.begin(), host.unknown_words.end(), u"a@@b"),
            host.unknown_words.end());
  EXPECT_NE(std::find(host.unknown_words.begin(), host.unknown_words.end(), u"boxxboxx"),
            host.unknown_words.end());
  EXPECT_NE(std::find(host.unknown_words.begin(), host.unknown_words.end(), u"students'"),
            host.unknown_words.end());

  // Interrupted while the second sentence is tokenised: it and the third are
  // written back untranslated, as typed.
  host.on_pump = [&] {
    if (s.SentenceIndex == 1) s.StopRequested = 1;
  };
  EXPECT_EQ(Translate(typed), ToUtf8(typed));
}

// Addresses go through the whole run as typed, in both directions, and are
// never listed as unknown.
TEST_F(TranslateRunTest, AddressesComeBackAsTypedAndUnlisted) {
  const std::u16string texts[] = {
      u"Write to Liisa.Virtanen@Kelvor.fi tomorrow.",
      u"See http://Kelvor.fi/Ohje?q=1 and www.yle.fi.",
      u"www.hel.fi/kirjasto",
  };
  for (bool english : {true, false}) {
    host.english_source = english;
    for (const auto& text : texts) {
      host.unknown_words.clear();
      const std::string out = Translate(text);
      for (const char* address : {"Liisa.Virtanen@Kelvor.fi", "http://Kelvor.fi/Ohje?q=1",
                                  "www.yle.fi", "www.hel.fi/kirjasto"}) {
        if (ToUtf8(text).find(address) == std::string::npos) continue;
        EXPECT_NE(out.find(address), std::string::npos) << out;
        for (const auto& word : host.unknown_words) {
          EXPECT_EQ(Lower(word).find(u"fi"), std::u16string::npos) << ToUtf8(word);
        }
      }
    }
  }
}

TEST_F(TranslateRunTest, SentenceEndRepairs) {
  // A doubled article at the start loses one; a dangling " of" goes. (The
  // article left is a short unknown word, kept as a name.)
  EXPECT_EQ(Translate(u"the the talo of"), "The talo");
}

// Without a run every step is taken: the closing typographic quote made
// plain, the comma after a bracket dropped, every run of blanks halved.
TEST(PrepareSourceText, NormalisesQuotesBracketsAndBlanks) {
  EXPECT_EQ(ToUtf8(PrepareSourceText(U("”Hei” (x), y  z"))), "\"Hei\" ( x) y z");
  EXPECT_EQ(ToUtf8(PrepareSourceText(U("  Hei\n    x  y"))), " Hei\n  x y");
  // A run keeps the comma the user typed after the bracket and the quote's
  // shape: the splitter reads it as a straight one, and the output keeps it.
  State s;
  EXPECT_EQ(ToUtf8(PrepareSourceText(s, U("”Hei” (x), y  z"))), "”Hei” ( x), y z");
  // The blanks that open a line stay; the others are halved.
  EXPECT_EQ(ToUtf8(PrepareSourceText(s, U("  Hei\n    x  y"))), "  Hei\n    x y");
}

TEST_F(TranslateRunTest, LastSentenceWordShortFormsGetNoStrayMark) {
  // A last word of three letters gets a ":" token for the rules, which the
  // translation does not show.
  EXPECT_EQ(Translate(u"Tämä oli iso"), "Tämä oli iso");
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

// A quotation inside a sentence keeps its quotes against the words they
// enclose, and the splitter's own marks do not reach a translated sentence.
TEST(TranslatedSentenceLayout, QuotesAndSplitterMarks) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Liisa sanoi \"kala kuu\" ja meni.", "Liisa sanoi \"kala kuu\" and meni."},
      {"Vuosina 1990-2000 ja 5-10.", "Vuosina 1990-2000 and 5-10."},
  };
  LexiconFixture fx;
  fx.AddFinnish(u"ja", {{u"and", 9}});
  fx.Write();
  for (const Case& c : cases) {
    State s;
    RecordingHost host;
    s.host = &host;
    fx.Load(s);
    host.panes[0] = U(c.text);
    s.InputText = U(c.text);
    TranslateText(s);
    WriteTranslation(s);
    EXPECT_EQ(ToUtf8(host.panes[1]), c.expected) << c.text;
  }
}

// Runs one translation over a small dictionary in either direction.
std::string TranslateWith(LexiconFixture& fx, const std::string& text, bool english_source) {
  State s;
  RecordingHost host;
  host.english_source = english_source;
  s.host = &host;
  fx.Load(s);
  host.panes[0] = U(text);
  s.InputText = U(text);
  s.DirectionCode = english_source ? u"KELVOR_ES" : u"KELVOR_SE";
  TranslateText(s);
  WriteTranslation(s);
  return ToUtf8(host.panes[1]);
}

void WriteSmallDictionary(LexiconFixture& fx) {
  fx.AddFinnish(u"talo", {{u"house", 1}});
  fx.AddFinnish(u"auto", {{u"car", 1}});
  fx.AddFinnish(u"ja", {{u"and", 9}});
  fx.AddEnglish(u"house", {{u"talo", 1}});
  fx.AddEnglish(u"car", {{u"auto", 1}});
  fx.AddEnglish(u"and", {{u"ja", 9}});
  fx.Write();
}

// Text pasted from a table: the words between tabs are translated, and each
// tab comes back where it stood.
TEST(TranslatedSentenceLayout, TabsSeparateWordsAndStay) {
  LexiconFixture fx;
  WriteSmallDictionary(fx);
  EXPECT_EQ(TranslateWith(fx, "talo\tja\tauto.", false), "House\tand\tcar.");
  EXPECT_EQ(TranslateWith(fx, "Talo\tauto\r\nauto\ttalo", false), "House\tcar\r\nCar\thouse");
  EXPECT_EQ(TranslateWith(fx, "house\tcar.", true), "Talo\tauto.");
}

// What the engine only copies comes back as typed: an unknown word (also one
// the Finnish tables would tidy, "aaa" to "aa"), a name, an address, an
// ellipsis.
TEST(TranslatedSentenceLayout, CopiedTextIsNotRewritten) {
  LexiconFixture fx;
  WriteSmallDictionary(fx);
  const std::string long_word(5000, 'a');
  EXPECT_EQ(TranslateWith(fx, long_word + ".", true), "A" + long_word.substr(1) + ".");
  EXPECT_EQ(TranslateWith(fx, "house and aaaaaa.", true), "Talo ja aaaaaa.");
  EXPECT_EQ(TranslateWith(fx, "house and Saaara.", true), "Talo ja Saaara.");
  EXPECT_EQ(TranslateWith(fx, "house and www.saaara.fi.", true), "Talo ja www.saaara.fi.");
  for (bool english : {false, true}) {
    const std::string word = english ? "house" : "talo";
    const std::string translated = english ? "talo" : "house";
    const std::string opening = english ? "Talo" : "House";
    EXPECT_EQ(TranslateWith(fx, word + "... " + word + ".", english),
              opening + "... " + translated + ".");
    EXPECT_EQ(TranslateWith(fx, "...", english), "...");
  }
}

// A long compound is read part by part to its end: the splitter's bound on
// the length of a part loses none of them.
TEST(TranslatedSentenceLayout, LongCompoundIsReadPartByPart) {
  LexiconFixture fx;
  WriteSmallDictionary(fx);
  std::string word;
  std::string expected = "House";
  for (int i = 0; i < 300; ++i) word += "talo";
  for (int i = 1; i < 300; ++i) expected += " house";
  EXPECT_EQ(TranslateWith(fx, word + ".", false), expected + ".");
}

}  // namespace
}  // namespace kelvor
