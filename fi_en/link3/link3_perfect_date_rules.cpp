// Rules of the third link for perfects and passives before past
// participles, "to be" and "to" phrases, numerals and the plural after them,
// the name particle "de", dates before "saakka", "increase", "-like", a lone
// past participle, possessive determiners inside a slot, "kokoon", verbs
// typed as their bare stem, two nouns sharing a pending preposition, a
// negated present tense after "he"/"she"/"it", and "map of".
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// Rules 1 to 16: true when one ended the word.
bool Link3PerfectNumeralRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] { return CodesEnd(s, u"0103") && s.PendingWord == u"as"; })) {
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to be ") &&
               Right(s.token(-2), 3) == u"iin";
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return CodesEnd(s, u"01") && s.Headword == u"toimia" && s.mark(-2) == kMarkGenitive;
      })) {
    ReadAsPluralNoun(s, u"action");
  }
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      }))
    AbsorbPrevious(s);
  if (auto act805 = Rule(s, kProc, 805, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.slot(-1) == u" " && s.slot(-3) == u" " && EndsWith(s.slot(-4), u" is");
      }))
    s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u" is", u" has"));
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" not been", u" not"));
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return StartsWith(Cur(s), u"to ") && s.TargetIndex > 2 && s.CurrentClass == kClassOther &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return s.PendingWord == u"to" && EndsWith(s.TypedWord, u"lle") && s.TargetIndex > 2 &&
               IsNounClass(s.CurrentClass) && StartsWith(s.slot(-2), u"for ") &&
               EndsWith(s.token(-2), u"lle");
      }))
    s.PendingWord = u"for";
  if (auto act809 = Rule(s, kProc, 809, [&] { return StartsWith(Cur(s), u"to have ") && s.TargetIndex == 1; })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have ", u""));
    s.CurrentClass = kClassModifier;
  }
  if (auto act810 = Rule(s, kProc, 810,
           [&] { return IsEntryOf(s.NumberWords, Cur(s)) && LowerIs(s.TypedWord, s.Headword); }))
    SetMarkRel(s, 0, kMarkNumeral);
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkNumeral;
      }))
    s.PluralFlag = 1;
  if (auto act812 = Rule(s, kProc, 812,
           [&] { return s.TargetIndex > 2 && BeginsWithCapital(s.token(0)) && s.slot(-2) == u"de"; }))
    MergeAndGoOn(s, u"de " + Cur(s));
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.MonthWords, Cur(s)) &&
               s.token(2) == u"saakka" && NumericValue(s.slot(-2)) > 0;
      })) {
    s.SourceIndex += 2;
    FoldIntoPrevious(s, u"up to the " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               EndsWith(s.TypedWord, u"iin");
      })) {
    s.PendingWord = u"to";
    return FinishMatchedPrefixedWithMark(s, u"to ", u"01", kMarkPreposition);
  }
  if (auto act815 = Rule(s, kProc, 815, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"it";
      }))
    s.setSlot(-2, u"the");
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.slot(-4) == u"is";
      }))
    s.setSlot(-4, u"has");
  return false;
}

// Rules 17 to 31.
bool Link3WordFixStemRules(State& s) {
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return s.TargetIndex > 4 && Cur(s) == u"increase" && StartsWith(s.slot(-2), u"to be ");
      })) {
    SetCur(s, u"more");
    s.CurrentClass = kClassModifier;
    return FinishWith(s, u"05");
  }
  if (auto act818 = Rule(s, kProc, 818, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"increase" && s.VerbForm == 1 &&
               BeginsWithCapital(s.slot(-2));
      })) {
    SetCur(s, u"added");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act819 = Rule(s, kProc, 819, [&] { return EndsWith(Cur(s), u"-like"); }))
    SetCur(s, u"pro-" + ReplaceAll(Cur(s), u"-like", u""));
  if (auto act820 = Rule(s, kProc, 820, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(-2) == u"yhtä" && s.slot(-2) == u"one";
      }))
    s.setSlot(-2, u"just as");
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return FirstCodeSlot(s, kCodeAuxiliary) == 0 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && s.HeldPhraseVerb.empty() && s.HeldVerb.empty() &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act822 = Rule(s, kProc, 822, [] { return true; })) {
    std::u16string text = Cur(s);
    for (std::u16string_view possessive : {u" its ", u" his ", u" her "})
      text = ReplaceAll(text, possessive, u" the ");
    if (text != Cur(s)) SetCur(s, text);
  }
  if (auto act823 = Rule(s, kProc, 823, [&] { return Cur(s) == u"put" && s.token(6) == u"kokoon"; })) {
    SetCur(s, u"assemble");
    s.setToken(6, u"");
  }
  if (auto act824 = Rule(s, kProc, 824, [&] {
        return StartsWith(Cur(s), u"for ") && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"from ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"for ", u"to "));
  if (auto act825 = Rule(s, kProc, 825,
           [&] { return Cur(s) == u"rise" && CodesEnd(s, u"01") && s.mark(-2) == kMarkGenitive; }))
    s.CurrentClass = kClassNoun;
  if (auto act826 = Rule(s, kProc, 826, [&] {
        return s.VerbForm == 0 && s.CurrentClass == kClassVerb && s.TypedWord + u"a" == s.Headword;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act827 = Rule(s, kProc, 827, [&] {
        return s.VerbForm == 0 && s.CurrentClass == kClassVerb && s.TypedWord + u"ä" == s.Headword;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act828 = Rule(s, kProc, 828, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && Cur(s) == u"function";
      })) {
    SetCur(s, u"action");
    s.CurrentClass = kClassName;
  }
  if (auto act829 = Rule(s, kProc, 829, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PreviousPendingWord == s.PendingWord;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act830 = Rule(s, kProc, 830, [&] {
        return CodesEnd(s, u"297801") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && IsEntryOf(u" he she it ", s.slot(-6));
      })) {
    s.setSlot(-4, u"does not ");
    s.setSlot(-2, Cur(s) + u" " + u" the " + s.slot(-2));
    s.TargetIndex -= 2;
    SetCodeRel(s, -4, u"8888");
    return true;
  }
  if (auto act831 = Rule(s, kProc, 831, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               LowerSlot(s, -2) == u"map";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"map of " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  return false;
}

}  // namespace

bool Link3PerfectDateRules(State& s) {
  if (Link3PerfectNumeralRules(s)) return true;
  return Link3WordFixStemRules(s);
}

}  // namespace kelvor::fien
