// First-batch rules for the clitic -kaan, agent participles (-ma, -man,
// -mia ...), passive conditionals, -ttelemassa forms and the agreement of
// third-person plural verbs in -vat.
#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form_rules.h"
#include "finnish/analyser/base_form_finders.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using G = Guard;

constexpr SuffixRule kGenitiveWithoutClitic[] = {
    {.rule = 1575, .list = u" ksen ", .looks = {{4, u"s"}}, .flags = kGenitive},
};

constexpr SuffixRule kPassiveConditionals[] = {
    {.rule = 1578,
     .list = u" ttäisiin ttaisiin ",
     .looks = {{7, u"a"}, {7, u"taa"}, {9, u"taa"}},
     .pending = u"would be",
     .verb_form = 2},
    {.rule = 1579,
     .list = u" ttelemassa ttelemässä ",
     .looks = {{9, u"ella"}},
     .guard = G::kVerb,
     .flags = kIngFlag},
    {.rule = 1580, .list = u" lista listä ", .looks = {{2, u""}, {3, u"nen"}}, .guard = G::kClass5},
    {.rule = 1581,
     .list = u" tetuissa tetyissä ",
     .looks = {{7, u"taa"}},
     .guard = G::kVerb,
     .pending = u"in",
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 1582,
     .list = u" tetussa tetyssä ",
     .looks = {{6, u"taa"}},
     .guard = G::kVerb,
     .pending = u"in",
     .conjugate = 2,
     .word_class = kClassModifier},
};

constexpr SuffixRule kIllativeUute[] = {
    {.rule = 1584, .list = u" uuteen yyteen ", .looks = {{4, u"s"}}, .pending = u"to"},
};

// An agent participle: the past participle of its verb, a modifier after a
// noun marked as a genitive, and followed by "by" elsewhere.
bool AgentParticiple(State& s, const Batch& b) {
  const bool comparative = EndsIn(s.LookupKey, u" mman mmän mmia mmiä mmat mmät mmaa mmää ");
  const RuleScope acts1577(s);
  if (!Rule(s, kProc, 1577, [&] {
        return !comparative &&
               EndsIn(s.LookupKey, u" ema emä man män mia miä mat mät maa mää mat mät ");
      })) {
    return false;
  }
  Trial candidate(s);
  LookUpFirst(s, {{3, u"da"},
                  {3, u"a"},
                  {4, u"la"},
                  {3, u""},
                  {4, u"ta"},
                  {4, u"taa"},
                  {3, u"ta"},
                  {4, u"hda"},
                  {5, u"hda"}});
  if (s.FoundFlag > 0 && s.CurrentClass != kClassVerb) candidate.Undo();
  if (s.FoundFlag == 0) {
    FindVerbBaseForm(s, 1, 3, u"");
    s.LookupKey = b.saved_word;
  }
  if (s.FoundFlag == 0) return false;
  if (s.CurrentClass != kClassVerb) {
    candidate.Undo();
    return false;
  }
  s.VerbForm = 2;
  if (CodesEnd(s, u"01") && InRange([&] { return GetMarkAt(s, s.TargetIndex - 2) == u"g1"; })) {
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    return true;
  }
  s.setSlot(0, s.slot(0) + u" by");
  return true;
}

// A third-person plural verb in -vat; its number follows the subject, and
// "they" becomes the tracked antecedent. The number is recorded only when the
// verb is found.
bool PluralVerb(State& s) {
  const RuleAct act1583 = Rule(s, kProc, 1583, [&] { return EndsIn(s.LookupKey, u" vat vät "); });
  if (!act1583) return false;
  bool plural = false;
  int previous_plural = s.PreviousPluralFlag;
  if (s.SourceIndex > 2) {
    if (EndsWith(s.token(2), u"t") && !s.PreviousPendingWord.empty()) plural = true;
    if (EndsWith(s.token(-2), u"t") && s.PreviousClass < kClassVerb) previous_plural = 1;
    if (LowerIs(s.token(-2), u"jotka")) previous_plural = 1;
  }
  Trial candidate(s);
  if (previous_plural > 0 && s.PreviousClass < kClassVerb) {
    LookUpFirst(s, {{4, u"la"}, {3, u"a"}});
  } else {
    LookUpWord(s, 3, u"a");
  }
  if (s.FoundFlag == 0) return false;
  if (s.LookupKey == u"uhkaavat") {
    s.setSlot(0, u"threaten");
    s.CurrentClass = kClassVerb;
  }
  if (s.CurrentClass != kClassVerb) {
    candidate.Undo();
    return false;
  }
  if (plural) s.PluralFlag = 1;
  s.PreviousPluralFlag = previous_plural;
  s.TrackedPossessive = u"their";
  return true;
}

}  // namespace

bool CliticAndAgentParticipleRules(State& s, Batch& b) {
  // The clitic -kaan/-kään is dropped for the four rules that follow.
  if (auto act1574 = Rule(s, kProc, 1574, [&] {
        return Len(s.LookupKey) >= 4 && Contains(u" kaan kään ", u" " + Right(s.LookupKey, 4));
      })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 4);
  }
  if (RunSuffixRules(s, kGenitiveWithoutClitic)) return true;
  // A -ma participle of a verb is a passive participle; otherwise the form is
  // read as an agent participle in -man.
  if (auto act1576 = Rule(s, kProc, 1576, [&] { return EndsIn(s.LookupKey, u" ma mä "); })) {
    const SuffixRule verb{
        .looks = {{2, u"a"}}, .guard = G::kVerb, .conjugate = 3, .word_class = kClassModifier};
    if (TryCandidates(s, verb)) return true;
    s.LookupKey += u"n";
  }
  if (AgentParticiple(s, b)) return true;
  s.LookupKey = b.saved_word;
  if (RunSuffixRules(s, kPassiveConditionals)) return true;
  if (PluralVerb(s)) return true;
  return RunSuffixRules(s, kIllativeUute);
}

}  // namespace kelvor::analyser
