// Link-6 rules for phrases that begin with a case preposition, word fixes
// (capitals, pronouns for the antecedent, fixed senses), the negation verb
// before perfects and other verbs, auxiliaries and modal verbs, and a few
// sentence-opening phrases.
#include <string>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link6/link6_actions.h"
#include "fi_en/link6/link6_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink6Proc;

// Degree and quantity words that take a following prepositional phrase into
// their own slot.
constexpr std::u16string_view kLink6DegreeWords =
    u" over under almost different whole all last next still yet much many ";
constexpr std::u16string_view kLink6QuantityWords = u" both many few several ";

// Prepositional phrases and word fixes; true when a rule ended the word.
bool Link6PrepositionFixRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&
               IsCasePreposition(s, Lower(FirstWord(Cur(s))));
      })) {
    if (InRange([&] {
          return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.mark(-2) == kMarkGenitive &&
                 NotUpperStart(s.slot(-2));
        }))
      AbsorbPrevious(s);
    LinkToPreviousWord(s);
    if (WordFinished(s)) return true;
    if (InRange([&] {
          return s.TargetIndex > 2 && !s.PendingWord.empty() &&
                 IsEntryOf(kLink6DegreeWords, LowerCased(s.slot(-2)));
        })) {
      MergeWithSeparator(s);
      SetMarkRel(s, 0, kNoMark);
    }
    if (s.PluralFlag == 0) MatchCapitalisationAndPlural(s);
  }
  if (auto act402 = Rule(s, kProc, 402,
           [&] { return StartsWith(Cur(s), u"with ") && IsEntryOf(u" on oli ", s.token(2)); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"with ", u"on "));
  if (auto act403 = Rule(s, kProc, 403,
           [&] { return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"he ", u"she "));
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return s.TargetIndex > 2 && !Contains(Cur(s), u" ") && s.token(0) == Upper(s.token(0));
      }))
    SetCur(s, Upper(Cur(s)));
  if (auto act405 = Rule(s, kProc, 405,
           [&] { return Contains(Cur(s), u" its ") && s.TrackedPossessive == u"their"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" its ", u" their "));
  if (auto act406 = Rule(s, kProc, 406, [&] { return s.TargetIndex > 2 && Contains(s.slot(-2), u" and "); }))
    s.TrackedPossessive = u"their";
  if (auto act407 = Rule(s, kProc, 407, [&] { return s.TargetIndex > 2 && s.slot(-1).empty(); }))
    s.setSlot(-1, u" ");
  if (auto act408 = Rule(s, kProc, 408,
           [&] { return s.PreviousPendingWord == u"in" && s.PendingWord == u"in his"; }))
    s.PendingWord = u"in";
  if (auto act409 = Rule(s, kProc, 409, [&] { return Cur(s) == u"other" && s.TypedWord == u"muita"; }))
    s.PluralFlag = 1;
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return Cur(s) == u"permit" && s.TypedWord == u"lupaa" && IsNounClass(s.PreviousClass) &&
               s.PreviousPluralFlag == 0;
      })) {
    ReadAsThirdPersonVerb(s, u"promise");
  }
  if (auto act411 = Rule(s, kProc, 411, [&] { return Cur(s) == u"eli"; })) {
    SetCur(s, u"in order to");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act412 = Rule(s, kProc, 412, [&] { return Cur(s) == u"impact on" && s.token(1) != u" "; }))
    SetCur(s, u"impact");
  if (auto act413 = Rule(s, kProc, 413,
           [&] { return s.TrackedPossessive == u"her" && Contains(Cur(s), u"himself"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"himself", u"herself"));
  if (auto act414 = Rule(s, kProc, 414, [&] { return Cur(s) == u"is believed to be"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return s.TargetIndex > 3 && Cur(s) == u"separate" && s.CurrentClass == kClassVerb &&
               BeginsWithCapital(s.slot(-2));
      }))
    SetCur(s, u"resign");
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               StartsWith(s.slot(-2), u"by ");
      })) {
    return FinishMatchedPrefixedWith(s, u"the ", u"01");
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return CodesEnd(s, u"9588") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.PendingWord.empty() && InStarList(u"*has not*have not*", s.slot(-4));
      })) {
    ConjugateEnglishVerb(s);
    if (!StartsWith(Cur(s), u"been ")) SetCur(s, u"been " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (const RuleScope acts418(s); acts418.When(Rule(s, kProc, 418,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty();
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return NegationSlot(s) == 0 && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act420 = Rule(s, kProc, 420,
           [&] { return IsNounClass(s.CurrentClass) && OpensWithCasePreposition(s, Cur(s)); }))
    s.CurrentClass = kClassOther;
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return !CodesEnd(s, u"05") && s.CurrentClass < kClassName && s.PluralFlag > 0;
      })) {
    // A partitive singular is no plural.
    if (s.Headword + u"ta" == s.TypedWord) s.PluralFlag = 0;
    if (s.Headword + u"tä" == s.TypedWord) s.PluralFlag = 0;
  }
  return false;
}

