// The seventh batch's -lleen, comparative plurals in -pia, past passive
// participles in -tun/-tu, the third infinitive -maan ("to"), -ein "with",
// -sen, illatives, -han as an ending ("to") and as a clitic ("of course"),
// -umassa, -tettavana "as", the present participle -va ("must" or an -ing
// form), -hen, clitic cuts and the past passive -tiin ("was"/"were").
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules7.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using G = Guard;

constexpr SuffixRule kTuAndAa[] = {
    {.rule = 504, .list = u" tu ty du dy ", .looks = {{1, u"a"}, ParticipleVerb(0)}},
    {.rule = 505, .list = u" aa ää ", .looks = {{1, u"ta"}}, .guard = G::kNoVerb, .flags = kEach},
};

constexpr SuffixRule kEinAndSen[] = {
    {.rule = 508,
     .list = u" ein ",
     .looks = {{3, u"i"}, {2, u""}},
     .flags = kPlural,
     .pending = u"with"},
};

constexpr SuffixRule kIllatives[] = {
    {.rule = 510, .list = u" teiseen ", .looks = {{7, u"de"}}, .pending = u"to"},
    {.rule = 511,
     .list = u" oihiin öihiin ",
     .looks = {{5, u""}},
     .flags = kPlural,
     .pending = u"to"},
    {.rule = 512, .list = u" een ", .looks = {NounBase(1, 0)}},
};

void Cut(State& s, long n) { s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - n); }

bool Lleen(State& s, SeventhBatch& b) {
  const RuleAct act501 = Rule(s, kSeventh, 501, [&] { return EndsIn(s.LookupKey, u" lleen "); });
  if (!act501) return false;
  if (FirstKept(s, {NounCase(2)})) return true;
  s.LookupKey = b.entry_word;
  return false;
}

// -pia/-piä: a comparative plural; found through the -nen stem, "more".
bool PiaComparatives(State& s) {
  const RuleAct act502 = Rule(s, kSeventh, 502, [&] { return EndsIn(s.LookupKey, u" pia piä "); });
  if (!act502) return false;
  if (FirstKept(s, {{1, u""}, {5, u"empi"}})) return true;
  if (!FirstKept(s, {{6, u"nen"}})) return false;
  s.PendingWord = u"more";
  return true;
}

// -tun/-dun: the genitive of a past passive participle, a modifier.
bool PassiveParticipleGenitive(State& s) {
  const RuleScope acts503(s);
  if (!Rule(s, kSeventh, 503, [&] { return EndsIn(s.LookupKey, u" dun dyn tun tyn lun "); })) {
    return false;
  }
  if (!FirstKept(s, {{3, u"tu"}, {1, u""}, {2, u"a"}, ParticipleVerb(1)}, G::kVerb) &&
      !FirstKept(s, {{4, u"taa"}, {4, u"aa"}}, G::kVerb)) {
    return false;
  }
  s.VerbForm = 2;
  ConjugateEnglishVerb(s);
  s.VerbForm = 0;
  s.CurrentClass = kClassModifier;
  MarkGenitive(s);
  return true;
}

// The third infinitive -maan: "to" + the verb, in its many stems.
bool MaanInfinitive(State& s, SeventhBatch& b) {
  const RuleAct act506 = Rule(s, kSeventh, 506, [&] { return EndsIn(s.LookupKey, u" maan mään "); });
  if (!act506) return false;
  const std::u16string to = b.held_text.empty() ? u"to" : b.held_text + u" to";
  auto leave_with = [&](const std::u16string& pending) {
    s.PendingWord = pending;
    return true;
  };
  if (s.CompoundRetryFlag > 0 && FirstKept(s, {{2, u""}})) return leave_with(u"to");
  if (FirstKept(s, {{1, u""}})) {
    MarkGenitive(s);
    return true;
  }
  if ((s.PreviousClass == kClassVerb || s.TargetIndex < 2) && FirstKept(s, {{4, u"a"}, {2, u""}})) {
    return leave_with(to);
  }
  if (CodesEnd(s, u"05") && InRange([&] { return EndsIn(s.token(-2), u" tu ty du dy "); }) &&
      FirstKept(s, {{2, u""}})) {
    return leave_with(to);
  }
  if (FirstKept(s, {{4, u"a"}, {4, u"ta"}, {5, u"ta"}, {7, u"data"}}, G::kVerb))
    return leave_with(to);
  if (FirstKept(s, {{2, u""}}, G::kClass5)) return leave_with(to);
  if (FirstKept(s, {{4, u"a"}, {4, u"da"}})) return leave_with(u"to");
  if (FirstKept(s, {NounBase(8, 0)})) return true;
  LookUpFirst(s, {{4, u"da"}, {4, u""}, {4, u"ata"}, VerbBase(1, 4), {8, u"della"}});
  // Only while nothing is found: a second find would leave a second slot.
  if (s.FoundFlag == 0 && EndsIn(s.LookupKey, u" kaisemaan kaisemään ")) {
    LookUpWord(s, 9, u"gaista");
  }
  if (s.FoundFlag > 0) return leave_with(to);
  return false;
}

