// The later special nouns and contexts of the noun-plural builder: verbs
// after "do", words that never take a plural, compounds with an irregular
// last word (fire men, wisdom teeth, Canada geese) and the position guard.
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/pluralise_noun_steps.h"
#include "wordforms/english/word_form_text.h"

namespace kelvor::wordforms {

namespace {

constexpr const char* kProc = kPluralise;

// The character at 1-based position pos of the slot replaced.
void SetSlotChar(State& s, long pos, char16_t c) {
  std::u16string t = S(s);
  if (pos >= 1 && pos <= Len(t)) {
    t[static_cast<size_t>(pos - 1)] = c;
    SetS(s, t);
  }
}

bool LateVerbPhrases(State& s) {
  if (auto act344 = Rule(s, kProc, 344, [&] {
        const bool verb = s.CurrentClass == kClassVerb;
        return (CodesEnd(s, u"09") && !CodesEnd(s, u"0109") && verb &&
                !LastLettersIn(u" aa ee ii oo uu yy ää ", s.token(0), 2)) ||
               (verb && StartsWith(S(s), u"does "));
      })) {
    return true;
  }
  if (auto act345 = Rule(s, kProc, 345, [&] { return EndsWith(S(s), u" saara") && s.token(0) == u"saaria"; })) {
    SetS(s, DropLast(S(s), 5) + u"island");
  }
  if (auto act346 = Rule(s, kProc, 346, [&] {
        return HasBlank(S(s)) && s.CurrentClass == kClassNoun && s.LastLookupClass == kClassVerb &&
               s.token(1) != u" ";
      })) {
    s.CurrentClass = kClassVerb;
  }
  if (auto act347 = Rule(s, kProc, 347, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && Contains(s.slot(-2), u" of ") &&
               s.token(0) == s.Headword && s.PreviousPluralFlag > 0;
      })) {
    SetS(s, u"to " + S(s));
    return true;
  }
  if (auto act348 = Rule(s, kProc, 348, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.slot(-2) == u"do not";
      })) {
    return true;
  }
  if (auto act349 = Rule(s, kProc, 349, [&] { return CodesEnd(s, u"05"); })) {
    if (StartsWith(s.slot(-2), u"a ")) s.setSlot(-2, DropFirst(s.slot(-2), 2));
    if (StartsWith(s.slot(-2), u"an ")) s.setSlot(-2, DropFirst(s.slot(-2), 3));
  }
  if (auto act350 = Rule(s, kProc, 350, [&] {
        return InWordList(u" has had have are is am was were not ", S(s)) ||
               EndsWith(S(s), u" has");
      })) {
    return true;
  }
  if (auto act351 = Rule(s, kProc, 351, [&] { return !HasBlank(S(s)); })) SetS(s, Lower(Trim(S(s))));
  return false;
}

bool LateFixedWords(State& s) {
  if (FixedForm(s, kProc, 352, u"decade", u"decades")) return true;
  if (FixedForm(s, kProc, 35202, u"it firm", u"IT firms")) return true;
  if (auto act353 = Rule(s, kProc, 353, [&] {
        const std::u16string t = S(s);
        return IsAnyOf(t, {u"votes", u"sold", u"year ago", u"does", u"next"}) ||
               EndsWith(t, u" next") || LowerIs(t, u"one");
      })) {
    return true;
  }
  if (auto act354 = Rule(s, kProc, 354, [&] { return EndsWith(S(s), u" mouse"); })) {
    SetS(s, DropLast(S(s), 5) + u"mice");
    return true;
  }
  if (FixedForm(s, kProc, 355, u"woman", u"women")) return true;
  if (auto act356 = Rule(s, kProc, 356, [&] { return EndsWith(S(s), u" not") || EndsWith(S(s), u" ice"); })) {
    return true;
  }
  if (auto act357 = Rule(s, kProc, 357, [&] { return EndsWith(s.token(0), u"varkaan"); })) s.setGenitive(0, 1);
  if (auto act358 = Rule(s, kProc, 358, [&] {
        return s.token(0) == s.Headword && s.TargetIndex > 2 && s.mark(-2) == kMarkNumeral &&
               EndsWith(s.slot(-2), u"-old");
      })) {
    return true;
  }
  return false;
}

