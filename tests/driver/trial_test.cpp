#include "state/trial.h"

#include <gtest/gtest.h>

namespace kelvor {
namespace {

TEST(Trial, UndoLeavesNoTraceOfARejectedCandidate) {
  State s;
  s.TargetIndex = 2;
  s.setSlotAt(3, u"stale");
  s.CurrentClass = 1;
  s.Headword = u"talo";
  s.EntryRecord = u"talo{1}house";
  Trial trial(s);
  // A lookup appends a candidate and sets the word's state.
  s.appendSlot(u"candidate");
  s.setGenitive(0, 1);
  s.FoundFlag = 1;
  s.CurrentClass = 3;
  s.Headword = u"juosta";
  s.EntryRecord = u"juosta{3}run";
  s.PluralFlag = 1;
  s.VerbForm = 2;
  trial.Undo();
  EXPECT_EQ(s.TargetIndex, 2);
  EXPECT_EQ(s.slotAt(3), u"stale");
  EXPECT_EQ(s.genitiveAt(3), 0);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.CurrentClass, 1);
  EXPECT_EQ(s.Headword, u"talo");
  EXPECT_EQ(s.EntryRecord, u"talo{1}house");
  EXPECT_EQ(s.PluralFlag, 0);
  EXPECT_EQ(s.VerbForm, 0);
}

TEST(Trial, UndoPutsBackTheCandidatesTraces) {
  State s;
  s.TargetIndex = 2;
  s.LookupKey = u"talossa";
  s.TypedWord = u"Talossa";
  s.PossessiveBeforeFlag = 1;
  Trial trial(s);
  // A lookup that rewrites the key and the word's flags on the way, and an
  // analysis that has reached a compound.
  s.LookupKey = u"talo";
  s.setTypedWord(u"talo");
  s.PossessiveBeforeFlag = 0;
  s.FoundFlag = 1;
  s.appendSlot(u"house");
  s.CompoundInProgress = true;
  s.CompoundPartFlag = 1;
  s.CompoundRetryFlag = 1;
  s.IngFormFlag = 1;
  trial.Undo();
  EXPECT_EQ(s.LookupKey, u"talossa");
  EXPECT_EQ(s.TypedWord, u"Talossa");
  EXPECT_EQ(s.PossessiveBeforeFlag, 1);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 2);
  EXPECT_EQ(s.IngFormFlag, 0);
  // How far the analysis of the whole word has come stays.
  EXPECT_TRUE(s.CompoundInProgress);
  EXPECT_EQ(s.CompoundPartFlag, 1);
  EXPECT_EQ(s.CompoundRetryFlag, 1);
}

TEST(Trial, UndoKeepingLeavesTheNamedFieldsAsTheTrialMadeThem) {
  State s;
  s.TargetIndex = 2;
  s.LookupKey = u"pitää puheen";
  s.TypedWord = u"pitää puheen";
  s.CurrentClass = 1;
  Trial probe(s);
  s.LookupKey = u"pitää";
  s.setTypedWord(u"piti");
  s.CurrentClass = 3;
  s.FoundFlag = 1;
  s.appendSlot(u"hold");
  probe.UndoKeeping(&WordState::LookupKey);
  EXPECT_EQ(s.LookupKey, u"pitää");
  EXPECT_EQ(s.TypedWord, u"pitää puheen");
  EXPECT_EQ(s.CurrentClass, 1);
  EXPECT_EQ(s.FoundFlag, 0);
  EXPECT_EQ(s.TargetIndex, 2);
}

// The texts of the word as typed are saved at their first write inside a
// trial: a rejected candidate that rewrites them leaves no trace, also when
// trials nest, when one trial is taken back twice, or when an inner trial is
// kept and the outer one taken back; after the trials no keeper stands.
TEST(Trial, UndoPutsBackTheTypedTextsWrittenInsideTheTrial) {
  const std::u16string word = u"a-b-c-" + std::u16string(5000, u'a');
  State s;
  s.CurrentToken = s.TypedWord = s.TypedWordBackup = word;
  {
    Trial outer(s);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      s.setTypedWord(u"c");
      s.setCurrentToken(u"c");
      s.setTypedWordBackup(u"c");
      outer.Undo();
      EXPECT_EQ(s.TypedWord, word);
      EXPECT_EQ(s.CurrentToken, word);
      EXPECT_EQ(s.TypedWordBackup, word);
    }
    {
      Trial inner(s);
      s.setTypedWord(u"b");
      {
        Trial innermost(s);
        s.setTypedWord(u"a");
        innermost.Undo();
        EXPECT_EQ(s.TypedWord, u"b");
      }
      // The inner candidate is kept.
    }
    EXPECT_EQ(s.TypedWord, u"b");
    outer.Undo();
    EXPECT_EQ(s.TypedWord, word);
  }
  EXPECT_EQ(s.TypedKeepers, nullptr);
  EXPECT_EQ(s.CurrentToken, word);
}

