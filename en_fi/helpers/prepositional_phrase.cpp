// A Finnish noun phrase given the case an English preposition before it
// asks for: "in houses" becomes "taloissa". The English preposition waits in
// an output slot coded "90"; the noun after it is the current word.
#include "en_fi/helpers/prepositional_phrase.h"

#include <string_view>

#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "text/number_points.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/degree_forms.h"
#include "wordforms/finnish/numeral_case_endings.h"
#include "wordforms/finnish/place_names.h"

namespace kelvor {

namespace prepositional_phrase {

namespace {

// What "-minen" becomes after each preposition; the vowel of the ending is
// added by the word's vowel harmony where the row has one.
struct MinenForm {
  std::u16string_view preposition;
  std::u16string_view form;
  bool harmony_vowel;
};
constexpr MinenForm kMinenForms[] = {
    {u"from", u"misest", true}, {u"to", u"miseen", false}, {u"in", u"misess", true},
    {u"on", u"misell", true},   {u"at", u"misell", true},  {u"for", u"misest", true},
};

// Quantity words and adverbs that take no case after a preposition.
constexpr char16_t kCaselessWords[] =
    u" yhtään yhtä vähän joskus jotain eri paljon monta lähes melkein kohtaa pian liian joskus "
    u"aina ";

// The hours of the clock, told after "at". The parts of the day and the
// seasons, told after "in", are listed in the place-noun table.
constexpr char16_t kClockHours[] =
    u" one two three four five six seven eight nine ten eleven twelve ";
// Words that follow a clock hour without making it a count.
constexpr char16_t kAfterAnHour[] =
    u" o'clock sharp in on and or every this tomorrow today tonight at ";

// Verbs whose "for" and a stretch of time is a stretch planned ahead, in the
// translative ("jäimme viikoksi", "lainasin auton päiväksi").
constexpr char16_t kPlannedStretchVerbs[] =
    u" stay stays stayed staying borrow borrows borrowed lend lends lent rent rents rented "
    u"hire hires hired come comes came go goes went leave leaves left move moves moved ";

// Verbs and words of a level kept: the number after their "at" is a value,
// not a time of the clock ("remained at 12", "unchanged at 5").
constexpr char16_t kLevelWords[] =
    u" stay stays stayed staying remain remains remained remaining stand stands stood standing "
    u"hold holds held holding peak peaks peaked settle settles settled hover hovers hovered "
    u"unchanged steady stable ";

// Verbs of buying: the place bought at is where the goods come from.
constexpr char16_t kBuyingVerbs[] = u" buy buys bought buying ";

// Verbs of arriving: the place arrived at or in is where one ends up.
constexpr char16_t kArrivalVerbs[] =
    u" arrive arrives arrived arriving come comes came coming get gets got getting ";

// One of the verbs of `list` stands in the clause before the source word
// `back` words from the current one, at most `words` words back.
bool VerbOfListBefore(const State& s, int back, std::u16string_view list, int words) {
  for (int k = back - 2; k >= back - 2 * words && s.SourceIndex + k >= 1; k -= 2) {
    const std::u16string word = Lower(s.token(k));
    if (InWordList(list, word)) return true;
    if (word == u"," || word == u"." || s.token(k + 1) == u", ") return false;
  }
  return false;
}

// A verb of a planned stretch stands in the clause before the source word
// `back` words from the current one.
bool PlannedStretchVerbBefore(const State& s, int back) {
  return VerbOfListBefore(s, back, kPlannedStretchVerbs, 4);
}

// The preposition "at" or "in" before the current word (after its article
// and one modifier at most) follows a verb of arriving, and the word is a
// place: a place name the dictionary gives with a capital, or a noun of the
// place-noun table that names no time ("arrived at the airport", "arrived in
// Helsinki"; not "arrived at ten" nor "came in the morning").
bool ArrivalAtPlace(const State& s, int preposition_slot) {
  if (!IsEntryOf(u" at in ", s.slotAt(preposition_slot))) return false;
  // A number is no place ("arrived at 11.30" tells when).
  const bool place_name = BeginsWithCapital(s.slot(0)) && BeginsWithCapital(s.TypedWord) &&
                          !EndsInDigit(s.slot(0));
  const PlaceNounSeries series = LookUpPlaceNoun(Lower(LastWord(s.slot(0))));
  if (!place_name && (series == PlaceNounSeries::kNone || series == PlaceNounSeries::kTime))
    return false;
  for (int k = -2; k >= -6 && s.SourceIndex + k > 1; k -= 2) {
    if (!IsEntryOf(u" at in ", LowerCased(s.token(k)))) continue;
    return InWordList(kArrivalVerbs, Lower(s.token(k - 2)));
  }
  return false;
}

// A year as typed: four digits from 1000 to 2099 ("1990", "2024").
bool IsYear(std::u16string_view word) {
  if (word.size() != 4) return false;
  for (char16_t c : word)
    if (!IsDigit(c)) return false;
  return word[0] == u'1' || (word[0] == u'2' && word[1] == u'0');
}

// A decade as the dictionary's compound gives it: digits, a hyphen and
// "luku" ("1990-luku", "80-luku").
bool IsDecade(std::u16string_view word) {
  constexpr std::u16string_view kDecade = u"-luku";
  if (word.size() <= kDecade.size() || !EndsWith(word, kDecade)) return false;
  for (char16_t c : word.substr(0, word.size() - kDecade.size()))
    if (!IsDigit(c)) return false;
  return true;
}

// A year typed directly after "in", its preposition in the given slot.
bool YearAfterIn(const State& s, int preposition_slot) {
  return s.slotAt(preposition_slot) == u"in" && LowerIs(s.token(-2), u"in") && IsYear(s.slot(0)) &&
         s.slot(0) == s.TypedWord;
}

// The number in the current slot, written as it is to stand, closes the
// phrase of the preposition just before it: the preposition is absorbed, so
// a word after the number is no part of the phrase.
void CloseNumberPhrase(State& s, int preposition_slot) {
  SetMarkAt(s, s.TargetIndex, kMarkPreposition);
  SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  s.setSlotAt(preposition_slot, u"");
  AppendCode(s, kCodeAbsorbed);
}

// "a" or "an" and a unit of time follow the current word: a rate ("100
// kilometres an hour", "20 euros a day").
bool RateFollows(const State& s) {
  return InRange([&] {
    return s.token(1) == u" " && IsEntryOf(u" a an ", LowerCased(s.token(2))) && s.token(3) == u" " &&
           IsEntryOf(u" hour day week month year minute second ", LowerCased(s.token(4)));
  });
}

// "vuonna" and the year.
void WriteYearAfterIn(State& s, int preposition_slot) {
  s.setSlot(0, u"vuonna " + s.slot(0));
  CloseNumberPhrase(s, preposition_slot);
}

// A number written as a time of the clock: an hour of the twelve typed
// alone ("5"), an hour to 24 before "o'clock" ("at 15 o'clock"), or an hour
// and two digits of minutes after a colon or a point ("10:30", "6.45",
// "20:00"; the point as the run carries it).
bool IsClockTime(std::u16string_view word, bool before_oclock) {
  constexpr char16_t kMinuteMarks[] = {u':', u'.', kNumberPoint, u'\0'};
  const size_t mark = word.find_first_of(kMinuteMarks);
  const std::u16string_view hour = word.substr(0, mark);
  if (hour.empty() || hour.size() > 2) return false;
  for (char16_t c : hour)
    if (!IsDigit(c)) return false;
  const int hours = static_cast<int>(NumericValue(hour));
  if (mark == std::u16string_view::npos) return hours >= 1 && hours <= (before_oclock ? 24 : 12);
  const std::u16string_view minutes = word.substr(mark + 1);
  if (minutes.size() != 2 || !IsDigit(minutes[0]) || !IsDigit(minutes[1])) return false;
  return hours <= 24 && minutes[0] <= u'5';
}

// A word of the clock follows the number ("at 5 o'clock", "at 10.30 pm").
bool SaidOfTheClock(const State& s) {
  return InRange([&] {
    return s.token(1) == u" " && InWordList(u" o'clock am pm ", LowerCased(s.token(2)));
  });
}

// "o'clock" follows the number.
bool BeforeOClock(const State& s) {
  return InRange([&] { return s.token(1) == u" " && LowerIs(s.token(2), u"o'clock"); });
}

// "kello" and the time, its minutes after a point ("kello 10.30"); an
// "o'clock" after it is said by "kello" and taken with the time.
void WriteClockTime(State& s, int preposition_slot) {
  std::u16string time = s.slot(0);
  for (char16_t& c : time)
    if (c == u':') c = kNumberPoint;
  s.setSlot(0, u"kello " + time);
  CloseNumberPhrase(s, preposition_slot);
  if (BeforeOClock(s)) s.SourceIndex += 2;
}

// Words after a number that end the number's phrase: the number counts no
// noun before them ("from 5 to 10", "to 5 in March", "to 5 and 6").
constexpr char16_t kAfterAClosingNumber[] =
    u" and or but than nor after before since until during per over under between against "
    u"about ago ";

// The number in the current slot ends its phrase: the sentence ends or a mark
// follows it, or a preposition or a conjunction does.
bool NumberClosesPhrase(const State& s) {
  if (!InRange([&] { return s.token(1) == u" "; })) return true;
  return InRange([&] {
    const LowerCased next(s.token(2));
    return InWordList(s.CasePrepositions, next) || InWordList(kAfterAClosingNumber, next);
  });
}

// The case ending a number takes after the preposition: the column's, but
// "to" and "into" ask for the illative ("kasvoi 5:een", "4:ään osaan"), as
// they do of the nouns whose shape allows it ("prosenttiin", "Helsinkiin").
// A value after "at" is the level something stands at, the inessive
// ("pysyi 29:ssä"); the column's adessive reads as "by 29".
std::u16string NumberCase(const State& s, int preposition_slot) {
  const std::u16string preposition = Lower(s.slotAt(preposition_slot));
  if (preposition == u"to" || preposition == u"into") return u"n";
  if (preposition == u"at") return u"ssa";
  return ColumnEnding(s, preposition);
}

// The case ending of a listed place noun after the preposition: "ssa",
// "lla", "sta", "lta" or "lle" (back vowels; the harmony rules follow), "n"
// for the illative, "" where the preposition's own case stands.
std::u16string_view NounSeriesEnding(PlaceNounSeries series, std::u16string_view preposition,
                                     bool bought_at) {
  const bool at = preposition == u"at" || preposition == u"on" || preposition == u"in";
  const bool source = preposition == u"from" || (preposition == u"at" && bought_at);
  const bool goal = preposition == u"to" || preposition == u"into";
  switch (series) {
    case PlaceNounSeries::kInside:
    case PlaceNounSeries::kVehicle:
      if (source) return u"sta";
      if (goal) return u"n";
      if (preposition == u"on" && series == PlaceNounSeries::kInside) return u"";
      return preposition == u"in" || !at ? u"" : u"ssa";
    case PlaceNounSeries::kOpen:
    case PlaceNounSeries::kShore:
      if (series == PlaceNounSeries::kShore && preposition == u"in") return u"";
      if (source) return u"lta";
      if (goal) return u"lle";
      return at ? u"lla" : u"";
    case PlaceNounSeries::kTime:
      return u"";
    case PlaceNounSeries::kNone:
      break;
  }
  // A place the table does not list: bought at is bought from.
  return preposition == u"at" && bought_at ? u"lta" : u"";
}

// The form of a place name that the preposition asks for; "" for a
// preposition that gives no local case.
std::u16string_view PlaceNameForm(const PlaceNameForms& forms, std::u16string_view preposition) {
  if (preposition == u"in" || preposition == u"at") return forms.at;
  if (preposition == u"from") return forms.source;
  if (preposition == u"to" || preposition == u"into") return forms.goal;
  return {};
}

// The modifier before the current noun ends in the local case `from` (in
// its own vowel harmony): it takes the case `to` instead ("isossa" with
// "lla" gives "isolla"). The local cases but the illative share one stem.
void SwapModifierCase(State& s, std::u16string_view from, std::u16string_view to) {
  const std::u16string modifier = s.slot(-2);
  const std::u16string tail = Right(modifier, Len(from));
  if (Len(modifier) <= Len(from) || ReplaceAll(tail, u"\u00e4", u"a") != from) return;
  const bool front = Contains(tail, u"\u00e4") ||
                     (!Contains(tail, u"a") && HarmonyVowel(modifier) == u'\u00e4');
  const std::u16string ending(to);
  s.setSlot(-2, Left(modifier, Len(modifier) - Len(from)) +
                    (front ? ReplaceAll(ending, u"a", u"\u00e4") : ending));
}

void RunParadigm(State& s) {
  std::u16string word = s.slot(0);
  BuildFinnishParadigm(s, kParadigmNoun, word);
  // A superlative takes the stems of "-in" superlatives ("vanhimmassa"), not
  // those of the nouns in -in ("puhelimessa").
  if (IsSuperlativeModifier(s)) (void)FinnishSuperlativeParadigm(s, s.slot(0));
}

}  // namespace

std::u16string StemForm(const State& s, const Phrase& p) {
  const std::u16string word = s.slot(0);
  return Left(word, Len(word) - s.CutCount) + s.ParadigmEndings[p.k];
}

std::u16string Harmonised(const State& s, std::u16string_view ending) {
  const std::u16string word = s.slot(0);
  if (word.empty()) return std::u16string(ending);
  return HarmonyVowel(word) == u'a' ? ReplaceAll(ending, u"\u00e4", u"a")
                                    : ReplaceAll(ending, u"a", u"\u00e4");
}

bool PassesLowerCaseTest(std::u16string_view text) {
  return text.empty() || LowerChar(text[0]) == text[0];
}

void Leave(Phrase& p, Finish said) { p.said = said; }

bool EntryRules(State& s, Phrase& p) {
  const std::u16string word = s.slot(0);
  if (auto act101 = Rule(s, kProc, 101, [&] { return CodesEnd(s, u"90") && EndsWith(word, u"minen"); })) {
    const std::u16string preposition = s.slot(-2);
    std::u16string noun = word;
    for (const MinenForm& row : kMinenForms) {
      if (preposition != row.preposition) continue;
      std::u16string form(row.form);
      if (row.harmony_vowel) form += HarmonyVowel(word);
      noun = ReplaceAll(word, u"minen", form);
    }
    s.setSlot(-2, noun);
    s.TargetIndex -= 2;
    s.CurrentClass = kClassFinnishPostposition;
    SetCodeAt(s, s.TargetIndex, u"61");
    Leave(p, Finish::kHandled);
    return true;
  }
  const bool name_continues = InRange([&] {
    return BeginsWithCapital(s.token(0)) && s.token(1) == u" " && BeginsWithCapital(s.token(2));
  });
  // Added ahead of the name rules, whose capital test a digit passes: a year
  // after "in" is no first word of a name ("In 1990 Finland joined the
  // union." gave "1990 Suomi liitytyssä liitossa."); it is "vuonna" and the
  // year, as the number rules write it.
  if (auto act90807 = Rule(s, kProc, 90807, [&] {
        return CodesEnd(s, u"90") && name_continues && YearAfterIn(s, s.TargetIndex - 2);
      })) {
    WriteYearAfterIn(s, s.TargetIndex - 2);
    Leave(p, Finish::kLeave);
    return true;
  }
  // Inside a proper name of several words: joined to the word before.
  if (auto act102 = Rule(s, kProc, 102, [&] { return CodesEnd(s, u"9001") && name_continues; })) {
    CapitaliseCurrent(s);
    FoldWithBlank(s);
    Leave(p, Finish::kLeave);
    return true;
  }
  if (auto act103 = Rule(s, kProc, 103, [&] { return CodesEnd(s, u"90") && name_continues; })) {
    CapitaliseCurrent(s);
    AppendCode(s, u"01");
    Leave(p, Finish::kLeave);
    return true;
  }
  // "ihmisiä" (people) is inflected as the plural of "ihminen".
  if (auto act104 = Rule(s, kProc, 104, [&] { return s.slot(0) == u"ihmisi\u00e4"; })) {
    s.setSlot(0, u"ihminen");
    s.PluralFlag = 1;
  }
  for (const auto& [rule, form] :
       {std::pair{105, u" ihmisi\u00e4"}, std::pair{106, u" ihmist\u00e4"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, form = form] { return EndsWith(s.slot(0), form); })) {
      s.setSlot(0, ReplaceAll(s.slot(0), form, u" ihminen"));
      s.PluralFlag = 1;
    }
  }
  if (auto act107 = Rule(s, kProc, 107, [&] { return s.slot(-2) == u"for" && s.slot(0) == u"sadat"; })) {
    s.setSlot(0, u"satoihin");
    return FinishPhraseWith(s, p, u"01");
  }
  // Unlike 108, whose list lacks them: "enemmän" and "eniten" take no case
  // either, and the preposition waits for the words after them; coded as a
  // noun they took the phrase's case away ("in the most beautiful town":
  // "eniten kaunis kaupunki" for "kauneimmassa kaupungissa").
  if (auto act90805 = Rule(s, kProc, 90805, [&] {
        return IsEntryOf(u" enemm\u00e4n eniten ", s.slot(0)) && s.token(1) == u" " &&
               IsEntryOf(u" more most ", LowerCased(s.token(0))) &&
               !IsEntryOf(u" of than and or ", LowerCased(s.token(2)));
      })) {
    return FinishPhraseWith(s, p, u"05");
  }
  if (auto act108 = Rule(s, kProc, 108, [&] { return InWordList(kCaselessWords, s.slot(0)); })) {
    return FinishPhraseWith(s, p, u"05");
  }
  if (auto act109 = Rule(s, kProc, 109,
           [&] { return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier; })) {
    s.CurrentClass = kClassNoun;
    SetCodeAt(s, s.TargetIndex - 2, u"01");
  }
  // A slot an earlier call has already seen, or the key of its own entry.
  if (auto act110 = Rule(s, kProc, 110, [&] { return !CodesEnd(s, u"90") && s.slot(0) == s.EntryHead; }))
    return true;
  const RuleScope acts90804(s);
  // Unlike 111, which passes a modifier typed in -est on bare: one that holds
  // its Finnish superlative takes the phrase's case with the superlative's
  // stems ("vanhin kaupungissa" for vanhimmassa kaupungissa).
  const bool inflected_superlative = Rule(s, kProc, 90804, [&] {
    return CodesEnd(s, u"90") && IsSuperlativeModifier(s) &&
           (EndsWith(s.slot(0), u"in") || EndsWith(s.slot(0), u"paras"));
  });
  if (const RuleScope acts111(s); acts111.When(!inflected_superlative && Rule(s, kProc, 111, [&] {
        return EndsWith(s.TypedWord, u"est") && s.CurrentClass == kClassModifier;
      })))
    return true;
  s.EntryHead = s.slot(0);
  if (InRange([&] { return Contains(s.slot(0), u" ") && s.token(-1) == u", "; }))
    s.setSlot(0, ReplaceAll(s.slot(0), u" ", u", "));
  return false;
}

bool CaseEndingRules(State& s, Phrase& p) {
  RunParadigm(s);
  const RuleScope acts90003(s);
  // After an auxiliary and a preposition the noun takes the genitive
  // ("is behind the house": "on talon takana"). Only a preposition with a
  // case of its own waits coded "90", and for it the genitive loses the case
  // ("is in the kitchen" became "on keittiön"): the next rule keeps such a
  // preposition for its case, so the genitive rule after it does not fire.
  // An adverb the paradigm leaves whole ("hieman", "hyvin") is not the
  // phrase's noun: the genitive rule passes it on bare, and the modifier and
  // noun after it take the case ("on hyvin isossa talossa").
  const bool case_after_auxiliary = Rule(s, kProc, 90003, [&] {
    return CodesEnd(s, u"9590") && InWordList(s.CasePrepositions, LowerCased(s.slot(-2))) &&
           !ParadigmLeftWhole(s);
  });
  if (auto act201 = !case_after_auxiliary ? Rule(s, kProc, 201, [&] { return CodesEnd(s, u"9590"); }) : RuleNotTried()) {
    const std::u16string word = s.slot(0);
    s.setSlot(0, Left(word, Len(word) - s.CutCount) + s.ParadigmEndings[1]);
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    return true;
  }
  if (auto act202 = Rule(s, kProc, 202,
           [&] { return !Contains(s.slot(0), u" ") && BeginsWithCapital(s.token(0)); }))
    CapitaliseCurrent(s);
  if (auto act203 = Rule(s, kProc, 203, [&] { return s.CurrentClass == kClassCasePreposition; })) {
    s.CurrentClass = kClassNoun;
    return true;
  }
  // After a preposition and a noun only nouns and numbers are inflected.
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass > kClassName &&
               NumericValue(s.slot(0)) == 0;
      }))
    return true;

  p.preposition_slot = static_cast<int>(FindCode(s, u"90"));
  if (CodesEnd(s, u"90")) p.preposition_slot = s.TargetIndex - 2;
  if (CodesEnd(s, u"9001") || CodesEnd(s, u"9005")) p.preposition_slot = s.TargetIndex - 4;
  const int ps = p.preposition_slot;

  if (auto act205 = Rule(s, kProc, 205, [&] { return s.slotAt(ps) == u"of"; })) s.setSlotAt(ps, u"from");
  // An emptied preposition read back from the ending of the noun before.
  if (auto act206 = Rule(s, kProc, 206, [&] { return CodesEnd(s, u"01") && s.slotAt(ps).empty(); })) {
    const std::u16string before = s.slot(-2);
    if (EndingInList(u" sta st\u00e4 ", before, 3)) s.setSlotAt(ps, u"from");
    if (EndingInList(u" lla ll\u00e4 ", before, 3)) s.setSlotAt(ps, u"on");
    if (EndingInList(u" lle ", before, 3)) s.setSlotAt(ps, u"to");
    if (EndingInList(u" ksi ", before, 3)) s.setSlotAt(ps, u"for");
  }
  // Added: after a verb of arriving, "at" and "in" before a place are read
  // as "to", the case of where one ends up ("saavuimme lentokentälle",
  // "saapui Helsinkiin"); their own case said the arriving happened there
  // ("saavuimme lentokentällä").
  if (auto act90007 = Rule(s, kProc, 90007, [&] { return ArrivalAtPlace(s, ps); })) s.setSlotAt(ps, u"to");
  // A listed place name directly after "in", "at", "from" or "to" takes
  // its form from the place-name table, where the case rules gave the
  // inner case to a town that takes the outer one ("Tamperessa" for
  // Tampereella), the base form after "to" ("ajoimme Tampere") and the
  // first part's vowel harmony to a compound ("Rovaniemessa").
  const PlaceNameForms* place = nullptr;
  if (auto act90803 = Rule(s, kProc, 90803, [&] {
        place = LookUpPlaceName(s.slot(0));
        return place != nullptr && CodesEnd(s, u"90") && BeginsWithCapital(s.token(0)) &&
               !PlaceNameForm(*place, s.slotAt(ps)).empty();
      })) {
    s.setSlot(0, std::u16string(PlaceNameForm(*place, s.slotAt(ps))));
    SetMarkAt(s, s.TargetIndex, kMarkPreposition);
    CodeFinishedPhrase(s, p);
    Leave(p, Finish::kLeave);
    return true;
  }
  // Added before the number rule: a year directly after "in" is "vuonna" and
  // the year ("He left in 1990." gave "Hän lähti 1990:.", a colon with no case
  // ending; now "Hän lähti vuonna 1990.").
  if (auto act90806 = Rule(s, kProc, 90806, [&] { return CodesEnd(s, u"90") && YearAfterIn(s, ps); })) {
    WriteYearAfterIn(s, ps);
    Leave(p, Finish::kLeave);
    return true;
  }
  // A number directly after the preposition. After "at", a number that ends
  // its phrase or that a word of the clock follows ("at 5 o'clock", "at 5
  // pm") stands where a time of the clock does; one before a counted noun
  // counts it ("at 8 percent").
  const bool number_after_preposition = CodesEnd(s, u"90") && EndsInDigit(s.slot(0));
  const bool number_closes_phrase = number_after_preposition && NumberClosesPhrase(s);
  const bool clock_context =
      number_after_preposition && LowerIs(s.slotAt(ps), u"at") &&
      (number_closes_phrase || InRange([&] {
         const LowerCased next(s.token(2));
         return InWordList(kAfterAnHour, next) || InWordList(u" am pm ", next);
       }));
  // A number before "per" counts the noun after it ("at 5 per cent"). The
  // words after the number are read only for a number after "at".
  const bool before_per = clock_context && InRange([&] {
    return s.token(1) == u" " && LowerIs(s.token(2), u"per");
  });
  const bool clock_time = clock_context && !before_per && IsClockTime(s.slot(0), BeforeOClock(s)) &&
                          (SaidOfTheClock(s) || !VerbOfListBefore(s, -2, kLevelWords, 3));
  // Departs from 207 for a time of the clock after "at", whose colon no later rule ends: "The meeting is at 10:30." gave "Kokous on 10.30:.", now "Kokous on kello 10.30.", as a time with "am" or "pm" is written; an hour of the 24-hour clock before "o'clock" is one too ("The train leaves at 15 o'clock." gave "15:ssä yksejä", now "kello 15").
  if (auto act90014 = Rule(s, kProc, 90014, [&] { return clock_time; })) {
    WriteClockTime(s, ps);
    Leave(p, Finish::kLeave);
    return true;
  }
  // A number after "at" that is no time of the clock is a value, whose phrase
  // it ends ("stayed at 29"): the rule below gives it its case ending.
  const bool value_at = clock_context && !clock_time && !before_per;
  // Departs from 207, whose colon no later rule ends: "It grew to 5." gave "Se kasvoi 5:.", the case ending as the numeral is read gives "Se kasvoi 5:een."; so does a value after "at" ("The index stayed at 29." gave "Indeksi jäi 29.", now "Indeksi jäi 29:ssä.").
  if (auto act90808 = Rule(s, kProc, 90808, [&] { return (number_closes_phrase && !clock_context) || value_at; })) {
    s.setSlot(0, s.slot(0) + u":" +
                     paradigm::NumeralCaseEnding(s.slot(0), NumberCase(s, ps)));
    CloseNumberPhrase(s, ps);
    Leave(p, Finish::kLeave);
    return true;
  }
  // Departs from 207 before a counted noun: "in 3 games" gave "3: peleissä"; the number stays bare and the noun takes the case ("3 pelissä"); so after "at" does a number that "per" follows, which the clock-time context reads and takes for no time ("The economy grew at 3 per cent." gave "3: prosentilla", now "3 prosentilla").
  if (auto act90809 = Rule(s, kProc, 90809, [&] { return number_after_preposition && !clock_time; })) {
    AppendCode(s, u"05");
    Leave(p, Finish::kLeave);
    return true;
  }
  // A number: "2005:", its case ending follows later.
  if (auto act207 = Rule(s, kProc, 207, [&] { return EndsInDigit(s.slot(0)); })) {
    s.setSlot(0, s.slot(0) + u":");
    AppendCode(s, u"05");
    Leave(p, Finish::kLeave);
    return true;
  }
  // Adjectives in -inen take the genitive stem of the noun they go with.
  if (auto act208 = Rule(s, kProc, 208, [&] { return s.CurrentClass == kClassModifier; })) {
    bool changed = false;
    for (const auto& [from, to] :
         {std::pair{u"ainen", u"aisen"}, std::pair{u"\u00e4inen", u"\u00e4isen"},
          std::pair{u"linen", u"lisen"}}) {
      if (EndsWith(s.slot(0), from)) {
        s.setSlot(0, ReplaceAll(s.slot(0), from, to));
        Leave(p, Finish::kLeave);
        changed = true;
      }
    }
    // Departs from 208, which also ends a modifier it did not change when the result was raised before the call: only its own change ends it, as a result is cleared before each call the caller tests ("He lives in a Finnish town in a small house." gave "pieni talossa", now "pienessä talossa").
    const bool raised_before = !changed && EnFi(s).PhraseEndedBefore;
    if (const RuleScope acts90013(s); acts90013.When(
            raised_before && !Rule(s, kProc, 90013, [&] { return raised_before; }))) {
      Leave(p, Finish::kLeave);
      changed = true;
    }
    if (changed) {
      AppendCode(s, u"05");
      return true;
    }
  }

  RunParadigm(s);
  const bool left_whole = ParadigmLeftWhole(s);
  p.saved_cut = s.CutCount;
  p.k = s.PluralFlag != 0 ? 6 : 5;
  // "to" and a word in -n before the noun: the noun's own illative.
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return CodesEnd(s, u"9001") && s.slotAt(ps) == u"to" && EndsWith(s.slot(-2), u"n") &&
               GetMarkAt(s, s.TargetIndex - 2) != kMarkGenitive;
      })) {
    const std::u16string word = s.slot(0);
    // Departs from 209's doubled last letter for a noun that ends in a
    // consonant: its illative is the paradigm's ("keskukseen"); the doubling
    // wrote no word ("She went to the school meeting." gave "kouluun
    // kokoussn", now "kouluun kokoukseen").
    if (auto act90008 = Rule(s, kProc, 90008, [&] { return !Contains(u"aeiouy\u00e4\u00f6", Right(word, 1)); }))
      s.setSlot(0, Left(word, Len(word) - s.CutCount) + s.ParadigmEndings[p.k == 6 ? 9 : 8]);
    else
      s.setSlot(0, word + Right(word, 1) + u"n");
    FoldWithBlank(s);
    Leave(p, Finish::kHandled);
    return true;
  }
  if (auto act210 = Rule(s, kProc, 210, [&] { return s.slot(-2) == u"to" && EndsWith(s.slot(0), u"ne"); })) {
    const std::u16string stem = StemForm(s, p);
    s.setSlot(0, stem + Right(stem, 1) + u"n");
    SetMarkAt(s, s.TargetIndex, kMarkPreposition);
    return true;
  }
  // A capitalised source word is inflected in the singular.
  if (auto act211 = Rule(s, kProc, 211, [&] { return BeginsWithCapital(s.TypedWord); })) {
    s.PluralFlag = 0;
    p.k = 5;
  }
  // Added: a noun after a number above one that already took the case is
  // in the singular of that case, as the number counts it ("kolmesta
  // kirjasta", "kolmeksi yöksi"); the plural stem gave "kolmesta kirjoista".
  if (auto act90501 = Rule(s, kProc, 90501, [&] {
        return CodesEnd(s, u"9001") && s.PluralFlag != 0 &&
               GetMarkAt(s, s.TargetIndex - 2) == kMarkPreposition &&
               (InWordList(s.NumberWords, LowerCased(s.token(-2))) ||
                NumericValue(s.token(-2)) > 1);
      })) {
    s.PluralFlag = 0;
    p.k = 5;
  }

  // A noun after the preposition and a number in digits, which stays bare
  // before it (90809): the number in the slot before, a modifier between
  // them joined to it, or the number joined to the noun in the slot itself.
  const auto counts = [](std::u16string_view number) {
    return EndsInDigit(number) && NumericValue(number) > 1;
  };
  const bool counted_after_number =
      ((CodesEnd(s, u"9005") || CodesEnd(s, u"9001")) && counts(FirstWord(s.slot(-2)))) ||
      (CodesEnd(s, u"90") && Contains(s.slot(0), u" ") && counts(FirstWord(s.slot(0))));
  // Departs from the plural stem for a noun counted by a number in digits: "in 3 games" gave "3 peleissä", the singular of the case gives "3 pelissä".
  bool counted_plural = false;
  if (auto act90810 = Rule(s, kProc, 90810, [&] { return counted_after_number && s.PluralFlag != 0; })) {
    s.PluralFlag = 0;
    p.k = 5;
    counted_plural = true;
  }

  // Departs from the case of "at" for a number and its noun before a rate, a count the rate measures by, in the partitive: "The car drove at 100 kilometres an hour." gave "Auto ajoi 100 kilometrilla tunnissa.", now "Auto ajoi 100 kilometriä tunnissa.".
  if (auto act90813 = Rule(s, kProc, 90813, [&] {
        return counted_after_number && LowerIs(s.slotAt(ps), u"at") && RateFollows(s);
      })) {
    const std::u16string counted = s.slot(0);
    s.setSlot(0, Left(counted, Len(counted) - s.CutCount) + s.ParadigmEndings[7]);
    CloseNumberPhrase(s, ps);
    Leave(p, Finish::kLeave);
    return true;
  }
  std::u16string word = s.slot(0);
  std::u16string result;
  FindCaseForPreposition(s, word, p.ending, p.preposition_slot, result);
  p.appended = p.ending;
  // Departs from the adessive of "at" for a number and its noun after a verb of a kept level, the level it stands at, the inessive as of a number alone ("pysyi 29:ssä"): "The price remained at 40 euros all day." gave "Hinta pysyi 40 eurolla koko päivän.", now "Hinta pysyi 40 eurossa koko päivän.".
  if (auto act90814 = Rule(s, kProc, 90814, [&] {
        return counted_after_number && LowerIs(s.slotAt(ps), u"at") && p.ending == u"lla" &&
               EndsWith(s.ParadigmEndings[p.k], p.ending) && VerbOfListBefore(s, -4, kLevelWords, 3);
      })) {
    std::u16string& stem = s.ParadigmEndings[p.k];
    stem = Left(stem, Len(stem) - Len(p.ending)) + u"ssa";
    p.ending = u"ssa";
    p.appended = p.ending;
  }
  // Departs from the singular's allative where the counted plural took the illative: "from 5 to 10 euros" gave "10 eurolle" for "10 euroon".
  if (auto act90811 = Rule(s, kProc, 90811, [&] {
        const std::u16string& plural_stem = s.ParadigmEndings[6];
        return counted_plural && p.ending == u"lle" &&
               s.TargetIndex > 4 && GetCodeAt(s, s.TargetIndex - 4) != u"03" &&
               (EndsWith(plural_stem, u"oi") || EndsWith(plural_stem, u"\u00f6i"));
      })) {
    s.ParadigmEndings[5] = s.ParadigmEndings[8];
    p.ending = u"n";
    p.appended = p.ending;
  }
  // Gives a language after "in" the translative, not the inessive a place takes ("in English": "englanniksi", not "englannissa").
  if (auto act90006 = Rule(s, kProc, 90006, [&] {
        return s.slotAt(p.preposition_slot) == u"in" &&
               InWordList(s.LanguageNames, LowerCased(s.TypedWord)) && s.PluralFlag == 0 &&
               !p.ending.empty() && EndsWith(s.ParadigmEndings[p.k], p.ending);
      })) {
    std::u16string& stem = s.ParadigmEndings[p.k];
    stem = Left(stem, Len(stem) - Len(p.ending)) + u"ksi";
    p.ending = u"ksi";
    p.appended = p.ending;
  }
  // Added beside the rule above: a clock hour after "at" takes the ablative
  // ("at nine": "yhdeksältä") and a part of the day after "in" the adessive
  // ("in the morning": "aamulla"), as does a decade ("in the 1990s":
  // "1990-luvulla"); the table's adessive and inessive said where, not when
  // ("yhdeksällä", "aamussa", "1990-luvussa").
  std::u16string time_ending;
  const PlaceNounSeries noun_series = LookUpPlaceNoun(Lower(LastWord(s.slot(0))));
  if (auto act90201 = Rule(s, kProc, 90201, [&] {
        if (s.PluralFlag != 0 || p.ending.empty() || !EndsWith(s.ParadigmEndings[p.k], p.ending))
          return false;
        const std::u16string typed = Lower(s.TypedWord);
        // An hour ends its phrase: "at five years" counts years.
        const bool hour_alone = s.token(1) != u" " || InWordList(kAfterAnHour, Lower(s.token(2)));
        if (s.slotAt(ps) == u"at" && InWordList(kClockHours, typed) && hour_alone)
          time_ending = u"lta";
        if (s.slotAt(ps) == u"in" &&
            (noun_series == PlaceNounSeries::kTime || IsDecade(Lower(LastWord(s.slot(0))))))
          time_ending = u"lla";
        return !time_ending.empty();
      })) {
    std::u16string& stem = s.ParadigmEndings[p.k];
    stem = Left(stem, Len(stem) - Len(p.ending)) + time_ending;
    p.ending = time_ending;
    p.appended = p.ending;
  }
  // An "of" read as "from" names no place the noun is left.
  const auto of_phrase = [&] {
    if (LowerIs(s.token(-2), u"of")) return true;
    return s.SourceIndex > 4 && IsEntryOf(u" the a an ", LowerCased(s.token(-2))) &&
           LowerIs(s.token(-4), u"of");
  };
  std::u16string series_ending;
  // Added: where English does not say whether a place is entered or stood
  // on, the noun decides, as the place-noun table lists it: "on the bus"
  // "bussissa", "at the shop" "kaupassa", "to the shop" "kauppaan", "in the
  // yard" "pihalla", "to the lake" "järvelle"; the preposition's case said
  // "by bus" ("linja-autolla"), "outside the shop" ("kaupalla"), "inside
  // the yard" ("pihassa") and "into the lakes" ("järviin"). Bought at is
  // bought from ("ostin torilta", "ostin kaupasta"). A modifier before the
  // noun, which took the preposition's case, takes the noun's ("isolla
  // pihalla").
  if (auto act90603 = Rule(s, kProc, 90603, [&] {
        if (p.ending.empty() || !EndsWith(s.ParadigmEndings[p.k], p.ending) ||
            BeginsWithCapital(s.TypedWord) || !IsNounClass(s.CurrentClass) || of_phrase())
          return false;
        const bool bought_at = VerbOfListBefore(s, -2, kBuyingVerbs, 6);
        series_ending = NounSeriesEnding(noun_series, LowerCased(s.slotAt(ps)).view(), bought_at);
        return !series_ending.empty();
      })) {
    std::u16string& stem = s.ParadigmEndings[p.k];
    if (series_ending == u"n") {
      // The illative, on the strong stem the paradigm gives it.
      stem = s.ParadigmEndings[p.k == 6 ? 9 : 8];
    } else {
      stem = Left(stem, Len(stem) - Len(p.ending)) + std::u16string(series_ending);
      p.listed_series = series_ending == u"lle";
      if (CodesEnd(s, u"9001") || CodesEnd(s, u"9005"))
        SwapModifierCase(s, p.ending, series_ending);
    }
    p.ending = series_ending;
    p.appended = p.ending;
  }
  // Unlike the table's translative for "for" ("tunniksi", a stretch
  // planned ahead, which only a verb of staying, lending or going takes):
  // "for" with "a"/"an" and one unit of time tells how long it went on, the
  // accusative ("odotin tunnin"); "odotin tunniksi" was plainly wrong.
  // "until" before a time takes the illative ("kuuteen"), "asti" following.
  if (auto act90601 = Rule(s, kProc, 90601, [&] {
        if (s.PluralFlag != 0 || p.ending.empty() || !EndsWith(s.ParadigmEndings[p.k], p.ending))
          return false;
        if (s.slotAt(ps) == u"until") return true;
        // A number before the unit keeps the table's translative, in which
        // the number agrees ("kahdeksi yöksi").
        return s.slotAt(ps) == u"for" && IsEntryOf(u" a an ", Lower(s.token(-2))) &&
               LengthOfTimeAfter(s, -4) && !PlannedStretchVerbBefore(s, -4);
      })) {
    std::u16string& stem = s.ParadigmEndings[p.k];
    stem = s.ParadigmEndings[s.slotAt(ps) == u"until" ? 8 : 1];
    p.ending = u"n";
    p.appended = p.ending;
  }
  // Departs from the table's adessive and inessive for "on" and "in" after
  // a verb of putting or leaving and its object, and from its allative for
  // "to" after "answer" or "reply" before a thing: the case of where it
  // ends up, the allative or the illative ("pane kengät pöydälle", "jätti
  // takin autoon", "vastasi viestiin"), and from its translative for "for"
  // after "money" ("rahaa uuteen autoon"); "pöydällä" and "autossa" said
  // where the putting was done, "viestille" answered the message as a
  // person, "uudeksi autoksi" made the money the car. A modifier before the
  // noun takes the same case ("isoon laatikkoon"). "leave" and "set" put
  // only a thing somewhere: "She left the party in a hurry." keeps the
  // inessive ("kiireessä", not "kiireeseen").
  GoalCase goal = GoalCase::kNone;
  if (auto act90009 = Rule(s, kProc, 90009, [&] {
        if (p.ending.empty() || !EndsWith(s.ParadigmEndings[p.k], p.ending) ||
            !(IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier) || of_phrase())
          return false;
        goal = GoalOfPreposition(s);
        return goal != GoalCase::kNone;
      })) {
    std::u16string& stem = s.ParadigmEndings[p.k];
    if (goal == GoalCase::kIllative) {
      stem = s.ParadigmEndings[p.k == 6 ? 9 : 8];
      p.ending = u"n";
    } else {
      stem = Left(stem, Len(stem) - Len(p.ending)) + u"lle";
      if (CodesEnd(s, u"9001") || CodesEnd(s, u"9005")) SwapModifierCase(s, p.ending, u"lle");
      p.ending = u"lle";
      p.listed_series = true;
    }
    p.appended = p.ending;
  }
  // A place name after "to" keeps the illative ending the lookup worked out
  // for it ("Kuopio": "on"), which otherwise went unused and left the name
  // bare ("ajoimme Kuopio"). Only where that ending is the illative: after a
  // short vowel other than "e" ("Saksaan", "Ouluun"; a word in -i doubles
  // its vowel later); a long vowel takes "seen" ("Lontooseen").
  if (auto act90005 = Rule(s, kProc, 90005, [&] {
        const std::u16string name = s.slot(0);
        return s.slotAt(ps) == u"to" && BeginsWithCapital(s.token(0)) && !Contains(name, u" ") &&
               Contains(u"ao\u00e4\u00f6uy", Right(name, 1)) && !Right(name, 1).empty();
      })) {
    const std::u16string name = s.slot(0);
    const bool long_vowel = Len(name) > 2 && Right(name, 1) == Mid(name, Len(name) - 1, 1);
    // The stem form puts the slot back together from its cut letters.
    s.ParadigmEndings[p.k] = Right(name, p.saved_cut) + (long_vowel ? u"seen" : result);
  }

  // The ending's harmony by the word's last letter: back after a consonant,
  // front after ä or ö.
  if (auto act212 = Rule(s, kProc, 212, [&] { return !s.slot(0).empty(); })) {
    const std::u16string last = Right(s.slot(0), 1);
    if (Contains(u"bcdfghjklmnpqrstvwxz", last)) p.ending = ReplaceAll(p.ending, u"\u00e4", u"a");
    if (Contains(u"\u00e4\u00f6", last)) p.ending = ReplaceAll(p.ending, u"a", u"\u00e4");
  }
  // After another vowel the ending follows the word's harmony vowel, where
  // the rule above keeps the lookup's back ending after a front word
  // ("Helsinki": "ssa"; "He used it as an example." gave "esimerkinä", now
  // "esimerkkinä").
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return !s.slot(0).empty() && Contains(u"aeiouy", Right(s.slot(0), 1));
      }))
    p.ending = Harmonised(s, p.ending);
  if (auto act213 = Rule(s, kProc, 213,
           [&] { return EndsWith(s.slot(0), u"sti") && s.CurrentClass == kClassModifier; })) {
    p.ending.clear();
    s.ParadigmEndings[p.k].clear();
  }
  // A word the paradigm leaves whole (an adverb such as "vain", "nyt",
  // "takaisin", "viime vuonna") takes no case ending: glued on, it made
  // "nytllä", "takaisinlla" ("We live in more than one country." gave
  // "enemmänssä kuin", now "enemmän kuin").
  if (auto act90004 = Rule(s, kProc, 90004, [&] { return left_whole && !s.slot(0).empty(); })) {
    p.ending.clear();
    s.ParadigmEndings[p.k].clear();
  }
  s.CutCount = p.saved_cut;
  p.previous_allative.clear();
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return p.ending == u"lle" && s.slot(-2) != u"in" && EndsWith(s.slot(-2), u"n");
      })) {
    const std::u16string& stem = s.ParadigmEndings[p.k];
    p.ending = stem + Right(stem, 1) + u"n";
  }
  if (auto act215 = Rule(s, kProc, 215, [&] { return s.TargetIndex > 2 && EndsWith(s.slot(-2), u"lle"); }))
    p.previous_allative = u"lle";
  return false;
}

}  // namespace prepositional_phrase

