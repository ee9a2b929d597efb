// The last rules of link 11: pronouns against the tracked possessive,
// "will", do-support with a held verb, word senses, auxiliary and pronoun
// codes, names and genitive noun phrases; then quantity nouns with "of",
// passives after "was"/"were", "of the" genitives, compound nouns, "clash",
// numerals joined with their nouns and the -ing form.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link11/link11_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink11Proc;

// An object pronoun at the head of a slot that the word does not keep.
constexpr TextRow kLeadingPronouns[] = {
    {905, u"him "},
    {906, u"her "},
    {907, u"their "},
};

// A possessive inside a slot that becomes the tracked possessive; the last
// one found wins.
constexpr TextPairRow kPossessivesInSlot[] = {
    {931, u" its ", u"its"},
    {932, u" his ", u"his"},
    {933, u" her ", u"her"},
    {934, u" their ", u"their"},
};

// A possessive at the head of a slot that follows the tracked one.
constexpr TextInContextRow kTrackedSwaps[] = {
    {935, u"his ", u"her", u"her "},
    {936, u"her ", u"his", u"his "},
};

// Pronouns, "have" and "will"; never ends the word.
void Link11PronounWillRules(State& s) {
  if (auto act901 = Rule(s, kProc, 901, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               StartsWith(s.slot(-2), u"have ");
      }))
    s.setSlot(-2, ReplaceOpening(s.slot(-2), u"have ", u"has "));
  if (auto act902 = Rule(s, kProc, 902, [&] {
        return CodesEnd(s, u"8803") && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               s.mark(-4) == u"xx";
      })) {
    SetMarkRel(s, -4, kNoMark);
    SetCodeRel(s, -4, u"01");
  }
  if (auto act903 = Rule(s, kProc, 903, [&] { return Cur(s) == u"come" && s.CurrentToken == u"tulee"; })) {
    SetCur(s, u"will come");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act904 = Rule(s, kProc, 904,
           [&] { return Contains(Cur(s), u" his ") && s.TrackedPossessive == u"her"; }))
    ReplaceWordsInSlot(s, 0, u" his ", u" her ");
  RunRuleRows(
      s, kProc, kLeadingPronouns, [&](const TextRow& r) { return StartsWith(Cur(s), r.looks_for); },
      [&](const TextRow& r) { SetCur(s, ReplaceOpening(Cur(s), r.looks_for, u"")); });
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return !s.PendingWord.empty() && IsEntryOf(u" its his her their ", s.PendingWord) &&
               IsNounClass(s.CurrentClass);
      }))
    s.PendingWord.clear();
  if (auto act909 = Rule(s, kProc, 909, [&] { return s.token(0) == u"minkään" && Cur(s) == u"any"; })) {
    s.setGenitive(0, 1);
    s.CurrentClass = kClassModifier;
  }
  if (auto act910 = Rule(s, kProc, 910, [&] { return StartsWith(Cur(s), u"will be "); }))
    SetCur(s, ReplaceOpening(Cur(s), u"will be ", s.PreviousPluralFlag == 0 ? u"is " : u"are "));
  if (auto act911 = Rule(s, kProc, 911, [&] { return s.VerbForm == 3; })) s.PluralFlag = 0;
}

