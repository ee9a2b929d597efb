// The -ing form of the English verb in the current slot.
#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_form_tables.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

using namespace wordforms;

namespace {

// A past form or participle of the irregular-verb list that is no base form
// there ("stuck", "fought", not "found", "bid"): the dictionary gave the
// verb in that form, and it takes no -ing.
bool IsIrregularPastOnly(const State& s, const std::u16string& word) {
  const IrregularVerbTable& verbs = s.IrregularVerbList;
  return (verbs.FindPastForm(word) > 0 || verbs.FindParticiple(word) > 0) &&
         verbs.FindBaseForm(word) == 0;
}

constexpr const char* kProc = "MakeIngForm";

constexpr std::u16string_view kLongVowels = u" aa ee ii oo uu yy ää öö ";
constexpr char16_t kHyphenJoinWords[] =
    u" extremely all almost over next already still also again after yet under above ";
constexpr char16_t kUnchangedWords[] =
    u" have has had be was been is are am can cannot can't could couldn't would wouldn't"
    u" should shouldn't will won't must ";

// The hyphen join: the previous slot and the verb become one word there, and
// the joined slot is the current one (all + encompass: all-encompass).
void JoinWithPreviousSlot(State& s) {
  s.setSlot(-2, s.slot(-2) + u"-" + S(s));
  s.TargetIndex -= 2;
  DropLastCode(s);
}

// Steps run on every call, before the guard. True when the call is over.
bool IngOpeningSteps(State& s) {
  SetS(s, Lower(S(s)));
  if (FixedForm(s, kProc, 2, u"focus", u"focusing")) return true;
  if (auto act3 = Rule(s, kProc, 3, [&] { return StartsWith(S(s), u"have "); })) {
    SetS(s, ReplaceWholeWords(S(s), u"have ", u"having "));
    return true;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return BeginsWithCapital(S(s)); })) {
    s.CurrentClass = kClassNoun;
    s.IngFormFlag = 0;
    return true;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return s.TargetIndex > 2 && s.slot(-2) == u"can"; })) {
    s.CurrentClass = kClassPhrase;
    return true;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return s.TargetIndex > 2 && LastLettersIn(kLongVowels, s.token(0), 2) &&
               InWordList(kHyphenJoinWords, LowerCased(s.slot(-2)));
      })) {
    JoinWithPreviousSlot(s);
  }
  return false;
}

bool IngContextSteps(State& s) {
  if (auto act7 = Rule(s, kProc, 7, [&] {
        long p = Find(S(s), u" ");
        return p > 0 && Contains(s.AuxiliaryWords, u" " + Left(S(s), p));
      })) {
    return true;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return BeginsWithCapital(S(s)); })) return true;
  if (auto act9 = Rule(s, kProc, 9, [&] { return CodesEnd(s, u"8801") && s.slot(-4) == u"and"; })) {
    s.PreviousPluralFlag = 1;
  }
  if (FixedForm(s, kProc, 10, u"to be", u"being")) return true;
  if (auto act11 = Rule(s, kProc, 11, [&] { return s.token(0) == u"tilata"; })) return true;
  if (auto act12 = Rule(s, kProc, 12,
           [&] { return s.TargetIndex > 2 && s.PluralFlag == 1 && s.slot(-2) == u"such"; })) {
    s.setSlot(-2, u"this is how");
  }
  return false;
}

// Words that keep their form, and the whole-slot forms.
bool IngFixedForms(State& s) {
  if (auto act14 = Rule(s, kProc, 14, [&] { return s.VerbForm > 0; })) return true;
  if (auto act15 = Rule(s, kProc, 15, [&] { return s.CurrentClass != kClassVerb; })) return true;
  if (auto act16 = Rule(s, kProc, 16, [&] {
        const std::u16string t = S(s);
        return StartsWith(t, u"is ") || StartsWith(t, u"are ") || StartsWith(t, u"was ") ||
               StartsWith(t, u"were ");
      })) {
    return true;
  }
  if (auto act17 = Rule(s, kProc, 17, [&] { return InWordList(kUnchangedWords, S(s)); })) return true;
  if (auto act18 = Rule(s, kProc, 18, [&] { return EndsWith(S(s), u"ine"); })) {
    SetS(s, DropLast(S(s), 1) + u"ing");
    return true;
  }
  if (FixedForm(s, kProc, 19, u"open", u"opening")) return true;
  if (auto act20 = Rule(s, kProc, 20, [&] { return StartsWith(S(s), u"open "); })) {
    SetS(s, ReplaceWholeWords(S(s), u"open ", u"opening "));
    return true;
  }
  if (auto act21 = Rule(s, kProc, 21, [&] { return StartsWith(S(s), u"be "); })) {
    SetS(s, u"being " + DropFirst(S(s), 3));
    return true;
  }
  return false;
}

