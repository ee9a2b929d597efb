#include "lexicon/lookup.h"
#include "lexicon/adjective_reading.h"

#include <algorithm>
#include <optional>

#include "core/nested_reads.h"
#include "core/ustr.h"
#include "lexicon/blocks.h"
#include "lexicon/files.h"
#include "lexicon/finnish_surnames.h"
#include "lexicon/form_readings.h"
#include "lexicon/given_names.h"
#include "lexicon/name_readings.h"
#include "state/codes.h"
#include "state/slot_words.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "LookUpWord";

// Appends w with class c as the new output slot.
void Append(State& s, std::u16string_view word, int word_class) {
  s.appendSlot(word);
  s.CurrentClass = word_class;
}

// Class tag (":" and the digit) of the first reading, "" when there is none.
std::u16string FirstReadingClass(std::u16string_view readings) {
  const long p = Find(readings, u":");
  return p > 0 ? Mid(readings, p, 2) : std::u16string();
}

// The readings without their first one.
std::u16string DropFirstReading(std::u16string_view readings) {
  const long p = Find(readings, u":");
  return p > 0 ? Mid(readings, p + 2) : std::u16string();
}

bool IsBlank(std::u16string_view text) { return TrimView(text).empty(); }

// Source token i and output slot i, or nothing when there is none. The lookup
// runs inside rule tests too, so it reads the arrays without reporting.
// A view, not a copy: the token may be as long as the line, and the lookup
// runs for every part the compound splitter tries.
std::optional<std::u16string_view> SourceToken(const State& s, int i) {
  if (i < 1 || i > s.SourceTokenCount || i >= static_cast<int>(s.SourceTokens.size())) {
    return std::nullopt;
  }
  return s.SourceTokens[static_cast<size_t>(i)];
}

std::optional<std::u16string> TargetSlot(const State& s, int i) {
  if (i < 1 || i >= static_cast<int>(s.TargetTokens.size())) return std::nullopt;
  return s.TargetTokens[static_cast<size_t>(i)];
}

// The line of the word file that the first offset of the reading names:
// nothing when the offset is not hexadecimal or the read fails.
std::optional<std::u16string> ReadReadingLine(const State& s, std::u16string_view reading) {
  const long comma = Find(reading, u",");
  const long colon = Find(reading, u":");
  long cut = static_cast<long>(reading.size()) + 1;
  if (comma > 0) cut = comma;
  if (colon > 0 && colon < cut) cut = colon;
  const auto offset = ParseHexOffset(reading.substr(0, static_cast<size_t>(cut - 1)));
  if (!offset) return std::nullopt;
  return ReadWordFileLine(s, *offset);
}

// The Finnish cardinals above one, some of which the lexicon also reads as a noun.
constexpr std::u16string_view kFinnishCardinals =
    u" kaksi kolme nelj\u00E4 viisi kuusi seitsem\u00E4n kahdeksan yhdeks\u00E4n kymmenen sata tuhat ";

// The index line of word as a headword of the dictionary, empty when it is
// none. The block of the key being looked up is selected again afterwards.
std::u16string HeadwordLine(State& s, std::u16string_view word) {
  std::u16string key = Lower(word);
  if (key.empty()) return {};
  SelectDictionaryBlock(s, key);
  std::u16string line;
  if (const long found = FindIndexLine(s, key); found > 0) {
    const std::u16string& buffer = SearchBufferText(s);
    const long cr = Find(buffer, u"\r", found + 1);
    if (cr > 0) line = Mid(buffer, found + 1, cr - found - 1);
  }
  std::u16string own = s.StemKey;
  SelectDictionaryBlock(s, own);
  return line;
}

// Whether word is itself a headword of the dictionary that it gives as a verb
// ("kasvaa": grow), read from the word's index line.
bool HeadwordIsVerb(State& s, std::u16string_view word) { return Contains(HeadwordLine(s, word), u":3"); }

// Whether the word after the one looked up is typed in small letters right
// after it and is, as it stands, a noun of the dictionary and no verb ("tie":
// road, in its nominative): a word before it that agrees with it in case is
// its modifier.
bool NominativeNounFollows(State& s) {
  const auto next = SourceToken(s, s.SourceIndex + 1);
  const auto after = SourceToken(s, s.SourceIndex + 2);
  if (!next || !IsBlank(*next) || !after || after->empty() || !IsLetter((*after)[0]) ||
      Lower(*after) != *after) {
    return false;
  }
  const std::u16string line = HeadwordLine(s, *after);
  return Contains(line, u":1") && !Contains(line, u":3");
}

// Finnish determiners that the rules join with the noun after them.
constexpr std::u16string_view kJoiningDeterminers = u" koko eri viime ";

// Forms of "olla" and of the negation verb, which follow a subject and join
// no noun to the word before them.
constexpr std::u16string_view kVerbsAfterSubject =
    u" on oli ovat olivat olisi ei eiv\u00E4t ";