bool AaAfterPlural(State& s) {
  const RuleScope acts507(s);
  return Rule(s, kSeventh, 507,
              [&] {
                return EndsIn(s.LookupKey, u" aa ää ") && s.TargetIndex > 1 &&
                       s.PreviousPluralFlag > 0 && s.PreviousClass < kClassVerb;
              }) &&
         FirstKept(s, {{1, u"ta"}, VerbBase(1, 1)}) > 0;
}

// -sen: a -nen word, or the stem as a modifier; a genitive either way.
bool SenGenitive(State& s) {
  const RuleAct act509 = Rule(s, kSeventh, 509, [&] { return EndsIn(s.LookupKey, u" sen "); });
  if (!act509) return false;
  if (!FirstKept(s, {{3, u"nen"}})) {
    if (!FirstKept(s, {{3, u""}})) return false;
    s.CurrentClass = kClassModifier;
  }
  MarkGenitive(s);
  return true;
}

// -han/-hän: an illative ("to"), a verb with the clitic ("of course"), a
// plural, or a case form behind the clitic.
bool HanForms(State& s, SeventhBatch& b) {
  const RuleAct act513 = Rule(s, kSeventh, 513, [&] { return EndsIn(s.LookupKey, u" han hän "); });
  if (!act513) return false;
  if (s.FoundFlag == 0 && FirstKept(s, {NounBase(8, 0)})) {
    s.PendingWord = u"to";
    return true;
  }
  bool found = FirstKept(s, {{3, u""}}) > 0;
  if (!found && FirstKept(s, {VerbBase(2, 3)})) {
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassOther;
    s.VerbForm = 0;
    found = true;
  }
  if (found) {
    s.setSlot(0, u"of course " + s.slot(0));
    return true;
  }
  if (FirstKept(s, {{4, u"a"}})) {
    s.PluralFlag = 1;
    return true;
  }
  Cut(s, 3);
  if ((InWordList(s.CaseEndings, Right(s.LookupKey, 3)) || EndsIn(s.LookupKey, u" na nä ")) &&
      FirstKept(s, {NounCase()})) {
    return true;
  }
  s.LookupKey = b.entry_word;
  return false;
}

bool Umassa(State& s) {
  const RuleScope acts514(s);
  if (!Rule(s, kSeventh, 514,
            [&] {
              return EndsIn(s.LookupKey, u" umassa ymässä ") && s.TargetIndex > 1 &&
                     s.genitive(-1) > 0;
            }) ||
      !FirstKept(s, {{3, u""}})) {
    return false;
  }
  s.PendingWord = u"in";
  return true;
}

// -tettavana "as"; the present participle -va: "must" after "is"/"are",
// kept after "have to", otherwise its -ing form as a modifier.
bool TettavanaAndVa(State& s) {
  const std::u16string kept_word = s.LookupKey;
  bool done = false;
  if (auto act515 = Rule(s, kSeventh, 515, [&] { return EndsIn(s.LookupKey, u" tettavana tettävänä "); })) {
    Cut(s, 2);
    s.PendingWord = u"as";
    done = FirstKept(s, {{0, u""}}) > 0;
  }
  if (auto act516 = !done ? Rule(s, kSeventh, 516,
                    [&] { return EndsIn(s.LookupKey, u" va vä ") && s.SourceIndex > 2; }) : RuleNotTried()) {
    if (!FirstKept(s, {{2, u"a"}})) FirstKept(s, {kDerivedForm});
    s.VerbForm = 0;
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
      const bool has_before = InRange([&] { return s.TargetIndex > 2; });
      const std::u16string before = has_before ? s.slot(-2) : u"";
      if (has_before && (before == u"is" || before == u"are")) {
        s.setSlot(-2, u"must");
      } else if (!(has_before && (EndsWith(before, u" must") || before == u"have to" ||
                                  before == u"has to" || before == u"had to"))) {
        MakeIngFormHere(s);
        s.VerbForm = 0;
        s.CurrentClass = kClassModifier;
      }
    }
    done = s.FoundFlag > 0;
  }
  if (done) return true;
  s.LookupKey = kept_word;
  s.PendingWord.clear();
  return false;
}

