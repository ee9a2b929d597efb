// Special verbs and contexts of the verb conjugation: past forms written
// whole, slots left unchanged, the auxiliaries before the verb rewritten for
// a perfect or a past, the past of "be", and cues from the Finnish source word.
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/conjugate_verb_steps.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::wordforms {

namespace {

constexpr const char* kProc = kConjugate;

// The first auxiliary of the sentence (coded "95") in a perfect: is -> has,
// are/am -> have, was/were -> had; its code becomes "88" when it changed.
void FirstAuxiliaryInPerfect(State& s) {
  const long aux = FindCode(s, u"95");
  if (!(s.VerbForm == 2 && aux > 0 && !LastLettersIn(u" ssa ssä ", s.token(0), 3))) return;
  const std::u16string saved = s.slotAt(static_cast<int>(aux));
  std::u16string x = saved;
  if (x == u"is") x = u"has";
  if (x == u"are") x = u"have";
  if (x == u"am") x = u"have";
  if (x == u"was") x = u"had";
  if (x == u"were") x = u"had";
  if (x != saved) {
    s.setSlotAt(static_cast<int>(aux), x);
    SetCodeAt(s, static_cast<int>(aux), kCodeAbsorbed);
  }
}

bool GroupAWholeForms(State& s) {
  if (FixedForm(s, kProc, 101, u"force-feed", u"force-fed")) return true;
  if (auto act102 = Rule(s, kProc, 102, [&] { return S(s) == u"break" && s.VerbForm > 1; })) {
    SetS(s, u"broken");
    return true;
  }
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return s.PendingWord.empty() && s.VerbForm == 2 && s.TargetIndex > 2 && s.genitive(0) == 0;
      })) {
    if (EndsWith(s.slot(-2), u" not")) SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    if (s.slot(-2) == u"is") s.setSlot(-2, u"has");
  }
  if (auto act104 = Rule(s, kProc, 104, [&] { return s.token(2) == kProtectedSurname; })) {
    s.CurrentClass = kClassNoun;
    s.VerbForm = 0;
    return true;
  }
  if (auto act105 = Rule(s, kProc, 105, [&] { return s.CurrentToken == kProtectedSurname; })) {
    s.CurrentClass = kClassNoun;
    SetS(s, kProtectedSurname);
    s.VerbForm = 0;
    return true;
  }
  const RuleScope acts90001(s);
  // Departs from 106: a verb's reading with its preposition, capitalised as the sentence's first word ("Wait for"), is conjugated, where 106 took it for a name and left "I wait for" for "Odotin".
  const bool capitalised_verb_phrase = Rule(s, kProc, 90001, [&] {
    return s.CurrentClass == kClassVerb && s.TargetIndex == 1 && BeginsWithCapital(S(s)) && HasBlank(S(s)) &&
           Lower(Mid(S(s), Find(S(s), u" "))) == Mid(S(s), Find(S(s), u" "));
  });
  if (auto act106 = !capitalised_verb_phrase ? Rule(s, kProc, 106, [&] { return BeginsWithCapital(S(s)) && HasBlank(S(s)); }) : RuleNotTried()) {
    s.CurrentClass = kClassName;
    return true;
  }
  return false;
}

}  // namespace

bool VerbSpecialGroupA(State& s) {
  if (GroupAWholeForms(s)) return true;
  if (auto act107 = Rule(s, kProc, 107,
           [&] { return CodesEnd(s, u"05") && StartsWith(S(s), u"be ") && s.VerbForm == 1; })) {
    if (s.mark(-2) == kMarkNumeral) {
      SetS(s, ReplaceWholeWords(S(s), u"be ", u"were "));
      return true;
    }
  }
  FirstAuxiliaryInPerfect(s);
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return CodesEnd(s, u"01") && StartsWith(S(s), u"be ") && s.VerbForm == 1 &&
               Contains(s.slot(-2), u"year-old");
      })) {
    SetS(s, ReplaceWholeWords(S(s), u"be ", u"was "));
    return true;
  }
  if (auto act110 = Rule(s, kProc, 110, [&] { return s.CurrentClass == kClassGenitiveEntry; })) return true;
  if (auto act111 = Rule(s, kProc, 111, [&] { return s.VerbForm == 3; }))
    SetMarkAt(s, s.TargetIndex, kMarkPastParticiple);
  if (auto act11102 = Rule(s, kProc, 11102, [&] { return s.VerbForm == 1; }))
    SetMarkAt(s, s.TargetIndex, kMarkPastTense);
  if (FixedForm(s, kProc, 112, u"control", u"controlled")) return true;
  if (auto act113 = Rule(s, kProc, 113, [&] { return CodesEnd(s, u"78") && s.CurrentClass == kClassName; })) {
    s.setSlot(-2, u"has not");
  }
  return false;
}

