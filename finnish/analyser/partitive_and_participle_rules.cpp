// First-batch rules for -ing forms, partitives (after numerals too),
// participles, the potential and the conditional, the third infinitive,
// adessive possession, illatives, allatives, genitives, plural verbs,
// possessive forms and the first person.
#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kIngAndPartitives[] = {
    {.rule = 1101,
     .list = u" massa mässä ",
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .flags = kIngFlag},
    {.rule = 1102, .list = u" laita läitä ", .looks = {{3, u"s"}}, .flags = kPlural},
    {.rule = 1103, .list = u" kainta käintä ", .looks = {{6, u"as"}}, .flags = kPlural},
    {.rule = 1104, .list = u" eaa eää ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 1105, .list = u" neet ", .looks = {{4, u"a"}, {4, u"da"}}, .verb_form = 2},
    {.rule = 1106,
     .list = u" neisiin ",
     .looks = {{7, u"a"}},
     .pending = u"to",
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 1107, .list = u" teisiin ", .looks = {{7, u"de"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 1108, .list = u" pettu petty ", .looks = {{4, u"paa"}}, .verb_form = 3},
    {.rule = 1109,
     .list = u" mansa mänsä ",
     .looks = {{5, u"a"}},
     .pending = kTracked,
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 1110,
     .list = u" mista mistä ",
     .ending = E::kInsideList,
     .looks = {{4, u"a"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 1110,
     .looks = {{3, u"nen"}},
     .guard = G::kIngTranslation,
     .flags = kFollowOn,
     .word_class = kClassName},
    {.rule = 1111, .list = u" sta stä ", .looks = {{2, u""}}, .flags = kPlural, .pending = u""},
    {.rule = 1111, .looks = {{3, u""}}, .flags = kFollowOn, .pending = u"from"},
    {.rule = 1112, .list = u" jen ", .looks = {{3, u""}}, .flags = kPlural | kGenitive},
    {.rule = 1113, .list = u" nee ", .looks = {{2, u"na"}}, .flags = kPlural},
    {.rule = 1113,
     .looks = {{3, u"da"}, {2, u"taa"}, {3, u"a"}, {2, u"na"}},
     .flags = kFollowOn,
     .word_class = kClassPhrase,
     .before = u"will probably "},
    {.rule = 1214, .list = u" aisessa äisessä  ", .looks = {{5, u"nen"}}, .pending = u"in"},
    {.rule = 1215,
     .list = u" tettaisi tettäisi ",
     .looks = {{7, u"a"}, {7, u"aa"}},
     .guard = G::kVerb,
     .pending = u"would be",
     .verb_form = 2},
    {.rule = 1216, .list = u" aisi äisi  ", .looks = {{1, u"ta"}}, .verb_form = 1},
    {.rule = 1217,
     .list = u" sut syt ",
     .ending = E::kInsideList,
     .looks = {{3, u"ta"}},
     .verb_form = 2},
    {.rule = 1218, .list = u" tti ", .looks = {{1, u"aa"}}, .verb_form = 1},
    {.rule = 1219, .list = u" ista istä ", .looks = {{3, u""}}, .pending = u"from"},
    {.rule = 1220, .list = u" naista näistä ", .looks = {{3, u"nen"}}},
    {.rule = 1221, .list = u" mman mmän ", .looks = {{3, u"pi"}, {4, u"n"}}, .flags = kGenitive},
    // The third infinitive's illative: "to" + the verb.
    {.rule = 1222,
     .list = u" maan mään ",
     .looks = {{4, u"a"}, {6, u"ata"}, {6, u"hda"}, {5, u"ta"}, {5, u"taa"}, {5, u"la"}},
     .guard = G::kVerb,
     .pending = u"to"},
    {.rule = 1223,
     .list = u" maan mään ",
     .looks = {{2, u""}},
     .guard = G::kClass5,
     .pending = u"to"},
};

constexpr SuffixRule kPluralPartitives[] = {
    {.rule = 1226, .list = u" ksia ksiä ", .looks = {{4, u"s"}}, .flags = kPlural},
    {.rule = 1227, .list = u" ta tä ", .looks = {{1, u"taa"}}},
};

constexpr SuffixRule kGenitivesAndParticiples[] = {
    {.rule = 1230, .list = u" ien  ", .looks = {{2, u""}}, .flags = kPlural | kGenitive},
    {.rule = 1231, .list = u" nnut nnyt  ", .looks = {{4, u"a"}, {4, u"ta"}}, .verb_form = 2},
    {.rule = 1232, .list = u" neet  ", .looks = {{4, u"ta"}}, .verb_form = 2},
};

constexpr SuffixRule kAllativesAndGenitives[] = {
    {.rule = 1334, .list = u" ksia ksiä  ", .looks = {{4, u"s"}}, .flags = kPlural},
    {.rule = 1335, .list = u" ien ", .looks = {{2, u""}}, .flags = kGenitive},
    {.rule = 1336, .list = u" iin ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 1337, .list = u" iselle ", .looks = {{5, u"nen"}}, .pending = u"to"},
    {.rule = 1338, .list = u" ksille ", .looks = {{6, u"s"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 1339, .list = u" tetut tetyt ", .looks = {{4, u"taa"}}, .verb_form = 3},
    {.rule = 1340, .list = u" nnyt nnut ", .looks = {{4, u"ta"}, {4, u"da"}}, .verb_form = 2},
    {.rule = 1341, .list = u" sivat sivät ", .looks = {{5, u"ta"}}, .verb_form = 1},
    {.rule = 1342, .list = u" aansa äänsä ", .looks = {{4, u""}}, .pending = kTracked},
    {.rule = 1343, .list = u" ttaan ttään ", .looks = {{5, u"s"}}},
    {.rule = 1344, .list = u" eista eistä ", .looks = {{3, u"nen"}}},
    {.rule = 1345, .list = u" kasta kästä ", .looks = {{4, u"ka"}}, .pending = u"from"},
    {.rule = 1346, .list = u" neet ", .looks = {{4, u"a"}}, .verb_form = 2},
    {.rule = 1347, .list = u" sen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 1348, .list = u" in ", .looks = {{2, u""}}, .flags = kGenitive},
    {.rule = 1349, .list = u" n ", .looks = {{1, u""}}, .guard = G::kBelow3, .flags = kGenitive},
    {.rule = 1350, .list = u" ksen ", .looks = {{4, u"s"}}, .flags = kGenitive},
    {.rule = 1351, .list = u" sta stä ", .looks = {{2, u""}}},
    {.rule = 1352, .list = u" tta ttä ", .looks = {{3, u""}}, .flags = kPlural},
    {.rule = 1353, .list = u" teet ", .looks = {{4, u"de"}}, .flags = kPlural},
    {.rule = 1354,
     .list = u" ttuja ttyjä ",
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 1355, .list = u" llut llyt ", .looks = {{2, u"a"}}, .verb_form = 2},
    {.rule = 1356, .list = u" mien ", .looks = {{3, u"a"}}, .flags = kPlural | kGenitive},
    {.rule = 1356,
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .flags = kFollowOn | kGenitive,
     .verb_form = 3,
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 1457, .list = u" sivat sivät ", .looks = {{4, u"ta"}}, .verb_form = 1},
    // A -va form before a plural word is a plural modifier.
    {.rule = 1458,
     .list = u" vat vät ",
     .context = C::kNextEndsInT,
     .looks = {{1, u""}},
     .guard = G::kNoVerb,
     .flags = kPlural},
    {.rule = 1459, .list = u" aista äistä ", .looks = {{3, u"nen"}}},
    {.rule = 1459, .looks = {{4, u"s"}}, .flags = kFollowOn | kPlural, .pending = u"from"},
    {.rule = 1460, .list = u" kivat kivät ", .looks = {{4, u"ea"}}, .verb_form = 1},
    {.rule = 1461,
     .list = u" aista äistä lista listä ",
     .looks = {{4, u"s"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 1461, .looks = {{3, u""}}, .flags = kFollowOn, .pending = u"from"},
    {.rule = 1461, .looks = {{3, u"nen"}}, .flags = kFollowOn},
    {.rule = 1462, .list = u" ia iä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 1463,
     .list = u" massaan mässään ",
     .context = C::kNotFirstSlot,
     .looks = {{7, u"a"}},
     .guard = G::kVerb,
     .pending = u"in his",
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 1464, .list = u" ien ", .looks = {{2, u""}}, .flags = kPlural | kGenitive},
    {.rule = 1464,
     .looks = {{3, u"a"}},
     .guard = G::kClass5,
     .flags = kFollowOn | kPlural | kGenitive},
    {.rule = 1465, .list = u" mia miä ", .looks = {{3, u"n"}}, .flags = kPlural},
    {.rule = 1466, .list = u" isivat  isivät ", .looks = {{6, u"a"}}, .pending = u"would"},
    {.rule = 1467, .list = u" ista  istä ", .looks = {{3, u"nen"}}},
    {.rule = 1468, .list = u" nnut nnyt ", .looks = {{4, u"a"}}, .guard = G::kVerb, .verb_form = 2},
    {.rule = 1469,
     .list = u"iinkin",
     .ending = E::kTail,
     .looks = {{5, u""}},
     .guard = G::kClass5,
     .pending = u"to also"},
    // A final -n: the first person of a verb, or a genitive.
    {.rule = 1470,
     .list = u"n",
     .ending = E::kTail,
     .looks = {{1, u""}},
     .guard = G::kVerb,
     .pending = u"i"},
    {.rule = 1470, .looks = {{1, u""}}, .flags = kFollowOn | kGenitive},
    {.rule = 1471,
     .list = u" mmat mmät ",
     .looks = {{3, u"pi"}},
     .guard = G::kClass5,
     .flags = kPlural},
    {.rule = 1472,
     .list = u" miaan miään ",
     .looks = {{5, u"da"}, {5, u"a"}, {5, u""}},
     .guard = G::kVerb,
     .pending = kTracked,
     .verb_form = 2},
    {.rule = 1473, .list = u" kaan kään ", .looks = {{4, u"as"}}, .pending = kTracked},
};

// A form in -a after a numeral or quantity word is a plural; the lookup of
// the word without its last letter is kept after any other word too.
// A helper, not rows: its callers compute the test before the rule, so a
// read out of range there does not make it false; a Rule test would.
bool PartitiveAfterNumeral(State& s, int rule, bool test) {
  const RuleAct rule_act = Rule(s, kProc, rule, [&] { return test; });
  if (!rule_act) return false;
  const bool numeral = InRange([&] { return GetMarkAt(s, s.TargetIndex - 1) == kMarkNumeral; });
  LookUpWord(s, 1, u"");
  if (s.FoundFlag == 0) return false;
  if (numeral) s.PluralFlag = 1;
  return true;
}

}  // namespace

bool IngPartitiveAndPotentialRules(State& s, Batch&) {
  return RunSuffixRules(s, kIngAndPartitives);
}

bool ConditionalAndNumeralPartitiveRules(State& s, Batch&) {
  if (auto act1224 = Rule(s, kProc, 1224,
           [&] { return EndsIn(s.LookupKey, u" in ") && !EndsWith(s.LookupKey, u"iin"); })) {
    LookUpWord(s, 2, u"");
    if (s.FoundFlag > 0) {
      s.setGenitive(0, 1);
      return true;
    }
  }
  // A third-person plural verb after "he" or "ne".
  if (auto act1225 = Rule(s, kProc, 1225, [&] {
        return EndsIn(s.LookupKey, u" vat vät ") && s.TargetIndex > 1 &&
               InWordList(u" he ne ", LowerCased(s.token(-2)));
      })) {
    const SuffixRule verb{.looks = {{3, u"a"}}, .guard = G::kVerb};
    if (TryCandidates(s, verb)) return true;
  }
  if (RunSuffixRules(s, kPluralPartitives)) return true;
  if (PartitiveAfterNumeral(s, 1228,
                            !s.LookupKey.empty() && Contains(u"aä", Right(s.LookupKey, 1)) &&
                                NegationSlot(s) == 0 && s.TargetIndex > 2)) {
    return true;
  }
  if (PartitiveAfterNumeral(s, 1229, EndsIn(s.LookupKey, u" ia iä ") && s.TargetIndex > 2)) {
    return true;
  }
  return RunSuffixRules(s, kGenitivesAndParticiples);
}

bool AdessiveIllativeAndGenitiveRules(State& s, Batch&) {
  // An adessive before "on" is a possessor: "talolla on" is "the house has".
  if (auto act1333 = Rule(s, kProc, 1333,
           [&] { return EndsIn(s.LookupKey, u" lla llä ") && s.token(2) == u"on"; })) {
    LookUpWord(s, 3, u"");
    if (s.FoundFlag > 0) {
      s.setSlot(0, s.slot(0) + u" has");
      s.SourceIndex += 2;
      s.CurrentClass = kClassPhrase;
      return true;
    }
  }
  return false;
}

bool PluralVerbAndFirstPersonRules(State& s, Batch&) {
  return RunSuffixRules(s, kAllativesAndGenitives);
}

}  // namespace kelvor::analyser
