// The word-sense choices of the second English-to-Finnish stage. The first
// half chooses senses by the translation, the headword and the words around
// it ("strike" among military words, "as", "with", "bill"); the second half
// gives the word its number, genitive and numeral marks, prepares following
// source words of set phrases, restores the source token as typed and makes
// the late choices ("milloin", "että", "it's"). No rule codes the word.
#include "en_fi/cascade/word_sense_choices.h"

#include <string_view>

#include "en_fi/cascade/stage2_early_support.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/en_fi_state.h"
#include "state/rule.h"

namespace kelvor {

namespace {

using namespace enfi;

constexpr const char* kProc = kWordSenseProc;

// English headwords after which "strike" is read as an attack.
constexpr char16_t kMilitaryWords[] =
    u" military army soldier plane war weapon bomb rocket drone ";

// Words of worry or concern, as typed; "over" or "about" after them is read
// as "from".
constexpr char16_t kConcernWords[] =
    u" concern concerns concerned concerning worry worries worried worrying ";

// Translations that fix the word's class.
struct ClassByTranslation {
  std::u16string_view translation;
  int word_class;
};
constexpr ClassByTranslation kClassByTranslation[] = {
    {u"oli", kClassAuxiliary},
    {u"kesken", kClassFinnishPostposition},
    {u"lopulla", kClassFinnishPostposition},
    {u"ansiosta", kClassFinnishPostposition},
    {u"tuloksena", kClassFinnishPostposition},
    {u"yksi", kClassModifier},
};

// The first character equals its lower-case form (an empty text does not).
bool BeginsLowerCase(std::u16string_view text) {
  return !text.empty() && LowerChar(text[0]) == text[0];
}

// Senses chosen by the translation, the headword and the neighbours. Returns
// true when a rule ended the choices for the word.
bool ChooseSenses(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [] { return true; })) MarkCurrent(s, kNoMark);
  if (auto act102 = Rule(s, kProc, 102, [] { return true; })) s.LastLookupClass = s.CurrentClass;
  if (auto act103 = Rule(s, kProc, 103, [&] { return s.CurrentClass == kClassName; }))
    s.CurrentClass = kClassNoun;
  if (auto act104 = Rule(s, kProc, 104, [] { return true; })) ReplaceCodes(s, kCodeFinnishModal, u"95");
  if (auto act105 = Rule(s, kProc, 105,
           [&] { return Cur(s) == u"of" && s.SourceIndex > 1 && s.token(-1) != u" "; }))
    SetCur(s, u"from");
  if (auto act106 = Rule(s, kProc, 106, [&] { return Cur(s) == u"at"; })) SetCur(s, u"on");
  // A capitalised word after a preposition and "... ja": the preposition goes.
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, u"9001") && BeginsWithCapital(s.TypedWord) &&
               EndsWith(s.slot(-2), u" ja") && BeginsLowerCase(s.slot(-2));
      })) {
    RecodeBack(s, 4, kCodeAbsorbed);
    s.setSlot(-4, u"");
    return true;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] { return IsEntryOf(kMilitaryWords, s.Headword); }))
    EnFi(s).MilitaryWordSeen = 1;
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return s.Headword == u"strike" && EnFi(s).MilitaryWordSeen > 0 && IsNounClass(s.CurrentClass);
      }))
    SetCur(s, u"isku");
  if (auto act110 = Rule(s, kProc, 110, [&] {
        return s.Headword == u"strike" && EnFi(s).MilitaryWordSeen > 0 && s.CurrentClass == kClassVerb;
      }))
    SetCur(s, u"iskeä");
  // "ovat" goes on as the auxiliary the verb-phrase rules know.
  if (auto act111 = Rule(s, kProc, 111, [&] { return Cur(s) == u"ovat"; })) {
    SetCur(s, u"are");
    s.CurrentClass = kClassAuxiliary;
  }
  if (auto act112 = Rule(s, kProc, 112, [&] { return CodesEnd(s, u"02"); })) RecodeBack(s, 2, u"01");
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 1;
      }))
    s.VerbForm = 1;
  if (auto act114 = Rule(s, kProc, 114, [&] { return LowerIs(Cur(s), u"he") && LowerIs(s.token(0), u"he"); }))
    SetCur(s, u"hän");
  // A capitalised name ending in "in" typed as it stands: its genitive.
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return SameLower(Cur(s), s.TypedWord) && BeginsWithCapital(s.TypedWord) &&
               EndsWith(Cur(s), u"in") && IsNounClass(s.CurrentClass);
      })) {
    SetCur(s, DropLast(Cur(s)));
    s.setGenitive(0, 1);
  }
  if (auto act116 = Rule(s, kProc, 116, [&] { return Cur(s) == u"eu"; })) SetCur(s, u"EU");
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"tulee olemaan";
      })) {
    s.setSlot(-2, u"is");
    RecodeBack(s, 2, u"95");
    s.VerbForm = 2;
  }
  if (auto act118 = Rule(s, kProc, 118, [&] {
        for (const ClassByTranslation& row : kClassByTranslation)
          if (Cur(s) == row.translation) return true;
        return false;
      })) {
    for (const ClassByTranslation& row : kClassByTranslation)
      if (Cur(s) == row.translation) s.CurrentClass = row.word_class;
  }
  // Added: after "is" and its kin, "as" + a word + "as" is the comparison of
  // equals, "yhtä ... kuin" ("as old as me": "yhtä vanha kuin minä"); both
  // were "kun". "as soon as", "as long as", "as far as" and "as well as" are
  // other constructions. The second "as" is made "kuin" as it comes in.
  if (auto act90801 = Rule(s, kProc, 90801, [&] {
        return Cur(s) == u"as" && s.token(1) == u" " && s.token(3) == u" " &&
               LowerIs(s.token(4), u"as") && BeginsLowerCase(s.token(2)) &&
               !IsEntryOf(u" soon long far well ", s.token(2));
      })) {
    s.CurrentClass = kClassPhrase;
    SetCur(s, u"yht\u00e4");
  }
  // "as" before a capitalised word: a placeholder the post-editor makes "kun".
  if (auto act119 = Rule(s, kProc, 119, [&] { return Cur(s) == u"as" && BeginsWithCapital(s.token(2)); })) {
    s.CurrentClass = kClassPhrase;
    SetCur(s, u"kxn");
  }
  if (auto act120 = Rule(s, kProc, 120, [&] { return Cur(s) == u"paine" && s.token(2) == u"on"; }))
    s.setToken(2, u"to");
  // "alussa" before a year or a number takes it into its slot.
  if (auto act121 = Rule(s, kProc, 121, [&] { return Cur(s) == u"alussa" && NumberAbove0(s.token(2)); })) {
    SetCur(s, s.token(2) + u" alussa");
    s.CurrentClass = kClassPhrase;
    s.SourceIndex += 2;
  }
  if (auto act122 = Rule(s, kProc, 122, [&] { return Cur(s) == u"koskee" && s.token(2) == u"about"; }))
    SetCur(s, u"huolia");
  if (auto act123 = Rule(s, kProc, 123, [&] { return Cur(s) == u"is" && s.TypedWord == u"on"; })) {
    SetCur(s, u"on");
    s.CurrentClass = kClassPendingPreposition;
  }
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return s.CurrentClass == kClassOther && IsEntryOf(u" lla llä sta stä ", Right(Cur(s), 3)) &&
               s.token(2) == u"of";
      }))
    s.CurrentClass = kClassNoun;
  if (auto act125 = Rule(s, kProc, 125, [&] { return Cur(s) == u"with" && s.TargetIndex > 2; })) {
    s.CurrentClass = kClassFinnishPostposition;
    SetCur(s, u"kanssa");
  }
  if (auto act126 = Rule(s, kProc, 126, [&] {
        return Cur(s) == u"lakki" && s.SourceIndex > 2 && IsEntryOf(u" a the ", LowerCased(s.token(-2)));
      }))
    SetCur(s, u"katto");
  if (auto act127 = Rule(s, kProc, 127, [&] { return IsEntryOf(u" ovat oli olivat ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act128 = Rule(s, kProc, 128, [&] { return Cur(s) == u"tasainen" && NumberAbove0(s.token(2)); })) {
    SetCur(s, u"jopa");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act129 = Rule(s, kProc, 129, [&] { return Cur(s) == u"päällä" && s.token(0) == u"on"; })) {
    SetCur(s, u"on");
    s.CurrentClass = kClassPendingPreposition;
  }
  if (auto act130 = Rule(s, kProc, 130, [&] { return Cur(s) == u"lasku" && s.token(0) == u"Bill"; }))
    SetCur(s, u"lakiehdotus");
  if (auto act131 = Rule(s, kProc, 131, [&] { return Cur(s) == u"as"; })) {
    SetCur(s, u"kun");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act132 = Rule(s, kProc, 132, [&] { return Cur(s) == u"ulkopuolinen"; })) {
    s.CurrentClass = kClassFinnishPostposition;
    SetCur(s, u"ulkona");
  }
  if (auto act133 = Rule(s, kProc, 133, [&] { return Cur(s) == u"katsoen"; }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act134 = Rule(s, kProc, 134, [&] { return s.token(0) == u"its"; })) {
    SetCur(s, u"sen");
    s.CurrentClass = kClassPossessive;
  }
  // "by the end of": the "of" is taken into the phrase.
  if (auto act135 = Rule(s, kProc, 135, [&] { return Cur(s) == u"loppuun mennessä"; })) {
    s.CurrentClass = kClassFinnishPostposition;
    if (InRange([&] { return s.token(2) == u"of"; })) s.SourceIndex += 2;
  }
  return false;
}

// Marks, flags, set phrases ahead and the late choices.
void MarkAndLateChoices(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] { return s.CurrentClass == kClassVerb && s.PluralFlag > 0; }))
    MarkCurrent(s, kMarkPlural);
  if (auto act202 = Rule(s, kProc, 202, [&] { return EndsWith(s.token(0), u"'s"); })) {
    s.setGenitive(0, 1);
    MarkCurrent(s, kMarkGenitive);
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return InWordList(s.NumberWords, s.TypedWord) && s.CurrentClass == kClassModifier;
      }))
    MarkCurrent(s, kMarkNumeral);
  if (auto act204 = Rule(s, kProc, 204,
           [&] { return IsEntryOf(kConcernWords, s.TypedWord) && s.token(2) == u"over"; }))
    s.setToken(2, u"from");
  if (auto act205 = Rule(s, kProc, 205,
           [&] { return IsEntryOf(kConcernWords, s.TypedWord) && s.token(2) == u"about"; }))
    s.setToken(2, u"from");
  if (auto act206 = Rule(s, kProc, 206, [&] { return !Contains(Cur(s), u" ") && s.CurrentClass == kClassOther; }))
    s.CurrentClass = kClassPhrase;
  if (auto act207 = Rule(s, kProc, 207, [] { return true; })) s.setToken(0, s.TypedWord);
  if (auto act208 = Rule(s, kProc, 208, [&] { return IsNounClass(s.CurrentClass) && s.CapitalisedWord > 0; }))
    s.setToken(0, UpperFirst(s.token(0)));
  if (auto act209 = Rule(s, kProc, 209, [&] { return s.CurrentClass == 0; })) s.CurrentClass = kClassNoun;
  if (auto act210 = Rule(s, kProc, 210,
           [&] { return Cur(s) == u"of" && s.CurrentClass == kClassPendingPreposition; }))
    s.CurrentClass = kClassOf;
  // "I will ...": the subject carries the future, "will" is not translated.
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return IsEntryOf(kEnglishSubjectPronouns, s.CurrentToken) && s.token(2) == u"will";
      }))
    s.SourceIndex += 2;
  if (auto act212 = Rule(s, kProc, 212, [&] { return Cur(s) == u"milloin" && SentenceIsNoQuestion(s); }))
    SetCur(s, u"kun");
  if (auto act213 = Rule(s, kProc, 213, [&] { return Cur(s) == u"että" && s.TargetIndex == 1; }))
    SetCur(s, u"se");
  if (auto act214 = Rule(s, kProc, 214, [&] { return Cur(s) == u"is" && s.CurrentToken == u"has"; }))
    SetCur(s, u"has");
  if (auto act215 = Rule(s, kProc, 215, [&] { return Cur(s) == u"are" && s.CurrentToken == u"has"; }))
    SetCur(s, u"have");
  if (auto act216 = Rule(s, kProc, 216, [&] { return IsEntryOf(u" oli olivat ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act217 = Rule(s, kProc, 217, [&] { return IsEntryOf(u" vastainen vastaisia ", Cur(s)); })) {
    SetCur(s, u"vasta");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act218 = Rule(s, kProc, 218, [&] { return Cur(s) == u"olisi"; })) s.CurrentClass = kClassConditionalBe;
  const RuleScope acts90901(s);
  // Departs from the next rule for the pronoun "I", which is typed with a
  // capital wherever it stands: after the first word its translation stays
  // in small letters ("jos Minulla oli" for "if I had").
  const bool pronoun_i_later =
      Rule(s, kProc, 90901, [&] { return s.TypedWord == u"I" && s.TargetIndex > 1; });
  if (auto act219 = !pronoun_i_later ? Rule(s, kProc, 219, [&] { return BeginsWithCapital(s.TypedWord); }) : RuleNotTried())
    CapitaliseCurrent(s);
  // A verb whose translation ends in "aa" or "ää" carries its number itself.
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return Contains(u"aaää", Right(Cur(s), 2)) && s.CurrentClass == kClassVerb &&
               s.PluralFlag == 1;
      }))
    s.PluralFlag = 0;
  if (auto act221 = Rule(s, kProc, 221,
           [&] { return EndsWith(s.TypedWord, u"'s") && IsNounClass(s.CurrentClass); }))
    s.setGenitive(0, 1);
  if (auto act222 = Rule(s, kProc, 222, [&] { return s.TypedWord == u"On" && Cur(s) == u"is"; })) {
    SetCur(s, u"on");
    s.CurrentClass = kClassVerb;
  }
  if (auto act223 = Rule(s, kProc, 223, [&] { return LowerIs(s.TypedWord, u"it's") && Cur(s) == u"se"; })) {
    SetCur(s, u"se on");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act224 = Rule(s, kProc, 224,
           [&] { return EndsWith(s.TypedWord, u"s'") && IsNounClass(s.CurrentClass); }))
    s.setGenitive(0, 1);
  if (auto act225 = Rule(s, kProc, 225, [&] { return Cur(s) == u"että" && s.token(2) == u"has"; }))
    SetCur(s, u"joka");
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return FindCode(s, u"95") > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 1;
      }))
    s.VerbForm = 2;
  if (auto act227 = Rule(s, kProc, 227,
           [&] { return InWordList(s.NumberWords, s.token(0)) && s.token(2) == u"of"; }))
    s.setToken(2, u"from");
  if (auto act228 = Rule(s, kProc, 228, [&] { return Cur(s) == u"yksi" && s.token(0) == u"of"; })) {
    SetCur(s, u"from");
    s.CurrentClass = kClassPendingPreposition;
  }
}

}  // namespace

void DisambiguateWords(State& s) {
  if (ChooseSenses(s)) return;
  MarkAndLateChoices(s);
}

}  // namespace kelvor
