// The opening runs of link 13: a capitalised word after a comma joins the
// noun before it, the first word of a sentence takes its code, infinitives
// after modals, "to", "able", "like" and "supposed" keep their base form,
// genitives before prepositional nouns ("in the hands", "in memory of",
// "tilalle") become English phrases, "do" turns into "have" before a past
// participle, and -sti adverbs keep their -ly translation.
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

// A genitive before a noun that reads as a preposition of it: the noun's
// phrase, a joiner and the genitive become the joined slot.
constexpr TextPairRow kGenitivePhrases[] = {
    {126, u"in the hands", u" of "},
    {127, u"in memory of", u" the "},
    {128, u"to the middle of", u" the "},
};

// "do" forms in the slot before a past participle and their "have" forms:
// inside the slot (each between blanks), and as the whole slot. A slot that
// one table changed matches no row of the other.
constexpr TextPairRow kDoInside[] = {
    {135, u" do ", u" have "},
    {13502, u" does ", u" has "},
    {13503, u" did ", u" had "},
};
constexpr TextPairRow kDoWhole[] = {
    {13504, u"don't", u"have not"},
    {13505, u"do not", u"have not"},
    {13506, u"doesn't", u"has not"},
    {13507, u"does not", u"has not"},
};

// A genitive noun taken into a phrase: no longer a genitive, no mark.
void ClearGenitive(State& s) {
  s.setGenitive(0, 0);
  SetMarkRel(s, 0, kNoMark);
}

// A verb coded as it stands; the word is finished.
bool CodeVerb(State& s) {
  AppendCode(s, u"03");
  return true;
}

// A verb given the infinitive "to" and coded.
bool CodeInfinitive(State& s) {
  SetCur(s, u"to " + Cur(s));
  return CodeVerb(s);
}

bool BaseFormVerb(const State& s) {
  return s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.PendingWord.empty();
}

}  // namespace

bool Link13OpeningRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               BeginsWithCapital(s.token(0)) && s.slot(-1) == u", ";
      })) {
    return FinishMatchedFoldedAfter(s, u", ");
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.VerbForm == 0 && s.PendingWord.empty() && Contains(s.slot(-2), u" ");
      }))
    return CodeVerb(s);
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && s.mark(-2) == kMarkGenitive && BeginsLower(s.slot(-2));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark && Contains(s.slot(-2), u" by ");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return s.TargetIndex > 2 && s.CurrentClass != kClassVerb && s.slot(-2) == u"must not";
      }))
    s.setSlot(-2, u"does not get");
  if (auto act106 = Rule(s, kProc, 106,
           [&] { return LowerIs(Cur(s), u"a bit") && s.token(4) == u"jälkeen"; })) {
    SetCur(s, u"little after");
    s.CurrentClass = kClassModifier;
    s.setToken(4, u"");
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return Cur(s) == u"together" && s.token(0) == u"yhdessä" && EndsWith(s.token(2), u"n");
      })) {
    SetCur(s, u"in one");
    s.CurrentClass = kClassOther;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return s.CurrentClass == kClassVerb && IsEntryOf(u" do does ", Cur(s)) &&
               !s.HeldPhraseVerb.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act109 = Rule(s, kProc, 109,
           [&] { return Cur(s) == u"impact on" && s.token(0) == u"vaikutukset"; })) {
    ReadAsPluralNoun(s, u"impact");
  }
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PendingWord.empty();
      })) {
    if (InRange([&] { return s.genitive(0) > 0; })) SetMarkRel(s, 0, kMarkGenitive);
    MatchCapitalisationAndPlural(s);
    s.CodeString = u"01";
    return true;
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"would be" && s.VerbForm == 2;
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, u"would be " + Cur(s));
    return CodeVerb(s);
  }
  if (auto act112 = Rule(s, kProc, 112, [&] {
        return Cur(s) == u"during the year" && BeginsWithPositiveNumber(s.token(2));
      })) {
    SetCur(s, Cur(s) + u" " + s.token(2));
    s.SourceIndex += 2;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act113 = Rule(s, kProc, 113, [&] { return Cur(s) == u"can" && s.token(0) == u"voi"; })) {
    return FinishWith(s, u"95");
  }
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return s.TargetIndex > 4 && BaseFormVerb(s) &&
               IsEntryOf(u" can could would should must ", s.slot(-4));
      }))
    return CodeVerb(s);
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return s.token(1) == u" " && !s.PendingWord.empty() &&
               LastLettersIn(u" lla llä ", s.token(0), 3) &&
               IsEntryOf(u" on ovat oli olivat ", s.token(2));
      }))
    s.PendingWord = u"on";
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"former";
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  const auto participle_clause = [&](std::u16string_view codes, std::u16string_view marks) {
    return CodesEnd(s, codes) && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
           s.genitive(0) == 0 && s.token(1) != u" " && s.mark(-6, 6) == marks;
  };
  if (const RuleScope acts117(s);
      acts117.When(Rule(s, kProc, 117, [&] { return participle_clause(u"010301", u"prptg1"); }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts118(s);
      acts118.When(Rule(s, kProc, 118, [&] { return participle_clause(u"010305", u"prpt  "); }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  if (InRange([&] { return s.TargetIndex > 2 && BaseFormVerb(s); })) {
    if (const RuleScope acts119(s);
        acts119.When(Rule(s, kProc, 119, [&] { return EndsWith(s.slot(-2), u" able"); }) ||
                     Rule(s, kProc, 11902, [&] { return EndsWith(s.slot(-2), u" like"); })))
      return CodeInfinitive(s);
  }
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to have ") &&
               StartsWith(s.slot(-2), u"is ");
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return s.TargetIndex > 2 && BaseFormVerb(s) && EndsWith(s.slot(-2), u" to");
      }))
    return CodeVerb(s);
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return s.TargetIndex > 2 && BaseFormVerb(s) && EndsWith(s.slot(-2), u"supposed");
      }))
    return CodeInfinitive(s);
  return false;
}

