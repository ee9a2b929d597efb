// Link-6 rules for nouns after a genitive (joined to a name, with "'s", or
// behind "of the"), articles and possessive determiners before the previous
// word, two verbs in a row, the plural of verbs after number words and a
// handful of fixed word senses.
#include <string>
#include <utility>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link6/link6_actions.h"
#include "fi_en/link6/link6_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink6Proc;

// The subject pronouns of the possessive determiners ("my" gives "i").
constexpr std::pair<std::u16string_view, std::u16string_view> kLink6SubjectOfPossessive[] = {
    {u"my", u"i"}, {u"your", u"you"}, {u"our", u"we"}, {u"their", u"they"}, {u"his", u"he"}};

// Genitive joins, possessives and articles; true when a rule ended the word.
bool Link6GenitiveJoinRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return s.TargetIndex == 1 && Cur(s) == u"probably" && BeginsWithCapital(s.token(2));
      }))
    // "Kai" opening a sentence before a surname is the first name.
    SetCur(s, u"kai   ");
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return s.CodeString == u"0103" && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4) == kMarkPreposition &&
               EndsWith(s.slot(-2), u"ing");
      }))
    SetMarkRel(s, -2, kMarkPastParticiple);
  if (auto act304 = Rule(s, kProc, 304,
           [&] { return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0; })) {
    // No "a"/"an" before a plural.
    for (const std::u16string_view article : {u"a ", u"an "}) {
      const std::u16string previous = s.slot(-2);
      if (StartsWith(previous, article) || Contains(previous, u" " + std::u16string(article)))
        s.setSlot(-2, ReplaceWholeWords(previous, article, u""));
    }
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act306 = Rule(s, kProc, 306, [&] { return Contains(Cur(s), u"'s ") && !s.PendingWord.empty(); })) {
    return FinishAfterPendingWord(s, u"01");
  }
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.HeldPhraseVerb.empty() && s.HeldVerb.empty() && !FiniteVerbTranslation(Cur(s));
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return Cur(s) == u"researcher" && s.genitive(0) == 0 && s.PendingWord.empty() &&
               BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act309 = Rule(s, kProc, 309,
           [&] { return s.TargetIndex == 1 && s.CurrentClass == kClassAdposition; })) {
    s.CodeString = kCodeAbsorbed;
    return true;
  }
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act312 = Rule(s, kProc, 312, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act313 = Rule(s, kProc, 313, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && Cur(s) == u"support" &&
               s.token(0) == u"tukea" && s.mark(-2) == kMarkGenitive;
      }))
    s.CurrentClass = kClassNoun;
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty() && s.mark(-2) == kMarkGenitive &&
               BeginsWithCapital(s.slot(-2)) && !Contains(s.slot(-2), u"'s");
      })) {
    s.setSlot(-2, s.slot(-2) + std::u16string(PossessiveEnding(s)));
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetMarkRel(s, 0, kNoMark);
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return s.TargetIndex > 2 && s.genitive(0) > 0 && s.slot(-2) == u"more" &&
               s.token(-2) == u"lisää";
      }))
    s.setSlot(-2, u"increases");
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    if (EndsWith(s.slot(-2), u" coming")) s.setSlot(-2, u"should");
    for (const auto& [possessive, subject] : kLink6SubjectOfPossessive)
      if (s.slot(-4) == possessive) s.setSlot(-4, subject);
  }
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty() && s.PreviousPluralFlag > 0 &&
               s.mark(-2) == kMarkGenitive && NotUpperStart(s.slot(-2));
      })) {
    // "the roof of the houses".
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" of the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.slot(-1) == u", " && s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord;
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" to " + Cur(s));
    return true;
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return Contains(s.TypedWord, u"-") && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty() && s.genitive(0) == 0 && s.PluralFlag > 0;
      })) {
    return FinishPluralisedWith(s, u"01");
  }
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    // A genitive after a noun is coded as a noun and marked; it ends here.
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    return true;
  }
  return false;
}

