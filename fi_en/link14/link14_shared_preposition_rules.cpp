// Link 14: fixed words and senses ("jätä", "Mehiläinen", "it is" before a
// sentence-final "on", "lessons", "to showing", "kuin" as "than"), "to be
// X's Y", "were" after a numeral, nouns that share or extend the previous
// pending preposition, "the" after a progressive or after "that"/"but"/"if",
// genitive names as "prep X's Y", participle patterns handed to the
// participle sub-list, a sentence-opening "is being", "niitä" as "verb
// them", numbers with a pending preposition, two-word names, coordinations
// after a genitive, and "own"/"last" after a possessive.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

// The current word joined onto slot -2 with the separator between them; the
// joined slot keeps slot -2's code.

// A participle pattern handed to the participle sub-list, which may finish
// the word.
bool HandToParticipleClause(State& s) { return RunTested(s, RewriteParticipleClause); }

bool FixedWordRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] { return s.CurrentToken == u"jätä"; })) {
    SetCur(s, u"leave");
    s.VerbForm = 0;
    s.CurrentClass = kClassVerb;
  }
  if (auto act402 = Rule(s, kProc, 402, [&] { return Cur(s) == u"bee" && Left(s.token(0), 1) == u"M"; })) {
    SetCur(s, u"Mehiläinen");
    s.CurrentClass = kClassName;
  }
  // "Missä se on?": "it" and the final "on" give "it is", and the final mark
  // takes the place of the separator after "it"; the sentence ends there.
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return Cur(s) == u"it" && s.tokenAt(s.SourceTokenCount - 1) == u"on" &&
               s.SourceIndex + 2 == s.SourceTokenCount - 1 && s.token(2) == u"on";
      })) {
    SetCur(s, u"it is");
    s.setToken(1, s.tokenAt(s.SourceTokenCount));
    s.SourceTokenCount -= 2;
  }
  if (auto act404 = Rule(s, kProc, 404, [&] { return s.TargetIndex > 2 && Cur(s) == u"you learn"; })) {
    SetCur(s, u"lessons");
    return FinishWith(s, u"01");
  }
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassOther && Left(Cur(s), 6) == u"to be " &&
               s.genitive(-2) > 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + u"'s " + Cur(s));
    s.setGenitive(0, 0);
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               Left(Cur(s), 3) == u"be " && s.mark(-2) == kMarkNumeral;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"were "));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               EndsWith(s.CurrentToken, u"n") && s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  return false;
}

bool SharedPrepositionRules(State& s) {
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() &&
               Left(s.PreviousPendingWord, Len(s.PendingWord)) == s.PendingWord;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return !CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && BeginsLower(s.token(0));
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Left(s.slot(-2), 3) == u"is " && EndsWith(s.slot(-2), u"ing");
      })) {
    return FinishMatchedPrefixedWithMark(s, u"the ", u"01", kMarkGenitive);
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.Headword == s.CurrentToken &&
               IsEntryOf(u" that but if ", LowerCased(s.slot(-2)));
      }))
    SetCur(s, u"the " + Cur(s));
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    StripLeadingArticle(s, s.TargetIndex - 2);
    if (auto act41202 = Rule(s, kProc, 41202,
             [&] { return s.mark(-2) == kMarkGenitive && BeginsUpper(s.slot(-2)); })) {
      MatchCapitalisationAndPlural(s);
      FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u"'s " + Cur(s));
      SetMarkRel(s, 0, kNoMark);
      SetCodeRel(s, 0, kCodeAbsorbed);
      return true;
    }
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsUpper(s.CurrentToken) && s.mark(-2) == kMarkPreposition &&
               BeginsLower(s.slot(-2));
      }))
    AbsorbPrevious(s);
  return false;
}

bool ParticiplePatternRules(State& s) {
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return CodesEnd(s, u"018801") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-6, 6) == u"g1ppg1";
      })) {
    SetCodeRel(s, -6, u"010301");
    if (HandToParticipleClause(s)) return true;
  }
  if (auto act415 = Rule(s, kProc, 415,
           [&] { return CodesEnd(s, u"018801") && PlainNoun(s) && s.mark(-6, 6) == u"prppg1"; }))
    SetCodeRel(s, -6, u"010301");
  if (const RuleScope acts416(s); acts416.When(
          Rule(s, kProc, 416,
               [&] {
                 return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) &&
                        s.PendingWord.empty() && s.mark(-4, 4) == u"g1pp" &&
                        EndsWith(s.slot(-2), u" by");
               }) ||
          Rule(s, kProc, 417,
               [&] {
                 return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
                        s.PendingWord.empty() && s.mark(-4, 4) == u"prpp";
               }) ||
          Rule(s, kProc, 418,
               [&] { return CodesEnd(s, u"0103") && PlainNoun(s) && s.mark(-4, 4) == u"g1pp"; }) ||
          Rule(s, kProc, 419,
               [&] { return CodesEnd(s, u"0103") && PlainNoun(s) && s.mark(-4, 4) == u"prpp"; }))) {
    if (HandToParticipleClause(s)) return true;
  }
  if (auto act420 = Rule(s, kProc, 420, [&] { return s.CodeString == u"01" && s.PendingWord == u"is being"; })) {
    if (s.VerbForm == 2) ConjugateEnglishVerb(s);
    SetCur(s, u"is being " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return CodesEnd(s, u"010301") && IsNounClass(s.CurrentClass) && s.mark(-6, 6) == u"g1ppg1";
      })) {
    if (HandToParticipleClause(s)) return true;
  }
  return false;
}

}  // namespace

bool Link14FixedWordAndSharedPrepositionRules(State& s, Link14Locals&) {
  return FixedWordRules(s) || SharedPrepositionRules(s) || ParticiplePatternRules(s);
}

}  // namespace kelvor::fien
