// Second-stage rules on relative pronouns after plural nouns, phrases of a
// Finnish postposition, a noun and "of", the genitive of a word right after
// a verb, participles after modifiers, and single word and code fixes.
#include <cstddef>
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_late_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"
#include "wordforms/english/word_form_tables.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// The current English noun names a mass: a mass noun of the word lists, a
// language ("speaks German": "saksaa") or an activity in -ing ("go
// swimming", "need funding").
bool ReadAsMass(const State& s) {
  const std::u16string word = Lower(s.token(0));
  return IsMassNoun(word) || InWordList(s.LanguageNames, word) ||
         (Len(word) > 5 && EndsWith(word, u"ing"));
}

}  // namespace

// The word right after a verb is its object: the genitive, coded as a noun;
// the partitive after a negated verb ("emme syö lihaa"), after a verb that
// takes no other case, for an ongoing action and for an indefinite amount;
// the nominative after an imperative ("Avaa ovi!").
// "like" is "pitää", whose object stands in the elative ("pidän kahvista",
// "pidän kissoista").
bool FinishAsObject(State& s) {
  // Unlike 411, 1108 and 1109, which give the object the genitive: the object of "like" ("pitää") is in the elative ("Pidän kissasta", not "Pidän kissan").
  if (auto act90003 = Rule(s, kProc, 90003, [&] { return ObjectTakesElative(s); })) {
    InflectElativeObject(s);
    return Finish(s, u"01");
  }
  // Added: what is visited ("käydä", "vierailla") is no object: a place is
  // where one is, in the inessive ("kävimme museossa"), a person is at whose
  // place, the genitive and "luona" ("kävin ystävän luona"); the genitive
  // object ("kävimme museon") said nothing.
  if (auto act90097 = Rule(s, kProc, 90097, [&] { return ObjectOfVisit(s); })) {
    InflectVisitedObject(s);
    return Finish(s, u"01");
  }
  // Added: the person called ("soittaa") stands in the allative, negated or
  // not ("soitin lääkärille", "soititko Pekalle"); the genitive said the
  // doctor was rung up like a bell.
  if (auto act90041 = Rule(s, kProc, 90041, [&] { return ObjectTakesAllative(s); })) {
    InflectAllativeObject(s);
    return Finish(s, u"01");
  }
  // Added beside 90041: what is answered ("vastata") is no object either: a
  // thing in the illative ("vastaa puhelimeen", "vastasin kirjeeseen"), a
  // person in the allative ("vastasin opettajalle"); the genitive or the
  // nominative said the phone itself was the answer.
  if (auto act100002 = Rule(s, kProc, 100002, [&] { return ObjectOfAnswer(s); })) {
    InflectAnsweredObject(s);
    return Finish(s, u"01");
  }
  // Added beside 100002: the person asked ("kysyä") is in the ablative;
  // "He asked the doctor." gave "Hän kysyi lääkärin." (asked for the doctor),
  // now "Hän kysyi lääkäriltä.". What is asked ("a question") keeps its case.
  if (auto act100005 = Rule(s, kProc, 100005, [&] {
        return ObjectOfAsking(s) && (AnsweredPerson(s) || IsGivenName(s));
      })) {
    InflectAblativeObject(s);
    return Finish(s, u"01");
  }
  // Unlike 411, 1108 and 1109, which give the object the genitive: the object of a negated verb is in the partitive ("En syö lihaa", not "En syö lihan").
  if (auto act90004 = Rule(s, kProc, 90004, [&] { return ObjectOfNegatedVerb(s); })) {
    InflectPartitiveObject(s);
    return Finish(s, u"01");
  }
  // A name keeps the genitive: the paradigm gives a name no partitive.
  const bool name = BeginsWithCapital(s.TypedWord);
  const RuleScope acts90071(s);
  // Unlike 411 and 1108, which give every object the genitive: a verb such as
  // "rakastaa" or "auttaa" takes only the partitive ("rakastaa vaimoaan").
  const bool partitive_verb =
      !name && Rule(s, kProc, 90071, [&] { return ObjectOfPartitiveVerb(s); });
  const RuleScope acts90072(s);
  // Unlike 411: an ongoing action ("is reading a book") has a partitive
  // object, its modifier too; the genitive says the book gets read through
  // ("lukee kirjan"). Only after a form of "be": "After reading the book"
  // has no progressive ("He was telling the full story.": "kertoi täyttä
  // kertomusta", not "täyden kertomusta").
  const bool ongoing =
      !name && !partitive_verb && Rule(s, kProc, 90072, [&] { return ObjectOfOngoingAction(s); });
  const RuleScope acts90073(s);
  // Unlike 1108: a mass or plural noun with no determiner after its verb is
  // an indefinite amount ("I drink coffee" gave "juon kahvin", now "juon
  // kahvia"); a count noun keeps the whole ("We lost contact.": "yhteyden").
  const bool amount = !partitive_verb && !ongoing && Rule(s, kProc, 90073, [&] {
    return IsNounClass(s.CurrentClass) && CodesEnd(s, u"03") &&
           (s.PluralFlag > 0 || ReadAsMass(s)) && ObjectWithoutArticle(s);
  });
  if (partitive_verb || ongoing || amount) {
    InflectPartitiveObject(s);
    if (ongoing) PartitiveObjectModifier(s);
    return Finish(s, u"01");
  }
  // Unlike 411: the total object of an imperative is in the nominative
  // ("Avaa ovi!"); the genitive ("Avaa oven!") is ungrammatical there.
  if (auto act90074 = Rule(s, kProc, 90074, [&] { return s.PluralFlag == 0 && ObjectOfImperative(s); }))
    return Finish(s, u"01");
  // Unlike 411: so is the total object of the passive that "let's" gave, the
  // verb right before it ("Otetaan taksi."; "Otetaan taksin." is no Finnish).
  if (auto act100001 = Rule(s, kProc, 100001, [&] {
        const int verb_slot = EnFi(s).SuggestionSubjectSlot;
        return s.PluralFlag == 0 && verb_slot > 0 && CodesEnd(s, u"03") &&
               s.CodeString.size() == static_cast<std::size_t>(verb_slot + 1);
      }))
    return Finish(s, u"01");
  // Unlike 411, which gives a plural object the genitive plural ("myikö hän
  // autojen?"), no case of an object: a whole plural object is in the
  // nominative plural ("myikö hän autot?").
  if (auto act90066 = Rule(s, kProc, 90066, [&] { return s.PluralFlag > 0; })) {
    SetCur(s, NounForm(s, Cur(s), 3));
    return Finish(s, u"01");
  }
  SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
  return Finish(s, u"01");
}

