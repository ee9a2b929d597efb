// Second-batch rules for long vowels after a modifier or a noun, plurals,
// conditional and question forms that hold the verb back, agent participles,
// passives, genitives and the third person plural after a coordinated
// subject.
#include "core/ustr.h"
#include "finnish/analyser/word_form_rules2.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using G = Guard;
using C = Context;
using E = Ending;

constexpr SuffixRule kPastAndPluralForms[] = {
    {.rule = 105, .list = u" tui tyi ", .looks = {{1, u"a"}}, .verb_form = 1},
    {.rule = 106, .list = u" pat pät ", .looks = {{2, u"pa"}}, .flags = kPlural},
};

constexpr SuffixRule kAgentAndCaseForms[] = {
    {.rule = 110,
     .list = u" masta mästä ",
     .looks = {{5, u"a"}, {5, u"da"}},
     .guard = G::kVerb,
     .pending = u"from",
     .verb_form = 2,
     .after = u" by"},
    {.rule = 111, .list = u" masta mästä ", .looks = {{4, u"inen"}}, .pending = u"from"},
    {.rule = 112, .list = u" sessa sessä ", .looks = {{5, u"nen"}}, .pending = u"in"},
    {.rule = 113, .list = u" kaa kää ", .looks = {{3, u"ata"}}, .flags = kPlural},
    // Only the front-vowel form: a word in -vansa is left to the longer rule
    // further on.
    {.rule = 114, .list = u"  vänsä ", .looks = {{3, u""}}, .pending = kTracked},
    {.rule = 115,
     .list = u" n ",
     .ending = E::kInsideList,
     .looks = {{1, u""}},
     .n = 1,
     .guard = G::kNoVerb,
     .flags = kGenitive},
    {.rule = 116,
     .list = u" vissa vissä ",
     .ending = E::kInsideList,
     .looks = {{4, u"a"}},
     .n = 5,
     .guard = G::kClass5,
     .flags = kPlural,
     .pending = u"in"},
    {.rule = 117,
     .list = u" neita neitä ",
     .looks = {{3, u""}},
     .guard = G::kBelow3,
     .flags = kPlural},
};

