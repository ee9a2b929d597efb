// Link 10 rules for numerals before genitives and around "and", verb
// agreement after a noun, "not" split off, an earlier negation word moved into
// "could not", "is not" or "has not", perfects built from "is"/"are" and a
// participle, capitals of multi-word names, the classes of auxiliaries,
// pronouns and possessives, the tracked possessive and fixed corrections.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10Proc;

// The current slot's word followed by a separate "not" in two new slots,
// coded "88" and "78".
void SplitOffNot(State& s, std::u16string_view word) {
  SetCur(s, word);
  s.TargetIndex += 1;
  SetCur(s, u" ");
  s.TargetIndex += 1;
  SetCur(s, u"not");
  AppendCode(s, u"8878");
}

// Slot T-2 rewritten when it is exactly one of the words.
void RewritePrevious(
    State& s, std::initializer_list<std::pair<std::u16string_view, std::u16string_view>> rows) {
  for (const auto& [from, to] : rows)
    if (s.slot(-2) == from) s.setSlot(-2, to);
}

// Numerals, agreement, pending prepositions and "not".
bool Link10NumeralAndAgreementRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               MarkIs(s, -2, kMarkNumeral);
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return CodesEnd(s, u"0588") && s.CurrentClass == kClassModifier && ValueOf(Cur(s)) > 0 &&
               s.slot(-2) == u"and" && MarkIs(s, -4, kMarkNumeral);
      })) {
    return FinishJoinedWithAndFourBack(s);
  }
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               StartsWith(s.slot(-2), u"is ") && EndsWith(s.slot(-2), u"ing");
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act304 = Rule(s, kProc, 304,
           [&] { return Cur(s) == u"it" && s.token(0) == u"sitä" && s.token(1) != u" "; })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && !s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.PendingWord == s.PreviousPendingWord &&
               NotUpperStart(s.token(-2)) && BeginsWithCapital(s.token(0));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return IsNounClass(s.CurrentClass) && Contains(s.PendingWord, u" ") &&
               EndsWith(s.CurrentToken, u"n") && !s.PreviousPendingWord.empty();
      })) {
    const long n = Len(s.PreviousPendingWord);
    if (Left(s.PendingWord, n + 1) == s.PreviousPendingWord + u" ")
      s.PendingWord = Left(s.PendingWord, n);
  }
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty();
      })) {
    RewritePrevious(s, {{u"must not", u"does not get"}});
    if (s.CurrentToken == s.Headword) {
      s.PluralFlag = 1;
      PluraliseEnglishNoun(s);
      AppendCode(s, u"03");
      return true;
    }
  }
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return s.TargetIndex > 2 && s.CurrentClass > kClassName &&
               s.CurrentClass != kClassModifier && EndsWith(s.slot(-2), u" of");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" of", u""));
  if (auto act309 = Rule(s, kProc, 309, [&] { return EndsWith(Cur(s), u" not"); })) {
    SplitOffNot(s, Left(Cur(s), Len(Cur(s)) - 4));
    return true;
  }
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.TrackedPossessive == u"its";
      }))
    s.TrackedPossessive = u"their";
  return false;
}

