// Chain-head rules for words that meet a noun just before them: titles
// before a name, "to" + infinitive after a noun, two-word names the
// dictionary lacks, verbal nouns and -va participles after a genitive,
// genitive and plural nouns folded into the slot before, and adessive
// possession ("Matilla on" -> "Matti has").
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "text/escape_marks.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// Verbs whose allative is the one given to, in the forms the verb's slot
// ends in ("gave", "i bought", "sent").
constexpr char16_t kVerbsOfGiving[] =
    u" give gives gave send sends sent show shows showed tell tells told bring brings brought"
    u" buy buys bought sell sells sold write writes wrote offer offers offered lend lends lent"
    u" pay pays paid teach teaches taught hand hands handed promise promises promised"
    u" make makes made cook cooks cooked get gets got leave leaves left order orders ordered ";

// The next source word is capitalised and follows a plain blank.
bool BeforeCapitalisedWord(const State& s) {
  return s.token(1) == u" " && BeginsWithCapital(s.token(2));
}

// Titles, infinitives and verbs; true when a rule stopped.
bool TitleAndVerbRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] { return s.TypedWord == u"rouva" && BeforeCapitalisedWord(s); }))
    SetCur(s, u"Mrs");
  if (auto act302 = Rule(s, kProc, 302, [&] { return s.TypedWord == u"herra" && BeforeCapitalisedWord(s); }))
    SetCur(s, u"Mr");
  // Departs from 303 below, which reads a verb after a noun marked by its possessive suffix as "to" + infinitive: the noun ends the subject of a question opened by a modal ("Voiko äitisi tulla?", "Voiko sinun äitisi tulla?"), whose verb is bare, where 303 gave "Can your mother to come".
  if (auto act100002 = Rule(s, kProc, 100002, [&] {
        return CodesEnd(s, u"01") && GetCodeAt(s, 1) == u"95" && NounPhraseAfterOpeningWord(s) &&
               s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               s.mark(-2) == kMarkPreposition &&
               InWordList(u" can could may might must should ", Lower(s.slotAt(1)));
      }))
    SetMarkRel(s, -2, kNoMark);
  // A verb found in its dictionary form after a noun with a preposition or a
  // genitive: "to" + infinitive, the noun taken into it.
  for (const auto& [rule, mark] :
       {std::pair{303, kMarkPreposition}, std::pair{304, kMarkGenitive}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, mark = mark] {
          return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
                 s.mark(-2) == mark && !FiniteVerbTranslation(Cur(s));
        })) {
      AbsorbPrevious(s);
      SetCur(s, u"to " + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               s.genitive(0) == 0 && s.slot(-2) == u"before";
      })) {
    return FinishMatchedPrefixedWith(s, u"the ", u"01");
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return EndsWith(s.TypedWord, u"iin") && s.CurrentClass == kClassVerb &&
               FirstCodeSlot(s, u"95") > 0;
      }))
    AbsorbSlot(s, FirstCodeSlot(s, u"95"));
  if (auto act307 = Rule(s, kProc, 307, [&] { return Cur(s) == u"vessels"; })) {
    ReadAsPluralNoun(s, u"vessel");
  }
  if (auto act308 = Rule(s, kProc, 308, [&] { return Cur(s) == u"heard" && s.PreviousPendingWord == u"to"; })) {
    ReadAsPerfectParticiple(s, u"belong");
  }
  if (auto act309 = Rule(s, kProc, 309, [&] { return Contains(Cur(s), u"-to be "); }))
    SetCur(s, u"to be " + ReplaceAll(Cur(s), u"-to be ", u" "));
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return s.PendingWord == u"to" && s.CurrentClass == kClassVerb && s.TargetIndex > 2;
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" for", u""));
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return s.PendingWord.empty() && s.PluralFlag > 0 && s.CurrentClass == kClassVerb &&
               s.TargetIndex > 2 && s.slot(-1) != u" ";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act312 = Rule(s, kProc, 312, [&] {
        return CodesEnd(s, u"9505") && s.slot(-4) == u"is" && StartsWith(Cur(s), u"has ");
      })) {
    s.setSlot(-4, u"");
    SetCodeRel(s, -4, kCodeAbsorbed);
  }
  if (auto act313 = Rule(s, kProc, 313, [&] { return CodesEnd(s, u"9505") && NumericValue(Cur(s)) > 0; }))
    AbsorbPrevious(s);
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               EndsWith(s.token(-2), u"sti");
      }))
    AbsorbPrevious(s);
  return false;
}

