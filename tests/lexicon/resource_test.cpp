#include "lexicon/resource.h"

#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "lexicon/word_lists.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor {
namespace {

TEST(Scrambling, TheRunningShiftCarriesFromLineToLine) {
  int write_counter = 0;
  const std::string first = ScrambleLine("abcdefghij", write_counter);
  const std::string second = ScrambleLine("abc", write_counter);
  EXPECT_EQ(first[0], 'a' + 1);
  EXPECT_EQ(first[7], 'h' + 1);   // the shift comes round again
  EXPECT_EQ(second[0], 'a' + 4);  // ten characters before it

  int read_counter = 0;
  EXPECT_EQ(UnscrambleLine(first, read_counter), "abcdefghij");
  EXPECT_EQ(UnscrambleLine(second, read_counter), "abc");
  // The same stored bytes read at another place give another text.
  int other = 0;
  EXPECT_NE(UnscrambleLine(second, other), "abc");
  // A stored byte below its shift gives no character.
  int counter = 2;
  EXPECT_EQ(UnscrambleLine(std::string("\x01"
                                       "e",
                                       2),
                           counter),
            "a");
}

class InterfaceTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& r = fx.resource();
    r.sections[0] = {u"#a#b#"};
    r.synonyms = {u"big (large, huge) <> small"};
    for (int i = 1; i <= 300; ++i) r.english_texts.push_back(u"english " + NumberText(i));
    r.english_texts[4] = u"XXXXX in capitals is a text";
    r.english_texts[5] = u" xxxxx after a blank is a text";
    r.finnish_texts = {u"tiedosto", u"muokkaa"};
    r.english_help = {u"Help line one", u"Help line two"};
    r.finnish_help = {u"Ohje"};
  }
  class Recording : public NullHost {
   public:
    bool EnglishInterface() const override { return english; }
    void InterfaceTextsLoaded() override { ++loaded; }
    bool english = false;
    int loaded = 0;
  };
  LexiconFixture fx;
  Recording host;
  State s;
};

TEST_F(InterfaceTexts, TheCurrentLanguagesTextsWithTheirMarkerLine) {
  fx.Write();
  s.host = &host;
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  host.english = true;
  EXPECT_TRUE(LoadInterfaceTexts(s).ok());
  EXPECT_EQ(s.InterfaceTexts[1], u"english 1");
  EXPECT_EQ(s.InterfaceTexts[5], u"XXXXX in capitals is a text");
  EXPECT_EQ(s.InterfaceTexts[300], u"english 300");
  EXPECT_EQ(s.InterfaceTexts[301], u"xxxxx");
  EXPECT_EQ(s.InterfaceTexts[302], u"");
  EXPECT_EQ(s.EnglishHelpText, u"Help line one\r\nHelp line two\r\n");
  EXPECT_EQ(s.FinnishHelpText, u"Ohje\r\n");

  host.english = false;
  LoadInterfaceTexts(s);
  EXPECT_EQ(s.InterfaceTexts[1], u"tiedosto");
  EXPECT_EQ(s.InterfaceTexts[3], u"xxxxx");
  EXPECT_EQ(s.InterfaceTexts[4], u"");
  EXPECT_EQ(s.EnglishHelpText, u"Help line one\r\nHelp line two\r\n");
  EXPECT_EQ(host.loaded, 2);
}

TEST_F(InterfaceTexts, AMarkerLineMayGoOnAfterItsFiveCharacters) {
  fx.resource().finnish_texts.push_back(u"xxxxx end of the Finnish texts");
  fx.resource().finnish_texts.push_back(u"first line of the next part");
  fx.Write();
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  LoadInterfaceTexts(s);
  EXPECT_EQ(s.InterfaceTexts[1], u"tiedosto");
  EXPECT_EQ(s.InterfaceTexts[3], u"xxxxx end of the Finnish texts");
  EXPECT_EQ(s.InterfaceTexts[4], u"");
  EXPECT_EQ(s.EnglishHelpText, u"first line of the next part\r\n");
}

TEST_F(InterfaceTexts, TheLastHelpTextMayRunToTheEndOfTheFile) {
  fx.resource().finnish_help_marker = false;
  fx.resource().finnish_help = {u"Ohje", u"Viimeinen rivi"};
  fx.Write();
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  LoadInterfaceTexts(s);
  EXPECT_EQ(s.FinnishHelpText, u"Ohje\r\nViimeinen rivi\r\n");
}

