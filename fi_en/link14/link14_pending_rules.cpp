// Link 14 groups not written yet pass the word on.
#include "fi_en/link14/link14_rules.h"
namespace kelvor::fien {
bool Link14FixedWordAndSharedPrepositionRules(State&, Link14Locals&) { return false; }
}  // namespace kelvor::fien
