// Fifth batch: passive participles and elatives read with the words around
// them; genitives, participles and possessive forms; verb forms, -kaan and
// -aa endings.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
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
using C = Context;

constexpr SuffixRule kPassiveParticiples[] = {
    {.rule = 601,
     .list = u" datetaan dätetään ",
     .looks = {{8, u"taa"}},
     .guard = G::kVerb,
     .pending = u"is",
     .verb_form = 2},
    {.rule = 602,
     .list = u" datettu dätetty ",
     .looks = {{7, u"taa"}},
     .guard = G::kVerb,
     .verb_form = 3},
    {.rule = 603, .list = u" mien ", .looks = {{3, u"a"}}, .flags = kGenitive | kPlural},
    {.rule = 604, .list = u" eimmista eimmistä ", .looks = {{6, u"n"}}, .guard = G::kClass5},
    {.rule = 605,
     .list = u" ttomien ttömien ",
     .looks = {{7, u"on"}},
     .guard = G::kClass5,
     .flags = kPlural | kGenitive},
    {.rule = 606,
     .list = u" nattu nätty ",
     .looks = {{5, u"taa"}},
     .guard = G::kVerb,
     .verb_form = 3},
    {.rule = 607, .list = u" tiivista tiivistä ", .looks = {{3, u"nen"}}},
    {.rule = 608,
     .list = u" dosta döstä ",
     .context = C::kNotFirstSlot,
     .looks = {{5, u"to"}},
     .pending = u"from"},
    {.rule = 609, .list = u" tun tyn ", .looks = {{1, u"a"}}, .pending = u"i"},
    {.rule = 610,
     .list = u" ttukin ttykin ",
     .looks = {{4, u"aa"}, {5, u"a"}},
     .pending = u"also",
     .verb_form = 3},
    {.rule = 611, .list = u" ioista iöistä ", .looks = {{4, u""}}, .flags = kPlural},
    {.rule = 612, .list = u" tin ", .looks = {{2, u"ti"}}, .flags = kGenitive},
    {.rule = 613,
     .list = u" lkoista lköistä ",
     .looks = {{5, u"ka"}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kIestaAndYtosta[] = {
    {.rule = 617, .list = u" iesta iestä ", .looks = {{2, u""}}},
};

bool ElativesBeforeOtherWords(State& s) {
  if (auto act614 = Rule(s, kProc5, 614, [&] {
        return KeyEnds(s, u" oista öistä aista äistä eista eistä ") &&
               TokenEnds(s, 2, u" aa ta tä ");
      })) {
    if (TryCandidates(s, {.looks = {{3, u"nen"}}, .guard = G::kClass5})) return true;
  }
  if (auto act615 = Rule(s, kProc5, 615,
           [&] { return KeyEnds(s, u" sta stä ") && TokenEnds(s, 2, u" aista äistä "); })) {
    if (s.LookupKey == u"vierasta") {
      WriteSlot(s, u"strange", kClassModifier);
      return true;
    }
    if (TryCandidates(s, {.looks = {{2, u""}}, .guard = G::kClass5})) return true;
  }
  if (auto act616 = Rule(s, kProc5, 616, [&] {
        if (!KeyEnds(s, u" sta stä ") || s.TargetIndex <= 1) return false;
        const std::u16string previous = s.slot(-1);
        return InWordList(s.NumberWords, LowerCased(previous)) || NumericValue(previous) > 0;
      })) {
    if (TryCandidates(s, {.looks = {{2, u""}}, .flags = kPlural})) return true;
  }
  if (RunSuffixRules(s, kIestaAndYtosta, kProc5)) return true;
  if (auto act618 = Rule(s, kProc5, 618, [&] { return KeyEnds(s, u" sta stä ") && s.token(2) == u"on"; })) {
    if (CaseForm(s)) return true;
  }
  if (auto act619 = Rule(s, kProc5, 619,
           [&] { return KeyEnds(s, u" sta stä ") && TokenEnds(s, 2, u" sta stä "); })) {
    if (CaseForm(s)) return true;
  }
  if (auto act620 = Rule(s, kProc5, 620, [&] { return KeyEnds(s, u" ytosta ytöstä ") && s.TargetIndex > 1; })) {
    if (LookUpFirst(s, {{4, u"to"}})) return true;
  }
  return false;
}

bool ElativeGroup(State& s) {
  const RuleScope acts621(s);
  if (!Rule(s, kProc5, 621, [&] { return KeyEnds(s, u" sta stä ") && s.TargetIndex > 1; })) {
    return false;
  }
  const SuffixRule from{.looks = {{3, u""}}, .pending = u"from"};
  if (InRange([&] { return BeginsWithCapital(s.token(0)); }) && TryCandidates(s, from)) {
    return true;
  }
  if (InRange([&] { return s.genitive(-1) > 0 && s.PreviousClass < kClassVerb; }) &&
      TryCandidates(s, from)) {
    return true;
  }
  if (InRange([&] { return s.token(-2) == u"ei"; }) && LookUpFirst(s, {{0, u"a"}})) return true;
  if (InRange([&] { return Left(s.slot(-1), 5) == u"from "; }) && TryCandidates(s, from)) {
    return true;
  }
  return false;
}

}  // namespace

bool PassiveParticipleAndElativeRules(State& s, Batch&) {
  if (RunSuffixRules(s, kPassiveParticiples, kProc5)) return true;
  if (ElativesBeforeOtherWords(s)) return true;
  if (ElativeGroup(s)) return true;
  if (auto act622 = Rule(s, kProc5, 622, [&] { return CodesEnd(s, u"03") && KeyEnds(s, u" ista istä "); })) {
    if (LookUpFirst(s, {{3, u"nen"}})) return true;
  }
  if (auto act623 = Rule(s, kProc5, 623, [&] { return KeyEnds(s, u" llista llistä laista läistä "); })) {
    if (LookUpFirst(s, {{3, u"nen"}})) {
      s.CurrentClass = kClassModifier;
      return true;
    }
    if (TryCandidates(s, {.looks = {{7, u"i"}}, .after = u" resident"})) return true;
  }
  return false;
}

// ----- Genitives, participles and possessive forms ----------------------------

namespace {

constexpr SuffixRule kGenitivesAndPastForms[] = {
    {.rule = 702, .list = u" vaimia väimiä ", .looks = {{3, u"n"}}, .flags = kPlural},
    {.rule = 703, .list = u" ken ", .looks = {{2, u"ke"}, {2, u"i"}}, .flags = kGenitive},
    {.rule = 704, .list = u" nnon nnön ", .looks = {{3, u"to"}}, .flags = kGenitive},
    {.rule = 705, .list = u" aisen äisen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 706, .list = u" set ", .looks = {{2, u"i"}, {3, u"nen"}}, .flags = kPlural},
    {.rule = 707, .list = u" koi köi ", .looks = {{1, u"a"}}, .verb_form = 1},
    {.rule = 708, .list = u" doin döin ", .looks = {{4, u"to"}}, .flags = kPlural | kGenitive},
    {.rule = 709, .list = u" tunut tynyt ", .looks = {{4, u"aa"}}, .verb_form = 2},
    {.rule = 710,
     .list = u" iinsa iinsä ",
     .looks = {{5, u"a"}},
     .flags = kPlural,
     .pending = u"to"},
};

constexpr SuffixRule kIllativesAndGenitives[] = {
    {.rule = 712, .list = u" diin ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 713, .list = u" sateen ", .looks = {{4, u"de"}}, .flags = kGenitive},
    {.rule = 714, .list = u" lut lyt ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 715,
     .list = u" iden ",
     .looks = {{4, u"a"}},
     .guard = G::kVerb,
     .flags = kGenitive,
     .verb_form = 3},
};

constexpr SuffixRule kCliticsAndPlurals[] = {
    {.rule = 717, .list = u" lkin ikin ", .looks = {{2, u"ki"}}, .flags = kGenitive},
    {.rule = 718, .list = u" toon töön ", .looks = {{3, u"to"}}, .pending = u"to"},
    {.rule = 719, .list = u" loita löitä ", .looks = {{3, u""}}, .flags = kPlural},
    {.rule = 720, .list = u" tun tyn ", .looks = {{3, u"a"}}, .verb_form = 3},
    {.rule = 721, .list = u" kset ", .looks = {{4, u"s"}}, .flags = kPlural},
    {.rule = 722, .list = u" paaseen pääseen ", .looks = {{7, u"mas"}}, .flags = kPlural},
};

constexpr SuffixRule kAgentsAndGenitives[] = {
    {.rule = 725,
     .list = u" aamat äämät ",
     .looks = {{6, u"ata"}},
     .verb_form = 2,
     .after = u" by"},
    {.rule = 726, .list = u" oisen öisen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 727, .list = u" dan dän ", .looks = {{3, u"taa"}}, .guard = G::kVerb, .pending = u"i"},
};

constexpr SuffixRule kToistaAndLast[] = {
    {.rule = 729, .list = u" toista töistä ", .looks = {{3, u"nen"}}},
    {.rule = 729, .looks = {{4, u""}}, .flags = kFollowOn | kPlural, .pending = u"from"},
    {.rule = 730, .list = u" lia liä ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 731,
     .list = u" teiden ",
     .looks = {{6, u"de"}, {6, u"e"}},
     .flags = kPlural | kGenitive},
};

bool KkaaAfterNoun(State& s) {
  if (auto act701 = Rule(s, kProc5, 701, [&] {
        return KeyEnds(s, u" kkaa kkää ") && s.PreviousClass < kClassVerb && s.TargetIndex > 1;
      })) {
    if (InRange([&] { return CodesEnd(s, u"0301") || s.genitive(-1) > 0; }) &&
        LookUpFirst(s, {{1, u""}})) {
      return true;
    }
    if (LookUpFirst(s, {{3, u"ata"}})) return true;
  }
  return false;
}

// -vansa/-vänsä: a noun with the possessive, or "to be" + the participle.
bool VansaParticiple(State& s) {
  const RuleScope acts716(s);
  if (!Rule(s, kProc5, 716, [&] { return Len(s.LookupKey) > 7 && KeyEnds(s, u" vansa vänsä "); })) {
    return false;
  }
  {
    Trial trial(s);
    if (LookUpFirst(s, {{3, u""}})) {
      if (s.CurrentClass == kClassModifier && EndsWith(s.slot(0), u"ing")) {
        s.PendingWord = u"to be";
        return true;
      }
      if (s.CurrentClass < kClassVerb) {
        s.PendingWord = s.TrackedPossessive;
        return true;
      }
      trial.Undo();
    }
  }
  if (TryCandidates(s, {.looks = {{5, u"a"}, {5, u""}},
                        .flags = kIngForm,
                        .word_class = kClassOther,
                        .before = u"to be "})) {
    return true;
  }
  return TryCandidates(s, {.looks = {{3, u""}}, .pending = u"to be"});
}

}  // namespace

bool GenitiveParticipleAndPossessiveRules(State& s, Batch&) {
  if (KkaaAfterNoun(s)) return true;
  if (RunSuffixRules(s, kGenitivesAndPastForms, kProc5)) return true;
  if (auto act711 = Rule(s, kProc5, 711, [&] {
        return s.LookupKey == u"seuraavat" && EndsWith(s.token(2), u"t") &&
               s.PreviousPluralFlag == 0;
      })) {
    WriteSlot(s, u"following", kClassModifier);
    s.PluralFlag = 1;
    return true;
  }
  if (RunSuffixRules(s, kIllativesAndGenitives, kProc5)) return true;
  if (VansaParticiple(s)) return true;
  if (RunSuffixRules(s, kCliticsAndPlurals, kProc5)) return true;
  if (auto act723 = Rule(s, kProc5, 723, [&] {
        return KeyEnds(s, u" lista listä mista mistä ") && s.TargetIndex > 1 &&
               s.PreviousPendingWord == s.TrackedPossessive;
      })) {
    if (TryCandidates(s, {.looks = {{3, u"nen"}}, .word_class = kClassAdposition})) return true;
  }
  if (auto act724 = Rule(s, kProc5, 724,
           [&] { return CodesEnd(s, u"03") && KeyEnds(s, u" aavansa äävänsä "); })) {
    if (TryCandidates(s, {.looks = {{6, u"ta"}}, .pending = u"he"})) return true;
  }
  if (RunSuffixRules(s, kAgentsAndGenitives, kProc5)) return true;
  if (auto act728 = Rule(s, kProc5, 728, [&] {
        return s.CodeString == u"01" && KeyEnds(s, u" vat vät ") && EndsWith(s.token(2), u"t");
      })) {
    if (LookUpFirst(s, {{1, u""}})) return true;
  }
  return RunSuffixRules(s, kToistaAndLast, kProc5);
}

// ----- Verb forms, -kaan and -aa endings ---------------------------------------

namespace {

constexpr SuffixRule kVerbFormsAndGenitives[] = {
    {.rule = 801, .list = u" oen uen yen ", .looks = {{2, u"a"}}, .flags = kIngFlag},
    {.rule = 802,
     .list = u" uneinta yneintä ",
     .looks = {{6, u"a"}},
     .guard = G::kVerb,
     .verb_form = 1,
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 803, .list = u" ni ", .looks = {{1, u"nä"}}, .verb_form = 1},
    {.rule = 804, .list = u" ten ", .looks = {{2, u"taa"}}, .flags = kIngFlag},
    {.rule = 805, .list = u" eteen hteen ", .looks = {{4, u"de"}}, .flags = kGenitive},
    {.rule = 806, .list = u" pan pän ", .looks = {{2, u"pa"}}, .flags = kGenitive},
    {.rule = 807, .list = u" ren ", .looks = {{2, u"i"}}, .flags = kGenitive},
    {.rule = 808, .list = u" iota iötä ", .looks = {{2, u""}}, .guard = G::kBelow3},
    {.rule = 809, .list = u" oinut öinyt ", .looks = {{3, u"da"}}, .verb_form = 2},
    {.rule = 810, .list = u" eltua eltyä ", .looks = {{3, u"la"}}, .verb_form = 3},
    {.rule = 811, .list = u" dan dän ", .looks = {{3, u"ta"}}, .flags = kGenitive},
};

constexpr SuffixRule kLeenIdenTettanut[] = {
    {.rule = 813, .list = u" leen ", .looks = {{3, u"i"}}, .guard = G::kBelow3, .pending = u"to"},
    {.rule = 814, .list = u" iden ", .looks = {{4, u"a"}}, .flags = kGenitive | kPlural},
    {.rule = 815, .list = u" tettanut tettänyt ", .looks = {{7, u"taa"}}, .verb_form = 2},
};

constexpr SuffixRule kAblativeAndGenitives[] = {
    {.rule = 819, .list = u" misten ", .looks = {{4, u"nen"}}, .flags = kGenitive | kPlural},
    {.rule = 820, .list = u" tun ", .looks = {{2, u"a"}}, .flags = kGenitive, .verb_form = 3},
    {.rule = 821, .list = u" veni ", .looks = {{1, u"taa"}}, .verb_form = 1},
    {.rule = 822, .list = u" den ", .looks = {{3, u"ti"}}, .flags = kGenitive},
    {.rule = 823, .list = u" kkaan kkään ", .looks = {{4, u"as"}}, .flags = kGenitive},
};

constexpr SuffixRule kKaan[] = {
    {.rule = 824, .list = u" kaan kään ", .looks = {{4, u"a"}}, .guard = G::kVerb},
    {.rule = 824, .looks = {{3, u"ka"}, {2, u""}}, .flags = kFollowOn, .pending = u"to"},
    {.rule = 824, .looks = {{1, u""}}, .flags = kFollowOn | kGenitive},
    {.rule = 824, .looks = {{4, u""}}, .guard = G::kClass5, .flags = kFollowOn},
    {.rule = 824, .looks = {{5, u""}}, .guard = G::kBelow3, .flags = kFollowOn},
};

constexpr SuffixRule kParticiplesAndJen[] = {
    {.rule = 827, .list = u" ttua ttyä ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 828, .list = u" jien ", .looks = {{3, u"a"}}, .flags = kPlural | kGenitive},
    {.rule = 829, .list = u" nikin ", .looks = {{3, u""}}, .pending = u"also"},
    {.rule = 830, .list = u" jen ", .looks = {{3, u""}, {4, u"a"}}, .flags = kGenitive | kPlural},
    {.rule = 830, .looks = {{2, u"a"}}, .flags = kFollowOn | kGenitive},
    {.rule = 831, .list = u" euteen ", .looks = {{4, u"s"}}, .pending = u"to"},
};

// Whether the last guess of the stem of a word in -n ("asuin": "astia")
// finds a word; the trial leaves no trace.
bool LastStemGuessFinds(State& s) {
  Trial probe(s);
  const bool found = LookUpFirst(s, {{3, u"tia"}});
  probe.Undo();
  return found;
}

bool EndingN(State& s) {
  if (auto act812 = Rule(s, kProc5, 812, [&] { return KeyEnds(s, u" n "); })) {
    bool found = LookUpFirst(s, {{1, u""}, {1, u"da"}});
    if (!found && LastStemGuessFinds(s)) {
      Trial verb_probe(s);
      bool verb = false;
      // Reads a first-person past through the verb table where the last guess of the stem below gives another word ("Kun asuin Turussa" gave "When dish in Turku", the "astia" of "asuin", now "When I lived in Turku"); a word that guess does not find ("eri sanoin": in different words) is left to the readings after it.
      if (auto act90001 = Rule(s, kProc5, 90001, [&] { return verb = FindVerbOfPastPersonForm(s); }))
        return true;
      if (verb) verb_probe.Undo();
    }
    if (found || LookUpFirst(s, {{3, u"tia"}})) {
      if (s.CurrentClass == kClassVerb) {
        s.PendingWord = u"i";
      } else if (s.CurrentClass == kClassModifier && Len(s.LookupKey) > 7 &&
                 KeyEnds(s, u" avan ävän ")) {
        s.PendingWord = u"to be";
      } else {
        s.setGenitive(0, 1);
      }
      return true;
    }
  }
  return false;
}

bool LongVowelInContext(State& s) {
  if (auto act825 = Rule(s, kProc5, 825, [&] {
        return KeyEnds(s, u" aa ää ") && s.TargetIndex < 2 && Contains(u"aä", Right(s.token(2), 1));
      })) {
    if (LookUpFirst(s, {{1, u""}})) return true;
  }
  if (auto act826 = Rule(s, kProc5, 826, [&] {
        return KeyEnds(s, u" aa ää ") && s.TargetIndex > 1 &&
               InWordList(u" ei eivät ", s.token(-2));
      })) {
    if (LookUpFirst(s, {{3, u"ata"}})) return true;
  }
  return false;
}

}  // namespace

bool VerbFormAndKaanRules(State& s, Batch&) {
  if (RunSuffixRules(s, kVerbFormsAndGenitives, kProc5)) return true;
  if (EndingN(s)) return true;
  if (RunSuffixRules(s, kLeenIdenTettanut, kProc5)) return true;
  if (auto act816 = Rule(s, kProc5, 816, [&] {
        return s.LookupKey == u"halutaan" && s.TargetIndex > 1 && CodesEnd(s, u"01") &&
               s.PreviousPendingWord.empty();
      })) {
    WriteSlot(s, u"want", kClassVerb);
    s.PendingWord = u"is";
    s.VerbForm = 2;
    return true;
  }
  if (auto act817 = Rule(s, kProc5, 817, [&] { return KeyEnds(s, u" lta ltä "); })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"})) return true;
  }
  if (auto act818 = Rule(s, kProc5, 818, [&] {
        return CodesEnd(s, u"01") && KeyEnds(s, u" aa ää ") && s.genitive(-1) == 0;
      })) {
    if (LookUpFirst(s, {{1, u"ta"}})) return true;
  }
  if (RunSuffixRules(s, kAblativeAndGenitives, kProc5)) return true;
  if (RunSuffixRules(s, kKaan, kProc5)) return true;
  if (LongVowelInContext(s)) return true;
  return RunSuffixRules(s, kParticiplesAndJen, kProc5);
}

}  // namespace kelvor::analyser::batch5
