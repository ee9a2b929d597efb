// Link-5 rules for the past adessive "had", genitives before names and
// postpositions, modal verbs ("should", "could"), negated perfects, a word at
// an even slot, dropped words and word senses.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link5/link5_rules.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/genitive_subject.h"
#include "fi_en/helpers/name_case.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink5Proc;

// Forms of "accompany" that stand for "could" before a verb, and whether
// each counts two slots back as well as one.
struct AccompanyForm {
  std::u16string_view text;
  bool two_back;
};
constexpr AccompanyForm kAccompanyForms[] = {
    {u"will accompany", true}, {u"is accompanying", true}, {u"accompanies", true},
    {u"accompany", false},     {u"to accompany", true},
};

// A negation word before a passive or an active past participle.
struct NegatedPerfect {
  int rule;
  int verb_form;
  std::u16string_view auxiliary;
};
constexpr NegatedPerfect kNegatedPerfects[] = {{622, 3, u"has not been"}, {623, 2, u"has not"}};

// A genitive and its postposition become a preposition and a noun: the rule
// may have classified the word and marked the genitive when it does not end
// it.
bool Link5GenitivePostposition(State& s) {
  if (!s.Headword.empty() && !Contains(s.Headword, u" ")) ClassifyAdposition(s);
  if (WordFinished(s)) return true;
  if (InRange([&] {
        return s.CurrentClass == kClassAdposition && s.slot(-2) == s.token(-2) &&
               !s.slot(-2).empty() && Link5Capital(s.slot(-2)) && EndsWith(s.slot(-2), u"n");
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (!InRange([&] { return s.CurrentClass == kClassAdposition && s.mark(-2) == kMarkGenitive; }))
    return false;
  const int j = s.SourceIndex;
  const int i = s.TargetIndex;
  int genitive_at = j - 2;
  // Departs from reading the genitive's word two source words back: where a bracket typed after the genitive stood before the postposition, the genitive's own word stands before the bracket ("Kävin Pekan (isä) luona." gave "I went at Pekka's (father) place."; now "I went to Pekka's (father) place.").
  if (auto act90003 = Rule(s, kProc, 90003, [&] {
        return FiEn(s).BracketedGenitiveSlot == i - 2 && FiEn(s).BracketedGenitiveToken > 0;
      }))
    genitive_at = FiEn(s).BracketedGenitiveToken;
  if (InRange([&] {
        return genitive_at > 1 && Link5Capital(s.tokenAt(genitive_at)) && !s.tokenAt(genitive_at).empty();
      })) {
    FiEn(s).LinkFiveFlag = true;
    s.setSlot(-2, UpperFirst(s.slot(-2)));
  }
  if (InRange([&] { return genitive_at == 1 && s.slot(-2) == s.tokenAt(genitive_at); })) {
    FiEn(s).LinkFiveFlag = true;
    s.setSlot(-2, UpperFirst(s.slot(-2)));
  }
  std::u16string genitive = !FiEn(s).LinkFiveFlag && i == 3 ? LowerKeepingNames(s, s.slotAt(1)) : s.slot(-2);
  // (whether it is a person's home is told by the genitive as the listed path writes it: the capitals a
  // dictionary name keeps below make no organisation a person, "YK:n luona" is no "UN's place")
  const bool small_genitive = Link5Small(genitive);
  // Departs from the lowering of the sentence's first slot for a name the dictionary gives, which keeps its capitals as a name copied from the sentence does ("Maailman terveysjärjestön mukaan tilanne on vakava." gave "According to the world health organization, ...", "Ahtisaaren mukaan se on hyvä." "According to ahtisaari, ..."; now "According to the World Health Organization, ...", "According to Ahtisaari, ...").
  if (auto act90096 = Rule(s, kProc, 90096, [&] {
        // (after a bracket taken out of the way, the class is the genitive's only where its state was kept)
        const bool own_class = FiEn(s).BracketedGenitiveSlot != i - 2 || FiEn(s).BracketedGenitiveStateKept;
        return !FiEn(s).LinkFiveFlag && i == 3 && own_class && s.PreviousClass == kClassName &&
               genitive != s.slotAt(1);
      })) {
    genitive = StartsWith(s.slotAt(1), u"The ") ? u"the" + s.slotAt(1).substr(3) : s.slotAt(1);
  }
  const std::u16string_view joint = Link5Small(s.slot(-2)) ? u" the " : u" ";
  const RuleScope acts90030(s);
  // "luona", "luokse", "luota" after a name stand for that person's home:
  // "at Virtanen's place", not "at Virtanen" (next to him).
  const bool persons_home = Rule(s, kProc, 90030, [&] {
    return IsEntryOf(u" luona luokse luota ", s.TypedWord) && !small_genitive;
  });
  // "luona" after a form of "käydä" is where one goes or has been: "to", and
  // a perfect "gone" is "been" (Kävin Liisan luona: I went to Liisa's place).
  if (auto act90031 = persons_home ? Rule(s, kProc, 90031, [&] {
        return s.TypedWord == u"luona" && Cur(s) == u"at" && IsFormOfKayda(s.tokenAt(genitive_at - 2));
      }) : RuleNotTried()) {
    SetCur(s, u"to");
    if (InRange([&] { return ContainsWholeWords(s.slot(-4), u"gone"); })) {
      ReplaceInSlot(s, -4, u"gone", u"been");
    }
  }
  FoldIntoPrevious(s, Cur(s) + std::u16string(joint) + genitive + (persons_home ? u"'s place" : u""));
  AbsorbSlot(s, s.TargetIndex);
  SetMarkRel(s, 0, kNoMark);
  s.setSeparator(u", ");
  SetMarkRel(s, -2, kNoMark);
  return true;
}

// Possession, genitives, adpositions and modal senses; true when a rule ended
// the word.
bool Link5GenitiveAdpositionRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return IsNounClass(s.CurrentClass) && IsEntryOf(u" in on with ", s.PendingWord) &&
               s.token(2) == u"oli" && LastLettersIn(u" lla llä ", s.token(0), 3);
      })) {
    // "isällä oli": "father had".
    TakeNextSourceWordAs(s, u" had");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               Link5Capital(s.TypedWord) && s.mark(-2) == kMarkGenitive && Link5Small(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               Link5Capital(s.TypedWord) && s.mark(-2) == kMarkGenitive && Link5Small(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act605 = Rule(s, kProc, 605, [&] { return CodesEnd(s, u"01") && Cur(s) == u"in the war between"; })) {
    return FinishInFrontOfPrevious(s, u" ");
  }
  if (auto act606 = Rule(s, kProc, 606, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(Cur(s), u" by") && s.mark(-2) == kMarkGenitive;
      })) {
    Link5FinishParticiple(s);
    return true;
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.slot(-1) == u", ";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return s.TargetIndex > 2 && IsEntryOf(s.NumberWords, Cur(s)) && s.PendingWord.empty() &&
               IsEntryOf(u" over under almost nearly ", s.slot(-2));
      })) {
    // "over" + "ten": one modifier slot.
    const int genitive = s.genitive(0);
    MergeWithBlank(s);
    AppendCode(s, u"05");
    if (genitive != 0) SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"when" && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2;
      })) {
    s.setSlot(-2, u"when " + s.slot(-2));
    s.PendingWord.clear();
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassPhrase;
  }
  // "Auto on talon takana": "talon takana" gives "behind the house".
  if (const RuleScope acts610(s); acts610.When(
          Rule(s, kProc, 610, [&] { return CodesEnd(s, u"01") && s.CurrentClass != kClassVerb; }) &&
          Link5GenitivePostposition(s)))
    return true;
  if (auto act611 = Rule(s, kProc, 611, [&] { return Contains(Cur(s), u"was left"); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.VerbForm == 0;
      })) {
    // Departs from the line below, which reads "pitää" before an infinitive "should": in the indicative it states a need, "have to" ("Lasten pitää mennä nukkumaan": the children have to go to bed), where "should" turned the need into advice.
    if (auto act90033 = Rule(s, kProc, 90033, [&] {
          // The verb may have taken its particle ("mennä nukkumaan") with it.
          return (s.token(-2) == u"pit\u00E4\u00E4" || s.token(-4) == u"pit\u00E4\u00E4") &&
                 InStarList(u"*hold*holds*to hold*", s.slot(-2));
        }))
      s.setSlot(-2, HaveToFor(s.slot(-4)));
    if (InStarList(u"*hold*holds*to hold*", s.slot(-2))) s.setSlot(-2, u"should");
    if (Right(s.slot(-2), 7) == u"holding") s.setSlot(-2, u"should");
  }
  return false;
}

