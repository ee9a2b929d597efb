#include "text/escape_marks.h"
#include "text/post_edit.h"

#include <algorithm>
#include <vector>

#include "state/rule.h"
#include "text/addresses.h"
#include "text/phrase_table.h"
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

// The rows of the phrase tables that depart from the listed table's row at
// their place, or that the listed table lacks: for each, the listed row,
// which applies where the rule's test counts as false. The rule's test is
// that the listed row's key (an added row's own key) stands in the sentence.
constexpr ListedRow kEnglishListedRows[] = {
    // Departs from row 13, which puts commas around "but" ("Huone on pieni mutta siisti." gave "The room is small, but, clean."): the key is written back ("The room is small but clean.").
    {90007, u" but ", u", but,  "},
    // Departs from row 14, which puts a quote before "if" and a comma after it ("Tulen, jos hän soittaa." gave "I come,' if, he calls."): the key is written back ("I come, if he calls.").
    {90008, u" if ", u"' if,  "},
    // Departs from row 15, which puts a comma after every "that" ("Asun tuossa talossa." gave "I live in that, house."): the key is written back ("I live in that house.").
    {90009, u" that ", u" that,  "},
    // Departs from row 77, which drops the blank after its replacement ("Hän työskentelee yhtiölle." gave "He is working forthe company."): the blank stays ("He is working for the company.").
    {90010, u" working to ", u" working for"},
    // Departs from row 122, which drops the blank before its replacement ("It was a soldier-police operation." became "It was amilitary-police operation."): the blank stays ("It was a military-police operation.").
    {90011, u" soldier-", u"military-"},
    // Departs from row 263, which drops the blank after its replacement ("Have it rained?" became "Has itrained?"): the blank stays ("Has it rained?").
    {90012, u"Have it ", u"Has it"},
    // Departs from row 529, which drops the blank before its replacement ("Now my has a dog." became "NowI have a dog."): the blank stays ("Now I have a dog.").
    {90013, u" my has ", u"I have "},
    // Departs from row 532, which drops the blank before its replacement ("Now your has a dog." became "Nowyou have a dog."): the blank stays ("Now you have a dog.").
    {90014, u" your has ", u"you have "},
    // Departs from row 594, which drops the blank after its replacement ("He gave it to their on Monday." became "He gave it to them onMonday."): the blank stays ("He gave it to them on Monday.").
    {90015, u" to their on ", u" to them on"},
    // Departs from row 1098, which drops the blank before its replacement ("He eivät asu täällä." gave "Theydo not live here."): the blank stays ("They do not live here.").
    {90016, u" do does ", u"do "},
    // Departs from row 480, which writes the question word in capitals as the organisation's abbreviation ("Kuka hän on?" gave "WHO he is?"): the key is written back ("Who he is?").
    {90020, u"Who ", u"WHO "},
    // Departs from row 1277, which writes the question word in capitals inside a sentence ("Hän kysyi, Kuka sinä olet?" gave "He asked, WHO you are?"): the key is written back ("He asked, Who you are?").
    {90021, u" Who ", u" WHO "},
    // Added: the agreement row " he have " also takes the "have" of a possession question after "does" ("Onko hänellä koira?" gave "Does he has dog?"): it is put back ("Does he have dog?").
    {90022, u"", u""},
    // Departs from the row that writes a full stop for every "…": the stop stays only where the ellipsis ends a sentence, where the next word keeps the capital typed after it; elsewhere the "…" stays as typed ("Hän sanoi … Helsingin Sanomille." gave "He said . Helsinki to the Said.", "Se oli pitkä… Lähetä se." gave "It was long. send it."); applied by ApplyEnglishDepartedRow.
    {90023, u"", u""},
    // Departs from the row that writes every "--" as one hyphen, where the user typed "--" at the sentence's end: the last one stays as typed ("Katso liite --" gave "Look an attachment -", now "Look an attachment --"); applied by ApplyEnglishDepartedRow.
    {90035, u"--", u"-"},
};

constexpr ListedRow kFinnishListedRows[] = {
    // Departs from the row "Olen " -> " olen ", whose key has no blank before it: it acts inside a word ("Kolen") and at a sentence's start ("I am a teacher." gave " olen opettaja."); the whole word inside the sentence is meant ("Olen opettaja.").
    {90004, u"Olen ", u" olen "},
    // Departs from the row "ee " -> "e ", which cuts every word that ends in "ee" ("He does it." gave "Hän teke sen."): only the tripled "e" an earlier row can write is shortened ("Hän tekee sen.").
    {90005, u"ee ", u"e "},
    // Added: no blank before a question mark ("Do you come?" gave "Tuletko ?", now "Tuletko?").
    {90006, u"", u""},
    // Departs from the row " maidassa" -> "maissa", which drops the blank before the word ("Hän asuu maidassa." became "Hän asuumaissa."): the blank stays ("Hän asuu maissa.").
    {90009, u" maidassa", u"maissa"},
    // Departs from the row " yys " -> " yytä", which drops the blank after the word ("Hän näki yys talon." became "Hän näki yytätalon."): the blank stays ("Hän näki yytä talon.").
    {90010, u" yys ", u" yytä"},
};

constexpr ListedRow kSecondEnglishListedRows[] = {
    // Departs from the row "on on " -> "on ", whose key has no blank before it: it acts inside a word that ends in "on" ("Lisätietoja sivulla 5 ->" gave "More information page 5 ->"): only the doubled word is meant ("More information on page 5 ->").
    {90061, u"on on ", u"on "},
};

// Runs the rule of a departed row where the row stands in its table: the
// row applies when the rule fires, the listed row in its place otherwise.
template <size_t N>
void ApplyDepartedRow(State& s, const char* procedure, const ListedRow (&listed)[N],
                      const Replacement& row, std::u16string& text) {
  for (const ListedRow& l : listed) {
    if (l.rule != row.rule) continue;
    const std::u16string_view key = l.find.empty() ? row.find : l.find;
    if (auto rule_act = Rule(s, procedure, l.rule, [&] { return Contains(text, key); })) {
      ReplaceAllIn(text, row.find, row.replace);
    } else if (!l.find.empty()) {
      ReplaceAllIn(text, l.find, l.replace);
    }
    return;
  }
}

// The sentence being translated as the user typed it, "" when there is none.
std::u16string_view SourceSentence(const State& s);

// Whether the "…" at `at` ends a sentence: glued to the word before it and
// followed by the end, closing marks aside, or by a blank and a capital.
bool EllipsisEndsSentence(std::u16string_view text, size_t at) {
  if (at == 0 || text[at - 1] == u' ') return false;
  size_t next = at + 1;
  while (next < text.size() && IsClosingMark(text[next])) ++next;
  if (next >= text.size()) return true;
  if (text[next] != u' ') return false;
  while (next < text.size() && text[next] == u' ') ++next;
  return next < text.size() && IsLetter(text[next]) && text[next] == UpperChar(text[next]);
}

// The places of the "…" of a text, in order.
std::vector<size_t> EllipsesOf(std::u16string_view text) {
  std::vector<size_t> places;
  for (size_t at = text.find(u'\u2026'); at != std::u16string_view::npos;
       at = text.find(u'\u2026', at + 1)) {
    places.push_back(at);
  }
  return places;
}

