#include "wordforms/english/word_form_text.h"

#include "state/rule.h"

namespace kelvor::wordforms {

namespace {

// Verbs of more than one syllable whose last syllable is stressed, so that
// English doubles their final consonant (beginning, admitted).
constexpr char16_t kStressedFinalVerbs[] =
    u" begin occur prefer refer admit commit permit regret control forget omit equip"
    u" upset submit transfer patrol compel expel propel repel rebel deter incur infer"
    u" confer defer recur emit transmit remit acquit forbid outwit abhor allot embed"
    u" excel dispel enrol instil distil extol annul ";

// A "u" after "q" is part of the consonant (quit, quiz).
bool VowelAt(std::u16string_view w, size_t i) {
  if (!IsVowel(w[i])) return false;
  return !(w[i] == u'u' && i > 0 && w[i - 1] == u'q');
}

bool NeverDoubled(char16_t c) {
  return std::u16string_view(u"chjkvwxyz").find(c) != std::u16string_view::npos;
}

}  // namespace

bool IsOneSyllableCvc(std::u16string_view w) {
  const size_t n = w.size();
  if (n < 3 || NeverDoubled(w[n - 1]) || !IsLetter(w[n - 1])) return false;
  if (VowelAt(w, n - 1) || !VowelAt(w, n - 2) || VowelAt(w, n - 3)) return false;
  // Exactly one vowel group: every letter before the last vowel is a consonant.
  for (size_t i = 0; i + 2 < n; ++i) {
    if (VowelAt(w, i) || (w[i] == u'y' && i > 0)) return false;
  }
  return true;
}

bool IsStressedOnLastSyllable(std::u16string_view w) { return InWordList(kStressedFinalVerbs, w); }

bool FixedForm(State& s, const char* procedure, int number, std::u16string_view from,
               std::u16string_view to) {
  const RuleAct rule_act = Rule(s, procedure, number, [&] { return S(s) == from; });
  if (!rule_act) return false;
  SetS(s, to);
  return true;
}

bool DoublesFinalConsonant(std::u16string_view w) {
  return IsOneSyllableCvc(w) || IsStressedOnLastSyllable(w);
}

}  // namespace kelvor::wordforms
