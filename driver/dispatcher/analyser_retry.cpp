// Fixed words and word pairs, the Finnish analyser once more for a word
// still unfound, and the English pronoun and context handler.
#include "driver/dispatcher/late_steps.h"
#include "english/lookup/hyphenated.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordAnalyserRetry";

constexpr std::u16string_view kTenLetterSurname = u"Hämäläinen";

}  // namespace

Finish AnalyserRetryAndPronouns(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] { return key == u"ex-presidentillä"; })) {
    Put(s, u"former president", kClassNoun);
    s.PendingWord = u"with";
    return Finish::kLeave;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return Token(s) == u"I" && NextWord(s) == u"do"; })) {
    return FinishWithNextWord(s, u"teen", kClassPhrase);
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return key == u"or"; })) {
    Put(s, u"tai", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return key == u"and"; })) {
    Put(s, u"ja", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return Token(s) == kTenLetterSurname; })) {
    Put(s, Token(s), kClassName);
    return Finish::kLeave;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return key == u"for" && NextWord(s) == u"her"; })) {
    return FinishWithNextWord(s, u"hänelle", kClassPhrase);
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return key == u"over" && NextWord(s) == u"its"; })) {
    Put(s, u"from", kClassPendingPreposition);
    return Finish::kLeave;
  }
  // "will be" as two words, or as the one token the tokeniser joins.
  if (auto act8 = Rule(s, kProc, 8, [&] {
        return (key == u"will" && NextWord(s) == u"be") || key == u"will be";
      })) {
    Put(s, u"tule", kClassAuxiliary);
    if (key == u"will") ConsumeNextWord(s);
    return Finish::kLeave;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return EndsWith(key, u"'s"); })) {
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
  }
  s.LookupKey = w.SavedKey;
  s.PossessiveBeforeFlag = 0;
  if (auto act11 = Rule(s, kProc, 11, [&] {
        return s.EnglishSource() && InWordList(u" i you we they he she it ", key) &&
               s.FoundFlag > 0;
      })) {
    s.CurrentClass = kClassSubjectPronoun;
    return Finish::kHandled;
  }
  if (s.EnglishSource() && s.FoundFlag > 0) return Finish::kHandled;
  if (auto act13 = Rule(s, kProc, 13, [&] { return s.FinnishSource() && s.FoundFlag == 0; })) {
    // Long sentences keep the windows responsive and can be interrupted here.
    s.PumpEvents();
    AnalyseWordForm(s);
    if (s.FoundFlag == 0) WordFormRules2(s);
  }
  if (s.FinnishSource() && s.FoundFlag > 0) return Finish::kHandled;
  if (auto act15 = Rule(s, kProc, 15, [&] { return s.EnglishSource(); })) {
    // The handler's answer is the dispatcher's: kLeave, it finished the word
    // itself; kHandled, the closing part ends it.
    const Finish pronoun = TranslateEnglishPronoun(s);
    if (pronoun != Finish::kGoOn) return pronoun;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
