// Hyphenated Finnish words the dictionary does not hold as written:
// "18-vuotias", "1990-luvulla", "YK-joukot", "EU-myönteinen", "kala-alus".
// One ordered, first-match list over the key; a failed attempt puts the key
// back and takes back every slot it appended before the next one runs.
#include <algorithm>
#include <optional>

#include "core/ustr.h"
#include "finnish/word_handlers/hyphenated_word_steps.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "text/escape_marks.h"

namespace kelvor {

using namespace hyphenated;

namespace {

// Abbreviations written as the first part, with the expansion put in front
// of the rest's translation. The expansion is chosen by the key's first two
// characters, or its first three for the three-letter rows.
constexpr char16_t kAbbreviationPrefixes[] = u" em yk eu me se mm sm gps yle ";
struct Expansion {
  const char16_t* prefix;
  const char16_t* text;
};
constexpr Expansion kExpansions[] = {
    {u"yk", u"United Nations"},
    {u"eu", u"European Union"},
    {u"sm", u"finnish championship"},
    {u"em", u"european championship"},
    {u"mm", u"world championship"},
    {u"se", u"finnish record"},
    {u"me", u"world record"},
    {u"gps", u"GPS"},
    {u"yle", u"YLE"},
};

std::u16string ExpansionOf(const std::u16string& key) {
  std::u16string text;
  for (const Expansion& row : kExpansions) {
    if (StartsWith(key, row.prefix)) text = row.text;
  }
  return text;
}

// Entry: the fixed word, the guard, and the rules on the whole key.
// Returns true when the word is done (or the guard refused it).
bool EntryRules(State& s, std::u16string& whole) {
  if (s.LookupKey == s.LastHyphenWord && s.SourceIndex == s.CompoundGuardPosition) return true;
  if (auto act103 = Rule(s, kProc, 103, [&] { return s.LookupKey == u"f-16-hävittäjien"; })) {
    NewSlot(s, u"F-16 fighter plane", kClassNoun);
    s.PluralFlag = 1;
    s.setGenitive(0, 1);
    return true;
  }
  s.LastHyphenWord = s.LookupKey;
  s.CompoundGuardPosition = s.SourceIndex;
  s.PendingWord.clear();
  whole = s.LookupKey;
  const std::u16string& key = whole;

  if (auto act105 = Rule(s, kProc, 105, [&] { return Right(key, 10) == u"-vuotiaana"; })) {
    NewSlot(s, Left(key, Len(key) - 10) + u"-year-old", kClassName);
    s.PendingWord = u"as";
    return true;
  }
  if (auto act106 = Rule(s, kProc, 106, [&] { return Right(key, 11) == u"-myönteinen"; })) {
    NewSlot(s, u"pro-" + Left(s.TypedWord, Len(s.TypedWord) - 11), kClassName);
    return true;
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        if (LookUp(s)) return true;
        s.LookupKey = ReplaceAll(whole, u"-", u"");
        return LookUp(s);
      })) {
    return true;
  }
  s.LookupKey = whole;
  if (auto act108 = Rule(s, kProc, 108, [&] { return Right(key, 4) != u"tien" && Analyse(s); })) return true;
  s.LookupKey = whole;
  return false;
}

// A first part that is an abbreviation or is typed with a capital.
bool FirstPartRules(State& s, const std::u16string& whole) {
  const long p = Find(whole, u"-");
  if (auto act201 = Rule(s, kProc, 201, [&] {
        if (p == 0 || !InWordList(kAbbreviationPrefixes, Left(whole, p - 1))) return false;
        s.LookupKey = Mid(whole, p + 1);
        if (LookUpElseAnalyse(s)) return true;
        s.LookupKey = ReplaceAll(s.LookupKey, u"-", u"");
        const bool found = LookUp(s);
        s.LookupKey = whole;
        return found;
      })) {
    if (s.CurrentClass == kClassOther && PassesPrepositionTest(s)) SplitLeadingPreposition(s);
    s.setSlot(0, ExpansionOf(whole) + u" " + s.slot(0));
    return true;
  }
  s.LookupKey = whole;
  // Only a first part that begins with a letter: a number-first key such as
  // "1990-luvulla" belongs to the number-prefix rules.
  if (auto act202 = Rule(s, kProc, 202, [&] {
        if (p == 0 || !IsLetter(CharAt(s.TypedWord, 1).c_str()[0]) ||
            !BeginsWithCapital(s.TypedWord)) {
          return false;
        }
        std::u16string held = Left(s.TypedWord, p);
        s.LookupKey = Left(whole, p - 1);
        if (LookUp(s)) {
          held = s.slot(0) + u"-";
          GiveSlotBack(s);
        }
        s.LookupKey = Mid(whole, p + 1);
        if (!LookUpElseAnalyse(s)) return false;
        // The split tests for a leading case preposition itself.
        if (s.CurrentClass == kClassOther) SplitLeadingPreposition(s);
        s.setSlot(0, held + s.slot(0));
        return true;
      })) {
    return true;
  }
  s.LookupKey = whole;
  return false;
}

