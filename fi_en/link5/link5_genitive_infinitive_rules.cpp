// Link-5 rules for genitive joins with "'s", "to" infinitives after nouns of
// possibility, fixed word senses, plural partitive objects, the codes of a
// sentence's first word, participle clauses and "could (not) have".
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link5/link5_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink5Proc;

// The source word was found in its dictionary form.
bool InBaseForm(const State& s) { return LowerIs(s.token(0), s.Headword); }

// Genitive joins, infinitives and partitives; true when a rule ended the word.
bool Link5GenitiveJoinRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] { return CodesEnd(s, u"0329") && s.slot(-2) == u"him"; }))
    s.setSlot(-2, u"he");
  if (auto act402 = Rule(s, kProc, 402, [&] { return CodesEnd(s, u"0398") && s.CurrentClass == kClassVerb; }))
    AbsorbPrevious(s);
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Link5Capital(s.TypedWord) && s.mark(-2) == kMarkGenitive && Link5Small(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u"'s " + Cur(s));
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && Link5NoNegation(s) &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.slot(-1) == u" " &&
               (IsEntryOf(u" right possibility opportunity ", s.slot(-2)) ||
                EndsWith(s.slot(-2), u"bility"));
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassPhrase &&
               StartsWith(Cur(s), u"to be ") && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"from the beginning" && s.TypedWord == u"alusta";
      })) {
    ReadAsPluralNoun(s, u"vessel");
  }
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return s.CurrentClass == kClassVerb && s.IngFormFlag > 0 && s.PendingWord.empty() &&
               s.genitive(0) == 0 && LastLettersIn(u" massa mässä ", s.TypedWord, 5);
      })) {
    return FinishAsIngForm(s);
  }
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkNumeral;
      })) {
    return FinishMatchedFoldedWithBlankAsMarked(s, u"01", kMarkGenitive);
  }
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"threatens" && s.mark(-2) == kMarkGenitive;
      })) {
    ReadAsNoun(s, u"threat", 0);
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord == u"to be" && s.token(1) != u" " && !EndsWith(s.TypedWord, u"n") &&
               StartsWith(s.slot(-2), u"to ");
      })) {
    ConjugateEnglishVerb(s);
    FoldIntoPrevious(s, u"to be " + Cur(s) + u" " + s.slot(-2));
    AbsorbSlot(s, s.TargetIndex);
    return true;
  }
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return IsEntryOf(s.MonthWords, Cur(s)) && NumericValue(s.token(2)) > 0 &&
               s.token(4) == u"p\u00e4iv\u00e4n\u00e4";
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"on " + s.token(2) + u" " + Cur(s));
    AppendCode(s, kCodeAbsorbed);
    s.SourceIndex += 4;
    return true;
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkGenitive && Contains(s.slot(-2), u"'s");
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.PluralFlag == 0 && s.mark(-2) == kMarkGenitive;
      })) {
    s.CurrentClass = kClassNoun;
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
    return true;
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && Cur(s) == u"station" &&
               s.PendingWord == u"from" && s.mark(-2) == kMarkGenitive && Link5Capital(s.token(-2));
      }))
    SetCur(s, u"situation");
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && Link5Capital(s.TypedWord) &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.genitive(0) == 0 && LastLettersIn(u" tta ttä ", s.TypedWord, 3);
      })) {
    return FinishPrefixedWith(s, u"the ", u"01");
  }
  if (auto act418 = Rule(s, kProc, 418, [&] {
        return !EndsWith(s.Headword, u"s") && s.PendingWord.empty() && CodesEnd(s, u"03") &&
               IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.genitive(0) == 0 &&
               LastLettersIn(u" ta tä ", s.TypedWord, 2);
      })) {
    return FinishMatchedPrefixedWith(s, u"the ", u"01");
  }
  return false;
}

