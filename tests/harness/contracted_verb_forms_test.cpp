// The verbs in -eta/-etä whose stem contracts to -ene- ("paheta": pahenee,
// paheni), as a class, with the shipped data. data/contracted_verbs_fi.tsv
// gives every verb of that shape in the Finnish dictionary with its past
// (checked with Voikko); the list must hold every such verb the dictionary
// has, so a verb added later is tested too. Each verb whose past is in -eni
// is typed in its past (third persons, first person, with and without an
// adverb after it) and its present (third person) after a subject, and its
// translation must be the sentence of a plain verb with that verb in its
// place: one of the English readings of the verb (or of the verb in -ntua
// of its stem, "pahentua") in the tense of the form, no owner's pronoun, no
// noun, no verb that makes something so ("pahentaa": aggravate). The generator must give every listed verb its past, since the
// reading keeps a verb only where the generator gives it the form typed. Nouns with the owner's -ni (some of them shaped
// like the past of a verb of the list) keep the reading they have without
// the contracted-verb rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/harness/rules_switched_off_check.h"
#include "tests/harness/typed_marks_check.h"
#include "tests/support/shipped_morphology.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {
namespace {

using typed_marks::NewsTranslator;

constexpr const char* kRule = "PreprocessWordFinnishLookup#90033";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::u16string> Lines(const std::u16string& text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::vector<std::u16string> Words(std::u16string_view text) {
  std::vector<std::u16string> words;
  std::u16string word;
  for (char16_t c : text) {
    if (c == u' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::u16string Join(const std::vector<std::u16string>& words) {
  std::u16string text;
  for (const std::u16string& word : words) text += (text.empty() ? u"" : u" ") + word;
  return text;
}

// A verb of the list: its past, and the noun whose own possessive the past
// is too, if any.
struct Listed {
  std::u16string past;
  std::u16string noun;
};

std::map<std::u16string, Listed> ListedVerbs() {
  std::map<std::u16string, Listed> verbs;
  const std::string path = std::string(KELVOR_SOURCE_DIR) + "/tests/harness/data/contracted_verbs_fi.tsv";
  for (const std::u16string& line : Lines(FromUtf8(ReadBytes(path)))) {
    if (line.empty() || line[0] == u'#') continue;
    const size_t tab = line.find(u'\t');
    if (tab == std::u16string::npos) continue;
    const size_t noun = line.find(u'\t', tab + 1);
    verbs[line.substr(0, tab)] = {line.substr(tab + 1, noun == std::u16string::npos ? noun : noun - tab - 1),
                                  noun == std::u16string::npos ? u"" : line.substr(noun + 1)};
  }
  return verbs;
}

// The English readings of every verb (class 3) of the shipped Finnish
// dictionary, by headword: an index line is the headword, ";" and its
// readings, each offsets into the word file joined by "," and then ":" and
// the class digit.
std::map<std::u16string, std::vector<std::u16string>> DictionaryVerbs() {
  const std::string folder = std::string(KELVOR_PROGRAM_DIR) + "/";
  const std::string words = ReadBytes(folder + "English.wds");
  const auto word_at = [&](size_t offset) {
    if (offset == 0 || offset > words.size()) return std::u16string();
    const size_t end = words.find("\r\n", offset - 1);
    return FromCp1252(std::string_view(words).substr(offset - 1, end - (offset - 1)));
  };
  std::map<std::u16string, std::vector<std::u16string>> verbs;
  for (const std::u16string& line : Lines(FromCp1252(ReadBytes(folder + "Finnish.db")))) {
    const size_t semicolon = line.find(u';');
    if (semicolon == std::u16string::npos) continue;
    const std::u16string headword = line.substr(0, semicolon);
    std::vector<size_t> offsets;
    std::string number;
    for (size_t i = semicolon + 1; i < line.size(); ++i) {
      const char16_t c = line[i];
      if (c == u',' || c == u':') {
        if (!number.empty()) offsets.push_back(std::stoul(number, nullptr, 16));
        number.clear();
        if (c == u':' && i + 1 < line.size()) {
          if (line[i + 1] == u'3') {
            for (size_t offset : offsets) verbs[headword].push_back(word_at(offset));
          }
          offsets.clear();
          ++i;
        }
      } else {
        number += static_cast<char>(c);
      }
    }
  }
  return verbs;
}

bool ContractedShape(const std::u16string& verb) {
  return Len(verb) > 4 && (EndsWith(verb, u"eta") || EndsWith(verb, u"et\u00e4")) &&
         verb.find_first_of(u" -") == std::u16string::npos;
}

// base -> past tense, from the irregular verbs of the hand-kept lexicon.
std::map<std::u16string, std::vector<std::u16string>> IrregularPasts() {
  std::map<std::u16string, std::vector<std::u16string>> pasts;
  const std::string path = std::string(KELVOR_SOURCE_DIR) + "/data/core-lexicon/en-irregular-verbs.txt";
  for (const std::u16string& line : Lines(FromUtf8(ReadBytes(path)))) {
    if (line.empty() || line[0] == u'#') continue;
    const std::vector<std::u16string> fields = Words(line);
    if (fields.size() < 2) continue;
    std::u16string_view rest = fields[1];
    while (!rest.empty()) {
      const size_t slash = rest.find(u'/');
      pasts[fields[0]].emplace_back(rest.substr(0, slash));
      rest = slash == std::u16string_view::npos ? std::u16string_view() : rest.substr(slash + 1);
    }
  }
  return pasts;
}

enum class Tense { kPast, kPresentThird };

// Whether word is the English verb base in the tense; agreement with the
// subject is not asked for ("be" in either number).
bool FormOf(const std::u16string& word, const std::u16string& base, Tense tense,
            const std::map<std::u16string, std::vector<std::u16string>>& irregular) {
  const std::u16string cut = Left(base, Len(base) - 1);
  const char16_t last = base.empty() ? u'\0' : base.back();
  switch (tense) {
    case Tense::kPast: {
      if (base == u"be") return word == u"was" || word == u"were";
      const auto found = irregular.find(base);
      if (found != irregular.end()) {
        for (const std::u16string& past : found->second) {
          if (word == past) return true;
        }
        return false;
      }
      return word == base + u"ed" || word == base + u"d" || word == base + last + u"ed" ||
             (last == u'y' && word == cut + u"ied");
    }
    case Tense::kPresentThird:
      if (base == u"be") return word == u"is" || word == u"are";
      if (base == u"have") return word == u"has";
      return word == base + u"s" || word == base + u"es" || (last == u'y' && word == cut + u"ies");
  }
  return false;
}

// Whether the words are one of the readings in the tense: its first word
// in that form, the rest as the reading has it.
bool ReadsAsVerb(const std::vector<std::u16string>& words, const std::vector<std::u16string>& readings,
                 Tense tense, const std::map<std::u16string, std::vector<std::u16string>>& irregular) {
  for (const std::u16string& reading : readings) {
    const std::vector<std::u16string> parts = Words(Lower(reading));
    if (parts.empty() || parts.size() != words.size()) continue;
    bool same = FormOf(Lower(words[0]), parts[0], tense, irregular);
    for (size_t k = 1; same && k < parts.size(); ++k) same = Lower(words[k]) == parts[k];
    if (same) return true;
  }
  return false;
}

// A sentence with a plain verb in the form's place, and what the plain
// verb is in its translation: the contracted verb's form is typed in its
// place, and its translation must be the same but for that verb.
struct Frame {
  std::u16string_view sentence;  // "{V}" stands for the form
  std::u16string_view plain;     // the plain verb's form
  std::u16string_view english;   // the plain verb's translation there
  std::u16string_view ending;    // after the contracted past stem ("paheni")
  Tense tense;
};

constexpr Frame kFrames[] = {
    {u"Tilanne {V}.", u"muuttui", u"changed", u"", Tense::kPast},
    {u"Tilanne {V} nopeasti.", u"muuttui", u"changed", u"", Tense::kPast},
    {u"Ne {V}.", u"muuttuivat", u"changed", u"vat", Tense::kPast},
    {u"Min\u00e4 {V}.", u"muutuin", u"changed", u"n", Tense::kPast},
    {u"Tilanne {V}.", u"muuttuu", u"changes", u"ee", Tense::kPresentThird},
};

// The form of the verb whose past is past that the frame types.
std::u16string FormFor(const Frame& frame, const std::u16string& verb, const std::u16string& past) {
  const bool front = verb.find_first_of(u"aou") == std::u16string::npos;
  std::u16string ending(frame.ending);
  if (front) ending = ReplaceAll(ending, u"a", u"\u00e4");
  // The present is built on the past stem less its "i" ("pahen-": pahenee).
  if (frame.tense != Tense::kPast) return Left(past, Len(past) - 1) + ending;
  return past + ending;
}

TEST(ContractedVerbForms, TheListHoldsEveryVerbOfThatShapeInTheDictionary) {
  const auto listed = ListedVerbs();
  const auto dictionary = DictionaryVerbs();
  ASSERT_GT(dictionary.size(), 1000u);
  int shaped = 0;
  for (const auto& [verb, readings] : dictionary) {
    if (!ContractedShape(verb)) continue;
    ++shaped;
    EXPECT_TRUE(listed.count(verb)) << ToUtf8(verb) << ": a verb of the dictionary the list lacks";
  }
  for (const auto& entry : listed) {
    const std::u16string& verb = entry.first;
    EXPECT_TRUE(dictionary.count(verb)) << ToUtf8(verb) << ": listed, but no verb of the dictionary";
  }
  EXPECT_EQ(static_cast<size_t>(shaped), listed.size());
}

// The contracted-verb reading keeps a verb only where the paradigm
// generator gives it the form typed: the generator must give each listed
// verb its past, whichever type it is.
TEST(ContractedVerbForms, TheGeneratorGivesEveryListedVerbItsPast) {
  const std::unique_ptr<State> s = NewStateWithShippedMorphology();
  for (const auto& [verb, listed] : ListedVerbs()) {
    const std::u16string& past = listed.past;
    std::u16string word = verb;
    BuildFinnishParadigm(*s, kParadigmVerb, word);
    const std::u16string generated = Left(word, Len(word) - s->CutCount) + PastWithEnding(*s, u"");
    EXPECT_EQ(ToUtf8(generated), ToUtf8(past)) << ToUtf8(verb);
  }
}

TEST(ContractedVerbForms, EveryPastAndPresentReadsAsTheVerb) {
  NewsTranslator finnish(false);
  ASSERT_TRUE(finnish.ready());
  const auto dictionary = DictionaryVerbs();
  const auto irregular = IrregularPasts();
  int tried = 0;
  for (const auto& [verb, listed] : ListedVerbs()) {
    const std::u16string& past = listed.past;
    if (!EndsWith(past, u"eni")) continue;
    const auto found = dictionary.find(verb);
    ASSERT_NE(found, dictionary.end()) << ToUtf8(verb);
    // The readings of the verb and of the verb in -ntua/-ntyä of its stem,
    // which means the same ("pahentua"; not "pahentaa", to make worse).
    std::vector<std::u16string> readings = found->second;
    const std::u16string stem = Left(verb, Len(verb) - 2);
    for (std::u16string_view derived : {u"ntua", u"nty\u00e4"}) {
      const auto more = dictionary.find(stem + std::u16string(derived));
      if (more != dictionary.end()) readings.insert(readings.end(), more->second.begin(), more->second.end());
    }
    for (const Frame& frame : kFrames) {
      const std::u16string plain = finnish(ReplaceAll(frame.sentence, u"{V}", frame.plain));
      const size_t at = plain.find(frame.english);
      ASSERT_NE(at, std::u16string::npos) << ToUtf8(plain);
      const std::u16string before = plain.substr(0, at);
      const std::u16string after = plain.substr(at + frame.english.size());
      const std::u16string form = FormFor(frame, verb, past);
      // The noun's own possessive keeps the noun (the last test).
      if (!listed.noun.empty() && form == past) continue;
      const std::u16string typed = ReplaceAll(frame.sentence, u"{V}", form);
      const std::u16string out = finnish(typed);
      ++tried;
      const bool framed = StartsWith(out, before) && EndsWith(out, after) &&
                          out.size() > before.size() + after.size();
      const std::vector<std::u16string> words =
          framed ? Words(out.substr(before.size(), out.size() - before.size() - after.size()))
                 : std::vector<std::u16string>{};
      // A form the dictionary holds as a verb of its own is read as it
      // gives it ("ilmeni": became apparent).
      const auto own = dictionary.find(form);
      const bool as_own_form =
          own != dictionary.end() &&
          std::any_of(own->second.begin(), own->second.end(),
                      [&](const std::u16string& reading) { return Words(Lower(reading)) == Words(Lower(Join(words))); });
      EXPECT_TRUE(framed && (as_own_form || ReadsAsVerb(words, readings, frame.tense, irregular)))
          << ToUtf8(typed) << " gave \"" << ToUtf8(out) << "\": not " << ToUtf8(verb) << " in the place of \""
          << ToUtf8(frame.english) << "\" in \"" << ToUtf8(plain) << "\"";
    }
  }
  EXPECT_GT(tried, 200);
}

TEST(ContractedVerbForms, NounsWithTheOwnersEndingKeepTheirReading) {
  NewsTranslator finnish(false);
  ASSERT_TRUE(finnish.ready());
  // Owners' forms of every shape, those that look like a past of a listed
  // verb among them ("kiveni": kivetä, "nimeni": nimetä, "sakeni": saeta),
  // and two words in -eni that are no owner's form ("meni", "sieni").
  constexpr std::u16string_view kNouns[] = {
      u"koirani", u"taloni", u"paheeni", u"yst\u00e4v\u00e4ni", u"nukkeni", u"nalleni",
      u"kiveni", u"nimeni", u"loveni", u"sakeni", u"suureni", u"puhelimeni",
      u"syd\u00e4meni", u"avaimeni", u"askeleni", u"uneni", u"tuleni", u"k\u00e4teni",
      u"veteni", u"kaverini", u"huoneeni", u"perheeni", u"meni", u"sieni"};
  constexpr std::u16string_view kNounFrames[] = {u"{N} on t\u00e4\u00e4ll\u00e4.", u"N\u00e4in {N} eilen.",
                                                 u"Tilanne {N}."};
  std::vector<std::u16string> lines;
  for (std::u16string_view noun : kNouns) {
    for (std::u16string_view frame : kNounFrames) {
      std::u16string line = ReplaceAll(frame, u"{N}", noun);
      if (StartsWith(frame, u"{N}")) line = Upper(Left(line, 1)) + Mid(line, 2);
      lines.push_back(line);
    }
  }
  EXPECT_EQ(rules_switched_off::LinesChanged(finnish, lines, {kRule}), 0);
}

}  // namespace
}  // namespace kelvor