// Two-part compounds, long keys, "lais-" compounds and fixed endings.
bool TwoPartRules(State& s, const std::u16string& whole) {
  const long p = Find(s.LookupKey, u"-");
  const std::u16string typed_first = Left(Left(s.TypedWord, p), p - 1);
  if (p > 0 && Left(s.TypedWord, p - 1) == Upper(Left(s.TypedWord, p - 1))) {
    static constexpr TextRow kAges[] = {
        {401, u"vuotista"}, {402, u"vuotiaalle"}, {403, u"vuotisjuhlien"}, {404, u"vuotiaana"}};
    const std::u16string first = Left(s.LookupKey, p - 1);
    if (RunRuleRows(
            s, kProc, kAges, [&](const TextRow& a) { return EndsWith(s.LookupKey, a.looks_for); },
            [&](const TextRow& a) {
              s.FoundFlag = 1;
              if (a.rule == 401) s.appendSlot(u"from the " + first), s.CurrentClass = kClassOther;
              if (a.rule == 402) s.appendSlot(u"to the " + first), s.CurrentClass = kClassOther;
              if (a.rule == 403) {
                s.appendSlot(first + u" celebration");
                s.CurrentClass = kClassNoun;
                s.setGenitive(0, 1);
                s.PluralFlag = 1;
              }
              if (a.rule == 404)
                s.appendSlot(u"aged " + Left(s.token(0), p - 1)), s.CurrentClass = kClassPhrase;
              return true;
            }))
      return true;
    s.LookupKey = whole;
  }

  // The first part, translated or as typed, then the second part.
  const long tp = Find(s.TypedWord, u"-");
  if (tp > 0) {
    s.LookupKey = Left(whole, tp - 1);
    const bool first_found = LookUpElseAnalyse(s);
    if (first_found && s.FoundFlag == 1 && Contains(s.slot(0), u"-")) {
      s.setSlot(0, Left(s.LookupKey, tp - 1));
    }
    if (!first_found) {
      NewSlot(s, Left(s.TypedWord, tp - 1), kClassNoun);
    }
    s.LookupKey = Mid(s.TypedWord, tp + 1);
    s.FoundFlag = 0;
    if (LookUpElseAnalyse(s)) {
      if (auto act406 = Rule(s, kProc, 406, [&] { return Left(s.slot(0), 6) == u"to be "; })) {
        std::u16string slot = s.slot(0);
        for (const char16_t* lead : {u"to be a ", u"to be an ", u"to be the "}) {
          ReplaceAllIn(slot, lead, u"");
        }
        s.setSlot(-1, u"to be the " + s.slot(-1) + u"-" + slot);
        GiveSlotBack(s);
        s.CurrentClass = kClassOther;
        return true;
      }
      if (auto act407 = Rule(s, kProc, 407,
               [&] { return s.CurrentClass == kClassOther && PassesPrepositionTest(s); })) {
        SplitLeadingPreposition(s);
      }
      if (auto act408 = Rule(s, kProc, 408, [&] { return s.FoundFlag == 1 && Contains(s.slot(0), u"-"); })) {
        s.setSlot(0, Mid(s.slot(0), Find(s.slot(0), u"-") + 1));
      }
      if (auto act409 = Rule(s, kProc, 409, [] { return true; })) {
        JoinIntoSeparatorSlot(s, u"-");
        return true;
      }
    }
    GiveSlotBack(s);
    s.FoundFlag = 0;
    s.LookupKey = whole;
  }

  if (auto act411 = Rule(s, kProc, 411, [&] { return Len(whole) > 7 && Analyse(s); })) return true;
  s.LookupKey = whole;
  if (auto act412 = Rule(s, kProc, 412, [&] { return Right(whole, 1) == u"a" && LookUp(s, 1); })) return true;
  s.LookupKey = whole;

  if (auto act413 = Rule(s, kProc, 413, [&] {
        if (p < 7 || !InWordList(u" lais- läis- ", Mid(whole, p - 4, 5))) return false;
        s.LookupKey = Left(whole, p - 2) + u"nen";
        if (!LookUp(s)) return false;
        return SecondPartOrGiveBack(s, Mid(whole, p + 1));
      })) {
    JoinIntoSeparatorSlot(s, u" ");
    return true;
  }
  s.LookupKey = whole;

  if (auto act414 = Rule(s, kProc, 414, [&] { return EndsWith(whole, u"-myönteiselle"); })) {
    NewSlot(s, u"pro-" + Left(whole, Len(whole) - 13), kClassName);
    s.PendingWord = u"to";
    return true;
  }
  if (auto act415 = Rule(s, kProc, 415, [&] { return EndsWith(whole, u"-kone"); })) {
    NewSlot(s, ReplaceAll(whole, u"-kone", u" plane"), kClassNoun);
    return true;
  }
  if (auto act416 = Rule(s, kProc, 416, [&] { return EndsWith(whole, u"-matkustajakone"); })) {
    NewSlot(s, ReplaceAll(whole, u"-matkustajakone", u" passenger plane"), kClassNoun);
    return true;
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return tp > 0 && InWordList(u" mielistä mielisiä mielisen ", Right(whole, 8));
      })) {
    NewSlot(s, u"pro-" + typed_first, kClassModifier);
    return true;
  }
  return false;
}

