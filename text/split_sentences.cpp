#include "text/replacements.h"
#include "text/split_sentences.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "state/rule.h"
#include "text/escape_marks.h"

namespace kelvor {
namespace {

constexpr char16_t kEnDash = u'\u2013';
constexpr char16_t kEmDash = u'\u2014';
constexpr char16_t kOptionalHyphen = u'\u00AD';
// A typed colon before a blank, where the sentence is cut.

bool IsAsciiLower(char16_t c) { return c >= u'a' && c <= u'z'; }

// Typed marks are escaped; a "@@" that the driver has already put at the
// end of the text is the first sentence mark and stays.
void EscapeTypedMarks(std::u16string& text) {
  const bool marked = EndsWith(text, u"@@");
  std::u16string body = marked ? text.substr(0, text.size() - 2) : text;
  EscapeMarkCharacters(body);
  text = marked ? body + u"@@" : body;
}

// A full stop before a word in lower case does not end the sentence.
void DropFullStopsBeforeLowerCase(State& s, std::u16string& text) {
  size_t scan = 0;
  for (;;) {
    const size_t p = text.find(u". ", scan);
    s.PumpEvents();
    if (p == std::u16string::npos) break;
    if (p + 2 < text.size() && IsAsciiLower(text[p + 2])) text[p] = u' ';
    scan = p + 2;
  }
  // The next full stop at or after `from` before a tab and a word in lower case.
  const auto next_before_tab = [&](size_t from) {
    for (size_t p = text.find(u".\t", from); p != std::u16string::npos; p = text.find(u".\t", p + 2)) {
      if (p + 2 < text.size() && IsAsciiLower(text[p + 2])) return p;
    }
    return std::u16string::npos;
  };
  // Added: a full stop before a tab and a word in lower case ends no sentence either ("1.<TAB>maaliskuuta<TAB>2024" was cut at the date's point).
  if (auto act90068 = Rule(s, "SplitSentences", 90068,
                           [&] { return next_before_tab(0) != std::u16string::npos; })) {
    for (size_t p = next_before_tab(0); p != std::u16string::npos; p = next_before_tab(p + 2)) {
      text[p] = u' ';
    }
  }
}

// The full stop of the abbreviation "mm." ends no sentence, unless it ends
// the text or its line: there it is the sentence's final mark as well.
void DropStopOfMm(std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  size_t scan = 0;
  for (;;) {
    const size_t p = text.find(u" mm.", scan);
    if (p == std::u16string::npos) break;
    const std::u16string_view after = std::u16string_view(text).substr(p + 4);
    const bool line_end = after.empty() || after.substr(0, 2) == u"@@" || after.front() == u'\r' ||
                       after.front() == u'\n';
    out.append(text, scan, p + 3 - scan);
    if (line_end) out += u'.';
    scan = p + 4;
  }
  out.append(text, scan);
  text = std::move(out);
}

// The full stop of "n." (about) before a blank and a number ends no sentence:
// the stop goes, and the word is read as the short form it is. The position
// of the first such stop from `from` on, or npos.
size_t StopOfAbout(const std::u16string& text, size_t from) {
  for (size_t p = text.find(u"n. ", from); p != std::u16string::npos; p = text.find(u"n. ", p + 1)) {
    const bool word_alone = p == 0 || text[p - 1] == u' ' || text[p - 1] == u'(';
    if (word_alone && p + 3 < text.size() && IsDigit(text[p + 3])) return p + 1;
  }
  return std::u16string::npos;
}

void DropStopOfAbout(std::u16string& text) {
  for (size_t p = StopOfAbout(text, 0); p != std::u16string::npos; p = StopOfAbout(text, p)) text.erase(p, 1);
}

// A hyphen between two digits becomes "û", so that a range stays one word.
void MarkDigitHyphens(State& s, std::u16string& text) {
  size_t scan = 0;
  for (;;) {
    const size_t p = text.find(u'-', scan);
    s.PumpEvents();
    if (p == std::u16string::npos) break;
    scan = p + 1;
    if (p > 0 && p + 1 < text.size() && IsDigit(text[p - 1]) && IsDigit(text[p + 1])) {
      text[p] = kDigitHyphenMark;
    }
  }
}

// Whether the run of closing marks that starts at `at` ends a sentence whose
// final mark stands just before it: the run is followed by the end of the
// text or of its line, or by blanks or tabs and then anything but a small
// letter (as a full stop before a small letter ends no sentence). The end of
// the run, or npos.
size_t EndOfClosingRun(std::u16string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsClosingMark(text[end])) ++end;
  if (end == at) return std::u16string_view::npos;
  size_t next = end;
  while (next < text.size() && (text[next] == u' ' || text[next] == u'\t')) ++next;
  if (next == end && next < text.size() && text[next] != u'\r' && text[next] != u'\n' &&
      text.substr(next, 2) != u"@@") {
    return std::u16string_view::npos;
  }
  if (next < text.size() && IsAsciiLower(text[next])) return std::u16string_view::npos;
  return end;
}

// Whether a run of closing marks starts at `at` and is followed by blanks or
// tabs and a word in small letters: a quote or bracket that closes a
// question, an exclamation or an ellipsis before a dialogue tag ('"Missä
// olet?" hän kysyi.'), where no sentence ends.
bool ClosingRunBeforeSmallLetter(std::u16string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsClosingMark(text[end])) ++end;
  if (end == at) return false;
  size_t next = end;
  while (next < text.size() && (text[next] == u' ' || text[next] == u'\t')) ++next;
  return next > end && next < text.size() && IsLowerLetter(text[next]);
}

// A round or square bracket or a brace, of either direction.
bool IsBracket(char16_t c) {
  return c == u'(' || c == u'[' || c == u'{' || c == u')' || c == u']' || c == u'}';
}

// A quote of any shape, not a bracket.
bool IsQuote(char16_t c) { return IsQuoteOrBracket(c) && !IsBracket(c); }

// For every position of `text`, whether a sentence of its line that starts
// at or before it opens with a quote (a sentence starts at the line's start,
// after a sentence mark, or after an end mark and a blank): one pass, so
// that asking at every full stop of a long line stays linear.
std::vector<bool> QuotedSentencesSoFar(std::u16string_view text) {
  std::vector<bool> quoted(text.size(), false);
  bool seen = false;
  bool at_start = true;
  for (size_t k = 0; k < text.size(); ++k) {
    const char16_t c = text[k];
    if (c == u'\n' || c == u'\r') {
      seen = false;
      at_start = true;
    } else if (at_start && c != u' ' && c != u'\t' && c != u'@') {
      seen = seen || IsQuote(c);
      at_start = false;
    }
    if (c == u'@' || ((c == u'.' || c == u'?' || c == u'!') && k + 1 < text.size() && text[k + 1] == u' ')) {
      at_start = true;
    }
    quoted[k] = seen;
  }
  return quoted;
}

// Whether a run of closing quotes (no bracket) starts at `at` before a
// dialogue tag in small letters (ClosingRunBeforeSmallLetter), and a
// sentence of its line before it opens with a quote (`quoted`, from
// QuotedSentencesSoFar): "'Ei.' sitten" after "Hän sanoi" is a quoted word.
bool QuotesBeforeTag(std::u16string_view text, size_t at, const std::vector<bool>& quoted) {
  if (at == 0 || at > quoted.size() || !quoted[at - 1] || !ClosingRunBeforeSmallLetter(text, at)) {
    return false;
  }
  for (size_t k = at; k < text.size() && IsClosingMark(text[k]); ++k) {
    if (IsBracket(text[k]) || IsEmphasisMark(text[k])) return false;
  }
  return true;
}

// Whether the bracket that closes at `at` holds a sentence: the first letter
// after its opening bracket is a capital ("(Tule.)"), where an abbreviation
// in brackets is in small letters ("(kesk.)").
bool BracketHoldsSentence(std::u16string_view text, size_t at) {
  const size_t open = text.rfind(u'(', at);
  if (open == std::u16string_view::npos) return false;
  for (size_t k = open + 1; k < at; ++k) {
    if (IsLetter(text[k])) return BeginsWithCapital(text.substr(k));
  }
  return false;
}

// Whether a smiley (kSmileys) is typed right after the run of closing marks
// that starts at `at`, before a blank, a line end or the end ("(Tule.):)").
bool SmileyAfterClosingRun(std::u16string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsClosingMark(text[end])) ++end;
  if (end == at) return false;
  for (const std::u16string_view smiley : kSmileys) {
    const size_t after = end + smiley.size();
    if (text.substr(end, smiley.size()) == smiley &&
        (after == text.size() || IsBlankOrBreak(text[after]) || text.substr(after, 2) == u"@@")) {
      return true;
    }
  }
  return false;
}