// Names and genitive phrases; true when a rule stopped.
bool NameRules(State& s) {
  // Departs from 315 below, which joins two capitalised words into one name whatever stands between them: the first word of a bracket typed between a genitive and its postposition explains the genitive and is no part of its name ("EU:n (Sauli Niinistö) mukaan talous kasvaa." gave "According to EU (Sauli's Niinistö), economy grows."; now "According to EU (Sauli Niinistö), economy grows.").
  const RuleScope acts100010(s);
  const bool explains = Rule(s, kProc, 100010, [&] {
    return s.genitive(-2) > 0 && EndsAsGenitive(s.token(-2)) && OpensBracketBeforePostposition(s);
  });
  if (auto act315 = !explains ? Rule(s, kProc, 315, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               NumericValue(s.TypedWord) == 0 && SameLower(s.token(-2), s.slot(-2)) &&
               BeginsWithCapital(s.token(-2));
      }) : RuleNotTried()) {
    // Two capitalised words the dictionary lacks: one name, which the
    // following rules see as the current word. A lower-case word copied
    // unchanged (an unknown verb) is no part of the name.
    const int genitive = s.genitive(0);
    MatchCapitalisationAndPlural(s);
    MergeWithBlank(s);
    s.setGenitive(0, genitive);
  }
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               NumericValue(s.TypedWord) == 0 && s.genitive(0) > 0 &&
               !SameLower(s.token(-2), s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               Upper(s.token(0)) == Upper(Cur(s)) && s.mark(-2) == kMarkPreposition;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return CodesEnd(s, u"8801") && StartsWith(Cur(s), u"by ") && EndsWith(Cur(s), u"ing") &&
               s.mark(-2) == kNoMark;
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"is ordering" && s.mark(-2) == kMarkGenitive;
      })) {
    ReadAsNoun(s, u"amount", 2);
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return CodesEnd(s, u"038801") && s.CurrentClass == kClassModifier &&
               !s.PendingWord.empty() && s.mark(-4, 4) == u"g1g1";
      }))
    AbsorbPrevious(s);
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return CodesEnd(s, u"030301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"in" &&
               EndingInList(u" misessa misessä ", s.token(0), 7) && s.mark(-2) == kMarkGenitive;
      })) {
    // A verbal noun after its genitive: "in the" + the noun and its
    // genitive in one slot, which keeps its code.
    const std::u16string lead = StartsWith(s.slot(-2), u"in") ? u"" : u"in the ";
    FoldIntoPrevious(s, lead + Cur(s) + s.slot(-1) + s.slot(-2));
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"from the beginning" && s.Headword == u"alusta";
      })) {
    SetCur(s, u"vessels");
    s.CurrentClass = kClassName;
  }
  if (auto act324 = Rule(s, kProc, 324, [&] {
        return CodesEnd(s, u"0388") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               s.mark(-2) == kNoMark && s.slot(-2) == u"and";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4, 4) == u"  va";
      })) {
    // A -va participle between two nouns: the nouns change places.
    MatchCapitalisationAndPlural(s);
    const std::u16string earlier = s.slot(-4);
    s.setSlot(-4, Cur(s));
    SetCur(s, earlier);
    AppendCode(s, kCodeAbsorbed);
    const std::u16string typed = s.token(1);
    const size_t marks = typed.find_first_not_of(u' ');
    // Departs from writing the comma over the separator: the opening marks typed there stay after it ("Tietokoneita valmistava Hewlett-Packard (HP) aikoo vähentää työpaikkoja." gave "Hewlett-Packard preparing computers, HP) intends to reduce jobs.", now "Hewlett-Packard preparing computers, (HP) intends to reduce jobs.").
    if (auto act100005 = Rule(s, kProc, 100005, [&] {
          return marks > 0 && marks != std::u16string::npos && IsBlankBeforeOpeningMarks(typed);
        })) {
      s.setSeparator(u", " + typed.substr(marks));
      return true;
    }
    s.setSeparator(u", ");
    return true;
  }
  return false;
}

