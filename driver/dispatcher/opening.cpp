// The opening rules: a partitive after a genitive noun, English object
// pronouns at a clause end, fixed words and names, words ending in a digit,
// plural verbs after a noun subject and clock phrases.
#include "driver/dispatcher/steps.h"
#include "en_fi/helpers/construction_helpers.h"
#include "english/lookup/hyphenated.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "text/escape_marks.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordOpening";

// Person names kept as written; "Tuuli" is also the common noun "wind".
constexpr char16_t kKeptNames[] = u" Aino Tuuli Sauli ";

// The Finnish partitive of an English object pronoun that ends a clause.
struct ClauseEndPronoun {
  std::u16string_view english, partitive, nominative;
};

// The English object pronoun's Finnish partitive ("Help me": "Auta minua")
// and nominative ("than me": "kuin minä"); nullptr for any other word.
const ClauseEndPronoun* FindObjectPronoun(std::u16string_view key) {
  static constexpr ClauseEndPronoun kPronouns[] = {{u"me", u"minua", u"min\u00e4"},
                                                   {u"you", u"sinua", u"sin\u00e4"},
                                                   {u"us", u"meit\u00e4", u"me"},
                                                   {u"them", u"heit\u00e4", u"he"},
                                                   {u"him", u"h\u00e4nt\u00e4", u"h\u00e4n"},
                                                   {u"her", u"h\u00e4nt\u00e4", u"h\u00e4n"},
                                                   {u"it", u"sit\u00e4", u"se"}};
  for (const ClauseEndPronoun& p : kPronouns) {
    if (key == p.english) return &p;
  }
  return nullptr;
}

// A clock time as written after "kello": "9" is "09:00", "12" is "12:00",
// anything longer ("9.30") stays. A genitive ":n" is removed and marks the
// slot the time will take.
std::u16string ClockTime(State& s, std::u16string key) {
  if (EndsWith(key, u":n")) {
    key = ReplaceAll(key, u":n", u"");
    s.setGenitiveAt(s.TargetIndex + 1, 1);
  }
  if (Len(key) == 1) return u"0" + key + u":00";
  if (Len(key) == 2) return key + u":00";
  return key;
}

// "kello 9 saakka": the number and the words after it make one slot.
void ClockPhrase(State& s) {
  // A genitive time (":n") is the complement of a postposition after it.
  const bool genitive = EndsWith(NextWord(s), u":n");
  std::u16string time = ClockTime(s, NextWord(s));
  ConsumeNextWord(s);
  struct Lead {
    std::u16string_view word, english;
  };
  bool led = false;
  for (const Lead& lead : {Lead{u"saakka", u"until "}, Lead{u"jälkeen", u"after "},
                           Lead{u"alkaen", u"starting at "}}) {
    if (InRange([&] { return NextWord(s) == lead.word; })) {
      time = std::u16string(lead.english) + time;
      ConsumeNextWord(s);
      led = true;
    }
  }
  // "asti" as "saakka", as the clock-time handler reads both; read on its
  // own it came after the time ("16:00 until").
  if (auto act90003 = Rule(s, kProc, 90003, [&] { return !led && NextWord(s) == u"asti"; })) {
    time = u"until " + time;
    ConsumeNextWord(s);
    led = true;
  }
  // A time with no word before it is a point in time, "at 18:00", as the
  // clock-time handler and the rule for a number after "kello" write it;
  // the bare "18:00" left the English without its preposition. A genitive
  // time stays bare for the postposition after it, which gives the
  // preposition ("kello 11:n ja 13:n välillä": between 11:00 and 13:00).
  if (auto act90002 = Rule(s, kProc, 90002, [&] { return !led && !genitive; })) time = u"at " + time;
  s.LookupKey = time;
  Append(s, time, kClassPhrase);
}

