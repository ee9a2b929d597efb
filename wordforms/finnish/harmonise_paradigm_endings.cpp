#include "wordforms/finnish/harmonise_paradigm_endings.h"

#include <array>
#include <string_view>

#include "core/ustr.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "HarmoniseParadigmEndings";

// The harmony letter is the last character of the partitive plural ending.
void SetHarmonyLetter(State& s, std::u16string_view letter) {
  std::u16string& partitive = s.ParadigmEndings[4];
  if (partitive.empty()) return;
  partitive = Left(partitive, Len(partitive) - 1) + std::u16string(letter);
}

// The first of the given letters found in text, as a position (0 for none).
long FirstOf(std::u16string_view text, std::u16string_view a, std::u16string_view b,
             std::u16string_view c) {
  if (const long p = Find(text, a)) return p;
  if (const long p = Find(text, b)) return p;
  return Find(text, c);
}

// Decides the harmony letter from the three letters before a -nen ending;
// true when they hold one of the six harmony vowels. A front vowel wins.
bool DecideFromLettersBefore(State& s, std::u16string_view letters) {
  const long back = FirstOf(letters, u"a", u"o", u"u");
  const long front = FirstOf(letters, u"\u00e4", u"\u00f6", u"y");
  if (back > 0) SetHarmonyLetter(s, u"a");
  if (front > 0) SetHarmonyLetter(s, u"\u00e4");
  return back > 0 || front > 0;
}

// Replaces the first occurrence of from by to; false when there is none.
bool ReplaceFirst(std::u16string& text, std::u16string_view from, std::u16string_view to) {
  const long p = Find(text, from);
  if (p == 0) return false;
  text = Left(text, p - 1) + std::u16string(to) + Mid(text, p + Len(from));
  return true;
}

// Passes over the affix, each turning the first of three vowels into its
// partner, until a pass finds no third vowel.
void Harmonise(std::u16string& affix, const std::array<std::u16string_view, 6>& pairs) {
  for (;;) {
    ReplaceFirst(affix, pairs[0], pairs[1]);
    ReplaceFirst(affix, pairs[2], pairs[3]);
    if (!ReplaceFirst(affix, pairs[4], pairs[5])) return;
  }
}

bool HasBackVowelLetter(std::u16string_view word) {
  return Contains(word, u"a") || Contains(word, u"o") || Contains(word, u"u");
}

}  // namespace

void HarmoniseParadigmEndings(State& s, int slot, std::u16string& affix, int mode) {
  std::array<std::u16string, 9> saved;
  for (int k = 1; k <= 9; ++k)
    saved[static_cast<size_t>(k - 1)] = s.ParadigmEndings[static_cast<size_t>(k)];
  const std::u16string w = s.slotAt(slot);
  const bool noun = mode == kParadigmNoun;
  bool decided = false;

  if (auto act2 = Rule(s, kProc, 2, [&] { return noun && EndsWith(w, u"linen"); }))
    decided = DecideFromLettersBefore(s, Right(Left(w, Len(w) - 5), 3));
  if (auto act3 = Rule(s, kProc, 3, [&] { return noun && !decided && EndsWith(w, u"nen"); }))
    decided = DecideFromLettersBefore(s, Right(Left(w, Len(w) - 3), 3));
  if (!decided && noun) {
    std::u16string word = w;
    BuildFinnishParadigm(s, kParadigmNoun, word);
  }
  const std::u16string& pe3 = s.ParadigmEndings[3];
  const std::u16string& pe4 = s.ParadigmEndings[4];
  if (auto act5 = Rule(s, kProc, 5, [&] {
        const std::u16string tail = Right(w, 4);
        return noun && EndsWith(pe4, u"\u00e4") &&
               (HasBackVowelLetter(tail) || LowerIs(w, u"kongressi"));
      }))
    SetHarmonyLetter(s, u"a");
  if (auto act6 = Rule(s, kProc, 6, [&] { return EndsWith(pe4, u"mpia") && !HasBackVowelLetter(w); }))
    SetHarmonyLetter(s, u"\u00e4");
  if (auto act7 = Rule(s, kProc, 7, [&] { return pe3 == pe4; }))
    SetHarmonyLetter(s, HasBackVowelLetter(w) ? u"a" : u"\u00e4");

  if (EndsWith(pe4, u"\u00e4"))
    Harmonise(affix, {u"a", u"\u00e4", u"o", u"\u00f6", u"u", u"y"});
  else
    Harmonise(affix, {u"\u00e4", u"a", u"\u00f6", u"o", u"y", u"u"});

  for (int k = 1; k <= 9; ++k)
    s.ParadigmEndings[static_cast<size_t>(k)] = saved[static_cast<size_t>(k - 1)];
}

}  // namespace kelvor
