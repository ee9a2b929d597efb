// Fourth-batch rules for genitives of singular and plural nouns, the
// conditional with a person ("i would", "you would", "we would"), past and
// passive participles, the clitic -kin ("also"), the superlative -lisin
// ("most"); then the third-person plural -vat with its subject, plural
// genitives and partitives, possessives ("to", the tracked possessive), the
// instructive -uen ("when ...ing") and the -massa form after "is" or "on".
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules4.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;

constexpr SuffixRule kGenitivesAndParticiples[] = {
    {.rule = 902, .list = u" sen sin ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 903, .list = u" tin ", .looks = {{2, u"ti"}}, .flags = kGenitive},
    {.rule = 903,
     .looks = {{2, u"taa"}},
     .guard = G::kVerb,
     .flags = kFollowOn,
     .pending = u"I",
     .verb_form = 1},
    {.rule = 904, .list = u" temme ", .looks = {{5, u"s"}}, .pending = u"our"},
    {.rule = 905, .list = u" pin ", .looks = {{2, u"pi"}}, .flags = kGenitive},
    {.rule = 906,
     .list = u" nnut nnyt ",
     .looks = {{2, u"a"}, {2, u"ta"}, {2, u"da"}},
     .verb_form = 2},
    {.rule = 907, .list = u" i ", .looks = {{0, u"a"}}, .guard = G::kVerb, .verb_form = 1},
};

constexpr SuffixRule kPluralGenitivesAndParticiples[] = {
    {.rule = 910,
     .list = u" ien ",
     .looks = {{1, u""}, {2, u""}, {3, u"ä"}},
     .flags = kPlural | kGenitive},
    {.rule = 911,
     .list = u" stikin ",
     .looks = {{4, u"a"}, {4, u"aa"}},
     .pending = u"also",
     .verb_form = 1},
    {.rule = 912,
     .list = u" lisin ",
     .looks = {{3, u"nen"}},
     .guard = G::kClass5,
     .before = u"most "},
    {.rule = 913, .list = u" keen ", .looks = {{4, u"e"}, {3, u"i"}}, .flags = kGenitive},
    {.rule = 914, .list = u" hki ", .looks = {{0, u"a"}}, .verb_form = 1},
    {.rule = 915, .list = u" lun lyn ", .looks = {{2, u"ku"}}, .flags = kGenitive},
    {.rule = 916, .list = u" tetut tetyt ", .looks = {{4, u"aa"}}, .verb_form = 3},
    {.rule = 917, .list = u" lettu letty ", .looks = {{4, u"kaa"}}, .verb_form = 3},
    {.rule = 918, .list = u" teista teistä ", .looks = {{3, u"nen"}}},
    {.rule = 918, .looks = {{6, u"e"}}, .flags = kFollowOn | kPlural, .pending = u"from"},
    {.rule = 919, .list = u" iden ", .looks = {{4, u"a"}}, .flags = kPlural | kGenitive},
    {.rule = 920, .list = u" teiden ", .looks = {{6, u"de"}}, .flags = kPlural | kGenitive},
    {.rule = 921, .list = u" reiden ", .looks = {{5, u"i"}}, .flags = kPlural | kGenitive},
    {.rule = 922, .list = u" nneita nneitä ", .looks = {{6, u"a"}}, .verb_form = 3},
    {.rule = 923,
     .list = u" iakin iäkin ",
     .looks = {{5, u"a"}},
     .flags = kPlural,
     .pending = u"also"},
    {.rule = 924, .list = u" sena senä ", .looks = {{4, u"nen"}}, .pending = u"as"},
    {.rule = 925, .list = u" dosta döstä ", .looks = {{5, u"to"}}, .pending = u"from"},
};

constexpr SuffixRule kPluralGenitivesAndPassives[] = {
    {.rule = 1002,
     .list = u" hien ",
     .ending = E::kInsideList,
     .looks = {{4, u"s"}},
     .n = 4,
     .flags = kPlural | kGenitive},
    {.rule = 1003, .list = u" koa köä ", .ending = E::kInsideList, .looks = {{1, u""}}, .n = 3},
    {.rule = 1004,
     .list = u" ksista ksistä ",
     .ending = E::kInsideList,
     .looks = {{6, u"s"}},
     .n = 6,
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 1005,
     .list = u" netaan netään ",
     .ending = E::kInsideList,
     .looks = {{6, u"taa"}},
     .n = 6,
     .pending = u"is",
     .verb_form = 2},
    {.rule = 1006,
     .list = u"imme",
     .ending = E::kTail,
     .looks = {{4, u"taa"}},
     .pending = u"we",
     .verb_form = 1},
    {.rule = 1007,
     .list = u" kkeet ",
     .ending = E::kInsideList,
     .looks = {{5, u"s"}},
     .n = 5,
     .flags = kPlural},
    // The instructive of the second infinitive: "when" + the -ing form.
    {.rule = 1008,
     .list = u" uen yen ",
     .looks = {{2, u"a"}, {3, u"aa"}},
     .guard = G::kVerb,
     .flags = kIngForm | kIngFlag,
     .word_class = kClassPhrase,
     .before = u"when "},
    {.rule = 1009,
     .list = u" lien ",
     .ending = E::kInsideList,
     .looks = {{3, u"a"}},
     .n = 4,
     .flags = kPlural | kGenitive},
    {.rule = 1010,
     .list = u" oitaan öitään ",
     .ending = E::kInsideList,
     .looks = {{6, u"a"}},
     .n = 6,
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 1011,
     .list = u" noita nöitä ",
     .ending = E::kInsideList,
     .looks = {{4, u"a"}},
     .n = 5,
     .flags = kPlural},
    {.rule = 1012,
     .list = u" ettu etty ",
     .ending = E::kInsideList,
     .looks = {{4, u"aa"}},
     .n = 4,
     .verb_form = 3},
    {.rule = 1013, .list = u" tot töt ", .looks = {{2, u"to"}}, .flags = kPlural},
    {.rule = 1014, .list = u" kin ", .looks = {{2, u"ki"}}, .flags = kGenitive},
    {.rule = 1014, .looks = {{3, u""}}, .flags = kFollowOn, .pending = u"also"},
    {.rule = 1015, .list = u" din ", .looks = {{3, u"ti"}}, .flags = kGenitive},
    {.rule = 1016,
     .list = u" siin ",
     .looks = {{2, u""}, {4, u"nen"}},
     .flags = kPlural,
     .pending = u"to"},
    {.rule = 1017, .list = u" oit öit ", .looks = {{3, u"aa"}}, .pending = u"you", .verb_form = 1},
};

// The -massa form after a form of "be", "on" or a plain noun.
constexpr SuffixRule kMassaReadings[] = {
    {.rule = 1018, .looks = {{5, u"a"}}, .flags = kIngFlag},
    {.rule = 1018, .looks = {{3, u""}}, .guard = G::kClass5, .pending = u"in"},
    {.rule = 1018, .looks = {{5, u"da"}}, .flags = kIngFlag},
};

constexpr SuffixRule kIllativePossessives[] = {
    {.rule = 1019, .list = u" miin ", .looks = {{2, u"s"}, {2, u""}}, .pending = u"to"},
    {.rule = 1019, .looks = {{3, u"a"}}, .flags = kFollowOn | kPlural, .pending = u"to"},
    {.rule = 1019, .looks = {{4, u"a"}}, .flags = kFollowOn, .pending = u"to", .verb_form = 3},
    {.rule = 1020, .list = u" maansa määnsä ", .looks = {{3, u""}}, .pending = u"to"},
};

constexpr SuffixRule kParticiplesAndGenitives[] = {
    {.rule = 1022,
     .list = u" tujen tyjen ",
     .looks = {{5, u"da"}, {4, u"a"}},
     .guard = G::kVerb,
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 1023, .list = u" oit öit ", .looks = {{2, u""}}, .flags = kPlural},
    {.rule = 1024, .list = u" ksia ksiä ", .looks = {{4, u"s"}}, .flags = kPlural},
    {.rule = 1025, .list = u" veneen ", .looks = {{2, u""}}, .flags = kGenitive},
    {.rule = 1026, .list = u" ueen ", .looks = {{2, u""}}, .flags = kGenitive},
    {.rule = 1027, .list = u" seet ", .looks = {{3, u"ta"}}, .verb_form = 2},
    {.rule = 1028, .list = u" paansa päänsä ", .looks = {{4, u""}}, .pending = u"to"},
    {.rule = 1029, .list = u"koneen", .ending = E::kTail, .looks = {{2, u""}}, .flags = kGenitive},
    {.rule = 1030,
     .list = u" miensa miensä ",
     .looks = {{6, u"a"}},
     .flags = kGenitive,
     .pending = kTracked,
     .verb_form = 3},
    {.rule = 1031, .list = u" is ", .looks = {{1, u"nen"}}},
    {.rule = 1032, .list = u" isivat isivät ", .looks = {{6, u"a"}}, .pending = u"would"},
};

// The conditional in -isin, -isit: a plural or genitive noun, a past tense
// with its person, or the conditional of a verb found through its stem.
bool ConditionalSingular(State& s, const FourthBatch& b) {
  const RuleAct act908 = Rule(s, kProc4, 908, [&] { return KeyEnds(s, u" isin isit "); });
  if (!act908) return false;
  if (Keep(s, {{1, u""}})) {
    if (EndsWith(s.LookupKey, u"n")) {
      s.setGenitive(0, 1);
    } else {
      s.PluralFlag = 1;
    }
    return true;
  }
  const bool you = EndsWith(b.BatchKey, u"t");
  if (Keep(s, {{3, u"tä"}})) {
    s.PendingWord = you ? u"you" : u"i";
    s.VerbForm = 1;
    return true;
  }
  Trial trial(s);
  s.FoundFlag = 0;
  FindVerbBaseForm(s, 3, 1, u"");
  if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
    s.PendingWord = you ? u"you would" : u"i would";
    return true;
  }
  if (s.FoundFlag > 0) trial.Undo();
  return false;
}

