#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "driver/active_run.h"
#include "driver/kept_sentences.h"
#include "driver/translate.h"
#include "state/rule.h"
#include "text/escape_marks.h"
#include "text/number_points.h"
#include "text/mend_typed_marks.h"
#include "text/split_sentences.h"

namespace kelvor {

namespace {

constexpr std::u16string_view kEnDash = u"\u2013";
constexpr std::u16string_view kSoftHyphen = u"\u00ad";
// Stands for a blank inside a translation already put in place, so that a
// later source sentence cannot match inside it.
constexpr std::u16string_view kHeldBlank = u"\u00ff";

void ChoosePanes(State& s) {
  if (s.host->PaneText(0).empty()) {
    s.TargetBoxIndex = 0;
    s.SourceBoxIndex = 1;
  }
  if (s.host->PaneText(1).empty()) {
    s.TargetBoxIndex = 1;
    s.SourceBoxIndex = 0;
  }
}

// Every blank of a run that opens a line becomes the held blank, which the
// halving of blank runs does not meet and the cleaning turns back.
void HoldIndents(std::u16string& text) {
  bool line_start = true;
  for (char16_t& c : text) {
    if (c == u' ' && line_start) {
      c = kHeldBlank.front();
      continue;
    }
    line_start = c == u'\n' || c == u'\r';
  }
}

std::u16string PrepareLayoutCopy(State& s) {
  std::u16string& layout = s.WorkTexts[4];
  ReplaceAllIn(layout, kEnDash, u"-");
  ReplaceAllIn(layout, kSoftHyphen, u"-");
  // Departs from halving the blanks that open a line: an indent comes back
  // as typed ("   Koira on pieni." lost two of its three).
  if (auto act90003 = Rule(s, "WriteTranslation", 90003, [&] {
        return StartsWith(layout, u"  ") || Contains(layout, u"\n  ") || Contains(layout, u"\r  ");
      })) {
    HoldIndents(layout);
  }
  std::u16string copy = ReplaceAll(layout, u"  ", u" ");
  ReplaceAllIn(copy, kSoftHyphen, u"-");
  ReplaceAllIn(copy, u"\na@@", u"\n@@");
  ReplaceAllIn(copy, kSoftHyphen, u"-");
  if (s.SentenceIndex >= 0 && static_cast<size_t>(s.SentenceIndex) < s.SourceSentences.size()) {
    auto& current = s.SourceSentences[static_cast<size_t>(s.SentenceIndex)];
    ReplaceAllIn(current, u"  ", u" ");
  }
  ReplaceAllIn(copy, u"  ", u" ");
  return copy;
}

// A one-word "sentence" that is the abbreviation of a title, which the
// splitter cut off the sentence it opens ("Dr." before "Korhonen is ..."):
// its translation loses its stop and runs on into that sentence. Any other
// one-word sentence ("Kyllä.") keeps the stop the user typed.
bool IsCutOffAbbreviation(std::u16string_view source) {
  // The opening marks of a wrapped sentence stand before it ("(Mr. Dhakal
  // said no.)").
  while (!source.empty() && IsQuoteOrBracket(source.front())) source.remove_prefix(1);
  const std::u16string word = Lower(source);
  if (Len(word) < 3 || !EndsWith(word, u".")) return false;
  const std::u16string letters = Left(word, Len(word) - 1);
  if (InWordList(u" prof capt col gen rev hra rva tri ", letters)) return true;
  for (char16_t c : letters) {
    if (!IsLetter(c) || Contains(u"aeiouy\u00e4\u00f6\u00e5", std::u16string(1, c))) return false;
  }
  return true;
}

// The layout copy written out with each source sentence in it replaced by its
// translation. The sentences stand in the copy in their own order, so each is
// looked for from where the one before it ended, never in text already
// written: a search of the whole copy could land inside an earlier word or an
// earlier translation, and would grow with the length of the text.
struct LayoutWriter {
  const std::u16string& copy;
  size_t cursor = 0;
  std::u16string out;
};

// A double quote of the layout copy: the typed shapes, and the mark of a
// doubled one.
bool IsTypedDoubleQuote(char16_t c) {
  return IsDoubleQuote(c) || c == u'\u201E' || kHeldDoubledQuotes.find(c) != std::u16string_view::npos;
}

// A double quote the splitter reads as one where the user typed a run of it.
bool IsRunQuote(char16_t c) { return IsDoubleQuote(c) || c == u'\u201E'; }

// Where `sentence` stands in `copy` at or after `from`, as [first, last): a
// run of blanks in the sentence stands for a run of any length in the copy,
// since the two have had their runs of blanks halved a different number of
// times. {npos, npos} when it is not there.
std::pair<size_t, size_t> FindSentence(std::u16string_view copy, std::u16string_view sentence,
                                       size_t from) {
  constexpr auto kNone = std::u16string_view::npos;
  const bool blank_first = sentence.front() == u' ';
  // A straight quote of the sentence stands for a typographic one of the
  // copy as well.
  const std::u16string firsts =
      sentence.front() == u'"'
          ? std::u16string(u"\"\u201C\u201D\u201E") + std::u16string(kHeldDoubledQuotes)
          : std::u16string(1, sentence.front());
  for (size_t at = copy.find_first_of(firsts, from); at != kNone;
       at = copy.find_first_of(firsts, at + 1)) {
    // A sentence that opens with blanks matches from the first blank of a run.
    if (blank_first && at > from && copy[at - 1] == u' ') continue;
    size_t i = 0;
    size_t j = at;
    while (i < sentence.size() && j < copy.size()) {
      if (sentence[i] == u' ') {
        const auto blank = [](char16_t c) { return c == u' ' || c == kHeldBlank.front(); };
        if (!blank(copy[j])) break;
        while (i < sentence.size() && sentence[i] == u' ') ++i;
        while (j < copy.size() && blank(copy[j])) ++j;
      } else if (sentence[i] == copy[j] || (sentence[i] == u'"' && IsTypedDoubleQuote(copy[j]))) {
        // A run of one quote the splitter read as one quote stands for the
        // sentence's quote whole.
        const char16_t typed = copy[j];
        ++j;
        if (sentence[i] == u'"' && (i + 1 == sentence.size() || sentence[i + 1] != u'"')) {
          while (j < copy.size() && copy[j] == typed && IsRunQuote(typed)) ++j;
        }
        ++i;
      } else {
        break;
      }
    }
    if (i == sentence.size()) return {at, j};
  }
  return {kNone, kNone};
}

// The k-th quote of the translation, of those `is_quote` accepts, becomes
// the k-th of the typed text, when the two hold as many and the typed ones
// are not all straight (`straight`).
// A run of one double quote typed several times, which the splitter read as
// one quote, is one shape, where that makes as many as the translation holds.
template <class IsQuote>
void PutBackQuoteShapes(std::u16string& translation, std::u16string_view typed,
                        char16_t straight, IsQuote is_quote) {
  std::vector<std::u16string> shapes;
  std::vector<std::u16string> runs;
  for (size_t i = 0; i < typed.size(); ++i) {
    if (!is_quote(typed[i])) continue;
    shapes.emplace_back(1, typed[i]);
    if (!runs.empty() && IsRunQuote(typed[i]) && i > 0 && typed[i - 1] == typed[i]) {
      runs.back() += typed[i];
    } else {
      runs.emplace_back(1, typed[i]);
    }
  }
  const size_t quotes =
      static_cast<size_t>(std::count_if(translation.begin(), translation.end(), is_quote));
  if (quotes != shapes.size()) shapes = std::move(runs);
  if (quotes != shapes.size()) return;
  if (std::all_of(shapes.begin(), shapes.end(),
                  [&](const std::u16string& shape) { return shape == std::u16string(1, straight); })) {
    return;
  }
  std::u16string shaped;
  shaped.reserve(translation.size() + typed.size());
  size_t k = 0;
  for (const char16_t c : translation) {
    if (is_quote(c)) {
      shaped += shapes[k++];
    } else {
      shaped += c;
    }
  }
  translation = std::move(shaped);
}

bool IsSingleQuote(char16_t c) { return c == u'\'' || c == u'\u2018' || c == u'\u2019'; }

// A single quote between two letters is a word's apostrophe ("Syria's",
// "government’s"), no quote of the sentence. (A translation's blanks are
// held as "ÿ" by now, which is no letter there.)
bool IsApostropheAt(std::u16string_view text, size_t i) {
  const auto letter = [](char16_t c) { return IsLetter(c) && c != kHeldBlank.front(); };
  return i > 0 && i + 1 < text.size() && letter(text[i - 1]) && letter(text[i + 1]);
}

// The single quotes of `text` that stand as quotes, where they stand: not
// the apostrophes of words, as the writer's mending reads them (the s' of
// "boys'" too, read beside the line typed where `text` is its translation).
std::vector<size_t> SingleQuotesOf(std::u16string_view text, std::u16string_view typed = {}) {
  // Most lines hold none: then the apostrophes of words are not worked out.
  if (std::none_of(text.begin(), text.end(), IsSingleQuote)) return {};
  const auto with_blanks = [](std::u16string_view held) {
    std::u16string plain(held);
    std::replace(plain.begin(), plain.end(), kHeldBlank.front(), u' ');
    return plain;
  };
  const std::vector<bool> own = ApostrophesOfWords(with_blanks(text), with_blanks(typed));
  std::vector<size_t> at;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsSingleQuote(text[i]) && !IsApostropheAt(text, i) && !own[i]) at.push_back(i);
  }
  return at;
}

