// Agreement of "be" and genitive pairs in link 13: "am", "is" or "are" from
// a pending subject pronoun, the genitive flags and codes of genitive nouns
// kept consistent ("hundreds of", two genitives joined by "and"), a modifier
// joined with its noun or participle, two participle constructions handed on,
// and senses the dictionary gets wrong in context ("takaa", "lataa", "uhkaa",
// "välisen", "lisää", "kuvaa").
#include "state/rule_rows.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

// Finnish verbs the dictionary reads as nouns after a noun.
constexpr TextPairRow kVerbsAfterNoun[] = {
    {701, u"takaa", u"guarantee"},
    {70102, u"lataa", u"load"},
    {70103, u"uhkaa", u"threaten"},
};

// The form of "be" for a pending subject pronoun.
constexpr TextPairRow kBeForPronouns[] = {
    {712, u" you we they ", u" are"},
    {71202, u" he she it ", u" is"},
    {71203, u" i ", u" am"},
};

bool VaParticiple(const State& s) { return LastLettersIn(u" van vän ", s.token(0), 3); }

// The current word's translation and the separator before it drop out: the
// next word takes their slots.
bool DropCurrentWord(State& s) {
  s.TargetIndex -= 2;
  return true;
}

}  // namespace

bool Link13BeAgreementRules(State& s) {
  if (InRange([&] { return s.code(-2) == u"01"; })) {
    RunRuleRows(
        s, kProc, kVerbsAfterNoun,
        [&](const TextPairRow& v) { return s.genitive(-2) == 0 && s.CurrentToken == v.looks_for; },
        [&](const TextPairRow& v) {
          SetCur(s, v.writes);
          s.CurrentClass = kClassVerb;
          s.PluralFlag = 1;
        });
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return EndsInDigit(Cur(s)) && s.token(2) == u"prosenttiin";
      })) {
    TakePerCentWithTo(s);
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag == 0 && StartsWith(s.slot(-2), u"to be ") &&
               LastLettersIn(u" van vän ", s.token(-2), 3);
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"to be ", u""));
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return s.code(-2) == u"05" && s.CurrentClass == kClassVerb && EndsWith(Cur(s), u" by");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" by", u""));
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return s.code(-2) == u"05" && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return s.PendingWord == u"he has" && s.TrackedPossessive == u"her";
      }))
    s.PendingWord = u"she has";
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act708 = Rule(s, kProc, 708, [&] { return s.genitive(0) > 0 && Cur(s) == u"hundreds of"; })) {
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act709 = Rule(s, kProc, 709, [&] { return s.genitive(0) > 0; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.CurrentToken == s.Headword + u"n";
      })) {
    s.PluralFlag = 0;
    s.setGenitive(0, 1);
  }
  if (auto act711 = Rule(s, kProc, 711, [&] { return IsEntryOf(s.NumberWords, Cur(s)); }))
    FiEn(s).PendingPluralSlot = s.TargetIndex;
  if (InRange([&] { return StartsWith(Cur(s), u"be ") && !s.PendingWord.empty(); })) {
    RunRuleRows(
        s, kProc, kBeForPronouns,
        [&](const TextPairRow& b) { return IsEntryOf(b.looks_for, s.PendingWord); },
        [&](const TextPairRow& b) {
          s.PendingWord += b.writes;
          return true;
        });
  }
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return CodesEnd(s, u"0101") && StartsWith(Cur(s), u"to be ") &&
               EndsWith(s.token(0), u"ksi") && s.mark(-4, 4) == u"  g1";
      })) {
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return s.code(-2) == u"01" && !CodesEnd(s, u"0301") &&
               s.CurrentClass == kClassModifier && s.token(0) == s.Headword &&
               s.PendingWord.empty();
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return s.code(-2) == u"01" && Cur(s) == u"between" && s.token(0) == u"välisen" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return DropCurrentWord(s);
  }
  if (auto act716 = Rule(s, kProc, 716, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 1 &&
               s.slot(-2) == u"more" && s.token(-2) == u"lisää";
      })) {
    s.setSlot(-2, u"increases");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act717 = Rule(s, kProc, 717, [&] {
        return s.code(-2) == u"05" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && !CodesEnd(s, u"0305");
      })) {
    if (InRange([&] { return s.mark(-2) == kMarkNumeral; })) s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (const RuleScope acts718(s); acts718.When(Rule(s, kProc, 718,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.mark(-4, 4) == u"prpp";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts719(s); acts719.When(Rule(s, kProc, 719,
                                                    [&] {
                                                      return CodesEnd(s, u"019503") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0 &&
                                                             s.mark(-6, 6) == u"pr  pp";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act720 = Rule(s, kProc, 720, [&] {
        return s.code(-2) == u"98" && !s.PendingWord.empty() &&
               LowerIs(s.slot(-2), s.PendingWord);
      }))
    MergeAndGoOn(s, Cur(s));
  if (const RuleScope acts721(s); acts721.When(
          Rule(s, kProc, 721, [&] { return StartsWith(Cur(s), u"to be ") && VaParticiple(s); }) ||
          Rule(s, kProc, 722, [&] { return s.PendingWord == u"to be " && VaParticiple(s); }))) {
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (auto act723 = Rule(s, kProc, 723, [&] {
        return s.code(-2) == u"01" && s.PreviousPendingWord.empty() && Cur(s) == u"is still" &&
               s.token(1) != u"" && s.genitive(-2) == 0;
      })) {
    s.setSlot(-2, u"there is still " + s.slot(-2));
    return DropCurrentWord(s);
  }
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return s.code(-2) == u"01" && s.CurrentClass == kClassPhrase &&
               !IsEntryOf(u" and or ", Cur(s));
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act725 = Rule(s, kProc, 725, [&] { return s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act726 = Rule(s, kProc, 726, [&] {
        return s.code(-2) == u"05" && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    ConjugateEnglishVerb(s);
    FoldWithSeparator(s);
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
