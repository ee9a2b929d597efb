// Link-7 rules for numerals and clock times after "kello" or "klo",
// "kannattaa" + verb, infinitives after a governing word, a Finnish negative
// verb before a verb ("does not", "did not", "has not"), ages and numbers
// after a degree word, articles after "has" and "have", progressive forms,
// phrases that repeat a preposition and "between" phrases.
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link7/link7_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink7Proc;

constexpr char16_t kDegreeWords[] = u" under over about almost nearly ";

// The degree word before the current word takes it in ("about 5",
// "over 5-year-old"); the joined phrase is the current word and still needs
// its code, and keeps the current word's genitive flag.
void JoinToDegreeWord(State& s) {
  const int genitive = s.genitive(0);
  MergeWithBlank(s);
  s.setGenitive(0, genitive);
}

// Whether a code occurs at a code boundary at or after the given position.
bool CodeOccursFrom(const State& s, std::u16string_view code, int from) {
  if (from % 2 == 0) ++from;
  for (long i = from; i + 1 <= Len(s.CodeString); i += 2)
    if (GetCodeAt(s, static_cast<int>(i)) == code) return true;
  return false;
}

// The governing word before a base-form verb, as one of the ways rule 513
// finishes the word; 0 when none applies.
int GoverningWordStep(const State& s) {
  const std::u16string before = s.slot(-2);
  if (InStarList(u"*is holding*hold*holds*to hold*", before)) return 1;
  if (s.TargetIndex > 2 && s.PreviousClass == kClassVerb && s.PreviousVerbForm == 1 &&
      s.slot(-1) == u" ")
    return 2;
  if (InWordList(u" is are was were ", before)) return 3;
  if (before == u"cannot") return 4;
  if (before == u"does not consider") return 5;
  return 0;
}

// "kello", dangling "for", "kannattaa", clock hours and infinitives.
bool Link7NegationOpeningRules(State& s, Link7Run& run) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"situation" && s.token(0) == u"asemaa" &&
               s.mark(-2) == kMarkNumeral;
      })) {
    s.PluralFlag = 1;
    FoldIntoPrevious(s, s.slot(-2) + u" stations");
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return s.SourceIndex > 2 && InWordList(s.NumberWords, Cur(s)) && s.token(-2) == u"kello" &&
               s.token(1) == u" ";
      })) {
    if (InWordList(s.FinnishPostpositions, s.token(2))) {
      FoldIntoPrevious(s, Cur(s));
      SetMarkRel(s, 0, kMarkGenitive);
      SetCodeRel(s, 0, u"01");
    } else {
      FoldIntoPrevious(s, u"at " + Cur(s));
    }
    return true;
  }
  run.BaseVerbFlag = 0;
  if (auto act504 = Rule(s, kProc, 504, [&] { return EndsWith(Cur(s), u" for") && s.token(1) != u" "; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" for", u""));
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"in the middle of" && s.genitive(-2) == 0;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  for (int rule : {506, 507}) {
    if (auto rule_act = Rule(s, kProc, rule, [&] {
          const std::u16string& word = rule == 506 ? Cur(s) : s.Headword;
          return SameLower(word, s.CurrentToken) && IsNounClass(s.CurrentClass) &&
                 s.token(1) == u" " && BeginsWithCapital(s.token(2));
        })) {
      // The noun before a capitalised word: a name may follow it.
      CompleteNounPhrase(s);
    }
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb &&
               SameLower(s.Headword, s.CurrentToken) && s.PluralFlag == 0 && s.VerbForm == 0 &&
               Contains(s.slot(-2), u" of the ");
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.VerbForm == 0 &&
               s.PendingWord.empty() && LowerIs(s.token(-2), u"kannattaa");
      })) {
    // "kannattaa odottaa": "is worth waiting".
    std::u16string joint = u" to";
    if (s.Headword == s.CurrentToken) {
      s.IngFormFlag = 1;
      MakeIngForm(s);
      joint.clear();
    }
    FoldIntoPrevious(s, u"is worth" + joint + u" " + Cur(s));
    return true;
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return s.TargetIndex > 2 && s.SourceIndex > 2 && ReadsAsPositiveNumber(Cur(s)) &&
               Len(Cur(s)) < 3 && InWordList(u" kello klo ", s.token(-2));
      })) {
    // "kello 5": "at 05:00"; "klo 12 asti": "up to 12:00".
    std::u16string lead = u"at";
    if (Len(Cur(s)) == 2) SetCur(s, Cur(s) + u":00");
    if (Len(Cur(s)) == 1) SetCur(s, u"0" + Cur(s) + u":00");
    if (s.slot(-2) == u"at") s.setSlot(-2, u"");
    if (s.token(2) == u"asti") {
      lead = u"up to";
      s.SourceIndex += 2;
    }
    SetCur(s, lead + u" " + Cur(s));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return run.NegationSlot == 0 && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.Headword == s.token(0) && s.VerbForm == 0 && s.PendingWord.empty() &&
               s.IngFormFlag == 0;
      }))
    run.BaseVerbFlag = 1;
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return run.NegationSlot == 0 && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               HasBlank(Cur(s)) && s.VerbForm == 0 && s.PendingWord.empty() &&
               s.IngFormFlag == 0;
      }))
    run.BaseVerbFlag = 1;
  int step = 0;
  if (auto act513 = Rule(s, kProc, 513, [&] {
        if (run.BaseVerbFlag <= 0) return false;
        step = GoverningWordStep(s);
        return step > 0;
      })) {
    if (step == 1) s.setSlot(-2, u"should");
    if (step == 2 || step == 3) SetCur(s, u"to " + Cur(s));
    if (step == 5) s.setSlot(-2, u"should not");
    return FinishWith(s, u"03");
  }
  return false;
}

