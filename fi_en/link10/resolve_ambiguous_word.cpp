// The senses of ambiguous words: the English word the dictionary gave is
// mended when the source word or its neighbours show another sense or form
// ("hold" before a base-form verb becomes "should", "ice" for "jää" after a
// noun becomes "leave"); a few surnames and a given name that are also
// ordinary words stay names; possessives follow the tracked antecedent;
// three constructions join the word into an earlier slot. A rule that
// finishes the word answers kHandled.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_rules.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

using namespace fien;

constexpr const char* kProc = kResolveProc;

// Finnish surnames and a given name that are also ordinary words.
constexpr std::u16string_view kLarkSurname = u"Kiuru";
constexpr std::u16string_view kStonySurname = u"Kivinen";
constexpr std::u16string_view kFlameSurname = u"Liekki";
// The capital of a name mid-sentence has reached the translation ("Which")
// before these rules, so the translation is compared in small letters.
constexpr std::u16string_view kRelativeGivenName = u"Joka";
// A man's given name and surname: his words take "his".
constexpr std::u16string_view kKnownManNames = u" matti virtanen ";

// Verbs, names and fixed senses; true when a rule finished the word.
bool ResolveVerbAndNameSenses(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.VerbForm == 0;
      })) {
    if (InRange([&] { return s.token(-2) == u"piti"; })) s.setSlot(-2, u"should");
    for (const char16_t* hold : {u"to hold", u"hold", u"holds"})
      if (InRange([&] { return s.slot(-2) == hold; })) s.setSlot(-2, u"should");
    if (InRange([&] { return s.slot(-2) == u"should"; })) {
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act802 = Rule(s, kProc, 802, [&] { return s.Headword == u"nähty"; })) {
    SetCur(s, u"see");
    s.CurrentClass = kClassVerb;
    s.VerbForm = 2;
    s.PendingWord = u"has been";
  }
  if (auto act803 = Rule(s, kProc, 803, [&] { return s.Headword == u"koettu"; })) {
    ReadAsPerfectParticiple(s, u"experience");
  }
  if (auto act804 = Rule(s, kProc, 804, [&] { return Cur(s) == u"lark" && Left(s.token(0), 1) == u"K"; })) {
    SetCur(s, kLarkSurname);
    s.CurrentClass = kClassName;
    s.VerbForm = 0;
  }
  if (auto act805 = Rule(s, kProc, 805,
           [&] { return Cur(s) == u"bite" && s.CurrentToken == kProtectedSurname; })) {
    SetCur(s, s.CurrentToken);
    s.CurrentClass = kClassName;
    s.VerbForm = 0;
  }
  if (auto act806 = Rule(s, kProc, 806, [&] { return Cur(s) == u"last" && s.token(0) == u"kestävät"; })) {
    s.CurrentClass = kClassVerb;
    s.VerbForm = 0;
  }
  if (auto act807 = Rule(s, kProc, 807, [&] { return Cur(s) == u"pieces" && s.CurrentToken == u"palasivat"; })) {
    ReadAsPastVerb(s, u"return");
  }
  if (auto act808 = Rule(s, kProc, 808, [&] { return Cur(s) == u"be" && s.CurrentToken == u"olivat"; })) {
    s.CurrentClass = kClassAuxiliary;
    SetCur(s, u"were");
  }
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return Cur(s) == u"under" && s.CurrentToken == u"alle" && s.genitive(-2) == 0;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act810 = Rule(s, kProc, 810, [&] { return Cur(s) == u"bring" && s.CurrentToken == u"tuovat"; }))
    s.CurrentClass = kClassVerb;
  if (auto act811 = Rule(s, kProc, 811,
           [&] { return LowerIs(Cur(s), u"which") && s.CurrentToken == kRelativeGivenName; })) {
    s.CurrentClass = kClassName;
    SetCur(s, s.CurrentToken);
  }
  if (auto act812 = Rule(s, kProc, 812, [&] { return Cur(s) == u"goes"; })) {
    ReadAsThirdPersonVerb(s, u"is going");
    return FinishWith(s, u"03");
  }
  if (auto act813 = Rule(s, kProc, 813, [&] { return EndsWith(Cur(s), u" for") && s.token(1) != u" "; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" for", u""));
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"is ") && s.PreviousPluralFlag > 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act815 = Rule(s, kProc, 815, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PreviousPendingWord.empty() && s.genitive(-2) == 0 &&
               LastLettersIn(u" va vä ", s.Headword, 2) && EndsWith(Cur(s), u"ing");
      })) {
    return FinishWithMark(s, u"05", kMarkVaParticiple);
  }
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"increase" && BeginsWithCapital(s.token(-2));
      }))
    SetCur(s, u"add");
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return CodesEnd(s, u"01") && s.slot(-2) == u"time" && s.token(-2) == u"aika" &&
               s.CurrentClass == kClassModifier && s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    s.setSlot(-2, u"quite");
    SetCodeRel(s, -2, u"05");
  }
  if (auto act818 = Rule(s, kProc, 818, [&] {
        return IsNounClass(s.CurrentClass) && s.genitive(0) == 0 && s.PendingWord.empty() &&
               IsEntryOf(u" ja tai ", s.token(2)) && ValueOf(s.token(-2)) > 0;
      }))
    s.PluralFlag = 1;
  if (auto act819 = Rule(s, kProc, 819, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PluralFlag == 0 && ValueOf(s.token(-2)) > 0;
      }))
    s.PluralFlag = 1;
  if (auto act820 = Rule(s, kProc, 820, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.token(1) == u"- " && s.token(2) == u"ja";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u" " + Cur(s) + u" and");
    s.SourceIndex += 2;
    return true;
  }
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(-1) == u" -";
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkGenitive);
    s.setGenitive(0, 1);
    return true;
  }
  return false;
}

