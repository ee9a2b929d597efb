// Rewrites of the English auxiliary in the slots before the current word:
// a form of "be" into the matching form of "have" when the current word
// becomes the past participle of a perfect ("is" + "gone": "has gone"), and
// a pronoun with a negated "do" into the pronoun with a negated "be" ("you
// do not" + "teacher": "you are not the teacher"). They change slot texts
// only: no code, mark or index.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "fi_en/link2/link2_rules.h"
#include "state/rule.h"

namespace kelvor {

namespace {

using Pair = std::pair<std::u16string_view, std::u16string_view>;

// Each form of "be" with the form of "have" that replaces it, in the order
// in which they are tried.
constexpr std::array<Pair, 5> kBeToHave = {{
    {u"am", u"have"},
    {u"is", u"has"},
    {u"are", u"have"},
    {u"was", u"had"},
    {u"were", u"had"},
}};

constexpr std::array<Pair, 7> kDoNotToBeNot = {{
    {u"i do not", u"I am not"},
    {u"you do not", u"you are not"},
    {u"we do not", u"we are not"},
    {u"they do not", u"they are not"},
    {u"he does not", u"he is not"},
    {u"she does not", u"she is not"},
    {u"it does not", u"it is not"},
}};

std::u16string Blanked(std::u16string_view word) { return u" " + std::u16string(word) + u" "; }

// The forms of "be" standing as words inside slot k (`first` to `first` +
// 4), as its first word (`first` + `step` on) and as its last word (`first` +
// 2 * `step` on), each replaced by the form of "have". Each form is a place
// of its rule: slot -2 runs them as three rules (inner, first and last word),
// slot -4 as the places of the one rule that repeats the three there.
void ReplaceBeWordsInSlot(State& s, int k, int first, int step) {
  constexpr const char* kProc = "ReplaceBeWithHave";
  for (int i = 0; i < 5; ++i) {
    const std::u16string be = Blanked(kBeToHave[i].first);
    if (auto rule_act = Rule(s, kProc, first + i, [&] { return Contains(s.slot(k), be); }))
      s.setSlot(k, ReplaceAll(s.slot(k), be, Blanked(kBeToHave[i].second)));
  }
  for (int i = 0; i < 5; ++i) {
    const std::u16string lead = std::u16string(kBeToHave[i].first) + u" ";
    if (auto rule_act = Rule(s, kProc, first + step + i, [&] { return StartsWith(s.slot(k), lead); }))
      s.setSlot(k, std::u16string(kBeToHave[i].second) + u" " + Mid(s.slot(k), Len(lead) + 1));
  }
  for (int i = 0; i < 5; ++i) {
    const std::u16string tail = u" " + std::u16string(kBeToHave[i].first);
    if (auto rule_act = Rule(s, kProc, first + 2 * step + i, [&] { return EndsWith(s.slot(k), tail); }))
      s.setSlot(k, Left(s.slot(k), Len(s.slot(k)) - Len(tail)) + u" " +
                       std::u16string(kBeToHave[i].second));
  }
}

}  // namespace

void ReplaceBeWithHave(State& s) {
  constexpr const char* kProc = "ReplaceBeWithHave";
  // The slot two back is the form of "be" alone; each test sees the result
  // of the one before, so "am" becomes "have" once.
  for (int i = 0; i < 5; ++i) {
    if (auto rule_act = Rule(s, kProc, 1000201 + i, [&] { return s.slot(-2) == kBeToHave[i].first; }))
      s.setSlot(-2, kBeToHave[i].second);
  }
  ReplaceBeWordsInSlot(s, -2, 1000301, 100);
  if (s.TargetIndex < 5) return;
  // The slot four back ("he is" + "been" + participle) has no whole-slot
  // test: a lone "is" there stays.
  ReplaceBeWordsInSlot(s, -4, 1000701, 10);
}

void ReplaceBeWithHaveInPhrase(State& s) {
  constexpr const char* kProc = "ReplaceBeWithHaveInPhrase";
  // Only a form between two words of the phrase: "which is now" becomes
  // "which has now", "it is" stays.
  for (int i = 0; i < 5; ++i) {
    const std::u16string be = Blanked(kBeToHave[i].first);
    if (auto rule_act = Rule(s, kProc, 1000101 + i, [&] { return Contains(s.slot(-2), be); }))
      s.setSlot(-2, ReplaceAll(s.slot(-2), be, Blanked(kBeToHave[i].second)));
  }
}

void ReplaceDoNotWithBeNot(State& s) {
  constexpr const char* kProc = "ReplaceDoNotWithBeNot";
  bool rewritten = false;
  for (int i = 0; i < 7; ++i) {
    if (auto rule_act = Rule(s, kProc, 1000201 + i,
             [&] { return !rewritten && LowerIs(s.slot(-2), kDoNotToBeNot[i].first); })) {
      s.setSlot(-2, kDoNotToBeNot[i].second);
      rewritten = true;
    }
  }
  // "you are not" + "teacher": "the teacher".
  if (rewritten) s.setSlot(0, u"the " + s.slot(0));
}

}  // namespace kelvor