// -hen: a genitive, a plural genitive of an -s word, or an illative.
bool HenForms(State& s, SeventhBatch& b) {
  const RuleAct act517 = Rule(s, kSeventh, 517, [&] { return EndsIn(s.LookupKey, u" hen "); });
  if (!act517) return false;
  if (FirstKept(s, {{1, u""}}, G::kNoVerb)) {
    MarkGenitive(s);
    return true;
  }
  if (FirstKept(s, {{3, u"s"}})) {
    MarkGenitive(s);
    s.PluralFlag = 1;
    return true;
  }
  if (FirstKept(s, {NounCase()})) {
    s.PendingWord = u"to";
    return true;
  }
  s.LookupKey = b.entry_word;
  if (!FirstKept(s, {{2, u"i"}})) return false;
  MarkGenitive(s);
  return true;
}

// Clitics and a partitive -a that stand in the way of the -tiin rule.
void CutsBeforeTiin(State& s) {
  const RuleAct act518 = Rule(s, kSeventh, 518, [] { return true; });
  if (!act518) return;
  if (EndsIn(s.LookupKey, u" hkoa hköä ")) Cut(s, 1);
  if (EndsIn(s.LookupKey, u" tiinkaan tiinkään ")) Cut(s, 4);
  if (EndsIn(s.LookupKey, u" pa pä ")) Cut(s, 2);
  if (EndsIn(s.LookupKey, u" han hän ")) Cut(s, 3);
}

// -tiin: the past passive, "was"/"were" + the participle.
bool PastPassive(State& s) {
  const RuleAct act519 = Rule(s, kSeventh, 519, [&] { return EndsIn(s.LookupKey, u" tiin "); });
  if (!act519) return false;
  auto was = [](int plural) { return plural == 0 ? u"was" : u"were"; };
  if (s.FoundFlag == 0 && FirstKept(s, {{4, u"da"}, {6, u"aa"}, {6, u"kaa"}})) {
    s.VerbForm = 2;
    s.PendingWord = was(s.PreviousPluralFlag);
  }
  if (s.FoundFlag == 0) FirstKept(s, {VerbBase(6, 0)});
  if (s.FoundFlag == 0 && FirstKept(s, {{3, u"aa"}})) {
    s.VerbForm = 2;
    s.PendingWord = was(s.PluralSubjectFlag);
  }
  if (s.FoundFlag > 0) {
    if (StartsWith(s.slot(0), u"be ")) {
      s.setSlot(0, s.PendingWord + u" " + Mid(s.slot(0), 4));
      s.CurrentClass = kClassOther;
    }
    return true;
  }
  return FirstKept(s, {NounBase(8, 0)}) > 0;
}

}  // namespace

bool SeventhComparativeAndIllativeRules(State& s, SeventhBatch& b) {
  if (Lleen(s, b)) return true;
  if (PiaComparatives(s)) return true;
  if (PassiveParticipleGenitive(s)) return true;
  if (RunSuffixRules(s, kTuAndAa, kSeventh)) return true;
  if (MaanInfinitive(s, b)) return true;
  s.LookupKey = b.entry_word;
  if (AaAfterPlural(s)) return true;
  if (RunSuffixRules(s, kEinAndSen, kSeventh)) return true;
  if (SenGenitive(s)) return true;
  if (RunSuffixRules(s, kIllatives, kSeventh)) return true;
  if (HanForms(s, b)) return true;
  if (Umassa(s)) return true;
  if (TettavanaAndVa(s)) return true;
  if (HenForms(s, b)) return true;
  CutsBeforeTiin(s);
  if (PastPassive(s)) return true;
  s.LookupKey = b.entry_word;
  return false;
}

}  // namespace kelvor::analyser
