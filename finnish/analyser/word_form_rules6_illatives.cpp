// Sixth-batch rules for illatives, -misen and -sten genitives, plural
// elatives, the translatives -maksi/-miksi/-seksi, the -avaa infinitive
// after "mitään", "jotain" or "ei ole", possessives in -oni and -jamme, and
// the whole word "sopivat".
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
using C = Context;

constexpr SuffixRule kIllativesAndParticiples[] = {
    {.rule = 201, .list = u" telemaan telemään ", .looks = {{8, u"ella"}}, .pending = u"to"},
    {.rule = 202, .list = u" mantena mäntenä ", .looks = {{4, u""}}, .pending = u"on"},
    {.rule = 203, .list = u" misen pisen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 204,
     .list = u" joista jöistä ",
     .looks = {{5, u"a"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 205,
     .list = u" atiin ",
     .looks = {{4, u"da"}},
     .guard = G::kVerb,
     .pending = u"was",
     .verb_form = 2},
    {.rule = 206, .list = u" nneet ", .looks = {{3, u"a"}}, .guard = G::kVerb, .verb_form = 2},
    {.rule = 207, .list = u" miseen ", .looks = {{4, u"nen"}}, .pending = u"for"},
    {.rule = 208, .list = u" kemiin ", .looks = {{3, u"a"}}, .pending = u"to"},
    {.rule = 209, .list = u" kseksi ", .looks = {{6, u"s"}}, .pending = u"for"},
    {.rule = 210, .list = u" nnut nnyt ", .looks = {{2, u"a"}}, .guard = G::kVerb, .verb_form = 2},
};

constexpr SuffixRule kPartitivesAndGenitives[] = {
    {.rule = 214, .list = u" maa mää ", .looks = {{1, u"ta"}}, .flags = kPlural},
    {.rule = 215, .list = u" tensa tensä ", .looks = {{5, u"s"}}, .pending = kTracked},
    {.rule = 216, .list = u" llen ", .looks = {{1, u""}}, .flags = kGenitive},
    {.rule = 217, .list = u" sten ", .looks = {{3, u""}}, .flags = kGenitive | kPlural},
};

constexpr SuffixRule kIllativesAndLainGenitives[] = {
    {.rule = 220, .list = u" liin ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 221, .list = u" oonsa öönsä ", .looks = {{4, u""}}, .pending = u"to"},
    {.rule = 222, .list = u" lain läin ", .looks = {{2, u"ki"}}, .flags = kGenitive},
};

constexpr SuffixRule kLakin[] = {
    {.rule = 224, .list = u"lakin", .ending = E::kWhole, .looks = {{2, u"ki"}}, .flags = kGenitive},
};

constexpr SuffixRule kPluralElativesAndPast[] = {
    {.rule = 226,
     .list = u" ioista iöistä ",
     .looks = {{4, u""}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 227, .list = u" nnut nnyt ", .looks = {{4, u"ta"}}, .verb_form = 2},
    {.rule = 228, .list = u" meni ", .looks = {{1, u"taa"}}, .guard = G::kVerb, .verb_form = 1},
};

constexpr SuffixRule kGenitivesAndConditionals[] = {
    {.rule = 230,
     .list = u" sen ",
     .looks = {{3, u"nen"}},
     .guard = G::kBelow3,
     .flags = kGenitive},
    {.rule = 231, .list = u" tin ", .looks = {{2, u"ti"}}, .guard = G::kBelow3, .flags = kGenitive},
    {.rule = 232, .list = u" niin ", .looks = {{2, u""}}, .guard = G::kBelow3, .pending = u"to"},
    {.rule = 233,
     .list = u" saisi säisi taisi täisi ",
     .looks = {{3, u"a"}, {5, u"da"}},
     .guard = G::kVerb,
     .pending = u"would"},
};

constexpr SuffixRule kFirstPersonAndPlurals[] = {
    {.rule = 235, .list = u" ampia ämpiä ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 236, .list = u" stan stän ", .looks = {{1, u""}}, .guard = G::kVerb, .pending = u"i"},
    {.rule = 237, .list = u" iinsa iinsä ", .looks = {{4, u""}}, .pending = u"to"},
    {.rule = 238, .list = u" let ", .looks = {{2, u"i"}}, .flags = kPlural},
};

constexpr SuffixRule kPossessivesAndIllatives[] = {
    {.rule = 240, .list = u" aseen äseen ", .looks = {{5, u"ka"}}, .pending = u"to"},
    {.rule = 241, .list = u" oni öni ", .looks = {{2, u""}}, .guard = G::kBelow3, .pending = u"my"},
    {.rule = 242, .list = u" pyn ", .looks = {{2, u"ppy"}}, .flags = kGenitive},
    {.rule = 243,
     .list = u" oistaan öistään ",
     .looks = {{7, u"ko"}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kLastEndings[] = {
    {.rule = 245, .list = u" hansa hänsä ", .looks = {{5, u""}}, .pending = u"to"},
    {.rule = 246,
     .list = u" jamme jämme ",
     .looks = {{5, u""}},
     .flags = kPlural,
     .pending = u"our"},
    {.rule = 247,
     .list = u" llessa llessä ",
     .context = C::kAfterNoun,
     .looks = {{4, u"a"}},
     .pending = u"when",
     .verb_form = 2},
    {.rule = 248, .list = u" hty htu ", .looks = {{2, u"da"}}, .guard = G::kVerb, .verb_form = 3},
    {.rule = 249, .list = u" tiellä ", .looks = {{3, u""}}, .pending = u"on"},
};

// Past perfect with a possessive suffix: "they had", "he had", "it had".
bool PastPerfectWithPossessive(State& s) {
  const RuleAct act211 = Rule(s, kBatch6, 211, [&] { return EndsIn(s.LookupKey, u" eensa eensä "); });
  if (!act211) return false;
  FindVerbBaseForm(s, 5, 3, u"t");
  if (!Found(s)) return false;
  const std::u16string subject = SubjectOfTracked(s, u"they had", u"he had", u"it had");
  if (!subject.empty()) s.PendingWord = subject;
  return true;
}

// Elatives after a number word or after a modifier that took "from", and a
// partitive after a verb.
bool ElativesInContext(State& s) {
  if (auto act212 = Rule(s, kBatch6, 212, [&] {
        return CodesEnd(s, u"01") && EndsIn(s.LookupKey, u" sta stä ") &&
               InWordList(s.NumberWords, LowerCased(s.slot(-1)));
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .flags = kPlural, .pending = u"from"})) return true;
  }
  if (auto act213 = Rule(s, kBatch6, 213, [&] {
        return s.PreviousPendingWord == u"from" && EndsIn(s.LookupKey, u" eista eistä ") &&
               s.PreviousClass == kClassModifier;
      })) {
    if (TryCandidates(s, {.looks = {{4, u""}}, .flags = kPlural, .pending = u"from"})) return true;
  }
  return false;
}

bool PartitiveAfterVerb(State& s) {
  const RuleScope acts218(s);
  return Rule(s, kBatch6, 218,
              [&] { return CodesEnd(s, u"03") && EndsIn(s.LookupKey, u" aa ää "); }) &&
         LookUp(s, 1, u"");
}

// -neeseen: the illative of a noun, or of a past participle ("to").
bool IllativeOfParticiple(State& s) {
  const RuleAct act219 = Rule(s, kBatch6, 219, [&] { return EndsIn(s.LookupKey, u" neeseen "); });
  if (!act219) return false;
  if (LookUp(s, 5, u"")) {
    s.PendingWord = u"to";
    return true;
  }
  return TryCandidates(s, {.looks = {{7, u"a"}},
                           .guard = G::kVerb,
                           .pending = u"to",
                           .conjugate = 2,
                           .word_class = kClassModifier});
}

// -jaan after a word whose stem has a long vowel or a double consonant.
bool IllativeAfterDoubleLetter(State& s) {
  const RuleScope acts223(s);
  if (!Rule(s, kBatch6, 223, [&] {
        if (!EndsIn(s.LookupKey, u" jaan jään ") || s.SourceIndex <= 2) return false;
        const std::u16string previous = s.token(-2);
        return Mid(previous, Len(previous) - 1, 1) == Mid(previous, Len(previous) - 2, 1);
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{2, u""}}, .pending = u"to"});
}

// The -avaa infinitive after "mitään" or "jotain": "to" + the verb.
bool InfinitiveAfterPronoun(State& s) {
  const RuleScope acts225(s);
  if (!Rule(s, kBatch6, 225, [&] {
        return EndsIn(s.LookupKey, u" avaa ävää ") && s.SourceIndex > 2 &&
               InWordList(u" mitään jotain ", s.token(-2));
      })) {
    return false;
  }
  return TryCandidates(
      s, {.looks = {{3, u"a"}}, .guard = G::kVerb, .word_class = kClassOther, .before = u"to "});
}

// The translatives -maksi, -mäksi, -miksi and -seksi: "for", or "to be".
bool Translative(State& s) {
  const RuleScope acts229(s);
  if (!Rule(s, kBatch6, 229, [&] { return EndsIn(s.LookupKey, u" maksi mäksi miksi seksi "); })) {
    return false;
  }
  if (LookUp(s, 3, u"")) {
    s.PendingWord = u"for";
    return true;
  }
  for (const Look& look : {Look{5, u"pi"}, Look{6, u"n"}, Look{7, u"on"}, Look{7, u"ön"}}) {
    Trial trial(s);
    if (!LookUp(s, look.cut, look.add)) continue;
    if (s.CurrentClass >= kClassVerb && s.CurrentClass != kClassModifier) {
      trial.Undo();
      continue;
    }
    break;
  }
  if (!Found(s)) LookUpFirst(s, {{4, u"inen"}, {5, u"nen"}});
  if (!Found(s)) return false;
  s.PendingWord = u"to be";
  if (Right(s.Headword, 5) == u"minen") s.PendingWord = u"for";
  if (InRange([&] {
        return s.TargetIndex > 2 && TokenEndsIn(s.token(-2), u" vasti västi ") &&
               s.PreviousClass == kClassModifier;
      })) {
    s.setSlot(-2, u"to be " + s.slot(-2));
    s.PendingWord.clear();
  }
  if (InRange([&] {
        return EndsWith(s.LookupKey, u"seksi") && s.TargetIndex > 2 && s.genitive(-2) != 0;
      })) {
    s.PendingWord = u"for";
  }
  return true;
}

// -aan as the first word of a sentence: "i" + the verb.
bool FirstPersonAtSentenceStart(State& s) {
  const RuleScope acts234(s);
  if (!Rule(s, kBatch6, 234,
            [&] { return EndsIn(s.LookupKey, u" aan ään ") && s.TargetIndex == 0; })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{2, u"ta"}}, .guard = G::kVerb, .pending = u"i"});
}

// "sopivat" after a plural noun: "agree", without a lookup.
bool Sopivat(State& s) {
  const RuleScope acts239(s);
  if (!Rule(s, kBatch6, 239, [&] {
        return s.LookupKey == u"sopivat" && s.TargetIndex > 2 && EndsWith(s.token(-2), u"t") &&
               s.PreviousClass < kClassVerb;
      })) {
    return false;
  }
  WriteSlot(s, u"agree", kClassVerb);
  s.VerbForm = 1;
  return true;
}

// The -avaa infinitive after "ei ole": "anything to" + the verb.
bool InfinitiveAfterNegatedOle(State& s) {
  const RuleScope acts244(s);
  if (!Rule(s, kBatch6, 244, [&] {
        return EndsIn(s.LookupKey, u" avaa ävää ") && s.SourceIndex > 4 && s.token(-4) == u"ei" &&
               s.token(-2) == u"ole";
      })) {
    return false;
  }
  return TryCandidates(s, {.looks = {{3, u"a"}},
                           .guard = G::kVerb,
                           .word_class = kClassOther,
                           .before = u"anything to "});
}

}  // namespace

bool IllativeAndTranslativeRules(State& s, SixthBatch&) {
  return RunSuffixRules(s, kIllativesAndParticiples, kBatch6) || PastPerfectWithPossessive(s) ||
         ElativesInContext(s) || RunSuffixRules(s, kPartitivesAndGenitives, kBatch6) ||
         PartitiveAfterVerb(s) || IllativeOfParticiple(s) ||
         RunSuffixRules(s, kIllativesAndLainGenitives, kBatch6) || IllativeAfterDoubleLetter(s) ||
         RunSuffixRules(s, kLakin, kBatch6) || InfinitiveAfterPronoun(s) ||
         RunSuffixRules(s, kPluralElativesAndPast, kBatch6) || Translative(s) ||
         RunSuffixRules(s, kGenitivesAndConditionals, kBatch6) || FirstPersonAtSentenceStart(s) ||
         RunSuffixRules(s, kFirstPersonAndPlurals, kBatch6) || Sopivat(s) ||
         RunSuffixRules(s, kPossessivesAndIllatives, kBatch6) || InfinitiveAfterNegatedOle(s) ||
         RunSuffixRules(s, kLastEndings, kBatch6);
}

}  // namespace kelvor::analyser
