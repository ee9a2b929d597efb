// Rules of the second link for word senses, verb forms and classes: "she"
// for a feminine antecedent, Finnish participles as English modifiers, a
// plural verb after a plural noun, "since" with a month and a year before
// "lähtien", the senses of "belief", "i lived", "threatens", "all", "month"
// and the pronoun "he", the classes of numbers and postpositions, and the
// pending word of an untranslated inessive and of "will be".
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_closing_steps.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// The word stands in the output as it was typed (the dictionary lacks it).
bool Untranslated(const State& s) { return SameLower(Cur(s), s.TypedWord); }

// The verb in the slot as its past participle, standing as a modifier.
void ParticipleAsModifier(State& s) {
  ConjugateEnglishVerb(s);
  s.CurrentClass = kClassModifier;
  s.VerbForm = 0;
}

// Pronouns, participles, re-coded neighbours and plural verbs; true when a
// rule ended the word.
bool ParticipleAndAgreementRules(State& s) {
  if (auto act1601 = Rule(s, kProc, 1601,
           [&] { return s.TrackedPossessive == u"her" && StartsWith(Cur(s), u"he "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"he ", u"she "));
  if (auto act1602 = Rule(s, kProc, 1602, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndingInList(u" ttua ttyä ", s.TypedWord, 4);
      }))
    ParticipleAsModifier(s);
  if (auto act1603 = Rule(s, kProc, 1603, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               Right(s.token(-2), 3) == u"sti" && EndsWith(s.slot(-2), u"ly");
      }))
    AbsorbPrevious(s);
  if (auto act1604 = Rule(s, kProc, 1604, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndingInList(u" nut nyt ", s.TypedWord, 3);
      }))
    ParticipleAsModifier(s);
  if (auto act1605 = Rule(s, kProc, 1605, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.PreviousPluralFlag == 0;
      }))
    AbsorbPrevious(s);
  if (auto act1606 = Rule(s, kProc, 1606, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               EndingInList(u" vat vät ", s.TypedWord, 3) && s.VerbForm == 0 &&
               s.PreviousPluralFlag > 0;
      })) {
    // The lookup's plain form is the plural one; only "be" needs "are".
    if (StartsWith(Cur(s), u"be ")) SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"are "));
    return FinishWith(s, u"03");
  }
  return false;
}

// Months before "lähtien" and fixed senses; true when a rule ended the word.
bool SenseRules(State& s) {
  if (auto act1607 = Rule(s, kProc, 1607, [&] {
        return NumericValue(s.token(2)) > 0 && IsEntryOf(s.MonthWords, Cur(s)) &&
               s.token(4) == u"lähtien";
      })) {
    // "toukokuu 2005 lähtien": "since may 2005".
    SetCur(s, u"since " + Cur(s) + u" " + s.token(2));
    s.SourceIndex += 4;
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1608 = Rule(s, kProc, 1608,
           [&] { return s.TargetIndex == 1 && Cur(s) == u"belief" && s.TypedWord == u"Uskon"; })) {
    SetCur(s, u"i believe");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1609 = Rule(s, kProc, 1609, [&] { return Cur(s) == u"i lived" && s.token(1) == u"- "; })) {
    SetCur(s, u"residential");
    s.CurrentClass = kClassNoun;
  }
  if (auto act1610 = Rule(s, kProc, 1610, [&] {
        return s.TargetIndex > 2 && s.mark(-2) == kMarkGenitive && Cur(s) == u"threatens";
      })) {
    SetCur(s, u"threats");
    return FinishWith(s, u"01");
  }
  if (auto act1611 = Rule(s, kProc, 1611, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassModifier && s.PendingWord == u"to be";
      })) {
    SetCur(s, u"to be " + Cur(s));
    s.CodeString = u"01";
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act1612 = Rule(s, kProc, 1612, [&] { return Cur(s) == u"threatens"; })) {
    s.PluralFlag = 1;
    return FinishWith(s, u"03");
  }
  return false;
}

// Classes, genitive flags, case and pending words; never ends the word.
void ClassAndFormRules(State& s) {
  if (auto act1613 = Rule(s, kProc, 1613, [&] { return NumericValue(Cur(s)) > 0; }))
    s.CurrentClass = kClassModifier;
  if (auto act1614 = Rule(s, kProc, 1614, [&] {
        return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() && s.genitive(0) > 0;
      }))
    s.setGenitive(0, 0);
  if (auto act1615 = Rule(s, kProc, 1615, [&] { return IsEntryOf(s.FinnishPostpositions, s.Headword); }))
    s.CurrentClass = kClassAdposition;
  if (auto act1616 = Rule(s, kProc, 1616,
           [&] { return EndsWith(Cur(s), u" all") && Right(s.TypedWord, 4) == u"koko"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" all", u" size"));
  if (const RuleScope acts1617(s); acts1617.When(
          Rule(s, kProc, 1617,
               [&] { return FirstBlank(Cur(s)) == 0 && NotUpperStart(s.TypedWord); }) &&
          // Unlike 1617, keeps the capitals English writes however the word was typed: a proper-name reading ("turkuun": Turku, not "turku"), a word typed with a capital inside ("al-Assadin"), an abbreviation the dictionary gives ("kansanedustajia": MPs, not "mps").
          !Rule(s, kProc, 90007,
                [&] {
                  const std::u16string head = Left(Cur(s), 2);
                  const bool abbreviation =
                      Len(head) == 2 && Upper(head) == head && !LowerIs(head, head);
                  return !LowerIs(s.TypedWord, s.TypedWord) || abbreviation ||
                         s.CurrentClass == kClassName;
                }) &&
          // Unlike 1617, keeps the capital of a language, which English writes with one however Finnish types it ("ruotsia": Swedish, not "swedish").
          !Rule(s, kProc, 90003, [&] { return IsEntryOf(s.LanguageNames, Lower(Cur(s))); })))
    SetCur(s, Lower(Cur(s)));
  if (auto act1618 = Rule(s, kProc, 1618, [&] { return LowerIs(s.token(0), u"he"); })) SetCur(s, u"they");
  if (auto act1619 = Rule(s, kProc, 1619, [&] { return StartsWith(s.TypedWord, u"K") && Cur(s) == u"month"; }))
    SetCur(s, u"moon");
  if (auto act1620 = Rule(s, kProc, 1620,
           [&] { return s.CurrentClass == kClassGenitiveEntry && Cur(s) == u"carried out"; })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act1621 = Rule(s, kProc, 1621, [&] {
        return Untranslated(s) && s.PendingWord.empty() && !s.Headword.empty() &&
               !LowerIs(s.TypedWord, s.Headword) && EndsWith(Cur(s), u"issa");
      })) {
    // An inessive whose base the lookup found but could not translate: the
    // name without its ending, after "in". A word no lookup found at all
    // (no headword) is copied as typed.
    SetCur(s, ReplaceAll(Cur(s), u"issa", u""));
    s.PendingWord = u"in";
  }
  if (auto act1622 = Rule(s, kProc, 1622, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"will be" && s.VerbForm > 0;
      }))
    s.PendingWord = u"is";
}

}  // namespace

bool SenseAndClassRules(State& s) {
  if (ParticipleAndAgreementRules(s) || SenseRules(s)) return true;
  ClassAndFormRules(s);
  return false;
}

}  // namespace kelvor::fien