bool Link13GenitivePhraseRules(State& s) {
  if (InRange([&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      })) {
    if (auto act123 = Rule(s, kProc, 123, [&] { return s.PreviousPluralFlag == 0 && s.PluralFlag > 0; }))
      SetCodeRel(s, -2, kCodeAbsorbed);
    if (auto act12302 = Rule(s, kProc, 12302, [&] { return s.PreviousPluralFlag > 0 && s.PluralFlag == 0; }))
      SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && BeginsWithCapital(s.token(0)) && s.genitive(-2) > 0 &&
               BeginsLower(Cur(s));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && BeginsLower(s.token(0)) && s.genitive(-2) == 0 &&
               BeginsLower(Cur(s)) && s.mark(-2) != kMarkVaParticiple;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (RunRuleRows(
          s, kProc, kGenitivePhrases,
          [&](const TextPairRow& p) {
            return CodesEnd(s, u"01") && Cur(s) == p.looks_for && s.genitive(-2) > 0;
          },
          [&](const TextPairRow& p) {
            FoldIntoPrevious(s, Cur(s) + std::u16string(p.writes) + s.slot(-2));
            ClearGenitive(s);
            return true;
          }))
    return true;
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") && EndsWith(s.token(0), u"misen") &&
               s.genitive(-2) > 0;
      })) {
    FoldWithSeparator(s);
    ClearGenitive(s);
    return true;
  }
  if (auto act130 = Rule(s, kProc, 130, [&] { return CodesEnd(s, u"0301") && Cur(s) == u"about-turn"; })) {
    s.setSlot(-4, s.slot(-4) + u" an " + Cur(s));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act131 = Rule(s, kProc, 131, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act132 = Rule(s, kProc, 132, [&] {
        return CodesEnd(s, u"01") && s.token(0) == u"tilalle" && s.genitive(-2) > 0;
      })) {
    return FinishWithWordsBeforePrevious(s, u"in place of ");
  }
  if (auto act133 = Rule(s, kProc, 133, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"when intervening" && s.genitive(-2) > 0;
      })) {
    return FinishWithWordsBeforePrevious(s, u"when lacking ");
  }
  if (auto act134 = Rule(s, kProc, 134, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"foster child" && s.PreviousPendingWord.empty() &&
               s.genitive(-2) == 0;
      })) {
    ReadAsPastVerb(s, u"grow");
  }
  if (InRange([&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.IngFormFlag == 0;
      })) {
    RunRuleRows(
        s, kProc, kDoInside,
        [&](const TextPairRow& d) { return Contains(s.slot(-2), d.looks_for); },
        [&](const TextPairRow& d) { s.setSlot(-2, ReplaceAll(s.slot(-2), d.looks_for, d.writes)); });
    RunRuleRows(
        s, kProc, kDoWhole, [&](const TextPairRow& d) { return s.slot(-2) == d.looks_for; },
        [&](const TextPairRow& d) { s.setSlot(-2, d.writes); });
  }
  if (auto act136 = Rule(s, kProc, 136, [&] {
        return IsEntryOf(u" do does did ", Cur(s)) && !s.HeldVerb.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               EndsWith(s.slot(-2), u" be");
      }))
    s.VerbForm = 2;
  if (auto act138 = Rule(s, kProc, 138, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"year" && s.token(0) == u"vuoteen" &&
               BeginsWithPositiveNumber(s.token(-2));
      })) {
    s.PluralFlag = 1;
    s.LastLookupClass = kClassNoun;
    s.CurrentClass = kClassNoun;
    s.PendingWord = u"for";
  }
  if (auto act139 = Rule(s, kProc, 139, [&] {
        return CodesEnd(s, u"05") && BeginsWithPositiveNumber(Cur(s)) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kNoMark;
      })) {
    return FinishFoldedWithSeparatorMarked(s, kMarkNumeral);
  }
  if (auto act140 = Rule(s, kProc, 140, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               EndsWith(s.token(0), u"sti") && EndsWith(Cur(s), u"ly");
      })) {
    return FinishWith(s, u"05");
  }
  const auto after_sti_adverb = [&] {
    return CodesEnd(s, u"05") && !s.PendingWord.empty() && EndsWith(s.token(-2), u"sti") &&
           EndsWith(s.slot(-2), u"ly");
  };
  if (const RuleScope acts141(s); acts141.When(
          Rule(s, kProc, 141, [&] { return IsNounClass(s.CurrentClass) && after_sti_adverb(); }) ||
          Rule(s, kProc, 142,
               [&] { return s.CurrentClass == kClassModifier && after_sti_adverb(); }))) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + JoinedWithPrevious(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act143 = Rule(s, kProc, 143, [&] {
        return s.CurrentClass == kClassVerb && PluralVerbEnding(s.CurrentToken);
      }))
    s.TrackedPossessive = u"their";
  return false;
}

}  // namespace kelvor::fien
