// Fourth-batch rules for possessive suffixes on case forms (read through the
// case analyser: "from my", "on his", "my car has" before "on"), third-person
// possessives from the tracked possessive, partitive and genitive plurals,
// the passive present and conditional ("is being", "would be"), -telemansa,
// -massa, the first word of a sentence read through its infinitive, the
// clitic -kin ("also") and the whole-word question "veivätkö".
#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/analyser/word_form_rules4.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using G = Guard;

constexpr SuffixRule kResidentsAndPassives[] = {
    // "helsinkiläinen": the place's noun + " resident".
    {.rule = 701,
     .list = u" lainen läinen ",
     .looks = {{4, u""}},
     .guard = G::kBelow3,
     .after = u" resident"},
    {.rule = 702,
     .list = u" llaan llään ",
     .looks = {{2, u""}},
     .guard = G::kVerb,
     .pending = u"is being",
     .verb_form = 2},
};

constexpr SuffixRule kPluralsAndThirdPersonPossessives[] = {
    {.rule = 705, .list = u" ea eä ", .looks = {{2, u"i"}}, .flags = kPlural},
    {.rule = 706,
     .list = u" nsa nsä ",
     .looks = {{4, u"s"}},
     .guard = G::kBelow3,
     .pending = kTracked},
    {.rule = 706, .looks = {{2, u""}}, .flags = kFollowOn},
    {.rule = 706,
     .looks = {{3, u""}},
     .guard = G::kBelow3,
     .flags = kFollowOn,
     .pending = kTracked},
    {.rule = 707, .list = u" tti ", .looks = {{0, u"a"}, {1, u"aa"}}, .verb_form = 1},
};

constexpr SuffixRule kConditionalPassivesAndMassa[] = {
    {.rule = 712,
     .list = u" ettaisiin ettäisiin ",
     .looks = {{9, u"taa"}},
     .conjugate = 2,
     .word_class = kClassPhrase,
     .before = u"would be "},
};

constexpr SuffixRule kMassaForms[] = {
    {.rule = 714,
     .list = u" massa mässä ",
     .looks = {{5, u"a"}, {5, u"da"}},
     .guard = G::kVerb,
     .flags = kIngFlag},
    {.rule = 714, .looks = {{3, u""}}, .guard = G::kBelow3, .flags = kFollowOn, .pending = u"in"},
    {.rule = 715,
     .list = u" inaan inään ",
     .looks = {{5, u"a"}},
     .guard = G::kClass5,
     .pending = u"as"},
};

constexpr SuffixRule kCliticsAndIllatives[] = {
    {.rule = 717, .list = u" senkin ", .looks = {{6, u"nen"}}, .pending = u"also"},
    {.rule = 718, .list = u" seen ", .looks = {{4, u"nen"}}, .pending = u"to"},
    {.rule = 719,
     .list = u" ksiaan ksiään ",
     .looks = {{6, u"s"}},
     .flags = kPlural,
     .pending = kTracked},
};

constexpr SuffixRule kPluralsAndParticiples[] = {
    {.rule = 722, .list = u" kee ", .looks = {{3, u"hdä"}}, .flags = kPlural},
};

constexpr SuffixRule kGenitiveParticiplesAndIllatives[] = {
    {.rule = 725,
     .list = u" tetun tetyn ",
     .looks = {{4, u"aa"}},
     .flags = kGenitive,
     .verb_form = 3},
    {.rule = 726, .list = u" tuksia tyksiä ", .looks = {{4, u"s"}}, .flags = kPlural},
    {.rule = 727, .list = u" tumaan tymään ", .looks = {{6, u"da"}}, .pending = u"to"},
    {.rule = 728, .list = u" iinkin ", .looks = {{5, u""}}, .pending = u"to also"},
    {.rule = 729, .list = u" vatkin vätkin ", .looks = {{4, u""}}, .flags = kPlural},
    {.rule = 729,
     .looks = {{6, u"a"}, {7, u"ta"}, {7, u"la"}},
     .guard = G::kVerb,
     .flags = kFollowOn},
    {.rule = 730,
     .list = u" aan ään ",
     .looks = {{3, u""}},
     .guard = G::kBelow3,
     .pending = kTracked},
    {.rule = 730, .looks = {{2, u""}}, .guard = G::kBelow3, .flags = kFollowOn, .pending = u"to"},
};

