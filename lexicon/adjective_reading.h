#pragma once

namespace kelvor {

// While one lives, a dictionary entry that has an adjective reading gives
// that reading, whatever the place of the word being translated asks for:
// the degree reader looks up the adjective it guesses from a comparative or
// superlative, and the place is the degree's, not the adjective's.
class AdjectiveReadingScope {
 public:
  AdjectiveReadingScope();
  ~AdjectiveReadingScope();
  AdjectiveReadingScope(const AdjectiveReadingScope&) = delete;
  AdjectiveReadingScope& operator=(const AdjectiveReadingScope&) = delete;

 private:
  bool before_;
};

// Whether an AdjectiveReadingScope lives on this thread.
bool AdjectiveReadingWanted();

}  // namespace kelvor
