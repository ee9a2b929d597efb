// The rule groups of the first English-to-Finnish stage, in the order in
// which the stage runs them. Each group returns true when one of its rules
// ended the word (the stage then returns at once).
#pragma once

#include <string>

#include "driver/state/state.h"

namespace kelvor::enfi {

// The procedure name the stage's rules fire under.
inline constexpr const char* kStage1Proc = "EnglishFinnishRules1";

// The values the stage keeps for one call: each call starts with them at 0.
struct Stage1Call {
  // The slot the opening steps moved the word to.
  int NewSlot = 0;
  // The code census: the first positions of the adposition, auxiliary and
  // subject-pronoun codes (0 until a census has run in this call).
  int AdpositionCodeSeen = 0;
  int AuxiliaryCodePosition = 0;
  int SubjectPronounCodePosition = 0;
  // The current noun is followed in the source by a form of "have" that is
  // not "have to".
  int HaveVerbFollows = 0;
};

// Rules on questions, auxiliaries and verb forms.
bool QuestionAuxiliaryAndVerbFormRules(State& s, Stage1Call& call);
// Rules on verbal nouns, postpositions and noun phrases.
bool VerbalNounPostpositionAndNounPhraseRules(State& s, Stage1Call& call);
// Rules on names after "The", negated "olisi", possessive suffixes and postposition phrases.
bool NameNegatedOlisiAndSuffixRules(State& s, Stage1Call& call);
// Rules on quantities, time words, subject conjugation and do-questions.
bool QuantityTimeAndSubjectRules(State& s, Stage1Call& call);
// Rules on possession, obligation, speech nouns, noun number and nationality words.
bool PossessionObligationAndNumberRules(State& s, Stage1Call& call);
// Rules on pronoun forms around be and have.
bool PronounFormRules(State& s, Stage1Call& call);
// Rules on verb forms, has/have/had questions and possession.
bool VerbFormAndHaveQuestionRules(State& s, Stage1Call& call);
// Rules on do questions, prepositional phrases, genitives and noun lists.
bool DoQuestionAndGenitiveRules(State& s, Stage1Call& call);
// Rules on dates, the second code census, participles and coordination.
bool DateParticipleAndCoordinationRules(State& s, Stage1Call& call);
// Rules on genitives, "of" phrases and postposition lists.
bool GenitiveOfAndPostpositionListRules(State& s, Stage1Call& call);
// Rules on single-word fixes, case prepositions and auxiliary words.
bool SingleWordFixRules(State& s, Stage1Call& call);
// Rules on "with", subject pronouns, possession with "have" and objects after a verb.
bool WithSubjectPronounAndObjectRules(State& s, Stage1Call& call);
// Rules on prepositional phrases, -ing verbs after a form of be, "joka" and nothing-to-do phrases.
bool PrepositionalPhraseAndIngRules(State& s, Stage1Call& call);
// Rules on code repairs, "noin" and "alla", "ei ole" with a participle and -massa forms.
bool CodeRepairAndMassaRules(State& s, Stage1Call& call);
// Rules on compass words, participle forms, "of" after postpositions and "will" questions.
bool CompassParticipleAndWillQuestionRules(State& s, Stage1Call& call);
// Rules on "with" and "of", code pads, quantity plurals, negative and past passives, "ja" and "tai"
// joins.
bool WithOfAndPassiveJoinRules(State& s, Stage1Call& call);
// Rules on participles, "will be", "'s" joins, "by" with "malla", verb phrases and genitive joins.
bool ParticipleWillBeAndGenitiveJoinRules(State& s, Stage1Call& call);
// Rules on passives, perfects, questions and verbal-noun phrases.
bool PassivePerfectAndQuestionRules(State& s, Stage1Call& call);
// Rules on word senses, quantities, of-phrases and have-subjects.
bool SenseQuantityAndHaveSubjectRules(State& s, Stage1Call& call);
// Rules on headword prepositions, pronoun forms, postposition order and the conditional.
bool HeadwordPronounOrderAndConditionalRules(State& s, Stage1Call& call);

}  // namespace kelvor::enfi