// Steps 4 to 6 of the reading choice: the context decides between an
// adjective and a noun reading.
void ChooseClassFromContext(State& s, std::u16string& wanted, std::u16string_view readings) {
  const std::u16string_view token = SourceToken(s, s.SourceIndex).value_or(u"");
  if (!Contains(token, u"-") && wanted == u":5" && Contains(readings, u":1")) {
    // Punctuation follows the word.
    const auto next = SourceToken(s, s.SourceIndex + 1);
    if (next && !IsBlank(*next)) wanted = u"";
    const RuleScope acts90601(s);
    // Departs from the noun choice for the first word or a word after a noun: a Finnish cardinal
    // with a noun reading before a partitive counts that word ("Kuusi lasta leikki": six
    // children), where the noun reading gave "Spruce child". A verb the dictionary holds as it
    // stands ("kasvaa") is no partitive: the noun is its subject ("Kuusi kasvaa metsässä").
    const bool counting_numeral = Rule(s, kProc, 90601, [&] {
      const auto after = SourceToken(s, s.SourceIndex + 2);
      return s.FinnishSource() && next && IsBlank(*next) && after && Len(*after) > 1 &&
             (after->back() == u'a' || after->back() == u'\u00E4') &&
             InWordList(kFinnishCardinals, s.StemKey) && !HeadwordIsVerb(s, *after);
    });
    const RuleScope acts90101(s);
    // Departs from the noun choice for the first word: a determiner that the rules join with
    // the noun after it keeps its modifier reading there ("Koko perhe": all the family), where
    // the noun reading gave "Size family". Before a form of "olla" or the negation verb (a token
    // may hold it with its verb, "ei ole") there is no noun to join, and the word is the
    // subject ("Koko on väärä": the size is wrong).
    const bool joining_determiner = Rule(s, kProc, 90101, [&] {
      const auto after = SourceToken(s, s.SourceIndex + 2);
      return s.FinnishSource() && s.CodeString.empty() && next && IsBlank(*next) &&
             InWordList(kJoiningDeterminers, s.StemKey) && after &&
             !InWordList(kVerbsAfterSubject, Lower(FirstWord(*after)));
    });
    // The previous word is a noun or a name, or this is the first word.
    if (!counting_numeral && !joining_determiner && NumericValue(Right(s.CodeString, 2)) < 3)
      wanted = u":1";
    // The last word of the sentence.
    if (s.SourceIndex + 1 >= s.SourceTokenCount) wanted = u":1";
  }
  // The hyphen first: a long hyphenated token has one near its start.
  if (!Contains(token, u"-") && !Contains(token, u" ")) {
    if (wanted == u":5" && s.PluralFlag > 0 && s.PossessiveBeforeFlag > 0) wanted = u":1";
    if (wanted == u":5" && CodesEnd(s, u"01") && Contains(readings, u":1")) {
      wanted = u":1";
    }
  }
  if (!wanted.empty() && !Contains(readings, wanted)) wanted = FirstReadingClass(readings);
}

// Step 9: the readings from the first one of the wanted class on; all of them
// when none has it.
std::u16string FindReading(std::u16string readings, std::u16string_view wanted,
                           std::u16string_view all) {
  while (!IsBlank(readings)) {
    const long p = Find(readings, u":");
    if (p == 0) {
      readings.clear();
      break;
    }
    if (Mid(readings, p, 2) == wanted) return readings;
    readings = DropFirstReading(readings);
  }
  return std::u16string(all);
}

// Records and appends a translation read for the class tag wanted.
void RecordTranslation(State& s, std::u16string_view wanted) {
  const std::u16string digit = Right(wanted, 1);
  s.EntryRecord = s.StemKey + u"{" + digit + u"}" + s.TranslationLine;
  s.CurrentClass = static_cast<int>(NumericValue(digit));
  s.LastLookupClass = s.CurrentClass;
  Append(s, s.TranslationLine, s.CurrentClass);
}

void NotFound(State& s) {
  s.FoundFlag = 0;
  s.FoundPosition = 0;
}

// Whether the word looked up is the typed Finnish word itself, or the base
// form of it that a cut ending leaves ("Mäkisen": mäkinen, "Marjalta":
// marja), written with a capital and small letters after the first word of
// the sentence. Such a word that is also a name (Matti, Virta, Lahti) is the
// name; at the start of a sentence the capital tells nothing.
bool CapitalisedInsideSentence(const State& s, int strip_count, std::u16string_view ending) {
  if (!s.FinnishSource()) return false;
  const std::u16string_view token = SourceToken(s, s.SourceIndex).value_or(u"");
  if (token.empty()) return false;
  if (strip_count == 0 && ending.empty()) {
    if (!LowerIs(token, s.StemKey)) return false;
  } else if (!LowerIs(token, s.LookupKey) || Len(s.StemKey) < 3 ||
             !StartsWith(s.LookupKey, Left(s.StemKey, 3))) {
    return false;
  }
  if (!IsLetter(token[0]) || LowerIs(token.substr(0, 1), token.substr(0, 1))) return false;
  if (token.size() > 1 && Upper(token) == token) return false;
  for (int i = 1; i < s.SourceIndex; ++i) {
    const std::u16string_view earlier = SourceToken(s, i).value_or(u"");
    for (const char16_t c : earlier) {
      if (IsLetter(c) || IsDigit(c)) return true;
    }
  }
  return false;
}

// Whether the word looked up is a capitalised Finnish surname in -nen typed
// as the sentence's first word, in its nominative ("Mäkinen", "Lehtinen"): a
// word of a people or a place in -lainen or -läinen ("Venäläinen") is none.
bool SurnameOpeningSentence(const State& s, int strip_count, std::u16string_view ending) {
  if (!s.FinnishSource() || strip_count != 0 || !ending.empty()) return false;
  const std::u16string_view token = SourceToken(s, s.SourceIndex).value_or(u"");
  if (token.size() < 6 || !LowerIs(token, s.StemKey) || !BeginsWithCapital(token) || Upper(token) == token) return false;
  if (!EndsWith(s.StemKey, u"nen") || EndsWith(s.StemKey, u"lainen") || EndsWith(s.StemKey, u"l\u00E4inen")) return false;
  for (int i = 1; i < s.SourceIndex; ++i) {
    for (const char16_t c : SourceToken(s, i).value_or(u"")) {
      if (IsLetter(c) || IsDigit(c)) return false;
    }
  }
  return true;
}

