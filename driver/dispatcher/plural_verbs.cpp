// Finnish third-person plural verbs in -vat/-vät after a plural subject, and
// the English and/that + do/does/did + not + verb as "eikä"/"ettei".
#include "driver/dispatcher/late_steps.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordPluralVerbs";

bool PluralContext(const State& s) {
  if (s.PreviousClass < kClassVerb || s.PreviousClass == kClassModifier) return true;
  return InRange([&] { return s.SourceIndex > 4 && InWordList(u" ja tai ", s.token(-4)); });
}

// A long -vat/-vät word: a two-word entry, the plain entry, a plural noun,
// the verb through its infinitive or the analyser, and the readings that the
// words before it point to.
Finish ThirdPersonPluralVerb(Word& w) {
  State& s = w.s;
  s.LookupKey = w.SavedKey + u" " + Lower(NextWord(s));
  if (Take(s, 0, u"")) {
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  s.LookupKey = w.SavedKey;
  if (Take(s, 0, u"")) return Finish::kLeave;
  if (auto act103 = Rule(s, kProc, 103,
           [&] { return EndsWith(NextWord(s), u"t") || s.PreviousPluralFlag > 0; })) {
    if (TakeNoun(s, 1, u"")) {
      s.PluralFlag = 1;
      return Finish::kLeave;
    }
  }
  // The infinitive; only when it is no entry at all does the analyser try.
  bool infinitive_entry = false;
  if (Keep(
          s, [&] { Lookup(s, 3, u"a"); },
          [&] {
            infinitive_entry = true;
            return s.CurrentClass == kClassVerb;
          })) {
    return Finish::kHandled;
  }
  if (s.FoundFlag == 0 && !infinitive_entry) {
    Trial analysis(s);
    AnalyseWordForm(s);
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) return Finish::kHandled;
    if (s.FoundFlag > 0) analysis.Undo();
  }
  s.LookupKey = w.SavedKey;
  if (auto act109 = Rule(s, kProc, 109, [&] { return CodesEnd(s, u"01") && EndsWith(NextWord(s), u"t"); })) {
    if (Keep(
            s, [&] { Lookup(s, 1, u""); }, [&] { return s.CurrentClass == kClassModifier; })) {
      return Finish::kLeave;
    }
  }
  if (auto act110 = Rule(s, kProc, 110, [&] { return CodesEnd(s, u"01") && Contains(s.slot(-1), u" and "); })) {
    if (Take(s, 3, u"a")) return Finish::kHandled;
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return s.SourceIndex > 2 && s.PreviousClass < kClassVerb && EndsWith(s.token(-2), u"t");
      })) {
    if (TakeVerb(s, 3, u"a")) return Finish::kHandled;
    if (Len(s.LookupKey) > 9 && Take(s, 6, u"ata")) return Finish::kHandled;
  }
  const bool after_plural_noun = CodesEnd(s, u"01") && s.PreviousPluralFlag > 0;
  if (auto act112 = Rule(s, kProc, 112, [&] { return after_plural_noun; })) {
    if (Take(s, 3, u"a")) return Finish::kHandled;
  }
  if (auto act113 = Rule(s, kProc, 113, [&] { return after_plural_noun; })) {
    if (Take(s, 4, u"la")) return Finish::kHandled;
  }
  if (auto act114 = Rule(s, kProc, 114, [&] { return LowerIs(s.token(-2), u"ihmiset"); })) {
    if (Take(s, 4, u"ta")) return Finish::kHandled;
  }
  if (auto act115 = Rule(s, kProc, 115, [&] { return s.mark(-2) == kMarkGenitive; })) {
    if (Take(s, 1, u"")) {
      s.PluralFlag = 1;
      return Finish::kLeave;
    }
  }
  return Finish::kGoOn;
}

// and/that + do/does/did + not + verb: the previous output word gets the
// negative conjunction, the verb its own slot; the three words are used up.
Finish NegatedConjunction(State& s, std::u16string_view conjunction) {
  const std::u16string auxiliary = NextWord(s);
  s.LookupKey = Lower(s.token(6));
  if (Take(s, 0, u"")) {
    if (auxiliary == u"did") s.VerbForm = 2;
    s.SourceIndex += 6;
    s.setSlot(-2, s.slot(-2) + std::u16string(conjunction));
    return Finish::kLeave;
  }
  s.LookupKey = Lower(Token(s));
  return Finish::kGoOn;
}

}  // namespace

Finish PluralVerbsAndNegatedConjunctions(Word& w) {
  State& s = w.s;
  const bool plural_context = PluralContext(s);
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return plural_context && s.LookupKey != u"eivät" && Len(s.LookupKey) > 7 &&
               EndsInPluralVerb(s) && Separator(s) == u" ";
      })) {
    const Finish exit = ThirdPersonPluralVerb(w);
    if (exit != Finish::kGoOn) return exit;
  }
  std::u16string conjunction;
  if (s.LookupKey == u"and") conjunction = u" eikä";
  if (s.LookupKey == u"that") conjunction = u" ettei";
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return s.TargetIndex > 1 && !conjunction.empty() &&
               InStarList(u"*do*does*did*", LowerCased(NextWord(s))) && s.token(4) == u"not" &&
               !s.token(6).empty();
      })) {
    return NegatedConjunction(s, conjunction);
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
