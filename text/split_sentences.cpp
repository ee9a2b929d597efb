#include "text/replacements.h"
#include "text/split_sentences.h"

#include <string_view>

#include "state/rule.h"
#include "text/escape_marks.h"

namespace kelvor {
namespace {

constexpr char16_t kEnDash = u'\u2013';
constexpr char16_t kEmDash = u'\u2014';
constexpr char16_t kOptionalHyphen = u'\u00AD';
constexpr char16_t kDigitHyphen = u'\u00FB';  // "û"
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

// A hyphen between two digits becomes "û", so that a range stays one word.
void MarkDigitHyphens(State& s, std::u16string& text) {
  size_t scan = 0;
  for (;;) {
    const size_t p = text.find(u'-', scan);
    s.PumpEvents();
    if (p == std::u16string::npos) break;
    scan = p + 1;
    if (p > 0 && p + 1 < text.size() && IsDigit(text[p - 1]) && IsDigit(text[p + 1])) {
      text[p] = kDigitHyphen;
    }
  }
}

// A full stop followed by anything above the blank (a decimal point, an
// abbreviation) is protected as "*" while the sentence marks are placed.
void ProtectInnerFullStops(std::u16string& text) {
  for (size_t p = 0; p < text.size(); ++p) {
    if (text[p] == u'.' && p + 1 < text.size() && text[p + 1] > u' ') text[p] = u'*';
  }
}

// A sentence of more words than the token arrays take at once is translated
// in pieces of at most this many words (a word can take several slots: a
// contraction, a digit glued to it).
constexpr size_t kMostWordsInPiece = 400;

bool IsWordGap(char16_t c) { return c == u' ' || c == u'\t'; }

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

void CutIntoPieces(const std::u16string& sentence, std::vector<std::u16string>& pieces) {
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
    start = gap;
    // The words after the cut open the next piece.
    words = 0;
    for (size_t k = gap; k <= i; ++k) {
      if (TakesASlot(sentence, k)) ++words;
    }
    half_way = start;
  }
  pieces.push_back(sentence.substr(start));
}

// The pieces between the sentence marks; a sentence too long to translate at
// once is cut into several.
std::vector<std::u16string> SplitAtMarks(const std::u16string& text) {
  std::vector<std::u16string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t p = text.find(u"@@", start);
    const size_t end = p == std::u16string::npos ? text.size() : p;
    CutIntoPieces(text.substr(start, end - start), pieces);
    if (p == std::u16string::npos) return pieces;
    start = p + 2;
  }
}

}  // namespace

std::u16string UndoWordMarks(std::u16string_view sentence) {
  std::u16string text = ReplaceAll(sentence, u"xx", u"s'");
  for (char16_t& c : text) {
    if (c == kDigitHyphen) c = u'-';
    if (c == kDigitEnDash) c = kEnDash;
  }
  return text;
}

void SplitSentences(State& s) {
  std::u16string& text = s.WorkTexts[1];
  EscapeTypedMarks(text);

  // Normalisation.
  if (!text.empty() && text[0] == kEnDash) text.insert(0, u" ");
  // Departs from the plain ": " -> ".  ": the colon is held by a mark until
  // the layout copy is taken, so that the copy keeps it ("Hän sanoi: tule."
  // gave "He said. Come.") while the sentence still ends there.
  const bool hold_colons = Rule(s, "SplitSentences", 90050, [] { return true; });
  text = ReplaceAll(text, u": ", hold_colons ? std::u16string(u".") + kHeldColon + u"  " : u".  ");
  // Added: the en dash between blanks that the driver holds (where it wrote
  // ": ") ends the sentence as that colon did, and is held after the full
  // stop in the same way, so that the output shows the dash ("Hän tuli – ja
  // lähti." gave "He came: And left.").
  if (auto act90060 = Rule(s, "SplitSentences", 90060,
           [&] { return text.find(kHeldEnDash) != std::u16string::npos; })) {
    const std::u16string blank_dash_blank = u" " + std::u16string(1, kHeldEnDash) + u" ";
    text = ReplaceAll(text, blank_dash_blank, std::u16string(u".") + kHeldEnDash + u"  ");
  }
  DropFullStopsBeforeLowerCase(s, text);
  if (Upper(Right(s.DirectionCode, 1)) == u"S") text = ReplaceAll(text, u" all set ", u" ready ");
  // Departs from taking "- " off the front of the whole text, where the
  // layout copy lost it ("- Tule tänne." gave "Come here."): the
  // tokeniser takes it off the first sentence as off every other.
  if (!Rule(s, "SplitSentences", 90063, [&] { return StartsWith(text, u"- "); }) &&
      StartsWith(text, u"- ")) {
    text.erase(0, 2);
  }
  const std::u16string em_blank = std::u16string(1, kEmDash) + u" ";
  const std::u16string blank_em = u" " + std::u16string(1, kEmDash);
  const std::u16string blank_en_blank = u" " + std::u16string(1, kEnDash) + u" ";
  // Departs from the two rows that write a hyphen between blanks as a comma
  // and as a full stop (the second never meets one): the hyphen stays, and
  // the tokeniser's cleaning makes it the comma the rules read, so that the
  // sentence, and the output where the comma comes through, keep the typed
  // hyphen ("Talo on iso - koira on pieni" was written with a comma).
  const bool keep_hyphens = Rule(s, "SplitSentences", 90061, [] { return true; });
  const std::u16string_view hyphen_row = keep_hyphens ? u" - " : u", ";
  ApplyAll(text, {{u"|", u". "},
                  {u"\".", u" \"."},
                  {blank_en_blank, u", "},
                  {u"s'", u"xx"},
                  {u" - ", hyphen_row},
                  {u": ", u". "}});
  DropStopOfMm(text);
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
  ApplyAll(text, {{u".)", u")"},
                  {u". p", u" p"},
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

  // The layout copy for the output writer; there a held colon follows the
  // full stop, which the writer drops (".:" -> ":").
  // A held en dash stays a mark in the copy; the writer puts the dash there.
  s.WorkTexts[4] = ReplaceAll(text, std::u16string_view(&kHeldColon, 1), u":");
  text = ReplaceAll(text, std::u16string_view(&kHeldColon, 1), u"");
  text = ReplaceAll(text, std::u16string_view(&kHeldEnDash, 1), u"");

  // Sentence marks and the split.
  ProtectInnerFullStops(text);
  text += u"@@";
  ApplyAll(text, {{u". )", u")"},
                  {u"\r\n\r\n", u"@@"},
                  {u"\r\n", u"@@"},
                  {u"?", u"?@@"},
                  {u"!", u"!@@"},
                  {u".", u".@@"},
                  {u"*", u"."},
                  {u"@@ @@", u"@@"},
                  {u"@@@@", u"@@"},
                  {u"ym.", u"ym"},
                  {u"^", u"-"},
                  {u". ", u"@@"}});

  s.TranslatedSentences = SplitAtMarks(text);
  s.SourceSentences = s.TranslatedSentences;
  s.SentenceCount = static_cast<int>(s.TranslatedSentences.size()) - 1;
}

}  // namespace kelvor
