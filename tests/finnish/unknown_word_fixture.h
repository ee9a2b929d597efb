// A small dictionary and one sentence for tests of the unknown-word
// analysis: the word stands after one earlier word, its slot not yet filled.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "finnish/compounds/analyse_unknown_word.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/recording_host.h"
#include "tests/support/sentence_builder.h"

namespace kelvor::testing {

// What the analysis left for the word.
struct Outcome {
  bool found = false;
  int slots = 0;  // slots appended (TargetIndex after less before)
  std::string slot;
  int word_class = 0;
  int genitive = 0;
  int plural = 0;
  std::string pending;
  std::vector<std::u16string> listed;
};

// One case of a phase's table.
struct UnknownCase {
  const char* typed;
  const char* slot;     // nullptr: not translated, nothing appended
  int word_class = -1;  // -1: not checked
  int genitive = 0;
  int plural = 0;
  const char* pending = "";
  const char* previous = "näki";  // the source word before it
};

inline void PrintTo(const UnknownCase& c, std::ostream* os) { *os << c.typed; }

class UnknownWordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [finnish, english, word_class] :
         std::vector<std::tuple<const char16_t*, const char16_t*, int>>{
             {u"kirja", u"book", 1},
             {u"kirjasto", u"library", 1},
             {u"talo", u"house", 1},
             {u"koira", u"dog", 1},
             {u"ruotsalainen", u"Swedish", 5},
             {u"uiminen", u"swimming", 1},
             {u"halli", u"hall", 1},
             {u"uutinen", u"news", 1},
             {u"tampere", u"Tampere", 2},
             {u"koulu", u"school", 1},
             {u"perhe", u"family", 1},
             {u"tyttö", u"girl", 1},
             {u"huone", u"room", 1},
             {u"kesä", u"summer", 1},
             {u"liikenne", u"traffic", 1},
             {u"saappaat", u"boots", 1},
             {u"sisällä", u"in the inside", 9},
             {u"juosta", u"run", 3},
         }) {
      fx_.AddFinnish(finnish, {{english, word_class}});
    }
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
    s_.host = &host_;
  }

  // The word follows one earlier word; returns what the analysis left.
  Outcome Analyse(std::string_view typed, std::string_view previous = "näki") {
    Place(typed, previous);
    return Run();
  }

  void Place(std::string_view typed, std::string_view previous = "näki") {
    SentenceBuilder(s_).Source({previous, typed}).Target({"saw"}).Codes("03");
    s_.SourceIndex = 3;
    s_.TargetIndex = 2;
    s_.TypedWord = U(typed);
    s_.LookupKey = Lower(U(typed));
    s_.FoundFlag = 0;
    s_.CurrentClass = 0;
    s_.PendingWord.clear();
    s_.PluralFlag = 0;
    s_.CompoundGuardPosition = 0;
    s_.CompoundInProgress = false;
    host_.unknown_words.clear();
  }

  Outcome Run() {
    const int before = s_.TargetIndex;
    AnalyseUnknownWord(s_);
    Outcome o;
    o.found = s_.FoundFlag > 0;
    o.slots = s_.TargetIndex - before;
    o.slot = ToUtf8(s_.slotAt(s_.TargetIndex));
    o.word_class = s_.CurrentClass;
    o.genitive = s_.genitiveAt(s_.TargetIndex);
    o.plural = s_.PluralFlag;
    o.pending = ToUtf8(s_.PendingWord);
    o.listed = host_.unknown_words;
    return o;
  }

  // Checks a case of a phase's table.
  void Check(const UnknownCase& c) {
    SCOPED_TRACE(c.typed);
    const Outcome o = Analyse(c.typed, c.previous);
    if (c.slot == nullptr) {
      EXPECT_FALSE(o.found);
      EXPECT_EQ(o.slots, 0);  // no slot left behind
      return;
    }
    ASSERT_TRUE(o.found);
    EXPECT_EQ(o.slots, 1);  // exactly one slot, whatever the splits tried
    EXPECT_EQ(o.slot, c.slot);
    if (c.word_class >= 0) {
      EXPECT_EQ(o.word_class, c.word_class);
    }
    EXPECT_EQ(o.genitive, c.genitive);
    EXPECT_EQ(o.plural, c.plural);
    EXPECT_EQ(o.pending, c.pending);
  }

  LexiconFixture fx_;
  RecordingHost host_;
  State s_;
};

}  // namespace kelvor::testing
