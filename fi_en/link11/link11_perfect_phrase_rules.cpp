// Link-11 rules for perfects ("is" before a past participle becomes "has"),
// sentence-final infinitives, "ja"/"tai" coordination, adessive possession
// and pending prepositions; then the codes of absorbed words, "have not",
// "do"/"does" agreement, prepositional and genitive noun phrases, held verbs
// and the infinitive "to".
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link11/link11_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink11Proc;

// The first n characters of a slot, in lower case, are the pending word and
// a blank, n being the length of the pending word plus 1.
bool OpensWithPending(const State& s, int k) {
  return LowerIs(Left(s.slot(k), Len(s.PendingWord) + 1), s.PendingWord + u" ");
}

// Verb forms, auxiliaries, genitives, modifiers and numbers; true when a
// rule ended the word.
bool Link11PerfectAuxiliaryRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" tta ttä ", s.CurrentToken, 3);
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act302 = Rule(s, kProc, 302, [&] { return EndsWith(Cur(s), u" does not"); })) {
    const int t = s.TargetIndex;
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 9));
    s.setSlotAt(t + 1, u" ");
    s.setSlotAt(t + 2, u"does not");
    s.TargetIndex = t + 2;
    return FinishWith(s, u"8878");
  }
  if (auto act303 = Rule(s, kProc, 303, [&] { return s.TargetIndex > 2 && TrimView(s.slot(-1)) == u"\""; }))
    AbsorbPrevious(s);
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    if (s.slot(-2) == u"is") s.setSlot(-2, u"has");
    if (s.slot(-2) == u"are") s.setSlot(-2, u"have");
    ConjugateEnglishVerb(s);
    AppendCode(s, u"03");
    AbsorbSlot(s, s.TargetIndex - 2);
    return true;
  }
  // The first auxiliary of the sentence, looked for before the rule's test.
  const int p = Link11CodePosition(s, u"95");
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return s.PendingWord.empty() && s.VerbForm > 1 && s.CurrentClass == kClassVerb && p > 0 &&
               s.genitive(0) == 0 && !HasCode(s, kCodeNegation);
      })) {
    // The auxiliary becomes the matching form of "have" and is absorbed
    // into the perfect.
    if (s.slotAt(p) == u"is") s.setSlotAt(p, u"has");
    if (IsEntryOf(u" are am ", s.slotAt(p))) s.setSlotAt(p, u"have");
    if (IsEntryOf(u" was were ", s.slotAt(p))) s.setSlotAt(p, u"had");
    ConjugateEnglishVerb(s);
    AppendCode(s, u"03");
    AbsorbSlot(s, p);
    return true;
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      }))
    AbsorbPrevious(s);
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(s.FinnishPostpositions, s.token(2)) &&
               LastLettersIn(u" va vä ", s.PreviousHeadword, 2) && s.mark(-4, 4) == u"prg1";
      })) {
    SetMarkRel(s, -2, kMarkVaParticiple);
    s.setGenitive(-2, 0);
  }
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeAt(s, t - 4, u"8801");
    return true;
  }
  if (auto act309 = Rule(s, kProc, 309,
           [&] { return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.slot(-1) != u" "; }))
    AbsorbPrevious(s);
  if (auto act310 = Rule(s, kProc, 310, [&] { return Cur(s) == u"judge" && BeginsWithCapital(s.token(2)); }))
    CompleteNounPhrase(s);
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && TrimView(s.slot(-1)) == u"(";
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act312 = Rule(s, kProc, 312,
           [&] { return CodesEnd(s, u"01") && s.mark(-2) == kMarkNumeral && s.genitive(-2) > 0; }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act313 = Rule(s, kProc, 313, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"is ordering" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"amount");
    s.CurrentClass = kClassNoun;
  }
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return CodesEnd(s, u"09") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               StartsWith(s.slot(-2), u"to be ") && EndsWith(s.slot(-2), u"ing");
      }))
    SetCur(s, u"the " + Cur(s));
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return CodesEnd(s, u"01") && s.TargetIndex > 3 && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty() && !s.PreviousPendingWord.empty() && s.genitive(0) == 0 &&
               BeginsWithCapital(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassAdposition &&
               NumericValue(s.slot(-2)) > 0;
      }))
    SetCodeRel(s, -2, u"01");
  return false;
}

