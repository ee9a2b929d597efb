// The plural of the English noun in the current slot, or the third-person
// singular present of a verb (CurrentClass 3).
//
// Rule numbers: entry steps 1 to 12, fixed plurals and the partitive test
// 101 to 107 and special nouns and contexts 301 to 373
// (pluralise_noun_exceptions.cpp), the block for typed words without a hyphen
// 201 to 268, closing steps 401 to 439, regular formation 501 to 506; the
// rules of its own from 90001 up (the table forms before the regular
// formation are 90006 and 90007).
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/pluralise_noun_steps.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

using namespace wordforms;

namespace {

constexpr const char* kProc = kPluralise;

constexpr std::u16string_view kDoubledVowels = u" aa ee ii oo uu yy ää öö ";
constexpr std::u16string_view kLargeQuantities = u"*hundreds of*thousands of*millions of*";

// The word before is a cardinal above one: a number word of the list, or a
// number written in digits ("3", not the ordinal "5:s").
bool CountsAboveOne(const State& s) {
  const std::u16string& number = s.token(-2);
  return InWordList(s.NumberWords, LowerCased(s.slot(-2))) ||
         (!number.empty() && number.back() >= u'0' && number.back() <= u'9');
}

bool PluralEntrySteps(State& s) {
  s.PluralRequestFlag = 0;
  SetS(s, Trim(S(s)));
  if (auto act3 = Rule(s, kProc, 3, [&] { return s.TargetIndex == 1 && !S(s).empty(); })) {
    SetS(s, Lower(Left(S(s), 1)) + Mid(S(s), 2));
  }
  const RuleScope acts90601(s);
  // Departs from step 4, which keeps every noun found under its typed form singular: a form kept
  // as a headword of its own ("lasta": "child") after a numeral other than one, or after "monta",
  // is a partitive singular that English counts in the plural ("kolme lasta": "three children",
  // "monta lasta": "many children"), where step 4 left "three child".
  const bool counted_form = Rule(s, kProc, 90601, [&] {
    return s.CurrentClass == kClassNoun && s.Headword == s.token(0) && CodesEnd(s, u"05") &&
           s.TargetIndex > 2 && LastLettersIn(u" ta tä ", s.token(0), 2) &&
           ((s.mark(-2) == kMarkNumeral && CountsAboveOne(s)) ||
            InWordList(u" many several ", LowerCased(s.slot(-2))));
  });
  if (const RuleScope acts4(s); acts4.When(!counted_form && Rule(s, kProc, 4, [&] {
        return s.CurrentClass == kClassNoun && s.Headword == s.token(0);
      }))) {
    return true;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return S(s) == s.PluralRequestWord; })) return true;
  if (auto act6 = Rule(s, kProc, 6, [&] { return s.CurrentClass == kClassVerb; })) SetS(s, Lower(S(s)));
  // Added: a verb the dictionary already gave in the third person keeps its
  // form: "Hän lukee kirjaa." is "He reads a book.", not "He readses a book.".
  if (auto act90005 = Rule(s, kProc, 90005,
           [&] { return s.CurrentClass == kClassVerb && HasThirdPersonEnding(SplitFirstWord(S(s)).word); }))
    return true;
  if (auto act7 = Rule(s, kProc, 7, [&] { return S(s) == u"and"; })) return true;
  if (auto act8 = Rule(s, kProc, 8, [&] { return s.CurrentClass < kClassVerb; }))
    s.LastPluralNounSlot = s.TargetIndex;
  const std::u16string& typed = s.TypedWord;
  const std::u16string& h = s.Headword;
  if (auto act9 = Rule(s, kProc, 9, [&] { return typed == h + u"maata"; })) return true;
  if (auto act10 = Rule(s, kProc, 10, [&] {
        return s.TargetIndex > 1 && s.CurrentClass < kClassVerb && !Contains(typed, u"-") &&
               BeginsWithCapital(typed);
      })) {
    return true;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] { return s.LastLookupClass == kClassName; })) return true;
  return Rule(s, kProc, 12, [&] {
    return (Len(s.CodeString) < 2 || !CodesEnd(s, u"05")) &&  // the first word too
           (typed == h + u"ta" || typed == h + u"tä" || typed == h + u"tta" || typed == h + u"ttä");
  });
}

