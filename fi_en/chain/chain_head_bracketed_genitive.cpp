// A bracket typed between a genitive and its postposition ("YK:n (UN)
// mukaan", "Komission (EU) kanssa"): before the postposition's rules run, the
// words in the bracket go into the genitive's slot, so that those rules find
// the genitive right before the postposition, as they do where no bracket
// stands, and the bracket stays with the word it explains.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/rule_chain.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::fien {

namespace {

// Where the bracket before the current word opens: the genitive before it,
// as an output slot and as a source position.
struct BracketedGenitive {
  int slot = 0;
  int token = 0;
  // The slot holds the opening mark and the bracket's first word already.
  bool holds_opening = false;
};

bool HoldsBracket(std::u16string_view separator) {
  for (char16_t c : separator) {
    if (c == u'(' || c == u')' || c == u'[' || c == u']' || c == u'{' || c == u'}') return true;
  }
  return false;
}

// The position before the separator that opens the bracket closed by the
// source separator at `close` (every second position back from it: words and
// separators alternate), 0 when another bracket mark comes first or none
// opens it.
int BeforeOpeningBracket(const State& s, int close) {
  for (int k = close - 2; k >= 2; k -= 2) {
    const std::u16string_view separator = TrimView(s.tokenAt(k));
    if (separator == u"(") return k - 1;
    if (HoldsBracket(separator)) return 0;
  }
  return 0;
}

// The output slot of the genitive before the bracket that the separator
// before the current word closes: the slot before the separator that opens
// it, or the slot that took the opening mark with the bracket's first word
// where a rule joined that word to the genitive ("EU (UN"); 0 when another
// bracket mark comes first or none opens it.
struct GenitiveSlot {
  int slot = 0;
  bool holds_opening = false;
};
GenitiveSlot OutputSlotBeforeBracket(const State& s) {
  for (int k = s.TargetIndex - 2; k >= 1; --k) {
    const std::u16string_view text = TrimView(s.slotAt(k));
    if (k % 2 == 0) {
      if (text == u"(") return {k - 1, false};
      if (HoldsBracket(text)) return {};
    } else if (HoldsBracket(text)) {
      if (StartsWith(text, u"(") && !Contains(text, u")") && k > 2) return {k - 2, false};
      if (Contains(text, u")") || !Contains(text, u" (")) return {};
      return {k, true};
    }
  }
  return {};
}

// The genitive before a bracket that closes right before the current word,
// both in the output and in the source; {0, 0} when there is none.
BracketedGenitive GenitiveBeforeBracket(const State& s) {
  if (TrimView(s.slot(-1)) != u")" || TrimView(s.token(-1)) != u")") return {};
  const GenitiveSlot slot = OutputSlotBeforeBracket(s);
  const int token = BeforeOpeningBracket(s, s.SourceIndex - 1);
  if (slot.slot < 1 || token < 1) return {};
  // The genitive's own word ends as one does, or is an abbreviation whose
  // ending the abbreviation reader took off; a rule that joined the
  // bracket's first word to it may have taken its genitive flag with it.
  const std::u16string& word = s.tokenAt(token);
  if (!EndsWith(Lower(word), u"n") && !IsWordInCapitals(word)) return {};
  if (s.genitiveAt(slot.slot) == 0 && !slot.holds_opening) return {};
  if (!slot.holds_opening && slot.slot + 2 >= s.TargetIndex) return {};
  const std::u16string code = GetCodeAt(s, slot.slot);
  if (code != u"01" && code != kCodeAbsorbed) return {};
  return {slot.slot, token, slot.holds_opening};
}

// The text of the output slots from `first` to `last` (words and the
// separators between them), one blank where a slot left none between two
// words, and single blanks.
std::u16string TextOfSlots(const State& s, int first, int last) {
  std::u16string text;
  for (int k = first; k <= last; ++k) {
    const std::u16string& piece = s.slotAt(k);
    if (piece.empty()) continue;
    if (!text.empty() && text.back() != u' ' && piece.front() != u' ' &&
        !Contains(u",.;:!?)", std::u16string(1, piece.front())))
      text += u' ';
    for (const char16_t c : piece) {
      if (c != u' ' || (!text.empty() && text.back() != u' ')) text += c;
    }
  }
  return Trim(text);
}

}  // namespace

bool BracketBeforePostpositionFollows(const State& s) {
  if (TrimView(s.token(1)) != u"(") return false;
  for (int k = s.SourceIndex + 3; k < s.SourceTokenCount; k += 2) {
    const std::u16string_view separator = TrimView(s.tokenAt(k));
    if (separator == u")") return IsEntryOf(s.FinnishPostpositions, Lower(s.tokenAt(k + 1)));
    if (HoldsBracket(separator)) return false;
  }
  return false;
}

}  // namespace kelvor::fien

namespace kelvor {

void FoldBracketIntoGenitive(State& s) {
  using namespace fien;
  BracketedGenitive genitive;
  // Added: a bracket between a genitive and its postposition goes into the genitive's slot, and the genitive gets back the code and mark that the bracket's first word took from it ("YK:n (UN) mukaan talous kasvaa." gave "UN (UN) according to economy grows."; now "According to UN (UN), economy grows.").
  const RuleAct act100008 = Rule(s, kHeadProc, 100008, [&] {
    if (!IsEntryOf(s.FinnishPostpositions, Lower(s.token(0)))) return false;
    genitive = GenitiveBeforeBracket(s);
    return genitive.slot > 0;
  });
  if (!act100008) return;
  const int g = genitive.slot;
  const std::u16string word = Cur(s);
  const int word_genitive = s.genitive(0);
  std::u16string rest = TextOfSlots(s, g + 2, s.TargetIndex - 2);
  if (StartsWith(rest, u"(")) rest.erase(0, 1);
  if (genitive.holds_opening) {
    s.setSlotAt(g, Trim(s.slotAt(g)) + (rest.empty() ? u"" : u" " + rest) + u")");
  } else {
    s.setSlotAt(g, s.slotAt(g) + u" (" + rest + u")");
  }
  s.setSlotAt(g + 1, u" ");
  for (int k = g + 2; k <= s.TargetIndex; ++k) {
    s.setSlotAt(k, u"");
    s.setGenitiveAt(k, 0);
    SetMarkAt(s, k, kNoMark);
  }
  s.CodeString.resize(static_cast<size_t>(g) + 1);
  SetCodeAt(s, g, u"01");
  SetMarkAt(s, g, kMarkGenitive);
  s.TargetIndex = g + 2;
  SetCur(s, word);
  s.setGenitive(0, word_genitive);
  // The postposition's rules read the separator and the word before it as
  // they stand without the bracket.
  s.setToken(-2, s.tokenAt(genitive.token));
  s.setToken(-1, u" ");
}

}  // namespace kelvor
