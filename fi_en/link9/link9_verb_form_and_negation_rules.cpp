// The third group of link 9: verb forms ("should have", "was to", "is" +
// participle, "could be", "which"), an earlier negation taken into the verb
// ("is not", "does not", "no longer", "has not"), number phrases, genitive
// and parenthesis joins, and fixed word senses.
#include <string>
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link9/link9_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink9Proc;

// The negation word's slot given up to the verb: emptied and absorbed.
void Link9EmptyNegation(State& s, int negation) {
  s.setSlotAt(negation, u"");
  AbsorbSlot(s, negation);
}

// Rules 3 to 17, for a word that is not the first of the output; true
// when a rule ended the word.
bool Link9ThirdInnerRules(State& s) {
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return s.PendingWord.empty() && s.slot(-2) == u"held" && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0;
      })) {
    // "piti mennä": should have gone.
    return FinishAsPerfectWithPrevious(s, u"should have");
  }
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return Cur(s) == u"attempts" && s.token(0) == u"yrityksiä" && s.mark(-2) == kMarkGenitive;
      })) {
    ReadAsPluralNoun(s, u"company");
  }
  if (auto act305 = Rule(s, kProc, 305,
           [&] { return IsEntryOf(s.NumberWords, s.slot(-2)) && s.mark(-2) == kNoMark; }))
    SetMarkRel(s, -2, kMarkNumeral);
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.token(-2), u"ksen") &&
               s.CurrentToken == s.Headword + u"n" && s.CurrentClass == kClassNoun;
      })) {
    SetCur(s, Cur(s) + u"'s");
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act307 = Rule(s, kProc, 307,
           [&] { return IsEntryOf(s.NumberWords, Cur(s)) && s.slot(-2) == u"about"; })) {
    FoldWithBlank(s);
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kMarkNumeral);
    return true;
  }
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return s.CurrentToken == s.Headword && LowerIs(s.slot(-2), u"from others") &&
               s.CurrentClass == kClassVerb;
      }))
    s.setSlot(-2, u"remember");
  if (auto act309 = Rule(s, kProc, 309, [&] {
        return CodesEnd(s, u"95") && s.PendingWord.empty() && s.CurrentToken == s.Headword &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               IsEntryOf(u" was were ", s.slot(-2));
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return IsEntryOf(u" oleva olevan olevia ", s.token(-2)) && s.slot(-2) == u"being" &&
               IsNounClass(s.CurrentClass);
      }))
    MergeAndGoOn(s, Cur(s));
  if (auto act311 = Rule(s, kProc, 311, [&] { return s.genitive(-2) > 0 && s.mark(-2) != kMarkGenitive; }))
    s.setGenitive(-2, 0);
  if (auto act312 = Rule(s, kProc, 312, [&] {
        return Left(s.token(-2), 3) != u"ihm" && Len(Cur(s)) > 10 &&
               EndsWith(s.slot(-2), u" people") && IsNounClass(s.CurrentClass);
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" people", u""));
  if (auto act313 = Rule(s, kProc, 313,
           [&] { return s.slot(-2) == u"do" && IsNounClass(s.CurrentClass) && s.PluralFlag == 0; }))
    s.setSlot(-2, u"does");
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return Cur(s) == u"then" && s.token(0) == u"sitten" && s.PreviousPendingWord == u"to" &&
               s.PreviousClass < kClassVerb;
      }))
    SetCur(s, u"since");
  if (auto act315 = Rule(s, kProc, 315, [&] { return Cur(s) == u"tell" && s.token(0) == u"kertovat"; })) {
    return FinishWith(s, u"03");
  }
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return Cur(s) == u"referring" && s.token(0) == u"vedoten" &&
               s.PreviousPendingWord == u"to" && s.PreviousClass < kClassVerb;
      }))
    s.CurrentClass = kClassNoun;
  if (auto act317 = Rule(s, kProc, 317,
           [&] { return StartsWith(Cur(s), u"to be more ") && s.slot(-2) == u"former"; })) {
    SetCur(s, ReplaceAll(Cur(s), u"to be more ", u"to be even more "));
    s.setSlot(-2, u"");
    AbsorbPrevious(s);
  }
  return false;
}

