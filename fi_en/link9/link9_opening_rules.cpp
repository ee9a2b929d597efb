// The opening rules of link 9: participle attributes rebuilt as one phrase,
// "would", the simple past, "is being", "is"/"are" + -ing, "to"
// infinitives, possessive determiners made "the", word senses, pending
// prepositions placed, numbers joined to their modifiers and genitive or
// coordinated phrases merged into the previous slot.
#include <string>
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link9/link9_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink9Proc;

// The female given name whose possessive is "her".
constexpr std::u16string_view kFemaleNameForHer = u"maria";

// The common conditions of the opening merges: a noun that is neither a
// genitive nor carries a pending word.
bool Link9PlainNoun(const State& s) {
  return IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) == 0;
}

// The auxiliary that agrees with the previous word.
std::u16string_view Link9BeForPrevious(const State& s) {
  return s.PreviousPluralFlag > 0 ? u"are " : u"is ";
}

// Three slots (noun, participle, current word) become one phrase four back,
// coded as absorbed.
void Link9JoinThreeAbsorbed(State& s, std::u16string_view joined) {
  FoldTwoIntoSlotFourBack(s, joined);
  DropLastCode(s);
  DropLastCode(s);
  AppendCode(s, kCodeAbsorbed);
}

// The participle two slots back placed as a noun modifier. A placement that
// joins or codes it is undone, so that the three-slot merge after it works
// on the slots it expects.
void Link9PlaceParticiple(State& s) {
  const int index = s.TargetIndex;
  const std::u16string codes = s.CodeString;
  const std::u16string marks = s.MarkString;
  const std::u16string before = s.slot(-4), participle = s.slot(-2), current = s.slot(0);
  const int source_index = s.SourceIndex;
  s.TargetIndex -= 2;
  PlaceNounModifier(s);
  if (s.TargetIndex != index - 2 || s.CodeString != codes) {
    s.TargetIndex = index;
    s.CodeString = codes;
    s.MarkString = marks;
    s.SourceIndex = source_index;
    s.setSlot(-4, before);
    s.setSlot(-2, participle);
    s.setSlot(0, current);
    return;
  }
  s.TargetIndex = index;
}

