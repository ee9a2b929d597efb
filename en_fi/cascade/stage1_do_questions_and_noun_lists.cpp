// First-stage rules on do-questions, prepositional phrases, genitives and
// noun lists: the question builder for "do"/"does"/"did"; the case ending
// of a noun after a preposition, with the "of" and articles around it
// dropped; "noun of noun" reordered; the object of a verbal noun before it
// in the genitive; adjectives and nouns joined; "ja" coordination; plural
// nouns; possessive suffixes; "ei ole" before an -ing verb.
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "english/lookup/lookup_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

constexpr char16_t kArticles[] = u" a an the ";

// The nominative plural of the noun in slot T.
void NominativePlural(State& s) { SetCur(s, NounForm(s, Cur(s), 3)); }

// The article before the phrase goes: its slot emptied and absorbed.
void DropArticle(State& s) {
  s.setSlot(-4, u"");
  CodeAtSlot(s, -4, kCodeAbsorbed);
}

// Verbs of change: their "by" and a number tell how much ("rose by 5
// percent", "was cut by 10").
constexpr char16_t kChangeVerbs[] =
    u" rise rises rose risen rising fall falls fell fallen falling increase increases increased"
    u" increasing decrease decreases decreased decreasing grow grows grew grown growing drop drops"
    u" dropped dropping climb climbs climbed climbing decline declines declined declining jump"
    u" jumps jumped jumping cut cuts cutting raise raises raised raising reduce reduces reduced"
    u" reducing gain gains gained gaining shrink shrinks shrank shrunk shrinking slip slips"
    u" slipped slipping ";

// A verb of change stands before the "by" two source words back, or before
// an adverb in -ly there ("fell sharply by 5").
bool ChangedBy(const State& s) {
  return InRange([&] {
    if (IsEntryOf(kChangeVerbs, LowerCased(s.token(-4)))) return true;
    return EndsWith(LowerCased(s.token(-4)).view(), u"ly") &&
           IsEntryOf(kChangeVerbs, LowerCased(s.token(-6)));
  });
}

}  // namespace

