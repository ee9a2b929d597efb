// The rules of AnalyseNounCase that read the word as it entered: whole
// endings that a plain case strip would get wrong, then the guarded case
// rules, the fixed words and the superlatives.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/stems/noun_case_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::noun_case {

namespace {

using analyser::EndsIn;
using analyser::Look;
using analyser::LookUpFirst;
using analyser::WriteSlot;

// Whether the last letters of the key are an entry of the list (n letters,
// or the length of the list's first entry).
bool Last(const State& s, const analyser::EndingList& list, long n = 0) {
  return EndsIn(s.LookupKey, list, analyser::Ending::kIn, n);
}

// Whether the last letters of a word are an entry of the list.
bool WordEndsIn(const std::u16string& word, const analyser::EndingList& list, long n = 0) {
  return EndsIn(word, list, analyser::Ending::kIn, n);
}

// Looks the candidates up in order; a hit whose class the test refuses is
// undone without a trace. True when a candidate was found and kept.
template <typename Accept>
bool LookUpClass(State& s, std::initializer_list<Look> looks, Accept&& accept) {
  Trial trial(s);
  if (!LookUpFirst(s, looks)) return false;
  if (accept(s.CurrentClass)) return true;
  trial.Undo();
  return false;
}

// A plain lookup of the candidates in order; true on a hit.
bool LookUp(State& s, std::initializer_list<Look> looks) {
  s.FoundFlag = 0;
  return LookUpFirst(s, looks);
}

// The source word before the current one, lower-cased.
std::u16string PreviousWord(const State& s) { return Lower(s.token(-2)); }

// Passive participles in the elative plural ("pystytetyistä").
bool PassiveElative(State& s) {
  const RuleAct act201 = Rule(s, kNounCase, 201, [&] { return Last(s, u" tetuista tetyistä "); });
  if (!act201) return false;
  if (!LookUp(s, {{7, u"taa"}})) return false;
  s.VerbForm = 3;
  s.PendingWord = u"from";
  // Before a single blank and another elative, after a word that left a
  // preposition, the participle agrees with what follows; a genitive agent
  // before it takes the "from" away.
  if (InRange([&] {
        return s.SourceIndex > 2 && s.token(1) == u" " && !s.PreviousPendingWord.empty() &&
               WordEndsIn(s.token(2), u" sta stä ", 3);
      })) {
    if (InRange([&] { return EndsWith(s.token(-2), u"n"); })) s.PendingWord.clear();
    return true;
  }
  ConjugateEnglishVerb(s);
  s.CurrentClass = kClassModifier;
  s.VerbForm = 0;
  return true;
}

// The adessive of a -nen noun: the owner before "on" or "ei ole".
bool NenAdessive(State& s) {
  const RuleAct act207 = Rule(s, kNounCase, 207, [&] { return Last(s, u" sella sellä "); });
  if (!act207) return false;
  if (!LookUp(s, {{5, u"nen"}})) return false;
  if (InRange([&] { return s.token(2) == u"on"; })) {
    s.setSlot(0, s.slot(0) + u" has");
    s.SourceIndex += 2;
  } else if (InRange([&] { return s.token(2) == u"ei ole"; })) {
    s.setSlot(0, s.slot(0) + u" has not");
    s.SourceIndex += 2;
  } else {
    s.PendingWord = u"with";
  }
  return true;
}

// One whole-word rule: the test, the tries, then what a hit records.
// A helper, not rows: its tries are a list of cuts and endings, which no
// shared row type holds; the rules stand in order between other rules.
bool WholeEnding(State& s, int rule, std::u16string_view list, std::initializer_list<Look> looks,
                 const char16_t* pending, bool plural = false) {
  const RuleAct rule_act = Rule(s, kNounCase, rule, [&] { return Last(s, list); });
  if (!rule_act) return false;
  if (!LookUp(s, looks)) return false;
  s.PendingWord = pending;
  if (plural) s.PluralFlag = 1;
  return true;
}

}  // namespace

