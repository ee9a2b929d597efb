// Chain-head rules for a noun and the slot before it: two nouns sharing one
// preposition, a capitalised name after a modifier, an abbreviation in
// parentheses after the name, a genitive joined to its noun with "'s", a
// noun after "is" or "was" with its article, and words beginning "to be "
// handed to the previous-word linker.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// Runs the previous-word linker for a "to be ..." word after another; a word
// the linker left unfinished is joined into the slot before it (which
// keeps its code). A word the linker finished itself (it appended a code or
// joined the word) is not joined a second time.
void LinkAndJoinToBe(State& s) {
  if (RunTested(s, LinkToPreviousWord) || WordFinished(s)) return;
  FoldWithBlank(s);
}

// The word after the current one, in the same clause, begins with a
// capital letter: a name ("tukkumyyjä Metcash"). A word that ends the
// sentence has none.
bool NameFollows(const State& s) {
  if (s.SourceIndex + 2 > s.SourceTokenCount || s.token(1) != u" ") return false;
  const std::u16string& next = s.token(2);
  return !next.empty() && IsLetter(next[0]) && BeginsWithCapital(next);
}

// Shared prepositions and the previous slot's code; true when a rule
// stopped.
bool SharedPrepositionRules(State& s) {
  if (auto act1001 = Rule(s, kProc, 1001, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PreviousPendingWord == s.PendingWord;
      })) {
    MatchCapitalisationAndPlural(s);
    if (NotUpperStart(s.token(-2)) && BeginsWithCapital(s.TypedWord)) {
      SetCur(s, s.PendingWord + u" " + Cur(s));
      AppendCode(s, u"01");
      SetMarkRel(s, 0, kMarkPreposition);
    } else {
      // "in Helsinki, Espoo": the separator stays between the two.
      FoldWithSeparator(s);
    }
    return true;
  }
  if (auto act1002 = Rule(s, kProc, 1002, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && LowerIs(s.TypedWord, Cur(s)) &&
               BeginsWithCapital(s.TypedWord);
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act1003 = Rule(s, kProc, 1003, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && !s.PreviousPendingWord.empty();
      }))
    s.VerbForm = 2;
  s.PumpEvents();
  if (auto act1005 = Rule(s, kProc, 1005,
           [&] { return CodesEnd(s, u"01") && EndsWith(s.TypedWord, u"miseksi"); })) {
    SetCur(s, u"for " + ReplaceWholeWords(Cur(s), u"to be ", u""));
    s.PendingWord.clear();
    s.CurrentClass = kClassAdposition;
  }
  if (auto act1006 = Rule(s, kProc, 1006, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag == 0 && s.PreviousPluralFlag > 0 && s.mark(-2) != kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act1007 = Rule(s, kProc, 1007,
           [&] { return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1008 = Rule(s, kProc, 1008, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"in" &&
               StartsWith(s.slot(-2), u"on ") && EndingInList(u" lla llä ", s.token(-2), 3);
      }))
    AbsorbPrevious(s);
  if (auto act1009 = Rule(s, kProc, 1009, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass > kClassName && EndsWith(s.slot(-2), u" and");
      }))
    AbsorbPrevious(s);
  if (auto act1010 = Rule(s, kProc, 1010, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               Contains(s.slot(-2), u"'s ");
      }))
    AbsorbPrevious(s);
  if (auto act1011 = Rule(s, kProc, 1011, [&] {
        return StartsWith(Cur(s), u"to be ") && s.TargetIndex > 2 &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    LinkAndJoinToBe(s);
    return true;
  }
  if (auto act1012 = Rule(s, kProc, 1012, [&] {
        return CodesEnd(s, u"01") && TrimView(s.token(1)) == u")" && s.token(0) == Upper(Cur(s)) &&
               TrimView(s.slot(-1)) == u"(";
      })) {
    // "European Union (EU)".
    FoldIntoPrevious(s, s.slot(-2) + u" (" + Upper(Cur(s)) + u")");
    s.setSeparator(u" ");
    return true;
  }
  return false;
}

// Genitives, articles after "is"/"was" and "to be" words; true when a rule
// stopped.
bool GenitiveAndArticleRules(State& s) {
  if (auto act1013 = Rule(s, kProc, 1013, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.TypedWord) && s.mark(-2) == kMarkGenitive &&
               NotUpperStart(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act1014 = Rule(s, kProc, 1014, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Contains(s.slot(-2), u"'s ");
      }))
    AbsorbPrevious(s);
  if (auto act1015 = Rule(s, kProc, 1015, [&] {
        return CodesEnd(s, u"95") && IsNounClass(s.CurrentClass) && s.Headword == s.TypedWord &&
               IsEntryOf(u" is was ", s.slot(-2));
      })) {
    return FinishWithChosenArticle(s);
  }
  if (auto act1016 = Rule(s, kProc, 1016, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act1017 = Rule(s, kProc, 1017, [&] {
        return CodesEnd(s, u"01") && EndingInList(u" man män ", s.TypedWord, 3) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + ReplaceWholeWords(Cur(s), u" by", u""));
    return true;
  }
  if (auto act1018 = Rule(s, kProc, 1018, [&] { return CodesEnd(s, u"0105") && s.slot(-1) != u" "; }))
    AbsorbPrevious(s);
  if (auto act1019 = Rule(s, kProc, 1019, [&] { return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be "); })) {
    if (s.mark(-2) == kMarkGenitive && RunTested(s, LinkToPreviousWord)) return true;
    s.CurrentClass = kClassNoun;
  }
  const RuleScope acts90021(s);
  // Departs from the rule below, which takes any capitalised word before "ticket" for the flag's owner ("Suomen liput"): the sentence's first word is capitalised as the first word, and one that is no genitive owns nothing ("Paljonko liput maksavat?" gave "How much do flags cost?", now "How much do tickets cost?").
  const bool opening_question_word = Rule(s, kProc, 90021, [&] {
    return Cur(s) == u"ticket" && s.SourceIndex == 3 && !EndsWith(Lower(s.token(-2)), u"n");
  });
  if (const RuleScope acts1020(s);
      acts1020.When(!opening_question_word && Rule(s, kProc, 1020, [&] {
        return Cur(s) == u"ticket" && s.TargetIndex > 2 && BeginsWithCapital(s.token(-2));
      })))
    SetCur(s, u"flag");
  if (auto act1021 = Rule(s, kProc, 1021, [&] {
        return IsEntryOf(u" my your our their his her its ", s.PendingWord) && s.TargetIndex == 1;
      })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    s.CodeString = u"01";
    SetMarkAt(s, 1, kMarkPreposition);
    return true;
  }
  if (auto act1022 = Rule(s, kProc, 1022, [&] {
        return EndingInList(u" misesta misestä ", s.token(0), 7) && EndsWith(Cur(s), u"ing") &&
               s.TargetIndex > 2 && s.mark(-2) == kMarkGenitive;
      })) {
    // "for developing the country, ".
    FoldIntoPrevious(s, u"for " + Cur(s) + u" the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setSeparator(u", ");
    return true;
  }
  if (auto act1023 = Rule(s, kProc, 1023, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"person" && s.TypedWord == u"ihmisen" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithBlank(s);
    return true;
  }
  const RuleScope acts90022(s);
  // Departs from the join below and the later ones of a genitive with "size": "koko", which the lookup read as the noun "size" after a genitive object of a verb, before a noun in a local case is "the whole" of that noun ("Kerroin totuuden koko luokalle": to the whole class), not the genitive's size ("the truth's size class"); it is a word of its own, finished as the modifier of that noun.
  const bool koko_before_case = Rule(s, kProc, 90022, [&] {
    return LowerIs(s.token(0), u"koko") && Cur(s) == u"size" && CodesEnd(s, u"0301") &&
           s.token(1) == u" " &&
           EndingInList(u" lle lla ll\u00e4 lta lt\u00e4 ssa ss\u00e4 sta st\u00e4 ", Lower(s.token(2)), 3);
  });
  if (koko_before_case) {
    SetCur(s, u"the whole");
    return FinishWith(s, u"05");
  }
  if (auto act1024 = Rule(s, kProc, 1024, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive;
      })) {
    // The general genitive join: "house's door".
    // Added: a singular noun joined to its genitive owner clears the marker of a noun made plural, as the later links do for a singular noun this join keeps them from reaching, and the owner's slot it joins stops counting as a plural noun, so the owned noun's number and not a plural owner's decides the verb ("Poikien koira haukkuu." gave "Boys' dog are barking.", now "Boys' dog is barking."); not before a capitalised word, a name set beside the owned noun, which the plural owner's record still joins to the phrase as a name after a plural noun is joined ("Elintarvikkeiden tukkumyyjä Metcash kasvaa." gave "Foodstuffs wad seller Metcash grows.", now "Foodstuffs' wad seller Metcash is growing.").
    if (auto act100006 = Rule(s, kProc, 100006, [&] {
          return SingularNounAfterPluralOwner(s, -2) && !NameFollows(s);
        }))
      TakeOwnedNounsNumber(s, -2);
    return FinishMatchedFoldedAfterMarked(s, u"'s ", kNoMark);
  }
  return false;
}

}  // namespace

bool NounPairRules(State& s) { return SharedPrepositionRules(s) || GenitiveAndArticleRules(s); }

}  // namespace kelvor::fien
