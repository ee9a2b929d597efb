// Second-link rules for a passive before a clause-final noun (a future
// passive), "be" turned into "have" before a perfect participle, the negated
// perfect, possessors joined to the possessed noun with "'s", a number after
// an absorbed slot, and a numeral joined to its plural noun.
#include <cmath>

#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/relative_antecedent.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_opening_rules.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/place_names.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// "is being done" / "is done" as a future passive.
std::u16string FuturePassive(std::u16string_view passive) {
  return ReplaceWholeWords(ReplaceWholeWords(passive, u"is being ", u"will be "), u"is ",
                           u"will be ");
}

// The passive in slot k moves behind the clause-final noun as a future
// passive; its own slot is emptied and the noun coded absorbed.
void MoveFuturePassiveBehind(State& s, int k) {
  const std::u16string passive = FuturePassive(s.slot(k));
  MatchCapitalisationAndPlural(s);
  SetCur(s, Cur(s) + u" " + passive);
  s.setSlot(k, u"");
  AppendCode(s, kCodeAbsorbed);
}

// The verbs whose genitive-looking word right after them is their object
// (kObjectVerbs), those of them whose object is as often a person
// (kPersonObjectVerbs) and those whose object is seldom a building or a
// place (kNoBuildingObjectVerbs), the English nouns of places, buildings
// and institutions (kPlaceNouns), of vehicles (kVehicleNouns) and of spans
// of time (kSpansOfTime), kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

// A word in small letters with its front vowels made back ones ("ä" "a",
// "ö" "o", "y" "u"), so that endings of both vowel harmonies compare alike.
std::u16string BackHarmony(std::u16string_view word) {
  std::u16string w = Lower(word);
  for (char16_t& c : w) {
    if (c == u'\u00e4') c = u'a';
    if (c == u'\u00f6') c = u'o';
    if (c == u'y') c = u'u';
  }
  return w;
}

// The local case of a Finnish word by its ending, vowel harmony aside:
// "ssa", "sta", "lla", "lta", "lle", or "in" for an illative ("taloon",
// "uuteen", "blogiin", "taloihin", "huoneeseen"); empty for any other.
std::u16string LocalCaseOf(std::u16string_view word) {
  const std::u16string w = BackHarmony(word);
  if (EndingInList(u" ssa sta lla lta lle ", w, 3)) return Right(w, 3);
  const long n = Len(w);
  if (n < 4 || w[n - 1] != u'n') return u"";
  const char16_t vowel = w[n - 2];
  const bool after_vowel = Contains(u"aeiou", std::u16string(1, vowel));
  const bool illative = after_vowel && (w[n - 3] == vowel || w[n - 3] == u'h');
  return illative || EndsWith(w, u"seen") || EndsWith(w, u"siin") ? u"in" : u"";
}

// Whether a word is in a local case, not a partitive that looks like one:
// an elative in "-sta" is also the partitive of a noun in "-nen" or "-s"
// ("ihmistä", "uutista", "kysymystä"), so it counts only as a name's
// ("Tampereesta"), after a long vowel ("maasta") or after "kse"
// ("kysymyksestä").
bool IsLocalCaseNotPartitive(std::u16string_view typed) {
  const std::u16string local = LocalCaseOf(typed);
  if (local != u"sta") return !local.empty();
  const std::u16string w = BackHarmony(typed);
  const std::u16string before = Left(w, Len(w) - 3);
  const long n = Len(before);
  return BeginsWithCapital(typed) || EndsWith(before, u"kse") ||
         (n >= 2 && before[n - 1] == before[n - 2] && Contains(u"aeiou", Right(before, 1)));
}

