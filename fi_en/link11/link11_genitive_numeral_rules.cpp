// Link-11 rules for genitive phrases ("X's Y", "the Y of the X"), possessive
// pending words, numerals, "per cent", coordinated genitives and a noun
// subject moved before "is"/"are"; then numerals before nouns, "to be",
// adessive possession, the negation handed to a modal or a verb, passives,
// postpositions, verbs before a comma and after "and".
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link11/link11_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/finish.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink11Proc;

constexpr char16_t kPossessives[] = u" my your our their his her its ";

// Genitive phrases, participle clauses, possessives and word senses; true
// when a rule ended the word.
bool Link11GenitiveOfRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      })) {
    const int t = s.TargetIndex;
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
    SetCodeAt(s, t - 2, u"05");
    return true;
  }
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u" of");
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkGenitive &&
               !EndsWith(s.slot(-2), u" of");
      })) {
    // "the door of the house": after a verb or a form of "be" the phrase
    // takes "the" too.
    const int t = s.TargetIndex;
    std::u16string w;
    if (CodesEnd(s, u"0301") || CodesEnd(s, u"9501")) w = u"the ";
    if (w.empty() &&
        InRange([&] { return t > 4 && IsEntryOf(u" am is are was were be been ", s.slot(-4)); }))
      w = u"the ";
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, w + Cur(s) + u" of the " + s.slot(-2));
    s.setGenitiveAt(t - 2, 0);
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    SetMarkAt(s, t - 2, kNoMark);
    return true;
  }
  if (const RuleScope acts504(s); acts504.When(Rule(s, kProc, 504,
                                                    [&] {
                                                      return CodesEnd(s, u"010301") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             s.mark(-6, 6) == u"prppg1";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return CodesEnd(s, u"98") && !s.PendingWord.empty() &&
               IsEntryOf(kPossessives, s.PendingWord);
      }))
    s.PendingWord.clear();
  if (auto act507 = Rule(s, kProc, 507,
           [&] { return Contains(Cur(s), u" he ") && s.TrackedPossessive == u"her"; }))
    ReplaceWordsInSlot(s, 0, u" he ", u" she ");
  if (auto act508 = Rule(s, kProc, 508,
           [&] { return IsEntryOf(u" north south east west ", Cur(s)) && s.token(1) == u"- "; }))
    s.CurrentClass = kClassNoun;
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"towards" && s.PreviousPendingWord != u"to";
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return CodesEnd(s, u"01") && s.token(0) == u"valvontaa" && s.CurrentClass == kClassVerb &&
               s.genitive(-2) > 0;
      })) {
    SetCur(s, u"supervision");
    s.CurrentClass = kClassName;
  }
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return CodesEnd(s, u"05") && s.token(0) == u"valvontaa" && s.CurrentClass == kClassVerb;
      })) {
    SetCur(s, u"supervision");
    s.CurrentClass = kClassName;
  }
  return false;
}

