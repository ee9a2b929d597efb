// Special nouns and contexts of the noun-plural builder: irregular and fixed
// plurals, cues from the Finnish source word, contexts that keep the word as
// it is, and the few constructions built here (is/are + -ing, to + verb).
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/pluralise_noun_steps.h"
#include "wordforms/english/word_form_tables.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::wordforms {

namespace {

constexpr const char* kProc = kPluralise;

// The long vowels that mark a Finnish third-person singular for a verb at the
// start of a sentence or after a noun with a possessive.
constexpr std::u16string_view kThirdPersonVowels = u" aa ee ii oo uu yy ää ";
constexpr std::u16string_view kLargeQuantities = u"*hundreds of*thousands of*millions of*";

// The typed word is a Finnish partitive singular of the headword.
bool PartitiveSingular(const State& s) {
  const std::u16string typed = Lower(s.TypedWord);
  const std::u16string h = Lower(s.Headword);
  for (std::u16string_view ending : {u"a", u"ä", u"ta", u"tä"}) {
    if (typed == h + std::u16string(ending)) return true;
  }
  return false;
}

bool SecondPartitiveTest(State& s) {
  const bool large_quantity =
      InRange([&] { return Contains(kLargeQuantities, u"*" + s.slot(-2) + u"*"); });
  return Rule(s, kProc, 106, [&] {
    return s.CurrentClass != kClassVerb && !large_quantity && !CodesEnd(s, u"05") &&
           !(S(s).empty() || BeginsWithDigit(S(s))) &&
           !LastLettersIn(u" via viä ", s.TypedWord, 3) && PartitiveSingular(s);
  });
}

}  // namespace

bool PluralFirstSpecialGroup(State& s, PluralCall& call) {
  if (FixedForm(s, kProc, 101, u"man", u"men")) return true;
  if (FixedForm(s, kProc, 102, u"woman", u"women")) return true;
  if (auto act103 = Rule(s, kProc, 103, [&] { return EndsWith(S(s), u"person"); })) {
    SetS(s, ReplaceAll(S(s), u"person", u"persons"));
    return true;
  }
  // A plural -minen noun: the plural of its English noun.
  if (auto act104 = Rule(s, kProc, 104, [&] { return EndsWith(s.token(0), u"miset"); })) {
    const std::u16string word = Lower(S(s));
    // Unlike 104, which adds "s" to every translation: an uncountable noun or an -ing noun, a phrase judged by its last word, takes no plural ending ("Juomiset loppuivat." gave "Drinkings ended.", now "Drinking ended."); a phrase that ends in a countable noun takes it ("home visit appointments").
    if (auto act90003 = Rule(s, kProc, 90003, [&] {
          const std::u16string last = LastWord(word);
          return IsUncountableNoun(last) || TakesNoPluralEnding(last);
        }))
      return true;
    // Unlike 104's plain "s": a consonant and "y" make "ies" ("adversities", not "adversitys").
    if (auto act90004 = Rule(s, kProc, 90004, [&] {
          return EndsWith(word, u"y") && Len(word) > 2 && !Contains(u"aeiou", CharAt(word, Len(word) - 1));
        }))
      SetS(s, DropLast(S(s), 1) + u"ies");
    else
      SetS(s, S(s) + u"s");
    return true;
  }
  call.quantifier = InRange([&] {
    return s.TargetIndex > 2 && InWordList(u" both many few several ", LowerCased(s.slot(-2)));
  })
                        ? 1
                        : 0;
  return SecondPartitiveTest(s);
}

namespace {

bool G_OpeningContexts(State& s) {
  if (auto act301 = Rule(s, kProc, 301,
           [&] { return InWordList(u" can cannot will must could would should might ", S(s)); })) {
    return true;
  }
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return CodesEnd(s, u"05") && s.mark(-2) == kNoMark &&
               InWordList(s.NumberWords, s.slot(-2));
      })) {
    SetMarkAt(s, s.TargetIndex - 2, kMarkNumeral);
  }
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return s.TargetIndex > 2 && LowerIs(s.slot(-2), u"children") &&
               s.CurrentClass == kClassVerb;
      })) {
    return true;
  }
  if (auto act304 = Rule(s, kProc, 304,
           [&] { return s.PendingWord == u"would" && s.CurrentClass == kClassVerb; })) {
    return true;
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex == 1 &&
               !LastLettersIn(kThirdPersonVowels, s.CurrentToken, 2);
      })) {
    return true;
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return s.TargetIndex > 2 && !LastLettersIn(kThirdPersonVowels, s.token(0), 2) &&
               s.slot(-1) == u" " && !s.PreviousPendingWord.empty() &&
               InWordList(u" my your our their his her its ", s.PreviousPendingWord) &&
               s.PreviousClass < kClassVerb && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    return true;
  }
  return false;
}

