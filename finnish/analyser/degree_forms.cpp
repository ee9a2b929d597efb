// Words whose stem the dictionary does not hold as it stands: the present
// stem of a verb (the connegative and the imperative), and the comparative,
// superlative and -sti adverb of an adjective. Both run after every ending
// rule of the analyser has failed, before the compound splitter.
#include <algorithm>
#include <array>
#include <optional>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "core/word_list.h"
#include "finnish/analyser/base_form_finders.h"
#include "lexicon/adjective_reading.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "state/trial.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

namespace {

constexpr const char* kPresentStemProc = "FindVerbOfPresentStem";
constexpr const char* kDegreeProc = "AnalyseDegreeForm";

// The forms of the negation verb, alone or joined to a conjunction or a
// clitic, before which a verb stands in its stem.
constexpr std::u16string_view kNegationVerbs =
    u" ei en et emme ette eivät älä ettei jottei ellei eikä enkä etkä eikö enkö etkö ";

// Looks candidate up; keeps the reading only when it has the class wanted,
// and leaves no trace otherwise, a miss included.
bool LookUpAs(State& s, const std::u16string& candidate, int word_class) {
  Trial trial(s);
  s.LookupKey = candidate;
  std::optional<AdjectiveReadingScope> adjective;
  if (word_class == kClassModifier) adjective.emplace();
  if (LookUpUnlessRefused(s, [&] { return s.CurrentClass != word_class; })) return true;
  trial.Undo();
  return false;
}

bool IsFinnishVowel(char16_t c) {
  return std::u16string_view(u"aeiouy\u00E4\u00F6").find(c) != std::u16string_view::npos;
}

// Consonant gradation, both ways: a cluster and what it may stand for.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 19> kGradation = {{
    {u"kk", u"k"}, {u"pp", u"p"}, {u"tt", u"t"}, {u"k", u"kk"}, {u"p", u"pp"}, {u"t", u"tt"},
    {u"d", u"t"}, {u"v", u"p"}, {u"p", u"v"}, {u"mm", u"mp"}, {u"nn", u"nt"}, {u"ll", u"lt"}, {u"rr", u"rt"},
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
  // A noun in -si keeps its t or d before the endings ("käden" käsi, "veden"
  // vesi, "kynnen" kynsi; "käte-", "vete-" before a possessive suffix).
  if (n > 3 && (EndsWith(stem, u"te") || EndsWith(stem, u"de") || EndsWith(stem, u"nne"))) {
    cut(EndsWith(stem, u"nne") ? 3 : 2, EndsWith(stem, u"nne") ? u"nsi" : u"si");
  }
  // A loanword ending in a consonant takes -in ("lookin" look).
  if (last == u'i' && !doubled && n > 3 && !IsFinnishVowel(stem[n - 2])) cut(1, u"");
  return out;
}

