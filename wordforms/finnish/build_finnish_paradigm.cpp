// The frame of the Finnish paradigm generator: the entry steps, the two early
// exits, the choice between noun and verb mode, and the put-back of the
// current output slot.
#include "wordforms/finnish/build_finnish_paradigm.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/kept_results.h"
#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/finnish/paradigm_call.h"

namespace kelvor {

namespace paradigm {

namespace {

constexpr char16_t kUninflectedWords[] =
    u" kuka joka kunnon ainoa ja tai yli että kovin hyvin noin suurin yhtään yhtä vähän joskus"
    u" jotain eri paljon monta lähes melkein kohtaa pian liian joskus aina ";

// Adverbs, which take no case ending: the place adverbs that are already in
// a local case ("siellä", "alhaalla", "kotona"), the indeclinable ones
// ("myös", "pois", "takaisin", "ulos"), the degree words before an adjective
// ("liian", "melko", "erittäin"), the time and frequency adverbs ("nykyään",
// "usein", "joskus") and "yksin". A noun rule that would give them a genitive
// or a partitive leaves them as they are.
// The degree words and time adverbs from "liian" on are here for the readers of the list too: without them an opening adverb is read as a modifier ("Usein soitin äidille.": "The often player to the mother.") and takes an article ("Olen liian kiireinen.": "I am a too busy.").
constexpr char16_t kAdverbs[] =
    u" siellä täällä tuolla sieltä täältä sinne tänne alhaalla ylhäällä ulkona sisällä kotona"
    u" edessä takana muualla kaukana lähellä ylös alas pois myös takaisin jo vielä enää taas"
    u" edelleen uudestaan eniten enemmän kokonaan ikinä koskaan edes nyt heti juuri vain"
    u" aivan hyvin kyllä niin näin myöhemmin aiemmin aikaisemmin sitten ulos sisään yhdessä"
    u" ohi ympäri eteenpäin taaksepäin ainakin jopa yhä tänään huomenna eilen vuonna"
    u" käytännössä puolivälissä odotettavissa hukassa todella lopulta yhteensä ensin ei"
    u" naimisissa liian melko erittäin hieman varsin kovin"
    u" nykyään nykyisin usein aina joskus harvoin yleensä kauan äsken myöhään yksin ";

// Whether a word in "-n" is itself a form that takes no ending: the
// genitive of an "-inen" adjective, an adverb of degree ("erityisen",
// "äärimmäisen"), a word closed by the clitic "-kin" ("kukin", "joidenkin":
// the case goes before the clitic), an adverb in "-ttain" or "-ttäin"
// ("hiljattain", "osittain"), the superlative in "-isin" of an "-inen"
// adjective ("eteläisin", which the rows read as a noun like "avain"), or a
// phrase whose last word is an instructive in "-in" ("kasvavassa määrin").
bool IsUninflectedForm(const std::u16string& word) {
  const std::u16string lower = Lower(word);
  const size_t blank = lower.find_last_of(u' ');
  const std::u16string last = blank == std::u16string::npos ? lower : lower.substr(blank + 1);
  for (const char16_t* ending : {u"isen", u"kin", u"ttain", u"tt\u00e4in"}) {
    if (EndsWith(last, ending)) return true;
  }
  if (Len(last) > 6 && EndsWith(last, u"isin")) return true;
  return blank != std::u16string::npos && EndsWith(last, u"in");
}

bool IsCurrentSlot(const State& s, const std::u16string& word) {
  return s.TargetIndex >= 0 && s.TargetIndex < static_cast<int>(s.TargetTokens.size()) &&
         &word == &s.TargetTokens[static_cast<size_t>(s.TargetIndex)];
}

// Whether the word is the text of an output slot that a rule has marked as
// a genitive it built ("jotkutin", the genitive given to "jotkut", which the
// assembly writes "joidenkin"): a form already inflected. Callers pass the
// slot or a copy of its text; the nearest slot up to the current one that
// holds the text decides.
bool MarkedGenitiveSlot(const State& s, const std::u16string& word) {
  const int last = std::min(s.TargetIndex, static_cast<int>(s.TargetTokens.size()) - 1);
  for (int k = last; k >= 1; --k) {
    const std::u16string& slot = s.TargetTokens[static_cast<size_t>(k)];
    if (&word == &slot || word == slot) return GetMarkAt(s, k) == kMarkGenitive;
  }
  return false;
}

std::u16string CurrentSlotText(const State& s) {
  if (s.TargetIndex < 0 || s.TargetIndex >= static_cast<int>(s.TargetTokens.size())) return {};
  return s.TargetTokens[static_cast<size_t>(s.TargetIndex)];
}

}  // namespace

void PutBack(ParadigmCall& c) {
  State& s = c.s;
  if (!c.word_is_current) {
    // Only an earlier "joka" rewrite can have touched the current slot.
    s.setSlotAt(s.TargetIndex, c.saved);
    return;
  }
  if (c.word == c.saved) return;
  const std::u16string& restored = c.saved;
  const long length = Len(c.word);
  if (s.CutCount <= length) {
    const std::u16string stem = c.word.substr(0, static_cast<size_t>(length - s.CutCount));
    size_t p = 0;
    while (p < stem.size() && p < restored.size() && stem[p] == restored[p]) ++p;
    const std::u16string rest = stem.substr(p);
    s.CutCount = static_cast<int>(restored.size() - p);
    for (int k = 1; k <= 10; ++k) s.ParadigmEndings[static_cast<size_t>(k)].insert(0, rest);
  }
  c.word = restored;
}

namespace {

void BuildAfresh(State& s, int mode, std::u16string& word) {
  s.ParadigmEndings = {};
  s.CutCount = 0;
  ParadigmCall c{s, mode, word, CurrentSlotText(s), IsCurrentSlot(s, word)};

  // Words that stay as they are, read in the current output slot.
  const bool slot_uninflected = InWordList(kUninflectedWords, c.saved);
  const bool word_uninflected = InWordList(kUninflectedWords, word);
  // Departs from 101 where a caller inflects another slot's word: the word passed is tested, not the current slot ("carbohydrates, which": the slot "joka" left "hiilihydraatti" without its plural ending, "his dropped catch" gave "saalisnsa"; with the word, "hiilihydraatit", "saaliinsa").
  if (auto act90016 = Rule(s, kProc, 90016, [&] {
        return !c.word_is_current && slot_uninflected != word_uninflected;
      })) {
    if (word_uninflected) return;
  } else if (auto act101 = Rule(s, kProc, 101, [&] { return slot_uninflected; })) {
    return;
  }
  // Added: an adverb, or a phrase that ends in one ("viime vuonna"), is left whole in noun mode: the noun rows put case endings on it ("kotonassa").
  if (auto act90004 = Rule(s, kProc, 90004, [&] {
        if (mode != kParadigmNoun) return false;
        const std::u16string lower = Lower(word);
        const size_t blank = lower.find_last_of(u' ');
        return InWordList(kAdverbs, blank == std::u16string::npos ? lower : lower.substr(blank + 1));
      }))
    return;
  // A singular adjective in "-n" other than "-nen" ("oman") keeps its form.
  const bool singular_adjective_in_n = EndsWith(word, u"n") && !EndsWith(word, u"nen") &&
                                       mode == kParadigmNoun && s.PluralFlag == 0 &&
                                       s.CurrentClass == kClassModifier;
  // Departs from 102 for another slot's word, or a copy of the current one, that is no form of its own: the class and number tested are the current word's, so they say nothing of it ("at seven" gave "seitsemän" for "seitsemältä" and "Did they find the key?" "avain" for "avaimen"); a word that is itself uninflected ("recently" "hiljattain", not "hiljattaimesta") keeps the exit.
  if (auto act90017 = Rule(s, kProc, 90017, [&] {
        return singular_adjective_in_n && !c.word_is_current && !IsUninflectedForm(word) &&
               !MarkedGenitiveSlot(s, word);
      })) {
  } else if (auto act102 = Rule(s, kProc, 102, [&] { return singular_adjective_in_n; })) {
    return;
  }
  if (WholeWordLayer(c)) {
    StrongPresentEndings(c);
    if (mode == kParadigmNoun) NounGradeStems(c, true);
    return;
  }
  // Departs from the noun rows for an English name, which keeps its written stem: the rows keyed on its last letters gave it a Finnish word's gradation and stem ("Brian's car is red." gave "Briamen auto", "Thomas" "Thopaan", "Princeton's" "Princettoman"; now "Brianin", "Thomasin", "Princetonin").
  if (auto act90019 = Rule(s, kProc, 90019, [&] {
        return mode == kParadigmNoun && IsEnglishNameHere(s, word);
      })) {
    EnglishNameEndings(c);
    return;
  }
  if (mode == kParadigmNoun) {
    NounTableEndings(c);
    NounOverrideRules(c);
    const bool from_row = c.found != 0 || !c.s.ParadigmEndings[1].empty();
    CloseNounMode(c);
    NounGradeStems(c, from_row);
    return;
  }
  VerbMode(c);
}

// A paradigm built while a ParadigmReuse lives: what it left, and the rules
// that fired on the way (recorded only while rules are traced or counted).
// The endings, and after them the word where the build rewrote it, are kept
// one after another in one text; a build whose texts are longer than
// kMaxKeptLength altogether is not kept.
constexpr size_t kMaxKeptLength = 255;

struct Built {
  std::u16string texts;
  std::array<unsigned char, 13> ends{};
  bool word_is_current = false;
  bool rewritten = false;
  // Reused since the kept builds were last thinned.
  bool reused = false;
  int cut_count = 0;
  unsigned long out_of_range = 0;
  std::vector<std::pair<const char*, int>> fired;

