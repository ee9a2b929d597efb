// Fourth-link rules of the second group, second half: "to" after a
// preposition mark, genitive number words and names, ages with "mies" and
// "nainen", "no", "indeed not", "hold" and "does not consider", -minen verbal
// nouns, "vuodesta ... alkaen", perfects from "be" before a participle,
// "was"/"were" as auxiliaries, "stuck" and "oli" before a past participle.
#include <array>
#include <string>
#include <utility>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link4/link4_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink4Proc;

// An age and the Finnish noun after it.
constexpr TextPairRow kAgeNouns[] = {
    {405, u"mies", u" man"},
    {406, u"nainen", u" woman"},
};

// A form of "be" before a participle that begins with "be ", and its form of
// "have".
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 5> kBeToHave{{
    {u"is", u"has"},
    {u"are", u"have"},
    {u"am", u"have"},
    {u"was", u"had"},
    {u"were", u"had"},
}};

}  // namespace

bool Link4AuxiliaryAndAgeRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.mark(-2) == kMarkPreposition;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return s.LastLookupClass == kClassGenitiveEntry && IsEntryOf(s.NumberWords, Cur(s));
      })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               s.LastLookupClass == kClassGenitiveEntry && BeginsWithCapital(s.TypedWord);
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act404 = Rule(s, kProc, 404, [&] { return Cur(s) == u"after" && s.TypedWord == u"jälkeen"; }))
    s.CurrentClass = kClassAdposition;
  // "30-vuotias mies": "30-year-old man", the noun taken here.
  RunRuleRows(
      s, kProc, kAgeNouns,
      [&](const TextPairRow& age) {
        return EndsWith(Cur(s), u"-year-old") && s.token(2) == age.looks_for;
      },
      [&](const TextPairRow& age) {
        SetCur(s, Cur(s) + std::u16string(age.writes));
        s.SourceIndex += 2;
      });
  if (auto act407 = Rule(s, kProc, 407,
           [&] { return EndsWith(Cur(s), u"-year-old") && !s.PendingWord.empty(); })) {
    SetCur(s, s.PendingWord + u" the " + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  // Departs from 408 for a first word "ei" quoted whole, which the tokeniser
  // keeps with its quotes, a comma inside or after them: it is the answer
  // "no", kept as the first word of a phrase is, not a negation for the later
  // verb ('"Ei" hän sanoi.' gave '"" He does not say.', '"Ei," hän sanoi.'
  // gave '"," he does not say.').
  if (auto act90008 = Rule(s, kProc, 90008, [&] {
        return LowerIs(Cur(s), u"no") && s.TargetIndex == 1 &&
               (s.token(1) == u"\" " || s.token(1) == u",\" " || s.token(1) == u"\", ");
      })) {
    s.CodeString = kCodeAbsorbed;
    return true;
  }
  if (auto act408 = Rule(s, kProc, 408, [&] { return Cur(s) == u"no"; })) {
    return FinishWith(s, kCodeNegation);
  }
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return !s.PendingWord.empty() && !s.HeldPhraseVerb.empty() && s.TargetIndex > 2 &&
               s.CurrentClass < kClassVerb && InWordList(u" do does did ", LowerCased(s.slot(-2)));
      })) {
    return FinishMatchedAfterPendingWordAndThe(s, u"01");
  }
  if (auto act410 = Rule(s, kProc, 410, [&] { return Cur(s) == u"indeed not"; })) {
    // One slot split into "indeed", a blank and the negation word "not".
    SplitIntoTwoSlots(s, u"indeed", u"not", u"8878");
    return true;
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return s.TargetIndex > 4 && s.slot(-4) == u"hold" && s.CurrentClass == kClassVerb &&
               s.Headword == s.TypedWord;
      }))
    s.setSlot(-4, u"should");
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               Contains(s.slot(-2), u" are ");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" are ", u" have "));
    AbsorbPrevious(s);
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"does not consider";
      }))
    s.setSlot(-2, u"should not");
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.Headword, u"minen") && EndsWith(Cur(s), u"ing") &&
               s.CurrentClass < kClassVerb;
      })) {
    if (RunTested(s, TranslateVerbalNoun)) return true;
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return s.TargetIndex > 2 && s.SourceIndex > 4 && Cur(s) == u"starting" &&
               s.TypedWord == u"alkaen" && s.token(-4) == u"vuodesta";
      })) {
    FoldIntoPrevious(s, u"as " + s.slot(-2));
    return true;
  }
  if (auto act416 = Rule(s, kProc, 416, [&] { return s.CurrentClass == kClassAdposition && s.TargetIndex > 2; }))
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"'s ", u" "));
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && StartsWith(Cur(s), u"be ") &&
               InWordList(u" is are am was were ", s.slot(-2));
      })) {
    // "is" + "be done": "has been done".
    for (const auto& [be, have] : kBeToHave)
      if (s.slot(-2) == be) s.setSlot(-2, have);
    SetCur(s, u"been " + Mid(Cur(s), 4));
    return FinishWith(s, u"03");
  }
  if (auto act418 = Rule(s, kProc, 418, [&] { return InWordList(u" was were ", Cur(s)); })) {
    return FinishWith(s, u"95");
  }
  if (auto act419 = Rule(s, kProc, 419, [&] { return Cur(s) == u"stuck"; })) {
    ReadAsPerfectParticiple(s, u"stick");
  }
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && StartsWith(s.slot(-2), u"is not ");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is not ", u"does not "));
    return FinishWith(s, u"03");
  }
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.IngFormFlag == 0 &&
               s.VerbForm > 1 && InWordList(u" oli olivat ", s.token(-2)) &&
               !EndsWith(s.TypedWord, u"iin");
      })) {
    s.setSlot(-2, u"had");
    AbsorbPrevious(s);
  }
  return false;
}

}  // namespace kelvor::fien
