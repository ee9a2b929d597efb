#include "text/tokenise.h"

#include <algorithm>

#include "state/rule.h"
#include "text/escape_marks.h"
#include "text/replacements.h"
#include "text/split_sentences.h"
#include "text/tokeniser.h"

namespace kelvor {
namespace {

// Slots kept free at the end of the token arrays for the tokens one word can
// add (contractions, particles moved into place). When a sentence reaches
// them, the rest of its words travel on as one token instead of being lost,
// and the sentence is flagged as too long to translate.
constexpr int kSlotReserve = 64;

constexpr char16_t kLeftDoubleQuote = u'\u201C';

bool IsGlueLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || c == u'\u00E4' || c == u'\u00F6';
}

// A digit glued to a word ("kello5") gets a blank in front of it, at that
// place only.
std::u16string SeparateGluedDigits(std::u16string_view w) {
  std::u16string out;
  out.reserve(w.size() + 8);
  for (size_t i = 0; i < w.size(); ++i) {
    if (i > 0 && IsDigit(w[i]) && IsGlueLetter(w[i - 1])) out += u' ';
    out += w[i];
  }
  return out;
}

// The marks that end a typed sentence, a typed ellipsis among them.
constexpr std::u16string_view kSentenceMarks = u".!:;?\uE006";
static_assert(kSentenceMarks.back() == kEscapedEllipsis);

bool EndsInSentenceMark(std::u16string_view text) {
  return !text.empty() && Contains(kSentenceMarks, text.substr(text.size() - 1));
}

// Whether the user ended the sentence with a mark of their own, perhaps
// inside a closing quote or bracket ("Talo on iso.").
bool TypedFinalMark(std::u16string_view sentence) {
  size_t end = sentence.size();
  while (end > 0 && IsClosingMark(sentence[end - 1])) --end;
  return EndsInSentenceMark(sentence.substr(0, end)) || (end > 0 && IsFinalMark(sentence[end - 1]));
}

// The closing marks the rules read on a last word: a double quote and a
// bracket. One of them alone after the final mark is read as they read a
// quoted last word; any other run (a quote of another shape, a doubled or
// nested run) is left out of what the rules read, and the driver writes the
// typed run back.
bool IsKnownClosingMark(char16_t c) { return c == u'"' || c == u')' || c == u']'; }

// Whether a closing run of double quotes alone closes quotes that open
// inside the sentence, not at its front: the word loop reads such a quoted
// phrase as a pair, doubled quotes and all ('Tule ""koira haukkuu.""').
bool QuotesAPhraseInside(std::u16string_view sentence, std::u16string_view closing) {
  if (!std::all_of(closing.begin(), closing.end(), IsDoubleQuote)) return false;
  const size_t first = sentence.find_first_not_of(u' ');
  return first != std::u16string_view::npos && !IsQuoteOrBracket(sentence[first]);
}

// The run of opening marks that leads a sentence's first word (one that
// opens with a letter or a digit, "(65-vuotiaan …"), blanks before it aside;
// empty where no word follows the run.
OpeningRun LeadingMarks(std::u16string_view sentence) {
  const OpeningRun run = OpeningRunOf(sentence, false);
  if (run.end >= sentence.size() || !(IsLetter(sentence[run.end]) || IsDigit(sentence[run.end]))) {
    return {run.first, run.first, {}};
  }
  return run;
}

// The leading runs the rules read on a first word: one opening bracket, or
// double quotes (whose partners the driver's quote rules put back).
bool IsReadOpeningRun(std::u16string_view marks) {
  if (marks.size() == 1 && (marks[0] == u'(' || marks[0] == u'[')) return true;
  return std::all_of(marks.begin(), marks.end(), IsDoubleQuote);
}

// The mark that closes what an opening quote or bracket opens: the same
// mark for a quote typed alike on both sides ('"', "'", "»", "”", "’").
char16_t PartnerOf(char16_t c) {
  switch (c) {
    case u'(': return u')';
    case u'[': return u']';
    case u'{': return u'}';
    case u'\u201C':
    case u'\u201E': return u'\u201D';
    case u'\u2018':
    case u'\u201A': return u'\u2019';
    case u'\u00AB': return u'\u00BB';
    default: return c;
  }
}

// Whether `text` holds as many of `close` as of `open`, each `close` after
// its `open`: a mark of the pair outside `text` pairs with none inside it.
// A quote typed alike on both sides pairs when it stands an even number of
// times; an apostrophe between two letters ("it's") is no quote.
// Double quotes of every shape count alike: the cleaning makes a closing
// one plain, and Finnish opens and closes with "”".
bool PairsWithin(std::u16string_view text, char16_t open, char16_t close) {
  if (IsDoubleQuote(open) && IsDoubleQuote(close)) {
    return std::count_if(text.begin(), text.end(), IsDoubleQuote) % 2 == 0;
  }
  int depth = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    const char16_t c = text[k];
    if (c != open && c != close) continue;
    if (IsApostropheInWord(text, k)) continue;
    if (open == close) {
      depth = 1 - depth;
    } else if (c == open) {
      ++depth;
    } else if (--depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

// Whether the run of opening marks at the front of `read` opens the
// sentence as a whole: what follows the run closes none of its marks (each
// kind asked once).
// A run of double quotes alone stays: the join rules already put an
// opening quote before the first word, whose slot it leaves as it was.
bool OpensWholeSentence(std::u16string_view read, const OpeningRun& run) {
  if (std::all_of(run.marks.begin(), run.marks.end(), IsDoubleQuote)) return false;
  const std::u16string_view rest = read.substr(run.end);
  std::u16string asked;
  for (const char16_t c : run.marks) {
    if (asked.find(c) != std::u16string::npos) continue;
    if (!PairsWithin(rest, c, PartnerOf(c))) return false;
    asked += c;
  }
  return true;
}

// Whether a run of closing marks after the sentence's final mark closes the
// sentence as a whole: the sentence `read` before it, without the opening
// run at its front, opens none of them.
bool ClosesWholeSentence(std::u16string_view read, std::u16string_view closing) {
  const OpeningRun run = LeadingMarks(read);
  const std::u16string_view body = read.substr(run.end);
  // The mark in the body that the closing mark would close: a bracket's
  // opening one, a quote's opening shape where the body holds it, else the
  // closing mark itself (a quote typed alike on both sides).
  const auto opener_in_body = [&](char16_t c) {
    for (const char16_t o : {u'(', u'[', u'{', u'\u201C', u'\u201E', u'\u2018', u'\u201A', u'\u00AB'}) {
      if (PartnerOf(o) == c && (o == u'(' || o == u'[' || o == u'{' || Contains(body, std::u16string_view(&o, 1)))) {
        return o;
      }
    }
    return c;
  };
  std::u16string asked;
  for (const char16_t c : closing) {
    if (asked.find(c) != std::u16string::npos) continue;
    if (!PairsWithin(body, opener_in_body(c), c)) return false;
    asked += c;
  }
  return true;
}

// Whether a closing mark closes what an opening one opens.
bool ClosesWhatOpens(char16_t open, char16_t close) {
  return PartnerOf(open) == close || (IsDoubleQuote(open) && IsDoubleQuote(close));
}

// A sentence wrapped whole in quotes or brackets, with no final mark inside
// the closing ones: [opening, closing) is the sentence inside the outer
// pairs that wrap it (those of "(Hän sanoi “ei”)" are "(" and ")"); {0, 0}
// for any other sentence.
struct WholeWrap {
  size_t opening = 0;
  size_t closing = 0;
};
WholeWrap WrapWithoutFinalMark(std::u16string_view sentence) {
  const OpeningRun run = LeadingMarks(sentence);
  size_t end = sentence.size();
  while (end > run.end && sentence[end - 1] == u' ') --end;
  // The outer marks that mirror each other, then those of them whose kind
  // pairs within what the mirrored marks hold: the mirrored marks inside a
  // pair pair among themselves, so what they hold decides for every pair,
  // and each kind is asked once (a run of a thousand brackets costs one
  // reading).
  size_t mirrored = 0;
  while (mirrored < run.marks.size() && end - 1 - mirrored >= run.end &&
         ClosesWhatOpens(run.marks[mirrored], sentence[end - 1 - mirrored])) {
    ++mirrored;
  }
  const std::u16string_view held =
      sentence.substr(run.first + mirrored, end - mirrored - (run.first + mirrored));
  std::u16string asked;
  std::u16string pairing;
  size_t k = 0;
  for (; k < mirrored; ++k) {
    const char16_t open = run.marks[k];
    const size_t at = asked.find(open);
    if (at == std::u16string::npos) {
      asked += open;
      pairing += PairsWithin(held, open, PartnerOf(open)) ? u'y' : u'n';
    }
    if (pairing[at == std::u16string::npos ? pairing.size() - 1 : at] != u'y') break;
  }
  if (k == 0) return {};
  const size_t inner_end = end - k;
  size_t last = inner_end;
  while (last > run.end && IsClosingMark(sentence[last - 1])) --last;
  // A word or phrase in small letters in brackets is no sentence ("(talo)").
  if (last == run.first + k || IsFinalMark(sentence[last - 1]) || sentence[last - 1] == u' ' ||
      !BeginsWithCapital(sentence.substr(run.end))) {
    return {};
  }
  return {run.first + k, inner_end};
}

// The cleaning of the working copy before it is split into words.
std::u16string CleanWorkingCopy(std::u16string w) {
  ApplyAll(w, {{u"(siirryt", u" (siirryt"},
               {u" \"", u", \""},
               {u"\u0161", u"s"},
               {u"\u2019", u"'"},
               {u"*", u" "},
               {u"( ", u"("},
               {u" )", u")"},
               {u" do have ", u" have "},
               {u" does have ", u" has "},
               {u" did have ", u" had "},
               {u"A-studiossa", u"a-studiossa"},
               {u"can't", u"cannot"},
               {u"i'm", u"i am"},
               {u"I'm", u"i am"},
               {u"[", u"("},
               {u"]", u")"},
               {u"vihr.", u"vihr"},
               {u"kesk.", u"kesk"},
               {u" .", u"."},
               {u" :", u":"}});
  w = SeparateGluedDigits(w);
  const long plus = Find(w, u"+");
  if (plus > 1 && IsGlueLetter(w[static_cast<size_t>(plus - 2)])) w = ReplaceAll(w, u"+", u" + ");
  ApplyAll(w, {{u"  ", u" "},
               {u"won't", u"will not"},
               {u"n't", u" not"},
               {u" ?", u"?"},
               {u"\n", u""},
               {u"ei koskaan ole ollut", u"ei ole ollut koskaan"},
               {u" has had ", u" had "},
               {u" have had ", u" had "},
               {u" had had ", u" had "}});
  if (Contains(w, u" syytteeseen") && Contains(w, u" asettaa ")) {
    w = ReplaceAll(w, u"syytteeseen", u"");
    w = ReplaceAll(w, u" asettaa ", u" asettaa syytteeseen ");
  }
  // A final comma (a letter's greeting line) ends the tokens itself: a full
  // stop after it would push it out, as a word keeps one trailing mark.
  if (EndsInSentenceMark(w) || EndsWith(w, u",")) return w;
  // A closing quote keeps its place before the added full stop, as the
  // splitter keeps it before a typed one. (A sentence that opens with the
  // quote loses both: the first word's quotes are taken out.)
  if (EndsWith(w, u"\"") && !EndsWith(w, u" \"") && !StartsWith(w, u"\"")) {
    w.insert(w.size() - 1, 1, u' ');
  }
  w += u".";
  return w;
}

// Whether a dash typed against a word, held between blanks
// (kHeldGluedDash), stands after the blank at `at`.
bool HeldGluedDashAfterBlank(std::u16string_view text, size_t at) {
  return at + 2 < text.size() && text[at] == u' ' && IsHeldGluedDash(text[at + 1]) && text[at + 2] == u' ';
}

// The working copy as the rules read it, with each comma that stands for a
// typed hyphen still its stand-in.
std::u16string CleanWithHyphenCommas(std::u16string_view sentence) {
  std::u16string text = ReplaceAll(sentence, u" - ", std::u16string(1, kHyphenComma) + u" ");
  ReplaceAllIn(text, u" " + std::u16string(1, kHeldEmDash) + u" ",
               std::u16string(1, kEmDashComma) + u" ");
  ReplaceAllIn(text, u" -- ", std::u16string(1, kDoubleHyphenComma) + u" ");
  // A dash typed against a word, held between blanks, is its own stand-in.
  for (size_t at = text.find(u' '); at != std::u16string::npos; at = text.find(u' ', at + 1)) {
    if (HeldGluedDashAfterBlank(text, at)) text.erase(at, 1);
  }
  return CleanWorkingCopy(std::move(text));
}

bool IsDashComma(char16_t c) {
  return c == kHyphenComma || c == kEmDashComma || c == kDoubleHyphenComma || IsHeldGluedDash(c);
}

// Blanks and tabs separate words.
constexpr std::u16string_view kBlanksAndTabs = u" \t";
// So do, where the sentence holds one, the control characters other than
// the line ends (a NUL, a bell, a form feed, an escape).
constexpr char16_t kWordSeparatorChars[] = {
    u' ',    u'\t',   u'\x00', u'\x01', u'\x02', u'\x03', u'\x04', u'\x05', u'\x06',
    u'\x07', u'\x08', u'\x0B', u'\x0C', u'\x0E', u'\x0F', u'\x10', u'\x11', u'\x12',
    u'\x13', u'\x14', u'\x15', u'\x16', u'\x17', u'\x18', u'\x19', u'\x1A', u'\x1B',
    u'\x1C', u'\x1D', u'\x1E', u'\x1F'};
constexpr std::u16string_view kBlanksTabsAndControls(kWordSeparatorChars,
                                                      std::size(kWordSeparatorChars));

// The words between the blanks. A tab separates words too (text pasted from
// a table): a run of blanks and tabs with a tab in it is one separator, whose
// tabs are kept in tabs at the word before it; so are the control
// characters among `separators`.
std::vector<std::u16string> SplitAtBlanks(const std::u16string& w,
                                          std::vector<std::u16string>& tabs,
                                          std::u16string_view separators) {
  std::vector<std::u16string> words;
  tabs.clear();
  // The separators are blanks and tabs, and perhaps control characters: a
  // character is tested against the list only when it is one.
  const bool controls = separators.size() > kBlanksAndTabs.size();
  const auto separates = [&](char16_t c) {
    return c == u' ' || c == u'\t' ||
           (controls && c < u' ' && separators.find(c) != std::u16string_view::npos);
  };
  size_t start = 0;
  for (;;) {
    size_t blank = start;
    while (blank < w.size() && !separates(w[blank])) ++blank;
    if (blank == w.size()) {
      words.emplace_back(w, start);
      tabs.emplace_back();
      return words;
    }
    words.emplace_back(w, start, blank - start);
    size_t end = blank;
    bool tab = false;
    bool control = false;
    for (; end < w.size() && separates(w[end]); ++end) {
      if (w[end] == u'\t') {
        tab = true;
      } else if (w[end] != u' ') {
        control = true;
      }
    }
    if (control) {
      // A run that holds a control character comes back whole, its blanks
      // with it ("Koira<BEL> haukkuu." lost the blank).
      tabs.emplace_back(w, blank, end - blank);
      start = end;
    } else if (tab) {
      // A run of blanks and tabs keeps its tabs alone.
      std::u16string run;
      for (size_t k = blank; k < end; ++k) {
        if (w[k] == u'\t') run += u'\t';
      }
      tabs.push_back(std::move(run));
      start = end;
    } else {
      // Blanks alone: the next word starts after the first of them.
      tabs.emplace_back();
      start = blank + 1;
    }
  }
}

// The blanks, tabs and byte-order mark around a sentence.
constexpr std::u16string_view kAroundSentence = u" \t\uFEFF";

bool IsControlOtherThanLineEnd(char16_t c) {
  return c < u' ' && c != u'\t' && c != u'\n' && c != u'\r';
}

// The sentence without the blanks and tabs around it (and the characters of
// `also`). An indenting tab stays in the layout copy outside the sentence, so
// the translation keeps it; so does a byte-order mark that a file put at the
// front of the text, which would otherwise stick to the first word.
std::u16string TrimBlanksAndTabs(std::u16string_view sentence, std::u16string_view also) {
  const std::u16string around = std::u16string(kAroundSentence) + std::u16string(also);
  const size_t first = sentence.find_first_not_of(around);
  if (first == std::u16string_view::npos) return {};
  const size_t last = sentence.find_last_not_of(around);
  return std::u16string(sentence.substr(first, last - first + 1));
}

// The opening marks of a sentence that its first word would keep glued to it.
constexpr std::u16string_view kOpeningMarksLeftOutside = u"\u2018\u2019\u201A\u00AB\u00BB{\uE00F\uE0F2";
static_assert(IsEmphasisMark(kOpeningMarksLeftOutside[kOpeningMarksLeftOutside.size() - 2]) &&
              IsEmphasisMark(kOpeningMarksLeftOutside.back()));

// The sentence goes on from a typed ellipsis that opened it: no capital
// where none was typed.
void MarkSentenceGoesOn(State& s) {
  const auto i = static_cast<size_t>(std::max(s.SentenceIndex, 0));
  if (s.SentenceGoesOn.size() <= i) s.SentenceGoesOn.resize(i + 1, false);
  s.SentenceGoesOn[i] = true;
}

// Phase A: the sentence in place, the sentence state and the caret. Returns
// false when the sentence is empty.
bool PrepareSentence(State& s, std::u16string& sentence) {
  // Added: a control character that opens or closes a sentence stays outside
  // it with the blanks, so the first word is read as one ("<SOH>Talo on iso."
  // lost its article).
  const RuleAct act90068 = Rule(s, "TokeniseSentence", 90068, [&] {
    return !sentence.empty() &&
           (IsControlOtherThanLineEnd(sentence.front()) || IsControlOtherThanLineEnd(sentence.back()));
  });
  sentence = TrimBlanksAndTabs(
      sentence, act90068 ? kBlanksTabsAndControls.substr(kBlanksAndTabs.size()) : std::u16string_view());
  sentence = ReplaceAll(sentence, u"  ", u" ");
  sentence = ReplaceAll(sentence, u"\":", u"\"");
  s.SourceTokenCount = 0;
  s.FinalMarkSupplied = false;
  s.ClosingRunLeftOut = false;
  s.OpeningRunLeftOut = false;
  s.SentenceTooLong = false;
  s.OutputSentence.clear();
  s.CodeString.clear();
  s.MarkString.assign(kMarkLength, u' ');
  s.MarkWrittenEnd = 0;
  // The sentences stand in the working text in order: the search starts at
  // the caret, so that it does not grow with the length of the text.
  const long p = Find(s.WorkingText, sentence, std::max<long>(s.SelectionMark, 1));
  if (p > s.SelectionMark) {
    s.host->FocusPane(s.SourceBoxIndex, p, 0);
    s.SelectionMark = static_cast<int>(p);
  }
  sentence = Trim(sentence);
  if (EndsWith(sentence, u" :")) sentence.erase(sentence.size() - 2, 1);
  if (sentence.empty()) return false;
  s.PumpEvents();
  if (StartsWith(sentence, u"- ")) sentence.erase(0, 2);
  if (StartsWith(sentence, u"'")) sentence.erase(0, 1);
  // Added: a sentence typed without a final mark inside closing marks, wrapped whole in quotes or brackets, is read without them, which stay in the layout copy around the translation as the marks above do ("(Iron Sky 2 is now the most expensive Finnish film)" gave "(Rauta Sky 2 on nyt kallein Suomalainen elokuva)", now "(Rauta Taivas 2 on nyt kallein Suomalainen elokuva)"); it is asked before an opening guillemet, brace or typographic single quote is taken off below, so that the closing one goes too ("«Miljoonatalo ja menestyvä yritys»" gave "«Company prosperous Million House and»").
  const WholeWrap wrap = WrapWithoutFinalMark(sentence);
  if (auto act90082 = Rule(s, "TokeniseSentence", 90082, [&] { return wrap.opening > 0; })) {
    sentence = Trim(sentence.substr(wrap.opening, wrap.closing - wrap.opening));
  }
  // Departs from taking off a straight opening quote alone: a typographic or
  // low-9 single quote, a guillemet, a brace or a typed asterisk that opens
  // the sentence is taken off too, and stays in the layout copy before the
  // translation ("’Tule’! Koira haukkuu." gave "Come'! The dog barks.",
  // "«I was lucky». He saw some things." "« Olin onnekas». Hän näki asioita.").
  // A blank typed after them stays outside with them ("* Tule." gave "*Come.").
  const size_t opening = sentence.find_first_not_of(kOpeningMarksLeftOutside);
  if (auto act90076 = Rule(s, "TokeniseSentence", 90076, [&] {
        return opening > 0 && opening != std::u16string::npos;
      })) {
    sentence.erase(0, std::min(sentence.find_first_not_of(u' ', opening), sentence.size()));
  }
  // Added: an ellipsis that opens the sentence against its first word stays outside it too, so that the word is read alone ("...and then he left." gave "...and sitten hän lähti.", now "...ja sitten hän lähti.").
  if (auto act90079 = Rule(s, "TokeniseSentence", 90079, [&] {
        return sentence.size() > 1 &&
               IsTypedEllipsis(sentence[0]) && IsLetter(sentence[1]);
      })) {
    sentence.erase(0, 1);
    // The sentence goes on from the ellipsis: no capital where none was typed.
    MarkSentenceGoesOn(s);
  }
  const size_t after_blanks = sentence.size() > 2 && IsTypedEllipsis(sentence[0]) && sentence[1] == u' '
                                  ? sentence.find_first_not_of(u' ', 1)
                                  : std::u16string::npos;
  // Added: an ellipsis that opens the sentence before a blank stays outside it too, with the blank, so that no word is read where it stood and the sentence reads as typed without it ("... Me olimme kotona." gave "... To we were home.", now "... We were home."; "... Koira oli kotona." gave "... Dog was home.", now "... The dog was home.").
  if (auto act90133 = Rule(s, "TokeniseSentence", 90133, [&] {
        return after_blanks != std::u16string::npos && IsLetter(sentence[after_blanks]);
      })) {
    sentence.erase(0, after_blanks);
    MarkSentenceGoesOn(s);
  }
  return true;
}

// Per word of the working copy (split as SplitAtBlanks splits it, with the
// commas of dashes still their stand-ins), whether it ends in a typed comma
// and the comma the cleaning writes before the opening quote of the next
// ('"kissa", "koira"' is cleaned to '"kissa",, "koira"'); empty when no
// word does.
std::vector<bool> WordsEndingInTypedCommaBeforeQuote(const std::u16string& marked,
                                                     std::u16string_view separators) {
  if (marked.find(u",, \"") == std::u16string::npos) return {};
  std::vector<std::u16string> tabs;
  const std::vector<std::u16string> words = SplitAtBlanks(marked, tabs, separators);
  std::vector<bool> typed(words.size(), false);
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    typed[i] = EndsWith(words[i], u",,") && StartsWith(words[i + 1], u"\"");
  }
  return typed;
}

// The separator after the word: a leading punctuation mark of the word
// moves into the separator before it, then the new separator is written.
void EndWord(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  if (n > 1) {
    const std::u16string_view first = t.TV(n).substr(0, 1);
    if (!first.empty() && Contains(s.PunctuationMarks, first)) {
      const std::u16string word = t.T(n);
      t.Set(n - 1, t.T(n - 1) + word.substr(0, 1));
      t.Set(n, word.substr(1));
    }
  }
  ++n;
  const bool quote_kept =
      t.QuoteSeparatorSlot == n && (t.TV(n) == u"\" " || t.TV(n) == u"\"" + t.Gap);
  if (!quote_kept) t.Set(n, t.FinalSeparator());
  // Departs from the kept quote alone: a mark the word gave its separator
  // after the closing quote came off it (a comma typed before the quote)
  // goes before the quote ('"Talo on iso," hän sanoi.' lost its comma).
  const std::u16string mark = Trim(t.FinalSeparator());
  if (auto act90061 = quote_kept ? Rule(s, "TokeniseSentence", 90061, [&] {
        return !mark.empty() && mark.find_first_of(u" \t\"") == std::u16string::npos;
      }) : RuleNotTried()) {
    t.Set(n, mark + u"\" ");
  }
  if (TrimView(t.T(n)) == u",") {
    t.p.NegationPosition = 0;
    t.p.PendingVerbPosition = 0;
  }
}

void CloseSentence(Tokeniser& t) {
  int& n = t.n;
  if (StartsWith(t.T(1), std::u16string(1, kLeftDoubleQuote))) t.Set(1, Mid(t.T(1), 2));
  t.Set(n, Trim(t.T(n)));
  const auto dash_or_arrow = [](std::u16string_view marks) {
    return !marks.empty() && marks.find_first_not_of(u"-=>") == std::u16string_view::npos;
  };
  std::u16string_view typed_last =
      t.SplitWords.empty() ? std::u16string_view() : std::u16string_view(t.SplitWords.back());
  if (typed_last.ends_with(u'.')) typed_last.remove_suffix(1);
  // Departs from dropping the last word below where it was a dash or an
  // arrow typed at the end ("->", "--", "=>"), which the word gave the separator
  // before it and the stop would overwrite: the slots stay, the separator
  // holding the marks as typed ("See the attachment ->" gave "Näe liite",
  // now "Näe liite ->").
  if (auto act90091 = n >= 3 && t.TV(n) == u"." && t.T(n - 1).empty()
                          ? Rule(t.s, "TokeniseSentence", 90091, [&] {
                              return dash_or_arrow(TrimView(t.T(n - 2))) && dash_or_arrow(typed_last);
                            })
                          : RuleNotTried()) {
    t.Set(n - 2, u" " + std::u16string(typed_last));
    return;
  }
  // A last word that held only marks (a closing quote and the full stop, or
  // a lone full stop that the cleaning left behind) is dropped, and the
  // sentence ends with the full stop after the word before it; a closing
  // quote goes with it only when the sentence had one.
  if (n >= 2 && t.TV(n) == u"." && t.T(n - 1).empty()) {
    const bool quoted = !t.SplitWords.empty() && StartsWith(t.SplitWords.back(), u"\"");
    n -= 2;
    t.Set(n, quoted ? u"\"." : u".");
  }
}

// Whether the marks of emphasis of the sentence's separators and its last
// token pair up: each run that opens a word (after the blank) with a run of
// the same marks that closes a later one (before a blank, or in the last
// token), and each closing run with an opening one before it, or with the
// opening marks left outside the sentence where it closes the first word; a
// lone asterisk ("some* things") pairs with none.
bool EmphasisInPairs(const State& s) {
  std::vector<std::u16string> open;
  for (int k = 2; k <= s.SourceTokenCount; k += 2) {
    const std::u16string& token = s.tokenRef(k);
    const size_t blank = token.find(u' ');
    for (size_t at = 0; at < token.size();) {
      if (!IsEmphasisMark(token[at])) {
        ++at;
        continue;
      }
      size_t end = at;
      while (end < token.size() && token[end] == token[at]) ++end;
      const std::u16string run = token.substr(at, end - at);
      const bool opening = blank != std::u16string::npos && at > blank && k < s.SourceTokenCount;
      if (opening) {
        open.push_back(run);
      } else if (!open.empty() && open.back() == run) {
        open.pop_back();
      } else if (k != 2) {
        return false;
      }
      at = end;
    }
  }
  return open.empty();
}

// Whether the word at a token position, were it in marks, would be a letter:
// a single character, but the English pronoun "I".
bool IsLetterInMarks(const State& s, int i) {
  const std::u16string_view word = TrimView(s.tokenRef(i));
  return word.size() == 1 && !(s.EnglishSource() && word == u"I");
}

// A separator of one blank and marks of emphasis between two words
// ("koira _haukkuu_") is held (HeldEmphasisSeparators) and the rules read the
// blank; the word loop writes the marks back once the word after it is done.
// Marks around a single character stay in their separator: a letter in marks
// is that letter ("Type *B* and press enter."), which the rules tell from
// the article "A" by the marks (the English "I" is the pronoun); so do the
// marks of a sentence where a mark stands alone ("some* things").
void ReadEmphasisBetweenWordsAsBlanks(State& s) {
  s.HeldEmphasisSeparators.assign(static_cast<size_t>(std::max(s.SourceTokenCount, 0)) + 1, std::u16string());
  if (!EmphasisInPairs(s)) return;
  for (int i = 2; i + 1 <= s.SourceTokenCount; i += 2) {
    const std::u16string& separator = s.tokenRef(i);
    if (separator.size() < 2) continue;
    // Added: marks of emphasis between two words are read as the blank they stand beside, so the words are translated as on the bare line and the marks come back around them ("Iso koira _haukkuu_ pihalla." gave "Big dog _barks_ on the yard.", now "The big dog _is barking_ on the yard."; "She bought a _new_ car." gave "Hän osti _uuden_ auto.", now "Hän osti _uuden_ auton.").
    if (auto act90123 = Rule(s, "TokeniseSentence", 90123, [&] {
          const size_t blank = separator.find(u' ');
          return IsBlankAndEmphasis(separator) && !TrimView(s.tokenRef(i - 1)).empty() &&
                 !TrimView(s.tokenRef(i + 1)).empty() && (blank == 0 || !IsLetterInMarks(s, i - 1)) &&
                 (blank + 1 == separator.size() || !IsLetterInMarks(s, i + 1));
        })) {
      s.HeldEmphasisSeparators[static_cast<size_t>(i)] = separator;
      s.setTokenAt(i, u" ");
    }
  }
}

// Stores what is left of an over-long sentence as one token, so that the
// words reach the output unchanged instead of being dropped.
void StoreRemainder(Tokeniser& t, size_t from) {
  std::u16string rest;
  for (size_t i = from; i < t.SplitWords.size(); ++i) {
    if (!rest.empty()) rest += u' ';
    rest += t.SplitWords[i];
  }
  ++t.n;
  t.Set(t.n, Trim(rest));
  ++t.n;
  t.Set(t.n, u" ");
}

}  // namespace

bool HasDashBetweenBlanks(std::u16string_view sentence) {
  const auto held_glued = [&] {
    for (size_t at = sentence.find(u' '); at != std::u16string_view::npos; at = sentence.find(u' ', at + 1)) {
      if (HeldGluedDashAfterBlank(sentence, at)) return true;
    }
    return false;
  };
  return Contains(sentence, u" - ") ||
         Contains(sentence, u" " + std::u16string(1, kHeldEmDash) + u" ") ||
         Contains(sentence, u" -- ") || held_glued();
}

bool StandsBeforeQuote(std::u16string_view text, size_t at) {
  const size_t next = text.find_first_not_of(u' ', at + 1);
  return next != std::u16string_view::npos && text[next] == u'"';
}

TypedMarks TypedMarksOf(std::u16string_view sentence) {
  TypedMarks marks;
  // Without a dash between blanks every comma is the typed one.
  if (HasDashBetweenBlanks(sentence)) {
    const std::u16string cleaned = CleanWithHyphenCommas(sentence);
    const auto blanks = static_cast<double>(std::max<ptrdiff_t>(
        1, std::count(cleaned.begin(), cleaned.end(), u' ')));
    size_t blanks_before = 0;
    for (size_t at = 0; at < cleaned.size(); ++at) {
      const char16_t c = cleaned[at];
      const size_t listed = marks.commas.size();
      if (c == u' ') ++blanks_before;
      if (c == u',' || c == kHyphenComma) marks.commas += c == u',' ? u',' : u'-';
      if (c == kEmDashComma) marks.commas += u'\u2014';
      if (c == kDoubleHyphenComma || IsHeldGluedDash(c)) marks.commas += c;
      if (marks.commas.size() > listed) {
        marks.comma_places.push_back(static_cast<double>(blanks_before) / blanks);
        marks.comma_before_quote.push_back(StandsBeforeQuote(cleaned, at));
      }
    }
  }
  for (const char16_t c : sentence) {
    if (c == u'(' || c == u'[') marks.opening += c;
    if (c == u')' || c == u']') marks.closing += c;
    if (c == kDigitHyphenMark) marks.digit_dashes += u'-';
    if (c == kDigitEnDash) marks.digit_dashes += u'\u2013';
  }
  return marks;
}

void Tokeniser::Drop() {
  if (n < 3) {
    Set(n, u"");
    return;
  }
  const std::u16string before = T(n - 1);
  if (!TrimView(before).empty()) {
    CarriedSeparator =
        CarriedSeparator.empty() ? before : TrimRight(before) + TrimLeft(CarriedSeparator);
  }
  n -= 2;
  // A position saved for the dropped word would name the slot that the next
  // word takes; a later join there would overwrite that word.
  for (int SavedPositions::*position : kAllSavedPositions) {
    if (p.*position > n) p.*position = 0;
  }
  for (int* position : {&s.JoinPosition, &s.JoinPosition2, &s.OllaPosition}) {
    if (*position > n) *position = 0;
  }
}

void Tokeniser::JoinAt(int& position, std::u16string_view text) {
  Set(position, text);
  Drop();
  position = 0;
}

void Tokeniser::Expand(std::u16string_view first, std::u16string_view second,
                       std::u16string_view separator) {
  Set(n, first);
  ++n;
  Set(n, separator);
  ++n;
  Set(n, second);
}

void Tokeniser::SetLeadingSeparator(char16_t mark) {
  const std::u16string before = T(n - 1);
  const std::u16string mark_text(1, mark);
  // Added: a tab typed before the word stays right before its mark, as the
  // blank would ("Auto<TAB>(uusi)" gave "Car<TAB> (new)").
  if (auto act90077 = Rule(s, "TokeniseSentence", 90077, [&] {
        return EndsWith(TrimRight(before), u"\t") && !EndsWith(TrimRight(before), mark_text);
      })) {
    Set(n - 1, TrimRight(before) + mark_text);
    return;
  }
  // Added: a mark typed against an opening mark the word already gave away stays against it, with no blank between the two ("She ({says}) it." gave "Hän ( {sanoi}) sen.", now "Hän ({sanoi}) sen.").
  if (auto act90081 = Rule(s, "TokeniseSentence", 90081, [&] {
        return !before.empty() && before.back() != mark &&
               kWordOpeningMarks.find(before.back()) != std::u16string_view::npos;
      })) {
    Set(n - 1, before + mark_text);
    return;
  }
  if (TrimView(before).empty()) {
    Set(n - 1, u" " + mark_text);
  } else if (!EndsWith(TrimRight(before), mark_text)) {
    Set(n - 1, TrimRight(before) + u" " + mark_text);
  }
}

void Tokeniser::SetTrailingSeparator(char16_t mark) {
  const std::u16string before = T(n - 1);
  const std::u16string mark_text(1, mark);
  if (TrimView(before).empty()) {
    Set(n - 1, mark_text + u" ");
  } else if (!StartsWith(TrimLeft(before), mark_text)) {
    Set(n - 1, mark_text + u" " + TrimLeft(before));
  }
}

void Tokeniser::MoveTrailingMarkToSeparator(char16_t mark) {
  Separator = std::u16string(1, mark) + Gap;
  s.WorkingText.PushFront(mark);
}

std::u16string Tokeniser::FinalSeparator() const {
  if (CarriedSeparator.empty()) return Separator;
  if (TrimView(Separator).empty()) return CarriedSeparator;
  return TrimRight(CarriedSeparator) + TrimLeft(Separator);
}

void TokeniseSentence(State& s) {
  Tokeniser t(s);
  // A sentence index outside the list is an empty sentence.
  std::u16string none;
  const bool listed =
      s.SentenceIndex >= 0 && static_cast<size_t>(s.SentenceIndex) < s.SourceSentences.size();
  std::u16string& sentence =
      listed ? s.SourceSentences[static_cast<size_t>(s.SentenceIndex)] : none;
  if (!PrepareSentence(s, sentence)) return;

  // The cleaning gives every sentence a final mark; one the user did not type
  // is no part of the translation.
  s.FinalMarkSupplied = !TypedFinalMark(sentence);
  // An en dash the splitter held between two words is read as the hyphen
  // it writes for any other.
  std::u16string read = sentence;
  std::replace(read.begin(), read.end(), kWordEnDash, u'-');
  // Added: a sentence that ends with its mark inside closing quotes or
  // brackets ('"Tule!"', "(Se oli hyvä.)") is read with the mark after them,
  // as the rules read a quoted last word, and without the closing marks the
  // rules do not read ("«Tule.»"); the driver puts the mark back inside and
  // the typed run after it.
  const MarkInsideClosing inside = FinalMarkInsideClosing(sentence);
  if (auto act90064 = Rule(s, "TokeniseSentence", 90064, [&] { return inside.mark != 0; })) {
    read.resize(read.size() - inside.closing.size() - 1);
    // A run that closes the sentence as a whole ("(The girls went home.)",
    // '"Where are you?"') is left out too, so that the sentence is read as
    // it is bare: its final mark last, the question mark of a question
    // among them.
    const bool whole = ClosesWholeSentence(read, inside.closing);
    if (((inside.closing.size() == 1 && IsKnownClosingMark(inside.closing[0])) ||
         QuotesAPhraseInside(sentence, inside.closing)) &&
        !whole) {
      read += inside.closing;
    }
    s.ClosingRunLeftOut = whole;
    read += inside.mark;
  }
  // Added: a sentence in quotes or brackets the rules do not read on a first word, its final mark inside them, is read without the opening ones, and the driver writes the typed run back ("‘Tule!’ Koira haukkuu." gave "‘Tule!’ The dog barks.", now "‘Come!’ The dog barks."); so is one whose opening run opens the sentence as a whole, whatever the marks ("(The girls went home.)" gave "(Tyttöjä meni kotiin.)", now "(Tytöt menivät kotiin.)").
  if (auto act90070 = Rule(s, "TokeniseSentence", 90070, [&] {
        const OpeningRun run = LeadingMarks(read);
        return run.end > run.first &&
               ((inside.mark != 0 && !IsReadOpeningRun(run.marks)) ||
                (TypedFinalMark(sentence) && OpensWholeSentence(read, run)));
      })) {
    const OpeningRun run = LeadingMarks(read);
    read.erase(run.first, run.end - run.first);
    s.OpeningRunLeftOut = true;
  }
  // Added: a final ellipsis typed as one character is read as one typed as three full stops, which the rules keep; the driver writes it back ("Tule…" gave "Come.", now "Come…").
  if (auto act90069 = Rule(s, "TokeniseSentence", 90069,
                           [&] { return EndsWith(read, u"\u2026"); })) {
    read.back() = kEscapedEllipsis;
  }
  // Departs from the splitter's row that wrote a hyphen between blanks as a
  // comma in the whole text: the working copy gets the comma the rules read,
  // and the sentence keeps the hyphen for the output (see TypedMarksOf).
  std::u16string working = CleanWorkingCopy(read);
  // The working copy with the commas of dashes still their stand-ins.
  std::u16string marked;
  // An em dash or a double hyphen between blanks is read so as well (the
  // splitter's rows dropped the dash: "He came — and left" lost both).
  if (auto act90060 = Rule(s, "TokeniseSentence", 90060, [&] { return HasDashBetweenBlanks(sentence); })) {
    working = CleanWithHyphenCommas(read);
    marked = working;
    std::replace_if(working.begin(), working.end(), IsDashComma, u',');
  }
  // Added: a control character typed between two words separates them and
  // comes back in their separator, as a tab does ("Hän<NUL>meni" had made
  // one unknown word of two, and the subject was lost).
  const RuleAct act90067 = Rule(s, "TokeniseSentence", 90067, [&] {
    return working.find_first_of(kBlanksTabsAndControls.substr(kBlanksAndTabs.size())) !=
           std::u16string::npos;
  });
  t.SplitWords =
      SplitAtBlanks(working, t.SplitTabs, act90067 ? kBlanksTabsAndControls : kBlanksAndTabs);
  t.TypedCommaWords = WordsEndingInTypedCommaBeforeQuote(
      marked.empty() ? working : marked, act90067 ? kBlanksTabsAndControls : kBlanksAndTabs);
  s.JoinPosition = 0;
  s.JoinPosition2 = 0;
  s.OllaPosition = 0;

  const size_t first = t.SplitWords[0] == u")" ? 1 : 0;
  for (size_t i = first; i < t.SplitWords.size(); ++i) {
    if (t.n + 1 > kSlotCount - kSlotReserve) {
      s.SentenceTooLong = true;
      StoreRemainder(t, i);
      break;
    }
    t.StartSplitWord(i);
    t.WordTypedComma = i < t.TypedCommaWords.size() && t.TypedCommaWords[i];
    t.WordEnded = false;
    t.LastSplitWord = i + 1 == t.SplitWords.size();
    ++t.n;
    t.Set(t.n, Trim(t.SplitWords[i]));
    JoinNegationsAndParticles(t);
    if (t.WordEnded) continue;
    JoinNumbersQuotesAndPhrases(t);
    JoinDistantParticles(t);
    JoinTailRules(t);
    EndWord(t);
  }
  CloseSentence(t);
  ReadEmphasisBetweenWordsAsBlanks(s);
}

}  // namespace kelvor
