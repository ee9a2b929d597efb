// Capitalised Finnish words and names that neither the lookup nor the
// word-form analyser found: names that are also common words, abbreviations
// handed to the abbreviation handler, a few clock and participle phrases and
// fixed tokens. One ordered, first-match list; an answer is one new slot.
#include "core/ustr.h"
#include "finnish/word_handlers/personal_names.h"
#include "finnish/word_handlers/proper_name_steps.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"

namespace kelvor {

namespace {

using proper::Answer;
using proper::Extras;
using proper::StepOn;

constexpr const char* kProc = "TranslateProperName";

// A whole key with its translation, its class and what else the answer
// sets.
struct KeyAnswer {
  int rule;
  const char16_t* key;
  const char16_t* answer;
  int word_class;
  Extras extras;
};

// Answers the first row whose key is the lookup key. True when one did.
template <std::size_t N>
bool AnswerFirstKey(State& s, const KeyAnswer (&rows)[N]) {
  return RunRuleRows(
             s, kProc, rows, [&](const KeyAnswer& k) { return s.LookupKey == k.key; },
             [&](const KeyAnswer& k) {
               Answer(s, k.answer, k.word_class, k.extras);
               return true;
             }) != nullptr;
}

std::u16string TitleCase(std::u16string_view word) {
  return Upper(Left(word, 1)) + Lower(Mid(word, 2));
}

// Whole-token tests on the word as typed.
bool WholeTokenRules(State& s) {
  static constexpr TranslationRow kTokens[] = {
      {10101, names::kTokenSurname, names::kTokenSurname, kClassName},
      {10102, u"koske", u"touch", kClassVerb},
      {10103, u"IT", u"IT", kClassName},
      {10104, u"PM", u"PM", kClassName},
      {10105, u"öiden", u"nights", kClassGenitiveEntry}};
  if (RunRuleRows(
          s, kProc, kTokens, [&](const TranslationRow& t) { return s.TypedWord == t.looks_for; },
          [&](const TranslationRow& t) {
            Answer(s, t.writes, t.word_class);
            return true;
          }))
    return true;
  if (auto act102 = Rule(s, kProc, 102, [&] { return s.TypedWord == u"US"; })) {
    s.setTypedWord(u"United States");
    s.setToken(0, u"United States");
    s.LookupKey = u"united states";
  }
  if (auto act103 = Rule(s, kProc, 103, [&] {
        const std::u16string second = CharAt(s.TypedWord, 2);
        return second == Upper(second);
      })) {
    s.FoundFlag = 0;
    ExpandAbbreviation(s);
    if (s.FoundFlag > 0) return true;
  }
  if (auto act104 = Rule(s, kProc, 104, [&] { return s.LookupKey == u"tammi" && s.token(1) == u"- "; })) {
    s.LookupKey = u"tammikuu";
    s.setToken(0, u"tammikuu");
  }
  static constexpr KeyAnswer kFighters[] = {
      {10501, u"f-16-hävittäjään", u"F16 fighter plane", kClassNoun, Extras{.pending = u"to"}},
      {10502, u"f-16-hävittäjän", u"F16 fighter plane", kClassNoun, Extras{.genitive = true}},
      {10503, u"f-16-hävittäjä", u"F16 fighter plane", kClassNoun, Extras{}},
  };
  if (AnswerFirstKey(s, kFighters)) return true;
  if (auto act106 = Rule(s, kProc, 106, [&] { return Contains(s.tokenRefRel(0), u":"); })) {
    s.FoundFlag = 0;
    ExpandAbbreviation(s);
    if (s.FoundFlag > 0) return true;
  }
  return false;
}

// Capitalised words that stay names.
bool NameRules(State& s) {
  const std::u16string& typed = s.TypedWord;
  if (auto act201 = Rule(s, kProc, 201, [&] { return InWordList(names::kNounSurname1, typed); })) {
    Answer(s, TitleCase(typed), kClassName);
    return true;
  }
  if (auto act202 = Rule(s, kProc, 202, [&] { return InWordList(names::kNounSurname2, typed); })) {
    Answer(s, TitleCase(typed), kClassName);
    return true;
  }
  if (auto act203 = Rule(s, kProc, 203, [&] { return InWordList(names::kNounFemaleName, typed); })) {
    Answer(s, TitleCase(typed), kClassName);
    return true;
  }
  if (auto act204 = Rule(s, kProc, 204, [&] { return typed == u"Maan" && s.TargetIndex > 1; })) {
    Answer(s, u"Earth", kClassName, Extras{.genitive = true});
    return true;
  }
  if (auto act205 = Rule(s, kProc, 205, [&] { return s.token(0) == names::kVerbSurname && s.SourceIndex > 2; })) {
    Answer(s, s.token(0), kClassName);
    return true;
  }
  if (auto act206 = Rule(s, kProc, 206, [&] { return s.token(0) == u"Lataa" && s.SourceIndex == 1; })) {
    Answer(s, u"load", kClassVerb);
    return true;
  }
  if (auto act207 = Rule(s, kProc, 207, [&] { return s.LookupKey == u"seyn"; })) {
    Answer(s, u"SEY", kClassName, Extras{.genitive = true});
    return true;
  }
  if (auto act208 = Rule(s, kProc, 208, [&] { return s.LookupKey == names::kThreeLetterNameKey; })) {
    Answer(s, s.LookupKey, kClassName);
    return true;
  }
  if (auto act209 = Rule(s, kProc, 209, [&] { return s.LookupKey == names::kTwoLetterNameKey; })) {
    Answer(s, s.LookupKey, kClassName);
    return true;
  }
  if (auto act210 = Rule(s, kProc, 210, [&] { return s.LookupKey == u"olevien"; })) StepOn(s);
  if (auto act211 = Rule(s, kProc, 211,
           [&] { return s.SourceIndex > 2 && InWordList(names::kInnerNames, typed); })) {
    Answer(s, typed, kClassName);
    return true;
  }
  return false;
}

// Clock phrases, ":een" numbers and participles that end the first group.
bool FirstGroupRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return s.TypedWord == u"kello" && NumericValue(s.token(2)) > 0 && s.token(4) == u"alkaen";
      })) {
    s.setToken(4, u"");
    Answer(s, u"starting", kClassPhrase);
    return true;
  }
  if (auto act302 = Rule(s, kProc, 302, [&] { return s.TypedWord == u"kello" && s.token(2) == u"puoli"; })) {
    StepOn(s);
  }
  if (auto act303 = Rule(s, kProc, 303, [&] { return EndsWith(s.LookupKey, u":een"); })) {
    s.LookupKey = ReplaceAll(s.LookupKey, u":een", u"");
    Answer(s, s.LookupKey, kClassModifier, Extras{.pending = u"to"});
    return true;
  }
  if (auto act304 = Rule(s, kProc, 304, [&] {
        if (!InWordList(u" vaa vää ", Right(s.LookupKey, 3)) || s.TargetIndex != 0) return false;
        LookUpWord(s, 1, u"");
        return s.FoundFlag > 0;
      })) {
    return true;
  }
  if (auto act305 = Rule(s, kProc, 305, [&] { return s.LookupKey == u"tuo" && !s.token(1).empty(); })) {
    Answer(s, u"bring", kClassVerb, Extras{.plural = true});
    return true;
  }
  if (auto act306 = Rule(s, kProc, 306, [&] { return s.LookupKey == u"olevasta" && s.token(1) == u" "; })) {
    StepOn(s);
    s.PendingWord.clear();
  }
  return false;
}

