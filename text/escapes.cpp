#include "text/escapes.h"

namespace kelvor {

// No escapes are made yet, so there is nothing to restore.
void RestoreTypedMarks(std::u16string& /*text*/) {}

}  // namespace kelvor
