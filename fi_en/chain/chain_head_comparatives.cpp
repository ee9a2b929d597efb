// Chain-head rules that rewrite a word before a verb ("meidät",
// "kannattaa"), an illative verbal noun as "for" + -ing, plurals after
// "hundreds of", comparatives with "than", "against" and "in place of"
// after a genitive, the tracked possessive before an object noun, and a
// translative noun.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// Whether a word ends as a partitive in -a/-ä and in none of the local
// cases or the essive that end in the same vowel ("bussia", "minua"; not
// "vuonna", "talossa", "kadulla").
bool LooksPartitive(const std::u16string& word) {
  if (!EndsWith(word, u"a") && !EndsWith(word, u"\u00e4")) return false;
  for (std::u16string_view ending : {u"na", u"n\u00e4", u"ssa", u"ss\u00e4", u"lla", u"ll\u00e4", u"sta",
                                     u"st\u00e4", u"lta", u"lt\u00e4"}) {
    if (EndsWith(word, ending)) return false;
  }
  return true;
}

// Word rewrites before a verb or a noun; true when a rule stopped.
bool RewriteRules(State& s) {
  if (auto act1401 = Rule(s, kProc, 1401, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               IsEntryOf(u" meidät kannattaa ", LowerCased(s.token(-2)));
      })) {
    if (LowerIs(s.token(-2), u"meidät")) {
      s.setSlot(-2, u"we");
      if (s.PendingWord == u"was") {
        s.PendingWord = u"were";
        SetCodeRel(s, -2, u"29");
      }
    } else {
      s.setSlot(-2, u"worth");
    }
  }
  if (auto act1402 = Rule(s, kProc, 1402, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.token(0), u"miseen") && EndsWith(Cur(s), u"ing");
      })) {
    // "for doing" + the object noun.
    return FinishWithForInFrontOfPrevious(s);
  }
  if (auto act1403 = Rule(s, kProc, 1403, [&] {
        return IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               (InStarList(u"*hundreds of*thousands of*millions of*", s.slot(-2)) ||
                (s.slot(-2) == u"removed" && s.PendingWord == u"from"));
      })) {
    if (InStarList(u"*hundreds of*thousands of*millions of*", s.slot(-2))) s.PluralFlag = 1;
    if (s.slot(-2) == u"removed" && s.PendingWord == u"from") {
      s.setSlot(-2, u"departed");
      s.PendingWord.clear();
    }
  }
  if (auto act1404 = Rule(s, kProc, 1404, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.Headword, u"miksi") &&
               EndingInList(u" ttua ttyä ", s.token(-2), 4);
      })) {
    // "to be bigger than expected": the participle's slot is absorbed and
    // keeps a code of its own.
    FoldIntoPrevious(s, Cur(s) + u" than " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act1405 = Rule(s, kProc, 1405, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PreviousPluralFlag > 0;
      }))
    s.TrackedPossessive = u"their";
  if (auto act1406 = Rule(s, kProc, 1406, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"opposing" && s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, u"against " + s.slot(-2));
    return true;
  }
  if (auto act1407 = Rule(s, kProc, 1407, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"to the place" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"in place of");
    s.CurrentClass = kClassAdposition;
  }
  return false;
}

// Possessives, comparatives and translatives; true when a rule stopped.
bool ComparativeRules(State& s) {
  if (auto act1408 = Rule(s, kProc, 1408, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && NotUpperStart(s.TypedWord) &&
               s.TargetIndex > 3 && s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      })) {
    return FinishMatchedFoldedAfter(s, u"'s ");
  }
  if (auto act1409 = Rule(s, kProc, 1409, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) &&
               s.TrackedPossessive == s.PendingWord;
      })) {
    return FinishMatchedPrefixedWith(s, s.PendingWord + u" ", kCodeAbsorbed);
  }
  if (auto act1410 = Rule(s, kProc, 1410, [&] {
        return (CodesEnd(s, u"01") || CodesEnd(s, u"05")) && s.CurrentClass == kClassModifier &&
               EndsWith(s.Headword, u"mpi") && s.mark(-2) == kNoMark;
      })) {
    // "older than me".
    FoldIntoPrevious(s, Cur(s) + u" than " + s.slot(-2));
    return true;
  }
  // Departs from rule 1410, which asks the dictionary headword to be the comparative: a comparative the degree reader gave (its headword the adjective, "nopea") after a word or pronoun in the partitive heads the "than" phrase too ("bussia nopeampi": faster than a bus, "minua isompi": bigger than me), where the words stayed in the Finnish order ("a bus faster"); "mitä"/"sitä" before it are the "the ... the" of a correlative.
  if (auto act90067 = Rule(s, kProc, 90067, [&] {
        const std::u16string before = Lower(s.token(-2));
        return (CodesEnd(s, u"01") || CodesEnd(s, u"05") || CodesEnd(s, u"99")) && s.CurrentClass == kClassModifier &&
               !EndsWith(s.Headword, u"mpi") && EndsWith(Lower(s.TypedWord), u"mpi") &&
               LooksPartitive(before) && before != u"sit\u00e4" && before != u"mit\u00e4" &&
               s.mark(-2) == kNoMark;
      })) {
    FoldIntoPrevious(s, Cur(s) + u" than " + s.slot(-2));
    return true;
  }
  if (auto act1411 = Rule(s, kProc, 1411, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"ksi");
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  return false;
}

}  // namespace

bool RewriteAndComparativeRules(State& s) { return RewriteRules(s) || ComparativeRules(s); }

}  // namespace kelvor::fien
