// Second-stage rules on the word after a noun and "of" (a genitive in
// place of "of"), word classes from fixed words and lists, "to" moved next
// to its verb, capitalised names, "will" and "that" consumed, postpositions
// after punctuation and possessive "'s" merges.
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_late_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// Finnish possession phrases that act as an auxiliary before a participle.
constexpr char16_t kPossessionPhrases[] =
    u"*minulla on*sinulla on*meillä on*heillä on*hänellä on*sillä on*";

// Upper-cases the first character of the word and the first character after
// each of its first three blanks: a name of up to four words.
std::u16string CapitaliseNameWords(std::u16string_view text) {
  std::u16string word = UpperFirst(text);
  long blank = Find(word, u" ");
  for (int i = 0; i < 3 && blank > 0; ++i) {
    if (blank < Len(word))
      word[static_cast<size_t>(blank)] = UpperChar(word[static_cast<size_t>(blank)]);
    blank = Find(word, u" ", blank + 1);
  }
  return word;
}

}  // namespace

bool GenitiveClassAndNameMergeRules(State& s, Stage2Call& /*call*/) {
  // A modifier after a noun and "of": a genitive-looking one is finished as
  // a noun, any other becomes a noun for the genitive rule below.
  if (auto act901 = Rule(s, kProc, 901,
           [&] { return CodesEnd(s, u"0191") && s.CurrentClass == kClassModifier; })) {
    if (EndsWith(Cur(s), u"n") && !EndsWith(Cur(s), u"nen")) return Finish(s, u"01");
    s.CurrentClass = kClassNoun;
  }
  // The noun after a noun and "of" takes the genitive; before punctuation the
  // genitive moves in front of the noun it belongs to and the three slots
  // become one.
  if (auto act902 = Rule(s, kProc, 902,
           [&] { return CodesEnd(s, u"0191") && IsNounClass(s.CurrentClass); })) {
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    AppendCode(s, u"01");
    if (s.token(1) != u" ") {
      s.setSlot(-4, Cur(s) + u" " + s.slot(-4));
      s.setSlot(-2, u"");
      SetCur(s, u"");
      SetCodeAt(s, s.TargetIndex - 4, u"888888");
    }
    return true;
  }
  if (auto act903 = Rule(s, kProc, 903,
           [&] { return IsEntryOf(u" ja tai ", Cur(s)) && IsEntryOf(u" a an the ", s.token(2)); }))
    return Finish(s, u"88");
  if (auto act904 = Rule(s, kProc, 904, [&] { return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassOther; }))
    s.CurrentClass = kClassPhrase;
  if (auto act905 = Rule(s, kProc, 905,
           [&] { return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassFinnishPostposition; }))
    return Finish(s, u"61");
  if (auto act906 = Rule(s, kProc, 906, [&] { return InStarList(kPossessionPhrases, Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  // "ja" after a prepositional phrase joins it with the separator between.
  if (auto act907 = Rule(s, kProc, 907, [&] { return CodesEnd(s, u"9001") && Cur(s) == u"ja"; })) {
    FoldIntoPrevious(s, s.slot(-2) + s.slot(-1) + u"ja");
    return true;
  }
  // "to", a modifier, then a verb: "to" moves next to the verb.
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass == kClassVerb &&
               s.PreviousClass == kClassModifier && s.slot(-4) == u"to";
      })) {
    s.setSlot(-4, s.slot(-2));
    s.setSlot(-2, u"to");
    SetCodeAt(s, s.TargetIndex - 4, u"0590");
  }
  // A capitalised noun after a noun, with no function word so far: one name.
  if (auto act909 = Rule(s, kProc, 909, [&] {
        return CodesEnd(s, u"01") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               BeginsWithCapital(s.TypedWord);
      })) {
    CapitaliseCurrent(s);
    FoldWithBlank(s);
    return true;
  }
  if (auto act910 = Rule(s, kProc, 910, [&] { return Cur(s) == u"kysymys" && s.token(2) == u"over"; }))
    s.setToken(2, u"from");
  if (auto act911 = Rule(s, kProc, 911,
           [&] { return LowerIs(s.TypedWord, s.Headword + u"s") && IsNounClass(s.CurrentClass); }))
    s.PluralFlag = 1;
  if (auto act912 = Rule(s, kProc, 912, [&] { return Cur(s) == u"sisältämässä" && s.FunctionCodeSeen == 0; })) {
    SetCur(s, u"mukaan");
    s.CurrentClass = kClassPhrase;
    return Finish(s, u"88");
  }
  if (auto act913 = Rule(s, kProc, 913, [&] { return Cur(s) == u"huoli" && s.token(2) == u"about"; }))
    s.setToken(2, u"from");
  if (auto act914 = Rule(s, kProc, 914, [&] { return Cur(s) == u"ehtojen mukaisesti"; }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act915 = Rule(s, kProc, 915, [&] { return Cur(s) == u"ei ole"; })) s.CurrentClass = kClassPhrase;
  if (auto act916 = Rule(s, kProc, 916, [&] { return EndsWith(Cur(s), u" ollut"); }))
    s.CurrentClass = kClassAuxiliary;
  // "will" after the word is consumed: the word after it comes next.
  if (auto act917 = Rule(s, kProc, 917, [&] { return s.token(2) == u"will"; })) s.SourceIndex += 2;
  // "where" inside a statement is the relative "jossa", not the question word.
  if (auto act918 = Rule(s, kProc, 918,
           [&] { return Cur(s) == u"missä" && s.TargetIndex > 2 && !s.sentenceIsQuestion(); }))
    SetCur(s, u"jossa");
  // "that" after a verb is consumed.
  if (auto act919 = Rule(s, kProc, 919, [&] { return s.token(2) == u"that" && s.CurrentClass == kClassVerb; }))
    s.SourceIndex += 2;
  if (auto act920 = Rule(s, kProc, 920, [&] { return s.CurrentClass == kClassSubjectPronoun; }))
    return Finish(s, u"29");
  // A postposition after punctuation: the word before it is absorbed.
  if (auto act921 = Rule(s, kProc, 921, [&] { return CodesEnd(s, u"61") && s.token(-1) != u" "; }))
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  // A postposition that opens the sentence.
  if (auto act922 = Rule(s, kProc, 922, [&] { return s.CodeString == u"61"; })) s.setSlot(-2, Lower(s.slot(-2)));
  if (auto act923 = Rule(s, kProc, 923, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"pieni";
      }))
    s.setSlot(-2, u"vähän");
  // The possessed word after "'s" joins the possessor's slot and goes on as
  // a noun.
  if (auto act924 = Rule(s, kProc, 924, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass == kClassModifier &&
               HasPossessiveS(s.token(-2));
      })) {
    MergeWithBlank(s);
    s.CurrentClass = kClassNoun;
  }
  if (auto act925 = Rule(s, kProc, 925, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && HasPossessiveS(s.token(-2));
      })) {
    MergeWithBlank(s);
    s.CurrentClass = kClassNoun;
  }
  // Unlike 926, a Finnish month or weekday name keeps its small letter, where
  // the English name's capital went over to it: "This September was warm."
  // gave "Tämä Syyskuu oli lämmin.", now "Tämä syyskuu oli lämmin.".
  if (auto act90040 = Rule(s, kProc, 90040, [&] {
        return BeginsWithCapital(s.TypedWord) && IsFinnishMonthOrWeekday(Cur(s));
      })) {
  } else if (auto act926 = Rule(s, kProc, 926, [&] {
               return BeginsWithCapital(s.TypedWord) && s.TargetIndex > 2 &&
                      IsNounClass(s.CurrentClass);
             })) {
    SetCur(s, CapitaliseNameWords(Cur(s)));
  }
  // A prepositional phrase that ends the sentence takes its case now.
  if (auto act927 = Rule(s, kProc, 927, [&] {
        return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass) &&
               s.SourceIndex + 1 >= s.SourceTokenCount;
      })) {
    InflectPrepositionalPhrase(s);
    s.PluralFlag = 0;
    // The case ending may have coded or folded the word already.
    if (WordFinished(s)) return true;
  }
  if (auto act928 = Rule(s, kProc, 928, [&] { return BeginsWithCapital(s.token(0)) && s.TargetIndex > 2; }))
    CapitaliseCurrent(s);
  if (auto act929 = Rule(s, kProc, 929, [&] { return CodesEnd(s, u"88"); }))
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  if (auto act930 = Rule(s, kProc, 930, [&] { return InWordList(s.FinnishPostpositions, Cur(s)); }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act931 = Rule(s, kProc, 931, [&] { return Cur(s) == u"sattuessa"; }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act932 = Rule(s, kProc, 932, [&] { return Cur(s) == u"I"; })) s.CurrentClass = kClassSubjectPronoun;
  if (auto act933 = Rule(s, kProc, 933, [&] { return Cur(s) == u"one"; })) s.CurrentClass = kClassModifier;
  return false;
}

}  // namespace kelvor::enfi
