// Third-batch rules, fourth stretch: past participles, possessive suffixes
// ("we", "my", "your", "our", the tracked possessive), plural nouns in -t
// and plural verbs in -vat tested against the words around them, questions
// in -siko, superlatives with -kin ("even the most ..."), elatives after
// numbers and genitives in -mien.
#include "core/ustr.h"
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

constexpr SuffixRule kPastParticiplesAndPersons[] = {
    {.rule = 401, .list = u" neet ", .looks = {{4, u"a"}}, .guard = G::kVerb, .verb_form = 2},
    {.rule = 402,
     .list = u" dotut dötyt ",
     .looks = {{5, u"toa"}},
     .guard = G::kVerb,
     .verb_form = 3},
    {.rule = 403, .list = u" mmat mmät ", .looks = {{4, u"n"}, {3, u"pi"}}, .flags = kPlural},
    {.rule = 404, .list = u" stamme stämme ", .looks = {{3, u"a"}}, .pending = u"we"},
    // A past infinitive with a possessive suffix: "to have" + the participle.
    {.rule = 405, .list = u" leensa leensä ", .looks = {{2, u""}}},
    {.rule = 405,
     .looks = {{5, u"a"}},
     .flags = kFollowOn,
     .conjugate = 2,
     .word_class = kClassPhrase,
     .before = u"to have "},
    {.rule = 406,
     .list = u" tettuaan tettyään ",
     .looks = {{7, u"aa"}, {7, u"taa"}},
     .pending = u"when he",
     .verb_form = 1},
    {.rule = 407, .list = u" iaan iään ", .looks = {{3, u""}}, .pending = u"to"},
};

constexpr SuffixRule kParticiplesAndComparatives[] = {
    {.rule = 409,
     .list = u" neiden ",
     .looks = {{6, u"a"}, {6, u"taa"}},
     .guard = G::kVerb,
     .flags = kPlural | kGenitive,
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 410,
     .list = u" tettua tettyä ",
     .looks = {{5, u"taa"}, {5, u"aa"}},
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 411, .list = u" mman mmän mmin ", .looks = {{3, u"pi"}}},
    {.rule = 411, .looks = {{4, u"n"}}, .flags = kFollowOn | kGenitive},
};

constexpr SuffixRule kDeprivatives[] = {
    {.rule = 413,
     .list = u" tomienkin tömienkin ",
     .looks = {{9, u"on"}},
     .flags = kGenitive,
     .before = u"also "},
};

constexpr SuffixRule kPastTenseAfterTheFirstWord[] = {
    {.rule = 415,
     .list = u" sivat sivät ",
     .context = C::kNotFirstSlot,
     .looks = {{5, u"a"}, {5, u"taa"}},
     .verb_form = 1},
};

