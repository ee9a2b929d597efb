// The first rules of the third link's inner block: questions ending in "?"
// ("have I"), a pending "to be" phrase, "year" + number, the classes of
// genitive entries and pronouns, the comma count, the first word of a
// sentence, the elative of a verbal noun after a genitive, a held verb,
// sentence openings, capitals, "to"/"the" before verbs and genitives, and
// capitalised words joined into one name.
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3BlockProc;

// "i have" -> "have I" and its kin, in a question.
std::u16string InvertHave(std::u16string text) {
  text = ReplaceWholeWords(text, u"i have", u"have I");
  text = ReplaceWholeWords(text, u"you have", u"have you");
  return ReplaceWholeWords(text, u"we have", u"have we");
}

// A first word of the sentence coded whole.
constexpr StateTestRow kFirstWordRows[] = {
    {110, [](const State& s) { return s.CurrentClass == kClassSubjectPronoun; }, u"29"},
    {111, [](const State& s) { return s.CurrentClass == kClassPossessive; }, u"98"},
    {112,
     [](const State& s) {
       return IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) == 0 &&
              s.PluralFlag == 0;
     },
     u"01"},
    {113, [](const State& s) { return IsNounClass(s.CurrentClass) && s.genitive(0) > 0; }, u"01"},
};

// Whether a typed word is a range before "-välillä": two words or numbers
// joined by a dash or a hyphen ("Helsinki–Tukholma-välillä", which the
// tokens hold with a hyphen).
bool IsRangeBeforeBetween(std::u16string_view typed) {
  constexpr std::u16string_view kBetween = u"-v\u00E4lill\u00E4";
  if (typed.size() <= kBetween.size() + 2 || Lower(typed.substr(typed.size() - kBetween.size())) != kBetween) {
    return false;
  }
  const std::u16string_view range = typed.substr(0, typed.size() - kBetween.size());
  const size_t joint = range.find(u'-');
  return joint != std::u16string_view::npos && joint > 0 && joint + 1 < range.size();
}

