// The opening rule groups of the second link of the Finnish-to-English rule
// list, in the order in which the link runs them. Each group runs its rules in
// order and returns true when one of them ended the word (the later groups
// and links then do not run for it); false lets the next group run on the
// state it left.
#pragma once

#include "fi_en/link2/link2_rules.h"
#include "state/state.h"

namespace kelvor::fien {

// "aikaan" after a number word as the time of day the number names.
bool ClockTimeAfterNumber(State& s);
// Genitive re-coding, "was" with a participle, translatives after a
// genitive, a few word senses, "kello" + number + "jälkeen", the perfect.
bool GenitiveAndSenseRules(State& s);
// Future passives, "be" to "have" before a perfect, negated perfects,
// possessive merges with "'s", numbers after an absorbed slot, numerals
// joined to their plural noun.
bool PassiveAndPossessiveRules(State& s);
// "can", present continuous after a plural subject, "lisää", the tracked
// possessive, adessive possession, infinitive codes, multi-word function
// words, a preposition in front of a possessive determiner.
bool ContinuousAndAdessiveRules(State& s);
// Coordinated genitives, numerals as modifiers, "she", third-person verbs,
// proper names continued, quantity nouns with " of", hyphen-comma pairs.
bool NameAndQuantityRules(State& s);
// Year phrases, ages, "since" and "up to", perfect auxiliaries, a modifier
// opening the sentence, "'s" across a modifier.
bool YearAndAgeRules(State& s);
// Titles and first names with the name after them, dates and months,
// "after" and "towards", clock times, thousands separators, numerals.
bool TitleMonthAndNumberRules(State& s);

}  // namespace kelvor::fien
