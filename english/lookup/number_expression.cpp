// English words that begin with a number: plain numbers, clock times with
// "am" or "pm", ordinal days and ages.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "english/lookup/hyphenated.h"
#include "english/lookup/lookup_support.h"
#include "state/codes.h"
#include "state/rule.h"
#include "text/number_points.h"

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

// The hour and minutes of a time typed "5", "5.30", "5:30" or, once the
// tokeniser has taken out its point, "530" before "am" or "pm", as Finnish
// writes them on the 24-hour clock ("17.30"); empty when the text is no such
// time.
std::u16string TwentyFourHourTime(std::u16string_view time, bool pm) {
  std::u16string digits;
  for (char16_t ch : time) {
    if (IsDigit(ch)) {
      digits += ch;
    } else if ((ch != u'.' && ch != u':' && ch != kNumberPoint) || digits.empty() ||
               digits.size() > 2) {
      return {};
    }
  }
  const bool marked = static_cast<long>(digits.size()) != Len(time);
  if (digits.empty() || digits.size() > 4 || (marked && digits.size() < 3)) return {};
  const size_t hour_digits = digits.size() > 2 ? digits.size() - 2 : digits.size();
  int hour = 0;
  for (size_t i = 0; i < hour_digits; ++i) hour = hour * 10 + (digits[i] - u'0');
  const std::u16string minutes = digits.substr(hour_digits);
  if (hour < 1 || hour > 12 || (!minutes.empty() && minutes[0] > u'5')) return {};
  if (pm && hour < 12) hour += 12;
  if (!pm && hour == 12) hour = 0;
  std::u16string text = NumberText(hour);
  if (!minutes.empty()) text += kNumberPoint + minutes;
  return text;
}

// The hour of a clock time typed with "am" or "pm": the leading number,
// with 12 added after "pm".
std::u16string Hour(State& s, std::u16string_view time, bool pm) {
  double hour = NumericValue(time);
  if (pm) hour += 12;
  std::u16string text = ShortNumber(hour);
  // Read on the 24-hour clock instead where the time is one: adding 12
  // blindly made "12pm" "kello 24" and "5.30pm" "kello 17,3".
  std::u16string clock;
  if (auto act90001 = Rule(s, kProcedure, 90001, [&] {
        clock = TwentyFourHourTime(time, pm);
        return !clock.empty();
      }))
    text = clock;
  return text;
}

// "am" or "pm" when the next word is one of them, also written "a.m." or
// "p.m." (in small letters, as the clock-time rules compare it); else empty.
std::u16string NextMeridiem(const State& s) {
  if (SourceWordAt(s, s.SourceIndex + 1) != u" ") return {};
  std::u16string next = ReplaceAll(SourceWordAt(s, s.SourceIndex + 2), u".", u"");
  return InWordList(u" am pm ", next) ? next : std::u16string();
}

}  // namespace

void TranslateNumberExpression(State& s) {
  const std::u16string trimmed = Trim(s.LookupKey);
  // A number with "am" or "pm" after it ("10 am", "6 p.m.") is a clock
  // time; read as a plain number first, the "am" came out on its own
  // ("saapui 10: am").
  const std::u16string meridiem = NextMeridiem(s);
  if (auto act90003 = Rule(s, kProcedure, 90003, [&] {
        return !meridiem.empty() && !trimmed.empty() && IsDigit(trimmed.back());
      })) {
    DropAtBeforeTime(s);
    WriteWord(s, u"kello " + Hour(s, s.LookupKey, meridiem == u"pm"), u"01");
    // The time's separator is the one after "am" or "pm", with the marks
    // typed there ("5 pm (local time)").
    s.setSlot(0, SourceWordAt(s, s.SourceIndex + 3));
    HandOn(s, 4);
    return;
  }
  if (auto act1 = Rule(s, kProcedure, 1, [&] {
        return !trimmed.empty() && IsDigit(trimmed.front()) && IsDigit(trimmed.back());
      })) {
    s.appendSlot(s.LookupKey);
    s.FoundFlag = 1;
    s.CurrentClass = kClassName;
    return;
  }

  const std::u16string ending = Right(s.LookupKey, 2);
  if (auto act2 = Rule(s, kProcedure, 2, [&] { return InWordList(u" pm am ", ending); })) {
    DropAtBeforeTime(s);
    WriteWord(s, u"kello " + Hour(s, WithoutLast(s.LookupKey, 2), ending == u"pm"), u"01");
    HandOn(s, 2);
    return;
  }

  std::u16string next_word;
  if (auto act3 = Rule(s, kProcedure, 3, [&] {
        next_word = s.token(2);
        return InWordList(u" pm am ", next_word);
      })) {
    DropAtBeforeTime(s);
    WriteWord(s, u"kello " + Hour(s, s.LookupKey, next_word == u"pm"), u"01");
    HandOn(s, 4);
    return;
  }

  // An ordinal before a noun ("the 15th minute") is no day of a month: it is
  // written as Finnish writes an ordinal in digits ("15. minuutti"), where
  // "15 päivä minuutti" was plainly wrong.
  if (auto act90004 = Rule(s, kProcedure, 90004, [&] {
        return InWordList(u" st nd rd th ", ending) && EndsInDigit(WithoutLast(s.LookupKey, 2)) &&
               SourceWordAt(s, s.SourceIndex + 1) == u" " &&
               IsLowerLetter(Left(SourceWordAt(s, s.SourceIndex + 2), 1)[0]) &&
               SourceWordAt(s, s.SourceIndex + 2) != u"of";
      })) {
    s.appendSlot(WithoutLast(s.LookupKey, 2) + u".");
    s.FoundFlag = 1;
    s.CurrentClass = kClassModifier;
    return;
  }
  // An ordinal day before "of" and a month ("the 27th of May") is written as
  // Finnish writes a date ("27."), and "of" is handed over so that the month
  // follows in the partitive ("27. toukokuuta"): "27 päivä" with the month
  // in the elative ("27 päivä toukokuusta") was plainly wrong.
  if (auto act90200 = Rule(s, kProcedure, 90200, [&] {
        return InWordList(u" st nd rd th ", ending) && EndsInDigit(WithoutLast(s.LookupKey, 2)) &&
               SourceWordAt(s, s.SourceIndex + 1) == u" " &&
               Lower(SourceWordAt(s, s.SourceIndex + 2)) == u"of" &&
               SourceWordAt(s, s.SourceIndex + 3) == u" " &&
               InWordList(s.MonthWords, Lower(SourceWordAt(s, s.SourceIndex + 4)));
      })) {
    WriteWord(s, WithoutLast(s.LookupKey, 2) + u".", u"01");
    HandOn(s, 4);
    return;
  }
  if (auto act4 = Rule(s, kProcedure, 4, [&] { return InWordList(u" st nd rd th ", ending); })) {
    WriteWord(s, WithoutLast(s.LookupKey, 2) + u" päivä", u"01");
    HandOn(s, 2);
    if (s.LookupKey == u"of") {
      WriteWord(s, u"of", u"91");
      HandOn(s, 2);
    }
    return;
  }

  const bool plural = EndsWith(s.LookupKey, u"-year-olds");
  if (auto act5 = Rule(s, kProcedure, 5, [&] { return plural || EndsWith(s.LookupKey, u"-year-old"); })) {
    if (plural) s.PluralFlag = 1;
    // Finnish writes the age with a hyphen ("5-vuotias").
    s.appendSlot(Left(s.LookupKey, Find(s.LookupKey, u"-") - 1) + u"-vuotias");
    s.CurrentClass = kClassNoun;
    s.FoundFlag = 1;
  }
}

}  // namespace kelvor
