// English word-form and multi-word lookup helpers that the per-word
// dispatcher, the English-source tagging and the cascades call.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// An English owner with the possessive "'s", or a plural one with "s'"
// ("the boy's", "the boys'").
inline bool IsPossessiveOwner(std::u16string_view word) {
  return EndsWith(word, u"'s") || EndsWith(word, u"s'");
}

// The source word before the current one is such an owner, or a plural one
// whose apostrophe stands in the separator.
inline bool AfterPossessiveOwner(const State& s) {
  return IsPossessiveOwner(s.token(-2)) || s.token(-1) == u"' ";
}

// How an irregular plural before "'s" is read as its singular: the letters
// to cut from the lower-cased word with "'s" and the ending to put on
// ("children's": 5 and "", "women's": 4 and "an"). A cut of 0 for any other
// word.
struct PossessorStem {
  int cut = 0;
  std::u16string_view ending;
};
PossessorStem IrregularPluralPossessor(std::u16string_view key);

// A lower-case English verb whose base form itself ends in "ing" ("bring",
// "sing"): no -ing form of another verb.
bool VerbBaseEndsInIng(std::u16string_view word);

// The word a two-word verb phrase of the dictionary, the verb `verb` (a base
// form) and `word`, gives after its verb ("go home": "mennä kotiin" gives
// "kotiin"); empty when the dictionary holds no such phrase. Leaves no trace
// of the lookup.
std::u16string VerbPhraseTail(State& s, std::u16string_view verb, std::u16string_view word);

// A lower-case form of an English verb whose first object may be the one
// given, sent, told or shown to, before the thing itself ("send him an
// email", "gave her brother a present").
bool IsGivingVerbForm(std::u16string_view word);

// Finds an English word the dictionary lacks in that form through the
// headword of its stem (-ing, -s, -es, -ies, -ves, -ed, -d), taking a reading
// of the wanted class (":1", ":2", ":3", ":5") or one of class 8 or 9 before
// it; the -s rule may change the wanted reading to ":1" for the caller.
// BlockStripCount and BlockEnding choose the dictionary block only. On a hit
// the translation is a new output slot, FoundFlag is 1 and CurrentClass,
// Headword, StrippedHeadword and LookupKey (the stem's headword) are set.
// When nothing is taken, FoundFlag is 0 and nothing of the search stays
// (number, -ing form, verb form, headword, wanted reading). A caller that
// enters with FoundFlag above 0 has the line of the last dictionary hit read
// again for the wanted reading.
void StripEnglishInflection(State& s, std::u16string& WantedReading, int BlockStripCount,
                            const std::u16string& BlockEnding);
// While one lives, StripEnglishInflection reads the readings of an index
// line for a wanted reading once and gives the same again when that line is
// found for that reading again: what the reading of a line gives depends on
// the line and the wanted reading alone, and no rule fires in it. At most
// 2,048 line readings are kept. Meant for the span of a run, over which the
// dictionary does not change.
class EnglishStemReuse {
 public:
  explicit EnglishStemReuse(State& s);
  ~EnglishStemReuse();
  EnglishStemReuse(const EnglishStemReuse&) = delete;
  EnglishStemReuse& operator=(const EnglishStemReuse&) = delete;

 private:
  State& s_;
};

// Replaces an irregular past form in LookupKey by its base form; the verb form
// found goes to ResultVerbForm and VerbForm, and IrregularFormKind says which
// form it was (all untouched when the key is in no record).
void LemmatiseIrregularVerb(State& s, int& ResultVerbForm);
// The verb fallback for an -ed word the dictionary lacks: an irregular past
// form or the stem of a regular one, taken only as a verb. FoundFlag above 0
// when the verb's translation stands in a new slot.
void LookUpEnglishVerb(State& s);
// The current word with the next four, three, two or one words, longest
// first, joined only across single-blank separators; kLeave when a phrase
// was found (SourceIndex then on its last word), else kGoOn.
Finish LookUpLongestPhrase(State& s);
// Ever longer phrases beginning with the found word's headword; the longest
// the dictionary holds replaces the word's translation in its slot.
// kHandled once past its guard, else kGoOn.
Finish LookUpPhraseByFirstWord(State& s);
// Fixed repairs and the phrase search before the ordinary lookup; FoundFlag
// above 0 when the word is done; kLeave when a phrase was found, else kGoOn.
Finish PreprocessEnglishWord(State& s);

}  // namespace kelvor