// A -vat/-vät verb after a noun subject: first with the next word as one
// entry, then, after a plural subject, as the verb's stems.
Finish PluralVerbAfterNoun(State& s) {
  s.LookupKey = s.LookupKey + u" " + NextWord(s);
  if (Lookup(s, 0, u"")) {
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  s.LookupKey = Lower(Token(s));
  // Departs from the stems below, whose cut of five letters and "a" reads the past of an -ata
  // verb as its present ("Opiskelijat halusivat": halua, "Students want"): a -sivat form goes on
  // to the analyser, which reads it as that past.
  if (auto act90101 = Rule(s, kProc, 90101, [&] { return EndingIn(s, u" sivat sivät ", 5); })) return Finish::kGoOn;
  // The verb's stems, only after a plural noun subject (the word two back
  // ends in "t").
  if (InRange([&] { return EndsWith(s.token(-2), u"t"); })) {
    for (const auto& [cut, ending] :
         {std::pair{0, u""}, std::pair{3, u"a"}, std::pair{3, u"da"}, std::pair{5, u"a"}}) {
      if (const RuleScope acts90004(s); acts90004.When(TryCandidate(
              s, [&, cut = cut, ending = ending] { Lookup(s, cut, ending); }, [&] {
                // Departs from the step: a stem is taken only as a verb, where any reading was, and "söivät" less five letters plus "a" read "sa", "you" ("Miehet söivät kalaa" gave "Men you fish", now "Men ate fish"); the word is then analysed as usual.
                return !Rule(s, kProc, 90004, [&] { return s.CurrentClass != kClassVerb; });
              })))
        return Finish::kLeave;
    }
  }
  return Finish::kGoOn;
}

// A word that begins with a number and ends in "am", "pm" or an ordinal's
// letters ("5pm", "27th"), or that "am" or "pm" follows.
bool IsTimeOrOrdinal(const State& s, const std::u16string& key) {
  if (NumericValue(key) == 0 || Contains(key, u"-")) return false;
  if (InWordList(u" pm am ", Right(key, 2)) || InWordList(u" st nd rd th ", Right(key, 2)))
    return true;
  // A number with "am" or "pm" as the next word ("10 am", "6 p.m.").
  return InRange([&] {
    return s.token(1) == u" " && InWordList(u" am pm ", ReplaceAll(s.token(2), u".", u""));
  });
}

// The number-expression procedure for the current word. A time or an
// ordinal it writes whole and hands the next word on; here its slot becomes
// the word's answer and the words after it are read as usual.
Finish NumberExpression(State& s) {
  const int target = s.TargetIndex;
  const int source = s.SourceIndex;
  const long codes = Len(s.CodeString);
  s.FoundFlag = 0;
  TranslateNumberExpression(s);
  if (s.FoundFlag > 0) return Finish::kLeave;
  if (s.SourceIndex == source) return Finish::kGoOn;
  s.TargetIndex = target + 1;
  s.CodeString = Left(s.CodeString, codes);
  // A clock time keeps the "am" or "pm" word it consumed, and a date in
  // digits ("27.") the "of" before its month; an "of" after any other
  // ordinal is read as the next word.
  const bool consumed = StartsWith(s.slot(0), u"kello ") || EndsWith(s.slot(0), u".");
  s.SourceIndex = consumed ? s.SourceIndex - 2 : source;
  s.setToken(0, s.slot(0));
  s.LookupKey = Lower(s.slot(0));
  s.CurrentClass = kClassPhrase;
  s.FoundFlag = 1;
  return Finish::kLeave;
}

}  // namespace

// Whether the pronoun's clause holds the Finnish negation verb in an output
// slot before it, written with a negative subject ("Nobody saw us": "kukaan
// ei nähnyt", "Nothing stopped him": "ei mitään"). The slots are read back to
// the clause's start, a comma or a word that opens a clause.
bool NegationInClauseBefore(const State& s) {
  static constexpr std::u16string_view kNegations[] = {u"ei", u"en", u"et", u"emme", u"ette", u"eiv\u00e4t"};
  for (int k = -1; s.TargetIndex + k >= 1; --k) {
    const std::u16string slot = Lower(s.slot(k));
    if (Contains(slot, u",") || InWordList(u" ett\u00e4 kun koska jos ja mutta joka ", LastWord(Trim(slot))))
      return false;
    for (std::u16string_view negation : kNegations) {
      if (ContainsWholeWords(slot, negation)) return true;
    }
  }
  return false;
}

