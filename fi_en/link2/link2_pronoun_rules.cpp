// Link-2 rules for participle clauses after a noun, a verb and a noun,
// "tuo" read as "bring" after a negation, plural flags from verb endings and
// numerals, genitive phrases with a pending preposition, translatives after a
// genitive, coordinated genitives, quantity words before a genitive, "he" for
// a female antecedent, subject pronouns and the capitals of names.
#include <algorithm>
#include <utility>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_middle_steps.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// Participle clauses, word senses and plural flags; true when a rule ended
// the word.
bool ParticipleAndPluralRules(State& s) {
  if (const RuleScope acts1101(s);
      acts1101.When(Rule(s, kProc, 1101,
                         [&] { return CodesEnd(s, u"010301") && s.CurrentClass > kClassName; }) &&
                    RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act1102 = Rule(s, kProc, 1102, [&] {
        return FindCode(s, kCodeNegation) > 0 && Cur(s) == u"that" && s.TypedWord == u"tuo";
      })) {
    // "ei tuo": does not bring.
    SetCur(s, u"bring");
    s.CurrentClass = kClassVerb;
  }
  // A verb typed as its headword with one more letter is plural.
  for (const auto& [rule, letter] : {std::pair{1103, u"a"}, std::pair{1104, u"ä"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, letter = letter] {
          return s.TypedWord == s.Headword + letter && s.CurrentClass == kClassVerb;
        }))
      s.PluralFlag = 1;
  }
  if (auto act1105 = Rule(s, kProc, 1105, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && Contains(s.slot(-2), u"'s ");
      }))
    s.setGenitive(-2, 0);
  if (auto act1106 = Rule(s, kProc, 1106, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"referring" && StartsWith(s.slot(-2), u"to ");
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act1107 = Rule(s, kProc, 1107, [&] {
        return StartsWith(Cur(s), u"to be ") && s.TargetIndex > 2 &&
               StartsWith(s.slot(-2), u"to be ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be the ", u"to be "));
  if (auto act1108 = Rule(s, kProc, 1108, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"as" && s.CurrentClass == kClassVerb &&
               s.PluralFlag > 0;
      })) {
    // A plural verb after "as" is a plural noun.
    PluraliseEnglishNoun(s);
    s.CurrentClass = kClassName;
    s.IngFormFlag = 0;
  }
  const RuleScope acts90004(s);
  // Departs from 1109, which makes every noun after a slot marked as a numeral plural: a numeral
  // slot that already holds its counted noun ("two books") counts no further noun in a case of
  // its own ("kaksi kirjaa kirjakaupasta": from the bookshop, where 1109 gave "bookshops").
  const bool counted_already = Rule(s, kProc, 90004, [&] {
    const std::u16string numeral = Trim(s.slot(-2));
    const std::u16string last = LastWord(numeral);
    return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkNumeral &&
           !s.PendingWord.empty() && last != numeral && !InWordList(s.NumberWords, Lower(last)) &&
           std::none_of(last.begin(), last.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  });
  if (auto act1109 = !counted_already ? Rule(s, kProc, 1109, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkNumeral;
      }) : RuleNotTried())
    s.PluralFlag = 1;
  if (auto act1110 = Rule(s, kProc, 1110, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               IsEntryOf(kPossessiveDeterminers, s.PreviousPendingWord);
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act1111 = Rule(s, kProc, 1111, [&] {
        return s.TypedWord == s.Headword && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               EndsWith(s.token(-2), u"minen");
      })) {
    // The verbal noun is its singular subject.
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act1112 = Rule(s, kProc, 1112, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass > kClassName && s.CurrentClass != kClassOther &&
               s.mark(-2) == kMarkPreposition && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  return false;
}

// Genitive phrases and translatives; true when a rule ended the word.
bool GenitivePhraseRules(State& s) {
  if (auto act1113 = Rule(s, kProc, 1113, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") &&
               EndsWith(s.TypedWord, u"ksi") && s.mark(-2) == kMarkGenitive;
      })) {
    // Takes "to be " and the articles out of the slot; should it finish the
    // word itself, the word is not coded again.
    if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return true;
    s.setSlot(-2, u"to be the " + s.slot(-2));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1114 = Rule(s, kProc, 1114, [&] {
        return CodesEnd(s, u"030301") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithPendingPhrase(s);
    return true;
  }
  if (auto act1115 = Rule(s, kProc, 1115, [&] {
        return CodesEnd(s, u"0301") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               StartsWith(s.slot(-4), u"is ") && s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithPendingPhrase(s);
    return true;
  }
  if (auto act1116 = Rule(s, kProc, 1116, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && BeginsWithCapital(s.TypedWord) &&
               IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkGenitive &&
               NotUpperStart(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act1117 = Rule(s, kProc, 1117, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") &&
               EndsWith(s.TypedWord, u"ksi") && s.mark(-2) == kNoMark;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1118 = Rule(s, kProc, 1118, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.TargetIndex - 2 == FiEn(s).ClassFourSlot &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act1119 = Rule(s, kProc, 1119, [&] {
        return CodesEnd(s, u"0301") && s.PendingWord == u"to" && EndsWith(s.TypedWord, u"n") &&
               IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act1120 = Rule(s, kProc, 1120, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassModifier && s.token(1) != u" ";
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act1121 = Rule(s, kProc, 1121, [&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.PluralFlag > 0 && s.mark(-2) == kMarkGenitive &&
               s.PreviousPluralFlag == 0;
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    AbsorbPrevious(s);
  }
  if (auto act1122 = Rule(s, kProc, 1122, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.genitive(-4) > 0;
      })) {
    // "company and state" in the slot of the first genitive, whose code is
    // the last code again.
    FoldMatchedCoordinationFourBack(s);
    return true;
  }
  return false;
}

// Pronouns, quantity words and capitals; true when a rule ended the word.
bool PronounAndCapitalRules(State& s) {
  if (auto act1123 = Rule(s, kProc, 1123, [&] { return StartsWith(Cur(s), u"to have "); }))
    s.CurrentClass = kClassPhrase;
  if (auto act1124 = Rule(s, kProc, 1124, [&] {
        return Right(s.TypedWord, 3) == u"mpi" && s.TargetIndex > 2 &&
               s.CurrentClass == kClassModifier && LowerIs(s.slot(-2), u"what");
      }))
    s.setSlot(-2, u"the");
  if (auto act1125 = Rule(s, kProc, 1125, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(
                   u" under below over almost different whole all last next still much "
                   u"many ",
                   LowerKeepingNames(s, s.slot(-2)));
      })) {
    SetCodeRel(s, -2, u"05");
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act1126 = Rule(s, kProc, 1126, [&] { return Cur(s) == u"has not been"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1127 = Rule(s, kProc, 1127, [&] { return Cur(s) == u"he" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"she");
  if (auto act1128 = Rule(s, kProc, 1128,
           [&] { return EndsWith(Cur(s), u" he") && s.TrackedPossessive == u"her"; }))
    // "so he" -> "so she"; "help" keeps its letters.
    SetCur(s, ReplaceWholeWords(Cur(s), u" he", u" she"));
  if (auto act1129 = Rule(s, kProc, 1129, [&] { return IsEntryOf(u" i you we they he she it ", Cur(s)); })) {
    s.CurrentClass = kClassSubjectPronoun;
    return FinishWith(s, u"29");
  }
  if (const RuleScope acts1130(s); acts1130.When(
          Rule(s, kProc, 1130,
               [&] { return StartsWith(Cur(s), u"with ") && s.CurrentClass == kClassOther; }) &&
          (RunTested(s, PlaceNounModifier) || WordFinished(s))))
    return true;
  if (auto act1131 = Rule(s, kProc, 1131, [&] {
        return BeginsWithCapital(s.TypedWord) && IsNounClass(s.CurrentClass) && !BeginsWithCapital(Cur(s));
      }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act1132 = Rule(s, kProc, 1132,
           [&] { return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.VerbForm == 3; })) {
    // A passive participle opening the sentence is a modifier.
    ConjugateAsModifier(s);
  }
  if (auto act1133 = Rule(s, kProc, 1133, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n") &&
               s.mark(-2) == kMarkPreposition;
      })) {
    ReadAsGenitiveModifierWithout(s, u"to be ");
  }
  return false;
}

}  // namespace

bool GenitivePhraseAndPronounRules(State& s) {
  return ParticipleAndPluralRules(s) || GenitivePhraseRules(s) || PronounAndCapitalRules(s);
}

}  // namespace kelvor::fien