// Possessives, "being" clauses, earlier words absorbed; true when a rule
// finished the word.
bool ResolvePossessiveSenses(State& s) {
  if (auto act822 = Rule(s, kProc, 822, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.Headword == s.CurrentToken;
      })) {
    if (InRange([&] { return s.token(-2) == s.PreviousHeadword + u"a"; }))
      SetCodeRel(s, -2, kCodeAbsorbed);
    if (InRange([&] { return s.token(-2) == s.PreviousHeadword + u"ä"; }))
      SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act823 = Rule(s, kProc, 823, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0;
      })) {
    if (IsEntryOf(u" my your our their his her its ", s.PendingWord)) {
      SetCur(s, s.PendingWord + u" " + Cur(s));
      s.PendingWord.clear();
    }
    if (InRange([&] {
          return s.PendingWord.empty() && MarkIs(s, -4, kMarkPreposition) && s.slot(-2) == u"being";
        })) {
      const std::u16string joint = s.PluralFlag > 0 ? u"which are" : u"which is";
      MatchCapitalisationAndPlural(s);
      s.setSlot(-4, Cur(s) + u" " + joint + u" " + s.slot(-4));
      DropLastCode(s);
      DropLastCode(s);
      AppendCode(s, kCodeAbsorbed);
      s.TargetIndex -= 4;
      SetMarkRel(s, 0, kNoMark);
      return true;
    }
  }
  if (auto act824 = Rule(s, kProc, 824, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && MarkIs(s, -2, kMarkGenitive);
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act825 = Rule(s, kProc, 825,
           [&] { return StartsWith(Cur(s), u"his ") && s.TrackedPossessive == u"their"; })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"his ", u"their "));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act826 = Rule(s, kProc, 826, [&] { return CodesEnd(s, u"98"); })) {
    for (const char16_t* possessive : {u" his ", u" their ", u" its "})
      if (Contains(Cur(s), possessive)) s.setSlot(-2, u"");
  }
  if (auto act827 = Rule(s, kProc, 827, [&] { return Cur(s) == u"people"; })) s.TrackedPossessive = u"their";
  if (auto act828 = Rule(s, kProc, 828, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"by ") &&
               StartsWith(s.slot(-2), u"with ");
      }))
    ReplaceInSlot(s, -2, u"with ", u"by ");
  if (auto act829 = Rule(s, kProc, 829, [&] {
        return s.TargetIndex > 2 && s.CurrentClass != kClassVerb && s.slot(-2) == u"must not";
      })) {
    s.setSlot(-2, u" does not get");
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  return false;
}

