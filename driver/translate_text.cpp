#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/ustr.h"
#include "driver/active_run.h"
#include "driver/assemble_sentence.h"
#include "driver/kept_sentences.h"
#include "driver/typed_in_capitals.h"
#include "driver/translate.h"
#include "driver/word_loop.h"
#include "en_fi/helpers/negative_questions.h"
#include "english/lookup/lookup_helpers.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "lexicon/word_lists.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "text/addresses.h"
#include "text/escape_marks.h"
#include "text/number_points.h"
#include "text/post_edit.h"
#include "text/mend_typed_marks.h"
#include "text/split_sentences.h"
#include "text/tokenise.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

namespace {

constexpr std::u16string_view kCrLf = u"\r\n";

std::u16string& TextToSplit(State& s) { return s.WorkTexts[1]; }

// Every en dash between blanks, every one followed by a blank that heads
// the text or a line, and every one after a blank that ends the text or a
// line, becomes the held en dash.
void HoldEnDashes(std::u16string& text) {
  ReplaceAllIn(text, u" \u2013 ", std::u16string(u" ") + kHeldEnDash + u" ");
  for (size_t at = text.find(u"\u2013 "); at != std::u16string::npos;
       at = text.find(u"\u2013 ", at + 1)) {
    if (at == 0 || text[at - 1] == u'\n' || text[at - 1] == u'\r') text[at] = kHeldEnDash;
  }
  for (size_t at = text.find(u" \u2013"); at != std::u16string::npos;
       at = text.find(u" \u2013", at + 1)) {
    const std::u16string_view after = std::u16string_view(text).substr(at + 2);
    if (after.substr(0, 2) == u"@@" ||
        (!after.empty() && (after[0] == u'\r' || after[0] == u'\n'))) {
      text[at + 1] = kHeldEnDash;
    }
  }
}

void SetUpRun(State& s) {
  CloseDataFiles(s);
  s.host->SetSpeakLabelVisible(false);
  s.SpeakBoxIndex = s.host->PaneText(0).empty() ? 0 : 1;
  // The working texts, the lists of mentioned and unknown words, the
  // interrupt and the sentence position start afresh; "messun" is read as
  // the mass only after "paavi" in the same translation.
  s.ResetRunStart();
  ForgetKeptSentences(s);
  s.host->ClearUnknownWords();
  s.host->ClearUserWordList();
  // A full stop inside a number is carried as a mark of its own, so that it
  // neither ends a sentence nor is dropped as punctuation.
  // Private-use characters the user typed are set apart before any step
  // puts a mark of its own (all private-use characters) into the text.
  TextToSplit(s) = s.InputText;
  EscapeTypedPrivateUse(TextToSplit(s));
  TextToSplit(s) = ProtectNumberPoints(TextToSplit(s));
  // Typed characters that the splitter uses as marks are set apart first.
  EscapeMarkCharacters(TextToSplit(s));
  // Added: a run of underscores typed around a word or a phrase (an emphasis) is held as a mark of its own, which leaves the words as an asterisk does, so that they are translated and the run comes back around them ("Hän oli _erittäin_ väsynyt." gave "He was the _ERITTÄIN_ tired.", now "He was _very_ tired.").
  if (auto act90091 = Rule(s, "TranslateText", 90091, [&] {
        return TextToSplit(s).find(u'_') != std::u16string::npos;
      })) {
    HoldEmphasisUnderscores(TextToSplit(s));
  }
  ReplaceAllIn(TextToSplit(s), u"päivitetty", u" päivitetty");
  s.PumpEvents();
  s.DirectionCode = s.host->EnglishSourceChecked() ? u"KELVOR_ES" : u"KELVOR_SE";
  s.UserDatabaseName = s.SourceLetter() == u'E' ? u"English.oma" : u"Finnish.oma";
  // A damaged file is named to the user by the windows, never passed over.
  s.host->UserDatabaseRead(ReadUserDatabase(s));
  // The user's own words meet the typed text's keys and go into the output
  // as the typed text does ("brûlée" keeps its "û", "taxxi" matches).
  EscapeUserDatabaseText(s.UserDatabaseText());
  InitWordLists(s);
  ExtendFinnishPostpositions(s);
  OpenWordFile(s);
  TextToSplit(s) += u"@@";
  // Departs from the rows " – " to ": " and "– " to nothing: the en dash is
  // held by a mark of its own, which ends the sentence as the colon did but
  // comes back in the output ("Hän tuli – ja lähti." gave "He came: And
  // left."); a dash heading the text or a line keeps its place likewise.
  if (auto act90060 = Rule(s, "TranslateText", 90060, [] { return true; })) {
    HoldEnDashes(TextToSplit(s));
  } else {
    ReplaceAllIn(TextToSplit(s), u" \u2013 ", u": ");
  }
  // Departs from removing every en dash before a blank where one is typed
  // against the end of a word: there the dash is held between blanks, read
  // as one typed so and written back as typed ("Talo on– iso." gave "The house oniso.", now "The house is– big.").
  if (auto act90083 = Rule(s, "TranslateText", 90083,
                           [&] { return HasDashAgainstWord(TextToSplit(s), u'\u2013', DashSide::kWordBefore); })) {
    PartDashesFromWords(TextToSplit(s), u'\u2013', DashSide::kWordBefore);
  }
  // Departs from the splitter's row that makes every en dash a hyphen where one is typed after a blank against the start of a word: there it is held between blanks in the same way ("Talo on –iso." gave "The house is -big.", now "The house is –big.").
  if (auto act90084 = Rule(s, "TranslateText", 90084,
                           [&] { return HasDashAgainstWord(TextToSplit(s), u'\u2013', DashSide::kNextWord); })) {
    PartDashesFromWords(TextToSplit(s), u'\u2013', DashSide::kNextWord);
  }
  ReplaceAllIn(TextToSplit(s), u"\u2013 ", u"");
  ReplaceAllIn(TextToSplit(s), u"@@@@", u"@@");
  s.DimensionTokenArrays();
  if (s.SingleWordMode == 0) SplitSentences(s);
  s.WorkingText = std::move(TextToSplit(s));
  TextToSplit(s) = std::u16string();
}

const std::u16string& LastToken(const State& s) { return s.tokenAt(s.SourceTokenCount); }
void SetLastToken(State& s, std::u16string_view text) { s.setTokenAt(s.SourceTokenCount, text); }
const std::u16string& TokenBeforeLast(const State& s) { return s.tokenAt(s.SourceTokenCount - 1); }

void AddTokenAfterLast(State& s, std::u16string_view text) {
  s.setTokenAt(s.SourceTokenCount + 1, text);
  ++s.SourceTokenCount;
}

// A full stop with a letter or digit on each side of it.
bool HasInnerFullStop(std::u16string_view word) {
  const auto letter = [](char16_t c) { return IsLetter(c) || IsDigit(c); };
  for (size_t i = 1; i + 1 < word.size(); ++i) {
    if (word[i] == u'.' && letter(word[i - 1]) && letter(word[i + 1])) return true;
  }
  return false;
}

// Brings the tokens of a sentence into the form the word loop expects: the
// sentence always ends in a mark token. Returns false when an interrupt drops
// the sentence.
// The length of a last separator with a run of closing parentheses (or of
// closing marks of any shape, '")' of '"(Tule.)"') at its front counted as
// one, as the tokeniser wrote one before it kept the run.
long LengthWithBracketRunAsOne(std::u16string_view token) {
  size_t brackets = 0;
  while (brackets < token.size() && IsClosingMark(token[brackets])) ++brackets;
  return static_cast<long>(token.size() - (brackets > 1 ? brackets - 1 : 0));
}

bool FixUpTokens(State& s) {
  if (s.SourceTokenCount == 2 && s.tokenAt(2) == u" ") s.setTokenAt(2, u". ");
  // The last word loses its full stops; an address at the end keeps its dots,
  // and so does any word with a full stop inside it (a file name, a version
  // number, "e.g"), which is copied as typed like the same word elsewhere in
  // a sentence.
  if (const RuleScope acts90004(s); acts90004.When(
          s.SourceTokenCount >= 2 &&
          // Unlike the plain removal of every full stop of the last word, an address or a word with a full stop inside it keeps its full stops: removing them altered the typed text ("www.yle.fi" became "wwwylefi", "e.g" "eg").
          !Rule(s, "TranslateText", 90004, [&] {
            return IsWebOrMailAddress(TokenBeforeLast(s)) || HasInnerFullStop(TokenBeforeLast(s));
          }))) {
    s.setTokenAt(s.SourceTokenCount - 1, ReplaceAll(TokenBeforeLast(s), u".", u""));
  }
  const RuleScope acts90066(s);
  // Departs from measuring a last separator with all its closing
  // parentheses or other closing marks: a run of them the user typed
  // ("(((talo)))", '"(Tule.)"') counts as one, and the sentence gets no
  // mark it did not have.
  const bool bracket_run = Rule(s, "TranslateText", 90066, [&] {
    return LengthWithBracketRunAsOne(LastToken(s)) != Len(LastToken(s));
  });
  const auto length = [&](std::u16string_view token) {
    return bracket_run ? LengthWithBracketRunAsOne(token) : Len(token);
  };
  if (length(LastToken(s)) > 3) {
    AddTokenAfterLast(s, u".");
  }
  s.PumpEvents();
  if (s.StopRequested > 0) return false;
  if (StartsWith(s.tokenAt(1), u"'")) s.setTokenAt(1, Mid(s.tokenAt(1), 2));
  if (s.SourceTokenCount > 2 && TrimView(LastToken(s)) == u"." && TrimView(TokenBeforeLast(s)) == u".") {
    --s.SourceTokenCount;
  }
  if (s.SourceTokenCount == 2 && TrimView(LastToken(s)).empty()) s.SourceTokenCount = 1;
  if (s.WorkingText.size() <= 2) s.WorkingText.Clear();
  if (s.SourceTokenCount > 2 && TrimView(TokenBeforeLast(s)) == u"?") --s.SourceTokenCount;
  if (StartsWith(s.tokenAt(1), u"\"")) s.setTokenAt(1, Mid(s.tokenAt(1), 2));
  SetLastToken(s, Trim(LastToken(s)));
  if (length(TrimView(LastToken(s))) > 2) AddTokenAfterLast(s, u" ");
  if (StartsWith(s.tokenAt(1), u"'")) s.setTokenAt(1, Mid(s.tokenAt(1), 2));
  if (s.SingleWordMode > 0) s.SourceTokenCount = 1;
  if (s.SourceTokenCount >= 1 && LastToken(s).empty()) SetLastToken(s, u".");
  if (s.SourceTokenCount >= 1 && TrimView(LastToken(s)).empty()) SetLastToken(s, u":");
  s.DashPosition = 0;
  s.PluralNounMarker = 0;
  s.CommaCount = 0;
  return true;
}

// A sentence the run drops is written back as its source. The tokeniser may
// have cleaned the source in place (trimmed it, say); its "translation" must
// be that same text, or the writer would put the uncleaned one in its place.
// A sentence dropped for its length is reported; one an interrupt drops is
// not, the user having asked for it.
enum class DropCause { kInterrupt, kLength };
// A sentence read in ordinary case (TypedInCapitals) is named as typed.
void KeepSourceOfDroppedSentence(State& s, DropCause cause, bool read_in_ordinary_case = false) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex >= 0 && i < s.SourceSentences.size() && i < s.TranslatedSentences.size()) {
    s.TranslatedSentences[i] = s.SourceSentences[i];
    // Added: the user is told of a sentence kept as typed because it was too long to translate ("Talo on iso. A1a1…a1. Koira on pieni.", the middle word 6,000 characters, kept it without a word, now "kept untranslated: A1a1…").
    if (auto act90005 = (cause == DropCause::kLength) ? Rule(s, "TranslateText", 90005, [] { return true; }) : RuleNotTried())
      NoteKeptSentence(s, read_in_ordinary_case ? TypedAgain(s.SourceSentences[i]) : s.SourceSentences[i]);
  }
}

