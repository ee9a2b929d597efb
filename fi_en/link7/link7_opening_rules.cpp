// Link-7 opening rules: a passive participle after a genitive agent, a
// numeral between a preposition-led noun and its noun, -ksi forms looked up
// again, genitive nouns joined to the genitive before them, company names,
// nouns in parentheses, dictionary senses that the context corrects, verbs
// after a modal or a pending word, and "oak" read as "january".
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link7/link7_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink7Proc;

// Finnish words the dictionary gives as nouns that stand here as verbs.
struct VerbReading {
  std::u16string_view token;
  std::u16string_view verb;
};
constexpr VerbReading kVerbReadings[] = {
    {u"takaa", u"guarantee"},
    {u"lataa", u"load"},
    {u"uhkaa", u"threaten"},
};

bool IsPossessiveSuffixed(std::u16string_view word) { return EndingInList(u" nsa nsä ", word, 3); }

// Passive participles, numeral phrases, -ksi re-lookups and genitive joins.
bool Link7OpeningJoinRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && s.mark(-2) == kMarkGenitive;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return CodesEnd(s, u"0105") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"prNu";
      })) {
    // "of the house" + "two" + "room": "two rooms of the house".
    s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    SetMarkRel(s, 2, kNoMark);
    return true;
  }
  if (const RuleScope acts103(s); acts103.When(Rule(s, kProc, 103,
                                                    [&] {
                                                      return s.CodeString == u"010301" &&
                                                             s.CurrentClass > kClassName &&
                                                             s.mark(-6, 6) == u"prpt  ";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") &&
               EndsWith(s.CurrentToken, u"ksi") && s.CurrentClass == kClassOther &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // The -ksi form looked up once more without its ending; the new
    // translation stays one slot on, where the separator will go.
    s.LookupKey = s.CurrentToken;
    s.FoundFlag = 0;
    LookUpWord(s, 3, u"");
    if (s.FoundFlag > 0) {
      s.TargetIndex -= 1;
      if (s.CurrentClass == kClassModifier) {
        AppendCode(s, kCodeAbsorbed);
        return true;
      }
    }
  }
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0 && EndsWith(s.slot(-2), u" and");
      })) {
    return FinishMatchedFoldedWithSeparatorMarked(s, kMarkGenitive);
  }
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return !CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act108 = Rule(s, kProc, 108, [&] { return BeginsWithCapital(s.token(0)) && s.token(2) == u"Oy:n"; })) {
    SetCur(s, Cur(s) + u" Ltd");
    s.SourceIndex += 2;
    s.setGenitive(0, 1);
  }
  if (auto act109 = Rule(s, kProc, 109, [&] { return Cur(s) == u"head" && s.token(1) == u"- "; }))
    SetCur(s, u"main");
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return StartsWith(Cur(s), u"by ") && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"with ");
      })) {
    s.CurrentClass = kClassOther;
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
    FoldWithSeparator(s);
    return true;
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && TrimView(s.slot(-1)) == u"(" &&
               TrimView(s.token(1)) == u")";
      })) {
    // The ")" follows as the separator of the joined slot.
    FoldIntoPrevious(s, s.slot(-2) + u" (" + Cur(s));
    return true;
  }
  if (auto act112 = Rule(s, kProc, 112, [&] {
        return s.token(1) == u" " && CodesEnd(s, u"01") && s.PendingWord.empty() &&
               InWordList(s.FinnishPostpositions, s.token(2)) && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0;
      }))
    AbsorbPrevious(s);
  for (const VerbReading& r : kVerbReadings) {
    if (auto act113 = Rule(s, kProc, 113, [&] {
          return s.TargetIndex > 2 && s.PreviousClass != kClassModifier &&
                 s.CurrentToken == r.token && s.genitive(-2) == 0;
        })) {
      SetCur(s, r.verb);
      s.CurrentClass = kClassVerb;
      s.PluralFlag = 1;
    }
  }
  return false;
}

