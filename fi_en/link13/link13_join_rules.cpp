// The joins of link 13: a -vat verb is coded, an -ly adverb goes after the
// auxiliary, a case preposition at the head of a function word becomes the
// pending preposition, hyphenated coordinations and compound parts join into
// one slot, a participle phrase goes behind its noun, and a genitive before a
// prepositional noun is rendered with " of the ".
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "fi_en/link13/link13_sub_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

// The next-to-last letter of a word; a word of fewer than two letters has
// none (out of range for the rule being evaluated).
std::u16string NextToLastLetter(std::u16string_view word) {
  if (Len(word) < 2) {
    NoteOutOfRange();
    return {};
  }
  return Mid(word, Len(word) - 1, 1);
}

// Two Finnish words agree in case when their next-to-last letters are equal.
bool SourceWordsAgree(const State& s) {
  return NextToLastLetter(s.token(-2)) == NextToLastLetter(s.token(0));
}

// A preposition that pends on the word is one of the case prepositions.
bool CasePending(const State& s) {
  return !s.PendingWord.empty() && IsCasePreposition(s, s.PendingWord);
}

}  // namespace

bool Link13HyphenAndGenitiveJoinRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return s.PendingWord.empty() && PluralVerbEnding(s.CurrentToken) &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (const RuleScope acts202(s); acts202.When(Rule(s, kProc, 202,
                                                    [&] {
                                                      return CodesEnd(s, u"03") &&
                                                             EndsWith(s.token(0), u"sti") &&
                                                             EndsWith(Cur(s), u"ly") &&
                                                             s.CurrentClass == kClassModifier;
                                                    }) &&
                                               RunTested(s, PlaceAdverbAfterAuxiliary)))
    return true;
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&
               !StartsWith(Cur(s), u"to be ") && !StartsWith(Cur(s), u"to have ") &&
               IsCasePreposition(s, Lower(FirstWord(Cur(s))));
      })) {
    if (s.TargetIndex == 1) {
      s.CodeString = u"01";
      SetMarkRel(s, 0, kMarkPreposition);
      s.PendingWord = Lower(FirstWord(Cur(s)));
      return true;
    }
    // The modifier placement may finish the word itself (coded, or joined
    // into the slot before): then nothing may code it again.
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"01") && s.SourceIndex > 4 && IsEntryOf(u" ja tai ", s.token(-2)) &&
               s.token(-3) == u"- ";
      }))
    MergeAndGoOn(s, JoinedWithPrevious(s));
  if (auto act205 = Rule(s, kProc, 205, [&] { return s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4, 4) == u"prva";
      })) {
    MatchCapitalisationAndPlural(s);
    std::u16string participle = ReplaceWholeWords(s.slot(-2), u"the ", u"");
    if (participle == u"using") participle = u"being used";
    s.setSlot(-4, Cur(s) + u" " + participle + u" " + s.slot(-4));
    s.CodeString.resize(s.CodeString.size() - 4);
    AppendCode(s, kCodeAbsorbed);
    s.TargetIndex -= 4;
    // The phrase is set off by a comma, but a final mark or another
    // separator stays.
    if (InRange([&] { return s.token(1) == u" "; })) s.setToken(1, u", ");
    SetMarkAt(s, s.TargetIndex, u"    ");
    return true;
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               EndsWith(s.token(-2), u"sti");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return CodesEnd(s, u"01") && !CodesEnd(s, u"0301") && !s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + JoinedWithPrevious(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               LowerIs(s.slot(-2), u"action") && s.token(-2) == u"toimi";
      })) {
    s.setSlot(-2, u"acted");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && s.PreviousPendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.mark(-2) == kNoMark;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && !s.PreviousPendingWord.empty() &&
               IsNounClass(s.CurrentClass) && !SourceWordsAgree(s);
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return !s.PreviousPendingWord.empty() && StartsWith(Cur(s), u"to be ") &&
               s.TargetIndex > 2 && !IsCasePreposition(s, s.PreviousPendingWord);
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return CodesEnd(s, u"01") && s.SourceIndex > 3 && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.token(-3) == u"- ";
      }))
    MergeAndGoOn(s, JoinedWithPrevious(s));
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return CodesEnd(s, u"05") && CasePending(s) && EndsWith(s.token(-2), u"sti") &&
               EndsWith(s.slot(-2), u"ly");
      }))
    MergeAndGoOn(s, JoinedWithPrevious(s));
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u"old");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return s.PendingWord.empty() && s.HeldVerb.empty() && s.TargetIndex > 2 &&
               s.CurrentClass == kClassVerb && s.PluralFlag == 1 && s.slot(-1) != u" ";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return s.token(1) == u" " && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && IsEntryOf(s.FinnishPostpositions, s.token(2)) &&
               s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return CodesEnd(s, u"05") && CasePending(s) && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkNumeral;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && s.genitive(0) > 0;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return CodesEnd(s, u"0101") && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && s.mark(-4, 4) == u"g1pr" &&
               SourceWordsAgree(s);
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, JoinedWithPrevious(s) + u" of the " + s.slot(-4));
    s.TargetIndex -= 4;
    s.CodeString.resize(s.CodeString.size() - 4);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return CodesEnd(s, u"0101") && s.PendingWord != s.PreviousPendingWord &&
               s.mark(-4, 4) == u"g1pr";
      })) {
    // The genitive's words move into the slot of the noun before it; their
    // own slot is emptied so that they do not stand twice.
    s.setSlot(-4, s.slot(-2) + u" of the " + s.slot(-4));
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
    SetMarkAt(s, s.TargetIndex - 4, u"    ");
  }
  return false;
}

}  // namespace kelvor::fien
