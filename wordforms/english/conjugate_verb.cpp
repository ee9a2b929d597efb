// The simple past and past participle of the English verb in the current
// slot, with the auxiliaries before it adjusted.
//
// Rule numbers: entry rules 1 to 7, special verbs and contexts 101 to 113 and
// 201 to 247 (conjugate_verb_irregular_contexts.cpp), late rules 301 to 315, formation
// 401 to 411.
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/conjugate_verb_steps.h"
#include "wordforms/english/word_form_tables.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

using namespace wordforms;

namespace {

constexpr const char* kProc = kConjugate;

bool VerbEntryRules(State& s) {
  if (auto act1 = Rule(s, kProc, 1, [&] { return s.SourceIndex == s.LastVerbPosition; })) return true;
  s.LastVerbPosition = s.SourceIndex;
  s.LastVerbForm = s.VerbForm;
  if (auto act2 = Rule(s, kProc, 2, [&] { return s.PendingWord == s.TrackedPossessive; })) {
    s.CurrentClass = kClassVerb;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return s.CurrentClass == kClassModifier; })) {
    s.CurrentClass = kClassVerb;
    s.VerbForm = 2;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return s.PendingWord == u"when"; })) s.VerbForm = 1;
  SetS(s, Trim(S(s)));
  if (auto act6 = Rule(s, kProc, 6,
           [&] { return s.TargetIndex > 2 && s.VerbForm == 3 && !StartsWith(S(s), u"be "); })) {
    // it has made: it has been made
    for (std::u16string_view aux : {u" had", u" has", u" have"}) {
      if (EndsWith(s.slot(-2), aux)) s.setSlot(-2, s.slot(-2) + u" been");
    }
  }
  if (auto act7 = Rule(s, kProc, 7, [&] {
        return !CodesEnd(s, u"95") && StartsWith(S(s), u"be ") && s.PreviousPluralFlag == 0;
      })) {
    SetS(s, ReplaceWholeWords(S(s), u"be ", u"was "));
    return true;
  }
  return false;
}

// "I don't" some word slots back becomes "I didn't" for a Finnish negative
// past; a verb between them stops the walk.
bool DidntWalk(State& s) {
  for (int k = s.TargetIndex - 2; k >= 1; k -= 2) {
    if (GetCodeAt(s, k) == u"03") return false;
    if (EndsWith(s.slotAt(k), u" don't")) {
      s.setSlotAt(k, DropLast(s.slotAt(k), 5) + u"didn't");
      s.VerbForm = 0;
      return true;
    }
  }
  return false;
}

// A form of "be" and the form of "have" that replaces it in a perfect.
struct BeToHave {
  std::u16string_view be;
  std::u16string_view have;
};
constexpr BeToHave kBeToHave[] = {
    {u"am", u"have"},
    {u"are", u"have"},
    {u"is", u"has"},
    {u"I am", u"I have"},
    {u"you are", u"you have"},
    {u"we are", u"we have"},
    {u"they are", u"they have"},
    {u"he is", u"he has"},
    {u"she is", u"she has"},
    {u"it is", u"it has"},
    {u"I am not", u"I have not"},
    {u"you are not", u"you have not"},
    {u"we are not", u"we have not"},
    {u"they are not", u"they have not"},
    {u"he is not", u"he has not"},
    {u"she is not", u"she has not"},
    {u"it is not", u"it has not"},
    {u"I'm not", u"I haven't"},
    {u"you're not", u"you haven't"},
    {u"we're not", u"we haven't"},
    {u"they're not", u"they haven't"},
    {u"he's not", u"he hasn't"},
    {u"she's not", u"she hasn't"},
    {u"it's not", u"it hasn't"},
};

// The "have" form of a "be" form, "" when the text is none of them.
std::u16string_view HaveFormOf(std::u16string_view be) {
  for (const BeToHave& row : kBeToHave) {
    if (row.be == be) return row.have;
  }
  return {};
}

// The auxiliary "be" one or two word slots back, coded as an auxiliary and
// not cut off by punctuation, becomes "have" (he is: he has).
void BeToHaveWalk(State& s) {
  for (int k = s.TargetIndex - 2; k >= s.TargetIndex - 4 && k >= 1; k -= 2) {
    if (!TrimView(s.slotAt(k + 1)).empty()) return;
    std::u16string_view have = HaveFormOf(s.slotAt(k));
    if (!have.empty() && GetCodeAt(s, k) == u"95") {
      s.setSlotAt(k, have);
      return;
    }
  }
}

