#include "driver/word_loop.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "driver/dispatcher/preprocess_word.h"
#include "driver/dispatcher/steps.h"
#include "driver/join_multi_token_units.h"
#include "en_fi/cascade/cascade.h"
#include "fi_en/chain/rule_chain.h"
#include "finnish/compounds/analyse_unknown_word.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "text/escape_marks.h"
#include "text/mend_typed_marks.h"
#include "text/unknown_words.h"

namespace kelvor {

namespace {

enum class PassEnd { kNextWord, kEndLoop, kReturnFromRun };

// What one pass of the word loop leaves for the passes after it.
struct PassMemory {
  int lowered_slot = 0;  // the last word of an all-capital passage lowered
};

constexpr std::u16string_view kDoubleQuote = u"\"";

// The current token, its separator, and rewrites of both.
const std::u16string& Token(const State& s) { return s.token(0); }
const std::u16string& Separator(const State& s) { return s.token(1); }
void SetToken(State& s, std::u16string_view text) { s.setToken(0, text); }
// The key is the token lower-cased, written into the key's own text.
void RefreshKey(State& s) { AssignLower(s.LookupKey, Token(s)); }

bool FinnishTarget(const State& s) { return s.TargetLetter() == u'S'; }
std::u16string_view DirectionPair(const State& s) {
  return std::u16string_view(s.DirectionCode).substr(std::min<size_t>(7, s.DirectionCode.size()), 2);
}

// Moves the last character of the token to the front of its separator.
void MoveLastCharToSeparator(State& s) {
  const std::u16string token = Token(s);
  s.setToken(1, Right(token, 1) + Separator(s));
  SetToken(s, Left(token, Len(token) - 1));
}

// ----- First steps: cleaning the token -----------------------------------------

void StartWord(State& s) {
  if (Separator(s) == u"- ") s.DashPosition = s.SourceIndex + 1;
  s.ResetWordStart();
}

void CleanToken(State& s) {
  std::u16string token = Token(s);
  if (EndsWith(token, u"\u2026")) {
    SetToken(s, Left(token, Len(token) - 1));
    // Departs from writing the separator as an ellipsis and a blank whatever it held: the marks typed after the ellipsis stay ("H\u00E4n tuli (\u2026) ja l\u00E4hti." gave "He came (. and left.", now "He came (…) and left.").
    if (auto act90082 = Rule(s, "TranslateText", 90082, [&] { return !TrimView(Separator(s)).empty(); })) {
      s.setToken(1, u"\u2026" + Separator(s));
    } else {
      s.setToken(1, u"\u2026 ");
    }
    // Added: the rest of a run of ellipses typed at the word's end goes to the separator too, in front of the one above ("H\u00E4n on\u2026\u2026 ollut naimisissa." gave "He ON\u2026\u2026 been in the marrying.", the word unknown and one ellipsis lost in the Finnish word's lookup, now "He has\u2026\u2026 been in the marrying.").
    if (auto act90201 = Rule(s, "TranslateText", 90201, [&] {
          return EndsWith(Token(s), u"\u2026") && Token(s).find_first_not_of(u'\u2026') != std::u16string::npos;
        })) {
      const std::u16string word = Token(s);
      const size_t cut = word.find_last_not_of(u'\u2026') + 1;
      s.setToken(1, word.substr(cut) + Separator(s));
      SetToken(s, word.substr(0, cut));
    }
  }
  token = Token(s);
  if (EndsWith(token, u">>") && Len(token) > 5) {
    SetToken(s, Left(token, Len(token) - 2));
    s.setToken(1, u" >> ");
  }
  if (Len(Token(s)) > 2 && TrimView(Token(s)).size() != Token(s).size()) {
    SetToken(s, Trim(Token(s)));
  }
  // A Finnish word's last apostrophe is dropped. One the user typed as a
  // closing quote has left the word for its separator in the tokeniser.
  if (EndsWith(Token(s), u"'") && LowerIs(s.DirectionCode, u"kelvor_se")) {
    SetToken(s, Left(Token(s), Len(Token(s)) - 1));
  }
  token = Token(s);
  if (CodesEnd(s, u"01") && StartsWith(token, u"-") && Len(token) > 3) {
    s.setSlot(0, u" -");
    SetToken(s, ReplaceAll(token, u"-", u""));
  }
}

// A sentence that starts with an empty word and a quote or a full stop.
void QuoteAndStopAtSentenceStart(State& s) {
  if (s.SourceIndex != 1) return;
  auto trimmed = [&](int i) { return Trim(s.tokenAt(i)); };
  if (trimmed(1).empty() && trimmed(2) == kDoubleQuote && trimmed(3) == u".") {
    s.setTokenAt(3, kDoubleQuote);
    s.SourceIndex = 3;
  }
  if (trimmed(1).empty() && trimmed(2) == u"." && trimmed(3) == u".") {
    s.setTokenAt(3, u"");
    s.SourceIndex = 3;
  }
}

void MoveTrailingMarks(State& s) {
  if (EndsWith(Token(s), u"-")) MoveLastCharToSeparator(s);
  if (EndsWith(Token(s), kDoubleQuote)) MoveLastCharToSeparator(s);
}

// A mark that can stand alone between blanks ("a / b", "a & b").
bool IsLoneMark(char16_t c) {
  return std::u16string_view(u"/&#*\\@\uE000\uE00F").find(c) != std::u16string_view::npos;
}

// A separator an ellipsis typed as a word of its own left: the ellipsis, the
// closing brackets and a comma typed after it, and blanks.
bool EllipsisSeparator(std::u16string_view text) {
  const size_t end = text.find_first_not_of(kTypedEllipses);
  return end > 0 && OnlyTypedEllipses(text.substr(0, end)) &&
         (end == std::u16string_view::npos ||
          text.find_first_not_of(u")]}, ", end) == std::u16string_view::npos);
}

// An emptied word slot hands the pass on; the token "æå" is skipped.
void SkipEmptiedSlots(State& s) {
  RefreshKey(s);
  if (s.LookupKey.empty()) {
    ++s.SourceIndex;
    RefreshKey(s);
    // Departs from reading the separator after an emptied slot as a word where it holds only a typed ellipsis (and the closing marks typed after it): the ellipsis is no name to join to the noun before it, and the blank before it stays ("It was 450 euros ... per hour." gave "…450 euroa ... ... kohti tunti.", now "…450 euroa ... kohti tunti.").
    if (auto act90081 = (s.TargetIndex > 0 && s.TargetIndex % 2 == 0)
                            ? Rule(s, "TranslateText", 90081, [&] { return EllipsisSeparator(s.LookupKey); })
                            : RuleNotTried()) {
      s.setSlot(0, s.slot(0) + Token(s));
      ++s.SourceIndex;
      RefreshKey(s);
    } else if (TrimView(s.LookupKey).empty()) {
      // Added: the blank typed after a lone mark that the tokeniser gave the separator before it stays after the mark ("Koira / haukkuu." gave "Dog /barks.").
      if (auto act90072 = (s.TargetIndex > 0 && s.TargetIndex % 2 == 0 && s.LookupKey == u" ")
                              ? Rule(s, "TranslateText", 90072, [&] {
                                  const std::u16string_view before = s.slot(0);
                                  return before.size() > 1 && before.back() != u' ' &&
                                         before.back() != u'\t' &&
                                         before[before.size() - 2] == u' ' &&
                                         IsLoneMark(before.back());
                                })
                              : RuleNotTried()) {
        s.setSlot(0, s.slot(0) + u" ");
      }
      ++s.SourceIndex;
      RefreshKey(s);
    }
  }
  if (s.LookupKey == u"\u00e6\u00e5") {
    s.SourceIndex += 2;
    RefreshKey(s);
  }
}

void MoveLeadingQuote(State& s) {
  const std::u16string token = Token(s);
  if (StartsWith(token, kDoubleQuote) && Len(token) > 4) {
    if (s.TargetIndex > 0) s.setSlot(0, s.slot(0) + std::u16string(kDoubleQuote));
    SetToken(s, Mid(token, 2));
  }
}

// The article is passed over and the next word becomes the current one. A
// mark in the separator after the article ("a (red car)") stays in the
// output, in the separator slot before the article.
void DropArticle(State& s) { PassOverWordKeepingSeparator(s); }

// English source: "a to Z", and an article that starts no dictionary phrase
// with the next word is dropped.
void EnglishArticles(State& s) {
  if (!FinnishTarget(s)) return;
  if (s.LookupKey == u"a" && s.tokenAt(s.SourceIndex + 2) == u"to" &&
      s.tokenAt(s.SourceIndex + 4) == u"Z") {
    s.SourceIndex += 4;
    SetToken(s, u"A-Z");
    s.LookupKey = u"a-z";
  }
  if (!InWordList(u" a an the ", s.LookupKey)) return;
  if (CodesEnd(s, u"01") && !TrimView(s.tokenAt(s.SourceIndex - 1)).empty()) {
    // A blank word after a noun across punctuation.
    s.appendSlot(u" ");
    s.appendSlot(u"");
    AppendCode(s, kCodeOther);
  }
  s.LookupKey += u" " + Lower(s.tokenAt(s.SourceIndex + 2));
  Trial probe(s);
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  const bool pair_found = s.FoundFlag > 0;
  // The probe only decides whether the article stays; its result is not kept.
  probe.Undo();
  if (!pair_found) DropArticle(s);
  RefreshKey(s);
}

// A token such as "talo\ss": the part from the backslash on goes into the
// separator.
void SplitAtBackslash(State& s) {
  const long p = Find(s.LookupKey, u"\\");
  if (Contains(s.LookupKey, u"\\'") || p <= 3 || Separator(s) != u" ") return;
  const std::u16string rest = Mid(s.LookupKey, p);
  SetToken(s, Left(Token(s), p - 1));
  s.setToken(1, rest + u" ");
  RefreshKey(s);
}

void TakePickedWord(State& s) {
  if (s.WordPickMode != 9) return;
  s.SourceIndex = 1;
  s.setTokenAt(1, s.InputText);
  s.LookupKey = Lower(s.InputText);
}

bool SkipsWordProcessing(const State& s) {
  return TrimView(s.LookupKey).empty() || Contains(s.LookupKey, u"\\");
}

// Output words stand at odd slots, each code on its word's slot. A step that
// made a separator or a lone mark the current token leaves the next free slot
// even; an empty slot in between puts the word back on an odd one.
void AlignOutputSlot(State& s) {
  if (s.TargetIndex % 2 == 1) s.appendSlot(u"");
}

void SetUpLookup(State& s) {
  AlignOutputSlot(s);
  s.setCurrentToken(Token(s));
  s.SlotBeforeLookup = s.TargetIndex;
  s.FoundFlag = 0;
  RefreshKey(s);
  if (EndsWith(s.LookupKey, u"'") && Len(s.LookupKey) > 2) {
    MoveLastCharToSeparator(s);
    RefreshKey(s);
  }
  if (Len(s.LookupKey) > 2 && EndsWith(s.LookupKey, u",")) {
    MoveLastCharToSeparator(s);
    RefreshKey(s);
  }
}

// From the second word of an all-capital passage on, a word not found is
// lower-cased so that it is not copied as an abbreviation. A word this step
// lowered still counts as written in capitals for the word after it, so the
// whole passage is lowered, not every other word.
void LowerAllCapitalPassage(State& s, PassMemory& memory) {
  if (s.FoundFlag != 0 || s.SourceIndex <= 2) return;
  const std::u16string two_back = s.tokenAt(s.SourceIndex - 2);
  const bool two_back_in_capitals =
      HasNoLowerCase(two_back) || memory.lowered_slot == s.SourceIndex - 2;
  if (!HasNoLowerCase(Token(s)) || !two_back_in_capitals || NumericValue(two_back) != 0) return;
  // Departs from lowering every word of a passage in capitals for a word alone in brackets, an abbreviation typed
  // after the one it follows ("YK:n (UN) mukaan tilanne paheni." gave "UN according to (U), ...", now "(UN)").
  if (auto act90009 = Rule(s, "TranslateText", 90009, [&] { return s.wordInBracketsOfItsOwn(); })) return;
  SetToken(s, Lower(Token(s)));
  s.LookupKey = Lower(s.LookupKey);
  memory.lowered_slot = s.SourceIndex;
}

// English -ing word before "of" or a preposition: looked up again, as a noun
// after a possessive.
void RelookIngForm(State& s) {
  if (s.SourceLetter() != u'E' || s.FoundFlag != 0 || !EndsWith(s.LookupKey, u"ing")) return;
  const std::u16string next = s.tokenAt(s.SourceIndex + 2);
  if (next == u"of" || InWordList(s.CasePrepositions, next)) {
    s.PossessiveBeforeFlag = 1;
    s.FoundFlag = 0;
    LookUpWord(s, 0, u"");
  }
}

// ----- Last steps: words without a translation -------------------------------

void Supply(State& s, std::u16string_view text, int word_class) {
  s.appendSlot(text);
  s.CurrentClass = word_class;
  s.FoundFlag = 1;
}

// Finnish names in the genitive ("Bergenin") or with a case ending
// ("Bergenissä", "Bergenille"), when the name is a known word or name.
void FinnishNameForms(State& s) {
  const std::u16string token = Token(s);
  if (s.FoundFlag != 0 || s.TargetIndex <= 1 || !BeginsWithCapital(token)) return;
  const long key_length = Len(s.LookupKey);
  if (EndsWith(s.LookupKey, u"in") && KnownWordOrName(s, Left(token, Len(token) - 2))) {
    Supply(s, Left(token, Len(token) - 2), kClassName);
    s.setGenitive(0, 1);
  }
  if (s.FoundFlag != 0 || key_length < 4 || CharAt(s.LookupKey, key_length - 3) != u"i") return;
  const long p = Find(s.CaseEndings, u" " + Right(s.LookupKey, 3) + u" ");
  if (p <= 0 || !KnownWordOrName(s, Left(token, Len(token) - 4))) return;
  const long q = Find(s.CasePrepositions, u" ", p + 1);
  s.PendingWord =
      Trim(q > 0 ? Mid(s.CasePrepositions, p + 1, q - p) : Mid(s.CasePrepositions, p + 1));
  Supply(s, Left(token, Len(token) - 4), kClassName);
}

// A translation the analysis produced: stray endings are cut, and a name the
// analysis returned as it stood ("Virtasen" after "Liisa") is joined to a
// first name copied before it.
void CleanUpAnalysedName(State& s) {
  if (s.FoundFlag <= 0) return;
  std::u16string current = s.slot(0);
  if (EndsWith(current, u" I don't")) {
    s.setSlot(0, Left(current, Len(current) - 8));
  } else if (EndsWith(current, u" they")) {
    s.setSlot(0, Left(current, Len(current) - 5));
  }
  current = s.slot(0);
  const std::u16string token = Token(s);
  if (Upper(current) != Upper(token) || !EndsWith(token, u"in") || !BeginsWithCapital(token))
    return;
  current = Left(current, Len(current) - 2);
  s.setSlot(0, current);
  s.setGenitive(0, 1);
  if (s.TargetIndex <= 2) return;
  s.setSlot(-2, Trim(s.slot(-2)));
  if (s.tokenAt(s.SourceIndex - 2) != s.slot(-2)) return;
  s.setSlot(-2, s.slot(-2) + u" " + current);
  s.setGenitive(0, 0);
  s.TargetIndex -= 2;
  s.setGenitive(0, 1);
  DropLastCode(s);
}

void AnalyseUnknown(State& s) {
  s.LookupKey = Lower(Token(s));
  if (s.SourceLetter() == u'S') {
    const std::u16string typed = Token(s);
    s.FoundFlag = 0;
    AnalyseUnknownWord(s);
    SetToken(s, typed);
    if (s.FoundFlag > 0) s.Headword = s.slot(0);
    FinnishNameForms(s);
    CleanUpAnalysedName(s);
    s.CompoundRetryFlag = 0;
  } else {
    s.FoundFlag = 0;
    AnalyseUnknownWord(s);
    if (s.FoundFlag > 0) s.Headword = s.slot(0);
  }
}

// Steps for a word the lookup did not translate. Returns false when the run
// ends here (single-word mode).
bool SupplyMissingTranslation(State& s) {
  const std::u16string token = Token(s);
  if (s.FoundFlag == 0 && HasNoLowerCase(token)) {
    Supply(s, token, s.SourceLetter() == u'E' ? kClassNoun : kClassName);
  }
  if (FinnishTarget(s) && s.FoundFlag == 0 && s.TargetIndex > 1 && BeginsWithCapital(token)) {
    // An English name inside the sentence: the Finnish rules inflect it
    // after the colon.
    SetToken(s, token + u":");
    Supply(s, token + u":", kClassNoun);
  }
  if (s.FoundFlag == 0) AnalyseUnknown(s);
  s.PumpEvents();
  const std::u16string now = Token(s);
  if (s.FoundFlag == 0 && s.TargetIndex > 1 && BeginsWithCapital(now)) Supply(s, now, kClassName);
  if (now == u"in" && s.FoundFlag == 0) Supply(s, u"in", kClassPendingPreposition);
  if (s.FoundFlag == 0 && NumericValue(now) == 0 && BeginsWithCapital(now)) {
    Supply(s, now, kClassName);
  }
  return s.SingleWordMode == 0;
}

// A word nothing translated is listed once per run and copied.
void ListUnknownWord(State& s) {
  if (s.FoundFlag != 0) return;
  const std::u16string token = Token(s);
  const std::u16string lower = Lower(token);
  if (NumericValue(token) == 0 && !s.ListedUnknownWords.HasEntryStartingWith(lower)) {
    if (TrimView(lower).empty()) {
      s.ListedUnknownWords += lower + u"*";
    } else {
      ListUnknownWordInBox(s, lower);
    }
  }
  Supply(s, token, kClassName);
}

bool IsLetterOrDigit(char16_t c) { return IsLetter(c) || IsDigit(c); }

// The joints of a word: each hyphen between two letters or digits.
std::vector<size_t> HyphenJoints(std::u16string_view word) {
  std::vector<size_t> joints;
  for (size_t k = 1; k + 1 < word.size(); ++k) {
    if (word[k] == u'-' && IsLetterOrDigit(word[k - 1]) && IsLetterOrDigit(word[k + 1])) joints.push_back(k);
  }
  return joints;
}

// Which of the token's joints the user typed as an en dash ("London–Paris",
// which the sentence holds as kWordEnDash and the tokens as a hyphen), where
// the token stands in the sentence as a word of its own; empty where none is.
std::vector<bool> EnDashJointsTyped(const State& s, std::u16string_view token) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex < 0 || i >= s.SourceSentences.size() || token.empty()) return {};
  const std::u16string_view sentence = s.SourceSentences[i];
  const std::vector<size_t> joints = HyphenJoints(token);
  if (joints.empty() || sentence.find(kWordEnDash) == std::u16string_view::npos) return {};
  const auto part_of_word = [](char16_t c) { return IsLetterOrDigit(c) || c == u'-' || c == kWordEnDash; };
  for (size_t at = sentence.find(token.front()); at != std::u16string_view::npos && at + token.size() <= sentence.size();
       at = sentence.find(token.front(), at + 1)) {
    const size_t end = at + token.size();
    if ((at > 0 && part_of_word(sentence[at - 1])) || (end < sentence.size() && part_of_word(sentence[end]))) continue;
    bool same = true;
    for (size_t k = 0; k < token.size() && same; ++k) {
      same = token[k] == sentence[at + k] || (token[k] == u'-' && sentence[at + k] == kWordEnDash);
    }
    if (!same) continue;
    std::vector<bool> typed;
    for (const size_t k : joints) typed.push_back(sentence[at + k] == kWordEnDash);
    if (std::find(typed.begin(), typed.end(), true) != typed.end()) return typed;
  }
  return {};
}

