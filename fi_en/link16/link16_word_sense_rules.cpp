// The second group of link 16: genitives after verbs, a few word senses,
// sentence-opening numbers, a separate "not", a verb coordination with "ja"
// looked up ahead, numeral phrases, participles with "by", "is" and "are",
// simple pasts; then reflexives by the tracked possessive, held phrase verbs,
// "still" before the verb, genitive phrases, "does not" after a negation and
// the being-phrase merges.
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink16Proc;

// "itself" as the tracked possessive asks for it.
constexpr TextPairRow kReflexives[] = {
    {228, u"their", u"themselves"},
    {229, u"his", u"himself"},
    {230, u"her", u"herself"},
};

// The verb after "ja" two words on joins the current verb: "buys and sells".
// A second verb the dictionary does not know leaves no trace.
void JoinCoordinatedVerb(State& s) {
  s.PluralFlag = 1;
  PluraliseEnglishNoun(s);
  Trial trial(s);
  s.LookupKey = Lower(s.token(4));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0) {
    trial.Undo();
    return;
  }
  s.PluralFlag = 1;
  PluraliseEnglishNoun(s);
  s.setSlot(-1, s.slot(-1) + u" and " + Cur(s));
  s.TargetIndex -= 1;
  s.SourceIndex += 4;
}

// A genitive phrase the current word closes; the joined slot keeps the code
// of slot -2 and the word is finished.
void FoldGenitiveJoin(State& s, std::u16string_view joined) {
  FoldIntoPrevious(s, joined);
  s.setGenitive(0, 0);
  SetMarkRel(s, 0, kNoMark);
  SetCodeRel(s, 0, kCodeAbsorbed);
}

// A being-phrase merge: whether it consumed the current word.
bool BeingPhraseMerged(State& s) { return MergeBeingPhrase(s) != Finish::kGoOn; }

}  // namespace

