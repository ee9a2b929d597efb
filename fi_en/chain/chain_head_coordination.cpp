// Chain-head rules for coordination, verbal nouns and genitive objects:
// "on" that becomes "with", a participle attribute before punctuation, the
// second member of a hyphenated coordination, a verb before its genitive
// object with "the", "anti-" prefixes, and gerund phrases from Finnish
// verbal nouns in "-minen".
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// Coordination and prepositional slots; true when a rule stopped.
bool CoordinationRules(State& s) {
  if (auto act1701 = Rule(s, kProc, 1701, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               StartsWith(s.PendingWord, u"with ") && LowerIs(Left(s.slot(-2), 3), u"on ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"on ", u"with "));
  if (const RuleScope acts1702(s);
      acts1702.When(Rule(s, kProc, 1702,
                         [&] {
                           return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) &&
                                  s.PendingWord.empty() && s.genitive(0) == 0 &&
                                  s.mark(-4, 4) == u"prpp" && s.token(1) != u" ";
                         }) &&
                    RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act1703 = Rule(s, kProc, 1703, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" and") && s.token(-3) == u"- ";
      })) {
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act1704 = Rule(s, kProc, 1704, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.slot(-1) != u" " && s.mark(-2) == kMarkPreposition;
      }))
    AbsorbPrevious(s);
  if (auto act1705 = Rule(s, kProc, 1705, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb &&
               LowerIs(s.TypedWord, s.Headword) && EndsWith(s.PreviousHeadword, u"minen");
      }))
    s.PluralFlag = 1;
  if (auto act1706 = Rule(s, kProc, 1706, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               Contains(s.slot(-2), u"'s ") && s.mark(-2) == kMarkGenitive;
      }))
    SetMarkRel(s, -2, kMarkPreposition);
  if (auto act1707 = Rule(s, kProc, 1707, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive && NotUpperStart(s.slot(-2));
      })) {
    // "build the house".
    if (s.VerbForm > 0) ConjugateEnglishVerb(s);
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (auto act1708 = Rule(s, kProc, 1708, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.genitive(0) > 0 &&
               SameLower(s.token(-2), s.slot(-2));
      })) {
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act1709 = Rule(s, kProc, 1709, [&] {
        return s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.token(1) == u"- " && s.token(2) == u"ja";
      })) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    SetCur(s, Cur(s) + u"- and");
    s.SourceIndex += 2;
    return true;
  }
  return false;
}

// Prefixes and verbal nouns; true when a rule stopped.
bool VerbalNounPhraseRules(State& s) {
  if (auto act1710 = Rule(s, kProc, 1710, [&] { return CodesEnd(s, u"01") && Cur(s) == u"opposing"; })) {
    // "the government" + "opposing": "anti-government".
    if (s.genitive(0) > 0) SetMarkRel(s, -2, kMarkGenitive);
    FoldIntoPrevious(s, u"anti-" + ReplaceWholeWords(s.slot(-2), u"the ", u""));
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act1711 = Rule(s, kProc, 1711, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") && EndsWith(s.TypedWord, u"minen") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, s.slot(-2) + u"'s");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1712 = Rule(s, kProc, 1712, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") &&
               EndingInList(u" minen ", s.Headword, 5) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // "in building the house".
    FoldIntoPrevious(s, s.PendingWord + u" " + Cur(s) + u" the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act1713 = Rule(s, kProc, 1713, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition && s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -2, u"01");
  return false;
}

}  // namespace

bool CoordinationAndVerbalNounRules(State& s) {
  return CoordinationRules(s) || VerbalNounPhraseRules(s);
}

}  // namespace kelvor::fien
