// The opening rules of link 17: comparatives, a held main verb joined with
// " to ", possession questions, adessive possession before "on" and "oli",
// the codes of words after a function word, coordination, hyphenated
// compounds, titles and a few word-sense fixes.
#include "fi_en/link17/link17_rules.h"
#include "fi_en/helpers/name_case.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// The codes of a word after a function word (a previous code above "05"),
// by its class and genitive flag.
struct CodeAfterFunctionWord {
  int rule;
  int word_class;
  bool genitive;
  std::u16string_view code;
};
constexpr CodeAfterFunctionWord kCodesAfterFunctionWord[] = {
    {209, kClassNoun, false, u"01"},
    {210, kClassNoun, true, u"01"},
    {211, kClassModifier, false, u"05"},
    {212, kClassPhrase, false, u"88"},
};

// "former" or "the former" before a comparative becomes "even more".
void EvenMoreForFormer(State& s) {
  if (InRange([&] { return IsEntryOf(u" former ", s.slot(-2)) || s.slot(-2) == u"the former"; }))
    s.setSlot(-2, u"even more");
}

// "much" and a comparative two words ahead: the comparative is looked up and
// joined with " than" when it is a modifier; the word between them is
// translated next. A miss or another class leaves no trace.
void JoinMuchWithComparative(State& s) {
  const int current = s.TargetIndex;
  Trial trial(s);
  s.LookupKey = s.token(4);
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0 || s.CurrentClass != kClassModifier || s.TargetIndex != current + 1) {
    trial.Undo();
    return;
  }
  s.setSlotAt(current, s.slotAt(current) + u" " + s.slotAt(current + 1) + u" than");
  s.TargetIndex = current;
  s.setToken(4, s.token(2));
  s.SourceIndex += 2;
}

// A possession question: "is" before the owner becomes "do"/"does", the
// preposition the owner carries goes and " have" follows it.
void PossessionQuestion(State& s, std::u16string_view preposition) {
  s.setSlot(-2, s.PluralFlag > 0 ? u"do" : u"does");
  ReplaceInSlot(s, 0, preposition, u"");
  if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
  if (!Contains(Cur(s), u" ")) SetCur(s, u"the " + Cur(s));
  SetCur(s, Cur(s) + u" have");
  AppendCode(s, kCodeAbsorbed);
}

// " has" or " have" by the number of the owner.
std::u16string_view HasOrHave(const State& s) { return s.PluralFlag == 0 ? u" has" : u" have"; }

}  // namespace

