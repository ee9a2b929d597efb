// Chain-head rules for perception verbs ("feel", "seem", "show"), Finnish
// verbal nouns put before the noun they govern, genitive folds, plural verbs
// after a capitalised subject, and the head's first two sub-lists: the
// participle and relative clauses and the wh-question word order.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/question_subject.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;
constexpr char16_t kVerbalNounEndings[] = u" minen mista mistä misen ";

// "show", "shows", "showed" before an infinitive: the matching form of "seem".
void ShowBecomesSeem(State& s) { s.setSlot(-2, ReplaceAll(s.slot(-2), u"show", u"seem")); }

// A verbal noun ("lukeminen" -> "reading") before the noun before it, which
// it governs: "reading the book". True when the word was finished.
bool VerbalNounBeforeObject(State& s) {
  bool verbal_noun = false;
  if (InRange([&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") &&
               EndingInList(kVerbalNounEndings, s.Headword, 5);
      }))
    verbal_noun = true;
  if (InRange([&] {
        return CodesEnd(s, u"01") && Contains(Cur(s), u"ing ") &&
               EndingInList(kVerbalNounEndings, s.Headword, 5);
      }))
    verbal_noun = true;
  if (s.CurrentClass == kClassGenitiveEntry) {
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 1);
  }
  const RuleScope acts405(s);
  if (!Rule(s, kProc, 405, [&] {
        return verbal_noun && (s.genitive(-2) > 0 || s.mark(-2) == kMarkPreposition ||
                               !s.PreviousPendingWord.empty());
      }))
    return false;
  std::u16string joint = s.genitive(-2) > 0 ? u" the " : u" ";
  if (EndsWith(s.TypedWord, u"misen")) joint = u" of the ";
  FoldIntoPrevious(s, Cur(s) + joint + s.slot(-2));
  SetCodeRel(s, 0, kCodeAbsorbed);
  SetMarkRel(s, 0, kNoMark);
  s.setGenitive(0, 0);
  if (!s.HeldPhraseVerb.empty()) {
    SetCur(s, Cur(s) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
  }
  if (EndsWith(s.token(0), u"sen")) {
    // The verbal noun is itself a genitive: the phrase is a genitive noun
    // phrase, coded as a noun.
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    SetCodeRel(s, 0, u"01");
  }
  return true;
}

// Perception verbs, verbal nouns and the words before a noun; true when a
// rule stopped.
bool PerceptionAndVerbalNounRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        const int p = FirstCodeSlot(s, u"03");
        const std::u16string verb = Lower(s.slotAt(p));
        return s.PendingWord == u"from" && p > 0 && s.CurrentClass == kClassModifier &&
               (IsEntryOf(u" feel felt feeling feels seem seems seemed ", verb) ||
                verb == u"are feeling");
      })) {
    // An adjective after "feel" or "seem" takes no "from".
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to have ") &&
               StartsWith(s.slot(-2), u"show");
      })) {
    ShowBecomesSeem(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return s.CodeString == u"01" && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) != kMarkPreposition && LowerIs(s.token(-2), s.PreviousHeadword);
      }))
    AbsorbPrevious(s);
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-2), u"show");
      })) {
    ShowBecomesSeem(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (VerbalNounBeforeObject(s)) return true;
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return CodesEnd(s, u"0101") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               LowerIs(s.slot(-2), u"add");
      })) {
    s.setSlot(-2, u"more");
    SetCodeRel(s, -2, u"05");
  }
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u"ly");
      }))
    MergeWithBlank(s);
  return false;
}

// Quantities, plural verbs and fixed phrases; true when a rule stopped.
bool QuantityAndAgreementRules(State& s) {
  if (auto act409 = Rule(s, kProc, 409, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    if (LowerIs(s.slot(-2), u"part")) {
      s.setSlot(-2, u"some of");
      AbsorbPrevious(s);
    }
    if (LowerIs(s.slot(-2), u"an a part")) {
      s.setSlot(-2, u"some of the");
      AbsorbPrevious(s);
    }
  }
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               (s.PreviousPluralFlag > 0 || s.mark(-2) == kMarkGenitive);
      }))
    AbsorbPrevious(s);
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"when taking into account" && s.mark(-2) == kNoMark;
      })) {
    // The phrase wraps the noun before it, whose slot keeps a code: the word
    // is finished here, or a later rule would code it a second time.
    FoldIntoPrevious(s, u"when taking " + s.slot(-2) + u" into account");
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && BeginsWithCapital(s.token(-2));
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && SameLower(s.token(-2), s.slot(-2));
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act414 = Rule(s, kProc, 414, [&] { return CodesEnd(s, u"01"); })) {
    if (StartsWith(Cur(s), u"is ") && s.PreviousPluralFlag > 0)
      SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
    if (!s.PreviousPendingWord.empty() && IsNounClass(s.PreviousClass) &&
        s.mark(-2) == kMarkGenitive)
      SetMarkRel(s, -2, kMarkPreposition);
  }
  // "left" is "giant" only where it came from a "jätti-" compound; a verb
  // that ends in "left" ("has left") keeps it.
  if (auto act415 = Rule(s, kProc, 415,
           [&] { return EndsWith(Cur(s), u" left") && LowerIs(Left(s.TypedWord, 5), u"jätti"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" left", u" giant"));
  if (auto act416 = Rule(s, kProc, 416,
           [&] { return CodesEnd(s, u"88") && Cur(s) == u"amount" && s.TypedWord == u"määrä"; })) {
    SetCur(s, u"is supposed");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act417 = Rule(s, kProc, 417,
           [&] { return StartsWith(Cur(s), u"by ") && s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act418 = Rule(s, kProc, 418, [&] { return Cur(s) == u"is being held"; })) {
    return FinishAsPastParticiple(s);
  }
  // Departs from 419 below, which finishes the subject of a question whose verb is held without the possessive its suffix gave ("Osaako isäsi": "do father"), a lost word: the possessive goes before the noun.
  if (auto act90023 = Rule(s, kProc, 90023, [&] {
        return CodesEnd(s, u"87") && !s.HeldPhraseVerb.empty() && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" my your his her its our their ", s.PendingWord);
      })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    s.PendingWord.clear();
  }
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return CodesEnd(s, u"87") && !s.HeldPhraseVerb.empty() && IsNounClass(s.CurrentClass);
      })) {
    // Departs from 419, which finishes the subject of a question whose phrase verb is held with no article: a common noun subject takes "the" ("Osaako koira uida?": does the dog know how to swim), where it gave "Does dog know how to swim?".
    GiveQuestionSubjectItsArticle(s, kProc, 90072);
    return FinishMatchedWith(s, u"01");
  }
  return false;
}

// The participle-clause and wh-question sub-lists; true when one fired.
bool FirstSubLists(State& s) {
  if (const RuleScope acts420(s);
      acts420.When(Rule(s, kProc, 420,
                        [&] {
                          return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 && s.token(1) != u" ";
                        }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts421(s);
      acts421.When(Rule(s, kProc, 421, [&] { return s.sentenceIsQuestion(); }) &&
                   RunTested(s, FixWhQuestionAuxiliary)))
    return true;
  return false;
}

}  // namespace

bool VerbalNounRules(State& s) {
  return PerceptionAndVerbalNounRules(s) || QuantityAndAgreementRules(s) || FirstSubLists(s);
}

}  // namespace kelvor::fien
