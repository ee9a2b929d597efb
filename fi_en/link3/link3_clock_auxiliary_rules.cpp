// Rules of the third link for "class" and number words after a number,
// genitive adpositions, clock times after "clock", "and" joined to the noun
// before it, participles carrying a case preposition, "have"/"has" before a
// past participle, "don't", a repeated pending word, capitalised pairs
// completed as names, participle clauses before "and", "but not", "him"
// after a verb, the future after a subject pronoun, "had to" and a
// sentence-initial "did" holding its verb back.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/genitive_subject.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// Rules 1 to 15: true when one ended the word.
bool Link3ClockJoinRules(State& s) {
  if (auto act1001 = Rule(s, kProc, 1001, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"class" && s.mark(-2) == kMarkNumeral;
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act1002 = Rule(s, kProc, 1002,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"over" && s.mark(-2) == kMarkGenitive; }))
    s.CurrentClass = kClassAdposition;
  if (auto act1003 = Rule(s, kProc, 1003, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.TypedWord == s.Headword &&
               s.mark(-2) == kMarkGenitive && s.token(1) == u", ";
      })) {
    AppendCode(s, u"01");
    AbsorbPrevious(s);
    return true;
  }
  if (auto act1004 = Rule(s, kProc, 1004, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndingInList(u" laisen läisen ", s.token(-2), 6);
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act1005 = Rule(s, kProc, 1005, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"on the edge" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"on the edge of");
    s.CurrentClass = kClassAdposition;
  }
  // "kello 8": "at 08:00"; the hour token is used up.
  if (auto act1006 = Rule(s, kProc, 1006, [&] {
        return Cur(s) == u"clock" && NumericValue(s.token(2)) > 0 && !ClockTime(s.token(2)).empty();
      })) {
    SetCur(s, u"at " + ClockTime(s.token(2)));
    s.SourceIndex += 2;
  }
  if (auto act1007 = Rule(s, kProc, 1007, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" and") && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act1008 = Rule(s, kProc, 1008, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act1009 = Rule(s, kProc, 1009,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1; })) {
    std::u16string previous = ReplaceAll(s.slot(-2), u" do ", u" have ");
    s.setSlot(-2, ReplaceAll(previous, u" does ", u" has "));
  }
  if (auto act1010 = Rule(s, kProc, 1010, [&] { return Cur(s) == u"against" && s.TypedWord == u"vastaan"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act1011 = Rule(s, kProc, 1011, [&] {
        return s.TargetIndex > 2 && s.CurrentClass != kClassVerb && s.slot(-2) == u"don't";
      })) {
    s.setSlot(-2, u"not");
    SetCodeRel(s, -2, kCodeNegation);
  }
  if (auto act1012 = Rule(s, kProc, 1012,
           [&] { return s.CurrentClass == kClassGenitiveEntry && s.token(0) == u"tämän"; })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act1013 = Rule(s, kProc, 1013, [&] {
        return !s.PendingWord.empty() && !s.PreviousPendingWord.empty() &&
               StartsWith(s.PendingWord, s.PreviousPendingWord + u" ");
      }))
    s.PendingWord = s.PreviousPendingWord;
  if (auto act1014 = Rule(s, kProc, 1014, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) && !Contains(s.slot(-2), u" ") &&
               NotUpperStart(s.token(-2)) && s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act1015 = Rule(s, kProc, 1015, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && Cur(s) == s.TypedWord &&
               s.token(1) == u" " && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  return false;
}

// Rules 16 to 31.
bool Link3CoordinationAuxiliaryRules(State& s) {
  if (auto act1016 = Rule(s, kProc, 1016, [&] { return CodesEnd(s, u"010301") && Cur(s) == u"and"; })) {
    if (RunTested(s, RewriteParticipleClause) || WordFinished(s)) return true;
  }
  if (auto act1017 = Rule(s, kProc, 1017, [&] { return CodesEnd(s, u"01") && Cur(s) == u"and"; })) {
    FoldIntoPrevious(s, s.slot(-2) + u" and");
    return true;
  }
  // "mutta ei": "but" and a negation slot of its own.
  if (auto act1018 = Rule(s, kProc, 1018, [&] { return Cur(s) == u"but not"; })) {
    SplitOffNegation(s, u"but", u"not");
    return true;
  }
  if (auto act1019 = Rule(s, kProc, 1019, [&] {
        return s.TargetIndex > 1 && BeginsWithCapital(s.token(0)) && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act1020 = Rule(s, kProc, 1020, [&] { return CodesEnd(s, u"03") && Cur(s) == u"he"; }))
    SetCur(s, u"him");
  if (auto act1021 = Rule(s, kProc, 1021, [&] { return CodesEnd(s, u"29") && StartsWith(Cur(s), u"is "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"will be "));
  if (auto act1022 = Rule(s, kProc, 1022, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.PendingWord == u"is";
      }))
    s.PendingWord = u"will be";
  if (auto act1023 = Rule(s, kProc, 1023, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.PendingWord == u"is being";
      }))
    s.PendingWord = u"will be";
  if (auto act1024 = Rule(s, kProc, 1024, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               EndsWith(s.slot(-4), u" am");
      }))
    s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u" am", u" have"));
  if (auto act1025 = Rule(s, kProc, 1025, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && StartsWith(s.slot(-2), u"to be ") &&
               EndsWith(s.token(-2), u"ni");
      }))
    AbsorbPrevious(s);
  if (auto act1026 = Rule(s, kProc, 1026, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.slot(-2) == u"held" && s.token(-2) == u"piti";
      })) {
    s.setSlot(-2, u"had to");
    // Departs from the rule above, which leaves the possessive of a genitive
    // pronoun before the new "had to" ("your had to call"): it is the subject.
    GenitivePronounBeforeNewModal(s, kProc, 90005);
  }
  if (auto act1027 = Rule(s, kProc, 1027, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 2;
      }))
    s.setSlot(-2, ReplaceAll(s.slot(-2), u" is ", u" has "));
  if (auto act1028 = Rule(s, kProc, 1028, [&] { return s.TargetIndex == 1 && StartsWith(Cur(s), u"did "); })) {
    s.HeldVerb = Mid(Cur(s), 5);
    SetCur(s, u"did");
    s.CodeString = kCodeAbsorbed;
    return true;
  }
  if (auto act1029 = Rule(s, kProc, 1029, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkPastParticiple && !s.token(0).empty() &&
               Right(s.token(-2), 1) == Right(s.token(0), 1);
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act1030 = Rule(s, kProc, 1030,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2; }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"do not", u"have not"));
  if (auto act1031 = Rule(s, kProc, 1031, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.NumberWords, Cur(s)) &&
               s.mark(-2) == kMarkNumeral;
      })) {
    if (s.genitive(0) > 0) SetMarkRel(s, -2, kMarkGenitive);
    FoldWithBlank(s);
    return true;
  }
  return false;
}

}  // namespace

bool Link3ClockAuxiliaryRules(State& s) {
  if (Link3ClockJoinRules(s)) return true;
  return Link3CoordinationAuxiliaryRules(s);
}

}  // namespace kelvor::fien
