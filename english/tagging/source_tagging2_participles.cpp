// Readings after prepositions, modifiers and verbs: not a verb after a
// preposition other than "to", a verb after a modifier and a case
// preposition, nouns at the end of the sentence and after "no", modifiers,
// possessive determiners and phrases, past and plural forms after a verb,
// the participle after "is being" and the verb after "would be".
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// The code of the "is" of "is being".
constexpr std::u16string_view kCodeIsBeing = u"37";

// A noun found by the stem search: the row's test, the letters cut for the
// block, and whether the kept noun is plural.
struct NounRow {
  int rule;
  bool (*when)(const State&);
  int cut;
  bool plural;
};
constexpr NounRow kNounRows[] = {
    {904, [](const State& s) { return s.SourceIndex > 2 && s.token(-2) == u"no"; }, 0, false},
    {905, [](const State& s) { return CodesEnd(s, u"05"); }, 0, false},
    {906, [](const State& s) { return CodesEnd(s, u"98"); }, 0, false},
    {907, [](const State& s) { return CodesEnd(s, u"08") && EndsWith(s.LookupKey, u"s"); }, 0,
     true},
};

// The participle after "is being", one, two or three letters cut ("painted",
// "stopped"), or by the stem search.
bool ParticipleAfterIsBeing(Tagging& t) {
  State& s = t.s;
  for (int cut = 1; cut <= 3; ++cut) {
    if (LookUpPlain(s, Accept::kVerb, cut)) {
      SetCodeAt(s, s.TargetIndex - 2, kCodeIsBeing);
      s.VerbForm = 2;
      return t.End(Finish::kHandled);
    }
  }
  if (!LookUpAs(s, kAsVerb, Accept::kVerb)) return false;
  SetCodeAt(s, s.TargetIndex - 2, kCodeIsBeing);
  return t.End(Finish::kHandled);
}

// The verb of an -ing word after "would be"; that slot keeps its first word.
bool VerbAfterWouldBe(Tagging& t) {
  State& s = t.s;
  const long length = Len(s.LookupKey);
  if (!LookUpPlain(s, Accept::kVerb, 3, u"e") &&
      !(length > 5 && LookUpPlain(s, Accept::kVerb, 3)) &&
      !(length > 6 && LookUpPlain(s, Accept::kVerb, 4)) && !LookUpAs(s, kAsVerb, Accept::kVerb))
    return false;
  const long blank = Find(s.slot(-2), u" ");
  if (blank > 0) s.setSlot(-2, Left(s.slot(-2), blank - 1));
  s.VerbForm = 2;
  return t.End(Finish::kHandled);
}

}  // namespace

bool ParticipleReadingRules(Tagging& t) {
  State& s = t.s;
  if (auto act901 = Rule(s, kProc, 901, [&] { return CodesEnd(s, u"90"); })) {
    if (InRange([&] { return s.token(-2) != u"to"; })) {
      s.PossessiveBeforeFlag = 1;
      if (LookUpPlain(s, Accept::kNotVerb) || LookUpByForm(s, Accept::kNotVerb))
        return t.End(Finish::kLeave);
    }
    s.LookupKey = t.SavedKey;
  }
  if (auto act902 = Rule(s, kProc, 902, [&] { return CodesEnd(s, u"0590"); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kHandled);
    s.LookupKey = t.SavedKey;
  }
  // The last word of the sentence.
  if (auto act903 = Rule(s, kProc, 903, [&] { return s.SourceIndex + 2 > s.SourceTokenCount; })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun) ||
        (WordEnds(s, u"s") && LookUpAs(s, kAsNoun, Accept::kNoun, 1)))
      return t.End(Finish::kHandled);
  }
  if (RunRuleRows(
          s, kProc, kNounRows, [&](const NounRow& row) { return row.when(s); },
          [&](const NounRow& row) {
            if (LookUpAs(s, kAsNoun, Accept::kNoun, row.cut)) {
              if (row.plural) s.PluralFlag = 1;
              return t.End(Finish::kHandled);
            }
            return false;
          }))
    return true;
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return CodesEnd(s, u"03") && WordEnds(s, u"d") && s.PreviousPluralFlag > 0;
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb, 1)) {
      s.VerbForm = 1;
      return t.End(Finish::kHandled);
    }
  }
  if (auto act909 = Rule(s, kProc, 909, [&] { return CodesEnd(s, u"03") && WordEnds(s, u"s"); })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kHandled);
    }
  }
  if (auto act910 = Rule(s, kProc, 910, [&] { return CodesEnd(s, kCodeIsBeing); })) {
    if (ParticipleAfterIsBeing(t)) return true;
  }
  if (auto act911 = Rule(s, kProc, 911, [&] { return CodesEnd(s, kCodeWouldBe) && WordEnds(s, u"ing"); })) {
    if (VerbAfterWouldBe(t)) return true;
  }
  return false;
}

}  // namespace kelvor::entag
