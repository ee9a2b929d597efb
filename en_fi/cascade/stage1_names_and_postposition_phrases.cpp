// First-stage rules on names after "The", the negation before "olisi",
// single-word and flag repairs, the empty separator slot, "have" questions,
// "I am" + -ing, possessive determiners, and the phrases around a Finnish
// postposition or an English preposition still waiting for its case. The
// group ends with the first code census of the stage.
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// The mark of a capitalised English word kept as typed after "The".
constexpr std::u16string_view kMarkName = u"TT";

}  // namespace

bool NameNegatedOlisiAndSuffixRules(State& s, Stage1Call& call) {
  // A capitalised noun after a name joins it.
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && TypedCapitalised(s) &&
               s.mark(-2) == kMarkName;
      })) {
    CapitaliseCurrent(s);
    MergeWithBlank(s);
  }
  // A capitalised word after "The" is a name, kept as typed.
  if (auto act402 = Rule(s, kProc, 402,
           [&] { return s.TargetIndex > 2 && TypedCapitalised(s) && s.token(-2) == u"The"; })) {
    SetCur(s, s.TypedWord);
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkName);
    return true;
  }
  // "would not": the negation, and the next word step takes "would".
  if (auto act403 = Rule(s, kProc, 403, [&] { return Cur(s) == u"olisi" && s.token(2) == u"not"; })) {
    SetCur(s, u"ei");
    s.setToken(2, u"would");
  }
  // Added beside the rule above: "would never" is the negation with
  // "koskaan", and the conditional verb after it ("En koskaan tekisi sitä";
  // it gave "Minä olisin ei koskaan tehdä sitä").
  if (auto act90089 = Rule(s, kProc, 90089, [&] { return Cur(s) == u"olisi" && s.token(2) == u"never"; })) {
    SetCur(s, u"ei koskaan");
    s.setToken(2, u"would");
  }
  if (auto act404 = Rule(s, kProc, 404, [&] { return s.Headword == u"speech" && s.token(2) == u"on"; }))
    s.setToken(2, u"from");
  // A word found as typed is no plural.
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.Headword == s.TypedWord;
      }))
    s.PluralFlag = 0;
  if (auto act406 = Rule(s, kProc, 406, [&] { return s.TargetIndex > 1 && s.slot(-1).empty(); }))
    s.setSlot(-1, s.token(-1));
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return s.CurrentClass == kClassVerb && s.SourceIndex > 3 && s.VerbForm == 0 &&
               EndsWith(s.slot(-2), u" ei");
      }))
    s.VerbForm = 2;
  if (auto act408 = Rule(s, kProc, 408, [&] { return Cur(s) == u"varaan"; }))
    s.CurrentClass = kClassFinnishPostposition;
  // Every word passes the "have" question rewrite; it ends no word.
  if (auto act409 = Rule(s, kProc, 409, [] { return true; })) RewriteHaveQuestion(s);
  // Added before the next rule: the -ing form after a subject and "be" found
  // as one headword ("i am", "he is") is the progressive, a present, not the
  // past that the "have" rewrite chose ("He is sleeping." gave "He nukkui.").
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing") && Contains(s.PreviousHeadword, u" ");
      }))
    s.VerbForm = 0;
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing") && Contains(s.PreviousHeadword, u" ");
      })) {
    if (WordEnded(s, RewriteIAm(s))) return true;
  }
  if (auto act411 = Rule(s, kProc, 411, [&] { return FindCode(s, u"98") > 0; })) {
    if (WordEnded(s, AttachPossessiveSuffixToNoun(s))) return true;
  }
  // Added: a plural noun that took its possessive suffix just now ("my friends", its determiner and it coded "8888") and opens the clause is the subject of the main verb after it (a modal is left to its own rules), which gets the noun's code "01" back so that the verb rules give the verb its person; else the past became a participle and the present stayed an infinitive ("Lapsemme nukkua", "Ystävänsä tullut").
  if (auto act90034 = Rule(s, kProc, 90034, [&] {
        return CodesEnd(s, u"8888") && s.CurrentClass == kClassVerb && s.mark(-2) == kMarkPlural &&
               s.SourceIndex > 4 &&
               InWordList(u" my your our their his her its ", Lower(s.token(-4))) &&
               FindCode(s, u"03") == 0 && FindCode(s, u"95") == 0 &&
               !InWordList(u" can could may might must shall should will would ", Lower(s.token(0)));
      }))
    SetCodeAt(s, s.TargetIndex - 2, u"01");
  if (auto act412 = Rule(s, kProc, 412,
           [&] { return CodesEnd(s, u"01") && s.TypedWord == u"run" && s.VerbForm == 2; }))
    s.VerbForm = 0;
  // A noun after a postposition before "of": its genitive, the "of" consumed.
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) && s.token(2) == u"of";
      })) {
    InflectNounGenitive(s, call.NewSlot);
    s.SourceIndex += 2;
    return FinishWith(s, u"01");
  }
  if (auto act414 = Rule(s, kProc, 414, [&] { return CodesEnd(s, u"9001") && Cur(s) == u"ja"; })) {
    FoldConjunction(s);
    return true;
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass) && s.token(1) != u" ";
      })) {
    if (WordEnded(s, InflectPrepositionalPhrase(s))) return true;
  }
  // A postposition, its noun and an adjective or verb: the noun goes first.
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return CodesEnd(s, u"6101") &&
               (s.CurrentClass == kClassModifier || s.CurrentClass == kClassVerb);
      })) {
    SwapSlots(s, 4);
    CodeAtSlot(s, -4, u"8888");
    SetMarkAt(s, s.TargetIndex - 4, u"    ");
    if (s.CurrentClass == kClassModifier) {
      AppendCode(s, u"05");
      return true;
    }
  }
  TakeCodeCensus(s, call, true);
  return false;
}

}  // namespace kelvor::enfi
