// Sixth-batch rules for superlative and participle stems with possessive and
// essive endings, passive and past forms, partitive, genitive and elative
// plurals, the plural and second-person -t, the genitive and first-person -n,
// and six whole words. Past participles still unfound here end the analyser.
#include "core/ustr.h"
#include "finnish/analyser/word_form_rules6.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using namespace batch6;
using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kStemsAndWholeWords[] = {
    {.rule = 501, .list = u" eimpa eimpä ", .looks = {{3, u"n"}}},
    {.rule = 502,
     .list = u" mastanne mästänne ",
     .looks = {{8, u""}, {8, u"a"}, {9, u"ta"}},
     .guard = G::kVerb,
     .pending = u"from",
     .conjugate = 2,
     .word_class = kClassModifier,
     .before = u"your "},
    {.rule = 503,
     .list = u" mana mänä ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .pending = u"as",
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 504, .list = u"pantu", .ending = E::kWhole, .looks = {{2, u"na"}}, .verb_form = 3},
    {.rule = 505, .list = u"vihittiin", .ending = E::kWhole, .looks = {{3, u"ää"}}, .verb_form = 2},
    {.rule = 506,
     .list = u"rikkeistä",
     .ending = E::kWhole,
     .looks = {{6, u"e"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 507, .list = u" hdin ", .looks = {{3, u"ti"}}},
    {.rule = 508,
     .list = u"jettiin",
     .ending = E::kTail,
     .looks = {{3, u"aa"}},
     .pending = u"was",
     .verb_form = 2},
};

constexpr SuffixRule kGenitivesAndElatives[] = {
    {.rule = 511, .list = u" sten ", .looks = {{3, u"et"}}, .flags = kGenitive},
};

constexpr SuffixRule kParticiplesAndElatives[] = {
    {.rule = 513,
     .list = u" tettujen ",
     .looks = {{7, u"taa"}},
     .flags = kGenitive | kPlural,
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 514,
     .list = u" lloista llöistä ",
     .looks = {{6, u"to"}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kKaita[] = {
    {.rule = 517, .list = u" kaita käitä ", .looks = {{3, u"a"}}, .flags = kPlural},
};

constexpr SuffixRule kEssiveAndPartitive[] = {
    {.rule = 519, .list = u" teena teenä ", .looks = {{5, u"de"}}, .pending = u"as"},
    {.rule = 520, .list = u" ksia ksiä ", .looks = {{4, u"s"}}, .flags = kPlural},
};

constexpr SuffixRule kSten[] = {
    {.rule = 522, .list = u" sten ", .looks = {{4, u"nen"}}, .flags = kPlural | kGenitive},
};

constexpr SuffixRule kPluralsAndVerbForms[] = {
    {.rule = 524, .list = u" iset ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 525, .list = u" tonta töntä ", .looks = {{2, u""}}},
    {.rule = 526, .list = u" tein ", .looks = {{3, u"a"}}, .flags = kGenitive | kPlural},
    {.rule = 527,
     .list = u" neiden ",
     .looks = {{6, u"a"}},
     .guard = G::kVerb,
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 528, .list = u" aisen äisen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 529, .list = u" aisia äisiä ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 530, .list = u" aisivat äisivät ", .looks = {{6, u"ada"}}, .pending = u"would"},
    {.rule = 531,
     .list = u" massa mässä ",
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .flags = kIngFlag},
};

constexpr SuffixRule kGenitivePluralsAndPast[] = {
    {.rule = 535,
     .list = u"ien",
     .ending = E::kTail,
     .looks = {{2, u""}, {3, u"a"}},
     .flags = kGenitive | kPlural},
    {.rule = 536, .list = u"min", .ending = E::kTail, .looks = {{2, u"pi"}}, .flags = kPlural},
    {.rule = 537, .list = u" man män ", .looks = {{2, u"pi"}}},
    {.rule = 538, .list = u" piaan piään ", .looks = {{2, u"s"}}, .flags = kGenitive},
    {.rule = 539, .list = u" duin dyin ", .looks = {{4, u"tua"}}, .pending = u"i", .verb_form = 1},
    {.rule = 540,
     .list = u" duit dyit ",
     .looks = {{4, u"tua"}},
     .pending = u"you",
     .verb_form = 1},
    {.rule = 541,
     .list = u" uista yistä ",
     .looks = {{4, u""}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kTuli[] = {
    {.rule = 543,
     .list = u"tuli",
     .ending = E::kWhole,
     .context = C::kAfterNoun,
     .looks = {{1, u"la"}},
     .verb_form = 1},
};

// "with a" after a numeral-coded word; partitives after a genitive or a verb.
bool CasesAfterPreviousWord(State& s) {
  if (auto act509 = Rule(s, kBatch6, 509,
           [&] { return CodesEnd(s, u"05") && EndsIn(s.LookupKey, u" oin öin "); })) {
    if (TryCandidates(s, {.looks = {{3, u""}, {3, u"a"}}, .pending = u"with a"})) return true;
  }
  if (auto act510 = Rule(s, kBatch6, 510, [&] {
        return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" aa ää ") && s.genitive(-1) > 0;
      })) {
    if (LookUp(s, 1, u"")) return true;
  }
  return false;
}

bool PartitiveAfterVerbCode(State& s) {
  const RuleScope acts512(s);
  return Rule(s, kBatch6, 512,
              [&] { return EndsIn(s.LookupKey, u" aa ää ") && CodesEnd(s, u"03"); }) &&
         LookUp(s, 1, u"");
}

// -laista after a number, or at the head of a sentence: a plural.
bool LaistaPlural(State& s) {
  if (auto act515 = Rule(s, kBatch6, 515, [&] {
        return EndsIn(s.LookupKey, u" laista läistä ") && s.TargetIndex > 2 &&
               NumericValue(s.slot(-1)) > 0;
      })) {
    if (TryCandidates(s, {.looks = {{3, u"nen"}}, .flags = kPlural})) return true;
  }
  if (auto act516 = Rule(s, kBatch6, 516,
           [&] { return EndsIn(s.LookupKey, u" laista läistä ") && s.TargetIndex == 0; })) {
    if (TryCandidates(s, {.looks = {{3, u"nen"}}, .flags = kPlural})) return true;
  }
  return false;
}

// The perfect participle -nut in the genitive (-neen): "to have" + the past
// participle, or a modifier at the head of a sentence.
bool PerfectParticipleGenitive(State& s) {
  const RuleScope acts518(s);
  if (!Rule(s, kBatch6, 518,
            [&] { return EndsIn(s.LookupKey, u" nneen uneen yneen ineen aneen äneen "); })) {
    return false;
  }
  Trial trial(s);
  if (!Keep(s, trial, LookUpFirst(s, {{4, u"a"}, {4, u"da"}, {5, u"ta"}}) && IsVerb(s))) {
    return false;
  }
  s.VerbForm = 2;
  ConjugateEnglishVerb(s);
  if (s.SourceIndex == 1) {
    s.setGenitive(0, 1);
    s.CurrentClass = kClassModifier;
  } else {
    s.setSlot(0, u"to have " + s.slot(0));
    s.CurrentClass = kClassPhrase;
  }
  s.VerbForm = 0;
  return true;
}

bool ElativeBeforeOlla(State& s) {
  const RuleScope acts521(s);
  return Rule(s, kBatch6, 521,
              [&] {
                return EndsIn(s.LookupKey, u" sta stä ") &&
                       InWordList(u" on ovat oli olla ole ", s.token(2));
              }) &&
         LookUp(s, 2, u"");
}

// -aa after a word that does not end in -a: a plural partitive.
bool PartitiveAfterConsonant(State& s) {
  const RuleScope acts523(s);
  if (!Rule(s, kBatch6, 523, [&] {
        if (!EndsIn(s.LookupKey, u" aa ää ") || s.SourceIndex <= 2) return false;
        const std::u16string previous = s.token(-2);
        return !previous.empty() && !EndsIn(Right(previous, 1), u" a ä ");
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{1, u"ta"}}, .flags = kPlural});
}

// Past participles that no earlier rule could place are given up here.
bool UnplacedPastParticiple(State& s) {
  return Rule(s, kBatch6, 532,
              [&] { return EndsIn(s.LookupKey, u" nut nyt lyt lut sut syt ", E::kIn, 3); });
}

// A final -t: a plural noun, or the second person of a verb.
bool PluralOrSecondPersonT(State& s) {
  const RuleScope acts533(s);
  if (!Rule(s, kBatch6, 533,
            [&] { return EndsWith(s.LookupKey, u"t") && !EndsIn(s.LookupKey, u" vat vät "); })) {
    return false;
  }
  const std::u16string& key = s.LookupKey;
  Trial trial(s);
  LookUp(s, 1, u"");
  if (!Found(s) && Right(key, 3) == u"dot") LookUp(s, 3, u"to");
  if (!Found(s) && Right(key, 3) == u"nat") LookUp(s, 3, u"ta");
  if (!Found(s) && Len(key) > 2) LookUp(s, 2, Mid(key, Len(key) - 2, 2));
  if (Found(s)) {
    if (!IsVerb(s)) {
      s.PluralFlag = 1;
      s.PendingWord.clear();
      return true;
    }
    trial.Undo();
  }
  if (!LookUp(s, 1, u"a")) return false;
  if (IsVerb(s)) {
    s.PendingWord = u"you";
    return true;
  }
  trial.Undo();
  return false;
}

// A final -n: a genitive, or the first person of a verb.
bool GenitiveOrFirstPersonN(State& s) {
  const RuleAct act534 = Rule(s, kBatch6, 534, [&] { return EndsWith(s.LookupKey, u"n"); });
  if (!act534) return false;
  if (InRange([&] {
        return s.TargetIndex > 1 && (s.genitive(-1) > 0 || s.PreviousClass == kClassVerb);
      }) &&
      LookUp(s, 1, u"")) {
    s.setGenitive(0, 1);
    return true;
  }
  Trial trial(s);
  if (LookUp(s, 1, u"a")) {
    if (IsVerb(s)) {
      s.PendingWord = u"i";
      return true;
    }
    trial.Undo();
  }
  if (!LookUp(s, 1, u"")) return false;
  s.setGenitive(0, 1);
  return true;
}

// Whole words and endings read with the previous word.
bool ElativesAndWholeWords(State& s) {
  if (auto act542 = Rule(s, kBatch6, 542, [&] {
        return CodesEnd(s, u"01") && s.LookupKey != u"omasta" &&
               EndsIn(s.LookupKey, u" masta mästä ") && s.genitive(-1) > 0;
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"})) return true;
  }
  if (RunSuffixRules(s, kTuli, kBatch6)) return true;
  if (auto act544 = Rule(s, kBatch6, 544,
           [&] { return s.LookupKey == u"kaupungista" && s.PreviousPendingWord == u"from"; })) {
    if (TryCandidates(s, {.looks = {{5, u"ki"}}, .pending = u"from"})) return true;
  }
  if (auto act545 = Rule(s, kBatch6, 545, [&] {
        return s.LookupKey == u"sivusi" && CodesEnd(s, u"01") && s.genitive(-1) == 0;
      })) {
    if (TryCandidates(s, {.looks = {{2, u"ttaa"}}, .verb_form = 1})) return true;
  }
  return false;
}

}  // namespace

bool ParticipleStemAndPersonRules(State& s, SixthBatch&) {
  return RunSuffixRules(s, kStemsAndWholeWords, kBatch6) || CasesAfterPreviousWord(s) ||
         RunSuffixRules(s, kGenitivesAndElatives, kBatch6) || PartitiveAfterVerbCode(s) ||
         RunSuffixRules(s, kParticiplesAndElatives, kBatch6) || LaistaPlural(s) ||
         RunSuffixRules(s, kKaita, kBatch6) || PerfectParticipleGenitive(s) ||
         RunSuffixRules(s, kEssiveAndPartitive, kBatch6) || ElativeBeforeOlla(s) ||
         RunSuffixRules(s, kSten, kBatch6) || PartitiveAfterConsonant(s) ||
         RunSuffixRules(s, kPluralsAndVerbForms, kBatch6) || UnplacedPastParticiple(s) ||
         PluralOrSecondPersonT(s) || GenitiveOrFirstPersonN(s) ||
         RunSuffixRules(s, kGenitivePluralsAndPast, kBatch6) || ElativesAndWholeWords(s);
}

}  // namespace kelvor::analyser