// Numerals, plurals and coordination; true when a rule ended the word.
bool Link11NumeralCoordinationRules(State& s) {
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return s.HeldPhraseVerb.empty() && EndsInDigit(Cur(s)) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.mark(-2) != kMarkNumeral && IsPartitiveOfHeadword(s, s.token(0));
      }))
    // A partitive singular is no plural unless a numeral counts it.
    s.PluralFlag = 0;
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return s.token(2) == u"ja" && !s.HeldPhraseVerb.empty() && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty();
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" and");
    s.SourceIndex += 2;
    AppendCode(s, u"01");
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return Cur(s) == u"per cent" && s.TargetIndex > 2 && s.genitive(0) > 0 &&
               NumericValue(s.slot(-2)) > 0;
      })) {
    const int t = s.TargetIndex;
    FoldIntoPrevious(s, s.slot(-2) + u" per cent");
    SetCodeAt(s, t - 2, u"01");
    SetMarkAt(s, t - 2, kMarkGenitive);
    s.setGenitiveAt(t - 2, 1);
    return true;
  }
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return CodesEnd(s, u"01") && s.TargetIndex > 3 && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && NotUpperStart(Cur(s)) && s.genitive(-2) > 0 &&
               BeginsWithCapital(s.slot(-2));
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && StartsWith(Cur(s), u"has ");
      }))
    SetCur(s, ReplaceOpening(Cur(s), u"has ", u"have "));
  if (auto act518 = Rule(s, kProc, 518, [&] {
        return !HasCode(s, kCodeNegation) && CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.VerbForm == 1 && s.PendingWord.empty() && StartsWith(Cur(s), u"be ") &&
               EndsWith(s.slot(-2), u"people");
      })) {
    SetCur(s, ReplaceOpening(Cur(s), u"be ", u"were "));
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.HeldPhraseVerb.empty() && s.genitive(0) == 0 && s.mark(-2) == kNoMark;
      }))
    // The modifier and its noun are one word, coded later.
    MergeWithSeparator(s);
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && !s.PreviousPendingWord.empty() &&
               s.PendingWord != s.PreviousPendingWord && NumericValue(Cur(s)) > 0 &&
               s.mark(-2) == kMarkNumeral;
      }))
    SetMarkRel(s, -2, kMarkPreposition);
  if (auto act521 = Rule(s, kProc, 521, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               s.slot(-2) == u"its";
      })) {
    const int t = s.TargetIndex;
    FoldIntoPrevious(s, u"to " + Cur(s) + u" it");
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    return true;
  }
  if (auto act522 = Rule(s, kProc, 522, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.token(2) == u"ja" && s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act523 = Rule(s, kProc, 523,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"your name" && s.mark(-2) == kNoMark; })) {
    ReadAsPastVerb(s, u"name");
  }
  if (auto act524 = Rule(s, kProc, 524, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"difference" && NotUpperStart(s.token(-2));
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act525 = Rule(s, kProc, 525, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && EndsWith(s.slot(-2), u" and");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  return false;
}

// The middle two of the last three characters of a token (the whole token
// when it is shorter): "ss" of "talossa", "ll" of "kadulla".
std::u16string CaseEndingCore(std::u16string_view token) { return Left(Right(token, 3), 2); }

// Held verbs, pending words and subjects; true when a rule ended the word.
bool Link11HeldVerbSubjectRules(State& s) {
  if (auto act526 = Rule(s, kProc, 526, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.PreviousClass < kClassVerb &&
               Contains(s.slot(-2), u" of ");
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act527 = Rule(s, kProc, 527, [&] {
        return CodesEnd(s, u"88") && !s.HeldPhraseVerb.empty() &&
               !IsEntryOf(u" do did does ", LowerCased(s.slot(-2)));
      })) {
    PlaceHeldPhraseVerbInPrevious(s);
  }
  if (auto act528 = Rule(s, kProc, 528, [&] { return Cur(s) == u"set fire to" && s.token(4) == u"tuleen"; }))
    s.setToken(4, u"");
  if (auto act529 = Rule(s, kProc, 529, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               CaseEndingCore(s.token(-2)) != CaseEndingCore(s.token(0));
      }))
    // Two different case endings: the previous noun is no head of this one.
    AbsorbPrevious(s);
  if (auto act530 = Rule(s, kProc, 530, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"for" &&
               s.PreviousPendingWord == u"to" &&
               LastLettersIn(u" aan een iin oon uun ", s.token(0), 3);
      }))
    s.PendingWord = u"to";
  if (auto act531 = Rule(s, kProc, 531, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && !s.PendingWord.empty() &&
               s.PendingWord != u"to" && s.VerbForm == 0;
      })) {
    const int t = s.TargetIndex;
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" " + Cur(s));
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    return true;
  }
  if (const RuleScope acts532(s);
      acts532.When(Rule(s, kProc, 532,
                        [&] {
                          return CodesEnd(s, u"8803") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 &&
                                 s.PreviousVerbForm == 2 && Contains(s.slot(-2), u" ");
                        }) &&
                   RunTested(s, MoveSubjectBeforeIsAre)))
    return true;
  if (auto act533 = Rule(s, kProc, 533, [&] {
        return s.PendingWord == u"to" && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               (StartsWith(s.slot(-2), u"to be ") || StartsWith(s.slot(-2), u"to have "));
      })) {
    return FinishMatchedAfterPendingWordAndThe(s, u"01");
  }
  return false;
}

