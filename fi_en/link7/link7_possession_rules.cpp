// Link-7 rules for a verb after a Finnish negative verb, articles before
// nouns after "to be" phrases, verbs, "that", "but" or "if" and case
// prepositions, repeated "to be" phrases, the present continuous of
// long-vowel verb forms, possession with -lla/-llä ("the house has"), the
// split of "and not" and "but not", passive participles with "by", the first
// word of a sentence and the re-coding of words around genitives.
#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link7/link7_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink7Proc;

// The "to be" of a -ksi translation joined to a "to be" phrase before it.
std::u16string WithoutToBe(std::u16string text, bool with_indefinite) {
  if (with_indefinite) {
    text = ReplaceWholeWords(text, u"to be a ", u"");
    text = ReplaceWholeWords(text, u"to be an ", u"");
  }
  text = ReplaceWholeWords(text, u"to be the ", u"");
  return ReplaceWholeWords(text, u"to be ", u"");
}

// A conjunction with its negation, split so that a later verb finds the
// negation: the conjunction, a blank and "no" in three slots.
void SplitNegatedConjunction(State& s, std::u16string_view conjunction) {
  SetCur(s, conjunction);
  s.appendSlot(u" ");
  s.appendSlot(u"no");
  AppendCode(s, u"8878");
}

// What the owner in the adessive gets after it for the Finnish verb of
// being two words on; "" when none follows.
std::u16string_view PossessionVerb(const State& s) {
  const std::u16string verb = s.token(2);
  const bool plural = s.PluralFlag != 0;
  if (verb == u"oli") return u"had";
  if (verb == u"on") return plural ? u"have" : u"has";
  if (verb == u"ei ole") return plural ? u"do not have" : u"does not have";
  return u"";
}