// Whether the word after the current one, in the same clause, has the
// ending of a total or partial object: a genitive-accusative in "-n"
// ("koiran", "ison") or a partitive ("kalaa", "leipää", "vettä",
// "omenoita"), and is no adverb ("eilen", "ulkona") nor the genitive of a
// pronoun, which more often opens a phrase of time ("tämän vuoden"), nor a
// word in a local case ("kotiin", "Tampereesta") or a place adverb of
// motion ("kotoa": from home), which says where a thing goes or comes from.
// With `ahead` 2 the word read is the one after the next word (after the
// noun of a modifier).
bool ObjectFollows(const State& s, int ahead) {
  // A noun that ends the sentence has nothing after it to read.
  if (s.SourceIndex + ahead + 2 > s.SourceTokenCount || s.token(ahead + 1) != u" ") return false;
  const std::u16string next = Lower(s.token(ahead + 2));
  if (Len(next) < 4 || !IsLetter(next[0]) || IsFinnishAdverb(next) ||
      InWordList(u" t\u00e4m\u00e4n tuon sen minun sinun h\u00e4nen meid\u00e4n teid\u00e4n heid\u00e4n"
                 u" n\u00e4iden noiden niiden jonkin saman ",
                 next) ||
      IsLocalCaseNotPartitive(s.token(ahead + 2)) || InWordList(u" kotoa ulkoa takaa ", next))
    return false;
  if (EndsWith(next, u"n")) return true;
  const std::u16string tail = Right(next, 2);
  return Len(tail) == 2 && Contains(u"a\u00e4", Right(tail, 1)) &&
         Contains(u"aeiouy\u00e4\u00f6tj", Left(tail, 1));
}

// A finite passive form of a Finnish verb, a question's -ko/-kö aside:
// "lähetettiin", "viedään", "luetaanko".
bool IsPassiveVerbForm(std::u16string_view verb) {
  std::u16string form = Lower(verb);
  if (EndingInList(u" ko kö ", form, 2)) form = Left(form, Len(form) - 2);
  return EndingInList(u" tiin ", form, 4) || EndingInList(u" taan tään daan dään ", form, 4);
}

// The modifier in the current slot has a preposition waiting and stands
// right before its noun in the same local case ("uudesta tuloksesta",
// "uuteen taloon"). A numeral there is tested by the caller.
bool ModifierBeforeNounInItsCase(const State& s) {
  if (s.PendingWord.empty() || s.SourceIndex + 2 > s.SourceTokenCount || s.token(1) != u" ")
    return false;
  const std::u16string own = LocalCaseOf(s.TypedWord);
  return !own.empty() && own == LocalCaseOf(s.token(2));
}

// Whether the kind of a genitive after the verb decides whether it is the
// verb's object or the owner of the noun in a case after it (`typed`, the
// noun or its modifier in the same case): after a verb of eating, drinking,
// reading, writing, meeting or telling (kNoBuildingObjectVerbs), or before
// the place where one is (inessive, adessive). After a verb that moves,
// puts, gives or takes a thing, before any other case, the genitive is the
// verb's object ("Hän vei koiran uuteen puistoon kotoa").
bool GenitiveKindDecides(const std::u16string& verb, const std::u16string& typed) {
  return EndingInList(u" ssa ssä lla llä ", typed, 3) || InWordList(kNoBuildingObjectVerbs, verb);
}

