// The Finnish endings of an English name: the name keeps its written stem,
// as a Finnish writer inflects a foreign name. After a consonant sound the
// ending follows "-i-" ("Brianin", "Jamesia", "Rogerille"); after a written
// vowel, a silent "-e" or "-y" among them, the ending follows alone
// ("Janen", "Bettyn", "Anitaa", "Janeen"). No consonant gradation and no
// stem change of a Finnish word applies ("Thomas" is no "hammas").
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "lexicon/compound_parts.h"
#include "lexicon/given_names.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/paradigm_call.h"

namespace kelvor::paradigm {

namespace {

bool IsVowelLetter(char16_t c) {
  return std::u16string_view(u"aeiouy\u00e4\u00f6").find(c) != std::u16string_view::npos;
}

// The word as the English text gave it, without an owner's "'s" or "'" and
// without the colon the word loop puts after a name it inflects.
std::u16string_view TypedName(std::u16string_view token) {
  if (!token.empty() && token.back() == u':') token.remove_suffix(1);
  for (std::u16string_view owner : {u"'s", u"\u2019s", u"'", u"\u2019"}) {
    if (EndsWith(token, owner)) {
      token.remove_suffix(owner.size());
      break;
    }
  }
  return token;
}

// Whether a word of a sentence typed in capitals is the name, left in small
// letters by its reading in ordinary case because the dictionary lacks it
// ("CHURKIN"): it may be written as a name as well as the word typed so.
bool LeftSmallInCapitals(const State& s, std::u16string_view lower) {
  const std::u16string_view words = s.UnknownLeftSmall;
  for (size_t at = 0; at < words.size();) {
    const size_t stop = std::min(words.find(u' ', at), words.size());
    if (stop > at && TypedName(words.substr(at, stop - at)) == lower) return true;
    at = stop + 1;
  }
  return false;
}

// The words of the current sentence written as a name, a capital and small
// letters after it ("Brian", "McInnes"; not an abbreviation in capitals,
// "EUR"), in small letters, and the answers given for the words of the
// sentence that are among them. Every noun build asks, so they are worked
// out once for the tokens as they stand and kept until a token changes.
struct CapitalisedTypedWords {
  std::uint64_t stamp = 0;
  int token_count = -1;
  std::vector<std::u16string> words;
  std::vector<std::pair<std::u16string, bool>> answers;
};

CapitalisedTypedWords& KeptFor(const State& s) {
  thread_local CapitalisedTypedWords kept;
  if (kept.stamp == s.SourceTokensStamp && kept.token_count == s.SourceTokenCount) return kept;
  kept.stamp = s.SourceTokensStamp;
  kept.token_count = s.SourceTokenCount;
  kept.words.clear();
  kept.answers.clear();
  const size_t count = static_cast<size_t>(std::max(s.SourceTokenCount, 0));
  const size_t last = s.SourceTokens.empty() ? 0 : std::min(count, s.SourceTokens.size() - 1);
  for (size_t k = 1; k <= last; ++k) {
    const std::u16string& token = s.SourceTokens[k];
    // Only a word that begins with a capital letter can be a name here.
    if (token.empty() || !IsLetter(token[0]) || UpperChar(token[0]) != token[0]) continue;
    const std::u16string_view name = TypedName(token);
    if (UpperIs(name, name)) continue;
    std::u16string lower(name);
    for (char16_t& c : lower) c = LowerChar(c);
    kept.words.push_back(std::move(lower));
  }
  return kept;
}

// Whether a word of the current English sentence is the name, written as a
// name, or typed in capitals in a sentence typed so and left small because
// the dictionary lacks it.
bool TypedCapitalised(const State& s, const CapitalisedTypedWords& kept, std::u16string_view word) {
  for (const std::u16string& name : kept.words) {
    if (LowerIs(word, name)) return true;
  }
  return !s.UnknownLeftSmall.empty() && LeftSmallInCapitals(s, Lower(word));
}

// A name the Finnish side reads as Finnish: a Finnish given name or surname
// of the lists ("Agnes", "Annukka"), a word in "-nen", a Finnish headword or
// a compound of Finnish words, or a word written with letters or long
// vowels that English words do not have ("Ahtisaari", "Iitti", "Jyväskylä"),
// which take their Finnish forms.
bool ReadsAsFinnish(const State& s, std::u16string_view lower) {
  if (lower.find_first_of(u"\u00e4\u00f6") != std::u16string_view::npos) return true;
  for (std::u16string_view long_vowel : {u"aa", u"ii", u"uu", u"yy"}) {
    if (lower.find(long_vowel) != std::u16string_view::npos) return true;
  }
  return IsListedFinnishGivenName(lower) || IsListedFinnishSurname(lower) || EndsWith(lower, u"nen") ||
         IsFinnishHeadword(s, lower) || !FinnishCompoundLastPart(s, lower).empty();
}

// A word that ends as a Finnish word that grades its stem: a doubled "k",
// "p" or "t" before a last vowel ("Santapukki", "Mikko", "Jukka").
bool EndsAsGradedFinnish(std::u16string_view lower) {
  const size_t n = lower.size();
  if (n < 4 || std::u16string_view(u"aeiou").find(lower[n - 1]) == std::u16string_view::npos) return false;
  return lower[n - 2] == lower[n - 3] && std::u16string_view(u"kpt").find(lower[n - 2]) != std::u16string_view::npos;
}

// Whether a capitalised word of the English sentence, in small letters,
// is an English name: a listed given name, else a word that does not read as
// Finnish and is a listed surname, a name in "-ton" ("Princeton", which the
// dictionary gives as itself) or a word the dictionary lacks ("Kardashian")
// that does not end as a Finnish word.
bool ReadsAsEnglishName(State& s, const std::u16string& lower) {
  if (IsListedEnglishGivenName(lower) || IsEntryOf(s.EnglishMaleFirstNames, lower) ||
      IsEntryOf(s.EnglishFemaleFirstNames, lower))
    return true;
  if (ReadsAsFinnish(s, lower)) return false;
  if (IsListedEnglishSurname(lower)) return true;
  return !EndsAsGradedFinnish(lower) && (EndsWith(lower, u"ton") || !KnownWordOrName(s, lower));
}

bool AllLetters(std::u16string_view word) {
  for (char16_t c : word) {
    if (!IsLetter(c)) return false;
  }
  return !word.empty();
}

}  // namespace

bool IsEnglishNameHere(State& s, const std::u16string& word) {
  if (!s.EnglishSource()) return false;
  const size_t blank = word.find_last_of(u' ');
  const std::u16string_view last =
      blank == std::u16string::npos ? std::u16string_view(word) : std::u16string_view(word).substr(blank + 1);
  if (last.size() < 3 || !AllLetters(last)) return false;
  CapitalisedTypedWords& kept = KeptFor(s);
  if (!TypedCapitalised(s, kept, last)) return false;
  const std::u16string lower = Lower(last);
  for (const auto& [word, answer] : kept.answers) {
    if (word == lower) return answer;
  }
  const bool answer = ReadsAsEnglishName(s, lower);
  kept.answers.emplace_back(lower, answer);
  return answer;
}

void EnglishNameEndings(ParadigmCall& c) {
  const std::u16string& word = c.word;
  const std::u16string lower = Lower(word);
  const long length = Len(lower);
  const std::u16string last(1, word.back());
  const char16_t final_letter = lower.back();
  const std::u16string a = HasBackVowel(lower) ? u"a" : u"\u00e4";
  if (!IsVowelLetter(final_letter)) {
    // "Brianin", "Briania", "Brianiin", "Brianille", "Brianit".
    const std::u16string_view endings[] = {u"in", u"ien", u"it", u"ej", u"i", u"ei", u"i", u"iin", u"eihin"};
    for (int k = 1; k <= 9; ++k) Ending(c, k) = last + std::u16string(endings[k - 1]);
    Ending(c, 4) += a;
    Ending(c, 7) += a;
  } else {
    const bool two_vowels = length > 1 && IsVowelLetter(lower[static_cast<size_t>(length - 2)]);
    const std::u16string doubled = last + std::u16string(1, final_letter);
    Ending(c, 1) = last + u"n";
    Ending(c, 2) = last + u"iden";
    Ending(c, 3) = last + u"t";
    Ending(c, 4) = last + u"it" + a;
    Ending(c, 5) = last;
    Ending(c, 6) = last + u"i";
    if (two_vowels) {
      // "Leota", "Leohon"; "Royta", "Royhyn".
      Ending(c, 7) = last + u"t" + a;
      Ending(c, 8) = last + u"h" + std::u16string(1, final_letter) + u"n";
    } else {
      // "Anitaa", "Hugoa", "Bettyä", "Janea"; "Anitaan", "Bettyyn", "Janeen".
      Ending(c, 7) = final_letter == u'a' || final_letter == u'\u00e4' ? doubled : last + a;
      Ending(c, 8) = doubled + u"n";
    }
    Ending(c, 9) = last + u"ihin";
  }
  Ending(c, kStrongSingularSlot) = Ending(c, 5);
  c.s.CutCount = 1;
  PutBack(c);
}

}  // namespace kelvor::paradigm
