// Fitting the current word to the word before it.
#include "core/ustr.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "LinkToPreviousWord";

constexpr char16_t kDegreeWords[] =
    u" under below over almost different whole all last next still yet much many ";
constexpr char16_t kPossessives[] = u" my your our their his her its ";
constexpr std::u16string_view kThirdPersonPossessives = u" their his her its ";
constexpr char16_t kAdessiveEndings[] = u" lla llä ";
constexpr char16_t kOrdinals[] =
    u" first second third fourth fifth sixth seventh eighth ninth tenth ";

// A helper run as a stretch's last step: the stretch ends the procedure
// whatever the helper answered, having finished the word (kHandled) or not
// (kLeave).
Finish StopsGroup(Finish said) { return said == Finish::kHandled ? said : Finish::kLeave; }

// The word finishes as a noun with a preposition in front.
Finish FinishAsNoun(State& s) {
  AppendCode(s, u"01");
  SetMarkRel(s, 0, kMarkPreposition);
  return Finish::kHandled;
}

// The current slot joined into the previous one as `joined`; the merged slot
// is the current one from then on.
void MergeInto(State& s, const std::u16string& joined) {
  s.setSlot(-2, joined);
  s.TargetIndex -= 2;
}

// The English form that the Finnish verb after an adessive gives ("X:llä on"
// is "X has"); "" when the next word is none of them.
std::u16string HeldPossessionForm(const State& s) {
  const std::u16string next = s.token(2);
  if (next == u"on") return u"has";
  if (next == u"oli") return u"had";
  if (next == u"ei ole") return u"has not";
  return {};
}

// The slot without its first word; a slot without a blank stays whole.
std::u16string CutFirst(std::u16string_view slot) {
  return HasBlank(slot) ? CutFirstWord(slot) : std::u16string(slot);
}

void TakeFirstWordAsPending(State& s) {
  if (HasBlank(Cur(s))) s.PendingWord = FirstWord(Cur(s));
}

// Opening rules. Each stretch answers kHandled when a rule finished the
// word, kLeave when the procedure is over without finishing it, kGoOn to go
// on.
Finish OpeningRules(State& s) {
  if (auto act1 = Rule(s, kProc, 1,
           [&] { return s.TargetIndex > 2 && IsEntryOf(kDegreeWords, LowerCased(s.slot(-2))); })) {
    SetCodeRel(s, -2, u"05");
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return StartsWith(Cur(s), u"as "); })) {
    s.PendingWord = u"as";
    std::u16string t = Cur(s);
    for (std::u16string_view w : {u"as a ", u"as an ", u"as the ", u"as "})
      t = ReplaceWholeWords(t, w, u"");
    SetCur(s, t);
    return Finish::kLeave;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return CodesEnd(s, u"05"); })) {
    // A clock time, a number and a genitive before the word.
    if (Contains(s.slot(-2), u":")) s.setSlot(-2, ReplaceAll(s.slot(-2), u":", u"."));
    if (InRange([&] { return s.mark(-2) == kNoMark && EndsInDigit(s.slot(-2)); })) {
      SetMarkRel(s, -2, kMarkGenitive);
    }
    if (InRange([&] { return s.mark(-2) == kMarkGenitive; })) SetCodeRel(s, -2, u"01");
  }
  if (auto act4 = Rule(s, kProc, 4, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) &&
               s.mark(-2) == kMarkGenitive && NotUpperStart(s.slot(-2));
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetMarkRel(s, -2, kNoMark);
    if (!Contains(s.slot(-2), u" ")) s.setSlot(-2, u"the " + s.slot(-2));
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return CodesEnd(s, u"01") && s.mark(-2) == kNoMark; })) {
    return FinishAsNoun(s);
  }
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return CodesEnd(s, u"01") && s.mark(-2) == kMarkGenitive && s.slot(-1) == u", ";
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act7 = Rule(s, kProc, 7, [&] {
        return CodesEnd(s, u"0301") && BeginsWithCapital(s.TypedWord) &&
               s.mark(-2) == kMarkGenitive && NotUpperStart(s.token(-2));
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (const RuleScope acts8(s);
      acts8.When(Rule(s, kProc, 8, [&] { return s.TargetIndex == 1; }) || Rule(s, kProc, 9, [&] {
                   return s.PreviousPendingWord == u"as" && !StartsWith(Cur(s), u"an ") &&
                          s.CurrentClass == kClassOther;
                 }))) {
    return FinishAsNoun(s);
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return StartsWith(Cur(s), u"to be "); })) {
    std::u16string t = Cur(s);
    for (std::u16string_view w : {u"to be a ", u"to be an ", u"to be the ", u"to be "}) {
      t = ReplaceWholeWords(t, w, u"");
    }
    SetCur(s, t);
    s.PendingWord = u"to be";
    return Finish::kLeave;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] {
        return StartsWith(Cur(s), u"by ") && LastLettersIn(u" malla mällä ", s.token(0), 5);
      })) {
    return Finish::kLeave;
  }
  const RuleScope acts12(s);
  return LeaveIf(Rule(s, kProc, 12, [&] { return StartsWith(Cur(s), u"to have "); }));
}