// Genitive and plural nouns joined with the slot before; true when a rule
// stopped.
bool GenitiveJoinRules(State& s) {
  if (auto act326 = Rule(s, kProc, 326, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkPreposition &&
               Left(s.slot(-2), Len(s.PendingWord)) != s.PendingWord;
      }))
    AbsorbPrevious(s);
  if (auto act327 = Rule(s, kProc, 327, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkGenitive && s.token(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"as surrounded" && s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, u"surrounded by the " + s.slot(-2));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act329 = Rule(s, kProc, 329, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PluralFlag > 0 && EndsWith(s.slot(-2), u" people");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" people", u""));
  if (auto act330 = Rule(s, kProc, 330, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.PreviousPluralFlag > 0 && s.mark(-2) == kMarkGenitive;
      })) {
    PluraliseEnglishNoun(s);
    FoldWithBlank(s);
    return true;
  }
  if (auto act331 = Rule(s, kProc, 331, [&] { return CodesEnd(s, u"01") && Cur(s) == u"towards"; })) {
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (auto act332 = Rule(s, kProc, 332, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PreviousHeadword == u"ja";
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act333 = Rule(s, kProc, 333, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"on" &&
               IsEntryOf(u" on oli ", s.token(2)) && BeginsWithCapital(s.TypedWord);
      })) {
    // Adessive possession: the verb of "on"/"oli" joins the owner's slot and
    // the Finnish verb is handled.
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + (s.token(2) == u"on" ? u" has" : u" had"));
    s.SourceIndex += 2;
    return FinishWith(s, kCodeAbsorbed);
  }
  // Departs from 334 below, which parts an allative and the genitive after it
  // with a comma: after a verb of giving the allative is the recipient and the
  // genitive the object ("Annoin siskolle kirjan": "I gave the sister a book",
  // where 334 gave "I gave to the sister, book").
  if (auto act90086 = Rule(s, kProc, 90086, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition && StartsWith(s.slot(-2), u"to the ") &&
               EndsWith(Lower(s.token(-2)), u"lle") &&
               IsEntryOf(kVerbsOfGiving, Lower(LastWord(s.slot(-4))));
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    s.setSlot(-2, Mid(s.slot(-2), 4));
    if (!article.empty()) SetCur(s, article + u" " + Cur(s));
    AbsorbPrevious(s);
    return false;
  }
  if (auto act334 = Rule(s, kProc, 334, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    s.setSlot(-1, u", ");
    AbsorbPrevious(s);
  }
  return false;
}

}  // namespace

