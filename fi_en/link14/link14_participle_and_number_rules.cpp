// Link 14: a past participle moved in front of the prepositional phrase
// before it, "to the life" as "to live", genitive codes after a verb,
// numbers with a pending preposition, the plural after a numeral, "tapaa" as
// "is meeting", a noun after a verb, "tulla" before an infinitive as "will",
// a noun before a Finnish postposition, the tracked possessive, a past
// participle after " be", numeral phrases, "to be ...ing", a genitive
// followed by a partitive form, and a held verb after a noun.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/link14/link14_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink14Proc;

// The current noun is its dictionary form with a partitive "-a"/"-ä".
bool PartitiveForm(const State& s) {
  return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
         (s.CurrentToken == s.Headword + u"a" || s.CurrentToken == s.Headword + u"ä");
}

// The tracked possessive from the current word.
void TrackPossessive(State& s) {
  if (auto act312 = Rule(s, kProc, 312, [&] { return EndsWith(Cur(s), u"queen"); })) s.TrackedPossessive = u"her";
  if (auto act313 = Rule(s, kProc, 313, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               EndsWith(s.slot(-2), u" be");
      }))
    s.VerbForm = 2;
  if (auto act314 = Rule(s, kProc, 314,
           [&] { return Left(Cur(s), 4) == u"its " && s.TrackedPossessive == u"their"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"its ", u"their "));
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" vat vät ", s.CurrentToken, 3);
      }))
    s.TrackedPossessive = u"their";
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               (NumericValue(s.PreviousHeadword) > 0 || TokenNumber(s, -2) > 0);
      }))
    s.PluralFlag = 1;
  if (auto act317 = Rule(s, kProc, 317, [&] { return Cur(s) == u"woman" && s.token(0) == u"naista"; })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
    s.TrackedPossessive = u"their";
  }
}

}  // namespace

bool Link14ParticipleAndNumberRules(State& s, Link14Locals&) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.token(1) != u" " && !s.PreviousPendingWord.empty() &&
               s.mark(-2) == kMarkPreposition;
      })) {
    ConjugateEnglishVerb(s);
    return FinishInFrontOfPrevious(s, u" ");
  }
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return CodesEnd(s, u"0101") && !s.PendingWord.empty() && s.slot(-4) == u"to the life";
      })) {
    s.setSlot(-4, u"to live");
    SetCodeRel(s, -4, u"03");
    SetMarkRel(s, -4, kNoMark);
  }
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return CodesEnd(s, u"0301") && s.genitive(0) > 0 && s.PluralFlag == 0 &&
               s.PreviousPluralFlag == 0;
      })) {
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && Len(s.token(-2)) >= 2 &&
               Len(s.CurrentToken) >= 2 &&
               Mid(s.token(-2), Len(s.token(-2)) - 1, 1) !=
                   Mid(s.CurrentToken, Len(s.CurrentToken) - 1, 1);
      }))
    AbsorbPrevious(s);
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return SlotNumber(s, 0) > 0 && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return IsNounClass(s.CurrentClass) && FiEn(s).PendingPluralSlot == s.TargetIndex - 2;
      })) {
    s.PluralFlag = 1;
    FiEn(s).PendingPluralSlot = 0;
  }
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"way" &&
               s.token(-2) == u"tapaa";
      })) {
    s.setSlot(-2, u"is meeting");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassName && s.genitive(0) == 0 &&
               s.PendingWord.empty() && BeginsLower(s.token(0)) &&
               s.mark(-2) != kMarkPastParticiple;
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act309 = Rule(s, kProc, 309, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               IsEntryOf(u" come comes coming ", LowerCased(s.slot(-2)));
      })) {
    s.setSlot(-2, u"will");
    s.PendingWord.clear();
  }
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PreviousPendingWord.empty() &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.Headword != s.CurrentToken &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  TrackPossessive(s);
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetMarkRel(s, 0, kNoMark);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return CodesEnd(s, u"01") && Left(Cur(s), 6) == u"to be " && EndsWith(Cur(s), u"ing") &&
               s.HeldVerb.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act320 = Rule(s, kProc, 320,
           [&] { return CodesEnd(s, u"0501") && PlainNoun(s) && s.mark(-4, 4) == u"Nug1"; })) {
    // The numeral, the genitive and the noun in the numeral's slot, coded
    // as a noun.
    s.PluralFlag = 1;
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    DropLastCode(s);
    s.TargetIndex -= 4;
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, u"    ");
    return true;
  }
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return PartitiveForm(s) && s.mark(-2) == kMarkGenitive && s.PreviousPluralFlag == 0;
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex - 2, article);
    FoldIntoPrevious(s, article + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return IsNounClass(s.CurrentClass) && s.token(1) != u" " && !s.HeldVerb.empty();
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

}  // namespace kelvor::fien
