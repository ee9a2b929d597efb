// The part of the state that one translation direction's rules own.
//
// A variable that only the Finnish-to-English rules (fi_en/) or only the
// English-to-Finnish rules (en_fi/) read and write is declared in that
// direction's folder (fi_en/fi_en_state.h, en_fi/en_fi_state.h), in a class
// derived from DirectionState, and not in State. The State owns one part per
// direction (DirectionParts) without knowing its fields: the direction makes
// its part the first time it asks for it, and the State's resets reset the
// part's groups with its own, so a direction's run and sentence variables
// keep the same lifetimes as the State's.
#pragma once

#include <cstddef>
#include <memory>

namespace kelvor {

struct DirectionState {
  virtual ~DirectionState() = default;
  // A run starts: the part's run and sentence groups take their first values.
  virtual void ResetRunStart() = 0;
  // A sentence starts: the part's sentence group takes its first values.
  virtual void ResetSentenceHead() = 0;
};

// The index of each direction's part in State::DirectionParts.
enum DirectionPart : size_t { kFinnishEnglishPart, kEnglishFinnishPart, kDirectionPartCount };

// The part of type Part at `index` of the state's parts, made at its first
// use (the State is the Owner: it holds the parts as DirectionParts).
template <typename Part, typename Owner>
Part& PartOf(Owner& s, DirectionPart index) {
  std::unique_ptr<DirectionState>& part = s.DirectionParts[index];
  if (!part) [[unlikely]] part = std::make_unique<Part>();
  return static_cast<Part&>(*part);
}
// Read only: a state whose part was never made reads the part's first values.
template <typename Part, typename Owner>
const Part& PartOf(const Owner& s, DirectionPart index) {
  static const Part kFirstValues;
  const std::unique_ptr<DirectionState>& part = s.DirectionParts[index];
  return part ? static_cast<const Part&>(*part) : kFirstValues;
}

}  // namespace kelvor
