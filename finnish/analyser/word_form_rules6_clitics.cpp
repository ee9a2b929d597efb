// Sixth-batch rules for attenuative adjectives in -hko, purpose and
// translative forms, possessive suffixes of all persons, conditionals and
// participles with the clitic -kin, adverbs in -ittain, plural imperatives
// and polite requests, elatives read with a neighbouring word, and
// third-person plural verbs.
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

constexpr SuffixRule kVista[] = {
    {.rule = 603, .list = u" vista vistä ", .looks = {{2, u""}}},
};

constexpr SuffixRule kPossessivesAndTranslatives[] = {
    {.rule = 605, .list = u" ksensa ksensä ", .looks = {{6, u"s"}}, .pending = kTracked},
    {.rule = 606,
     .list = u" lleensa lleensä ",
     .looks = {{5, u"a"}},
     .conjugate = 2,
     .word_class = kClassPhrase,
     .before = u"to have "},
    {.rule = 607,
     .list = u"sisikin",
     .ending = E::kTail,
     .looks = {{7, u"a"}},
     .pending = u"would have also",
     .verb_form = 2},
    {.rule = 608,
     .list = u"seksi",
     .ending = E::kTail,
     .looks = {{5, u"nen"}},
     .pending = u"to be"},
    {.rule = 609, .list = u"lleen", .ending = E::kTail, .looks = {{5, u""}}, .pending = u"to"},
};

constexpr SuffixRule kGenitiveAndIttain[] = {
    {.rule = 611, .list = u" ten ", .looks = {{3, u"n"}}, .flags = kGenitive},
    {.rule = 612, .list = u" iaan iään ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 613,
     .list = u" sittain sittäin ",
     .looks = {{7, u"nen"}},
     .before = u"is by ",
     .after = u" standards"},
};

constexpr SuffixRule kPluralVerbsAndPurpose[] = {
    {.rule = 619, .list = u" nevat nevät ", .context = C::kAfterNoun, .looks = {{4, u"taa"}}},
    {.rule = 620,
     .list = u" ksemme ",
     .looks = {{6, u""}},
     .guard = G::kVerb,
     .pending = u"in order for us to"},
};

constexpr SuffixRule kGenitivesAndEssives[] = {
    {.rule = 622, .list = u" oisten öisten ", .looks = {{4, u"nen"}}, .flags = kGenitive},
    {.rule = 623, .list = u" rsi ", .looks = {{0, u"a"}}, .guard = G::kVerb},
    {.rule = 624,
     .list = u" stamme stämme ",
     .looks = {{6, u""}, {6, u"nen"}},
     .pending = u"from our"},
    {.rule = 625, .list = u" htaan htään ", .looks = {{4, u"das"}}, .flags = kGenitive},
    {.rule = 626, .list = u" aadin äädin ", .looks = {{3, u"ti"}}, .flags = kGenitive},
    {.rule = 627, .list = u" paiden päiden ", .looks = {{6, u"vas"}}, .flags = kGenitive | kPlural},
    {.rule = 628, .list = u" pana pänä ", .looks = {{3, u"i"}}, .pending = u"as"},
    {.rule = 629, .list = u" isikin ", .looks = {{6, u"a"}}, .pending = u"would also"},
    {.rule = 630,
     .list = u" ttukin ttykin ",
     .looks = {{7, u"a"}, {7, u"aa"}, {7, u"taa"}},
     .guard = G::kVerb,
     .pending = u"also",
     .verb_form = 3},
    {.rule = 631, .list = u" lankin länkin ", .looks = {{6, u"ta"}}, .pending = u"also"},
    {.rule = 632, .list = u" janakin jänäkin ", .looks = {{5, u""}}, .pending = u"also as"},
    {.rule = 633, .list = u" ksestasi ksestäsi ", .looks = {{8, u"s"}}, .pending = u"from your"},
};

constexpr SuffixRule kSejaan[] = {
    {.rule = 635,
     .list = u" sejaan sejään ",
     .context = C::kCapitalised,
     .looks = {{5, u"i"}},
     .flags = kPlural,
     .pending = kTracked},
};

constexpr SuffixRule kRequestsAndPossessives[] = {
    {.rule = 638,
     .list = u" athan äthän ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .word_class = kClassOther,
     .before = u"please "},
    {.rule = 639, .list = u" meni ", .looks = {{3, u"i"}}, .pending = u"my"},
    {.rule = 63902, .list = u" mesi ", .looks = {{3, u"i"}}, .pending = u"your"},
    {.rule = 640, .list = u" ssanne ssänne ", .looks = {{6, u""}}, .pending = u"in your"},
};

