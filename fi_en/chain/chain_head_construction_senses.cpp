// Verb senses that the construction tells apart: "lainata", read "borrow",
// is "lend" when a recipient in the allative stands in its clause, and the
// one borrowed from keeps its "from"; "pitää", read "hold", is "like" with
// what is liked in the elative, which then takes no preposition.
#include <tuple>

#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "wordforms/english/word_form_tables.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = "RuleChainHead";

// The word lists these rules choose a sense by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

// Whether a Finnish word is in the allative, with or without a possessive
// ending ("minulle", "veljelleni"): the one who receives.
bool AllativeWord(std::u16string_view word) {
  const std::u16string lower = Lower(word);
  return Len(lower) > 4 && (EndsWith(lower, u"lle") || EndingInList(u" lleni llesi lleen ", lower, 5) ||
                            EndingInList(u" llemme llenne ", lower, 6));
}

// Whether a recipient in the allative stands in the verb's clause: the word
// before it or one of the three words after it, up to a mark.
bool RecipientInClause(const State& s) {
  if (InRange([&] { return AllativeWord(s.token(-2)); })) return true;
  for (int k = 2; k <= 6; k += 2) {
    if (!InRange([&] { return s.token(k - 1) == u" "; })) return false;
    if (InRange([&] { return AllativeWord(s.token(k)); })) return true;
  }
  return false;
}

// Whether what something looks like follows in the ablative ("näyttää
// minulle hyvältä": looks good to me), which keeps "look".
bool LooksLikeAfter(const State& s) {
  for (int k = 2; k <= 6; k += 2) {
    if (!InRange([&] { return s.token(k - 1) == u" "; })) return false;
    if (InRange([&] { return EndingInList(u" lta ltä ", Lower(s.token(k)), 3); })) return true;
  }
  return false;
}

// Whether what is watched stands in the next three words, up to a mark.
bool WatchedThingInClause(const State& s) {
  for (int k = 2; k <= 6; k += 2) {
    if (!InRange([&] { return s.token(k - 1) == u" "; })) return false;
    if (InRange([&] {
          const std::u16string word = Lower(s.token(k));
          for (std::u16string_view stem : kWatchedThings) {
            if (StartsWith(word, stem)) return true;
          }
          return false;
        })) {
      return true;
    }
  }
  return false;
}

using WordForms = std::initializer_list<std::pair<std::u16string_view, std::u16string_view>>;

// The forms of one verb in the current reading made those of another.
void ReplaceVerbForms(State& s, WordForms forms) {
  std::u16string reading = Cur(s);
  for (const auto& [from, to] : forms) reading = ReplaceWholeWords(reading, from, to);
  SetCur(s, reading);
}

// "borrow" in the verb's reading, in any of its forms, made "lend".
void BorrowToLend(State& s) {
  ReplaceVerbForms(s, {{u"borrowed", u"lent"}, {u"borrows", u"lends"}, {u"borrowing", u"lending"},
                       {u"borrow", u"lend"}});
}

// Whether a word is in the elative ("kahvista", "siitä"), also with a
// possessive ending ("työstäni", "kodistamme", "työstään").
bool ElativeWord(std::u16string_view word) {
  const std::u16string lower = Lower(word);
  if (lower == u"siitä") return true;
  for (const int suffix : {0, 2, 3}) {
    if (Len(lower) <= 4 + suffix) continue;
    const std::u16string stem = lower.substr(0, lower.size() - suffix);
    const std::u16string ending = lower.substr(lower.size() - suffix);
    const bool owner = suffix == 0 || (suffix == 2 && IsEntryOf(u" ni si an än ", ending)) ||
                       (suffix == 3 && IsEntryOf(u" mme nne nsa nsä ", ending));
    if (owner && EndingInList(u" sta stä ", stem, 3)) return true;
  }
  return false;
}

