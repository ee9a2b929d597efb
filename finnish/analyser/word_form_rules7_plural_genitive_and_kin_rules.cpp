// The seventh batch's plural and genitive endings (-kein "with", -sten,
// -kaiden, -ksen ...), the imperative plural -kaa, the clitic -kin in its
// many combinations ("also", "also as", "would also", "those which" ...),
// -tomiksi "to be", -tavana "is being", the passive conditional -aisiin
// "would be", -tui, -tane and the genitive -in of a capitalised word.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules7.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

constexpr SuffixRule kPluralAndGenitiveEndings[] = {
    {.rule = 601, .list = u" kein ", .looks = {{3, u"ki"}}, .flags = kPlural, .pending = u"with"},
    {.rule = 602, .list = u" kuja kyjä ", .looks = {{3, u"ku"}, {3, u"ky"}}, .flags = kPlural},
    {.rule = 603, .list = u" arkun ", .looks = {{2, u"ku"}}, .flags = kGenitive},
    {.rule = 604,
     .list = u" sten ",
     .looks = {{3, u""}, {3, u"a"}, {3, u"et"}, {4, u"nen"}},
     .flags = kGenitive | kPlural},
    {.rule = 605, .list = u" kisaan ", .looks = {{6, u""}}, .after = u" competition"},
    {.rule = 606, .list = u" jesten ", .looks = {{6, u"i"}}, .flags = kGenitive | kPlural},
};

constexpr SuffixRule kKinAfterEndings[] = {
    {.rule = 608,
     .list = u" tkin ",
     .looks = {{4, u""}, NounBase(3, 3)},
     .flags = kPlural,
     .pending = u"also"},
    {.rule = 609, .list = u" aankin äänkin ", .looks = {{6, u"i"}}, .pending = u"also as"},
    {.rule = 610, .list = u" matkin mätkin ", .looks = {{6, u"pi"}}, .before = u"also "},
};

constexpr SuffixRule kTomiksiToKset[] = {
    {.rule = 613,
     .list = u" tomiksi tömiksi ",
     .looks = {{7, u"on"}, {7, u"ön"}},
     .pending = u"to be"},
    {.rule = 614, .list = u" set ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 615, .list = u" tuinta tyintä ", .looks = {{5, u"tu"}}, .flags = kPlural},
    {.rule = 616, .list = u" kaiden käiden ", .looks = {{6, u"e"}}, .flags = kPlural | kGenitive},
    {.rule = 617, .list = u" ksen ", .looks = {{4, u"s"}}, .flags = kGenitive},
    {.rule = 618, .list = u" kset ", .looks = {{4, u"s"}}, .flags = kPlural},
};

constexpr SuffixRule kAisiin[] = {
    {.rule = 620,
     .list = u" aisiin äisiin ",
     .looks = {VerbBase(3, 2), VerbBase(6, 6, u"iin")},
     .pending = u"would be",
     .verb_form = 2},
};

constexpr SuffixRule kTtenToTane[] = {
    {.rule = 621, .list = u" tten ", .looks = {NounBase(6, 4), NounBase(5, 4)}, .flags = kGenitive},
    {.rule = 622, .list = u" lista listä ", .looks = {{3, u"nen"}}},
    {.rule = 623, .list = u" tui tyi ", .looks = {{1, u"a"}}, .verb_form = 1},
    {.rule = 624, .list = u" tane täne ", .looks = {VerbBase(5, 0, u"et")}, .verb_form = 2},
};

constexpr SuffixRule kTuin[] = {
    {.rule = 626, .list = u" tuin tyin ", .looks = {ParticipleVerb(2)}, .flags = kGenitive},
};

void Cut(State& s, long n) { s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - n); }

bool KaaImperativePlural(State& s) {
  const RuleScope acts607(s);
  if (!Rule(s, kSeventh, 607, [&] { return EndsIn(s.LookupKey, u" kaa kää "); }) ||
      !FirstKept(s, {{3, u"da"}, {3, u""}, {3, u"a"}, VerbBase(1, 3)})) {
    return false;
  }
  s.PluralFlag = 0;
  return true;
}