// The joints of a translation: each blank or hyphen between two characters
// that are neither.
std::vector<size_t> TranslationJoints(std::u16string_view text) {
  const auto apart = [](char16_t c) { return c == u' ' || c == u'-'; };
  std::vector<size_t> joints;
  for (size_t k = 1; k + 1 < text.size(); ++k) {
    if (apart(text[k]) && !apart(text[k - 1]) && !apart(text[k + 1])) joints.push_back(k);
  }
  return joints;
}

// Departs from the splitter's row that writes every en dash as a hyphen, for one the user typed between two words
// of a token: where the word's translation has as many joints as the token, the en dash comes back at its joint
// ("The London–Paris train is fast." gave "Lontoo pariisi juna on nopea.", now "Lontoo–pariisi juna on nopea.").
void KeepTypedEnDashJoints(State& s) {
  const std::vector<bool> typed = EnDashJointsTyped(s, Token(s));
  if (auto act90006 = typed.empty() ? RuleNotTried() : Rule(s, "TranslateText", 90006, [&] {
        return TranslationJoints(s.slot(0)).size() == typed.size();
      })) {
    // A blank stays and the mark follows it, so that the rules read as many
    // words as the translation had; the post-editing writes the dash in
    // place of the blank.
    std::u16string slot = s.slot(0);
    const std::vector<size_t> joints = TranslationJoints(slot);
    for (size_t j = joints.size(); j-- > 0;) {
      if (!typed[j]) continue;
      if (slot[joints[j]] == u' ') {
        slot.insert(joints[j] + 1, 1, kWordEnDash);
      } else {
        slot[joints[j]] = kWordEnDash;
      }
    }
    s.setSlot(0, slot);
  }
}

