// Link 14: the perfect after "be" or "have", a numeral phrase opening the
// sentence, "would", earlier nouns that later rules pass over, "is" after a
// pluralised noun, words joined when they repeat the previous pending
// preposition or continue a genitive, "with" as "at", the translative -ksi
// with "to be", and a coordination that repeats a pending preposition.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

// The rewrites of the previous word's context that one rule makes in turn,
// each under its own test.
bool ContextSteps(State& s) {
  if (auto act231 = Rule(s, kProc, 231, [&] {
        return s.TargetIndex > 2 && s.PreviousPendingWord == u"as" &&
               s.mark(-2) == kMarkPreposition;
      }))
    SetMarkRel(s, -2, kNoMark);
  if (s.TargetIndex <= 2) return false;
  if (auto act23102 = Rule(s, kProc, 23102,
           [&] { return s.CurrentClass == kClassVerb && Contains(s.slot(-2), u" or "); }))
    s.PreviousPluralFlag = 1;
  if (auto act23103 = Rule(s, kProc, 23103,
           [&] { return s.CurrentClass == kClassVerb && Contains(s.slot(-2), u" and "); }))
    s.PreviousPluralFlag = 1;
  if (auto act23104 = Rule(s, kProc, 23104, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.PendingWord.empty() &&
               s.CurrentToken == s.Headword && s.slot(-2) == u"but";
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act23105 = Rule(s, kProc, 23105, [&] { return EndsWith(s.slot(-2), u" men"); }))
    s.TrackedPossessive = u"his";
  if (auto act23106 = Rule(s, kProc, 23106, [&] { return EndsWith(s.slot(-2), u" women"); }))
    s.TrackedPossessive = u"her";
  if (auto act23107 = Rule(s, kProc, 23107, [&] { return EndsWith(Cur(s), u" they"); }))
    s.TrackedPossessive = u"their";
  if (auto act23108 = Rule(s, kProc, 23108,
           [&] { return s.CurrentClass == kClassModifier && s.slot(-2) == u"is kept"; }))
    s.setSlot(-2, u"is considered");
  return false;
}

// "avoid" read for "kartta" (map), "is" after a pluralised noun, and the
// tracked possessive after "were".
void SenseAndNumberSteps(State& s) {
  if (s.TargetIndex <= 2) return;
  if (auto act236 = Rule(s, kProc, 236,
           [&] { return s.genitive(-2) > 0 && Cur(s) == u"avoid" && s.PendingWord == u"i"; })) {
    SetCur(s, u"map");
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 1);
    s.PendingWord.clear();
  }
  if (auto act23602 = Rule(s, kProc, 23602,
           [&] { return Left(Cur(s), 3) == u"is " && s.PluralisedPosition == s.TargetIndex; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act23603 = Rule(s, kProc, 23603,
           [&] { return Left(Cur(s), 3) == u"is " && s.PluralisedPosition == s.TargetIndex - 2; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act23604 = Rule(s, kProc, 23604,
           [&] { return Left(s.slot(-2), 5) == u"were " && EndsWith(s.PendingWord, u" his"); })) {
    s.TrackedPossessive = u"their";
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" his", u" their");
  }
}

}  // namespace

bool Link14PerfectAndCoordinationRules(State& s, Link14Locals&) {
  if (auto act224 = Rule(s, kProc, 224, [&] {
        return s.CurrentClass == kClassOther && StartsWith(Cur(s), u"by ") &&
               EndsWith(Cur(s), u"ing");
      }))
    s.CurrentClass = kClassPhrase;
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag == 0 &&
               s.PendingWord.empty() && s.VerbForm == 0 &&
               (EndsWith(s.slot(-2), u" be") || EndsWith(s.slot(-2), u" have"));
      }))
    s.VerbForm = 2;
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return s.CodeString == u"0105" && IsNounClass(s.CurrentClass) &&
               Left(s.MarkString, 4) == u"prNu";
      })) {
    s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(1, s.slot(-2) + s.slot(-1) + Cur(s) + u" " + s.slotAt(1));
    s.TargetIndex = 1;
    s.CodeString = std::u16string(kCodeAbsorbed);
    SetMarkAt(s, 1, u"    ");
    return true;
  }
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass > kClassModifier &&
               StartsWith(s.slot(-2), u"the ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"the ", u""));
  if (auto act228 = Rule(s, kProc, 228, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.PendingWord == u"would";
      })) {
    return FinishPrefixedWith(s, u"would ", u"03");
  }
  if (auto act229 = Rule(s, kProc, 229, [&] {
        return CodesEnd(s, u"01") && PlainNoun(s) && !s.PreviousPendingWord.empty() &&
               s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act230 = Rule(s, kProc, 230, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassName && s.PendingWord.empty();
      })) {
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    s.CodeString = u"01";
    return true;
  }
  if (ContextSteps(s)) return true;
  if (auto act232 = Rule(s, kProc, 232, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.PreviousPendingWord == s.PendingWord;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act233 = Rule(s, kProc, 233, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               IsNounClass(s.CurrentClass) && !s.PendingWord.empty() && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act234 = Rule(s, kProc, 234, [&] { return Cur(s) == u"time" && s.token(0) == u"kertaa"; })) {
    SetCur(s, u"times");
    s.CurrentClass = kClassName;
  }
  if (auto act235 = Rule(s, kProc, 235,
           [&] { return StartsWith(Cur(s), u"its ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"its ", u"her "));
  SenseAndNumberSteps(s);
  const auto genitive_to = [&] {
    return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() && s.mark(-2) == kMarkGenitive &&
           s.PendingWord == u"to" && EndsWith(s.token(0), u"n");
  };
  if (const RuleScope acts237(s);
      acts237.When(Rule(s, kProc, 237, [&] { return CodesEnd(s, u"0301") && genitive_to(); }) ||
                   Rule(s, kProc, 238, [&] { return CodesEnd(s, u"8801") && genitive_to(); })))
    AbsorbPrevious(s);
  if (auto act239 = Rule(s, kProc, 239, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act240 = Rule(s, kProc, 240, [&] {
        return CodesEnd(s, u"030101") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.PreviousPluralFlag == 0 && s.mark(-4, 4) == u"prg1";
      })) {
    s.setSlot(-4, s.slot(-2) + u" " + s.slot(-4));
    s.setSlot(-2, u"");
    AbsorbPrevious(s);
    SetMarkRel(s, -2, u"xx");
    PluraliseEnglishNoun(s);
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act241 = Rule(s, kProc, 241, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"at" &&
               LowerIs(Left(s.slot(-2), 5), u"with ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"with ", u"at "));
  if (auto act242 = Rule(s, kProc, 242, [&] {
        return !CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act243 = Rule(s, kProc, 243, [&] {
        return CodesEnd(s, u"01") && LowerIs(Left(Cur(s), 6), u"to be ") &&
               EndsWith(s.CurrentToken, u"ksi") && s.mark(-2) == kMarkGenitive;
      })) {
    // The translative noun takes the genitive's slot, whose code becomes
    // that of the joined phrase.
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    FoldIntoPrevious(s, u"to be the " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act244 = Rule(s, kProc, 244, [&] {
        return CodesEnd(s, u"01") && BeginsUpper(s.token(0)) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && BeginsLower(s.slot(-2));
      }))
    AbsorbPrevious(s);
  // A translative after a genitive goes in front of it. The rule before
  // takes every such word first; this one keeps its place in the list.
  if (auto act245 = Rule(s, kProc, 245, [&] {
        return CodesEnd(s, u"01") && Left(Cur(s), 6) == u"to be " && EndsWith(s.token(0), u"ksi") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty()) {
    const long n = Len(s.PendingWord) + 1;
    if (auto act246 = Rule(s, kProc, 246, [&] {
          return Left(s.slot(-4), n) == s.PendingWord + u" " && IsConjunctionSlot(s, -2);
        })) {
      // The coordination takes the first member's slot, coded as absorbed.
      MatchCapitalisationAndPlural(s);
      s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
      s.TargetIndex -= 4;
      DropLastCode(s);
      SetCodeRel(s, 0, kCodeAbsorbed);
      return true;
    }
  }
  return false;
}

}  // namespace kelvor::fien