bool BlockAOpening(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] { return EndsWith(S(s), u" time"); })) {
    SetS(s, S(s) + u"s");
    return true;
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord != u"when" && s.PendingWord != u"as" &&
               !LastLettersIn(kDoubledVowels, s.CurrentToken, 2);
      })) {
    return true;
  }
  s.PluralNounMarker = 1;
  if (auto act204 = Rule(s, kProc, 204,
           [&] { return !s.DirectionCode.empty() && UpperChar(s.DirectionCode.back()) == u'S'; }))
    return true;
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return s.LastLookupClass == kClassName || s.LastLookupClass == kClassGenitiveEntry;
      })) {
    return true;
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return s.TargetIndex > 2 && BeginsWithCapital(s.TypedWord) && !BeginsWithDigit(s.token(-2));
      })) {
    return true;
  }
  if (auto act207 = Rule(s, kProc, 207, [&] { return StartsWith(S(s), u"the "); })) {
    SetS(s, ReplaceWholeWords(S(s), u"the ", u""));
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        const std::u16string t = S(s);
        return EndsWith(t, u"which") || EndsWith(t, u"-old") || EndsWith(t, u" and") ||
               EndsWith(t, u" or");
      })) {
    return true;
  }
  if (FixedForm(s, kProc, 209, u"ally", u"allies")) return true;
  // "ally" as the last word of the slot (a close ally); never inside a word
  // such as "finally".
  if (auto act210 = Rule(s, kProc, 210, [&] { return EndsWith(S(s), u" ally"); })) {
    SetS(s, ReplaceWholeWords(S(s), u"ally", u"allies"));
    return true;
  }
  return false;
}

bool BlockAFixedWords(State& s) {
  if (FixedForm(s, kProc, 211, u"person", u"persons")) return true;
  if (FixedForm(s, kProc, 212, u"right", u"rights")) return true;
  if (auto act213 = Rule(s, kProc, 213, [&] { return S(s) == u"child" && s.token(0) == u"lapsi"; })) return true;
  if (FixedForm(s, kProc, 214, u"child", u"children")) return true;
  if (auto act215 = Rule(s, kProc, 215,
           [&] { return s.CurrentClass < kClassVerb && EndsWith(s.Headword, u"minen"); })) {
    return true;
  }
  if (auto act216 = Rule(s, kProc, 216, [&] { return Contains(kLargeQuantities, u"*" + s.slot(-2) + u"*"); })) {
    SetMarkAt(s, s.TargetIndex - 2, kMarkNumeral);
  }
  if (auto act217 = Rule(s, kProc, 217, [&] { return s.TargetIndex > 2 && BeginsWithDigit(s.slot(-2)); })) {
    SetMarkAt(s, s.TargetIndex - 2, kMarkNumeral);
  }
  if (auto act218 = Rule(s, kProc, 218, [&] { return S(s) == u"day" && s.CurrentToken == u"päivät"; })) {
    SetS(s, u"days");
    return true;
  }
  return false;
}

// Nouns and names: men, women, troops; a name stays as it is.
bool BlockANounsAndNames(State& s) {
  const RuleAct act219 = Rule(s, kProc, 219, [&] { return s.CurrentClass < kClassVerb; });
  if (!act219) return false;
  static constexpr FormPair kIrregular[] = {
      {u"man", u"men"}, {u"woman", u"women"}, {u"troop", u"troops"}};
  for (const FormPair& w : kIrregular) {
    if (S(s) == w.from) {
      SetS(s, w.to);
      return true;
    }
  }
  if (S(s) == u"vote" && s.CurrentClass == kClassName) {
    s.CurrentClass = kClassNoun;
    return false;
  }
  return s.CurrentClass == kClassName || EndsWith(S(s), u"people");
}

