// The fourth batch's checkpoint (it gives up on keys it cannot read, lets the
// windows breathe, handles five whole words and repairs a "?" typed for "ä"),
// then rules for question clitics with do-support, past and passive
// participles, the passive past ("was"), essives ("as"), possessives,
// partitives after numbers and quantity words, genitives, plurals, the -va
// participle after "is" ("must") and the -neet participles with "have".
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/analyser/word_form_rules4.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;

constexpr SuffixRule kParticiplesAndPassives[] = {
    {.rule = 803, .list = u" unut ynyt ", .looks = {{3, u"a"}}, .verb_form = 2},
    {.rule = 804,
     .list = u" tiin ",
     .looks = {{4, u"a"}, {4, u"da"}, {6, u"aa"}},
     .guard = G::kVerb,
     .pending = u"was",
     .verb_form = 2},
    {.rule = 805, .list = u"stikin", .ending = E::kTail, .looks = {{3, u""}}, .pending = u"also"},
    {.rule = 806, .list = u" na nä ", .looks = {{2, u""}}, .guard = G::kClass5, .pending = u"as"},
    {.rule = 807, .list = u" ttaan ttään ", .looks = {{5, u"s"}, {5, u""}}, .pending = kTracked},
    {.rule = 808, .list = u" nineet ", .looks = {{5, u"ata"}}, .verb_form = 2},
    {.rule = 809, .list = u" ninut ninyt ", .looks = {{4, u"ata"}}, .verb_form = 2},
};

