#include "core/ustr.h"
#include "driver/translate.h"
#include "text/compose_letters.h"

namespace kelvor {

std::u16string PrepareSourceText(std::u16string_view pane_text) {
  // Departs from writing every right double quote as a straight one here:
  // the splitter reads it so, and keeps the typed shape for the output.
  std::u16string text = ComposeLatinLetters(pane_text);
  text = ReplaceAll(text, u" (", u" ( ");
  text = ReplaceAll(text, u"),", u")");
  return ReplaceAll(text, u"  ", u" ");
}

}  // namespace kelvor
