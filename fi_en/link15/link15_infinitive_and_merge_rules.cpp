// The third run of link 15: fixed corrections of a few translations, "to"
// before a Finnish verb in its dictionary form, genitive phrases made one
// slot ("old roof of the house"), case prepositions and adpositions put in
// front of their phrases, the English genitive with "'s", numbers marked as
// quantities and the first word of a sentence coded afresh.
#include "fi_en/chain/rule_chain.h"
#include "state/rule_rows.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link15/link15_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink15Proc;

// The Finnish first name the lookup gives as "luck".
constexpr std::u16string_view kLuckFirstName = u"Onni";

// Corrections of the translation the lookup gave, each in its context.
enum class FixContext { kAny, kFinalPois, kNumberAheadOfVerb, kFirstWord };
struct TranslationFixRow {
  int rule;
  std::u16string_view output;  // "" for any output word
  std::u16string_view source;  // "" for any source word
  FixContext context;
  std::u16string_view becomes;
  int word_class;  // -1 keeps CurrentClass
  int plural;      // -1 keeps PluralFlag
};
constexpr TranslationFixRow kTranslationFixes[] = {
    {301, u"", u"kokoaa", FixContext::kAny, u"assemble", kClassVerb, 1},
    {302, u"carry", u"", FixContext::kFinalPois, u"carry away", -1, -1},
    {303, u"wait", u"", FixContext::kNumberAheadOfVerb, u"expect", -1, -1},
    {304, u"loads", u"", FixContext::kFirstWord, u"load", -1, -1},
    {305, u"on", u"on", FixContext::kAny, u"is", kClassAuxiliary, -1},
};

// The last word of the sentence (before its final mark) is the particle
// "pois" of a verb.
bool FinalPois(const State& s) { return s.tokenAt(s.SourceTokenCount - 1) == u"pois"; }

bool FixContextHolds(const State& s, FixContext context) {
  switch (context) {
    case FixContext::kAny:
      return true;
    case FixContext::kFinalPois:
      return FinalPois(s);
    case FixContext::kNumberAheadOfVerb:
      return NumericValue(s.token(2)) > 0 && s.CurrentClass == kClassVerb;
    case FixContext::kFirstWord:
      return s.TargetIndex == 1;
  }
  return false;
}

// Possessives before "to have ..." that are objects.
constexpr TextPairRow kObjectPronouns[] = {
    {321, u"their", u"them"},
    {32102, u"his", u"him"},
    {32103, u"its", u"it"},
};

// The first word of a sentence: its code starts the code string afresh; a
// noun in the genitive (rule 340) keeps its genitive mark.
constexpr StateTestRow kFirstWords[] = {
    {339, [](const State& s) { return IsNounClass(s.CurrentClass) && s.genitive(0) == 0; }, u"01"},
    {340, [](const State& s) { return IsNounClass(s.CurrentClass) && s.genitive(0) > 0; }, u"01"},
    {341, [](const State& s) { return s.CurrentClass == kClassModifier && s.genitive(0) == 0; },
     u"05"},
};

// Ends a number or number word as a quantity.
bool EndAsQuantity(State& s) {
  SetMarkRel(s, 0, kMarkNumeral);
  return FinishWith(s, u"05");
}

}  // namespace

