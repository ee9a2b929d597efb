// Link 17's sixth group, first half: negated perfects, -tta participles
// before a noun, genitive modifiers after a genitive, verbs after a word with
// an apostrophe, "do not" before a noun, nouns joined by "and", "to have"
// before a genitive, hyphenated coordinations, genitives with "'s" after a
// verb or without a preposition, "has"/"have" before a past participle,
// genitives closing the sentence, "the" after question words and "their".
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// The negated auxiliary two words before a past participle, and the perfect
// auxiliary it becomes; compared in this order, each as the slot then stands.
struct NegatedAuxiliary {
  std::u16string_view negated;
  std::u16string_view perfect;
};
constexpr NegatedAuxiliary kNegatedAuxiliaries[] = {
    {u"do not", u"have not"}, {u"does not", u"has not"}, {u"did not", u"had not"},
    {u"is not", u"has not"},  {u"are not", u"have not"},
};

// The current Finnish word and the one four tokens back differ in case
// (one begins with a small letter, the other does not).
bool CaseDiffersFromTwoBack(const State& s) {
  const std::u16string now = s.token(0);
  const std::u16string back = s.token(-4);
  return (SmallLetterStart(now) && BeginsWithCapital(back)) ||
         (BeginsWithCapital(now) && SmallLetterStart(back));
}

// The noun in slot -4 and the current noun joined with " and " in slot -4;
// the current word goes on there.
void JoinWithAnd(State& s) {
  s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
  s.TargetIndex -= 4;
  DropLastCode(s);
  DropLastCode(s);
}

// A genitive after a verb with a pending preposition: the owner takes the
// English genitive and the phrase is coded "88".
void GenitiveWithPreposition(State& s) {
  MatchCapitalisationAndPlural(s);
  const std::u16string ending = s.PreviousPluralFlag > 0 ? u"' " : u"'s ";
  const std::u16string joint = SmallLetterStart(Cur(s)) ? u" the " : u" ";
  FoldIntoPrevious(s, s.PendingWord + joint + s.slot(-2) + ending + Cur(s));
  SetCodeRel(s, 0, kCodeAbsorbed);
  SetMarkRel(s, 0, kNoMark);
}

}  // namespace

bool Link17CoordinationAndGenitiveRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return s.VerbForm == 2 && s.CurrentClass == kClassVerb && s.TargetIndex > 4 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    for (const auto& row : kNegatedAuxiliaries)
      if (s.slot(-4) == row.negated) s.setSlot(-4, row.perfect);
  }
  if (const RuleScope acts702(s);
      acts702.When(Rule(s, kProc, 702,
                        [&] {
                          return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
                                 LastLettersIn(u" tta ttä ", s.token(0), 3) &&
                                 s.PreviousVerbForm == 2;
                        }) &&
                   InRange([&] { return LastLettersIn(u" tta ttä ", s.token(-2), 3); })))
    SetCodeRel(s, -2, u"05");
  // On the second word of a sentence the mark window before the sentence is
  // not written; the rest of the rule stands.
  if (const RuleScope acts703(s); acts703.When(Rule(s, kProc, 703,
                                                    [&] {
                                                      return CodesEnd(s, u"01") &&
                                                             s.CurrentClass == kClassModifier &&
                                                             s.genitive(0) > 0;
                                                    }) &&
                                               InRange([&] { return s.genitive(-2) > 0; }))) {
    AppendCode(s, u"05");
    SetMarkRel(s, -4, u"  g1");
    SetCodeRel(s, -2, kCodeAbsorbed);
    return true;
  }
  if (const RuleScope acts704(s); acts704.When(Rule(s, kProc, 704,
                                                    [&] {
                                                      return s.CurrentClass == kClassVerb &&
                                                             s.VerbForm > 1 && s.TargetIndex > 2;
                                                    }) &&
                                               Contains(s.slot(-2), u"'")))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (const RuleScope acts705(s); acts705.When(
          Rule(s, kProc, 705, [&] { return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass); }) &&
          s.slot(-2) == u"do not"))
    s.setSlot(-2, u"not");
  if (const RuleScope acts706(s); acts706.When(
          Rule(s, kProc, 706,
               [&] {
                 return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
                        s.PendingWord.empty();
               }) &&
          InRange([&] {
            return !CaseDiffersFromTwoBack(s) && s.mark(-4, 4) == u"    " && s.slot(-2) == u"and";
          })))
    JoinWithAnd(s);
  if (const RuleScope acts707(s); acts707.When(
          Rule(s, kProc, 707,
               [&] {
                 return CodesEnd(s, u"038801") && IsNounClass(s.CurrentClass) &&
                        s.PendingWord.empty() && s.genitive(0) == 0;
               }) &&
          InRange([&] { return StartsWith(s.slot(-4), u"to have ") && s.genitive(-2) > 0; }))) {
    ReplaceInSlot(s, -4, u"to have been ", u"");
    ReplaceInSlot(s, -4, u"to have ", u"");
    ReplaceInSlot(s, -2, u"the ", u"");
    s.setSlot(-2, u"the " + s.slot(-4) + u" " + s.slot(-2));
    s.setSlot(-4, u"");
  }
  if (const RuleScope acts708(s); acts708.When(
          Rule(s, kProc, 708,
               [&] {
                 return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
                        s.DashPosition == s.SourceIndex - 3;
               }) &&
          InRange([&] { return IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4) == kNoMark; }))) {
    const int genitive = s.genitive(0);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 4;
    s.setGenitive(0, genitive);
    DropLastCode(s);
    DropLastCode(s);
  }
  if (const RuleScope acts709(s);
      acts709.When(Rule(s, kProc, 709,
                        [&] {
                          return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
                                 !s.PendingWord.empty() &&
                                 !LastLettersIn(u" aan een iin oon uun ään öön ", s.token(0), 3);
                        }) &&
                   InRange([&] { return s.mark(-2) == kMarkGenitive; }))) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetMarkRel(s, -2, kNoMark);
    s.setGenitive(-2, 0);
  }
  if (const RuleScope acts710(s); acts710.When(Rule(s, kProc, 710,
                                                    [&] {
                                                      return CodesEnd(s, u"0301") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             !s.PendingWord.empty();
                                                    }) &&
                                               InRange([&] {
                                                 return s.token(-2) == s.PreviousHeadword + u"n" &&
                                                        s.mark(-4) != kMarkPastParticiple;
                                               }))) {
    GenitiveWithPreposition(s);
    return true;
  }
  if (const RuleScope acts711(s);
      acts711.When(Rule(s, kProc, 711,
                        [&] {
                          return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0;
                        }) &&
                   InRange([&] { return s.mark(-2) == kMarkGenitive; }))) {
    const std::u16string ending = s.PreviousPluralFlag > 0 ? u"'" : u"'s";
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + ending + u" " + Cur(s));
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return CodesEnd(s, u"019503") && s.PendingWord.empty() && IsNounClass(s.CurrentClass);
      })) {
    if (s.mark(-6, 6) == u"    pp" && s.slot(-4) == u"is") s.setSlot(-4, u"has");
    if (s.mark(-6, 6) == u"    pp" && s.slot(-4) == u"are") s.setSlot(-4, u"have");
  }
  if (const RuleScope acts713(s);
      acts713.When(Rule(s, kProc, 713,
                        [&] {
                          return CodesEnd(s, u"0301") && s.genitive(0) > 0 &&
                                 s.SourceIndex + 2 >= s.SourceTokenCount;
                        }) &&
                   InRange([&] { return s.mark(-2) == kMarkPreposition; }))) {
    MatchCapitalisationAndPlural(s);
    const std::u16string article = ArticleForSlot(s, 0);
    FoldIntoPrevious(s, article + u" " + Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (const RuleScope acts714(s);
      acts714.When(Rule(s, kProc, 714,
                        [&] { return CodesEnd(s, u"8801") && s.CurrentClass == kClassVerb; }) &&
                   InRange([&] {
                     return IsEntryOf(u" what where when why how ", LowerCased(s.slot(-4))) &&
                            !Contains(s.slot(-2), u" ");
                   }) &&
                   NotUpperStart(s.slot(-2))))
    s.setSlot(-2, u"the " + s.slot(-2));
  if (const RuleScope acts715(s);
      acts715.When(Rule(s, kProc, 715, [&] { return CodesEnd(s, u"03"); }) &&
                   InRange([&] { return LastLettersIn(u" vat vät ", s.token(-2), 3); })))
    s.TrackedPossessive = u"their";
  return false;
}

}  // namespace kelvor::fien
