// Dictionary entries that span several source words.
//
// Words stand at the odd source slots, each followed by its separator token;
// a phrase joins words only across separators that are a single blank.

#include <string>
#include <tuple>
#include <utility>

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "english/lookup/lookup_support.h"
#include "lexicon/blocks.h"
#include "lexicon/lookup.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

// Whether every separator between the word at first and the word at last is
// a single blank, and every word between them exists.
bool JoinedByBlanks(const State& s, int first, int last) {
  for (int i = first; i < last; i += 2) {
    if (SourceWordAt(s, i + 1) != u" " || !HasSourceWord(s, i + 2)) return false;
  }
  return true;
}

// Whether source token i is a single blank.
bool IsSingleBlank(const State& s, int i) {
  if (!HasSourceWord(s, i)) return false;
  const std::u16string& token = s.SourceTokens[static_cast<size_t>(i)];
  return token.size() == 1 && token[0] == u' ';
}

bool HasNonEmptyWord(const State& s, int i) {
  return HasSourceWord(s, i) && !s.SourceTokens[static_cast<size_t>(i)].empty();
}

// The results of the last lookup stay those of the phrase search.
struct Probed {
  int word_class = 0;
  std::u16string translation;
};

// The class and translation of the first reading the dictionary gives `key`;
// class 0 when it has none. Nothing of the probe stays.
Probed ProbeEntry(State& s, std::u16string key) {
  auto results = [&s] {
    return std::tie(s.StemKey, s.EntryHead, s.EntryReadings, s.EntryLine, s.EntryLineCopy, s.SavedEntryLine,
                    s.FullReadings, s.FullReadingsCopy, s.TranslationLine, s.WantedClass, s.LastLookupClass,
                    s.FoundPosition);
  };
  const auto kept = std::apply([](const auto&... field) { return std::make_tuple(field...); }, results());
  Trial probe(s);
  s.LookupKey = std::move(key);
  LookUpWord(s, 0, u"");
  Probed found;
  if (s.FoundFlag > 0) found = {s.CurrentClass, TargetSlotAt(s, s.TargetIndex)};
  probe.Undo();
  results() = kept;
  return found;
}

int ProbeClass(State& s, std::u16string key) { return ProbeEntry(s, std::move(key)).word_class; }

// Whether the word at last and the word after it are a fixed phrase of the
// dictionary ("on sunday"): a verb phrase ending in that word gives it up to
// the fixed phrase, so "came on Sunday" is "came" + "on Sunday", not "come
// on" + "Sunday".
bool EndsBeforeFixedPhrase(State& s, int last) {
  if (!IsSingleBlank(s, last + 1) || !HasNonEmptyWord(s, last + 2)) return false;
  const std::u16string& next = s.SourceTokens[static_cast<size_t>(last + 2)];
  std::u16string key = Lower(SourceWordAt(s, last));
  key += u' ';
  if (IsArticle(next)) {
    key += u'#';
  } else {
    AppendLower(key, next);
  }
  return ProbeClass(s, std::move(key)) == 8;
}


}  // namespace

std::u16string VerbPhraseTail(State& s, std::u16string_view verb, std::u16string_view word) {
  if (verb.empty() || word.empty() || Contains(verb, u" ")) return u"";
  std::u16string key(verb);
  key += u' ';
  AppendLower(key, word);
  const Probed phrase = ProbeEntry(s, std::move(key));
  const size_t blank = phrase.translation.find(u' ');
  if (phrase.word_class != 3 || blank == std::u16string::npos ||
      phrase.translation.find(u' ', blank + 1) != std::u16string::npos)
    return u"";
  return phrase.translation.substr(blank + 1);
}

Finish LookUpLongestPhrase(State& s) {
  // The current word with the next four, three, two and one words.
  for (int advance : {8, 6, 4, 2}) {
    const int first = s.SourceIndex;
    const RuleScope rule_acts(s);
    if (!Rule(s, "LookUpLongestPhrase", advance / 2 + 1,
              [&] { return JoinedByBlanks(s, first, first + advance); })) {
      continue;
    }
    std::u16string key = s.LookupKey;
    for (int i = first + 2; i <= first + advance; i += 2) key += u" " + Lower(SourceWordAt(s, i));
    s.LookupKey = key;
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0) {
      s.SourceIndex += advance;
      return Finish::kLeave;
    }
    s.LookupKey = Lower(SourceWordAt(s, first));
  }
  return Finish::kGoOn;
}