// Infinitives, held verbs and coordination; true when a rule ended the
// word.
bool Link11InfinitiveCoordinationRules(State& s) {
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return s.PendingWord.empty() && s.VerbForm == 0 && s.CurrentClass == kClassVerb &&
               s.token(0) == s.Headword && s.SourceIndex + 2 >= s.SourceTokenCount;
      })) {
    // A bare infinitive at the end of the sentence.
    return FinishAsToInfinitive(s);
  }
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && !s.HeldPhraseVerb.empty() &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"the " + Cur(s) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    s.HeldVerb.clear();
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag == 1 && StartsWith(Cur(s), u"is ");
      }))
    SetCur(s, ReplaceOpening(Cur(s), u"is ", u"are "));
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkGenitive && IsEntryOf(u" and or ", s.slot(-2));
      })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.setGenitive(0, 0);
    s.TargetIndex = t - 4;
    DropLastCode(s);
    return true;
  }
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.CurrentToken, u"ksi");
      })) {
    ReplaceWordsInSlot(s, 0, u"to be ", u"");
    PlaceNounModifier(s);
    s.PendingWord = u"to be";
    if (WordFinished(s)) return true;
  }
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return StartsWith(Cur(s), u"to be ") && CodesEnd(s, u"01") && s.TargetIndex > 3 &&
               NotUpperStart(s.token(0)) && BeginsWithCapital(s.slot(-2)) && s.genitive(-2) > 0;
      }))
    AbsorbPrevious(s);
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return IsNounClass(s.CurrentClass) && s.token(1) == u" " && s.token(2) == u"ja";
      })) {
    MatchCapitalisationAndPlural(s);
    TakeNextSourceWordAs(s, u" and");
  }
  if (auto act324 = Rule(s, kProc, 324, [&] {
        return IsNounClass(s.CurrentClass) && s.token(1) == u" " && s.token(2) == u"tai";
      })) {
    MatchCapitalisationAndPlural(s);
    TakeNextSourceWordAs(s, u" or");
  }
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && EndsWith(s.slot(-2), u"- and");
      })) {
    // "north- and south": the second word joins the first; its code comes
    // later.
    const int genitive = s.genitive(0);
    MergeWithBlank(s);
    s.setGenitive(0, genitive);
  }
  return false;
}

