// The base-form finders on the shipped dictionaries and morphology tables.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/participle_verb.h"
#include "finnish/analyser/question_clitic.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "state/state.h"

namespace kelvor {
namespace {

// The shipped dictionaries and tables for a Finnish source.
void LoadShippedData(State& s) {
  SetDataFolders(s, KELVOR_PROGRAM_DIR, "");
  ASSERT_TRUE(LoadDictionaries(s).ok());
  s.DirectionCode = u"KELVOR_SE";
  InitWordLists(s);
  ASSERT_TRUE(OpenWordFile(s));
}

// The word alone in its sentence, nothing translated yet.
void FirstWord(State& s, const std::u16string& word) {
  s.ResetSentenceHead();
  s.TargetIndex = 0;
  s.FoundFlag = 0;
  s.PendingWord.clear();
  s.VerbForm = 0;
  s.SourceTokenCount = 1;
  s.SourceIndex = 1;
  s.SourceTokens[1] = word;
  s.LookupKey = word;
}

TEST(BaseFormFindersOnShippedData, CommonInflectedNounsReachTheirBaseForms) {
  State s;
  LoadShippedData(s);
  struct Case {
    std::u16string word;
    int type, strip;
    std::u16string base, translation;
  };
  const Case cases[] = {
      {u"taloissa", 6, 3, u"talo", u"house"},  // plural stems after the inessive
      {u"kunnissa", 6, 3, u"kunta", u"municipality"},
      // Genitives the dictionary holds as form readings are found as they stand.
      {u"kunnan", 1, 0, u"kunnan", u"municipality"},
      {u"lupien", 2, 0, u"lupien", u"permission"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    s.TargetIndex = 0;
    s.FoundFlag = 0;
    s.SourceTokenCount = 1;
    s.SourceIndex = 1;
    s.SourceTokens[1] = c.word;
    s.LookupKey = c.word;
    FindNounBaseForm(s, c.type, c.strip, u"");
    ASSERT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.Headword, c.base);
    EXPECT_EQ(s.slotAt(1), c.translation);
  }
}

TEST(BaseFormFindersOnShippedData, ParticiplesReachTheirVerbs) {
  State s;
  LoadShippedData(s);
  struct Case {
    std::u16string word, verb, participle;
  };
  const Case cases[] = {
      {u"tehty", u"tehdä", u"done"},
      {u"sanottu", u"sanoa", u"said"},
      {u"kirjoitettu", u"kirjoittaa", u"written"},
      {u"ostettu", u"ostaa", u"bought"},
      {u"mennyt", u"mennä", u"gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    FirstWord(s, c.word);
    FindVerbOfParticiple(s, 0, u"");
    ASSERT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.Headword, c.verb);
    EXPECT_EQ(s.slotAt(1), c.participle);
  }
}

TEST(BaseFormFindersOnShippedData, QuestionWordsFindTheirVerbsThroughTheTables) {
  State s;
  LoadShippedData(s);
  struct Case {
    std::u16string word, slot, held_phrase;
  };
  const Case cases[] = {
      {u"tuletko", u"do you come", u""},  // the present-tense table
      {u"menitkö", u"did you go", u""},   // the past-tense table
      {u"tehtiinkö", u"was", u"done"},    // the past-passive table
      {u"ajattelitko", u"did you think", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    FirstWord(s, c.word);
    TranslateQuestionClitic(s);
    ASSERT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.slotAt(1), c.slot);
    EXPECT_EQ(s.HeldPhraseVerb, c.held_phrase);
  }
}

}  // namespace
}  // namespace kelvor
