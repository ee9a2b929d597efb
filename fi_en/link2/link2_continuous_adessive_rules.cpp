// Second-link rules for "can" as an auxiliary, the present continuous after
// a plural subject, "lisää" read as "additional", "do not" turned into a
// negated "be", the possessive that follows the last object pronoun,
// adessive possession ("talolla on" -> "the house has"), the codes of
// infinitive phrases, multi-word function words, and a pending preposition
// placed in front of a possessive determiner.
#include <array>
#include <utility>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_opening_rules.h"
#include "fi_en/link2/link2_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// The possessive that refers back to each object pronoun.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 4> kPronounPossessives{{
    {u"them", u"their"},
    {u"him", u"his"},
    {u"her", u"her"},
    {u"its", u"its"},
}};

// "are" and the -ing form of the verb: the plural present continuous. The
// rules that call it leave a verb that already is a form of "be" ("ovat":
// "are") alone, so that it is not doubled.
void PluralContinuous(State& s) {
  s.IngFormFlag = 1;
  MakeIngForm(s);
  SetCur(s, u"are " + Cur(s));
  AppendCode(s, u"03");
}

// "lisää" after a verb or a pending word is the adjective.
void AdditionalSense(State& s) {
  SetCur(s, u"additional");
  s.CurrentClass = kClassModifier;
}

// The verb an adessive possessor takes before "on" / "oli"; "" otherwise.
std::u16string PossessionVerb(const State& s) {
  const std::u16string next = s.token(2);
  if (next == u"on") return u"has";
  if (next == u"oli") return u"had";
  return {};
}

// The verb of being after a pronoun owner, as "have" is put in the present,
// negated or put in the past in English; empty when the next word is no
// such verb.
std::u16string PronounOwnerVerb(const State& s) {
  const std::u16string next = s.token(2);
  const bool third_person = EndsWith(Cur(s), u" has");
  if (next == u"on") return third_person ? u"has" : u"have";
  if (next == u"oli" || next == u"olivat") return u"had";
  if (next == u"ei ole") return third_person ? u"does not have" : u"do not have";
  if (next == u"ei ollut" || next == u"eivät olleet") return u"did not have";
  if (next == u"eivät ole") return u"do not have";
  return {};
}

// Verb forms, "lisää" and the tracked possessive; true when a rule ended
// the word.
bool VerbAndPossessiveRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] { return Cur(s) == u"can"; })) s.CurrentClass = kClassAuxiliary;
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PreviousPluralFlag > 0 && s.VerbForm == 0 && !OpensWithFiniteBe(Cur(s));
      })) {
    PluralContinuous(s);
    return true;
  }
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return CodesEnd(s, u"01") && s.LastLookupClass == kClassVerb && s.Headword == s.token(0) &&
               s.PreviousPluralFlag > 0 && s.VerbForm == 0 && !OpensWithFiniteBe(Cur(s));
      })) {
    PluralContinuous(s);
    return true;
  }
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return Cur(s) == u"add" && s.token(0) == u"lisää" && s.PreviousClass == kClassVerb;
      }))
    AdditionalSense(s);
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return Cur(s) == u"add" && s.token(0) == u"lisää" && !s.PreviousPendingWord.empty();
      }))
    AdditionalSense(s);
  // The rewrite reports nothing: the word always goes on.
  if (auto act306 = Rule(s, kProc, 306, [&] { return s.TargetIndex > 2 && s.CurrentClass != kClassVerb; }))
    ReplaceDoNotWithBeNot(s);
  if (auto act307 = Rule(s, kProc, 307, [&] { return IsEntryOf(u" them him her its ", Cur(s)); })) {
    for (const auto& [pronoun, possessive] : kPronounPossessives)
      if (Cur(s) == pronoun) s.TrackedPossessive = possessive;
  }
  if (auto act308 = Rule(s, kProc, 308,
           [&] { return Contains(Cur(s), u" his ") || Contains(Cur(s), u" its "); })) {
    const std::u16string tracked = u" " + s.TrackedPossessive + u" ";
    SetCur(s, ReplaceWholeWords(Cur(s), u" his ", tracked));
    SetCur(s, ReplaceWholeWords(Cur(s), u" its ", tracked));
  }
  return false;
}

