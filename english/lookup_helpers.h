// English word-form and multi-word lookup helpers that the per-word
// dispatcher, the English-source tagging and the cascades call.
#pragma once

#include <string>

#include "driver/state.h"

namespace kelvor {

// Finds an English word the dictionary lacks in that form through the
// headword of its stem (-ing, -s, -es, -ies, -ves, -ed, -d), taking a reading
// of the wanted class (":1", ":2", ":3", ":5"); the -s rule may change the
// wanted reading to ":1" for the caller. BlockStripCount and BlockEnding
// choose the dictionary block only.
void StripEnglishInflection(State& s, std::u16string& WantedReading, int BlockStripCount,
                            const std::u16string& BlockEnding);
// Replaces an irregular past form in LookupKey by its base form; the verb form
// found goes to ResultVerbForm (untouched when the key is in no record).
void LemmatiseIrregularVerb(State& s, int& ResultVerbForm);
// The verb fallback for an -ed word the dictionary lacks.
void LookUpEnglishVerb(State& s);
// The current word with the next four, three, two or one words, longest
// first; RuleFiredFlag 2 when a phrase was found.
void LookUpLongestPhrase(State& s, int& RuleFiredFlag);
// Ever longer phrases beginning with the found word's headword; the longest
// the dictionary holds wins. RuleFiredFlag 1 once past its guard.
void LookUpPhraseByFirstWord(State& s, int& RuleFiredFlag);
// Fixed repairs and the phrase search before the ordinary lookup.
void PreprocessEnglishWord(State& s, int& RuleFiredFlag);

}  // namespace kelvor
