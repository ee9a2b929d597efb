// Third-batch rules, third stretch: agent and passive participles, past
// participles in -nneet and -nnut, the third infinitive, past tenses and
// conditionals, the final infinitive in -akseen, possessive-suffixed nouns
// (also the local cases with a possessive suffix, handed to the case
// analysis), genitives, clitic forms and the whole word "osta".
#include "core/ustr.h"
#include "finnish/analyser/word_form_rules3.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kParticiplesAndPastTenses[] = {
    {.rule = 301,
     .list = u" mille ",
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .pending = u"to",
     .verb_form = 2},
    {.rule = 302,
     .list = u" loivat löivät ",
     .looks = {{5, u"aa"}},
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 303, .list = u" loi löi ", .looks = {{2, u"aa"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 304,
     .list = u" mansa mänsä ",
     .looks = {{5, u"a"}, {8, u"ata"}},
     .pending = kTracked,
     .verb_form = 2},
    {.rule = 305, .list = u" mmillaan mmillään ", .looks = {{7, u"pi"}}, .pending = u"with"},
    {.rule = 306, .list = u" tuisa tyisä ", .looks = {{2, u"nen"}}},
    {.rule = 307,
     .list = u" ttelemiin ",
     .looks = {{8, u"ella"}},
     .pending = u"to",
     .verb_form = 3},
    {.rule = 308, .list = u" tisia tisiä ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 309,
     .list = u" oisista öisistä ",
     .looks = {{5, u"nen"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 310,
     .list = u" mallaan mällään ",
     .looks = {{7, u"a"}},
     .guard = G::kVerb,
     .pending = u"with",
     .verb_form = 3},
    {.rule = 311,
     .list = u" tomat tömät tomin tomia tömiä ",
     .looks = {{5, u"on"}},
     .flags = kPlural},
};

// The three readings of a form in -taan/-tään/-daan/-dään, each tried in turn.
constexpr SuffixRule kPassiveOrPossessiveReadings[] = {
    {.looks = {{2, u""}}, .guard = G::kBelow3, .pending = u"to"},
    {.looks = {{4, u"a"}}, .guard = G::kVerb, .pending = u"is", .verb_form = 2},
    {.looks = {{4, u""}}, .guard = G::kBelow3, .pending = kTracked},
};

constexpr SuffixRule kParticiplesAndPossessives[] = {
    {.rule = 313, .list = u" nneet ", .looks = {{5, u"da"}, {5, u"ta"}, {5, u"a"}}, .verb_form = 2},
    {.rule = 314,
     .list = u" ojensa öjensä ",
     .looks = {{6, u"a"}},
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 315, .list = u" tena tenä ", .looks = {{4, u"s"}}, .pending = u"as"},
    {.rule = 316, .list = u":n", .ending = E::kTail, .looks = {{2, u""}}, .flags = kGenitive},
};

constexpr SuffixRule kInfinitivesAndGenitives[] = {
    {.rule = 318,
     .list = u" malla mällä ",
     .looks = {{4, u"inen"}},
     .word_class = kClassPhrase,
     .before = u"by "},
    {.rule = 319,
     .list = u" viamaan viämään ",
     .looks = {{5, u"ta"}},
     .guard = G::kVerb,
     .pending = u"to"},
    // Never fires: the -tkin rule of the stretch before tries the same
    // lookup first and ends the batch.
    {.rule = 320,
     .list = u"tkin",
     .ending = E::kTail,
     .looks = {{4, u""}},
     .pending = u"also your"},
    {.rule = 321,
     .list = u" milla millä malla mällä ",
     .looks = {{5, u"a"}, {6, u"ata"}},
     .guard = G::kVerb,
     .conjugate = 2,
     .word_class = kClassOther,
     .after = u" by"},
    {.rule = 322, .list = u"ksen", .ending = E::kTail, .looks = {{4, u"s"}}, .flags = kGenitive},
    {.rule = 323, .list = u"mmin", .ending = E::kTail, .looks = {{4, u"n"}}, .flags = kGenitive},
};

constexpr SuffixRule kPluralAndPastForms[] = {
    {.rule = 333,
     .list = u" lutkin lytkin ",
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .verb_form = 2},
    {.rule = 334,
     .list = u" sivat sivät ",
     .looks = {{5, u"ta"}},
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 335, .list = u" paan pään ", .looks = {{3, u"i"}}, .flags = kGenitive},
    {.rule = 336, .list = u" aan ään ", .looks = {{3, u""}}, .pending = kTracked},
    {.rule = 337, .list = u" nevat nevät ", .looks = {{4, u"taa"}}},
};

constexpr SuffixRule kIllativesPartitivesAndPastForms[] = {
    {.rule = 339, .list = u" ksiin ", .looks = {{5, u"s"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 340, .list = u" ioita iöitä ", .looks = {{3, u""}}, .flags = kPlural},
    {.rule = 341,
     .list = u" tettuna tettynä ",
     .looks = {{6, u"taa"}},
     .pending = u"as",
     .verb_form = 3},
    {.rule = 342,
     .list = u" nnut nnyt ",
     .looks = {{4, u"da"}, {4, u"ta"}, {4, u"a"}},
     .verb_form = 2},
    {.rule = 343,
     .list = u" neista neistä ",
     .looks = {{6, u"da"}, {7, u"ta"}},
     .guard = G::kVerb,
     .pending = u"from",
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 344, .list = u" paakin pääkin ", .looks = {{5, u"i"}}, .pending = u"also"},
};

constexpr SuffixRule kPastFormsAndGenitivePlurals[] = {
    {.rule = 346, .list = u" kesi ", .looks = {{2, u"a"}}, .verb_form = 1},
    {.rule = 347, .list = u" matta mättä ", .looks = {{2, u"on"}}},
    {.rule = 348,
     .list = u" ttivat ttivät ",
     .looks = {{4, u"aa"}},
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 349, .list = u" oita öitä ", .looks = {{4, u"a"}}, .flags = kPlural},
    {.rule = 350,
     .list = u" sivatkin sivätkin ",
     .looks = {{8, u"ta"}},
     .pending = u"also",
     .verb_form = 1},
    {.rule = 351, .list = u" ksien ", .looks = {{5, u"s"}}, .flags = kPlural | kGenitive},
};

constexpr SuffixRule kParticipleAndMachineGenitives[] = {
    {.rule = 353, .list = u" lyt lut ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 353, .looks = {{2, u"a"}}, .flags = kFollowOn, .verb_form = 2},
    {.rule = 354, .list = u" koneen köneen ", .looks = {{2, u""}}, .flags = kGenitive},
    {.rule = 355, .list = u" tomien tömien ", .looks = {{6, u"on"}}, .flags = kPlural | kGenitive},
    {.rule = 356, .list = u" pon pön ", .looks = {{2, u"po"}}, .flags = kGenitive},
};

// A local case with a possessive suffix and the preposition it gives.
struct PossessiveCase {
  const char16_t* ending;
  const char16_t* preposition;
};

constexpr PossessiveCase kPossessiveCases[] = {
    {u"ssaan", u"in"},   {u"ssään", u"in"},   {u"staan", u"from"}, {u"stään", u"from"},
    {u"llaan", u"with"}, {u"llään", u"with"}, {u"lleen", u"to"},
};

constexpr SuffixRule kFinalInfinitivesAndPlurals[] = {
    {.rule = 358,
     .list = u" akseen äkseen ",
     .looks = {{6, u"ta"}},
     .guard = G::kVerb,
     .pending = u"in order to"},
    {.rule = 359, .list = u" ren ", .looks = {{2, u"i"}}, .guard = G::kBelow3, .flags = kGenitive},
    {.rule = 360, .list = u" mia miä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 360,
     .looks = {{3, u"a"}},
     .guard = G::kVerb,
     .flags = kFollowOn,
     .verb_form = 2,
     .after = u" by"},
};

constexpr SuffixRule kLawGenitive[] = {
    {.rule = 363,
     .list = u" lain ",
     .looks = {{4, u""}},
     .flags = kGenitive,
     .word_class = kClassNoun,
     .after = u" law"},
};

// Rules 301 to 328.
bool ParticipleAndPossessiveRules(State& s) {
  if (RunSuffixRules(s, kParticiplesAndPastTenses, kProc3)) return true;
  // A passive, or a noun in the illative or with a possessive suffix; a few
  // -ata verbs whose stems end like that are left alone.
  if (const RuleScope acts312(s);
      acts312.When(Rule(s, kProc3, 312,
                        [&] {
                          return EndsIn(s.LookupKey, u" taan tään daan dään ") &&
                                 !EndsIn(s.LookupKey,
                                         u" lataan lätään kataan kätään hataan hätään vataan "
                                         u"vätään rataan rätään "
                                         u"detaan detään tetaan tetään ");
                        }) &&
                   TryAlternatives(s, kPassiveOrPossessiveReadings))) {
    return true;
  }
  if (RunSuffixRules(s, kParticiplesAndPossessives, kProc3)) return true;
  // The third infinitive in the adessive: after a noun in the genitive a
  // participle with "on", else "by" + the -ing form.
  if (const RuleScope acts317(s);
      acts317.When(Rule(s, kProc3, 317, [&] { return EndsIn(s.LookupKey, u" malla mällä "); }) &&
                   TryCandidates(s, {.looks = {{5, u"a"}}, .guard = G::kVerb}))) {
    if (CodesEnd(s, u"01") && GetMarkAt(s, s.TargetIndex - 2) == kMarkGenitive) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
      s.CurrentClass = kClassModifier;
      s.PendingWord = u"on";
    } else {
      s.IngFormFlag = 1;
      MakeIngForm(s);
      s.IngFormFlag = 0;
      s.setSlot(0, u"by " + s.slot(0));
      s.CurrentClass = kClassPhrase;
    }
    return true;
  }
  if (RunSuffixRules(s, kInfinitivesAndGenitives, kProc3)) return true;
  if (const RuleScope acts324(s); acts324.When(
          Rule(s, kProc3, 324,
               [&] { return EndsInDoubleA(s) && s.SourceIndex + 2 >= s.SourceTokenCount; }) &&
          TryCandidates(s, {.looks = {{1, u""}}}))) {
    return true;
  }
  if (const RuleScope acts325(s);
      acts325.When(Rule(s, kProc3, 325, [&] { return s.token(2) == u"ja" && EndsInDoubleA(s); }) &&
                   TryCandidates(s, {.looks = {{1, u""}}}))) {
    return true;
  }
  if (const RuleScope acts326(s);
      acts326.When(Rule(s, kProc3, 326, [&] { return EndsIn(s.LookupKey, u" misemme "); }) &&
                   TryCandidates(
                       s, {.looks = {{5, u"nen"}}, .word_class = kClassPhrase, .after = u" us"}))) {
    return true;
  }
  if (const RuleScope acts327(s);
      acts327.When(Rule(s, kProc3, 327, [&] { return EndsIn(s.LookupKey, u" nneet "); }) &&
                   TryCandidates(s, {.looks = {{3, u"a"}}, .verb_form = 2}))) {
    return true;
  }
  const RuleScope acts328(s);
  return Rule(s, kProc3, 328,
              [&] {
                return EndsIn(s.LookupKey, u" isivat isivät ") && s.TargetIndex > 1 &&
                       EndsWith(s.token(-2), u"t") && s.PreviousClass < kClassVerb;
              }) &&
         TryCandidates(s,
                       {.looks = {{6, u"ada"}, {6, u"a"}}, .guard = G::kVerb, .pending = u"would"});
}

// Rules 364 (between 328 and 329) to 356.
bool PluralVerbAndGenitiveRules(State& s) {
  // A partitive after an elative whose word before is an adjective in -nen.
  if (const RuleScope acts364(s);
      acts364.When(Rule(s, kProc3, 364,
                        [&] { return s.SourceIndex > 2 && PartitiveAfterElativeOfNenWord(s); }) &&
                   TryCandidates(s, {.looks = {{1, u""}}}))) {
    return true;
  }
  if (const RuleScope acts329(s); acts329.When(
          Rule(s, kProc3, 329,
               [&] { return CodesEnd(s, u"01") && EndsInVat(s) && EndsWith(s.token(-2), u"t"); }) &&
          TryCandidates(s, {.looks = {{3, u"ta"}, {4, u"ta"}}, .guard = G::kVerb}))) {
    return true;
  }
  if (const RuleScope acts330(s); acts330.When(
          Rule(s, kProc3, 330,
               [&] {
                 return CodesEnd(s, u"05") && EndsInVat(s) && EndsWith(s.token(-2), u"sti");
               }) &&
          TryCandidates(s, {.looks = {{3, u"a"}}, .guard = G::kVerb, .flags = kIngFlag}))) {
    return true;
  }
  if (auto act331 = Rule(s, kProc3, 331, [&] { return s.LookupKey == u"osta"; })) {
    WriteSlot(s, u"buy", kClassVerb);
    return true;
  }
  // A participle in -olla before "on": "... have", taking "on" up.
  if (const RuleScope acts332(s); acts332.When(
          Rule(s, kProc3, 332,
               [&] { return EndsIn(s.LookupKey, u" tolla töllä ") && s.token(2) == u"on"; }) &&
          TryCandidates(s,
                        {.looks = {{4, u"to"}}, .word_class = kClassPhrase, .after = u" have"}))) {
    s.SourceIndex += 2;
    return true;
  }
  if (RunSuffixRules(s, kPluralAndPastForms, kProc3)) return true;
  if (const RuleScope acts338(s); acts338.When(
          Rule(s, kProc3, 338,
               [&] { return EndsIn(s.LookupKey, u" nevat nevät ") && s.PreviousPluralFlag > 0; }) &&
          TryCandidates(s, {.looks = {{4, u"na"}}}))) {
    return true;
  }
  if (RunSuffixRules(s, kIllativesPartitivesAndPastForms, kProc3)) return true;
  if (const RuleScope acts345(s); acts345.When(
          Rule(s, kProc3, 345,
               [&] { return EndsIn(s.LookupKey, u" oivat öivät ") && s.PreviousPluralFlag > 0; }) &&
          TryCandidates(s, {.looks = {{5, u"ata"}, {3, u"da"}}, .verb_form = 1}))) {
    return true;
  }
  if (RunSuffixRules(s, kPastFormsAndGenitivePlurals, kProc3)) return true;
  if (const RuleScope acts352(s); acts352.When(
          Rule(s, kProc3, 352, [&] { return EndsIn(s.LookupKey, u" nevatko nevätkö "); }) &&
          TryCandidates(s, {.looks = {{6, u"na"}}, .word_class = kClassPhrase}))) {
    HoldVerbBehind(s, u"do");
    return true;
  }
  return RunSuffixRules(s, kParticipleAndMachineGenitives, kProc3);
}

// Rule 357: a local case with a possessive suffix ("talossaan", "in his
// house"); a verb is a passive with "is being".
bool PossessiveCaseForm(State& s, const std::u16string& batch_key) {
  const PossessiveCase* form = nullptr;
  const RuleScope acts357(s);
  if (!Rule(s, kProc3, 357, [&] {
        for (const PossessiveCase& c : kPossessiveCases) {
          if (Right(s.LookupKey, 5) == c.ending) form = &c;
        }
        return form != nullptr;
      })) {
    return false;
  }
  if (TryCandidates(
          s, {.looks = {{2, u""}}, .guard = G::kVerb, .pending = u"is being", .verb_form = 2})) {
    return true;
  }
  Trial trial(s);
  s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 2);
  s.FoundFlag = 0;
  AnalyseNounCase(s, 0, u"");
  const std::u16string pending = form->preposition + std::u16string(u" his");
  if (s.FoundFlag > 0 && s.CurrentClass < kClassVerb) {
    s.PendingWord = pending;
    return true;
  }
  if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 3) {
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    s.PendingWord = pending;
    return true;
  }
  if (s.FoundFlag > 0) trial.Undo();
  s.FoundFlag = 0;
  s.LookupKey = batch_key;
  return false;
}

// Rules 358 to 363.
bool ClosingPluralAndGenitiveRules(State& s) {
  if (RunSuffixRules(s, kFinalInfinitivesAndPlurals, kProc3)) return true;
  // A plural participle: "be ..." loses its "be", any other verb becomes a
  // plural participle.
  if (const RuleScope acts361(s); acts361.When(
          Rule(s, kProc3, 361, [&] { return EndsIn(s.LookupKey, u" ttuja ttyjä iduja idyjä "); }) &&
          TryCandidates(s, {.looks = {{4, u"a"},
                                      {3, u"a"},
                                      {6, u"tia"},
                                      {6, u"taa"},
                                      {3, u"aa"},
                                      {7, u"taa"},
                                      {5, u"a"}},
                            .guard = G::kVerb}))) {
    if (StartsWith(s.slot(0), u"be ")) {
      s.setSlot(0, Mid(s.slot(0), 4));
    } else {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
      s.PluralFlag = 1;
    }
    s.CurrentClass = kClassModifier;
    return true;
  }
  if (const RuleScope acts362(s);
      acts362.When(Rule(s, kProc3, 362,
                        [&] { return CodesEnd(s, u"03") && EndsIn(s.LookupKey, u" aa ää "); }) &&
                   TryCandidates(s, {.looks = {{1, u""}}, .guard = G::kBelow3}))) {
    return true;
  }
  return RunSuffixRules(s, kLawGenitive, kProc3);
}

}  // namespace

bool PastTensePossessiveAndGenitiveRules(State& s, std::u16string& batch_key) {
  return ParticipleAndPossessiveRules(s) || PluralVerbAndGenitiveRules(s) ||
         PossessiveCaseForm(s, batch_key) || ClosingPluralAndGenitiveRules(s);
}

}  // namespace kelvor::analyser
