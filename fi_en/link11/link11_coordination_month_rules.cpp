// Link-11 rules for coordinated nouns, capitals, measures, perfect
// auxiliaries, possessive determiners, simple pasts and case-preposition
// joins; then "between" pairs, month phrases, agents, infinitives, years,
// possessives before a genitive, word classes and bracketed nouns.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link11/link11_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink11Proc;

constexpr char16_t kPossessives[] = u" my your our their his her its ";

// Joins the current noun to the coordination two and four slots back: slot
// t-4 + " " + the conjunction + the separator + the noun, the conjunction's
// code dropped. The word is finished.
void JoinCoordinatedNoun(State& s) {
  const int t = s.TargetIndex;
  MatchCapitalisationAndPlural(s);
  s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
  s.TargetIndex = t - 4;
  DropLastCode(s);
}

// A form of "be" at the end of a slot turned into the form of "have" of a
// perfect.
std::u16string PerfectOfClosingBe(std::u16string text) {
  if (EndsWith(text, u" am")) text = ReplaceClosing(text, u" am", u" have");
  if (EndsWith(text, u" is")) text = ReplaceClosing(text, u" is", u" has");
  if (EndsWith(text, u" are")) text = ReplaceClosing(text, u" are", u" have");
  return text;
}

// Adpositions, coordinated nouns, capitals, measures, auxiliaries and word
// codes; true when a rule ended the word.
bool Link11CoordinatedAuxiliaryRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassAdposition && s.token(-1) != u" ";
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-4) > 0 && IsEntryOf(u" and or ", s.slot(-2));
      })) {
    JoinCoordinatedNoun(s);
    return true;
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.mark(-4) == kNoMark && IsEntryOf(u" and or ", s.slot(-2));
      })) {
    JoinCoordinatedNoun(s);
    return true;
  }
  if (auto act704 = Rule(s, kProc, 704, [&] { return s.TargetIndex > 1 && BeginsWithCapital(s.token(0)); }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return CodesEnd(s, u"05") && StartsWith(Cur(s), u"at kilo") && s.mark(-2) == kMarkNumeral;
      })) {
    // "5 euros at kilo": "at 5 euros a kilo" in one slot.
    const int t = s.TargetIndex;
    ReplaceWordsInSlot(s, 0, u"at ", u"");
    FoldIntoPrevious(s, u"at " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    return true;
  }
  // The first auxiliary of the sentence, looked for for every word.
  const int p = Link11CodePosition(s, u"95");
  if (auto act706 = Rule(s, kProc, 706,
           [&] { return p > 0 && s.CurrentClass == kClassVerb && s.VerbForm > 1; })) {
    if (s.slotAt(p) == u"is") s.setSlotAt(p, u"has");
    if (IsEntryOf(u" am are ", s.slotAt(p))) s.setSlotAt(p, u"have");
    if (IsEntryOf(u" was were ", s.slotAt(p))) s.setSlotAt(p, u"had");
    AbsorbSlot(s, p);
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return s.genitive(0) == 0 && s.PendingWord.empty() && IsEntryOf(kPossessives, Cur(s));
      })) {
    return FinishWith(s, u"98");
  }
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"flag" && NumericValue(s.token(-2)) > 0;
      })) {
    // "3 lippua" counts tickets.
    const int t = s.TargetIndex;
    const int genitive = s.genitive(0);
    FoldIntoPrevious(s, s.slot(-2) + u" tickets");
    SetCodeAt(s, t - 2, u"01");
    s.setGenitiveAt(t - 2, genitive);
    return true;
  }
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.PendingWord.empty() &&
               !HasCode(s, kCodeNegation);
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ");
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act711 = Rule(s, kProc, 711, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kNoMark;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return s.VerbForm == 0 && CodesEnd(s, u"01") && !HasCode(s, kCodeNegation) &&
               s.CurrentClass == kClassVerb && s.token(0) == s.Headword && s.PreviousPluralFlag > 0;
      })) {
    return FinishWith(s, u"03");
  }
  return false;
}

