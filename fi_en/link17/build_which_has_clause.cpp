// The "which has" clause after two nouns, and the reordering of a noun and a
// prepositional phrase before it. A test this sub-rule cannot evaluate (a
// slot or mark before the sentence) is false.
#include "fi_en/link17/link17_rules.h"
#include "state/finish.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "BuildWhichHasClause";


// A genitive noun after a verb, a noun and a "to have" phrase: the noun, the
// phrase rebuilt as "which has"/"which have" and the earlier noun become one
// slot coded "88".
Finish WhichHasClause(State& s) {
  std::u16string relative = u"which has";
  if (s.PluralFlag > 0) {
    MatchCapitalisationAndPlural(s);
    relative = u"which have";
  }
  s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"to have", relative));
  const std::u16string article = fien::ArticleForSlot(s, 0);
  s.setSlot(-4, article + u" " + Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
  s.TargetIndex -= 4;
  DropLastCode(s);
  DropLastCode(s);
  AppendCode(s, kCodeAbsorbed);
  ClearMarks(s, s.TargetIndex - 4, 2);
  return Finish::kHandled;
}

// A noun moved in front of the prepositional phrase before it; the current
// word goes on at the slot the noun left, after a comma.
void NounBeforePhrase(State& s) {
  const std::u16string current = Cur(s);
  s.setSlot(-4, s.slot(-2) + u" " + s.slot(-4));
  s.TargetIndex -= 2;
  SetCur(s, current);
  s.setSlot(-1, u", ");
  DropLastCode(s);
  DropLastCode(s);
  AppendCode(s, kCodeAbsorbed);
  ClearMarks(s, s.TargetIndex - 2, 2);
}

// A modifier with a pending word after a genitive: the owner takes the
// English genitive and the phrase is finished with a preposition mark.
Finish PossessiveBeforeModifier(State& s) {
  const std::u16string article = BeginsWithCapital(Cur(s)) ? u"" : u"the ";
  const std::u16string ending = s.PreviousPluralFlag == 0 ? u"'s " : u"' ";
  if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
  s.setSlot(-2, s.PendingWord + u" " + article + s.slot(-2) + ending + Cur(s));
  s.TargetIndex -= 2;
  s.setGenitive(0, 0);
  SetCodeRel(s, 0, u"01");
  SetMarkRel(s, 0, kMarkPreposition);
  return Finish::kHandled;
}

}  // namespace

Finish BuildWhichHasClause(State& s) {
  if (s.TargetIndex < 5) return Finish::kGoOn;
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return CodesEnd(s, u"030101") && s.genitive(0) > 0 &&
               StartsWith(s.slot(-2), u"to have ");
      })) {
    return WhichHasClause(s);
  }
  if (auto act3 = Rule(s, kProc, 3, [&] {
        return s.slot(-1) != u" " && CodesEnd(s, u"0101") && s.mark(-4, 4) == u"pr  ";
      })) {
    const std::u16string first = s.slot(-4);
    s.setSlot(-4, s.slot(-2));
    s.setSlot(-2, first);
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
    ClearMarks(s, s.TargetIndex - 4, 2);
    return Finish::kGoOn;
  }
  if (s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.genitive(0) == 0)
    return Finish::kGoOn;
  if (auto act5 = Rule(s, kProc, 5,
           [&] { return CodesEnd(s, u"0101") && s.mark(-4, 4) == u"pr  "; })) {
    NounBeforePhrase(s);
    return Finish::kGoOn;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return !s.PendingWord.empty() && s.CurrentClass == kClassModifier &&
               s.genitive(-2) > 0;
      }))
    return PossessiveBeforeModifier(s);
  return Finish::kGoOn;
}

}  // namespace kelvor
