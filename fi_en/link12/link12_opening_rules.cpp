// The opening of link 12, which codes a word its class alone decides, and
// its first two runs: infinitive markers, possessive suffixes, genitive
// merges, negated perfects, perfect auxiliaries and noun joins.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link12/link12_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink12Proc;

// The auxiliary of a negated perfect: by the number of the subject before.
std::u16string NegatedPerfectAuxiliary(const State& s) {
  return s.PreviousPluralFlag == 0 ? u"has not" : u"have not";
}

// The participle of a negated perfect or passive: "been" goes before a
// one-word passive participle.
void NegatedParticiple(State& s) {
  ConjugateEnglishVerb(s);
  if (!Contains(Cur(s), u" ") && s.VerbForm == 3) SetCur(s, u"been " + Cur(s));
}

// " is " / " are " / " am " inside a slot become the perfect's "has"/"have".
void PerfectAuxiliaryInside(State& s, int k) {
  std::u16string text = s.slot(k);
  text = ReplaceAll(text, u" is ", u" has ");
  text = ReplaceAll(text, u" are ", u" have ");
  text = ReplaceAll(text, u" am ", u" have ");
  s.setSlot(k, text);
}

}  // namespace

bool Link12ClassCodeRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] { return Cur(s) == u"not"; })) {
    return FinishWith(s, kCodeNegation);
  }
  if (auto act102 = Rule(s, kProc, 102, [&] { return true; })) SetCur(s, Trim(Cur(s)));
  if (auto act103 = Rule(s, kProc, 103, [&] { return s.CurrentClass == kClassOther; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act104 = Rule(s, kProc, 104, [&] { return s.CurrentClass == kClassNegation; })) {
    return FinishWith(s, kCodeNegation);
  }
  if (auto act105 = Rule(s, kProc, 105, [&] { return s.CurrentClass == kClassAdposition; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return s.CurrentClass == kClassNoun && s.PluralFlag == 0 && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act107 = Rule(s, kProc, 107,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.genitive(0) == 0; })) {
    // A simple past keeps the mark the conjugation gave it ("pt"), so that
    // the participle tests of later words do not take it for a participle.
    ConjugateEnglishVerb(s);
    AppendCode(s, u"03");
    if (!s.PendingWord.empty()) SetCur(s, s.PendingWord + u" " + Cur(s));
    return true;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (const RuleScope acts109(s);
      acts109.When(Rule(s, kProc, 109, [&] { return StartsWith(Cur(s), u"a "); }) ||
                   Rule(s, kProc, 110, [&] { return StartsWith(Cur(s), u"an "); }) ||
                   Rule(s, kProc, 111, [&] { return StartsWith(Cur(s), u"the "); }))) {
    AppendCode(s, u"01");
    return true;
  }
  return false;
}

bool Link12InfinitiveAndGenitiveRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return CodesEnd(s, u"88") && !HasNegationCode(s) && s.CurrentClass == kClassVerb &&
               s.PluralFlag == 0 && s.VerbForm == 0 && s.PendingWord.empty() && s.genitive(-2) == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    if (IsEntryOf(u" his her their its ", s.PreviousPendingWord)) SetCodeRel(s, -2, kCodeAbsorbed);
    if (LastLettersIn(u" nsa nsä ", s.token(-2), 3)) SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && s.PreviousPendingWord.empty() &&
               !HasNegationCode(s) && s.CurrentClass == kClassVerb &&
               s.CurrentToken == s.Headword && s.PluralFlag == 0 && s.VerbForm == 0 &&
               s.genitive(-2) == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"amount" && s.PendingWord.empty() &&
               s.PluralFlag == 0 && s.genitive(0) == 0 && s.genitive(-2) > 0;
      })) {
    s.setSlot(-2, u"amount of " + s.slot(-2));
    s.TargetIndex -= 2;
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(-2, 0);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               LastLettersIn(u" nsa nsä ", s.token(0), 3) && s.genitive(-2) > 0;
      })) {
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    AppendCode(s, u"01");
    s.PendingWord.clear();
    return true;
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               LastLettersIn(u" nsa nsä ", s.token(-2), 3);
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return s.TargetIndex > 4 && !HasNegationCode(s) && s.CurrentClass == kClassVerb &&
               LowerTokenIsHeadword(s);
      })) {
    if (s.slot(-4) == u"can be") {
      s.setSlot(-4, s.slot(-2));
      s.setSlot(-2, u"can be");
      s.VerbForm = 2;
    }
    if (EndsWith(s.slot(-2), u"intention")) {
      SetCur(s, u"to " + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.PendingWord == u"to";
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act209 = Rule(s, kProc, 209, [&] { return s.PendingWord == u"in order to"; })) {
    return FinishPrefixedWith(s, u"in order to ", kCodeAbsorbed);
  }
  if (auto act210 = Rule(s, kProc, 210, [&] { return CodesEnd(s, u"88") && Cur(s) == u"and"; })) {
    s.setSlot(-2, s.slot(-2) + u" and");
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"despite" && s.mark(-2) != kMarkGenitive;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act212 = Rule(s, kProc, 212, [&] { return CodesEnd(s, u"01") && EndsInDigit(Cur(s)); })) {
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act213 = Rule(s, kProc, 213, [&] { return s.TargetIndex > 2 && Cur(s) == u"be responsible for"; })) {
    const bool plural = Contains(s.slot(-2), u" and ") || s.PreviousPluralFlag > 0;
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", plural ? u"are " : u"is "));
  }
  if (auto act214 = Rule(s, kProc, 214, [&] { return Cur(s) == u"hear" && s.CurrentToken == u"kuulunut"; }))
    SetCur(s, u"belong");
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               !s.PreviousPendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    SetMarkRel(s, -2, kMarkPreposition);
    SetCodeRel(s, -2, u"01");
  }
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return CodesEnd(s, u"0505") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4, 4) == u"g1Nu";
      })) {
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.PluralFlag = 1;
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    SetMarkAt(s, s.TargetIndex, u"    ");
  }
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparatorNoGenitive(s);
  }
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"near" && s.token(0) == u"lähellä" &&
               s.genitive(-2) == 0;
      })) {
    return FinishWith(s, u"05");
  }
  return false;
}

