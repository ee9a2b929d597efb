// The runs of the dispatcher that come after the fixed words, in their
// order. They are not built yet: every word passes them unchanged.
#include "driver/preprocess_word_steps.h"

namespace kelvor::dispatch {

Exit FixedTokensAndPossessives(Word&) { return Exit::kGoOn; }
Exit NamesAndOneWordSentences(Word&) { return Exit::kGoOn; }
Exit EnglishContextLookups(Word&) { return Exit::kGoOn; }
Exit AnalyserRetryAndPronouns(Word&) { return Exit::kGoOn; }
Exit NumbersAndObligation(Word&) { return Exit::kGoOn; }
Exit PluralVerbsAndNegatedConjunctions(Word&) { return Exit::kGoOn; }
Exit NamesNumbersAndModalParticiple(Word&) { return Exit::kGoOn; }
Exit LateSpecialCases(Word&) { return Exit::kGoOn; }
Exit PluralSubjectsAndQuestions(Word&) { return Exit::kGoOn; }
Exit OrdinalsAndPostpositions(Word&) { return Exit::kGoOn; }
Exit LateFinnishWords(Word&) { return Exit::kGoOn; }
Exit ClockTimesAndLastAnalysis(Word&) { return Exit::kGoOn; }

}  // namespace kelvor::dispatch
