// Chain-head rules for past tenses after a prepositional slot, the phrases
// "and not" and "that not" split into a word and a negation slot, numbers
// and number words, proper names of several capitalised words; then word
// senses from the Finnish source, coordination with "ja", clause
// reordering, month names with their day, and "not" moved from an earlier
// Finnish negative verb onto a conditional or a modal.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;
// A capitalised noun that a further capitalised word follows.
constexpr std::u16string_view kMarkNamePart = u"pn";

// The conjunction keeps the current slot (code "88"); "not" takes the next
// word slot with the negation code, where the negation rules find it.
void SplitOffNot(State& s, std::u16string_view conjunction) {
  SplitIntoTwoSlots(s, conjunction, u"not", u"8878");
}

bool EndsInDigit(std::u16string_view t) { return !t.empty() && IsDigit(t.back()); }

// Past tenses, split negations, numbers and names; true when a rule
// stopped.
bool SplitNegationRules(State& s) {
  if (auto act1801 = Rule(s, kProc, 1801, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkPreposition;
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act1802 = Rule(s, kProc, 1802, [&] { return Cur(s) == u"and not"; })) {
    SplitOffNot(s, u"and");
    return true;
  }
  if (auto act1803 = Rule(s, kProc, 1803,
           [&] { return Cur(s) == u"that not" || s.PendingWord == u"in order to"; })) {
    if (Cur(s) == u"that not") {
      SplitOffNot(s, u"that");
      return true;
    }
    SetCur(s, u"in order to " + Cur(s));
    s.PendingWord.clear();
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1804 = Rule(s, kProc, 1804, [&] {
        return CodesEnd(s, u"7805") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    // Departs from 1804: a person's own "do not" ("en", "emme", "eivät") stays, where "does not" gave "I does not".
    if (const RuleScope acts90016(s);
        acts90016.When(!Rule(s, kProc, 90016, [&] { return LowerIs(s.slot(-4), u"do not"); })))
      s.setSlot(-4, u"does not");
    SetCodeRel(s, -4, kCodeAbsorbed);
    return FinishWith(s, u"03");
  }
  if (auto act1805 = Rule(s, kProc, 1805, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               NumericValue(s.TypedWord) > 0;
      })) {
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act1806 = Rule(s, kProc, 1806, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               IsEntryOf(s.NumberWords, Cur(s));
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1807 = Rule(s, kProc, 1807, [&] {
        return CodesEnd(s, u"0388") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishMatchedWith(s, kCodeAbsorbed);
  }
  if (auto act1808 = Rule(s, kProc, 1808, [&] {
        return CodesEnd(s, u"0101") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkNamePart;
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithBlank(s);
  }
  if (auto act1809 = Rule(s, kProc, 1809, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               LowerIs(Cur(s), s.Headword) && s.mark(-2) == kMarkPreposition &&
               s.token(1) == u" " && BeginsWithCapital(s.token(2));
      })) {
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkNamePart);
    return true;
  }
  if (auto act1810 = Rule(s, kProc, 1810, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               LowerIs(s.TypedWord, s.Headword) && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishAsToInfinitive(s);
  }
  // Departs from 1811 where the separator is only the closing quote of a
  // quoted subject and the verb's form is also its infinitive (typed as its
  // headword, in -a or -ä): absorbed, it read as "to" and the infinitive
  // ('"Nokia" kehittää uutta puhelinta.' gave '"Nokia" to develop a new
  // telephone.', now '"Nokia" develops ...'), so it keeps its own reading, as
  // after a blank. Any other verb form comes out right through 1811.
  if (auto act100004 = Rule(s, kProc, 100004, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.slot(-1) == u"\" " &&
               LowerIs(s.TypedWord, s.Headword) && EndingInList(u" a ä ", Lower(s.TypedWord), 1);
      })) {
    // The verb is coded by the rules after this one, as after a blank.
  } else if (auto act1811 = Rule(s, kProc, 1811, [&] {
               return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.slot(-1) != u" ";
             })) {
    AbsorbPrevious(s);
  }
  if (auto act1812 = Rule(s, kProc, 1812, [&] { return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0; }))
    SetCur(s, ReplaceAll(Cur(s), u" its ", u" their "));
  // Departs from 1813 below, which reads a capitalised word after a genitive as the name it owns: the word opens a bracket typed between the genitive and its postposition, and explains the genitive ("Suuren yrityksen (EU) mukaan talous kasvaa." gave "Big company (EU) according to economy grows."; now "According to big company (EU), economy grows.").
  const RuleScope acts100009(s);
  const bool explained = Rule(s, kProc, 100009, [&] {
    return s.genitive(0) > 0 && IsNounClass(s.CurrentClass) && BracketBeforePostpositionFollows(s);
  });
  if (auto act1813 = !explained ? Rule(s, kProc, 1813, [&] {
        return NotUpperStart(s.TypedWord) && s.genitive(0) > 0 && IsNounClass(s.CurrentClass) &&
               NumericValue(s.token(2)) == 0 && BeginsWithCapital(s.token(2));
      }) : RuleNotTried()) {
    return FinishMatchedWith(s, kCodeAbsorbed);
  }
  return false;
}

// Word senses and coordination; true when a rule stopped.
bool SenseAndCoordinationRules(State& s) {
  if (auto act1901 = Rule(s, kProc, 1901, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord == u"as" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, u"as " + s.slot(-2));
    s.PendingWord.clear();
  }
  if (auto act1902 = Rule(s, kProc, 1902, [&] {
        return CodesEnd(s, u"88") && Cur(s) == u"company" && s.TypedWord == u"seuraa";
      })) {
    ReadAsThirdPersonVerb(s, u"follow");
  }
  if (auto act1903 = Rule(s, kProc, 1903, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"supported" && s.token(0) == u"tukema" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"supported by");
    s.CurrentClass = kClassAdposition;
  }
  // Departs from rule 1904 below, which leaves a verb found as typed after "which" in its base form ("Tyttö, joka laulaa": "which sing"): after the subject "joka" the form is its third person singular, and takes the -s ("which sings").
  if (auto act90025 = Rule(s, kProc, 90025, [&] {
        return s.Headword == s.TypedWord && s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               s.slot(-2) == u"which" && LowerIs(s.token(-2), u"joka");
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act1904 = Rule(s, kProc, 1904, [&] {
        return s.Headword == s.TypedWord && s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               s.slot(-2) == u"which";
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act1905 = Rule(s, kProc, 1905, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty() && !EndsWith(s.token(0), u"sti") &&
               EndsWith(s.token(-2), u"lisen") && !EndsWith(s.slot(-2), u"y");
      }))
    s.setSlot(-2, s.slot(-2) + u"ly");
  if (auto act1906 = Rule(s, kProc, 1906, [&] {
        return EndingInList(u" misesta misestä ", s.token(0), 7) && CodesEnd(s, u"01") &&
               EndsWith(Cur(s), u"ing") && s.genitive(-2) > 0;
      })) {
    s.setSlot(-2, u"for the " + s.slot(-2) + (s.PreviousPluralFlag > 0 ? u"'" : u"'s"));
    AppendCode(s, kCodeAbsorbed);
    s.setSeparator(u", ");
    return true;
  }
  if (auto act1907 = Rule(s, kProc, 1907, [&] {
        return CodesEnd(s, u"01") &&
               IsEntryOf(u" my your our their his her its ", s.PreviousPendingWord);
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act1908 = Rule(s, kProc, 1908, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"head" && s.token(0) == u"suuntaa" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"direction");
    s.CurrentClass = kClassNoun;
  }
  if (auto act1909 = Rule(s, kProc, 1909, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               (StartsWith(s.slot(-2), u"in ") || StartsWith(s.slot(-2), u"to "));
      })) {
    if (StartsWith(s.slot(-2), u"in ")) AbsorbPrevious(s);
    if (StartsWith(s.slot(-2), u"to ")) {
      MatchCapitalisationAndPlural(s);
      SetCur(s, u"from " + Cur(s));
      AppendCode(s, u"01");
      return true;
    }
  }
  if (auto act1910 = Rule(s, kProc, 1910, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.token(1) == u" " &&
               s.token(2) == u"ja" && s.PendingWord.empty() && !s.PreviousPendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    SetCur(s, Cur(s) + u" and");
    s.SourceIndex += 2;
    return true;
  }
  if (auto act1911 = Rule(s, kProc, 1911, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act1912 = Rule(s, kProc, 1912, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"on the head" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"at the end of");
    s.CurrentClass = kClassAdposition;
  }
  return false;
}

// Reordering, months and negated modals; true when a rule stopped.
bool ReorderAndModalRules(State& s) {
  if (auto act1913 = Rule(s, kProc, 1913, [&] {
        return CodesEnd(s, u"0101") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.mark(-4, 4) == u"pr  " && EndsWith(s.slot(-2), u" and");
      })) {
    // Object first in Finnish: "the father and mother" + "the bread".
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act1914 = Rule(s, kProc, 1914, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition &&
               IsNounClass(s.PreviousClass);
      })) {
    FoldWithBlank(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act1915 = Rule(s, kProc, 1915, [&] { return Contains(Cur(s), u" their "); }))
    SetCur(s, ReplaceAll(Cur(s), u" their ", u" the "));
  if (auto act1916 = Rule(s, kProc, 1916, [&] {
        return s.genitive(0) > 0 && IsEntryOf(s.MonthWords, Cur(s)) && EndsInDigit(s.token(2));
      })) {
    // "may 5".
    JoinNextSourceWord(s);
  }
  // The slot of an earlier Finnish negative verb, taken before either rule
  // changes the codes.
  const int negation = FirstCodeSlot(s, kCodeNegation);
  if (auto act1917 = Rule(s, kProc, 1917, [&] { return negation > 0 && StartsWith(Cur(s), u"would "); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"would ", u"would not "));
    s.setSlotAt(negation, u"");
    AbsorbSlot(s, negation);
  }
  if (auto act1918 = Rule(s, kProc, 1918, [&] {
        return IsEntryOf(u" could would should must will have ", s.PendingWord) &&
               s.CurrentClass == kClassVerb && negation > 0;
      })) {
    s.setSlotAt(negation, s.PendingWord + u" not");
    AbsorbSlot(s, negation);
    s.PendingWord.clear();
  }
  if (auto act1919 = Rule(s, kProc, 1919,
           [&] { return s.token(2) == u"myötäilleet" && IsNounClass(s.CurrentClass); })) {
    SetCur(s, u"pro-" + Cur(s));
    s.SourceIndex += 2;
  }
  if (auto act1920 = Rule(s, kProc, 1920, [&] { return CodesEnd(s, u"95") && s.slot(-1) == u", "; }))
    AbsorbPrevious(s);
  if (auto act1921 = Rule(s, kProc, 1921, [&] {
        return s.CurrentClass == kClassModifier && s.TargetIndex > 2 &&
               IsEntryOf(u" good well ", LowerCased(s.slot(-2))) && LowerIs(s.token(-2), u"hyvin");
      }))
    s.setSlot(-2, u"really");
  if (auto act1922 = Rule(s, kProc, 1922, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.genitive(0) == 0 &&
               s.PendingWord.empty() && FirstCodeSlot(s, kCodeNegation) == 0 &&
               FirstCodeSlot(s, u"95") == 0;
      })) {
    // A passive participle with no auxiliary or negation before it is a
    // modifier.
    SetMarkRel(s, 0, kNoMark);
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    return FinishWith(s, u"05");
  }
  if (auto act1923 = Rule(s, kProc, 1923, [&] { return CodesEnd(s, u"01") && IsEntryOf(s.MonthWords, Cur(s)); }))
    AbsorbPrevious(s);
  return false;
}

}  // namespace

bool NegationSplitAndSenseRules(State& s) {
  return SplitNegationRules(s) || SenseAndCoordinationRules(s) || ReorderAndModalRules(s);
}

}  // namespace kelvor::fien
