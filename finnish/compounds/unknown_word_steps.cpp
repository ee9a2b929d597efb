// Steps that the phases of the unknown-word analysis share, and its closing
// rules.
#include <algorithm>
#include <cstring>

#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/compounds/unknown_word_phases.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/finnish_surnames.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "text/unknown_words.h"

namespace kelvor::unknown {

const std::u16string& Typed(const State& s) { return s.tokenAt(s.SourceIndex); }

namespace {

// The longest run from a line's start to its first stop character, over
// the lines of text (a line starts after a line feed, and at the start).
long LongestLineKey(std::u16string_view text, char16_t stop) {
  long longest = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of(std::u16string{stop, u'\n'}, start);
    if (end == std::u16string_view::npos) break;
    if (text[end] == stop) {
      longest = std::max(longest, static_cast<long>(end - start));
      const size_t next = text.find(u'\n', end);
      if (next == std::u16string_view::npos) break;
      start = next + 1;
    } else {
      start = end + 1;
    }
  }
  return longest;
}

}  // namespace

long LongestFindablePart(State& s) {
  // Each line of a block: CR LF, the headword, ";" and its entry. A pass
  // over the whole dictionary takes a few milliseconds, and only a word too
  // long for any headword asks for it.
  long dictionary = 0;
  for (const auto& [key, block] : s.FinnishBlocks) {
    dictionary = std::max(dictionary, LongestLineKey(block, u';'));
  }
  // User records: line feed, key, "{" class "}" translation.
  const long user = LongestLineKey(s.UserDatabaseText(), u'{');
  // A base form tried for a part may be longer than the part by two letters
  // ("-s" read as "-nen"); the names and modifiers of the built-in tables
  // are all shorter than the floor.
  constexpr long kGrowth = 2;
  constexpr long kFloor = 40;
  return std::max(std::max(dictionary, user) + kGrowth, kFloor);
}

long LongestPart(State& s, UnknownWordWork& w, long word_length) {
  constexpr long kLongWord = 40;  // the floor above
  if (w.longest_part == 0 && word_length > kLongWord) w.longest_part = LongestFindablePart(s);
  return w.longest_part;
}

bool Unreadable(const UnknownWordWork& w, long length, bool in_pieces) {
  constexpr long kLongestEnding = 30;
  return w.longest_part > 0 && length > w.longest_part + kLongestEnding && !in_pieces;
}

bool Unreadable(const UnknownWordWork& w, std::u16string_view key) {
  if (!Unreadable(w, static_cast<long>(key.size()), false)) return false;
  return LastPieceBreak(key) < 0;
}

namespace {
// The index of the last c in text, -1 when there is none. The bytes are
// searched with memchr, which is many times quicker than a loop over the
// letters: the splitter asks this of a rest as long as the word at every
// pass. A byte found is a hit only when its letter is c.
long LastIndexOf(std::u16string_view text, char16_t c) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size() * sizeof(char16_t);
  const unsigned char low = static_cast<unsigned char>(c & 0xFF);
  long last = -1;
  size_t from = 0;
  while (from < size) {
    const void* hit = std::memchr(bytes + from, low, size - from);
    if (hit == nullptr) break;
    const size_t at = static_cast<size_t>(static_cast<const unsigned char*>(hit) - bytes);
    if (text[at / sizeof(char16_t)] == c) last = static_cast<long>(at / sizeof(char16_t));
    from = at + 1;
  }
  return last;
}
}  // namespace

long LastPieceBreak(std::u16string_view word) {
  return std::max(LastIndexOf(word, u'-'), LastIndexOf(word, u' '));
}

bool Look(State& s, int cut, std::u16string_view ending) {
  s.FoundFlag = 0;
  if (s.LookupKey.empty()) return false;
  LookUpWord(s, cut, ending);
  return Found(s);
}

bool Analyse(State& s) {
  s.FoundFlag = 0;
  if (s.LookupKey.empty()) return false;
  AnalyseWordForm(s);
  return Found(s);
}

bool Found(const State& s) { return s.FoundFlag > 0; }

bool ReadHyphenatedOrInflected(State& s) {
  if (Found(s)) return true;
  if (Contains(s.LookupKey, u"-")) {
    s.FoundFlag = 0;
    TranslateHyphenatedFinnish(s);
    if (Found(s)) return true;
  }
  return Analyse(s);
}

bool ReadRest(State& s) {
  Look(s);
  return ReadHyphenatedOrInflected(s);
}

void Head(State& s, std::u16string_view text) { s.setSlot(0, s.slot(0) + std::u16string(text)); }