// The adjective whose genitive singular is genitive ("halvan" halpa,
// "voimakkaan" voimakas, "oudon" outo): each nominative the genitive may
// belong to is looked up, and a modifier is kept when the paradigm generator
// gives it that genitive. A reading that is no modifier leaves no trace.
bool AdjectiveOfGenitive(State& s, const std::u16string& genitive) {
  if (Len(genitive) < 3) return false;
  for (const std::u16string& shape : NominativeShapes(genitive)) {
    std::vector<std::u16string> candidates = Graded(shape);
    candidates.insert(candidates.begin(), shape);
    for (const std::u16string& candidate : candidates) {
      Trial trial(s);
      if (!LookUpAs(s, candidate, kClassModifier) || Contains(s.slot(0), u" ")) {
        trial.Undo();
        continue;
      }
      if (!LowerIs(GeneratedGenitive(s, candidate), genitive)) {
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
  // An adjective in -si keeps its -s- in the superlative, where its genitive
  // has -d- ("uusin", "uusimmat": uusi, uuden).
  if (EndsWith(stem, u"s")) {
    const std::u16string adjective = stem + u"i";
    Trial trial(s);
    if (LookUpAs(s, adjective, kClassModifier) && !Contains(s.slot(0), u" ") &&
        LowerIs(GeneratedGenitive(s, adjective), Left(stem, Len(stem) - 1) + u"den")) {
      s.PendingWord.clear();
      return true;
    }
    trial.Undo();
  }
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
    // Added: a comparative (-mpi, -mman, -mmin and their cases: "isompi" bigger) read through its stem.
    if (auto act90001 = Rule(s, kDegreeProc, 90001, [&] { return ComparativeStem(s, stem); })) {
      WriteDegree(s, Degree::kComparative, adverb);
      s.PendingWord = CasePreposition(ending);
      return true;
    }
    if (const RuleScope acts90002(s); acts90002.When(
            ending != u"mpi" &&
            // Added: a superlative in its cases (-imman, -impien: "kalleimman" most expensive) read through its stem.
            Rule(s, kDegreeProc, 90002, [&] {
              return EndsWith(stem, u"i") && SuperlativeStem(s, Left(stem, Len(stem) - 1));
            }))) {
      WriteDegree(s, Degree::kSuperlative, adverb);
      s.PendingWord = CasePreposition(ending);
      return true;
    }
  }
  // "paras", the superlative of "hyvä", in its own cases ("parhaat", "parhaan").
  if (auto act90003 = Rule(s, kDegreeProc, 90003, [&] {
        return (word == u"paras" || word == u"parasta" || StartsWith(word, u"parhaa") ||
                StartsWith(word, u"parhai")) &&
               LookUpAs(s, u"hyv\u00E4", kClassModifier);
      })) {
    WriteDegree(s, Degree::kSuperlative, false);
    return true;
  }
  // Added: a superlative in -in ("heikoin": weakest) read through its stem.
  if (auto act90004 = Rule(s, kDegreeProc, 90004, [&] {
        return EndsWith(word, u"in") && SuperlativeStem(s, Left(word, Len(word) - 2));
      })) {
    WriteDegree(s, Degree::kSuperlative, false);
    return true;
  }
  // Added: an adverb in -sti read as the adjective of its genitive stem ("oudosti": strangely).
  if (auto act90005 = Rule(s, kDegreeProc, 90005, [&] {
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

// The records of a verb table whose ending in one field is not empty, filed
// by that ending's last letter, each list in the table's order: a stem can
// only end in the endings filed under its own last letter. Made once per
// table and field; a table read anew (another text, or another number of
// records) is filed again.
struct EndingsByLastLetter {
  const KeyText* table = nullptr;
  VerbField field = kInfinitive;
  const char16_t* text = nullptr;
  size_t text_size = 0;
  size_t records = 0;
  std::unordered_map<char16_t, std::vector<uint32_t>> lists;
};

const std::vector<uint32_t>& RecordsEndingIn(const KeyText& table, VerbField field,
                                             const std::vector<std::vector<KeyText::Span>>& records,
                                             char16_t last) {
  thread_local std::vector<EndingsByLastLetter> filed;
  const std::u16string& text = table.Text();
  EndingsByLastLetter* entry = nullptr;
  for (EndingsByLastLetter& e : filed) {
    if (e.table == &table && e.field == field) entry = &e;
  }
  if (entry == nullptr) {
    filed.push_back({});
    entry = &filed.back();
    entry->table = &table;
    entry->field = field;
  }
  if (entry->text != text.data() || entry->text_size != text.size() ||
      entry->records != records.size() || (entry->records == 0 && entry->lists.empty())) {
    entry->text = text.data();
    entry->text_size = text.size();
    entry->records = records.size();
    entry->lists.clear();
    for (size_t i = 0; i < records.size(); ++i) {
      const std::u16string_view ending = table.Piece(records[i][field]);
      if (!ending.empty()) entry->lists[ending.back()].push_back(static_cast<uint32_t>(i));
    }
  }
  static const std::vector<uint32_t> kNone;
  const auto found = entry->lists.find(last);
  return found == entry->lists.end() ? kNone : found->second;
}

// The infinitive behind stem when the stem ends in the record's stem
// ending: the stem with that ending replaced by the infinitive's.
bool VerbBehind(State& s, const std::u16string& stem, const KeyText& table, VerbField field,
                const std::function<bool()>& wanted = {}) {
  if (stem.empty()) return false;
  const auto& records = table.LeadingFields(kFieldsRead);
  std::u16string candidate;
  // A stem as long as the record's ending is the record's own verb ("asui": asua).
  for (const uint32_t i : RecordsEndingIn(table, field, records, stem.back())) {
    const auto& record = records[i];
    const std::u16string_view ending = table.Piece(record[field]);
    if (Len(stem) < Len(ending) || !EndsWith(stem, ending)) continue;
    candidate.assign(stem, 0, stem.size() - ending.size());
    candidate.append(table.Piece(record[kInfinitive]));
    if (candidate == stem) continue;
    Trial trial(s);
    if (!LookUpAs(s, candidate, kClassVerb)) continue;
    if (!wanted || wanted()) return true;
    trial.Undo();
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

// The same for the stem of a past person form, which stands in the weak
// grade where the table's third person has the strong one ("luin" luki,
// "näit" näki, "tapasin" tapasi).
bool VerbOfPastStem(State& s, const std::u16string& stem, const KeyText& table,
                    const std::function<bool()>& wanted = {}) {
  if (VerbBehind(s, stem, table, kPast, wanted)) return true;
  const long n = Len(stem);
  // The table's record for -ietää writes its past with the letter before
  // the key ("tiesi"), which the paradigm generator reads as the past -iesi:
  // the verb behind that past is found the generator's way ("tiesi" tietää).
  if (EndsWith(stem, u"iesi")) {
    Trial trial(s);
    if (LookUpAs(s, Left(stem, n - 4) + u"iet\u00E4\u00E4", kClassVerb) && (!wanted || wanted())) {
      return true;
    }
    trial.Undo();
  }
  if (n >= 3 && IsFinnishVowel(stem[n - 2]) &&
      VerbBehind(s, Left(stem, n - 1) + u"ki", table, kPast, wanted)) {
    return true;
  }
  for (const std::u16string& graded : Graded(stem)) {
    if (VerbBehind(s, graded, table, kPast, wanted)) return true;
  }
  return false;
}

// What read makes of the paradigm the generator builds for the verb, given
// the letters of the verb the endings go on (lower-cased); the paradigm
// endings and the cut count are left as they were.
std::u16string FromVerbParadigm(State& s, const std::u16string& infinitive,
                                const std::function<std::u16string(const std::u16string&)>& read) {
  const int cut_count = s.CutCount;
  const auto endings = s.ParadigmEndings;
  std::u16string copy = infinitive;
  BuildFinnishParadigm(s, kParadigmVerb, copy);
  const std::u16string result = read(Lower(Left(copy, Len(copy) - s.CutCount)));
  s.CutCount = cut_count;
  s.ParadigmEndings = endings;
  return result;
}

// The verb in -aa or -ää whose generated past is the stem of a past person
// form in -oi/-öi, in either grade ("laitoi" laittoi laittaa, "autoi" auttoi
// auttaa, "saatoi" saattoi saattaa): the table's records cannot tell these
// from the pasts in -i of the same ending ("otti" ottaa), which the paradigm
// generator's own rules set apart, so the verb is kept only when the
// generator gives it that past.
bool VerbOfGeneratedPast(State& s, const std::u16string& stem,
                         const std::function<bool()>& wanted = {}) {
  std::vector<std::u16string> pasts = Graded(stem);
  pasts.insert(pasts.begin(), stem);
  for (const std::u16string& past : pasts) {
    const long n = Len(past);
    if (n < 5 || past[n - 1] != u'i' || (past[n - 2] != u'o' && past[n - 2] != u'\u00F6')) continue;
    const std::u16string infinitive =
        Left(past, n - 2) + (past[n - 2] == u'o' ? u"aa" : u"\u00E4\u00E4");
    Trial trial(s);
    if (!LookUpAs(s, infinitive, kClassVerb)) continue;
    const std::u16string generated = FromVerbParadigm(
        s, infinitive, [&](const std::u16string& base) { return base + Lower(s.ParadigmEndings[2]); });
    if (generated == past && (!wanted || wanted())) return true;
    trial.Undo();
  }
  return false;
}

}  // namespace

namespace {

// A negation verb opens the word before, or the one before that ("ei enää
// käy", "ei se käy"), whose tokens may hold a joined phrase ("ei enää").
bool AfterNegationVerb(const State& s) {
  for (int k : {-2, -4}) {
    if (IsEntryOf(kNegationVerbs, SplitFirstWord(Lower(s.token(k))).word)) return true;
  }
  return false;
}

}  // namespace

bool FindVerbOfPresentStem(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (Len(word) < 3 || Contains(word, u" ")) return false;
  const RuleScope acts90001(s);
  // Added: a verb whose present stem the verb table gives ("juokse": run).
  if (!Rule(s, kPresentStemProc, 90001, [&] {
        return VerbBehind(s, word, s.VerbParadigms[2], kPresent);
      })) {
    return false;
  }
  s.VerbForm = 0;
  // A stem ending in a long vowel or a diphthong is also the third person
  // singular ("käy", "juo", "saa"): the English verb takes its -s here, as
  // the dictionary gives it for the lengthened third persons ("lukee"
  // reads). After a negation verb (and one word between, "ei enää käy")
  // the stem stays the connegative, and with no word before it the imperative.
  const long n = Len(word);
  const FirstWordSplit verb = SplitFirstWord(s.slot(0));
  const bool third_person = IsFinnishVowel(word[n - 1]) && IsFinnishVowel(word[n - 2]) &&
                            s.SourceIndex > 2 && !AfterNegationVerb(s) &&
                            Len(verb.word) >= 2 && verb.word != u"be" &&
                            !wordforms::HasThirdPersonEnding(verb.word);
  // Added: "Kello käy." gave "Clock go." (the stem read with no person); the third person takes its -s: "Clock goes."
  if (auto act90002 = Rule(s, kPresentStemProc, 90002, [&] { return third_person; })) {
    s.setSlot(0, EnglishThirdPerson(verb.word) + (verb.rest.empty() ? u"" : u" " + verb.rest));
  }
  return true;
}

namespace {

// The subject a person ending carries ("näemme": we see, "kävin": I
// visited), as the person-ending rules give it.
void PersonOf(State& s, std::u16string_view ending) {
  if (ending == u"n") s.PendingWord = u"i";
  if (ending == u"t") s.PendingWord = u"you";
  if (ending == u"mme") s.PendingWord = u"we";
  if (ending == u"tte") s.PendingWord = u"you";
}

// The word read as a simple past with the subject its person ending carries.
bool FinishAsPastOfPerson(State& s, std::u16string_view ending) {
  s.VerbForm = 1;
  PersonOf(s, ending);
  return true;
}

// The simple past behind word with one of the person endings given: the
// table's past, or it with a person ending.
bool VerbOfPastForm(State& s, const std::u16string& word,
                    std::initializer_list<std::u16string_view> endings) {
  const KeyText& table = s.VerbParadigms[2];
  for (std::u16string_view ending : endings) {
    if (!EndsWith(word, ending)) continue;
    const std::u16string stem = Left(word, Len(word) - Len(ending));
    if (!EndsWith(stem, u"i")) continue;
    // Added: a past form read through the past stem the verb table gives ("Istuin sohvalla koko päivän." gave "The seat on the sofa all day.", now "I sat on the sofa all day.").
    if (auto act90001 = Rule(s, kFiniteProc, 90001, [&] { return VerbOfPastStem(s, stem, table); })) {
      return FinishAsPastOfPerson(s, ending);
    }
    // Added: a past in -oi/-öi that no record of the verb table gives but the paradigm generator's rules do ("laitoin": laittaa, which was read as a noun).
    if (auto act90501 = Rule(s, kFiniteProc, 90501, [&] { return VerbOfGeneratedPast(s, stem); })) {
      return FinishAsPastOfPerson(s, ending);
    }
  }
  return false;
}

bool UsableFiniteKey(const std::u16string& word) {
  return Len(word) >= 3 && !Contains(word, u" ") && !Contains(word, u"-");
}

// The present behind word with one of the person endings given: the verb
// whose present stem, in either grade, is what the ending leaves ("tunnen"
// tuntea, "lähdemme" lähteä), with the person's subject.
bool VerbOfPresentForm(State& s, const std::u16string& word,
                       std::initializer_list<std::u16string_view> endings) {
  const KeyText& table = s.VerbParadigms[2];
  for (std::u16string_view ending : endings) {
    if (!EndsWith(word, ending) || Len(word) <= Len(ending) + 2) continue;
    // Added: a present form read through the present stem the verb table gives, with the person of its ending ("Me menemme kotiin." gave "We menemme home.", now "We go home.").
    if (auto act90004 = Rule(s, kFiniteProc, 90004, [&] {
          return VerbOfPresentStem(s, Left(word, Len(word) - Len(ending)), table);
        })) {
      s.VerbForm = 0;
      PersonOf(s, ending);
      return true;
    }
  }
  return false;
}

}  // namespace

bool FindVerbOfPastPersonForm(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (!UsableFiniteKey(word)) return false;
  return VerbOfPastForm(s, word, {u"n", u"t", u"mme", u"tte"});
}

bool FindVerbOfFiniteForm(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (!UsableFiniteKey(word)) return false;
  const KeyText& table = s.VerbParadigms[2];
  const auto cut = [&](long n) { return Left(word, Len(word) - n); };
  if (VerbOfPastForm(s, word, {u"", u"vat", u"v\u00E4t", u"n", u"t", u"mme", u"tte"})) return true;
  // The past passive ("kerrottiin" was told).
  if (auto act90002 = Rule(s, kFiniteProc, 90002, [&] {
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
  if (auto act90003 = Rule(s, kFiniteProc, 90003, [&] {
        return n > 3 && IsFinnishVowel(word[n - 1]) && word[n - 1] == word[n - 2] &&
               VerbOfPresentStem(s, cut(1), table);
      })) {
    s.VerbForm = 0;
    return true;
  }
  return VerbOfPresentForm(s, word, {u"vat", u"v\u00E4t", u"mme", u"tte", u"n", u"t"});
}

bool FindVerbOfPresentPersonForm(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (!UsableFiniteKey(word)) return false;
  return VerbOfPresentForm(s, word, {u"mme", u"tte", u"n", u"t"});
}

namespace {

// The forms of a verb whose stem contracts to -ene- that the word may end
// in, after the stem's "e": the letters they take, the person ending the
// generator's form is asked for, and whether the form is a past.
struct ContractedForm {
  std::u16string_view letters;
  std::u16string_view person;
  bool past;
};
constexpr ContractedForm kContractedForms[] = {
    {u"ni", u"", true},        {u"nivat", u"vat", true},  {u"niv\u00E4t", u"v\u00E4t", true},
    {u"nin", u"n", true},      {u"nit", u"t", true},      {u"nimme", u"mme", true},
    {u"nitte", u"tte", true},  {u"nee", u"", false},      {u"nevat", u"vat", false},
    {u"nev\u00E4t", u"v\u00E4t", false}, {u"nen", u"n", false}, {u"net", u"t", false},
    {u"nemme", u"mme", false}, {u"nette", u"tte", false},
};

// The strong consonants before a contracted stem's "e" and the weak ones
// the infinitive has in their place ("lämpe-" lämmetä, "selke-" seljetä,
// "pake-" paeta).
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 15> kContractedGrades = {{
    {u"kk", u"k"}, {u"pp", u"p"}, {u"tt", u"t"}, {u"nk", u"ng"}, {u"mp", u"mm"},
    {u"lt", u"ll"}, {u"nt", u"nn"}, {u"rt", u"rr"}, {u"lk", u"lj"}, {u"rk", u"rj"},
    {u"hk", u"hj"}, {u"t", u"d"}, {u"p", u"v"}, {u"k", u""}, {u"k", u"v"},
}};

// The infinitives whose contracted stem may be stem (which ends in "e"):
// the stem as it stands and in each weak grade, with -ta and -tä.
std::vector<std::u16string> ContractedInfinitives(const std::u16string& stem) {
  std::vector<std::u16string> stems{stem};
  const std::u16string body = Left(stem, Len(stem) - 1);
  for (const auto& [strong, weak] : kContractedGrades) {
    if (!EndsWith(body, strong) || Len(body) <= Len(strong)) continue;
    const std::u16string head = Left(body, Len(body) - Len(strong));
    // A "k" that goes leaves two vowels side by side ("pake-" pae-).
    if (weak.empty() && !IsFinnishVowel(head.back())) continue;
    stems.push_back(head + std::u16string(weak) + u"e");
  }
  std::vector<std::u16string> out;
  for (const std::u16string& shape : stems) {
    out.push_back(shape + u"ta");
    out.push_back(shape + u"t\u00E4");
  }
  return out;
}

}  // namespace

bool FindContractedVerbOfForm(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (!UsableFiniteKey(word)) return false;
  for (const ContractedForm& form : kContractedForms) {
    if (!EndsWith(word, form.letters) || Len(word) < Len(form.letters) + 3) continue;
    const std::u16string stem = Left(word, Len(word) - Len(form.letters));
    if (!EndsWith(stem, u"e")) continue;
    for (const std::u16string& infinitive : ContractedInfinitives(stem)) {
      Trial trial(s);
      if (!LookUpAs(s, infinitive, kClassVerb)) continue;
      const std::u16string generated = FromVerbParadigm(s, infinitive, [&](const std::u16string& base) {
        if (form.past) return base + Lower(PastWithEnding(s, form.person));
        return base + Lower(form.person.empty() ? PresentThirdSingular(s) : PresentWithEnding(s, form.person));
      });
      if (generated == word) {
        s.VerbForm = form.past ? 1 : 0;
        PersonOf(s, form.person);
        return true;
      }
      trial.Undo();
    }
  }
  return false;
}

namespace {

constexpr const char* kInflectedProc = "FindWordOfInflectedForm";

// The local cases and the English prepositions they are read as, back-vowel
// forms; the front-vowel ones are made from them.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 5> kLocalCases = {{
    {u"ssa", u"in"}, {u"sta", u"from"}, {u"lla", u"on"}, {u"lta", u"from"}, {u"lle", u"to"},
}};

// What a form of the paradigm says: its number and the preposition of its case.
struct FormReading {
  bool plural = false;
  std::u16string_view preposition;
  bool genitive = false;
};

// The reading of word when it is one of the forms the paradigm generator
// gives candidate: the nominative and partitive plural, the partitive
// singular, both illatives and the local cases on either stem.
std::optional<FormReading> ReadAsFormOf(State& s, const std::u16string& candidate, const std::u16string& word,
                                        bool before_possessive) {
  const int cut_count = s.CutCount;
  const auto endings = s.ParadigmEndings;
  std::u16string copy = candidate;
  BuildFinnishParadigm(s, kParadigmNoun, copy);
  const std::u16string stem = Lower(Left(copy, Len(copy) - s.CutCount));
  const auto form = [&](int slot) { return stem + Lower(s.ParadigmEndings[slot]); };
  std::optional<FormReading> out;
  if (ParadigmLeftWhole(s)) {
    // a word that takes no ending has no forms to read
  } else if (before_possessive && word == form(kStrongSingularSlot)) {
    out = FormReading{false, u""};
  } else if (word == form(3) || word == form(4) || word == form(9)) {
    out = FormReading{true, word == form(9) ? u"to" : u""};
  } else if (word == form(7)) {
    out = FormReading{false, u""};
  } else if (word == form(8)) {
    out = FormReading{false, u"to"};
  } else if (word == form(1)) {
    // The genitive singular on a stem of its own ("lyhyen" lyhyt, "ohuen"
    // ohut, "halvan" halpa), which the lookup's cut of "-n" does not reach.
    out = FormReading{false, u"", true};
  } else {
    for (const auto& [back, preposition] : kLocalCases) {
      for (const std::u16string& ending : {std::u16string(back), Front(back)}) {
        if (word == form(5) + ending) out = FormReading{false, preposition};
        if (word == form(6) + ending) out = FormReading{true, preposition};
      }
    }
  }
  s.CutCount = cut_count;
  s.ParadigmEndings = endings;
  return out;
}

// The singular stems a plural stem in -i may come from: "taloi" talo,
// "kissoi" kissa, "koiri" koira, "kivi" kive, "tehtai" tehtaa.
std::vector<std::u16string> SingularStemsOfPlural(const std::u16string& plural_stem) {
  std::vector<std::u16string> out;
  if (Len(plural_stem) < 3 || !EndsWith(plural_stem, u"i")) return out;
  const std::u16string base = Left(plural_stem, Len(plural_stem) - 1);
  const char16_t last = base.back();
  out.push_back(base);
  for (std::u16string_view vowel : {u"a", u"\u00E4", u"e"}) out.push_back(base + std::u16string(vowel));
  if (IsFinnishVowel(last)) out.push_back(base + last);
  if (last == u'o') out.push_back(Left(base, Len(base) - 1) + u"a");
  if (last == u'\u00F6') out.push_back(Left(base, Len(base) - 1) + u"\u00E4");
  return out;
}

// The singular stems (the genitive singular without its -n) that word's
// endings leave, each ending cut as it may stand.
std::vector<std::u16string> SingularStemsOf(const std::u16string& word) {
  std::vector<std::u16string> stems;
  const auto cut = [&](std::u16string_view ending) { return Left(word, Len(word) - Len(ending)); };
  const auto plural = [&](const std::u16string& plural_stem) {
    for (std::u16string& stem : SingularStemsOfPlural(plural_stem)) stems.push_back(std::move(stem));
  };
  for (const auto& [back, preposition] : kLocalCases) {
    for (const std::u16string& ending : {std::u16string(back), Front(back)}) {
      if (!EndsWith(word, ending)) continue;
      stems.push_back(cut(ending));
      plural(cut(ending));
    }
  }
  for (std::u16string_view ending : {u"a", u"\u00E4", u"ta", u"t\u00E4"}) {
    if (!EndsWith(word, ending)) continue;
    stems.push_back(cut(ending));
    plural(cut(ending));
  }
  for (std::u16string_view ending : {u"ja", u"j\u00E4"}) {
    if (EndsWith(word, ending)) plural(cut(ending) + u"i");
  }
  for (std::u16string_view ending : {u"hin", u"in", u"siin", u"seen"}) {
    if (EndsWith(word, ending)) plural(cut(ending));
  }
  if (EndsWith(word, u"t")) stems.push_back(cut(u"t"));
  const long n = Len(word);
  // A genitive singular, or the short illative of a long vowel.
  if (n > 3 && word[n - 1] == u'n' && IsFinnishVowel(word[n - 2])) stems.push_back(cut(u"n"));
  return stems;
}

}  // namespace

namespace {

// The forms of a -minen noun after its "mi-", with the prepositions of their
// cases, back-vowel forms; the front-vowel ones are made from them.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 18> kMinenForms = {{
    {u"nen", u""},     {u"sen", u""},      {u"sta", u""},      {u"set", u""},       {u"sia", u""},
    {u"seen", u"to"},  {u"siin", u"to"},   {u"sessa", u"in"},   {u"sissa", u"in"},
    {u"sesta", u"from"}, {u"sista", u"from"}, {u"sella", u"by"}, {u"silla", u"by"},
    {u"selle", u"to"}, {u"sille", u"to"},  {u"sena", u"as"},    {u"sesti", u""},
    {u"seksi", u""},
}};

// A -minen noun in any of its forms ("kuunteleminen", "viemistä",
// "viivästymisiä"): the verb whose present stem stands before "mi-", found
// through the verb table (kuuntele- kuunnella, vie- viedä, halpene- halveta),
// written as its -ing form.
bool VerbOfMinenNoun(State& s, const std::u16string& word, std::u16string_view& preposition) {
  for (const auto& [back, case_preposition] : kMinenForms) {
    for (const std::u16string& tail : {u"mi" + std::u16string(back), u"mi" + Front(back)}) {
      if (!EndsWith(word, tail) || Len(word) < Len(tail) + 2) continue;
      if (!VerbOfPresentStem(s, Left(word, Len(word) - Len(tail)), s.VerbParadigms[2])) return false;
      preposition = case_preposition;
      return true;
    }
  }
  return false;
}

// The forms of a present participle after its "-v-", with the prepositions
// of their cases, back-vowel forms; the front-vowel ones are made from them.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 20> kParticipleForms = {{
    {u"a", u""},       {u"an", u""},      {u"aa", u""},      {u"at", u""},
    {u"ia", u""},      {u"ien", u""},     {u"iin", u"to"},   {u"aan", u"to"},
    {u"assa", u"in"},  {u"issa", u"in"},  {u"asta", u"from"}, {u"ista", u"from"},
    {u"alla", u"on"},  {u"illa", u"on"},  {u"alle", u"to"},  {u"ille", u"to"},
    {u"alta", u"from"}, {u"ilta", u"from"}, {u"ana", u"as"},  {u"ina", u"as"},
}};

// A present participle in any of its forms ("osallistuvasta", "pyrkivien",
// "kattaviin"): the verb whose present stem stands before "-v-", found
// through the verb table in either grade, written as its -ing form.
bool VerbOfParticiple(State& s, const std::u16string& word, std::u16string_view& preposition) {
  for (const auto& [back, case_preposition] : kParticipleForms) {
    for (const std::u16string& tail : {u"v" + std::u16string(back), u"v" + Front(back)}) {
      if (!EndsWith(word, tail) || Len(word) < Len(tail) + 3) continue;
      const std::u16string stem = Left(word, Len(word) - Len(tail));
      if (!IsFinnishVowel(stem.back())) continue;
      if (!VerbOfPresentStem(s, stem, s.VerbParadigms[2])) return false;
      preposition = case_preposition;
      return true;
    }
  }
  return false;
}

}  // namespace

namespace {

// The readers of FindWordOfInflectedForm on word; before_possessive when a
// possessive suffix was cut from it, so that the strong singular stem the
// suffix goes on is a form too ("mallisto-nsa", "itse-si").
bool ReadInflected(State& s, const std::u16string& word, bool before_possessive) {
  if (Len(word) < 3) return false;
  // The verb found is written as its -ing form, a noun or a modifier, with
  // the preposition its case ending gives.
  const auto write_ing_form = [&](int word_class, std::u16string_view preposition) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    s.IngFormFlag = 0;
    s.CurrentClass = word_class;
    s.PluralFlag = 0;
    s.PendingWord = preposition;
    return true;
  };
  std::u16string_view minen_preposition;
  const bool minen = VerbOfMinenNoun(s, word, minen_preposition);
  // Added: an inflected -minen noun read as the -ing form of its verb ("Kuunteleminen on tärkeää." gave "Kuunteleminen is important.", now "Listening is important.").
  if (auto act90003 = Rule(s, kInflectedProc, 90003, [&] { return minen; })) return write_ing_form(kClassNoun, minen_preposition);
  std::u16string_view participle_preposition;
  const bool participle = VerbOfParticiple(s, word, participle_preposition);
  // Added: an inflected participle read as the -ing form of its verb, used as a modifier ("Ne ovat yllättäviä." gave "They are yllättäviä.", now "They are surprising.").
  if (auto act90004 = Rule(s, kInflectedProc, 90004, [&] { return participle; }))
    return write_ing_form(kClassModifier, participle_preposition);
  std::vector<std::u16string> tried;
  std::optional<FormReading> reading;
  const auto try_candidate = [&](const std::u16string& candidate) {
    // The engine's comparison, which looks at the lengths first.
    const auto same = [&](const std::u16string& earlier) { return earlier == candidate; };
    if (std::find_if(tried.begin(), tried.end(), same) != tried.end()) return false;
    tried.push_back(candidate);
    Trial trial(s);
    const bool found = LookUpAs(s, candidate, kClassNoun) || LookUpAs(s, candidate, kClassModifier);
    if (found) reading = ReadAsFormOf(s, candidate, word, before_possessive);
    if (found && reading) return true;
    trial.Undo();
    return false;
  };
  std::vector<std::u16string> stems = SingularStemsOf(word);
  if (before_possessive) stems.insert(stems.begin(), word);
  const auto find = [&] {
    for (const std::u16string& stem : stems) {
      if (Len(stem) < 2) continue;
      if (try_candidate(stem)) return true;
      for (const std::u16string& shape : NominativeShapes(stem + u"n")) {
        if (try_candidate(shape)) return true;
        for (const std::u16string& graded : Graded(shape)) {
          if (try_candidate(graded)) return true;
        }
      }
    }
    return false;
  };
  const bool found = find();
  // Added: a noun or modifier in a case or number read through the paradigm generator's endings ("Poika nukkuu sängyllä nyt." gave "The boy sleeps on the sängy now.", now "The boy sleeps on the bed now.").
  const RuleAct act90002 = Rule(s, kInflectedProc, 90002, [&] { return found; });
  if (!act90002) return false;
  s.setGenitive(0, 0);
  // Added: a genitive singular whose stem differs from its nominative is read as that word's genitive ("lyhyen tarinan": of a short story), where the word was kept as a name ("lyhye").
  if (auto act90001 = Rule(s, kInflectedProc, 90001, [&] { return reading->genitive; })) s.setGenitive(0, 1);
  s.PluralFlag = reading->plural ? 1 : 0;
  if (reading->plural && s.CurrentClass == kClassNoun) PluraliseEnglishNoun(s);
  s.PendingWord = reading->preposition;
  return true;
}

// The possessive suffixes: the persons' own, and the third person's
// lengthened vowel + n after a case ending ("lookista-an", "miehiä-än").
constexpr std::array<std::u16string_view, 8> kPossessiveSuffixes = {
    u"nsa", u"ns\u00E4", u"mme", u"nne", u"ni", u"si", u"an", u"\u00E4n",
};

}  // namespace

bool FindWordOfInflectedForm(State& s) {
  const std::u16string word = Lower(s.LookupKey);
  if (Len(word) < 5 || Contains(word, u" ") || Contains(word, u"-")) return false;
  if (ReadInflected(s, word, false)) return true;
  // A possessive suffix on a form the readers give ("mallistonsa",
  // "itseäsi", "lookistaan", "tekevänsä"); the owner is left to the context.
  for (std::u16string_view suffix : kPossessiveSuffixes) {
    if (!EndsWith(word, suffix) || Len(word) < Len(suffix) + 4) continue;
    const std::u16string rest = Left(word, Len(word) - Len(suffix));
    const bool lengthened = suffix.size() == 2 && suffix[1] == u'n';
    if (lengthened && rest.back() != suffix[0]) continue;
    const bool read = ReadInflected(s, rest, true);
    // Added: a possessive suffix cut off an inflected word, the rest read as an inflected word ("Pese kätesi." gave "Wash the kätesi.", now "Wash your hand.").
    if (auto act90005 = Rule(s, kInflectedProc, 90005, [&] { return read; })) {
      const std::u16string_view owner = suffix == u"ni"    ? u"my"
                                        : suffix == u"mme" ? u"our"
                                        : suffix == u"si" || suffix == u"nne" ? u"your"
                                                                             : u"";
      // Added: a first or second person's suffix names the owner ("kätesi": your hand, "vedessämme": in our water), which was dropped.
      if (auto act90501 = Rule(s, kInflectedProc, 90501, [&] { return !owner.empty(); })) {
        s.PendingWord = s.PendingWord.empty() ? std::u16string(owner)
                                              : s.PendingWord + u" " + std::u16string(owner);
      }
      return true;
    }
  }
  return false;
}

}  // namespace kelvor

namespace kelvor {

bool ReadFormOfUnknownWord(State& s) {
  const std::u16string key = s.LookupKey;
  for (bool (*reader)(State&) : {FindVerbOfPresentStem, FindVerbOfFiniteForm, AnalyseDegreeForm,
                                 FindWordOfInflectedForm}) {
    s.LookupKey = key;
    if (reader(s)) return true;
  }
  s.LookupKey = key;
  return false;
}

}  // namespace kelvor