constexpr int kEllipsisRow = 90023;

constexpr int kDoubleHyphenRow = 90035;

// Whether a text ends in "--" and `after` (an arrow's head), blanks and a
// full stop after them aside.
bool EndsInDoubleHyphen(std::u16string_view text, std::u16string_view after = {}) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  if (end > 0 && text[end - 1] == u'.') --end;
  while (end > 0 && text[end - 1] == u' ') --end;
  text = text.substr(0, end);
  return text.ends_with(after) && text.substr(0, end - after.size()).ends_with(u"--");
}

void ApplyEnglishDepartedRow(State& s, const Replacement& row, std::u16string& text) {
  // The double hyphen's row keeps the last "--" of a sentence typed with one
  // at its end.
  for (const ListedRow& l : kEnglishListedRows) {
    if (l.rule != kDoubleHyphenRow || row.rule != l.rule) continue;
    const auto keep_last = [&] {
      const size_t last = text.rfind(u"--");
      std::u16string before = text.substr(0, last);
      ReplaceAllIn(before, l.find, l.replace);
      text = before + text.substr(last);
    };
    if (auto act_double_hyphen = Rule(s, "PostEditEnglishOutput", l.rule, [&] {
          return EndsInDoubleHyphen(SourceSentence(s)) && EndsInDoubleHyphen(text);
        })) {
      keep_last();
      return;
    }
    // Added: so does the "--" of an arrow typed at the sentence's end ("Hinta nousee -->" gave "The price rises ->", now "The price rises -->").
    if (auto act90037 = Rule(s, "PostEditEnglishOutput", 90037, [&] {
          return EndsInDoubleHyphen(SourceSentence(s), u">") && EndsInDoubleHyphen(text, u">");
        })) {
      keep_last();
      return;
    }
    ReplaceAllIn(text, l.find, l.replace);
    return;
  }
  // The ellipsis row pairs each "…" of the output with a typed one.
  for (const ListedRow& l : kEnglishListedRows) {
    if (l.rule != kEllipsisRow || row.rule != l.rule) continue;
    const RuleScope acts_ellipsis(s);
    if (!Rule(s, "PostEditEnglishOutput", l.rule, [&] { return Contains(text, u"\u2026"); })) {
      ReplaceAllIn(text, row.find, row.replace);
      return;
    }
    // The k-th "…" of the output stands for the k-th typed one; one at the
    // output's end ends the sentence.
    const std::u16string_view source = SourceSentence(s);
    const std::vector<size_t> typed = EllipsesOf(source);
    std::vector<size_t> shown = EllipsesOf(text);
    for (size_t k = 0; k < shown.size(); ++k) {
      const size_t at = shown[k];
      size_t after = at + 1;
      while (after < text.size() && (IsClosingMark(text[after]) || text[after] == u' ')) ++after;
      const bool at_end = after >= text.size();
      // One the user did not type ends a sentence as the output shows it.
      const bool typed_end = k < typed.size() ? EllipsisEndsSentence(source, typed[k])
                                              : EllipsisEndsSentence(text, at);
      if (!at_end && !typed_end) {
        // The blank typed after it stays.
        const bool typed_blank = k < typed.size() && typed[k] + 1 < source.size() &&
                                 source[typed[k] + 1] == u' ';
        if (typed_blank && at + 1 < text.size() && IsLetter(text[at + 1])) {
          text.insert(at + 1, 1, u' ');
          for (size_t& later : shown) ++later;
        }
        continue;
      }
      text[at] = u'.';
      if (!at_end && IsLetter(text[after])) text[after] = UpperChar(text[after]);
    }
    return;
  }
  ApplyDepartedRow(s, "PostEditEnglishOutput", kEnglishListedRows, row, text);
}
void ApplyFinnishDepartedRow(State& s, const Replacement& row, std::u16string& text) {
  ApplyDepartedRow(s, "PostEditFinnishOutput", kFinnishListedRows, row, text);
}

// The English table is long enough that the windows get a turn after this
// many of its rows.
constexpr size_t kEnglishRowsBeforePause = 993;

// The tables' automatons, built the first time a sentence needs them.
const PhraseTable& EnglishRowsBeforePause() {
  static const PhraseTable table{std::span<const Replacement>(kEnglishPhrases).first(kEnglishRowsBeforePause),
                                 kEnglishListedRows};
  return table;
}
const PhraseTable& EnglishRowsAfterPause() {
  static const PhraseTable table{std::span<const Replacement>(kEnglishPhrases).subspan(kEnglishRowsBeforePause),
                                 kEnglishListedRows};
  return table;
}
const PhraseTable& SecondEnglishRows() {
  static const PhraseTable table(kSecondEnglishPhrases, kSecondEnglishListedRows);
  return table;
}
const PhraseTable& FinnishRows() {
  static const PhraseTable table(kFinnishPhrases, kFinnishListedRows);
  return table;
}

// Upper-cases the first character; a sentence that opens with an address
// keeps it as typed.
void CapitaliseFirst(std::u16string& sentence) {
  if (sentence.empty() || IsWebOrMailAddress(Left(sentence, Find(sentence + u" ", u" ") - 1))) {
    return;
  }
  sentence[0] = UpperChar(sentence[0]);
}


bool IsOpeningMark(char16_t c) {
  return c == u'"' || c == u'\u201C' || c == u'\u2018' || c == u'\'' || c == u'(' ||
         c == u'[' || c == u'\u00AB' || c == u' ';
}

// A single typed mark that can stand before a sentence's first word ("&",
// "#", "/", "@", "*" or a stand-in of these, an emphasis underscore); the
// capital goes after it.
bool IsSingleMark(char16_t c) {
  return c == u'&' || c == u'#' || c == u'/' || c == u'@' || c == kEscapedAt || c == u'*' ||
         IsEmphasisMark(c);
}

// The first character of `text` after its opening quotes, brackets, single
// marks and blanks; npos when there is none.
size_t FirstAfterOpening(std::u16string_view text) {
  size_t at = 0;
  while (at < text.size() && (IsOpeningMark(text[at]) || IsSingleMark(text[at]))) ++at;
  return at < text.size() ? at : std::u16string_view::npos;
}

// Where the source sentence begins with a capital after opening quotes or
// brackets (or blanks), the first letter after the output's opening marks: npos where
// upper-casing the first character does the same or there is no such letter.
size_t CapitalAfterOpening(const State& s, const std::u16string& out) {
  const std::u16string_view source = SourceSentence(s);
  const size_t typed = FirstAfterOpening(source);
  const size_t first = FirstAfterOpening(out);
  if (typed == std::u16string_view::npos || typed == 0 || !IsLetter(source[typed]) ||
      !BeginsWithCapital(source.substr(typed)) || first == std::u16string::npos || first == 0 ||
      !IsLetter(out[first])) {
    return std::u16string::npos;
  }
  return first;
}

// The first character of `text` after its opening marks (FirstAfterOpening)
// where a typed ellipsis stands there, after the ellipses and the opening
// marks and blanks that follow them; npos where no ellipsis opens the text.
size_t FirstAfterOpeningEllipsis(std::u16string_view text) {
  size_t at = FirstAfterOpening(text);
  if (at == std::u16string_view::npos || !IsTypedEllipsis(text[at])) return std::u16string_view::npos;
  while (at < text.size() && (IsTypedEllipsis(text[at]) || IsOpeningMark(text[at]))) ++at;
  return at < text.size() ? at : std::u16string_view::npos;
}

