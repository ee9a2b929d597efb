// The seventh batch's participles in -leen/-neen/-seen ("to have" + the past
// participle), -eempaa "more", -vat without a plural subject, the elatives
// -mista, -lista and -ista, -vassa, possessive forms, comparatives, -ksiin,
// -taan after a verb, the clitic cuts -han and -kaan, -staan, -iessaan as a
// when-clause, a verb after "ei", and plural, genitive and short words.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules7.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using G = Guard;
using E = Ending;

constexpr SuffixRule kSingleEndingsAndStems[] = {
    {.rule = 401,
     .list = u" mattoman mättömän ",
     .looks = {{5, u"on"}, {5, u"ön"}},
     .flags = kGenitive},
    {.rule = 402, .list = u" nta ntä ", .looks = {{2, u""}}, .flags = kPlural},
    {.rule = 403, .list = u" soo söö ", .looks = {{1, u"a"}}, .flags = kPlural},
    {.rule = 404, .list = u" ki ", .looks = {{1, u"ea"}}, .verb_form = 1},
    {.rule = 405, .list = u" mia miä ", .looks = {{2, u"a"}, {3, u"n"}}, .flags = kPlural},
    {.rule = 406,
     .list = u" eeseen ",
     .looks = {VerbBase(5, 4, u"t")},
     .pending = u"to",
     .verb_form = 2},
    {.rule = 407, .list = u" oita öitä ", .looks = {VerbBase(1, 0)}},
    {.rule = 408, .list = u" uoda yödä ", .looks = {VerbBase(1, 0)}},
};

constexpr SuffixRule kDitAndEeseen[] = {
    {.rule = 410, .list = u" dit ", .looks = {{3, u"ti"}}, .flags = kPlural},
    {.rule = 411, .list = u"eeseen", .ending = E::kTail, .looks = {NounBase(8, 0)}},
};

constexpr SuffixRule kEempaa[] = {
    {.rule = 414,
     .list = u" eempaa eempää ",
     .looks = {VerbBase(4, 6, u"ut"), VerbBase(4, 6, u"yt")},
     .pending = u"more"},
};

constexpr SuffixRule kMista[] = {
    {.rule = 416, .list = u" mista mistä ", .looks = {{3, u""}}, .pending = u"from"},
};

constexpr SuffixRule kVassaToKsiin[] = {
    {.rule = 419, .list = u" vassa vässä ", .looks = {{3, u""}}, .pending = u"in"},
    {.rule = 420, .list = u" aansa äänsä ", .looks = {{4, u""}}, .pending = kTracked},
    {.rule = 421, .list = u" mat mät ", .looks = {{1, u""}, {3, u"n"}}, .flags = kPlural},
    {.rule = 422, .list = u" mman mmän mmat mmät mmin ", .looks = {kDerivedForm}},
};