bool WholeWordRules(State& s, Call& c) {
  if (PassiveElative(s)) return true;
  const bool plain_call = c.CaseEndingLength == 0 && c.StemSuffix.empty();
  // A translative is kept only when its base is an adjective.
  if (auto act202 = Rule(s, kNounCase, 202, [&] { return plain_call && Last(s, u" ksi "); })) {
    if (LookUpClass(s, {{3, u""}}, [](int k) { return k == kClassModifier; })) {
      s.PendingWord = u"to be";
      return true;
    }
  }
  if (auto act203 = Rule(s, kNounCase, 203, [&] {
        return plain_call && Last(s, u" ksilla ksillä ksella ksellä ") &&
               !InWordList(u" on oli ovat ", s.token(2));
      })) {
    if (LookUpClass(s, {{6, u"s"}}, [](int k) { return IsNounClass(k); })) {
      s.PendingWord = u"with";
      if (Contains(s.token(0), u"ksi")) s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act204 = Rule(s, kNounCase, 204, [&] { return s.LookupKey == u"mudasta"; })) {
    if (LookUp(s, {{5, u"ta"}})) {
      s.PendingWord = u"from";
      return true;
    }
  }
  if (WholeEnding(s, 205, u" vuista vyistä ", {{6, u"pu"}}, u"from", true)) return true;
  if (WholeEnding(s, 206, u" uksille yksille ", {{6, u"s"}}, u"to", true)) return true;
  if (NenAdessive(s)) return true;
  if (WholeEnding(s, 208, u" uiselle ", {{5, u"nen"}}, u"to")) return true;
  if (WholeEnding(s, 209, u" ksissa ksissä ", {{6, u"s"}}, u"in", true)) return true;
  if (WholeEnding(s, 210, u" dessa dessä ", {{5, u"s"}}, u"in")) return true;
  // An elative less its ending, after a noun or after an output word that
  // opens with "from".
  if (auto act211 = Rule(s, kNounCase, 211, [&] {
        return Last(s, u" sta stä ") && s.TargetIndex > 1 &&
               (StartsWith(LowerCased(s.slot(-1)), u"from ") || CodesEnd(s, u"01"));
      })) {
    if (LookUp(s, {{3, u""}})) {
      s.PendingWord = u"from";
      return true;
    }
  }
  if (WholeEnding(s, 212, u" misista misistä ", {{5, u"nen"}}, u"from", true)) return true;
  // "onko talolla": "does the house have".
  if (auto act213 = Rule(s, kNounCase, 213, [&] {
        return Last(s, u" lla llä ") && s.TargetIndex > 1 && PreviousWord(s) == u"onko";
      })) {
    if (LookUp(s, {{3, u""}})) {
      s.setSlot(-2, u"does the");
      s.setSlot(0, s.slot(0) + u" have");
      s.CurrentClass = kClassPhrase;
      return true;
    }
  }
  // Adjectival -tavissa forms are left alone; otherwise a case ending of the
  // table is marked for the strip.
  if (auto act214 = Rule(s, kNounCase, 214, [&] { return Last(s, u" tavissa tävissä "); })) return true;
  if (auto act21402 = Rule(s, kNounCase, 21402, [&] {
        return c.CaseEndingLength == 0 &&
               Find(s.CaseEndings, u" " + Right(s.LookupKey, 3) + u" ") > 0 &&
               !TrimView(Right(s.LookupKey, 3)).empty();
      })) {
    c.CaseEndingLength = 3;
  }
  // Street names in -tiellä.
  if (auto act215 = Rule(s, kNounCase, 215, [&] {
        return NumericValue(s.LookupKey) == 0 && BeginsWithCapital(s.token(0)) &&
               EndsWith(s.LookupKey, u"tiellä");
      })) {
    WriteSlot(s, Left(s.LookupKey, Len(s.LookupKey) - 6) + u" road", kClassName);
    s.PendingWord = u"on";
    return true;
  }
  return false;
}

namespace {

// One guarded rule: while nothing is found, the test, then the tries; a hit
// records its preposition and number.
// A helper, not rows: as WholeEnding, its tries are a list no shared row
// type holds.
bool Guarded(State& s, int rule, std::u16string_view list, std::initializer_list<Look> looks,
             const char16_t* pending, bool plural = false) {
  const RuleAct rule_act = Rule(s, kNounCase, rule, [&] { return s.FoundFlag == 0 && Last(s, list); });
  if (!rule_act) return false;
  if (!LookUp(s, looks)) return false;
  if (pending != nullptr) s.PendingWord = pending;
  if (plural) s.PluralFlag = 1;
  return true;
}

// A fixed translation of one word form, with no lookup.
// A helper, not rows: the rules stand one by one between the guarded rules,
// whose order a table would break.
bool FixedWordForm(State& s, int rule, std::u16string_view key, std::u16string_view english,
                   int word_class, const char16_t* pending) {
  const RuleScope rule_acts(s);
  if (!Rule(s, kNounCase, rule, [&] { return s.FoundFlag == 0 && s.LookupKey == key; })) {
    return false;
  }
  WriteSlot(s, english, word_class);
  if (pending != nullptr) s.PendingWord = pending;
  return true;
}

// The plural adessive before "on ollut" ("hotelleilla on ollut").
bool PluralAdessiveBeforePerfect(State& s) {
  const RuleScope acts302(s);
  if (!Rule(s, kNounCase, 302, [&] {
        return s.FoundFlag == 0 && Last(s, u" eilla eillä ") && s.token(2) == u"on ollut";
      })) {
    return false;
  }
  if (!LookUp(s, {{5, u"i"}})) return false;
  if (InRange([&] { return s.TargetIndex > 2 && StartsWith(s.slot(-2), u"also on "); })) {
    s.setSlot(-2, u"also " + Mid(s.slot(-2), 9));
  }
  s.PluralFlag = 1;
  s.PendingWord = u"on";
  return true;
}

// An adessive followed by the reflexive "itsellään": the reflexive is
// dropped and the word moves into its place.
void DropReflexive(State& s, Call& c) {
  const RuleScope acts309(s);
  if (!Rule(s, kNounCase, 309, [&] {
        return s.FoundFlag == 0 && Last(s, u" lla llä ") && s.token(2) == u"itsellään" &&
               !Contains(s.LookupKey, u" ");
      })) {
    return;
  }
  s.setToken(2, s.token(0));
  s.SourceIndex += 2;
  c.ReflexiveIndex = s.SourceIndex;
  s.LookupKey = Lower(s.token(0));
}

// Plural elatives in -vista: the plural noun, or the verb of a -va
// participle made an -ing form.
bool VaElative(State& s) {
  const RuleScope acts324(s);
  if (!Rule(s, kNounCase, 324, [&] { return s.FoundFlag == 0 && Last(s, u" vista vistä "); })) {
    return false;
  }
  if (LookUp(s, {{4, u"a"}})) {
    s.PluralFlag = 1;
  } else if (LookUp(s, {{5, u"a"}})) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    s.IngFormFlag = 0;
    s.CurrentClass = kClassModifier;
  } else {
    return false;
  }
  s.PendingWord = u"from";
  return true;
}

}  // namespace