namespace {

// The perfect auxiliary two slots back: am/is/are at its start or end becomes
// have/has (am ill: have ill; they are: they have).
void PerfectAuxiliaryOfPreviousSlot(State& s) {
  std::u16string x = s.slot(-2);
  if (EndsWith(x, u"ing") || Contains(x, u"ing ")) return;
  if (StartsWith(x, u"am ")) x = u"have" + DropFirst(x, 2);
  if (StartsWith(x, u"is ")) x = u"has" + DropFirst(x, 2);
  if (StartsWith(x, u"are ")) x = u"have" + DropFirst(x, 3);
  if (EndsWith(x, u" am")) x = DropLast(x, 3) + u" have";
  if (EndsWith(x, u" is")) x = DropLast(x, 3) + u" has";
  if (EndsWith(x, u" are")) x = DropLast(x, 4) + u" have";
  s.setSlot(-2, x);
}

// "do" or "does" at the end of the previous slot becomes "did" (they do:
// they did). True when the conjugation is over.
bool PastOfDoInPreviousSlot(State& s) {
  const std::u16string x = s.slot(-2);
  if (StartsWith(x, u"did ")) return true;
  long n = EndsWith(x, u" do") ? 3 : EndsWith(x, u" does") ? 5 : 0;
  if (n == 0) return false;
  s.setSlot(-2, DropLast(x, n) + u" did");
  return true;
}

// A possessive determiner at the start of the slot moves into PendingWord
// (her hand: PendingWord "her", slot "hand").
void MovePossessiveToPendingWord(State& s) {
  const std::u16string t = S(s);
  long p = Find(t, u" ");
  if (p == 0 || !InWordList(u" my your our their his her its ", Left(t, p - 1))) return;
  s.PendingWord = Trim(s.PendingWord + u" " + Left(t, p - 1));
  SetS(s, DropFirst(t, p));
}

// "be" + participle in the past: been (perfect, passive), were (we, a
// coordinated or plural subject) or was.
void PastOfBe(State& s) {
  const std::u16string rest = DropFirst(S(s), 2);
  if (s.VerbForm != 1) {
    SetS(s, u"been" + rest);
  } else if (InRange([&] {
               return s.TargetIndex > 2 &&
                      (LowerIs(s.slot(-2), u"we") || Contains(s.slot(-2), u" and "));
             })) {
    SetS(s, u"were" + rest);
  } else {
    SetS(s, (s.PluralSubjectFlag == 0 ? u"was" : u"were") + rest);
  }
}

bool GroupBOpening(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] { return StartsWith(S(s), u"become ") && s.VerbForm == 2; }))
    return true;
  if (auto act202 = Rule(s, kProc, 202, [&] { return EndsWith(S(s), u")"); })) {
    SetS(s, ReplaceAll(S(s), u")", u""));
    s.prependToSeparator(u")");
  }
  if (auto act203 = Rule(s, kProc, 203, [&] { return S(s) == Upper(S(s)); })) return true;
  if (auto act204 = Rule(s, kProc, 204, [&] { return !HasBlank(S(s)) && EndsInDigit(S(s)); })) return true;
  if (auto act205 = Rule(s, kProc, 205,
           [&] { return LastLettersIn(u" tty ttu ", s.token(0), 3) && s.TargetIndex > 2; })) {
    if (LowerIs(s.slot(-2), u"it has") && !HasBlank(S(s))) s.setSlot(-2, u"it has been");
  }
  if (auto act206 = Rule(s, kProc, 206, [&] { return StartsWith(s.PendingWord, u"when "); })) {
    s.PendingWord += u" had";
  }
  if (auto act207 = Rule(s, kProc, 207, [&] { return StartsWith(LowerCased(S(s)), u"is "); })) {
    SetS(s, DropFirst(S(s), 3));
    return true;
  }
  if (auto act208 = Rule(s, kProc, 208, [&] { return StartsWith(LowerCased(S(s)), u"are "); })) {
    SetS(s, DropFirst(S(s), 4));
    return true;
  }
  if (FixedForm(s, kProc, 209, u"kidnap", u"kidnapped")) return true;
  if (auto act210 = Rule(s, kProc, 210, [&] { return S(s) == u"over drive"; })) SetS(s, u"drive over");
  return Rule(s, kProc, 211, [&] { return S(s) == u"football"; });
}

