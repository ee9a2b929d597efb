// The word itself rather than its context: possessive forms, a plain lookup
// accepted when the entry has one reading, function words classed without a
// lookup, irregular participles, a few fixed words, an article passed over;
// then prepositions, fixed phrases and source rewrites, the plain lookup of
// function words and past forms, and the last -ing rules.
#include "core/word_list.h"
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// A capitalised two-letter given name that is also an English word.
constexpr std::u16string_view kShortName = u"Ed";

// The index line of an entry with one reading ends right after its first
// class code.
bool SingleReading(std::u16string_view readings) {
  const long colon = Find(readings, u":");
  return colon > 0 && Len(readings) == colon + 1;
}

// What the plain lookup found, before it was taken back.
struct TakenBackLookup {
  bool found = false;
  int cls = 0;
  std::u16string readings;
};

// The fixed words; true when one of them finished the word.
bool FixedWords(Tagging& t) {
  State& s = t.s;
  s.LookupKey = Lower(s.token(0));
  if (auto act1110 = Rule(s, kProc, 1110, [&] { return s.LookupKey == u"watch" && s.TargetIndex == 0; })) {
    AppendWord(s, u"katsoa", kClassVerb);
    s.Headword = s.token(0);
    return true;
  }
  if (auto act111002 = Rule(s, kProc, 111002, [&] { return s.LookupKey == u"struck"; })) {
    AppendWord(s, u"iskeä", kClassVerb);
    s.VerbForm = 1;
    s.Headword = s.token(0);
    return t.End(Finish::kLeave);
  }
  if (auto act111003 = Rule(s, kProc, 111003, [&] { return s.LookupKey == u"scared"; })) {
    AppendWord(s, u"peloissaan", kClassPhrase);
    return true;
  }
  if (auto act111004 = Rule(s, kProc, 111004, [&] { return s.TypedWord == u"wearing"; })) {
    AppendWord(s, u"yllään", kClassPhrase);
    return true;
  }
  if (auto act111005 = Rule(s, kProc, 111005, [&] { return s.TypedWord == kShortName; })) {
    AppendWord(s, s.TypedWord, kClassName);
    return true;
  }
  if (auto act111006 = Rule(s, kProc, 111006, [&] { return s.TypedWord == u"of"; })) {
    AppendWord(s, s.LookupKey, kClassOf);
    return true;
  }
  return false;
}

}  // namespace

bool PossessiveAndFixedWordRules(Tagging& t) {
  State& s = t.s;
  if (auto act1101 = Rule(s, kProc, 1101, [&] { return WordEnds(s, u"'s"); })) {
    if (LookUpAs(s, kAsNoun, Accept::kAny, 2)) {
      s.setGenitive(0, 1);
      return true;
    }
  }
  if (auto act1102 = Rule(s, kProc, 1102, [&] { return WordEnds(s, u"s'"); })) {
    if (LookUpAs(s, kAsNoun, Accept::kAny, 2)) {
      s.setGenitive(0, 1);
      s.PluralFlag = 1;
      return true;
    }
  }
  // The plain lookup: an entry of one reading is taken at once; any other
  // result is taken back while the function words are classed, and decided
  // again afterwards.
  TakenBackLookup candidate;
  {
    Trial plain(s);
    s.FoundFlag = 0;
    LookUpWord(s, 0, u"");
    candidate.readings = s.SavedEntryLine;
    if (auto act1103 = Rule(s, kProc, 1103, [&] { return s.FoundFlag > 0 && SingleReading(candidate.readings); }))
      return true;
    candidate.found = s.FoundFlag > 0;
    candidate.cls = s.CurrentClass;
    if (candidate.found) plain.Undo();
  }
  if (auto act1104 = Rule(s, kProc, 1104, [&] { return InWordList(s.CasePrepositions, s.LookupKey); })) {
    AppendWord(s, s.LookupKey, kClassPendingPreposition);
    return true;
  }
  for (const auto& [rule, list, cls] :
       {std::tuple{1105, u" i you we they he she it ", kClassSubjectPronoun},
        std::tuple{1106, u" my your our their his her its ", kClassPossessive}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, list = list] { return InWordList(list, s.LookupKey); })) {
      AppendWord(s, s.LookupKey, cls);
      return true;
    }
  }
  LemmatiseIrregularVerb(s, t.IrregularVerbForm);
  if (auto act1107 = Rule(s, kProc, 1107, [&] { return t.IrregularVerbForm > 0; })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return true;
  }
  const RuleScope acts1108(s);
  // A word that can be a verb, with no case preposition after it, is left to
  // the context rules; so is any other candidate below class 8.
  const bool verb_without_preposition = Rule(s, kProc, 1108, [&] {
    return candidate.found && Contains(candidate.readings, u":3") &&
           !InWordList(s.CasePrepositions, s.token(2));
  });
  if (auto act1109 = Rule(s, kProc, 1109,
           [&] { return !verb_without_preposition && candidate.found && candidate.cls > 7; })) {
    if (LookUpPlain(s)) return true;
  }
  if (FixedWords(t)) return true;
  // An article gives no slot: the word after it is analysed in its place.
  if (auto act1111 = Rule(s, kProc, 1111, [&] {
        return InWordList(u" a an the A An The ", s.LookupKey) && !s.token(2).empty();
      })) {
    s.SourceIndex += 2;
    s.LookupKey = Lower(s.token(0));
  }
  if (auto act1112 = Rule(s, kProc, 1112, [&] { return WordEnds(s, u"'s"); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 2);
    s.setGenitive(1, 1);
  }
  if (auto act1113 = Rule(s, kProc, 1113, [&] { return WordEnds(s, u"'"); })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 1);
    s.setGenitive(1, 1);
    s.PluralFlag = 1;
  }
  return false;
}

}  // namespace kelvor::entag