TEST(InterfaceTextsMissing, AMissingResourceFileIsReportedAndLeavesTextsEmpty) {
  LexiconFixture fx;
  fx.Write();
  fx.Remove("Kelvor.mph");
  State s;
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  const LoadStatus status = LoadInterfaceTexts(s);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.problems[0].find("Kelvor.mph"), std::string::npos);
  EXPECT_EQ(s.InterfaceTexts[1], u"");
  EXPECT_EQ(s.InterfaceTexts.size(), 1501u);
}

class Morphology : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& r = fx.resource();
    for (int i = 1; i <= 1300; ++i) r.sections[0].push_back(u"#row" + NumberText(i) + u"#");
    r.sections[1] = {u"#long1#", u"#long2#"};
    r.sections[2] = {u"/ata#a#b#c#d#e#f#"};
    r.sections[3] = {u"not used"};
    r.sections[4] = {u"*go#went,gone%"};
    r.sections[5] = {u" takana edessä "};
    r.sections[6] = {u"/talo/auto"};
    r.sections[7] = {u"/kissa"};
    r.sections[8] = {u"/on#loaded/xyz#w"};
    r.sections[18] = {u"/io#loaded"};
    r.sections[23] = {u"/six#6"};
    r.markers[4] = u"*** end of verbs";
    r.synonyms = {u"big (large, huge) <> small", u"cold (chilly) <> hot"};
  }
  LexiconFixture fx;
  State s;
};

TEST_F(Morphology, SectionsFillTheirTablesWithTheirMarkerLines) {
  fx.Write();
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  EXPECT_TRUE(LoadMorphologyData(s).ok());
  EXPECT_EQ(s.MorphologyLoaded, 1);
  EXPECT_EQ(s.NounParadigmRows[1], u"#row1#");
  EXPECT_EQ(s.NounParadigmRows[1300], u"#row1300#");
  EXPECT_EQ(s.NounParadigmRows[1301], u"**");
  EXPECT_EQ(s.NounParadigmRows[1302], u"");
  // Built-in rows win over the loaded ones.
  EXPECT_EQ(s.NounParadigmRows[1277],
            u"#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#");
  EXPECT_EQ(s.NounParadigmRows[1951], u"#long1#");
  EXPECT_EQ(s.NounParadigmRows[1953], u"***");
  EXPECT_EQ(s.VerbParadigms[2],
            u"/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#/ata#a#b#c#d#e#f#***");
  EXPECT_TRUE(
      StartsWith(s.IrregularVerbList, u"*go#went,gone%*** end of verbs*abide#abode,abode%"));
  EXPECT_TRUE(StartsWith(s.FinnishPostpositions, u" takana edessä *** alkupuolella "));
  EXPECT_EQ(s.NounParadigmKeys, u"/talo/auto***unta/uste/unti/ulli/");
  EXPECT_EQ(s.NounParadigmLongKeys, u"/kissa***");
  EXPECT_TRUE(StartsWith(s.NounSuffixTables[1], u"/on#ko/hen#s"));
  EXPECT_TRUE(EndsWith(s.NounSuffixTables[1], u"/ärjin#ärki/on#loaded/xyz#w***"));
  EXPECT_EQ(s.NounSuffixTables[10], u"***");
  EXPECT_TRUE(EndsWith(s.VerbSuffixTables[1], u"tele#nellä/io#loaded***"));
  EXPECT_EQ(s.VerbSuffixTables[6], u"/dettiin#taa/six#6***");
  EXPECT_EQ(s.VerbSuffixTables[7], u"/oisi#oa");
  EXPECT_EQ(s.VerbSuffixTables[8], u"");
  // The built-in entry for "on" is found before the loaded one.
  EXPECT_LT(Find(s.NounSuffixTables[1], u"/on#ko"), Find(s.NounSuffixTables[1], u"/on#loaded"));

  EXPECT_EQ(ReadSynonymLine(s, u"Cold "), u"cold (chilly) <> hot");
  EXPECT_EQ(ReadSynonymLine(s, u"warm"), u"");
}

TEST_F(Morphology, SynonymStartIsTheLineAfterTheEndLine) {
  fx.Write();
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  LoadMorphologyData(s);
  const std::string bytes = fx.ResourceBytes();
  const size_t end_line = bytes.find("xxxxx\r\n");
  ASSERT_NE(end_line, std::string::npos);
  EXPECT_EQ(s.SynonymStart, static_cast<long>(end_line + 7) + 1);
}

