#include "finnish/analyser/suffix_rules.h"

#include <memory>
#include <optional>
#include <unordered_map>

#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/participle_verb.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

long FirstEntryLength(std::u16string_view list) {
  size_t start = list.find_first_not_of(u' ');
  if (start == std::u16string_view::npos) return 0;
  size_t end = list.find(u' ', start);
  if (end == std::u16string_view::npos) end = list.size();
  return static_cast<long>(end - start);
}

}  // namespace

namespace detail {

bool EndsInText(const std::u16string& key, const EndingList& ending_list, Ending ending, long n) {
  if (key.empty()) return false;
  const std::u16string_view list = ending_list.text();
  switch (ending) {
    case Ending::kWhole:
      return key == list;
    case Ending::kTail:
      return EndsWith(key, list);
    default:
      break;
  }
  if (n == 0) {
    n = ending_list.first_length();
    if (n < 0) n = FirstEntryLength(list);
  }
  // The last n letters, read in place: this runs for every row of every
  // analysed word.
  if (n < 0) {
    NoteOutOfRange();
    n = 0;
  }
  const std::u16string_view whole = key;
  const std::u16string_view last =
      Len(key) > n ? whole.substr(whole.size() - static_cast<size_t>(n)) : whole;
  switch (ending) {
    case Ending::kIn:
      if (!ending_list.MayHoldEntry(last)) return false;
      return ending_list.written_in_source() ? kelvor::detail::InLiteralWordList(list.data(), last)
                                             : InWordList(list, last);
    case Ending::kInsideList:
      return Contains(list, last);
    case Ending::kBlankAfter:
      return Contains(list, std::u16string(last) + u" ");
    default:
      return false;
  }
}

}  // namespace detail

const detail::RowFilter& detail::MakeRowFilter(const SuffixRule* rows, std::size_t count) {
  thread_local std::unordered_map<const SuffixRule*, std::unique_ptr<RowFilter>> made;
  std::unique_ptr<RowFilter>& filter = made[rows];
  if (filter != nullptr) return *filter;
  filter = std::make_unique<RowFilter>();
  for (std::size_t i = 0; i < count && i < 64; ++i) {
    const SuffixRule& row = rows[i];
    if ((row.flags & kFollowOn) != 0) continue;
    const std::uint64_t bit = std::uint64_t{1} << i;
    filter->rules |= bit;
    const EndingList::Masks masks = row.list.MasksFor(row.ending, row.n);
    if (masks.letters <= 0) {
      filter->always |= bit;
      continue;
    }
    (masks.letters == 1 ? filter->one_rows : filter->two_rows) |= bit;
    for (int b = 0; b < 64; ++b) {
      if ((masks.one >> b) & 1u) filter->by_one[b] |= bit;
      if ((masks.two >> b) & 1u) filter->by_two[b] |= bit;
    }
  }
  return *filter;
}

bool ContextHolds(const State& s, Context context) {
  switch (context) {
    case Context::kNone:
      return true;
    case Context::kPreviousVerb:
      return s.PreviousClass == kClassVerb;
    case Context::kAfterNoun:
      return CodesEnd(s, u"01");
    case Context::kNotAfterNoun:  // the first word too
      return Len(s.CodeString) < 2 || !CodesEnd(s, u"01");
    case Context::kAfterNumeral:
      return CodesEnd(s, u"05") && GetMarkAt(s, s.TargetIndex - 1) == kMarkNumeral;
    case Context::kAfterNounNoAuxiliary:
      return CodesEnd(s, u"01") && FindCode(s, u"95") == 0;
    case Context::kAfterNounWithPending:
      return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty();
    case Context::kNegation:
      return NegationSlot(s) > 0;
    case Context::kNotFirstSlot:
      return s.TargetIndex > 1;
    case Context::kAfterGenitive:
      return s.TargetIndex > 1 && s.genitive(-1) > 0;
    case Context::kAfterModifier:
      return s.TargetIndex > 1 && s.PreviousClass == kClassModifier;
    case Context::kFirstSourceWord:
      return s.SourceIndex == 1;
    case Context::kNextEndsInT:
      return EndsWith(s.token(2), u"t");
    case Context::kCapitalised:
      return BeginsWithCapital(s.token(0));
  }
  return false;
}