bool Link16WordSenseAndParticipleRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] { return CodesEnd(s, u"03") && s.genitive(0) > 0; })) {
    SetMarkRel(s, 0, u"gg");
    s.setGenitive(0, 1);
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && Cur(s) == u"hurt" &&
               Contains(s.slot(-2), u"plane");
      })) {
    SetCur(s, u"infringe");
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               s.genitive(0) == 0 && s.PendingWord.empty();
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act204 = Rule(s, kProc, 204,
           [&] { return NumericValue(Cur(s)) > 0 && s.TargetIndex == 1 && s.token(1) != u" "; })) {
    return FinishWith(s, u"05");
  }
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return Cur(s) == u"more" && s.token(0) == u"lisää" && s.TargetIndex > 2 &&
               s.PreviousClass < kClassVerb && s.PreviousPluralFlag == 0;
      })) {
    ReadAsThirdPersonVerb(s, u"increase");
  }
  if (auto act206 = Rule(s, kProc, 206, [&] { return Cur(s) == u"on" && s.token(0) == u"on"; })) {
    SetCur(s, u"is");
    s.CurrentClass = kClassAuxiliary;
  }
  // "Keski- ja ...": the first part of a hyphenated coordination takes "ja"
  // with it.
  if (auto act207 = Rule(s, kProc, 207,
           [&] { return Cur(s) == u"middle" && s.token(1) == u"- " && s.token(2) == u"ja"; })) {
    SetCur(s, u"Central and");
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    s.SourceIndex += 2;
    SetMarkRel(s, 0, kMarkGenitive);
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" tta ttä ", s.token(0), 3);
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.VerbForm == 0 && s.slot(-1) == u" " && EndsWith(s.slot(-2), u"ways");
      })) {
    return FinishAsToInfinitive(s);
  }
  // The noun placement may finish the word; then nothing codes it again.
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return CodesEnd(s, u"8801") && StartsWith(Cur(s), u"to be ") &&
               EndsWith(s.token(0), u"ksi") && s.genitive(-2) > 0;
      })) {
    if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return true;
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return s.TargetIndex == 1 && StartsWith(Cur(s), u"to be ") && EndsWith(Cur(s), u"ing") &&
               EndsWith(s.token(2), u"n");
      })) {
    ReadAsGenitiveModifierWithout(s, u"to be ");
  }
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return EndsWith(s.CodeString, u"8") && HasBlank(Cur(s)) &&
               s.CurrentClass == kClassOther && IsCasePreposition(s, FirstWord(Cur(s)));
      })) {
    s.CurrentClass = kClassPhrase;
  }
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"be responsible for" &&
               LowerIs(s.token(-2), s.PreviousHeadword);
      })) {
    SetCur(s, u"responds");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return CodesEnd(s, u"03") && EndsWith(Cur(s), u" not") && s.CurrentClass == kClassPhrase &&
               s.slot(-1) != u" ";
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" not", u""));
    s.TargetIndex += 1;
    SetCur(s, u" ");
    s.TargetIndex += 1;
    SetCur(s, u"not ");
    return FinishWith(s, u"8878");
  }
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"near" && s.CurrentClass == kClassAdposition &&
               s.mark(-2) == kMarkPreposition;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return s.SourceIndex + 4 <= s.SourceTokenCount && CodesEnd(s, u"01") &&
               s.CurrentClass == kClassVerb && s.token(0) == s.Headword && s.token(2) == u"ja" &&
               s.mark(-2) == kNoMark && s.PreviousPluralFlag == 0;
      })) {
    JoinCoordinatedVerb(s);
    return FinishWith(s, u"03");
  }
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.NumberWords, Cur(s)) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && IsEntryOf(s.NumberWords, s.slot(-2));
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && EndsWith(Cur(s), u" by");
      })) {
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 3));
    ConjugateEnglishVerb(s);
    SetCur(s, Cur(s) + u" by");
    return FinishAsPastParticiple(s);
  }
  if (auto act219 = Rule(s, kProc, 219,
           [&] { return Cur(s) == u"would" && s.PendingWord.empty() && !s.HeldVerb.empty(); })) {
    return FinishWith(s, u"03");
  }
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.PendingWord.empty() && NotUpperStart(s.token(0)) &&
               s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldGenitiveJoin(s, s.slot(-2) + s.slot(-1) + Cur(s));
    return true;
  }
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"from nearby" && s.mark(-2) == kMarkGenitive;
      })) {
    FoldGenitiveJoin(s, u"from nearby " + s.slot(-2));
    return true;
  }
  if (auto act222 = Rule(s, kProc, 222, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act224 = Rule(s, kProc, 224, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"is" && s.SourceIndex + 2 >= s.SourceTokenCount &&
               !s.PreviousPendingWord.empty();
      })) {
    FoldIntoPrevious(s, u"there is " + s.slot(-2));
    return true;
  }
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && !s.PendingWord.empty() &&
               s.HeldVerb.empty();
      })) {
    if (s.PendingWord == u"is" && s.PreviousPluralFlag > 0) s.PendingWord = u"are";
    if (IsEntryOf(u" is are am ", s.PendingWord)) {
      ConjugateEnglishVerb(s);
      SetCur(s, s.PendingWord + u" " + Cur(s));
      return FinishAsPastParticiple(s);
    }
  }
  if (auto act226 = Rule(s, kProc, 226,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.genitive(0) > 0; })) {
    ConjugateAsModifier(s);
  }
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  return false;
}

