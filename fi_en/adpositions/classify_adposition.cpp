// The adposition classifier: the rules of other shapes and the run of the two
// row lists (adposition_rows.h) with those rules at their own numbers.
#include <span>

#include "core/ustr.h"
#include "fi_en/adpositions/adposition_rows.h"
#include "fi_en/chain/rule_chain.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor {

using namespace adpositions;

namespace {

constexpr const char* kProc = "ClassifyAdposition";

// Whether the text is given and differs from the value; a null text tests
// nothing.
bool Differs(const char16_t* text, std::u16string_view value) {
  return text != nullptr && value != text;
}

bool SlotPasses(const State& s, const AdpositionRow& row) {
  const std::u16string t = Cur(s);
  switch (row.test) {
    case SlotTest::kAny:
      return true;
    case SlotTest::kIs:
      return t == row.slot;
    case SlotTest::kIsIgnoringCase:
      return LowerIs(t, row.slot);
    case SlotTest::kBeginsWith:
      return StartsWith(t, row.slot);
    case SlotTest::kEndsWith:
      return EndsWith(t, row.slot);
    case SlotTest::kInWordList:
      return IsEntryOf(row.slot, t);
    case SlotTest::kInStarList:
      return !t.empty() && InStarList(row.slot, t);
  }
  return false;
}

// The further conditions of a row, in the order of its fields; the first
// that fails ends the test.
bool ConditionsHold(const State& s, const AdpositionRow& r) {
  if (r.codes_end != nullptr && !CodesEnd(s, r.codes_end)) return false;
  if (s.TargetIndex <= r.target_above) return false;
  if (Differs(r.source, s.token(0))) return false;
  if (Differs(r.source_lowered, Lower(s.token(0)))) return false;
  if (r.source_ends != nullptr && !EndsWith(s.token(0), r.source_ends)) return false;
  if (Differs(r.token, s.CurrentToken)) return false;
  if (r.token_ends != nullptr && !EndsWith(s.CurrentToken, r.token_ends)) return false;
  if (Differs(r.typed, s.TypedWord)) return false;
  if (r.typed_ends != nullptr && !EndsWith(s.TypedWord, r.typed_ends)) return false;
  if (Differs(r.headword, s.Headword)) return false;
  if (Differs(r.pending, s.PendingWord)) return false;
  if (r.class_is != 0 && s.CurrentClass != r.class_is) return false;
  if (r.class_not != 0 && s.CurrentClass == r.class_not) return false;
  if (r.previous_noun && !IsNounClass(s.PreviousClass)) return false;
  if (r.previous_plural && s.PreviousPluralFlag <= 0) return false;
  if (Differs(r.previous_pending, s.PreviousPendingWord)) return false;
  if (r.previous_pending_not != nullptr && s.PreviousPendingWord == r.previous_pending_not) {
    return false;
  }
  if (r.previous_pending_tracked && s.PreviousPendingWord != s.TrackedPossessive) return false;
  if (r.after_genitive && s.genitive(-2) <= 0) return false;
  if (r.after_genitive_mark && s.mark(-2) != kMarkGenitive) return false;
  if (r.followed_by_mark && s.token(1) == u" ") return false;
  if (r.two_before_in != nullptr && !IsEntryOf(r.two_before_in, s.slot(-4))) return false;
  return true;
}

// Carries out a row that holds; true when the classifier returns after it.
bool ApplyRow(State& s, const AdpositionRow& r) {
  if (r.becomes != nullptr) SetCur(s, r.becomes);
  if (r.prefix != nullptr) SetCur(s, r.prefix + Cur(s));
  s.CurrentClass = kClassAdposition;
  if (r.clear_pending) s.PendingWord.clear();
  return r.returns;
}

// ----- Rules of other shapes; each returns true when the classifier returns.

bool FinnishPostposition(State& s) {
  const RuleScope acts1(s);
  if (!Rule(s, kProc, 1, [&] { return IsEntryOf(s.FinnishPostpositions, s.TypedWord); })) {
    return false;
  }
  s.CurrentClass = kClassAdposition;
  return true;
}

bool ComplexPreposition(State& s) {
  const RuleScope acts2(s);
  if (!Rule(s, kProc, 2,
            [&] { return !Cur(s).empty() && InStarList(s.ComplexPrepositions, Cur(s)); })) {
    return false;
  }
  s.CurrentClass = kClassAdposition;
  return true;
}

// "from the value" after a numeral or quantity: "worth".
bool WorthAfterNumeral(State& s) {
  if (auto act38 = Rule(s, kProc, 38, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"from the value" && s.mark(-2) == kMarkNumeral;
      })) {
    SetCodeRel(s, -2, u"01");
    SetCur(s, u"worth");
    s.CurrentClass = kClassAdposition;
    s.PendingWord.clear();
  }
  return false;
}

