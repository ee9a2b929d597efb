// The opening rules of the seventh batch: -van forms, genitives in -den and
// -n, -llista, -kaa, the clitic -kin (cut off for the rules after it), -si,
// possessive suffixes and the person endings -n and -t, single endings, the
// partitive after a number or a negation, -tut, and a few endings read only
// for the first word of a sentence.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules7.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::analyser {

namespace {

using G = Guard;
using E = Ending;

constexpr SuffixRule kGenitivesAndLlista[] = {
    {.rule = 102,
     .list = u" den ",
     .looks = {{3, u"si"}},
     .guard = G::kNoVerb,
     .flags = kGenitive | kEach},
    {.rule = 103,
     .list = u" n ",
     .looks = {{1, u""}},
     .guard = G::kNoVerb,
     .flags = kGenitive | kEach},
    {.rule = 104,
     .list = u" llista llistä ",
     .looks = {{3, u"nen"}},
     .guard = G::kClass5,
     .flags = kEach},
};

constexpr SuffixRule kSingleEndings[] = {
    {.rule = 110, .list = u" pon pön ", .looks = {{2, u"po"}}, .flags = kGenitive},
    {.rule = 111, .list = u" han hän ", .looks = {{3, u""}, NounBase(4, 3)}},
    {.rule = 112, .list = u" hteen ", .looks = {NounBase(1, 0)}},
    {.rule = 113, .list = u" din ", .looks = {{3, u"taa"}}, .pending = u"i", .verb_form = 1},
    {.rule = 11302, .list = u" dit ", .looks = {{3, u"taa"}}, .pending = u"you", .verb_form = 1},
    {.rule = 114, .list = u" kaa kää ", .looks = {{1, u""}}},
    {.rule = 115, .list = u" ataa ätää ", .looks = {{3, u"data"}}},
    {.rule = 116, .list = u" tuu tyy ", .looks = {{1, u"a"}}, .flags = kPlural},
    {.rule = 117, .list = u" ain ", .looks = {{2, u"ada"}}, .pending = u"i", .verb_form = 1},
    {.rule = 118, .list = u"voimaan", .ending = E::kWhole, .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 119, .list = u" hin ", .looks = {NounBase(9, 0)}},
};

constexpr SuffixRule kParticiplesAndPlurals[] = {
    {.rule = 121,
     .list = u" tut tyt ",
     .looks = {VerbBase(6, 2, u"iin"), VerbBase(6, 2, u"tiin")},
     .pending = u"",
     .verb_form = 3},
};

constexpr SuffixRule kLastPlurals[] = {
    {.rule = 124,
     .list = u" uu yy ",
     .looks = {{1, u"a"}},
     .guard = G::kVerb,
     .flags = kPlural | kEach},
    {.rule = 125, .list = u" keita keitä ", .looks = {{3, u"a"}, NounBase(4, 0)}, .flags = kPlural},
};

// -van/-vän: a genitive of a -va participle or noun, or after a genitive or
// a possessive word the verb in its future sense.
bool VanForms(State& s) {
  const RuleScope acts101(s);
  if (!Rule(s, kSeventh, 101, [&] {
        return Len(s.LookupKey) > 7 && EndsIn(s.LookupKey, u" van vän ") &&
               s.LookupKey != u"vahvan";
      })) {
    return false;
  }
  if (FirstKept(s, {{1, u""}})) {
    MarkGenitive(s);
    return true;
  }
  if (InRange([&] {
        return s.TargetIndex > 1 &&
               (s.genitive(-1) > 0 || InWordList(u" his their its ", s.PreviousPendingWord));
      }) &&
      FirstKept(s, {{3, u"a"}}, G::kVerb)) {
    s.PendingWord = u"will";
    return true;
  }
  return false;
}

// -kaa/-kää and -kaapa/-kääpä: the imperative, looked up as the verb.
bool KaaImperatives(State& s) {
  int n = 0;
  const RuleScope acts105(s);
  if (!Rule(s, kSeventh, 105, [&] {
        if (EndsIn(s.LookupKey, u" kaa kää "))
          n = 3;
        else if (EndsIn(s.LookupKey, u" kaapa kääpä "))
          n = 5;
        return n > 0;
      })) {
    return false;
  }
  return FirstKept(s, {{n, u"la"}, {n, u"a"}}) > 0;
}

// The clitic -kin: a modifier or a verb with it is found as it stands;
// otherwise it is cut off and "also" kept for the rules that follow.
bool KinClitic(State& s, SeventhBatch& b) {
  b.held_text.clear();
  const RuleAct act106 = Rule(s, kSeventh, 106, [&] { return EndsWith(s.LookupKey, u"kin"); });
  if (!act106) return false;
  if (FirstKept(s, {{3, u""}}, G::kClass5)) {
    s.PendingWord = u"also";
    return true;
  }
  if (FirstKept(s, {{1, u"a"}}, G::kVerb)) {
    s.PendingWord = u"i";
    return true;
  }
  s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
  b.held_text = u"also";
  return false;
}

bool SiPast(State& s, SeventhBatch& b) {
  const RuleAct act107 = Rule(s, kSeventh, 107, [&] { return EndsWith(s.LookupKey, u"si"); });
  if (!act107) return false;
  if (!FirstKept(s, {{0, u"a"}}, G::kVerb)) return false;
  s.VerbForm = 1;
  s.PendingWord = b.held_text;
  return true;
}

// Possessive suffixes: a -mme verb is "we"; the rest goes to the possessive
// analysis.
bool PossessiveSuffixes(State& s, SeventhBatch& b) {
  const RuleScope acts108(s);
  if (!Rule(s, kSeventh, 108, [&] {
        return EndsIn(s.LookupKey, u" nne mme nsa nsä ") ||
               (EndsIn(s.LookupKey, u" ni si ") && !EndsWith(s.LookupKey, u"ksi"));
      })) {
    return false;
  }
  if (EndsWith(s.LookupKey, u"mme") &&
      FirstKept(s, {{3, u"a"}, {3, u"da"}, {4, u""}, VerbBase(1, 3), VerbBase(2, 3)}, G::kVerb)) {
    s.PendingWord = u"we";
    return true;
  }
  AnalysePossessiveSuffix(s);
  if (s.FoundFlag == 0) return false;
  if (!b.held_text.empty()) s.PendingWord = u"also " + s.PendingWord;
  return true;
}

// The person endings -n ("i") and -t ("you") on a verb; after a possessive
// word no verb reading is taken.
bool PersonEndings(State& s) {
  const RuleScope acts109(s);
  if (!Rule(s, kSeventh, 109, [&] {
        return Len(s.LookupKey) >= 3 && EndsIn(s.LookupKey, u" n t ") &&
               !InWordList(u" aa ää ii ee oo uu ", Mid(s.LookupKey, Len(s.LookupKey) - 2, 2));
      })) {
    return false;
  }
  // After a possessive word every verb found would be refused.
  if (CodesEnd(s, u"98")) return false;
  const std::u16string pronoun = EndsWith(s.LookupKey, u"n") ? u"i" : u"you";
  if (!FirstKept(s, {{1, u""}, {1, u"da"}, VerbBase(1, 1), VerbBase(2, 1)}, G::kVerb)) return false;
  s.PendingWord = pronoun;
  return true;
}

// -ta/-tä after a number or a numeral: a plural partitive; otherwise, unless
// after "ei", the -taa verb.
bool PartitiveAfterNumber(State& s) {
  const RuleScope acts120(s);
  if (!Rule(s, kSeventh, 120,
            [&] { return EndsIn(s.LookupKey, u" ta tä ") && s.TargetIndex > 1; })) {
    return false;
  }
  const bool after_number = InRange([&] { return NumericValue(s.token(-2)) != 0; });
  if (after_number) LookUpWord(s, 2, u"");
  if (s.FoundFlag == 0 && CodesEnd(s, u"05") && s.PreviousPluralFlag > 0) {
    LookUpWord(s, 2, u"");
  }
  if (s.FoundFlag == 0 && InRange([&] { return s.mark(-1) == kMarkNumeral; })) {
    LookUpWord(s, 2, u"");
  }
  if (s.FoundFlag > 0) {
    s.PluralFlag = 1;
    return true;
  }
  if (InRange([&] { return s.token(-2) != u"ei"; }) && FirstKept(s, {{1, u"taa"}})) return true;
  return false;
}

// -oita and -aa as the first word of a sentence: a verb.
bool FirstWordVerbs(State& s) {
  struct FirstWordVerbRow {
    int number;
    EndingList list;
  };
  static constexpr FirstWordVerbRow kRows[] = {{122, u" oita öitä "}, {123, u" aa ää "}};
  for (const FirstWordVerbRow& row : kRows) {
    if (const RuleScope rule_acts(s);
        rule_acts.When(Rule(s, kSeventh, row.number,
                            [&] { return EndsIn(s.LookupKey, row.list) && s.TargetIndex < 2; }) &&
                       FirstKept(s, {VerbBase(1, 0)}))) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool SeventhCliticAndPersonRules(State& s, SeventhBatch& b) {
  if (VanForms(s)) return true;
  if (RunSuffixRules(s, kGenitivesAndLlista, kSeventh)) return true;
  if (KaaImperatives(s)) return true;
  if (KinClitic(s, b)) return true;
  if (SiPast(s, b)) return true;
  if (PossessiveSuffixes(s, b)) return true;
  if (PersonEndings(s)) return true;
  if (RunSuffixRules(s, kSingleEndings, kSeventh)) return true;
  if (PartitiveAfterNumber(s)) return true;
  if (RunSuffixRules(s, kParticiplesAndPlurals, kSeventh)) return true;
  if (FirstWordVerbs(s)) return true;
  return RunSuffixRules(s, kLastPlurals, kSeventh);
}

}  // namespace kelvor::analyser
