// The seventh batch's -un forms, the third-person plural verb in -vat/-vät
// read in the light of a plural subject, and single endings: -maankaan "to
// ... at all", -saan and -vaan "to", -mina "... by", -ten, -teen, genitive
// plurals, -sin, -man, -jaan, -telema and -tomia.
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

constexpr SuffixRule kSaanToMina[] = {
    {.rule = 708, .list = u" saan sään ", .looks = {{2, u"n"}}, .pending = u"to"},
    {.rule = 709, .list = u" vaan vään ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 710,
     .list = u" mina minä ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .flags = kEach,
     .conjugate = 2,
     .word_class = kClassAdposition,
     .after = u" by"},
};

constexpr SuffixRule kTeen[] = {
    {.rule = 712, .list = u" teen ", .looks = {NounBase(8, 0)}},
};

constexpr SuffixRule kManAndJaan[] = {
    {.rule = 715, .list = u" man män ", .looks = {{1, u""}}, .flags = kGenitive},
    {.rule = 716,
     .list = u" jaan jään ",
     .context = Context::kCapitalised,
     .looks = {NounBase(8, 0)}},
};

constexpr SuffixRule kLastParticiples[] = {
    {.rule = 718,
     .list = u" telema telemä ",
     .looks = {{6, u"ella"}},
     .guard = G::kVerb,
     .flags = kEach,
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 719, .list = u" mien miin ", .looks = {{3, u"a"}}, .flags = kPlural | kGenitive},
    {.rule = 720, .list = u" tomia tömiä ", .looks = {{5, u"on"}}, .flags = kPlural},
};

void Cut(State& s, long n) { s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - n); }

bool UnForms(State& s) {
  const RuleScope acts701(s);
  if (!Rule(s, kSeventh, 701, [&] { return EndsIn(s.LookupKey, u" un yn "); }) ||
      !FirstKept(s, {{1, u""}, {2, u"ku"}})) {
    return false;
  }
  if (s.CurrentClass == kClassVerb) {
    s.PendingWord = u"i";
  } else {
    MarkGenitive(s);
  }
  return true;
}

// How sure a plural subject before a -vat verb is: 0 none in sight, 1
// possible, 2 certain. Returns -1 when a genitive before it made the word a
// noun (found, the analysis is over).
int PluralSubjectHint(State& s) {
  const RuleAct act705 = Rule(s, kSeventh, 705, [] { return true; });
  if (!act705) return 0;
  if (InRange(
          [&] { return s.TargetIndex > 2 && InWordList(u" neet leet ", Right(s.token(-2), 4)); })) {
    s.PluralSubjectFlag = 1;
  }
  int hint = 1;
  if (EndsIn(s.LookupKey, u" uivat oivat yivät öivät ")) s.PluralSubjectFlag = 1;
  if (InRange([&] {
        return (s.PluralSubjectFlag > 0 || s.PreviousPluralFlag > 0) && s.TargetIndex > 1 &&
               EndsWith(s.token(-2), u"n") && s.genitive(-1) > 0;
      })) {
    hint = 0;
  }
  if (InRange([&] { return s.SourceIndex > 4 && LowerIs(s.token(-4), u"ja"); })) hint = 1;
  if (s.SourceIndex < 3) hint = 0;
  if (s.TargetIndex > 1) {
    if (InWordList(u" these those they ", LowerCased(s.slot(-1)))) hint = 2;
    if (InRange([&] { return s.token(-2) == u"kaikki"; })) hint = 2;
    if (s.genitive(-1) > 0 && FirstKept(s, {{1, u""}}, G::kNoVerb)) return -1;
  }
  if (s.PreviousPluralFlag > 0 && s.PreviousClass < kClassVerb) hint = 1;
  if (CodesEnd(s, u"0105") && InRange([&] { return EndsWith(s.token(-4), u"t"); })) hint = 2;
  return hint;
}

