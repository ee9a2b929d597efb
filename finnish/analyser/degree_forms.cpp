// Words whose stem the dictionary does not hold as it stands: the present
// stem of a verb (the connegative and the imperative), and the comparative,
// superlative and -sti adverb of an adjective. Both run after every ending
// rule of the analyser has failed, before the compound splitter.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "core/word_list.h"
#include "finnish/analyser/base_form_finders.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

namespace {

constexpr const char* kPresentStemProc = "FindVerbOfPresentStem";
constexpr const char* kDegreeProc = "AnalyseDegreeForm";
constexpr const char* kCaseStemProc = "FindWordOfCaseStem";

// Looks candidate up; keeps the reading only when it has the class wanted,
// and leaves no trace otherwise, a miss included.
bool LookUpAs(State& s, const std::u16string& candidate, int word_class) {
  Trial trial(s);
  s.LookupKey = candidate;
  if (LookUpUnlessRefused(s, [&] { return s.CurrentClass != word_class; })) return true;
  trial.Undo();
  return false;
}

bool IsFinnishVowel(char16_t c) {
  return std::u16string_view(u"aeiouy\u00E4\u00F6").find(c) != std::u16string_view::npos;
}

// Consonant gradation, both ways: a cluster and what it may stand for.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 18> kGradation = {{
    {u"kk", u"k"}, {u"pp", u"p"}, {u"tt", u"t"}, {u"k", u"kk"}, {u"p", u"pp"}, {u"t", u"tt"},
    {u"d", u"t"}, {u"v", u"p"}, {u"mm", u"mp"}, {u"nn", u"nt"}, {u"ll", u"lt"}, {u"rr", u"rt"},
    {u"ng", u"nk"}, {u"mp", u"mm"}, {u"nt", u"nn"}, {u"lt", u"ll"}, {u"rt", u"rr"}, {u"t", u"d"},
}};

// The word with the consonants of one of its last two clusters between
// vowels in the other grade, every pairing ("lämpin" lämmin, "hitas" hidas).
std::vector<std::u16string> Graded(const std::u16string& word) {
  std::vector<std::u16string> out;
  long i = Len(word);
  while (i > 0 && !IsFinnishVowel(word[i - 1])) --i;
  for (int clusters = 0; clusters < 2 && i > 0; ++clusters) {
    while (i > 0 && IsFinnishVowel(word[i - 1])) --i;
    const long end = i;
    while (i > 0 && !IsFinnishVowel(word[i - 1])) --i;
    if (i == 0 || end == i) break;
    const std::u16string cluster = word.substr(i, end - i);
    for (const auto& [from, to] : kGradation) {
      if (EndsWith(cluster, from)) {
        out.push_back(word.substr(0, end - from.size()) + std::u16string(to) + word.substr(end));
      }
    }
  }
  return out;
}

// The nominatives a genitive singular may belong to, before gradation.
std::vector<std::u16string> NominativeShapes(const std::u16string& genitive) {
  std::vector<std::u16string> out;
  if (!EndsWith(genitive, u"n") || Len(genitive) < 3) return out;
  const std::u16string stem = Left(genitive, Len(genitive) - 1);
  const long n = Len(stem);
  const auto cut = [&](long k, std::u16string_view add) { out.push_back(Left(stem, n - k) + std::u16string(add)); };
  out.push_back(stem);
  const char16_t last = stem[n - 1];
  const bool doubled = n > 2 && IsFinnishVowel(last) && stem[n - 2] == last;
  if (doubled) {
    cut(1, u"s");
    cut(1, u"t");
    cut(1, u"");
  }
  if (EndsWith(stem, u"ise")) cut(3, u"inen");
  if (EndsWith(stem, u"ye") || EndsWith(stem, u"ue")) cut(1, u"t");
  if (EndsWith(stem, u"nee")) {
    cut(3, u"nut");
    cut(3, u"nyt");
  }
  if (EndsWith(stem, u"ma") || EndsWith(stem, u"m\u00E4")) cut(2, u"n");
  if (last == u'e' && !doubled) cut(1, u"i");
  return out;
}

// The genitive singular the paradigm generator gives the word.
std::u16string GeneratedGenitive(State& s, const std::u16string& word) {
  const int cut_count = s.CutCount;
  const auto endings = s.ParadigmEndings;
  std::u16string copy = word;
  BuildFinnishParadigm(s, kParadigmNoun, copy);
  std::u16string genitive = Left(copy, Len(copy) - s.CutCount) + s.ParadigmEndings[1];
  s.CutCount = cut_count;
  s.ParadigmEndings = endings;
  return genitive;
}

