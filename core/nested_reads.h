// Out-of-range reads inside a procedure that a rule's test calls.
#pragma once

#include "core/ustr.h"

namespace kelvor {

// Opened at the entry of a procedure that a rule's test may call (the
// dictionary lookup, the word-form analyser, a candidate trial): the
// procedure's own reads beyond the sentence or a text decide its own rules,
// and are not counted against the test that called it. Without this, a
// lookup run by a test on the first or last word of a sentence would stop
// the calling rule although the lookup succeeded and appended its slot.
class NestedProcedureReads {
 public:
  NestedProcedureReads() : before_(detail::out_of_range_count) {}
  ~NestedProcedureReads() { detail::out_of_range_count = before_; }
  NestedProcedureReads(const NestedProcedureReads&) = delete;
  NestedProcedureReads& operator=(const NestedProcedureReads&) = delete;

 private:
  unsigned long before_;
};

}  // namespace kelvor