// The -vat steps after the context: each lookup only while nothing is found;
// a non-verb found is given up where the step says so.
bool VatVerbSteps(State& s) {
  const std::u16string w = s.LookupKey;
  auto unfound = [&] { return s.FoundFlag == 0; };
  auto drop_non_verb = [&](Trial& trial) {
    if (s.FoundFlag > 0 && s.CurrentClass != kClassVerb) trial.Undo();
  };
  Trial trial(s);
  if (EndsIn(w, u" stavat stävät ")) {
    LookUpWord(s, 3, u"a");
    drop_non_verb(trial);
  }
  if (unfound() && EndsIn(w, u" oivat öivät aavat äävät ")) {
    LookUpFirst(s, {{4, u"ta"}, {3, u"da"}});
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) return true;
    drop_non_verb(trial);
  }
  if (unfound() && EndsIn(w, u" pesivat pesivät pasivat päsivät ")) {
    LookUpFirst(s, {{7, u"vata"}, {7, u"veta"}});
    drop_non_verb(trial);
    if (s.FoundFlag > 0) s.VerbForm = 1;
  }
  if (unfound() && EndsIn(w, u" sivat sivät ")) {
    LookUpWord(s, 3, u"a");
    drop_non_verb(trial);
    if (s.FoundFlag > 0) s.VerbForm = 1;
  }
  if (unfound() && EndsIn(w, u" livat livät ")) {
    LookUpWord(s, 3, u"a");
    drop_non_verb(trial);
  }
  if (unfound() && EndsIn(w, u" stivat stivät ")) {
    LookUpWord(s, 4, u"aa");
    if (s.FoundFlag > 0) s.VerbForm = 1;
  }
  if (unfound() && EndsIn(w, u" sisivat sisivät ")) {
    LookUpWord(s, 6, u"ta");
    drop_non_verb(trial);
    if (s.FoundFlag > 0) s.PendingWord = u"would";
  }
  if (unfound()) LookUpWord(s, 3, u"");
  drop_non_verb(trial);
  if (unfound()) LookUpWord(s, 3, u"ta");
  drop_non_verb(trial);
  if (unfound()) {
    LookUpFirst(s, {{3, u"da"},
                    VerbBase(2, 3),
                    {3, u"a"},
                    VerbBase(1, 3),
                    VerbBase(3, 3),
                    {4, u"la"},
                    {4, u"aa"}});
  }
  drop_non_verb(trial);
  if (unfound()) LookUpWord(s, 3, u"a");
  return s.FoundFlag > 0;
}

// -vat/-vät with a plural subject possible: a third-person plural verb.
bool PluralVerbs(State& s, SeventhBatch& b, int hint) {
  const RuleScope acts706(s);
  if (!Rule(s, kSeventh, 706, [&] { return EndsIn(s.LookupKey, u" vat vät ") && hint > 0; })) {
    return false;
  }
  if (InRange([&] { return s.token(-2) == u"ovat"; }) && FirstKept(s, {{1, u""}})) {
    s.PluralFlag = 1;
    return true;
  }
  if (EndsIn(s.LookupKey, u" isivat isivät ") &&
      FirstKept(s, {{6, u"la"}, {6, u"ea"}, {5, u"a"}, {6, u"a"}}, G::kVerb)) {
    s.PendingWord = u"would";
    return true;
  }
  if (InRange(
          [&] { return s.TargetIndex > 2 && InWordList(u" neet leet ", Right(s.token(-2), 4)); })) {
    hint = 2;
  }
  if (s.TargetIndex > 1 && LowerIs(s.slot(-1), u"many")) {
    hint = 2;
    s.PluralSubjectFlag = 1;
  }
  if (s.TargetIndex > 1 && (Contains(s.slot(-1), u" and ") || Contains(s.slot(-1), u" or "))) {
    hint = 2;
  }
  // "those" before a plural verb is its subject; it reads "they" only when
  // the verb is found.
  const bool those_subject = s.TargetIndex > 4 && s.slot(-3) == u"those";
  if (those_subject) hint = 2;
  if (!(s.PreviousClass < kClassVerb || s.PreviousClass == kClassOther || hint == 2)) return false;
  auto found_those = [&] {
    if (those_subject) s.setSlotAt(s.TargetIndex - 4, u"they");
    return true;
  };
  if (EndsIn(s.LookupKey, u" nevat nevät ") && FirstKept(s, {{5, u"a"}})) return found_those();
  // Three whole words with a stem of their own; each is taken only when its
  // verb is found.
  if (s.LookupKey == u"ehtivät") {
    if (!FirstKept(s, {{3, u"ä"}})) return false;
    s.VerbForm = 1;
    return true;
  }
  if (s.LookupKey == u"veisivät") {
    if (!FirstKept(s, {{7, u"iedä"}})) return false;
    s.PendingWord = u"would";
    return true;
  }
  if (s.LookupKey == u"pitenevät") return FirstKept(s, {{7, u"dentää"}}) > 0;
  if (!VatVerbSteps(s)) return false;
  if (EndsWith(b.entry_word, u"kin")) s.PendingWord += u" also";
  return found_those();
}

