#include "driver/kept_sentences.h"

#include <vector>

#include "driver/translate.h"
#include "text/escape_marks.h"
#include "text/number_points.h"
#include "text/split_sentences.h"

namespace kelvor {
namespace {

// The sentences of the last run, and the state that ran it.
struct KeptSentences {
  const State* owner = nullptr;
  std::vector<std::u16string> sentences;
};

KeptSentences& Kept() {
  thread_local KeptSentences kept;
  return kept;
}

}  // namespace

void ForgetKeptSentences(const State& s) {
  Kept().owner = &s;
  Kept().sentences.clear();
}

void NoteKeptSentence(const State& s, std::u16string_view sentence) {
  if (Kept().owner != &s) ForgetKeptSentences(s);
  std::u16string typed = UndoWordMarks(RestoreNumberPoints(sentence));
  RestoreEscapedText(typed);
  Kept().sentences.push_back(std::move(typed));
}

std::vector<std::u16string> SentencesKeptAsTyped(const State& s) {
  if (Kept().owner != &s) return {};
  return Kept().sentences;
}

}  // namespace kelvor
