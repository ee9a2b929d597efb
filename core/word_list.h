// A blank-separated word list that answers membership by a hash look-up.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/entry_set.h"

namespace kelvor {

// Hash of a text that also takes a view, so that a hash container of texts
// can be searched with a view without building a text.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view text) const {
    return std::hash<std::u16string_view>()(text);
  }
};

// The list keeps its text, which rules may still search and read as a text,
// and beside it the set of its entries, built again whenever the text is set
// or extended (lists are built once and extended at most once per program
// run, so membership tests, run for every word, never scan the text).
class WordList {
 public:
  WordList() = default;
  explicit WordList(std::u16string text) { Assign(std::move(text)); }
  WordList& operator=(std::u16string text) {
    Assign(std::move(text));
    return *this;
  }
  WordList& operator=(const char16_t* text) { return *this = std::u16string(text); }
  WordList& operator+=(std::u16string_view more);
  void clear() { Assign({}); }

  const std::u16string& Text() const { return text_; }
  operator std::u16string_view() const { return text_; }    // NOLINT: read as a text
  operator const std::u16string&() const { return text_; }  // NOLINT: read as a text
  bool empty() const { return text_.empty(); }
  size_t size() const { return text_.size(); }

  // Whether the text holds " " + word + " ", answered from the set where the
  // word is one entry.
  bool Has(std::u16string_view word) const;

  friend bool operator==(const WordList& list, std::u16string_view text) {
    return list.text_ == text;
  }
  friend bool operator==(const WordList& list, const char16_t* text) {
    return list.text_ == text;
  }

 private:
  void Assign(std::u16string text);

  std::u16string text_;
  EntrySet entries_;  // over text_
};

// The rule vocabulary over a list that keeps its set.
bool InWordList(const WordList& list, std::u16string_view word);
bool EndingInList(const WordList& list, std::u16string_view word, long n);

// A "*"-separated list that grows by one entry at a time through a run (the
// words already listed as unknown, the nouns already introduced). Beside its
// text it keeps its pieces (the texts between stars) in order, so that the
// tests below never scan the text, however long the run makes it.
class StarList {
 public:
  StarList() { Assign(u"*"); }
  StarList& operator=(std::u16string text) {
    Assign(std::move(text));
    return *this;
  }
  StarList& operator=(const char16_t* text) { return *this = std::u16string(text); }
  StarList& operator+=(std::u16string_view more);

  const std::u16string& Text() const { return text_; }
  operator std::u16string_view() const { return text_; }    // NOLINT: read as a text
  operator const std::u16string&() const { return text_; }  // NOLINT: read as a text
  friend bool operator==(const StarList& list, std::u16string_view text) {
    return list.text_ == text;
  }
  friend bool operator==(const StarList& list, const char16_t* text) {
    return list.text_ == text;
  }

  // Whether the text holds "*" + entry + "*".
  bool Has(std::u16string_view entry) const;
  // Whether the text holds "*" + start.
  bool HasEntryStartingWith(std::u16string_view start) const;

 private:
  void Assign(std::u16string text);
  // Adds the pieces of text from position from on; the last piece (after the
  // last star, or the whole text when it has none) is kept apart.
  void AddPieces(size_t from);

  std::u16string text_;
  std::multiset<std::u16string, std::less<>> pieces_;  // each piece after a star
  size_t last_ = 0;                                    // where the last piece starts
};

bool InStarList(const StarList& list, std::u16string_view entry);

// A table of keys held as one text (the paradigm tables: "talo/kala/..." or
// "/key#field#.../key#..."), searched for a key and its delimiters. The
// answers are those of a plain search of the text, taken from an index of
// its keys that is built the first time it is asked and dropped whenever the
// text changes, so a lookup never scans the table.
class KeyText {
 public:
  KeyText() = default;
  KeyText(std::u16string text) : text_(std::move(text)) {}  // NOLINT: set from a text
  KeyText(const char16_t* text) : text_(text) {}            // NOLINT: set from a text
  KeyText& operator=(std::u16string text);
  KeyText& operator=(const char16_t* text) { return *this = std::u16string(text); }
  KeyText& operator+=(std::u16string_view more);
  void clear() { *this = std::u16string(); }

  const std::u16string& Text() const { return text_; }
  operator std::u16string_view() const { return text_; }    // NOLINT: read as a text
  operator const std::u16string&() const { return text_; }  // NOLINT: read as a text
  friend bool operator==(const KeyText& table, std::u16string_view text) {
    return table.text_ == text;
  }
  friend bool operator==(const KeyText& table, const char16_t* text) {
    return table.text_ == text;
  }

  // The 1-based position of the first key + end in the text, 0 when none.
  long FindEndedBy(std::u16string_view key, char16_t end) const;
  // The 1-based position of the first start + key + end, 0 when none.
  long FindFramed(std::u16string_view key, char16_t start, char16_t end) const;

  // A stretch of the text: where it starts (0-based) and how long it is.
  struct Span {
    size_t at = 0;
    size_t length = 0;
  };
  // The first count fields of each record of a "/field#field#..." table,
  // read as a scan from the front reads them: a record starts at a "/", each
  // field runs to the next "#", and the next record starts at the first "/"
  // after its last field read. A record with fewer than count "#" ends the
  // table. Built once per text and count.
  const std::vector<std::vector<Span>>& LeadingFields(size_t count) const;
  std::u16string_view Piece(Span span) const { return std::u16string_view(text_).substr(span.at, span.length); }

 private:
  using Index = std::unordered_map<std::u16string, long, TextHash, std::equal_to<>>;
  void Forget();

  std::u16string text_;
  // The index of each kind of search, with the delimiters it was built for.
  mutable Index ended_;
  mutable char16_t ended_by_ = 0;
  mutable Index framed_;
  mutable char16_t framed_start_ = 0;
  mutable char16_t framed_end_ = 0;
  mutable std::vector<std::vector<Span>> fields_;
  mutable size_t fields_count_ = 0;  // 0 while fields_ is not built
};

}  // namespace kelvor