// Whether the hit is a name that the dictionary holds as itself alone
// ("pekka": Pekka, a single proper-name reading).
bool NameOfItsOwn(const State& s) {
  if (s.CurrentClass != kClassName) return false;
  const long colon = Find(s.SavedEntryLine, u":");
  if (colon == 0 || Find(s.SavedEntryLine, u":", colon + 1) > 0) return false;
  const std::u16string text = s.slot(0);
  return !text.empty() && LowerIs(text, s.StemKey) && BeginsWithCapital(text);
}

// Whether the source word can be the given name found: a first name of the
// name lists is read only for the word itself, or for a word written with a
// capital that is one of the name's cases ("Pekalle": Pekka, "Tuomakselle":
// Tuomas). A small word that a cut
// ending makes look like one ("kalleimman", "YK-joukot"), or a compound that
// begins like one ("Kaukoliikenne"), is no name. In a hyphenated word each
// part is a word of its own ("Anna-Liisan", "Ben-Amor").
bool TypedAsName(const State& s) {
  if (!InWordList(s.MaleFirstNames, s.StemKey) && !InWordList(s.FemaleFirstNames, s.StemKey)) {
    return true;
  }
  const std::u16string_view whole = SourceToken(s, s.SourceIndex).value_or(u"");
  const auto typed_as_name = [&](std::u16string_view token) {
    if (LowerIs(token, s.StemKey)) return true;
    if (token.empty() || !IsLetter(token[0]) || !BeginsWithCapital(token)) return false;
    if (Len(s.StemKey) < 3 || !StartsWith(Lower(token), Left(s.StemKey, 3))) return false;
    if (Len(token) - Len(s.StemKey) <= 4) return true;
    // A name in "-s" declines on a stem in "-kse-" ("Elias": "Eliakselle",
    // "Tuomas": "Tuomaksella"), which is three letters longer than the name.
    if (!EndsWith(s.StemKey, u"s")) return false;
    const std::u16string stem = Left(s.StemKey, Len(s.StemKey) - 1) + u"kse";
    return StartsWith(Lower(token), stem) && Len(token) - Len(stem) <= 4;
  };
  if (typed_as_name(whole)) return true;
  size_t start = 0;
  for (size_t hyphen = whole.find(u'-'); hyphen != std::u16string_view::npos;
       hyphen = whole.find(u'-', start)) {
    if (typed_as_name(whole.substr(start, hyphen - start))) return true;
    start = hyphen + 1;
  }
  return start > 0 && typed_as_name(whole.substr(start));
}

// Whether the Finnish word being looked up was typed with a small first
// letter, so that it is no proper name.
bool TypedInLowerCase(const State& s) {
  if (!s.FinnishSource()) return false;
  const std::u16string_view token = SourceToken(s, s.SourceIndex).value_or(u"");
  return !token.empty() && IsLetter(token[0]) && !BeginsWithCapital(token);
}

// English verbs of coming and leaving, in their forms: after them a Finnish
// word in -sta or -stä tells where from, and is no partitive object.
constexpr std::u16string_view kVerbsOfComingOrLeaving =
    u" come comes coming came left leave leaves leaving return returns returning returned"
    u" arrive arrives arriving arrived move moves moving moved flee flees fleeing fled"
    u" escape escapes escaping escaped ";

// English verbs whose object is a person, in their forms: after them the
// partitive of a -nen surname is the person ("Ministeri tapasi Heinosta
// eilen.": met Heinonen), not a given name's elative.
constexpr std::u16string_view kVerbsTakingAPerson =
    u" meet meets met meeting interview interviews interviewed interviewing help helps helped helping"
    u" thank thanks thanked thanking praise praises praised praising criticise criticises criticised"
    u" criticising criticize criticizes criticized criticizing accuse accuses accused accusing"
    u" support supports supported supporting congratulate congratulates congratulated congratulating"
    u" greet greets greeted greeting blame blames blamed blaming love loves loved loving ";

// Whether the word being looked up follows a verb of the list, or such a
// verb and one word between ("Hän tuli eilen Ahosta."); the slots before the
// word's own, from the first. The loop stops at the first slot: reading the
// one before it is out of range, which would keep a rule that asks for no
// such verb from firing near a sentence's start ("Puhuimme Timosta." under
// the elative of a given name), while a rule that asks for the verb is false
// there either way.
bool AfterVerbOf(const State& s, std::u16string_view verbs) {
  int words = 0;
  for (int back = 1; back < s.TargetIndex && words < 2; ++back) {
    const std::u16string& before = s.slot(-back);
    if (IsBlank(before)) continue;
    ++words;
    if (InWordList(verbs, LastWord(Trim(before)))) return true;
  }
  return false;
}

bool AfterVerbOfComingOrLeaving(const State& s) { return AfterVerbOf(s, kVerbsOfComingOrLeaving); }

thread_local bool adjective_reading_wanted = false;

}  // namespace

AdjectiveReadingScope::AdjectiveReadingScope() : before_(adjective_reading_wanted) {
  adjective_reading_wanted = true;
}
AdjectiveReadingScope::~AdjectiveReadingScope() { adjective_reading_wanted = before_; }
bool AdjectiveReadingWanted() { return adjective_reading_wanted; }

