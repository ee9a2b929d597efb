#include "finnish/analyser/base_form_finders.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/word_list.h"
#include "lexicon/blocks.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

namespace {

// The ending lengths each form type's table walk tries (from, to); {0, 0} for
// a type without a walk.
std::pair<int, int> VerbLengths(int type) {
  static constexpr int kUpper[] = {0, 4, 5, 9, 7, 7, 7};
  if (type < 1 || type > 6) return {0, 0};
  return {1, kUpper[type]};
}

std::pair<int, int> NounLengths(int type) {
  static constexpr std::pair<int, int> kRange[] = {{0, 0}, {2, 6}, {2, 9}, {2, 6}, {2, 7}, {1, 5},
                                                   {1, 6}, {1, 6}, {3, 8}, {3, 9}, {2, 5}};
  if (type < 1 || type > 10) return {0, 0};
  return kRange[type];
}

const std::u16string& SuffixRow(const std::vector<std::u16string>& tables, int type) {
  static const std::u16string kEmpty;
  if (type < 0 || static_cast<size_t>(type) >= tables.size()) return kEmpty;
  return tables[static_cast<size_t>(type)];
}

// Builds the candidate: LookupKey less its last StripCount letters (a cut that
// would remove a blank refuses the call), with Ending appended.
bool BuildCandidate(State& s, int strip_count, const std::u16string& ending) {
  if (strip_count > 0) {
    if (Contains(Right(s.LookupKey, strip_count), u" ")) return false;
    if (strip_count <= Len(s.LookupKey))
      s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - strip_count);
  }
  s.LookupKey += ending;
  return true;
}


// The entries of a suffix table row ("/ending#replacement/..."), grouped by
// ending in the order they stand, so that a walk need not search the row for
// each ending length. An entry's ending runs from its "/" to the first "#"
// with no "/" before it; its replacement from there to the next "/".
class RowIndex {
 public:
  // The replacements of the entries with this ending, in row order; nullptr
  // when there are none.
  const std::vector<std::u16string>* Find(std::u16string_view ending) const {
    const auto found = entries_.find(ending);
    return found == entries_.end() ? nullptr : &found->second;
  }

  // The index of row, built again whenever the row differs from the text the
  // index was built from. Indexes are kept per row object and thread.
  static const RowIndex& Of(const std::u16string& row) {
    thread_local std::unordered_map<const std::u16string*, RowIndex> indexes;
    RowIndex& index = indexes[&row];
    if (!index.built_ || !SameText(index.text_, row)) index.Build(row);
    return index;
  }

 private:
  // Whether a and b hold the same text, compared as bytes: the rows run to
  // thousands of letters and are compared on every walk, and the byte
  // comparison of the C library reads them many letters at a time where
  // the letter-by-letter one of the string class does not.
  static bool SameText(const std::u16string& a, const std::u16string& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
  }

  void Build(const std::u16string& row) {
    text_ = row;
    entries_.clear();
    built_ = true;
    for (size_t slash = text_.find(u'/'); slash != std::u16string::npos;
         slash = text_.find(u'/', slash + 1)) {
      const size_t mark = text_.find_first_of(u"/#", slash + 1);
      if (mark == std::u16string::npos || text_[mark] != u'#') continue;
      const size_t next = text_.find(u'/', mark + 1);
      const std::u16string_view ending =
          std::u16string_view(text_).substr(slash + 1, mark - slash - 1);
      entries_[std::u16string(ending)].push_back(
          text_.substr(mark + 1, next == std::u16string::npos ? next : next - mark - 1));
    }
  }

  bool built_ = false;
  std::u16string text_;
  std::unordered_map<std::u16string, std::vector<std::u16string>, TextHash, std::equal_to<>>
      entries_;
};