// Context senses, agents in "by", "yli" and verbs after modals.
bool Link7OpeningSenseRules(State& s) {
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"bait" && s.CurrentToken == u"syötti";
      })) {
    ReadAsPastVerb(s, u"feed");
  }
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return CodesEnd(s, u"0388") && s.PendingWord == u"from" &&
               EndingInList(u" lta ltä ", s.CurrentToken, 3) && s.CurrentClass == kClassModifier &&
               s.slot(-4) == u"impact on";
      })) {
    s.setSlot(-4, u"seem");
    s.PendingWord.clear();
  }
  if (auto act116 = Rule(s, kProc, 116,
           [&] { return LowerIs(Cur(s), u"coil") && StartsWith(s.TypedWord, u"K"); }))
    SetCur(s, u"Department of Work and Pensions");
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"points" && s.CurrentToken == u"kohteita" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    ReadAsPluralNoun(s, u"base");
  }
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") && s.mark(-2) == kMarkGenitive;
      })) {
    // "the father" + "made by": "made by the father".
    return FinishInFrontOfPrevious(s, s.slot(-1));
  }
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"rise" && s.CurrentToken == u"nousua" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
  }
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return CodesEnd(s, u"0103") && EndsWith(s.CurrentToken, u"sti") &&
               s.CurrentClass == kClassModifier;
      }))
    s.CurrentClass = kClassPhrase;
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"over" && s.CurrentToken == u"yli" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWithWordsBeforePrevious(s, u"over the ");
  }
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && EndsWith(s.token(-2), u"sesti");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && !EndsWith(s.token(-2), u"sen") && s.mark(-2) == kMarkGenitive &&
               NotUpperStart(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" and") && s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && s.HeldPhraseVerb.empty() &&
               s.HeldVerb.empty() && !s.PreviousPendingWord.empty() && s.TargetIndex > 4 &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               InWordList(u" can cannot should ", s.slot(-4));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act126 = Rule(s, kProc, 126, [&] {
        return CodesEnd(s, u"01") && s.CurrentToken == s.Headword && s.PendingWord.empty() &&
               s.HeldPhraseVerb.empty() && s.HeldVerb.empty() && !s.PreviousPendingWord.empty() &&
               s.SourceIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  return false;
}

// "to be" phrases, possessive suffixes, held verbs, "oak" and verbs after a
// pronoun or "of the".
bool Link7OpeningPhraseRules(State& s) {
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == u"to be" &&
               EndsWith(s.CurrentToken, u"ksi") && s.CurrentClass == kClassModifier &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkGenitive && s.slot(-2) == u"and";
      })) {
    return FinishMatchedJoinedWithAndFourBack(s);
  }
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               EndingInList(u" llista llistä ", s.token(-2), 6);
      }))
    MergeWithSeparator(s);
  if (const RuleScope acts130(s); acts130.When(Rule(s, kProc, 130,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             StartsWith(Cur(s), u"to be ") &&
                                                             EndsWith(s.CurrentToken, u"ksi") &&
                                                             s.CurrentClass == kClassOther;
                                                    }) &&
                                               RunTested(s, FixPrepositionalPhrase)))
    return true;
  if (auto act131 = Rule(s, kProc, 131, [&] {
        return s.PendingWord.empty() && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && EndsWith(s.slot(-2), u" have");
      }))
    s.VerbForm = 2;
  if (auto act132 = Rule(s, kProc, 132, [&] {
        return CodesEnd(s, u"05") && StartsWith(s.slot(-2), u"to be ") &&
               EndsWith(s.token(-2), u"ksi");
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act133 = Rule(s, kProc, 133, [&] {
        return CodesEnd(s, u"05") && s.slot(-2) == u"older" && s.CurrentClass == kClassVerb;
      })) {
    s.setSlot(-2, u"parent");
    SetCodeRel(s, -2, u"01");
  }
  if (auto act134 = Rule(s, kProc, 134, [&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() && s.CurrentClass > kClassName;
      })) {
    PlaceHeldPhraseVerbInPrevious(s);
  }
  if (auto act135 = Rule(s, kProc, 135, [&] { return Cur(s) == u"The part"; })) SetCur(s, u"some");
  if (auto act136 = Rule(s, kProc, 136, [&] {
        return CodesEnd(s, u"88") && IsPossessiveSuffixed(s.CurrentToken) &&
               s.PendingWord.empty() && IsNounClass(s.CurrentClass);
      })) {
    MatchCapitalisationAndPlural(s);
    if (!s.PendingWord.empty()) SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"memory" && s.CurrentToken == u"muisti" &&
               s.mark(-2) == kNoMark;
      })) {
    ReadAsPastVerb(s, u"remember");
  }
  if (auto act138 = Rule(s, kProc, 138, [&] {
        return CodesEnd(s, u"03") && s.PendingWord == u"from" &&
               EndingInList(u" lta ltä ", s.CurrentToken, 3) && StartsWith(s.token(-2), u"kuulo");
      }))
    s.PendingWord.clear();
  if (auto act139 = Rule(s, kProc, 139,
           [&] { return StartsWith(Cur(s), u"have ") && s.PreviousPluralFlag == 0; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"have ", u"has "));
  if (auto act140 = Rule(s, kProc, 140, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"as" && IsPossessiveSuffixed(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act141 = Rule(s, kProc, 141, [&] { return LowerIs(Cur(s), u"oak") && s.token(1) == u"- "; })) {
    // "tammi- ja helmikuu": the first half of a month name.
    SetCur(s, u"january");
    if (s.token(2) == u"ja") {
      SetCur(s, Cur(s) + u" and");
      s.SourceIndex += 2;
      s.setGenitive(0, 1);
    }
  }
  if (auto act142 = Rule(s, kProc, 142,
           [&] { return Left(Lower(Cur(s)), 4) == u"oak " && Contains(s.CurrentToken, u"-"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"oak", u"january"));
  if (auto act143 = Rule(s, kProc, 143, [&] {
        return Cur(s) == u"for years" && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"from ");
      }))
    SetCur(s, u"to the year");
  if (auto act144 = Rule(s, kProc, 144, [&] {
        return InWordList(u" i you we they he she it ", s.PendingWord) &&
               s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act145 = Rule(s, kProc, 145,
           [&] { return Cur(s) == u"dropped" && s.TargetIndex > 2 && s.token(-1) != u" "; })) {
    ReadAsPastVerb(s, u"calculate");
  }
  if (auto act146 = Rule(s, kProc, 146, [&] {
        return CodesEnd(s, u"0388") && s.Headword == s.CurrentToken &&
               s.CurrentClass == kClassVerb && Contains(s.slot(-2), u"of the");
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act147 = Rule(s, kProc, 147, [&] {
        return s.Headword == s.CurrentToken && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               Contains(s.slot(-2), u"of the") && EndsWith(s.token(-2), u"minen");
      })) {
    return FinishPrefixedWith(s, u"will ", u"03");
  }
  return false;
}

}  // namespace

bool Link7OpeningRules(State& s, Link7Run&) {
  if (Link7OpeningJoinRules(s)) return true;
  if (Link7OpeningSenseRules(s)) return true;
  return Link7OpeningPhraseRules(s);
}

}  // namespace kelvor::fien
