// Readings of -s, -d and -ing words by context: verbs after a plural noun,
// participles and modifiers after a verb, plural nouns after prepositions,
// demonstratives, verbs and numbers, and third-person verbs after a noun.
#include "core/word_list.h"
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// A plural noun or verb, kept with its number.
bool Plural(State& s, std::u16string_view wanted, Accept accept, int cut,
            std::u16string_view suffix = u"") {
  if (!LookUpAs(s, wanted, accept, cut, suffix)) return false;
  s.PluralFlag = 1;
  return true;
}

// A verb in -s after a noun, before an article or case preposition or after
// a word with no mark, while the sentence has no verb yet.
bool VerbAfterNoun(Tagging& t) {
  State& s = t.s;
  const bool context = InWordList(u" a an the ", LowerCased(s.token(2))) ||
                       InWordList(s.CasePrepositions, LowerCased(s.token(2))) || s.mark(-1) == kNoMark;
  if (FindCode(s, u"03") > 0 || !context) return false;
  return Plural(s, kAsVerb, Accept::kVerb, 1) || Plural(s, kAsNoun, Accept::kNoun, 1);
}

}  // namespace

bool PluralFormRules(Tagging& t) {
  State& s = t.s;
  if (auto act1401 = Rule(s, kProc, 1401, [&] { return CodesEnd(s, u"01") && s.mark(-1) == kMarkPlural; })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return true;
  }
  if (CodesEnd(s, u"01")) s.LookupKey = t.SavedKey;
  if (TypedRow(
          t, 1402, [](const State& st) { return CodesEnd(st, u"03") && WordEnds(st, u"d"); },
          kAsModifier, Finish::kGoOn, Accept::kModifier, 0) ||
      TypedRow(
          t, 1403, [](const State& st) { return CodesEnd(st, u"03") && WordEnds(st, u"d"); },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0))
    return true;
  if (auto act1404 = Rule(s, kProc, 1404, [&] { return CodesEnd(s, u"07") && WordEnds(s, u"d"); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 1)) {
      s.VerbForm = 3;
      return true;
    }
  }
  if (TypedRow(
          t, 1405, [](const State& st) { return CodesEnd(st, u"05") && WordEnds(st, u"ing"); },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0) ||
      TypedRow(
          t, 1406,
          [](const State& st) {
            return InWordList(u" and or ", st.token(2)) && WordEnds(st, u"d");
          },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 1) ||
      TypedRow(
          t, 1407,
          [](const State& st) { return CodesEnd(st, u"3390") && st.slot(-1) == u"to"; },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
      TypedRow(
          t, 1408,
          [](const State& st) { return CodesEnd(st, u"8890") && st.slot(-1) == u"to"; },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0))
    return true;
  if (const RuleScope acts1409(s); acts1409.When(
          (Rule(s, kProc, 1409, [&] { return CodesEnd(s, u"0191"); }) ||
           Rule(s, kProc, 1410, [&] { return CodesEnd(s, u"90"); }) ||
           Rule(s, kProc, 1411, [&] { return CodesEnd(s, u"01") && s.token(1) == u"\" "; })) &&
          Plural(s, kAsNoun, Accept::kNoun, 0)))
    return true;
  if (s.TargetIndex > 1) {
    if (auto act1412 = Rule(s, kProc, 1412,
             [&] { return InWordList(u" a an the this that ", LowerCased(s.token(-2))); })) {
      if (LookUpAs(s, kAsModifier, Accept::kModifier) || LookUpAs(s, kAsNoun, Accept::kNoun))
        return true;
    }
    if (auto act1413 = Rule(s, kProc, 1413, [&] {
          return InWordList(u" these those ", LowerCased(s.token(-2))) && WordEnds(s, u"s");
        })) {
      if (Plural(s, kAsNoun, Accept::kAny, 1)) return true;
    }
  }
  if (const RuleScope acts1414(s); acts1414.When(
          (Rule(s, kProc, 1414,
                [&] {
                  return CodesEnd(s, u"05") && WordEnds(s, u"s") && EndsWith(s.token(-2), u"ly");
                }) &&
           Plural(s, kAsVerb, Accept::kVerb, 1)) ||
          (Rule(s, kProc, 1415,
                [&] {
                  return CodesEnd(s, u"01") && WordEnds(s, u"s") && s.PreviousPluralFlag == 0;
                }) &&
           Plural(s, kAsVerb, Accept::kAny, 1)) ||
          (Rule(s, kProc, 1416, [&] { return CodesEnd(s, u"03") && WordEnds(s, u"s"); }) &&
           Plural(s, kAsNoun, Accept::kAny, 1)) ||
          (Rule(s, kProc, 1417, [&] { return CodesEnd(s, u"03") && WordEnds(s, u"es"); }) &&
           Plural(s, kAsNoun, Accept::kAny, 2)) ||
          (Rule(s, kProc, 1418, [&] { return CodesEnd(s, u"03") && WordEnds(s, u"ies"); }) &&
           Plural(s, kAsNoun, Accept::kAny, 3, u"y"))))
    return true;
  if (auto act1419 = Rule(s, kProc, 1419, [&] { return s.TargetIndex == 0 && WordEnds(s, u"s"); })) {
    if (Plural(s, kAsNoun, Accept::kCommonNoun, 1)) return true;
  }
  if (auto act1420 = Rule(s, kProc, 1420, [&] { return CodesEnd(s, u"01") && WordEnds(s, u"s"); })) {
    if (VerbAfterNoun(t)) return true;
  }
  if (TypedRow(
          t, 1421,
          [](const State& st) {
            return CodesEnd(st, u"01") && WordEnds(st, u"s") && !st.token(1).empty();
          },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 1))
    return true;
  s.PumpEvents();
  if (TypedRow(
          t, 1422, [](const State& st) { return CodesEnd(st, u"61"); }, kAsNoun, Finish::kLeave,
          Accept::kNoun, 0) ||
      TypedRow(
          t, 1423,
          [](const State& st) { return CodesEnd(st, u"01") && st.PreviousPluralFlag > 0; },
          kAsVerb, Finish::kLeave, Accept::kVerb, 0))
    return true;
  if (auto act1424 = Rule(s, kProc, 1424, [&] {
        return CodesEnd(s, u"05") && WordEnds(s, u"s") && s.mark(-1) == kMarkNumeral;
      })) {
    if (Plural(s, kAsNoun, Accept::kNoun, 1)) return t.End(Finish::kLeave);
  }
  if (const RuleScope acts1425(s); acts1425.When(
          (Rule(s, kProc, 1425, [&] { return CodesEnd(s, u"9001") && WordEnds(s, u"s"); }) ||
           Rule(s, kProc, 1426, [&] { return CodesEnd(s, u"27") && WordEnds(s, u"s"); })) &&
          Plural(s, kAsNoun, Accept::kNoun, 1)))
    return t.End(Finish::kLeave);
  return false;
}

}  // namespace kelvor::entag