namespace {

// The reading choice of a main-dictionary hit with EntryReadings set.
void ChooseReading(State& s, int strip_count, std::u16string_view ending) {
  std::u16string& er = s.EntryReadings;
  // After a possessive, an entry that is a verb or an adjective starts with
  // its adjective reading.
  if (s.PossessiveBeforeFlag == 1 && s.EnglishSource() && !s.host->DictionaryWindowVisible()) {
    if (Contains(er, u":3") && Contains(er, u":5") && !Contains(er, u":1") &&
        !Contains(er, u":2") && Mid(er, Find(er, u":") + 1, 1) == u"3") {
      er = DropFirstReading(er);
    }
  }

  const long p = Find(er, u":");
  if (p > 2 && Len(er) == p + 1) {
    s.WantedClass = Right(er, 2);
    ReadCompactEntry(s, s.WantedClass, er);
    return;
  }

  s.WantedClass = FirstReadingClass(er);
  ChooseClassFromContext(s, s.WantedClass, er);
  // Added: a word written with a capital after the sentence's first word that the dictionary also holds as a name takes the name reading ("Virta", "Lahti"), where the first reading made the name a common word ("current", "bay").
  if (auto act90003 = Rule(s, kProc, 90003, [&] { return Contains(er, u":2") && CapitalisedInsideSentence(s, strip_count, ending); })) {
    s.WantedClass = u":2";
  }
  // Added: a capitalised word opening the sentence that the dictionary holds as a Finnish surname in -nen as well as a rare derived word takes the name reading ("Mäkinen tuli kotiin." gave "Hilly to came home.", now "Mäkinen came home."); a word of a people in -lainen keeps its reading.
  if (auto act90005 = Rule(s, kProc, 90005, [&] { return Contains(er, u":2") && s.WantedClass != u":2" && SurnameOpeningSentence(s, strip_count, ending); })) {
    const std::u16string chosen = s.WantedClass;
    s.WantedClass = u":2";
    // Added: such a word with an adjective reading, right before a small-letter noun in the same case, is that noun's adjective ("Kivinen tie on pitkä." gave "Kivinen road is long.", now "The stony road is long.").
    if (auto act90008 = Rule(s, kProc, 90008, [&] { return Contains(er, u":5") && NominativeNounFollows(s); })) {
      s.WantedClass = chosen;
    }
  }
  // Takes the noun reading, not the name reading the entry gives first, of a Finnish word typed in lower case: "ruotsia" is the language, Swedish, and only "Ruotsi" the country.
  if (auto act90701 = Rule(s, kProc, 90701, [&] { return TypedInLowerCase(s) && s.WantedClass == u":2" && Contains(er, u":1"); })) {
    s.WantedClass = u":1";
  }
  // Departs from the choice by the word's place (a noun at the end of the sentence, after a noun, before a mark) for the adjective the degree reader guesses from a comparative or superlative: that place is the degree's, and an entry that gives its adjective reading first keeps it ("Se on nuorempi.": nuori, not the noun "youth").
  if (auto act90702 = Rule(s, kProc, 90702, [&] { return AdjectiveReadingWanted() && FirstReadingClass(er) == u":5"; })) {
    s.WantedClass = u":5";
  }

  if (s.EnglishSource() && ending.empty() && strip_count == 0 && CodesEnd(s, u"90")) {
    if (SourceToken(s, s.SourceIndex - 2) == u"for") s.WantedClass = u":1";
    if (!s.WantedClass.empty() && !Contains(er, s.WantedClass)) s.WantedClass = u":5";
  }

  s.FullReadings = er;
  if (IsBlank(er)) return NotFound(s);
  er = FindReading(er, s.WantedClass, s.FullReadings);

  auto line = ReadReadingLine(s, er);
  if (!line) return NotFound(s);
  s.TranslationLine = *line;
  if (!s.TranslationLine.empty() && s.TranslationLine[0] < u'!') s.TranslationLine.erase(0, 1);
  s.PumpEvents();

  RecordTranslation(s, s.WantedClass);
  s.Headword = s.StemKey;
  if (s.TargetIndex >= 0 && s.TargetIndex < static_cast<int>(s.SlotReadings.size())) {
    s.SlotReadings[static_cast<size_t>(s.TargetIndex)] = er;
  }
  s.FullReadingsCopy = s.FullReadings;
  s.PumpEvents();
}

// Fixed words that are appended as they are, without a lookup.
bool LookUpFixedWord(State& s) {
  const std::u16string& key = s.LookupKey;
  // Every lookup passes here: a key that can be none of the fixed words is
  // let through at once (the first letters of the surnames and "jr", and
  // the English case prepositions).
  if (!s.EnglishSource() && (key.empty() || (key[0] != kBuiltInSurname[0] &&
                                             key[0] != kVerbSurname[0] && key[0] != u'j'))) {
    return false;
  }
  // Each surname list holds one name, so being in it is being that name. The
  // typed token is read only where a name needs it: this runs for every
  // lookup.
  const auto typed_is = [&](std::u16string_view form) {
    // A lookup that reads the typed word is never a plain miss: its answer
    // depends on more than the key and the dictionary.
    ++LookupActivity().other_work;
    const int i = s.SourceIndex;
    return i >= 1 && i <= s.SourceTokenCount && i < static_cast<int>(s.SourceTokens.size()) &&
           s.SourceTokens[static_cast<size_t>(i)] == form;
  };
  if (key == kBuiltInSurname) {
    Append(s, key, kClassName);
  } else if (key == kVerbSurname &&
             typed_is(std::u16string(1, UpperChar(key[0])) + key.substr(1))) {
    Append(s, s.SourceTokens[static_cast<size_t>(s.SourceIndex)], kClassName);
  } else if (key == u"jr" && typed_is(u"Jr")) {
    Append(s, u"Jr", kClassName);
  } else if (s.EnglishSource() && InWordList(s.CasePrepositions, key)) {
    Append(s, key, kClassPendingPreposition);
  } else {
    return false;
  }
  s.FoundFlag = 1;
  s.FoundPosition = 0;
  return true;
}

}  // namespace

