// The opening stretch of the participle sub-list: a prepositional phrase and
// a participle before a noun, sentence-start merges, a genitive before a
// postposition, a five-word perfect, and the guards for progressive, passive
// and past-tense forms.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/participles/participle_steps.h"
#include "lexicon/lookup.h"

namespace kelvor::fien {

namespace {

constexpr const char* P = kClauseProc;

constexpr std::u16string_view kObjectWords = u" me you us the him her it ";

// Looks the next source word up as a continuation of the current slot; true
// when it was found (its translation then stands in the slot after the
// current one, TargetIndex is back at the current word).
bool LookUpNextWord(State& s) {
  const int current = s.TargetIndex;
  s.LookupKey = Lower(s.token(2));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  const bool found = s.FoundFlag > 0 && s.TargetIndex == current + 1;
  if (!found) s.FoundFlag = 0;
  s.TargetIndex = current;
  return found;
}

Finish Rules1To16(State& s) {
  if (auto act1 = Rule(s, P, 1,
           [&] { return CodesEnd(s, u"010301") && PlainNoun(s) && s.mark(-6, 6) == u"  pp  "; })) {
    return Finish::kLeave;
  }
  if (auto act2 = Rule(s, P, 2, [&] {
        return CodesEnd(s, u"010301") && s.PreviousPluralFlag > 0 &&
               StartsWith(s.slot(-4), u"was ");
      })) {
    ReplaceInSlot(s, -4, u"was ", u"were ");
  }
  if (auto act3 = Rule(s, P, 3, [&] {
        return CodesEnd(s, u"0103") && PlainNoun(s) && s.token(1) != u" " &&
               s.mark(-4, 4) == u"prpp";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + LowerFirstKeepingNames(s, s.slot(-4)));
    FoldBack(s, 2, 0);
    return Finish::kHandled;
  }
  if (auto act4 = Rule(s, P, 4, [&] {
        return CodesEnd(s, u"0103") && PlainNoun(s) && s.token(2) == u"ja" &&
               s.mark(-4, 4) == u"prpp";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    FoldBack(s, 2, 0);
    return Finish::kHandled;
  }
  if (auto act5 = Rule(s, P, 5,
           [&] { return CodesEnd(s, u"010301") && PlainNoun(s) && s.mark(-6, 6) == u"prpp  "; })) {
    MatchCapitalisationAndPlural(s);
    ReplaceInSlot(s, -4, u" by", u"");
    s.setSlot(-6, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    FoldBack(s, 3, 0);
    return Finish::kHandled;
  }
  if (auto act6 = Rule(s, P, 6, [&] {
        return CodesAre(s, u"010301") && s.CurrentClass > kClassName && s.mark(-6) == kMarkPreposition;
      })) {
    ReplaceInSlot(s, -4, u" by", u"");
    const std::u16string first = s.slot(-6);
    s.setSlot(-6, s.slot(-2));
    s.setSlot(-2, first);
    s.setSlot(-1, u", ");
    SetCodeRel(s, -6, u"888888");
    return Finish::kLeave;
  }
  if (auto act7 = Rule(s, P, 7, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"  pp" && StartsWith(s.slot(-2), u"has ");
      })) {
    return Finish::kLeave;
  }
  if (auto act8 = Rule(s, P, 8, [&] {
        return (CodesEnd(s, u"0103") || CodesEnd(s, u"9503")) && IsEntryOf(u" ja tai ", s.token(2));
      })) {
    return Finish::kLeave;
  }
  if (auto act1000802 = Rule(s, P, 1000802, [&] {
        return (CodesEnd(s, u"0103") || CodesEnd(s, u"9503")) && s.mark(-4, 4) == u"prpt" &&
               LastLettersIn(u" vat vät ", s.token(-2), 3);
      })) {
    return Finish::kLeave;
  }
  if (auto act9 = Rule(s, P, 9,
           [&] { return CodesEnd(s, u"010305") && StartsWith(s.slot(-4), u"is being "); })) {
    return Finish::kLeave;
  }
  if (auto act10 = Rule(s, P, 10, [&] { return CodesAre(s, u"01950305") && s.slot(-6) == u"has"; })) {
    return Finish::kLeave;
  }
  if (auto act11 = Rule(s, P, 11, [&] {
        return CodesEnd(s, u"010301") && s.CurrentClass == kClassAdposition &&
               s.mark(-6, 6) == u"prppg1";
      })) {
    if (StartsWith(s.slot(-4), u"to have ")) ReplaceInSlot(s, -4, u"to have ", u"which ");
    s.setSlot(-6, Cur(s) + u" the " + s.slot(-2) + u" " + s.slot(-4) + u" " + s.slot(-6));
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  if (auto act12 = Rule(s, P, 12, [&] { return NumericValue(Cur(s)) > 0; })) return Finish::kLeave;
  if (auto act13 = Rule(s, P, 13, [&] {
        const std::u16string previous = s.slot(-2);
        return StartsWith(previous, u"is ") && EndsWith(previous, u"ing");
      })) {
    return Finish::kLeave;
  }
  if (auto act14 = Rule(s, P, 14, [&] { return EndsWith(Cur(s), u" and"); })) return Finish::kLeave;
  if (auto act15 = Rule(s, P, 15, [&] { return CodesEnd(s, u"0103") && Contains(s.slot(-4), u"'s"); })) {
    return Finish::kLeave;
  }
  if (auto act16 = Rule(s, P, 16, [&] { return CodesAre(s, u"010301") && s.mark(-6, 6) == u"prpp  "; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.slot(-2) + s.slot(-1) + s.slot(-4) + u" " + LowerKeepingNames(s, s.slot(-6)));
    SetCodeRel(s, -6, u"888888");
    s.setSlot(-4, u"");
    s.setSlot(-6, u"");
    if (InRange([&] { return s.token(1) == u" "; }) && !SeparatorEndsSentence(s)) {
      s.setToken(1, u", ");
      return Finish::kLeave;
    }
  }
  return Finish::kGoOn;
}

Finish Rules17To26(State& s) {
  if (auto act17 = Rule(s, P, 17, [&] { return CodesEnd(s, u"01950305") && Contains(s.slot(-8), u"'s "); })) {
    return Finish::kLeave;
  }
  if (auto act18 = Rule(s, P, 18, [&] { return CodesEnd(s, u"019503") && s.slot(-4) == u"is not"; })) {
    s.setSlot(-4, u"has not");
  }
  if (auto act19 = Rule(s, P, 19, [&] { return CodesEnd(s, u"010301") && StartsWith(s.slot(-4), u"is "); })) {
    return Finish::kLeave;
  }
  if (auto act20 = Rule(s, P, 20, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.mark(-2) == kMarkPastParticiple &&
               Contains(s.slot(-4), u"'s ");
      })) {
    s.setSlot(-4, Cur(s) + u" which " + s.slot(-2) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropCodes(s, 1);
    return Finish::kHandled;
  }
  if (auto act21 = Rule(s, P, 21, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && BeginsWithCapital(s.TypedWord) &&
               s.token(1) == u" " && BeginsWithCapital(s.token(2));
      })) {
    if (LookUpNextWord(s)) {
      s.setSlot(0, Cur(s) + u" " + UpperFirst(s.slot(1)));
      s.SourceIndex += 2;
    }
  }
  if (auto act22 = Rule(s, P, 22,
           [&] { return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.genitive(0) > 0; })) {
    return Finish::kLeave;
  }
  if (auto act23 = Rule(s, P, 23, [&] {
        return CodesEnd(s, u"018801") && StartsWith(s.slot(-4), u"to have ") &&
               s.slot(-4) != u"to have been";
      })) {
    ReplaceInSlot(s, -4, u"to have ", u"");
    s.setSlot(-6, u"the " + s.slot(-2) + u" which " + s.slot(-4) + u" the " + s.slot(-6));
    SetCodeRel(s, -2, kCodeAbsorbed);
    s.setSlot(-4, u"");
    s.setSlot(-2, u"");
    return Finish::kLeave;
  }
  if (auto act24 = Rule(s, P, 24, [&] { return CodesEnd(s, u"010301") && s.mark(-6, 4) == u"g1pp"; })) {
    return Finish::kLeave;
  }
  if (auto act25 = Rule(s, P, 25, [&] {
        return CodesEnd(s, u"010305") && s.PluralFlag > 0 && StartsWith(s.slot(-4), u"is ");
      })) {
    ReplaceInSlot(s, -4, u"is ", u"are ");
  }
  if (auto act26 = Rule(s, P, 26, [&] {
        return CodesEnd(s, u"0103") && PlainNoun(s) && s.mark(-2) == kMarkPastParticiple &&
               IsEntryOf(kObjectWords, s.slot(-4));
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, u"the " + Cur(s) + u" which has " + s.slot(-2) + u" " + LowerKeepingNames(s, s.slot(-4)) + u",");
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

// Sentence-start merges of a prepositional phrase and a participle.
Finish Rules27To29(State& s) {
  if (auto act27 = Rule(s, P, 27, [&] {
        return CodesEnd(s, u"0103") && s.PluralFlag > 0 && StartsWith(s.slot(-2), u"is ");
      })) {
    ReplaceInSlot(s, -2, u"is ", u"are ");
  }
  if (auto act28 = Rule(s, P, 28,
           [&] { return CodesAre(s, u"0103") && PlainNoun(s) && GetMarkAt(s, 1, 4) == u"prpp"; })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + s.slot(-1) + s.slot(-2) + u" " + LowerKeepingNames(s, s.slot(-4)));
    CommaAfterPhrase(s);
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  if (auto act29 = Rule(s, P, 29, [&] {
        return CodesAre(s, u"0103") && PlainNoun(s) && s.mark(-2) == kMarkPastParticiple &&
               !HoldsBlank(s.slot(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" which " + s.slot(-2) + u" " + LowerKeepingNames(s, s.slot(-4)));
    CommaAfterPhrase(s);
    FoldBack(s, 2, 4);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

// The guard rows of the progressive, passive and past-tense forms, each
// after codes ending in a noun and a verb.
bool ProgressiveOrPassiveBefore(const State& s, char which) {
  const std::u16string previous = s.slot(-2);
  switch (which) {
    case 'a':
      return StartsWith(previous, u"is ") && EndsWith(previous, u"ing");
    case 'b':
      return !Contains(previous, u" being ") && StartsWith(previous, u"is ") &&
             Contains(previous, u"ing ");
    case 'c':
      return StartsWith(previous, u"are ") && EndsWith(previous, u"ing");
    case 'd':
      return StartsWith(previous, u"are ") && Contains(previous, u"ing ");
    case 'e':
      return Contains(previous, u" been ");
    case 'f':
      return StartsWith(previous, u"was ");
    case 'g':
      return StartsWith(previous, u"were ");
    case 'h':
      return s.mark(-4, 4) == u"  pt";
    default:
      return s.mark(-4, 4) == u"pr  ";
  }
}

Finish Rules30To38(State& s) {
  if (auto act30 = Rule(s, P, 30, [&] {
        const std::u16string previous = s.slot(-2);
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"  pp" &&
               (StartsWith(previous, u"have ") || StartsWith(previous, u"has "));
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    return Finish::kLeave;
  }
  if (auto act1003002 = Rule(s, P, 1003002, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"  pp" &&
               LastLettersIn(u" ut yt ", s.token(-2), 2) && s.PluralFlag > 0;
      })) {
    return Finish::kLeave;
  }
  if (auto act31 = Rule(s, P, 31, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && BeginsWithCapital(s.token(0)) &&
               BeginsWithCapital(s.token(2));
      })) {
    return Finish::kLeave;
  }
  if (const RuleScope acts32(s);
      acts32.When(Rule(s, P, 32,
                       [&] { return CodesEnd(s, u"01950301") && s.mark(-8, 8) == u"    pp  "; }) ||
                  Rule(s, P, 1003202, [&] {
                    return CodesEnd(s, u"01950301") && EndsWith(s.slot(-6), u" been");
                  }))) {
    return Finish::kLeave;
  }
  if (auto act33 = Rule(s, P, 33, [&] {
        return s.CurrentClass < kClassName && s.genitive(0) > 0 && s.token(1) == u" " &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      })) {
    if (LookUpNextWord(s)) {
      s.CurrentClass = kClassNoun;
      s.setSlot(0, s.slot(1) + u" the " + Cur(s));
      s.SourceIndex += 2;
      s.setGenitive(0, 0);
      if (InRange([&] { return CodesEnd(s, u"88") && StartsWith(s.slot(-2), u"to have "); })) {
        ReplaceInSlot(s, -2, u"to have ", u"");
        SetCodeRel(s, -2, u"03");
        SetMarkRel(s, -2, kMarkPastParticiple);
      }
    }
  }
  for (char row : {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}) {
    if (auto act34 = Rule(s, P, 34,
             [&] { return CodesEnd(s, u"0103") && ProgressiveOrPassiveBefore(s, row); })) {
      return Finish::kLeave;
    }
  }
  if (auto act35 = Rule(s, P, 35, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.PluralFlag > 0 &&
               StartsWith(s.slot(-2), u"is ");
      })) {
    ReplaceInSlot(s, -2, u"is ", u"are ");
  }
  if (const RuleScope acts36(s);
      acts36.When(Rule(s, P, 36,
                       [&] { return CodesEnd(s, u"010301") && Contains(s.slot(-4), u" been "); }) ||
                  Rule(s, P, 1003602,
                       [&] {
                         return CodesEnd(s, u"010301") && StartsWith(s.slot(-4), u"is ") &&
                                EndsWith(s.slot(-4), u"ing");
                       }) ||
                  Rule(s, P, 1003603,
                       [&] {
                         return CodesEnd(s, u"010301") && StartsWith(s.slot(-4), u"is ") &&
                                Contains(s.slot(-4), u"ing ");
                       }) ||
                  Rule(s, P, 1003604,
                       [&] { return CodesEnd(s, u"010301") && s.mark(-6, 4) == u"  pt"; }))) {
    return Finish::kLeave;
  }
  if (auto act37 = Rule(s, P, 37, [&] {
        const std::u16string two_back = s.slot(-4);
        return CodesEnd(s, u"010301") && s.mark(-6, 4) == u"  pp" && StartsWith(two_back, u"is ") &&
               EndsWith(two_back, u"ing");
      })) {
    return Finish::kLeave;
  }
  if (auto act38 = Rule(s, P, 38, [&] {
        return CodesEnd(s, u"019503") && s.mark(-6, 6) == u"    pp" && s.CurrentClass < kClassVerb;
      })) {
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

// A participle with "to have " before a genitive, a genitive after a "by"
// phrase, a five-word perfect and a sentence start with two genitives.
Finish Rules39To42(State& s) {
  if (auto act39 = Rule(s, P, 39, [&] {
        return CodesEnd(s, u"010301") && StartsWith(s.slot(-4), u"to have ") &&
               s.mark(-6, 6) == u"prppg1";
      })) {
    ReplaceInSlot(s, -4, u"to have ", s.PreviousPluralFlag == 0 ? u"which has " : u"which have ");
    s.setSlot(-6, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    CommaAfterPhrase(s);
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  if (auto act40 = Rule(s, P, 40, [&] {
        return CodesEnd(s, u"010301") && PlainNoun(s) && s.mark(-2) == kMarkGenitive &&
               EndsWith(s.slot(-4), u" by");
      })) {
    if (s.PluralFlag == 0) {
      s.setSlot(-2, s.slot(-2) + u"'s");
    } else {
      MatchCapitalisationAndPlural(s);
      s.setSlot(-2, s.slot(-2) + u"'");
    }
    s.setSlot(-6, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slot(-4) + u" the " + s.slot(-6));
    CommaAfterPhrase(s);
    FoldBack(s, 3, 6);
    return Finish::kHandled;
  }
  if (auto act41 = Rule(s, P, 41, [&] {
        return CodesEnd(s, u"01950305") && PlainNoun(s) && s.mark(-8, 6) == u"    pp" &&
               Right(s.token(-2), 3) != u"sti";
      })) {
    if (s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
    if (s.PluralFlag == 0 && s.slot(-6) == u"have") s.setSlot(-6, u"has");
    s.setSlot(-8, s.slot(-2) + u" " + Cur(s) + u" which " + s.slot(-6) + u" " + s.slot(-4) + u" " +
                      s.slot(-8));
    FoldBack(s, 4, 8);
    return Finish::kHandled;
  }
  if (auto act42 = Rule(s, P, 42, [&] {
        return CodesAre(s, u"01950301") && PlainNoun(s) && GetMarkAt(s, 1, 8) == u"g1  ppg1";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-8, Cur(s) + u" of " + s.slot(-2) + u" " + s.slot(-6) + u" " + s.slot(-4) + u" the " +
                      s.slot(-8));
    FoldBack(s, 4, 8);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish FirstMergesAndGuards(State& s) {
  return FirstEnding(s, {Rules1To16, Rules17To26, Rules27To29, Rules30To38, Rules39To42});
}

}  // namespace kelvor::fien
