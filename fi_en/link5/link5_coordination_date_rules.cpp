// Link-5 rules for the Finnish hyphenated coordination of two nouns, "per
// cent of", do-support in questions, postpositions, "her" for a female
// antecedent, dates and years, verbal nouns in -minen, "is"/"are", the
// negation verb with "do not", "does not" and "has not been", capitals,
// "until the year", "about" after verbs of worry and talk and a prepositional
// phrase before a name.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link5/link5_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "text/addresses.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink5Proc;

// Do-support for "have" in a question, by the subject.
struct QuestionSupport {
  std::u16string_view subjects;
  std::u16string_view prefix;
};
constexpr QuestionSupport kQuestionSupport[] = {
    {u"*i have*you have*we have*they have*", u"do "},
    {u"*he has*she has*it has*", u"does "},
};

// The next source word is an e-mail or web address, or the word after it is
// one ("osoitteeseen info@example.com"), or the next word is a "#" typed as
// a word of its own.
bool AddressOrHashAhead(const State& s) {
  return InRange([&] {
    if (s.token(1) != u" ") return false;
    if (s.token(2) == u"#" || IsWebOrMailAddress(s.token(2))) return true;
    return s.token(3) == u" " && IsWebOrMailAddress(s.token(4));
  });
}

// Coordination, questions, postpositions, dates and verbal nouns; true when a
// rule ended the word.
bool Link5HyphenQuestionRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return s.SourceIndex > 4 && CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               HasBlank(Cur(s)) && EndsWith(s.slot(-2), u" and") && s.token(-3) == u"- " &&
               s.mark(-2) == kNoMark;
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return s.SourceIndex > 4 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && EndsWith(s.slot(-2), u" and") && s.mark(-2) != kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"is closed";
      }))
    s.setSlot(-2, u"is down to");
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               EndsWith(s.slot(-2), u"per cent");
      })) {
    return FinishMatchedFoldedAfter(s, u" of the ");
  }
  for (const QuestionSupport& q : kQuestionSupport)
    if (auto act205 = Rule(s, kProc, 205,
             [&] { return InStarList(q.subjects, Cur(s)) && s.sentenceIsQuestion(); }))
      SetCur(s, std::u16string(q.prefix) + Cur(s));
  if (auto act206 = Rule(s, kProc, 206, [&] { return IsEntryOf(s.FinnishPostpositions, s.Headword); }))
    s.CurrentClass = kClassAdposition;
  if (auto act207 = Rule(s, kProc, 207, [&] { return Cur(s) == u"princess"; })) s.TrackedPossessive = u"her";
  // "lisää" at the end of a clause is the verb "adds".
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return Cur(s) == u"increase" && s.TypedWord == u"lis\u00e4\u00e4" &&
               (s.SourceIndex + 2 > s.SourceTokenCount || s.token(1) != u" ");
      })) {
    SetCur(s, u"adds");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act209 = Rule(s, kProc, 209,
           [&] { return EndsWith(s.PendingWord, u" his") && s.TrackedPossessive == u"her"; }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" his", u" her");
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord == u"for" && s.token(2) == u"kutsuttu";
      })) {
    SetCur(s, u"so-called " + Cur(s));
    s.SourceIndex += 2;
  }
  if (auto act211 = Rule(s, kProc, 211,
           [&] { return IsEntryOf(s.MonthWords, LowerCased(Cur(s))) && EndsInDigit(s.token(2)); })) {
    JoinNextSourceWord(s);
  }
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassModifier && s.PendingWord == u"from" &&
               LastLettersIn(u" lta ltä ", s.TypedWord, 3);
      })) {
    bool seem = false;
    if (s.slot(-4) == u"impact on") {
      s.setSlot(-4, u"seem");
      seem = true;
    }
    if (s.slot(-4) == u"impacted on") {
      s.setSlot(-4, u"seemed");
      seem = true;
    }
    if (seem) {
      AppendCode(s, u"05");
      return true;
    }
  }
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               IsEntryOf(u" while when ", s.PendingWord);
      })) {
    // "while the children are playing".
    const std::u16string_view copula = s.PreviousPluralFlag > 0 ? u" are" : u" is";
    MakeIngForm(s);
    if (s.IngFormFlag > 0) MakeIngForm(s);
    s.setSlot(-2, s.PendingWord + u" the " + s.slot(-2) + std::u16string(copula));
    return FinishWith(s, u"03");
  }
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return s.SourceIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u" and") && s.token(-3) == u"- ";
      })) {
    const int genitive = s.genitive(0);
    s.setGenitive(0, 0);
    MergeWithSeparator(s);
    s.setGenitive(0, genitive);
  }
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return CodesEnd(s, u"01") && LastLettersIn(u" miseen ", s.TypedWord, 6) &&
               s.PendingWord == u"to" && s.mark(-2) == kNoMark;
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return LastLettersIn(u" misesta misessä misessa misella misellä misestä miselle miseksi ",
                             s.TypedWord, 7) &&
               s.CurrentClass != kClassOther;
      })) {
    // A verbal noun in a case form: "for building the house".
    if (LastLettersIn(u" miselle ", s.TypedWord, 7)) s.PendingWord = u"for";
    if (LastLettersIn(u" miseksi ", s.TypedWord, 7) && s.PendingWord == u"for")
      s.PendingWord = u"to be";
    if (InRange([&] { return s.mark(-2) == kMarkGenitive; })) {
      FoldIntoPrevious(s, s.PendingWord + u" " + Cur(s) + u" the " + s.slot(-2));
      AbsorbSlot(s, s.TargetIndex);
      return true;
    }
  }
  return false;
}