// Walks the row's entries whose ending is the last n letters of candidate,
// left to right, calling try_entry(replacement) until it reports a hit. The
// entries are read from the row's index (index is RowIndex::Of(row)); an
// ending with a "/" or "#" in it is searched for in the row itself.
template <typename TryEntry>
bool WalkEntries(const std::u16string& row, const RowIndex& index,
                 const std::u16string& candidate, int n, TryEntry&& try_entry) {
  const std::u16string ending = Right(candidate, n);
  if (ending.find_first_of(u"/#") == std::u16string::npos) {
    const std::vector<std::u16string>* replacements = index.Find(ending);
    if (replacements == nullptr) return false;
    for (const std::u16string& replacement : *replacements) {
      if (try_entry(replacement)) return true;
    }
    return false;
  }
  const std::u16string probe = u"/" + ending + u"#";
  for (long p = Find(row, probe); p > 0; p = Find(row, probe, p + 2)) {
    const long start = p + Len(probe);
    const long end = Find(row, u"/", start);
    const std::u16string replacement = end > 0 ? Mid(row, start, end - start) : Mid(row, start);
    if (try_entry(replacement)) return true;
  }
  return false;
}

void AddVerbFeatures(State& s, int type) {
  const bool two_back = s.TargetIndex > 2;
  switch (type) {
    case 1:
      if (two_back && s.slot(-2) == u"no")
        s.setSlot(-2, s.PluralSubjectFlag == 0 ? u"doesn't" : u"don't");
      break;
    case 2:
      s.VerbForm = 1;
      break;
    case 3:
      s.PendingWord = u"would";
      break;
    case 4:
      s.VerbForm = 2;
      break;
    case 5:
      s.VerbForm = 2;
      if (two_back && s.slot(-2) == u"are") s.setSlot(-2, u"have");
      break;
    case 6:
      s.VerbForm = 2;
      if (two_back && InWordList(u" i he she it ", LowerCased(s.slot(-2)))) s.PluralSubjectFlag = 0;
      s.PendingWord = s.PluralSubjectFlag == 0 ? u"was" : u"were";
      break;
    default:
      break;
  }
}

void AddNounFeatures(State& s, int type) {
  switch (type) {
    case 1:
      s.setGenitive(0, 1);
      s.PendingWord.clear();
      break;
    case 2:
      s.setGenitive(0, 1);
      s.PluralFlag = 1;
      s.PendingWord.clear();
      break;
    case 3:
    case 4:
    case 6:
      s.PluralFlag = 1;
      break;
    case 8:
      s.PendingWord = u"to";
      break;
    case 9:
      s.PendingWord = u"to";
      s.PluralFlag = 1;
      break;
    default:
      break;
  }
}

void AppendFixed(State& s, std::u16string_view text, int word_class) {
  s.appendSlot(text);
  s.CurrentClass = word_class;
  s.FoundFlag = 1;
}

}  // namespace

// Looks key up only when it stands in the user database or in its dictionary
// block (a line LF + key + ";" in the block just selected), so that a table
// candidate costs a search, not a lookup. The block's line is found through
// the block's headword index, which answers as the search of the buffer would.
bool KeyIsPresent(State& s) {
  SelectDictionaryBlock(s, s.LookupKey);
  const std::u16string& user_text = s.UserDatabaseText();
  const bool in_user =
      !user_text.empty() && Contains(user_text, u"\n" + s.LookupKey + u"{");
  return in_user || FindIndexLine(s, s.LookupKey) > 0;
}

void LookUpIfPresent(State& s) {
  if (KeyIsPresent(s)) LookUpWord(s, 0, u"");
}

namespace {

// A base-form search that found nothing through plain misses alone: what it
// read (its arguments, the key, the source word and output slot), what it
// left besides no find, and the rules that fired on the way (recorded only
// while rules are traced or counted).
struct Miss {
  unsigned generation = 0;
  int kind = 0;
  int type = 0;
  int strip_count = 0;
  int source_index = 0;
  int target_index = 0;
  std::u16string ending;
  std::u16string key;
  std::u16string stem_key;
  std::u16string block_key;
  char16_t block_language = 0;
  std::u16string buffer;
  const std::u16string* block = nullptr;
  unsigned long out_of_range = 0;
  std::vector<std::pair<const char*, int>> fired;