bool ConditionalPluralThroughStem(State& s);

// The verb whose conditional stem in -isi is the key less `cut` letters,
// through the conditional table, with `pending` before it; nothing is left
// when no verb is found.
bool ConditionalVerbOfStem(State& s, int cut, const char16_t* pending) {
  Trial trial(s);
  s.FoundFlag = 0;
  FindVerbBaseForm(s, 3, cut, u"");
  if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
    s.PendingWord = pending;
    return true;
  }
  if (s.FoundFlag > 0) trial.Undo();
  s.FoundFlag = 0;
  return false;
}

// The conditional in -isin, -isit of a verb whose stem in -isi the
// conditional table reads, before the genitive of an adjective in -nen
// ("tulisin": I would come, not "hot").
bool ConditionalBeforeGenitive(State& s, const FourthBatch& b) {
  // Reads -isin and -isit as the conditional of a verb before the genitive rule below reads -sin as the genitive of an adjective in -nen, which -sin never is ("Tulisin huomenna" gave "Hot tomorrow").
  const RuleAct act90003 = Rule(s, kProc4, 90003, [&] { return KeyEnds(s, u" isin isit "); });
  if (!act90003) return false;
  return ConditionalVerbOfStem(s, 1, EndsWith(b.BatchKey, u"t") ? u"you would" : u"i would");
}

