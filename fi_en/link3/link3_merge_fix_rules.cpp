// Rules of the third link that put a genitive noun in front of the noun
// before it and join a modifier to its noun, make -massa verbs -ing forms,
// correct a row of fixed translations, reclassify numbers and function
// words, place held verbs and pending prepositions (with or without "the")
// and build "as the ...'s" phrases.
#include <algorithm>

#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/question_subject.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "text/split_sentences.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

constexpr FixedWordRow kFixedWordRows[] = {
    {506, u"Bay", [](const State& s) { return s.TargetIndex > 2; }, u"Lahti", kKeepClass},
    {507, u"in the middle", [](const State& s) { return s.TargetIndex > 2; }, u"in the middle of",
     kClassAdposition},
    {508, u"one", [](const State& s) { return s.CurrentClass == kClassGenitiveEntry; }, u"",
     kClassModifier},
    {509, u"be", [](const State& s) { return s.TypedWord == u"olivat"; }, u"were", kClassAuxiliary},
    {510, u"is", [](const State& s) { return s.TypedWord == u"päällä"; }, u"on", kClassAdposition},
    {511, u"with", [](const State& s) { return s.TypedWord == u"mukaan"; }, u"according to",
     kClassAdposition},
    {512, u"in accordance with", [](const State&) { return true; }, u"", kClassAdposition},
    {513, u"he", [](const State& s) { return s.TypedWord == u"hänet"; }, u"him", kClassPossessive},
    {514, u"him", [](const State& s) { return s.TrackedPossessive == u"her"; }, u"her",
     kClassPossessive},
    {515, u"wants", [](const State& s) { return s.PendingWord == u"would"; }, u"want", kKeepClass},
    {516, u"calculates", [](const State& s) { return s.token(1) != u" "; }, u"lowers", kKeepClass},
};

// "Kai" is both the particle "probably" and a man's name.
constexpr FixedWordRow kPronounNameRows[] = {
    {519, u"he", [](const State& s) { return LowerIs(s.TypedWord, u"he"); }, u"they",
     kClassSubjectPronoun},
    {520, u"probably", [](const State& s) { return s.TypedWord == u"Kai"; }, u"", kClassName},
};

constexpr FixedWordRow kPhraseRows[] = {
    {523, u"at the edge", [](const State&) { return true; }, u"at the edge of", kClassAdposition},
    {524, u"says", [](const State&) { return true; }, u"say", kClassVerb},
};

void ApplyFixedWordRow(State& s, const FixedWordRow& row) {
  if (!row.becomes.empty()) SetCur(s, row.becomes);
  if (row.cls != kKeepClass) s.CurrentClass = row.cls;
  if (row.rule == 508) s.setGenitive(0, 1);
  if (row.rule == 520) SetCur(s, s.TypedWord);
  if (row.rule == 524) s.PluralFlag = 1;
}

