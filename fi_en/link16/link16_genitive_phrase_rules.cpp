// The last group of link 16: genitive nouns joined with the word after them
// ("'s" or "'"; for a verbal noun in -minen its -ing form, "the" and the
// genitive), pending prepositions placed in front of genitive phrases, the
// genitive mark set or cleared around possessive suffixes, passive
// participles, third-person verbs after singular nouns, "does" with a held
// verb in questions, "has been", "have been", "had been" and "had" before
// participles, joined number words and names, and a few word senses.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink16Proc;

// "'s" after a singular genitive, "'" after a plural one.
std::u16string GenitiveJoint(const State& s) { return s.PreviousPluralFlag == 0 ? u"'s" : u"'"; }

// A form of "be" four slots back becomes the perfect of "be" before a
// passive participle.
constexpr TextPairRow kPerfectsOfBe[] = {
    {1034, u"is", u"has been"},
    {103402, u"are", u"have been"},
    {103403, u"was", u"had been"},
    {103404, u"were", u"had been"},
};

}  // namespace

bool Link16GenitiveJoinRules(State& s) {
  if (auto act1001 = Rule(s, kProc, 1001,
           [&] { return CodesEnd(s, u"0101") && s.genitive(0) > 0 && s.mark(-4, 4) == u"pr  "; })) {
    s.setSlot(-4, s.slot(-2) + u" " + LowerFirstKeepingNames(s, s.slot(-4)));
    s.setSlot(-2, u"");
    SetMarkRel(s, -4, kNoMark);
  }
  if (auto act1002 = Rule(s, kProc, 1002, [&] { return s.CurrentClass == kClassModifier && s.genitive(0) > 0; })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act1003 = Rule(s, kProc, 1003, [&] {
        return !CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 3;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act1004 = Rule(s, kProc, 1004, [&] {
        return CodesEnd(s, u"95") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act1005 = Rule(s, kProc, 1005, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act1006 = Rule(s, kProc, 1006, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    const std::u16string genitive = s.slot(-2);
    std::u16string joint = s.PendingWord + (BeginsWithCapital(genitive) ? u" " : u" the ");
    if (StartsWith(genitive, u"a ") || StartsWith(genitive, u"as ") ||
        StartsWith(genitive, u"the "))
      joint = s.PendingWord + u" ";
    FoldIntoPrevious(s, joint + genitive + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act1007 = Rule(s, kProc, 1007, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"finnish" && s.token(0) == u"suomalaista" &&
               s.mark(-2) == kMarkNumeral;
      })) {
    SetCur(s, u"finnish person");
    s.CurrentClass = kClassNoun;
  }
  if (auto act1008 = Rule(s, kProc, 1008, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&
               NotUpperStart(s.token(0)) && IsCasePreposition(s, FirstWord(Cur(s))) &&
               LastLettersIn(u" nsa nsä ", s.token(-2), 3);
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act1009 = Rule(s, kProc, 1009, [&] {
        return s.TargetIndex > 4 && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               EndsWith(s.token(0), u"n") && s.mark(-4, 4) == u"ptg1";
      })) {
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
  }
  if (auto act1010 = Rule(s, kProc, 1010,
           [&] { return StartsWith(Cur(s), u"himself") && s.TrackedPossessive == u"their"; })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"himself", u"themselves"));
  }
  if (auto act1011 = Rule(s, kProc, 1011, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               IsCasePreposition(s, s.PendingWord) && LastLettersIn(u" nsa nsä ", s.token(-2), 3);
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act1012 = Rule(s, kProc, 1012, [&] { return Cur(s) == u"give" && s.token(4) == u"anteeksi"; })) {
    s.setToken(4, s.token(2));
    SetCur(s, u"give forgiveness");
    s.SourceIndex += 2;
  }
  if (auto act1013 = Rule(s, kProc, 1013, [&] {
        return s.HeldVerb.empty() && CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.token(0) == s.CurrentToken && s.PluralFlag == 0 && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kNoMark;
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act1014 = Rule(s, kProc, 1014, [&] {
        return CodesEnd(s, u"010301") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkGenitive && s.slot(-1) == u" ";
      })) {
    s.setSlot(-2, s.slot(-2) + (s.PreviousPluralFlag > 0 ? u"'" : u"'s"));
    MatchCapitalisationAndPlural(s);
    s.PluralFlag = 0;
    MergeWithSeparator(s);
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
  }
  if (auto act1015 = Rule(s, kProc, 1015, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MergeAndGoOn(s, s.slot(-2) + GenitiveJoint(s) + u" " + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
  }
  if (auto act1016 = Rule(s, kProc, 1016, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               LowerIs(s.slot(-2), u"in this");
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act1017 = Rule(s, kProc, 1017,
           [&] { return s.CurrentClass == kClassVerb && EndsWith(s.token(0), u"eet"); })) {
    s.TrackedPossessive = u"their";
  }
  if (auto act1018 = Rule(s, kProc, 1018, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWith(s.slot(-2), u" well");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" well", u" really"));
  }
  return false;
}

bool Link16ClosingVerbRules(State& s) {
  if (auto act1019 = Rule(s, kProc, 1019, [&] {
        return CodesEnd(s, u"0305") && s.genitive(0) > 0 &&
               IsEntryOf(u" over under almost nearly different ", s.slot(-2));
      })) {
    FoldWithSeparator(s);
    SetMarkRel(s, -2, u"  g1");
    SetCodeRel(s, -2, kCodeAbsorbed);
    return true;
  }
  if (auto act1020 = Rule(s, kProc, 1020, [&] {
        return CodesEnd(s, u"010301") && StartsWith(s.slot(-6), u"as ") &&
               s.mark(-6, 6) == u"  pp  ";
      })) {
    SetMarkRel(s, -6, kMarkPreposition);
    if (RunTested(s, RewriteParticipleClause) || WordFinished(s)) return true;
  }
  if (auto act1021 = Rule(s, kProc, 1021, [&] {
        return CodesEnd(s, u"0301") && s.genitive(0) > 0 && s.PluralFlag > 0 &&
               IsNounClass(s.CurrentClass) && s.PreviousPluralFlag == 0;
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act1022 = Rule(s, kProc, 1022, [&] {
        return CodesEnd(s, u"0101") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    const std::u16string joint = GenitiveJoint(s);
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + joint + u" " + Cur(s));
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act1023 = Rule(s, kProc, 1023, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && LowerIs(s.token(0), Cur(s)) &&
               NumericValue(Cur(s)) == 0 && s.mark(-2) == kNoMark && BeginsWithCapital(s.token(-2));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  const auto the_before_genitive = [&](std::u16string_view codes) {
    return CodesEnd(s, codes) && s.CurrentClass > kClassName && s.PreviousPluralFlag == 0 &&
           s.genitive(-2) > 0 && !Contains(s.slot(-2), u" ");
  };
  if (auto act1024 = Rule(s, kProc, 1024, [&] { return the_before_genitive(u"018801"); }))
    s.setSlot(-2, u"the " + s.slot(-2));
  if (auto act1025 = Rule(s, kProc, 1025, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkNumeral && LowerIs(s.token(-2), s.PreviousHeadword);
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act1026 = Rule(s, kProc, 1026, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.token(0)) && s.slot(-2) == u"capital city";
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithSeparator(s);
  }
  if (auto act1027 = Rule(s, kProc, 1027, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.token(0), u"miseksi") && s.PendingWord == u"for";
      })) {
    SetCur(s, u"for " + Cur(s));
    s.CurrentClass = kClassAdposition;
  }
  if (auto act1028 = Rule(s, kProc, 1028, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.token(0), u"minen") && s.genitive(-2) > 0;
      })) {
    const std::u16string joined = EndsWith(Cur(s), u"ing")
                                      ? Cur(s) + u" the " + s.slot(-2)
                                      : s.slot(-2) + GenitiveJoint(s) + u" " + Cur(s);
    FoldIntoPrevious(s, joined);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act1029 = Rule(s, kProc, 1029, [&] {
        return CodesEnd(s, u"03") && !s.HeldVerb.empty() && s.PendingWord.empty() &&
               IsEntryOf(u" do does did ", LowerCased(s.slot(-2)));
      })) {
    if (s.PluralFlag == 0 && LowerIs(s.slot(-2), u"do")) s.setSlot(-2, u"does");
    MatchCapitalisationAndPlural(s);
    const std::u16string joint = BeginsWithCapital(s.slot(-2)) ? u" " : u" the ";
    FoldIntoPrevious(s, s.slot(-2) + joint + Cur(s) + u" " + s.HeldVerb);
    SetMarkRel(s, 0, kNoMark);
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
    return true;
  }
  if (auto act1030 = Rule(s, kProc, 1030,
           [&] { return IsEntryOf(u" do does did ", Cur(s)) && !s.HeldVerb.empty(); })) {
    AppendCode(s, u"03");
    SetMarkRel(s, 0, u"??");
    return true;
  }
  if (auto act1031 = Rule(s, kProc, 1031, [&] { return the_before_genitive(u"0301"); }))
    s.setSlot(-2, u"the " + s.slot(-2));
  if (auto act1032 = Rule(s, kProc, 1032, [&] {
        return CodesEnd(s, u"88") && s.PreviousClass == kClassModifier &&
               s.PreviousPendingWord == s.PendingWord && IsNounClass(s.CurrentClass);
      })) {
    SetCodeRel(s, -2, u"05");
  }
  if (auto act1033 = Rule(s, kProc, 1033, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               IsEntryOf(s.NumberWords, Cur(s)) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.mark(-2) == kNoMark;
      })) {
    return FinishFoldedWithSeparatorMarked(s, kMarkNumeral);
  }
  if (InRange(
          [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 3; })) {
    RunRuleRows(
        s, kProc, kPerfectsOfBe, [&](const TextPairRow& row) { return s.slot(-4) == row.looks_for; },
        [&](const TextPairRow& row) {
          s.setSlot(-4, row.writes);
          return true;
        });
  }
  if (auto act1035 = Rule(s, kProc, 1035, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsEntryOf(u" was were ", LowerCased(s.slot(-2)));
      })) {
    s.setSlot(-2, u"had");
  }
  return false;
}

}  // namespace kelvor::fien
