// The fourth run of link 15: modal phrases taken as auxiliaries, "yhä" as
// "still", possessives and pronouns that follow the tracked antecedent,
// Finnish agent constructions with "by", quantities and measures, names in
// capitals, hyphenated nouns, intensifiers joined with what follows them and
// a few fixed word pairs.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link15/link15_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink15Proc;

// Intensifying adverbs joined with the participle or modifier after them.
constexpr std::u16string_view kIntensifiers = u" badly much really extremely ";

// A Finnish agent construction: the verb's ending and the ending of the
// noun after it.
struct AgentParticipleRow {
  int rule;
  std::u16string_view verb_endings;
  std::u16string_view next_endings;
};
constexpr AgentParticipleRow kAgentParticiples[] = {
    {413, u" aan ään ", u" aan ään een iin oon uun "},
    {414, u" lle ", u" lle "},
};

// "<modifier> <noun>" after a measure: the measure takes " of".
void AppendOfAfterMeasure(State& s, std::u16string_view whole, std::u16string_view ending) {
  if (s.slot(-2) == whole) s.setSlot(-2, s.slot(-2) + u" of");
  if (EndsWith(s.slot(-2), ending)) s.setSlot(-2, s.slot(-2) + u" of");
}

}  // namespace

bool Link15AuxiliaryAndPronounRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401,
           [&] { return CodesEnd(s, u"98") && s.PendingWord == s.TrackedPossessive; }))
    s.PendingWord = s.slot(-2);
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               (s.slot(-2) == u"could have" || s.slot(-2) == u"could be" ||
                s.slot(-2) == u"can be");
      })) {
    SetCodeRel(s, -2, u"95");
    s.VerbForm = 2;
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return !s.PendingWord.empty() && s.token(4) == u"yhä" && s.token(5) != u" " &&
               s.CurrentClass == kClassVerb;
      })) {
    s.PendingWord += u" still";
    s.setToken(4, u"");
  }
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && s.token(4) == u"yhä" &&
               s.token(5) != u" " && s.CurrentClass == kClassVerb;
      })) {
    s.setToken(4, u"");
    s.setSlot(-2, s.slot(-2) + u" still");
  }
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && BeginsWithCapital(s.token(0)) &&
               IsNounClass(s.CurrentClass) && NotUpperStart(s.token(-2)) &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    SetCur(s, s.PendingWord + u" " + UpperFirst(Cur(s)));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return BeginsWithCapital(s.CurrentToken) && !s.CurrentToken.empty() &&
               Contains(Cur(s), u" ") && s.TargetIndex > 2 && IsNounClass(s.CurrentClass);
      })) {
    // The second word of a name translated by two words.
    std::u16string text = Cur(s);
    const long blank = FirstBlank(text);
    if (blank < Len(text)) text[static_cast<size_t>(blank)] = UpperChar(text[static_cast<size_t>(blank)]);
    SetCur(s, text);
  }
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.token(-2), u"sti") && EndsWith(s.slot(-2), u"ly");
      }))
    AbsorbPrevious(s);
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return s.PendingWord.empty() && Cur(s) == Upper(Cur(s)) && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0;
      }))
    SetMarkRel(s, 0, kMarkGenitive);
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"chin" && NumericValue(s.slot(-2)) > 0;
      }))
    SetCur(s, u"chinup");
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return s.PendingWord.empty() && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 &&
               (s.slot(-2) == u"litres" || EndsWith(s.slot(-2), u" litres"));
      }))
    AppendOfAfterMeasure(s, u"litres", u" litres");
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return !s.PendingWord.empty() && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               (s.slot(-2) == u"do not support" || s.slot(-2) == u"does not support");
      })) {
    if (s.slot(-2) == u"do not support") s.setSlot(-2, u"are not worth");
    if (s.slot(-2) == u"does not support") s.setSlot(-2, u"is not worth");
  }
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               TrimView(s.token(-1)) == u"-";
      }))
    MergeWithSeparator(s);
  if (RunRuleRows(
          s, kProc, kAgentParticiples,
          [&](const AgentParticipleRow& row) {
            return CodesEnd(s, u"01") && s.PendingWord == u"to" &&
                   LastLettersIn(row.verb_endings, s.CurrentToken, 3) &&
                   s.CurrentClass == kClassVerb && s.genitive(-2) > 0 &&
                   LastLettersIn(row.next_endings, s.token(2), 3);
          },
          [&](const AgentParticipleRow&) {
            s.VerbForm = 2;
            ConjugateEnglishVerb(s);
            SetCur(s, Cur(s) + u" by");
            SetMarkRel(s, 0, kMarkPastParticiple);
            AppendCode(s, u"03");
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass);
      })) {
    if (InRange([&] {
          return s.genitive(-2) > 0 && NotUpperStart(s.token(-2)) && BeginsWithCapital(s.token(0));
        }))
      AbsorbPrevious(s);
    if (InRange([&] { return s.PreviousPendingWord.empty() && s.genitive(-2) == 0; }))
      AbsorbPrevious(s);
  }
  if (auto act416 = Rule(s, kProc, 416,
           [&] { return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"he ", u"she "));
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return SourceWordIsHeadword(s) && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               LowerIs(s.slot(-2), u"which");
      }))
    s.PluralFlag = 1;
  if (auto act418 = Rule(s, kProc, 418,
           [&] { return StartsWith(Cur(s), u"his ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u"her "));
  if (auto act419 = Rule(s, kProc, 419, [&] { return Cur(s) == u"child" && s.token(0) == u"lasta"; })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
  }
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return Cur(s) == u"been" && s.token(0) == u"ollutta" && s.TargetIndex > 2;
      })) {
    // "ollutta" adds nothing: the word before stays the current one.
    s.TargetIndex -= 2;
    return true;
  }
  return false;
}

