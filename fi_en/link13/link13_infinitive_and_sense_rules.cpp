// Infinitives, participle openings and word senses in link 13: "to" before
// a base-form verb after an absorbed word, three participle patterns handed
// to the participle rules, "when" clauses, possessive and genitive joins,
// "a lot of" before a plural, fixed translations with their codes and marks,
// and senses that depend on a neighbouring word or number ("luo", "wait",
// "calculated", "side", "older").
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

// Fixed translations whose Finnish word two ahead is part of them, tried
// early and late in the link.
constexpr TextInContextRow kPhrasesWithWordAhead[] = {
    {334, u"he considers", u"puheen", u"he will be giving a speech"},
    {335, u"go", u"kaupaksi", u"sell"},
};
constexpr TextInContextRow kLatePhrasesWithWordAhead[] = {
    {345, u"take", u"kantaa", u"take into consideration"},
};

// The slot and the word ahead found: the slot becomes the phrase and the
// word ahead is emptied.
template <std::size_t N>
void PutPhraseWithWordAhead(State& s, const TextInContextRow (&rows)[N]) {
  RunRuleRows(
      s, kProc, rows,
      [&](const TextInContextRow& p) { return Cur(s) == p.looks_for && s.token(4) == p.context; },
      [&](const TextInContextRow& p) {
        SetCur(s, p.writes);
        s.setToken(4, u"");
      });
}

// A word sense chosen by a number next to the word: the word, the source
// token that begins with the number and the sense.
constexpr ReplacementRow kSensesBeforeNumber[] = {
    {322, u"wait", 2, u"expect"},
    {323, u"calculated", 2, u"fell"},
    {324, u"calculated", 4, u"fell"},
};

bool EndWithCode(State& s, std::u16string_view code, std::u16string_view mark) {
  AppendCode(s, code);
  SetMarkRel(s, 0, mark);
  return true;
}

}  // namespace

bool Link13InfinitiveAndParticipleRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.PluralFlag == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.IngFormFlag == 0 &&
               (s.CurrentToken == s.Headword + u"a" || s.CurrentToken == s.Headword + u"ä");
      }))
    s.PluralFlag = 1;
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassAdposition &&
               s.PreviousPendingWord == s.TrackedPossessive;
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.slot(-1) != u" ";
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsLower(s.CurrentToken) && BeginsWithCapital(s.slot(-2));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"place" && s.CurrentToken == u"luo" &&
               s.genitive(-2) == 0;
      })) {
    SetCur(s, u"create");
    s.CurrentClass = kClassVerb;
  }
  if (auto act307 = Rule(s, kProc, 307, [&] { return Cur(s) == u"open" && s.token(4) == u"tulen"; })) {
    SetCur(s, u"open fire");
    s.setToken(4, s.token(2));
    s.SourceIndex += 2;
  }
  if (const RuleScope acts308(s);
      acts308.When(Rule(s, kProc, 308,
                        [&] {
                          return CodesEnd(s, u"019503") && IsNounClass(s.CurrentClass) &&
                                 s.PendingWord.empty() && s.genitive(0) == 0 &&
                                 s.token(1) != u" " && s.mark(-2) == kMarkPastParticiple;
                        }) &&
                   RunTested(s, RewriteParticipleClause)))
    return true;
  if (const RuleScope acts309(s); acts309.When(
          Rule(s, kProc, 309,
               [&] { return s.CodeString == u"010301" && s.PreviousPendingWord.empty(); }) &&
          RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.PendingWord == u"when" && s.genitive(-2) > 0;
      })) {
    s.setSlot(-2, u"when " + s.slot(-2));
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && Contains(s.slot(-2), u"'s ");
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act312 = Rule(s, kProc, 312, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && HasBlank(s.PendingWord) &&
               StartsWith(LowerCased(s.slot(-2)), FirstWordWithBlank(s.PendingWord));
      })) {
    const std::u16string first_word = FirstWordWithBlank(s.PendingWord);
    MatchCapitalisationAndPlural(s);
    const std::u16string phrase = ReplaceWholeWords(s.slot(-2), first_word, s.PendingWord + u" ");
    FoldIntoPrevious(s, phrase + u" " + Cur(s));
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act313 = Rule(s, kProc, 313, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"in" && s.CurrentClass == kClassModifier &&
               StartsWith(s.slot(-2), u"on ");
      })) {
    SetCur(s, s.PendingWord + u" the " + Cur(s));
    return EndWithCode(s, u"01", kMarkPreposition);
  }
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return IsEntryOf(s.TitleWords, s.CurrentToken) && BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"when" && s.genitive(-2) > 0;
      })) {
    s.setSlot(-2, u"when " + s.slot(-2));
    s.PendingWord.clear();
  }
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"regardless of" &&
               s.PreviousPendingWord == u"from";
      })) {
    FoldIntoPrevious(s, ReplaceWholeWords(s.slot(-2), u"from ", u"regardless of "));
    return true;
  }
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && BeginsWithCapital(s.token(0));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.slot(-2) == u"much";
      }))
    MergeAndGoOn(s, u"a lot of " + Cur(s));
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return s.TargetIndex == 1 && Cur(s) == u"part" && LowerIs(s.token(0), u"osa");
      })) {
    SetCur(s, u"some");
    s.CodeString = u"05";
    return true;
  }
  if (auto act320 = Rule(s, kProc, 320,
           [&] { return s.PreviousPluralFlag > 0 && Cur(s) == u"has been made"; })) {
    SetCur(s, u"have been made");
    return EndWithCode(s, u"03", kMarkPastParticiple);
  }
  if (auto act321 = Rule(s, kProc, 321, [&] { return Cur(s) == u"has been made"; }))
    return EndWithCode(s, u"03", kMarkPastParticiple);
  RunRuleRows(
      s, kProc, kSensesBeforeNumber,
      [&](const ReplacementRow& n) {
        return Cur(s) == n.looks_for &&
               BeginsWithPositiveNumber(s.token(static_cast<int>(n.number)));
      },
      [&](const ReplacementRow& n) { SetCur(s, n.writes); });
  return false;
}