// Verbal nouns, genitive names, "be" agreement, perfect auxiliaries, noun
// phrases, infinitives and case prepositions; true when a rule ended the
// word.
bool Link11VerbalNounPerfectRules(State& s) {
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               EndsWith(s.Headword, u"minen") && s.mark(-2) == kMarkGenitive;
      })) {
    const int t = s.TargetIndex;
    FoldIntoPrevious(s, s.PendingWord + u" " + Cur(s) + u" " + s.slot(-2));
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    return true;
  }
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(2)) && NotUpperStart(s.token(0));
      })) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act716 = Rule(s, kProc, 716, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && StartsWith(Cur(s), u"be ") &&
               s.VerbForm == 0 && s.PendingWord.empty();
      }))
    SetCur(s, ReplaceOpening(Cur(s), u"be ", s.PreviousPluralFlag > 0 ? u"are " : u"is "));
  if (auto act717 = Rule(s, kProc, 717,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1; }))
    s.setSlot(-2, PerfectOfClosingBe(s.slot(-2)));
  if (auto act718 = Rule(s, kProc, 718,
           [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1; }))
    s.setSlot(-4, PerfectOfClosingBe(s.slot(-4)));
  if (auto act719 = Rule(s, kProc, 719, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" ee ii oo uu ", s.token(0), 2);
      }))
    s.PluralFlag = 1;
  if (auto act720 = Rule(s, kProc, 720, [&] {
        return s.TargetIndex > 4 && NumericValue(Cur(s)) == 0 && BeginsWithCapital(s.token(0)) &&
               s.mark(-4, 4) == u"prva";
      }))
    CompleteNounPhrase(s);
  if (auto act721 = Rule(s, kProc, 721, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.PluralFlag == 0 &&
               s.slot(-1) == u" " && IsEntryOf(u" mahdollisuus mahdollisuutta ", s.token(-2));
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act722 = Rule(s, kProc, 722, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"to be" && s.slot(-2) == u"former";
      })) {
    FoldIntoPrevious(s, u"to be even more " + Cur(s));
    return true;
  }
  if (auto act723 = Rule(s, kProc, 723, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"to be more" && s.slot(-2) == u"former";
      })) {
    FoldIntoPrevious(s, u"to be even more " + Cur(s));
    return true;
  }
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return s.PreviousClass != kClassVerb && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               !s.PendingWord.empty() && IsCasePreposition(s, s.PendingWord) &&
               StartsWith(s.slot(-2), s.PendingWord + u" ");
      })) {
    // The previous slot already opens with this word's preposition: "in
    // the house and garden".
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeAt(s, t - 2, u"01");
    return true;
  }
  if (auto act725 = Rule(s, kProc, 725, [&] { return Cur(s) == u"it is"; })) {
    const int t = s.TargetIndex;
    AppendCode(s, u"2995");
    SetCur(s, u"it");
    s.setSlotAt(t + 1, u" ");
    s.setSlotAt(t + 2, u"is");
    s.TargetIndex = t + 2;
    return true;
  }
  if (auto act726 = Rule(s, kProc, 726, [&] {
        return CodesEnd(s, u"0388") && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               StartsWith(s.slot(-4), u"to ");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act727 = Rule(s, kProc, 727, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    if (InRange([&] { return s.mark(-4) == kNoMark && StartsWith(s.slot(-2), u"has "); }))
      AbsorbPrevious(s);
    if (InRange([&] { return s.mark(-4) == kNoMark && StartsWith(s.slot(-2), u"have "); }))
      AbsorbPrevious(s);
  }
  return false;
}

// Coordinated pairs, verb forms, pronouns and month phrases; true when a
// rule ended the word.
bool Link11PairMonthRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.slot(-2) == u"between" && Contains(s.slot(-4), u" and ");
      })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    s.TargetIndex = t - 4;
    DropLastCode(s);
    DropLastCode(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkGenitive && s.slot(-2) == u"and";
      })) {
    // The pair is one word from here on, coded later.
    const int t = s.TargetIndex;
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    s.TargetIndex = t - 4;
    DropLastCode(s);
    DropLastCode(s);
    s.setGenitiveAt(t - 4, 1);
  }
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4) == kNoMark && s.slot(-2) == u"and";
      })) {
    const int t = s.TargetIndex;
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    s.TargetIndex = t - 4;
    DropLastCode(s);
    DropLastCode(s);
  }
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               s.slot(-2) == u"could be";
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act805 = Rule(s, kProc, 805, [&] {
        return s.CurrentClass == kClassVerb && s.IngFormFlag > 0 && s.PendingWord.empty() &&
               !HasCode(s, kCodeNegation);
      })) {
    return FinishAsIngForm(s);
  }
  if (auto act806 = Rule(s, kProc, 806, [&] { return CodesEnd(s, u"03") && Cur(s) == u"they"; }))
    SetCur(s, u"them");
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return !s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      }))
    s.setGenitive(0, 0);
  if (auto act808 = Rule(s, kProc, 808,
           [&] { return IsEntryOf(s.MonthWords, Cur(s)) && s.token(2) == u"lopulta"; })) {
    s.PendingWord = u"from";
    s.SourceIndex += 2;
  }
  if (auto act809 = Rule(s, kProc, 809,
           [&] { return IsEntryOf(s.MonthWords, Cur(s)) && s.token(2) == u"lopulle saakka"; })) {
    s.PendingWord = u"until the end of";
    s.SourceIndex += 2;
  }
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return IsEntryOf(s.MonthWords, Cur(s)) && s.token(2) == u"lopulle" &&
               s.token(4) == u"saakka";
      })) {
    SetCur(s, u"until the end of " + Cur(s));
    s.SourceIndex += 4;
    s.CurrentClass = kClassPhrase;
  }
  return false;
}

