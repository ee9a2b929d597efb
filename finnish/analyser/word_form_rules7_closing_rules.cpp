// The closing rules of the seventh batch: its last restart and -tama
// participles, illatives read in context, the large family of words in -n
// (genitives, "I" with a verb, "I would"), the clitics -kaan and -koon
// (" size", "should"), -ttaan, the possessive -aan, -aistä, -laisia
// " resident", -hde, -sena "as", -tuttu and two -sta rules ("from").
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

constexpr char16_t kIllativeEndings[] = u" hin hön een iin aan oon uun yyn ään öön ";

constexpr SuffixRule kKaan[] = {
    {.rule = 806, .list = u" kaan kään ", .looks = {{4, u""}}},
};

constexpr SuffixRule kSingleEndings[] = {
    {.rule = 813, .list = u" hde ", .looks = {{2, u"tea"}}},
    {.rule = 814, .list = u" sena senä ", .looks = {{4, u"nen"}}, .pending = u"as"},
    {.rule = 815, .list = u" tuttu tytty ", .looks = {{4, u"a"}, {4, u"taa"}}, .verb_form = 3},
};

void Cut(State& s, long n) { s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - n); }

bool CapitalisedLaterWord(const State& s) {
  return BeginsWithCapital(s.token(0)) && s.SourceIndex > 2;
}

bool RestartAndTama(State& s, SeventhBatch& b) {
  s.PendingWord.clear();
  s.LookupKey = b.entry_word;
  const RuleScope acts801(s);
  if (!Rule(s, kSeventh, 801, [&] { return EndsIn(s.LookupKey, u" tama tämä "); }) ||
      !FirstKept(s, {{2, u"a"}}, G::kVerb)) {
    return false;
  }
  s.VerbForm = 2;
  ConjugateEnglishVerb(s);
  s.VerbForm = 0;
  s.CurrentClass = kClassModifier;
  return true;
}

// Whether the sentence around the word allows an illative reading: after
// another illative, or at the end of the sentence; never for a passive.
bool IllativeContextHolds(State& s) {
  const RuleAct act802 = Rule(s, kSeventh, 802, [] { return true; });
  if (!act802) return false;
  bool context = false;
  if (InRange([&] {
        return s.TargetIndex > 1 && InWordList(kIllativeEndings, Right(s.token(-2), 3));
      })) {
    context = true;
  }
  if (s.SourceIndex + 2 >= s.SourceTokenCount) context = true;
  if (EndsIn(s.LookupKey, u" taan tään daan dään laan lään ")) context = false;
  return context;
}

// Words in -n: genitives, first-person verbs, "I would".
bool NWords(State& s, SeventhBatch& b) {
  const RuleScope acts805(s);
  if (!Rule(s, kSeventh, 805,
            [&] { return EndsIn(s.LookupKey, u" n ") && !EndsIn(s.LookupKey, u" taan tään "); })) {
    return false;
  }
  auto unfound = [&] { return s.FoundFlag == 0; };
  auto verb_or_genitive = [&](std::u16string_view pronoun) {
    if (s.CurrentClass == kClassVerb) {
      s.PendingWord = pronoun;
    } else {
      MarkGenitive(s);
    }
    return true;
  };
  if (unfound() && EndsWith(s.LookupKey, u"isin") && FirstKept(s, {{4, u"a"}}, G::kVerb)) {
    s.PendingWord = u"I would " + b.held_text;
    return true;
  }
  if (unfound() && EndsIn(s.LookupKey, u" stan stän ") && FirstKept(s, {{1, u"a"}}, G::kVerb)) {
    s.PendingWord = u"I";
    return true;
  }
  {
    Trial trial(s);
    if (unfound()) LookUpFirst(s, {{1, u""}, {1, u"a"}});
    if (s.FoundFlag > 0 && s.CompoundRetryFlag > 0 && s.CurrentClass == kClassVerb) trial.Undo();
  }
  if (unfound()) {
    // The consonant before the last vowel doubled: "-nen" of a -nne- stem.
    const std::u16string doubled = Mid(s.LookupKey, Len(s.LookupKey) - 2, 2);
    LookUpFirst(s, {NounBase(1, 0), {2, u"i"}, {2, doubled.c_str()}, {2, u"taa"}});
  }
  if (s.FoundFlag > 0) return verb_or_genitive(u"I");
  {
    Trial trial(s);
    LookUpFirst(s, {NounBase(8, 0), NounBase(9, 0)});
    if (s.FoundFlag > 0) {
      if (s.CurrentClass < kClassVerb) {
        if (CapitalisedLaterWord(s)) s.PluralFlag = 0;
        return true;
      }
      if (s.CurrentClass == kClassModifier && s.PendingWord == u"to") return true;
      trial.Undo();
    }
  }
  s.LookupKey = b.entry_word;
  {
    Trial trial(s);
    LookUpFirst(s, {{1, u""}, {1, u"a"}, {2, u"koa"}, NounBase(1, 0), NounBase(2, 0)});
    if (s.FoundFlag > 0 && s.CurrentClass == kClassOther) trial.Undo();
  }
  s.LookupKey = b.entry_word;
  if (!EndsIn(s.LookupKey, u" an än ") && unfound()) FindVerbBaseForm(s, 2, 2, u"ti");
  if (unfound()) LookUpFirst(s, {VerbBase(1, 1), VerbBase(2, 1), NounBase(2, 0)});
  if (unfound() && EndsWith(s.LookupKey, u"isin") && FirstKept(s, {VerbBase(3, 1)})) {
    s.PendingWord = u"I would";
    return true;
  }
  if (unfound() && EndsWith(s.LookupKey, u"telisin") && FirstKept(s, {{7, u"ella"}})) {
    s.PendingWord = u"I would";
    return true;
  }
  if (unfound()) return false;
  if (CapitalisedLaterWord(s)) s.PluralFlag = 0;
  return verb_or_genitive(u"i");
}

