// Link-6 rules for merges with "eri"/"ensi", participle attributes handed
// to the participle rules, the second genitive of an "and" pair, "will not"
// for a negated future, verbs after "to be" and " of", and the closing
// fixed senses of the link.
#include <string>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link6/link6_actions.h"
#include "fi_en/link6/link6_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink6Proc;

// Merges, participles and genitive pairs; true when a rule ended the word.
bool Link6MergeParticipleRules(State& s) {
  if (auto act901 = Rule(s, kProc, 901,
           [&] { return IsNounClass(s.CurrentClass) && s.SourceIndex > 2 && s.TargetIndex > 2; })) {
    // "eri maat", "ensi viikko": the modifier and the noun go on as one.
    if (InRange([&] { return s.slot(-2) == u"different" && s.token(-2) == u"eri"; }))
      MergeWithSeparator(s);
    if (InRange([&] { return s.slot(-2) == u"next" && s.token(-2) == u"ensi"; })) MergeWithSeparator(s);
  }
  if (auto act902 = Rule(s, kProc, 902, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"as" && StartsWith(Cur(s), u"is ") &&
               EndsWith(Cur(s), u"ing") && s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, u"as the " + s.slot(-2));
    s.PendingWord.clear();
  }
  if (auto act903 = Rule(s, kProc, 903, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.mark(-2) == kMarkNumeral;
      })) {
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
  }
  if (const RuleScope acts905(s); acts905.When(Rule(s, kProc, 905,
                                                    [&] {
                                                      return s.CodeString == u"0103" &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0 &&
                                                             s.mark(-4, 4) == u"prpt";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act906 = Rule(s, kProc, 906, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.PreviousPluralFlag == 0 && s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (const RuleScope acts907(s);
      acts907.When(Rule(s, kProc, 907,
                        [&] {
                          return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 &&
                                 s.mark(-4, 4) == u"  pp" && EndsWith(s.slot(-2), u" by");
                        }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return s.CodeString == u"01" && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && IsCasePreposition(s, s.PreviousPendingWord);
      }))
    SetMarkRel(s, -2, kMarkPreposition);
  if (auto act909 = Rule(s, kProc, 909, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord.empty() && !s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u" and");
      }))
    AbsorbPrevious(s);
  if (auto act910 = Rule(s, kProc, 910, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"by ") && EndsWith(Cur(s), u"ing");
      })) {
    // "by selling the house": the phrase before its object, coded as a
    // whole.
    return FinishInFrontOfPrevious(s, s.slot(-1));
  }
  if (auto act911 = Rule(s, kProc, 911, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.Headword == s.CurrentToken &&
               NegationSlot(s) == 0 && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishAsToInfinitive(s);
  }
  for (const auto& [rule, modifier] : {std::pair{91201, false}, std::pair{91202, true}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, modifier = modifier] {
          const bool word_class =
              modifier ? s.CurrentClass == kClassModifier : IsNounClass(s.CurrentClass);
          return CodesEnd(s, u"0188") && word_class && s.genitive(0) > 0 && s.slot(-2) == u"and" &&
                 s.mark(-4) == kMarkGenitive;
        })) {
      // "the city's and the state's": the second genitive joins the first.
      MatchCapitalisationAndPlural(s);
      s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
      DropLastCode(s);
      s.TargetIndex -= 4;
      return true;
    }
  }
  if (auto act913 = Rule(s, kProc, 913, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") &&
               LastLettersIn(u" van vän ", s.CurrentToken, 3) && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    return FinishWith(s, u"05");
  }
  if (auto act914 = Rule(s, kProc, 914, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"has been ") && s.PreviousPluralFlag > 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"has been ", u"have been "));
    return FinishWith(s, u"03");
  }
  if (auto act915 = Rule(s, kProc, 915, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") &&
               s.PreviousPendingWord == u"to be";
      })) {
    SetCur(s, ReplaceAll(Cur(s), u" be ", u" "));
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
    FoldWithSeparator(s);
    return true;
  }
  if (auto act916 = Rule(s, kProc, 916, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.slot(-1) == u" " &&
               (StartsWith(s.slot(-2), u"is not ") || StartsWith(s.slot(-2), u"are not "));
      })) {
    // A negated present before a verb is a negated future: "will not go".
    for (const std::u16string_view negated : {u"is not", u"are not"})
      if (StartsWith(s.slot(-2), std::u16string(negated) + u" "))
        s.setSlot(-2, ReplaceWholeWords(s.slot(-2), negated, u""));
    SetCur(s, u"will not " + Cur(s));
    return FinishWith(s, u"03");
  }
  return false;
}