Finish OpeningRules(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  // A time or ordinal day typed as one word goes to the number-expression
  // procedure, which otherwise sees only hyphenated words: "5pm" came out
  // as "5pmillä".
  if (auto act90001 = Rule(s, kProc, 90001, [&] { return s.EnglishSource() && IsTimeOrOrdinal(s, key); })) {
    if (NumberExpression(s) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return s.FinnishSource() && CodesEnd(s, u"01") && Contains(u"aaää", Right(key, 2)) &&
               s.mark(-1) == u"g1";
      })) {
    if (Lookup(s, 1, u"")) return Finish::kLeave;
  }
  const ClauseEndPronoun* pronoun = nullptr;
  const RuleScope acts90005(s);
  // Departs from 2, which reads every separator but a blank as the end of the
  // clause: before a form of "be" typed after opening marks the pronoun is
  // its subject ("It (was) good." gave "Sitä (was) hyvä.").
  const bool opens_next = s.EnglishSource() && Rule(s, kProc, 90005, [&] {
    return IsBlankBeforeOpeningMarks(Separator(s)) && FindObjectPronoun(key) != nullptr &&
           InWordList(u" am is are was were ", Lower(s.token(2)));
  });
  if (auto act2 = Rule(s, kProc, 2, [&] {
        pronoun = FindObjectPronoun(key);
        return s.EnglishSource() && Separator(s) != u" " && !opens_next && pronoun != nullptr;
      })) {
    std::u16string form(pronoun->partitive);
    const RuleScope acts90801(s);
    // After "than", or the "kuin" of "as ... as", the pronoun is the subject
    // of the comparison and takes the nominative: "older than me" gave
    // "vanhempi kuin minua".
    const bool compared = Rule(s, kProc, 90801, [&] {
      return LowerIs(s.token(-2), u"than") ||
             (LowerIs(s.token(-2), u"as") && s.slot(-1) == u"kuin");
    });
    if (compared) form = std::u16string(pronoun->nominative);
    const RuleScope acts90601(s);
    // Unlike 2, which gives the partitive after "to" as well ("annoin sen
    // häntä"): the pronoun after "to" is the one given, sent or told to, in
    // the allative ("annoin sen hänelle"); "listen to" keeps its partitive.
    const bool recipient =
        !compared && Rule(s, kProc, 90601, [&] { return PronounOfRecipient(s); });
    const RuleScope acts90602(s);
    // Added: a pronoun that ends the clause after "tell", "show", "give" and
    // the like is the one told, shown or given to ("Kerro minulle!").
    const bool given_to =
        !compared && !recipient && Rule(s, kProc, 90602, [&] { return PronounGivenTo(s); });
    if (recipient || given_to) form = std::u16string(AllativePronoun(key));
    // Unlike 2, which gives every object pronoun the partitive: after a verb
    // a total object takes the accusative ("näin hänet."), except after a
    // negation, an ongoing action or a partitive verb ("autoin häntä."), and
    // after a negative subject ("Nobody saw us": "kukaan ei nähnyt meitä").
    if (auto act90701 = (!compared && !recipient && !given_to) ? Rule(s, kProc, 90701, [&] {
          return (CodesEnd(s, u"03") || CodesEnd(s, u"0388")) && !PronounObjectIsPartial(s) &&
                 !NegationInClauseBefore(s);
        }) : RuleNotTried()) {
      form = std::u16string(AccusativePronoun(key));
    }
    Append(s, form, kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return s.TypedWord == u"Perun"; })) {
    AppendGenitive(s, u"Peru", kClassName);
    return Finish::kLeave;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return s.TypedWord == u"example" && NextWord(s) == u"of"; })) {
    s.setToken(2, u"from");
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return InWordList(kKeptNames, s.TypedWord); })) {
    Append(s, s.TypedWord, kClassName);
    return Finish::kLeave;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return EndsInDigit(s.TypedWord); })) {
    Append(s, s.TypedWord, kClassModifier);
    return Finish::kLeave;
  }
  if (auto act7 = Rule(s, kProc, 7,
           [&] { return CodesEnd(s, u"01") && key == u"kannattaa" && s.genitive(-1) > 0; })) {
    Append(s, u"should", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act8 = Rule(s, kProc, 8,
           [&] { return key == u"viestiä" && s.TargetIndex > 1 && s.genitive(-1) > 0; })) {
    AppendPlural(s, u"message", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return s.TypedWord == u"GP"; })) {
    if (InRange([&] { return NextWord(s) == u"practice" || NextWord(s) == u"surgery"; })) {
      Append(s, u"lääkäriasema", kClassNoun);
      ConsumeNextWord(s);
    } else {
      Append(s, u"lääkäri", kClassNoun);
    }
    return Finish::kLeave;
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return s.TypedWord == u"GPs"; })) {
    AppendPlural(s, u"lääkäri", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] {
        return s.FinnishSource() && key != u"eivät" && EndingIn(s, u" vat vät ", 3) &&
               CodesEnd(s, u"01");
      })) {
    if (PluralVerbAfterNoun(s) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act12 = Rule(s, kProc, 12, [&] {
        return s.FinnishSource() && key != u"eivät" && EndingIn(s, u" vat vät ", 3) &&
               CodesEnd(s, u"018801");
      })) {
    if (InRange([&] { return s.slot(-3) == u"and"; })) {
      if (TryCandidate(
              s, [&] { Lookup(s, 3, u"a"); }, [&] { return s.CurrentClass == kClassVerb; })) {
        return Finish::kLeave;
      }
    }
  }
  if (auto act13 = Rule(s, kProc, 13, [&] { return key == u"eu:n" && NextWord(s) == u"linjaa"; })) {
    Append(s, u"EU policy", kClassNoun);
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  if (auto act14 = Rule(s, kProc, 14,
           [&] { return InWordList(u" kello klo ", key) && NumericValue(NextWord(s)) > 0; })) {
    ClockPhrase(s);
    return Finish::kLeave;
  }
  // "kello kolmelta": the hour as a number word. The dictionary knows
  // "kello", so the clock-time handler is called here, before the lookup.
  if (auto act16 = Rule(s, kProc, 16,
           [&] { return key == u"kello" && InWordList(u" lta ltä ", Right(NextWord(s), 3)); })) {
    TranslateClockTime(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
  }
  if (auto act15 = Rule(s, kProc, 15,
           [&] { return NumericValue(key) > 0 && s.SourceIndex > 2 && s.token(-2) == u"kello"; })) {
    s.LookupKey = ClockTime(s, key);
    Append(s, u"at " + s.LookupKey, kClassPhrase);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
