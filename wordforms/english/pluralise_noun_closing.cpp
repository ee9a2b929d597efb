// Closing steps of the noun-plural builder and the regular formation that
// completes every word reaching it.
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/pluralise_noun_steps.h"
#include "wordforms/english/word_form_tables.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::wordforms {

namespace {

constexpr const char* kProc = kPluralise;

constexpr char16_t kAuxiliaryForms[] =
    u" have has had be was been is are am can cannot can't could couldn't would wouldn't should"
    u" shouldn't will won't must ";

bool ClosingAgreement(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.slot(-2) == u"don't";
      })) {
    return true;
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return s.CurrentClass < kClassVerb && s.TargetIndex > 4 && s.mark(-2) == u"22" &&
               StartsWith(s.slot(-4), u"is ");
      })) {
    s.setSlot(-4, u"are" + DropFirst(s.slot(-4), 2));
  }
  if (auto act403 = Rule(s, kProc, 403, [&] { return S(s) == u"was" || S(s) == u"were"; })) return true;
  if (auto act404 = Rule(s, kProc, 404, [&] { return StartsWith(S(s), u"be "); })) {
    SetS(s, u"is" + DropFirst(S(s), 2));
    return true;
  }
  if (auto act405 = Rule(s, kProc, 405, [&] { return S(s) == u"other" || S(s) == u"people"; })) return true;
  if (auto act406 = Rule(s, kProc, 406, [&] { return s.CurrentClass != kClassVerb; })) s.PluralSubjectFlag = 1;
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               InWordList(s.AuxiliaryWords, s.slot(-2));
      })) {
    return true;
  }
  // Departs from the rule above, which sees only an auxiliary right before
  // the verb: in a question opened by a modal the subject stands between
  // them, and the verb takes no ending either ("Voiko hän auttaa meitä?"
  // gave "Can he helps us?", now "Can he help us?"). As rule 413 finds a
  // question's subject, the modal is the opening word and the subject
  // pronoun the word after it; only modifiers stand between the subject
  // and the verb ("can he really call").
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        if (s.CurrentClass != kClassVerb || s.TargetIndex < 5 ||
            !InWordList(s.AuxiliaryWords, Lower(s.slotAt(1))) || GetCodeAt(s, 3) != u"29")
          return false;
        for (int k = 5; k < s.TargetIndex; k += 2) {
          if (GetCodeAt(s, k) != u"05") return false;
        }
        return true;
      })) {
    return true;
  }
  if (auto act408 = Rule(s, kProc, 408, [&] { return s.CurrentClass == kClassName && HasBlank(S(s)); })) {
    s.CurrentClass = kClassNoun;
  }
  if (auto act409 = Rule(s, kProc, 409,
           [&] { return s.CurrentClass == kClassOther || s.CurrentClass == kClassName; })) {
    return true;
  }
  if (FixedForm(s, kProc, 410, u"have to", u"has to")) return true;
  if (FixedForm(s, kProc, 411, u"have", u"has")) return true;
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return InWordList(
            u" have has had be was been is are am can cannot can't could couldn't would wouldn't "
            u"should"
            u" shouldn't will won't must may might ",
            S(s));
      })) {
    return true;
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 3 &&
               s.sentenceIsQuestion() &&
               InWordList(u" how what where when which ", s.slotAt(1)) &&
               InWordList(u" I you we they he she it ", s.slotAt(3));
      })) {
    return true;
  }
  return Rule(s, kProc, 414, [&] {
    return s.TargetIndex > 2 && s.CurrentClass == kClassNoun && S(s) == u"half" &&
           s.slot(-2) == u"and";
  });
}

// Irregular plurals and third persons written whole (mice, goes, does).
bool ClosingIrregularForms(State& s) {
  static constexpr FormPair kLowerForms[] = {
      {u"mouse", u"mice"}, {u"louse", u"lice"}, {u"go", u"goes"}, {u"do", u"does"}};
  for (const FormPair& f : kLowerForms) {
    if (auto act415 = Rule(s, kProc, 415, [&] { return LowerIs(S(s), f.from); })) {
      SetS(s, f.to);
      return true;
    }
  }
  if (auto act41502 = Rule(s, kProc, 41502, [&] { return StartsWith(S(s), u"do "); })) {
    SetS(s, u"does" + DropFirst(S(s), 2));
    return true;
  }
  if (auto act41503 = Rule(s, kProc, 41503,
           [&] { return s.CurrentClass == kClassVerb && StartsWith(S(s), u"go "); })) {
    SetS(s, u"goes " + DropFirst(S(s), 3));
    return true;
  }
  static constexpr FormPair kLaterForms[] = {{u"gas", u"gases"}, {u"tooth", u"teeth"}};
  for (const FormPair& f : kLaterForms) {
    if (auto act41504 = Rule(s, kProc, 41504, [&] { return LowerIs(S(s), f.from); })) {
      SetS(s, f.to);
      return true;
    }
  }
  if (FixedForm(s, kProc, 417, u"godchild", u"godchildren")) return true;
  if (auto act41704 = Rule(s, kProc, 41704, [&] { return EndsWith(S(s), u" child"); })) {
    SetS(s, DropLast(S(s), 5) + u"children");
    return true;
  }
  if (auto act41702 = Rule(s, kProc, 41702, [&] { return LowerIs(S(s), u"child"); })) {
    SetS(s, u"children");
    return true;
  }
  if (auto act41703 = Rule(s, kProc, 41703, [&] { return LowerIs(S(s), u"grandchild"); })) {
    SetS(s, u"grandchildren");
    return true;
  }
  if (auto act418 = Rule(s, kProc, 418, [&] { return EndsWith(S(s), u"ief"); })) {
    SetS(s, DropLast(S(s), 1) + u"ves");
    return true;
  }
  return false;
}

