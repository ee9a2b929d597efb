// Link 14: -ing forms after a noun, a sentence-final verb after its object
// (handed to MergeNegatedVerb), the passive "is being", "X like to Y",
// perfect questions with "do"/"does", "will" in wh-questions, "niiden" as
// "their", numbers, participle clauses and "insist on" as "demand".
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

constexpr char16_t kQuestionWords[] = u" what where when why how ";
constexpr char16_t kSubjectPronouns[] = u" i you we they he she it ";

// A one-word verb that ends the sentence, with nothing pending.
bool SentenceFinalVerb(const State& s, const Link14Locals& l) {
  return s.CurrentClass == kClassVerb && s.PendingWord.empty() && !Contains(Cur(s), u" ") &&
         l.double_vowel_verb == 0 && s.TargetIndex > 2 && LastWordOfSentence(s);
}

// A wh-question whose subject is the current word: "will" joins the
// question word in the first slot.
bool WhQuestionSubject(const State& s) {
  return s.TargetIndex == 3 && s.sentenceIsQuestion() && IsEntryOf(kQuestionWords, LowerCased(s.slotAt(1)));
}

}  // namespace

bool Link14FinalVerbAndQuestionRules(State& s, Link14Locals& l) {
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.PreviousPluralFlag == 0 &&
               LastLettersIn(u" aa ee ii oo uu ", s.TypedWord, 2);
      })) {
    if (Cur(s) == u"say") {
      SetCur(s, u"saying");
    } else {
      s.PluralFlag = 0;
      s.IngFormFlag = 1;
      MakeIngForm(s);
    }
    return FinishWith(s, u"03");
  }
  l.double_vowel_verb = 0;
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return s.CurrentClass == kClassVerb && l.genitive_before == 1 &&
               LastLettersIn(u" aa ää ", s.token(0), 2);
      }))
    l.double_vowel_verb = 1;
  // The merge ends the word in its object's slot; should it refuse the
  // object, the word goes on through the rules below.
  if (const RuleScope acts125(s); acts125.When(
          Rule(s, kProc, 125,
               [&] {
                 return SentenceFinalVerb(s, l) && l.genitive_before == 1 && CodesEnd(s, u"01");
               }) ||
          Rule(s, kProc, 126, [&] { return SentenceFinalVerb(s, l) && CodesEnd(s, u"0129"); }) ||
          Rule(s, kProc, 127, [&] { return SentenceFinalVerb(s, l) && CodesEnd(s, u"0178"); }))) {
    MergeNegatedVerb(s);
    if (WordFinished(s)) return true;
  }
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"is being" &&
               LastWordOfSentence(s);
      }))
    s.PendingWord = u"is";
  if (const RuleScope acts129(s); acts129.When(
          Rule(s, kProc, 129,
               [&] { return s.PendingWord == u"will be" && Contains(s.token(0), u"tetaan"); }) ||
          Rule(s, kProc, 130,
               [&] { return s.PendingWord == u"will be" && Contains(s.token(0), u"tetään"); })))
    s.PendingWord = u"is being";
  if (auto act131 = Rule(s, kProc, 131, [&] {
        return s.PendingWord == u"is being" && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.token(1) != u" ";
      }))
    s.PendingWord = u"is";
  if (auto act132 = Rule(s, kProc, 132, [&] { return CodesEnd(s, u"05") && PlainNoun(s) && s.slot(-1) != u" "; }))
    AbsorbPrevious(s);
  if (auto act133 = Rule(s, kProc, 133, [&] {
        return CodesEnd(s, u"0105") && PlainNoun(s) && s.LastVerbPosition == s.TargetIndex - 2 &&
               s.LastVerbForm == 2 && s.mark(-4) == kMarkPreposition;
      })) {
    SetCodeRel(s, -2, u"03");
    SetMarkRel(s, -2, kMarkPastParticiple);
    s.LastVerbForm = 0;
  }
  // "being" after a prepositional phrase goes: the current word takes its
  // slot and its code.
  if (auto act134 = Rule(s, kProc, 134, [&] {
        return s.TargetIndex > 4 && PlainNoun(s) && s.mark(-4) == kMarkPreposition &&
               s.slot(-2) == u"being";
      }))
    MergeAndGoOn(s, Cur(s));
  if (auto act135 = Rule(s, kProc, 135, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u" like");
      }))
    SetCur(s, u"to " + Cur(s));
  if (auto act136 = Rule(s, kProc, 136, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               EndsWith(s.token(0), u"lle") && s.PreviousPendingWord == u"to" &&
               EndsWith(s.token(-2), u"n");
      })) {
    AbsorbPrevious(s);
    s.PreviousPendingWord = u"xx";
  }
  if (auto act137 = Rule(s, kProc, 137,
           [&] { return CodesEnd(s, u"01") && IsEntryOf(kPossessives, s.PreviousPendingWord); }))
    SetMarkRel(s, -2, kNoMark);
  if (s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2) {
    if (auto act138 = Rule(s, kProc, 138, [&] { return Contains(s.slot(-2), u" do "); }))
      s.setSlot(-2, ReplaceAll(s.slot(-2), u" do ", u" have "));
    if (auto act13802 = Rule(s, kProc, 13802, [&] { return Contains(s.slot(-2), u" does "); }))
      s.setSlot(-2, ReplaceAll(s.slot(-2), u" does ", u" has "));
  }
  if (const RuleScope acts139(s); acts139.When(
          Rule(s, kProc, 139,
               [&] { return IsEntryOf(kSubjectPronouns, Cur(s)) && WhQuestionSubject(s); }) ||
          Rule(s, kProc, 140, [&] { return PlainNoun(s) && WhQuestionSubject(s); })))
    s.setSlotAt(1, s.slotAt(1) + u" will");
  if (auto act141 = Rule(s, kProc, 141, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"their" &&
               s.token(-2) == u"niiden";
      })) {
    SetCodeRel(s, -2, u"01");
    MarkPreviousAsGenitive(s);
  }
  if (auto act142 = Rule(s, kProc, 142,
           [&] { return IsEntryOf(s.NumberWords, Cur(s)) && s.PendingWord.empty(); }))
    s.CurrentClass = kClassModifier;
  if (auto act143 = Rule(s, kProc, 143,
           [&] { return CodesEnd(s, u"010305") && PlainNoun(s) && s.mark(-6, 6) == u"prpp  "; })) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act144 = Rule(s, kProc, 144, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && SlotNumber(s, 0) > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (s.TargetIndex > 2 && s.PendingWord == u"from") {
    if (auto act145 = Rule(s, kProc, 145, [&] { return s.slot(-2) == u"insist on"; })) s.setSlot(-2, u"demand");
    if (auto act14502 = Rule(s, kProc, 14502, [&] { return s.slot(-2) == u"insists on"; })) s.setSlot(-2, u"demands");
  }
  return false;
}

}  // namespace kelvor::fien
