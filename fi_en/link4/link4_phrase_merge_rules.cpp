// Fourth-link rules of the second group, first half: a possessive, a
// modifier and a noun joined, words retranslated by their neighbours, number
// words, the participle-clause rewriter, a number with its noun, comparisons
// with "than", -ing forms, negated passives and a genitive before a -minen
// verbal noun.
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

// "B" + "than" + "A": the comparative first, joined into the slot before.
bool FoldComparison(State& s) {
  FoldIntoPrevious(s, Cur(s) + u" than " + s.slot(-2));
  return true;
}

}  // namespace

bool Link4PhraseMergeRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] { return CodesEnd(s, u"9805") && s.CurrentClass < kClassVerb; })) {
    // "his" + "big" + "house": one noun phrase that the later rules go on with.
    const int genitive = s.genitive(0);
    Link4MergeBack(s, 4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.setGenitive(0, genitive);
  }
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.slot(-1) == u", ";
      }))
    AbsorbPrevious(s);
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"in front of" && s.token(-2) == u"euron";
      })) {
    SetCur(s, u"for");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"get" && s.TypedWord == u"päästä" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"after");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"ended" && !s.slot(-2).empty() &&
               BeginsWithCapital(s.slot(-2));
      }))
    SetCur(s, u"decided");
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               IsEntryOf(s.NumberWords, Cur(s));
      })) {
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.mark(-4, 4) == u"prpp" &&
               EndsWith(s.token(-2), u"iin");
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return CodesEnd(s, u"0103") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"prpp";
      })) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act309 = Rule(s, kProc, 309, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm != 3 &&
               s.mark(-2) == kMarkGenitive;
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassNoun && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      })) {
    // "two" + "house": "two houses".
    return FinishAsPluralAfterNumeral(s);
  }
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && s.PendingWord == u"from" &&
               StartsWith(s.slot(-2), u"from ");
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act312 = Rule(s, kProc, 312, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWith(s.PreviousHeadword, u"mpi") && EndsWith(s.Headword, u"mpi");
      }))
    return FoldComparison(s);
  if (auto act313 = Rule(s, kProc, 313, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               EndsWith(s.Headword, u"mpi") && s.token(1) != u" ";
      }))
    return FoldComparison(s);
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.slot(-1) != u" ";
      })) {
    s.IngFormFlag = 1;
    return FinishAsIngFormAfter(s, u"is ");
  }
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               Contains(s.slot(-2), u" of ");
      })) {
    s.IngFormFlag = 1;
    return FinishAsIngForm(s);
  }
  if (auto act316 = Rule(s, kProc, 316, [&] { return s.CurrentClass == kClassVerb && s.IngFormFlag == 1; })) {
    return FinishAsIngForm(s);
  }
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWith(s.PreviousHeadword, u"min") && EndsWith(s.Headword, u"mpi");
      }))
    return FoldComparison(s);
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass < kClassVerb && s.slot(-2) == u"and" &&
               s.slot(-3) == u", ";
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               (s.slot(-2) == u"is not" || s.slot(-2) == u"are not" || s.slot(-2) == u"am not");
      })) {
    // "is not" + "done": "has not been done".
    const std::u16string been = Contains(Cur(s), u" ") ? u"" : u"been";
    if (s.slot(-2) == u"is not") s.setSlot(-2, u"has not " + been);
    if (s.slot(-2) == u"are not") s.setSlot(-2, u"have not " + been);
    if (s.slot(-2) == u"am not") s.setSlot(-2, u"have not " + been);
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return s.TargetIndex == 1 && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n");
      })) {
    PlaceNounModifier(s);
    s.CodeString = u"05";
    SetMarkAt(s, 1, kMarkGenitive);
    return true;
  }
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.Headword, u"minen") && s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, u" " + Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