// Rules 1 to 28: true when one ended the word.
bool Link3MergeWordFixRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] { return !s.PendingWord.empty() && s.genitive(0) > 0; }))
    s.setGenitive(0, 0);
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.token(1) != u" " && s.mark(-2) == kMarkPreposition;
      })) {
    return FinishMatchedFoldedInFrontOfPreviousMarked(s, u" ", kNoMark);
  }
  // Departs from 503, which leaves a noun phrase opening the sentence bare ("Big dog is barking."): a singular count noun after one plain modifier takes "the" before both.
  if (auto act90031 = Rule(s, kProc, 90031, [&] {
        return s.TargetIndex == 3 && s.SourceIndex == 3 && s.CodeString == u"05" &&
               s.mark(-2) != kMarkNumeral &&
               IsOpeningCountNoun(s) && IsPlainNounModifier(s, s.slot(-2), s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, WithOpeningArticle(s, s.slot(-2) + u" " + s.slot(0)));
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    // Departs from 503, which folds the subject of a question whose phrase verb is held into its modifier with no article: a common noun subject takes "the" ("Osaako pieni koira uida?": does the small dog know how to swim), where it gave "Does small dog know how to swim?".
    GiveQuestionSubjectItsArticle(s, kProc, 90033);
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return s.CurrentClass == kClassVerb && EndingInList(u" massa mässä ", s.TypedWord, 5);
      })) {
    s.IngFormFlag = 1;
    return FinishAsIngForm(s);
  }
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return s.CurrentClass == kClassPhrase && s.HeldPhraseVerb.empty() && s.HeldVerb.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  RunRuleRows(
      s, kProc, kFixedWordRows, [&](const FixedWordRow& row) { return FixedWordHolds(s, row); },
      [&](const FixedWordRow& row) { ApplyFixedWordRow(s, row); });
  if (auto act517 = Rule(s, kProc, 517,
           [&] { return s.CurrentClass == kClassName || s.CurrentClass == kClassModifier; })) {
    s.PluralRequestFlag = 1;
    s.PluralRequestWord = Cur(s);
  }
  if (auto act518 = Rule(s, kProc, 518, [&] { return EndsInCapitalOrCaseless(s.TypedWord); }))
    SetCur(s, Upper(Cur(s)));
  RunRuleRows(
      s, kProc, kPronounNameRows, [&](const FixedWordRow& row) { return FixedWordHolds(s, row); },
      [&](const FixedWordRow& row) { ApplyFixedWordRow(s, row); });
  if (auto act521 = Rule(s, kProc, 521, [&] { return s.CurrentClass == kClassFinnishPostposition; }))
    s.CurrentClass = kClassAdposition;
  if (auto act522 = Rule(s, kProc, 522, [&] { return s.CurrentClass == kClassFormReading6; })) {
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  RunRuleRows(
      s, kProc, kPhraseRows, [&](const FixedWordRow& row) { return FixedWordHolds(s, row); },
      [&](const FixedWordRow& row) { ApplyFixedWordRow(s, row); });
  // A sentence of one word reads as a heading: the mark after it becomes a
  // colon.
  if (auto act525 = Rule(s, kProc, 525, [&] { return s.SourceTokenCount == 2; })) {
    // Departs from writing the colon over every mark: a final mark the user typed stays ("Kyllä." gave "Yes:", now "Yes.").
    // Departs from writing the colon over a comma the user typed after the word, as a letter's greeting or closing line ends: the comma stays ("Hei," gave "Hello", now "Hello,").
    if (const RuleScope acts90035(s);
        acts90035.When(!Rule(s, kProc, 90035, [&] { return !s.FinalMarkSupplied; }) &&
                       !Rule(s, kProc, 90037, [&] { return TrimView(s.tokenAt(2)) == u","; }))) {
      // Departs from the plain colon: closing brackets the separator held
      // ("(talo)") stay in front of it, where the colon alone would lose them.
      std::u16string brackets;
      if (auto act90002 = Rule(s, kProc, 90002, [&] { return Contains(s.tokenAt(2), u")"); })) {
        for (const char16_t c : s.tokenAt(2)) {
          if (c == u')') brackets += c;
        }
      }
      // Added: so do the other closing marks and the single marks a word gives its separator at its end ("Kyllä/" gave "Yes", "[{“koira”}]" '[{"dog] ', now "Yes/", "[{“dog”}]").
      if (auto act90034 = Rule(s, kProc, 90034, [&] {
            return std::any_of(s.tokenAt(2).begin(), s.tokenAt(2).end(),
                               [&](char16_t c) { return c != u')' && IsWordEndMark(c); });
          })) {
        brackets.clear();
        for (const char16_t c : s.tokenAt(2)) {
          if (IsWordEndMark(c)) brackets += c;
        }
      }
      s.setTokenAt(2, brackets + u":");
    }
  }
  if (auto act526 = Rule(s, kProc, 526, [&] {
        return s.CurrentClass == kClassOther && EndsInDigit(Cur(s)) && !Contains(Cur(s), u" ");
      }))
    s.CurrentClass = kClassModifier;
  if (auto act527 = Rule(s, kProc, 527, [&] { return s.CurrentClass == kClassOther && !Contains(Cur(s), u" "); }))
    s.CurrentClass = kClassPhrase;
  if (auto act528 = Rule(s, kProc, 528, [&] { return IsNounClass(s.CurrentClass) && s.PluralFlag == 0; }))
    s.PluralNounMarker = 0;
  return false;
}

// The joint before a noun or modifier that takes its pending preposition:
// one blank when the previous word had the same one, else " the ".
std::u16string PrepositionJoint(const State& s) {
  return s.PendingWord == s.PreviousPendingWord ? u" " : u" the ";
}

