#include "driver/typed_in_capitals.h"

#include <string>

#include "core/ustr.h"
#include "driver/dispatcher/name_context.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/finnish_surnames.h"
#include "lexicon/given_names.h"
#include "lexicon/lookup.h"
#include "lexicon/name_readings.h"
#include "state/rule.h"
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

// The class digits of the readings the lookup left for key ("15" for a noun
// that is a modifier too), "#" for a form of another entry ("said" of
// "say").
std::u16string ReadingClasses(const State& s, const std::u16string& key) {
  if (s.StemKey != key) return u"#";
  const std::u16string& readings = s.FullReadings;
  if (readings.empty()) return std::u16string(1, static_cast<char16_t>(u'0' + s.CurrentClass % 10));
  std::u16string classes;
  for (size_t at = readings.find(u':'); at != std::u16string::npos; at = readings.find(u':', at + 1)) {
    if (at + 1 < readings.size() && IsDigit(readings[at + 1])) classes += readings[at + 1];
  }
  return classes;
}

// The lookup leaves no trace (LookUpLeavingNoTrace). For an English
// source only an entry for the word itself counts; a Finnish word may be
// read as a form of its entry ("helsingin" of "helsingi"). A name is a word
// whose readings are all names' (English: "london", "monday"), or whose
// first reading is a name's and whose translation begins with a capital
// (Finnish: a month or a day, "syyskuu": "september", is written small).
HeldAs DictionaryHolds(State& s, const std::u16string& key, std::u16string* classes = nullptr) {
  HeldAs held = HeldAs::kUnknown;
  LookUpLeavingNoTrace(s, key, [&](State& probed) {
    if (probed.FoundFlag > 0) held = HeldAs::kWord;
    if (classes != nullptr) *classes = probed.FoundFlag > 0 ? ReadingClasses(probed, key) : std::u16string();
    if (probed.FoundFlag > 0 && (probed.StemKey == key || probed.FinnishSource())) {
      const std::u16string translation = Trim(probed.slotAt(probed.TargetIndex));
      if (translation.size() >= 2 && Upper(key) == translation) {
        held = HeldAs::kCapitals;
      } else if (probed.FinnishSource()
                     ? FirstReadingIsName(probed) && BeginsWithCapital(translation) && IsLetter(translation[0])
                     : OnlyNameReadings(probed)) {
        held = HeldAs::kNameOnly;
      }
    }
  });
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

std::u16string Capitalised(std::u16string word) {
  if (!word.empty()) word[0] = UpperChar(word[0]);
  return word;
}

// What the word after the one that ends at end, after one blank, can be as a
// surname typed in capitals: surely one, a name of the dictionary or a word
// it does not hold ("WATSON"); in English maybe one, a word whose first
// reading is a noun's or the plural of a word that is no verb ("WOOD",
// "SANDERS"); never a verb form or a function word ("SAID", "WILL", "AND").
enum class Surname { kNone, kMaybe, kSure };

// The class digits of the dictionary's own entry for key, empty when it has
// none (a word it reads as a form of another: "donald").
std::u16string OwnEntryClasses(State& s, const std::u16string& key) {
  std::u16string classes;
  DictionaryHolds(s, key, &classes);
  return classes == u"#" ? std::u16string() : classes;
}

// Where the word ends that begins after one blank after the word that ends
// at end; end itself where no word begins there.
size_t EndOfWordAfter(std::u16string_view text, size_t end) {
  if (end + 1 >= text.size() || text[end] != u' ' || !InWord(text, end + 1)) return end;
  size_t stop = end + 1;
  while (stop < text.size() && InWord(text, stop)) ++stop;
  return stop;
}

// The word, in small letters, that begins after one blank after the word
// that ends at end; empty where none does.
std::u16string WordAfter(std::u16string_view text, size_t end) {
  const size_t stop = EndOfWordAfter(text, end);
  return stop == end ? std::u16string() : Lower(text.substr(end + 1, stop - end - 1));
}

// The text after that word, to the end of the text; empty where no word
// follows.
std::u16string_view TextAfterWordAfter(std::u16string_view text, size_t end) {
  const size_t stop = EndOfWordAfter(text, end);
  return stop == end ? std::u16string_view() : text.substr(stop);
}

// An English "-ed" or "-ing" form of a word the dictionary holds, which its
// lookup does not find: "LIKED" of "like", "STOPPED" of "stop", "COACHED".
bool VerbFormOfWord(State& s, const std::u16string& word) {
  for (const std::u16string_view ending : {u"ed", u"ing"}) {
    if (!EndsWith(word, ending) || word.size() <= ending.size() + 2) continue;
    const std::u16string stem = word.substr(0, word.size() - ending.size());
    const std::u16string undoubled =
        stem.size() >= 3 && stem.back() == stem[stem.size() - 2] ? stem.substr(0, stem.size() - 1) : stem;
    if (DictionaryHolds(s, stem) != HeldAs::kUnknown || DictionaryHolds(s, stem + u"e") != HeldAs::kUnknown ||
        DictionaryHolds(s, undoubled) != HeldAs::kUnknown) {
      return true;
    }
  }
  return false;
}

// Two words the dictionary holds written as one ("HEALTHCARE", "ANYMORE",
// "SLAUGHTERHOUSE"), each of three letters or more.
bool CompoundOfWords(State& s, const std::u16string& word) {
  for (size_t cut = 3; cut + 3 <= word.size(); ++cut) {
    if (DictionaryHolds(s, word.substr(0, cut)) == HeldAs::kWord &&
        DictionaryHolds(s, word.substr(cut)) == HeldAs::kWord) {
      return true;
    }
  }
  return false;
}

// In capitals every word is written as in a run of title case, so a listed
// surname that is also a common word is no surname ("PER DAY", "OLGA WILL
// ACT"): the surname test is told a capitalised word follows.
constexpr std::u16string_view kInTitleCase = u"Capitals";

Surname SurnameFollows(State& s, std::u16string_view text, size_t end) {
  if (end + 1 >= text.size() || text[end] != u' ' || !InWord(text, end + 1)) return Surname::kNone;
  size_t stop = end + 1;
  while (stop < text.size() && InWord(text, stop)) ++stop;
  if (stop - end - 1 < 2) return Surname::kNone;
  const std::u16string next = Lower(std::u16string(text.substr(end + 1, stop - end - 1)));
  // A word that may be a surname is none before a noun it qualifies
  // ("SARAH TOP CHOICE").
  const auto maybe = [&] {
    if (stop + 1 >= text.size() || text[stop] != u' ' || !InWord(text, stop + 1)) return Surname::kMaybe;
    size_t after = stop + 1;
    while (after < text.size() && InWord(text, after)) ++after;
    std::u16string classes_after;
    DictionaryHolds(s, Lower(std::u16string(text.substr(stop + 1, after - stop - 1))), &classes_after);
    return !classes_after.empty() && classes_after[0] == u'1' ? Surname::kNone : Surname::kMaybe;
  };
  std::u16string classes;
  HeldAs held = DictionaryHolds(s, next, &classes);
  if (held == HeldAs::kUnknown && s.FinnishSource()) held = FinnishNameWithEnding(s, next);
  if (held == HeldAs::kNameOnly) return Surname::kSure;
  if (held == HeldAs::kUnknown && s.EnglishSource()) {
    // The lookup holds no English inflected form: a verb's "-ed" or "-ing"
    // ("TOM LIKED", "TOM SINGING") and a third person's "-s" ("TOM HOPES")
    // are no surname, a plural in "-s" of a word that is no verb is
    // ("BERNIE SANDERS").
    if (VerbFormOfWord(s, next)) return Surname::kNone;
    if (!EndsWith(next, u"s") || next.size() < 4) return Surname::kSure;
    std::u16string stem_classes;
    const HeldAs stem = DictionaryHolds(s, next.substr(0, next.size() - 1), &stem_classes);
    if (stem == HeldAs::kUnknown) return Surname::kSure;
    return stem_classes.find(u'3') == std::u16string::npos ? maybe() : Surname::kNone;
  }
  return held == HeldAs::kWord && s.EnglishSource() && !classes.empty() && classes[0] == u'1' ? maybe()
                                                                                             : Surname::kNone;
}

// Where the word from `at` to `end` stands alone in round or square
// brackets right after a word ("HEWLETT-PACKARD (HP)", blanks inside the
// brackets allowed), the end of the word before the opening bracket; npos
// elsewhere.
size_t WordBeforeBrackets(std::u16string_view text, size_t at, size_t end) {
  size_t open = at;
  while (open > 0 && text[open - 1] == u' ') --open;
  size_t close = end;
  while (close < text.size() && text[close] == u' ') ++close;
  if (open < 2 || close >= text.size()) return std::u16string_view::npos;
  const bool round = text[open - 1] == u'(' && text[close] == u')';
  const bool square = text[open - 1] == u'[' && text[close] == u']';
  if (!round && !square) return std::u16string_view::npos;
  size_t before = open - 1;
  while (before > 0 && text[before - 1] == u' ') --before;
  return before > 0 && InWord(text, before - 1) ? before : std::u16string_view::npos;
}

// Whether the letters of `abbreviation` are, in order, the first letters of
// the words and hyphen parts that end at `end` ("WORLD HEALTH ORGANIZATION"
// for "WHO", "HEWLETT-PACKARD" for "HP"), small function words between
// them passed over ("BANK OF ENGLAND" for "BOE").
bool InitialsOfWordsBefore(std::u16string_view text, size_t end, std::u16string_view abbreviation) {
  size_t letter = abbreviation.size();
  size_t at = end;
  while (letter > 0) {
    while (at > 0 && (text[at - 1] == u' ' || text[at - 1] == u'-')) --at;
    if (at == 0 || !InWord(text, at - 1)) return false;
    size_t start = at;
    while (start > 0 && InWord(text, start - 1)) --start;
    if (LowerChar(text[start]) == LowerChar(abbreviation[letter - 1])) {
      --letter;
    } else if (!InWordList(u" of and for the ja ", Lower(text.substr(start, at - start)))) {
      return false;
    }
    at = start;
  }
  return true;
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

std::u16string InOrdinaryCase(State& s, std::u16string_view sentence, std::u16string* unknown_left_small) {
  std::u16string out(sentence);
  if (unknown_left_small != nullptr) *unknown_left_small = u" ";
  // A sentence that opens with a number goes on in small letters ("150
  // metres before the goal").
  bool first = true;
  // The word after a given name read as the person's surname takes its
  // capital too.
  bool surname_here = false;
  std::u16string previous_word;
  // Where the sentence's first word ends.
  size_t first_end = std::u16string::npos;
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
    // An article is followed by no given name ("A RANDY GORILLA").
    const std::u16string previous = previous_word;
    previous_word = word;
    const bool surname = surname_here;
    surname_here = false;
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
      // No given name stands after an article ("A RANDY GORILLA"), nor is a surname read as one.
      const bool given_name_can_stand =
          held != HeldAs::kCapitals && !surname && !(s.EnglishSource() && InWordList(u" a an the ", previous));
      // A word that may be a surname follows only a given name the dictionary does not hold as a
      // word of its own ("BERNIE SANDERS"; not "GENE THERAPY", "SUMMER WINDOW").
      const Surname after = given_name_can_stand ? SurnameFollows(s, out, end) : Surname::kNone;
      // A given name that is also a word ("BILL", "HOPE", "KAI") is the name only before a word
      // that reads as a surname, as in ordinary case.
      // In capitals a name that either language reads as a word takes the surname test of a word
      // ("JACK WILSHEREA" in Finnish text), as capitals say nothing of the name.
      const bool surname_follows =
          (IsGivenNameAlsoWord(word, true) || IsGivenNameAlsoWord(word, false))
              ? given_name_can_stand && ReadsAsSurname(s, Capitalised(WordAfter(out, end)), kInTitleCase)
              : after == Surname::kSure ||
                    (after == Surname::kMaybe && (held != HeldAs::kWord || OwnEntryClasses(s, word).empty()));
      // A given name that is also a word is the name before a verb whose subject is a person too
      // ("SARA TULI KOTIIN."), but for a Finnish adverb or particle ("AINA TULEE") and a word that
      // comes by itself before a verb of coming with no person after it ("SADE TULI YLLÄTTÄEN.");
      // "and" and another word tell nothing in capitals ("SUMMER AND AUTUMN").
      const bool person_follows =
          given_name_can_stand && GivenNameIsAlsoWord(s, word) && dispatch::PersonFollows(s, word, WordAfter(out, end), u"", TextAfterWordAfter(out, end)) &&
          !(s.FinnishSource() && ReadsOnlyAsModifierOrParticle(s, word));
      // Added: a given name that a surname follows is the person's name and the surname takes its capital with it, as when the two are typed in ordinary case ("DONALD TRUMP SAID NO." gave "DONALD VALTTI SANOI EI.", now "DONALD TRUMP SANOI EI."); a given name the dictionary lacks is the name alone too ("MATT DAMON VÄHÄTTELEE ..." gave "MATT BELITTLE THE DAMO"); a word the dictionary holds counts only as a name of the given-name table, not of the his/her lists ("PER CENT"); a given name that is also a word is the name only before a word that reads as a surname or a verb of a person, as in ordinary case ("BILL PASSES SENATE VOTE." gave "BILL PASSES SENAATTI ÄÄNI.", now "LASKU LÄPÄISEE SENAATIN ÄÄNI."; "EILEN SARA TULI KOTIIN." gave "YESTERDAY SEDGE CAME HOME.", now "YESTERDAY SARA CAME HOME.").
      if (auto act90088 = given_name_can_stand ? Rule(s, "TranslateText", 90088, [&] {
            return (surname_follows || person_follows || held == HeldAs::kUnknown) &&
                   IsTypedGivenName(s, Capitalised(word), surname_follows || person_follows) &&
                   (held == HeldAs::kUnknown || IsCommonGivenName(word, s.EnglishSource()) || GivenNameIsAlsoWord(s, word));
          }) : RuleNotTried()) {
        held = HeldAs::kNameOnly;
        surname_here = surname_follows;
      }
      if (surname && held != HeldAs::kCapitals) held = HeldAs::kNameOnly;
      // Added: a Finnish word that reads as a surname as typed, of a listed surname that is no other word, takes its capital, so the lookup sees the name and not a word in small letters ("HÄN TAPASI VIRTASEN EILEN." gave "HE MET RIVER YESTERDAY.", now "HE MET VIRTANEN YESTERDAY.").
      if (auto act90090 = (s.FinnishSource() && held != HeldAs::kCapitals && held != HeldAs::kNameOnly)
                              ? Rule(s, "TranslateText", 90090, [&] {
                                  return ReadsAsFinnishSurname(s, typed) &&
                                         IsFinnishSurnameOnly(Lower(FinnishSurnameBaseForm(typed)));
                                })
                              : RuleNotTried()) {
        held = HeldAs::kNameOnly;
      }
      const size_t name_end =
          held != HeldAs::kCapitals && held != HeldAs::kNameOnly && typed.size() >= 2 ? WordBeforeBrackets(out, at, end)
                                                                                     : std::u16string::npos;
      // Added: a word alone in brackets right after the words whose initials it holds is an abbreviation typed after its name and keeps its capitals, as in a line in ordinary case ("COMPUTER AND PRINTER MANUFACTURER HEWLETT-PACKARD (HP) PLANS TO SHED UP TO 33,000 JOBS." gave "... HEWLETT-PACKARD (HV) SUUNNITTELEE ...", now "(HP)"; "THE WORLD HEALTH ORGANIZATION (WHO) WARNED." gave "(JOKA)", now "(WHO)").
      if (auto act90133 = name_end != std::u16string::npos ? Rule(s, "TranslateText", 90133, [&] {
            return InitialsOfWordsBefore(out, name_end, typed);
          }) : RuleNotTried()) {
        held = HeldAs::kCapitals;
      }
      // Added: a part the dictionary lacks after a hyphen, of the sentence's first word, takes a capital as the part before it took the sentence's, a name written so, which the reading of hyphened words keeps whole; inside the sentence both parts stay small alike ("HEWLETT-PACKARD (HP) KERTOI." gave "HEWLETT PACKARD (HP) TOLD.", now "HEWLETT-PACKARD (HP) TOLD.").
      if (auto act90134 = Rule(s, "TranslateText", 90134, [&] {
            return held == HeldAs::kUnknown && at >= 2 && out[at - 1] == u'-' && first_end == at - 1;
          })) {
        held = HeldAs::kNameOnly;
      }
      if (held == HeldAs::kCapitals) {
        word = typed;
      } else if (held == HeldAs::kNameOnly || first) {
        word[0] = UpperChar(word[0]);
      } else if (held == HeldAs::kUnknown && unknown_left_small != nullptr && !VerbFormOfWord(s, word) &&
                 !CompoundOfWords(s, word)) {
        *unknown_left_small += word + u" ";
      }
    }
    if (first && word[0] != typed[0]) word[0] = typed[0];
    if (first) first_end = end;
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