// The word before a noun in a case is the object of the finite verb before
// it, not the noun's owner: a genitive right after a verb of kObjectVerbs
// ("Kirjoitin kirjeen äidille": "I wrote the letter to mother").
// The verb is coded as a verb, or is a question verb in -ko/-kö coded as the
// finished phrase "did you see".
// Not when an object of the verb follows the noun in a case ("Näin
// naapurin pihalla koiran", "Söimme isän mökillä kalaa"): the genitive is
// then the owner of that noun.
// Not after a passive verb, whose object is never in the genitive
// ("Ohjelma lähetettiin Helsingin studiosta": from the Helsinki studio).
// Before a noun in another case (where a thing goes, comes from or is
// told about) the genitive stays the object of a verb that moves, puts,
// gives, takes or sees a thing ("Hän vei koiran puistoon", "Palautin
// kirjan kirjastoon", "Ostin leivän kaupasta"). After a verb of eating,
// drinking, reading, writing, meeting or telling (kNoBuildingObjectVerbs)
// the genitive's kind decides there as it does below ("Hän kirjoitti
// yhtiön blogiin": on the company's blog; "Luin uutisen lehdestä" keeps
// its object), and a noun in the elative after a verb of telling
// (kTellingVerbs) is what is told about, which the genitive owns
// ("Poliisi kertoi onnettomuuden syystä": about the accident's reason)
// unless it is a thing told (kToldThings: "Hän kertoi totuuden
// tapahtumista": the truth about the events).
// Before a noun of the place where one is (inessive, adessive) the
// genitive's kind and the verb's usual object decide. A span of time (one
// of kSpansOfTime, a month, a weekday or a season) or a place name holds the
// place and stays its owner ("Hän kertoi torstain kokouksessa": in
// Thursday's meeting; "Hän kertoi toukokuun lopussa"; "Tapasimme Helsingin
// rautatieasemalla"). A person or a name is the object of a verb that takes
// a person ("Äiti pesi lapsen kylpyhuoneessa", "Hän näki Pekan kaupassa")
// and the owner after the others ("Hän söi isän mökillä": at the father's
// cabin; "Kia esitteli Frankfurtin autonäyttelyssä"). A place, building,
// institution or vehicle is the owner after a verb whose object is seldom
// one ("Hän söi hotellin ravintolassa": in the hotel's restaurant; "Hän söi
// laivan ravintolassa"; "Ministeri kertoi hallituksen istunnossa") and the
// object after the others ("Löysin ravintolan kadulla"). A thing is the
// object ("Pesin auton pihalla").
// Tried at a modifier before its noun in the same case, `ahead` is 2: the
// object that would make the genitive an owner is looked for after that
// noun.
bool GenitiveIsObjectOfVerb(const State& s, int ahead = 0) {
  if (ObjectFollows(s, ahead)) return false;
  const bool after_verb =
      CodesEnd(s, u"0301") ||
      (CodesEnd(s, u"8801") && IsEntryOf(u" ko kö ", Lower(Right(s.token(-4), 2))) &&
       Contains(s.slot(-4), u" "));
  if (!after_verb || IsPassiveVerbForm(s.token(-4))) return false;
  const std::u16string& verb = s.LastVerbHeadword;
  if (!InWordList(kObjectVerbs, verb)) return false;
  const std::u16string typed = Lower(s.TypedWord);
  const bool where_one_is = EndingInList(u" ssa ssä lla llä ", typed, 3);
  if (!GenitiveKindDecides(verb, typed)) return true;
  const std::u16string genitive = LastWord(Lower(Trim(s.slot(-2))));
  const bool time = InWordList(kSpansOfTime, genitive) || InWordList(s.MonthWords, genitive);
  if (time || IsGenitiveOfPlaceName(s.token(-2))) return false;
  if (!where_one_is && InWordList(kTellingVerbs, verb) && EndingInList(u" sta stä ", typed, 3))
    return InWordList(kToldThings, genitive);
  if (BeginsWithCapital(s.token(-2)) || NamesPersonByMeaning(genitive, Lower(s.PreviousHeadword)))
    return InWordList(kPersonObjectVerbs, verb);
  const bool holds_places = InWordList(kPlaceNouns, genitive) || InWordList(kVehicleNouns, genitive);
  return !(holds_places && InWordList(kNoBuildingObjectVerbs, verb));
}

// The final word of text, when it is `from`, replaced by `to`.
std::u16string ReplaceFinal(std::u16string_view text, std::u16string_view from,
                            std::u16string_view to) {
  if (!EndsWith(text, from)) return std::u16string(text);
  return Left(text, Len(text) - Len(from)) + std::u16string(to);
}

