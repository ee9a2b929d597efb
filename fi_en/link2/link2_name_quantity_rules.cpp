// Second-link rules for two genitives joined by "and", numerals and "one" as
// modifiers, "she" for a subject whose possessive is "her", a verb after a
// singular noun phrase, a capitalised word that continues a proper name,
// quantity nouns that take " of", nouns joined by a hyphen and a comma, and
// re-codings of the previous word that steer the later rules.
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_opening_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_form_tables.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// Nouns of quantity that take " of" before the noun they count.
constexpr char16_t kQuantityNouns[] =
    u" heap plenty portion group groups amount amounts dozen dozens tens hundreds thousands"
    u" millions billions ";

// A verb after "the rest of": the " of" waited for a noun that did not come.
bool OfToDrop(const State& s) {
  return s.CurrentClass == kClassVerb && EndsWith(s.slot(-2), u" of");
}
// A quantity noun before a noun or modifier takes " of".
bool OfToAdd(const State& s) {
  if (!(IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier) || !s.PendingWord.empty())
    return false;
  const std::u16string before = s.slot(-2);
  return EndsWith(before, u" group") || EndsWith(before, u" portion") ||
         IsEntryOf(kQuantityNouns, LowerCased(before));
}

// Genitives, numerals and verbs; true when a rule ended the word.
bool CoordinationAndAgreementRules(State& s) {
  if (JoinGenitivesWithAnd(s, kProc, 401)) return true;
  if (auto act402 = Rule(s, kProc, 402,
           [&] { return NumericValue(Cur(s)) > 0 && s.CurrentClass != kClassGenitiveEntry; }))
    s.CurrentClass = kClassModifier;
  if (auto act403 = Rule(s, kProc, 403, [&] { return Cur(s) == u"one"; })) s.CurrentClass = kClassModifier;
  if (auto act404 = Rule(s, kProc, 404,
           [&] { return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"she " + Mid(Cur(s), 4));
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return Cur(s) == u"have been" && s.PreviousClass == kClassNoun && s.PreviousPluralFlag == 0;
      }))
    SetCur(s, u"has been");
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.token(0) != s.Headword && s.PluralFlag == 0 &&
               s.token(1) == u" " && NumericValue(s.token(2)) == 0 && BeginsWithCapital(s.token(2));
      }))
    s.CurrentClass = kClassPhrase;
  // Departs from the next rule where the capitalised word before a superlative is its genitive, the owner of the phrase ("Suomen suurin kaupunki"): the owner keeps "'s" when it is absorbed, where it lost its genitive ("Finland biggest city").
  if (auto act90065 = Rule(s, kProc, 90065, [&] {
        const std::u16string& degree = Cur(s);
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2)) &&
               !Contains(s.slot(-2), u" ") && !EndsWith(s.slot(-2), u"'s") &&
               (EndsWith(degree, u"est") || StartsWith(degree, u"most ") || degree == u"worst");
      }))
    s.setSlot(-2, s.slot(-2) + u"'s");
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty() && BeginsWithCapital(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      }))
    AbsorbPrevious(s);
  // Departs from 409 below, which gives a verb after a noun phrase of several words its third person: the phrase is the subject of a question opened by a modal ("Voisiko ystäväsi auttaa minua?", "Voisiko vanha ystäväsi auttaa?"), whose verb is bare, where 409 gave "Could your friend helps me".
  if (auto act90005 = Rule(s, kProc, 90005, [&] {
        return CodesEnd(s, u"01") && GetCodeAt(s, 1) == u"95" && NounPhraseAfterOpeningWord(s) &&
               s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               InWordList(u" can could may might must should ", Lower(s.slotAt(1)));
      }))
    return FinishWith(s, u"03");
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.PreviousPluralFlag == 0 && Contains(s.slot(-2), u" ");
      })) {
    // "the old house" + "stand": "stands".
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  return false;
}

// Names, hyphen-comma pairs and quantity nouns; true when a rule ended the
// word.
bool NameAndQuantityNounRules(State& s) {
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               (s.genitive(0) > 0 || !s.PendingWord.empty()) && BeginsWithCapital(s.token(0)) &&
               BeginsWithCapital(s.token(-2)) && SameLower(s.PreviousHeadword, s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    if (s.PendingWord.empty()) {
      SetMarkRel(s, 0, kMarkGenitive);
    } else {
      SetCur(s, s.PendingWord + u" " + Cur(s));
      SetMarkRel(s, 0, kMarkPreposition);
    }
    return true;
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"separate" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"resignation");
    s.CurrentClass = kClassNoun;
  }
  // A CodeString too short to end in "01" does not end in it.
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return !CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.token(1) == u"-, ";
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return s.TargetIndex > 2 && s.genitive(0) == 0 && (OfToDrop(s) || OfToAdd(s));
      })) {
    if (OfToDrop(s)) s.setSlot(-2, Left(s.slot(-2), Len(s.slot(-2)) - 3));
    if (OfToAdd(s)) s.setSlot(-2, s.slot(-2) + u" of");
  }
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.token(-1) == u"-,";
      })) {
    return FinishMatchedFoldedAfter(s, u", ");
  }
  // A noun after "has" / "had" takes no article when it is a partitive or a
  // plural ("has money", "had books"); a singular in its base form is one
  // whole thing owned and gets its article here ("had a car"), as a noun
  // after "is" / "was" does.
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && IsEntryOf(u" has had ", Right(s.slot(-2), 3));
      })) {
    if (s.PluralFlag > 0 || !SameLower(s.TypedWord, s.Headword)) {
      s.CurrentClass = kClassPhrase;
    } else {
      MatchCapitalisationAndPlural(s);
      SetCur(s, std::u16string(IndefiniteArticleFor(Lower(Cur(s)))) + u" " + Cur(s));
      AppendCode(s, u"01");
      return true;
    }
  }
  return false;
}

}  // namespace

bool NameAndQuantityRules(State& s) {
  return CoordinationAndAgreementRules(s) || NameAndQuantityNounRules(s);
}

}  // namespace kelvor::fien
