// First-batch rules for inessive participles, present and past passives,
// negated passives after a negation word, street and river names, temporal
// -essa forms, passive participles, verb persons and the perfect infinitive.
#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form_rules.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/analyser/temporal_construction.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kInessiveParticiples[] = {
    {.rule = 501,
     .list = u" eessa eessä ",
     .looks = {{6, u"a"}, {7, u"aa"}, {7, u"taa"}},
     .guard = G::kVerb,
     .flags = kEndOnReject,
     .pending = u"in",
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 501, .looks = {{4, u""}}, .flags = kFollowOn, .pending = u"in"},
    {.rule = 502, .list = u" ltaan ltään ", .looks = {{4, u"i"}, {5, u""}}, .pending = u"from his"},
    {.rule = 503, .list = u" ksessa ksessä ", .looks = {{6, u"s"}}, .pending = u"in"},
    // A final -t: a plural noun or modifier, or the second person of a verb.
    {.rule = 504,
     .list = u"t",
     .ending = E::kTail,
     .looks = {{1, u""}},
     .guard = G::kBelow3Or5,
     .flags = kPlural},
    {.rule = 504, .looks = {{1, u""}}, .guard = G::kVerb, .flags = kFollowOn, .pending = u"you"},
    {.rule = 505, .list = u" tettiin ", .looks = {{6, u"taa"}}, .pending = u"was", .verb_form = 2},
    {.rule = 506, .list = u" mia miä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 506, .looks = {{3, u"a"}}, .flags = kFollowOn, .verb_form = 3},
    {.rule = 507, .list = u" dessa dessä ", .looks = {{5, u"s"}}, .pending = u"in"},
    {.rule = 508, .list = u" dessaan dessään ", .looks = {{7, u"s"}}, .pending = u"in"},
    {.rule = 509, .list = u" via viä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 509, .looks = {{1, u"ta"}}, .flags = kFollowOn},
    {.rule = 509, .looks = {{1, u""}}, .flags = kFollowOn | kPlural},
    {.rule = 510,
     .list = u" livat livät ",
     .looks = {{4, u"la"}, {7, u"ella"}},
     .guard = G::kVerb,
     .verb_form = 1},
};

constexpr SuffixRule kPassiveParticiples[] = {
    {.rule = 513,
     .list = u" aama äämä ",
     .looks = {{3, u"ta"}},
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 514,
     .list = u" aamat äämät ",
     .looks = {{4, u"ta"}},
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 515,
     .list = u" nneet  ",
     .looks = {{3, u"ä"}, {5, u"ta"}, {5, u"da"}, {3, u"a"}},
     .verb_form = 2},
};

constexpr SuffixRule kPluralsAndImperatives[] = {
    {.rule = 605, .list = u" ut yt ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 606, .list = u" vaan vään ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 607, .list = u" joita jöitä ", .looks = {{4, u"a"}}, .flags = kPlural},
    {.rule = 607, .looks = {{1, u"taa"}}, .flags = kFollowOn},
    {.rule = 608, .list = u" vana vänä ", .looks = {{2, u""}}, .pending = u"as"},
    {.rule = 609, .list = u" oja öjä ", .looks = {{3, u"a"}}, .flags = kPlural},
    {.rule = 610, .list = u" eet ", .looks = {{2, u""}}, .flags = kPlural},
};

// Added: a -joita word that is no form of the -ja noun the plural rule reads it as is the verb's present stem, the imperative ("Kirjoita": write, which was read as "books").
constexpr SuffixRule kImperativeNotPlural[] = {
    {.rule = 90087, .list = u" joita j\u00F6it\u00E4 ", .looks = {{1, u"taa"}}, .guard = G::kVerb},
};

// True when the noun that the plural rule for -joita would read the key as
// does not have the key as its partitive plural ("kirjoita" is no form of
// kirja, whose plural is "kirjoja").
bool JoitaIsNoPluralOfNoun(State& s) {
  const std::u16string key = Lower(s.LookupKey);
  if (!EndsIn(key, u" joita j\u00F6it\u00E4 ") || Len(key) < 6) return false;
  std::u16string noun = Left(key, Len(key) - 4) + (EndsWith(key, u"\u00E4") ? u"\u00E4" : u"a");
  const int cut_count = s.CutCount;
  const auto endings = s.ParadigmEndings;
  BuildFinnishParadigm(s, kParadigmNoun, noun);
  const std::u16string plural = Lower(Left(noun, Len(noun) - s.CutCount)) + Lower(s.ParadigmEndings[4]);
  s.CutCount = cut_count;
  s.ParadigmEndings = endings;
  return plural != key;
}

constexpr SuffixRule kParticiplesAndDerivations[] = {
    {.rule = 701,
     .list = u" ettuja ettyjä ",
     .looks = {{6, u"a"}, {6, u"taa"}},
     .guard = G::kVerb,
     .flags = kPlural,
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 702, .list = u"maiselta", .ending = E::kTail, .looks = {{8, u""}}, .after = u"-like"},
    {.rule = 703,
     .list = u"ksien",
     .ending = E::kTail,
     .looks = {{5, u"s"}},
     .flags = kPlural | kGenitive},
    {.rule = 704, .list = u"misiin", .ending = E::kTail, .looks = {{4, u"nen"}}, .pending = u"to"},
};

constexpr SuffixRule kPluralsAndPastParticiples[] = {
    {.rule = 707, .list = u" uu yy ", .looks = {{1, u"a"}}, .flags = kPlural},
    {.rule = 708, .list = u" lut lyt ", .looks = {{2, u"a"}}, .verb_form = 2},
    {.rule = 709, .list = u" eiksi ", .looks = {{4, u""}}, .flags = kPlural, .pending = u"to be"},
    {.rule = 710, .list = u" ttua ttyä ", .looks = {{1, u""}}},
};

constexpr SuffixRule kGenitivesAndPartitives[] = {
    {.rule = 712, .list = u" tomien tömien ", .looks = {{6, u"on"}}, .flags = kPlural | kGenitive},
    {.rule = 713, .list = u" mita mitä ", .looks = {{2, u"s"}}, .flags = kPlural},
    {.rule = 714, .list = u" sta stä ", .looks = {{3, u"nen"}}},
    {.rule = 715, .list = u"estä", .ending = E::kWhole, .looks = {{0, u"ä"}}},
    {.rule = 716,
     .list = u" ttujen ttyjen ",
     .looks = {{4, u"aa"}, {7, u"taa"}},
     .flags = kGenitive,
     .conjugate = 3,
     .word_class = kClassModifier},
};

// The essive of a past participle ("as" + the participle); a translation
// that begins with "be " loses it and keeps no verb form.
bool EssiveParticiple(State& s) {
  const RuleAct act511 = Rule(s, kProc, 511, [&] { return EndsIn(s.LookupKey, u" neena neenä "); });
  if (!act511) return false;
  if (!LookUpFirst(s, {{5, u"a"}, {6, u"ttaa"}})) return false;
  s.PendingWord = u"as";
  s.VerbForm = 2;
  if (StartsWith(s.slot(0), u"be ")) {
    s.setSlot(0, ReplaceWholeWords(s.slot(0), u"be ", u""));
    s.VerbForm = 0;
  }
  return true;
}

// The present passive of a stem in -te-, -de- or -ne-: "let's" at the head of
// the sentence, "is being"/"are being" elsewhere.
bool PresentPassiveOfTeStem(State& s) {
  const RuleScope acts512(s);
  if (!Rule(s, kProc, 512,
            [&] { return EndsIn(s.LookupKey, u" tetaan tetään detaan detään netaan netään "); })) {
    return false;
  }
  const bool first_word = s.TargetIndex + 1 == 1;
  const SuffixRule verb{.looks = {{5, u"taa"}, {6, u"tea"}, {5, u"aa"}, {6, u"taa"}},
                        .guard = G::kVerb};
  if (!TryCandidates(s, verb)) return false;
  if (first_word) {
    s.setSlot(0, u"let's " + s.slot(0));
    s.CurrentClass = kClassPhrase;
    return true;
  }
  s.VerbForm = 2;
  if (s.HeldVerb == u"not") s.HeldVerb = u"";
  s.PendingWord = s.PreviousPluralFlag > 0 ? u"are being" : u"is being";
  return true;
}

// The inessive -essa that is not -eessa: "as" + plural, a passive participle
// with "in", or a verbal noun ("when the ...", "with the ... of").
bool InessiveEssa(State& s) {
  const RuleScope acts516(s);
  if (!Rule(s, kProc, 516, [&] {
        return EndsIn(s.LookupKey, u" essa essä ") && !EndsIn(s.LookupKey, u" eessa eessä ");
      })) {
    return false;
  }
  const SuffixRule plural{.looks = {{4, u"a"}}, .flags = kPlural, .pending = u"as"};
  if (TryCandidates(s, plural)) return true;
  const SuffixRule participle{.looks = {{7, u"aa"}, {7, u"taa"}},
                              .guard = G::kVerb,
                              .pending = u"in",
                              .conjugate = 3,
                              .word_class = kClassModifier};
  if (TryCandidates(s, participle)) return true;
  Trial candidate(s);
  if (!LookUpFirst(s, {{4, u"ta"}, {4, u"taa"}})) return false;
  if (CodesEnd(s, u"01") && s.CurrentClass == kClassVerb) {
    if (s.PreviousPluralFlag == 0) {
      s.PluralFlag = 1;
      PluraliseEnglishNoun(s);
    }
    if (InRange([&] { return s.genitive(-2) > 0; })) {
      s.setSlot(-2, u"when the " + s.slot(-2));
      s.CurrentClass = kClassPhrase;
      return true;
    }
  }
  if (s.CurrentClass == kClassVerb) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    s.setSlot(0, u"with the " + s.slot(0) + u" of");
    s.CurrentClass = kClassAdposition;
    return true;
  }
  candidate.Undo();
  return false;
}

