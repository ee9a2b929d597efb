// The frame of the Finnish paradigm generator: the entry steps, the two early
// exits, the choice between noun and verb mode, and the put-back of the
// current output slot.
#include "wordforms/finnish/build_finnish_paradigm.h"

#include <algorithm>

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
// a local case ("siellä", "alhaalla", "kotona") and the indeclinable ones
// ("myös", "pois", "takaisin", "ulos"). A noun rule that would give them a genitive
// or a partitive leaves them as they are.
constexpr char16_t kAdverbs[] =
    u" siellä täällä tuolla sieltä täältä sinne tänne alhaalla ylhäällä ulkona sisällä kotona"
    u" edessä takana muualla kaukana lähellä ylös alas pois myös takaisin jo vielä enää taas"
    u" edelleen uudestaan eniten enemmän kokonaan ikinä koskaan edes nyt heti juuri vain"
    u" aivan hyvin kyllä niin näin myöhemmin aiemmin aikaisemmin sitten ulos sisään yhdessä"
    u" ohi ympäri eteenpäin taaksepäin ainakin jopa yhä tänään huomenna eilen vuonna"
    u" käytännössä puolivälissä odotettavissa hukassa todella lopulta yhteensä ensin ei"
    u" naimisissa ";

bool IsCurrentSlot(const State& s, const std::u16string& word) {
  return s.TargetIndex >= 0 && s.TargetIndex < static_cast<int>(s.TargetTokens.size()) &&
         &word == &s.TargetTokens[static_cast<size_t>(s.TargetIndex)];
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

}  // namespace paradigm

void BuildFinnishParadigm(State& s, int mode, std::u16string& word) {
  using namespace paradigm;
  s.PumpEvents();
  s.ParadigmEndings = {};
  s.CutCount = 0;
  ParadigmCall c{s, mode, word, CurrentSlotText(s), IsCurrentSlot(s, word)};

  // Words that stay as they are.
  if (Rule(s, kProc, 101, [&] { return InWordList(kUninflectedWords, word); })) return;
  // (A phrase that ends in one, "viime vuonna", is left whole too.)
  if (Rule(s, kProc, 108, [&] {
        if (mode != kParadigmNoun) return false;
        const std::u16string lower = Lower(word);
        const size_t blank = lower.find_last_of(u' ');
        return InWordList(kAdverbs, blank == std::u16string::npos ? lower : lower.substr(blank + 1));
      }))
    return;
  // A singular adjective in "-n" other than "-nen" ("oman") keeps its form;
  // the class and number tested are the current word's, so only for it.
  if (Rule(s, kProc, 102, [&] {
        return c.word_is_current && EndsWith(word, u"n") && !EndsWith(word, u"nen") &&
               mode == kParadigmNoun && s.PluralFlag == 0 && s.CurrentClass == kClassModifier;
      })) {
    return;
  }
  if (WholeWordLayer(c)) {
    StrongPresentEndings(c);
    if (mode == kParadigmNoun) NounGradeStems(c, true);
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

}  // namespace kelvor
