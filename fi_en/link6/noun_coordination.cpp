// The noun coordination that link 6 calls: a noun before "ja"/"tai" takes
// " and"/" or" and the conjunction is consumed, a noun after a written
// conjunction is merged into it, and two prepositional phrases around "and"
// or "or" are joined into one ("in the house and in the garden").
#include <string>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link6/link6_actions.h"
#include "fi_en/link6/link6_rules.h"
#include "state/finish.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "TranslateNounCoordination";

// The noun takes the conjunction that follows it in the source: its plural,
// its pending preposition, its genitive mark and the English conjunction;
// the conjunction is consumed and the word finished.
Finish Link6TakeConjunction(State& s, std::u16string_view conjunction) {
  using namespace fien;
  if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
  if (!s.PendingWord.empty()) SetCur(s, s.PendingWord + u" " + Cur(s));
  if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
  SetCur(s, Cur(s) + std::u16string(conjunction));
  s.SourceIndex += 2;
  AppendCode(s, u"01");
  return Finish::kHandled;
}

}  // namespace

Finish TranslateNounCoordination(State& s) {
  using namespace fien;
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.PluralFlag > 0 && BeginsWithCapital(s.slot(-2));
      })) {
    PluraliseEnglishNoun(s);
    s.PluralFlag = 0;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return IsNounClass(s.CurrentClass) && s.token(2) == u"ja"; })) {
    return Link6TakeConjunction(s, u" and");
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return IsNounClass(s.CurrentClass) && s.token(2) == u"tai"; })) {
    return Link6TakeConjunction(s, u" or");
  }
  if (auto act4 = Rule(s, kProc, 4, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               (EndsWith(s.slot(-2), u" or") || EndsWith(s.slot(-2), u" and"));
      })) {
    // The merged slot is the current word and still needs its code.
    const int genitive = s.genitive(0);
    s.setGenitive(0, 0);
    MergeWithBlank(s);
    s.setGenitive(0, genitive);
  }
  const RuleScope acts5(s);
  // Two prepositional phrases: the conjunction joins the first, and when
  // both open with the same preposition the second joins them too. The
  // first word of the phrase is probed as a whole case preposition, so
  // "with", "from" and the other unpadded ones join as well.
  if (!Rule(s, kProc, 5, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass == kClassOther &&
               IsEntryOf(u" and or ", s.slot(-2)) && OpensWithCasePreposition(s, Cur(s));
      }))
    return Finish::kGoOn;
  const std::u16string phrase = Cur(s);
  const std::u16string opening = FirstWordWithBlank(phrase);
  s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2));
  s.TargetIndex -= 2;
  DropLastCode(s);
  SetCur(s, phrase);
  if (!StartsWith(s.slot(-2), opening)) return Finish::kGoOn;
  // The join's own answer does not matter: the word is finished either way.
  LinkToPreviousWord(s);
  if (WordFinished(s)) return Finish::kHandled;
  MatchCapitalisationAndPlural(s);
  FoldWithBlank(s);
  return Finish::kHandled;
}

}  // namespace kelvor