// The full stops before closing brackets lose their stop, but for one that
// ends its sentence inside the bracket (`keep_sentence_ends`), or, with
// `keep_before_smileys`, one of a bracket that holds a sentence before a
// smiley typed against it.
void DropStopsBeforeBrackets(std::u16string& text, bool keep_sentence_ends, bool keep_before_tags,
                             bool keep_before_smileys) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t p = 0; p < text.size(); ++p) {
    if (text[p] == u'.' && p + 1 < text.size() && text[p + 1] == u')' &&
        !(keep_sentence_ends && EndOfClosingRun(text, p + 1) != std::u16string::npos) &&
        !(keep_before_tags && ClosingRunBeforeSmallLetter(text, p + 1) &&
          BracketHoldsSentence(text, p + 1)) &&
        !(keep_before_smileys && SmileyAfterClosingRun(text, p + 1) &&
          BracketHoldsSentence(text, p + 1))) {
      continue;
    }
    out += text[p];
  }
  text = std::move(out);
}

// A full stop followed by anything above the blank (a decimal point, an
// abbreviation) is protected as "*" while the sentence marks are placed; one
// followed by closing marks that end its sentence is not, when
// `sentence_ends` holds.
// With `before_tags`, so is one followed by closing quotes before a
// dialogue tag in small letters ('"Talo on iso." hän sanoi.').
// `quoted` is QuotedSentencesSoFar of the text.
void ProtectInnerFullStops(std::u16string& text, bool sentence_ends, bool before_tags,
                           const std::vector<bool>& quoted) {
  for (size_t p = 0; p < text.size(); ++p) {
    if (text[p] != u'.' || p + 1 >= text.size() || text[p + 1] <= u' ') continue;
    if (sentence_ends && EndOfClosingRun(text, p + 1) != std::u16string::npos) continue;
    if (before_tags && QuotesBeforeTag(text, p + 1, quoted)) continue;
    text[p] = u'*';
  }
}

// Each sentence mark placed before a run of closing marks that ends the
// sentence moves after the run, so that the quote or bracket stays with the
// sentence it closes.
void MoveMarksAfterClosingRuns(std::u16string& text) {
  if (text.find(u"@@") == std::u16string::npos) return;
  std::u16string out;
  out.reserve(text.size() + 8);
  size_t p = 0;
  while (p < text.size()) {
    if (text.compare(p, 2, u"@@") == 0) {
      const size_t end = EndOfClosingRun(text, p + 2);
      if (end != std::u16string::npos) {
        out.append(text, p + 2, end - p - 2);
        out += u"@@";
        p = end;
        continue;
      }
    }
    out += text[p++];
  }
  text = std::move(out);
}

// A typed ellipsis ends no sentence of its own; one before a run of closing
// marks that ends the sentence ("(Tule...) Se") gets a sentence mark, which
// MoveMarksAfterClosingRuns then puts after the run.
void MarkEllipsesBeforeClosingRuns(std::u16string& text) {
  std::u16string out;
  out.reserve(text.size() + 8);
  for (size_t p = 0; p < text.size(); ++p) {
    out += text[p];
    if (IsTypedEllipsis(text[p]) &&
        EndOfClosingRun(text, p + 1) != std::u16string::npos) {
      out += u"@@";
    }
  }
  text = std::move(out);
}

// Where the typed ellipsis at `at` follows a closing mark and stands before
// blanks and a word that begins with a capital letter ("(Tule)... Se"), as
// a full stop after the closing mark ends the sentence there.
bool EllipsisBeforeCapital(std::u16string_view text, size_t at) {
  if (!IsTypedEllipsis(text[at])) return false;
  if (at == 0 || !IsClosingMark(text[at - 1])) return false;
  size_t next = at + 1;
  while (next < text.size() && text[next] == u' ') ++next;
  return next > at + 1 && next < text.size() && IsLetter(text[next]) &&
         BeginsWithCapital(text.substr(next));
}

// A sentence of more words than the token arrays take at once is translated
// in pieces of at most this many words (a word can take several slots: a
// contraction, a digit glued to it).
constexpr size_t kMostWordsInPiece = 400;

// A blank, a tab, or a control character other than a line end, each of
// which the tokeniser reads as a gap between words.
bool IsWordGap(char16_t c) {
  return c == u' ' || c == u'\t' || (c < u' ' && c != u'\n' && c != u'\r');
}

// Cuts a sentence of more than kMostWordsInPiece words into pieces that
// follow one another in the text as sentences do: after the last comma of
// the second half of a piece's words, else before the first word that would
// not fit. Each cut falls before a blank, which opens the next piece.
//
// A blank after another blank or a tab counts as a word as well: the
// tokeniser reads an empty word between two blanks, and a long run of blanks
// would fill the arrays as words do. A run that long is cut inside.
bool TakesASlot(const std::u16string& sentence, size_t i) {
  if (i == 0 || !IsWordGap(sentence[i - 1])) return i == 0 && !IsWordGap(sentence[i]);
  return !IsWordGap(sentence[i]) || sentence[i] == u' ';
}

void CutIntoPieces(const std::u16string& sentence, std::vector<std::u16string>& pieces,
                   std::vector<bool>& goes_on) {
  size_t start = 0;
  size_t words = 0;
  size_t half_way = 0;  // where the piece's later half of words begins
  for (size_t i = 0; i < sentence.size(); ++i) {
    if (!TakesASlot(sentence, i)) continue;
    ++words;
    if (words == kMostWordsInPiece / 2) half_way = i;
    if (words <= kMostWordsInPiece) continue;
    size_t gap = i;
    if (!IsWordGap(sentence[i])) {
      while (gap > start + 1 && IsWordGap(sentence[gap - 1])) --gap;
    }
    for (size_t k = gap; k > half_way + 1; --k) {
      if (sentence[k - 2] == u',' && IsWordGap(sentence[k - 1])) {
        gap = k - 1;
        break;
      }
    }
    pieces.push_back(sentence.substr(start, gap - start));
    goes_on.push_back(start > 0);
    start = gap;
    // The words after the cut open the next piece.
    words = 0;
    for (size_t k = gap; k <= i; ++k) {
      if (TakesASlot(sentence, k)) ++words;
    }
    half_way = start;
  }
  pieces.push_back(sentence.substr(start));
  goes_on.push_back(start > 0);
}

// Whether a sentence holds more words than a piece may, so that
// CutIntoPieces cuts it.
bool IsOverlong(const std::u16string& sentence) {
  // A character starts one slot at most: a short sentence is not counted.
  if (sentence.size() <= kMostWordsInPiece) return false;
  size_t words = 0;
  for (size_t i = 0; i < sentence.size(); ++i) {
    if (TakesASlot(sentence, i) && ++words > kMostWordsInPiece) return true;
  }
  return false;
}

// The pieces between the sentence marks; with cut_overlong, a sentence too
// long to translate at once is cut into several. A piece that holds the mark
// of a sentence that goes on, and each later piece of a cut sentence, goes
// on from the one before it; the marks are taken out.
std::vector<std::u16string> SplitAtMarks(const std::u16string& text, std::vector<bool>& goes_on,
                                         bool cut_overlong) {
  std::vector<std::u16string> pieces;
  goes_on.clear();
  size_t start = 0;
  for (;;) {
    const size_t p = text.find(u"@@", start);
    const size_t end = p == std::u16string::npos ? text.size() : p;
    std::u16string piece = text.substr(start, end - start);
    const bool marked = piece.find(kSentenceGoesOn) != std::u16string::npos;
    if (marked) std::erase(piece, kSentenceGoesOn);
    const size_t first = pieces.size();
    if (cut_overlong) {
      CutIntoPieces(piece, pieces, goes_on);
    } else {
      pieces.push_back(std::move(piece));
      goes_on.push_back(false);
    }
    if (marked) goes_on[first] = true;
    if (p == std::u16string::npos) return pieces;
    start = p + 2;
  }
}

bool EndsInSentenceMark(std::u16string_view line) {
  if (line.ends_with(u"@@")) line.remove_suffix(2);
  size_t end = line.size();
  while (end > 0 && (line[end - 1] == u' ' || line[end - 1] == u'\t')) --end;
  while (end > 0 && IsClosingMark(line[end - 1])) --end;
  return end > 0 && std::u16string_view(u".!?:;\uE006").find(line[end - 1]) !=
                        std::u16string_view::npos;
}