// "with X" opening a sentence before "on", "oli" or "ei ole": "X has".
Finish OpeningAdessive(State& s) {
  SetCur(s, CutFirst(Cur(s)));
  StripLeadingArticle(s, s.TargetIndex);
  const std::u16string held = HeldPossessionForm(s);
  if (held.empty()) return Finish::kGoOn;
  s.SourceIndex += 2;
  s.PendingWord.clear();
  SetCur(s, Cur(s) + u" " + held);
  // Every earlier word is absorbed into the possessor; one code for this one.
  s.CodeString.assign(s.CodeString.size(), u'8');
  AppendCode(s, kCodeAbsorbed);
  SetMarkRel(s, 0, kNoMark);
  return Finish::kHandled;
}

// A word after a modifier that carries the same preposition joins it.
Finish JoinSamePreposition(State& s) {
  s.PendingWord = s.PreviousPendingWord;
  SetCur(s, CutFirst(Cur(s)));
  if (HasBlank(Cur(s)) && IsEntryOf(kPossessives, FirstWord(Cur(s)))) {
    const std::u16string possessive = FirstWord(Cur(s));
    s.PendingWord += u" " + (IsEntryOf(kThirdPersonPossessives, possessive) ? s.TrackedPossessive
                                                                               : possessive);
    SetCur(s, CutFirst(Cur(s)));
    s.setSlot(-2,
              ReplaceWholeWords(s.slot(-2), s.PreviousPendingWord + u" ", s.PendingWord + u" "));
  }
  StripLeadingArticle(s, s.TargetIndex);
  MatchCapitalisationAndPlural(s);
  if (FiEn(s).PendingPluralSlot + 2 == s.TargetIndex) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
    FiEn(s).PendingPluralSlot = 0;
  }
  if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
  MergeInto(s, s.slot(-2) + s.slot(-1) + Cur(s));
  SetCodeRel(s, 0, u"01");
  return Finish::kHandled;
}

