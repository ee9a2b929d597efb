// Fourth-batch rules for participles (-ttuaan "after ...ing", -ttu, -neet,
// -neensa "to have ..."), negated participles after a "not" already in the
// output, partitives read against the words around them, case forms with
// possessive suffixes, the passive present, the abessive -matta ("without"),
// the question clitic on a past tense ("did"), "-kerroksinen" ("N-floor") and
// the whole-word questions "haisevatko" and "tekeekö".
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules4.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;

constexpr SuffixRule kPartitivesAndClitics[] = {
    {.rule = 105, .list = u" tta ttä ", .looks = {{3, u"s"}, {3, u"si"}, {3, u""}}},
    {.rule = 106, .list = u" neet seet ", .looks = {{4, u"ta"}}, .guard = G::kVerb, .verb_form = 2},
    {.rule = 107, .list = u" eaankaan eäänkään ", .looks = {{8, u"i"}}},
    {.rule = 108,
     .list = u" neensa neensä ",
     .looks = {{6, u"a"}, {7, u"ta"}, {6, u"ttaa"}, {6, u"da"}},
     .guard = G::kVerb,
     .conjugate = 2,
     .word_class = kClassPhrase,
     .before = u"to have "},
    {.rule = 109, .list = u" joiden jöiden ", .looks = {{5, u"a"}}, .flags = kGenitive | kPlural},
    {.rule = 110, .list = u" taat täät ", .looks = {{4, u"das"}}, .flags = kPlural},
    {.rule = 111, .list = u" kea keä ", .looks = {{2, u"i"}}},
    {.rule = 112, .list = u" han hän ", .looks = {{3, u"a"}, {4, u"taa"}}, .guard = G::kVerb},
    {.rule = 113, .list = u" han hän ", .looks = {{1, u""}}, .flags = kGenitive},
};

constexpr SuffixRule kCasePossessivesAndPasts[] = {
    {.rule = 201, .list = u" dessaan dessään ", .looks = {{7, u"s"}}, .pending = u"in"},
    {.rule = 202,
     .list = u" neensa neensä ",
     .looks = {{6, u"a"}},
     .guard = G::kVerb,
     .pending = u"to have",
     .verb_form = 2},
};

constexpr SuffixRule kElativesAndPasts[] = {
    {.rule = 205, .list = u" eista eistä ", .looks = {{3, u"nen"}}},
    {.rule = 206, .list = u" jia jiä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 207, .list = u" toi töi ", .looks = {{2, u"aa"}}, .guard = G::kVerb, .verb_form = 1},
};

constexpr SuffixRule kPluralsAndParticiples[] = {
    {.rule = 210, .list = u" uita yitä ", .looks = {{3, u"u"}, {3, u"y"}}, .flags = kPlural},
    {.rule = 211, .list = u" nutta nyttä ", .looks = {{5, u"ta"}, {5, u"taa"}}, .verb_form = 2},
};

constexpr SuffixRule kPassivesAndPasts[] = {
    {.rule = 215, .list = u" llaan llään ", .looks = {{2, u""}}, .pending = u"is", .verb_form = 2},
    {.rule = 216, .list = u" kasi käsi ", .looks = {{2, u"ta"}}, .verb_form = 1},
};

constexpr SuffixRule kStemsAndIllatives[] = {
    {.rule = 218, .list = u" kset ", .looks = {{4, u"s"}}, .flags = kPlural},
    {.rule = 219, .list = u" maan mään ", .looks = {{2, u"n"}}, .pending = u"to"},
    {.rule = 220, .list = u" vista vistä ", .looks = {{3, u"nen"}}},
    {.rule = 221, .list = u" tettavaa tettävää ", .looks = {{7, u"ava"}}},
    {.rule = 222,
     .list = u" tellaan tellään ",
     .looks = {{2, u""}},
     .guard = G::kVerb,
     .pending = u"is",
     .verb_form = 2},
};

constexpr SuffixRule kIllativePossessives[] = {
    {.rule = 226,
     .list = u" aansa äänsä eensa eensä iinsa iinsä oonsa öönsä uunsa yynsä ",
     .looks = {{4, u""}},
     .pending = u"to"},
    {.rule = 227, .list = u" ksiin ", .looks = {{5, u"s"}}, .flags = kPlural, .pending = u"for"},
};

constexpr std::u16string_view kNegatedParticiples = u" teta tetä luta lytä ";

// A past participle rebuilt after a "not" that an earlier word left in the
// output: "is not" (or "are not") + the participle.
bool NegatedParticiples(State& s) {
  if (auto act116 = Rule(s, kProc4, 116, [&] {
        return KeyEnds(s, kNegatedParticiples) && s.TargetIndex > 2 &&
               (EndsWith(s.slot(-1), u" not") || Contains(s.slot(-1), u" not "));
      })) {
    if (Keep(s, {{3, u"taa"}, {3, u"aa"}, {3, u"a"}, {2, u"a"}}, G::kVerb)) {
      // A "not" inside the previous word stays there; a final one moves to
      // this word.
      const bool not_inside = Contains(s.slot(-2), u" not ");
      if (!not_inside) s.setSlot(-2, Left(s.slot(-2), Len(s.slot(-2)) - 4));
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
      if (!not_inside) {
        s.setSlot(0, (s.PreviousPluralFlag > 0 ? u"are not " : u"is not ") + s.slot(0));
        s.HeldVerb.clear();
      }
      s.CurrentClass = kClassPhrase;
      return true;
    }
  }
  if (auto act117 = Rule(s, kProc4, 117, [&] {
        return KeyEnds(s, kNegatedParticiples) && s.TargetIndex > 3 &&
               (EndsWith(s.slot(-1), u" are not") || s.HeldVerb == u"not" || s.slot(-1) == u"no" ||
                LowerIs(s.slot(-3), u"no") || LowerIs(s.slot(-3), u"and not"));
      })) {
    if (Keep(s, {{3, u"taa"}, {3, u"aa"}, {3, u"a"}, {2, u"a"}}, G::kVerb)) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
      if (EndsWith(s.slot(-2), u" are not")) s.setSlot(-2, Left(s.slot(-2), Len(s.slot(-2)) - 8));
      if (s.slot(-2) == u"no") s.setSlot(-2, u" ");
      if (s.slot(-4) == u"no") s.setSlot(-4, u" ");
      if (LowerIs(s.slot(-4), u"and not")) s.setSlot(-4, u"and");
      s.setSlot(0, u"is not " + s.slot(0));
      s.CurrentClass = kClassOther;
      s.HeldVerb.clear();
      return true;
    }
  }
  return false;
}

}  // namespace

