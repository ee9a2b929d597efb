// Second-link rules for a noun before a genitive (re-coded so that the
// genitive rules after it see no noun there), "was" with a past participle,
// a translative after a genitive, a few word senses that the previous word
// decides, "kello" + number + "jälkeen", and the perfect participle.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_opening_rules.h"
#include "fi_en/link2/link2_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// A noun before a genitive; never ends the word.
void GenitiveRecodingRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.PendingWord.empty() &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive && NotUpperStart(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.PreviousPendingWord == u"as";
      }))
    AbsorbPrevious(s);
  // A previous word copied untranslated (a name the dictionary lacks) is
  // itself a genitive before a capitalised genitive; marking it keeps its
  // code out of the next rule.
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.PendingWord.empty() &&
               s.genitive(0) > 0 && s.slot(-2) == s.token(-2) && s.mark(-2) == kNoMark;
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.PendingWord.empty() &&
               s.genitive(0) > 0 && s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
}

// Joins, participles and translatives after a genitive; true when a rule
// ended the word.
bool GenitiveJoinRules(State& s) {
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               LowerIs(s.TypedWord, s.slot(0)) && BeginsWithCapital(s.token(2)) &&
               EndsWith(s.token(2), u"n") && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord == u"was" && s.PreviousPluralFlag == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticipleAfter(s, u"was ");
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               EndsWith(s.TypedWord, u"ksi") && StartsWith(Cur(s), u"to be ") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // The noun placement takes "to be " and the articles out of the slot;
    // a word it finished itself is not joined again.
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
    MatchCapitalisationAndPlural(s);
    // "to become the company's leader".
    FoldIntoPrevious(s, u"to be the " + s.slot(-2) + u"'s " + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  return false;
}

// Word senses, "kello ... jälkeen" and the perfect; true when a rule ended
// the word.
bool SenseAndPerfectRules(State& s) {
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return IsEntryOf(u" difference separation separate ", Cur(s)) && CodesEnd(s, u"01") &&
               s.VerbForm == 0 && BeginsWithCapital(s.token(-2));
      })) {
    // "Virtasen ero": a person's resignation.
    SetCur(s, u"resignation");
    s.CurrentClass = kClassNoun;
  }
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return CodesEnd(s, u"03") && s.TypedWord == u"toimia" && s.CurrentClass == kClassVerb;
      })) {
    SetCur(s, u"actions");
    return FinishWith(s, u"01");
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"to ") &&
               s.slot(-2) == u"change";
      }))
    s.setSlot(-2, u"move");
  if (auto act112 = Rule(s, kProc, 112, [&] {
        return CodesEnd(s, u"0501") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return NumericValue(Cur(s)) > 0 && s.SourceIndex > 2 && s.token(2) == u"jälkeen" &&
               s.token(-2) == u"kello";
      })) {
    // "kello 18 jälkeen": "after 18"; "jälkeen" is taken with the number.
    SetCur(s, u"after " + Cur(s));
    s.SourceIndex += 2;
  }
  if (auto act114 = Rule(s, kProc, 114, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               s.slot(-2) == u"change";
      }))
    s.setSlot(-2, u"move");
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty();
      })) {
    ReplaceBeWithHave(s);
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  return false;
}

}  // namespace

bool GenitiveAndSenseRules(State& s) {
  GenitiveRecodingRules(s);
  return GenitiveJoinRules(s) || SenseAndPerfectRules(s);
}

}  // namespace kelvor::fien
