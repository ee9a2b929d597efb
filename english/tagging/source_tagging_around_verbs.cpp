// The first series of context rules for a word that neither its form nor a
// plain lookup settled: nouns after verbs, genitives, numbers and possessive
// determiners, subjects before "be"/"have"/modal verbs, verbs before object
// pronouns and after modal verbs, participles and modifiers after a verb,
// simple pasts in -d and split infinitives.
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// A plural noun, kept with its number.
bool PluralNoun(State& s, int cut, std::u16string_view suffix = u"") {
  if (!LookUpAs(s, kAsNoun, Accept::kNoun, cut, suffix)) return false;
  s.PluralFlag = 1;
  return true;
}

// The subject before a verb of being, having or a modal verb: the word, then
// its -s, -es and -ies stems.
bool SubjectNoun(State& s) {
  return LookUpAs(s, kAsNoun, Accept::kNoun) || PluralNoun(s, 1) || PluralNoun(s, 2) ||
         PluralNoun(s, 3, u"y");
}

// The word after a verb: a passive participle, a modifier or a noun.
bool AfterVerb(State& s) {
  if (WordEnds(s, u"d") && LookUpAs(s, kAsVerb, Accept::kVerb, 1)) {
    s.VerbForm = 3;
    return true;
  }
  return LookUpAs(s, kAsModifier, Accept::kModifier) || LookUpAs(s, kAsNoun, Accept::kNoun);
}

}  // namespace

bool FirstSeriesRules(Tagging& t) {
  State& s = t.s;
  t.answer = Finish::kGoOn;
  s.setTypedWord(s.token(0));
  t.SavedKey = s.LookupKey;
  if (TypedRow(
          t, 1202, [](const State& st) { return CodesEnd(st, u"03"); }, kAsNoun, Finish::kGoOn,
          Accept::kNoun, 0))
    return true;
  if (const RuleScope acts1203(s); acts1203.When(
          (Rule(s, kProc, 1203,
                [&] {
                  return CodesEnd(s, u"01") && WordEnds(s, u"s") && EndsWith(s.token(-2), u"'s");
                }) ||
           Rule(s, kProc, 1204, [&] { return CodesEnd(s, u"9101") && WordEnds(s, u"s"); }) ||
           Rule(s, kProc, 1205, [&] { return CodesEnd(s, u"88") && WordEnds(s, u"s"); }) ||
           Rule(s, kProc, 1206,
                [&] {
                  return WordEnds(s, u"s") && s.TargetIndex > 1 && NumericValue(s.token(-2)) > 0;
                })) &&
          PluralNoun(s, 1)))
    return true;
  if (TypedRow(
          t, 1207, [](const State& st) { return st.token(2) == u"will"; }, kAsNoun, Finish::kGoOn,
          Accept::kNoun, 0) ||
      TypedRow(
          t, 1208,
          [](const State& st) { return BeginsWithCapital(st.TypedWord) && st.SourceIndex > 2; },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0) ||
      TypedRow(
          t, 1209,
          [](const State& st) {
            return st.SourceIndex > 2 &&
                   InWordList(u" my your our their his her its ", st.token(-2));
          },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0) ||
      TypedRow(
          t, 1210,
          [](const State& st) { return InWordList(u" me you us them him her it ", st.token(2)); },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0))
    return true;
  if (auto act1211 = Rule(s, kProc, 1211, [&] {
        return InWordList(u" is are am was were must could would should has have had ",
                          s.token(2)) &&
               !WordEnds(s, u"d");
      })) {
    if (SubjectNoun(s)) return true;
  }
  if (TypedRow(
          t, 1212,
          [](const State& st) {
            return st.SourceIndex > 4 && InWordList(u" must can could would should ", st.token(-4));
          },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0))
    return true;
  if (auto act1213 = Rule(s, kProc, 1213, [&] { return CodesEnd(s, u"03"); })) {
    if (AfterVerb(s)) return true;
  }
  if (TypedRow(
          t, 1214,
          [](const State& st) { return CodesEnd(st, u"0390") && st.token(-2) == u"to"; },
          kAsVerb, Finish::kGoOn, Accept::kAny, 0) ||
      TypedRow(
          t, 1215, [](const State& st) { return CodesEnd(st, u"05"); }, kAsNoun, Finish::kGoOn,
          Accept::kNoun, 0) ||
      TypedRow(
          t, 1216,
          [](const State& st) { return CodesEnd(st, u"95") || CodesEnd(st, u"9588"); },
          kAsModifier, Finish::kGoOn, Accept::kModifier, 0))
    return true;
  if (auto act1217 = Rule(s, kProc, 1217, [&] { return WordEnds(s, u"ies"); })) {
    if (PluralNoun(s, 3, u"y")) return true;
  }
  if (TypedRow(
          t, 1218,
          [](const State& st) {
            return CodesEnd(st, u"9001") && !st.TypedWord.empty() &&
                   LowerChar(st.TypedWord[0]) == st.TypedWord[0] && BeginsWithCapital(st.token(-2));
          },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0))
    return true;
  if (auto act1219 = Rule(s, kProc, 1219, [&] { return CodesEnd(s, u"6101") && WordEnds(s, u"ing"); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 3)) {
      s.IngFormFlag = 1;
      return true;
    }
  }
  if (TypedRow(
          t, 1220,
          [](const State& st) { return CodesEnd(st, u"0590") && st.slot(-1) == u"to"; },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
      TypedRow(
          t, 1221,
          [](const State& st) {
            return CodesEnd(st, u"88") && InWordList(u" a an the ", st.token(2)) &&
                   st.token(-2) == u"that";
          },
          kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
      TypedRow(
          t, 1222, [](const State& st) { return CodesEnd(st, u"90") && WordEnds(st, u"ing"); },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0) ||
      TypedRow(
          t, 1223,
          [](const State& st) { return CodesEnd(st, u"01") && st.mark(-1) == kMarkGenitive; },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0) ||
      TypedRow(
          t, 1224,
          [](const State& st) {
            return CodesEnd(st, u"01") && !WordEnds(st, u"d") && st.token(-2) == u"and";
          },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0))
    return true;
  if (auto act1225 = Rule(s, kProc, 1225, [&] { return WordEnds(s, u"d"); })) {
    if (LookUpAs(s, kAsVerb)) {
      s.VerbForm = 1;
      return true;
    }
  }
  if (TypedRow(
          t, 1226,
          [](const State& st) {
            return CodesEnd(st, u"01") && st.PreviousPluralFlag == 0 && !WordEnds(st, u"s") &&
                   !WordEnds(st, u"d") && st.token(-2) == st.PreviousHeadword;
          },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0))
    return true;
  if (auto act1227 = Rule(s, kProc, 1227, [&] {
        return CodesEnd(s, u"88") && s.PreviousClass == kClassModifier && WordEnds(s, u"s");
      })) {
    if (PluralNoun(s, 1)) return true;
  }
  return TypedRow(
             t, 1228,
             [](const State& st) {
               return CodesEnd(st, u"9001") && st.slot(-3) == u"to" &&
                      EndsWith(st.token(-2), u"ly");
             },
             kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
         TypedRow(
             t, 1229,
             [](const State& st) {
               return st.SourceIndex > 4 && st.token(-4) == u"will" &&
                      EndsWith(st.token(-2), u"ly");
             },
             kAsVerb, Finish::kGoOn, Accept::kVerb, 0);
}

}  // namespace kelvor::entag