// Capitalised compounds, short endings, three-part keys, a digit after the
// first hyphen, one-character first parts, "-välin" and one fixed word.
bool NameAndEndingRules(State& s, std::u16string& whole) {
  const long tp = Find(s.TypedWord, u"-");
  const std::u16string typed_token = s.token(0);
  if (tp > 0 && BeginsWithCapital(typed_token)) {
    if (auto act501 = Rule(s, kProc, 501, [&] {
          s.LookupKey = Left(s.LookupKey, tp - 1);
          if (!LookUp(s)) return false;
          return SecondPartOrGiveBack(s, Mid(whole, tp + 1));
        })) {
      if (s.CurrentClass == kClassOther && PassesPrepositionTest(s)) SplitLeadingPreposition(s);
      JoinIntoSeparatorSlot(s, u" ");
      return true;
    }
    s.LookupKey = Lower(typed_token);
    if (auto act502 = Rule(s, kProc, 502, [&] {
          s.LookupKey = Mid(s.LookupKey, tp + 1);
          return LookUpElseAnalyse(s);
        })) {
      if (s.CurrentClass == kClassOther && PassesPrepositionTest(s)) SplitLeadingPreposition(s);
      s.setSlot(0, Left(typed_token, tp - 1) + u" " + s.slot(0));
      return true;
    }
    s.LookupKey = Lower(typed_token);
  }

  whole = s.LookupKey;
  // The ending and the letters the lookup cuts.
  static constexpr TextNumberRow kShortEndings[] = {{50401, u"t", 1},  {50402, u"n", 1},
                                                 {50403, u"na", 2}, {50404, u"nä", 2},
                                                 {50405, u"-vastainen", 10}, {50406, u"ja", 2}};
  // A lookup that fails leaves the key as it was for the next row.
  if (RunRuleRows(
          s, kProc, kShortEndings,
          [&](const TextNumberRow& e) {
            s.LookupKey = whole;
            return EndsWith(whole, e.looks_for) && LookUp(s, static_cast<int>(e.number));
          },
          [&](const TextNumberRow& e) {
            if (e.rule == 50401 || e.rule == 50406) s.PluralFlag = 1;
            if (e.rule == 50402) s.setGenitive(0, 1);
            if (e.rule == 50403 || e.rule == 50404) s.PendingWord = u"as";
            if (e.rule == 50405) s.setSlot(0, u"anti-" + s.slot(0));
            return true;
          }))
    return true;
  s.LookupKey = whole;

  const long p = Find(whole, u"-");
  const long q = p > 0 ? Find(whole, u"-", p + 1) : 0;
  if (auto act505 = Rule(s, kProc, 505, [&] {
        if (q == 0) return false;
        std::u16string joined;
        s.LookupKey = Left(whole, p - 1);
        if (!LookUp(s)) return false;
        joined = s.slot(0);
        GiveSlotBack(s);
        s.LookupKey = Mid(whole, p + 1, q - p - 1);
        if (!LookUp(s)) return false;
        joined += u" " + s.slot(0);
        GiveSlotBack(s);
        s.LookupKey = Mid(whole, q + 1);
        if (!LookUp(s)) return false;
        s.setSlot(0, joined + u" " + s.slot(0));
        return true;
      })) {
    return true;
  }
  s.LookupKey = whole;

  if (auto act506 = Rule(s, kProc, 506, [&] {
        if (q == 0 || !IsDigit(CharAt(whole, p + 1).c_str()[0])) return false;
        s.LookupKey = Mid(whole, q + 1);
        return LookUpElseAnalyse(s);
      })) {
    s.setSlot(0, Left(s.TypedWord, q) + s.slot(0));
    return true;
  }
  s.LookupKey = whole;

  if (auto act507 = Rule(s, kProc, 507, [&] {
        if (p != 2) return false;
        s.LookupKey = Mid(whole, 3);
        return LookUpElseAnalyse(s);
      })) {
    s.setSlot(0, Left(s.TypedWord, 2) + s.slot(0));
    return true;
  }
  s.LookupKey = whole;

  if (auto act508 = (p > 0) ? Rule(s, kProc, 508, [&] {
        s.LookupKey = Left(whole, p - 1);
        if (!LookUp(s)) return false;
        return SecondPartOrGiveBack(s, Mid(whole, p + 1));
      }) : RuleNotTried()) {
    if (Contains(s.slot(0), u" ") && s.CurrentClass == kClassOther) SplitLeadingPreposition(s);
    JoinIntoSeparatorSlot(s, u" ");
    s.setGenitive(0, s.genitiveAt(s.TargetIndex + 1));
    return true;
  }
  s.LookupKey = whole;

  if (auto act510 = Rule(s, kProc, 510, [&] { return EndsWith(whole, u"-välin"); })) {
    whole = ReplaceAll(whole, u"-välin", u"");
    s.LookupKey = whole;
    s.setToken(0, whole);
  }
  if (auto act511 = Rule(s, kProc, 511, [&] { return whole == u"tv-haastattelussa"; })) {
    NewSlot(s, u"tv interview", kClassNoun);
    s.PendingWord = u"in";
    return true;
  }
  return false;
}