bool InConnectionTo(State& s) {
  if (auto act40 = Rule(s, kProc, 40, [&] { return Cur(s) == u"in connection to"; })) {
    s.CurrentClass = kClassAdposition;
    if (IsNounClass(s.PreviousClass) && s.PreviousPendingWord == u"to") {
      // The noun before it stands as a genitive of the phrase.
      SetCodeRel(s, -2, u"01");
      s.setGenitive(-2, 1);
    }
  }
  return false;
}

// "alun jälkeen" after a genitive: "since the beginning of", taking the next
// source word with it.
bool SinceTheBeginning(State& s) {
  if (auto act45 = Rule(s, kProc, 45, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"beginning" && s.genitive(0) == 1 &&
               s.token(2) == u"jälkeen" && s.genitive(-2) > 0;
      })) {
    SetCur(s, u"since the beginning of");
    s.CurrentClass = kClassAdposition;
    s.SourceIndex += 2;
  }
  return false;
}

bool ToThoseTravelling(State& s) {
  if (auto act61 = Rule(s, kProc, 61, [&] {
        return s.token(0) == u"matkaaville" && LowerIs(Left(s.slot(-2), 5), u"from ");
      })) {
    SetCur(s, u"to those travelling");
    s.CurrentClass = kClassAdposition;
    SetCodeRel(s, -2, u"01");
  }
  return false;
}

// "while starting" after a numeral: "starting at"; an "at" two words back is
// then emptied, whether or not the numeral test held.
bool StartingAt(State& s) {
  if (auto act72 = Rule(s, kProc, 72, [&] { return CodesEnd(s, u"05") && Cur(s) == u"while starting"; })) {
    if (InRange([&] { return s.mark(-2) == kMarkNumeral; })) {
      SetCur(s, u"starting at");
      s.CurrentClass = kClassAdposition;
    }
    if (InRange([&] { return s.TargetIndex > 4 && s.slot(-4) == u"at"; })) s.setSlot(-4, u"");
  }
  return false;
}

// A -malla/-mällä form rendered "by ...": an adposition after a noun; after
// anything else a phrase of its own, which ends the word here.
bool ByPhrase(State& s) {
  const RuleScope acts159(s);
  if (!Rule(s, kProc, 159, [&] {
        return StartsWith(Cur(s), u"by ") && s.TargetIndex > 2 &&
               EndingInList(u" malla mällä ", s.token(0), 5);
      })) {
    return false;
  }
  if (IsNounClass(s.PreviousClass)) {
    s.CurrentClass = kClassAdposition;
    return false;
  }
  s.CurrentClass = kClassPhrase;
  AppendCode(s, kCodeAbsorbed);
  return true;
}

struct OddRule {
  int number;
  bool (*run)(State&);
};

constexpr OddRule kFirstOddRules[] = {
    {1, FinnishPostposition}, {2, ComplexPreposition}, {38, WorthAfterNumeral},
    {40, InConnectionTo},     {45, SinceTheBeginning}, {61, ToThoseTravelling},
    {72, StartingAt},
};
constexpr OddRule kSecondOddRules[] = {{159, ByPhrase}};

// Runs the rows and the rules of other shapes in the order of their numbers;
// true when one of them returns.
bool RunInOrder(State& s, std::span<const AdpositionRow> rows, std::span<const OddRule> odd) {
  size_t next_odd = 0;
  auto odd_before = [&](int number) {
    while (next_odd < odd.size() && odd[next_odd].number < number) {
      if (odd[next_odd++].run(s)) return true;
    }
    return false;
  };
  for (const AdpositionRow& row : rows) {
    if (odd_before(row.rule)) return true;
    if (auto rule_act = Rule(s, kProc, row.rule, [&] { return SlotPasses(s, row) && ConditionsHold(s, row); })) {
      if (ApplyRow(s, row)) return true;
    }
  }
  return odd_before(1000);
}

}  // namespace

void ClassifyAdposition(State& s) {
  if (RunInOrder(s, kFirstRows, kFirstOddRules)) return;
  RunInOrder(s, kSecondRows, kSecondOddRules);
}

}  // namespace kelvor
