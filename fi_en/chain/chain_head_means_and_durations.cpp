// Adverbials of means and duration. A means of transport or payment in the
// adessive, named alone, takes its preposition without an article ("by
// bus", "in cash"). How long something went on: a span of time after the
// verb, as a number and a unit in the partitive ("kaksi vuotta") or one unit
// in the accusative ("viikon"), is an English "for" phrase ("for two
// years", "for a week").
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "wordforms/english/word_form_tables.h"

namespace kelvor::fien {

namespace {

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

constexpr const char* kProc = "RuleChainHead";

// The English preposition of a means of transport or payment, by the last
// word of its reading ("credit card", "night train"); "" for any other word.
std::u16string_view MeansPreposition(std::u16string_view reading) {
  const std::u16string last = LastWord(reading);
  if (IsEntryOf(u" bus train car taxi bike bicycle boat ship plane airplane aeroplane metro subway "
                u"tram ferry coach motorbike motorcycle scooter helicopter card email e-mail ",
                last)) {
    return u"by";
  }
  if (last == u"cash") return u"in";
  return {};
}

// Whether the nearest verb before the word is one of going, travelling,
// sending or paying ("tulin", "maksoin", "tuletko": "came", "paid", "do you
// come"), whose vehicle or means of payment in the adessive is the means;
// after a verb of place the adessive is where ("istui pyörällä": "sat on the
// bike"). The slots are read back from the word: a verb of the list in one
// of them answers yes, a slot coded as a verb without one answers no.
bool AfterVerbOfMeans(const State& s) {
  for (int k = -2; s.TargetIndex + k >= 1; k -= 2) {
    const std::u16string words = Lower(s.slot(k)) + u" ";
    for (long from = 1, blank = Find(words, u" "); blank > 0;
         from = blank + 1, blank = Find(words, u" ", from)) {
      if (IsEntryOf(kMeansVerbs, Mid(words, from, blank - from))) return true;
    }
    if (s.code(k) == u"03") return false;
  }
  return false;
}

// The accusative singular of the units of time: one unit as a span.
constexpr char16_t kUnitAccusatives[] =
    u" vuoden viikon tunnin kuukauden päivän minuutin sekunnin vuorokauden ";

// Forms of "olla" that make an adessive an owner or a state.
constexpr char16_t kOllaForms[] = u" on ei oli ole olisi ovat olivat olen olet olemme olette ";

// Whether a word is one of those forms, also with a clitic ("olisikin").
bool OllaForm(std::u16string_view word) {
  std::u16string lower = Lower(word);
  for (std::u16string_view clitic : {u"kin", u"kaan", u"kään", u"ko", u"kö", u"han", u"hän"}) {
    if (Len(lower) > Len(clitic) + 1 && EndsWith(lower, clitic)) {
      const std::u16string cut = Left(lower, Len(lower) - Len(clitic));
      if (IsEntryOf(kOllaForms, cut)) return true;
    }
  }
  return IsEntryOf(kOllaForms, lower);
}


// The English time unit of a reading, singular: "years" and "hour" give
// "year" and "hour"; any other word gives "".
std::u16string TimeUnitOf(std::u16string_view reading) {
  std::u16string unit(reading);
  if (IsTimeUnit(unit)) return unit;
  if (EndsWith(unit, u"s")) unit.pop_back();
  return IsTimeUnit(unit) ? unit : std::u16string();
}

// Whether a number stands last in the slot before ("two", "only three",
// "5", "half").
bool NumberBefore(const State& s) {
  const std::u16string last = LastWord(s.slot(-2));
  return EndsInDigit(last) || IsEntryOf(s.NumberWords, LowerCased(last)) || last == u"half";
}

// The unit after the number: plural, singular after "one", with its article
// after "half" ("half an hour").
std::u16string SpanUnit(std::u16string_view number, const std::u16string& unit) {
  const std::u16string last = Lower(LastWord(number));
  if (last == u"one") return unit;
  if (last == u"half") return std::u16string(IndefiniteArticleFor(unit)) + u" " + unit;
  return unit + u"s";
}

// Whether the sentence so far has a verb, so that a span of time after it
// tells how long its action went on.
// A verb or auxiliary has its code; the perfect of "olla", read as one
// phrase ("I have been"), is found by its "been".
bool AfterVerb(const State& s) {
  if (FindCode(s, u"03") > 0 || FindCode(s, u"95") > 0) return true;
  for (int k = 1; k < s.TargetIndex; k += 2) {
    if (Contains(u" " + s.slotAt(k) + u" ", u" been ")) return true;
  }
  return false;
}

// Whether the verb before is one whose object the span is: "kestää"
// (last), "täyttää" (turn an age), "viettää" (spend), "saada", "antaa",
// "viedä" (take), "tarvita" ("Matka kesti kaksi tuntia": "The trip lasted
// two hours"; "sai kaksi minuuttia": a penalty).
bool AfterVerbOfSpan(const State& s) {
  for (int k = 2; k < s.SourceIndex; k += 2) {
    if (InRange([&] {
          const std::u16string word = Lower(s.token(-k));
          return StartsWith(word, u"kest") || StartsWith(word, u"täyt") || StartsWith(word, u"viett") ||
                 IsEntryOf(kSpanObjectVerbs, word);
        })) {
      return true;
    }
  }
  return false;
}

// Whether the word before the unit is one it agrees with ("koko viikon",
// "yhden tunnin", "parin viikon"): the span is then no single unit.
bool AgreeingWordBefore(const State& s) {
  return InRange([&] {
    return IsEntryOf(u" koko yhden kahden kolmen parin muutaman tämän sen tuon ensi viime kuluvan "
                     u"seuraavan edellisen saman jokaisen ",
                     Lower(s.token(-2)));
  });
}

// Whether the word after the current one lets the span stand as a duration.
// A participle after it takes the span as its own ("kaksi vuotta kestänyt",
// "26 vuotta täyttävä").
bool DurationMayEnd(const State& s) {
  return !InRange([&] {
    const std::u16string next = Lower(s.token(2));
    return IsEntryOf(kNotDurationAfter, next) || EndingInList(u" nut nyt eet ", next, 3) ||
           EndingInList(u" va vä ", next, 2);
  });
}

// Whether the span ends its phrase: a mark follows it, or the next word is
// in a local case or an adverb of place ("tunnin puistossa", "viikon
// täällä"), not a noun it would be the genitive of ("viikon loma", "vuoden
// alussa", "viikon sisällä").
bool SpanEndsPhrase(const State& s) {
  if (InRange([&] { return s.token(1) != u" "; })) return true;
  return InRange([&] {
    const std::u16string next = Lower(s.token(2));
    return (EndingInList(u" ssa ssä sta stä lla llä lta ltä lle ", next, 3) &&
            !EndingInList(u" ista istä ", next, 4) &&
            !IsEntryOf(u" alussa lopussa alusta lopusta sisällä sisältä kuluessa päässä puolivälissä "
                       u"aikana ",
                       next)) ||
           IsEntryOf(u" kotona vielä ", next);
  });
}

// Whether the slot k before already ends with "for" (a verb read with its
// object's preposition, "wait for"), which the span then shares.
bool ForBefore(const State& s, int k) {
  return InRange([&] { return EndsWith(Lower(s.slot(k)), u" for"); });
}

}  // namespace

bool MeansAndDurationRules(State& s) {
  // Added: "kello" and an hour read together as one phrase ("kello kuusi": six o'clock) is the time at which something happens, "at six o'clock"; left a noun, the links made it the verb's object ("Train leaves the six o'clock").
  if (auto act90065 = Rule(s, kProc, 90065, [&] {
        return IsNounClass(s.CurrentClass) && EndsWith(Cur(s), u" o'clock") &&
               !StartsWith(LowerCased(Cur(s)), u"at ") && LowerIs(s.token(-2), u"kello");
      })) {
    SetCur(s, u"at " + LowerFirst(Cur(s)));
    s.CurrentClass = kClassPhrase;
  }
  // Guards read before the rules: a word out of range there is none.
  const bool owner_or_modifier_before =
      InRange([&] { return s.mark(-2) == kMarkGenitive || EndingInList(u" lla llä ", s.token(-2), 3); });
  // A form of "olla" next to it makes it an owner or a state ("Autolla on", "olisi kortilla": at stake).
  const bool olla_next_to = InRange([&] { return OllaForm(s.token(2)); }) ||
                            InRange([&] { return OllaForm(s.token(-2)); });
  const std::u16string_view means = MeansPreposition(s.slot(0));
  // Departs from the adessive's "on", and "by" for a vehicle, which the links put before the noun with "the" (TranslateAdessive 209, 210 and 301, RuleLink5 840): a means of transport or payment named alone, singular, with no owner or modifier before it and no "olla" next to it, after a verb of going, sending or paying, is "by bus", "by card", "in cash", where they gave "I paid on the cash", "I came on the taxi"; after a verb of place the links' "on the" stays ("He sat on the bike.").
  if (auto act90035 = Rule(s, kProc, 90035, [&] {
        return !means.empty() && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               s.HeldVerb.empty() && s.HeldPhraseVerb.empty() &&
               IsEntryOf(u" on by ", s.PendingWord) && EndingInList(u" lla llä ", Lower(s.TypedWord), 3) &&
               !owner_or_modifier_before && !olla_next_to && AfterVerbOfMeans(s);
      })) {
    MatchCapitalisationAndPlural(s);
    s.PendingWord.clear();
    SetCur(s, std::u16string(means) + u" " + LowerFirst(Cur(s)));
    if (BeginsWithCapital(s.TypedWord)) SetCur(s, std::u16string(1, UpperChar(Cur(s)[0])) + Mid(Cur(s), 2));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  // Guards read before the rules: a word out of range there is none.
  const bool may_end = DurationMayEnd(s) && !AfterVerbOfSpan(s);
  const bool ends_phrase = SpanEndsPhrase(s);
  const bool for_before_unit = ForBefore(s, -2);
  const bool agreeing_before = AgreeingWordBefore(s);
  const bool ago_after = InRange([&] { return s.token(2) == u"sitten"; });
  // Added: a number and a time unit in the partitive before "sitten" is a time ago, "two years ago", and "sitten" is used up, where it read "then" ("Two years then"); a single unit is the fourth link's.
  if (auto act90036 = Rule(s, kProc, 90036, [&] {
        return s.TargetIndex > 2 && CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty() && !TimeUnitOf(s.slot(0)).empty() &&
               EndingInList(u" a ä ", Lower(s.TypedWord), 1) && NumberBefore(s) && ago_after;
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" " + SpanUnit(s.slot(-2), TimeUnitOf(s.slot(0))) + u" ago");
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.SourceIndex += 2;
    return true;
  }
  // Added: one time unit in the accusative after the verb, ending its phrase ("olin siellä viikon", "odotimme tunnin"), is "for a week", "for an hour", where it stood bare or as the verb's object ("I was there week", "We waited for the hour").
  if (auto act90038 = Rule(s, kProc, 90038, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               s.PendingWord.empty() && IsTimeUnit(s.slot(0)) &&
               IsEntryOf(kUnitAccusatives, Lower(s.TypedWord)) && !agreeing_before && !NumberBefore(s) && AfterVerb(s) &&
               ends_phrase && may_end;
      })) {
    const std::u16string unit = s.slot(0);
    s.setSlot(0, std::u16string(for_before_unit ? u"" : u"for ") + std::u16string(IndefiniteArticleFor(unit)) + u" " + unit);
    s.setGenitive(0, 0);
    s.CurrentClass = kClassPhrase;
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

}  // namespace kelvor::fien