// The second number pass and the splits into two known parts.
bool SplitRules(State& s, const std::u16string& whole) {
  if (NumberPrefixRules(s, whole, 60100, 60120)) return true;
  s.LookupKey = whole;
  if (auto act602 = Rule(s, kProc, 602, [&] {
        if (LookUp(s)) return true;
        s.LookupKey = ReplaceAll(whole, u"-", u"");
        return LookUp(s);
      })) {
    return true;
  }
  const long tp = Find(s.TypedWord, u"-");
  if (tp == 0) {
    s.LookupKey = whole;
    return false;
  }
  const std::u16string first = Left(s.LastHyphenWord, tp - 1);
  const std::u16string second = Mid(s.LastHyphenWord, tp + 1);

  s.LookupKey = first;
  if (LookUp(s)) {
    s.FoundFlag = 0;
    s.LookupKey = second;
    if (auto act607 = Rule(s, kProc, 607, [&] { return LookUpElseAnalyse(s); })) {
      if (s.CurrentClass == kClassOther) SplitLeadingPreposition(s);
      JoinIntoSeparatorSlot(s, u" ");
      return true;
    }
    s.FoundFlag = 0;
    GiveSlotBack(s);
  }
  if (auto act608 = Rule(s, kProc, 608, [&] { return NumericValue(s.LookupKey) > 0 && s.FoundFlag == 0; })) {
    NewSlot(s, s.LookupKey, kClassNoun);
  }
  if (s.FoundFlag == 0) s.appendSlot(Left(s.TypedWord, tp - 1));
  s.LookupKey = second;
  s.FoundFlag = 0;
  if (LookUp(s)) {
    if (s.CurrentClass == kClassOther && PassesPrepositionTest(s)) SplitLeadingPreposition(s);
  } else {
    Analyse(s);
  }
  if (auto act611 = Rule(s, kProc, 611, [&] { return s.FoundFlag > 0; })) {
    JoinIntoSeparatorSlot(s, u"-");
    s.setGenitive(0, s.genitiveAt(s.TargetIndex + 1));
    return true;
  }
  GiveSlotBack(s);

  const long p = Find(whole, u"-");
  s.LookupKey = Left(whole, p - 1);
  if (auto act617 = Rule(s, kProc, 617, [&] {
        if (!LookUpElseAnalyse(s)) return false;
        const std::u16string held = s.slot(0);
        GiveSlotBack(s);
        s.LookupKey = Mid(whole, p + 1);
        if (!LookUpElseAnalyse(s)) return false;
        if (Contains(s.slot(0), u" ") && s.CurrentClass == kClassOther) {
          SplitLeadingPreposition(s);
          s.CurrentClass = kClassNoun;
        }
        s.setSlot(0, held + u" " + s.slot(0));
        return true;
      })) {
    return true;
  }
  s.LookupKey = whole;
  if (auto act618 = Rule(s, kProc, 618, [&] { return Analyse(s); })) return true;
  s.LookupKey = whole;
  return false;
}

