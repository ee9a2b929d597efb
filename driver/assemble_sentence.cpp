#include "driver/assemble_sentence.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/relative_antecedent.h"
#include "state/rule.h"
#include "text/escape_marks.h"
#include "text/replacements.h"
#include "text/split_sentences.h"

namespace kelvor {

namespace {

// Whether a text ends with a mark typed at the start of a word: a quote or
// a bracket after a blank, or at the front, or after another such mark.
bool EndsWithOpeningMark(std::u16string_view text) {
  size_t end = text.size();
  while (end > 0 && kWordOpeningMarks.find(text[end - 1]) != std::u16string_view::npos) --end;
  return end < text.size() && (end == 0 || text[end - 1] == u' ' || text[end - 1] == u'\t');
}

// Whether slot i holds blanks alone, after a word, and is followed by one or
// more empty slots and then a slot that starts with a closing mark: the word
// the mark was typed against was left out or moved by the rules.
bool BlanksBeforeClosingMarkOfLeftOutWord(const State& s, int i) {
  const std::u16string_view slot = s.slotAt(i);
  if (slot.empty() || slot.find_first_not_of(u' ') != std::u16string_view::npos) return false;
  if (s.OutputSentence.empty() || s.OutputSentence.back() == u' ' || s.OutputSentence.back() == u'\t') {
    return false;
  }
  int next = i + 1;
  while (next <= s.TargetIndex && s.slotAt(next).empty()) ++next;
  return next > i + 1 && next <= s.TargetIndex && IsClosingMark(s.slotAt(next).front());
}

int FirstFilledSlot(const State& s) {
  for (int i = 1; i <= s.TargetIndex; ++i) {
    if (!TrimView(s.slotAt(i)).empty()) return i;
  }
  return s.TargetIndex + 1;
}

// "Are ... ?" and "Is ... ?" in Finnish output open with "Onko".
void FinnishQuestionOpening(State& s) {
  const std::u16string_view last = TrimView(s.slotAt(s.TargetIndex));
  const RuleScope acts90004(s);
  // Added: so does one whose question mark follows the closing quote or bracket of a quoted last word, which the rules read (a sentence quoted whole is read without its marks) ('Are they "lost"?' gave 'Are he "hukkasi"?', now 'Onko he "hukkasi"?').
  const bool after_closing = last.size() > 1 && last.back() == u'?' &&
                             Rule(s, "AssembleSentence", 90004, [&] {
                               return std::all_of(last.begin(), last.end() - 1, IsClosingMark);
                             });
  const bool question = last == u"?" || after_closing;
  if (s.slotAt(1) == u"Are" && question) s.setSlotAt(1, u"Onko");
  if (s.slotAt(1) == u"Is" && question) s.setSlotAt(1, u"Onko");
}

// The form of "olla" that goes with a pronoun, chosen by its exact text.
std::u16string_view OllaFor(std::u16string_view pronoun) {
  static constexpr std::array<Replacement, 6> kForms{{
      {u"minä", u"olen"},
      {u"sinä", u"olet"},
      {u"me", u"olemme"},
      {u"he", u"ovat"},
      {u"hän", u"on"},
      {u"se", u"on"},
  }};
  for (const Replacement& form : kForms) {
    if (form.find == pronoun) return form.replace;
  }
  return {};
}

// A pronoun with a clitic takes its case ending before the clitic:
// "joissakin", "mistään", "useiden". The paradigm generator knows only
// endings after a stem, so these words come out of it with the ending after
// the clitic ("jotkutissa", "mikäästä", "useatin"). A slot holding one such
// word, in lower case, gives its right form; any other text gives nothing.
struct CliticCase {
  std::u16string_view wrong;
  std::u16string_view right;
};
constexpr CliticCase kCliticCases[] = {
    {u"jotkutien", u"joidenkin"},  {u"jotkutin", u"joidenkin"},   {u"jotkutiin", u"joihinkin"},
    {u"jotkutia", u"joitakin"},    {u"jotkutissa", u"joissakin"}, {u"jotkutista", u"joistakin"},
    {u"jotkutilla", u"joillakin"}, {u"jotkutilta", u"joiltakin"}, {u"jotkutille", u"joillekin"},
    {u"jotkutina", u"joinakin"},   {u"jotkutiksi", u"joiksikin"}, {u"mikäästä", u"mistään"},
    {u"mikäässä", u"missään"},     {u"mikäällä", u"millään"},     {u"mikäältä", u"miltään"},
    {u"mikäälle", u"millekään"},   {u"mikääksi", u"miksikään"},   {u"mikääseen", u"mihinkään"},
    {u"mikäähän", u"mihinkään"},   {u"mikäänä", u"minään"},       {u"useatin", u"useiden"},
    {u"useatien", u"useiden"},     {u"useatiin", u"useisiin"},    {u"useatissa", u"useissa"},
    {u"useatista", u"useista"},    {u"useatilla", u"useilla"},    {u"useatille", u"useille"},
    {u"useatilta", u"useilta"},    {u"useatiksi", u"useiksi"},    {u"useatina", u"useina"},
};

std::u16string_view CliticPronounForm(std::u16string_view word) {
  for (const CliticCase& row : kCliticCases) {
    if (word == row.wrong) return row.right;
  }
  return {};
}

// Every blank-separated word of `text` that is such a pronoun form is
// replaced by its right form, keeping a capital. True when one was replaced.
bool MendCliticPronouns(std::u16string& text) {
  bool changed = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u' ', start);
    if (end == std::u16string::npos) end = text.size();
    const std::u16string word = text.substr(start, end - start);
    const std::u16string_view form = CliticPronounForm(Lower(word));
    if (!form.empty()) {
      std::u16string right(form);
      if (BeginsWithCapital(word)) right[0] = UpperChar(right[0]);
      text.replace(start, end - start, right);
      end = start + right.size();
      changed = true;
    }
    start = end + 1;
  }
  return changed;
}

