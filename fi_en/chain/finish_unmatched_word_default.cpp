// The default form of a Finnish word that no rule of the list completed.
#include "core/ustr.h"
#include "fi_en/chain/finish_unmatched_word_steps.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

// The default steps are numbered from 101, after the last rules.
constexpr const char* kProc = "FinishUnmatchedWord";

// Pending words that take no article before the word: pronouns and
// possessives, and the forms of "be", "would" and "have" that a Finnish
// form brings with it.
constexpr std::u16string_view kPronounsAndPossessives =
    u" i you we they he she it my your our their his her its ";
constexpr std::u16string_view kVerbPendingWords[] = {u"to be",    u"was",        u"would",
                                                     u"would be", u"would have", u"were"};

bool IsVerbPendingWord(std::u16string_view pending) {
  for (std::u16string_view w : kVerbPendingWords) {
    if (pending == w) return true;
  }
  return false;
}

// The text between the pending words and the word: " " before a capital (a
// name, a number or a sign) and after pending words that take no article,
// " the " otherwise.
std::u16string Joint(State& s) {
  std::u16string joint = BeginsWithCapital(Cur(s)) ? u" " : u" the ";
  if (auto act103 = Rule(s, kProc, 103, [&] {
        const std::u16string& p = s.PendingWord;
        return EndsWith(p, u"being") || IsVerbPendingWord(p) || Contains(p, u" ") ||
               IsEntryOf(kPronounsAndPossessives, p) || s.CurrentClass == kClassVerb;
      })) {
    joint = u" ";
  }
  return joint;
}

// A pending phrase whose first word opens the previous slot ("in the house"
// and "in front of"): the phrase replaces that word, and the current word
// joins the slot. True when it did.
bool JoinRepeatedPendingPhrase(State& s) {
  const long n = FirstBlank(s.PendingWord);
  const RuleScope acts104(s);
  if (!Rule(s, kProc, 104, [&] {
        return n > 0 && s.TargetIndex > 2 && !CodesEnd(s, u"03") &&
               s.PendingWord != u"to be" && !StartsWith(s.slot(-2), u"to be ") &&
               Left(s.slot(-2), n) == Left(s.PendingWord, n);
      })) {
    return false;
  }
  std::u16string rest = Mid(s.slot(-2), n + 1);
  if (StartsWith(rest, u"the ")) rest = Mid(rest, 5);
  s.setSlot(-2, s.PendingWord + u" " + rest + s.slot(-1) + Cur(s));
  s.TargetIndex -= 2;
  return true;
}

}  // namespace

std::u16string DefaultClassCode(int current_class) {
  if (current_class == kClassName) return u"01";
  return ClassCodeOf(current_class);
}

void GiveDefaultForm(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] { return s.PluralFlag > 0; })) PluraliseEnglishNoun(s);
  if (auto act102 = Rule(s, kProc, 102, [&] { return s.VerbForm > 0; })) {
    ConjugateEnglishVerb(s);
    if (s.VerbForm == 1) SetMarkRel(s, 0, kMarkPastTense);
    if (s.VerbForm >= 2) SetMarkRel(s, 0, kMarkPastParticiple);
  }
  std::u16string joint = Joint(s);
  if (JoinRepeatedPendingPhrase(s)) return;
  if (auto act105 = Rule(s, kProc, 105, [&] { return EndingInList(u" uus yys ", s.Headword, 3); })) {
    // An abstract noun in -uus/-yys takes no article.
    joint = u" ";
  }
  if (auto act106 = Rule(s, kProc, 106, [&] { return !s.PendingWord.empty(); })) {
    SetCur(s, s.PendingWord + joint + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
  }
  if (auto act107 = Rule(s, kProc, 107, [&] { return s.genitive(0) > 0; })) SetMarkRel(s, 0, kMarkGenitive);
  AppendCode(s, DefaultClassCode(s.CurrentClass));
}

}  // namespace kelvor