bool G_FixedPlurals(State& s) {
  if (auto act307 = Rule(s, kProc, 307, [&] { return EndsWith(S(s), u" person"); })) {
    SetS(s, S(s) + u"s");
    return true;
  }
  if (FixedForm(s, kProc, 308, u"child", u"children")) return true;
  if (FixedForm(s, kProc, 309, u"nato country", u"nato countries")) return true;
  if (auto act310 = Rule(s, kProc, 310, [&] { return S(s) == u"belief" && s.token(0) == u"uskoo"; })) {
    SetS(s, u"believes");
    return true;
  }
  return false;
}

// After a noun, a verb becomes the present continuous: is/are (+ not) and
// its -ing form (the man runs: the man is running).
bool G_ContinuousForm(State& s) {
  const RuleScope acts311(s);
  if (!Rule(s, kProc, 311, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               !LastLettersIn(u" aa ee ii oo uu yy ää öö ", s.token(0), 2) && s.slot(-1) == u" " &&
               s.genitive(-2) == 0;
      })) {
    return false;
  }
  s.IngFormFlag = 1;
  MakeIngForm(s);
  std::u16string aux = u"is ";
  if (s.PreviousPluralFlag > 0) aux = u"are ";
  if (s.TrackedPossessive == u"their") aux = u"are ";
  if (const long p = FindCode(s, kCodeNegation); p > 0) {
    aux += u"not ";
    s.setSlotAt(static_cast<int>(p), u"");
  }
  SetS(s, aux + S(s));
  return true;
}

bool G_NamesAndNegations(State& s) {
  if (auto act312 = Rule(s, kProc, 312,
           [&] { return InWordList(u" devices black white red blue grey yellow brown ", S(s)); })) {
    return true;
  }
  if (auto act313 = Rule(s, kProc, 313, [&] {
        return s.TargetIndex > 2 && BeginsWithCapital(S(s)) && !HasBlank(S(s)) && !Contains(S(s), u"-");
      })) {
    return true;
  }
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && NumericValue(s.token(-2)) > 0 &&
               !Contains(u"eeiioouuyyaaää", Right(s.CurrentToken, 2)) &&
               Contains(s.slot(-4), u" year");
      })) {
    return true;
  }
  if (auto act315 = Rule(s, kProc, 315, [&] { return s.TargetIndex > 2 && EndsWith(s.slot(-2), u"don't"); }))
    return true;
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && EndsWith(s.slot(-2), u" not");
      })) {
    return true;
  }
  if (auto act317 = Rule(s, kProc, 317, [&] { return EndsWith(S(s), u"Child"); })) {
    SetS(s, ReplaceWholeWords(S(s), u"Child", u"children"));
    return true;
  }
  return false;
}

bool G_AlreadyPlural(State& s) {
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return EndsWithAnyOf(S(s), {u" statistics", u"months", u" gifs", u" men", u" women"});
      })) {
    return true;
  }
  if (auto act319 = Rule(s, kProc, 319, [&] {
        const std::u16string w = s.token(0);
        return !EndsWith(w, u"laivat") && !LowerIs(w, s.Headword + u"t") &&
               (EndsWith(w, u"vat") || EndsWith(w, u"vät"));
      })) {
    return true;
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return EndsWithAnyOf(S(s), {u" extras", u"women", u"rights", u"hours"}) || S(s) == u"snow";
      })) {
    return true;
  }
  if (auto act321 = Rule(s, kProc, 321, [&] { return S(s) == u"sound" && StartsWith(s.token(0), u"ä"); })) {
    SetS(s, u"votes");
    return true;
  }
  if (auto act322 = Rule(s, kProc, 322, [&] { return StartsWith(S(s), u"the "); })) SetS(s, DropFirst(S(s), 4));
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.PreviousClass < kClassVerb && s.PreviousPluralFlag > 0 &&
               !Contains(u"aaääeeiioouuyy", Right(s.CurrentToken, 2));
      })) {
    return true;
  }
  if (auto act324 = Rule(s, kProc, 324,
           [&] { return s.PendingWord == u"to be" && !EndsWith(s.CurrentToken, u"ksi"); })) {
    return true;
  }
  return Rule(s, kProc, 325, [&] {
    const std::u16string t = S(s);
    const bool verb = s.CurrentClass == kClassVerb;
    return (verb && Contains(t, u" and ")) || (verb && Contains(t, u" or ")) ||
           LowerIs(t, u"majority") || InWordList(s.NumberWords, LowerCased(t)) ||
           InWordList(u" rice some crisps norms dollars young glasses companies streets ", t);
  });
}

