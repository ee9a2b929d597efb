// The relative clause after a noun: the number of its noun and its commas.
#include <string>
#include <string_view>

#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "PunctuateRelativeClause";

// The forms of "be" and "have" and the modals, which a clause's verb may be.
constexpr std::u16string_view kFiniteAuxiliaries =
    u" is are was were am has have had will would can could must should ";

}  // namespace

int VerbTokenBack(const State& s) {
  for (int k = 0; k <= 8; k += 2) {
    if (s.token(-k) == s.TypedWord) return k;
  }
  return 0;
}

bool VerbBefore(const State& s, int k) {
  // An owner and its "on" in one slot ("minulla on") is a verb too, whatever
  // code a later rule gave it.
  for (int slot = 1; slot < s.TargetIndex + k; slot += 2)
    if (IsEntryOf(u" 03 95 ", GetCodeAt(s, slot)) ||
        (Contains(s.slotAt(slot), u" ") && IsEntryOf(u" on oli ", LastWord(s.slotAt(slot)))))
      return true;
  // "is" and "has" may have given up their code to the word after them.
  for (int i = 1; i < s.SourceIndex + k; i += 2)
    if (IsEntryOf(kFiniteAuxiliaries, Lower(s.tokenAt(i)))) return true;
  return false;
}

bool PluralAntecedent(const State& s, int k) {
  if (s.mark(k) == kMarkPlural) return true;
  const std::u16string noun = s.slot(k);
  return noun.size() > 2 && noun.back() == u't' &&
         std::u16string_view(u"aeiouy\u00e4\u00f6").find(noun[noun.size() - 2]) != std::u16string_view::npos;
}

void PunctuateRelativeClause(State& s, int k) {
  // A word that may open another clause, or a mark, ends the search; a form
  // after a subject pronoun is that subject's ("what we would see").
  int main_verb = 0;
  for (int i = s.SourceIndex + 2; i < s.SourceTokenCount && main_verb == 0; i += 2) {
    const std::u16string word = Lower(s.tokenAt(i));
    if (s.tokenAt(i - 1) != u" " ||
        IsEntryOf(u" and or but because when if that who which what where while than ", word))
      break;
    if (IsEntryOf(u" i he she we they ", Lower(s.tokenAt(i - 2)))) continue;
    if (IsEntryOf(kFiniteAuxiliaries, word)) main_verb = i;
  }
  const RuleScope acts90001(s);
  // Added: a Finnish relative clause stands between commas, which the rules
  // that make "joka" and "jonka" did not write ("Nainen joka asuu täällä on
  // lääkäri"). The closing one goes into the source separator before the
  // main clause's verb, which the word before it copies.
  if (!Rule(s, kProc, 90001, [&] {
        return s.slot(k - 1) == u" " && (main_verb > 0 || VerbBefore(s, k - 2));
      }))
    return;
  s.setSlot(k - 1, u", ");
  if (main_verb > 0) s.setTokenAt(main_verb - 1, u", ");
}

}  // namespace kelvor
