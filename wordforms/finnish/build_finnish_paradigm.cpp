// The frame of the Finnish paradigm generator: the entry steps, the two early
// exits, the choice between noun and verb mode, and the put-back of the
// current output slot.
#include "wordforms/finnish/build_finnish_paradigm.h"

#include <algorithm>

#include "core/ustr.h"
#include "state/rule.h"
#include "wordforms/finnish/paradigm_call.h"

namespace kelvor {

namespace paradigm {

namespace {

constexpr std::u16string_view kUninflectedWords =
    u" kuka joka kunnon ainoa ja tai yli että kovin hyvin noin suurin yhtään yhtä vähän joskus"
    u" jotain eri paljon monta lähes melkein kohtaa pian liian joskus aina ";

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
    for (int k = 1; k <= 9; ++k) s.ParadigmEndings[static_cast<size_t>(k)].insert(0, rest);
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
  // A singular adjective in "-n" other than "-nen" ("oman") keeps its form;
  // the class and number tested are the current word's, so only for it.
  if (Rule(s, kProc, 102, [&] {
        return c.word_is_current && EndsWith(word, u"n") && !EndsWith(word, u"nen") &&
               mode == kParadigmNoun && s.PluralFlag == 0 && s.CurrentClass == 5;
      })) {
    return;
  }
  if (WholeWordLayer(c)) return;
  if (mode == kParadigmNoun) {
    NounTableEndings(c);
    NounOverrideRules(c);
    CloseNounMode(c);
    return;
  }
  VerbMode(c);
}

}  // namespace kelvor
