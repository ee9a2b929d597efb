// Fourth-batch rules for past tenses and the past passive ("was"), agent
// participles in the plural partitive, the clitic -kin ("also"), -aisiin
// forms ("would be" or "to"), possessive suffixes of every person, the
// question clitic on a present verb ("do"), genitives and elatives; then the
// third-person plural -vat read against its subject, the past endings -isin,
// -isit and -isimme with their person, -masta after a noun and the plural
// "tiedot" before the word.
#include "core/ustr.h"
#include "finnish/analyser/word_form_rules4.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kPastsAndAgentParticiples[] = {
    {.rule = 301, .list = u" uivat yivät ", .looks = {{4, u"a"}}, .verb_form = 1},
    {.rule = 302,
     .list = u" telemia telemiä ",
     .looks = {{7, u"ella"}},
     .guard = G::kBelow3,
     .flags = kPlural,
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 303,
     .list = u" tamia tämiä ",
     .looks = {{3, u"a"}},
     .guard = G::kBelow3,
     .flags = kPlural,
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 304, .list = u" aankin äänkin ", .looks = {{5, u""}}, .pending = u"also to"},
    {.rule = 305,
     .list = u" aankin äänkin ",
     .looks = {{6, u""}},
     .guard = G::kBelow3,
     .pending = kTracked},
};

