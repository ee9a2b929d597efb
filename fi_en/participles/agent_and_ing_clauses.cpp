// Agent phrases ("the <noun> <participle> by <agent>"), clauses after an
// auxiliary and a participle, noun phrases with their own article before a
// verb phrase, clauses after a genitive and a participle, and phrases around
// an -ing form made from a Finnish -massa word; with their guards and the
// mends of the previous verb phrase.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_steps.h"
#include "lexicon/lookup.h"
#include "state/trial.h"

namespace kelvor::fien {

namespace {

constexpr const char* P = kClauseProc;

// The mark of an -ing form made from a Finnish word in -massa or -mässä.
constexpr std::u16string_view kMarkMassaIng = u"Co";

void RemoveLeading(State& s, int k, std::u16string_view word) {
  if (StartsWith(s.slot(k), word)) s.setSlot(k, ReplaceWholeWords(s.slot(k), word, u""));
}

Finish Rules601To611(State& s) {
  if (auto act601 = Rule(s, P, 601, [&] { return CodesAre(s, u"0103") && s.PendingWord == u"as"; })) {
    s.PendingWord.clear();
  }
  if (const RuleScope acts602(s); acts602.When(
          Rule(s, P, 602, [&] { return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"    "; }) ||
          Rule(s, P, 603, [&] { return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"prpt"; }) ||
          Rule(s, P, 604,
               [&] {
                 return CodesEnd(s, u"0103") && s.PreviousPluralFlag > 0 && s.PluralFlag > 0;
               }) ||
          Rule(s, P, 605, [&] { return CodesEnd(s, u"019503") && Len(s.CodeString) > 6; }) ||
          Rule(s, P, 606, [&] {
            const std::u16string previous = s.slot(-2);
            return CodesEnd(s, u"0103") && s.genitive(0) == 0 && s.PendingWord.empty() &&
                   s.mark(-4, 4) == u"  pp" &&
                   (StartsWith(previous, u"has ") || StartsWith(previous, u"have "));
          }))) {
    return Finish::kLeave;
  }
  if (auto act607 = Rule(s, P, 607,
           [&] { return CodesEnd(s, u"019503") && PlainNoun(s) && s.mark(-6, 6) == u"pr  pp"; })) {
    if (s.slot(-4) == u"has" && s.PluralFlag > 0) s.setSlot(-4, u"have");
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, Cur(s) + u" which " + s.slot(-4) + u" " + s.slot(-2) + u" " + s.slot(-6));
    CommaAfterPhrase(s);
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  if (auto act608 = Rule(s, P, 608,
           [&] { return CodesEnd(s, u"0103") && s.genitive(0) > 0 && s.genitive(-4) > 0; })) {
    RemoveLeading(s, -2, u"has ");
    return Finish::kLeave;
  }
  if (const RuleScope acts609(s);
      acts609.When(Rule(s, P, 609,
                        [&] {
                          return CodesEnd(s, u"0103") && !s.PendingWord.empty() &&
                                 !EndsWith(s.slot(-2), u" by");
                        }) ||
                   Rule(s, P, 610,
                        [&] { return CodesEnd(s, u"010301") && TrimView(s.MarkString).empty(); }) ||
                   Rule(s, P, 611, [&] {
                     return s.TargetIndex > 6 && CodesEnd(s, u"010301") && s.mark(-6, 4) == u"  pt";
                   }))) {
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

Finish Rules612To620(State& s) {
  if (auto act612 = Rule(s, P, 612, [&] { return StartsWith(s.slot(-2), u"to have "); })) {
    ReplaceInSlot(s, -2, u"to have ", u"");
  }
  if (auto act613 = Rule(s, P, 613,
           [&] { return CodesEnd(s, u"0103") && PlainNoun(s) && EndsWith(s.slot(-2), u" by"); })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, u"the " + Cur(s) + u" " + s.slot(-2) + u"  " + s.slot(-4));
    FoldBack(s, 2, 0);
    return Finish::kHandled;
  }
  if (const RuleScope acts614(s);
      acts614.When(Rule(s, P, 614, [&] { return !TrimView(s.slot(-1)).empty(); }) ||
                   Rule(s, P, 615, [&] { return !TrimView(s.slot(-3)).empty(); }) ||
                   Rule(s, P, 616, [&] { return s.CurrentClass == kClassModifier; }))) {
    return Finish::kLeave;
  }
  if (auto act617 = Rule(s, P, 617, [&] { return EndsWith(s.slot(-2), u" by"); })) {
    RemoveLeading(s, -2, u"has ");
    RemoveLeading(s, -2, u"have ");
  }
  if (auto act618 = Rule(s, P, 618, [&] { return CodesEnd(s, u"010301") && s.TargetIndex == 5; })) {
    DropCodes(s, 1);
  }
  if (auto act619 = Rule(s, P, 619, [&] {
        return CodesEnd(s, u"010301") && s.mark(-6, 6) == u"  pp  " && HoldsBlank(s.slot(-4));
      })) {
    return Finish::kLeave;
  }
  if (auto act620 = Rule(s, P, 620, [&] {
        return CodesEnd(s, u"010305") && s.mark(-2) == kMarkNumeral &&
               StartsWith(s.slot(-4), u"was ");
      })) {
    ReplaceInSlot(s, -4, u"was ", u"were ");
  }
  return Finish::kGoOn;
}

// The next source word joins the current noun when the dictionary gives it
// a noun; any other candidate leaves no trace.
void JoinFollowingNoun(State& s) {
  const RuleScope acts621(s);
  if (!Rule(s, P, 621, [&] {
        return CodesEnd(s, u"010305") && s.CurrentClass < kClassVerb &&
               s.SourceIndex + 2 < s.SourceTokenCount && s.token(1) == u" ";
      })) {
    return;
  }
  const int current = s.TargetIndex;
  Trial trial(s);
  s.LookupKey = Lower(s.token(2));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0 || s.TargetIndex != current + 1 || s.CurrentClass > kClassName) {
    trial.Undo();
    return;
  }
  s.SourceIndex += 2;
  s.TargetIndex = current;
  SetCur(s, Cur(s) + u" " + s.slot(1));
}

// A modifier and a noun after a verb phrase: the noun phrase with its own
// article first, then the verb phrase and the first noun.
Finish NounPhraseBeforeVerbPhrase(State& s) {
  const RuleScope acts622(s);
  const bool agent = Rule(s, P, 622, [&] {
    return CodesEnd(s, u"010305") && PlainNoun(s) && EndsWith(s.slot(-4), u" by");
  });
  if (const RuleScope acts623(s); acts623.When(!agent && !Rule(s, P, 623, [&] {
        return CodesEnd(s, u"010305") && PlainNoun(s) && !EndsWith(s.slot(-4), u" by");
      }))) {
    return Finish::kGoOn;
  }
  std::u16string article;
  ChooseArticleForPhrase(s, s.slot(-2), article);
  if (agent && !LowerIs(s.token(0), s.Headword)) article = u"the";
  if (s.PluralFlag > 0 && StartsWith(s.slot(-4), u"is ")) {
    ReplaceInSlot(s, -4, u"is ", u"are ");
    article = u"the";
  }
  MatchCapitalisationAndPlural(s);
  const std::u16string_view joint = agent ? u" which " : u" ";
  s.setSlot(-6, article + u" " + s.slot(-2) + s.slot(-1) + Cur(s) + std::u16string(joint) +
                    s.slot(-4) + u" " + s.slot(-6));
  FoldBack(s, 3, agent ? 0 : 6);
  return Finish::kHandled;
}

Finish Rules624To625(State& s) {
  if (auto act624 = Rule(s, P, 624, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"g1pp" && PlainNoun(s) &&
               s.PreviousVerbForm == 2;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" which " + s.slot(-2) + u" the " + s.slot(-4));
    CommaAfterPhrase(s);
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  if (auto act625 = Rule(s, P, 625, [&] {
        return CodesEnd(s, u"0103") &&
               s.mark(-4, 4) == std::u16string(kMarkPreposition) + std::u16string(kMarkMassaIng) &&
               PlainNoun(s);
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish AgentAndIngClauseRules(State& s) {
  const Finish said = FirstEnding(s, {Rules601To611, Rules612To620});
  if (said != Finish::kGoOn) return said;
  JoinFollowingNoun(s);
  return FirstEnding(s, {NounPhraseBeforeVerbPhrase, Rules624To625});
}

}  // namespace kelvor::fien
