// Second-batch rules for the temporal -essaan form, essives and abessives,
// yes/no questions, past-tense questions with a person ending, conditionals,
// passives, -vat verbs judged by the words around them and the agent
// participle in -ttamasta.
#include "core/ustr.h"
#include "finnish/analyser/question_clitic.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/analyser/word_form_rules2.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using G = Guard;
using E = Ending;

// The one surname the batch copies as typed: without it the name would be
// read as the genitive of "mari".
constexpr const char16_t* kCopiedSurname = u"Marin";

constexpr SuffixRule kEssivesAndAbessives[] = {
    {.rule = 202,
     .list = u" kaina käinä ",
     .looks = {{5, u"as"}},
     .flags = kPlural,
     .pending = u"as"},
    {.rule = 203,
     .list = u" laisiin läisiin ",
     .looks = {{7, u""}},
     .flags = kPlural,
     .pending = u"to",
     .word_class = kClassNoun,
     .after = u" resident"},
    {.rule = 204, .list = u" du dy ", .looks = {{2, u"tua"}, {2, u"tyä"}}},
    // A found reading of another class than a modifier is given up, so that
    // the later -itta rule starts from no reading.
    {.rule = 205,
     .list = u" itta ittä ",
     .looks = {{4, u""}},
     .guard = G::kClass5,
     .pending = u"without"},
};

