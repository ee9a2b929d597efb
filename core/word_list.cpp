#include "core/word_list.h"

#include "core/ustr.h"

namespace kelvor {

void WordList::Assign(std::u16string text) {
  text_ = std::move(text);
  entries_.clear();
  // An entry is a run of non-blanks with a blank on both sides: exactly what
  // a search for " " + word + " " can find when the word has no blank.
  size_t start = 0;
  while (start < text_.size()) {
    const size_t blank = text_.find(u' ', start);
    if (blank == std::u16string::npos) break;
    if (blank > start && start > 0) entries_.emplace(text_, start, blank - start);
    start = blank + 1;
  }
}

WordList& WordList::operator+=(std::u16string_view more) {
  Assign(text_ + std::u16string(more));
  return *this;
}

bool WordList::Has(std::u16string_view word) const {
  // A word with a blank in it (a phrase, the padding of a column table) or
  // no word at all is looked for in the text as before.
  if (word.empty() || word.find(u' ') != std::u16string_view::npos) {
    return InWordList(std::u16string_view(text_), word);
  }
  return entries_.find(word) != entries_.end();
}

bool InWordList(const WordList& list, std::u16string_view word) { return list.Has(word); }

bool EndingInList(const WordList& list, std::u16string_view word, long n) {
  if (n < 1 || n > Len(word)) return false;
  return list.Has(word.substr(word.size() - static_cast<size_t>(n)));
}

}  // namespace kelvor