bool NakinForms(State& s) {
  const RuleAct act611 = Rule(s, kSeventh, 611, [&] { return EndsIn(s.LookupKey, u" nakin näkin "); });
  if (!act611) return false;
  if (FirstKept(s, {{5, u""}})) {
    s.PendingWord = u"also on";
    return true;
  }
  if (!FirstKept(s, {NounBase(6, 5), NounBase(5, 5)})) return false;
  s.PendingWord = u"also as";
  return true;
}

bool Leave(State& s, std::u16string_view pending) {
  s.PendingWord = pending;
  return true;
}

// The clitic -kin on the whole word.
bool KinOnWholeWord(State& s) {
  const std::u16string& w = s.LookupKey;
  if (EndsWith(w, u"isikin") && FirstKept(s, {{6, u"la"}, {7, u"a"}}))
    return Leave(s, u"would also");
  if (EndsIn(w, u" tiinkin ") && FirstKept(s, {VerbBase(6, 3)})) return true;
  if (EndsIn(w, u" paakin pääkin ") && FirstKept(s, {{5, u"i"}})) return Leave(s, u"also to");
  if (EndsIn(w, u" nuttakin nyttäkin ") && FirstKept(s, {VerbBase(4, 5)})) {
    ConjugateEnglishVerb(s);
    s.setSlot(0, u"those which " + s.slot(0));
    s.PendingWord = u"also";
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    return true;
  }
  if (EndsIn(w, u" taankin täänkin daankin däänkin laankin läänkin ") &&
      FirstKept(s, {VerbBase(6, 6, u"iin"), VerbBase(6, 6, u"tiin")})) {
    return Leave(s, u"are also");
  }
  if (EndsIn(w, u" aakin ääkin ") && FirstKept(s, {VerbBase(1, 3)})) return Leave(s, u"also");
  if (s.FoundFlag == 0 && FirstKept(s, {NounBase(1, 0)})) {
    MarkGenitive(s);
    return true;
  }
  if (FirstKept(s, {{3, u""}, NounBase(2, 3), NounBase(7, 3)})) return Leave(s, u"also");
  if (FirstKept(s, {VerbBase(2, 3)})) {
    s.VerbForm = 1;
    return Leave(s, u"also");
  }
  if (FirstKept(s, {VerbBase(4, 6, u"ut"), VerbBase(4, 6, u"yt")})) {
    s.VerbForm = 2;
    return Leave(s, u"also");
  }
  return false;
}