  std::u16string_view Text(size_t k) const {
    return std::u16string_view(texts).substr(ends[k], ends[k + 1] - ends[k]);
  }
};

// The builds kept, keyed by the mode and the state they read (one
// character) followed by the word. At kMaxKept they are thinned to those
// reused since the last thinning (the common words of the text), or emptied
// when those are still too many; this bounds the memory of a long run.
constexpr size_t kMaxKept = 2048;

struct BuiltParadigmReuse {
  const State* state = nullptr;
  int depth = 0;
  std::unordered_map<std::u16string, Built> kept;
  std::u16string key;
};

thread_local BuiltParadigmReuse reuse;

// What a build reads of the state besides the word and the mode: whether
// there is a current output slot (the put-back writes it), the class and
// number test of the "-n" adjectives (only for the current slot's own word
// in noun mode), the plural test of the verb rules and what the rules for
// another slot's word read of the current one, and whether the word is a
// name of the English sentence (which keeps its written stem). Whether the word is
// the current slot itself matters to the put-back alone: it is kept with
// the build.
char16_t ReadState(State& s, int mode, const std::u16string& word, bool word_is_current) {
  const bool in_range =
      s.TargetIndex >= 0 && s.TargetIndex < static_cast<int>(s.TargetTokens.size());
  const bool singular_modifier = mode == kParadigmNoun && word_is_current &&
                                 s.PluralFlag == 0 && s.CurrentClass == kClassModifier;
  const bool plural_verb = mode == kParadigmVerb && s.PluralFlag > 0;
  // What decides whether the rules for another slot's word fire: the
  // current slot's text on the list of uninflected words, and the class and
  // number of the current word.
  const bool uninflected_slot = InWordList(kUninflectedWords, CurrentSlotText(s));
  const bool other_slot_beside_modifier = mode == kParadigmNoun && !word_is_current &&
                                          s.PluralFlag == 0 && s.CurrentClass == kClassModifier;
  // And whether the word is a slot marked as a genitive it already is.
  const bool marked_genitive = other_slot_beside_modifier && MarkedGenitiveSlot(s, word);
  const bool english_name = mode == kParadigmNoun && IsEnglishNameHere(s, word);
  return static_cast<char16_t>(mode | (in_range ? 8 : 0) | (singular_modifier ? 16 : 0) |
                               (plural_verb ? 32 : 0) | (uninflected_slot ? 64 : 0) |
                               (other_slot_beside_modifier ? 128 : 0) |
                               (marked_genitive ? 256 : 0) | (english_name ? 512 : 0));
}

// The "joka" rule rewrites every earlier slot that holds the word, which
// the state read above does not cover: such words are always built afresh.
bool MayRewriteOtherSlots(std::u16string_view word) {
  return Contains(LowerCased(word), u"joka");
}

// Builds and keeps what the build left under r.key.
void BuildAndKeep(BuiltParadigmReuse& r, State& s, int mode, std::u16string& word,
                  bool word_is_current) {
  const std::u16string slot = CurrentSlotText(s);
  std::vector<std::pair<const char*, int>> fired;
  const unsigned long out_of_range_before = OutOfRangeCount();
  if (s.RuleTrace || RuleCountingOn()) {
    auto trace = std::move(s.RuleTrace);
    s.RuleTrace = [&](const RuleFiring& f) {
      fired.emplace_back(f.procedure, f.rule);
      if (trace) trace(f);
    };
    BuildAfresh(s, mode, word);
    s.RuleTrace = std::move(trace);
  } else {
    BuildAfresh(s, mode, word);
  }
  // A build that left the current slot other than it found it, when that
  // slot is not the word itself, is not kept.
  if (!word_is_current && CurrentSlotText(s) != slot) return;
  const bool rewritten = word != std::u16string_view(r.key).substr(1);
  size_t length = rewritten ? word.size() : 0;
  for (const std::u16string& ending : s.ParadigmEndings) length += ending.size();
  if (length > kMaxKeptLength) return;
  ThinKeptResults(r.kept, kMaxKept);
  Built& b = r.kept[r.key];
  b.reused = false;
  b.texts.clear();
  for (size_t k = 0; k < s.ParadigmEndings.size(); ++k) {
    b.texts += s.ParadigmEndings[k];
    b.ends[k + 1] = static_cast<unsigned char>(b.texts.size());
  }
  if (rewritten) b.texts += word;
  b.ends[12] = static_cast<unsigned char>(b.texts.size());
  b.cut_count = s.CutCount;
  b.word_is_current = word_is_current;
  b.rewritten = rewritten;
  b.fired = std::move(fired);
  b.out_of_range = OutOfRangeCount() - out_of_range_before;
}

}  // namespace

}  // namespace paradigm

ParadigmReuse::ParadigmReuse(State& s) : s_(s) {
  paradigm::BuiltParadigmReuse& r = paradigm::reuse;
  if (r.depth++ == 0 || r.state != &s) {
    r.state = &s;
    r.kept.clear();
  }
}

ParadigmReuse::~ParadigmReuse() {
  paradigm::BuiltParadigmReuse& r = paradigm::reuse;
  if (--r.depth == 0 || r.state != &s_) r.kept.clear();
}

void BuildFinnishParadigm(State& s, int mode, std::u16string& word) {
  using namespace paradigm;
  s.PumpEvents();
  BuiltParadigmReuse& r = reuse;
  if (r.depth == 0 || r.state != &s) {
    BuildAfresh(s, mode, word);
    return;
  }
  const bool word_is_current = IsCurrentSlot(s, word);
  r.key.assign(1, ReadState(s, mode, word, word_is_current));
  r.key += word;
  const auto found = r.kept.find(r.key);
  if (found != r.kept.end()) {
    const Built& b = found->second;
    // A build of another slot's word that did not rewrite it is the build
    // of the current slot's too: the put-back then has nothing to move. The
    // rewrites only shorten the word ("joka" aside), so a word that came
    // out as it went in was not rewritten. A build of the current slot's
    // word says nothing of that: the put-back gave the slot its text back.
    if (b.word_is_current == word_is_current || (!b.word_is_current && !b.rewritten)) {
      for (const auto& [procedure, number] : b.fired) NoteReusedRule(s, procedure, number);
      for (unsigned long k = 0; k < b.out_of_range; ++k) NoteOutOfRange();
      for (size_t k = 0; k < s.ParadigmEndings.size(); ++k) s.ParadigmEndings[k].assign(b.Text(k));
      s.CutCount = b.cut_count;
      if (b.rewritten) word.assign(b.Text(11));
      found->second.reused = true;
      return;
    }
  }
  if (MayRewriteOtherSlots(word)) {
    BuildAfresh(s, mode, word);
    return;
  }
  BuildAndKeep(r, s, mode, word, word_is_current);
}

bool ParadigmLeftWhole(const State& s) {
  if (s.CutCount != 0) return false;
  for (int k = 1; k <= 9; ++k)
    if (!s.ParadigmEndings[static_cast<size_t>(k)].empty()) return false;
  return true;
}

std::u16string PresentWithEnding(const State& s, std::u16string_view ending) {
  const std::u16string& strong = s.ParadigmEndings[kStrongPresentSlot];
  const bool strong_grade =
      !ending.empty() && (ending[0] == u'v' || (ending[0] == u'm' && !StartsWith(ending, u"mm")));
  return (strong_grade && !strong.empty() ? strong : s.ParadigmEndings[1]) + std::u16string(ending);
}

std::u16string PresentThirdSingular(const State& s) {
  const std::u16string& third = s.ParadigmEndings[kThirdSingularSlot];
  if (!third.empty()) return third;
  // A verb the generator gave no third person: the stem's vowel doubled.
  return s.ParadigmEndings[1] + Right(s.ParadigmEndings[1], 1);
}

std::u16string PastWithEnding(const State& s, std::u16string_view ending) {
  const std::u16string& past = s.ParadigmEndings[2];
  const bool weak_person = ending == u"n" || ending == u"t" || ending == u"mme" ||
                           ending == u"tte";
  const std::u16string& strong = s.ParadigmEndings[kStrongPresentSlot];
  const std::u16string& weak = s.ParadigmEndings[1];
  if (!weak_person || strong.empty() || weak.empty() || strong == weak)
    return past + std::u16string(ending);
  // The two present stems without their last vowel give the consonants that
  // alternate ("kert-"/"kerr-", "tek-"/"te-"); a past built on the strong
  // ones takes the weak ones in their place.
  const std::u16string strong_part = Left(strong, Len(strong) - 1);
  const std::u16string weak_part = Left(weak, Len(weak) - 1);
  if (!StartsWith(past, strong_part) || Len(past) <= Len(strong_part))
    return past + std::u16string(ending);
  return weak_part + past.substr(strong_part.size()) + std::u16string(ending);
}

std::u16string PresentPassive(const State& s) {
  const std::u16string& passive = s.ParadigmEndings[kPresentPassiveSlot];
  if (!passive.empty()) return passive;
  // A verb the generator gave none: the past passive's "iin" made "aan".
  std::u16string past = s.ParadigmEndings[6];
  if (EndsWith(past, u"iin")) {
    const char16_t vowel = HarmonyVowel(past);
    past = Left(past, Len(past) - 3) + vowel + vowel + u"n";
  }
  return past;
}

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

bool IsFinnishAdverb(std::u16string_view lower_word) {
  return InWordList(paradigm::kAdverbs, lower_word);
}

}  // namespace kelvor
