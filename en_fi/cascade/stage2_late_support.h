// Tests and actions shared by the later rule groups of the second
// English-to-Finnish stage (from the genitive-phrase rules to the closing
// verb rule). They add to the shared ones of the last stage
// (stage3_rules.h): a paradigm built once and read with changed endings,
// slot swaps, and the "is the word finished?" test after a helper.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "en_fi/cascade/slot_words.h"
#include "en_fi/cascade/stage3_rules.h"
#include "state/codes.h"
#include "state/state.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

// Appends the word's code and ends the word (for `return Finish(s, ...)`).
inline bool Finish(State& s, std::u16string_view code) {
  AppendCode(s, code);
  return true;
}

// Appends the code and writes the mark of the current slot, ending the word.
inline bool FinishMarked(State& s, std::u16string_view code, std::u16string_view mark) {
  AppendCode(s, code);
  SetMarkAt(s, s.TargetIndex, mark);
  return true;
}

// Runs the paradigm generator on a copy of word and gives the word as the
// generator left it (it may normalise it); ParadigmEndings and CutCount then
// describe that word, so a rule can change an ending before it reads it.
inline std::u16string BuildParadigm(State& s, int mode, std::u16string_view word) {
  std::u16string built(word);
  BuildFinnishParadigm(s, mode, built);
  return built;
}

// The stem of a word the generator left (StemOf) followed by ending.
inline std::u16string StemWith(const State& s, std::u16string_view built,
                               std::u16string_view ending) {
  return StemOf(s, built) + std::u16string(ending);
}

// The ending of paradigm slot base for a singular word, of slot base + 1 for
// a plural one (the singular and plural stems are neighbours).
inline std::u16string& EndingForNumber(State& s, int base) {
  return s.ParadigmEndings[static_cast<size_t>(base + (s.PluralFlag > 0 ? 1 : 0))];
}



// An -inen adjective in the partitive singular: "uinen", "ainen", "äinen"
// and "linen" replaced by "uista", "aista", "äistä" and "lista", in this
// order; "lista" takes the word's own harmony ("hyödyllistä").
inline std::u16string InenToPartitive(std::u16string_view word) {
  std::u16string out = ReplaceAll(word, u"uinen", u"uista");
  out = ReplaceAll(out, u"ainen", u"aista");
  out = ReplaceAll(out, u"äinen", u"äistä");
  return ReplaceAll(out, u"linen", u"list" + std::u16string(1, HarmonyVowel(word)));
}

// A predicate adjective: after "are" or "were" (not after "you", which may
// be one person), or after a plural subject and "olla" found as one
// headword ("olemme", "he ovat"), one word ending its clause, it is the
// predicate of a plural subject and takes the partitive plural ("punaisia",
// "isoja", "onnellisia"). After "it" an -inen adjective takes the partitive
// singular ("Se on hyödyllistä."); otherwise it stays in the nominative
// ("Auto on punainen."): the partitive singular fits only "it" or a mass
// noun, and made "Auto on punaista." and "Onnellista mies".
inline std::u16string PredicateAdjective(State& s) {
  const std::u16string& word = s.slot(0);
  const std::u16string before = Lower(s.slot(-2));
  const bool plural_olla = IsEntryOf(u" olemme olette olimme olitte ", before) ||
                           EndsWith(before, u" ovat") || EndsWith(before, u" olivat");
  const bool plural_subject =
      !Contains(word, u" ") &&
      ((IsEntryOf(u" are were ", LowerCased(s.token(-2))) && !LowerIs(s.token(-4), u"you")) ||
       plural_olla) &&
      (s.token(1) != u" " || IsEntryOf(u" and or but ", LowerCased(s.token(2))));
  if (plural_subject) return NounForm(s, word, 4);
  const bool after_it = LowerIs(s.token(-4), u"it") || before == u"se on" || before == u"se oli";
  return after_it ? InenToPartitive(word) : word;
}

// CodeString without its last n characters, then code: the code of the slot
// that a merge of several slots made the current one.
inline void CutCodesAndAppend(State& s, int n, std::u16string_view code) {
  s.CodeString = Left(s.CodeString, Len(s.CodeString) - n);
  AppendCode(s, code);
}

}  // namespace kelvor::enfi