// The negation, auxiliary and prepositional-phrase rules that read the
// positions of the first negation and auxiliary codes and of the first blank
// of the slot as they stand here; true when a rule ended the word.
bool Link6NegationAuxiliaryRules(State& s) {
  const int negation = NegationSlot(s);
  const int auxiliary = AuxiliarySlot(s);
  const long blank = FirstBlank(Cur(s));
  // The slot opens with a case preposition other than the previous word's.
  const auto new_preposition = [&] {
    return OpensWithCasePreposition(s, Cur(s)) && FirstWord(Cur(s)) != s.PreviousPendingWord;
  };
  if (auto act422 = Rule(s, kProc, 422,
           [&] { return negation == 0 && Cur(s) == u"ordered" && s.PendingWord.empty(); })) {
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act423 = Rule(s, kProc, 423, [&] { return negation > 0 && EndsWith(Cur(s), u" be"); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" be", u" not be"));
    s.setSlotAt(negation, u"");
    SetCodeAt(s, negation, kCodeAbsorbed);
  }
  if (auto act424 = Rule(s, kProc, 424, [&] {
        return blank > 0 && CodesEnd(s, u"05") && s.CurrentClass == kClassOther &&
               !s.PreviousPendingWord.empty() &&
               Left(Cur(s), blank) == s.PreviousPendingWord + u" ";
      })) {
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act425 = Rule(s, kProc, 425, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"to ") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  for (const auto& [rule, perfect] : {std::pair{426, true}, std::pair{427, false}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, perfect = perfect] {
          return negation > 0 && s.CurrentClass == kClassVerb && (!perfect || s.VerbForm == 2) &&
                 s.PendingWord.empty() && s.genitive(0) == 0;
        })) {
      // "has not made", "does not make": the negation word's slot is emptied.
      const bool plural = s.PreviousPluralFlag > 0;
      const std::u16string_view aux =
          perfect ? (plural ? u"have not" : u"has not") : (plural ? u"do not" : u"does not");
      ConjugateEnglishVerb(s);
      SetCur(s, std::u16string(aux) + u" " + Cur(s));
      SetCodeAt(s, negation, kCodeAbsorbed);
      AppendCode(s, u"03");
      if (perfect) SetMarkRel(s, 0, kMarkPastParticiple);
      s.setSlotAt(negation, u"");
      return true;
    }
  }
  if (auto act428 = Rule(s, kProc, 428, [&] {
        return s.CurrentClass == kClassPhrase && blank > 0 && s.HeldVerb.empty() &&
               s.HeldPhraseVerb.empty() && OpensWithCasePreposition(s, Cur(s));
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act429 = Rule(s, kProc, 429,
           [&] { return negation > 0 && Cur(s) == u"action" && s.TypedWord == u"toimi"; })) {
    ReadAsPastVerb(s, u"function");
  }
  if (auto act430 = Rule(s, kProc, 430, [&] {
        return blank > 0 && CodesEnd(s, u"88") && s.CurrentClass == kClassOther &&
               IsCasePreposition(s, s.PreviousPendingWord) && OpensWithCasePreposition(s, Cur(s)) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCodeRel(s, -2, u"01");
    SetMarkRel(s, -2, kMarkPreposition);
  }
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return HasBlank(s.PendingWord) && CodesEnd(s, u"29") &&
               SameLower(FirstWord(s.PendingWord), s.slot(-2));
      }))
    s.PendingWord = CutFirstWord(s.PendingWord);
  if (auto act432 = Rule(s, kProc, 432, [&] {
        return blank > 0 && s.TargetIndex == 1 && OpensWithCasePreposition(s, Cur(s));
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act433 = Rule(s, kProc, 433, [&] {
        return auxiliary > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 && negation == 0 &&
               s.slotAt(auxiliary) == u"is";
      })) {
    s.setSlotAt(auxiliary, u"has");
    SetCodeAt(s, auxiliary, kCodeAbsorbed);
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act434 = Rule(s, kProc, 434, [&] {
        return s.CurrentClass == kClassOther && !s.PreviousPendingWord.empty() && blank > 0 &&
               new_preposition();
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act435 = Rule(s, kProc, 435, [&] {
        return s.CurrentClass == kClassOther && s.PreviousClass == kClassPhrase && blank > 0 &&
               new_preposition();
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act436 = Rule(s, kProc, 436,
           [&] { return negation == 0 && IsEntryOf(u" can could would should ", Cur(s)); })) {
    return FinishWith(s, u"03");
  }
  if (auto act437 = Rule(s, kProc, 437, [&] {
        return negation == 0 && s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               s.VerbForm == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act438 = Rule(s, kProc, 438, [&] {
        return negation == 0 && s.CurrentClass == kClassVerb &&
               LastLettersIn(u" vat vät ", s.TypedWord, 3) && s.PendingWord.empty();
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act439 = Rule(s, kProc, 439, [&] {
        return negation > 0 && negation == s.TargetIndex - 2 && s.CurrentClass == kClassVerb &&
               s.PendingWord.empty() && s.VerbForm == 0;
      })) {
    if (s.token(-2) == u"ei") {
      s.setSlot(-2, u"does not ");
      AbsorbPrevious(s);
    }
    if (s.token(-2) == u"eivät") {
      s.setSlot(-2, u"do not ");
      AbsorbPrevious(s);
    }
  }
  return false;
}

// Auxiliaries before participles, genitive modifiers, quantity words and
// sentence-opening phrases; true when a rule ended the word.
bool Link6AuxiliaryOpeningRules(State& s) {
  if (auto act440 = Rule(s, kProc, 440,
           [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    if (Contains(s.slot(-4), u" do ")) s.setSlot(-4, ReplaceAll(s.slot(-4), u" do ", u" have "));
    if (Contains(s.slot(-4), u" does ")) s.setSlot(-4, ReplaceAll(s.slot(-4), u" does ", u" has "));
  }
  if (auto act441 = Rule(s, kProc, 441, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act442 = Rule(s, kProc, 442,
           [&] { return StartsWith(Cur(s), u"is not ") && s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act443 = Rule(s, kProc, 443,
           [&] { return s.CurrentClass == kClassModifier && EndsWith(s.TypedWord, u"laiset"); }))
    s.CurrentClass = kClassNoun;
  if (const RuleScope acts444(s);
      acts444.When(Rule(s, kProc, 444,
                        [&] {
                          return CodesEnd(s, u"05") && s.CurrentClass == kClassOther &&
                                 !s.PreviousPendingWord.empty() &&
                                 StartsWith(Cur(s), s.PreviousPendingWord + u" ");
                        }) &&
                   RunTested(s, MergePossessivePhrase)))
    return true;
  if (auto act445 = Rule(s, kProc, 445, [&] { return s.TargetIndex > 2; })) {
    const bool quantity = IsEntryOf(kLink6QuantityWords, LowerCased(s.slot(-2)));
    if (IsNounClass(s.CurrentClass) && s.PendingWord.empty() && quantity) s.PluralFlag = 1;
    if (s.PendingWord == u"is" && quantity) s.PendingWord = u"are";
  }
  if (auto act446 = Rule(s, kProc, 446, [&] {
        return s.CodeString == u"0188" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    const bool coming = s.slot(-2) == u"is coming";
    if (coming && s.PluralFlag > 0) s.setSlot(-2, u"are coming");
    if (coming && GetMarkAt(s, 1) == kMarkPreposition) {
      // "In the spring comes the bird" order: subject, verb, phrase.
      MatchCapitalisationAndPlural(s);
      s.setSlotAt(1, Cur(s) + u" " + s.slotAt(3) + u" " + s.slotAt(1));
      s.CodeString = kCodeAbsorbed;
      s.TargetIndex = 1;
      SetMarkAt(s, 1, u"    ");
      return true;
    }
  }
  if (auto act447 = Rule(s, kProc, 447, [&] {
        return s.TargetIndex == 1 && !StartsWith(Cur(s), u"to ") && s.CurrentClass == kClassPhrase;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act448 = Rule(s, kProc, 448, [&] { return s.CodeString == u"01" && EndsWith(Cur(s), u" by"); })) {
    s.CodeString = u"0103";
    SetMarkRel(s, 0, kMarkPastParticiple);
    return true;
  }
  if (auto act449 = Rule(s, kProc, 449, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"separate" && BeginsWithCapital(s.token(-2));
      }))
    SetCur(s, u"resign");
  if (auto act450 = Rule(s, kProc, 450, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               SameLower(Cur(s), s.token(0)) && SameLower(s.slot(-2), s.token(-2));
      })) {
    // Two untranslated words: a name of two words.
    return FinishMatchedFoldedWithSeparator(s);
  }
  return false;
}

}  // namespace

bool Link6PrepositionNegationRules(State& s) {
  return Link6PrepositionFixRules(s) || Link6NegationAuxiliaryRules(s) ||
         Link6AuxiliaryOpeningRules(s);
}

}  // namespace kelvor::fien
