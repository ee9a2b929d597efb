// The last fourth-batch rules: elatives read against the words around them
// ("from", a negation, a number, "on", the previous word's class), a leading
// hyphen taken off the word, the illative ("to"), the personal endings
// -imme, -mme and -nne ("we", "our", "your"), the partitive, the passive
// -votaan, the possessive -taan, -aistakaan and the third-person plural.
#include "core/ustr.h"
#include "finnish/analyser/word_form_rules4.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::analyser {

namespace {

using G = Guard;
using C = Context;

constexpr std::u16string_view kElative = u" sta stä ";

constexpr SuffixRule kIllatives[] = {
    {.rule = 1111, .looks = {{2, u""}}, .guard = G::kBelow3, .pending = u"to"},
};

constexpr SuffixRule kPersonEndings[] = {
    {.rule = 1112, .list = u" imme ", .looks = {{4, u"aa"}}, .pending = u"we", .verb_form = 1},
};

constexpr SuffixRule kPossessivesAndPartitives[] = {
    {.rule = 1114, .list = u" nne ", .looks = {{3, u""}}, .pending = u"your"},
    {.rule = 1115, .list = u" aa ää ", .looks = {{1, u""}}},
};

constexpr SuffixRule kPassives[] = {
    {.rule = 1117,
     .list = u" votaan vötään ",
     .looks = {{6, u"poa"}},
     .pending = u"is",
     .verb_form = 2},
};

constexpr SuffixRule kThirdPersonPossessives[] = {
    {.rule = 1118, .looks = {{1, u""}}, .flags = kGenitive},
    {.rule = 1118, .looks = {{4, u""}}, .guard = G::kBelow3, .pending = kTracked},
};

constexpr SuffixRule kClitics[] = {
    {.rule = 1119, .list = u" aistakaan äistäkään ", .looks = {{7, u"nen"}}},
};

constexpr SuffixRule kFirstWordPlurals[] = {
    {.rule = 1121,
     .list = u" vat vät ",
     .context = C::kFirstSourceWord,
     .looks = {{1, u""}},
     .flags = kPlural},
};

}  // namespace