bool BlockAGuards(State& s) {
  if (auto act220 = Rule(s, kProc, 220, [&] { return s.TargetIndex == 1 && HasBlank(S(s)); })) {
    SetS(s, Lower(S(s)));
  }
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.slot(-1) == u" ";
      })) {
    SetS(s, u"to " + S(s));
    return true;
  }
  if (auto act222 = Rule(s, kProc, 222, [&] { return s.CurrentClass != kClassVerb; })) {
    if (s.PluralisedPosition == s.SourceIndex) return true;
    s.PluralisedPosition = s.SourceIndex;
  }
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" vat vät ", s.token(0), 3);
      })) {
    return true;
  }
  if (auto act224 = Rule(s, kProc, 224, [&] { return EndsWith(S(s), u"ies"); })) return true;
  if (auto act225 = Rule(s, kProc, 225, [&] { return EndsWith(S(s), u" on"); })) {
    SetS(s, ReplaceWholeWords(S(s), u" on", u""));
  }
  s.PumpEvents();
  return false;
}

bool BlockAEndings(State& s) {
  if (auto act226 = Rule(s, kProc, 226, [&] { return LowerIs(Right(S(s), 7), u"country"); })) {
    SetS(s, ReplaceWholeWords(Lower(S(s)), u"country", u"countries"));
    return true;
  }
  if (const RuleScope acts227(s);
      acts227.When(Rule(s, kProc, 227, [&] { return EndsWith(S(s), u" person"); }) ||
                   Rule(s, kProc, 228, [&] { return EndsWith(S(s), u"golf"); }))) {
    SetS(s, S(s) + u"s");
    return true;
  }
  if (auto act229 = Rule(s, kProc, 229,
           [&] { return s.CurrentClass != kClassVerb && EndsWith(S(s), u" out"); })) {
    return true;
  }
  if (auto act230 = Rule(s, kProc, 230, [&] { return S(s) == u"hair"; })) return true;
  if (auto act231 = Rule(s, kProc, 231, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               InWordList(u" can could would should must ", s.slot(-2));
      })) {
    return true;
  }
  if (auto act232 = Rule(s, kProc, 232, [&] { return s.TargetIndex > 2 && s.slot(-2) == u"to can"; }))
    return true;
  return Rule(s, kProc, 233, [&] {
    return s.TargetIndex > 2 && s.PendingWord.empty() && s.genitive(-2) == 0 &&
           s.CurrentClass == kClassVerb && !HasBlank(S(s)) &&
           !LastLettersIn(u" aa ee ii oo uu yy öö ", s.CurrentToken, 2) &&
           !LastLettersIn(kDoubledVowels, s.token(0), 2);
  });
}

// A Finnish partitive singular after a modifier (the code "05") keeps the
// noun singular, unless a number or quantity word stands before it.
bool BlockAPartitiveAfterModifier(State& s, const PluralCall& call) {
  int number = 0;
  if (InRange([&] {
        return s.TargetIndex > 2 && (s.mark(-2) == kMarkNumeral || NumericValue(s.slot(-2)) > 0);
      })) {
    number = 1;
  }
  if (!(call.quantifier == 0 && number == 0 && CodesEnd(s, u"05") &&
        s.CurrentClass < kClassVerb)) {
    return false;
  }
  if (auto act234 = Rule(s, kProc, 234, [&] {
        const std::u16string w = s.token(0);
        return s.mark(-2) != kMarkNumeral && (w == s.Headword + u"a" || w == s.Headword + u"ä");
      })) {
    s.PluralFlag = 0;
    return true;
  }
  return false;
}

