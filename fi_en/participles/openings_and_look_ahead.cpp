// Participle guards, rebuilds at the opening of a sentence, and two
// look-aheads that join the next source word to the current slot (a number
// and its noun; the second word of a name carried over untranslated).
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_steps.h"
#include "lexicon/lookup.h"
#include "state/trial.h"

namespace kelvor::fien {

namespace {

constexpr const char* P = kClauseProc;

Finish Guards301To312(State& s) {
  if (auto act301 = Rule(s, P, 301, [&] {
        const std::u16string previous = s.slot(-2);
        return CodesEnd(s, u"0103") && s.mark(-4) != kMarkPreposition &&
               (StartsWith(previous, u"has ") || StartsWith(previous, u"have "));
      })) {
    return Finish::kLeave;
  }
  if (auto act302 = Rule(s, P, 302, [&] { return s.slot(-1) != u" "; })) return Finish::kLeave;
  if (auto act303 = Rule(s, P, 303, [&] { return s.slot(-3) != u" "; })) return Finish::kLeave;
  if (auto act304 = Rule(s, P, 304,
           [&] { return s.CurrentClass == kClassModifier && !s.PreviousPendingWord.empty(); })) {
    return Finish::kLeave;
  }
  if (auto act305 = Rule(s, P, 305, [&] { return CodesEnd(s, u"0301") && s.mark(-4, 4) == u"ppg1"; })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    return Finish::kLeave;
  }
  if (auto act306 = Rule(s, P, 306, [&] {
        const std::u16string previous = s.slot(-2);
        if (!CodesEnd(s, u"0103")) return false;
        for (const auto& [auxiliary, longer] :
             {std::pair{u"has ", u"has been "}, std::pair{u"had ", u"had been "},
              std::pair{u"have ", u"have been "}}) {
          if (StartsWith(previous, auxiliary) && !StartsWith(previous, longer)) return true;
        }
        return false;
      })) {
    return Finish::kLeave;
  }
  if (auto act307 = Rule(s, P, 307, [&] {
        return CodesEnd(s, u"0103") && s.PluralFlag > 0 && s.mark(-4, 4) == u"  pp" &&
               LastLettersIn(u" neita neitä ", s.token(-2), 5);
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" which " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  if (auto act308 = Rule(s, P, 308, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.token(1) != u" " && s.mark(-4) == kMarkPreposition &&
               StartsWith(s.slot(-2), u"to be ") && EndsWith(s.token(-2), u"n");
      })) {
    MatchCapitalisationAndPlural(s);
    ReplaceInSlot(s, -2, u"to be ", u"");
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  if (auto act309 = Rule(s, P, 309, [&] { return EndsWith(s.slot(-2), u"ing"); })) return Finish::kLeave;
  if (auto act310 = Rule(s, P, 310, [&] {
        return CodesEnd(s, u"010305") && (s.mark(-6, 4) == u"    " || s.mark(-6, 4) == u"  g1");
      })) {
    return Finish::kLeave;
  }
  if (auto act311 = Rule(s, P, 311, [&] { return CodesEnd(s, u"010305") && EndsWith(s.slot(-4), u"ing"); })) {
    return Finish::kLeave;
  }
  if (auto act312 = Rule(s, P, 312, [&] {
        return CodesEnd(s, u"0103") && BeginsWithCapital(s.token(0)) && s.token(1) == u" " &&
               BeginsWithCapital(s.token(2));
      })) {
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

Finish Openings313To317(State& s) {
  if (auto act313 = Rule(s, P, 313, [&] { return CodesEnd(s, u"010305") && s.mark(-6, 6) == u"prpt  "; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  if (auto act314 = Rule(s, P, 314, [&] {
        return CodesAre(s, u"019503") && s.CurrentClass < kClassVerb && s.PluralFlag > 0 &&
               GetMarkAt(s, 1) == kNoMark;
      })) {
    return Finish::kLeave;
  }
  if (auto act315 = Rule(s, P, 315, [&] { return CodesEnd(s, u"019503") && s.mark(-6, 6) == u"pr  pp"; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-2) + u" " + s.slot(-6));
    CommaAfterPhrase(s);
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  if (auto act316 = Rule(s, P, 316, [&] { return CodesAre(s, u"010305") && s.mark(-6, 6) == u"  pp  "; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, u"the " + s.slot(-2) + s.slot(-1) + Cur(s) + u" which " + s.slot(-4) + u" the " +
                      s.slot(-6));
    CommaAfterPhrase(s);
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  if (auto act317 = Rule(s, P, 317, [&] { return CodesAre(s, u"010305") && s.mark(-6, 4) == u"prpt"; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

// A number and the noun after it: the next source word joins the slot when
// the dictionary gives it a noun; any other candidate leaves no trace.
void JoinNounAfterNumber(State& s) {
  const RuleScope acts318(s);
  if (!Rule(s, P, 318, [&] {
        return CodesEnd(s, u"0103") && !Cur(s).empty() && IsDigit(Cur(s).front()) &&
               s.token(1) == u" ";
      })) {
    return;
  }
  const int current = s.TargetIndex;
  const std::u16string next = s.token(2);
  Trial trial(s);
  s.LookupKey = Lower(next);
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0 || s.TargetIndex != current + 1 || s.CurrentClass > kClassName) {
    trial.Undo();
    return;
  }
  s.TargetIndex = current;
  SetCur(s, Cur(s) + u" " + s.slot(1));
  s.SourceIndex += 2;
}

Finish Rules318To326(State& s) {
  JoinNounAfterNumber(s);
  if (auto act319 = Rule(s, P, 319, [&] {
        return CodesAre(s, u"0103") && s.mark(-4, 4) == u"prpr" &&
               StartsWith(LowerCased(s.slot(-4)), u"to be ") && s.PreviousVerbForm == 2;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" the " + s.slot(-4));
    FoldBack(s, 2, 4);
    CommaInSeparator(s);
    return Finish::kHandled;
  }
  if (auto act320 = Rule(s, P, 320, [&] {
        const std::u16string previous = s.slot(-2);
        return CodesEnd(s, u"0103") && s.PluralFlag > 0 && StartsWith(previous, u"is ") &&
               !EndsWith(previous, u"ing");
      })) {
    ReplaceInSlot(s, -2, u"is ", u"are ");
  }
  if (auto act321 = Rule(s, P, 321, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && !s.PendingWord.empty();
      })) {
    return Finish::kLeave;
  }
  if (auto act322 = Rule(s, P, 322,
           [&] { return CodesEnd(s, u"0103") && (s.token(-1) != u" " || s.token(-3) != u" "); })) {
    return Finish::kLeave;
  }
  if (auto act323 = Rule(s, P, 323, [&] { return StartsWith(s.slot(-2), u"would "); })) return Finish::kLeave;
  if (auto act324 = Rule(s, P, 324, [&] { return s.genitive(0) > 0 && s.token(1) == u" "; })) return Finish::kLeave;
  if (auto act325 = Rule(s, P, 325, [&] { return s.slot(-2) == u"is waited"; })) {
    s.setSlot(-2, u"is expected");
    if (s.PluralFlag > 0) ReplaceInSlot(s, -2, u"is ", u"are ");
  }
  if (auto act326 = Rule(s, P, 326, [&] { return s.slot(-2) == u"are waited"; })) {
    s.setSlot(-2, u"are expected");
  }
  return Finish::kGoOn;
}

// The second word of a name: a capitalised word carried over untranslated
// takes the translation of the capitalised word after it.
void JoinSecondNameWord(State& s) {
  const RuleScope acts327(s);
  if (!Rule(s, P, 327, [&] {
        return s.token(1) == u" " && BeginsWithCapital(Cur(s)) && BeginsWithCapital(s.token(2)) &&
               SameLower(Cur(s), s.token(0));
      })) {
    return;
  }
  const int current = s.TargetIndex;
  s.LookupKey = Lower(s.token(2));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0 || s.TargetIndex != current + 1) {
    s.FoundFlag = 0;
    s.TargetIndex = current;
    return;
  }
  MatchCapitalisationAndPlural(s);
  s.setSlotAt(current, s.slotAt(current) + u" " + s.slot(0));
  s.TargetIndex = current;
  s.SourceIndex += 2;
}

}  // namespace

Finish OpeningAndLookAheadRules(State& s) {
  const Finish said = FirstEnding(s, {Guards301To312, Openings313To317, Rules318To326});
  if (said != Finish::kGoOn) return said;
  JoinSecondNameWord(s);
  return Finish::kGoOn;
}

}  // namespace kelvor::fien
