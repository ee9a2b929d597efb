// Noun or verb readings from the neighbouring words: nouns before "will" and
// "of" and after articles, verbs after subject pronouns and "to", -s words as
// plural nouns or verbs by the codes before them, "pro-" words; then the
// source rewrites of "Bill(s)" and a plural possessive with a separate
// apostrophe.
#include "core/word_list.h"
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// The noun that is also a given name, in the sense the rules give it.
constexpr std::u16string_view kBill = u"Bill";
constexpr std::u16string_view kBills = u"Bills";

// After a subject pronoun, English or already Finnish.
bool AfterSubjectPronoun(const State& s) {
  const auto holds = [](auto&& test) { return InRange(test); };
  return holds([&] { return InWordList(u" i you we they he she it ", LowerCased(s.token(-2))); }) ||
         holds([&] { return InWordList(u" minä sinä me he hän se ", LowerCased(s.token(-2))); }) ||
         holds([&] {
           const std::u16string tail = Lower(Right(s.slot(-1), 5));
           return tail == u" minä" || tail == u" sinä";
         }) ||
         holds([&] { return LowerIs(Right(s.slot(-1), 3), u" me"); });
}

// A "pro-" word: the rest of the word as a modifier or noun, "-mielinen".
bool ProWord(Tagging& t) {
  State& s = t.s;
  s.LookupKey = Mid(s.LookupKey, 5);
  if (LookUpAs(s, kAsModifier, Accept::kModifier) || LookUpAs(s, kAsNoun, Accept::kNoun)) {
    s.setSlot(0, s.slot(0) + u"-mielinen");
    return t.End(Finish::kLeave);
  }
  return false;
}

bool FlagTwoPlural(Tagging& t) {
  t.s.PluralFlag = 1;
  return t.End(Finish::kLeave);
}

}  // namespace

bool NeighbourRules(Tagging& t) {
  State& s = t.s;
  if (TypedRow(
          t, 1701, [](const State& st) { return st.token(2) == u"will"; }, kAsNoun, Finish::kLeave,
          Accept::kNoun, 0))
    return true;
  if (auto act1702 = Rule(s, kProc, 1702,
           [&] { return s.SourceIndex > 2 && InWordList(u" a an the ", LowerCased(s.token(-2))); })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun) || LookUpAs(s, kAsModifier, Accept::kModifier))
      return t.End(Finish::kLeave);
  }
  if (auto act1703 = Rule(s, kProc, 1703, [&] { return StartsWith(s.LookupKey, u"pro-"); })) {
    if (ProWord(t)) return true;
  }
  if (TypedRow(
          t, 1704, [](const State& st) { return st.token(2) == u"of"; }, kAsNoun, Finish::kLeave,
          Accept::kNoun, 0))
    return true;
  if (auto act1705 = Rule(s, kProc, 1705, [&] { return s.SourceIndex > 2 && AfterSubjectPronoun(s); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kLeave);
  }
  if (TypedRow(
          t, 1706,
          [](const State& st) {
            return WordEnds(st, u"s") && st.token(1) == u" " &&
                   InWordList(st.NumberWords, st.token(2));
          },
          kAsVerb, Finish::kLeave, Accept::kVerb, 0))
    return true;
  if (auto act1707 = Rule(s, kProc, 1707,
           [&] { return CodesEnd(s, u"0108") && InWordList(u" that which ", s.token(-2)); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return FlagTwoPlural(t);
  }
  if (TypedRow(
          t, 1708, [](const State& st) { return CodesEnd(st, u"0101"); }, kAsVerb,
          Finish::kLeave, Accept::kVerb, 0))
    return true;
  if (auto act1709 = Rule(s, kProc, 1709, [&] {
        return CodesEnd(s, u"01") && WordEnds(s, u"s") && s.PreviousPluralFlag == 0 &&
               InWordList(s.CasePrepositions, s.token(2));
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return FlagTwoPlural(t);
  }
  if (TypedRow(
          t, 1710,
          [](const State& st) { return CodesEnd(st, u"950590") && st.slot(-1) == u"to"; },
          kAsVerb, Finish::kLeave, Accept::kVerb, 0))
    return true;
  if (auto act1711 = Rule(s, kProc, 1711, [&] {
        return CodesEnd(s, u"0501") && WordEnds(s, u"s") && s.mark(-3) == kMarkNumeral;
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return FlagTwoPlural(t);
  }
  if (auto act1712 = Rule(s, kProc, 1712, [&] { return CodesEnd(s, u"88") && WordEnds(s, u"s"); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 1)) return FlagTwoPlural(t);
  }
  if (auto act1713 = Rule(s, kProc, 1713, [&] {
        return CodesEnd(s, u"01") && WordEnds(s, u"s") && s.PreviousPluralFlag == 0 &&
               !s.token(-2).empty() && UpperChar(s.token(-2)[0]) == s.token(-2)[0];
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return FlagTwoPlural(t);
  }
  if (auto act1714 = Rule(s, kProc, 1714, [&] {
        return CodesEnd(s, u"01") && WordEnds(s, u"s") && InWordList(u" are were ", s.token(2));
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun, 1)) return FlagTwoPlural(t);
    s.LookupKey = t.SavedKey;
  }
  if (TypedRow(
          t, 1715,
          [](const State& st) {
            return CodesEnd(st, u"9801") && EndsWith(st.token(-2), u"ing");
          },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0))
    return true;
  if (auto act1716 = Rule(s, kProc, 1716, [&] { return CodesEnd(s, u"01") && WordEnds(s, u"s"); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 1)) return FlagTwoPlural(t);
    s.LookupKey = t.SavedKey;
  }
  if (TypedRow(
          t, 1717,
          [](const State& st) { return CodesEnd(st, u"0590") && st.slot(-1) == u"to"; },
          kAsVerb, Finish::kLeave, Accept::kVerb, 0))
    return true;
  // "Bill" in a text about laws is a legislative proposal.
  if (auto act1718 = Rule(s, kProc, 1718, [&] { return s.token(0) == kBill; })) {
    s.LookupKey = u"legislative proposal";
    s.setToken(0, s.LookupKey);
  }
  if (auto act1719 = Rule(s, kProc, 1719, [&] { return s.token(0) == kBills; })) {
    s.LookupKey = u"legislative proposal";
    s.setToken(0, s.LookupKey);
    s.PluralFlag = 1;
  }
  if (auto act1720 = Rule(s, kProc, 1720, [&] { return s.token(1) == u"' "; })) {
    s.LookupKey += u"'";
    s.setToken(1, u" ");
    s.setToken(0, s.LookupKey);
    SetMarkAt(s, s.TargetIndex + 1, kMarkGenitive);
  }
  return false;
}

}  // namespace kelvor::entag