bool G_UnchangedLists(State& s) {
  if (FixedForm(s, kProc, 326, u"brief", u"briefs")) return true;
  if (auto act327 = Rule(s, kProc, 327, [&] { return StartsWith(S(s), u"a "); })) SetS(s, DropFirst(S(s), 2));
  if (auto act328 = Rule(s, kProc, 328, [&] { return !HasBlank(S(s)) && BeginsWithDigit(S(s)); })) return true;
  if (FixedForm(s, kProc, 329, u"small childrens", u"small children")) return true;
  if (auto act330 = Rule(s, kProc, 330, [&] {
        return InWordList(
            u" years sources laws trees brains degrees events statistics values series"
            u" min ways women questions dead children premises politics ",
            S(s));
      })) {
    return true;
  }
  if (auto act331 = Rule(s, kProc, 331, [&] {
        // A month or season is a noun; the verb "spring" still takes its -s.
        return s.CurrentClass != kClassVerb && !S(s).empty() &&
               InWordList(LowerCased(s.MonthWords), S(s)) && !InWordList(u" day week month year ", S(s));
      })) {
    return true;
  }
  if (auto act332 = Rule(s, kProc, 332, [&] {
        const std::u16string t = S(s);
        return EndsWithAnyOf(t, {u" streets", u" places", u"july", u"equipment", u"points",
                                 u" prices", u" series", u" conditions", u" years", u" expenses",
                                 u" one", u"decades", u" money", u"countries", u"incidents",
                                 u"metres", u"persons", u"police", u" fish"}) ||
               (EndsWith(t, u"parents") && s.CurrentClass != kClassVerb);
      })) {
    return true;
  }
  if (auto act333 = Rule(s, kProc, 333, [&] { return EndsWith(S(s), u" grandchild"); })) {
    SetS(s, ReplaceWholeWords(S(s), u"grandchild", u"grandchildren"));
    return true;
  }
  if (auto act334 = Rule(s, kProc, 334, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && EndsWith(s.slot(-2), u" others");
      })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" others", u" other"));
  }
  s.PumpEvents();
  return false;
}

bool G_NumbersAndQuantities(State& s) {
  if (auto act336 = Rule(s, kProc, 336, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb &&
               (EndsWith(s.slot(-4), u" do") || EndsWith(s.slot(-4), u" does"));
      })) {
    return true;
  }
  if (auto act337 = Rule(s, kProc, 337, [&] { return s.TargetIndex > 2 && s.slot(-2) == u"much"; })) {
    s.setSlot(-2, u"many");
  }
  if (auto act338 = Rule(s, kProc, 338, [&] {
        const std::u16string t = S(s);
        const bool after_per_cent = InRange([&] {
          return s.PendingWord.empty() && s.TargetIndex > 2 && EndsWith(s.slot(-2), u"per cent");
        });
        return after_per_cent || EndsWith(t, u"olds") || t == u"sheep" || t == u"years of age" ||
               t == u"fish" || t == u"one" || EndsWith(t, u"per cent");
      })) {
    return true;
  }
  if (auto act339 = Rule(s, kProc, 339,
           [&] { return s.TargetIndex > 2 && EndsWith(s.slot(-2), u"foreigners"); })) {
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"foreigners", u"foreign"));
  }
  if (auto act340 = Rule(s, kProc, 340, [&] {
        return s.TargetIndex > 1 && !HasBlank(S(s)) && BeginsWithCapital(S(s)) && s.token(2) == u"ja";
      })) {
    return true;
  }
  if (auto act341 = Rule(s, kProc, 341,
           [&] { return EndsWith(S(s), u"s") && IsDigit(CharAt(S(s), Len(S(s)) - 1)[0]); })) {
    return true;
  }
  if (auto act342 = Rule(s, kProc, 342, [&] { return s.TargetIndex > 2 && EndsWith(s.slot(-2), u" olds"); })) {
    s.setSlot(-2, DropLast(s.slot(-2), 1));
  }
  return Rule(s, kProc, 343, [&] {
    const std::u16string t = S(s);
    return t == u"people" ||
           EndsWithAnyOf(t, {u"jobs", u" people", u" million", u"'s", u" hundred"}) ||
           Contains(t, u" ago ") || InWordList(s.NumberWords, LowerCased(t));
  });
}

}  // namespace

bool PluralSecondSpecialGroup(State& s) {
  return G_OpeningContexts(s) || G_FixedPlurals(s) || G_ContinuousForm(s) ||
         G_NamesAndNegations(s) || G_AlreadyPlural(s) || G_UnchangedLists(s) ||
         G_NumbersAndQuantities(s) || PluralSecondSpecialGroupLate(s);
}

}  // namespace kelvor::wordforms
