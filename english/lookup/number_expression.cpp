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
  const bool marked = digits.size() != Len(time);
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

// A time with "am" or "pm" joined to it ("5pm", "5.30pm"); empty for any
// other word.
std::u16string MarkedTime(std::u16string_view word) {
  if (EndsWith(word, u"am")) return TwentyFourHourTime(word.substr(0, word.size() - 2), false);
  if (EndsWith(word, u"pm")) return TwentyFourHourTime(word.substr(0, word.size() - 2), true);
  return {};
}

// Whether the source word holds a digit: clock times, amounts, ordinals
// and decades all do, so a word without one is none of them.
bool CurrentWordHasDigit(const State& s) {
  const std::u16string& word = SourceWordAt(s, s.SourceIndex);
  return std::any_of(word.begin(), word.end(), IsDigit);
}

}  // namespace

bool TranslateEnglishClockTime(State& s) {
  constexpr const char* kClockProcedure = "TranslateEnglishClockTime";
  if (!CurrentWordHasDigit(s)) return false;
  const std::u16string key = Lower(SourceWordAt(s, s.SourceIndex));
  std::u16string time;
  int words = 1;
  const size_t dash = key.find(u'-');
  const bool joined = Rule(s, kClockProcedure, 1,
                           [&] {
                             time = MarkedTime(key);
                             return !time.empty();
                           }) ||
                      Rule(s, kClockProcedure, 2, [&] {
                        // A span of two times ("6pm-6am"): "kello 18-6".
                        if (dash == std::u16string::npos) return false;
                        const std::u16string from = MarkedTime(key.substr(0, dash));
                        const std::u16string to = MarkedTime(key.substr(dash + 1));
                        if (!from.empty() && !to.empty()) time = from + u"-" + to;
                        return !time.empty();
                      });
  // The time and "am" or "pm" as two words ("10 am", "6 p.m.").
  if (!joined && SourceWordAt(s, s.SourceIndex + 1) == u" ") {
    const std::u16string next = ReplaceAll(Lower(SourceWordAt(s, s.SourceIndex + 2)), u".", u"");
    if (Rule(s, kClockProcedure, 3, [&] {
          if (InWordList(u" am pm ", next)) time = TwentyFourHourTime(key, next == u"pm");
          return !time.empty();
        }))
      words = 2;
  }
  if (time.empty()) return false;
  DropAtBeforeTime(s);
  // The source word is read as what it now says, so that no later rule takes
  // its leading digit for a capital.
  s.setToken(0, u"kello " + time);
  s.appendSlot(u"kello " + time);
  s.CurrentClass = kClassPhrase;
  s.FoundFlag = 1;
  s.SourceIndex += 2 * (words - 1);
  return true;
}

bool TranslateEnglishAmount(State& s) {
  constexpr const char* kAmountProcedure = "TranslateEnglishAmount";
  if (!CurrentWordHasDigit(s)) return false;
  struct Unit {
    std::u16string_view english;
    std::u16string_view one;
    std::u16string_view many;
  };
  static constexpr Unit kUnits[] = {
      {u"bn", u"miljardi", u"miljardia"},
      {u"billion", u"miljardi", u"miljardia"},
      {u"million", u"miljoona", u"miljoonaa"},
      {u"m", u"miljoona", u"miljoonaa"},
      {u"k", u"tuhat", u"tuhatta"},
  };
  struct Currency {
    char16_t sign;
    std::u16string_view name;
  };
  static constexpr Currency kCurrencies[] = {
      {u'$', u"dollaria"}, {u'\u00a3', u"puntaa"}, {u'\u20ac', u"euroa"}};
  const std::u16string key = Lower(SourceWordAt(s, s.SourceIndex));
  std::u16string text;
  if (!Rule(s, kAmountProcedure, 1, [&] {
        std::u16string_view rest(key);
        std::u16string_view currency;
        for (const Currency& c : kCurrencies) {
          if (!rest.empty() && rest.front() == c.sign) {
            currency = c.name;
            rest.remove_prefix(1);
          }
        }
        size_t digits = 0;
        while (digits < rest.size() &&
               (IsDigit(rest[digits]) ||
                (digits > 0 && (rest[digits] == kNumberPoint || rest[digits] == u'.') &&
                 digits + 1 < rest.size() && IsDigit(rest[digits + 1]))))
          ++digits;
        if (digits == 0) return false;
        const std::u16string_view number = rest.substr(0, digits);
        for (const Unit& unit : kUnits) {
          if (rest.substr(digits) != unit.english) continue;
          // A bare "5m" is metres, not millions, unless money is meant.
          if (unit.english == u"m" && currency.empty()) return false;
          text =
              std::u16string(number) + u" " + std::u16string(number == u"1" ? unit.one : unit.many);
          if (!currency.empty()) text += u" " + std::u16string(currency);
          return true;
        }
        return false;
      }))
    return false;
  s.setToken(0, text);
  s.appendSlot(text);
  s.CurrentClass = kClassName;
  s.FoundFlag = 1;
  return true;
}

bool TranslateEnglishOrdinalOrDecade(State& s) {
  constexpr const char* kOrdinalProcedure = "TranslateEnglishOrdinalOrDecade";
  if (!CurrentWordHasDigit(s)) return false;
  const std::u16string key = Lower(SourceWordAt(s, s.SourceIndex));
  size_t digits = 0;
  while (digits < key.size() && IsDigit(key[digits])) ++digits;
  if (digits == 0) return false;
  const std::u16string_view rest = std::u16string_view(key).substr(digits);
  const std::u16string number = key.substr(0, digits);
  // "27th", "2nd": "27.", "2." as Finnish writes an ordinal in digits.
  if (Rule(s, kOrdinalProcedure, 1, [&] { return InWordList(u" st nd rd th ", rest); })) {
    s.setToken(0, number + u".");
    s.appendSlot(number + u".");
    s.CurrentClass = kClassModifier;
    s.FoundFlag = 1;
    return true;
  }
  // "1990s": "1990-luku", inflected as "luku" ("1990-luvulla").
  if (Rule(s, kOrdinalProcedure, 2,
           [&] { return rest == u"s" && digits == 4 && key[digits - 1] == u'0'; })) {
    s.setToken(0, number + u"-luku");
    s.appendSlot(number + u"-luku");
    s.CurrentClass = kClassNoun;
    s.FoundFlag = 1;
    return true;
  }
  return false;
}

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
