#include "core/ustr.h"
#include "driver/translate.h"
#include "state/rule.h"
#include "text/compose_letters.h"

namespace kelvor {

namespace {

std::u16string Prepare(std::u16string_view pane_text, bool keep_comma_after_bracket) {
  // Departs from writing every right double quote as a straight one here:
  // the splitter reads it so, and keeps the typed shape for the output.
  std::u16string text = ComposeLatinLetters(pane_text);
  text = ReplaceAll(text, u" (", u" ( ");
  if (!keep_comma_after_bracket) text = ReplaceAll(text, u"),", u")");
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

}  // namespace

std::u16string PrepareSourceText(std::u16string_view pane_text) { return Prepare(pane_text, false); }

std::u16string PrepareSourceText(State& s, std::u16string_view pane_text) {
  // Departs from writing ")," as ")": the comma the user typed is lost data, and the rules then join the words across it ("Koira (iso), kissa ja hevonen." gave "Dog (big) cat and horse.", now "Dog (big), cat and horse.").
  if (auto act90001 = Rule(s, "PrepareSourceText", 90001,
                           [&] { return pane_text.find(u"),") != std::u16string_view::npos; })) {
    return Prepare(pane_text, true);
  }
  return Prepare(pane_text, false);
}

}  // namespace kelvor
