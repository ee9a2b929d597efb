// Fourth-link rules of the sixth group: -minen verbal nouns joined with the
// noun before them, "to" before a dictionary-form verb, "would" placed, the
// negated perfect of "be", "when" clauses from temporal participles, the
// participle-clause rewriter, nouns joined to an open "and", negated perfects
// after "eivät", modifiers with a pending preposition and genitives joined by
// a hyphen.
#include <string>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link4/link4_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink4Proc;

// The test shared by the verbal nouns of the elative, essive, partitive and
// illative after a noun.
bool VerbalNounAfterNoun(const State& s) {
  return s.TypedWord != u"ihminen" && CodesEnd(s, u"01") && s.CurrentClass < kClassVerb &&
         Right(s.Headword, 5) == u"minen";
}

bool NoNegationWord(const State& s) { return Link4CodePosition(s, kCodeNegation) == 0; }

}  // namespace

bool Link4InfinitiveRules(State& s) {
  if (auto act1201 = Rule(s, kProc, 1201,
           [&] { return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && s.PluralFlag > 0; }))
    s.setSlot(-2, ReplaceAll(s.slot(-2), u" a ", u" the "));
  if (auto act1202 = Rule(s, kProc, 1202, [&] { return CodesEnd(s, u"03") && s.CurrentClass == kClassOther; }))
    AbsorbPrevious(s);
  if (auto act1203 = Rule(s, kProc, 1203, [&] {
        return !CodesEnd(s, u"05") && s.TargetIndex > 2 && s.CurrentClass < kClassVerb &&
               s.genitive(0) > 0 && s.mark(-2) != kMarkGenitive;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act1204 = Rule(s, kProc, 1204, [&] {
        return !InWordList(u" ihminen ihmisen ", s.TypedWord) && CodesEnd(s, u"01") &&
               s.PendingWord.empty() && s.CurrentClass < kClassVerb &&
               InWordList(u" minen mista mistä ", Right(s.token(0), 5)) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // "talon" + "rakentaminen": "building a house".
    const std::u16string owner = s.slot(-2);
    const bool vowel = owner.empty() || InWordList(u" a e i o u ", Left(owner, 1));
    const bool postposition =
        InRange([&] { return IsEntryOf(s.FinnishPostpositions, s.token(2)); });
    FoldIntoPrevious(s, Cur(s) + (vowel ? u" an " : u" a ") + owner);
    if (!postposition) {
      SetMarkRel(s, 0, kNoMark);
      SetCodeRel(s, 0, kCodeAbsorbed);
    }
    return true;
  }
  if (auto act1205 = Rule(s, kProc, 1205, [&] {
        return CodesEnd(s, u"05") && !s.PreviousPendingWord.empty() &&
               s.CurrentClass < kClassVerb && s.PendingWord == s.PreviousPendingWord;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act1206 = Rule(s, kProc, 1206, [&] {
        return s.TypedWord != u"ihmisen" && CodesEnd(s, u"01") && s.PendingWord.empty() &&
               s.CurrentClass < kClassVerb && Right(s.token(0), 5) == u"misen" &&
               Right(s.token(2), 5) != u"seksi" && s.mark(-2) != kMarkPreposition &&
               !s.slot(-2).empty() && NotUpperStart(s.slot(-2));
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act1207 = Rule(s, kProc, 1207, [&] {
        return VerbalNounAfterNoun(s) && InWordList(u" misesta misestä ", Right(s.TypedWord, 7));
      })) {
    FoldIntoPrevious(s, u"for " + Cur(s) + u" the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act1208 = Rule(s, kProc, 1208, [&] {
        return VerbalNounAfterNoun(s) && InWordList(u" misena misenä ", Right(s.TypedWord, 6));
      })) {
    FoldIntoPrevious(s, u"as " + Cur(s) + u" the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act1209 = Rule(s, kProc, 1209, [&] {
        return VerbalNounAfterNoun(s) && InWordList(u" mista mistä ", Right(s.TypedWord, 5)) &&
               StartsWith(s.slot(-2), u"from ");
      })) {
    const std::u16string owner = ReplaceWholeWords(s.slot(-2), u"from ", u"");
    FoldIntoPrevious(s, Cur(s) + s.slot(-1) + owner);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act1210 = Rule(s, kProc, 1210, [&] {
        return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && StartsWith(Cur(s), u"be ");
      })) {
    s.setSlot(-2, u"has not");
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"been "));
    AbsorbPrevious(s);
    return FinishWith(s, u"03");
  }
  if (auto act1211 = Rule(s, kProc, 1211, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act1212 = Rule(s, kProc, 1212, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               LowerIs(s.token(-2), u"mahdollisuus");
      }))
    AbsorbPrevious(s);
  if (auto act1213 = Rule(s, kProc, 1213, [&] {
        return s.TypedWord == u"välillä" && s.SourceIndex > 4 &&
               InWordList(u" ja tai ", s.token(-4));
      })) {
    SetCur(s, u"between");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act1214 = Rule(s, kProc, 1214, [&] { return Cur(s) == u"rain" && s.TypedWord == u"saivat"; })) {
    SetCur(s, u"got");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1215 = Rule(s, kProc, 1215, [&] { return Cur(s) == u"rivers"; })) {
    ReadAsPluralNoun(s, u"river");
  }
  if (auto act1216 = Rule(s, kProc, 1216, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass < kClassVerb && s.slot(-2) == u"they";
      })) {
    s.setSlot(-2, u"the");
    AbsorbPrevious(s);
  }
  if (auto act1217 = Rule(s, kProc, 1217, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && s.PluralFlag == 0 &&
               s.mark(-2) == kMarkNumeral;
      }))
    s.PluralFlag = 1;
  if (auto act1218 = Rule(s, kProc, 1218,
           [&] { return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to have been "); })) {
    SetCur(s, ReplaceAll(Cur(s), u"to have been ", u""));
    ReadAsGenitiveModifier(s);
  }
  if (auto act1219 = Rule(s, kProc, 1219, [&] { return s.PendingWord == u"its"; })) s.PendingWord.clear();
  if (auto act1220 = Rule(s, kProc, 1220, [&] {
        return NoNegationWord(s) && CodesEnd(s, u"05") && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.IngFormFlag == 0 && s.PluralFlag == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  // Departs from the rule below, which puts the "would" phrase before the
  // verb as the slot stands ("would you Wants"): the verb takes its base form
  // and gives the sentence's opening capital up to the phrase.
  if (auto act90005 = Rule(s, kProc, 90005, [&] {
        const std::u16string verb = SplitFirstWord(Cur(s)).word;
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               StartsWith(s.PendingWord, u"would") && NoNegationWord(s) &&
               ((wordforms::HasThirdPersonEnding(Lower(verb)) && Lower(verb) != u"does") ||
                (s.TargetIndex == 1 && !verb.empty() && UpperChar(verb[0]) == verb[0] &&
                 LowerChar(verb[0]) != verb[0]));
      })) {
    std::u16string verb = Lower(SplitFirstWord(Cur(s)).word);
    const std::u16string rest = Mid(Cur(s), Len(verb) + 1);
    if (wordforms::HasThirdPersonEnding(verb) && verb != u"does") verb = wordforms::ThirdPersonBase(verb);
    SetCur(s, verb + rest);
  }
  // Departs from the rule below, which gives the conditional question of "saada" as "would" and its reading ("Saisinko lasin vettä?": "Would I get a glass of water?"): it asks politely for something, "could I have" in the first person, "could you get" in the others.
  if (auto act90006 = Rule(s, kProc, 90006, [&] {
        const std::u16string word = Lower(s.token(0));
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 && LowerIs(Cur(s), u"get") &&
               StartsWith(s.PendingWord, u"would ") && NoNegationWord(s) && StartsWith(word, u"saisi") &&
               EndingInList(u" ko kö ", word, 2);
      })) {
    const std::u16string subject = Mid(s.PendingWord, 7);
    SetCur(s, u"could " + subject + (IsEntryOf(u" i we ", subject) ? u" have" : u" get"));
    return FinishWith(s, u"03");
  }
  if (auto act1221 = Rule(s, kProc, 1221, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               StartsWith(s.PendingWord, u"would") && NoNegationWord(s);
      })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act1222 = Rule(s, kProc, 1222, [&] { return CodesEnd(s, u"05") && Cur(s) == u"by the end of"; })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act1223 = Rule(s, kProc, 1223, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord == u"when" && s.mark(-2) == kNoMark;
      })) {
    // "koiran haukuttua": "when barking the dog, ".
    s.IngFormFlag = 1;
    s.VerbForm = 0;
    MakeIngForm(s);
    FoldIntoPrevious(s, u"when " + Cur(s) + u" the " + s.slot(-2));
    s.setSeparator(u", ");
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  return false;
}

bool Link4ClauseRules(State& s) {
  if (auto act1301 = Rule(s, kProc, 1301, [&] {
        return CodesEnd(s, u"018801") && s.CurrentClass > kClassName &&
               s.mark(-4) == kMarkPastParticiple;
      })) {
    SetCodeRel(s, -4, u"03");
    // The rewriter may finish the word; then it ends here.
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act1302 = Rule(s, kProc, 1302,
           [&] { return VerbalNounAfterNoun(s) && Right(s.TypedWord, 6) == u"miseen"; })) {
    return FinishWithForInFrontOfPrevious(s);
  }
  if (auto act1303 = Rule(s, kProc, 1303,
           [&] { return VerbalNounAfterNoun(s) && Right(s.TypedWord, 6) == u"misena"; })) {
    FoldIntoPrevious(s, u"as " + Cur(s) + s.slot(-1) + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act1304 = Rule(s, kProc, 1304, [&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() && EndsWith(s.slot(-2), u" and");
      }))
    MergeWithBlank(s);
  if (auto act1305 = Rule(s, kProc, 1305, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass != kClassVerb && s.slot(-2) == u"and";
      })) {
    // "house" "and" "garden": "house and" and the current word in the slot of
    // "and".
    const std::u16string word = Cur(s);
    s.setSlot(-4, s.slot(-4) + u" and");
    s.TargetIndex -= 2;
    DropLastCode(s);
    SetCur(s, word);
  }
  if (auto act1306 = Rule(s, kProc, 1306, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.genitive(0) == 0 && s.PendingWord.empty();
      })) {
    if (InRange([&] { return s.slot(-2) == u"not" && s.token(-2) == u"eivät"; })) {
      s.setSlot(-2, u"have not");
      AbsorbPrevious(s);
    }
    std::u16string before = s.slot(-2);
    before = ReplaceWholeWords(before, u" don't", u" have not");
    before = ReplaceWholeWords(before, u" doesn't", u" has not");
    before = ReplaceWholeWords(before, u" do not", u" have not");
    before = ReplaceWholeWords(before, u" does not", u" has not");
    s.setSlot(-2, before);
  }
  if (auto act1307 = Rule(s, kProc, 1307, [&] { return Cur(s) == u"take" && s.token(6) == u"kantaa"; })) {
    SetCur(s, u"take into consideration");
    s.setToken(6, u"");
  }
  if (auto act1308 = Rule(s, kProc, 1308, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkNumeral && EndsWith(s.token(-2), u"n");
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act1309 = Rule(s, kProc, 1309, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.MonthWords, Cur(s)) && s.mark(-2) == kMarkNumeral;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1310 = Rule(s, kProc, 1310, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.slot(-2) == u"ice";
      })) {
    s.setSlot(-2, u"remains");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act1311 = Rule(s, kProc, 1311,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"pay" && s.mark(-2) == kNoMark; }))
    SetCur(s, u"cost");
  if (auto act1312 = Rule(s, kProc, 1312, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.PendingWord == u"when" && s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, u"when " + s.slot(-2));
    ConjugateEnglishVerb(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1313 = Rule(s, kProc, 1313, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(1) == u" " && s.token(2) == u"ja" &&
               s.mark(-2) == kMarkPreposition;
      })) {
    return FinishMatchedTakingAnd(s, u"01");
  }
  if (auto act1314 = Rule(s, kProc, 1314, [&] {
        if (s.PendingWord != u"when" || s.CurrentClass != kClassVerb || s.IngFormFlag <= 0)
          return false;
        const bool after_noun = CodesEnd(s, u"01");
        return (after_noun && s.mark(-2) == kMarkPreposition) ||
               (!after_noun && s.code(-2) == u"03");
      })) {
    const bool after_noun = CodesEnd(s, u"01");
    MakeIngForm(s);
    if (after_noun) {
      FoldIntoPrevious(s, u"when " + Cur(s) + u" " + s.slot(-2));
      SetCodeRel(s, 0, kCodeAbsorbed);
    } else {
      SetCur(s, u"when " + Cur(s));
      AppendCode(s, kCodeAbsorbed);
    }
    return true;
  }
  if (auto act1315 = Rule(s, kProc, 1315, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act1316 = Rule(s, kProc, 1316, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.PendingWord != s.PreviousPendingWord && s.mark(-2) == kNoMark;
      })) {
    return FinishAfterPendingWordAndThe(s, u"05");
  }
  if (auto act1317 = Rule(s, kProc, 1317, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.slot(-1) == u" -";
      })) {
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act1318 = Rule(s, kProc, 1318, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               s.slot(-1) != u" " && s.genitive(-2) == 0;
      })) {
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
  }
  return false;
}

}  // namespace kelvor::fien
