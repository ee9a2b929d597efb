// Sixth-batch rules for forms of -minen nouns ("to", "for" or "when" with an
// -ing form), partitive plurals, third-person and numeral agreement of -aa
// forms, -jaan read as a possessive, first- and second-person past forms,
// and the last genitive and comparative stems of the batch.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules6.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::analyser {

namespace {

using namespace batch6;
using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kMinenForms[] = {
    {.rule = 801, .list = u" doin döin ", .looks = {{4, u"ta"}}, .flags = kGenitive},
    // The flag is left at 1 after the -ing form.
    {.rule = 802,
     .list = u" miseen ",
     .looks = {{6, u"a"}},
     .flags = kIngForm | kIngFlag,
     .pending = u"for",
     .word_class = kClassModifier},
    {.rule = 803,
     .list = u" lessa lessä ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .flags = kIngForm,
     .word_class = kClassOther,
     .before = u"when "},
    {.rule = 804,
     .list = u" deista deistä ",
     .looks = {{6, u"ti"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 805,
     .list = u" duttu dytty ",
     .looks = {{5, u"tua"}, {5, u"tyä"}},
     .guard = G::kVerb,
     .verb_form = 3},
    {.rule = 806, .list = u" semmista semmistä ", .looks = {{8, u"nen"}}, .pending = u"from"},
};

constexpr SuffixRule kMmillaan[] = {
    {.rule = 808, .list = u" mmillaan mmillään ", .looks = {{8, u"n"}}, .pending = u"at its"},
};

constexpr SuffixRule kAista[] = {
    {.rule = 810, .list = u" aista äistä ", .looks = {{3, u"nen"}}},
};

constexpr SuffixRule kPluralPartitives[] = {
    {.rule = 812,
     .list = u" impia impiä ",
     .looks = {{1, u""}, {5, u"a"}},
     .guard = G::kClass5,
     .flags = kPlural},
    {.rule = 813, .list = u" pia piä ", .looks = {{2, u"a"}}, .flags = kPlural},
};

constexpr SuffixRule kIllativesAndPlurals[] = {
    {.rule = 816, .list = u" kiin ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 817, .list = u" oiten öiten ", .looks = {{3, u"n"}, {3, u"nmpi"}}, .flags = kPlural},
    {.rule = 818, .list = u" dat dät ", .looks = {{3, u"ta"}}, .flags = kPlural},
};

constexpr SuffixRule kPartitivesAndInessives[] = {
    {.rule = 821, .list = u" iaa iää ", .looks = {{2, u"ta"}}, .flags = kPlural},
    {.rule = 822, .list = u" mattomassa mättömässä ", .looks = {{7, u"on"}}, .pending = u"in"},
    {.rule = 823,
     .list = u"lisää",
     .ending = E::kWhole,
     .context = C::kAfterNoun,
     .looks = {{1, u"ta"}},
     .flags = kPlural},
};

constexpr SuffixRule kPluralAndConditional[] = {
    {.rule = 826, .list = u" tut tyt ", .looks = {{2, u"tu"}, {2, u"ty"}}, .flags = kPlural},
    {.rule = 827, .list = u" lisi ", .looks = {{6, u"ella"}}, .pending = u"would"},
};

constexpr SuffixRule kFirstAndSecondPersonPast[] = {
    {.rule = 829, .list = u" stuin ", .looks = {{2, u"a"}}, .pending = u"i", .verb_form = 1},
    {.rule = 830, .list = u" stuit ", .looks = {{2, u"a"}}, .pending = u"you", .verb_form = 1},
};

constexpr SuffixRule kIllativesAndParticiple[] = {
    {.rule = 833, .list = u" aiseen äiseen ", .looks = {{4, u"nen"}}, .pending = u"to"},
    {.rule = 834, .list = u" mpiin ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 835,
     .list = u" llun llyn ",
     .looks = {{2, u"a"}},
     .guard = G::kVerb,
     .conjugate = 2,
     .word_class = kClassModifier},
};

constexpr SuffixRule kGenitivesAndComparative[] = {
    {.rule = 837, .list = u" tyn lun ", .looks = {{1, u""}, {3, u"tu"}}, .flags = kGenitive},
    {.rule = 838, .list = u" lenpa lenpä ", .looks = {{7, u"ella"}}, .pending = u"i"},
};

constexpr SuffixRule kLastEndings[] = {
    {.rule = 840, .list = u" loita löitä ", .looks = {{3, u""}}, .flags = kPlural},
    {.rule = 841, .list = u" ttua ttyä ", .looks = {{1, u""}}},
};

// -vin: a superlative ("most") or the genitive of a -pa noun.
bool SuperlativeOrGenitiveVin(State& s) {
  const RuleAct act807 = Rule(s, kBatch6, 807, [&] { return EndsIn(s.LookupKey, u" vin "); });
  if (!act807) return false;
  if (LookUp(s, 2, u"a")) {
    if (s.CurrentClass == kClassModifier) s.PendingWord = u"most";
    return true;
  }
  if (!LookUp(s, 3, u"pa")) return false;
  s.setGenitive(0, 1);
  return true;
}

// -tta: an abessive-looking partitive; after a numeral "Nu" a plural.
bool TtaAfterNumeral(State& s) {
  const RuleScope acts809(s);
  if (!Rule(s, kBatch6, 809,
            [&] { return EndsIn(s.LookupKey, u" tta ttä ") && s.TargetIndex > 1; })) {
    return false;
  }
  {
    Trial trial(s);
    if (LookUpFirst(s, {{3, u""}, {3, u"s"}, {3, u"si"}})) {
      if (s.CurrentClass < kClassVerb) return true;
      trial.Undo();
    }
  }
  if (s.mark(-1) == kMarkNumeral && LookUp(s, 3, u"s")) {
    s.PluralFlag = 1;
    return true;
  }
  return false;
}

// -aa after "he", "she" or "it", or after a numeral: a plural partitive or
// the third person.
bool AaAfterPronounOrNumeral(State& s) {
  const RuleScope acts811(s);
  if (!Rule(s, kBatch6, 811,
            [&] { return EndsIn(s.LookupKey, u" aa ää ") && s.TargetIndex > 1; })) {
    return false;
  }
  if (InWordList(u" he she it ", s.slot(-1)) && LookUpFirst(s, {{0, u"da"}, {1, u"ta"}})) {
    s.PluralFlag = 1;
    return true;
  }
  if (s.mark(-1) == kMarkNumeral && LookUp(s, 1, u"")) {
    s.PluralFlag = 1;
    return true;
  }
  return false;
}

// -teita: a plural partitive, or a noun found by the base-form finder.
bool PluralPartitiveTeita(State& s) {
  const RuleAct act814 = Rule(s, kBatch6, 814, [&] { return EndsIn(s.LookupKey, u" teita teitä "); });
  if (!act814) return false;
  if (LookUpFirst(s, {{3, u""}, {5, u"re"}, {5, u"e"}})) {
    s.PluralFlag = 1;
    return true;
  }
  FindNounBaseForm(s, 4, 0, u"");
  return Found(s);
}

// -jaan as a possessive.
bool PossessiveJaan(State& s) {
  const RuleAct act815 = Rule(s, kBatch6, 815, [&] { return EndsIn(s.LookupKey, u" jaan jään "); });
  if (!act815) return false;
  FindNounBaseForm(s, 4, 2, u"");
  if (!Found(s)) return false;
  s.PendingWord = s.TrackedPossessive;
  return true;
}

// Elatives after an auxiliary or after a word that left a preposition.
bool ElativesAfterAuxiliaryOrPreposition(State& s) {
  if (auto act819 = Rule(s, kBatch6, 819,
           [&] { return CodesEnd(s, u"95") && EndsIn(s.LookupKey, u" sta stä "); })) {
    if (LookUp(s, 2, u"")) return true;
  }
  if (auto act820 = Rule(s, kBatch6, 820, [&] {
        return !s.PreviousPendingWord.empty() && CodesEnd(s, u"01") &&
               EndsIn(s.LookupKey, u" sta stä ");
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .guard = G::kClass5, .pending = u"from"})) {
      return true;
    }
  }
  return false;
}

// -aa read as a verb after the word named before it, or as a noun.
bool AaVerbOrNoun(State& s) {
  if (auto act824 = Rule(s, kBatch6, 824, [&] {
        return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" aa ää ") &&
               LowerIs(s.token(-2), s.PreviousHeadword);
      })) {
    FindVerbBaseForm(s, 1, 0, u"");
    if (Found(s)) return true;
  }
  if (auto act825 = Rule(s, kBatch6, 825, [&] { return EndsIn(s.LookupKey, u" aa ää "); })) {
    FindNounBaseForm(s, 7, 0, u"");
    if (Found(s)) return true;
  }
  return false;
}

bool VerbAfterPlainNoun(State& s) {
  const RuleScope acts828(s);
  if (!Rule(s, kBatch6, 828, [&] {
        if (!CodesEnd(s, u"01") || s.mark(-1) == kMarkNumeral || s.genitive(-1) != 0 ||
            !EndsIn(s.LookupKey, u" aa ää ")) {
          return false;
        }
        const std::u16string previous = s.token(-2);
        return !previous.empty() && !EndsIn(Right(previous, 1), u" a ä ");
      })) {
    return false;
  }
  FindVerbBaseForm(s, 1, 0, u"");
  return Found(s);
}

// The illative plural -hin; a month stays singular.
bool IllativeHin(State& s) {
  const RuleAct act831 = Rule(s, kBatch6, 831, [&] { return EndsIn(s.LookupKey, u" hin "); });
  if (!act831) return false;
  if (!LookUp(s, 3, u"")) return false;
  s.PendingWord = u"to";
  s.PluralFlag = InWordList(s.MonthWords, s.slot(0)) ? 0 : 1;
  return true;
}

bool ConditionalLisi(State& s) {
  const RuleAct act832 = Rule(s, kBatch6, 832, [&] { return EndsIn(s.LookupKey, u" lisi "); });
  if (!act832) return false;
  Trial trial(s);
  FindVerbBaseForm(s, 3, 0, u"");
  return Keep(s, trial, Found(s) && IsVerb(s));
}

// -uaan: "after has" + the past participle.
bool AfterPerfect(State& s) {
  const RuleAct act836 = Rule(s, kBatch6, 836, [&] { return EndsIn(s.LookupKey, u" uaan yään "); });
  if (!act836) return false;
  FindVerbBaseForm(s, 6, 4, u"iin");
  if (!Found(s)) return false;
  s.PendingWord.clear();
  Conjugate(s, 2);
  s.setSlot(0, u"after has " + s.slot(0));
  if (CodesEnd(s, u"98")) s.setSlot(-2, u"");
  s.CurrentClass = kClassAdposition;
  return true;
}

// A partitive after "few", "many" or "all": a plural.
bool PartitiveAfterQuantity(State& s) {
  const RuleScope acts839(s);
  if (!Rule(s, kBatch6, 839, [&] {
        return EndsIn(s.LookupKey, u"aä", E::kInsideList, 1) && s.TargetIndex > 1 &&
               InWordList(u" few many all ", s.slot(-1));
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{1, u""}}, .flags = kPlural});
}

}  // namespace

bool MinenPartitiveAndPossessiveRules(State& s, SixthBatch&) {
  return RunSuffixRules(s, kMinenForms, kBatch6) || SuperlativeOrGenitiveVin(s) ||
         RunSuffixRules(s, kMmillaan, kBatch6) || TtaAfterNumeral(s) ||
         RunSuffixRules(s, kAista, kBatch6) || AaAfterPronounOrNumeral(s) ||
         RunSuffixRules(s, kPluralPartitives, kBatch6) || PluralPartitiveTeita(s) ||
         PossessiveJaan(s) || RunSuffixRules(s, kIllativesAndPlurals, kBatch6) ||
         ElativesAfterAuxiliaryOrPreposition(s) ||
         RunSuffixRules(s, kPartitivesAndInessives, kBatch6) || AaVerbOrNoun(s) ||
         RunSuffixRules(s, kPluralAndConditional, kBatch6) || VerbAfterPlainNoun(s) ||
         RunSuffixRules(s, kFirstAndSecondPersonPast, kBatch6) || IllativeHin(s) ||
         ConditionalLisi(s) || RunSuffixRules(s, kIllativesAndParticiple, kBatch6) ||
         AfterPerfect(s) || RunSuffixRules(s, kGenitivesAndComparative, kBatch6) ||
         PartitiveAfterQuantity(s) || RunSuffixRules(s, kLastEndings, kBatch6);
}

}  // namespace kelvor::analyser
