// Fourth-batch rules for plural and genitive noun forms, forms read as a
// simple past, participles (-ttuun, -neen "to have ...", -ettavissa "is
// ...", -mansa with the tracked possessive), a negated perfect after a held
// "not"; then conditionals with a person ("you would", "i would"),
// superlatives ("most"), possessive suffixes ("my", "your", "our", "to
// their"), -paavatko ("does" ... "meet"), -aa after a noun or a pronoun and
// a second reading of -vat on the key without its ending.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules4.h"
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

constexpr SuffixRule kPluralsAndGenitives[] = {
    {.rule = 501, .list = u" neita neitä ", .looks = {{3, u""}}, .flags = kPlural},
    {.rule = 502, .list = u" nna nnä ", .looks = {{2, u"taa"}}},
    {.rule = 503,
     .list = u" uiden yiden ",
     .looks = {{4, u"u"}, {4, u"y"}},
     .flags = kPlural | kGenitive},
    // A past plural after a noun: a verb stem, else the -ta verb as a past.
    {.rule = 504,
     .list = u" sivat sivät ",
     .context = C::kAfterNoun,
     .looks = {{3, u"a"}},
     .guard = G::kVerb},
    {.rule = 504, .looks = {{5, u"ta"}}, .flags = kFollowOn, .verb_form = 1},
};

constexpr SuffixRule kPastsAndStems[] = {
    {.rule = 506, .list = u" uusi yysi ", .looks = {{2, u"taa"}}, .verb_form = 1},
};