constexpr SuffixRule kPastsGenitivesAndPassives[] = {
    {.rule = 309,
     .list = u" kasi käsi ",
     .looks = {{4, u"ata"}},
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 310, .list = u" lsi ", .looks = {{2, u"taa"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 311, .list = u" uun yyn ", .looks = {{1, u""}}, .flags = kGenitive},
    {.rule = 312, .list = u" uun yyn ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 313,
     .list = u" oitiin öitiin ",
     .looks = {{4, u"da"}},
     .pending = u"was",
     .verb_form = 2},
    {.rule = 314, .list = u" van vän ", .looks = {{1, u""}}, .flags = kGenitive},
};

constexpr SuffixRule kParticiplesAndPartitives[] = {
    {.rule = 316, .list = u" mittu mitty ", .looks = {{2, u"a"}}, .verb_form = 3},
    {.rule = 317, .list = u" tomat tömät ", .looks = {{5, u"on"}}},
    {.rule = 318,
     .list = u" mistaan mistään ",
     .looks = {{7, u"a"}},
     .pending = u"from his",
     .verb_form = 3},
    {.rule = 319, .list = u" neita neitä ", .looks = {{3, u""}}, .flags = kPlural},
};

constexpr SuffixRule kPartitivesAndPossessives[] = {
    {.rule = 321, .list = u" sia siä ", .looks = {{1, u""}}},
    {.rule = 322, .list = u" sia siä ", .looks = {{2, u"ä"}, {2, u"a"}}, .flags = kPlural},
    {.rule = 323, .list = u" rrot rröt ", .looks = {{3, u"toa"}}, .pending = u"you"},
    {.rule = 324, .list = u" kaa kää ", .looks = {{1, u"ta"}}, .flags = kPlural},
    {.rule = 325, .list = u" neita neitä ", .looks = {{4, u"ut"}, {4, u"yt"}}, .flags = kPlural},
};

constexpr SuffixRule kGenitiveParticiples[] = {
    {.rule = 327,
     .list = u" tun tyn ",
     .looks = {{2, u"taa"}, {2, u"a"}},
     .flags = kGenitive,
     .verb_form = 3},
};

constexpr SuffixRule kCliticsAndConditionals[] = {
    {.rule = 330, .list = u" tta ttä ", .looks = {{3, u""}}},
    {.rule = 331, .list = u" televatkin televätkin ", .looks = {{10, u"ella"}}, .pending = u"also"},
};

constexpr SuffixRule kElativesAndConditionals[] = {
    {.rule = 333, .list = u" teensa teensä ", .looks = {{6, u"de"}}, .pending = kTracked},
    {.rule = 334, .list = u" stakin stäkin ", .looks = {{6, u""}}, .pending = u"from also"},
    {.rule = 335, .list = u" sisi ", .looks = {{4, u"a"}}, .pending = u"would"},
    {.rule = 336, .list = u" mittu mitty ", .looks = {{3, u"a"}}, .verb_form = 3},
    {.rule = 337,
     .list = u" sta stä ",
     .context = C::kPreviousVerb,
     .looks = {{3, u""}, {5, u"ki"}},
     .pending = u"from"},
    {.rule = 338, .list = u" nisi ", .looks = {{3, u"na"}}, .pending = u"would"},
    {.rule = 339,
     .list = u" ksen ",
     .ending = E::kInsideList,
     .looks = {{4, u"s"}},
     .n = 4,
     .flags = kGenitive},
};

constexpr SuffixRule kPastsWithPerson[] = {
    {.rule = 402,
     .list = u" visi ",
     .ending = E::kInsideList,
     .looks = {{2, u"ta"}},
     .n = 4,
     .verb_form = 1},
};

constexpr SuffixRule kPersonEndings[] = {
    {.rule = 404,
     .list = u" isin ",
     .ending = E::kInsideList,
     .looks = {{3, u"ta"}},
     .n = 4,
     .pending = u"i",
     .verb_form = 1},
    {.rule = 405,
     .list = u" isit ",
     .ending = E::kInsideList,
     .looks = {{3, u"ta"}},
     .n = 4,
     .pending = u"you",
     .verb_form = 1},
    {.rule = 406,
     .list = u" datkin dätkin ",
     .ending = E::kInsideList,
     .looks = {{6, u"ta"}},
     .n = 6,
     .flags = kPlural,
     .pending = u"also"},
    {.rule = 407,
     .list = u" aakin ääkin ",
     .ending = E::kInsideList,
     .looks = {{4, u"ta"}},
     .n = 5,
     .pending = u"also"},
    // -sut: a plural noun, or the past participle of a verb with "you".
    {.rule = 408,
     .list = u" sut syt ",
     .ending = E::kInsideList,
     .looks = {{1, u""}},
     .n = 3,
     .guard = G::kBelow3,
     .flags = kPlural},
    {.rule = 408, .looks = {{1, u"a"}}, .guard = G::kVerb, .flags = kFollowOn, .pending = u"you"},
    {.rule = 409,
     .list = u" isimme ",
     .ending = E::kInsideList,
     .looks = {{5, u"ta"}},
     .n = 6,
     .pending = u"we",
     .verb_form = 1},
    {.rule = 410,
     .list = u" lutkaan lytkään ",
     .ending = E::kInsideList,
     .looks = {{6, u"a"}},
     .n = 7,
     .verb_form = 2},
    {.rule = 411,
     .list = u" lut lyt ",
     .ending = E::kInsideList,
     .looks = {{2, u"a"}},
     .n = 3,
     .verb_form = 2},
};

constexpr SuffixRule kPastPlurals[] = {
    {.rule = 414,
     .list = u" sivat sivät ",
     .ending = E::kInsideList,
     .context = C::kAfterNoun,
     .looks = {{4, u"ta"}, {5, u"ta"}},
     .n = 5,
     .verb_form = 1},
};

bool VatEnding(const State& s) { return KeyEndsInside(s, u" vat vät ", 3); }

// The third-person plural in -vat, read against its subject: the previous
// word, the word two slots back, an English "they" or "and" before it.
bool ThirdPersonPlural(State& s) {
  const RuleAct act401 = Rule(s, kProc4, 401, [&] { return VatEnding(s) && s.TargetIndex > 1; });
  if (!act401) return false;
  int m = s.PreviousClass < kClassVerb || s.PreviousClass == kClassModifier ? 1 : 0;
  // A plural subject noun just before it: the rules after this one see a
  // plural previous word.
  if (InRange([&] { return s.PreviousClass < kClassVerb && EndsWith(s.token(-2), u"t"); })) {
    s.PreviousPluralFlag = 1;
  }
  if (InRange([&] { return CodesEnd(s, u"29") && LowerIs(s.token(-2), u"he"); })) m = 2;
  if (m == 1 && s.PreviousPluralFlag == 0 && s.PreviousPendingWord.empty() &&
      InRange([&] { return !EndsWith(s.token(2), u"t"); })) {
    if (Keep(s, {{1, u""}}, G::kVerb)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (InRange([&] { return LowerIs(s.slot(-1), u"they"); })) m = 2;
  if (m == 2 || InRange([&] {
        return s.PreviousClass < kClassVerb && s.PreviousPluralFlag > 0 &&
               EndsWith(s.token(-2), u"t");
      })) {
    if (Keep(s, {{3, u"a"}, {3, u""}}, G::kVerb) ||
        Keep(s, {{3, u"a"}, {4, u"ta"}, {3, u""}, {7, u"ella"}}, G::kVerb)) {
      return true;
    }
  }
  const auto plural_subject = [&] {
    return s.PreviousPluralFlag > 0 || LowerIs(s.token(-2), u"jotka") ||
           s.PluralNounMarker == s.TargetIndex - 1 || Contains(LowerCased(s.slot(-1)), u" and ") ||
           LowerIs(s.slot(-1), u"they") || s.token(2) == u"he" || LowerIs(s.token(-2), u"he");
  };
  if (plural_subject()) {
    if (KeyEndsInside(s, u" ivat ivät ", 4)) {
      if (Keep(s, {{4, u"ea"}, {5, u"taa"}, {4, u"a"}, {5, u"a"}, {5, u"ta"}}, G::kVerb) ||
          Keep(s, {{4, u"aa"}, {4, u"ata"}, {4, u"na"}}, G::kVerb)) {
        s.VerbForm = 1;
        return true;
      }
    }
    // A past tense only for a verb kept: a stem of another class is undone
    // and leaves the verb form as it was.
    if (Keep(s,
             {{3, u"a"},
              {3, u"da"},
              {4, u"ra"},
              {4, u"na"},
              {5, u"hda"},
              {3, u""},
              {4, u"ta"},
              {4, u"la"},
              {6, u"ata"},
              {5, u"a"}},
             G::kVerb)) {
      if (KeyEndsInside(s, u" livat livät sivat sivät nivat nivät ", 5)) s.VerbForm = 1;
      return true;
    }
  }
  return Keep(s, {{1, u""}}, G::kClass5);
}

}  // namespace

bool CliticPossessiveAndPastRules(State& s, FourthBatch&) {
  if (RunSuffixRules(s, kPastsAndAgentParticiples, kProc4)) return true;
  if (auto act306 = Rule(s, kProc4, 306, [&] {
        return CodesEnd(s, u"01") && KeyEnds(s, u" nevat nevät ") &&
               EndsWith(s.token(-2), u"t");
      })) {
    if (Keep(s, {{4, u"taa"}})) return true;
  }
  if (auto act307 = Rule(s, kProc4, 307,
           [&] { return KeyEnds(s, u" äisiin aisiin ") && EndsWith(s.token(2), u"in"); })) {
    if (Keep(s, {{4, u"nen"}})) {
      s.PendingWord = u"to";
      return true;
    }
  }
  // -aisiin: a verb reads "would be" + its participle, anything else "to".
  if (auto act308 = Rule(s, kProc4, 308, [&] { return KeyEnds(s, u" äisiin aisiin "); })) {
    if (Keep(s, {{5, u"a"}, {5, u""}})) {
      if (s.CurrentClass == kClassVerb) {
        s.PendingWord = u"would be";
        s.VerbForm = 2;
      } else {
        s.PendingWord = u"to";
      }
      return true;
    }
  }
  if (RunSuffixRules(s, kPastsGenitivesAndPassives, kProc4)) return true;
  // The question clitic on a present verb: "do", the verb held back.
  if (auto act315 = Rule(s, kProc4, 315, [&] { return KeyEnds(s, u" eeko eekö "); })) {
    if (Keep(s, {{4, u"ua"}, {4, u"yä"}})) {
      s.HeldPhraseVerb = s.slot(0);
      s.setSlot(0, u"do");
      return true;
    }
  }
  if (RunSuffixRules(s, kParticiplesAndPartitives, kProc4)) return true;
  // An agent participle with "my" or "your".
  if (auto act320 = Rule(s, kProc4, 320, [&] { return KeyEnds(s, u" mani masi mäni mäsi "); })) {
    if (Keep(s, {{4, u"a"}}, G::kVerb)) {
      s.VerbForm = 2;
      s.PendingWord = EndsWith(s.LookupKey, u"ni") ? u"my" : u"your";
      return true;
    }
  }
  if (RunSuffixRules(s, kPartitivesAndPossessives, kProc4)) return true;
  // The plural partitive of the active past participle: a modifier.
  if (auto act326 = Rule(s, kProc4, 326, [&] { return KeyEnds(s, u" neita neitä "); })) {
    if (Keep(s, {{5, u"a"}, {6, u"aa"}}, G::kVerb)) {
      if (StartsWith(s.slot(0), u"be ")) {
        s.setSlot(0, Mid(s.slot(0), 4));
      } else {
        s.VerbForm = 3;
        ConjugateEnglishVerb(s);
        s.VerbForm = 0;
        s.PluralFlag = 1;
      }
      s.CurrentClass = kClassModifier;
      return true;
    }
  }
  if (RunSuffixRules(s, kGenitiveParticiples, kProc4)) return true;
  // A plural illative with "my" or "your".
  if (auto act328 = Rule(s, kProc4, 328, [&] { return KeyEnds(s, u" iini iisi  ", 4); })) {
    if (Keep(s, {{4, u"a"}})) {
      s.PluralFlag = 1;
      s.PendingWord = EndsWith(s.LookupKey, u"ni") ? u"to my" : u"to your";
      return true;
    }
  }
  if (auto act329 = Rule(s, kProc4, 329,
           [&] { return KeyEnds(s, u" laa lää ") && EndsWith(s.token(2), u"n"); })) {
    if (Keep(s, {{1, u"ta"}})) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (RunSuffixRules(s, kCliticsAndConditionals, kProc4)) return true;
  if (auto act332 = Rule(s, kProc4, 332, [&] {
        return CodesEnd(s, u"05") && KeyEnds(s, u" si ") && !EndsWith(s.LookupKey, u"ksi");
      })) {
    if (Keep(s, {{2, u""}}, G::kBelow3)) {
      s.PendingWord = u"your";
      return true;
    }
  }
  return RunSuffixRules(s, kElativesAndConditionals, kProc4);
}

bool ThirdPersonPluralRules(State& s, FourthBatch&) {
  if (ThirdPersonPlural(s)) return true;
  if (RunSuffixRules(s, kPastsWithPerson, kProc4)) return true;
  // -masta after a noun: a verb followed by an elative is a participle with
  // "by"; otherwise "from" (with the -ing reading for a verb).
  if (auto act403 = Rule(s, kProc4, 403,
           [&] { return CodesEnd(s, u"01") && KeyEnds(s, u" masta mästä "); })) {
    if (Keep(s, {{3, u"n"}, {5, u"a"}, {5, u"da"}, {6, u"la"}})) {
      if (s.CurrentClass == kClassVerb &&
          InRange([&] { return EndingInList(u" sta stä ", s.token(2), 3); })) {
        s.VerbForm = 2;
        s.setSlot(0, s.slot(0) + u" by");
      } else {
        s.PendingWord = u"from";
        if (s.CurrentClass == kClassVerb) s.IngFormFlag = 1;
      }
      return true;
    }
  }
  if (RunSuffixRules(s, kPersonEndings, kProc4)) return true;
  if (auto act412 = Rule(s, kProc4, 412,
           [&] { return s.SourceIndex > 4 && VatEnding(s) && s.token(-4) == u"ja"; })) {
    if (Keep(s, {{3, u""}, {3, u"a"}}, G::kVerb)) return true;
  }
  if (auto act413 = Rule(s, kProc4, 413, [&] {
        return s.SourceIndex > 2 && VatEnding(s) &&
               (s.token(-2) == u"ja" || s.PluralNounMarker == s.TargetIndex - 1);
      })) {
    if (Keep(s, {{3, u"a"}, {1, u""}})) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (RunSuffixRules(s, kPastPlurals, kProc4)) return true;
  if (auto act415 = Rule(s, kProc4, 415, [&] {
        return CodesEnd(s, u"01") && VatEnding(s) && EndsWith(s.token(-2), u"t") &&
               s.PreviousPluralFlag > 0;
      })) {
    if (Keep(s, {{3, u"a"}, {4, u"na"}})) return true;
  }
  // "tiedot" before the word: the rules after this one see a plural
  // previous word.
  if (auto act416 = Rule(s, kProc4, 416, [&] { return s.SourceIndex > 2 && s.token(-2) == u"tiedot"; })) {
    s.PreviousPluralFlag = 1;
  }
  return false;
}

}  // namespace kelvor::analyser
