// The second group of link 9: noun phrases joined (numeral or modifier and
// noun, genitive and adposition, "X and Y", "the year 2005", "X's Y"),
// auxiliaries and verb forms ("to have", "is still", "was"/"were", "to" +
// infinitive), pending prepositions and articles placed, with the
// prepositional-phrase repairs for class-9 phrases, adessive possession,
// and earlier slots re-coded for the rules after.
#include <string>
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link9/link9_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink9Proc;

// Finnish determiners whose noun joins their translation ("koko päivä").
constexpr std::u16string_view kLink9Determiners =
    u" kaikki kauan liian oma niin näin ensi eri viime koko melko ";

bool Link9SecondPlainNoun(const State& s) {
  return IsNounClass(s.CurrentClass) && s.PendingWord.empty() && s.genitive(0) == 0;
}

// Joins and participle hand-overs at the head of the group; true when a
// rule ended the word.
bool Link9PhraseJoinRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return Cur(s) == u"while starting" && s.token(0) == u"alkaen" && s.TargetIndex > 2 &&
               NumericValue(s.slot(-2)) > 0;
      })) {
    // "8 alkaen": starting at 8; the word's own slot is given up.
    SetCur(s, u"starting at");
    FoldIntoPrevious(s, u"starting at " + s.slot(-2));
    return true;
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to have ") &&
               !s.PreviousPendingWord.empty();
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return CodesEnd(s, u"010305") && Link9SecondPlainNoun(s) && s.mark(-2) == kMarkNumeral;
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithBlank(s);
    SetMarkRel(s, 0, kNoMark);
    s.CurrentClass = kClassNoun;
    s.setGenitive(0, 0);
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"010301") && s.CurrentClass == kClassAdposition &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // "talon edessä": in front of the house.
    FoldIntoPrevious(s, Cur(s) + u" the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (const RuleScope acts205(s); acts205.When(
          Rule(s, kProc, 205, [&] { return CodesEnd(s, u"0103") && Link9SecondPlainNoun(s); }) &&
          RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act206 = Rule(s, kProc, 206, [&] { return CodesEnd(s, u"05") && Link9SecondPlainNoun(s); })) {
    if (s.mark(-2) == kMarkNumeral) s.PluralFlag = 1;
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    FoldWithBlank(s);
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"010301") && Link9SecondPlainNoun(s) && s.mark(-6, 6) == u"pr    ";
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithSeparator(s);
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return CodesEnd(s, u"0188") && Link9SecondPlainNoun(s) &&
               IsEntryOf(u" and or ", s.slot(-2)) && s.mark(-4, 4) == u"    ";
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(s.TargetIndex - 4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (s.TargetIndex > 2) {
    if (auto act209 = Rule(s, kProc, 209, [&] {
          return s.CurrentClass == kClassVerb && LowerIs(s.token(-2), u"jotka") &&
                 s.PendingWord == u"was";
        }))
      s.PendingWord = u"were";
    if (auto act210 = Rule(s, kProc, 210,
             [&] { return s.CurrentClass == kClassVerb && EndsWith(s.slot(-2), u" do"); }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" do", u""));
    if (auto act211 = Rule(s, kProc, 211, [&] { return StartsWith(s.slot(-2), u"is ") && Cur(s) == u"still"; })) {
      FoldIntoPrevious(s, ReplaceWholeWords(s.slot(-2), u"is ", u"is still "));
      return true;
    }
  }
  return false;
}