// Each line break inside a sentence marks the line after it as going on from
// that sentence: a break after a line that has words but no sentence mark at
// its end, before a line that goes on in small letters, where a later line
// of the same paragraph ends in a sentence mark (lines of a list or a table,
// which none ends, are no sentence).
void MarkLineBreaksInsideSentences(std::u16string& text) {
  if (text.find(u"\r\n") == std::u16string::npos) return;
  struct LineSpan {
    size_t start, end;  // the line's text, without its break
    bool ended;         // it ends in a sentence mark
    bool blank;
  };
  std::vector<LineSpan> lines;
  for (size_t start = 0;;) {
    const size_t brk = text.find(u"\r\n", start);
    const size_t end = brk == std::u16string::npos ? text.size() : brk;
    const std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    lines.push_back({start, end, EndsInSentenceMark(line), TrimView(line).empty()});
    if (brk == std::u16string::npos) break;
    start = brk + 2;
  }
  // Whether a line from this one on, before a blank line, ends in a mark.
  std::vector<bool> mark_follows(lines.size() + 1, false);
  for (size_t k = lines.size(); k-- > 0;) {
    mark_follows[k] = !lines[k].blank && (lines[k].ended || mark_follows[k + 1]);
  }
  std::u16string out;
  out.reserve(text.size() + 8);
  size_t copied = 0;
  for (size_t k = 1; k < lines.size(); ++k) {
    const LineSpan& before = lines[k - 1];
    size_t next = lines[k].start;
    while (next < lines[k].end && (text[next] == u' ' || text[next] == u'\t')) ++next;
    if (before.blank || before.ended || next >= lines[k].end || !IsLowerLetter(text[next]) ||
        !mark_follows[k]) {
      continue;
    }
    out.append(text, copied, next - copied);
    out += kSentenceGoesOn;
    copied = next;
  }
  out.append(text, copied);
  text = std::move(out);
}

// The end of the run of emphasis marks that follows a colon typed after a
// letter or a digit at `colon`, where a blank follows the run; 0 where none.
size_t EmphasisRunAfterColon(std::u16string_view text, size_t colon) {
  if (colon == 0 || !(IsLetter(text[colon - 1]) || IsDigit(text[colon - 1]))) return 0;
  size_t end = colon + 1;
  while (end < text.size() && IsEmphasisMark(text[end])) ++end;
  return end > colon + 1 && end < text.size() && text[end] == u' ' ? end : 0;
}

bool HasColonInsideEmphasis(std::u16string_view text) {
  for (size_t p = text.find(u':'); p != std::u16string_view::npos; p = text.find(u':', p + 1)) {
    if (EmphasisRunAfterColon(text, p) > 0) return true;
  }
  return false;
}

// Each colon typed inside the closing run of an emphasis before a blank
// ("Tärkeää:** kokous") goes after the run as a full stop and its held mark,
// as ": " becomes ".", kHeldColon and two blanks: "Tärkeää**." ends the
// sentence there.
void HoldColonsInsideEmphasis(std::u16string& text) {
  std::u16string out;
  out.reserve(text.size() + 8);
  for (size_t p = 0; p < text.size(); ++p) {
    const size_t end = text[p] == u':' ? EmphasisRunAfterColon(text, p) : 0;
    if (end == 0) {
      out += text[p];
      continue;
    }
    out.append(text, p + 1, end - p - 1);
    out += u'.';
    out += kHeldColonInsideEmphasis;
    out += u"  ";
    p = end;  // the blank after the run
  }
  text = std::move(out);
}

// Each vertical bar becomes a full stop, its held mark (which tells the
// blanks the user typed on either side) and a blank; a typed blank after the
// bar is taken into the mark.
void HoldBars(std::u16string& text) {
  std::u16string out;
  out.reserve(text.size() + 8);
  for (size_t p = 0; p < text.size(); ++p) {
    if (text[p] != u'|') {
      out += text[p];
      continue;
    }
    const bool before = p > 0 && text[p - 1] == u' ';
    const bool after = p + 1 < text.size() && text[p + 1] == u' ';
    out += u'.';
    out += static_cast<char16_t>(kHeldBar + (before ? 1 : 0) + (after ? 2 : 0));
    out += u' ';
    if (after) ++p;
  }
  text = std::move(out);
}

// Each held en dash between blanks ends the sentence before it with a full
// stop, which the writer takes back for the dash; one after a final mark
// and the closing marks after it ("Hän lähti. – Hyvä", '"Tule." – Hyvä')
// follows a sentence that ended there, and stays as it is, so that the
// typed stop is not taken for the added one.
void EndSentencesAtHeldDashes(std::u16string& text) {
  const std::u16string blank_dash_blank = u" " + std::u16string(1, kHeldEnDash) + u" ";
  std::u16string out;
  out.reserve(text.size() + 8);
  size_t scan = 0;
  for (size_t p = text.find(blank_dash_blank); p != std::u16string::npos;
       p = text.find(blank_dash_blank, scan)) {
    size_t end = p;
    while (end > 0 && IsClosingMark(text[end - 1])) --end;
    out.append(text, scan, p - scan);
    if (end > 0 && IsFinalMark(text[end - 1])) {
      out += blank_dash_blank;
    } else {
      out += u'.';
      out += kHeldEnDash;
      out += u"  ";
    }
    scan = p + blank_dash_blank.size();
  }
  out.append(text, scan);
  text = std::move(out);
}

// The held colons, bars, dashes and smileys come out of the text for the
// rules; the sentence after each goes on from the one it ends (after a
// smiley, a sentence that follows it on its line).
void TakeOutHeldMarks(std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  bool pending = false;
  bool after_smiley = false;
  for (const char16_t c : text) {
    if (c == kHeldColon || c == kHeldColonInsideEmphasis || c == kHeldEnDash || IsHeldBar(c) ||
        IsHeldSmiley(c) || IsHeldSeparatorBeforeSmiley(c)) {
      pending = true;
      after_smiley = IsHeldSmiley(c);
      continue;
    }
    if (pending && after_smiley && (c == u'@' || c == u'\r' || c == u'\n')) pending = false;
    if (pending && c != u' ' && c != u'.') {
      out += kSentenceGoesOn;
      pending = false;
    }
    out += c;
  }
  text = std::move(out);
}

// After what a smiley is held (HoldSmileys).
struct SmileyPlaces {
  bool after_words = false;
  bool after_ends = false;
  bool after_separators = false;  // a comma or a semicolon and a blank
  bool after_colons = false;      // a colon that ends a sentence and a blank
  bool after_dashes = false;      // an en dash between blanks that ends one
};

bool IsSeparatorBeforeSmiley(char16_t c) { return c == u',' || c == u';'; }

// The first characters of the smileys of kSmileys.
constexpr std::u16string_view kSmileyStarts = u":;<";
static_assert(std::all_of(std::begin(kSmileys), std::end(kSmileys), [](std::u16string_view smiley) {
  return kSmileyStarts.find(smiley.front()) != std::u16string_view::npos;
}));

// A smiley found in a text.
struct SmileyAt {
  size_t length = 0;
  size_t closing = 0;
  size_t index = 0;  // in kSmileys
  // After a typed ellipsis, which ends no sentence of its own: the sentence
  // before it is still open.
  bool open = false;
};

// The smiley of kSmileys typed at `p`, before a blank, a line end or the
// end, or before closing marks and then one of those; {0, 0} for none.
SmileyAt SmileyBeforeRunEnd(std::u16string_view text, size_t p) {
  for (size_t k = 0; k < std::size(kSmileys); ++k) {
    const std::u16string_view smiley = kSmileys[k];
    if (text.substr(p, smiley.size()) != smiley) continue;
    const size_t end = p + smiley.size();
    size_t run_end = end;
    while (run_end < text.size() && IsClosingMark(text[run_end])) ++run_end;
    if (run_end == text.size() || IsBlankOrBreak(text[run_end]) || text.substr(run_end, 2) == u"@@") {
      return {smiley.size(), run_end - end, k};
    }
  }
  return {};
}

// A smiley (kSmileys) typed at `p` after a word, with a blank or none
// between, before a blank, a line end or the end, or before closing marks
// and then one of those: its length and the closing run's; {0, 0} where
// none stands there. With `after_smiley`, the word may be a smiley that ends
// there. `places` says after what a smiley is taken: a word
// (`after_words`), or a comma or a semicolon and a blank
// (`after_separators`, "Great, :) see you").
SmileyAt SmileyAfterWordAt(std::u16string_view text, size_t p, const SmileyPlaces& places,
                           bool after_smiley = false) {
  if (p == 0) return {};
  const bool blank_before = text[p - 1] == u' ';
  const char16_t before = blank_before ? (p > 1 ? text[p - 2] : u' ') : text[p - 1];
  const bool after_word =
      places.after_words &&
      (IsLetter(before) || (blank_before && (IsDigit(before) || IsClosingMark(before))));
  const bool after_separator =
      places.after_separators && blank_before && IsSeparatorBeforeSmiley(before);
  if (!after_smiley && !after_word && !after_separator) return {};
  // A heart glued to a word is a comparison ("x<3").
  if (!blank_before && text.substr(p, 2) == u"<3") return {};
  // Closing marks after a final mark close a sentence that has ended
  // already: a stop added after them would be read as another.
  if (!after_smiley && blank_before && IsClosingMark(before)) {
    size_t m = p - 2;
    while (m > 0 && IsClosingMark(text[m - 1])) --m;
    if (m > 0 && IsFinalMark(text[m - 1])) return {};
  }
  return SmileyBeforeRunEnd(text, p);
}

