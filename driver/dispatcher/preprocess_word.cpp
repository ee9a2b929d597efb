#include "driver/dispatcher/preprocess_word.h"

#include <array>

#include "driver/dispatcher/steps.h"
#include "english/lookup/lookup_helpers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor {

namespace dispatch {

bool EndingIn(const State& s, std::u16string_view list, long n) {
  return Len(s.LookupKey) >= n && InWordList(list, Right(s.LookupKey, n));
}

bool NameLike(const State& s) {
  return !s.TypedWord.empty() && IsLetter(s.TypedWord.front()) && !Contains(s.LookupKey, u":");
}

void Append(State& s, std::u16string_view text, int word_class) {
  s.FoundFlag = 1;
  s.appendSlot(text);
  s.CurrentClass = word_class;
}

void AppendGenitive(State& s, std::u16string_view text, int word_class) {
  Append(s, text, word_class);
  s.setGenitive(0, 1);
}

void AppendPlural(State& s, std::u16string_view text, int word_class) {
  Append(s, text, word_class);
  s.PluralFlag = 1;
}

bool Lookup(State& s, int strip_count, std::u16string_view ending) {
  s.FoundFlag = 0;
  LookUpWord(s, strip_count, ending);
  return s.FoundFlag > 0;
}

bool LookupFirstOf(State& s, std::initializer_list<Cut> cuts) {
  for (const Cut& cut : cuts) {
    if (Lookup(s, cut.strip, cut.ending)) return true;
  }
  return false;
}

void StripStem(State& s, std::u16string_view reading, int strip_count, std::u16string_view ending) {
  std::u16string wanted(reading);
  StripEnglishInflection(s, wanted, strip_count, std::u16string(ending));
}

// Whether a source word follows the current one in this sentence.
bool NextWordExists(const State& s) { return s.SourceIndex + 2 <= s.SourceTokenCount; }

// Moving past the last word of the sentence would lose the separator after
// it (the sentence's closing mark): such a move is not made.
void ConsumeNextWord(State& s) {
  if (NextWordExists(s)) s.SourceIndex += 2;
}

void Reset(Word& w) {
  State& s = w.s;
  AssignLower(s.LookupKey, TokenInPlace(s));
  w.SavedKey = s.LookupKey;
  s.CapitalisedToken = 0;
  s.setTypedWord(TokenInPlace(s));
}

void SkipCurrentWord(Word& w) {
  if (!NextWordExists(w.s)) return;
  w.s.SourceIndex += 2;
  Reset(w);
}

Finish LookUpPhraseOfVerb(State& s) { return LookUpPhraseByFirstWord(s); }

// ----- Preamble -------------------------------------------------------------------

// Whether the double quotes in the output slots so far pair up, so that a
// quote at the end of the last slot closes a quotation.
bool QuotesInOutputAreEven(const State& s) {
  long quotes = 0;
  for (int i = 1; i <= s.TargetIndex && static_cast<size_t>(i) < s.TargetTokens.size(); ++i) {
    for (char16_t c : s.TargetTokens[static_cast<size_t>(i)]) quotes += c == u'"';
  }
  return quotes % 2 == 0;
}

void Preamble(Word& w) {
  State& s = w.s;
  // "olevien" (of the ones being) is dropped; the next word takes its place.
  if (TokenInPlace(s) == u"olevien") ConsumeNextWord(s);
  // A word after a closing quote gets a blank after the quote first. An
  // opening quote (the output so far holds an odd number of quotes) stays
  // next to the word it opens.
  if (InRange([&] { return EndsWith(s.slot(0), u"\"") && QuotesInOutputAreEven(s); })) {
    s.setSlot(0, s.slot(0) + u" ");
  }
  AssignLower(s.LookupKey, TokenInPlace(s));
  if (InWordList(s.MaleFirstNames, s.LookupKey)) s.TrackedPossessive = u"his";
  if (InWordList(s.FemaleFirstNames, s.LookupKey)) s.TrackedPossessive = u"her";
  s.setTypedWord(TokenInPlace(s));
  s.setTypedWordBackup(TokenInPlace(s));
  w.SavedKey = s.LookupKey;
}

// ----- Closing part ---------------------------------------------------------------

void ClosingPart(Word& w) {
  State& s = w.s;
  s.LookupKey = s.FoundFlag == 0 ? Lower(TokenInPlace(s)) : s.CurrentToken;
  const std::u16string saved_slot = s.slot(0);
  if (auto act3 = Rule(s, "PreprocessWordClosing", 3,
           [&] { return s.TypedWord != s.Headword && s.CurrentClass == kClassVerb; })) {
    if (LookUpPhraseOfVerb(s) != Finish::kGoOn) return;
  }
  if (auto act4 = Rule(s, "PreprocessWordClosing", 4, [&] { return StartsWith(s.slot(0), u"to have "); })) {
    s.setTypedWord(s.Headword);
    if (LookUpPhraseOfVerb(s) != Finish::kGoOn) return;
  }
  s.setSlot(0, saved_slot);
}

}  // namespace dispatch

void PreprocessWord(State& s) {
  using Run = Finish (*)(dispatch::Word&);
  static constexpr std::array<Run, 21> kRuns = {
      dispatch::OpeningRules,
      dispatch::FinnishAbbreviationsAndShortForms,
      dispatch::FixedWordsAndPhraseFixes,
      dispatch::JoinedTokensAndFunctionWords,
      dispatch::FinnishSpecialForms,
      dispatch::OrdinaryFinnishLookup,
      dispatch::PlainLookup,
      dispatch::LateFallbacks,
      dispatch::FixedWords,
      dispatch::FixedTokensAndPossessives,
      dispatch::NamesAndOneWordSentences,
      dispatch::EnglishContextLookups,
      dispatch::AnalyserRetryAndPronouns,
      dispatch::NumbersAndObligation,
      dispatch::PluralVerbsAndNegatedConjunctions,
      dispatch::NamesNumbersAndModalParticiple,
      dispatch::LateSpecialCases,
      dispatch::PluralSubjectsAndQuestions,
      dispatch::OrdinalsAndPostpositions,
      dispatch::LateFinnishWords,
      dispatch::ClockTimesAndLastAnalysis,
  };
  dispatch::Word w(s);
  dispatch::Preamble(w);
  for (Run run : kRuns) {
    const Finish finish = run(w);
    if (finish == Finish::kLeave) return;
    if (finish == Finish::kHandled) break;
  }
  dispatch::ClosingPart(w);
}

}  // namespace kelvor
