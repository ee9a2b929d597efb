// The first stretch of link 13's inner block: a passive " by" phrase, "under"
// from "alle", the number and the infinitive "to" of verbs, participle
// endings made modifiers, prepositional and genitive phrases merged with the
// noun before them, capitals and the tracked possessive inside the word,
// "has been", "can be", "be" after a quantity, "perhaps the", continuous
// forms and third-person plural verbs.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_block_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13BlockProc;

// Passive "by", verb number, infinitives, participles, prepositional merges.
bool OpeningVerbAndMergeRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return s.CurrentClass == kClassPhrase && EndsWith(Cur(s), u" by") &&
               !s.PreviousPendingWord.empty();
      })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act102 = Rule(s, kProc, 102, [&] { return Cur(s) == u"under" && s.CurrentToken == u"alle"; }))
    s.CurrentClass = kClassModifier;
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord.empty() && s.VerbForm == 0 &&
               LastLettersIn(u" ee ii oo uu yy öö ", s.CurrentToken, 2);
      }))
    s.PluralFlag = 1;
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"to" && s.VerbForm == 0 &&
               s.PluralFlag == 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag == 0 && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.Headword == s.token(0) &&
               s.PreviousClass == kClassVerb && s.PreviousPluralFlag > 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.TrackedPossessive == u"their";
      }))
    s.TrackedPossessive = u"his";
  struct ParticipleRow {
    int rule;
    int verb_form;
    std::u16string_view endings;
    long letters;
  };
  static constexpr ParticipleRow kParticiples[] = {
      {107, 2, u" tta ttä ", 3},
      {108, 3, u" mista mistä ", 5},
  };
  if (RunRuleRows(
          s, kProc, kParticiples,
          [&](const ParticipleRow& row) {
            return s.CurrentClass == kClassVerb && s.VerbForm == row.verb_form &&
                   LastLettersIn(row.endings, s.CurrentToken, row.letters);
          },
          [&](const ParticipleRow&) {
            ConjugateEnglishVerb(s);
            s.CurrentClass = kClassModifier;
            s.VerbForm = 0;
            AppendCode(s, u"05");
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return s.CodeString == u"01" && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord) && MarkIs(s, -2, kMarkGenitive);
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlotAt(1, s.PendingWord + u" " + s.slotAt(1) + u" " + s.slotAt(3));
    s.TargetIndex = 1;
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"being used" && MarkIs(s, -2, kMarkGenitive);
      })) {
    SetCur(s, u"use");
    s.PendingWord = u"in";
    s.CurrentClass = kClassName;
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && MarkIs(s, -2, kMarkGenitive);
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Cur(s) + u" of the " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  return false;
}