// Adessive possession and pending prepositions; true when a rule ended the
// word.
bool Link11PendingPrepositionRules(State& s) {
  if (auto act326 = Rule(s, kProc, 326, [&] {
        return !s.PendingWord.empty() && IsEntryOf(u" on with ", s.PendingWord) &&
               LastLettersIn(u" lla llä ", s.token(0), 3) &&
               IsOneOf(s.token(2), {u"on", u"ei ole", u"ei ollut", u"eivät ole"});
      })) {
    MatchCapitalisationAndPlural(s);
    if (RunTested(s, BuildAdessivePossession)) return true;
  }
  if (auto act327 = Rule(s, kProc, 327, [&] {
        return CodesEnd(s, u"018801") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-6, 6) == u"pr  g1" && IsEntryOf(u" and or ", s.slot(-4)) &&
               OpensWithPending(s, -6);
      })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-6, s.slot(-6) + u" " + s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    DropLastCode(s);
    DropLastCode(s);
    SetMarkAt(s, t - 6, u"pr    ");
    s.TargetIndex = t - 6;
    return true;
  }
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.SourceIndex > 3 &&
               !s.PendingWord.empty();
      })) {
    const std::u16string_view joint = BeginsWithCapital(s.token(0)) ? u" " : u" the ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, PendingInFront(s, joint) + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act329 = Rule(s, kProc, 329, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && BeginsWithCapital(s.token(0)) &&
               s.mark(-2) == kMarkGenitive && NotUpperStart(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act330 = Rule(s, kProc, 330, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == u"to" && s.PendingWord == u"from" &&
               IsNounClass(s.CurrentClass);
      })) {
    // "from the home to school".
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, PendingInFront(s, u" the ") + Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act331 = Rule(s, kProc, 331, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               OpensWithPending(s, -4) && IsEntryOf(u" and or ", s.slot(-2));
      })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.TargetIndex = t - 4;
    DropLastCode(s);
    return true;
  }
  if (auto act332 = Rule(s, kProc, 332, [&] { return s.PendingWord == u"on" && s.token(2) == u"on ollut"; }))
    s.PendingWord.clear();
  if (auto act333 = Rule(s, kProc, 333, [&] { return s.PendingWord == u"with" && s.token(2) == u"on ollut"; }))
    s.PendingWord.clear();
  return false;
}

// Codes of absorbed words, negation, auxiliaries and agreement; true when a
// rule ended the word.
bool Link11AbsorbedAgreementRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && EndsWith(s.token(-2), u"sti");
      }))
    AbsorbPrevious(s);
  int NotBareNounFlag = 0;
  if (auto act402 = Rule(s, kProc, 402, [&] { return true; }))
    NotBareNounFlag =
        (!s.PendingWord.empty() || s.genitive(0) > 0 || s.CurrentClass > kClassName) ? 1 : 0;
  if (auto act403 = Rule(s, kProc, 403, [&] { return CodesEnd(s, u"0101") && NotBareNounFlag > 0; })) {
    const int t = s.TargetIndex;
    s.setSlot(-4, LowerFirstKeepingNames(s, s.slot(-4)));
    if (InRange([&] { return s.mark(-4, 4) == u"pr  "; })) {
      // The prepositional phrase goes behind the noun after it.
      s.setSlot(-4, s.slot(-2) + u" " + s.slot(-4) + u",");
      s.setSlot(-2, u"");
      SetCodeAt(s, t - 4, u"8888");
    }
  }
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return CodesEnd(s, u"01") && NotBareNounFlag > 0 && Contains(s.slot(-2), u" of the ");
      }))
    AbsorbPrevious(s);
  const int p = Link11CodePosition(s, kCodeNegation);
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && p > 0 &&
               IsOneOf(s.slotAt(p), {u"don't", u"do not"});
      })) {
    s.setSlotAt(p, u"have not");
    SetCodeAt(s, p, kCodeAbsorbed);
  }
  if (auto act406 = Rule(s, kProc, 406,
           [&] { return EndsWith(Cur(s), u" have been") && s.token(0) == u"ei ollut"; }))
    SetCur(s, ReplaceClosing(Cur(s), u"have been", u"have not had"));
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return s.TargetIndex > 2 && s.CurrentClass > kClassName && EndsWith(s.slot(-2), u" of");
      }))
    s.setSlot(-2, ReplaceClosing(s.slot(-2), u" of", u""));
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               LastLettersIn(u" neita neitä ", s.CurrentToken, 5);
      }))
    s.VerbForm = 2;
  if (auto act409 = Rule(s, kProc, 409, [&] { return Cur(s) == u"he" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"she");
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    if (LowerIs(s.slot(-2), u"do") && s.PluralFlag == 0) s.setSlot(-2, u"does");
    if (LowerIs(s.slot(-2), u"does") && s.PluralFlag > 0) s.setSlot(-2, u"do");
  }
  if (auto act411 = Rule(s, kProc, 411, [&] { return Cur(s) == u"returned" && s.token(4) == u"kotiin"; })) {
    SetCur(s, u"returned home");
    s.setToken(4, u"");
  }
  return false;
}

