// The last run of link 15: held verbs placed, genitive nouns and modifiers
// joined to what follows them ("in Helsinki's park", "a couple of"), the
// headword and source token restored for the links after this one, first
// names setting "his"/"her", "is not" after a Finnish negative verb, "to"
// before verbs, Finnish postpositions, a few fixed phrases, and an
// adposition put in front of the noun before it.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link15/link15_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink15Proc;

// Fixed translations that end the word.
struct FixedPhraseRow {
  int rule;
  std::u16string_view output;
  bool needs_kiinni_muiden;
  std::u16string_view becomes;  // "" keeps the word
  std::u16string_view mark;     // "" sets no mark
  std::u16string_view code;
};
constexpr FixedPhraseRow kFixedPhrases[] = {
    {826, u"closed", true, u"dependant on", u"", u"88"},
    {827, u"from here", false, u"", u"pr", u"05"},
    {828, u"left without", false, u"", u"", u"88"},
};

// The entry's key without the ";" that closes a dictionary key.
std::u16string BareEntryKey(const std::u16string& head) {
  return EndsWith(head, u";") ? Left(head, Len(head) - 1) : head;
}

}  // namespace

bool Link15HeldVerbAndGenitiveRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.HeldVerb.empty();
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldVerb + u",");
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassOther &&
               !s.PreviousPendingWord.empty() && Contains(Cur(s), u" ") &&
               StartsWith(Cur(s), s.PreviousPendingWord + u" ");
      })) {
    // The word carries the same preposition as the modifier before it.
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return (IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier) &&
               CodesEnd(s, u"01") && !s.PendingWord.empty() && BeginsWithCapital(s.slot(-2)) &&
               s.genitive(-2) > 0;
      })) {
    // "in Helsinki's park".
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u"'s " + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    s.setGenitive(0, 0);
    return true;
  }
  // The links after this one compare the headword with the source word: the
  // key of the entry, without the ";" that closes a dictionary key.
  if (auto act804 = Rule(s, kProc, 804, [&] { return true; })) {
    s.Headword = BareEntryKey(s.EntryHead);
    s.setToken(0, s.CurrentToken);
  }
  if (auto act805 = Rule(s, kProc, 805, [&] { return !s.HeldVerb.empty() && !s.HeldPhraseVerb.empty(); }))
    s.HeldPhraseVerb.clear();
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return s.CurrentClass == kClassModifier && s.PendingWord.empty() && s.genitive(0) == 0 &&
               NumericValue(Cur(s)) > 0 && s.mark(0, 3) == u" Nu";
      })) {
    SetMarkRel(s, 0, u"Nu ");
    return FinishWith(s, u"05");
  }
  if (auto act807 = Rule(s, kProc, 807, [&] {
        const std::u16string word = Lower(Cur(s));
        return IsEntryOf(s.FemaleFirstNames, word) || IsEntryOf(s.MaleFirstNames, word);
      })) {
    const std::u16string word = Lower(Cur(s));
    if (IsEntryOf(s.FemaleFirstNames, word)) s.TrackedPossessive = u"her";
    if (IsEntryOf(s.MaleFirstNames, word)) s.TrackedPossessive = u"his";
    if (InRange([&] { return s.token(1) == u" " && BeginsWithCapital(s.token(2)); }))
      CompleteNounPhrase(s);
  }
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return s.TargetIndex > 2 && !s.PendingWord.empty() && s.PreviousClass != kClassVerb &&
               IsNounClass(s.CurrentClass) &&
               LowerIs(Left(s.slot(-2), Len(s.PendingWord) + 1), s.PendingWord + u" ");
      })) {
    // The previous slot already opens with the preposition.
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    s.PendingWord.clear();
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.slot(-2);
      }))
    s.PendingWord.clear();
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord == u"is";
      })) {
    // The negation word's slot is emptied and the verb carries "is not"; the
    // verb still takes its code.
    ConjugateEnglishVerb(s);
    SetCur(s, u"is not " + Cur(s));
    s.setSlot(-2, u"");
    AbsorbPrevious(s);
    return FinishWith(s, u"03");
  }
  if (auto act811 = Rule(s, kProc, 811, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) &&
               s.slot(-2) == u"could be";
      })) {
    s.VerbForm = 2;
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  if (auto act812 = Rule(s, kProc, 812, [&] {
        return s.TargetIndex > 1 && s.VerbForm == 0 && s.PendingWord.empty() &&
               s.HeldVerb.empty() && IsNounClass(s.PreviousClass) &&
               s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) && s.slot(-1) == u" " &&
               LastLettersIn(u" uus yys ", s.token(-2), 3);
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithSeparator(s);
    if (EndsWith(s.Headword, u"inen")) SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      }))
    MergeWithSeparator(s);
  if (auto act815 = Rule(s, kProc, 815, [&] {
        return s.TargetIndex > 2 && !s.HeldPhraseVerb.empty() && Len(s.HeldVerb) < 4;
      })) {
    s.HeldVerb = s.HeldPhraseVerb;
    s.HeldPhraseVerb.clear();
  }
  if (auto act816 = Rule(s, kProc, 816, [&] { return IsEntryOf(s.FinnishPostpositions, s.token(0)); }))
    s.CurrentClass = kClassAdposition;
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && SourceWordIsHeadword(s) &&
               StartsWith(s.slot(-2), u"to ");
      })) {
    SetCur(s, u"the " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act818 = Rule(s, kProc, 818, [&] {
        return s.CurrentClass == kClassOther &&
               IsEntryOf(kPossessiveDeterminers, Cur(s));
      }))
    s.CurrentClass = kClassPossessive;
  if (auto act819 = Rule(s, kProc, 819, [&] {
        return CodesEnd(s, u"98") && !s.PendingWord.empty() &&
               Contains(s.PendingWord, u" " + s.slot(-2));
      }))
    s.setSlot(-2, u"");
  if (auto act820 = Rule(s, kProc, 820, [&] {
        return CodesEnd(s, u"05") && s.PreviousPendingWord == u"as" &&
               s.CurrentClass == kClassOther;
      }))
    AbsorbPrevious(s);
  return false;
}

