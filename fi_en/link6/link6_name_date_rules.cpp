// Link-6 rules for names and capitalised genitives, comparatives after
// "former"/"earlier", dates and clock times, held verbs, the perfect of
// "is still not", fixed senses and the article of a singular noun after a
// verb.
#include <string>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link6/link6_actions.h"
#include "fi_en/link6/link6_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink6Proc;

// Whether the current slot is a first name (one word in either first-name
// list).
bool Link6IsFirstName(const State& s) {
  const std::u16string name = Lower(Cur(s));
  if (Contains(name, u" ")) return false;
  return IsEntryOf(s.FemaleFirstNames, name) || IsEntryOf(s.MaleFirstNames, name);
}

// Genitive joins, names and comparatives; true when a rule ended the word.
bool Link6NameComparativeRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive && s.slot(-2) == Upper(s.slot(-2));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               StartsWith(Cur(s), u"to have ");
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"between" && Contains(s.slot(-2), u" and ");
      })) {
    FoldIntoPrevious(s, u"between " + s.slot(-2));
    return true;
  }
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return Cur(s) == u"for years" && EndsInDigit(s.token(2)) && s.token(4) == u"saakka";
      })) {
    // The year and "saakka" are consumed.
    ReadAsPhraseWithNumber(s, u"until the year ");
  }
  if (auto act705 = Rule(s, kProc, 705, [&] { return IsEntryOf(u" my your our their his her its ", Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return Link6IsFirstName(s) && BeginsWithCapital(s.token(2)) && s.token(1) == u" ";
      })) {
    // A first name with its surname; the completion never finishes the
    // word, so the word goes on.
    CompleteNounPhrase(s);
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"to be ");
      })) {
    s.PendingWord = u"to be";
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
  }
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == u"to be" &&
               IsEntryOf(u" former earlier ", s.slot(-2));
      })) {
    // "to be even bigger", "to be even more expensive".
    const std::u16string_view intensifier = StartsWith(Cur(s), u"more ") ? u"even" : u"even more";
    FoldIntoPrevious(s, u"to be " + std::u16string(intensifier) + u" " + Cur(s));
    return true;
  }
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"former";
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && NumericValue(Cur(s)) > 0 &&
               s.PendingWord.empty() && IsEntryOf(s.FinnishPostpositions, s.token(2));
      }))
    s.CurrentClass = kClassNoun;
  if (auto act711 = Rule(s, kProc, 711, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"biscuit" && s.token(0) == u"keksi" &&
               s.mark(-2) == kNoMark;
      })) {
    ReadAsPastVerb(s, u"invent");
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"after" && EndsWith(s.slot(-2), u":00") &&
               StartsWith(s.slot(-2), u"at ");
      })) {
    FoldIntoPrevious(s, ReplaceWholeWords(s.slot(-2), u"at ", u"after "));
    return true;
  }
  if (auto act713 = Rule(s, kProc, 713,
           [&] { return Cur(s) == u"last" && s.genitive(0) > 0 && EndsInDigit(s.token(2)); })) {
    JoinNextSourceWord(s);
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return StartsWith(Cur(s), u"it ") && LastLettersIn(u" nsa nsä ", s.TypedWord, 3);
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"it ", u""));
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               !s.PreviousPendingWord.empty() && s.genitive(0) > 0 && BeginsWithCapital(s.token(0));
      })) {
    // A capitalised genitive is coded as a genitive noun.
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act716 = Rule(s, kProc, 716, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && BeginsWithCapital(s.token(0)) && BeginsWithCapital(s.token(-2));
      })) {
    return FinishMatchedFoldedWithSeparatorMarked(s, kMarkGenitive);
  }
  if (auto act717 = Rule(s, kProc, 717, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkPreposition &&
               !TrimView(s.token(-1)).empty();
      }))
    AbsorbPrevious(s);
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive && s.PreviousPluralFlag == 0;
      })) {
    PluraliseEnglishNoun(s);
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act719 = Rule(s, kProc, 719,
           [&] { return IsNounClass(s.CurrentClass) && LowerIs(s.token(2), u"von"); })) {
    SetCur(s, Cur(s) + u" von");
    s.SourceIndex += 2;
  }
  return false;
}

