#include "driver/typed_in_capitals.h"

#include <string>

#include "core/nested_reads.h"
#include "core/ustr.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/trial.h"
#include "text/escape_marks.h"
#include "text/split_sentences.h"

namespace kelvor {

namespace {

// What the dictionary makes of a word in small letters.
enum class HeldAs { kWord, kNameOnly, kCapitals, kUnknown };

// Whether every reading the lookup left is a name's (class 2): FullReadings
// lists the readings of an entry with several ("…:1…:2"), CurrentClass
// holds the one of an entry with one.
bool OnlyNameReadings(const State& s) {
  const std::u16string& readings = s.FullReadings;
  if (readings.empty()) return s.CurrentClass == 2;
  bool any = false;
  for (size_t at = readings.find(u':'); at != std::u16string::npos; at = readings.find(u':', at + 1)) {
    if (at + 1 >= readings.size() || !IsDigit(readings[at + 1])) continue;
    if (readings[at + 1] != u'2') return false;
    any = true;
  }
  return any;
}

// Whether the reading the entry gives first is a name's: a Finnish country
// is also its language ("suomi", "norja"), and the name comes first.
bool FirstReadingIsName(const State& s) {
  const std::u16string& readings = s.FullReadings;
  if (readings.empty()) return s.CurrentClass == 2;
  const size_t at = readings.find(u':');
  return at != std::u16string::npos && at + 1 < readings.size() && readings[at + 1] == u'2';
}

// The lookup leaves no trace, as KnownWordOrName's does. For an English
// source only an entry for the word itself counts; a Finnish word may be
// read as a form of its entry ("helsingin" of "helsingi"). A name is a word
// whose readings are all names' (English: "london", "monday"), or whose
// first reading is a name's and whose translation begins with a capital
// (Finnish: a month or a day, "syyskuu": "september", is written small).
HeldAs DictionaryHolds(State& s, const std::u16string& key) {
  const NestedProcedureReads nested;
  Trial trial(s);
  const std::u16string saved_key = s.LookupKey;
  const std::u16string saved_stem = s.StemKey;
  const std::u16string saved_readings = s.FullReadings;
  const int saved_found = s.FoundFlag;
  s.LookupKey = key;
  s.StemKey = key;
  s.FullReadings.clear();
  LookUpWord(s, 0, u"");
  HeldAs held = s.FoundFlag > 0 ? HeldAs::kWord : HeldAs::kUnknown;
  if (s.FoundFlag > 0 && (s.StemKey == key || s.FinnishSource())) {
    const std::u16string translation = Trim(s.slotAt(s.TargetIndex));
    if (translation.size() >= 2 && Upper(key) == translation) {
      held = HeldAs::kCapitals;
    } else if (s.FinnishSource() ? FirstReadingIsName(s) && BeginsWithCapital(translation) && IsLetter(translation[0])
                                 : OnlyNameReadings(s)) {
      held = HeldAs::kNameOnly;
    }
  }
  trial.Undo();
  s.LookupKey = saved_key;
  s.StemKey = saved_stem;
  s.FullReadings = saved_readings;
  s.FoundFlag = saved_found;
  return held;
}

// The endings of the local cases after a stem that ends in a vowel: where
// something is, comes from, goes to.
constexpr std::u16string_view kLocalCaseEndings[] = {
    u"ssa", u"ss\u00e4", u"sta", u"st\u00e4", u"lla", u"ll\u00e4", u"lta", u"lt\u00e4", u"lle"};

bool IsFinnishVowel(char16_t c) { return Contains(u"aeiouy\u00e4\u00f6", std::u16string(1, c)); }

// A Finnish word not found as it stands that is a name of the dictionary
// with a case ending after it ("LONTOOSSA"). A local case is also read off
// the stem it takes: the illative's lengthened vowel ("RUOTSIIN",
// "NORJAAN") and the "e" of a name in "-i" ("SUOMEEN", "SUOMESTA"), so that
// a country that is also its language is read as the country, as its
// capital says when typed in ordinary case ("Ruotsiin": "to Sweden").
HeldAs FinnishNameWithEnding(State& s, const std::u16string& word) {
  static constexpr std::u16string_view kEndings[] = {
      u"n", u"ssa", u"ss\u00e4", u"sta", u"st\u00e4", u"lla", u"ll\u00e4", u"lta", u"lt\u00e4", u"lle",
      u"ksi", u"na", u"n\u00e4", u"a", u"\u00e4", u"ta", u"t\u00e4", u"han", u"hin", u"iin", u"seen"};
  for (const std::u16string_view ending : kEndings) {
    if (word.size() < ending.size() + 3 || !EndsWith(word, ending)) continue;
    const std::u16string stem = word.substr(0, word.size() - ending.size());
    if (DictionaryHolds(s, stem) == HeldAs::kNameOnly) return HeldAs::kNameOnly;
  }
  const size_t n = word.size();
  std::u16string stem;
  if (n >= 6 && word[n - 1] == u'n' && word[n - 2] == word[n - 3] && IsFinnishVowel(word[n - 2])) {
    stem = word.substr(0, n - 2);
    if (DictionaryHolds(s, stem) == HeldAs::kNameOnly) return HeldAs::kNameOnly;
  }
  for (const std::u16string_view ending : kLocalCaseEndings) {
    if (n >= ending.size() + 4 && EndsWith(word, ending)) stem = word.substr(0, n - ending.size());
  }
  if (!stem.empty() && stem.back() == u'e' &&
      DictionaryHolds(s, stem.substr(0, stem.size() - 1) + u"i") == HeldAs::kNameOnly) {
    return HeldAs::kNameOnly;
  }
  return HeldAs::kUnknown;
}

bool IsLetterTyped(char16_t c) { return c != kDigitHyphenMark && IsLetter(c); }

// A letter, or an apostrophe between two letters ("IT'S", "O'NEILL").
bool InWord(std::u16string_view text, size_t at) {
  return IsLetterTyped(text[at]) ||
         (IsApostropheInWord(text, at) && IsLetterTyped(text[at - 1]) && IsLetterTyped(text[at + 1]));
}

}  // namespace

namespace {

// The words of two letters or more of a sentence without a small letter;
// -1 for a sentence with one.
int WordsInCapitals(std::u16string_view sentence) {
  int words = 0;
  int letters = 0;
  for (size_t at = 0; at <= sentence.size(); ++at) {
    if (at < sentence.size() && sentence[at] != u' ' && sentence[at] != u'\t') {
      if (!IsLetterTyped(sentence[at])) continue;
      if (IsLowerLetter(sentence[at])) return -1;
      ++letters;
      continue;
    }
    if (letters >= 2) ++words;
    letters = 0;
  }
  return words;
}

}  // namespace

bool TypedInCapitals(std::u16string_view sentence) { return WordsInCapitals(sentence) >= 2; }

bool OneWordInCapitals(std::u16string_view sentence) { return WordsInCapitals(sentence) == 1; }

std::u16string InOrdinaryCase(State& s, std::u16string_view sentence) {
  std::u16string out(sentence);
  // A sentence that opens with a number goes on in small letters ("150
  // metres before the goal").
  bool first = true;
  for (size_t at = 0; at < out.size();) {
    if (IsDigit(out[at])) first = false;
    if (!InWord(out, at)) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < out.size() && InWord(out, end)) ++end;
    const std::u16string typed = out.substr(at, end - at);
    std::u16string word = Lower(typed);
    if (s.EnglishSource() && (word == u"i" || StartsWith(word, u"i'") || StartsWith(word, u"i\u2019"))) {
      word[0] = u'I';
    } else {
      const bool before_colon_ending =
          s.FinnishSource() && end + 1 < out.size() && out[end] == u':' && IsLetter(out[end + 1]);
      HeldAs held = DictionaryHolds(s, word);
      if (held == HeldAs::kUnknown && s.FinnishSource()) {
        held = (before_colon_ending || IsListedAbbreviation(word)) ? HeldAs::kCapitals
                                                                   : FinnishNameWithEnding(s, word);
      }
      if (held == HeldAs::kUnknown && IsListedGivenName(s, word)) held = HeldAs::kNameOnly;
      if (s.EnglishSource() && InWordList(s.LanguageNames, word)) held = HeldAs::kNameOnly;
      if (held == HeldAs::kCapitals) {
        word = typed;
      } else if (held == HeldAs::kNameOnly || first) {
        word[0] = UpperChar(word[0]);
      }
    }
    if (first && word[0] != typed[0]) word[0] = typed[0];
    first = false;
    out.replace(at, end - at, word);
    at = end;
  }
  // The splitter writes the "s'" of a plural possessive in small letters
  // only ("THE PLAYERS' MONEY").
  MarkPluralPossessives(out, true);
  return out;
}

std::u16string InCapitals(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c != kDigitHyphenMark) c = UpperChar(c);
  }
  return out;
}

std::u16string TypedAgain(std::u16string_view read) { return InCapitals(ReplaceAll(read, u"xx", u"s'")); }

}  // namespace kelvor