// ----- The rule cascade ------------------------------------------------------

// Tokens copied past word processing take output slots but no code. The
// cascade fills the gap of one such token itself; a run of several gets the
// filler code for all but the last, so that each code stays on its slot.
void FillCodesOfCopiedTokens(State& s) {
  while (Len(s.CodeString) < s.TargetIndex - 3) AppendCode(s, kCodeAbsorbed);
}

size_t BlankCount(std::u16string_view text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), u' '));
}

// Where a rule put two single words in other forms ("some things" to
// "jotkut asioita"), the seam of a joined text of two words is the blank
// between them; npos otherwise.
size_t SeamByWordCount(const std::u16string& joined, const std::u16string& first,
                       const std::u16string& current) {
  if (first.empty() || current.empty() || BlankCount(first) + BlankCount(current) > 0 ||
      BlankCount(joined) != 1 || joined.front() == u' ' || joined.back() == u' ') {
    return std::u16string::npos;
  }
  return joined.find(u' ');
}

// A rule that joins the current word to the one before it (or to the two
// before it) takes away the separators between them. A tab among them (text
// pasted from a table) would leave the table a column short: the first tab
// they held takes the place of the blank where the joined text leaves its
// first word (or, where the rule put the current word first, the current
// word). The joined words may hold tabs of earlier joins, and the rules may
// have changed the case of a word. Joined text that holds more tabs than its
// words brought (the rule kept the separator's tab), or whose seam is not
// plain, is left as it is.
class FoldedTab {
 public:
  explicit FoldedTab(const State& s) : before_(s.TargetIndex) {
    for (const int k : {before_ - 3, before_ - 1}) {
      if (k > 0 && s.slotAt(k).find(u'\t') != std::u16string::npos) tab_slots_.push_back(k);
    }
    if (!tab_slots_.empty()) {
      words_ = {s.slotAt(before_ - 4), s.slotAt(before_ - 2), s.slotAt(before_)};
      if (before_ - 3 > 0) middle_tabs_.assign(Tabs(s.slotAt(before_ - 3)), u'\t');
      if (before_ - 1 > 0) last_tabs_.assign(Tabs(s.slotAt(before_ - 1)), u'\t');
    }
  }
  void Restore(State& s) const {
    const int joined_at = s.TargetIndex;
    if (joined_at >= before_ || joined_at < before_ - 4) return;
    // Only a separator after the joined slot was taken away.
    if (std::none_of(tab_slots_.begin(), tab_slots_.end(),
                     [&](int k) { return k > joined_at; })) {
      return;
    }
    std::u16string joined = s.slotAt(joined_at);
    const std::u16string& current = words_[2];
    const bool three_words = joined_at == before_ - 4;
    const std::u16string& first = words_[three_words ? 0 : 1];
    const size_t brought =
        Tabs(first) + Tabs(current) + (three_words ? Tabs(words_[1]) : size_t{0});
    const std::u16string lower = Lower(joined);
    const size_t taken = static_cast<size_t>(std::count_if(
        tab_slots_.begin(), tab_slots_.end(), [&](int k) { return k > joined_at; }));
    // A separator's tabs come back as a run: "<TAB><TAB>" is one column gap.
    const size_t middle_run = Tabs(middle_tabs_), last_run = Tabs(last_tabs_);
    const bool one_kept = three_words && taken == 2 &&
                          (Tabs(joined) == brought + middle_run || Tabs(joined) == brought + last_run);
    // Added: a join of three words over two separators with tabs whose rule
    // kept one tab gets the other at its other seam ("Matti<TAB>30<TAB>
    // Helsinki" lost the second).
    if (auto act90003 = (one_kept && !current.empty()) ? Rule(s, "RunRuleCascade", 90003, [&] {
          return OtherSeam(joined, lower, Lower(first), Lower(current)) != std::u16string::npos;
        }) : RuleNotTried()) {
      const size_t other = OtherSeam(joined, lower, Lower(first), Lower(current));
      // The seam after the first word takes the first separator's tabs, the
      // one before the current word the last separator's.
      joined.replace(other, 1, other == first.size() ? middle_tabs_ : last_tabs_);
      s.setSlotAt(joined_at, joined);
      return;
    }
    if (Tabs(joined) > brought || current.empty()) return;
    // Added: a join that put the current word in another form ("103<TAB>years"
    // to "103 vuotta") keeps the tab after the first word it opens with; the
    // table lost a column.
    if (auto act90004 = lower.find(Lower(current)) == std::u16string::npos
                            ? Rule(s, "RunRuleCascade", 90004, [&] {
                                return !first.empty() && StartsWith(lower, Lower(first) + u" ");
                              })
                            : RuleNotTried()) {
      joined.replace(first.size(), 1, FirstTakenTabs(joined_at));
      s.setSlotAt(joined_at, joined);
      return;
    }
    const size_t seam = lower.find(Lower(current)) == std::u16string::npos
                            ? (three_words || StartsWith(lower, Lower(first) + u" ")
                                   ? std::u16string::npos
                                   : SeamByWordCount(joined, first, current))
                            : Seam(lower, Lower(first), Lower(current));
    // Added: the tab of a separator a rule folded into a joined slot comes back at the seam ("Se<TAB>on<TAB>kaunis<TAB>koira." gave "It<TAB>is<TAB>beautiful dog.", now "It<TAB>is<TAB>beautiful<TAB>dog.").
    const RuleAct act90002 = Rule(s, "TranslateText", 90002, [&] { return seam != std::u16string::npos; });
    if (!act90002) return;
    joined.replace(seam, 1, FirstTakenTabs(joined_at));
    s.setSlotAt(joined_at, joined);
  }

