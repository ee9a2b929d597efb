// The closing second-batch rules: "must" after "on", passives, partitive
// plurals, conditional questions with their subject, elatives after a
// genitive, genitives, -vat verbs after "kaikki", possessive suffixes, a
// partitive pronoun before a passive (it becomes the subject), whole-word
// questions and verbs, abessives and translative comparatives.
#include "core/ustr.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/analyser/word_form_rules2.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using G = Guard;
using E = Ending;

constexpr SuffixRule kPassivesAndQuestionsWithSubject[] = {
    {.rule = 231,
     .list = u" taan tään ",
     .looks = {{2, u""}},
     .guard = G::kVerb,
     .pending = u"is",
     .verb_form = 2},
    {.rule = 232, .list = u" ia iä ", .looks = {{1, u""}, {2, u"a"}}, .flags = kPlural},
    {.rule = 233, .list = u" nnassa nnässä ", .looks = {{5, u"ta"}}, .pending = u"in"},
    {.rule = 234,
     .list = u" isinko isinkö ",
     .looks = {{6, u"a"}},
     .word_class = kClassPhrase,
     .before = u"would i "},
    {.rule = 235,
     .list = u" isitko isitkö ",
     .looks = {{6, u"a"}},
     .word_class = kClassPhrase,
     .before = u"would you "},
    {.rule = 236,
     .list = u" isimmeko isimmekö ",
     .looks = {{8, u"a"}},
     .word_class = kClassPhrase,
     .before = u"would we "},
    {.rule = 237, .list = u" nolleen ", .looks = {{7, u"to"}}, .pending = u"to"},
};

constexpr SuffixRule kParticiplesAndGenitives[] = {
    {.rule = 239, .list = u" ettuja ettyjä ", .looks = {{6, u"aa"}}, .verb_form = 3},
    {.rule = 240, .list = u" aiden äiden ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 241,
     .list = u" uivat yivät ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 242, .list = u" kasivat käsivät ", .looks = {{7, u"ata"}}, .flags = kTheir},
};

constexpr SuffixRule kPossessiveSuffixes[] = {
    {.rule = 252, .list = u"aä", .ending = E::kInsideList, .looks = {{1, u""}}, .n = 1},
    {.rule = 253,
     .list = u" ineen ",
     .ending = E::kInsideList,
     .looks = {{5, u"a"}},
     .n = 5,
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 254,
     .list = u" isiko isikö ",
     .ending = E::kInsideList,
     .looks = {{5, u"taa"}},
     .n = 5,
     .pending = u"would"},
    {.rule = 255,
     .list = u" sisi ",
     .ending = E::kInsideList,
     .looks = {{2, u"a"}},
     .n = 4,
     .pending = u"would"},
    {.rule = 256, .list = u" iaan iään ", .looks = {{3, u""}}, .pending = kTracked},
    {.rule = 257,
     .list = u" laitani läitäni ",
     .looks = {{5, u"s"}},
     .flags = kPlural,
     .pending = u"my"},
    {.rule = 258,
     .list = u" laitasi läitäsi ",
     .looks = {{5, u"s"}},
     .flags = kPlural,
     .pending = u"your"},
    {.rule = 259,
     .list = u" laitamme läitämme ",
     .looks = {{6, u"s"}},
     .flags = kPlural,
     .pending = u"our"},
    {.rule = 260,
     .list = u" laitansa läitänsä ",
     .looks = {{6, u"s"}},
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 261, .list = u" nnin ", .looks = {{3, u"ti"}}, .flags = kGenitive},
    {.rule = 262, .list = u" ppoi ppöi ", .looks = {{2, u"aa"}}, .verb_form = 1},
};

constexpr SuffixRule kAbessives[] = {
    {.rule = 271,
     .list = u" matta mättä ",
     .looks = {{5, u"a"}},
     .flags = kIngForm,
     .word_class = kClassPhrase,
     .before = u"without "},
};

constexpr SuffixRule kLastPlurals[] = {
    {.rule = 274,
     .list = u" jista jistä ",
     .looks = {{4, u"a"}},
     .flags = kPlural,
     .pending = u"from"},
};

// "must" + the verb: the -vaa form after "on" at the end of a clause.
bool MustAfterOn(State& s) {
  const RuleScope acts230(s);
  if (!Rule(s, kProc2, 230,
            [&] {
              return EndsIn(s.LookupKey, u" vaa vää ") && s.token(1) != u" " &&
                     s.token(-2) == u"on";
            }) ||
      !LookUpFirst(s, {{3, u"a"}})) {
    return false;
  }
  s.setSlot(-2, u"must");
  return true;
}

// An elative or a long vowel after a genitive.
bool AfterGenitive(State& s) {
  if (RowRule(s, kProc2, 238,
              [&] {
                return EndsIn(s.LookupKey, u" sta stä ") && s.TargetIndex > 1 && s.genitive(-1) > 0;
              },
              {.looks = {{3, u""}}, .pending = u"from"})) {
    return true;
  }
  if (RunSuffixRules(s, kParticiplesAndGenitives, kProc2)) return true;
  return RowRule(s, kProc2, 243,
                 [&] {
                   return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" aa ää ") &&
                          s.genitive(-1) > 0;
                 },
                 {.looks = {{1, u""}}});
}