// Whether a word is a partitive with a possessive ending ("jalkaani",
// "päätäsi", "selkäänsä"): the part of the body that hurts.
bool PartitiveWithOwner(std::u16string_view word) {
  const std::u16string lower = Lower(word);
  return Len(lower) > 5 && (EndingInList(u" ani äni asi äsi aan ään ", lower, 3) ||
                            EndingInList(u" aansa äänsä ", lower, 5));
}

// Whether what is liked, in the elative, follows the verb: the next word,
// or one after adverbs of degree ("todella paljon musiikista"). "kiinni" (hold on to) and an
// essive further on ("piti vastausta hyvänä": thought the answer good)
// keep "hold".
bool LikedThingInClause(const State& s) {
  for (int k = 2; k <= 8; k += 2) {
    if (!InRange([&] { return s.token(k - 1) == u" "; })) break;
    if (InRange([&] {
          const std::u16string word = Lower(s.token(k));
          return word == u"kiinni" || EndingInList(u" na nä ", word, 2);
        })) {
      return false;
    }
  }
  for (int k = 2; k <= 6; k += 2) {
    if (!InRange([&] { return s.token(k - 1) == u" "; })) return false;
    if (InRange([&] { return ElativeWord(s.token(k)); })) return true;
    if (!InRange([&] {
          return IsEntryOf(kLikingDegreeWords, Lower(s.token(k)));
        })) {
      return false;
    }
  }
  return false;
}

// Whether a reading holds a form of "like".
bool LikeReading(std::u16string_view reading) {
  const std::u16string padded = u" " + Lower(reading) + u" ";
  for (std::u16string_view form : {u" like ", u" likes ", u" liked ", u" liking ", u" love ", u" loves ",
                                    u" loved "}) {
    if (Contains(padded, form)) return true;
  }
  return false;
}

// Whether the verb "pitää" ("pidän", "piti", "pidätkö") or "tykätä"
// ("tykkään", "tykkäsi") stands up to four words before, read "like" (the
// words between may have joined its slot; "enemmän teestä kuin" stands
// between the verb and the second thing compared).
bool AfterLike(const State& s) {
  bool verb = false;
  bool like = false;
  const bool compared = InRange([&] { return LowerIs(s.token(-2), u"kuin"); });
  for (int k = 2; k <= (compared ? 8 : 6); k += 2) {
    verb = verb || InRange([&] {
             const std::u16string word = Lower(s.token(-k));
             return StartsWith(word, u"pid") || StartsWith(word, u"pit") || StartsWith(word, u"tyk");
           });
    like = like || InRange([&] { return LikeReading(s.slot(-k)); });
  }
  return verb && like;
}

}  // namespace

// The auxiliary that an English question asking a price takes for a form
// of "maksaa" ("maksoivat": did, "maksaa": does, "maksavat": do); "" for a
// form it does not know. In such a question "maksat" and "maksaa" are the
// verb, not "maksa" (liver) in the plural or the partitive.
std::u16string_view PriceQuestionAuxiliary(const std::u16string& typed) {
  if (StartsWith(typed, u"maksais")) return u"would";
  if (StartsWith(typed, u"maksoi")) return u"did";
  if (typed == u"maksaa") return u"does";
  if (IsEntryOf(kPriceDoForms, typed)) return u"do";
  return u"";
}

// The subject pronoun that a first or second person form of "maksaa"
// carries ("maksoit": you); "" for a third person form.
std::u16string_view PayerInVerb(const std::u16string& typed) {
  if (EndsWith(typed, u"vat")) return u"";
  if (EndsWith(typed, u"mme")) return u"we";
  if (EndsWith(typed, u"tte") || EndsWith(typed, u"t")) return u"you";
  if (EndsWith(typed, u"n")) return u"I";
  return u"";
}

// Whether the one before "maksaa" in a question asking a price is a payer:
// a personal pronoun or a name ("Paljonko hän maksoi?"); anything else is
// the thing that costs.
bool PayerBefore(const State& s) {
  if (s.SourceIndex <= 2) return false;
  const std::u16string before = Lower(s.token(-2));
  return IsEntryOf(kPayerPronouns, before) ||
         (s.SourceIndex > 4 && BeginsWithCapital(s.token(-2)));
}