// The rules see every sentence end in a mark: the tokeniser adds a full stop,
// and the token fix-ups a "." or ":", where the tokens end without one. When
// the user typed no final mark (FinalMarkSupplied), the mark that ends the
// last output slot, a separator, is not shown; a closing quote or closing
// brackets before it stay. When the user typed one, the mark there stands for it. Empty slots
// that a pass past the last token left at the end (after an address copied
// with its separator, say) are passed over.
// Whether the user typed the comma that opens the sentence: it stands first
// in the sentence's source, or after the closing marks of the sentence
// before ('", hän kysyi.' after '"Mitä nyt?'; ', useimmiten' after a bar).
bool OpensWithTypedComma(const State& s) {
  if (s.SentenceIndex < 0 || static_cast<size_t>(s.SentenceIndex) >= s.SourceSentences.size()) return false;
  const std::u16string_view sentence = TrimView(s.SourceSentences[static_cast<size_t>(s.SentenceIndex)]);
  size_t first = 0;
  while (first < sentence.size() && (IsClosingMark(sentence[first]) || sentence[first] == u' ')) ++first;
  return first < sentence.size() && sentence[first] == u',';
}

void DropSuppliedEndMark(State& s) {
  if (!s.FinalMarkSupplied) return;
  int end = s.TargetIndex;
  while (end > 1 && s.slotAt(end).empty()) --end;
  const std::u16string last = Trim(s.slotAt(end));
  const std::u16string before = Left(last, Len(last) - 1);
  const bool separator = before.empty() || before == u"\"" ||
                         before.find_first_not_of(u')') == std::u16string::npos;
  // Added: the mark the fix-ups supplied where the user typed none is not shown ("Best wishes" gave "Parhain terveisin.", now "Parhain terveisin").
  if (auto act90001 = Rule(s, "TranslateText", 90001, [&] {
        return separator && (EndsWith(last, u".") || EndsWith(last, u":"));
      })) {
    s.setSlotAt(end, before);
  }
  // Added: so is one after the marks the last word gave its separator, a single mark or a closing run ("Koira&" gave "Dog&.", "Tule/" "Come/.", now "Dog&", "Come/").
  if (auto act90074 = !separator ? Rule(s, "TranslateText", 90074, [&] {
        return (EndsWith(last, u".") || EndsWith(last, u":")) &&
               std::all_of(before.begin(), before.end(), IsWordEndMark);
      }) : RuleNotTried()) {
    s.setSlotAt(end, before);
  }
}