 private:
  // The blank where the joined text leaves its first word: after the first
  // word at its start, else after the current word at its start (the rule
  // put it first), else after the first word where a word was put before
  // it, else before the current word where it was put inside.
  static size_t Seam(const std::u16string& joined, const std::u16string& first,
                     const std::u16string& current) {
    const auto blank_at = [&](size_t at) {
      return at < joined.size() && joined[at] == u' ' ? at : std::u16string::npos;
    };
    for (const std::u16string* word : {&first, &current}) {
      if (!word->empty() && StartsWith(joined, *word) &&
          blank_at(word->size()) != std::u16string::npos) {
        return word->size();
      }
    }
    if (const size_t at = first.empty() ? std::u16string::npos : joined.find(first);
        at != std::u16string::npos && blank_at(at + first.size()) != std::u16string::npos) {
      return at + first.size();
    }
    const size_t at = joined.rfind(current);
    return at != std::u16string::npos && at > 0 ? blank_at(at - 1) : std::u16string::npos;
  }
  static size_t Tabs(const std::u16string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), u'\t'));
  }
  // Of a joined text that holds a tab at one of its two seams (after the
  // first word at its start, before the current word at its end), the other
  // seam where it is a blank; npos otherwise.
  static size_t OtherSeam(const std::u16string& joined, const std::u16string& lower,
                          const std::u16string& first, const std::u16string& current) {
    if (first.empty() || !StartsWith(lower, first) || !EndsWith(lower, current) ||
        first.size() + current.size() + 1 >= joined.size()) {
      return std::u16string::npos;
    }
    const size_t after_first = first.size();
    const size_t before_current = joined.size() - current.size() - 1;
    if (joined[after_first] == u'\t' && joined[before_current] == u' ') return before_current;
    if (joined[before_current] == u'\t' && joined[after_first] == u' ') return after_first;
    return std::u16string::npos;
  }

  // The tabs of the first separator taken away by a join at `joined_at`.
  std::u16string FirstTakenTabs(int joined_at) const {
    return joined_at < before_ - 3 && !middle_tabs_.empty() ? middle_tabs_ : last_tabs_;
  }

  int before_;
  // The separator slots before the word that held a tab, lowest first.
  std::vector<int> tab_slots_;
  // The tabs of the separator before the word before the current one, and of
  // the one before the current word.
  std::u16string middle_tabs_;
  std::u16string last_tabs_;
  std::array<std::u16string, 3> words_;
};

