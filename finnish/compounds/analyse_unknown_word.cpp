#include "finnish/compounds/analyse_unknown_word.h"

#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/compounds/unknown_word_phases.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "text/unknown_words.h"

namespace kelvor {

namespace {

using unknown::kUnknownWordProc;

// The Finnish branch: guards, the plain lookup of the whole token, then the
// phases in order until one ends; a word none of them reads is given a case
// preposition or kept as a name.
void AnalyseFinnishUnknownWord(State& s) {
  s.PumpEvents();
  s.FoundFlag = 0;
  // A short word is a name: a final "in" or "n" is its genitive.
  if (Rule(s, kUnknownWordProc, 101, [&] { return Len(s.LookupKey) < 8; })) {
    // Before a common word (lower case, or opening the sentence) is copied
    // into the English as a name, the word-form readers try it as a verb,
    // degree or case form of a dictionary word: a Finnish word left in the
    // output is no translation.
    const std::u16string& typed = unknown::Typed(s);
    const std::u16string key = s.LookupKey;
    const bool common = unknown::CommonWord(s) && StartsWith(Lower(typed), key);
    s.LookupKey = Lower(typed);
    const bool read = common && ReadFormOfUnknownWord(s);
    // Reads an unknown common word as a form of a known verb, adjective or noun before it would be copied as a name, which leaves Finnish in the English.
    if (Rule(s, kUnknownWordProc, 90001, [&] { return read; })) return;
    s.LookupKey = key;
    s.FoundFlag = 1;
    s.appendSlot(s.LookupKey);
    s.CurrentClass = kClassName;
    const std::u16string name = s.slot(0);
    if (Rule(s, kUnknownWordProc, 102, [&] { return EndsWith(name, u"in"); })) {
      s.setSlot(0, Left(name, Len(name) - 2));
      s.setGenitive(0, 1);
    } else if (Rule(s, kUnknownWordProc, 103, [&] { return EndsWith(name, u"n"); })) {
      s.setSlot(0, Left(name, Len(name) - 1));
      s.setGenitive(0, 1);
    }
    return;
  }
  if (Rule(s, kUnknownWordProc, 104, [&] { return Contains(s.LookupKey, u":"); })) return;
  // The same source word is already being taken apart (this procedure reached
  // again through the word-form analyser, or the hyphenated-word handler).
  if (Rule(s, kUnknownWordProc, 105, [&] { return s.SourceIndex == s.CompoundGuardPosition; }))
    return;
  s.CompoundGuardPosition = s.SourceIndex;

  unknown::Work w;
  s.LookupKey = Lower(unknown::Typed(s));
  w.saved_word = s.LookupKey;
  unknown::Look(s);
  if (Rule(s, kUnknownWordProc, 106, [&] { return unknown::Found(s); })) return;
  s.CompoundInProgress = true;
  if (Rule(s, kUnknownWordProc, 107, [&] { return s.LookupKey == u"degette"; })) return;

  using Phase = bool (*)(State&, unknown::Work&);
  for (Phase phase : {
           unknown::WholeWordRules,
           unknown::TwoPartLoop,
           unknown::ValeAndLainenFamily,
           unknown::NounPairLoop,
           unknown::TypedRestAndRekeying,
           unknown::PlaceNameEndings,
           unknown::DerivationalHeads,
           unknown::CapitalisedAndCaseEndings,
           unknown::SplitterSetUp,
           unknown::FirstPartLoop,
           unknown::PartLoop,
       }) {
    if (phase(s, w)) return;
  }
  unknown::ClosingRules(s);
}

}  // namespace

void AnalyseUnknownWord(State& s) {
  if (s.TargetLetter() == u'S') {
    // An English-source word always comes back: as typed, as a name, listed.
    s.FoundFlag = 1;
    s.appendSlot(s.TypedWord);
    s.CurrentClass = kClassName;
    ListUnknownWordInBox(s, s.tokenAt(s.SourceIndex));
    return;
  }
  AnalyseFinnishUnknownWord(s);
}

}  // namespace kelvor