// The rules take the double quote off the first word of a sentence. When the
// quote it opened is closed later in the sentence and the closing quote came
// through, the opening one is put back, so that no quote stands unmatched.
// A typographic opening quote counts as well: its closing partner reaches the
// rules as a straight quote, so the straight one is put back.
// Where the English output opens with an article ('The big" house') that
// the typed first word is not, and that word, typed in marks alone after
// the opening run ending at `run_end` ('"Iso" talo'), became the word after
// the article, its closing mark still after it: the place after the
// article's blank, where the opening run belongs; npos else.
size_t AfterArticleBeforeQuotedWord(std::u16string_view out, std::u16string_view source,
                                    size_t run_end) {
  size_t typed_end = run_end;
  while (typed_end < source.size() && IsLetter(source[typed_end])) ++typed_end;
  if (typed_end == run_end || typed_end >= source.size() || !IsClosingMark(source[typed_end])) {
    return std::u16string_view::npos;
  }
  const size_t blank = out.find(u' ');
  if (blank == std::u16string_view::npos) return blank;
  const std::u16string article = Lower(out.substr(0, blank));
  if ((article != u"the" && article != u"a" && article != u"an") ||
      Lower(source.substr(run_end, typed_end - run_end)) == article) {
    return std::u16string_view::npos;
  }
  size_t word_end = blank + 1;
  while (word_end < out.size() && IsLetter(out[word_end])) ++word_end;
  return word_end > blank + 1 && word_end < out.size() && IsClosingMark(out[word_end])
             ? blank + 1
             : std::u16string_view::npos;
}

void RestoreOpeningQuote(State& s) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex < 0 || i >= s.SourceSentences.size()) return;
  const std::u16string& source = s.SourceSentences[i];
  if (!StartsWith(source, u"\"") && !StartsWith(source, u"\u201C")) return;
  std::u16string& out = s.OutputSentence;
  const auto quotes = [](const std::u16string& text) {
    return std::count(text.begin(), text.end(), u'"') +
           std::count(text.begin(), text.end(), u'\u201C');
  };
  const auto opening_run = [](std::u16string_view text) {
    size_t n = 0;
    while (n < text.size() && IsDoubleQuote(text[n])) ++n;
    return n;
  };
  const size_t typed_run = opening_run(source);
  const size_t kept_run = opening_run(out);
  // Added: a doubled opening quote that the first word lost gets back what it lost, where the output lacks exactly those ('“"Kissa nukkuu."” Tule.' gave '"The cat sleeps."" Come.', now '“"The cat sleeps."” Come.'; a run of one quote the splitter reads as one).
  if (auto act90070 = Rule(s, "TranslateText", 90070, [&] {
        return typed_run > 1 && kept_run < typed_run &&
               quotes(out) + static_cast<long>(typed_run - kept_run) == quotes(source);
      })) {
    out.insert(0, typed_run - kept_run, u'"');
    return;
  }
  // Added: the opening quote is also put back where the output holds fewer
  // quotes than the sentence and opens with none, though an even number
  // (none at all) came through: a quotation that runs on into the next
  // sentence ('"Hänellä on kiinteät yhteydet Serbiaan.' gave 'He has solid
  // connections to Serbia.', now '"He has solid connections to Serbia.').
  if (const RuleScope acts90063(s); acts90063.When(
          quotes(out) % 2 == 0 && !StartsWith(out, u"\"") &&
          Rule(s, "TranslateText", 90063, [&] { return quotes(out) < quotes(source); }))) {
    out.insert(0, 1, u'"');
    return;
  }
  if (std::count(out.begin(), out.end(), u'"') % 2 == 0) return;
  if (!StartsWith(out, u"\"")) {
    const size_t after_article =
        typed_run == 1 && s.TargetLetter() == u'E' ? AfterArticleBeforeQuotedWord(out, source, 1)
                                                   : std::u16string::npos;
    // Added: the opening quote of a first word typed in quotes alone goes after the article the English output puts before that word ('"Uusi" suunnitelma on hyvä.' gave '"The new" plan is good.', now 'The "new" plan is good.').
    if (auto act90087 = after_article != std::u16string::npos
                            ? Rule(s, "TranslateText", 90087, [] { return true; })
                            : RuleNotTried()) {
      out.insert(after_article, 1, u'"');
      return;
    }
    out.insert(0, 1, u'"');
    return;
  }
  // Added: a quote followed by a blank at the front is the closing one of a
  // first word the rules moved away ('"The" dog barks.' folded "the" into the
  // noun and lost the opening quote: '" Koira haukkuu.'); the opening quote
  // still goes before it.
  if (auto act90089 = Rule(s, "TranslateText", 90089, [&] { return StartsWith(out, u"\" "); })) {
    out.insert(0, 1, u'"');
  }
}

