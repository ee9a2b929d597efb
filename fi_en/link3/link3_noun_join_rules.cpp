// Rules of the third link that join a noun to the word before it (after
// "ja", a possessive determiner, a pending preposition the previous slot
// opens with, a genitive), turn a verb after a noun into an -ing form, build
// "to" phrases, negate a verb after "and" and a negation word, place a held
// verb, turn genitive postpositions into English prepositions and hand
// participle attributes to the participle rules.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/question_subject.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

// Joins with the word before and -ing forms: true when one ended the word.
bool Link3JoinIngRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkPreposition;
      }))
    SetMarkRel(s, -4, kNoMark);
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(2) == u"ja";
      })) {
    return FinishMatchedTakingAnd(s, u"01");
  }
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return CodesEnd(s, u"05") && s.PreviousClass == kClassModifier && s.PendingWord == u"as" &&
               EndsWith(s.slot(-2), u"ly");
      })) {
    FoldIntoPrevious(s, u"as " + s.slot(-2) + u" " + Cur(s));
    return true;
  }
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               s.PreviousPluralFlag > 0;
      })) {
    s.IngFormFlag = 1;
    return FinishAsIngForm(s);
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    // The mark is the code's digits, not a blank mark: later blank-mark
    // tests must not take this slot.
    SetMarkRel(s, 0, u"01");
    return true;
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty();
      })) {
    const std::u16string auxiliary = s.PreviousPluralFlag == 0 ? u"is " : u"are ";
    s.IngFormFlag = 1;
    MakeIngForm(s);
    SetCur(s, auxiliary + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               StartsWith(s.slot(-2), s.PendingWord + u" ");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.token(0), u"miseen") && EndsWith(Cur(s), u"ing") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, u"to " + Cur(s) + u" " + s.slot(-2));
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act309 = Rule(s, kProc, 309, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"is ") && s.PreviousPluralFlag > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Contains(s.PreviousHeadword, u" ");
      }))
    AbsorbPrevious(s);
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               EndsWith(s.TypedWord, u"n") && s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"to the " + s.slot(-2) + u" " + Cur(s));
    return true;
  }
  // "ja ei ... talo menee": "and" + "does not" + the verb in the negation's
  // slot; the noun before it becomes the current slot again.
  if (auto act312 = Rule(s, kProc, 312, [&] {
        return CodesEnd(s, u"887801") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-6) == u"and";
      })) {
    const std::u16string auxiliary = s.PreviousPluralFlag == 0 ? u"does" : u"do";
    s.setSlot(-4, auxiliary + u" not " + Cur(s));
    s.TargetIndex -= 2;
    return true;
  }
  return false;
}

// Capitals, fixed phrases, held verbs, genitive adpositions and the
// participle clauses.
bool Link3CapitalAdpositionRules(State& s) {
  if (auto act313 = Rule(s, kProc, 313, [&] { return CodesEnd(s, u"05") && IsNounClass(s.PreviousClass); }))
    SetCodeRel(s, -2, u"01");
  if (auto act314 = Rule(s, kProc, 314,
           [&] { return IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord); }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return s.PendingWord.empty() && CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) &&
               LowerIs(Cur(s), s.Headword) && BeginsWithCapital(s.token(2));
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act316 = Rule(s, kProc, 316,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"under" && s.mark(-2) == kMarkGenitive; }))
    s.CurrentClass = kClassAdposition;
  if (auto act317 = Rule(s, kProc, 317,
           [&] { return s.TrackedPossessive == u"their" && StartsWith(Cur(s), u"his "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u"their "));
  if (auto act318 = Rule(s, kProc, 318, [&] { return s.TargetIndex > 2 && IsNounClass(s.CurrentClass); })) {
    if (s.slot(-2) == u"must not" && s.PreviousHeadword == u"ei saa")
      s.setSlot(-2, u"does not get");
    if (s.slot(-2) == u"must not" && s.PreviousHeadword == u"eivät saa")
      s.setSlot(-2, u"do not get");
  }
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"to" && IsNounClass(s.CurrentClass) &&
               StartsWith(s.slot(-2), u"to be ");
      }))
    AbsorbPrevious(s);
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"increase" && s.token(1) != u" " &&
               s.token(0) == u"lisää" && NotUpperStart(s.slot(-2));
      })) {
    SetCur(s, u"more");
    s.CurrentClass = kClassModifier;
  }
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    s.VerbForm = 3;
    ConjugateAsModifier(s);
  }
  if (auto act322 = Rule(s, kProc, 322, [&] { return IsNounClass(s.CurrentClass) && !s.HeldVerb.empty(); })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    // Departs from 322, which ends the subject noun with the held verb before any article is chosen: a common noun subject of a yes/no question takes "the" ("Saako iso koira tulla sisään?": can the big dog come in, "Syökö koira lihaa?": does the dog eat meat), where it gave "Can big dog come in?" and "Does dog eat meat?".
    GiveQuestionSubjectItsArticle(s, kProc, 90006);
    SetCur(s, Cur(s) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return CodesEnd(s, u"01") && s.Headword == u"päässä" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"at the end of");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act324 = Rule(s, kProc, 324, [&] {
        return CodesEnd(s, u"01") && s.TypedWord == u"määrää" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"amount of");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    const std::u16string ending = s.PreviousPluralFlag == 0 ? u"'s" : u"'";
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + ending + u" " + Cur(s));
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act326 = Rule(s, kProc, 326, [&] { return CodesEnd(s, u"010301"); })) {
    if (StartsWith(s.slot(-2), u"a ")) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"a ", u""));
    if (RunTested(s, RewriteParticipleClause) || WordFinished(s)) return true;
  }
  return false;
}

}  // namespace

bool Link3NounJoinRules(State& s) {
  if (Link3JoinIngRules(s)) return true;
  return Link3CapitalAdpositionRules(s);
}

}  // namespace kelvor::fien
