#include "driver/preprocess_word_steps.h"
namespace kelvor::dispatch {
Exit OpeningRules(Word&) { return Exit::kGoOn; }
Exit FinnishAbbreviationsAndShortForms(Word&) { return Exit::kGoOn; }
Exit FixedWordsAndPhraseFixes(Word&) { return Exit::kGoOn; }
Exit JoinedTokensAndFunctionWords(Word&) { return Exit::kGoOn; }
Exit FinnishSpecialForms(Word&) { return Exit::kGoOn; }
Exit LateFallbacks(Word&) { return Exit::kGoOn; }
}
