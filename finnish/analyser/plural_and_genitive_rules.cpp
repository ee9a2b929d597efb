// First-batch rules for comitatives, illatives, plural nominatives and
// partitives, genitives, conditionals, purpose forms, possessive suffixes,
// -essa forms after a noun, past participles and -lainen derivations.
#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form_rules.h"
#include "finnish/analyser/suffix_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kComitativesAndPlurals[] = {
    {.rule = 801, .list = u" eineen ", .looks = {{6, u"i"}}, .flags = kPlural, .pending = u"with"},
    {.rule = 802,
     .list = u" aisiin äisiin ",
     .looks = {{4, u"nen"}},
     .flags = kPlural,
     .pending = u"to"},
    {.rule = 803, .list = u" na nä ", .looks = {{1, u""}}},
    {.rule = 804, .list = u" ksiin ", .looks = {{5, u"s"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 805, .list = u" sen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 806, .list = u" nnee ", .looks = {{4, u"ta"}}, .flags = kPlural},
    {.rule = 807, .list = u" isi ", .looks = {{3, u"la"}}, .pending = u"would"},
    {.rule = 808, .list = u" teita teitä ", .looks = {{3, u""}, {5, u"de"}}, .flags = kPlural},
    {.rule = 809, .list = u" seensa seensä ", .looks = {{2, u""}}},
    {.rule = 809, .looks = {{6, u"nen"}}, .flags = kFollowOn, .pending = u"to"},
    {.rule = 810, .list = u" ta tä ", .looks = {{2, u""}}, .flags = kPlural},
    // A partitive after a numeral or quantity word is a plural ("kertaa").
    {.rule = 811,
     .list = u" aa ää ",
     .context = C::kAfterNumeral,
     .looks = {{1, u""}},
     .flags = kPlural},
    {.rule = 812, .list = u" aa ää ", .looks = {{1, u"ta"}}, .flags = kPlural},
    {.rule = 813,
     .list = u" ien ",
     .ending = E::kInsideList,
     .looks = {{2, u""}},
     .flags = kPlural | kGenitive},
    {.rule = 814,
     .list = u" en ",
     .ending = E::kInsideList,
     .looks = {{2, u""}},
     .flags = kGenitive},
    {.rule = 815, .list = u" ene ", .ending = E::kInsideList, .looks = {{2, u"a"}}},
    {.rule = 816, .list = u" lut lyt ", .looks = {{2, u"la"}}, .verb_form = 2},
    {.rule = 817, .list = u" kuttu kytty ", .looks = {{4, u"kua"}}, .verb_form = 3},
    {.rule = 818, .list = u" sten ", .looks = {{4, u"nen"}}, .flags = kPlural | kGenitive},
    {.rule = 819, .list = u" det ", .looks = {{3, u"si"}}, .flags = kPlural},
    {.rule = 820, .list = u" laiset läiset ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 821, .list = u" eiden ", .looks = {{4, u""}}, .flags = kPlural | kGenitive},
    {.rule = 822, .list = u" teli ", .looks = {{1, u"la"}}, .verb_form = 1},
};

constexpr SuffixRule kPurposeAndPossessives[] = {
    // A purpose form: "in order to" + the verb; a noun in -s gets "to".
    {.rule = 901,
     .list = u" kseen ",
     .looks = {{5, u"s"}, {5, u""}},
     .guard = G::kVerb,
     .word_class = kClassPhrase,
     .before = u"in order to "},
    {.rule = 901, .looks = {{5, u"s"}, {5, u""}}, .flags = kFollowOn, .pending = u"to"},
    {.rule = 902, .list = u" mmista mmistä ", .looks = {{6, u"n"}, {5, u"pi"}}, .pending = u"from"},
    {.rule = 903, .list = u" isia isiä ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 904,
     .list = u" tettua tettyä ",
     .looks = {{5, u"aa"}, {5, u"taa"}},
     .guard = G::kVerb,
     .pending = u"when",
     .verb_form = 3},
    {.rule = 905, .list = u" sella sellä ", .looks = {{5, u"nen"}}, .pending = u"on"},
    // Rule 905's other half: its list also holds -sessa, which gives "in".
    {.rule = 90502, .list = u" sessa sessä ", .looks = {{5, u"nen"}}, .pending = u"in"},
    {.rule = 906, .list = u" hun ", .looks = {{3, u""}}, .pending = u"to"},
    {.rule = 907, .list = u" kea keä ", .looks = {{2, u"i"}}},
    {.rule = 908, .list = u" ksena ksenä ", .looks = {{5, u"s"}}, .pending = u"as"},
    {.rule = 909, .list = u" mat mät ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 910,
     .list = u" isivat isivät ",
     .looks = {{5, u"da"}, {6, u"a"}},
     .guard = G::kVerb,
     .flags = kTheir,
     .pending = u"would"},
    {.rule = 911,
     .list = u" sisivat sisivät ",
     .looks = {{6, u"ta"}},
     .guard = G::kVerb,
     .flags = kTheir,
     .pending = u"would"},
    {.rule = 912, .list = u" ivat ivät ", .looks = {{3, u"a"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 913,
     .list = u" nsa nsä ",
     .looks = {{3, u""}},
     .guard = G::kBelow3,
     .pending = kTracked},
    {.rule = 913, .looks = {{2, u""}}, .flags = kFollowOn, .pending = kTracked},
    {.rule = 914, .list = u" si ", .looks = {{1, u"yä"}, {1, u"ua"}, {1, u"ia"}}, .verb_form = 1},
    {.rule = 915, .list = u" vansa vänsä ", .looks = {{2, u""}}},
    {.rule = 915,
     .looks = {{3, u""}},
     .flags = kFollowOn,
     .word_class = kClassOther,
     .before = u"to be "},
    {.rule = 916,
     .list = u" eensa eensä ",
     .looks = {{5, u"a"}},
     .conjugate = 2,
     .word_class = kClassPhrase,
     .before = u"to have "},
    {.rule = 917,
     .list = u" essa essä ",
     .context = C::kAfterNoun,
     .looks = {{4, u"a"}, {4, u"taa"}, {5, u"taa"}, {5, u"aa"}},
     .guard = G::kVerb,
     .flags = kIngForm,
     .pending = u"as",
     .word_class = kClassPhrase,
     .before = u"is "},
    {.rule = 918,
     .list = u" essa essä ttua ttyä ",
     .context = C::kAfterNoun,
     .looks = {{4, u"a"}, {5, u"taa"}, {5, u"aa"}},
     .guard = G::kVerb,
     .pending = u"after",
     .conjugate = 2,
     .word_class = kClassOther},
};

constexpr SuffixRule kPastParticiplesAndDerivations[] = {
    {.rule = 1001,
     .list = u" kaan kään ",
     .ending = E::kInsideList,
     .looks = {{4, u"as"}},
     .flags = kGenitive},
    {.rule = 1002,
     .list = u" nnut nnyt ",
     .ending = E::kInsideList,
     .looks = {{3, u"na"}, {4, u"ta"}, {4, u"ttaa"}, {4, u"a"}},
     .verb_form = 2},
    {.rule = 1003,
     .list = u" nut nyt lut lyt sut syt ",
     .ending = E::kInsideList,
     .looks = {{3, u"da"}, {3, u"a"}, {3, u"na"}},
     .verb_form = 2},
    {.rule = 1003, .looks = {{3, u"tu"}}, .guard = G::kVerb, .flags = kFollowOn | kPlural},
    {.rule = 1003, .looks = {{3, u"ta"}, {2, u"a"}}, .flags = kFollowOn, .verb_form = 2},
    {.rule = 1004, .list = u" na nä ", .looks = {{2, u""}}, .pending = u"as"},
    {.rule = 1005, .list = u" sti ", .looks = {{1, u"aa"}}, .verb_form = 1},
    {.rule = 1006, .list = u" ksessa ksessä ", .looks = {{6, u"s"}}, .pending = u"in"},
    {.rule = 1007, .list = u" kseensa kseensä ", .looks = {{7, u"s"}}, .pending = u"to"},
    {.rule = 1008, .list = u" keensa keensä ", .looks = {{5, u"i"}}, .pending = u"to"},
    {.rule = 1009, .list = u" tettu tetty ", .looks = {{4, u"taa"}, {4, u"aa"}}, .verb_form = 3},
    // A temporal -essa form: "when" + the -ing form, written into the slot
    // after a noun and left to the rule list elsewhere.
    {.rule = 1010,
     .list = u" essa essä ",
     .context = C::kAfterNoun,
     .looks = {{4, u"a"}, {8, u"taa"}},
     .guard = G::kVerb,
     .flags = kIngForm,
     .word_class = kClassAdposition,
     .before = u"when "},
    {.rule = 101002,
     .list = u" essa essä ",
     .context = C::kNotAfterNoun,
     .looks = {{4, u"a"}, {8, u"taa"}},
     .guard = G::kVerb,
     .flags = kIngFlag,
     .pending = u"when"},
    {.rule = 1011, .list = u" lainen läinen ", .looks = {{6, u""}}},
    {.rule = 1012, .list = u" laisesta läisestä ", .looks = {{5, u"nen"}}, .pending = u"from"},
    {.rule = 1013, .list = u" laisesta läisestä ", .looks = {{8, u""}}, .pending = u"from"},
    {.rule = 1014, .list = u" ilaisesta iläisestä ", .looks = {{9, u""}}, .pending = u"from"},
    {.rule = 1015, .list = u" laisen läisen ", .looks = {{6, u""}}, .flags = kGenitive},
};

}  // namespace

bool ComitativeIllativeAndGenitiveRules(State& s, Batch&) {
  if (RunSuffixRules(s, kComitativesAndPlurals)) return true;
  // The past participle of "alkaa" in the passive: "start".
  if (auto act823 = Rule(s, kProc, 823, [&] { return s.LookupKey == u"alettu"; })) {
    return FinishAsPerfectParticiple(s, u"start");
  }
  return false;
}

bool PurposeConditionalAndPossessiveRules(State& s, Batch&) {
  return RunSuffixRules(s, kPurposeAndPossessives);
}

bool PastParticipleAndDerivationRules(State& s, Batch&) {
  return RunSuffixRules(s, kPastParticiplesAndDerivations);
}

}  // namespace kelvor::analyser