// A smiley (kSmileys) typed at `p` where no sentence is open before it: at
// the start of a line (blanks before it aside), or after a final mark, with
// or without closing marks and blanks after that mark; before a
// blank, a line end or the end. Its length and place in the table; {0, 0}
// where none stands there. After a bare typed ellipsis the sentence is still
// open (`open`). `places` says where: where no sentence is open
// (`after_ends`), or after a colon that ends the sentence before it
// (kHeldColon) and the blanks after it (`after_colons`), or after an en dash
// between blanks that ends it (kHeldEnDash, `after_dashes`).
SmileyAt SmileyAfterEndAt(std::u16string_view text, size_t p, const SmileyPlaces& places) {
  size_t k = p;
  while (k > 0 && text[k - 1] == u' ') --k;
  // One before closing marks (the line's quote or bracket) stays in the
  // sentence after the colon, with the closing run's length.
  if (places.after_colons && k < p && k > 0 &&
      (text[k - 1] == kHeldColon || text[k - 1] == kHeldColonInsideEmphasis)) {
    return SmileyBeforeRunEnd(text, p);
  }
  if (places.after_dashes && k < p && k > 0 && text[k - 1] == kHeldEnDash) return SmileyBeforeRunEnd(text, p);
  if (!places.after_ends) return {};
  bool ended = k == 0 || text[k - 1] == u'\n' || text[k - 1] == u'\r';
  size_t m = k;
  if (!ended) {
    while (m > 0 && IsClosingMark(text[m - 1])) --m;
    ended = m > 0 && IsFinalMark(text[m - 1]);
  }
  if (!ended) return {};
  const bool open = m == k && m > 0 && IsTypedEllipsis(text[m - 1]);
  for (size_t i = 0; i < std::size(kSmileys); ++i) {
    const std::u16string_view smiley = kSmileys[i];
    if (text.substr(p, smiley.size()) != smiley) continue;
    const size_t end = p + smiley.size();
    if (end == text.size() || IsBlankOrBreak(text[end]) || text.substr(end, 2) == u"@@") {
      return {smiley.size(), 0, i, open};
    }
  }
  return {};
}

// Whether a smiley is typed at one of `places` (SmileyAfterWordAt,
// SmileyAfterEndAt).
bool HasSmiley(std::u16string_view text, const SmileyPlaces& places) {
  for (size_t p = text.find_first_of(kSmileyStarts); p != std::u16string_view::npos;
       p = text.find_first_of(kSmileyStarts, p + 1)) {
    if (SmileyAfterWordAt(text, p, places).length > 0 ||
        SmileyAfterEndAt(text, p, places).length > 0) {
      return true;
    }
  }
  return false;
}

// With `after_words`, each smiley typed after a word ends the sentence
// there with a full stop (inside the closing marks typed after it), and is
// held after it (kHeldSmiley), with the blank typed before it; a smiley
// typed after that one is held after it; with `after_separators`, so is one
// typed after a comma or a semicolon and a blank, which stay before it.
// With `after_ends`, each smiley typed where no sentence is open
// (SmileyAfterEndAt) is held where it stands, the blanks beside it kept,
// and one typed after it as above; with `after_colons` (`after_dashes`), so
// is one typed after a dash that ends a sentence, and with `after_colons` one typed
// after a colon that ends a sentence.
void HoldSmileys(std::u16string& text, const SmileyPlaces& places) {
  std::u16string out;
  out.reserve(text.size() + 8);
  size_t smiley_end = 0;  // where the last smiley held ends
  for (size_t p = 0; p < text.size(); ++p) {
    const bool blank_before = p > 0 && text[p - 1] == u' ';
    const bool after_smiley = smiley_end > 0 && p == smiley_end + (blank_before ? 1 : 0);
    const SmileyAt alone = SmileyAfterEndAt(text, p, places);
    // That sentence keeps the one blank typed after the colon, not the two
    // the colon's stop left, as the writer gives it back as typed.
    if (alone.length > 0 && alone.closing > 0) {
      if (out.size() > 1 && out.back() == u' ' && out[out.size() - 2] == u' ') out.pop_back();
      out.append(text, p, alone.length);
      p += alone.length - 1;
      continue;
    }
    if (alone.length > 0 && !alone.open) {
      out += static_cast<char16_t>(kHeldSmiley + kHeldSmileyStride * alone.index + kSmileyAfterEnd);
      p += alone.length - 1;
      smiley_end = p + 1;
      continue;
    }
    // After an ellipsis, as after a word.
    const SmileyAt smiley =
        alone.length > 0 ? alone : SmileyAfterWordAt(text, p, places, after_smiley);
    if (smiley.length == 0) {
      out += text[p];
      continue;
    }
    if (blank_before) out.pop_back();
    // A comma or semicolon before the blank goes out of the sentence, held
    // before the smiley.
    char16_t separator = 0;
    if (!after_smiley && blank_before && !out.empty() && IsSeparatorBeforeSmiley(out.back())) {
      separator = out.back() == u',' ? kHeldCommaBeforeSmiley : kHeldSemicolonBeforeSmiley;
      out.pop_back();
    }
    const auto k = static_cast<char16_t>(smiley.index);
    if (!after_smiley) out += u'.';
    out.append(text, p + smiley.length, smiley.closing);
    if (separator != 0) out += separator;
    out += static_cast<char16_t>(kHeldSmiley + kHeldSmileyStride * k +
                                 (blank_before ? kSmileyAfterBlank : 0) +
                                 (smiley.closing > 0 ? kSmileyInsideClosing : 0));
    p += smiley.length + smiley.closing - 1;
    smiley_end = p + 1;
  }
  text = std::move(out);
}

// Whether the `dash` at `p` stands before a blank against the end of a
// word (anything but a blank, a tab or a line break just before it), or,
// with `side` DashSide::kNextWord, after a blank against the first letter
// or digit of one, or, with DashSide::kBothWords, between two letters.
bool DashAgainstWordAt(std::u16string_view text, size_t p, char16_t dash, DashSide side) {
  if (p == 0 || p + 1 >= text.size() || text[p] != dash) return false;
  if (side == DashSide::kBothWords) return IsLetter(text[p - 1]) && IsLetter(text[p + 1]);
  if (side == DashSide::kNextWord) {
    return text[p - 1] == u' ' && (IsLetter(text[p + 1]) || IsDigit(text[p + 1]));
  }
  return text[p + 1] == u' ' && !IsBlankOrBreak(text[p - 1]);
}

bool EllipsisBetweenLettersAt(std::u16string_view text, size_t p) {
  return p > 0 && p + 1 < text.size() && IsTypedEllipsis(text[p]) && IsLetter(text[p - 1]) &&
         IsLetter(text[p + 1]);
}

bool HasEllipsisBetweenLetters(std::u16string_view text) {
  for (size_t p = text.find_first_of(kTypedEllipses); p != std::u16string_view::npos;
       p = text.find_first_of(kTypedEllipses, p + 1)) {
    if (EllipsisBetweenLettersAt(text, p)) return true;
  }
  return false;
}

void PartEllipsesFromWords(std::u16string& text) {
  std::u16string out;
  out.reserve(text.size() + 8);
  for (size_t p = 0; p < text.size(); ++p) {
    out += text[p];
    if (EllipsisBetweenLettersAt(text, p)) out += u' ';
  }
  text = std::move(out);
}

}  // namespace

bool IsDoubleQuote(char16_t c) { return c == u'"' || c == u'\u201C' || c == u'\u201D'; }

// A switch rather than a search of a list of marks: every character of a
// text, and the end of every word, is asked.
bool IsClosingMark(char16_t c) {
  switch (c) {
    case kEscapedAsterisk:
    case kEscapedUnderscore:
    case u'"':
    case u'\'':
    case u'\u201C':
    case u'\u201D':
    case u'\u2018':
    case u'\u2019':
    case u'\u00AB':
    case u'\u00BB':
    case u')':
    case u']':
    case u'}':
      return true;
    default:
      return false;
  }
}

