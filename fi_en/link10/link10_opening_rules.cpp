// The opening rules of link 10, run for every word that reaches it: quantifier
// words after a noun, "to be" translatives, leading articles, one-word classes
// and possessives, genitive and prepositional modifiers merged with their
// nouns, "jopa" with a number; then the essive gate and the first rules of
// the gated body (progressives, "to" infinitives and participles after a
// noun, "and" coordinations).
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10Proc;

// Quantifier words, "to be" translatives, the word dropped after "olleessa",
// single-word fixes; never ends the word except rules 4 and 8.
bool Link10TranslativeAndWordRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return CodesEnd(s, u"01") &&
               IsEntryOf(u" kaikki kauan liian oma niin näin ensi eri viime koko melko oma ",
                         LowerCased(s.token(0)));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && MarkIs(s, -2, kMarkPreposition);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldInFront(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, -2, kNoMark);
    return true;
  }
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"n");
      })) {
    if (s.slot(-2) == u"impact on") s.setSlot(-2, u"seem");
    if (s.slot(-2) == u"impacted on") s.setSlot(-2, u"seemed");
  }
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"ksi") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    ReplaceInSlot(s, 0, u"to be ", u"");
    FoldWithBlank(s);
    return true;
  }
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") && EndsWith(s.slot(-2), u"to ");
      }))
    ReplaceInSlot(s, -2, u"to ", u"");
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"to be" && EndsWith(s.slot(-2), u"to ");
      }))
    ReplaceInSlot(s, -2, u"to ", u"");
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return s.TargetIndex > 2 && s.PreviousPendingWord == u"to" && s.PendingWord == u"from" &&
               s.slot(-1) != u" ";
      }))
    s.PreviousPendingWord.clear();
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return s.token(0) == u"olleessa" && LastLettersIn(u" ssa ssä ", s.token(2), 3);
      })) {
    // The word leaves no output: its slot is given back.
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act109 = Rule(s, kProc, 109,
           [&] { return s.TrackedPossessive == u"their" && Contains(Cur(s), u" its "); }))
    SetCur(s, ReplaceAll(Cur(s), u" its ", u" their "));
  if (auto act110 = Rule(s, kProc, 110, [&] { return !CodesEnd(s, u"01") && Cur(s) == u"to the home"; })) {
    SetCur(s, u"home");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act111 = Rule(s, kProc, 111,
           [&] { return Cur(s) == u"foreign" && LowerIs(s.CurrentToken, u"ulkomaan"); }))
    s.CurrentClass = kClassModifier;
  if (auto act112 = Rule(s, kProc, 112, [&] { return !Contains(s.CurrentToken, u" "); }))
    s.setToken(0, s.CurrentToken);
  if (auto act113 = Rule(s, kProc, 113, [&] { return Cur(s) == u"no"; })) s.CurrentClass = kClassNegation;
  if (auto act114 = Rule(s, kProc, 114, [&] { return Cur(s) == u"female"; })) s.TrackedPossessive = u"her";
  if (auto act115 = Rule(s, kProc, 115, [&] { return Cur(s) == u"get" && s.token(0) == u"saavat"; }))
    s.CurrentClass = kClassVerb;
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return Cur(s) == u"connects" && IsNounClass(s.PreviousClass) &&
               !s.PreviousPendingWord.empty();
      })) {
    s.PendingWord = u"is";
    ReadAsPerfectParticiple(s, u"connect");
  }
  return false;
}

// "minister" after a genitive, trimming and leading articles; never ends the
// word.
void Link10MinisterAndArticleRules(State& s) {
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"minister") && s.PluralFlag == 0 &&
               MarkIs(s, -2, kMarkGenitive);
      })) {
    MergeWithBlank(s);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
  }
  if (auto act118 = Rule(s, kProc, 118, [] { return true; })) SetCur(s, Trim(Cur(s)));
  if (auto act119 = Rule(s, kProc, 119, [&] { return StartsWith(Cur(s), u"a "); }))
    ReplaceInSlot(s, 0, u"a ", u"");
  if (auto act120 = Rule(s, kProc, 120, [&] { return StartsWith(Cur(s), u"an "); }))
    ReplaceInSlot(s, 0, u"an ", u"");
  if (auto act121 = Rule(s, kProc, 121, [&] { return StartsWith(Cur(s), u"the "); }))
    ReplaceInSlot(s, 0, u"the ", u"");
}