// A rule that joins the current word to the one before it, or to the two
// before it, with blanks takes away the separators between them; a mark the
// user typed there (a comma, a bracket, a quote: one the source separator
// before the word holds) would be lost. Each such separator takes the place
// of the blank where the joined text leaves the word before it. Joined text
// that holds a separator's marks already (the rule kept them), or whose seam
// is not plain, is left as it is.
class FoldedMark {
 public:
  explicit FoldedMark(const State& s) : before_(s.TargetIndex) {
    if (before_ < 3) return;
    // The separator before the current word and the one before the word
    // before it, each kept only when it holds typed marks. A source word
    // whose pass wrote no slot of its own ("local" of "local time", taken
    // with "time") leaves the separator before it in the slot before the
    // current word.
    last_ = TypedMarks(s.slotAt(before_ - 1), s.token(-1) + s.token(-3));
    if (before_ >= 5) middle_ = TypedMarks(s.slotAt(before_ - 3), s.token(-3));
    // The words are copied only where a mark may have to be put back: this
    // runs for every word.
    if (last_.empty() && middle_.empty()) return;
    words_ = {s.slotAt(before_ - 4), s.slotAt(before_ - 2), s.slotAt(before_)};
  }
  void Restore(State& s) const {
    const int joined_at = s.TargetIndex;
    const bool two = joined_at == before_ - 2;
    const bool three = joined_at == before_ - 4 && before_ >= 5;
    if (!two && !three) return;
    const std::u16string& first = words_[two ? 1 : 0];
    const std::u16string& current = words_[2];
    const std::u16string& inner = two ? last_ : middle_;
    if (first.empty() || current.empty() || (inner.empty() && last_.empty())) return;
    std::u16string joined = s.slotAt(joined_at);
    const std::u16string lower = Lower(joined);
    // A mark the joined text holds more often than its words did was kept.
    const std::u16string words_text = first + current + (three ? words_[1] : u"");
    for (const std::u16string* separator : {&inner, &last_}) {
      for (const char16_t c : *separator) {
        if (c != u' ' && c != u'\t' && Count(joined, c) > Count(words_text, c)) return;
      }
    }
    // The seams: the blank after the first word at the start of the joined
    // text, and the blank before the current word at its end.
    const size_t after_first =
        StartsWith(lower, Lower(first) + u" ") ? first.size() : std::u16string::npos;
    const size_t at = lower.rfind(Lower(current));
    const size_t before_current = at != std::u16string::npos && at > 0 && joined[at - 1] == u' '
                                      ? at - 1
                                      : std::u16string::npos;
    struct Put {
      size_t seam;
      const std::u16string* separator;
    };
    std::vector<Put> puts;
    if (two) {
      size_t seam = after_first != std::u16string::npos ? after_first : before_current;
      if (seam == std::u16string::npos) seam = SeamByWordCount(joined, first, current);
      if (seam != std::u16string::npos) puts.push_back({seam, &last_});
      // Added: where the joined text is the current word's alone (the word before it left out), the opening marks typed before the current word open it ("The radio is "changing" fast." gave "Radio vaihtamassa" nopean.", now "Radio "vaihtamassa" nopean.").
      if (auto act90006 = seam == std::u16string::npos && IsBlankBeforeOpeningMarks(last_)
                              ? Rule(s, "RunRuleCascade", 90006, [&] {
                                  return lower.find(Lower(first)) == std::u16string::npos;
                                })
                              : RuleNotTried()) {
        s.setSlotAt(joined_at, last_.substr(last_.find_first_not_of(u' ')) + joined);
        return;
      }
    } else {
      if (!last_.empty() && before_current != std::u16string::npos &&
          (after_first == std::u16string::npos || before_current > after_first)) {
        puts.push_back({before_current, &last_});
      }
      if (!middle_.empty() && after_first != std::u16string::npos) {
        puts.push_back({after_first, &middle_});
      }
    }
    puts.erase(
        std::remove_if(puts.begin(), puts.end(), [](const Put& p) { return p.separator->empty(); }),
        puts.end());
    if (puts.empty()) return;
    // Departs from the joins that drop the separators: their typed marks stay ("Se on hyvä (xyzzy)." gave "It is good xyzzy).", now "It is good (xyzzy).").
    const RuleAct act90001 = Rule(s, "RunRuleCascade", 90001, [] { return true; });
    if (!act90001) return;
    for (const Put& put : puts) joined.replace(put.seam, 1, *put.separator);  // right to left
    s.setSlotAt(joined_at, joined);
  }

