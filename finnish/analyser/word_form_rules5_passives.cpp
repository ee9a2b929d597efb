// Fifth batch: passive clitics, -taan, participles and -kseen; verb stems,
// -essa- clauses, elatives and possessive inessives; plurals, genitives,
// past participles and -malla forms; the last rules before the sixth batch.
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

// Passives with -kin, -kaan/-kään: the clitic comes off for good (the entry
// word becomes the shorter key).
void PassiveClitics(State& s, Batch& b) {
  if (auto act901 = Rule(s, kProc5, 901, [&] {
        return KeyEnds(s, u" tetaankin tetäänkin detaankin detäänkin netaankin netäänkin ");
      })) {
    s.LookupKey = KeyLess(s, 3);
    b.saved_word = s.LookupKey;
  }
  if (auto act902 = Rule(s, kProc5, 902, [&] {
        return KeyEnds(s, u" tetaankaan tetäänkään detaankaan detäänkään netaankaan netäänkään ");
      })) {
    s.LookupKey = KeyLess(s, 4);
    b.saved_word = s.LookupKey;
  }
  if (auto act903 = Rule(s, kProc5, 903, [&] {
        return KeyEnds(s, u" tetakaan tetäkään detakaan detäkään netakaan netäkään ");
      })) {
    s.LookupKey = KeyLess(s, 4);
    s.LookupKey += Right(s.LookupKey, 1) + u"n";
    b.saved_word = s.LookupKey;
  }
}

bool PassiveTaan(State& s) {
  const RuleAct act904 = Rule(s, kProc5, 904, [&] { return KeyEnds(s, u" taan tään "); });
  if (!act904) return false;
  {
    Trial trial(s);
    if (LookUpFirst(s, {{2, u""}})) {
      if (s.CurrentClass == kClassVerb) {
        s.VerbForm = 2;
        s.PendingWord = u"be";
        return true;
      }
      if (s.CurrentClass < kClassVerb) {
        s.PendingWord = u"to";
        return true;
      }
      trial.Undo();
    }
  }
  if (CodesEnd(s, u"29") &&
      TryCandidates(s,
                    {.looks = {{4, u"a"}}, .guard = G::kVerb, .pending = u"is", .verb_form = 2})) {
    return true;
  }
  return !CodesEnd(s, u"01") &&
         TryCandidates(s, {.looks = {{4, u""}}, .guard = G::kBelow3, .pending = kTracked});
}