bool ClosingVerbContexts(State& s) {
  const std::u16string t = S(s);
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               (InWordList(kAuxiliaryForms, s.slot(-2)) ||
                (HasBlank(t) && InWordList(kAuxiliaryForms, SplitFirstWord(t).word)));
      })) {
    return true;
  }
  if (auto act420 = Rule(s, kProc, 420, [&] {
        return s.CurrentClass == kClassVerb &&
               (EndsWith(s.token(0), u"vat") || EndsWith(s.token(0), u"vät"));
      })) {
    return true;
  }
  if (auto act421 = Rule(s, kProc, 421, [&] {
        return s.CurrentClass == kClassVerb && !HasBlank(t) &&
               LastLettersIn(u" maan mään ", s.token(0), 4);
      })) {
    return true;
  }
  if (auto act422 = Rule(s, kProc, 422, [&] {
        return s.CurrentClass == kClassVerb && HasBlank(t) &&
               InWordList(
                   u" might can cannot must could would should can't will won't shouldn't"
                   u" wouldn't has have be was been is are ",
                   SplitFirstWord(t).word);
      })) {
    return true;
  }
  return Rule(s, kProc, 423, [&] {
    return s.TargetIndex > 2 && s.mark(0) != kMarkVaParticiple &&
           InWordList(u" i you we they ", LowerCased(s.slot(-2)));
  });
}

bool ClosingUnchangedWords(State& s) {
  const std::u16string t = S(s);
  if (auto act424 = Rule(s, kProc, 424, [&] { return t == u"came" || t == u"finnish"; })) return true;
  if (auto act42402 = Rule(s, kProc, 42402, [&] { return t == u"Finnish"; })) {
    SetS(s, u"Finns");
    return true;
  }
  if (auto act42403 = Rule(s, kProc, 42403, [&] { return InWordList(u" be has have met ", t); })) return true;
  if (auto act425 = Rule(s, kProc, 425, [&] { return Len(t) < 2; })) return true;
  if (auto act426 = Rule(s, kProc, 426, [&] {
        return StartsWith(t, u"\\") || StartsWith(t, u"was ") || StartsWith(t, u"were ");
      })) {
    return true;
  }
  if (auto act427 = Rule(s, kProc, 427, [&] { return GetCodeAt(s, s.TargetIndex) == u"02"; })) return true;
  if (auto act428 = Rule(s, kProc, 428,
           [&] { return InWordList(u" could would should will can shall must may ", t); })) {
    return true;
  }
  if (auto act429 = Rule(s, kProc, 429, [&] { return s.CurrentClass == kClassOther; })) return true;
  if (auto act430 = Rule(s, kProc, 430, [&] {
        return s.CurrentClass == kClassVerb &&
               (StartsWith(t, u"to ") || StartsWith(t, u"has ") || StartsWith(t, u"have "));
      })) {
    return true;
  }
  if (auto act431 = Rule(s, kProc, 431, [&] { return t == u"chief"; })) {
    SetS(s, u"chiefs");
    return true;
  }
  if (auto act432 = Rule(s, kProc, 432, [&] { return t == u"german"; })) return true;
  if (auto act433 = Rule(s, kProc, 433, [&] { return Len(t) > 6 && StartsWith(t, u"would "); })) return true;
  if (auto act434 = Rule(s, kProc, 434, [&] { return t == u"are" || t == u"can"; })) return true;
  if (auto act435 = Rule(s, kProc, 435,
           [&] { return s.CurrentClass == kClassName || s.CurrentClass == kClassModifier; })) {
    return true;
  }
  if (auto act436 = Rule(s, kProc, 436, [&] { return Len(t) > 4 && EndsWith(TrimView(t), u"\\cf0"); }))
    return true;
  if (auto act437 = Rule(s, kProc, 437, [&] { return StartsWith(t, u"0"); })) return true;
  if (auto act438 = Rule(s, kProc, 438, [&] { return !HasBlank(t) && NumericValue(t) > 0; })) return true;
  if (auto act439 = Rule(s, kProc, 439, [&] {
        return s.PluralFlag == 0 && s.PluralSubjectFlag > 0 && s.CurrentClass == kClassVerb;
      })) {
    s.PluralFlag = 0;
    return true;
  }
  return false;
}

