// First-stage rules on verbal nouns, postpositions and noun phrases: -minen
// nouns after prepositions, nouns, verbs and before articles; "people";
// word senses chosen by their neighbours; words and phrases that become
// postpositions; "is" + -ing; "of" after a postposition and its noun; comma
// lists and coordinated nouns; joins of "ja", "ihmisiä" and modifiers.
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// A word sense chosen by the words around it, or a source word set up for
// the next word step.
struct SenseRow {
  bool (*holds)(const State& s);
  void (*apply)(State& s);
};

constexpr SenseRow kSenseRows[] = {
    // "watch" alone as a sentence is the verb.
    {[](const State& s) {
       return Cur(s) == u"rannekello" && s.TargetIndex == 1 &&
              s.SourceIndex + 2 >= s.SourceTokenCount;
     },
     [](State& s) {
       SetCur(s, u"katsoa");
       s.CurrentClass = kClassVerb;
     }},
    {[](const State& s) {
       return Cur(s) == u"kravatti" && s.PluralFlag > 0 && s.token(2) == u"with";
     },
     [](State& s) { SetCur(s, u"sitoumus"); }},
    {[](const State& s) { return Cur(s) == u"oikeudenkäynti" && s.token(2) == u"over"; },
     [](State& s) { s.setToken(2, u"from"); }},
    {[](const State& s) { return Cur(s) == u"ryhmä" && s.token(0) == u"of"; },
     [](State& s) { s.SourceIndex -= 2; }},
    {[](const State& s) { return Cur(s) == u"muutama" && s.token(0) == u"of"; },
     [](State& s) {
       s.SourceIndex -= 2;
       s.CurrentClass = kClassModifier;
       s.setToken(2, u"from");
     }},
};

// Words and phrase headwords that are postpositions, and what the word
// becomes.
struct PostpositionRow {
  bool (*holds)(const State& s);
  std::u16string_view becomes;  // empty: the word keeps its text
};

constexpr PostpositionRow kPostpositionRows[] = {
    {[](const State& s) { return Cur(s) == u"with"; }, u"kanssa"},
    {[](const State& s) { return Cur(s) == u"lisäksi"; }, u""},
    {[](const State& s) { return s.Headword == u"at end of"; }, u"päässä"},
    {[](const State& s) {
       return InStarList(
           u"*vuoksi*jälkeen*loppuun mennessä*pidetynä*vieressä*takana*aikana*vastaan*takia*"
           u"varressa*lähtien*",
           Cur(s));
     },
     u""},
    {[](const State& s) {
       return InStarList(u"*at start of*in relation to*in exchange for*", s.Headword);
     },
     u""},
    {[](const State& s) { return s.Headword == u"at # time of"; }, u""},
};

// A -minen noun that is no plain "i..." word: the verbal noun of a verb.
bool VerbalNoun(std::u16string_view word) {
  return EndsWith(word, u"minen") && !StartsWith(word, u"i");
}

// The verbal noun as the -massa/-mässä form of its verb, coded as a verb.
void MassaForm(State& s) {
  const std::u16string vowel(1, HarmonyVowel(Cur(s)));
  SetCur(s, ReplaceAll(Cur(s), u"minen", u"m" + vowel + u"ss" + vowel));
  s.CurrentClass = kClassVerb;
  AppendCode(s, u"03");
}

// The noun before "of" after a postposition: "of" gets the slot two on and
// is consumed.
void NounBeforeOf(State& s) {
  s.setSlot(1, u" ");
  s.setSlot(2, u"of");
  s.TargetIndex += 2;
  AppendCode(s, u"0191");
  s.SourceIndex += 2;
}

}  // namespace

