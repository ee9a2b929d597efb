// The last rules of link 8: a noun, a modifier and a noun behind a
// preposition regrouped, sentence-opening participle patterns, "is" + -ing
// after an opening noun, "is not" with a participle, fixed translations
// repaired, pending words the output already holds dropped, a title after a
// genitive joined with "'s" and a second verb given "to". The word goes on
// to link 9 when none of them ends it.
#include <string>
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link8/link8_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink8Proc;

// The given name spelt like the Finnish word for "sector", and the surname
// spelt like the Finnish word for "wave".
constexpr std::u16string_view kNameLikeSector = u"Sara";
constexpr std::u16string_view kSurnameLikeWave = u"Aalto";

// A title or office, which after a genitive takes "'s" ("the company's
// leader"): listed titles before a capitalised name, and a few office nouns.
bool Link8IsTitle(const State& s) {
  const bool before_name = InRange([&] { return s.token(1) == u" " && BeginsWithCapital(s.token(2)); });
  if (before_name && IsEntryOf(s.TitleWords, s.CurrentToken)) return true;
  if (before_name && IsEntryOf(s.TitleWords, Cur(s))) return true;
  const std::u16string slot = Cur(s);
  return EndsWith(slot, u" actor") || EndsWith(slot, u"leader") || EndsWith(slot, u"minister") ||
         slot == u"governor" || slot == u"judge" || slot == u"capital city";
}

// Regrouped phrases, participle hand-overs, "is" + -ing, "as" modifiers,
// translatives, genitives and "is not" with a participle; true when a rule
// ended the word.
bool Link8PhraseRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"pr  " && s.token(-3) == u" ";
      })) {
    // "in the town big house" -> one phrase behind the preposition.
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(s.TargetIndex - 4, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (const RuleScope acts202(s); acts202.When(Rule(s, kProc, 202,
                                                    [&] {
                                                      return CodesEnd(s, u"01950301") &&
                                                             s.CurrentClass > kClassName &&
                                                             s.mark(-4) == kMarkPastParticiple;
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act203 = Rule(s, kProc, 203, [&] {
        if (!IsNounClass(s.CurrentClass) || !s.PendingWord.empty() || s.genitive(0) != 0)
          return false;
        return (s.CodeString == u"010301" && s.mark(-6) == kMarkPreposition) ||
               (s.CodeString == u"0103" && s.mark(-4) == kMarkPreposition);
      })) {
    if (s.CodeString == u"010301" && InRange([&] { return s.mark(-6) == kMarkPreposition; }) &&
        RunTested(s, RewriteParticipleClause))
      return true;
    if (s.CodeString == u"0103" && InRange([&] { return s.mark(-4) == kMarkPreposition; }) &&
        RunTested(s, RewriteParticipleClause))
      return true;
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return s.CodeString == u"01" && s.VerbForm == 0 && s.CurrentClass == kClassVerb &&
               s.CurrentToken == s.Headword;
      })) {
    // The present after an opening noun is continuous: "is flying".
    std::u16string auxiliary = s.PreviousPluralFlag > 0 ? u"are " : u"is ";
    if (InRange([&] { return s.token(2) == u"nyt"; })) {
      auxiliary += u" now ";
      s.SourceIndex += 2;
    }
    if (InRange([&] { return s.genitive(-2) == 0; })) {
      s.IngFormFlag = 1;
      MakeIngForm(s);
      SetCur(s, auxiliary + Cur(s));
      return FinishAsPastParticiple(s);
    }
  }
  if (auto act205 = Rule(s, kProc, 205,
           [&] { return s.CurrentClass == kClassModifier && s.PendingWord == u"as"; })) {
    return FinishPrefixedWith(s, u"as ", u"05");
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && LastLettersIn(u" vaksi väksi ", s.CurrentToken, 5);
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               EndsWith(s.CurrentToken, u"mmin");
      }))
    AbsorbPrevious(s);
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && NotUpperStart(s.token(-2)) &&
               BeginsWithCapital(s.token(0));
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               LastLettersIn(u" van vän ", s.token(-2), 3) && StartsWith(s.slot(-2), u"to be ");
      })) {
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"to be ", u""));
    SetCodeRel(s, -2, u"05");
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return CodesEnd(s, u"0178") && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    // The negation's slot becomes "is not" + the participle.
    ConjugateEnglishVerb(s);
    FoldIntoPrevious(s, u"is not " + Cur(s));
    SetCodeRel(s, 0, u"03");
    SetMarkRel(s, 0, kMarkPastParticiple);
    return true;
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"year" && s.CurrentToken == u"vuoden" &&
               NumericValue(s.token(2)) > 0;
      })) {
    JoinNextSourceWord(s);
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return CodesEnd(s, u"7801") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 2 && s.slot(-4) == u"is not";
      })) {
    ConjugateEnglishVerb(s);
    s.setSlot(-4, u"");
    SetCur(s, u"is not " + Cur(s));
    return FinishAsPastParticiple(s);
  }
  return false;
}

