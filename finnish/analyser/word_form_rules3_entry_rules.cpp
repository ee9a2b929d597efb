// Third-batch rules, first stretch: plural partitives and illatives, the
// essive plural, translatives and temporal infinitives with a possessive
// suffix, comparative stems, third-person plural verbs, past participles, the
// clitic -kin, first- and second-person endings, the -vansa construction,
// genitive numerals, ages and a few whole words. The key is saved for the
// fourth batch on the way.
#include "core/ustr.h"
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

constexpr SuffixRule kPartitivesAndIllatives[] = {
    {.rule = 101,
     .list = u" ia iä ",
     .looks = {{1, u""}, {3, u"nen"}, {2, u"a"}, {1, u""}},
     .guard = G::kBelow3,
     .flags = kPlural},
    {.rule = 102, .list = u" vina vinä ", .looks = {{3, u"a"}}, .flags = kPlural, .pending = u"as"},
    {.rule = 103,
     .list = u" joihin jöihin ",
     .looks = {{5, u"a"}},
     .flags = kPlural,
     .pending = u"to"},
    {.rule = 104, .list = u" hden ", .looks = {{4, u"ksi"}}, .flags = kGenitive},
    {.rule = 105,
     .list = u" hia hiä ",
     .looks = {{3, u"s"}},
     .guard = G::kBelow3,
     .flags = kPlural},
    {.rule = 106, .list = u" teeta teetä ", .looks = {{3, u""}}},
    {.rule = 107, .list = u" telivat telivät ", .looks = {{7, u"della"}}, .verb_form = 1},
};

constexpr SuffixRule kPossessiveAndComparativeForms[] = {
    {.rule = 110,
     .list = u" äessään aessaan ",
     .looks = {{6, u"a"}, {6, u"ta"}, {6, u"a"}},
     .guard = G::kVerb,
     .flags = kIngFlag,
     .pending = u"while"},
    {.rule = 111,
     .list = u" kseni ",
     .looks = {{5, u""}, {5, u"a"}},
     .guard = G::kBelow3,
     .pending = u"for my"},
    {.rule = 112,
     .list = u" ksesi ",
     .looks = {{5, u""}, {5, u"a"}},
     .guard = G::kBelow3,
     .pending = u"for your"},
    {.rule = 113,
     .list = u" ksemme ",
     .looks = {{6, u""}, {6, u"a"}},
     .guard = G::kBelow3,
     .pending = u"for our"},
    {.rule = 114, .list = u" ekseen ", .looks = {{6, u""}}, .guard = G::kBelow3, .pending = u"for"},
    {.rule = 115, .list = u" lleen ", .looks = {{5, u""}}, .pending = u"to"},
};

