// Link-11 rules at the head of the link: a comma after a genitive, the
// third-person -s, "to be" phrases, word senses, coordinated modifiers,
// participles after "be" and "have", genitive chains; then verb forms, the
// negation of "be" and of the modal verbs, perfects after an auxiliary and
// the nouns joined after "and"/"or".
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link11/link11_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink11Proc;

// Commas, the third-person -s and "to be" phrases; true when a rule ended
// the word.
bool Link11CommaAndToBeRules(State& s) {
  const int t = s.TargetIndex;
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    AbsorbPrevious(s);
    CommaBefore(s, s.TargetIndex - 1);
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.token(1) != u" " && s.HeldVerb.empty() && !HasCode(s, kCodeNegation);
      })) {
    // The verb after a singular subject takes its third-person -s.
    if (s.PreviousPluralFlag == 0) {
      s.PluralFlag = 1;
      PluraliseEnglishNoun(s);
    }
    return FinishWith(s, u"03");
  }
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return s.PendingWord == u"for" && EndsWith(s.token(0), u"ksi") &&
               IsNounClass(s.CurrentClass) && t > 2 && EndsWith(s.token(-2), u"ksi") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return StartsWith(Cur(s), u"to be ") && s.CurrentClass == kClassOther && t > 2 &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    // "to be ready to be used": one "to be" is enough.
    ReplaceWordsInSlot(s, 0, u"to be the ", u"");
    ReplaceWordsInSlot(s, 0, u"to be ", u"");
    FoldWithBlank(s);
    return true;
  }
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return s.token(0) == s.Headword && s.CurrentClass == kClassVerb && t > 2 &&
               LowerIs(s.slot(-2), u"which");
      })) {
    s.IngFormFlag = 1;
    return FinishAsIngFormAfter(s, u"is ");
  }
  return false;
}

// Word senses, coordinated modifiers, reordered pairs, years and past
// participles; true when a rule ended the word.
bool Link11SenseAndParticipleRules(State& s) {
  const int t = s.TargetIndex;
  if (auto act106 = Rule(s, kProc, 106,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"calculated" && s.mark(-2) == kNoMark; }))
    SetCur(s, u"fell");
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, u"0588") && s.CurrentClass == kClassModifier &&
               EndsWith(s.CurrentToken, u"n") && IsEntryOf(u" and or ", s.slot(-2)) &&
               s.mark(-4) == kMarkGenitive;
      })) {
    // "new and old" joined into the genitive's slot.
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    DropLastCode(s);
    s.TargetIndex = t - 4;
    return true;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    // The noun goes in front of the prepositional phrase before it.
    ReplaceWordsInSlot(s, -2, u" a ", u" the ");
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    SetMarkAt(s, t - 2, kNoMark);
    return true;
  }
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               LastLettersIn(u" man män ", s.token(0), 3) && s.mark(-4) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetCodeAt(s, t - 2, u"01");
    SetMarkAt(s, t - 2, kMarkGenitive);
    s.setGenitiveAt(t - 2, 1);
    return true;
  }
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass > kClassName && !s.HeldPhraseVerb.empty();
      })) {
    // The held phrase verb follows its subject.
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    s.HeldVerb.clear();
    AbsorbPrevious(s);
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return s.CurrentClass == kClassAdposition && Contains(s.CurrentToken, u" ") &&
               Cur(s) != u"night between";
      }))
    s.CurrentClass = kClassPhrase;
  if (auto act112 = Rule(s, kProc, 112,
           [&] { return Cur(s) == u"up to" && t > 2 && StartsWith(s.slot(-2), u"At "); })) {
    // "At ten up to": "until ten"; the word itself is dropped.
    s.setSlot(-2, ReplaceOpening(s.slot(-2), u"At ", u"until "));
    s.TargetIndex = t - 2;
    return true;
  }
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return EndsWith(Cur(s), u" year") && s.token(1) == u" " && NumericValue(s.token(2)) > 0;
      })) {
    JoinNextSourceWord(s);
  }
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return t > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.IngFormFlag == 0 &&
               (EndsWith(s.slot(-2), u" be") || EndsWith(s.slot(-2), u" have"));
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return s.token(0) == s.Headword && s.CurrentClass == kClassVerb && t > 2 &&
               EndsWith(s.slot(-2), u" be");
      }))
    s.VerbForm = 2;
  if (const RuleScope acts116(s); acts116.When(Rule(s, kProc, 116,
                                                    [&] {
                                                      return s.CodeString == u"010305" &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0 &&
                                                             GetMarkAt(s, 1, 6) == u"prpt  ";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier && s.PendingWord == u"from" &&
               s.token(-2) == u"vaikuttaa" && s.slot(-2) == u"impact on";
      })) {
    s.setSlot(-2, u"seems");
    s.PendingWord.clear();
  }
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.token(-2), u"ksi") && s.mark(-2) == kNoMark &&
               StartsWith(s.slot(-2), u"to be ");
      }))
    SetMarkRel(s, -2, kMarkPreposition);
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"action" && s.token(0) == u"toimi" &&
               s.mark(-2) == kNoMark;
      })) {
    SetCur(s, u"is functioning");
    s.CurrentClass = kClassPhrase;
  }
  return false;
}

