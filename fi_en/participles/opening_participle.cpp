// A noun and a participle that open the sentence, before a current noun:
// "the <noun> which <participle> <first noun>", followed by a comma. On the
// way, the second word of a capitalised name is looked ahead and joined.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/participles/participle_clause.h"
#include "fi_en/participles/participle_steps.h"
#include "finnish/analyser/analyse_word_form.h"
#include "lexicon/lookup.h"
#include "state/finish.h"
#include "state/trial.h"

namespace kelvor {

using namespace fien;

namespace {

constexpr const char* P = "RewriteOpeningParticiple";

bool NounAfterOpeningParticiple(const State& s) {
  return CodesAre(s, u"0103") && GetMarkAt(s, 1, 4) == u"  pp" && PlainNoun(s);
}

// The next source word, a capitalised one, joins a capitalised word carried
// over untranslated when the dictionary or the analysis knows it; a reading
// with a pending word or a genitive is refused and leaves no trace.
void JoinSecondWordOfName(State& s) {
  const RuleScope acts2(s);
  if (!Rule(s, P, 2, [&] {
        return s.SourceIndex + 2 <= s.SourceTokenCount && CodesEnd(s, u"0103") &&
               LowerIs(s.token(0), Cur(s)) && s.token(1) == u" " && BeginsWithCapital(s.token(0)) &&
               BeginsWithCapital(s.token(2));
      })) {
    return;
  }
  const int current = s.TargetIndex;
  Trial trial(s);
  s.LookupKey = Lower(s.token(2));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0) {
    s.AnalyserWord = s.LookupKey;
    WordFormRules3(s);
  }
  if (s.FoundFlag == 0) return;
  if (s.TargetIndex != current + 1 || !s.PendingWord.empty() || s.genitiveAt(s.TargetIndex) > 0) {
    trial.Undo();
    return;
  }
  MatchCapitalisationAndPlural(s);
  s.setSlotAt(current, s.slotAt(current) + u" " + s.slot(0));
  s.TargetIndex = current;
  s.SourceIndex += 2;
}

}  // namespace

Finish RewriteOpeningParticiple(State& s) {
  if (auto act1 = Rule(s, P, 1, [&] { return NounAfterOpeningParticiple(s); })) {
    const std::u16string article = BeginsWithCapital(Cur(s)) ? u"" : u"the ";
    s.setSlot(-4, article + Cur(s) + u" which " + s.slot(-2) + u" " + s.slot(-4));
    CommaInSeparator(s);
    s.TargetIndex -= 4;
    s.CodeString = std::u16string(kCodeAbsorbed);
    return Finish::kHandled;
  }
  JoinSecondWordOfName(s);
  if (auto act3 = Rule(s, P, 3, [&] { return NounAfterOpeningParticiple(s); })) {
    if (!HoldsBlank(s.slot(-2))) s.setSlot(-2, u"has " + s.slot(-2));
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
