// Sixth-batch rules for comparative ablatives, the obligation form -tettava,
// past and passive participles, the clitic -kaan and the form -tuaan, the
// -nut participle with its auxiliaries, and a first run of case endings.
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

constexpr SuffixRule kPastAndParticiples[] = {
    {.rule = 104, .list = u" oi öi ", .looks = {{1, u"a"}}, .verb_form = 1},
};

constexpr SuffixRule kParticiplesAndGenitives[] = {
    {.rule = 106, .list = u" lleet ", .looks = {{3, u"a"}, {7, u"ella"}}, .verb_form = 2},
    {.rule = 107, .list = u" leet ", .looks = {{6, u"ella"}}, .verb_form = 2},
    {.rule = 108,
     .list = u" nnoin nnöin ",
     .looks = {{4, u"ta"}},
     .flags = kPlural,
     .pending = u"at"},
    {.rule = 109, .list = u" don dön ", .looks = {{3, u"to"}}, .flags = kGenitive},
    {.rule = 110, .list = u" sista sistä ", .looks = {{3, u""}}, .pending = u"from"},
    {.rule = 111, .list = u" ttaamassa ttäämässä ", .looks = {{8, u"ata"}}, .flags = kIngFlag},
    {.rule = 112, .list = u" yksen uksen ", .looks = {{4, u"s"}}, .flags = kGenitive},
    {.rule = 113, .list = u" jia jiä ", .looks = {{2, u"ata"}}},
    {.rule = 114,
     .list = u" mansa mänsä ",
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .pending = kTracked,
     .verb_form = 3},
};

constexpr SuffixRule kIllativeOfJa[] = {
    {.rule = 119, .list = u" jaan jään ", .looks = {{2, u""}}, .pending = u"to"},
};

constexpr SuffixRule kPartitivesAndPlurals[] = {
    {.rule = 121, .list = u" uutta yyttä ", .looks = {{3, u"s"}}},
    {.rule = 122, .list = u" aton ätön ", .looks = {{2, u"to"}}, .flags = kGenitive},
    {.rule = 123, .list = u" ta tä ", .looks = {{1, u"taa"}}},
    {.rule = 124, .list = u" keissa ", .looks = {{6, u"e"}}, .flags = kPlural, .pending = u"in"},
    {.rule = 125, .list = u" lusta lystä ", .looks = {{2, u""}}},
    {.rule = 126, .list = u" joi jöi ", .looks = {{2, u"aa"}}, .verb_form = 1},
};

constexpr SuffixRule kParticiplesAndPossessives[] = {
    {.rule = 129,
     .list = u" ttu tty idu idy ",
     .looks = {{3, u"a"}, {1, u"aa"}, {5, u"taa"}},
     .verb_form = 3},
    {.rule = 130, .list = u" tiemme ", .looks = {{5, u"a"}}, .flags = kPlural, .pending = u"our"},
    {.rule = 131, .list = u" taita täitä ", .looks = {{5, u"das"}}, .flags = kPlural},
    {.rule = 132, .list = u" ten ", .looks = {{1, u""}}, .flags = kGenitive},
    {.rule = 133,
     .list = u" miin ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .verb_form = 2,
     .after = u" by"},
    {.rule = 134, .list = u" doista döistä ", .looks = {{6, u"ta"}}},
    {.rule = 135, .list = u" toja töjä ", .looks = {{3, u"to"}}, .flags = kPlural},
    {.rule = 136, .list = u" tujen tyjen ", .looks = {{3, u""}}, .flags = kGenitive},
    {.rule = 137,
     .list = u" attiin ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .pending = u"was",
     .verb_form = 2},
};