constexpr SuffixRule kIllativesPastsAndGenitives[] = {
    {.rule = 813, .list = u" piin ", .looks = {{2, u""}}, .pending = u"to"},
    {.rule = 814, .list = u" ui yi ", .looks = {{1, u"a"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 815, .list = u" viin ", .looks = {{3, u"a"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 816, .list = u" don dön ", .looks = {{3, u"to"}}, .flags = kGenitive},
    {.rule = 817, .list = u" ltu lty ", .looks = {{2, u"la"}}, .verb_form = 2},
    {.rule = 818, .list = u" ret ", .looks = {{2, u"i"}}, .flags = kPlural},
    {.rule = 819, .list = u" kit ", .looks = {{2, u"ki"}}, .flags = kPlural},
};

constexpr SuffixRule kGenitivesAndPlurals[] = {
    {.rule = 821, .list = u" han hän ", .looks = {{1, u""}}, .flags = kGenitive},
    {.rule = 821, .looks = {{3, u""}}, .flags = kFollowOn},
    {.rule = 822, .list = u" ttamme ttämme ", .looks = {{6, u""}}, .pending = u"our"},
    {.rule = 823, .list = u" ja jä ", .looks = {{2, u""}}, .flags = kPlural},
    {.rule = 824, .list = u" iita iitä ", .looks = {{3, u"s"}}},
    {.rule = 825, .list = u" lien ", .looks = {{3, u"a"}}, .flags = kPlural | kGenitive},
    {.rule = 826, .list = u" toja töjä ", .looks = {{2, u""}}, .flags = kPlural},
    {.rule = 827, .list = u" nia niä ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 828,
     .list = u" oivat öivät ",
     .ending = E::kInsideList,
     .looks = {{4, u"a"}},
     .n = 5,
     .verb_form = 1},
    {.rule = 829,
     .list = u" televat televät ",
     .ending = E::kInsideList,
     .looks = {{7, u"ella"}},
     .n = 7},
    {.rule = 830,
     .list = u" oivat öivät ",
     .ending = E::kInsideList,
     .looks = {{5, u"ata"}},
     .n = 5,
     .verb_form = 1},
};

constexpr SuffixRule kPluralsAndEssives[] = {
    {.rule = 836, .list = u" via viä ", .looks = {{1, u""}}},
    {.rule = 836, .looks = {{2, u"a"}}, .flags = kFollowOn | kPlural},
    {.rule = 837, .list = u" eina einä ", .looks = {{4, u"i"}}, .pending = u"as"},
    {.rule = 838, .list = u" jattu jätty ", .looks = {{3, u"ta"}}, .verb_form = 3},
};

bool PartitiveEnding(const State& s) { return KeyEndsInside(s, u"aaää", 2); }

// After a number: the previous word is marked as a numeral or is a number
// word.
bool AfterNumber(const State& s) {
  return GetMarkAt(s, s.TargetIndex - 1) == kMarkNumeral || InWordList(s.NumberWords, s.slot(-1));
}

// The checkpoint before the batch's further endings. True when the batch
// gives up on the word or a whole word ended it.
bool Checkpoint(State& s) {
  if (auto act80001 = Rule(s, kProc4, 80001,
           [&] { return Contains(s.LookupKey, u" ") && s.CurrentClass == kClassOther; })) {
    return true;
  }
  // A key of two letters, or whose first blank stands third from its end.
  if (auto act80002 = Rule(s, kProc4, 80002, [&] { return Find(s.LookupKey, u" ") == Len(s.LookupKey) - 2; })) {
    return true;
  }
  s.PumpEvents();
  if (auto act80041 = Rule(s, kProc4, 80041, [&] { return s.LookupKey == u"uusinut"; })) {
    return FinishAsPerfectParticiple(s, u"renew");
  }
  if (auto act80042 = Rule(s, kProc4, 80042, [&] { return s.LookupKey == u"kuuden"; })) {
    WriteSlot(s, u"six", kClassNoun);
    s.setGenitive(0, 1);
    return true;
  }
  // Only a hit ends the batch here.
  if (auto act80043 = Rule(s, kProc4, 80043, [&] { return s.LookupKey == u"tapahtumien"; })) {
    if (Keep(s, {{3, u"a"}})) {
      s.setGenitive(0, 1);
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act80044 = Rule(s, kProc4, 80044, [&] { return s.LookupKey == u"kiitosta"; })) {
    WriteSlot(s, u"thanks", kClassName);
    return true;
  }
  if (auto act80045 = Rule(s, kProc4, 80045, [&] { return s.LookupKey == u"etsimä"; })) {
    return FinishAsPerfectParticiple(s, u"search by");
  }
  if (auto act80005 = Rule(s, kProc4, 80005, [&] {
        return Contains(s.LookupKey, u", ") || Contains(s.LookupKey, u" .") || Len(s.LookupKey) < 2;
      })) {
    return true;
  }
  // A "?" typed for "ä": the rules below read the repaired key; the entry
  // word keeps it.
  if (auto act80006 = Rule(s, kProc4, 80006, [&] { return Contains(s.LookupKey, u"?"); })) {
    ReplaceAllIn(s.LookupKey, u"?", u"ä");
  }
  return false;
}

// -neet and -seet: a plural noun, or a perfect participle whose auxiliary
// earlier in the sentence becomes "has" or "have".
bool NeetParticiples(State& s) {
  const RuleAct act841 = Rule(s, kProc4, 841, [&] { return KeyEnds(s, u" neet seet "); });
  if (!act841) return false;
  if (Keep(s, {{2, u""}}, G::kBelow3)) {
    s.PluralFlag = 1;
    return true;
  }
  if (Keep(s, {{4, u"da"}}, G::kVerb) || Keep(s, {{4, u"a"}})) {
    s.VerbForm = 2;
    return true;
  }
  if (Keep(s, {{2, u""}})) {
    s.PluralFlag = 1;
    return true;
  }
  s.FoundFlag = 0;
  FindVerbBaseForm(s, 5, 0, u"");
  if (s.FoundFlag > 0 || Keep(s, {{3, u"ua"}, {4, u"ta"}})) {
    s.VerbForm = 2;
    const int auxiliary = static_cast<int>(FindCode(s, u"95"));
    if (auxiliary > 0) {
      if (s.slotAt(auxiliary) == u"on") {
        s.setSlotAt(auxiliary, u"has");
      } else if (s.slotAt(auxiliary) == u"are") {
        s.setSlotAt(auxiliary, u"have");
      }
    }
    if (s.TargetIndex > 2 && (s.slot(-2) == u"are not" || s.slot(-2) == u"don't")) {
      s.setSlot(-2, u"have not");
    }
    return true;
  }
  return false;
}

}  // namespace

bool CheckpointAndFurtherEndingRules(State& s, FourthBatch&) {
  if (Checkpoint(s)) return true;
  // Question clitics: the verb held back, "does" or "did" in its place.
  if (auto act801 = Rule(s, kProc4, 801, [&] { return KeyEnds(s, u" seeko "); })) {
    if (Keep(s, {{5, u"a"}})) {
      s.HeldPhraseVerb = s.slot(0);
      s.setSlot(0, u"does");
      return true;
    }
  }
  if (auto act802 = Rule(s, kProc4, 802, [&] { return KeyEnds(s, u" kiko kikö "); })) {
    if (Keep(s, {{4, u"hda"}})) {
      s.HeldPhraseVerb = s.slot(0);
      s.setSlot(0, u"did");
      return true;
    }
  }
  if (RunSuffixRules(s, kParticiplesAndPassives, kProc4)) return true;
  if (auto act810 = Rule(s, kProc4, 810, [&] {
        return CodesEnd(s, u"01") && PartitiveEnding(s) &&
               Right(s.PreviousHeadword, 4) != u"inen" &&
               LowerIs(s.token(-2), s.PreviousHeadword) && !s.token(2).empty();
      })) {
    if (Keep(s, {{1, u"ta"}})) return true;
  }
  // A partitive after "many", "several" or "few": a plural.
  if (auto act811 = Rule(s, kProc4, 811, [&] {
        return CodesEnd(s, u"01") && KeyEndsInside(s, u"aä", 1) &&
               InWordList(u" many several few ", LowerCased(s.slot(-1)));
      })) {
    if (Keep(s, {{1, u""}})) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act812 = Rule(s, kProc4, 812, [&] { return PartitiveEnding(s) && s.SourceIndex > 2; })) {
    if (Keep(s, {{1, u""}})) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (RunSuffixRules(s, kIllativesPastsAndGenitives, kProc4)) return true;
  // An elative with "my" or "your"; a verb stem reads as a past tense.
  if (auto act820 = Rule(s, kProc4, 820, [&] { return KeyEnds(s, u" stani stäni stasi stäsi "); })) {
    if (Keep(s, {{2, u"ta"}}, G::kVerb)) {
      s.VerbForm = 1;
      return true;
    }
    if (Keep(s, {{5, u""}})) {
      s.PendingWord = EndsWith(s.LookupKey, u"ni") ? u"from my" : u"from your";
      return true;
    }
    if (Keep(s, {{2, u"a"}})) {
      s.VerbForm = 1;
      return true;
    }
  }
  if (RunSuffixRules(s, kGenitivesAndPlurals, kProc4)) return true;
  if (auto act831 = Rule(s, kProc4, 831, [&] {
        return KeyEndsInside(s, u" vat vät ", 3) && s.SourceIndex > 4 && s.token(-4) == u"ja";
      })) {
    if (Keep(s, {{4, u"ta"}})) return true;
  }
  if (auto act832 = Rule(s, kProc4, 832, [&] {
        return CodesEnd(s, u"01") && PartitiveEnding(s) &&
               (s.genitive(-1) > 0 || s.token(-2) == s.PreviousHeadword + u"a" ||
                s.token(-2) == s.PreviousHeadword + u"ä");
      })) {
    if (Keep(s, {{1, u""}})) return true;
  }
  if (auto act833 = Rule(s, kProc4, 833, [&] {
        return KeyEnds(s, u" eista eistä ") && s.TargetIndex > 1 && s.genitive(-1) > 0;
      })) {
    if (Keep(s, {{3, u"nen"}})) return true;
  }
  // A partitive singular after a verb, a participle, a modifier or a number.
  if (auto act834 = Rule(s, kProc4, 834, [&] { return PartitiveEnding(s) && s.TargetIndex > 1; })) {
    if (InRange([&] {
          return (CodesEnd(s, u"03") || CodesEnd(s, u"0509") ||
                  Right(s.slot(-1), 5) == u" been" || s.CompoundPartFlag > 0 ||
                  s.genitive(-1) > 0 || s.PreviousClass == kClassModifier ||
                  EndingInList(u" vat vät ", s.token(2), 3)) &&
                 !CodesEnd(s, u"01");
        }) &&
        Keep(s, {{1, u""}})) {
      return true;
    }
    if (InRange([&] { return AfterNumber(s); }) && Keep(s, {{1, u""}})) {
      s.PluralFlag = 1;
      return true;
    }
  }
  // A -va participle after "is": an obligation, "must".
  if (auto act835 = Rule(s, kProc4, 835, [&] {
        return KeyEnds(s, u" iva ivä ova övä eva evä uva yvä ava ävä  ", 3) && s.TargetIndex > 2;
      })) {
    int is_slot = 0;
    if (InRange([&] { return LowerIs(s.slot(-3), u"is"); })) {
      is_slot = s.TargetIndex - 3;
    } else if (LowerIs(s.slot(-1), u"is")) {
      is_slot = s.TargetIndex - 1;
    }
    if (is_slot > 0 && Keep(s, {{2, u"a"}})) {
      s.setSlotAt(is_slot, u"must");
      s.CurrentClass = kClassOther;
      return true;
    }
  }
  if (RunSuffixRules(s, kPluralsAndEssives, kProc4)) return true;
  // -aa: a partitive after a number or a verb; a verb is not taken there.
  if (auto act839 = Rule(s, kProc4, 839, [&] { return KeyEnds(s, u" aa ää ") && s.TargetIndex > 1; })) {
    if (InRange([&] {
          return AfterNumber(s) || CodesEnd(s, u"05") || CodesEnd(s, u"03") ||
                 s.PreviousPendingWord == u"would" || CodesEnd(s, u"95");
        }) &&
        Keep(s, {{1, u""}}, G::kNoVerb)) {
      return true;
    }
    if (InRange([&] {
          return s.genitive(-1) == 0 && s.SourceIndex + 2 < s.SourceTokenCount &&
                 Right(s.token(2), 4) != u"mmin";
        }) &&
        Keep(s, {{1, u"ta"}}, G::kVerb)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act840 = Rule(s, kProc4, 840, [&] {
        return !CodesEnd(s, u"03") && KeyEnds(s, u" stivat stivät ") &&
               (EndsWith(s.token(-2), u"t") || s.PreviousHeadword == u"kaikki" ||
                EndsWith(s.token(2), u"t"));
      })) {
    if (Keep(s, {{4, u"aa"}})) {
      s.VerbForm = 1;
      return true;
    }
  }
  return NeetParticiples(s);
}

}  // namespace kelvor::analyser