bool VerbalNounPostpositionAndNounPhraseRules(State& s, Stage1Call& /*call*/) {
  if (auto act301 = Rule(s, kProc, 301,
           [&] { return CodesEnd(s, u"9061") && EndsWith(s.slot(-2), u"minen"); }))
    InflectGerundAfterEarlierPreposition(s);
  // A postposition after a noun ("-mistä"), and "People".
  if (auto act302 = Rule(s, kProc, 302, [&] {
        // "People" opens a sentence: no code before it is read.
        return (Len(s.CodeString) >= 2 && CodesEnd(s, u"01") &&
                s.CurrentClass == kClassFinnishPostposition) ||
               s.TypedWord == u"People";
      })) {
    if (CodesEnd(s, u"01") && s.CurrentClass == kClassFinnishPostposition) {
      const std::u16string_view ending = Contains(Cur(s), u"ä") ? u"mistä" : u"mista";
      SetCur(s, ReplaceAll(Cur(s), u"minen", ending));
      AppendCode(s, u"61");
      s.setSlot(-1, u", ");
    } else {
      SetCur(s, u"ihmiset");
      s.PluralFlag = 1;
      AppendCode(s, u"01");
    }
    return true;
  }
  const RuleScope acts100018(s);
  // Unlike 303: the "on" that "there are" gave ("there" two source words
  // back) is the Finnish verb, no English preposition waiting for its case;
  // 303 made it one, and the number after it took the adessive ("There are
  // two beds." gave "Kahdella sängyillä.").
  const bool existential_on = Rule(s, kProc, 100018, [&] {
    return CodesEnd(s, kCodeAbsorbed) && s.slot(-2) == u"on" && LowerIs(s.token(-4), u"there");
  });
  if (const RuleScope acts303(s); acts303.When(!existential_on && Rule(s, kProc, 303, [&] {
        return CodesEnd(s, kCodeAbsorbed) && s.slot(-2) == u"on";
      })))
    CodeAtSlot(s, -2, u"90");
  for (const SenseRow& row : kSenseRows) {
    if (auto act304 = Rule(s, kProc, 304, [&] { return row.holds(s); })) row.apply(s);
  }
  // Unlike 2018 and 305: the noun after "full of" is what fills, in the
  // partitive after "täynnä" ("Huone oli täynnä ihmisiä"); they gave "of"
  // after the absorbed "täysi" the elative or dropped it before a nominative
  // ("täysi vedestä", "täysi ihmiset"), which says nothing filled it.
  if (auto act100020 = Rule(s, kProc, 100020, [&] {
        return IsNounClass(s.CurrentClass) && CodesEnd(s, u"8891") && s.slot(-2) == u"of" &&
               LowerIs(s.token(-2), u"of") && LowerIs(s.token(-4), u"full");
      })) {
    s.setSlot(-4, u"t\u00e4ynn\u00e4");
    s.setSlot(-2, u"");
    CodeAtSlot(s, -2, kCodeAbsorbed);
    if (s.TypedWord == u"people") {
      SetCur(s, u"ihminen");
      s.PluralFlag = 1;
    }
    InflectPartitiveObject(s);
    return FinishWith(s, u"01");
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {  // the first word too
        return (Len(s.CodeString) < 2 || !CodesEnd(s, u"05")) && s.TypedWord == u"people";
      })) {
    SetCur(s, u"ihmiset");
    s.PluralFlag = 1;
    return FinishWith(s, u"01");
  }
  if (auto act306 = Rule(s, kProc, 306, [&] { return Cur(s) == u"on" && s.TypedWord == u"has"; }))
    s.CurrentClass = kClassAuxiliary;
  for (const PostpositionRow& row : kPostpositionRows) {
    if (auto act307 = Rule(s, kProc, 307, [&] { return row.holds(s); })) {
      s.CurrentClass = kClassFinnishPostposition;
      if (!row.becomes.empty()) SetCur(s, row.becomes);
    }
  }
  // Added beside 307, whose list lacks it: "lähellä" for "near" before a
  // noun phrase is the postposition as well, after the noun's genitive
  // ("asuu koulun lähellä"); left a word of its own it was finished before
  // the noun ("asuu lähellä koulu", "Hotelli lähellä on asema").
  if (auto act100004 = Rule(s, kProc, 100004, [&] {
        return Cur(s) == u"l\u00e4hell\u00e4" && LowerIs(s.TypedWord, u"near") &&
               IsEntryOf(u" the a an my your his her our their this that ",
                         LowerCased(s.token(2)));
      }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act308 = Rule(s, kProc, 308, [&] { return CodesEnd(s, u"95") && Cur(s) == u"vaikka"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  // "is" + -ing: the third person present, the auxiliary's slot emptied.
  const auto is_ing = [&] {
    return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && EndsWith(s.TypedWord, u"ing") &&
           s.VerbForm == 0 && s.token(-2) == u"is";
  };
  if (const RuleScope acts309(s); acts309.When(
          Rule(s, kProc, 309, [&] { return is_ing() && Len(Cur(s)) > 5; }) ||
          // Departs from rule 309 for a verb of five letters or fewer ("itkeä", "maata", "syödä"): it is built the same, where the verb took the slot of "is" and lost it ("Vauva itkemässä" for "The baby is crying").
          Rule(s, kProc, 100012, [&] { return is_ing() && !Contains(Cur(s), u" "); }))) {
    s.PluralFlag = 1;
    s.setSlot(-2, u"");
    BuildThirdPersonPresent(s);
    SetMarkAt(s, s.TargetIndex, u"ii");
    return true;
  }
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return s.PendingWord.empty() && s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               s.token(-2) == u"to be";
      }))
    s.VerbForm = 2;
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               s.slot(-2) == u"under";
      }))
    CodeAtSlot(s, -2, u"61");
  // A verbal noun before an article: the -massa form.
  if (auto act312 = Rule(s, kProc, 312, [&] {
        return EndsWith(Cur(s), u"minen") && s.CurrentClass == kClassFinnishPostposition &&
               s.token(1) == u" " && IsEntryOf(u" a an the ", s.token(2)) &&
               !StartsWith(Cur(s), u"i");
      })) {
    const std::u16string vowel(1, HarmonyVowel(Cur(s)));
    SetCur(s, ReplaceAll(Cur(s), u"minen", u"m" + vowel + u"ss" + vowel));
    s.CurrentClass = kClassPhrase;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act313 = Rule(s, kProc, 313,
           [&] { return CodesEnd(s, u"61019101") && s.CurrentClass > kClassName; })) {
    InflectCommaList(s);
    if (WordFinished(s)) return true;
  }
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return CodesEnd(s, u"019101") && s.CurrentClass > kClassName &&
               !IsEntryOf(u" and or ", s.token(0));
      })) {
    if (WordEnded(s, InflectCoordinatedNouns(s))) return true;
  }
  // A plural noun before "of" after a postposition.
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) && s.token(2) == u"of" &&
               s.PluralFlag > 0;
      })) {
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    NounBeforeOf(s);
    return true;
  }
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return CodesEnd(s, u"6105") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      }))
    s.VerbForm = 3;
  if (auto act317 = Rule(s, kProc, 317,
           [&] { return CodesEnd(s, u"019101") && IsEntryOf(u" ja tai ", Cur(s)); })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act318 = Rule(s, kProc, 318, [&] { return CodesEnd(s, u"05") && Cur(s) == u"ihmisiä"; })) {
    FoldIntoPrevious(s, s.slot(-2) + u" ihmisiä");
    CodeAtSlot(s, 0, u"01");
    return true;
  }
  // A verbal noun typed as such: never an English word.
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass) && VerbalNoun(s.TypedWord);
      })) {
    const bool inflected = WordEnded(s, InflectPrepositionalPhrase(s));
    s.CurrentClass = kClassFinnishPostposition;
    if (inflected) return true;
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return CodesEnd(s, u"90") && EndsWith(Cur(s), u"minen") && s.slot(-2) == u"by";
      }))
    s.setSlot(-2, u"on");
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return CodesEnd(s, u"61") && s.CurrentClass == kClassModifier &&
               EndsWith(Cur(s), u"sti");
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) && s.token(2) == u"of";
      })) {
    NounBeforeOf(s);
    return true;
  }
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && VerbalNoun(Cur(s));
      })) {
    MassaForm(s);
    return true;
  }
  if (auto act324 = Rule(s, kProc, 324, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && VerbalNoun(Cur(s)) &&
               s.mark(-2) == u"ii";
      })) {
    MassaForm(s);
    return true;
  }
  // An -ing verb after "is" takes the slot of "is".
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return EndsWith(s.TypedWord, u"ing") && s.VerbForm == 0 && s.CurrentClass == kClassVerb &&
               s.TargetIndex > 2 && s.slot(-2) == u"is";
      })) {
    s.PluralFlag = 1;
    MergeAndGoOn(s, Cur(s));
  }
  if (auto act326 = Rule(s, kProc, 326, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               EndsWith(s.token(-2), u"'s");
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
