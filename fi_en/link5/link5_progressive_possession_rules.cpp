// Link-5 rules for "to" infinitives, progressives of Finnish verb forms in a
// doubled vowel, possessive phrases, negated perfects and perfect questions,
// clock times after "klo", "while"/"when" with an -ing form, noun-phrase
// completion before a capitalised word and the adessive "has".
#include "fi_en/helpers/genitive_subject.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link5/link5_rules.h"
#include "fi_en/helpers/name_case.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink5Proc;

constexpr char16_t kPossessives[] = u" my your our their his her its ";

// A negated perfect or a perfect question: the subject and "have" before the
// participle.
struct PerfectSubject {
  bool by_token;  // the previous source word, else the previous slot
  std::u16string_view before;
  std::u16string_view after;
};
constexpr PerfectSubject kPerfectSubjects[] = {
    {true, u"en", u"i have not"},          {true, u"et", u"you have not"},
    {true, u"emme", u"we have not"},       {false, u"don't you", u"have you not"},
    {false, u"we do not", u"have we not"}, {false, u"am i not", u"have i not"},
};

// Infinitives, progressives and possessive phrases; true when a rule ended
// the word.
bool Link5InfinitiveProgressiveRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord == u"to" &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    SetCur(s, u"to " + Cur(s));
    return FinishWithMark(s, u"05", kMarkPreposition);
  }
  // Departs from rule 502 below, which makes any verb found as typed after an absorbed word a "to" infinitive: a reading that carries its subject pronoun ("olen": "i am", after "jossa") is a finite verb ("where I am born", where it gave "where to I am born").
  if (auto act90025 = Rule(s, kProc, 90025, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               ReadingWithSubject(Cur(s));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord &&
               !FiniteVerbTranslation(Cur(s));
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PreviousClass == kClassAdposition;
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.Headword == s.TypedWord;
      }))
    s.PluralFlag = 1;
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag == 1 &&
               s.VerbForm == 0 && s.PendingWord.empty() &&
               LastLettersIn(u" aa ee ii oo uu yy ää öö ", s.TypedWord, 2);
      })) {
    // "is running"; an adverb in -ly before it goes behind the auxiliary.
    std::u16string auxiliary = s.PreviousPluralFlag > 0 ? u"are " : u"is ";
    if (Contains(s.slot(-2), u"year")) auxiliary = u"is ";
    if (InRange([&] {
          return CodesEnd(s, u"05") && EndsWith(s.slot(-2), u"ly") && s.slot(-1) == u" ";
        })) {
      auxiliary += u" " + s.slot(-2) + u" ";
      s.setSlot(-2, u"");
    }
    s.IngFormFlag = 1;
    MakeIngForm(s);
    SetCur(s, auxiliary + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               IsNounClass(s.PreviousClass);
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(kPossessives, s.PendingWord) && s.token(-2) == s.PreviousHeadword;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" " + Cur(s));
    AbsorbSlot(s, s.TargetIndex);
    return true;
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.TypedWord == s.Headword &&
               IsEntryOf(kPossessives, s.PreviousPendingWord);
      }))
    AbsorbPrevious(s);
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.slot(-1) == u", " && s.mark(-2) == kMarkGenitive;
      }))
    s.PluralFlag = 1;
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return CodesEnd(s, u"010301") && StartsWith(Cur(s), u"to be ") &&
               s.mark(-6, 6) == u"  ptg1";
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return s.TargetIndex > 2 && s.PendingWord == u"on" && s.PreviousPendingWord == u"with";
      }))
    s.PendingWord = u"with";
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return CodesEnd(s, u"950301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act513 = Rule(s, kProc, 513, [&] { return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier; })) {
    // Two modifiers in a row become one.
    if (IsEntryOf(s.NumberWords, Cur(s))) SetMarkRel(s, -2, kMarkNumeral);
    const int genitive = s.genitive(0);
    FoldWithSeparator(s);
    if (genitive > 0) SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"98") && s.PendingWord == u"after" && s.slot(-2) == u"its";
      })) {
    s.setSlot(-2, u"after it");
    s.PendingWord.clear();
  }
  if (auto act515 = Rule(s, kProc, 515,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    for (const PerfectSubject& p : kPerfectSubjects) {
      const std::u16string seen = Lower(p.by_token ? s.token(-2) : s.slot(-2));
      if (seen == p.before) s.setSlot(-2, p.after);
    }
  }
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return CodesEnd(s, u"950301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.token(-2) == s.PreviousHeadword + u"n";
      }))
    AbsorbPrevious(s);
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return s.SourceIndex > 2 && Cur(s) == u"with the voice" && NumericValue(s.token(-2)) > 0;
      })) {
    SetCur(s, u"with the votes");
    s.CurrentClass = kClassOther;
  }
  return false;
}