Finish LookUpPhraseByFirstWord(State& s) {
  // Added: the phrases of a headword of two letters ("go to bed") stand in
  // the block of the key and a blank, not in the block that the headword's
  // own line loaded; that block is loaded for the test below, which never
  // found "went to bed" and gave "menin makaamaan" (lay down). A participle
  // after "have" before a preposition ("gone to bed") is left to the
  // perfect's own rules: the phrase ends past the preposition, which the
  // perfect then took for the passive's ("I have gone to bed" became
  // "Minulla on menty nukkumaan").
  if (auto act90002 = Rule(s, "LookUpPhraseByFirstWord", 90002, [&] {
        // "have" before the participle stands in the slot before as its
        // possessive form ("minulla on", "hänellä oli").
        const std::u16string before = Trim(s.slot(-1)).empty() ? Trim(s.slot(-2)) : Trim(s.slot(-1));
        const bool after_have = CodesEnd(s, u"95") && Contains(before, u" ") &&
                                InWordList(u" on oli ", LastWord(Lower(before))) &&
                                InWordList(s.CasePrepositions, Lower(SourceWordAt(s, s.SourceIndex + 2)));
        return !after_have && Len(s.LookupKey) == 2 && IsSingleBlank(s, s.SourceIndex + 1) &&
               HasNonEmptyWord(s, s.SourceIndex + 2) && !BufferHoldsBeforeBlank(s, s.LookupKey);
      })) {
    std::u16string block_key = s.LookupKey + u" " + Lower(SourceWordAt(s, s.SourceIndex + 2));
    SelectDictionaryBlock(s, block_key);
  }
  if (s.LookupKey.empty() || !BufferHoldsBeforeBlank(s, s.LookupKey)) return Finish::kGoOn;

  // The first word's headword differs from the word as typed when the key
  // is built on a verb's base form ("bit": "bite").
  const bool first_word_as_typed = Lower(SourceWordAt(s, s.SourceIndex)) == s.Headword;
  s.LookupKey = s.Headword;
  int position = s.SourceIndex;
  const std::u16string single_word = TargetSlotAt(s, s.TargetIndex);
  s.FoundFlag = 0;

  // The longest phrase the dictionary holds, and what its lookup set.
  struct LongestPhrase {
    int end = 0;
    std::u16string translation;
    int found_flag = 0;
    int word_class = 0;
    std::u16string headword;
    std::u16string entry_record;
  } best, shorter;

  // Once no headword and no user record begins with the key looked up and a
  // blank, every longer key would fail as that one did: the key still grows
  // to the punctuation, as the lookups would have left it, but is not looked
  // up.
  bool beyond_longest = false;
  for (;;) {
    s.FoundFlag = 0;
    if (!IsSingleBlank(s, position + 1) || !HasNonEmptyWord(s, position + 2)) break;
    if (!beyond_longest) s.PumpEvents();
    position += 2;
    const std::u16string& token = s.SourceTokens[static_cast<size_t>(position)];
    s.LookupKey += u' ';
    if (IsArticle(token)) {
      s.LookupKey += u'#';
    } else {
      AppendLower(s.LookupKey, token);
    }
    if (beyond_longest) continue;
    Trial phrase(s);
    LookUpWord(s, 0, u"");
    if (auto act6 = Rule(s, "LookUpPhraseByFirstWord", 6, [&] { return s.FoundFlag > 0; })) {
      shorter = best;
      best = {position,     TargetSlotAt(s, s.TargetIndex), s.FoundFlag, s.CurrentClass, s.Headword,
              s.EntryRecord};
      phrase.Undo();
    } else if (!LongerKeyCanBeFound(s, s.StemKey)) {
      beyond_longest = true;
    }
    if (!IsSingleBlank(s, position + 1)) break;
  }
  // The lookups not made would each have left their own key as StemKey.
  if (beyond_longest) {
    s.StemKey = s.LookupKey;
    NormaliseBlockKey(s.StemKey);
  }

  // Added: the longest match is not kept where its last word and the next one
  // are a fixed phrase ("came on Sunday" read as "come on" left "Sunday"
  // alone: "Hän eteni sunnuntai"); the shorter match is kept instead.
  if (auto act90001 = Rule(s, "LookUpPhraseByFirstWord", 90001, [&] {
        return best.end > 0 && best.word_class == 3 && EndsBeforeFixedPhrase(s, best.end);
      })) {
    best = shorter;
  }
  // Unlike the longest match the lookup keeps, a verb phrase that ends in
  // "from" or "to" and translates as the verb alone ("come from": "tulla") is
  // not kept: it swallowed the preposition whose case the noun after it needs
  // ("Hän tuli Norjan" for "She came from Norway"); the shorter match is kept.
  if (auto act90150 = Rule(s, "LookUpPhraseByFirstWord", 90150, [&] {
        return best.end > 0 && best.word_class == 3 && best.translation == single_word &&
               InWordList(u" from to ", Lower(SourceWordAt(s, best.end)));
      })) {
    best = shorter;
  }
  // Unlike the longest match the lookup keeps, an exclamation of the bulk
  // dictionary ("bite me": "haista home") is a fixed expression, kept only as
  // typed: read from an inflected verb, "The dog bit me." gave "Koira haista
  // home."; the shorter match is kept ("Koira puri minua.").
  if (auto act90403 = Rule(s, "LookUpPhraseByFirstWord", 90403, [&] {
        return best.end > 0 && best.word_class == kClassOther && !first_word_as_typed &&
               !s.FinnishSource();
      })) {
    best = shorter;
  }

  // A verb phrase read from a Finnish verb that was already given in the
  // third person singular ("käy" goes) keeps that person on its first word.
  const FirstWordSplit single = SplitFirstWord(single_word);
  const FirstWordSplit phrase = SplitFirstWord(best.translation);
  // Added: "Hän käy usein elokuvissa." gave "He frequent in the films." (the phrase lost the verb's -s), now "He frequents".
  if (auto act90402 = Rule(s, "LookUpPhraseByFirstWord", 90402, [&] {
        return best.end > 0 && best.word_class == 3 && s.FinnishSource() &&
               wordforms::HasThirdPersonEnding(single.word) && Len(phrase.word) >= 2 &&
               phrase.word != u"be" && !wordforms::HasThirdPersonEnding(phrase.word) &&
               phrase.word == Lower(phrase.word);
      })) {
    best.translation = EnglishThirdPerson(phrase.word) + (phrase.rest.empty() ? u"" : u" " + phrase.rest);
  }

  if (best.end > 0) {
    s.FoundFlag = best.found_flag;
    s.SourceIndex = best.end;
    s.setSlotAt(s.TargetIndex, best.translation);
    s.CurrentClass = best.word_class;
    s.Headword = best.headword;
    s.EntryRecord = best.entry_record;
  } else {
    s.setSlotAt(s.TargetIndex, single_word);
    s.FoundFlag = 1;
  }
  return Finish::kHandled;
}

}  // namespace kelvor
