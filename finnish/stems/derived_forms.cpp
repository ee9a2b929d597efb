// Comparatives, -va participles, translatives in -vaksi and caritives: the
// dictionary word behind a derived Finnish form, and what the form adds in
// English ("more", "to be", "must", "should be", an -ing form, plural,
// genitive, "to").
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "finnish/stems/stem_candidates.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "AnalyseDerivedForm";

using analyser::kGenitive;
using analyser::kIngFlag;
using analyser::SuffixRule;
using stems::Cut;
using stems::Found;
using stems::NounTable;
using stems::TryFirst;
using stems::VerbTable;

constexpr char16_t kVaEndings[] = u" iva ivä ova övä eva evä uva yvä ava ävä ";

constexpr SuffixRule kComparativePartitiveAndTranslative[] = {
    {.rule = 102, .list = u" paa pää ", .looks = {{2, u"i"}, {4, u""}, {4, u"a"}, {6, u"nen"}}},
    {.rule = 103,
     .list = u" vaksi väksi viksi ",
     .looks = {{5, u""}, {5, u"a"}, {7, u"a"}, {7, u"la"}, {9, u"paa"}, {9, u"taa"}},
     .pending = u"to be",
     .verb_form = 2},
};

constexpr SuffixRule kCaritivesAndComparatives[] = {
    {.rule = 109, .list = u" tomat tömät tomin tomia tömiä ", .looks = {{5, u"on"}, {5, u"ön"}}},
    {.rule = 110, .list = u" van vän ", .looks = {{3, u"a"}}, .flags = kIngFlag},
    {.rule = 111, .list = u" paan pään ", .looks = {{3, u"i"}}, .pending = u"to"},
    {.rule = 112, .list = u" toman tömän ", .looks = {{5, u"on"}, {5, u"ön"}}, .flags = kGenitive},
    {.rule = 113, .list = u" mpi ", .looks = {{3, u""}}, .pending = u"more"},
};

// The verb in the slot becomes a modifier in -ing ("running").
void IngModifier(State& s) {
  s.IngFormFlag = 1;
  MakeIngForm(s);
  s.IngFormFlag = 0;
  s.CurrentClass = kClassModifier;
}

// "isommat": the comparative itself when the dictionary has it (plural),
// else "more" + the positive.
bool ComparativeStem(State& s) {
  const RuleScope acts101(s);
  if (!Rule(s, kProc, 101, [&] { return KeyEndsIn(s, u" mman mmän mmat mmät mmin ", 4); })) {
    return false;
  }
  const bool plural = KeyEndsIn(s, u" mmat mm\u00e4t ", 4);
  const std::u16string key = s.LookupKey;
  // Departs from the cuts below for a superlative in -imma- ("pienimmät",
  // "isoimmat"): the degree reader gives the superlative, where the cuts gave
  // the positive or "more" + the adjective ("Pienimmät lapset leikkivät."
  // gave "The small children play.", now "The smallest children play.").
  if (const RuleScope acts90701(s);
      acts90701.When(Rule(s, kProc, 90701,
                          [&] { return EndsWith(Left(Lower(key), Len(key) - 4), u"i"); }) &&
                     [&] {
                       Trial trial(s);
                       if (AnalyseDegreeForm(s) && EndsWith(Lower(s.slot(0)), u"est")) return true;
                       trial.Undo();
                       s.LookupKey = key;
                       return false;
                     }())) {
    if (plural) s.PluralFlag = 1;
    return true;
  }
  if (TryFirst(s, {Cut(3, u"pi"), Cut(5, u"empi"), Cut(5, u"ampi"), Cut(4, u"n"), Cut(4, u""),
                   Cut(4, u"a")})) {
    s.PluralFlag = 1;
    s.PendingWord.clear();
    return true;
  }
  if (TryFirst(s, {NounTable(6, 4, u""), NounTable(5, 4, u"")})) {
    s.setSlot(0, u"more " + s.slot(0));
    return true;
  }
  return false;
}

bool ParticipleTries(State& s) {
  return TryFirst(s, {VerbTable(6, 3, u"iin"), VerbTable(6, 3, u"tiin"), Cut(2, u"a")});
}

// The subject pronoun of a possessive determiner left before "on".
void DeterminerToSubject(State& s, int k) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kSubjects[] = {
      {u"my", u"i"}, {u"your", u"you"}, {u"our", u"we"}, {u"its", u"it"}, {u"his", u"he"},
  };
  for (const auto& [determiner, subject] : kSubjects) {
    if (InRange([&, determiner = determiner] { return s.slot(k) == determiner; })) {
      s.setSlot(k, subject);
      return;
    }
  }
}

