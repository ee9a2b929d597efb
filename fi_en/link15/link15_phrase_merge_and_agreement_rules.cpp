// The sixth run of link 15: a Finnish phrase before its noun put into
// English order (a prepositional phrase or a genitive behind the noun, a
// street name after "on", a number of years as a duration), "is"/"are"/
// "were" agreeing with the noun before the verb, the -massa progressive,
// possessive determiners, held verbs and fixed corrections.
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link15/link15_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink15Proc;

// A street or road name after a capitalised name: "on Main street".
constexpr TextPairRow kStreets[] = {
    {620, u"on the street", u" street"},
    {62002, u"on the road", u" road"},
};

// "is"/"are" agreeing with the noun before, in the slot or the pending word.
struct AgreementRow {
  int rule;
  bool plural_before;
  bool in_pending_word;
  std::u16string_view from;
  std::u16string_view to;
};
constexpr AgreementRow kAgreements[] = {
    {621, true, false, u"is ", u"are "},
    {62102, false, false, u"are ", u"is "},
    {62103, true, true, u"is", u"are"},
    {62104, false, true, u"are", u"is"},
};

// Endings of a Finnish partitive singular after its dictionary form.
constexpr TextRow kSingularEndings[] = {{623, u"a"}, {62302, u"ä"}};
constexpr TextRow kTheBeforeModifier[] = {{628, u"a"}, {62802, u"ä"}};

// An adessive before "on"/"oli" is "on" rather than "in".
constexpr TextRow kAdessives[] = {{637, u"on"}, {63702, u"oli"}};

// A previous slot that is a phrase with "of" or "and" is a genitive again.
void MarkPreviousGenitive(State& s) {
  SetCodeRel(s, -2, u"01");
  SetMarkRel(s, -2, kMarkGenitive);
  s.setGenitive(-2, 1);
}

}  // namespace