bool Link17ComparativeAndPossessionRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return CodesEnd(s, u"05") && EndsWith(s.Headword, u"mpi") &&
               s.CurrentClass == kClassModifier;
      }))
    EvenMoreForFormer(s);
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return CodesEnd(s, u"05") && EndsWith(s.token(0), u"mmin") &&
               s.CurrentClass == kClassModifier;
      }))
    EvenMoreForFormer(s);
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return s.PendingWord.empty() && s.PluralFlag > 0 && s.CurrentClass == kClassVerb &&
               CodesEnd(s, u"01");
      })) {
    if (InRange([&] { return SameLower(s.slot(-2), s.token(-2)); }))
      SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act204 = Rule(s, kProc, 204,
           [&] { return Cur(s) == u"much" && EndsWith(s.token(4), u"mpi"); }))
    JoinMuchWithComparative(s);
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return s.VerbForm == 0 && !s.HeldVerb.empty() && s.CurrentClass == kClassVerb &&
               CodesEnd(s, u"01");
      })) {
    SetCur(s, s.HeldVerb + u" to " + Cur(s));
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
    return FinishWith(s, u"03");
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return !s.PendingWord.empty() && IsNounClass(s.CurrentClass) && CodesEnd(s, u"01");
      })) {
    if (InRange([&] { return s.mark(-2) == kMarkGenitive && s.genitive(-2) == 0; }))
      s.setGenitive(-2, 1);
  }
  if (const RuleScope acts207(s); acts207.When(
          Rule(s, kProc, 207,
               [&] {
                 return StartsWith(Cur(s), u"on ") && s.sentenceIsQuestion() && s.TargetIndex > 2;
               }) &&
          InRange([&] { return LowerIs(s.slot(-2), u"is"); }))) {
    PossessionQuestion(s, u"on ");
    return true;
  }
  if (auto act208 = Rule(s, kProc, 208, [&] { return s.CurrentClass == kClassAuxiliary; })) {
    return FinishWith(s, u"95");
  }
  if (RunRuleRows(
          s, kProc, kCodesAfterFunctionWord,
          [&](const auto& row) {
            return NumericValue(LastCodes(s, 1)) > 5 && s.PendingWord.empty() &&
                   s.CurrentClass == row.word_class && (s.genitive(0) > 0) == row.genitive;
          },
          [&](const auto& row) {
            if (row.word_class == kClassNoun && s.PluralFlag > 0) MatchCapitalisationAndPlural(s);
            AppendCode(s, row.code);
            if (row.genitive) SetMarkRel(s, 0, kMarkGenitive);
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (const RuleScope acts213(s); acts213.When(
          Rule(s, kProc, 213,
               [&] {
                 return StartsWith(Cur(s), u"with ") && s.sentenceIsQuestion() && s.TargetIndex > 2;
               }) &&
          InRange([&] { return LowerIs(s.slot(-2), u"is"); }))) {
    PossessionQuestion(s, u"with ");
    return true;
  }
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return s.PendingWord == u"on" && IsNounClass(s.CurrentClass) && s.token(1) == u" " &&
               s.token(2) == u"on";
      })) {
    SetCur(s, Cur(s) + std::u16string(HasOrHave(s)));
    s.SourceIndex += 2;
    s.PendingWord.clear();
  }
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return s.PendingWord == u"on" && IsNounClass(s.CurrentClass) && s.token(2) == u"oli";
      })) {
    SetCur(s, Cur(s) + u" had");
    s.SourceIndex += 2;
    s.PendingWord.clear();
  }
  if (auto act216 = Rule(s, kProc, 216,
           [&] { return StartsWith(Cur(s), u"on ") && s.token(2) == u"on"; })) {
    ReplaceInSlot(s, 0, u"on ", u"");
    SetCur(s, Cur(s) + std::u16string(HasOrHave(s)));
    s.SourceIndex += 2;
  }
  if (auto act217 = Rule(s, kProc, 217,
           [&] { return StartsWith(Cur(s), u"with ") && s.token(2) == u"on"; })) {
    ReplaceInSlot(s, 0, u"with ", u"");
    SetCur(s, Cur(s) + std::u16string(HasOrHave(s)));
    s.SourceIndex += 2;
  }
  if (const RuleScope acts218(s);
      acts218.When(Rule(s, kProc, 218,
                        [&] {
                          return s.VerbForm == 0 && s.PendingWord.empty() &&
                                 s.CurrentClass == kClassVerb && s.PreviousClass == kClassVerb;
                        }) &&
                   InRange([&] { return EndsWith(s.slot(-2), u"ing"); }))) {
    SetCur(s, u"to " + Cur(s));
    AppendCode(s, u"03");
    return true;
  }
  if (const RuleScope acts219(s);
      acts219.When(Rule(s, kProc, 219,
                        [&] {
                          return CodesEnd(s, u"0188") && s.CurrentClass == kClassModifier &&
                                 s.PendingWord.empty() && s.genitive(0) == 0;
                        }) &&
                   InRange([&] {
                     return IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4, 4) == u"    ";
                   }))) {
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, u"05");
    return true;
  }
  if (auto act220 = Rule(s, kProc, 220, [&] { return CodesEnd(s, u"01") && Cur(s) == u"in terms of"; })) {
    s.setSlot(-2, u"in terms of " + s.slot(-2));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  return false;
}

