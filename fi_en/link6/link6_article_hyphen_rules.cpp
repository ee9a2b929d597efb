// Link-6 rules for articles before plurals, genitive joins with modifiers,
// "eri" ("different"), numbers as modifiers, fixed senses of single words,
// copula phrases after a genitive and the coordination of a hyphenated first
// half ("koti- ja ulkomaan").
#include <string>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link6/link6_actions.h"
#include "fi_en/link6/link6_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink6Proc;

// A fixed verb sense that a Finnish word a few tokens ahead calls for.
struct Link6AheadSense {
  int rule;
  std::u16string_view english;
  int ahead;
  std::u16string_view finnish;
  std::u16string_view sense;
  bool consume;
};
constexpr Link6AheadSense kLink6AheadSenses[] = {
    {83001, u"shoot", 4, u"alas", u"shoot down", true},
    {83002, u"shoot", 6, u"alas", u"shoot down", true},
    {83003, u"break", 4, u"ilmatilaa", u"infringe", false},
};

// A copula phrase after a genitive: the article of "to be a ..." moves to
// the front of the joined phrase.
struct Link6CopulaRow {
  std::u16string_view prefix;
  std::u16string_view joined_prefix;
};
constexpr Link6CopulaRow kLink6CopulaRows[] = {
    {u"to be a ", u"to be a "},
    {u"to be an ", u"to be the "},
    {u"to be the ", u"to be the "},
};

// Articles, genitives, "eri" and numbers; true when a rule ended the word.
bool Link6ArticleGenitiveRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return CodesEnd(s, u"05") && s.PendingWord.empty() &&
               (s.CurrentClass > kClassName || s.PluralFlag > 0);
      })) {
    // No "a"/"an" before a plural or a word that is no noun.
    if (StartsWith(s.slot(-2), u"a ")) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"a ", u""));
    if (StartsWith(s.slot(-2), u"an ")) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"an ", u""));
    if (Contains(s.slot(-2), u" a ")) s.setSlot(-2, ReplaceAll(s.slot(-2), u" a ", u" the "));
    if (Contains(s.slot(-2), u" an ")) s.setSlot(-2, ReplaceAll(s.slot(-2), u" an ", u" the "));
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               !CodesEnd(s, u"0301") && s.mark(-2) == kMarkGenitive;
      })) {
    const std::u16string joint = s.PreviousPluralFlag == 0 ? u"'s " : u"' ";
    FoldIntoPrevious(s, s.slot(-2) + joint + Cur(s));
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return CodesEnd(s, u"03") && s.PreviousVerbForm == 2 && !s.PreviousPendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.Headword == s.TypedWord;
      })) {
    std::u16string article = u"the";
    if (FiEn(s).NameAfterBeFlag == 1) ChooseArticleForSlot(s, s.TargetIndex, article);
    SetCur(s, article + u" " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.slot(-2) == u"different" &&
               s.token(-2) == u"eri";
      }))
    MergeAndGoOn(s, u"different " + Cur(s));
  if (auto act805 = Rule(s, kProc, 805, [&] { return Cur(s) == u"different" && s.token(0) == u"eri"; })) {
    return FinishWith(s, u"05");
  }
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return CodesEnd(s, u"0505") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4) == kMarkGenitive && s.slot(-2) == u"different";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" different " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    return FinishWith(s, u"01");
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"arm" && s.TypedWord == u"varrelta" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // "from the road": "varrelta" after its genitive.
    FoldIntoPrevious(s, u"from the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && Cur(s) == u"function" &&
               s.TypedWord == u"toimia" && s.mark(-2) == kMarkGenitive;
      })) {
    ReadAsPluralNoun(s, u"action");
  }
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == u"in" &&
               IsEntryOf(u" day week month year ", Cur(s)) && s.mark(-2) == kMarkNumeral;
      })) {
    // "twice a week".
    FoldIntoPrevious(s, s.slot(-2) + u" a " + Cur(s));
    return true;
  }
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return s.CurrentClass == kClassOther && StartsWith(Cur(s), u"with ") &&
               IsEntryOf(u" on oli ", s.token(2));
      })) {
    LinkToPreviousWord(s);
    if (WordFinished(s)) return true;
  }
  if (auto act812 = Rule(s, kProc, 812, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Contains(Cur(s), u"'s");
      })) {
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 0);
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return s.token(1) != u" " && EndsInDigit(Cur(s)) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return NumericValue(Cur(s)) > 0 && s.CurrentClass != kClassModifier &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      }))
    s.CurrentClass = kClassModifier;
  if (auto act815 = Rule(s, kProc, 815, [&] { return Cur(s) == u"his" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"her");
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return s.TargetIndex > 2 && IsEntryOf(s.NumberWords, Cur(s)) && s.slot(-2) == u"clock";
      }))
    s.setSlot(-2, u"");
  if (auto act817 = Rule(s, kProc, 817, [&] { return EndsWith(s.PendingWord, u" its"); }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" its", u"");
  if (auto act818 = Rule(s, kProc, 818,
           [&] { return NumericValue(s.token(2)) > 0 && EndsWith(Cur(s), u"calculate"); }))
    SetCur(s, ReplaceAll(Cur(s), u"calculate", u"drop"));
  if (auto act819 = Rule(s, kProc, 819,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"one" && s.TypedWord == u"yksi"; })) {
    return FinishWith(s, u"05");
  }
  if (auto act820 = Rule(s, kProc, 820, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive && !Contains(s.slot(-2), u"'s");
      })) {
    return FinishMatchedFoldedAfterMarked(s, u"'s ", kNoMark);
  }
  return false;
}