// Where the source sentence opens with a typed ellipsis and a capital after
// it, the first letter after the output's own opening ellipsis; npos where
// there is none.
size_t CapitalAfterEllipsis(const State& s, std::u16string_view out) {
  const std::u16string_view source = SourceSentence(s);
  const size_t typed = FirstAfterOpeningEllipsis(source);
  const size_t first = FirstAfterOpeningEllipsis(out);
  if (typed == std::u16string_view::npos || !IsLetter(source[typed]) ||
      !BeginsWithCapital(source.substr(typed)) || first == std::u16string_view::npos ||
      !IsLetter(out[first])) {
    return std::u16string_view::npos;
  }
  return first;
}

// Whether the sentence goes on from the one before it and the user began it
// with a small letter.
bool GoesOnInSmallLetters(const State& s) {
  const std::u16string_view source = SourceSentence(s);
  const size_t typed = FirstAfterOpening(source);
  return s.SentenceGoesOnAt(s.SentenceIndex) && typed != std::u16string_view::npos &&
         IsLowerLetter(source[typed]);
}

// The capital of the sentence's start, once the departures are decided: none
// for a sentence that goes on, else on the letter after the opening marks
// (`after_opening`), else on the first character.
void CapitaliseStart(std::u16string& out, bool goes_on, size_t after_opening) {
  if (goes_on) return;
  if (after_opening == std::u16string::npos) {
    CapitaliseFirst(out);
  } else {
    out[after_opening] = UpperChar(out[after_opening]);
  }
}

void CapitaliseEnglishStart(State& s, std::u16string& out) {
  const RuleScope acts90004(s);
  // Added: a sentence cut from the one before at a colon, a dash or a line
  // break inside it, begun in small letters, gets no capital ("He came –
  // And left.").
  const bool goes_on =
      Rule(s, "PostEditEnglishOutput", 90004, [&] { return GoesOnInSmallLetters(s); });
  const size_t at = CapitalAfterOpening(s, out);
  const RuleScope acts90006(s);
  // Departs from upper-casing the first character alone, which put the
  // capital on an opening bracket or quote ("(it was good.)"): it goes on the
  // first letter after them where the user typed one there.
  const bool after = !goes_on && Rule(s, "PostEditEnglishOutput", 90006,
                                      [&] { return at != std::u16string::npos; });
  const size_t after_ellipsis = CapitalAfterEllipsis(s, out);
  const RuleScope acts90036(s);
  // Added: a capital typed after an ellipsis that opens the sentence stays, on the letter after the output's ellipsis, where the first character took it ("... Hän palasi kotiin." gave "... he returned home.", now "... He returned home.").
  const bool ellipsis = !goes_on && !after && Rule(s, "PostEditEnglishOutput", 90036, [&] {
        return after_ellipsis != std::u16string::npos;
      });
  CapitaliseStart(out, goes_on, after ? at : ellipsis ? after_ellipsis : std::u16string::npos);
  // Added: the pronoun "I" that opens a sentence going on in small letters keeps its capital ("[Missä koira on?] kysyin." gave "[Where dog is?] i asked.", now "I asked").
  if (auto act90025 = goes_on ? Rule(s, "PostEditEnglishOutput", 90025, [&] {
        return out.starts_with(u"i ") || out.starts_with(u"i'");
      }) : RuleNotTried()) {
    out[0] = u'I';
  }
}

