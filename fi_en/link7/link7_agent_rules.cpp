// Link-7 rules for agent phrases in "by" put in front of their genitive,
// possessive endings and "as" after a genitive, the English forms of passive
// participles and of the simple past, postpositions after a genitive noun,
// numbers joined to "road", "at least", "year" and the seasons, a Finnish
// negative verb moved into the auxiliary after it, "yhtä", number agreement
// after a plural noun, "still", auxiliaries and genitive phrases rebuilt with
// "of the".
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link7/link7_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink7Proc;

// Agents, possessive endings, verb forms and postpositions.
bool Link7AgentOpeningRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&
               s.PendingWord.empty() && s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive &&
               IsCasePreposition(s, FirstWord(Cur(s)));
      })) {
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") && s.mark(-2) == kMarkGenitive;
      })) {
    // "the company" + "owned by": "owned by the company".
    return FinishInFrontOfPrevious(s, u" ");
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               InWordList(u" their his her its ", s.PendingWord) && s.mark(-2) == kMarkGenitive;
      })) {
    s.PendingWord.clear();
    s.setGenitive(0, 1);
  }
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"as" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, u"as " + s.slot(-2));
    return FinishMatchedWith(s, kCodeAbsorbed);
  }
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               InWordList(s.NumberWords, s.slot(-2));
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act706 = Rule(s, kProc, 706,
           [&] { return CodesEnd(s, u"9503") && s.PreviousVerbForm > 0 && s.slot(-4) == u"had"; }))
    AbsorbPrevious(s);
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 1 && Cur(s) == u"pay" && NotUpperStart(s.token(-2));
      }))
    SetCur(s, u"cost");
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    // "he is" + a passive participle: "he has been built".
    bool perfect = false;
    if (EndsWith(s.slot(-2), u" is")) {
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" is", u" has been"));
      perfect = true;
    }
    if (EndsWith(s.slot(-2), u" are")) {
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" are", u" have been"));
      perfect = true;
    }
    if (perfect) {
      ConjugateEnglishVerb(s);
      AppendCode(s, u"03");
      SetMarkRel(s, 0, kMarkPastParticiple);
      if (Cur(s) == u"break") SetCur(s, u"broken");
      return true;
    }
  }
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.PendingWord.empty() &&
               s.HeldPhraseVerb.empty() && s.HeldVerb.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"its";
      })) {
    s.setSlot(-2, u"");
    SetCur(s, Cur(s) + u" it");
  }
  if (auto act711 = Rule(s, kProc, 711, [&] { return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to have "); })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.mark(-2) == kMarkGenitive && s.PreviousPluralFlag == 0;
      }))
    AbsorbPrevious(s);
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"space" && s.CurrentToken == u"tilaa" &&
               s.mark(-2) == kMarkGenitive;
      }))
    SetCur(s, u"condition");
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // "talon takana": "behind the House" keeps a name's capital.
    if (SameLower(s.slot(-2), s.PreviousHeadword)) s.setSlot(-2, UpperFirst(s.slot(-2)));
    s.setSlot(-2, Cur(s) + u" the " + s.slot(-2));
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
    s.setSeparator(u", ");
    s.setGenitiveAt(s.TargetIndex - 2, 0);
    s.TargetIndex -= 2;
    return true;
  }
  return false;
}