// Prepositional and genitive noun phrases; true when a rule ended the word.
bool Link11NounPhraseJoinRules(State& s) {
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4, 4) == u"pr  ";
      })) {
    // "in the city" + "big" + "house": "big house in the city".
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4));
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    s.TargetIndex = t - 4;
    SetMarkAt(s, t - 4, kNoMark);
    return true;
  }
  if (const RuleScope acts413(s); acts413.When(Rule(s, kProc, 413,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) > 0 &&
                                                             s.mark(-4, 4) == u"g1pp";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               TrimView(s.slot(-1)) == u")" && s.mark(-2) == kMarkGenitive;
      })) {
    const int t = s.TargetIndex;
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.setGenitiveAt(t - 2, 0);
    SetMarkAt(s, t - 2, kMarkPreposition);
    return true;
  }
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.token(1) == u"- ";
      }))
    AbsorbPrevious(s);
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               NumericValue(s.token(-2)) > 0;
      }))
    AbsorbPrevious(s);
  if (auto act418 = Rule(s, kProc, 418, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkNumeral && !EndsWith(s.token(-2), u"n");
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return CodesEnd(s, u"0501") && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               s.mark(-4, 4) == u"Nug1";
      }))
    s.PendingWord = u"of";
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kNoMark;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  return false;
}

// Modifiers, held verbs, the infinitive "to" and the closing rules of the
// run; true when a rule ended the word.
bool Link11ModifierInfinitiveRules(State& s) {
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !StartsWith(s.token(-2), u"ihm") && EndsWith(s.slot(-2), u" people");
      }))
    s.setSlot(-2, ReplaceClosing(s.slot(-2), u" people", u""));
  if (auto act423 = Rule(s, kProc, 423, [&] { return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier; })) {
    // "hyvin" before an adjective is "really".
    if (LowerIs(s.slot(-2), u"well")) s.setSlot(-2, u"really");
    if (LowerIs(s.token(-2), u"hyvin")) s.setSlot(-2, u"really");
  }
  if (auto act424 = Rule(s, kProc, 424, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               IsEntryOf(u" liian eri paljon hyvin ", s.token(-2));
      }))
    // The intensifier and its adjective are one word, coded later.
    MergeWithSeparator(s);
  if (auto act425 = Rule(s, kProc, 425,
           [&] { return IsEntryOf(u" do does did ", Cur(s)) && !s.HeldPhraseVerb.empty(); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() && s.CurrentClass > kClassName;
      })) {
    PlaceHeldPhraseVerbInPrevious(s);
  }
  if (auto act427 = Rule(s, kProc, 427, [&] {
        return !HasCode(s, kCodeNegation) && s.PendingWord == u"to" &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0;
      })) {
    AppendCode(s, u"03");
    SetCur(s, u"to " + Cur(s));
    return true;
  }
  if (auto act428 = Rule(s, kProc, 428, [&] {
        return s.CurrentToken == s.Headword && s.PendingWord.empty() && s.VerbForm == 0 &&
               s.CurrentClass == kClassVerb && s.genitive(-2) > 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act430 = Rule(s, kProc, 430,
           [&] { return CodesEnd(s, u"98") && s.PendingWord == s.TrackedPossessive; }))
    s.CurrentClass = kClassPhrase;
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  return false;
}

}  // namespace

bool Link11PerfectPrepositionRules(State& s) {
  return Link11PerfectAuxiliaryRules(s) || Link11InfinitiveCoordinationRules(s) ||
         Link11PendingPrepositionRules(s);
}

bool Link11NounPhraseMergeRules(State& s) {
  return Link11AbsorbedAgreementRules(s) || Link11NounPhraseJoinRules(s) ||
         Link11ModifierInfinitiveRules(s);
}

}  // namespace kelvor::fien