bool Link15InfinitiveAndGenitiveRules(State& s) {
  RunRuleRows(
      s, kProc, kTranslationFixes,
      [&](const TranslationFixRow& row) {
        return (row.output.empty() || Cur(s) == row.output) &&
               (row.source.empty() || s.tokenRefRel(0) == row.source) &&
               FixContextHolds(s, row.context);
      },
      [&](const TranslationFixRow& row) {
        SetCur(s, row.becomes);
        if (row.word_class >= 0) s.CurrentClass = row.word_class;
        if (row.plural >= 0) s.PluralFlag = row.plural;
        // The particle is part of the verb now and gives no word of its own.
        if (row.context == FixContext::kFinalPois) s.setTokenAt(s.SourceTokenCount - 1, u"");
      });
  if (auto act306 = Rule(s, kProc, 306, [&] {
        const std::u16string word = Cur(s);
        return EndsWith(word, u"s") && !word.empty() && IsDigit(word.front());
      })) {
    // "1990s".
    SetMarkRel(s, 0, kMarkGenitive);
    return FinishWith(s, u"01");
  }
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return s.TargetIndex > 4 && CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               s.PluralFlag > 0 && s.PendingWord.empty() && BeginsWithCapital(s.slot(-2));
      })) {
    PluraliseEnglishNoun(s);
    return FinishWith(s, u"03");
  }
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"g1  ";
      })) {
    // A genitive noun, an adjective and a noun: "old roof of the house".
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + u" of the " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act309 = Rule(s, kProc, 309, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && StartsWith(s.slot(-2), u"from ") &&
               StartsWith(s.PendingWord, u"from ");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"from ", u""));
    StripLeadingArticle(s, s.TargetIndex - 2);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    return true;
  }
  if (const RuleScope acts310(s);
      acts310.When(Rule(s, kProc, 310,
                        [&] {
                          return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb &&
                                 SourceWordIsHeadword(s) && s.VerbForm == 0 &&
                                 s.PendingWord.empty() && s.slot(-1) == u" ";
                        }) ||
                   Rule(s, kProc, 311, [&] {
                     return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
                            SourceWordIsHeadword(s) &&
                            IsEntryOf(kPossessiveDeterminers, s.PreviousPendingWord);
                   }))) {
    SetCur(s, u"to " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act312 = Rule(s, kProc, 312, [&] {
        return s.CurrentClass == kClassModifier && s.token(1) != u" " && s.PendingWord.empty();
      }))
    return FinishWith(s, u"05");
  if (const RuleScope acts313(s); acts313.When(Rule(s, kProc, 313,
                                                    [&] {
                                                      return CodesEnd(s, u"0103") &&
                                                             IsNounClass(s.CurrentClass) &&
                                                             s.PendingWord.empty() &&
                                                             s.genitive(0) == 0;
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  // Only the trailing "for" goes: one inside the phrase belongs to it.
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               EndsWith(s.slot(-2), u" for");
      }))
    s.setSlot(-2, WithoutTrailing(s.slot(-2), u" for"));
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kNoMark;
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // The adposition goes in front of its genitive noun.
    const std::u16string noun = s.slot(-2);
    const std::u16string_view joiner = BeginsWithCapital(noun) ? u" " : u" the ";
    FoldIntoPrevious(s, Cur(s) + std::u16string(joiner) + noun);
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"is" && s.mark(-2) == kMarkNumeral;
      }))
    SetCur(s, u"are");
  // Only the trailing "of" goes: one inside the phrase belongs to it.
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return s.TargetIndex > 2 && s.CurrentClass > kClassName && s.CurrentClass != kClassModifier &&
               EndsWith(s.slot(-2), u" of");
      }))
    s.setSlot(-2, WithoutTrailing(s.slot(-2), u" of"));
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    s.setGenitive(2, 0);
    return true;
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord == u"is" && !Contains(Cur(s), u" ");
      })) {
    s.setSlot(-2, u"will not be");
    AbsorbPrevious(s);
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  RunRuleRows(
      s, kProc, kObjectPronouns,
      [&](const TextPairRow& row) {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to have ") &&
               s.slot(-2) == row.looks_for;
      },
      [&](const TextPairRow& row) { s.setSlot(-2, row.writes); });
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && LowerIs(s.slot(-2), u"which");
      }))
    return FinishWith(s, u"03");
  return false;
}