constexpr SuffixRule kPluralsAndGenitives[] = {
    {.rule = 430, .list = u" avia äviä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 431, .list = u" paiden päiden ", .looks = {{6, u"mas"}}, .flags = kPlural | kGenitive},
    {.rule = 432, .list = u" aisen äisen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 433, .list = u" leen ", .looks = {{3, u"i"}}, .pending = u"to"},
    {.rule = 434, .list = u" aisesta äisestä ", .looks = {{5, u"nen"}}, .pending = u"from"},
};

constexpr SuffixRule kLastGenitives[] = {
    {.rule = 436,
     .list = u" tomien tömien ",
     .looks = {{6, u"on"}, {6, u"ön"}},
     .flags = kGenitive},
    {.rule = 437, .list = u" teiden ", .looks = {{6, u"de"}}, .flags = kGenitive | kPlural},
};

constexpr SuffixRule kEjaPlurals[] = {
    {.rule = 440, .list = u" eja ejä ", .looks = {{3, u"i"}}, .flags = kPlural},
};

// -leen after a word that is no verb: "to have" + the verb.
bool LeenInfinitive(State& s) {
  const RuleScope acts409(s);
  if (!Rule(s, kSeventh, 409,
            [&] { return EndsIn(s.LookupKey, u" leen ") && s.PreviousClass != kClassVerb; }) ||
      !FirstKept(s, {{3, u"a"}})) {
    return false;
  }
  s.setSlot(0, u"to have " + s.slot(0));
  s.CurrentClass = kClassPhrase;
  return true;
}

// -seen that is no -kseen: a genitive stem.
bool SeenGenitive(State& s) {
  const RuleScope acts412(s);
  if (!Rule(s, kSeventh, 412,
            [&] { return EndsIn(s.LookupKey, u" seen ") && !EndsWith(s.LookupKey, u"kseen"); }) ||
      !FirstKept(s, {{1, u""}})) {
    return false;
  }
  MarkGenitive(s);
  return true;
}

// -leen, -neen, -seen: the past participle of a verb, after an earlier word
// with "to have" before it.
bool PerfectParticiples(State& s) {
  const RuleScope acts413(s);
  if (!Rule(s, kSeventh, 413, [&] {
        return EndsIn(s.LookupKey, u" leen neen seen ") && !EndsWith(s.LookupKey, u"kseen");
      })) {
    return false;
  }
  if (!FirstKept(
          s, {{4, u"a"}, VerbBase(5, 1, u"t"), VerbBase(4, 3, u"yt"), VerbBase(6, 5, u"iin")})) {
    return false;
  }
  s.VerbForm = 2;
  if (CodesEnd(s, u"01") && !s.PreviousPendingWord.empty()) return true;
  ConjugateEnglishVerb(s);
  s.VerbForm = 0;
  s.CurrentClass = kClassOther;
  if (InRange([&] { return s.TargetIndex > 2 && !EndsWith(s.token(-2), u"sti"); })) {
    s.setSlot(0, u"to have " + s.slot(0));
    s.CurrentClass = kClassPhrase;
  }
  return true;
}

// -vat/-vät with no plural subject before it: a plural -va participle.
bool VatWithoutPluralSubject(State& s) {
  const RuleScope acts415(s);
  if (!Rule(s, kSeventh, 415,
            [&] { return EndsIn(s.LookupKey, u" vat vät ") && !CodesEnd(s, u"01"); })) {
    return false;
  }
  if (s.SourceIndex > 2) {
    const std::u16string before = s.token(-2);
    if (before == u"kaikki" || InWordList(u" neet leet ", Right(before, 4)))
      s.PluralSubjectFlag = 1;
  }
  if (InRange([&] {
        return ((s.PreviousPluralFlag == 0 && s.PluralSubjectFlag == 0) || s.SourceIndex == 1) &&
               s.TrackedPossessive != u"their" && s.TargetIndex > 1 && !LowerIs(s.slot(-1), u"they");
      }) &&
      FirstKept(s, {{1, u""}})) {
    s.PluralFlag = 1;
    return true;
  }
  return InRange([&] { return s.TargetIndex > 2 && s.token(-2) == u"useimmat"; }) &&
         FirstKept(s, {{3, u"a"}}) > 0;
}

// -lista/-mista: at the start of a sentence a plural or singular elative;
// otherwise a -nen word or the -ing form of a verb.
bool ListaElatives(State& s) {
  const RuleScope acts417(s);
  if (!Rule(s, kSeventh, 417, [&] { return EndsIn(s.LookupKey, u" lista listä mista mistä "); })) {
    return false;
  }
  if (s.TargetIndex < 2 && s.PreviousClass < kClassVerb) {
    if (FirstKept(s, {{4, u"a"}}, G::kNoVerb)) {
      s.PendingWord = u"from";
      s.PluralFlag = 1;
      return true;
    }
    if (FirstKept(s, {{3, u""}}, G::kNoVerb)) {
      s.PendingWord = u"from";
      return true;
    }
  }
  if (FirstKept(s, {{3, u"nen"}})) return true;
  if (!FirstKept(s, {VerbBase(1, 5)})) return false;
  MakeIngFormHere(s);
  s.CurrentClass = kClassName;
  return true;
}

// -ista/-istä: "from", plural unless the headword itself ends in "i".
bool IstaElatives(State& s) {
  const RuleAct act418 = Rule(s, kSeventh, 418, [&] { return EndsIn(s.LookupKey, u" ista istä "); });
  if (!act418) return false;
  if (FirstKept(s, {{2, u""}})) return true;
  // The first reading found decides; one that is no noun is given up.
  Trial trial(s);
  if (!LookUpFirst(s, {{3, u""}, {5, u"i"}, {4, u"a"}})) return false;
  if (s.CurrentClass > kClassName) {
    trial.Undo();
    return false;
  }
  if (!EndsWith(s.Headword, u"i")) s.PluralFlag = 1;
  s.PendingWord = u"from";
  return true;
}

bool KsiinIllative(State& s) {
  const RuleAct act423 = Rule(s, kSeventh, 423, [&] { return EndsIn(s.LookupKey, u" ksiin "); });
  if (!act423) return false;
  const int kept = FirstKept(s, {NounBase(8, 0), NounBase(9, 0), {6, u""}});
  if (kept == 3) s.PendingWord = u"to";
  return kept > 0;
}

// -taan after a verb: an illative noun, or a noun with the tracked
// possessive.
bool TaanAfterVerb(State& s) {
  const RuleScope acts424(s);
  if (!Rule(s, kSeventh, 424, [&] {
        return EndsIn(s.LookupKey, u" taan tään dään daan laan lään ") &&
               !EndsIn(s.LookupKey, u" tetaan tetään ") && s.LookupKey != u"otetaan" &&
               CodesEnd(s, u"03");
      })) {
    return false;
  }
  if (FirstKept(s, {{2, u""}}, G::kNoVerb)) {
    s.PendingWord = u"to";
    return true;
  }
  if (!FirstKept(s, {{4, u""}})) return false;
  s.PendingWord = s.TrackedPossessive;
  return true;
}

// The clitics -han/-hän and -kaan/-kään go for the rest of the batch.
void CliticCuts(State& s) {
  if (auto act425 = Rule(s, kSeventh, 425, [&] { return EndsIn(s.LookupKey, u" han hän "); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
  }
  if (auto act426 = Rule(s, kSeventh, 426, [&] { return EndsIn(s.LookupKey, u" kaan kään "); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 4);
  }
}

// -staan: an illative, or an elative with a possessive suffix.
bool Staan(State& s) {
  const RuleAct act427 = Rule(s, kSeventh, 427, [&] { return EndsIn(s.LookupKey, u" staan stään "); });
  if (!act427) return false;
  if (FirstKept(s, {{4, u""}})) {
    s.PendingWord = u"to";
    return true;
  }
  if (FirstKept(s, {{5, u""}})) {
    if (s.slot(0) == u"just") s.setSlot(0, u"root");
    s.PendingWord = u"from";
    return true;
  }
  if (!FirstKept(s, {{5, u"nen"}})) return false;
  s.PendingWord = u"from";
  return true;
}

// -iessaan: "when he was doing ...".
bool IessaanClause(State& s, SeventhBatch& b) {
  const RuleScope acts428(s);
  if (!Rule(s, kSeventh, 428, [&] { return EndsIn(b.entry_word, u" iessaan iessään "); }) ||
      !FirstKept(s, {{7, u"ea"}})) {
    return false;
  }
  MakeIngFormHere(s);
  if (s.TrackedPossessive == u"their") {
    b.held_text = u"they were";
  } else if (s.TrackedPossessive == u"his") {
    b.held_text = u"he was";
  } else if (s.TrackedPossessive == u"its") {
    b.held_text = u"it was";
  }
  s.setSlot(0, u"when " + b.held_text + u" " + s.slot(0));
  s.CurrentClass = kClassAdposition;
  return true;
}

bool VerbAfterEi(State& s) {
  const RuleScope acts429(s);
  return Rule(s, kSeventh, 429, [&] { return s.SourceIndex > 2 && s.token(-2) == u"ei"; }) &&
         FirstKept(s, {{0, u"a"}}) > 0;
}

// -naan/-nään: "to" with the illative, or "as" + the tracked possessive.
bool NaanForms(State& s) {
  const RuleAct act435 = Rule(s, kSeventh, 435, [&] { return EndsIn(s.LookupKey, u" naan nään "); });
  if (!act435) return false;
  if (InRange([&] { return s.TargetIndex > 1 && s.genitive(-1) == 0; })) LookUpWord(s, 4, u"");
  if (s.FoundFlag == 0) {
    if (FirstKept(s, {{2, u""}})) {
      s.PendingWord = u"to";
      return true;
    }
    FindNounBaseForm(s, 5, 4, u"");
  }
  if (s.FoundFlag == 0) return false;
  s.PendingWord = u"as " + s.TrackedPossessive;
  return true;
}

// Short words and -peli/-teli: the verb finders.
bool ShortWordsAndEli(State& s) {
  if (const RuleScope acts438(s);
      acts438.When(Rule(s, kSeventh, 438, [&] { return Len(s.LookupKey) < 4; }) &&
                   FirstKept(s, {VerbBase(1, 0), VerbBase(2, 0)}))) {
    return true;
  }
  if (auto act439 = Rule(s, kSeventh, 439, [&] { return EndsIn(s.LookupKey, u" peli teli "); })) {
    const int kept = FirstKept(s, {VerbBase(2, 0), {4, u"ella"}});
    if (kept == 2) s.VerbForm = 1;
    if (kept > 0) return true;
  }
  return false;
}

// -seen: an illative of a -nen word, or a genitive verb form.
bool SeenIllative(State& s) {
  const RuleAct act441 = Rule(s, kSeventh, 441, [&] { return EndsIn(s.LookupKey, u" seen "); });
  if (!act441) return false;
  const int kept = FirstKept(s, {{4, u"nen"}, VerbBase(5, 1, u"t")});
  if (kept == 1) s.PendingWord = u"to";
  if (kept == 2) MarkGenitive(s);
  return kept > 0;
}

}  // namespace

bool SeventhParticipleAndCliticCutRules(State& s, SeventhBatch& b) {
  if (RunSuffixRules(s, kSingleEndingsAndStems, kSeventh)) return true;
  if (LeenInfinitive(s)) return true;
  if (RunSuffixRules(s, kDitAndEeseen, kSeventh)) return true;
  if (SeenGenitive(s)) return true;
  if (PerfectParticiples(s)) return true;
  if (RunSuffixRules(s, kEempaa, kSeventh)) return true;
  if (VatWithoutPluralSubject(s)) return true;
  if (RunSuffixRules(s, kMista, kSeventh)) return true;
  if (ListaElatives(s)) return true;
  if (IstaElatives(s)) return true;
  if (RunSuffixRules(s, kVassaToKsiin, kSeventh)) return true;
  if (KsiinIllative(s)) return true;
  if (TaanAfterVerb(s)) return true;
  CliticCuts(s);
  if (Staan(s)) return true;
  if (IessaanClause(s, b)) return true;
  if (VerbAfterEi(s)) return true;
  if (RunSuffixRules(s, kPluralsAndGenitives, kSeventh)) return true;
  if (NaanForms(s)) return true;
  if (RunSuffixRules(s, kLastGenitives, kSeventh)) return true;
  if (ShortWordsAndEli(s)) return true;
  if (RunSuffixRules(s, kEjaPlurals, kSeventh)) return true;
  return SeenIllative(s);
}

}  // namespace kelvor::analyser