bool VerbPerfectAgreement(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return s.TargetIndex > 2 && s.VerbForm == 2 &&
               LastLettersIn(u" nut nyt eet ", s.token(0), 3);
      })) {
    if (DidntWalk(s)) return true;
  }
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return s.TargetIndex > 2 && s.token(-2) == u"eivät" && Right(s.token(0), 3) == u"eet" &&
               s.slot(-2) == u"don't";
      })) {
    s.setSlot(-2, u"haven't");
  }
  if (auto act30202 = Rule(s, kProc, 30202, [&] {
        return s.TargetIndex > 2 && s.token(-2) == u"ovat" && Right(s.LookupKey, 3) == u"eet" &&
               s.slot(-2) == u"are";
      })) {
    s.setSlot(-2, u"have");
  }
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return (s.VerbForm == 2 || s.VerbForm == 3) && s.TargetIndex > 4 &&
               LastLettersIn(u" lut lyt eet sut syt nut nyt ", s.token(0), 3) &&
               !CodesEnd(s, u"41");
      })) {
    BeToHaveWalk(s);
  }
  if (auto act304 = Rule(s, kProc, 304, [&] { return s.TargetIndex > 2 && Contains(s.slot(-2), u" and "); })) {
    s.PluralSubjectFlag = 1;
  }
  return false;
}

bool VerbUnchangedSlots(State& s) {
  const std::u16string t = S(s);
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return StartsWith(t, u"was ") || StartsWith(t, u"were ") || t == u"was" || t == u"were";
      })) {
    return true;
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return InWordList(
            u" can cannot can't could couldn't would wouldn't should shouldn't will won't must ", t);
      })) {
    return true;
  }
  if (auto act307 = Rule(s, kProc, 307, [&] { return Contains(t, u"'") && !HasBlank(t); })) return true;
  if (auto act308 = Rule(s, kProc, 308, [&] { return t == u"be"; })) {
    SetS(s, s.PluralSubjectFlag > 0 ? u"were" : u"was");
    return true;
  }
  if (auto act309 = Rule(s, kProc, 309, [&] { return StartsWith(t, u"has "); })) {
    SetS(s, u"had" + DropFirst(t, 3));
    return true;
  }
  if (auto act310 = Rule(s, kProc, 310, [&] { return StartsWith(t, u"\\"); })) return true;
  if (auto act311 = Rule(s, kProc, 311, [&] { return StartsWith(t, u"to "); })) return true;
  return Rule(s, kProc, 312,
              [&] { return StartsWith(t, u"will ") && Len(t) > 8 && !StartsWith(t, u"will be "); });
}

constexpr FormPair kLateFixedForms[] = {
    {u"visit", u"visited"}, {u"forecast", u"forecasted"}, {u"equip", u"equipped"},
    {u"has to", u"had to"}, {u"born", u"born"},
};

bool VerbLateFixedForms(State& s) {
  if (auto act313 = Rule(s, kProc, 313, [&] { return StartsWith(S(s), u"go "); })) {
    SetS(s, (s.VerbForm == 1 ? u"went " : u"gone ") + DropFirst(S(s), 3));
    return true;
  }
  for (const FormPair& f : kLateFixedForms) {
    if (FixedForm(s, kProc, 314, f.from, f.to)) return true;
  }
  if (auto act31402 = Rule(s, kProc, 31402, [&] { return S(s) == u"saw" && StartsWith(s.token(0), u"sah"); })) {
    SetS(s, u"sawn");
    return true;
  }
  if (auto act315 = Rule(s, kProc, 315,
           [&] { return s.SourceIndex > 2 && s.TargetIndex > 2 && s.slot(-2) == u"will"; })) {
    s.setSlot(-2, u"will be");
  }
  return false;
}

// The past and participle of an irregular verb, "" when the list lacks it.
struct IrregularForms {
  std::u16string past;
  std::u16string participle;
};
bool FindIrregularVerb(const State& s, std::u16string_view base, IrregularForms& out) {
  const std::u16string& list = s.IrregularVerbList;
  long p = s.IrregularVerbList.FindBaseForm(Lower(base));
  if (p == 0) return false;
  long past_start = p + Len(base) + 2;
  long comma = Find(list, u",", past_start);
  if (comma == 0) return false;
  long end = Find(list, u"%", comma + 1);
  if (end == 0) return false;
  out.past = Mid(list, past_start, comma - past_start);
  out.participle = Mid(list, comma + 1, end - comma - 1);
  return true;
}