// Clock times, "is"/"are", genitives with "and", negation and capitals; true
// when a rule ended the word.
bool Link5NegationCapitalRules(State& s, Link5Call& call) {
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return Cur(s) == u"starting" && s.CurrentClass == kClassAdposition &&
               s.PreviousPendingWord == u"from";
      }))
    SetCur(s, u"as");
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"up to" && NumericValue(s.slot(-2)) > 0 &&
               Contains(s.slot(-2), u":");
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PluralFlag == 0 &&
               s.VerbForm == 0 && StartsWith(Cur(s), u"be ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", s.PreviousPluralFlag == 0 ? u"is " : u"are "));
    return FinishWith(s, u"03");
  }
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               EndsWith(s.token(-2), u"sti");
      }))
    AbsorbPrevious(s);
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               LastLettersIn(u" nsa nsä ", s.TypedWord, 3) && s.mark(-2) == kMarkGenitive &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      }))
    s.setGenitive(0, 1);
  if (auto act222 = Rule(s, kProc, 222, [&] {
        return CodesEnd(s, u"8888") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 4;
    Link5CutCodes(s, 2, u"01");
    return true;
  }
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kNoMark && Contains(s.slot(-2), u"'s");
      }))
    AbsorbPrevious(s);
  call.NegationPosition = FirstCodeSlot(s, kCodeNegation);
  if (auto act224 = Rule(s, kProc, 224,
           [&] { return call.NegationPosition == 0 && Cur(s) == u"can no longer"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return call.NegationPosition == 0 && CodesEnd(s, u"88") && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.mark(-2) == kMarkPreposition &&
               IsNounClass(s.PreviousClass);
      })) {
    SetCodeRel(s, -2, u"01");
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return call.NegationPosition > 0 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0;
      })) {
    // The negation word's slot is emptied: "does not" stands with the verb.
    const std::u16string_view auxiliary = s.PreviousPluralFlag > 0 ? u"do not " : u"does not ";
    SetCur(s, std::u16string(auxiliary) + u" " + Cur(s));
    s.setSlotAt(call.NegationPosition, u"");
    AbsorbSlot(s, call.NegationPosition);
    return FinishWith(s, u"03");
  }
  call.NegationPosition = FirstCodeSlot(s, kCodeNegation);
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return call.NegationPosition == 0 && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act228 = Rule(s, kProc, 228, [&] { return call.NegationPosition > 0 && Cur(s) == u"been"; })) {
    SetCur(s, u"has not been");
    s.setSlotAt(call.NegationPosition, u"");
    AbsorbSlot(s, call.NegationPosition);
  }
  if (auto act229 = Rule(s, kProc, 229, [&] { return Contains(Cur(s), u" his "); }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" the "));
  if (auto act230 = Rule(s, kProc, 230, [&] {
        return s.PendingWord == u"as" && EndsWith(Cur(s), u"ing") &&
               !LastLettersIn(u" na nä ", s.TypedWord, 2);
      })) {
    s.PendingWord = u"while";
    s.CurrentClass = kClassVerb;
  }
  if (auto act231 = Rule(s, kProc, 231,
           [&] { return s.TypedWord == Upper(s.TypedWord) && s.PendingWord == u"you"; }))
    s.PendingWord.clear();
  if (auto act232 = Rule(s, kProc, 232, [&] {
        return s.CurrentClass == kClassOther && s.PendingWord.empty() && EndsInDigit(Cur(s));
      }))
    s.CurrentClass = kClassModifier;
  if (auto act233 = Rule(s, kProc, 233, [&] { return s.CurrentClass == kClassFormReading7; })) {
    ReadAsPluralGenitiveNoun(s);
  }
  if (auto act234 = Rule(s, kProc, 234,
           [&] { return EndsWith(Cur(s), u" him") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" him", u" her"));
  if (auto act235 = Rule(s, kProc, 235,
           [&] { return s.TargetIndex > 2 && !s.TypedWord.empty() && Link5Capital(s.TypedWord); }))
    SetCur(s, UpperFirst(Cur(s)));
  return false;
}

