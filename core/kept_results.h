// The bound on what a run keeps for reuse (paradigm builds, dictionary line
// readings): a table of kept results whose values mark whether they were
// given again since the last thinning.
#pragma once

#include <cstddef>
#include <unordered_map>

namespace kelvor {

// Makes room in kept, a map whose values have a bool `reused`, once it holds
// max_kept results: only those reused since the last thinning stay (the
// results of a text's common words), or none when those are still half the
// bound; the marks of those left are cleared for the next round.
template <class Map>
void ThinKeptResults(Map& kept, std::size_t max_kept) {
  if (kept.size() < max_kept) return;
  std::erase_if(kept, [](const auto& entry) { return !entry.second.reused; });
  if (kept.size() >= max_kept / 2) kept.clear();
  for (auto& entry : kept) entry.second.reused = false;
}

}  // namespace kelvor