// The article that a gift named in the translative takes after "as"
// ("joululahjaksi": as a Christmas gift, "lahjoiksi": as gifts).
std::u16string GiftArticle(const State& s) {
  if (EndsWith(Lower(s.TypedWord), u"lahjoiksi")) return u"";
  return StartsWith(Lower(Cur(s)), u"a") || StartsWith(Lower(Cur(s)), u"e") ? u"an " : u"a ";
}

namespace {

// The English predicate of a Finnish weather verb after its dummy subject
// "it", or "" for another word. A weather verb has no subject in Finnish, and
// its dictionary reading is the English verb alone ("sataa": rain; with what
// falls, "sataa lunta": snow), which left "Rain." or "Yesterday to rained.".
// The present is the progressive of that reading ("is raining", "is
// snowing"), a past reading stays as it is ("rained"); the wind and the frost
// are adjectives in English, but a wind that blows hard blows.
std::u16string WeatherPredicate(const State& s, std::u16string_view typed) {
  if (typed == u"tuulee")
    return InWordList(kWindIntensifiers, Lower(s.token(2))) ? u"is blowing"
                                                                          : u"is windy";
  if (typed == u"pakastaa") return u"is freezing";
  if (typed != u"sataa" && typed != u"satoi") return u"";
  const std::u16string reading = Lower(Cur(s));
  if (!InWordList(kWeatherReadings, reading)) return u"";
  if (EndsWith(reading, u"ed")) return reading;
  return u"is " + reading + u"ing";
}

// Whether no subject stands before the current word in its clause: it opens
// the sentence, or follows an adverb (also one the links have absorbed,
// "Ulkona": outside), a phrase with a preposition ("Helsingissä": in
// Helsinki) or a word that opens a clause.
bool NoSubjectBefore(const State& s) {
  return s.TargetIndex == 1 || CodesEnd(s, u"05") || s.mark(-2) == kMarkPreposition ||
         (CodesEnd(s, u"88") && IsFinnishAdverb(Lower(s.token(-2)))) ||
         Trim(s.token(-1)) == u"," || InWordList(kClauseOpeners, Lower(s.token(-2)));
}

}  // namespace

// The previous slot, whose last word is a form of "leave", with that form
// of "go" in its place: "left" is "went", or "gone" after a form of "have"
// ("has left": has gone).
std::u16string GoingForLeaving(const State& s) {
  const std::u16string slot = s.slot(-2);
  const std::u16string last = LastWord(slot);
  const std::u16string before = Left(slot, Len(slot) - Len(last));
  const std::u16string lower = Lower(last);
  const std::u16string have = Lower(LastWord(Trim(before).empty() ? s.slot(-4) : before));
  std::u16string going = u"go";
  if (lower == u"leaves") going = u"goes";
  if (lower == u"leaving") going = u"going";
  if (lower == u"left") going = IsEntryOf(kHaveForms, have) ? u"gone" : u"went";
  return before + (BeginsWithCapital(last) ? UpperFirst(going) : going);
}

