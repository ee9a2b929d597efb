// Link-7 rules for quantity phrases on a numeral ("three of the books",
// "two and three"), an article for a one-word noun after a verb, "was" after
// a plural subject, "should" for a verb after "would come" or "tulee", the
// split of "are not", pronouns after a female antecedent, "lisää" as a verb,
// -va/-vä participles, fraction words and fixed word replacements.
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/fi_en_state.h"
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

// The numeral and the word after it joined with "of the": the joined slot is
// absorbed and the word is finished.
void JoinWithOfThe(State& s) {
  FoldIntoPrevious(s, s.slot(-2) + u" of the " + Cur(s));
  SetCodeRel(s, 0, kCodeAbsorbed);
}

// Numerals, articles, agreement, "should" and the "are not" split.
bool Link7QuantityPhraseRules(State& s, Link7Run& run) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.CurrentToken &&
               s.mark(-2) == kMarkNumeral;
      })) {
    MatchCapitalisationAndPlural(s);
    JoinWithOfThe(s);
    return true;
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to have ") &&
               EndsWith(s.CurrentToken, u"n");
      })) {
    ReadAsGenitiveModifierWithout(s, u"to have ");
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.PendingWord == u"from" && s.mark(-2) == kMarkNumeral;
      })) {
    MatchCapitalisationAndPlural(s);
    JoinWithOfThe(s);
    return true;
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb &&
               s.slot(-2) == u"does not support";
      }))
    s.setSlot(-2, u"is not worth");
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"0588") && s.CurrentClass == kClassModifier &&
               InWordList(s.NumberWords, Cur(s)) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.mark(-4) == kMarkNumeral && s.slot(-2) == u"and";
      })) {
    return FinishJoinedWithAndFourBack(s);
  }
  // Two codes alone are no "010301" tail.
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"0301") && (Len(s.CodeString) < 6 || !CodesEnd(s, u"010301"));
      })) {
    if (s.CurrentClass > kClassVerb && s.CurrentClass != kClassAdposition &&
        s.PreviousPendingWord.empty() && !HasBlank(s.slot(-2)))
      s.setSlot(-2, u"the " + s.slot(-2));
    if (StartsWith(s.slot(-2), u"the ")) AbsorbPrevious(s);
  }
  if (auto act207 = Rule(s, kProc, 207, [&] { return s.TargetIndex > 2; })) {
    if (IsNounClass(s.PreviousClass) && s.PreviousPluralFlag > 0 && StartsWith(Cur(s), u"was "))
      SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
    if (Contains(s.slot(-2), u" and ") && StartsWith(Cur(s), u"was "))
      SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return s.TargetIndex > 2 && run.NegationSlot == 0 && s.CurrentClass == kClassVerb &&
               s.PendingWord.empty() && s.VerbForm == 0 &&
               (s.slot(-2) == u"would come" ||
                (s.token(-2) == u"tulee" && !HasBlank(s.slot(-2))));
      })) {
    s.setSlot(-2, u"should");
    return FinishWith(s, u"03");
  }
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && EndsWith(Cur(s), u" by");
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act210 = Rule(s, kProc, 210, [&] { return Cur(s) == u"are not"; })) {
    // Two words, so that a later verb can take the negation from "not".
    SplitIntoTwoSlots(s, u"are", u"not", u"9578");
    return true;
  }
  if (auto act211 = Rule(s, kProc, 211,
           [&] { return s.TrackedPossessive == u"her" && Contains(Cur(s), u" he "); }))
    SetCur(s, ReplaceAll(Cur(s), u" he ", u" she "));
  if (auto act212 = Rule(s, kProc, 212, [&] { return CodesEnd(s, u"01"); })) s.PreviousClass = kClassNoun;
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"more" && s.token(0) == u"lisää" &&
               run.NegationSlot == 0 && IsNounClass(s.PreviousClass) &&
               s.PreviousPendingWord.empty();
      })) {
    SetCur(s, s.SourceIndex + 1 >= s.SourceTokenCount ? u"is adding" : u"adds");
    return FinishWith(s, u"03");
  }
  return false;
}