// Fixed words and joins: "tapaa", shared pending words, adverbs, agent
// phrases, "toimia", "for long", "tukki", "välistä", "cannot", finished
// negations; true when a rule ended the word.
bool Link8FixedWordRules(State& s) {
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"way" && s.token(0) == u"tapaa" &&
               !s.PreviousPendingWord.empty();
      })) {
    return FinishWithWordsBeforePrevious(s, u"way ");
  }
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord;
      })) {
    // The preposition already stands in front of the first noun.
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && EndsWith(s.token(-2), u"sesti");
      }))
    AbsorbPrevious(s);
  if (auto act216 = Rule(s, kProc, 216,
           [&] { return CodesEnd(s, u"01") && EndsWith(Cur(s), u" by") && s.token(1) != u" "; })) {
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return Cur(s) == u"function" && s.CurrentToken == u"toimia" &&
               s.PreviousClass < kClassVerb && s.genitive(-2) > 0;
      })) {
    ReadAsPluralNoun(s, u"action");
  }
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"for long";
      })) {
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
    s.PreviousPendingWord.clear();
    s.PreviousClass = kClassPhrase;
  }
  if (auto act219 = Rule(s, kProc, 219, [&] { return CodesEnd(s, u"0195") && StartsWith(s.slot(-4), u"as "); }))
    AbsorbSlot(s, s.TargetIndex - 4);
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"log" && s.CurrentToken == u"tukki" &&
               s.PreviousPluralFlag == 0;
      })) {
    ReadAsPastVerb(s, u"block");
  }
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return EndsWith(Cur(s), u" leave") && s.tokenAt(s.SourceTokenCount - 1) == u"välistä";
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" leave", u" skip"));
    s.setTokenAt(s.SourceTokenCount - 1, u"");
  }
  if (auto act222 = Rule(s, kProc, 222, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               EndsWith(s.slot(-2), u"cannot");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act223 = Rule(s, kProc, 223,
           [&] { return EndsWith(Cur(s), u" do not") || EndsWith(Cur(s), u" does not"); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

// "oleva", number words, pending possessives, "tells", "sitä", names spelt
// like nouns, "can", possessives inside a phrase, "päätöksen", "is it
// worth", "the fact"; true when a rule ended the word.
bool Link8PendingWordRules(State& s) {
  if (auto act224 = Rule(s, kProc, 224, [&] { return s.token(2) == u"oleva"; })) s.SourceIndex += 2;
  if (auto act225 = Rule(s, kProc, 225,
           [&] { return s.CurrentClass != kClassOther && IsEntryOf(s.NumberWords, Cur(s)); }))
    s.CurrentClass = kClassModifier;
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.TrackedPossessive;
      }))
    s.PendingWord.clear();
  if (auto act227 = Rule(s, kProc, 227, [&] { return Cur(s) == u"tells"; })) {
    ReadAsThirdPersonVerb(s, u"tell");
  }
  if (auto act228 = Rule(s, kProc, 228,
           [&] { return s.PendingWord == u"his" && !CodesEnd(s, u"0305"); }))
    s.PendingWord.clear();
  if (auto act229 = Rule(s, kProc, 229, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && !s.PendingWord.empty() &&
               LowerIs(s.slot(-2), s.PendingWord);
      }))
    s.PendingWord.clear();
  if (auto act230 = Rule(s, kProc, 230,
           [&] { return CodesEnd(s, u"03") && Cur(s) == u"it" && s.CurrentToken == u"sitä"; })) {
    FoldIntoPrevious(s, s.slot(-2) + u" it");
    return true;
  }
  if (auto act231 = Rule(s, kProc, 231, [&] { return Cur(s) == u"sector" && s.token(0) == kNameLikeSector; })) {
    SetCur(s, s.token(0));
    s.CurrentClass = kClassName;
  }
  if (auto act232 = Rule(s, kProc, 232, [&] {
        return Cur(s) == u"can" && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               FindCode(s, kCodeNegation) == 0;
      })) {
    return FinishWith(s, u"03");
  }
  for (const std::u16string_view possessive : {u" his ", u" her "}) {
    if (auto act233 = Rule(s, kProc, 233, [&] { return Contains(Cur(s), possessive); }))
      SetCur(s, ReplaceAll(Cur(s), possessive, u" the "));
  }
  if (auto act234 = Rule(s, kProc, 234, [&] { return EndsWith(Cur(s), u" to person"); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act235 = Rule(s, kProc, 235, [&] {
        return FindCode(s, kCodeNegation) == 0 && Cur(s) == u"made" && s.token(4) == u"päätöksen";
      })) {
    SetCur(s, u"made the decision");
    AppendCode(s, kCodeAbsorbed);
    s.setToken(4, u"");
    return true;
  }
  if (auto act236 = Rule(s, kProc, 236, [&] { return s.TargetIndex == 1 && Cur(s) == u"is it worth"; })) {
    // "Kannattaako": "is it" now, "worth" after the noun phrase.
    SetCur(s, u"is");
    s.HeldVerb = u"worth";
    s.CurrentClass = kClassPhrase;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act237 = Rule(s, kProc, 237, [&] {
        return s.TargetIndex == 1 && Cur(s) == u"it" && s.token(1) == u", " &&
               s.token(2) == u"että";
      })) {
    SetCur(s, u"the fact");
    s.CurrentClass = kClassPhrase;
  }
  return false;
}

// "in other words", "toimi", "impact on", "alan", "During The year",
// a surname spelt like "wave", clock times, passive participles as
// modifiers, titles after a genitive, long-vowel verbs, "at" phrases,
// "mental", a second verb and "ei enää"; true when a rule ended the word.
bool Link8ClosingRules(State& s) {
  if (auto act238 = Rule(s, kProc, 238,
           [&] { return Cur(s) == u"in other words" && NumericValue(s.token(2)) > 0; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act239 = Rule(s, kProc, 239, [&] {
        return s.TargetIndex > 2 && s.PreviousClass < kClassVerb && s.token(0) == u"toimi";
      })) {
    SetCur(s, u"function");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act240 = Rule(s, kProc, 240, [&] {
        return Cur(s) == u"impact on" && s.token(1) == u" " &&
               LastLettersIn(u" lta ltä ", s.token(2), 3);
      }))
    SetCur(s, u"seem");
  if (auto act241 = Rule(s, kProc, 241, [&] { return Cur(s) == u"alan" && s.token(0) == u"alan"; })) {
    // The untranslated genitive of "ala" (field of business).
    SetCur(s, u"trade");
    ReadAsGenitiveNoun(s);
  }
  if (auto act242 = Rule(s, kProc, 242, [&] { return StartsWith(Cur(s), u"During The year"); })) {
    SetCur(s, ReplaceAll(Cur(s), u"During The ", u"during the "));
    s.CurrentClass = kClassPhrase;
  }
  if (auto act243 = Rule(s, kProc, 243, [&] { return StartsWith(s.token(0), u"A") && Cur(s) == u"wave"; }))
    SetCur(s, kSurnameLikeWave);
  if (auto act244 = Rule(s, kProc, 244, [&] {
        return s.SourceIndex > 2 && NumericValue(Cur(s)) > 0 && s.PendingWord.empty() &&
               s.genitive(0) == 0 && (s.token(-2) == u"kello" || s.token(-2) == u"klo");
      })) {
    SetCur(s, u"at " + Cur(s));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act245 = Rule(s, kProc, 245,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.genitive(0) > 0; })) {
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
  }
  if (auto act246 = Rule(s, kProc, 246, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    ConjugateAsModifier(s);
  }
  if (auto act247 = Rule(s, kProc, 247, [&] {
        return Link8IsTitle(s) && s.PendingWord.empty() && NumericValue(s.token(2)) == 0;
      })) {
    const int saved_class = s.CurrentClass;
    CompleteNounPhrase(s);
    if (InRange([&] { return CodesEnd(s, u"01") && s.mark(-2) == kMarkGenitive; })) {
      // "the company's leader".
      MatchCapitalisationAndPlural(s);
      FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
      return true;
    }
    s.CurrentClass = saved_class;
  }
  if (auto act248 = Rule(s, kProc, 248, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() &&
               LastLettersIn(u" aa ee ii oo uu ää öö yy ", s.CurrentToken, 2) && s.token(1) != u" ";
      })) {
    s.PluralFlag = 1;
    s.IngFormFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act249 = Rule(s, kProc, 249, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               s.PreviousPendingWord == u"at" && StartsWith(Cur(s), u"at ");
      })) {
    return FinishPlacedOrFoldedWithBlank(s);
  }
  if (auto act250 = Rule(s, kProc, 250, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"mental" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"life");
    s.CurrentClass = kClassNoun;
  }
  if (auto act251 = Rule(s, kProc, 251, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.CurrentToken == s.Headword;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act252 = Rule(s, kProc, 252, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.PendingWord == u"is" &&
               s.token(2) == u"ei enää";
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, u"will no longer be " + Cur(s));
    AppendCode(s, kCodeAbsorbed);
    s.SourceIndex += 2;
    return true;
  }
  return false;
}

}  // namespace

bool Link8LastRules(State& s) {
  if (Link8PhraseRules(s)) return true;
  if (Link8FixedWordRules(s)) return true;
  if (Link8PendingWordRules(s)) return true;
  return Link8ClosingRules(s);
}

}  // namespace kelvor::fien