// The abandoned slot keeps its text until the next append overwrites it;
// its genitive flag is cleared so that it cannot pass to a later word.
void PlainJoin(State& s) {
  s.setSlot(-1, s.slot(-1) + u" " + s.slot(0));
  s.setGenitive(0, 0);
  s.TargetIndex -= 1;
}

void Join(State& s) {
  const int genitive = s.genitive(0);
  PlainJoin(s);
  s.setGenitive(0, genitive);
}

std::u16string StripArticles(std::u16string text) {
  for (const std::u16string_view article : {u"a ", u"an ", u"the "}) {
    if (StartsWith(text, article)) text = Mid(text, Len(article) + 1);
  }
  return text;
}

bool MovePreposition(State& s, std::u16string_view also_words) {
  const std::u16string slot = s.slot(0);
  const long blank = Find(slot, u" ");
  if (blank == 0) return false;
  const std::u16string first = Left(slot, blank - 1);
  if (!InWordList(s.CasePrepositions, first) && !InWordList(also_words, first)) return false;
  s.PendingWord = first;
  s.setSlot(0, Mid(slot, blank + 1));
  return true;
}

std::u16string Words(std::initializer_list<std::u16string_view> parts) {
  std::u16string out;
  for (const std::u16string_view part : parts) {
    const std::u16string word = Trim(part);
    if (word.empty()) continue;
    if (!out.empty()) out += u' ';
    out += word;
  }
  return out;
}

void AppendWords(std::u16string& text, std::u16string_view part) {
  const std::u16string_view kept = TrimView(text);
  if (kept.size() != text.size()) text = std::u16string(kept);
  const std::u16string_view word = TrimView(part);
  if (word.empty()) return;
  if (!text.empty()) text += u' ';
  text += word;
}

std::optional<std::u16string> CaseEndingPreposition(const State& s, std::u16string_view word) {
  if (Len(word) < 3) return std::nullopt;
  const ColumnTable table = s.CaseTable();
  const std::u16string ending = Right(word, 3);
  if (table.PositionOf(ending) == 0) return std::nullopt;
  return table.Lookup(ending);
}

bool CommonWord(const State& s) {
  const std::u16string& typed = Typed(s);
  return (s.TargetIndex <= 1 || LowerIs(typed, typed)) && !s.CompoundInProgress &&
         !Contains(typed, u"-") && !Contains(typed, u":");
}

void ClosingRules(State& s) {
  s.LookupKey = Lower(Typed(s));
  const std::optional<std::u16string> preposition = CaseEndingPreposition(s, s.LookupKey);
  // The stem with its case ending given as an English preposition.
  if (auto act1501 = Rule(s, kUnknownWordProc, 1501, [&] { return preposition.has_value(); })) {
    s.PendingWord = *preposition;
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 3);
    if (EndsWith(s.LookupKey, u"i")) s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 1);
    s.FoundFlag = 1;
    s.CurrentClass = kClassName;
    // The name is written as typed: a capital keeps its place even where
    // the preposition goes in front ("Kokkolassa": "In Kokkola").
    const std::u16string listed = FinnishSurnameBaseForm(Typed(s));
    // Added: a case of a listed surname whose stem changes in the case is written as the surname ("Hän soitti Virralle eilen." gave "He called Virra yesterday.", now "He called Virta yesterday.").
    if (auto act90007 = Rule(s, kUnknownWordProc, 90007, [&] {
          return WrittenAsName(Typed(s)) && !listed.empty() && !LowerIs(listed, s.LookupKey);
        })) {
      s.appendSlot(listed);
      return;
    }
    s.appendSlot(Left(Typed(s), Len(s.LookupKey)));
    return;
  }
  // Before a common word is copied as a name, the word-form readers try it as a verb, degree or case form of a dictionary word ("Hänet ammuttiin." gave "Him ammuttiin.", now "He was shot.").
  const bool read = s.TargetIndex <= 1 || LowerIs(Typed(s), Typed(s)) ? ReadFormOfUnknownWord(s) : false;
  if (auto act90002 = Rule(s, kUnknownWordProc, 90002, [&] { return read; })) return;
  s.LookupKey = Lower(Typed(s));
  const RuleScope acts1502(s);
  // The word as typed, a name, and listed as unknown.
  Rule(s, kUnknownWordProc, 1502, [] { return true; });
  s.FoundFlag = 1;
  s.appendSlot(Typed(s));
  s.CurrentClass = kClassName;
  ListUnknownWordInBox(s, Typed(s));
}

}  // namespace kelvor::unknown