// Clock times, auxiliaries, perfects, modals and joins; true when a rule
// ended the word.
bool Link5ClockPerfectRules(State& s) {
  if (auto act518 = Rule(s, kProc, 518, [&] {
        return NumericValue(Cur(s)) > 0 && IsEntryOf(u" klo kello ", LowerCased(s.token(-2)));
      })) {
    // "klo 10" gives "10:00"; "klo 10 aikaan" "at 10:00".
    if (Len(Cur(s)) == 2) SetCur(s, Cur(s) + u":00");
    if (InRange([&] { return s.token(2) == u"aikaan"; })) {
      SetCur(s, u"at " + Cur(s));
      s.SourceIndex += 2;
    }
    if (EndsWith(s.TypedWord, u":n")) SetMarkRel(s, 0, kMarkGenitive);
    return FinishWith(s, u"01");
  }
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && s.Headword == s.TypedWord &&
               s.genitive(0) == 0;
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act520 = Rule(s, kProc, 520,
           [&] { return CodesEnd(s, u"88") && IsEntryOf(u" is am are ", LowerCased(s.slot(-2))); })) {
    SetCodeRel(s, -2, u"95");
    s.setSlot(-2, LowerKeepingNames(s, s.slot(-2)));
  }
  if (auto act521 = Rule(s, kProc, 521, [&] { return Cur(s) == u"threatens" && s.PluralNounMarker == 1; }))
    SetCur(s, u"threaten");
  if (auto act522 = Rule(s, kProc, 522, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               IsEntryOf(u" hold held ", s.slot(-2));
      })) {
    const bool past = s.slot(-2) == u"held";
    s.setSlot(-2, u"should");
    // Departs from the line above for the past "held" ("piti"): a need in the past is "had to",
    // as the earlier link reads "piti" before a plain infinitive, where "should" made it advice
    // for now ("Sinun piti mennä kotiin." gave "Your should go home.", now "You had to go home.").
    if (auto act90034 = Rule(s, kProc, 90034, [&] { return past; })) s.setSlot(-2, u"had to");
    // Departs from the rule above, which leaves the possessive of a genitive pronoun before the
    // new modal ("Minun piti mennä kotiin." gave "My should go home."): it is the subject.
    GenitivePronounBeforeNewModal(s, kProc, 90002);
  }
  if (auto act523 = Rule(s, kProc, 523, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" ut yt ", s.TypedWord, 2) &&
               (s.slot(-2) == u"is" || s.slot(-2) == u"are");
      })) {
    s.setSlot(-2, s.slot(-2) == u"is" ? u"has" : u"have");
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  if (auto act524 = Rule(s, kProc, 524,
           [&] { return s.TargetIndex == 1 && Cur(s) == u"company" && s.token(0) == u"Seuraa"; })) {
    SetCur(s, u"follow");
    s.CurrentClass = kClassVerb;
  }
  if (auto act525 = Rule(s, kProc, 525, [&] {
        return Link5NoNegation(s) && s.TargetIndex > 4 && s.CurrentClass == kClassVerb &&
               s.PendingWord.empty() && s.VerbForm == 0 &&
               IsEntryOf(u" can could would should ", s.slot(-4));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act526 = Rule(s, kProc, 526, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && Right(s.token(-2), 3) == u"sti";
      })) {
    if (Link5PlaceModifierFinished(s)) return true;
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + s.slot(-1) + Cur(s));
    AbsorbSlot(s, s.TargetIndex);
    s.PendingWord.clear();
    return true;
  }
  if (auto act527 = Rule(s, kProc, 527, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               s.mark(-2) == kMarkGenitive && EndsWith(s.TypedWord, u"n");
      })) {
    s.setSlot(-2, s.slot(-2) + (s.PreviousPluralFlag > 0 ? u"'" : u"'s"));
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    FoldIntoPrevious(s, u"to the " + s.slot(-2) + u" " + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    return true;
  }
  if (auto act528 = Rule(s, kProc, 528, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               SameLower(s.TypedWord, Cur(s)) && s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act529 = Rule(s, kProc, 529, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.TypedWord == u"nousua" &&
               s.mark(-2) == kMarkGenitive;
      }))
    s.CurrentClass = kClassNoun;
  return false;
}

