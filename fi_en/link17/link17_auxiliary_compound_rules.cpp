// Link 17's second group, first half: modal auxiliaries, the expletive
// "sitä", "thousands of", past-tense questions, held verbs behind a noun, a
// bare infinitive after a noun, perfects with "are", "couple of", genitives
// before verbal nouns in -misen and compounds joined across a dash.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link17/link17_rules.h"
#include "finnish/analyser/analyse_word_form.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// A first slot ending in the do-support word of a question takes "did".
void PastTenseQuestion(State& s) {
  if (EndsWith(s.slotAt(1), u" do")) {
    s.setSlotAt(1, ReplaceWholeWords(s.slotAt(1), u" do", u" did"));
    s.VerbForm = 0;
  }
  if (EndsWith(s.slotAt(1), u" does")) {
    s.setSlotAt(1, ReplaceWholeWords(s.slotAt(1), u" does", u" did"));
    s.VerbForm = 0;
  }
}

// The word after a dash is looked up (or analysed) and joined to the current
// compound part; a word found neither way leaves no trace.
void JoinAcrossDash(State& s) {
  const int current = s.TargetIndex;
  Trial trial(s);
  s.LookupKey = Lower(s.token(2));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0) AnalyseWordForm(s);
  if (s.FoundFlag == 0 || s.TargetIndex != current + 1) {
    trial.Undo();
    return;
  }
  MatchCapitalisationAndPlural(s);
  s.setSlotAt(current, s.slotAt(current) + u" " + s.slotAt(current + 1));
  s.TargetIndex = current;
  s.SourceIndex += 2;
  s.setGenitiveAt(current, s.genitiveAt(current + 1));
}

}  // namespace

bool Link17AuxiliaryAndCompoundRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return IsEntryOf(u" can could would should must ", Cur(s)) && s.PendingWord.empty();
      }))
    s.CurrentClass = kClassAuxiliary;
  if (const RuleScope acts302(s); acts302.When(
          Rule(s, kProc, 302, [&] { return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb; }) &&
          InRange([&] { return s.token(-2) == u"sitä"; }))) {
    s.setSlot(-2, Cur(s) + u" ");
    s.TargetIndex -= 2;
    DropLastCode(s);
  }
  if (auto act303 = Rule(s, kProc, 303, [&] { return CodesEnd(s, u"0101") && !s.PendingWord.empty(); }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (const RuleScope acts304(s);
      acts304.When(Rule(s, kProc, 304, [&] { return Cur(s) == u"is" && s.TargetIndex > 2; }) &&
                   InRange([&] { return EndsWith(s.slot(-2), u"thousands of"); }))) {
    ReplaceInSlot(s, -2, u" of", u"");
    SetMarkRel(s, -2, kMarkNumeral);
    SetCur(s, u"are");
    s.TrackedPossessive = u"their";
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return s.VerbForm > 0 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.token(1) == u"?";
      }))
    PastTenseQuestion(s);
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.HeldVerb.empty();
      })) {
    PlaceHeldVerbInPrevious(s);
  }
  if (const RuleScope acts307(s);
      acts307.When(Rule(s, kProc, 307,
                        [&] {
                          return LowerIs(s.token(0), s.Headword) && CodesEnd(s, u"01") &&
                                 s.CurrentClass == kClassVerb && s.TargetIndex > 3;
                        }) &&
                   InRange([&] { return s.mark(-2) == kNoMark && s.slot(-3) != u" "; }))) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    SetCur(s, (s.PreviousPluralFlag > 0 ? u"are " : u"is ") + Cur(s));
    AppendCode(s, u"03");
    return true;
  }
  if (const RuleScope acts308(s); acts308.When(Rule(s, kProc, 308,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0;
                                                    }) &&
                                               InRange([&] { return s.slot(-1) != u" "; })))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts309(s);
      acts309.When(Rule(s, kProc, 309,
                        [&] {
                          return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
                                 s.VerbForm == 2 && s.PendingWord.empty() && s.genitive(0) == 0;
                        }) &&
                   InRange([&] { return s.slot(-2) == u"are"; }))) {
    s.setSlot(-2, u"have");
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return CodesEnd(s, u"9501") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (const RuleScope acts311(s);
      acts311.When(Rule(s, kProc, 311,
                        [&] {
                          return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
                                 s.genitive(0) == 0 && s.PendingWord.empty();
                        }) &&
                   InRange([&] { return LowerIs(s.slot(-2), u"couple"); }))) {
    s.setSlot(-2, u"couple of");
    s.PluralFlag = 1;
  }
  // A previous pending word that is no case preposition ("than") leaves no
  // mark behind it; 312 for a verb, 313 for a noun.
  for (const int rule : {312, 313}) {
    if (const RuleScope rule_acts(s);
        rule_acts.When(Rule(s, kProc, rule,
                            [&] {
                              const bool word_class = rule == 312 ? s.CurrentClass == kClassVerb
                                                                  : IsNounClass(s.CurrentClass);
                              return CodesEnd(s, u"01") && word_class && s.VerbForm == 0 &&
                                     s.PendingWord.empty() && !s.PreviousPendingWord.empty();
                            }) &&
                       !IsCasePreposition(s, s.PreviousPendingWord)))
      SetMarkRel(s, -2, kNoMark);
  }
  if (const RuleScope acts314(s);
      acts314.When(Rule(s, kProc, 314,
                        [&] {
                          return CodesEnd(s, u"01") && EndsWith(s.token(0), u"misen") &&
                                 IsNounClass(s.CurrentClass);
                        }) &&
                   InRange([&] { return s.mark(-2) == kMarkGenitive; }))) {
    const std::u16string_view ending = s.PreviousPluralFlag == 0 ? u"'s" : u"'";
    FoldIntoPrevious(s, s.slot(-2) + std::u16string(ending) + u" " + Cur(s));
    return true;
  }
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return LowerIs(s.token(0), s.Headword) && s.token(1) == u" -" &&
               IsNounClass(s.CurrentClass);
      }))
    JoinAcrossDash(s);
  return false;
}

}  // namespace kelvor::fien