constexpr SuffixRule kGenitivesAndParticiples[] = {
    {.rule = 905, .list = u" hden ", .looks = {{4, u"ksi"}}, .flags = kGenitive},
    {.rule = 906, .list = u" suun syyn ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 907, .list = u" teita teitä ", .looks = {{3, u""}}, .flags = kPlural},
    {.rule = 908,
     .list = u" miinsa miinsä ",
     .looks = {{5, u"a"}},
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 909,
     .list = u" tetuiden tetyiden ",
     .looks = {{7, u"taa"}},
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 910, .list = u" lun lyn ", .looks = {{2, u"ku"}, {2, u"ky"}}, .flags = kGenitive},
    {.rule = 911, .list = u" tettua tettyä ", .looks = {{5, u"taa"}}, .verb_form = 3},
};

bool PassiveParticiple(State& s) {
  const RuleAct act912 = Rule(s, kProc5, 912, [&] { return KeyEnds(s, u" tut tyt tun tyn "); });
  if (!act912) return false;
  Trial trial(s);
  if (LookUpFirst(s, {{2, u"a"}, {3, u"a"}}) && s.CurrentClass != kClassVerb) trial.Undo();
  if (s.FoundFlag == 0 && !LookUpFirst(s, {{2, u"taa"}})) return false;
  s.VerbForm = 3;
  ConjugateEnglishVerb(s);
  s.CurrentClass = kClassModifier;
  s.VerbForm = 0;
  if (EndsWith(s.LookupKey, u"t")) {
    s.PluralFlag = 1;
  } else {
    s.setGenitive(0, 1);
  }
  return true;
}

constexpr SuffixRule kIllativesAndGenitives[] = {
    {.rule = 913, .list = u" teen ", .looks = {{4, u"de"}}, .pending = u"to"},
    {.rule = 914, .list = u" nnen ", .looks = {{4, u"s"}}, .flags = kGenitive},
    {.rule = 915, .list = u" viseen ", .looks = {{4, u"nen"}}, .pending = u"to"},
    {.rule = 916, .list = u" hdin ", .looks = {{3, u"ta"}}, .flags = kPlural | kGenitive},
};

// -kseen: "to" a noun, "in order to" a verb, "for" anything else.
bool Kseen(State& s, Batch& b) {
  const RuleAct act917 = Rule(s, kProc5, 917, [&] { return KeyEnds(s, u" kseen "); });
  if (!act917) return false;
  if (TryCandidates(s, {.looks = {{5, u"s"}}, .guard = G::kBelow3, .pending = u"to"})) {
    return true;
  }
  s.FoundFlag = 0;
  FindNounBaseForm(s, 8, 0, u"");
  if (s.FoundFlag > 0) return true;
  if (!LookUpFirst(s, {{5, u""}, {5, u"a"}})) FindVerbBaseForm(s, 1, 5, u"");
  if (s.FoundFlag == 0 && KeyEnds(s, u" vakseen väkseen ")) {
    s.LookupKey = KeyLess(s, 5);
    AnalyseDerivedForm(s);
    RestoreKey(s, b);
  }
  if (s.FoundFlag > 0) {
    if (s.CurrentClass == kClassVerb) {
      s.setSlot(0, u"in order to " + s.slot(0));
      s.CurrentClass = kClassPhrase;
    } else {
      s.PendingWord = u"for";
    }
    return true;
  }
  if (!LookUpFirst(s, {{6, u"s"}})) {
    FindNounBaseForm(s, 5, 5, u"");
    if (s.FoundFlag == 0) {
      FindNounBaseForm(s, 6, 5, u"");
      if (s.FoundFlag > 0) s.PluralFlag = 1;
    }
  }
  if (s.FoundFlag > 0) {
    s.PendingWord = u"for";
    return true;
  }
  return false;
}

constexpr SuffixRule kCaseFormsAndInessive[] = {
    {.rule = 918, .list = u" a ä ", .looks = {{1, u""}}},
    {.rule = 919, .list = u" in ", .looks = {{2, u""}}, .flags = kGenitive},
    {.rule = 920, .list = u" keita keitä ", .looks = {{3, u"a"}, {4, u"ki"}}, .flags = kPlural},
    {.rule = 921, .list = u" den ", .looks = {{3, u"s"}}, .flags = kGenitive},
    {.rule = 922, .list = u" ajan äjän ", .looks = {{3, u"ika"}}, .flags = kGenitive},
    {.rule = 923, .list = u" isen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 924, .list = u" kon kön ", .looks = {{2, u"ko"}}, .flags = kGenitive},
    {.rule = 925, .list = u" levat levät ", .looks = {{4, u"la"}}},
    {.rule = 926, .list = u" nan nän nin ", .looks = {{3, u"ta"}, {3, u"ti"}}, .flags = kGenitive},
    {.rule = 927, .list = u" miseksi ", .looks = {{5, u"nen"}}, .pending = u"for"},
    {.rule = 928, .list = u" aisena äisenä ", .looks = {{4, u"nen"}}, .pending = u"as"},
    {.rule = 929,
     .list = u" issa issä ",
     .looks = {{3, u""}},
     .guard = G::kBelow3,
     .pending = u"in"},
    {.rule = 929,
     .looks = {{4, u""}},
     .guard = G::kBelow3,
     .flags = kFollowOn | kPlural,
     .pending = u"in"},
    {.rule = 930, .list = u" li ", .looks = {{1, u"la"}}, .verb_form = 1},
};

}  // namespace

bool PassiveCliticAndKseenRules(State& s, Batch& b) {
  PassiveClitics(s, b);
  if (PassiveTaan(s)) return true;
  if (RunSuffixRules(s, kGenitivesAndParticiples, kProc5)) return true;
  if (PassiveParticiple(s)) return true;
  if (RunSuffixRules(s, kIllativesAndGenitives, kProc5)) return true;
  if (Kseen(s, b)) return true;
  return RunSuffixRules(s, kCaseFormsAndInessive, kProc5);
}

// ----- Verb stems, -essa- clauses, elatives and possessive inessives ----------

namespace {

constexpr SuffixRule kVerbStems[] = {
    {.rule = 1001, .list = u" telee ", .looks = {{5, u"ella"}}, .flags = kPlural},
    {.rule = 1002, .list = u" tsee ", .looks = {{3, u"a"}}, .flags = kPlural},
    {.rule = 1003, .list = u" teli ", .looks = {{4, u"ella"}}, .verb_form = 1},
    {.rule = 1004, .list = u" tele ", .looks = {{4, u"ella"}}},
};

constexpr SuffixRule kPluralsAndPersons[] = {
    {.rule = 1006, .list = u" ia iä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 1007, .list = u" aiset äiset ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 1008, .list = u" tonta töntä ", .looks = {{2, u""}}},
    {.rule = 1009, .list = u" tamme tämme ", .looks = {{4, u"taa"}}, .pending = u"we"},
    {.rule = 1010, .list = u" oo ee ii uu yy ", .looks = {{1, u"a"}, {2, u"la"}}, .flags = kPlural},
};

bool EssaClause(State& s, Batch& b) {
  long cut = 0;
  std::u16string words;
  const std::u16string last6 = Right(s.LookupKey, 6);
  const std::u16string last7 = Right(s.LookupKey, 7);
  if (last6 == u"essani" || last6 == u"essäni") {
    cut = 6;
    words = u"I am";
  }
  if (last6 == u"essasi" || last6 == u"essäsi") {
    cut = 6;
    words = u"you are";
  }
  if (last7 == u"essamme" || last7 == u"essämme") {
    cut = 7;
    words = u"we are";
  }
  if (last7 == u"essanne" || last7 == u"essänne") {
    cut = 7;
    words = u"you are";
  }
  if (auto act1011 = Rule(s, kProc5, 1011, [&] { return cut > 0; })) {
    const int c = static_cast<int>(cut);
    const SuffixRule verb{.looks = {{c, u"a"}, {c, u""}, {c + 1, u"ea"}},
                          .guard = G::kVerb,
                          .flags = kIngForm,
                          .word_class = kClassAdposition};
    if (TryCandidates(s, verb)) {
      s.setSlot(0, u"when " + words + u" " + s.slot(0));
      return true;
    }
  }
  RestoreKey(s, b);
  return false;
}

bool ElativesInContext(State& s) {
  if (auto act1012 = Rule(s, kProc5, 1012,
           [&] { return CodesEnd(s, u"05") && KeyEnds(s, u" taista täistä "); })) {
    if (LookUpFirst(s, {{3, u"nen"}})) return true;
  }
  if (auto act1013 = Rule(s, kProc5, 1013, [&] {
        return CodesEnd(s, u"05") && KeyEnds(s, u" tusta tystä ") &&
               TokenEnds(s, -2, u" ia iä ta tä ");
      })) {
    if (LookUpFirst(s, {{2, u""}})) return true;
  }
  if (auto act1014 = Rule(s, kProc5, 1014, [&] { return KeyEnds(s, u" tusta tystä "); })) {
    if (InRange([&] { return TokenEnds(s, 2, u" sta stä "); }) &&
        TryCandidates(
            s, {.looks = {{4, u"a"}}, .guard = G::kVerb, .pending = u"from", .verb_form = 3})) {
      return true;
    }
    if (LookUpFirst(s, {{2, u""}})) return true;
  }
  if (auto act1015 = Rule(s, kProc5, 1015,
           [&] { return KeyEnds(s, u" sta stä ") && !TrimView(s.token(1)).empty(); })) {
    if (LookUpFirst(s, {{3, u"nen"}})) return true;
  }
  if (auto act1016 = Rule(s, kProc5, 1016, [&] {
        return KeyEnds(s, u" sta stä ") && s.TargetIndex > 1 &&
               (GetMarkAt(s, s.TargetIndex - 1) == kMarkNumeral || s.genitive(-1) > 0);
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"})) return true;
    if (LookUpFirst(s, {{3, u"nen"}})) return true;
  }
  return false;
}

constexpr SuffixRule kPossessiveInessives[] = {
    {.rule = 1017, .list = u" ssani ssäni ", .looks = {{5, u""}}, .pending = u"in my"},
    {.rule = 1017, .looks = {{6, u"a"}}, .flags = kFollowOn | kPlural, .pending = u"in my"},
    {.rule = 1018, .list = u" ssasi ssäsi ", .looks = {{5, u""}}, .pending = u"in your"},
    {.rule = 1018, .looks = {{6, u"a"}}, .flags = kFollowOn | kPlural, .pending = u"in your"},
    {.rule = 1019, .list = u" ssamme ssämme ", .looks = {{6, u""}}, .pending = u"in our"},
    {.rule = 1019, .looks = {{7, u"a"}}, .flags = kFollowOn | kPlural, .pending = u"in our"},
};

constexpr SuffixRule kPluralElatives[] = {
    {.rule = 1021,
     .list = u" uista yistä ",
     .looks = {{4, u""}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 1022,
     .list = u" doista döistä ",
     .looks = {{6, u"to"}},
     .flags = kPlural,
     .pending = u"from"},
};

// A passive participle with a case ending takes the ending's preposition.
bool ParticipleWithCase(State& s, Batch& b) {
  const std::u16string ending = Right(s.LookupKey, 3);
  const long p = s.CaseTable().PositionOf(ending);
  const long q = Len(s.LookupKey) - 4;
  if (auto act1023 = Rule(s, kProc5, 1023, [&] {
        return p > 0 && q > 0 && InWordList(u" dy ty tu du lu ly su sy ", Mid(s.LookupKey, q, 2));
      })) {
    if (TryCandidates(s, {.looks = {{3, u"a"}, {4, u"a"}}, .guard = G::kVerb, .verb_form = 3})) {
      s.PendingWord = s.CaseTable().Lookup(ending);
      return true;
    }
    RestoreKey(s, b);
  }
  return false;
}

constexpr SuffixRule kPossessivesAndAdjectives[] = {
    {.rule = 1024, .list = u" maansa määnsä ", .looks = {{6, u"da"}}, .verb_form = 2},
    {.rule = 1025, .list = u" taaseen tääseen ", .looks = {{7, u"das"}}, .pending = u"to"},
    {.rule = 1026, .list = u" llista llistä ", .looks = {{3, u"nen"}}},
};

}  // namespace

bool VerbStemClauseAndInessiveRules(State& s, Batch& b) {
  if (RunSuffixRules(s, kVerbStems, kProc5)) return true;
  if (auto act1005 = Rule(s, kProc5, 1005, [&] { return KeyEnds(s, u" aisilla äisillä "); })) {
    if (CaseForm(s)) return true;
    if (TryCandidates(s, {.looks = {{5, u"nen"}}, .pending = u"with"})) return true;
  }
  if (RunSuffixRules(s, kPluralsAndPersons, kProc5)) return true;
  if (EssaClause(s, b)) return true;
  if (ElativesInContext(s)) return true;
  if (RunSuffixRules(s, kPossessiveInessives, kProc5)) return true;
  if (auto act1020 = Rule(s, kProc5, 1020,
           [&] { return KeyEnds(s, u" sta stä ") && TokenEnds(s, 2, u" sta stä "); })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .pending = u"from"})) return true;
    if (TryCandidates(s,
                      {.looks = {{4, u"a"}, {4, u"ka"}}, .flags = kPlural, .pending = u"from"})) {
      return true;
    }
  }
  if (RunSuffixRules(s, kPluralElatives, kProc5)) return true;
  if (ParticipleWithCase(s, b)) return true;
  if (RunSuffixRules(s, kPossessivesAndAdjectives, kProc5)) return true;
  if (auto act1027 = Rule(s, kProc5, 1027, [&] { return KeyEnds(s, u" lla llä "); })) {
    if (CaseForm(s)) return true;
    RestoreKey(s, b);
  }
  return false;
}

// ----- Plurals, genitives, past participles and -malla forms ------------------

namespace {

constexpr SuffixRule kPluralsAndGenitives[] = {
    {.rule = 1101, .list = u" met ", .looks = {{1, u"n"}, {2, u"i"}}, .flags = kPlural},
    {.rule = 1102, .list = u" men ", .looks = {{2, u"i"}}, .flags = kGenitive},
    {.rule = 1103, .list = u" aamme äämme ", .looks = {{4, u"ta"}}, .pending = u"we"},
    {.rule = 1104, .list = u" oinen ", .looks = {{4, u""}}, .word_class = kClassModifier},
    {.rule = 1105,
     .list = u" oiden öiden ",
     .looks = {{4, u""}, {5, u"a"}, {5, u"ka"}},
     .flags = kPlural | kGenitive},
    {.rule = 1106, .list = u" impien ", .looks = {{6, u"empi"}}, .flags = kGenitive | kPlural},
};

constexpr SuffixRule kVansa[] = {
    {.rule = 1108,
     .list = u" vansa vänsä ",
     .looks = {{3, u""}},
     .guard = G::kClass5,
     .pending = u"to be"},
};

constexpr SuffixRule kPastForms[] = {
    {.rule = 1111, .list = u" koi köi ", .looks = {{2, u"aa"}}, .verb_form = 1},
    {.rule = 1112, .list = u" sekin ", .looks = {{4, u"i"}}, .pending = u"also"},
    {.rule = 1113, .list = u" nnut nnyt ", .looks = {{2, u"a"}, {4, u"ta"}}, .verb_form = 2},
    {.rule = 1114, .list = u" lostaan löstään ", .looks = {{6, u"ko"}}, .pending = u"from"},
    {.rule = 1115, .list = u" dit ", .looks = {{3, u"ti"}}, .flags = kPlural},
};

constexpr SuffixRule kPastParticiples[] = {
    {.rule = 1117,
     .list = u" nutta nyttä ",
     .looks = {{5, u"a"}, {4, u"aa"}, {5, u"taa"}},
     .verb_form = 2},
    {.rule = 1118,
     .list = u" nut nyt lut lyt ",
     .looks = {{3, u"a"}, {2, u"a"}, {1, u"aa"}},
     .verb_form = 2},
};

constexpr SuffixRule kKsiaDanAasta[] = {
    {.rule = 1121, .list = u" ksia ksiä ", .looks = {{4, u"s"}}, .flags = kPlural},
    {.rule = 1122, .list = u" dan dän ", .looks = {{2, u"e"}}, .flags = kGenitive},
    {.rule = 1123, .list = u" aasta äästä ", .looks = {{0, u"a"}}},
};

constexpr SuffixRule kAbessiveAdjective[] = {
    {.rule = 1125,
     .list = u" ttomalla ttömällä ",
     .looks = {{7, u"on"}},
     .guard = G::kClass5,
     .pending = u"in"},
};

constexpr SuffixRule kLastGenitives[] = {
    {.rule = 1127, .list = u" mien ", .looks = {{2, u"nta"}}, .flags = kGenitive},
    {.rule = 1128, .list = u" net ", .looks = {{2, u"i"}}, .flags = kPlural},
    {.rule = 1129,
     .list = u"n",
     .ending = E::kInsideList,
     .looks = {{1, u""}},
     .guard = G::kNoVerb,
     .flags = kGenitive},
};

bool HinsaAndMien(State& s) {
  if (auto act1107 = Rule(s, kProc5, 1107, [&] { return KeyEnds(s, u" hinsa hinsä "); })) {
    if (!TryCandidates(s, {.looks = {{5, u""}}, .guard = G::kNoVerb})) {
      for (int mode : {1, 2, 5, 6}) {
        FindNounBaseForm(s, mode, 5, u"");
        if (s.FoundFlag > 0) break;
      }
    }
    if (s.FoundFlag > 0) {
      s.PendingWord = u"to";
      return true;
    }
  }
  if (RunSuffixRules(s, kVansa, kProc5)) return true;
  if (auto act1109 = Rule(s, kProc5, 1109,
           [&] { return KeyEnds(s, u" mien ") && s.TargetIndex > 1 && s.genitive(-1) > 0; })) {
    if (TryCandidates(s, {.looks = {{2, u"nen"}}, .flags = kGenitive | kPlural})) return true;
  }
  if (auto act1110 = Rule(s, kProc5, 1110, [&] { return KeyEnds(s, u" maa mää "); })) {
    if (InRange([&] { return s.TargetIndex > 1 && s.genitive(-1) > 0; }) &&
        LookUpFirst(s, {{1, u""}})) {
      return true;
    }
    if (TryCandidates(s, {.looks = {{1, u"ta"}}, .flags = kPlural})) return true;
  }
  return false;
}

bool NuttaParticiples(State& s) {
  if (auto act1116 = Rule(s, kProc5, 1116,
           [&] { return CodesEnd(s, u"03") && KeyEnds(s, u" mista mistä "); })) {
    if (TryCandidates(s, {.looks = {{5, u"n"}}, .flags = kPlural, .pending = u"from"})) {
      return true;
    }
  }
  if (RunSuffixRules(s, kPastParticiples, kProc5)) return true;
  if (auto act1119 = Rule(s, kProc5, 1119, [&] { return KeyEnds(s, u" nutta nyttä "); })) {
    if (!LookUpFirst(s, {{6, u"ttaa"}})) FindVerbBaseForm(s, 4, 2, u"");
    if (s.FoundFlag > 0) {
      s.VerbForm = 2;
      return true;
    }
  }
  if (auto act1120 = Rule(s, kProc5, 1120, [&] { return KeyEnds(s, u" nutta nyttä "); })) {
    s.FoundFlag = 0;
    FindVerbBaseForm(s, 4, 2, u"");
    if (s.FoundFlag > 0) {
      s.VerbForm = 2;
      return true;
    }
  }
  return false;
}

// -malla/-mällä: "with" + a comparative, a case form before "on"/"oli", or
// "by" + the -ing form of the verb.
bool Malla(State& s) {
  const RuleAct act1126 = Rule(s, kProc5, 1126, [&] { return KeyEnds(s, u" malla mällä "); });
  if (!act1126) return false;
  if (TryCandidates(s, {.looks = {{5, u"pi"}}, .guard = G::kClass5, .pending = u"with"})) {
    return true;
  }
  if (InRange([&] { return InWordList(u" on oli ", s.token(2)); }) && CaseForm(s)) {
    return true;
  }
  Trial trial(s);
  s.FoundFlag = 0;
  if (!CodesEnd(s, u"01") && !KeyEnds(s, u" ttamalla ttämällä ")) LookUpWord(s, 3, u"");
  if (s.FoundFlag == 0 && !LookUpFirst(s, {{6, u"ata"}, {5, u"a"}})) {
    FindVerbBaseForm(s, 1, 5, u"");
  }
  if (s.FoundFlag == 0) return false;
  if (s.CurrentClass != kClassVerb) {
    trial.Undo();
    return false;
  }
  s.IngFormFlag = 1;
  MakeIngForm(s);
  s.setSlot(0, u"by " + s.slot(0));
  s.IngFormFlag = 0;
  s.CurrentClass = kClassAdposition;
  return true;
}

}  // namespace

bool PluralGenitiveAndMallaRules(State& s, Batch&) {
  if (RunSuffixRules(s, kPluralsAndGenitives, kProc5)) return true;
  if (HinsaAndMien(s)) return true;
  if (RunSuffixRules(s, kPastForms, kProc5)) return true;
  if (NuttaParticiples(s)) return true;
  if (RunSuffixRules(s, kKsiaDanAasta, kProc5)) return true;
  if (auto act1124 = Rule(s, kProc5, 1124, [&] {
        return CodesEnd(s, u"01") && KeyEnds(s, u" vat vät ") &&
               (Contains(s.slot(-1), u" and ") ||
                (EndsWith(s.token(-2), u"t") && s.PreviousPluralFlag > 0));
      })) {
    if (TryCandidates(s, {.looks = {{3, u"a"}, {3, u"da"}}, .guard = G::kVerb})) return true;
  }
  if (RunSuffixRules(s, kAbessiveAdjective, kProc5)) return true;
  if (Malla(s)) return true;
  return RunSuffixRules(s, kLastGenitives, kProc5);
}

// ----- Passive participles, possessives and by-phrases ------------------------

namespace {

constexpr SuffixRule kPossessivesAndPassives[] = {
    {.rule = 1201,
     .list = u" vissaan vissään ",
     .ending = E::kInsideList,
     .looks = {{6, u"a"}},
     .flags = kPlural,
     .pending = u"in"},
    {.rule = 1202,
     .list = u" ksesta ksestä ",
     .ending = E::kInsideList,
     .looks = {{6, u"s"}},
     .pending = u"from"},
    {.rule = 1203,
     .list = u" tensa tensä ",
     .ending = E::kInsideList,
     .looks = {{5, u"s"}},
     .pending = kTracked},
};

constexpr SuffixRule kParticiplesAndGenitives[] = {
    {.rule = 1206,
     .list = u" ttua ttyä ",
     .ending = E::kInsideList,
     .looks = {{3, u"a"}},
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 1207,
     .list = u"jen",
     .ending = E::kInsideList,
     .looks = {{3, u""}},
     .flags = kGenitive | kPlural},
    {.rule = 1208,
     .list = u"rten",
     .ending = E::kInsideList,
     .looks = {{3, u"i"}},
     .flags = kGenitive},
    {.rule = 1209,
     .list = u" oissaan öissään ",
     .looks = {{7, u"pa"}},
     .flags = kPlural,
     .pending = u"in"},
    {.rule = 1210, .list = u" teita teitä ", .looks = {{5, u"de"}}, .flags = kPlural},
};

constexpr SuffixRule kFinalLetters[] = {
    {.rule = 1213,
     .list = u"aä",
     .ending = E::kInsideList,
     .looks = {{1, u""}},
     .n = 1,
     .guard = G::kBelow3},
    {.rule = 1214, .list = u" llen ", .looks = {{2, u"a"}}, .guard = G::kVerb, .flags = kIngFlag},
    {.rule = 1215, .list = u" den ", .looks = {{3, u""}}, .guard = G::kClass5, .flags = kGenitive},
    {.rule = 1216,
     .list = u" jaansa jäänsä taansa täänsä ",
     .looks = {{4, u""}},
     .guard = G::kBelow3,
     .pending = kTracked},
    {.rule = 1217,
     .list = u" athan äthän ",
     .looks = {{5, u"taa"}},
     .guard = G::kVerb,
     .pending = u"you"},
};

constexpr SuffixRule kGenitivesAndInessive[] = {
    {.rule = 1219, .list = u" mien ", .looks = {{3, u"en"}}, .flags = kGenitive | kPlural},
    {.rule = 1220,
     .list = u" semassa semässä ",
     .looks = {{6, u"taa"}, {6, u"ta"}},
     .pending = u"in",
     .verb_form = 3},
    {.rule = 1221, .list = u" man män ", .looks = {{1, u""}}, .flags = kGenitive},
};

constexpr SuffixRule kVansaAndNnut[] = {
    {.rule = 1223,
     .list = u" vansa vänsä ",
     .looks = {{3, u""}},
     .guard = G::kBelow3,
     .pending = kTracked},
    {.rule = 1224, .list = u" uista yistä ", .looks = {{3, u"nen"}}},
    {.rule = 1225, .list = u" nnut nnyt ", .looks = {{4, u"a"}}, .verb_form = 2},
};

constexpr SuffixRule kMallaBy[] = {
    {.rule = 1228,
     .list = u" malla mällä ",
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .verb_form = 2,
     .after = u" by"},
};

// The passive auxiliary agrees with the previous word's number.
bool PassiveWithAuxiliary(State& s, bool held, const SuffixRule& row) {
  if (!held || !TryCandidates(s, row)) return false;
  s.VerbForm = 2;
  s.PendingWord = s.PreviousPluralFlag == 0 ? u"is" : u"are";
  return true;
}

bool PluralVerbsAndFinalT(State& s) {
  if (auto act1211 = Rule(s, kProc5, 1211, [&] {
        return KeyEnds(s, u" vat vät ", E::kInsideList) && s.SourceIndex > 2 &&
               LowerIs(s.token(-2), u"jotka");
      })) {
    if (TryCandidates(s, {.looks = {{3, u"a"}, {3, u"ta"}, {4, u"ta"}}, .guard = G::kVerb})) {
      return true;
    }
  }
  if (auto act1212 = Rule(s, kProc5, 1212, [&] {
        return KeyEnds(s, u"t", E::kInsideList) && !KeyEnds(s, u" vat vät ", E::kInsideList);
      })) {
    if (TryCandidates(s, {.looks = {{1, u""}}, .guard = G::kNoVerb, .flags = kPlural})) {
      return true;
    }
  }
  return false;
}

bool AgentParticiple(State& s) {
  const RuleAct act1222 = Rule(s, kProc5, 1222, [&] { return KeyEnds(s, u" mat mät "); });
  if (!act1222) return false;
  if (InRange([&] { return CodesEnd(s, u"01") && s.genitive(-1) > 0; }) &&
      TryCandidates(
          s,
          {.looks = {{3, u"a"}}, .flags = kPlural, .conjugate = 3, .word_class = kClassModifier})) {
    return true;
  }
  return TryCandidates(s, {.looks = {{3, u"ja"}}, .flags = kPlural});
}

bool ByPhrasesAndElatives(State& s) {
  bool by = false;
  if (InRange([&] {
        return KeyEnds(s, u" massa mässä ") && CodesEnd(s, u"01") &&
               TokenEnds(s, 2, u" ssa ssä ") && s.genitive(-1) > 0;
      })) {
    by = true;
  }
  if (InRange([&] {
        return KeyEnds(s, u" masta mästä ") && CodesEnd(s, u"01") &&
               TokenEnds(s, 2, u" sta stä ") && s.genitive(-1) > 0;
      })) {
    by = true;
  }
  if (auto act1226 = Rule(s, kProc5, 1226, [&] { return by; })) {
    if (TryCandidates(s,
                      {.looks = {{5, u"a"}}, .guard = G::kVerb, .verb_form = 2, .after = u" by"})) {
      return true;
    }
  }
  if (auto act1227 = Rule(s, kProc5, 1227, [&] {
        return KeyEnds(s, u" sta stä ") && (s.PreviousClass == kClassVerb || s.token(2) == u"ja");
      })) {
    if (TryCandidates(s, {.looks = {{3, u""}}, .guard = G::kBelow3, .pending = u"from"})) {
      return true;
    }
    if (TryCandidates(s, {.looks = {{3, u"nen"}}, .guard = G::kClass5})) return true;
  }
  return RunSuffixRules(s, kMallaBy, kProc5);
}

}  // namespace

bool AgentParticipleAndByPhraseRules(State& s, Batch&) {
  if (RunSuffixRules(s, kPossessivesAndPassives, kProc5)) return true;
  if (const RuleScope acts1204(s); acts1204.When(PassiveWithAuxiliary(
          s, Rule(s, kProc5, 1204, [&] { return KeyEnds(s, u" ketaan ketään ", E::kInsideList); }),
          {.looks = {{5, u"aa"}}}))) {
    return true;
  }
  if (const RuleScope acts1205(s); acts1205.When(PassiveWithAuxiliary(
          s, Rule(s, kProc5, 1205, [&] { return KeyEnds(s, u" retaan retään ", E::kInsideList); }),
          {.looks = {{6, u"taa"}}}))) {
    return true;
  }
  if (RunSuffixRules(s, kParticiplesAndGenitives, kProc5)) return true;
  if (PluralVerbsAndFinalT(s)) return true;
  if (RunSuffixRules(s, kFinalLetters, kProc5)) return true;
  if (auto act1218 = Rule(s, kProc5, 1218,
           [&] { return KeyEnds(s, u" taan tään ") && s.CompoundPartFlag == 0; })) {
    if (TryCandidates(
            s, {.looks = {{4, u"a"}}, .guard = G::kVerb, .pending = u"be", .verb_form = 2})) {
      return true;
    }
  }
  if (RunSuffixRules(s, kGenitivesAndInessive, kProc5)) return true;
  if (AgentParticiple(s)) return true;
  if (RunSuffixRules(s, kVansaAndNnut, kProc5)) return true;
  return ByPhrasesAndElatives(s);
}

}  // namespace kelvor::analyser::batch5