// Left-over English words and malformed Finnish words in one slot of
// English-to-Finnish output.
void FixFinnishSlot(State& s, int i) {
  // The slot lower-cased, taken again after each change of the slot.
  std::u16string lower = Lower(s.slotAt(i));
  const auto set = [&](std::u16string_view text) {
    s.setSlotAt(i, text);
    lower = Lower(s.slotAt(i));
  };
  if (InWordList(u" has have is ", lower)) set(u"on");
  if (InWordList(u" the of to in at ", lower)) set(u"");
  static constexpr std::array<Replacement, 3> kWords{
      {{u"nämät", u"näitä"}, {u"näee", u"näkee"}, {u"teee", u"tekee"}}};
  for (const Replacement& word : kWords) {
    if (lower == word.find) set(word.replace);
  }
  if (TrimView(lower) == u"tei") set(u"teki");
  if (std::u16string text = s.slotAt(i); MendCliticPronouns(text)) set(text);
  if (TrimView(lower) == u"lukki") set(u"luki");
  if (InWordList(u" minä sinä me he hän se ", lower) && s.slotAt(i + 2) == u"olla") {
    const std::u16string_view form = OllaFor(s.slotAt(i));
    if (!form.empty()) s.setSlotAt(i + 2, form);
  }
}

// The first three letters, lower-cased, of every capitalised word or
// hyphen-part of the source sentence: the names it holds ("Europe", "America", "Packard" of
// "Hewlett-Packard").
std::u16string SourceNameStarts(const State& s) {
  std::u16string starts = u" ";
  for (int i = 1; i <= s.SourceTokenCount; ++i) {
    const std::u16string& token = s.tokenRef(i);
    size_t part = 0;
    while (part < token.size()) {
      size_t end = token.find(u'-', part);
      if (end == std::u16string::npos) end = token.size();
      if (end - part >= 3 && IsLetter(token[part]) && UpperChar(token[part]) == token[part] &&
          IsLowerLetter(token[part + 1]))
        starts += Lower(token.substr(part, 3)) + u" ";
      part = end + 1;
    }
  }
  return starts;
}

// A name's part after a hyphen keeps its capital ("Itä-Eurooppa",
// "Etelä-Amerikassa", "Hewlett-Packardin"): the translation of a name phrase
// or the inflection of a hyphenated word may have lower-cased it. A part
// counts as a name when the source has a capitalised word that begins with
// the same three letters; a common noun after a name ("Suomi-neito") stays
// as it is.
// The sentence's first word gets its capital only after assembly, so there
// the first part may still be lower-case (`opens`).
void CapitaliseNamePartsAfterHyphens(State& s, int i, const std::u16string& name_starts,
                                     bool opens) {
  std::u16string text = s.slotAt(i);
  bool changed = false;
  // The start of the word a hyphen stands in, found by reading the text
  // once from the left: a search back from every hyphen would read a long
  // word of parts once per part.
  size_t word_start = 0;
  size_t read_to = 0;
  for (size_t dash = text.find(u'-'); dash != std::u16string::npos;
       dash = text.find(u'-', dash + 1)) {
    if (dash == 0 || dash + 3 >= text.size() || !IsLetter(text[dash - 1]) ||
        !IsLowerLetter(text[dash + 1]))
      continue;
    for (; read_to < dash; ++read_to) {
      if (text[read_to] == u' ') word_start = read_to + 1;
    }
    const bool capital = UpperChar(text[word_start]) == text[word_start];
    if (!IsLetter(text[word_start]) || !(capital || (opens && word_start == 0))) continue;
    if (!Contains(name_starts, u" " + Lower(text.substr(dash + 1, 3)) + u" ")) continue;
    text[dash + 1] = UpperChar(text[dash + 1]);
    changed = true;
  }
  if (changed) s.setSlotAt(i, text);
}