// Realignment, dropped words, senses, modals and negated perfects; true when
// a rule ended the word.
bool Link5ModalPerfectRules(State& s) {
  if (auto act613 = Rule(s, kProc, 613, [&] { return s.TargetIndex % 2 == 0 && s.TargetIndex > 1; })) {
    // A word that landed at a separator slot moves back to the word slot.
    s.setSlot(-1, Cur(s));
    SetCur(s, u"");
    s.TargetIndex -= 1;
  }
  if (auto act614 = Rule(s, kProc, 614, [&] { return NumericValue(s.token(2)) > 0 && Cur(s) == u"clock"; })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act615 = Rule(s, kProc, 615, [&] { return Cur(s) == u"being" && s.token(0) == u"olevat"; })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act616 = Rule(s, kProc, 616, [&] { return Cur(s) == u"earth" && s.token(0) == u"maata"; }))
    SetCur(s, u"country");
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0;
      })) {
    for (const AccompanyForm& f : kAccompanyForms)
      if (s.slot(-2) == f.text) s.setSlot(-2, u"could");
  }
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0;
      })) {
    for (const AccompanyForm& f : kAccompanyForms)
      if (f.two_back && s.slot(-4) == f.text) s.setSlot(-4, u"could");
  }
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               IsEntryOf(u" could would should ", LowerCased(s.slot(-2)));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act620 = Rule(s, kProc, 620, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               IsEntryOf(u" could would should ", LowerCased(s.slot(-4)));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && LastLettersIn(u" ut yt ", s.TypedWord, 2) &&
               s.slot(-2) == u"was";
      }))
    s.setSlot(-2, u"had");
  if (RunRuleRows(
          s, kProc, kNegatedPerfects,
          [&](const NegatedPerfect& n) {
            return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb &&
                   s.VerbForm == n.verb_form && s.PendingWord.empty();
          },
          [&](const NegatedPerfect& n) {
            // The negation word becomes the auxiliary of the perfect.
            s.setSlot(-2, n.auxiliary);
            ConjugateEnglishVerb(s);
            AbsorbPrevious(s);
            AppendCode(s, u"03");
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act624 = Rule(s, kProc, 624, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"wood" && NumericValue(s.slot(-2)) > 0;
      })) {
    SetCur(s, u"trees");
    s.CurrentClass = kClassName;
  }
  return false;
}

