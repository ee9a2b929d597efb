// Do-support around a held phrase verb: "does"/"do" made to agree with the
// noun after it, the noun given "the" inside the clause or the held verb at
// the clause's end, or the held verb placed after the previous word.
#include <string>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link4/link4_rules.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "AgreeDoAuxiliary";


void PlaceHeldVerbAfterPrevious(State& s) {
  s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
  s.HeldPhraseVerb.clear();
  s.HeldVerb.clear();
}

}  // namespace

Finish AgreeDoAuxiliary(State& s) {
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return !s.HeldPhraseVerb.empty() && s.CurrentClass < kClassVerb &&
               InWordList(u" do does did ", s.slot(-2));
      })) {
    // "does" + "dog" + "bark": "does the dog bark".
    s.setSlot(-2, s.PluralFlag == 0 ? u"does" : u"do");
    const std::u16string article = BeginsWithCapital(s.TypedWord) ? u"" : u"the ";
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    MatchCapitalisationAndPlural(s);
    if (!InRange([&] { return s.token(1) == u" "; })) {
      SetCur(s, Cur(s) + u" " + s.HeldPhraseVerb);
      s.HeldPhraseVerb.clear();
      s.HeldVerb.clear();
    } else {
      SetCur(s, article + Cur(s));
    }
    AppendCode(s, u"01");
    return Finish::kHandled;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return !s.HeldPhraseVerb.empty() && s.TargetIndex > 2 && s.CurrentClass > kClassName;
      })) {
    PlaceHeldVerbAfterPrevious(s);
    SetCodeRel(s, -2, kCodeAbsorbed);
    return Finish::kGoOn;
  }
  if (!InRange([&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() && s.CurrentClass < kClassVerb;
      }))
    return Finish::kGoOn;
  if (auto act3 = Rule(s, kProc, 3, [&] { return s.slot(-1) == u" "; })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    return Finish::kHandled;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return s.slot(-1) != u" "; })) PlaceHeldVerbAfterPrevious(s);
  return Finish::kGoOn;
}

}  // namespace kelvor