// "while"/"when", "will", noun-phrase completion, joins and the adessive
// "has"; true when a rule ended the word.
bool Link5WhilePossessionRules(State& s) {
  auto while_when = [&] { return IsEntryOf(u" while when ", s.PendingWord); };
  if (auto act530 = Rule(s, kProc, 530, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && while_when() &&
               EndsWith(Cur(s), u"ing") && s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, s.PendingWord + u" " + s.slot(-2));
    return FinishWith(s, u"03");
  }
  if (auto act531 = Rule(s, kProc, 531, [&] {
        return !CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && while_when() &&
               EndsWith(Cur(s), u"ing");
      })) {
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act532 = Rule(s, kProc, 532,
           [&] { return s.CurrentClass == kClassVerb && s.IngFormFlag == 1 && while_when(); })) {
    MakeIngForm(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act533 = Rule(s, kProc, 533, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.HeldPhraseVerb.empty() && s.HeldVerb.empty() && s.VerbForm == 0 &&
               s.IngFormFlag == 0 && LowerIs(s.slot(-2), u"which");
      })) {
    return FinishPrefixedWith(s, u"will ", u"03");
  }
  if (auto act534 = Rule(s, kProc, 534, [&] {
        const bool after_digit =
            s.SourceIndex > 2 && (s.token(-2).empty() || IsDigit(s.token(-2).front()));
        return !after_digit && s.token(3) == u" " && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty() && s.genitive(0) == 0 && !s.token(2).empty() &&
               Link5Capital(s.token(2));
      })) {
    const int before = s.SourceIndex;
    CompleteNounPhrase(s);
    if (s.SourceIndex > before && InRange([&] { return s.token(1) != u" "; })) {
      AppendCode(s, u"01");
      return true;
    }
  }
  if (auto act535 = Rule(s, kProc, 535, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PreviousPendingWord == s.PendingWord && s.slot(-1) == u", ";
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act536 = Rule(s, kProc, 536, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PreviousPendingWord == s.PendingWord;
      })) {
    return FinishMatchedFoldedWithSeparatorAs(s, u"01");
  }
  if (auto act537 = Rule(s, kProc, 537, [&] {
        return HasBlank(Cur(s)) && IsEntryOf(u" in on with at ", FirstWord(Cur(s))) &&
               s.token(2) == u"on" && LastLettersIn(u" lla llä ", s.token(0), 3);
      })) {
    // "with the car" + "on": "the car has".
    if (RunTested(s, BuildAdessivePossession)) return true;
    if (Link5PlaceModifierFinished(s)) return true;
    s.PendingWord.clear();
    TakeNextSourceWordAs(s, u" has");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act538 = Rule(s, kProc, 538, [&] {
        return IsNounClass(s.CurrentClass) && IsEntryOf(u" in on with ", s.PendingWord) &&
               s.token(2) == u"on" && LastLettersIn(u" lla llä ", s.token(0), 3);
      })) {
    const std::u16string_view verb = s.PluralFlag == 0 ? u" has" : u" have";
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + std::u16string(verb));
    s.SourceIndex += 2;
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

}  // namespace

bool Link5ProgressivePossessionRules(State& s) {
  return Link5InfinitiveProgressiveRules(s) || Link5ClockPerfectRules(s) ||
         Link5WhilePossessionRules(s);
}

}  // namespace kelvor::fien