// Whether the sentence goes on in small letters (it then keeps them).
bool CapitaliseFinnishStart(State& s, std::u16string& out) {
  const RuleScope acts90002(s);
  // Added: no capital for a sentence that goes on in small letters, as in English ("He said: the dog is small." gave "Hän sanoi: Koira on pieni.", now "Hän sanoi: koira on pieni.").
  const bool goes_on =
      Rule(s, "PostEditFinnishOutput", 90002, [&] { return GoesOnInSmallLetters(s); });
  const size_t at = CapitalAfterOpening(s, out);
  const RuleScope acts90001_2(s);
  // Departs from upper-casing the first character alone: the capital goes after the opening brackets and quotes, as in English ("(The dog is small.)" gave "(koira on pieni.)", now "(Koira on pieni.)").
  const bool after = !goes_on && Rule(s, "PostEditFinnishOutput", 90001,
                                      [&] { return at != std::u16string::npos; });
  const size_t next = FirstAfterOpening(out);
  const RuleScope acts90008(s);
  // Added: where the capital word the user typed first is left out and the
  // output opens with the marks of the next word, the capital goes after
  // them ("I 'was' lucky." gave "'olin' onnekas.").
  const bool after_left_out = !goes_on && !after && Rule(s, "PostEditFinnishOutput", 90008, [&] {
        const std::u16string_view source = TrimView(SourceSentence(s));
        return !source.empty() && IsLetter(source[0]) && BeginsWithCapital(source) &&
               next != std::u16string::npos && next > 0 && IsLetter(out[next]);
      });
  const size_t after_ellipsis = CapitalAfterEllipsis(s, out);
  const RuleScope acts90014(s);
  // Added: a capital typed after an ellipsis that opens the sentence stays, as in English ("... She returned home." gave "... hän palasi kodin.", now "... Hän palasi kodin.").
  const bool ellipsis = !goes_on && !after && !after_left_out && Rule(s, "PostEditFinnishOutput", 90014, [&] {
        return after_ellipsis != std::u16string::npos;
      });
  CapitaliseStart(out, goes_on,
                  after            ? at
                  : after_left_out ? next
                  : ellipsis       ? after_ellipsis
                                   : std::u16string::npos);
  return goes_on;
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

// The sentence being translated as the user typed it, "" when there is none.
std::u16string_view SourceSentence(const State& s) {
  if (s.SentenceIndex < 0 || static_cast<size_t>(s.SentenceIndex) >= s.SourceSentences.size()) {
    return {};
  }
  return s.SourceSentences[static_cast<size_t>(s.SentenceIndex)];
}

// Whether the user ended the sentence with a comma and no final mark, the
// blanks and line ends after it aside ("Hei Matti,").
bool EndsWithTypedComma(const State& s) {
  std::u16string_view source = SourceSentence(s);
  while (!source.empty() && (source.back() == u' ' || source.back() == u'\t' || source.back() == u'\r' ||
                             source.back() == u'\n')) {
    source.remove_suffix(1);
  }
  return s.FinalMarkSupplied && source.ends_with(u',');
}

// Whether the source sentence opens with a quote. The first word loses that
// quote on the way through and the driver puts it back after post-editing, so
// the first quote of the output is then a closing one.
bool SourceOpensWithQuote(const State& s) {
  const std::u16string_view source = SourceSentence(s);
  return StartsWith(source, u"\"") || StartsWith(source, u"\u201C");
}

// Whether the sentence holds two closing brackets in a row, round or square
// (the cleaning reads a square one as round).
bool HasClosingBracketsInARow(std::u16string_view sentence) {
  const auto closing = [](char16_t c) { return c == u')' || c == u']'; };
  for (size_t i = 0; i + 1 < sentence.size(); ++i) {
    if (closing(sentence[i]) && closing(sentence[i + 1])) return true;
  }
  return false;
}

// Closing brackets the user typed in a row ("f(g(x)) = 2", "[(kyllä)]") all
// come back. The English table reduces "))" to ")" for the bracket that
// joining a word in brackets to the noun before it writes twice; when the
// source sentence itself holds two closing brackets in a row, every closing
// bracket of a run but the last stands as a mark while the tables run, so
// that the row cannot take one of them away.
class TypedClosingBrackets {
 public:
  TypedClosingBrackets(State& s, std::u16string& out) : out_(out) {
    const RuleScope acts90001(s);
    // Departs from the table, whose row reduces every "))": a typed
    // character would be lost.
    if (!Rule(s, "PostEditEnglishOutput", 90001,
              [&] { return HasClosingBracketsInARow(SourceSentence(s)); })) {
      return;
    }
    for (size_t i = 0; i + 1 < out_.size(); ++i) {
      if (out_[i] == u')' && out_[i + 1] == u')') out_[i] = kMark;
    }
  }
  ~TypedClosingBrackets() { std::replace(out_.begin(), out_.end(), kMark, u')'); }
  TypedClosingBrackets(const TypedClosingBrackets&) = delete;
  TypedClosingBrackets& operator=(const TypedClosingBrackets&) = delete;

 private:
  static constexpr char16_t kMark = kHeldClosingBracket;
  std::u16string& out_;
};

// When the first double quote of the sentence is followed by a blank, the
// quotes do not pair up with words and all of them go.
void DropLooseQuotes(const State& s, std::u16string& out) {
  if (SourceOpensWithQuote(s)) return;
  const size_t first = out.find(u'"');
  if (first != std::u16string::npos && first == out.find(u"\" ")) {
    out.erase(std::remove(out.begin(), out.end(), u'"'), out.end());
  }
}

// Words the translation copied as the user typed them stand in the output
// while the phrase tables run as private-use marks, one per word, so that
// rows written for the translation's own words ("aaa" to "aa") cannot
// rewrite them. A copied word is a word of the source sentence that stands
// whole in the output and is an unknown word the run listed, a name (a
// capitalised word after the first), a web or mail address, or a number.
class CopiedWords {
 public:
  CopiedWords(const State& s, std::u16string& out) : out_(out) {
    for (int k = 1; k <= s.SourceTokenCount; k += 2) {
      const std::u16string word = Trim(s.tokenAt(k));
      // A token of several words ("will be") is the rules' own joining.
      if (word.empty() || Contains(word, u" ") || !Copied(s, word, k)) continue;
      // The sentence's first word has been capitalised already.
      std::u16string capitalised = word;
      capitalised[0] = UpperChar(capitalised[0]);
      for (const std::u16string& form : {word, capitalised}) {
        if (words_.size() == kMarks) return;
        if (std::find(words_.begin(), words_.end(), form) != words_.end()) continue;
        const char16_t mark = static_cast<char16_t>(kFirstMark + words_.size());
        // An unknown word may have taken an ending ("aaaa" + "n").
        if (ReplaceWholeWord(out_, form, std::u16string(1, mark), Unknown(s, word))) {
          words_.push_back(form);
        }
      }
    }
  }
  // Puts the words back in place of their marks.
  void Restore() {
    for (size_t i = 0; i < words_.size(); ++i) {
      out_ = ReplaceAll(out_, std::u16string(1, static_cast<char16_t>(kFirstMark + i)), words_[i]);
    }
    words_.clear();
  }
  ~CopiedWords() { Restore(); }
  CopiedWords(const CopiedWords&) = delete;
  CopiedWords& operator=(const CopiedWords&) = delete;

 private:
  static constexpr char16_t kFirstMark = u'\uE100';
  static constexpr size_t kMarks = 0x100;

  static bool Copied(const State& s, const std::u16string& word, int slot) {
    if (IsWebOrMailAddress(word)) return true;
    if (std::all_of(word.begin(), word.end(), IsDigit)) return true;
    if (Unknown(s, word)) return true;
    return slot > 1 && IsLetter(word[0]) && BeginsWithCapital(word);
  }
  static bool Unknown(const State& s, const std::u16string& word) {
    return s.ListedUnknownWords.Has(Lower(word));
  }
  static bool WordCharacter(char16_t c) { return IsLetter(c) || IsDigit(c) || c >= 0xE000; }
  // Replaces every occurrence of word that no letter or digit touches (at
  // its start only, when word_start_only).
  static bool ReplaceWholeWord(std::u16string& text, const std::u16string& word,
                               const std::u16string& by, bool word_start_only = false) {
    bool replaced = false;
    size_t at = 0;
    while ((at = text.find(word, at)) != std::u16string::npos) {
      const size_t end = at + word.size();
      const bool whole = (at == 0 || !WordCharacter(text[at - 1])) &&
                         (word_start_only || end == text.size() || !WordCharacter(text[end]));
      if (!whole) {
        ++at;
        continue;
      }
      text.replace(at, word.size(), by);
      at += by.size();
      replaced = true;
    }
    return replaced;
  }

  std::u16string& out_;
  std::vector<std::u16string> words_;
};

// Letters of the output that the Finnish table must not rewrite stand as a
// mark of their own while it runs and are put back afterwards.
class HeldLetters {
 public:
  HeldLetters(std::u16string& out, const std::vector<size_t>& at, char16_t letter, char16_t mark)
      : out_(out), letter_(letter), mark_(mark) {
    for (const size_t k : at) out_[k] = mark_;
  }
  ~HeldLetters() { std::replace(out_.begin(), out_.end(), mark_, letter_); }
  HeldLetters(const HeldLetters&) = delete;
  HeldLetters& operator=(const HeldLetters&) = delete;

 private:
  std::u16string& out_;
  char16_t letter_;
  char16_t mark_;
};

// Whether a word ends in the elative "-jasta" or "-jästä".
bool EndsInJElative(std::u16string_view word) {
  return word.size() > 5 && (EndsWith(word, u"jasta") || EndsWith(word, u"j\u00e4st\u00e4"));
}

// Whether the word's stem before "-sta" is a listed given name.
bool IsGivenNameElative(const State& s, std::u16string_view word) {
  const std::u16string name = Lower(word.substr(0, word.size() - 3));
  return InWordList(s.FemaleFirstNames, name) || InWordList(s.MaleFirstNames, name);
}

// The positions of the "j" of each word of the output that ends in "jasta" or
// "jästä" and that the test accepts (given the word and its start).
template <typename Test>
std::vector<size_t> ElativeJs(std::u16string_view out, Test test) {
  std::vector<size_t> js;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = start;
    while (end < out.size() && IsLetter(out[end])) ++end;
    const std::u16string_view word = out.substr(start, end - start);
    if (EndsInJElative(word) && test(word, start)) js.push_back(end - 5);
    start = end + 1;
  }
  return js;
}

