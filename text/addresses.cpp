#include "text/addresses.h"

#include "core/ustr.h"
#include "text/escape_marks.h"

namespace kelvor {

bool IsWebOrMailAddress(std::u16string_view token) {
  // Asked for every token: the lower-cased word is a view on the stack, and
  // the two marks are single characters.
  const LowerCased lower(token);
  const std::u16string_view text = lower;
  return Contains(text, u"http") || Contains(text, u"www") ||
         text.find(u'@') != std::u16string_view::npos ||
         text.find(kEscapedAt) != std::u16string_view::npos;
}

}  // namespace kelvor