constexpr SuffixRule kAfterQuestions[] = {
    {.rule = 211,
     .list = u" itta ittä ",
     .ending = E::kInsideList,
     .looks = {{4, u"a"}},
     .n = 4,
     .flags = kPlural,
     .before = u"without "},
    {.rule = 212,
     .list = u" sten ",
     .ending = E::kInsideList,
     .looks = {{4, u"nen"}, {3, u""}},
     .n = 4,
     .flags = kPlural | kGenitive},
    {.rule = 213, .list = u" mia miä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 214, .list = u" een ", .looks = {{2, u""}}, .pending = u"to"},
};

constexpr SuffixRule kPassivesAndConditionals[] = {
    {.rule = 218,
     .list = u" neilla neillä  ",
     .looks = {{6, u"a"}},
     .guard = G::kVerb,
     .pending = u"with",
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 219,
     .list = u" dotaan dötään  ",
     .looks = {{6, u"toa"}},
     .pending = u"is",
     .verb_form = 2},
};

constexpr SuffixRule kConditionalsAfterPlural[] = {
    {.rule = 221,
     .list = u" isivat isivät  ",
     .looks = {{6, u"ea"}, {6, u"ta"}},
     .guard = G::kVerb,
     .pending = u"would"},
};

constexpr SuffixRule kPluralVerbsAndPartitives[] = {
    {.rule = 224, .list = u" vat vät ", .looks = {{3, u"da"}}},
    {.rule = 225, .list = u" eaa eää ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 226, .list = u" isikin ", .looks = {{6, u"ta"}}, .pending = u"would also"},
    {.rule = 227, .list = u" ksia ksiä ", .looks = {{4, u"s"}}, .flags = kPlural},
};

// -essaan: "when" + the -ing form of a verb, or "in his" before a noun.
bool TemporalEssaan(State& s) {
  const RuleAct act201 = Rule(s, kProc2, 201, [&] { return EndsIn(s.LookupKey, u" essaan essään "); });
  if (!act201) return false;
  Trial trial(s);
  if (LookUpFirst(s, {{6, u"a"}, {6, u"aa"}}) && s.CurrentClass == kClassVerb) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    s.IngFormFlag = 0;
    s.setSlot(0, u"when " + s.slot(0));
    s.CurrentClass = kClassPhrase;
    return true;
  }
  if (s.FoundFlag == 0) LookUpFirst(s, {{6, u""}});
  if (s.FoundFlag > 0 && s.CurrentClass < kClassVerb) {
    s.PendingWord = u"in his";
    return true;
  }
  if (s.FoundFlag > 0) trial.Undo();
  return false;
}

// Essives of -ma nouns and -va participles, and the verbal noun in -minen.
bool EssiveRules(State& s) {
  if (auto act206 = Rule(s, kProc2, 206, [&] { return EndsIn(s.LookupKey, u" misesta misestä "); })) {
    if (LookUpFirst(s, {{5, u"nen"}})) {
      s.PendingWord = u"from";
      return true;
    }
    s.LookupKey = s.AnalyserWord;
  }
  if (RowRule(s, kProc2, 207, [&] { return EndsIn(s.LookupKey, u" vana vänä "); },
              {.looks = {{2, u""}}, .pending = u"as"})) {
    return true;
  }
  return RowRule(
      s, kProc2, 208,
      [&] { return CodesEnd(s, u"08") && IsVatVerb(s) && !EndsWith(s.token(2), u"t"); },
      {.looks = {{1, u""}}, .guard = G::kClass5});
}

// The plural negative imperative ("älkää tulko", "älkäämme unohtako"): the
// word in -ko/-kö after "älkää" or "älkäämme" is the verb's stem with the
// imperative's ending, read as the plain verb. Its dictionary form is the
// stem with its final letters again: koske-ko "koskea", syö-kö "syödä",
// tul-ko "tulla", men-kö "mennä", nous-ko "nousta", teh-kö "tehdä".
constexpr SuffixRule kPluralImperativeVerb = {
    .looks = {{2, u"a"}, {2, u"da"}, {2, u"la"}, {2, u"na"}, {2, u"ra"}, {2, u"ta"}},
    .guard = G::kVerb,
    .flags = kEach,
    .verb_form = 0,
};

bool AfterPluralImperativeNegation(const State& s) {
  constexpr std::u16string_view kNegations = u" älkää älkäämme ";
  return IsEntryOf(kNegations, LowerCased(s.token(-2))) ||
         (IsEntryOf(kNegations, LowerCased(s.token(-4))) && !EndsIn(s.token(-2), u" ko kö "));
}

// "pannaanko" and the yes/no questions in -ko/-kö.
bool QuestionRules(State& s) {
  if (auto act209 = Rule(s, kProc2, 209, [&] { return s.LookupKey == u"pannaanko"; })) {
    return FinishHoldingVerb(s, u"do", u"put");
  }
  // Departs from the question rule below, which reads every -ko/-kö word as
  // a question ("Älkää menkö sinne!": "Not menkö there!"): after the plural
  // imperative's negation the word is the plain verb.
  if (RowRule(s, kProc2, 90401,
              [&] { return EndsIn(s.LookupKey, u" ko kö ") && AfterPluralImperativeNegation(s); },
              kPluralImperativeVerb)) {
    return true;
  }
  if (auto act210 = Rule(s, kProc2, 210, [&] { return EndsIn(s.LookupKey, u" ko kö "); })) {
    s.FoundFlag = 0;
    TranslateQuestionClitic(s);
    if (s.FoundFlag > 0) return true;
    // The auxiliary the question procedure chose before its lookups failed.
    s.PendingWord.clear();
  }
  return false;
}

bool CopiedSurname(State& s) {
  const RuleAct act215 = Rule(s, kProc2, 215, [&] { return s.token(0) == kCopiedSurname; });
  if (!act215) return false;
  WriteSlot(s, s.token(0), kClassName);
  return true;
}

// The person of -pasin/-pasit/-pasimme: "did" + the person in a question,
// the person and the past tense elsewhere.
bool PastTenseWithPerson(State& s) {
  const bool question = s.sentenceIsQuestion();
  if (const RuleScope acts216(s);
      acts216.When(Rule(s, kProc2, 216,
                        [&] { return EndsIn(s.LookupKey, u" pasin päsin  pasit päsit "); }) &&
                   LookUpFirst(s, {{5, u"vata"}}))) {
    const std::u16string person = EndsWith(s.LookupKey, u"n") ? u"I" : u"you";
    if (question) {
      s.setSlot(0, u"did " + person + u" " + s.slot(0));
      s.CurrentClass = kClassPhrase;
      return true;
    }
    s.PendingWord = person;
    s.VerbForm = 1;
    return true;
  }
  if (const RuleScope acts217(s); acts217.When(
          Rule(s, kProc2, 217, [&] { return EndsIn(s.LookupKey, u" pasimme päsimme  "); }) &&
          LookUpFirst(s, {{7, u"vata"}}))) {
    if (question) {
      s.setSlot(0, u"did we " + s.slot(0));
      s.CurrentClass = kClassPhrase;
      return true;
    }
    s.PendingWord = u"we";
    s.VerbForm = 1;
    return true;
  }
  return false;
}

// A noun with the possessive -taan: the tracked possessive before it.
bool PossessiveTaan(State& s) {
  const RuleAct act220 = Rule(s, kProc2, 220, [&] { return EndsIn(s.LookupKey, u" taan tään  "); });
  if (!act220) return false;
  if (!TryCandidates(s, {.looks = {{4, u"s"}, {4, u"i"}}, .guard = G::kBelow3})) return false;
  s.setSlot(0, s.TrackedPossessive + u" " + s.slot(0));
  return true;
}

// -vat verbs after a modifier or after a word in -laiset.
bool PluralVerbsByContext(State& s) {
  if (RowRule(s, kProc2, 222,
              [&] { return CodesEnd(s, u"05") && IsVatVerb(s) && EndsWith(s.token(2), u"t"); },
              {.looks = {{1, u""}}, .guard = G::kClass5})) {
    return true;
  }
  return RowRule(
      s, kProc2, 223,
      [&] { return IsVatVerb(s) && s.SourceIndex > 2 && EndsWith(s.token(-2), u"laiset"); },
      {.looks = {{4, u"la"}, {3, u"a"}}, .guard = G::kVerb});
}

// The agent participle in -ttamasta before an elative: "by", and the
// previous word's genitive mark cleared. Any other reading is given up.
bool AgentParticipleElative(State& s) {
  const RuleScope acts228(s);
  if (!Rule(s, kProc2, 228, [&] {
        return EndsIn(s.LookupKey, u" ttamasta ttämästä ") && s.TargetIndex > 1 &&
               EndsIn(s.token(2), u" sta stä ");
      })) {
    return false;
  }
  Trial trial(s);
  if (!LookUpFirst(s, {{5, u"a"}})) return false;
  if (s.CurrentClass != kClassVerb) {
    trial.Undo();
    return false;
  }
  s.VerbForm = 2;
  if (GetMarkAt(s, s.TargetIndex - 2) == kMarkGenitive) SetMarkAt(s, s.TargetIndex - 2, u"  ");
  s.setSlot(0, s.slot(0) + u" by");
  return true;
}

// -maa and -mia agent participles after a genitive.
bool AgentParticipleAfterGenitive(State& s) {
  const RuleScope acts229(s);
  if (!Rule(s, kProc2, 229, [&] {
        return EndsIn(s.LookupKey, u" maa mää mia miä ") && Contains(u"aä", Right(s.token(2), 1)) &&
               s.TargetIndex > 1 && s.genitive(-1) > 0;
      })) {
    return false;
  }
  if (LookUpFirst(s, {{2, u"a"}})) {
    s.PluralFlag = 1;
    return true;
  }
  return TryCandidates(s,
                       {.looks = {{3, u"a"}}, .guard = G::kVerb, .verb_form = 2, .after = u" by"});
}

}  // namespace

bool SecondBatchQuestionRules(State& s) {
  return TemporalEssaan(s) || RunSuffixRules(s, kEssivesAndAbessives, kProc2) || EssiveRules(s) ||
         QuestionRules(s) || RunSuffixRules(s, kAfterQuestions, kProc2) || CopiedSurname(s) ||
         PastTenseWithPerson(s) || RunSuffixRules(s, kPassivesAndConditionals, kProc2) ||
         PossessiveTaan(s) || RunSuffixRules(s, kConditionalsAfterPlural, kProc2) ||
         PluralVerbsByContext(s) || RunSuffixRules(s, kPluralVerbsAndPartitives, kProc2) ||
         AgentParticipleElative(s) || AgentParticipleAfterGenitive(s);
}

}  // namespace kelvor::analyser
