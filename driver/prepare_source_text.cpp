#include "core/ustr.h"
#include "driver/translate.h"
#include "state/rule.h"
#include "text/compose_letters.h"

namespace kelvor {

namespace {

// What the Translate command reads of the pane: brackets spaced, ")," as ")"
// unless the comma is kept, runs of blanks halved, the closing typographic
// quote made plain unless its shape is kept, and the blanks that open a line
// (an indent) halved unless they are kept. Nothing is kept unless a run's
// rule keeps it.
struct Keeps {
  bool comma_after_bracket = false;
  bool closing_quote = false;
  bool opening_blanks = false;
};

std::u16string Prepare(std::u16string_view pane_text, Keeps keeps) {
  std::u16string text = ComposeLatinLetters(pane_text);
  if (!keeps.closing_quote) text = ReplaceAll(text, u"\u201D", u"\"");
  text = ReplaceAll(text, u" (", u" ( ");
  if (!keeps.comma_after_bracket) text = ReplaceAll(text, u"),", u")");
  std::u16string out;
  out.reserve(text.size());
  bool line_start = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u' ' && (!line_start || !keeps.opening_blanks) && i + 1 < text.size() && text[i + 1] == u' ') {
      out += c;
      ++i;  // the pair becomes one blank, as ReplaceAll of "  " does
      continue;
    }
    if (c != u' ') line_start = c == u'\n' || c == u'\r';
    out += c;
  }
  return out;
}

// Whether a line of the text opens with two blanks or more.
bool OpensALineWithBlanks(std::u16string_view text) {
  for (size_t at = 0; at + 1 < text.size(); ++at) {
    const bool line_start = at == 0 || text[at - 1] == u'\n' || text[at - 1] == u'\r';
    if (line_start && text[at] == u' ' && text[at + 1] == u' ') return true;
  }
  return false;
}

}  // namespace

std::u16string PrepareSourceText(std::u16string_view pane_text) { return Prepare(pane_text, {}); }

std::u16string PrepareSourceText(State& s, std::u16string_view pane_text) {
  Keeps keeps;
  const RuleScope acts90001(s);
  // Departs from writing ")," as ")": the comma the user typed is lost data, and the rules then join the words across it ("Koira (iso), kissa ja hevonen." gave "Dog (big) cat and horse.", now "Dog (big), cat and horse.").
  keeps.comma_after_bracket = Rule(s, "PrepareSourceText", 90001, [&] {
    return pane_text.find(u"),") != std::u16string_view::npos;
  });
  const RuleScope acts90002(s);
  // Departs from making the closing typographic quote plain: the splitter reads it as a plain one, and the translation keeps the quote typed, the pair matched ("Hän sanoi: “Tule tänne.”" gave "He said: “Come here."", now "He said: “Come here.”").
  keeps.closing_quote = Rule(s, "PrepareSourceText", 90002, [&] {
    return pane_text.find(u'\u201D') != std::u16string_view::npos;
  });
  const RuleScope acts90003(s);
  // Departs from halving every run of blanks: the blanks that open a line (an indent) stay as typed, as the writer keeps them ("    Koira on iso." gave "  The dog is big.", now "    The dog is big.").
  keeps.opening_blanks = Rule(s, "PrepareSourceText", 90003, [&] { return OpensALineWithBlanks(pane_text); });
  return Prepare(pane_text, keeps);
}

}  // namespace kelvor