// The conditional with a person ending, read through the verb's stem.
bool ConditionalWithPerson(State& s) {
  struct ConditionalPersonEnding {
    std::u16string_view list;
    int cut;
    const char16_t* pending;
  };
  static constexpr ConditionalPersonEnding kPersons[] = {
      {u" aisin äisin ", 4, u"i would"},
      {u" aisit äisit ", 4, u"you would"},
      {u" isimme isimme ", 6, u"we would"},
  };
  const ConditionalPersonEnding* person = nullptr;
  for (const ConditionalPersonEnding& p : kPersons) {
    if (KeyEnds(s, p.list)) {
      person = &p;
      break;
    }
  }
  if (auto act909 = Rule(s, kProc4, 909, [&] { return person != nullptr; })) {
    const int c = person->cut;
    if (Keep(s, {{c - 1, u"a"}, {c, u"a"}, {c - 1, u"ta"}, {c - 1, u"da"}})) {
      s.PendingWord = person->pending;
      return true;
    }
  }
  return ConditionalPluralThroughStem(s);
}

// The plural conditionals through the stem in -isi, as the conditional of
// -isin and -isit is found, for every verb type ("tulisimme", "menisitte",
// "söisivät"), where the endings above read only -aa verbs and the word went
// on to be read as a noun with a possessive ("tulisimme": "our hot").
bool ConditionalPluralThroughStem(State& s) {
  struct PluralPerson {
    std::u16string_view list;
    const char16_t* pending;
  };
  static constexpr PluralPerson kPersons[] = {
      {u" isimme ", u"we would"},
      {u" isitte ", u"you would"},
      {u" isivat isiv\u00e4t ", u"would"},
  };
  const PluralPerson* person = nullptr;
  for (const PluralPerson& p : kPersons) {
    if (KeyEnds(s, p.list)) person = &p;
  }
  // Reads a plural conditional through its stem in -isi with the verb's conditional table, where the listed endings gave no verb for a stem other than -aa's ("Tulisitte huomenna." gave "You camed get tomorrow.", now "You would come tomorrow.").
  const RuleAct act90002 = Rule(s, kProc4, 90002, [&] { return person != nullptr; });
  if (!act90002) return false;
  return ConditionalVerbOfStem(s, 3, person->pending);
}