// Calls `each(start, end)` for every run of letters in `text`.
template <class Each>
void ForEachLetterRun(std::u16string_view text, Each each) {
  for (size_t start = 0; start < text.size();) {
    if (!IsLetter(text[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < text.size() && IsLetter(text[end])) ++end;
    each(start, end);
    start = end;
  }
}

// The names the source sentence holds, lower-cased and blank-padded: the
// names in its capitalised words that it does not also hold in small
// letters. The sentence's first word has
// its capital from its place, so it counts only as the first of a name of
// several words ("Martin McKee", "Jeffrey Lacker").
std::u16string SourceNames(const State& s) {
  const auto capitalised = [](std::u16string_view word) {
    return word.size() >= 3 && IsLetter(word[0]) && !IsLowerLetter(word[0]);
  };
  // The letter runs of a token that are names: capitalised and of three
  // letters or more, or two capitals ("TRP" of "TRP-4", "UK").
  const auto add_runs = [](std::u16string_view token, std::u16string& to) {
    ForEachLetterRun(token, [&](size_t start, size_t end) {
      const std::u16string_view run = token.substr(start, end - start);
      const bool capitals = run.size() == 2 && !IsLowerLetter(run[0]) && !IsLowerLetter(run[1]);
      if ((run.size() >= 3 && !IsLowerLetter(run[0])) || capitals) to += Lower(run) + u" ";
    });
  };
  std::u16string names = u" ";
  std::u16string common = u" ";
  for (int i = 1; i <= s.SourceTokenCount; ++i) {
    const std::u16string& token = s.tokenRef(i);
    if (!IsLetter(token.empty() ? u' ' : token[0]) || IsLowerLetter(token[0])) {
      common += token + u" ";
      continue;
    }
    if (i == 1 && !(s.tokenRef(2) == u" " && capitalised(s.tokenRef(3)))) continue;
    add_runs(token, names);
  }
  // A word the sentence also has in small letters is no name there
  // ("Racing Victoria" and "quit racing").
  std::u16string kept = u" ";
  for (size_t start = 1; start < names.size();) {
    const size_t end = names.find(u' ', start);
    const std::u16string name = names.substr(start, end - start);
    if (!Contains(common, u" " + name + u" ")) kept += name + u" ";
    start = end + 1;
  }
  return kept;
}

// Whether `rest` is a case ending a copied name takes ("York" + "issa",
// "Screwfix" + "in"), with the joining "i" after a consonant.
bool NameCaseEnding(std::u16string_view rest) {
  if (!rest.empty() && rest[0] == u'i' && rest.size() > 1) rest.remove_prefix(1);
  return InWordList(u" n in ssa ssä sta stä lla llä lta ltä lle ksi na nä a ä ta tä iin hin ",
                    rest);
}

// The names of SourceNames as a set (views into its text), with their
// lengths from the longest down: a word is tested only against the lengths
// some name has, so that a long word costs time in proportion to its length.
struct NameSet {
  std::unordered_set<std::u16string_view> names;
  std::vector<size_t> lengths;
};

NameSet SetOfNames(const std::u16string& names) {
  NameSet set;
  const std::u16string_view list = names;
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find(u' ', start);
    if (end == std::u16string_view::npos) end = list.size();
    if (end > start) set.names.insert(list.substr(start, end - start));
    start = end + 1;
  }
  for (const std::u16string_view name : set.names) set.lengths.push_back(name.size());
  std::sort(set.lengths.begin(), set.lengths.end(), std::greater<>());
  set.lengths.erase(std::unique(set.lengths.begin(), set.lengths.end()), set.lengths.end());
  return set;
}

// A name copied from the source keeps its capital in the Finnish sentence:
// the rules lower-case a word that may have had its capital only as the
// first of the sentence, and a name moved from there or joined to the word
// before ("New york", "Los angelesissa") came out in small letters.
void CapitaliseCopiedNames(State& s, int i, const NameSet& names) {
  std::u16string text = s.slotAt(i);
  bool changed = false;
  ForEachLetterRun(s.slotAt(i), [&](size_t start, size_t end) {
    const std::u16string_view word = std::u16string_view(text).substr(start, end - start);
    if (word.size() < 3 || !IsLowerLetter(word[0])) return;
    // The longest name the word begins with decides.
    for (const size_t cut : names.lengths) {
      if (cut < 3) break;
      if (cut > word.size() || names.names.count(word.substr(0, cut)) == 0) continue;
      if (cut == word.size() || NameCaseEnding(word.substr(cut))) {
        text[start] = UpperChar(text[start]);
        changed = true;
      }
      return;
    }
  });
  if (changed) s.setSlotAt(i, text);
}

void RepairEnglishPhrases(std::u16string& sentence) {
  static constexpr std::array<Replacement, 15> kRepairs{{
      {u" the the ", u" the "},
      {u" the a ", u" the "},
      {u" a the ", u" the "},
      {u"  ", u" "},
      {u" has be ", u" has to be "},
      {u" have be ", u" have to be "},
      {u" had be ", u" had to be "},
      {u" is be ", u" is to be "},
      {u" on to ", u" on "},
      {u" could will ", u" could be "},
      {u" would will ", u" would be "},
      {u" should will ", u" should be "},
      {u" be will ", u" be "},
      {u" , ,", u","},
      {u", ,", u","},
  }};
  ApplyAll(sentence, kRepairs);
}

}  // namespace