// A place in the inessive or adessive after a form of "käydä" is where one
// goes or has been: "to", and a perfect "gone" there is "been" (Kävin
// Lontoossa: I went to London; Olen käynyt Pariisissa: I have been to Paris).
// A noun after its modifier in the same case follows the modifier (kävin
// kaikissa kaupoissa: to all shops), and so does a place after one adverb
// (Kävin eilen Tampereella: to Tampere).
void VisitedPlace(State& s) {
  const RuleScope acts90030(s);
  if (!Rule(s, kProc, 90030, [&] {
        const bool after_modifier = s.PreviousPendingWord == u"to" &&
                                    s.PreviousClass == kClassModifier && Len(s.token(0)) > 3 &&
                                    Right(Lower(s.token(-2)), 3) == Right(Lower(s.token(0)), 3);
        const bool after_adverb = s.PreviousPendingWord.empty() && s.PreviousClass != kClassVerb &&
                                  IsFormOfKayda(s.token(-4));
        // The preposition waits in PendingWord, or a place name's reading
        // already begins with it ("in Tampere"); a time adverb's reading
        // ("in summer") is no place.
        return (s.PreviousHeadword == u"k\u00E4yd\u00E4" || after_modifier || after_adverb) &&
               (IsEntryOf(u" in at on ", s.PendingWord) ||
                (s.PendingWord.empty() && s.CurrentClass != kClassModifier &&
                 HasBlank(Cur(s)) && IsEntryOf(u" in at on ", FirstWord(Cur(s)))));
      })) {
    return;
  }
  if (s.PendingWord.empty()) {
    SetCur(s, u"to " + CutFirstWord(Cur(s)));
  } else {
    s.PendingWord = u"to";
  }
  // The perfect's participle stands just before, or before the adverb.
  for (const int k : {-2, -4}) {
    if (InRange([&] { return s.TargetIndex + k > 0 && ContainsWholeWords(s.slot(k), u"gone"); })) {
      ReplaceInSlot(s, k, u"gone", u"been");
    }
  }
}

// An allative ending, with or without a possessive suffix ("-lle",
// "-lleni", "-llesi", "-lleen", "-llemme", "-llenne").
bool IsAllative(std::u16string_view typed) {
  const std::u16string word = Lower(typed);
  return EndsWith(word, u"lle") ||
         (Len(word) > 5 && LastLettersIn(u" lleni llesi lleen llenne ", word, 5)) ||
         (Len(word) > 6 && LastLettersIn(u" llemme ", word, 6));
}

// A name or noun in the allative after a form of "soittaa" is the one
// called: no "to" (Soitin Mikolle: I called Mikko; Soitin veljelleni: I
// called my brother), a possessive the suffix gave kept.
void PersonCalled(State& s) {
  if (auto act90031 = Rule(s, kProc, 90031, [&] {
        return s.PreviousHeadword == u"soittaa" && IsAllative(s.TypedWord) &&
               (s.PendingWord == u"to" ||
                (FirstWord(s.PendingWord) == u"to" &&
                 IsEntryOf(u" my your his her its our their ", CutFirstWord(s.PendingWord))));
      })) {
    // A name stands bare; a noun keeps the article its "to" would have brought.
    if (s.PendingWord != u"to")
      s.PendingWord = CutFirstWord(s.PendingWord);
    else
      s.PendingWord = BeginsWithCapital(s.TypedWord) ? u"" : u"the";
  }
}

// The English verb "call" in the form a slot gives it ("called", "know how
// to call") as "play".
std::u16string PlayForCall(std::u16string_view slot) {
  std::u16string text = ReplaceWholeWords(slot, u"called", u"played");
  text = ReplaceWholeWords(text, u"calls", u"plays");
  text = ReplaceWholeWords(text, u"calling", u"playing");
  return ReplaceWholeWords(text, u"call", u"play");
}

// What "soittaa" takes in the partitive is played, an instrument or music
// (Hän soittaa pianoa: she plays the piano).
void InstrumentPlayed(State& s) {
  // Added: "soittaa", read "call", with its object in the partitive is "play", where "call guitar" lost the sense.
  if (auto act90028 = Rule(s, kProc, 90028, [&] {
        const std::u16string typed = Lower(s.TypedWord);
        return s.PreviousHeadword == u"soittaa" && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty() && typed != Lower(s.Headword) &&
               LastLettersIn(u" a \u00E4 ", typed, 1) && PlayForCall(s.slot(-2)) != s.slot(-2);
      })) {
    s.setSlot(-2, PlayForCall(s.slot(-2)));
  }
}

