// The opening rules of the fifth batch: plural verbs after a plural subject,
// case endings, the clitics -han/-pas and the present passive; words in -t,
// conditionals and the past tenses and possessives in -si/-ni; participles,
// elatives in context and a listed first name.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules5.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser::batch5 {

namespace {

using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kCaseEndings[] = {
    {.rule = 102,
     .list = u" nnista nnistä ",
     .looks = {{5, u"ta"}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kComitativeAndGenitives[] = {
    {.rule = 104,
     .list = u" siensa siensä ",
     .looks = {{6, u"nen"}},
     .flags = kPlural,
     .pending = u"with"},
    {.rule = 105,
     .list = u" kutun kytyn ",
     .looks = {{4, u"kua"}},
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 106, .list = u" keille ", .looks = {{5, u"ke"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 107, .list = u" den ", .looks = {{3, u"ti"}, {3, u"to"}}, .flags = kGenitive},
};

constexpr SuffixRule kGenitivesAndParticiples[] = {
    {.rule = 109, .list = u" tien ", .looks = {{3, u"ti"}}, .flags = kGenitive},
    {.rule = 110,
     .list = u" koiden köiden ",
     .looks = {{5, u"ko"}, {4, u""}},
     .flags = kPlural | kGenitive},
    {.rule = 111,
     .list = u" htyjä ",
     .ending = E::kInsideList,
     .looks = {{4, u"dä"}},
     .verb_form = 3},
    {.rule = 112,
     .list = u" kien ",
     .ending = E::kInsideList,
     .looks = {{3, u"ä"}},
     .flags = kPlural | kGenitive},
    {.rule = 113,
     .list = u" ten ",
     .ending = E::kInsideList,
     .looks = {{3, u""}, {3, u"i"}, {4, u"nen"}},
     .flags = kGenitive | kPlural},
    {.rule = 113, .looks = {{2, u"a"}}, .flags = kFollowOn, .pending = u"when"},
    {.rule = 114,
     .list = u" nneiden ",
     .ending = E::kInsideList,
     .looks = {{7, u"ta"}},
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 115,
     .list = u" illeen ",
     .ending = E::kInsideList,
     .looks = {{6, u""}},
     .flags = kPlural,
     .pending = u"to"},
    {.rule = 116,
     .list = u" posta pöstä ",
     .looks = {{4, u"o"}, {4, u"po"}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kElativesAndParticiples[] = {
    {.rule = 118,
     .list = u" oista öistä ",
     .looks = {{4, u""}, {5, u"a"}, {5, u"pa"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 119, .list = u" tu ty ", .looks = {{2, u"da"}}, .verb_form = 3},
    {.rule = 119, .looks = {{0, u"a"}}, .guard = G::kVerb, .flags = kFollowOn},
    {.rule = 120, .list = u" tuja tyjä ", .looks = {{2, u""}}, .flags = kPlural},
};

constexpr SuffixRule kAfterPassive[] = {
    {.rule = 125, .list = u" takaan täkään ", .looks = {{4, u"a"}, {5, u"taa"}}},
    {.rule = 126, .list = u" eensa eensä ", .looks = {{4, u""}}, .pending = kTracked},
    {.rule = 127, .list = u" dun dyn ", .looks = {{3, u"tu"}}, .flags = kGenitive},
};

constexpr SuffixRule kIllativesAndParticiples[] = {
    {.rule = 131,
     .list = u" itaan itään ",
     .looks = {{5, u"u"}},
     .flags = kPlural,
     .pending = u"to its"},
    {.rule = 132, .list = u" lut lyt ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 132, .looks = {{2, u"a"}, {2, u"la"}}, .flags = kFollowOn, .verb_form = 2},
    {.rule = 133,
     .list = u" teita teitä ",
     .looks = {{5, u"ne"}, {5, u"e"}},
     .guard = G::kBelow3,
     .flags = kPlural},
};

bool PluralVerbAfterPluralSubject(State& s) {
  if (auto act101 = Rule(s, kProc5, 101, [&] {
        return !CodesEnd(s, u"03") && KeyEnds(s, u" vat vät ") && s.PreviousPluralFlag == 0 &&
               (EndsWith(s.token(-2), u"t") || s.PreviousHeadword == u"kaikki");
      })) {
    if (LookUpFirst(s, {{3, u"a"}, {3, u"da"}})) return true;
    if (LookUpFirst(s, {{4, u"ea"}, {4, u"a"}})) {
      s.VerbForm = 1;
      return true;
    }
  }
  return false;
}

// A negated passive is read as the affirmative one; -han/-pas come off; the
// present passive; the key is the entry word again afterwards.
bool CliticAndPresentPassive(State& s, Batch& b) {
  if (auto act121 = Rule(s, kProc5, 121, [&] {
        return KeyEnds(s, u" mista mistä ") && TokenEnds(s, 2, u" sta stä ") && s.TargetIndex > 1 &&
               s.genitive(-1) > 0;
      })) {
    if (TryCandidates(s, {.looks = {{5, u"a"}}, .verb_form = 2, .after = u" by"})) return true;
  }
  if (auto act122 = Rule(s, kProc5, 122, [&] {
        return KeyEnds(s, u" eta etä ", E::kBlankAfter) && s.TargetIndex > 3 &&
               LowerIs(s.slot(-3), u"that not");
      })) {
    s.setSlot(-3, u"that");
    s.HeldVerb = u"not";
  }
  if (s.HeldVerb == u"not" && KeyEnds(s, u" eta etä ", E::kBlankAfter)) {
    s.LookupKey += Right(s.LookupKey, 1) + u"n";
  }
  if (auto act123 = Rule(s, kProc5, 123, [&] { return KeyEnds(s, u" han hän pas päs "); })) {
    s.LookupKey = KeyLess(s, 3);
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0) return true;
  }
  if (auto act124 = Rule(s, kProc5, 124, [&] {
        return s.LookupKey != u"otetaan" && KeyEnds(s, u" taan tään dään daan laan lään ");
      })) {
    if (TryCandidates(
            s, {.looks = {{5, u"a"}}, .guard = G::kVerb, .pending = u"is", .verb_form = 2})) {
      return true;
    }
    Trial trial(s);
    FindNounBaseForm(s, 1, 0, u"");
    s.PumpEvents();
    if (s.FoundFlag == 0) AnalysePassiveVerb(s);
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
      if (s.slot(0) == u"wait") s.setSlot(0, u"expect");
      return true;
    }
    if (s.FoundFlag > 0) trial.Undo();
  }
  RestoreKey(s, b);
  return false;
}

bool ElativesInContext(State& s) {
  if (auto act128 = Rule(s, kProc5, 128, [&] {
        return CodesEnd(s, u"0109") && KeyEnds(s, u" sta stä ") && s.slot(-1) == u"and" &&
               LowerIs(Left(s.slot(-3), 5), u"from ");
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"})) return true;
  }
  if (auto act129 = Rule(s, kProc5, 129, [&] {
        return CodesEnd(s, u"01") && KeyEnds(s, u" ivat ivät ") &&
               EndsWith(s.token(-2), u"t") && s.PreviousPluralFlag > 0;
      })) {
    if (TryCandidates(s, {.looks = {{4, u"aa"}, {4, u"la"}}, .verb_form = 1})) return true;
  }
  if (auto act130 = Rule(s, kProc5, 130, [&] { return KeyEnds(s, u" vat vät ") && s.SourceIndex < 3; })) {
    if (LookUpFirst(s, {{1, u""}})) return true;
    if (TryCandidates(s, {.looks = {{3, u"a"}}, .flags = kIngFlag})) return true;
  }
  return false;
}

constexpr SuffixRule kOpeningElative[] = {
    {.rule = 135,
     .list = u" sta stä ",
     .context = C::kFirstSourceWord,
     .looks = {{0, u"a"}},
     .guard = G::kVerb},
};

}  // namespace

bool PluralVerbCaseAndPassiveRules(State& s, Batch& b) {
  if (PluralVerbAfterPluralSubject(s)) return true;
  if (RunSuffixRules(s, kCaseEndings, kProc5)) return true;
  // "when" + the -ing form; IngFormFlag stays as the -ing maker leaves it.
  if (auto act103 = Rule(s, kProc5, 103, [&] { return CodesEnd(s, u"01") && KeyEnds(s, u" llen "); })) {
    if (LookUpFirst(s, {{2, u"a"}})) {
      s.IngFormFlag = 1;
      MakeIngForm(s);
      s.setSlot(0, u"when " + s.slot(0));
      s.CurrentClass = kClassAdposition;
      return true;
    }
  }
  if (RunSuffixRules(s, kComitativeAndGenitives, kProc5)) return true;
  if (auto act108 = Rule(s, kProc5, 108,
           [&] { return CodesEnd(s, u"95") && KeyEnds(s, u" oista öistä "); })) {
    if (LookUpFirst(s, {{3, u"nen"}})) return true;
  }
  if (RunSuffixRules(s, kGenitivesAndParticiples, kProc5)) return true;
  if (auto act117 = Rule(s, kProc5, 117,
           [&] { return KeyEnds(s, u" toista töistä ") && Len(s.LookupKey) > 9; })) {
    if (LookUpFirst(s, {{3, u"nen"}})) return true;
  }
  if (RunSuffixRules(s, kElativesAndParticiples, kProc5)) return true;
  if (CliticAndPresentPassive(s, b)) return true;
  if (RunSuffixRules(s, kAfterPassive, kProc5)) return true;
  if (ElativesInContext(s)) return true;
  if (RunSuffixRules(s, kIllativesAndParticiples, kProc5)) return true;
  if (auto act134 = Rule(s, kProc5, 134, [&] {
        return KeyEnds(s, u" sta stä ") && s.SourceIndex > 2 && s.token(-2) == u"osuus";
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .pending = u"of"})) return true;
  }
  return RunSuffixRules(s, kOpeningElative, kProc5);
}

// ----- Words in -t, conditionals, -si and -ni --------------------------------

namespace {

constexpr SuffixRule kPluralAndIllative[] = {
    {.rule = 202, .list = u" vet ", .looks = {{3, u"pi"}}, .flags = kPlural},
    {.rule = 203, .list = u" iseen ", .looks = {{4, u"nen"}}, .pending = u"for"},
};

constexpr SuffixRule kConditionalTeli[] = {
    {.rule = 205,
     .list = u" telisi ",
     .looks = {{6, u"della"}},
     .guard = G::kVerb,
     .pending = u"would"},
    {.rule = 206, .list = u" kasi käsi ", .looks = {{4, u"ata"}}, .verb_form = 1},
};

constexpr SuffixRule kPossessiveNi[] = {
    {.rule = 210, .list = u" jeni ", .looks = {{4, u""}}, .pending = u"my"},
    {.rule = 211, .list = u" ni ", .looks = {{1, u"na"}}, .verb_form = 1},
    {.rule = 211,
     .looks = {{3, u""}, {2, u""}, {5, u"de"}},
     .guard = G::kBelow3,
     .flags = kFollowOn,
     .pending = u"my"},
};

bool Conditional(State& s, Batch& b) {
  std::u16string phrase = u"would";
  if (Right(s.LookupKey, 4) == u"isin") {
    s.LookupKey = KeyLess(s, 1);
    phrase = u"i would";
  }
  if (Right(s.LookupKey, 4) == u"isit") {
    s.LookupKey = KeyLess(s, 1);
    phrase = u"you would";
  }
  if (Right(s.LookupKey, 6) == u"isimme") {
    s.LookupKey = KeyLess(s, 3);
    phrase = u"we would";
  }
  if (auto act207 = Rule(s, kProc5, 207, [&] { return KeyEnds(s, u" isi "); })) {
    if (TryCandidates(s, {.looks = {{2, u"a"}}, .verb_form = 1})) return true;
    const SuffixRule verb{
        .looks = {{3, u"ta"}, {3, u"a"}, {3, u""}, {3, u"taa"}, {3, u"ea"}, {3, u"ia"}, {5, u"la"}},
        .guard = G::kVerb};
    if (TryCandidates(s, verb)) {
      s.PendingWord = phrase;
      return true;
    }
  }
  RestoreKey(s, b);
  return false;
}

bool PastTenseAndPossessiveSi(State& s) {
  if (auto act208 = Rule(s, kProc5, 208, [&] {
        return KeyEnds(s, u" si ") && Right(s.LookupKey, 3) != u"ksi" && s.TargetIndex > 2;
      })) {
    if (TryCandidates(s, {.looks = {{0, u"a"}}, .guard = G::kVerb})) return true;
    const SuffixRule past{
        .looks = {{2, u"ta"}, {2, u"a"}, {4, u"rata"}}, .guard = G::kVerb, .verb_form = 1};
    if (TryCandidates(s, past)) return true;
  }
  if (auto act209 = Rule(s, kProc5, 209,
           [&] { return KeyEnds(s, u" si ") && Right(s.LookupKey, 3) != u"ksi"; })) {
    if (TryCandidates(s, {.looks = {{2, u""}}, .pending = u"your"})) return true;
    if (!CodesEnd(s, u"01") && LookUpFirst(s, {{0, u"a"}})) return true;
    const SuffixRule past{.looks = {{0, u"a"},
                                    {2, u"ta"},
                                    {1, u"ta"},
                                    {2, u"a"},
                                    {2, u"taa"},
                                    {4, u"vuta"},
                                    {4, u"rata"},
                                    {4, u"data"},
                                    {2, u"tea"}},
                          .guard = G::kVerb,
                          .verb_form = 1};
    if (TryCandidates(s, past)) return true;
  }
  return false;
}

bool PastTenseNiSi(State& s) {
  if (auto act212 = Rule(s, kProc5, 212, [&] { return KeyEnds(s, u" si ") && !KeyEnds(s, u" ksi "); })) {
    if (TryCandidates(s, {.looks = {{1, u"na"}}, .verb_form = 1})) return true;
    const SuffixRule noun{
        .looks = {{3, u""}, {2, u""}, {5, u"de"}}, .guard = G::kBelow3, .pending = u"your"};
    if (TryCandidates(s, noun)) return true;
  }
  if (auto act213 = Rule(s, kProc5, 213, [&] {
        return KeyEnds(s, u" ni si ") && !KeyEnds(s, u" ksi ") && s.TargetIndex > 1 &&
               (s.TargetIndex == 2 || s.PreviousClass < kClassVerb ||
                LowerIs(s.token(-2), s.PreviousHeadword));
      })) {
    const SuffixRule past{.looks = {{2, u"ta"},
                                    {2, u"taa"},
                                    {1, u"na"},
                                    {4, u"vata"},
                                    {4, u"data"},
                                    {2, u"sta"},
                                    {4, u"ata"}},
                          .verb_form = 1};
    if (TryCandidates(s, past)) return true;
  }
  if (auto act214 = Rule(s, kProc5, 214, [&] {
        return KeyEnds(s, u" ni si ") && !KeyEnds(s, u" ksi ") &&
               !KeyEnds(s, u" stani stäni stasi stäsi ");
      })) {
    if (LookUpFirst(s, {{2, u""}})) {
      s.PendingWord = EndsWith(s.LookupKey, u"ni") ? u"my" : u"your";
      return true;
    }
    if (LookUpFirst(s, {{0, u"a"}})) return true;
    const SuffixRule past{.looks = {{2, u"ta"},
                                    {2, u"taa"},
                                    {4, u"ata"},
                                    {2, u"a"},
                                    {1, u"ta"},
                                    {1, u"nä"},
                                    {4, u"data"},
                                    {4, u"dota"}},
                          .verb_form = 1};
    if (TryCandidates(s, past)) return true;
  }
  return false;
}

}  // namespace

bool SecondPersonConditionalAndPastRules(State& s, Batch& b) {
  if (auto act201 = Rule(s, kProc5, 201, [&] { return KeyEnds(s, u" t ") && !KeyEnds(s, u" vat vät eet "); })) {
    if (LookUpFirst(s, {{1, u""}})) {
      if (s.CurrentClass == kClassVerb) {
        s.PendingWord = u"you";
      } else {
        s.PluralFlag = 1;
      }
      return true;
    }
  }
  if (RunSuffixRules(s, kPluralAndIllative, kProc5)) return true;
  if (auto act204 = Rule(s, kProc5, 204, [&] { return KeyEnds(s, u" kseeni kseesi "); })) {
    if (LookUpFirst(s, {{6, u"s"}})) {
      s.PendingWord = EndsWith(s.LookupKey, u"ni") ? u"to my" : u"to your";
      return true;
    }
  }
  if (RunSuffixRules(s, kConditionalTeli, kProc5)) return true;
  if (Conditional(s, b)) return true;
  if (PastTenseAndPossessiveSi(s)) return true;
  if (RunSuffixRules(s, kPossessiveNi, kProc5)) return true;
  return PastTenseNiSi(s);
}

// ----- Participles, elatives in context and a listed first name --------------

namespace {

constexpr SuffixRule kAgentAndComparative[] = {
    {.rule = 301,
     .list = u" aamat äämät ",
     .looks = {{4, u"ta"}},
     .flags = kPlural,
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 302, .list = u" mpana mpänä ", .looks = {{3, u"i"}, {6, u"empi"}}, .pending = u"as"},
};

constexpr SuffixRule kLongVowelAndParticiple[] = {
    {.rule = 305, .list = u" vaa vää ", .looks = {{1, u"ta"}}, .flags = kPlural},
};

constexpr SuffixRule kPluralElativeAndTtua[] = {
    {.rule = 307,
     .list = u" uista yistä ",
     .looks = {{4, u""}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 308, .list = u" ttua ttyä ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 309, .list = u" tun tyn ", .looks = {{1, u""}, {2, u"tu"}}, .flags = kGenitive},
};

constexpr SuffixRule kIaOsiKuttu[] = {
    {.rule = 314, .list = u" ia iä ", .looks = {{1, u""}}},
    {.rule = 314, .looks = {{2, u"a"}, {2, u""}}, .flags = kFollowOn | kPlural},
    {.rule = 315, .list = u" osi ösi ", .looks = {{2, u"a"}}, .verb_form = 1},
    {.rule = 316, .list = u" kuttu kytty ", .looks = {{4, u"kua"}}, .verb_form = 3},
};

constexpr SuffixRule kThirdPersonPossessives[] = {
    {.rule = 318, .list = u" ksensa ksensä ", .looks = {{6, u"s"}}, .pending = kTracked},
    {.rule = 319, .list = u" ensa ensä ", .looks = {{4, u"i"}}},
    {.rule = 319, .looks = {{4, u""}}, .flags = kFollowOn | kGenitive, .pending = kTracked},
};

// The first name the batch writes without the dictionary.
constexpr std::u16string_view kListedFirstName = u"aino";

// An elative after a genitive or a verb: the base form without or with the
// plural -i-.
bool ElativeStem(State& s, bool verb_refused) {
  Trial trial(s);
  const bool plural = !LookUpFirst(s, {{3, u""}, {3, u"a"}}) && LookUpFirst(s, {{4, u"a"}});
  if (s.FoundFlag == 0) return false;
  if (verb_refused && s.CurrentClass == kClassVerb) {
    trial.Undo();
    return false;
  }
  if (plural) s.PluralFlag = 1;
  s.PendingWord = u"from";
  return true;
}

bool ElativesAfterGenitiveOrVerb(State& s) {
  if (auto act310 = Rule(s, kProc5, 310, [&] {
        return CodesEnd(s, u"01") && s.genitive(-1) > 0 && KeyEnds(s, u" sta stä ");
      })) {
    if (LookUpFirst(s, {{2, u""}})) return true;
    if (ElativeStem(s, false)) return true;
  }
  if (auto act311 = Rule(s, kProc5, 311, [&] { return KeyEnds(s, u" oistaan öistään "); })) {
    if (TryCandidates(s, {.looks = {{7, u"a"}}, .flags = kPlural, .pending = u"from"})) {
      return true;
    }
  }
  if (auto act312 = Rule(s, kProc5, 312, [&] { return CodesEnd(s, u"03") && KeyEnds(s, u" sta stä "); })) {
    if (TryCandidates(s, {.looks = {{2, u""}}, .guard = G::kBelow3})) return true;
    if (ElativeStem(s, true)) return true;
  }
  return false;
}

bool PerfectParticiple(State& s) {
  if (auto act313 = Rule(s, kProc5, 313, [&] { return KeyEnds(s, u" ttua ttyä ") && s.TargetIndex > 1; })) {
    if (LookUpFirst(s, {{4, u"a"}, {2, u"aa"}})) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
      s.CurrentClass = kClassOther;
      if (InRange([&] {
            return !CodesEnd(s, u"95") && s.genitive(-2) > 0 && NumericValue(s.slot(-2)) == 0;
          })) {
        s.setSlot(-2, u"after " + s.slot(-2));
        s.setSlot(0, u"has " + s.slot(0));
      }
      return true;
    }
  }
  return false;
}

}  // namespace

bool ParticipleElativeAndNameRules(State& s, Batch&) {
  if (RunSuffixRules(s, kAgentAndComparative, kProc5)) return true;
  if (auto act303 = Rule(s, kProc5, 303, [&] {
        return KeyEnds(s, u" eista eistä ") && s.TargetIndex > 1 &&
               s.PreviousPendingWord == u"from";
      })) {
    if (TryCandidates(s, {.looks = {{5, u"i"}}, .flags = kPlural, .pending = u"from"})) {
      return true;
    }
  }
  if (auto act304 = Rule(s, kProc5, 304,
           [&] { return KeyEnds(s, u" vatkin vätkin ") && s.PreviousPluralFlag > 0; })) {
    if (TryCandidates(s, {.looks = {{6, u"a"}, {7, u"ta"}, {7, u"la"}}, .pending = u"also"})) {
      return true;
    }
  }
  if (RunSuffixRules(s, kLongVowelAndParticiple, kProc5)) return true;
  if (auto act306 = Rule(s, kProc5, 306, [&] {
        const std::u16string previous = s.token(-2);
        return CodesEnd(s, u"01") && KeyEnds(s, u"aaää", E::kInsideList, 2) &&
               !previous.empty() && !Contains(u"aä", Right(previous, 1));
      })) {
    if (LookUpFirst(s, {{1, u"ta"}, {1, u"rata"}})) return true;
  }
  if (RunSuffixRules(s, kPluralElativeAndTtua, kProc5)) return true;
  if (ElativesAfterGenitiveOrVerb(s)) return true;
  if (PerfectParticiple(s)) return true;
  if (RunSuffixRules(s, kIaOsiKuttu, kProc5)) return true;
  if (auto act317 = Rule(s, kProc5, 317, [&] { return s.LookupKey == kListedFirstName; })) {
    WriteSlot(s, Upper(Left(kListedFirstName, 1)) + Mid(kListedFirstName, 2), kClassName);
    return true;
  }
  if (RunSuffixRules(s, kThirdPersonPossessives, kProc5)) return true;
  if (auto act320 = Rule(s, kProc5, 320, [&] {
        return KeyEnds(s, u"aaää", E::kInsideList, 2) && s.TargetIndex > 1 && s.SourceIndex > 3 &&
               (BeginsWithCapital(s.token(-2)) || CodesEnd(s, u"03"));
      })) {
    if (LookUpFirst(s, {{1, u""}})) return true;
  }
  return false;
}

}  // namespace kelvor::analyser::batch5