// Capitals, the tracked possessive, "has been", "to be really", "be" after a
// quantity, "next year", "vastaa"; postpositional and genitive phrases.
bool CapitalAndPhraseRules(State& s) {
  if (auto act112 = Rule(s, kProc, 112, [&] { return s.TargetIndex > 2 && CapitalFirst(s.token(0)); }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act113 = Rule(s, kProc, 113,
           [&] { return s.TrackedPossessive == u"her" && Contains(Cur(s), u" his "); }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" her "));
  if (auto act114 = Rule(s, kProc, 114,
           [&] { return s.TrackedPossessive == u"their" && Contains(Cur(s), u" his "); }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" their "));
  if (auto act115 = Rule(s, kProc, 115, [&] { return EndsWith(Cur(s), u"point-of-view"); }))
    SetCur(s, ReplaceAll(Cur(s), u"point-of-view", u"population"));
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.slot(-2) == u"has been";
      }))
    s.VerbForm = 2;
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") && s.slot(-2) == u"well";
      })) {
    s.setSlot(-2, u"");
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u"to be really "));
  }
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && StartsWith(Cur(s), u"be ") &&
               s.PendingWord.empty();
      })) {
    std::u16string be;
    if (MarkIs(s, -2, kMarkNumeral) && s.VerbForm == 0) be = u"are ";
    if (MarkIs(s, -2, kMarkNumeral) && s.VerbForm == 1) be = u"were ";
    if (!be.empty()) {
      SetCur(s, ReplaceWholeWords(Cur(s), u"be ", be));
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return s.CurrentClass == kClassAdposition && EndsWith(Cur(s), u"next year");
      }))
    s.CurrentClass = kClassPhrase;
  if (auto act120 = Rule(s, kProc, 120, [&] { return s.TargetIndex == 1 && s.CurrentToken == u"vastaa"; })) {
    SetCur(s, u"answer");
    s.CurrentClass = kClassVerb;
  }
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && MarkIs(s, -2, kMarkPreposition) &&
               s.token(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"01") && s.token(1) == u" " && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty() && !s.PreviousPendingWord.empty() &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      }))
    AbsorbPrevious(s);
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               EndsWith(s.token(0), u"n") && MarkIs(s, -2, kMarkGenitive) &&
               s.PreviousPluralFlag == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, u"to " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  // The endings and the letters read.
  static constexpr TextNumberRow kVaParticiples[] = {{124, u" va vä ", 2}, {125, u" vaa vää ", 3}};
  if (RunRuleRows(
          s, kProc, kVaParticiples,
          [&](const TextNumberRow& row) {
            return CodesEnd(s, u"01") && s.genitive(0) == 0 && s.CurrentClass == kClassModifier &&
                   LastLettersIn(row.looks_for, s.token(0), row.number) &&
                   EndsWith(Cur(s), u"ing") && s.PendingWord.empty() &&
                   (s.genitive(-2) > 0 || !s.PreviousPendingWord.empty());
          },
          [&](const TextNumberRow&) {
            SetMarkRel(s, 0, kMarkVaParticiple);
            AppendCode(s, u"05");
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act126 = Rule(s, kProc, 126, [&] {
        return CodesEnd(s, u"0192") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               MarkIs(s, -4, kMarkPreposition);
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"to be ", u""));
    const std::u16string swapped = s.slot(-4);
    s.setSlot(-4, Cur(s));
    SetCur(s, swapped);
    s.CurrentClass = kClassAbsorbed;
  }
  return false;
}

// Time particles, continuous forms, infinitives and plural verbs.
bool ContinuousAndInfinitiveRules(State& s) {
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return s.CurrentClass == kClassVerb && !s.PendingWord.empty() &&
               IsEntryOf(u" is are was were has have had ", s.PendingWord);
      })) {
    AttachTimeParticle(s);
    // A "still" it moved into the verb before finished the word.
    if (WordFinished(s)) return true;
  }
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return s.CurrentClass == kClassVerb && IsEntryOf(u" can must could would should ", Cur(s));
      }))
    s.PluralFlag = 0;
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.VerbForm == 0 &&
               LastLettersIn(u" aa ää ", s.token(0), 2) && s.genitive(-2) > 0;
      }))
    s.PluralFlag = 0;
  // Rules 130 and 131: "is"/"are" and the -ing form; a time particle found ahead
  // goes between the auxiliary and the -ing form.
  static constexpr TextRow kContinuous[] = {{130, u"01"}, {131, u"88"}};
  if (RunRuleRows(
          s, kProc, kContinuous,
          [&](const TextRow& row) {
            return CodesEnd(s, row.looks_for) && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
                   s.PendingWord.empty() && s.VerbForm == 0;
          },
          [&](const TextRow& row) {
            const std::u16string_view auxiliary = s.PreviousPluralFlag > 0 ? u"are" : u"is";
            s.PendingWord = auxiliary;
            s.IngFormFlag = 1;
            MakeIngForm(s);
            AttachTimeParticle(s);
            if (WordFinished(s)) return Finish::kHandled;
            AppendCode(s, u"03");
            SetCur(s, s.PendingWord + u" " + Cur(s));
            // After a merged word the auxiliary is the rule's own: only the
            // particle's word stays pending.
            if (row.rule == 131) s.PendingWord = Mid(s.PendingWord, Len(auxiliary) + 1);
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act132 = Rule(s, kProc, 132, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.VerbForm == 0 && s.PluralFlag == 0 && Contains(s.slot(-2), u"'s");
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act133 = Rule(s, kProc, 133, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && TrimView(s.slot(-1)) == u",";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act134 = Rule(s, kProc, 134, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty() && s.slot(-2) == u"can be";
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishWith(s, u"03");
  }
  if (auto act135 = Rule(s, kProc, 135, [&] {
        return CodesEnd(s, u"0388") && IsNounClass(s.CurrentClass) &&
               MarkIs(s, -2, kMarkGenitive) && CapitalFirst(s.slot(-2));
      }))
    SetCodeRel(s, -4, u"8801");
  if (auto act136 = Rule(s, kProc, 136, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               LastLettersIn(u" vat vät ", s.CurrentToken, 3);
      })) {
    AppendCode(s, u"03");
    s.TrackedPossessive = u"their";
    return true;
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               LastLettersIn(u" vat vät ", s.CurrentToken, 3);
      })) {
    ConjugateEnglishVerb(s);
    AppendCode(s, u"03");
    s.TrackedPossessive = u"their";
    return true;
  }
  if (auto act138 = Rule(s, kProc, 138, [&] {
        return CodesEnd(s, u"9588") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"perhaps" && LowerIs(s.slot(-4), u"is");
      })) {
    s.setSlot(-4, u"perhaps the " + Cur(s) + u" is");
    s.setSlot(-2, u"");
    SetCodeRel(s, -4, kCodeAbsorbed);
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act139 = Rule(s, kProc, 139, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.Headword == s.CurrentToken && Contains(s.slot(-2), u"'s ");
      })) {
    SetCodeRel(s, -2, u"01");
    s.setGenitive(-2, 0);
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act140 = Rule(s, kProc, 140, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.VerbForm == 0 && s.IngFormFlag == 0;
      })) {
    return FinishWith(s, u"03");
  }
  return false;
}

}  // namespace

bool CapitalFirst(std::u16string_view t) { return !t.empty() && UpperChar(t.front()) == t.front(); }
bool LowerFirstChar(std::u16string_view t) {
  return !t.empty() && LowerChar(t.front()) == t.front();
}

bool Link13BlockOpeningRules(State& s, Link13BlockCall&) {
  return OpeningVerbAndMergeRules(s) || CapitalAndPhraseRules(s) ||
         ContinuousAndInfinitiveRules(s);
}

}  // namespace kelvor::fien
