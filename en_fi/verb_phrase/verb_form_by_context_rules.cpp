// The last verb rules: the past, participle or passive participle after a
// noun, the present stem of a verb marked plural, the third infinitive after
// "to", the conditional after "olisi", participles after "been", an
// auxiliary or "ole", the passive after "be", possession phrases as the
// perfect auxiliary, the present or past after other auxiliaries, and the
// perfect after a has/have/had slot or a headword ending in "been".
#include <string>
#include <string_view>

#include "en_fi/helpers/negative_questions.h"
#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/rule.h"

namespace kelvor::verbphrase {

namespace {

// A possession phrase before the verb, the form of "olla" that makes the
// perfect with it, and its number (1 singular, 2 plural participle).
struct PerfectPossession {
  std::u16string_view phrase;
  std::u16string_view auxiliary;
  int count;
};
constexpr PerfectPossession kPerfectPossessions[] = {
    {u"minulla on", u"olen", 1},   {u"sinulla on", u"olet", 1},   {u"meillä on", u"olemme", 2},
    {u"heillä on", u"he ovat", 2}, {u"hänellä on", u"hän on", 1}, {u"sillä on", u"se on", 1},
};

constexpr char16_t kHaveForms[] = u" has have had ";

// The verb in slot i follows the negation verb of "did not": the slot
// before it holds that verb, and the source words "did not" stand before
// the verb's words, at most four words back ("did not come home").
bool AfterDidNot(const State& s) {
  if (!CodesEnd(s, u"88") || !IsNegationVerb(s.slot(-2))) return false;
  for (int k = -2; k >= -8 && s.SourceIndex + k > 2; k -= 2) {
    if (!LowerIs(s.token(k), u"not")) continue;
    return LowerIs(s.token(k - 2), u"did");
  }
  return false;
}

}  // namespace

bool LastFormRules(State& s, VerbCall& c) {
  if (auto act901 = Rule(s, kProc, 901, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               !HasCode(s, u"95");
      })) {
    int form = 4;
    if (s.VerbForm == 1) {
      const std::u16string mark = s.mark(-2);
      if (mark == kNoMark) form = 2;
      if (mark == kMarkPlural || mark == kMarkPreposition) form = 3;
    }
    Conjugate(s, c, form);
    return Finish(s, c);
  }
  if (auto act902 = Rule(s, kProc, 902, [&] {
        return CodesEnd(s, kCodeAbsorbed) && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               !HasCode(s, u"95") && s.mark(-2) == kMarkPreposition;
      })) {
    Conjugate(s, c, 3);
    return Finish(s, c);
  }
  // Departs from the next rule for the negation verb of "would not" after a
  // noun: it stays "ei", where the stem of its persons ("e-": "en", "et")
  // left it a lost "e" ("Auto e käynnistyisi").
  if (auto act90085 = Rule(s, kProc, 90085, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag > 0 && Cur(s) == u"ei";
      }))
    return Finish(s, c);
  // Departs from 903 for a verb phrase after "did not", which takes the past participle as a verb alone does (124): "She didn't come home yesterday." gave "Hän ei tule kotiin eilen.", now "Hän ei tullut kotiin eilen.".
  if (auto act90004 = Rule(s, kProc, 90004, [&] {
        return s.CurrentClass == kClassVerb && s.PluralFlag > 0 && AfterDidNot(s);
      })) {
    BuildForm(s, c, IsPluralNegationVerb(s.slot(-2)) ? 5 : 4);
    return Finish(s, c);
  }
  if (auto act903 = Rule(s, kProc, 903, [&] { return s.CurrentClass == kClassVerb && s.PluralFlag > 0; })) {
    Conjugate(s, c, 1);
    return Finish(s, c);
  }
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return CodesEnd(s, u"90") && s.CurrentClass == kClassVerb && s.slot(-2) == u"to";
      })) {
    RebuildParadigm(s);
    c.ending = u"m" + LastChar(Cur(s)) + LastChar(Cur(s)) + u"n";
    BuildFormWithEnding(s, c, 1);
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act905 = Rule(s, kProc, 905, [&] { return s.TargetIndex > 2 && s.slot(-2) == u"olisi"; })) {
    Conjugate(s, c, 7);
    s.setSlot(-2, u"");
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act906 = Rule(s, kProc, 906, [&] { return s.TargetIndex > 2 && EndsWith(s.slot(-2), u" olisi"); })) {
    Conjugate(s, c, 7);
    s.setSlot(-2, ReplaceAll(s.slot(-2), u" olisi", u""));
    Absorb(s, -2);
    s.CurrentClass = kClassVerb;
    return Finish(s, c);
  }
  if (auto act907 = Rule(s, kProc, 907, [&] { return s.TargetIndex > 2 && s.token(-2) == u"been"; })) {
    Conjugate(s, c, 3);
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    Conjugate(s, c, s.PreviousPluralFlag > 0 ? 5 : 4);
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act909 = Rule(s, kProc, 909, [&] {
        return s.TargetIndex > 2 &&
               (EndsWith(s.slot(-2), u" ole") || Contains(s.slot(-2), u" ole "));
      })) {
    Conjugate(s, c, 4);
    Absorb(s, -2);
    s.CurrentClass = kClassVerb;
    return true;
  }
  if (auto act910 = Rule(s, kProc, 910,
           [&] { return CodesEnd(s, u"95") && s.VerbForm > 0 && s.token(-2) == u"be"; })) {
    RebuildParadigm(s);
    s.ParadigmEndings[6] = PresentPassive(s);
    BuildForm(s, c, 6);
    AppendCode(s, u"03");
    Absorb(s, -2);
    s.setSlot(-2, u"");
    return Claim(c);
  }
  if (auto act911 = Rule(s, kProc, 911, [&] { return CodesEnd(s, u"95") && s.VerbForm > 0; })) {
    s.VerbForm = 2;
    const std::u16string before = s.slot(-2);
    for (const PerfectPossession& row : kPerfectPossessions) {
      if (before != row.phrase) continue;
      s.setSlot(-2, row.auxiliary);
      RebuildParadigm(s);
      BuildForm(s, c, 3 + row.count);
      AppendCode(s, u"03");
      Absorb(s, -2);
      return Claim(c);
    }
  }
  if (auto act912 = Rule(s, kProc, 912, [&] {
        return s.TargetIndex > 4 && CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               !IsEntryOf(kHaveForms, s.slot(-2));
      })) {
    RebuildParadigm(s);
    s.VerbForm = IsEntryOf(u" was were oli olivat ", s.slot(-2)) ? 1 : 0;
    c.ending = s.mark(-4) == kMarkPlural ? u"v" + LastChar(Cur(s)) + u"t" : u"";
    SetCur(s, Stem(s) + TenseForm(s, c.ending) + c.remainder);
    s.setSlot(-2, u"");
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act913 = Rule(s, kProc, 913, [&] {
        return s.TargetIndex > 4 && CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               IsEntryOf(kHaveForms, s.slot(-2));
      })) {
    RebuildParadigm(s);
    c.ending = s.slot(-2) == u"had" ? u"oli" : u"on";
    BuildForm(s, c, s.slot(-2) == u"have" ? 5 : 4);
    s.setSlot(-2, c.ending);
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act914 = Rule(s, kProc, 914,
           [&] { return s.TargetIndex > 2 && EndsWith(s.PreviousHeadword, u" been"); })) {
    RebuildParadigm(s);
    BuildForm(s, c, 4);
    s.setSlot(-2, u"on");
    AppendCode(s, u"03");
    Absorb(s, -2);
    return Claim(c);
  }
  if (auto act915 = Rule(s, kProc, 915, [&] {
        return CodesEnd(s, kCodeAbsorbed) && s.CurrentClass == kClassVerb && s.VerbForm > 1;
      })) {
    Conjugate(s, c, 3);
    return Finish(s, c);
  }
  return false;
}

}  // namespace kelvor::verbphrase