// Participles, pronouns, fractions and fixed words.
bool Link7QuantityWordRules(State& s, Link7Run& run) {
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return s.TargetIndex > 2 && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.CurrentClass == kClassModifier && EndingInList(u" va vä ", s.CurrentToken, 2) &&
               EndsWith(Cur(s), u"ing") &&
               (CodesEnd(s, u"01") || Contains(s.slot(-2), u" of ")) &&
               !EndsWith(s.token(-2), u"t");
      })) {
    SetCodeRel(s, -2, u"01");
    return FinishWithMark(s, u"05", kMarkVaParticiple);
  }
  if (auto act215 = Rule(s, kProc, 215,
           [&] { return Cur(s) == u"last" && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    SetCur(s, u"lasted");
    return FinishAsPastParticiple(s);
  }
  if (auto act216 = Rule(s, kProc, 216,
           [&] { return Contains(Cur(s), u" his ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" her "));
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return StartsWith(Cur(s), u"his ") && IsNounClass(s.PreviousClass) &&
               !s.PreviousPendingWord.empty();
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u""));
    s.CurrentClass = kClassNoun;
  }
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return s.PendingWord.empty() && s.genitive(0) == 0 &&
               InWordList(u" quarter half third ", LowerCased(Cur(s)));
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return s.CurrentClass > kClassName || (s.genitive(0) == 0 && !s.PendingWord.empty());
      }))
    FiEn(s).FractionSlot = 0;
  if (auto act220 = Rule(s, kProc, 220, [&] { return StartsWith(Cur(s), u"fuss "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"fuss ", u"fussed "));
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return Cur(s) == u"was" && IsNounClass(s.PreviousClass) && s.PreviousPluralFlag > 0;
      }))
    SetCur(s, u"were");
  if (auto act222 = Rule(s, kProc, 222, [&] { return Cur(s) == u"tell" && s.CurrentToken == u"kerro"; }))
    s.CurrentClass = kClassVerb;
  if (auto act223 = Rule(s, kProc, 223, [&] { return run.NegationSlot == 0 && EndsWith(Cur(s), u" by"); })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act224 = Rule(s, kProc, 224, [&] { return Cur(s) == u"are not" && s.CurrentToken == u"eivät ole"; })) {
    SetCur(s, u"that not");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act225 = Rule(s, kProc, 225, [&] { return Cur(s) == u"on the left"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act226 = Rule(s, kProc, 226, [&] { return Cur(s) == u"makes"; })) {
    SetCur(s, u"make");
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 1;
    s.Headword = u"xxx";
  }
  if (auto act227 = Rule(s, kProc, 227, [&] { return Cur(s) == u"right" && s.TargetIndex == 1; }))
    SetCur(s, u"court");
  if (auto act228 = Rule(s, kProc, 228, [&] { return Cur(s) == u"adults"; })) {
    ReadAsPluralNoun(s, u"adult");
  }
  if (auto act229 = Rule(s, kProc, 229,
           [&] { return Cur(s) == u"theft" && StartsWith(s.token(0), u"Varkau"); })) {
    SetCur(s, u"Varkaus");
    s.CurrentClass = kClassName;
  }
  if (auto act230 = Rule(s, kProc, 230, [&] { return Cur(s) == u"coil" && s.TargetIndex == 1; }))
    SetCur(s, u"Kela");
  if (auto act231 = Rule(s, kProc, 231, [&] { return Cur(s) == u"sees"; })) {
    ReadAsThirdPersonVerb(s, u"see");
  }
  if (auto act232 = Rule(s, kProc, 232, [&] { return EndsWith(Cur(s), u" alan"); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" alan", u" trade"));
    s.setGenitive(0, 1);
  }
  if (auto act233 = Rule(s, kProc, 233, [&] { return Cur(s) == u"dead" && s.token(0) == u"kuollut"; })) {
    SetCur(s, u"has died");
    s.CurrentClass = kClassVerb;
    return FinishAsPastParticiple(s);
  }
  return false;
}

}  // namespace

bool Link7QuantityRules(State& s, Link7Run& run) {
  if (Link7QuantityPhraseRules(s, run)) return true;
  return Link7QuantityWordRules(s, run);
}

}  // namespace kelvor::fien