constexpr FormPair kFixedIngForms[] = {
    {u"control", u"controlling"},
    {u"forget", u"forgetting"},
    {u"visit", u"visiting"},
    {u"do", u"doing"},
    {u"go", u"going"},
    {u"die", u"dying"},
    {u"run", u"running"},
};

bool IngFixedVerbs(State& s) {
  for (const FormPair& f : kFixedIngForms) {
    if (FixedForm(s, kProc, 22, f.from, f.to)) return true;
  }
  return Rule(s, kProc, 23, [&] { return Len(S(s)) < 3; });
}

// The ending on the first word of the slot; the words after it follow
// unchanged (give up: giving up).
void IngRegularFormation(State& s) {
  std::u16string word = Trim(S(s));
  std::u16string tail;
  if (long p = Find(word, u" "); p > 0) {
    tail = Mid(word, p);
    word = Left(word, p - 1);
  }
  // Not among the steps: a verb the dictionary already gave in the third
  // person takes the ending on its base form ("goesing" otherwise).
  if (auto act90002 = Rule(s, kProc, 90002, [&] { return HasThirdPersonEnding(word); }))
    word = ThirdPersonBase(word);
  // Not among the steps: a word that is no verb (a pronoun, a modal), or a
  // verb the dictionary already gave in a past form, keeps it: the steps
  // would write non-words ("youing", "maying", "associateding", "tooking").
  // An irregular past is the verb's own base form where the Finnish headword
  // is an infinitive ("kairata": "bore", "sahata": "saw"), so it takes -ing.
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return IsNoVerbWord(word) || IsModalVerb(word) || HasRegularPastEnding(word) ||
               IsDictionaryPastForm(word) ||
               (IsIrregularPastOnly(s, word) && !EndingInList(u" a \u00e4 ", Lower(s.Headword), 1));
      }))
    return;
  // Not among the steps: spellings the steps below misspell, from the word-form table ("Hän on toteuttamassa suunnitelmaa." gave "He is fulfiling a plan.", now "He is fulfilling a plan.").
  const TableVerbForms* table = LookUpTableVerb(word);
  if (auto act90003 = Rule(s, kProc, 90003, [&] { return table != nullptr && !table->ing.empty(); })) {
    SetS(s, std::u16string(table->ing) + tail);
    return;
  }
  if (auto act25 = Rule(s, kProc, 25, [&] { return IsOneSyllableCvc(word); })) word += word.back();
  s.PumpEvents();
  // Not among the steps: a verb in -ie takes -ying, where the steps write "lieing"
  // ("Hän makaa sängyssä.": "He is lieing in the bed."; with it "He is lying in the bed.").
  if (auto act90004 = Rule(s, kProc, 90004, [&] { return EndsWith(word, u"ie") && Len(word) >= 3; })) {
    SetS(s, DropLast(word, 2) + u"ying" + tail);  // lie: lying
    return;
  }
  if (auto act27 = Rule(s, kProc, 27, [&] {
        return Contains(u" bcdfghjklmnpqrstuvwxyz", CharAt(word, Len(word) - 1)) &&
               Right(word, 1) == u"e";
      })) {
    SetS(s, DropLast(word, 1) + u"ing" + tail);
    return;
  }
  if (auto act28 = Rule(s, kProc, 28, [&] { return IsStressedOnLastSyllable(word); })) word += word.back();
  SetS(s, word + u"ing" + tail);
}

}  // namespace

void MakeIngForm(State& s) {
  if (IngOpeningSteps(s) || IngContextSteps(s)) return;
  if (auto act13 = Rule(s, kProc, 13, [&] { return s.SourceIndex == s.IngFormedPosition; })) return;
  s.IngFormedPosition = s.SourceIndex;
  if (const RuleScope rule_acts(s); rule_acts.When(IngFixedForms(s) || IngFixedVerbs(s))) return;
  IngRegularFormation(s);
}

}  // namespace kelvor
