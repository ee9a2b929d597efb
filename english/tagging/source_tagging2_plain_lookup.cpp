// Verbs after subject pronouns (past in -d, present in -s), irregular past
// forms and participles through their base form, an -ing verb merged into
// "olisi", plural nouns before "has"/"have"/"had", those three words as the
// Finnish "on"/"oli", and the plain lookup that ends every word the
// dictionary holds as it stands.
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// "has", "have" and "had" as the Finnish auxiliary.
struct HaveForm {
  std::u16string_view english;
  std::u16string_view finnish;
};
constexpr HaveForm kHaveForms[] = {
    {u"has", u"on"},
    {u"have", u"on"},
    {u"had", u"oli"},
};

// A verb found one letter shorter after a subject pronoun: "lived" is a past
// form, "walks" a present one.
bool VerbByEnding(const State& s) {
  return s.CurrentClass == kClassVerb &&
         (EndsWith(s.LookupKey, u"d") || EndsWith(s.LookupKey, u"s"));
}

bool VerbAfterSubjectPronoun(Tagging& t) {
  State& s = t.s;
  const RuleAct act1201 = Rule(s, kProc, 1201, [&] { return CodesEnd(s, u"29"); });
  if (!act1201) return false;
  s.PossessiveBeforeFlag = 0;
  if (LookUpPlain(s)) return true;
  if (!LookUpPlainIf(s, VerbByEnding, 1)) return false;
  if (WordEnds(s, u"d")) {
    s.VerbForm = 1;
  } else {
    s.PluralFlag = 1;
  }
  return true;
}

// An irregular past form or participle looked up by its base form, which
// also becomes the source word.
bool IrregularVerb(Tagging& t) {
  State& s = t.s;
  s.VerbForm = 0;
  int form = 0;
  LemmatiseIrregularVerb(s, form);
  const RuleAct act1202 = Rule(s, kProc, 1202, [&] { return s.VerbForm > 0; });
  if (!act1202) return false;
  s.setToken(0, s.LookupKey);
  s.PossessiveBeforeFlag = 0;
  Trial trial(s);
  if (!LookUpPlain(s)) return false;
  if (s.CurrentClass == kClassVerb) return t.End(Finish::kLeave);
  // The base form found with another reading: it gives up the verb form too.
  trial.Undo();
  s.VerbForm = 0;
  return false;
}

bool PluralBeforeHave(Tagging& t) {
  State& s = t.s;
  const RuleScope acts1205(s);
  if (!Rule(s, kProc, 1205, [&] {
        return CodesEnd(s, u"01") && InWordList(u" has have had ", s.token(2)) &&
               WordEnds(s, u"s");
      }))
    return false;
  s.PossessiveBeforeFlag = 1;
  if (LookUpPlain(s, Accept::kNoun, 1) || LookUpPlain(s, Accept::kNoun, 2) ||
      (WordEnds(s, u"ies") && LookUpPlain(s, Accept::kNoun, 3, u"y"))) {
    s.PluralFlag = 1;
    return t.End(Finish::kLeave);
  }
  return false;
}

}  // namespace

bool SubjectVerbAndPlainLookupRules(Tagging& t) {
  State& s = t.s;
  if (VerbAfterSubjectPronoun(t) || IrregularVerb(t)) return true;
  if (auto act1203 = Rule(s, kProc, 1203,
           [&] { return WordEnds(s, u"ing") && s.TargetIndex > 1 && s.slot(-1) == u"olisi"; })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpIngVerb(s)) {
      VerbReplacesPrevious(s);
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act1204 = Rule(s, kProc, 1204,
           [&] { return CodesEnd(s, u"0501") && InWordList(kArticles, s.token(2)); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s)) return t.End(Finish::kHandled);
  }
  if (PluralBeforeHave(t)) return true;
  for (const HaveForm& have : kHaveForms) {
    if (auto act1206 = Rule(s, kProc, 1206, [&] { return s.LookupKey == have.english; })) {
      AppendWord(s, have.finnish, kClassAuxiliary);
      return t.End(Finish::kHandled);
    }
  }
  // A word after a capitalised word that is no number.
  if (auto act1207 = Rule(s, kProc, 1207, [&] {
        return CodesEnd(s, u"01") && s.CapitalisedWord == 0 && NumericValue(s.slot(-1)) == 0 &&
               BeginsWithCapital(s.slot(-1));
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s)) return t.End(Finish::kHandled);
  }
  if (auto act1208 = Rule(s, kProc, 1208, [] { return true; })) {
    if (s.FoundFlag > 0 || LookUpPlain(s)) return t.End(Finish::kHandled);
  }
  if (auto act1209 = Rule(s, kProc, 1209, [&] { return s.token(2) == u"to" && s.token(4) == u"be"; })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb) || LookUpPlain(s, Accept::kVerb, 1))
      return t.End(Finish::kLeave);
  }
  return false;
}

}  // namespace kelvor::entag
