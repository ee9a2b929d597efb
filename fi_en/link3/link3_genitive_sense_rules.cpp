// Rules of the third link for agreement ("were", "are"), joins of a noun
// after " -", "from the" before a -nsa noun, genitive modifiers made nouns,
// "when" after "ja"/"tai", "already" moved to the front, genitive entries and
// capitalised genitives joined, "all" before a genitive, "is" + participle
// made "has", "herself", fixed word senses, a number joined to "year" and an
// auxiliary code given up after punctuation.
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// Word senses settled by slot t and one more test.
constexpr FixedWordRow kSenseRows[] = {
    {919, u"grip", [](const State& s) { return s.TypedWord == u"oteta"; }, u"take", kClassVerb},
    {920, u"one", [](const State&) { return true; }, u"", kClassModifier},
    {921, u"fill", [](const State& s) { return s.token(4) == u"vuotta"; }, u"becomes",
     kClassPhrase},
    {922, u"ilmi", [](const State&) { return true; }, u"apparent", kKeepClass},
    {923, u"ilma", [](const State&) { return true; }, u"weather", kClassNoun},
    {924, u"in the beginning", [](const State&) { return true; }, u"in the beginning of",
     kClassAdposition},
};

// The joined genitive: slot t joined across its separator, marked "g1".
void JoinGenitive(State& s) {
  MatchCapitalisationAndPlural(s);
  FoldWithSeparator(s);
  SetMarkRel(s, 0, kMarkGenitive);
}

// Rules 1 to 17: true when one ended the word.
bool Link3AgreementGenitiveRules(State& s) {
  if (auto act901 = Rule(s, kProc, 901, [&] {
        return s.TargetIndex > 2 && StartsWith(s.slot(-2), u"is ") && EndsWith(s.slot(-2), u"ed");
      }))
    SetCodeRel(s, -2, u"03");
  if (auto act902 = Rule(s, kProc, 902, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.token(-1) == u" -";
      }))
    MergeWithBlank(s);
  if (auto act903 = Rule(s, kProc, 903, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               HasPossessiveSuffix(s.token(-2));
      })) {
    s.setSlot(-2, u"from the " + s.slot(-2));
    s.PendingWord.clear();
  }
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return CodesEnd(s, u"01") && !CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier &&
               !s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    s.CurrentClass = kClassName;
    s.LastLookupClass = kClassName;
    s.PluralFlag = 0;
  }
  if (auto act905 = Rule(s, kProc, 905, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !s.PreviousPendingWord.empty();
      }))
    AbsorbPrevious(s);
  if (auto act906 = Rule(s, kProc, 906, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n") &&
               !Contains(s.slot(-2), u" ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    SetCur(s, u"the " + Cur(s));
  }
  if (auto act907 = Rule(s, kProc, 907, [&] { return s.TargetIndex > 2 && s.PendingWord == u"when"; })) {
    if (InRange([&] { return IsEntryOf(u" ja tai ", s.token(-2)); })) s.PendingWord.clear();
    if (!InRange([&] { return CodesEnd(s, u"01"); })) s.PendingWord.clear();
  }
  if (auto act908 = Rule(s, kProc, 908,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"was" && s.PreviousPluralFlag > 0; }))
    SetCur(s, u"were");
  if (auto act909 = Rule(s, kProc, 909,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"is" && s.PreviousPluralFlag > 0; }))
    SetCur(s, u"are");
  if (auto act910 = Rule(s, kProc, 910, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4) == kMarkPreposition && s.slot(-2) == u"already";
      })) {
    s.setSlot(-4, LowerFirstKeepingNames(s, s.slot(-4)));
    MatchCapitalisationAndPlural(s);
    FoldFourBack(s, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4));
    return true;
  }
  if (auto act911 = Rule(s, kProc, 911, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassGenitiveEntry &&
               s.PreviousHeadword == s.token(-2);
      })) {
    JoinGenitive(s);
    return true;
  }
  if (auto act912 = Rule(s, kProc, 912, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && s.PreviousHeadword == s.token(-2);
      })) {
    JoinGenitive(s);
    return true;
  }
  if (auto act913 = Rule(s, kProc, 913, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && StartsWith(s.slot(-2), u"to be ");
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act914 = Rule(s, kProc, 914, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               Contains(Cur(s), u" ") && s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act915 = Rule(s, kProc, 915, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               HasPossessiveSuffix(s.token(-2));
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act916 = Rule(s, kProc, 916, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"all";
      })) {
    MergeAndGoOn(s, u"all " + Cur(s));
    s.setGenitive(0, 1);
  }
  if (auto act917 = Rule(s, kProc, 917, [&] {
        return CodesEnd(s, u"0195") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.token(1) != u" " && s.slot(-2) == u"is" && s.mark(-4) == kMarkPreposition;
      })) {
    ConjugateEnglishVerb(s);
    FoldFourBack(s, u"has " + Cur(s) + u" " + s.slot(-4));
    return true;
  }
  return false;
}

// Rules 18 to 29.
bool Link3SenseYearRules(State& s) {
  if (auto act918 = Rule(s, kProc, 918,
           [&] { return s.TrackedPossessive == u"her" && Contains(Cur(s), u"himself"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"himself", u"herself"));
  RunRuleRows(
      s, kProc, kSenseRows, [&](const FixedWordRow& row) { return FixedWordHolds(s, row); },
      [&](const FixedWordRow& row) {
        if (!row.becomes.empty()) SetCur(s, row.becomes);
        if (row.cls != kKeepClass) s.CurrentClass = row.cls;
        if (row.rule == 919) s.VerbForm = 2;
      });
  if (auto act925 = Rule(s, kProc, 925, [&] { return Cur(s) == u"is located"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act926 = Rule(s, kProc, 926, [&] { return s.Headword == u"välillä"; })) {
    SetCur(s, u"between");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act927 = Rule(s, kProc, 927, [&] { return s.TargetIndex == 1 && Cur(s) == u"in addition to"; })) {
    SetCur(s, u"in addition");
    s.CodeString = kCodeAbsorbed;
    return true;
  }
  // "vuonna 2005": the year number joins "year". Before "asti", "saakka"
  // or "lähtien" the later "since"/"until" rules take the number.
  if (auto act928 = Rule(s, kProc, 928, [&] {
        return EndsWith(Cur(s), u"year") && EndsInDigit(s.token(2)) &&
               !InRange([&] { return IsEntryOf(u" asti saakka lähtien ", s.token(4)); });
      })) {
    JoinNextSourceWord(s);
  }
  if (auto act929 = Rule(s, kProc, 929,
           [&] { return FirstCodeSlot(s, kCodeAuxiliary) > 0 && s.slot(-1) != u" "; }))
    SetCodeAt(s, FirstCodeSlot(s, kCodeAuxiliary), kCodeAbsorbed);
  return false;
}

}  // namespace

bool Link3GenitiveSenseRules(State& s) {
  if (Link3AgreementGenitiveRules(s)) return true;
  return Link3SenseYearRules(s);
}

}  // namespace kelvor::fien