// An earlier negation word moved into the verb, perfects from "is"/"are".
bool Link10NegationAndPerfectRules(State& s, Link10Locals& v) {
  v.FoundPosition = FirstCodeSlot(s, kCodeNegation);
  if (auto act311 = Rule(s, kProc, 311, [&] { return v.FoundPosition > 0 && Cur(s) == u"could"; })) {
    SetCur(s, u"could not");
    s.setSlotAt(v.FoundPosition, u"");
    SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
    s.CurrentClass = kClassPhrase;
  }
  if (auto act312 = Rule(s, kProc, 312, [&] { return v.FoundPosition > 0 && Cur(s) == u"be"; })) {
    v.AuxiliaryText = s.PreviousPluralFlag > 0 ? u"are not" : u"is not";
    SetCur(s, v.AuxiliaryText);
    s.setSlotAt(v.FoundPosition, u"");
    SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
    return FinishWith(s, u"95");
  }
  if (auto act313 = Rule(s, kProc, 313, [&] {
        return v.FoundPosition > 0 && CodesEnd(s, u"01") && s.VerbForm == 2 &&
               s.PendingWord.empty();
      })) {
    v.AuxiliaryText = s.PreviousPluralFlag > 0 ? u"have not " : u"has not ";
    ConjugateEnglishVerb(s);
    SetCur(s, v.AuxiliaryText + Cur(s));
    s.setSlotAt(v.FoundPosition, u"");
    SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
    return FinishAsPastParticiple(s);
  }
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && !StartsWith(Cur(s), u"be ");
      })) {
    ConjugateEnglishVerb(s);
    RewritePrevious(s, {{u"is not", u"has not been"},
                        {u"are not", u"have not been"},
                        {u"is", u"has been"},
                        {u"are", u"have been"}});
    AppendCode(s, u"03");
    return true;
  }
  if (auto act315 = Rule(s, kProc, 315, [&] {
        return FirstCodeSlot(s, kCodeNegation) > 0 && CodesEnd(s, u"95") &&
               StartsWith(Cur(s), u"be ") && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    RewritePrevious(s, {{u"is", u"has"}, {u"are", u"have"}, {u"am", u"have"}, {u"was", u"had"}});
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"been "));
    DropLastCode(s);
    return FinishWith(s, u"8888");
  }
  // A multi-word name: each word of the translation whose source word is
  // capitalised gets its capital, at slot T's own blank.
  v.FoundPosition = static_cast<int>(FirstBlank(s.tokenRefRel(0)));
  if (auto act316 = Rule(s, kProc, 316, [&] {
        return v.FoundPosition > 0 && Contains(Cur(s), u" ") &&
               BeginsWithCapital(Mid(s.token(0), v.FoundPosition + 1, 1));
      })) {
    std::u16string t = UpperFirst(Cur(s));
    const long blank = FirstBlank(t);
    if (blank > 0 && blank < Len(t)) t[blank] = UpperChar(t[blank]);
    SetCur(s, t);
  }
  v.FoundPosition = FirstCodeSlot(s, u"95");
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return FirstCodeSlot(s, kCodeNegation) == 0 && v.FoundPosition > 0 &&
               !StartsWith(Cur(s), u"be ") && s.CurrentClass == kClassVerb && s.VerbForm == 3;
      })) {
    v.AuxiliaryText.clear();
    const std::u16string aux = s.slotAt(v.FoundPosition);
    if (aux == u"is") v.AuxiliaryText = u"has been";
    if (aux == u"are" || aux == u"am") v.AuxiliaryText = u"have been";
    if (aux == u"was") v.AuxiliaryText = u"had been";
    if (!v.AuxiliaryText.empty()) {
      s.setSlotAt(v.FoundPosition, u"");
      SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
      ConjugateEnglishVerb(s);
      SetCur(s, v.AuxiliaryText + u" " + Cur(s));
      return FinishAsPastParticiple(s);
    }
  }
  v.FoundPosition = static_cast<int>(FirstBlank(Cur(s)));
  if (auto act318 = Rule(s, kProc, 318, [&] { return v.FoundPosition > 0 && s.CurrentClass == kClassOther; }))
    SetCur(s, LowerFirst(Cur(s)));
  v.FoundPosition = FirstCodeSlot(s, u"95");
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return v.FoundPosition > 0 && s.CurrentClass != kClassVerb && s.token(1) != u" ";
      }))
    SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
  return false;
}

