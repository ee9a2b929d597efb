// The tail of the Finnish-to-English rule list: the last special cases of a
// word that no rule completed. A word none of them completes gets the default
// treatment (finish_unmatched_word_default.cpp).
//
// Each rule takes the current slot T afresh when it starts; a rule that moves
// TargetIndex counts the slots it names from the value it started with.
#include "core/ustr.h"
#include "fi_en/chain/finish_unmatched_word_steps.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "FinishUnmatchedWord";

constexpr char16_t kPossessives[] = u" my your our their his her its ";

// The decimal number at the start of the text (blanks before it skipped) is
// above 0.
bool IsPositiveNumber(std::u16string_view t) { return NumericValue(t) > 0; }

// Rules that finish the word or set up what the later ones test; true when
// the word is finished.
bool EarlyRules(State& s) {
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
               !s.PendingWord.empty() && s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      })) {
    // A capitalised genitive before the word: "from Helsinki's harbour".
    const int T = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slotAt(T - 2) + u"'s " + s.slotAt(T));
    SetCodeAt(s, T - 2, u"01");
    SetMarkAt(s, T - 2, kMarkPreposition);
    s.setGenitiveAt(T - 2, 0);
    return true;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return CodesEnd(s, u"9501") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndingInList(u" ut yt ", s.CurrentToken, 2) && s.slot(-4) == u"is";
      })) {
    s.setSlot(-4, u"has");
  }
  if (auto act3 = Rule(s, kProc, 3, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"towards" && s.CurrentToken == u"kohden";
      })) {
    // "per person": the word itself is dropped.
    FoldIntoPrevious(s, u"per " + s.slot(-2));
    return true;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be a ") && s.genitive(-2) > 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be a ", u"to be "));
  }
  if (auto act5 = Rule(s, kProc, 5, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"for" &&
               EndsWith(s.CurrentToken, u"ksi") && StartsWith(s.slot(-2), u"to be ");
      })) {
    // A translative after "to be": the pending "for" is not placed.
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    FoldWithSeparator(s);
    return true;
  }
  if (auto act6 = Rule(s, kProc, 6,
           [&] { return EndsWith(Cur(s), u" daddy") && EndsWith(s.CurrentToken, u"isen"); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" daddy", u""));
  }
  if (auto act7 = Rule(s, kProc, 7, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.CurrentClass) && IsNounClass(s.PreviousClass) &&
               s.PreviousPluralFlag > 0 && s.PluralFlag == 0 && BeginsWithCapital(s.token(0)) &&
               s.genitive(-2) == 0;
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act8 = Rule(s, kProc, 8, [&] {
        return s.TargetIndex > 2 && HasBlank(s.slot(-2)) &&
               IsEntryOf(kPossessives, FirstWord(s.slot(-2)));
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act9 = Rule(s, kProc, 9, [&] {
        return s.SourceIndex > 2 && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               s.slot(-2) == u"very" && s.token(-2) == u"kovin";
      })) {
    s.setSlot(-2, u"hardest");
  }
  if (auto act10 = Rule(s, kProc, 10, [&] {
        return IsPositiveNumber(Cur(s)) && !EndsWith(Cur(s), u"old") && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    AppendCode(s, u"05");
    // "12-day" is no numeral of its own.
    if (!Contains(Cur(s), u"-")) SetMarkRel(s, 0, kMarkNumeral);
    return true;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] { return Cur(s) == u"left without"; })) {
    return FinishAsPastParticiple(s);
  }
  return false;
}

// Rules that adjust the word or the one before it, and the last two that
// finish it; true when the word is finished.
bool LateRules(State& s) {
  if (auto act12 = Rule(s, kProc, 12, [&] { return LowerIs(Cur(s), u"he") && s.TrackedPossessive == u"her"; })) {
    SetCur(s, u"she");
  }
  if (auto act13 = Rule(s, kProc, 13, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               s.PendingWord.empty() && s.genitive(0) == 0 && IsPositiveNumber(s.slot(-2)) &&
               s.mark(-2) == kNoMark;
      })) {
    SetMarkRel(s, -2, kMarkNumeral);
  }
  if (auto act14 = Rule(s, kProc, 14, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u" cent");
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act15 = Rule(s, kProc, 15, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.genitive(0) > 0;
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act16 = Rule(s, kProc, 16, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0 && s.slot(-1) == u" ";
      })) {
    // Two genitives in a row: one slot, which the rules after this one and
    // the default treatment finish as the current word.
    FoldWithBlank(s);
    DropLastCode(s);
  }
  if (auto act17 = Rule(s, kProc, 17,
           [&] { return CodesEnd(s, kCodeAbsorbed) && IsNounClass(s.CurrentClass); })) {
    // A noun after an absorbed slot.
    MatchCapitalisationAndPlural(s);
    const std::u16string joint = BeginsWithCapital(s.token(0)) ? u" " : u" the ";
    if (!s.PendingWord.empty()) {
      SetCur(s, s.PendingWord + joint + Cur(s));
      SetMarkRel(s, 0, kMarkPreposition);
    } else if (s.genitive(0) > 0) {
      SetMarkRel(s, 0, kMarkGenitive);
    }
    return FinishWith(s, u"01");
  }
  if (auto act18 = Rule(s, kProc, 18, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"from ") && s.slot(-2) == u"about";
      })) {
    // "about" + "from X": "from about X", which the next word sees as a
    // modifier with a pending "from".
    const int T = s.TargetIndex;
    FoldIntoPrevious(s, ReplaceWholeWords(Cur(s), u"from ", u"from about "));
    s.PendingWord = u"from";
    s.CurrentClass = kClassModifier;
    SetMarkAt(s, T - 2, kMarkPreposition);
    return true;
  }
  return false;
}

}  // namespace

void FinishUnmatchedWord(State& s) {
  if (EarlyRules(s) || LateRules(s)) return;
  GiveDefaultForm(s);
}

}  // namespace kelvor
