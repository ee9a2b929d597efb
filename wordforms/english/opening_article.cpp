// The article of a common noun that opens a Finnish sentence. Finnish marks
// no definiteness: a subject in the nominative ("Koira juoksi") or an owner in
// the adessive ("Pojalla ei ole rahaa") at the head of the sentence is, as a
// rule, a known thing, and English gives it "the". The typed capital of the
// first word says nothing about a name here, so the test is the dictionary
// class, and the case of the translation where the typed word had none.
#include "core/ustr.h"
#include "core/word_list.h"
#include "state/codes.h"
#include "state/state.h"
#include "wordforms/english/word_form_tables.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

// The Finnish form of the word: a nominative singular (the typed word ends in
// its headword, so a compound read by its last part counts), a nominative
// plural in -t, or an adessive owner.
bool DefiniteForm(const State& s) {
  const std::u16string typed = Lower(s.TypedWord);
  if (EndingInList(u" lla llä ", typed, 3)) return true;
  if (s.PluralFlag > 0) return EndsWith(typed, u"t");
  return !s.Headword.empty() && EndsWith(typed, s.Headword);
}

// An English word with the ending of a people's name: Finn, Finns, Finnish,
// American, French, Chinese.
bool PeoplesName(std::u16string_view word) {
  const std::u16string lower = Lower(word);
  return EndsWith(lower, u"n") || EndsWith(lower, u"ns") || EndsWith(lower, u"sh") ||
         EndsWith(lower, u"ch") || EndsWith(lower, u"se");
}

}  // namespace

bool OpensWithDefiniteNoun(const State& s, std::u16string_view noun, WordAfter after) {
  // The first slot, or the slot after one opening modifier ("05"), which the
  // caller judges.
  const bool opening = s.TargetIndex == 1 || (s.TargetIndex == 3 && s.CodeString == u"05");
  if (!opening || s.CurrentClass != kClassNoun || noun.empty()) return false;
  // A hyphenated word ("A-luokka") keeps the capitals it was typed with.
  if (Contains(s.TypedWord, u"-")) return false;
  // A capital that the typed first word did not give belongs to a name.
  if (!IsLetter(noun.front())) return false;
  if (!IsLowerLetter(noun.front()) && !BeginsWithCapital(s.TypedWord)) return false;
  const std::u16string lower = Lower(noun);
  const size_t blank = lower.find(u' ');
  const std::u16string first = blank == std::u16string::npos ? lower : lower.substr(0, blank);
  // A determiner, or a noun that opens a sentence with no article ("people",
  // "part" of a quantity, "clock" telling the time), from the hand-kept list.
  if (OpensWithoutArticle(first) || InWordList(s.NumberWords, first) ||
      InWordList(s.CasePrepositions, first)) {
    return false;
  }
  // A word left untranslated is a name; so is one that stands before a
  // capitalised word (a title before the name it goes with).
  if (LowerIs(s.TypedWord, lower)) return false;
  if (after == WordAfter::kAsTyped && s.token(1) == u" " && BeginsWithCapital(s.token(2))) return false;
  return DefiniteForm(s);
}

std::u16string WithOpeningArticle(const State& s, std::u16string_view noun) {
  // Each word whose only capital is its first letter loses it ("Library
  // House"); an abbreviation keeps its capitals. A Finnish word of a people
  // or a country's inhabitants ("amerikkalainen", "suomalaiskoulu") gives an
  // English word that keeps its capital ("jättiläinen", a giant, does not).
  const std::u16string typed = Lower(s.TypedWord);
  bool people = false;
  for (std::u16string_view stem : {u"lais", u"l\u00e4is", u"laine", u"l\u00e4ine"}) {
    people = people || Contains(typed, stem);
  }
  std::u16string text(noun);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u' ', start);
    if (end == std::u16string::npos) end = text.size();
    const std::u16string_view word = std::u16string_view(text).substr(start, end - start);
    const bool keep = people && start == 0 && PeoplesName(word);
    if (keep) {
      text[start] = UpperChar(text[start]);
    } else if (word.size() > 1 && LowerIs(word.substr(1), word.substr(1))) {
      text[start] = LowerChar(text[start]);
    }
    start = end + 1;
  }
  return u"the " + text;
}

}  // namespace kelvor