// The current word folded into the slot before it; the word in front of
// the joined slot no longer stands alone.
void FoldAbsorbingWordBefore(State& s, std::u16string_view joined) {
  FoldIntoPrevious(s, joined);
  AbsorbPrevious(s);
}

// The "'s" a genitive takes: a plural possessor takes the bare apostrophe.
std::u16string PossessiveEnding(const State& s) { return s.PreviousPluralFlag > 0 ? u"'" : u"'s"; }

// Passives and perfects; true when a rule ended the word.
bool PassiveAndPerfectRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.token(1) != u" " &&
               s.PendingWord.empty() && StartsWith(s.slot(-2), u"is ") && s.PreviousVerbForm > 1;
      })) {
    MoveFuturePassiveBehind(s, -2);
    return true;
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) && s.token(1) != u" " &&
               s.PendingWord.empty() && StartsWith(s.slot(-4), u"is ") &&
               s.mark(-4) == kMarkPastParticiple;
      })) {
    MoveFuturePassiveBehind(s, -4);
    return true;
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return CodesEnd(s, u"8801") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && s.slot(-1) == u" ";
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"01") && s.TypedWord == u"alkaen" && StartsWith(s.slot(-2), u"from ");
      })) {
    // "vuoden alusta alkaen": "as from the start of the year".
    FoldIntoPrevious(s, u"as " + s.slot(-2));
    return true;
  }
  if (auto act205 = Rule(s, kProc, 205,
           [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    std::u16string t = s.slot(-4);
    t = ReplaceFinal(t, u" am", u" have");
    t = ReplaceFinal(t, u" is", u" has");
    t = ReplaceFinal(t, u" are", u" have");
    t = ReplaceWholeWords(t, u" am ", u" have ");
    t = ReplaceWholeWords(t, u" are ", u" have ");
    t = ReplaceWholeWords(t, u" is ", u" has ");
    s.setSlot(-4, t);
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(s.TypedWord, u"t") && IsEntryOf(u" ei eivät ", s.token(-2));
      }))
    s.setSlot(-2, s.token(-2) == u"ei" ? u"has not" : u"have not");
  return false;
}