bool Link15QuantityAndIntensifierRules(State& s) {
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return Cur(s) == u"even" && NumericValue(s.token(2)) > 0 && s.token(4) == u"000";
      })) {
    SetCur(s, Cur(s) + u" " + s.token(2) + u"000");
    s.SourceIndex += 4;
  }
  if (auto act422 = Rule(s, kProc, 422, [&] { return Cur(s) == u"even" && EndsInDigit(s.token(2)); })) {
    ReadAsModifierWithNumber(s, u"as much as ");
  }
  if (auto act423 = Rule(s, kProc, 423, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && EndsWith(s.slot(-2), u"ly") &&
               EndsWith(s.token(-2), u"sti");
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishWith(s, u"01");
  }
  if (auto act424 = Rule(s, kProc, 424, [&] {
        return CodesEnd(s, u"0101") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.mark(-4, 4) == u"  g1";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act425 = Rule(s, kProc, 425, [&] {
        return s.PendingWord == u"to" && s.HeldVerb.empty() &&
               LastLettersIn(u" maan mään ", s.token(0), 4) && s.CurrentClass == kClassVerb;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return s.PendingWord.empty() && s.TargetIndex > 2 && s.PreviousClass != kClassVerb &&
               IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               (EndsWith(s.slot(-2), u"load") || EndsWith(s.slot(-2), u"loads"));
      })) {
    if (EndsWith(s.slot(-2), u"load")) s.setSlot(-2, s.slot(-2) + u" of");
    if (EndsWith(s.slot(-2), u"loads")) s.setSlot(-2, s.slot(-2) + u" of");
  }
  if (auto act427 = Rule(s, kProc, 427, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord) && IsEntryOf(kIntensifiers, s.slot(-2));
      })) {
    MarkPreviousAsGenitive(s);
  }
  if (auto act428 = Rule(s, kProc, 428, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord) && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && IsEntryOf(kIntensifiers, s.slot(-2));
      })) {
    // "badly" + "damaged": one modifier, still to be coded.
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    SetMarkRel(s, -2, kMarkGenitive);
    MergeWithSeparator(s);
    s.setGenitive(0, 0);
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               IsEntryOf(kIntensifiers, s.slot(-2));
      })) {
    FoldWithSeparator(s);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act430 = Rule(s, kProc, 430, [&] { return Cur(s) == u"hopes for" && s.token(1) != u" "; })) {
    ReadAsThirdPersonVerb(s, u"hope");
  }
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return LastLettersIn(u" vat vät ", s.CurrentToken, 3) && s.CurrentClass == kClassVerb;
      }))
    s.TrackedPossessive = u"their";
  if (auto act432 = Rule(s, kProc, 432,
           [&] { return s.token(0) == u"asti" && s.PreviousPendingWord == u"from"; })) {
    // "from ... asti": the "from" says it all.
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act433 = Rule(s, kProc, 433, [&] { return s.token(0) == u"lasta" && Cur(s) == u"child"; })) {
    SetCur(s, u"children");
    s.CurrentClass = kClassName;
    s.PluralFlag = 1;
    s.TrackedPossessive = u"their";
  }
  if (auto act434 = Rule(s, kProc, 434, [&] { return s.token(0) == u"tehtyä" && Cur(s) == u"made"; })) {
    SetCur(s, u"be made");
    s.CurrentClass = kClassVerb;
    s.VerbForm = 3;
  }
  if (auto act435 = Rule(s, kProc, 435, [&] { return CodesEnd(s, u"3503"); })) SetCodeRel(s, -4, u"01");
  if (auto act436 = Rule(s, kProc, 436, [&] { return Cur(s) == u"from him"; })) s.CurrentClass = kClassOther;
  if (auto act437 = Rule(s, kProc, 437, [&] {
        return !s.PendingWord.empty() && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), s.PendingWord);
      }))
    s.PendingWord.clear();
  if (auto act438 = Rule(s, kProc, 438, [&] {
        return SourceWordIsHeadword(s) && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               s.token(-2) == u"vastaa";
      })) {
    return FinishWithPreviousAfter(s, u" is responsible");
  }
  if (auto act439 = Rule(s, kProc, 439, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) && !s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && LastLettersIn(u" nsa nsä ", s.token(-2), 3) &&
               NotUpperStart(s.token(-2));
      })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  return false;
}

}  // namespace kelvor::fien
