// Finnish possession: the owner stands in the adessive ("talolla", "with the
// car" in English by now) and the verb of being follows it. In English the
// owner becomes the subject of "has": "the car has", "the house does not
// have". The Finnish verb two tokens on is consumed.
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "BuildAdessivePossession";

// The Finnish verb of being after the owner, and what follows the owner in
// English. The tokeniser joins a negation with its verb into one token.
constexpr TextPairRow kPossessionVerbs[] = {
    {4, u"on", u" has"},
    {1000402, u"ei ole", u" does not have"},
    {1000403, u"ei ollut", u" did not have"},
    {1000404, u"eivät ole", u" do not have"},
};

}  // namespace

Finish BuildAdessivePossession(State& s) { return BuildAdessivePossessionAt(s, 2); }

Finish BuildAdessivePossessionAt(State& s, int VerbOffset) {
  const std::u16string slot = Cur(s);
  // With nothing pending the preposition is still the first word of the
  // slot, and the owner is what follows it.
  const long blank = s.PendingWord.empty() ? Find(slot, u" ") : 0;
  const std::u16string owner = blank > 0 ? slot.substr(static_cast<size_t>(blank)) : slot;
  if (auto act3 = Rule(s, kProc, 3, [&] { return s.CurrentClass == kClassOther; })) {
    if (blank > 0) s.PendingWord = slot.substr(0, static_cast<size_t>(blank - 1));
    std::u16string bare = slot;
    for (std::u16string_view article : {u" a ", u" an ", u" the "})
      bare = ReplaceWholeWords(bare, article, u" ");
    if (!s.PendingWord.empty()) bare = ReplaceWholeWords(bare, s.PendingWord + u" ", u"");
    SetCur(s, Trim(bare));
  }
  RunRuleRows(
      s, kProc, kPossessionVerbs,
      [&](const TextPairRow& v) { return s.token(VerbOffset) == v.looks_for; },
      [&](const TextPairRow& v) {
        SetCur(s, owner + std::u16string(v.writes));
        s.SourceIndex += VerbOffset;
        s.PendingWord.clear();
        return true;
      });
  if (auto act5 = Rule(s, kProc, 5, [&] { return s.PendingWord.empty(); })) {
    AppendCode(s, kCodeAbsorbed);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