// Plural forms that agree with the next word, the fixed "pelkäävät", the
// verbal noun in -minen and the genitive of -ki words.
bool AgreementRules(State& s) {
  if (RowRule(
          s, kProc2, 244,
          [&] { return EndsIn(s.LookupKey, u" kaat käät ") && EndsIn(s.token(2), u" vat vät "); },
          {.looks = {{4, u"as"}}, .flags = kPlural})) {
    return true;
  }
  if (auto act245 = Rule(s, kProc2, 245, [&] {
        return EndsIn(s.token(0), u" vat vät ") && s.LookupKey == u"pelkäävät" &&
               s.PreviousPluralFlag > 0;
      })) {
    WriteSlot(s, u"fear", kClassVerb);
    return true;
  }
  if (RowRule(s, kProc2, 246,
              [&] { return EndsIn(s.LookupKey, u" tat tät ") && EndsIn(s.token(2), u" vat vät "); },
              {.looks = {{2, u"ta"}}, .flags = kPlural})) {
    return true;
  }
  if (RowRule(s, kProc2, 247, [&] { return EndsIn(s.LookupKey, u" minen "); },
              {.looks = {{5, u"a"}}, .guard = G::kVerb, .flags = kIngFlag})) {
    return true;
  }
  if (RowRule(s, kProc2, 248, [&] { return EndsIn(s.LookupKey, u" tat tät "); },
              {.looks = {{1, u""}}, .flags = kPlural})) {
    return true;
  }
  return RowRule(s, kProc2, 249, [&] { return EndsIn(s.LookupKey, u" kin "); },
                 {.looks = {{2, u"ki"}}, .flags = kGenitive});
}

// A verb that repeats the subject noun before it, and -vat after "kaikki".
bool RepeatedSubjectRules(State& s) {
  if (RowRule(s, kProc2, 250,
              [&] {
                if (!CodesEnd(s, u"01") || !EndsIn(s.LookupKey, u"aaää", E::kInsideList, 2)) {
                  return false;
                }
                const std::u16string before = Lower(s.token(-2));
                return before == s.PreviousHeadword || LowerIs(s.slot(-1), before);
              },
              {.looks = {{1, u"ta"}}, .guard = G::kVerb, .flags = kPlural})) {
    return true;
  }
  return RowRule(s, kProc2, 251,
                 [&] {
                   return IsVatVerb(s) && s.SourceIndex > 2 &&
                          (s.token(-2) == u"kaikki" || EndsWith(s.token(-2), u"tkin"));
                 },
                 {.looks = {{3, u"a"}, {3, u""}}});
}

// A partitive pronoun before a passive verb becomes its subject: its slot
// takes the English subject and its code becomes that of a subject pronoun.
void PronounBeforePassive(State& s) {
  const RuleScope acts264(s);
  if (!Rule(s, kProc2, 264,
            [&] { return CodesEnd(s, u"98") && EndsIn(s.LookupKey, u" taan tään "); })) {
    return;
  }
  static constexpr std::pair<std::u16string_view, std::u16string_view> kSubjects[] = {
      {u"minua", u"i"},    {u"sinua", u"you"}, {u"meitä", u"we"},
      {u"heitä", u"they"}, {u"häntä", u"he"},  {u"sitä", u"it"},
  };
  const std::u16string before = s.token(-2);
  for (const auto& [partitive, subject] : kSubjects) {
    if (before != partitive) continue;
    SetCodeAt(s, s.TargetIndex - 1, u"29");
    s.setSlot(-1, subject);
    return;
  }
}

