// Fourth-link rules of the fifth group: a modifier joined to its -sesti
// adverb, "even" for "entistä", forms of "be" turned into "have" before a
// participle, a noun joined into a phrase that opens with its preposition, a
// sentence-final verb moved in front, genitive coordinations, negated
// perfects, numbers, "no" split off "not", participle phrases in English
// order, "to be" phrases closed after genitives and "from 5 percent".
#include <string>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link4/link4_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink4Proc;

// Every final " old" of a slot replaced by " now" when the slot ends with it.
void ReplaceFinal(State& s, int k, std::u16string_view old, std::u16string_view now) {
  const std::u16string text = s.slotAt(k);
  if (EndsWith(text, old)) s.setSlotAt(k, ReplaceWholeWords(text, old, now));
}

// The current word is a Finnish clock hour ("klo 5", "kello 5"), which the
// clock rules of the later links read as a bare number.
bool AfterClockWord(const State& s) {
  return InRange([&] { return InWordList(u" klo kello ", LowerCased(s.token(-2))); });
}

}  // namespace

bool Link4MergeAndNegationRules(State& s) {
  if (auto act1001 = Rule(s, kProc, 1001, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               EndsWith(s.token(-2), u"sesti");
      }))
    MergeWithBlank(s);
  if (auto act1002 = Rule(s, kProc, 1002, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWith(s.Headword, u"mpi") && s.token(-2) == u"entistä";
      }))
    MergeAndGoOn(s, u"even " + Cur(s));
  if (auto act1003 = Rule(s, kProc, 1003,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    ReplaceFinal(s, s.TargetIndex - 2, u" was", u" had");
    ReplaceFinal(s, s.TargetIndex - 2, u" were", u" had");
  }
  if (auto act1004 = Rule(s, kProc, 1004, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               StartsWith(s.slot(-2), s.PendingWord + u" ");
      })) {
    // "in the town" + "centre" with "in": "in the town centre".
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act1005 = Rule(s, kProc, 1005, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord == u"will be" &&
               s.mark(-2) == kMarkPreposition;
      })) {
    SetMarkRel(s, 0, kMarkPastParticiple);
    s.PendingWord = u"is";
  }
  if (auto act1006 = Rule(s, kProc, 1006, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition &&
               EndsWith(s.token(-2), u"misen");
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act1007 = Rule(s, kProc, 1007, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"ksi") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    SetCur(s, ReplaceAll(Cur(s), u"to be ", u""));
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act1008 = Rule(s, kProc, 1008, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.PendingWord == u"for" &&
               EndsWith(s.TypedWord, u"ksi") && StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act1009 = Rule(s, kProc, 1009, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               !s.PreviousPendingWord.empty() && s.SourceIndex + 2 > s.SourceTokenCount;
      })) {
    // A sentence-final verb goes in front of the noun phrase before it.
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act1010 = Rule(s, kProc, 1010, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               !InWordList(u" lla llä ", Right(s.TypedWord, 3)) && s.mark(-2) == kMarkPreposition &&
               s.PendingWord != s.PreviousPendingWord;
      }))
    AbsorbPrevious(s);
  if (auto act1011 = Rule(s, kProc, 1011, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.slot(-2) == u"not worth";
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act1012 = Rule(s, kProc, 1012, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.slot(-2) == u"and" && s.mark(-4) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    Link4FoldBack(s, 4, s.slot(-4) + Link4SeparatorAfterFirst(s) + u"and " + Cur(s));
    return true;
  }
  if (auto act1013 = Rule(s, kProc, 1013, [&] {
        return s.SourceIndex > 4 && CodesEnd(s, u"01") && s.CurrentClass < kClassVerb &&
               !s.PendingWord.empty() && EndsWith(s.slot(-2), u" and") && s.token(-3) == u"- " &&
               s.mark(-2) == kNoMark;
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  const int auxiliary = Link4CodePosition(s, u"95");
  if (auto act1014 = Rule(s, kProc, 1014, [&] {
        return auxiliary > 0 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               (s.slotAt(auxiliary) == u"is not" || s.slotAt(auxiliary) == u"are not");
      })) {
    s.setSlotAt(auxiliary, s.slotAt(auxiliary) == u"is not" ? u"has not" : u"have not");
    AbsorbSlot(s, auxiliary);
  }
  const int verb = Link4CodePosition(s, u"03");
  if (auto act1015 = Rule(s, kProc, 1015, [&] {
        return verb > 0 && s.CurrentClass == kClassModifier && s.PendingWord == u"from" &&
               InWordList(u" lta ltä ", Right(s.TypedWord, 3)) && s.slotAt(verb) == u"is showing";
      })) {
    s.setSlotAt(verb, u"seems");
    s.PendingWord.clear();
  }
  if (auto act1016 = Rule(s, kProc, 1016, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && EndsWith(s.slot(-2), u" part");
      }))
    s.setSlot(-2, s.slot(-2) + u" of");
  if (auto act1017 = Rule(s, kProc, 1017, [&] {
        return Link4CodePosition(s, kCodeNegation) == 0 && auxiliary == 0 &&
               s.CurrentClass == kClassVerb && s.VerbForm > 1 && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act1018 = Rule(s, kProc, 1018, [&] {
        return s.PendingWord.empty() && s.genitive(0) == 0 && EndsInDigit(Cur(s)) &&
               !AfterClockWord(s);
      })) {
    s.CurrentClass = kClassModifier;
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act1019 = Rule(s, kProc, 1019, [&] {
        return Cur(s) == u"use" && s.CurrentClass == kClassVerb && s.token(6) == u"hyväkseen";
      })) {
    SetCur(s, u"take advantage of");
    s.setToken(6, u"");
  }
  if (auto act1020 = Rule(s, kProc, 1020, [&] { return StartsWith(Cur(s), u"not "); })) {
    // "not bad": the negation word "no" and "bad" in two slots.
    const std::u16string rest = ReplaceWholeWords(Cur(s), u"not ", u"");
    s.setSlot(2, rest);
    s.setSlot(1, u" ");
    SetCur(s, u"no");
    s.TargetIndex += 2;
    return FinishWith(s, u"7888");
  }
  if (auto act1021 = Rule(s, kProc, 1021, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               InWordList(u" tta ttä ", Right(s.TypedWord, 3));
      })) {
    ConjugateAsModifier(s);
  }
  return false;
}

bool Link4ArticleAndOrderRules(State& s) {
  if (auto act1101 = Rule(s, kProc, 1101, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.PluralFlag == 0 && s.slot(-2) == u"is accompanying";
      })) {
    s.setSlot(-2, u"could");
    return FinishWith(s, u"03");
  }
  if (auto act1102 = Rule(s, kProc, 1102, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.PluralFlag == 0 && s.slot(-4) == u"to accompany";
      })) {
    s.setSlot(-4, u"could");
    return FinishWith(s, u"03");
  }
  if (auto act1103 = Rule(s, kProc, 1103,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1; })) {
    std::u16string before = s.slot(-2);
    if (InWordList(u" am are be ", LowerCased(before))) before = u"have";
    if (EndsWith(before, u" am") || EndsWith(before, u" be"))
      before = Left(before, Len(before) - 2) + u"have";
    if (EndsWith(before, u" are")) before = Left(before, Len(before) - 3) + u"have";
    if (LowerIs(before, u"is")) before = u"has";
    s.setSlot(-2, before);
  }
  if (auto act1104 = Rule(s, kProc, 1104,
           [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1; })) {
    std::u16string before = s.slot(-4);
    if (InWordList(u" am is are be ", before)) before = before == u"is" ? u"has" : u"have";
    if (EndsWith(before, u" am")) before = ReplaceWholeWords(before, u" am", u" have");
    if (EndsWith(before, u" is")) before = ReplaceWholeWords(before, u" is", u" has");
    if (EndsWith(before, u" be")) before = ReplaceWholeWords(before, u" be", u" have");
    if (EndsWith(before, u" are")) before = ReplaceWholeWords(before, u" are", u" have");
    s.setSlot(-4, before);
  }
  if (auto act1105 = Rule(s, kProc, 1105, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && Cur(s) == u"hamper";
      })) {
    SetCur(s, u"harm");
    s.CurrentClass = kClassName;
  }
  if (auto act1106 = Rule(s, kProc, 1106, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && s.PendingWord == u"without";
      }))
    s.PendingWord.clear();
  if (auto act1107 = Rule(s, kProc, 1107, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb &&
               InWordList(u" his her its ", s.PendingWord);
      })) {
    // "big" + "house" with a possessive suffix: "the big house", one noun.
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"the " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act1108 = Rule(s, kProc, 1108, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && s.slot(-2) == u"not worth";
      }))
    s.setSlot(-2, u"does not support");
  if (auto act1109 = Rule(s, kProc, 1109, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkNumeral && s.slot(-1) == u" ";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act1110 = Rule(s, kProc, 1110, [&] {
        return CodesEnd(s, u"010505") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"va  ";
      })) {
    // "in the city" "living" "old" "man": "old man living in the city".
    MatchCapitalisationAndPlural(s);
    const std::u16string joined =
        s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6);
    Link4MergeBack(s, 6, joined);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1111 = Rule(s, kProc, 1111, [&] {
        return CodesEnd(s, u"0105") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkVaParticiple;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act1112 = Rule(s, kProc, 1112, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition &&
               s.mark(-2) == kMarkGenitive;
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act1113 = Rule(s, kProc, 1113, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassModifier &&
               EndsWith(s.TypedWord, u"mpi") && s.slot(-2) == u"is";
      })) {
    AbsorbPrevious(s);
    return FinishWith(s, u"05");
  }
  if (auto act1114 = Rule(s, kProc, 1114, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1115 = Rule(s, kProc, 1115, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && s.genitive(0) == 0 &&
               s.PendingWord.empty() && StartsWith(s.slot(-2), u"to be ") &&
               EndsWith(s.token(-2), u"n");
      })) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    SetCur(s, u"the " + Cur(s));
    return true;
  }
  if (auto act1116 = Rule(s, kProc, 1116, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.genitive(0) == 0 &&
               s.PendingWord.empty() && StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act1117 = Rule(s, kProc, 1117, [&] {
        return InWordList(u" vat vät ", Right(s.TypedWord, 3)) && s.TargetIndex % 2 == 0;
      })) {
    // A word at a separator's place moves to the word slot after it.
    const std::u16string word = Cur(s);
    s.TargetIndex += 1;
    SetCur(s, word);
    s.setSlot(-1, u" ");
  }
  if (auto act1118 = Rule(s, kProc, 1118, [&] {
        return Cur(s) == u"separated" && s.TargetIndex > 2 && BeginsWithCapital(s.token(-2));
      }))
    SetCur(s, u"resigned");
  if (auto act1119 = Rule(s, kProc, 1119, [&] {
        return !CodesEnd(s, u"98") && s.CurrentClass < kClassVerb &&
               s.PendingWord == s.TrackedPossessive;
      })) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    SetCur(s, u"the " + Cur(s));
    return true;
  }
  if (auto act1120 = Rule(s, kProc, 1120, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"per cent" && s.PendingWord == u"from" &&
               s.mark(-2) == kMarkNumeral;
      })) {
    FoldIntoPrevious(s, u"from " + s.slot(-2) + u" percent");
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