bool RelativePostpositionAndObjectCaseRules(State& s, Stage2Call& /*call*/) {
  // "who" or "which" after a plural noun: "jotka", the noun in the plural.
  if (auto act1101 = Rule(s, kProc, 1101, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(u" kuka joka ", Cur(s)) &&
               s.mark(-2) == kMarkPlural;
      })) {
    s.setSlot(-2, NounForm(s, s.slot(-2), 3));
    SetCur(s, u"jotka");
  }
  // A participle after a modifier is a modifier itself.
  if (auto act1102 = Rule(s, kProc, 1102, [&] {
        return CodesEnd(s, u"01") && s.PreviousClass == kClassModifier &&
               s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    InflectAsPassiveParticipleModifier(s);
  }
  // A postposition, a noun, then no noun: the noun goes before the
  // postposition.
  if (auto act1103 = Rule(s, kProc, 1103,
           [&] { return CodesEnd(s, u"6101") && s.CurrentClass > kClassName; })) {
    s.setSlot(-4, s.slot(-2) + u" " + s.slot(-4));
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
  }
  // A postposition, a noun, "of" and a noun become one slot, the noun after
  // "of" in the genitive first. The merged slot carries its code, so the
  // word is finished here.
  if (auto act1104 = Rule(s, kProc, 1104,
           [&] { return CodesEnd(s, u"61019101") && IsNounClass(s.CurrentClass); })) {
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    s.setSlot(-8, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-6) + u" " + s.slot(-8));
    s.TargetIndex -= 8;
    CutCodesAndAppend(s, 8, kCodeAbsorbed);
    return true;
  }
  // A verb after "to have": its plural past active participle, "to have"
  // emptied.
  if (auto act1105 = Rule(s, kProc, 1105, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.slot(-2) == u"to have";
      })) {
    const std::u16string built = BuildParadigm(s, kParadigmVerb, Cur(s));
    ReplaceAllIn(s.ParadigmEndings[5], u"eet", u"een");
    SetCur(s, StemWith(s, built, s.ParadigmEndings[5]));
    AppendCode(s, u"03");
    s.setSlot(-2, u"");
    return true;
  }
  // A postposition, a noun, "of", then a noun: the genitive; before
  // punctuation the phrase joins the postposition's slot, which carries its
  // code, so the word is finished there too.
  if (auto act1106 = Rule(s, kProc, 1106,
           [&] { return CodesEnd(s, u"610191") && IsNounClass(s.CurrentClass); })) {
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    if (s.token(1) == u" ") return FinishMarked(s, u"01", kMarkGenitive);
    s.setSlot(-6, Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    s.setSlot(-4, u"");
    s.setSlot(-2, u"");
    s.TargetIndex -= 6;
    CutCodesAndAppend(s, 6, kCodeAbsorbed);
    return true;
  }
  // The word right after a verb is its object.
  if (auto act1107 = Rule(s, kProc, 1107, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier &&
               !EndsWith(Cur(s), u"n");
      }))
    return FinishAsObject(s);
  if (auto act1108 = Rule(s, kProc, 1108, [&] { return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass); }))
    return FinishAsObject(s);
  if (auto act1109 = Rule(s, kProc, 1109, [&] { return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass); }))
    return FinishAsObject(s);
  // A participle after an absorbed word: the past passive participle + "na".
  if (auto act1110 = Rule(s, kProc, 1110, [&] {
        return CodesEnd(s, u"88") && s.FunctionCodeSeen == 0 && s.CurrentClass == kClassVerb &&
               s.VerbForm > 0;
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 3, u"na");
    return Finish(s, u"88");
  }
  // "is" after "fall": "on" as a place.
  if (auto act1111 = Rule(s, kProc, 1111,
           [&] { return s.TargetIndex > 2 && Cur(s) == u"is" && s.PreviousHeadword == u"fall"; })) {
    SetCur(s, u"päällä");
    s.CurrentClass = kClassFinnishPostposition;
  }
  // "jolla on" before a participle: "joka" and "has" in two slots, the verb
  // moved on after them.
  if (auto act1112 = Rule(s, kProc, 1112, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"jolla on";
      })) {
    const std::u16string verb = Cur(s);
    s.setSlot(1, u" ");
    s.setSlot(2, verb);
    SetCur(s, u"has");
    s.setSlot(-2, u"joka");
    AppendCode(s, u"95");
    s.TargetIndex += 2;
  }
  if (auto act1113 = Rule(s, kProc, 1113, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               IsEntryOf(u" voi voivat ", s.slot(-2));
      }))
    return Finish(s, u"03");
  if (auto act1114 = Rule(s, kProc, 1114, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"kuka" && IsEntryOf(u" these those ", s.token(-2));
      })) {
    SetCur(s, u"jotka");
    return Finish(s, u"88");
  }
  if (auto act1115 = Rule(s, kProc, 1115, [&] {
        return s.SourceIndex > 2 && s.CurrentClass == kClassVerb && EndsWith(s.token(0), u"ing") &&
               IsEntryOf(u" am is are ", s.token(-2));
      }))
    s.PluralFlag = 1;
  if (auto act1116 = Rule(s, kProc, 1116,
           [&] { return s.CurrentClass == kClassVerb && s.token(2) == u"to be"; })) {
    s.setToken(2, u"");
    SetCur(s, Cur(s) + u" olevan");
  }
  if (auto act1117 = Rule(s, kProc, 1117, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass == kClassModifier &&
               s.token(-2) == u"and";
      }))
    s.CurrentClass = kClassNoun;
  // The opening "salli" ("allow") before a noun is "anna" ("let").
  if (auto act1118 = Rule(s, kProc, 1118, [&] {
        return s.CodeString == u"03" && IsNounClass(s.CurrentClass) &&
               LowerIs(s.slot(-2), u"salli");
      }))
    s.setSlot(-2, u"anna");
  // Before a verb it is the auxiliary, for the verb-phrase rules.
  if (auto act1119 = Rule(s, kProc, 1119, [&] {
        return s.CodeString == u"03" && s.CurrentClass == kClassVerb &&
               LowerIs(s.slot(-2), u"salli");
      })) {
    s.setSlot(-2, u"is");
    s.CodeString = u"95";
  }
  if (auto act1120 = Rule(s, kProc, 1120, [&] {
        return CodesEnd(s, u"29av") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               LowerIs(s.slot(-2), u"olisi");
      })) {
    s.setSlot(-2, u"is");
    SetCodeAt(s, s.TargetIndex - 2, u"95");
  }
  if (auto act1121 = Rule(s, kProc, 1121,
           [&] { return CodesEnd(s, u"610191") && LowerIs(s.slot(-6), u"jälkeen"); })) {
    s.setSlot(-6, u"kun");
    SetCodeAt(s, s.TargetIndex - 6, kCodeAbsorbed);
  }
  // A regular past participle after a modifier is a passive participle.
  if (auto act1122 = Rule(s, kProc, 1122, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.IrregularFormKind == 0;
      })) {
    ConjugateAsPassiveParticipleModifier(s);
  }
  // Added before the rules below, which code the "much" of an opening "How
  // much" as a modifier: with "how" it made the question word "paljonko", and
  // takes the question word's code, so that the question rules see one
  // ("Paljonko lippu maksaa?", where the "tehdä" of "does" stayed: "Paljonko
  // tehdä lipun maksoi?").
  if (auto act90083 = Rule(s, kProc, 90083, [&] {
        return s.TargetIndex == 1 && s.CodeString.empty() && s.sentenceIsQuestion() &&
               LowerIs(s.token(-2), u"how") && LowerIs(s.token(0), u"much") &&
               LowerIs(s.slotAt(1), u"paljonko");
      }))
    return Finish(s, kCodeQuestion);
  // Added before the next rule, which sees a plural subject only in the "are"
  // or "were" right before the adjective: with a word of degree between
  // ("The rooms were too small") the adjective agrees with the plural
  // subject too, in the partitive plural ("liian pieniä", not "liian pieni").
  if (auto act90082 = Rule(s, kProc, 90082, [&] {
        return s.CurrentClass == kClassModifier && CodesEnd(s, u"05") &&
               IsEntryOf(u" liian hyvin todella erittäin melko varsin tosi aika niin ",
                         LowerCased(s.slot(-2))) &&
               IsEntryOf(u" are were ", LowerCased(s.token(-4))) &&
               !LowerIs(s.token(-6), u"you") && !Contains(Cur(s), u" ") &&
               (s.token(1) != u" " || IsEntryOf(u" and or but ", LowerCased(s.token(2))));
      })) {
    SetCur(s, NounForm(s, Cur(s), 4));
    return Finish(s, u"05");
  }
  // A modifier with no function word so far; -inen adjectives take the
  // partitive. The predicate of a plural subject ("the cars are red") takes
  // the partitive plural, whatever its ending: "punaisia", "isoja".
  if (auto act1123 = Rule(s, kProc, 1123,
           [&] { return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassModifier; })) {
    SetCur(s, PredicateAdjective(s));
    return Finish(s, u"05");
  }
  return false;
}

}  // namespace kelvor::enfi
