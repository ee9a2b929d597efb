// Second-batch rules for the third person plural of verbs judged by the words
// before them (several of which make "their" the tracked possessive),
// conditionals that leave "would" waiting, participles, comparatives and
// second-batch genitives, the "do we" question after a mark, and the
// translatives of agent participles.
#include "core/ustr.h"
#include "finnish/analyser/word_form_rules2.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using G = Guard;

constexpr SuffixRule kParticiplesAndGenitives[] = {
    {.rule = 151,
     .list = u" netun tetun tetyn detun detyn ",
     .looks = {{4, u"taa"}, {5, u"taa"}},
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 152,
     .list = u" miin ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .pending = u"to",
     .conjugate = 3,
     .word_class = kClassName},
    {.rule = 153, .list = u" oi öi ", .looks = {{2, u"aa"}}, .verb_form = 1},
    {.rule = 154, .list = u" einen ", .looks = {{4, u""}}, .flags = kGenitive},
    {.rule = 155, .list = u" see ", .looks = {{2, u"taa"}}, .flags = kPlural},
    {.rule = 156, .list = u" mmin ", .looks = {{3, u"pi"}}},
    {.rule = 157, .list = u" desta destä ", .looks = {{5, u"si"}}, .pending = u"from"},
};

constexpr SuffixRule kPastAndPotentialForms[] = {
    {.rule = 159, .list = u" tivat tivät ", .looks = {{4, u"aa"}}, .verb_form = 1},
};

constexpr SuffixRule kPluralVerbs[] = {
    {.rule = 161, .list = u" mpin ", .looks = {{2, u""}}, .flags = kGenitive},
    {.rule = 162,
     .list = u" uu ii ee oo ",
     .looks = {{1, u"a"}, {2, u"aa"}},
     .guard = G::kVerb,
     .flags = kPlural},
};

constexpr SuffixRule kParticipleForms[] = {
    {.rule = 165,
     .list = u" nnut nnyt ",
     .looks = {{2, u"a"}, {4, u"da"}, {4, u"ta"}},
     .guard = G::kVerb,
     .verb_form = 2},
    {.rule = 166,
     .list = u" tettuun tettyyn ",
     .looks = {{6, u"taa"}},
     .pending = u"to",
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 167, .list = u" jettu jetty ", .looks = {{5, u"kea"}}, .verb_form = 3},
    {.rule = 168,
     .list = u" ten ",
     .looks = {{2, u"a"}},
     .guard = G::kVerb,
     .flags = kIngForm,
     .word_class = kClassAdposition,
     .before = u"when "},
};

// -vat verbs after a plural word, the conditional passives in -aisiin and the
// potential-like forms.
bool PluralSubjectVerbs(State& s) {
  if (RowRule(s, kProc2, 146, [&] { return EndsIn(s.LookupKey, u" sivat sivät "); },
              {.looks = {{5, u"ta"}, {5, u"taa"}, {5, u"a"}}, .guard = G::kVerb, .verb_form = 1})) {
    return true;
  }
  if (RowRule(s, kProc2, 147,
              [&] { return s.SourceIndex > 2 && IsVatVerb(s) && EndsWith(s.token(-2), u"t"); },
              {.looks = {{3, u"a"}, {4, u"ta"}, {4, u"ea"}}, .flags = kTheir})) {
    return true;
  }
  if (RowRule(s, kProc2, 148,
              [&] { return CodesEnd(s, u"29") && IsVatVerb(s) && s.slot(-1) == u"they"; },
              {.looks = {{3, u"a"}, {4, u"la"}, {3, u""}}, .flags = kTheir})) {
    return true;
  }
  if (const RuleScope acts149(s);
      acts149.When(Rule(s, kProc2, 149, [&] { return EndsIn(s.LookupKey, u" aisiin äisiin "); }) &&
                   LookUpFirst(s, {{5, u"a"}, {6, u"taa"}, {7, u"na"}}))) {
    s.PendingWord = u"would";
    if (!StartsWith(s.slot(0), u"be ")) {
      s.VerbForm = 2;
      s.PendingWord = u"would be";
    }
    return true;
  }
  if (const RuleScope acts150(s); acts150.When(
          Rule(s, kProc2, 150, [&] { return EndsIn(s.LookupKey, u" aisiinkin äisiinkin "); }) &&
          LookUpFirst(s, {{8, u"a"}, {11, u"a"}, {9, u"taa"}, {12, u"taa"}, {10, u"na"}}))) {
    s.VerbForm = 2;
    s.PendingWord = StartsWith(s.slot(0), u"be ") ? u"would also" : u"would also be";
    return true;
  }
  return false;
}

// A partitive participle after a negation word: "is" + the participle.
bool NegatedParticiple(State& s) {
  return RowRule(s, kProc2, 158,
                 [&] { return EndsIn(s.LookupKey, u" ta tä ") && FindCode(s, kCodeNegation) > 0; },
                 {.looks = {{2, u"a"}}, .pending = u"is", .verb_form = 2});
}