bool Link15PhraseOrderRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return s.code(-2) == u"01" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && IsCasePreposition(s, s.PreviousPendingWord) &&
               s.mark(-2) == kMarkPreposition;
      })) {
    // The noun goes in front of its prepositional phrase.
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    s.setSeparator(u", ");
    return true;
  }
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return s.TargetIndex > 3 && s.code(-2) == u"01" && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty() && s.genitive(0) == 0 && s.PreviousPendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // The noun goes in front of its genitive: "roof of the house".
    const bool name = BeginsWithCapital(s.token(-2)) || BeginsWithCapital(s.token(0));
    const std::u16string_view joiner = name ? u" of " : u" of the ";
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + std::u16string(joiner) + s.slot(-2));
    s.setSeparator(u", ");
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return s.code(-2) == kCodeAbsorbed && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"does not consider";
      })) {
    s.setSlot(-2, u"should not");
    return FinishWith(s, u"03");
  }
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return s.code(-2) == u"29" && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.token(-2) == u"se";
      })) {
    s.setSlot(-2, u"the");
    AbsorbPrevious(s);
  }
  if (const RuleScope acts605(s); acts605.When(Rule(s, kProc, 605,
                                                    [&] {
                                                      return s.CodeString == u"019503" &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             s.PendingWord.empty();
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act606 = Rule(s, kProc, 606, [&] {
        return s.code(-2) == u"01" && s.token(0) == u"päästä" && s.genitive(-2) == 0;
      })) {
    SetCur(s, u"allow");
    s.CurrentClass = kClassVerb;
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return s.code(-2) == u"01" && IsNounClass(s.CurrentClass) &&
               StartsWith(s.slot(-2), u"to be ");
      }))
    AbsorbPrevious(s);
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return IsEntryOf(s.TitleWords, LowerCased(s.token(0))) && s.token(1) == u" " &&
               BeginsWithCapital(s.token(0));
      }))
    CompleteNounPhrase(s);
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return s.code(-2) == u"01" && Cur(s) == u"biscuit" && s.token(0) == u"keksi";
      })) {
    ReadAsPastVerb(s, u"invent");
  }
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return s.code(-2) == kCodeAbsorbed && s.CurrentClass == kClassAdposition &&
               IsNounClass(s.PreviousClass) &&
               (Contains(s.slot(-2), u" of ") || Contains(s.slot(-2), u" and "));
      })) {
    if (Contains(s.slot(-2), u" of ")) MarkPreviousGenitive(s);
    if (Contains(s.slot(-2), u" and ")) MarkPreviousGenitive(s);
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"0505") && Cur(s) == u"to years" && s.mark(-4, 4) == u"  Nu";
      })) {
    // "<modifier> <number> to years": a duration.
    s.setSlot(-4, u"for " + s.slot(-4) + u" " + s.slot(-2) + u" years");
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    s.TargetIndex -= 4;
    return true;
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return s.code(-2) == u"05" && !s.PendingWord.empty() &&
               (IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier) &&
               s.token(-2) == u"hieman";
      }))
    MergeWithSeparator(s);
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return s.code(-2) == u"01" && s.PreviousPluralFlag > 0 && s.PendingWord == u"was" &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    ConjugateEnglishVerb(s);
    SetMarkRel(s, 0, kMarkPastParticiple);
    SetCur(s, u"were " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return s.code(-2) == u"01" && s.PreviousPluralFlag > 0 && StartsWith(Cur(s), u"be ") &&
               s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"were "));
    return FinishWith(s, u"03");
  }
  if (auto act615 = Rule(s, kProc, 615, [&] { return s.CurrentClass == kClassFormReading7; })) {
    s.setGenitive(0, 1);
    s.PluralFlag = 1;
    s.CurrentClass = kClassNoun;
  }
  if (auto act616 = Rule(s, kProc, 616, [&] { return Cur(s) == u"uberi"; })) {
    SetCur(s, u"Uber");
    s.CurrentClass = kClassName;
  }
  if (auto act617 = Rule(s, kProc, 617, [&] { return Cur(s) == u"no"; })) s.CurrentClass = kClassNegation;
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.PreviousClass) && !s.HeldVerb.empty();
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
    AbsorbPrevious(s);
  }
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return s.code(-2) != u"95" && s.PendingWord.empty() && s.CurrentClass == kClassVerb &&
               LastLettersIn(u" massa mässä ", s.CurrentToken, 5);
      })) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    if (InRange([&] { return s.code(-2) == u"01" && Contains(s.slot(-2), u" and "); }))
      s.PreviousPluralFlag = 1;
    SetCur(s, (s.PreviousPluralFlag == 0 ? u"is " : u"are ") + Cur(s));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (RunRuleRows(
          s, kProc, kStreets,
          [&](const TextPairRow& row) {
            return s.TargetIndex > 2 && Cur(s) == row.looks_for && BeginsWithCapital(s.slot(-2));
          },
          [&](const TextPairRow& row) {
            FoldIntoPrevious(s, u"on " + s.slot(-2) + std::u16string(row.writes));
            SetMarkRel(s, 0, kMarkPreposition);
            return true;
          }))
    return true;
  return false;
}

