// First-stage rules for a noun or modifier after a waiting preposition, the
// auxiliary code of a previous word, a modifier joined with a plural noun,
// "is"/"was" + an -ing form as one Finnish verb, a noun after a verb and a
// modifier, the -massa form of an -ing verb, "joka" or "jotka" for a
// relative "kuka", and "nothing to do" as "ei mitään" + a participle.
#include <string>

#include "en_fi/cascade/stage1_late_support.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// The phrase handed to the prepositional-phrase inflection: the word ends
// when it rewrote the phrase.
// Units of time whose count after "for" is a length of time.
constexpr std::u16string_view kTimeUnits =
    u" years months weeks days hours minutes seconds decades centuries ";

// The English words that open a relative clause after a noun.
constexpr std::u16string_view kRelativeWords = u" who which that ";

// The source word before the current verb, which may stand past the words
// found with it as one phrase.
const std::u16string& WordBeforeVerb(const State& s) { return s.token(-VerbTokenBack(s) - 2); }

bool InflectedAsPhrase(State& s) { return WordEnded(s, InflectPrepositionalPhrase(s)); }

}  // namespace

bool PrepositionalPhraseAndIngRules(State& s, Stage1Call& call) {
  if (const RuleScope acts1401(s);
      acts1401.When(Rule(s, kProc, 1401,
                         [&] { return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass); }) &&
                    InflectedAsPhrase(s)))
    return true;
  if (auto act1402 = Rule(s, kProc, 1402, [&] { return CodesEnd(s, u"9005") && s.CurrentClass == kClassModifier; })) {
    s.CurrentClass = kClassNoun;
    if (InflectedAsPhrase(s)) return true;
  }
  // Unlike 1403, whose phrase inflection takes a capitalised word after "to"
  // for a place and gives its illative ("annoin avaimet Mattiin", into
  // Matti): a person's given name there is the one given, sent or told to,
  // in the allative ("Matille"), in the place of "to".
  if (auto act90043 = Rule(s, kProc, 90043, [&] {
        return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass) && s.slot(-2) == u"to" &&
               IsGivenName(s);
      })) {
    InflectAllativeObject(s);
    FoldIntoPrevious(s, Cur(s));
    CodeAtSlot(s, 0, u"01");
    return true;
  }
  // Added: an object pronoun after "to" inside the clause ("puhuin hänelle
  // eilen") is in the allative, in the place of "to"; the lookup's
  // partitive ("puhuin häntä") is the case of another object.
  if (auto act90044 = Rule(s, kProc, 90044, [&] { return CodesEnd(s, u"90") && PronounOfRecipient(s); })) {
    FoldIntoPrevious(s, AllativePronoun(LowerCased(s.token(0))));
    CodeAtSlot(s, 0, kCodeAbsorbed);
    return true;
  }
  if (const RuleScope acts1403(s); acts1403.When(
          Rule(s, kProc, 1403, [&] { return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass); }) &&
          InflectedAsPhrase(s)))
    return true;
  // "for" + a number above one + a unit of time: the length of time is the
  // number and the partitive ("for ten years": "kymmenen vuotta"), not the
  // translative the preposition gives ("kymmeneksi vuosiksi").
  if (auto act14041 = Rule(s, kProc, 14041, [&] {
        return CodesEnd(s, u"90") && s.CurrentClass == kClassModifier &&
               LowerIs(s.token(-2), u"for") && IsCardinalAboveOne(Cur(s)) &&
               IsEntryOf(kTimeUnits, LowerCased(s.token(2)));
      })) {
    s.setSlot(-2, u"");
    CodeAtSlot(s, -2, kCodeAbsorbed);
  }
  if (const RuleScope acts1404(s);
      acts1404.When(Rule(s, kProc, 1404,
                         [&] { return CodesEnd(s, u"90") && s.CurrentClass == kClassModifier; }) &&
                    InflectedAsPhrase(s)))
    return true;
  const RuleScope acts90016(s);
  // An auxiliary whose code was blanked, then a verb.
  // Added: an -ing verb after "was"/"were" has taken the auxiliary's slot
  // (the past continuous in one verb), so the slot before it is the
  // subject's: coding that "95" made the verb a participle after the
  // subject ("Minun sisareni mennyt kotiin").
  const bool took_auxiliary_slot = Rule(s, kProc, 90016, [&] {
    return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb &&
           s.PreviousClass == kClassAuxiliary && EndsWith(s.TypedWord, u"ing") &&
           s.VerbForm == 1 &&
           (IsEntryOf(u" was were ", LowerCased(s.token(-2))) ||
            (IsEntryOf(u" was were ", LowerCased(s.token(-4))) && LowerIs(s.token(-2), s.TypedWord)));
  });
  if (auto act1405 = !took_auxiliary_slot ? Rule(s, kProc, 1405, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PreviousClass == kClassAuxiliary;
      }) : RuleNotTried())
    CodeAtSlot(s, -2, u"95");
  // A modifier, then a plural noun: one slot, the noun in the partitive
  // plural.
  if (auto act1406 = Rule(s, kProc, 1406, [&] {
        return CodesEnd(s, u"05") && call.AdpositionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 && s.token(2) != u"of";
      })) {
    return FinishFoldedInNounForm(s, 4, u"01");
  }
  if (auto act1407 = Rule(s, kProc, 1407, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && EndsWith(s.TypedWord, u"ing") &&
               IsEntryOf(u" is are am was were ", s.slot(-2));
      })) {
    const bool present = IsEntryOf(u" is are am ", s.slot(-2));
    const std::u16string stem = ParadigmStem(s, kParadigmVerb, Cur(s));
    // The third person singular of the present or the past.
    const std::u16string form =
        present ? stem + PresentThirdSingular(s) : stem + EndingOf(s, 2);
    FoldIntoPrevious(s, form);
    CodeAtSlot(s, 0, u"03");
    return true;
  }
  // A verb, a modifier, then a noun: the noun in the genitive of its number
  // joins the modifier.
  if (auto act1408 = Rule(s, kProc, 1408, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) && s.token(2) != u"of";
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" " + NounForm(s, Cur(s), s.PluralFlag == 1 ? 2 : 1));
    CodeAtSlot(s, 0, u"01");
    return true;
  }
  if (auto act1409 = Rule(s, kProc, 1409, [&] {
        return s.FunctionCodeSeen == 0 && call.AdpositionCodeSeen == 0 &&
               s.CurrentClass == kClassVerb && s.IngFormFlag == 1;
      })) {
    SetCur(s, MassaForm(s));
    return FinishWith(s, u"03");
  }
  // A noun, a relative word, then a verb, in a sentence that is not a
  // question.
  if (auto act1410 = Rule(s, kProc, 1410, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && !s.sentenceIsQuestion() && s.slot(-2) == u"kuka";
      }))
    s.setSlot(-2, s.mark(-4) == kMarkPlural ? u"jotka" : u"joka");
  // Unlike 1410, also a verb with a person or past ending, "että" for "that"
  // and "joka" for "which" (plural after a plural noun): the relative after
  // a noun is never the question word "kuka". Its commas are written here.
  if (auto act90030 = Rule(s, kProc, 90030, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass == kClassVerb &&
               !s.sentenceIsQuestion() &&
               IsEntryOf(u" kuka että joka jotka ", s.slot(-2)) &&
               IsEntryOf(kRelativeWords, LowerCased(WordBeforeVerb(s)));
      })) {
    s.setSlot(-2, PluralAntecedent(s, -4) ? u"jotka" : u"joka");
    PunctuateRelativeClause(s, -2);
  }
  // The verb of a relative clause, still in its base form, takes its person ending here, before the stage-2 frame codes it unconjugated ("The man who works here is my father." gave "Mies, joka työskennellä täällä, on minun isäni.", now "Mies, joka työskentelee täällä, on minun isäni.").
  if (const RuleScope acts90031(s);
      acts90031.When(Rule(s, kProc, 90031,
                          [&] {
                            const std::u16string first = SplitFirstWord(Cur(s)).word;
                            return CodesEnd(s, u"0188") && s.CurrentClass == kClassVerb &&
                                   (EndsWith(first, u"a") || EndsWith(first, u"ä")) &&
                                   IsEntryOf(u" joka jotka ", s.slot(-2)) &&
                                   IsEntryOf(kRelativeWords, LowerCased(WordBeforeVerb(s)));
                          }) &&
                     WordEnded(s, TranslateVerbPhrase(s))))
    return true;
  if (auto act1411 = Rule(s, kProc, 1411, [&] {
        return CodesEnd(s, u"9505") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" was were ", s.slot(-4));
      })) {
    CodeAtSlot(s, -4, kCodeAbsorbed);
    s.VerbForm = 2;
  }
  // "nothing to do": "ei mitään" and the -ava/-ävä participle.
  if (auto act1412 = Rule(s, kProc, 1412, [&] {
        return CodesEnd(s, u"8890") && s.CurrentClass == kClassVerb &&
               IsEntryOf(u" something anything nothing ", LowerCased(s.token(-4))) && s.slot(-2) == u"to";
      })) {
    if (s.slot(-4) == u"ei") s.setSlot(-4, u"ei mitään");
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    const std::u16string stem = ParadigmStem(s, kParadigmVerb, verb.word);
    const std::u16string participle = EndingOf(s, 3);
    const std::u16string suffix = BackVowelVerb(s) ? u"ava" : u"ävä";
    FoldIntoPrevious(s, stem + Left(participle, Len(participle) - 1) + suffix + verb.rest);
    CodeAtSlot(s, 0, kCodeAbsorbed);
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