bool Link13WordSenseAndGenitiveRules(State& s) {
  if (auto act325 = Rule(s, kProc, 325,
           [&] { return StartsWith(Cur(s), u"oak") && StartsWith(s.token(0), u"T"); }))
    SetCur(s, ReplaceAll(Cur(s), u"oak", u"January"));
  if (auto act326 = Rule(s, kProc, 326, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"rapids" &&
               LowerIs(s.token(-2), s.PreviousHeadword);
      })) {
    SetCur(s, u"affect");
    s.CurrentClass = kClassVerb;
  }
  if (auto act327 = Rule(s, kProc, 327, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PreviousPendingWord == s.TrackedPossessive;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return CodesEnd(s, u"9503") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(1) != u" ";
      })) {
    return FinishMatchedPrefixedWith(s, u"the ", u"01");
  }
  if (auto act329 = Rule(s, kProc, 329, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"side" && BeginsWithPositiveNumber(s.token(-2));
      }))
    SetCur(s, u"page");
  if (const RuleScope acts330(s); acts330.When(Rule(s, kProc, 330,
                                                    [&] {
                                                      return s.CodeString == u"010305" &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.genitive(0) == 0 &&
                                                             s.PendingWord.empty();
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act331 = Rule(s, kProc, 331, [&] {
        return CodesEnd(s, u"03") && !s.PreviousPendingWord.empty() &&
               s.PreviousPendingWord != u"to" && s.PreviousVerbForm == 0;
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act332 = Rule(s, kProc, 332, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    s.setGenitive(0, 0);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act333 = Rule(s, kProc, 333, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"older" && BeginsWithPositiveNumber(s.token(-2));
      })) {
    ReadAsPluralNoun(s, u"parent");
  }
  PutPhraseWithWordAhead(s, kPhrasesWithWordAhead);
  if (auto act336 = Rule(s, kProc, 336, [&] { return Cur(s) == u"became apparent"; }))
    return EndWithCode(s, u"03", kMarkPastTense);
  if (auto act337 = Rule(s, kProc, 337, [&] { return Cur(s) == u"opposition" && s.genitive(0) > 0; }))
    return EndWithCode(s, u"01", kMarkGenitive);
  if (auto act338 = Rule(s, kProc, 338, [&] {
        return BeginsWithCapital(Cur(s)) && s.CurrentClass == kClassVerb && !Contains(Cur(s), u" ");
      })) {
    s.CurrentClass = kClassName;
    s.IngFormFlag = 0;
  }
  if (auto act339 = Rule(s, kProc, 339, [&] { return s.CurrentClass == kClassVerb; })) SetCur(s, Lower(Cur(s)));
  if (auto act340 = Rule(s, kProc, 340, [&] { return Cur(s) == u"in the years"; })) {
    return FinishWith(s, u"05");
  }
  if (auto act341 = Rule(s, kProc, 341, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.PluralFlag == 0 && s.mark(-2) == kMarkGenitive && s.PreviousPluralFlag == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    MergeAndGoOn(s, s.slot(-2) + u"'s " + Cur(s));
    s.setGenitive(2, 0);
  }
  if (auto act342 = Rule(s, kProc, 342, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) && s.genitive(0) > 0 &&
               s.PreviousPendingWord.empty() && s.genitive(-2) == 0 && BeginsWithCapital(s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    MergeAndGoOn(s, JoinedWithPrevious(s));
    s.setGenitive(0, 1);
    s.setGenitive(2, 0);
  }
  if (auto act343 = Rule(s, kProc, 343, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && EndsWith(Cur(s), u" by");
      })) {
    if (InRange([&] {
          return s.PreviousClass == kClassModifier &&
                 IsEntryOf(u" mman mmän mmin ", Right(s.token(-2), 4));
        }))
      MergeAndGoOn(s, JoinedWithPrevious(s));
    return EndWithCode(s, u"03", kMarkPastParticiple);
  }
  if (auto act344 = Rule(s, kProc, 344, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.CurrentToken &&
               Contains(s.slot(-2), u"'s") && s.PreviousPluralFlag == 0;
      }))
    s.PluralFlag = 1;
  PutPhraseWithWordAhead(s, kLatePhrasesWithWordAhead);
  if (auto act346 = Rule(s, kProc, 346, [&] { return s.TargetIndex == 1 && Cur(s) == u"peninsula"; })) {
    SetCur(s, u"niemi");
    s.CurrentClass = kClassName;
  }
  if (auto act347 = Rule(s, kProc, 347, [&] {
        return CodesEnd(s, u"03") && s.PreviousVerbForm == 2 && StartsWith(Cur(s), u"to have ");
      })) {
    FoldWithSeparator(s);
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