// Rules 1 to 21.
Finish Link3BlockQuestionOpeningRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return s.sentenceIsQuestion() && s.TargetIndex > 1 && s.CurrentClass == kClassVerb &&
               s.VerbForm > 0;
      }))
    s.setSlot(-2, InvertHave(s.slot(-2)));
  if (auto act102 = Rule(s, kProc, 102, [&] { return s.sentenceIsQuestion() && s.TargetIndex > 1; }))
    SetCur(s, InvertHave(Cur(s)));
  if (auto act103 = Rule(s, kProc, 103,
           [&] { return Left(s.PendingWord, 5) == u"to be" && s.TargetIndex > 2; })) {
    if (s.slot(-2) == u"former") {
      s.PendingWord = u"to be even more";
      s.setSlot(-2, u"");
    }
    SetCur(s, s.PendingWord + u" " + Cur(s));
    AppendCode(s, kCodePhrase);
    return EndBlockHandled(s);
  }
  if (auto act104 = Rule(s, kProc, 104, [&] { return Cur(s) == u"until the end of"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return NumericValue(Cur(s)) > 0 && s.PendingWord.empty() && s.TargetIndex > 2 &&
               s.slot(-2) == u"year";
      })) {
    FoldWithBlank(s);
    return EndBlockHandled(s);
  }
  if (auto act106 = Rule(s, kProc, 106, [&] { return s.CurrentClass == kClassGenitiveEntry; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act107 = Rule(s, kProc, 107, [&] { return IsEntryOf(kPossessiveDeterminers, Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act108 = Rule(s, kProc, 108, [&] { return IsEntryOf(kSubjectPronouns, Cur(s)); }))
    s.CurrentClass = kClassSubjectPronoun;
  if (auto act109 = Rule(s, kProc, 109, [&] { return s.token(1) == u", "; })) ++s.CommaCount;
  // Departs from 112, which leaves a singular count noun opening the sentence bare ("Dog barks."): such a subject takes "the".
  const RuleScope acts90002(s);
  const bool opening_noun = s.TargetIndex == 1 && s.SourceIndex == 1 &&
                            Rule(s, kProc, 90002, [&] { return IsOpeningCountNoun(s); });
  if (acts90002.When(opening_noun)) {
    SetCur(s, WithOpeningArticle(s, Cur(s)));
    s.CodeString = u"01";
    return EndBlockHandled(s);
  }
  // Departs from 112 as 90002 does for a noun before a range typed before "-välillä", which is no name the noun could be the title of ("Lento Helsinki–Tukholma-välillä peruttiin." gave "Flight between Helsinki and Stockholm was cancelled.", now "The flight between Helsinki and Stockholm was cancelled.").
  if (auto act90007 = Rule(s, kProc, 90007, [&] {
        return s.TargetIndex == 1 && s.SourceIndex == 1 && s.token(1) == u" " && IsRangeBeforeBetween(s.token(2)) &&
               IsOpeningCountNoun(s, WordAfter::kNoName);
      })) {
    SetCur(s, WithOpeningArticle(s, Cur(s)));
    s.CodeString = u"01";
    return EndBlockHandled(s);
  }
  if (RunRuleRows(
          s, kProc, kFirstWordRows,
          [&](const StateTestRow& row) { return s.TargetIndex == 1 && row.holds(s); },
          [&](const StateTestRow& row) {
            if (row.rule == 113) MatchCapitalisationAndPlural(s);
            s.CodeString = row.writes;
            if (row.rule == 113) SetMarkRel(s, 0, kMarkGenitive);
            return true;
          }))
    return EndBlockHandled(s);
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return s.PendingWord == u"from" && CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") &&
               EndingInList(u" misesta misestä ", s.token(0), 7) && s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, u" for " + Cur(s) + u" the " + s.slot(-2));
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return EndBlockHandled(s);
  }
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return CodesEnd(s, u"01") && !s.HeldVerb.empty() && s.CurrentClass > kClassName;
      })) {
    PlaceHeldVerbInPrevious(s);
  }
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return s.CodeString == u"05" && StartsWith(s.slot(-2), u"The ") &&
               EndsWith(s.slot(-2), u"ly");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"The ", u""));
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               s.slot(-2) == u"can be";
      })) {
    ConjugateAsPerfectParticiple(s);
    FinishWith(s, u"03");
    return EndBlockHandled(s);
  }
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.CurrentClass) && LowerSlot(s, -2) == u"such";
      })) {
    s.setSlot(-2, u"This is how");
    SetCodeAt(s, 1, kCodeAbsorbed);
  }
  if (auto act119 = Rule(s, kProc, 119, [&] { return BeginsWithCapital(s.TypedWord); }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return CodesEnd(s, u"01") && s.Headword == s.TypedWord && s.CurrentClass == kClassVerb &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FinishAsToInfinitive(s);
    return EndBlockHandled(s);
  }
  const auto genitive_after_verb = [&] {
    return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
           NotUpperStart(s.TypedWord);
  };
  // Rule 121 for the object of a question verb in -ko/-kö ("Näitkö ottelun?"),
  // whose verb phrase ("did you see") is coded as a finished phrase, not as a
  // verb: 121 never saw it, and the object lost its article ("Did you see
  // match?").
  if (auto act90701 = Rule(s, kProc, 90701, [&] {
        return CodesEnd(s, u"88") && s.sentenceIsQuestion() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && NotUpperStart(s.TypedWord) && !BeginsWithCapital(Cur(s)) &&
               IsEntryOf(u" ko kö ", LowerCased(Right(s.token(-2), 2))) &&
               Contains(s.slot(-2), u" ");
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"the " + Cur(s));
    FinishWithMark(s, u"01", kMarkGenitive);
    return EndBlockHandled(s);
  }
  // A name read from a lower-case genitive gets its "the" here too ("Puhun
  // karjalan kieltä.": "I speak the Karelian's language."): leaving it out
  // gives "Karelian's language", no truer, and drops a right article ("Hän
  // tapasi kansanedustajan.": "He met MP.").
  if (auto act121 = Rule(s, kProc, 121, genitive_after_verb)) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, u"the " + Cur(s));
    AppendCode(s, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    return EndBlockHandled(s);
  }
  return Finish::kGoOn;
}

