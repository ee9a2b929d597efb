// Typed marks as a class, with the shipped data: lines generated from a fixed
// seed out of short sentences of both languages, with quotes of every kind,
// brackets, tabs, ellipses and the other kept characters put before and
// after words, around sentence ends, doubled and nested; then the shapes
// users type beyond these: dialogue tags (every closing mark after every end
// mark, then a lower-case word; a noun, bare or after a possessive word,
// after every end mark inside every pair of quotes), a mark at the end of a
// line without an end
// mark, bold, a leading ellipsis, doubled marks, three kinds of marks nested, a quoted word
// after "is"/"are" and an -ing form, a bracketed abbreviation after a name,
// capitals typed inside words, apostrophes inside words (names with O', D'
// and Mc, a Finnish ending after a foreign name, possessives, plural
// possessives, contractions) in single quotes and every pair with stops
// inside and after them, lists of quoted words, words joined by a dash or an
// ellipsis with no blanks, smileys after a word, smileys and hearts after
// a comma, a colon or a semicolon, ranges of days, months, places and
// numbers, and a letter in every pair of marks. For every line:
// - the kept marks of the input come back in the output, in the same order,
//   each with the blanks typed beside it (the marks are listed in
//   text/README.md);
// - the sentence after a closing mark starts with a capital where a
//   sentence starts there, and a dialogue tag keeps its lower case;
// - no sentence or marked word is left untranslated for a mark: each shows
//   its sign word, and no sentence is reported kept as typed;
// - a word typed with capitals inside it, and a quoted letter, come back as
//   typed.
// The lines a user's trial typed are checked first, in the same way.
// A line that breaks one of these and is listed in
// data/typed_marks_known_losses.tsv is a known loss (its output today is
// checked, so that any change shows); a listed line that now keeps its marks
// fails with "now kept: remove it from the list".
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/harness/typed_marks_check.h"