// Genitive chains, names and quantities; true when a rule ended the word.
bool Link11GenitiveChainRules(State& s) {
  const int t = s.TargetIndex;
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && NumericValue(Cur(s)) == 0 && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() &&
               (EndsWith(s.slot(-2), u" part") || EndsWith(s.slot(-2), u" parts"));
      }))
    s.setSlot(-2, s.slot(-2) + u" of");
  if (auto act123 = Rule(s, kProc, 123, [&] { return LowerIs(Cur(s), u"their"); }))
    s.TrackedPossessive = u"their";
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return EndsWith(s.Headword, u"mpi") && s.CurrentClass == kClassModifier &&
               s.TargetIndex > 2 && LowerIs(s.slot(-2), u"it") && s.token(-2) == u"sitä";
      })) {
    // "sitä suurempi": "the bigger".
    s.setSlot(-2, u"the");
    s.PendingWord.clear();
  }
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return IsEntryOf(u" be being ", Cur(s)) &&
               IsEntryOf(u" olevien oleva ollessa olleita ", s.CurrentToken);
      })) {
    // The Finnish participle of "olla" leaves no word of its own.
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act126 = Rule(s, kProc, 126, [&] {
        return Cur(s) == u"year" && s.token(0) == u"vuoden" && NumericValue(s.token(2)) > 0;
      })) {
    JoinNextSourceWord(s);
  }
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && BeginsWithCapital(s.token(0)) &&
               s.genitive(-2) > 0 && NotUpperStart(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act128 = Rule(s, kProc, 128,
           [&] { return CodesEnd(s, u"01") && s.genitive(0) > 0 && s.genitive(-2) > 0; })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return CodesEnd(s, u"01") && s.token(0) == u"lisää" && s.PreviousPluralFlag == 0;
      })) {
    SetCur(s, u"add");
    s.CurrentClass = kClassVerb;
  }
  if (auto act130 = Rule(s, kProc, 130, [&] {
        return CodesEnd(s, u"010501") && s.CurrentClass == kClassAdposition &&
               s.mark(-6, 6) == u"prvag1";
      })) {
    // The postposition phrase in English order, in one slot.
    s.setSlot(-6, Cur(s) + u" the " + s.slot(-2) + u" " + s.slot(-4) + u" " + s.slot(-6));
    s.TargetIndex = t - 6;
    DropLastCode(s);
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkAt(s, t - 6, Spaces(6));
    return true;
  }
  return false;
}

