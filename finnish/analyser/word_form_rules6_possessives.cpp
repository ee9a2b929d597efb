// Sixth-batch rules for possessive suffixes (-aansa, -aamme, -taansa,
// -isiaan, -iinne, -kseenne, -oaan/-iaan), personal and conditional verb
// endings, the clitic -kin after -aan, words ending in a long vowel,
// partitives in -aista read with their neighbours, and "maksan" after a verb.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules6.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::analyser {

namespace {

using namespace batch6;
using G = Guard;
using C = Context;

constexpr SuffixRule kCliticAndParticiples[] = {
    {.rule = 401,
     .list = u" aankin äänkin ",
     .looks = {{5, u""}},
     .guard = G::kBelow3,
     .pending = u"also to"},
    {.rule = 402,
     .list = u" nut nyt ",
     .looks = {{3, u"tu"}},
     .guard = G::kBelow3,
     .flags = kPlural},
    {.rule = 403, .list = u" revat revät ", .looks = {{4, u"ra"}}},
    {.rule = 404, .list = u" artan ärtän ", .looks = {{2, u"ta"}}, .flags = kGenitive},
    {.rule = 40402, .list = u" artat ärtät ", .looks = {{2, u"ta"}}, .flags = kPlural},
    {.rule = 405, .list = u" artamme ärtämme ", .looks = {{4, u"ta"}}, .pending = u"our"},
    {.rule = 406,
     .list = u" iaista iäistä ",
     .looks = {{4, u"s"}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kPluralsAndGenitives[] = {
    {.rule = 408, .list = u" net ", .looks = {{2, u""}}, .flags = kPlural},
    {.rule = 409,
     .list = u" maisten mäisten ",
     .looks = {{4, u"nen"}},
     .flags = kGenitive | kPlural},
    {.rule = 410, .list = u" kkaan kkään ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 411, .list = u" htaita htäitä ", .looks = {{5, u"das"}}},
};

constexpr SuffixRule kPossessiveAndConditional[] = {
    {.rule = 413, .list = u" taansa täänsä ", .looks = {{4, u""}}, .pending = kTracked},
    {.rule = 414, .list = u" lisi ", .looks = {{3, u"la"}}, .guard = G::kVerb, .pending = u"would"},
    {.rule = 415, .list = u" aista äistä ", .context = C::kAfterGenitive, .looks = {{3, u"nen"}}},
};

constexpr SuffixRule kFurtherEndings[] = {
    {.rule = 417, .list = u" ksineen ", .looks = {{7, u"s"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 418, .list = u" aati ääti ", .looks = {{0, u"a"}}, .verb_form = 1},
    {.rule = 419, .list = u" taisen täisen ", .looks = {{3, u"nen"}}, .flags = kGenitive | kPlural},
    {.rule = 420,
     .list = u" tetun tetyn ",
     .looks = {{4, u"taa"}},
     .flags = kGenitive,
     .verb_form = 3},
};

constexpr SuffixRule kPersonEndings[] = {
    {.rule = 424, .list = u" llen ", .looks = {{2, u"a"}}, .guard = G::kVerb, .pending = u"i"},
    {.rule = 42402, .list = u" llet ", .looks = {{2, u"a"}}, .guard = G::kVerb, .pending = u"you"},
    {.rule = 425, .list = u" llemme ", .looks = {{4, u"a"}}, .guard = G::kVerb, .pending = u"we"},
};

constexpr SuffixRule kCasesAndPersons[] = {
    {.rule = 427, .list = u" aansa äänsä ", .looks = {{4, u""}}, .pending = u"to"},
    {.rule = 428, .list = u" nnin ", .looks = {{3, u"i"}}, .flags = kGenitive},
    {.rule = 429, .list = u" isimme ", .looks = {{6, u"ta"}}, .pending = u"we would"},
    {.rule = 430, .list = u" iinne ", .looks = {{4, u""}}, .pending = u"to your"},
    {.rule = 431, .list = u" miksi ", .looks = {{5, u"n"}}, .pending = u"to be"},
    {.rule = 432,
     .list = u" auksilla äyksillä ",
     .looks = {{6, u"s"}},
     .flags = kPlural,
     .pending = u"with"},
    {.rule = 433, .list = u" yden ", .looks = {{3, u"ys"}}, .flags = kGenitive},
};

constexpr SuffixRule kIllativesAndElatives[] = {
    {.rule = 436, .list = u" nnan nnän ", .looks = {{3, u"ta"}}, .flags = kGenitive},
    {.rule = 437, .list = u" miin ", .looks = {{2, u"s"}}, .pending = u"to"},
    {.rule = 438, .list = u" aisiin äisiin ", .looks = {{4, u"nen"}}, .pending = u"to"},
    {.rule = 439, .list = u" vastaan västään ", .looks = {{5, u""}}, .pending = u"from"},
    {.rule = 440, .list = u" tusta tystä ", .looks = {{3, u""}}, .pending = u"from"},
    {.rule = 440, .looks = {{2, u""}}, .flags = kFollowOn},
    {.rule = 441, .list = u" toista töistä ", .looks = {{3, u"nen"}}},
    {.rule = 442, .list = u" via viä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 443,
     .list = u" isiaan isiään ",
     .looks = {{6, u"a"}},
     .guard = G::kBelow3,
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 444, .list = u" pui pyi ", .looks = {{1, u"a"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 445, .list = u" aina äinä ", .looks = {{0, u"a"}}},
    {.rule = 446, .list = u" kseenne ", .looks = {{7, u"s"}}, .pending = u"to your"},
};

// Third-person -vansa: "he", "they" or "it" as the subject.
bool ThirdPersonVansa(State& s) {
  const RuleAct act407 = Rule(s, kBatch6, 407, [&] { return EndsIn(s.LookupKey, u" vansa vänsä "); });
  if (!act407) return false;
  if (!LookUp(s, 5, u"a")) FindVerbBaseForm(s, 1, 5, u"");
  if (!Found(s)) return false;
  if (s.LookupKey == u"pitävänsä") s.setSlot(0, u"consider");
  const std::u16string subject = SubjectOfTracked(s, u"they", u"he", u"it");
  if (!subject.empty()) s.PendingWord = subject;
  return true;
}

// Possessive suffixes after a long vowel; the possessive is dropped when
// the previous output word already begins with it.
bool PossessiveAfterLongVowel(State& s) {
  const RuleScope acts412(s);
  if (!Rule(s, kBatch6, 412,
            [&] { return EndsIn(s.LookupKey, u" aansa äänsä aamme äämme aanne äänne "); })) {
    return false;
  }
  Trial trial(s);
  if (!Keep(s, trial, LookUp(s, 4, u"") && !IsVerb(s))) return false;
  const std::u16string last = Right(s.LookupKey, 2);
  if (last == u"ne") {
    s.PendingWord = u"your";
  } else if (last == u"me") {
    s.PendingWord = u"our";
  } else {
    s.PendingWord = s.TrackedPossessive;
  }
  if (InRange([&] { return StartsWith(s.slot(-2), s.PendingWord + u" "); })) s.PendingWord.clear();
  return true;
}

// -aista before "ja" and another elative.
bool PartitiveBeforeJa(State& s) {
  const RuleScope acts416(s);
  return Rule(s, kBatch6, 416,
              [&] {
                return EndsIn(s.LookupKey, u" aista äistä ") && s.token(2) == u"ja" &&
                       TokenEndsIn(s.token(4), u" sta stä ");
              }) &&
         LookUp(s, 3, u"nen");
}

// Plural genitives in -aiden, and the partitive of a word named just before.
bool GenitiveAndRepeatedWord(State& s) {
  if (auto act421 = Rule(s, kBatch6, 421, [&] { return EndsIn(s.LookupKey, u" aiden äiden "); })) {
    if (!LookUpFirst(s, {{4, u"a"}, {6, u"as"}})) FindNounBaseForm(s, 2, 0, u"");
    if (Found(s)) {
      s.setGenitive(0, 1);
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act422 = Rule(s, kBatch6, 422, [&] {
        return NumericValue(GetLastCodes(s, 1)) < 3 && s.TargetIndex > 1 &&
               EndsIn(s.LookupKey, u" aa ää ") && s.PreviousClass != kClassVerb &&
               SameLower(s.token(-2), s.PreviousHeadword);
      })) {
    if (LookUp(s, 1, u"ta")) return true;
  }
  // "maksan" after a verb is the organ, not "I pay".
  if (auto act423 = Rule(s, kBatch6, 423, [&] { return s.LookupKey == u"maksan" && CodesEnd(s, u"03"); })) {
    WriteSlot(s, u"liver", kClassNoun);
    s.setGenitive(0, 1);
    return true;
  }
  return false;
}

bool PartitiveVerb(State& s) {
  const RuleAct act426 = Rule(s, kBatch6, 426, [&] { return EndsIn(s.LookupKey, u" pa pä "); });
  if (!act426) return false;
  if (!LookUpFirst(s, {{2, u""}, {3, u"a"}})) FindVerbBaseForm(s, 2, 2, u"");
  return Found(s);
}

// Words ending in a long vowel: a verb in the third person plural, or a noun.
bool LongVowel(State& s) {
  const RuleScope acts434(s);
  if (!Rule(s, kBatch6, 434, [&] { return EndsIn(s.LookupKey, u" aa ee ii oo uu yy ää öö "); })) {
    return false;
  }
  {
    Trial trial(s);
    if (LookUpFirst(s, {{1, u"a"}, {1, u""}}) && !IsVerb(s)) trial.Undo();
  }
  if (!Found(s)) {
    FindNounBaseForm(s, 7, 0, u"");
    if (Found(s)) return true;
    if (!LookUpFirst(s, {{0, u"da"}, {1, u"ta"}, {3, u"ata"}})) {
      FindVerbBaseForm(s, 1, 1, u"");
      if (!Found(s)) LookUp(s, 1, u"a");
    }
  }
  if (!Found(s)) return false;
  s.PluralFlag = 1;
  return true;
}

// The possessive illative -oaan/-iaan.
bool PossessiveIllative(State& s) {
  const RuleScope acts435(s);
  if (!Rule(s, kBatch6, 435, [&] {
        return EndsIn(s.LookupKey, u" oaan iaan iään ") && s.PreviousPendingWord != u"to";
      })) {
    return false;
  }
  FindNounBaseForm(s, 4, 2, u"");
  if (Found(s)) {
    s.PendingWord = s.TrackedPossessive;
    return true;
  }
  if (LookUp(s, 2, u"")) {
    s.PendingWord = u"to";
    return true;
  }
  Trial trial(s);
  if (!Keep(s, trial, LookUp(s, 3, u"") && !IsVerb(s))) return false;
  s.PendingWord = s.TrackedPossessive;
  return true;
}

// -aista after a number written in digits: the adjective as a modifier.
bool PartitiveAfterDigits(State& s) {
  const RuleScope acts447(s);
  if (!Rule(s, kBatch6, 447, [&] {
        return EndsIn(s.LookupKey, u" aista äistä ") && s.SourceIndex > 2 &&
               NumericValue(s.token(-2)) > 0;
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{3, u"nen"}}, .word_class = kClassModifier});
}

}  // namespace

bool PossessiveAndLongVowelRules(State& s, SixthBatch&) {
  return RunSuffixRules(s, kCliticAndParticiples, kBatch6) || ThirdPersonVansa(s) ||
         RunSuffixRules(s, kPluralsAndGenitives, kBatch6) || PossessiveAfterLongVowel(s) ||
         RunSuffixRules(s, kPossessiveAndConditional, kBatch6) || PartitiveBeforeJa(s) ||
         RunSuffixRules(s, kFurtherEndings, kBatch6) || GenitiveAndRepeatedWord(s) ||
         RunSuffixRules(s, kPersonEndings, kBatch6) || PartitiveVerb(s) ||
         RunSuffixRules(s, kCasesAndPersons, kBatch6) || LongVowel(s) || PossessiveIllative(s) ||
         RunSuffixRules(s, kIllativesAndElatives, kBatch6) || PartitiveAfterDigits(s);
}

}  // namespace kelvor::analyser
