// English words that begin with a number: plain numbers, clock times with
// "am" or "pm", ordinal days and ages.

#include <cmath>
#include <cstdio>

#include "english/lookup/hyphenated.h"
#include "english/lookup/lookup_support.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProcedure = "TranslateNumberExpression";

// A number in its shortest decimal form, with a decimal comma.
std::u16string ShortNumber(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    const long whole = static_cast<long>(value);
    return whole < 0 ? u"-" + NumberText(-whole) : NumberText(whole);
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return ReplaceAll(U(buffer), u".", u",");
}

// An "at" just before a clock time is not translated: its slot is emptied and
// its code marked as emptied.
void DropAtBeforeTime(State& s) {
  if (s.TargetIndex > 1 && s.slotAt(s.TargetIndex - 1) == u"at") {
    s.setSlotAt(s.TargetIndex - 1, u"");
    if (Len(s.CodeString) >= 2) s.CodeString = Left(s.CodeString, Len(s.CodeString) - 2) + u"99";
  }
}

// Writes the word's own slot and the separator after it, and its code.
void WriteWord(State& s, std::u16string_view text, std::u16string_view code) {
  s.appendSlot(text);
  s.appendSlot(SourceWordAt(s, s.SourceIndex + 1));
  s.CodeString += code;
}

// Moves on to the source word steps words further on.
void HandOn(State& s, int steps) {
  s.SourceIndex += steps;
  s.LookupKey = Lower(SourceWordAt(s, s.SourceIndex));
}

}  // namespace

void TranslateNumberExpression(State& s) {
  const std::u16string trimmed = Trim(s.LookupKey);
  if (Rule(s, kProcedure, 1, [&] {
        return !trimmed.empty() && IsDigit(trimmed.front()) && IsDigit(trimmed.back());
      })) {
    s.appendSlot(s.LookupKey);
    s.FoundFlag = 1;
    s.CurrentClass = kClassName;
    return;
  }

  const std::u16string ending = Right(s.LookupKey, 2);
  if (Rule(s, kProcedure, 2, [&] { return InWordList(u" pm am ", ending); })) {
    DropAtBeforeTime(s);
    double hour = NumericValue(s.LookupKey);
    if (ending == u"pm") hour += 12;
    WriteWord(s, u"kello " + ShortNumber(hour), u"01");
    HandOn(s, 2);
    return;
  }

  std::u16string next_word;
  if (Rule(s, kProcedure, 3, [&] {
        next_word = s.token(2);
        return InWordList(u" pm am ", next_word);
      })) {
    DropAtBeforeTime(s);
    double hour = NumericValue(s.LookupKey);
    if (next_word == u"pm") hour += 12;
    WriteWord(s, u"kello " + ShortNumber(hour), u"01");
    HandOn(s, 4);
    return;
  }

  if (Rule(s, kProcedure, 4, [&] { return InWordList(u" st nd rd th ", ending); })) {
    WriteWord(s, WithoutLast(s.LookupKey, 2) + u" päivä", u"01");
    HandOn(s, 2);
    if (s.LookupKey == u"of") {
      WriteWord(s, u"of", u"91");
      HandOn(s, 2);
    }
    return;
  }

  const bool plural = EndsWith(s.LookupKey, u"-year-olds");
  if (Rule(s, kProcedure, 5, [&] { return plural || EndsWith(s.LookupKey, u"-year-old"); })) {
    if (plural) s.PluralFlag = 1;
    s.appendSlot(Left(s.LookupKey, Find(s.LookupKey, u"-") - 1) + u"-vuotias");
    s.CurrentClass = kClassNoun;
    s.FoundFlag = 1;
  }
}

}  // namespace kelvor