  bool Reads(unsigned now, int kind_, int type_, int strip_count_, const State& s,
             const std::u16string& ending_) const {
    return generation == now && kind == kind_ && type == type_ && strip_count == strip_count_ &&
           source_index == s.SourceIndex && target_index == s.TargetIndex && key == s.LookupKey &&
           ending == ending_;
  }
};

// The last misses of the word being analysed, in a ring: a search is asked
// again soon after, by a later rule of the same word. Each word begins a
// new generation, which leaves the misses of the last one unread; their
// texts keep their room for the next.
constexpr size_t kKeptMisses = 16;

struct Misses {
  const State* state = nullptr;
  int depth = 0;
  unsigned generation = 1;
  size_t next = 0;
  std::array<Miss, kKeptMisses> kept;
};

thread_local Misses misses;

// Runs search (the search of `kind` with these arguments on LookupKey) or
// gives back what it left when it made only plain misses before.
template <typename Search>
void SearchOrReplayMiss(State& s, int kind, int type, int strip_count, const std::u16string& ending,
                        Search&& search) {
  Misses& m = misses;
  if (m.depth == 0 || m.state != &s || !s.FinnishSource() || !s.UserDatabaseText().empty()) {
    search();
    return;
  }
  for (const Miss& miss : m.kept) {
    if (!miss.Reads(m.generation, kind, type, strip_count, s, ending)) continue;
    for (const auto& [procedure, number] : miss.fired) NoteReusedRule(s, procedure, number);
    for (unsigned long k = 0; k < miss.out_of_range; ++k) NoteOutOfRange();
    s.FoundFlag = 0;
    s.FoundPosition = 0;
    s.EntryRecord.clear();
    s.StemKey = miss.stem_key;
    s.CurrentBlockKey = miss.block_key;
    s.CurrentBlockLanguage = miss.block_language;
    s.SearchBuffer[1] = miss.buffer;
    s.SearchBufferBlock = miss.block;
    return;
  }
  const int source_index = s.SourceIndex;
  const int target_index = s.TargetIndex;
  const unsigned generation = m.generation;
  const LookupTally before = LookupActivity();
  const unsigned long out_of_range_before = OutOfRangeCount();
  Miss& miss = m.kept[m.next];
  // Taken for this search: a search made inside it cannot take it too.
  miss.generation = 0;
  m.next = (m.next + 1) % kKeptMisses;
  miss.key = s.LookupKey;
  miss.fired.clear();
  if (s.RuleTrace || RuleCountingOn()) {
    auto trace = std::move(s.RuleTrace);
    s.RuleTrace = [&](const RuleFiring& f) {
      miss.fired.emplace_back(f.procedure, f.rule);
      if (trace) trace(f);
    };
    search();
    s.RuleTrace = std::move(trace);
  } else {
    search();
  }
  const LookupTally& after = LookupActivity();
  if (s.FoundFlag != 0 || after.other_work != before.other_work ||
      after.plain_misses == before.plain_misses || s.LookupKey != miss.key ||
      s.SearchBuffer.size() < 2 || m.generation != generation) {
    return;
  }
  miss.generation = generation;
  miss.kind = kind;
  miss.type = type;
  miss.strip_count = strip_count;
  miss.source_index = source_index;
  miss.target_index = target_index;
  miss.ending = ending;
  miss.stem_key = s.StemKey;
  miss.block_key = s.CurrentBlockKey;
  miss.block_language = s.CurrentBlockLanguage;
  miss.buffer = s.SearchBuffer[1];
  miss.block = s.SearchBufferBlock;
  miss.out_of_range = OutOfRangeCount() - out_of_range_before;
}

// A new generation leaves every kept miss unread; 0 is never one.
void NewGeneration(Misses& m) {
  if (++m.generation == 0) m.generation = 1;
}

void FindVerbBaseFormAfresh(State& s, int VerbType, int StripCount, const std::u16string& Ending);
void FindNounBaseFormAfresh(State& s, int NounType, int StripCount, const std::u16string& Ending);

}  // namespace

BaseFormMisses::BaseFormMisses(State& s) : s_(s) {
  Misses& m = misses;
  if (m.depth++ == 0 || m.state != &s) {
    m.state = &s;
    NewGeneration(m);
  }
}

BaseFormMisses::~BaseFormMisses() {
  Misses& m = misses;
  if (--m.depth == 0 || m.state != &s_) NewGeneration(m);
}

void FindVerbBaseForm(State& s, int VerbType, int StripCount, const std::u16string& Ending) {
  SearchOrReplayMiss(s, 'v', VerbType, StripCount, Ending,
                     [&] { FindVerbBaseFormAfresh(s, VerbType, StripCount, Ending); });
}