// Attenuative adjectives: "-ish" for an adjective in -y, otherwise "little".
bool Attenuative(State& s) {
  const RuleAct act601 = Rule(s, kBatch6, 601, [&] { return EndsIn(s.LookupKey, u" hko hkö "); });
  if (!act601) return false;
  if (!TryCandidates(s, {.looks = {{3, u""}, {4, u"ka"}}, .guard = G::kClass5})) return false;
  const std::u16string found = s.slot(0);
  if (EndsWith(found, u"y")) {
    s.setSlot(0, Left(found, Len(found) - 1) + u"ish");
  } else {
    s.setSlot(0, u"little " + found);
  }
  return true;
}

// A partitive after a past participle or a modifier; the purpose form
// -miseksi at the end of a sentence.
bool PartitiveAfterModifierAndPurpose(State& s) {
  if (auto act602 = Rule(s, kBatch6, 602, [&] {
        return EndsIn(s.LookupKey, u" aa ää ") && s.TargetIndex > 1 &&
               (s.mark(-1) == kMarkPastParticiple || s.PreviousClass == kClassModifier);
      })) {
    if (LookUp(s, 1, u"")) return true;
  }
  if (RunSuffixRules(s, kVista, kBatch6)) return true;
  if (auto act604 = Rule(s, kBatch6, 604, [&] {
        return EndsIn(s.LookupKey, u" miseksi ") && s.PreviousClass < kClassVerb &&
               s.SourceIndex + 2 >= s.SourceTokenCount;
      })) {
    if (LookUp(s, 5, u"nen")) {
      s.setSlot(0, u"for " + s.slot(0));
      s.CurrentClass = kClassAdposition;
      if (s.TargetIndex > 2) SetMarkAt(s, s.TargetIndex - 2, kMarkGenitive);
      return true;
    }
  }
  return false;
}

// -kemasta before another elative: a passive agent ("... by").
bool AgentBeforeElative(State& s) {
  const RuleScope acts610(s);
  if (!Rule(s, kBatch6, 610, [&] {
        return EndsIn(s.LookupKey, u" kemasta kemästä ") && TokenEndsIn(s.token(2), u" sta stä ");
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{7, u"hda"}}, .verb_form = 2, .after = u" by"});
}

// Adverbs in -ittain: "-wise".
bool WiseAdverb(State& s) {
  const RuleAct act614 = Rule(s, kBatch6, 614, [&] { return EndsIn(s.LookupKey, u" ttain ttäin "); });
  if (!act614) return false;
  if (!LookUp(s, 5, u"")) {
    FindNounBaseForm(s, 5, 5, u"");
    if (!Found(s)) FindNounBaseForm(s, 6, 5, u"");
  }
  if (!Found(s)) return false;
  s.setSlot(0, s.slot(0) + u"-wise");
  return true;
}

// -kaa/-kää: a partitive after a number, or a plural imperative ("please").
bool PartitiveOrImperativeKaa(State& s) {
  const RuleScope acts615(s);
  if (!Rule(s, kBatch6, 615, [&] {
        return EndsIn(s.LookupKey, u" kaa kää ") && !EndsIn(s.LookupKey, u" lkkaa lkkää ");
      })) {
    return false;
  }
  if (LookUp(s, 1, u"")) {
    if (s.TargetIndex > 2 && (InRange([&] { return NumberAbove0(s.slot(-2)); }) ||
                              InRange([&] { return NumberAbove0(s.token(-2)); }) ||
                              InRange([&] { return s.mark(-2) == kMarkNumeral; }))) {
      s.PluralFlag = 1;
    }
    return true;
  }
  if (!LookUpFirst(s, {{3, u"ata"}, {3, u"a"}})) return false;
  if (s.TargetIndex == 1 && IsVerb(s)) {
    s.setSlot(0, u"please " + s.slot(0));
    s.CurrentClass = kClassOther;
  }
  return true;
}