constexpr SuffixRule kAgentParticiplesAndPossessives[] = {
    {.rule = 417,
     .list = u" mien ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .flags = kGenitive,
     .verb_form = 2,
     .after = u" by"},
    {.rule = 418,
     .list = u" kseen ",
     .looks = {{5, u""}},
     .guard = G::kVerb,
     .pending = u"in order to"},
    {.rule = 419, .list = u" osi ösi ", .looks = {{2, u"a"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 420, .list = u" eina einä ", .looks = {{4, u"i"}}, .flags = kPlural, .pending = u"as"},
    {.rule = 421, .list = u" tta ttä ", .looks = {{3, u""}, {3, u"s"}}},
    {.rule = 422, .list = u" ksiensa ksiensä ", .looks = {{7, u"s"}}, .pending = kTracked},
    {.rule = 423, .list = u" ksieni ", .looks = {{6, u"s"}}, .pending = u"my"},
    {.rule = 424, .list = u" ksiesi ", .looks = {{6, u"s"}}, .pending = u"your"},
    {.rule = 425, .list = u" ksiemme ", .looks = {{7, u"s"}}, .pending = u"our"},
};

constexpr SuffixRule kPastAndDerivedForms[] = {
    {.rule = 427, .list = u" telivat telivät ", .looks = {{7, u"ella"}}, .verb_form = 1},
};

constexpr SuffixRule kParticiplesAndAdjectives[] = {
    {.rule = 429, .list = u" itu ity ", .looks = {{1, u"taa"}}, .verb_form = 2},
    {.rule = 430,
     .list = u" aisista äisistä ",
     .looks = {{5, u"nen"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 431,
     .list = u" mista mistä ",
     .ending = E::kInsideList,
     .looks = {{3, u"nen"}},
     .guard = G::kIngTranslation,
     .word_class = kClassName},
    {.rule = 432, .list = u" lista listä ", .looks = {{3, u"nen"}}, .guard = G::kClass5},
    {.rule = 433, .list = u" isivat isivät ", .looks = {{6, u"a"}}, .pending = u"would"},
    {.rule = 434, .list = u" kseen ", .looks = {{5, u"s"}}, .pending = u"to"},
    {.rule = 435, .list = u" tellut tellyt ", .looks = {{6, u"ella"}}, .verb_form = 2},
    {.rule = 436,
     .list = u" tumaan tymään ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .pending = u"to"},
    {.rule = 437, .list = u" aansa äänsä ", .looks = {{4, u""}}, .pending = u"to"},
    {.rule = 438, .list = u" vaan vään ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 439, .list = u" eltu elty ", .looks = {{2, u"la"}}, .verb_form = 3},
};

constexpr SuffixRule kGenitivePluralsAndPluralNouns[] = {
    {.rule = 444, .list = u" mien ", .looks = {{2, u""}, {3, u"a"}}, .flags = kPlural | kGenitive},
    {.rule = 445,
     .list = u"kat",
     .ending = E::kTail,
     .looks = {{2, u"ka"}},
     .guard = G::kBelow3Or5,
     .flags = kPlural},
    {.rule = 446,
     .list = u"kit",
     .ending = E::kTail,
     .looks = {{2, u"ki"}},
     .guard = G::kBelow3,
     .flags = kPlural},
    {.rule = 447,
     .list = u"oivat",
     .ending = E::kTail,
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .verb_form = 1},
};

constexpr SuffixRule kPluralVerbAfterTheyLooks = {.looks = {{3, u""}, {4, u"la"}, {3, u"a"}}};

constexpr SuffixRule kLastPluralNounsAndPossessives[] = {
    {.rule = 451,
     .list = u"git",
     .ending = E::kTail,
     .looks = {{3, u"ki"}},
     .guard = G::kBelow3,
     .flags = kPlural},
    {.rule = 452, .list = u" ensa ensä ", .looks = {{4, u"i"}}, .pending = kTracked},
};

// Rules 401 to 415.
bool ParticipleAndPluralNounRules(State& s) {
  if (RunSuffixRules(s, kPastParticiplesAndPersons, kProc3)) return true;
  // A word in -t (not a -vat verb, not after a subject pronoun): a plural
  // noun or modifier, or a verb with "you".
  if (auto act408 = Rule(s, kProc3, 408, [&] {
        // The first word too: no code before it is no subject pronoun.
        return EndsIn(s.LookupKey, u" t ") && (Len(s.CodeString) < 2 || !CodesEnd(s, u"29")) &&
               !EndsInVat(s);
      })) {
    Trial trial(s);
    LookUpWord(s, 1, u"");
    if (s.FoundFlag > 0) {
      if (s.CurrentClass < kClassVerb || s.CurrentClass == kClassModifier) {
        s.PluralFlag = 1;
        return true;
      }
      if (s.CurrentClass == kClassVerb) {
        s.PendingWord = u"you";
        return true;
      }
      trial.Undo();
    }
  }
  if (RunSuffixRules(s, kParticiplesAndComparatives, kProc3)) return true;
  if (const RuleScope acts412(s); acts412.When(Rule(s, kProc3, 412,
                                                    [&] {
                                                      return EndsIn(s.LookupKey, u" ta tä ") &&
                                                             !EndsIn(s.LookupKey, u" sta stä ") &&
                                                             !EndsIn(s.LookupKey, u" teta tetä ") &&
                                                             FindCode(s, kCodeNegation) == 0;
                                                    }) &&
                                               TryCandidates(s, {.looks = {{2, u""}}}))) {
    return true;
  }
  if (RunSuffixRules(s, kDeprivatives, kProc3)) return true;
  // A past tense in -ivat after a plural noun.
  if (const RuleScope acts414(s);
      acts414.When(Rule(s, kProc3, 414,
                        [&] {
                          return EndsIn(s.LookupKey, u" ivat ivät ") && s.TargetIndex > 1 &&
                                 s.PreviousClass < kClassVerb && s.PreviousPluralFlag > 0;
                        }) &&
                   TryCandidates(
                       s, {.looks = {{4, u"a"}, {4, u"aa"}}, .guard = G::kVerb, .verb_form = 1}))) {
    return true;
  }
  return RunSuffixRules(s, kPastTenseAfterTheFirstWord, kProc3);
}

// Rule 416: a -va participle before a plural noun, after a plural noun. The
// next word is looked up without its "t": a noun there makes this word the
// participle without its "t".
bool ParticipleBeforePluralNoun(State& s, std::u16string& batch_key) {
  const RuleScope acts416(s);
  if (!Rule(s, kProc3, 416, [&] {
        return EndsInVat(s) && s.TargetIndex > 1 && s.PreviousClass < kClassVerb &&
               s.PreviousPluralFlag > 0 && EndsWith(s.token(2), u"t");
      })) {
    return false;
  }
  batch_key = s.LookupKey;
  s.LookupKey = Lower(s.token(2));
  Trial trial(s);
  LookUpWord(s, 1, u"");
  const bool found = s.FoundFlag > 0;
  const bool noun = found && s.CurrentClass < kClassVerb;
  if (found) {
    trial.Undo();
    s.PluralFlag = 0;
  }
  s.LookupKey = batch_key;
  if (noun) {
    LookUpWord(s, 1, u"");
    if (s.FoundFlag > 0) {
      s.PluralFlag = 1;
      return true;
    }
  }
  return false;
}

// Rules 417 to 452.
bool PossessiveAndPluralVerbRules(State& s) {
  if (RunSuffixRules(s, kAgentParticiplesAndPossessives, kProc3)) return true;
  if (const RuleScope acts426(s);
      acts426.When(Rule(s, kProc3, 426, [&] { return EndsIn(s.LookupKey, u" siko sikö "); }) &&
                   TryCandidates(s, {.looks = {{4, u"a"}}}))) {
    HoldVerbBehind(s, u"did");
    return true;
  }
  if (RunSuffixRules(s, kPastAndDerivedForms, kProc3)) return true;
  // A superlative with -kin: "even the most ...".
  if (const RuleScope acts428(s);
      acts428.When(Rule(s, kProc3, 428, [&] { return EndsIn(s.LookupKey, u" matkin mätkin "); }) &&
                   TryCandidates(s, {.looks = {{6, u"pi"}}}))) {
    s.setSlot(0, u"even the " + ReplaceWholeWords(s.slot(0), u"more", u"most"));
    return true;
  }
  if (RunSuffixRules(s, kParticiplesAndAdjectives, kProc3)) return true;
  // Elatives after an elative, a number or "from".
  if (const RuleScope acts440(s); acts440.When(
          Rule(s, kProc3, 440,
               [&] { return EndsIn(s.LookupKey, u" sta stä ") && EndsIn(s.token(2), u" sta stä ");
               }) &&
          TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"}))) {
    return true;
  }
  if (const RuleScope acts441(s); acts441.When(
          Rule(s, kProc3, 441,
               [&] {
                 return EndsIn(s.LookupKey, u" sta stä ") && s.TargetIndex > 2 &&
                        (NumericValue(s.slot(-1)) > 0 || s.PreviousPendingWord == u"from" ||
                         s.NumberWords.Has(s.slot(-1)));
               }) &&
          TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"}))) {
    return true;
  }
  if (const RuleScope acts442(s);
      acts442.When(Rule(s, kProc3, 442,
                        [&] {
                          return EndsIn(s.LookupKey, u" ista istä ") && s.TargetIndex > 2 &&
                                 (NumericValue(s.slot(-1)) > 0 || s.PreviousPendingWord == u"from");
                        }) &&
                   TryCandidates(s, {.looks = {{4, u""}}, .flags = kPlural, .pending = u"from"}))) {
    return true;
  }
  // A partitive after an elative that follows an adjective in -nen.
  if (const RuleScope acts443(s);
      acts443.When(Rule(s, kProc3, 443,
                        [&] { return s.TargetIndex > 2 && PartitiveAfterElativeOfNenWord(s); }) &&
                   TryCandidates(s, {.looks = {{1, u""}}}))) {
    return true;
  }
  if (RunSuffixRules(s, kGenitivePluralsAndPluralNouns, kProc3)) return true;
  // A plural verb after a number, "and"/"or" or a plural noun.
  if (auto act448 = Rule(s, kProc3, 448, [&] {
        return EndsInVat(s) && s.SourceIndex > 4 &&
               (NumericValue(s.token(-4)) > 0 || Contains(s.slot(-1), u" and ") ||
                InWordList(u" and or ", s.slot(-1)) ||
                (s.PreviousClass < kClassVerb && s.PreviousPluralFlag > 0));
      })) {
    if (LookUpFirst(s, {{3, u""}, {4, u"ta"}, {4, u"la"}, {3, u"a"}})) return true;
    if (Len(s.LookupKey) > 8) {
      LookUpWord(s, 7, u"ella");
      if (s.FoundFlag > 0) return true;
    }
  }
  // After "heitä": the previous word is "they".
  if (const RuleScope acts449(s); acts449.When(Rule(s, kProc3, 449,
                                                    [&] {
                                                      return EndsInVat(s) && s.SourceIndex > 4 &&
                                                             LowerIs(s.token(-4), u"heitä");
                                                    }) &&
                                               TryCandidates(s, kPluralVerbAfterTheyLooks))) {
    s.setSlot(-2, u"they");
    return true;
  }
  if (const RuleScope acts450(s); acts450.When(Rule(s, kProc3, 450,
                                                    [&] {
                                                      return EndsInVat(s) && s.TargetIndex > 1 &&
                                                             (InWordList(u" he ne ", s.token(-2)) ||
                                                              Contains(s.slot(-1), u" and "));
                                                    }) &&
                                               TryCandidates(s, kPluralVerbAfterTheyLooks))) {
    return true;
  }
  return RunSuffixRules(s, kLastPluralNounsAndPossessives, kProc3);
}

}  // namespace

bool ParticiplePossessiveAndPluralVerbRules(State& s, std::u16string& batch_key) {
  return ParticipleAndPluralNounRules(s) || ParticipleBeforePluralNoun(s, batch_key) ||
         PossessiveAndPluralVerbRules(s);
}

}  // namespace kelvor::analyser