// Auxiliaries, verb forms and re-codings; true when a rule ended the word.
bool Link9AuxiliaryRules(State& s) {
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               EndsWith(s.slot(-4), u" be");
      }))
    s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u" be", u" have"));
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               EndsWith(s.slot(-2), u" be");
      }))
    s.VerbForm = 2;
  if (const RuleScope acts214(s); acts214.When(
          Rule(s, kProc, 214,
               [&] {
                 return Link9SecondPlainNoun(s) && s.token(1) != u" " &&
                        (CodesEnd(s, u"0103") || InRange([&] { return CodesEnd(s, u"010305"); }));
               }) &&
          RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return s.SourceIndex > 3 && s.PreviousPluralFlag > 0 && BeginsWithCapital(s.token(-2));
      }))
    s.PreviousPluralFlag = 0;
  if (auto act216 = Rule(s, kProc, 216, [&] { return CodesEnd(s, u"03") && s.CurrentToken == u"ilmaista"; })) {
    SetCur(s, u"free");
    s.CurrentClass = kClassModifier;
  }
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"is ") && s.PreviousPluralFlag > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.genitive(0) == 0 && s.PendingWord.empty();
      })) {
    const std::u16string_view auxiliary =
        IsEntryOf(u" sinua minua meitä heitä ", s.token(-2)) ? u"are" : u"is";
    ConjugateEnglishVerb(s);
    SetCur(s, std::u16string(auxiliary) + u" " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"03") && s.PreviousVerbForm > 0 && StartsWith(Cur(s), u"to have ");
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               LastLettersIn(u" ttu tty ", s.token(-2), 3);
      })) {
    SetCodeRel(s, -2, u"03");
    SetMarkRel(s, -2, kMarkPastParticiple);
  }
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      }))
    MergeWithBlank(s);
  if (auto act222 = Rule(s, kProc, 222, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" and");
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.Headword == s.CurrentToken &&
               EndsWith(s.slot(-2), u"ing");
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act224 = Rule(s, kProc, 224, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.token(1) == u"- " &&
               s.token(2) == u"ja";
      })) {
    TakeNextSourceWordAs(s, u" and");
    return FinishWith(s, u"01");
  }
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && NumericValue(Cur(s)) > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.slot(-2) == u"already";
      })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishPlacedOrFoldedWithBlank(s);
  }
  return false;
}