// Numbers, the moved negation, agreement, "still" and genitive phrases.
bool Link7AgentNumberRules(State& s, Link7Run& run) {
  // The translation without blanks at its ends.
  SetCur(s, Trim(Cur(s)));
  if (auto act716 = Rule(s, kProc, 716, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass != kClassOther && s.CurrentClass > kClassName &&
               EndsWith(s.slot(-2), u" and");
      }))
    AbsorbPrevious(s);
  if (auto act717 = Rule(s, kProc, 717, [&] {
        return Len(s.CurrentToken) < 8 && s.CurrentClass == kClassModifier &&
               EndingInList(u" va vä ", s.CurrentToken, 2);
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return ReadsAsPositiveNumber(Cur(s)) && EndsWith(Cur(s), u"s") && s.token(2) == u"lopulta";
      })) {
    SetCur(s, u"from the end of " + Cur(s));
    s.SourceIndex += 2;
  }
  if (auto act719 = Rule(s, kProc, 719, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               s.mark(-2) == kMarkNumeral;
      }))
    s.PendingWord = u"of";
  if (auto act720 = Rule(s, kProc, 720, [&] {
        return Cur(s) == u"road" && s.genitive(0) > 0 && s.token(1) == u" " &&
               EndsInDigit(s.token(2));
      })) {
    JoinNextSourceWord(s);
  }
  if (auto act721 = Rule(s, kProc, 721,
           [&] { return LowerIs(Cur(s), u"to the country") && s.token(0) == u"Maahan"; })) {
    SetCur(s, u"to Earth");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act722 = Rule(s, kProc, 722, [&] {
        return InWordList(u" spring summer autumn winter ", Cur(s)) &&
               NumericValue(s.token(2)) > 1000;
      })) {
    JoinNextSourceWord(s);
  }
  run.NegationSlot = FirstCodeSlot(s, kCodeNegation);
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return run.NegationSlot > 0 && HasBlank(Cur(s)) &&
               InWordList(u" is am are has have was were can could would should ",
                          FirstWord(Cur(s)));
      })) {
    // "ei ole hyvä": "is not good".
    const std::u16string first = FirstWordWithBlank(Cur(s));
    SetCur(s, ReplaceWholeWords(Cur(s), first, first + u"not "));
    EmptyNegationSlot(s, run.NegationSlot);
    run.NegationSlot = 0;
  }
  if (auto act725 = Rule(s, kProc, 725, [&] {
        return s.SourceIndex > 2 && CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               s.token(-2) == u"yhtä";
      })) {
    if (StartsWith(Cur(s), u"to be "))
      FoldIntoPrevious(s, u"to be just as " + Mid(Cur(s), 7));
    else
      FoldIntoPrevious(s, u"just as " + Cur(s));
    return true;
  }
  if (auto act726 = Rule(s, kProc, 726, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && LowerIs(s.slot(-2), u"foreigners");
      }))
    s.setSlot(-2, u"foreign");
  if (auto act727 = Rule(s, kProc, 727, [&] { return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0; })) {
    // A partitive singular before the number is no plural subject.
    const std::u16string before = Lower(s.token(-2));
    if (s.PreviousHeadword + u"a" == before || s.PreviousHeadword + u"ä" == before)
      s.PreviousPluralFlag = 0;
    if (Cur(s) == u"was left") {
      SetCur(s, u"were left");
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
    if (StartsWith(Cur(s), u"was ")) SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  }
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" and") && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (const RuleScope acts729(s);
      acts729.When(Rule(s, kProc, 729, [&] { return Cur(s) == u"still"; }) &&
                   RunTested(s, AttachTimeParticle)))
    return true;
  if (auto act730 = Rule(s, kProc, 730, [&] {
        return Cur(s) == u"at least" && s.token(1) == u" " && EndsInDigit(s.token(2));
      })) {
    return FinishAsNumeralPhrase(s, Cur(s) + u" ");
  }
  return false;
}

// Auxiliaries, possessives and genitive phrases with "of the".
bool Link7AgentClosingRules(State& s) {
  if (auto act731 = Rule(s, kProc, 731,
           [&] { return InWordList(u" do does did ", Cur(s)) && !s.HeldVerb.empty(); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act732 = Rule(s, kProc, 732, [&] { return Cur(s) == u"year" && EndsInDigit(s.token(2)); })) {
    MatchCapitalisationAndPlural(s);
    s.PluralFlag = 0;
    JoinNextSourceWord(s);
  }
  if (auto act733 = Rule(s, kProc, 733, [&] { return InWordList(u" is are ", Cur(s)); })) {
    s.CurrentClass = kClassAuxiliary;
    return FinishWith(s, u"95");
  }
  if (auto act734 = Rule(s, kProc, 734, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"time" && s.token(0) == u"aika" &&
               s.PreviousPluralFlag > 0 && s.mark(-2) != kMarkGenitive;
      })) {
    SetCur(s, u"quite");
    s.CurrentClass = kClassModifier;
  }
  if (auto act735 = Rule(s, kProc, 735, [&] { return CodesEnd(s, u"01"); })) {
    if (s.slot(-2) == u"belief" && s.TargetIndex == 3 && s.genitive(-2) > 0) {
      s.setSlot(-2, u"i believe");
      AbsorbPrevious(s);
    }
    if (EndsWith(Cur(s), u" by")) {
      return FinishAsPastParticiple(s);
    }
  }
  if (auto act736 = Rule(s, kProc, 736, [&] { return Cur(s) == u"to be"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act737 = Rule(s, kProc, 737,
           [&] { return s.CurrentClass == kClassAdposition && s.PreviousClass > kClassName; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act738 = Rule(s, kProc, 738, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) &&
               s.PendingWord == s.TrackedPossessive;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act739 = Rule(s, kProc, 739, [&] {
        return CodesEnd(s, u"030105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-6, 6) == u"  g1  " && StartsWith(s.slot(-6), u"is ");
      })) {
    // "is there" + "house" + "big" + "window": "big window of the house".
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + u" " + Cur(s) + u" of the " + s.slot(-4));
    DropLastCode(s);
    SetCodeRel(s, -4, kCodeAbsorbed);
    s.TargetIndex -= 4;
    return true;
  }
  if (auto act740 = Rule(s, kProc, 740, [&] {
        return CodesEnd(s, u"8801") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, Cur(s) + u" of the " + s.slot(-2));
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act741 = Rule(s, kProc, 741, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(-3) == u"- " && s.slot(-2) == u"and";
      })) {
    // "kauppa- ja teollisuuden": "trade and industry".
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    DropLastCode(s);
    SetMarkRel(s, -4, kMarkGenitive);
    s.TargetIndex -= 4;
    return true;
  }
  return false;
}

}  // namespace

bool Link7AgentRules(State& s, Link7Run& run) {
  if (Link7AgentOpeningRules(s)) return true;
  if (Link7AgentNumberRules(s, run)) return true;
  return Link7AgentClosingRules(s);
}

}  // namespace kelvor::fien
