// The plain lookup of both directions (the ordinary lookup of an English
// word), with the fixed classes of English function words before it and the
// name fallbacks and the English lookup chain after it.
#include "driver/dispatcher/steps.h"
#include "english/analyse_english_word_form.h"
#include "english/lookup/hyphenated.h"
#include "english/lookup/lookup_helpers.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordPlainLookup";

// A function word is written unchanged with the class the cascade reads.
Finish AppendFunctionWord(State& s, int word_class) {
  Append(s, s.LookupKey, word_class);
  return Finish::kLeave;
}

// An English word after a quantity word or a modifier, read as a noun: a
// candidate of another class is taken back.
Finish NounAfterQuantity(State& s) {
  const auto noun = [&] { return s.CurrentClass < kClassVerb; };
  bool kept = TryStemCandidate(s, u":1", 0, u"", noun);
  if (auto act1902 = !kept ? Rule(s, kProc, 1902, [&] { return EndsWith(s.LookupKey, u"s"); }) : RuleNotTried()) {
    kept = TryCandidate(
        s, [&] { Lookup(s, 1, u""); }, noun);
    if (kept) s.PluralFlag = 1;
  }
  if (!kept)
    kept = TryCandidate(
        s, [&] { AnalyseEnglishWordForm(s); }, noun);
  if (!kept) return Finish::kGoOn;
  return Finish::kLeave;
}

// A Finnish verb stem guessed from the ending; kept only as a verb.
Finish VerbStem(State& s, int strip_count, std::u16string_view ending) {
  if (!TryCandidate(
          s, [&] { Lookup(s, strip_count, ending); },
          [&] { return s.CurrentClass == kClassVerb; })) {
    return Finish::kGoOn;
  }
  return Finish::kLeave;
}

// The case ending of a capitalised name in the plural-stem cases.
std::u16string NamePreposition(const State& s) {
  if (EndingIn(s, u" issa issä ", 4)) return u"in";
  if (EndingIn(s, u" ista istä ", 4)) return u"from";
  if (EndingIn(s, u" ille ", 4)) return u"to";
  if (EndingIn(s, u" illa illä ", 4)) return u"on";
  if (EndingIn(s, u" iksi ", 4)) return u"for";
  return u"";
}

}  // namespace

Finish PlainLookup(Word& w) {
  State& s = w.s;
  Reset(w);
  const std::u16string& key = s.LookupKey;
  if (auto act15 = Rule(s, kProc, 15, [&] {
        return s.EnglishSource() && (InWordList(s.EnglishMaleFirstNames, key) ||
                                     InWordList(s.EnglishFemaleFirstNames, key));
      })) {
    return AppendFunctionWord(s, kClassName);
  }
  if (auto act16 = Rule(s, kProc, 16, [&] { return InWordList(s.CasePrepositions, key); })) {
    return AppendFunctionWord(s, kClassPendingPreposition);
  }
  if (auto act17 = Rule(s, kProc, 17, [&] { return InWordList(u" my your our their his her its ", key); })) {
    return AppendFunctionWord(s, kClassPossessive);
  }
  if (auto act18 = Rule(s, kProc, 18, [&] { return InWordList(u" i you we they he she it ", key); })) {
    return AppendFunctionWord(s, kClassSubjectPronoun);
  }
  if (auto act19 = Rule(s, kProc, 19, [&] {
        return s.EnglishSource() && s.TargetIndex > 2 &&
               (CodesEnd(s, u"05") || InWordList(u" more much some few ", s.token(-2)));
      })) {
    if (NounAfterQuantity(s) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act20 = Rule(s, kProc, 20, [&] {
        return s.FinnishSource() && CodesEnd(s, u"01") && EndingIn(s, u" paa pää ", 3) &&
               s.genitive(-1) == 0;
      })) {
    if (VerbStem(s, 3, u"vata") == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act21 = Rule(s, kProc, 21, [&] {
        return s.FinnishSource() && CodesEnd(s, u"01") && EndingIn(s, u" aa ää ", 2) &&
               LowerIs(s.token(-2), s.PreviousHeadword);
      })) {
    if (VerbStem(s, 1, u"ta") == Finish::kLeave) return Finish::kLeave;
  }
  // After a negation a -ta/-tä word is a partitive that the later rules read.
  const bool skip_lookup = FindCode(s, kCodeNegation) > 0 && EndingIn(s, u" ta tä ", 2);
  if (auto act23 = Rule(s, kProc, 23, [&] { return !skip_lookup && s.FoundFlag == 0; })) Lookup(s, 0, u"");
  if (auto act24 = Rule(s, kProc, 24, [&] { return s.FoundFlag > 0 && s.CurrentClass == kClassFormReading6; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act25 = Rule(s, kProc, 25, [&] { return s.FoundFlag > 0 && s.CurrentClass == kClassFormReading7; })) {
    ReadAsPluralGenitiveNoun(s);
  }
  if (auto act26 = Rule(s, kProc, 26, [&] { return s.FoundFlag > 0; })) return Finish::kLeave;
  if (auto act27 = Rule(s, kProc, 27, [&] { return EndsWith(key, u":n"); })) {
    AppendGenitive(s, Left(s.TypedWord, Len(s.TypedWord) - 2), kClassName);
    return Finish::kLeave;
  }
  if (s.FinnishSource()) {
    s.FoundFlag = 0;
    TranslateProperName(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
  }
  if (auto act29 = Rule(s, kProc, 29, [&] {
        return s.FinnishSource() && BeginsWithCapital(s.TypedWord) &&
               NumericValue(s.TypedWord) == 0 && s.TargetIndex > 1;
      })) {
    const std::u16string preposition = NamePreposition(s);
    const std::u16string name = Left(s.TypedWord, Len(s.TypedWord) - 4);
    if (!preposition.empty() && KnownWordOrName(s, name)) {
      Append(s, name, kClassName);
      s.PendingWord = preposition;
      return Finish::kLeave;
    }
  }
  Reset(w);
  if (auto act31 = Rule(s, kProc, 31, [&] { return EndsInDigit(key) && Separator(s) != u" "; })) {
    Append(s, key, kClassModifier);
    return Finish::kLeave;
  }
  if (auto act32 = Rule(s, kProc, 32, [&] {
        return s.TypedWord == u"strikes" && s.TargetIndex > 1 && BeginsWithCapital(s.slot(-1));
      })) {
    Append(s, u"isku", kClassNoun);
    return Finish::kLeave;
  }
  if (s.EnglishSource()) {
    if (Contains(key, u"-")) {
      s.FoundFlag = 0;
      TranslateHyphenatedEnglish(s);
    }
    if (s.FoundFlag > 0) return Finish::kLeave;
    if (Lookup(s, 0, u"")) return Finish::kLeave;
    s.FoundFlag = 0;
    AnalyseEnglishWordForm(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