// Agents, infinitives, years, first words, possessives and word classes;
// true when a rule ended the word.
bool Link11AgentPossessiveRules(State& s) {
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && EndsWith(s.slot(-2), u" by") &&
               LastLettersIn(u" ma mä ", s.token(-2), 2);
      })) {
    s.setSlot(-2, ReplaceClosing(s.slot(-2), u" by", u""));
    SetCodeRel(s, -2, u"05");
  }
  if (auto act812 = Rule(s, kProc, 812, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.PluralFlag == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               s.VerbForm == 0 && StartsWith(s.slot(-2), u"to ");
      })) {
    return FinishMatchedPrefixedWithMark(s, u"to ", u"01", kMarkPreposition);
  }
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return s.SourceIndex > 2 && Cur(s) == u"year" && s.genitive(0) > 0 &&
               NumericValue(s.token(-2)) > 0;
      })) {
    const int t = s.TargetIndex;
    s.setSlot(-2, s.slot(-2) + u" year");
    SetCodeAt(s, t - 2, u"01");
    s.TargetIndex = t - 2;
    return true;
  }
  if (auto act815 = Rule(s, kProc, 815, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.CurrentClass) &&
               LowerIs(s.token(-2), u"seuraa") && LowerIs(s.slot(-2), u"company");
      })) {
    // "Seuraa" opening the sentence is the verb "follow".
    s.setSlot(-2, u"follow");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PluralFlag == 0 &&
               s.VerbForm == 0 && s.PendingWord.empty() &&
               LastLettersIn(u" aa ee ii oo uu ää öö ", s.token(0), 2);
      }))
    s.PluralFlag = 1;
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return s.token(1) == u" " && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && BeginsWithCapital(s.token(0)) && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act818 = Rule(s, kProc, 818, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsEntryOf(kPossessives, s.PendingWord) && s.mark(-2) == kMarkGenitive;
      })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, PendingInFront(s, u" ") + s.slot(-2) + u" " + Cur(s));
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    s.setGenitiveAt(t - 2, 0);
    return true;
  }
  if (auto act819 = Rule(s, kProc, 819, [&] { return s.CurrentClass == kClassName; }))
    s.CurrentClass = kClassNoun;
  if (auto act820 = Rule(s, kProc, 820, [&] { return Cur(s) == u"to years" && s.token(0) == u"vuoteen"; }))
    SetCur(s, u"for years");
  if (auto act821 = Rule(s, kProc, 821, [&] { return Cur(s) == u"one" && s.token(0) == u"yhden"; }))
    s.CurrentClass = kClassModifier;
  if (auto act822 = Rule(s, kProc, 822, [&] { return Cur(s) == u"one" && s.token(0) == u"yksi"; }))
    s.CurrentClass = kClassModifier;
  if (auto act823 = Rule(s, kProc, 823, [&] { return Cur(s) == u"their" && s.token(0) == u"niiden"; }))
    s.CurrentClass = kClassPossessive;
  if (auto act824 = Rule(s, kProc, 824, [&] {
        return CodesEnd(s, u"010305") && s.CurrentClass > kClassName && s.slot(-2) == u"group of";
      })) {
    SetCodeRel(s, -2, u"01");
    s.setSlot(-2, u"group");
  }
  return false;
}