std::u16string UserRecordAt(State& s, long found) {
  const std::u16string& text = s.UserDatabaseText();
  const long start = found + 1;
  const long cr = Find(text, u"\r", start);
  std::u16string record = cr > 0 ? Mid(text, start, cr - start) : Mid(text, start);
  const long comma = Find(record, u",");
  if (comma > 0) record = Left(record, comma - 1);
  return record;
}

// A record edited down to "talo{1}" translates nothing and is passed over,
// so the dictionary answers instead.
long FindUserRecord(State& s, std::u16string_view key) {
  // Most runs have no user database: nothing to build a probe for.
  if (s.UserDatabaseText().empty()) return 0;
  const std::u16string probe = u"\n" + std::u16string(key) + u"{";
  for (long p = Find(s.UserDatabaseText(), probe); p > 0;
       p = Find(s.UserDatabaseText(), probe, p + 1)) {
    const std::u16string record = UserRecordAt(s, p);
    const long b = Find(record, u"}");
    if (b == 0 || !TrimView(Mid(record, b + 1)).empty()) return p;
  }
  return 0;
}

namespace {

// A record of the user database: key "{" digit "}" translation.
void TakeUserRecord(State& s, long found) {
  const std::u16string record = UserRecordAt(s, found);
  s.EntryRecord = record;
  const long b = Find(record, u"}");
  if (b > 0) {
    s.EntryHead = s.Headword = Left(record, std::max(0L, b - 3));
    Append(s, Mid(record, b + 1), static_cast<int>(NumericValue(Mid(record, std::max(1L, b - 1)))));
  } else {
    // Without "}" neither key nor class can be cut out: the whole record is
    // the translation.
    s.appendSlot(record);
  }
}

// Finnish genitive and partitive endings: the key without "in", "n" or "a".
void TryFinnishCaseEndings(State& s) {
  auto search = [&](long cut) {
    return FindIndexLine(s, std::u16string_view(s.StemKey).substr(0, s.StemKey.size() - cut));
  };
  long cut = 0;
  bool found_in = false;
  const RuleScope acts90002(s);
  // Unlike the cut below, which reads every key in "in" as a genitive: a key in "iin" whose stem ends in "i" is that stem's illative ("lääkäriin": to the doctor, "bussiin"), since an "i" stem's genitive ends in a single "in" ("lääkärin"); it is left to the word-form analysis, which gives the case its "to". Before "päin" (towards) the stem stays as the cut below reads it.
  const bool illative_of_common_i_stem = Rule(s, kProc, 90002, [&] {
        return EndsWith(s.StemKey, u"iin") &&
               !LowerIs(SourceToken(s, s.SourceIndex + 2).value_or(u""), u"p\u00e4in");
      });
  if (EndsWith(s.StemKey, u"in") && !illative_of_common_i_stem) {
    s.FoundPosition = search(2);
    if (s.FoundPosition > 0) {
      s.setGenitiveAt(s.TargetIndex + 1, 1);
      cut = 2;
      found_in = true;
    }
  }
  if (!found_in && EndsWith(s.StemKey, u"n")) {
    s.FoundPosition = search(1);
    if (s.FoundPosition > 0) {
      s.setGenitiveAt(s.TargetIndex + 1, 1);
      cut = 1;
    }
  }
  if (EndsWith(s.StemKey, u"a")) {
    s.FoundPosition = search(1);
    cut = 1;
  }
  if (s.FoundPosition > 0) s.StemKey.resize(s.StemKey.size() - static_cast<size_t>(cut));
}

// Whether the key takes back-vowel endings. The analyser looks one key up
// with ending after ending, so the last key's answer is kept.
bool KeyHasBackVowel(const std::u16string& key) {
  thread_local std::u16string last_key;
  thread_local bool known = false;
  thread_local bool back = false;
  if (!known || key != last_key) {
    back = HasBackVowel(key);
    last_key = key;
    known = true;
  }
  return back;
}

}  // namespace