// A range typed before "-välillä": two place names or two numbers joined by
// a hyphen, or an en dash (the splitter writes one between two words as a
// hyphen, one between two numbers as the digit hyphen or its own mark).
// The parts as typed; none when the word is no range.
struct TypedRange {
  std::u16string first;
  std::u16string second;
};
std::optional<TypedRange> RangeBeforeBetween(std::u16string_view typed) {
  constexpr std::u16string_view kBetween = u"-v\u00E4lill\u00E4";
  if (typed.size() <= kBetween.size() ||
      Lower(typed.substr(typed.size() - kBetween.size())) != kBetween) {
    return std::nullopt;
  }
  const std::u16string_view range = typed.substr(0, typed.size() - kBetween.size());
  constexpr char16_t kJoints[] = {u'-', kDigitHyphenMark, kDigitEnDash, kWordEnDash, 0};
  const size_t joint = range.find_first_of(kJoints);
  if (joint == std::u16string_view::npos ||
      range.find_first_of(kJoints, joint + 1) != std::u16string_view::npos) {
    return std::nullopt;
  }
  const std::u16string_view first = range.substr(0, joint);
  const std::u16string_view second = range.substr(joint + 1);
  // A number is its digits; a place name a capital and letters.
  const auto number = [](std::u16string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char16_t c) { return IsDigit(c); });
  };
  const auto name = [](std::u16string_view part) {
    return !part.empty() && IsLetter(part[0]) && BeginsWithCapital(part) &&
           std::all_of(part.begin(), part.end(), [](char16_t c) { return IsLetter(c); });
  };
  if (!((number(first) && number(second)) || (name(first) && name(second)))) return std::nullopt;
  return TypedRange{std::u16string(first), std::u16string(second)};
}

// A part of a range in its reading: a number as typed, a place name as the
// dictionary gives it, or as typed where it has none.
std::u16string RangePartReading(State& s, const std::u16string& part) {
  if (!IsLetter(part[0])) return part;
  s.LookupKey = Lower(part);
  if (!LookUp(s)) return part;
  std::u16string reading = s.slot(0);
  GiveSlotBack(s);
  // Departs from the dictionary's first reading of a capitalised part where that reading is a common word's, in
  // small letters: the part is a place and stays as typed ("Juna kulkee Kotka–Kouvola-välillä." gave "The train
  // goes between eagle and Kouvola.", now "The train goes between Kotka and Kouvola.").
  if (auto act90005 = Rule(s, kProc, 90005, [&] { return !reading.empty() && IsLowerLetter(reading[0]); })) {
    return part;
  }
  return reading;
}

// The English name of the month whose Finnish name is stem and "kuu"
// ("helmi": "February"), as the dictionary holds the month; none for a stem
// of no month.
std::optional<std::u16string> MonthOfStem(State& s, std::u16string_view stem) {
  if (stem.empty() || !std::all_of(stem.begin(), stem.end(), [](char16_t c) { return IsLowerLetter(c); })) {
    return std::nullopt;
  }
  std::optional<std::u16string> month;
  LookUpLeavingNoTrace(s, std::u16string(stem) + u"kuu", [&](State& probed) {
    if (probed.FoundFlag <= 0 || probed.CurrentClass != kClassName) return;
    const std::u16string reading = Trim(probed.slotAt(probed.TargetIndex));
    if (reading.size() < 3 || !std::all_of(reading.begin(), reading.end(), [](char16_t c) { return IsLetter(c); })) {
      return;
    }
    month = UpperFirst(reading);
  });
  return month;
}

