// Late fallbacks: caritive and abessive forms, one-letter words, -aa/-ää
// verbs, the last analyser calls, hyphenated Finnish words, "on" + a -ttava
// participle, the longest multi-word entry, apostrophe genitives and two
// participle constructions.
#include "driver/dispatcher/steps.h"
#include "english/analyse_english_word_form.h"
#include "english/lookup/lookup_helpers.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordLateFallbacks";

// A -ava/-ävä participle after "something"/"anything" or a form of "be":
// "to" + verb, "have to", "had to".
Finish ParticipleAfterBe(State& s) {
  Trial candidate(s);
  LookupFirstOf(s, {{3, u"aa"}, {6, u"taa"}});
  const bool verb = s.FoundFlag > 0 && s.CurrentClass == kClassVerb;
  if (auto act1005002 = Rule(s, kProc, 1005002, [&] { return verb && Right(s.slot(-2), 5) == u"thing"; })) {
    s.setSlot(0, u"to " + s.slot(0));
    s.CurrentClass = kClassPhrase;
    return Finish::kLeave;
  }
  if (auto act1005003 = Rule(s, kProc, 1005003, [&] { return verb && InWordList(u" is are ", s.slot(-2)); })) {
    s.setSlot(-2, u"have to ");
    s.CurrentClass = kClassPhrase;
    return Finish::kLeave;
  }
  if (auto act1005004 = Rule(s, kProc, 1005004, [&] { return verb && InWordList(u" was were ", s.slot(-2)); })) {
    s.setSlot(-2, u"had to ");
    s.CurrentClass = kClassPhrase;
    return Finish::kLeave;
  }
  if (s.FoundFlag > 0) candidate.Undo();
  return Finish::kGoOn;
}

}  // namespace

bool NecessiveTest(const State& s) {
  return s.LookupKey == u"on" &&
         InWordList(u" dettava dettävä tettava tettävä duttava dyttävä ", Right(s.token(2), 7));
}

bool TranslateNecessive(State& s) {
  s.LookupKey = Lower(s.token(2));
  if (!LookupFirstOf(s, {{6, u"aa"}, {6, u"taa"}, {7, u"tua"}})) {
    s.LookupKey = u"on";
    return false;
  }
  ConsumeNextWord(s);
  s.setSlot(0, u"must " + s.slot(0));
  return true;
}

Finish LateFallbacks(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act34 = Rule(s, kProc, 34, [&] { return EndingIn(s, u" matta mättä ", 5); })) {
    if (Lookup(s, 2, u"on")) return Finish::kLeave;
  }
  if (auto act35 = Rule(s, kProc, 35, [&] { return EndingIn(s, u" tta ttä ", 3); })) {
    if (TranslateAbessive(s) != Finish::kGoOn) return Finish::kLeave;
    s.LookupKey = w.SavedKey;
  }
  if (s.FoundFlag > 0) return Finish::kLeave;
  if (auto act37 = Rule(s, kProc, 37, [&] { return s.FinnishSource() && Len(key) == 1; })) {
    Append(s, s.TypedWord, kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act38 = Rule(s, kProc, 38,
           [&] { return CodesEnd(s, u"01") && key == u"korvaa" && s.mark(-1) == u"g1"; })) {
    Append(s, u"ear", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act39 = Rule(s, kProc, 39, [&] { return EndingIn(s, u" aa ää ", 2) && NextWord(s) == u"on"; })) {
    if (Lookup(s, 1, u"")) return Finish::kLeave;
  }
  if (auto act40 = Rule(s, kProc, 40,
           [&] { return EndingIn(s, u" aa ää ", 2) && s.PreviousClass == kClassVerb; })) {
    if (Lookup(s, 1, u"")) return Finish::kLeave;
  }
  if (auto act41 = Rule(s, kProc, 41, [&] { return s.FinnishSource() && s.FoundFlag == 0; })) {
    AnalyseWordForm(s);
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
      s.LookupKey = s.Headword;
      LookUpPhraseOfVerb(s);
    }
  }
  if (auto act42 = Rule(s, kProc, 42, [&] { return s.EnglishSource() && s.FoundFlag == 0; })) {
    AnalyseEnglishWordForm(s);
  }
  if (s.FoundFlag > 0) return Finish::kLeave;
  if (auto act44 = Rule(s, kProc, 44, [&] { return s.FinnishSource() && Contains(key, u"-"); })) {
    s.FoundFlag = 0;
    TranslateHyphenatedFinnish(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
    s.LookupKey = w.SavedKey;
  }
  if (auto act45 = Rule(s, kProc, 45, [&] { return NecessiveTest(s); })) {
    if (TranslateNecessive(s)) return Finish::kLeave;
  }
  s.FoundFlag = 0;
  if (LookUpLongestPhrase(s) != Finish::kGoOn && s.FoundFlag > 0) return Finish::kLeave;
  if (auto act47 = Rule(s, kProc, 47, [&] { return s.FinnishSource() && EndsWith(key, u"'n"); })) {
    AppendGenitive(s, Left(Token(s), Len(Token(s)) - 2), kClassName);
    return Finish::kLeave;
  }
  if (auto act48 = Rule(s, kProc, 48, [&] {
        return s.FinnishSource() && CodesEnd(s, u"01") && Contains(u"aaää", Right(key, 2));
      })) {
    if (TryCandidate(
            s, [&] { Lookup(s, 0, u""); }, [&] { return s.CurrentClass == kClassVerb; })) {
      return Finish::kHandled;
    }
  }
  if (auto act49 = Rule(s, kProc, 49, [&] { return key != u"eivät" && EndingIn(s, u" vat vät ", 3); })) {
    if (auto act1004901 = Rule(s, kProc, 1004901, [&] { return s.SourceIndex == 1; })) {
      if (Lookup(s, 1, u"")) return Finish::kLeave;
    }
    if (auto act1004902 = Rule(s, kProc, 1004902,
             [&] { return EndsWith(NextWord(s), u"t") || s.PreviousPluralFlag > 0; })) {
      if (Lookup(s, 1, u"")) return Finish::kLeave;
    }
    if (Lookup(s, 0, u"")) return Finish::kHandled;
  }
  if (auto act50 = Rule(s, kProc, 50, [&] {
        return s.FinnishSource() && s.token(-1) == u" " && EndingIn(s, u" ava ävä ", 3) &&
               s.TargetIndex > 2 && InWordList(u" something anything is are was were ", s.slot(-1));
      })) {
    if (ParticipleAfterBe(s) == Finish::kLeave) return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
