#include "text/post_edit.h"

#include <algorithm>

#include "text/addresses.h"
#include "text/split_sentences.h"

namespace kelvor {

namespace {

constexpr Replacement kEnglishPhrases[] = {
#include "text/english_phrases.inc"
};

constexpr Replacement kSecondEnglishPhrases[] = {
#include "text/english_phrases_final.inc"
};

constexpr Replacement kFinnishPhrases[] = {
#include "text/finnish_phrases.inc"
};

// The English table is long enough that the windows get a turn after this
// many of its rows.
constexpr size_t kEnglishRowsBeforePause = 993;

// Upper-cases the first character; a sentence that opens with an address
// keeps it as typed.
void CapitaliseFirst(std::u16string& sentence) {
  if (sentence.empty() || IsWebOrMailAddress(Left(sentence, Find(sentence + u" ", u" ") - 1))) {
    return;
  }
  sentence[0] = UpperChar(sentence[0]);
}

void Apply(std::u16string& sentence, std::u16string_view key, std::u16string_view replacement) {
  sentence = ReplaceAll(sentence, key, replacement);
}

// The last token of the source sentence, "" when the arrays do not reach it.
std::u16string_view LastSourceToken(const State& s) {
  if (s.SourceTokenCount < 0 || static_cast<size_t>(s.SourceTokenCount) >= s.SourceTokens.size()) {
    return {};
  }
  return s.SourceTokens[static_cast<size_t>(s.SourceTokenCount)];
}

void RemoveEnding(std::u16string& sentence, std::u16string_view ending) {
  if (EndsWith(sentence, ending)) sentence.erase(sentence.size() - ending.size());
}

// The ends of the sentence: a lone full stop, a dangling "and", a stray mark,
// and the final mark the user typed. A mark the tokeniser supplied for a
// sentence typed without one is not shown.
void TidyEnd(const State& s, std::u16string& out) {
  if (out == u".") out = u"-";
  if (EndsWith(out, u" and.")) Apply(out, u" and.", u".");
  RemoveEnding(out, u" and");
  if (const size_t mark = out.find(u'\u00DB'); mark != std::u16string::npos) out[mark] = u'-';
  if (s.FinalMarkSupplied) return;
  for (std::u16string_view final_mark : {u".", u":"}) {
    if (LastSourceToken(s) == final_mark && !EndsWith(out, final_mark)) out += final_mark;
  }
}

// Whether the source sentence opens with a quote. The first word loses that
// quote on the way through and the driver puts it back after post-editing, so
// the first quote of the output is then a closing one.
bool SourceOpensWithQuote(const State& s) {
  if (s.SentenceIndex < 0 || static_cast<size_t>(s.SentenceIndex) >= s.SourceSentences.size()) {
    return false;
  }
  const std::u16string& source = s.SourceSentences[static_cast<size_t>(s.SentenceIndex)];
  return StartsWith(source, u"\"") || StartsWith(source, u"\u201C");
}

// When the first double quote of the sentence is followed by a blank, the
// quotes do not pair up with words and all of them go.
void DropLooseQuotes(const State& s, std::u16string& out) {
  if (SourceOpensWithQuote(s)) return;
  const size_t first = out.find(u'"');
  if (first != std::u16string::npos && first == out.find(u"\" ")) {
    out.erase(std::remove(out.begin(), out.end(), u'"'), out.end());
  }
}

}  // namespace

std::span<const Replacement> EnglishPhraseTable() { return kEnglishPhrases; }
std::span<const Replacement> SecondEnglishPhraseTable() { return kSecondEnglishPhrases; }
std::span<const Replacement> FinnishPhraseTable() { return kFinnishPhrases; }

void PostEditEnglishOutput(State& s) {
  std::u16string& out = s.OutputSentence;
  out = Trim(out);
  CapitaliseFirst(out);
  Apply(out, u"  ", u" ");
  if (EndsWith(out, u",")) out.back() = u'.';
  if (Contains(out, u" hurt ") && Contains(out, u"airspace")) Apply(out, u" hurt ", u" infringed ");
  // Runs of three or four blanks that the pass above left stand for a colon.
  Apply(out, u"  ", u": ");
  ApplyAll(out, {{u",,", u","},
                 {u",.", u"."},
                 {u"  ", u" "},
                 {u"^", u" "},
                 {u"in g ", u"ing "},
                 {u"Fsb", u"FSB"},
                 {u"fsb", u"FSB"},
                 {u" Are ", u" are "},
                 {u" Already ", u" already "},
                 {u" Against ", u" against "}});
  TidyEnd(s, out);
  if (!out.empty()) {
    CapitaliseFirst(out);
    DropLooseQuotes(s, out);
  }
  std::erase(out, u'\r');
  std::erase(out, u'\n');
  ApplyAll(out, {{u"  ", u" "}, {u" ,", u","}});
  if (Contains(out, u" dropped ") && Contains(out, u" income"))
    Apply(out, u" dropped ", u" calculated ");
  if ((Contains(out, u"doctor") || Contains(out, u"hospital")) && Contains(out, u"cut")) {
    Apply(out, u" cut", u" operation");
  }
  RemoveEnding(out, u" the");
  if (EndsWith(out, u" the.")) out.replace(out.size() - 5, 5, u".");
  Apply(out, u"\"s", u"'s");
  // The surname that a word-for-word translation turned into "Stone".
  if (!Contains(out, u" Stone age")) Apply(out, u" Stone ", u" Kivi ");

  const std::span<const Replacement> table = EnglishPhraseTable();
  ApplyAll(out, table.first(kEnglishRowsBeforePause));
  s.PumpEvents();
  ApplyAll(out, table.subspan(kEnglishRowsBeforePause));

  s.PumpEvents();
  PostEditEnglishOutput2(s);
  s.PumpEvents();
  Apply(out, u"\"\"", u"\".");
  RemoveEnding(out, u"'s");
  ReplaceTurnsWithTranslates(s);
  // The splitter's marks ("xx", the digit hyphen) must not reach the reader.
  out = UndoWordMarks(out);
}

void PostEditEnglishOutput2(State& s) { ApplyAll(s.OutputSentence, SecondEnglishPhraseTable()); }

void ReplaceTurnsWithTranslates(State& s) {
  std::u16string& out = s.OutputSentence;
  static constexpr std::u16string_view kTextWords[] = {u" sentence ", u" word ", u" document ",
                                                       u" text ",     u" page ", u" language "};
  const bool about_text = std::any_of(std::begin(kTextWords), std::end(kTextWords),
                                      [&](std::u16string_view w) { return Contains(out, w); });
  if (!about_text) return;
  if (Contains(Lower(out), u" turns "))
    ApplyAll(out, {{u" Turns ", u" Translates "}, {u" turns ", u" translates "}});
  if (Contains(Lower(out), u"turned ")) {
    ApplyAll(out, {{u" Turned ", u" Translated "}, {u" turned ", u" translated "}});
  }
}

void PostEditFinnishOutput(State& s) {
  std::u16string& out = s.OutputSentence;
  s.PumpEvents();
  out = Trim(out);
  CapitaliseFirst(out);
  Apply(out, u"  ", u" ");
  Apply(out, u"  ", u" ");
  ApplyAll(out, FinnishPhraseTable());
  // Rows that drop an English word left in the output (" for", " from")
  // leave its blanks behind; collapse them so no double blank shows.
  while (Contains(out, u"  ")) Apply(out, u"  ", u" ");
  // The splitter's marks ("xx", the digit hyphen) must not reach the reader.
  out = UndoWordMarks(out);
}

}  // namespace kelvor