// Whole keys answered before the main list.
bool WholeKeyRules(State& s) {
  static constexpr KeyAnswer kKeys[] = {
      {10801, u"cnn", u"CNN", kClassName, {}},
      {10802, u"uhkaa", u"threaten", kClassVerb, Extras{.plural = true}},
      {10803, u"aa-liike", u"alcoholics anonymous association", kClassName, {}},
      {10804, u"tullut", u"come", kClassVerb, Extras{.past_participle = true}},
      {10805, u"sd", u"SD", kClassName, {}},
  };
  if (AnswerFirstKey(s, kKeys)) return true;
  return false;
}

// The first rules of the main list.
bool MainListRules(State& s) {
  if (auto act307 = Rule(s, kProc, 307, [&] { return s.token(0) == names::kAdverbMaleName; })) {
    Answer(s, s.token(0), kClassName);
    return true;
  }
  if (auto act308 = Rule(s, kProc, 308, [&] { return s.token(0) == u"Sakon"; })) {
    Answer(s, u"Sako", kClassName, Extras{.genitive = true});
    return true;
  }
  if (auto act309 = Rule(s, kProc, 309, [&] { return s.LookupKey == u"ry"; })) {
    Answer(s, u"ry", kClassName);
    return true;
  }
  if (auto act310 = Rule(s, kProc, 310, [&] {
        const std::u16string previous = s.token(-2);
        return s.LookupKey == u"liput" && s.SourceIndex > 2 && NumericValue(previous) == 0 &&
               !previous.empty() && Left(previous, 1) == Upper(Left(previous, 1));
      })) {
    Answer(s, u"flag", kClassNoun, Extras{.plural = true});
    return true;
  }
  return false;
}

}  // namespace

void TranslateProperName(State& s) {
  if (WholeTokenRules(s)) return;
  if (NameRules(s)) return;
  if (FirstGroupRules(s)) return;
  if (WholeKeyRules(s)) return;
  if (MainListRules(s)) return;
  proper::MainListLaterRules(s);
}

}  // namespace kelvor
