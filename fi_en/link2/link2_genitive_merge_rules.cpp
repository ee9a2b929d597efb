// Link-2 rules for a genitive and the word after it joined with "'s", a
// Finnish temporal clause turned into a "when" clause, a verbal noun put in
// front of its genitive, a held phrase verb placed after its subject, and
// previous nouns absorbed into the phrase that follows them.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_middle_steps.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// The merged slot of a verbal-noun join: absorbed, unmarked and no longer a
// genitive, so the next word does not join it again.
void SettleVerbalNounMerge(State& s) {
  SetCodeRel(s, 0, kCodeAbsorbed);
  SetMarkRel(s, 0, kNoMark);
  s.setGenitive(0, 0);
}

// Genitive joins, "when" clauses and verbal nouns; true when a rule ended
// the word.
bool GenitiveJoinRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && !s.PendingWord.empty() &&
               s.mark(-2) == kNoMark && s.token(-2) != s.PreviousHeadword;
      }))
    AbsorbPrevious(s);
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.PendingWord == u"when";
      })) {
    // "when the president arrived": the subject and its verb in the past.
    s.VerbForm = 1;
    ConjugateEnglishVerb(s);
    const std::u16string_view joint = BeginsWithCapital(s.slot(-2)) ? u" " : u" the ";
    FoldIntoPrevious(s, u"when" + std::u16string(joint) + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") &&
               EndingInList(u" minen mista mistä ", s.TypedWord, 5) && s.genitive(-2) > 0;
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
    SettleVerbalNounMerge(s);
    return true;
  }
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.TypedWord != s.Headword &&
               s.PendingWord.empty() && s.genitive(0) == 0 && s.token(-2) == s.PreviousHeadword;
      }))
    AbsorbPrevious(s);
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && Cur(s) == u"separate" &&
               BeginsWithCapital(s.token(-2));
      }))
    SetCur(s, u"resign");
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty();
      }))
    SetCodeRel(s, -2, u"91");
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") && EndsWith(s.Headword, u"minen") &&
               EndingInList(u" mista mistä ", s.token(0), 5) && !s.PreviousPendingWord.empty();
      })) {
    // "signing contract": the verbal noun goes first.
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SettleVerbalNounMerge(s);
    return true;
  }
  return false;
}

// Held phrase verbs, a name for "sea", marks after "to be" phrases and the
// participle sub-list; true when a rule ended the word.
bool HeldVerbAndMarkRules(State& s) {
  if (auto act709 = Rule(s, kProc, 709,
           [&] { return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() && s.genitive(0) > 0; })) {
    if (s.HeldPhraseVerb == u"meets") s.HeldPhraseVerb = u"meet";
    if (InRange([&] { return s.mark(-2) == kNoMark; })) {
      s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
      s.HeldPhraseVerb.clear();
      s.HeldVerb.clear();
    }
  }
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && !s.HeldPhraseVerb.empty() &&
               EndsWith(s.token(2), u"minen");
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act711 = Rule(s, kProc, 711, [&] {
        return Cur(s) == u"sea" && BeginsWithCapital(s.TypedWord) && BeginsWithCapital(s.token(0));
      }))
    // "Meri" is also a given name.
    SetCur(s, u"Meri");
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return s.TargetIndex > 2 && s.mark(-2) == kMarkPreposition &&
               StartsWith(s.slot(-2), u"to be ");
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.mark(-2) == kMarkPreposition && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (const RuleScope acts714(s);
      acts714.When(Rule(s, kProc, 714,
                        [&] {
                          return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 && s.token(2) == u"ja";
                        }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  // Never fires: the head of the rule list joins every such genitive and
  // noun with "'s" and ends the word before this link.
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return s.SourceIndex == 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.PluralFlag == 0 && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // "Finland's president" at the head of the sentence.
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  return false;
}

}  // namespace

bool GenitiveMergeAndWhenRules(State& s) { return GenitiveJoinRules(s) || HeldVerbAndMarkRules(s); }

}  // namespace kelvor::fien