// Verb forms and word senses; true when a rule ended the word.
bool Link11VerbFormRules(State& s) {
  const int t = s.TargetIndex;
  if (auto act201 = Rule(s, kProc, 201, [&] { return Cur(s) == u"is supposed"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act202 = Rule(s, kProc, 202,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.PluralFlag > 0; })) {
    // A plural passive participle is a modifier.
    ConjugateAsModifier(s);
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" vat vät ", s.CurrentToken, 3);
      }))
    s.TrackedPossessive = u"their";
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return EndsWith(Cur(s), u"-year-old") && s.PendingWord.empty() && s.genitive(0) == 0;
      }))
    s.CurrentClass = kClassModifier;
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return s.CurrentClass == kClassVerb && !s.token(0).empty() &&
               (s.Headword == s.token(0) + u"da" || s.Headword == s.token(0) + u"dä");
      })) {
    // "saattoi" of "saattaa" ... a past tense whose headword adds "da".
    s.VerbForm = 1;
    s.PluralFlag = 0;
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.HeldVerb.empty() &&
               s.HeldPhraseVerb.empty() && s.PendingWord.empty() && !HasCode(s, kCodeNegation);
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"feeling" && s.token(0) == u"tunne" &&
               s.PreviousPendingWord.empty();
      })) {
    SetCur(s, u"know");
    s.CurrentClass = kClassVerb;
  }
  if (auto act208 = Rule(s, kProc, 208, [&] { return EndsWith(Cur(s), u" do not"); })) {
    // "it do not" splits into the word and a negation of its own.
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 7));
    s.setSlotAt(t + 1, u" ");
    s.setSlotAt(t + 2, u"do not");
    s.TargetIndex = t + 2;
    return FinishWith(s, u"8878");
  }
  return false;
}

// A noun after an absorbed word and the noun before it ("0188"); true when a
// rule ended the word.
bool Link11AfterAndRules(State& s) {
  const int t = s.TargetIndex;
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkGenitive && StartsWith(s.slot(-2), u"to be ") &&
               LastLettersIn(u" van vän ", s.token(-2), 3);
      })) {
    ReplaceWordsInSlot(s, -2, u"to be ", u"");
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    s.TargetIndex = t - 4;
    DropLastCode(s);
    SetCodeAt(s, t - 4, kCodeAbsorbed);
    return true;
  }
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.genitive(-4) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex = t - 4;
    DropLastCode(s);
    return true;
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.token(-3) == u"- ";
      })) {
    // A dashed coordination: the joined words are coded by a later rule.
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex = t - 4;
    s.PluralFlag = 0;
    DropLastCode(s);
    DropLastCode(s);
  }
  return false;
}

// The negation word coded "78" handed to "be" and to the modal verbs, and
// verbs after a modal; true when a rule ended the word.
bool Link11ModalNegationRules(State& s) {
  int FoundCodePosition = 0;
  if (auto act212 = Rule(s, kProc, 212, [&] { return true; }))
    FoundCodePosition = Link11CodePosition(s, kCodeNegation);
  const int p = FoundCodePosition;
  if (auto act213 = Rule(s, kProc, 213, [&] { return p > 0 && Cur(s) == u"be"; })) {
    SetCur(s, s.PreviousPluralFlag > 0 ? u"have not" : u"has not");
    s.setSlotAt(p, u"");
    SetCodeAt(s, p, kCodeAbsorbed);
    return FinishWith(s, u"95");
  }
  if (auto act214 = Rule(s, kProc, 214, [&] { return p > 0 && IsEntryOf(kLink11Modals, Cur(s)); })) {
    // The negation is used up here: its word is emptied and coded as
    // absorbed, so that no later verb of the sentence takes it again.
    s.setSlotAt(p, u"");
    SetCodeAt(s, p, kCodeAbsorbed);
    SetCur(s, Cur(s) + u" not");
    return FinishWith(s, u"95");
  }
  if (auto act215 = Rule(s, kProc, 215,
           [&] { return !HasCode(s, kCodeNegation) && IsEntryOf(kLink11Modals, Cur(s)); })) {
    return FinishWith(s, u"95");
  }
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return s.token(0) == s.Headword && s.HeldVerb.empty() && s.CurrentClass == kClassVerb &&
               s.TargetIndex > 2 && IsEntryOf(kLink11Modals, s.slot(-2));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return s.token(0) == s.Headword && s.HeldVerb.empty() && s.CurrentClass == kClassVerb &&
               s.TargetIndex > 4 && IsEntryOf(kLink11Modals, s.slot(-4));
      })) {
    return FinishWith(s, u"03");
  }
  return false;
}

