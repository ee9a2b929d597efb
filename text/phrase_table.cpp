#include "text/phrase_table.h"

#include <algorithm>
#include <deque>

#include "core/ustr.h"

namespace kelvor {

void PhraseTable::AddKey(std::u16string_view key, int row) {
  int node = 0;
  for (const char16_t c : key) {
    int child = Child(node, c);
    if (child < 0) {
      child = static_cast<int>(nodes_.size());
      auto& next = nodes_[static_cast<size_t>(node)].next;
      next.insert(std::lower_bound(next.begin(), next.end(), std::pair<char16_t, int>{c, 0},
                                   [](const auto& a, const auto& b) { return a.first < b.first; }),
                  {c, child});
      nodes_.emplace_back();
    }
    node = child;
  }
  if (node != 0) nodes_[static_cast<size_t>(node)].rows.push_back(row);
}

PhraseTable::PhraseTable(std::span<const Replacement> rows, std::span<const ListedRow> listed)
    : rows_(rows), listed_(rows.size(), nullptr), nodes_(1) {
  // The keys as a trie; a row with an empty key changes nothing and is left
  // out. A row with a rule number is also found by its listed row's key.
  for (size_t row = 0; row < rows.size(); ++row) {
    AddKey(rows[row].find, static_cast<int>(row));
    if (rows[row].rule == 0) continue;
    for (const ListedRow& l : listed) {
      if (l.rule != rows[row].rule) continue;
      listed_[row] = &l;
      if (l.find != rows[row].find) AddKey(l.find, static_cast<int>(row));
    }
  }
  // Failure and dictionary links, breadth first.
  std::deque<int> queue;
  for (const auto& [c, child] : nodes_[0].next) queue.push_back(child);
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    for (const auto& [c, child] : nodes_[static_cast<size_t>(node)].next) {
      int fail = nodes_[static_cast<size_t>(node)].fail;
      int target = Child(fail, c);
      while (target < 0 && fail != 0) {
        fail = nodes_[static_cast<size_t>(fail)].fail;
        target = Child(fail, c);
      }
      Node& n = nodes_[static_cast<size_t>(child)];
      n.fail = target < 0 || target == child ? 0 : target;
      const Node& f = nodes_[static_cast<size_t>(n.fail)];
      n.dictionary = f.rows.empty() ? f.dictionary : n.fail;
      queue.push_back(child);
    }
  }
}

int PhraseTable::Child(int node, char16_t c) const {
  const auto& next = nodes_[static_cast<size_t>(node)].next;
  const auto it = std::lower_bound(next.begin(), next.end(), std::pair<char16_t, int>{c, 0},
                                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return it != next.end() && it->first == c ? it->second : -1;
}

void PhraseTable::RowsIn(std::u16string_view text, std::vector<int>& rows) const {
  rows.clear();
  int node = 0;
  for (const char16_t c : text) {
    int child = Child(node, c);
    while (child < 0 && node != 0) {
      node = nodes_[static_cast<size_t>(node)].fail;
      child = Child(node, c);
    }
    node = child < 0 ? 0 : child;
    const Node& here = nodes_[static_cast<size_t>(node)];
    for (int hit = here.rows.empty() ? here.dictionary : node; hit >= 0;
         hit = nodes_[static_cast<size_t>(hit)].dictionary) {
      const auto& ending = nodes_[static_cast<size_t>(hit)].rows;
      rows.insert(rows.end(), ending.begin(), ending.end());
    }
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

void PhraseTable::ApplyTo(std::u16string& text, const DepartedRowAct& departed) const {
  std::vector<int> found;
  RowsIn(text, found);
  size_t next = 0;
  while (next < found.size()) {
    const int row = found[next++];
    const Replacement& r = rows_[static_cast<size_t>(row)];
    const ListedRow* listed = listed_[static_cast<size_t>(row)];
    if (listed != nullptr && departed) {
      const std::u16string before = text;
      departed(r, *listed, text);
      if (text == before) continue;
    } else {
      ReplaceAllIn(text, r.find, r.replace);
      if (r.find == r.replace) continue;
    }
    // The text changed: the rows after this one are looked for again.
    RowsIn(text, found);
    found.erase(found.begin(), std::upper_bound(found.begin(), found.end(), row));
    next = 0;
  }
}

}  // namespace kelvor
