// Not built yet: no endings, nothing cut.
#include "finnish/paradigm/build_finnish_paradigm.h"

namespace kelvor {

void BuildFinnishParadigm(State& s, int /*mode*/, std::u16string& /*word*/) {
  s.ParadigmEndings = {};
  s.CutCount = 0;
}

}  // namespace kelvor