bool Link15QuantityAndPhraseRules(State& s) {
  if (const RuleScope acts323(s);
      acts323.When(Rule(s, kProc, 323,
                        [&] {
                          return s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
                                 s.genitive(0) == 0 && NumericValue(Cur(s)) > 0;
                        }) ||
                   Rule(s, kProc, 324, [&] {
                     return s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
                            s.genitive(0) == 0 && IsEntryOf(s.NumberWords, Cur(s));
                   })))
    return EndAsQuantity(s);
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return CodesEnd(s, u"98") && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    // The case preposition goes in front of the possessive phrase.
    const std::u16string_view code = IsNounClass(s.CurrentClass) ? kCodeAbsorbed : u"01";
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, code);
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act326 = Rule(s, kProc, 326, [&] { return s.TargetIndex == 1 && s.token(0) == u"Heitä"; })) {
    SetCur(s, u"throw");
    s.CurrentClass = kClassVerb;
  }
  if (auto act327 = Rule(s, kProc, 327, [&] {
        return Cur(s) == u"biscuit" && s.token(0) == u"keksi" && EndsWith(s.token(2), u"n");
      })) {
    ReadAsPastVerb(s, u"invent");
  }
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag > 0 && s.PendingWord.empty();
      })) {
    PluraliseEnglishNoun(s);
    return FinishWith(s, u"03");
  }
  if (auto act329 = Rule(s, kProc, 329, [&] {
        return CodesEnd(s, u"03") && s.genitive(0) > 0 && s.PluralFlag == 0 &&
               s.CurrentClass == kClassNoun && s.PendingWord.empty();
      })) {
    SetCur(s, u"the " + Cur(s));
    SetMarkRel(s, 0, kMarkGenitive);
    return FinishWith(s, u"01");
  }
  if (auto act330 = Rule(s, kProc, 330, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"has not been" && s.slot(-2) == u"is not";
      }))
    s.setSlot(-2, u"");
  if (auto act331 = Rule(s, kProc, 331, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               s.slot(-2) == u"changed";
      }))
    s.setSlot(-2, u"moved");
  if (auto act332 = Rule(s, kProc, 332, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"05");
  }
  if (auto act333 = Rule(s, kProc, 333, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) &&
               s.PendingWord.empty() && s.VerbForm == 0 && s.PreviousHeadword == s.token(-2);
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act334 = Rule(s, kProc, 334, [&] {
        return CodesEnd(s, u"9503") && s.genitive(0) > 0 && s.PluralFlag == 0 &&
               s.CurrentClass == kClassNoun && s.PendingWord.empty();
      })) {
    std::u16string article;
    ChooseArticleForPhrase(s, Cur(s), article);
    if (!TrimView(article).empty()) SetCur(s, article + u" " + Cur(s));
    SetMarkRel(s, 0, kMarkGenitive);
    return FinishWith(s, u"01");
  }
  if (auto act335 = Rule(s, kProc, 335, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty() && s.token(1) != u" " &&
               (s.PreviousPendingWord == u"to" || StartsWith(s.slot(-2), u"to "));
      })) {
    // The past verb goes in front of its "to" phrase.
    ConjugateEnglishVerb(s);
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act336 = Rule(s, kProc, 336, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) == 0 && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty() && s.mark(-2) == kMarkPreposition && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act337 = Rule(s, kProc, 337, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && StartsWith(s.slot(-2), u"to be ");
      }))
    return FinishWith(s, u"05");
  if (auto act338 = Rule(s, kProc, 338,
           [&] { return Cur(s) == u"luck" && s.token(0) == kLuckFirstName; })) {
    SetCur(s, s.token(0));
    CompleteNounPhrase(s);
  }
  if (RunRuleRows(
          s, kProc, kFirstWords,
          [&](const StateTestRow& row) {
            return s.TargetIndex == 1 && s.PendingWord.empty() && row.holds(s);
          },
          [&](const StateTestRow& row) {
            MatchCapitalisationAndPlural(s);
            s.CodeString = std::u16string(row.writes);
            if (row.rule == 340) SetMarkAt(s, 1, kMarkGenitive);
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act342 = Rule(s, kProc, 342, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    const std::u16string_view joiner = s.PreviousPluralFlag > 0 ? u"' " : u"'s ";
    if (InRange([&] { return s.genitive(-2) > 0; })) {
      // The English genitive; the joined slot is the current word from here on.
      s.setGenitive(0, 0);
      MergeAndGoOn(s, s.slot(-2) + std::u16string(joiner) + Cur(s));
    }
  }
  if (auto act343 = Rule(s, kProc, 343, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    const std::u16string_view joiner = BeginsWithCapital(s.token(0)) ? u" " : u" the ";
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + std::u16string(joiner) + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    return FinishWith(s, u"01");
  }
  if (auto act344 = Rule(s, kProc, 344, [&] {
        const std::u16string word = Cur(s);
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther &&
               StartsWith(word, u"for ") && EndsWith(word, u"ing") && s.genitive(-2) > 0;
      })) {
    s.setGenitive(0, 0);
    return FinishInFrontOfPrevious(s, u" the ");
  }
  return false;
}

}  // namespace kelvor::fien