bool LateUnchangedWords(State& s) {
  // Without a source word two back only the age test is left out; the other
  // tests of the rule still hold.
  const bool after_age = InRange([&] {
    return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && EndsWith(s.token(-2), u"-vuotiasta");
  });
  if (auto act359 = Rule(s, kProc, 359, [&] {
        const std::u16string t = S(s);
        const int c = s.CurrentClass;
        return StartsWith(t, u"don't") || StartsWith(t, u"doesn't") || StartsWith(t, u"could ") ||
               StartsWith(t, u"may ") ||
               EndsWithAnyOf(t, {u" euros", u" times", u" information"}) ||
               IsAnyOf(t, {u"other", u"men", u"women", u"did", u"goods", u"children",
                           u"information", u"times"}) ||
               (t == u"fish" && c < 3) || (t == u"face" && c != kClassVerb) ||
               (s.token(0) == u"katso" && c == kClassVerb) || after_age;
      })) {
    return true;
  }
  if (auto act360 = Rule(s, kProc, 360,
           [&] { return s.CurrentClass == kClassVerb && StartsWith(S(s), u"be "); })) {
    SetS(s, u"are" + DropFirst(S(s), 2));
    return true;
  }
  // The position guard: a source position whose slot already ends in "s"
  // is not pluralised twice.
  const std::u16string position = NumberText(s.SourceIndex);
  if (auto act361 = Rule(s, kProc, 361, [&] {
        return EndsWith(S(s), u"s") && Contains(s.PluralisedPositions, u"*" + position + u"*");
      })) {
    return true;
  }
  s.PluralisedPositions += position + u"*";
  if (auto act362 = Rule(s, kProc, 362,
           [&] { return s.PendingWord == u"would" && s.CurrentClass == kClassVerb; })) {
    return true;
  }
  if (auto act363 = Rule(s, kProc, 363, [&] { return EndsWith(S(s), u"lief"); })) {
    SetS(s, S(s) + u"s");
    return true;
  }
  return false;
}

bool LateCompounds(State& s) {
  const long n = Len(S(s));
  if (auto act364 = Rule(s, kProc, 364, [&] { return EndsWith(S(s), u" man") || EndsWith(S(s), u" woman"); })) {
    SetSlotChar(s, n - 1, u'e');
    return true;
  }
  if (auto act36402 = Rule(s, kProc, 36402, [&] { return EndsWith(S(s), u" tooth"); })) {
    SetSlotChar(s, n - 3, u'e');
    SetSlotChar(s, n - 2, u'e');
    return true;
  }
  if (FixedForm(s, kProc, 36403, u"tooth", u"teeth")) return true;
  if (auto act365 = Rule(s, kProc, 365, [&] {
        const int c = s.CurrentClass;
        return S(s) == u"being" || EndsWith(S(s), u" being") || c == 0 || c > 3;
      })) {
    return true;
  }
  if (auto act366 = Rule(s, kProc, 366, [&] { return EndsWith(S(s), u"chief"); })) {
    SetS(s, S(s) + u"s");
    return true;
  }
  if (auto act367 = Rule(s, kProc, 367, [&] {
        return s.SourceIndex > 2 && NumericValue(s.token(-2)) > 0 &&
               EndsWithAnyOf(S(s), {u"billion", u"million", u"thousand", u"hundred"});
      })) {
    return true;
  }
  if (auto act368 = Rule(s, kProc, 368, [&] { return EndsWith(S(s), u"woman"); })) {
    SetSlotChar(s, n - 1, u'e');
    return true;
  }
  if (auto act369 = Rule(s, kProc, 369, [&] { return s.CurrentClass == kClassVerb && s.VerbForm > 0; })) {
    s.PluralFlag = 0;
    return true;
  }
  return false;
}

bool LateSubjectsAndNumbers(State& s) {
  if (auto act370 = Rule(s, kProc, 370, [&] {
        return (HasBlank(S(s)) && InWordList(u" I you we they he she it ", SplitFirstWord(S(s)).word)) ||
               (GetFirstCodes(s, 1) == u"28" && s.CurrentClass == kClassVerb);
      })) {
    return true;
  }
  if (FixedForm(s, kProc, 371, u"passer-by", u"passers-by")) return true;
  if (FixedForm(s, kProc, 37102, u"goose", u"geese")) return true;
  if (auto act37103 = Rule(s, kProc, 37103, [&] { return EndsWith(S(s), u" goose"); })) {
    SetS(s, DropLast(S(s), 5) + u"geese");
    return true;
  }
  if (auto act372 = Rule(s, kProc, 372, [&] {
        const std::u16string t = S(s);
        const long p = Find(t, u" ");
        return NumericValue(t) > 0 && p > 0 && InWordList(s.NumberWords, Mid(t, p + 1));
      })) {
    return true;
  }
  if (auto act373 = Rule(s, kProc, 373, [&] {
        return s.CurrentClass < kClassVerb && s.TargetIndex > 2 && s.mark(-2) == u"22" &&
               StartsWith(s.slot(-2), u"is ");
      })) {
    s.setSlot(-2, u"are" + DropFirst(s.slot(-2), 2));
  }
  return false;
}

}  // namespace

bool PluralSecondSpecialGroupLate(State& s) {
  return LateVerbPhrases(s) || LateFixedWords(s) || LateUnchangedWords(s) || LateCompounds(s) ||
         LateSubjectsAndNumbers(s);
}

}  // namespace kelvor::wordforms