bool Link17CoordinationAndTitleRules(State& s) {
  if (auto act221 = Rule(s, kProc, 221,
           [&] { return CodesEnd(s, u"01") && s.PreviousPendingWord == u"as"; })) {
    if (InRange([&] { return s.mark(-2) == kMarkPreposition; })) SetMarkRel(s, -2, kNoMark);
  }
  if (auto act222 = Rule(s, kProc, 222,
           [&] { return EndsWith(Cur(s), u" by") && CodesEnd(s, u"05"); }))
    ReplaceInSlot(s, 0, u" by", u"");
  if (auto act223 = Rule(s, kProc, 223, [&] { return StartsWith(s.token(2), u"-"); })) {
    s.setToken(2, ReplaceAll(s.token(2), u"-", u""));
    s.setSeparator(u" -");
  }
  if (const RuleScope acts224(s); acts224.When(
          Rule(s, kProc, 224,
               [&] {
                 return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
               }) &&
          InRange(
              [&] { return IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4, 4) == u"g1  "; }))) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0));
      })) {
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (const RuleScope acts226(s);
      acts226.When(Rule(s, kProc, 226,
                        [&] {
                          return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 && s.token(1) != u" ";
                        }) &&
                   InRange([&] { return s.mark(-2) == kMarkPreposition; }))) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, Cur(s) + u" " + LowerFirstKeepingNames(s, s.slot(-2)));
    s.TargetIndex -= 2;
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (const RuleScope acts227(s); acts227.When(
          Rule(s, kProc, 227,
               [&] {
                 return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
               }) &&
          InRange([&] { return s.mark(-2) == kMarkGenitive; }))) {
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (const RuleScope acts228(s);
      acts228.When(Rule(s, kProc, 228,
                        [&] {
                          return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 &&
                                 Contains(Cur(s), u" ") && BeginsWithCapital(s.token(2));
                        }) &&
                   InRange([&] { return s.mark(-2) == kMarkGenitive; })))
    CompleteNounPhrase(s);
  if (const RuleScope acts229(s);
      acts229.When(Rule(s, kProc, 229,
                        [&] { return IsEntryOf(s.NumberWords, Cur(s)) && CodesEnd(s, u"05"); }) &&
                   InRange([&] { return NumericValue(s.token(-2)) > 0; }))) {
    FoldWithSeparator(s);
    DropLastCode(s);
  }
  if (auto act230 = Rule(s, kProc, 230, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PreviousPendingWord == u"as";
      }))
    SetMarkRel(s, -2, kNoMark);
  if (const RuleScope acts231(s); acts231.When(
          Rule(s, kProc, 231, [&] { return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass); }) &&
          InRange([&] { return s.token(-1) == u" -"; }))) {
    const int genitive = s.genitive(0);
    FoldWithSeparator(s);
    s.setGenitive(0, genitive);
    DropLastCode(s);
  }
  if (const RuleScope acts232(s); acts232.When(
          Rule(s, kProc, 232,
               [&] {
                 return s.PendingWord.empty() && s.token(0) == s.CurrentToken && s.VerbForm == 0 &&
                        s.CurrentClass == kClassVerb && CodesEnd(s, u"01");
               }) &&
          InRange([&] {
            return LastLettersIn(u" uus yys ", s.PreviousHeadword, 3) && s.HeldVerb.empty();
          }))) {
    AppendCode(s, u"03");
    return true;
  }
  if (auto act233 = Rule(s, kProc, 233, [&] {
        return (IsEntryOf(s.TitleWords, Cur(s)) || IsEntryOf(s.TitleWords, s.token(0))) &&
               BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act234 = Rule(s, kProc, 234,
           [&] { return IsEntryOf(u" is are am was were ", LowerCased(Cur(s))); }))
    s.CurrentClass = kClassAuxiliary;
  const auto found_as_typed = [&] {
    return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && LowerIs(s.token(0), s.Headword);
  };
  if (const RuleScope acts235(s);
      acts235.When(Rule(s, kProc, 235, found_as_typed) && InRange([&] {
                     return IsEntryOf(u" now many some ", LowerCased(s.slot(-2)));
                   }))) {
    AppendCode(s, u"03");
    return true;
  }
  if (const RuleScope acts236(s); acts236.When(Rule(s, kProc, 236, found_as_typed) && InRange([&] {
                                                 return LowerIs(s.slot(-2), u"is accompanied");
                                               }))) {
    s.setSlot(-2, u"could be");
    s.VerbForm = 2;
  }
  if (const RuleScope acts237(s); acts237.When(
          Rule(s, kProc, 237,
               [&] { return CodesEnd(s, u"95") && Cur(s) == u"it" && s.token(0) == u"se"; }) &&
          InRange([&] { return IsEntryOf(u" is am are was were ", s.slot(-2)); }))) {
    SetCur(s, u"the");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act238 = Rule(s, kProc, 238, [&] {
        return s.slotAt(1) == u"Does" && s.TargetIndex == 5 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0;
      }))
    s.setSlotAt(1, u"Do");
  if (auto act239 = Rule(s, kProc, 239,
           [&] { return StartsWith(Cur(s), u"become ") && s.PendingWord == u"to be"; }))
    s.PendingWord = u"to have";
  if (const RuleScope acts240(s); acts240.When(
          Rule(s, kProc, 240, [&] { return s.PendingWord == u"from" && s.TargetIndex > 2; }) &&
          InRange([&] { return s.slot(-2) == u"from here"; })))
    s.setSlot(-2, u"from this");
  return false;
}

}  // namespace kelvor::fien
