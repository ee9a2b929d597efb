// A quantity noun before the noun it measures: "group" + "people" gives
// "group of" + "people", with the measured noun made plural.
#include <string_view>

#include "fi_en/link5/link5_rules.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "InsertQuantityOf";

// Quantity nouns that take " of" when they stand alone in the slot before.
constexpr std::u16string_view kOneWordQuantities =
    u" kilo kilogrammes series couple millions hundreds thousands amount rest remainder part "
    u"some majority piece group handful cupful full ";
// Quantity nouns that take " of" as the last word of a longer phrase before a
// plural noun ("a large majority").
constexpr std::u16string_view kLastWordQuantities =
    u" kilos kilogrammes millions hundreds thousands amount rest remainder part some majority "
    u"piece group handful cupful full ";

// Phrase endings that always take " of", by step.
struct QuantityEnding {
  int step;
  std::u16string_view ending;
};
constexpr QuantityEnding kQuantityEndings[] = {{6, u" lot"}, {7, u" lots"}, {8, u" parts"}};

void AppendOf(State& s) {
  s.setSlot(-2, s.slot(-2) + u" of");
  s.PluralFlag = 1;
}

}  // namespace

void InsertQuantityOf(State& s) {
  using namespace fien;
  const RuleScope acts1(s);
  if (!Rule(s, kProc, 1, [&] {
        // From the second word on: one code alone is no "9505" tail.
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               (Len(s.CodeString) < 4 || !CodesEnd(s, u"9505")) &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      }))
    return;
  if (auto act2 = Rule(s, kProc, 2, [&] { return IsEntryOf(kOneWordQuantities, s.slot(-2)); })) AppendOf(s);
  if (auto act3 = Rule(s, kProc, 3, [&] {
        const std::u16string before = s.slot(-2);
        const long blank = FirstBlank(before);
        return blank > 0 && s.PluralFlag > 0 &&
               IsEntryOf(kLastWordQuantities, Right(before, Len(before) - blank));
      }))
    AppendOf(s);
  if (auto act4 = Rule(s, kProc, 4, [&] { return EndsWith(s.slot(-2), u" part"); })) AppendOf(s);
  if (auto act5 = Rule(s, kProc, 5, [&] { return s.slot(-2) == u"in parts"; })) {
    s.PendingWord = u"of";
    s.PluralFlag = 1;
  }
  for (const QuantityEnding& e : kQuantityEndings)
    if (auto rule_act = Rule(s, kProc, e.step, [&] { return EndsWith(s.slot(-2), e.ending); })) AppendOf(s);
}

}  // namespace kelvor