// -kaan/-koon/-koot: " size", "should", or the word behind the clitic.
bool KoonForms(State& s, SeventhBatch& b) {
  const RuleScope acts807(s);
  if (!Rule(s, kSeventh, 807,
            [&] { return EndsIn(s.LookupKey, u" kaan kään koon köön koot kööt "); })) {
    return false;
  }
  if (FirstKept(s, {{4, u""}})) {
    s.setSlot(0, s.slot(0) + u" size");
    if (EndsWith(s.LookupKey, u"t")) {
      s.PluralFlag = 1;
    } else {
      MarkGenitive(s);
    }
    return true;
  }
  if (FirstKept(s, {{1, u""}})) {
    MarkGenitive(s);
    return true;
  }
  if (EndsIn(s.LookupKey, u" aakaan ääkään ") && FirstKept(s, {{5, u"ta"}})) return true;
  if (FirstKept(s, {{4, u"a"}, {4, u""}})) {
    const std::u16string before_last = Mid(s.LookupKey, Len(s.LookupKey) - 1, 1);
    if (before_last != u"a" && before_last != u"ä") {
      s.setSlot(0, u"should " + s.slot(0));
      s.CurrentClass = kClassOther;
    }
    return true;
  }
  if (FirstKept(s, {NounBase(4, 4)}) || FirstKept(s, {NounBase(7, 4)})) return true;
  if (FirstKept(s, {NounBase(8, 4), NounBase(9, 4)})) {
    s.PendingWord = u"to";
    return true;
  }
  Cut(s, 4);
  if (Contains(u" paa paä ", Right(s.LookupKey, 3) + u" ") && FirstKept(s, {{2, u"i"}}))
    return true;
  if (InWordList(s.CaseEndings, Right(s.LookupKey, 3)) && FirstKept(s, {NounCase()})) return true;
  if (EndsIn(s.LookupKey, u" nut nyt ") && FirstKept(s, {VerbBase(4, 0)})) {
    if (InRange([&] { return s.slot(-2) == u"not"; })) s.setSlot(-2, u"did not");
    if (!StartsWith(s.slot(0), u"be ")) s.VerbForm = 0;
    return true;
  }
  const bool koon = EndsIn(b.entry_word, u" koon köön koot kööt ");
  if (FirstKept(s, {VerbBase(1, 0), NounBase(1, 0), VerbBase(3, 0)})) return true;
  if (!koon && FirstKept(s, {ParticipleVerb(0)})) return true;
  if (FirstKept(s, {NounBase(3, 0), NounBase(2, 0), {0, u"a"}})) return true;
  s.LookupKey = b.entry_word;
  return false;
}

bool TtaanForms(State& s) {
  const RuleAct act809 = Rule(s, kSeventh, 809, [&] { return EndsIn(s.LookupKey, u" ttaan ttään "); });
  if (!act809) return false;
  if (FirstKept(s, {{2, u""}})) {
    s.PendingWord = u"to";
    return true;
  }
  if (FirstKept(s, {NounBase(7, 0)})) return true;
  if (!FirstKept(s, {NounBase(7, 2)})) return false;
  s.PendingWord = s.TrackedPossessive;
  return true;
}