// A trial of lookups alone puts back all a lookup writes, and the typed texts
// it sets aside (as long as the word) come back whole, whether the trial is
// taken back, taken back keeping some fields, or kept.
TEST(Trial, LookupsOnlyPutsBackTheLookupsTracesAndKeepsTheTypedTexts) {
  const std::u16string word(5000, u'a');
  for (const int ending : {0, 1, 2}) {
    SCOPED_TRACE(ending);
    State s;
    s.TargetIndex = 2;
    s.setSlotAt(3, u"stale");
    s.CurrentToken = s.TypedWord = s.TypedWordBackup = s.VerbEndingToken = word;
    s.AnalyserWord = s.SavedAnalyserKey = word;
    s.LookupKey = u"talo";
    s.CurrentClass = 1;
    {
      Trial candidate(s, Trial::LookupsOnly{});
      s.LookupKey = u"talot";
      s.Headword = u"talo";
      s.EntryRecord = u"talo{1}house";
      s.CurrentClass = 3;
      s.PluralFlag = 1;
      s.FoundFlag = 1;
      s.appendSlot(u"houses");
      if (ending == 0) candidate.Undo();
      if (ending == 1) candidate.UndoKeeping(&WordState::LookupKey, &WordState::AnalyserWord);
    }
    EXPECT_EQ(s.CurrentToken, word);
    EXPECT_EQ(s.TypedWord, word);
    EXPECT_EQ(s.TypedWordBackup, word);
    EXPECT_EQ(s.VerbEndingToken, word);
    EXPECT_EQ(s.AnalyserWord, word);
    EXPECT_EQ(s.SavedAnalyserKey, word);
    if (ending == 2) {
      EXPECT_EQ(s.Headword, u"talo");
      EXPECT_EQ(s.slotAt(3), u"houses");
      continue;
    }
    EXPECT_EQ(s.LookupKey, ending == 1 ? u"talot" : u"talo");
    EXPECT_EQ(s.TargetIndex, 2);
    EXPECT_EQ(s.slotAt(3), u"stale");
    EXPECT_EQ(s.Headword, u"");
    EXPECT_EQ(s.EntryRecord, u"");
    EXPECT_EQ(s.CurrentClass, 1);
    EXPECT_EQ(s.PluralFlag, 0);
    EXPECT_EQ(s.FoundFlag, 0);
  }
}

// A keeper of a source token saves it at the first write to it, and only
// then; an outer keeper gets the text from before the inner one's writes.
TEST(SourceTokenKeeper, SavesTheTokenAtItsFirstWriteOnly) {
  State s;
  s.DimensionTokenArrays(8);
  s.SourceTokenCount = 3;
  s.setTokenAt(2, u"walked-houses");
  State::SourceTokenKeeper outer;
  outer.index = 2;
  outer.outer = s.TokenKeepers;
  s.TokenKeepers = &outer;
  s.setTokenAt(3, u" ");
  EXPECT_FALSE(outer.kept);
  State::SourceTokenKeeper inner;
  inner.index = 2;
  inner.outer = s.TokenKeepers;
  s.TokenKeepers = &inner;
  s.setTokenAt(2, u"walk");
  s.setTokenAt(2, u"wal");
  EXPECT_TRUE(inner.kept);
  EXPECT_EQ(inner.text, u"walked-houses");
  EXPECT_TRUE(outer.kept);
  EXPECT_EQ(outer.text, u"walked-houses");
  s.TokenKeepers = inner.outer;
  s.TokenKeepers = outer.outer;
  EXPECT_EQ(s.TokenKeepers, nullptr);
  EXPECT_EQ(s.tokenAt(2), u"wal");
}

}  // namespace
}  // namespace kelvor
