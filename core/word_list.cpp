#include "core/word_list.h"

#include "core/ustr.h"

namespace kelvor {

void WordList::Assign(std::u16string text) {
  text_ = std::move(text);
  // An entry is a run of non-blanks with a blank on both sides: exactly what
  // a search for " " + word + " " can find when the word has no blank.
  entries_.Build(text_, u' ');
}

WordList& WordList::operator+=(std::u16string_view more) {
  Assign(text_ + std::u16string(more));
  return *this;
}

bool WordList::Has(std::u16string_view word) const {
  // Most words asked are in no list: no entry has their length and first
  // letter, and unless they hold a blank that answers them.
  if (!word.empty() && !entries_.MayHold(word) && !EntrySet::HoldsDelimiter(word, u' ')) {
    return false;
  }
  uint32_t hash = 0;
  if (!word.empty() && EntrySet::HashWithout(word, u' ', hash)) {
    return entries_.Has(text_, word, hash);
  }
  // A word with a blank in it (a phrase, the padding of a column table) or
  // no word at all is looked for in the text as before.
  const size_t blank = word.find(u' ');
  if (word.empty() || blank == 0) return InWordList(std::u16string_view(text_), word);
  // Where the text holds " " + word + " ", the word's first part stands
  // between two blanks there, so it is an entry; without it the search is
  // spared.
  const std::u16string_view first = word.substr(0, blank);
  EntrySet::HashWithout(first, u' ', hash);
  if (!entries_.Has(text_, first, hash)) return false;
  return InWordList(std::u16string_view(text_), word);
}

bool InWordList(const WordList& list, std::u16string_view word) { return list.Has(word); }

bool EndingInList(const WordList& list, std::u16string_view word, long n) {
  if (n < 1 || n > Len(word)) return false;
  return list.Has(word.substr(word.size() - static_cast<size_t>(n)));
}

void StarList::Assign(std::u16string text) {
  text_ = std::move(text);
  pieces_.clear();
  last_ = 0;
  AddPieces(0);
}

void StarList::AddPieces(size_t from) {
  // Every star closes the piece before it; a piece counts only when a star
  // stands before it too.
  for (size_t star = text_.find(u'*', from); star != std::u16string::npos;
       star = text_.find(u'*', star + 1)) {
    if (last_ > 0) pieces_.emplace(text_, last_, star - last_);
    last_ = star + 1;
  }
}

StarList& StarList::operator+=(std::u16string_view more) {
  // The open last piece grows with the new text; it is read again from its
  // start, so no piece already closed is touched.
  text_ += more;
  AddPieces(last_);
  return *this;
}

bool StarList::Has(std::u16string_view entry) const {
  if (entry.find(u'*') != std::u16string_view::npos)
    return InStarList(std::u16string_view(text_), entry);
  return pieces_.find(entry) != pieces_.end();
}

bool StarList::HasEntryStartingWith(std::u16string_view start) const {
  if (start.empty() || start.find(u'*') != std::u16string_view::npos) {
    return Contains(text_, u"*" + std::u16string(start));
  }
  const auto found = pieces_.lower_bound(start);
  if (found != pieces_.end() && StartsWith(*found, start)) return true;
  // The open last piece, when a star stands before it.
  return last_ > 0 && StartsWith(std::u16string_view(text_).substr(last_), start);
}

bool InStarList(const StarList& list, std::u16string_view entry) { return list.Has(entry); }

KeyText& KeyText::operator=(std::u16string text) {
  text_ = std::move(text);
  Forget();
  return *this;
}

KeyText& KeyText::operator+=(std::u16string_view more) {
  text_ += more;
  Forget();
  return *this;
}

void KeyText::Forget() {
  ended_.clear();
  ended_by_ = 0;
  framed_.clear();
  framed_start_ = 0;
  framed_end_ = 0;
  fields_.clear();
  fields_count_ = 0;
}

const std::vector<std::vector<KeyText::Span>>& KeyText::LeadingFields(size_t count) const {
  if (fields_count_ == count && count > 0) return fields_;
  fields_.clear();
  fields_count_ = count;
  const std::u16string_view text(text_);
  size_t start = text.find(u'/');
  while (start != std::u16string_view::npos && count > 0) {
    std::vector<Span> record;
    size_t at = start + 1;
    while (record.size() < count) {
      const size_t end = text.find(u'#', at);
      if (end == std::u16string_view::npos) break;
      record.push_back(Span{at, end - at});
      at = end + 1;
    }
    if (record.size() < count) break;
    fields_.push_back(std::move(record));
    start = text.find(u'/', at);
  }
  return fields_;
}

long KeyText::FindEndedBy(std::u16string_view key, char16_t end) const {
  const std::u16string_view end_mark(&end, 1);
  if (key.empty() || key.find(end) != std::u16string_view::npos) {
    return Find(text_, std::u16string(key) + std::u16string(end_mark));
  }
  if (ended_by_ != end) {
    // A key without the end mark that stands before one is the end of the
    // piece between two end marks: index every ending of every piece, each
    // at its first place.
    ended_.clear();
    size_t piece = 0;
    for (size_t at = text_.find(end); at != std::u16string::npos; at = text_.find(end, at + 1)) {
      for (size_t from = at; from > piece; --from) {
        ended_.try_emplace(text_.substr(from - 1, at - from + 1), static_cast<long>(from));
      }
      piece = at + 1;
    }
    ended_by_ = end;
  }
  const auto found = ended_.find(key);
  return found == ended_.end() ? 0 : found->second;
}

long KeyText::FindFramed(std::u16string_view key, char16_t start, char16_t end) const {
  if (key.find(start) != std::u16string_view::npos || key.find(end) != std::u16string_view::npos ||
      start == end) {
    return Find(text_, std::u16string(1, start) + std::u16string(key) + std::u16string(1, end));
  }
  if (framed_start_ != start || framed_end_ != end) {
    // A key with neither mark in it is the whole text between a start mark
    // and the next mark, when that next mark is an end mark.
    framed_.clear();
    for (size_t at = text_.find(start); at != std::u16string::npos;
         at = text_.find(start, at + 1)) {
      const char16_t marks[] = {start, end};
      const size_t next = text_.find_first_of(std::u16string_view(marks, 2), at + 1);
      if (next == std::u16string::npos) break;
      if (text_[next] == end) {
        framed_.try_emplace(text_.substr(at + 1, next - at - 1), static_cast<long>(at) + 1);
      }
    }
    framed_start_ = start;
    framed_end_ = end;
  }
  const auto found = framed_.find(key);
  return found == framed_.end() ? 0 : found->second;
}

}  // namespace kelvor
