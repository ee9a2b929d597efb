// The seventh link of the Finnish-to-English rule list, in eight runs of
// ordered rules, and the sub-rule that writes the English auxiliary of a
// Finnish negated verb. Each run returns true when one of its rules ended
// the word.
#pragma once

#include <string_view>

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

namespace fien {

// The procedure name the rules of the link fire under.
inline constexpr const char* kLink7Proc = "RuleLink7";

// Values that live for one run of the link (one word), 0 when it starts.
struct Link7Run {
  // The slot of the Finnish negative verb (the first code "78"), 0 when none
  // or when a rule has already moved the negation.
  int NegationSlot = 0;
  // The slot of the first auxiliary (code "95"), 0 when none.
  int AuxiliarySlot = 0;
  // The current word is a verb in its base form that a governing word
  // before it may turn into an infinitive.
  int BaseVerbFlag = 0;
};

// Passive "by" phrases, numerals between nouns, -ksi re-lookups, genitive
// joins, context senses and verbs after modals.
bool Link7OpeningRules(State& s, Link7Run& run);
// Quantity phrases, "was"/"were" agreement, "should", splits of "are not",
// fraction words and fixed word replacements.
bool Link7QuantityRules(State& s, Link7Run& run);
// Time phrases, numerals, possessive suffixes and participle attributes.
bool Link7TimeNumeralRules(State& s, Link7Run& run);
// Leading articles, genitive phrases, verbal nouns, weekdays and dates, and
// where the negative verb stands.
bool Link7GenitiveRules(State& s, Link7Run& run);
// Clock times, "kannattaa", infinitives, numerals and the verb after a
// Finnish negative verb.
bool Link7NegationRules(State& s, Link7Run& run);
// Negated verbs, articles, possession with -lla/-llä, splits of "and not"
// and the first word of a sentence.
bool Link7PossessionRules(State& s, Link7Run& run);
// Agent phrases, verb forms, postpositions, numbers with "road", "year" and
// seasons, the negation moved into an auxiliary and "still".
bool Link7AgentRules(State& s, Link7Run& run);
// Prepositional links, quantity nouns with "of", approximate and exact clock
// times and modal verbs that take over a negation.
bool Link7ClosingRules(State& s, Link7Run& run);

// The Finnish negative verb's slot emptied and coded as absorbed, now that
// the English verb phrase carries the negation; nothing for slot 0.
void EmptyNegationSlot(State& s, int slot);
// A number above 0 at the start of the text ("5", "12 kg").
bool ReadsAsPositiveNumber(std::u16string_view text);
// The first character is one of 0 to 9 (the empty text is no number).
inline bool BeginsWithDigit(std::u16string_view text) {
  return !text.empty() && text.front() >= u'0' && text.front() <= u'9';
}

}  // namespace fien

// Writes "do not", "does not", "did not" or a negated perfect in front of the
// verb of a Finnish negated verb, empties the negative verb's slot and codes
// the verb. Answers kHandled when it handled the word; otherwise nothing
// changes.
Finish BuildNegativeAuxiliary(State& s);

}  // namespace kelvor
