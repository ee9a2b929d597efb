// The opening rules of the first batch: case endings, negated passives,
// temporal participles, the whole words "ja" and "alettua", genitives,
// clitics, possessive suffixes and past tenses in -i-.
#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form_rules.h"
#include "finnish/analyser/base_form_finders.h"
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

constexpr SuffixRule kOpeningCases[] = {
    {.rule = 201, .list = u" lta ltä ", .looks = {{3, u""}}, .pending = u"from"},
    {.rule = 202, .list = u" si ", .looks = {{2, u"a"}}, .verb_form = 1},
    {.rule = 203, .list = u" elle ", .looks = {{4, u"ki"}}, .pending = u"to"},
    {.rule = 204,
     .list = u" nneen ",
     .looks = {{4, u"ta"}},
     .guard = G::kVerb,
     .pending = u"to have",
     .verb_form = 2},
    // Departs from 205 below, which records nothing for a verb found there: -oivat
    // is only ever the past ("katsoivat": "they watched", where 205 gave "they look").
    {.rule = 90086,
     .list = u" oivat öivät ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 205, .list = u" oivat öivät ", .looks = {{4, u"a"}}},
    {.rule = 206, .list = u" het ", .looks = {{3, u"s"}}, .flags = kPlural},
    {.rule = 207, .list = u" littu litty ", .looks = {{2, u"a"}}, .verb_form = 3},
    {.rule = 208, .list = u" tien ", .looks = {{2, u""}}, .flags = kPlural | kGenitive},
    {.rule = 209, .list = u" nneet ", .looks = {{5, u"ta"}}, .verb_form = 2},
    {.rule = 210, .list = u" lleen ", .looks = {{3, u"a"}}, .pending = u"to", .verb_form = 3},
    {.rule = 211, .list = u" ja jä ", .looks = {{2, u""}}, .flags = kPlural},
    {.rule = 212, .list = u" selta seltä ", .looks = {{5, u"nen"}}, .pending = u"from"},
    {.rule = 213, .list = u" eessa eessä ", .looks = {{4, u""}}, .pending = u"in"},
};

constexpr SuffixRule kAfterNegatedPassives[] = {
    {.rule = 216,
     .list = u" pasi päsi ",
     .ending = E::kInsideList,
     .looks = {{4, u"vata"}},
     .verb_form = 1},
    {.rule = 217, .list = u" aista äistä ", .looks = {{3, u"nen"}}},
    {.rule = 218, .list = u" uutta yyttä ", .looks = {{3, u"s"}}, .flags = kPlural},
    {.rule = 219, .list = u" ien ", .looks = {{2, u""}}, .flags = kPlural | kGenitive},
    {.rule = 220,
     .list = u" detaan detään netaan netään ",
     .looks = {{6, u"taa"}},
     .guard = G::kVerb,
     .pending = u"is being",
     .verb_form = 2},
    {.rule = 221, .list = u" unut ynyt ", .looks = {{3, u"a"}}, .verb_form = 2},
    {.rule = 222, .list = u" eaan eään ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 223, .list = u" oja öjä ", .looks = {{3, u"a"}}, .flags = kPlural},
};

constexpr SuffixRule kTettua[] = {
    {.rule = 225,
     .list = u" tettua tettyä ",
     .looks = {{5, u"aa"}, {5, u"taa"}},
     .pending = u"when",
     .verb_form = 1},
};

// The alternatives of the -ttua participle, in order.
constexpr SuffixRule kTtuaCandidates[] = {
    {.rule = 226, .looks = {{4, u"a"}}, .pending = u"when", .verb_form = 1},
    {.rule = 226, .looks = {{1, u""}}},
    {.rule = 226, .looks = {{3, u"aa"}, {6, u"ppaa"}}, .pending = u"when", .verb_form = 1},
    {.rule = 226,
     .looks = {{3, u"a"}},
     .guard = G::kVerb,
     .pending = u"when",
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 226, .looks = {{3, u"a"}}, .pending = u"when", .verb_form = 1},
    {.rule = 226,
     .looks = {{5, u"tua"},
               {2, u"taa"},
               {6, u"toa"},
               {5, u"aa"},
               {5, u"taa"},
               {3, u"da"},
               {6, u"tua"},
               {6, u"taa"}},
     .pending = u"when",
     .verb_form = 1},
};

constexpr SuffixRule kAfterRestore[] = {
    {.rule = 228,
     .list = u" jensa jensä ",
     .looks = {{5, u""}, {4, u"a"}},
     .flags = kPlural,
     .pending = kTracked},
    // -tta after "e" or "u"/"y" is a partitive: of an -e noun ("puhetta":
    // speech), of an -us/-ys noun ("rakkautta": love) or of a long-vowel -si
    // word ("kuutta": six).
    {.rule = 22901,
     .list = u" etta että utta yttä ",
     .looks = {{3, u""}, {3, u"s"}},
     .guard = G::kBelow3},
    // Departs from 229, which reads the noun found whole before -tta with nothing recorded: that is the abessive ("Hän lähti rahatta": "He left without money", where 229 gave "He left money").
    {.rule = 90088,
     .list = u" tta ttä ",
     .looks = {{3, u""}},
     .guard = G::kBelow3,
     .pending = u"without"},
    {.rule = 229, .list = u" tta ttä ", .looks = {{3, u""}, {3, u"s"}}, .guard = G::kBelow3},
    {.rule = 230, .list = u" sessa sessä ", .looks = {{5, u"nen"}}, .pending = u"in"},
    {.rule = 231, .list = u" neensa neensä ", .looks = {{2, u""}}},
    {.rule = 231,
     .looks = {{6, u"a"}},
     .guard = G::kVerb,
     .flags = kFollowOn,
     .pending = u"to have",
     .verb_form = 2},
    {.rule = 232, .list = u" na nä ", .looks = {{2, u""}}, .pending = u"as"},
};

constexpr SuffixRule kCasesAndClitics[] = {
    {.rule = 303,
     .list = u" ksesta ksestä ksista ksistä ",
     .looks = {{6, u"s"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 304, .list = u" ksen ", .looks = {{4, u"s"}}, .flags = kGenitive},
    {.rule = 305,
     .list = u" rotaan rätään ",
     .looks = {{6, u"toa"}},
     .pending = u"will be",
     .verb_form = 2},
    {.rule = 306, .list = u" tenne ", .looks = {{5, u"s"}}, .pending = u"your"},
    {.rule = 307, .list = u" ien ", .looks = {{2, u""}}, .flags = kPlural | kGenitive},
    {.rule = 308, .list = u" iin ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 309, .list = u" sta stä ", .looks = {{2, u""}}, .pending = u""},
    {.rule = 310, .list = u" ttu tty ", .looks = {{1, u"aa"}}, .verb_form = 3},
    {.rule = 311,
     .list = u" uessa yessä ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .flags = kPlural,
     .pending = u"as"},
    {.rule = 312,
     .list = u" aessa äessä ",
     .looks = {{6, u"la"}, {4, u"a"}},
     .guard = G::kVerb,
     .flags = kIngForm,
     .word_class = kClassAdposition,
     .before = u"when "},
    {.rule = 313,
     .list = u" malta mältä ",
     .context = C::kPreviousVerb,
     .looks = {{4, u"pi"}},
     .pending = u"from"},
    {.rule = 314, .list = u" nkin ", .looks = {{4, u""}}, .flags = kGenitive, .before = u"also "},
    {.rule = 315, .list = u" eaan eään ", .looks = {{4, u"i"}}, .pending = kTracked},
    {.rule = 315, .looks = {{2, u""}}, .flags = kFollowOn, .pending = u"to"},
    {.rule = 316, .list = u" sen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 317, .list = u" ksia ksiä ", .looks = {{4, u"s"}}, .flags = kPlural},
    {.rule = 318, .list = u" matta mättä ", .looks = {{2, u"on"}}},
    {.rule = 319, .list = u" kista kistä ", .looks = {{4, u"ki"}}, .pending = u"from"},
    {.rule = 320,
     .list = u" ttiin ",
     .looks = {{4, u"a"}, {3, u"aa"}},
     .pending = u"was",
     .verb_form = 2},
    {.rule = 321, .list = u" mman mmän ", .looks = {{4, u"n"}}, .flags = kGenitive},
    {.rule = 322, .list = u" mman mmän mmat mmät mmin ", .looks = {{4, u"n"}, {3, u"pi"}}},
};

constexpr SuffixRule kTtuaAfterGenitive[] = {
    {.rule = 324,
     .list = u" ttua ttyä ",
     .looks = {{4, u"a"}, {3, u"a"}},
     .guard = G::kVerb,
     .pending = u"when",
     .verb_form = 2},
};

constexpr SuffixRule kPossessives[] = {
    {.rule = 401, .list = u" lleen ", .looks = {{5, u""}, {7, u"ta"}}, .pending = u"to his"},
    {.rule = 402,
     .list = u" oilleen öilleen ",
     .looks = {{7, u"a"}},
     .flags = kPlural,
     .pending = u"to his"},
    {.rule = 403,
     .list = u" ksistaan ksistään ",
     .looks = {{8, u"s"}},
     .flags = kPlural,
     .pending = u"from his"},
    {.rule = 404, .list = u" ksestaan ksestään ", .looks = {{8, u"s"}}, .pending = u"from his"},
    {.rule = 405, .list = u" iaan iään ", .looks = {{2, u"s"}}},
    {.rule = 406, .list = u" oivat öivät ", .looks = {{5, u"aa"}}, .verb_form = 1},
    {.rule = 407, .list = u" iaan iään ", .looks = {{4, u"a"}}, .pending = kTracked},
    {.rule = 407, .looks = {{2, u""}}, .flags = kFollowOn, .pending = u"to"},
    {.rule = 407, .looks = {{3, u""}}, .flags = kFollowOn, .pending = kTracked},
    {.rule = 408, .list = u" kottiin ", .looks = {{6, u"koa"}}, .pending = u"was", .verb_form = 2},
    {.rule = 409, .list = u" iin ", .looks = {{3, u"a"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 410, .list = u" ki ", .looks = {{1, u"ki"}}},
    {.rule = 411, .list = u" esi ", .looks = {{3, u"i"}}, .pending = u"your"},
    {.rule = 412, .list = u" ien ", .looks = {{2, u""}}, .flags = kPlural | kGenitive},
    {.rule = 413, .list = u" detta dettä ", .looks = {{4, u""}}},
    {.rule = 414, .list = u" nivat nivät ", .looks = {{4, u"taa"}}, .verb_form = 1},
    // "menivät" read on "mennä" is the past as much as on a -taa verb.
    {.rule = 414, .looks = {{4, u"na"}}, .flags = kFollowOn, .verb_form = 1},
    {.rule = 415, .list = u" vat vät ", .looks = {{3, u"a"}}},
    {.rule = 416, .list = u" koa köä ", .looks = {{1, u""}}},
    {.rule = 417, .list = u" kottu kötty ", .looks = {{4, u"koa"}}, .verb_form = 3},
    {.rule = 418, .list = u" ui yi ", .looks = {{1, u"a"}}, .verb_form = 1},
    {.rule = 419,
     .list = u" tetussa tetyssä ",
     .looks = {{6, u"aa"}},
     .pending = u"in",
     .verb_form = 3},
    {.rule = 420,
     .list = u" vissa vissä ",
     .looks = {{4, u"a"}},
     .flags = kPlural,
     .pending = u"in"},
    {.rule = 421, .list = u" tensa tensä ", .looks = {{5, u"e"}}, .pending = kTracked},
    {.rule = 422, .list = u" joi ", .looks = {{2, u"aa"}}, .verb_form = 1},
    {.rule = 423, .list = u" keni ", .looks = {{1, u"taa"}}, .verb_form = 1},
    {.rule = 424, .list = u" kenivät ", .looks = {{4, u"taa"}}, .verb_form = 1},
    {.rule = 425,
     .list = u" massaan mässään ",
     .looks = {{7, u"a"}},
     .guard = G::kVerb,
     .conjugate = 3,
     .word_class = kClassPhrase,
     .before = u"in his "},
    {.rule = 426, .list = u" ssaan ssään ", .looks = {{5, u""}}, .pending = kInTracked},
    {.rule = 427,
     .list = u" neessa neessä ",
     .looks = {{6, u"a"}, {7, u"aa"}, {7, u"taa"}},
     .guard = G::kVerb,
     .pending = u"in",
     .conjugate = 3,
     .word_class = kClassModifier},
};

// A negated passive not found as a verb is read as the affirmative passive
// for the rules after it: "-teta" becomes "-tetaan".
void RewriteToAffirmativePassive(State& s) {
  s.LookupKey += Right(s.LookupKey, 1) + u"n";
  s.setToken(0, s.LookupKey);
  s.setTypedWord(s.LookupKey);
}

bool NegatedPassives(State& s, Batch& b) {
  if (auto act214 = Rule(s, kProc, 214,
           [&] { return EndsIn(s.LookupKey, u" deta detä  teta tetä ") && b.negation_slot > 0; })) {
    const SuffixRule verb{.looks = {{4, u"taa"}, {3, u"taa"}}, .guard = G::kVerb, .flags = kEach};
    if (TryCandidates(s, verb)) return true;
    RewriteToAffirmativePassive(s);
  }
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return EndsIn(s.LookupKey, u" ta tä da dä ") && !EndsIn(s.LookupKey, u" sta stä ") &&
               b.negation_slot > 0;
      })) {
    const SuffixRule verb{.looks = {{2, u"a"}}, .guard = G::kVerb};
    if (TryCandidates(s, verb)) return true;
    RewriteToAffirmativePassive(s);
  }
  return false;
}

bool TemporalParticiples(State& s) {
  if (auto act224 = Rule(s, kProc, 224, [&] { return EndsIn(s.LookupKey, u" ttuaan ttyään "); })) {
    LookUpWord(s, 6, u"a");
    if (s.FoundFlag > 0) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
      s.PendingWord = s.TrackedPossessive == u"her" ? u"after she" : u"after he";
      return true;
    }
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 2);
  }
  if (RunSuffixRules(s, kTettua)) return true;
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return EndsIn(s.LookupKey, u" ttua ttyä ") && !EndsIn(s.LookupKey, u" tettua tettyä ");
      })) {
    if (TryAlternatives(s, kTtuaCandidates)) return true;
  }
  return false;
}

}  // namespace