constexpr SuffixRule kPluralGenitivesAndEndings[] = {
    {.rule = 139, .list = u" oiden öiden ", .looks = {{4, u""}}, .flags = kGenitive | kPlural},
    {.rule = 140, .list = u" jat jät ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 141, .list = u" rin ", .looks = {{2, u"ä"}}, .flags = kPlural | kGenitive},
    {.rule = 142, .list = u" viin ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 143, .list = u" jistaankin jistäänkin ", .looks = {{9, u"a"}}, .pending = u"also"},
    {.rule = 144, .list = u" sina sinä ", .looks = {{4, u"nen"}}, .pending = u"as"},
    {.rule = 145, .list = u" vista vistä ", .looks = {{0, u"a"}}},
    {.rule = 146,
     .list = u" laisten läisten ",
     .looks = {{4, u"nen"}},
     .flags = kPlural | kGenitive},
    {.rule = 147, .list = u" nemaan nemään ", .looks = {{5, u"taa"}}, .pending = u"to"},
    {.rule = 148, .list = u" ioiden iöiden ", .looks = {{6, u"a"}}, .flags = kPlural},
};

// The obligation form -tettava after a noun or a phrase: "has to", "have
// to", or "would have to be" after "would be".
bool ObligationForm(State& s) {
  const RuleScope acts105(s);
  if (!Rule(s, kBatch6, 105, [&] {
        return EndsIn(s.LookupKey, u" tettava tettävä ") &&
               (CodesEnd(s, u"01") || CodesEnd(s, u"09"));
      })) {
    return false;
  }
  Trial trial(s);
  if (!Keep(s, trial, LookUpFirst(s, {{6, u"a"}, {6, u"aa"}, {6, u"taa"}}) && IsVerb(s))) {
    return false;
  }
  const std::u16string auxiliary = s.PreviousPluralFlag > 0 ? u"have to " : u"has to ";
  if (InRange([&] { return s.TargetIndex > 4 && InWordList(u" is are ", s.slot(-4)); })) {
    s.setSlot(-4, auxiliary);
    return true;
  }
  if (InRange([&] { return s.TargetIndex > 2 && s.slot(-2) == u"would be"; })) {
    s.setSlot(-2, u"would have to be");
    s.VerbForm = 2;
    if (StartsWith(s.slot(0), u"be ")) {
      s.setSlot(-2, u"would have to");
      s.VerbForm = 0;
    }
    return true;
  }
  s.setSlot(0, auxiliary + s.slot(0));
  s.CurrentClass = kClassOther;
  return true;
}

bool ComparativeAndShortWordRules(State& s) {
  if (auto act101 = Rule(s, kBatch6, 101,
           [&] { return EndsIn(s.LookupKey, u" malta mältä ", E::kInsideList, 5); })) {
    if (TryCandidates(s, {.looks = {{5, u"pi"}}, .pending = u"from"})) return true;
  }
  if (auto act102 = Rule(s, kBatch6, 102,
           [&] { return EndsIn(s.LookupKey, u"aä", E::kInsideList, 1) && Len(s.LookupKey) < 6; })) {
    if (TryCandidates(s, {.looks = {{0, u"ta"}}, .guard = G::kVerb})) return true;
  }
  // An elative after a noun; a modifier found for the stem gives way to the
  // word itself with "-a".
  if (auto act103 = Rule(s, kBatch6, 103,
           [&] { return EndsIn(s.LookupKey, u" sta stä ") && s.PreviousClass == kClassNoun; })) {
    Trial trial(s);
    if (LookUp(s, 2, u"") && s.CurrentClass == kClassModifier) {
      trial.Undo();
      LookUp(s, 0, u"a");
    }
    if (Found(s)) return true;
  }
  return RunSuffixRules(s, kPastAndParticiples, kBatch6) || ObligationForm(s);
}

// -mista after a genitive, before another elative: a participle read as a
// modifier ("from").
bool ElativeOfAgentParticiple(State& s) {
  const RuleScope acts115(s);
  if (!Rule(s, kBatch6, 115, [&] {
        return EndsIn(s.LookupKey, u" mista mistä ") && s.TargetIndex > 1 && s.genitive(-1) > 0 &&
               TokenEndsIn(s.token(2), u" sta stä ");
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{5, u"a"}},
                           .guard = G::kVerb,
                           .pending = u"from",
                           .conjugate = 2,
                           .word_class = kClassModifier});
}

// -sta before a word in -aa/-ää: the next word's stem must be a word too.
bool ElativeBeforePartitive(State& s, SixthBatch& b) {
  const RuleScope acts116(s);
  if (!Rule(s, kBatch6, 116, [&] {
        return EndsIn(s.LookupKey, u" sta stä ") && EndsIn(s.token(2), u"aaää", E::kInsideList, 2);
      })) {
    return false;
  }
  b.BatchEntryWord = s.LookupKey;
  Trial trial(s);
  s.LookupKey = Lower(s.token(2));
  const bool next_found = LookUp(s, 1, u"");
  if (next_found) trial.Undo();
  s.LookupKey = b.BatchEntryWord;
  return next_found && LookUp(s, 2, u"");
}

// -nut/-lut/-sut: the past participle, with the auxiliary before it made
// perfect and "after" made "after he was" for a -tuaan form.
bool PastParticipleNut(State& s) {
  const RuleScope acts120(s);
  if (!Rule(s, kBatch6, 120, [&] { return EndsIn(s.LookupKey, u" nut nyt lut lyt sut syt "); })) {
    return false;
  }
  if (!EndsWith(s.LookupKey, u"tellyt") && LookUp(s, 1, u"")) {
    s.PluralFlag = 1;
    return true;
  }
  if (EndsIn(s.LookupKey, u" sut syt ")) {
    LookUpFirst(s, {{3, u"ta"}, {3, u"a"}, {2, u"a"}, {7, u"ata"}});
    if (Found(s) && IsVerb(s)) s.VerbForm = 2;
  }
  if (!Found(s)) FindVerbBaseForm(s, 4, 0, u"");
  if (!Found(s) && EndsWith(s.LookupKey, u"kaissut")) LookUp(s, 7, u"gaistaa");
  if (!Found(s)) return false;
  if (s.TargetIndex > 2) {
    if (InRange([&] { return LowerIs(s.token(-2), u"onko"); })) s.setSlot(-2, u"have you");
    const std::u16string previous = s.slot(-2);
    if (previous == u"no" || previous == u"not") {
      s.setSlot(-2, s.PluralSubjectFlag == 0 ? u"has not" : u"have not");
    }
    if (s.slot(-2) == u"is not") s.setSlot(-2, u"has not");
  }
  if (s.PendingWord != u"after") return true;
  if (StartsWith(s.slot(0), u"be ")) s.setSlot(0, Mid(s.slot(0), 4));
  const std::u16string after =
      SubjectOfTracked(s, u"after they were", u"after he was", u"after it was");
  if (!after.empty()) s.PendingWord = after;
  if (InRange([&] { return InWordList(u" their his its ", s.slot(-2)); })) {
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 2, kCodeLeaveAlone);
  }
  return true;
}

// The -nut rule and the clitic cuts before it; every word that goes on from
// here is the entry word again with no pending word.
bool CliticCutsAndNutParticiple(State& s, SixthBatch& b) {
  if (auto act117 = Rule(s, kBatch6, 117, [&] { return EndsIn(s.LookupKey, u" utkaan ytkään "); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 4);
  }
  if (auto act118 = Rule(s, kBatch6, 118, [&] { return EndsIn(s.LookupKey, u" tuaan tyään "); })) {
    s.PendingWord = u"after";
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 5);
  }
  if (RunSuffixRules(s, kIllativeOfJa, kBatch6)) return true;
  if (PastParticipleNut(s)) return true;
  s.PendingWord.clear();
  s.LookupKey = b.BatchEntryWord;
  return false;
}

// The elative before an object pronoun, and after a modifier.
bool ElativeInContext(State& s) {
  if (auto act127 = Rule(s, kBatch6, 127, [&] {
        return EndsIn(s.LookupKey, u" sta stä ") &&
               InWordList(u" minua sinua meitä heitä häntä sitä ", s.token(2));
      })) {
    if (LookUp(s, 0, u"a")) return true;
  }
  if (auto act128 = Rule(s, kBatch6, 128, [&] {
        return EndsIn(s.LookupKey, u" sta stä ") && s.TargetIndex > 1 &&
               InWordList(s.ModifierWords, s.slot(-1));
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"})) return true;
  }
  return false;
}

// The essive -mana: a noun "as", or an agent participle read as a passive
// ("as written by").
bool EssiveOrAgentParticiple(State& s) {
  const RuleAct act138 = Rule(s, kBatch6, 138, [&] { return EndsIn(s.LookupKey, u" mana mänä "); });
  if (!act138) return false;
  if (LookUpFirst(s, {{2, u""}, {4, u"n"}})) {
    s.PendingWord = u"as";
    return true;
  }
  if (!LookUpFirst(s, {{4, u""}, {4, u"da"}, {4, u"ata"}})) FindVerbBaseForm(s, 1, 4, u"");
  if (!Found(s)) return false;
  s.PendingWord = u"as";
  Conjugate(s, 2);
  s.setSlot(0, u"as " + s.slot(0) + u" by");
  s.CurrentClass = kClassAgentParticiple;
  return true;
}

}  // namespace

bool ParticipleAndFirstCaseRules(State& s, SixthBatch& b) {
  return ComparativeAndShortWordRules(s) || RunSuffixRules(s, kParticiplesAndGenitives, kBatch6) ||
         ElativeOfAgentParticiple(s) || ElativeBeforePartitive(s, b) ||
         CliticCutsAndNutParticiple(s, b) || RunSuffixRules(s, kPartitivesAndPlurals, kBatch6) ||
         ElativeInContext(s) || RunSuffixRules(s, kParticiplesAndPossessives, kBatch6) ||
         EssiveOrAgentParticiple(s) || RunSuffixRules(s, kPluralGenitivesAndEndings, kBatch6);
}

}  // namespace kelvor::analyser
