// Sixth-batch rules for genitive and elative endings, past and passive
// participles, conditional, possessive and first-person plural forms,
// comparatives in -mpi and -mpia, the clitic -ko after -aa ("does"), the
// -avansa construction, the temporal -ttuani/-ttuasi and "toivotaan".
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/participle_verb.h"
#include "finnish/analyser/word_form_rules6.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using namespace batch6;
using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kGenitivesAndPluralElatives[] = {
    {.rule = 301, .list = u" lan län ", .looks = {{1, u""}}, .flags = kGenitive},
    {.rule = 302,
     .list = u" doista döistä ",
     .looks = {{6, u"to"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 303, .list = u" listen ", .looks = {{4, u"nen"}}, .flags = kPlural | kGenitive},
};

constexpr SuffixRule kComparativePastAndConditional[] = {
    {.rule = 308, .list = u" mpia mpiä ", .looks = {{1, u""}}},
    {.rule = 309, .list = u" ti ", .looks = {{1, u"tia"}}},
    {.rule = 310, .list = u" oli ", .looks = {{1, u"la"}}, .verb_form = 1},
    {.rule = 311,
     .list = u" tujen tyjen ",
     .looks = {{3, u"a"}, {4, u"aa"}, {4, u"a"}},
     .guard = G::kVerb,
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 312, .list = u" stamme stämme ", .looks = {{3, u"a"}}, .pending = u"we"},
    {.rule = 313, .list = u" aaseen ääseen ", .looks = {{5, u""}}, .pending = u"to"},
    {.rule = 314,
     .list = u" tettuun tettyyn ",
     .looks = {{6, u"aa"}, {6, u"a"}},
     .pending = u"to",
     .verb_form = 3,
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 315, .list = u" ttaisi ttäisi ", .looks = {{3, u"a"}}, .pending = u"would"},
    {.rule = 316, .list = u" timen ", .looks = {{1, u"t"}}, .flags = kGenitive},
};

constexpr SuffixRule kParticiplesAndPossessives[] = {
    {.rule = 318,
     .list = u" amat ämät ",
     .looks = {{3, u"da"}},
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 319, .list = u" tiaan tiään ", .looks = {{2, u"s"}}, .flags = kGenitive},
};

constexpr SuffixRule kDellut[] = {
    {.rule = 321, .list = u" dellut dellyt ", .looks = {{6, u"taa"}}, .verb_form = 2},
};

constexpr SuffixRule kPassivesAndGenitives[] = {
    {.rule = 324, .list = u" dittiin ", .looks = {{3, u"aa"}}, .pending = u"was", .verb_form = 2},
    {.rule = 325, .list = u" netut netyt ", .looks = {{2, u"taa"}}, .verb_form = 3},
    {.rule = 326, .list = u" nneet ", .looks = {{5, u"ta"}}, .verb_form = 2},
    {.rule = 327,
     .list = u" nneista nneistä ",
     .looks = {{6, u"ti"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 328, .list = u" kkaan kkään ", .looks = {{4, u"as"}}, .flags = kGenitive},
};

constexpr SuffixRule kElativeAfterNoun[] = {
    {.rule = 330,
     .list = u" eista eistä ",
     .context = C::kAfterNoun,
     .looks = {{4, u""}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kKoGenitive[] = {
    {.rule = 332, .list = u" kon kön ", .looks = {{2, u"ko"}}, .flags = kGenitive},
};

constexpr SuffixRule kParticiplesAndComparatives[] = {
    {.rule = 335, .list = u" oitu öity ", .looks = {{2, u"da"}}, .verb_form = 3},
    {.rule = 336,
     .list = u" llamme llämme ",
     .looks = {{6, u""}, {8, u"ta"}},
     .pending = u"on our"},
    {.rule = 337, .list = u" timia timiä ", .looks = {{2, u"et"}}, .flags = kPlural},
    {.rule = 338, .list = u" oista öistä ", .looks = {{5, u"a"}}, .pending = u"from"},
    {.rule = 339, .list = u" mpia mpiä ", .looks = {{4, u""}}, .pending = u"more"},
};

constexpr SuffixRule kIllativeAndGenitive[] = {
    {.rule = 342, .list = u" kimaan kimään ", .looks = {{5, u"kia"}}, .pending = u"to"},
    {.rule = 343, .list = u" misen kisen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
};

constexpr SuffixRule kLastElativesAndPlurals[] = {
    {.rule = 346,
     .list = u" maisista mäisistä ",
     .looks = {{5, u"nen"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 347, .list = u" taret täret ", .looks = {{2, u""}}, .flags = kPlural},
};

// Participles handed to the participle finder, and derived comparatives.
bool ParticiplesAndDerivedForms(State& s) {
  if (auto act305 = Rule(s, kBatch6, 305, [&] { return EndsIn(s.LookupKey, u" tua tyä tuu tyy tui tyi "); })) {
    FindVerbOfParticiple(s, 1, u"");
    if (Found(s)) return true;
  }
  if (auto act306 = Rule(s, kBatch6, 306, [&] { return EndsIn(s.LookupKey, u" tuin tyin "); })) {
    FindVerbOfParticiple(s, 2, u"");
    if (Found(s)) {
      s.setGenitive(0, 1);
      return true;
    }
  }
  if (auto act307 = Rule(s, kBatch6, 307, [&] { return EndsIn(s.LookupKey, u" mman mmän mmat mmät mmin "); })) {
    s.FoundFlag = 0;
    AnalyseDerivedForm(s);
    if (Found(s)) {
      s.PendingWord.clear();
      return true;
    }
  }
  return false;
}

// The partitive of the past participle, -nutta/-nyttä.
bool PartitiveOfNutParticiple(State& s) {
  const RuleAct act317 = Rule(s, kBatch6, 317, [&] { return EndsIn(s.LookupKey, u" unutta ynyttä "); });
  if (!act317) return false;
  Trial trial(s);
  if (!Keep(s, trial, LookUp(s, 5, u"a") && IsVerb(s))) return false;
  s.VerbForm = 2;
  if (CodesEnd(s, u"01") && !s.PreviousPendingWord.empty()) return true;
  Conjugate(s, 2);
  s.CurrentClass = kClassModifier;
  return true;
}

// "toivotaan": "let's hope" at the head of a sentence, "is hoped" elsewhere.
bool Toivotaan(State& s) {
  const RuleAct act320 = Rule(s, kBatch6, 320, [&] { return s.LookupKey == u"toivotaan"; });
  if (!act320) return false;
  if (!LookUp(s, 4, u"a")) return false;
  if (s.TargetIndex == 1) {
    s.PendingWord = u"let's";
  } else {
    s.PendingWord = u"is";
    s.VerbForm = 2;
  }
  return true;
}

// Temporal -ttuani/-ttuasi: "when i" or "when you" + the simple past.
bool TemporalWithPerson(State& s) {
  const RuleScope acts322(s);
  if (!Rule(s, kBatch6, 322,
            [&] { return EndsIn(s.LookupKey, u" ttuani ttyäni ttuasi ttyäsi "); })) {
    return false;
  }
  Trial trial(s);
  if (!Keep(s, trial, LookUpFirst(s, {{7, u"taa"}, {7, u"a"}}) && IsVerb(s))) return false;
  Conjugate(s, 1);
  const bool second_person = LowerIs(Right(s.token(0), 2), u"si");
  s.setSlot(0, (second_person ? u"when you " : u"when i ") + s.slot(0));
  s.CurrentClass = kClassAdposition;
  return true;
}

// The passive participle -tuja/-tyjä after a noun marked as taking a
// preposition: "be" + the participle.
bool PassiveParticipleAfterPreposition(State& s) {
  const RuleScope acts323(s);
  if (!Rule(s, kBatch6, 323, [&] {
        return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" tuja tyjä ") &&
               s.mark(-1) == kMarkPreposition;
      })) {
    return false;
  }
  Trial trial(s);
  if (LookUp(s, 4, u"a") && !IsVerb(s)) trial.Undo();
  if (!Found(s)) LookUpFirst(s, {{3, u"aa"}, {4, u"da"}});
  if (!Found(s)) return false;
  s.VerbForm = 2;
  if (Contains(s.slot(0), u" ")) return true;
  ConjugateEnglishVerb(s);
  s.setSlot(0, u"be " + s.slot(0));
  return true;
}

// The clitic -ko after -aa: "does", the verb held for the phrase after it.
bool DoesQuestion(State& s) {
  const RuleAct act329 = Rule(s, kBatch6, 329, [&] { return EndsIn(s.LookupKey, u" aako ääkö "); });
  if (!act329) return false;
  if (!LookUp(s, 2, u"")) return false;
  s.HeldPhraseVerb = s.slot(0);
  s.setSlot(0, u"does");
  return true;
}

// A partitive after "kiloa": a plural.
bool PartitiveAfterKiloa(State& s) {
  const RuleScope acts331(s);
  if (!Rule(s, kBatch6, 331, [&] {
        return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" aa ää ") && s.token(-2) == u"kiloa";
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{1, u""}}, .flags = kPlural});
}

// -avansa: "he is" or "they are" + the -ing form.
bool AvansaConstruction(State& s) {
  const RuleAct act333 = Rule(s, kBatch6, 333, [&] { return EndsIn(s.LookupKey, u" avansa ävänsä "); });
  if (!act333) return false;
  if (!LookUp(s, 5, u"a")) return false;
  MakeIngFormHere(s);
  s.CurrentClass = kClassOther;
  s.setSlot(0, (s.TrackedPossessive == u"their" ? u"they are " : u"he is ") + s.slot(0));
  return true;
}

// The partitive -aista before a word in -sta whose stem is a word: the
// adjective of a -nen stem.
bool PartitiveBeforeElative(State& s, SixthBatch& b) {
  const RuleScope acts334(s);
  if (!Rule(s, kBatch6, 334, [&] {
        return EndsIn(s.LookupKey, u" aista äistä ") &&
               TokenEndsIn(Lower(s.token(2)), u" sta stä ");
      })) {
    return false;
  }
  Trial trial(s);
  s.LookupKey = Lower(s.token(2));
  const bool next_found = LookUp(s, 2, u"");
  s.LookupKey = b.BatchEntryWord;
  if (!next_found) return false;
  trial.Undo();
  return LookUp(s, 3, u"nen");
}

// The comparative -mpi: "more" + the adjective or participle.
bool ComparativeMpi(State& s) {
  const RuleAct act340 = Rule(s, kBatch6, 340, [&] { return EndsIn(s.LookupKey, u" mpi "); });
  if (!act340) return false;
  if (!LookUpFirst(s, {{5, u"nen"}, {6, u"nen"}})) {
    FindVerbBaseForm(s, 5, 5, u"et");
    if (!Found(s)) return false;
    Conjugate(s, 2);
    s.CurrentClass = kClassModifier;
  }
  s.setSlot(0, u"more " + s.slot(0));
  return true;
}

// The plural illative -miin: a noun, or a past participle ("to").
bool PluralIllativeMiin(State& s) {
  const RuleAct act341 = Rule(s, kBatch6, 341, [&] { return EndsIn(s.LookupKey, u" miin "); });
  if (!act341) return false;
  if (LookUp(s, 3, u"a")) {
    s.PluralFlag = 1;
    s.PendingWord = u"to";
    return true;
  }
  if (LookUp(s, 4, u"a")) {
    if (IsVerb(s)) {
      Conjugate(s, 2);
      s.CurrentClass = kClassModifier;
    }
  } else if (!LookUp(s, 2, u"")) {
    return false;
  }
  s.PendingWord = u"to";
  return true;
}

// The plural elative -oista: "from", or the adjective of a -nen stem.
bool PluralElativeOista(State& s) {
  const RuleAct act344 = Rule(s, kBatch6, 344, [&] { return EndsIn(s.LookupKey, u" oista öistä "); });
  if (!act344) return false;
  if (LookUpFirst(s, {{4, u""}, {5, u"ka"}, {5, u"a"}})) {
    s.PendingWord = u"from";
    s.PluralFlag = 1;
    return true;
  }
  return LookUp(s, 3, u"nen");
}

bool PartitiveAfterOn(State& s) {
  const RuleScope acts345(s);
  return Rule(s, kBatch6, 345,
              [&] {
                return CodesEnd(s, u"95") && EndsIn(s.LookupKey, u" aista äistä ") &&
                       s.token(-2) == u"on";
              }) &&
         LookUp(s, 3, u"nen");
}

}  // namespace

bool GenitiveParticipleAndComparativeRules(State& s, SixthBatch& b) {
  if (RunSuffixRules(s, kGenitivesAndPluralElatives, kBatch6)) return true;
  // Restart: the words that reach here start again from the entry word.
  s.PendingWord.clear();
  s.LookupKey = b.BatchEntryWord;
  return ParticiplesAndDerivedForms(s) ||
         RunSuffixRules(s, kComparativePastAndConditional, kBatch6) ||
         PartitiveOfNutParticiple(s) || RunSuffixRules(s, kParticiplesAndPossessives, kBatch6) ||
         Toivotaan(s) || RunSuffixRules(s, kDellut, kBatch6) || TemporalWithPerson(s) ||
         PassiveParticipleAfterPreposition(s) ||
         RunSuffixRules(s, kPassivesAndGenitives, kBatch6) || DoesQuestion(s) ||
         RunSuffixRules(s, kElativeAfterNoun, kBatch6) || PartitiveAfterKiloa(s) ||
         RunSuffixRules(s, kKoGenitive, kBatch6) || AvansaConstruction(s) ||
         PartitiveBeforeElative(s, b) || RunSuffixRules(s, kParticiplesAndComparatives, kBatch6) ||
         ComparativeMpi(s) || PluralIllativeMiin(s) ||
         RunSuffixRules(s, kIllativeAndGenitive, kBatch6) || PluralElativeOista(s) ||
         PartitiveAfterOn(s) || RunSuffixRules(s, kLastElativesAndPlurals, kBatch6);
}

}  // namespace kelvor::analyser