 private:
  // The separator when it holds a mark other than blanks and tabs, every one
  // of them in the source separator; else "". A hyphen is no such mark: it
  // belongs to the word it stood at ("nikkelin- ja", "Birds -animaatio"),
  // which the rules translate with it.
  static std::u16string TypedMarks(const std::u16string& separator, const std::u16string& typed) {
    if (separator.find(u'-') != std::u16string::npos) return {};
    const bool marks = separator.find_first_not_of(u" \t") != std::u16string::npos;
    const bool all_typed = std::all_of(separator.begin(), separator.end(), [&](char16_t c) {
      return c == u' ' || c == u'\t' || typed.find(c) != std::u16string::npos;
    });
    return marks && all_typed ? separator : std::u16string();
  }
  static long Count(const std::u16string& text, char16_t c) {
    return static_cast<long>(std::count(text.begin(), text.end(), c));
  }

  int before_;
  std::u16string last_;
  std::u16string middle_;
  std::array<std::u16string, 3> words_;
};

// A rule that puts the current word in front of the word before it ("for
// 'dumbing down' today": "tänään yksinkertaistamiseksi") swaps the words and
// leaves the separators in place: quotes or brackets the user typed around
// the word before would then wrap the current word. Where that word stood
// wrapped (an opening mark ending the separator before it, its closing mark
// opening the one after it) and the current word now stands in its slot,
// the marks go with the moved word: the opening one to the separator now
// before it, the closing one to the separator after it.
class SwappedWrap {
 public:
  explicit SwappedWrap(const State& s) : before_(s.TargetIndex) {
    if (before_ < 4) return;
    const std::u16string& open = s.slotAt(before_ - 3);
    const std::u16string& close = s.slotAt(before_ - 1);
    const std::u16string_view open_marks = TrimView(open);
    const std::u16string_view close_marks = TrimView(close);
    if (open_marks.empty() || close_marks.empty()) return;
    for (const auto& [o, c] : kPairs) {
      if (open_marks.back() == o && close_marks.front() == c) {
        open_ = open;
        close_ = close;
        pair_ = {o, c};
        current_ = s.slotAt(before_);
        return;
      }
    }
  }
  void Restore(State& s) const {
    if (open_.empty() || s.TargetIndex != before_ || current_.empty() ||
        s.slotAt(before_ - 2) != current_ || s.slotAt(before_) == current_ ||
        s.slotAt(before_ - 3) != open_ || s.slotAt(before_ - 1) != close_) {
      return;
    }
    // Departs from the swaps that leave the separators in place: typed quotes or brackets go with the word they wrapped ("He criticised it for 'dumbing down' today." gave "…sen 'tänään' yksinkertaistamiseksi.", now "…sen tänään 'yksinkertaistamiseksi'.").
    const RuleAct act90005 = Rule(s, "RunRuleCascade", 90005, [] { return true; });
    if (!act90005) return;
    std::u16string open = open_;
    open.erase(open.rfind(pair_.first), 1);
    std::u16string close = close_;
    close.erase(close.find(pair_.second), 1);
    s.setSlotAt(before_ - 3, open.empty() ? u" " : open);
    s.setSlotAt(before_ - 1, (close.empty() ? u" " : close) + std::u16string(1, pair_.first));
    s.setToken(1, std::u16string(1, pair_.second) + s.token(1));
  }

 private:
  static constexpr std::pair<char16_t, char16_t> kPairs[] = {
      {u'\'', u'\''},          {u'"', u'"'},           {u'(', u')'},
      {u'[', u']'},            {u'{', u'}'},           {u'\u201C', u'\u201D'},
      {u'\u2018', u'\u2019'},  {u'\u00AB', u'\u00BB'}, {u'\u201E', u'\u201C'},
      {u'\u201A', u'\u2018'},
  };
  int before_;
  std::u16string open_;
  std::u16string close_;
  std::pair<char16_t, char16_t> pair_;
  std::u16string current_;
};