// The present passive in -taan/-daan/-laan; after a negation word the verb
// takes "is not" into the negation word's slot.
bool PresentPassive(State& s, const Batch& b) {
  const RuleScope acts517(s);
  if (!Rule(s, kProc, 517, [&] {
        return s.LookupKey != u"otetaan" && EndsIn(s.LookupKey, u" taan tään dään daan laan lään ");
      })) {
    return false;
  }
  LookUpWord(s, 2, u"");
  if (s.FoundFlag > 0) {
    if (s.CurrentClass == kClassVerb) {
      s.PendingWord = u"is";
      s.VerbForm = 2;
    } else {
      s.PendingWord = u"to";
    }
    return true;
  }
  Trial candidate(s);
  if (!LookUpFirst(s, {{4, u"a"}, {5, u"a"}, {5, u"aa"}})) return false;
  if (s.CurrentClass != kClassVerb) {
    candidate.Undo();
    return false;
  }
  if (b.negation_slot > 0) {
    s.setSlotAt(static_cast<int>(b.negation_slot), u"is not");
    SetCodeAt(s, static_cast<int>(b.negation_slot), u"88");
  }
  s.PendingWord = s.PreviousPluralFlag > 0 ? u"are" : u"is";
  s.VerbForm = 2;
  return true;
}

