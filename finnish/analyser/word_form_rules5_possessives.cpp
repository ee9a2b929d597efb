// Fifth batch: perfect participles, clitics and possessive suffixes; the
// elatives with a possessive suffix, the point where the key is the entry word
// again, completed key endings and the participle, agent and passive rules
// after them.
#include "core/ustr.h"
#include "finnish/analyser/word_form_rules5.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser::batch5 {

namespace {

using E = Ending;
using G = Guard;

constexpr SuffixRule kPerfectsAndClitics[] = {
    {.rule = 401,
     .list = u" neeni ",
     .looks = {{5, u"a"}, {5, u"da"}, {6, u"da"}},
     .guard = G::kVerb,
     .conjugate = 2,
     .word_class = kClassPhrase,
     .before = u"to have "},
    {.rule = 402, .list = u" tioita tiöitä ", .looks = {{3, u""}}, .flags = kPlural},
    {.rule = 403, .list = u" keiden ", .looks = {{6, u"e"}}, .flags = kGenitive | kPlural},
    {.rule = 404, .list = u" teiden ", .looks = {{6, u"re"}}, .flags = kGenitive | kPlural},
    {.rule = 405,
     .list = u" steta stetä ",
     .looks = {{3, u"aa"}},
     .pending = u"is",
     .verb_form = 2},
    {.rule = 406,
     .list = u" aamansa äämänsä ",
     .looks = {{6, u"ta"}},
     .verb_form = 3,
     .conjugate = 3,
     .word_class = kClassPhrase},
    {.rule = 407, .list = u" ntiin ", .looks = {{3, u"ti"}}, .pending = u"to"},
    {.rule = 408, .list = u" htiin ", .looks = {{2, u""}}, .pending = u"to", .verb_form = 2},
    {.rule = 409, .list = u" inkin ", .looks = {{5, u""}}, .flags = kGenitive},
    {.rule = 410,
     .list = u" nneen ",
     .looks = {{5, u"ta"}, {5, u"da"}},
     .conjugate = 2,
     .word_class = kClassPhrase,
     .before = u"to have "},
    {.rule = 411,
     .list = u" tun tyn ",
     .looks = {{2, u"a"}, {3, u"a"}, {2, u"taa"}, {5, u"taa"}},
     .flags = kGenitive,
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 412,
     .list = u" miakin miäkin ",
     .looks = {{5, u"a"}},
     .flags = kPlural,
     .pending = u"also"},
    {.rule = 413, .list = u" stasi stäsi ", .looks = {{2, u"ta"}}, .verb_form = 1},
    {.rule = 414, .list = u" sille ", .looks = {{5, u"nen"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 415, .list = u" aakin ääkin ", .looks = {{4, u""}}, .pending = u"also"},
    {.rule = 416,
     .list = u" stenkin ",
     .looks = {{7, u"nen"}},
     .flags = kGenitive,
     .before = u"also "},
    {.rule = 417, .list = u" rkista rkistä ", .looks = {{4, u"ki"}}, .pending = u"from"},
    {.rule = 418, .list = u" ta tä ", .looks = {{1, u"taa"}}},
    {.rule = 419, .list = u" nsakaan nsäkään ", .looks = {{7, u""}}, .pending = kTracked},
    {.rule = 420, .list = u" eina einä ", .looks = {{3, u"a"}}, .pending = u"as"},
};

constexpr SuffixRule kPartitivesAndParticiples[] = {
    {.rule = 424, .list = u" hkaa hkää ", .looks = {{1, u""}}},
    {.rule = 425,
     .list = u" uineita yineitä ",
     .looks = {{6, u"a"}},
     .flags = kPlural,
     .verb_form = 3},
    {.rule = 426, .list = u" emaan emään ", .looks = {{4, u"a"}}, .pending = u"to"},
    {.rule = 427, .list = u" rkaa rkää ", .looks = {{1, u""}}},
};

constexpr SuffixRule kAgentForms[] = {
    {.rule = 430, .list = u" ltuja ltyjä ", .looks = {{4, u"la"}}, .verb_form = 3},
    {.rule = 431,
     .list = u" rumalla rymällä pamalla pämällä ",
     .looks = {{7, u"ata"}, {5, u"a"}},
     .flags = kIngFlag,
     .pending = u"by"},
};

constexpr SuffixRule kPassiveParticiples[] = {
    {.rule = 434, .list = u" tettua tettyä ", .looks = {{5, u"aa"}}, .verb_form = 3},
    {.rule = 435, .list = u" rettu retty ", .looks = {{5, u"taa"}}, .verb_form = 3},
    {.rule = 436,
     .list = u"henkinen",
     .ending = E::kTail,
     .looks = {{8, u""}},
     .after = u" person"},
};

// A word whose previous word was found under its own form (as typed).
bool AfterOwnForm(const State& s) { return s.token(-2) == s.PreviousHeadword; }

bool ShortenedKeys(State& s, Batch& b) {
  if (auto act428 = Rule(s, kProc5, 428,
           [&] { return KeyEnds(s, u" iasi iäsi iani iäni aasi ääsi aani ääni "); })) {
    if (LookUpFirst(s, {{3, u""}, {4, u"a"}})) {
      s.PendingWord = EndsWith(s.LookupKey, u"si") ? u"your" : u"my";
      if (CharAt(s.LookupKey, Len(s.LookupKey) - 3) == u"i") s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act429 = Rule(s, kProc5, 429, [&] {
        return s.LookupKey == u"nimesi" && CodesEnd(s, u"01") && s.genitive(-1) == 0;
      })) {
    WriteSlot(s, u"name", kClassVerb);
    s.VerbForm = 1;
    return true;
  }
  if (RunSuffixRules(s, kAgentForms, kProc5)) return true;
  if (auto act432 = Rule(s, kProc5, 432, [&] { return KeyEnds(s, u" ttuihin ttyihin "); })) {
    s.LookupKey = KeyLess(s, 4);
    s.PendingWord = u"to";
  }
  if (auto act433 = Rule(s, kProc5, 433, [&] { return KeyEnds(s, u" ttujen ttyjen "); })) {
    s.setGenitive(1, 1);
    s.LookupKey = KeyLess(s, 3);
    b.saved_word = s.LookupKey;
  }
  return false;
}

}  // namespace

bool PerfectCliticAndPossessiveRules(State& s, Batch& b) {
  if (RunSuffixRules(s, kPerfectsAndClitics, kProc5)) return true;
  if (auto act421 = Rule(s, kProc5, 421,
           [&] { return CodesEnd(s, u"03") && KeyEnds(s, u" masta mästä "); })) {
    if (LookUpFirst(s, {{4, u"inen"}})) return true;
  }
  if (auto act422 = Rule(s, kProc5, 422,
           [&] { return CodesEnd(s, u"01") && KeyEnds(s, u" taa tää ") && AfterOwnForm(s); })) {
    if (LookUpFirst(s, {{3, u"nata"}})) return true;
  }
  if (auto act423 = Rule(s, kProc5, 423,
           [&] { return CodesEnd(s, u"03") && KeyEnds(s, u" vaa vää ") && AfterOwnForm(s); })) {
    if (LookUpFirst(s, {{1, u""}})) return true;
  }
  if (RunSuffixRules(s, kPartitivesAndParticiples, kProc5)) return true;
  if (ShortenedKeys(s, b)) return true;
  if (RunSuffixRules(s, kPassiveParticiples, kProc5)) return true;
  if (auto act437 = Rule(s, kProc5, 437, [&] {
        return CodesEnd(s, u"01") && KeyEnds(s, u" ttaa ttää ") && AfterOwnForm(s);
      })) {
    if (TryCandidates(s, {.looks = {{3, u"ata"}}, .guard = G::kVerb, .flags = kPlural})) {
      return true;
    }
  }
  return false;
}

// ----- Possessive elatives, the restore point and completed keys --------------

namespace {

constexpr SuffixRule kParticiplesAfterCompletion[] = {
    {.rule = 507,
     .list = u" tettaneen ",
     .looks = {{8, u"aa"}},
     .verb_form = 2,
     .conjugate = 2,
     .word_class = kClassOther,
     .before = u"will be "},
    {.rule = 508, .list = u" luita lyitä ", .looks = {{3, u"u"}, {3, u"y"}}, .flags = kPlural},
};

constexpr SuffixRule kFemaleAndParticiples[] = {
    {.rule = 510, .list = u" tar tär ", .looks = {{3, u""}}, .after = u" female"},
    {.rule = 511, .list = u" nnut nnyt ", .looks = {{4, u"da"}, {4, u"ta"}}, .verb_form = 2},
    {.rule = 512,
     .list = u" neista neistä ",
     .looks = {{6, u"da"}, {6, u"a"}},
     .pending = u"from",
     .verb_form = 2},
    {.rule = 513, .list = u" mansa mänsä ", .looks = {{3, u""}}, .pending = kTracked},
    {.rule = 513,
     .looks = {{5, u"a"}, {5, u""}},
     .flags = kFollowOn,
     .pending = kTracked,
     .conjugate = 2,
     .word_class = kClassModifier},
};

constexpr SuffixRule kComitative[] = {
    {.rule = 515,
     .list = u" ineen ",
     .looks = {{6, u""}, {6, u"a"}, {5, u""}, {5, u"a"}},
     .guard = G::kBelow3,
     .pending = u"with its"},
};

constexpr SuffixRule kAgentsAndPlurals[] = {
    {.rule = 518, .list = u" mani mäni ", .looks = {{4, u"a"}}, .verb_form = 2, .after = u" by me"},
    {.rule = 519,
     .list = u" masi mäsi ",
     .looks = {{4, u"a"}},
     .verb_form = 2,
     .after = u" by you"},
    {.rule = 520,
     .list = u" mamme mämme ",
     .looks = {{5, u"a"}},
     .verb_form = 2,
     .after = u" by us"},
    {.rule = 521, .list = u" piaan piään ", .looks = {{2, u"s"}}},
    {.rule = 522, .list = u" pot pöt ", .looks = {{2, u"po"}}, .flags = kPlural},
    {.rule = 523, .list = u" taamaa täämää ", .looks = {{6, u"data"}}, .verb_form = 3},
    {.rule = 524, .list = u" maa mää ", .looks = {{1, u""}}},
    {.rule = 525, .list = u" innut innyt ", .looks = {{3, u"tu"}}, .flags = kPlural},
    {.rule = 526, .list = u" ihin ", .looks = {{4, u""}}, .flags = kPlural, .pending = u"to"},
    {.rule = 527, .list = u" mia miä ", .looks = {{3, u"n"}}, .flags = kPlural},
    {.rule = 528, .list = u" tapa täpä ", .looks = {{2, u"a"}}, .guard = G::kVerb},
    // The noun in -us/-ys behind a partitive -utta/-yttä.
    {.rule = 529, .list = u" eutta eyttä ", .looks = {{3, u"s"}}},
    {.rule = 530, .list = u" paansa päänsä ", .looks = {{6, u"mas"}}, .pending = kTracked},
    {.rule = 531,
     .list = u" neita neitä ",
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .verb_form = 3},
    {.rule = 532, .list = u" mien ", .looks = {{4, u"da"}}, .flags = kGenitive, .verb_form = 3},
    {.rule = 533,
     .list = u" masta mästä vasta västä ",
     .looks = {{3, u""}, {4, u"inen"}},
     .guard = G::kNoVerb,
     .pending = u"from"},
    {.rule = 534, .list = u" uu yy ", .looks = {{1, u""}}, .guard = G::kBelow3, .flags = kPlural},
    {.rule = 535, .list = u" ria riä ", .looks = {{1, u""}}, .guard = G::kBelow3, .flags = kPlural},
    {.rule = 536, .list = u" enta entä ", .looks = {{3, u"a"}}},
    {.rule = 537,
     .list = u" nko nkö ",
     .looks = {{3, u"a"}},
     .guard = G::kVerb,
     .before = u"do i "},
    {.rule = 538, .list = u" stanne stänne ", .looks = {{6, u""}}, .pending = u"from your"},
    {.rule = 539, .list = u" eena eenä ", .looks = {{3, u""}}, .pending = u"as"},
};

bool PossessiveElative(State& s) {
  std::u16string from;
  if (KeyEnds(s, u" sestasi sestäsi ")) from = u"from your";
  if (KeyEnds(s, u" sestani sestäni ")) from = u"from my";
  if (KeyEnds(s, u" sestanne sestänne ")) from = u"from your";
  if (KeyEnds(s, u" eistanne eistänne ")) from = u"from your";
  if (KeyEnds(s, u" sestamme sestämme ")) from = u"from our";
  if (auto act501 = Rule(s, kProc5, 501, [&] { return !from.empty(); })) {
    if (LookUpFirst(s, {{7, u"nen"}, {8, u"nen"}, {7, u""}})) {
      s.PendingWord = from;
      return true;
    }
  }
  return false;
}

bool CompleteKey(State& s) {
  if (auto act503 = Rule(s, kProc5, 503, [&] {
        return KeyEnds(s, u" teta tetä ") && s.TargetIndex > 2 && s.slot(-1) == u"no longer";
      })) {
    if (TryCandidates(s, {.looks = {{3, u"a"}, {3, u"taa"}}, .guard = G::kVerb, .verb_form = 2})) {
      s.setSlot(-2, u"is no longer");
      return true;
    }
  }
  if (auto act504 = Rule(s, kProc5, 504, [&] { return EndsWith(s.LookupKey, u"nee"); })) {
    s.LookupKey += u"n";
  }
  if (auto act505 = Rule(s, kProc5, 505, [&] { return EndsWith(s.LookupKey, u"tane"); })) {
    s.LookupKey += u"en";
  }
  if (auto act506 = Rule(s, kProc5, 506, [&] { return EndsWith(s.LookupKey, u"täne"); })) {
    s.LookupKey += u"en";
  }
  return false;
}

bool ParticiplesInContext(State& s) {
  if (auto act514 = Rule(s, kProc5, 514, [&] {
        return KeyEnds(s, u" ioita iöitä ") && (CodesEnd(s, u"05") || s.PreviousPluralFlag > 0);
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .flags = kPlural})) return true;
  }
  if (RunSuffixRules(s, kComitative, kProc5)) return true;
  // A hit after "there is" reads "there have to"; a miss lets the rules
  // after it run.
  if (auto act516 = Rule(s, kProc5, 516, [&] { return KeyEnds(s, u" tuttava tyttävä ") && s.TargetIndex > 4; })) {
    if (LookUpFirst(s, {{5, u"a"}})) {
      if (s.slot(-4) == u"there is") {
        s.setSlot(-4, u"there");
        s.setSlot(0, u"have to " + s.slot(0));
      } else {
        s.IngFormFlag = 1;
      }
      return true;
    }
  }
  if (auto act517 = Rule(s, kProc5, 517, [&] { return KeyEnds(s, u" aa ää "); })) {
    const bool after_noun = CodesEnd(s, u"01");
    if (TryCandidates(s, {.looks = {{1, u"ta"}}, .guard = G::kVerb})) {
      if (after_noun) s.PluralFlag = 1;
      return true;
    }
  }
  return false;
}

bool NegativePassive(State& s) {
  if (auto act540 = Rule(s, kProc5, 540, [&] {
        return KeyEnds(s, u" ta tä ") && s.SourceIndex > 3 && s.PreviousClass != kClassVerb &&
               (s.HeldVerb == u"not" || InWordList(u" ei ettei eikä muttei ", s.token(-4)));
      })) {
    if (TryCandidates(s, {.looks = {{2, u"a"}, {1, u"taa"}, {4, u"taa"}},
                          .guard = G::kVerb,
                          .pending = u"is",
                          .verb_form = 2})) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool PossessiveElativeAndKeyCompletionRules(State& s, Batch& b) {
  if (PossessiveElative(s)) return true;
  const RuleScope acts502(s);
  // Back to the entry word: the illative plural's shortened key and its "to"
  // go.
  Rule(s, kProc5, 502, [] { return true; });
  s.PendingWord.clear();
  RestoreKey(s, b);
  if (CompleteKey(s)) return true;
  if (RunSuffixRules(s, kParticiplesAfterCompletion, kProc5)) return true;
  if (auto act509 = Rule(s, kProc5, 509,
           [&] { return KeyEnds(s, u" kaa kää ") && s.PreviousClass == kClassAdposition; })) {
    if (LookUpFirst(s, {{1, u""}})) return true;
  }
  if (RunSuffixRules(s, kFemaleAndParticiples, kProc5)) return true;
  if (ParticiplesInContext(s)) return true;
  if (RunSuffixRules(s, kAgentsAndPlurals, kProc5)) return true;
  return NegativePassive(s);
}

}  // namespace kelvor::analyser::batch5
