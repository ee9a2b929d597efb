// Link 12's last two runs: genitive merges, verb agreement and pending
// prepositions; the rewrites of the sentence's auxiliary slot for perfects
// and negations, pronoun gender, clock times and a few homographs.
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link12/link12_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink12Proc;

// The partitive endings after which a base-form verb takes "to".
constexpr TextRow kPartitiveEndings[] = {
    {1609, u"a"},
    {160902, u"ä"},
    {160903, u"ta"},
    {160904, u"tä"},
};

// The auxiliary slot of the sentence: the first word coded "95", 0 when
// there is none.
int AuxiliarySlot(const State& s) { return FirstCodeSlot(s, u"95"); }

// The auxiliary slot's word emptied and absorbed.
void EmptyAuxiliary(State& s, int auxiliary) {
  s.setSlotAt(auxiliary, u"");
  SetCodeAt(s, auxiliary, kCodeAbsorbed);
}

// The rules that move a negation onto the current verb act only when the
// clause is negated: a negation word still coded "78", or an auxiliary that
// already carries "not". The negation word, once used, is retired.
bool ClauseIsNegated(const State& s, int auxiliary) {
  const std::u16string word = s.slotAt(auxiliary);
  return FirstCodeSlot(s, kCodeNegation) > 0 || ContainsWholeWords(word, u"not") ||
         Contains(word, u"n't");
}
void RetireNegationWord(State& s) {
  const int negation = FirstCodeSlot(s, kCodeNegation);
  if (negation == 0) return;
  s.setSlotAt(negation, u"");
  SetCodeAt(s, negation, kCodeAbsorbed);
}

}  // namespace

bool Link12AgreementRules(State& s) {
  if (auto act1601 = Rule(s, kProc, 1601, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && Cur(s) == u"function" &&
               s.genitive(-2) > 0;
      }))
    s.CurrentClass = kClassNoun;
  if (auto act1602 = Rule(s, kProc, 1602, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PluralFlag == 1 && s.PreviousPluralFlag == 0 && s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.slot(-2) + u"'s " + Cur(s));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act1603 = Rule(s, kProc, 1603, [&] {
        return s.HeldVerb.empty() && CodesEnd(s, u"29") && s.CurrentClass == kClassVerb &&
               TokenIsHeadword(s) && s.PluralFlag == 0 && IsEntryOf(u" he she it ", s.slot(-2));
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act1604 = Rule(s, kProc, 1604, [&] {
        return TokenIsHeadword(s) && s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               s.slot(-2) == u"could be";
      }))
    s.VerbForm = 2;
  if (auto act1605 = Rule(s, kProc, 1605, [&] { return Cur(s) == u"rapids" && EndsWith(s.token(2), u"n"); })) {
    ReadAsPastVerb(s, u"affect");
  }
  if (auto act1606 = Rule(s, kProc, 1606, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"rapids";
      })) {
    s.setSlot(-2, u"affected");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act1607 = Rule(s, kProc, 1607, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !s.PreviousPendingWord.empty();
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act1608 = Rule(s, kProc, 1608, [&] { return CodesEnd(s, u"03"); })) {
    if (StartsWith(s.slot(-2), u"was ")) SetMarkRel(s, 0, kMarkPastParticiple);
    if (StartsWith(s.slot(-2), u"were ")) SetMarkRel(s, 0, kMarkPastParticiple);
  }
  if (s.TargetIndex > 2 && IsNounClass(s.PreviousClass) && s.CurrentClass == kClassVerb &&
      TokenIsHeadword(s) && s.VerbForm == 0 && s.PluralFlag == 0 && s.PendingWord.empty()) {
    if (RunRuleRows(
            s, kProc, kPartitiveEndings,
            [&](const TextRow& e) {
              return !s.PreviousPendingWord.empty() ||
                     s.token(-2) == s.PreviousHeadword + std::u16string(e.looks_for);
            },
            [&](const TextRow&) {
              SetCur(s, u"to " + Cur(s));
              AppendCode(s, u"03");
              return true;
            }))
      return true;
  }
  if (auto act1610 = Rule(s, kProc, 1610, [&] { return s.TargetIndex > 2 && !s.PendingWord.empty(); })) {
    if (LowerIs(s.slot(-2), s.PendingWord)) s.PendingWord.clear();
    if (s.slot(-2) == u"that" && s.token(-2) == u"tuo") s.setSlot(-2, u"brings");
  }
  if (auto act1611 = Rule(s, kProc, 1611, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    std::u16string joint = IsCasePreposition(s, s.PendingWord) ? u" the " : u" ";
    if (BeginsWithCapital(s.token(0))) joint = u" ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + joint + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act1612 = Rule(s, kProc, 1612, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               SameLower(Cur(s), s.token(0)) && BeginsWithCapital(s.token(0)) &&
               BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act1613 = Rule(s, kProc, 1613, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && !EndsWith(s.token(0), u"iin") &&
               IsEntryOf(u" was were ", s.slot(-2));
      })) {
    ConjugateEnglishVerb(s);
    s.setSlot(-2, u"had " + Cur(s));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, u"03");
    SetMarkRel(s, 0, kMarkPastParticiple);
    return true;
  }
  return false;
}