bool ElativeAndPersonEndingRules(State& s, FourthBatch& b) {
  // An elative after a word that begins "from ": the case analyser reads it.
  if (auto act1101 = Rule(s, kProc4, 1101, [&] { return KeyEnds(s, kElative) && s.TargetIndex > 1; })) {
    if (LowerIs(Left(s.slot(-1), 5), u"from ") && CaseForm(s)) return true;
    b.RestoreKey(s);
  }
  if (auto act1102 = Rule(s, kProc4, 1102, [&] {
        return KeyEnds(s, kElative) && s.SourceIndex > 4 &&
               (InWordList(u" ei eivät ", s.token(-2)) || InWordList(u" ei eivät ", s.token(-4)));
      })) {
    if (Keep(s, {{0, u"a"}})) return true;
  }
  if (auto act1103 = Rule(s, kProc4, 1103, [&] {
        return KeyEnds(s, kElative) && s.PreviousPendingWord.empty() && s.TargetIndex > 1;
      })) {
    if (LowerIs(s.slot(-1), u"do not") && Keep(s, {{0, u"a"}})) return true;
    if (Keep(s, {{2, u""}})) return true;
    if (InRange([&] { return EndingInList(u" tta ttä ", s.token(2), 3); }) &&
        Keep(s, {{3, u"nen"}})) {
      return true;
    }
  }
  if (auto act1104 = Rule(s, kProc4, 1104, [&] {
        return KeyEnds(s, kElative) && s.SourceIndex > 2 && NumericValue(s.token(-2)) > 0;
      })) {
    if (Keep(s, {{3, u"nen"}})) return true;
  }
  // An elative after a noun; after a genitive or a word in -n the case
  // analyser reads it.
  if (auto act1105 = Rule(s, kProc4, 1105, [&] { return CodesEnd(s, u"01") && KeyEnds(s, kElative); })) {
    if (Keep(s, {{2, u""}})) return true;
    if (InRange([&] { return s.genitive(-1) > 0 || EndsWith(s.token(-2), u"n"); }) && CaseForm(s)) {
      return true;
    }
  }
  // Whatever the case analyser left, the rules below read the entry word.
  if (auto act1106 = Rule(s, kProc4, 1106, [] { return true; })) b.RestoreKey(s);
  if (auto act1107 = Rule(s, kProc4, 1107, [&] { return KeyEnds(s, kElative); })) {
    if (Keep(s, {{0, u"a"}})) return true;
  }
  if (auto act1108 = Rule(s, kProc4, 1108, [&] { return KeyEndsInside(s, u"aaää", 2) && s.TargetIndex < 2; })) {
    if (Keep(s, {{1, u"ta"}})) return true;
  }
  // A leading hyphen (not a negative number) goes, from the key and from the
  // source word.
  if (auto act1109 = Rule(s, kProc4, 1109, [&] {
        return StartsWith(s.LookupKey, u"-") && s.TargetIndex > 1 && NumericValue(s.LookupKey) == 0;
      })) {
    s.LookupKey = Mid(s.LookupKey, 2);
    s.setToken(0, s.LookupKey);
  }
  if (auto act1110 = Rule(s, kProc4, 1110, [&] { return KeyEnds(s, u" ksemaan ksemään "); })) {
    if (Keep(s, {{7, u"sta"}}, G::kVerb)) {
      s.PendingWord = u"to";
      return true;
    }
  }
  if (auto act1111 = Rule(s, kProc4, 1111, [&] {
        return KeyEnds(s, u" aan ään een oon iin uun yyn öön ") && !KeyEnds(s, u" maan mään ");
      })) {
    if (TryAlternatives(s, kIllatives)) return true;
    if (CodesEnd(s, u"05") && s.PreviousPendingWord == u"to" && Keep(s, {{2, u""}})) {
      s.PendingWord = u"to";
      return true;
    }
  }
  if (RunSuffixRules(s, kPersonEndings, kProc4)) return true;
  // -mme: "our" for a noun, "we" for a verb.
  if (auto act1113 = Rule(s, kProc4, 1113, [&] { return KeyEnds(s, u" mme "); })) {
    if (Keep(s, {{3, u""}, {3, u"a"}, {3, u"da"}, {4, u"ta"}})) {
      s.PendingWord = s.CurrentClass == kClassVerb ? u"we" : u"our";
      return true;
    }
    if (Keep(s, {{4, u"a"}})) {
      s.PendingWord = u"we";
      s.VerbForm = 1;
      return true;
    }
  }
  if (RunSuffixRules(s, kPossessivesAndPartitives, kProc4)) return true;
  if (auto act1116 = Rule(s, kProc4, 1116, [&] {
        return KeyEnds(s, kElative) && s.TargetIndex > 1 &&
               (s.token(-2) == u"on" || InWordList(s.NumberWords, LowerCased(s.slot(-1))) ||
                (s.PreviousPendingWord.empty() && s.PreviousClass == kClassModifier &&
                 s.genitive(-2) == 0));
      })) {
    if (Keep(s, {{2, u""}})) return true;
  }
  if (RunSuffixRules(s, kPassives, kProc4)) return true;
  if (auto act1118 = Rule(s, kProc4, 1118, [&] {
        return KeyEnds(s, u" taan tään ") &&
               !KeyEnds(s,
                        u" lataan lätään kataan kätään hataan hätään vataan vätään rataan "
                        u"rätään detaan detään tetaan tetään ");
      })) {
    if (TryAlternatives(s, kThirdPersonPossessives)) return true;
  }
  if (RunSuffixRules(s, kClitics, kProc4)) return true;
  if (auto act1120 = Rule(s, kProc4, 1120, [&] {
        return CodesEnd(s, u"05") && KeyEnds(s, u" vat vät ") &&
               s.PreviousHeadword == u"kaikki";
      })) {
    if (Keep(s, {{1, u""}})) {
      s.PluralFlag = 1;
      return true;
    }
  }
  return RunSuffixRules(s, kFirstWordPlurals, kProc4);
}

}  // namespace kelvor::analyser