// -aan in an illative context: a possessive noun, or "after having" + verb.
bool PossessiveAan(State& s, bool illative_context) {
  const RuleScope acts810(s);
  if (!Rule(s, kSeventh, 810,
            [&] { return EndsIn(s.LookupKey, u" aan ään ") && illative_context; })) {
    return false;
  }
  if (FirstKept(s, {{3, u""}, NounBase(5, 3), NounBase(6, 3)})) {
    s.PendingWord = s.TrackedPossessive;
    return true;
  }
  if (!FirstKept(s, {{5, u"a"}, VerbBase(6, 4, u"iin")})) return false;
  s.VerbForm = 2;
  s.PendingWord = u"after having ";
  return true;
}

bool AistaForms(State& s) {
  const RuleAct act811 = Rule(s, kSeventh, 811, [&] { return EndsIn(s.LookupKey, u" aista äistä "); });
  if (!act811) return false;
  if (FirstKept(s, {{5, u"a"}, {4, u""}})) {
    s.PendingWord = u"from";
    return true;
  }
  return FirstKept(s, {{3, u"nen"}}) > 0;
}

bool LaisiaResidents(State& s) {
  const RuleScope acts812(s);
  if (!Rule(s, kSeventh, 812, [&] { return EndsIn(s.LookupKey, u" laisia läisiä "); }) ||
      !FirstKept(s, {{6, u""}})) {
    return false;
  }
  if (s.slot(0) == u"eagle") s.setSlot(0, u"Kotka");
  s.setSlot(0, s.slot(0) + u" resident");
  s.PluralFlag = 1;
  return true;
}

// Elatives after a verb or a genitive, and after another elative.
bool StaElatives(State& s) {
  auto sta = [&] { return EndsIn(s.LookupKey, u" sta stä "); };
  if (auto act816 = Rule(s, kSeventh, 816, [&] {
        return sta() && s.TargetIndex > 1 && (s.PreviousClass == kClassVerb || s.genitive(-1) > 0);
      })) {
    if (FirstKept(s, {{3, u"nen"}})) return true;
    if (FirstKept(s, {{3, u""}})) {
      s.PendingWord = u"from";
      return true;
    }
  }
  const RuleScope acts817(s);
  if (!Rule(s, kSeventh, 817, [&] {
        return sta() && s.SourceIndex > 2 && InWordList(u" sta stä ", Right(s.token(-2), 3));
      })) {
    return false;
  }
  LookUpWord(s, 3, u"");
  if (s.FoundFlag == 0 && Mid(s.LookupKey, Len(s.LookupKey) - 3, 1) == u"i") {
    FindNounBaseForm(s, 6, 3, u"");
  }
  if (s.FoundFlag == 0) LookUpFirst(s, {NounBase(5, 3), NounBase(6, 3)});
  if (s.FoundFlag == 0) return false;
  s.PendingWord = u"from";
  return true;
}

}  // namespace

bool SeventhClosingRules(State& s, SeventhBatch& b) {
  if (RestartAndTama(s, b)) return true;
  bool illative_context = IllativeContextHolds(s);
  if (const RuleScope acts803(s); acts803.When(
          Rule(s, kSeventh, 803,
               [&] {
                 return EndsIn(s.LookupKey, kIllativeEndings, Ending::kIn, 3) && illative_context;
               }) &&
          FirstKept(s, {NounBase(8, 0), NounBase(9, 0), NounBase(1, 0)}))) {
    return true;
  }
  b.held_text.clear();
  if (auto act804 = Rule(s, kSeventh, 804,
           [&] { return EndsIn(s.LookupKey, u" pa pä ") || EndsWith(s.LookupKey, u"kin"); })) {
    if (EndsIn(s.LookupKey, u" pa pä ")) Cut(s, 2);
    if (EndsWith(s.LookupKey, u"kin")) {
      Cut(s, 3);
      b.held_text = u"also";
    }
  }
  if (NWords(s, b)) return true;
  s.LookupKey = b.entry_word;
  if (RunSuffixRules(s, kKaan, kSeventh)) return true;
  if (KoonForms(s, b)) return true;
  if (auto act808 = Rule(s, kSeventh, 808, [&] { return EndsIn(s.LookupKey, u" maan mään "); })) {
    illative_context = false;
  }
  if (TtaanForms(s)) return true;
  if (PossessiveAan(s, illative_context)) return true;
  if (AistaForms(s)) return true;
  if (LaisiaResidents(s)) return true;
  if (RunSuffixRules(s, kSingleEndings, kSeventh)) return true;
  return StaElatives(s);
}

}  // namespace kelvor::analyser