bool Link15AgreementAndWordFixRules(State& s) {
  RunRuleRows(
      s, kProc, kAgreements,
      [&](const AgreementRow& row) {
        return IsNounClass(s.PreviousClass) && (s.PreviousPluralFlag > 0) == row.plural_before &&
               (row.in_pending_word ? s.PendingWord == row.from : StartsWith(Cur(s), row.from));
      },
      [&](const AgreementRow& row) {
        if (row.in_pending_word)
          s.PendingWord = row.to;
        else
          SetCur(s, ReplaceWholeWords(Cur(s), row.from, row.to));
      });
  if (auto act622 = Rule(s, kProc, 622, [&] {
        return s.TargetIndex > 2 && BeginsWithCapital(s.token(0)) && !s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.token(-2) == u"Lännen";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u" " + s.PendingWord + u" " + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  RunRuleRows(
      s, kProc, kSingularEndings,
      [&](const TextRow& row) {
        return s.code(-2) == u"01" &&
               s.token(-2) == s.PreviousHeadword + std::u16string(row.looks_for);
      },
      [&](const TextRow&) { s.PreviousPluralFlag = 0; });
  if (auto act62303 = Rule(s, kProc, 62303, [&] { return s.code(-2) == u"01" && BeginsWithCapital(s.token(-2)); }))
    s.PreviousPluralFlag = 0;
  if (auto act624 = Rule(s, kProc, 624, [&] { return EndsWith(Cur(s), u"'s"); })) {
    SetCur(s, ReplaceAll(Cur(s), u"'s", u""));
    s.setGenitive(0, 1);
    s.CurrentClass = kClassName;
  }
  if (auto act625 = Rule(s, kProc, 625, [&] { return Find(s.MarkString, u"Nuu") > 0; }))
    SetMarkAt(s, static_cast<int>(Find(s.MarkString, u"Nuu")), u" Nu");
  if (auto act626 = Rule(s, kProc, 626,
           [&] { return s.token(0) == u"takaa" && EndsWith(s.token(2), u"lle"); })) {
    ReadAsThirdPersonVerb(s, u"guarantees");
    return FinishWith(s, u"03");
  }
  if (auto act627 = Rule(s, kProc, 627, [&] { return s.token(0) == u"ylensi"; })) {
    ReadAsPastVerb(s, u"promote");
  }
  RunRuleRows(
      s, kProc, kTheBeforeModifier,
      [&](const TextRow& row) {
        return s.code(-2) == u"05" && s.CurrentClass == kClassNoun &&
               s.token(0) == s.Headword + std::u16string(row.looks_for) &&
               !Contains(s.slot(-2), u" ");
      },
      [&](const TextRow&) { s.setSlot(-2, u"the " + s.slot(-2)); });
  if (auto act629 = Rule(s, kProc, 629,
           [&] { return CodesEnd(s, u"9801") && s.PendingWord == s.slot(-4); }))
    s.PendingWord.clear();
  if (auto act630 = Rule(s, kProc, 630,
           [&] { return Cur(s) == u"his" && s.TrackedPossessive == u"her"; })) {
    SetCur(s, u"her");
    return FinishWith(s, u"98");
  }
  if (auto act631 = Rule(s, kProc, 631, [&] { return Cur(s) == u"its"; })) {
    s.TrackedPossessive = u"its";
    return FinishWith(s, u"98");
  }
  if (auto act632 = Rule(s, kProc, 632,
           [&] { return Cur(s) == u"get" && StartsWith(s.token(4), u"jäsen"); }))
    SetCur(s, u"apply");
  if (auto act633 = Rule(s, kProc, 633, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm > 1 && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act634 = Rule(s, kProc, 634,
           [&] { return s.genitive(0) > 0 && IsEntryOf(s.TitleWords, s.token(2)); })) {
    s.CurrentClass = kClassName;
    s.setGenitive(0, 1);
    s.setToken(2, UpperFirst(s.token(2)));
  }
  if (auto act635 = Rule(s, kProc, 635, [&] { return Cur(s) == u"would there come"; })) {
    SetCur(s, u"would");
    s.HeldVerb = u"come";
  }
  if (auto act636 = Rule(s, kProc, 636, [&] {
        return EndsInDigit(Cur(s)) && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    SetMarkRel(s, 0, kMarkNumeral);
    return FinishWith(s, u"05");
  }
  RunRuleRows(
      s, kProc, kAdessives,
      [&](const TextRow& row) {
        return IsNounClass(s.CurrentClass) && s.PendingWord == u"in" &&
               LastLettersIn(u" lla llä ", s.token(0), 3) && s.token(2) == row.looks_for;
      },
      [&](const TextRow&) { s.PendingWord = u"on"; });
  if (auto act638 = Rule(s, kProc, 638, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"to " + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    return FinishWith(s, u"01");
  }
  if (auto act639 = Rule(s, kProc, 639, [&] {
        return IsEntryOf(kPossessiveDeterminers, LowerCased(Cur(s))) &&
               !s.HeldVerb.empty() && s.HeldVerb != u"not";
      })) {
    if (InRange([&] {
          return s.TargetIndex > 2 && IsEntryOf(u" his her its ", Cur(s)) &&
                 LowerIs(s.slot(-2), u"do");
        }))
      s.setSlot(-2, u"does");
    return FinishWith(s, u"98");
  }
  return false;
}

}  // namespace kelvor::fien