// A street name: the typed word without its ending, then " road".
void WriteStreet(State& s, long ending_length, int genitive, const char16_t* pending) {
  WriteSlot(s, Left(s.TypedWord, Len(s.TypedWord) - ending_length) + u" road", kClassNoun);
  if (genitive) s.setGenitive(0, 1);
  if (pending != nullptr) s.PendingWord = pending;
}

}  // namespace

bool InessiveAndPassiveRules(State& s, Batch& b) {
  if (RunSuffixRules(s, kInessiveParticiples)) return true;
  if (EssiveParticiple(s)) return true;
  if (PresentPassiveOfTeStem(s)) return true;
  if (RunSuffixRules(s, kPassiveParticiples)) return true;
  if (InessiveEssa(s)) return true;
  if (PresentPassive(s, b)) return true;
  if (auto act518 = Rule(s, kProc, 518, [&] { return StartsWith(s.LookupKey, u"-"); })) {
    s.LookupKey = ReplaceAll(s.LookupKey, u"-", u"");
    s.setToken(0, s.LookupKey);
  }
  if (auto act519 = Rule(s, kProc, 519, [&] { return s.LookupKey == u"pelkäämään"; })) {
    return FinishAsVerbAfter(s, u"fear", u"to");
  }
  s.LookupKey = b.saved_word;
  if (auto act521 = Rule(s, kProc, 521, [&] { return s.LookupKey == u"degette"; })) return true;
  if (auto act522 = Rule(s, kProc, 522, [&] { return EndsWith(s.LookupKey, u"nkatu"); })) {
    WriteStreet(s, 5, 0, nullptr);
    return true;
  }
  if (auto act52202 = Rule(s, kProc, 52202,
           [&] { return EndsWith(s.LookupKey, u"nkatun") || EndsWith(s.LookupKey, u"nkadun"); })) {
    WriteStreet(s, 6, 1, nullptr);
    return true;
  }
  return false;
}

