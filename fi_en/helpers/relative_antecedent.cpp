#include "fi_en/helpers/relative_antecedent.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/ustr.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = "AssembleSentence";

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"
// The English nouns whose commonest sense is a person's, from WordNet.
#include "fi_en/person_nouns_by_meaning.inc"

// The Finnish base form is formed to name a person.
bool FormedAsPersonNoun(std::u16string_view finnish) {
  const long n = Len(finnish);
  return (n >= 6 && EndingInList(u" ja j\u00e4 ", finnish, 2) &&
          std::u16string_view(u"aeiouy\u00e4\u00f6").find(finnish[n - 3]) != std::u16string_view::npos) ||
         EndingInList(u" tar t\u00e4r ", finnish, 3) || EndingInList(u" lainen l\u00e4inen ", finnish, 6);
}

// The English noun is one whose commonest sense is a person's.
bool PersonByCommonestSense(std::u16string_view noun) {
  return std::binary_search(std::begin(kPersonNounsByMeaning), std::end(kPersonNounsByMeaning), noun);
}

// The last word of an output slot, in lower case.
std::u16string LastWordLower(std::u16string_view slot) { return Lower(LastWord(Trim(slot))); }

// Whether the noun (the last word of the slot before the comma) or the
// source word before the comma names a person.
bool NamesPerson(const State& s, std::u16string_view noun, const std::u16string& source_noun) {
  if (noun.empty()) return false;
  if (IsPersonNoun(noun)) return true;
  // A given name before the comma ("Anna, joka soitti").
  const std::u16string name = Lower(source_noun);
  return IsEntryOf(s.FemaleFirstNames, name) || IsEntryOf(s.MaleFirstNames, name);
}

// The output slot of a relative pronoun: its word ("which", "whom",
// "who") is the slot's first word, or its second after a preposition.
// Gives the word's 1-based position in the slot, 0 when it holds none.
long RelativeWordAt(std::u16string_view slot) {
  const std::u16string lower = Lower(slot);
  const FirstWordSplit first = SplitFirstWord(lower);
  if (IsEntryOf(kRelativeWords, first.word)) return 1;
  if (!IsEntryOf(kRelativePrepositions, first.word) || first.rest.empty()) return 0;
  const FirstWordSplit second = SplitFirstWord(Mid(first.rest, 2));
  return IsEntryOf(kRelativeWords, second.word) ? Len(first.word) + 2 : 0;
}

// The relative word a noun asks for: after a person the subject's "who",
// else "whom" (an object, after a preposition); after a thing "which".
std::u16string_view WordFor(bool person, bool subject, bool after_preposition) {
  if (!person) return u"which";
  return subject && !after_preposition ? u"who" : u"whom";
}

struct Relative {
  std::u16string source_noun;
  bool subject = false;
};

}  // namespace

bool IsPersonNoun(std::u16string_view noun) {
  if (IsEntryOf(kPersonNouns, noun) || IsEntryOf(kPersonPlurals, noun)) return true;
  for (std::u16string_view plural : {u"s", u"es"}) {
    if (EndsWith(noun, plural) && IsEntryOf(kPersonNouns, Left(noun, Len(noun) - Len(plural))))
      return true;
  }
  return false;
}

bool NamesPersonByMeaning(std::u16string_view english, std::u16string_view finnish) {
  if (IsPersonNoun(english) || FormedAsPersonNoun(finnish)) return true;
  if (english.empty()) return false;
  if (PersonByCommonestSense(english)) return true;
  for (std::u16string_view plural : {u"s", u"es"}) {
    if (EndsWith(english, plural) && PersonByCommonestSense(english.substr(0, english.size() - plural.size())))
      return true;
  }
  return false;
}

void ChooseRelativePronouns(State& s) {
  std::vector<Relative> relatives;
  for (int j = 3; j <= s.SourceTokenCount; ++j) {
    // The tokeniser may join the pronoun with the verb after it ("jolla on").
    const std::u16string word = Lower(SplitFirstWord(s.tokenRef(j)).word);
    if (Contains(s.tokenRef(j - 1), u",") && IsEntryOf(kRelativePronouns, word))
      relatives.push_back({s.tokenRef(j - 2), IsEntryOf(kSubjectRelatives, word)});
  }
  std::vector<std::pair<int, long>> slots;
  for (int i = 3; i <= s.TargetIndex; ++i) {
    if (!Contains(s.slotAt(i - 1), u",")) continue;
    if (const long at = RelativeWordAt(s.slotAt(i)); at > 0) slots.push_back({i, at});
  }
  if (relatives.empty() || relatives.size() != slots.size()) return;
  for (size_t k = 0; k < slots.size(); ++k) {
    const auto [i, at] = slots[k];
    const std::u16string slot = s.slotAt(i);
    const std::u16string word = SplitFirstWord(Mid(slot, at)).word;
    const bool person = NamesPerson(s, LastWordLower(s.slotAt(i - 2)), relatives[k].source_noun);
    // The owner's "which has" ("jolla on") is the clause's subject.
    const FirstWordSplit after = SplitFirstWord(Trim(Mid(slot, at + Len(word))));
    const bool subject = relatives[k].subject || IsEntryOf(kHaveForms, after.word);
    std::u16string_view chosen = WordFor(person, subject, at > 1);
    // Added: the lexicon gives each relative pronoun one English form ("joka": which, "jolle":
    // to whom), whatever its noun; after a person it is "who" or "whom" ("Mies, jota autoin":
    // the man whom I helped, not "which"), after a thing "which" ("Talo, jolle": to which).
    if (auto act90001 = Rule(s, kProc, 90001, [&] { return Lower(word) != chosen; }))
      s.setSlotAt(i, Left(slot, at - 1) + std::u16string(chosen) + Mid(slot, at + Len(word)));
  }
}

}  // namespace kelvor::fien
