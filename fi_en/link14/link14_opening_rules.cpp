// The first rules of link 14: "not", coordinations whose first member ends
// in a hyphen, spans of time with "sitten" ("ago"), "no", questions whose
// first slot is "does", "tunne" as "know", copula agreement, coordinations
// merged into one slot, "the X's Y", untranslated words, earlier nouns that
// later rules pass over, "to X's death", Roman numerals after a noun,
// prepositional phrases from a pending preposition, -ing forms after a
// noun, and a sentence-final verb after its object.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

// The units of time that "sitten" turns into a span ago.
constexpr char16_t kRomanNumerals[] = u" i ii iii iv v vi vii viii ix x ";

// Slot -4, slot -2 and the current word joined into slot -4, which becomes
// the current word and still needs its code (the two codes go).
void MergeTwoBack(State& s) {
  s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + s.slot(0));
  s.TargetIndex -= 4;
  DropLastCode(s);
  DropLastCode(s);
}

// A question opening with "does"/"do": the subject noun and the held verb
// join the first slot, and the sentence's first slot is the current word.
void JoinIntoDoQuestion(State& s, std::u16string_view auxiliary) {
  s.setSlotAt(1, std::u16string(auxiliary) + u" the " + Cur(s) + u" " + s.HeldVerb);
  s.HeldVerb.clear();
  s.TargetIndex = 1;
}

}  // namespace

bool Link14NegationAndAgoRules(State& s, Link14Locals& l) {
  if (auto act101 = Rule(s, kProc, 101, [&] { return Cur(s) == u"not"; })) {
    return FinishWith(s, kCodeNegation);
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return s.TargetIndex > 4 && IsNounClass(s.CurrentClass) && IsConjunctionSlot(s, -2) &&
               s.token(-3) == u"- ";
      })) {
    const int flag = s.genitive(0);
    MergeTwoBack(s);
    s.setGenitive(0, flag);
  }
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return IsNounClass(s.CurrentClass) && s.genitive(0) == 0 && s.PendingWord.empty() &&
               s.token(2) == u"sitten" && IsTimeUnit(Cur(s));
      })) {
    MatchCapitalisationAndPlural(s);
    TakeNextSourceWordAs(s, u" ago");
  }
  if (auto act104 = Rule(s, kProc, 104, [&] { return Cur(s) == u"no" && s.token(1) != u" "; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act105 = Rule(s, kProc, 105, [&] { return s.TargetIndex == 1 && Left(Cur(s), 8) == u"to have "; })) {
    ReadAsGenitiveModifierWithout(s, u"to have ");
  }
  const auto do_question = [&] {
    return s.TargetIndex == 3 && IsNounClass(s.CurrentClass) && !s.HeldVerb.empty() &&
           s.PendingWord.empty() && LowerIs(s.slotAt(1), u"does");
  };
  if (auto act106 = Rule(s, kProc, 106, [&] { return do_question() && s.PluralFlag == 0; })) {
    JoinIntoDoQuestion(s, u"does");
    return true;
  }
  if (auto act107 = Rule(s, kProc, 107, [&] { return do_question() && s.PluralFlag > 0; })) {
    PluraliseEnglishNoun(s);
    JoinIntoDoQuestion(s, u"do");
    s.HeldPhraseVerb.clear();
    return true;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return Cur(s) == u"feeling" && s.TypedWord == u"tunne" && FindCode(s, kCodeNegation) > 0;
      })) {
    SetCur(s, u"know");
    s.CurrentClass = kClassVerb;
  }
  const auto plural_copula = [&] {
    return s.CurrentClass == kClassVerb && Left(Cur(s), 3) == u"be " && s.PendingWord.empty() &&
           LastLettersIn(u" vat vät ", s.TypedWord, 3);
  };
  if (auto act109 = Rule(s, kProc, 109, [&] { return plural_copula() && s.VerbForm == 0; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"are "));
  if (auto act110 = Rule(s, kProc, 110, [&] { return plural_copula() && s.VerbForm == 1; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"were "));
  if (auto act111 = Rule(s, kProc, 111,
           [&] { return CodesEnd(s, u"0188") && PlainNoun(s) && IsConjunctionSlot(s, -2); })) {
    MatchCapitalisationAndPlural(s);
    MergeTwoBack(s);
  }
  if (auto act112 = Rule(s, kProc, 112, [&] {
        return CodesEnd(s, u"29") && PlainNoun(s) && s.PluralFlag == 0 && s.slot(-2) == u"it";
      }))
    s.setSlot(-2, u"the");
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return CodesEnd(s, u"0301") && PlainNoun(s) && s.PluralFlag == 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"the " + s.slot(-2) + u"'s " + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act114 = Rule(s, kProc, 114,
           [&] { return IsNounClass(s.CurrentClass) && Cur(s) == s.ComparedToken; })) {
    return FinishWith(s, u"01");
  }
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               BeginsUpper(s.token(0)) && s.genitive(-2) > 0 && BeginsLower(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
      s.PendingWord == s.PreviousPendingWord) {
    const long n = Len(s.PendingWord) + 1;
    if (auto act116 = Rule(s, kProc, 116, [&] {
          return Left(s.slot(-2), n) == s.PendingWord + u" " && Right(s.slot(-2), 3) == u"ing";
        })) {
      s.setSlot(-2, Mid(s.slot(-2), n + 1));
      SetMarkRel(s, -2, kMarkVaParticiple);
    }
  }
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkPreposition && IsEntryOf(kPossessives, s.PreviousPendingWord);
      }))
    AbsorbPrevious(s);
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkPreposition && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"to die" && s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, u"to " + s.slot(-2) + u"'s death");
    return true;
  }
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return CodesEnd(s, u"01") && s.token(1) == u" " &&
               IsEntryOf(kRomanNumerals, LowerCased(s.token(0)));
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" " + Upper(s.token(0)));
    return true;
  }
  if (auto act121 = Rule(s, kProc, 121, [&] { return CodesEnd(s, u"01") && s.PendingWord.empty(); }))
    l.genitive_before = s.genitive(-2) == 0 ? 0 : 1;
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    return FinishMatchedAfterPendingWordAndThe(s, u"01");
  }
  return false;
}

}  // namespace kelvor::fien
