// Chain-head rules for a Finnish coordination whose first member ends in a
// hyphen, "prosentti" + "from", comparatives after "entistä", a verb after
// a genitive with "'s", capitalised genitive names next to each other,
// "tulee" as a future auxiliary, "still" and "often" placed after "is" or
// "are", and a number after "over".
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;
constexpr std::u16string_view kPlacedAdverbs = u" still often ";

bool StartsWithDigit(std::u16string_view t) { return !t.empty() && IsDigit(t.front()); }

// Hyphenated pairs, comparatives and verbs after a genitive; true when a
// rule stopped.
bool PairAndComparativeRules(State& s) {
  if (auto act901 = Rule(s, kProc, 901, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") &&
               s.CurrentClass == kClassPhrase;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act902 = Rule(s, kProc, 902, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.PreviousPluralFlag == 0 && Contains(s.slot(-2), u"'s ");
      })) {
    // "the man's dog barks": the verb agrees with the singular owner.
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act903 = Rule(s, kProc, 903, [&] {
        return s.CurrentClass == kClassModifier && s.TargetIndex > 2 && s.slot(-2) == u"too";
      }))
    MergeWithBlank(s);
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return s.token(1) == u"- " && s.token(2) == u"ja" && IsNounClass(s.CurrentClass);
      })) {
    // "talo- ja asuntomarkkinat": the hyphen stays with the first member
    // ("house- and"), as the rules for the second member expect.
    TakeNextSourceWordAs(s, u"- and");
    return FinishWith(s, u"01");
  }
  if (auto act905 = Rule(s, kProc, 905, [&] {
        return StartsWith(Cur(s), u"from ") && s.PreviousHeadword == u"prosentti" &&
               s.TargetIndex > 2;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"from ", u"of "));
    AbsorbPrevious(s);
  }
  const auto after_entista = [&] {
    return s.slot(-2) == u"former" && s.PreviousHeadword == u"entistä";
  };
  if (auto act906 = Rule(s, kProc, 906, [&] {
        return EndsWith(s.Headword, u"mpi") && s.CurrentClass == kClassModifier &&
               s.TargetIndex > 2 && after_entista();
      }))
    s.setSlot(-2, u"even");
  if (auto act907 = Rule(s, kProc, 907,
           [&] { return StartsWith(Cur(s), u"to be ") && s.TargetIndex > 2 && after_entista(); })) {
    s.setSlot(-2, u"");
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u"to be even more "));
  }
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return s.CurrentClass > kClassModifier && s.TargetIndex > 2 && EndsWith(s.slot(-2), u" of");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" of", u""));
  if (auto act909 = Rule(s, kProc, 909, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u"- and");
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithBlank(s);
  }
  return false;
}

// Capitalised genitive names, future "tulee" and marks; true when a rule
// stopped.
bool NameJoinRules(State& s) {
  const auto capitalised_genitive = [&] {
    return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
           BeginsWithCapital(s.TypedWord);
  };
  if (auto act910 = Rule(s, kProc, 910, [&] {
        return capitalised_genitive() && s.mark(-2) == kNoMark && BeginsWithCapital(s.token(-2)) &&
               !LowerIs(s.token(-2), s.PreviousHeadword);
      }))
    AbsorbPrevious(s);
  if (auto act911 = Rule(s, kProc, 911, [&] {
        return capitalised_genitive() && BeginsWithCapital(s.token(-2)) && s.PreviousHeadword.empty();
      })) {
    // The previous word was not in the dictionary: the two are one name.
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act912 = Rule(s, kProc, 912, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" and") && s.mark(-2) == kNoMark;
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act913 = Rule(s, kProc, 913, [&] { return CodesEnd(s, u"010301") && s.mark(-6, 6) == u"pr  pr"; }))
    SetMarkRel(s, -6, u"      ");
  if (auto act914 = Rule(s, kProc, 914, [&] {
        return s.TypedWord == s.Headword && s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               s.token(-2) == u"tulee";
      })) {
    s.setSlot(-2, u"will be");
    s.VerbForm = 2;
  }
  return false;
}

// "still"/"often" after "is"/"are" and a number after "over"; true when a
// rule stopped.
bool AdverbAndNumberRules(State& s) {
  // The adverb goes behind the leading "is" or "are" of the verb `back`
  // slots before it, and the current slot is given up.
  const auto place_adverb = [&](int back) {
    const std::u16string verb = s.slot(-back);
    for (const std::u16string_view be : {u"is ", u"are "}) {
      if (StartsWith(verb, be)) {
        s.setSlot(-back, std::u16string(be) + Cur(s) + Mid(verb, Len(be)));
        s.TargetIndex -= 2;
        return true;
      }
    }
    return false;
  };
  if (const RuleScope acts915(s); acts915.When(Rule(s, kProc, 915,
                                                    [&] {
                                                      return CodesEnd(s, u"0301") &&
                                                             IsEntryOf(kPlacedAdverbs, Cur(s)) &&
                                                             (StartsWith(s.slot(-4), u"is ") ||
                                                              StartsWith(s.slot(-4), u"are "));
                                                    }) &&
                                               place_adverb(4)))
    return true;
  if (const RuleScope acts916(s); acts916.When(Rule(s, kProc, 916,
                                                    [&] {
                                                      return CodesEnd(s, u"03") &&
                                                             IsEntryOf(kPlacedAdverbs, Cur(s)) &&
                                                             (StartsWith(s.slot(-2), u"is ") ||
                                                              StartsWith(s.slot(-2), u"are "));
                                                    }) &&
                                               place_adverb(2)))
    return true;
  if (auto act917 = Rule(s, kProc, 917,
           [&] { return StartsWithDigit(Cur(s)) && s.TargetIndex > 2 && s.slot(-2) == u"over"; })) {
    // "over 50": one number modifier.
    const int genitive = s.genitive(0);
    FoldWithBlank(s);
    if (genitive > 0) s.setGenitive(0, 1);
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, kMarkNumeral);
    return true;
  }
  return false;
}

}  // namespace

bool PairAndAdverbRules(State& s) {
  return PairAndComparativeRules(s) || NameJoinRules(s) || AdverbAndNumberRules(s);
}

}  // namespace kelvor::fien