// Which typed comma each comma of the output stands for, where the rules
// added commas ("joka", "että") or dropped some (one the cleaning put before a
// quote): the two lists are aligned in their order, a pair costing how far
// apart their places (shares of the blanks before them) lie and a comma left
// unpaired on either side a fixed amount; an output comma left unpaired stays.
// A comma before a quote pairs with one before a quote where it can (the
// cleaning writes one before every opening quote, which the rules may drop).
struct MarkPlace {
  double share = 0;
  bool before_quote = false;
};
std::vector<std::optional<size_t>> PairCommasByPlace(const std::vector<MarkPlace>& typed,
                                                     const std::vector<MarkPlace>& shown) {
  constexpr double kUnpaired = 0.1;
  const auto apart = [](const MarkPlace& a, const MarkPlace& b) {
    return std::abs(a.share - b.share) + (a.before_quote == b.before_quote ? 0.0 : 0.3);
  };
  const size_t t = typed.size();
  const size_t m = shown.size();
  // cost[a][b]: the first a typed commas aligned with the first b shown ones
  std::vector<std::vector<double>> cost(t + 1, std::vector<double>(m + 1, 0));
  for (size_t a = 0; a <= t; ++a) {
    for (size_t b = 0; b <= m; ++b) {
      if (a == 0 && b == 0) continue;
      double best = 1e9;
      if (a > 0) best = std::min(best, cost[a - 1][b] + kUnpaired);
      if (b > 0) best = std::min(best, cost[a][b - 1] + kUnpaired);
      if (a > 0 && b > 0) best = std::min(best, cost[a - 1][b - 1] + apart(typed[a - 1], shown[b - 1]));
      cost[a][b] = best;
    }
  }
  std::vector<std::optional<size_t>> typed_of(m);
  for (size_t a = t, b = m; a > 0 && b > 0;) {
    if (cost[a][b] == cost[a - 1][b - 1] + apart(typed[a - 1], shown[b - 1])) {
      typed_of[--b] = --a;
    } else if (cost[a][b] == cost[a - 1][b] + kUnpaired) {
      --a;
    } else {
      --b;
    }
  }
  return typed_of;
}

// The share of the text's blanks before each `seen` mark of it.
std::vector<MarkPlace> PlacesOf(std::u16string_view text, char16_t seen) {
  const auto blanks =
      static_cast<double>(std::max<ptrdiff_t>(1, std::count(text.begin(), text.end(), u' ')));
  std::vector<MarkPlace> places;
  size_t blanks_before = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == u' ') ++blanks_before;
    if (text[at] == seen) {
      places.push_back({static_cast<double>(blanks_before) / blanks, StandsBeforeQuote(text, at)});
    }
  }
  return places;
}

std::vector<MarkPlace> PlacesOf(const TypedMarks& marks) {
  std::vector<MarkPlace> places;
  for (size_t k = 0; k < marks.comma_places.size() && k < marks.comma_before_quote.size(); ++k) {
    places.push_back({marks.comma_places[k], marks.comma_before_quote[k]});
  }
  return places;
}

// A dash the tokeniser lists among a sentence's commas (TypedMarksOf): a
// hyphen or an em dash typed between blanks, a double hyphen, or a dash typed
// against a word and held between blanks.
bool IsListedDash(char16_t c) {
  return c == u'-' || c == u'\u2014' || c == kDoubleHyphenComma || IsHeldGluedDash(c);
}

// The k-th `seen` mark of the output becomes the k-th mark of `typed`, when
// the output holds exactly as many of them as the rules read; a typed hyphen
// for a comma stands between blanks. With `places` (where each typed mark
// stood), an output holding more or fewer of them has them paired by place.
void PutBackTypedMarks(State& s, std::u16string& out, char16_t seen, std::u16string_view typed,
                       const std::vector<MarkPlace>* places = nullptr) {
  if (typed.find_first_not_of(seen) == std::u16string_view::npos) return;
  const RuleScope acts90073(s);
  const auto shown = static_cast<size_t>(std::count(out.begin(), out.end(), seen));
  std::vector<std::optional<size_t>> typed_of(shown);
  for (size_t k = 0; k < shown && k < typed.size(); ++k) typed_of[k] = k;
  if (shown != typed.size()) {
    // Added: where the rules added or dropped commas, a typed dash still goes to the output comma at its place ("It is awful - a boy who comes here." gave "Se on kauhea, poika, joka tulee täällä.", now "Se on kauhea - poika, joka tulee täällä.").
    if (!Rule(s, "TranslateText", 90073, [&] {
          return places != nullptr && places->size() == typed.size() && shown > 0;
        })) {
      return;
    }
    typed_of = PairCommasByPlace(*places, PlacesOf(out, seen));
  }
  std::u16string result;
  result.reserve(out.size() + typed.size());
  size_t k = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] != seen) {
      result += out[i];
      continue;
    }
    const std::optional<size_t> typed_index = typed_of[k++];
    const char16_t mark = typed_index ? typed[*typed_index] : seen;
    if (!IsListedDash(mark)) {
      result += mark;
      continue;
    }
    if (!result.empty() && result.back() != u' ') result += u' ';
    if (mark == kDoubleHyphenComma) {
      result += u"--";
    } else {
      result += mark;
    }
    if (i + 1 < out.size() && out[i + 1] != u' ') result += u' ';
  }
  out = std::move(result);
}

// The k-th hyphen between two digits of the output becomes the k-th dash of
// `typed`, when the output holds exactly as many as the rules read.
void PutBackDigitDashes(std::u16string& out, std::u16string_view typed) {
  if (typed.find(u'\u2013') == std::u16string_view::npos) return;
  const auto between_digits = [&](size_t i) {
    return out[i] == u'-' && i > 0 && i + 1 < out.size() && IsDigit(out[i - 1]) &&
           IsDigit(out[i + 1]);
  };
  size_t count = 0;
  for (size_t i = 0; i < out.size(); ++i) count += between_digits(i) ? 1 : 0;
  if (count != typed.size()) return;
  size_t k = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    if (between_digits(i)) out[i] = typed[k++];
  }
}