namespace kelvor {
namespace {

using typed_marks::Line;
using typed_marks::Random;

// A short sentence without its end mark, a word its translation holds, and
// which of its words (from 0) that translation is of.
struct Sentence {
  std::u16string_view words;
  std::u16string_view sign;
  size_t sign_word;
};

constexpr Sentence kFinnish[] = {
    {u"Tule", u"come", 0},
    {u"Koira haukkuu", u"bark", 1},
    {u"Se oli hyvä", u"good", 2},
    {u"Minä olin onnekas", u"lucky", 2},
    {u"Kissa nukkuu", u"sleep", 1},
};
constexpr Sentence kEnglish[] = {
    {u"The dog barks", u"haukku", 2},
    {u"It was good", u"hyvä", 2},
    {u"I was lucky", u"onnekas", 2},
    {u"The cat sleeps", u"nukku", 2},
    {u"He saw some things", u"näki", 1},
};

using typed_marks::kMarkPairs;
using typed_marks::MarkPair;
using typed_marks::Words;

const auto& kPairs = kMarkPairs;

constexpr std::u16string_view kEndMarks[] = {u".", u"!", u"?", u"...", u"\u2026"};

std::u16string Joined(const std::vector<std::u16string>& words, std::u16string_view gap) {
  std::u16string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += gap;
    out += words[i];
  }
  return out;
}

Line Generate(Random& r) {
  Line line;
  line.english_source = r.Below(2) == 1;
  const Sentence* sentences = line.english_source ? kEnglish : kFinnish;
  const size_t count = line.english_source ? std::size(kEnglish) : std::size(kFinnish);
  const Sentence& first = sentences[r.Below(count)];
  const Sentence& second = sentences[r.Below(count)];
  const MarkPair& pair = kPairs[r.Below(std::size(kPairs))];
  const MarkPair& inner = kPairs[r.Below(std::size(kPairs))];
  const std::u16string_view end = kEndMarks[r.Below(std::size(kEndMarks))];
  const std::u16string next = std::u16string(second.words) + u".";
  line.signs = {std::u16string(first.sign)};
  line.marks = {std::u16string(std::u16string(pair.open) + u"…" + std::u16string(pair.close))};
  switch (r.Below(7)) {
    case 0:  // the whole sentence in marks, its end mark inside, and another
      line.text = std::u16string(pair.open) + std::u16string(first.words) + std::u16string(end) +
                  std::u16string(pair.close) + u" " + next;
      line.shapes = {u"sentence with its end inside marks, then a sentence"};
      line.new_sentence_after = pair.close;
      line.signs.emplace_back(second.sign);
      break;
    case 1:  // the end mark after the closing mark
      line.text = std::u16string(pair.open) + std::u16string(first.words) +
                  std::u16string(pair.close) + std::u16string(end) + u" " + next;
      line.shapes = {u"sentence in marks, its end after them, then a sentence"};
      line.new_sentence_after = std::u16string(pair.close) + std::u16string(end);
      line.signs.emplace_back(second.sign);
      break;
    case 2: {  // one word inside the sentence in marks
      std::vector<std::u16string> words = Words(first.words);
      const size_t at = r.Below(words.size());
      words[at] = std::u16string(pair.open) + words[at] + std::u16string(pair.close);
      line.text = Joined(words, u" ") + u".";
      line.shapes = {u"a word in marks"};
      break;
    }
    case 3:  // two marks nested around a sentence
      line.text = std::u16string(pair.open) + std::u16string(inner.open) +
                  std::u16string(first.words) + std::u16string(end) + std::u16string(inner.close) +
                  std::u16string(pair.close) + u" " + next;
      line.shapes = {u"nested marks around a sentence, then a sentence"};
      line.new_sentence_after = std::u16string(inner.close) + std::u16string(pair.close);
      line.signs.emplace_back(second.sign);
      break;
    case 4: {  // the words apart by tabs, one or two, a mark after the first tab
      std::vector<std::u16string> words = Words(first.words);
      std::u16string text = words[0];
      for (size_t i = 1; i < words.size(); ++i) {
        text += r.Below(2) == 1 ? u"\t\t" : u"\t";
        text += i == 1 ? std::u16string(pair.open) + words[i] + std::u16string(pair.close) : words[i];
      }
      line.text = text + u"\t" + std::u16string(second.words);
      line.shapes = {u"words apart by tabs"};
      line.signs.emplace_back(second.sign);
      break;
    }
    case 5: {  // a single kept character beside a word, glued or apart
      constexpr std::u16string_view kSingles[] = {u"&", u"#", u"@", u"|", u"/", u"\\", u"*"};
      const std::u16string_view mark = kSingles[r.Below(std::size(kSingles))];
      line.marks = {std::u16string(mark)};
      std::vector<std::u16string> words = Words(first.words);
      const size_t at = r.Below(words.size());
      switch (r.Below(3)) {
        case 0: words[at] = std::u16string(mark) + words[at]; break;
        case 1: words[at] += mark; break;
        default: words.insert(words.begin() + static_cast<long>(at), std::u16string(mark)); break;
      }
      line.text = Joined(words, u" ") + u". " + next;
      line.shapes = {u"a single mark beside a word"};
      line.signs.emplace_back(second.sign);
      break;
    }
    default:  // the end of the sentence inside marks, inside another sentence
      line.text = std::u16string(second.words) + u" " + std::u16string(pair.open) +
                  Lower(first.words) + std::u16string(end) + std::u16string(pair.close);
      line.shapes = {u"marks around a sentence's last words and its end"};
      line.signs = {std::u16string(second.sign)};
      break;
  }
  return line;
}

// Lines a user's trial typed, a few characters away from the generated
// shapes: each is checked as a generated line is.
struct Example {
  bool english_source;
  std::u16string_view text;
  std::vector<std::u16string_view> signs;
  std::u16string_view new_sentence_after;
};

std::vector<Line> Examples() {
  const Example examples[] = {
      {false, u"'Tule.' Se oli hyv\u00E4.", {u"come", u"good"}, u"'"},
      {true, u"'Come!' It was good.", {u"tul", u"hyv\u00E4"}, u"'"},
      {false, u"\u2019Tule.\u2019", {u"come"}, u""},
      {false, u"[Tule.] Se oli hyv\u00E4.", {u"come", u"good"}, u"]"},
      {false, u"{Tule.} Se oli hyv\u00E4.", {u"come", u"good"}, u"}"},
      {false, u"(Tule...) Se oli hyv\u00E4.", {u"come", u"good"}, u")"},
      {false, u"\"Tule\u2026\" Se oli hyv\u00E4.", {u"come", u"good"}, u"\""},
      {false, u"\u201C(Tule.)\u201D Se oli hyv\u00E4.", {u"come", u"good"}, u")\u201D"},
      {false, u"Min\u00E4 (olin onnekas.)", {u"lucky"}, u""},
      {true, u"He {saw, some} things.", {u"n\u00E4ki"}, u""},
      {false, u"H\u00E4n sanoi \u00ABei\u00BB t\u00E4n\u00E4\u00E4n.", {u"today"}, u""},
      {false, u"\u00ABTule.\u00BB Se oli hyv\u00E4.", {u"come", u"good"}, u"\u00BB"},
      {false, u"Koira \u00ABhaukkuu\u00BB.", {u"bark"}, u""},
      {false, u"\u201EKoira haukkuu.\u201C", {u"bark"}, u""},
      {false, u"H\u00E4n sanoi \u201C\u201Cei\u201D\u201D t\u00E4n\u00E4\u00E4n.", {u"today"}, u""},
      {false, u"Koira *haukkuu* pihalla.", {u"bark"}, u""},
      {true, u"The dog *barks* loudly.", {u"haukku"}, u""},
      {true, u"Footnote* applies.", {u"alaviite"}, u""},
      {true, u"He criticised it for 'dumbing down'.", {u"arvost"}, u""},
      {true, u"It was good for the &27-year-old.", {u"hyv\u00E4"}, u""},
      {true, u"It was good for the #27-year-old.", {u"hyv\u00E4"}, u""},
      {true, u"It ended at 5 pm (local time).", {u"paikal"}, u""},
      {false, u"Liisa\t\t25\tTampere", {u"tampere"}, u""},
      {false, u"Auto\t(uusi)\t2020", {u"car"}, u""},
      {false, u"Nimi\t\"Matti\"\tIk\u00E4", {u"name"}, u""},
      {false, u"Tule\t\t\u201Ct\u00E4nne!\u201D", {u"here"}, u""},
      {false, u"Koira\x07 haukkuu.", {u"bark"}, u""},
  };
  std::vector<Line> lines;
  for (const Example& e : examples) {
    Line line;
    line.english_source = e.english_source;
    line.text = e.text;
    line.shapes = {u"a line of the trial"};
    line.marks = {std::u16string(u"trial")};
    for (std::u16string_view sign : e.signs) line.signs.emplace_back(sign);
    line.new_sentence_after = e.new_sentence_after;
    lines.push_back(std::move(line));
  }
  return lines;
}


// A line of a shape, with the marks put in and the signs its translation
// shows.
Line MadeLine(bool english, std::u16string text, std::u16string_view shape,
              std::u16string mark, std::vector<std::u16string> signs) {
  Line line;
  line.english_source = english;
  line.text = std::move(text);
  line.shapes = {std::u16string(shape)};
  line.marks = {std::move(mark)};
  line.signs = std::move(signs);
  return line;
}

// The single characters kept beside a word.
constexpr std::u16string_view kSingles[] = {u"&", u"#", u"@", u"|", u"/", u"\\", u"*"};

// A sentence and the lower-case words that go on it after its closing marks
// (a dialogue tag), with a word the translation of each holds.
struct Tag {
  std::u16string_view words;
  std::u16string_view sign;
};
constexpr Sentence kFinnishSaid[] = {
    {u"Missä sinä olet", u"where", 0},
    {u"Tule", u"come", 0},
    {u"Se oli hyvä", u"good", 2},
};
constexpr Tag kFinnishTags[] = {
    {u"hän kysyi", u"ask"}, {u"hän sanoi", u"said"}, {u"hän huusi", u"shout"}};
constexpr Sentence kEnglishSaid[] = {
    {u"Where are you", u"missä", 0},
    {u"Stop", u"lopet", 0},
    {u"It was good", u"hyvä", 2},
};
constexpr Tag kEnglishTags[] = {
    {u"he asked", u"kysy"}, {u"she shouted", u"huus"}, {u"he said", u"sano"}};

// The said sentence inside the pair with its end mark, then the tag: the
// blank and the tag's lower case after the closing mark stay.
Line TagLine(bool english, const MarkPair& pair, std::u16string_view end, const Sentence& said,
             const Tag& tag, std::u16string_view shape) {
  Line line = MadeLine(english,
                       std::u16string(pair.open) + std::u16string(said.words) + std::u16string(end) +
                           std::u16string(pair.close) + u" " + std::u16string(tag.words) + u".",
                       shape, std::u16string(end) + std::u16string(pair.close),
                       {std::u16string(said.sign), std::u16string(tag.sign)});
  line.lower_after = pair.close;
  return line;
}

// Every closing mark after every end mark, then a dialogue tag, in both
// directions: "\"Missä sinä olet?\" hän kysyi." keeps the blank and the
// lower case after the closing mark.
std::vector<Line> DialogueTags() {
  std::vector<Line> lines;
  size_t turn = 0;
  for (const bool english : {false, true}) {
    for (const MarkPair& pair : kPairs) {
      for (const std::u16string_view end : kEndMarks) {
        ++turn;
        const Sentence& said = english ? kEnglishSaid[turn % std::size(kEnglishSaid)]
                                       : kFinnishSaid[turn % std::size(kFinnishSaid)];
        const Tag& tag = english ? kEnglishTags[turn % std::size(kEnglishTags)]
                                 : kFinnishTags[turn % std::size(kFinnishTags)];
        lines.push_back(TagLine(english, pair, end, said, tag, u"a dialogue tag after the closing mark"));
      }
    }
  }
  return lines;
}

// A dialogue tag whose subject is a noun, bare or after a possessive word
// ("the boy said", "my mother asked"), after every end mark (and, in English,
// a comma) inside every pair of quotes, in both directions: the noun is the
// tag's subject, the possessive word is translated, and the quoted sentence
// keeps its words. A bracket or bold around a sentence is no quotation:
// before small letters its sentence goes on, as after "(kesk.)".
constexpr Sentence kEnglishSaidToNounTags[] = {
    {u"Where are you", u"missä", 0},
    {u"It was good", u"hyvä", 2},
    {u"We went home", u"kotiin", 2},
};
constexpr Tag kFinnishNounTags[] = {{u"äitini kysyi", u"my mother asked"},
                                    {u"poika sanoi", u"the boy said"},
                                    {u"opettajamme vastasi", u"our teacher answered"}};
constexpr Tag kEnglishNounTags[] = {{u"my mother asked", u"minun äitini kysyi"},
                                    {u"the boy said", u"poika sanoi"},
                                    {u"her friend replied", u"hänen ystävänsä vastasi"},
                                    {u"our teacher shouted", u"meidän opettajamme huusi"}};
std::vector<Line> NounDialogueTags() {
  std::vector<Line> lines;
  size_t turn = 0;
  for (const bool english : {false, true}) {
    std::vector<std::u16string_view> ends(std::begin(kEndMarks), std::end(kEndMarks));
    if (english) ends.push_back(u",");
    for (const MarkPair& pair : kPairs) {
      if (std::u16string_view(u"([{*").find(pair.open.front()) != std::u16string_view::npos) continue;
      for (const std::u16string_view end : ends) {
        for (const Tag& tag : english ? std::span<const Tag>(kEnglishNounTags) : std::span<const Tag>(kFinnishNounTags)) {
          ++turn;
          const Sentence& said = english ? kEnglishSaidToNounTags[turn % std::size(kEnglishSaidToNounTags)]
                                         : kFinnishSaid[turn % std::size(kFinnishSaid)];
          lines.push_back(TagLine(english, pair, end, said, tag, u"a noun's dialogue tag after the closing mark"));
        }
      }
    }
  }
  return lines;
}

// Every pair of marks doubled around a sentence's sign word, in both
// directions: "Koira ««haukkuu»» nyt." keeps both and translates the word.
std::vector<Line> DoubledMarks() {
  std::vector<Line> lines;
  for (const bool english : {false, true}) {
    for (const MarkPair& pair : kPairs) {
      for (const Sentence& sentence : english ? kEnglish : kFinnish) {
        if (sentence.words.find(u' ') == std::u16string_view::npos) continue;
        std::vector<std::u16string> words = Words(sentence.words);
        words[sentence.sign_word] = std::u16string(pair.open) + std::u16string(pair.open) +
                                    words[sentence.sign_word] + std::u16string(pair.close) +
                                    std::u16string(pair.close);
        lines.push_back(MadeLine(english, Joined(words, u" ") + u".", u"doubled marks around a word",
                                 std::u16string(pair.open) + std::u16string(pair.open) + u"…" +
                                     std::u16string(pair.close) + std::u16string(pair.close),
                                 {std::u16string(sentence.sign)}));
      }
    }
  }
  return lines;
}

// Words typed with capitals inside them, in a sentence of each language.
struct TypedCapitals {
  std::u16string_view finnish;
  std::u16string_view finnish_sign;
  std::u16string_view english;
  std::u16string_view english_sign;
  std::u16string_view typed;
};
constexpr TypedCapitals kTypedCapitals[] = {
    {u"AT&T on iso.", u"big", u"AT&T is big.", u"iso", u"AT&T"},
    {u"H&M on iso.", u"big", u"H&M is big.", u"iso", u"H&M"},
    {u"Lämpötila oli 20 °C.", u"temperature", u"The temperature was 20 °C.", u"lämpötila",
     u"°C"},
    {u"Se maksoi 3 EUR.", u"cost", u"It cost 3 EUR.", u"maksoi", u"EUR"},
    {u"Auto ajoi 100 km/h.", u"car", u"The car drove 100 km/h.", u"auto", u"km/h"},
};

// Each typed capital alone, after a sentence and inside a sentence's
// closing quote, in both directions.
std::vector<Line> CapitalsInsideWords() {
  std::vector<Line> lines;
  for (const TypedCapitals& c : kTypedCapitals) {
    for (const bool english : {false, true}) {
      const std::u16string sentence(english ? c.english : c.finnish);
      const std::u16string before = english ? u"It was good. " : u"Se oli hyvä. ";
      for (const std::u16string& text :
           {sentence, before + sentence, u"\u201C" + sentence + u"\u201D"}) {
        Line line = MadeLine(english, text, u"capitals typed inside a word", std::u16string(c.typed),
                             {std::u16string(english ? c.english_sign : c.finnish_sign)});
        line.verbatim = {std::u16string(c.typed)};
        lines.push_back(std::move(line));
      }
    }
  }
  return lines;
}

// A name, the abbreviation typed in brackets after it, and what it did.
struct Named {
  std::u16string_view name;
  std::u16string_view abbreviation;
};
constexpr Named kFinnishNames[] = {
    {u"Hewlett-Packard", u"HP"}, {u"Yleisradio", u"Yle"}, {u"Euroopan unioni", u"EU"}};
constexpr Named kEnglishNames[] = {{u"Hewlett-Packard", u"HP"},
                                   {u"the European Union", u"EU"},
                                   {u"the Finnish Broadcasting Company", u"Yle"}};
constexpr Tag kFinnishDeeds[] = {{u"aikoo vähentää työpaikkoja", u"job"},
                                 {u"kertoi asiasta tiistaina", u"tuesday"}};
constexpr Tag kEnglishDeeds[] = {{u"plans to cut jobs", u"suunnit"},
                                 {u"said on Tuesday", u"tiistai"}};
constexpr std::u16string_view kFinnishModifiers[] = {u"", u"Tietokoneita valmistava "};
constexpr std::u16string_view kEnglishModifiers[] = {u"", u"The computer maker "};

// The English -ing forms and the Finnish -massa forms after "is", "are"
// and "on", with the subject before them.
constexpr Tag kEnglishSubjects[] = {{u"The radio is", u"radio"},
                                    {u"The dog is", u"koira"},
                                    {u"The children are", u"lapset"},
                                    {u"They are", u"he"}};
constexpr Tag kEnglishIngForms[] = {{u"changing", u"vaiht"},
                                    {u"sleeping", u"nukku"},
                                    {u"barking", u"haukku"},
                                    {u"turning into", u"muuttu"}};
constexpr Tag kFinnishSubjects[] = {
    {u"Koira on", u"dog"}, {u"Kissa on", u"cat"}, {u"Lapset ovat", u"children"}};
constexpr Tag kFinnishMassaForms[] = {
    {u"haukkumassa", u"bark"}, {u"nukkumassa", u"sleep"}, {u"syömässä", u"eat"}};

std::u16string Capitalised(std::u16string_view text) {
  std::u16string out(text);
  if (!out.empty()) out[0] = UpperChar(out[0]);
  return out;
}

// A pair of marks of another kind than each of the given pairs.
const MarkPair& OtherKind(Random& r, std::initializer_list<const MarkPair*> taken) {
  while (true) {
    const MarkPair& pair = kPairs[r.Below(std::size(kPairs))];
    if (std::all_of(taken.begin(), taken.end(),
                    [&pair](const MarkPair* t) { return typed_marks::OtherKinds(pair, *t); })) {
      return pair;
    }
  }
}

// The shapes beyond the first seven, from their own seed.
Line GenerateMore(Random& r) {
  Line line;
  line.english_source = r.Below(2) == 1;
  const bool english = line.english_source;
  const Sentence* sentences = english ? kEnglish : kFinnish;
  const size_t count = english ? std::size(kEnglish) : std::size(kFinnish);
  const Sentence& first = sentences[r.Below(count)];
  const Sentence& second = sentences[r.Below(count)];
  const MarkPair& pair = kPairs[r.Below(std::size(kPairs))];
  const MarkPair& middle = OtherKind(r, {&pair});
  const MarkPair& inner = OtherKind(r, {&pair, &middle});
  const std::u16string_view end = kEndMarks[r.Below(std::size(kEndMarks))];
  const std::u16string next = std::u16string(second.words) + u".";
  const std::u16string open(pair.open);
  const std::u16string close(pair.close);
  line.signs = {std::u16string(first.sign)};
  line.marks = {open + u"…" + close};
  switch (r.Below(8)) {
    case 0: {  // a dialogue tag after two closing marks or one
      const Sentence& said = english ? kEnglishSaid[r.Below(std::size(kEnglishSaid))]
                                     : kFinnishSaid[r.Below(std::size(kFinnishSaid))];
      const Tag& tag = english ? kEnglishTags[r.Below(std::size(kEnglishTags))]
                               : kFinnishTags[r.Below(std::size(kFinnishTags))];
      const bool nested = r.Below(2) == 1;
      const std::u16string in_open = nested ? std::u16string(inner.open) : u"";
      const std::u16string in_close = nested ? std::u16string(inner.close) : u"";
      line.text = open + in_open + std::u16string(said.words) + std::u16string(end) + in_close +
                  close + u" " + std::u16string(tag.words) + u".";
      if (r.Below(2) == 1) line.text += u" " + next;
      line.shapes = {u"a dialogue tag after the closing mark"};
      line.signs = {std::u16string(said.sign), std::u16string(tag.sign)};
      line.lower_after = in_close + close;
      break;
    }
    case 1: {  // a mark at the end of a line without an end mark
      std::vector<std::u16string> words = Words(first.words);
      switch (r.Below(4)) {
        case 0:  // glued to the last word
          line.marks = {std::u16string(kSingles[r.Below(std::size(kSingles))])};
          words.back() += line.marks.front();
          break;
        case 1:  // after a blank
          line.marks = {std::u16string(kSingles[r.Below(std::size(kSingles))])};
          words.push_back(line.marks.front());
          break;
        case 2: {  // between the words and after the last ("a/a/a/")
          line.marks = {std::u16string(kSingles[r.Below(std::size(kSingles))])};
          line.text = Joined(words, line.marks.front()) + line.marks.front();
          break;
        }
        default:  // around the last word
          words.back() = open + words.back() + close;
          break;
      }
      if (line.text.empty()) line.text = Joined(words, u" ");
      line.shapes = {u"a mark at the end of a line without an end mark"};
      break;
    }
    case 2: {  // bold: a word, or the whole sentence, in two asterisks
      std::vector<std::u16string> words = Words(first.words);
      if (r.Below(2) == 1) {
        words[first.sign_word] = u"**" + words[first.sign_word] + u"**";
        line.text = Joined(words, u" ") + u".";
      } else {
        line.text = u"**" + std::u16string(first.words) + u".** " + next;
        line.signs.emplace_back(second.sign);
      }
      line.shapes = {u"bold"};
      line.marks = {u"**…**"};
      break;
    }
    case 3: {  // a leading ellipsis, with a blank or none, before a capital or none
      const std::u16string ellipsis = r.Below(2) == 1 ? u"..." : u"\u2026";
      const std::u16string blank = r.Below(2) == 1 ? u" " : u"";
      const std::u16string words =
          r.Below(2) == 1 ? std::u16string(first.words) : Lower(first.words);
      line.text = ellipsis + blank + words + std::u16string(end);
      if (r.Below(2) == 1) {
        line.text += u" " + next;
        line.signs.emplace_back(second.sign);
      }
      line.shapes = {u"a leading ellipsis"};
      line.marks = {ellipsis};
      break;
    }
    case 4: {  // three kinds of marks nested, around a word or a sentence
      const std::u16string opens =
          open + std::u16string(middle.open) + std::u16string(inner.open);
      const std::u16string closes =
          std::u16string(inner.close) + std::u16string(middle.close) + close;
      if (r.Below(2) == 1) {
        std::vector<std::u16string> words = Words(first.words);
        words[first.sign_word] = opens + words[first.sign_word] + closes;
        line.text = Joined(words, u" ") + u".";
      } else {
        line.text = opens + std::u16string(first.words) + std::u16string(end) + closes + u" " + next;
        line.new_sentence_after = closes;
        line.signs.emplace_back(second.sign);
      }
      line.shapes = {u"three marks nested"};
      line.marks = {open + u"…" + close};
      break;
    }
    case 5: {  // a quoted -ing form after "is"/"are" (English) or -massa after "on"
      const Tag& subject = english ? kEnglishSubjects[r.Below(std::size(kEnglishSubjects))]
                                   : kFinnishSubjects[r.Below(std::size(kFinnishSubjects))];
      const Tag& form = english ? kEnglishIngForms[r.Below(std::size(kEnglishIngForms))]
                                : kFinnishMassaForms[r.Below(std::size(kFinnishMassaForms))];
      const std::u16string_view tail = r.Below(2) == 1 ? (english ? u" fast" : u" nopeasti") : u"";
      line.text = std::u16string(subject.words) + u" " + open + std::u16string(form.words) + close +
                  std::u16string(tail) + u".";
      line.shapes = {u"a quoted -ing form after is or are"};
      line.signs = {std::u16string(form.sign)};
      break;
    }
    case 6: {  // a bracketed abbreviation after a name
      const Named& named = english ? kEnglishNames[r.Below(std::size(kEnglishNames))]
                                   : kFinnishNames[r.Below(std::size(kFinnishNames))];
      const Tag& deed = english ? kEnglishDeeds[r.Below(std::size(kEnglishDeeds))]
                                : kFinnishDeeds[r.Below(std::size(kFinnishDeeds))];
      const std::u16string_view modifier =
          english ? kEnglishModifiers[r.Below(std::size(kEnglishModifiers))]
                  : kFinnishModifiers[r.Below(std::size(kFinnishModifiers))];
      const MarkPair& brackets = kPairs[9 + r.Below(3)];  // ( [ {
      std::u16string text = std::u16string(modifier) + std::u16string(named.name);
      line.text = Capitalised(text) + u" " + std::u16string(brackets.open) +
                  std::u16string(named.abbreviation) + std::u16string(brackets.close) + u" " +
                  std::u16string(deed.words) + u".";
      line.shapes = {u"a bracketed abbreviation after a name"};
      line.marks = {std::u16string(brackets.open) + u"…" + std::u16string(brackets.close)};
      line.signs = {std::u16string(deed.sign)};
      line.verbatim = {std::u16string(named.abbreviation)};
      break;
    }
    default: {  // a typed capital inside a word, in a sentence after another
      const TypedCapitals& c = kTypedCapitals[r.Below(std::size(kTypedCapitals))];
      line.text = (english ? u"It was good. " : u"Se oli hyvä. ") +
                  std::u16string(english ? c.english : c.finnish);
      line.shapes = {u"capitals typed inside a word"};
      line.marks = {std::u16string(c.typed)};
      line.signs = {std::u16string(english ? c.english_sign : c.finnish_sign)};
      line.verbatim = {std::u16string(c.typed)};
      break;
    }
  }
  return line;
}

// Sentences with apostrophes inside words: names with O', D' and Mc, the
// Finnish ending after a foreign name, an English possessive, plural
// possessives ("boys'", and the Finnish genitive plural that gives one) and
// a contraction; with the word its translation holds and the word that comes
// back as typed (empty: none).
struct Apostrophed {
  bool english;
  std::u16string_view text;  // without its end mark
  std::u16string_view sign;
  std::u16string_view verbatim;
};
constexpr Apostrophed kApostrophed[] = {
    {false, u"Martin O'Neill on valmentaja", u"coach", u"O'Neill"},
    {false, u"Charlie D’Agata raportoi eilen", u"yesterday", u"D’Agata"},
    {false, u"McDonnell tuli eilen", u"yesterday", u"McDonnell"},
    {false, u"Luke Shaw’n auto on uusi", u"shaw’s", u""},
    {false, u"Luin George Bush'n kirjan", u"bush's", u""},
    {true, u"Martin O'Neill is a coach", u"valmenta", u"O'Neill"},
    {true, u"McDonnell came yesterday", u"eilen", u"McDonnell"},
    {true, u"The dog's food was good", u"hyvä", u""},
    {true, u"I don't know", u"tiedä", u""},
    {true, u"The boys' dog is barking", u"koira", u""},
    {true, u"My friends' house is big", u"iso", u""},
    {false, u"Poikien koira haukkuu", u"dog", u""},
    {false, u"Tyttöjen äiti tuli kotiin", u"mother", u""},
};

// Each of those bare, with its end mark inside a pair of marks around it,
// with the end mark after the pair, with the name or first word in single
// quotes, and inside a dialogue tag; and lists of quoted words both ways.
std::vector<Line> ApostrophesQuotesAndStops() {
  std::vector<Line> lines;
  size_t turn = 0;
  for (const Apostrophed& a : kApostrophed) {
    const std::u16string text(a.text);
    std::vector<std::u16string> words = Words(text);
    const std::u16string quoted_word = u"'" + words[0] + u"' " + Joined(std::vector<std::u16string>(words.begin() + 1, words.end()), u" ");
    for (const MarkPair& pair : kPairs) {
      const std::u16string_view end = kEndMarks[turn++ % 3];
      const std::u16string open(pair.open);
      const std::u16string close(pair.close);
      for (const std::u16string& line_text :
           {text + u".", open + text + std::u16string(end) + close, open + text + close + std::u16string(end),
            quoted_word + u".", open + text + std::u16string(end) + close + (a.english ? u" he said." : u" hän sanoi.")}) {
        Line line = MadeLine(a.english, line_text, u"apostrophes, single quotes and stops",
                             open + u"…" + close, {std::u16string(a.sign)});
        if (!a.verbatim.empty()) line.verbatim = {std::u16string(a.verbatim)};
        lines.push_back(std::move(line));
      }
    }
  }
  lines.push_back(MadeLine(false, u"\"koira\" \"kissa\" \"talo\" \"auto\" \"puu\" \"järvi\"",
                           u"a list of quoted words", u"\"…\"", {u"dog", u"lake"}));
  lines.push_back(MadeLine(true, u"\"dog\" \"cat\" \"house\" \"car\" \"tree\" \"lake\"",
                           u"a list of quoted words", u"\"…\"", {u"koira", u"järvi"}));
  lines.push_back(MadeLine(true, u"'The dogs' food was good.'", u"apostrophes, single quotes and stops",
                           u"'…'", {u"hyvä"}));
  return lines;
}

// What joins two words with no blank, or a dash typed against one word.
constexpr std::u16string_view kJoiners[] = {u"\u2014", u"...", u"\u2026", u"\u2014 ", u" \u2014", u"\u2013 ", u" \u2013"};
constexpr std::u16string_view kSmileysTyped[] = {u":)", u":-)", u";)", u":(", u":D"};

// Each sentence's last word joined to the next sentence's first by a dash
// or an ellipsis with no blanks (or by a dash typed against one of them),
// bare and in every pair of marks; and a smiley after a sentence's last
// word, with its blank and without, after the end mark, before another
// sentence, and inside a pair of marks around the sentence, alone, before
// another sentence and before a dialogue tag; and one where no sentence is
// open: alone on the line, at its start, after each end mark and after each
// closing mark that follows a full stop, before another sentence or at the
// line's end; in both directions.
std::vector<Line> JoinedWordsAndSmileys() {
  std::vector<Line> lines;
  size_t turn = 0;
  size_t smiley_turn = 0;
  for (const bool english : {false, true}) {
    const Sentence* sentences = english ? kEnglish : kFinnish;
    const size_t count = english ? std::size(kEnglish) : std::size(kFinnish);
    for (size_t a = 0; a < count; ++a) {
      for (size_t b = 0; b < count; ++b) {
        const Sentence& first = sentences[a];
        const Sentence& second = sentences[b];
        const std::u16string_view joiner = kJoiners[turn % std::size(kJoiners)];
        const MarkPair& pair = kPairs[turn % std::size(kPairs)];
        ++turn;
        const std::u16string joined =
            std::u16string(first.words) + std::u16string(joiner) + Lower(second.words);
        for (const std::u16string& text :
             {joined + u".", std::u16string(pair.open) + joined + u"." + std::u16string(pair.close)}) {
          lines.push_back(MadeLine(english, text, u"words joined by a dash or an ellipsis",
                                   std::u16string(joiner),
                                   {std::u16string(first.sign), std::u16string(second.sign)}));
        }
      }
      for (const std::u16string_view smiley : kSmileysTyped) {
        const Sentence& first = sentences[a];
        const std::u16string words(first.words);
        const std::u16string next = std::u16string(sentences[(a + 1) % count].words) + u".";
        const MarkPair& pair = kPairs[smiley_turn++ % std::size(kPairs)];
        const std::u16string wrapped = std::u16string(pair.open) + words + u" " +
                                       std::u16string(smiley) + std::u16string(pair.close);
        for (const std::u16string& text :
             {words + u" " + std::u16string(smiley), words + std::u16string(smiley),
              words + u". " + std::u16string(smiley), words + u" " + std::u16string(smiley) + u" " + next,
              wrapped, wrapped + u" " + next}) {
          lines.push_back(MadeLine(english, text, u"a smiley after a word", std::u16string(smiley),
                                   {std::u16string(first.sign)}));
        }
        const Tag& tag = english ? kEnglishTags[a % std::size(kEnglishTags)]
                                 : kFinnishTags[a % std::size(kFinnishTags)];
        Line tagged = MadeLine(english, wrapped + u" " + std::u16string(tag.words) + u".",
                               u"a smiley after a word", std::u16string(smiley),
                               {std::u16string(first.sign), std::u16string(tag.sign)});
        tagged.lower_after = pair.close;
        lines.push_back(std::move(tagged));
        // Where no sentence is open: alone, at the line's start, after each
        // end mark and after each closing mark that follows one, before
        // another sentence or at the end.
        const std::u16string typed(smiley);
        const std::u16string next_sign(sentences[(a + 1) % count].sign);
        lines.push_back(MadeLine(english, typed, u"a smiley where no sentence is open", typed, {}));
        lines.push_back(MadeLine(english, typed + u" " + words + u".", u"a smiley where no sentence is open",
                                 typed, {std::u16string(first.sign)}));
        for (const std::u16string_view end : kEndMarks) {
          Line line = MadeLine(english, words + std::u16string(end) + u" " + typed + u" " + next,
                               u"a smiley where no sentence is open", typed,
                               {std::u16string(first.sign), next_sign});
          lines.push_back(std::move(line));
        }
        for (const MarkPair& around : kPairs) {
          const std::u16string closed =
              std::u16string(around.open) + words + u"." + std::u16string(around.close) + u" " + typed;
          lines.push_back(MadeLine(english, closed, u"a smiley where no sentence is open", typed,
                                   {std::u16string(first.sign)}));
          Line line = MadeLine(english, closed + u" " + next, u"a smiley where no sentence is open", typed,
                               {std::u16string(first.sign), next_sign});
          lines.push_back(std::move(line));
        }
      }
    }
  }
  return lines;
}

// The two ends of a range: as an English and a Finnish text write them.
struct RangeEnd {
  std::u16string_view english;
  std::u16string_view finnish;
};
struct RangeKind {
  std::u16string_view what;
  RangeEnd from;
  RangeEnd to;
};
constexpr RangeKind kRanges[] = {
    {u"days", {u"Monday", u"maanantai"}, {u"Friday", u"perjantai"}},
    {u"days", {u"Saturday", u"lauantai"}, {u"Sunday", u"sunnuntai"}},
    {u"months", {u"June", u"kes\u00E4kuu"}, {u"July", u"hein\u00E4kuu"}},
    {u"months", {u"December", u"joulukuu"}, {u"January", u"tammikuu"}},
    {u"places", {u"Helsinki", u"Helsinki"}, {u"Turku", u"Turku"}},
    {u"places", {u"Tampere", u"Tampere"}, {u"Oulu", u"Oulu"}},
    {u"numbers", {u"10", u"10"}, {u"20", u"20"}},
    {u"numbers", {u"5", u"5"}, {u"15", u"15"}},
};

// A range of days, months, places and numbers joined by an en dash or a
// hyphen, in a sentence of each language: it comes back with its mark and
// each end in the other language's letters ("maanantai–perjantai",
// "Monday–Friday"); and a range of places or numbers before "-välillä",
// which is "between" the two ends.
std::vector<Line> Ranges() {
  std::vector<Line> lines;
  constexpr std::u16string_view kEnglishFrames[] = {u"The shop is open ", u"It was closed "};
  constexpr std::u16string_view kFinnishFrames[] = {u"Kauppa on auki ", u"Se oli kiinni "};
  constexpr std::u16string_view kBetweenFrames[][2] = {{u"Juna kulkee ", u"."},
                                                       {u"Se oli ", u" eilen."}};
  for (const RangeKind& range : kRanges) {
    for (const std::u16string_view dash : {std::u16string_view(u"\u2013"), std::u16string_view(u"-")}) {
      const std::u16string english = std::u16string(range.from.english) + std::u16string(dash) +
                                     std::u16string(range.to.english);
      const std::u16string finnish = std::u16string(range.from.finnish) + std::u16string(dash) +
                                     std::u16string(range.to.finnish);
      const std::u16string shape = u"a range of " + std::u16string(range.what) + u" with \"" +
                                   std::u16string(dash) + u"\"";
      for (size_t f = 0; f < std::size(kEnglishFrames); ++f) {
        Line english_line = MadeLine(true, std::u16string(kEnglishFrames[f]) + english + u".",
                                     shape, std::u16string(dash), {});
        english_line.verbatim = {finnish};
        lines.push_back(std::move(english_line));
        Line line = MadeLine(false, std::u16string(kFinnishFrames[f]) + finnish + u".", shape,
                             std::u16string(dash), {});
        line.verbatim = {english};
        lines.push_back(std::move(line));
      }
      if (range.what != u"places" && range.what != u"numbers") continue;
      for (const auto& frame : kBetweenFrames) {
        Line line = MadeLine(false, std::u16string(frame[0]) + finnish + u"-v\u00E4lill\u00E4" +
                                        std::u16string(frame[1]),
                             shape + u" before -v\u00E4lill\u00E4", std::u16string(dash), {});
        line.verbatim = {u"between " + std::u16string(range.from.english) + u" and " +
                         std::u16string(range.to.english)};
        lines.push_back(std::move(line));
      }
    }
  }
  return lines;
}

// A smiley or a heart after a comma, a colon or a semicolon and a blank, in
// both directions, in every place of a line: after one clause and before
// another in small letters, at the line's end, before another sentence
// (whose capital stays), and inside a pair of marks around the line. The
// mark, the blank and the smiley come back together, and both clauses keep
// their words.
constexpr std::u16string_view kSeparatorsBeforeSmileys[] = {u",", u":", u";"};
constexpr std::u16string_view kSmileysAndHearts[] = {u":)", u":-)", u";)", u":(", u":D", u";-)", u"<3"};
std::vector<Line> SmileysAfterSeparators() {
  std::vector<Line> lines;
  size_t turn = 0;
  for (const bool english : {false, true}) {
    const std::span<const Sentence> sentences = english ? std::span<const Sentence>(kEnglish)
                                                        : std::span<const Sentence>(kFinnish);
    for (size_t a = 0; a < sentences.size(); ++a) {
      const Sentence& first = sentences[a];
      const Sentence& second = sentences[(a + 1) % sentences.size()];
      const std::vector<std::u16string> signs = {std::u16string(first.sign), std::u16string(second.sign)};
      for (const std::u16string_view separator : kSeparatorsBeforeSmileys) {
        const std::u16string smiley(kSmileysAndHearts[turn % std::size(kSmileysAndHearts)]);
        const MarkPair& pair = kPairs[turn % std::size(kPairs)];
        ++turn;
        const std::u16string typed = std::u16string(first.words) + std::u16string(separator) + u" " + smiley;
        const std::u16string_view shape = u"a smiley after a comma, colon or semicolon";
        std::vector<Line> made = {
            MadeLine(english, typed + u" " + Lower(second.words) + u".", shape, smiley, signs),
            MadeLine(english, typed, shape, smiley, {std::u16string(first.sign)}),
            MadeLine(english, typed + u" " + std::u16string(second.words) + u".", shape, smiley, signs),
            MadeLine(english, std::u16string(pair.open) + typed + std::u16string(pair.close), shape, smiley,
                     {std::u16string(first.sign)}),
        };
        made[2].new_sentence_after = smiley;
        for (Line& line : made) {
          line.verbatim = {std::u16string(separator) + u" " + smiley};
          lines.push_back(std::move(line));
        }
      }
    }
  }
  return lines;
}

// A letter typed in every pair of marks, in both directions: inside a
// sentence, before its end mark, opening it, and two of them in a choice.
// The letter is a letter: it comes back as typed in its marks, with no
// article inside them.
struct LetterFrame {
  bool english;
  std::u16string_view before;   // the words before the (first) letter
  std::u16string_view between;  // the words between two letters; empty: one letter
  std::u16string_view after;    // the words after the (last) letter, and the end mark
  std::u16string_view sign;
};
constexpr LetterFrame kLetterFrames[] = {
    {true, u"Type ", u"", u" and press enter.", u"paina"},
    {true, u"The answer is ", u"", u".", u"vastaus"},
    {true, u"", u"", u" is a letter.", u"kirj"},
    {true, u"Choose ", u" or ", u".", u"tai"},
    {false, u"Paina ", u"", u" ja sitten enter.", u"press"},
    {false, u"Vastaus on ", u"", u".", u"answer"},
    {false, u"", u"", u" on kirjain.", u"letter"},
    {false, u"Valitse ", u" tai ", u".", u"or"},
};
std::vector<Line> QuotedLetters() {
  constexpr std::u16string_view kLetters = u"aAxBy";
  std::vector<Line> lines;
  size_t turn = 0;
  for (const MarkPair& pair : kPairs) {
    for (const LetterFrame& frame : kLetterFrames) {
      const auto quoted = [&](char16_t letter) {
        return std::u16string(pair.open) + letter + std::u16string(pair.close);
      };
      // A sentence opens with a capital.
      const char16_t first = frame.before.empty() ? u'A' : kLetters[turn++ % kLetters.size()];
      const char16_t second = kLetters[turn++ % kLetters.size()];
      std::u16string text = std::u16string(frame.before) + quoted(first);
      Line line = MadeLine(frame.english, u"", u"a quoted letter",
                           std::u16string(pair.open) + u"…" + std::u16string(pair.close),
                           {std::u16string(frame.sign)});
      line.verbatim = {quoted(first)};
      if (!frame.between.empty()) {
        text += std::u16string(frame.between) + quoted(second);
        line.verbatim.push_back(quoted(second));
      }
      line.text = text + std::u16string(frame.after);
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

// Lines typed with marks beside the words that the translation must read as
// if they were not there: the line, the same line bare, and the marks.
struct MarkedAndBare {
  Line line;
  std::u16string bare;
  std::u16string_view marks;  // the characters of the typed marks
};

// The sentences whose words take marks, and labels before a sentence.
constexpr Sentence kFinnishMarked[] = {
    {u"Hän oli erittäin väsynyt", u"tired", 2},
    {u"Koira haukkuu pihalla", u"bark", 1},
    {u"Se oli hyvä", u"good", 2},
    {u"Minä olin onnekas", u"lucky", 2},
};
constexpr Sentence kEnglishMarked[] = {
    {u"She was very tired", u"väsy", 2},
    {u"The dog barks loudly", u"haukku", 2},
    {u"It was good", u"hyvä", 2},
    {u"I was lucky", u"onnekas", 2},
    {u"He is here", u"täällä", 2},
    {u"They were here", u"täällä", 2},
    {u"You were here", u"täällä", 2},
    {u"We were here", u"täällä", 2},
    {u"A dog barks", u"haukku", 2},
};
constexpr Tag kFinnishLabels[] = {{u"Muistutus", u"maksa lasku"},
                                  {u"Huomio", u"kokous peruttu"},
                                  {u"Tärkeää", u"koira haukkuu"}};
constexpr Tag kEnglishLabels[] = {{u"Reminder", u"pay the bill"},
                                  {u"Note", u"the meeting is cancelled"},
                                  {u"Important", u"the dog barks"}};
// The emphasis marks: underscores and asterisks, one or two.
constexpr std::u16string_view kEmphases[] = {u"_", u"__", u"*", u"**"};

// Each emphasis around each word of a sentence, the first with its capital
// among them, around its first two words and its last two, and around a
// label with its colon inside or after the marks, before a sentence in small
// letters; in both directions.
std::vector<MarkedAndBare> EmphasisAroundWordsAndLabels() {
  std::vector<MarkedAndBare> lines;
  for (const bool english : {false, true}) {
    const std::span<const Sentence> sentences =
        english ? std::span<const Sentence>(kEnglishMarked) : std::span<const Sentence>(kFinnishMarked);
    const std::span<const Tag> labels =
        english ? std::span<const Tag>(kEnglishLabels) : std::span<const Tag>(kFinnishLabels);
    for (const std::u16string_view emphasis : kEmphases) {
      const std::u16string mark(emphasis);
      for (const Sentence& sentence : sentences) {
        const std::vector<std::u16string> words = Words(sentence.words);
        const std::u16string bare = Joined(words, u" ") + u".";
        for (size_t at = 0; at < words.size(); ++at) {
          std::vector<std::u16string> marked = words;
          marked[at] = mark + marked[at] + mark;
          lines.push_back({MadeLine(english, Joined(marked, u" ") + u".", u"an emphasis around a word",
                                    mark + u"…" + mark, {std::u16string(sentence.sign)}),
                           bare, u"_*"});
        }
        for (const size_t first : {size_t{0}, words.size() - 2}) {
          std::vector<std::u16string> phrase = words;
          phrase[first] = mark + phrase[first];
          phrase[first + 1] += mark;
          lines.push_back({MadeLine(english, Joined(phrase, u" ") + u".", u"an emphasis around a phrase",
                                    mark + u"…" + mark, {std::u16string(sentence.sign)}),
                           bare, u"_*"});
        }
      }
      for (const Tag& label : labels) {
        const std::u16string name(label.words);
        const std::u16string rest(label.sign);
        const std::u16string bare = name + u": " + rest + u".";
        for (const std::u16string& text :
             {mark + name + u":" + mark + u" " + rest + u".", mark + name + mark + u": " + rest + u"."}) {
          lines.push_back({MadeLine(english, text, u"an emphasis around a label", mark + u"…" + mark, {}),
                           bare, u"_*"});
        }
      }
    }
  }
  return lines;
}

// An arrow typed at a line's end after a word or a number, in both
// directions.
std::vector<MarkedAndBare> ArrowsAtLineEnds() {
  constexpr std::u16string_view kFinnishEnds[] = {u"Lisätietoja sivulla 5", u"Hinta nousee",
                                                  u"Katso sivu 12", u"Se oli hyvä"};
  constexpr std::u16string_view kEnglishEnds[] = {u"More information on page 5", u"The price rises",
                                                  u"See page 12", u"It was good"};
  std::vector<MarkedAndBare> lines;
  for (const bool english : {false, true}) {
    for (const std::u16string_view words : english ? std::span<const std::u16string_view>(kEnglishEnds)
                                                   : std::span<const std::u16string_view>(kFinnishEnds)) {
      for (const std::u16string_view arrow : {u"->", u"-->", u"=>"}) {
        lines.push_back({MadeLine(english, std::u16string(words) + u" " + std::u16string(arrow),
                                  u"an arrow at a line's end", std::u16string(arrow), {}),
                         std::u16string(words), u"->="});
      }
    }
  }
  return lines;
}

// The sentences typed after a leading ellipsis: several subjects, persons
// and tenses, pronouns and nouns, as the marked ones above.
constexpr Sentence kFinnishAfterEllipsis[] = {
    {u"Me olimme kotona", u"home", 2},        {u"Sin\u00E4 olit kotona", u"home", 2},
    {u"Te olitte kotona", u"home", 2},        {u"He olivat kotona", u"home", 2},
    {u"H\u00E4n palasi kotiin", u"home", 2},  {u"Me olimme olleet kotona", u"home", 3},
    {u"Min\u00E4 olen kotona", u"home", 2},   {u"Poika oli kotona", u"boy", 0},
    {u"Olimme kotona", u"home", 1},           {u"Sin\u00E4 tulit kotiin", u"home", 2},
};
constexpr Sentence kEnglishAfterEllipsis[] = {
    {u"We had been here", u"t\u00E4\u00E4ll\u00E4", 3}, {u"The boy was at home", u"kotona", 4},
    {u"She will come tomorrow", u"huomenna", 3},     {u"They came home", u"kotiin", 2},
};

// A leading ellipsis, three stops or one character, with a blank or none,
// or three stops apart and a blank, before a sentence in capitals or (but
// the stops apart) in small letters, in both directions, beside the
// sentence as typed without it (not one in small letters that opens with
// "I", which English writes in capitals anywhere).
std::vector<MarkedAndBare> LeadingEllipses() {
  std::vector<MarkedAndBare> lines;
  for (const bool english : {false, true}) {
    std::vector<Sentence> sentences;
    if (english) {
      sentences.assign(std::begin(kEnglishMarked), std::end(kEnglishMarked));
      sentences.insert(sentences.end(), std::begin(kEnglishAfterEllipsis), std::end(kEnglishAfterEllipsis));
    } else {
      sentences.assign(std::begin(kFinnishMarked), std::end(kFinnishMarked));
      sentences.insert(sentences.end(), std::begin(kFinnishAfterEllipsis), std::end(kFinnishAfterEllipsis));
    }
    for (const Sentence& sentence : sentences) {
      for (const std::u16string_view ellipsis : {u"...", u"\u2026", u". . ."}) {
        for (const std::u16string_view blank : {u" ", u""}) {
          if (ellipsis == u". . ." && blank.empty()) continue;
          for (const bool capital : {true, false}) {
            // Three stops apart before a small letter are read as stops.
            if (!capital && (ellipsis == u". . ." || (english && sentence.words.starts_with(u"I ")))) continue;
            const std::u16string words = capital ? std::u16string(sentence.words) : Lower(sentence.words);
            lines.push_back({MadeLine(english, std::u16string(ellipsis) + std::u16string(blank) + words + u".",
                                      u"a leading ellipsis before a capital or none", std::u16string(ellipsis),
                                      {std::u16string(sentence.sign)}),
                             words + u".", u".\u2026"});
          }
        }
      }
    }
  }
  return lines;
}

// The text without the characters of `marks` (and the blanks left at its
// ends).
std::u16string Unmarked(std::u16string_view text, std::u16string_view marks) {
  std::u16string out;
  for (const char16_t c : text) {
    if (marks.find(c) == std::u16string_view::npos) out += c;
  }
  const size_t first = out.find_first_not_of(u' ');
  if (first == std::u16string::npos) return {};
  return out.substr(first, out.find_last_not_of(u' ') + 1 - first);
}

// The runs of the marks' characters in a text, in order.
std::vector<std::u16string> MarkRuns(std::u16string_view text, std::u16string_view marks) {
  std::vector<std::u16string> runs;
  for (size_t i = 0; i < text.size(); ++i) {
    if (marks.find(text[i]) == std::u16string_view::npos) continue;
    size_t end = i;
    while (end < text.size() && marks.find(text[end]) != std::u16string_view::npos) ++end;
    runs.emplace_back(text.substr(i, end - i));
    i = end - 1;
  }
  return runs;
}

// What is wrong with a marked line's translation beside the bare line's:
// the output without the marks is the bare line's output (the same words,
// no capital added or lost), and the marks come back, in their order; after
// a leading ellipsis, which comes back as typed with its blank, the first
// letter has the case typed and the words are the bare line's.
std::string AgainstTheBareLine(const MarkedAndBare& m, const std::u16string& out, const std::u16string& bare_out) {
  std::string problem;
  const bool ellipsis = m.marks == u".\u2026";
  const std::u16string unmarked = Unmarked(out, m.marks);
  const std::u16string& bare = bare_out;
  if (ellipsis) {
    const size_t typed = m.line.text.find_first_not_of(u". \u2026");
    const size_t first = out.find_first_not_of(u". \u2026");
    // English writes "I" in capitals anywhere.
    const bool pronoun_i = bare.starts_with(u"I ") || bare.starts_with(u"I'");
    if (typed == std::u16string::npos || first == std::u16string::npos ||
        (IsLowerLetter(m.line.text[typed]) != IsLowerLetter(out[first]) && !pronoun_i)) {
      problem += "the letter after the ellipsis is not as typed; ";
    }
    if (typed != std::u16string::npos && out.substr(0, typed) != m.line.text.substr(0, typed)) {
      problem += "the ellipsis and its blank did not come back as typed; ";
    }
    if (first != std::u16string::npos) {
      std::u16string words = out.substr(first);
      words[0] = UpperChar(words[0]);
      if (words != bare) problem += "the words differ from the bare line's \"" + ToUtf8(bare_out) + "\"; ";
    }
    return problem;
  }
  if (MarkRuns(out, m.marks) != MarkRuns(m.line.text, m.marks)) {
    problem += "the marks came back as " + ToUtf8(Joined(MarkRuns(out, m.marks), u" ")) + "; ";
  }
  if (unmarked != bare) {
    problem += "the words differ from the bare line's \"" + ToUtf8(bare_out) + "\"; ";
  }
  return problem;
}

TEST(TypedMarksProperty, EmphasisAndArrowsLeaveTheBareLinesWordsAndEllipsesTheCapital) {
  std::vector<MarkedAndBare> lines = EmphasisAroundWordsAndLabels();
  for (MarkedAndBare& m : ArrowsAtLineEnds()) lines.push_back(std::move(m));
  for (MarkedAndBare& m : LeadingEllipses()) lines.push_back(std::move(m));
  typed_marks::NewsTranslator finnish(false);
  typed_marks::NewsTranslator english(true);
  ASSERT_TRUE(finnish.ready() && english.ready());
  int failures = 0;
  for (const MarkedAndBare& m : lines) {
    typed_marks::NewsTranslator& translate = m.line.english_source ? english : finnish;
    const std::u16string out = translate(m.line.text);
    const std::string problem = AgainstTheBareLine(m, out, translate(m.bare));
    if (!problem.empty() && ++failures <= 40) {
      ADD_FAILURE() << problem << "\n  shape:  " << ToUtf8(m.line.shapes.front())
                    << "\n  input:  " << ToUtf8(m.line.text) << "\n  output: " << ToUtf8(out);
    }
  }
}

// Sentences with one or two modifiers before the subject and before the
// object, in several tenses and persons, and a pronoun with its verb, whose
// words take marks; for each word, in small letters, the beginning of a
// word its translation holds ("-": the word writes nothing of its own, an
// article, or a pronoun its verb holds).
struct SignedSentence {
  std::u16string_view words;
  std::u16string_view signs;
};
constexpr SignedSentence kFinnishSigned[] = {
    {u"Iso koira haukkuu pihalla", u"big dog bark yard"},
    {u"Iso koira haukkui pihalla", u"big dog bark yard"},
    {u"Iso musta koira haukkuu pihalla", u"big black dog bark yard"},
    {u"Pieni kissa nukkuu sohvalla", u"small cat sleep sofa"},
    {u"Pienet lapset leikkivät pihalla", u"small children play yard"},
    {u"Vanha mies näki ison koiran", u"old man saw big dog"},
    {u"Vanha mies näkee ison mustan koiran", u"old man see big black dog"},
    {u"Hän osti uuden auton", u"he bought new car"},
    {u"Me ostimme uuden punaisen auton", u"we bought new red car"},
    {u"Sinä näit ison talon", u"you saw big house"},
    {u"Minä näin pienen kissan", u"i saw small cat"},
    {u"Vanhat miehet istuivat puistossa", u"old men sat park"},
    {u"He ostivat uuden talon", u"they bought new house"},
};
constexpr SignedSentence kEnglishSigned[] = {
    {u"The big dog barks in the yard", u"- iso koira haukku - - piha"},
    {u"The big dog barked in the yard", u"- iso koira haukku - - piha"},
    {u"The big black dog barks", u"- iso musta koira haukku"},
    {u"She bought a new car", u"hän osti - uu auto"},
    {u"We bought a new red car", u"me ostimme - uu punai auto"},
    {u"I read a good book", u"minä luin - hyvä kirja"},
    {u"They are here", u"he ovat täällä"},
    {u"He is here", u"hän on täällä"},
    {u"She is here", u"hän on täällä"},
    {u"It is here", u"se on täällä"},
    {u"They were here", u"he olivat täällä"},
    {u"She was here", u"hän oli täällä"},
    {u"They are good", u"he ovat hyv"},
    {u"He was tired", u"hän oli väsy"},
    {u"We are here", u"- ole täällä"},
    {u"You are here", u"- ole täällä"},
    {u"I am here", u"- ole täällä"},
    {u"We were tired", u"- ol väsy"},
};

// A marked line, the word typed inside the marks (from 0) and each word's
// sign.
struct SignedLine {
  MarkedAndBare marked;
  std::u16string_view mark;
  size_t at;
  std::vector<std::u16string> signs;
};

// Each emphasis around each word of the signed sentences but a single
// letter, in both directions.
std::vector<SignedLine> EmphasisBesideModifiersAndInsidePhrases() {
  std::vector<SignedLine> lines;
  for (const bool english : {false, true}) {
    const std::span<const SignedSentence> sentences = english ? std::span<const SignedSentence>(kEnglishSigned)
                                                              : std::span<const SignedSentence>(kFinnishSigned);
    for (const std::u16string_view emphasis : kEmphases) {
      const std::u16string mark(emphasis);
      for (const SignedSentence& sentence : sentences) {
        const std::vector<std::u16string> words = Words(sentence.words);
        const std::vector<std::u16string> signs = Words(sentence.signs);
        const std::u16string bare = Joined(words, u" ") + u".";
        for (size_t at = 0; at < words.size(); ++at) {
          // (a single letter in marks is that letter, not a word; "I" is the
          // pronoun)
          if (words[at].size() == 1 && words[at] != u"I") continue;
          std::vector<std::u16string> marked = words;
          marked[at] = mark + marked[at] + mark;
          lines.push_back({{MadeLine(english, Joined(marked, u" ") + u".",
                                     u"an emphasis around a word after a modifier or inside a phrase",
                                     mark + u"…" + mark, {}),
                            bare, u"_*"},
                           emphasis,
                           at,
                           signs});
        }
      }
    }
  }
  return lines;
}

// What is wrong with the words inside the marks of a translation: they hold
// no word that begins with the marked word's sign, or one that begins with
// another word's.
std::string AroundItsWord(const SignedLine& line, const std::u16string& out) {
  const size_t open = out.find(line.mark);
  const size_t close = open == std::u16string::npos ? open : out.find(line.mark, open + line.mark.size());
  if (close == std::u16string::npos) return "no pair of marks in the translation; ";
  const std::u16string inside = out.substr(open + line.mark.size(), close - open - line.mark.size());
  std::vector<std::u16string> words = typed_marks::WordsOf(inside);
  for (std::u16string& word : words) word = Lower(word);
  const auto holds = [&](const std::u16string& sign) {
    return std::any_of(words.begin(), words.end(), [&](const std::u16string& word) { return StartsWith(word, sign); });
  };
  const std::u16string& own = line.signs[line.at];
  if (own == u"-") return {};
  std::string problem;
  if (!holds(own)) problem += "the marks are not around the word's translation; ";
  for (size_t k = 0; k < line.signs.size(); ++k) {
    if (k != line.at && line.signs[k] != u"-" && !StartsWith(line.signs[k], own) && holds(line.signs[k])) {
      problem += "the marks hold the translation of \"" + ToUtf8(Words(line.marked.bare)[k]) + "\"; ";
    }
  }
  return problem;
}

TEST(TypedMarksProperty, EmphasisAfterModifiersAndInsidePhrasesGoesAroundItsWord) {
  typed_marks::NewsTranslator finnish(false);
  typed_marks::NewsTranslator english(true);
  ASSERT_TRUE(finnish.ready() && english.ready());
  int failures = 0;
  for (const SignedLine& line : EmphasisBesideModifiersAndInsidePhrases()) {
    const MarkedAndBare& m = line.marked;
    typed_marks::NewsTranslator& translate = m.line.english_source ? english : finnish;
    const std::u16string out = translate(m.line.text);
    const std::string problem = AgainstTheBareLine(m, out, translate(m.bare)) + AroundItsWord(line, out);
    if (!problem.empty() && ++failures <= 40) {
      ADD_FAILURE() << problem << "\n  input:  " << ToUtf8(m.line.text) << "\n  output: " << ToUtf8(out);
    }
  }
}

// ----- Typed shapes beside their bare lines -----------------------------------

// A line with a shape typed in it and the line without it (or with a shape
// the engine is known to read right in its place): the translation shows
// `shown` for the shape, and with `shown` read as `bare_shown` its words and
// marks are those of the bare line's translation.
struct ShapedLine {
  bool english;
  std::u16string shape;
  std::u16string text;
  std::u16string bare;
  std::u16string shown;
  std::u16string bare_shown;
};

// An abbreviation typed in capitals in brackets after the name it stands
// for, and what its translation shows: as typed, or the Finnish
// abbreviation the dictionary holds. The first of each list is also a
// common word of its language in small letters ("who", "hp").
struct Abbreviated {
  std::u16string_view name;
  std::u16string_view abbreviation;
  std::u16string_view shown;
};
constexpr Abbreviated kEnglishAbbreviated[] = {{u"The World Health Organization", u"WHO", u"WHO"},
                                               {u"The computer maker Hewlett-Packard", u"HP", u"HP"},
                                               {u"The International Monetary Fund", u"IMF", u"IMF"},
                                               {u"The European Union", u"EU", u"EU"}};
constexpr Abbreviated kFinnishAbbreviated[] = {{u"Maailman terveysj\u00E4rjest\u00F6", u"WHO", u"WHO"},
                                               {u"Yhdistyneet kansakunnat", u"UN", u"UN"},
                                               {u"Euroopan unioni", u"EU", u"EU"},
                                               {u"Hewlett-Packard", u"HP", u"HP"}};
constexpr std::u16string_view kEnglishAbbreviatedDeeds[] = {u"warned.", u"said on Tuesday."};
constexpr std::u16string_view kFinnishAbbreviatedDeeds[] = {u"varoitti.", u"kertoi asiasta tiistaina."};

// Each abbreviation in brackets after its name, in both directions, beside
// the line without it; and the English abbreviation the dictionary gives in
// Finnish capitals ("UN": "YK"), beside one it gives as typed ("EU").
std::vector<ShapedLine> AbbreviationsInCapitals() {
  std::vector<ShapedLine> lines;
  for (const bool english : {false, true}) {
    const std::span<const Abbreviated> names =
        english ? std::span<const Abbreviated>(kEnglishAbbreviated) : std::span<const Abbreviated>(kFinnishAbbreviated);
    const std::span<const std::u16string_view> deeds = english ? std::span<const std::u16string_view>(kEnglishAbbreviatedDeeds)
                                                               : std::span<const std::u16string_view>(kFinnishAbbreviatedDeeds);
    for (const Abbreviated& a : names) {
      for (const std::u16string_view deed : deeds) {
        const std::u16string name(a.name);
        lines.push_back({english, u"an abbreviation in capitals in brackets after its name",
                         name + u" (" + std::u16string(a.abbreviation) + u") " + std::u16string(deed),
                         name + u" " + std::u16string(deed), u" (" + std::u16string(a.shown) + u")", u""});
      }
    }
  }
  // The same lines typed in capitals, where the abbreviation is the initials
  // of its name's last words (a line in capitals tells it from a word in
  // brackets by them): it keeps its capitals, read as in ordinary case.
  for (const bool english : {false, true}) {
    for (const Abbreviated& a : english ? std::span<const Abbreviated>(kEnglishAbbreviated)
                                        : std::span<const Abbreviated>(kFinnishAbbreviated)) {
      std::u16string initials;
      for (const std::u16string& word : Words(ReplaceAll(a.name, u"-", u" "))) initials += word.substr(0, 1);
      if (!EndsWith(Upper(initials), a.abbreviation)) continue;
      for (const std::u16string_view deed : english ? std::span<const std::u16string_view>(kEnglishAbbreviatedDeeds)
                                                    : std::span<const std::u16string_view>(kFinnishAbbreviatedDeeds)) {
        const std::u16string name = Upper(a.name);
        lines.push_back({english, u"an abbreviation in brackets after its name in a line typed in capitals",
                         name + u" (" + std::u16string(a.abbreviation) + u") " + Upper(deed),
                         name + u" " + Upper(deed), u" (" + std::u16string(a.shown) + u")", u""});
      }
    }
  }
  for (const std::u16string_view frame : {u"The % met.", u"I saw the % yesterday.", u"The % (United Nations) met."}) {
    const auto with = [&](std::u16string_view abbreviation) {
      std::u16string text(frame);
      return text.replace(text.find(u'%'), 1, abbreviation);
    };
    lines.push_back({true, u"an abbreviation the dictionary gives in Finnish capitals", with(u"UN"), with(u"EU"),
                     u"YK", u"EU"});
  }
  return lines;
}

// A unit after a number, in a sentence of each language, beside the same
// sentence with "min", which the dictionary gives as typed: "2 h" stays
// "2 h" both ways, and so does the Finnish "2 km".
std::vector<ShapedLine> UnitsAfterNumbers() {
  constexpr std::u16string_view kFinnishFrames[] = {u"Matka kest\u00E4\u00E4 %.", u"Se kest\u00E4\u00E4 noin %.",
                                                    u"Tapaaminen on klo 10 (noin %)."};
  constexpr std::u16string_view kEnglishFrames[] = {u"The trip lasts %.", u"It takes about %.",
                                                    u"The meeting is at 10 (about %)."};
  std::vector<ShapedLine> lines;
  for (const bool english : {false, true}) {
    for (const std::u16string_view frame : english ? std::span<const std::u16string_view>(kEnglishFrames)
                                                   : std::span<const std::u16string_view>(kFinnishFrames)) {
      for (const std::u16string_view number : {u"2", u"10"}) {
        // The English "km" takes the partitive's ending in Finnish ("2 km:ä"), which "min" does not.
        for (const std::u16string_view unit : english ? std::vector<std::u16string_view>{u"h"}
                                                      : std::vector<std::u16string_view>{u"h", u"km"}) {
          const std::u16string typed = std::u16string(number) + u" " + std::u16string(unit);
          const std::u16string bare = std::u16string(number) + u" min";
          std::u16string text(frame);
          std::u16string bare_text(frame);
          text.replace(text.find(u'%'), 1, typed);
          bare_text.replace(bare_text.find(u'%'), 1, bare);
          lines.push_back({english, u"a unit after a number", text, bare_text, typed, bare});
        }
      }
    }
  }
  return lines;
}

// The Finnish short form "n." (about) before a number, after verbs and nouns
// of several kinds, beside the same line with "noin": "approx." where that
// gives "about", and the rest as that line reads.
std::vector<ShapedLine> AboutBeforeNumbers() {
  constexpr std::u16string_view kFrames[] = {
      u"Hinta on %.",         u"Hinta oli %.",         u"Se maksaa %.",          u"Lippu maksoi %.",
      u"Matka kest\u00E4\u00E4 %.", u"Kokous kesti %.", u"Siell\u00E4 oli %.",     u"H\u00E4n odotti %.",
      u"Hinta nousi %.",      u"V\u00E4kiluku on %.",  u"Yritys ty\u00F6llist\u00E4\u00E4 %.", u"He myiv\u00E4t %.",
      u"Kaupungissa asuu %.", u"Me saimme %."};
  constexpr std::u16string_view kAmounts[] = {u"5 euroa", u"300 ihmist\u00E4", u"2 tuntia", u"10 km",
                                              u"40 prosenttia"};
  std::vector<ShapedLine> lines;
  for (const std::u16string_view frame : kFrames) {
    for (const std::u16string_view amount : kAmounts) {
      std::u16string text(frame);
      std::u16string bare(frame);
      text.replace(text.find(u'%'), 1, u"n. " + std::u16string(amount));
      bare.replace(bare.find(u'%'), 1, u"noin " + std::u16string(amount));
      lines.push_back({false, u"the short form of about before a number", text, bare, u"approx. ", u"about "});
    }
  }
  return lines;
}

// Two Finnish places whose names are also common words in small letters
// ("kotka", eagle; "lahti", bay; "hanko", pitchfork; "salo", backwoods) and
// two that are not, in ranges before "-välillä" with an en dash or a hyphen,
// after a verb and after a noun, beside the line without the range: the
// range is "between" its places as typed; and ranges of months before one
// case ending ("tammi–helmikuussa"), beside the second month alone.
std::vector<ShapedLine> RangesOfPlacesThatAreWords() {
  constexpr std::u16string_view kPlaces[][2] = {
      {u"Kotka", u"Kouvola"}, {u"Lahti", u"Heinola"}, {u"Hanko", u"Salo"}, {u"Turku", u"Lahti"}, {u"Kouvola", u"Kotka"}};
  constexpr std::u16string_view kFrames[][2] = {{u"Juna kulkee %.", u"Juna kulkee."},
                                                {u"Bussi ajaa % t\u00E4n\u00E4\u00E4n.", u"Bussi ajaa t\u00E4n\u00E4\u00E4n."},
                                                {u"Lento % peruttiin.", u"Lento peruttiin."}};
  constexpr std::u16string_view kMonths[][4] = {{u"tammi", u"helmi", u"January", u"February"},
                                                {u"maalis", u"huhti", u"March", u"April"},
                                                {u"kes\u00E4", u"hein\u00E4", u"June", u"July"},
                                                {u"syys", u"loka", u"September", u"October"}};
  std::vector<ShapedLine> lines;
  for (const std::u16string_view dash : {std::u16string_view(u"\u2013"), std::u16string_view(u"-")}) {
    for (const auto& places : kPlaces) {
      for (const auto& frame : kFrames) {
        std::u16string text(frame[0]);
        text.replace(text.find(u'%'), 1,
                     std::u16string(places[0]) + std::u16string(dash) + std::u16string(places[1]) + u"-v\u00E4lill\u00E4");
        lines.push_back({false, u"a range of places that are also words", text, std::u16string(frame[1]),
                         u" between " + std::u16string(places[0]) + u" and " + std::u16string(places[1]), u""});
      }
    }
    for (const auto& months : kMonths) {
      const std::u16string second = std::u16string(months[1]) + u"kuussa";
      lines.push_back({false, u"a range of months before one case ending",
                       u"Kurssi pidet\u00E4\u00E4n " + std::u16string(months[0]) + std::u16string(dash) + second + u".",
                       u"Kurssi pidet\u00E4\u00E4n " + second + u".",
                       std::u16string(months[2]) + std::u16string(dash) + std::u16string(months[3]),
                       std::u16string(months[3])});
    }
  }
  return lines;
}

// A text with the first `shown` read as `bare_shown`, its blanks made single
// and none before the end mark; none when it does not show `shown`.
std::optional<std::u16string> ReadAsBare(std::u16string out, const std::u16string& shown,
                                         const std::u16string& bare_shown) {
  const size_t at = out.find(shown);
  if (at == std::u16string::npos) return std::nullopt;
  out.replace(at, shown.size(), bare_shown);
  std::u16string tidy;
  for (const char16_t c : out) {
    if (c == u' ' && (tidy.empty() || tidy.back() == u' ')) continue;
    tidy += c;
  }
  for (const std::u16string_view end : {u" .", u" !", u" ?"}) {
    if (EndsWith(tidy, end)) tidy.erase(tidy.size() - end.size(), 1);
  }
  return Trim(tidy);
}

TEST(TypedMarksProperty, AbbreviationsUnitsAndPlaceRangesReadAsTheBareLine) {
  std::vector<ShapedLine> lines = AbbreviationsInCapitals();
  for (ShapedLine& line : UnitsAfterNumbers()) lines.push_back(std::move(line));
  for (ShapedLine& line : AboutBeforeNumbers()) lines.push_back(std::move(line));
  for (ShapedLine& line : RangesOfPlacesThatAreWords()) lines.push_back(std::move(line));
  typed_marks::NewsTranslator finnish(false);
  typed_marks::NewsTranslator english(true);
  ASSERT_TRUE(finnish.ready() && english.ready());
  for (const ShapedLine& line : lines) {
    typed_marks::NewsTranslator& translate = line.english ? english : finnish;
    const std::u16string out = translate(line.text);
    const std::u16string bare = Trim(translate(line.bare));
    const std::optional<std::u16string> read = ReadAsBare(out, line.shown, line.bare_shown);
    EXPECT_TRUE(read.has_value()) << ToUtf8(line.shape) << ": the translation does not show \""
                                  << ToUtf8(line.shown) << "\"\n  input:  " << ToUtf8(line.text)
                                  << "\n  output: " << ToUtf8(out);
    if (!read) continue;
    EXPECT_EQ(ToUtf8(*read), ToUtf8(bare)) << ToUtf8(line.shape) << ": the words differ from the bare line's\n  input:  "
                                           << ToUtf8(line.text) << "\n  output: " << ToUtf8(out)
                                           << "\n  bare:   " << ToUtf8(line.bare);
  }
}

TEST(TypedMarksProperty, EveryKeptMarkComesBackInItsOrder) {
  std::vector<Line> lines = Examples();
  Random r(20261228);
  for (int i = 0; i < 3000; ++i) lines.push_back(Generate(r));
  for (Line& line : DialogueTags()) lines.push_back(std::move(line));
  for (Line& line : NounDialogueTags()) lines.push_back(std::move(line));
  for (Line& line : CapitalsInsideWords()) lines.push_back(std::move(line));
  for (Line& line : DoubledMarks()) lines.push_back(std::move(line));
  for (Line& line : ApostrophesQuotesAndStops()) lines.push_back(std::move(line));
  for (Line& line : JoinedWordsAndSmileys()) lines.push_back(std::move(line));
  for (Line& line : Ranges()) lines.push_back(std::move(line));
  for (Line& line : SmileysAfterSeparators()) lines.push_back(std::move(line));
  for (Line& line : QuotedLetters()) lines.push_back(std::move(line));
  for (std::vector<MarkedAndBare> marked : {EmphasisAroundWordsAndLabels(), ArrowsAtLineEnds(), LeadingEllipses()}) {
    for (MarkedAndBare& m : marked) lines.push_back(std::move(m.line));
  }
  Random more(20261229);
  for (int i = 0; i < 3000; ++i) lines.push_back(GenerateMore(more));
  typed_marks::CheckAgainstKnownLosses(lines, "typed_marks_known_losses.tsv");
}

}  // namespace
}  // namespace kelvor
