// The second series of context rules: verbs after plural subjects and
// pronouns, -s plurals after genitives, modifiers and auxiliaries, readings
// at the start of a sentence and after articles and possessives, -ing forms
// before "of" or a determiner, relative clauses, and the plurals in -men
// and -ves.
#include "core/word_list.h"
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// A modifier, else a noun, each taken only with its own class.
bool ModifierThenNoun(State& s) {
  return LookUpAs(s, kAsModifier, Accept::kModifier) || LookUpAs(s, kAsNoun, Accept::kNoun);
}

bool AfterArticle(const State& s) {
  return s.SourceIndex > 2 && InWordList(u" a an the A An The ", s.token(-2));
}

}  // namespace

bool SecondSeriesRules(Tagging& t) {
  State& s = t.s;
  if (TypedRow(
          t, 1301,
          [](const State& st) { return CodesEnd(st, u"01") && st.PreviousPluralFlag > 0; },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0))
    return true;
  if (auto act1302 = Rule(s, kProc, 1302,
           [&] { return CodesEnd(s, u"90") && WordEnds(s, u"s") && s.token(-1) != u" "; })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 1)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act1303 = Rule(s, kProc, 1303, [&] {
        return CodesEnd(s, u"01") && WordEnds(s, u"s") && s.mark(-1) == kMarkGenitive;
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (TypedRow(
          t, 1304,
          [](const State& st) {
            return CodesEnd(st, u"01") && st.PreviousClass == kClassModifier &&
                   WordEnds(st, u"s");
          },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0))
    return true;
  if (auto act1305 = Rule(s, kProc, 1305, [&] { return CodesEnd(s, u"95") && WordEnds(s, u"s"); })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun, 1)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (const RuleScope acts1306(s); acts1306.When(
          Rule(s, kProc, 1306, [&] { return s.TargetIndex == 0; }) || Rule(s, kProc, 1307, [&] {
            return CodesEnd(s, u"08") && EndsWith(s.token(-2), u"ing") &&
                   EndsWith(s.slot(-1), u"massa");
          }))) {
    if (ModifierThenNoun(s)) return true;
  }
  if (TypedRow(
          t, 1308, [](const State& st) { return st.token(2) == u"of" && WordEnds(st, u"ing"); },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0))
    return true;
  if (auto act1309 = Rule(s, kProc, 1309, [&] {
        return WordEnds(s, u"ing") &&
               InWordList(u" a an the my your our their his her its ", s.token(2));
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 3)) {
      s.IngFormFlag = 1;
      return true;
    }
  }
  if (auto act1310 = Rule(s, kProc, 1310,
           [&] { return CodesEnd(s, u"01") && EndsWith(s.token(-2), u"'s"); })) {
    if (ModifierThenNoun(s)) return true;
  }
  if (TypedRow(
          t, 1311,
          [](const State& st) {
            return CodesEnd(st, u"90") && InWordList(u" a an the ", st.token(2)) &&
                   st.slot(-1) == u"to";
          },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0))
    return true;
  if (auto act1312 = Rule(s, kProc, 1312, [&] {
        return s.CodeString == u"01" && s.PreviousPluralFlag == 0 && WordEnds(s, u"s");
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 1) || LookUpAs(s, kAsVerb, Accept::kVerb, 2) ||
        LookUpAs(s, kAsVerb, Accept::kVerb, 3, u"y")) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act1313 = Rule(s, kProc, 1313, [&] {
        return CodesEnd(s, u"01") && WordEnds(s, u"s") &&
               (s.token(2) == u"about" || InWordList(s.CasePrepositions, s.token(2)));
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act1314 = Rule(s, kProc, 1314, [&] { return AfterArticle(s); })) {
    if (ModifierThenNoun(s)) return true;
  }
  if (TypedRow(
          t, 1315, [](const State& st) { return CodesEnd(st, u"9533"); }, kAsNoun,
          Finish::kGoOn, Accept::kNoun, 0) ||
      TypedRow(
          t, 1316,
          [](const State& st) {
            return !st.TypedWord.empty() && LowerChar(st.TypedWord[0]) == st.TypedWord[0] &&
                   st.TargetIndex > 2 && EndsWith(st.slot(-1), u" ja") &&
                   BeginsWithCapital(st.slot(-1));
          },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
      TypedRow(
          t, 1317,
          [](const State& st) {
            return CodesEnd(st, u"01") && FindCode(st, u"03") == 0 && WordEnds(st, u"s");
          },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0))
    return true;
  if (auto act1318 = Rule(s, kProc, 1318, [&] { return AfterArticle(s); })) {
    if (ModifierThenNoun(s)) return true;
  }
  if (auto act1319 = Rule(s, kProc, 1319, [&] { return CodesEnd(s, u"01") && WordEnds(s, u"ing"); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 3)) {
      RelativeClause(s);
      return true;
    }
  }
  if (TypedRow(
          t, 1320, [](const State& st) { return WordEnds(st, u"ly"); }, kAsModifier, Finish::kGoOn,
          Accept::kModifier, 0) ||
      TypedRow(
          t, 1321, [](const State& st) { return CodesEnd(st, u"29"); }, kAsVerb, Finish::kGoOn,
          Accept::kVerb, 0) ||
      TypedRow(
          t, 1322,
          [](const State& st) { return CodesEnd(st, u"0190") && st.slot(-1) == u"to"; },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
      TypedRow(
          t, 1323, [](const State& st) { return CodesEnd(st, u"91"); }, kAsNoun, Finish::kGoOn,
          Accept::kNoun, 0) ||
      TypedRow(
          t, 1324,
          [](const State& st) {
            return CodesEnd(st, u"01") && WordEnds(st, u"s") && st.mark(-1) == kNoMark;
          },
          kAsVerb, Finish::kGoOn, Accept::kAny, 0) ||
      TypedRow(
          t, 1325,
          [](const State& st) {
            return CodesEnd(st, u"8890") && st.slot(-1) == u"to" &&
                   st.mark(-3) == kMarkPreposition;
          },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0))
    return true;
  // The plurals in -men and -ves.
  if (auto act1326 = Rule(s, kProc, 1326, [&] { return WordEnds(s, u"men"); })) {
    if (LookUpPlain(s, Accept::kNoun, 3, u"man")) {
      s.PluralFlag = 1;
      return true;
    }
  }
  for (const int rule : {1327, 1328}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, rule] { return WordEnds(s, u"ves"); })) {
      const bool found = rule == 1327 ? LookUpAs(s, kAsVerb, Accept::kVerb, 1)
                                      : LookUpPlain(s, Accept::kNoun, 3, u"f");
      if (found) {
        s.PluralFlag = 1;
        return true;
      }
    }
  }
  return false;
}

}  // namespace kelvor::entag
