// Link-5 rules for verb forms after "be" and "have", fixed re-readings of
// dictionary phrases, participle attributes that English puts behind their
// noun, verbs held back for a noun phrase, the negation verb with "have", the
// passive and the perfect, quantity nouns and "when" clauses.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link5/link5_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink5Proc;

bool FoundAsTyped(const State& s) { return s.TypedWord == s.Headword; }

// A phrase, a participle and the current noun become one slot in English
// order: the noun, then its participle, then the phrase ("man living in the
// city"). The three words share one absorbed code and no mark.
void MoveParticipleBehindNoun(State& s) {
  MatchCapitalisationAndPlural(s);
  s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
  s.TargetIndex -= 4;
  Link5CutCodes(s, 2, kCodeAbsorbed);
  ClearMarks(s, s.TargetIndex, 2);
}

// Fixed readings, verb numbers, genitive entries and participle phrases; true
// when a rule ended the word.
bool Link5ParticiplePhraseRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && FoundAsTyped(s) &&
               EndsWith(s.slot(-2), u" be");
      })) {
    s.VerbForm = 2;
    SetCodeRel(s, -2, u"95");
  }
  if (auto act102 = Rule(s, kProc, 102, [&] { return Cur(s) == u"night between"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act103 = Rule(s, kProc, 103, [&] { return Cur(s) == u"made by"; })) {
    ReadAsPerfectParticiple(s, u"carry out");
  }
  if (auto act104 = Rule(s, kProc, 104,
           [&] { return IsNounClass(s.CurrentClass) && SameLower(s.TypedWord, Cur(s)); }))
    s.PluralFlag = 0;
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return CodesEnd(s, u"01") && EndsInDigit(s.TypedWord) && LowerIs(s.slot(-2), u"year");
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act106 = Rule(s, kProc, 106, [&] { return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to have "); })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"to time" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"at the time of");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return CodesEnd(s, u"2988") && s.CurrentClass == kClassVerb && FoundAsTyped(s) &&
               IsEntryOf(u" he she it ", LowerCased(s.slot(-4)));
      }))
    s.PluralFlag = 1;
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass == kClassVerb && FoundAsTyped(s) &&
               s.mark(-4) == kNoMark;
      }))
    s.PluralFlag = 1;
  if (auto act110 = Rule(s, kProc, 110, [&] { return Cur(s) == u"is not"; })) {
    s.CurrentClass = kClassAuxiliary;
    return FinishWith(s, u"95");
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return IsNounClass(s.CurrentClass) && LowerIs(s.TypedWord, Lower(Cur(s)) + u"in");
      }))
    s.setGenitive(0, 1);
  if (auto act112 = Rule(s, kProc, 112, [&] { return s.LastLookupClass == kClassGenitiveEntry; })) {
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 1);
    if (IsEntryOf(u" toisen niiden ", s.TypedWord) || IsEntryOf(s.NumberWords, Cur(s)))
      s.CurrentClass = kClassModifier;
  }
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               StartsWith(s.slot(-2), u"to have ") && s.mark(-4) == kMarkPreposition;
      })) {
    // A participle attribute read as "to have": "which" opens the clause.
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"to have ", u"which "));
    SetCodeRel(s, -2, u"03");
    SetMarkRel(s, -2, kMarkPastParticiple);
    s.setGenitive(0, 0);
  }
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return CodesEnd(s, u"0103") && s.mark(-4, 4) == u"prpp" && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty() && s.genitive(0) == 0 && s.token(1) == u" ";
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (const RuleScope acts115(s); acts115.When(Rule(s, kProc, 115,
                                                    [&] {
                                                      return CodesEnd(s, u"010301") &&
                                                             s.mark(-6, 6) == u"prpp  " &&
                                                             s.CurrentClass > kClassName &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0;
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && LastLettersIn(u" va vä ", s.PreviousHeadword, 2) &&
               EndsWith(s.slot(-2), u"ing");
      })) {
    MoveParticipleBehindNoun(s);
    return true;
  }
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4, 4) == u"prva";
      })) {
    // A participle marked "va": a comma closes the phrase.
    MoveParticipleBehindNoun(s);
    s.setSeparator(u", ");
    return true;
  }
  return false;
}