// Rules after the opening ones, up to the hand-over to the noun placement.
Finish JoiningRules(State& s) {
  TakeFirstWordAsPending(s);
  if (auto act13 = Rule(s, kProc, 13, [&] {
        return CodesEnd(s, u"88") && s.mark(-2) == u"xx" && HasBlank(Cur(s)) &&
               StartsWith(s.slot(-2), FirstWord(Cur(s)));
      })) {
    SetCodeRel(s, -2, u"01");
    SetMarkRel(s, -2, kMarkPreposition);
  }
  if (auto act14 = Rule(s, kProc, 14, [&] { return s.SourceIndex == 1 && LowerIs(s.PendingWord, u"with"); })) {
    if (OpeningAdessive(s) == Finish::kHandled) return Finish::kHandled;
  }
  if (auto act15 = Rule(s, kProc, 15,
           [&] { return s.TargetIndex > 2 && IsEntryOf(u" over under almost ", s.slot(-2)); })) {
    SetMarkRel(s, -2, kMarkGenitive);
  }
  if (auto act16 = Rule(s, kProc, 16,
           [&] { return CodesEnd(s, u"01") && s.PendingWord == s.PreviousPendingWord; })) {
    SetCur(s, CutFirst(Cur(s)));
    StripLeadingArticle(s, s.TargetIndex);
    MatchCapitalisationAndPlural(s);
    MergeInto(s, s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  TakeFirstWordAsPending(s);
  if (auto act17 = Rule(s, kProc, 17, [&] { return CodesEnd(s, u"03"); })) {
    s.CurrentClass = kClassNoun;
    return FinishAsNoun(s);
  }
  if (auto act18 = Rule(s, kProc, 18, [&] {
        return CodesEnd(s, u"05") && !s.PreviousPendingWord.empty() &&
               s.CurrentClass == kClassOther && s.mark(-2) == kMarkPreposition &&
               StartsWith(Cur(s), s.PreviousPendingWord + u" ");
      })) {
    return JoinSamePreposition(s);
  }
  TakeFirstWordAsPending(s);
  if (auto act19 = Rule(s, kProc, 19, [&] { return CodesEnd(s, u"05") && s.mark(-2) == kMarkNumeral; })) {
    SetCur(s, CutFirst(Cur(s)));
    StripLeadingArticle(s, s.TargetIndex);
    MatchCapitalisationAndPlural(s);
    MergeInto(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  if (auto act20 = Rule(s, kProc, 20, [&] {
        return (CodesEnd(s, u"88") || CodesEnd(s, u"09")) && !s.PendingWord.empty() &&
               !LastLettersIn(kAdessiveEndings, s.token(0), 3) &&
               StartsWith(Cur(s), s.PendingWord + u" ");
      })) {
    return StopsGroup(PlaceNounModifier(s));
  }
  return Finish::kGoOn;
}

// A slot that opens with a case preposition (or is one word): the preposition
// goes to PendingWord and the word may join the previous one.
Finish PrepositionBlock(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] { return s.TargetIndex > 2; })) {
    if (s.slot(-2) == u"is considered") s.setSlot(-2, u"is being held");
    if (s.slot(-2) == u"are considered") s.setSlot(-2, u"are being held");
  }
  TakeFirstWordAsPending(s);
  SetCur(s, CutFirst(Cur(s)));
  for (std::u16string_view article : {u"a ", u"an ", u"the "}) {
    if (StartsWith(Cur(s), article)) SetCur(s, Mid(Cur(s), Len(article) + 1));
  }
  if (auto act103 = Rule(s, kProc, 103, [&] { return s.PendingWord == u"with"; })) {
    const std::u16string held = HeldPossessionForm(s);
    if (!held.empty()) {
      s.SourceIndex += 2;
      s.PendingWord.clear();
      SetCur(s, Cur(s) + u" " + held);
      SetMarkRel(s, 0, kNoMark);
      AppendCode(s, kCodeAbsorbed);
      return Finish::kHandled;
    }
  }
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return s.TargetIndex > 2 &&
               (CodesEnd(s, u"98") ||
                IsEntryOf(u" over under nearly too almost every ", s.slot(-2)));
      })) {
    MatchCapitalisationAndPlural(s);
    MergeInto(s, s.PendingWord + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  if (auto act105 = Rule(s, kProc, 105, [&] { return IsEntryOf(kOrdinals, Cur(s)) && s.TargetIndex > 2; })) {
    if (s.PendingWord == u"on") s.PendingWord = u"with";
    if (LowerIs(s.slot(-2), u"which")) {
      MergeInto(s, u"every " + Cur(s));
      DropLastCode(s);
    }
  }
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return IsEntryOf(u" on in with ", s.PendingWord) &&
               LastLettersIn(kAdessiveEndings, s.token(0), 3) &&
               IsEntryOf(u" on oli ", s.token(2)) && s.SourceIndex + 2 < s.SourceTokenCount;
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + (s.token(2) == u"on" ? u" has" : u" had"));
    s.SourceIndex += 2;
    AppendCode(s, kCodeAbsorbed);
    return Finish::kHandled;
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, u"0388") && s.PreviousClass < kClassVerb && s.genitive(-2) > 0;
      })) {
    MatchCapitalisationAndPlural(s);
    MergeInto(s, s.PendingWord + u" the " + s.slot(-2) + s.slot(-1) + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    return Finish::kHandled;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return NumericValue(LastCodes(s, 1)) > 5 && !IsEntryOf(s.NumberWords, Cur(s));
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishAsNoun(s);
  }
  if (auto act109 = Rule(s, kProc, 109,
           [&] { return HasBlank(Cur(s)) && IsEntryOf(kPossessives, FirstWord(Cur(s))); })) {
    s.PendingWord += u" " + FirstWord(Cur(s));
    SetCur(s, CutFirst(Cur(s)));
  }
  s.CurrentClass = IsEntryOf(s.NumberWords, Cur(s)) ? kClassModifier : kClassName;
  return Finish::kGoOn;
}

// After a genitive noun, the word and its preposition join the noun.
Finish ClosingRule(State& s) {
  const RuleScope acts200(s);
  if (!Rule(s, kProc, 200, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    return Finish::kGoOn;
  }
  const std::u16string joint = s.PreviousPluralFlag == 0 ? u" the " : u" ";
  MergeInto(s, s.PendingWord + joint + s.slot(-2) + u" " + Cur(s));
  SetMarkRel(s, 0, kMarkPreposition);
  return Finish::kLeave;
}

// The stretches before the closing rule, in order.
Finish LinkRules(State& s) {
  const Finish said = FirstEnding(s, {OpeningRules, JoiningRules});
  if (said != Finish::kGoOn) return said;
  if (auto act100 = Rule(s, kProc, 100, [&] {
        return !HasBlank(Cur(s)) || IsEntryOf(s.CasePrepositions, FirstWord(Cur(s))) ||
               (StartsWith(Cur(s), u"with ") && LastLettersIn(kAdessiveEndings, s.token(0), 3));
      })) {
    return PrepositionBlock(s);
  }
  return Finish::kGoOn;
}

}  // namespace

Finish LinkToPreviousWord(State& s) {
  SetCur(s, LowerFirst(Cur(s)));
  const Finish said = LinkRules(s);
  // A stretch that stopped without finishing the word leaves it to the
  // caller; the closing rule is not tried.
  if (said != Finish::kGoOn) return said == Finish::kHandled ? said : Finish::kGoOn;
  return ClosingRule(s);
}

}  // namespace kelvor