// Participle attributes, openings, "would", the simple past and
// possessives; true when a rule ended the word.
bool Link9ParticipleAndFormRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        const std::u16string ending = Right(s.PreviousHeadword, 2);
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && !ending.empty() &&
               Contains(u"vavä", ending) && s.mark(-4, 4) == u"  pr";
      })) {
    // "talossa asuva mies" with a preposition: one phrase, current word first.
    Link9PlaceParticiple(s);
    SetMarkRel(s, -2, kMarkVaParticiple);
    Link9JoinThreeAbsorbed(
        s, s.PendingWord + u" the " + Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    return true;
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return s.CodeString == u"0105" && Link9PlainNoun(s) &&
               (s.mark(-4, 4) == u"prpp" || s.mark(-4, 4) == u"pr  ");
      })) {
    if (s.mark(-4, 4) == u"prpp") {
      SetCodeRel(s, -2, u"03");
    } else {
      MatchCapitalisationAndPlural(s);
      s.setSlotAt(1, s.slot(-2) + u" " + Cur(s) + u" " + s.slotAt(1));
      s.TargetIndex = 1;
      s.CodeString = std::u16string(kCodeAbsorbed);
      return true;
    }
  }
  if (auto act103 = Rule(s, kProc, 103, [&] { return Cur(s) == u"is not"; })) {
    return FinishWith(s, u"95");
  }
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return CodesEnd(s, u"0105") && Link9PlainNoun(s) && s.mark(-4, 4) == u"prva" &&
               StartsWith(s.slot(-4), u"to be ");
      }))
    AbsorbSlot(s, s.TargetIndex - 4);
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return s.CodeString == u"0105" && Link9PlainNoun(s) && BeginsWithCapital(s.token(0)) &&
               BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act106 = Rule(s, kProc, 106,
           [&] { return s.CurrentClass == kClassVerb && s.PendingWord == u"would"; })) {
    return FinishPrefixedWith(s, u"would ", u"03");
  }
  if (auto act107 = Rule(s, kProc, 107, [&] { return CodesEnd(s, u"01") && Cur(s) == u"made by"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act108 = Rule(s, kProc, 108,
           [&] { return HasBlank(Cur(s)) && IsCasePreposition(s, Lower(FirstWord(Cur(s)))); })) {
    const std::u16string rest = CutFirstWord(Cur(s));
    // Departs from 108, which lowers the whole slot: a capitalised word after the preposition keeps its capital ("Hän syntyi toukokuussa." gave "She bore in may.", now "She bore in May.").
    if (auto act90401 = Rule(s, kProc, 90401, [&] { return !NotUpperStart(rest); })) {
      SetCur(s, Lower(FirstWordWithBlank(Cur(s))) + rest);
    } else {
      SetCur(s, Lower(Cur(s)));
    }
  }
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0);
      })) {
    if (LowerIs(s.slot(-2), u"this")) {
      s.PluralFlag = 1;
      SetCodeRel(s, -2, u"01");
    }
    const std::u16string before = Lower(s.slot(-2));
    if (before == u"possibility" || before == u"possibilities" ||
        InRange([&] { return LowerIs(s.token(-2), u"mahdollisuuksia"); })) {
      SetCur(s, u"to " + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && FindCode(s, kCodeNegation) == 0 &&
               s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act111 = Rule(s, kProc, 111,
           [&] { return IsEntryOf(u" olleita oleville olevien ollutta olevassa ", s.token(2)); }))
    s.SourceIndex += 2;
  for (const std::u16string_view possessive : {u"his ", u"its ", u"their "}) {
    if (auto act112 = Rule(s, kProc, 112, [&] { return StartsWith(Cur(s), possessive); }))
      SetCur(s, ReplaceWholeWords(Cur(s), possessive, u"the "));
  }
  if (auto act11202 = Rule(s, kProc, 11202,
           [&] { return StartsWith(Cur(s), u"she ") && s.TrackedPossessive == u"his"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"she ", u"he "));
  if (auto act113 = Rule(s, kProc, 113, [&] { return Left(Cur(s), 5) == kFemaleNameForHer; }))
    s.TrackedPossessive = u"her";
  return false;
}

// The senses of a few homographs; only "from year" before "lähtien" ends
// the word.
bool Link9SenseRows(State& s) {
  const std::u16string& before_last = s.tokenRef(s.SourceTokenCount - 1);
  if (auto act114 = Rule(s, kProc, 114,
           [&] { return StartsWith(Cur(s), u"oak ") && Contains(s.token(0), u"-"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"oak ", u"january "));
  if (auto act11402 = Rule(s, kProc, 11402, [&] { return Cur(s) == u"leave" && before_last == u"välistä"; })) {
    SetCur(s, u"skip");
    s.CurrentClass = kClassVerb;
    s.setTokenAt(s.SourceTokenCount - 1, u"");
  }
  if (auto act11403 = Rule(s, kProc, 11403, [&] {
        return Cur(s) == u"threaten" && s.PreviousClass == kClassModifier && s.token(0) == u"uhkaa";
      })) {
    SetCur(s, u"threat");
    s.CurrentClass = kClassNoun;
  }
  if (auto act11404 = Rule(s, kProc, 11404, [&] { return Cur(s) == u"straw" && s.token(1) == u"- "; })) {
    SetCur(s, u"july");
    s.CurrentClass = kClassNoun;
  }
  if (auto act11405 = Rule(s, kProc, 11405, [&] { return Cur(s) == u"broken" && s.token(0) == u"rikottu"; })) {
    SetCur(s, u"break");
    s.VerbForm = 3;
    s.CurrentClass = kClassVerb;
  }
  if (auto act11406 = Rule(s, kProc, 11406, [&] { return Cur(s) == u"coil" && StartsWith(s.token(0), u"K"); })) {
    SetCur(s, u"KELA");
    s.CurrentClass = kClassName;
  }
  if (auto act11407 = Rule(s, kProc, 11407, [&] { return Cur(s) == u"throw" && s.token(4) == u"alas"; })) {
    SetCur(s, u"throw down");
    s.setToken(4, u"");
  }
  if (auto act11408 = Rule(s, kProc, 11408, [&] { return Cur(s) == u"from year" && s.token(4) == u"lähtien"; })) {
    SetCur(s, u"since the year");
    s.setToken(4, u"");
    return FinishWith(s, u"05");
  }
  if (auto act11409 = Rule(s, kProc, 11409, [&] { return Cur(s) == u"at about" && s.token(4) == u"aikaan"; }))
    s.setToken(4, u"");
  if (auto act11410 = Rule(s, kProc, 11410, [&] { return Cur(s) == u"assess" && s.CurrentToken == u"arvioi"; }))
    s.VerbForm = 1;
  if (auto act11411 = Rule(s, kProc, 11411, [&] { return Cur(s) == u"stretch" && s.token(0) == u"jaa"; })) {
    SetCur(s, u"share");
    s.CurrentClass = kClassVerb;
  }
  if (auto act11412 = Rule(s, kProc, 11412, [&] { return Cur(s) == u"that do not"; })) SetCur(s, u"that not");
  if (auto act11413 = Rule(s, kProc, 11413, [&] { return Cur(s) == u"hundred" && s.CurrentToken == u"saa"; })) {
    s.PluralFlag = 1;
    s.CurrentClass = kClassVerb;
    SetCur(s, u"get");
  }
  if (auto act11414 = Rule(s, kProc, 11414, [&] { return Cur(s) == u"floods" && s.CurrentToken == u"tulvinut"; })) {
    s.VerbForm = 2;
    s.CurrentClass = kClassVerb;
    SetCur(s, u"flood");
  }
  return false;
}

// Codes restored, essives, "is being", months, pending prepositions,
// progressives, infinitives and "and" pairs; true when a rule ended the
// word.
bool Link9PendingAndJoinRules(State& s) {
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.PreviousClass < kClassVerb && s.PreviousHeadword == s.token(-2);
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.PreviousPendingWord == u"as" && LastLettersIn(u" na nä ", s.token(0), 2);
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord == u"is" &&
               s.VerbForm == 2 && !s.PreviousPendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticipleAfter(s, u"is being ");
  }
  if (auto act118 = Rule(s, kProc, 118, [&] { return IsEntryOf(s.MonthWords, Cur(s)); }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive && s.slot(-1) != u" ";
      })) {
    return FinishAfterPendingWord(s, u"01");
  }
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.Headword == s.token(0) && !s.PreviousPendingWord.empty();
      })) {
    const std::u16string_view auxiliary = Link9BeForPrevious(s);
    s.IngFormFlag = 1;
    MakeIngForm(s);
    SetCur(s, std::u16string(auxiliary) + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.PluralFlag == 0 && LastLettersIn(u" uus yys ", s.token(-2), 3);
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return CodesEnd(s, u"01") && Link9PlainNoun(s) && EndsWith(s.slot(-2), u" and");
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return CodesEnd(s, u"05") && EndsInDigit(Cur(s)) && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"point-of-view" && BeginsWithCapital(s.token(-2));
      }))
    SetCur(s, u"population");
  if (auto act126 = Rule(s, kProc, 126, [&] {
        return CodesEnd(s, u"05") && Link9PlainNoun(s) && s.token(1) != u" " &&
               s.mark(-2) != kMarkVaParticiple;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"function" && s.token(0) == u"toimi" &&
               s.PreviousPluralFlag == 0 && s.PreviousPendingWord.empty();
      })) {
    SetCur(s, u"acted");
    s.CurrentClass = kClassPhrase;
  }
  // Rule 118 has given a month its capital: the month list is in lower case.
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(s.MonthWords, LowerFirst(Cur(s))) &&
               !s.PendingWord.empty();
      })) {
    return FinishMatchedPrefixedWith(s, s.PendingWord + u" ", kCodeAbsorbed);
  }
  return false;
}