// A name in the elative after "from" ("Norjasta": from Norway) keeps its
// ending while the Finnish table runs: the table's rows that turn "-jasta"
// into "-jalta" are written for nouns of persons made with "-ja"
// ("opettajalta": from the teacher) and would give "Norjalta". These are the
// positions of the "j" of each capitalised word after the first that ends in
// "jasta" or "jästä" and is not a given name's ("Tarjasta" stays a person's
// "Tarjalta").
std::vector<size_t> NameElativeJs(const State& s, std::u16string_view out) {
  return ElativeJs(out, [&](std::u16string_view word, size_t start) {
    return start > 0 && BeginsWithCapital(word) && !IsGivenNameElative(s, word);
  });
}

// A noun of a person made with "-ja"/"-jä" has a vowel before it (opettaja,
// lukija, myyjä); a word with a consonant there (kirja, lahja, marja) is no
// such noun, and its elative is no ablative: "kirjasta" stays "kirjasta".
// These are the positions of the "j" of such words, a given name written with
// its capital left out ("Lahjasta" is a person's, "lahjasta" a gift's).
std::vector<size_t> NonPersonElativeJs(const State& s, std::u16string_view out) {
  return ElativeJs(out, [&](std::u16string_view word, size_t) {
    static constexpr std::u16string_view kVowels = u"aeiouy\u00e4\u00f6\u00e5";
    return kVowels.find(LowerChar(word[word.size() - 6])) == std::u16string_view::npos &&
           !(BeginsWithCapital(word) && IsGivenNameElative(s, word));
  });
}

// The Finnish table's row "kuulle" to "kuun" mends the allative of "kuu"
// (month) where the genitive belongs; inside a longer word it is a form of
// "kuulla" (to hear): "kuulleet", "kuullessa" would become "kuunet",
// "kuunssa". These are the positions of the "e" of such words.
std::vector<size_t> HeardFormEs(std::u16string_view out) {
  static constexpr std::u16string_view kKey = u"kuulle";
  std::vector<size_t> es;
  for (size_t at = out.find(kKey); at != std::u16string::npos; at = out.find(kKey, at + 1)) {
    const size_t end = at + kKey.size();
    if (end < out.size() && IsLetter(out[end])) es.push_back(end - 1);
  }
  return es;
}

// Whether a "kello" of the source sentence stands in a time of day: before a
// number ("kello 14", "kello viisi") or before "on"/"oli" and a number ("kello
// oli kolme"), where its "clock" is no word of the English sentence.
bool ClockTimeInSource(std::u16string_view source) {
  std::vector<std::u16string> words;
  std::u16string word;
  for (const char16_t c : std::u16string(source) + u" ") {
    if (IsLetter(c) || IsDigit(c)) {
      word += LowerChar(c);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  const auto number = [](const std::u16string& w) {
    if (!w.empty() && IsDigit(w[0])) return true;
    for (const std::u16string_view stem :
         {u"yksi", u"yhde", u"kaksi", u"kahde", u"kolm", u"nelj\u00e4", u"viisi", u"viide", u"kuusi",
          u"kuude", u"seitsem", u"kahdeksa", u"yhdeks\u00e4", u"kymmen", u"puoli"}) {
      if (StartsWith(w, stem)) return true;
    }
    return false;
  };
  for (size_t k = 0; k + 1 < words.size(); ++k) {
    if (words[k] != u"kello") continue;
    size_t next = k + 1;
    if ((words[next] == u"on" || words[next] == u"oli") && next + 1 < words.size()) ++next;
    if (number(words[next])) return true;
  }
  return false;
}

}  // namespace

std::span<const Replacement> EnglishPhraseTable() { return kEnglishPhrases; }
std::span<const Replacement> SecondEnglishPhraseTable() { return kSecondEnglishPhrases; }
std::span<const Replacement> FinnishPhraseTable() { return kFinnishPhrases; }

namespace {

// The closing brackets of the sentence as the user typed it: for each, round
// or square, whether anything but a blank stands right against it (")x").
std::vector<bool> TypedGluedClosingBrackets(std::u16string_view source) {
  std::vector<bool> glued;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i] != u')' && source[i] != u']') continue;
    glued.push_back(i + 1 < source.size() && source[i + 1] != u' ' && source[i + 1] != u'\t' &&
                    source[i + 1] != u'\n' && source[i + 1] != u'\r');
  }
  return glued;
}

// The table puts a blank after every closing parenthesis. Where the output
// holds as many closing brackets as the user typed, one the user typed right
// against the next word or mark stays against what follows it.
void DropBlanksNotTypedAfterClosingBrackets(State& s, std::u16string& out, const char* procedure,
                                            int number) {
  // End marks, ellipses and closing marks after the bracket: the rules above
  // take the blank before them.
  constexpr std::u16string_view kLeftToOtherRules =
      u" \t\r\n.,;:!?\uE006\u2026)]}\"'\u201C\u201D\u2018\u2019\u00BB";
  const std::vector<bool> glued = TypedGluedClosingBrackets(SourceSentence(s));
  const auto closing = [](char16_t c) { return c == u')' || c == u']' || c == kHeldClosingBracket; };
  const auto blanks_to_drop = [&] {
    std::vector<size_t> found;
    size_t k = 0;
    for (size_t at = 0; at < out.size(); ++at) {
      if (!closing(out[at])) continue;
      if (k < glued.size() && glued[k] && at + 2 < out.size() && out[at + 1] == u' ' &&
          kLeftToOtherRules.find(out[at + 2]) == std::u16string_view::npos) {
        found.push_back(at + 1);
      }
      ++k;
    }
    if (k != glued.size()) found.clear();
    return found;
  };
  // The output is searched only where the user typed a bracket against what follows it.
  if (auto act = Rule(s, procedure, number, [&] {
        return std::find(glued.begin(), glued.end(), true) != glued.end() && !blanks_to_drop().empty();
      })) {
    const std::vector<size_t> found = blanks_to_drop();
    for (auto at = found.rbegin(); at != found.rend(); ++at) out.erase(*at, 1);
  }
}

}  // namespace

bool PutBackInnerCapitals(State& s, std::u16string& out, bool act, bool capitals_only = false);

