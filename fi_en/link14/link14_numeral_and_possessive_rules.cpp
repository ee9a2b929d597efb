// Link 14: plural number after a numeral, "it" before a number, a modifier
// after a genitive, earlier nouns that later rules pass over, the Finnish
// possessive suffix -nsa/-nsä as "X's Y", a genitive name with a pending
// preposition, the code of the first word, "to the" after a passive "by",
// fixed words, and the tracked possessive by gender.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link14/link14_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

constexpr std::u16string_view kMaleWords = u" man boy uncle father grandfather grandad brother ";

}  // namespace

bool Link14NumeralAndPossessiveRules(State& s, Link14Locals& l) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return IsNounClass(s.CurrentClass) && s.TargetIndex > 2 && s.mark(-2) == kMarkNumeral;
      }))
    s.PluralFlag = 1;
  l.number_after_pronoun = 0;
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassModifier &&
               (IsEntryOf(s.NumberWords, Cur(s)) || TokenNumber(s, 0) > 0);
      }))
    l.number_after_pronoun = 1;
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return s.TargetIndex > 2 && l.number_after_pronoun > 0 && s.slot(-2) == u"it";
      })) {
    SetCur(s, u"the " + Cur(s));
    s.setSlot(-2, u"");
    SetMarkRel(s, 0, kMarkNumeral);
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      }))
    s.CurrentClass = kClassName;
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !s.PreviousPendingWord.empty() && s.PreviousPendingWord == s.PendingWord &&
               BeginsUpper(s.token(0)) && BeginsLower(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !s.PreviousPendingWord.empty() && s.PreviousPendingWord == s.TrackedPossessive &&
               LastLettersIn(u" nsa nsä ", s.token(-2), 3);
      })) {
    s.setGenitive(0, 0);
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               EndsWith(s.TypedWord, u"n") && s.mark(-2) == kMarkGenitive &&
               BeginsUpper(s.slot(-2));
      })) {
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && !BeginsUpper(s.token(2)) &&
               s.PendingWord.empty();
      })) {
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    MatchCapitalisationAndPlural(s);
    s.CodeString = u"01";
    return true;
  }
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               LastLettersIn(u" aan ään een iin oon uun lle ", s.TypedWord, 3) &&
               s.mark(-4, 4) == u"g1pp" && EndsWith(s.slot(-2), u" by");
      })) {
    SetCur(s, u"to the " + Cur(s));
    s.PendingWord.clear();
  }
  if (auto act210 = Rule(s, kProc, 210, [&] { return Cur(s) == u"want" && s.TypedWord == u"haluaa"; }))
    s.PluralFlag = 1;
  if (auto act211 = Rule(s, kProc, 211, [&] { return Cur(s) == u"a studio"; })) SetCur(s, u"A-studio");
  if (auto act212 = Rule(s, kProc, 212, [&] { return IsEntryOf(kMaleWords, Cur(s)); }))
    s.TrackedPossessive = u"his";
  if (auto act213 = Rule(s, kProc, 213,
           [&] { return s.TrackedPossessive == u"their" && Right(s.PendingWord, 3) == u"his"; }))
    s.TrackedPossessive = u"his";
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 && EndsWith(Cur(s), u" by");
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act215 = Rule(s, kProc, 215, [&] { return !s.HeldVerb.empty(); })) s.HeldPhraseVerb.clear();
  if (auto act216 = Rule(s, kProc, 216, [&] { return IsConjunctionSlot(s, 0); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act217 = Rule(s, kProc, 217,
           [&] { return s.CurrentClass == kClassOther && Cur(s) == u"from the second"; })) {
    s.CurrentClass = kClassModifier;
    AppendCode(s, u"05");
    SetMarkRel(s, 0, kMarkPreposition);
    s.PendingWord = u"from";
    return true;
  }
  if (auto act218 = Rule(s, kProc, 218, [&] { return Cur(s) == u"hopes for" && EndsWith(s.token(0), u"oo"); })) {
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 1;
    SetCur(s, u"hope for");
  }
  if (auto act219 = Rule(s, kProc, 219, [&] { return s.PendingWord == u"he" && s.TrackedPossessive == u"her"; }))
    s.PendingWord = u"she";
  if (auto act220 = Rule(s, kProc, 220, [&] { return Cur(s) == u"he" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"she");
  if (auto act221 = Rule(s, kProc, 221, [&] { return LowerIs(s.TypedWord, u"he"); })) SetCur(s, u"they");
  if (auto act222 = Rule(s, kProc, 222, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassNoun && s.PendingWord.empty() &&
               s.genitive(0) == 0 && LowerIs(s.TypedWord, s.Headword);
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act223 = Rule(s, kProc, 223, [&] { return EndsWith(Cur(s), u" for") && s.token(1) != u" "; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" for", u""));
  return false;
}

}  // namespace kelvor::fien
