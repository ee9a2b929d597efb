// The fourth group of link 9: single-word corrections, auxiliaries inside
// the slot and of a perfect, verb forms and codes, joins with the words
// before and "ja"/"tai" coordination, codes written back at earlier slots,
// prepositions and articles before nouns, the held verb and the gender of
// pronouns after a tracked antecedent.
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

// The article the chooser gives a slot, put in front of the current slot.
void Link9PutChosenArticle(State& s, int slot) {
  std::u16string article;
  ChooseArticleForSlot(s, slot, article);
  if (!article.empty()) SetCur(s, article + u" " + Cur(s));
}

// Word corrections, auxiliaries, residents and early joins; true when a
// rule ended the word.
bool Link9FourthWordRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] { return Cur(s) == u"collision" && StartsWith(s.token(0), u"K"); }))
    SetCur(s, u"kolari");
  if (auto act402 = Rule(s, kProc, 402, [&] { return Cur(s) == u"in kolari" && StartsWith(s.token(0), u"k"); }))
    SetCur(s, u"in an accident");
  if (auto act403 = Rule(s, kProc, 403, [&] { return EndsWith(Cur(s), u" by") && s.token(1) != u" "; })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" by", u""));
    s.CurrentClass = kClassPhrase;
  }
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && StartsWith(Cur(s), u"was ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  for (const std::u16string_view auxiliary : {u" am ", u" are ", u" was ", u" were "}) {
    if (auto act405 = Rule(s, kProc, 405, [&] { return Contains(Cur(s), auxiliary); })) {
      return FinishWith(s, u"95");
    }
  }
  const int auxiliary_slot = FirstCodeSlot(s, u"95");
  if (auto act406 = Rule(s, kProc, 406,
           [&] { return auxiliary_slot > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    // The perfect's auxiliary is a form of "have".
    std::u16string auxiliary = s.slotAt(auxiliary_slot);
    for (const auto& [be, have] : {std::pair{u" am ", u" have "}, std::pair{u" are ", u" have "},
                                   std::pair{u" was ", u" had "}, std::pair{u" were ", u" had "}})
      if (Contains(auxiliary, be)) auxiliary = ReplaceAll(auxiliary, be, have);
    s.setSlotAt(auxiliary_slot, auxiliary);
  }
  if (auto act407 = Rule(s, kProc, 407, [&] { return s.TargetIndex > 2 && IsNounClass(s.CurrentClass); })) {
    const bool keep = InRange([&] { return IsEntryOf(u" ihm hen asu ", Left(s.token(-2), 3)); });
    if (!keep && EndsWith(s.slot(-2), u" resident"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" resident", u""));
    if (InRange([&] { return EndsWith(s.token(-2), u"lainen"); })) SetCodeRel(s, -2, u"05");
  }
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               !s.PreviousPendingWord.empty() && s.PendingWord.empty() &&
               FindCode(s, kCodeNegation) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               !s.PendingWord.empty() && NotUpperStart(s.token(-2)) && s.genitive(-2) > 0;
      })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return s.TargetIndex == 3 && s.CurrentClass != kClassModifier &&
               LowerIs(s.token(-2), u"näin") && LowerIs(s.slot(-2), u"such");
      }))
    s.setSlot(-2, u"This way");
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && EndsWith(Cur(s), u"kse");
      }))
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 3) + u"s");
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && EndsWith(s.slot(-2), u" be");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" be", u" have"));
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.token(1) == u" " && !s.PreviousPendingWord.empty() &&
               IsEntryOf(u" ja tai ", s.token(2));
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.PreviousPluralFlag > 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWith(s.Headword, u"mpi") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               EndsWith(s.token(-2), u"sti");
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(-1) == u" -";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               BeginsWithCapital(s.token(-2)) && s.token(-1) == u" ";
      }))
    CompleteNounPhrase(s);
  return false;
}

