// The seventh batch from its first restart: -eeksi participles, plural,
// genitive, participle and conditional endings, the clitic of -neitakin,
// -masta/-mista, the -sta family handed to the case analysis, -mpaa "more",
// -llaan after an adessive modifier, and a capitalised -nen word after
// another capitalised word taken as a name.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules7.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using G = Guard;
using E = Ending;

constexpr SuffixRule kPluralAndParticipleEndings[] = {
    {.rule = 202, .list = u" let ", .looks = {{2, u"i"}}, .flags = kPlural},
    {.rule = 203, .list = u" mia miä ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 204, .list = u" iinsa iinsä ", .looks = {NounBase(8, 2)}, .flags = kPlural},
    {.rule = 205, .list = u" katon kätön ", .looks = {{2, u"to"}}, .flags = kGenitive},
    {.rule = 206, .list = u" oani ", .looks = {{3, u""}}, .pending = u"my"},
    {.rule = 207, .list = u" mpaan mpään ", .looks = {{3, u"i"}}, .pending = u"to"},
    {.rule = 208, .list = u" ittu itty ", .looks = {{2, u"a"}}, .verb_form = 3},
    {.rule = 209, .list = u" kina kinä ", .looks = {{2, u""}}, .pending = u"as"},
    {.rule = 210,
     .list = u" oitin öitin ",
     .looks = {{2, u"taa"}},
     .pending = u"i",
     .verb_form = 1},
    {.rule = 211, .list = u" aisi äisi ", .looks = {{3, u"ta"}}, .pending = u"would"},
    {.rule = 212, .list = u" telisi ", .looks = {{6, u"ella"}}, .pending = u"would"},
    {.rule = 213,
     .list = u" dettu detty ",
     .looks = {{5, u"taa"}},
     .guard = G::kVerb,
     .flags = kEach,
     .verb_form = 3},
    {.rule = 214,
     .list = u" ettu etty ",
     .looks = {{4, u"taa"}, {4, u"aa"}},
     .guard = G::kVerb,
     .flags = kEach,
     .verb_form = 3},
};

constexpr SuffixRule kAfterNeitakin[] = {
    {.rule = 216, .list = u" eetkaan eetkään ", .looks = {VerbBase(5, 4)}},
    {.rule = 217, .list = u" eaa ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 218, .list = u" misen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
};

constexpr SuffixRule kStemsAndElatives[] = {
    {.rule = 222, .list = u"tehtaan", .ending = E::kWhole, .looks = {NounBase(1, 0)}},
    {.rule = 223,
     .list = u"kein",
     .ending = E::kTail,
     .looks = {{4, u"e"}},
     .flags = kPlural | kGenitive},
    {.rule = 224, .list = u"miehen", .ending = E::kTail, .looks = {{3, u"s"}}, .flags = kGenitive},
    {.rule = 225, .list = u" staan stään ", .looks = {{4, u""}, {5, u"psi"}}, .pending = kTracked},
    {.rule = 226,
     .list = u" eistään eistaan ",
     .looks = {{7, u"ki"}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kPlainEndings[] = {
    {.rule = 228, .list = u"isin", .ending = E::kTail, .looks = {{1, u""}}, .flags = kGenitive},
    {.rule = 229,
     .list = u"eneet",
     .ending = E::kTail,
     .looks = {{4, u"a"}, {5, u"aa"}},
     .guard = G::kVerb,
     .flags = kEach,
     .verb_form = 2},
    {.rule = 230, .list = u"tena", .ending = E::kTail, .looks = {{4, u""}}, .pending = u"as"},
};

constexpr SuffixRule kShortEndings[] = {
    {.rule = 236,
     .list = u"oihin",
     .ending = E::kTail,
     .looks = {{5, u"a"}},
     .flags = kPlural,
     .pending = u"to"},
    {.rule = 237,
     .list = u"mien",
     .ending = E::kTail,
     .looks = {{3, u"et"}},
     .flags = kGenitive | kPlural},
};

constexpr SuffixRule kLaterEndings[] = {
    {.rule = 240, .list = u"kki", .ending = E::kTail, .looks = {{0, u"a"}}, .verb_form = 1},
    {.rule = 241, .list = u"vuodet", .ending = E::kTail, .looks = {{3, u"si"}}, .flags = kPlural},
    {.rule = 242, .list = u"kaita", .ending = E::kTail, .looks = {{5, u"as"}}, .flags = kPlural},
    {.rule = 243, .list = u"jen", .ending = E::kTail, .looks = {{3, u"i"}}, .flags = kGenitive},
    {.rule = 244, .list = u" oin ", .looks = {{2, u"a"}}, .pending = u"I", .verb_form = 1},
    {.rule = 245, .list = u"oin", .ending = E::kTail, .looks = {{3, u"a"}}, .flags = kGenitive},
    {.rule = 246, .list = u"eisiin", .ending = E::kTail, .looks = {NounBase(9, 0)}},
    {.rule = 247, .list = u"enen", .ending = E::kTail, .looks = {NounBase(1, 0)}},
};

constexpr SuffixRule kNounBaseLaan[] = {
    {.rule = 250, .list = u" laan lään ", .looks = {NounBase(1, 0)}},
};

// The restart: the entry word back, nothing pending; then -eeksi, the
// participle of a verb with "to be".
bool RestartAndEeksi(State& s, SeventhBatch& b) {
  s.PendingWord.clear();
  s.LookupKey = b.entry_word;
  const RuleAct act201 = Rule(s, kSeventh, 201, [&] { return EndsIn(s.LookupKey, u" eeksi "); });
  if (!act201) return false;
  if (!FirstKept(s, {VerbBase(5, 3, u"t")})) return false;
  s.VerbForm = 3;
  ConjugateEnglishVerb(s);
  s.VerbForm = 0;
  s.CurrentClass = kClassModifier;
  s.PendingWord = u"to be";
  return true;
}

// -neitakin: the clitic goes, "also" waits.
void NeitakinClitic(State& s) {
  if (auto act215 = Rule(s, kSeventh, 215, [&] { return EndsIn(s.LookupKey, u" neitakin neitäkin "); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
    s.PendingWord = u"also";
  }
}

// -masta after a verb: a -minen noun, "from" unless the verb is coded "03".
bool MastaAfterVerb(State& s) {
  const RuleScope acts219(s);
  if (!Rule(s, kSeventh, 219, [&] {
        return s.LookupKey != u"omasta" && EndsIn(s.LookupKey, u" masta mästä ") &&
               s.TargetIndex > 1 && (CodesEnd(s, u"03") || s.PreviousClass == kClassVerb);
      })) {
    return false;
  }
  const bool after_03 = CodesEnd(s, u"03");
  if (!FirstKept(s, {{4, u"inen"}})) return false;
  if (!after_03) s.PendingWord = u"from";
  return true;
}

// -mista after a genitive noun: a -minen noun, or a plural "from".
bool MistaAfterGenitive(State& s) {
  const RuleScope acts220(s);
  if (!Rule(s, kSeventh, 220, [&] {
        return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" mista mistä ") &&
               s.genitive(-1) > 0;
      })) {
    return false;
  }
  if (FirstKept(s, {{3, u"nen"}})) return true;
  if (!FirstKept(s, {{4, u"a"}})) return false;
  s.PluralFlag = 1;
  s.PendingWord = u"from";
  return true;
}

// The remaining -aisi: a past tense of a -staa verb, or a conditional.
bool AisiForms(State& s) {
  const RuleAct act221 = Rule(s, kSeventh, 221, [&] { return EndsIn(s.LookupKey, u" aisi äisi "); });
  if (!act221) return false;
  if (FirstKept(s, {{2, u"sta"}})) {
    s.VerbForm = 1;
    return true;
  }
  if (!FirstKept(s, {VerbBase(3, 0), {5, u"ata"}})) return false;
  s.PendingWord = u"would";
  return true;
}

// Elative plurals in -aistaan ...: "from", plural; "country" reads "land".
bool PluralElativeWithPossessive(State& s) {
  const RuleScope acts227(s);
  if (!Rule(s, kSeventh, 227,
            [&] { return EndsIn(s.LookupKey, u" aistaan eistaan eistään oistaan öistään "); })) {
    return false;
  }
  if (!FirstKept(s, {{7, u"a"}, {7, u"ka"}, {6, u""}, {6, u"a"}})) return false;
  if (s.slot(0) == u"country") s.setSlot(0, u"land");
  s.PendingWord = u"from";
  s.PluralFlag = 1;
  return true;
}

bool EndsInSta(const State& s) { return EndsIn(s.LookupKey, u" sta stä "); }

// The -sta family: elatives the case analysis reads in context.
bool StaFamily(State& s) {
  if (const RuleScope acts231(s); acts231.When(
          Rule(s, kSeventh, 231, [&] { return EndsInSta(s) && s.CompoundRetryFlag > 0; }) &&
          FirstKept(s, {NounCase()}))) {
    return true;
  }
  if (const RuleScope acts232(s); acts232.When(
          Rule(s, kSeventh, 232,
               [&] {
                 return Contains(s.token(0), u"-") && EndsInSta(s) &&
                        (Len(s.CodeString) < 2 || !CodesEnd(s, u"95"));  // the first word too
               }) &&
          FirstKept(s, {NounCase()}))) {
    return true;
  }
  if (auto act233 = Rule(s, kSeventh, 233,
           [&] { return EndsInSta(s) && s.LookupKey != u"osta" && s.TargetIndex > 1; })) {
    if (InRange([&] {
          return s.SourceIndex > 4 && s.PreviousClass != kClassVerb &&
                 InWordList(u" ei miksei ", s.token(-4));
        }) &&
        FirstKept(s, {{0, u"a"}})) {
      return true;
    }
    if (InRange([&] {
          return s.genitive(-1) > 0 || s.token(-2) == u"osa" || CodesEnd(s, u"09") ||
                 s.SourceIndex + 2 >= s.SourceTokenCount;
        }) &&
        FirstKept(s, {NounCase()})) {
      return true;
    }
    if (CodesEnd(s, u"05") &&
        InWordList(u" einen ainen äinen linen ", Right(s.PreviousHeadword, 5)) &&
        FirstKept(s, {{2, u""}})) {
      return true;
    }
  }
  if (const RuleScope acts234(s); acts234.When(
          Rule(s, kSeventh, 234, [&] { return EndsInSta(s) && s.PreviousClass == kClassVerb; }) &&
          FirstKept(s, {NounCase()}))) {
    return true;
  }
  const RuleScope acts235(s);
  return Rule(s, kSeventh, 235, [&] { return EndsIn(s.LookupKey, u" tuista tyistä "); }) &&
         FirstKept(s, {NounCase()}) > 0;
}

// After a number: a noun in the partitive; -aa after a noun: a plural verb.
bool AfterNumberAndNoun(State& s) {
  if (const RuleScope acts238(s);
      acts238.When(Rule(s, kSeventh, 238,
                        [&] { return s.SourceIndex > 2 && NumericValue(s.token(-2)) != 0; }) &&
                   FirstKept(s, {NounBase(7, 0)}))) {
    return true;
  }
  if (const RuleScope acts239(s);
      acts239.When(Rule(s, kSeventh, 239,
                        [&] { return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" aa ää "); }) &&
                   FirstKept(s, {{1, u""}}))) {
    if (s.CurrentClass == kClassVerb) s.PluralFlag = 1;
    return true;
  }
  return false;
}

// -mpaa: the comparative in -mpi, or "more" with the stem.
bool MpaaComparative(State& s) {
  const RuleAct act248 = Rule(s, kSeventh, 248, [&] { return EndsIn(s.LookupKey, u" mpaa mpää "); });
  if (!act248) return false;
  if (FirstKept(s, {{2, u"i"}})) return true;
  const int kept = FirstKept(s, {{4, u""}, NounBase(5, 4), {5, u"taa"}});
  if (kept == 0) return false;
  if (kept == 3) s.VerbForm = 3;
  s.PendingWord = u"more";
  return true;
}

// -llaan after an adessive modifier with a pending preposition: the
// preposition of the modifier's slot is the noun's.
bool LlaanAfterAdessive(State& s) {
  const RuleScope acts249(s);
  if (!Rule(s, kSeventh, 249, [&] {
        return EndsIn(s.LookupKey, u" llaan llään ") && s.SourceIndex > 2 && s.TargetIndex > 1 &&
               InWordList(u" lla llä ", Right(s.token(-2), 3)) &&
               s.PreviousClass == kClassModifier && !s.PreviousPendingWord.empty();
      })) {
    return false;
  }
  if (!FirstKept(s, {{5, u""}, NounBase(6, 5)})) return false;
  const std::u16string before = s.slot(-2);
  const long blank = Find(before, u" ");
  s.PendingWord = blank > 0 ? Left(before, blank) : u"";
  return true;
}

// A capitalised -nen word after a capitalised word: a surname.
bool CapitalisedNenName(State& s) {
  const RuleScope acts251(s);
  if (!Rule(s, kSeventh, 251, [&] {
        return BeginsWithCapital(s.token(0)) && !Contains(s.LookupKey, u" ") && s.TargetIndex > 1 &&
               BeginsWithCapital(s.token(-2)) && EndsWith(s.LookupKey, u"nen");
      })) {
    return false;
  }
  WriteSlot(s, s.LookupKey, kClassName);
  return true;
}

}  // namespace

bool SeventhPluralCaseAndNameRules(State& s, SeventhBatch& b) {
  if (RestartAndEeksi(s, b)) return true;
  if (RunSuffixRules(s, kPluralAndParticipleEndings, kSeventh)) return true;
  NeitakinClitic(s);
  if (RunSuffixRules(s, kAfterNeitakin, kSeventh)) return true;
  if (MastaAfterVerb(s)) return true;
  if (MistaAfterGenitive(s)) return true;
  if (AisiForms(s)) return true;
  if (RunSuffixRules(s, kStemsAndElatives, kSeventh)) return true;
  if (PluralElativeWithPossessive(s)) return true;
  if (RunSuffixRules(s, kPlainEndings, kSeventh)) return true;
  if (StaFamily(s)) return true;
  if (RunSuffixRules(s, kShortEndings, kSeventh)) return true;
  if (AfterNumberAndNoun(s)) return true;
  if (RunSuffixRules(s, kLaterEndings, kSeventh)) return true;
  if (MpaaComparative(s)) return true;
  if (LlaanAfterAdessive(s)) return true;
  return RunSuffixRules(s, kNounBaseLaan, kSeventh) || CapitalisedNenName(s);
}

}  // namespace kelvor::analyser