// A range of months typed as the first month's stem, a dash and the second
// month in a case ("tammi–helmikuussa"): the two months' English names, the
// second month as typed; none for any other word. The lookups leave no trace.
struct MonthRange {
  std::u16string first;
  std::u16string last;
  std::u16string second_typed;
};
std::optional<MonthRange> MonthsOfRange(State& s, const std::u16string& typed) {
  const size_t joint = typed.find(u'-');
  if (joint == std::u16string::npos || typed.find(u'-', joint + 1) != std::u16string::npos) return std::nullopt;
  const std::u16string second = Lower(typed.substr(joint + 1));
  const size_t month_end = second.find(u"kuu");
  if (month_end == std::u16string::npos || month_end == 0) return std::nullopt;
  const std::optional<std::u16string> first = MonthOfStem(s, Lower(typed.substr(0, joint)));
  const std::optional<std::u16string> last = first ? MonthOfStem(s, second.substr(0, month_end)) : std::nullopt;
  if (!last) return std::nullopt;
  return MonthRange{*first, *last, second};
}

// Departs from reading the range's parts and "välillä" word by word, where "between" then took the
// whole word ("Bussi ajaa Turku–Pori-välillä." gave "The bus drives Between.", now "The bus drives
// between Turku and Pori.").
bool RangeRules(State& s, const std::u16string& whole) {
  const std::optional<TypedRange> range = RangeBeforeBetween(s.TypedWord);
  if (auto act90004 = range ? Rule(s, kProc, 90004, [] { return true; }) : RuleNotTried()) {
    const std::u16string first = RangePartReading(s, range->first);
    const std::u16string second = RangePartReading(s, range->second);
    s.LookupKey = whole;
    // The places keep their capitals in the reading; the rules after read
    // the word as the "välillä" typed after them, so that a capital of the
    // first place gives the word none.
    s.setTypedWord(u"v\u00E4lill\u00E4");
    s.setTypedWordBackup(s.TypedWord);
    // A whole phrase, no postposition that waits for its noun: a noun
    // before it keeps its place ("Lento Helsinki–Tukholma-välillä
    // peruttiin." is "The flight between Helsinki and Stockholm was
    // cancelled.").
    NewSlot(s, u"between " + first + u" and " + second, kClassPhrase);
    return true;
  }
  // Departs from reading a range of months part by part, where the first month's stem was read as a common word
  // and the dash went ("Kurssi pidetään tammi–helmikuussa." gave "The course is being held in January February.",
  // now "The course is being held in January–February."): the second month's reading, the first month and the
  // dash as typed before its name.
  const std::optional<MonthRange> months = MonthsOfRange(s, s.TypedWord);
  if (auto act90006 = months ? Rule(s, kProc, 90006, [] { return true; }) : RuleNotTried()) {
    s.LookupKey = months->second_typed;
    s.FoundFlag = 0;
    if (LookUpElseAnalyse(s) && ContainsWholeWords(Lower(s.slot(0)), Lower(months->last))) {
      // The case's preposition waits for the word, as the path that reads each word of the
      // range leaves it, so that the writer finds the one joint the user typed
      // and gives its dash back; the months are names, as the dictionary
      // holds them.
      const std::u16string reading = ReplaceWholeWords(s.slot(0), Lower(months->last), months->last);
      s.setSlot(0, ReplaceWholeWords(reading, months->last, months->first + u"-" + months->last));
      SplitLeadingPreposition(s);
      s.CurrentClass = kClassName;
      s.LookupKey = whole;
      return true;
    }
    if (s.FoundFlag > 0) GiveSlotBack(s);
    s.FoundFlag = 0;
    s.LookupKey = whole;
  }
  return false;
}

}  // namespace

void TranslateHyphenatedFinnish(State& s) {
  s.PumpEvents();
  std::u16string whole;
  if (EntryRules(s, whole)) return;
  if (RangeRules(s, whole)) return;
  if (FirstPartRules(s, whole)) return;
  if (NumberPrefixRules(s, whole, 300, 31000)) return;
  if (TwoPartRules(s, whole)) return;
  if (NameAndEndingRules(s, whole)) return;
  if (SplitRules(s, whole)) return;
  if (!FallbackRules(s, whole)) s.LookupKey = whole;
}

}  // namespace kelvor
