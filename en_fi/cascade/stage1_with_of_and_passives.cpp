// First-stage rules for perfect and possessive "olla" forms before a verb,
// a stray "of", "with" and "is", the month "May" and "luja" after "the",
// the codes of the special classes in a sentence without function codes,
// a quantity word with a plural noun, negative and past passives, a
// preposition dropped before a noun, a verbal noun before an article, the
// verb form after "be" and the modals, and "ja" and "tai" joined to the
// noun before them.
#include <array>
#include <string>

#include "en_fi/cascade/stage1_late_support.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// The classes that get their own code while the sentence holds no
// postposition, preposition, "of" or auxiliary code yet.
constexpr std::array<int, 5> kPaddedClasses = {kClassSubjectPronoun, kClassPossessive,
                                               kClassPendingPreposition, kClassOf,
                                               kClassFinnishPostposition};

bool PaddedClass(int current_class) {
  for (int padded : kPaddedClasses)
    if (padded == current_class) return true;
  return false;
}

}  // namespace

bool WithOfAndPassiveJoinRules(State& s, Stage1Call& call) {
  if (auto act1701 = Rule(s, kProc, 1701, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && EndsWith(s.TypedWord, u"ing");
      }))
    RewritePerfectProgressive(s);
  if (auto act1702 = Rule(s, kProc, 1702, [&] { return CodesEnd(s, u"05") && s.CurrentClass == kClassOf; })) {
    SetCur(s, u"from");
    s.CurrentClass = kClassPendingPreposition;
  }
  // "with" after a noun in a sentence with no waiting preposition.
  if (auto act1703 = Rule(s, kProc, 1703, [&] {
        return CodesEnd(s, u"01") && FindCode(s, u"90") == 0 && Cur(s) == u"with";
      })) {
    SetCur(s, u"kanssa");
    s.CurrentClass = kClassFinnishPostposition;
  }
  if (auto act1704 = Rule(s, kProc, 1704, [&] {
        return Cur(s) == u"on" && s.CurrentClass == kClassVerb && s.token(0) == u"is";
      })) {
    s.CurrentClass = kClassAuxiliary;
    return FinishWith(s, u"95");
  }
  if (auto act1705 = Rule(s, kProc, 1705, [&] { return Cur(s) == u"ehkä" && s.token(0) == u"May"; })) {
    s.CurrentClass = kClassName;
    SetCur(s, u"Toukokuu");
  }
  if (auto act1706 = Rule(s, kProc, 1706,
           [&] { return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.token(0) == u"is"; }))
    s.PluralFlag = 0;
  if (auto act1707 = Rule(s, kProc, 1707, [&] {
        return s.SourceIndex > 2 && Cur(s) == u"luja" && LowerIs(s.token(-2), u"the");
      })) {
    SetCur(s, u"yhtiö");
    s.CurrentClass = kClassNoun;
  }
  if (auto act1708 = Rule(s, kProc, 1708, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier &&
               EndsWith(Cur(s), u"sesti");
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act1709 = Rule(s, kProc, 1709, [&] {
        return s.FunctionCodeSeen == 0 && call.AdpositionCodeSeen == 0 &&
               PaddedClass(s.CurrentClass);
      })) {
    AppendCode(s, ClassCodeOf(s.CurrentClass));
    return true;
  }
  // A quantity word, then a plural noun: one slot with the noun in the
  // partitive plural.
  if (auto act1710 = Rule(s, kProc, 1710, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && call.AdpositionCodeSeen == 0 &&
               s.CurrentClass == kClassNoun && s.PluralFlag > 0;
      })) {
    return FinishFoldedInNounForm(s, 4, u"01");
  }
  // The negative present passive: "ei" + the past passive with "tiin" made
  // the present's long vowel.
  if (auto act1711 = Rule(s, kProc, 1711, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               (s.slot(-2) == u"ei ole" || s.slot(-2) == u"eivät ole");
      })) {
    BuildPastPassive(s);
    const std::u16string vowel = BackVowelVerb(s) ? u"a" : u"ä";
    SetCur(s, u"ei " + ReplaceAll(Cur(s), u"tiin", vowel));
    return true;
  }
  if (auto act1712 = Rule(s, kProc, 1712,
           [&] { return CodesEnd(s, u"9001") && s.CurrentClass > kClassName; })) {
    CodeAtSlot(s, -4, u"8888");
    s.setSlot(-4, u"");
  }
  // A verbal noun before an article takes its -massa form.
  if (auto act1713 = Rule(s, kProc, 1713, [&] {
        return s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               EndsWith(Cur(s), u"minen") && s.token(1) == u" " &&
               IsEntryOf(u" a an the ", s.token(2));
      })) {
    std::u16string vowel;
    ChooseHarmonyVowel(s, vowel);
    SetCur(s, ReplaceAll(Cur(s), u"minen", u"m" + vowel + u"ss" + vowel));
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1714 = Rule(s, kProc, 1714, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" be been could would should ", s.token(-2));
      }))
    s.VerbForm = IsEntryOf(u" be been ", s.token(-2)) ? 2 : 0;
  if (auto act1715 = Rule(s, kProc, 1715, [&] {
        return Cur(s) == u"lähti" && s.TargetIndex > 2 && EndsWith(s.slot(-2), u" ole");
      })) {
    SetCur(s, u"lähteä");
    s.CurrentClass = kClassVerb;
    s.VerbForm = 2;
  }
  if (auto act1716 = Rule(s, kProc, 1716,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0; }))
    RewritePerfectProgressive(s);
  // A plural verb, "ja" or "tai", then a plural noun: its nominative plural.
  if (auto act1717 = Rule(s, kProc, 1717, [&] {
        return CodesEnd(s, u"0388") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               (EndsWith(s.slot(-4), u"vat") || EndsWith(s.slot(-4), u"vät")) &&
               IsEntryOf(u" ja tai ", s.slot(-2));
      })) {
    SetCur(s, NounForm(s, Cur(s), 3));
    AppendCode(s, u"01");
    MarkAtSlot(s, 0, kMarkPlural);
    return true;
  }
  // "is walking": the verb takes the place of "is".
  if (auto act1718 = Rule(s, kProc, 1718, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing") && IsEntryOf(u" is are am ", s.slot(-2));
      })) {
    FoldIntoPrevious(s, Cur(s));
    CodeAtSlot(s, 0, u"03");
    return true;
  }
  // "ja" or "tai" after a noun that follows a postposition or a waiting
  // preposition joins the noun's slot, which keeps its code.
  if (auto act1719 = Rule(s, kProc, 1719, [&] {
        return (CodesEnd(s, u"6101") || CodesEnd(s, u"9001")) &&
               IsEntryOf(u" ja tai ", Cur(s));
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1720 = Rule(s, kProc, 1720, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" was were ", s.slot(-2));
      })) {
    BuildPastPassive(s);
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
