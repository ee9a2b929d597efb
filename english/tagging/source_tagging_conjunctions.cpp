// Conjunctions, "Plains", readings by the source word before the word, and
// hyphenated words translated part by part; then the readings after adverbs,
// numbers, prepositions and auxiliaries.
#include "core/word_list.h"
#include "english/analyse_english_word_form.h"
#include "english/tagging/source_tagging_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// The adjective suffix for an English "-like", in the harmony of the word it
// follows.
std::u16string LikeSuffix(std::u16string_view word) {
  return HasBackVowel(word) ? u"mainen" : u"mäinen";
}

// The two parts of a hyphenated word looked up one by one and joined into one
// slot; nothing stays when the second part is found nowhere.
bool HyphenatedParts(Tagging& t) {
  State& s = t.s;
  if (LookUpPlain(s)) return true;
  if (WordEnds(s, u"s") && LookUpPlain(s, Accept::kAny, 1)) {
    s.PluralFlag = 1;
    return true;
  }
  Trial whole(s);
  t.SavedKey = s.LookupKey;
  s.LookupKey = Left(t.SavedKey, t.HyphenPosition - 1);
  if (!LookUpAs(s, kAsNoun)) AppendWord(s, Left(s.TypedWord, t.HyphenPosition - 1), s.CurrentClass);
  s.LookupKey = Right(t.SavedKey, Len(t.SavedKey) - t.HyphenPosition);
  s.FoundFlag = 0;
  if (s.LookupKey == u"like") {
    AppendWord(s, LikeSuffix(s.slot(0)), s.CurrentClass);
  } else {
    LookUpAs(s, kAsNoun);
    if (s.FoundFlag == 0) LookUpPlain(s);
    if (s.FoundFlag == 0) AnalyseEnglishWordForm(s);
  }
  if (s.FoundFlag > 0) {
    s.setSlot(-1, s.slot(-1) + u"-" + s.slot(0));
    s.TargetIndex -= 1;
    s.setGenitive(0, s.genitive(1));
    return true;
  }
  whole.Undo();
  s.LookupKey = Lower(s.token(0));
  return false;
}

}  // namespace

bool ConjunctionAndHyphenRules(Tagging& t) {
  State& s = t.s;
  if (s.SourceIndex > 2) {
    if (auto act701 = Rule(s, kProc, 701, [&] { return s.token(-2) == u"people"; })) s.PreviousPluralFlag = 1;
    for (const auto& [rule, word, text, cls] : {std::tuple{702, u"Plains", u"Plains", kClassNoun},
                                                std::tuple{703, u"and", u"ja", kClassPhrase},
                                                std::tuple{704, u"or", u"tai", kClassPhrase}}) {
      if (auto rule_act = Rule(s, kProc, rule, [&, word = word] { return s.token(0) == word; })) {
        AppendWord(s, text, cls);
        return true;
      }
    }
    if (auto act705 = Rule(s, kProc, 705, [&] { return InWordList(u" will ", LowerCased(s.token(-2))); })) {
      if (LookUpAs(s, kAsVerb)) return true;
    }
    if (auto act706 = Rule(s, kProc, 706, [&] { return InWordList(u" a an the ", LowerCased(s.token(-2))); })) {
      if (LookUpAs(s, kAsModifier) || LookUpAs(s, kAsNoun)) return true;
    }
    if (auto act707 = Rule(s, kProc, 707,
             [&] { return InWordList(u" i you we they he she it ", LowerCased(s.token(-2))); })) {
      if (LookUpAs(s, kAsVerb)) return true;
    }
    if (auto act708 = Rule(s, kProc, 708, [&] { return BeginsWithCapital(s.TypedWord); })) {
      if (LookUpAs(s, kAsNoun)) return true;
    }
  }
  t.HyphenPosition = static_cast<int>(Find(s.LookupKey, u"-"));
  if (auto act709 = Rule(s, kProc, 709, [&] { return t.HyphenPosition > 0; })) {
    if (HyphenatedParts(t)) return true;
  }
  return false;
}

bool AdverbAndNumberRules(Tagging& t) {
  State& s = t.s;
  if ((TypedRow(
           t, 801,
           [](const State& st) {
             return st.SourceIndex > 2 && st.PreviousClass == kClassModifier &&
                    EndsWith(st.token(-2), u"ly");
           },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 802,
           [](const State& st) {
             return CodesEnd(st, u"05") && EndsWith(st.slot(-1), u"sesti");
           },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 803, [](const State& st) { return CodesEnd(st, u"01") && !WordEnds(st, u"s"); },
           kAsNoun, Finish::kLeave, Accept::kAny, 0)))
    return true;
  if (const RuleScope acts804(s); acts804.When(
          Rule(s, kProc, 804,
               [&] {
                 return CodesEnd(s, u"05") && InWordList(s.NumberWords, LowerCased(s.slot(-1)));
               }) ||
          Rule(s, kProc, 805, [&] {
            return (CodesEnd(s, u"90") || CodesEnd(s, u"91")) && s.slot(-1) != u"to";
          }))) {
    if (LookUpAs(s, kAsModifier) || LookUpAs(s, kAsNoun)) return t.End(Finish::kLeave);
  }
  // A participle after "will be": the previous slot becomes the auxiliary.
  if (auto act806 = Rule(s, kProc, 806, [&] { return s.SourceIndex > 2 && s.token(-2) == u"will be"; })) {
    if (LookUpAs(s, kAsVerb)) {
      if (s.VerbForm > 0) {
        s.VerbForm = 2;
        SetCodeAt(s, s.TargetIndex - 2, u"95");
        s.setSlot(-2, u"on");
      }
      return t.End(Finish::kLeave);
    }
  }
  return (
      TypedRow(
          t, 807, [](const State& st) { return CodesEnd(st, u"11"); }, kAsNoun, Finish::kLeave,
          Accept::kAny, 0) ||
      TypedRow(
          t, 808,
          [](const State& st) {
            return CodesEnd(st, u"01") &&
                   (Contains(st.slot(-1), u" ja ") || Contains(st.slot(-1), u" tai "));
          },
          kAsVerb, Finish::kLeave, Accept::kVerb, 0) ||
      TypedRow(
          t, 809, [](const State& st) { return CodesEnd(st, u"90") && st.slot(-1) == u"as"; },
          kAsNoun, Finish::kLeave, Accept::kNoun, 0) ||
      TypedRow(
          t, 810,
          [](const State& st) { return CodesEnd(st, u"01") && st.PreviousPluralFlag > 0; },
          kAsVerb, Finish::kLeave, Accept::kVerb, 0) ||
      TypedRow(
          t, 811, [](const State& st) { return CodesEnd(st, u"01") && st.token(1) != u" "; },
          kAsNoun, Finish::kLeave, Accept::kNoun, 0) ||
      TypedRow(
          t, 812, [](const State& st) { return CodesEnd(st, u"03"); }, kAsNoun, Finish::kLeave,
          Accept::kNoun, 0) ||
      TypedRow(
          t, 813, [](const State& st) { return CodesEnd(st, u"61"); }, kAsNoun, Finish::kLeave,
          Accept::kNoun, 0) ||
      TypedRow(
          t, 814,
          [](const State& st) {
            return st.TargetIndex > 1 && InWordList(u" voi voisi pitäisi ", st.slot(-1));
          },
          kAsVerb, Finish::kGoOn, Accept::kAny, 0));
}

}  // namespace kelvor::entag