// Departs from the cleaning, whose square brackets, hyphens between blanks
// and en dashes between digits reach the output as round brackets, commas
// and hyphens: the output's brackets, commas and hyphens between digits,
// where they are as many as the rules read, are written as the user typed
// them ("[iso]" gave "(big)", "10–12" "10-12").
void RestoreTypedMarks(State& s) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex < 0 || i >= s.SourceSentences.size()) return;
  const TypedMarks marks = TypedMarksOf(s.SourceSentences[i]);
  const RuleScope acts90061(s);
  // Departs from the cleaning's round brackets and commas: the typed brackets, dashes and en dashes come back ("[1] The house is big." gave "(1) talo on iso.", now "[1] talo on iso.").
  if (!Rule(s, "TranslateText", 90061, [&] {
        return std::any_of(marks.commas.begin(), marks.commas.end(), IsListedDash) ||
               marks.digit_dashes.find(u'\u2013') != std::u16string::npos ||
               marks.opening.find(u'[') != std::u16string::npos ||
               marks.closing.find(u']') != std::u16string::npos;
      })) {
    return;
  }
  const std::vector<MarkPlace> comma_places = PlacesOf(marks);
  PutBackTypedMarks(s, s.OutputSentence, u',', marks.commas, &comma_places);
  PutBackTypedMarks(s, s.OutputSentence, u'(', marks.opening);
  PutBackTypedMarks(s, s.OutputSentence, u')', marks.closing);
  PutBackDigitDashes(s.OutputSentence, marks.digit_dashes);
}

// The words of a sentence that hold an en dash the user typed between two
// of their parts (kWordEnDash), each as the sentence holds it.
std::vector<std::u16string> WordsWithTypedEnDash(std::u16string_view sentence) {
  const auto part_of_word = [](char16_t c) { return IsLetter(c) || IsDigit(c) || c == u'-' || c == kWordEnDash; };
  std::vector<std::u16string> words;
  for (size_t at = 0; at < sentence.size();) {
    if (!part_of_word(sentence[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < sentence.size() && part_of_word(sentence[end])) ++end;
    const std::u16string_view word = sentence.substr(at, end - at);
    if (word.find(kWordEnDash) != std::u16string_view::npos) words.emplace_back(word);
    at = end;
  }
  return words;
}

// The letters of a text from a position on (the word that starts there).
std::u16string_view LettersFrom(const std::u16string& text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsLetter(text[end])) ++end;
  return std::u16string_view(text).substr(at, end - at);
}

// A word kept as typed comes back with the en dash typed between two of its
// parts, which the splitter wrote as a hyphen.
void PutBackTypedWordDashes(State& s) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex < 0 || i >= s.SourceSentences.size()) return;
  const std::vector<std::u16string> typed = WordsWithTypedEnDash(s.SourceSentences[i]);
  std::u16string& out = s.OutputSentence;
  const auto part_of_word = [](char16_t c) { return IsLetter(c) || IsDigit(c) || c == u'-' || c == u'\u2013'; };
  const auto find_word = [&](std::u16string_view word) {
    for (size_t at = out.find(word); at != std::u16string::npos; at = out.find(word, at + 1)) {
      const size_t end = at + word.size();
      if ((at == 0 || !part_of_word(out[at - 1])) && (end == out.size() || !part_of_word(out[end]))) return at;
    }
    return std::u16string::npos;
  };
  for (const std::u16string& word : typed) {
    std::u16string read = word;
    std::replace(read.begin(), read.end(), kWordEnDash, u'-');
    // Departs from copying the word with the hyphen written for its en dash: it comes back as typed ("The »London–Paris« train is fast." gave "»London-Paris« juna on nopea.", now "»London–Paris« juna on nopea.").
    if (auto act90007 = Rule(s, "TranslateText", 90007, [&] { return find_word(read) != std::u16string::npos; })) {
      std::u16string shown = word;
      std::replace(shown.begin(), shown.end(), kWordEnDash, u'\u2013');
      out.replace(find_word(read), read.size(), shown);
    }
  }
  // The en dashes the user typed between two words, in order, and whether a
  // capital follows each; the output's en dashes between two characters.
  const std::u16string& sentence = s.SourceSentences[i];
  std::vector<bool> capital_after;
  for (size_t p = 0; p + 1 < sentence.size(); ++p) {
    if (sentence[p] == kWordEnDash) capital_after.push_back(IsLetter(sentence[p + 1]) && !IsLowerLetter(sentence[p + 1]));
  }
  std::vector<size_t> shown_dashes;
  for (size_t p = 1; p + 1 < out.size(); ++p) {
    if (out[p] == u'\u2013' && out[p - 1] != u' ' && out[p + 1] != u' ') shown_dashes.push_back(p);
  }
  // A Finnish month or weekday name is a common noun: the capital of the
  // English name typed after the dash is none of its ("The shop is open
  // Monday–Friday." gives "maanantai–perjantai").
  for (size_t k = 0; k < shown_dashes.size() && k < capital_after.size(); ++k) {
    if (s.EnglishSource() && IsFinnishMonthOrWeekday(LettersFrom(out, shown_dashes[k] + 1))) {
      capital_after[k] = false;
    }
  }
  // Departs from the lower case the rules give a name after the en dash typed before it, where the output holds as many en dashes between words as typed: it keeps its capital ("The road London–Paris is open." gave "Tie Lontoo–pariisi on auki.", now "Tie Lontoo–Pariisi on auki.").
  if (auto act90008 = Rule(s, "TranslateText", 90008, [&] {
        if (shown_dashes.size() != capital_after.size() || sentence.find(kDigitEnDash) != std::u16string::npos) return false;
        for (size_t k = 0; k < shown_dashes.size(); ++k) {
          if (capital_after[k] && IsLowerLetter(out[shown_dashes[k] + 1])) return true;
        }
        return false;
      })) {
    for (size_t k = 0; k < shown_dashes.size(); ++k) {
      if (capital_after[k]) out[shown_dashes[k] + 1] = UpperChar(out[shown_dashes[k] + 1]);
    }
  }
}

