// A long ordered table of literal replacements, applied with one automaton
// over its keys. Internal to the text layer.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/replacements.h"

namespace kelvor {

// The rows apply in order, each to what the rows before it left, as one
// left-to-right pass of ReplaceAllIn per row would. Most rows of a long table
// find nothing in a given sentence: one pass of the automaton over the text
// names the rows whose key stands in it, and only those are applied. After a
// row changes the text, the pass is made again for the rows after it, so a
// key that an earlier row wrote is still found.
// The listed row in the place of a table row that carries a rule number:
// its key and replacement, both "" where the listed table has no row there.
struct ListedRow {
  int rule;
  std::u16string_view find;
  std::u16string_view replace;
};

// Applies a row that carries a rule number, or the listed row in its place.
using DepartedRowAct =
    std::function<void(const Replacement& row, const ListedRow& listed, std::u16string& text)>;

class PhraseTable {
 public:
  // `listed` gives the listed row of each row that carries a rule number;
  // its key is looked for as well, so that the listed row can apply.
  explicit PhraseTable(std::span<const Replacement> rows, std::span<const ListedRow> listed = {});

  // A row that carries a rule number is applied by `departed` (as it stands
  // when there is none).
  void ApplyTo(std::u16string& text, const DepartedRowAct& departed = {}) const;

 private:
  struct Node {
    // Children by character, ordered for a binary search.
    std::vector<std::pair<char16_t, int>> next;
    int fail = 0;
    // The nearest node along the failure links whose key ends a row (-1 for
    // none), and the rows whose key ends here.
    int dictionary = -1;
    std::vector<int> rows;
  };

  int Child(int node, char16_t c) const;
  // The rows whose key stands in text, in table order, each once.
  void RowsIn(std::u16string_view text, std::vector<int>& rows) const;

  void AddKey(std::u16string_view key, int row);

  std::span<const Replacement> rows_;
  // The listed row of each row, nullptr for a row without a rule number.
  std::vector<const ListedRow*> listed_;
  std::vector<Node> nodes_;
};

}  // namespace kelvor