// Class-9 phrases with the prepositional-phrase repairs, adessive
// possession, verbal nouns, "was"/"were" and same-preposition joins; true
// when a rule ended the word.
bool Link9PrepositionRules(State& s) {
  const long first_blank = FirstBlank(Cur(s));
  if (auto act228 = Rule(s, kProc, 228, [&] {
        return s.CurrentClass == kClassOther && first_blank > 0 && !StartsWith(Cur(s), u"to be ") &&
               !StartsWith(Cur(s), u"to have ");
      })) {
    if (InRange([&] {
          return IsCasePreposition(s, FirstWord(Cur(s))) && CodesEnd(s, u"88") &&
                 !IsEntryOf(u" and or ", s.slot(-2));
        })) {
      // "in front of" after an absorbed slot: the preposition waits.
      AppendCode(s, u"01");
      SetMarkRel(s, 0, kMarkPreposition);
      s.PendingWord = FirstWord(Cur(s));
      return true;
    }
    if (WordEnded(s, FixPrepositionalPhrase(s))) return true;
    if (!s.PendingWord.empty() && s.PendingWord == s.PreviousPendingWord &&
        InRange([&] { return s.TargetIndex > 2; })) {
      MatchCapitalisationAndPlural(s);
      FoldWithSeparator(s);
      return true;
    }
  }
  if (auto act229 = Rule(s, kProc, 229, [&] {
        return s.token(1) == u" " && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" at on with in ", s.PendingWord) &&
               LastLettersIn(u" lla llä ", s.CurrentToken, 3) &&
               (s.token(2) == u"on" || s.token(2) == u"oli");
      })) {
    // "Talolla on": the house has, built by the shared possession builder.
    // "Talolla oli": the house had; the verb stays for the next word.
    MatchCapitalisationAndPlural(s);
    if (s.token(2) == u"on") {
      if (RunTested(s, BuildAdessivePossession) || WordFinished(s)) return true;
    } else {
      SetCur(s, Cur(s) + u" had");
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
  }
  if (auto act230 = Rule(s, kProc, 230, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               EndsWith(s.Headword, u"minen") && EndsWith(Cur(s), u"ing") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    s.PendingWord.clear();
    s.CurrentClass = kClassAdposition;
  }
  if (auto act231 = Rule(s, kProc, 231, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsEntryOf(u" was were ", s.PendingWord) && FindCode(s, kCodeNegation) == 0;
      })) {
    s.PendingWord = s.PreviousPluralFlag == 0 ? u"was" : u"were";
    ConjugateEnglishVerb(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  if (auto act232 = Rule(s, kProc, 232, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"in" &&
               LastLettersIn(u" sessa sessä ", s.token(0), 5) && s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s));
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act233 = Rule(s, kProc, 233, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               EndsWith(s.token(0), u"minen");
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act234 = Rule(s, kProc, 234, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act235 = Rule(s, kProc, 235, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && s.PendingWord != s.PreviousPendingWord;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u" " + s.PendingWord + u" " + Cur(s));
    return true;
  }
  if (auto act236 = Rule(s, kProc, 236, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    AppendCode(s, u"05");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act237 = Rule(s, kProc, 237, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  return false;
}

// Determiners, negations, absorbed slots and articles, "-sti" adverbs,
// "its in order to", years, question words, "prosentin", participle
// hand-overs and "X's Y"; true when a rule ended the word.
bool Link9ArticleAndRecodeRules(State& s) {
  if (auto act238 = Rule(s, kProc, 238, [&] {
        return IsNounClass(s.CurrentClass) && s.SourceIndex > 2 && s.TargetIndex > 2 &&
               !HasBlank(Cur(s)) && s.LastLookupClass != kClassGenitiveEntry &&
               IsEntryOf(kLink9Determiners, LowerCased(s.token(-2)));
      })) {
    const int genitive = s.genitive(0);
    MergeWithSeparator(s);
    s.setGenitive(0, genitive);
  }
  if (auto act239 = Rule(s, kProc, 239, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && NotUpperStart(s.token(-2)) &&
               BeginsWithCapital(s.token(0));
      }))
    AbsorbPrevious(s);
  if (auto act240 = Rule(s, kProc, 240, [&] {
        return CodesEnd(s, kCodeNegation) && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    const std::u16string_view joint = NotUpperStart(s.token(0)) ? u" the " : u" ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + std::u16string(joint) + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act241 = Rule(s, kProc, 241, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    std::u16string article = u"the";
    if (FiEn(s).NameAfterBeFlag == 1) ChooseArticleForSlot(s, s.TargetIndex, article);
    if (EndsWith(s.slot(-2), u"test")) s.setSlot(-1, u", ");
    if (BeginsWithCapital(Cur(s))) article.clear();
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + u" " + (article.empty() ? u"" : article + u" ") + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act242 = Rule(s, kProc, 242, [&] {
        return CodesEnd(s, u"03") && s.PendingWord == u"to" && StartsWith(s.slot(-2), u"to ");
      }))
    AbsorbPrevious(s);
  if (auto act243 = Rule(s, kProc, 243, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" eri viime koko ", LowerCased(s.token(-2)));
      })) {
    const int genitive = s.genitive(0);
    MergeWithSeparator(s);
    if (genitive > 0) s.setGenitive(0, 1);
  }
  if (auto act244 = Rule(s, kProc, 244, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    if (InRange([&] { return s.token(-2) == s.PreviousHeadword; })) AbsorbPrevious(s);
    if (InRange([&] { return s.token(-4) == s.PreviousHeadword; })) AbsorbPrevious(s);
  }
  if (auto act245 = Rule(s, kProc, 245, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"from" && s.token(-2) == u"vaikuttaa";
      }))
    s.PendingWord.clear();
  if (s.TargetIndex > 2) {
    if (auto act246 = Rule(s, kProc, 246,
             [&] { return StartsWith(Cur(s), u"in order to ") && s.slot(-2) == u"its"; })) {
      return FinishWithPreviousAfter(s, u" it");
    }
    if (auto act247 = Rule(s, kProc, 247, [&] { return CodesEnd(s, u"01") && NumericValue(s.token(-2)) > 0; }))
      SetCodeRel(s, -2, u"05");
    if (auto act248 = Rule(s, kProc, 248, [&] {
          return NumericValue(Cur(s)) > 1000 && EndsWith(s.slot(-2), u" year") && Len(Cur(s)) == 4;
        })) {
      FoldWithBlank(s);
      return true;
    }
    if (auto act249 = Rule(s, kProc, 249, [&] {
          return IsEntryOf(u" what where when why how ", LowerCased(s.slot(-2))) &&
                 s.token(2) == u"on";
        })) {
      // "Missä on": where is.
      s.setSlot(-2, s.slot(-2) + u" is");
      s.setToken(2, u"");
      if (EndsWith(s.slotAt(1), u" do"))
        s.setSlotAt(1, ReplaceWholeWords(s.slotAt(1), u" do", u""));
      if (EndsWith(s.slotAt(1), u" does"))
        s.setSlotAt(1, ReplaceWholeWords(s.slotAt(1), u" does", u""));
    }
  }
  return false;
}

// Numerals and genitives, "-sti" adverbs, "ilmaista", "prosentin",
// participle hand-overs, "amount", phrases, numbers after an absorbed slot
// and "X's Y"; true when a rule ended the word.
bool Link9NumberAndGenitiveRules(State& s) {
  if (auto act250 = Rule(s, kProc, 250, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               NumericValue(s.token(-2)) > 0 && s.mark(-2) == kNoMark;
      }))
    SetMarkRel(s, -2, kMarkNumeral);
  if (auto act251 = Rule(s, kProc, 251, [&] {
        return CodesEnd(s, u"0501") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.genitive(-2) > 0 && StartsWith(s.slot(-4), s.PendingWord + u" ");
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(s.TargetIndex - 4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, u"01");
    s.TargetIndex -= 4;
    return true;
  }
  if (auto act252 = Rule(s, kProc, 252, [&] {
        return !CodesEnd(s, u"03") && s.CurrentClass != kClassVerb &&
               !s.PendingWord.empty() && s.TargetIndex > 2 && EndsWith(s.token(-2), u"sti");
      }))
    AbsorbPrevious(s);
  if (auto act253 = Rule(s, kProc, 253, [&] {
        return CodesEnd(s, u"05") && s.mark(-2) == kMarkNumeral && s.CurrentToken == u"ilmaista";
      })) {
    SetCur(s, u"free");
    s.CurrentClass = kClassModifier;
  }
  if (auto act254 = Rule(s, kProc, 254,
           [&] { return EndsInDigit(s.CurrentToken) && s.token(2) == u"prosentin"; })) {
    s.SourceIndex += 2;
    SetCur(s, Cur(s) + u" per cent");
    s.setGenitive(0, 1);
    s.CurrentClass = kClassNoun;
  }
  if (const RuleScope acts255(s); acts255.When(
          Rule(s, kProc, 255, [&] { return CodesEnd(s, u"019503") && Link9SecondPlainNoun(s); }) &&
          RunTested(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts256(s); acts256.When(Rule(s, kProc, 256,
                                                    [&] {
                                                      return CodesEnd(s, u"030188") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) > 0 &&
                                                             StartsWith(s.slot(-2), u"to have ");
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act257 = Rule(s, kProc, 257,
           [&] { return CodesEnd(s, u"05") && Cur(s) == u"amount" && s.mark(-2) == kNoMark; })) {
    return FinishWith(s, u"01");
  }
  if (auto act258 = Rule(s, kProc, 258, [&] { return CodesEnd(s, u"01") && s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act259 = Rule(s, kProc, 259, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    if (NumericValue(Cur(s)) > 0 || IsEntryOf(s.NumberWords, Cur(s)))
      SetMarkRel(s, 0, kMarkNumeral);
    AppendCode(s, u"05");
    return true;
  }
  if (auto act260 = Rule(s, kProc, 260, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.PreviousPluralFlag == 0 && s.mark(-2) == kMarkGenitive &&
               LowerIs(s.token(-2), s.PreviousHeadword + u"n");
      })) {
    // "talon suurin": the house's largest.
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
    SetCodeRel(s, 0, u"05");
    return true;
  }
  return false;
}

}  // namespace

bool Link9SecondRules(State& s) {
  if (Link9PhraseJoinRules(s)) return true;
  if (Link9AuxiliaryRules(s)) return true;
  if (Link9PrepositionRules(s)) return true;
  if (Link9ArticleAndRecodeRules(s)) return true;
  return Link9NumberAndGenitiveRules(s);
}

}  // namespace kelvor::fien