void PostEditEnglishOutput(State& s) {
  std::u16string& out = s.OutputSentence;
  out = Trim(out);
  CapitaliseEnglishStart(s, out);
  CopiedWords copied(s, out);
  const TypedClosingBrackets typed_brackets(s, out);
  Apply(out, u"  ", u" ");
  // Departs from writing a final comma as a full stop where the user typed it there and no final mark, as a letter's greeting or closing line ends: the comma stays ("Hei Matti," gave "Hello Matti.", now "Hello Matti,").
  if (const RuleScope acts90033(s); acts90033.When(
          EndsWith(out, u",") && !Rule(s, "PostEditEnglishOutput", 90033, [&] { return EndsWithTypedComma(s); })))
    out.back() = u'.';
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
    CapitaliseEnglishStart(s, out);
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
  // Departs from the plain row for a quote that opens a quotation (at the
  // start, after a blank or after an opening mark), which it turned into an
  // apostrophe ('Book "seven' gave "Book 'seven", 'Hän ("sanoi") sen.' gave
  // "He ('said\")"): only a quote after a word's end is one.
  if (auto act90002 = Rule(s, "PostEditEnglishOutput", 90002, [&] { return Contains(out, u"\"s"); })) {
    for (size_t at = out.find(u"\"s"); at != std::u16string::npos; at = out.find(u"\"s", at + 1)) {
      if (at > 0 && out[at - 1] != u' ' && out[at - 1] != u'\t' &&
          kWordOpeningMarks.find(out[at - 1]) == std::u16string_view::npos) {
        out[at] = u'\'';
      }
    }
  } else {
    Apply(out, u"\"s", u"'s");
  }
  // Departs from the table, whose row drops a capital "The" inside the
  // sentence: before a capitalised word it is the article of a name that
  // the rules capitalised with it ("in The United States"), and stays as
  // "the".
  if (auto act90501 = Rule(s, "PostEditEnglishOutput", 90501, [&] { return Contains(out, u" The "); })) {
    for (size_t at = out.find(u" The "); at != std::u16string::npos;
         at = out.find(u" The ", at + 1)) {
      if (at + 5 < out.size() && LowerChar(out[at + 5]) != out[at + 5]) {
        out[at + 1] = u't';
      }
    }
  }
  // The surname that a word-for-word translation turned into "Stone".
  if (!Contains(out, u" Stone age")) Apply(out, u" Stone ", u" Kivi ");

  // Departs from the table, whose row removes every " clock " the rules did not mask: that takes away the clock-time word ("kello oli kolme": it was three), but where no "kello" of the source stands in a time of day the word is the noun, which the row lost ("Ostin kellon eilen." gave "I bought yesterday."); it is masked as the second table writes back.
  if (auto act90003 = Rule(s, "PostEditEnglishOutput", 90003, [&] {
        return Contains(out, u" clock ") && !SourceSentence(s).empty() &&
               !ClockTimeInSource(SourceSentence(s));
      })) {
    for (size_t at = out.find(u" clock "); at != std::u16string::npos; at = out.find(u" clock ", at + 1)) {
      // "o' clock" and "o clock" are the table's to mask.
      const std::u16string_view before = std::u16string_view(out).substr(0, at);
      if (!EndsWith(before, u" o'") && !EndsWith(before, u" o")) out[at + 1] = u's';
    }
  }
  const DepartedRowAct english_departed = [&](const Replacement& row, const ListedRow&,
                                               std::u16string& text) {
    ApplyEnglishDepartedRow(s, row, text);
  };
  EnglishRowsBeforePause().ApplyTo(out, english_departed);
  s.PumpEvents();
  EnglishRowsAfterPause().ApplyTo(out, english_departed);
  const auto small_i_before_mark = [&] {
    std::vector<size_t> found;
    for (size_t at = out.find(u" i"); at != std::u16string::npos; at = out.find(u" i", at + 1)) {
      if (at + 2 < out.size() && std::u16string_view(u".!?,;:").find(out[at + 2]) != std::u16string_view::npos) {
        found.push_back(at + 1);
      }
    }
    return found;
  };
  // Departs from the table, whose row capitalises the pronoun "i" only between blanks: before a closing mark it stayed small ("older than i.").
  if (auto act90701 = Rule(s, "PostEditEnglishOutput", 90701, [&] { return !small_i_before_mark().empty(); })) {
    for (const size_t at : small_i_before_mark()) out[at] = u'I';
  }
  // The pronoun "i" right after an opening bracket or quote, before a blank.
  const auto small_i_after_opening = [&] {
    std::vector<size_t> found;
    for (size_t at = out.find(u"i "); at != std::u16string::npos; at = out.find(u"i ", at + 1)) {
      if (at > 0 && std::u16string_view(u"([{\"'\u201C\u2018\u00AB\u00BB\u201E\u201A").find(out[at - 1]) !=
                        std::u16string_view::npos &&
          (at == 1 || out[at - 2] == u' ' || out[at - 2] == u'\t')) {
        found.push_back(at);
      }
    }
    return found;
  };
  // Departs from the table, whose row capitalises the pronoun "i" only between blanks: after an opening mark it stayed small ("Se oli hyvä, kun minä (olin) täällä." gave "when (i was) here").
  if (auto act90018 = Rule(s, "PostEditEnglishOutput", 90018, [&] { return !small_i_after_opening().empty(); })) {
    for (const size_t at : small_i_after_opening()) out[at] = u'I';
  }
  // A closing parenthesis, the one blank the table put after it, and a
  // closing mark the user typed against the parenthesis: the source holds
  // the two together, the parenthesis perhaps typed square (a blank typed
  // between them makes two blanks here).
  const std::u16string_view source = SourceSentence(s);
  const auto typed_together = [&](char16_t mark) {
    for (const char16_t bracket : {u')', u']'}) {
      if (Contains(source, std::u16string{bracket, mark})) return true;
      // the cleaning writes a right single quote as a straight one
      if (mark == u'\'' && Contains(source, std::u16string{bracket, u'\u2019'})) return true;
    }
    return false;
  };
  const auto blank_before_closing = [&](size_t at) {
    return at > 0 && at + 1 < out.size() && out[at - 1] == u')' && out[at] == u' ' &&
           IsClosingMark(out[at + 1]) && (at + 2 == out.size() || !IsLetter(out[at + 2])) &&
           typed_together(out[at + 1]);
  };
  // Departs from the row that puts a blank after every closing parenthesis: before a closing mark typed against it the blank goes ("Koira on «(iso)» nyt." gave "The dog is «(big) » now.", now "The dog is «(big)» now.").
  if (auto act90027 = Rule(s, "PostEditEnglishOutput", 90027, [&] {
        for (size_t at = out.find(u") "); at != std::u16string::npos; at = out.find(u") ", at + 1)) {
          if (blank_before_closing(at + 1)) return true;
        }
        return false;
      })) {
    std::u16string kept;
    kept.reserve(out.size());
    for (size_t at = 0; at < out.size(); ++at) {
      if (!blank_before_closing(at)) kept += out[at];
    }
    out = std::move(kept);
  }
  // The table puts a blank after every closing parenthesis; where the
  // separator after it already had one, one blank stays.
  Apply(out, u")  ", u") ");
  // Departs from the row that puts a blank after every closing parenthesis: before a typed tab the blank goes ("Auto<TAB>(uusi)<TAB>2020" gave "Car<TAB>(new) <TAB>2020").
  if (auto act90017 = Rule(s, "PostEditEnglishOutput", 90017, [&] { return Contains(out, u") \t"); })) {
    Apply(out, u") \t", u")\t");
  }
  // A blank between a closing parenthesis and a mark of `marks`.
  const auto blank_before = [&](size_t at, std::u16string_view marks) {
    return at > 0 && at + 1 < out.size() && out[at] == u' ' && out[at - 1] == u')' &&
           marks.find(out[at + 1]) != std::u16string_view::npos;
  };
  const auto any_blank_before = [&](std::u16string_view marks) {
    for (size_t at = out.find(u") "); at != std::u16string::npos; at = out.find(u") ", at + 1)) {
      if (blank_before(at + 1, marks)) return true;
    }
    return false;
  };
  const auto drop_blanks_before = [&](std::u16string_view marks) {
    std::u16string kept;
    kept.reserve(out.size());
    for (size_t at = 0; at < out.size(); ++at) {
      if (!blank_before(at, marks)) kept += out[at];
    }
    out = std::move(kept);
  };
  constexpr std::u16string_view kMarks = u".,;:!?";
  // Departs from the row that puts a blank after every closing parenthesis:
  // before a mark that follows it the blank goes ("It was (good) .").
  if (auto act90005 = Rule(s, "PostEditEnglishOutput", 90005, [&] { return any_blank_before(kMarks); })) {
    drop_blanks_before(kMarks);
  }
  // Departs from the same row before a typed ellipsis, which the rule above
  // leaves out: the blank goes there too ("(Se oli hyvä)… Koira haukkuu."
  // gave "(It was good) … The dog barks.").
  if (auto act90019 = Rule(s, "PostEditEnglishOutput", 90019, [&] { return any_blank_before(kTypedEllipses); })) {
    drop_blanks_before(kTypedEllipses);
  }
  // Departs from the same row at the end of the sentence, where no word follows the blank it puts after the parenthesis ("Kissa nukkuu)" gave "The cat sleeps) ", now "The cat sleeps)").
  if (auto act90024 = Rule(s, "PostEditEnglishOutput", 90024, [&] { return EndsWith(out, u") "); })) {
    out.pop_back();
  }

  s.PumpEvents();
  PostEditEnglishOutput2(s);
  s.PumpEvents();
  Apply(out, u"\"\"", u"\".");
  RemoveEnding(out, u"'s");
  ReplaceTurnsWithTranslates(s);
  copied.Restore();
  // Added: a source word copied into the output keeps the capitals typed inside it, which the lookup's small letters lost, as Finnish output does ("Martin O'Neill on valmentaja." gave "Martin O'neill is a coach.", "ManU voitti eilen." "Manu won yesterday.", "Kävin Jamie O'Haran luona." "O'hara's"; now "O'Neill", "ManU", "O'Hara's"); so does a unit or a sign of two letters ("Moottorin teho on 50 kW." gave "50 kw", now "50 kW"; "dB", "pH").
  if (auto act90032 = Rule(s, "PostEditEnglishOutput", 90032, [&] { return PutBackInnerCapitals(s, out, false, true); })) {
    PutBackInnerCapitals(s, out, true, true);
  }
  // The splitter's marks ("xx", the digit hyphen) must not reach the reader.
  out = UndoWordMarks(out);
  // Departs from the row that puts a blank after every closing parenthesis: one the user typed against the next word stays so ("Koira (#)haukkuu nyt." gave "Dog (#) haukkuu now.", now "Dog (#)haukkuu now.").
  DropBlanksNotTypedAfterClosingBrackets(s, out, "PostEditEnglishOutput", 90031);
}