// Numbers, months, numerals, the first word, ages and articles.
bool Link7NegationNumberRules(State& s, Link7Run& run) {
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"05") && ReadsAsPositiveNumber(Cur(s)) && s.PendingWord.empty() &&
               EndsWith(s.token(2), u"n") && s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return InWordList(s.MonthWords, Cur(s)) && s.token(2) == u"alun" && s.genitive(0) > 0;
      })) {
    SetCur(s, u"beginning of " + Cur(s));
    s.SourceIndex += 2;
    s.setGenitive(0, 0);
    s.CurrentClass = kClassPhrase;
  }
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return Cur(s) == u"leave" && s.CurrentToken == u"jättää" && s.token(4) == u"välistä";
      })) {
    SetCur(s, u"skip");
    s.setToken(4, u"");
  }
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return ReadsAsPositiveNumber(Cur(s)) && s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    s.CurrentClass = kClassModifier;
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  const int auxiliary = FirstCodeSlot(s, u"95");
  if (auto act518 = Rule(s, kProc, 518, [&] {
        return auxiliary > 2 && auxiliary != s.TargetIndex - 2 &&
               CodeOccursFrom(s, u"95", auxiliary + 1);
      }))
    AbsorbSlot(s, auxiliary);
  if (auto act519 = Rule(s, kProc, 519, [&] { return run.NegationSlot == 0 && Cur(s) == u"has died"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return s.CurrentClass == kClassOther && s.PendingWord.empty() && EndsInDigit(Cur(s));
      }))
    s.CurrentClass = kClassModifier;
  if (auto act521 = Rule(s, kProc, 521, [&] { return s.TargetIndex == 3; }))
    s.setSlotAt(1, LowerFirst(s.slotAt(1)));
  if (auto act522 = Rule(s, kProc, 522, [&] {
        return IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && s.token(2) == u"ja";
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" and");
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    s.SourceIndex += 2;
    return true;
  }
  if (auto act523 = Rule(s, kProc, 523, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassModifier &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWithMark(s, u"05", kMarkPreposition);
  }
  if (auto act524 = Rule(s, kProc, 524, [&] { return s.TargetIndex == 1 && Cur(s) == u"to have died"; })) {
    SetCur(s, u"dead");
    ReadAsGenitiveModifier(s);
  }
  if (auto act525 = Rule(s, kProc, 525, [&] {
        return s.TargetIndex > 2 && Contains(Cur(s), u"year-old") &&
               InWordList(kDegreeWords, LowerCased(s.slot(-2)));
      }))
    JoinToDegreeWord(s);
  if (auto act526 = Rule(s, kProc, 526, [&] {
        return CodesEnd(s, u"05") && EndsInDigit(s.token(0)) &&
               InWordList(kDegreeWords, LowerCased(s.slot(-2)));
      }))
    JoinToDegreeWord(s);
  if (auto act527 = Rule(s, kProc, 527, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassNoun && s.genitive(0) == 0 &&
               s.CurrentToken == s.Headword &&
               (EndsWith(s.slot(-2), u" has") || EndsWith(s.slot(-2), u" have"));
      })) {
    const std::u16string first = Left(Cur(s), 1);
    const std::u16string_view article = InWordList(u" a e i o u ", first) ? u"an" : u"a";
    SetCur(s, std::u16string(article) + u" " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act528 = Rule(s, kProc, 528, [&] {
        return run.NegationSlot == 0 && s.VerbForm == 0 && IsNounClass(s.PreviousClass) &&
               s.CurrentClass == kClassVerb && EndingInList(u" oi öi ", s.CurrentToken, 2) &&
               s.PreviousPendingWord.empty();
      })) {
    s.IngFormFlag = 1;
    return FinishAsIngFormAfter(s, u"is ");
  }
  return false;
}

// The negative verb, prepositions repeated, "between" and participles.
bool Link7NegationVerbRules(State& s, Link7Run& run) {
  if (auto act529 = Rule(s, kProc, 529, [&] { return run.NegationSlot > 0 && StartsWith(Cur(s), u"would "); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"would ", u"would not "));
    EmptyNegationSlot(s, run.NegationSlot);
    return FinishWith(s, kCodeAbsorbed);
  }
  run.AuxiliarySlot = FirstCodeSlot(s, u"95");
  if (auto act530 = Rule(s, kProc, 530, [&] {
        return run.NegationSlot > run.AuxiliarySlot && s.CurrentClass == kClassVerb &&
               s.PendingWord.empty();
      })) {
    // "hän ei tule": "he does not come". The negation goes onto the word
    // before the verb; an auxiliary there takes a bare "not".
    EmptyNegationSlot(s, run.NegationSlot);
    bool negated = false;
    if (InWordList(u" is are am was were has have had could would should ", s.slot(-2))) {
      s.setSlot(-2, s.slot(-2) + u" not");
      negated = true;
    }
    if (s.CurrentToken == u"toimi") s.VerbForm = 0;
    if (!negated) {
      std::u16string_view auxiliary = u" has not";
      if (s.VerbForm == 0) auxiliary = s.PreviousPluralFlag > 0 ? u" do not" : u" does not";
      if (s.VerbForm == 1) {
        auxiliary = u" did not";
        s.VerbForm = 0;
      }
      s.setSlot(-2, Trim(s.slot(-2) + std::u16string(auxiliary)));
    }
    if (s.VerbForm > 1 && StartsWith(Cur(s), u"be ")) {
      SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"been "));
      s.VerbForm = 0;
    }
    if (s.VerbForm > 0) ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  if (auto act531 = Rule(s, kProc, 531, [&] {
        return s.TargetIndex > 2 && Contains(Cur(s), u"year-olds") &&
               InWordList(kDegreeWords, LowerCased(s.slot(-2)));
      }))
    JoinToDegreeWord(s);
  const long blank = FirstBlank(Cur(s));
  run.NegationSlot = FirstCodeSlot(s, kCodeNegation);
  if (auto act533 = Rule(s, kProc, 533, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && blank > 0 &&
               s.mark(-2) == kMarkPreposition && Left(s.slot(-2), blank) == Left(Cur(s), blank);
      })) {
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
    FoldWithBlank(s);
    return true;
  }
  if (auto act534 = Rule(s, kProc, 534, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && StartsWith(s.slot(-2), u"between ");
      })) {
    return FinishMatchedFoldedInFrontOfPreviousMarked(s, u" ", kNoMark);
  }
  if (auto act535 = Rule(s, kProc, 535, [&] {
        return CodesEnd(s, u"01") && InWordList(u" väliä välistä ", s.token(0)) &&
               Cur(s) == u"between" && Contains(s.slot(-2), u" and ");
      })) {
    FoldIntoPrevious(s, u"between " + s.slot(-2));
    return true;
  }
  if (auto act536 = Rule(s, kProc, 536, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.CurrentToken &&
               EndsWith(s.slot(-2), u" be");
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act537 = Rule(s, kProc, 537, [&] {
        return run.NegationSlot == 0 && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.Headword == s.CurrentToken && LowerIs(s.slot(-2), u"this") &&
               !FiniteVerbTranslation(Cur(s));
      })) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    SetCur(s, u"is " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  return false;
}

}  // namespace

bool Link7NegationRules(State& s, Link7Run& run) {
  if (Link7NegationOpeningRules(s, run)) return true;
  if (Link7NegationNumberRules(s, run)) return true;
  return Link7NegationVerbRules(s, run);
}

}  // namespace kelvor::fien
