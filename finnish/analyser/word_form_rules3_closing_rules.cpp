// Third-batch rules, last stretch: possessive suffixes alone or after a case
// ending, case endings that become a pending preposition, plural forms, verb
// forms with or without a function word, comparatives and superlatives, the
// negative passive after a negation word, past-infinitive constructions and
// clitics.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules3.h"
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

constexpr SuffixRule kPersonAndPossessiveEndings[] = {
    {.rule = 501, .list = u" in ", .looks = {{2, u"na"}}, .pending = u"i", .verb_form = 1},
    {.rule = 502, .list = u" teeni ", .looks = {{5, u"ne"}}, .guard = G::kBelow3, .pending = u"my"},
    {.rule = 503,
     .list = u" nne ",
     .looks = {{3, u""}, {4, u""}},
     .guard = G::kBelow3,
     .pending = u"your"},
    {.rule = 504, .list = u" ioita iöitä ", .looks = {{3, u""}}, .flags = kPlural},
    {.rule = 505, .list = u" koja köjä ", .looks = {{3, u"ko"}}, .flags = kPlural},
};

constexpr SuffixRule kCasesAndPluralForms[] = {
    {.rule = 507,
     .list = u" livat livät ",
     .looks = {{4, u"la"}},
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 508, .list = u" tta ttä ", .looks = {{2, u"on"}}},
    {.rule = 509,
     .list = u" eista eistä ",
     .looks = {{5, u"i"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 510,
     .list = u" vaan vään ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .pending = u"have",
     .verb_form = 2},
};

constexpr SuffixRule kLocalCasesAndPlurals[] = {
    {.rule = 512,
     .list = u" kissa kissä ",
     .looks = {{4, u"ka"}},
     .guard = G::kBelow3,
     .flags = kPlural,
     .pending = u"in"},
    {.rule = 513, .list = u" ssa ssä ", .looks = {{3, u""}}, .guard = G::kBelow3, .pending = u"in"},
    {.rule = 514, .list = u" lle ", .looks = {{3, u""}}, .guard = G::kBelow3, .pending = u"to"},
    {.rule = 515, .list = u" eet ", .looks = {{2, u""}}, .flags = kPlural},
    {.rule = 516, .list = u" oisia öisiä ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 517,
     .list = u" mien ",
     .looks = {{3, u"a"}},
     .guard = G::kBelow3,
     .flags = kPlural | kGenitive},
    {.rule = 518, .list = u" tetut tetyt ", .looks = {{4, u"taa"}}, .verb_form = 3},
    {.rule = 519,
     .list = u" mman mmän ",
     .looks = {{3, u"pi"}, {1, u""}, {4, u"n"}},
     .flags = kGenitive},
    {.rule = 520, .list = u" misesta misestä ", .looks = {{5, u"nen"}}, .pending = u"from"},
    {.rule = 521,
     .list = u" teita teitä ",
     .ending = E::kInsideList,
     .looks = {{3, u""}},
     .n = 5,
     .flags = kPlural},
    {.rule = 522,
     .list = u" vina vinä ",
     .ending = E::kInsideList,
     .looks = {{3, u"a"}},
     .n = 4,
     .pending = u"as"},
    {.rule = 523, .list = u" kaat käät ", .looks = {{4, u"as"}}, .flags = kPlural},
};

constexpr SuffixRule kPastTensesAndSuperlatives[] = {
    // Only the -aa stem makes it a past tense.
    {.rule = 525, .list = u" toi töi ", .looks = {{2, u"aa"}}, .verb_form = 1},
    {.rule = 525, .looks = {{0, u"da"}}, .flags = kFollowOn},
    {.rule = 526, .list = u" kon kön ", .looks = {{2, u"ko"}}, .flags = kGenitive},
    // A superlative: "most" + the adjective when found through its stem.
    {.rule = 527,
     .list = u" mman mmän ",
     .looks = {{4, u""}, {5, u"a"}},
     .flags = kGenitive,
     .before = u"most "},
    {.rule = 527, .looks = {{3, u"pi"}}, .flags = kFollowOn | kGenitive},
    {.rule = 528, .list = u" si ", .looks = {{2, u"ta"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 529, .list = u" nnu nny ", .looks = {{3, u"ta"}}, .guard = G::kVerb, .verb_form = 2},
    {.rule = 530,
     .list = u" mat mät ",
     .context = C::kNextEndsInT,
     .looks = {{3, u"a"}},
     .guard = G::kVerb,
     .verb_form = 2,
     .after = u" by"},
};

constexpr SuffixRule kImperativeAndAgentParticiples[] = {
    {.rule = 532, .list = u"ota", .ending = E::kWhole, .looks = {{1, u"taa"}}},
    {.rule = 533,
     .list = u" mat mät ",
     .ending = E::kInsideList,
     .looks = {{1, u""}},
     .n = 3,
     .flags = kPlural},
    {.rule = 533, .looks = {{3, u"pi"}}, .flags = kFollowOn | kPlural},
    {.rule = 533, .looks = {{3, u"da"}}, .flags = kFollowOn, .verb_form = 3},
};

constexpr SuffixRule kPassivesAndPastTenses[] = {
    {.rule = 539,
     .list = u" taan tään daan dään ",
     .looks = {{2, u""}},
     .guard = G::kVerb,
     .pending = u"is",
     .verb_form = 2},
    {.rule = 540, .list = u" telut telyt ", .looks = {{5, u"ella"}}, .verb_form = 2},
    {.rule = 541, .list = u" livat livät ", .looks = {{4, u"la"}}, .guard = G::kVerb},
};

constexpr SuffixRule kPastInfinitivesAndClitics[] = {
    {.rule = 543,
     .list = u" lutkin lytkin ",
     .context = C::kFirstSourceWord,
     .looks = {{5, u"a"}},
     .pending = u"also",
     .verb_form = 2},
    {.rule = 544,
     .list = u" tetuksi tetyksi ",
     .looks = {{6, u"aa"}, {6, u"taa"}},
     .guard = G::kVerb,
     .conjugate = 3,
     .word_class = kClassPhrase,
     .before = u"to have been "},
};

constexpr SuffixRule kCliticsAndPossessives[] = {
    {.rule = 546, .list = u" tkaan tkään ", .looks = {{5, u""}}, .flags = kPlural},
    {.rule = 547, .list = u" kaan kään ", .looks = {{4, u""}}},
    {.rule = 549, .list = u" paankin päänkin ", .looks = {{6, u"i"}}, .pending = u"to also"},
    {.rule = 550,
     .list = u" neina neinä ",
     .looks = {{5, u"ta"}},
     .pending = u"as",
     .verb_form = 3},
    {.rule = 551,
     .list = u" eistaan eistään ",
     .looks = {{6, u""}, {7, u"i"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 552, .list = u" stamme stämme ", .looks = {{5, u""}}, .pending = u"our"},
    {.rule = 553, .list = u" stanne stänne ", .looks = {{5, u""}}, .pending = u"your"},
    {.rule = 554, .list = u" stani stäni ", .looks = {{4, u""}}, .pending = u"my"},
    {.rule = 555, .list = u" stasi stäsi ", .looks = {{4, u""}}, .pending = u"your"},
    {.rule = 556, .list = u" kset ", .looks = {{4, u"s"}}, .flags = kPlural},
    {.rule = 557, .list = u" vietä ", .looks = {{2, u"dä"}}},
};

// Rules 501 to 533.
// The comparative and superlative endings in a local case, after -mm-.
constexpr std::u16string_view kDegreeLocalCases =
    u" mmassa mm\u00e4ss\u00e4 mmasta mm\u00e4st\u00e4 mmalla mm\u00e4ll\u00e4 mmalta mm\u00e4lt\u00e4 mmalle mm\u00e4lle ";

// The word read through the degree reader; a miss leaves no trace.
bool ReadAsDegree(State& s) {
  Trial trial(s);
  const std::u16string key = s.LookupKey;
  if (AnalyseDegreeForm(s)) return true;
  trial.Undo();
  s.LookupKey = key;
  return false;
}

bool PossessiveCaseAndPluralRules(State& s) {
  // Departs from the local-case rules after it (the allative of this batch, the third infinitive of the last one) for a comparative or superlative in a local case ("isommassa talossa", "nuoremmalle veljelle"): the degree reader gives the degree and the case's preposition, where those rules read a verb ("hungering") or a name in the stem ("Emma").
  if (auto act90702 = Rule(s, kProc3, 90702, [&] { return EndsIn(s.LookupKey, kDegreeLocalCases) && ReadAsDegree(s); })) return true;
  if (RunSuffixRules(s, kPersonAndPossessiveEndings, kProc3)) return true;
  if (const RuleScope acts506(s); acts506.When(
          Rule(s, kProc3, 506,
               [&] { return EndsInVat(s) && s.TargetIndex > 2 && TrimView(s.slot(-1)) == u","; }) &&
          TryCandidates(s, {.looks = {{3, u"a"}}}))) {
    return true;
  }
  if (RunSuffixRules(s, kCasesAndPluralForms, kProc3)) return true;
  if (const RuleScope acts511(s); acts511.When(
          Rule(s, kProc3, 511,
               [&] { return EndsIn(s.LookupKey, u" massa mässä ") && s.SourceIndex < 3; }) &&
          TryCandidates(s, {.looks = {{3, u""}}, .guard = G::kBelow3, .pending = u"in"}))) {
    return true;
  }
  if (RunSuffixRules(s, kLocalCasesAndPlurals, kProc3)) return true;
  // An illative with a possessive suffix: "to my", "to your".
  if (const RuleScope acts524(s);
      acts524.When(Rule(s, kProc3, 524, [&] { return EndsIn(s.LookupKey, u" iisi iini "); }) &&
                   TryCandidates(s, {.looks = {{3, u""}}}))) {
    s.PendingWord = EndsWith(s.LookupKey, u"ni") ? u"to my" : u"to your";
    return true;
  }
  // Departs from rule 527, which puts "most" before every adjective it finds through the stem of a genitive in -mman, the comparative's included ("isomman laukun": "the most big bag"): the degree reader tells the comparative ("bigger") from the superlative in -imman ("biggest").
  if (auto act90701 = Rule(s, kProc3, 90701, [&] { return EndsIn(s.LookupKey, u" mman mm\u00e4n ") && ReadAsDegree(s); })) {
    s.setGenitive(0, 1);
    return true;
  }
  if (RunSuffixRules(s, kPastTensesAndSuperlatives, kProc3)) return true;
  // An agent participle after a genitive or a pending word: the participle
  // followed by "by".
  int cut = 0;
  if (const RuleScope acts531(s); acts531.When(
          Rule(s, kProc3, 531,
               [&] {
                 cut = EndsIn(s.LookupKey, u" mien ")      ? 4
                       : EndsIn(s.LookupKey, u" mat mät ") ? 3
                                                           : 0;
                 return cut > 0 && s.TargetIndex > 1 &&
                        (!s.PreviousPendingWord.empty() || s.genitive(-1) > 0);
               }) &&
          LookUpFirst(
              s, {{cut, u"da"}, {cut, u"a"}, {cut, u"ta"}, {cut - 1, u"a"}, {cut + 1, u"a"}}))) {
    s.VerbForm = 2;
    s.setSlot(0, s.slot(0) + u" by");
    return true;
  }
  return RunSuffixRules(s, kImperativeAndAgentParticiples, kProc3);
}

// Rules 534 to 541.
bool PluralVerbPartitiveAndPassiveRules(State& s) {
  // A -levat verb after a subject pronoun; "they" makes the subject plural
  // for the rest of the analysis.
  if (auto act534 = Rule(s, kProc3, 534,
           [&] { return CodesEnd(s, u"29") && EndsIn(s.LookupKey, u" levat levät "); })) {
    if (s.slot(-1) == u"they") s.PreviousPluralFlag = 1;
    if (s.PreviousPluralFlag > 0 && LookUpFirst(s, {{4, u"la"}, {7, u"della"}})) return true;
  }
  if (const RuleScope acts535(s);
      acts535.When(Rule(s, kProc3, 535,
                        [&] {
                          return EndsInDoubleA(s) && s.TargetIndex > 1 &&
                                 s.token(-2) == s.PreviousHeadword && s.PreviousClass < kClassVerb;
                        }) &&
                   TryCandidates(s, {.looks = {{1, u"ta"}}, .flags = kPlural}))) {
    return true;
  }
  if (const RuleScope acts536(s);
      acts536.When(Rule(s, kProc3, 536, [&] { return CodesEnd(s, u"05") && EndsInDoubleA(s); }) &&
                   TryCandidates(s, {.looks = {{1, u""}, {1, u"ta"}}, .flags = kPlural}))) {
    return true;
  }
  if (const RuleScope acts537(s); acts537.When(
          Rule(s, kProc3, 537,
               [&] {
                 return EndsIn(s.LookupKey, u" taan tään daan dään ") &&
                        s.PreviousClass == kClassPossessive;
               }) &&
          TryCandidates(s, {.looks = {{4, u""}}, .guard = G::kBelow3, .pending = kTracked}))) {
    return true;
  }
  // A negated passive: the negation word's slot is emptied and the verb
  // takes "is not".
  if (const RuleScope acts538(s);
      acts538.When(Rule(s, kProc3, 538,
                        [&] {
                          return EndsIn(s.LookupKey, u" ta tä da dä ") && s.TargetIndex > 4 &&
                                 (s.code(-1) == kCodeNegation || s.code(-3) == kCodeNegation);
                        }) &&
                   TryCandidates(s, {.looks = {{2, u"a"}, {2, u""}}, .guard = G::kVerb}))) {
    const int n = Mid(s.CodeString, s.TargetIndex - 2) == kCodeNegation ? 2 : 4;
    s.setSlot(-n, u"");
    SetCodeAt(s, s.TargetIndex - n, kCodePhrase);
    s.PendingWord = u"is not";
    s.VerbForm = 2;
    return true;
  }
  return RunSuffixRules(s, kPassivesAndPastTenses, kProc3);
}

// Rule 542: a past infinitive in -neen, also behind a possessive suffix
// (-neeni, -neesi, -neemme, -neensa): "to have" + the participle.
bool PastInfinitive(State& s, std::u16string& batch_key) {
  std::u16string key = s.LookupKey;
  if (EndsIn(key, u" eeni eeni ")) key = Left(key, Len(key) - 2) + u"n";
  if (EndsIn(key, u" eesi eesi ")) key = Left(key, Len(key) - 2) + u"n";
  if (EndsIn(key, u" eemme eemme ")) key = Left(key, Len(key) - 3) + u"n";
  if (EndsIn(key, u" eensa eensä ")) key = Left(key, Len(key) - 2);
  const RuleAct act542 = Rule(s, kProc3, 542, [&] { return EndsIn(key, u" neen "); });
  if (!act542) return false;
  batch_key = s.LookupKey;
  s.LookupKey = key;
  LookUpWord(s, 2, u"");
  if (s.FoundFlag > 0) {
    const std::u16string owner = EndsIn(batch_key, u" eeni eeni ")     ? u"my"
                                 : EndsIn(batch_key, u" eemme eemme ") ? u"our"
                                 : EndsIn(batch_key, u" eesi eesi ")   ? u"your"
                                 : EndsIn(batch_key, u" eensa eensä ") ? s.TrackedPossessive
                                                                       : u"";
    // Added: a noun in -ne whose genitive the rewrite made of its possessive form keeps the owner the suffix names ("huoneeni": my room, "koneemme": our machine), which the lookup dropped.
    if (auto act90501 = Rule(s, kProc3, 90501, [&] { return !owner.empty() && s.CurrentClass < kClassVerb; })) {
      s.PendingWord = owner;
    }
    return true;
  }
  if (TryCandidates(s, {.looks = {{6, u"a"}, {6, u"da"}, {7, u"da"}, {6, u"ta"}, {5, u"aa"}},
                        .guard = G::kVerb,
                        .conjugate = 2,
                        .word_class = kClassPhrase,
                        .before = u"to have "})) {
    return true;
  }
  s.LookupKey = batch_key;
  return false;
}

// Rules 543 to 557.
bool CliticAndPossessiveRules(State& s) {
  if (RunSuffixRules(s, kPastInfinitivesAndClitics, kProc3)) return true;
  if (const RuleScope acts545(s); acts545.When(
          Rule(s, kProc3, 545, [&] { return EndsInVat(s) && Len(s.LookupKey) < 7; }) &&
          TryCandidates(s, {.looks = {{1, u""}}, .guard = G::kBelow3, .flags = kPlural}))) {
    return true;
  }
  // An -sesti adverb of a -nen adjective.
  if (const RuleScope acts548(s);
      acts548.When(Rule(s, kProc3, 548, [&] { return EndsIn(s.LookupKey, u" sesti "); }) &&
                   TryCandidates(s, {.looks = {{5, u"nen"}}}))) {
    // Added: the adjective found is written as its English adverb
    // ("näennäisesti" apparently, where the row above gives the adjective
    // "apparent" in an adverb's place).
    if (auto act90001 = Rule(s, kProc3, 90001, [&] {
          return s.CurrentClass == kClassModifier && !Contains(s.slot(0), u" ");
        })) {
      s.setSlot(0, EnglishDegreeForm(s.slot(0), Degree::kAdverb));
    }
    return true;
  }
  return RunSuffixRules(s, kCliticsAndPossessives, kProc3);
}

}  // namespace

bool LastRulesOfTheThirdBatch(State& s, std::u16string& batch_key) {
  return PossessiveCaseAndPluralRules(s) || PluralVerbPartitiveAndPassiveRules(s) ||
         PastInfinitive(s, batch_key) || CliticAndPossessiveRules(s);
}

}  // namespace kelvor::analyser