constexpr SuffixRule kPastParticiplesAndIllatives[] = {
    {.rule = 122, .list = u" lut lyt ", .looks = {{2, u"a"}}, .verb_form = 2},
    {.rule = 123, .list = u" killeen ", .looks = {{6, u"ki"}}, .pending = u"to his"},
    {.rule = 124,
     .list = u" lleen ",
     .looks = {{3, u"a"}},
     .guard = G::kVerb,
     .conjugate = 2,
     .word_class = kClassPhrase,
     .before = u"to have "},
    {.rule = 125, .list = u" tiin ", .looks = {{4, u"da"}}, .pending = u"was", .verb_form = 2},
    {.rule = 126, .list = u" iin ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 127, .list = u" set ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 128, .list = u" kin ", .looks = {{2, u"ki"}}, .flags = kGenitive},
    {.rule = 129,
     .list = u" avissa ävissä ",
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .conjugate = 2,
     .word_class = kClassOther,
     .before = u"can be "},
    {.rule = 130, .list = u" teille ", .looks = {{6, u"de"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 131, .list = u" levat levät ", .looks = {{4, u"la"}}, .guard = G::kVerb},
    {.rule = 132,
     .list = u" mia miä ",
     .looks = {{3, u"a"}, {3, u""}},
     .guard = G::kVerb,
     .verb_form = 3},
    {.rule = 133,
     .list = u" aamat äämät ",
     .looks = {{4, u"ta"}},
     .guard = G::kVerb,
     .verb_form = 2,
     .after = u" by"},
    {.rule = 134,
     .list = u" mat mät mia miä ",
     .looks = {{1, u""}, {2, u"a"}},
     .guard = G::kNoVerb,
     .flags = kPlural},
    {.rule = 135, .list = u" laisisia läisisiä ", .looks = {{8, u""}}, .before = u"people of "},
    {.rule = 136,
     .list = u" mpaa mpää ",
     .looks = {{3, u"mata"}},
     .guard = G::kVerb,
     .flags = kPlural},
    {.rule = 137, .list = u" voi vöi ", .looks = {{2, u"ata"}}, .guard = G::kVerb, .verb_form = 1},
};

constexpr SuffixRule kLongVowelsAndImperatives[] = {
    {.rule = 139, .list = u" aa ää ", .looks = {{1, u"ta"}, {1, u""}}},
    {.rule = 140, .list = u" kaa kää ", .looks = {{1, u""}}, .flags = kPlural},
};

// The first rules: a long vowel after a modifier, a noun with a pending
// word or at the head of the sentence, and plural -oi forms.
bool LongVowelRules(State& s) {
  if (RowRule(s, kProc2, 101,
              [&] {
                return CodesEnd(s, u"05") && EndsIn(s.LookupKey, u" aa ää ") &&
                       s.token(-2) != s.PreviousHeadword;
              },
              {.looks = {{1, u""}}})) {
    return true;
  }
  if (RowRule(s, kProc2, 102,
              [&] {
                return ContextHolds(s, C::kAfterNounWithPending) && EndsIn(s.LookupKey, u" aa ää ");
              },
              {.looks = {{1, u""}}})) {
    return true;
  }
  if (RowRule(s, kProc2, 103, [&] { return s.TargetIndex == 0 && EndsIn(s.LookupKey, u" aa ää "); },
              {.looks = {{1, u"ta"}, {1, u""}}})) {
    return true;
  }
  if (const RuleScope acts104(s);
      acts104.When(Rule(s, kProc2, 104, [&] { return EndsIn(s.LookupKey, u" oi öi "); }) &&
                   LookUpFirst(s, {{0, u"da"}}))) {
    if (CodesEnd(s, u"01") && s.PreviousPluralFlag == 0) s.PluralFlag = 1;
    return true;
  }
  return RunSuffixRules(s, kPastAndPluralForms, kProc2);
}

// Whole words, and the present-tense question in -eeko that holds its verb.
bool WholeWordAndQuestionRules(State& s) {
  if (auto act107 = Rule(s, kProc2, 107, [&] { return s.LookupKey == u"tulvii"; })) {
    WriteSlot(s, u"flood", kClassVerb);
    s.PluralFlag = 1;
    return true;
  }
  if (auto act108 = Rule(s, kProc2, 108, [&] { return s.LookupKey == u"oksalla"; })) {
    WriteSlot(s, u"Oksa", kClassNoun);
    s.PendingWord = u"on";
    return true;
  }
  if (const RuleScope acts109(s);
      acts109.When(Rule(s, kProc2, 109, [&] { return EndsIn(s.LookupKey, u" eeko eekö "); }) &&
                   LookUpFirst(s, {{4, u"ta"}, {4, u"la"}}))) {
    s.HeldVerb = s.slot(0);
    s.setSlot(0, u"does");
    s.CurrentClass = kClassVerb;
    return true;
  }
  return false;
}

// The plural partitive of an agent participle: a translation that begins
// with "be " or "become " loses that word, any other becomes the past
// participle.
bool AgentParticiplePlural(State& s) {
  const RuleScope acts118(s);
  if (!Rule(s, kProc2, 118, [&] { return EndsIn(s.LookupKey, u" neita neitä "); }) ||
      !LookUpFirst(s, {{5, u"ta"}, {5, u"a"}})) {
    return false;
  }
  const std::u16string slot = s.slot(0);
  if (StartsWith(slot, u"be ")) {
    s.setSlot(0, ReplaceWholeWords(slot, u"be ", u""));
  } else if (StartsWith(slot, u"become ")) {
    s.setSlot(0, ReplaceWholeWords(slot, u"become ", u""));
  } else {
    s.VerbForm = 3;
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
  }
  s.CurrentClass = kClassModifier;
  return true;
}

// Conditional questions: "would" in the slot, the verb held back.
bool ConditionalQuestions(State& s) {
  if (RowRule(s, kProc2, 119, [&] { return EndsIn(s.LookupKey, u" eita eitä "); },
              {.looks = {{3, u""}, {3, u"a"}, {4, u"i"}}, .flags = kPlural})) {
    return true;
  }
  if (const RuleScope acts120(s);
      acts120.When(Rule(s, kProc2, 120, [&] { return EndsIn(s.LookupKey, u" isiko isikö "); }) &&
                   LookUpFirst(s, {{5, u"a"}, {5, u"la"}}))) {
    s.HeldPhraseVerb = s.slot(0);
    s.setSlot(0, u"would");
    s.CurrentClass = kClassVerb;
    return true;
  }
  if (const RuleScope acts121(s); acts121.When(
          Rule(s, kProc2, 121, [&] { return EndsIn(s.LookupKey, u" isivatko isivätkö "); }) &&
          LookUpFirst(s, {{8, u"a"}, {8, u"taa"}}))) {
    // Only a one-word translation becomes "be" + its participle.
    if (!Contains(s.slot(0), u" ")) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.setSlot(0, u"be " + s.slot(0));
      s.VerbForm = 0;
    }
    s.HeldVerb = s.slot(0);
    s.setSlot(0, u"would");
    s.CurrentClass = kClassPhrase;
    return true;
  }
  return false;
}

// Long vowels after a verb or a genitive, then the imperative in -kaa.
bool LongVowelAndImperativeRules(State& s) {
  if (RowRule(s, kProc2, 138,
              [&] {
                return s.TargetIndex > 1 && EndsIn(s.LookupKey, u" aa ää ") &&
                       (s.PreviousClass == kClassVerb || s.genitive(-1) > 0);
              },
              {.looks = {{1, u""}}})) {
    return true;
  }
  if (RunSuffixRules(s, kLongVowelsAndImperatives, kProc2)) return true;
  if (const RuleScope acts141(s);
      acts141.When(Rule(s, kProc2, 141, [&] { return EndsIn(s.LookupKey, u" kaa kää "); }) &&
                   LookUpFirst(s, {{3, u"a"}}))) {
    // Any reading is kept; a verb becomes a request.
    if (s.CurrentClass == kClassVerb) {
      s.setSlot(0, u"please " + s.slot(0));
      s.CurrentClass = kClassPhrase;
    }
    return true;
  }
  return false;
}

// The third person plural after a noun joined by "and" or "or", or repeated
// from the word before.
bool CoordinatedSubjectRules(State& s) {
  const SuffixRule verb{.looks = {{3, u"a"}}, .guard = G::kVerb};
  auto after_noun = [&] {
    return CodesEnd(s, u"01") && s.PreviousPendingWord.empty() && IsVatVerb(s);
  };
  if (RowRule(
          s, kProc2, 142, [&] { return after_noun() && Contains(s.slot(-1), u" and "); }, verb)) {
    return true;
  }
  if (RowRule(
          s, kProc2, 143, [&] { return after_noun() && Contains(s.slot(-1), u" or "); }, verb)) {
    return true;
  }
  if (RowRule(
          s, kProc2, 144, [&] { return after_noun() && s.token(-2) == s.PreviousHeadword + u"a"; },
          verb)) {
    return true;
  }
  // A final -t: the second person of a verb, or a plural noun or modifier.
  if (auto act145 = Rule(s, kProc2, 145, [&] { return EndsWith(s.LookupKey, u"t") && !IsVatVerb(s); })) {
    Trial trial(s);
    if (LookUpFirst(s, {{1, u""}})) {
      if (s.CurrentClass == kClassVerb) {
        s.PendingWord = u"you";
        return true;
      }
      if (s.CurrentClass < kClassVerb || s.CurrentClass == kClassModifier) {
        s.PluralFlag = 1;
        return true;
      }
      trial.Undo();
    }
  }
  return false;
}

}  // namespace

bool SecondBatchOpeningRules(State& s) {
  return LongVowelRules(s) || WholeWordAndQuestionRules(s) ||
         RunSuffixRules(s, kAgentAndCaseForms, kProc2) || AgentParticiplePlural(s) ||
         ConditionalQuestions(s) || RunSuffixRules(s, kPastParticiplesAndIllatives, kProc2) ||
         LongVowelAndImperativeRules(s) || CoordinatedSubjectRules(s);
}

}  // namespace kelvor::analyser
