// Third-batch rules, second stretch: agent participles, infinitive and
// participle cases, plural and genitive case forms, conditionals, past
// tenses, clitics, yes/no questions, plural verbs in -vat tested against
// their context, partitives after numerals, pronouns, ordinals and
// capitalised words, four whole words, and a passive participle before
// "enemmän" or "vähemmän".
#include "core/ustr.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/analyser/word_form_rules3.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kAgentParticiples[] = {
    {.rule = 201, .list = u" aamat äämät ", .looks = {{4, u"ta"}}, .verb_form = 2, .after = u" by"},
    {.rule = 202, .list = u" min ", .looks = {{3, u"n"}}, .pending = u"with"},
};

constexpr SuffixRule kPluralCasesAndGenitives[] = {
    {.rule = 204,
     .list = u" oimista öimistä ",
     .ending = E::kInsideList,
     .looks = {{4, u"a"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 205,
     .list = u" ttuun ttyyn ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .pending = u"to",
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 206,
     .list = u" mia miä ",
     .looks = {{1, u""}, {2, u"a"}, {3, u"n"}},
     .flags = kPlural},
    {.rule = 207, .list = u" ien ", .looks = {{2, u""}, {3, u"a"}}, .flags = kPlural | kGenitive},
    {.rule = 208,
     .list = u" ttamasta ttämästä ",
     .looks = {{5, u"a"}},
     .flags = kIngFlag,
     .pending = u"from"},
    {.rule = 209, .list = u" eista eistä ", .looks = {{3, u"nen"}}},
    {.rule = 210, .list = u" pit ", .looks = {{2, u"pi"}}, .flags = kPlural},
    {.rule = 211,
     .list = u"aaää",
     .ending = E::kInsideList,
     .context = C::kAfterNounWithPending,
     .looks = {{1, u""}},
     .n = 2,
     .flags = kPlural},
};

constexpr SuffixRule kCaseFormsOfParticiples[] = {
    {.rule = 213,
     .list = u" oen öen ",
     .ending = E::kInsideList,
     .looks = {{2, u"a"}},
     .guard = G::kVerb,
     .flags = kIngForm,
     .before = u"by "},
    {.rule = 214,
     .list = u" lun lyn ",
     .ending = E::kInsideList,
     .looks = {{2, u"a"}},
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 215,
     .list = u" via viä ",
     .ending = E::kInsideList,
     .looks = {{1, u""}},
     .flags = kPlural},
    {.rule = 216,
     .list = u" sethan sethän ",
     .ending = E::kInsideList,
     .looks = {{6, u"nen"}},
     .flags = kPlural},
    {.rule = 217,
     .list = u" ven ",
     .ending = E::kInsideList,
     .looks = {{2, u"a"}},
     .flags = kGenitive},
    {.rule = 218,
     .list = u" nettuun nettyyn ",
     .ending = E::kInsideList,
     .looks = {{7, u"ta"}, {7, u"taa"}},
     .pending = u"to",
     .verb_form = 3},
};

constexpr SuffixRule kPastAndConditional[] = {
    {.rule = 220, .list = u" si ", .looks = {{2, u"a"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 221, .list = u" aisi äisi ", .looks = {{3, u"ta"}, {4, u"ta"}}, .pending = u"would"},
    {.rule = 222,
     .list = u" vatkin vätkin ",
     .looks = {{6, u""}, {6, u"a"}},
     .guard = G::kVerb,
     .pending = u"also"},
};

constexpr SuffixRule kVaParticiplesAndAgents[] = {
    {.rule = 224, .list = u" avaa ävää ", .looks = {{1, u""}}},
    {.rule = 225,
     .list = u" avaa ävää ",
     .looks = {{3, u"a"}},
     .guard = G::kVerb,
     .flags = kIngForm | kIngFlag,
     .word_class = kClassModifier},
    {.rule = 226,
     .list = u" aamien äämien ",
     .looks = {{5, u"ta"}},
     .guard = G::kVerb,
     .verb_form = 2,
     .after = u" by"},
};

constexpr SuffixRule kPastTenseAndParticipleGenitives[] = {
    {.rule = 228, .list = u" oi öi ", .looks = {{0, u"da"}, {1, u"a"}}, .verb_form = 1},
    {.rule = 229,
     .list = u" tujen tyjen ",
     .looks = {{4, u"aa"}, {5, u"a"}},
     .guard = G::kVerb,
     .flags = kGenitive,
     .conjugate = 3,
     .word_class = kClassModifier},
};

constexpr SuffixRule kParticiplesAndPastStems[] = {
    {.rule = 231,
     .list = u"ttuun ttyyn ",
     .ending = E::kInsideList,
     .looks = {{3, u"aa"}},
     .n = 5,
     .pending = u"to",
     .verb_form = 3},
    {.rule = 232, .list = u" nnit ", .looks = {{3, u"ti"}}, .flags = kPlural},
    {.rule = 233, .list = u" tse ", .looks = {{2, u"a"}}},
    {.rule = 234, .list = u" se ", .looks = {{1, u"ta"}}},
    {.rule = 235, .list = u" htu hty ", .looks = {{2, u"da"}}, .verb_form = 2},
    {.rule = 236, .list = u" du dy ", .looks = {{2, u"ttaa"}}, .verb_form = 3},
    {.rule = 237,
     .list = u" di du dy hu hy nu ny ",
     .looks = {{2, u"tea"}, {0, u"a"}, {2, u"tua"}, {2, u"ta"}, {2, u"tia"}},
     .guard = G::kVerb},
    {.rule = 238, .list = u" iiku iiky ", .looks = {{1, u"kua"}, {1, u"kyä"}}},
    {.rule = 239, .list = u" neisiin ", .looks = {{7, u"a"}}, .pending = u"to", .verb_form = 3},
};

constexpr SuffixRule kPastAndConditionalForms[] = {
    {.rule = 242, .list = u" adu ädy ", .looks = {{2, u"tua"}, {2, u"tyä"}}},
    {.rule = 243, .list = u" televat televät ", .looks = {{7, u"ella"}}},
    {.rule = 244, .list = u" aki äki ", .looks = {{2, u"hda"}}, .verb_form = 1},
    {.rule = 245, .list = u" ene ", .looks = {{1, u"taa"}, {1, u"nä"}}},
    {.rule = 246, .list = u" esta estä ", .looks = {{0, u"a"}}},
    {.rule = 247, .list = u" isivat isivät ", .looks = {{6, u"a"}}, .pending = u"would"},
    {.rule = 248, .list = u" telisivat telisivät ", .looks = {{9, u"ella"}}, .pending = u"would"},
    {.rule = 249,
     .list = u" aisina äisinä ",
     .looks = {{4, u"nen"}},
     .flags = kPlural,
     .pending = u"as"},
    {.rule = 250, .list = u" toman tömän ", .looks = {{3, u"n"}, {5, u"on"}}, .flags = kGenitive},
    {.rule = 251, .list = u" vet ", .looks = {{2, u"i"}}, .flags = kPlural},
};

constexpr SuffixRule kIllativesAndConditionals[] = {
    {.rule = 258, .list = u" keen ", .looks = {{3, u"i"}}, .pending = u"to"},
    {.rule = 259, .list = u" isivat isivät ", .looks = {{6, u""}}, .pending = u"would"},
    {.rule = 260, .list = u" naan nään ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 261, .list = u" miinsa miinsä ", .looks = {{4, u"nen"}}, .pending = u"to"},
};

constexpr SuffixRule kTemporalAndDeprivativeForms[] = {
    // A past participle with a possessive suffix: "after" + the -ing form.
    {.rule = 263,
     .list = u" tuaan tyään ",
     .looks = {{4, u"aa"}, {5, u"da"}, {5, u"a"}, {7, u"taa"}, {8, u"tua"}},
     .guard = G::kVerb,
     .flags = kIngForm,
     .word_class = kClassAdposition,
     .before = u"after "},
    {.rule = 264,
     .list = u" tomalta ",
     .looks = {{7, u"on"}},
     .guard = G::kClass5,
     .pending = u"from"},
    {.rule = 265,
     .list = u" aisipa äisipä ",
     .looks = {{5, u"ta"}},
     .guard = G::kVerb,
     .pending = u"would"},
    {.rule = 266,
     .list = u" pannut pännyt ",
     .looks = {{2, u"a"}},
     .guard = G::kVerb,
     .verb_form = 2},
};

constexpr SuffixRule kParticiplesAndElatives[] = {
    {.rule = 274, .list = u" stu sty ", .looks = {{1, u"a"}}, .guard = G::kVerb, .verb_form = 3},
    {.rule = 275,
     .list = u" oista öistä ",
     .context = C::kAfterGenitive,
     .looks = {{4, u""}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 276,
     .list = u" oista öistä ",
     .context = C::kNotFirstSlot,
     .looks = {{3, u"nen"}},
     .guard = G::kClass5},
    {.rule = 277,
     .list = u" ttunakin ttynäkin ",
     .ending = E::kInsideList,
     .looks = {{9, u"taa"}, {9, u"aa"}},
     .pending = u"as also",
     .verb_form = 3},
};

// Rules 201 to 251.
bool CaseAndQuestionRules(State& s) {
  if (RunSuffixRules(s, kAgentParticiples, kProc3)) return true;
  // A partitive in a double a after a noun in the genitive.
  if (const RuleScope acts203(s); acts203.When(
          Rule(s, kProc3, 203,
               [&] { return CodesEnd(s, u"01") && EndsInDoubleA(s) && s.genitive(-1) > 0; }) &&
          TryCandidates(s, {.looks = {{1, u""}}}))) {
    return true;
  }
  if (RunSuffixRules(s, kPluralCasesAndGenitives, kProc3)) return true;
  if (const RuleScope acts212(s);
      acts212.When(Rule(s, kProc3, 212,
                        [&] {
                          return CodesEnd(s, u"01") && EndsInVat(s) &&
                                 (s.genitive(-1) > 0 || !s.PreviousPendingWord.empty());
                        }) &&
                   TryCandidates(s, {.looks = {{1, u""}}, .flags = kPlural}))) {
    return true;
  }
  if (RunSuffixRules(s, kCaseFormsOfParticiples, kProc3)) return true;
  // A partitive after a number written in digits is a plural.
  if (const RuleScope acts219(s); acts219.When(
          Rule(s, kProc3, 219,
               [&] {
                 return EndsInDoubleA(s) && s.SourceIndex > 2 && NumericValue(s.token(-2)) > 0;
               }) &&
          TryCandidates(s, {.looks = {{1, u""}}, .flags = kPlural}))) {
    return true;
  }
  if (RunSuffixRules(s, kPastAndConditional, kProc3)) return true;
  // The clitic -tkin: a verb with "you", anything else a plural with "also".
  // (A later rule that tests the same ending without the "a" can therefore
  // never fire.)
  if (const RuleScope acts223(s);
      acts223.When(Rule(s, kProc3, 223, [&] { return EndsIn(s.LookupKey, u" tkin "); }) &&
                   LookUpFirst(s, {{4, u"a"}, {4, u""}}))) {
    if (s.CurrentClass == kClassVerb) {
      s.PendingWord = u"you";
    } else {
      s.PluralFlag = 1;
      s.PendingWord = u"also";
    }
    return true;
  }
  if (RunSuffixRules(s, kVaParticiplesAndAgents, kProc3)) return true;
  // A past-tense question: "did" with the verb held back.
  if (const RuleScope acts227(s); acts227.When(
          Rule(s, kProc3, 227, [&] { return EndsIn(s.LookupKey, u" siko sikö liko likö "); }) &&
          TryCandidates(s, {.looks = {{4, u"ata"}, {4, u"ta"}, {2, u"a"}}, .guard = G::kVerb}))) {
    HoldVerbBehind(s, u"did");
    return true;
  }
  if (RunSuffixRules(s, kPastTenseAndParticipleGenitives, kProc3)) return true;
  // A capitalised word in a double a, not the first of the sentence.
  if (const RuleScope acts230(s); acts230.When(Rule(s, kProc3, 230,
                                                    [&] {
                                                      return EndsIn(s.LookupKey, u" aa ää ") &&
                                                             s.TargetIndex > 1 &&
                                                             BeginsWithCapital(s.token(0));
                                                    }) &&
                                               TryCandidates(s, {.looks = {{1, u""}}}))) {
    return true;
  }
  if (RunSuffixRules(s, kParticiplesAndPastStems, kProc3)) return true;
  if (const RuleScope acts240(s);
      acts240.When(Rule(s, kProc3, 240, [&] { return EndsIn(s.LookupKey, u" uko ykö "); }) &&
                   TryCandidates(s, {.looks = {{3, u"a"}}, .word_class = kClassVerb}))) {
    HoldVerbBehind(s, u"does");
    return true;
  }
  if (const RuleScope acts241(s);
      acts241.When(Rule(s, kProc3, 241, [&] { return EndsIn(s.LookupKey, u" iko ikö "); }) &&
                   TryCandidates(s, {.looks = {{3, u"a"}}, .word_class = kClassVerb}))) {
    HoldVerbBehind(s, u"did");
    return true;
  }
  return RunSuffixRules(s, kPastAndConditionalForms, kProc3);
}

// Rules 252 to 270: four whole words, then partitives and plural verbs in
// context.
bool WholeWordAndContextRules(State& s) {
  if (auto act252 = Rule(s, kProc3, 252, [&] { return s.LookupKey == u"satuta"; })) {
    WriteSlot(s, u"hurt", kClassVerb);
    s.PendingWord = u"is";
    s.VerbForm = 2;
    return true;
  }
  if (auto act253 = Rule(s, kProc3, 253, [&] { return s.LookupKey == u"lait"; })) {
    WriteSlot(s, u"law", kClassNoun);
    s.PluralFlag = 1;
    return true;
  }
  if (auto act254 = Rule(s, kProc3, 254, [&] { return s.LookupKey == u"saivatko"; })) {
    WriteSlot(s, u"did", kClassPhrase);
    s.HeldVerb = u"get";
    s.TrackedPossessive = u"their";
    return true;
  }
  if (auto act255 = Rule(s, kProc3, 255, [&] { return s.LookupKey == u"paraneeko"; })) {
    return FinishHoldingVerb(s, u"do", u"improve");
  }
  // A partitive after a pronoun or a singular noun.
  if (const RuleScope acts256(s);
      acts256.When(Rule(s, kProc3, 256,
                        [&] {
                          return EndsInDoubleA(s) && s.TargetIndex > 1 &&
                                 (InWordList(u" he she it ", LowerCased(s.slot(-1))) ||
                                  (s.PreviousClass == kClassNoun && s.PreviousPluralFlag == 0));
                        }) &&
                   TryCandidates(s, {.looks = {{1, u"ta"}}, .flags = kPlural}))) {
    return true;
  }
  if (const RuleScope acts257(s); acts257.When(
          Rule(s, kProc3, 257,
               [&] { return CodesEnd(s, kCodeNegation) && EndsIn(s.LookupKey, u" ta tä "); }) &&
          TryCandidates(s, {.looks = {{1, u"taa"}, {4, u"taa"}, {2, u"a"}}}))) {
    return true;
  }
  if (RunSuffixRules(s, kIllativesAndConditionals, kProc3)) return true;
  if (const RuleScope acts262(s);
      acts262.When(Rule(s, kProc3, 262,
                        [&] {
                          return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" tivat tivät ") &&
                                 s.PreviousPluralFlag > 0;
                        }) &&
                   TryCandidates(s, {.looks = {{3, u"a"}}, .guard = G::kVerb, .verb_form = 1}))) {
    return true;
  }
  if (RunSuffixRules(s, kTemporalAndDeprivativeForms, kProc3)) return true;
  if (const RuleScope acts267(s);
      acts267.When(Rule(s, kProc3, 267, [&] { return EndsInVat(s) && s.PreviousPluralFlag > 0; }) &&
                   TryCandidates(s, {.looks = {{3, u"a"}}, .guard = G::kVerb}))) {
    return true;
  }
  if (const RuleScope acts268(s); acts268.When(
          Rule(s, kProc3, 268,
               [&] { return Len(s.LookupKey) < 8 && EndsIn(s.LookupKey, u" taan tään "); }) &&
          TryCandidates(s, {.looks = {{2, u""}}, .guard = G::kBelow3, .pending = u"to"}))) {
    return true;
  }
  // A plural verb after "noun and noun": a present tense, or a past tense
  // found through the -aa stem.
  const auto after_noun_and_noun = [&] {
    return CodesEnd(s, u"010901") && EndsInVat(s) && s.slot(-3) == u"and";
  };
  if (const RuleScope acts269(s); acts269.When(Rule(s, kProc3, 269, after_noun_and_noun) &&
                                               TryCandidates(s, {.looks = {{3, u"a"}}}))) {
    return true;
  }
  const RuleScope acts270(s);
  return Rule(s, kProc3, 270, after_noun_and_noun) &&
         TryCandidates(s, {.looks = {{3, u"aa"}}, .verb_form = 1});
}

// Rules 271 to 281.
bool ParticipleBeforePluralAndComparativeRules(State& s, std::u16string& batch_key) {
  // A -va participle before a plural noun in -t: when the next word is a
  // noun without its "t", this word is the participle without its "t".
  if (auto act271 = Rule(s, kProc3, 271, [&] {
        return EndsInVat(s) && s.SourceIndex + 2 <= s.SourceTokenCount &&
               EndsWith(s.token(2), u"t");
      })) {
    s.LookupKey = Lower(s.token(2));
    Trial trial(s);
    LookUpWord(s, 1, u"");
    const bool next_found = s.FoundFlag > 0;
    if (next_found) trial.Undo();
    s.LookupKey = batch_key;
    if (next_found) {
      LookUpWord(s, 1, u"");
      if (s.FoundFlag > 0) return true;
    }
  }
  if (const RuleScope acts272(s); acts272.When(
          Rule(s, kProc3, 272,
               [&] {
                 return EndsInVat(s) && s.SourceIndex > 2 &&
                        (LowerIs(s.token(-2), u"jotka") || s.PreviousPluralFlag > 0);
               }) &&
          TryCandidates(s, {.looks = {{3, u"a"}, {4, u"ta"}, {4, u"da"}}, .guard = G::kVerb}))) {
    return true;
  }
  if (const RuleScope acts273(s); acts273.When(
          Rule(s, kProc3, 273,
               [&] { return EndsInVat(s) && s.SourceIndex > 4 && s.token(-4) == u"ja"; }) &&
          TryCandidates(s, {.looks = {{3, u"a"}, {4, u"ta"}}, .guard = G::kVerb}))) {
    return true;
  }
  if (RunSuffixRules(s, kParticiplesAndElatives, kProc3)) return true;
  if (const RuleScope acts278(s);
      acts278.When(Rule(s, kProc3, 278,
                        [&] {
                          return EndsIn(s.LookupKey, u" tavaa tävää ", E::kInsideList) &&
                                 s.SourceIndex > 2 && s.token(-2) == u"mitään";
                        }) &&
                   TryCandidates(s, {.looks = {{7, u"taa"}, {4, u"aa"}}}))) {
    return true;
  }
  if (const RuleScope acts279(s);
      acts279.When(Rule(s, kProc3, 279,
                        [&] {
                          return EndsIn(s.LookupKey, u" ltua ltyä ttua ttyä ", E::kInsideList) &&
                                 s.TargetIndex > 1 && s.genitive(-1) > 0;
                        }) &&
                   TryCandidates(s, {.looks = {{2, u"aa"}, {6, u"toa"}, {3, u"a"}, {3, u"la"}},
                                     .pending = u"when",
                                     .verb_form = 3}))) {
    return true;
  }
  // A passive participle; before "enemmän" or "vähemmän" it takes the
  // comparative word with it: "more than ..." or "less than ...".
  if (const RuleScope acts280(s);
      acts280.When(Rule(s, kProc3, 280,
                        [&] { return EndsIn(s.LookupKey, u" ttua ttyä ", E::kInsideList); }) &&
                   LookUpFirst(s, {{2, u"aa"}, {3, u"a"}}))) {
    s.VerbForm = 3;
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
    const std::u16string comparative = s.SourceIndex + 2 <= s.SourceTokenCount ? s.token(2) : u"";
    if (InWordList(u" enemmän vähemmän ", comparative)) {
      s.setSlot(0, (comparative == u"enemmän" ? u"more than " : u"less than ") + s.slot(0));
      s.SourceIndex += 2;
      s.CurrentClass = kClassPhrase;
    } else {
      s.CurrentClass = kClassModifier;
    }
    return true;
  }
  const RuleScope acts281(s);
  // A partitive after an ordinal of a number word ("fourth").
  return Rule(s, kProc3, 281,
              [&] {
                return EndsInDoubleA(s) && s.TargetIndex > 1 && EndsWith(s.slot(-1), u"th") &&
                       s.NumberWords.Has(Left(s.slot(-1), Len(s.slot(-1)) - 2));
              }) &&
         TryCandidates(s, {.looks = {{1, u""}}});
}

}  // namespace

bool ParticipleCliticAndQuestionRules(State& s, std::u16string& batch_key) {
  return CaseAndQuestionRules(s) || WholeWordAndContextRules(s) ||
         ParticipleBeforePluralAndComparativeRules(s, batch_key);
}

}  // namespace kelvor::analyser