// Postpositions, "will be", "be" agreeing, openings with a genitive,
// "with", numbers with their modifier, participle attributes, "to be"
// pairs, progressives and finished phrases; true when a rule ended the word.
bool Link9MergeAndAuxiliaryRules(State& s) {
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return CodesEnd(s, u"0105") && Link9PlainNoun(s) && s.mark(-4, 4) == u"    " &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      }))
    AbsorbSlot(s, s.TargetIndex - 4);
  if (auto act130 = Rule(s, kProc, 130, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord == u"is" && EndsWith(s.token(-2), u"sti");
      })) {
    AbsorbPrevious(s);
    s.PendingWord = u"will be";
  }
  if (auto act131 = Rule(s, kProc, 131, [&] {
        return CodesEnd(s, u"01") && FindCode(s, kCodeNegation) == 0 &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.PendingWord.empty() &&
               StartsWith(Cur(s), u"be ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", Link9BeForPrevious(s)));
    return FinishWith(s, u"03");
  }
  if (auto act132 = Rule(s, kProc, 132, [&] {
        return s.CodeString == u"01" && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               GetMarkAt(s, 1) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s));
    SetMarkAt(s, 1, kMarkPreposition);
    return true;
  }
  if (auto act133 = Rule(s, kProc, 133, [&] {
        return s.TargetIndex > 2 && s.PreviousPendingWord == u"with" &&
               LastLettersIn(u" lla llä ", s.CurrentToken, 3) && StartsWith(Cur(s), u"in ") &&
               LastLettersIn(u" lla llä ", s.token(-2), 3);
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"in ", u"with "));
  if (auto act134 = Rule(s, kProc, 134, [&] {
        const bool number = NumericValue(Cur(s)) > 0 || IsEntryOf(s.NumberWords, Cur(s));
        return number && s.TargetIndex > 2 && s.genitive(0) == 0 && s.PendingWord.empty() &&
               (s.mark(-2) == kMarkNumeral ||
                IsEntryOf(u" almost over under nearly ", LowerCased(s.slot(-2))));
      })) {
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kMarkNumeral);
    return true;
  }
  if (auto act135 = Rule(s, kProc, 135,
           [&] { return CodesEnd(s, u"0105") && Link9PlainNoun(s) && s.mark(-4, 4) == u"prva"; })) {
    MatchCapitalisationAndPlural(s);
    Link9JoinThreeAbsorbed(s, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    SetMarkRel(s, 0, u"    ");
    return true;
  }
  if (auto act136 = Rule(s, kProc, 136, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    SetCur(s, ReplaceAll(ReplaceAll(Cur(s), u"to be the ", u""), u"to be ", u""));
    FoldWithBlank(s);
    return true;
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !CodesEnd(s, u"03") &&
               StartsWith(s.slot(-2), u"is ") && EndsWith(s.slot(-2), u"ing");
      }))
    SetCodeRel(s, -2, u"03");
  if (auto act138 = Rule(s, kProc, 138, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"station" && Left(s.CurrentToken, 5) == u"asema" &&
               !s.slot(-2).empty() && NotUpperStart(s.slot(-2)) && s.mark(-2) == kMarkGenitive;
      }))
    SetCur(s, u"position");
  if (auto act139 = Rule(s, kProc, 139, [&] { return s.TargetIndex == 1 && s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act140 = Rule(s, kProc, 140,
           [&] { return CodesEnd(s, u"0105") && Link9PlainNoun(s) && s.mark(-4, 4) == u"  va"; })) {
    MatchCapitalisationAndPlural(s);
    const std::u16string joined = Cur(s) + u" " + s.slot(-2) + u" the " + s.slot(-4);
    s.setSlotAt(s.TargetIndex - 4, joined);
    s.TargetIndex -= 4;
    SetMarkRel(s, 0, u"    ");
    DropLastCode(s);
    DropLastCode(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

// "were", question words, adessive owners before "on"/"oli", "way",
// genitive joins, hyphenated pairs, passives, the tracked possessive and
// "alkaen"; true when a rule ended the word.
bool Link9GenitiveAndPassiveRules(State& s) {
  if (auto act141 = Rule(s, kProc, 141, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && StartsWith(Cur(s), u"was ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  if (auto act142 = Rule(s, kProc, 142, [&] {
        return s.TargetIndex > 2 && Link9PlainNoun(s) &&
               IsEntryOf(u" what where when why how ", LowerCased(s.slot(-2)));
      })) {
    return FinishMatchedPrefixedWith(s, u"the ", u"01");
  }
  if (auto act143 = Rule(s, kProc, 143, [&] {
        return IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) && s.token(1) == u" ";
      })) {
    if (InRange([&] { return BeginsWithCapital(s.token(2)); })) CompleteNounPhrase(s);
    if (IsEntryOf(u" in on with ", s.PendingWord) && LastLettersIn(u" lla llä ", s.token(0), 3)) {
      // "Virtasella on": Virtanen has.
      const std::u16string& verb = s.tokenRefRel(2);
      const std::u16string_view auxiliary = verb == u"on" ? u"has" : verb == u"oli" ? u"had" : u"";
      if (!auxiliary.empty()) {
        SetCur(s, Cur(s) + u" " + std::u16string(auxiliary));
        s.SourceIndex += 2;
        s.CurrentClass = kClassPhrase;
      }
    }
  }
  if (auto act144 = Rule(s, kProc, 144, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.VerbForm == 0 && s.PendingWord.empty() &&
               (EndsWith(s.slot(-2), u"way") || EndsWith(s.slot(-2), u"ways"));
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act145 = Rule(s, kProc, 145,
           [&] { return CodesEnd(s, u"03") && s.genitive(0) > 0 && s.token(1) != u" "; }))
    SetCur(s, u"the " + Cur(s));
  if (auto act146 = Rule(s, kProc, 146, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive &&
               Contains(s.slot(-2), u" ");
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u" " + s.slot(-1) + Cur(s));
    return true;
  }
  if (auto act147 = Rule(s, kProc, 147, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.SourceIndex > 4 &&
               EndsWith(s.slot(-2), u" and") && s.token(-3) == u"- ";
      })) {
    const int genitive = s.genitive(0);
    MergeWithBlank(s);
    s.setGenitive(0, genitive);
  }
  if (auto act148 = Rule(s, kProc, 148, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act149 = Rule(s, kProc, 149, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == s.TrackedPossessive &&
               IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"the " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act150 = Rule(s, kProc, 150, [&] {
        return CodesEnd(s, u"01") && s.CurrentToken == u"alkaen" &&
               s.PreviousPendingWord == u"from";
      })) {
    // "from X alkaen": since X; "alkaen" itself leaves no word.
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"from ", u"since "));
    s.TargetIndex -= 2;
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  return false;
}

}  // namespace

bool Link9OpeningRules(State& s) {
  if (Link9ParticipleAndFormRules(s)) return true;
  if (Link9SenseRows(s)) return true;
  if (Link9PendingAndJoinRules(s)) return true;
  if (Link9MergeAndAuxiliaryRules(s)) return true;
  return Link9GenitiveAndPassiveRules(s);
}

}  // namespace kelvor::fien
