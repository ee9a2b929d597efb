// The parts of the Finnish paradigm generator and what they share during one
// call: the word, the current output slot as it was at entry, and the noun
// key search's result.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor::paradigm {

inline constexpr const char* kProc = "BuildFinnishParadigm";

struct ParadigmCall {
  State& s;
  int mode;
  std::u16string& word;
  // The current output slot at entry, and whether the word passed is that
  // slot itself.
  std::u16string saved;
  bool word_is_current = false;
  // Position of the noun key found (0: none); the override rules also set it
  // to mark a word as handled.
  long found = 0;
  // Set once the partitive vowels have been repaired.
  bool repaired = false;
};

// The endings of slots 1 to 9.
inline std::u16string& Ending(ParadigmCall& c, int k) { return c.s.ParadigmEndings[k]; }

// Ends a call that gives the current output slot back its text from entry.
// When the word passed is that slot and a rule rewrote it ("vaatteet" to
// "vaate", a final quote or colon dropped), the cut count and the endings are
// moved onto the restored text, so that the forms stay those of the
// rewritten word.
void PutBack(ParadigmCall& c);

// The whole-word layer, for every mode; true when one of its rules ended the
// call.
bool WholeWordLayer(ParadigmCall& c);
// Noun mode: the paradigm table, the override rules, the close.
void NounTableEndings(ParadigmCall& c);
void NounOverrideRules(ParadigmCall& c);
void CloseNounMode(ParadigmCall& c);
// After noun mode: the strong singular stem (slot 10) and the weak grade of
// the plural stem (slot 6), from the forms of a table row or of the
// whole-word layer; `graded` false (a word no row knew) copies slot 5 into
// slot 10.
void NounGradeStems(ParadigmCall& c, bool graded);
// Whether the word (its last word when it has several) is a name of the
// English text being translated: a capitalised word of the sentence that is
// an English given name, a listed English surname or a word the dictionary
// lacks, and that does not read as Finnish. A look-up it makes leaves no
// trace.
bool IsEnglishNameHere(State& s, const std::u16string& word);
// Noun mode: the endings of an English name on its written stem; sets the
// cut count and puts the current slot back.
void EnglishNameEndings(ParadigmCall& c);
// Verb mode: the verb table and the verb rules.
void VerbMode(ParadigmCall& c);
// Slots kStrongPresentSlot and kThirdSingularSlot of a verb, from the word
// and the present stem of slot 1 under the cut in force.
void StrongPresentEndings(ParadigmCall& c);

}  // namespace kelvor::paradigm
