// The last stretch of link 13's inner block: "manage" for "come toimeen",
// perfects with "have"/"has", "would", possessives before a noun phrase,
// capitalised words left as typed joined into one name, an opening noun,
// participle and noun rebuilt with " which ", word senses ("kuusi", "toimi",
// "heitä", "olevat", years with "vuotta", "aikaan"), the tracked possessive,
// the adposition class for postpositions and multi-word prepositions, "and
// is not" split, and an adposition after a genitive-participle-genitive.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_block_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13BlockProc;

// The slot two back and the current one merged; the merged word goes on as
// a noun with no code yet.
void MergeAsNoun(State& s) {
  MergeWithSeparator(s);
  s.CurrentClass = kClassNoun;
}

// Perfects, "would", possessive phrases, names left as typed, relatives.
bool PerfectAndNameRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return Cur(s) == u"working" && s.token(0) == u"toimeen" && LowerIs(s.slotAt(1), u"come");
      })) {
    s.setSlotAt(1, u"manage");
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return s.TrackedPossessive == u"their" && EndsWith(s.PendingWord, u"his");
      }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u"his", u"their");
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PreviousClass != kClassVerb &&
               (StartsWith(s.slot(-2), u"are ") || StartsWith(s.slot(-2), u"is "));
      })) {
    if (StartsWith(s.slot(-2), u"are "))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"are ", u"have "));
    else
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is ", u"has "));
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"would" && s.VerbForm == 0;
      })) {
    return FinishPrefixedWith(s, u"would ", u"03");
  }
  // Rules 805 and 806: the possessive before the whole phrase.
  // A pending possessive (the tracked one, or a first- or second-person
  // one) goes in front of the modifier and the noun.
  const auto before_genitive_modifier = [&] {
    return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass);
  };
  if (const RuleScope acts805(s);
      acts805.When(Rule(s, kProc, 805,
                        [&] {
                          return before_genitive_modifier() &&
                                 s.PendingWord == s.TrackedPossessive && s.genitive(-2) > 0;
                        }) ||
                   Rule(s, kProc, 806, [&] {
                     return before_genitive_modifier() &&
                            IsEntryOf(u" my your our ", s.PendingWord) && s.genitive(-2) > 0;
                   }))) {
    const std::u16string possessive = s.PendingWord;
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, possessive + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() &&
               IsEntryOf(u" what where when how who ", LowerCased(s.slot(-2)));
      }))
    s.PluralFlag = 1;
  if (auto act808 = Rule(s, kProc, 808,
           [&] { return CapitalFirst(s.token(0)) && IsNounClass(s.CurrentClass); }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act809 = Rule(s, kProc, 809, [&] { return s.PendingWord == u"from"; })) {
    if (Contains(s.token(0), s.Headword + u"ta")) s.PendingWord.clear();
    if (Contains(s.token(0), s.Headword + u"tä")) s.PendingWord.clear();
  }
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return s.TargetIndex == 1 && StartsWith(Cur(s), u"be ") && s.CurrentClass == kClassVerb &&
               s.VerbForm > 1;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u""));
    s.CurrentClass = kClassModifier;
  }
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return s.TargetIndex > 2 && CapitalFirst(s.token(0)) &&
               SameLower(Cur(s), s.token(0)) && CapitalFirst(s.token(-2)) &&
               SameLower(s.slot(-2), s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    MergeAsNoun(s);
  }
  s.PumpEvents();
  if (auto act812 = Rule(s, kProc, 812, [&] {
        return s.CodeString == u"019503" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               SameLower(Cur(s), s.token(0));
      }))
    MergeAsNoun(s);
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return s.CodeString == u"0103" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PreviousVerbForm > 1 && Left(s.MarkString, 4) == u"  pp";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(1, u"the " + Cur(s) + u" which " + s.slot(-2) + u" the " + s.slot(-4));
    s.TargetIndex = 1;
    s.CodeString = u"88";
    SetMarkAt(s, 1, u"    ");
    s.setSeparator(u", ");
    return true;
  }
  if (auto act815 = Rule(s, kProc, 815, [&] {
        return s.CodeString == u"01" && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && !Contains(Cur(s), u" ");
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to have been ") &&
               MarkIs(s, -2, kMarkPreposition);
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have been ", u""));
    s.CurrentClass = kClassPhrase;
  }
  return false;
}

// Word senses and state rules; some of them finish the word.
bool SenseStateRules(State& s) {
  if (auto act817 = Rule(s, kProc, 817, [&] { return !s.HeldVerb.empty() && !s.HeldPhraseVerb.empty(); }))
    s.HeldPhraseVerb.clear();
  if (auto act818 = Rule(s, kProc, 818, [&] { return Cur(s) == u"six" && s.CurrentToken == u"kuusi"; }))
    s.CurrentClass = kClassModifier;
  if (auto act819 = Rule(s, kProc, 819, [&] { return Cur(s) == u"juha pekka"; })) s.TrackedPossessive = u"his";
  if (auto act820 = Rule(s, kProc, 820, [&] { return Cur(s) == u"work" && s.CurrentToken == u"toimi"; }))
    s.VerbForm = 0;
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"be" && s.CurrentToken == u"olevat";
      })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act822 = Rule(s, kProc, 822, [&] {
        return Cur(s) == u"from the beginning" && s.PreviousClass > kClassName;
      })) {
    SetCur(s, u"vessels");
    s.CurrentClass = kClassName;
  }
  if (auto act823 = Rule(s, kProc, 823, [&] { return Cur(s) == u"impact on" && s.token(1) != u" "; }))
    SetCur(s, u"impact");
  if (auto act824 = Rule(s, kProc, 824, [&] { return Cur(s) == u"frozen" && s.genitive(0) > 0; })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act825 = Rule(s, kProc, 825, [&] { return Cur(s) == u"don't"; })) {
    return FinishWith(s, kCodeNegation);
  }
  if (auto act826 = Rule(s, kProc, 826, [&] { return Cur(s) == u"he" && LowerIs(s.token(0), u"he"); }))
    SetCur(s, u"they");
  if (auto act827 = Rule(s, kProc, 827, [&] { return Cur(s) == u"threat" && s.PendingWord == u"from"; }))
    s.PendingWord = u"of";
  if (auto act828 = Rule(s, kProc, 828, [&] { return Cur(s) == u"command" && s.PendingWord == u"from"; })) {
    s.PendingWord = u"on";
    SetCur(s, u"order");
  }
  if (auto act829 = Rule(s, kProc, 829, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    if (EndsWith(s.slot(-2), u"don't"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"don't", u"haven't"));
    if (EndsWith(s.slot(-2), u"doesn't"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"doesn't", u"hasn't"));
  }
  if (auto act830 = Rule(s, kProc, 830, [&] {
        return s.CurrentClass == kClassModifier && EndsWith(s.CurrentToken, u"sti") &&
               EndsWith(Cur(s), u"ly");
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act831 = Rule(s, kProc, 831, [&] {
        return CodesEnd(s, u"03") && Cur(s) == u"they" && s.token(0) == u"heitä";
      }))
    SetCur(s, u"them");
  if (auto act832 = Rule(s, kProc, 832, [&] {
        return Cur(s) == u"fill" && NumericValue(s.token(2)) > 0 && s.token(4) == u"vuotta";
      })) {
    SetCur(s, u"become " + s.token(2) + u" years old");
    s.SourceIndex += 4;
  }
  if (auto act833 = Rule(s, kProc, 833, [&] { return CodesEnd(s, u"88") && s.genitive(-2) > 0; }))
    s.setGenitive(-2, 0);
  if (auto act834 = Rule(s, kProc, 834, [&] {
        return NumericValue(Cur(s)) > 0 && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.token(1) != u" " && s.token(1) != u"- ";
      })) {
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  if (auto act835 = Rule(s, kProc, 835, [&] {
        return Cur(s) == u"pay" && s.VerbForm == 0 && s.CurrentClass == kClassVerb &&
               s.PendingWord.empty() && NumericValue(s.token(2)) > 0;
      }))
    SetCur(s, u"cost");
  if (auto act836 = Rule(s, kProc, 836, [&] {
        return StartsWith(Cur(s), u"himself ") && s.TrackedPossessive == u"her";
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"himself ", u"herself "));
  if (auto act837 = Rule(s, kProc, 837, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && !CodesEnd(s, u"88") && HasBlank(s.slot(-2)) &&
               IsEntryOf(u" can could would should must ", LowerCased(FirstWord(s.slot(-2))));
      })) {
    return FinishWith(s, u"03");
  }
  return false;
}

// Coordinated modifiers, senses, the tracked possessive, adpositions.
bool PossessiveAndAdpositionRules(State& s) {
  if (auto act838 = Rule(s, kProc, 838, [&] {
        return CodesEnd(s, u"0588") && s.CurrentClass == kClassModifier &&
               !s.PendingWord.empty() && IsEntryOf(u" and or ", LowerCased(s.slot(-2))) &&
               s.token(-3) == u"- ";
      })) {
    const int flag = s.genitive(0);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    s.setGenitive(0, flag);
  }
  if (auto act839 = Rule(s, kProc, 839, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"be responsible for" && s.slot(-1) != u" ";
      })) {
    ReadAsThirdPersonVerb(s, u"answer");
  }
  if (auto act840 = Rule(s, kProc, 840, [&] { return Cur(s) == u"got" && s.token(4) == u"aikaan"; })) {
    SetCur(s, u"bring about");
    s.CurrentClass = kClassVerb;
    s.VerbForm = 1;
    s.setToken(4, u"");
  }
  if (auto act841 = Rule(s, kProc, 841, [&] { return Cur(s) == u"got"; })) {
    ReadAsPastVerb(s, u"get");
  }
  if (auto act842 = Rule(s, kProc, 842, [&] { return Cur(s) == u"they"; })) s.TrackedPossessive = u"their";
  if (auto act843 = Rule(s, kProc, 843, [&] {
        return Contains(Cur(s), u" his ") && s.TrackedPossessive == u"their";
      }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" their "));
  if (auto act844 = Rule(s, kProc, 844,
           [&] { return Cur(s) == u"himself" && s.TrackedPossessive == u"their"; }))
    SetCur(s, u"themselves");
  if (auto act845 = Rule(s, kProc, 845, [&] { return s.CurrentToken == u"jotka"; }))
    s.TrackedPossessive = u"their";
  if (auto act846 = Rule(s, kProc, 846, [&] {
        return s.CurrentClass == kClassOther && IsEntryOf(s.FinnishPostpositions, s.CurrentToken);
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act847 = Rule(s, kProc, 847, [&] {
        return s.CurrentClass != kClassAdposition && InStarList(s.ComplexPrepositions2, Cur(s));
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act848 = Rule(s, kProc, 848, [&] { return Cur(s) == u"and is not"; })) {
    SplitIntoTwoSlots(s, u"and", u"is not", u"8878");
    return true;
  }
  if (auto act849 = Rule(s, kProc, 849, [&] {
        return CodesEnd(s, u"018801") && s.CurrentClass == kClassAdposition &&
               MarksAre(s, -6, u"g1ppg1");
      })) {
    s.setSlot(-6, Cur(s) + u" the " + s.slot(-2) + u" " + s.slot(-4) + u" the " + s.slot(-6));
    s.TargetIndex -= 6;
    s.CodeString = Left(s.CodeString, Len(s.CodeString) - 6) + u"88";
    SetMarkRel(s, 0, u"      ");
    return true;
  }
  return false;
}

}  // namespace

bool Link13BlockClosingRules(State& s, Link13BlockCall&) {
  return PerfectAndNameRules(s) || SenseStateRules(s) || PossessiveAndAdpositionRules(s);
}

}  // namespace kelvor::fien