// The auxiliaries of rule 223: the form of "have" for a past participle
// (verb form 2) and for a passive (verb form 3).
struct PerfectAuxiliary {
  std::u16string_view be;
  std::u16string_view perfect;
  std::u16string_view passive;
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {
    {u"is", u"has", u"has been"},
    {u"are", u"have", u"have been"},
    {u"was", u"had", u"had been"},
    {u"were", u"had", u"had been"},
};

// Modifiers, infinitives, possessives, perfects, the third person and
// coordination; true when a rule ended the word.
bool Link11InfinitivePerfectRules(State& s) {
  const int t = s.TargetIndex;
  if (auto act218 = Rule(s, kProc, 218, [&] { return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier; })) {
    if (InRange([&] {
          return s.PendingWord.empty() && LastLettersIn(u" va vä ", s.Headword, 2) &&
                 s.genitive(0) == 0;
        })) {
      AppendCode(s, u"05");
      SetMarkRel(s, 0, kMarkVaParticiple);
      return true;
    }
    if (InRange([&] { return s.PreviousPendingWord.empty() && s.genitive(-2) == 0; })) {
      AbsorbPrevious(s);
      CommaBefore(s, s.TargetIndex - 1);
    }
  }
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.CurrentToken != s.Headword &&
               !HasCode(s, kCodeNegation) && s.HeldVerb.empty() && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.PluralFlag == 0;
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               !HasCode(s, kCodeNegation) && s.HeldVerb.empty() && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return t > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    // Left misspelt on purpose: the English post-editing turns " thier "
    // into " their " in the finished sentence.
    if (InRange([&] { return s.slot(-1) == u" " && s.slot(-2) == u"them"; }))
      s.setSlot(-2, u"thier");
    if (InRange([&] { return EndsWith(s.slot(-2), u" amount") && s.PluralFlag > 0; }))
      s.setSlot(-2, s.slot(-2) + u" of");
  }
  if (auto act222 = Rule(s, kProc, 222, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"support" && s.CurrentClass == kClassVerb &&
               s.genitive(-2) > 0;
      }))
    s.CurrentClass = kClassName;
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return !HasCode(s, kCodeNegation) && CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               (s.VerbForm == 2 || s.VerbForm == 3);
      })) {
    for (const PerfectAuxiliary& a : kPerfectAuxiliaries) {
      if (s.slot(-2) == a.be) {
        s.setSlot(-2, s.VerbForm == 2 ? a.perfect : a.passive);
        break;
      }
    }
    ConjugateEnglishVerb(s);
    FoldWithBlank(s);
    SetCodeAt(s, t - 2, u"03");
    SetMarkAt(s, t - 2, kMarkPastParticiple);
    return true;
  }
  if (auto act224 = Rule(s, kProc, 224, [&] {
        return !HasCode(s, kCodeNegation) && !HasCode(s, u"95") && t > 2 &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.token(-1) == u" ";
      })) {
    std::u16string before = s.slot(-2);
    if (StartsWith(before, u"is ")) before = ReplaceOpening(before, u"is ", u"has ");
    if (StartsWith(before, u"are ")) before = ReplaceOpening(before, u"are ", u"have ");
    if (EndsWith(before, u" was")) before = ReplaceClosing(before, u" was", u" had");
    if (EndsWith(before, u" were")) before = ReplaceClosing(before, u" were", u" had");
    s.setSlot(-2, before);
  }
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return !HasCode(s, kCodeNegation) && CodesEnd(s, u"01") && s.PreviousPluralFlag == 0 &&
               s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword && s.token(1) != u" ";
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassAdposition &&
               NumericValue(s.token(-2)) > 0;
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return s.CodeString == u"88" && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               !s.PreviousPendingWord.empty();
      })) {
    SetMarkAt(s, 1, kMarkPreposition);
    s.CodeString = u"01";
  }
  if (auto act228 = Rule(s, kProc, 228, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.genitive(-2) > 0 && IsEntryOf(u" ja tai ", s.token(2));
      })) {
    return FinishMatchedWith(s, u"01");
  }
  return false;
}

}  // namespace

bool Link11MergeGenitiveRules(State& s) {
  return Link11CommaAndToBeRules(s) || Link11SenseAndParticipleRules(s) ||
         Link11GenitiveChainRules(s);
}

bool Link11VerbNegationRules(State& s) {
  return Link11VerbFormRules(s) || Link11AfterAndRules(s) || Link11ModalNegationRules(s) ||
         Link11InfinitivePerfectRules(s);
}

}  // namespace kelvor::fien