bool GroupBBeAndAuxiliaries(State& s) {
  if (const RuleScope acts212(s); acts212.When(
          Rule(s, kProc, 212,
               [&] { return StartsWith(S(s), u"be ") && s.PendingWord == u"we" && s.VerbForm == 1;
               }) ||
          Rule(s, kProc, 213, [&] {
            return StartsWith(S(s), u"be ") && s.PendingWord == u"they" && s.VerbForm == 1;
          }))) {
    SetS(s, ReplaceWholeWords(S(s), u"be ", u"were "));
    return true;
  }
  if (auto act214 = Rule(s, kProc, 214, [&] { return StartsWith(S(s), u"fit "); })) {
    SetS(s, ReplaceWholeWords(S(s), u"fit ", u"fitted "));
    return true;
  }
  if (auto act215 = Rule(s, kProc, 215, [&] { return StartsWith(S(s), u"be ") && s.PendingWord == u"was"; })) {
    s.PendingWord.clear();
    s.VerbForm = 1;
  }
  if (auto act216 = Rule(s, kProc, 216, [&] { return EndsWith(S(s), u"freeze"); })) {
    // froze for the simple past, frozen for the participle
    SetS(s, ReplaceAll(S(s), u"freeze", s.VerbForm == 1 ? u"froze" : u"frozen"));
    return true;
  }
  if (auto act217 = Rule(s, kProc, 217,
           [&] { return StartsWith(S(s), u"be ") && s.TargetIndex > 2 && s.VerbForm == 1; })) {
    std::u16string aux = s.PreviousPluralFlag > 0 ? u"were" : u"was";
    if (InWordList(u" i he she it ", LowerCased(s.slot(-2)))) aux = u"was";
    SetS(s, aux + u" " + DropFirst(S(s), 3));
    return true;
  }
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return s.PendingWord.empty() && s.VerbForm == 2 && s.TargetIndex > 2 &&
               Right(s.token(0), 4) != u"neen";
      })) {
    PerfectAuxiliaryOfPreviousSlot(s);
  }
  if (auto act219 = Rule(s, kProc, 219, [&] { return s.TargetIndex > 2; })) {
    if (PastOfDoInPreviousSlot(s)) return true;
  }
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.slot(-2) == u"must";
      })) {
    return true;
  }
  return Rule(s, kProc, 221, [&] { return s.CurrentClass == kClassVerb && s.VerbForm < 1; });
}

struct FixedPast {
  std::u16string_view base;
  std::u16string_view past;
  int verb_form;  // 0: any
};
constexpr FixedPast kFixedPastForms[] = {
    {u"have", u"had", 0},        {u"have to", u"had to", 0},   {u"mislead", u"misled", 0},
    {u"repel", u"repelled", 0},  {u"commit", u"committed", 0}, {u"stride", u"strode", 1},
    {u"stride", u"stridden", 2}, {u"panic", u"panicked", 0},   {u"snap at", u"snapped at", 0},
    {u"step", u"stepped", 0},    {u"fit", u"fitted", 0},       {u"equip with", u"equipped with", 0},
};

bool GroupBFixedVerbs(State& s) {
  for (const FixedPast& f : kFixedPastForms) {
    if (auto act233 = Rule(s, kProc, 233,
             [&] { return S(s) == f.base && (f.verb_form == 0 || s.VerbForm == f.verb_form); })) {
      SetS(s, f.past);
      return true;
    }
  }
  // "lie" in the sense of telling lies; the headword says which "lie" it is.
  if (auto act23302 = Rule(s, kProc, 23302, [&] { return S(s) == u"lie" && StartsWith(s.Headword, u"v"); })) {
    SetS(s, u"lied");
    return true;
  }
  if (auto act234 = Rule(s, kProc, 234, [&] { return InWordList(u" cancel travel ", S(s)); })) {
    SetS(s, S(s) + u"led");
    return true;
  }
  return false;
}