// A -va participle after "on" ("must") or "olisi" ("should be").
bool ParticipleAfterAuxiliary(State& s) {
  const RuleScope acts104(s);
  if (!Rule(s, kProc, 104, [&] {
        return InWordList(u" iva ivä ova övä eva evä uva yvä ava ävä  via viä ",
                          Right(s.LookupKey, 3)) &&
               s.SourceIndex > 2;
      })) {
    return false;
  }
  if (const RuleScope acts10401(s);
      acts10401.When(Rule(s, kProc, 10401, [&] { return LowerIs(s.token(-2), u"on"); }) &&
                     ParticipleTries(s))) {
    s.IngFormFlag = 0;
    s.PendingWord.clear();
    s.setSlot(-2, u"must");
    if (auto act10404 = Rule(s, kProc, 10404, [&] { return CodesEnd(s, u"9895"); })) {
      DeterminerToSubject(s, -4);
    }
    return true;
  }
  if (const RuleScope acts10402(s);
      acts10402.When(Rule(s, kProc, 10402, [&] { return LowerIs(s.token(-2), u"olisi"); }) &&
                     ParticipleTries(s))) {
    s.VerbForm = 2;
    s.PendingWord.clear();
    s.setSlot(-2, u"should be");
    return true;
  }
  if (const RuleScope acts10403(s); acts10403.When(Rule(s, kProc, 10403,
                                                        [&] {
                                                          return s.SourceIndex > 4 &&
                                                                 LowerIs(s.token(-4), u"on") &&
                                                                 s.slot(-3) == u"is";
                                                        }) &&
                                                   ParticipleTries(s))) {
    s.CurrentClass = kClassOther;
    s.PendingWord.clear();
    s.setSlot(-4, u"must");
    return true;
  }
  return false;
}

// "juokseva": running.
bool ParticipleModifier(State& s) {
  const RuleScope acts105(s);
  if (!Rule(s, kProc, 105, [&] { return InWordList(kVaEndings, Right(s.LookupKey, 3)); })) {
    return false;
  }
  if (!TryFirst(s, {Cut(2, u""), Cut(6, u"aa"), Cut(2, u"a"), Cut(4, u"da"), Cut(2, u"da")})) {
    TryFirst(s, {VerbTable(6, 3, u"iin")});
    // The past passive of the finder is not wanted here.
    s.PendingWord.clear();
    s.VerbForm = 0;
  }
  if (!TryFirst(s, {VerbTable(1, 2, u"")})) return false;
  IngModifier(s);
  return true;
}

// "juoksevaan": to running; a word in -vaan that is no verb is left alone.
bool IllativeParticiple(State& s) {
  const RuleAct act106 = Rule(s, kProc, 106, [&] { return KeyEndsIn(s, u" vaan vään ", 4); });
  if (!act106) return false;
  if (auto act10601 = Rule(s, kProc, 10601, [&] { return Found(s); })) return true;
  Trial trial(s);
  LookUpWord(s, 4, u"a");
  if (!Found(s)) return false;
  if (s.CurrentClass != kClassVerb) {
    trial.Undo();
    return false;
  }
  IngModifier(s);
  s.PendingWord = u"to";
  return true;
}

// "juoksevien": of the runners, or of running.
bool GenitivePluralParticiple(State& s) {
  const RuleAct act107 = Rule(s, kProc, 107, [&] { return KeyEndsIn(s, u" vien ", 4); });
  if (!act107) return false;
  if (TryFirst(s, {Cut(3, u"a")})) {
    s.setGenitive(0, 1);
    s.PluralFlag = 1;
    return true;
  }
  Trial trial(s);
  LookUpWord(s, 4, u"a");
  if (!Found(s)) return false;
  if (s.CurrentClass != kClassVerb) {
    trial.Undo();
    return false;
  }
  IngModifier(s);
  s.setGenitive(0, 1);
  return true;
}

// "isommaksi": to be bigger.
bool TranslativeComparative(State& s) {
  const RuleScope acts108(s);
  if (!Rule(s, kProc, 108, [&] { return KeyEndsIn(s, u" mmaksi mmäksi mmiksi ", 6); }) ||
      !TryFirst(s, {Cut(6, u""), NounTable(6, 6, u""), NounTable(5, 6, u"")})) {
    return false;
  }
  s.PendingWord = u"to be more";
  return true;
}

}  // namespace

void AnalyseDerivedForm(State& s) {
  s.FoundFlag = 0;
  if (ComparativeStem(s) ||
      analyser::RunSuffixRules(s, kComparativePartitiveAndTranslative, kProc) ||
      ParticipleAfterAuxiliary(s) || ParticipleModifier(s) || IllativeParticiple(s) ||
      GenitivePluralParticiple(s) || TranslativeComparative(s)) {
    return;
  }
  analyser::RunSuffixRules(s, kCaritivesAndComparatives, kProc);
}

}  // namespace kelvor
