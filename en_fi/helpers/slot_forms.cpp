#include "en_fi/helpers/slot_forms.h"

#include <algorithm>

#include "core/ustr.h"
#include "en_fi/cascade/stage3_rules.h"
#include "state/codes.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

std::u16string KeepFirstWord(State& s, int slot) {
  FirstWordSplit split = SplitFirstWord(s.slotAt(slot));
  if (!split.rest.empty()) s.setSlotAt(slot, split.word);
  return split.rest;
}

bool ParadigmOfSlot(State& s, int mode, int slot) {
  if (slot < 1 || static_cast<size_t>(slot) >= s.TargetTokens.size()) return false;
  BuildFinnishParadigm(s, mode, s.TargetTokens[static_cast<size_t>(slot)]);
  return true;
}

const std::u16string& EndingOf(const State& s, int k) {
  static const std::u16string kNone;
  if (k < 0 || k >= static_cast<int>(s.ParadigmEndings.size())) return kNone;
  return s.ParadigmEndings[static_cast<size_t>(k)];
}

std::u16string SlotStem(const State& s, int slot) { return StemOf(s, s.slotAt(slot)); }

bool SlotKeepsItsText(const State& s, int slot) { return s.CutCount > Len(s.slotAt(slot)); }

void SetSlotForm(State& s, int mode, int slot, int k, std::u16string_view after) {
  if (!ParadigmOfSlot(s, mode, slot)) return;
  if (SlotKeepsItsText(s, slot)) return;
  const std::u16string form =
      mode == kParadigmVerb && k == kPresentPassiveSlot ? PresentPassive(s) : EndingOf(s, k);
  s.setSlotAt(slot, SlotStem(s, slot) + form + std::u16string(after));
}

std::u16string HarmonyA(std::u16string_view word) { return std::u16string(1, HarmonyVowel(word)); }

std::u16string Harmonised(std::u16string_view ending, std::u16string_view word) {
  std::u16string out(ending);
  if (HarmonyVowel(word) != u'a') {
    for (char16_t& c : out) {
      if (c == u'a')
        c = u'\u00e4';
      else if (c == u'o')
        c = u'\u00f6';
      else if (c == u'u')
        c = u'y';
    }
  }
  return out;
}

void CapitaliseLikeTyped(State& s) {
  // A Finnish month or weekday name is a common noun, also at the end of a
  // phrase: the capital of the English name made "täällä Viimeinen toukokuu".
  if (auto act90001 = Rule(s, "CapitaliseLikeTyped", 90001, [&] {
        return BeginsWithCapital(s.TypedWord) && IsFinnishMonthOrWeekday(s.slot(0));
      }))
    return;
  if (BeginsWithCapital(s.TypedWord)) s.setSlot(0, UpperFirst(s.slot(0)));
}

void SwapSlots(State& s, int a, int b) {
  const auto exists = [&](int i) {
    return i >= 1 && static_cast<size_t>(i) < s.TargetTokens.size();
  };
  if (!exists(a) || !exists(b)) return;
  const std::u16string first = s.slotAt(a);
  s.setSlotAt(a, s.slotAt(b));
  s.setSlotAt(b, first);
}

void ReplaceLastCodes(State& s, int n, std::u16string_view codes) {
  s.CodeString = Left(s.CodeString, std::max(0L, Len(s.CodeString) - n)) + std::u16string(codes);
}

}  // namespace kelvor::enfi
