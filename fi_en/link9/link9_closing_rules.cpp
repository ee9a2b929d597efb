// The closing rules of link 9: a genitive, a possessive phrase or a pending
// preposition joined with the slot before, earlier slots absorbed, participle
// clauses handed over, single words and phrases fixed, verbs given "would",
// "to" or "had been", and a possessive determiner before a "when" verb made
// a "when" clause.
#include <string>
#include <string_view>
#include <utility>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link9/link9_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink9Proc;

constexpr std::u16string_view kLink9Possessives = u" my your our their his her its ";

// The possessive determiner and the subject of the "when" clause it opens.
constexpr std::pair<std::u16string_view, std::u16string_view> kLink9WhenSubjects[] = {
    {u"my", u"when i"},   {u"your", u"when you"}, {u"our", u"when we"}, {u"their", u"when they"},
    {u"his", u"when he"}, {u"her", u"when she"},  {u"its", u"when it"},
};

bool Link9Noun(const State& s) { return IsNounClass(s.CurrentClass); }

// Marks, re-codings, participle clauses, plural verbs and "would"; true when
// a rule ended the word.
bool Link9ClosingMergeRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return s.TargetIndex > 2 && IsEntryOf(kLink9Possessives, s.PreviousPendingWord);
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return CodesEnd(s, u"01") && Link9Noun(s) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.token(0)) && s.PreviousPendingWord == s.PendingWord &&
               !s.token(-2).empty() && NotUpperStart(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"that" && s.CurrentToken == u"tuo" &&
               s.mark(-2) == kNoMark;
      })) {
    ReadAsThirdPersonVerb(s, u"bring");
  }
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return CodesEnd(s, u"01") && Link9Noun(s) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkPreposition && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return CodesEnd(s, u"05") && Link9Noun(s) && Contains(s.slot(-2), u"year-old") &&
               s.mark(-2) == kMarkNumeral;
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && Link9Noun(s) &&
               !s.slot(-2).empty() && BeginsWithCapital(s.slot(-2)) && s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, s.TargetIndex == 1 ? kMarkPreposition : kNoMark);
    return true;
  }
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"01950305") && Link9Noun(s) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    if (s.mark(-4) == kMarkPastParticiple && RunTested(s, RewriteParticipleClause)) return true;
    if (InRange([&] { return IsEntryOf(u" was were ", s.slot(-2)); })) s.setSlot(-2, u"had been");
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && !StartsWith(Cur(s), u"be ") &&
               IsEntryOf(u" was were ", s.slot(-2));
      }))
    s.setSlot(-2, u"had been");
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag > 0 && s.PendingWord.empty() &&
               s.token(1) != u" ";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"would" && s.VerbForm == 0 &&
               FindCode(s, kCodeNegation) == 0;
      })) {
    return FinishPrefixedWith(s, u"would ", u"03");
  }
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.token(-1) != u" ";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord == u"is" &&
               s.mark(-2) == kMarkPlural;
      }))
    s.PendingWord = u"are";
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return CodesEnd(s, u"01") && Link9Noun(s) && IsCasePreposition(s, s.PendingWord) &&
               s.mark(-2) == kMarkPreposition && StartsWith(s.slot(-2), s.PendingWord + u" ");
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (const RuleScope acts514(s);
      acts514.When(Rule(s, kProc, 514,
                        [&] {
                          return CodesEnd(s, u"010305") && Link9Noun(s) && s.PendingWord.empty() &&
                                 s.genitive(0) == 0 && s.token(1) != u" " &&
                                 s.mark(-6, 4) == u"prpt";
                        }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && !StartsWith(Cur(s), u"be ");
      })) {
    if (EndsWith(s.slot(-2), u" was"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" was", u" had"));
    if (EndsWith(s.slot(-2), u" were"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" were", u" had"));
  }
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.CurrentToken == s.Headword &&
               s.PreviousPluralFlag > 0 && s.PendingWord.empty() && s.VerbForm == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act517 = Rule(s, kProc, 517,
           [&] { return CodesEnd(s, u"05") && Link9Noun(s) && s.mark(-2) == kMarkPastParticiple; }))
    SetCodeRel(s, -2, u"03");
  if (const RuleScope acts518(s); acts518.When(Rule(s, kProc, 518,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") && Link9Noun(s) &&
                                                             s.CurrentToken == s.Headword &&
                                                             s.mark(-4, 4) == u"prpt";
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  return false;
}

// Single words and phrases fixed; true when a rule ended the word.
bool Link9ClosingWordRules(State& s) {
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return Cur(s) == u"capital city" && s.token(1) == u" " && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return FindCode(s, kCodeNegation) == 0 && IsEntryOf(u" can could would should ", Cur(s)) &&
               s.HeldVerb.empty();
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act521 = Rule(s, kProc, 521, [&] { return Contains(Cur(s), u" person "); }))
    SetCur(s, ReplaceAll(Cur(s), u" person ", u" "));
  for (const auto& [rule, possessive] :
       {std::pair{522, u" his "}, std::pair{523, u" its "}, std::pair{524, u" their "}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, possessive = possessive] {
          return Contains(Cur(s), possessive) && EndsWith(s.CurrentToken, u"n");
        }))
      SetCur(s, ReplaceAll(Cur(s), possessive, u" the "));
  }
  if (auto act525 = Rule(s, kProc, 525, [&] {
        return s.TargetIndex == 1 && StartsWith(Cur(s), u"be ") && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u""));
    s.CurrentClass = kClassModifier;
  }
  if (auto act526 = Rule(s, kProc, 526,
           [&] { return StartsWith(Cur(s), u"it has ") && s.TrackedPossessive == u"his"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"it has ", u"he has "));
  if (auto act527 = Rule(s, kProc, 527, [&] { return Cur(s) == u"towards" && s.token(0) == u"kohti"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act528 = Rule(s, kProc, 528, [&] { return Cur(s) == u"other" && s.token(0) == u"muiden"; })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act529 = Rule(s, kProc, 529, [&] { return Cur(s) == u"by hand" && s.token(1) != u" "; })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act530 = Rule(s, kProc, 530, [&] { return Cur(s) == u"cuts" && s.CurrentClass == kClassName; })) {
    SetCur(s, u"cut");
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
    s.LastLookupClass = kClassNoun;
  }
  if (auto act531 = Rule(s, kProc, 531, [&] { return Cur(s) == u"likewise"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act532 = Rule(s, kProc, 532, [&] { return Cur(s) == u"don't"; })) SetCur(s, u"do not");
  if (auto act533 = Rule(s, kProc, 533,
           [&] { return Cur(s) == u"even though does not" && s.token(4) == u"ole"; })) {
    SetCur(s, u"even though");
    s.setToken(4, u"ei ole");
  }
  if (auto act534 = Rule(s, kProc, 534,
           [&] { return Cur(s) == u"sound" && s.token(0) == u"ääni" && s.token(1) == u"- "; }))
    SetCur(s, u"vote");
  if (auto act535 = Rule(s, kProc, 535, [&] { return Cur(s) == u"second" && s.token(0) == u"toisen"; })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act536 = Rule(s, kProc, 536, [&] {
        return Cur(s) == u"year" && LowerIs(s.token(0), u"vuoden") && EndsInDigit(s.token(2));
      })) {
    if (s.TargetIndex > 2 && !s.PreviousPendingWord.empty()) AbsorbPrevious(s);
    JoinNextSourceWord(s);
  }
  if (auto act537 = Rule(s, kProc, 537, [&] {
        return s.PreviousClass == kClassModifier && s.CurrentClass == kClassVerb &&
               s.token(0) == s.Headword && s.VerbForm == 0 && s.PendingWord.empty() &&
               EndsWith(s.token(-2), u"sti");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act538 = Rule(s, kProc, 538, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(kLink9Possessives, s.PreviousPendingWord);
      }))
    SetMarkRel(s, -2, kNoMark);
  return false;
}

// Genitive, participle and possessive joins; true when a rule ended the
// word.
bool Link9ClosingGenitiveRules(State& s) {
  if (auto act539 = Rule(s, kProc, 539, [&] {
        return CodesEnd(s, u"03") && Link9Noun(s) && s.genitive(0) == 0 && s.PendingWord.empty() &&
               s.mark(-2) == kMarkPastParticiple && !Contains(s.slot(-2), u" ");
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act540 = Rule(s, kProc, 540,
           [&] { return CodesEnd(s, u"0103") && Link9Noun(s) && !s.PendingWord.empty(); })) {
    std::u16string joint = u" the ";
    if (FiEn(s).NameAfterBeFlag > 0) {
      std::u16string article;
      ChooseArticleForSlot(s, s.TargetIndex, article);
      joint = article.empty() ? u" " : u" " + article + u" ";
    }
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + joint + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act541 = Rule(s, kProc, 541, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"in order to ") &&
               !s.PreviousPendingWord.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act542 = Rule(s, kProc, 542, [&] {
        return CodesEnd(s, u"01") && Link9Noun(s) && s.PendingWord == u"as" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex - 2, article);
    FoldIntoPrevious(
        s, u"as " + (article.empty() ? u"" : article + u" ") + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act543 = Rule(s, kProc, 543, [&] {
        return CodesEnd(s, u"0103") && Link9Noun(s) && s.mark(-4, 4) == u"  pp" &&
               EndsWith(s.token(-2), u"iin");
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act544 = Rule(s, kProc, 544, [&] {
        return CodesEnd(s, u"0105") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-4, 4) == u"g1  " && EndsWith(s.slot(-2), u"ly");
      })) {
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act545 = Rule(s, kProc, 545, [&] {
        return CodesEnd(s, u"05") && Link9Noun(s) && s.TrackedPossessive == s.PendingWord &&
               s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act546 = Rule(s, kProc, 546, [&] {
        return s.CodeString == u"01" && Link9Noun(s) && s.genitive(0) > 0 && s.genitive(-2) > 0;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act547 = Rule(s, kProc, 547, [&] {
        return FindCode(s, kCodeNegation) == 0 && CodesEnd(s, u"88") &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.CurrentToken == s.Headword;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act548 = Rule(s, kProc, 548, [&] {
        return CodesEnd(s, u"0301") && StartsWith(Cur(s), u"to have ") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act549 = Rule(s, kProc, 549, [&] {
        return CodesEnd(s, u"05") && Link9Noun(s) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkNumeral;
      })) {
    return FinishMatchedFoldedWithBlankAsMarked(s, u"01", kMarkGenitive);
  }
  if (auto act550 = Rule(s, kProc, 550, [&] {
        return CodesEnd(s, u"01") && Link9Noun(s) && s.genitive(0) > 0 &&
               IsEntryOf(kLink9Possessives, s.PreviousPendingWord);
      })) {
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act551 = Rule(s, kProc, 551, [&] {
        return CodesEnd(s, u"0301") && Link9Noun(s) && !s.PendingWord.empty() &&
               EndsWith(s.PreviousHeadword, u"minen");
      }))
    AbsorbPrevious(s);
  if (auto act552 = Rule(s, kProc, 552, [&] {
        return CodesEnd(s, u"01") && Link9Noun(s) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && !s.slot(-2).empty() && BeginsWithCapital(s.slot(-2));
      })) {
    // "Nokian johtaja": Nokia's director.
    return FinishMatchedFoldedAfter(s, u"'s ");
  }
  if (auto act553 = Rule(s, kProc, 553, [&] {
        return CodesEnd(s, u"01") && Link9Noun(s) && !s.PendingWord.empty() &&
               BeginsWithCapital(s.token(0)) && s.mark(-2) == kMarkGenitive && !s.token(-2).empty() &&
               NotUpperStart(s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act554 = Rule(s, kProc, 554, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               EndsWith(s.Headword, u"mpi") && IsEntryOf(u" ja tai ", s.token(-2));
      }))
    AbsorbPrevious(s);
  if (auto act555 = Rule(s, kProc, 555, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    if (!Contains(s.slot(-2), u" ")) s.setSlot(-2, u"the " + s.slot(-2));
    AbsorbPrevious(s);
  }
  if (auto act556 = Rule(s, kProc, 556, [&] {
        return CodesEnd(s, u"01") && Link9Noun(s) && IsCasePreposition(s, s.PreviousPendingWord) &&
               s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act557 = Rule(s, kProc, 557, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition && s.slot(-1) != u" ";
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

// The last joins and fixes before the word goes on to link 10; true when a
// rule ended the word.
bool Link9ClosingLastRules(State& s) {
  if (auto act558 = Rule(s, kProc, 558, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"with ") && s.PreviousPendingWord == u"by";
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"with ", u"by "));
  if (auto act559 = Rule(s, kProc, 559, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty() && LastLettersIn(u" va vä ", s.Headword, 2);
      })) {
    return FinishWithMark(s, u"05", kMarkVaParticiple);
  }
  if (auto act560 = Rule(s, kProc, 560, [&] {
        return !CodesEnd(s, u"88") && s.CurrentClass == kClassPhrase &&
               !s.HeldPhraseVerb.empty() && s.TargetIndex > 2;
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
  }
  for (const auto& [rule, ending] : {std::pair{561, u"ta"}, std::pair{562, u"tä"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, ending = ending] {
          return CodesEnd(s, u"03") && s.PluralFlag > 0 && s.token(0) == s.Headword + ending;
        })) {
      s.PluralFlag = 0;
      std::u16string article;
      ChooseArticleForSlot(s, s.TargetIndex, article);
      if (!article.empty()) SetCur(s, article + u" " + Cur(s));
    }
  }
  if (auto act563 = Rule(s, kProc, 563, [&] { return IsEntryOf(kLink9Possessives, Cur(s)); })) {
    AppendCode(s, u"98");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act564 = Rule(s, kProc, 564, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.PendingWord == u"would be" &&
               FindCode(s, kCodeNegation) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishPrefixedWith(s, u"would be ", u"03");
  }
  if (auto act565 = Rule(s, kProc, 565, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && FindCode(s, kCodeNegation) == 0 && s.genitive(0) == 0 &&
               EndsWith(s.CurrentToken, u"eet") && s.mark(-2) == kNoMark;
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act566 = Rule(s, kProc, 566, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassNoun && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    return FinishPluralisedWith(s, u"01");
  }
  if (auto act567 = Rule(s, kProc, 567, [&] {
        return s.CodeString == u"01" && Link9Noun(s) && s.PendingWord == u"after" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, u"after the " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act568 = Rule(s, kProc, 568, [&] {
        return s.CodeString == u"01" && Link9Noun(s) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act569 = Rule(s, kProc, 569, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"around" && s.mark(-2) != kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act570 = Rule(s, kProc, 570, [&] {
        return CodesEnd(s, u"0301") && Link9Noun(s) && !s.PendingWord.empty() &&
               StartsWith(s.slot(-4), u"to ") && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedAfterPendingWord(s, u" the ", u" ");
  }
  if (auto act571 = Rule(s, kProc, 571, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" " + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act572 = Rule(s, kProc, 572, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"up to" && StartsWith(s.slot(-2), u"to ");
      })) {
    FoldIntoPrevious(s, ReplaceWholeWords(s.slot(-2), u"to ", u"until "));
    return true;
  }
  if (auto act573 = Rule(s, kProc, 573, [&] {
        return s.CodeString == u"0103" && Link9Noun(s) && s.mark(-4, 4) == u"prpp" &&
               EndsWith(s.token(-2), u"iin");
      })) {
    SetMarkRel(s, -4, u"pr  ");
    AbsorbPrevious(s);
  }
  if (auto act574 = Rule(s, kProc, 574, [&] {
        return CodesEnd(s, u"0305") && Link9Noun(s) && s.genitive(0) > 0 && s.mark(-2) == u"05";
      })) {
    // The possessive phrase of rule 576 takes its noun; the joined slot is a
    // noun phrase and loses the phrase mark.
    return FinishMatchedFoldedWithBlankAsMarked(s, u"01", kNoMark);
  }
  if (auto act575 = Rule(s, kProc, 575,
           [&] { return s.TargetIndex == 1 && Link9Noun(s) && !s.PendingWord.empty(); })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + u" the " + Cur(s));
    s.CodeString = u"01";
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act576 = Rule(s, kProc, 576, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    const std::u16string_view ending = s.PreviousPluralFlag > 0 ? u"'" : u"'s";
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + std::u16string(ending) + u" " + Cur(s));
    SetCodeRel(s, 0, u"05");
    SetMarkRel(s, 0, u"05");
    return true;
  }
  if (auto act577 = Rule(s, kProc, 577, [&] {
        return CodesEnd(s, u"0188") && Link9Noun(s) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PreviousClass == kClassVerb && s.mark(-4, 4) == u"pr  " &&
               EndsWith(s.slot(-2), u"ing");
      }))
    AbsorbSlot(s, s.TargetIndex - 4);
  if (auto act578 = Rule(s, kProc, 578, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassVerb && s.PendingWord == u"when";
      })) {
    const std::u16string possessive = Lower(s.slot(-2));
    for (const auto& [determiner, subject] : kLink9WhenSubjects) {
      if (possessive == determiner) {
        s.setSlot(-2, subject);
        break;
      }
    }
    s.PendingWord.clear();
  }
  if (auto act579 = Rule(s, kProc, 579, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u" inside") && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (auto act580 = Rule(s, kProc, 580, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.token(0), u"n") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act581 = Rule(s, kProc, 581, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"towards" && StartsWith(s.slot(-2), u"to ") &&
               !StartsWith(s.slot(-2), u"to be ");
      })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act582 = Rule(s, kProc, 582, [&] {
        return CodesEnd(s, u"01") && Link9Noun(s) && s.PendingWord.empty() && s.genitive(0) == 0 &&
               s.token(1) == u" " && s.mark(-2) == kMarkPreposition && BeginsWithCapital(s.token(0)) &&
               BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  return false;
}

}  // namespace

bool Link9ClosingRules(State& s) {
  if (Link9ClosingMergeRules(s)) return true;
  if (Link9ClosingWordRules(s)) return true;
  if (Link9ClosingGenitiveRules(s)) return true;
  return Link9ClosingLastRules(s);
}

}  // namespace kelvor::fien