// Verb codes, "mental", "of", genitive and parenthesis joins, "in other
// words", modifiers, "by" participles, fixed absorbed words; true when a
// rule ended the word.
bool Link9ThirdFormRules(State& s) {
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return FindCode(s, kCodeNegation) == 0 && s.PendingWord.empty() &&
               s.CurrentToken != s.Headword && s.CurrentClass == kClassVerb && s.IngFormFlag == 0 &&
               s.VerbForm == 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act319 = Rule(s, kProc, 319,
           [&] { return CodesEnd(s, u"05") && Cur(s) == u"mental" && s.token(0) == u"hengen"; })) {
    SetCur(s, u"person");
    s.CurrentClass = kClassNoun;
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == u"from" && s.PreviousPendingWord == u"of" &&
               IsNounClass(s.CurrentClass);
      }))
    s.PendingWord = u"of";
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return CodesEnd(s, u"0101") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.mark(-4, 4) == u"prg1" && StartsWith(s.slot(-4), s.PendingWord + u" ");
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return CodesEnd(s, u"0305") && s.PendingWord.empty() && s.CurrentToken == s.Headword &&
               IsNounClass(s.CurrentClass);
      })) {
    if (InRange([&] { return !EndsWith(s.token(-2), u"sti"); }))
      s.setSlot(-2, u"the " + s.slot(-2));
  }
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"is" && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && s.PreviousPluralFlag == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticipleAfter(s, u"is ");
  }
  if (auto act324 = Rule(s, kProc, 324, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.slot(-1) == u" (" && s.token(1) == u") ";
      })) {
    // "X (Y)": one slot; the closing parenthesis is not written twice.
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u" (" + Cur(s) + u") ");
    s.setSeparator(u" ");
    return true;
  }
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"in other words" && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act326 = Rule(s, kProc, 326, [&] {
        return Cur(s) == u"in other words" && s.TargetIndex > 2 && s.slot(-1) != u" ";
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act327 = Rule(s, kProc, 327, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && s.CurrentClass == kClassModifier &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return CodesEnd(s, u"01") && LastLettersIn(u" va vä ", s.CurrentToken, 2) &&
               s.CurrentClass == kClassModifier && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act329 = Rule(s, kProc, 329, [&] {
        return CodesEnd(s, u"0301") && StartsWith(Cur(s), u"to be ") &&
               s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act330 = Rule(s, kProc, 330, [&] {
        return LastLettersIn(u" vaa vää ", s.CurrentToken, 3) && s.CurrentClass == kClassModifier;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act331 = Rule(s, kProc, 331, [&] {
        return FindCode(s, kCodeNegation) == 0 && EndsWith(Cur(s), u" by") &&
               s.PendingWord.empty() && s.CurrentClass == kClassVerb && s.VerbForm == 0;
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act332 = Rule(s, kProc, 332, [&] { return Cur(s) == u"man"; })) s.TrackedPossessive = u"his";
  if (auto act333 = Rule(s, kProc, 333, [&] {
        return HasBlank(Cur(s)) && s.CurrentClass == kClassOther &&
               IsCasePreposition(s, Lower(FirstWord(Cur(s))));
      }))
    SetCur(s, LowerFirst(Cur(s)));
  if (auto act334 = Rule(s, kProc, 334, [&] { return Cur(s) == u"and"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act335 = Rule(s, kProc, 335, [&] { return Cur(s) == u"left unpaid"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act336 = Rule(s, kProc, 336, [&] { return IsEntryOf(u" is are am was were ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act337 = Rule(s, kProc, 337, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               s.mark(-2) == kMarkNumeral;
      }))
    s.PluralFlag = 1;
  if (auto act338 = Rule(s, kProc, 338,
           [&] { return Cur(s) == u"then" && s.token(0) == u"sitten" && s.token(4) == u"alun"; })) {
    SetCur(s, u"since the start of");
    s.setToken(4, u"");
    s.CurrentClass = kClassPhrase;
  }
  return false;
}

// Verbs after a separator, "be" and "have", passives as modifiers, "and",
// "which", "could be", "ja", "those", "is not", "is an experienced",
// residents; true when a rule ended the word.
bool Link9ThirdVerbRules(State& s) {
  if (auto act339 = Rule(s, kProc, 339, [&] {
        return s.PendingWord.empty() && FindCode(s, kCodeNegation) == 0 &&
               s.token(0) == s.Headword && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && s.slot(-1) != u" ";
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act340 = Rule(s, kProc, 340, [&] {
        return s.token(0) == s.Headword && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u" be");
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    SetCur(s, article.empty() ? Cur(s) : article + u" " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act341 = Rule(s, kProc, 341, [&] {
        return s.token(0) == s.Headword && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               EndsWith(s.slot(-2), u" have");
      }))
    s.VerbForm = 2;
  if (auto act342 = Rule(s, kProc, 342, [&] {
        return FindCode(s, kCodeNegation) == 0 && IsCasePreposition(s, s.PendingWord) &&
               s.CurrentClass == kClassVerb && s.VerbForm > 1;
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act343 = Rule(s, kProc, 343, [&] {
        if (s.CurrentToken != s.Headword || FindCode(s, kCodeNegation) != 0 || s.TargetIndex <= 2 ||
            s.CurrentClass != kClassVerb)
          return false;
        const std::u16string before = s.slot(-2);
        return EndsWith(before, u" and") || before == u"which" || before == u"could be";
      })) {
    const std::u16string before = s.slot(-2);
    if (before == u"which") {
      s.PluralFlag = 1;
      PluraliseEnglishNoun(s);
    } else if (before == u"could be" && !EndsWith(before, u" and")) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
    }
    return FinishWith(s, u"03");
  }
  // "ja" is taken into the word only across a plain blank: a separator that
  // holds the user's punctuation (a closing quote) is never skipped.
  if (auto act344 = Rule(s, kProc, 344, [&] {
        return !CodesEnd(s, u"01") && s.PendingWord.empty() && s.token(1) == u" " &&
               s.token(2) == u"ja" && IsNounClass(s.CurrentClass) && s.PluralFlag == 0;
      })) {
    SetCur(s, Cur(s) + u" and");
    s.SourceIndex += 2;
  }
  if (auto act345 = Rule(s, kProc, 345, [&] {
        return CodesEnd(s, u"29") && IsNounClass(s.CurrentClass) && s.slot(-2) == u"they";
      }))
    s.setSlot(-2, u"those");
  if (auto act346 = Rule(s, kProc, 346, [&] { return Cur(s) == u"is not"; })) {
    return FinishWith(s, kCodeNegation);
  }
  if (auto act347 = Rule(s, kProc, 347, [&] { return Cur(s) == u"being" && s.token(0) == u"olevaa"; })) {
    // The next word takes this word's place.
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act348 = Rule(s, kProc, 348, [&] {
        return s.PendingWord.empty() && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.slot(-2) == u"have experienced";
      })) {
    // The mark "05" tells the closing rules of the link that the slot
    // before is a modifier phrase.
    s.setSlot(-2, u"is an experienced");
    SetMarkRel(s, -2, u"05");
  }
  if (auto act349 = Rule(s, kProc, 349, [&] { return Cur(s) == u"i lived" && s.token(1) == u"- "; })) {
    SetCur(s, u"residence");
    s.CurrentClass = kClassNoun;
  }
  if (auto act350 = Rule(s, kProc, 350, [&] {
        return !Cur(s).empty() && LowerIs(s.token(0), Cur(s) + u"lainen") && !HasBlank(Cur(s));
      }))
    SetCur(s, Cur(s) + u" resident");
  return false;
}

// Participle clauses, the negation taken into the verb and the last word
// senses; true when a rule ended the word.
bool Link9ThirdNegationRules(State& s) {
  if (const RuleScope acts351(s); acts351.When(Rule(s, kProc, 351,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             s.PendingWord.empty() &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             s.mark(-4, 4) == u"g1pp";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  int negation = FirstCodeSlot(s, kCodeNegation);
  if (auto act352 = Rule(s, kProc, 352, [&] {
        return negation > 0 &&
               ((Cur(s) == u"more" && s.CurrentToken == u"enää") ||
                (s.PendingWord == u"is" && s.CurrentClass == kClassVerb && s.VerbForm == 2) ||
                (s.CurrentClass == kClassVerb && s.VerbForm > 1));
      })) {
    if (Cur(s) == u"more" && s.CurrentToken == u"enää") {
      // "ei enää": no longer.
      SetCur(s, u"no longer");
      Link9EmptyNegation(s, negation);
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
    if (s.PendingWord == u"is" && s.CurrentClass == kClassVerb && s.VerbForm == 2) {
      Link9EmptyNegation(s, negation);
      ConjugateEnglishVerb(s);
      AppendCode(s, u"03");
      SetMarkRel(s, 0, kMarkPastParticiple);
      SetCur(s, u"is not " + Cur(s));
      return true;
    }
    // "ei ole tehnyt": the negated auxiliary becomes the perfect one.
    const std::u16string negated = s.slotAt(negation);
    const std::u16string_view perfect = negated == u"is not"    ? u"has not"
                                        : negated == u"are not" ? u"have not"
                                        : negated == u"am not"  ? u"have not"
                                                                : u"";
    if (!perfect.empty()) {
      s.setSlotAt(negation, perfect);
      AbsorbSlot(s, negation);
      negation = 0;
    }
    if (s.PendingWord.empty() && negation == 0) {
      ConjugateEnglishVerb(s);
      return FinishAsPastParticiple(s);
    }
  }
  if (auto act353 = Rule(s, kProc, 353, [&] {
        return CodesEnd(s, u"05") && !s.PreviousPendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && IsNounClass(s.CurrentClass);
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act354 = Rule(s, kProc, 354, [&] {
        return s.PendingWord.empty() && s.CurrentClass == kClassVerb && negation > 0 &&
               s.VerbForm == 0;
      })) {
    const long b = FirstBlank(Cur(s));
    if (b > 0 && IsEntryOf(u" am is are was were ", Left(Cur(s), b - 1))) {
      // "is running": is not running.
      Link9EmptyNegation(s, negation);
      SetCur(s, Left(Cur(s), b) + u"not " + Mid(Cur(s), b + 1));
      AppendCode(s, u"03");
      return true;
    }
    SetCur(s, (s.PreviousPluralFlag == 0 ? u"does not " : u"do not ") + Cur(s));
    AppendCode(s, u"03");
    Link9EmptyNegation(s, negation);
    return true;
  }
  if (auto act355 = Rule(s, kProc, 355, [&] {
        const std::u16string name = Lower(Cur(s));
        return IsEntryOf(s.MaleFirstNames, name) || IsEntryOf(s.FemaleFirstNames, name);
      })) {
    if (InRange([&] { return s.token(1) == u" " && BeginsWithCapital(s.token(2)); }))
      CompleteNounPhrase(s);
  }
  if (auto act356 = Rule(s, kProc, 356,
           [&] { return Cur(s) == u"space" && s.token(0) == u"tilaa" && s.TargetIndex == 1; })) {
    return FinishAsVerb(s, u"order");
  }
  if (auto act357 = Rule(s, kProc, 357, [&] { return EndsWith(Cur(s), u"woman"); })) s.TrackedPossessive = u"her";
  if (auto act358 = Rule(s, kProc, 358, [&] { return Cur(s) == u"week ago" && s.genitive(0) > 0; })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act359 = Rule(s, kProc, 359, [&] { return Cur(s) == u"for example"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act360 = Rule(s, kProc, 360, [&] { return Cur(s) == u"got"; })) {
    ReadAsPastVerb(s, u"get");
  }
  if (auto act361 = Rule(s, kProc, 361, [&] { return Cur(s) == u"until"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act362 = Rule(s, kProc, 362, [&] { return Cur(s) == u"don't"; })) {
    SetCur(s, u"not");
    s.CurrentClass = kClassNegation;
  }
  if (auto act363 = Rule(s, kProc, 363, [&] { return Cur(s) == u"are"; })) s.TrackedPossessive = u"their";
  if (auto act364 = Rule(s, kProc, 364, [&] {
        return Cur(s) == u"hear" && s.PreviousPendingWord == u"to" &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2;
      }))
    SetCur(s, u"belong");
  if (auto act365 = Rule(s, kProc, 365, [&] { return Cur(s) == u"decide" && Contains(s.token(2), u"vierailu"); }))
    SetCur(s, u"end");
  if (auto act366 = Rule(s, kProc, 366, [&] { return Cur(s) == u"last" && NumericValue(s.token(2)) > 0; })) {
    SetCur(s, u"last " + s.token(2));
    s.SourceIndex += 2;
  }
  if (auto act367 = Rule(s, kProc, 367, [&] { return Cur(s) == u"spread" && s.token(0) == u"levisi"; })) {
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  return false;
}

}  // namespace

bool Link9ThirdRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return CodesEnd(s, u"03") && EndsWith(s.token(0), u"sti") &&
               s.CurrentClass == kClassModifier;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act302 = Rule(s, kProc, 302, [&] { return Cur(s) == u"about"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (s.TargetIndex > 2 && Link9ThirdInnerRules(s)) return true;
  if (Link9ThirdFormRules(s)) return true;
  if (Link9ThirdVerbRules(s)) return true;
  return Link9ThirdNegationRules(s);
}

}  // namespace kelvor::fien
