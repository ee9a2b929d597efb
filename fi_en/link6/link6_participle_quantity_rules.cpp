// Link-6 rules for the noun phrase around the current word: clock times with
// a case ending, participle attributes put into English order, genitive
// nouns and their joins, the agent phrase in " by", number and quantity words
// with "of", the adessive owner with "has"/"had", a genitive coordinated with
// "ja"/"tai", pronoun and determiner classes, and fixed word senses.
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

// Quantity nouns that take "of" before a plural noun ("a group of").
constexpr std::u16string_view kLink6QuantityNouns =
    u" list bit dozens series couple millions hundreds thousands amount rest remainder part "
    u"some majority piece group handful cupful tankful full ";

// A clock time with a case ending: "At 10:00sta" reads "from 10".
void Link6ClockCase(State& s, std::u16string_view ending, std::u16string_view preposition) {
  if (!EndsWith(Cur(s), ending)) return;
  SetCur(s, Left(Cur(s), Find(Cur(s), u":") - 1));
  SetCur(s, ReplaceWholeWords(Cur(s), u"At ", preposition));
}

// Participle attributes, genitive joins and fixed senses; true when a rule
// ended the word.
bool Link6ParticipleGenitiveRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.slot(-2) == u"held";
      }))
    s.setSlot(-2, u"had");
  if (auto act602 = Rule(s, kProc, 602, [&] { return StartsWith(Cur(s), u"At ") && Contains(Cur(s), u":"); })) {
    Link6ClockCase(s, u"sta", u"from ");
    Link6ClockCase(s, u"lle", u"to ");
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"located" && s.CurrentClass == kClassModifier &&
               s.mark(-2) == kMarkPreposition;
      })) {
    return FinishWithMark(s, u"05", kMarkVaParticiple);
  }
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && NotUpperStart(s.token(2)) &&
               s.mark(-2) == kMarkVaParticiple && s.mark(-4) != kMarkGenitive;
      })) {
    // Object, -va participle, noun: "the man, reading the book, ...".
    if (!Contains(s.slot(-4), u" ")) s.setSlot(-4, u"the " + s.slot(-4));
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkRel(s, 0, u"    ");
    s.setSeparator(u", ");
    if (s.PluralFlag > 0) SetMarkRel(s, 0, kMarkPlural);
    return true;
  }
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return StartsWith(Cur(s), u"to be ") && LastLettersIn(u" van vän ", s.TypedWord, 3);
      })) {
    return FinishWith(s, kCodeOther);
  }
  if (auto act606 = Rule(s, kProc, 606, [&] { return CodesEnd(s, u"03") && Cur(s) == u"its"; })) SetCur(s, u"it");
  if (auto act607 = Rule(s, kProc, 607,
           [&] { return CodesEnd(s, u"01") && s.TypedWord == u"luo" && s.genitive(-2) == 0; })) {
    SetCur(s, u"is creating");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act608 = Rule(s, kProc, 608, [&] { return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to be "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act609 = Rule(s, kProc, 609,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"camp out" && s.genitive(-2) > 0; })) {
    SetCur(s, u"camp");
    s.CurrentClass = kClassNoun;
  }
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !s.PendingWord.empty() && BeginsWithCapital(s.slot(-2)) && s.mark(-2) == kMarkGenitive &&
               !Contains(s.slot(-2), u"'s ");
      })) {
    MergeWithSeparator(s);
    s.setGenitive(0, 0);
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"8801") && s.mark(-2) == kMarkGenitive && !Contains(s.slot(-2), u"'s ");
      })) {
    MergeWithSeparator(s);
    s.setGenitive(0, 0);
  }
  if (auto act612 = Rule(s, kProc, 612, [&] { return s.genitive(0) > 0; })) {
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 1);
    if (InRange([&] { return CodesEnd(s, u"88"); })) {
      FinishGenitiveNoun(s);
      return true;
    }
  }
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && BeginsWithCapital(Cur(s)) &&
               NumericValue(s.TypedWord) == 0 && s.genitive(0) > 0 && NotUpperStart(s.slot(-2)) &&
               s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (const RuleScope acts614(s); acts614.When(Rule(s, kProc, 614,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0 &&
                                                             s.mark(-2) == kMarkPastParticiple;
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act615 = Rule(s, kProc, 615,
           [&] { return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") && s.token(1) != u" "; })) {
    return FinishInFrontOfPrevious(s, s.slot(-1));
  }
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"  va";
      }))
    SetMarkRel(s, -4, kCodeAbsorbed);
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return Cur(s) == u"next" && s.TypedWord == u"seuraavan" &&
               NumericValue(Right(s.token(2), 1)) > 0;
      })) {
    JoinNextSourceWord(s);
  }
  if (auto act618 = Rule(s, kProc, 618,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"towards" && s.token(1) != u" "; })) {
    FoldIntoPrevious(s, Cur(s) + u" the " + s.slot(-2));
    return true;
  }
  return false;
}