// Genitive, numeral and possessive joins, participles, "jopa" with a number.
bool Link10GenitiveAndNumberJoins(State& s) {
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && NotUpperStart(s.token(0)) && StartsWith(s.slot(-2), u"is ") &&
               EndsWith(s.slot(-2), u"ing");
      })) {
    return FinishMatchedPrefixedWith(s, u"the ", u"01");
  }
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               EndingInList(u" neita neitä ", s.CurrentToken, 5);
      })) {
    ReadNeitaParticiple(s);
  }
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && EndsWith(s.slot(-2), u" of");
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassName && s.PendingWord.empty() &&
               s.genitive(0) == 0 && MarkIs(s, -2, kMarkGenitive);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act126 = Rule(s, kProc, 126, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"mark" && s.CurrentClass == kClassNoun &&
               MarkIs(s, -2, kMarkNumeral);
      }))
    SetCur(s, u"character");
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"on the ground" && MarkIs(s, -2, kMarkNumeral);
      })) {
    SetCur(s, u"in the countries");
    s.CurrentClass = kClassOther;
  }
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
               s.PendingWord == s.TrackedPossessive;
      })) {
    return FinishMatchedPrefixedWith(s, s.PendingWord + u" ", kCodeAbsorbed);
  }
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && IsEntryOf(u" ja tai ", s.token(2));
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act130 = Rule(s, kProc, 130, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               MarkIs(s, -2, kMarkGenitive);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act131 = Rule(s, kProc, 131, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && EndsWith(Cur(s), u"ing") &&
               EndsWith(s.CurrentToken, u"misen") && s.genitive(-2) > 0;
      })) {
    FoldInFront(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act132 = Rule(s, kProc, 132, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && Contains(s.slot(-2), u" is not ");
      })) {
    s.setSlot(-2, ReplaceAll(s.slot(-2), u" is not ", u" does not "));
    return FinishWith(s, u"03");
  }
  if (auto act133 = Rule(s, kProc, 133, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"as" &&
               StartsWith(s.slot(-2), u"as ");
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act134 = Rule(s, kProc, 134, [&] {
        return Cur(s) == u"even" && s.CurrentToken == u"jopa" && ValueOf(s.token(2)) > 0 &&
               EndsInDigit(s.token(2));
      })) {
    return FinishAsNumeralPhrase(s, Cur(s) + u" ");
  }
  if (auto act135 = Rule(s, kProc, 135, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"near" && s.CurrentToken == u"lähellä" &&
               MarkIs(s, -2, kMarkGenitive);
      })) {
    return FinishWithWordsBeforePrevious(s, u"near the ");
  }
  return false;
}

