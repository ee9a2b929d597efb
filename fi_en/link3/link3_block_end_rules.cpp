// The last rules of the third link's inner block: a translation that opens
// with the previous pending word, "to be " phrases and genitives after
// verbs, "aika" as "quite", a participle between two nouns as a "which"
// clause, an inverted opening, the article of a noun after a preposition or
// a verb, articles dropped before names and genitives, joins after " and",
// " -" and around "and"/"or", an adposition put before its noun, "the
// other", "are can", -nsa possessives and "as the".
#include "fi_en/chain/link_actions.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3BlockProc;

// The article of a noun after a preposition or a verb: "a"/"an" by its
// first letter, "the" for a plural, a name or a Finnish abstract noun in
// -uus/-yys, none for a capitalised source word. The current slot gets its
// capitals and plural on the way.
std::u16string ChooseObjectArticle(State& s) {
  const std::u16string text = Cur(s);
  std::u16string article = text.empty() || Contains(u"aeiou", Left(text, 1)) ? u"an" : u"a";
  if (s.PluralFlag > 0 || s.CurrentClass == kClassName || EndingInList(u" uus yys ", s.Headword, 3))
    article = u"the";
  MatchCapitalisationAndPlural(s);
  if (BeginsWithCapital(s.token(0))) article.clear();
  return article;
}

// Every leading article of the slot two back removed ("a", then "an",
// then "the" when asked).
void StripArticlesTwoBack(State& s, bool the_too) {
  if (StartsWith(s.slot(-2), u"a ")) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"a ", u""));
  if (StartsWith(s.slot(-2), u"an ")) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"an ", u""));
  if (the_too && StartsWith(s.slot(-2), u"the "))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"the ", u""));
}

// Rules 1 to 10.
Finish Link3BlockClauseArticleRules(State& s) {
  const long b = FirstBlank(Cur(s));
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return b > 0 && CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               !s.PreviousPendingWord.empty() &&
               LowerIs(Left(Cur(s), b), s.PreviousPendingWord + u" ") &&
               BeginsWithCapital(s.TypedWord) && NotUpperStart(s.token(-2));
      })) {
    FoldWithBlank(s);
    return EndBlockHandled(s);
  }
  if (auto act402 = Rule(s, kProc, 402, [&] { return CodesEnd(s, u"01") && StartsWith(s.slot(-2), u"to be "); }))
    AbsorbPrevious(s);
  if (auto act403 = Rule(s, kProc, 403,
           [&] { return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0; }))
    SetMarkRel(s, 0, kMarkGenitive);
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && LowerToken(s, -2) == u"aika";
      })) {
    s.setSlot(-2, u"quite");
    SetCodeRel(s, -2, u"05");
  }
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return CodesEnd(s, u"010301") && s.CurrentClass > kClassName &&
               s.mark(-6, 6) == u"  pp  " && !Contains(s.slot(-4), u" ");
      })) {
    s.setSlot(-6, s.slot(-2) + u" which " + s.slot(-4) + u" the " + s.slot(-6));
    s.setSlot(-4, u"");
    s.setSlot(-2, u"");
    SetCodeRel(s, -6, u"888888");
  }
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return s.CodeString == u"010301" && s.CurrentClass > kClassName &&
               GetMarkAt(s, 1) == kMarkPreposition && !Contains(s.slot(-4), u" ");
      })) {
    const std::u16string current = Cur(s);
    s.setSlotAt(1, s.slotAt(5) + u" " + s.slotAt(3) + u" " + LowerFirstKeepingNames(s, s.slotAt(1)));
    s.TargetIndex = 3;
    SetCur(s, current);
    s.CodeString = kCodeAbsorbed;
  }
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    const std::u16string article = ChooseObjectArticle(s);
    FoldIntoPrevious(s, article + u" " + Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return EndBlockHandled(s);
  }
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               !EndsWith(s.Headword, u"minen");
      })) {
    std::u16string article = ChooseObjectArticle(s);
    if (Contains(Cur(s), u" ")) article.clear();
    SetCur(s, article + u" " + Cur(s));
    AppendCode(s, u"01");
    return EndBlockHandled(s);
  }
  if (auto act409 = Rule(s, kProc, 409, [&] { return CodesEnd(s, u"0305") && s.CurrentClass == kClassName; }))
    StripArticlesTwoBack(s, false);
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  return Finish::kGoOn;
}

// The test Rules 11 and 12 share.
bool PlainNounAfterNoun(const State& s) {
  return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
         s.genitive(0) == 0;
}

// Rules 11 to 20.
Finish Link3BlockJoinAdpositionRules(State& s) {
  if (auto act411 = Rule(s, kProc, 411, [&] { return PlainNounAfterNoun(s) && EndsWith(s.slot(-2), u" and"); })) {
    FinishMatchedFoldedWithBlank(s);
    return EndBlockHandled(s);
  }
  if (auto act412 = Rule(s, kProc, 412, [&] { return PlainNounAfterNoun(s) && s.token(-1) == u" -"; })) {
    FinishMatchedFoldedWithBlank(s);
    return EndBlockHandled(s);
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return CodesEnd(s, u"0588") && s.CurrentClass == kClassModifier &&
               IsEntryOf(kConjunctions, s.slot(-2));
      })) {
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return EndBlockHandled(s);
  }
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && EndsWith(s.slot(-2), u" and") &&
               s.genitive(0) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    SetMarkRel(s, -2, kMarkGenitive);
    FoldWithBlank(s);
    return EndBlockHandled(s);
  }
  if (auto act415 = Rule(s, kProc, 415, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition && s.genitive(-2) == 0 &&
               !Contains(s.slot(-2), u" ") && !IsEntryOf(FiEn(s).MentionedNouns, s.PreviousHeadword) &&
               s.PreviousPluralFlag == 0 && NotUpperStart(s.slot(-2));
      })) {
    if (!s.PreviousHeadword.empty()) FiEn(s).MentionedNouns += s.PreviousHeadword + u" ";
    const std::u16string article =
        !s.slot(-2).empty() && Contains(u"aeiou", Left(s.slot(-2), 1)) ? u" an " : u" a ";
    FoldIntoPrevious(s, Cur(s) + article + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return EndBlockHandled(s);
  }
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition && s.genitive(-2) > 0;
      }))
    StripArticlesTwoBack(s, true);
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"the other";
      })) {
    MergeAndGoOn(s, u"other " + Cur(s));
    return Finish::kLeave;
  }
  if (auto act418 = Rule(s, kProc, 418, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.slot(-2) == u"are can";
      })) {
    s.setSlot(-2, u"can");
    AbsorbPrevious(s);
  }
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               HasPossessiveSuffix(s.token(0)) && s.mark(-2) == kMarkGenitive;
      })) {
    MergeWithBlank(s);
    return Finish::kLeave;
  }
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"as" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // The joined phrase takes the code of an absorbed slot, so the word
    // ends with exactly one code.
    FoldIntoPrevious(s, u"as the " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return EndBlockHandled(s);
  }
  return Finish::kGoOn;
}

}  // namespace

Finish Link3BlockEndRules(State& s) {
  return FirstEnding(s, {Link3BlockClauseArticleRules, Link3BlockJoinAdpositionRules});
}

}  // namespace kelvor::fien
