// The sixteenth link of the Finnish-to-English rule list: genitive joins,
// negation and perfect auxiliaries, agreement of verbs and reflexives with
// their subjects, "being" phrases and coordinations with "ja", run as ordered
// groups. Each group returns true when one of its rules ended the word.
//
// Rule n of group g is numbered g * 100 + n (the opening group is 101..,
// the word-sense and being-phrase group 201.., then 401.., 501.., 601..,
// 701.., 801.., 1001..); a rule made of several inner rules tried in turn
// numbers its first inner rule so and the later ones from g * 100 + 61 on.
// The two sub-rules number their cases 1, 2, 3 ... under their own names.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "driver/state/codes.h"
#include "driver/state/state.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/slot_words.h"

namespace kelvor::fien {

// The procedure names the rules of the link and its sub-rules fire under.
inline constexpr const char* kLink16Proc = "RuleLink16";
inline constexpr const char* kMergeBeingPhraseProc = "MergeBeingPhrase";
inline constexpr const char* kMergeAndPhraseAheadProc = "MergeAndPhraseAhead";

// Commas before verbs, fixed phrases, genitive joins, verb agreement and
// negation (the first half of the opening group).
bool Link16OpeningRules(State& s);
// Past questions, reflexives for a plural antecedent, negated perfects, word
// senses and adpositions moved in front of their noun.
bool Link16ReflexiveAndAdpositionRules(State& s);
// Genitives after verbs, word senses, sentence-opening numbers, verb
// coordination looked up ahead, numeral phrases and participles.
bool Link16WordSenseAndParticipleRules(State& s);
// Reflexives by the tracked possessive, held phrase verbs, "still", genitive
// phrases, "does not" and the being-phrase merges.
bool Link16GenitiveAndBeingPhraseRules(State& s);

// An attribute phrase "<prepositional phrase> being <head>" becomes "<head>
// <prepositional phrase>". Sets the flag to 1 when it consumed the current
// word; never clears it.
void MergeBeingPhrase(State& s, int& RuleFiredFlag);

// The vocabulary of the link.

// The genitive of slot -2 joined with the current word: "house's roof", or
// "houses' roof" after a plural.
inline std::u16string JoinedGenitive(const State& s) {
  return s.slot(-2) + (s.PreviousPluralFlag > 0 ? u"'" : u"'s") + u" " + s.slot(0);
}

// The last 2n characters of CodeString differ from the codes; a shorter
// CodeString differs too.
inline bool CodesDoNotEnd(const State& s, std::u16string_view codes) {
  return GetLastCodes(s, static_cast<int>(codes.size() / 2)) != codes;
}

// The first character of the text is unchanged by upper-casing (a digit, a
// sign or the empty text passes).
inline bool UpperStart(std::u16string_view t) { return NotLowerStart(t); }

}  // namespace kelvor::fien
