// The seventh batch from "palkkaa" after a genitive and its second restart:
// the fixed words "olleesta" and "joudutaan", passives, -tiin, single case
// endings, partitives after a verb or a degree word, the person endings -len
// and -let, the -sta family in context, -misen, -an, plural illatives and
// elatives, a noun after a number word, -riin/-siin, and -aa verb forms and
// plurals.
#include "core/ustr.h"
#include "core/word_list.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules7.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::analyser {

namespace {

using G = Guard;
using E = Ending;

constexpr SuffixRule kPassivesAndCases[] = {
    {.rule = 303,
     .list = u" tettavaksi tettäväksi ",
     .looks = {{9, u"taa"}, {9, u"aa"}},
     .pending = u"to be",
     .verb_form = 2},
};

constexpr SuffixRule kVatAndTeta[] = {
    {.rule = 305, .list = u" vat vät ", .ending = E::kInsideList, .looks = {{3, u"a"}}, .n = 3},
    {.rule = 306,
     .list = u" teta tetä ",
     .ending = E::kInsideList,
     .looks = {{3, u"taa"}},
     .n = 4,
     .pending = u"is",
     .verb_form = 2},
};

constexpr SuffixRule kSingleCaseEndings[] = {
    {.rule = 308, .list = u" uisin yisin ", .looks = {{2, u"a"}}, .flags = kGenitive},
    {.rule = 309, .list = u" kkaaseen kkääseen ", .looks = {{7, u"as"}}, .pending = u"to"},
    {.rule = 310, .list = u" enteen ", .looks = {{6, u"kene"}}, .flags = kGenitive},
    {.rule = 311, .list = u" hteen ", .looks = {NounBase(8, 0)}},
    {.rule = 312, .list = u" nnan nnän ", .looks = {{3, u"ta"}}, .flags = kGenitive},
    {.rule = 313, .list = u" nnun nnyn ", .looks = {{3, u"tu"}, {3, u"ty"}}, .flags = kGenitive},
    {.rule = 314, .list = u" ron rön ", .looks = {{2, u"ko"}}, .flags = kGenitive},
    {.rule = 315, .list = u" got göt ", .looks = {{3, u"ko"}}, .flags = kPlural},
};

constexpr SuffixRule kKkaaAndViksi[] = {
    {.rule = 318, .list = u" kkaa kkää ", .looks = {{2, u"ua"}, {2, u"yä"}}},
};

constexpr SuffixRule kViksiAndHden[] = {
    {.rule = 320, .list = u" viksi ", .looks = {{4, u"a"}}, .before = u"to be "},
    {.rule = 321, .list = u" hden ", .looks = {{4, u"ksi"}}, .flags = kGenitive},
};

constexpr SuffixRule kLet[] = {
    {.rule = 324, .list = u" let ", .looks = {{2, u"la"}}, .pending = u"you"},
};

constexpr SuffixRule kSenAndTeeseen[] = {
    {.rule = 328, .list = u" sen ", .looks = {{1, u"t"}}, .flags = kGenitive},
    {.rule = 329, .list = u" teeseen ", .looks = {{7, u"de"}}, .pending = u"to"},
};

constexpr SuffixRule kIllativesAndElatives[] = {
    {.rule = 332, .list = u" hon hön ", .looks = {{3, u""}}, .pending = u"to"},
    {.rule = 333, .list = u" ren ", .looks = {{2, u"i"}}, .flags = kGenitive},
    {.rule = 334,
     .list = u" eisiin ",
     .looks = {{5, u""}, {5, u"a"}, {7, u"ne"}, {7, u"re"}, NounBase(9, 0)},
     .flags = kPlural,
     .pending = u"to"},
    {.rule = 335, .list = u" eista eistä ", .looks = {{3, u"nen"}}},
};

// "palkkaa" after a genitive is the noun "salary".
bool SalaryAfterGenitive(State& s) {
  const RuleScope acts301(s);
  if (!Rule(s, kSeventh, 301,
            [&] { return s.LookupKey == u"palkkaa" && s.TargetIndex > 1 && s.genitive(-1) > 0; })) {
    return false;
  }
  WriteSlot(s, u"salary", kClassNoun);
  return true;
}

// The second restart, then "olleesta": "be" as a perfect participle.
bool RestartAndOlleesta(State& s, SeventhBatch& b) {
  s.PendingWord.clear();
  s.LookupKey = b.entry_word;
  const RuleAct act302 = Rule(s, kSeventh, 302, [&] { return s.LookupKey == u"olleesta"; });
  if (!act302) return false;
  WriteSlot(s, u"be", kClassVerb);
  s.VerbForm = 2;
  return true;
}

// "joudutaan": "will be" + "force".
bool Joudutaan(State& s) {
  const RuleAct act304 = Rule(s, kSeventh, 304, [&] { return s.LookupKey == u"joudutaan"; });
  if (!act304) return false;
  s.PendingWord = u"will be";
  WriteSlot(s, u"force", kClassVerb);
  s.VerbForm = 2;
  return true;
}

// -tiin after a genitive (or in a compound retried whole): an illative.
bool TiinIllative(State& s) {
  const RuleScope acts307(s);
  if (!Rule(s, kSeventh, 307,
            [&] {
              return EndsWith(s.LookupKey, u"tiin") && s.TargetIndex > 1 &&
                     (s.genitive(-1) > 0 || s.CompoundRetryFlag == 1);
            }) ||
      !FirstKept(s, {{2, u""}})) {
    return false;
  }
  s.PendingWord = u"to";
  return true;
}

// Partitives after a verb, plural -vat participles and partitives after a
// degree word.
bool PartitivesInContext(State& s) {
  if (const RuleScope acts316(s);
      acts316.When(Rule(s, kSeventh, 316,
                        [&] { return CodesEnd(s, u"03") && EndsIn(s.LookupKey, u" aa ää "); }) &&
                   FirstKept(s, {{1, u""}}))) {
    return true;
  }
  if (const RuleScope acts317(s); acts317.When(
          Rule(s, kSeventh, 317, [&] { return InWordList(u" vat vät ", Right(s.token(0), 3)); }) &&
          FirstKept(s, {{0, u"va"}}))) {
    s.PluralFlag = 1;
    return true;
  }
  if (RunSuffixRules(s, kKkaaAndViksi, kSeventh)) return true;
  if (const RuleScope acts319(s);
      acts319.When(Rule(s, kSeventh, 319,
                        [&] {
                          return EndsIn(s.LookupKey, u" aa ää ") && s.TargetIndex > 1 &&
                                 InWordList(u" many must more most ", s.slot(-1));
                        }) &&
                   FirstKept(s, {{1, u""}}))) {
    return true;
  }
  return false;
}

// -vatkin after a plural: "also"; -len a genitive or "i"; -let "you".
bool KinAndPersonEndings(State& s) {
  if (const RuleScope acts322(s); acts322.When(
          Rule(s, kSeventh, 322,
               [&] { return EndsIn(s.LookupKey, u" vatkin vätkin ") && s.PreviousPluralFlag > 0;
               }) &&
          FirstKept(s, {{6, u"a"}}))) {
    s.PendingWord = u"also";
    return true;
  }
  if (auto act323 = Rule(s, kSeventh, 323, [&] { return EndsIn(s.LookupKey, u" len "); })) {
    const int kept = FirstKept(s, {{2, u"i"}, {2, u"la"}});
    if (kept == 1) MarkGenitive(s);
    if (kept == 2) s.PendingWord = u"i";
    if (kept > 0) return true;
  }
  return RunSuffixRules(s, kLet, kSeventh);
}

// -sta handed to the case analysis after an adverb in -sti, after a word
// that took "from", or in an "and"/"or" pair after one.
bool StaInContext(State& s, SeventhBatch& b) {
  auto sta = [&] { return EndsIn(s.LookupKey, u" sta stä "); };
  if (const RuleScope acts325(s); acts325.When(
          Rule(s, kSeventh, 325,
               [&] { return sta() && s.TargetIndex > 1 && EndsWith(s.token(-2), u"sti"); }) &&
          FirstKept(s, {NounCase()}))) {
    return true;
  }
  if (auto act326 = Rule(s, kSeventh, 326, [&] { return sta() && s.TargetIndex > 1; })) {
    if (InRange([&] { return StartsWith(s.slot(-1), u"from "); }) && FirstKept(s, {NounCase()})) {
      return true;
    }
    s.LookupKey = b.entry_word;
  }
  const RuleScope acts327(s);
  return Rule(s, kSeventh, 327,
              [&] {
                return sta() && s.TargetIndex > 3 && StartsWith(s.slot(-3), u"from ") &&
                       InWordList(u" and or ", s.slot(-1));
              }) &&
         FirstKept(s, {NounCase()}) > 0;
}

// -misen: a -minen noun or a verbal noun, genitive.
bool MisenGenitive(State& s) {
  const RuleAct act330 = Rule(s, kSeventh, 330, [&] { return EndsIn(s.LookupKey, u" misen "); });
  if (!act330) return false;
  if (FirstKept(s, {{4, u"enna"}, {3, u"nen"}}) == 0) {
    if (!FirstKept(s, {{5, u"a"}})) return false;
    if (s.CurrentClass == kClassVerb) {
      MakeIngFormHere(s);
      s.CurrentClass = kClassName;
    }
  }
  MarkGenitive(s);
  return true;
}

// -an/-än that is no passive or illative: "i" with a verb, else a genitive.
bool AnForms(State& s) {
  const RuleScope acts331(s);
  if (!Rule(s, kSeventh, 331, [&] {
        return EndsIn(s.LookupKey, u" an än ") &&
               !EndsIn(s.LookupKey, u" taan tään maan mään dään daan laan lään ");
      })) {
    return false;
  }
  // No verb coded "03" yet in the sentence.
  if (FindCode(s, u"03") == 0) LookUpWord(s, 2, u"taa");
  if (s.FoundFlag == 0) LookUpWord(s, 1, u"");
  if (s.FoundFlag > 0) {
    if (s.CurrentClass == kClassVerb) {
      s.PendingWord = u"i";
    } else {
      MarkGenitive(s);
    }
    return true;
  }
  if (!FirstKept(s, {{2, u"ka"}})) return false;
  MarkGenitive(s);
  return true;
}

// Plural elatives: "from", plural; a -nen word found from the stem is left
// as it is.
bool PluralElatives(State& s) {
  const RuleScope acts336(s);
  if (!Rule(s, kSeventh, 336, [&] { return EndsIn(s.LookupKey, u" aista äistä oista öistä "); })) {
    return false;
  }
  const int kept = FirstKept(s, {{4, u"a"}, {4, u""}, {5, u"a"}, {3, u"nen"}});
  if (kept == 0) return false;
  if (kept < 4) {
    s.PluralFlag = 1;
    s.PendingWord = u"from";
  }
  return true;
}

// After a number word: a noun in the partitive; -maa: the -mata form.
bool AfterNumberWord(State& s) {
  if (const RuleScope acts337(s); acts337.When(
          Rule(s, kSeventh, 337,
               [&] { return s.TargetIndex > 1 && InWordList(s.NumberWords, LowerCased(s.slot(-1)));
               }) &&
          FirstKept(s, {NounBase(7, 0)}))) {
    return true;
  }
  const RuleScope acts338(s);
  return Rule(s, kSeventh, 338, [&] { return EndsIn(s.LookupKey, u" maa mää "); }) &&
         FirstKept(s, {{1, u"ta"}}) > 0;
}

// -riin/-siin: an illative; a class-9 reading takes no preposition.
bool RiinSiin(State& s) {
  const RuleAct act339 = Rule(s, kSeventh, 339, [&] { return EndsIn(s.LookupKey, u" riin siin "); });
  if (!act339) return false;
  if (FirstKept(s, {{2, u""}})) {
    s.PendingWord = u"to";
  } else if (!FirstKept(s, {NounBase(9, 0)})) {
    return false;
  }
  if (s.CurrentClass == kClassOther) s.PendingWord.clear();
  return true;
}

// -aa/-ää: after a class-9 word the stem, after a word not in -a the verb;
// then a plural verb, or after another -aa word any reading.
bool AaVerbsAndPlurals(State& s) {
  auto aa = [&] { return EndsIn(s.LookupKey, u" aa ää "); };
  if (auto act340 = Rule(s, kSeventh, 340, [&] { return aa() && s.SourceIndex > 2; })) {
    if (s.PreviousClass == kClassOther && FirstKept(s, {{1, u""}})) return true;
    // An empty previous word counts as ending in "a".
    if (InRange([&] {
          const std::u16string before = s.token(-2);
          return !before.empty() && !EndsWith(before, u"a") && !EndsWith(before, u"ä");
        }) &&
        FirstKept(s, {VerbBase(1, 0)})) {
      return true;
    }
  }
  const RuleAct act341 = Rule(s, kSeventh, 341, [&] { return aa() && s.TargetIndex > 1; });
  if (!act341) return false;
  const bool after_aa = InRange([&] { return InWordList(u" aa ää ", Right(s.token(-2), 2)); });
  if (!after_aa) {
    Trial trial(s);
    if (!FirstKept(s, {{1, u""}, {1, u"ta"}, VerbBase(1, 0)})) return false;
    if (s.CurrentClass == kClassVerb) {
      s.PluralFlag = 1;
      return true;
    }
    trial.Undo();
    return false;
  }
  return FirstKept(s, {{1, u""}}) > 0;
}

}  // namespace

bool SeventhRestartAndElativeRules(State& s, SeventhBatch& b) {
  if (SalaryAfterGenitive(s)) return true;
  if (RestartAndOlleesta(s, b)) return true;
  if (RunSuffixRules(s, kPassivesAndCases, kSeventh)) return true;
  if (Joudutaan(s)) return true;
  if (RunSuffixRules(s, kVatAndTeta, kSeventh)) return true;
  if (TiinIllative(s)) return true;
  if (RunSuffixRules(s, kSingleCaseEndings, kSeventh)) return true;
  if (PartitivesInContext(s)) return true;
  if (RunSuffixRules(s, kViksiAndHden, kSeventh)) return true;
  if (KinAndPersonEndings(s)) return true;
  if (StaInContext(s, b)) return true;
  if (RunSuffixRules(s, kSenAndTeeseen, kSeventh)) return true;
  if (MisenGenitive(s)) return true;
  if (AnForms(s)) return true;
  if (RunSuffixRules(s, kIllativesAndElatives, kSeventh)) return true;
  if (PluralElatives(s)) return true;
  if (AfterNumberWord(s)) return true;
  if (RiinSiin(s)) return true;
  return AaVerbsAndPlurals(s);
}

}  // namespace kelvor::analyser
