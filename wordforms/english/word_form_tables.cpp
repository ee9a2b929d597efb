#include "wordforms/english/word_form_tables.h"

#include <algorithm>
#include <iterator>

#include "core/ustr.h"

namespace kelvor {

namespace {

struct NounPluralRow {
  std::u16string_view singular;
  std::u16string_view plural;
};

struct VerbFormRow {
  std::u16string_view base;
  TableVerbForms forms;
};

struct ArticleSoundRow {
  std::u16string_view word;
  bool beginning;  // stands for every word that begins with it
  std::u16string_view article;
};

#include "wordforms/english/word_form_tables.inc"

template <typename Row, size_t N, typename Key>
const Row* FindRow(const Row (&rows)[N], std::u16string_view key, Key key_of) {
  const Row* end = rows + N;
  const Row* it = std::lower_bound(
      rows, end, key, [&](const Row& row, std::u16string_view k) { return key_of(row) < k; });
  return it != end && key_of(*it) == key ? it : nullptr;
}

// The first word of a phrase in lower case, without signs before it.
std::u16string FirstWordLower(std::u16string_view phrase) {
  size_t start = 0;
  while (start < phrase.size() && !IsLetter(phrase[start]) && !IsDigit(phrase[start])) ++start;
  size_t end = start;
  while (end < phrase.size() && phrase[end] != u' ') ++end;
  return Lower(phrase.substr(start, end - start));
}

}  // namespace

std::u16string_view TablePlural(std::u16string_view noun) {
  const NounPluralRow* row =
      FindRow(kNounPlurals, noun, [](const NounPluralRow& r) { return r.singular; });
  return row ? row->plural : std::u16string_view();
}

bool IsUncountableNoun(std::u16string_view noun) {
  return !noun.empty() &&
         std::binary_search(std::begin(kUncountableNouns), std::end(kUncountableNouns), noun);
}

bool IsMassNoun(std::u16string_view phrase) {
  const std::u16string noun = LastWord(phrase);
  return IsUncountableNoun(noun) ||
         (!noun.empty() && std::binary_search(std::begin(kMassNouns), std::end(kMassNouns),
                                              std::u16string_view(noun)));
}

bool OpensWithoutArticle(std::u16string_view word) {
  return !word.empty() &&
         std::binary_search(std::begin(kNoArticleOpeners), std::end(kNoArticleOpeners), word);
}

const TableVerbForms* LookUpTableVerb(std::u16string_view base) {
  const VerbFormRow* row = FindRow(kVerbForms, base, [](const VerbFormRow& r) { return r.base; });
  return row ? &row->forms : nullptr;
}

std::u16string_view IndefiniteArticleFor(std::u16string_view phrase) {
  const std::u16string word = FirstWordLower(phrase);
  if (word.empty()) return {};
  // The longest entry that fits the word decides (a "unit*" entry over "u").
  const ArticleSoundRow* best = nullptr;
  for (const ArticleSoundRow& row : kArticleSounds) {
    const bool fits = row.beginning ? word.starts_with(row.word) : word == row.word;
    if (fits && (best == nullptr || row.word.size() > best->word.size())) best = &row;
  }
  if (best != nullptr) return best->article;
  // Otherwise the first letter decides: a vowel letter takes "an".
  return std::u16string_view(u"aeiou").find(word[0]) != std::u16string_view::npos
             ? std::u16string_view(u"an")
             : std::u16string_view(u"a");
}

}  // namespace kelvor