void PostEditEnglishOutput2(State& s) {
  SecondEnglishRows().ApplyTo(s.OutputSentence, [&](const Replacement& row, const ListedRow&, std::u16string& text) {
    ApplyDepartedRow(s, "PostEditEnglishOutput2", kSecondEnglishListedRows, row, text);
  });
}

void ReplaceTurnsWithTranslates(State& s) {
  std::u16string& out = s.OutputSentence;
  static constexpr std::u16string_view kTextWords[] = {u" sentence ", u" word ", u" document ",
                                                       u" text ",     u" page ", u" language "};
  const bool about_text = std::any_of(std::begin(kTextWords), std::end(kTextWords),
                                      [&](std::u16string_view w) { return Contains(out, w); });
  if (!about_text) return;
  if (Contains(LowerCased(out), u" turns "))
    ApplyAll(out, {{u" Turns ", u" Translates "}, {u" turns ", u" translates "}});
  if (Contains(LowerCased(out), u"turned ")) {
    ApplyAll(out, {{u" Turned ", u" Translated "}, {u" turned ", u" translated "}});
  }
}

// Whether a typed word holds a capital after its first character ("AT&T",
// "EUR", "°C", "McDonnell").
bool HoldsInnerCapital(std::u16string_view word) {
  for (size_t at = 1; at < word.size(); ++at) {
    if (IsLetter(word[at]) && word[at] == UpperChar(word[at]) && word[at] != LowerChar(word[at])) {
      return true;
    }
  }
  return false;
}

// Whether the first capital of a word stands right after a hyphen, its
// letters before it small ("ex-Brentford", "al-Qaida").
bool CapitalOpensPartAfterHyphen(std::u16string_view word) {
  for (size_t at = 1; at < word.size(); ++at) {
    if (IsLetter(word[at]) && word[at] != LowerChar(word[at])) return word[at - 1] == u'-';
  }
  return false;
}

// Every word of the output that is a source word with capitals inside it,
// in other letters' case (perhaps with an ending after it), is written with
// the typed letters. True when one was.
// The translations of the user's database records that hold such capitals
// ("rexi{2}Rex Jr."): the user wrote them so.
std::vector<std::u16string> UserTranslationsWithCapitals(State& s) {
  std::vector<std::u16string> found;
  const std::u16string_view text = s.UserDatabaseText();
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) end = text.size();
    const std::u16string_view line = text.substr(start, end - start);
    start = end + 1;
    const size_t brace = line.find(u'}');
    if (brace == std::u16string_view::npos) continue;
    std::u16string_view translation = line.substr(brace + 1);
    translation = translation.substr(0, translation.find(u','));
    const std::u16string trimmed = Trim(translation);
    if (trimmed.size() >= 2 && HoldsInnerCapital(trimmed)) found.push_back(trimmed);
  }
  return found;
}

// With `capitals_only` (English output) only the typed capitals are copied,
// the output's own capitals stay ("Thai-Costcona" from "thai-Costcona"),
// and a word of two capitals is left alone: it may stand for an English
// word the translation wrote ("IS" for "is"). In Finnish output such a word
// is left alone where the translation wrote it in small letters, a word of
// its own ("HE" for "he"), and written as typed where the translation wrote
// it as a name ("Eu").
bool PutBackInnerCapitals(State& s, std::u16string& out, bool act, bool capitals_only) {
  bool found = false;
  std::vector<std::u16string> words;
  for (int k = 1; k <= s.SourceTokenCount; k += 2) {
    // The token is read in place; only a word with a capital inside is kept.
    std::u16string_view word = TrimView(s.tokenAt(k));
    while (!word.empty() && !IsLetter(word.back()) && !IsDigit(word.back())) word.remove_suffix(1);
    if (word.size() < 2 || Contains(word, u" ") || !HoldsInnerCapital(word)) continue;
    if (capitals_only && word.size() <= 2 && Upper(std::u16string(word)) == word) continue;
    words.emplace_back(word);
    // In English output a name may stand without the Finnish ending typed
    // after it ("O'Haran" gives "O'hara's").
    for (size_t cut = 1; capitals_only && cut <= 3 && word.size() > cut + 3; ++cut) {
      const std::u16string_view stem = word.substr(0, word.size() - cut);
      if (IsLetter(word[0]) && HoldsInnerCapital(stem) && IsLowerLetter(word.back())) words.emplace_back(stem);
    }
  }
  for (std::u16string& translation : UserTranslationsWithCapitals(s)) words.push_back(std::move(translation));
  if (words.empty()) return false;
  const std::u16string lower_out = Lower(out);
  size_t first_letter = 0;
  while (first_letter < out.size() && !IsLetter(out[first_letter])) ++first_letter;
  for (const std::u16string& word : words) {
    const std::u16string lower = Lower(word);
    for (size_t at = lower_out.find(lower); at != std::u16string::npos;
         at = lower_out.find(lower, at + 1)) {
      const bool starts = at == 0 || (!IsLetter(out[at - 1]) && !IsDigit(out[at - 1]));
      // After it the word ends, or a case ending of a few letters follows.
      size_t end = at + word.size();
      while (end < out.size() && (IsLetter(out[end]) || IsDigit(out[end]))) ++end;
      const size_t ending = end - at - word.size();
      const bool ends = ending == 0 || (word.size() >= 3 && ending <= 3);
      // The sentence's capital stays on a word whose typed capital opens its
      // part after a hyphen ("ex-Brentford" becomes "Ex-Brentford" there);
      // a word with a capital inside a part ("eBay", "iPhone") keeps its
      // small letter.
      std::u16string written = word;
      if (at == first_letter && out[at] != LowerChar(out[at]) && CapitalOpensPartAfterHyphen(word)) {
        written[0] = out[at];
      }
      if (!starts || !ends || out.compare(at, word.size(), written) == 0) continue;
      // Only a word of two capitals may be a word of its own ("HE"); one
      // with a small letter in it is a unit or a sign ("kW", "dB", "pH").
      if (word.size() == 2 && IsLetter(word[0]) && IsLetter(word[1]) && Upper(word) == word &&
          Lower(out.substr(at, 2)) == out.substr(at, 2)) {
        continue;
      }
      if (capitals_only) {
        bool lowered = false;
        for (size_t k = 0; k < word.size(); ++k) {
          if (word[k] != LowerChar(word[k]) && out[at + k] != word[k]) {
            lowered = true;
            if (act) out[at + k] = word[k];
          }
        }
        found = found || lowered;
        continue;
      }
      found = true;
      if (act) out.replace(at, word.size(), written);
    }
  }
  return found;
}

