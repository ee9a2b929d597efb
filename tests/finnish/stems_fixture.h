// A small Finnish dictionary for the tests of the case, possessive, derived
// and passive stem procedures: base forms only, so that every hit is the
// work of a rule; the suffix tables are empty unless a test fills a row.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/ustr.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor::testing {

class StemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"talo", {{u"house", 1}});
    fx_.AddFinnish(u"aika", {{u"time", 1}});
    fx_.AddFinnish(u"perhe", {{u"family", 1}});
    fx_.AddFinnish(u"kirja", {{u"book", 1}});
    fx_.AddFinnish(u"kala", {{u"fish", 1}});
    fx_.AddFinnish(u"hääpäivä", {{u"wedding day", 1}});
    fx_.AddFinnish(u"rikas", {{u"rich", 5}});
    fx_.AddFinnish(u"iso", {{u"big", 5}});
    fx_.AddFinnish(u"isompi", {{u"bigger", 5}});
    fx_.AddFinnish(u"rahaton", {{u"penniless", 5}});
    fx_.AddFinnish(u"kaataa", {{u"pour", 3}});
    fx_.AddFinnish(u"tehdä", {{u"do", 3}});
    fx_.AddFinnish(u"jäädä", {{u"stay", 3}});
    fx_.AddFinnish(u"puhua", {{u"talk", 3}});
    fx_.AddFinnish(u"lukea", {{u"read", 3}});
    fx_.AddFinnish(u"ottaa", {{u"take", 3}});
    fx_.AddFinnish(u"kysyä", {{u"ask", 3}});
    fx_.AddFinnish(u"sanoa", {{u"say", 3}});
    fx_.AddFinnish(u"laulaa", {{u"sing", 3}});
    fx_.AddFinnish(u"tarvita", {{u"need", 3}});
    fx_.AddFinnish(u"ajatella", {{u"think", 3}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
    for (auto& row : s_.NounSuffixTables) row.clear();
    for (auto& row : s_.VerbSuffixTables) row.clear();
  }

  // The current word after the output words `before` (source words "x" in
  // front of it) and followed by the source words `after`; its slot is not
  // yet filled. codes: the codes of the words before.
  void Word(std::string_view typed, std::initializer_list<std::string_view> before = {"he"},
            std::string_view codes = "29", std::initializer_list<std::string_view> after = {}) {
    SentenceBuilder builder(s_);
    std::vector<std::string_view> source(before.size(), "x");
    source.push_back(typed);
    source.insert(source.end(), after.begin(), after.end());
    int slot = 1;
    for (std::string_view word : source) {
      builder.SourceAt(slot, word);
      slot += 2;
    }
    s_.SourceTokenCount = slot - 2;
    slot = 1;
    for (std::string_view word : before) {
      builder.TargetAt(slot, word).TargetAt(slot + 1, " ");
      slot += 2;
    }
    builder.Codes(codes);
    s_.SourceIndex = 2 * static_cast<int>(before.size()) + 1;
    s_.TargetIndex = 2 * static_cast<int>(before.size());
    s_.TypedWord = U(typed);
    s_.LookupKey = Lower(U(typed));
    s_.FoundFlag = 0;
    s_.PendingWord.clear();
    s_.PluralFlag = 0;
    s_.VerbForm = 0;
    s_.CurrentClass = 0;
    s_.PreviousClass = 0;
  }

  LexiconFixture fx_;
  State s_;
};

}  // namespace kelvor::testing