bool GuardPasses(const State& s, Guard guard) {
  const int c = s.CurrentClass;
  switch (guard) {
    case Guard::kNone:
      return true;
    case Guard::kVerb:
      return c == kClassVerb;
    case Guard::kNoVerb:
      return c != kClassVerb;
    case Guard::kBelow3:
      return c < 3;
    case Guard::kClass5:
      return c == kClassModifier;
    case Guard::kBelow3Or5:
      return c < 3 || c == kClassModifier;
    case Guard::kIngTranslation:
      return EndsWith(s.slot(0), u"ing") || Contains(s.slot(0), u"ing ");
    case Guard::kEndsInIng:
      return EndsWith(s.slot(0), u"ing");
    case Guard::kNot9:
      return c != kClassOther;
  }
  return false;
}

bool TryCandidates(State& s, const SuffixRule& row, bool* rejected) {
  // Only a guard can refuse a find; without one nothing is ever undone.
  std::optional<Trial> trial;
  if (row.guard != Guard::kNone) trial.emplace(s);
  const bool each = (row.flags & kEach) != 0;
  bool found = false;
  for (const Look& look : row.looks) {
    if (look.add == nullptr) break;
    if (!LookFor(s, look)) continue;
    if (GuardPasses(s, row.guard)) {
      found = true;
      break;
    }
    trial->Undo();
    if (rejected != nullptr) *rejected = true;
    if (!each) return false;
  }
  if (!found) {
    s.FoundFlag = 0;
    return false;
  }
  RecordFeatures(s, row);
  return true;
}

void RecordFeatures(State& s, const SuffixRule& row) {
  if (row.conjugate > 0) {
    s.VerbForm = row.conjugate;
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
  }
  if (row.flags & kIngForm) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    s.IngFormFlag = 0;
  }
  if (row.flags & kIngFlag) s.IngFormFlag = 1;
  if (row.word_class != kKeep) s.CurrentClass = row.word_class;
  if (row.before != nullptr) s.setSlot(0, row.before + s.slot(0));
  if (row.after != nullptr) s.setSlot(0, s.slot(0) + row.after);
  if (row.pending == kTracked) {
    s.PendingWord = s.TrackedPossessive;
  } else if (row.pending == kInTracked) {
    s.PendingWord = u"in " + s.TrackedPossessive;
  } else if (row.pending != nullptr) {
    s.PendingWord = row.pending;
  }
  if (row.flags & kPlural) s.PluralFlag = 1;
  if (row.flags & kTheir) s.TrackedPossessive = u"their";
  if (row.flags & kGenitive) s.setGenitive(0, 1);
  if (row.verb_form != kKeep) s.VerbForm = row.verb_form;
}

bool LookFor(State& s, const Look& look) {
  switch (look.finder) {
    case Finder::kLookUp:
      LookUpWord(s, look.cut, look.add);
      break;
    // The finders may return early without touching FoundFlag.
    case Finder::kVerbBase:
      s.FoundFlag = 0;
      FindVerbBaseForm(s, look.type, look.cut, look.add);
      break;
    case Finder::kNounBase:
      s.FoundFlag = 0;
      FindNounBaseForm(s, look.type, look.cut, look.add);
      break;
    case Finder::kNounCase:
      s.FoundFlag = 0;
      AnalyseNounCase(s, look.cut, look.add);
      break;
    case Finder::kParticipleVerb:
      s.FoundFlag = 0;
      FindVerbOfParticiple(s, look.cut, look.add);
      break;
    case Finder::kDerived:
      s.FoundFlag = 0;
      AnalyseDerivedForm(s);
      break;
  }
  return s.FoundFlag > 0;
}

void MakeIngFormHere(State& s) {
  s.IngFormFlag = 1;
  MakeIngForm(s);
  s.IngFormFlag = 0;
}

bool CaseForm(State& s) {
  const std::u16string pending = s.PendingWord;
  s.FoundFlag = 0;
  AnalyseNounCase(s);
  if (s.FoundFlag > 0) return true;
  s.PendingWord = pending;
  return false;
}

bool LookUpFirst(State& s, std::initializer_list<Look> looks) {
  for (const Look& look : looks) {
    if (LookFor(s, look)) return true;
  }
  return false;
}

void WriteSlot(State& s, std::u16string_view text, int word_class) {
  s.FoundFlag = 1;
  s.appendSlot(text);
  s.CurrentClass = word_class;
}

}  // namespace kelvor::analyser
