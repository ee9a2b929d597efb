// Link-2 rules for "luo" read as the verb "create", a name joined to
// "spouse", possessive phrases with "'s" or "'" and their preposition, two
// names joined by "and", the person and inhabitant words a Finnish compound
// leaves behind, two number flags and a year compared with "verrattuna".
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_middle_steps.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// The words a Finnish inhabitant or person compound leaves at the end of the
// previous slot ("Helsinki resident"); the person words stay after a form of
// "ihminen".
bool EndsInInhabitantWord(const State& s, std::u16string_view word) {
  const bool person = word == u" person" || word == u" persons";
  return EndsWith(s.slot(-2), word) && !(person && StartsWith(s.token(-2), u"ihm"));
}
constexpr std::u16string_view kInhabitantWords[] = {u" resident", u" residents", u" person",
                                                    u" persons"};

// "luo", participle clauses, names and possessive phrases; true when a rule
// ended the word.
bool NameAndPossessiveRules(State& s) {
  if (auto act901 = Rule(s, kProc, 901, [&] {
        return CodesEnd(s, u"01") && s.TypedWord == u"luo" && Cur(s) == u"place" &&
               s.token(-2) == s.PreviousHeadword;
      })) {
    // After a subject in its base form "luo" creates.
    ReadAsThirdPersonVerb(s, u"create");
  }
  if (const RuleScope acts902(s);
      acts902.When(Rule(s, kProc, 902,
                        [&] {
                          return CodesEnd(s, u"010301") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 && s.token(-1) == u" ";
                        }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act903 = Rule(s, kProc, 903, [&] {
        return s.TargetIndex > 2 && BeginsWithCapital(s.TypedWord) && s.slot(-2) == u"spouse";
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // "in the president's new".
    FoldIntoPrevious(
        s, s.PendingWord + u" the " + s.slot(-2) + std::u16string(GenitiveApostrophe(s)) + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act905 = Rule(s, kProc, 905, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(1) != u" " && s.PendingWord.empty() && s.mark(-2) == kMarkPreposition;
      })) {
    MatchCapitalisationAndPlural(s);
    return FinishInFrontOfPrevious(s, u" ");
  }
  // Never fires: every word that passes this test passes that of the
  // possessive phrase with a pending preposition above, which ends it.
  if (auto act906 = Rule(s, kProc, 906, [&] {
        return CodesEnd(s, u"8801") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive && StartsWith(s.slot(-4), u"to be ") &&
               EndsWith(s.slot(-4), u"ing");
      }))
    AbsorbPrevious(s);
  if (auto act907 = Rule(s, kProc, 907, [&] {
        // An untranslated capitalised word after "and" and another name.
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
               Upper(Cur(s)) == Upper(s.token(0)) && BeginsWithCapital(s.token(0)) &&
               s.slot(-2) == u"and" && BeginsWithCapital(s.token(-4));
      })) {
    // "Nokia and Fiskars" in the slot of the first name, whose code is the
    // last code again.
    s.setSlot(-4, s.slot(-4) + u" and " + UpperFirst(Cur(s)));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               s.Headword == s.TypedWord && EndsWith(s.slot(-2), u" and");
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act909 = Rule(s, kProc, 909, [&] {
        return CodesEnd(s, u"8801") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-4, 4) == u"prg1";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + std::u16string(GenitiveApostrophe(s)) + Cur(s));
    return true;
  }
  return false;
}

// Inhabitant words, number flags and the year comparison; never ends the
// word.
void InhabitantAndNumberRules(State& s) {
  if (auto act910 = Rule(s, kProc, 910, [&] {
        if (!(CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty()))
          return false;
        for (const auto word : kInhabitantWords)
          if (EndsInInhabitantWord(s, word)) return true;
        return false;
      })) {
    // Each step on the slot as the step before left it.
    for (const auto word : kInhabitantWords)
      if (EndsInInhabitantWord(s, word)) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), word, u""));
  }
  if (auto act911 = Rule(s, kProc, 911, [&] { return s.CurrentClass == kClassPhrase && s.PluralNounMarker > 0; }))
    s.PluralNounMarker = 0;
  if (auto act912 = Rule(s, kProc, 912, [&] {
        // A genitive read from a dictionary form ("koirien") has that form
        // as its headword and keeps the number the form gives.
        return LowerIs(s.TypedWord, s.Headword) && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0;
      }))
    s.PluralFlag = 0;
  if (auto act913 = Rule(s, kProc, 913, [&] { return Cur(s) == u"for years" && s.token(4) == u"verrattuna"; })) {
    // The year and "verrattuna" are consumed.
    SetCur(s, u"compared to the year " + s.token(2));
    s.setToken(4, u"");
    s.SourceIndex += 4;
    s.CurrentClass = kClassPhrase;
  }
}

}  // namespace

bool PossessiveAndNamePairRules(State& s) {
  if (NameAndPossessiveRules(s)) return true;
  InhabitantAndNumberRules(s);
  return false;
}

}  // namespace kelvor::fien
