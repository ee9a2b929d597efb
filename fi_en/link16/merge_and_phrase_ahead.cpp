// A hyphenated coordination "X- ja Y": the word Y two words on is translated
// and joined to X's slot as "X ja Y" (the finished sentence's post-editing
// makes " ja " into " and "), and "ja" and Y are consumed. A Y that neither
// the dictionary nor the word-form analyser knows leaves no trace.
#include <string>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "finnish/analyser/analyse_word_form.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kMergeAndPhraseAheadProc;

// Places a class-9 phrase Y in its own slot. The placement works on the slot
// after X's, which is the separator position: a merge or a code it makes
// there would join or code the wrong slots, so such a result is put back and
// Y's translation is joined as it stands.
void PlacePhraseInOwnSlot(State& s) {
  const int index = s.TargetIndex;
  const std::u16string codes = s.CodeString;
  const std::u16string marks = s.MarkString;
  std::u16string slots[4];
  for (int k = 0; k < 4; ++k) slots[k] = s.slotAt(index - 3 + k);
  // Only where the phrase went counts here, not the placement's answer.
  PlaceNounModifier(s);
  if (s.TargetIndex == index && s.CodeString == codes) return;
  s.TargetIndex = index;
  s.CodeString = codes;
  s.MarkString = marks;
  for (int k = 0; k < 4; ++k) s.setSlotAt(index - 3 + k, slots[k]);
}

}  // namespace

void MergeAndPhraseAhead(State& s) {
  if (!InRange([&] { return s.SourceIndex + 4 <= s.SourceTokenCount; })) return;
  const int previous_plural = s.PreviousPluralFlag;
  Trial trial(s);
  s.LookupKey = Lower(s.token(4));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (auto act1 = Rule(s, kProc, 1, [&] { return s.FoundFlag == 0; })) AnalyseWordForm(s);
  if (s.FoundFlag <= 0) {
    trial.Undo();
    s.PreviousPluralFlag = previous_plural;
    return;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return HasBlank(Cur(s)) && s.CurrentClass == kClassOther; }))
    PlacePhraseInOwnSlot(s);
  if (auto act3 = Rule(s, kProc, 3, [&] { return true; })) {
    s.setSlot(-1, s.slot(-1) + u" ja " + Cur(s));
    s.TargetIndex -= 1;
    s.setGenitive(0, s.genitive(1));
    s.SourceIndex += 4;
  }
}

}  // namespace kelvor::fien