// Adessive possession, infinitives and prepositions; true when a rule
// ended the word.
bool PossessionAndInfinitiveRules(State& s) {
  if (auto act309 = Rule(s, kProc, 309, [&] {
        return s.PendingWord == u"on" && IsNounClass(s.CurrentClass) &&
               EndingInList(u" lla llä ", s.TypedWord, 3) && !PossessionVerb(s).empty();
      })) {
    // "Talolla on katto": "the house has" a roof; "on" is taken here.
    const std::u16string verb = PossessionVerb(s);
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" " + verb);
    s.SourceIndex += 2;
    s.CurrentClass = kClassPhrase;
  }
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return CodesEnd(s, u"0301") && StartsWith(Cur(s), u"to have ") &&
               s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return CodesEnd(s, u"8801") && StartsWith(Cur(s), u"to have ") &&
               EndsWith(s.slot(-4), u"ing");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act312 = Rule(s, kProc, 312, [&] { return CodesEnd(s, u"88") && StartsWith(Cur(s), u"to be "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  bool owner_verb_taken = false;
  // Not in the possession rules: a pronoun owner ("minulla" read "I have")
  // takes the verb of being after it as its "have", where that verb stood
  // alone and gave "I have is a car", "I were a car", "I were not a car".
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return s.CurrentClass == kClassOther && EndingInList(u" lla llä ", s.TypedWord, 3) &&
               !PronounOwnerVerb(s).empty() &&
               (EndsWith(Cur(s), u" have") || EndsWith(Cur(s), u" has"));
      })) {
    // "Minulla ei ollut autoa": the pronoun owner is already "I have"; the
    // negated or past verb of being after it makes "I did not have" or
    // "I had" ("Minulla oli auto"), and is taken here.
    const long blank = FindLast(Cur(s), u" ");
    SetCur(s, Left(Cur(s), blank) + PronounOwnerVerb(s));
    s.SourceIndex += 2;
    owner_verb_taken = true;
  }
  // Not in the link's rules: "sen" before a case-preposition pronoun is the
  // object "it", where the possessive moved the preposition in front of it
  // and "it" was lost ("He gave to its me").
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        return CodesEnd(s, u"98") && s.slot(-2) == u"its" && s.CurrentClass == kClassOther &&
               HasBlank(Cur(s)) && IsEntryOf(s.CasePrepositions, FirstWord(Cur(s))) &&
               IsEntryOf(u" me you him her it us them ", CutFirstWord(Cur(s)));
      })) {
    // "sen minulle": a personal pronoun takes no possessor, so "sen" before
    // it is the object "it", and "to me" stays whole after it.
    s.setSlot(-2, u"it");
    SetMarkRel(s, -2, kNoMark);
    SetCodeRel(s, -2, kCodeOther);
    return FinishWith(s, kCodeOther);
  }
  if (auto act313 = Rule(s, kProc, 313,
           [&] { return s.CurrentClass == kClassOther && Contains(Cur(s), u" "); })) {
    const bool finished = RunTested(s, PlaceNounModifier);
    // A pronoun owner that took its verb is a subject and a verb now, no
    // prepositional phrase a later noun would be put in front of.
    if (owner_verb_taken && s.mark(0) == kMarkPreposition) SetMarkRel(s, 0, kNoMark);
    if (!s.PendingWord.empty() && BeginsWithCapital(s.TypedWord)) SetCur(s, UpperFirst(Cur(s)));
    if (finished || WordFinished(s)) return true;
  }
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty();
      })) {
    // "in" + "my" + "house": "in my" and the house. A pending "my" that the
    // possessive suffix gave ("minun kirjani") is the pronoun already there.
    MatchCapitalisationAndPlural(s);
    if (!SameLower(s.PendingWord, s.slot(-2))) s.setSlot(-2, s.PendingWord + u" " + s.slot(-2));
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

}  // namespace

bool ContinuousAndAdessiveRules(State& s) {
  return VerbAndPossessiveRules(s) || PossessionAndInfinitiveRules(s);
}

}  // namespace kelvor::fien