bool BlockAVerbContexts(State& s) {
  if (auto act235 = Rule(s, kProc, 235, [&] { return S(s) == u"impact on"; })) return true;
  if (FixedForm(s, kProc, 236, u"it expert", u"it experts")) return true;
  if (FixedForm(s, kProc, 237, u"child", u"children")) return true;
  if (auto act238 = Rule(s, kProc, 238, [&] { return EndsWith(S(s), u" not"); })) return true;
  if (auto act239 = Rule(s, kProc, 239, [&] { return s.LastLookupClass == kClassName; })) return true;
  if (auto act240 = Rule(s, kProc, 240, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && EndsWith(s.slot(-2), u"longer");
      })) {
    return true;
  }
  if (auto act241 = Rule(s, kProc, 241, [&] {
        return s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               FindCode(s, kCodeNegation) > 0;
      })) {
    // A negation word earlier in the sentence: does not + verb.
    const int p = static_cast<int>(FindCode(s, kCodeNegation));
    s.setSlotAt(p, u"");
    SetCodeAt(s, p, kCodeAbsorbed);
    SetS(s, (s.PreviousPluralFlag > 0 ? u"do not " : u"does not ") + S(s));
    return true;
  }
  if (auto act242 = Rule(s, kProc, 242, [&] { return Contains(s.token(0), u"-") && BeginsWithCapital(S(s)); })) {
    SetS(s, S(s) + u"s");
    return true;
  }
  if (auto act243 = Rule(s, kProc, 243, [&] { return LowerIs(S(s), u"oligarch"); })) {
    SetS(s, u"oligarchs");
    return true;
  }
  if (auto act244 = Rule(s, kProc, 244,
           [&] { return s.TargetIndex > 2 && LowerIs(Right(s.slot(-2), 8), u"year old"); })) {
    return true;
  }
  if (auto act245 = Rule(s, kProc, 245, [&] { return StartsWith(S(s), u"Nato "); })) {
    SetS(s, Left(S(s), 5) + Lower(Mid(S(s), 6, 1)) + Mid(S(s), 7));
  }
  s.PumpEvents();
  return false;
}

bool BlockAPhrases(State& s) {
  if (auto act246 = Rule(s, kProc, 246, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.PreviousPluralFlag > 0 && s.mark(-2) == kMarkPreposition && s.slot(-1) == u" ";
      })) {
    SetS(s, u"to " + S(s));
    SetCodeAt(s, s.TargetIndex - 2, kCodePhrase);
    return true;
  }
  if (auto act247 = Rule(s, kProc, 247, [&] {
        const std::u16string t = S(s);
        return EndsWith(t, u" has") || EndsWith(t, u" have") || EndsWith(t, u"dollars");
      })) {
    return true;
  }
  if (auto act248 = Rule(s, kProc, 248, [&] {
        const std::u16string t = S(s);
        long p = Find(t, u" ");
        return p > 0 && s.SourceIndex > 2 && BeginsWithCapital(Mid(t, p + 1));
      })) {
    return true;
  }
  if (auto act249 = Rule(s, kProc, 249, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" vat vät ", s.token(0), 3);
      })) {
    return true;
  }
  if (auto act250 = Rule(s, kProc, 250,
           [&] { return s.CurrentClass < kClassVerb && EndsWith(S(s), u" life"); })) {
    SetS(s, ReplaceWholeWords(S(s), u" life", u" lives"));
    return true;
  }
  if (auto act251 = Rule(s, kProc, 251, [&] { return InWordList(u" congress ", S(s)); })) return true;
  if (FixedForm(s, kProc, 252, u"parent", u"parents")) return true;
  if (auto act253 = Rule(s, kProc, 253, [&] { return EndsWith(S(s), u")"); })) {
    SetS(s, ReplaceAll(S(s), u")", u""));
    s.prependToSeparator(u")");
  }
  if (auto act254 = Rule(s, kProc, 254, [&] { return s.LastLookupClass == kClassModifier; })) return true;
  if (auto act255 = Rule(s, kProc, 255, [&] { return EndsWith(S(s), u" of"); })) return true;
  s.PumpEvents();
  return false;
}

