// The first run of link 15: the English progressive, object pronouns behind
// their verbs, perfect and passive participles, nouns joined when they carry
// the same preposition, do-questions with a held verb, "has"/"have"
// agreement, a few fixed words, genitive phrases rebuilt with "the ... of",
// "'s" or "'", and adpositions put in front of their nouns.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link15/link15_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink15Proc;

// Finnish genitive words that the lookup does not give as genitives.
constexpr TranslationRow kFixedGenitives[] = {
    {118, u"monen", u"many", kClassModifier},
    {119, u"Varman", u"Varma", kClassName},
};

// The English genitive ending after the previous word's number.
std::u16string_view GenitiveEnding(const State& s) {
  return s.PreviousPluralFlag == 0 ? u"'s" : u"'";
}

}  // namespace

bool Link15ProgressiveAndPronounRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] { return s.CurrentClass == kClassVerb && s.IngFormFlag > 0; })) {
    // A Finnish -massa/-mässä form after a noun is the progressive.
    MakeIngForm(s);
    if (InRange([&] {
          return CodesEnd(s, u"01") && LastLettersIn(u" massa mässä ", s.CurrentToken, 5);
        }))
      SetCur(s, (s.PreviousPluralFlag == 0 ? u"is " : u"are ") + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act103 = Rule(s, kProc, 103,
           [&] { return s.TargetIndex > 2 && EndsWith(s.slot(-2), u"people"); }))
    s.PreviousPluralFlag = 1;
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) &&
               IsEntryOf(u" me you us them him her ", s.slot(-2));
      })) {
    // The object pronoun goes behind its verb.
    SetCur(s, Cur(s) + u" " + s.slot(-2));
    s.setSlot(-2, u"");
    s.PluralFlag = 1;
  }
  if (auto act105 = Rule(s, kProc, 105,
           [&] { return Cur(s) == u"along with" && !s.PreviousPendingWord.empty(); }))
    SetCur(s, u"included");
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return IsNounClass(s.CurrentClass) && s.PreviousClass == kClassAdposition;
      })) {
    AbsorbPrevious(s);
    s.setSlot(-1, u", ");
    s.setGenitive(-2, 0);
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && !s.PendingWord.empty() &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               TwoBeforeLast(s.CurrentToken) == TwoBeforeLast(s.token(2));
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (const RuleScope acts108(s); acts108.When(Rule(s, kProc, 108,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.mark(-4, 4) == u"prpp";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to have ") &&
               !s.PreviousPendingWord.empty();
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) &&
               EndsWith(s.slot(-2), u" be");
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               s.PreviousPendingWord == s.PendingWord && IsNounClass(s.CurrentClass);
      })) {
    // Two nouns with the same preposition are one phrase.
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act112 = Rule(s, kProc, 112, [&] { return !s.HeldPhraseVerb.empty(); })) {
    s.HeldVerb = s.HeldPhraseVerb;
    s.HeldPhraseVerb.clear();
  }
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return Cur(s) == u"do" && !s.HeldVerb.empty() && s.sentenceIsQuestion();
      })) {
    if (StartsWith(s.HeldVerb, u"be ")) {
      SetCur(s, u"is");
      s.HeldVerb = ReplaceWholeWords(s.HeldVerb, u"be ", u"");
    }
    return FinishWith(s, kCodeAbsorbed);
  }
  // Only the trailing "for" goes: one inside the phrase belongs to it.
  if (auto act114 = Rule(s, kProc, 114, [&] { return EndsWith(Cur(s), u" for") && s.token(1) != u" "; }))
    SetCur(s, WithoutTrailing(Cur(s), u" for"));
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return StartsWith(Cur(s), u"has ") && s.PluralisedPosition + 2 == s.TargetIndex;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"has ", u"have "));
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return EndsWith(s.PendingWord, u" his") && s.TrackedPossessive == u"her";
      }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" his", u" her");
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return IsNounClass(s.PreviousClass) && s.PluralisedPosition + 2 != s.TargetIndex &&
               StartsWith(Cur(s), u"have ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"have ", u"has "));
  RunRuleRows(
      s, kProc, kFixedGenitives,
      [&](const TranslationRow& row) { return s.tokenRefRel(0) == row.looks_for; },
      [&](const TranslationRow& row) {
        SetCur(s, row.writes);
        s.CurrentClass = row.word_class;
        s.setGenitive(0, 1);
      });
  if (auto act120 = Rule(s, kProc, 120,
           [&] { return s.TargetIndex == 1 && LowerIs(s.token(0), u"kannattaa"); })) {
    SetCur(s, u"worth");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act121 = Rule(s, kProc, 121,
           [&] { return EndsInDigit(Cur(s)) && s.token(2) == u"prosenttiin"; })) {
    TakePerCentWithTo(s);
  }
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               SameLower(Cur(s), s.token(0)) && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act123 = Rule(s, kProc, 123,
           [&] { return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to have "); })) {
    ReadAsGenitiveModifierWithout(s, u"to have ");
  }
  if (auto act124 = Rule(s, kProc, 124, [&] { return CodesEnd(s, u"03") && s.PendingWord == u"to have"; })) {
    s.PendingWord.clear();
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
    ReadAsGenitiveModifier(s);
  }
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && s.genitive(-2) > 0 && NotUpperStart(s.token(-2));
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  return false;
}

bool Link15GenitiveJoinRules(State& s) {
  if (auto act126 = Rule(s, kProc, 126,
           [&] { return IsNounClass(s.CurrentClass) && s.token(1) != u" "; })) {
    // A clause ends here: its auxiliary no longer counts.
    const int p = FirstCodeSlot(s, u"95");
    if (p > 0) AbsorbSlot(s, p);
  }
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) &&
               !EndsWith(Cur(s), u" by") && s.VerbForm == 0 && s.genitive(-2) > 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PreviousPendingWord == s.TrackedPossessive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"the " + Cur(s) + u" of " + s.slot(-2));
    SetMarkRel(s, 0, kNoMark);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(s.FinnishPostpositions, s.token(2)) && s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act130 = Rule(s, kProc, 130, [&] {
        if (!(CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.genitive(0) == 0 &&
              s.VerbForm == 0 && s.PendingWord.empty()))
          return false;
        const std::u16string before = s.token(-2);
        return before == u"ihmiset" || EndsWith(before, u"t");
      }))
    return FinishWith(s, u"03");
  if (auto act131 = Rule(s, kProc, 131, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && Contains(s.slot(-2), u"'");
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishWith(s, u"01");
  }
  if (auto act132 = Rule(s, kProc, 132, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.PreviousClass) &&
               !s.PreviousPendingWord.empty();
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act133 = Rule(s, kProc, 133, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               !Contains(Cur(s), u" ");
      })) {
    // The adposition goes in front of its noun.
    std::u16string noun = s.slot(-2);
    if (StartsWith(noun, u"from the ")) noun = ReplaceWholeWords(noun, u"from the ", u"");
    std::u16string_view joiner = s.PreviousPendingWord.empty() ? u" the " : u" ";
    if (BeginsWithCapital(noun)) joiner = u" ";
    FoldIntoPrevious(s, Cur(s) + std::u16string(joiner) + noun);
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (const RuleScope acts134(s);
      acts134.When(Rule(s, kProc, 134,
                        [&] {
                          return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 &&
                                 !s.PreviousPendingWord.empty() && s.slot(-1) != u" ";
                        }) ||
                   Rule(s, kProc, 135, [&] {
                     return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
                            s.PendingWord.empty() && s.genitive(0) == 0 &&
                            !s.PreviousPendingWord.empty() && s.slot(-1) != u" ";
                   }))) {
    MatchCapitalisationAndPlural(s);
    return FinishWith(s, u"01");
  }
  if (auto act136 = Rule(s, kProc, 136, [&] {
        return Cur(s) == u"avoid" && s.token(0) == u"karttaa" && s.token(1) != u" ";
      })) {
    SetCur(s, u"a map");
    return FinishWith(s, u"01");
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act138 = Rule(s, kProc, 138, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      }))
    return FinishWith(s, u"05");
  if (auto act139 = Rule(s, kProc, 139, [&] {
        return CodesEnd(s, u"0101") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"  g1";
      })) {
    const std::u16string_view ending = GenitiveEnding(s);
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + std::u16string(ending) + u" " + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act140 = Rule(s, kProc, 140,
           [&] { return s.CurrentClass == kClassModifier && !s.PendingWord.empty(); })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    return FinishWith(s, u"05");
  }
  if (auto act141 = Rule(s, kProc, 141, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    const std::u16string_view code = s.PreviousPendingWord.empty() ? u"03" : u"05";
    ConjugateEnglishVerb(s);
    SetMarkRel(s, 0, kMarkPastParticiple);
    return FinishWith(s, code);
  }
  if (auto act142 = Rule(s, kProc, 142, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && EndsWith(Cur(s), u" by");
      })) {
    SetCur(s, WithoutTrailing(Cur(s), u" by"));
    ConjugateEnglishVerb(s);
    SetMarkRel(s, 0, kMarkPastParticiple);
    SetCur(s, Cur(s) + u" by");
    return FinishWith(s, u"03");
  }
  if (auto act143 = Rule(s, kProc, 143, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(-1) == u" -" && s.mark(-2) == kNoMark;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act144 = Rule(s, kProc, 144, [&] { return s.PendingWord == u"his"; }))
    s.PendingWord = s.TrackedPossessive;
  if (auto act145 = Rule(s, kProc, 145, [&] {
        return !s.PendingWord.empty() && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsEntryOf(u" was were ", s.PendingWord) && s.token(2) == u"jo";
      })) {
    s.PendingWord += u" already";
    s.SourceIndex += 2;
  }
  if (auto act146 = Rule(s, kProc, 146, [&] { return Cur(s) == u"women"; })) {
    s.TrackedPossessive = u"her";
    ReadAsPluralNoun(s, u"woman");
  }
  if (auto act147 = Rule(s, kProc, 147, [&] {
        return s.TargetIndex == 5 && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty() && s.sentenceIsQuestion();
      })) {
    // The past of a short question goes into its "do".
    if (EndsWith(s.slotAt(1), u" do")) {
      s.setSlotAt(1, ReplaceWholeWords(s.slotAt(1), u" do", u" did"));
      s.VerbForm = 0;
    }
    if (EndsWith(s.slotAt(1), u" does")) {
      s.setSlotAt(1, ReplaceWholeWords(s.slotAt(1), u" does", u" did"));
      s.VerbForm = 0;
    }
  }
  if (auto act148 = Rule(s, kProc, 148, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    const std::u16string_view ending = s.PreviousPluralFlag > 0 ? u"'" : u"'s";
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + std::u16string(ending) + u" " + Cur(s));
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act149 = Rule(s, kProc, 149, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && !s.PreviousPendingWord.empty() &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishWith(s, u"01");
  }
  return false;
}

}  // namespace kelvor::fien