bool ConstructionSenseRules(State& s) {
  const std::u16string typed = Lower(s.TypedWord);
  const std::u16string weather =
      s.CurrentClass == kClassVerb ? WeatherPredicate(s, typed) : std::u16string();
  // Added: a Finnish weather verb with no subject before it takes the English
  // dummy subject "it" and the predicate of its tense ("Sataa.": It is
  // raining, "Eilen satoi.": Yesterday it rained), where the verb alone gave
  // "Rain." and "Yesterday to rained.".
  if (auto act100003 = Rule(s, kProc, 100003, [&] { return !weather.empty() && NoSubjectBefore(s); })) {
    SetCur(s, u"it " + weather);
    return FinishWith(s, u"03");
  }
  // Added: the translative of "lahja" and its compounds names what a thing is given or got as ("Sain kirjan joululahjaksi": I got the book as a Christmas gift), where the translative's "for" gave "for the Christmas gift".
  if (auto act90020 = Rule(s, kProc, 90020, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord == u"for" &&
               (EndsWith(typed, u"lahjaksi") || EndsWith(typed, u"lahjoiksi"));
      })) {
    // The genitive before it is the object given, not the gift's owner.
    if (s.TargetIndex > 2 && s.mark(-2) == kMarkGenitive) {
      SetMarkRel(s, -2, kNoMark);
      SetCodeRel(s, -2, kCodeAbsorbed);
      const std::u16string given = s.slot(-2);
      if (!BeginsWithCapital(given) && !Contains(given, u" ")) s.setSlot(-2, u"the " + given);
    }
    s.PendingWord.clear();
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"as " + GiftArticle(s) + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  // Added: "sisään" right after a verb, with no genitive before it for it to follow and no place after it in the illative, is the direction "in" ("Saako koira tulla sisään?": can the dog come in), where the lookup's "into", which wants a place after it, gave "come into"; after a genitive it stays "into" ("talon sisään": into the house).
  if (auto act90033 = Rule(s, kProc, 90033, [&] {
        return typed == u"sis\u00e4\u00e4n" && Cur(s) == u"into" && CodesEnd(s, u"03") &&
               !(s.token(1) == u" " && EndsWith(Lower(s.token(2)), u"n"));
      }))
    SetCur(s, u"in");
  // Added: "pois" after a verb of leaving makes the leaving a going away ("Hän lähti pois.": He went away, "Saanko lähteä pois?": May I go away), where the verb's "leave" and the adverb's "away" gave "left away".
  if (auto act90034 = Rule(s, kProc, 90034, [&] {
        return typed == u"pois" && Cur(s) == u"away" && CodesEnd(s, u"03") &&
               IsEntryOf(kLeavingWords, Lower(LastWord(s.slot(-2))));
      }))
    s.setSlot(-2, GoingForLeaving(s));
  const std::u16string_view price_auxiliary = PriceQuestionAuxiliary(typed);
  // Added: "maksaa" in a question opened by "kuinka paljon" or "paljonko" asks a price: the auxiliary goes after "how much" and the verb takes its base form, "cost" for a thing and "pay" for a payer ("Kuinka paljon liput maksavat?": How much do the tickets cost?), where it gave "How much tickets pay?".
  if (auto act90097 = Rule(s, kProc, 90097, [&] {
        return s.CurrentClass <= kClassVerb && !price_auxiliary.empty() && s.sentenceIsQuestion() &&
               s.TargetIndex > 2 && StartsWith(Lower(Trim(s.slotAt(1))), u"how much");
      })) {
    const std::u16string front = Trim(s.slotAt(1));
    s.setSlotAt(1, Left(front, 8) + u" " + std::u16string(price_auxiliary) + Mid(front, 9));
    const std::u16string_view payer = PayerInVerb(typed);
    const bool pronoun_before = PayerBefore(s);
    if (!payer.empty() && !pronoun_before) {
      SetCur(s, std::u16string(payer) + u" pay");
    } else {
      // A third person with no subject of its own asks what "it" costs.
      const bool no_subject = s.TargetIndex == 3 && front == u"how much";
      SetCur(s, !payer.empty() || pronoun_before ? u"pay" : no_subject ? u"it cost" : u"cost");
    }
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 0;
    return FinishWith(s, u"03");
  }
  const bool recipient = s.Headword == u"lainata" && RecipientInClause(s);
  // Added: "lainata", read "borrow", is "lend" when a recipient in the allative stands in its clause ("lainasin veljelleni", "voitko lainata minulle"), where the one reading gave the opposite sense ("I borrowed money to my brother").
  if (auto act90040 = Rule(s, kProc, 90040, [&] {
        return (s.CurrentClass == kClassVerb || s.CurrentClass == kClassPhrase) && recipient &&
               Contains(Lower(Cur(s)), u"borrow");
      })) {
    BorrowToLend(s);
  }
  const bool shown_to = s.Headword == u"näyttää" && RecipientInClause(s) && !LooksLikeAfter(s);
  const bool watched_after = s.Headword == u"katsoa" && WatchedThingInClause(s);
  // Two verbs read "look" whose other sense the construction asks for; each
  // row: the rule, whether its construction stands, and the verb's forms.
  for (const auto& [rule, wanted, past, third, ing, base] : {
           // Added: "näyttää", read "look", is "show" when a recipient in the allative stands in its clause ("Näytin opettajalle kuvan": "I showed the teacher a picture"), where the one reading gave "I looked the teacher a picture".
           std::tuple{90087, shown_to, u"showed", u"shows", u"showing", u"show"},
           // Added: "katsoa", read "look", is "watch" when what is watched (a film, the television, a match) follows in its clause ("He katsoivat elokuvan": "They watched the film"), where the one reading gave "They looked the film".
           std::tuple{90088, watched_after, u"watched", u"watches", u"watching", u"watch"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, wanted = wanted] {
          return (s.CurrentClass == kClassVerb || s.CurrentClass == kClassPhrase) && wanted &&
                 Contains(u" " + Lower(Cur(s)) + u" ", u" look");
        })) {
      ReplaceVerbForms(s, {{u"looked", past}, {u"looks", third}, {u"looking", ing}, {u"look", base}});
    }
  }
  const bool after_body_part = InRange([&] { return PartitiveWithOwner(s.token(-2)); });
  // Added: after the part of the body that hurts, in the partitive with its owner's ending, "särki" and "koski" are the past of "särkeä" and "koskea" ("Selkääni särki": "My back ached"), where the nouns they also are gave "My back roach", "My back rapids".
  if (auto act90093 = Rule(s, kProc, 90093, [&] {
        return IsNounClass(s.CurrentClass) && after_body_part && IsEntryOf(u" särki koski ", LowerCased(s.TypedWord));
      })) {
    SetCur(s, LowerIs(s.TypedWord, u"särki") ? u"ached" : u"hurt");
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 0;
    return FinishWith(s, u"03");
  }
  const bool body_part_before = s.Headword == u"koskea" && after_body_part;
  // Added: "koskea", read "touch", is "hurt" after the part of the body that hurts, in the partitive with its owner's ending ("Jalkaani koskee": "My leg hurts"), where the one reading gave "My leg touches".
  if (auto act90092 = Rule(s, kProc, 90092, [&] {
        return (s.CurrentClass == kClassVerb || s.CurrentClass == kClassPhrase) && body_part_before &&
               Contains(u" " + Lower(Cur(s)) + u" ", u" touch");
      })) {
    ReplaceVerbForms(s, {{u"touches", u"hurts"}, {u"touched", u"hurt"}, {u"touching", u"hurting"},
                         {u"touch", u"hurt"}});
  }
  const bool liked_after = s.Headword == u"pitää" && LikedThingInClause(s);
  // Added: "pitää", read "hold", is "like" when what is liked follows in the elative ("Pidän kahvista", "Pidätkö kalasta?"), where the one reading gave "I hold from the coffee".
  if (auto act90041 = Rule(s, kProc, 90041, [&] {
        return (s.CurrentClass == kClassVerb || s.CurrentClass == kClassPhrase) && liked_after &&
               Contains(u" " + Lower(Cur(s)) + u" ", u" hold");
      })) {
    ReplaceVerbForms(s, {{u"holds", u"likes"}, {u"held", u"liked"}, {u"holding", u"liking"},
                         {u"hold", u"like"}});
  }
  const bool after_like = s.TargetIndex > 2 && AfterLike(s);
  const bool demonstrative_before = InRange([&] { return IsEntryOf(kDemonstratives, Lower(s.slot(-2))); });
  const bool noun_after = InRange([&] { return s.token(1) == u" " && ElativeWord(s.token(2)); });
  // Added: what is liked, in the elative after "like" or "love" ("pitää", "tykätä", "pitää kovasti"), is its object, with no preposition: a mass noun or a plural bare, another noun with "the", a demonstrative, an adjective or an owner before its noun ("Pidän tästä kaupungista": "I like this city", "Pidin uudesta työstäni": "I liked my new work"), where the elative's "from" gave "I like from the coffee".
  if (auto act90042 = Rule(s, kProc, 90042, [&] {
        return after_like && ElativeWord(s.TypedWord) && !StartsWith(Lower(Cur(s)), u"to ");
      })) {
    if (HasBlank(Cur(s)) && IsEntryOf(kElativePrepositions, FirstWord(Cur(s)))) SetCur(s, CutFirstWord(Cur(s)));
    // The owner a possessive ending gave, pending behind the elative's
    // preposition ("from my"), stays with what is liked ("my new job").
    std::u16string owner;
    if (HasBlank(s.PendingWord) && IsEntryOf(kElativePrepositions, FirstWord(s.PendingWord)) &&
        IsEntryOf(kOwners, CutFirstWord(s.PendingWord)))
      owner = CutFirstWord(s.PendingWord);
    // A genitive pronoun before it has given the owner already ("heidän
    // talostaan": their house).
    const bool owner_before = InRange([&] { return IsEntryOf(kOwners, Lower(s.slot(-2))); });
    if (owner_before) owner.clear();
    s.PendingWord.clear();
    if ((IsEntryOf(kDemonstratives, Lower(Cur(s))) || s.CurrentClass == kClassModifier) && noun_after) {
      AppendCode(s, u"05");
      return true;
    }
    // An adjective before the noun, left as its modifier above, takes the
    // noun's determiner or article in front of it ("my new job", "the old
    // house").
    const bool adjective_before = !demonstrative_before && CodesEnd(s, u"05") &&
                                  InRange([&] { return ElativeWord(s.token(-2)); });
    if (owner.empty() && adjective_before && HasBlank(Cur(s)) && IsEntryOf(kOwners, FirstWord(Cur(s)))) {
      owner = FirstWord(Cur(s));
      SetCur(s, CutFirstWord(Cur(s)));
    }
    const bool bare = !IsNounClass(s.CurrentClass) || s.PluralFlag > 0 || demonstrative_before ||
                      IsMassNoun(Cur(s)) || HasBlank(Cur(s)) || !owner.empty() || owner_before;
    MatchCapitalisationAndPlural(s);
    if (!owner.empty()) {
      if (adjective_before) {
        s.setSlot(-2, owner + u" " + s.slot(-2));
      } else {
        SetCur(s, owner + u" " + Cur(s));
      }
    } else if (!bare) {
      if (adjective_before) {
        s.setSlot(-2, u"the " + s.slot(-2));
      } else {
        SetCur(s, u"the " + Cur(s));
      }
    }
    // "enemmän" before what is liked goes after it, where English puts the
    // degree of liking ("Pidän enemmän teestä": "I like tea more").
    if (InRange([&] { return LowerIs(s.token(-2), u"enemmän") && TrimView(s.slot(-2)) == u"more"; })) {
      s.setSlot(-2, Cur(s));
      SetCur(s, u"more");
    }
    return FinishWith(s, u"01");
  }
  // Added: the one borrowed from, in the ablative right after "borrow" ("lainasi minulta"), keeps the "from" of its reading, where the link rules dropped it after the verb as for "kysyi minulta" ("He borrowed me a car").
  if (auto act90043 = Rule(s, kProc, 90043, [&] {
        return s.TargetIndex > 2 && EndingInList(u" lta ltä ", Lower(s.TypedWord), 3) &&
               StartsWith(Cur(s), u"from ") &&
               Contains(u" " + Lower(s.slot(-2)) + u" ", u" borrow") && !Contains(Lower(s.slot(-2)), u"from");
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  return false;
}

}  // namespace kelvor::fien
