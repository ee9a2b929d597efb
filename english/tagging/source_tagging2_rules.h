// The rule groups of the second English source-word analysis, in the order
// in which TagEnglishSourceWord2 runs them. They share the first analysis's
// lookups (LookUpAs, LookUpPlain, LookUpByForm: a refused result leaves no
// trace) and its per-call locals (Tagging: SavedKey, the irregular verb
// form). Each group returns true when one of its rules ended the word.
#pragma once

#include <string_view>

#include "core/ustr.h"
#include "english/tagging/source_tagging_rules.h"
#include "state/state.h"

namespace kelvor::entag {

// The procedure name the second analysis's rules fire under.
inline constexpr const char* kTag2Proc = "TagEnglishSourceWord2";

// The articles, as the rules compare them (case as typed).
inline constexpr char16_t kArticles[] = u" a an the ";

// The -ing word as a verb: without "ing", then without "ing" plus "e", then
// without a doubled consonant and "ing"; only a verb reading is kept.
bool LookUpIngVerb(State& s);
// The previous slot gives way to the verb just found: the verb takes its
// place and the previous word's code is dropped.
void VerbReplacesPrevious(State& s);

// -s, -ren and -ed words by their neighbours.
bool WordEndingRules(Tagging& t);
// Readings after possessives, articles, postpositions, auxiliaries and
// pronouns; "children's"; "will" after a question word.
bool AfterPossessiveRules(Tagging& t);
// Progressives merged into one verb, participles, the when-clause in -essa.
bool ProgressiveAndWhenRules(Tagging& t);
// An opening "Do"/"Does"/"Did"/"Will" and an opening question word or modal.
bool QuestionOpeningRules(Tagging& t);
// "would", the other modals, "was"/"were", pronouns of a question,
// possessive determiners, fixed source rewrites and the reset of the key.
bool ModalAndPronounRules(Tagging& t);
// "when" with a gerund, determiners after the word, "being", gerunds with
// the case ending of their preposition.
bool GerundRules(Tagging& t);
// Noun or verb reading from the previous word; a -massa form recoded.
bool PreviousWordReadingRules(Tagging& t);
// Preposition phrases, case prepositions, auxiliaries, determiners.
bool PrepositionAndDeterminerRules(Tagging& t);
// Readings after prepositions, modifiers, "is being" and "would be".
bool ParticipleReadingRules(Tagging& t);
// Names, number words before "of", three-word phrases, the last readings.
bool NameAndPhraseRules(Tagging& t);
// "who"; nouns after possessives; continuous forms; "by" with an -ing verb.
bool WhoAndContinuousRules(Tagging& t);
// Verbs after subject pronouns, irregular forms, "olisi" + -ing, plurals
// before "has"/"have"/"had", those three words, and the plain lookup.
bool SubjectVerbAndPlainLookupRules(Tagging& t);
// The words the plain lookup did not find: plurals and past forms after an
// article, verb number after subjects, readings by neighbours, and the last
// rules of the analysis.
bool LastReadingRules(Tagging& t);

}  // namespace kelvor::entag