// Possessive merges and numbers; true when a rule ended the word.
bool PossessiveAndNumberRules(State& s) {
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.PreviousPluralFlag > 0;
      }))
    AbsorbPrevious(s);
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PreviousPendingWord == s.TrackedPossessive &&
               s.mark(-2) == kMarkPreposition;
      })) {
    const std::u16string ending = PossessiveEnding(s) + u" ";
    MatchCapitalisationAndPlural(s);
    FoldAbsorbingWordBefore(s, s.slot(-2) + ending + Cur(s));
    return true;
  }
  // Added: a genitive right after a verb that takes an object is that object, not the next noun's owner as 209 makes it ("Hän vei koiran puistoon." gave "He took to the dog's park.", now "He took the dog to the park."; "Äiti pesi lapsen kylpyhuoneessa." gave "Mother washed in the child's bathroom.", now "Mother washed the child in the bathroom."): coded finished, without its genitive mark; not where an object follows the noun ("Näin naapurin pihalla koiran."; a word in a local case there is none: "Hän vei koiran puistoon kotoa." gave "He took to the dog's park from home.", now "He took the dog to the park from home."), after a passive, for a person before a place where one is after a verb that seldom takes a person ("Hän söi isän mökillä.": "on the father's cabin"), nor for a place, building or vehicle there after a verb whose object is seldom one ("Hän söi hotellin ravintolassa.": "in the hotel's restaurant"; "Hän söi laivan ravintolassa." gave "He ate the ship in the restaurant.", now "He ate in the ship's restaurant."), nor for a span of time or a place name there ("Hän kertoi torstain kokouksessa." gave "He told Thursday in the meeting.", now "He told in Thursday's meeting."; "Tapasimme Helsingin rautatieasemalla." gave "We met Helsinki at the railroad station."); before a noun in another case only where the verb moves, puts, gives or takes a thing, or the genitive's kind makes it the object of a verb of eating, drinking, reading, writing or telling, or it is a thing told before what it is about ("Hän kertoi totuuden tapahtumista." gave "He told about the truth's events.", now "He told the truth about the events."; it stands back for "Poliisi kertoi onnettomuuden syystä.", which 209 makes "Police told about the accident's reason.").
  if (auto act90020 = Rule(s, kProc, 90020, [&] {
        return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive && GenitiveIsObjectOfVerb(s);
      })) {
    SetMarkRel(s, -2, kNoMark);
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    // "in the city's  centre": the post-editor closes the double blank.
    FoldAbsorbingWordBefore(s, s.PendingWord + u" the " + s.slot(-2) + u"'s  " + Cur(s));
    return true;
  }
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(1) != u" " && s.mark(-2) == kMarkPreposition;
      })) {
    // A clause-final noun goes in front of the prepositional phrase.
    MatchCapitalisationAndPlural(s);
    FoldAbsorbingWordBefore(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"88") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               std::nearbyint(NumericValue(Cur(s))) != 0;
      })) {
    return FinishWith(s, u"05");
  }
  // A noun found under another form (a word the dictionary lacks has no
  // headword): the partitive after a number, "25 astetta".
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && NumericValue(s.slot(-2)) > 0 && !s.Headword.empty() &&
               s.Headword != s.TypedWord;
      }))
    s.PluralFlag = 1;
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && !s.PendingWord.empty() &&
               !LowerIs(s.token(-2), s.PreviousHeadword);
      }))
    AbsorbPrevious(s);
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(s.TitleWords, Cur(s)) && s.Headword == s.token(0) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // "Suomen presidentti": "Finland's president".
    FoldIntoPrevious(s, s.slot(-2) + PossessiveEnding(s) + u" " + Cur(s));
    return true;
  }
  // Departs from 215, which takes the genitive after a verb as its object before any modifier: after a verb that takes an object, before a modifier in a local case and its noun in the same case, a genitive that is not the verb's object by the tests 90020 makes at the noun owns the phrase, which the modifier joins as a genitive phrase, only after a passive or where the genitive's kind decides (after a verb of eating, drinking, reading, writing, meeting or telling, or before the inessive or adessive); after a verb that moves a thing the genitive stays its object, whatever follows ("Hän vei koiran uuteen puistoon kotoa." stays "He took the dog to the new park from home."; "Hän kertoi yhtiön uudesta tuloksesta." gave "He told the company from the new results.", now "He told about the company's new results."; "Hän söi hotellin uudessa ravintolassa." gave "He ate the hotel in the new restaurant.", now "He ate in the hotel's new restaurant.").
  const RuleScope acts90074(s);
  const bool genitive_owns_phrase = Rule(s, kProc, 90074, [&] {
    return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier && s.mark(-2) == kMarkGenitive &&
           !IsEntryOf(s.NumberWords, Cur(s)) && NumericValue(Cur(s)) == 0 &&
           InWordList(kObjectVerbs, s.LastVerbHeadword) && ModifierBeforeNounInItsCase(s) &&
           (GenitiveKindDecides(s.LastVerbHeadword, Lower(s.TypedWord)) ||
            IsPassiveVerbForm(s.token(-4))) &&
           !GenitiveIsObjectOfVerb(s, 2);
  });
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return !genitive_owns_phrase && CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier;
      }))
    AbsorbPrevious(s);
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PluralFlag > 0 && s.mark(-2) == kMarkNumeral;
      })) {
    // "five" + "houses": one slot, a noun.
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetMarkRel(s, 0, kNoMark);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  return false;
}

}  // namespace

bool PassiveAndPossessiveRules(State& s) {
  return PassiveAndPerfectRules(s) || PossessiveAndNumberRules(s);
}

}  // namespace kelvor::fien