void LookUpWord(State& s, int strip_count, std::u16string_view ending) {
  const NestedProcedureReads nested;
  // Counted as other work until it ends as a plain miss.
  LookupTally& tally = LookupActivity();
  ++tally.other_work;
  s.PumpEvents();
  NotFound(s);
  const bool may_be_plain = s.FinnishSource() && s.UserDatabaseText().empty();
  // Work counted from here on (the typed word read, a blank key's block)
  // makes a miss other work.
  const unsigned long other_before = tally.other_work;
  if (LookUpFixedWord(s)) return;

  // The cut may not reach the first blank of a phrase key, nor go beyond
  // the key.
  const size_t blank_at = s.LookupKey.find(u' ');
  const long blank = blank_at == std::u16string::npos ? 0 : static_cast<long>(blank_at) + 1;
  if (Len(s.LookupKey) - strip_count < blank || strip_count < 0) return;

  if (ending.size() == 1 && ending[0] == u'0') ending = {};
  NotFound(s);
  s.EntryRecord.clear();
  s.StemKey = s.LookupKey;

  if (strip_count > 0 || !ending.empty()) {
    // The key less its cut letters (never fewer than none, by the test
    // above), then the ending, put together in place.
    const size_t kept = s.StemKey.size() - static_cast<size_t>(strip_count);
    s.StemKey.resize(kept);
    s.StemKey.append(ending);
    const auto harmonised = [](char16_t c) {
      return c == u'a' || c == u'o' || c == u'u' || c == u'ä' || c == u'ö' || c == u'y';
    };
    if (s.FinnishSource() && std::any_of(ending.begin(), ending.end(), harmonised)) {
      // Vowel harmony: each vowel of the ending becomes its back or front
      // pair, letter by letter, as the whole key's vowels ask.
      const bool back = KeyHasBackVowel(s.LookupKey);
      for (size_t i = kept; i < s.StemKey.size(); ++i) {
        char16_t& c = s.StemKey[i];
        if (back) {
          c = c == u'ä' ? u'a' : c == u'ö' ? u'o' : c == u'y' ? u'u' : c;
        } else {
          c = c == u'a' ? u'ä' : c == u'o' ? u'ö' : c == u'u' ? u'y' : c;
        }
      }
    }
  }

  SelectDictionaryBlock(s, s.StemKey);
  if (IsBlank(s.StemKey)) return;

  if (s.EnglishSource()) {
    if (CodesEnd(s, u"0390") && TargetSlot(s, s.TargetIndex - 1) == u"to") {
      s.PossessiveBeforeFlag = 0;
    }
    const auto before = SourceToken(s, s.SourceIndex - 2);
    if (s.SourceIndex > 2 && before && (EndsWith(*before, u"'s") || EndsWith(*before, u"'"))) {
      s.PossessiveBeforeFlag = 1;
    }
  }

  // Two three-letter keys answered without the dictionary.
  if (s.StemKey.size() == 3 && s.FinnishSource()) {
    if (s.StemKey == u"mui") {
      s.FoundFlag = 1;
      Append(s, u"other", kClassModifier);
      s.PluralFlag = 1;
      return;
    }
    if (s.StemKey == u"jao") {
      s.FoundFlag = 1;
      Append(s, u"share", kClassNoun);
      return;
    }
  }

  // The user's own database first; its oldest record of a key wins.
  s.FoundPosition = FindUserRecord(s, s.StemKey);
  s.PumpEvents();
  if (s.FoundPosition > 0) {
    s.FoundFlag = 1;
    TakeUserRecord(s, s.FoundPosition);
    s.PumpEvents();
    if (s.WordPickMode > 0) s.WordPickMode = 2;
    return;
  }

  // The block of StemKey is still the one selected above: nothing since
  // has changed the key or the selection.
  s.PumpEvents();
  const std::u16string& buffer = SearchBufferText(s);
  s.FoundPosition = FindIndexLine(s, s.StemKey);
  if (s.FoundPosition > 0) s.Headword = s.StemKey;

  if (s.FinnishSource() && s.FoundPosition == 0 && strip_count == 0 && ending.empty() &&
      Len(s.StemKey) > 4) {
    TryFinnishCaseEndings(s);
  }
  if (s.EnglishSource() && s.FoundPosition == 0 && EndsWith(s.StemKey, u"ise")) {
    s.FoundPosition = FindIndexLine(s, Left(s.StemKey, Len(s.StemKey) - 2) + u"ze");
  }
  s.PumpEvents();
  // Added: a listed surname that the dictionary lacks, reached as the base form of the capitalised word typed, is that name ("Salonen tuli kotiin." gave "Salon to came home.", now "Salonen came home."; "Turusen mukaan talous kasvaa." gave "Turku according to"); the partitive of a -nen surname, which is also a place's elative ("Turusta"), has no base form here.
  if (auto act90011 = (s.FinnishSource() && s.FoundPosition == 0) ? Rule(s, kProc, 90011, [&] {
        const std::u16string_view token = SourceToken(s, s.SourceIndex).value_or(u"");
        return WrittenAsName(token) && IsCaseOfFinnishSurname(token, s.StemKey);
      }) : RuleNotTried()) {
    s.FoundFlag = 1;
    s.Headword = s.StemKey;
    Append(s, UpperChar(s.StemKey[0]) + s.StemKey.substr(1), kClassName);
    return;
  }
  if (s.FoundPosition == 0) {
    NotFound(s);
    if (may_be_plain && tally.other_work == other_before) {
      --tally.other_work;
      ++tally.plain_misses;
    }
    return;
  }

  // The index line runs from after the line feed to the next CR.
  const long line_start = s.FoundPosition + 1;
  const long cr = Find(buffer, u"\r", line_start);
  if (cr == 0) return NotFound(s);
  std::u16string line = Mid(buffer, line_start, cr - line_start);
  s.EntryReadings = line;
  s.SavedEntryLine = line;

  // Form readings become the reading of their base class.
  if (s.FinnishSource()) {
    if (Contains(line, u":6")) {
      line = ReplaceAll(line, u":6", u":1");
      s.setGenitiveAt(s.TargetIndex + 1, 1);
    }
    if (Contains(line, u":7")) {
      line = ReplaceAll(line, u":7", u":1");
      s.setGenitiveAt(s.TargetIndex + 1, 1);
      s.PluralFlag = 1;
    }
  } else {
    RewriteEnglishFormReadings(line, s.VerbForm);
  }
  s.EntryLine = s.EntryLineCopy = line;
  const long semicolon = Find(line, u";");
  s.EntryHead = Left(line, semicolon);
  s.Headword = Left(line, semicolon - 1);
  if (!Contains(line, u":")) return NotFound(s);
  s.EntryReadings = Mid(line, semicolon + 1);

  s.FoundFlag = 1;
  ChooseReading(s, strip_count, ending);
  // Added: a first name of the name lists that the word is no case of ("kalleimman": Kalle, "Kaukoliikenne") is withdrawn, so the word goes on to the analysers; the name made a common word a person. A part of a hyphenated name is tested by itself ("Anna-Liisan": Anna-Liisa, where the whole word withdrew the name and gave "Give-Liisan"), and a name in "-s" keeps its cases on "-kse-" ("Soitin Eliakselle.": "I called Elias.", not "I called That is A-flat.").
  if (auto act90004 = (s.FoundFlag > 0 && s.FinnishSource()) ? Rule(s, kProc, 90004, [&] { return NameOfItsOwn(s) && !TypedAsName(s); }) : RuleNotTried()) {
    s.TargetIndex -= 1;
    NotFound(s);
  }
  // Added: a name the dictionary holds as itself alone is withdrawn for a Finnish word typed in small letters that does not begin with it, so the word goes on to the analysers ("Kaupunginhallitus lievensi kantaansa kylttien tuomiseksi keskustaan." gave "for Tuominen plaque", now "for bringing the plaque"; "kahdenkeskisessä" gave "two Keskinen"); a place opening a small-letter compound keeps it ("tamperelaisia"), and so does a case of a listed surname that is no other word ("hän tapasi virtasen eilen." would give "river").
  if (auto act90006 = (s.FoundFlag > 0 && s.FinnishSource()) ? Rule(s, kProc, 90006, [&] {
        const std::u16string token = Lower(SourceToken(s, s.SourceIndex).value_or(u""));
        return NameOfItsOwn(s) && TypedInLowerCase(s) && !StartsWith(token, s.StemKey) &&
               !(IsFinnishSurnameOnly(s.StemKey) && IsCaseOfFinnishSurname(token, s.StemKey));
      }) : RuleNotTried()) {
    s.TargetIndex -= 1;
    NotFound(s);
  }
  // Added: a -nen surname the dictionary holds alone, reached as the partitive of a word in -sta or -stä whose stem is a listed given name, is withdrawn, so the word is read as that name's elative ("Puhuimme Timosta." gave "We spoke Timonen.", now "We spoke about Timo."); after a verb whose object is a person the partitive of a listed surname stays the person ("Ministeri tapasi Heinosta eilen." would give "met from Heino").
  if (auto act90007 = (s.FoundFlag > 0 && s.FinnishSource() && strip_count == 3 && ending == u"nen") ? Rule(s, kProc, 90007, [&] {
        const std::u16string& key = s.LookupKey;
        // A name on a double k, p or t has a weak grade there ("Heikistä"),
        // so "Heikkistä" is Heikkinen's alone.
        const std::u16string given = Left(key, Len(key) - 3);
        const std::u16string last = Mid(given, Len(given) - 2, 2);
        return NameOfItsOwn(s) && (EndsWith(key, u"sta") || EndsWith(key, u"st\u00E4")) &&
               IsListedGivenName(s, given) && last != u"kk" && last != u"pp" && last != u"tt" &&
               !(AfterVerbOf(s, kVerbsTakingAPerson) && IsCaseOfFinnishSurname(key, s.StemKey, true));
      }) : RuleNotTried()) {
    s.TargetIndex -= 1;
    NotFound(s);
  }
  // Added: a -nen surname the dictionary holds alone, reached as the partitive of a word in -sta or -stä right after a verb of coming or leaving, is withdrawn, so the word is read as the elative of the shorter word ("Hän tuli Ahosta." gave "He came Ahonen.", now "He came from Aho.").
  if (auto act90009 = (s.FoundFlag > 0 && s.FinnishSource() && strip_count == 3 && ending == u"nen") ? Rule(s, kProc, 90009, [&] {
        const std::u16string& key = s.LookupKey;
        return NameOfItsOwn(s) && (EndsWith(key, u"sta") || EndsWith(key, u"st\u00E4")) &&
               AfterVerbOfComingOrLeaving(s);
      }) : RuleNotTried()) {
    s.TargetIndex -= 1;
    NotFound(s);
  }
  // Added: a capitalised genitive in -sen right before a postposition that reads as a surname is the person, not a genitive adjective or noun, which never stands alone there ("Mäkisen mukaan talous kasvaa." gave "Hilly according to economy grows.", now "According to Mäkinen, economy grows."; "Lehtisen mukaan" gave "According to leaflet").
  if (auto act90012 = (s.FoundFlag > 0 && s.FinnishSource() && s.CurrentClass != kClassName) ? Rule(s, kProc, 90012, [&] {
        const std::u16string token(SourceToken(s, s.SourceIndex).value_or(u""));
        const std::u16string key = Lower(token);
        return WrittenAsName(token) && EndsWith(key, u"sen") &&
               (s.StemKey == key || s.StemKey == Left(key, Len(key) - 3) + u"nen") &&
               InWordList(u" mukaan mielest\u00E4 kanssa ", Lower(SourceToken(s, s.SourceIndex + 2).value_or(u""))) &&
               ReadsAsFinnishSurname(s, token);
      }) : RuleNotTried()) {
    const std::u16string key = Lower(SourceToken(s, s.SourceIndex).value_or(u""));
    s.setSlotAt(s.TargetIndex, UpperChar(key[0]) + Mid(key, 2, Len(key) - 4) + u"nen");
    s.CurrentClass = kClassName;
  }
}

