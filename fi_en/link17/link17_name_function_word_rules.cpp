// Link 17's fourth group, first half: "to be" after a "to" phrase, a month
// with its day number, given names and a surname the dictionary read as
// common nouns, the -massa/-mässä form as "is" with an -ing form, perfects
// after a negated "do", function words opened by a preposition, "can be",
// postpositions after a prepositional phrase, "nobody" and modifier merges.
#include "fi_en/link17/link17_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink17Proc;

// A Finnish name the dictionary reads as a common noun, by the capital the
// source word begins with and the translation it was given.
struct NameReadAsNoun {
  int rule;
  char16_t initial;
  std::u16string_view translation;
  std::u16string_view name;
};
constexpr NameReadAsNoun kNamesReadAsNouns[] = {
    {503, u'O', u"luck", u"Onni"},
    {504, u'V', u"wool", u"Villa"},
};

// The Finnish word for orphan, which the dictionary may leave untranslated,
// and the surname written with it.
constexpr std::u16string_view kOrphanWord = u"orpo";
constexpr std::u16string_view kOrphanSurname = u"Orpo";

// A perfect after a negated "do": the negated auxiliary of the perfect.
struct NegatedDoPerfect {
  std::u16string_view negated_do;
  std::u16string_view perfect;
};
constexpr NegatedDoPerfect kNegatedPerfects[] = {
    {u"do not", u"have not"},
    {u"did not", u"had not"},
    {u"does not", u"has not"},
};

bool InitialIs(const State& s, char16_t initial) {
  const std::u16string& token = s.tokenRefRel(0);
  return !token.empty() && token.front() == initial;
}

// The -massa/-mässä form after a noun: "is" or "are" with the -ing form.
void ProgressiveFromThirdInfinitive(State& s) {
  MakeIngForm(s);
  std::u16string_view auxiliary = s.PreviousPluralFlag == 0 ? u"is " : u"are ";
  if (LowerIs(s.slot(-2), u"women")) auxiliary = u"are ";
  SetCur(s, std::u16string(auxiliary) + Cur(s));
  AppendCode(s, kCodeAbsorbed);
}

// A postposition moved in front of the noun and the prepositional phrase
// before it; the three become one slot coded "88".
void PostpositionInFront(State& s) {
  const std::u16string_view joint = SmallLetterStart(s.slot(-2)) ? u" the " : u" ";
  s.setSlot(-4, Cur(s) + std::u16string(joint) + s.slot(-2) + u" " + s.slot(-4));
  s.TargetIndex -= 4;
  DropLastCode(s);
  DropLastCode(s);
  AppendCode(s, kCodeAbsorbed);
  ClearMarks(s, s.TargetIndex, 2);
}

}  // namespace