void FindNounBaseForm(State& s, int NounType, int StripCount, const std::u16string& Ending) {
  SearchOrReplayMiss(s, 'n', NounType, StripCount, Ending,
                     [&] { FindNounBaseFormAfresh(s, NounType, StripCount, Ending); });
}

namespace {

void FindVerbBaseFormAfresh(State& s, int VerbType, int StripCount, const std::u16string& Ending) {
  if (Len(s.LookupKey) < 2) return;
  int upper = VerbLengths(VerbType).second;
  const std::u16string EntryKey = s.LookupKey;
  if (!BuildCandidate(s, StripCount, Ending)) return;

  // A passive participle in -ttu: the verb with -a in its place.
  if (auto act4 = Rule(s, "FindVerbBaseForm", 4, [&] { return EndsWith(s.LookupKey, u"ttu"); })) {
    s.FoundFlag = 0;
    LookUpWord(s, 3, u"a");
    if (s.FoundFlag > 0) {
      s.VerbForm = 3;
      return;
    }
  }
  if (auto act5 = Rule(s, "FindVerbBaseForm", 5, [&] { return s.LookupKey == u"hoidi" && VerbType == 2; })) {
    AppendFixed(s, u"take care of", kClassVerb);
    return;
  }
  if (auto act6 = Rule(s, "FindVerbBaseForm", 6, [&] { return s.LookupKey == u"lykkäisi"; })) {
    AppendFixed(s, u"postpone", kClassVerb);
    s.PendingWord = u"would";
    return;
  }

  const std::u16string CandidateKey = s.LookupKey;
  {
    Trial trial(s);
    s.FoundFlag = 0;
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) return;
    if (s.FoundFlag > 0) trial.Undo();
  }

  upper = std::min<int>(upper, static_cast<int>(Len(CandidateKey)));
  const std::u16string& row = SuffixRow(s.VerbSuffixTables, VerbType);
  // The tables are only read while a word is analysed: one check of the
  // row's index serves the whole walk.
  const RowIndex& index = RowIndex::Of(row);
  bool found = false;
  for (int n = 1; n <= upper && !found; ++n) {
    found = WalkEntries(row, index, CandidateKey, n, [&](const std::u16string& replacement) {
      s.PumpEvents();
      s.LookupKey = Left(CandidateKey, Len(CandidateKey) - n) + replacement;
      const bool kept = LookUpUnlessRefused(s, [&] { return s.CurrentClass != kClassVerb; });
      s.LookupKey = CandidateKey;
      return kept;
    });
  }
  if (found) AddVerbFeatures(s, VerbType);
  s.LookupKey = EntryKey;
}