// Rules 29 to 41: held verbs and pending prepositions.
bool Link3HeldVerbPrepositionRules(State& s) {
  if (auto act529 = Rule(s, kProc, 529, [&] { return !s.PendingWord.empty() && !s.HeldPhraseVerb.empty(); })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
  }
  if (auto act530 = Rule(s, kProc, 530, [&] { return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty(); })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    AbsorbPrevious(s);
  }
  if (auto act531 = Rule(s, kProc, 531, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               LowerToken(s, -2) == u"lisää";
      })) {
    s.setSlot(-2, u"more");
    SetCodeRel(s, -2, u"05");
  }
  if (auto act532 = Rule(s, kProc, 532, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassModifier && !s.PendingWord.empty();
      })) {
    const std::u16string joint = PrepositionJoint(s);
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + joint + Cur(s));
    return FinishWithMark(s, u"05", kMarkPreposition);
  }
  // Departs from the rule below, which puts "to" before an infinitive after a
  // question front also when the front is a modal ("can I to sit"): a modal
  // takes the bare infinitive.
  if (auto act90003 = Rule(s, kProc, 90003, [&] {
        return CodesEnd(s, u"88") && InfinitiveForm(s) &&
               wordforms::IsModalVerb(Lower(SplitFirstWord(s.slot(-2)).word)) &&
               Contains(s.slot(-2), u" ");
      })) {
    return FinishWith(s, u"03");
  }
  // Departs from the rule below, which takes a verb found as typed for an
  // infinitive: a Finnish infinitive ends in "a" or "ä", and a finite form
  // kept as a headword of its own (the auxiliary and modal forms, and the
  // few of tools/dictdata/verb-form-headwords-kept.tsv: "tuli": "came")
  // takes no "to" ("Kuka tuli?": "Who to came?").
  if (auto act90027 = Rule(s, kProc, 90027, [&] {
        return CodesEnd(s, u"88") && InfinitiveForm(s) && !EndingInList(u" a ä ", s.TypedWord, 1);
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act533 = Rule(s, kProc, 533, [&] { return CodesEnd(s, u"88") && InfinitiveForm(s); })) {
    return FinishAsToInfinitive(s);
  }
  // Departs from 534, which writes the pending "in" before a unit of time that follows a number and its counted noun, a rate: "Luimme 5 kirjaa kuukaudessa." gave "We read 5 books in the month.", now "We read 5 books a month."
  if (auto act90036 = Rule(s, kProc, 90036, [&] { return RateAfterCountedNoun(s); }))
    return FinishAsRate(s);
  if (auto act534 = Rule(s, kProc, 534, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    std::u16string joint = PrepositionJoint(s);
    if (BeginsWithCapital(s.token(0))) joint = u" ";
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, s.slot(-2) + u" ");
    SetCur(s, s.PendingWord + joint + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act535 = Rule(s, kProc, 535, [&] {
        return CodesEnd(s, u"0195") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.slot(-2) == u"is";
      }))
    s.setSlot(-2, u"has been");
  if (auto act536 = Rule(s, kProc, 536, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass > kClassName &&
               s.CurrentClass != kClassModifier;
      }))
    SetCodeRel(s, -4, u"8888");
  if (auto act537 = Rule(s, kProc, 537, [&] { return s.TargetIndex > 2 && Cur(s) == u"ticket"; })) {
    if (InRange([&] { return CodesEnd(s, u"05"); })) SetCur(s, u"flag");
    if (InRange([&] { return BeginsWithCapital(s.token(-2)); })) SetCur(s, u"flag");
  }
  if (auto act538 = Rule(s, kProc, 538, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassGenitiveEntry &&
               !s.PreviousPendingWord.empty();
      })) {
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act539 = Rule(s, kProc, 539, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.Headword == s.token(0);
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act540 = Rule(s, kProc, 540, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.PreviousClass) &&
               !s.PreviousPendingWord.empty() && s.PreviousPluralFlag == 0 &&
               s.CurrentClass == kClassVerb && s.Headword == s.token(0);
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act541 = Rule(s, kProc, 541, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"as";
      })) {
    if (InRange([&] { return s.mark(-2) == kMarkGenitive; })) {
      MatchCapitalisationAndPlural(s);
      FoldIntoPrevious(s, u"as the " + s.slot(-2) + u"'s " + Cur(s));
      SetCodeRel(s, 0, kCodeAbsorbed);
      return true;
    }
    if (InRange([&] { return HasPossessiveSuffix(s.token(-2)); })) {
      s.setSlot(-2, u"as " + s.slot(-2) + u"'s");
      s.PendingWord.clear();
    }
  }
  return false;
}

}  // namespace

bool Link3MergeFixRules(State& s) {
  if (Link3MergeWordFixRules(s)) return true;
  return Link3HeldVerbPrepositionRules(s);
}

}  // namespace kelvor::fien