bool IsWordEndMark(char16_t c) {
  return IsClosingMark(c) || c == u'&' || c == u'/' || c == u'#' || c == u'\\' || c == kEscapedAt;
}

bool IsQuoteOrBracket(char16_t c) {
  return IsClosingMark(c) || c == u'(' || c == u'[' || c == u'{' || c == u'\u201E' ||
         c == u'\u201A';
}

bool IsApostropheInWord(std::u16string_view text, size_t k) {
  return k > 0 && k + 1 < text.size() && (text[k] == u'\'' || text[k] == u'\u2019') &&
         IsLetter(text[k - 1]) && IsLetter(text[k + 1]);
}

OpeningRun OpeningRunOf(std::u16string_view text, bool blanks_between) {
  OpeningRun run;
  while (run.first < text.size() && text[run.first] == u' ') ++run.first;
  run.end = run.first;
  for (size_t k = run.first; k < text.size(); ++k) {
    if (IsQuoteOrBracket(text[k])) {
      run.marks += text[k];
      run.end = k + 1;
    } else if (!blanks_between || text[k] != u' ') {
      break;
    }
  }
  return run;
}

bool IsFinalMark(char16_t c) {
  return c == u'.' || c == u'!' || c == u'?' || IsTypedEllipsis(c);
}

MarkInsideClosing FinalMarkInsideClosing(std::u16string_view sentence) {
  size_t start = sentence.size();
  while (start > 0 && IsClosingMark(sentence[start - 1])) --start;
  if (start == sentence.size() || start == 0) return {};
  const char16_t mark = sentence[start - 1];
  if (!IsFinalMark(mark)) return {};
  return {mark, std::u16string(sentence.substr(start))};
}

bool HasDashAgainstWord(std::u16string_view text, char16_t dash, DashSide side) {
  for (size_t p = text.find(dash); p != std::u16string_view::npos; p = text.find(dash, p + 1)) {
    if (DashAgainstWordAt(text, p, dash, side)) return true;
  }
  return false;
}

void PartDashesFromWords(std::u16string& text, char16_t dash, DashSide side) {
  const char16_t sides = side == DashSide::kWordBefore ? kGluedToWordBefore
                         : side == DashSide::kNextWord ? kGluedToWordAfter
                                                       : kGluedToWordBefore | kGluedToWordAfter;
  std::u16string out;
  out.reserve(text.size() + 8);
  for (size_t p = 0; p < text.size(); ++p) {
    if (!DashAgainstWordAt(text, p, dash, side)) {
      out += text[p];
      continue;
    }
    if (sides & kGluedToWordBefore) out += u' ';
    out += HeldGluedDash(dash, sides);
    if (sides & kGluedToWordAfter) out += u' ';
  }
  text = std::move(out);
}

// Whether the single quote at `at`, which follows a word, stands before a
// blank and a word, and a later one closes the quote ("'The dogs' food'").
bool ClosedLater(std::u16string_view text, size_t at) {
  if (at + 2 >= text.size() || text[at + 1] != u' ' || !IsLetter(text[at + 2])) return false;
  for (size_t i = at + 2; i < text.size(); ++i) {
    if (text[i] != u'\'') continue;
    if (text[i - 1] == u' ' || IsQuoteOrBracket(text[i - 1])) return false;
    if (i + 1 == text.size() || !IsLetter(text[i + 1])) return true;
  }
  return false;
}

// Writes the "s'" of a plural possessive ("the dogs' food") as "xx", except
// where that quote closes a single quote opened at the start of a word
// before it ("'The dog barks'."): there it is a closing mark, kept as typed.
void MarkPluralPossessives(std::u16string& text, bool keep_closing_quotes) {
  bool open = false;
  for (size_t i = 0; i < text.size(); ++i) {
    // A quote opened on one line closes on that line.
    if (text[i] == u'\n' || text[i] == u'\r') open = false;
    if (text[i] != u'\'') continue;
    // A line break or a tab before the quote is a gap as a blank is: a
    // quote opens each line of a text ("'Big logos make a return to
    // shirts'" on a second line gave "shirts'ille").
    const bool after_gap = i == 0 || IsBlankOrBreak(text[i - 1]) || IsQuoteOrBracket(text[i - 1]);
    const bool before_word = i + 1 < text.size() && text[i + 1] != u' ';
    if (after_gap) {
      open = before_word;
      continue;
    }
    const bool inner = i + 1 < text.size() && IsLetter(text[i + 1]);
    if (text[i - 1] == u's' && !(keep_closing_quotes && open && !inner &&
                                 !ClosedLater(text, i))) {
      text.replace(i - 1, 2, u"xx");
    } else if (!inner) {
      open = false;
    }
  }
}

namespace {

// An en dash between a letter or digit and another, not both digits (those
// are held as kDigitEnDash).
bool EnDashBetweenWordsAt(std::u16string_view text, size_t p) {
  const auto word_character = [](char16_t c) { return IsLetter(c) || IsDigit(c); };
  return p > 0 && p + 1 < text.size() && text[p] == kEnDash && word_character(text[p - 1]) &&
         word_character(text[p + 1]) && !(IsDigit(text[p - 1]) && IsDigit(text[p + 1]));
}

}  // namespace

bool HasEnDashBetweenWords(std::u16string_view text) {
  for (size_t p = text.find(kEnDash); p != std::u16string_view::npos; p = text.find(kEnDash, p + 1)) {
    if (EnDashBetweenWordsAt(text, p)) return true;
  }
  return false;
}

void HoldEnDashesBetweenWords(std::u16string& text) {
  for (size_t p = text.find(kEnDash); p != std::u16string::npos; p = text.find(kEnDash, p + 1)) {
    if (EnDashBetweenWordsAt(text, p)) text[p] = kWordEnDash;
  }
}

std::u16string UndoWordMarks(std::u16string_view sentence) {
  std::u16string text = ReplaceAll(sentence, u"xx", u"s'");
  // An en dash between two words that a translation holds after the blank
  // between their translations takes the blank's place.
  ReplaceAllIn(text, std::u16string(u" ") + kWordEnDash, std::u16string(1, kWordEnDash));
  for (char16_t& c : text) {
    if (c == kDigitHyphenMark) c = u'-';
    if (c == kDigitEnDash || c == kWordEnDash) c = kEnDash;
    if (c == kHeldEmDash) c = kEmDash;
  }
  RestoreHeldGluedDashes(text);
  return text;
}

namespace {

// Whether the closing run at `at` closes the quotes that open the sentence
// it stands in (after the line's start, a sentence mark, or an end mark and a
// blank), with no quote between them but an apostrophe inside a word:
// '"Se oli hyvä..." poika' does, '"«The»" Green Left in ‘‘the University…’’
// of' does not.
bool ClosesTheOpeningQuotes(std::u16string_view text, size_t at) {
  size_t start = at;
  while (start > 0) {
    const char16_t c = text[start - 1];
    if (c == u'\n' || c == u'\r' || c == u'@') break;
    if (c == u' ' && start >= 2 && (text[start - 2] == u'.' || text[start - 2] == u'?' || text[start - 2] == u'!')) {
      break;
    }
    --start;
  }
  while (start < at && (text[start] == u' ' || text[start] == u'\t')) ++start;
  if (start >= at || !IsQuote(text[start])) return false;
  while (start < at && IsQuote(text[start])) ++start;
  for (size_t k = start; k < at; ++k) {
    if (IsQuote(text[k]) && !IsApostropheInWord(text, k)) return false;
  }
  return true;
}

}  // namespace

void RestoreHeldSmileys(std::u16string& text) {
  if (std::none_of(text.begin(), text.end(), IsHeldSmiley)) return;
  std::u16string out;
  out.reserve(text.size() + 8);
  char16_t separator = 0;  // a comma or semicolon held before the next smiley
  for (const char16_t c : text) {
    if (IsHeldSeparatorBeforeSmiley(c)) {
      separator = c == kHeldCommaBeforeSmiley ? u',' : u';';
      continue;
    }
    if (!IsHeldSmiley(c)) {
      out += c;
      continue;
    }
    const char16_t bits = (c - kHeldSmiley) % kHeldSmileyStride;
    if (bits & kSmileyAfterEnd) {
      out += kSmileys[(c - kHeldSmiley) / kHeldSmileyStride];
      continue;
    }
    size_t run = out.size();
    // The closing marks, a doubled quote held as one among them.
    const auto closing_mark = [](char16_t m) {
      return IsClosingMark(m) || kHeldDoubledQuotes.find(m) != std::u16string_view::npos;
    };
    while ((bits & kSmileyInsideClosing) && run > 0 && closing_mark(out[run - 1])) --run;
    const std::u16string closing = out.substr(run);
    out.resize(run);
    if (!out.empty() && out.back() == u'.') out.pop_back();
    while (!out.empty() && out.back() == u' ') out.pop_back();
    // The translation may end in the same mark.
    if (separator != 0 && (out.empty() || out.back() != separator)) out += separator;
    separator = 0;
    if (bits & kSmileyAfterBlank) out += u' ';
    out += kSmileys[(c - kHeldSmiley) / kHeldSmileyStride];
    out += closing;
  }
  text = std::move(out);
}

