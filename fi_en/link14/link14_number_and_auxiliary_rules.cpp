// Link 14: "niitä" before a verb as "verb them", "to showing", numbers with
// a pending preposition and the plural two words after them, "kuin" as
// "than", two-word names, genitives before a noun with a preposition,
// coordinations after a genitive, "own"/"last" after a possessive, the
// third infinitive in -maan/-mään, "do" as "does", he/his as she/her,
// "do"/"does" with a held verb, a genitive noun after a verb, the article of
// a noun after an auxiliary, and a genitive noun moved in front of the
// prepositional phrase before it.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/link14/link14_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

bool NumberAndGenitiveRules(State& s) {
  if (auto act423 = Rule(s, kProc, 423, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"those" &&
               s.token(-2) == u"niitä";
      }))
    MergeAndGoOn(s, Cur(s) + u" them");
  if (auto act424 = Rule(s, kProc, 424, [&] {
        return s.TargetIndex > 2 && Left(Cur(s), 6) == u"to be " && s.slot(-2) == u"to showing";
      })) {
    s.setSlot(-2, u"is seeming");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act425 = Rule(s, kProc, 425, [&] {
        return s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               IsEntryOf(s.NumberWords, Cur(s));
      })) {
    FiEn(s).NumberSlot = s.TargetIndex;
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWithMark(s, u"05", kMarkPreposition);
  }
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return s.PreviousClass == kClassModifier && Cur(s) == u"as" && s.token(0) == u"kuin";
      }))
    SetCur(s, u"than");
  const long blank = FirstBlank(Cur(s));
  if (auto act427 = Rule(s, kProc, 427, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassName && blank > 0 &&
               BeginsUpper(s.CurrentToken);
      })) {
    std::u16string name = UpperFirst(Cur(s));
    if (blank < Len(name))
      name[static_cast<size_t>(blank)] = UpperChar(name[static_cast<size_t>(blank)]);
    SetCur(s, name);
  }
  if (auto act428 = Rule(s, kProc, 428, [&] {
        return CodesEnd(s, u"01") && !CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
               !s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkGenitive && IsConjunctionSlot(s, -2);
      })) {
    // The coordination takes the first genitive's slot and its code.
    FoldMatchedCoordinationFourBack(s);
    return true;
  }
  if (auto act430 = Rule(s, kProc, 430, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(kPossessives, s.PendingWord) &&
               IsEntryOf(u" own last ", s.slot(-2));
      }))
    MergeWithSeparator(s);
  return false;
}

bool AuxiliaryAndArticleRules(State& s) {
  if (auto act432 = Rule(s, kProc, 432,
           [&] { return IsNounClass(s.CurrentClass) && FiEn(s).NumberSlot + 2 == s.TargetIndex; }))
    s.PluralFlag = 1;
  if (auto act433 = Rule(s, kProc, 433, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               LastLettersIn(u" maan mään ", s.CurrentToken, 4);
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act434 = Rule(s, kProc, 434,
           [&] { return s.TargetIndex > 2 && s.PluralFlag == 0 && LowerIs(s.slot(-2), u"do"); }))
    s.setSlot(-2, u"does");
  if (auto act435 = Rule(s, kProc, 435, [&] { return s.TargetIndex == 1 && Cur(s) == u"as the reason"; })) {
    SetCur(s, u"the reason is");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act436 = Rule(s, kProc, 436,
           [&] { return Contains(Cur(s), u" he ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceAll(Cur(s), u" he ", u" she "));
  if (auto act437 = Rule(s, kProc, 437,
           [&] { return Contains(Cur(s), u" his ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" her "));
  if (const RuleScope acts438(s);
      acts438.When(Rule(s, kProc, 438, [&] { return Cur(s) == u"do" && !s.HeldVerb.empty(); }) ||
                   Rule(s, kProc, 439, [&] { return Cur(s) == u"does" && !s.HeldVerb.empty(); }))) {
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (auto act440 = Rule(s, kProc, 440, [&] { return Cur(s) == u"is found" && s.token(0) == u"löydy"; }))
    s.CurrentClass = kClassVerb;
  if (auto act441 = Rule(s, kProc, 441, [&] { return Cur(s) == u"function" && s.token(0) == u"toimii"; })) {
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 1;
  }
  if (auto act442 = Rule(s, kProc, 442, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Contains(s.slot(-2), u" ");
      })) {
    MatchCapitalisationAndPlural(s);
    SetMarkRel(s, 0, kMarkGenitive);
    AppendCode(s, u"01");
    AbsorbPrevious(s);
    return true;
  }
  if (auto act443 = Rule(s, kProc, 443, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && PlainNoun(s) &&
               s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act444 = Rule(s, kProc, 444, [&] {
        return CodesEnd(s, u"95") && s.PluralFlag == 0 && s.CurrentClass == kClassNoun &&
               s.genitive(0) == 0 && s.PendingWord.empty() && BeginsLower(s.token(0));
      })) {
    return FinishWithChosenArticle(s);
  }
  if (auto act445 = Rule(s, kProc, 445, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(1) != u" " && s.mark(-2) == kMarkPreposition;
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishInFrontOfPrevious(s, u" ");
  }
  return false;
}

}  // namespace

bool Link14NumberAndAuxiliaryRules(State& s, Link14Locals&) {
  if (NumberAndGenitiveRules(s)) return true;
  // A long sentence keeps the windows responsive.
  s.PumpEvents();
  return AuxiliaryAndArticleRules(s);
}

}  // namespace kelvor::fien