bool LongerKeyCanBeFound(State& s, const std::u16string& stem) {
  // A shorter stem names another block than its longer keys do.
  if (stem.size() < 3) return true;
  if (BufferHoldsBeforeBlank(s, stem)) return true;
  const std::u16string& user = s.UserDatabaseText();
  if (user.empty()) return false;
  std::u16string probe;
  probe.reserve(stem.size() + 2);
  probe += u'\n';
  probe += stem;
  probe += u' ';
  return Find(user, probe) > 0;
}

bool IsListedGivenName(const State& s, std::u16string_view key) {
  for (const WordList* names : {&s.MaleFirstNames, &s.FemaleFirstNames, &s.EnglishMaleFirstNames,
                                &s.EnglishFemaleFirstNames}) {
    if (InWordList(*names, key)) return true;
  }
  return false;
}

bool WrittenAsName(std::u16string_view typed) {
  if (Len(typed) < 2 || LowerChar(typed[0]) == typed[0]) return false;
  // Then small letters, and a hyphen between two parts that are both
  // written so ("Anna-Liisa", not "Benn-inspired").
  for (size_t i = 1; i < typed.size(); ++i) {
    const char16_t ch = typed[i];
    const bool part_starts = typed[i - 1] == u'-';
    if (ch == u'-') {
      if (part_starts || i + 1 >= typed.size()) return false;
    } else if (part_starts ? LowerChar(ch) == ch : UpperChar(ch) == ch) {
      return false;
    }
  }
  return true;
}