bool Link12AuxiliaryRewriteRules(State& s) {
  const int aux = AuxiliarySlot(s);
  const auto perfect_verb = [&] {
    return s.CurrentClass == kClassVerb && s.PendingWord.empty() && s.genitive(0) == 0;
  };
  if (auto act1701 = Rule(s, kProc, 1701, [&] {
        return aux > 0 && perfect_verb() && s.VerbForm == 2 && !EndsWith(s.token(0), u"iin") &&
               IsEntryOf(u" was were ", s.slotAt(aux));
      })) {
    s.setSlotAt(aux, u"had");
    SetCodeAt(s, aux, kCodeAbsorbed);
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act1702 = Rule(s, kProc, 1702, [&] { return aux > 0 && perfect_verb() && s.VerbForm > 1; })) {
    const std::u16string word = s.slotAt(aux);
    if (word == u"is") s.setSlotAt(aux, u"has");
    if (word == u"are") s.setSlotAt(aux, u"have");
    if (word == u"was" || word == u"were") s.setSlotAt(aux, u"had");
  }
  if (auto act1703 = Rule(s, kProc, 1703, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               s.slot(-4) == u"has not";
      })) {
    s.setSlot(-4, u"");
    s.PendingWord = u"has not";
  }
  if (auto act1704 = Rule(s, kProc, 1704, [&] { return aux > 0 && Cur(s) == u"be" && ClauseIsNegated(s, aux); })) {
    EmptyAuxiliary(s, aux);
    RetireNegationWord(s);
    SetCur(s, u"has not");
  }
  if (auto act1705 = Rule(s, kProc, 1705, [&] {
        return aux > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && ClauseIsNegated(s, aux);
      })) {
    EmptyAuxiliary(s, aux);
    RetireNegationWord(s);
    s.PendingWord = u"has not";
  }
  if (auto act1706 = Rule(s, kProc, 1706, [&] {
        return aux > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord == u"would" && ClauseIsNegated(s, aux);
      })) {
    EmptyAuxiliary(s, aux);
    RetireNegationWord(s);
    SetCur(s, u"would not " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act1707 = Rule(s, kProc, 1707,
           [&] { return aux > 0 && Cur(s) == u"can" && ClauseIsNegated(s, aux); })) {
    EmptyAuxiliary(s, aux);
    RetireNegationWord(s);
    SetCur(s, u"cannot ");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (aux > 0 && s.CurrentClass == kClassVerb) {
    if (auto act1708 = Rule(s, kProc, 1708, [&] { return CodesEnd(s, u"7801") && s.VerbForm == 0; })) {
      s.setSlot(-4, u"does not " + Cur(s));
      s.TargetIndex -= 2;
      return true;
    }
    const bool negated = ClauseIsNegated(s, aux);
    if (auto act170802 = Rule(s, kProc, 170802, [&] { return s.VerbForm == 0 && negated; })) {
      s.setSlotAt(aux, u"does not");
      RetireNegationWord(s);
    }
    if (auto act170803 = Rule(s, kProc, 170803, [&] { return s.VerbForm == 1 && negated; })) {
      s.setSlotAt(aux, u"did not");
      RetireNegationWord(s);
      s.VerbForm = 0;
    }
    if (auto act170804 = Rule(s, kProc, 170804, [&] { return s.slotAt(aux) == u"don't" && s.VerbForm == 2; })) {
      s.setSlotAt(aux, u"have not");
      SetCodeAt(s, aux, kCodeAbsorbed);
    }
    if (auto act170805 = Rule(s, kProc, 170805, [&] { return s.slotAt(aux) == u"doesn't" && s.VerbForm == 2; })) {
      s.setSlotAt(aux, u"has not");
      SetCodeAt(s, aux, kCodeAbsorbed);
    }
    if (auto act170806 = Rule(s, kProc, 170806, [&] {
          return LastLettersIn(u" ta tä ", s.CurrentToken, 2) && s.VerbForm == 2 &&
                 ClauseIsNegated(s, aux);
        })) {
      s.setSlotAt(aux, u"is not");
      SetCodeAt(s, aux, kCodeAbsorbed);
      RetireNegationWord(s);
      ConjugateEnglishVerb(s);
      return FinishAsPastParticiple(s);
    }
  }
  if (auto act1709 = Rule(s, kProc, 1709, [&] {
        return aux > 0 && HasBlank(Cur(s)) && IsEntryOf(u" has have had ", FirstWord(Cur(s)));
      })) {
    s.setSlotAt(aux, FirstWord(Cur(s)));
    SetCur(s, CutFirstWord(Cur(s)));
    SetCodeAt(s, aux, kCodeAbsorbed);
    return FinishWith(s, u"03");
  }
  if (auto act1710 = Rule(s, kProc, 1710, [&] {
        return CodesEnd(s, u"05") && EndsInDigit(s.token(0)) && EndsInDigit(s.slot(-2));
      })) {
    s.setSlot(-2, s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act1711 = Rule(s, kProc, 1711, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"way" && s.token(0) == u"tapaa" &&
               s.PreviousPendingWord.empty() && s.genitive(-2) == 0;
      })) {
    SetCur(s, u"is meeting");
    return FinishWith(s, u"03");
  }
  if (auto act1712 = Rule(s, kProc, 1712, [&] { return CodesEnd(s, u"0301"); })) {
    if (!Contains(s.slot(-2), u" ")) s.setSlot(-2, u"the " + s.slot(-2));
    if (s.CurrentClass == kClassVerb && s.PendingWord.empty() && s.VerbForm == 0 &&
        s.slot(-4) == u"is accompanying") {
      s.setSlot(-4, u"could " + Cur(s));
      s.TargetIndex -= 2;
      return true;
    }
  }
  if (auto act1713 = Rule(s, kProc, 1713, [&] {
        return s.TargetIndex > 2 && perfect_verb() && s.VerbForm == 2 &&
               EndsWith(s.slot(-2), u"not be");
      }))
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"not be", u"not have"));
  if (auto act1714 = Rule(s, kProc, 1714, [&] {
        return IsNounClass(s.CurrentClass) && InWordList(s.TitleWords, LowerCased(s.token(0)));
      }))
    CompleteNounPhrase(s);
  if (auto act1715 = Rule(s, kProc, 1715,
           [&] { return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"she " + Mid(Cur(s), 4));
  if (auto act1716 = Rule(s, kProc, 1716, [&] { return StartsWith(Cur(s), u"female"); }))
    s.TrackedPossessive = u"her";
  if (auto act1717 = Rule(s, kProc, 1717,
           [&] { return EndsWith(Cur(s), u" him") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" him", u" her"));
  if (auto act1718 = Rule(s, kProc, 1718, [&] { return Cur(s) == u"for instance"; }))
    s.CurrentClass = kClassPhrase;
  if (auto act1719 = Rule(s, kProc, 1719,
           [&] { return StartsWith(Cur(s), u"she ") && s.TrackedPossessive == u"his"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"she ", u"he "));
  if (auto act1720 = Rule(s, kProc, 1720, [&] { return EndsWith(Cur(s), u"people"); })) s.PluralFlag = 1;
  if (auto act1721 = Rule(s, kProc, 1721, [&] {
        return InWordList(s.NumberWords, Cur(s)) && s.token(2) == u"aikaan" &&
               s.token(4) == u"päivällä";
      })) {
    return FinishBetweenWords(s, u"at about ", u" in the day", 4);
  }
  if (auto act1722 = Rule(s, kProc, 1722,
           [&] { return InWordList(s.NumberWords, Cur(s)) && s.token(2) == u"aikaan"; })) {
    SetCur(s, u"at about " + Cur(s));
    s.SourceIndex += 2;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1723 = Rule(s, kProc, 1723, [&] { return Cur(s) == u"made" && s.token(0) == u"teki"; })) {
    ReadAsPastVerb(s, u"make");
  }
  if (auto act1724 = Rule(s, kProc, 1724, [&] { return Cur(s) == u"cancel" && s.token(0) == u"Perua"; })) {
    SetCur(s, u"Peru");
    s.CurrentClass = kClassName;
  }
  if (auto act1725 = Rule(s, kProc, 1725, [&] { return Cur(s) == u"who" && s.token(0) == u"WHO"; }))
    SetCur(s, u"WHO");
  if (auto act1726 = Rule(s, kProc, 1726, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               LastLettersIn(u" aa ee ii oo uu yy ää öö ", s.CurrentToken, 2);
      }))
    s.PluralFlag = 1;
  if (auto act1727 = Rule(s, kProc, 1727, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"proper" && s.token(0) == u"kunnon" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"condition");
    s.CurrentClass = kClassNoun;
  }
  return false;
}

}  // namespace kelvor::fien