// Whole words: the questions "saivatko"/"saavatko" and two verb forms.
bool WholeWordRules(State& s) {
  if (auto act265 = Rule(s, kProc2, 265,
           [&] { return s.LookupKey == u"saivatko" || s.LookupKey == u"saavatko"; })) {
    WriteSlot(s, s.LookupKey == u"saivatko" ? u"did" : u"do", kClassPhrase);
    s.HeldVerb = u"get";
    return true;
  }
  if (auto act266 = Rule(s, kProc2, 266, [&] { return s.LookupKey == u"maannut"; })) {
    return FinishAsPerfectParticiple(s, u"lay");
  }
  if (auto act267 = Rule(s, kProc2, 267, [&] { return s.LookupKey == u"miettisi"; })) {
    return FinishAsVerbAfter(s, u"consider", u"would");
  }
  return false;
}

// The passive after a subject pronoun, the abessive of a noun ("without" +
// the plural) and the conditional after a noun.
bool PassiveAndAbessiveRules(State& s) {
  if (RowRule(s, kProc2, 268,
              [&] { return CodesEnd(s, u"29") && EndsIn(s.LookupKey, u" taan tään "); },
              {.looks = {{2, u""}}, .guard = G::kVerb, .pending = u"is", .verb_form = 2})) {
    return true;
  }
  if (const RuleScope acts269(s);
      acts269.When(Rule(s, kProc2, 269, [&] { return EndsIn(s.LookupKey, u" eitta eittä "); }) &&
                   LookUpFirst(s, {{4, u""}}))) {
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    s.PluralFlag = 0;
    s.setSlot(0, u"without " + s.slot(0));
    s.CurrentClass = kClassPhrase;
    return true;
  }
  return RowRule(s, kProc2, 270,
                 [&] { return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" si "); },
                 {.looks = {{2, u"ta"}}, .guard = G::kVerb, .verb_form = 1});
}

// The translative of a superlative ("to be the most") or a comparative ("to
// be more"); the translation loses its own "more" or "most".
bool TranslativeComparative(State& s) {
  const RuleScope acts272(s);
  if (!Rule(s, kProc2, 272, [&] { return EndsIn(s.LookupKey, u" mmaksi mmäksi mmiksi "); })) {
    return false;
  }
  if (LookUpFirst(s, {{6, u"n"}})) {
    s.PendingWord = u"to be the most ";
  } else if (LookUpFirst(s, {{5, u"pi"}})) {
    s.PendingWord = u"to be more";
  } else {
    return false;
  }
  if (StartsWith(s.slot(0), u"more ")) s.setSlot(0, Mid(s.slot(0), 6));
  if (StartsWith(s.slot(0), u"most ")) s.setSlot(0, Mid(s.slot(0), 6));
  s.CurrentClass = kClassOther;
  return true;
}

}  // namespace

bool SecondBatchClosingRules(State& s) {
  if (MustAfterOn(s) || RunSuffixRules(s, kPassivesAndQuestionsWithSubject, kProc2) ||
      AfterGenitive(s) || AgreementRules(s) || RepeatedSubjectRules(s) ||
      RunSuffixRules(s, kPossessiveSuffixes, kProc2)) {
    return true;
  }
  if (auto act263 = Rule(s, kProc2, 263, [] { return true; })) s.LookupKey = s.AnalyserWord;
  PronounBeforePassive(s);
  return WholeWordRules(s) || PassiveAndAbessiveRules(s) || RunSuffixRules(s, kAbessives, kProc2) ||
         TranslativeComparative(s) ||
         RowRule(
             s, kProc2, 273,
             [&] { return EndsIn(s.LookupKey, u" aa ää ") && s.PreviousClass == kClassModifier; },
             {.looks = {{1, u"ta"}}, .flags = kPlural}) ||
         RunSuffixRules(s, kLastPlurals, kProc2);
}

}  // namespace kelvor::analyser
