// Verb senses that the construction tells apart: "lainata", read "borrow",
// is "lend" when a recipient in the allative stands in its clause, and the
// one borrowed from keeps its "from".
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// Whether a Finnish word is in the allative, with or without a possessive
// ending ("minulle", "veljelleni"): the one who receives.
bool AllativeWord(std::u16string_view word) {
  const std::u16string lower = Lower(word);
  return Len(lower) > 4 && (EndsWith(lower, u"lle") || EndingInList(u" lleni llesi lleen ", lower, 5) ||
                            EndingInList(u" llemme llenne ", lower, 6));
}

// Whether a recipient in the allative stands in the verb's clause: the word
// before it or one of the three words after it, up to a mark.
bool RecipientInClause(const State& s) {
  if (InRange([&] { return AllativeWord(s.token(-2)); })) return true;
  for (int k = 2; k <= 6; k += 2) {
    if (!InRange([&] { return s.token(k - 1) == u" "; })) return false;
    if (InRange([&] { return AllativeWord(s.token(k)); })) return true;
  }
  return false;
}

// "borrow" in the verb's reading, in any of its forms, made "lend".
void BorrowToLend(State& s) {
  std::u16string reading = Cur(s);
  for (const auto& [from, to] :
       {std::pair<std::u16string_view, std::u16string_view>{u"borrowed", u"lent"},
        {u"borrows", u"lends"},
        {u"borrowing", u"lending"},
        {u"borrow", u"lend"}}) {
    reading = ReplaceWholeWords(reading, from, to);
  }
  SetCur(s, reading);
}

}  // namespace

bool ConstructionSenseRules(State& s) {
  const bool recipient = s.Headword == u"lainata" && RecipientInClause(s);
  // Added: "lainata", read "borrow", is "lend" when a recipient in the allative stands in its clause ("lainasin veljelleni", "voitko lainata minulle"), where the one reading gave the opposite sense ("I borrowed money to my brother").
  if (Rule(s, kProc, 90504, [&] {
        return (s.CurrentClass == kClassVerb || s.CurrentClass == kClassPhrase) && recipient &&
               Contains(Lower(Cur(s)), u"borrow");
      })) {
    BorrowToLend(s);
  }
  // Added: the one borrowed from, in the ablative right after "borrow" ("lainasi minulta"), keeps the "from" of its reading, where the link rules dropped it after the verb as for "kysyi minulta" ("He borrowed me a car").
  if (Rule(s, kProc, 90505, [&] {
        return s.TargetIndex > 2 && EndingInList(u" lta ltä ", Lower(s.TypedWord), 3) &&
               StartsWith(Cur(s), u"from ") &&
               Contains(u" " + Lower(s.slot(-2)) + u" ", u" borrow") && !Contains(Lower(s.slot(-2)), u"from");
      })) {
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
