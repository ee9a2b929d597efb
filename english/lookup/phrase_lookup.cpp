// Dictionary entries that span several source words.
//
// Words stand at the odd source slots, each followed by its separator token;
// a phrase joins words only across separators that are a single blank.

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "english/lookup/lookup_support.h"
#include "lexicon/blocks.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

namespace {

// Whether every separator between the word at first and the word at last is
// a single blank, and every word between them exists.
bool JoinedByBlanks(const State& s, int first, int last) {
  for (int i = first; i < last; i += 2) {
    if (SourceWordAt(s, i + 1) != u" " || !HasSourceWord(s, i + 2)) return false;
  }
  return true;
}

}  // namespace

void LookUpLongestPhrase(State& s, int& RuleFiredFlag) {
  RuleFiredFlag = 0;
  // The current word with the next four, three, two and one words.
  for (int advance : {8, 6, 4, 2}) {
    const int first = s.SourceIndex;
    if (!Rule(s, "LookUpLongestPhrase", advance / 2 + 1,
              [&] { return JoinedByBlanks(s, first, first + advance); })) {
      continue;
    }
    std::u16string key = s.LookupKey;
    for (int i = first + 2; i <= first + advance; i += 2) key += u" " + Lower(SourceWordAt(s, i));
    s.LookupKey = key;
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0) {
      s.SourceIndex += advance;
      RuleFiredFlag = 2;
      return;
    }
    s.LookupKey = Lower(SourceWordAt(s, first));
  }
}

void LookUpPhraseByFirstWord(State& s, int& RuleFiredFlag) {
  if (s.LookupKey.empty() || !BufferHoldsBeforeBlank(s, s.LookupKey)) return;

  s.LookupKey = s.Headword;
  int position = s.SourceIndex;
  const std::u16string single_word = TargetSlotAt(s, s.TargetIndex);
  s.FoundFlag = 0;

  // The longest phrase the dictionary holds, and what its lookup set.
  struct Phrase {
    int end = 0;
    std::u16string translation;
    int found_flag = 0;
    int word_class = 0;
    std::u16string headword;
    std::u16string entry_record;
  } best;

  for (;;) {
    s.FoundFlag = 0;
    if (SourceWordAt(s, position + 1) != u" " || SourceWordAt(s, position + 2).empty()) break;
    s.PumpEvents();
    position += 2;
    const std::u16string token = SourceWordAt(s, position);
    s.LookupKey += u" " + (IsArticle(token) ? std::u16string(u"#") : Lower(token));
    Trial phrase(s);
    LookUpWord(s, 0, u"");
    if (Rule(s, "LookUpPhraseByFirstWord", 6, [&] { return s.FoundFlag > 0; })) {
      best = {position,     TargetSlotAt(s, s.TargetIndex), s.FoundFlag, s.CurrentClass, s.Headword,
              s.EntryRecord};
      phrase.Undo();
    }
    if (SourceWordAt(s, position + 1) != u" ") break;
  }

  RuleFiredFlag = 1;
  if (best.end > 0) {
    s.FoundFlag = best.found_flag;
    s.SourceIndex = best.end;
    s.setSlotAt(s.TargetIndex, best.translation);
    s.CurrentClass = best.word_class;
    s.Headword = best.headword;
    s.EntryRecord = best.entry_record;
  } else {
    s.setSlotAt(s.TargetIndex, single_word);
    s.FoundFlag = 1;
  }
}

}  // namespace kelvor