// Numerals, "to be" and adessive possession; true when a rule ended the
// word.
bool Link11NumeralPossessionRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return CodesEnd(s, u"05") && NumericValue(s.slot(-2)) > 0 && s.mark(-2) == kNoMark;
      }))
    SetMarkRel(s, -2, kMarkNumeral);
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkNumeral;
      })) {
    // The numeral and its noun are one word, coded later.
    const int t = s.TargetIndex;
    MergeWithSeparator(s);
    SetMarkAt(s, t - 2, kNoMark);
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassNoun && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      }))
    s.PluralFlag = 1;
  if (auto act604 = Rule(s, kProc, 604,
           [&] { return CodesEnd(s, u"88") && Cur(s) == u"be" && s.token(0) == u"olla"; })) {
    SetCur(s, u"to be");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return s.PendingWord == u"on" && LastLettersIn(u" lla llä ", s.token(0), 3) &&
               s.token(2) == u"on" && IsNounClass(s.CurrentClass);
      })) {
    MatchCapitalisationAndPlural(s);
    if (RunTested(s, BuildAdessivePossession)) {
      // Plural owners have.
      if (s.PluralFlag > 0) SetCur(s, ReplaceClosing(Cur(s), u" has", u" have"));
      return true;
    }
  }
  return false;
}

// The negation word coded "78" handed to a modal, a verb or a pending "is",
// passives and postpositions; true when a rule ended the word.
bool Link11NegationPassiveRules(State& s) {
  int FoundCodePosition = 0;
  if (auto act606 = Rule(s, kProc, 606, [&] { return true; }))
    FoundCodePosition = Link11CodePosition(s, kCodeNegation);
  const int negation = FoundCodePosition;
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return negation > 0 && IsEntryOf(u" can could would should must ", Cur(s)) &&
               s.slotAt(negation) == u"not";
      })) {
    s.setSlotAt(negation, u"");
    SetCur(s, Cur(s) + u" not");
    SetCodeAt(s, negation, kCodeAbsorbed);
    s.CurrentClass = kClassPhrase;
  }
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return FoundCodePosition > 0 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0;
      })) {
    const std::u16string_view w = s.PreviousPluralFlag == 0 ? u"does not" : u"do not";
    SetCur(s, std::u16string(w) + u" " + Cur(s));
    s.setSlotAt(FoundCodePosition, u"");
    SetCodeAt(s, FoundCodePosition, kCodeAbsorbed);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.HeldVerb.empty() && IsEntryOf(kLink11Modals, s.slot(-2));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act610 = Rule(s, kProc, 610, [&] { return true; }))
    FoundCodePosition = Link11CodePosition(s, kCodeNegation);
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return FoundCodePosition > 0 && !s.PendingWord.empty() &&
               IsEntryOf(kLink11BeForms, s.PendingWord);
      })) {
    // The negation is used up by the pending "is": its word is emptied and
    // coded as absorbed.
    s.setSlotAt(FoundCodePosition, u"");
    SetCodeAt(s, FoundCodePosition, kCodeAbsorbed);
    s.PendingWord += u" not";
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && HasBlank(s.slot(-2)) &&
               IsEntryOf(u" can could would should must ", CutFirstWord(s.slot(-2)));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return !HasCode(s, kCodeNegation) && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.genitive(0) == 1;
      })) {
    return FinishConjugatedAsGenitiveModifier(s);
  }
  if (auto act614 = Rule(s, kProc, 614,
           [&] { return HasCode(s, kCodeNegation) && StartsWith(Cur(s), u"can "); })) {
    FoundCodePosition = Link11CodePosition(s, kCodeNegation);
    SetCur(s, ReplaceOpening(Cur(s), u"can ", u"cannot "));
    s.setSlotAt(FoundCodePosition, u"");
    SetCodeAt(s, FoundCodePosition, kCodeAbsorbed);
  }
  if (auto act615 = Rule(s, kProc, 615, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && !HasCode(s, kCodeNegation);
      })) {
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  return false;
}