// -ten: a verb takes the -ing flag; another reading stays for the -n rules.
bool TenForms(State& s) {
  const RuleAct act711 = Rule(s, kSeventh, 711, [&] { return EndsIn(s.LookupKey, u" ten "); });
  if (!act711) return false;
  LookUpWord(s, 2, u"a");
  if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
    s.IngFormFlag = 1;
    return true;
  }
  return false;
}

bool JenGenitivePlural(State& s, SeventhBatch& b) {
  s.LookupKey = b.entry_word;
  const RuleScope acts713(s);
  if (!Rule(s, kSeventh, 713, [&] { return EndsIn(s.LookupKey, u" jen "); }) ||
      !FirstKept(s, {{3, u""}, {4, u"a"}, {4, u"ko"}, ParticipleVerb(3)})) {
    return false;
  }
  s.PluralFlag = 1;
  MarkGenitive(s);
  return true;
}

bool SinForms(State& s) {
  const RuleAct act714 = Rule(s, kSeventh, 714, [&] { return EndsIn(s.LookupKey, u" sin "); });
  if (!act714) return false;
  if (FirstKept(s, {VerbBase(2, 1)})) {
    s.PendingWord = u"i";
    return true;
  }
  if (!FirstKept(s, {{3, u"nen"}})) return false;
  s.PluralFlag = 1;
  MarkGenitive(s);
  return true;
}

// -jaan/-jään after an earlier word: "to" or a possessive, or an illative.
bool JaanForms(State& s) {
  const RuleScope acts717(s);
  if (!Rule(s, kSeventh, 717,
            [&] { return EndsIn(s.LookupKey, u" jaan jään ") && s.TargetIndex > 1; })) {
    return false;
  }
  if (s.genitive(-1) == 0 && FirstKept(s, {NounBase(4, 2)})) {
    const bool to = StartsWith(s.slot(-2), u"to ") || s.CurrentClass == kClassModifier;
    s.PendingWord = to ? u"to" : s.TrackedPossessive;
    return true;
  }
  return FirstKept(s, {NounBase(8, 0)}) > 0;
}

}  // namespace

bool SeventhUnFormAndPluralVerbRules(State& s, SeventhBatch& b) {
  if (UnForms(s)) return true;
  if (auto act702 = Rule(s, kSeventh, 702, [&] { return EndsIn(s.LookupKey, u" vatkin vätkin "); })) Cut(s, 3);
  if (auto act703 = Rule(s, kSeventh, 703, [&] { return EndsIn(s.LookupKey, u" pa pä "); })) Cut(s, 2);
  if (auto act704 = Rule(s, kSeventh, 704, [&] { return EndsIn(s.LookupKey, u" kaan kään "); })) Cut(s, 4);
  const int hint = PluralSubjectHint(s);
  if (hint < 0) return true;
  if (PluralVerbs(s, b, hint)) return true;
  s.LookupKey = b.entry_word;
  if (const RuleScope acts707(s); acts707.When(
          Rule(s, kSeventh, 707, [&] { return EndsIn(s.LookupKey, u" maankaan määnkään "); }) &&
          FirstKept(s, {VerbBase(1, 8)}))) {
    s.PendingWord = u"to";
    s.setSlot(0, s.slot(0) + u" at all");
    return true;
  }
  if (RunSuffixRules(s, kSaanToMina, kSeventh)) return true;
  if (TenForms(s)) return true;
  // A -ten word found as a noun goes on with its find: no rule before the
  // -n rules may append a second slot.
  if (s.FoundFlag > 0) {
    s.LookupKey = b.entry_word;
    return false;
  }
  if (RunSuffixRules(s, kTeen, kSeventh)) return true;
  if (JenGenitivePlural(s, b)) return true;
  if (SinForms(s)) return true;
  if (RunSuffixRules(s, kManAndJaan, kSeventh)) return true;
  if (JaanForms(s)) return true;
  return RunSuffixRules(s, kLastParticiples, kSeventh);
}

}  // namespace kelvor::analyser
