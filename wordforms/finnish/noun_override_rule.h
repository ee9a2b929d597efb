// One noun override rule of the paradigm generator: a test of the word and
// the endings it stores, with the cut count those endings were written for.
#pragma once

#include <string_view>

namespace kelvor::paradigm {

enum class WordTest {
  kEnds,         // the word ends in the key (or in the second key), with case
  kWordIs,       // the whole word, with case
  kLowerWordIs,  // the word lower-cased
};
inline constexpr WordTest kEnds = WordTest::kEnds;
inline constexpr WordTest kWordIs = WordTest::kWordIs;
inline constexpr WordTest kLowerWordIs = WordTest::kLowerWordIs;

enum class RuleAction {
  kStore,        // store the listed endings
  kHarmony,      // partitive endings chosen by the back vowels of the word
  kFirstA,       // the first "ä" of every slot becomes "a"
  kMpiStems,     // the stems and the illative plural derived from slot 1
  kDanStem,      // slot 5 "rata" becomes "rada" after a genitive in "dan"
  kRepairLinen,  // partitive vowels from the three letters before "-linen"
  kRepairNen,    // partitive vowels from the four letters before "-nen"
};
inline constexpr RuleAction kStore = RuleAction::kStore;
inline constexpr RuleAction kHarmony = RuleAction::kHarmony;
inline constexpr RuleAction kFirstA = RuleAction::kFirstA;
inline constexpr RuleAction kMpiStems = RuleAction::kMpiStems;
inline constexpr RuleAction kDanStem = RuleAction::kDanStem;
inline constexpr RuleAction kRepairLinen = RuleAction::kRepairLinen;
inline constexpr RuleAction kRepairNen = RuleAction::kRepairNen;

// Flags of a rule.
inline constexpr int kIfNotFound = 1;  // only while no table key matched
inline constexpr int kMarkFound = 2;   // the word counts as handled

struct NounOverrideRule {
  int rule;
  WordTest test;
  std::u16string_view key;
  std::u16string_view key2;
  RuleAction action;
  int cut;  // letters the endings replace; 0 when they are used as they stand
  int flags;
  std::u16string_view endings[9];  // slots 1 to 9; empty: not written
};

}  // namespace kelvor::paradigm