// Fixed word senses and classes; true when a rule finished the word.
bool ResolveFixedSenses(State& s) {
  if (auto act830 = Rule(s, kProc, 830, [&] { return Cur(s) == u"bead" && s.token(1) == u"- "; }))
    SetCur(s, u"February");
  if (auto act831 = Rule(s, kProc, 831, [&] { return Cur(s) == u"his" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"her");
  if (auto act832 = Rule(s, kProc, 832, [&] { return Cur(s) == u"were"; })) s.CurrentClass = kClassAuxiliary;
  if (auto act833 = Rule(s, kProc, 833, [&] { return Cur(s) == u"conductor" && s.CurrentToken == u"Johdin"; })) {
    SetCur(s, u"I led");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act834 = Rule(s, kProc, 834,
           [&] { return EndsWith(Cur(s), u" more") && IsNounClass(s.CurrentClass); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" more", u" addition"));
  if (auto act835 = Rule(s, kProc, 835, [&] {
        return Cur(s) == u"ice" && s.CurrentToken == u"jää" && IsNounClass(s.PreviousClass);
      })) {
    s.CurrentClass = kClassVerb;
    SetCur(s, u"leave");
    s.PluralFlag = 1;
  }
  if (auto act836 = Rule(s, kProc, 836,
           [&] { return Cur(s) == u"fill" && ValueOf(s.token(2)) > 0 && s.token(4) == u"vuotta"; }))
    SetCur(s, u"become");
  if (auto act837 = Rule(s, kProc, 837, [&] { return Cur(s) == u"stony" && Left(s.token(0), 1) == u"K"; })) {
    s.CurrentClass = kClassNoun;
    SetCur(s, kStonySurname);
  }
  if (auto act838 = Rule(s, kProc, 838, [&] { return s.genitive(0) > 0; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act839 = Rule(s, kProc, 839, [&] { return s.TargetIndex == 1; })) SetCur(s, LowerFirst(Cur(s)));
  if (auto act840 = Rule(s, kProc, 840,
           [&] { return s.CurrentClass == kClassModifier && StartsWith(Cur(s), u"to be "); }))
    s.CurrentClass = kClassOther;
  if (auto act841 = Rule(s, kProc, 841, [&] { return Cur(s) == u"hurt" && Left(s.token(4), 4) == u"ilma"; }))
    SetCur(s, u"infringe");
  if (auto act842 = Rule(s, kProc, 842, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.token(0) == u"uskoa" &&
               s.genitive(-2) > 0;
      })) {
    SetCur(s, u"belief");
    s.CurrentClass = kClassName;
  }
  if (auto act843 = Rule(s, kProc, 843,
           [&] { return Cur(s) == u"did" && StartsWith(s.HeldPhraseVerb, u"be "); })) {
    SetCur(s, u"was");
    s.HeldPhraseVerb = ReplaceWholeWords(s.HeldPhraseVerb, u"be ", u"");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act844 = Rule(s, kProc, 844, [&] {
        return s.TargetIndex > 2 && !s.HeldPhraseVerb.empty() && !s.PendingWord.empty();
      })) {
    PlaceHeldPhraseVerbInPrevious(s);
  }
  return false;
}

// Number from the verb's vowel ending, last word fixes; true when a rule
// finished the word.
bool ResolveNumberAndLastSenses(State& s) {
  if (auto act845 = Rule(s, kProc, 845, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" aa ää ", s.Headword, 2);
      }))
    s.PluralFlag = 1;
  if (auto act846 = Rule(s, kProc, 846, [&] { return IsNounClass(s.CurrentClass) && s.token(2) == u"sekä"; }))
    s.setToken(2, u"ja");
  if (auto act847 = Rule(s, kProc, 847, [&] {
        return s.CurrentClass == kClassVerb &&
               LastLettersIn(u" aa ee ii oo uu ää öö yy ", s.CurrentToken, 2) &&
               s.CurrentToken != s.Headword;
      }))
    s.PluralFlag = 1;
  if (auto act848 = Rule(s, kProc, 848,
           [&] { return Contains(Cur(s), u" his ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" her "));
  if (auto act849 = Rule(s, kProc, 849, [&] { return Contains(kKnownManNames, u" " + Lower(Cur(s)) + u" "); }))
    s.TrackedPossessive = u"his";
  if (auto act850 = Rule(s, kProc, 850, [&] { return Cur(s) == u"shop" && s.token(1) == u"- "; }))
    SetCur(s, u"business");
  if (auto act851 = Rule(s, kProc, 851, [&] { return Cur(s) == u"killed"; })) {
    ReadAsPastVerb(s, u"kill");
  }
  if (auto act852 = Rule(s, kProc, 852, [&] { return Cur(s) == u"threatens"; })) {
    ReadAsThirdPersonVerb(s, u"threaten");
  }
  if (auto act853 = Rule(s, kProc, 853, [&] { return Cur(s) == u"flame" && s.token(0) == kFlameSurname; }))
    SetCur(s, s.token(0));
  if (auto act854 = Rule(s, kProc, 854, [&] { return Cur(s) == u"while starting" && s.token(0) == u"alkaen"; })) {
    SetCur(s, u"starting");
    s.PendingWord.clear();
    s.CurrentClass = kClassAdposition;
    if (InRange([&] { return LowerIs(Left(s.slot(-2), 3), u"at "); })) {
      FoldIntoPrevious(s, u"starting " + s.slot(-2));
      return true;
    }
  }
  if (auto act855 = Rule(s, kProc, 855, [&] { return Cur(s) == u"could have" && s.token(4) == u"päästä"; })) {
    SetCur(s, u"could have got");
    s.setToken(4, u"");
    if (s.SourceIndex + 5 >= s.SourceTokenCount) s.SourceTokenCount -= 2;
  }
  return false;
}

}  // namespace

Finish ResolveAmbiguousWord(State& s) {
  const bool resolved = ResolveVerbAndNameSenses(s) || ResolvePossessiveSenses(s) ||
                        ResolveFixedSenses(s) || ResolveNumberAndLastSenses(s);
  return resolved ? Finish::kHandled : Finish::kGoOn;
}

}  // namespace kelvor