bool GuardedCaseRules(State& s, Call& c) {
  Guarded(s, 301, u" dilla dillä ", {{5, u"ti"}}, u"with", true);
  if (PluralAdessiveBeforePerfect(s)) return true;
  Guarded(s, 303, u" pella pellä ", {{4, u"pe"}}, u"on");
  Guarded(s, 304, u" silla sillä ", {{5, u"nen"}}, u"with", true);
  if (Guarded(s, 305, u" kiväärillä ", {{3, u""}}, nullptr)) {
    s.PendingWord = InRange([&] { return s.token(2) == u"on"; }) ? u"on" : u"with";
    return true;
  }
  if (Guarded(s, 306, u" neissa neissä ", {{4, u""}}, u"in", true)) return true;
  if (Guarded(s, 307, u" ttimella ttimellä ", {{7, u"in"}}, u"with")) return true;
  if (Guarded(s, 308, u" melle ", {{3, u"n"}}, u"to")) return true;
  DropReflexive(s, c);
  // An essive: the strip takes two letters off.
  if (auto act310 = Rule(s, kNounCase, 310, [&] { return s.FoundFlag == 0 && Last(s, u" na nä "); })) {
    c.CaseEndingLength = 2;
  }
  if (Guarded(s, 311, u" asemilla ", {{4, u"a"}}, u"at", true)) return true;
  if (Guarded(s, 312, u" tista ", {{4, u"ti"}}, u"from")) return true;
  if (Guarded(s, 313, u" asemalla ", {{4, u"a"}}, u"at")) return true;
  if (auto act314 = Rule(s, kNounCase, 314, [&] { return s.FoundFlag == 0 && s.LookupKey == u"innosta"; })) {
    if (LookUp(s, {{0, u"a"}})) return true;
  }
  if (FixedWordForm(s, 315, u"neulalla", u"needle", kClassNoun, u"with")) return true;
  if (FixedWordForm(s, 316, u"nenäliinalla", u"handkerchief", kClassNoun, u"with")) return true;
  if (auto act317 = Rule(s, kNounCase, 317,
           [&] { return s.FoundFlag == 0 && s.LookupKey == u"teillä" && s.token(2) != u"on"; })) {
    WriteSlot(s, u"you", kClassName);
    return true;
  }
  if (FixedWordForm(s, 318, u"pystytetyksi", u"erect", kClassVerb, u"to be")) {
    s.VerbForm = 3;
    return true;
  }
  if (FixedWordForm(s, 319, u"olleissa", u"be", kClassVerb, nullptr)) return true;
  // A -ksella form that no verb of being follows: "with" a ring, "by"
  // anything else.
  if (auto act320 = Rule(s, kNounCase, 320, [&] {
        const std::u16string next = s.token(2);
        return !InWordList(u" on oli ei ole ", next) && next != u"on ollut" && s.FoundFlag == 0 &&
               Last(s, u" ksella ksellä ");
      })) {
    if (LookUp(s, {{6, u"s"}})) {
      s.PendingWord = s.Headword == u"sormus" ? u"with" : u"by";
      return true;
    }
  }
  Guarded(s, 321, u" maalla määllä ", {{3, u""}}, u"on");
  if (Guarded(s, 322, u" mmisesta mmisestä ", {{7, u"inen"}}, u"from", true)) return true;
  if (FixedWordForm(s, 323, u"uhkasakolla", u"fine", kClassNoun, u"with")) return true;
  if (VaElative(s)) return true;
  if (Guarded(s, 325, u" yista yistä ", {{4, u"y"}}, u"from", true)) return true;
  // The partitive of a word in -s.
  if (auto act326 = Rule(s, kNounCase, 326, [&] {
        return s.FoundFlag == 0 && Last(s, u" sta stä ") && s.TargetIndex > 1 &&
               !EndsWith(s.token(-2), u"n") && !Last(s, u" lusta lystä ");
      })) {
    LookUp(s, {{2, u""}});
  }
  // Any word not after a genitive: its -nen adjective ("punaista").
  if (auto act327 = Rule(s, kNounCase, 327, [&] {
        return !CodesEnd(s, u"09") && s.TargetIndex > 1 && s.FoundFlag == 0 &&
               s.genitive(-1) == 0;
      })) {
    LookUpClass(s, {{3, u"nen"}}, [](int k) { return k == kClassModifier; });
  }
  if (auto act328 = Rule(s, kNounCase, 328, [&] { return s.FoundFlag > 0; })) return true;
  // Superlatives.
  if (auto act329 = Rule(s, kNounCase, 329, [&] { return Last(s, u" simmasta simmästä simmistä simmista "); })) {
    if (LookUp(s, {{6, u"n"}, {7, u"empi"}, {8, u"nen"}})) {
      s.PendingWord = u"from";
      return true;
    }
  }
  // Verbal nouns in -mista: the noun itself, or the verb as an -ing form.
  if (auto act330 = Rule(s, kNounCase, 330, [&] { return Last(s, u" mistä mista "); })) {
    if (LookUp(s, {{3, u"nen"}})) return true;
    s.FoundFlag = 0;
    FindVerbBaseForm(s, 1, 5, u"");
    if (s.FoundFlag > 0) {
      s.IngFormFlag = 1;
      return true;
    }
  }
  return false;
}

}  // namespace kelvor::noun_case
