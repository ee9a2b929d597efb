// Chain-head rules for marks around participles and genitives, "but not"
// split into two words, a Finnish object-verb-subject clause put into
// English order, "to be"/"to have" dropped from participle translations,
// two capitalised name parts joined, "also" moved before the verb, and a
// few fixed senses ("world championship", "includes", "together with").
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// The current slot is given up without being joined anywhere: the slot two
// back, which keeps its code, becomes the current one.
void LeaveSlotBehind(State& s) { s.TargetIndex -= 2; }

// Marks, "but not" and clause order; true when a rule stopped.
bool ClauseOrderRules(State& s) {
  if (auto act2001 = Rule(s, kProc, 2001, [&] { return CodesEnd(s, u"05") && s.mark(-2) == kMarkPastParticiple; }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act2002 = Rule(s, kProc, 2002,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.genitive(0) > 0; })) {
    ConjugateAsModifier(s);
  }
  if (auto act2003 = Rule(s, kProc, 2003, [&] {
        return !s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               IsEntryOf(u" good well ", LowerCased(s.slot(-2))) && LowerIs(s.token(-2), u"hyvin");
      }))
    s.setSlot(-2, u"really");
  if (auto act2004 = Rule(s, kProc, 2004, [&] { return Cur(s) == u"but not"; })) {
    const int i = s.TargetIndex;
    SetCur(s, u"but");
    s.setSlotAt(i + 1, u" ");
    s.setSlotAt(i + 2, u"not");
    s.TargetIndex = i + 2;
    return FinishWith(s, u"8878");
  }
  if (auto act2005 = Rule(s, kProc, 2005, [&] {
        return s.CodeString == u"01" && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               BeginsWithCapital(s.TypedWord) && s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act2006 = Rule(s, kProc, 2006, [&] {
        return CodesEnd(s, u"01") && s.mark(-2) == kMarkGenitive && !s.PreviousPendingWord.empty();
      }))
    SetMarkRel(s, -2, kNoMark);
  const auto clause_ends_here = [&] {
    return IsNounClass(s.CurrentClass) && s.genitive(0) == 0 && s.PendingWord.empty() &&
           s.token(1) != u" ";
  };
  if (auto act2007 = Rule(s, kProc, 2007, [&] {
        return CodesEnd(s, u"010305") && clause_ends_here() && s.mark(-6, 4) == u"prpt";
      })) {
    // Object, verb, modifier, subject: "famous writer wrote the book".
    if (s.mark(-2) == kMarkNumeral) s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    s.TargetIndex -= 6;
    for (int k = 0; k < 3; ++k) DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkRel(s, 0, u"      ");
    return true;
  }
  if (auto act2008 = Rule(s, kProc, 2008, [&] {
        return CodesEnd(s, u"0103") && clause_ends_here() && s.mark(-4, 3) == u"  p" &&
               s.PreviousHeadword == s.token(-2);
      })) {
    // Object, verb, subject: the subject and the object change places.
    MatchCapitalisationAndPlural(s);
    const std::u16string subject = Cur(s);
    SetCur(s, u"the " + s.slot(-4));
    s.setSlot(-4, subject);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act2009 = Rule(s, kProc, 2009, [&] {
        return CodesEnd(s, u"8803") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-4) == u"has";
      }))
    AbsorbPrevious(s);
  if (auto act2010 = Rule(s, kProc, 2010, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n") &&
               s.mark(-2) == kNoMark;
      })) {
    ReadAsGenitiveModifierWithout(s, u"to be ");
  }
  if (auto act2011 = Rule(s, kProc, 2011, [&] { return StartsWith(Cur(s), u"for instance-"); }))
    SetCur(s, ReplaceAll(Cur(s), u"for instance", u"world championship"));
  if (auto act2012 = Rule(s, kProc, 2012, [&] {
        return CodesEnd(s, u"78") && s.CurrentClass == kClassModifier && s.slot(-2) == u"is not";
      }))
    AbsorbPrevious(s);
  if (auto act2013 = Rule(s, kProc, 2013, [&] { return CodesEnd(s, u"05") && StartsWith(Cur(s), u"to have "); })) {
    ReadAsGenitiveModifierWithout(s, u"to have ");
  }
  return false;
}

// Names, "also" and fixed senses; true when a rule stopped.
bool NameAndSenseRules(State& s) {
  if (auto act2014 = Rule(s, kProc, 2014, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               !s.PendingWord.empty() && s.mark(-2) == kMarkGenitive && NotUpperStart(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act2015 = Rule(s, kProc, 2015, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               Cur(s) == u"to be the target" && s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, u"to be the target of the " + s.slot(-2));
    LeaveSlotBehind(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  const auto capitalised_genitive_after_capital = [&] {
    return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
           s.genitive(0) > 0 && BeginsWithCapital(s.token(-2));
  };
  if (auto act2016 = Rule(s, kProc, 2016, [&] {
        return capitalised_genitive_after_capital() && s.mark(-2) == kMarkGenitive &&
               s.slot(-1) == u" ";
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act2017 = Rule(s, kProc, 2017, [&] {
        return capitalised_genitive_after_capital() && LowerIs(s.token(-2), s.PreviousHeadword);
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act2018 = Rule(s, kProc, 2018, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               SameLower(Cur(s), s.TypedWord) && BeginsWithCapital(s.token(2)) &&
               EndsWith(s.token(2), u"n") && s.mark(-2) == kMarkGenitive;
      }))
    s.setGenitive(0, 1);
  if (auto act2019 = Rule(s, kProc, 2019, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               Contains(s.slot(-2), u"'s ") && s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act2020 = Rule(s, kProc, 2020, [&] {
        return CodesEnd(s, u"03") && Cur(s) == u"also" && s.PreviousVerbForm < 3 &&
               s.PreviousPendingWord.empty();
      })) {
    s.setSlot(-2, u"also " + s.slot(-2));
    LeaveSlotBehind(s);
    return true;
  }
  if (auto act2021 = Rule(s, kProc, 2021, [&] { return Cur(s) == u"includes"; })) {
    s.CurrentClass = kClassVerb;
    return FinishWith(s, u"03");
  }
  if (auto act2022 = Rule(s, kProc, 2022, [&] {
        return Cur(s) == u"message" && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.mark(-2) == kMarkGenitive;
      }))
    s.CurrentClass = kClassNoun;
  if (auto act2023 = Rule(s, kProc, 2023, [&] {
        return Cur(s) == u"together" && s.tokenAt(s.SourceTokenCount - 1) == u"kanssa";
      })) {
    // "yhdessä ... kanssa": the postposition is not translated again.
    SetCur(s, u"together with");
    s.setTokenAt(s.SourceTokenCount - 1, u"");
  }
  return false;
}

}  // namespace

bool ClauseOrderAndNameRules(State& s) { return ClauseOrderRules(s) || NameAndSenseRules(s); }

}  // namespace kelvor::fien
