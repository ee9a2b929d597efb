// Progressive, past and relative -ing and -ed forms: a form of "be" with its
// -ing verb as one slot, past tenses in -d, -ing verbs after a noun as
// relative clauses, Finnish auxiliaries before an -ing word, the -minen
// noun before an article, superlatives and possessives.
#include "english/tagging/source_tagging_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/finnish/degree_forms.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// One verb try of a series: the word as a verb with the given block cut and
// suffix, taken only as a verb.
struct VerbTry {
  int cut;
  std::u16string_view suffix;
};

// Tries in turn until one finds the verb; the key is set to `key` before
// each try when one is given.
bool VerbTries(State& s, std::initializer_list<VerbTry> tries,
               const std::u16string* key = nullptr) {
  for (const VerbTry& v : tries) {
    if (key != nullptr) s.LookupKey = *key;
    if (LookUpAs(s, kAsVerb, Accept::kVerb, v.cut, v.suffix)) return true;
  }
  return false;
}

}  // namespace

bool ProgressiveRules(Tagging& t) {
  State& s = t.s;
  if (auto act1501 = Rule(s, kProc, 1501, [&] {
        return InWordList(u" am is are was were ", s.LookupKey) && EndsWith(s.token(2), u"ing");
      })) {
    const std::u16string next = s.token(2);
    if (VerbTries(s, {{3, u""}, {4, u""}, {3, u"e"}}, &next)) {
      s.SourceIndex += 2;
      return true;
    }
    s.LookupKey = t.SavedKey;
  }
  s.PumpEvents();
  if (auto act1502 = Rule(s, kProc, 1502, [&] { return WordEnds(s, u"d"); })) {
    if (VerbTries(s, {{1, u""}, {2, u""}, {3, u""}, {3, u"e"}, {3, u"y"}})) {
      s.VerbForm = 1;
      return true;
    }
  }
  if (auto act1503 = Rule(s, kProc, 1503, [&] {
        return CodesEnd(s, u"01") && WordEnds(s, u"ing") && s.mark(-1) == kMarkPreposition;
      })) {
    if (VerbTries(s, {{3, u"e"}, {3, u""}, {4, u""}})) {
      RelativeClause(s);
      return true;
    }
  }
  if (auto act1504 = Rule(s, kProc, 1504, [&] { return CodesEnd(s, u"01") && WordEnds(s, u"ing"); })) {
    if (VerbTries(s, {{3, u""}, {4, u""}, {3, u"e"}})) {
      if (s.mark(-2) == kMarkPlural) {
        s.PluralFlag = 1;
      } else {
        RelativeClause(s);
      }
      return true;
    }
    s.LookupKey = t.SavedKey;
  }
  if (TypedRow(
          t, 1505,
          [](const State& st) {
            return WordEnds(st, u"ing") && InWordList(u" is are was were ", st.token(2));
          },
          kAsNoun, Finish::kGoOn, Accept::kNoun, 0))
    return true;
  // The Finnish perfect and conditional before an -ing word are auxiliaries.
  if (s.TargetIndex > 1 && WordEnds(s, u"ing")) {
    if (auto act1506 = Rule(s, kProc, 1506, [&] { return s.slot(-1) == u"on ollut"; })) {
      DropLastCode(s);
      AppendCode(s, u"95");
      s.setSlot(-1, u"on");
    }
    if (auto act150602 = Rule(s, kProc, 150602, [&] { return EndsWith(s.slot(-1), u"olisi"); })) {
      DropLastCode(s);
      AppendCode(s, u"95");
    }
  }
  if (auto act1507 = Rule(s, kProc, 1507, [&] { return CodesEnd(s, u"95") && WordEnds(s, u"ing"); })) {
    const std::u16string word = Lower(s.token(0));
    if (VerbTries(s, {{3, u""}, {4, u""}, {3, u"e"}}, &word)) {
      s.VerbForm = 2;
      return true;
    }
    s.LookupKey = word;
  }
  // The -minen noun before an article takes the elative ("juoksemista").
  if (auto act1508 = Rule(s, kProc, 1508, [&] {
        return WordEnds(s, u"ing") && InWordList(u" a an the ", s.token(2)) && s.token(1) == u" ";
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kVerbalNoun)) {
      const std::u16string ending = HasBackVowel(s.slot(0)) ? u"mista" : u"mistä";
      s.setSlot(0, ReplaceAll(s.slot(0), u"minen", ending));
      s.CurrentClass = kClassFinnishPostposition;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act1509 = Rule(s, kProc, 1509, [&] { return CodesEnd(s, u"90") && WordEnds(s, u"ing"); })) {
    if (LookUpAs(s, kAsModifier, Accept::kModifier) || LookUpAs(s, kAsNoun, Accept::kCommonNoun))
      return true;
  }
  if (TypedRow(
          t, 1510, [](const State& st) { return CodesEnd(st, u"05") && WordEnds(st, u"ing"); },
          kAsNoun, Finish::kGoOn, Accept::kAny, 0))
    return true;
  if (auto act1511 = Rule(s, kProc, 1511, [&] { return WordEnds(s, u"iest"); })) {
    if (LookUpPlain(s, Accept::kAny, 4, u"y")) {
      // An adjective takes the Finnish superlative ending: "the happiest
      // girl" gave the plain "onnellinen".
      if (auto act90003 = Rule(s, kProc, 90003, [&] { return s.CurrentClass == kClassModifier; }))
        SetCur(s, FinnishSuperlative(s, Cur(s)));
      return true;
    }
  }
  if (auto act1512 = Rule(s, kProc, 1512, [&] { return WordEnds(s, u"'s"); })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun, 2)) {
      s.setGenitive(0, 1);
      return t.End(Finish::kLeave);
    }
  }
  return TypedRow(
      t, 1513, [](const State& st) { return st.SourceIndex > 2 && EndsWith(st.token(-2), u"'s"); },
      kAsNoun, Finish::kLeave, Accept::kNoun, 0);
}

}  // namespace kelvor::entag