bool BlockAFinalGuards(State& s) {
  if (auto act256 = Rule(s, kProc, 256, [&] { return LowerIs(Right(S(s), 7), u" states"); })) return true;
  if (auto act257 = Rule(s, kProc, 257,
           [&] { return InWordList(u" ota koronakriisiä takaisin ", s.token(0)); })) {
    return true;
  }
  if (auto act258 = Rule(s, kProc, 258, [&] {
        const std::u16string t = S(s);
        return EndsWith(t, u"children") || EndsWith(t, u"young") || t == u"premises" ||
               t == u"results";
      })) {
    return true;
  }
  if (auto act259 = Rule(s, kProc, 259, [&] {
        return s.TargetIndex > 2 && s.CurrentClass != kClassVerb &&
               s.Headword == s.PreviousHeadword && NumericValue(s.slot(-2)) == 0 &&
               s.mark(-2) == kNoMark && !InWordList(s.NumberWords, LowerCased(s.slot(-2)));
      })) {
    return true;
  }
  if (auto act260 = Rule(s, kProc, 260, [&] {
        return s.CurrentClass == kClassVerb && s.PreviousClass < kClassVerb &&
               s.PreviousPluralFlag == 0;
      })) {
    s.PluralSubjectFlag = 0;
  }
  if (auto act261 = Rule(s, kProc, 261, [&] {
        return s.TargetIndex > 2 && InWordList(u" 1 one ", LowerCased(s.slot(-2))) &&
               s.PendingWord != u"from";
      })) {
    return true;
  }
  if (auto act262 = Rule(s, kProc, 262, [&] { return s.CurrentClass == kClassModifier; })) return true;
  if (auto act263 = Rule(s, kProc, 263, [&] {
        const std::u16string& p = s.PendingWord;
        return s.CurrentClass == kClassVerb && !p.empty() && p != u"as" && p != u"when";
      })) {
    return true;
  }
  // A second call for the same slot leaves, unless the slot holds a
  // coordination whose nouns each get their turn.
  if (auto act264 = Rule(s, kProc, 264, [&] {
        return s.TargetIndex == s.SlotBeforeLookup && !Contains(S(s), u" and ") &&
               !Contains(S(s), u" or ");
      })) {
    return true;
  }
  s.SlotBeforeLookup = s.TargetIndex;
  if (auto act265 = Rule(s, kProc, 265, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" takaa täkää ", s.token(0), 5);
      })) {
    return true;
  }
  if (auto act266 = Rule(s, kProc, 266, [&] { return s.TargetIndex == 1; })) s.setToken(0, Lower(s.token(0)));
  if (auto act267 = Rule(s, kProc, 267, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" vat vät ", s.token(0), 3);
      })) {
    return true;
  }
  return Rule(s, kProc, 268, [&] { return s.TargetIndex > 2 && Contains(s.slot(-2), u"-year"); });
}

bool PluralBlockA(State& s, const PluralCall& call) {
  return BlockAOpening(s) || BlockAFixedWords(s) || BlockANounsAndNames(s) || BlockAGuards(s) ||
         BlockAEndings(s) || BlockAPartitiveAfterModifier(s, call) || BlockAVerbContexts(s) ||
         BlockAPhrases(s) || BlockAFinalGuards(s);
}

}  // namespace

void PluraliseEnglishNoun(State& s) {
  if (const RuleScope rule_acts(s); rule_acts.When(PluralEntrySteps(s))) return;
  PluralCall call;
  if (const RuleScope rule_acts_2(s); rule_acts_2.When(PluralFirstSpecialGroup(s, call))) return;
  const bool hyphenated = Contains(s.TypedWord, u"-");
  if (const RuleScope rule_acts_3(s); rule_acts_3.When(!hyphenated && PluralBlockA(s, call)))
    return;
  if (const RuleScope rule_acts_4(s);
      rule_acts_4.When(PluralSecondSpecialGroup(s) || PluralClosingSteps(s)))
    return;
  PluralRegularFormation(s);
}

}  // namespace kelvor
