// Link 14: "vuoteen" after a number as "for N years", a pending preposition
// that extends the previous one, a genitive followed by a noun with a
// pending preposition, a capitalised word two tokens ahead, "is" after an
// auxiliary, "to have " before a participle, "being" with "in", a sentence
// that opens with "Se", a sentence-final past verb in front of its
// prepositional phrase, "kovin", "still", "him" as "her", coordinations
// written with "- and", adverbs in -sti, genitive names joined to the next
// noun, "is" after a negation, adessive possession ("X:llä on" as "X has")
// and "was"/"is" after a plural noun.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

// A pending preposition that extends the previous word's ("in" then "in
// the middle of"): the previous word takes its modifiers, then the
// preposition, itself and the current word share its slot.
bool ExtendedPreposition(State& s) {
  long n = Len(s.PreviousPendingWord) + 1;
  if (n < 2) n = 100;
  const RuleScope acts324(s);
  if (!Rule(s, kProc, 324, [&] {
        return s.TargetIndex > 2 && s.PreviousClass != kClassVerb && !s.PendingWord.empty() &&
               Left(s.PendingWord, n) == s.PreviousPendingWord + u" ";
      }))
    return false;
  MatchCapitalisationAndPlural(s);
  PlacePreviousWithPending(s, s.PendingWord);
  return true;
}

// A genitive followed by a noun: the article comes off the genitive and a
// name in the genitive joins the noun.
bool GenitiveNameJoin(State& s) {
  if (!(s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
        BeginsLower(s.token(0))))
    return false;
  if (auto act339 = Rule(s, kProc, 339, [&] { return Left(s.slot(-2), 4) == u"the "; }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"the ", u""));
  if (auto act33902 = Rule(s, kProc, 33902, [&] { return s.mark(-2) == kMarkGenitive && BeginsUpper(s.slot(-2)); })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  return false;
}

}  // namespace

void PlacePreviousWithPending(State& s, std::u16string pending) {
  const std::u16string current = Cur(s);
  // The previous word is placed again with its modifiers, as if it were the
  // current word: its code goes, and comes back when the placing leaves the
  // word open, so that the joined slot keeps one code.
  const std::u16string previous_code = std::u16string(LastCodes(s, 1));
  s.TargetIndex -= 2;
  DropLastCode(s);
  PlaceNounModifier(s);
  if (!WordFinished(s)) AppendCode(s, previous_code);
  s.setSlot(0, pending + u" " + s.slot(0) + u" " + current);
}

bool Link14HeldVerbAndPossessionRules(State& s, Link14Locals&) {
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return s.TargetIndex > 2 && s.CurrentToken == u"vuoteen" && TokenNumber(s, -2) > 0;
      })) {
    FoldIntoPrevious(s, u"for " + s.slot(-2) + u" years");
    return true;
  }
  if (ExtendedPreposition(s)) return true;
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act326 = Rule(s, kProc, 326, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               TokenNumber(s, 2) == 0 && BeginsUpper(s.token(2)) && !s.token(2).empty();
      })) {
    if (!Contains(s.token(2), u"-")) CompleteNounPhrase(s);
    if (s.TargetIndex % 2 == 0) s.TargetIndex -= 1;
  }
  if (CodesEnd(s, u"95")) {
    if (auto act327 = Rule(s, kProc, 327, [&] { return s.slot(-2) == u"is" && s.slot(-1) != u" "; }))
      AbsorbPrevious(s);
    if (auto act32702 = Rule(s, kProc, 32702, [&] { return s.slot(-2) == u"is" && s.VerbForm == 2; }))
      s.setSlot(-2, u"has");
  }
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return s.TargetIndex > 4 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkPreposition && Left(s.slot(-2), 8) == u"to have ";
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"to have ", u""));
    SetCodeRel(s, -2, u"03");
    SetMarkRel(s, -2, kMarkPastParticiple);
  }
  // "being" with "in" leaves no output: the word is dropped into the
  // previous slot, which keeps its code.
  if (auto act329 = Rule(s, kProc, 329, [&] { return Cur(s) == u"being" && s.PendingWord == u"in"; })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act330 = Rule(s, kProc, 330, [&] {
        return s.CodeString == u"29" && IsNounClass(s.CurrentClass) &&
               s.Headword == s.CurrentToken && s.token(-2) == u"Se";
      })) {
    FoldIntoPrevious(s, u"the " + Cur(s));
    s.CodeString = u"01";
    return true;
  }
  if (auto act331 = Rule(s, kProc, 331, [&] {
        return CodesEnd(s, u"01") && LastWordOfSentence(s) && s.CurrentClass == kClassVerb &&
               s.VerbForm == 1 && !s.PreviousPendingWord.empty() && s.PendingWord.empty() &&
               IsCasePreposition(s, s.PreviousPendingWord);
      })) {
    ConjugateEnglishVerb(s);
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act332 = Rule(s, kProc, 332, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"very" && s.token(0) == u"kovin" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"hardest");
    s.CurrentClass = kClassModifier;
  }
  if (auto act333 = Rule(s, kProc, 333, [&] {
        return CodesEnd(s, u"03") && Cur(s) == u"still" && !Contains(s.slot(-2), u" ");
      })) {
    FoldIntoPrevious(s, u"still " + s.slot(-2));
    return true;
  }
  if (auto act334 = Rule(s, kProc, 334, [&] { return Cur(s) == u"him" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"her");
  if (auto act335 = Rule(s, kProc, 335, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && Contains(s.slot(-2), u"- and");
      })) {
    const int flag = s.genitive(0);
    MergeWithSeparator(s);
    s.setGenitive(0, flag);
    s.setGenitive(2, 0);
  }
  if (auto act336 = Rule(s, kProc, 336, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier &&
               EndsWith(s.TypedWord, u"sti");
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act337 = Rule(s, kProc, 337, [&] {
        return s.PreviousClass == kClassModifier && PlainNoun(s) && EndsWith(s.token(-2), u"sti");
      }))
    AbsorbPrevious(s);
  if (auto act338 = Rule(s, kProc, 338, [&] {
        return s.PreviousClass == kClassModifier && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && s.PendingWord.empty() && s.genitive(0) == 0 &&
               EndsWith(s.token(-2), u"sti");
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (GenitiveNameJoin(s)) return true;
  if (auto act340 = Rule(s, kProc, 340, [&] {
        return CodesEnd(s, u"7801") && s.PreviousPluralFlag > 0 && Left(Cur(s), 3) == u"is ";
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are not "));
    s.setSlot(-4, u"");
    SetCodeRel(s, -4, kCodeAbsorbed);
  }
  if (auto act341 = Rule(s, kProc, 341, [&] {
        return IsNounClass(s.CurrentClass) && s.token(2) == u"on" && s.PendingWord == u"on";
      })) {
    const std::u16string verb = s.PluralFlag == 0 ? u" has" : u" have";
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + verb);
    s.CurrentClass = kClassPhrase;
    s.SourceIndex += 2;
  }
  if (auto act342 = Rule(s, kProc, 342, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && Left(Cur(s), 4) == u"was ";
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  if (auto act343 = Rule(s, kProc, 343, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && Left(Cur(s), 3) == u"is ";
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  return false;
}

}  // namespace kelvor::fien