void PostEditFinnishOutput(State& s) {
  std::u16string& out = s.OutputSentence;
  s.PumpEvents();
  out = Trim(out);
  // Added: the blank the text preparation puts after an opening bracket at a
  // sentence's start goes, as the English output's row takes it ("(The house
  // is big.) The dog is small." gave "( Talo on iso.) Koira on pieni.").
  if (auto act90003 = Rule(s, "PostEditFinnishOutput", 90003,
                           [&] { return StartsWith(out, u"( "); })) {
    out.erase(1, 1);
  }
  // Added: so does the blank after a single mark glued to the sentence's first word ("&It was good." gave "& Se oli hyvä.").
  if (auto act90007 = Rule(s, "PostEditFinnishOutput", 90007, [&] {
        const std::u16string_view source = SourceSentence(s);
        return out.size() > 2 && IsSingleMark(out[0]) && out[1] == u' ' && source.size() > 1 &&
               source[0] == out[0] && source[1] != u' ';
      })) {
    out.erase(1, 1);
  }
  const bool goes_on = CapitaliseFinnishStart(s, out);
  CopiedWords copied(s, out);
  Apply(out, u"  ", u" ");
  Apply(out, u"  ", u" ");
  {
    std::vector<size_t> js = NameElativeJs(s, out);
    // Departs from the table, whose "jasta"/"jästä" rows rewrite every word:
    // a place name got the ablative of a person ("tuli Norjalta").
    if (const RuleScope acts90150(s);
        acts90150.When(!Rule(s, "PostEditFinnishOutput", 90150, [&] { return !js.empty(); })))
      js.clear();
    const HeldLetters name_elatives(out, js, u'j', kHeldNameElativeJ);
    std::vector<size_t> word_js = NonPersonElativeJs(s, out);
    // Departs from the table's "jasta"/"jästä" rows, which rewrite the elative
    // of every word in "-ja": only a noun of a person takes the ablative there
    // ("lahjasta", "kirjasta" had become "lahjalta", "kirjalta").
    if (const RuleScope acts90901(s);
        acts90901.When(!Rule(s, "PostEditFinnishOutput", 90901, [&] { return !word_js.empty(); })))
      word_js.clear();
    const HeldLetters word_elatives(out, word_js, u'j', kHeldNameElativeJ);
    std::vector<size_t> es = HeardFormEs(out);
    // Departs from the row, which rewrites the letters inside any word ("They have heard it." gave "He ovat kuunet sen.", now "He ovat kuulleet sen.").
    if (const RuleScope acts90151(s);
        acts90151.When(!Rule(s, "PostEditFinnishOutput", 90151, [&] { return !es.empty(); })))
      es.clear();
    const HeldLetters heard_forms(out, es, u'e', kHeldKuulleE);
    const RuleScope acts90013(s);
    // Added: a sentence that goes on in small letters is read by the table as the rest of the sentence before it, with a blank before its first word, so that the rows of a word inside a sentence find it there ('"Did you sleep well?" my mother asked.' gave '... my äitini kysyi.', "He said: my brother is late." "Hän sanoi: my veljeni on myöhässä."; now "minun äitini kysyi", "minun veljeni").
    const bool read_inside = goes_on && Rule(s, "PostEditFinnishOutput", 90013, [&] {
      return !out.empty() && IsLetter(out[0]);
    });
    if (read_inside) out.insert(0, 1, u' ');
    FinnishRows().ApplyTo(out, [&](const Replacement& row, const ListedRow&, std::u16string& text) {
      ApplyFinnishDepartedRow(s, row, text);
    });
    // The blank goes again, and with it any a row left where it dropped the
    // first word ('She asked: from where did he come?' gave "kysyi:  missä").
    if (read_inside) out.erase(0, out.find_first_not_of(u' '));
  }
  // Rows that drop an English word left in the output (" for", " from")
  // leave its blanks behind; collapse them so no double blank shows.
  while (Contains(out, u"  ")) Apply(out, u"  ", u" ");
  copied.Restore();
  // Added: a word copied from the source, or a translation from the user's database, keeps the capitals typed inside it, which the lookup's small letters lost ("AT&T is big." gave "At&t on iso.", "It costs 3 EUR." "Se maksaa 3 Eur."; now "AT&T on iso.", "Se maksaa 3 EUR."); the sentence keeps its first capital ("The ex-Brentford coach left." now "Ex-Brentford valmentaja lähti."); a word of two capitals that the translation wrote in small letters is left alone, a word of its own there ("HE said they are ready." gave "Hän sanoi HE ovat valmiita.", now "he"), while a unit or a sign of two letters with a small one keeps its capital ("The engine's power is 50 kW." gave "50 kw:a", now "50 kW:a").
  if (auto act90011 = Rule(s, "PostEditFinnishOutput", 90011, [&] { return PutBackInnerCapitals(s, out, false); })) {
    PutBackInnerCapitals(s, out, true);
  }
  // The splitter's marks ("xx", the digit hyphen) must not reach the reader.
  out = UndoWordMarks(out);
  // Added: the blank the rules put after a closing bracket goes where the user typed the bracket against the next word ("The budget is over (#)100 million euros." gave "Budjetti on yli (#) 100 miljoonaa euroa.", now "(#)100").
  DropBlanksNotTypedAfterClosingBrackets(s, out, "PostEditFinnishOutput", 90012);
}

}  // namespace kelvor