bool ParticipleAndPartitiveRules(State& s, FourthBatch& b) {
  if (auto act101 = Rule(s, kProc4, 101, [&] { return KeyEnds(s, u" jia jiä "); })) {
    if (Keep(s, {{2, u"ja"}})) {
      s.PluralFlag = 1;
      return true;
    }
  }
  // -ttuaan: the participle rule below reads it as "after" + the -ing form.
  if (auto act102 = Rule(s, kProc4, 102, [&] { return KeyEnds(s, u" ttuaan ttyään "); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
    s.PendingWord = u"after";
  }
  if (auto act103 = Rule(s, kProc4, 103, [&] { return KeyEnds(s, u" ttu tty "); })) {
    if (Keep(s,
             {{2, u"a"}, {3, u"a"}, {1, u"aa"}, {4, u"aa"}, {4, u"kea"}, {4, u"taa"}, {5, u"toa"}},
             G::kVerb)) {
      if (s.PendingWord == u"after") {
        s.IngFormFlag = 1;
        MakeIngForm(s);
        s.IngFormFlag = 0;
        s.CurrentClass = kClassPhrase;
        s.PendingWord.clear();
        s.setSlot(0, u"after " + s.slot(0));
      } else {
        s.VerbForm = 3;
      }
      return true;
    }
  }
  // Whatever the participle rules did, the rest of the batch starts from the
  // entry word with no pending word.
  if (auto act104 = Rule(s, kProc4, 104, [] { return true; })) {
    s.PendingWord.clear();
    b.RestoreKey(s);
  }
  if (RunSuffixRules(s, kPartitivesAndClitics, kProc4)) return true;
  // A partitive after "to be" or after a genitive.
  if (auto act114 = Rule(s, kProc4, 114, [&] {
        return KeyEndsInside(s, u"aaää", 2) && s.TargetIndex > 1 &&
               (StartsWith(s.slot(-1), u"to be ") || s.genitive(-1) > 0);
      })) {
    if (Keep(s, {{1, u""}})) return true;
  }
  // A partitive that opens a phrase: after a noun, first in the sentence, or
  // before a word that is not written in lower case.
  if (auto act115 = Rule(s, kProc4, 115, [&] {
        return !CodesEnd(s, u"95") && KeyEndsInside(s, u"aaää", 2) &&
               (CodesEnd(s, u"01") || s.SourceIndex < 3 || s.token(2).empty() ||
                BeginsWithCapital(s.token(2)));
      })) {
    if (Keep(s, {{1, u"ta"}})) {
      s.PluralFlag = 1;
      return true;
    }
  }
  return NegatedParticiples(s);
}

bool CasePassiveAndQuestionRules(State& s, FourthBatch& b) {
  if (RunSuffixRules(s, kCasePossessivesAndPasts, kProc4)) return true;
  if (auto act203 = Rule(s, kProc4, 203, [&] {
        return KeyEnds(s, u" sta stä ") && s.PreviousClass > kClassName &&
               Contains(u"aaää", Right(s.token(2), 2)) && !s.token(2).empty();
      })) {
    if (Keep(s, {{3, u"nen"}})) return true;
  }
  if (auto act204 = Rule(s, kProc4, 204, [&] {
        return KeyEnds(s, u" sta stä ") && s.TargetIndex > 1 && EndsWith(s.slot(-1), u" not");
      })) {
    if (Keep(s, {{0, u"a"}})) return true;
  }
  if (RunSuffixRules(s, kElativesAndPasts, kProc4)) return true;
  // No negation word before it (codes searched at code boundaries).
  if (auto act208 = Rule(s, kProc4, 208,
           [&] { return FindCode(s, kCodeNegation) == 0 && KeyEnds(s, u" ta tä "); })) {
    if (Keep(s, {{1, u"taa"}, {2, u""}, {2, u"s"}, {2, u"si"}})) return true;
  }
  // "3-kerroksinen": "3-floor", without a lookup.
  if (auto act209 = Rule(s, kProc4, 209, [&] { return EndsWith(s.LookupKey, u"-kerroksinen"); })) {
    WriteSlot(s, Left(s.LookupKey, Len(s.LookupKey) - 11) + u"floor", kClassModifier);
    return true;
  }
  if (RunSuffixRules(s, kPluralsAndParticiples, kProc4)) return true;
  // The abessive of the third infinitive: "without" + the -ing form.
  if (auto act212 = Rule(s, kProc4, 212, [&] { return KeyEnds(s, u" matta mättä "); })) {
    if (Keep(s, {{2, u"on"}, {3, u"as"}})) return true;
    FindVerbBaseForm(s, 1, 5, u"");
    if (s.FoundFlag > 0) {
      s.IngFormFlag = 1;
      s.PendingWord = u"without";
      return true;
    }
  }
  // Two whole-word questions: "does" with the verb held back.
  if (auto act213 = Rule(s, kProc4, 213, [&] { return s.LookupKey == u"haisevatko"; })) {
    WriteSlot(s, u"does", kClassVerb);
    s.HeldVerb = u"smell";
    return true;
  }
  if (auto act214 = Rule(s, kProc4, 214, [&] { return s.LookupKey == u"tekeekö"; })) {
    WriteSlot(s, u"does", kClassVerb);
    s.HeldVerb = u"make";
    return true;
  }
  if (RunSuffixRules(s, kPassivesAndPasts, kProc4)) return true;
  // A word in -n: a verb gets "i", anything else is a genitive.
  if (auto act217 = Rule(s, kProc4, 217, [&] { return KeyEnds(s, u" n "); })) {
    if (Keep(s, {{1, u""}})) {
      if (s.CurrentClass == kClassVerb) {
        s.PendingWord = u"i";
      } else {
        s.setGenitive(0, 1);
      }
      return true;
    }
  }
  if (RunSuffixRules(s, kStemsAndIllatives, kProc4)) return true;
  if (auto act223 = Rule(s, kProc4, 223,
           [&] { return KeyEnds(s, u" ova övä eva evä uva yvä iva ivä ava ävä  ", 3); })) {
    s.FoundFlag = 0;
    AnalyseDerivedForm(s);
    if (s.FoundFlag > 0) return true;
  }
  if (auto act224 = Rule(s, kProc4, 224,
           [&] { return CodesEnd(s, u"03") && KeyEndsInside(s, u"aaää", 2); })) {
    if (Keep(s, {{1, u""}})) return true;
  }
  // The question clitic on a past tense: "did", the verb held back.
  if (auto act225 = Rule(s, kProc4, 225, [&] { return KeyEnds(s, u" tiko tikö "); })) {
    if (Keep(s, {{3, u"aa"}})) {
      s.HeldVerb = s.slot(0);
      s.setSlot(0, u"did");
      s.CurrentClass = kClassPhrase;
      return true;
    }
  }
  if (RunSuffixRules(s, kIllativePossessives, kProc4)) return true;
  // A case ending with a third-person possessive, read on the entry word.
  if (auto act228 = Rule(s, kProc4, 228, [&] {
        return EndsIn(b.BatchKey, u" ltaan ltään ssaan ssään llaan llään staan stään ksiin lleen ",
                      E::kIn, 5);
      })) {
    if (Keep(s, {{2, u""}}, G::kNoVerb)) {
      s.PendingWord = u"to";
      return true;
    }
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 2);
    const bool found = CaseForm(s);
    b.RestoreKey(s);
    if (found) return true;
  }
  return false;
}

}  // namespace kelvor::analyser