bool CaseAndNegatedPassiveRules(State& s, Batch& b) {
  if (RunSuffixRules(s, kOpeningCases)) return true;
  // The plural past of a verb with a short root ("söivät", "joivat",
  // "veivät", "kävivät"): the verb table's past behind it. The rows after
  // this read it as another word and lose the subject ("He söivät
  // omenoita": "The weather apples").
  const std::u16string key = s.LookupKey;
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return EndsIn(s.LookupKey, u" ivat ivät ") && Len(s.LookupKey) <= 7 &&
               FindVerbOfFiniteForm(s);
      })) {
    return true;
  }
  s.LookupKey = key;
  b.negation_slot = NegationSlot(s);
  if (NegatedPassives(s, b)) return true;
  if (RunSuffixRules(s, kAfterNegatedPassives)) return true;
  if (TemporalParticiples(s)) return true;
  s.LookupKey = b.saved_word;
  return RunSuffixRules(s, kAfterRestore);
}

bool WholeWordAndCliticRules(State& s, Batch&) {
  if (auto act301 = Rule(s, kProc, 301, [&] { return s.LookupKey == u"ja"; })) {
    WriteSlot(s, u"and", kClassPhrase);
    return true;
  }
  if (auto act302 = Rule(s, kProc, 302, [&] { return s.LookupKey == u"alettua"; })) {
    WriteSlot(s, u"start", kClassVerb);
    s.VerbForm = 1;
    s.PendingWord = u"when";
    return true;
  }
  if (RunSuffixRules(s, kCasesAndClitics)) return true;
  // A noun in -en is a genitive; the same form as a verb gives the word up.
  if (auto act323 = Rule(s, kProc, 323, [&] { return EndsIn(s.LookupKey, u" en "); })) {
    Trial candidate(s);
    LookUpWord(s, 2, u"i");
    if (s.FoundFlag > 0) {
      if (s.CurrentClass == kClassVerb) {
        candidate.Undo();
        return true;
      }
      s.setGenitive(0, 1);
      return true;
    }
  }
  if (RunSuffixRules(s, kTtuaAfterGenitive)) return true;
  // After a genitive noun a form in -aa is the word without its last letter.
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u"aaää", E::kInsideList, 2);
      })) {
    if (InRange([&] { return s.genitive(-1) > 0; })) {
      LookUpWord(s, 1, u"");
      if (s.FoundFlag > 0) {
        if (s.CurrentClass == kClassVerb) s.PluralFlag = 1;
        return true;
      }
    }
  }
  return false;
}

bool PossessiveAndPastRules(State& s, Batch&) { return RunSuffixRules(s, kPossessives); }

}  // namespace kelvor::analyser