// A sentence typed with its final mark inside closing quotes or brackets
// was read with the mark after them: where the output ends with those
// marks and the final mark after them (a blank between them aside), the mark
// goes back inside ('"Come"!' becomes '"Come!"').
void PutFinalMarkBackInside(State& s) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex < 0 || i >= s.SourceSentences.size()) return;
  const MarkInsideClosing inside = FinalMarkInsideClosing(s.SourceSentences[i]);
  if (inside.mark == 0) return;
  std::u16string& out = s.OutputSentence;
  size_t end = out.size();
  while (end > 0 && out[end - 1] == u' ') --end;
  const RuleScope acts90065(s);
  // A typed "…" was read as the ellipsis of three full stops.
  const auto read_as = [&](char16_t c) {
    return c == inside.mark || (inside.mark == u'\u2026' && c == kEscapedEllipsis);
  };
  // Added: the mark read after the closing quotes or brackets goes back inside them, where the user typed it ("(The dog is small.)" gave "(Koira on pieni).", now "(Koira on pieni.)"); the apostrophe of a plural possessive is no closing mark ("(Poikien koira haukkuu.)" gave "Boys' dog are barking.", now "(Boys' dog are barking.)").
  if (!Rule(s, "TranslateText", 90065, [&] { return end > 0 && read_as(out[end - 1]); })) {
    return;
  }
  size_t closing_end = end - 1;
  while (closing_end > 0 && out[closing_end - 1] == u' ') --closing_end;
  // The output's run of closing marks may show them as the cleaning read
  // them ("]" as ")", "’" as "'"), and may lack some that the last word lost
  // on the way (as many as the output holds fewer closing marks than the
  // sentence, so none was moved elsewhere): the run stands for the typed
  // one, which is written back.
  // A blank the word loop left between two of them ("(Come) \"") goes too.
  size_t closing_start = closing_end;
  size_t found = 0;
  // A run the tokeniser left out of what the rules read, closing the sentence
  // as a whole, stands in the output by no mark of its own: a closing mark
  // before the final one is the sentence's own ("(Koira haukkuu (kovaa).)").
  const bool run_left_out = s.ClosingRunLeftOut;
  for (size_t k = closing_end; k > 0 && !run_left_out && found < inside.closing.size();) {
    while (k > 0 && out[k - 1] == u' ') --k;
    if (k == 0 || !IsClosingMark(out[k - 1])) break;
    closing_start = --k;
    ++found;
  }
  // An apostrophe between two letters ("January's") is no closing mark, nor
  // is one the writer's mending reads as a word's own ("Boys'"), counted on
  // the output as it is to be written. A run left out of what the rules read
  // cannot have been moved elsewhere.
  const auto closing_marks = [](std::u16string_view text) {
    size_t count = 0;
    for (size_t k = 0; k < text.size(); ++k) {
      if (IsClosingMark(text[k]) && !IsApostropheInWord(text, k)) ++count;
    }
    return count;
  };
  std::u16string written = out;
  written.replace(closing_start, end - closing_start, out[end - 1] + inside.closing);
  const std::u16string& source = s.SourceSentences[i];
  if (found < inside.closing.size() && !run_left_out &&
      closing_marks(written) > closing_marks(source) &&
      MarksOutsideWords(written, IsClosingMark) > MarksOutsideWords(source, IsClosingMark)) {
    return;
  }
  out = std::move(written);
}

// A sentence typed with a final ellipsis of one character ("…", perhaps
// inside closing marks) was read with the ellipsis of three full stops:
// where the output ends with that one (closing marks and blanks aside), it
// is written as typed.
void PutBackTypedEllipsis(State& s) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex < 0 || i >= s.SourceSentences.size()) return;
  const std::u16string trimmed = TrimRight(s.SourceSentences[i]);
  std::u16string_view source = trimmed;
  while (!source.empty() && IsClosingMark(source.back())) source.remove_suffix(1);
  if (!source.ends_with(u'\u2026')) return;
  std::u16string& out = s.OutputSentence;
  size_t end = out.size();
  while (end > 0 && (out[end - 1] == u' ' || IsClosingMark(out[end - 1]))) --end;
  if (end > 0 && out[end - 1] == kEscapedEllipsis) out[end - 1] = u'\u2026';
}

// A sentence typed with a run of opening marks whose output opens with
// fewer of them (the first word lost some on the way, so that the output
// holds that many fewer marks of the kind than the sentence) opens with the
// typed run. A run of double quotes alone is RestoreOpeningQuote's.
void PutBackOpeningRun(State& s) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex < 0 || i >= s.SourceSentences.size()) return;
  const OpeningRun typed = OpeningRunOf(s.SourceSentences[i], true);
  std::u16string& out = s.OutputSentence;
  const OpeningRun shown = OpeningRunOf(out, true);
  // The output lacks exactly the marks the run lost, counting every quote,
  // or leaving the apostrophes of words ("Finnair's", "Boys'") aside.
  const auto lacks = [](std::u16string_view text, std::u16string_view source, size_t lost) {
    const auto all = [](std::u16string_view t) {
      return static_cast<size_t>(std::count_if(t.begin(), t.end(), IsQuoteOrBracket));
    };
    return all(text) + lost == all(source) ||
           MarksOutsideWords(text, IsQuoteOrBracket) + lost ==
               MarksOutsideWords(source, IsQuoteOrBracket);
  };
  const auto lacks_the_run = [&](std::u16string_view text, std::u16string_view source) {
    return lacks(text, source, typed.marks.size() - shown.marks.size());
  };
  // The marks typed before the sentence's second word, after its first word
  // and the blanks after it ('"' in '(The "new" plan').
  const auto marks_before_second_word = [&](std::u16string_view source) {
    size_t k = typed.end;
    const size_t word = k;
    while (k < source.size() && IsLetter(source[k])) ++k;
    if (k == word || k >= source.size() || source[k] != u' ') return std::u16string();
    while (k < source.size() && source[k] == u' ') ++k;
    return OpeningRunOf(source.substr(k), false).marks;
  };
  // Added: where the output opens with the marks typed before the second word, its first word gone from before them (an article) with the run typed before it, that run comes back before them ('(The "new" plan is good.)' gave '"Uusi" pohjapiirros on hyvä.)', now '("Uusi" pohjapiirros on hyvä.)').
  if (auto act90086 = Rule(s, "TranslateText", 90086, [&] {
        return !typed.marks.empty() && !shown.marks.empty() && shown.first == 0 &&
               shown.marks == marks_before_second_word(s.SourceSentences[i]) &&
               lacks(out, s.SourceSentences[i], typed.marks.size());
      })) {
    out.insert(0, typed.marks);
    return;
  }
  // Added: the opening marks the first word lost come back, where the output lacks exactly as many marks as the run lost ("(‘Kissa nukkuu.’) Tule." gave "The cat sleeps.’) Come.", now "(‘The cat sleeps.’) Come."), the apostrophes of words aside, or whatever the output holds where the tokeniser left the run out of what the rules read and the output opens with none ("(Lista perutuista lennoista löytyy Finnairin nettisivuilta.)" gave "The (list of … Finnair's websites.)", now "(The list of … Finnair's websites.)").
  if (auto act90071 = Rule(s, "TranslateText", 90071, [&] {
        return !std::all_of(typed.marks.begin(), typed.marks.end(), IsDoubleQuote) &&
               shown.marks.size() < typed.marks.size() &&
               ((s.OpeningRunLeftOut && shown.marks.empty()) ||
                lacks_the_run(out, s.SourceSentences[i]));
      })) {
    out.replace(shown.first, shown.end - shown.first, typed.marks);
  }
}

