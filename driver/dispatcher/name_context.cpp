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

// The marks that end a clause: what stands after one tells nothing of the
// subject before it.
constexpr std::u16string_view kClauseEndingMarks = u",;:.!?()[]{}\"\u201c\u201d\u00ab\u00bb\u2013\u2014";

// Whether the words of a clause, up to its first clause mark, show that the
// subject of the verb of coming or going before them is a person: a
// person's destination or company, whom it comes to, or a verb of a person
// after it ("kotiin", "luokseni", "home", "tuli ja sanoi").
bool ClauseShowsAPerson(std::u16string_view rest) {
  size_t at = 0;
  while (at < rest.size()) {
    if (kClauseEndingMarks.find(rest[at]) != std::u16string_view::npos) return false;
    if (!IsLetter(rest[at])) {
      ++at;
      continue;
    }
    size_t stop = at;
    while (stop < rest.size() && IsLetter(rest[stop])) ++stop;
    const std::u16string word = Lower(rest.substr(at, stop - at));
    if (InWordList(kPersonCues, word) || InWordList(kPersonSubjectVerbs, word)) return true;
    at = stop;
  }
  return false;
}

// Whether the word, as a word and not a name, is a thing that comes by
// itself as weather and time do: a reading of what rains or snows, or a
// span of time ("Sade": rain, "Lumi": snow, "Ilta": evening; "Summer").
bool ComesByItself(State& s, std::u16string_view name) {
  const std::u16string key = Lower(name);
  const auto by_itself = [](std::u16string_view word) {
    return InWordList(kWeatherReadings, word) || InWordList(kSpansOfTime, word);
  };
  if (by_itself(key)) return true;
  bool comes = false;
  LookUpLeavingNoTrace(s, key, [&](State& probed) {
    comes = probed.FoundFlag > 0 && by_itself(Lower(probed.slot(0)));
  });
  return comes;
}

}  // namespace

std::u16string TextAfterNextWord(const State& s) {
  std::u16string rest;
  for (int k = s.SourceIndex + 3; k <= s.SourceTokenCount; ++k) {
    const std::u16string& token = s.tokenAt(k);
    rest += token;
    if (token.find_first_of(kClauseEndingMarks) != std::u16string::npos) break;
  }
  return rest;
}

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

bool PersonFollows(State& s, std::u16string_view name, std::u16string_view next, std::u16string_view after_next,
                   std::u16string_view rest) {
  const std::u16string key = Lower(next);
  if (InWordList(kPersonSubjectVerbs, key)) return true;
  if (InWordList(kPersonMotionVerbs, key)) return ClauseShowsAPerson(rest) || !ComesByItself(s, name);
  if (key != u"and" && key != u"ja") return false;
  const std::u16string other = Lower(after_next);
  return WrittenAsName(after_next) && !IsNoGivenNameHere(other) &&
         (IsCommonGivenName(other, s.EnglishSource()) || IsGivenNameAlsoWord(other, s.EnglishSource()) ||
          IsListedGivenName(s, other));
}

}  // namespace kelvor::dispatch
