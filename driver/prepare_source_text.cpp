#include "core/ustr.h"
#include "driver/translate.h"
#include "text/compose_letters.h"

namespace kelvor {

std::u16string PrepareSourceText(std::u16string_view pane_text) {
  std::u16string text = ReplaceAll(ComposeLatinLetters(pane_text), u"\u201d", u"\"");
  text = ReplaceAll(text, u" (", u" ( ");
  text = ReplaceAll(text, u"),", u")");
  return ReplaceAll(text, u"  ", u" ");
}

}  // namespace kelvor