TEST_F(Morphology, AStoredLineBeginningWithTheEndMarkInsideASectionIsData) {
  // Build the file by hand: a line of section 9 whose stored bytes begin
  // "xxxxx".
  std::string bytes;
  int counter = 0;
  auto add = [&](const std::string& text) { bytes += ScrambleLine(text, counter) + "\r\n"; };
  add("header");
  add("title");
  add("**");
  add("title");
  for (int section = 2; section <= 8; ++section) {
    add("***");
    add("title");
  }
  int probe = counter;
  const std::string text = UnscrambleLine("xxxxx#ab", probe);
  add(text);
  ASSERT_EQ(bytes.substr(bytes.size() - 10, 5), "xxxxx");
  add("***");
  add("title");
  WriteBytes(fx.ProgramPath("Kelvor.mph"), bytes);
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  LoadMorphologyData(s);
  EXPECT_TRUE(EndsWith(s.NounSuffixTables[1], FromCp1252(text) + u"***"));
}

TEST_F(Morphology, AMissingEndMarkerStopsAtTheEndOfTheFile) {
  fx.resource().morphology_end_line = false;
  fx.resource().synonyms.clear();
  fx.Write();
  // Cut the file after the morphology part.
  std::string bytes = fx.ResourceBytes();
  bytes = bytes.substr(0, bytes.find("zzzzz"));
  WriteBytes(fx.ProgramPath("Kelvor.mph"), bytes);
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  LoadMorphologyData(s);
  EXPECT_EQ(s.MorphologyLoaded, 1);
  EXPECT_EQ(s.NounParadigmKeys, u"/talo/auto***unta/uste/unti/ulli/");
  EXPECT_EQ(s.SynonymStart, static_cast<long>(bytes.size()) + 1);
}

TEST(MorphologyMissing, BuiltInListsAreCompleteWithoutTheResourceFile) {
  LexiconFixture fx;
  fx.Write();
  fx.Remove("Kelvor.mph");
  State s;
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  const LoadStatus status = LoadMorphologyData(s);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(s.MorphologyLoaded, 1);
  EXPECT_TRUE(InStarList(s.ComplexPrepositions, u"in front of"));
  EXPECT_TRUE(InStarList(s.ComplexPrepositions2, u"with the help of"));
  EXPECT_TRUE(InWordList(s.MaleFirstNames, u"matti"));
  EXPECT_TRUE(InWordList(s.FemaleFirstNames, u"aino"));
  EXPECT_TRUE(InWordList(s.EnglishMaleFirstNames, u"george"));
  EXPECT_TRUE(InWordList(s.EnglishFemaleFirstNames, u"elizabeth"));
  EXPECT_EQ(s.VerbSuffixTables[7], u"/oisi#oa");
  EXPECT_TRUE(Contains(s.IrregularVerbList, u"*abide#abode,abode%"));
  EXPECT_TRUE(EndsWith(s.IrregularVerbList, u"*wet#wet,wet%"));
}

TEST_F(Morphology, ASecondRunDoesNotReadTheMorphologyPartAgain) {
  fx.Write();
  s.DirectionCode = u"KELVOR_SE";
  fx.Load(s);
  ASSERT_EQ(s.NounParadigmKeys, u"/talo/auto***unta/uste/unti/ulli/");
  fx.resource().sections[6] = {u"/changed"};
  fx.Write();
  fx.StartRun(s);
  fx.StartRun(s);
  EXPECT_EQ(s.NounParadigmKeys, u"/talo/auto***unta/uste/unti/ulli/");
}

TEST(Postpositions, TheRunStartWordsAreAddedOnce) {
  State s;
  s.FinnishPostpositions = u" takana ";
  ExtendFinnishPostpositions(s);
  ExtendFinnishPostpositions(s);
  EXPECT_EQ(s.FinnishPostpositions, u" takana sisään puolesta rinnalle ");
}

TEST(Postpositions, WordsAddedBeforeTheFirstLoadSurviveIt) {
  LexiconFixture fx;
  fx.Write();
  State s;
  SetDataFolders(s, fx.program_folder(), fx.user_folder());
  ExtendFinnishPostpositions(s);
  LoadMorphologyData(s);
  ExtendFinnishPostpositions(s);
  EXPECT_TRUE(EndsWith(s.FinnishPostpositions, u" myöten sisään puolesta rinnalle "));
}

}  // namespace
}  // namespace kelvor