// The table form of a word, with the word's capital kept ("Crisis":
// "Crises").
std::u16string WithCaseOf(std::u16string_view word, std::u16string_view form) {
  std::u16string out(form);
  if (!out.empty() && BeginsWithCapital(word)) out[0] = UpperChar(out[0]);
  return out;
}

// The forms that the tables know before the spelling rules: a verb's third
// person (quizzes), a noun's plural on the last word of the slot (oxen,
// potatoes, sisters-in-law) or no plural at all (news, advice). True when
// the slot is done.
bool TablePluralForms(State& s, const std::u16string& word, const std::u16string& tail) {
  if (s.CurrentClass == kClassVerb) {
    const TableVerbForms* verb = LookUpTableVerb(Lower(word));
    const RuleScope acts90006(s);
    // Added: a verb the word-form table knows takes the table's third person,
    // where the spelling rules wrote "echos", "vetos" and "quizes".
    if (!Rule(s, kProc, 90006, [&] { return verb != nullptr && !verb->third.empty(); })) {
      return false;
    }
    SetS(s, std::u16string(verb->third) + tail);
    return true;
  }
  const long blank = FindLast(word, u" ");
  const std::u16string head = Left(word, blank);
  const std::u16string last = Mid(word, blank + 1);
  const std::u16string key = Lower(last);
  // Not among the regular endings: an uncountable noun or a plural without a
  // singular in use keeps its form, where the endings wrote "informations",
  // "newses" and "trouserses".
  if (auto act90001 = Rule(s, kProc, 90001, [&] { return IsUncountableNoun(key); })) return true;
  const std::u16string_view plural = TablePlural(key);
  // Added: a noun the word-form table knows takes the table's plural: "Hän
  // osti kilon perunoita." is "He bought a kilo of potatoes.", not "potatos".
  const RuleAct act90007 = Rule(s, kProc, 90007, [&] { return !plural.empty(); });
  if (!act90007) return false;
  SetS(s, head + WithCaseOf(last, plural));
  return true;
}

// Nouns in -man and -lf that take a plain "s" (humans, gulfs).
constexpr char16_t kPlainPluralNouns[] =
    u" human humans german roman shaman talisman caiman cayman ottoman walkman gulf golf ";

}  // namespace

bool PluralClosingSteps(State& s) {
  return ClosingAgreement(s) || ClosingIrregularForms(s) || ClosingVerbContexts(s) ||
         ClosingUnchangedWords(s);
}

void PluralRegularFormation(State& s) {
  std::u16string word = S(s);
  std::u16string tail;
  if (long p = Find(word, u" "); p > 0 && s.CurrentClass == kClassVerb) {
    tail = Mid(word, p);  // look after: looks after
    word = Left(word, p - 1);
  }
  if (TablePluralForms(s, word, tail)) {
    s.PumpEvents();
    return;
  }
  const std::u16string last2 = Right(word, 2);
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return last2 == u"ch" || last2 == u"sh" || last2 == u"ss" || last2 == u"us" ||
               EndsWith(word, u"x") || EndsWith(word, u"s") || EndsWith(word, u"z");
      })) {
    SetS(s, word + u"es" + tail);
    return;
  }
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return Len(word) >= 2 && EndsWith(word, u"y") && !Contains(u"aeiou", Left(last2, 1));
      })) {
    SetS(s, DropLast(word, 1) + u"ies" + tail);
    return;
  }
  std::u16string ending;
  long cut = 0;
  // The last word of the slot decides the irregular endings.
  const std::u16string last_word = Lower(Mid(word, FindLast(word, u" ") + 1));
  if (!InWordList(kPlainPluralNouns, last_word)) {
    if (EndsWith(word, u"man")) ending = u"en", cut = 2;
    if (EndsWith(word, u"lf")) ending = u"ves", cut = 1;
    if (EndsWith(word, u"ife")) ending = u"ves", cut = 2;
    if (EndsWith(word, u"foot")) ending = u"eet", cut = 3;
  }
  if (auto act505 = Rule(s, kProc, 505, [&] { return cut > 0; })) {
    SetS(s, DropLast(word, cut) + ending + tail);
  } else {
    SetS(s, word + u"s" + tail);
  }
  s.PumpEvents();
}

}  // namespace kelvor::wordforms

namespace kelvor {

std::u16string EnglishThirdPerson(std::u16string_view verb) {
  if (verb == u"have") return u"has";
  if (Len(verb) > 1 && EndsWith(verb, u"y") && !IsEntryOf(u" a e i o u ", Right(verb, 2).substr(0, 1)))
    return Left(verb, Len(verb) - 1) + u"ies";
  for (std::u16string_view ending : {u"s", u"sh", u"ch", u"x", u"z", u"o"}) {
    if (EndsWith(verb, ending)) return std::u16string(verb) + u"es";
  }
  return std::u16string(verb) + u"s";
}

}  // namespace kelvor
