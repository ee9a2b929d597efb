// Noun or verb reading from the previous word: a noun before a form of "be"
// or "have", after a modifier, after "and"/"or", after a -minen noun and
// after "'s"; a verb after a plural noun; and a -massa form before the word
// recoded as a verb.
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// One plain lookup by the previous word: when the row's test holds the word
// is looked up with the row's possessive setting and kept with the row's
// answer when its class is accepted.
struct PreviousWordRow {
  int rule;
  bool (*when)(const State&);
  int possessive_before;
  Accept accept;
  Finish answer;
};
constexpr PreviousWordRow kPreviousWordRows[] = {
    {701,
     [](const State& s) {
       return InWordList(u" has have had is are am was were be been ", s.token(2));
     },
     1, Accept::kNoun, Finish::kLeave},
    {702, [](const State& s) { return CodesEnd(s, u"05"); }, 1, Accept::kNoun, Finish::kLeave},
    {703, [](const State& s) { return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0; }, 0,
     Accept::kVerb, Finish::kHandled},
    {704,
     [](const State& s) {
       return CodesEnd(s, u"0108") && InWordList(u" and or ", s.token(-2));
     },
     1, Accept::kNoun, Finish::kHandled},
    {705, [](const State& s) { return CodesEnd(s, u"01") && EndsWith(s.slot(-1), u"minen"); },
     1, Accept::kNoun, Finish::kHandled},
    {706, [](const State& s) { return CodesEnd(s, u"01") && Right(s.token(-2), 2) == u"'s"; },
     1, Accept::kNoun, Finish::kHandled},
};

// The second step of a row whose plain lookup was refused.
bool SecondStep(Tagging& t, int rule) {
  State& s = t.s;
  if (rule == 701) return LookUpByForm(s, Accept::kNoun) && t.End(Finish::kLeave);
  if (rule == 706 && WordEnds(s, u"s")) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kHandled);
    }
  }
  return false;
}

}  // namespace

bool PreviousWordReadingRules(Tagging& t) {
  State& s = t.s;
  if (RunRuleRows(
          s, kProc, kPreviousWordRows, [&](const PreviousWordRow& row) { return row.when(s); },
          [&](const PreviousWordRow& row) {
            s.PossessiveBeforeFlag = row.possessive_before;
            if (LookUpPlain(s, row.accept)) return t.End(row.answer);
            if (SecondStep(t, row.rule)) return true;
            return false;
          }))
    return true;
  if (auto act707 = Rule(s, kProc, 707,
           [&] { return CodesEnd(s, u"08") && EndingInList(u" massa mässä ", s.slot(-1), 5); }))
    SetCodeAt(s, s.TargetIndex - 1, u"03");
  return false;
}

}  // namespace kelvor::entag