// Dates, held verbs, perfects and the article after a verb; true when a
// rule ended the word.
bool Link6DateArticleRules(State& s) {
  if (auto act720 = Rule(s, kProc, 720,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1; })) {
    if (LowerIs(s.slotAt(1), u"is")) s.setSlotAt(1, u"has");
    if (LowerIs(s.slotAt(1), u"are")) s.setSlotAt(1, u"have");
  }
  if (auto act721 = Rule(s, kProc, 721, [&] { return CodesEnd(s, u"05") && Cur(s) == u"westerner"; })) {
    SetCur(s, u"western");
    s.CurrentClass = kClassModifier;
  }
  if (auto act722 = Rule(s, kProc, 722, [&] { return s.TargetIndex == 1 && StartsWith(Cur(s), u"is being "); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"is being", u"Let's"));
    s.VerbForm = 0;
  }
  if (auto act723 = Rule(s, kProc, 723, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.PendingWord == u"is" &&
               s.VerbForm == 2;
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, u"Let's " + Cur(s));
    s.PendingWord.clear();
    s.CurrentClass = kClassPhrase;
    s.CodeString = kCodeAbsorbed;
    return true;
  }
  if (auto act724 = Rule(s, kProc, 724,
           [&] { return IsEntryOf(s.MonthWords, Cur(s)) && NumericValue(s.token(2)) > 0; })) {
    JoinNextSourceWord(s);
  }
  if (auto act725 = Rule(s, kProc, 725, [&] { return Cur(s) == u"slightly" && s.token(4) == u"jälkeen"; })) {
    SetCur(s, u"a little after");
    s.CurrentClass = kClassModifier;
    s.setToken(4, u"");
    return FinishWith(s, u"05");
  }
  if (auto act726 = Rule(s, kProc, 726, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && !Contains(Cur(s), u" ") &&
               s.VerbForm == 3 && s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    if (s.slot(-2) == u"is still not") s.setSlot(-2, u"has still not been");
    if (s.slot(-2) == u"are still not") s.setSlot(-2, u"have still not been");
  }
  if (auto act727 = Rule(s, kProc, 727, [&] {
        return s.TargetIndex > 2 && !s.HeldVerb.empty() && s.CurrentClass == kClassVerb &&
               s.TypedWord == s.Headword;
      })) {
    SetCur(s, s.HeldVerb + u" to " + Cur(s));
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
    return FinishWith(s, u"03");
  }
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.TypedWord == s.Headword &&
               s.mark(-4, 4) == u"g1pp" && LastLettersIn(u" ut yt ", s.token(-2), 2);
      })) {
    // Participle, noun, then the genitive: "the broken window of the house".
    s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + u" of the " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    SetMarkRel(s, 0, u"    ");
    return true;
  }
  for (const auto& [rule, previous_code] : {std::pair{729, u"05"}, std::pair{730, u"01"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, previous_code = previous_code] {
          return CodesEnd(s, previous_code) && IsNounClass(s.CurrentClass) &&
                 !s.PendingWord.empty() && s.PendingWord == s.PreviousPendingWord &&
                 s.PluralFlag > 0;
        })) {
      // The articles of the previous phrase become "the" before a plural.
      std::u16string previous = s.slot(-2);
      previous = ReplaceAll(previous, u" an ", u" the ");
      previous = ReplaceAll(previous, u" a ", u" the ");
      previous = ReplaceAll(previous, u"  ", u" the ");
      s.setSlot(-2, previous);
    }
  }
  if (auto act731 = Rule(s, kProc, 731, [&] {
        return CodesEnd(s, u"0105") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to ") && StartsWith(s.slot(-4), u"from ");
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  if (auto act732 = Rule(s, kProc, 732, [&] { return Cur(s) == u"was"; })) s.CurrentClass = kClassAuxiliary;
  if (auto act733 = Rule(s, kProc, 733, [&] { return Cur(s) == u"in this"; })) {
    return FinishWithMark(s, u"05", kMarkPreposition);
  }
  if (auto act734 = Rule(s, kProc, 734, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               EndsWith(s.slot(-2), u"sm");
      }))
    AbsorbPrevious(s);
  if (auto act735 = Rule(s, kProc, 735, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && StartsWith(s.slot(-2), u"to be ");
      }))
    AbsorbPrevious(s);
  if (auto act736 = Rule(s, kProc, 736, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               EndsWith(s.slot(-2), u"possibility");
      }))
    AbsorbPrevious(s);
  if (auto act737 = Rule(s, kProc, 737, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && s.mark(-2) == kMarkGenitive &&
               BeginsWithCapital(s.token(-2));
      }))
    AbsorbPrevious(s);
  // The article of a singular noun after a verb.
  int article_flag = InRange([&] {
    return CodesEnd(s, u"03") && s.TypedWord == s.Headword && s.PluralFlag == 0 &&
           s.token(1) == u" " && !EndsWith(Cur(s), u"ly");
  })
                         ? 1
                         : 0;
  if (InRange([&] {
        return CodesEnd(s, u"03") && s.genitive(0) > 0 && s.PluralFlag == 0 && s.token(1) != u" " &&
               !EndsWith(Cur(s), u"ly");
      }))
    article_flag = 1;
  if (BeginsWithCapital(s.token(0)) || NumericValue(s.TypedWord) > 0) article_flag = 0;
  if (!s.PendingWord.empty()) article_flag = 0;
  if (s.TargetIndex > 4 && s.mark(-4, 4) == u"prpp") article_flag = 0;
  // Departs from 738, which writes an article before a modifier after a verb and codes it as a
  // noun: a quantifier ("monta": many) counts the noun after it, so it takes no article and is
  // coded and marked as a numeral ("Hän näki monta lasta." gave "He saw many child.", now "He
  // saw many children.").
  if (auto act90003 = Rule(s, kProc, 90003, [&] {
        return article_flag == 1 && s.CurrentClass == kClassModifier &&
               InWordList(u" many several ", Lower(Cur(s)));
      })) {
    return FinishWithMark(s, u"05", kMarkNumeral);
  }
  // Departs from 738, which writes an article and a blank before a modifier after a verb:
  // "viime" and "ensi" (last, next) open a time phrase, which takes no article, and a slot
  // opening with a blank reads as capitalised to the genitive joins ("Luin viime viikolla" gave
  // "I read a last week", "ensi vuoden" without the article "next's year's"); coded as 738 codes.
  if (auto act90004 = Rule(s, kProc, 90004, [&] {
        return article_flag == 1 && s.CurrentClass == kClassModifier &&
               InWordList(u" viime ensi ", Lower(s.TypedWord));
      })) {
    return FinishWith(s, u"01");
  }
  // Departs from 738 below, which codes a modifier after a verb as a noun: "koskaan"/"ikinä" ("ever") is an adverb between the auxiliary and the participle of a perfect ("Oletko koskaan nähnyt karhua?"), where the noun code read the participle as a relative clause ("Have you bear which seen the ever").
  if (auto act90005 = Rule(s, kProc, 90005, [&] {
        return article_flag == 1 && s.CurrentClass == kClassModifier &&
               InWordList(u" koskaan ikin\u00E4 ", Lower(s.TypedWord));
      }))
    return FinishWith(s, u"05");
  if (auto act738 = Rule(s, kProc, 738, [&] {
        return article_flag == 1 && NotUpperStart(s.token(0)) &&
               (s.CurrentClass == kClassNoun || s.CurrentClass == kClassModifier);
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    // Writes no article before a modifier that is an adverb ("eilen", "nykyään", "usein", the degree word "liian": "I am too busy") or whose reading opens with a preposition ("töihin": to work, "perjantaina": on Friday), where the rule gives "a yesterday", "an on Friday"; the word ends as the rule ends it.
    if (auto act90002 = Rule(s, kProc, 90002, [&] {
          return s.CurrentClass == kClassModifier &&
                 (IsFinnishAdverb(Lower(s.TypedWord)) ||
                  (HasBlank(Cur(s)) && IsEntryOf(s.CasePrepositions, FirstWord(Cur(s)))));
        }))
      article.clear();
    SetCur(s, article + u" " + Cur(s));
    return FinishWith(s, u"01");
  }
  return false;
}

}  // namespace

bool Link6NameDateRules(State& s) {
  return Link6NameComparativeRules(s) || Link6DateArticleRules(s);
}

}  // namespace kelvor::fien
