// Sixth-batch rules for plural illatives and elatives, past participles used
// as verbs or modifiers, conditional, possessive and genitive forms, the
// -iaan possessive that merges a preceding modifier, the temporal -essa, and
// four whole words.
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

constexpr SuffixRule kIllativesAndParticiples[] = {
    {.rule = 701,
     .list = u" oihin öihin uihin yihin ",
     .looks = {{4, u""}, {5, u"a"}, {4, u"u"}, {4, u"y"}},
     .flags = kPlural,
     .pending = u"to"},
    {.rule = 702, .list = u" tavan tävän ", .looks = {{1, u""}}, .flags = kGenitive},
    {.rule = 703,
     .list = u" uillenne ",
     .looks = {{7, u""}},
     .flags = kPlural,
     .pending = u"to your"},
    {.rule = 704, .list = u" ton tön ", .looks = {{2, u"to"}, {2, u"tö"}}, .flags = kGenitive},
    {.rule = 705,
     .list = u" voin vöin ",
     .looks = {{3, u"ata"}},
     .guard = G::kVerb,
     .pending = u"I",
     .verb_form = 1},
    {.rule = 706,
     .list = u" sia siä ",
     .looks = {{2, u"a"}},
     .guard = G::kBelow3Or5,
     .flags = kPlural},
    {.rule = 707,
     .list = u" vina vinä ",
     .looks = {{3, u"a"}},
     .guard = G::kClass5,
     .pending = u"as"},
    {.rule = 708,
     .list = u" lisesta lisestä ",
     .looks = {{6, u"linen"}},
     .guard = G::kClass5,
     .pending = u"from"},
    {.rule = 709, .list = u" jia jiä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 710,
     .list = u" kaistaisi käistäisi ",
     .looks = {{9, u"gaistaa"}},
     .pending = u"would"},
    {.rule = 711, .list = u" stoi stöi ", .looks = {{0, u"da"}}},
};

constexpr SuffixRule kPastAndGenitives[] = {
    {.rule = 714, .list = u" kui kyi ", .looks = {{1, u"a"}}, .verb_form = 1},
    {.rule = 715,
     .list = u" eiden ",
     .looks = {{5, u"a"}, {5, u"la"}},
     .guard = G::kVerb,
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 716, .list = u" vuonna ", .looks = {{3, u"si"}}, .pending = u"during"},
    {.rule = 717,
     .list = u" dyn ",
     .looks = {{2, u"a"}},
     .guard = G::kVerb,
     .flags = kGenitive,
     .verb_form = 3,
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 718,
     .list = u"yhdestäkin",
     .ending = E::kWhole,
     .looks = {{9, u"ksi"}},
     .pending = u"from also"},
    {.rule = 719,
     .list = u" eisten oisten öisten ",
     .looks = {{5, u""}},
     .flags = kGenitive | kPlural},
};