void SplitSentences(State& s) {
  std::u16string& text = s.WorkTexts[1];
  EscapeTypedMarks(text);
  // Added: typographic double quotes are read as straight ones, which the rules know; the layout copy keeps the typed shapes for the writer ("Hän sanoi “ei” tänään." gave "He said “the ei” today.", now "He said “no” today.").
  // So are a low-9 opening quote and a doubled quote, read as one straight
  // quote and held in the copy as one mark ("Se ““oli”” hyvä." gave 'It "was"
  // good.', "„Kissa“ nukkuu." "„kissa sleeps.").
  constexpr char16_t kLowDoubleQuote = u'\u201E';
  const RuleScope acts90066(s);
  const bool typographic = Rule(s, "SplitSentences", 90066, [&] {
    return text.find_first_of(u"\u201C\u201D\u201E") != std::u16string::npos;
  });
  // The length of the run of one double quote at `i` that is read as one
  // quote: a straight one typed more than once, or a typographic one more
  // than twice (twice is held as one mark), opening or closing a word; 0
  // for any other.
  const auto read_as_one = [&](size_t i) -> size_t {
    const char16_t c = text[i];
    if (!IsDoubleQuote(c) && c != kLowDoubleQuote) return 0;
    size_t end = i;
    while (end < text.size() && text[end] == c) ++end;
    if (end - i < 2 || (c != u'"' && end - i == 2)) return 0;
    const auto word_character = [&](size_t at) { return IsLetter(text[at]) || IsDigit(text[at]); };
    const auto blank = [&](size_t at) { return text[at] == u' ' || text[at] == u'\t'; };
    const bool opens = (i == 0 || !word_character(i - 1)) && end < text.size() && !blank(end);
    const bool closes = i > 0 && !blank(i - 1) && (end == text.size() || !word_character(end));
    return opens != closes ? end - i : 0;
  };
  // Added: a run of one double quote typed more than once (a straight one, or a typographic one more than twice) that opens or closes a word is read as one straight quote, and the layout copy keeps the run ('Koira ""haukkuu"".' gave 'Dog "barks".', "Koira ““““haukkuu””””." gave 'Dog "barks".').
  const RuleScope acts90074(s);
  const bool runs = Rule(s, "SplitSentences", 90074, [&] {
    for (size_t i = text.find_first_of(u"\"\u201C\u201D\u201E"); i != std::u16string::npos;
         i = text.find_first_of(u"\"\u201C\u201D\u201E", i + 1)) {
      if (read_as_one(i) > 0) return true;
    }
    return false;
  });
  // The shape of each quote the sentence reads, in order: one typed mark, a
  // held doubled one, or a run kept as typed.
  std::vector<std::u16string> quote_shapes;
  if (typographic || runs) {
    std::u16string read;
    read.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (!IsDoubleQuote(c) && c != kLowDoubleQuote) {
        read += c;
        continue;
      }
      read += u'"';
      if (const size_t run = runs ? read_as_one(i) : 0; run > 0) {
        quote_shapes.push_back(text.substr(i, run));
        i += run - 1;
        continue;
      }
      if (!typographic) {
        quote_shapes.emplace_back(1, c);
        continue;
      }
      const bool doubled = c != u'"' && i + 1 < text.size() && text[i + 1] == c;
      quote_shapes.emplace_back(1, !doubled              ? c
                                   : c == u'\u201D'        ? kHeldDoubledClosingQuote
                                   : c == kLowDoubleQuote ? kHeldDoubledLowQuote
                                                          : kHeldDoubledQuote);
      if (doubled) ++i;
    }
    text = std::move(read);
  }

  // Normalisation.
  if (!text.empty() && text[0] == kEnDash) text.insert(0, u" ");
  // Departs from removing every em dash before a blank where one is typed
  // against the end of a word: there the dash is held between blanks, read
  // as one typed so and written back as typed ("Hän juoksi— ja kaatui." gave "He runner fell.", now "He ran— and fell.").
  if (auto act90075 = Rule(s, "SplitSentences", 90075,
                           [&] { return HasDashAgainstWord(text, kEmDash, DashSide::kWordBefore); })) {
    PartDashesFromWords(text, kEmDash, DashSide::kWordBefore);
  }
  // Departs from writing an em dash after a blank as two full stops where
  // it is typed against the start of a word: there the dash is held between
  // blanks in the same way ("The house is —big." gave "Talo isbig.", now "Talo on —iso.").
  if (auto act90076 = Rule(s, "SplitSentences", 90076,
                           [&] { return HasDashAgainstWord(text, kEmDash, DashSide::kNextWord); })) {
    PartDashesFromWords(text, kEmDash, DashSide::kNextWord);
  }
  // Departs from leaving an em dash typed between two letters inside one word, which no lookup finds: the dash is held between blanks as above, so that both words are translated ("It was cold—very cold." gave "Se oli cold—very kylmä.", now "Oli kylmä—hyvin kylmä.").
  if (auto act90081 = Rule(s, "SplitSentences", 90081,
                           [&] { return HasDashAgainstWord(text, kEmDash, DashSide::kBothWords); })) {
    PartDashesFromWords(text, kEmDash, DashSide::kBothWords);
  }
  // Departs from leaving an ellipsis typed between two letters inside one word, which no lookup finds: a blank goes after it, so that the words are read as with one typed there, and the writer's mending takes the blank away ("Wait...what did you say?" gave "Wait...what teki sinun sanoa?", now "Odotus...mitä teki sinun sanoa?").
  if (auto act90079 = Rule(s, "SplitSentences", 90079, [&] { return HasEllipsisBetweenLetters(text); })) {
    PartEllipsesFromWords(text);
  }
  // Added: a colon typed inside the closing run of an emphasis before a blank ends the sentence as ": " does, the run closing the sentence before it, and the writer puts the colon back inside the run ("**Muistutus:** maksa lasku." gave "**Reminder:** liver bill.", now "**Reminder:** pay the bill.").
  if (auto act90093 = Rule(s, "SplitSentences", 90093, [&] { return HasColonInsideEmphasis(text); })) {
    HoldColonsInsideEmphasis(text);
  }
  const RuleScope acts90050(s);
  // Departs from the plain ": " -> ".  ": the colon is held by a mark until
  // the layout copy is taken, so that the copy keeps it ("Hän sanoi: tule."
  // gave "He said. Come.") while the sentence still ends there.
  const bool hold_colons = Rule(s, "SplitSentences", 90050, [] { return true; });
  text = ReplaceAll(text, u": ", hold_colons ? std::u16string(u".") + kHeldColon + u"  " : u".  ");
  // Added: the en dash between blanks that the driver holds (where it wrote
  // ": ") ends the sentence as that colon did, and is held after the full
  // stop in the same way, so that the output shows the dash ("Hän tuli – ja
  // lähti." gave "He came: And left."); after a typed final mark the
  // sentence has ended already and gets no full stop of its own.
  if (auto act90060 = Rule(s, "SplitSentences", 90060,
           [&] { return text.find(kHeldEnDash) != std::u16string::npos; })) {
    EndSentencesAtHeldDashes(text);
  }
  DropFullStopsBeforeLowerCase(s, text);
  if (Upper(Right(s.DirectionCode, 1)) == u"S") text = ReplaceAll(text, u" all set ", u" ready ");
  // Departs from taking "- " off the front of the whole text, where the
  // layout copy lost it ("- Tule tänne." gave "Come here."): the
  // tokeniser takes it off the first sentence as off every other.
  if (const RuleScope acts90063(s); acts90063.When(!Rule(s, "SplitSentences", 90063, [&] {
        return StartsWith(text, u"- ");
      }) && StartsWith(text, u"- "))) {
    text.erase(0, 2);
  }
  const std::u16string em_blank = std::u16string(1, kEmDash) + u" ";
  const std::u16string blank_em = u" " + std::u16string(1, kEmDash);
  const std::u16string blank_en_blank = u" " + std::u16string(1, kEnDash) + u" ";
  const RuleScope acts90061(s);
  // Departs from the two rows that write a hyphen between blanks as a comma
  // and as a full stop (the second never meets one): the hyphen stays, and
  // the tokeniser's cleaning makes it the comma the rules read, so that the
  // sentence, and the output where the comma comes through, keep the typed
  // hyphen ("Talo on iso - koira on pieni" was written with a comma).
  const bool keep_hyphens = Rule(s, "SplitSentences", 90061, [] { return true; });
  // Departs from the rows that drop an em dash with the blank after it or
  // write it as a full stop after a blank: one between blanks stays, held
  // as a mark of its own, which the tokeniser reads as the hyphen between
  // blanks and the writer turns back into the dash ("He came — and left —
  // quickly." lost both dashes).
  const std::u16string blank_em_dash_blank = u" " + std::u16string(1, kEmDash) + u" ";
  const RuleScope acts90067(s);
  const bool keep_em_dashes = Rule(s, "SplitSentences", 90067, [&] {
    return text.find(blank_em_dash_blank) != std::u16string::npos;
  });
  if (keep_em_dashes) {
    ReplaceAllIn(text, blank_em_dash_blank, u" " + std::u16string(1, kHeldEmDash) + u" ");
  }
  const std::u16string_view hyphen_row = keep_hyphens ? u" - " : u", ";
  // Departs from the row that writes a vertical bar as a full stop and a
  // blank, where the bar was lost: it still ends the sentence, and is held
  // after the full stop for the writer, as a held colon is ("Koira |haukkuu.
  // Minä olin onnekas." gave "Dog. Bark. I was lucky.").
  if (auto act90069 = Rule(s, "SplitSentences", 90069,
                           [&] { return text.find(u'|') != std::u16string::npos; })) {
    HoldBars(text);
  }
  ApplyAll(text, {{u"|", u". "}, {u"\".", u" \"."}, {blank_en_blank, u", "}});
  // Departs from the row that writes every "s'" as a plural possessive: one
  // that closes a single quote opened before it is a closing mark ("'Minä
  // olin onnekas'… Se oli hyvä." gave "'I was the onnekas'. it was good.").
  const RuleScope acts90071(s);
  const bool closing_quotes = Rule(s, "SplitSentences", 90071, [&] {
    return text.find(u"s'") != std::u16string::npos;
  });
  MarkPluralPossessives(text, closing_quotes);
  ApplyAll(text, {{u" - ", hyphen_row}, {u": ", u". "}});
  DropStopOfMm(text);
  // Added: the stop of "n." before a number is the short form's, not the sentence's ("Tapaaminen on klo 10 (n. 2 h)." gave "The appointment is at 10:00 (n. 2 h).", now "The appointment is at 10:00 (approx. 2 h).").
  if (auto act90095 = Rule(s, "SplitSentences", 90095, [&] {
        return s.FinnishSource() && StopOfAbout(text, 0) != std::u16string::npos;
      }))
    DropStopOfAbout(text);
  // Departs from the row that makes every en dash a hyphen, for one between
  // two digits ("10–12" gave "10-12"): the sentence keeps a mark of its own,
  // which the tokeniser reads as the digit hyphen.
  if (auto act90062 = Rule(s, "SplitSentences", 90062,
           [&] { return text.find(kEnDash) != std::u16string::npos; })) {
    for (size_t p = 1; p + 1 < text.size(); ++p) {
      if (text[p] == kEnDash && IsDigit(text[p - 1]) && IsDigit(text[p + 1])) {
        text[p] = kDigitEnDash;
      }
    }
  }
  // Departs from the same row for one between two words, or a word and a number: the sentence keeps a mark of
  // its own, which the tokeniser reads as the hyphen and the word loop gives back to the word's translation
  // ("The London–Paris train is fast." gave "Lontoo pariisi juna on nopea.", now "Lontoo–pariisi juna on nopea.").
  if (auto act90002 = Rule(s, "SplitSentences", 90002, [&] { return HasEnDashBetweenWords(text); })) {
    HoldEnDashesBetweenWords(text);
  }
  const RuleScope acts90064(s);
  // Departs from the row that drops every full stop before a closing
  // bracket: one that ends its sentence inside the bracket stays, and the
  // sentence ends after the bracket ("(Se oli hyvä.) Sitten" lost the stop,
  // and the next sentence its capital).
  const bool closing_ends = Rule(s, "SplitSentences", 90064, [] { return true; });
  // Departs from the same row where the bracket holds a sentence and a word
  // in small letters follows it: the stop stays inside the sentence as typed
  // ("(Tule.) hän sanoi." gave "(Come) he said."); an abbreviation's stop
  // ("Sipilä (kesk.) on") still goes, as the row has it.
  const bool stops_before_tags = Rule(s, "SplitSentences", 90072, [&] {
    for (size_t p = text.find(u".)"); p != std::u16string::npos; p = text.find(u".)", p + 1)) {
      if (ClosingRunBeforeSmallLetter(text, p + 1) && BracketHoldsSentence(text, p + 1)) return true;
    }
    return false;
  });
  // Added: so does the stop of a bracket that holds a sentence before a smiley typed against it, where the sentence ends ("(Tule.):) Nyt." gave "Now) come.", now "(Come.):) Now.").
  const bool stops_before_smileys = Rule(s, "SplitSentences", 90083, [&] {
    for (size_t p = text.find(u".)"); p != std::u16string::npos; p = text.find(u".)", p + 1)) {
      if (SmileyAfterClosingRun(text, p + 1) && BracketHoldsSentence(text, p + 1)) return true;
    }
    return false;
  });
  DropStopsBeforeBrackets(text, closing_ends, stops_before_tags, stops_before_smileys);
  ApplyAll(text, {{u". p", u" p"},
                  {em_blank, u""},
                  {blank_em, u".."},
                  {std::u16string_view(&kEnDash, 1), u"-"},
                  {u" - ", keep_hyphens ? u" - " : u". "},
                  {u"ym.", u"ym"},
                  {std::u16string_view(&kOptionalHyphen, 1), u"-"},
                  {u". p\u00E4iv\u00E4", u" p\u00E4iv\u00E4"},
                  {u"he's", u"he is"},
                  {u"He's", u"He is"},
                  {u"Toista video", u""},
                  {u": ", u". "},
                  {u"s*", u"s'"}});
  MarkDigitHyphens(s, text);
  // Added: a smiley typed after a word ends the sentence there, held outside it for the writer, which writes it back in place of the sentence's full stop ("See you tomorrow :)" gave "Nähdään tomorrow:).", now "Nähdään huomenna :)").
  // It is held after the rows above, which would read the full stop it
  // adds, and before the layout copy, which keeps it.
  const RuleScope acts90080(s);
  const bool smileys_after_words =
      Rule(s, "SplitSentences", 90080, [&] { return HasSmiley(text, {.after_words = true}); });
  // Added: a smiley typed at a line's start or after a sentence's final mark is held where it stands for the writer, out of the sentences around it ("Kiitos! :) Nähdään." gave "Thank you!) see you.", now "Thank you! :) See you.").
  const bool smileys_after_ends =
      Rule(s, "SplitSentences", 90082, [&] { return HasSmiley(text, {.after_ends = true}); });
  // Added: a smiley typed after a comma or a semicolon and a blank is held as one after a word, the comma kept before it ("Great, :) see you tomorrow." gave "Mahtavaa,) nähdään huomenna.", now "Mahtavaa, :) nähdään huomenna.").
  const bool smileys_after_separators =
      Rule(s, "SplitSentences", 90091, [&] { return HasSmiley(text, {.after_separators = true}); });
  // Added: a smiley typed after a colon that ends a sentence is held where it stands, as one after a final mark ("Uutinen: :) me voitimme." gave "News:) we won.", now "News: :) we won.").
  const bool smileys_after_colons =
      Rule(s, "SplitSentences", 90092, [&] { return HasSmiley(text, {.after_colons = true}); });
  // Added: so is one typed after an en dash between blanks, which ends the sentence as a colon does ("OK – :) see you." gave "OK – ) nähdään.", now "OK – :) nähdään.").
  const bool smileys_after_dashes =
      Rule(s, "SplitSentences", 90094, [&] { return HasSmiley(text, {.after_dashes = true}); });
  if (acts90080.When(smileys_after_words || smileys_after_ends || smileys_after_separators ||
                     smileys_after_colons || smileys_after_dashes)) {
    HoldSmileys(text, {.after_words = smileys_after_words,
                       .after_ends = smileys_after_ends,
                       .after_separators = smileys_after_separators,
                       .after_colons = smileys_after_colons,
                       .after_dashes = smileys_after_dashes});
  }

  // The layout copy for the output writer; there a held colon follows the
  // full stop, which the writer drops (".:" -> ":").
  // A held en dash stays a mark in the copy; the writer puts the dash there.
  s.WorkTexts[4] = ReplaceAll(text, std::u16string_view(&kHeldColon, 1), u":");
  if (!quote_shapes.empty()) {
    std::u16string& copy = s.WorkTexts[4];
    if (static_cast<size_t>(std::count(copy.begin(), copy.end(), u'"')) == quote_shapes.size()) {
      std::u16string shaped;
      shaped.reserve(copy.size());
      size_t k = 0;
      for (const char16_t c : copy) {
        if (c == u'"') {
          shaped += quote_shapes[k++];
        } else {
          shaped += c;
        }
      }
      copy = std::move(shaped);
    }
  }
  // Added: the sentence after a held colon or dash, or after a line break
  // inside a sentence, goes on from the one before, and gets no capital the
  // user did not type ("Hän tuli – ja lähti." gave "He came – And left.").
  if (auto act90065 = Rule(s, "SplitSentences", 90065, [] { return true; })) {
    TakeOutHeldMarks(text);
    MarkLineBreaksInsideSentences(text);
  } else {
    text = ReplaceAll(text, std::u16string_view(&kHeldColon, 1), u"");
    text = ReplaceAll(text, std::u16string_view(&kHeldColonInsideEmphasis, 1), u"");
    text = ReplaceAll(text, std::u16string_view(&kHeldEnDash, 1), u"");
    std::erase_if(text, IsHeldBar);
    std::erase_if(text, IsHeldSmiley);
    std::erase_if(text, IsHeldSeparatorBeforeSmiley);
  }

  // Sentence marks and the split.
  // Departs from protecting every full stop before a closing quote or
  // bracket, and from placing the sentence mark before them: a sentence
  // that ends inside them ends after them ('"Tule." Se oli hyvä.' was one
  // sentence and lost the capital of "Se"; '"Tule!" Se' lost the blank).
  // Added: a full stop inside closing quotes before a dialogue tag in small letters ends the sentence, as a question mark there does (SplitSentences#90073 below), so that the sentence is read as it is bare ('"The girls went home." she said.' gave '"Tytöt menivät kotiin." hänen sanonut.', now '"Tytöt menivät kotiin." hän sanoi.').
  const RuleScope acts90077(s);
  const std::vector<bool> quoted = QuotedSentencesSoFar(text);
  const bool stops_before_quoted_tags = Rule(s, "SplitSentences", 90077, [&] {
    for (size_t p = text.find(u'.'); p != std::u16string::npos; p = text.find(u'.', p + 1)) {
      if (QuotesBeforeTag(text, p + 1, quoted)) return true;
    }
    return false;
  });
  ProtectInnerFullStops(text, closing_ends, stops_before_quoted_tags, quoted);
  text += u"@@";
  ApplyAll(text, {{u". )", u")"},
                  {u"\r\n\r\n", u"@@"},
                  {u"\r\n", u"@@"},
                  {u"?", u"?@@"},
                  {u"!", u"!@@"},
                  {u".", u".@@"},
                  {u"*", u"."}});
  // Added: a typed ellipsis after closing marks and before a blank and a capital ends the sentence, as a full stop there does ("“Kissa nukkuu”... Se oli hyvä." gave "“The cat sleeps”... it was good.", now "“The cat sleeps”... It was good.").
  if (auto act90070 = Rule(s, "SplitSentences", 90070, [&] {
        // Only an ellipsis is asked about.
        for (size_t p = 0; p < text.size(); ++p) {
          if (IsTypedEllipsis(text[p]) && EllipsisBeforeCapital(text, p)) {
            return true;
          }
        }
        return false;
      })) {
    for (size_t p = text.size(); p-- > 0;) {
      if (EllipsisBeforeCapital(text, p)) text.insert(p + 1, u"@@");
    }
  }
  // Whether the sentence mark at `p` follows a question or exclamation mark
  // that a closing run closes before a word in small letters, or a full stop
  // that closing quotes close before one (SplitSentences#90077).
  const std::vector<bool> quoted_after_marks =
      stops_before_quoted_tags ? QuotedSentencesSoFar(text) : std::vector<bool>();
  const auto tag_after = [&](size_t p) {
    return p > 0 &&
           (((text[p - 1] == u'?' || text[p - 1] == u'!') && ClosingRunBeforeSmallLetter(text, p + 2)) ||
            (text[p - 1] == u'.' && stops_before_quoted_tags && QuotesBeforeTag(text, p + 2, quoted_after_marks)));
  };
  // Departs from the rows that end a sentence at every question and
  // exclamation mark, before the quotes or brackets that close it: before a
  // word in small letters (a dialogue tag) the sentence ends after them, and
  // the next goes on in small letters, as after a colon ('"Missä sinä olet?"
  // hän kysyi.' gave '"Where you are?"He asked.', now '"Where you are?" he
  // asked.').
  if (auto act90073 = Rule(s, "SplitSentences", 90073, [&] {
        for (size_t p = text.find(u"@@"); p != std::u16string::npos; p = text.find(u"@@", p + 2)) {
          if (tag_after(p)) return true;
        }
        return false;
      })) {
    // The marks are found first and moved from the last back, so that each
    // move leaves the places found before it (and the flags of
    // quoted_after_marks) as they were.
    std::vector<size_t> tags;
    for (size_t p = text.find(u"@@"); p != std::u16string::npos; p = text.find(u"@@", p + 2)) {
      if (tag_after(p)) tags.push_back(p);
    }
    for (auto it = tags.rbegin(); it != tags.rend(); ++it) {
      const size_t p = *it;
      size_t end = p + 2;
      while (IsClosingMark(text[end])) ++end;
      size_t word = end;
      while (text[word] == u' ' || text[word] == u'\t') ++word;
      text.insert(word, 1, kSentenceGoesOn);
      text.insert(end, u"@@");
      text.erase(p, 2);
    }
  }
  // The ellipses inside the closing quotes of the sentence's opening
  // quotation, before a dialogue tag in small letters, found once for the
  // test and the act.
  std::vector<size_t> tags;
  // Added: an ellipsis inside closing quotes before a dialogue tag in small letters ends the sentence after them, as a full stop there does (SplitSentences#90077), where the quotes close those that opened the sentence ('"Se oli hyvä..." poika sanoi.' gave '"It was good..." boy said.', now '"It was good..." the boy said.').
  if (const RuleScope acts90078(s); acts90078.When(Rule(s, "SplitSentences", 90078, [&] {
        size_t p = text.find_first_of(kTypedEllipses);
        if (p == std::u16string::npos) return false;
        const std::vector<bool> quoted_now = QuotedSentencesSoFar(text);
        for (; p != std::u16string::npos; p = text.find_first_of(kTypedEllipses, p + 1)) {
          if (p > 0 && (IsLetter(text[p - 1]) || IsDigit(text[p - 1])) &&
              QuotesBeforeTag(text, p + 1, quoted_now) && ClosesTheOpeningQuotes(text, p + 1)) {
            tags.push_back(p);
          }
        }
        return !tags.empty();
      }))) {
    // From the last back, so that each insertion leaves the places found
    // before it as they were.
    for (auto it = tags.rbegin(); it != tags.rend(); ++it) {
      size_t end = *it + 1;
      while (IsClosingMark(text[end])) ++end;
      size_t word = end;
      while (text[word] == u' ' || text[word] == u'\t') ++word;
      text.insert(word, 1, kSentenceGoesOn);
      text.insert(end, u"@@");
    }
  }
  if (closing_ends) {
    MarkEllipsesBeforeClosingRuns(text);
    MoveMarksAfterClosingRuns(text);
  }
  ApplyAll(text, {{u"@@ @@", u"@@"},
                  {u"@@@@", u"@@"},
                  {u"ym.", u"ym"},
                  {u"^", u"-"},
                  {u". ", u"@@"}});

  s.TranslatedSentences = SplitAtMarks(text, s.SentenceGoesOn, false);
  // Added: a sentence of more words than the token arrays take is translated in pieces (CutIntoPieces) ("talo on iso ja koira on pieni, " typed 300 times was kept untranslated, now translated).
  if (auto act90001 = Rule(s, "SplitSentences", 90001, [&] {
        return std::any_of(s.TranslatedSentences.begin(), s.TranslatedSentences.end(), IsOverlong);
      })) {
    s.TranslatedSentences = SplitAtMarks(text, s.SentenceGoesOn, true);
  }
  std::erase(text, kSentenceGoesOn);
  s.SourceSentences = s.TranslatedSentences;
  s.SentenceCount = static_cast<int>(s.TranslatedSentences.size()) - 1;
}

}  // namespace kelvor