bool Link16GenitiveAndBeingPhraseRules(State& s) {
  RunRuleRows(
      s, kProc, kReflexives,
      [&](const TextPairRow& row) {
        return s.TrackedPossessive == row.looks_for && Contains(Cur(s), u"itself");
      },
      [&](const TextPairRow& row) { SetCur(s, ReplaceWholeWords(Cur(s), u"itself", row.writes)); });
  if (auto act231 = Rule(s, kProc, 231, [&] { return Cur(s) == u"other" && s.genitive(0) > 0; })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act232 = Rule(s, kProc, 232, [&] { return Cur(s) == u"von" && Contains(s.token(0), u" der "); }))
    SetCur(s, s.token(0));
  if (const RuleScope acts233(s); acts233.When(
          Rule(s, kProc, 233,
               [&] {
                 return s.CurrentClass == kClassVerb && s.VerbForm == 3 && !s.PendingWord.empty();
               }) ||
          Rule(s, kProc, 234, [&] {
            return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.PluralFlag > 0;
          }))) {
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
  }
  const auto held_phrase_verb = [&](int cls) {
    return s.CurrentClass == cls && s.PendingWord.empty() && !Contains(Cur(s), u" ") &&
           !s.HeldPhraseVerb.empty();
  };
  if (const RuleScope acts235(s);
      acts235.When(Rule(s, kProc, 235, [&] { return held_phrase_verb(kClassPhrase); }) ||
                   Rule(s, kProc, 236, [&] { return held_phrase_verb(kClassOther); }))) {
    SetCur(s, Cur(s) + u" " + s.HeldPhraseVerb);
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
  }
  if (auto act237 = Rule(s, kProc, 237, [&] { return IsEntryOf(u" i you we they he she it ", Cur(s)); }))
    s.CurrentClass = kClassSubjectPronoun;
  if (auto act238 = Rule(s, kProc, 238, [&] {
        return CodesEnd(s, u"03") && s.token(0) == u"edelleen" && Cur(s) == u"still" &&
               s.token(-2) == s.PreviousHeadword;
      })) {
    FoldIntoPrevious(s, u"still " + s.slot(-2));
    return true;
  }
  if (auto act239 = Rule(s, kProc, 239, [&] {
        const std::u16string before = s.slot(-2);
        return CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) && NumericValue(Cur(s)) == 0 &&
               !before.empty() && IsDigit(before.front());
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act240 = Rule(s, kProc, 240, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PreviousPluralFlag > 0 && s.PreviousClass < kClassVerb &&
               Contains(s.slot(-2), u" ") && s.mark(-2) == kMarkNumeral;
      })) {
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act241 = Rule(s, kProc, 241,
           [&] { return CodesEnd(s, u"03") && s.genitive(0) > 0 && Contains(Cur(s), u" "); })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    AppendCode(s, u"01");
    SetMarkRel(s, -2, kMarkGenitive);
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act242 = Rule(s, kProc, 242, [&] { return CodesEnd(s, u"78") && s.CurrentClass == kClassPhrase; })) {
    SetCur(s, Cur(s) + u" does not ");
    s.setSlot(-2, u"");
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act243 = Rule(s, kProc, 243, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" is are was were ", s.PreviousPendingWord);
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  s.PumpEvents();
  if (auto act244 = Rule(s, kProc, 244, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(Cur(s), u" by") && s.genitive(0) > 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" by", u""));
    ConjugateAsModifier(s);
  }
  if (auto act245 = Rule(s, kProc, 245, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    const std::u16string joint = s.PreviousPluralFlag > 0 ? u"'" : u"'s";
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + joint + u" " + Cur(s));
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act246 = Rule(s, kProc, 246, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"by ") && EndsWith(Cur(s), u"ing") &&
               !s.PreviousPendingWord.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act247 = Rule(s, kProc, 247, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !s.PreviousPendingWord.empty() && s.token(1) != u" ";
      })) {
    const std::u16string joint = IsCasePreposition(s, s.PreviousPendingWord) ? u" " : u" of ";
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + joint + s.slot(-2));
    return true;
  }
  // The being-phrase merges.
  if (auto act248 = Rule(s, kProc, 248, [&] { return CodesEnd(s, u"018801") && s.CurrentClass > kClassName; })) {
    if (BeingPhraseMerged(s)) return true;
  }
  const auto noun_without_pending = [&](std::u16string_view codes) {
    return CodesEnd(s, codes) && IsNounClass(s.CurrentClass) && s.PendingWord.empty();
  };
  if (const RuleScope acts249(s);
      acts249.When(Rule(s, kProc, 249, [&] { return noun_without_pending(u"018805"); }) ||
                   Rule(s, kProc, 250, [&] { return noun_without_pending(u"018801"); }) ||
                   Rule(s, kProc, 251, [&] { return noun_without_pending(u"0188"); }))) {
    if (BeingPhraseMerged(s)) return true;
  }
  return false;
}

}  // namespace kelvor::fien
