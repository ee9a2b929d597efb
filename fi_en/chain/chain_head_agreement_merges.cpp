// Chain-head rules for plural agreement with the subject, a participle
// attribute after a prepositional phrase, the "välisen" construction, time
// adverbs placed next to the verb; then names written as two words,
// possessives with "'s" from a Finnish genitive, numerals with their
// genitive noun and coordinated genitives.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// Plural agreement, participle clauses and adverbs; true when a rule
// stopped.
bool AgreementRules(State& s) {
  if (const RuleScope acts1201(s); acts1201.When(Rule(s, kProc, 1201,
                                                      [&] {
                                                        return CodesEnd(s, u"010301") &&
                                                               s.CurrentClass > kClassName &&
                                                               s.mark(-6, 6) == u"prpp  ";
                                                      }) &&
                                                 RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act1202 = Rule(s, kProc, 1202, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PreviousPluralFlag > 0;
      }))
    s.TrackedPossessive = u"their";
  if (auto act1203 = Rule(s, kProc, 1203, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"has ") && s.PreviousPluralFlag > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"has ", u"have "));
  if (auto act1204 = Rule(s, kProc, 1204, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"in" &&
               EndingInList(u" na nä ", s.token(-2), 2);
      }))
    AbsorbPrevious(s);
  if (auto act1205 = Rule(s, kProc, 1205, [&] { return s.PendingWord == u"was" && s.PreviousPluralFlag > 0; }))
    s.PendingWord = u"were";
  if (auto act1206 = Rule(s, kProc, 1206, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"between" && Contains(s.slot(-2), u" and ") &&
               s.TypedWord == u"välisen";
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" mutual");
    return true;
  }
  if (auto act1207 = Rule(s, kProc, 1207, [&] {
        return CodesEnd(s, u"0101") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4, 4) == u"g1  " && EndsWith(s.slot(-2), u" and");
      }))
    MergeWithBlank(s);
  if (auto act1208 = Rule(s, kProc, 1208, [&] { return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by"); })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act1209 = Rule(s, kProc, 1209,
           [&] { return CodesEnd(s, u"03") && IsEntryOf(u" already also now often ", Cur(s)); })) {
    const std::u16string verb = s.slot(-2);
    const long p = FirstBlank(verb);
    // Added: in a question ("were you") the adverb goes after the subject
    // ("Olitko jo syönyt?": "Had you already eaten?"), where the rule below
    // put it between the auxiliary and its subject ("Had already you eaten?").
    if (auto act90014 = Rule(s, kProc, 90014, [&] {
          return p > 0 && IsEntryOf(u" is are am was were ", Left(verb, p - 1)) &&
                 IsEntryOf(u" i you he she it we they ", Mid(verb, p + 1));
        })) {
      FoldIntoPrevious(s, verb + u" " + Cur(s));
      return true;
    }
    if (p > 0 && IsEntryOf(u" is are am was were ", Left(verb, p - 1))) {
      // "is done" + "already": "is already done".
      FoldIntoPrevious(s, Left(verb, p) + Cur(s) + u" " + Mid(verb, p + 1));
      return true;
    }
    if (p == 0) {
      // "went" + "already": "already went".
      FoldIntoPrevious(s, Cur(s) + u" " + verb);
      SetCodeRel(s, 0, kCodeAbsorbed);
      return true;
    }
  }
  if (auto act1210 = Rule(s, kProc, 1210, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) != kMarkGenitive;
      }))
    AbsorbPrevious(s);
  return false;
}

// Names, genitives and numerals; true when a rule stopped.
bool NameAndNumeralMerges(State& s) {
  const auto capitalised_after_capitalised = [&] {
    return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
           s.SourceIndex > 3 && BeginsWithCapital(s.token(-2)) && s.slot(-1) == u" ";
  };
  if (auto act1301 = Rule(s, kProc, 1301,
           [&] { return capitalised_after_capitalised() && s.PendingWord.empty(); })) {
    const int genitive = s.genitive(0);
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    if (genitive > 0) SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act1302 = Rule(s, kProc, 1302, [&] {
        return capitalised_after_capitalised() && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u"'s " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act1303 = Rule(s, kProc, 1303, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkNumeral;
      })) {
    s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkGenitive);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act1304 = Rule(s, kProc, 1304, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"got" && s.mark(-2) == kMarkPreposition;
      })) {
    ReadAsPerfectParticiple(s, u"get");
  }
  if (auto act1305 = Rule(s, kProc, 1305, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.SourceIndex + 1 >= s.SourceTokenCount && s.mark(-2) == kMarkPreposition;
      })) {
    // A final genitive goes before its head: "the house roof".
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"the " + Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act1306 = Rule(s, kProc, 1306, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               IsEntryOf(s.NumberWords, Cur(s)) && EndsWith(s.TypedWord, u"n") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    ReadAsGenitiveNoun(s);
  }
  return false;
}

// Possessives, coordinated genitives and "and"; true when a rule stopped.
bool PossessiveMerges(State& s) {
  if (auto act1307 = Rule(s, kProc, 1307, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && NotUpperStart(s.TypedWord) && s.TargetIndex > 3 &&
               s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      })) {
    return FinishMatchedFoldedAfterMarked(s, u"'s ", kNoMark);
  }
  if (auto act1308 = Rule(s, kProc, 1308, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(1) == u" " && s.token(2) == u"ja" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" and");
    AppendCode(s, u"01");
    s.SourceIndex += 2;
    s.TrackedPossessive = u"their";
    return true;
  }
  if (auto act1309 = Rule(s, kProc, 1309, [&] {
        // A mark between the two (a closing quote) would be lost in the join.
        return CodesEnd(s, u"01") && Cur(s) == u"and" && s.mark(-2) != kMarkPreposition &&
               s.slot(-1) == u" ";
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" and");
    return true;
  }
  if (auto act1310 = Rule(s, kProc, 1310, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"all";
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act1311 = Rule(s, kProc, 1311, [&] {
        return CodesEnd(s, u"05") && s.mark(-2) == kMarkNumeral && s.PendingWord == u"from";
      }))
    s.PendingWord = u"of";
  if (auto act1312 = Rule(s, kProc, 1312, [&] {
        return Cur(s) == u"referring" && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"to ");
      })) {
    return FinishWithWordsBeforePrevious(s, u"referring ");
  }
  return false;
}

}  // namespace

bool AgreementAndMergeRules(State& s) {
  return AgreementRules(s) || NameAndNumeralMerges(s) || PossessiveMerges(s);
}

}  // namespace kelvor::fien