// Elatives read with a neighbouring word, and third-person plural verbs.
bool ElativesWithNeighbours(State& s) {
  if (auto act616 = Rule(s, kBatch6, 616, [&] {
        return EndsIn(s.LookupKey, u" sta stä ") && TokenEndsIn(s.token(2), u" nut nyt lut lyt ");
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"})) return true;
  }
  if (auto act617 = Rule(s, kBatch6, 617, [&] {
        return EndsIn(s.LookupKey, u" sta stä ") && s.PreviousClass != kClassVerb &&
               s.SourceIndex > 2 && InWordList(u" en et ette emme ", LowerCased(s.token(-2)));
      })) {
    if (LookUp(s, 0, u"a")) return true;
  }
  if (auto act618 = Rule(s, kBatch6, 618, [&] {
        return EndsIn(s.LookupKey, u" stivat stivät ") && CodesEnd(s, u"01") &&
               s.PreviousPluralFlag == 0;
      })) {
    if (TryCandidates(s, {.looks = {{4, u"aa"}}, .verb_form = 1})) return true;
  }
  return false;
}

bool PartitiveAfterNumeralMark(State& s) {
  const RuleScope acts621(s);
  if (!Rule(s, kBatch6, 621, [&] {
        return EndsIn(s.LookupKey, u" aista äistä ") && s.TargetIndex > 1 &&
               s.mark(-1) == kMarkNumeral;
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{3, u"nen"}}, .flags = kPlural});
}

// Past tense -oi before a word in -n, otherwise the third person.
bool PastOrPresentOi(State& s) {
  const RuleAct act634 = Rule(s, kBatch6, 634, [&] { return EndsIn(s.LookupKey, u" oi öi "); });
  if (!act634) return false;
  Trial trial(s);
  if (!Keep(s, trial, LookUp(s, 0, u"da") && IsVerb(s))) return false;
  if (InRange([&] { return EndsWith(s.token(2), u"n"); })) {
    s.VerbForm = 1;
  } else {
    s.PluralFlag = 1;
  }
  return true;
}

// The translative -vaksi at the end of a sentence: "to be", or "for".
bool TranslativeVaksi(State& s) {
  const RuleScope acts636(s);
  if (!Rule(s, kBatch6, 636, [&] {
        return s.PreviousPendingWord.empty() && EndsIn(s.LookupKey, u" vaksi väksi ") &&
               s.TargetIndex > 1 && s.PreviousClass < kClassVerb &&
               s.SourceIndex + 2 >= s.SourceTokenCount;
      })) {
    return false;
  }
  {
    Trial trial(s);
    if (LookUp(s, 5, u"a")) {
      if (IsVerb(s)) {
        s.PendingWord = u"to be";
        s.VerbForm = 2;
        return true;
      }
      trial.Undo();
    }
  }
  if (!LookUp(s, 3, u"")) return false;
  if (InRange([&] { return s.mark(-2) != kMarkPreposition && s.genitive(-2) == 0; })) {
    if (!StartsWith(s.slot(0), u"to be ")) s.setSlot(0, u"to be " + s.slot(0));
    s.CurrentClass = kClassOther;
    return true;
  }
  s.PendingWord = u"for";
  return true;
}

// -massaan: "in" + the past participle.
bool InessiveOfAgentParticiple(State& s) {
  const RuleScope acts637(s);
  if (!Rule(s, kBatch6, 637, [&] { return EndsIn(s.LookupKey, u" massaan mässään "); })) {
    return false;
  }
  FindVerbBaseForm(s, 1, 7, u"");
  if (!Found(s)) return false;
  Conjugate(s, 2);
  s.CurrentClass = kClassModifier;
  s.setSlot(0, u"in " + s.slot(0));
  return true;
}

}  // namespace

bool AttenuativeImperativeAndCliticRules(State& s, SixthBatch&) {
  return Attenuative(s) || PartitiveAfterModifierAndPurpose(s) ||
         RunSuffixRules(s, kPossessivesAndTranslatives, kBatch6) || AgentBeforeElative(s) ||
         RunSuffixRules(s, kGenitiveAndIttain, kBatch6) || WiseAdverb(s) ||
         PartitiveOrImperativeKaa(s) || ElativesWithNeighbours(s) ||
         RunSuffixRules(s, kPluralVerbsAndPurpose, kBatch6) || PartitiveAfterNumeralMark(s) ||
         RunSuffixRules(s, kGenitivesAndEssives, kBatch6) || PastOrPresentOi(s) ||
         RunSuffixRules(s, kSejaan, kBatch6) || TranslativeVaksi(s) ||
         InessiveOfAgentParticiple(s) || RunSuffixRules(s, kRequestsAndPossessives, kBatch6);
}

}  // namespace kelvor::analyser