void FindNounBaseFormAfresh(State& s, int NounType, int StripCount, const std::u16string& Ending) {
  if (Len(s.LookupKey) < 2) return;
  const std::u16string EntryKey = s.LookupKey;
  if (auto act2 = Rule(s, "FindNounBaseForm", 2, [&] { return s.LookupKey == u"asui"; })) {
    AppendFixed(s, u"clothing", kClassName);
    s.PluralFlag = 1;
    return;
  }

  // Fixed stem changes on the key as it entered; a hit returns.
  auto try_lookup = [&](int cut, std::u16string_view ending) {
    s.FoundFlag = 0;
    LookUpWord(s, cut, ending);
    return s.FoundFlag > 0;
  };
  if (const RuleScope acts1000301(s); acts1000301.When(
          Rule(s, "FindNounBaseForm", 1000301, [&] { return EndsWith(s.LookupKey, u"voi"); }) &&
          try_lookup(3, u"pa"))) {
    s.PluralFlag = 1;
    return;
  }
  if (const RuleScope acts1000302(s); acts1000302.When(
          Rule(s, "FindNounBaseForm", 1000302, [&] { return EndsWith(s.LookupKey, u"eihin"); }) &&
          try_lookup(5, u"i"))) {
    s.PluralFlag = 1;
    s.PendingWord = u"to";
    return;
  }
  if (const RuleScope acts1000303(s); acts1000303.When(
          Rule(s, "FindNounBaseForm", 1000303, [&] { return EndsWith(s.LookupKey, u"di"); }) &&
          try_lookup(2, u"ti"))) {
    return;
  }
  if (auto act1000304 = Rule(s, "FindNounBaseForm", 1000304, [&] { return NounType == 3; })) {
    Trial trial(s);
    if (try_lookup(1, u"")) {
      if (s.CurrentClass != kClassVerb) {
        s.PluralFlag = 1;
        return;
      }
      trial.Undo();
    }
  }

  const auto [from, to] = NounLengths(NounType);
  if (!BuildCandidate(s, StripCount, Ending)) return;

  // Fixed stem changes on the candidate; a hit returns with the candidate.
  if (const RuleScope acts1000601(s); acts1000601.When(
          Rule(s, "FindNounBaseForm", 1000601, [&] { return EndsWith(s.LookupKey, u"ängyi"); }) &&
          try_lookup(3, u"ky"))) {
    s.PluralFlag = 1;
    return;
  }
  if (const RuleScope acts1000602(s); acts1000602.When(
          Rule(s, "FindNounBaseForm", 1000602, [&] { return EndsWith(s.LookupKey, u"di"); }) &&
          try_lookup(2, u"ti"))) {
    s.PluralFlag = 1;
    return;
  }
  if (const RuleScope acts1000603(s); acts1000603.When(
          Rule(s, "FindNounBaseForm", 1000603, [&] { return EndsWith(s.LookupKey, u"pun"); }) &&
          try_lookup(2, u"pu"))) {
    s.setGenitive(0, 1);
    return;
  }
  const std::u16string CandidateKey = s.LookupKey;
  if (try_lookup(0, u"")) return;

  const std::u16string& row = SuffixRow(s.NounSuffixTables, NounType);
  const RowIndex& index = RowIndex::Of(row);
  const bool capitalised_source = BeginsWithCapital(s.tokenAt(s.SourceIndex));
  bool found = false;
  for (int n = from; n >= 1 && n <= to && !found; ++n) {
    if (Mid(CandidateKey, n, 1) == u" ") {
      s.LookupKey = EntryKey;
      return;
    }
    found = WalkEntries(row, index, CandidateKey, n, [&](const std::u16string& replacement) {
      const long length = Len(s.LookupKey);
      s.LookupKey = (n < length ? Left(s.LookupKey, length - n) : s.LookupKey) + replacement;
      if (LookUpUnlessRefused(s, [&] {
            return s.CurrentClass == kClassVerb ||
                   (s.CurrentClass == kClassModifier && s.TargetIndex > 2 && capitalised_source);
          }))
        return true;
      s.LookupKey = CandidateKey;
      return false;
    });
  }
  if (!found) {
    s.LookupKey = EntryKey;
    return;
  }
  if (s.PreviousClass < kClassVerb && s.PreviousPluralFlag > 0) s.TrackedPossessive = u"their";
  AddNounFeatures(s, NounType);
}

}  // namespace

void TryGenitiveBaseForms(State& s) {
  const std::u16string key = s.LookupKey;
  auto miss = [&] { return s.FoundFlag == 0; };
  auto look = [&](int cut, std::u16string_view ending) {
    LookUpWord(s, cut, ending);
  };
  if (auto act1 = (miss()) ? Rule(s, "TryGenitiveBaseForms", 1, [&] { return EndsWith(key, u"sen"); }) : RuleNotTried())
    look(3, u"nen");
  if (auto act2 = (miss()) ? Rule(s, "TryGenitiveBaseForms", 2, [&] { return EndsWith(key, u"jen"); }) : RuleNotTried()) {
    look(4, u"a");
    if (miss()) look(3, u"");
  }
  if (auto act3 = (miss()) ? Rule(s, "TryGenitiveBaseForms", 3, [&] { return EndsWith(key, u"ksen"); }) : RuleNotTried())
    look(4, u"s");
  if (auto act4 = (miss()) ? Rule(s, "TryGenitiveBaseForms", 4, [&] { return EndsWith(key, u"s"); }) : RuleNotTried())
    look(1, u"nen");
  if (const RuleScope acts5(s); acts5.When(miss() && Rule(s, "TryGenitiveBaseForms", 5, [&] {
                                             return EndsWith(key, u"in") && Len(key) > 2;
                                           }))) {
    const std::u16string stem = Left(key, Len(key) - 2);
    s.LookupKey = stem + Right(stem, 1) + u"i";
    look(0, u"");
    s.LookupKey = key;
  }
}

}  // namespace kelvor
