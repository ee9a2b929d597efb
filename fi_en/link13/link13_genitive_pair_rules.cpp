// Genitive pairs, participles and word senses in link 13: two genitives
// joined by "and" or "or", a common-noun genitive before a capitalised one,
// passive participles with "by", "has"/"have" split off in front of a Finnish
// past participle, a leading "not" split into its own slot, and senses the
// dictionary gets wrong in context ("kuvaa", "suju", "omineet", "highway",
// "pelkää", " mieltä" with "vastaan", "ei ole").
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

// A translation whose sense is fixed by itself or its Finnish word: the new
// text ("" keeps it), class and verb form (-1 keeps them).
constexpr WordSenseRow kSenseFixes[] = {
    {739, u"progress", u"suju", u"", kClassVerb, -1},
    {740, u"own", u"omineet", u"", kClassVerb, 2},
    {741, u"in the background", u"", u"", kClassPhrase, -1},
    {742, u"overpowered", u"", u"overpower", kClassVerb, 1},
};

bool CodeWithMark(State& s, std::u16string_view code, std::u16string_view mark) {
  AppendCode(s, code);
  SetMarkRel(s, 0, mark);
  return true;
}

// The current word's translation and the separator before it drop out.
bool DropCurrentWord(State& s) {
  s.TargetIndex -= 2;
  return true;
}

// The second-to-last source token of the sentence (the last word before the
// final mark).
int LastWordToken(const State& s) { return s.SourceTokenCount - 1; }

// A Finnish past participle of a perfect with no auxiliary in the sentence.
bool BarePerfectParticiple(const State& s) {
  return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
         FindCode(s, u"95") == 0 && s.PreviousPendingWord.empty();
}

}  // namespace