// Verb forms, "varten", genitives, participles after an auxiliary, the
// held verb, questions and dropped words; true when a rule ended the word.
bool Link9FourthVerbRules(State& s) {
  if (auto act418 = Rule(s, kProc, 418, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && FindCode(s, kCodeNegation) == 0 &&
               s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4, 4) == u"prpp";
      })) {
    SetCodeRel(s, -2, u"03");
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return FindCode(s, kCodeNegation) == 0 && s.CurrentClass == kClassVerb &&
               s.IngFormFlag == 1 && LastLettersIn(u" massa mässä ", s.CurrentToken, 5);
      })) {
    return FinishAsIngForm(s);
  }
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.VerbForm == 0 && s.PendingWord.empty();
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"to the land" && s.mark(-2) == kMarkNumeral;
      })) {
    SetCur(s, u"countries");
    s.CurrentClass = kClassName;
    s.PendingWord = u"to";
    s.PluralFlag = 1;
  }
  if (auto act423 = Rule(s, kProc, 423,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"is" && s.PreviousPluralFlag > 0; }))
    SetCur(s, u"are");
  if (auto act424 = Rule(s, kProc, 424, [&] { return Cur(s) == u"is ordering" && s.token(1) != u" "; })) {
    SetCur(s, u"amount");
    s.CurrentClass = kClassNoun;
  }
  if (auto act425 = Rule(s, kProc, 425, [&] {
        return s.TargetIndex > 2 && s.genitive(0) > 0 && s.token(-2) == u"lupaa" &&
               s.slot(-2) == u"permit";
      })) {
    s.setSlot(-2, u"promises");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    return FinishAfterPendingWordAndThe(s, u"05");
  }
  if (auto act427 = Rule(s, kProc, 427, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(2) == u"varten";
      })) {
    // "äitiä varten": for mother.
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"for " + Cur(s));
    AppendCode(s, kCodeAbsorbed);
    s.SourceIndex += 2;
    return true;
  }
  if (auto act428 = Rule(s, kProc, 428, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && s.token(-2) == u"ja";
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act430 = Rule(s, kProc, 430, [&] {
        return CodesEnd(s, u"019503") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    // A name of two capitalised words is completed first.
    const bool two_word_name = InRange([&] {
      return s.token(1) == u" " && BeginsWithCapital(s.token(0)) && BeginsWithCapital(s.token(2));
    });
    if (two_word_name) CompleteNounPhrase(s);
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return s.CurrentClass == kClassVerb && s.token(0) == s.Headword && s.token(1) != u" " &&
               FindCode(s, kCodeNegation) == 0 && s.HeldPhraseVerb.empty();
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act432 = Rule(s, kProc, 432, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               FindCode(s, kCodeNegation) == 0 && EndsWith(s.slot(-4), u" be");
      }))
    s.VerbForm = 2;
  if (auto act433 = Rule(s, kProc, 433, [&] {
        return IsEntryOf(u" what where when why which ", LowerCased(Cur(s))) &&
               s.sentenceIsQuestion();
      }))
    s.HeldPhraseVerb = u"does";
  if (auto act434 = Rule(s, kProc, 434, [&] { return CodesEnd(s, u"03") && Cur(s) == u"i bring"; })) {
    SetCur(s, u"that");
    ReadAsGenitiveModifier(s);
  }
  if (auto act435 = Rule(s, kProc, 435, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.slot(-2) == u"was indeed";
      }))
    s.setSlot(-2, u"had indeed");
  if (auto act436 = Rule(s, kProc, 436, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && s.token(0) == u"olevaa";
      })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act437 = Rule(s, kProc, 437, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 &&
               (s.CurrentToken == s.Headword + u"ta" || s.CurrentToken == s.Headword + u"tä");
      })) {
    return FinishPrefixedWith(s, u"the ", u"01");
  }
  if (auto act438 = Rule(s, kProc, 438, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  return false;
}

// Codes written back, hyphenated and coordinated pairs, adpositions with
// "when", "has" for a perfect, the held verb, articles; true when a rule
// ended the word.
bool Link9FourthJoinRules(State& s) {
  if (auto act439 = Rule(s, kProc, 439, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && NotUpperStart(s.token(-2)) &&
               BeginsWithCapital(s.token(0));
      }))
    AbsorbPrevious(s);
  for (const auto& [conjunction, appended] :
       {std::pair{u"ja", u" and"}, std::pair{u"tai", u" or"}}) {
    if (auto act440 = Rule(s, kProc, 440, [&, conjunction = conjunction] {
          return IsNounClass(s.CurrentClass) && s.token(1) == u"- " && s.token(2) == conjunction;
        })) {
      // "koti- ja ulkomaan": home and foreign.
      SetCur(s, Cur(s) + appended);
      s.SourceIndex += 2;
      return FinishWithMark(s, u"01", kMarkGenitive);
    }
  }
  for (const bool modifier : {true, false}) {
    if (auto act441 = Rule(s, kProc, 441, [&] {
          const bool cls =
              modifier ? s.CurrentClass == kClassModifier : IsNounClass(s.CurrentClass);
          return CodesEnd(s, u"01") && cls && s.genitive(0) == 0 && s.PendingWord.empty() &&
                 !s.PreviousPendingWord.empty() && s.slot(-1) != u" ";
        }))
      AbsorbPrevious(s);
  }
  if (auto act442 = Rule(s, kProc, 442, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               EndsWith(s.slot(-2), u" others");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" others", u" other"));
  if (auto act443 = Rule(s, kProc, 443, [&] { return StartsWith(Cur(s), u"in order to "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act444 = Rule(s, kProc, 444, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"strange" && s.mark(-2) == kMarkNumeral;
      })) {
    // "ulkomaalaisia": the strangers are visitors.
    FoldIntoPrevious(s, s.slot(-2) + u" visitors");
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act445 = Rule(s, kProc, 445, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               NotUpperStart(s.token(-2)) && BeginsWithCapital(s.token(0)) && s.genitive(-2) > 0;
      }))
    AbsorbPrevious(s);
  if (auto act446 = Rule(s, kProc, 446, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(s.slot(-4), u" does");
      }))
    s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u" does", u" has"));
  if (auto act447 = Rule(s, kProc, 447, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.token(-3) == u"- ";
      })) {
    s.setSlotAt(s.TargetIndex - 4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
  }
  if (auto act448 = Rule(s, kProc, 448, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(s.TargetIndex - 4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act449 = Rule(s, kProc, 449, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               StartsWith(Cur(s), u"when ");
      })) {
    std::u16string article;
    if (s.PreviousPendingWord.empty()) ChooseArticleForSlot(s, s.TargetIndex - 2, article);
    FoldIntoPrevious(s, Cur(s) + u" " + (article.empty() ? u"" : article + u" ") + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act450 = Rule(s, kProc, 450, [&] {
        return FindCode(s, kCodeNegation) == 0 && CodesEnd(s, u"9588") &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.slot(-4) == u"is";
      })) {
    s.setSlot(-4, u"has");
    ConjugateEnglishVerb(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act451 = Rule(s, kProc, 451, [&] {
        return FindCode(s, kCodeNegation) == 0 && FindCode(s, u"95") == 0 && CodesEnd(s, u"01") &&
               s.PreviousPluralFlag > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(s.CurrentToken, u"eet");
      })) {
    ConjugateEnglishVerb(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act452 = Rule(s, kProc, 452,
           [&] { return IsEntryOf(u" do does did ", Cur(s)) && !s.HeldPhraseVerb.empty(); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act453 = Rule(s, kProc, 453,
           [&] { return IsNounClass(s.CurrentClass) && !s.HeldPhraseVerb.empty(); })) {
    MatchCapitalisationAndPlural(s);
    s.PluralFlag = 0;
    SetCur(s, Cur(s) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    s.HeldVerb.clear();
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act454 = Rule(s, kProc, 454, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.token(0) == s.Headword &&
               IsEntryOf(u" that but if ", LowerCased(s.slot(-2)));
      })) {
    Link9PutChosenArticle(s, s.TargetIndex);
    return FinishWith(s, u"01");
  }
  if (auto act455 = Rule(s, kProc, 455, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && StartsWith(s.slot(-2), u"to be ") &&
               EndsWith(s.slot(-2), u"ing");
      })) {
    return FinishPrefixedWith(s, u"the ", u"01");
  }
  return false;
}

// Articles after a verb, codes and marks written back, the negation, the
// participle hand-over, opening words, pronoun gender and the last verb
// codes; true when a rule ended the word.
bool Link9FourthArticleRules(State& s) {
  const bool after_verb = InRange([&] {
    return s.PendingWord.empty() && CodesEnd(s, u"03") &&
           !(Len(s.CodeString) >= 4 && CodesEnd(s, u"0103")) && IsNounClass(s.CurrentClass);
  });
  if (auto act456 = Rule(s, kProc, 456, [&] { return after_verb && s.genitive(0) > 0; })) {
    return FinishMatchedPrefixedWithMark(s, u"the ", u"01", kMarkGenitive);
  }
  if (auto act457 = Rule(s, kProc, 457, [&] { return after_verb && s.token(0) == s.Headword; })) {
    Link9PutChosenArticle(s, s.TargetIndex);
    return FinishWith(s, u"01");
  }
  if (auto act458 = Rule(s, kProc, 458, [&] {
        return CodesEnd(s, u"010305") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-6, 6) == u"    g1";
      }))
    AbsorbSlot(s, s.TargetIndex - 4);
  if (auto act459 = Rule(s, kProc, 459, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive;
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act460 = Rule(s, kProc, 460,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"from the carried out"; })) {
    SetCur(s, u"carried out by");
    return FinishAsPastParticiple(s);
  }
  const int negation = FirstCodeSlot(s, kCodeNegation);
  if (auto act461 = Rule(s, kProc, 461, [&] { return negation > 0; })) {
    if (s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.slotAt(negation) == u"is not")
      AbsorbSlot(s, negation);
    if (StartsWith(Cur(s), u"would ")) {
      SetCur(s, ReplaceWholeWords(Cur(s), u"would ", u"would not "));
      s.setSlotAt(negation, u"");
      AbsorbSlot(s, negation);
    }
  }
  if (const RuleScope acts462(s);
      acts462.When(Rule(s, kProc, 462,
                        [&] { return CodesEnd(s, u"010301") && s.CurrentClass > kClassName; }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act463 = Rule(s, kProc, 463, [&] {
        return s.TargetIndex == 1 && StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"n");
      })) {
    SetCur(s, ReplaceAll(Cur(s), u"to be ", u""));
    ReadAsGenitiveModifier(s);
  }
  if (auto act464 = Rule(s, kProc, 464,
           [&] { return EndsWith(Cur(s), u" him") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" him", u" her"));
  if (auto act465 = Rule(s, kProc, 465, [&] { return s.TargetIndex == 1 && s.TrackedPossessive == u"their"; }))
    s.TrackedPossessive = u"his";
  for (const bool opening : {false, true}) {
    if (auto act466 = Rule(s, kProc, 466, [&] {
          if (Cur(s) != u"way" || s.token(0) != u"tapaa") return false;
          return opening ? s.TargetIndex == 1
                         : s.PreviousClass < kClassVerb && s.PreviousPluralFlag == 0;
        })) {
      ReadAsThirdPersonVerb(s, u"meet");
    }
  }
  if (auto act467 = Rule(s, kProc, 467, [&] {
        return s.TargetIndex > 2 && s.genitive(-2) > 0 && s.mark(-2) == kMarkPreposition;
      }))
    s.setGenitive(-2, 0);
  if (auto act468 = Rule(s, kProc, 468, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.PluralFlag == 0 &&
               s.VerbForm == 0 && s.PendingWord.empty();
      })) {
    s.CodeString = u"03";
    return true;
  }
  if (auto act469 = Rule(s, kProc, 469, [&] { return s.genitive(0) > 0; })) {
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 1);
    if (IsEntryOf(s.NumberWords, Cur(s))) s.CurrentClass = kClassModifier;
  }
  if (s.TrackedPossessive == u"her") {
    if (auto act470 = Rule(s, kProc, 470, [&] { return StartsWith(Cur(s), u"his "); }))
      SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u"her "));
    if (auto act47002 = Rule(s, kProc, 47002, [&] { return Contains(Cur(s), u" he "); }))
      SetCur(s, ReplaceWholeWords(Cur(s), u" he ", u" she "));
    if (auto act47003 = Rule(s, kProc, 47003, [&] { return Cur(s) == u"his"; })) SetCur(s, u"her");
  }
  if (auto act471 = Rule(s, kProc, 471, [&] {
        return IsNounClass(s.CurrentClass) && CodesEnd(s, u"88") && s.PendingWord.empty();
      })) {
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    return FinishMatchedWith(s, u"01");
  }
  if (auto act472 = Rule(s, kProc, 472, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               s.token(1) == u" " && s.slot(-1) != u" " && BeginsWithCapital(s.token(2));
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  return false;
}

}  // namespace

bool Link9FourthRules(State& s) {
  if (Link9FourthWordRules(s)) return true;
  if (Link9FourthVerbRules(s)) return true;
  if (Link9FourthJoinRules(s)) return true;
  return Link9FourthArticleRules(s);
}

}  // namespace kelvor::fien
