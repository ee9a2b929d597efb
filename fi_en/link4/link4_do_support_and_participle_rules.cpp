// Fourth-link rules of the eighth group: "after" for a "when ...ing" slot,
// short participle openings, do-support, quantity words with "of", forms of
// "be" turned into "have", adessive possession, nouns joined by "and"/"or",
// negated participles with the Finnish negation word, perfects from active
// past participles, pronouns and a set of fixed phrases.
#include <string>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link4/link4_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink4Proc;

constexpr char16_t kQuantityWords[] =
    u" bit dozens series couple millions hundreds thousands amount rest remainder part some "
    u"majority piece group handful cupful tankful full ";

// "cats" "and" "dogs": one slot at the first noun, which keeps its code.
void JoinCoordination(State& s) {
  MatchCapitalisationAndPlural(s);
  Link4FoldBack(s, 4, s.slot(-4) + Link4SeparatorAfterFirst(s) + s.slot(-2) + u" " + Cur(s));
}

// The "is " of a slot before a perfect participle, as its form of "have".
void PerfectAuxiliary(State& s, int back, std::u16string_view have) {
  if (InRange([&] { return StartsWith(s.slot(-back), u"is "); }))
    s.setSlot(-back, ReplaceWholeWords(s.slot(-back), u"is ", have));
}

}  // namespace