// Verb forms and held verbs; true when a rule ended the word.
bool Link11HeldVerbFormRules(State& s) {
  if (auto act912 = Rule(s, kProc, 912, [&] {
        return !HasCode(s, kCodeNegation) && LastLettersIn(u" vat vät ", s.CurrentToken, 3) &&
               s.VerbForm == 0 && s.CurrentClass == kClassVerb;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act913 = Rule(s, kProc, 913, [&] {
        return s.PendingWord.empty() && s.VerbForm == 1 && s.CurrentClass == kClassVerb;
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act914 = Rule(s, kProc, 914, [&] { return Cur(s) == u"do" && !s.HeldVerb.empty(); })) {
    AppendCode(s, kCodeAbsorbed);
    SetCur(s, u"does");
    return true;
  }
  if (auto act915 = Rule(s, kProc, 915, [&] { return Cur(s) == u"does" && !s.HeldVerb.empty(); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act916 = Rule(s, kProc, 916, [&] { return s.CurrentClass == kClassOther && !s.HeldVerb.empty(); })) {
    SetCur(s, Cur(s) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
    s.CurrentClass = kClassPhrase;
  }
  if (auto act917 = Rule(s, kProc, 917, [&] {
        return IsEntryOf(s.NumberWords, Cur(s)) && s.TargetIndex > 2 && s.slot(-2) == u"calculated";
      }))
    s.setSlot(-2, u"dropped");
  if (auto act918 = Rule(s, kProc, 918,
           [&] { return s.genitive(0) > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 3; })) {
    ConjugateAsModifier(s);
  }
  if (auto act919 = Rule(s, kProc, 919, [&] {
        return NumericValue(Cur(s)) > 0 && s.TargetIndex > 2 && s.slot(-2) == u"calculated";
      }))
    s.setSlot(-2, u"dropped");
  if (auto act920 = Rule(s, kProc, 920, [&] {
        return Cur(s) == u"to years" && s.SourceIndex > 4 && s.token(-4) == u"vuodesta";
      }))
    s.CurrentClass = kClassPhrase;
  if (auto act921 = Rule(s, kProc, 921, [&] {
        return !HasCode(s, kCodeNegation) && LowerIs(s.CurrentToken, s.Headword) &&
               s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.PluralFlag == 0 &&
               s.VerbForm == 0;
      })) {
    if (s.slot(-2) == u"can be") s.VerbForm = 2;
    if (EndsWith(s.slot(-2), u"possible") || EndsWith(s.slot(-2), u"intention")) {
      SetCur(s, u"to " + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act922 = Rule(s, kProc, 922, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.token(0) == s.Headword && s.PendingWord.empty() &&
               Contains(s.slot(-2), u" ");
      })) {
    return FinishAsToInfinitive(s);
  }
  return false;
}

// Pronoun words, auxiliaries and word senses; true when a rule ended the
// word.
bool Link11PronounCodeRules(State& s) {
  if (auto act923 = Rule(s, kProc, 923, [&] { return Cur(s) == u"his" && s.TrackedPossessive == u"her"; })) {
    SetCur(s, u"her");
    if (InRange([&] { return IsEntryOf(u" on oli ", s.token(2)); })) SetCur(s, u"she");
  }
  if (auto act924 = Rule(s, kProc, 924, [&] { return IsEntryOf(kLink11BeForms, Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act925 = Rule(s, kProc, 925, [&] { return Cur(s) == u"he" && LowerIs(s.token(0), u"he"); }))
    // Finnish "he" is "they".
    SetCur(s, u"they");
  if (auto act926 = Rule(s, kProc, 926, [&] { return Cur(s) == u"march" && StartsWith(s.token(0), u"maalis"); }))
    SetCur(s, u"March");
  if (auto act927 = Rule(s, kProc, 927, [&] { return Cur(s) == u"eagle" && StartsWith(s.token(0), u"K"); }))
    // The town of Kotka.
    SetCur(s, u"Kotka");
  if (auto act928 = Rule(s, kProc, 928, [&] { return IsEntryOf(s.AuxiliaryWords, Cur(s)); })) {
    return FinishWith(s, u"95");
  }
  if (auto act929 = Rule(s, kProc, 929, [&] { return IsEntryOf(u" i you we they he she it ", Cur(s)); })) {
    return FinishWith(s, u"29");
  }
  if (auto act930 = Rule(s, kProc, 930,
           [&] { return Contains(Cur(s), u"themselves") && s.TrackedPossessive == u"his"; }))
    ReplaceWordsInSlot(s, 0, u"themselves", u"himself");
  RunRuleRows(
      s, kProc, kPossessivesInSlot,
      [&](const TextPairRow& r) { return Contains(Cur(s), r.looks_for); },
      [&](const TextPairRow& r) { s.TrackedPossessive = r.writes; });
  RunRuleRows(
      s, kProc, kTrackedSwaps,
      [&](const TextInContextRow& r) {
        return StartsWith(Cur(s), r.looks_for) && s.TrackedPossessive == r.context;
      },
      [&](const TextInContextRow& r) {
        SetCur(s, ReplaceOpening(Cur(s), r.looks_for, r.writes));
      });
  return false;
}

// Numbers, "and not", the first word, names and genitive noun phrases; true
// when a rule ended the word.
bool Link11NameGenitiveRules(State& s) {
  if (auto act937 = Rule(s, kProc, 937, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkNumeral && EndsWith(s.token(-2), u"n");
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    s.PluralFlag = 1;
  }
  if (auto act938 = Rule(s, kProc, 938, [&] { return Cur(s) == u"and not"; })) {
    const int t = s.TargetIndex;
    SetCur(s, u"and");
    s.setSlotAt(t + 1, u" ");
    s.setSlotAt(t + 2, u"not");
    s.TargetIndex = t + 2;
    return FinishWith(s, u"8878");
  }
  if (auto act939 = Rule(s, kProc, 939, [&] { return Cur(s) == u"rights"; })) {
    ReadAsPluralNoun(s, u"right");
  }
  if (auto act940 = Rule(s, kProc, 940, [&] { return StartsWith(Cur(s), u"-") && EndsInDigit(Cur(s)); })) {
    return FinishWith(s, u"05");
  }
  if (auto act941 = Rule(s, kProc, 941, [&] { return s.TargetIndex == 1 && Contains(Cur(s), u" "); }))
    SetCur(s, LowerFirst(Cur(s)));
  if (auto act942 = Rule(s, kProc, 942, [&] {
        return s.PendingWord.empty() && s.VerbForm == 0 && s.CurrentClass == kClassVerb &&
               s.TargetIndex > 2 && EndsWith(s.slot(-2), u" do not get");
      })) {
    s.setSlot(-2, ReplaceClosing(s.slot(-2), u" do not get", u" must not"));
    return FinishWith(s, u"03");
  }
  if (auto act943 = Rule(s, kProc, 943, [&] {
        return s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.CurrentToken == s.Headword && s.token(1) == u" " && BeginsWithCapital(s.token(2)) &&
               !TrimView(s.token(2)).empty();
      }))
    CompleteNounPhrase(s);
  if (auto act944 = Rule(s, kProc, 944, [&] {
        return CodesEnd(s, u"0105") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               IsNounClass(s.CurrentClass);
      })) {
    const int t = s.TargetIndex;
    if (InRange([&] { return EndsWith(s.slot(-4), u"'s"); }))
      s.setSlot(-4, ReplaceClosing(s.slot(-4), u"'s", u""));
    if (InRange([&] { return s.mark(-4, 4) == u"g1  "; })) {
      // "house's" + "old" + "door": "old door of the house".
      MatchCapitalisationAndPlural(s);
      s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + u" of the " + s.slot(-4));
      s.TargetIndex = t - 4;
      DropLastCode(s);
      DropLastCode(s);
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
  }
  if (auto act945 = Rule(s, kProc, 945, [&] {
        return CodesEnd(s, u"0301") && s.token(1) == u" " && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.genitive(-2) > 0;
      })) {
    AbsorbPrevious(s);
    s.setGenitive(-2, 0);
  }
  if (auto act946 = Rule(s, kProc, 946, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.token(1) == u" " && BeginsWithCapital(s.token(0));
      })) {
    if (InRange([&] { return BeginsWithCapital(s.token(2)); })) CompleteNounPhrase(s);
    // The name completed may end in a genitive: the slot takes it over.
    if (InRange([&] { return s.genitive(1) > 0; })) s.setGenitive(0, 1);
  }
  return false;
}

// The quantity nouns that take "of" before their noun.
constexpr char16_t kQuantityNouns[] =
    u" bit dozens series couple millions hundreds thousands amount rest remainder part some"
    u" majority piece group handful cupful tankful full ";

// Quantities, word senses and verb constructions, genitives, numerals and
// noun merges; true when a rule ended the word.
bool Link11QuantityGenitiveRules(State& s) {
  if (auto act1001 = Rule(s, kProc, 1001, [&] {
        return s.PendingWord.empty() && s.genitive(0) == 0 && s.CurrentClass != kClassAdposition &&
               s.PluralFlag == 0 && IsEntryOf(kQuantityNouns, LowerCased(Cur(s)));
      })) {
    SetCur(s, Cur(s) + u" of");
    s.CurrentClass = kClassModifier;
    return FinishWith(s, u"05");
  }
  if (auto act1002 = Rule(s, kProc, 1002, [&] {
        return Cur(s) == u"function" && s.CurrentClass != kClassVerb && s.token(1) != u" ";
      })) {
    SetCur(s, u"action");
    s.CurrentClass = kClassNoun;
  }
  if (auto act1003 = Rule(s, kProc, 1003, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"function" && s.token(-2) == u"toimia";
      }))
    s.setSlot(-2, u"action");
  if (auto act1004 = Rule(s, kProc, 1004, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               !s.PendingWord.empty() && IsEntryOf(u" was were ", s.PendingWord);
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  if (auto act1005 = Rule(s, kProc, 1005, [&] {
        return !HasCode(s, kCodeNegation) && s.CurrentToken == s.Headword &&
               s.PendingWord.empty() && s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               s.VerbForm == 0 && IsEntryOf(u" which what ", LowerCased(s.slot(-2)));
      }))
    s.PluralFlag = 1;
  if (auto act1006 = Rule(s, kProc, 1006, [&] {
        return s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               s.genitive(0) > 0 && EndsWith(s.slot(-2), u" by");
      })) {
    s.setSlot(-2, ReplaceClosing(s.slot(-2), u" by", u""));
    MarkPreviousAsGenitive(s);
  }
  if (auto act1007 = Rule(s, kProc, 1007, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      }))
    s.PluralFlag = 1;
  if (auto act1008 = Rule(s, kProc, 1008, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               LastLettersIn(u" nsa nsä ", s.token(-2), 3);
      }))
    AbsorbPrevious(s);
  if (auto act1009 = Rule(s, kProc, 1009, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && BeginsWithCapital(s.CurrentToken) &&
               NotUpperStart(s.token(-2)) && s.genitive(-2) > 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act1010 = Rule(s, kProc, 1010, [&] {
        return s.CurrentClass == kClassPhrase && s.HeldVerb.empty() && s.HeldPhraseVerb.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1011 = Rule(s, kProc, 1011, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && NotUpperStart(s.token(2)) && s.mark(-2) == kMarkGenitive;
      })) {
    // "talon ovi": "door of the house".
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" of the " + s.slot(-2));
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    SetMarkAt(s, t - 2, kNoMark);
    s.setGenitiveAt(t - 2, 0);
    return true;
  }
  if (auto act1012 = Rule(s, kProc, 1012, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.mark(-2) == kNoMark;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act1013 = Rule(s, kProc, 1013, [&] {
        return s.CurrentClass == kClassVerb && s.PreviousPluralFlag > 0 && s.PluralFlag == 0 &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.mark(-2) == kNoMark;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act1014 = Rule(s, kProc, 1014, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && EndsWith(Cur(s), u"ing") &&
               EndsWith(s.Headword, u"minen") &&
               LastLettersIn(u" mista mistä ", s.CurrentToken, 5) && s.mark(-2) == kMarkGenitive;
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act1015 = Rule(s, kProc, 1015, [&] {
        return CodesEnd(s, u"0501") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.mark(-4, 4) == u"prg1" && StartsWith(s.slot(-4), s.PendingWord);
      })) {
    return FinishMatchedWith(s, kCodeAbsorbed);
  }
  if (auto act1016 = Rule(s, kProc, 1016, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-4) == 0 && IsEntryOf(u" and or ", s.slot(-2));
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  return false;
}

// The verb slot of "take ... together": the second "03" of CodeString when
// there are more than one, else the first; 0 when there is none.
int Link11TogetherVerbPosition(const State& s) {
  const int first = Link11CodePosition(s, u"03");
  if (first == 0) return 0;
  for (long i = first + 2; i + 1 <= Len(s.CodeString); i += 2)
    if (Mid(s.CodeString, i, 2) == u"03") return static_cast<int>(i);
  return first;
}

// Clash, "about", participles, "towards" and the closing rules; true when a
// rule ended the word.
bool Link11ClashClosingRules(State& s) {
  int FoundCodePosition = 0;
  if (auto act1017 = Rule(s, kProc, 1017, [&] { return true; })) FoundCodePosition = Link11TogetherVerbPosition(s);
  if (auto act1018 = Rule(s, kProc, 1018, [&] {
        return Cur(s) == u"together" && s.token(0) == u"yhteen" && FoundCodePosition > 0;
      })) {
    std::u16string replacement;
    if (s.slotAt(FoundCodePosition) == u"take") replacement = u"clash";
    if (IsEntryOf(u" took taken ", s.slotAt(FoundCodePosition))) replacement = u"clashed";
    if (!replacement.empty()) {
      // "ottaa yhteen": "clash"; the word "together" is dropped.
      s.setSlotAt(FoundCodePosition, replacement);
      s.TargetIndex -= 2;
      return true;
    }
  }
  if (auto act1019 = Rule(s, kProc, 1019,
           [&] { return s.CurrentClass == kClassPhrase && StartsWith(Cur(s), u"to have "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1020 = Rule(s, kProc, 1020, [&] {
        return IsEntryOf(s.NumberWords, Cur(s)) && s.TargetIndex > 2 &&
               LowerIs(s.slot(-2), u"about");
      })) {
    // "about" and the number are one word, coded later.
    const int t = s.TargetIndex;
    MergeAndGoOn(s, u"about " + Cur(s));
    SetMarkAt(s, t - 2, kMarkNumeral);
  }
  if (const RuleScope acts1021(s); acts1021.When(Rule(s, kProc, 1021,
                                                      [&] {
                                                        return CodesEnd(s, u"010305") &&
                                                               s.PendingWord.empty() &&
                                                               IsNounClass(s.CurrentClass) &&
                                                               s.genitive(0) == 0;
                                                      }) &&
                                                 RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act1022 = Rule(s, kProc, 1022, [&] { return CodesEnd(s, u"01") && Cur(s) == u"towards"; })) {
    const int t = s.TargetIndex;
    FoldIntoPrevious(s, u"towards the " + s.slot(-2));
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    return true;
  }
  if (auto act1023 = Rule(s, kProc, 1023,
           [&] { return CodesEnd(s, u"98") && s.PendingWord == s.TrackedPossessive; })) {
    const int t = s.TargetIndex;
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeAt(s, t - 2, u"01");
    s.PendingWord.clear();
    return true;
  }
  if (auto act1024 = Rule(s, kProc, 1024, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" vat vät ", s.CurrentToken, 3);
      }))
    s.TrackedPossessive = u"their";
  if (auto act1025 = Rule(s, kProc, 1025, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      })) {
    // The numeral and its plural noun in one slot: "5 houses".
    const int t = s.TargetIndex;
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    FoldWithSeparator(s);
    SetMarkAt(s, t - 2, kNoMark);
    SetCodeAt(s, t - 2, u"01");
    return true;
  }
  if (auto act1026 = Rule(s, kProc, 1026, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to have ") &&
               (StartsWith(s.slot(-2), u"is ") || StartsWith(s.slot(-2), u"are "));
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1027 = Rule(s, kProc, 1027, [&] { return IsEntryOf(kLink11BeForms, Cur(s)); })) {
    return FinishWith(s, u"95");
  }
  if (auto act1028 = Rule(s, kProc, 1028, [&] {
        return CodesEnd(s, u"88") && s.CurrentToken == s.Headword && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && s.PluralFlag == 0 && s.PendingWord.empty();
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act1029 = Rule(s, kProc, 1029, [&] {
        return s.PendingWord.empty() && s.IngFormFlag > 0 && s.CurrentClass == kClassVerb;
      })) {
    return FinishAsIngForm(s);
  }
  if (auto act1030 = Rule(s, kProc, 1030, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassNoun &&
               IsPartitiveOfHeadword(s, s.CurrentToken) && NumericValue(s.token(-2)) > 0;
      })) {
    // "3 taloa": "3 houses" in one slot.
    const int t = s.TargetIndex;
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    FoldWithSeparator(s);
    SetCodeAt(s, t - 2, u"01");
    SetMarkAt(s, t - 2, kNoMark);
    return true;
  }
  return false;
}

}  // namespace

bool Link11PronounAuxiliaryRules(State& s) {
  Link11PronounWillRules(s);
  return Link11HeldVerbFormRules(s) || Link11PronounCodeRules(s) || Link11NameGenitiveRules(s);
}

bool Link11ClosingRules(State& s) {
  return Link11QuantityGenitiveRules(s) || Link11ClashClosingRules(s);
}

}  // namespace kelvor::fien
