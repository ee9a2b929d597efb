// The fifth run of link 15: possessive determiners and the tracked
// possessive, genitives with "'s" and "the ... of", "to" before infinitives,
// the past after a noun, the third-person -s of verbs, numerals joined with
// what follows them, "does"/"do" after a question word, dates with
// "päivänä" and fixed readings of particular words.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link15/link15_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink15Proc;

// Fixed readings of particular source words. "Satu" is a first name; in
// small letters it is the common noun "fairy tale".
enum class ReadingContext { kAny, kSeparatorNotBlank };
struct SourceReadingRow {
  int rule;
  std::u16string_view source;
  std::u16string_view output;  // "" for any output word
  ReadingContext context;
  std::u16string_view becomes;  // "" keeps the output word
  int word_class;               // -1 keeps CurrentClass
  int plural;                   // -1 keeps PluralFlag
  std::u16string_view tracked;  // "" keeps TrackedPossessive
};
constexpr SourceReadingRow kSourceReadings[] = {
    {502, u"vastaa", u"", ReadingContext::kSeparatorNotBlank, u"respond", kClassVerb, 1, u""},
    {503, u"Tilaa", u"", ReadingContext::kAny, u"order", kClassVerb, -1, u""},
    {504, u"Satu", u"", ReadingContext::kAny, u"Satu", kClassName, -1, u""},
    {505, u"ovat", u"", ReadingContext::kAny, u"", -1, -1, u"their"},
    {506, u"naista", u"woman", ReadingContext::kAny, u"women", kClassName, 1, u""},
};

// "his" and "her" brought into line with the tracked possessive, in the
// current slot (" his " inside it) or at the end of the pending word.
struct PossessiveSwapRow {
  int rule;
  bool in_pending_word;
  std::u16string_view tracked;
  std::u16string_view from;
  std::u16string_view to;
};
constexpr PossessiveSwapRow kPossessiveSwaps[] = {
    {524, false, u"her", u" his ", u" her "},
    {525, true, u"his", u" her", u" his"},
    {526, true, u"her", u" his", u" her"},
};

// Fixed corrections of a translation.
enum class CorrectionContext { kAny, kLipAhead, kTuhosi, kInside, kSmallT, kAfterVerb };
struct CorrectionRow {
  int rule;
  std::u16string_view output;
  CorrectionContext context;
  std::u16string_view becomes;
  int word_class;  // -1 keeps CurrentClass
  int plural;      // -1 keeps PluralFlag
  int verb_form;   // -1 keeps VerbForm
};
constexpr CorrectionRow kCorrections[] = {
    {532, u"parents", CorrectionContext::kAny, u"parent", kClassNoun, 1, -1},
    {533, u"depends on", CorrectionContext::kLipAhead, u"hang", kClassVerb, 1, -1},
    {534, u"destroyed", CorrectionContext::kTuhosi, u"destroy", kClassVerb, -1, 1},
    {535, u" resident ", CorrectionContext::kInside, u" ", -1, -1, -1},
    {536, u"may", CorrectionContext::kSmallT, u"May", -1, -1, -1},
    {537, u"years", CorrectionContext::kAfterVerb, u"for years", -1, -1, -1},
};

bool CorrectionHolds(const State& s, const CorrectionRow& row) {
  if (row.context == CorrectionContext::kInside) return Contains(Cur(s), row.output);
  if (Cur(s) != row.output) return false;
  switch (row.context) {
    case CorrectionContext::kLipAhead:
      return StartsWith(s.token(4), u"lip");
    case CorrectionContext::kTuhosi:
      return s.token(0) == u"tuhosi";
    case CorrectionContext::kSmallT:
      return StartsWith(s.token(0), u"t");
    case CorrectionContext::kAfterVerb:
      return CodesEnd(s, u"03");
    default:
      return true;
  }
}

// The possessive determiner a noun with a preposition follows: the first
// word of a two-word previous slot, else the previous word's pending word.
std::u16string PossessiveBefore(const State& s) {
  const std::u16string before = s.slot(-2);
  return Contains(before, u" ") ? FirstWord(before) : s.PreviousPendingWord;
}

}  // namespace

bool Link15PossessiveAndGenitiveRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"in order to ") &&
               LastLettersIn(u" nsa nsä ", s.token(-2), 3);
      }))
    return FinishWith(s, kCodeAbsorbed);
  RunRuleRows(
      s, kProc, kSourceReadings,
      [&](const SourceReadingRow& row) {
        return s.tokenRefRel(0) == row.source && (row.output.empty() || Cur(s) == row.output) &&
               (row.context == ReadingContext::kAny || s.token(1) != u" ");
      },
      [&](const SourceReadingRow& row) {
        if (!row.becomes.empty()) SetCur(s, row.becomes);
        if (row.word_class >= 0) s.CurrentClass = row.word_class;
        if (row.plural >= 0) s.PluralFlag = row.plural;
        if (!row.tracked.empty()) s.TrackedPossessive = row.tracked;
      });
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return s.TargetIndex == 3 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.sentenceIsQuestion() &&
               !IsEntryOf(u" on ovat oli ", s.token(2));
      })) {
    // "what" + noun: the question's "does"/"do".
    const std::u16string_view auxiliary = s.PluralFlag == 0 ? u" does" : u" do";
    if (IsEntryOf(u" what where when how why ", LowerCased(s.slot(-2))))
      s.setSlot(-2, s.slot(-2) + std::u16string(auxiliary));
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        const std::u16string word = s.token(0);
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               word == s.Headword && Len(word) >= 2 && Contains(u"aaää", Right(word, 2)) &&
               LowerIs(s.slot(-2), u"which");
      }))
    s.PluralFlag = 1;
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return s.CurrentClass == kClassOther && StartsWith(Cur(s), u"by ") &&
               EndsWith(Cur(s), u"ing");
      }))
    return FinishWith(s, u"03");
  if (auto act510 = Rule(s, kProc, 510,
           [&] { return s.CurrentClass == kClassOther && !s.PendingWord.empty(); }))
    s.CurrentClass = kClassName;
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return HasBlank(Cur(s)) && IsCasePreposition(s, Lower(FirstWord(Cur(s))));
      }))
    SetCur(s, LowerFirst(Cur(s)));
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return s.SourceIndex > 2 && s.TrackedPossessive == u"its" &&
               s.CurrentClass == kClassVerb && s.PluralFlag > 0 && s.PendingWord.empty() &&
               BeginsWithCapital(s.token(-2));
      }))
    s.TrackedPossessive = u"his";
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb &&
               s.Headword == s.CurrentToken;
      }))
    return FinishWith(s, u"03");
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u"ing") &&
               s.PreviousPendingWord == u"by";
      }))
    AbsorbPrevious(s);
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.PluralFlag == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return IsEntryOf(s.MonthWords, LowerCased(Cur(s))) && NumericValue(s.token(2)) > 0 &&
               s.token(4) == u"päivänä";
      })) {
    // Month, day number, "päivänä": "on the 5. of may".
    SetCur(s, u"on the " + s.token(2) + u" of " + Cur(s));
    s.SourceIndex += 4;
    s.CurrentClass = kClassPhrase;
  }
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.IngFormFlag == 0 && s.HeldVerb.empty() &&
               s.slot(-2) == u"only";
      }))
    s.setSlot(-2, u"just");
  if (auto act518 = Rule(s, kProc, 518, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !CodesEnd(s, u"88") && IsEntryOf(kPossessiveDeterminers, PossessiveBefore(s));
      })) {
    // The preposition goes in front of the possessive phrase. The previous
    // word's possessive is taken over only for this join.
    s.PreviousPendingWord = PossessiveBefore(s);
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    return true;
  }
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) > 0 && !Contains(s.slot(-2), u" ") && s.genitive(-2) > 0;
      })) {
    std::u16string article;
    ChooseArticleForPhrase(s, s.slot(-2), article);
    s.setSlot(-2, article + u" " + s.slot(-2));
  }
  if (auto act521 = Rule(s, kProc, 521, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.VerbForm < 2 && s.IngFormFlag == 0 && s.PluralFlag == 0;
      })) {
    if (s.VerbForm > 0) {
      ConjugateEnglishVerb(s);
      SetMarkRel(s, 0, kMarkPastTense);
    }
    return FinishWith(s, u"03");
  }
  if (auto act522 = Rule(s, kProc, 522, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"in" &&
               LastLettersIn(u" misessa misessä ", s.token(0), 7) && s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, u"in the " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return true;
  }
  if (auto act523 = Rule(s, kProc, 523, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkNumeral;
      })) {
    // Numeral and noun: "two children", one noun phrase.
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    FoldWithSeparator(s);
    SetMarkRel(s, 0, kNoMark);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  return false;
}