constexpr SuffixRule kElativesAndPartitives[] = {
    {.rule = 721,
     .list = u" smaista smäistä ",
     .looks = {{4, u"a"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 722, .list = u" aita äitä ", .looks = {{3, u"s"}}, .flags = kPlural},
    {.rule = 723, .list = u" aisten äisten ", .looks = {{4, u"nen"}}, .flags = kGenitive | kPlural},
    {.rule = 724, .list = u" kee ", .looks = {{1, u"a"}}, .flags = kPlural},
};

constexpr SuffixRule kWholeWords[] = {
    {.rule = 726, .list = u"ovia", .ending = E::kTail, .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 727, .list = u"kolmeen", .ending = E::kWhole, .looks = {{2, u""}}, .pending = u"to"},
};

constexpr SuffixRule kGenitiveAndPlural[] = {
    {.rule = 730, .list = u" audan äydän ", .looks = {{3, u"ta"}}, .flags = kGenitive},
    {.rule = 731, .list = u" put pyt ", .looks = {{2, u"pu"}, {2, u"py"}}, .flags = kPlural},
};

constexpr SuffixRule kPossessivesAndGenitives[] = {
    {.rule = 733,
     .list = u"velkojaan",
     .ending = E::kWhole,
     .looks = {{2, u""}},
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 734, .list = u" iaan iään ", .looks = {{2, u"s"}}, .flags = kGenitive},
    {.rule = 734, .looks = {{2, u""}}, .flags = kFollowOn, .pending = u"to"},
    {.rule = 735, .list = u" vien ", .looks = {{3, u"a"}}, .flags = kPlural | kGenitive},
};

constexpr SuffixRule kPastHti[] = {
    {.rule = 737, .list = u" hti ", .looks = {{0, u"a"}}, .guard = G::kVerb, .verb_form = 1},
};

constexpr SuffixRule kVista[] = {
    {.rule = 739, .list = u" vista vistä ", .looks = {{3, u""}}, .pending = u"from"},
    {.rule = 739,
     .looks = {{4, u"a"}},
     .guard = G::kClass5,
     .flags = kFollowOn,
     .pending = u"from"},
};

// The possessive -iaan; a modifier in -ia before it joins it in one slot.
bool PossessiveMergingModifier(State& s) {
  const RuleAct act712 = Rule(s, kBatch6, 712, [&] { return EndsIn(s.LookupKey, u" iaan iään "); });
  if (!act712) return false;
  if (!LookUp(s, 3, u"")) return false;
  if (InRange([&] {
        return s.TargetIndex > 2 && TokenEndsIn(s.token(-2), u" ia iä ") && CodesEnd(s, u"05");
      })) {
    s.setSlot(-2, s.slot(-2) + s.token(-1) + s.slot(0));
    DropLastCode(s);
    s.TargetIndex -= 2;
    SetMarkAt(s, s.TargetIndex, kNoMark);
    s.setGenitive(0, 0);
  }
  s.PendingWord = s.TrackedPossessive;
  s.PluralFlag = 1;
  return true;
}

// -aa after a numeral marked "Nu": a plural partitive.
bool PluralPartitiveAfterNumeral(State& s) {
  const RuleScope acts713(s);
  if (!Rule(s, kBatch6, 713, [&] {
        return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" aa ää ") &&
               s.mark(-1) == kMarkNumeral;
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{1, u""}}, .flags = kPlural});
}

bool PartitiveOfAista(State& s) {
  const RuleScope acts720(s);
  return Rule(s, kBatch6, 720,
              [&] {
                return EndsIn(s.LookupKey, u" aista äistä ") &&
                       (Len(s.CodeString) < 2 || !CodesEnd(s, u"03"));  // the first word too
              }) &&
         LookUp(s, 0, u"a");
}

// The temporal -essa: "when" + the verb.
bool TemporalEssa(State& s, SixthBatch& b) {
  const RuleScope acts725(s);
  if (!Rule(s, kBatch6, 725, [&] {
        return EndsIn(s.LookupKey, u" essa essä ") && !EndsIn(s.LookupKey, u" eessa eessä ");
      })) {
    return false;
  }
  Trial trial(s);
  if (!LookUpFirst(s, {{6, u"la"}, {4, u"a"}})) {
    FindVerbBaseForm(s, 6, 5, u"iin");
    if (!Found(s)) LookUpFirst(s, {{4, u"ta"}, {5, u"ea"}});
  }
  if (Found(s) && IsVerb(s)) {
    s.PendingWord = u"when";
    s.CurrentClass = kClassVerb;
    s.VerbForm = 0;
    return true;
  }
  if (Found(s)) trial.Undo();
  s.LookupKey = b.BatchEntryWord;
  return false;
}

// "seuraavan" before a number: a genitive.
bool Seuraavan(State& s) {
  const RuleScope acts728(s);
  if (!Rule(s, kBatch6, 728,
            [&] { return s.LookupKey == u"seuraavan" && NumericValue(s.token(2)) != 0; })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{1, u""}}, .flags = kGenitive});
}