// The typed word begins with a capital and stayed as typed.
bool UntranslatedName(const State& s) {
  return BeginsWithCapital(s.TypedWord) && SameLower(Cur(s), s.TypedWord);
}

// Rules 22 to 32: names.
Finish Link3BlockNameRules(State& s) {
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && !s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && LowerSlot(s, -2) == LowerToken(s, -2);
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithBlank(s);
  }
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return CodesEnd(s, u"01") && UntranslatedName(s) && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkPreposition && BeginsWithCapital(s.token(2));
      }))
    AbsorbPrevious(s);
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.mark(-2) == kNoMark && BeginsWithCapital(s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    MergeTakingGenitive(s);
  }
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return CodesEnd(s, u"01") && LowerIs(s.TypedWord, Cur(s)) && BeginsWithCapital(s.TypedWord) &&
               IsNounClass(s.CurrentClass);
      })) {
    // The word is finished either way; without the join it keeps no code of
    // its own, and the chain head's repair codes it.
    if (InRange([&] {
          return s.PreviousPendingWord.empty() && s.genitive(-2) == 0 && BeginsWithCapital(s.token(-2));
        })) {
      MatchCapitalisationAndPlural(s);
      FoldWithBlank(s);
    }
    return EndBlockHandled(s);
  }
  if (auto act126 = Rule(s, kProc, 126, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkGenitive && NotUpperStart(s.token(-2)) &&
               BeginsWithCapital(s.token(0));
      })) {
    SetCodeRel(s, -4, u"8888");
    SetMarkRel(s, -4, u"    ");
  }
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return CodesEnd(s, u"01") && UntranslatedName(s) && IsNounClass(s.CurrentClass) &&
               BeginsWithCapital(s.token(-2));
      })) {
    FinishMatchedFoldedWithBlank(s);
    return EndBlockHandled(s);
  }
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.mark(-2) == kNoMark &&
               s.PreviousHeadword == LowerToken(s, -2) && BeginsWithCapital(s.TypedWord) &&
               BeginsWithCapital(s.token(-2));
      })) {
    MergeTakingGenitive(s);
    return Finish::kLeave;
  }
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkPreposition;
      }))
    AbsorbPrevious(s);
  if (auto act130 = Rule(s, kProc, 130, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n");
      })) {
    AppendCode(s, u"03");
    return EndBlockHandled(s);
  }
  if (auto act131 = Rule(s, kProc, 131, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && BeginsWithCapital(s.TypedWord) &&
               IsNounClass(s.CurrentClass) && s.genitive(0) == 0 && s.PluralFlag == 0 &&
               s.PreviousHeadword == LowerToken(s, -2);
      })) {
    FinishMatchedFoldedWithBlank(s);
    return EndBlockHandled(s);
  }
  if (auto act132 = Rule(s, kProc, 132, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && BeginsWithCapital(s.TypedWord) &&
               IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               LowerSlot(s, -2) == LowerToken(s, -2);
      })) {
    MatchCapitalisationAndPlural(s);
    if (s.genitive(0) > 0) SetMarkRel(s, -2, kMarkGenitive);
    FoldWithBlank(s);
    return EndBlockHandled(s);
  }
  return Finish::kGoOn;
}

}  // namespace

Finish Link3BlockOpeningRules(State& s) {
  return FirstEnding(s, {Link3BlockQuestionOpeningRules, Link3BlockNameRules});
}

}  // namespace kelvor::fien