void AssembleSentence(State& s) {
  s.OutputSentence.clear();
  const int first = FirstFilledSlot(s);
  if (s.TargetLetter() == u'S') FinnishQuestionOpening(s);
  const int last = s.TargetIndex;
  if (Mid(s.DirectionCode, 8, 2) == u"ES") {
    const std::u16string name_starts = SourceNameStarts(s);
    const std::u16string name_list = SourceNames(s);
    const NameSet names = SetOfNames(name_list);
    for (int i = first; i <= last; ++i) {
      FixFinnishSlot(s, i);
      CapitaliseNamePartsAfterHyphens(s, i, name_starts, i == first);
      CapitaliseCopiedNames(s, i, names);
    }
  }
  if (s.TargetLetter() == u'E') {
    PutBracketsBack(s);
    fien::ChooseRelativePronouns(s);
  }
  bool word_left_out = false;  // an empty slot since an opening mark ended the text
  for (int i = first; i <= last; ++i) {
    if (s.slotAt(i) == u"tei" || s.slotAt(i) == u"teivät") s.setSlotAt(i, u"teki");
    // Added: a lone blank right after a typed tab goes (the tokeniser keeps a tab's run without its blanks), as a double blank is made one: a word slot a rule emptied or left blank between a tab and a blank separator wrote it ("things<TAB>It was good" gave "asioita<TAB> se oli hyvä").
    if (auto act90002 = s.slotAt(i) == u" " ? Rule(s, "AssembleSentence", 90002, [&] {
          return EndsWith(s.OutputSentence, u"\t");
        }) : RuleNotTried()) {
      continue;
    }
    // Added: where the word a closing mark was typed against is left out, the blank before that word goes with it ("There is no »»time for»» monologues." gave "Ei ole »»aikaa »» monologeiksi.", now "»»aikaa»»").
    if (auto act90301 = Rule(s, "AssembleSentence", 90301, [&] {
          return BlanksBeforeClosingMarkOfLeftOutWord(s, i);
        })) {
      continue;
    }
    std::u16string_view slot = s.slotAt(i);
    // Added: where the word an opening mark was typed against is left out,
    // the mark goes with the next word, without the blank that followed the
    // word left out ("I was lucky (it was good…)" gave "Olin onnekas ( se oli
    // hyvä…)").
    if (auto act90003 = Rule(s, "AssembleSentence", 90003, [&] {
          return word_left_out && !slot.empty() && slot.front() == u' ' &&
                 EndsWithOpeningMark(s.OutputSentence);
        })) {
      slot.remove_prefix(std::min(slot.size(), slot.find_first_not_of(u' ')));
    }
    if (EndsWithOpeningMark(s.OutputSentence)) word_left_out = word_left_out || slot.empty();
    s.OutputSentence += slot;
    word_left_out = word_left_out && slot.empty();
  }
  s.OutputSentence = TrimLeft(s.OutputSentence);
  if (s.OutputSentence.empty()) {
    s.OutputSentence = u" ";
    return;
  }
  RepairEnglishPhrases(s.OutputSentence);
  if (StartsWith(s.OutputSentence, u". ")) s.OutputSentence.clear();
}

}  // namespace kelvor