bool Link12NegatedPerfectRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return CodesEnd(s, u"7801") && s.CurrentClass == kClassVerb && s.VerbForm > 1;
      })) {
    const std::u16string auxiliary = NegatedPerfectAuxiliary(s);
    NegatedParticiple(s);
    s.setSlot(-2, s.slot(-2) + u" " + auxiliary);
    AppendCode(s, u"03");
    SetCodeRel(s, -4, u"  ");
    s.setSlot(-4, u"");
    return true;
  }
  if (auto act302 = Rule(s, kProc, 302,
           [&] { return HasNegationCode(s) && s.CurrentClass == kClassVerb && s.VerbForm > 1; })) {
    const int negation = FirstCodeSlot(s, kCodeNegation);
    const std::u16string auxiliary = NegatedPerfectAuxiliary(s);
    NegatedParticiple(s);
    s.setSlotAt(negation, auxiliary);
    AppendCode(s, u"03");
    SetCodeAt(s, negation, u"  ");
    return true;
  }
  if (auto act303 = Rule(s, kProc, 303,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1; }))
    PerfectAuxiliaryInside(s, -2);
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kNoMark;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.slot(-1) == u" -";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 2;
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act306 = Rule(s, kProc, 306,
           [&] { return s.TargetIndex > 2 && s.PreviousClass == kClassAdposition; })) {
    s.setGenitive(-2, 0);
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act307 = Rule(s, kProc, 307,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"permit" && s.token(0) == u"lupaa"; })) {
    if (s.genitive(-2) == 0) {
      SetCur(s, u"promise");
      s.CurrentClass = kClassVerb;
      s.PluralFlag = 1;
    }
    if (s.genitive(-2) > 0) {
      SetCur(s, u"permission");
      s.CurrentClass = kClassNoun;
    }
  }
  if (auto act308 = Rule(s, kProc, 308,
           [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1; }))
    PerfectAuxiliaryInside(s, -4);
  if (auto act309 = Rule(s, kProc, 309, [&] { return Cur(s) == u"more" && TokenNumber(s, 2) > 0; }))
    SetCur(s, u"additional");
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && !HasNegationCode(s);
      })) {
    ConjugateEnglishVerb(s);
    if (s.slot(-2) == u"is") s.setSlot(-2, u"has");
    if (s.slot(-2) == u"are") s.setSlot(-2, u"have");
    if (s.slot(-2) == u"am") s.setSlot(-2, u"have");
    return FinishAsPastParticiple(s);
  }
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return !HasNegationCode(s) && CodesEnd(s, u"03") && s.CurrentClass == kClassVerb &&
               LowerTokenIsHeadword(s) && s.VerbForm == 0 && s.PluralFlag == 0 &&
               s.PendingWord.empty();
      })) {
    s.setSlot(-2, s.slot(-2) + u" to " + Cur(s));
    s.TargetIndex -= 2;
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