// Fixed senses, pending words and the adessive owner; true when a rule
// ended the word.
bool Link6SensePendingRules(State& s) {
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" oi öi ", s.TypedWord, 2);
      })) {
    s.PluralFlag = 0;
    s.VerbForm = 1;
  }
  if (auto act620 = Rule(s, kProc, 620, [&] { return CodesEnd(s, u"03") && Cur(s) == u"he"; })) SetCur(s, u"him");
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassPhrase && !s.HeldPhraseVerb.empty();
      })) {
    SetCur(s, Cur(s) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
  }
  if (auto act622 = Rule(s, kProc, 622, [&] { return Cur(s) == u"year" && EndsInDigit(s.token(2)); })) {
    JoinNextSourceWord(s);
  }
  if (auto act623 = Rule(s, kProc, 623, [&] { return Cur(s) == u"brought"; })) {
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act624 = Rule(s, kProc, 624, [&] { return Cur(s) == u"six" && s.CurrentClass == kClassName; }))
    s.CurrentClass = kClassModifier;
  if (auto act625 = Rule(s, kProc, 625, [&] { return Cur(s) == u"to itself" && s.TrackedPossessive == u"his"; }))
    SetCur(s, u"to himself");
  if (auto act626 = Rule(s, kProc, 626, [&] { return Cur(s) == u"for you" && s.token(0) == u"teille"; }))
    SetCur(s, u"you");
  if (auto act627 = Rule(s, kProc, 627, [&] { return Cur(s) == u"be" && s.TypedWord == u"olivat"; })) {
    SetCur(s, u"was");
    s.CurrentClass = kClassAuxiliary;
  }
  if (auto act628 = Rule(s, kProc, 628, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassAdposition && Cur(s) == u"despite" &&
               StartsWith(s.slot(-2), u"from ");
      })) {
    FoldIntoPrevious(s, ReplaceWholeWords(s.slot(-2), u"from ", u"despite "));
    return true;
  }
  // Departs from 629, which writes the pending "in" before a unit of time that follows a number and its counted noun, a rate: "Hän ansaitsee 20 euroa tunnissa." gave "He is earning 20 euros in hours.", now "He is earning 20 euros an hour."
  if (auto act90072 = Rule(s, kProc, 90072, [&] { return RateAfterCountedNoun(s); }))
    return FinishAsRate(s);
  if (auto act629 = Rule(s, kProc, 629, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  if (auto act630 = Rule(s, kProc, 630, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive && EndsWith(s.token(-2), u"misen");
      })) {
    FoldIntoPrevious(s, s.PendingWord + u" the " + Cur(s) + u" of " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act631 = Rule(s, kProc, 631, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act632 = Rule(s, kProc, 632, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && StartsWith(s.slot(-2), u"to be ");
      })) {
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
    FoldWithSeparator(s);
    return true;
  }
  if (auto act633 = Rule(s, kProc, 633, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"for" &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act634 = Rule(s, kProc, 634, [&] { return s.TargetIndex > 4 && s.PendingWord == u"from"; })) {
    // "one of the ...", "three of the ...".
    if (s.slot(-4) == u"an one") s.setSlot(-4, u"one");
    if (s.slot(-4) == u"one" || IsEntryOf(s.NumberWords, s.slot(-4))) {
      s.setSlot(-2, u"of " + s.slot(-2));
      s.PendingWord.clear();
    }
  }
  if (auto act635 = Rule(s, kProc, 635, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == u"from" && s.genitive(0) == 0 &&
               IsEntryOf(s.NumberWords, LowerCased(s.slot(-2)));
      })) {
    s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u" of the " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act636 = Rule(s, kProc, 636, [&] {
        return s.SourceIndex + 2 < s.SourceTokenCount &&
               IsEntryOf(u" on in with ", s.PendingWord) &&
               LastLettersIn(u" lla llä ", s.token(0), 3) && IsEntryOf(u" on oli ", s.token(2));
      })) {
    // The adessive owner: "the father has", "the father had".
    MatchCapitalisationAndPlural(s);
    if (s.token(2) == u"on" && RunTested(s, BuildAdessivePossession) && WordFinished(s))
      return true;
    SetCur(s, Cur(s) + (s.token(2) == u"on" ? u" has" : u" had"));
    s.SourceIndex += 2;
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

// Quantities, genitive coordination, pronoun classes and pending words;
// true when a rule ended the word.
bool Link6QuantityClassRules(State& s) {
  if (auto act637 = Rule(s, kProc, 637, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    if (IsEntryOf(kLink6QuantityNouns, LowerCased(s.slot(-2)))) s.setSlot(-2, s.slot(-2) + u" of");
    if (s.slot(-2) == u"long list") s.setSlot(-2, s.slot(-2) + u" of");
  }
  if (auto act638 = Rule(s, kProc, 638, [&] { return s.genitive(0) > 0; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act639 = Rule(s, kProc, 639, [&] {
        return IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && s.PluralFlag == 0 &&
               IsEntryOf(u" ja tai ", s.token(2));
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + (s.token(2) == u"ja" ? u" and" : u" or"));
    s.SourceIndex += 2;
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act640 = Rule(s, kProc, 640, [&] { return Contains(Cur(s), u" his "); }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" the "));
  if (auto act641 = Rule(s, kProc, 641, [&] { return Contains(Cur(s), u" her "); }))
    SetCur(s, ReplaceAll(Cur(s), u" her ", u" the "));
  if (auto act642 = Rule(s, kProc, 642, [&] { return s.PendingWord == u"in the"; })) s.PendingWord = u"in";
  if (auto act643 = Rule(s, kProc, 643, [&] {
        return s.PreviousClass == kClassNoun && s.PreviousPluralFlag == 1 && s.PendingWord == u"is";
      }))
    s.PendingWord = u"are";
  if (auto act644 = Rule(s, kProc, 644, [&] { return IsEntryOf(u" i you we they he she it ", Cur(s)); }))
    s.CurrentClass = kClassSubjectPronoun;
  if (auto act645 = Rule(s, kProc, 645, [&] { return IsEntryOf(u" my your our their his her its ", Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act646 = Rule(s, kProc, 646, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"biscuit" && s.TypedWord == u"keksi" &&
               EndsWith(s.slot(-2), u" not");
      })) {
    SetCur(s, u"invent");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act647 = Rule(s, kProc, 647, [&] {
        return s.TargetIndex > 2 && IsEntryOf(s.NumberWords, Cur(s)) && s.slot(-2) == u"are next";
      }))
    s.setSlot(-2, u"the next");
  if (auto act648 = Rule(s, kProc, 648, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishMatchedPrefixedWithMark(s, u"to the ", u"01", kMarkPreposition);
  }
  return false;
}

}  // namespace

bool Link6ParticipleQuantityRules(State& s) {
  return Link6ParticipleGenitiveRules(s) || Link6SensePendingRules(s) || Link6QuantityClassRules(s);
}

}  // namespace kelvor::fien