constexpr SuffixRule kCasesPersonsAndPlurals[] = {
    {.rule = 117, .list = u" koa köä ", .looks = {{1, u""}}},
    {.rule = 118, .list = u" saa sää ", .looks = {{1, u"n"}}},
    {.rule = 119,
     .list = u" kohan ",
     .looks = {{5, u""}},
     .guard = G::kVerb,
     .word_class = kClassPhrase,
     .before = u"does one "},
    {.rule = 120, .list = u" kat kät ", .looks = {{2, u"ka"}}, .flags = kPlural},
    {.rule = 121, .list = u" koja ", .looks = {{2, u""}, {3, u"ka"}}, .flags = kPlural},
    {.rule = 122, .list = u" mmassa mmässä ", .looks = {{6, u"n"}}, .pending = u"in"},
    {.rule = 123,
     .list = u" iessaan iessään ",
     .looks = {{7, u"ea"}, {6, u"a"}},
     .guard = G::kVerb,
     .flags = kIngFlag,
     .pending = u"when"},
    {.rule = 124, .list = u" mmasta mmästä ", .looks = {{6, u"n"}}, .pending = u"from"},
    {.rule = 125, .list = u" mmalla mmällä ", .looks = {{5, u"pi"}, {6, u"n"}}, .pending = u"with"},
    {.rule = 126, .list = u" aa ää ", .context = C::kPreviousVerb, .looks = {{1, u""}}},
    {.rule = 127, .list = u" ivat ivät ", .looks = {{4, u"na"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 128, .list = u" lat lät ", .looks = {{1, u"a"}}, .guard = G::kVerb, .pending = u"you"},
    {.rule = 129,
     .list = u" eeni ",
     .looks = {{4, u"i"}},
     .guard = G::kBelow3,
     .pending = u"to my"},
    {.rule = 130,
     .list = u" eesi ",
     .looks = {{4, u"i"}},
     .guard = G::kBelow3,
     .pending = u"to your"},
    {.rule = 131, .list = u" teekseen ", .looks = {{8, u"de"}}, .pending = u"for"},
    {.rule = 132, .list = u" aisiin äisiin ", .looks = {{4, u"nen"}}, .pending = u"to"},
};

constexpr SuffixRule kInessivePossessiveAndNegatedParticiple[] = {
    {.rule = 134, .list = u" ssaan ssään ", .looks = {{5, u""}}, .pending = u"in"},
    {.rule = 135, .list = u" nutkaan nytkään ", .looks = {{7, u"da"}}, .verb_form = 2},
};

// Tested on the key without its clitic -kin.
constexpr SuffixRule kFormsBeforeKin[] = {
    {.rule = 137,
     .list = u" nnut nnyt ",
     .looks = {{2, u"a"}, {4, u"da"}, {2, u"a"}, {4, u"ta"}},
     .guard = G::kVerb,
     .verb_form = 2},
    {.rule = 138,
     .list = u" nut nyt eet ",
     .looks = {{3, u"da"}, {2, u"a"}, {3, u"ta"}, {3, u"a"}},
     .guard = G::kVerb,
     .verb_form = 2},
    {.rule = 139, .list = u" tan tän ", .looks = {{2, u"taa"}}, .pending = u"i"},
    {.rule = 140, .list = u" koon köön ", .looks = {{4, u"la"}}},
    {.rule = 141, .list = u" tat tät ", .looks = {{2, u"taa"}}, .pending = u"you"},
    {.rule = 142, .list = u" tta ttä ", .looks = {{3, u""}, {3, u"s"}, {3, u"si"}}},
};

constexpr SuffixRule kPersonAndCaseForms[] = {
    {.rule = 145, .list = u" tamme tämme ", .looks = {{4, u"taa"}}, .pending = u"we"},
    {.rule = 146, .list = u" nneita nneitä ", .looks = {{6, u"ta"}}, .verb_form = 3},
    {.rule = 147, .list = u" teita teitä ", .looks = {{5, u"ne"}}, .flags = kPlural},
    {.rule = 148, .list = u" peni ", .looks = {{4, u"ventaa"}}, .verb_form = 1},
    {.rule = 149, .list = u" ksesta ksestä ", .looks = {{6, u"s"}}, .pending = u"from"},
    {.rule = 150, .list = u" sesta sestä ", .looks = {{5, u"nen"}}, .pending = u"from"},
    {.rule = 151, .list = u" iaan iään ", .looks = {{3, u""}}, .pending = u"to"},
    {.rule = 152, .list = u" sta stä ", .looks = {{2, u""}, {3, u"nen"}}},
};

// The candidates of a plural verb after "he".
constexpr SuffixRule kPluralVerbAfterHe = {
    .looks = {{3, u"a"}, {3, u""}, {4, u"la"}, {7, u"della"}}};

constexpr SuffixRule kPluralVerbsInContext[] = {
    {.rule = 156,
     .list = u" vat vät ",
     .context = C::kFirstSourceWord,
     .looks = {{1, u""}},
     .flags = kPlural},
    {.rule = 157, .list = u" sevat sevät ", .looks = {{4, u"ta"}}, .guard = G::kVerb},
    {.rule = 158,
     .list = u" sivat sivät ",
     .looks = {{5, u"ta"}},
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 159,
     .list = u" iavat iävät ",
     .context = C::kNotFirstSlot,
     .looks = {{4, u"ta"}},
     .guard = G::kVerb},
};

constexpr SuffixRule kParticiplesAndPartitives[] = {
    // A past participle with a possessive suffix: "to have" + the participle.
    {.rule = 164,
     .list = u" lleen ",
     .looks = {{3, u"a"}},
     .conjugate = 2,
     .word_class = kClassPhrase,
     .before = u"to have "},
    {.rule = 165, .list = u" peeseen ", .looks = {{7, u"ve"}}, .pending = u"to"},
    {.rule = 166,
     .list = u" utta yttä ",
     .looks = {{4, u"a"}, {5, u"a"}, {6, u"ttaa"}},
     .guard = G::kVerb,
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 167, .list = u" ta tä ", .looks = {{1, u"taa"}}},
    {.rule = 168, .list = u" mmat mmät ", .looks = {{4, u"n"}}},
    {.rule = 169, .list = u" pama pämä ", .looks = {{4, u"ata"}}, .verb_form = 3},
    {.rule = 170, .list = u" aita äitä ", .looks = {{3, u"a"}}, .flags = kPlural},
    {.rule = 171, .list = u" mia miä ", .looks = {{3, u""}}, .flags = kPlural},
    {.rule = 172, .list = u" aansa äänsä ", .looks = {{4, u""}}, .pending = kTracked},
};

constexpr SuffixRule kElativesAfterModifiersAndNumerals[] = {
    {.rule = 175, .list = u" aista äistä ", .looks = {{3, u"nen"}}, .guard = G::kClass5},
    {.rule = 176, .list = u" sta stä ", .context = C::kAfterNumeral, .looks = {{3, u"nen"}}},
};

constexpr SuffixRule kInflectedStemsAndGenitives[] = {
    {.rule = 178,
     .list = u" vioi viöi ",
     .looks = {{0, u"da"}},
     .guard = G::kVerb,
     .flags = kPlural},
};

constexpr SuffixRule kGenitivesAndDeprivatives[] = {
    {.rule = 181,
     .list = u" den ",
     .ending = E::kInsideList,
     .looks = {{3, u"si"}},
     .flags = kGenitive},
    {.rule = 182,
     .list = u" tomiin tömiin ",
     .ending = E::kInsideList,
     .looks = {{6, u"on"}},
     .pending = u"to"},
    {.rule = 183,
     .list = u" hien lien ",
     .ending = E::kInsideList,
     .looks = {{3, u"a"}},
     .flags = kPlural | kGenitive},
    {.rule = 184,
     .list = u" detut detyt ",
     .ending = E::kInsideList,
     .looks = {{4, u"uttaa"}},
     .verb_form = 3},
    {.rule = 185, .list = u" tomia tömiä ", .ending = E::kInsideList, .looks = {{5, u"on"}}},
};

constexpr SuffixRule kConditionalsWithKin[] = {
    {.rule = 194, .list = u" isitkin isitkin ", .looks = {{7, u"a"}}, .pending = u"you would also"},
    {.rule = 195, .list = u" isinkin isinkin ", .looks = {{7, u"a"}}, .pending = u"i would also"},
};

// Rules 101 to 135.
bool OpeningRules(State& s) {
  if (RunSuffixRules(s, kPartitivesAndIllatives, kProc3)) return true;
  // A plural verb in -oivat after "... and ...": the verb is a past tense; a
  // noun found for the same stem stays and the possessive of what follows is
  // "their".
  if (auto act108 = Rule(s, kProc3, 108, [&] {
        return EndsIn(s.LookupKey, u" oivat öivät ") && s.TargetIndex > 1 &&
               Contains(s.slot(-1), u" and ");
      })) {
    LookUpWord(s, 3, u"da");
    if (s.FoundFlag > 0) {
      if (s.CurrentClass == kClassVerb) {
        s.VerbForm = 1;
      } else {
        s.TrackedPossessive = u"their";
      }
      return true;
    }
  }
  // The clitic -kin, "also", after a genitive in -n.
  if (auto act109 = Rule(s, kProc3, 109, [&] { return EndsIn(s.LookupKey, u" nkin "); })) {
    LookUpWord(s, 4, u"");
    if (s.FoundFlag > 0) {
      s.PendingWord = u"also";
      s.setGenitive(0, 1);
      return true;
    }
    LookUpWord(s, 5, u"");
    if (s.FoundFlag > 0) {
      s.setSlot(0, u"also " + s.slot(0));
      s.setGenitive(0, 1);
      return true;
    }
  }
  if (RunSuffixRules(s, kPossessiveAndComparativeForms, kProc3)) return true;
  if (const RuleScope acts116(s);
      acts116.When(Rule(s, kProc3, 116,
                        [&] {
                          return CodesEnd(s, u"0301") && !s.PreviousPendingWord.empty() &&
                                 EndsIn(s.LookupKey, u" tan tän ");
                        }) &&
                   TryCandidates(s, {.looks = {{2, u"ta"}}, .flags = kGenitive}))) {
    return true;
  }
  if (RunSuffixRules(s, kCasesPersonsAndPlurals, kProc3)) return true;
  // A past participle in -dut: a plural participle, else a verb.
  if (auto act133 = Rule(s, kProc3, 133, [&] { return EndsIn(s.LookupKey, u" dut dyt "); })) {
    if (LookUpFirst(s, {{3, u"tu"}, {3, u"ty"}})) {
      s.PluralFlag = 1;
      return true;
    }
    if (TryCandidates(s, {.looks = {{3, u"da"}}, .guard = G::kVerb, .verb_form = 2})) return true;
  }
  return RunSuffixRules(s, kInessivePossessiveAndNegatedParticiple, kProc3);
}

// Rules 136 to 163.
bool KinAndPluralVerbRules(State& s, std::u16string& batch_key) {
  if (auto act136 = Rule(s, kProc3, 136, [&] { return EndsWith(s.LookupKey, u"kin"); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
  }
  if (RunSuffixRules(s, kFormsBeforeKin, kProc3)) return true;
  if (auto act143 = Rule(s, kProc3, 143, [] { return true; })) s.LookupKey = batch_key;
  // A participle in -duttua, "after having fallen": "after has/have" + the
  // participle.
  if (auto act144 = Rule(s, kProc3, 144, [&] { return EndsIn(s.LookupKey, u" duttua dyttyä "); })) {
    LookUpWord(s, 6, u"taa");
    if (s.FoundFlag > 0) {
      if (s.LookupKey == u"kaaduttua") s.setSlot(0, u"fall");
      const std::u16string auxiliary = s.PreviousPluralFlag > 0 ? u"have" : u"has";
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
      s.setSlot(0, u"after " + auxiliary + u" " + s.slot(0));
      s.CurrentClass = kClassOther;
      return true;
    }
  }
  if (RunSuffixRules(s, kPersonAndCaseForms, kProc3)) return true;
  // Plural verbs after a plural subject pronoun, or in a hyphenated word.
  if (const RuleScope acts153(s); acts153.When(
          Rule(s, kProc3, 153,
               [&] { return EndsInVat(s) && s.SourceIndex > 2 && LowerIs(s.token(-2), u"he"); }) &&
          TryCandidates(s, kPluralVerbAfterHe))) {
    return true;
  }
  if (const RuleScope acts154(s); acts154.When(
          Rule(s, kProc3, 154,
               [&] { return EndsInVat(s) && s.SourceIndex > 4 && LowerIs(s.token(-4), u"he"); }) &&
          TryCandidates(s, kPluralVerbAfterHe))) {
    return true;
  }
  if (const RuleScope acts155(s); acts155.When(
          Rule(s, kProc3, 155, [&] { return Contains(s.token(0), u"-") && EndsInVat(s); }) &&
          TryCandidates(s, {.looks = {{1, u""}}, .flags = kPlural}))) {
    return true;
  }
  if (RunSuffixRules(s, kPluralVerbsInContext, kProc3)) return true;
  if (const RuleScope acts160(s); acts160.When(
          Rule(s, kProc3, 160,
               [&] { return CodesEnd(s, u"01") && EndsInVat(s) && s.PreviousPluralFlag > 0; }) &&
          TryCandidates(s, {.looks = {{3, u"a"}}}))) {
    return true;
  }
  if (const RuleScope acts161(s); acts161.When(Rule(s, kProc3, 161,
                                                    [&] {
                                                      return EndsInVat(s) &&
                                                             EndsWith(s.token(2), u"t") &&
                                                             s.SourceIndex > 1 &&
                                                             s.token(-1) == u", ";
                                                    }) &&
                                               TryCandidates(s, {.looks = {{3, u"a"}}}))) {
    return true;
  }
  // A -va participle with a possessive suffix: "he is", "she is", ... by the
  // possessive tracked.
  if (auto act162 = Rule(s, kProc3, 162, [&] { return EndsIn(s.LookupKey, u" vansa vänsä "); })) {
    LookUpWord(s, 3, u"");
    if (s.FoundFlag > 0) {
      const std::u16string& owner = s.TrackedPossessive;
      if (owner == u"his") s.PendingWord = u"he is";
      if (owner == u"her") s.PendingWord = u"she is";
      if (owner == u"their") s.PendingWord = u"they are";
      if (owner == u"its") s.PendingWord = u"it is";
      return true;
    }
    LookUpWord(s, 2, u"");
    if (s.FoundFlag > 0) return true;
  }
  const RuleScope acts163(s);
  // An agent participle in -miin before a word in -iin: the participle
  // followed by "by".
  return Rule(s, kProc3, 163,
              [&] {
                return CodesEnd(s, u"01") && EndsWith(s.LookupKey, u"miin") &&
                       EndsWith(s.token(2), u"iin");
              }) &&
         TryCandidates(s,
                       {.looks = {{4, u"a"}}, .guard = G::kVerb, .verb_form = 2, .after = u" by"});
}

// Rules 164 to 195.
bool ParticipleNameAndSavedKeyRules(State& s, std::u16string& batch_key) {
  if (RunSuffixRules(s, kParticiplesAndPartitives, kProc3)) return true;
  if (const RuleScope acts173(s); acts173.When(Rule(s, kProc3, 173,
                                                    [&] {
                                                      return s.PreviousPendingWord.empty() &&
                                                             EndsIn(s.LookupKey, u" sta stä ") &&
                                                             s.PreviousClass == kClassModifier;
                                                    }) &&
                                               TryCandidates(s, {.looks = {{2, u""}}}))) {
    return true;
  }
  if (const RuleScope acts174(s);
      acts174.When(Rule(s, kProc3, 174,
                        [&] { return EndsIn(s.LookupKey, u" sta stä ") && s.token(1) != u" "; }) &&
                   TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"}))) {
    return true;
  }
  if (RunSuffixRules(s, kElativesAfterModifiersAndNumerals, kProc3)) return true;
  // The genitive plural of a past participle: "be ..." loses its "be", any
  // other verb becomes its participle.
  if (const RuleScope acts177(s);
      acts177.When(Rule(s, kProc3, 177, [&] { return EndsIn(s.LookupKey, u" neiden "); }) &&
                   TryCandidates(s, {.looks = {{6, u"da"}, {6, u"a"}}, .guard = G::kVerb}))) {
    if (StartsWith(s.slot(0), u"be ")) {
      s.setSlot(0, ReplaceWholeWords(s.slot(0), u"be ", u""));
    } else {
      s.VerbForm = 3;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
    }
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    return true;
  }
  if (RunSuffixRules(s, kInflectedStemsAndGenitives, kProc3)) return true;
  if (const RuleScope acts179(s);
      acts179.When(Rule(s, kProc3, 179,
                        [&] {
                          return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" aavat äävät ") &&
                                 s.PreviousPluralFlag > 0;
                        }) &&
                   TryCandidates(s, {.looks = {{4, u"ta"}, {3, u"da"}}, .guard = G::kVerb}))) {
    return true;
  }
  // A word in -t before another word in -t: a plural, or a verb with "you".
  if (auto act180 = Rule(s, kProc3, 180, [&] {
        return !EndsInVat(s) && EndsWith(s.token(2), u"t") && EndsWith(s.token(0), u"t");
      })) {
    Trial trial(s);
    LookUpWord(s, 1, u"");
    if (s.FoundFlag > 0) {
      if (s.CurrentClass < kClassVerb || s.CurrentClass == kClassModifier) {
        s.PluralFlag = 1;
        return true;
      }
      if (s.CurrentClass == kClassVerb) {
        s.PendingWord = u"you";
        return true;
      }
      trial.Undo();
    }
  }
  if (RunSuffixRules(s, kGenitivesAndDeprivatives, kProc3)) return true;
  // A leading hyphen (the second half of "koti- ja -maa") is dropped for the
  // rest of the batch.
  if (auto act186 = Rule(s, kProc3, 186, [&] {
        return StartsWith(s.LookupKey, u"-") && !Contains(s.LookupKey, u" ") && s.TargetIndex > 1;
      })) {
    s.LookupKey = Mid(s.LookupKey, 2);
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0) return true;
  }
  // An age: "5-vuotiaan" is "5-year-old".
  if (auto act187 = Rule(s, kProc3, 187, [&] { return EndsWith(s.LookupKey, u"-vuotiaan"); })) {
    WriteSlot(s, Left(s.LookupKey, Len(s.LookupKey) - 8) + u"year-old", kClassModifier);
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act188 = Rule(s, kProc3, 188, [&] { return s.token(0) == u"Toivon" && s.TargetIndex > 1; })) {
    WriteSlot(s, u"Toivo", kClassName);
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act189 = Rule(s, kProc3, 189, [] { return true; })) {
    batch_key = s.LookupKey;
    s.SavedAnalyserKey = s.LookupKey;
  }
  if (const RuleScope acts190(s); acts190.When(
          Rule(s, kProc3, 190,
               [&] { return s.HeldVerb == u"not" && EndsIn(s.LookupKey, u" sta stä "); }) &&
          TryCandidates(s, {.looks = {{0, u"a"}}}))) {
    return true;
  }
  if (const RuleScope acts191(s);
      acts191.When(Rule(s, kProc3, 191,
                        [&] {
                          return EndsInVat(s) && s.SourceIndex > 2 &&
                                 InWordList(u" jotkut he ", LowerCased(s.token(-2)));
                        }) &&
                   TryCandidates(s, {.looks = {{3, u"a"}}}))) {
    return true;
  }
  if (auto act192 = Rule(s, kProc3, 192,
           [&] { return BeginsWithCapital(s.token(0)) && s.LookupKey == u"mäen"; })) {
    WriteSlot(s, u"Mäki", kClassName);
    return true;
  }
  if (const RuleScope acts193(s); acts193.When(
          Rule(s, kProc3, 193,
               [&] {
                 return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" massa mässä ") &&
                        s.genitive(-1) > 0;
               }) &&
          TryCandidates(
              s, {.looks = {{5, u"a"}}, .guard = G::kVerb, .pending = u"in", .verb_form = 3}))) {
    return true;
  }
  return RunSuffixRules(s, kConditionalsWithKin, kProc3);
}

}  // namespace

bool EntryAndFirstRules(State& s, std::u16string& batch_key) {
  return OpeningRules(s) || KinAndPluralVerbRules(s, batch_key) ||
         ParticipleNameAndSavedKeyRules(s, batch_key);
}

}  // namespace kelvor::analyser