bool Link17NameAndFunctionWordRules(State& s) {
  if (const RuleScope acts501(s);
      acts501.When(Rule(s, kProc, 501,
                        [&] { return StartsWith(Cur(s), u"to be ") && CodesEnd(s, u"01"); }) &&
                   InRange([&] { return StartsWith(s.slot(-2), u"to "); }))) {
    s.setSlot(-1, u", ");
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (const RuleScope acts502(s); acts502.When(Rule(s, kProc, 502,
                                                    [&] {
                                                      return NumericValue(s.token(2)) > 0 &&
                                                             s.genitive(0) > 0 &&
                                                             IsNounClass(s.CurrentClass);
                                                    }) &&
                                               IsEntryOf(s.MonthWords, Cur(s)))) {
    SetCur(s, Cur(s) + u" " + s.token(2));
    s.SourceIndex += 2;
  }
  RunRuleRows(
      s, kProc, kNamesReadAsNouns,
      [&](const auto& row) { return InitialIs(s, row.initial) && Cur(s) == row.translation; },
      [&](const auto& row) { SetCur(s, row.name); });
  if (const RuleScope acts505(s); acts505.When(Rule(s, kProc, 505,
                                                    [&] {
                                                      return s.token(0) == u"vanhemmasta" &&
                                                             Cur(s) == u"older" &&
                                                             s.TargetIndex > 2;
                                                    }) &&
                                               s.mark(-2) == kMarkNumeral)) {
    SetCur(s, u"of parents");
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return Contains(Cur(s), u" person ") && IsNounClass(s.CurrentClass);
      }))
    SetCur(s, ReplaceAll(Cur(s), u" person ", u" "));
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.IngFormFlag > 0 &&
               LastLettersIn(u" massa mässä ", s.token(0), 5);
      })) {
    ProgressiveFromThirdInfinitive(s);
    return true;
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return s.VerbForm == 2 && s.CurrentClass == kClassVerb && s.TargetIndex > 4;
      })) {
    for (const auto& row : kNegatedPerfects)
      if (s.slot(-4) == row.negated_do) s.setSlot(-4, row.perfect);
  }
  if (const RuleScope acts509(s);
      acts509.When(Rule(s, kProc, 509,
                        [&] {
                          return s.CurrentClass == kClassOther && Contains(Cur(s), u" ") &&
                                 !StartsWith(Cur(s), u"to be ");
                        }) &&
                   (IsCasePreposition(s, FirstWord(Cur(s))) || StartsWith(Cur(s), u"with ")) &&
                   FinishedBy(s, LinkToPreviousWord)))
    return true;
  if (auto act510 = Rule(s, kProc, 510, [&] { return Cur(s) == u"can be" && s.PendingWord.empty(); }))
    s.CurrentClass = kClassAuxiliary;
  if (const RuleScope acts511(s); acts511.When(
          Rule(s, kProc, 511,
               [&] { return CodesEnd(s, u"0101") && s.CurrentClass == kClassAdposition; }) &&
          InRange([&] { return s.mark(-4, 4) == u"pr  "; }))) {
    PostpositionInFront(s);
    return true;
  }
  if (const RuleScope acts512(s); acts512.When(
          Rule(s, kProc, 512,
               [&] {
                 return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty();
               }) &&
          InRange([&] { return s.mark(-2) == kMarkPreposition && s.slot(-1) != u" "; })))
    SetMarkRel(s, -2, kNoMark);
  if (auto act513 = Rule(s, kProc, 513, [&] { return Cur(s) == u"tuuli" && s.TargetIndex == 1; }))
    SetCur(s, u"wind");
  if (auto act514 = Rule(s, kProc, 514, [&] { return InitialIs(s, u'o') && Cur(s) == kOrphanWord; }))
    SetCur(s, u"orphan");
  if (auto act515 = Rule(s, kProc, 515, [&] { return EndsWith(Cur(s), u"mother"); }))
    s.TrackedPossessive = u"her";
  if (auto act516 = Rule(s, kProc, 516, [&] { return EndsWith(Cur(s), u" wife"); }))
    s.TrackedPossessive = u"her";
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"was" && s.CurrentClass == kClassVerb &&
               s.PreviousPluralFlag > 0;
      }))
    s.PendingWord = u"were";
  if (auto act518 = Rule(s, kProc, 518, [&] { return InitialIs(s, u'O') && Cur(s) == u"orphan"; }))
    SetCur(s, kOrphanSurname);
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb && s.token(2) == u"kukaan";
      })) {
    s.setSlot(-2, u"nobody");
    s.SourceIndex += 2;
    SetCodeRel(s, -2, u"01");
  }
  if (const RuleScope acts520(s); acts520.When(Rule(s, kProc, 520,
                                                    [&] {
                                                      return CodesEnd(s, u"05") &&
                                                             s.PendingWord.empty() &&
                                                             s.CurrentClass == kClassModifier &&
                                                             s.genitive(0) == 0;
                                                    }) &&
                                               InRange([&] { return s.mark(-2) == kNoMark; }))) {
    FoldWithSeparator(s);
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