// Word fixes, coordination after a hyphen and the closing senses; true when
// a rule ended the word.
bool Link6ClosingSenseRules(State& s) {
  if (auto act917 = Rule(s, kProc, 917, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.slot(-2) == u"others";
      }))
    s.setSlot(-2, u"other");
  if (auto act918 = Rule(s, kProc, 918, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               EndsWith(s.slot(-2), u" of");
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u" the " + Cur(s));
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act919 = Rule(s, kProc, 919, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               EndsWith(s.slot(-2), u" be");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" be", u" have"));
  if (auto act920 = Rule(s, kProc, 920, [&] { return s.genitive(0) > 0; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act921 = Rule(s, kProc, 921, [&] {
        return s.TargetIndex > 2 && IsEntryOf(u" and or ", Cur(s)) && s.token(-1) == u"- ";
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act922 = Rule(s, kProc, 922, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"once again" && Contains(s.slot(-2), u" being ");
      })) {
    FoldIntoPrevious(s, ReplaceAll(s.slot(-2), u" being ", u" once again being "));
    return true;
  }
  if (auto act923 = Rule(s, kProc, 923, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(2) == u"ja" && s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + s.slot(-1) + Cur(s) + u" and");
    SetCodeRel(s, 0, u"01");
    s.SourceIndex += 2;
    return true;
  }
  if (auto act924 = Rule(s, kProc, 924, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(2) == u"ja";
      })) {
    if (s.mark(-2) == kMarkGenitive)
      s.setSlot(-2, s.slot(-2) + std::u16string(PossessiveEnding(s)));
    MatchCapitalisationAndPlural(s);
    TakeNextSourceWordAs(s, u" and");
    return FinishWith(s, u"01");
  }
  if (auto act925 = Rule(s, kProc, 925, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               LowerIs(s.slot(-2), u"them");
      }))
    s.setSlot(-2, u"these");
  if (auto act926 = Rule(s, kProc, 926, [&] {
        return s.TargetIndex > 2 && s.PendingWord.empty() && s.CurrentClass < kClassOther;
      })) {
    if (InRange([&] {
          return StartsWith(s.slot(-2), u"to be ") && s.CurrentClass == kClassVerb &&
                 s.Headword == s.CurrentToken;
        })) {
      SetCur(s, u"to " + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
    if (s.CurrentClass == kClassVerb && EndsWith(s.slot(-2), u" of"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" of", u""));
  }
  if (auto act927 = Rule(s, kProc, 927,
           [&] { return StartsWith(Cur(s), u"when ") && EndsWith(Cur(s), u"ing"); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"when ", u""));
    s.PendingWord = u"as";
    s.CurrentClass = kClassName;
  }
  if (auto act928 = Rule(s, kProc, 928, [&] {
        return !CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.PendingWord == u"would";
      })) {
    return FinishPrefixedWith(s, u"would ", u"03");
  }
  if (auto act929 = Rule(s, kProc, 929, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"referring" && s.PreviousPendingWord == u"to";
      }))
    s.CurrentClass = kClassName;
  if (auto act930 = Rule(s, kProc, 930, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act931 = Rule(s, kProc, 931, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && NotUpperStart(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act932 = Rule(s, kProc, 932, [&] {
        return CodesEnd(s, u"0398") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    // The determiner's slot takes "the" and the noun, which goes on.
    s.setGenitive(0, 0);
    MergeAndGoOn(s, u"the " + Cur(s));
    s.setGenitive(0, 1);
  }
  if (auto act933 = Rule(s, kProc, 933, [&] { return Cur(s) == u"then" && NumericValue(s.token(2)) > 0; }))
    SetCur(s, u"since");
  if (auto act934 = Rule(s, kProc, 934, [&] { return StartsWith(Cur(s), u"by ") && EndsWith(Cur(s), u"ing"); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act935 = Rule(s, kProc, 935, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && Cur(s) == u"function" &&
               s.CurrentToken == u"toimia";
      })) {
    ReadAsPluralNoun(s, u"task");
  }
  if (auto act936 = Rule(s, kProc, 936, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassPhrase && EndsWith(Cur(s), u" by") &&
               LastLettersIn(u" man män ", s.CurrentToken, 3) && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" by", u""));
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act937 = Rule(s, kProc, 937, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"pay" && s.CurrentClass == kClassVerb &&
               !s.PreviousPendingWord.empty();
      }))
    SetCur(s, u"cost");
  if (auto act938 = Rule(s, kProc, 938,
           [&] { return CodesEnd(s, u"05") && Cur(s) == u"once" && s.mark(-2) == kMarkNumeral; }))
    SetCur(s, u"time");
  if (auto act939 = Rule(s, kProc, 939, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == u"from" && Cur(s) == u"starting" &&
               s.CurrentToken == u"alkaen";
      })) {
    return FinishWithWordsBeforePrevious(s, u"starting ");
  }
  return false;
}

}  // namespace

bool Link6MergeClosingRules(State& s) {
  return Link6MergeParticipleRules(s) || Link6ClosingSenseRules(s);
}

}  // namespace kelvor::fien