bool StreetRiverAndTemporalRules(State& s, Batch& b) {
  if (auto act601 = Rule(s, kProc, 601, [&] { return EndsWith(s.LookupKey, u"nkadulla"); })) {
    WriteStreet(s, 8, 0, u"on");
    return true;
  }
  if (auto act602 = Rule(s, kProc, 602, [&] { return EndsWith(s.LookupKey, u"katu"); })) {
    WriteStreet(s, 4, 0, nullptr);
    return true;
  }
  if (auto act603 = Rule(s, kProc, 603, [&] { return EndsWith(s.LookupKey, u"kadun"); })) {
    WriteStreet(s, 5, 1, nullptr);
    return true;
  }
  if (auto act604 = Rule(s, kProc, 604, [&] { return EndsWith(s.LookupKey, u"kadulla"); })) {
    WriteStreet(s, 7, 0, u"on");
    return true;
  }
  if (JoitaIsNoPluralOfNoun(s) && RunSuffixRules(s, kImperativeNotPlural)) return true;
  if (RunSuffixRules(s, kPluralsAndImperatives)) return true;
  // A negated passive after a negation word: "ei kirjoiteta" is "is not
  // written"; a form not found is read as the affirmative passive by the rest
  // of the batch.
  const long negation = NegationSlot(s);
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return EndsIn(s.LookupKey, u" teta tetä deta detä neta netä ") && negation > 0;
      })) {
    LookUpWord(s, 3, u"aa");
    if (s.FoundFlag > 0) {
      s.setSlotAt(static_cast<int>(negation), u"is not");
      s.VerbForm = 2;
      return true;
    }
    s.LookupKey += Right(s.LookupKey, 1) + u"n";
    b.saved_word = s.LookupKey;
  }
  if (auto act612 = Rule(s, kProc, 612,
           [&] { return Contains(s.LookupKey, u"aes") || Contains(s.LookupKey, u"äes"); })) {
    if (TranslateTemporalConstruction(s) != Finish::kGoOn) return true;
  }
  if (auto act613 = Rule(s, kProc, 613, [&] { return EndsWith(s.LookupKey, u"joella"); })) {
    WriteSlot(s, Left(s.LookupKey, Len(s.LookupKey) - 6) + u" river", kClassName);
    s.PendingWord = u"on";
    return true;
  }
  return false;
}

bool PassiveParticipleAndPersonRules(State& s, Batch&) {
  if (RunSuffixRules(s, kParticiplesAndDerivations)) return true;
  // A past plural in -uivat and a form in -nee are taken only as verbs;
  // another word found from them gives the analysis up.
  if (auto act705 = Rule(s, kProc, 705, [&] { return EndsIn(s.LookupKey, u" uivat yivät "); })) {
    Trial candidate(s);
    LookUpWord(s, 4, u"a");
    if (s.FoundFlag > 0) {
      if (s.CurrentClass == kClassVerb) {
        s.VerbForm = 1;
      } else {
        candidate.Undo();
      }
      return true;
    }
  }
  if (auto act706 = Rule(s, kProc, 706, [&] { return EndsIn(s.LookupKey, u" nee "); })) {
    Trial candidate(s);
    LookUpWord(s, 2, u"tää");
    if (s.FoundFlag > 0) {
      if (s.CurrentClass == kClassVerb) {
        s.PluralFlag = 1;
      } else {
        candidate.Undo();
      }
      return true;
    }
  }
  if (RunSuffixRules(s, kPluralsAndPastParticiples)) return true;
  // After a negation word a form in -ta is read as the affirmative passive by
  // the rules after it.
  if (auto act711 = Rule(s, kProc, 711, [&] { return EndsIn(s.LookupKey, u" ta tä ") && NegationSlot(s) > 0; })) {
    s.LookupKey += Right(s.LookupKey, 1) + u"n";
  }
  if (RunSuffixRules(s, kGenitivesAndPartitives)) return true;
  // The perfect infinitive: "to have" + the past participle.
  if (auto act717 = Rule(s, kProc, 717, [&] { return EndsIn(s.LookupKey, u" neen "); })) {
    const SuffixRule verb{.looks = {{4, u"a"}, {4, u"da"}, {4, u"ta"}, {5, u"taa"}},
                          .guard = G::kVerb,
                          .flags = kEach};
    if (TryCandidates(s, verb)) {
      if (StartsWith(s.slot(0), u"be ")) {
        s.setSlot(0, ReplaceWholeWords(s.slot(0), u"be ", u"to have been "));
      } else {
        s.VerbForm = 2;
        ConjugateEnglishVerb(s);
        s.setSlot(0, u"to have " + s.slot(0));
      }
      s.CurrentClass = kClassVerb;
      s.VerbForm = 0;
      return true;
    }
  }
  return false;
}

}  // namespace kelvor::analyser