// Post-edits the assembled sentence and moves the quote, blank or line break
// that stands at the front of the working text to its end.
void FinishSentence(State& s) {
  std::u16string& out = s.OutputSentence;
  FrontText& work = s.WorkingText;
  if (StartsWith(out, u"\n")) {
    work.Append(u"\r");
    out.erase(0, 1);
  }
  out = Trim(out);
  if (LowerIs(Left(out, 8), u"the the ")) out.erase(0, 4);
  if (StartsWith(work, u"\"")) {
    work.EraseFront(1);
    out += u"\"";
  }
  if (EndsWith(out, u" of")) out.erase(out.size() - 3);
  if (s.TargetLetter() == u'E') {
    PostEditEnglishOutput(s);
  } else {
    PostEditFinnishOutput(s);
    // Departs from the first fix, " oli ei " to " ei oli ": after the
    // negation verb the past of "olla" is "ollut" ("Minulla ei ollut
    // aikaa"); "ei oli" is no Finnish form.
    if (auto act90501 = Rule(s, "TranslateText", 90501, [&] { return Contains(out, u" oli ei "); }))
      ReplaceAllIn(out, u" oli ei ", u" ei ollut ");
    static constexpr std::u16string_view kFixes[][2] = {
        {u" his ", u" hänen "},  {u" was ", u" oli "},
        {u" were ", u" olivat "},   {u" being ", u" olla "}, {u" jotkutin ", u" jonkun "},
    };
    for (const auto& fix : kFixes) ReplaceAllIn(out, fix[0], fix[1]);
  }
  PutFinalMarkBackInside(s);
  RestoreOpeningQuote(s);
  RestoreTypedMarks(s);
  PutBackTypedWordDashes(s);
  PutBackTypedEllipsis(s);
  PutBackOpeningRun(s);
  if (StartsWith(work, u" ")) {
    out += u" ";
    work.EraseFront(1);
  }
  work.TrimBlanks();
  if (StartsWith(work, kCrLf)) {
    out = TrimRight(out) + std::u16string(kCrLf);
    work.EraseFront(2);
    work.TrimBlanks();
  }
  ReplaceAllIn(out, u"nenn ", u"nen ");
  if (s.SentenceIndex >= 0 && static_cast<size_t>(s.SentenceIndex) < s.TranslatedSentences.size()) {
    s.TranslatedSentences[static_cast<size_t>(s.SentenceIndex)] = out;
  }
}

// A sentence with more words than the token arrays hold, or one whose
// translation outgrew the output slots.
bool Overlong(const State& s) {
  return s.SentenceTooLong || s.SourceTokenCount >= kSlotCount || s.TargetIndex >= kSlotCount;
}

enum class SentenceEnd { kStored, kInterrupted, kReturnFromRun };

// One pass of the sentence loop: tokenising, the words, assembly and
// post-editing, and the store into TranslatedSentences.
// A sentence without a letter or a digit (a line of marks): nothing in it
// is a word to translate.
bool HoldsNoWord(const State& s) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex < 0 || i >= s.SourceSentences.size()) return false;
  const std::u16string& source = s.SourceSentences[i];
  return !TrimView(source).empty() &&
         std::none_of(source.begin(), source.end(), [](char16_t c) {
           return IsLetter(c) || IsDigit(c) ||
                  (c >= kTypedPrivateUseFirst && c < kTypedPrivateUseFirst + kTypedPrivateUseSpan);
         });
}

// The sentence is typed in capitals, or is one word in capitals next to a
// sentence typed so ("STOP! THE DOOR IS OPEN.", "WARNING: THE FLOOR IS
// WET."), perhaps across other sentences of one word in capitals.
bool InCapitalsLine(const State& s, size_t i) {
  const std::vector<std::u16string>& sentences = s.SourceSentences;
  if (TypedInCapitals(sentences[i])) return true;
  if (!OneWordInCapitals(sentences[i])) return false;
  const size_t count = std::min(sentences.size(), static_cast<size_t>(std::max(s.SentenceCount, 0)));
  for (size_t k = i + 1; k < count; ++k) {
    if (TypedInCapitals(sentences[k])) return true;
    if (!OneWordInCapitals(sentences[k])) break;
  }
  for (size_t k = i; k-- > 0;) {
    if (TypedInCapitals(sentences[k])) return true;
    if (!OneWordInCapitals(sentences[k])) break;
  }
  return false;
}

// Writes the sentence and its translation in capitals when the sentence
// ends, whichever way it ends: the sentence was typed so, and read in
// ordinary case (TypedInCapitals).
class CapitalsRaisedBack {
 public:
  explicit CapitalsRaisedBack(State& s) : s_(s), i_(static_cast<size_t>(s.SentenceIndex)) {}
  ~CapitalsRaisedBack() {
    if (i_ < s_.SourceSentences.size()) s_.SourceSentences[i_] = TypedAgain(s_.SourceSentences[i_]);
    if (i_ < s_.TranslatedSentences.size()) s_.TranslatedSentences[i_] = InCapitals(s_.TranslatedSentences[i_]);
  }
  CapitalsRaisedBack(const CapitalsRaisedBack&) = delete;
  CapitalsRaisedBack& operator=(const CapitalsRaisedBack&) = delete;

