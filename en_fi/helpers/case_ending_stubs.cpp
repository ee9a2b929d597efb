// Case-ending helpers not built yet: they change nothing.
#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"

namespace kelvor {

void InflectPrepositionalPhrase(State&) {}
void ChooseHarmonyVowel(State& s, std::u16string& vowel) {
  vowel = HasBackVowel(s.slot(0)) ? u"a" : u"\u00e4";
}
void FindCaseForPreposition(State&, std::u16string&, std::u16string&, int&, std::u16string&) {}

}  // namespace kelvor