// "been" after a preposition phrase, "the" before a name's genitive, "to"
// infinitives, past tenses and the essive after a genitive.
bool Link10InfinitiveAndEssiveJoins(State& s, Link10Locals& v) {
  if (auto act136 = Rule(s, kProc, 136, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && MarksAre(s, -4, u"pr  ") && s.slot(-2) == u"been";
      })) {
    SetMarkRel(s, -4, u"prpp");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.token(0)) && MarksAre(s, -4, u"ptg1") &&
               NotUpperStart(s.slot(-2));
      })) {
    s.setSlot(-2, u"the " + s.slot(-2));
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act138 = Rule(s, kProc, 138, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               !LastLettersIn(u" ee ii oo uu ", s.CurrentToken, 2);
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act139 = Rule(s, kProc, 139, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.PendingWord.empty() &&
               FirstCodeSlot(s, kCodeNegation) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act140 = Rule(s, kProc, 140, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord.empty() && IsEssiveOfHeadword(s) &&
               s.genitive(-2) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    ChooseArticleForSlot(s, s.TargetIndex, v.SlotArticle);
    SetCur(s, u"as " + v.SlotArticle + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  return false;
}

}  // namespace

bool Link10OpeningRules(State& s, Link10Locals& v) {
  if (Link10TranslativeAndWordRules(s)) return true;
  Link10MinisterAndArticleRules(s);
  return Link10GenitiveAndNumberJoins(s) || Link10InfinitiveAndEssiveJoins(s, v);
}

bool Link10EssiveGate(State& s, Link10Locals& v) {
  const RuleAct act141 = Rule(s, kProc, 141, [&] { return IsEssiveOfHeadword(s); });
  if (!act141) return false;
  MatchCapitalisationAndPlural(s);
  ChooseArticleForSlot(s, s.TargetIndex, v.SlotArticle);
  SetCur(s, u"as " + v.SlotArticle + u" " + Cur(s));
  AppendCode(s, kCodeAbsorbed);
  return true;
}

bool Link10GatedOpeningRules(State& s, Link10Locals& v) {
  v.ProgressiveKind = 0;
  if (InRange([&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassPhrase &&
               EndingInList(u" massa mässä ", s.CurrentToken, 5) && EndsWith(Cur(s), u"ing") &&
               FirstBlank(Cur(s)) == 0;
      }))
    v.ProgressiveKind = 1;
  if (s.CurrentClass == kClassVerb && s.PendingWord.empty() && s.PluralFlag > 0)
    v.ProgressiveKind = 2;
  if (auto act142 = Rule(s, kProc, 142, [&] { return v.ProgressiveKind > 0; })) {
    if (v.ProgressiveKind == 2) {
      s.IngFormFlag = 1;
      MakeIngForm(s);
      s.IngFormFlag = 0;
    }
    v.AuxiliaryText = s.PreviousPluralFlag == 0 ? u"is " : u"are ";
    v.FoundPosition = FirstCodeSlot(s, kCodeNegation);
    if (v.FoundPosition > 0) {
      v.AuxiliaryText += u"not ";
      s.setSlotAt(v.FoundPosition, u"");
      SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
    }
    SetCur(s, v.AuxiliaryText + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act143 = Rule(s, kProc, 143, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord == u"is" &&
               s.VerbForm == 2 && s.PreviousPluralFlag > 0;
      }))
    s.PendingWord = u"are";
  if (auto act144 = Rule(s, kProc, 144, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.Headword == s.CurrentToken && MarkIs(s, -2, kMarkGenitive);
      })) {
    return FinishAsToInfinitive(s);
  }
  for (const auto& [number, mark] : {std::pair{145, kMarkPreposition}, std::pair{146, kNoMark}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, mark = mark] {
          return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
                 s.PendingWord.empty() && MarkIs(s, -2, mark);
        })) {
      ConjugateEnglishVerb(s);
      return FinishAsPastParticiple(s);
    }
  }
  if (auto act147 = Rule(s, kProc, 147, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && MarkIs(s, -2, kMarkNumeral) &&
               Contains(s.slot(-2), u"year");
      }))
    SetMarkRel(s, -2, kNoMark);
  if (const RuleScope acts148(s);
      acts148.When(Rule(s, kProc, 148,
                        [&] {
                          const long n = Len(s.PendingWord) + 1;
                          return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
                                 s.genitive(0) == 0 && !s.PendingWord.empty() &&
                                 MarksAre(s, -4, u"pr  ") && s.slot(-2) == u"and" &&
                                 LowerIs(Left(s.slot(-4), n), s.PendingWord + u" ");
                        }) ||
                   Rule(s, kProc, 149, [&] {
                     return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
                            s.genitive(0) > 0 && MarksAre(s, -4, u"g1  ") && s.slot(-2) == u"and";
                   }))) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" and " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act150 = Rule(s, kProc, 150, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"loading" && s.token(0) == u"latausta" &&
               ValueOf(s.token(-2)) > 0;
      })) {
    ReadAsPluralNoun(s, u"download");
  }
  if (auto act151 = Rule(s, kProc, 151, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.slot(-2) == u"does not consider";
      })) {
    FoldIntoPrevious(s, u"should not " + Cur(s));
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
