// Second-link rules for a title or a first name joined with the capitalised
// name after it, "do" turned into "have" before a past participle, dates
// from a numeral, a month and a year, "to the beginning of" a month, "after"
// and "towards" as postpositions, clock times masked against the phrase
// tables, the thousands separator of a number, and the classes and marks of
// numerals.
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_opening_rules.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

constexpr char16_t kNoBreakSpace = u'\u00A0';

// The previous source word is a first name of either list.
bool AfterFirstName(const State& s) {
  const std::u16string first = Lower(s.token(-2));
  return IsEntryOf(s.MaleFirstNames, first) || IsEntryOf(s.FemaleFirstNames, first);
}

// Position of the first no-break space of text when a digit stands on both
// sides of it; 0 otherwise.
long DigitGroupSeparator(std::u16string_view text) {
  const long p = Find(text, std::u16string_view(&kNoBreakSpace, 1));
  if (p <= 1 || p >= Len(text)) return 0;
  return IsDigit(text[p - 2]) && IsDigit(text[p]) ? p : 0;
}

// Names, perfects and months; true when a rule ended the word.
bool NameAndMonthRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && IsEntryOf(s.TitleWords, s.token(-2));
      })) {
    // "presidentti Niinistö": one name slot.
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.PendingWord.empty() &&
               AfterFirstName(s);
      })) {
    // The whole name is a genitive when the surname is one.
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    s.setGenitive(0, s.genitive(2));
    return true;
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               Contains(s.slot(-2), u" do ");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" do ", u" have "));
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.MonthWords, Cur(s)) &&
               NumericValue(s.token(2)) > 0;
      })) {
    // "5." + "toukokuuta" + "2020": one date slot, a noun; the year is taken.
    FoldIntoPrevious(s, s.slot(-2) + u" " + Cur(s) + u" " + s.token(2));
    s.SourceIndex += 2;
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act605 = Rule(s, kProc, 605,
           [&] { return IsEntryOf(s.MonthWords, Cur(s)) && s.token(2) == u"alkuun"; })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"to the beginning of " + Cur(s));
    s.SourceIndex += 2;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act606 = Rule(s, kProc, 606, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.TypedWord != s.Headword && s.mark(-4, 4) == u"  pt";
      }))
    AbsorbPrevious(s);
  return false;
}

// Postpositions, clock times and numbers; true when a rule ended the word.
bool PostpositionAndNumberRules(State& s) {
  if (auto act607 = Rule(s, kProc, 607,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"after" && s.mark(-2) == kMarkGenitive; }))
    s.CurrentClass = kClassAdposition;
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"towards" && s.PreviousPendingWord.empty();
      })) {
    // "kaupunkia kohti": "towards the city".
    FoldIntoPrevious(s, u"towards the " + s.slot(-2));
    return true;
  }
  if (auto act609 = Rule(s, kProc, 609, [&] { return Cur(s) == u"to the disputed"; })) {
    SetCur(s, u"disputed");
    s.PendingWord = u"to";
    s.CurrentClass = kClassModifier;
  }
  if (auto act610 = Rule(s, kProc, 610, [&] { return EndsWith(Cur(s), u"'o clock"); })) {
    // Masked so that the phrase tables leave the time alone; the last
    // table writes " clock" back.
    s.CurrentClass = kClassName;
    SetCur(s, ReplaceWholeWords(Cur(s), u" clock", u" slock"));
  }
  if (auto act611 = Rule(s, kProc, 611, [&] { return DigitGroupSeparator(Cur(s)) > 0; })) {
    // "1 000" with a no-break space: "1,000"; only the first group.
    std::u16string t = Cur(s);
    t[DigitGroupSeparator(t) - 1] = u',';
    SetCur(s, t);
  }
  if (auto act612 = Rule(s, kProc, 612, [&] { return IsEntryOf(s.NumberWords, Cur(s)); }))
    SetMarkRel(s, 0, kMarkNumeral);
  if (auto act613 = Rule(s, kProc, 613, [&] { return IsNounClass(s.CurrentClass) && EndsInDigit(Cur(s)); }))
    s.CurrentClass = kClassModifier;
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return CodesEnd(s, u"05") && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n");
      })) {
    ReadAsGenitiveModifierWithout(s, u"to be ");
  }
  return false;
}

}  // namespace

bool ClockTimeAfterNumber(State& s) {
  // Added: "aikaan" after a number word is the time of day it names ("kolmen aikaan", "viiden
  // aikaan", "huomenna kahdeksan aikaan": at about three), which the rules that finish the
  // number first as a count or a genitive modifier left as two words ("Tulen viiden aikaan."
  // gave "I come five around.", now "I come at about five.").
  if (auto act90072 = Rule(s, kProc, 90072, [&] {
        return s.TargetIndex > 2 && s.token(0) == u"aikaan" && s.token(-1) == u" " &&
               IsEntryOf(s.NumberWords, LowerCased(s.slot(-2))) &&
               (s.SourceIndex < 5 || !IsEntryOf(u" kello klo ", LowerCased(s.token(-4))));
      })) {
    const std::u16string at = BeginsWithCapital(s.slot(-2)) ? u"At about " : u"at about ";
    FoldIntoPrevious(s, at + Lower(s.slot(-2)));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  return false;
}

bool TitleMonthAndNumberRules(State& s) {
  return NameAndMonthRules(s) || PostpositionAndNumberRules(s);
}

}  // namespace kelvor::fien
