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
  // Departs from halving every run of blanks: the blanks that open a line
  // (an indent) stay as typed; the writer keeps them too.
  std::u16string out;
  out.reserve(text.size());
  bool line_start = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u' ' && !line_start && i + 1 < text.size() && text[i + 1] == u' ') {
      out += c;
      ++i;  // the pair becomes one blank, as ReplaceAll of "  " does
      continue;
    }
    if (c != u' ') line_start = c == u'\n' || c == u'\r';
    out += c;
  }
  return out;
}

}  // namespace kelvor