bool IsTypedGivenName(const State& s, std::u16string_view typed, bool before_surname) {
  if (!WrittenAsName(typed)) return false;
  const std::u16string key = Lower(typed);
  if (IsNoGivenNameHere(key)) return false;
  if (IsCommonGivenName(key, s.EnglishSource())) return true;
  if (!before_surname) return false;
  return GivenNameIsAlsoWord(s, key) ||
         (IsListedGivenName(s, key) &&
          !InWordList(u" man boy father grandfather uncle woman girl mother grandmother aunt queen ", key));
}

void LookUpLeavingNoTrace(State& s, const std::u16string& key, const std::function<void(State&)>& read) {
  const NestedProcedureReads nested;
  Trial trial(s);
  const std::u16string saved_key = s.LookupKey;
  const std::u16string saved_stem = s.StemKey;
  const std::u16string saved_readings = s.FullReadings;
  const int saved_found = s.FoundFlag;
  s.LookupKey = key;
  s.StemKey = key;
  s.FullReadings.clear();
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  read(s);
  trial.Undo();
  s.LookupKey = saved_key;
  s.StemKey = saved_stem;
  s.FullReadings = saved_readings;
  s.FoundFlag = saved_found;
}

std::optional<int> OwnEntryClass(State& s, std::u16string_view word) {
  const std::u16string key = Lower(word);
  if (key.empty()) return std::nullopt;
  // The lookup reads a key it does not hold as an inflected form of a
  // shorter one ("virtan" as the genitive of "virta"); only an entry for the
  // word itself counts, the one whose stem stays the whole key.
  std::optional<int> found;
  LookUpLeavingNoTrace(s, key, [&](State& probed) {
    if (probed.FoundFlag > 0 && probed.StemKey == key) found = probed.CurrentClass;
  });
  return found;
}

bool KnownWordOrName(State& s, std::u16string_view word) {
  const std::u16string key = Lower(word);
  if (key.empty()) return false;
  if (IsListedGivenName(s, key)) return true;
  return OwnEntryClass(s, key).has_value();
}

void ReadCompactEntry(State& s, std::u16string& wanted_class, std::u16string& readings) {
  const bool window = s.host->DictionaryWindowVisible();
  if (wanted_class.empty()) wanted_class = FirstReadingClass(readings);
  if (window) {
    ChooseClassFromContext(s, wanted_class, readings);
    s.FullReadings = readings;
    if (IsBlank(readings)) return NotFound(s);
    readings = FindReading(readings, wanted_class, s.FullReadings);
  }

  auto line = ReadReadingLine(s, readings);
  if (!line) return NotFound(s);
  s.TranslationLine = *line;
  const long semicolon = Find(s.TranslationLine, u";");
  if (semicolon > 0) s.TranslationLine = Left(s.TranslationLine, semicolon - 1);
  s.PumpEvents();
  RecordTranslation(s, wanted_class);
  if (!window) return;

  // With the dictionary window open: a capitalised verb after a word that
  // went to the output untranslated is not taken.
  const auto previous_token = SourceToken(s, s.SourceIndex - 2);
  const auto previous_slot = TargetSlot(s, s.TargetIndex - 2);
  const auto token = SourceToken(s, s.SourceIndex);
  if (s.TargetIndex > 2 && s.CurrentClass == kClassVerb && previous_token && previous_slot &&
      token && *previous_token == *previous_slot && NumericValue(*previous_slot) == 0 &&
      BeginsWithCapital(*token)) {
    s.FoundFlag = 0;
    s.TargetIndex -= 1;
  }
  s.PossessiveBeforeFlag = 0;
  s.FullReadingsCopy = s.FullReadings;
  s.PumpEvents();
}

void ReadFirstTranslation(State& s, std::u16string& target) {
  if (auto line = ReadReadingLine(s, s.EntryReadings)) target = *line;
}

}  // namespace kelvor