// Opening prepositional phrases, held verbs, fixed senses and dates; true
// when a rule ended the word.
bool Link5HeldVerbRules(State& s) {
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return s.TargetIndex == 1 && HasBlank(Cur(s)) && s.CurrentClass == kClassOther &&
               s.token(2) != u"on" && IsCasePreposition(s, Lower(FirstWord(Cur(s))));
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() &&
               IsEntryOf(u" ja tai ", s.TypedWord);
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() &&
               !IsEntryOf(u" ja tai ", s.token(2)) && !IsEntryOf(u" ja tai ", s.TypedWord);
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    s.HeldVerb.clear();
    if (s.PendingWord == u"from") s.PendingWord.clear();
  }
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return IsEntryOf(u" do does ", Cur(s)) && s.token(1) == u" " &&
               StartsWith(s.HeldPhraseVerb, u"be ");
      })) {
    SetCur(s, u"will");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act122 = Rule(s, kProc, 122, [&] { return IsEntryOf(u" do does ", Cur(s)) && !s.HeldVerb.empty(); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return CodesEnd(s, u"01") && !s.HeldVerb.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.mark(-2) == kNoMark;
      })) {
    PlaceHeldVerbInPrevious(s);
  }
  if (auto act124 = Rule(s, kProc, 124,
           [&] { return IsEntryOf(u" do does did ", Cur(s)) && s.HeldPhraseVerb == u"impact on"; }))
    s.HeldPhraseVerb = u"seem like";
  if (auto act125 = Rule(s, kProc, 125,
           [&] { return StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n"); }))
    s.CurrentClass = kClassPhrase;
  if (auto act126 = Rule(s, kProc, 126, [&] {
        return s.TargetIndex > 2 && s.token(0) == u"luo" && Cur(s) == u"place" &&
               EndsWith(s.token(-2), u"minen");
      })) {
    ReadAsThirdPersonVerb(s, u"create");
  }
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.token(1) != u" " &&
               s.PendingWord.empty();
      })) {
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    MatchCapitalisationAndPlural(s);
    // Departs from 127 for the partitive of a mass noun, some of it, which takes no article ("I need money", not "the money").
    if (const RuleScope acts90032(s);
        acts90032.When(!Rule(s, kProc, 90032, [&] { return IsMassPartitive(s, Cur(s)); })))
      SetCur(s, u"the " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"company" && s.TypedWord == u"seuraa" &&
               s.slot(-1) != u" ";
      })) {
    ReadAsThirdPersonVerb(s, u"follow");
  }
  if (auto act129 = Rule(s, kProc, 129,
           [&] { return s.CurrentClass == kClassPhrase && EndsWith(s.TypedWord, u"miseksi"); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act130 = Rule(s, kProc, 130, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.MonthWords, Cur(s)) &&
               NumericValue(s.token(-2)) > 0;
      })) {
    // A day number and its month: one slot, still to be coded.
    MatchCapitalisationAndPlural(s);
    MergeWithBlank(s);
  }
  if (auto act131 = Rule(s, kProc, 131, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && FoundAsTyped(s) &&
               s.slot(-2) == u"is getting";
      }))
    s.setSlot(-2, u"can");
  if (auto act132 = Rule(s, kProc, 132, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               LastLettersIn(u" mpi ", s.TypedWord, 3);
      }))
    AbsorbPrevious(s);
  if (auto act133 = Rule(s, kProc, 133, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && TrimView(s.token(1)) == u")" && TrimView(s.token(-1)) == u"(";
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" (" + Cur(s) + u")");
    return true;
  }
  if (auto act134 = Rule(s, kProc, 134, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"for" &&
               EndsWith(s.TypedWord, u"miseksi") && s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, u"for " + Cur(s) + u" the " + s.slot(-2));
    AbsorbSlot(s, s.TargetIndex);
    return true;
  }
  if (auto act135 = Rule(s, kProc, 135, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassFormReading7 &&
               (Contains(s.TypedWord, u"aes") || Contains(s.TypedWord, u"\u00e4es")) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, u"when " + s.slot(-2));
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

// The negation verb with "have", the passive and the perfect, quantity nouns
// and "when"; true when a rule ended the word.
bool Link5NegationPerfectRules(State& s, Link5Call& call) {
  call.NegationPosition = FirstCodeSlot(s, kCodeNegation);
  if (auto act136 = Rule(s, kProc, 136,
           [&] { return call.NegationPosition > 0 && EndsWith(Cur(s), u" have"); })) {
    // The negation word earlier in the sentence goes into the verb phrase.
    SetCur(s, ReplaceWholeWords(Cur(s), u" have", u" not have"));
    AbsorbSlot(s, call.NegationPosition);
    s.setSlotAt(call.NegationPosition, u"");
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && FoundAsTyped(s) &&
               EndsWith(s.slot(-2), u" have");
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishWith(s, u"03");
  }
  if (auto act138 = Rule(s, kProc, 138, [&] {
        return call.NegationPosition > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" teta tetä deta detä ", s.TypedWord, 4);
      })) {
    s.setSlotAt(call.NegationPosition, u"will not be");
    AbsorbSlot(s, call.NegationPosition);
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  if (auto act139 = Rule(s, kProc, 139, [&] {
        return call.NegationPosition == 0 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               CodesEnd(s, u"95") && LastLettersIn(u" ttu tty ", s.TypedWord, 3) &&
               !StartsWith(Cur(s), u"be ");
      })) {
    std::u16string phrase = IsEntryOf(u" is has ", s.slot(-2)) ? u"has been" : u"have been";
    if (s.PreviousHeadword == u"ei ole") phrase = ReplaceWholeWords(phrase, u" been", u" not been");
    ConjugateEnglishVerb(s);
    s.setSlot(-2, phrase);
    return FinishAsPastParticiple(s);
  }
  if (auto act140 = Rule(s, kProc, 140, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty();
      }))
    InsertQuantityOf(s);
  if (auto act141 = Rule(s, kProc, 141, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.PendingWord == u"when";
      })) {
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    if (InRange([&] { return CodesEnd(s, u"01"); })) {
      s.setSlot(-2, u"when the " + s.slot(-2));
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
  }
  if (auto act142 = Rule(s, kProc, 142, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm > 1 && s.PendingWord.empty() &&
               StartsWith(Cur(s), u"have ");
      })) {
    Link5FinishParticiple(s);
    return true;
  }
  return false;
}

}  // namespace

void Link5FinishParticiple(State& s) {
  ConjugateEnglishVerb(s);
  AppendCode(s, u"03");
  SetMarkRel(s, 0, kMarkPastParticiple);
}

bool Link5VerbFormRules(State& s, Link5Call& call) {
  return Link5ParticiplePhraseRules(s) || Link5HeldVerbRules(s) ||
         Link5NegationPerfectRules(s, call);
}

}  // namespace kelvor::fien
