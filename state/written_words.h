// What the rules wrote for each word of a run, as the writer reads it when
// it gives a line back the marks the user typed on it (text/mend_typed_marks.h:
// NoteWrittenWord, MendTypedMarksByLine).
//
// Each word the word loop translates is paired with a word of the typed text
// as it ends; the record of a word lives only until the pairing has passed
// it, and of a typed line only the texts its own mending reads are kept: the
// text written for each of its words, and that only where the line holds a
// mark (a line without one has no mark to put around a written text).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace kelvor {

struct WrittenWordRecord {
  // A word the word loop translated and the pairing has not passed yet: the
  // first word key of the word as its pass took it, how many word keys that
  // holds, and what its output slot held when the word ended.
  struct Pending {
    std::u16string first;
    size_t count = 0;
    std::u16string text;
  };
  // What the mending of a typed line that holds a mark reads: for each of
  // its words, the text written for it (a piece of `texts`; empty: none).
  struct TypedLineTexts {
    size_t number = 0;
    std::u16string texts;
    std::vector<std::pair<uint32_t, uint32_t>> words;  // begin and length in `texts`
  };

  // Whether the word loop translated a word in the run.
  bool any = false;
  // The pane whose text the words are paired with (read when the first word
  // ends), and of that text the part from the line being paired on: it
  // begins at `typed_from` of the pane's text.
  int typed_pane = -1;
  std::u16string typed;
  size_t typed_from = 0;
  // Where the next typed line begins in the pane's text.
  size_t line_at = 0;
  bool lines_done = false;
  // The typed line being paired: its number, where it begins in the pane's
  // text and where its words stand in it (begin and length), the next word
  // to pair and its key, whether the line holds a mark, and what it keeps.
  size_t line_number = 0;
  bool line_open = false;
  size_t line_begin = 0;
  std::vector<std::pair<uint32_t, uint32_t>> line_spans;
  size_t line_word = 0;
  std::u16string line_key;
  bool line_key_ready = false;
  // the first written word that word has not been compared with
  size_t line_scanned = 0;
  bool line_has_mark = false;
  TypedLineTexts line;
  // The records from the first a typed word may still pair with on: the
  // number of the first, and the number the next typed word pairs from.
  std::deque<Pending> pending;
  size_t pending_from = 0;
  size_t next = 0;
  // The typed lines with a mark, in order, with what each keeps.
  std::vector<TypedLineTexts> lines;
};

}  // namespace kelvor