// The adjective whose genitive singular is genitive ("halvan" halpa,
// "voimakkaan" voimakas, "oudon" outo): each nominative the genitive may
// belong to is looked up, and a modifier is kept when the paradigm generator
// gives it that genitive. A reading that is no modifier leaves no trace.
bool WordOfGenitive(State& s, const std::u16string& genitive, bool nouns_too) {
  if (Len(genitive) < 3) return false;
  for (const std::u16string& shape : NominativeShapes(genitive)) {
    std::vector<std::u16string> candidates = Graded(shape);
    candidates.insert(candidates.begin(), shape);
    for (const std::u16string& candidate : candidates) {
      Trial trial(s);
      const bool found = LookUpAs(s, candidate, kClassModifier) ||
                         (nouns_too && LookUpAs(s, candidate, kClassNoun));
      if (!found || Contains(s.slot(0), u" ")) {
        trial.Undo();
        continue;
      }
      if (Lower(GeneratedGenitive(s, candidate)) != genitive) {
        trial.Undo();
        continue;
      }
      s.setGenitive(0, 0);
      s.PluralFlag = 0;
      s.PendingWord.clear();
      return true;
    }
  }
  return false;
}

bool AdjectiveOfGenitive(State& s, const std::u16string& genitive) {
  return WordOfGenitive(s, genitive, false);
}

bool BackVowels(std::u16string_view word) {
  return word.find_first_of(u"aou") != std::u16string_view::npos;
}

// The endings of the comparative after its "-mp-/-mm-" stem, back-vowel
// forms; the front-vowel ones are made from them. "mmin" is the adverb.
constexpr std::array<std::u16string_view, 23> kComparativeEndings = {
    u"mmissa", u"mmista", u"mmilla", u"mmilta", u"mmille", u"mmiksi", u"mmassa", u"mmasta",
    u"mmalla", u"mmalta", u"mmalle", u"mmaksi", u"mpana", u"mpaan", u"mpien", u"mpiin",
    u"mpina", u"mpaa", u"mman", u"mmat", u"mpia", u"mmin", u"mpi",
};

std::u16string Front(std::u16string_view back) {
  std::u16string out(back);
  for (char16_t& c : out) {
    if (c == u'a') c = u'\u00E4';
    if (c == u'o') c = u'\u00F6';
    if (c == u'u') c = u'y';
  }
  return out;
}

// The comparative ending the word carries, or an empty text.
std::u16string ComparativeEnding(std::u16string_view word) {
  for (std::u16string_view ending : kComparativeEndings) {
    if (EndsWith(word, ending)) return std::u16string(ending);
    const std::u16string front = Front(ending);
    if (EndsWith(word, front)) return front;
  }
  return {};
}

// Stems whose adjective no regular change gives: "parempi" (hyvä),
// "pidempi"/"pitempi" (pitkä); the superlatives "paras" and "pisin".
struct IrregularStem {
  std::u16string_view stem;
  std::u16string_view adjective;
};
constexpr std::array<IrregularStem, 3> kIrregularComparatives = {{
    {u"pare", u"hyv\u00E4"}, {u"pide", u"pitk\u00E4"}, {u"pite", u"pitk\u00E4"},
}};
constexpr std::array<IrregularStem, 2> kIrregularSuperlatives = {{
    {u"parha", u"hyv\u00E4"}, {u"pis", u"pitk\u00E4"},
}};

bool Irregular(State& s, std::u16string_view stem, const auto& table) {
  for (const IrregularStem& row : table) {
    if (row.stem == stem && LookUpAs(s, std::u16string(row.adjective), kClassModifier)) {
      s.PendingWord.clear();
      return true;
    }
  }
  return false;
}

// The adjective of a comparative stem: the stem is the genitive singular
// without its -n ("halve" halvan is "halpa" with -e for -a).
bool ComparativeStem(State& s, const std::u16string& stem) {
  if (Irregular(s, stem, kIrregularComparatives)) return true;
  if (AdjectiveOfGenitive(s, stem + u"n")) return true;
  if (EndsWith(stem, u"e")) {
    const std::u16string vowel = BackVowels(stem) ? u"a" : u"\u00E4";
    return AdjectiveOfGenitive(s, Left(stem, Len(stem) - 1) + vowel + u"n");
  }
  return false;
}

