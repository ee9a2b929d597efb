// A long ordered table of literal replacements, applied with one automaton
// over its keys. Internal to the text layer.
#pragma once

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
class PhraseTable {
 public:
  explicit PhraseTable(std::span<const Replacement> rows);

  void ApplyTo(std::u16string& text) const;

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

  std::span<const Replacement> rows_;
  std::vector<Node> nodes_;
};

}  // namespace kelvor