// -vat after a plural noun subject.
bool AfterPluralNoun(State& s) {
  return RowRule(s, kProc2, 160,
                 [&] {
                   return s.TargetIndex > 1 && IsVatVerb(s) && s.PreviousClass < kClassVerb &&
                          s.PreviousPluralFlag > 0;
                 },
                 {.looks = {{3, u"a"}, {4, u"la"}, {3, u""}}, .flags = kTheir});
}

// A -ko question after a mark (not after a plain blank): "do we".
bool QuestionAfterMark(State& s) {
  return RowRule(
      s, kProc2, 163,
      [&] { return s.SourceIndex > 1 && EndsIn(s.LookupKey, u" ko kö ") && s.token(-1) != u" "; },
      {.looks = {{2, u""}}, .guard = G::kVerb, .word_class = kClassPhrase, .before = u"do we "});
}

// The third infinitive in -vaa after "something", "is", "has" and the like:
// "to" + the verb.
bool InfinitiveAfterHave(State& s) {
  return RowRule(s, kProc2, 164,
                 [&] {
                   if (!(s.TargetIndex > 1 && EndsIn(s.LookupKey, u" vaa vää "))) return false;
                   const std::u16string before = s.slot(-1);
                   return InWordList(u" something anything nothing is are ", TrimView(before)) ||
                          EndsWith(before, u" has") || EndsWith(before, u" have") ||
                          EndsWith(before, u" had");
                 },
                 {.looks = {{3, u"a"}}, .pending = u"to"});
}

// The third person plural by its context, the translative of an agent
// participle and the possessive -vansa.
bool ContextualPluralRules(State& s) {
  if (RowRule(s, kProc2, 169,
              [&] { return EndsIn(s.LookupKey, u" ivat ivät ") && s.PreviousPluralFlag > 0; },
              {.looks = {{3, u"a"}, {4, u"a"}, {4, u"aa"}}, .verb_form = 1})) {
    return true;
  }
  if (RowRule(s, kProc2, 170,
              [&] {
                return s.SourceIndex > 2 && IsVatVerb(s) &&
                       (InWordList(u" ihmiset jotka he ", LowerCased(s.token(-2))) ||
                        (s.PreviousClass < kClassVerb && s.PreviousPluralFlag > 0));
              },
              {.looks = {{4, u"ta"}, {3, u"a"}}, .guard = G::kVerb, .flags = kEach})) {
    return true;
  }
  if (RowRule(s, kProc2, 171,
              [&] {
                return s.TargetIndex > 1 && EndsIn(s.LookupKey, u" aavat äävät ") &&
                       EndsWith(s.token(-2), u"t");
              },
              {.looks = {{4, u"ta"}}, .flags = kTheir})) {
    return true;
  }
  if (RowRule(s, kProc2, 172, [&] { return EndsIn(s.LookupKey, u" maksi mäksi miksi "); },
              {.looks = {{5, u"a"}},
               .guard = G::kVerb,
               .conjugate = 2,
               .word_class = kClassAdposition,
               .before = u"to be ",
               .after = u" by"})) {
    return true;
  }
  if (const RuleScope acts173(s); acts173.When(
          Rule(s, kProc2, 173,
               [&] { return Len(s.LookupKey) > 7 && EndsIn(s.LookupKey, u" vansa vänsä "); }) &&
          LookUpFirst(s, {{3, u""}}))) {
    // Any reading is kept; an -ing modifier says who will be.
    if (EndsWith(s.slot(0), u"ing") && s.CurrentClass == kClassModifier) {
      const std::u16string& owner = s.TrackedPossessive;
      if (owner == u"it") s.PendingWord = u"it will be ";
      if (owner == u"his") s.PendingWord = u"he will be ";
      if (owner == u"her") s.PendingWord = u"she will be ";
      if (owner == u"their") s.PendingWord = u"they will be ";
    } else {
      s.PendingWord = u"to be";
    }
    return true;
  }
  if (RowRule(s, kProc2, 174,
              [&] {
                return s.TargetIndex > 1 && EndsIn(s.LookupKey, u" ivat ivät ") &&
                       EndsWith(s.token(-2), u"t");
              },
              {.looks = {{4, u"aa"}}, .flags = kTheir, .verb_form = 1})) {
    return true;
  }
  return RowRule(s, kProc2, 175,
                 [&] {
                   return s.TargetIndex > 1 && EndsIn(s.LookupKey, u" evat evät avat ävät ") &&
                          EndsWith(s.token(-2), u"t");
                 },
                 {.looks = {{3, u"a"}, {4, u"la"}}, .flags = kTheir});
}

}  // namespace

bool SecondBatchPluralVerbRules(State& s) {
  return PluralSubjectVerbs(s) || RunSuffixRules(s, kParticiplesAndGenitives, kProc2) ||
         NegatedParticiple(s) || RunSuffixRules(s, kPastAndPotentialForms, kProc2) ||
         AfterPluralNoun(s) || RunSuffixRules(s, kPluralVerbs, kProc2) || QuestionAfterMark(s) ||
         InfinitiveAfterHave(s) || RunSuffixRules(s, kParticipleForms, kProc2) ||
         ContextualPluralRules(s);
}

}  // namespace kelvor::analyser
