#include <gtest/gtest.h>

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "tests/english/english_lookup_fixture.h"
#include "tests/support/text_case.h"

namespace kelvor::testing {
namespace {

using IrregularVerbTest = EnglishLookupTest;

TEST_F(IrregularVerbTest, LemmatiseReplacesAPastFormByItsBase) {
  struct Case {
    const char* key;
    const char* base;
    int verb_form;
    int kind;
  } cases[] = {
      {"deepfroze", "deepfreeze", 1, 1},  // only a past form
      {"browbeaten", "browbeat", 2, 2},   // only a participle
      {"abode", "abide", 2, 2},           // both, in one record
      {"went", "go", 1, 1},
      {"gone", "go", 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Sentence({U(c.key)}, 1);
    s.IrregularFormKind = 0;
    int result = 0;
    LemmatiseIrregularVerb(s, result);
    EXPECT_EQ(s.LookupKey, U(c.base));
    EXPECT_EQ(s.VerbForm, c.verb_form);
    EXPECT_EQ(s.IrregularFormKind, c.kind);
    EXPECT_EQ(result, c.verb_form);
  }
}

TEST_F(IrregularVerbTest, TheIrregularFormKindIsForgottenAtTheNextSentence) {
  Sentence({u"deepfroze"}, 1);
  int result = 0;
  LemmatiseIrregularVerb(s, result);
  ASSERT_EQ(s.IrregularFormKind, 1);
  s.ResetSentenceHead();
  EXPECT_EQ(s.IrregularFormKind, 0);
}

TEST_F(IrregularVerbTest, LemmatiseLeavesAWordOfNoRecordAlone) {
  for (const char* key : {"walked", "", "bide", "froze"}) {
    SCOPED_TRACE(key);
    Sentence({U(key)}, 1);
    s.VerbForm = 3;
    s.IrregularFormKind = 0;
    int result = -1;
    LemmatiseIrregularVerb(s, result);
    EXPECT_EQ(s.LookupKey, U(key));
    EXPECT_EQ(s.VerbForm, 3);
    EXPECT_EQ(s.IrregularFormKind, 0);
    EXPECT_EQ(result, -1);
  }
}

// The English word-form analyser calls the fallback for an -ed word the
// dictionary lacks, with VerbForm 1.
void CallAsTheAnalyserDoes(State& s) {
  s.VerbForm = 1;
  s.FoundFlag = 0;
  LookUpEnglishVerb(s);
}

TEST_F(IrregularVerbTest, TheFallbackFindsTheVerbOfAnEdWord) {
  struct Case {
    const char* word;
    const char* slot;
    const char* key;
    int verb_form;
  } cases[] = {
      {"walked", "kävellä", "walk", 1},
      // Entries whose first reading is a noun are taken by their verb
      // reading ("hope", not "hop"; "copy", not "cope").
      {"hoped", "toivoa", "hope", 1},
      {"loved", "rakastaa", "love", 1},
      {"used", "käyttää", "use", 1},
      {"copied", "kopioida", "copy", 1},
      {"studied", "opiskella", "study", 1},
      {"tried", "yrittää", "try", 1},
      {"stopped", "pysähtyä", "stop", 1},
      // An irregular form is read by its record, and the verb made class 3.
      {"wed", "vihkiä", "wed", 1},
      // The whole word is a headword whose lookup chooses the noun: taken as
      // a verb with its verb reading's translation.
      {"need", "tarvita", "need", 1},
      // "pump" is found by its noun reading; the entry has a verb reading,
      // and the verb's translation is written.
      {"pumped", "pumpata", "pump", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Sentence({u"they", U(c.word)}, 2);
    s.TargetTokens[1] = u"he";
    s.TargetIndex = 2;
    s.CodeString = u"29";
    CallAsTheAnalyserDoes(s);
    EXPECT_GT(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 3);
    EXPECT_EQ(s.TargetTokens[3], U(c.slot));
    EXPECT_EQ(s.CurrentClass, 3);
    EXPECT_EQ(s.LookupKey, U(c.key));
    EXPECT_EQ(s.VerbForm, c.verb_form);
    EXPECT_EQ(s.TargetTokens[1], u"he");
  }
}

TEST_F(IrregularVerbTest, TheFallbackLooksNothingUpAfterAModifierOrPreposition) {
  for (const char* codes : {"05", "90", "91"}) {
    SCOPED_TRACE(codes);
    Sentence({u"very", u"walked"}, 2);
    s.TargetIndex = 2;
    s.CodeString = U(codes);
    CallAsTheAnalyserDoes(s);
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 2);
    EXPECT_EQ(s.VerbForm, 1);
  }
  // After a possessive.
  Sentence({u"john's", u"walked"}, 2);
  s.TargetIndex = 2;
  s.CodeString = u"02";
  CallAsTheAnalyserDoes(s);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 2);
}

TEST_F(IrregularVerbTest, AnUnexplainedEdWordLeavesNoTrace) {
  for (const char* word : {"xyzzied", "greened", "ceilinged"}) {
    SCOPED_TRACE(word);
    Sentence({u"they", U(word)}, 2);
    s.TargetTokens[1] = u"he";
    s.TargetIndex = 2;
    s.CodeString = u"29";
    s.CurrentClass = 29;
    s.PossessiveBeforeFlag = 1;
    CallAsTheAnalyserDoes(s);
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 2);
    EXPECT_EQ(s.TargetTokens[3], u"");
    EXPECT_EQ(s.CurrentClass, 29);
    EXPECT_EQ(s.VerbForm, 1);
    EXPECT_EQ(s.LookupKey, U(word));
    EXPECT_EQ(s.SourceTokens[3], U(word));
    EXPECT_EQ(s.PossessiveBeforeFlag, 0);
  }
}

TEST_F(IrregularVerbTest, AnIrregularBaseTheDictionaryLacksWritesNoSlot) {
  Sentence({u"they", u"deepfroze"}, 2);
  s.TargetTokens[1] = u"he";
  s.TargetIndex = 2;
  s.CodeString = u"29";
  CallAsTheAnalyserDoes(s);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 2);
  EXPECT_EQ(s.TargetTokens[1], u"he");
  EXPECT_EQ(s.TargetTokens[2], u"");
  EXPECT_EQ(s.LookupKey, u"deepfroze");
  EXPECT_EQ(s.VerbForm, 1);
}

}  // namespace
}  // namespace kelvor::testing
