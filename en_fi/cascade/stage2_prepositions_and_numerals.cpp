// Second-stage rules on prepositions still waiting to become case endings
// (left behind, or handed to the case-ending rules), verbs in a past form,
// -minen nouns, capitals, possession after a determiner or a postposition,
// auxiliaries, "että" as a relative pronoun and a plural noun after a number.
#include <string>

#include "en_fi/cascade/stage2_early_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

}  // namespace

bool PrepositionNumeralAndAuxiliaryRules(State& s, Stage2Call&) {
  // A word between "olisi" and the verb goes before "olisi".
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.slot(-4) == u"olisi";
      })) {
    s.setSlot(-4, s.slot(-2));
    s.setSlot(-2, u"olisi");
    RecodeBack(s, 4, u"8888");
  }
  if (auto act502 = Rule(s, kProc, 502, [&] { return CodesEnd(s, u"03") && Cur(s) == u"yli"; }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act503 = Rule(s, kProc, 503, [&] { return CodesEnd(s, u"01") && Cur(s) == u"as"; })) {
    SetCur(s, u"kun");
    s.CurrentClass = kClassPhrase;
  }
  // A preposition and a noun before a word that is no noun: the preposition
  // is left behind.
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass > kClassName && NumericValue(Cur(s)) == 0;
      })) {
    s.setSlot(-4, u"");
    RecodeBack(s, 4, kCodeAbsorbed);
  }
  // A past verb after a modifier and before punctuation: its past stem.
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.token(1) != u" ";
      })) {
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    SetCur(s, VerbFormOf(s, verb.word, 2) + verb.rest);
    return FinishWith(s, u"03");
  }
  if (auto act506 = Rule(s, kProc, 506, [&] { return CodesEnd(s, u"9001") && NumberAbove0(Cur(s)); })) {
    const Finish said = InflectPrepositionalPhrase(s);
    if (InRange([&] { return s.token(1) != u" "; })) {
      s.setSlot(-2, u"");
      RecodeBack(s, 4, u"8888");
    }
    if (WordEnded(s, said)) return true;
  }
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier &&
               ArticleWord(s.token(-2)) && EndsWith(s.slot(-2), u"misen") &&
               EndsWith(s.token(-4), u"ing");
      })) {
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"misen", u"minen"));
    RecodeBack(s, 2, u"61");
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return s.TargetIndex > 2 && !Contains(Cur(s), u" ") && BeginsWithCapital(s.token(0));
      }))
    CapitaliseCurrent(s);
  if (auto act509 = Rule(s, kProc, 509,
           [&] { return SentenceIsNoQuestion(s) && Cur(s) == u"milloin" && s.TargetIndex > 2; }))
    SetCur(s, u"kun");
  if (auto act510 = Rule(s, kProc, 510, [&] { return CodesEnd(s, u"88") && s.CurrentClass == kClassPhrase; }))
    return FinishWith(s, u"88");
  if (auto act511 = Rule(s, kProc, 511,
           [&] { return CodesEnd(s, u"8891") && IsNounClass(s.CurrentClass); })) {
    RecodeBack(s, 2, u"90");
    s.setSlot(-2, u"from");
  }
  // A -minen noun for an -ing form after a preposition takes its case.
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return CodesEnd(s, u"90") && EndsWith(Cur(s), u"minen") &&
               EndsWith(s.TypedWord, u"ing");
      })) {
    InflectPrepositionalPhrase(s);
    return true;
  }
  // A second modifier after a preposition joins the first in its genitive.
  if (auto act513 = Rule(s, kProc, 513,
           [&] { return CodesEnd(s, u"9005") && s.CurrentClass == kClassModifier; })) {
    SetCur(s, NounForm(s, Cur(s), s.PluralFlag + 1));
    FoldWithBlank(s);
    return true;
  }
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"01") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u"minen");
      }))
    RecodeBack(s, 2, u"61");
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.TypedWord, u"'s");
      })) {
    SetCur(s, NounForm(s, Cur(s), 1));
    MarkCurrent(s, kMarkGenitive);
    return FinishWith(s, u"01");
  }
  if (auto act516 = Rule(s, kProc, 516,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.token(1) != u" "; }))
    if (WordEnded(s, BuildPerfectParticiple(s))) return true;
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return CodesEnd(s, u"9801") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.token(-2), u"'s");
      }))
    MergeWithBlank(s);
  if (auto act518 = Rule(s, kProc, 518,
           [&] { return s.TargetIndex > 2 && s.slot(-2) == u"tulla" && s.token(-2) == u"will"; })) {
    s.setSlot(-2, u"");
    RecodeBack(s, 2, kCodeAbsorbed);
  }
  if (auto act519 = Rule(s, kProc, 519, [&] { return s.Headword == u"row" && s.token(2) == u"about"; })) {
    s.setToken(2, u"from");
    SetCur(s, u"riita");
  }
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               EndsWith(s.slot(-2), u"stin") && s.LastLookupClass == kClassModifier;
      })) {
    s.setSlot(-2, DropLast(s.slot(-2)));
    s.VerbForm = 3;
  }
  if (auto act521 = Rule(s, kProc, 521,
           [&] { return CodesEnd(s, u"61") && s.CurrentClass == kClassModifier; }))
    s.CurrentClass = kClassNoun;
  if (auto act522 = Rule(s, kProc, 522, [&] {
        return CodesEnd(s, u"6101") && s.CurrentClass == kClassModifier &&
               s.PreviousClass == kClassModifier;
      }))
    s.CurrentClass = kClassNoun;
  if (auto act523 = Rule(s, kProc, 523, [&] { return CodesEnd(s, u"61"); }))
    if (WordEnded(s, AttachPossessiveSuffix(s))) return true;
  if (auto act524 = Rule(s, kProc, 524, [&] { return CodesEnd(s, u"6101"); }))
    if (WordEnded(s, AttachPossessiveSuffix(s))) return true;
  if (auto act525 = Rule(s, kProc, 525,
           [&] { return Cur(s) == u"is" && s.TypedWord == u"on" && s.FunctionCodeSeen == 0; })) {
    SetCur(s, u"on");
    return FinishWith(s, u"90");
  }
  // A Finnish genitive pronoun stands as the determiner typed, for the
  // possessive-suffix rules. An object pronoun ("them", "us", "him", "it")
  // is no determiner: it keeps its Finnish form.
  if (auto act526 = Rule(s, kProc, 526, [&] {
        return IsEntryOf(u" minun sinun meidän heidän hänen sen ", Cur(s)) &&
               !IsEntryOf(u" me us them him it ", LowerCased(s.TypedWord));
      })) {
    SetCur(s, Lower(s.TypedWord));
    return FinishWith(s, u"98");
  }
  if (auto act527 = Rule(s, kProc, 527, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               !Contains(Cur(s), u" ") && ArticleWord(s.token(-2));
      })) {
    RecodeBack(s, 2, kCodeAbsorbed);
    s.VerbForm = 3;
  }
  if (auto act528 = Rule(s, kProc, 528, [&] { return CodesEnd(s, u"95") && s.VerbForm == 2; })) {
    if (WordEnded(s, TranslateVerbPhrase(s))) return true;
  }
  if (auto act529 = Rule(s, kProc, 529, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing");
      })) {
    s.setSlot(-4, u"");
    RecodeBack(s, 4, u"8888");
    s.IngFormFlag = 1;
  }
  if (auto act530 = Rule(s, kProc, 530, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag == 0 && Cur(s) == u"että";
      }))
    SetCur(s, u"joka");
  if (auto act531 = Rule(s, kProc, 531,
           [&] { return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && Cur(s) == u"että"; }))
    SetCur(s, u"jotka");
  // A plural noun after a number takes the partitive singular and joins the
  // number's slot, which keeps its code.
  if (auto act532 = Rule(s, kProc, 532, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 && NumberAbove0(s.slot(-2));
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" " + NounForm(s, Cur(s), 7));
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