constexpr SuffixRule kPluralsGenitivesAndPossessives[] = {
    {.rule = 732, .list = u" matkaan mätkään ", .looks = {{7, u"pi"}}, .flags = kPlural},
    {.rule = 733, .list = u" jen ", .looks = {{2, u"a"}, {3, u""}}, .flags = kPlural | kGenitive},
    {.rule = 734, .list = u" det ", .looks = {{3, u"s"}}, .flags = kPlural},
    {.rule = 735, .list = u" lleni ", .looks = {{5, u""}}, .pending = u"to my"},
    {.rule = 736, .list = u" llemme ", .looks = {{6, u""}}, .pending = u"to our"},
    {.rule = 737, .list = u" lut lyt ", .looks = {{2, u"ku"}}, .flags = kPlural},
    {.rule = 738, .list = u" da dä ", .looks = {{2, u"taa"}}},
    {.rule = 739, .list = u" tista tistä ", .looks = {{4, u"ti"}}, .pending = u"from"},
    {.rule = 740, .list = u" pun pyn ", .looks = {{2, u"pu"}, {2, u"py"}}, .flags = kGenitive},
    {.rule = 741, .list = u" sisi ", .looks = {{4, u"a"}}, .pending = u"would"},
    {.rule = 742, .list = u" oja öjä ", .looks = {{2, u""}, {3, u"a"}}, .flags = kPlural},
    {.rule = 743,
     .list = u" iensa iensä ",
     .looks = {{4, u""}},
     .flags = kPlural,
     .pending = kTracked},
};

// The last three letters of the key are a case ending of CaseEndings.
bool CaseEndingAtEnd(const State& s) {
  const std::u16string last = Right(s.LookupKey, 3);
  return !last.empty() && Contains(s.CaseEndings, u" " + last + u" ");
}

// A possessive suffix on a case form: the suffix goes, the case analyser reads
// the rest and its preposition takes the possessive word ("from my"). An
// adessive before "on" or "ei ole" is the possessor: "my car has".
bool PossessiveOnCaseForm(State& s, FourthBatch& b) {
  const RuleAct act703 = Rule(s, kProc4, 703, [&] { return KeyEnds(s, u" si ni "); });
  if (!act703) return false;
  s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 2);
  if (CaseEndingAtEnd(s) && CaseForm(s)) {
    const std::u16string possessive = EndsWith(b.BatchKey, u"ni") ? u"my" : u"your";
    const std::u16string next = s.token(2);
    if (s.PendingWord == u"on" && (next == u"ei ole" || next == u"on")) {
      s.setSlot(0, s.slot(0) + (next == u"on" ? u" has" : u" hasn't"));
      s.PendingWord = possessive;
      s.SourceIndex += 2;
    } else {
      s.PendingWord = s.PendingWord + u" " + possessive;
    }
    return true;
  }
  return false;
}

// A possessive suffix of the third person singular or the first person plural
// on a case form: the preposition takes "his" or "our".
// A helper, not rows: it puts the batch's key back after its rule whether the
// rule fired or not, which the act of a table row cannot do.
bool CaseFormWithPossessive(State& s, FourthBatch& b, int rule, std::u16string_view list,
                        std::u16string_view possessive) {
  if (auto rule_act = Rule(s, kProc4, rule, [&] { return KeyEnds(s, list); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
    if (CaseEndingAtEnd(s) && CaseForm(s)) {
      s.PendingWord = s.PendingWord + u" " + std::u16string(possessive);
      return true;
    }
  }
  b.RestoreKey(s);
  return false;
}

// A postposition with a possessive suffix ("kanssani", "luonasi",
// "jälkeemme") stands for the postposition and the person's object pronoun:
// "with me". Read as a case form with "my" its text was lost after the verb,
// where a postposition waits for a noun before it.
bool PostpositionWithPossessive(State& s) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kPersons[] = {
      {u"ni", u"me"}, {u"si", u"you"}, {u"mme", u"us"}, {u"nne", u"you"},
      {u"nsa", u"him"}, {u"ns\u00E4", u"him"},
  };
  for (const auto& [suffix, pronoun] : kPersons) {
    if (!EndsWith(s.LookupKey, suffix)) continue;
    const std::u16string rest = Left(s.LookupKey, Len(s.LookupKey) - Len(suffix));
    const RuleScope acts90001(s);
    // A postposition with a possessive suffix ("kanssani") is the postposition and its pronoun, not a case form that loses the word.
    if (!Rule(s, kProc4, 90001, [&] {
          return Len(rest) > 2 && InWordList(s.FinnishPostpositions, rest);
        })) {
      return false;
    }
    if (!LookUpFirst(s, {{static_cast<int>(Len(suffix)), u""}})) return false;
    s.setSlot(0, s.slot(0) + u" " + std::u16string(pronoun));
    s.Headword = s.AnalyserWord;
    s.PendingWord.clear();
    s.CurrentClass = kClassPhrase;
    return true;
  }
  return false;
}

}  // namespace

