// Capitalised names that are also common Finnish words, kept as names
// before the dictionary can translate them, and a few fixed tokens.
#include "core/ustr.h"
#include "finnish/word_handlers/personal_names.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "KeepPersonName";

void Answer(State& s, std::u16string_view text, int word_class, bool genitive = false) {
  s.FoundFlag = 1;
  s.appendSlot(text);
  s.CurrentClass = word_class;
  if (genitive) s.setGenitive(0, 1);
}

}  // namespace

void KeepPersonName(State& s) {
  const std::u16string& typed = s.TypedWord;
  const std::u16string token = s.tokenRefRel(0);
  if (auto act101 = Rule(s, kProc, 101, [&] { return InWordList(names::kCommonWordNames, typed); })) {
    return Answer(s, typed, kClassName);
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return typed == names::kPronounSurname && s.SourceIndex > 2 && s.token(-1) == u" ";
      })) {
    return Answer(s, typed, kClassName);
  }
  if (auto act103 = Rule(s, kProc, 103, [&] { return token == names::kGenitiveSurname; })) {
    return Answer(s, Left(token, Len(token) - 1), kClassName, true);
  }
  if (auto act104 = Rule(s, kProc, 104, [&] { return token == names::kHeadOfStateSurname; })) {
    return Answer(s, token, kClassName);
  }
  if (auto act105 = Rule(s, kProc, 105, [&] { return token == u"AP:n"; })) return Answer(s, u"AP", kClassName, true);
  if (auto act106 = Rule(s, kProc, 106, [&] { return token == u"Onet"; })) return Answer(s, u"Onet", kClassName);
  if (auto act107 = Rule(s, kProc, 107, [&] { return token == names::kMaleFirstName; })) {
    return Answer(s, token, kClassName);
  }
  if (auto act108 = Rule(s, kProc, 108, [&] { return token == names::kFemaleNounName && s.SourceIndex > 2; })) {
    return Answer(s, token, kClassName);
  }
  if (auto act109 = Rule(s, kProc, 109, [&] { return token == names::kMaleNounName; })) {
    return Answer(s, token, kClassName);
  }
  if (auto act110 = Rule(s, kProc, 110, [&] { return token == u"öksi"; })) return Answer(s, u"for the night", kClassOther);
  if (auto act111 = Rule(s, kProc, 111, [&] { return LowerIs(token, u"us's"); })) {
    return Answer(s, u"united states", kClassNoun, true);
  }
  if (auto act112 = Rule(s, kProc, 112, [&] { return token == u"Ankaran"; })) {
    return Answer(s, u"Ankara", kClassName, true);
  }
  // Comparatives: "isommille" is looked up as "isompi", "isommin" too.
  if (auto act113 = Rule(s, kProc, 113, [&] {
        if (!InWordList(u" mmille ", Right(s.LookupKey, 6))) return false;
        LookUpWord(s, 5, u"pi");
        return s.FoundFlag > 0;
      })) {
    s.PendingWord = u"to";
    return;
  }
  if (auto act114 = Rule(s, kProc, 114, [&] { return InWordList(u" mmin ", Right(s.LookupKey, 4)); })) {
    LookUpWord(s, 3, u"pi");
  }
}

}  // namespace kelvor
