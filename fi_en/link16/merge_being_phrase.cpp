// An attribute phrase "<prepositional phrase> being <head>" becomes "<head>
// <prepositional phrase>": "in the house being people" gives "people in the
// house". While the head still grows (a noun after its first noun or
// modifier) the new word only joins it; the reordering happens at the end of
// the phrase (a separator other than a blank) or before a word that is no
// noun.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link16/link16_rules.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kMergeBeingPhraseProc;

// The phrase marked "pr" `back` slots back is followed by a slot that is
// exactly "being".
bool BeingAfterPhrase(const State& s, int back) {
  return s.mark(-back) == kMarkPreposition && s.slot(-back + 2) == u"being";
}

// The head in slot 0 goes in front of the phrase two slots back; the head's
// and the "being" slot are emptied and coded absorbed. A current word that
// still had no code of its own gets "88" for its emptied slot.
Finish MoveHeadInFront(State& s) {
  s.setSlot(-4, Cur(s) + u" " + s.slot(-4));
  SetCur(s, u"");
  s.setSlot(-2, u"");
  SetCodeRel(s, -4, u"8888");
  if (!WordFinished(s)) AppendCode(s, kCodeAbsorbed);
  return Finish::kHandled;
}

// The current noun joins the head in slot -2; the joined slot is the current
// slot and keeps the head's code.
void JoinHead(State& s) {
  MatchCapitalisationAndPlural(s);
  s.PluralFlag = 0;
  FoldWithSeparator(s);
}

}  // namespace

Finish MergeBeingPhrase(State& s) {
  if (auto act1 = Rule(s, kProc, 1,
           [&] { return CodesEnd(s, u"0188") && s.token(1) != u" " && BeingAfterPhrase(s, 4); })) {
    return MoveHeadInFront(s);
  }
  const auto noun_after_being = [&](std::u16string_view codes) {
    return CodesEnd(s, codes) && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
           BeingAfterPhrase(s, 6);
  };
  if (auto act2 = Rule(s, kProc, 2, [&] { return noun_after_being(u"018801"); })) {
    JoinHead(s);
    if (s.token(1) == u" ") return Finish::kHandled;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return noun_after_being(u"018805"); })) {
    JoinHead(s);
    SetCodeRel(s, 0, u"01");
    if (s.token(1) == u" ") return Finish::kHandled;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] {
        return CodesEnd(s, u"018801") && s.CurrentClass > kClassName && BeingAfterPhrase(s, 6);
      })) {
    s.setSlot(-6, s.slot(-2) + u" " + s.slot(-6));
    s.setSlot(-2, u"");
    s.setSlot(-4, u"");
    SetCodeRel(s, -6, u"888888");
    return Finish::kGoOn;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return CodesEnd(s, u"018801") && BeingAfterPhrase(s, 4); }))
    return MoveHeadInFront(s);
  return Finish::kGoOn;
}

}  // namespace kelvor::fien