// The third-person plural with its subject: "their" before it or "he" two
// words back, or a subject ending in "t".
bool PluralWithSubject(State& s) {
  const RuleScope acts1001(s);
  if (!Rule(s, kProc4, 1001, [&] { return KeyEnds(s, u" vat vät ") && s.TargetIndex > 1; })) {
    return false;
  }
  if (InRange([&] { return StartsWith(s.slot(-1), u"their ") || s.token(-2) == u"he"; }) &&
      Keep(s, {{3, u"a"}, {4, u"na"}})) {
    return true;
  }
  if (!InRange([&] { return EndsWith(s.token(-2), u"t"); })) return false;
  if ((s.PreviousClass == kClassModifier && Keep(s, {{1, u""}})) ||
      (s.PreviousClass < kClassVerb && Keep(s, {{3, u"a"}, {3, u""}}))) {
    s.PluralFlag = 1;
    return true;
  }
  return Keep(s, {{3, u"a"}});
}

}  // namespace

bool ConditionalGenitiveAndParticipleRules(State& s, FourthBatch& b) {
  // An illative of a compound's last part: "to".
  if (auto act901 = Rule(s, kProc4, 901, [&] { return KeyEnds(s, u" aan ään ") && s.CompoundPartFlag > 0; })) {
    if (Keep(s, {{2, u""}})) {
      s.PendingWord = u"to";
      return true;
    }
  }
  if (ConditionalBeforeGenitive(s, b)) return true;
  if (RunSuffixRules(s, kGenitivesAndParticiples, kProc4)) return true;
  if (ConditionalSingular(s, b)) return true;
  if (ConditionalWithPerson(s)) return true;
  return RunSuffixRules(s, kPluralGenitivesAndParticiples, kProc4);
}

bool PluralPossessiveAndCliticRules(State& s, FourthBatch&) {
  if (PluralWithSubject(s)) return true;
  if (RunSuffixRules(s, kPluralGenitivesAndPassives, kProc4)) return true;
  if (auto act1018 = Rule(s, kProc4, 1018, [&] {
        return KeyEnds(s, u" massa mässä ") && s.TargetIndex > 1 &&
               (InWordList(u" is are was were been be ", s.slot(-1)) ||
                EndsWith(s.slot(-1), u" be") || InWordList(u" on ovat ", s.token(-2)) ||
                (s.PreviousPendingWord.empty() && s.PreviousClass < kClassVerb &&
                 s.genitive(-1) == 0));
      })) {
    if (TryAlternatives(s, kMassaReadings)) return true;
  }
  if (RunSuffixRules(s, kIllativePossessives, kProc4)) return true;
  if (auto act1021 = Rule(s, kProc4, 1021, [&] { return CodesEnd(s, u"03") && KeyEnds(s, u" ista istä "); })) {
    if (Keep(s, {{3, u"nen"}})) return true;
  }
  return RunSuffixRules(s, kParticiplesAndGenitives, kProc4);
}

}  // namespace kelvor::analyser