// Auxiliaries, pronouns, slot clean-ups, participle clauses, questions and
// brackets; true when a rule ended the word.
bool Link11AuxiliaryBracketRules(State& s) {
  if (auto act825 = Rule(s, kProc, 825, [&] {
        return s.CurrentClass == kClassVerb && !HasCode(s, kCodeNegation) &&
               s.PendingWord == u"would";
      })) {
    return FinishPrefixedWith(s, u"would ", u"03");
  }
  if (auto act826 = Rule(s, kProc, 826, [&] { return s.TrackedPossessive == u"her"; })) {
    if (EndsWith(Cur(s), u" him")) SetCur(s, ReplaceClosing(Cur(s), u" him", u" her"));
    if (EndsWith(Cur(s), u" them")) SetCur(s, ReplaceClosing(Cur(s), u" them", u" her"));
  }
  if (auto act827 = Rule(s, kProc, 827,
           [&] { return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && Cur(s) == u"was"; }))
    SetCur(s, u"were");
  if (auto act828 = Rule(s, kProc, 828,
           [&] { return s.TargetIndex > 2 && Cur(s) == u"until" && s.slot(-1) != u" "; })) {
    return FinishWith(s, u"81");
  }
  if (auto act829 = Rule(s, kProc, 829, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               StartsWith(s.slot(-2), u"to have ");
      })) {
    return FinishMatchedPrefixedWithMark(s, u"to the ", u"01", kMarkPreposition);
  }
  if (auto act830 = Rule(s, kProc, 830, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               EndsWith(s.slot(-2), u" of");
      }))
    s.setSlot(-2, ReplaceClosing(s.slot(-2), u" of", u""));
  if (auto act831 = Rule(s, kProc, 831, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"almost the whole";
      }))
    s.setGenitive(-2, 1);
  if (auto act832 = Rule(s, kProc, 832, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && LowerIs(s.slot(-2), u"pole") &&
               LowerIs(s.token(-2), u"puolalainen");
      }))
    s.setSlot(-2, u"Polish");
  if (auto act833 = Rule(s, kProc, 833, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"pr  " && s.slot(-2) == u"being";
      })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + LowerKeepingNames(s, s.slot(-4)));
    s.TargetIndex = t - 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkAt(s, t - 4, Spaces(4));
    return true;
  }
  if (const RuleScope acts834(s); acts834.When(Rule(s, kProc, 834,
                                                    [&] {
                                                      return s.CodeString == u"0103" &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) > 0 &&
                                                             GetMarkAt(s, 1, 4) == u"g1pp";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act835 = Rule(s, kProc, 835, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && Cur(s) == u"is" &&
               s.token(1) != u" ";
      })) {
    FoldIntoPrevious(s, u"is " + s.slot(-2));
    return true;
  }
  if (auto act836 = Rule(s, kProc, 836, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && TrimView(s.slot(-1)) == u"(";
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" (" + Cur(s));
    return true;
  }
  return false;
}

}  // namespace

bool Link11CoordinationPerfectRules(State& s) {
  return Link11CoordinatedAuxiliaryRules(s) || Link11VerbalNounPerfectRules(s);
}

bool Link11MonthPossessiveRules(State& s) {
  return Link11PairMonthRules(s) || Link11AgentPossessiveRules(s) || Link11AuxiliaryBracketRules(s);
}

}  // namespace kelvor::fien