bool GroupBWholeForms(State& s) {
  const std::u16string t = S(s);
  if (auto act222 = Rule(s, kProc, 222, [&] { return t == u"breast-feed" && s.VerbForm > 0; })) {
    SetS(s, u"breast-fed");
    return true;
  }
  if (auto act223 = Rule(s, kProc, 223, [&] { return t == u"overstep"; })) {
    SetS(s, u"overstepped");
    return true;
  }
  if (auto act224 = Rule(s, kProc, 224, [&] { return !HasBlank(t) && EndsWith(t, u"step") && s.VerbForm > 0; })) {
    SetS(s, t + u"ped");
    return true;
  }
  if (auto act225 = Rule(s, kProc, 225, [&] { return StartsWith(t, u"have "); })) {
    SetS(s, ReplaceWholeWords(t, u"have ", u"had "));
    return true;
  }
  if (auto act226 = Rule(s, kProc, 226, [&] { return StartsWith(t, u"overstep "); })) {
    SetS(s, ReplaceWholeWords(t, u"overstep", u"overstepped"));
    return true;
  }
  if (auto act227 = Rule(s, kProc, 227, [&] { return StartsWith(t, u"could "); })) return true;
  if (auto act228 = Rule(s, kProc, 228, [&] { return s.PendingWord == u"would not"; })) return true;
  if (auto act229 = Rule(s, kProc, 229, [&] { return !HasBlank(t) && EndsWith(t, u"ool"); })) {
    SetS(s, t + u"ed");
    return true;
  }
  if (const RuleScope acts230(s);
      acts230.When(Rule(s, kProc, 230, [&] { return t == u"be" && s.VerbForm == 2; }) ||
                   Rule(s, kProc, 231, [&] { return t == u"be" && s.VerbForm == 3; }))) {
    SetS(s, u"been");
    return true;
  }
  if (auto act232 = Rule(s, kProc, 232, [&] { return t == u"does"; })) return true;
  return GroupBFixedVerbs(s);
}

bool GroupBClosing(State& s) {
  if (const RuleScope acts235(s);
      acts235.When(Rule(s, kProc, 235, [&] { return StartsWith(S(s), u"in "); }) ||
                   Rule(s, kProc, 236, [&] { return StartsWith(S(s), u"let's "); }) ||
                   Rule(s, kProc, 237, [&] { return StartsWith(S(s), u"from "); }))) {
    return true;
  }
  if (auto act238 = Rule(s, kProc, 238, [&] { return HasBlank(S(s)); })) MovePossessiveToPendingWord(s);
  if (auto act239 = Rule(s, kProc, 239, [&] { return StartsWith(S(s), u"be "); })) {
    PastOfBe(s);
    return true;
  }
  if (auto act240 = Rule(s, kProc, 240, [&] { return s.CurrentClass != kClassVerb; })) return true;
  if (auto act241 = Rule(s, kProc, 241, [&] { return StartsWith(S(s), u"after "); })) return true;
  if (auto act242 = Rule(s, kProc, 242, [&] { return s.PluralFlag > 0; })) s.PluralFlag = 0;
  if (auto act243 = Rule(s, kProc, 243, [&] { return StartsWith(S(s), u"been "); })) return true;
  if (auto act244 = Rule(s, kProc, 244, [&] { return InWordList(u" been gone ", S(s)); })) return true;
  if (auto act245 = Rule(s, kProc, 245, [&] { return S(s) == u"able"; })) return true;
  if (auto act246 = Rule(s, kProc, 246, [&] {
        return LastLettersIn(u" tu ty ", s.token(0), 2) && s.VerbForm == 3 && s.TargetIndex > 2;
      })) {
    const bool get = StartsWith(S(s), u"get ");
    if (s.slot(-2) == u"is") s.setSlot(-2, get ? u"has" : u"has been");
    if (s.slot(-2) == u"are") s.setSlot(-2, get ? u"have" : u"have been");
  }
  if (auto act247 = Rule(s, kProc, 247, [&] {
        return StartsWith(S(s), u"have ") && s.TargetIndex > 4 && s.VerbForm > 1 &&
               s.slot(-4) == u"was";
      })) {
    s.setSlot(-4, u"had");
    SetS(s, DropFirst(S(s), 5));
    return true;
  }
  return false;
}

}  // namespace

bool VerbSpecialGroupB(State& s) {
  return GroupBOpening(s) || GroupBBeAndAuxiliaries(s) || GroupBWholeForms(s) || GroupBClosing(s);
}

}  // namespace kelvor::wordforms
