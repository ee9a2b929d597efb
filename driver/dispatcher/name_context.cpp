#include "driver/dispatcher/name_context.h"

#include <string>

#include "core/ustr.h"
#include "lexicon/given_names.h"
#include "lexicon/lookup.h"

namespace kelvor::dispatch {

namespace {

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

// The marks that open a quoted or bracketed clause, and the quotes that may
// close what was said before a dialogue tag.
constexpr std::u16string_view kClauseOpeningMarks = u"\"'([{\u201c\u2018\u00ab\u201e";
constexpr std::u16string_view kClosingQuotes = u"\"'\u201d\u2019\u00bb";

bool EndsWithMarkOf(std::u16string_view text, std::u16string_view marks) {
  return !text.empty() && marks.find(text.back()) != std::u16string_view::npos;
}

}  // namespace

bool StandsInRunningText(const State& s) {
  // The first word of the sentence has no word before it; a line typed in
  // capitals says nothing of where a name stands.
  if (s.SourceIndex < 3 || s.ReadFromCapitals) return false;
  if (EndsWithMarkOf(s.token(-1), kClauseOpeningMarks)) return false;
  const std::u16string& previous = s.token(-2);
  // A capitalised word before it that is not the sentence's first, or two
  // after it, make a run of words in title case ("Senate Passes Bill Today").
  if (s.SourceIndex > 3 && WrittenAsName(previous)) return false;
  if (s.token(1) == u" " && s.token(3) == u" " && WrittenAsName(s.token(2)) && WrittenAsName(s.token(4))) return false;
  if (s.EnglishSource()) {
    const std::u16string before = Lower(previous);
    if (InWordList(u" the a an this that these those my your his her its our their every each no ", before) ||
        EndsWith(before, u"'s") || EndsWith(before, u"\u2019s")) {
      return false;
    }
  }
  return true;
}

bool StandsInDialogueTag(const State& s) {
  if (s.SourceIndex < 3) return false;
  const std::u16string& before = s.token(-1);
  // A closing quote, a comma maybe, and a blank: '"No," Tom said.', '"Ei", Kerttu sanoi.'
  if (before.empty() || before.back() != u' ') return false;
  for (const char16_t mark : before) {
    if (kClosingQuotes.find(mark) != std::u16string_view::npos) return true;
  }
  return false;
}

bool PersonFollows(const State& s, std::u16string_view next, std::u16string_view after_next) {
  const std::u16string key = Lower(next);
  if (InWordList(kPersonSubjectVerbs, key)) return true;
  if (key != u"and" && key != u"ja") return false;
  const std::u16string other = Lower(after_next);
  return WrittenAsName(after_next) && !IsNoGivenNameHere(other) &&
         (IsCommonGivenName(other, s.EnglishSource()) || IsGivenNameAlsoWord(other, s.EnglishSource()) ||
          IsListedGivenName(s, other));
}

}  // namespace kelvor::dispatch