// The adjective of a superlative stem, the genitive stem with its last
// vowel replaced by -i- ("kalle-" kalliin, "suur-" suuren, "tärke-" tärkeän).
bool SuperlativeStem(State& s, const std::u16string& stem) {
  if (Irregular(s, stem, kIrregularSuperlatives)) return true;
  if (Len(stem) < 2) return false;
  const bool back = BackVowels(stem);
  static constexpr std::array<std::u16string_view, 6> kEndings = {u"an", u"en", u"n", u"on", u"un", u"in"};
  for (std::u16string_view ending : kEndings) {
    const std::u16string genitive = stem + (back ? std::u16string(ending) : Front(ending));
    if (AdjectiveOfGenitive(s, genitive)) return true;
  }
  if (EndsWith(stem, u"e")) return AdjectiveOfGenitive(s, Left(stem, Len(stem) - 1) + u"iin");
  return false;
}

// The preposition of a local case ending ("halvemmassa" in).
std::u16string_view CasePreposition(std::u16string_view ending) {
  static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 5> kCases = {{
      {u"ssa", u"in"}, {u"sta", u"from"}, {u"lla", u"on"}, {u"lta", u"from"}, {u"lle", u"to"},
  }};
  for (const auto& [back, preposition] : kCases) {
    if (EndsWith(ending, back) || EndsWith(ending, Front(back))) return preposition;
  }
  return {};
}

void WriteDegree(State& s, Degree degree, bool adverb) {
  std::u16string english = s.slot(0);
  if (adverb && degree != Degree::kAdverb) {
    english = EnglishDegreeForm(english, Degree::kAdverb);
    english = (degree == Degree::kComparative ? u"more " : u"most ") + english;
  } else {
    english = EnglishDegreeForm(english, degree);
  }
  s.setSlot(0, english);
  s.CurrentClass = kClassModifier;
  s.FoundFlag = 1;
}

}  // namespace

bool AnalyseDegreeForm(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (Len(word) < 5 || Contains(word, u" ") || Contains(word, u"-")) return false;
  const std::u16string ending = ComparativeEnding(word);
  if (!ending.empty()) {
    const std::u16string stem = Left(word, Len(word) - Len(ending));
    const bool adverb = ending == u"mmin";
    if (Rule(s, kDegreeProc, 1, [&] { return ComparativeStem(s, stem); })) {
      WriteDegree(s, Degree::kComparative, adverb);
      s.PendingWord = CasePreposition(ending);
      return true;
    }
    if (ending != u"mpi" &&
        Rule(s, kDegreeProc, 2, [&] { return EndsWith(stem, u"i") && SuperlativeStem(s, Left(stem, Len(stem) - 1)); })) {
      WriteDegree(s, Degree::kSuperlative, adverb);
      s.PendingWord = CasePreposition(ending);
      return true;
    }
  }
  // "paras", the superlative of "hyvä", in its own cases ("parhaat", "parhaan").
  if (Rule(s, kDegreeProc, 3, [&] {
        return (word == u"paras" || word == u"parasta" || StartsWith(word, u"parhaa") ||
                StartsWith(word, u"parhai")) &&
               LookUpAs(s, u"hyv\u00E4", kClassModifier);
      })) {
    WriteDegree(s, Degree::kSuperlative, false);
    return true;
  }
  if (Rule(s, kDegreeProc, 4, [&] {
        return EndsWith(word, u"in") && SuperlativeStem(s, Left(word, Len(word) - 2));
      })) {
    WriteDegree(s, Degree::kSuperlative, false);
    return true;
  }
  if (Rule(s, kDegreeProc, 5, [&] {
        return EndsWith(word, u"sti") && AdjectiveOfGenitive(s, Left(word, Len(word) - 3) + u"n");
      })) {
    WriteDegree(s, Degree::kAdverb, false);
    return true;
  }
  return false;
}

