// Finnish -vat/-vät verbs once more, with the plural subject that the words
// before them show; the question code of a Finnish yes/no question; an
// English word between an infinitive "to" and a determiner taken only as a
// verb.
#include "driver/dispatcher/late_steps.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordPluralSubjects";

bool LongPluralVerb(const State& s) {
  return s.LookupKey != u"eivät" && EndsInPluralVerb(s) && Len(s.LookupKey) > 6;
}

// A long -vat/-vät verb: the plain entry, the analyser after a plural noun,
// and the signs of a plural subject before it.
Finish PluralVerb(Word& w, bool& plural_subject) {
  State& s = w.s;
  if (Take(s, 0, u"")) return Finish::kLeave;
  if (auto act1000202 = Rule(s, kProc, 1000202, [&] {
        return s.PreviousClass < kClassVerb && s.PreviousPluralFlag > 0 && s.FoundFlag == 0;
      })) {
    AnalyseWordForm(s);
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
      s.LookupKey = s.Headword;
      s.setToken(0, s.LookupKey);
      return Finish::kHandled;
    }
    if (s.FoundFlag > 0) return Finish::kLeave;
  }
  if (auto act1000203 = Rule(s, kProc, 1000203, [&] { return EndsWith(s.token(-2), u"t"); })) plural_subject = true;
  if (auto act1000204 = Rule(s, kProc, 1000204, [&] { return LowerIs(s.token(-2), u"jotka"); })) plural_subject = true;
  if (auto act1000205 = Rule(s, kProc, 1000205, [&] { return LowerIs(s.slot(-2), u"they"); })) plural_subject = true;
  if (auto act1000206 = Rule(s, kProc, 1000206, [&] { return InWordList(u" he ne ", LowerCased(s.token(-2))); })) {
    plural_subject = true;
  }
  return Finish::kGoOn;
}

// The verb after a plural subject: a two-word entry, the past tense, the
// infinitive, "are" + a participle, the analyser on the stem.
Finish VerbAfterPluralSubject(Word& w) {
  State& s = w.s;
  w.SavedKey = s.LookupKey;
  if (auto act1000402 = Rule(s, kProc, 1000402, [&] { return Separator(s) == u" " && NextWordExists(s); })) {
    if (TakeWithNextWord(s)) return Finish::kLeave;
  }
  s.LookupKey = w.SavedKey;
  if (auto act1000404 = Rule(s, kProc, 1000404, [&] { return EndingIn(s, u" ivat ivät ", 4); })) {
    if (TakeVerb(s, 4, u"a")) {
      s.VerbForm = 1;
      return Finish::kHandled;
    }
  }
  if (TakeVerb(s, 3, u"a")) return Finish::kHandled;
  if (Take(s, 1, u"")) {
    s.setSlot(0, u"are " + s.slot(0));
    s.CurrentClass = kClassPhrase;
    return Finish::kLeave;
  }
  s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
  const int remembered = s.TargetIndex;
  if (s.FoundFlag == 0) {
    Trial analysis(s);
    AnalyseWordForm(s);
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
      s.TargetIndex = remembered + 1;
      return Finish::kHandled;
    }
    if (s.FoundFlag > 0) {
      analysis.Undo();
      s.LookupKey = Lower(Token(s));
      w.SavedKey = s.LookupKey;
    }
  }
  return Finish::kGoOn;
}

// The part of the next token before its first blank (a joined unit's first
// word).
std::u16string DeterminerCandidate(const State& s) {
  const std::u16string next = NextWord(s);
  const long blank = Find(next, u" ");
  return blank > 0 ? Left(next, blank - 1) : next;
}

}  // namespace

Finish PluralSubjectsAndQuestions(Word& w) {
  State& s = w.s;
  bool plural_subject = false;
  if (auto act2 = Rule(s, kProc, 2,
           [&] { return s.FinnishSource() && LongPluralVerb(s) && s.TargetIndex > 1; })) {
    const Finish exit = PluralVerb(w, plural_subject);
    if (exit != Finish::kGoOn) return exit;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return LongPluralVerb(s) && s.SourceIndex > 4; })) {
    if (InRange([&] {
          return InWordList(u" vat vät ", Right(s.token(-4), 3)) && s.token(-2) == u"ja";
        })) {
      plural_subject = true;
    }
    if (InRange([&] { return s.token(-4) == u"ja"; })) plural_subject = true;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return plural_subject; })) {
    const Finish exit = VerbAfterPluralSubject(w);
    if (exit != Finish::kGoOn) return exit;
  }
  s.LookupKey = w.SavedKey;
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return s.TargetIndex > 1 && EndingIn(s, u" ava ävä ", 3) &&
               InWordList(u" is are was were ", LowerCased(s.slotAt(1))) &&
               s.sentenceIsQuestion();
      })) {
    SetCodeAt(s, 1, kCodePhrase);
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return s.EnglishSource() && s.FoundFlag == 0; })) {
    if (auto act1000701 = Rule(s, kProc, 1000701, [&] {
          return s.TargetIndex > 2 && s.PreviousClass == kClassPendingPreposition &&
                 Separator(s) == u" " &&
                 InWordList(u" a an the my your our their his her its ", DeterminerCandidate(s)) &&
                 s.slot(-1) == u"to";
        })) {
      s.PossessiveBeforeFlag = 0;
      if (TakeVerb(s, 0, u"")) return Finish::kHandled;
    }
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