 private:
  State& s_;
  size_t i_;
};

SentenceEnd TranslateSentence(State& s) {
  s.ResetSentenceHead();
  ++s.SentenceIndex;
  // Added: a sentence of marks alone is written back as typed; the rules
  // would add a full stop or drop a mark (".,;:-_()" lost its full stop and
  // hyphen, "-" became "-.").
  if (auto act90067 = (s.SingleWordMode == 0) ? Rule(s, "TranslateText", 90067, [&] { return HoldsNoWord(s); }) : RuleNotTried()) {
    s.TranslatedSentences[static_cast<size_t>(s.SentenceIndex)] =
        s.SourceSentences[static_cast<size_t>(s.SentenceIndex)];
    return SentenceEnd::kStored;
  }
  std::optional<CapitalsRaisedBack> raised;
  const bool listed = s.SentenceIndex >= 0 && static_cast<size_t>(s.SentenceIndex) < s.SourceSentences.size();
  std::u16string* const typed = listed ? &s.SourceSentences[static_cast<size_t>(s.SentenceIndex)] : nullptr;
  // Added: a sentence typed in capitals is read in ordinary case, where the rules read its words
  // as abbreviations and names, and its translation, or the sentence kept as typed, is written in
  // capitals when the sentence ends ("HE IS HERE." gave "Hän on:in täällä.", "HÄN ASUU
  // HELSINGISSÄ." "HE LIVE in HELSINKI."; now "HÄN ON TÄÄLLÄ.", "HE IS LIVING IN HELSINKI."); so is
  // the translation of a sentence of one word in capitals among them, which the rules read as typed
  // ("STOP! THE DOOR IS OPEN." gave "Pysähdy! OVI ON AUKI.", now "PYSÄHDY! OVI ON AUKI.").
  if (auto act90085 = (s.SingleWordMode == 0 && typed != nullptr)
                          ? Rule(s, "TranslateText", 90085,
                                 [&] { return InCapitalsLine(s, static_cast<size_t>(s.SentenceIndex)); })
                          : RuleNotTried()) {
    if (TypedInCapitals(*typed)) {
      // The working text is searched for the sentence to move the caret, from
      // the caret on; it holds the sentence as it is read, so that the search
      // stops there and does not run to the text's end.
      const long at = Find(s.WorkingText, *typed, std::max<long>(s.SelectionMark, 1));
      *typed = InOrdinaryCase(s, *typed);
      s.ReadFromCapitals = true;
      if (at > 0) s.WorkingText.Overwrite(static_cast<size_t>(at - 1), *typed);
    }
    raised.emplace(s);
  }
  if (s.SingleWordMode == 0) {
    TokeniseSentence(s);
  } else {
    s.SourceTokenCount = 1;
    s.setTokenAt(1, s.InputText);
  }
  if (!FixUpTokens(s)) {
    KeepSourceOfDroppedSentence(s, DropCause::kInterrupt);
    return SentenceEnd::kInterrupted;
  }
  // A sentence too long for the arrays would lose its words past their end:
  // it is written back as it stands instead.
  if (Overlong(s)) {
    KeepSourceOfDroppedSentence(s, DropCause::kLength, raised.has_value());
    return SentenceEnd::kStored;
  }
  if (s.EnglishSource()) PutSubjectBeforeNegatedAuxiliary(s);
  if (RunWordLoop(s) == WordLoopEnd::kReturnFromRun) return SentenceEnd::kReturnFromRun;
  // Added: a sentence whose word an interrupt stopped half-analysed is written back as typed, not finished from the half-read word ("Hei sinä kissakoiratalohevonen ja muut." cut inside its long word gave "Hei sinä kissakoiratalohevonen.", now the sentence as typed).
  if (auto act90069 = Rule(s, "TranslateText", 90069, [&] { return s.WordCutByInterrupt; })) {
    KeepSourceOfDroppedSentence(s, DropCause::kInterrupt);
    return SentenceEnd::kInterrupted;
  }
  if (Overlong(s)) {
    KeepSourceOfDroppedSentence(s, DropCause::kLength, raised.has_value());
    return SentenceEnd::kStored;
  }
  DropSuppliedEndMark(s);
  // Departs from writing a dash for the comma that opens a sentence where the user typed that
  // comma, before a dialogue tag or after a bar ('"Mitä nyt?", hän kysyi.' gave '"What now?"- he
  // asked.', now '"What now?", he asked.'); a dash read as the comma comes back as a dash.
  if (s.slotAt(1) == u"," && s.slotAt(2) == u" ") {
    const RuleScope acts90075(s);
    if (!Rule(s, "TranslateText", 90075, [&] { return OpensWithTypedComma(s); })) s.setSlotAt(1, u"-");
  }
  if (s.EnglishSource()) AskWithNegationVerb(s);
  s.PumpEvents();
  AssembleSentence(s);
  s.PumpEvents();
  FinishSentence(s);
  return SentenceEnd::kStored;
}

void EndRun(State& s) {
  // Nothing reads the working text after the run; a long text's copy goes.
  s.WorkingText.Release();
  s.host->SelectFirstUnknownWord();
  s.PumpEvents();
  if (s.TargetLetter() == u'E') s.host->SetSpeakLabelVisible(true);
}

}  // namespace

void TranslateText(State& s) {
  // A second run cannot start inside a run; the dictionary search's own
  // single-word run is the one exception.
  if (s.RunActive && s.SingleWordMode == 0) return;
  ActiveRun active(s);
  // A run asks for the paradigms of the same words many times over (a noun
  // after a preposition two or three times in one word's rules, "sanoa" in
  // every other sentence); each is built once and then reused. The paradigm
  // tables are loaded by the set-up and do not change until the run ends.
  SetUpRun(s);
  const ParadigmReuse paradigm_reuse(s);
  // Likewise the index lines that the English stem search finds are read
  // once for each wanted reading.
  const EnglishStemReuse stem_reuse(s);
  for (;;) {
    const SentenceEnd end = TranslateSentence(s);
    if (end == SentenceEnd::kReturnFromRun) return;
    if (end == SentenceEnd::kInterrupted) break;
    if (s.WorkingText.IsBlank() || s.StopRequested > 0 || s.SentenceIndex + 1 >= s.SentenceCount) {
      break;
    }
  }
  EndRun(s);
}

}  // namespace kelvor