// Code repairs at punctuation, merges and reordering; true when a rule ended
// the word.
bool Link5PunctuationReorderRules(State& s) {
  if (auto act625 = Rule(s, kProc, 625, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act626 = Rule(s, kProc, 626, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act627 = Rule(s, kProc, 627, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.slot(-2) == u"former";
      })) {
    const int genitive = s.genitive(0);
    MergeAndGoOn(s, u"even " + Cur(s));
    s.setGenitive(0, genitive);
  }
  if (auto act628 = Rule(s, kProc, 628, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act629 = Rule(s, kProc, 629, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.PendingWord == u"when" &&
               s.VerbForm == 2 && s.mark(-2) == kMarkGenitive;
      })) {
    ConjugateEnglishVerb(s);
    FoldIntoPrevious(s, u"when the " + s.slot(-2) + u" " + Cur(s));
    AbsorbSlot(s, s.TargetIndex);
    return true;
  }
  if (auto act630 = Rule(s, kProc, 630, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && Contains(s.slot(-2), u"'s");
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act631 = Rule(s, kProc, 631, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 2 && IsEntryOf(u" me you us them him ", s.slot(-2));
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act632 = Rule(s, kProc, 632, [&] {
        return s.TargetIndex > 2 && Right(s.TypedWord, 4) == u"mmin" &&
               !s.sentenceIsQuestion();
      })) {
    // "mitä nopeammin": "the faster".
    if (LowerIs(s.token(-2), u"mit\u00e4")) s.setSlot(-2, u"the");
    if (LowerIs(s.token(-2), u"sit\u00e4")) s.setSlot(-2, u"the");
  }
  if (auto act633 = Rule(s, kProc, 633, [&] {
        return s.TargetIndex > 3 && IsNounClass(s.CurrentClass) && !s.token(1).empty() &&
               s.PreviousClass == kClassVerb && s.genitive(0) == 0 && s.PendingWord.empty() &&
               StartsWith(s.slot(-2), u"is ") && EndsWith(s.slot(-2), u"ing") &&
               !TrimView(s.slot(-3)).empty();
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  return false;
}

}  // namespace

bool Link5AdpositionModalRules(State& s) {
  return Link5GenitiveAdpositionRules(s) || Link5ModalPerfectRules(s) ||
         Link5PunctuationReorderRules(s);
}

}  // namespace kelvor::fien
