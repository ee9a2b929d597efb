// Prepositions and auxiliaries kept in English for the later stages, the
// phrase of a preposition with "a"/"an" and a noun ("in a hurry" looked up as
// "in hurry"), and readings after determiners, "'s", "of", "on ollut" and a
// Finnish -ainen adjective.
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// Articles and possessive determiners before a noun.
constexpr char16_t kDeterminers[] = u" a an the my your our their his her its ";

// Auxiliaries kept as they stand for the later stages: these in a question,
constexpr char16_t kQuestionAuxiliaries[] = u" do does did have has had am is are was were ";
// and these anywhere.
constexpr char16_t kKeptAuxiliaries[] = u" has have had is am are ";

// One plain lookup by the context: the row's test, its possessive setting
// (-1: left as it is), the letters cut, the class kept, and whether a kept
// word is plural.
struct ContextRow {
  int rule;
  bool (*when)(const State&);
  int possessive_before;
  int cut;
  Accept accept;
  bool plural;
};
constexpr ContextRow kContextRows[] = {
    {805, [](const State& s) { return s.SourceIndex > 2 && InWordList(kDeterminers, s.token(-2)); },
     1, 0, Accept::kNoun, false},
    {806, [](const State& s) { return CodesEnd(s, u"9005"); }, 1, 0, Accept::kAny, false},
    {807, [](const State& s) { return EndsWith(s.LookupKey, u"'s"); }, 1, 2, Accept::kAny, false},
    {808, [](const State& s) { return s.SourceIndex == 1 && EndsWith(s.LookupKey, u"s"); }, -1, 1,
     Accept::kAny, true},
    {809,
     [](const State& s) {
       return CodesEnd(s, u"01") && s.PreviousPendingWord.empty() && s.genitive(-1) == 0;
     },
     1, 0, Accept::kAny, false},
    {810, [](const State& s) { return s.token(2) == u"of"; }, 1, 0, Accept::kNoun, false},
    {811, [](const State& s) { return s.SourceIndex == 1 && s.SourceTokenCount > 3; }, 1, 0,
     Accept::kAny, false},
};

}  // namespace

bool PrepositionAndDeterminerRules(Tagging& t) {
  State& s = t.s;
  t.SavedKey = s.LookupKey;
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return InWordList(s.CasePrepositions, s.LookupKey) && InWordList(u" a an ", s.token(2)) &&
               s.token(3) == u" " && !s.token(4).empty();
      })) {
    s.LookupKey = s.LookupKey + u" " + Lower(s.token(4));
    if (LookUpPlain(s)) {
      s.SourceIndex += 4;
      return t.End(Finish::kLeave);
    }
    s.LookupKey = t.SavedKey;
  }
  if (auto act802 = Rule(s, kProc, 802, [&] { return InWordList(s.CasePrepositions, s.LookupKey); })) {
    AppendWord(s, s.LookupKey, kClassPendingPreposition);
    return t.End(Finish::kLeave);
  }
  if (const RuleScope acts803(s); acts803.When(
          Rule(s, kProc, 803,
               [&] { return InWordList(kQuestionAuxiliaries, s.LookupKey) && s.sentenceIsQuestion();
               }) ||
          Rule(s, kProc, 804, [&] { return InWordList(kKeptAuxiliaries, s.LookupKey); }))) {
    AppendWord(s, s.LookupKey, kClassAuxiliary);
    return t.End(Finish::kLeave);
  }
  if (RunRuleRows(
          s, kProc, kContextRows, [&](const ContextRow& row) { return row.when(s); },
          [&](const ContextRow& row) {
            if (row.possessive_before >= 0) s.PossessiveBeforeFlag = row.possessive_before;
            if (LookUpPlain(s, row.accept, row.cut)) {
              if (row.plural) s.PluralFlag = 1;
              return t.End(Finish::kLeave);
            }
            return false;
          }))
    return true;
  // After "on ollut" ("has been") a verb is the passive participle.
  if (auto act812 = Rule(s, kProc, 812, [&] { return s.TargetIndex > 1 && s.slot(-1) == u"on ollut"; })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) {
      s.VerbForm = 3;
      return t.End(Finish::kHandled);
    }
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kHandled);
  }
  if (auto act813 = Rule(s, kProc, 813, [&] {
        return CodesEnd(s, u"01") && s.token(1) != u" " && WordEnds(s, u"s") &&
               EndingInList(u" ainen äinen ", s.slot(-1), 5);
      })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun, 1) || LookUpPlain(s, Accept::kNoun, 2)) {
      s.PluralFlag = 1;
      return t.End(Finish::kHandled);
    }
  }
  return false;
}

}  // namespace kelvor::entag