bool DoQuestionAndGenitiveRules(State& s, Stage1Call& /*call*/) {
  if (auto act901 = Rule(s, kProc, 901, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.sentenceIsQuestion() &&
               LowerIn(u" do does did ", s.tokenAt(1));
      })) {
    if (WordEnded(s, BuildDoQuestion(s))) return true;
  }
  if (auto act902 = Rule(s, kProc, 902, [&] { return CodesEnd(s, u"9001") && Cur(s) == u"for"; }))
    SetCur(s, u"of");
  if (auto act903 = Rule(s, kProc, 903, [&] {
        return Cur(s) == u"juuri" && s.SourceIndex > 2 && IsEntryOf(kArticles, s.token(-2));
      })) {
    SetCur(s, u"reilu");
    s.CurrentClass = kClassModifier;
  }
  if (auto act904 = Rule(s, kProc, 904,
           [&] { return Cur(s) == u"tuki" && s.TargetIndex > 2 && s.slot(-2) == u"että"; })) {
    s.setSlot(-2, u"joka");
    SetCur(s, u"tukea");
    s.CurrentClass = kClassVerb;
  }
  // The object of a verbal noun goes before it in the genitive.
  if (auto act905 = Rule(s, kProc, 905, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u"minen");
      })) {
    InflectNounGenitive(s, s.TargetIndex);
    MergeAndGoOn(s, Cur(s) + u" " + s.slot(-2));
  }
  // An adjective after a preposition and a genitive: one phrase, then its
  // case. The joined slot keeps its code, so the word is finished whatever
  // the case ending did; the answer of the noun's own inflection stands when
  // the case-ending call gives none.
  if (auto act906 = Rule(s, kProc, 906, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass == kClassModifier &&
               s.mark(-2) == kMarkGenitive;
      })) {
    const Finish number = InflectNounNumber(s, s.TargetIndex);
    FoldWithBlank(s);
    SetMarkAt(s, s.TargetIndex, kNoMark);
    const Finish said = InflectPrepositionalPhrase(s);
    if (WordEnded(s, said != Finish::kGoOn ? said : number)) return true;
  }
  if (auto act907 = Rule(s, kProc, 907,
           [&] { return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass); })) {
    if (WordEnded(s, InflectPrepositionalPhrase(s))) return true;
  }
  // Departs from 908 after a verb of change, whose "by" and number tell how much it changed, a count with no preposition: "The temperature fell by 5 degrees last year." gave "Lämpötila laski ennen 5 astetta viime vuonna.", now "Lämpötila laski 5 astetta viime vuonna.".
  if (auto act100050 = Rule(s, kProc, 100050, [&] {
        return CodesEnd(s, u"90") && HoldsNumber(Cur(s)) && s.slot(-2) == u"by" && ChangedBy(s);
      })) {
    s.setSlot(-2, u"");
    CodeAtSlot(s, -2, kCodeAbsorbed);
  }
  if (auto act908 = Rule(s, kProc, 908,
           [&] { return CodesEnd(s, u"90") && HoldsNumber(Cur(s)) && s.slot(-2) == u"by"; })) {
    s.setSlot(-2, u"ennen");
    CodeAtSlot(s, -2, u"05");
  }
  if (auto act909 = Rule(s, kProc, 909, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.token(-1) == u" ";
      }))
    MergeWithBlank(s);
  if (auto act910 = Rule(s, kProc, 910, [&] { return CodesEnd(s, u"9001") && Cur(s) == u"of"; })) {
    DropArticle(s);
    return FinishWith(s, u"91");
  }
  // Articles before the phrase go (up to two of them).
  if (auto act911 = Rule(s, kProc, 911, [&] { return CodesEnd(s, u"9001") || CodesEnd(s, u"9005"); })) {
    if (InRange([&] { return IsEntryOf(kArticles, s.token(-2)); })) DropArticle(s);
    if (InRange([&] { return IsEntryOf(kArticles, s.token(-4)); })) DropArticle(s);
  }
  // "noun of noun": the two nouns change places, "of" goes.
  if (auto act912 = Rule(s, kProc, 912,
           [&] { return CodesEnd(s, u"019101") && s.CurrentClass > kClassName; })) {
    SwapNounsAroundOf(s);
  }
  const RuleScope acts90019(s);
  // Added: a double quote after the word stays as typed; the listed rule
  // below wrote an apostrophe in its place ("hello" came out "hei').
  const bool keeps_quote = Rule(s, kProc, 90019, [&] { return StartsWith(s.token(1), u"\""); });
  if (auto act913 = !keeps_quote ? Rule(s, kProc, 913, [&] { return StartsWith(s.token(1), u"\""); }) : RuleNotTried())
    s.setSeparator(u"' ");
  if (auto act914 = Rule(s, kProc, 914,
           [&] { return CodesEnd(s, u"6198") && s.CurrentClass == kClassModifier; })) {
    InflectNounGenitive(s, s.TargetIndex);
    return FinishWith(s, u"05");
  }
  if (auto act915 = Rule(s, kProc, 915, [&] { return CodesEnd(s, u"01") && Cur(s) == u"ja"; })) {
    FoldConjunction(s);
    return true;
  }
  // Added before the plural-noun rules below, which give a plural possessor
  // ("s'") the nominative or another case before rule 1104 makes it a
  // genitive: it takes its genitive plural and that mark here, so that no
  // later rule reads it as a plural subject ("The boys' dog is
  // barking." gave "Pojat koira haukkuu.", now "Poikien koira haukkuu.").
  if (auto act100047 = Rule(s, kProc, 100047, [&] {
        return EndsWith(s.TypedWord, u"s'") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.genitive(0) > 0;
      })) {
    InflectNounGenitive(s, s.TargetIndex);
    SetMarkAt(s, s.TargetIndex, kMarkGenitivePlural);
    return FinishWith(s, u"01");
  }
  // A plural noun first in the sentence.
  if (auto act916 = Rule(s, kProc, 916,
           [&] { return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0; })) {
    NominativePlural(s);
    s.CodeString = u"01";
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  // Added: a plural noun first in a dialogue tag after a quoted clause is
  // its subject, as one first in the sentence ('"We went home," the boys
  // said.' gave '"Me menimme kotiin," poikia sanoi.', now '... pojat
  // sanoivat.').
  if (auto act100045 = Rule(s, kProc, 100045, [&] {
        return s.TargetIndex > 1 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               OpensDialogueTag(s);
      })) {
    NominativePlural(s);
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  // Added before the next rules, which give every plural object the
  // nominative plural: the persons called ("soittaa") are in the allative
  // ("soitan vanhemmilleni"), not "soitan vanhemmat".
  if (auto act90040 = Rule(s, kProc, 90040, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               ObjectTakesAllative(s);
      })) {
    InflectAllativeObject(s);
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  // Added beside 90040: the persons asked ("kysyä") are in the ablative;
  // "He asked the children." gave "kysyi lapset", now "kysyi lapsilta".
  if (auto act100035 = Rule(s, kProc, 100035, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               ObjectOfAsking(s) && AnsweredPerson(s);
      })) {
    InflectAblativeObject(s);
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  // Added before the next rule, which gives every plural object the
  // nominative plural: the object of a verb that takes the elative ("pitää
  // kissoista") and of a negated verb (the partitive, "en näe kissoja"),
  // where the nominative is wrong ("en pidä kissat").
  if (auto act90009 = Rule(s, kProc, 90009, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               (ObjectTakesElative(s) || ObjectOfNegatedVerb(s));
      })) {
    if (ObjectTakesElative(s))
      InflectElativeObject(s);
    else
      InflectPartitiveObject(s);
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  // Unlike 917, which reads a plural noun after the verb as its object: the
  // plural noun right after the "should" or "must" opening a question, or
  // after its article, is the question's subject, in the genitive plural
  // ("Pitäisikö lasten odottaa?"); built on the nominative plural later, its
  // genitive was no word ("lapsetien").
  if (auto act100027 = Rule(s, kProc, 100027, [&] {
        return s.TargetIndex == 3 && CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 && s.sentenceIsQuestion() &&
               IsEntryOf(u" should must ", LowerCased(s.tokenAt(1))) &&
               (s.SourceIndex == 3 || IsEntryOf(kArticles, LowerCased(s.token(-2))));
      })) {
    SetCur(s, NounForm(s, Cur(s), 2));
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    return true;
  }
  // Unlike 917, which gives every plural object the nominative plural: the
  // plural object of a partitive verb, of an ongoing action or with no
  // article is an indefinite number of things ("We bought apples." gave
  // "ostimme omenat", now "ostimme omenoita"). A noun
  // that a verb of its own follows is that verb's subject, left to 917
  // ("He said students were late.": "opiskelijat olivat", not "opiskelijoita"),
  // also past an adverb ("Experts say prices often rise.": "hinnat nousevat").
  if (auto act90071 = Rule(s, kProc, 90071, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               !VerbOfItsOwnFollows(s) &&
               (ObjectOfPartitiveVerb(s) || ObjectOfOngoingAction(s) || ObjectWithoutArticle(s));
      })) {
    InflectPartitiveObject(s);
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  if (auto act917 = Rule(s, kProc, 917, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0;
      })) {
    NominativePlural(s);
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  const RuleScope acts90012(s);
  // Added: the next rule reads any slot ending in "t" as a plural noun, an
  // auxiliary such as "he ovat" too, and folds the predicate noun into the
  // verb's slot ("They are students." gave "He ovat opiskelijat."); after an
  // auxiliary the noun is left to the predicate rules.
  const bool after_auxiliary = Rule(s, kProc, 90012, [&] {
    return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
           CodesEnd(s, u"95") && (EndsWith(s.slot(-2), u"t") || EndsWith(s.slot(-2), u"t ja"));
  });
  // Departs from 918, which reads a preposition that ends in "t" ("at", "about") as a plural noun and folds its phrase into it, so the next word writes over the phrase: "The water stayed at 20 degrees yesterday." gave "Vesi jäi eilen.", now "Vesi jäi 20 asteessa eilen."; the phrase is left to the preposition's case.
  const bool after_preposition = !after_auxiliary && Rule(s, kProc, 100051, [&] {
    return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
           CodesEnd(s, u"90") && EndsWith(s.slot(-2), u"t");
  });
  // A plural noun after a plural noun (and "ja"): one list.
  if (auto act918 = !after_auxiliary && !after_preposition ? Rule(s, kProc, 918, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               (EndsWith(s.slot(-2), u"t") || EndsWith(s.slot(-2), u"t ja"));
      }) : RuleNotTried()) {
    NominativePlural(s);
    FoldWithSeparator(s);
    return true;
  }
  // Added before the next rule, which inflects the noun by its own number
  // only: after a number above one and its adjective the noun takes the
  // partitive singular, as the adjective did ("kaksi uutta taloa", not
  // "kaksi uutta talot").
  if (auto act90010 = Rule(s, kProc, 90010, [&] {
        if (!(CodesEnd(s, u"01") || CodesEnd(s, u"05")) || s.FunctionCodeSeen != 0 ||
            !IsNounClass(s.CurrentClass) || Contains(Cur(s), u" ") || s.mark(-2) == kMarkGenitive)
          return false;
        const std::u16string before = s.slot(-2);
        const size_t blank = before.find(u' ');
        return blank != std::u16string::npos && before.find(u' ', blank + 1) == std::u16string::npos &&
               IsCardinalAboveOne(before.substr(0, blank));
      })) {
    return FinishFoldedInNounForm(s, 7, u"01");
  }
  // Added before the next rule: after an owner with "'s" or "s'" a plural
  // noun is the owned things themselves, the nominative plural ("lasten
  // lelut"), where the next rule's number rule gave the partitive.
  if (auto act90011 = Rule(s, kProc, 90011, [&] {
        return (CodesEnd(s, u"01") || CodesEnd(s, u"05")) && s.FunctionCodeSeen == 0 &&
               IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.genitive(0) == 0 &&
               AfterPossessiveOwner(s);
      })) {
    NominativePlural(s);
    FoldWithSeparator(s);
    CodeAtSlot(s, 0, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  // A noun after a noun or an adjective, joined to it.
  if (auto act919 = Rule(s, kProc, 919, [&] {
        return (CodesEnd(s, u"01") || CodesEnd(s, u"05")) && s.FunctionCodeSeen == 0 &&
               IsNounClass(s.CurrentClass);
      })) {
    InflectNounNumber(s, s.TargetIndex);
    FoldWithSeparator(s);
    CodeAtSlot(s, 0, u"01");
    return true;
  }
  if (auto act920 = Rule(s, kProc, 920, [&] { return CodesEnd(s, u"9001") && s.CurrentClass > kClassName; }))
    CodeAtSlot(s, -4, u"8888");
  if (auto act921 = Rule(s, kProc, 921,
           [&] { return CodesEnd(s, u"6101") && IsNounClass(s.CurrentClass); })) {
    if (WordEnded(s, AttachPossessiveSuffix(s))) return true;
  }
  // A word typed in its dictionary form is no plural.
  if (auto act922 = Rule(s, kProc, 922, [&] {
        return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               SameLower(s.token(0), s.Headword);
      }))
    s.PluralFlag = 0;
  // "ei ole" before an -ing verb: the plain negation and the present stem.
  if (auto act923 = Rule(s, kProc, 923, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"ei ole" &&
               EndsWith(s.TypedWord, u"ing");
      })) {
    SetCur(s, VerbFormOf(s, Cur(s), 1));
    AppendCode(s, u"03");
    s.setSlot(-2, u"ei");
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