// Verb pairs, names, fixed senses and prepositional phrases; true when a
// rule ended the word.
bool Link6VerbPairSenseRules(State& s) {
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return s.CodeString == u"05" && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               EndsWith(s.token(-2), u"sti");
      })) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    AppendCode(s, u"03");
    SetCur(s, u"is " + Cur(s));
    return true;
  }
  const int auxiliary = AuxiliarySlot(s);
  if (auto act323 = Rule(s, kProc, 323,
           [&] { return auxiliary > 0 && s.CurrentClass == kClassVerb && s.VerbForm > 1; })) {
    if (s.slotAt(auxiliary) == u"is not") s.setSlotAt(auxiliary, u"has not");
    if (s.slotAt(auxiliary) == u"are not") s.setSlotAt(auxiliary, u"have not");
  }
  if (auto act324 = Rule(s, kProc, 324, [&] { return IsNounClass(s.CurrentClass); })) {
    if (IsEntryOf(s.MaleFirstNames, LowerCased(Cur(s)))) s.TrackedPossessive = u"his";
    if (IsEntryOf(s.FemaleFirstNames, LowerCased(Cur(s)))) s.TrackedPossessive = u"her";
  }
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return CodesEnd(s, u"05") && StartsWith(Cur(s), u"was ") &&
               IsEntryOf(s.NumberWords, LowerCased(s.slot(-2)));
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  if (auto act326 = Rule(s, kProc, 326, [&] { return true; })) FixPerceptionVerb(s);
  if (auto act327 = Rule(s, kProc, 327, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && StartsWith(s.slot(-2), u"have ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"have ", u"are "));
  if (auto act328 = Rule(s, kProc, 328, [&] { return s.TargetIndex == 3; })) {
    if (LowerIs(s.slot(-2), u"such")) s.setSlot(-2, u"This is how");
    if (StartsWith(s.slotAt(1), u"As ")) SetCodeAt(s, 1, kCodeAbsorbed);
  }
  if (auto act329 = Rule(s, kProc, 329, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PluralFlag > 0 && s.slot(-2) == u"next" &&
               s.token(-2) == u"seuraavat";
      })) {
    s.setSlot(-2, u"follow");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act330 = Rule(s, kProc, 330, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"when" && s.CurrentClass == kClassVerb &&
               s.PluralFlag == 1 && s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, u"when a " + s.slot(-2));
    PluraliseEnglishNoun(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act331 = Rule(s, kProc, 331, [&] {
        return CodesEnd(s, u"0388") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               StartsWith(s.slot(-4), u"is ") && s.slot(-2) == u"and";
      })) {
    s.IngFormFlag = 1;
    return FinishAsIngForm(s);
  }
  if (auto act332 = Rule(s, kProc, 332, [&] {
        return CodesEnd(s, u"88") && !s.PreviousPendingWord.empty() && s.mark(-2) == kMarkGenitive;
      }))
    SetMarkRel(s, -2, kMarkPreposition);
  if (auto act333 = Rule(s, kProc, 333, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && BeginsWithCapital(s.token(-2));
      })) {
    return FinishMatchedFoldedWithSeparatorMarked(s, kMarkGenitive);
  }
  if (auto act334 = Rule(s, kProc, 334, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassPhrase && s.mark(-2) == kMarkNumeral;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act335 = Rule(s, kProc, 335, [&] { return Cur(s) == u"is returning" && s.token(1) != u" "; }))
    SetCur(s, u"is burning");
  if (auto act336 = Rule(s, kProc, 336, [&] { return Cur(s) == u"anna" && NegationSlot(s) > 0; })) {
    SetCur(s, u"give");
    s.CurrentClass = kClassVerb;
  }
  if (auto act337 = Rule(s, kProc, 337, [&] {
        return CodesEnd(s, u"01") && TrimView(s.token(1)) == u")" && TrimView(s.token(-1)) == u"(";
      })) {
    // "the World Health Organisation (WHO)".
    FoldIntoPrevious(s, s.slot(-2) + u" (" + Upper(Cur(s)) + u")");
    s.setSeparator(u" ");
    return true;
  }
  if (auto act338 = Rule(s, kProc, 338, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassOther &&
               OpensWithCasePreposition(s, Cur(s)) &&
               !IsEntryOf(u" almost different whole all last next still yet much many ",
                          LowerKeepingNames(s, s.slot(-2)));
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act339 = Rule(s, kProc, 339, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u" part");
      }))
    s.setSlot(-2, s.slot(-2) + u" of");
  if (auto act340 = Rule(s, kProc, 340, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               s.slot(-1) == u" " && StartsWith(s.slot(-2), u"is ") && s.PendingWord != u"was";
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is ", u"has "));
  return false;
}

}  // namespace

bool Link6GenitivePossessiveRules(State& s) {
  return Link6GenitiveJoinRules(s) || Link6VerbPairSenseRules(s);
}

}  // namespace kelvor::fien