bool Link15PostpositionAndPhraseRules(State& s) {
  if (auto act821 = Rule(s, kProc, 821, [&] { return Cur(s) == u"can" && LowerIs(s.token(0), u"saako"); }))
    s.HeldVerb = u"get";
  if (auto act822 = Rule(s, kProc, 822, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // "the couple" + noun: "a couple of" + noun.
    if (s.slot(-2) == u"couple") s.PluralFlag = 1;
    if (StartsWith(s.slot(-2), u"the "))
      s.setSlot(-2, u"a " + ReplaceWholeWords(s.slot(-2), u"the ", u"") + u" of");
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act823 = Rule(s, kProc, 823, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               LastLettersIn(s.CaseEndings, s.token(2), 3) && s.PreviousVerbForm < 2;
      })) {
    AbsorbPrevious(s);
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act824 = Rule(s, kProc, 824, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && s.PendingWord.empty() &&
               LastLettersIn(u" vat vät ", s.token(0), 3);
      }))
    return FinishWith(s, u"03");
  if (auto act825 = Rule(s, kProc, 825, [&] {
        return Contains(Cur(s), u" her ") && s.TrackedPossessive == u"his";
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" her ", u" his "));
  if (RunRuleRows(
          s, kProc, kFixedPhrases,
          [&](const FixedPhraseRow& row) {
            return Cur(s) == row.output && (!row.needs_kiinni_muiden ||
                                            (s.token(0) == u"kiinni" && s.token(2) == u"muiden"));
          },
          [&](const FixedPhraseRow& row) {
            if (!row.becomes.empty()) SetCur(s, row.becomes);
            if (!row.mark.empty()) SetMarkRel(s, 0, row.mark);
            AppendCode(s, row.code);
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  if (auto act829 = Rule(s, kProc, 829, [&] {
        return CodesEnd(s, u"8801") && StartsWith(Cur(s), u"to have ") && s.genitive(-2) > 0;
      }))
    return FinishWith(s, kCodeAbsorbed);
  if (auto act830 = Rule(s, kProc, 830, [&] {
        return CodesEnd(s, u"88") && StartsWith(Cur(s), u"on ") &&
               s.PreviousClass == kClassAdposition && s.CurrentClass == kClassOther;
      })) {
    SetMarkRel(s, 0, kMarkPreposition);
    return FinishWith(s, u"01");
  }
  if (auto act831 = Rule(s, kProc, 831, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) &&
               Contains(s.slot(-2), u"year old ");
      })) {
    MakeIngForm(s);
    return FinishWith(s, u"03");
  }
  if (auto act832 = Rule(s, kProc, 832, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassAdposition && s.slot(-1) != u" ";
      }))
    s.CurrentClass = kClassPhrase;
  if (auto act833 = Rule(s, kProc, 833, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"can" && s.sentenceIsQuestion() &&
               IsEntryOf(u" what where when why how ", s.slotAt(1));
      })) {
    // "what can": the modal follows the question word.
    s.setSlotAt(1, s.slotAt(1) + u" can");
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act834 = Rule(s, kProc, 834, [&] {
        return NumericValue(Cur(s)) == 0 && BeginsWithCapital(s.token(0)) &&
               LowerIs(s.token(0), Cur(s));
      }))
    CompleteNounPhrase(s);
  if (auto act835 = Rule(s, kProc, 835, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.token(0), u"misen");
      })) {
    s.setSlot(-2, s.slot(-2) + (s.PreviousPluralFlag == 0 ? u"'s" : u"s"));
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act836 = Rule(s, kProc, 836, [&] {
        return CodesEnd(s, u"01") && s.genitive(0) > 0 && !s.PreviousPendingWord.empty();
      })) {
    SetMarkRel(s, 0, kMarkGenitive);
    s.setGenitive(0, 1);
    return FinishWith(s, u"01");
  }
  if (auto act837 = Rule(s, kProc, 837, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.HeldVerb.empty();
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act838 = Rule(s, kProc, 838, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"near" && s.token(0) == u"lähellä" &&
               s.genitive(-2) == 0;
      }))
    s.CurrentClass = kClassModifier;
  if (auto act839 = Rule(s, kProc, 839, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && Cur(s) == u"going" &&
               s.token(2) == u"olevat";
      })) {
    s.SourceIndex += 2;
    s.CurrentClass = kClassVerb;
    s.VerbForm = 2;
    return FinishAsPastParticiple(s);
  }
  if (auto act840 = Rule(s, kProc, 840, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition;
      })) {
    // The adposition goes in front of the noun before it, set off by a comma.
    const std::u16string noun = s.slot(-2);
    const std::u16string_view joiner = NotUpperStart(noun) ? u" the " : u" ";
    FoldIntoPrevious(s, Cur(s) + std::u16string(joiner) + noun);
    SetCodeRel(s, 0, kCodeAbsorbed);
    SetMarkRel(s, 0, kNoMark);
    if (InRange([&] { return s.token(1) == u" "; })) s.setSeparator(u", ");
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