// -vaa after an adverb in -sti ("to"), or as a verb in the third person.
bool VaaAfterAdverbOrVerb(State& s) {
  const RuleScope acts729(s);
  if (!Rule(s, kBatch6, 729,
            [&] { return EndsIn(s.LookupKey, u" vaa vää ") && s.SourceIndex > 2; })) {
    return false;
  }
  if (Right(s.token(-2), 3) == u"sti") {
    FindVerbBaseForm(s, 6, 4, u"iin");
    if (Found(s)) {
      s.PendingWord = u"to";
      s.VerbForm = 0;
      return true;
    }
  }
  return TryCandidates(s, {.looks = {{1, u"ta"}}, .guard = G::kVerb, .flags = kPlural});
}

// The adessive of a -minen noun: "... has" before "on", or "by" + -ing.
bool AdessiveOfMinenNoun(State& s) {
  const RuleScope acts732(s);
  if (!Rule(s, kBatch6, 732, [&] { return EndsIn(s.LookupKey, u" misella misellä "); })) {
    return false;
  }
  Trial trial(s);
  if (!LookUp(s, 5, u"nen")) return false;
  if (InRange([&] { return s.token(2) == u"on"; })) {
    s.setSlot(0, s.slot(0) + u" has");
    s.SourceIndex += 2;
    return true;
  }
  if (EndsWith(s.slot(0), u"ing")) {
    s.setSlot(0, u"by " + s.slot(0));
    s.CurrentClass = kClassAdposition;
    return true;
  }
  trial.Undo();
  return false;
}

// -un/-yn: a genitive with the stem's last letter doubled.
bool GenitiveWithDoubledLetter(State& s) {
  const RuleAct act736 = Rule(s, kBatch6, 736, [&] { return EndsIn(s.LookupKey, u" un yn "); });
  if (!act736) return false;
  const std::u16string& key = s.LookupKey;
  if (Len(key) < 3) return false;
  if (!LookUp(s, 2, Mid(key, Len(key) - 2, 2))) return false;
  s.setGenitive(0, 1);
  return true;
}

// -dut: a plural noun after a plural word, or a plural participle.
bool PluralDut(State& s) {
  const RuleAct act738 = Rule(s, kBatch6, 738, [&] { return EndsIn(s.LookupKey, u" dut dyt "); });
  if (!act738) return false;
  if (s.PreviousPluralFlag > 0 && LookUp(s, 1, u"")) {
    s.PluralFlag = 1;
    return true;
  }
  if (!LookUp(s, 2, u"a")) return false;
  Conjugate(s, 2);
  s.CurrentClass = kClassModifier;
  s.PluralFlag = 1;
  return true;
}

}  // namespace

bool PluralCaseAndMergeRules(State& s, SixthBatch& b) {
  return RunSuffixRules(s, kIllativesAndParticiples, kBatch6) || PossessiveMergingModifier(s) ||
         PluralPartitiveAfterNumeral(s) || RunSuffixRules(s, kPastAndGenitives, kBatch6) ||
         PartitiveOfAista(s) || RunSuffixRules(s, kElativesAndPartitives, kBatch6) ||
         TemporalEssa(s, b) || RunSuffixRules(s, kWholeWords, kBatch6) || Seuraavan(s) ||
         VaaAfterAdverbOrVerb(s) || RunSuffixRules(s, kGenitiveAndPlural, kBatch6) ||
         AdessiveOfMinenNoun(s) || RunSuffixRules(s, kPossessivesAndGenitives, kBatch6) ||
         GenitiveWithDoubledLetter(s) || RunSuffixRules(s, kPastHti, kBatch6) || PluralDut(s) ||
         RunSuffixRules(s, kVista, kBatch6);
}

}  // namespace kelvor::analyser