void RunRuleCascadeOfDirection(State& s) {
  const int target_before = s.TargetIndex;
  const long codes_before = Len(s.CodeString);
  if (DirectionPair(s) == u"SE") {
    s.PumpEvents();
    RuleChainHead(s);
    if (s.PluralFlag > 0 && IsNounClass(s.CurrentClass)) s.LastPluralNounSlot = s.TargetIndex;
    // Added: the headword of the sentence's last word read as a verb is kept for the object after it, whose case the verb decides ("Kirjoitin kirjeen äidille": the letter is the object, not mother's); a question verb in -ko/-kö is read as a phrase ("do you meet").
    if (auto act90002 = Rule(s, "RunRuleCascade", 90002, [&] {
          return s.CurrentClass == kClassVerb || s.CurrentClass == kClassPhrase;
        }))
      s.LastVerbHeadword = s.Headword;
    s.PreviousHeadword = s.Headword;
    s.PumpEvents();
  }
  s.PumpEvents();
  if (DirectionPair(s) != u"ES") return;
  // The first stage moves the word to the slot after the last coded one; a
  // token copied just before the word ("(", a backslash word) keeps its slot
  // with the filler code instead of being overwritten.
  if (Len(s.CodeString) == s.TargetIndex - 3) AppendCode(s, kCodeAbsorbed);
  EnglishFinnishRules1(s);
  s.PreviousHeadword = s.Headword;
  if (IsNounClass(s.CurrentClass)) s.PreviousPluralFlag = s.PluralFlag;
  if (!s.HeldVerb.empty()) {
    s.setSlot(0, s.slot(0) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
  }
  // A first slot still holding the English "Our" gets its Finnish form.
  if (auto act1 = Rule(s, "RunRuleCascade", 1, [&] { return s.slotAt(1) == u"Our"; })) {
    s.setSlotAt(1, u"Meidän");
  }
  // A word the cascade left uncoded gets the code of its class and a mark of
  // its form.
  if (!s.PendingWord.empty() || Len(s.CodeString) != codes_before ||
      s.TargetIndex != target_before) {
    return;
  }
  AppendCode(s, ClassCodeOf(s.CurrentClass));
  std::u16string_view mark;
  if (s.PluralFlag > 0) mark = u"22";
  if (s.VerbForm == 1) mark = u"31";
  if (s.VerbForm == 2) mark = u"32";
  if (s.VerbForm == 3) mark = u"03";
  if (s.IngFormFlag > 0) mark = u"44";
  if (!mark.empty()) SetMarkAt(s, s.TargetIndex, mark);
}

// The cascade of the direction, with the tabs of the separators it folds kept.
void RunRuleCascade(State& s) {
  FillCodesOfCopiedTokens(s);
  // (before the joins' marks are read: the bracket takes its marks with it)
  if (DirectionPair(s) == u"SE") {
    NoteSlotBeforeBracket(s);
    TakeBracketBeforePostposition(s);
  }
  const FoldedMark folded_mark(s);
  const FoldedTab folded_tab(s);
  const SwappedWrap swapped_wrap(s);
  RunRuleCascadeOfDirection(s);
  folded_mark.Restore(s);
  folded_tab.Restore(s);
  swapped_wrap.Restore(s);
}

// ----- End of the word ---------------------------------------------------------

// A pass that took later words with its own (a phrase looked up whole, a
// word a rule consumed) never copies the separators between them. A tab
// among them (text pasted from a table) would leave the table a column short:
// the first tab of each goes into the separator written after the pass, in
// place of its blank.
std::u16string WithTabsOfTakenSeparators(State& s, int word_start,
                                         std::u16string separator) {
  std::u16string tabs;
  int tab_at = 0;
  for (int k = word_start + 1; k < s.SourceIndex; ++k) {
    if (k % 2 == 0 && s.tokenAt(k).find(u'\t') != std::u16string::npos) {
      tabs += u'\t';
      tab_at = k;
    }
  }
  std::u16string last_taken;
  // Added: one tab before the last word a pass took stays before it where the
  // pass's slot ends with that word ("1.<TAB>maaliskuuta<TAB>2024" gave
  // "march 2024<TAB>." with the tab after the date).
  if (auto act90068 = tabs.size() == 1 && tab_at + 1 < s.SourceIndex
                          ? Rule(s, "TranslateText", 90068, [&] {
                              last_taken = Lower(s.tokenAt(tab_at + 1));
                              const std::u16string& slot = s.slotAt(s.TargetIndex);
                              return !last_taken.empty() && slot.size() > last_taken.size() + 1 &&
                                     EndsWith(Lower(slot), u" " + last_taken);
                            })
                          : RuleNotTried()) {
    std::u16string with_tab = s.slotAt(s.TargetIndex);
    with_tab[with_tab.size() - last_taken.size() - 1] = u'\t';
    s.setSlotAt(s.TargetIndex, with_tab);
    return separator;
  }
  // Added: the tabs of the separators a pass took with its words go into the separator after it ("Minulla<TAB>on auto." gave "I have a car.", now "I have<TAB>a car.").
  const RuleAct act90003 = Rule(s, "TranslateText", 90003, [&] { return !tabs.empty(); });
  if (!act90003) return separator;
  const size_t blank = separator.find(u' ');
  if (blank == std::u16string::npos) return tabs + separator;
  return separator.replace(blank, 1, tabs);
}

// The separator of a word the pass went over at the sentence's start goes
// into the pass's slot where its translation leaves that word ("I was" of
// "Minä (olin)": "I (was"), else before the slot's text.
void PutPassedOverSeparator(State& s) {
  if (s.PassedOverSeparator.empty()) return;
  const std::u16string separator = s.PassedOverSeparator;
  s.PassedOverSeparator.clear();
  if (s.TargetIndex < 1 || s.TargetIndex % 2 == 0) return;
  std::u16string slot = s.slotAt(s.TargetIndex);
  const size_t blank = slot.find(u' ');
  if (blank == std::u16string::npos) {
    slot.insert(0, TrimLeft(separator));
  } else {
    slot.replace(blank, 1, separator);
  }
  s.setSlotAt(s.TargetIndex, slot);
}

PassEnd EndWord(State& s, int word_start) {
  if (s.WordPickMode > 0) return PassEnd::kReturnFromRun;
  PutPassedOverSeparator(s);
  if (s.SourceIndex % 2 == 0) {
    // The pass handled a separator (a mark after an emptied word slot, say):
    // it has no separator of its own, and the next pass takes the next word,
    // which would otherwise be copied as a separator, untranslated, and
    // every word after it too.
    s.appendSlot(u"");
  } else {
    ++s.SourceIndex;
    s.appendSlot(WithTabsOfTakenSeparators(s, word_start, s.tokenAt(s.SourceIndex)));
  }
  s.PreviousPendingWord = s.PendingWord;
  s.PreviousClass = s.CurrentClass;
  s.PreviousVerbForm = s.VerbForm;
  s.PreviousPluralFlag = s.PluralFlag;
  return s.SourceIndex >= s.SourceTokenCount ? PassEnd::kEndLoop : PassEnd::kNextWord;
}

// A token that is not a word is copied unchanged.
PassEnd PassThrough(State& s, int word_start) {
  if (s.SingleWordMode > 0) return PassEnd::kReturnFromRun;
  std::u16string token = Token(s);
  const size_t mark = token.find(u'\u00ff');
  if (mark != std::u16string::npos) token[mark] = u'.';
  s.appendSlot(token);
  return EndWord(s, word_start);
}

// The word the pass took and what its output slot holds now it ends: empty
// where the word wrote no slot of its own, or the slot holds more than its
// translation (the pass took the words after it too, "koira ja": "dog and",
// or the token is words the tokeniser joined).
//
// A pass that took the words after its own and wrote them one new slot (the
// dictionary's "we are": "olemme") wrote that slot for all of them.
void NoteWrittenWord(State& s, int word_start, const std::u16string& taken, int slot_at_start) {
  if (s.SingleWordMode > 0 || s.WordPickMode > 0) return;
  const bool own_slot = s.TargetIndex > 0 && s.TargetIndex % 2 == 1 && s.SourceIndex == word_start &&
                        taken.find(u' ') == std::u16string::npos;
  const bool phrase_slot = !own_slot && s.SourceIndex >= word_start && s.SourceIndex - word_start <= 8 &&
                           s.TargetIndex % 2 == 1 && s.TargetIndex == slot_at_start + 1 &&
                           (s.SourceIndex > word_start || taken.find(u' ') != std::u16string::npos);
  WrittenWordRecord& written = s.WrittenWords;
  // (the typed text the words are paired with: the pane the run translates)
  if (written.typed_pane < 0) {
    written.typed_pane = s.SourceBoxIndex;
    written.typed = s.host->PaneText(s.SourceBoxIndex);
    // (the runs of underscores of an emphasis are marks there, as the
    // mending reads them)
    HoldEmphasisUnderscores(written.typed);
  }
  if (phrase_slot) {
    std::u16string words = taken;
    for (int k = word_start + 2; k <= s.SourceIndex; k += 2) words += u" " + s.tokenAt(k);
    NoteWrittenWord(written, words, s.slotAt(s.TargetIndex));
    return;
  }
  NoteWrittenWord(written, taken, own_slot ? std::u16string_view(s.slotAt(s.TargetIndex)) : std::u16string_view());
}

// The marks of emphasis of the separator before the word, which the rules
// read as a blank (the tokeniser held them), go back once the word's rules
// have run: into the separator's slot, where the word wrote a slot after it
// and the separator is still the blank ("koira _haukkuu_": " _"), or in
// place of the blank after the previous word's text where the word was
// folded into that word's slot ("iso _koira_": "the big _dog").
void PutBackHeldEmphasis(State& s, int word_start, int slot_at_start, const std::u16string& slot_before) {
  const int separator = word_start - 1;
  if (separator < 2 || static_cast<size_t>(separator) >= s.HeldEmphasisSeparators.size() ||
      slot_at_start < 2 || slot_at_start % 2 != 0) {
    return;
  }
  const std::u16string& held = s.HeldEmphasisSeparators[static_cast<size_t>(separator)];
  if (held.empty()) return;
  if (s.TargetIndex > slot_at_start && s.slotAt(slot_at_start) == u" ") {
    s.setSlotAt(slot_at_start, held);
    // A run that opens the word and closes inside the words the pass took
    // with it ("*at some* point": "*joskus*") closes the pass's slot.
    const size_t opening = held.find(u' ') + 1;
    for (int k = word_start + 1; k < s.SourceIndex && opening < held.size() && s.TargetIndex % 2 == 1; k += 2) {
      const std::u16string& inside = static_cast<size_t>(k) < s.HeldEmphasisSeparators.size()
                                         ? s.HeldEmphasisSeparators[static_cast<size_t>(k)]
                                         : std::u16string();
      if (inside.empty() || inside.substr(0, inside.find(u' ')) != held.substr(opening)) continue;
      s.appendToSlotAt(s.TargetIndex, held.substr(opening));
      break;
    }
  } else if (s.TargetIndex == slot_at_start - 1 && !TrimView(slot_before).empty()) {
    std::u16string text = s.slotAt(s.TargetIndex);
    const size_t at = text.rfind(slot_before + u" ");
    if (at == std::u16string::npos) return;
    text.replace(at + slot_before.size(), 1, held);
    s.setSlotAt(s.TargetIndex, text);
  }
}

PassEnd RunPass(State& s, PassMemory& memory) {
  StartWord(s);
  CleanToken(s);
  QuoteAndStopAtSentenceStart(s);
  MoveTrailingMarks(s);
  SkipEmptiedSlots(s);
  JoinMultiTokenUnits(s);
  MoveLeadingQuote(s);
  EnglishArticles(s);
  // The steps above copy or carry what they step over; the word itself
  // starts here.
  const int word_start = s.SourceIndex;
  std::u16string taken = s.tokenAt(word_start);
  const int slot_at_start = s.TargetIndex;
  // (what the slot before held, read only where marks of emphasis were held
  // before the word)
  const bool held_before = word_start >= 3 && static_cast<size_t>(word_start - 1) < s.HeldEmphasisSeparators.size() &&
                           !s.HeldEmphasisSeparators[static_cast<size_t>(word_start - 1)].empty();
  const std::u16string slot_before =
      held_before && slot_at_start % 2 == 0 ? s.slotAt(slot_at_start - 1) : std::u16string();
  SplitAtBackslash(s);
  TakePickedWord(s);
  if (SkipsWordProcessing(s)) return PassThrough(s, word_start);
  SetUpLookup(s);
  PreprocessWord(s);
  s.PumpEvents();
  LowerAllCapitalPassage(s, memory);
  RelookIngForm(s);
  if (!SupplyMissingTranslation(s)) return PassEnd::kReturnFromRun;
  ListUnknownWord(s);
  KeepTypedEnDashJoints(s);
  RunRuleCascade(s);
  NoteWrittenWord(s, word_start, taken, slot_at_start);
  if (held_before) PutBackHeldEmphasis(s, word_start, slot_at_start, slot_before);
  return EndWord(s, word_start);
}

}  // namespace

WordLoopEnd RunWordLoop(State& s) {
  // Rules may lower SourceTokenCount during the loop; the bound stays.
  const int last = s.SourceTokenCount;
  PassMemory memory;
  for (s.SourceIndex = 1; s.SourceIndex <= last; ++s.SourceIndex) {
    const PassEnd end = RunPass(s, memory);
    if (end == PassEnd::kReturnFromRun) return WordLoopEnd::kReturnFromRun;
    if (end == PassEnd::kEndLoop || s.WordCutByInterrupt) break;
  }
  return WordLoopEnd::kSentenceDone;
}

}  // namespace kelvor