bool Link13GenitivePairAndSenseRules(State& s) {
  if (auto act727 = Rule(s, kProc, 727, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"picture" && s.token(0) == u"kuvaa" &&
               s.slot(-1) != u" ";
      })) {
    ReadAsThirdPersonVerb(s, u"describe");
  }
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return s.code(-2) == u"05" && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkNumeral && s.token(-2) == s.PreviousHeadword;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act729 = Rule(s, kProc, 729, [&] {
        return s.TargetIndex > 2 && s.PreviousPendingWord == u"in" && s.PendingWord == u"in" &&
               LastLettersIn(u" ssa ssä ", s.token(-2), 3) &&
               LastLettersIn(u" lla llä ", s.token(0), 3);
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act730 = Rule(s, kProc, 730, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && EndsWith(Cur(s), u" by");
      })) {
    ConjugateEnglishVerb(s);
    return CodeWithMark(s, u"03", kMarkPastParticiple);
  }
  if (auto act731 = Rule(s, kProc, 731, [&] {
        return EndsWith(s.token(0), u" mieltä") && s.tokenAt(LastWordToken(s)) == u"vastaan";
      })) {
    SetCur(s, Cur(s) + u" against");
    s.setTokenAt(LastWordToken(s), u"");
  }
  const auto genitive_after_absorbed = [&] {
    return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
  };
  if (auto act732 = Rule(s, kProc, 732, [&] {
        return genitive_after_absorbed() && !IsEntryOf(u" and or ", s.slot(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    return CodeWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act733 = Rule(s, kProc, 733, [&] {
        return genitive_after_absorbed() && s.mark(-4) == kMarkGenitive &&
               IsEntryOf(u" and or ", s.slot(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + JoinedWithPrevious(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act734 = Rule(s, kProc, 734, [&] {
        return s.code(-2) == u"01" && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && s.mark(-2) == kMarkGenitive && BeginsLower(s.slot(-2));
      }))
    SetCodeRel(s, -2, u"  ");
  if (auto act735 = Rule(s, kProc, 735, [&] {
        return s.code(-2) == u"01" && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.mark(-2) == kMarkPreposition && s.token(-1) != u" ";
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act736 = Rule(s, kProc, 736, [&] {
        return s.code(-2) == u"01" && Cur(s) == u"appeal for" && s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"pull");
    s.CurrentClass = kClassNoun;
  }
  if (auto act737 = Rule(s, kProc, 737, [&] {
        return StartsWith(Cur(s), u"was ") && EndsWith(s.CurrentToken, u"iin");
      }))
    return CodeWithMark(s, u"03", kMarkPastParticiple);
  if (auto act738 = Rule(s, kProc, 738, [&] {
        return IsNounClass(s.CurrentClass) && s.PendingWord == s.TrackedPossessive &&
               EndsWith(s.token(0), u"n");
      })) {
    return FinishMatchedPrefixedWith(s, s.PendingWord + u" ", kCodeAbsorbed);
  }
  RunRuleRows(
      s, kProc, kSenseFixes,
      [&](const WordSenseRow& f) {
        return Cur(s) == f.looks_for && (f.source.empty() || s.CurrentToken == f.source);
      },
      [&](const WordSenseRow& f) {
        if (!f.writes.empty()) SetCur(s, f.writes);
        s.CurrentClass = f.word_class;
        if (f.verb_form >= 0) s.VerbForm = f.verb_form;
      });
  if (auto act743 = Rule(s, kProc, 743, [&] { return s.code(-2) == u"03" && Cur(s) == u"its"; })) {
    SetCur(s, u"it");
    s.CurrentClass = kClassSubjectPronoun;
  }
  // An auxiliary earlier in the sentence loses its class before a comma.
  if (auto act744 = Rule(s, kProc, 744, [&] { return FindCode(s, u"95") > 0 && s.token(1) == u", "; }))
    SetCodeAt(s, static_cast<int>(FindCode(s, u"95")), kCodeAbsorbed);
  return false;
}

bool Link13ClauseAndNegationRules(State& s) {
  if (auto act745 = Rule(s, kProc, 745, [&] {
        return BarePerfectParticiple(s) && s.CurrentClass == kClassVerb &&
               (s.slot(-2) == u"is not" || s.slot(-2) == u"are not");
      }))
    SetCodeRel(s, -2, u"95");
  if (auto act746 = Rule(s, kProc, 746, [&] {
        return Cur(s) == u"highway" && EndsWith(s.token(2), u":lla");
      })) {
    const std::u16string number = s.token(2);
    SetCur(s, u"on the highway number " + Left(number, Len(number) - 4));
    s.SourceIndex += 2;
    s.CurrentClass = kClassPhrase;
  }
  // "has"/"have" stands in a slot of its own in front of the participle,
  // which moves two slots on and stays the current word.
  if (auto act747 = Rule(s, kProc, 747, [&] {
        return BarePerfectParticiple(s) && LastLettersIn(u" ut yt et ", s.CurrentToken, 2);
      })) {
    const std::u16string auxiliary = EndsWith(s.CurrentToken, u"et") ? u"have" : u"has";
    const std::u16string participle = Cur(s);
    SetCur(s, auxiliary);
    AppendCode(s, u"95");
    s.appendSlot(u" ");
    s.appendSlot(participle);
  }
  if (auto act748 = Rule(s, kProc, 748, [&] {
        return s.code(-2) == u"01" && s.PreviousPluralFlag == 0 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && s.PendingWord.empty() && s.token(1) != u" ";
      })) {
    s.CurrentClass = kClassNoun;
    return FinishPluralisedWith(s, u"03");
  }
  if (InRange([&] {
        return s.code(-2) == u"01" && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && StartsWith(Cur(s), u"be ");
      })) {
    if (auto act749 = Rule(s, kProc, 749, [&] { return s.PreviousPluralFlag == 0; }))
      SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"is "));
    if (auto act74902 = Rule(s, kProc, 74902, [&] { return s.PreviousPluralFlag > 0; }))
      SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"are "));
  }
  if (auto act750 = Rule(s, kProc, 750, [&] {
        return Cur(s) == u"are" && s.token(0) == u"olevat" && s.PreviousPluralFlag == 0 &&
               EndsWith(s.token(2), u"t");
      }))
    return DropCurrentWord(s);
  if (auto act751 = Rule(s, kProc, 751, [&] {
        return Cur(s) == u"when" && s.tokenAt(LastWordToken(s)) == u"ei ole";
      })) {
    SetCur(s, u"when there isn't");
    s.setTokenAt(LastWordToken(s), u"");
  }
  if (auto act752 = Rule(s, kProc, 752, [&] { return Cur(s) == u"it" && s.token(2) == u"että"; }))
    return DropCurrentWord(s);
  if (auto act753 = Rule(s, kProc, 753, [&] { return Cur(s) == u"play" && s.CurrentToken == u"pelkää"; })) {
    ReadAsThirdPersonVerb(s, u"fear");
  }
  // A leading "not" becomes the negation slot; the rest of the translation
  // moves two slots on and stays the current word.
  if (auto act754 = Rule(s, kProc, 754, [&] { return StartsWith(Cur(s), u"not "); })) {
    const std::u16string rest = ReplaceWholeWords(Cur(s), u"not ", u"");
    SetCur(s, u"not");
    AppendCode(s, kCodeNegation);
    s.appendSlot(u" ");
    s.appendSlot(rest);
  }
  if (auto act755 = Rule(s, kProc, 755, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"would be";
      }))
    s.VerbForm = 2;
  return false;
}

}  // namespace kelvor::fien