// The word without its -kin: the first find of the steps below gives "also".
bool KinCutOff(State& s) {
  Cut(s, 3);
  const std::u16string& w = s.LookupKey;
  if (EndsIn(w, u" sittain sittäin ") && FirstKept(s, {{7, u"nen"}})) {
    s.setSlot(0, u"is even by " + s.slot(0) + u" standards");
    return true;
  }
  auto unfound = [&] { return s.FoundFlag == 0; };
  if (EndsIn(w, u" ita itä oja eja ejä sia siä ")) FirstKept(s, {NounBase(4, 0)});
  if (unfound() && EndsIn(w, u" aa ää ") && FirstKept(s, {{1, u""}})) s.PluralFlag = 1;
  if (unfound() && EndsIn(w, u" sia siä ") && FirstKept(s, {{3, u"nen"}})) s.PluralFlag = 1;
  if (unfound() && EndsIn(w, u" aa ää ee ii oo uu öö yy ") && FirstKept(s, {VerbBase(1, 1)})) {
    s.PluralFlag = 1;
  }
  if (unfound() && EndsIn(w, u" uu yy ") && FirstKept(s, {{1, u"ä"}})) s.PluralFlag = 1;
  if (unfound() && EndsIn(w, u" uun yyn ") && FirstKept(s, {{2, u""}})) return Leave(s, u"also to");
  if (unfound() && EndsWith(w, u"t") && FirstKept(s, {{1, u""}})) s.PluralFlag = 1;
  if (unfound() && InWordList(s.CaseEndings, Right(w, 3)) && FirstKept(s, {NounCase()})) {
    return Leave(s, u"also " + s.PendingWord);
  }
  if (unfound()) {
    FirstKept(s, {NounBase(4, 0), NounBase(1, 0), NounBase(7, 0), NounBase(8, 0), NounBase(9, 0),
                  VerbBase(1, 1), VerbBase(1, 0)});
  }
  if (unfound() && EndsWith(w, u"t") && FirstKept(s, {NounBase(3, 0)})) s.PluralFlag = 1;
  if (unfound() && EndsWith(w, u"mmin")) FirstKept(s, {{3, u"pi"}, {4, u"n"}});
  if (unfound() && EndsIn(w, u" tuja tyjä ")) FirstKept(s, {ParticipleVerb(2)});
  if (unfound() && EndsIn(w, u" man män ")) FirstKept(s, {{3, u"pi"}});
  if (unfound() && EndsIn(w, u" simmat simmät ") && FirstKept(s, {{6, u"nen"}})) s.PluralFlag = 1;
  if (unfound()) return false;
  return Leave(s, u"also");
}

bool KinClitic(State& s, SeventhBatch& b) {
  const RuleAct act612 = Rule(s, kSeventh, 612, [&] { return EndsIn(s.LookupKey, u" kin "); });
  if (!act612) return false;
  if (KinOnWholeWord(s) || KinCutOff(s)) return true;
  s.LookupKey = b.entry_word;
  return false;
}

// -tavana: "is being"/"are being" + the participle; the essive of a noun "as".
bool TavanaForms(State& s) {
  const RuleScope acts619(s);
  if (!Rule(s, kSeventh, 619, [&] { return EndsIn(s.LookupKey, u" tavana tävänä "); })) {
    return false;
  }
  if (FirstKept(s, {{2, u""}})) return Leave(s, u"as");
  if (!FirstKept(s, {{6, u""}, {6, u"a"}, {6, u"la"}})) return false;
  if (StartsWith(s.slot(0), u"be ")) s.setSlot(0, Mid(s.slot(0), 4));
  s.VerbForm = 2;
  return Leave(s, s.PreviousPluralFlag == 0 ? u"is being" : u"are being");
}

// A capitalised word in -in: an illative, or the genitive of a name.
bool CapitalisedIn(State& s) {
  const RuleScope acts625(s);
  if (!Rule(s, kSeventh, 625,
            [&] { return EndsWith(s.LookupKey, u"in") && BeginsWithCapital(s.token(0)); })) {
    return false;
  }
  if (FirstKept(s, {NounBase(8, 0)})) return true;
  if (!FirstKept(s, {{2, u""}})) return false;
  MarkGenitive(s);
  return true;
}

}  // namespace

bool SeventhPluralGenitiveAndKinRules(State& s, SeventhBatch& b) {
  if (RunSuffixRules(s, kPluralAndGenitiveEndings, kSeventh)) return true;
  if (KaaImperativePlural(s)) return true;
  if (RunSuffixRules(s, kKinAfterEndings, kSeventh)) return true;
  if (NakinForms(s)) return true;
  if (KinClitic(s, b)) return true;
  if (RunSuffixRules(s, kTomiksiToKset, kSeventh)) return true;
  const bool tavana = TavanaForms(s) || RunSuffixRules(s, kAisiin, kSeventh);
  if (tavana) return true;
  s.LookupKey = b.entry_word;
  if (RunSuffixRules(s, kTtenToTane, kSeventh)) return true;
  if (CapitalisedIn(s)) return true;
  return RunSuffixRules(s, kTuin, kSeventh);
}

}  // namespace kelvor::analyser