namespace {

Finish InflectPhrase(State& s) {
  using namespace prepositional_phrase;
  s.PumpEvents();
  Phrase p;
  if (EntryRules(s, p)) return p.said;
  if (CaseEndingRules(s, p)) return p.said;
  if (WordShapeRules(s, p)) return p.said;
  FinishRules(s, p);
  // Added beside the clock-hour rule above: in "yksitoista" and
  // "kaksitoista" the first part takes the ablative ("at eleven":
  // "yhdeltätoista"), where the ending went on the whole word.
  for (const auto& [whole, hour] : {std::pair{u"yksitoistalta", u"yhdelt\u00e4toista"},
                                    std::pair{u"kaksitoistalta", u"kahdeltatoista"}}) {
    if (auto act90203 = Rule(s, kProc, 90203, [&, whole = whole] { return LowerIs(s.slot(0), whole); }))
      s.setSlot(0, hour);
  }
  // Added: the phrase of a "since" read as "from" ends in "lähtien"
  // ("maanantaista lähtien", "aamusta lähtien"): after a verb of speaking or
  // thinking the elative alone is what it is about ("They have talked since
  // morning." gave "He ovat puhuneet aamusta", now "aamusta lähtien").
  if (auto act90202 = Rule(s, kProc, 90202, [&] {
        const bool since = LowerIs(s.token(-2), u"since") ||
                           (LowerIs(s.token(-4), u"since") && LowerIs(s.token(-2), u"the"));
        return since && EndingInList(u" sta st\u00e4 ", s.slot(0), 3);
      }))
    s.setSlot(0, s.slot(0) + u" l\u00e4htien");
  // Added: the phrase of an "until" read as the preposition ends in "asti"
  // ("kuuteen asti"): after a verb that takes the illative the case alone is
  // its object ("They focused until evening." gave "He keskittyivät iltaan",
  // now "iltaan asti").
  if (auto act90602 = Rule(s, kProc, 90602, [&] {
        const bool until = LowerIs(s.token(-2), u"until") ||
                           (LowerIs(s.token(-4), u"until") && LowerIs(s.token(0), u"o'clock"));
        return until && EndsWith(s.slot(0), u"n") &&
               !EndsWith(s.slot(0), u" asti");
      }))
    s.setSlot(0, s.slot(0) + u" asti");
  return p.said;
}

}  // namespace

Finish InflectPrepositionalPhrase(State& s) {
  const Finish said = InflectPhrase(s);
  if (said != Finish::kGoOn) EnFi(s).PhraseEndedBefore = true;
  return said;
}

}  // namespace kelvor