bool Link15TrackedPossessiveAndFixRules(State& s) {
  RunRuleRows(
      s, kProc, kPossessiveSwaps,
      [&](const PossessiveSwapRow& row) {
        return s.TrackedPossessive == row.tracked &&
               (row.in_pending_word ? EndsWith(s.PendingWord, row.from)
                                    : Contains(Cur(s), row.from));
      },
      [&](const PossessiveSwapRow& row) {
        if (row.in_pending_word)
          s.PendingWord = ReplaceWholeWords(s.PendingWord, row.from, row.to);
        else
          SetCur(s, ReplaceWholeWords(Cur(s), row.from, row.to));
      });
  if (auto act527 = Rule(s, kProc, 527, [&] {
        return s.CurrentClass == kClassOther && s.TargetIndex > 2 && StartsWith(Cur(s), u"in ") &&
               StartsWith(s.slot(-2), u"on ") && LastLettersIn(u" na nä ", s.token(-2), 2);
      })) {
    SetMarkRel(s, 0, kMarkPreposition);
    return FinishWith(s, u"01");
  }
  if (auto act528 = Rule(s, kProc, 528, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PluralFlag == 0 && NotUpperStart(s.token(0)) &&
               IsEntryOf(u" but if ", s.slot(-2));
      })) {
    std::u16string article;
    ChooseArticleForPhrase(s, Cur(s), article);
    SetCur(s, article + u" " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act529 = Rule(s, kProc, 529, [&] {
        return s.TargetIndex > 4 && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-4, 4) == u"ptg1";
      }))
    SetMarkRel(s, -4, u"  g1");
  if (auto act530 = Rule(s, kProc, 530, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.HeldVerb.empty() && s.mark(-2) == kMarkPastTense;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act531 = Rule(s, kProc, 531, [&] {
        return EndsWith(s.PendingWord, u" its") && s.TrackedPossessive != u"its";
      }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" its", u" " + s.TrackedPossessive);
  RunRuleRows(
      s, kProc, kCorrections, [&](const CorrectionRow& row) { return CorrectionHolds(s, row); },
      [&](const CorrectionRow& row) {
        if (row.context == CorrectionContext::kInside)
          SetCur(s, ReplaceAll(Cur(s), row.output, row.becomes));
        else
          SetCur(s, row.becomes);
        if (row.word_class >= 0) s.CurrentClass = row.word_class;
        if (row.plural >= 0) s.PluralFlag = row.plural;
        if (row.verb_form >= 0) s.VerbForm = row.verb_form;
      });
  if (auto act538 = Rule(s, kProc, 538, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord == s.TrackedPossessive &&
               BeginsWithCapital(s.token(0)) && !s.PendingWord.empty();
      })) {
    return FinishMatchedPrefixedWith(s, s.PendingWord + u" ", u"01");
  }
  if (auto act539 = Rule(s, kProc, 539, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"for" &&
               StartsWith(s.slot(-2), u"to be ") && EndsWith(s.token(-2), u"ksi");
      })) {
    s.PendingWord = u"to be";
    SetCodeRel(s, -2, u"01");
  }
  if (auto act540 = Rule(s, kProc, 540, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag > 0 && s.PendingWord.empty() &&
               s.HeldVerb.empty();
      })) {
    PluraliseEnglishNoun(s);
    return FinishWith(s, u"03");
  }
  if (auto act541 = Rule(s, kProc, 541, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && LastLettersIn(u" aa ee ii oo uu ää öö yy ", s.CurrentToken, 2);
      })) {
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    return FinishWith(s, u"03");
  }
  if (auto act542 = Rule(s, kProc, 542, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && IsEntryOf(u" what where when why how  ", LowerCased(s.slot(-2)));
      })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    SetCur(s, (BeginsWithCapital(s.token(0)) ? u" " : u" the ") + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act543 = Rule(s, kProc, 543, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.genitive(-1) > 0 && BeginsWithCapital(s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + u"'s " + Cur(s));
    s.setGenitive(0, 0);
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act544 = Rule(s, kProc, 544, [&] {
        return IsEntryOf(s.TitleWords, LowerCased(s.token(0))) && BeginsWithCapital(s.token(2)) &&
               s.token(1) == u" ";
      }))
    CompleteNounPhrase(s);
  if (auto act545 = Rule(s, kProc, 545, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act546 = Rule(s, kProc, 546, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (const RuleScope acts547(s); acts547.When(
          Rule(s, kProc, 547,
               [&] {
                 return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) &&
                        !s.PendingWord.empty() && BeginsWithCapital(s.token(0)) &&
                        NotUpperStart(s.token(-2)) && s.genitive(-2) > 0;
               }) ||
          Rule(s, kProc, 548, [&] {
            return CodesEnd(s, u"0301") && StartsWith(Cur(s), u"to have ") && s.genitive(-2) > 0;
          }))) {
    AbsorbPrevious(s);
    s.setGenitive(-2, 0);
  }
  if (auto act549 = Rule(s, kProc, 549, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && IsEntryOf(kPossessiveDeterminers, s.PreviousPendingWord);
      })) {
    // "the <noun> of <owner>", set off by a comma.
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"the " + Cur(s) + u" of " + s.slot(-2));
    s.setSeparator(u", ");
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