// The negated verb, articles, "to be" joins and the present continuous.
bool Link7PossessionOpeningRules(State& s, Link7Run& run) {
  if (const RuleScope acts601(s);
      acts601.When(Rule(s, kProc, 601,
                        [&] { return run.NegationSlot > 0 && s.CurrentClass == kClassVerb; }) &&
                   RunTested(s, BuildNegativeAuxiliary)))
    return true;
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               NotUpperStart(s.token(0)) && s.mark(-2) == kMarkGenitive &&
               BeginsWithCapital(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return CodesEnd(s, u"0388") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag == 0 && StartsWith(s.slot(-2), u"to be ") &&
               EndsWith(s.slot(-2), u"ing");
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    if (!article.empty()) SetCur(s, article + u" " + Cur(s));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return CodesEnd(s, u"29") && InWordList(s.NumberWords, Cur(s)) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"it";
      })) {
    s.setSlot(-2, u"the");
    AbsorbPrevious(s);
  }
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.CurrentToken == u"tahtoa" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"wish");
    s.CurrentClass = kClassNoun;
  }
  if (auto act606 = Rule(s, kProc, 606, [&] {
        return s.TargetIndex > 2 && !CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !s.PendingWord.empty() &&
               Left(s.slot(-2), Len(s.PendingWord) + 1) == s.PendingWord + u" ";
      })) {
    // "in the big" + "house" with the pending "in": "in the big house".
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return !CodesEnd(s, u"0103") && CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.mark(-2) != kMarkPastParticiple;
      })) {
    return FinishMatchedPrefixedWith(s, u"the ", u"01");
  }
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return !CodesEnd(s, u"0103") && CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkPastParticiple && s.PendingWord.empty();
      }))
    AbsorbPrevious(s);
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && NotUpperStart(s.token(0)) &&
               InWordList(u" that but if ", s.slot(-2));
      }))
    s.setSlot(-2, s.slot(-2) + u" the");
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    SetCur(s, WithoutToBe(Cur(s), true));
    FoldWithBlank(s);
    return true;
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               LowerIs(s.slot(-2), u"such") && LowerIs(s.token(-2), u"näin");
      }))
    s.setSlot(-2, u"i saw");
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return s.TargetIndex > 1 && FirstCodeSlot(s, kCodeNegation) == 0 &&
               !CodesEnd(s, u"0301") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() &&
               EndingInList(u" aa ee ii oo uu ää öö yy ", s.CurrentToken, 2) &&
               s.Headword != s.CurrentToken;
      })) {
    std::u16string auxiliary = s.PluralNounMarker > 0 ? u"are " : u"is ";
    if (s.token(2) == u"nyt") {
      auxiliary += u"now ";
      s.SourceIndex += 2;
    }
    s.IngFormFlag = 1;
    MakeIngForm(s);
    SetCur(s, auxiliary + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassModifier &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    if (BeginsWithCapital(s.slot(-2)) && s.mark(-2) == kMarkGenitive) {
      FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u"'s " + Cur(s));
      SetMarkRel(s, 0, kMarkPreposition);
      return true;
    }
    std::u16string article;
    if (FiEn(s).NameAfterBeFlag > 0) ChooseArticleForSlot(s, s.TargetIndex, article);
    if (BeginsWithCapital(Cur(s))) article.clear();
    SetCur(s,
           s.PendingWord + u" " + (article.empty() ? std::u16string() : article + u" ") + Cur(s));
    AppendCode(s, u"05");
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (const RuleScope acts615(s); acts615.When(Rule(s, kProc, 615,
                                                    [&] {
                                                      return CodesEnd(s, u"010305") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.mark(-6, 4) == u"prpp";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return CodesEnd(s, u"09") && StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    SetCur(s, WithoutToBe(Cur(s), false));
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act617 = Rule(s, kProc, 617, [&] { return Cur(s) == u"has left" && run.NegationSlot == 0; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act618 = Rule(s, kProc, 618, [&] { return Cur(s) == u"and not"; })) {
    SplitNegatedConjunction(s, u"and");
    return true;
  }
  if (auto act619 = Rule(s, kProc, 619, [&] { return Cur(s) == u"but not"; })) {
    SplitNegatedConjunction(s, u"but");
    return true;
  }
  return false;
}

// Possession, participles, genitive codes and the first word.
bool Link7PossessionPhraseRules(State& s, Link7Run&) {
  if (auto act620 = Rule(s, kProc, 620, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"by ") &&
               LowerIs(Left(s.slot(-2), 5), u"with ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"by ", u"with "));
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return IsNounClass(s.CurrentClass) && InWordList(u" at in on with ", s.PendingWord) &&
               EndingInList(u" lla llä ", s.token(0), 3) && s.token(1) == u" ";
      })) {
    // "talolla on katto": "the house has a roof".
    if (s.token(2) == u"tulee" && s.token(4) == u"olla") {
      s.SourceIndex += 2;
      SetCur(s, Cur(s) + u" must have");
      s.CurrentClass = kClassPhrase;
      AppendCode(s, kCodeAbsorbed);
      s.SourceIndex += 2;
      return true;
    }
    if (s.PluralFlag == 0 && s.token(2) != u"oli") {
      if (RunTested(s, BuildAdessivePossession)) {
        s.CurrentClass = kClassPhrase;
        return true;
      }
    }
    const std::u16string_view verb = PossessionVerb(s);
    if (!verb.empty()) {
      if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
      SetCur(s, Cur(s) + u" " + std::u16string(verb));
      s.CurrentClass = kClassPhrase;
      AppendCode(s, kCodeAbsorbed);
      s.SourceIndex += 2;
      return true;
    }
  }
  if (auto act622 = Rule(s, kProc, 622, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"was ") &&
               Contains(s.slot(-2), u"year-old");
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act623 = Rule(s, kProc, 623, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && InWordList(s.TitleWords, s.slot(-2));
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act624 = Rule(s, kProc, 624, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(Cur(s), u" by");
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act625 = Rule(s, kProc, 625, [&] {
        return CodesEnd(s, u"8801") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act626 = Rule(s, kProc, 626, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive && BeginsWithCapital(s.slot(-2));
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act627 = Rule(s, kProc, 627, [&] { return Cur(s) == u"impact on" && s.PendingWord == u"would"; }))
    SetCur(s, u"seem");
  if (auto act628 = Rule(s, kProc, 628, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.Headword == s.CurrentToken &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act629 = Rule(s, kProc, 629, [&] { return s.TargetIndex == 1 && IsNounClass(s.CurrentClass); })) {
    if (!s.PendingWord.empty()) {
      if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
      const std::u16string_view joint = IsCasePreposition(s, s.PendingWord) ? u" the " : u" ";
      SetCur(s, s.PendingWord + std::u16string(joint) + Cur(s));
      s.CodeString = u"01";
      SetMarkRel(s, 0, kMarkPreposition);
      return true;
    }
    MatchCapitalisationAndPlural(s);
    s.CodeString = u"01";
    if (s.genitive(0) > 0) SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act630 = Rule(s, kProc, 630, [&] { return s.TargetIndex > 2; })) s.setSlot(-2, Trim(s.slot(-2)));
  if (auto act631 = Rule(s, kProc, 631, [&] {
        return !s.HeldPhraseVerb.empty() && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      }))
    s.HeldPhraseVerb.clear();
  if (auto act632 = Rule(s, kProc, 632, [&] {
        return EndsWith(Cur(s), u" left") && s.tokenAt(s.SourceTokenCount - 1) == u"kiinni";
      })) {
    SetCur(s, u"is caught");
    s.setTokenAt(s.SourceTokenCount - 1, u"");
  }
  if (auto act633 = Rule(s, kProc, 633, [&] {
        return s.TargetIndex == 1 && StartsWith(Cur(s), u"to be ") &&
               EndsWith(s.CurrentToken, u"ksi");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u"for "));
    s.CurrentClass = kClassOther;
  }
  if (auto act634 = Rule(s, kProc, 634, [&] { return StartsWith(Cur(s), u"do not ") && s.token(1) != u" "; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act635 = Rule(s, kProc, 635, [&] { return StartsWith(Cur(s), u"does not ") && s.token(1) != u" "; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act636 = Rule(s, kProc, 636,
           [&] { return IsNounClass(s.CurrentClass) && FiEn(s).PendingPluralSlot == s.TargetIndex - 2; }))
    s.PluralFlag = 1;
  // The slot of a number word, so that the noun after it is made plural.
  if (auto act637 = Rule(s, kProc, 637, [&] { return InWordList(s.NumberWords, Cur(s)); }))
    FiEn(s).PendingPluralSlot = s.TargetIndex;
  else
    FiEn(s).PendingPluralSlot = 0;
  if (auto act638 = Rule(s, kProc, 638, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               InWordList(u" last different ", s.slot(-2));
      }))
    MergeWithBlank(s);
  if (FinishGenitiveAfterNoun(s, kProc, 639)) return true;
  return false;
}

}  // namespace

bool Link7PossessionRules(State& s, Link7Run& run) {
  if (Link7PossessionOpeningRules(s, run)) return true;
  return Link7PossessionPhraseRules(s, run);
}

}  // namespace kelvor::fien