namespace {

constexpr const char* kFiniteProc = "FindVerbOfFiniteForm";

// The fields of a verb table record: the infinitive's ending, its present
// stem, past and past passive endings.
enum VerbField : size_t { kInfinitive = 0, kPresent = 1, kPast = 2, kPastPassive = 6, kFieldsRead = 7 };

// The infinitive behind stem when the stem ends in the record's stem
// ending: the stem with that ending replaced by the infinitive's.
bool VerbBehind(State& s, const std::u16string& stem, const KeyText& table, VerbField field) {
  for (const auto& record : table.LeadingFields(kFieldsRead)) {
    const std::u16string_view ending = table.Piece(record[field]);
    if (ending.empty() || Len(stem) <= Len(ending) || !EndsWith(stem, ending)) continue;
    const std::u16string candidate = Left(stem, Len(stem) - Len(ending)) + std::u16string(table.Piece(record[kInfinitive]));
    if (candidate != stem && LookUpAs(s, candidate, kClassVerb)) return true;
  }
  return false;
}

// The same for a present stem in either grade ("kerto-" of "kertoo" is the
// strong grade of "kerro-").
bool VerbOfPresentStem(State& s, const std::u16string& stem, const KeyText& table) {
  if (VerbBehind(s, stem, table, kPresent)) return true;
  for (const std::u16string& graded : Graded(stem)) {
    if (VerbBehind(s, graded, table, kPresent)) return true;
  }
  return false;
}

}  // namespace

bool FindVerbOfPresentStem(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (Len(word) < 3 || Contains(word, u" ")) return false;
  if (!Rule(s, kPresentStemProc, 1, [&] {
        return VerbBehind(s, word, s.VerbParadigms[2], kPresent);
      })) {
    return false;
  }
  s.VerbForm = 0;
  return true;
}

bool FindVerbOfFiniteForm(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (Len(word) < 3 || Contains(word, u" ") || Contains(word, u"-")) return false;
  const KeyText& table = s.VerbParadigms[2];
  const auto cut = [&](long n) { return Left(word, Len(word) - n); };
  // The simple past: the table's past, or it with a person ending.
  for (std::u16string_view ending : {u"", u"vat", u"v\u00E4t", u"n", u"t", u"mme", u"tte"}) {
    if (!EndsWith(word, ending)) continue;
    const std::u16string stem = cut(Len(ending));
    if (!EndsWith(stem, u"i")) continue;
    if (Rule(s, kFiniteProc, 1, [&] { return VerbBehind(s, stem, table, kPast); })) {
      s.VerbForm = 1;
      return true;
    }
  }
  // The past passive ("kerrottiin" was told).
  if (Rule(s, kFiniteProc, 2, [&] {
        return EndsWith(word, u"iin") && VerbBehind(s, word, table, kPastPassive);
      })) {
    s.VerbForm = 3;
    s.PendingWord = u"was";
    return true;
  }
  // The present: a third person singular lengthens the stem's last vowel
  // ("arvelee", "neuvoo"); the plural, first and second persons add their
  // ending to it.
  const long n = Len(word);
  if (Rule(s, kFiniteProc, 3, [&] {
        return n > 3 && IsFinnishVowel(word[n - 1]) && word[n - 1] == word[n - 2] &&
               VerbOfPresentStem(s, cut(1), table);
      })) {
    s.VerbForm = 0;
    return true;
  }
  for (std::u16string_view ending : {u"vat", u"v\u00E4t", u"mme", u"tte", u"n", u"t"}) {
    if (!EndsWith(word, ending) || n <= Len(ending) + 2) continue;
    if (Rule(s, kFiniteProc, 4, [&] { return VerbOfPresentStem(s, cut(Len(ending)), table); })) {
      s.VerbForm = 0;
      return true;
    }
  }
  return false;
}

bool FindWordOfCaseStem(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (Len(word) < 6 || Contains(word, u" ") || Contains(word, u"-")) return false;
  static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 6> kCases = {{
      {u"ssa", u"in"}, {u"sta", u"from"}, {u"lla", u"on"}, {u"lta", u"from"}, {u"lle", u"to"},
      {u"na", u"as"},
  }};
  for (const auto& [back, preposition] : kCases) {
    const std::u16string front = Front(back);
    const std::u16string_view ending = EndsWith(word, back) ? back : EndsWith(word, front) ? std::u16string_view(front) : u"";
    if (ending.empty()) continue;
    const std::u16string stem = Left(word, Len(word) - Len(ending));
    if (!Rule(s, kCaseStemProc, 1, [&] { return WordOfGenitive(s, stem + u"n", true); })) return false;
    s.PendingWord = preposition;
    return true;
  }
  return false;
}

}  // namespace kelvor