// One-word fixes, classes of auxiliaries, pronouns and possessives, the
// tracked possessive.
bool Link10WordClassRules(State& s) {
  if (auto act320 = Rule(s, kProc, 320, [&] { return Cur(s) == u"child" && s.token(0) == u"lasta"; })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
  }
  for (const auto& [number, word] : {std::pair{321, u"close to"}, std::pair{322, u"near"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, word = word] { return Cur(s) == word; })) {
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
  }
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return Cur(s) == u"go" && s.Headword == u"käydä" && s.token(4) == u"kimppuun";
      })) {
    SetCur(s, u"attack");
    s.setToken(4, u"");
  }
  if (auto act324 = Rule(s, kProc, 324,
           [&] { return Cur(s) == u"is expected" && FirstCodeSlot(s, kCodeNegation) == 0; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act325 = Rule(s, kProc, 325, [&] { return Cur(s) == u"that not"; })) {
    SplitOffNot(s, u"that");
    return true;
  }
  if (auto act326 = Rule(s, kProc, 326, [&] { return Cur(s) == u"is" && s.TrackedPossessive == u"their"; }))
    s.TrackedPossessive = u"his";
  if (auto act327 = Rule(s, kProc, 327, [&] { return s.CurrentToken == u"ent"; })) {
    SetCur(s, u"former");
    s.CurrentClass = kClassModifier;
  }
  for (const auto& [number, list, word_class] :
       {std::tuple{328, u" is are am was were ", kClassAuxiliary},
        std::tuple{329, u" i you we they he she it ", kClassSubjectPronoun},
        std::tuple{330, u" my your our their his her its ", kClassPossessive}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, list = list] { return IsEntryOf(list, LowerCased(Cur(s))); }))
      s.CurrentClass = word_class;
  }
  if (auto act331 = Rule(s, kProc, 331, [&] { return Cur(s) == u"he" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"she");
  if (auto act332 = Rule(s, kProc, 332, [&] { return Cur(s) == u"his" && s.TrackedPossessive != u"her"; }))
    s.TrackedPossessive = u"his";
  if (auto act333 = Rule(s, kProc, 333, [&] { return Cur(s) == u"he"; })) s.TrackedPossessive = u"his";
  if (auto act334 = Rule(s, kProc, 334, [&] {
        return s.TargetIndex > 2 && BeginsWithCapital(s.token(0)) && s.TrackedPossessive == u"its";
      }))
    s.TrackedPossessive = u"his";
  if (auto act335 = Rule(s, kProc, 335,
           [&] { return Contains(Cur(s), u" its ") && s.TrackedPossessive == u"his"; }))
    SetCur(s, ReplaceAll(Cur(s), u" its ", u" his "));
  if (auto act336 = Rule(s, kProc, 336, [&] { return Cur(s) == u"as warm"; })) {
    ReadAsModifierAfter(s, u"warm", u"as");
  }
  if (auto act337 = Rule(s, kProc, 337, [&] { return s.CurrentClass == kClassOther && !Contains(Cur(s), u" "); }))
    s.CurrentClass = kClassPhrase;
  if (auto act338 = Rule(s, kProc, 338, [&] {
        return !Contains(s.CurrentToken, u" ") && IsEntryOf(s.FinnishPostpositions, s.token(0));
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act339 = Rule(s, kProc, 339, [&] { return Cur(s) == u"is belonging"; })) s.CurrentClass = kClassPhrase;
  return false;
}

// Fixed phrases coded at once and single-word corrections; the last rule
// builds "have been" from a "be" participle.
bool Link10FixedPhraseRules(State& s) {
  for (const auto& [number, word, code] :
       {std::tuple{340, u"made by", u"03"}, std::tuple{341, u"at all", u"88"},
        std::tuple{342, u"is searched for", u"03"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, word = word] { return Cur(s) == word; })) {
      AppendCode(s, code);
      if (std::u16string_view(code) == u"03") SetMarkRel(s, 0, kMarkPastParticiple);
      return true;
    }
  }
  if (auto act343 = Rule(s, kProc, 343, [&] { return Cur(s) == u"threatens"; })) {
    ReadAsThirdPersonVerb(s, u"threaten");
  }
  if (auto act344 = Rule(s, kProc, 344, [&] { return Cur(s) == u"has been made"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act345 = Rule(s, kProc, 345, [&] { return Cur(s) == u"trees"; })) {
    ReadAsPluralNoun(s, u"tree");
  }
  if (auto act346 = Rule(s, kProc, 346, [&] { return Cur(s) == u"what does" && s.token(0) == u"tekee"; })) {
    s.HeldPhraseVerb = u"do";
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act347 = Rule(s, kProc, 347, [&] { return Cur(s) == u"attach" && s.token(4) == u"huomiota"; })) {
    SetCur(s, u"take note of");
    s.setToken(4, u"");
  }
  if (auto act348 = Rule(s, kProc, 348,
           [&] { return EndsWith(Cur(s), u"amount") && IsNounClass(s.CurrentClass); }))
    SetCur(s, Cur(s) + u" of");
  if (auto act349 = Rule(s, kProc, 349, [&] {
        return s.PendingWord == u"was" && s.PreviousPluralFlag > 0 && IsNounClass(s.PreviousClass);
      }))
    s.PendingWord = u"were";
  if (auto act350 = Rule(s, kProc, 350, [&] { return Cur(s) == u"don't"; })) s.CurrentClass = kClassNegation;
  if (auto act351 = Rule(s, kProc, 351, [&] { return Cur(s) == u"gets"; })) {
    ReadAsThirdPersonVerb(s, u"get");
  }
  if (auto act352 = Rule(s, kProc, 352, [&] { return Cur(s) == u"for instance"; })) {
    s.CurrentClass = kClassPhrase;
    if (InRange([&] { return TrimView(s.token(1)) == u"."; })) s.setSeparator(u" ");
  }
  if (auto act353 = Rule(s, kProc, 353, [&] { return Cur(s) == u"from abroad"; })) s.CurrentClass = kClassOther;
  if (auto act354 = Rule(s, kProc, 354, [&] { return EndsWith(Cur(s), u":lle"); })) {
    SetCur(s, ReplaceAll(Cur(s), u":lle", u""));
    if (s.PendingWord.empty()) s.PendingWord = u"to";
  }
  if (auto act355 = Rule(s, kProc, 355, [&] { return CodesEnd(s, u"02"); })) SetCodeRel(s, -2, u"01");
  if (auto act356 = Rule(s, kProc, 356, [&] {
        return FirstCodeSlot(s, kCodeNegation) == 0 && StartsWith(Cur(s), u"be ") &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    if (LastLettersIn(u" tta ttä ", s.CurrentToken, 3)) {
      SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u""));
      s.CurrentClass = kClassModifier;
      s.VerbForm = 0;
    }
    if (s.CurrentClass == kClassVerb) {
      SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"have been "));
      return FinishAsPastParticiple(s);
    }
  }
  return false;
}

}  // namespace

bool Link10PerfectAndPronounRules(State& s, Link10Locals& v) {
  return Link10NumeralAndAgreementRules(s) || Link10NegationAndPerfectRules(s, v) ||
         Link10WordClassRules(s) || Link10FixedPhraseRules(s);
}

}  // namespace kelvor::fien
