// Second-stage rules on clock times, noun + "of" + noun phrases, prepositions
// still waiting before a noun, dictionary entries that begin with a case
// preposition, relative pronouns before past verbs and -ing participles,
// the auxiliaries of "be" and "have" next to their verbs, and a noun after a
// postposition phrase that takes a possessive suffix.
#include <string>

#include "en_fi/cascade/stage2_early_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// Slots T-4 and T-2 change places.
void SwapTwoBack(State& s) {
  const std::u16string kept = s.slot(-2);
  s.setSlot(-2, s.slot(-4));
  s.setSlot(-4, kept);
}

// The -ing verb moves two slots on and a relative pronoun takes its slot.
void PutRelativePronounBefore(State& s) {
  const std::u16string verb = Cur(s);
  InsertAfter(s, verb);
  s.setSlot(-2, s.PreviousPluralFlag == 0 ? u"joka" : u"jotka");
  AppendCode(s, kCodeAbsorbed);
}

}  // namespace

bool PendingPrepositionAndRelativeRules(State& s, Stage2Call&) {
  // A clock time "10:30" is written "10.30".
  if (auto act801 = Rule(s, kProc, 801, [&] { return Contains(Cur(s), u":") && NumberAbove0(Cur(s)); })) {
    std::u16string time = Cur(s);
    time[static_cast<size_t>(Find(time, u":") - 1)] = u'.';
    SetCur(s, time);
  }
  if (auto act802 = Rule(s, kProc, 802, [&] { return CodesEnd(s, u"019101") && Cur(s) == u"ja"; })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act803 = Rule(s, kProc, 803,
           [&] { return CodesEnd(s, u"9001") && s.CurrentClass > kClassName; })) {
    s.setSlot(-4, u"");
    RecodeBack(s, 4, kCodeAbsorbed);
  }
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return CodesEnd(s, u"90") && s.token(1) == u" " && IsNounClass(s.CurrentClass);
      })) {
    InflectPrepositionalPhrase(s);
    if (WordFinished(s)) return true;
    AppendCode(s, u"01");
    MarkCurrent(s, kMarkPreposition);
    return true;
  }
  if (auto act805 = Rule(s, kProc, 805, [&] {
        return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass) && s.token(2) == u"over" &&
               s.token(4) == u"the";
      }))
    s.setToken(2, u"from");
  // Noun + "of" + noun closed by a word that is no noun: the noun after "of"
  // goes before its head in one slot.
  if (auto act806 = Rule(s, kProc, 806,
           [&] { return CodesEnd(s, u"019101") && s.CurrentClass > kClassName; })) {
    const std::u16string kept = Cur(s);
    s.setSlot(-6, s.slot(-2) + u" " + s.slot(-6));
    s.CodeString = DropLast(s.CodeString, 6) + u"88";
    s.TargetIndex -= 4;
    SetCur(s, kept);
  }
  const RuleScope acts90001(s);
  // An untranslated word before a capitalised one: part of a name.
  // Added: the pronoun "I" is written with a capital but starts no name; an
  // auxiliary before it ("Was I", "Am I") stays a word of the question.
  const bool before_i = Rule(s, kProc, 90001, [&] {
    return SameLower(Cur(s), s.TypedWord) && s.token(2) == u"I";
  });
  if (auto act807 = !before_i ? Rule(s, kProc, 807, [&] {
        return SameLower(Cur(s), s.TypedWord) && !s.token(2).empty() && BeginsWithCapital(s.token(2));
      }) : RuleNotTried()) {
    CapitaliseCurrent(s);
    return FinishWith(s, u"01");
  }
  if (auto act808 = Rule(s, kProc, 808,
           [&] { return Cur(s) == u"että" && IsEntryOf(u" can must ", s.token(2)); }))
    SetCur(s, u"joka");
  if (auto act809 = Rule(s, kProc, 809, [&] { return CodesEnd(s, u"6101") && Cur(s) == u"ja"; })) {
    FoldWithSeparator(s);
    return true;
  }
  // A past verb after a relative pronoun: its past stem.
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" joka jotka ", s.slot(-2));
      })) {
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    SetCur(s, VerbFormOf(s, verb.word, 2) + verb.rest);
    return FinishWith(s, u"03");
  }
  if (auto act811 = Rule(s, kProc, 811, [&] { return CodesEnd(s, u"91") && EndsWith(Cur(s), u"minen"); })) {
    s.setSlot(-2, u"from");
    RecodeBack(s, 2, u"90");
  }
  // An auxiliary two words back comes next to the verb.
  if (auto act812 = Rule(s, kProc, 812, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" am is are was were has have had be ", s.slot(-4));
      })) {
    SwapTwoBack(s);
    RecodeBack(s, 4, u"8895");
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"joka olla";
      })) {
    s.setSlot(-2, u"is");
    RecodeBack(s, 2, u"95");
  }
  if (auto act814 = Rule(s, kProc, 814,
           [&] { return IsEntryOf(u" is are am was were has have had oli olivat ovat ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act815 = Rule(s, kProc, 815,
           [&] { return CodesEnd(s, u"2988") && s.CurrentClass == kClassVerb; })) {
    SwapTwoBack(s);
    RecodeBack(s, 4, u"8829");
  }
  // An entry whose key begins with a case preposition: the preposition in a
  // slot of its own before the translation.
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return s.CurrentClass == kClassOther && Contains(s.EntryHead, u" ") &&
               InWordList(s.CasePrepositions, SplitFirstWord(s.EntryHead).word);
      })) {
    const std::u16string translation = Cur(s);
    InsertAfter(s, translation);
    s.setSlot(-2, SplitFirstWord(s.EntryHead).word);
    AppendCode(s, u"9001");
    s.CurrentClass = kClassNoun;
    return true;
  }
  // An -ing form after a bare auxiliary: the auxiliary goes.
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return EndsWith(s.token(0), u"ing") && s.TargetIndex > 2 && s.CurrentClass == kClassVerb;
      })) {
    if (IsEntryOf(u" am is are ovat ", s.slot(-2))) {
      s.setSlot(-2, u"");
      s.PluralFlag = 1;
      s.IngFormFlag = 0;
    }
    if (IsEntryOf(u" was were oli ", s.slot(-2))) {
      s.setSlot(-2, u"");
      s.VerbForm = 1;
      s.IngFormFlag = 0;
    }
  }
  // An -ing form: a subject merged with its auxiliary loses the auxiliary;
  // otherwise a relative pronoun goes before the verb.
  if (auto act818 = Rule(s, kProc, 818, [&] {
        return EndsWith(s.token(0), u"ing") && s.TargetIndex > 2 && s.CurrentClass == kClassVerb;
      })) {
    s.PluralFlag = 0;
    if (EndsWith(s.slot(-2), u" is")) {
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" is", u""));
      s.PluralFlag = 1;
      s.IngFormFlag = 0;
    }
    if (EndsWith(s.slot(-2), u" are")) {
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" are", u""));
      s.PluralFlag = 1;
      s.IngFormFlag = 0;
    }
    if (s.slot(-2) == u"he ovat") {
      s.setSlot(-2, u"they");
      s.PluralFlag = 1;
      s.IngFormFlag = 0;
    }
    if (s.PluralFlag > 0) RecodeBack(s, 2, u"29");
    if (s.PluralFlag == 0) PutRelativePronounBefore(s);
  }
  // A second passive participle joined by "and" joins the first.
  if (auto act819 = Rule(s, kProc, 819, [&] {
        return CodesEnd(s, u"0588") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.token(-2) == u"and";
      })) {
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    s.setSlot(-4, s.slot(-4) + u" ja " + VerbFormOf(s, verb.word, 3) + verb.rest);
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act820 = Rule(s, kProc, 820, [&] {
        return CodesEnd(s, u"6101") && s.token(1) != u" " && IsNounClass(s.CurrentClass);
      })) {
    if (WordEnded(s, AttachPossessiveSuffix(s))) return true;
  }
  // A Finnish form of "be" with its subject before a participle: the
  // present passive with the object pronoun.
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               InStarList(u"*olen*olet*olemme*he ovat*hän on*se on*", LowerCased(s.slot(-2)));
      })) {
    BuildPresentPassiveWithObject(s);
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