// First words, fixed senses, modal perfects and participle clauses; true when
// a rule ended the word.
bool Link5FirstWordModalRules(State& s, Link5Call& call) {
  if (auto act419 = Rule(s, kProc, 419,
           [&] { return s.CurrentClass == kClassPhrase && s.TypedWord == u"kertovat"; })) {
    return FinishWith(s, u"03");
  }
  if (auto act420 = Rule(s, kProc, 420, [&] { return s.TargetIndex == 1 && NumericValue(Cur(s)) > 0; })) {
    s.CodeString = u"05";
    return true;
  }
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return s.TargetIndex == 1 && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n");
      })) {
    SetCur(s, ReplaceAll(Cur(s), u"to be ", u""));
    ReadAsGenitiveModifier(s);
  }
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    SetMarkRel(s, 0, kMarkGenitive);
    s.CodeString = u"01";
    return true;
  }
  if (auto act423 = Rule(s, kProc, 423, [&] {
        return !CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(2) == u"p\u00e4\u00e4ll\u00e4";
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"on the " + Cur(s));
    AppendCode(s, kCodeAbsorbed);
    s.SourceIndex += 2;
    return true;
  }
  // "hyökätä jonkun kimppuun": the postposition two words on is dropped.
  if (auto act424 = Rule(s, kProc, 424, [&] {
        return Cur(s) == u"attack" && s.CurrentClass == kClassVerb && s.token(4) == u"kimppuun";
      }))
    s.setToken(4, u"");
  if (auto act425 = Rule(s, kProc, 425, [&] { return Cur(s) == u"from attacking" && s.token(4) == u"kimppuun"; }))
    s.setToken(4, u"");
  if (auto act426 = Rule(s, kProc, 426, [&] { return StartsWith(Cur(s), u"in order to "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act427 = Rule(s, kProc, 427, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && InBaseForm(s) &&
               s.slot(-2) == u"could not";
      })) {
    s.setSlot(-2, u"could not have");
    s.VerbForm = 2;
    if (call.AuxiliaryPosition > 0) {
      AbsorbSlot(s, call.AuxiliaryPosition);
      s.setSlotAt(call.AuxiliaryPosition, u"");
    }
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  call.NegationPosition = FirstCodeSlot(s, kCodeNegation);
  if (auto act428 = Rule(s, kProc, 428, [&] {
        return call.NegationPosition == 0 && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               InBaseForm(s) && IsEntryOf(u" voinut voineet ", s.token(-2));
      })) {
    return FinishAsPerfectWithPrevious(s, u"could have");
  }
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return s.CurrentClass == kClassModifier && IsEntryOf(s.NumberWords, Cur(s)) &&
               s.token(2) == u"Ranskan";
      }))
    s.setToken(2, u"ranskalainen");
  if (auto act430 = Rule(s, kProc, 430, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.slot(-2) == u"is returning";
      })) {
    s.setSlot(-2, u"is burning");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassPhrase && EndsWith(Cur(s), u" by");
      })) {
    return FinishAsPastParticiple(s);
  }
  if (const RuleScope acts432(s); acts432.When(Rule(s, kProc, 432,
                                                    [&] {
                                                      return CodesEnd(s, u"010301") &&
                                                             s.CurrentClass == kClassAdposition &&
                                                             s.mark(-6, 6) == u"prppg1";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts433(s); acts433.When(Rule(s, kProc, 433,
                                                    [&] {
                                                      return CodesEnd(s, u"030103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) > 0 &&
                                                             EndsWith(s.slot(-2), u" by");
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  return false;
}

// Particles, verb numbers, "still", numbers, coordinated modifiers, subject
// pronouns and the last code repairs; true when a rule ended the word.
bool Link5StillNumberRules(State& s) {
  if (auto act434 = Rule(s, kProc, 434, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag > 0 && s.PendingWord.empty() &&
               s.token(1) == u" " && IsEntryOf(u" vielä edelleen yhä ", s.token(2));
      })) {
    PluraliseEnglishNoun(s);
    SetCur(s, u"still " + Cur(s));
    s.SourceIndex += 2;
    return FinishWith(s, u"03");
  }
  if (auto act435 = Rule(s, kProc, 435, [&] {
        return s.HeldVerb.empty() && Link5NoNegation(s) && s.CurrentClass == kClassVerb &&
               LastLettersIn(u" vat vät ", s.VerbEndingToken, 3);
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act436 = Rule(s, kProc, 436, [&] {
        if (!(s.TargetIndex > 2 && IsEntryOf(u" still yet ", Cur(s)))) return false;
        const std::u16string before = s.slot(-2);
        return EndsWith(before, u"ing") &&
               (StartsWith(before, u"is ") || StartsWith(before, u"are "));
      })) {
    // "is going" + "still" gives "is still going"; the word itself is dropped.
    const std::u16string before = s.slot(-2);
    if (StartsWith(before, u"is "))
      s.setSlot(-2, ReplaceWholeWords(before, u"is ", u"is still "));
    else
      s.setSlot(-2, ReplaceWholeWords(before, u"are ", u"are still "));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act437 = Rule(s, kProc, 437, [&] {
        return EndsInDigit(s.TypedWord) && s.token(2) == u"ja" && EndsInDigit(s.token(4));
      })) {
    SetCur(s, Cur(s) + u" and " + s.token(4));
    s.SourceIndex += 4;
    s.CurrentClass = kClassModifier;
    SetMarkRel(s, 0, kMarkNumeral);
  }
  if (auto act438 = Rule(s, kProc, 438, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               s.Headword == s.TypedWord && EndsWith(s.token(-2), u"llisen");
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act439 = Rule(s, kProc, 439, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               s.PreviousPendingWord == u"to" && StartsWith(Cur(s), u"to be ") &&
               EndsWith(s.TypedWord, u"n");
      })) {
    if (Link5PlaceModifierFinished(s)) return true;
    s.CurrentClass = kClassOther;
    s.PendingWord.clear();
    s.setGenitive(0, 1);
  }
  if (auto act440 = Rule(s, kProc, 440, [&] {
        return CodesEnd(s, u"0588") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4) == kMarkGenitive;
      })) {
    // The postposition after the phrase decides whether it is a noun.
    const std::u16string_view code = IsEntryOf(s.FinnishPostpositions, s.token(2)) ? u"01" : u"05";
    s.setSlot(-4, s.slot(-4) + s.slot(-3) + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 4;
    Link5CutCodes(s, 2, code);
    return true;
  }
  if (auto act441 = Rule(s, kProc, 441, [&] { return IsEntryOf(u" i you we they he she it ", Cur(s)); })) {
    return FinishWith(s, u"29");
  }
  if (auto act442 = Rule(s, kProc, 442, [&] {
        return s.CodeString == u"03" && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkPastParticiple;
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act443 = Rule(s, kProc, 443, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    s.setSlot(-1, u", ");
    AbsorbPrevious(s);
  }
  if (auto act444 = Rule(s, kProc, 444, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"amount" && s.mark(-2) == kMarkGenitive;
      }))
    SetCur(s, u"amount of");
  return false;
}

}  // namespace

bool Link5GenitiveInfinitiveRules(State& s, Link5Call& call) {
  return Link5GenitiveJoinRules(s) || Link5FirstWordModalRules(s, call) || Link5StillNumberRules(s);
}

}  // namespace kelvor::fien