// Marks, openings, fixed senses and the hyphenated coordination; true when
// a rule ended the word.
bool Link6SenseCoordinationRules(State& s) {
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"  pp";
      }))
    SetMarkRel(s, -4, u"    ");
  if (auto act822 = Rule(s, kProc, 822, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassOther && !Contains(Cur(s), u" ");
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act823 = Rule(s, kProc, 823, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && !s.PendingWord.empty() &&
               !IsEntryOf(u" is are was were ", s.PendingWord);
      })) {
    ConjugateEnglishVerb(s);
    return FinishPrefixedWith(s, s.PendingWord + u" ", u"03");
  }
  if (auto act824 = Rule(s, kProc, 824, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"would like";
      }))
    AbsorbPrevious(s);
  if (auto act825 = Rule(s, kProc, 825, [&] {
        return BeginsWithCapital(s.token(0)) && !s.token(0).empty() && LowerIs(s.token(2), u"oyj:n");
      })) {
    // "Nokia Oyj:n": the company form is consumed.
    SetCur(s, Cur(s) + u" OYJ");
    s.SourceIndex += 2;
    s.setGenitive(0, 1);
  }
  if (auto act826 = Rule(s, kProc, 826, [&] { return StartsWith(Cur(s), u"To "); }))
    SetCur(s, u"t" + Mid(Cur(s), 2));
  if (auto act827 = Rule(s, kProc, 827, [&] { return s.HeldPhraseVerb == u"hear"; }))
    s.HeldPhraseVerb = u"belong";
  if (auto act828 = Rule(s, kProc, 828, [&] { return s.TargetIndex == 1 && StartsWith(Cur(s), u"to have "); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have ", u""));
    s.setGenitive(0, 1);
  }
  RunRuleRows(
      s, kProc, kLink6AheadSenses,
      [&](const Link6AheadSense& sense) {
        return Cur(s) == sense.english && s.token(sense.ahead) == sense.finnish;
      },
      [&](const Link6AheadSense& sense) {
        SetCur(s, sense.sense);
        if (sense.consume) s.setToken(sense.ahead, u"");
      });
  if (auto act831 = Rule(s, kProc, 831,
           [&] { return s.CodeString == u"05" && IsEntryOf(s.NumberWords, LowerCased(s.slot(-2))); }))
    SetMarkAt(s, 1, kMarkNumeral);
  if (auto act832 = Rule(s, kProc, 832, [&] {
        return s.CurrentClass == kClassPhrase &&
               (StartsWith(Cur(s), u"do not ") || StartsWith(Cur(s), u"does not "));
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act833 = Rule(s, kProc, 833, [&] { return Contains(Cur(s), u" person "); }))
    SetCur(s, ReplaceAll(Cur(s), u" person ", u" "));
  if (auto act834 = Rule(s, kProc, 834, [&] {
        if (!(CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
              StartsWith(Cur(s), u"to be ") && s.mark(-2) == kMarkGenitive))
          return false;
        for (const Link6CopulaRow& row : kLink6CopulaRows)
          if (StartsWith(Cur(s), row.prefix)) return true;
        return false;
      })) {
    for (const Link6CopulaRow& row : kLink6CopulaRows) {
      if (!StartsWith(Cur(s), row.prefix)) continue;
      SetCur(s, ReplaceAll(Cur(s), row.prefix, u""));
      FoldIntoPrevious(s, std::u16string(row.joined_prefix) + s.slot(-2) + s.slot(-1) + Cur(s));
      SetCodeRel(s, 0, kCodeAbsorbed);
      return true;
    }
  }
  if (auto act835 = Rule(s, kProc, 835, [&] {
        return IsNounClass(s.CurrentClass) && s.token(1) == u"- " && s.token(2) == u"ja";
      })) {
    // The first half of "koti- ja ulkomaan": "ja" is consumed.
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" and");
    AppendCode(s, u"01");
    s.SourceIndex += 2;
    return true;
  }
  if (auto act836 = Rule(s, kProc, 836, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"them";
      })) {
    s.setSlot(-2, u"their");
    SetCodeRel(s, -2, u"98");
  }
  // The second half of a coordination, joined to the first.
  const bool after_and = InRange([&] { return EndsWith(s.slot(-2), u" and"); });
  const bool after_hyphen_pair = after_and && InRange([&] { return s.token(-3) == u"- "; });
  if (InRange([&] { return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass); })) {
    if (auto act83701 = Rule(s, kProc, 83701, [&] { return s.genitive(0) > 0 && after_and; })) {
      return FinishMatchedFoldedWithSeparatorMarked(s, kMarkGenitive);
    }
    if (auto act83702 = Rule(s, kProc, 83702, [&] { return !s.PendingWord.empty() && after_hyphen_pair; })) {
      return FinishMatchedFoldedAfterPendingWord(s, u" ", s.slot(-1));
    }
    if (auto act83703 = Rule(s, kProc, 83703, [&] { return s.genitive(-2) > 0 && after_hyphen_pair; })) {
      MatchCapitalisationAndPlural(s);
      FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
      SetMarkRel(s, 0, kMarkGenitive);
      return true;
    }
    if (auto act83704 = Rule(s, kProc, 83704, [&] { return after_hyphen_pair; })) {
      MatchCapitalisationAndPlural(s);
      FoldWithSeparator(s);
      SetMarkRel(s, 0, kNoMark);
      return true;
    }
  }
  if (auto act838 = Rule(s, kProc, 838,
           [&] { return s.CurrentClass == kClassVerb && Contains(Cur(s), u" his "); }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" the "));
  if (auto act839 = Rule(s, kProc, 839, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.slot(-2) == u"still" &&
               s.token(-2) == u"yhä";
      }))
    MergeAndGoOn(s, u"still " + Cur(s));
  return false;
}

}  // namespace

bool Link6ArticleHyphenRules(State& s) {
  return Link6ArticleGenitiveRules(s) || Link6SenseCoordinationRules(s);
}

}  // namespace kelvor::fien