// "until the year", verbs after commas, adpositions and the closing joins;
// true when a rule ended the word.
bool Link5YearAdpositionRules(State& s, Link5Call& call) {
  if (auto act236 = Rule(s, kProc, 236, [&] {
        return Cur(s) == u"for years" && NumericValue(s.token(2)) > 0 && s.token(4) == u"asti";
      })) {
    SetCur(s, u"until the year " + s.token(2));
    s.SourceIndex += 4;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act237 = Rule(s, kProc, 237, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act238 = Rule(s, kProc, 238, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               s.slot(-1) == u", ";
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act239 = Rule(s, kProc, 239, [&] { return s.TargetIndex == 1 && Cur(s) == u"to part"; })) {
    SetCur(s, u"to some of");
    s.CurrentClass = kClassModifier;
  }
  call.AuxiliaryPosition = FirstCodeSlot(s, u"95");
  if (auto act240 = Rule(s, kProc, 240,
           [&] { return s.CurrentClass == kClassAdposition && call.AuxiliaryPosition > 0; }))
    AbsorbSlot(s, call.AuxiliaryPosition);
  if (auto act241 = Rule(s, kProc, 241, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.mark(-2) == kMarkNumeral;
      })) {
    return FinishMatchedFoldedWithBlankAsMarked(s, u"01", kMarkGenitive);
  }
  if (auto act242 = Rule(s, kProc, 242, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PluralFlag == 0 && !EndsWith(s.TypedWord, u"n") && s.PendingWord.empty();
      })) {
    AppendCode(s, u"01");
    const bool address_ahead = AddressOrHashAhead(s);
    s.setSeparator(u", ");
    // Departs from 242 before an address, or a word that leads to one, and before a "#" typed as a word: "Katso sivu www.example.com." gave "Look a page, www.example.com.", now "Look a page www.example.com.".
    if (auto act90035 = Rule(s, kProc, 90035, [&] { return address_ahead; })) s.setSeparator(u" ");
    return true;
  }
  if (auto act243 = Rule(s, kProc, 243, [&] {
        return CodesEnd(s, u"0101") && s.CurrentClass == kClassAdposition &&
               s.mark(-4) == kMarkPreposition;
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act244 = Rule(s, kProc, 244, [&] {
        return CodesEnd(s, u"09") && s.CurrentClass == kClassAdposition &&
               LastLettersIn(u" nsa nsä ", s.token(-2), 3);
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act245 = Rule(s, kProc, 245, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassPhrase &&
               StartsWith(Cur(s), u"when ") && EndsWith(Cur(s), u"ing");
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act246 = Rule(s, kProc, 246, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"from" &&
               !LastLettersIn(u" lta ltä ", s.TypedWord, 3) &&
               IsEntryOf(u" concern concerned worry worried talk speak ", s.slot(-2));
      }))
    s.PendingWord = u"about";
  if (auto act247 = Rule(s, kProc, 247, [&] {
        return CodesEnd(s, u"03") && s.PendingWord == u"from" &&
               LastLettersIn(u" lta ltä ", s.TypedWord, 3);
      }))
    FixPerceptionVerb(s);
  if (auto act248 = Rule(s, kProc, 248, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.TargetIndex > 3 && Link5Capital(s.slot(-2)) && !s.slot(-2).empty();
      })) {
    return FinishMatchedFoldedAfterPendingWord(s, u" the ", u" ");
  }
  return false;
}

}  // namespace

bool Link5CoordinationDateRules(State& s, Link5Call& call) {
  return Link5HyphenQuestionRules(s) || Link5NegationCapitalRules(s, call) ||
         Link5YearAdpositionRules(s, call);
}

}  // namespace kelvor::fien