// Where the translation holds other single quotes than were typed (a mark
// lost or added beside one), each straight quote of it that the
// longest in-order match of the two rows pairs with a typed right single
// quote takes that shape: the cleaning wrote the typed one straight.
void PutBackRightSingleQuotesInOrder(std::u16string& translation, std::u16string_view typed) {
  const std::vector<size_t> t = SingleQuotesOf(typed);
  const std::vector<size_t> r = SingleQuotesOf(translation, typed);
  const auto fits = [&](size_t i, size_t j) {
    const char16_t mine = translation[r[i]];
    const char16_t theirs = typed[t[j]];
    return mine == theirs || (mine == u'\'' && theirs == u'\u2019');
  };
  // longest[i][j]: the longest match of r[i..] with t[j..].
  std::vector<std::vector<unsigned>> longest(r.size() + 1, std::vector<unsigned>(t.size() + 1, 0));
  for (size_t i = r.size(); i-- > 0;) {
    for (size_t j = t.size(); j-- > 0;) {
      longest[i][j] = fits(i, j) ? longest[i + 1][j + 1] + 1
                                 : std::max(longest[i + 1][j], longest[i][j + 1]);
    }
  }
  for (size_t i = 0, j = 0; i < r.size() && j < t.size();) {
    if (fits(i, j) && longest[i][j] == longest[i + 1][j + 1] + 1) {
      if (typed[t[j]] == u'\u2019') translation[r[i]] = u'\u2019';
      ++i;
      ++j;
    } else if (longest[i + 1][j] >= longest[i][j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
}

// A sentence the run did not translate (interrupted, too long) is written
// back as the user typed it. A sentence whose place in the copy cannot be
// found keeps its source text there, and the user is told.
void SubstituteSentence(State& s, LayoutWriter& w, std::u16string& source,
                        std::u16string& translation) {
  const bool unchanged = translation == source;
  if (unchanged) {
    translation = UndoWordMarks(translation);
    // Added: the full stops of a sentence of marks alone ("........") are
    // held from the cleaning that writes a doubled one once.
    if (auto act90005 = Rule(s, "WriteTranslation", 90005, [&] {
          return translation.find(u"..") != std::u16string::npos &&
                 std::none_of(translation.begin(), translation.end(),
                              [](char16_t c) { return IsLetter(c) || IsDigit(c); });
        })) {
      std::replace(translation.begin(), translation.end(), u'.', kHeldFullStop);
    }
  } else if (!Contains(translation, u" ") && EndsWith(translation, u".")) {
    // Departs from dropping every stop of a one-word translation: only the abbreviation of a title cut off the sentence it opens loses it, any other one-word sentence keeps the stop the user typed ("Kyllä. Kyllä. Ei." gave "Yes Yes No", now "Yes. Yes. No.").
    if (const RuleScope acts90008(s);
        acts90008.When(!Rule(s, "WriteTranslation", 90008, [&] { return !IsCutOffAbbreviation(source); })))
      ReplaceAllIn(translation, u".", u"");
  }
  ReplaceAllIn(source, u"  ", u" ");
  ReplaceAllIn(translation, u" ", kHeldBlank);
  ReplaceAllIn(source, kSoftHyphen, u"-");
  // An empty piece has nothing to stand in for.
  if (source.empty()) return;
  const std::pair<size_t, size_t> lenient = FindSentence(w.copy, source, w.cursor);
  const size_t plain = w.copy.find(source, w.cursor);
  const RuleScope acts90001(s);
  // Added: the sentence is found in the layout copy where a run of its blanks stands for a run of any length and a straight quote for a typographic one, which a plain search missed ("Hän sanoi “ei” tänään." was kept untranslated, now "He said “no” today.").
  const bool take_lenient = Rule(s, "WriteTranslation", 90001, [&] {
    return lenient.first != std::u16string::npos && plain != lenient.first;
  });
  const auto [at, end] =
      take_lenient || plain == lenient.first
          ? lenient
          : std::pair<size_t, size_t>(plain, plain == std::u16string::npos ? plain : plain + source.size());
  if (at == std::u16string::npos) {
    // Added: the user is told of a sentence kept as typed because its place in the layout copy was not found (a sentence the copy lacks, "Kissa istuu." in "Talo on iso.", was left untranslated without a word, now it is listed as kept untranslated).
    if (const RuleScope acts90002(s);
        acts90002.When(!unchanged && !TrimView(source).empty() &&
                       Rule(s, "WriteTranslation", 90002, [] { return true; })))
      NoteKeptSentence(s, source);
    return;
  }
  // Added: the quotes of a translation take the shapes the user typed
  // ("“no”", "‘no’"), which the rules read as straight ones; so do those of
  // a sentence written back as typed ("““””" gave '""').
  const std::u16string_view typed = std::u16string_view(w.copy).substr(at, end - at);
  if (auto act90004 = Rule(s, "WriteTranslation", 90004, [&] {
        return typed.find_first_of(std::u16string(u"\u201C\u201D\u2018\u2019\u201E") +
                                   std::u16string(kHeldDoubledQuotes)) !=
                   std::u16string_view::npos ||
               typed.find(u"\"\"") != std::u16string_view::npos;
      })) {
    PutBackQuoteShapes(translation, typed, u'"', IsTypedDoubleQuote);
    PutBackQuoteShapes(translation, typed, u'\'', IsSingleQuote);
  }
  // Added: a right single quote typed beside a mark the translation loses or adds keeps its shape, matched in order with the quotes left ("‚’If there are’‘ other channels available, ’*we will*’ see then." gave "‚’Jos on'‘ … '*me näemme sitten.", now "‚’Jos on’‘ … ’*me näemme sitten."); the apostrophe of a plural possessive is no quote of either ("‘The boys' dog is barking?’" gave "‘Boys’ koira onko haukkumassa?’", now "‘Boys' koira onko haukkumassa?’").
  if (auto act90006 = Rule(s, "WriteTranslation", 90006, [&] {
        const auto shaped = [](std::u16string_view text, char16_t mark) {
          const std::vector<size_t> marks = SingleQuotesOf(text);
          return std::any_of(marks.begin(), marks.end(), [&](size_t i) { return text[i] == mark; });
        };
        return shaped(typed, u'\u2019') && shaped(translation, u'\'');
      })) {
    PutBackRightSingleQuotesInOrder(translation, typed);
  }
  w.out.append(w.copy, w.cursor, at - w.cursor);
  w.out += translation;
  w.cursor = end;
}

// Each `held` character of the copy, which stands in place of the full stop
// that ended the sentence before it for the translation, drops that stop
// and is written back by `restore` onto what comes before it.
template <typename Restore>
void RestoreHeldMark(std::u16string& copy, char16_t held, Restore restore) {
  if (copy.find(held) == std::u16string::npos) return;
  std::u16string out;
  out.reserve(copy.size());
  for (const char16_t c : copy) {
    if (c != held) {
      out += c;
      continue;
    }
    if (!out.empty() && out.back() == u'.') out.pop_back();
    restore(out);
  }
  copy = std::move(out);
}

// Each held en dash becomes the dash the user typed, in place of the full
// stop that ended the sentence before it for the translation.
void RestoreHeldEnDashes(std::u16string& copy) {
  RestoreHeldMark(copy, kHeldEnDash, [](std::u16string& out) {
    if (!out.empty() && out.back() != u' ' && out.back() != u'\n' && out.back() != u'\r') out += u' ';
    out += kEnDash;
  });
}

// Each held vertical bar becomes the bar the user typed, in place of the
// full stop that ended the sentence before it for the translation, with the
// blanks the user typed on either side of it.
void RestoreHeldBars(std::u16string& copy) {
  if (std::find_if(copy.begin(), copy.end(), IsHeldBar) == copy.end()) return;
  std::u16string out;
  out.reserve(copy.size());
  for (size_t p = 0; p < copy.size(); ++p) {
    const char16_t c = copy[p];
    if (!IsHeldBar(c)) {
      out += c;
      continue;
    }
    if (!out.empty() && out.back() == u'.') out.pop_back();
    while (!out.empty() && out.back() == u' ') out.pop_back();
    if ((c - kHeldBar) & 1) out += u' ';
    out += u'|';
    while (p + 1 < copy.size() && copy[p + 1] == u' ') ++p;
    if ((c - kHeldBar) & 2) out += u' ';
  }
  copy = std::move(out);
}

// Each colon held inside the closing run of an emphasis goes back inside
// the run before it, in place of the full stop that ended the sentence
// there for the translation ("**Reminder**." gives "**Reminder:**").
void RestoreHeldColonsInsideEmphasis(std::u16string& copy) {
  RestoreHeldMark(copy, kHeldColonInsideEmphasis, [](std::u16string& out) {
    size_t run = out.size();
    while (run > 0 && IsEmphasisMark(out[run - 1])) --run;
    out.insert(run, 1, u':');
  });
}

// Whether a run of emphasis marks is an opening run and its closing run with
// nothing between them: its second half mirrors its first.
bool IsEmptyEmphasisPair(std::u16string_view run) {
  if (run.empty() || run.size() % 2 != 0) return false;
  for (size_t k = 0; k < run.size() / 2; ++k) {
    if (run[k] != run[run.size() - 1 - k]) return false;
  }
  return true;
}

// Where, from a place on, a pair of emphasis marks with nothing inside
// stands after a blank or a line's start and before a blank and a word.
size_t FindEmptyEmphasisBeforeWord(std::u16string_view copy, size_t from) {
  for (size_t at = from; at < copy.size(); ++at) {
    if (!IsEmphasisMark(copy[at]) || (at > 0 && !IsBlankOrBreak(copy[at - 1]))) continue;
    size_t run_end = at;
    while (run_end < copy.size() && IsEmphasisMark(copy[run_end])) ++run_end;
    if (IsEmptyEmphasisPair(copy.substr(at, run_end - at)) && run_end + 1 < copy.size() &&
        copy[run_end] == u' ' && (IsLetter(copy[run_end + 1]) || IsDigit(copy[run_end + 1]))) {
      return at;
    }
    at = run_end - 1;
  }
  return std::u16string_view::npos;
}

bool HasEmptyEmphasisBeforeWord(std::u16string_view copy) {
  return FindEmptyEmphasisBeforeWord(copy, 0) != std::u16string_view::npos;
}

// Each pair of emphasis marks left with nothing inside, where the word typed
// inside them wrote nothing (an English article, a pronoun the Finnish verb
// holds), goes around the word after it: "__ Koira haukkuu." gives
// "_Koira_ haukkuu.". The word runs to a blank or a line's end, less the
// marks and punctuation that end it.
void WrapWordsAfterEmptyEmphasis(std::u16string& copy) {
  for (size_t at = FindEmptyEmphasisBeforeWord(copy, 0); at != std::u16string::npos;
       at = FindEmptyEmphasisBeforeWord(copy, at)) {
    size_t run_end = at;
    while (IsEmphasisMark(copy[run_end])) ++run_end;
    const std::u16string run = copy.substr(at, run_end - at);
    const size_t word = run_end + 1;
    size_t end = word;
    while (end < copy.size() && !IsBlankOrBreak(copy[end])) ++end;
    while (end > word && !IsLetter(copy[end - 1]) && !IsDigit(copy[end - 1])) --end;
    const size_t half = run.size() / 2;
    const std::u16string wrapped = run.substr(0, half) + copy.substr(word, end - word) + run.substr(half);
    copy.replace(at, end - at, wrapped);
    at += wrapped.size();
  }
}

}  // namespace

void WriteTranslation(State& s) {
  if (s.RunActive) return;
  ActiveRun active(s);
  ChoosePanes(s);
  std::u16string layout = PrepareLayoutCopy(s);
  LayoutWriter writer{layout, 0, {}};
  writer.out.reserve(layout.size() + layout.size() / 8);
  const size_t count = std::min(s.SourceSentences.size(), s.TranslatedSentences.size());
  for (size_t i = 0; i <= static_cast<size_t>(std::max(s.SentenceCount, 0)) && i < count; ++i) {
    SubstituteSentence(s, writer, s.SourceSentences[i], s.TranslatedSentences[i]);
  }
  writer.out.append(layout, writer.cursor);
  std::u16string copy = std::move(writer.out);
  std::u16string().swap(layout);
  ReplaceAllIn(copy, kHeldBlank, u" ");
  ReplaceAllIn(copy, u"@@", u"");
  ReplaceAllIn(copy, u"..", u".");
  ReplaceAllIn(copy, u"..", u".");
  ReplaceAllIn(copy, u".:", u":");
  RestoreHeldColonsInsideEmphasis(copy);
  // Added: the marks of emphasis around a word that wrote nothing go around the word after it ("_She_ was very tired." gave "__ Hän oli hyvin väsynyt."; now "_Hän_ oli hyvin väsynyt.").
  if (auto act90009 = Rule(s, "WriteTranslation", 90009, [&] { return HasEmptyEmphasisBeforeWord(copy); })) {
    WrapWordsAfterEmptyEmphasis(copy);
  }
  RestoreHeldEnDashes(copy);
  RestoreHeldBars(copy);
  std::replace(copy.begin(), copy.end(), kHeldFullStop, u'.');
  std::replace(copy.begin(), copy.end(), kHeldEmDash, u'\u2014');
  RestoreHeldGluedDashes(copy);
  RestoreHeldSmileys(copy);
  RestoreNumberPointsIn(copy);
  RestoreEscapedText(copy);
  // Added: each line gives back the marks the user typed on it, where the rules lost, added or moved one, with the blanks typed beside them ("The government will ‚cut‘ spending next year." gave "Hallitus leikkasi‘ kuluttamassa ensi vuonna.", now "Hallitus ‚leikkasi‘ kuluttamassa ensi vuonna."); the s' of a plural possessive inside a single quote that a later one closes is its word's, on each line ("'Tyttöjen äiti tuli kotiin', hän kertoi." gave "'Girls mother came home', she told.", now "'Girls' mother came home', she told."); a lost quote or bracket goes around the text the rules wrote for the word it was typed against, not after a count of words ('Poliisin mukaan "tilanne" on vakava.' gave 'According to police, situation "is" serious.', now 'According to police, "situation" is serious.'); runs of underscores around a word are marks as asterisks are, and a mark typed on a word of a phrase the rules wrote in one slot goes around that word's part, or the whole slot where the words differ in number ("We _are_ here." gave "Olemme_ täällä.", now "_Olemme_ täällä.").
  std::optional<std::u16string> marks_kept;
  if (auto act90007 = Rule(s, "WriteTranslation", 90007, [&] {
        // (the words are paired with the pane the run translated; were that
        // another pane, its words could not be)
        if (s.WrittenWords.any && s.WrittenWords.typed_pane == s.SourceBoxIndex) {
          marks_kept =
              MendTypedMarksByLine(s.host->PaneText(s.SourceBoxIndex), copy, s.FinnishSource(), s.WrittenWords);
        } else {
          marks_kept = MendTypedMarksByLine(s.host->PaneText(s.SourceBoxIndex), copy, s.FinnishSource());
        }
        return marks_kept.has_value();
      })) {
    copy = std::move(*marks_kept);
  }
  s.host->PutPaneText(s.TargetBoxIndex, std::move(copy));
  s.PumpEvents();
  s.host->FocusPane(0, 0, 0);
  s.host->FocusPane(1, 0, 0);
}

}  // namespace kelvor
