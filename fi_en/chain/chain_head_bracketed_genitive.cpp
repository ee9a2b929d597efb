// A bracket typed between a genitive and its postposition ("YK:n (UN)
// mukaan", "Komission (EU) kanssa"): from the postposition on, the bracket is
// out of the rules' way, so that they find the genitive right before the
// postposition, as they do where no bracket stands; when the sentence is
// assembled the bracket goes back after the genitive's words, with the word
// it explains. Run from the rule cascade's frame, before and after the rule
// list of each word.
#include <algorithm>

#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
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
  // Where in the genitive's slot the bracket starts: a rule joined the
  // bracket's first word to the genitive ("EU (UN"), or folded a bracket of
  // one word into it ("president (2020)"); npos when it starts after it.
  size_t inside = std::u16string::npos;
};

bool HoldsBracket(std::u16string_view separator) {
  for (char16_t c : separator) {
    if (c == u'(' || c == u')' || c == u'[' || c == u']' || c == u'{' || c == u'}') return true;
  }
  return false;
}

// The position before the separator that opens the bracket, walking the
// source separators back from `from` (every second position: words and
// separators alternate), 0 when another bracket mark comes first or none
// opens it.
int BeforeOpeningBracket(const State& s, int from) {
  for (int k = from; k >= 2; k -= 2) {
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
BracketedGenitive OutputSlotBeforeBracket(const State& s) {
  for (int k = s.TargetIndex - 2; k >= 1; --k) {
    const std::u16string& text = s.slotAt(k);
    const std::u16string_view trimmed = TrimView(text);
    if (k % 2 == 0) {
      if (trimmed == u"(") return {k - 1, 0, std::u16string::npos};
      if (HoldsBracket(trimmed)) return {};
    } else if (HoldsBracket(trimmed)) {
      if (StartsWith(trimmed, u"(") && !Contains(trimmed, u")") && k > 2) return {k - 2, 0, std::u16string::npos};
      const size_t open = text.rfind(u" (");
      if (Contains(trimmed, u")") || open == std::u16string::npos) return {};
      return {k, 0, open};
    }
  }
  return {};
}

// The genitive's own word ends as one does; its slot's code is a noun's, or
// the one the bracket's first word gave it when it took it in.
bool ReadsAsGenitive(const State& s, const BracketedGenitive& at) {
  if (!EndsAsGenitive(s.tokenAt(at.token))) return false;
  // A rule that joined the bracket's first word to it may have taken its
  // genitive flag with it.
  if (s.genitiveAt(at.slot) == 0 && at.inside == std::u16string::npos) return false;
  const std::u16string code = GetCodeAt(s, at.slot);
  return code == u"01" || code == kCodeAbsorbed;
}

// The genitive before a bracket that closes right before the current word,
// both in the output and in the source; none when there is none. A bracket
// of one word that a rule folded into the genitive's slot ("president
// (2020)") ends that slot, the separator before the word left blank.
BracketedGenitive GenitiveBeforeBracket(const State& s) {
  BracketedGenitive at;
  if (TrimView(s.slot(-1)) == u")" && TrimView(s.token(-1)) == u")") {
    at = OutputSlotBeforeBracket(s);
    at.token = BeforeOpeningBracket(s, s.SourceIndex - 3);
    if (at.inside == std::u16string::npos && at.slot + 2 >= s.TargetIndex) return {};
  } else if (s.slot(-1) == u" " && s.token(-1) == u" " && EndsWith(s.slot(-2), u")") &&
             TrimView(s.token(-3)) == u"(") {
    at = {s.TargetIndex - 2, s.SourceIndex - 4, s.slot(-2).rfind(u" (")};
    if (at.inside == std::u16string::npos) return {};
  }
  if (at.slot < 1 || at.token < 1 || !ReadsAsGenitive(s, at)) return {};
  return at;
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

// Where the genitive's last word ends in a text, after an "'s" a rule gave
// it ("at Virtanen's place"), compared in small letters; npos when the text
// does not hold it.
size_t AfterGenitiveWord(std::u16string_view text, std::u16string_view genitive) {
  const std::u16string word = Lower(LastWord(genitive));
  const std::u16string lower = Lower(text);
  if (word.empty()) return std::u16string::npos;
  for (size_t at = lower.rfind(word); at != std::u16string::npos;
       at = at == 0 ? std::u16string::npos : lower.rfind(word, at - 1)) {
    const size_t end = at + word.size();
    const bool starts = at == 0 || !IsLetter(lower[at - 1]);
    const bool ends = end == lower.size() || !IsLetter(lower[end]);
    if (!starts || !ends) continue;
    if (lower.compare(end, 2, u"'s") == 0) return end + 2;
    return end;
  }
  return std::u16string::npos;
}

}  // namespace

bool EndsAsGenitive(std::u16string_view word) {
  return EndsWith(Lower(word), u"n") || IsWordInCapitals(word);
}

bool BracketBeforePostpositionAt(const State& s, int open) {
  if (TrimView(s.tokenAt(open)) != u"(") return false;
  for (int k = open + 2; k < s.SourceTokenCount; k += 2) {
    const std::u16string_view separator = TrimView(s.tokenAt(k));
    if (separator == u")") return IsEntryOf(s.FinnishPostpositions, Lower(s.tokenAt(k + 1)));
    if (HoldsBracket(separator)) return false;
  }
  return false;
}

bool BracketBeforePostpositionFollows(const State& s) {
  return BracketBeforePostpositionAt(s, s.SourceIndex + 1);
}

bool OpensBracketBeforePostposition(const State& s) {
  return s.SourceIndex > 2 && BracketBeforePostpositionAt(s, s.SourceIndex - 1);
}

}  // namespace kelvor::fien

namespace kelvor {

void NoteSlotBeforeBracket(State& s) {
  if (TrimView(s.token(-1)) != u"(" || s.TargetIndex < 3) return;
  FiEn(s).SlotBeforeBracket = s.TargetIndex - 2;
  FiEn(s).CodeBeforeBracket = GetCodeAt(s, s.TargetIndex - 2);
  FiEn(s).MarkBeforeBracket = GetMarkAt(s, s.TargetIndex - 2);
  FiEn(s).ClassBeforeBracket = s.PreviousClass;
  FiEn(s).VerbFormBeforeBracket = s.PreviousVerbForm;
  FiEn(s).PluralFlagBeforeBracket = s.PreviousPluralFlag;
  FiEn(s).PendingWordBeforeBracket = s.PreviousPendingWord;
  FiEn(s).HeadwordBeforeBracket = s.PreviousHeadword;
}

void TakeBracketBeforePostposition(State& s) {
  using namespace fien;
  FiEn(s).BracketedGenitiveSlot = 0;
  FiEn(s).BracketedGenitiveToken = 0;
  FiEn(s).BracketedGenitiveStateKept = false;
  BracketedGenitive genitive;
  // Added: a bracket between a genitive and its postposition is out of the postposition's rules' way, and the genitive gets back the code and mark that the bracket's first word took from it; the bracket goes back after the genitive's words ("YK:n (UN) mukaan talous kasvaa." gave "UN (UN) according to economy grows."; now "According to UN (UN), economy grows.").
  const RuleAct act100008 = Rule(s, kHeadProc, 100008, [&] {
    genitive = GenitiveBeforeBracket(s);
    return genitive.slot > 0 && IsEntryOf(s.FinnishPostpositions, Lower(s.token(0)));
  });
  if (!act100008) return;
  const int g = genitive.slot;
  const std::u16string word = Cur(s);
  const int word_genitive = s.genitive(0);
  std::u16string own = s.slotAt(g);
  std::u16string inner;
  if (genitive.inside != std::u16string::npos) {
    inner = own.substr(genitive.inside + 2);
    if (EndsWith(inner, u")")) inner.pop_back();
    own = TrimRight(own.substr(0, genitive.inside));
  }
  // (where the genitive's slot holds the bracket's start, the separator
  // after it is the bracket's: "EU (EU" ", " "UN")
  const bool inside = genitive.inside != std::u16string::npos;
  std::u16string rest = TextOfSlots(s, inside ? g + 1 : g + 2, s.TargetIndex - 2);
  if (StartsWith(rest, u"(")) rest.erase(0, 1);
  if (!inner.empty() && !rest.empty() && !Contains(u",.;:!?", std::u16string(1, rest.front()))) inner += u' ';
  FiEn(s).TakenBrackets.push_back({u" (" + Trim(inner + rest) + u")", Trim(own), g});
  s.setSlotAt(g, own);
  s.setSlotAt(g + 1, u" ");
  for (int k = g + 2; k <= s.TargetIndex; ++k) {
    s.setSlotAt(k, u"");
    s.setGenitiveAt(k, 0);
    SetMarkAt(s, k, kNoMark);
  }
  s.CodeString.resize(std::min(s.CodeString.size(), static_cast<size_t>(g) + 1));
  const FiEnState& before = FiEn(s);
  const bool noted = before.SlotBeforeBracket == g && Len(before.CodeBeforeBracket) == 2;
  SetCodeAt(s, g, noted ? before.CodeBeforeBracket : u"01");
  SetMarkAt(s, g, noted ? before.MarkBeforeBracket : kMarkGenitive);
  if (noted) {
    s.PreviousClass = before.ClassBeforeBracket;
    s.PreviousVerbForm = before.VerbFormBeforeBracket;
    s.PreviousPluralFlag = before.PluralFlagBeforeBracket;
    s.PreviousPendingWord = before.PendingWordBeforeBracket;
    s.PreviousHeadword = before.HeadwordBeforeBracket;
  }
  s.TargetIndex = g + 2;
  SetCur(s, word);
  s.setGenitive(0, word_genitive);
  // The postposition's rules read the separator and the word before it as
  // they stand without the bracket, and find where the genitive's own word
  // stands.
  s.setToken(-2, s.tokenAt(genitive.token));
  s.setToken(-1, u" ");
  FiEn(s).BracketedGenitiveSlot = g;
  FiEn(s).BracketedGenitiveToken = genitive.token;
  FiEn(s).BracketedGenitiveStateKept = noted;
}

void PutBracketsBack(State& s) {
  // The last taken first: a bracket taken earlier stands before it.
  auto& taken = FiEn(s).TakenBrackets;
  for (auto bracket = taken.rbegin(); bracket != taken.rend(); ++bracket) {
    // The genitive's words are in its slot or in one before it that the
    // rules folded it into; else in a later one that they moved it to.
    int found = 0;
    size_t at = std::u16string::npos;
    for (int k = std::min(bracket->slot, s.TargetIndex); k >= 1 && found == 0; --k) {
      at = fien::AfterGenitiveWord(s.slotAt(k), bracket->genitive);
      if (at != std::u16string::npos) found = k;
    }
    for (int k = bracket->slot + 1; k <= s.TargetIndex && found == 0; ++k) {
      at = fien::AfterGenitiveWord(s.slotAt(k), bracket->genitive);
      if (at != std::u16string::npos) found = k;
    }
    if (found == 0) {
      found = std::min(bracket->slot, s.TargetIndex);
      at = s.slotAt(found).size();
    }
    const std::u16string text = s.slotAt(found);
    s.setSlotAt(found, text.substr(0, at) + bracket->bracket + text.substr(at));
  }
  taken.clear();
}

}  // namespace kelvor