void VerbRegularEd(State& s, std::u16string word, const std::u16string& tail) {
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return EndsWith(word, u"ol") && !IsVowel(CharAt(word, Len(word) - 2).c_str()[0]);
      })) {
    SetS(s, word + word.back() + u"ed" + tail);  // patrol: patrolled
    return;
  }
  const RuleScope acts90601(s);
  // Departs from the rule below for a capitalised verb, whose capital first
  // vowel that rule reads as a consonant ("Avasin ikkunan." gave "I openned
  // the window.", now "I opened the window."): the word is tested in lower
  // case ("Stop": "Stopped").
  const bool in_lower_case = Rule(s, kProc, 90601, [&] { return Lower(word) != word; });
  if (auto act405 = Rule(s, kProc, 405, [&] { return IsOneSyllableCvc(in_lower_case ? Lower(word) : word); })) {
    SetS(s, word + word.back() + u"ed" + tail);  // stop: stopped
    return;
  }
  // A three-letter word ending in a letter that the rule above never doubles
  // still doubles it before "ed" (rev: revved).
  const std::u16string x = Len(word) >= 3 ? Right(word, 3).substr(0, 1) : std::u16string();
  const std::u16string y = Len(word) >= 2 ? Right(word, 2).substr(0, 1) : std::u16string();
  const std::u16string z = Right(word, 1);
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return Len(word) == 3 && !Contains(u"aeiou", x) && Contains(u"aeiou", y) &&
               !Contains(u"aeiouxwr", z) && z != u"y";
      })) {
    word += word.back();
  }
  if (auto act407 = Rule(s, kProc, 407, [&] { return IsStressedOnLastSyllable(word); })) {
    SetS(s, word + word.back() + u"ed" + tail);  // admit: admitted
    return;
  }
  if (auto act408 = Rule(s, kProc, 408, [&] { return z == u"e"; })) {
    SetS(s, word + u"d" + tail);
    return;
  }
  if (auto act409 = Rule(s, kProc, 409, [&] { return Len(y) == 1 && !Contains(u"aeiou", y) && z == u"y"; })) {
    SetS(s, DropLast(word, 1) + u"ied" + tail);
    return;
  }
  SetS(s, word + u"ed" + tail);
}

void VerbFormation(State& s) {
  std::u16string word = S(s);
  std::u16string tail;
  if (long p = Find(word, u" "); p > 0) {
    tail = Mid(word, p);
    word = Left(word, p - 1);
    if (auto act401 = Rule(s, kProc, 401,
             [&] { return InWordList(s.AuxiliaryWords, word) || EndsInDigit(word); })) {
      return;
    }
  }
  // A verb the dictionary already gave with the third-person ending is
  // conjugated from its base: "Chisu palasi" gave "returnsed" without it.
  if (auto act90002 = Rule(s, kProc, 90002, [&] { return HasThirdPersonEnding(word); })) word = ThirdPersonBase(word);
  // A word that is no verb ("not", "him", "it"), which a rule may hand to the
  // builder, keeps its form: "Se ei liity asiaan." gave "It notted attach to
  // the matter." (now "It not attach ...", the "does" still missing).
  if (auto act90003 = Rule(s, kProc, 90003, [&] { return IsNoVerbWord(word); })) return;
  if (auto act402 = Rule(s, kProc, 402, [&] { return word == u"visit"; })) {
    SetS(s, u"visited" + tail);
    return;
  }
  IrregularForms forms;
  if (auto act403 = Rule(s, kProc, 403, [&] { return FindIrregularVerb(s, word, forms); })) {
    std::u16string form = word;
    if (s.VerbForm == 1) form = forms.past;
    if (s.VerbForm == 2 || s.VerbForm == 3) form = forms.participle;
    if (S(s) == u"knit") form = u"knitted";
    SetS(s, form + tail);
    return;
  }
  // A verb the dictionary already gave in a past form ("revealed",
  // "associated", "took") keeps it, where -ed went on after it: "Totuus
  // paljastui." gave "The truth revealeded." (now "The truth revealed.", the
  // passive still missing).
  if (auto act90004 = Rule(s, kProc, 90004, [&] { return HasRegularPastEnding(word) || IsDictionaryPastForm(word); }))
    return;
  const TableVerbForms* table = LookUpTableVerb(Lower(word));
  const std::u16string_view table_form = table == nullptr  ? std::u16string_view()
                                         : s.VerbForm == 1 ? table->past
                                                           : table->participle;
  // Spellings the -ed rules miss: "kyselyn toteutti" gave "Fulfiled" without it.
  if (auto act90005 = Rule(s, kProc, 90005, [&] { return !table_form.empty(); })) {
    SetS(s, std::u16string(table_form) + tail);
    return;
  }
  VerbRegularEd(s, word, tail);
}

}  // namespace

void ConjugateEnglishVerb(State& s) {
  if (VerbEntryRules(s) || VerbSpecialGroupA(s)) return;
  if (auto act200 = Rule(s, kProc, 200, [&] { return s.PendingWord == u"would" || s.PendingWord == u"let's"; })) {
    return;
  }
  if (const RuleScope rule_acts(s); rule_acts.When(VerbSpecialGroupB(s))) return;
  if (const RuleScope rule_acts_2(s);
      rule_acts_2.When(VerbPerfectAgreement(s) || VerbUnchangedSlots(s) || VerbLateFixedForms(s)))
    return;
  s.PumpEvents();
  VerbFormation(s);
}

}  // namespace kelvor