// An illative ending (-Vn after a doubled vowel, -hin, -seen, -siin) that is
// no -maan/-mään infinitive.
bool IsIllativeOfNoun(std::u16string_view typed) {
  const std::u16string word = Lower(typed);
  const long n = Len(word);
  if (n < 4 || EndsWith(word, u"maan") || EndsWith(word, u"m\u00E4\u00E4n")) return false;
  return EndsWith(word, u"hin") || EndsWith(word, u"seen") || EndsWith(word, u"siin") ||
         (word[static_cast<size_t>(n - 1)] == u'n' &&
          word[static_cast<size_t>(n - 2)] == word[static_cast<size_t>(n - 3)]);
}

// The illative of a noun after a form of "lähteä" is where one leaves for
// (Lähdemme Norjaan: We leave for Norway).
void LeftFor(State& s) {
  if (auto act90032 = Rule(s, kProc, 90032, [&] {
        return s.PreviousHeadword == u"l\u00E4hte\u00E4" && IsIllativeOfNoun(s.TypedWord) &&
               (s.PendingWord == u"to" || (s.PendingWord.empty() && StartsWith(Cur(s), u"to ")));
      })) {
    // "töihin" reads "to work" itself: left for work.
    if (s.PendingWord.empty())
      SetCur(s, u"for " + CutFirstWord(Cur(s)));
    else
      s.PendingWord = u"for";
  }
}

// The English verb "arrive" in the form a slot gives it ("did not arrive",
// "arrived") as "catch".
std::u16string CatchForArrive(std::u16string_view slot) {
  std::u16string text = ReplaceWholeWords(slot, u"arrived", u"caught");
  text = ReplaceWholeWords(text, u"arrives", u"catches");
  return ReplaceWholeWords(text, u"arrive", u"catch");
}

// The vehicles one catches, as English nouns.
constexpr char16_t kVehicles[] =
    u" train bus plane aeroplane airplane flight ferry boat ship tram metro coach taxi ";

// The illative of a vehicle after a form of "ehtiä" is the one caught (Emme
// ehtineet junaan: we did not catch the train).
void VehicleCaught(State& s) {
  // Added: "ehtiä", read "arrive", with a vehicle in the illative is "catch" and the vehicle its object, where "arrive to the train" lost the sense.
  if (auto act90024 = Rule(s, kProc, 90024, [&] {
        return s.PreviousHeadword == u"ehti\u00E4" && s.PendingWord == u"to" &&
               IsIllativeOfNoun(s.TypedWord) && IsEntryOf(kVehicles, LastWord(Cur(s))) &&
               CatchForArrive(s.slot(-2)) != s.slot(-2);
      })) {
    s.PendingWord = u"the";
    s.setSlot(-2, CatchForArrive(s.slot(-2)));
  }
}

// The illative after "rahaa" or "aikaa" is what the money or the time is
// for (rahaa uuteen autoon: money for a new car).
void MoneyOrTimeFor(State& s) {
  // Added: the illative after the partitive "rahaa" or "aikaa" is its purpose, "for", where the case's "to" gave "money to the new car".
  if (auto act90027 = Rule(s, kProc, 90027, [&] {
        // Its modifier in the illative ("uuteen") took the "for" already.
        return s.PendingWord == u"to" && IsIllativeOfNoun(s.TypedWord) &&
               (InWordList(u" rahaa aikaa ", Lower(s.token(-2))) ||
                (s.PreviousPendingWord == u"for" && InWordList(u" rahaa aikaa ", Lower(s.token(-4)))));
      })) {
    s.PendingWord = u"for";
  }
}

bool NameAndGenitiveRules(State& s) {
  VisitedPlace(s);
  PersonCalled(s);
  InstrumentPlayed(s);
  LeftFor(s);
  VehicleCaught(s);
  MoneyOrTimeFor(s);
  return TitleAndVerbRules(s) || NameRules(s) || GenitiveJoinRules(s);
}

}  // namespace kelvor::fien