bool Link4DoSupportRules(State& s) {
  if (auto act1601 = Rule(s, kProc, 1601, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"when ") && EndsWith(Cur(s), u"ing");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"when ", u"after "));
    s.CurrentClass = kClassAdposition;
  }
  if (const RuleScope acts1602(s);
      acts1602.When(Rule(s, kProc, 1602,
                         [&] {
                           return s.CodeString == u"0103" && s.PendingWord.empty() &&
                                  s.CurrentClass < kClassVerb && s.genitive(0) == 0 &&
                                  s.token(1) != u" ";
                         }) ||
                    Rule(s, kProc, 1603, [&] {
                      return s.CodeString == u"010301" && s.PendingWord.empty() &&
                             s.CurrentClass < kClassVerb && s.genitive(0) == 0;
                    }))) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act1604 = Rule(s, kProc, 1604, [&] {
        return InWordList(u" do does did ", Cur(s)) && !s.HeldPhraseVerb.empty() &&
               s.CurrentClass == kClassVerb;
      })) {
    return FinishWith(s, u"03");
  }
  if (RunTested(s, AgreeDoAuxiliary)) return true;
  if (auto act1606 = Rule(s, kProc, 1606, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && s.CurrentClass < kClassVerb &&
               StartsWith(s.slot(-2), u"to be ") && EndsWith(s.slot(-2), u"ing");
      }))
    AbsorbPrevious(s);
  if (const RuleScope acts1607(s); acts1607.When(
          Rule(s, kProc, 1607,
               [&] {
                 return s.PendingWord.empty() && s.TargetIndex > 4 && s.CurrentClass < kClassVerb &&
                        s.PreviousClass < kClassVerb && s.genitive(0) == 0 &&
                        InWordList(kQuantityWords, LowerCased(s.slot(-4)));
               }) ||
          Rule(s, kProc, 1608, [&] {
            return s.PendingWord.empty() && s.TargetIndex > 4 && s.CurrentClass < kClassVerb &&
                   s.PreviousClass == kClassModifier && s.genitive(0) == 0 &&
                   InWordList(kQuantityWords, LowerCased(s.slot(-4)));
          })))
    s.setSlot(-4, s.slot(-4) + u" of");
  if (auto act1609 = Rule(s, kProc, 1609, [&] { return Contains(s.TypedWord, u"-") && s.TargetIndex % 2 == 0; })) {
    // A hyphenated word that landed on a separator's place goes back to the
    // word slot before it.
    s.setSlot(-1, Cur(s));
    s.TargetIndex -= 1;
  }
  if (auto act1610 = Rule(s, kProc, 1610, [&] {
        return s.token(1) == u" " && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.VerbForm > 1;
      })) {
    std::u16string before = s.slot(-2);
    ReplaceAllIn(before, u" am ", u" have ");
    ReplaceAllIn(before, u" are ", u" have ");
    ReplaceAllIn(before, u" is ", u" has ");
    ReplaceAllIn(before, u" was ", u" had ");
    ReplaceAllIn(before, u" were ", u" had ");
    s.setSlot(-2, before);
  }
  if (auto act1611 = Rule(s, kProc, 1611, [&] {
        return InWordList(u" on with ", s.PendingWord) &&
               InWordList(u" lla llä ", Right(s.TypedWord, 3)) && s.FoundFlag > 0;
      })) {
    // "talolla on": "the house has", with the Finnish verb one or two words on.
    if (RunTested(s, BuildAdessivePossession)) return true;
    if (RunTested(s, [](State& t) { return BuildAdessivePossessionAt(t, 4); }))
      return true;
  }
  if (auto act1613 = Rule(s, kProc, 1613, [&] { return CodesEnd(s, u"01") && InWordList(u" and or ", Cur(s)); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1614 = Rule(s, kProc, 1614, [&] {
        return CodesEnd(s, u"0188") && s.PendingWord.empty() && s.CurrentClass < kClassVerb &&
               s.genitive(0) == 0 && InWordList(u" and or ", s.slot(-2));
      })) {
    JoinCoordination(s);
    return true;
  }
  if (const RuleScope acts1615(s); acts1615.When(
          Rule(s, kProc, 1615,
               [&] {
                 return CodesEnd(s, u"0188") && !s.PendingWord.empty() &&
                        s.CurrentClass < kClassVerb && InWordList(u" and or ", s.slot(-2)) &&
                        StartsWith(s.slot(-4), s.PendingWord + u" ");
               }) ||
          Rule(s, kProc, 1616, [&] {
            return CodesEnd(s, u"0188") && s.PendingWord.empty() && s.CurrentClass < kClassVerb &&
                   InWordList(u" and or ", s.slot(-2)) && s.genitive(-4) == s.genitive(0);
          }))) {
    JoinCoordination(s);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  return false;
}

bool Link4ParticipleAndPhraseRules(State& s) {
  if (auto act1701 = Rule(s, kProc, 1701, [&] {
        return CodesEnd(s, u"03") && s.token(0) == s.Headword && s.CurrentClass == kClassVerb &&
               s.token(-2) == u"kannattaa";
      }))
    s.setSlot(-2, u"is worth");
  if (auto act1702 = Rule(s, kProc, 1702, [&] {
        return Link4CodePosition(s, kCodeNegation) == 0 && s.TypedWord == s.Headword &&
               s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"which";
      })) {
    return FinishWith(s, u"03");
  }
  if (const RuleScope acts1703(s); acts1703.When(
          Rule(s, kProc, 1703, [&] { return s.TypedWord == u"vei" && Cur(s) == u"took"; }) ||
          Rule(s, kProc, 1704, [&] { return s.TypedWord == u"paloi" && Cur(s) == u"burnt"; }))) {
    AppendCode(s, u"03");
    SetMarkRel(s, 0, kMarkPastTense);
    return true;
  }
  if (auto act1705 = Rule(s, kProc, 1705, [&] { return Cur(s) == u"even though does not"; })) {
    SplitIntoTwoSlots(s, u"even though", u"no", u"8878");
    return true;
  }
  const int negation = Link4CodePosition(s, kCodeNegation);
  if (auto act1706 = Rule(s, kProc, 1706, [&] {
        return negation > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               InWordList(u" ta tä ", Right(s.TypedWord, 2)) && s.TypedWord != s.Headword;
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, u"is not " + Cur(s));
    Link4TakeNegationWord(s, negation);
    return FinishWith(s, u"03");
  }
  if (auto act1707 = Rule(s, kProc, 1707, [&] {
        return negation > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && StartsWith(Cur(s), u"be ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"are not "));
    Link4TakeNegationWord(s, negation);
    return FinishWith(s, u"03");
  }
  const int auxiliary = Link4CodePosition(s, u"95");
  if (auto act1708 = Rule(s, kProc, 1708, [&] {
        return auxiliary == 0 && negation == 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0 &&
               InWordList(u" ut yt et ", Right(s.TypedWord, 2));
      })) {
    // "on tullut": "has come"; "ovat tulleet": "have come".
    const std::u16string have = EndsWith(s.TypedWord, u"et") ? u"have " : u"has ";
    if (s.TargetIndex > 2) PerfectAuxiliary(s, 2, have);
    if (s.TargetIndex > 4) PerfectAuxiliary(s, 4, have);
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act1709 = Rule(s, kProc, 1709, [&] {
        return auxiliary != 0 && negation == 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0 &&
               InWordList(u" ut yt et ", Right(s.token(0), 2));
      })) {
    if (s.slotAt(auxiliary) == u"is")
      s.setSlotAt(auxiliary, EndsWith(s.TypedWord, u"et") ? u"have" : u"has");
    if (StartsWith(Cur(s), u"be "))
      SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"been "));
    else
      ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act1710 = Rule(s, kProc, 1710,
           [&] { return s.TrackedPossessive == u"his" && StartsWith(Cur(s), u"she "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"she ", u"he "));
  if (auto act1711 = Rule(s, kProc, 1711, [&] {
        return !CodesEnd(s, u"01") && s.PendingWord == u"when" && s.CurrentClass != kClassVerb;
      }))
    s.PendingWord = u"as";
  if (auto act1712 = Rule(s, kProc, 1712, [&] { return InWordList(u" me us them him her ", Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act1713 = Rule(s, kProc, 1713, [&] { return Cur(s) == u"in confrontations between"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act1714 = Rule(s, kProc, 1714, [&] { return Cur(s) == u"since" && s.TypedWord == u"lähtein"; })) {
    SetCur(s, u"as from");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act1715 = Rule(s, kProc, 1715, [&] { return Cur(s) == u"in the middle"; })) {
    SetCur(s, u"in the middle of");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act1716 = Rule(s, kProc, 1716, [&] { return Cur(s) == u"can" && s.Headword == u"saako"; })) {
    AppendCode(s, kCodeAbsorbed);
    s.HeldPhraseVerb = u"get";
    return true;
  }
  if (auto act1717 = Rule(s, kProc, 1717, [&] { return Cur(s) == u"by the beginning of" && s.TargetIndex > 2; })) {
    s.CurrentClass = kClassAdposition;
    if (s.code(-2) == u"05") {
      SetCodeRel(s, -2, u"01");
      SetMarkRel(s, -2, kMarkGenitive);
    }
  }
  if (auto act1718 = Rule(s, kProc, 1718, [&] { return Cur(s) == u"leave" && s.token(4) == u"perään"; })) {
    SetCur(s, u"go after");
    s.setToken(4, u"");
  }
  if (auto act1719 = Rule(s, kProc, 1719, [&] {
        return s.PendingWord == u"as" && s.TargetIndex > 2 && StartsWith(s.slot(-2), u"as ");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act1720 = Rule(s, kProc, 1720, [&] { return Cur(s) == u"from the beginning" && s.TargetIndex > 2; })) {
    SetCur(s, u"from the beginning of");
    s.CurrentClass = kClassAdposition;
    if (s.code(-2) == u"05") {
      SetCodeRel(s, -2, u"01");
      SetMarkRel(s, -2, kMarkGenitive);
    }
  }
  return false;
}

}  // namespace kelvor::fien