// Postpositions, coordinated genitives, "become" and adverbs; true when a
// rule ended the word.
bool Link11PostpositionAdverbRules(State& s) {
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && !s.token(2).empty() && s.mark(-2) == kNoMark &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return CodesEnd(s, u"018805") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" and or ", s.slot(-4)) && s.genitive(-6) > 0;
      })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, s.slot(-6) + u" " + s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex = t - 6;
    DropLastCode(s);
    DropLastCode(s);
    return true;
  }
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && StartsWith(Cur(s), u"become ");
      })) {
    const int p = Link11CodePosition(s, u"95");
    if (p > 0) {
      if (s.slotAt(p) == u"is") s.setSlotAt(p, u"has");
      if (s.slotAt(p) == u"are") s.setSlotAt(p, u"have");
      if (IsEntryOf(u" was were ", s.slotAt(p))) s.setSlotAt(p, u"had");
    }
    if (InRange([&] { return EndsWith(s.token(-2), u"sti"); })) {
      // "has become quickly rich": "become" goes in front of the adverb; the
      // participle stays the word's own, coded as a verb.
      s.setSlot(-2, u"become " + s.slot(-2));
      SetCur(s, ReplaceOpening(Cur(s), u"become ", u""));
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return EndsWith(s.token(0), u"sti") && CodesEnd(s, u"88") && EndsWith(Cur(s), u"ly") &&
               s.CurrentClass == kClassModifier && s.PreviousClass == kClassVerb &&
               (StartsWith(s.slot(-2), u"is ") || StartsWith(s.slot(-2), u"are ")) &&
               EndsWith(s.slot(-2), u"ing");
      })) {
    // "is running" + "quickly": "is quickly running".
    const std::u16string_view w = StartsWith(s.slot(-2), u"is ") ? u"is " : u"are ";
    FoldIntoPrevious(s, ReplaceOpening(s.slot(-2), w, std::u16string(w) + Cur(s) + u" "));
    return true;
  }
  if (auto act620 = Rule(s, kProc, 620, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  return false;
}

// Words after a pending preposition, verbs before a comma, "both" and
// agreement after "and"; true when a rule ended the word.
bool Link11CommaBothAndRules(State& s) {
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.token(0) == s.Headword &&
               !s.PreviousPendingWord.empty() && s.PendingWord.empty();
      })) {
    const int t = s.TargetIndex;
    FoldIntoPrevious(s, Cur(s) + u" " + LowerFirstKeepingNames(s, s.slot(-2)));
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    SetMarkAt(s, t - 2, kNoMark);
    return true;
  }
  if (auto act622 = Rule(s, kProc, 622, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               !s.PreviousPendingWord.empty();
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act623 = Rule(s, kProc, 623, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.token(0) == s.Headword &&
               s.token(1) == u", ";
      })) {
    if (s.PreviousClass < kClassVerb && s.PreviousPluralFlag == 0) {
      s.PluralFlag = 1;
      PluraliseEnglishNoun(s);
    } else {
      SetCur(s, u"to " + Cur(s));
    }
    return FinishWith(s, u"03");
  }
  if (auto act624 = Rule(s, kProc, 624, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, PendingInFront(s, u" ") + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    return true;
  }
  if (auto act625 = Rule(s, kProc, 625, [&] {
        return s.PendingWord == u"to" && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               IsEntryOf(u" attitude attitudes ", LowerCased(s.slot(-2)));
      }))
    s.PendingWord = u"towards";
  if (auto act626 = Rule(s, kProc, 626, [&] { return Cur(s) == u"both" && s.token(4) == u"että"; })) {
    // "sekä ... että": "both" is dropped and "että" is read as "ja".
    s.setToken(4, u"ja");
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act627 = Rule(s, kProc, 627, [&] { return Cur(s) == u"both" && s.token(6) == u"että"; })) {
    s.setToken(6, u"ja");
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act628 = Rule(s, kProc, 628, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassNoun && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    return FinishPluralisedWith(s, u"01");
  }
  if (auto act629 = Rule(s, kProc, 629, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.PluralFlag > 0 &&
               (EndsWith(s.slot(-2), u" and") || s.slot(-2) == u"and");
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  return false;
}

}  // namespace

Finish MoveSubjectBeforeIsAre(State& s) {
  const std::u16string phrase = s.slot(-2);
  const bool singular = StartsWith(phrase, u"is ");
  const bool plural = StartsWith(phrase, u"are ");
  if (!singular && !plural) return Finish::kGoOn;
  // The verb agrees with the noun; only the opening verb is changed.
  if (plural && s.PluralFlag == 0) s.setSlot(-2, ReplaceOpening(phrase, u"are ", u"is "));
  if (singular && s.PluralFlag > 0) s.setSlot(-2, ReplaceOpening(phrase, u"is ", u"are "));
  MatchCapitalisationAndPlural(s);
  const int t = s.TargetIndex;
  FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
  SetCodeAt(s, t - 2, kCodeAbsorbed);
  SetMarkAt(s, t - 2, kNoMark);
  CommaBefore(s, t - 3);
  return Finish::kHandled;
}

bool Link11GenitivePhraseRules(State& s) {
  return Link11GenitiveOfRules(s) || Link11NumeralCoordinationRules(s) ||
         Link11HeldVerbSubjectRules(s);
}

bool Link11NumeralNegationRules(State& s) {
  return Link11NumeralPossessionRules(s) || Link11NegationPassiveRules(s) ||
         Link11PostpositionAdverbRules(s) || Link11CommaBothAndRules(s);
}

}  // namespace kelvor::fien