bool PossessiveCaseAndPluralRules(State& s, FourthBatch& b) {
  if (RunSuffixRules(s, kResidentsAndPassives, kProc4)) return true;
  if (PostpositionWithPossessive(s)) return true;
  b.RestoreKey(s);
  const bool possessive = PossessiveOnCaseForm(s, b);
  b.RestoreKey(s);
  if (possessive) return true;
  // A past tense in -si after a word typed as found.
  if (auto act704 = Rule(s, kProc4, 704, [&] {
        return KeyEnds(s, u" si ") && !EndsWith(s.LookupKey, u"ksi") &&
               s.PreviousClass != kClassAuxiliary && s.TargetIndex > 0 &&
               (LowerIs(s.token(-2), s.PreviousHeadword) ||
                SameLower(s.token(-2), s.slot(-1)));
      })) {
    if (Keep(s, {{2, u"ta"}, {2, u"da"}}, G::kVerb)) {
      s.VerbForm = 1;
      return true;
    }
  }
  if (RunSuffixRules(s, kPluralsAndThirdPersonPossessives, kProc4)) return true;
  if (auto act708 = Rule(s, kProc4, 708, [&] {
        return KeyEndsInside(s, u" vat vät ", 3) && s.SourceIndex > 4 && s.token(-4) == u"ja";
      })) {
    if (Keep(s, {{3, u"a"}})) return true;
  }
  if (auto act709 = Rule(s, kProc4, 709, [&] { return KeyEnds(s, u" meeni meesi "); })) {
    if (Keep(s, {{5, u"n"}})) {
      s.PendingWord = EndsWith(s.LookupKey, u"ni") ? u"my" : u"your";
      return true;
    }
  }
  if (CaseFormWithPossessive(s, b, 710, u" nsa nsä ", u"his")) return true;
  if (CaseFormWithPossessive(s, b, 711, u" mme ", u"our")) return true;
  if (RunSuffixRules(s, kConditionalPassivesAndMassa, kProc4)) return true;
  // -telemansa: the tracked possessive + the past participle of the -tella
  // verb.
  if (auto act713 = Rule(s, kProc4, 713, [&] { return KeyEnds(s, u" telemansa telemänsä "); })) {
    if (Keep(s, {{9, u"ella"}})) {
      s.VerbForm = 3;
      ConjugateEnglishVerb(s);
      s.CurrentClass = kClassModifier;
      s.VerbForm = 0;
      s.setSlot(0, s.TrackedPossessive + u" " + s.slot(0));
      s.setGenitive(0, 1);
      return true;
    }
  }
  if (RunSuffixRules(s, kMassaForms, kProc4)) return true;
  // The first word of a sentence, read through its infinitive.
  if (auto act716 = Rule(s, kProc4, 716, [&] { return s.TargetIndex == 0; })) {
    if (Keep(s, {{0, u"a"}}, G::kVerb)) return true;
  }
  if (RunSuffixRules(s, kCliticsAndIllatives, kProc4)) return true;
  if (auto act720 = Rule(s, kProc4, 720, [&] { return s.LookupKey == u"veivätkö"; })) {
    return FinishHoldingVerb(s, u"does", u"take");
  }
  if (auto act721 = Rule(s, kProc4, 721, [&] { return KeyEnds(s, u" ta tä ") && s.SourceIndex < 2; })) {
    if (Keep(s, {{1, u"taa"}})) return true;
  }
  if (RunSuffixRules(s, kPluralsAndParticiples, kProc4)) return true;
  // An elative after a number: a plural.
  if (auto act723 = Rule(s, kProc4, 723, [&] {
        return KeyEnds(s, u" sta stä ") && s.SourceIndex > 2 && NumericValue(s.token(-2)) > 0;
      })) {
    if (Keep(s, {{2, u""}})) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act724 = Rule(s, kProc4, 724, [&] {
        return KeyEnds(s, u" levat levät ") && s.SourceIndex > 2 && LowerIs(s.token(-2), u"jotka");
      })) {
    if (Keep(s, {{4, u"la"}})) return true;
  }
  if (RunSuffixRules(s, kGenitiveParticiplesAndIllatives, kProc4)) return true;
  if (auto act731 = Rule(s, kProc4, 731,
           [&] { return KeyEnds(s, u" van vän ") && s.SourceIndex > 2 && s.token(-2) == u"on"; })) {
    if (Keep(s, {{1, u""}})) return true;
  }
  if (RunSuffixRules(s, kPluralsGenitivesAndPossessives, kProc4)) return true;
  // A past tense in -si after a plain noun that is not a genitive.
  if (auto act744 = Rule(s, kProc4, 744, [&] {
        return KeyEnds(s, u" si ") && !EndsWith(s.LookupKey, u"ksi") && s.TargetIndex > 1 &&
               s.genitive(-1) == 0 && s.PreviousClass < kClassVerb;
      })) {
    if (Keep(s, {{1, u"ta"}, {2, u"ta"}}, G::kVerb)) {
      s.VerbForm = 1;
      return true;
    }
  }
  return false;
}

}  // namespace kelvor::analyser
