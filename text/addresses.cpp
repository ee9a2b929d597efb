#include "text/addresses.h"

#include "core/ustr.h"
#include "text/escape_marks.h"

namespace kelvor {

bool IsWebOrMailAddress(std::u16string_view token) {
  const std::u16string lower = Lower(token);
  return Contains(lower, u"http") || Contains(lower, u"www") || Contains(lower, u"@") ||
         Contains(lower, std::u16string(1, kEscapedAt));
}

}  // namespace kelvor