constexpr SuffixRule kPluralsAndInessives[] = {
    {.rule = 508, .list = u" det ", .looks = {{3, u"ti"}}, .flags = kPlural},
    {.rule = 509, .list = u" uiset yiset ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 510, .list = u" misessa misessä ", .looks = {{5, u"nen"}}, .pending = u"in"},
    {.rule = 511, .list = u" meista meistä ", .looks = {{3, u"nen"}}},
    {.rule = 512, .list = u" keet ", .looks = {{4, u"e"}}, .flags = kPlural},
    {.rule = 513, .list = u" oisi öisi ", .looks = {{2, u"da"}}, .verb_form = 1},
};

constexpr SuffixRule kStemsAndPassiveParticiples[] = {
    {.rule = 515, .list = u" hdu hdy ", .looks = {{2, u"tua"}}},
    {.rule = 516, .list = u" lenna lennä ", .looks = {{2, u"taa"}}},
    {.rule = 517, .list = u" le ", .looks = {{1, u"la"}}},
    {.rule = 518, .list = u" ku ky ", .looks = {{1, u"ku"}, {1, u"ky"}}},
    {.rule = 519,
     .list = u" ttuun ttyyn ",
     .looks = {{3, u"aa"}},
     .pending = u"to",
     .verb_form = 3},
};

constexpr SuffixRule kPastsAndPossessives[] = {
    {.rule = 523, .list = u" masi mäsi ", .looks = {{2, u"ta"}}, .verb_form = 1},
    {.rule = 524, .list = u" koa köä ", .looks = {{2, u"ko"}}},
    {.rule = 525, .list = u" lia liä ", .looks = {{1, u""}}},
    {.rule = 526, .list = u" kan kän ", .looks = {{2, u"ka"}}, .flags = kGenitive},
    {.rule = 527,
     .list = u" ettavissa ettävissä ",
     .ending = E::kInsideList,
     .looks = {{9, u"taa"}, {9, u"a"}},
     .n = 9,
     .guard = G::kVerb,
     .pending = u"is",
     .verb_form = 2},
    {.rule = 528,
     .list = u" tanut tänyt ",
     .ending = E::kInsideList,
     .looks = {{4, u"taa"}},
     .n = 5,
     .guard = G::kVerb,
     .verb_form = 2},
    {.rule = 529,
     .list = u" stivat stivät ",
     .ending = E::kInsideList,
     .looks = {{4, u"aa"}},
     .n = 6,
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 530,
     .list = u" aavat äävät ",
     .ending = E::kInsideList,
     .looks = {{4, u"da"}, {4, u"ta"}},
     .n = 5,
     .guard = G::kVerb},
    {.rule = 531,
     .list = u" mansa mänsä ",
     .looks = {{5, u"da"}},
     .guard = G::kVerb,
     .pending = kTracked,
     .verb_form = 2},
    {.rule = 532, .list = u" aansa äänsä ", .looks = {{5, u"ka"}}, .pending = kTracked},
    {.rule = 533, .list = u" viavat viävät ", .looks = {{4, u"ta"}}, .guard = G::kVerb},
};

constexpr SuffixRule kConditionalsAndPossessives[] = {
    {.rule = 601,
     .list = u" telisit ",
     .looks = {{7, u"ella"}},
     .guard = G::kVerb,
     .pending = u"you would"},
    {.rule = 602,
     .list = u" telisin ",
     .looks = {{7, u"ella"}},
     .guard = G::kVerb,
     .pending = u"i would"},
    {.rule = 603, .list = u" vinta vintä ", .looks = {{4, u"a"}}, .pending = u"most"},
    {.rule = 604, .list = u" vin vin ", .looks = {{2, u"a"}}, .pending = u"most"},
    {.rule = 605,
     .list = u" llaan llään ",
     .looks = {{2, u""}},
     .guard = G::kVerb,
     .pending = u"is",
     .verb_form = 2},
    {.rule = 606, .list = u" jan jän ", .looks = {{3, u"ika"}}, .flags = kGenitive},
    {.rule = 607,
     .list = u" ksiinsa ksiinsä ",
     .looks = {{7, u"s"}},
     .flags = kPlural,
     .pending = u"to their"},
    {.rule = 608, .list = u" aise äise ", .looks = {{1, u"ta"}}, .flags = kGenitive},
    {.rule = 609, .list = u" jien ", .looks = {{3, u"a"}}, .flags = kGenitive | kPlural},
    {.rule = 610, .list = u" damme dämme ", .looks = {{5, u"taa"}}, .pending = u"we"},
    {.rule = 611, .list = u" ksiin ", .looks = {{5, u"s"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 612, .list = u" via viä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 613, .list = u" ria riä ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 614, .list = u" rra rrä ", .looks = {{2, u"taa"}}, .flags = kPlural},
    {.rule = 615, .list = u" set ", .looks = {{3, u"nen"}}, .flags = kPlural},
    {.rule = 616, .list = u" oituja öityjä ", .looks = {{4, u"da"}}, .verb_form = 3},
    {.rule = 617, .list = u" oitu öity ", .looks = {{2, u"da"}}, .verb_form = 3},
    {.rule = 618, .list = u" sy su so ", .looks = {{0, u"a"}}, .guard = G::kVerb},
};

constexpr SuffixRule kPartitiveNounsAndPasts[] = {
    {.rule = 620,
     .list = u"aä",
     .ending = E::kInsideList,
     .looks = {{1, u""}},
     .n = 1,
     .guard = G::kBelow3},
    {.rule = 621, .list = u" oivat öivät ", .looks = {{5, u"aa"}}, .verb_form = 1},
};

constexpr SuffixRule kPluralClitics[] = {
    {.rule = 624,
     .list = u" sinkin ",
     .looks = {{6, u"nen"}},
     .flags = kPlural,
     .pending = u"also"},
    {.rule = 625, .list = u" ksethan ksethän ", .looks = {{7, u"s"}}, .flags = kPlural},
    {.rule = 626, .list = u" kathan käthän ", .looks = {{5, u"ka"}}, .flags = kPlural},
    {.rule = 627,
     .list = u" keitaan keitään ",
     .looks = {{7, u"e"}},
     .flags = kPlural,
     .pending = kTracked},
};

constexpr SuffixRule kPluralsAndPersonPossessives[] = {
    {.rule = 629, .list = u" lia liä ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 630, .list = u" jaat jäät ", .looks = {{2, u"s"}}, .flags = kPlural},
    {.rule = 631, .list = u" jat jät ", .looks = {{3, u"ika"}}, .flags = kPlural},
    {.rule = 632, .list = u" teni ", .looks = {{4, u"s"}}, .pending = u"my"},
    {.rule = 633, .list = u" tesi ", .looks = {{4, u"s"}}, .pending = u"your"},
    {.rule = 634, .list = u" temme ", .looks = {{5, u"s"}}, .pending = u"our"},
};

// A second reading of -vat after a noun, on the key without its ending. A
// key that gives nothing is put back as it was.
bool ShortenedVatKey(State& s) {
  const bool ja_two_back = InRange([&] { return s.SourceIndex > 4 && s.token(-4) == u"ja"; });
  const RuleScope acts622(s);
  if (!Rule(s, kProc4, 622,
            [&] { return CodesEnd(s, u"01") && KeyEndsInside(s, u" vat vät ", 3); })) {
    return false;
  }
  if (s.PreviousPluralFlag == 0 && Keep(s, {{1, u""}}, G::kClass5)) return true;
  if (!(ja_two_back || InRange([&] { return EndsWith(s.token(2), u"t"); }))) return false;
  const std::u16string key = s.LookupKey;
  s.LookupKey = Left(key, Len(key) - 3);
  if (LookUpFirst(s, {{0, u""}, {0, u"a"}})) return true;
  for (const auto& [stem_end, look] :
       {std::pair{u"oi", Look{1, u"a"}}, std::pair{u"si", Look{2, u"taa"}},
        std::pair{u"ri", Look{1, u"ra"}}}) {
    if (EndsWith(s.LookupKey, stem_end) && LookUpFirst(s, {look})) {
      s.VerbForm = 1;
      return true;
    }
  }
  if (LookUpFirst(s, {{1, u"ta"}, {3, u"ata"}})) return true;
  if (EndsWith(s.LookupKey, u"ni") && LookUpFirst(s, {{1, u"taa"}})) {
    s.VerbForm = 1;
    return true;
  }
  if (KeyEndsInside(s, u" si ", 2) && Keep(s, {{2, u"a"}}, G::kVerb)) return true;
  s.LookupKey = key;
  return false;
}

}  // namespace

bool PluralGenitiveAndParticipleRules(State& s, FourthBatch&) {
  if (RunSuffixRules(s, kPluralsAndGenitives, kProc4)) return true;
  if (auto act505 = Rule(s, kProc4, 505, [&] { return KeyEnds(s, u" oita öitä "); })) {
    if (Keep(s, {{3, u""}})) {
      s.PluralFlag = 1;
      return true;
    }
    if (Keep(s, {{1, u"taa"}})) return true;
    s.FoundFlag = 0;
    FindNounBaseForm(s, 4, 0, u"");
    if (s.FoundFlag > 0) return true;
  }
  if (RunSuffixRules(s, kPastsAndStems, kProc4)) return true;
  if (auto act507 = Rule(s, kProc4, 507, [&] { return KeyEnds(s, u" sta stä ") && s.token(2) == u"ei"; })) {
    if (Keep(s, {{2, u""}})) return true;
  }
  if (RunSuffixRules(s, kPluralsAndInessives, kProc4)) return true;
  // An illative with -kin goes to the case analyser; when that finds nothing
  // the rules after it test the key the third batch saved.
  if (auto act514 = Rule(s, kProc4, 514, [&] { return KeyEnds(s, u" aankin äänkin "); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 5);
    if (CaseForm(s)) return true;
    s.LookupKey = s.SavedAnalyserKey;
  }
  if (RunSuffixRules(s, kStemsAndPassiveParticiples, kProc4)) return true;
  // -neen: a genitive, an adjective after a verb, or "to have" + the past
  // participle.
  if (auto act520 = Rule(s, kProc4, 520, [&] { return KeyEnds(s, u" neen leen "); })) {
    if (Keep(s, {{2, u""}})) {
      s.setGenitive(0, 1);
      return true;
    }
    Trial trial(s);
    if (LookUpFirst(s, {{4, u"a"}, {6, u"na"}, {5, u"ta"}, {5, u"da"}, {5, u"a"}, {6, u"la"}})) {
      if (s.PreviousClass == kClassVerb && StartsWith(s.slot(0), u"be ")) {
        s.setSlot(0, Mid(s.slot(0), 4));
        s.CurrentClass = kClassModifier;
        s.setGenitive(0, 1);
        return true;
      }
      if (s.CurrentClass == kClassVerb) {
        s.VerbForm = 2;
        ConjugateEnglishVerb(s);
        s.VerbForm = 0;
        s.setSlot(0, u"to have " + s.slot(0));
        s.CurrentClass = kClassPhrase;
        return true;
      }
      trial.Undo();
    }
  }
  // A negated perfect after a held "not": "has not" + the past participle.
  if (auto act521 = Rule(s, kProc4, 521, [&] { return KeyEnds(s, u" teta tetä ") && s.HeldVerb == u"not"; })) {
    if (Keep(s, {{3, u"a"}, {3, u"a"}}, G::kVerb)) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.PendingWord = u"has not";
      s.HeldVerb.clear();
      s.HeldPhraseVerb.clear();
      s.CurrentClass = kClassOther;
      return true;
    }
  }
  if (auto act522 = Rule(s, kProc4, 522, [&] { return CodesEnd(s, u"05") && KeyEnds(s, u" maa mää "); })) {
    if (Keep(s, {{1, u""}})) return true;
  }
  return RunSuffixRules(s, kPastsAndPossessives, kProc4);
}

bool ConditionalAndShortenedVatRules(State& s, FourthBatch&) {
  if (RunSuffixRules(s, kConditionalsAndPossessives, kProc4)) return true;
  // -aa after a noun or after "he", "she" or "it" typed as found: a verb.
  if (auto act619 = Rule(s, kProc4, 619, [&] {
        const bool after_subject =
            CodesEnd(s, u"01") || (s.TargetIndex > 1 && InWordList(u" he she it ", s.slot(-1)));
        return after_subject && KeyEndsInside(s, u"aaää", 2) &&
               LowerIs(s.token(-2), s.PreviousHeadword);
      })) {
    if (EndsWith(s.LookupKey, u"kaa") ? Keep(s, {{3, u"ata"}, {1, u"ta"}}, G::kVerb)
                                      : Keep(s, {{1, u"ta"}}, G::kVerb)) {
      return true;
    }
  }
  if (RunSuffixRules(s, kPartitiveNounsAndPasts, kProc4)) return true;
  if (ShortenedVatKey(s)) return true;
  if (auto act623 = Rule(s, kProc4, 623, [&] {
        return CodesEnd(s, u"01") && KeyEnds(s, u" si ") && !EndsWith(s.LookupKey, u"ksi") &&
               s.genitive(-1) == 0;
      })) {
    if (Keep(s, {{2, u"a"}}, G::kVerb)) {
      s.VerbForm = 1;
      return true;
    }
  }
  if (RunSuffixRules(s, kPluralClitics, kProc4)) return true;
  // -paavatko: "does", with "meet" held back.
  if (auto act628 = Rule(s, kProc4, 628, [&] { return KeyEnds(s, u" paavatko päävätkö "); })) {
    if (Keep(s, {{8, u"vata"}})) {
      s.setSlot(0, u"does");
      s.HeldVerb = u"meet";
      return true;
    }
  }
  return RunSuffixRules(s, kPluralsAndPersonPossessives, kProc4);
}

}  // namespace kelvor::analyser
