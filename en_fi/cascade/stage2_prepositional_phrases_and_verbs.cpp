// Second-stage rules on prepositional phrases (the word after a preposition
// given its case, a preposition given up before a word that is no noun),
// capitals after a postposition, a preposition or "of", word choices
// ("oikeus", "että", "with"), every verb still waiting for its form, the
// phrase postposition + noun + "of" + noun, and English object pronouns
// after a verb, which become Finnish partitive pronouns.
#include <string>

#include "en_fi/cascade/stage2_early_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// English object pronouns after a verb and their Finnish partitive forms.
struct ObjectPronoun {
  std::u16string_view english;
  std::u16string_view finnish;
};
constexpr ObjectPronoun kObjectPronouns[] = {
    {u"me", u"minua"},  {u"you", u"sinua"}, {u"us", u"meitä"}, {u"them", u"heitä"},
    {u"him", u"häntä"}, {u"her", u"häntä"}, {u"it", u"sitä"},
};

const ObjectPronoun* ObjectPronounOf(std::u16string_view headword) {
  for (const ObjectPronoun& row : kObjectPronouns)
    if (headword == row.english) return &row;
  return nullptr;
}

// The word capitalised when it was typed so.
void CapitaliseAsTyped(State& s) {
  if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
}

}  // namespace

bool PrepositionalVerbAndObjectRules(State& s, Stage2Call& call) {
  if (auto act701 = Rule(s, kProc, 701,
           [&] { return CodesEnd(s, u"9001") && s.CurrentClass == kClassPhrase; })) {
    InflectPrepositionalPhrase(s);
    if (WordFinished(s)) return true;
  }
  // A word of another class after a noun: the first preposition of the
  // sentence is given up.
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"01") && call.FirstPrepositionSlot > 0 &&
               s.CurrentClass > kClassName && s.CurrentClass != kClassModifier;
      })) {
    SetCodeAt(s, call.FirstPrepositionSlot, kCodeAbsorbed);
    s.PreviousPendingWord = u"xxx";
  }
  if (auto act703 = Rule(s, kProc, 703, [&] { return CodesEnd(s, u"9588") && Cur(s) == u"oikeus"; })) {
    SetCur(s, u"oikea");
    s.CurrentClass = kClassModifier;
  }
  // An -ing form after an auxiliary: "tekemässä".
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return CodesEnd(s, u"95") && EndsWith(Cur(s), u"minen") &&
               EndsWith(s.TypedWord, u"ing");
      })) {
    const std::u16string vowel = Harmony(Cur(s));
    SetCur(s, DropLast(Cur(s), 4) + vowel + u"ss" + vowel);
    s.CurrentClass = kClassPhrase;
  }
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) &&
               BeginsWithCapital(s.TypedWord);
      }))
    CapitaliseCurrent(s);
  // A noun after a preposition takes its case; a comma after it closes it.
  if (auto act706 = Rule(s, kProc, 706, [&] { return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass); })) {
    CapitaliseAsTyped(s);
    const std::u16string kept = Cur(s);
    const Finish said = InflectPrepositionalPhrase(s);
    if (WordFinished(s)) return true;
    const std::u16string_view code =
        InRange([&] { return s.token(1) == u", "; }) ? kCodeAbsorbed : u"01";
    if (Cur(s) != kept || said != Finish::kGoOn) return FinishWith(s, code);
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"91") && IsNounClass(s.CurrentClass) &&
               BeginsWithCapital(s.TypedWord);
      }))
    CapitaliseCurrent(s);
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) && s.PluralFlag == 1 &&
               s.TargetIndex == 1;
      })) {
    SetCur(s, NounForm(s, Cur(s), 3));
    AppendCode(s, u"01");
    MarkCurrent(s, kMarkPlural);
    return true;
  }
  if (auto act709 = Rule(s, kProc, 709,
           [&] { return CodesEnd(s, u"90") && s.CurrentClass == kClassPossessive; }))
    return FinishWith(s, u"98");
  if (auto act710 = Rule(s, kProc, 710, [&] { return CodesEnd(s, u"05") && Cur(s) == u"oikeus"; }))
    SetCur(s, u"oikein");
  if (auto act711 = Rule(s, kProc, 711,
           [&] { return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassPendingPreposition; }))
    return FinishWith(s, u"90");
  if (auto act712 = Rule(s, kProc, 712, [&] { return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassOf; }))
    return FinishWith(s, u"91");
  // "with" before a genitive is the postposition "kanssa".
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return CodesEnd(s, u"90") && EndsWith(Cur(s), u"n") && IsNounClass(s.CurrentClass) &&
               s.slot(-2) == u"with";
      })) {
    s.setSlot(-2, u"kanssa");
    RecodeBack(s, 2, u"61");
  }
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb &&
               IsEntryOf(kEnglishSubjectPronouns, LowerCased(s.token(-2)));
      }))
    s.setSlot(-2, s.token(-2));
  if (auto act715 = Rule(s, kProc, 715, [&] { return CodesEnd(s, u"95") && IsNounClass(s.CurrentClass); }))
    RecodeBack(s, 2, kCodeAbsorbed);
  if (auto act716 = Rule(s, kProc, 716, [&] {
        return CodesEnd(s, u"01") && s.FunctionCodeSeen == 0 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2;
      }))
    s.VerbForm = 1;
  // Every verb: its perfect participle, or the verb as it stands.
  if (auto act717 = Rule(s, kProc, 717, [&] { return s.CurrentClass == kClassVerb; })) {
    const std::u16string kept = Cur(s);
    if (WordEnded(s, BuildPerfectParticiple(s))) return true;
    SetCur(s, kept);
    return FinishWith(s, u"03");
  }
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return CodesEnd(s, u"01") && InWordList(s.CasePrepositions, LowerCased(s.slot(-2)));
      }))
    RecodeBack(s, 2, u"90");
  // Postposition, noun, "of" and noun: the genitive, the head noun and the
  // postposition in one slot.
  if (auto act719 = Rule(s, kProc, 719,
           [&] { return CodesEnd(s, u"61019101") && s.CurrentClass > kClassName; })) {
    const std::u16string kept = Cur(s);
    s.setSlot(-2, NounForm(s, s.slot(-2), s.PreviousPluralFlag + 1));
    s.setSlot(-8, s.slot(-2) + u" " + s.slot(-6) + u" " + s.slot(-8));
    s.TargetIndex -= 6;
    s.CodeString = DropLast(s.CodeString, 8) + u"88";
    SetCur(s, kept);
  }
  if (auto act720 = Rule(s, kProc, 720, [&] { return CodesEnd(s, u"01") && Cur(s) == u"with"; })) {
    SetCur(s, u"kanssa");
    s.CurrentClass = kClassFinnishPostposition;
  }
  if (auto act721 = Rule(s, kProc, 721, [&] { return Cur(s) == u"of"; })) return FinishWith(s, u"91");
  if (auto act722 = Rule(s, kProc, 722, [&] { return Cur(s) == u"is" && LowerIs(s.token(0), u"on"); })) {
    SetCur(s, u"on");
    s.CurrentClass = kClassPendingPreposition;
  }
  // "that" opening the sentence is the pronoun.
  if (auto act723 = Rule(s, kProc, 723, [&] { return Cur(s) == u"että" && s.TargetIndex == 1; }))
    SetCur(s, u"se");
  if (auto act724 = Rule(s, kProc, 724, [&] { return s.CurrentClass == kClassNoun && s.VerbForm == 1; }))
    s.CurrentClass = kClassVerb;
  // "must" read as "täytyä": "on" and the passive participle of the verb.
  if (auto act725 = Rule(s, kProc, 725, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.slot(-2) == u"täytyä";
      })) {
    const std::u16string verb = Cur(s);
    std::u16string word = verb;
    BuildFinnishParadigm(s, kParadigmVerb, word);
    const std::u16string last = Right(verb, 1);
    const std::u16string ending = last + u"v" + last;
    const std::u16string passive = DropLast(s.ParadigmEndings[6], 3);
    SetCur(s, StemOf(s, word) + passive + ending);
    s.setSlot(-2, u"on");
    return FinishWith(s, u"88");
  }
  if (auto act726 = Rule(s, kProc, 726,
           [&] { return CodesEnd(s, u"03") && ObjectPronounOf(s.Headword) != nullptr; })) {
    SetCur(s, ObjectPronounOf(s.Headword)->finnish);
    s.CurrentClass = kClassPhrase;
  }
  if (auto act727 = Rule(s, kProc, 727,
           [&] { return CodesEnd(s, u"9005") && s.CurrentClass != kClassModifier; }))
    RecodeBack(s, 2, u"01");
  if (auto act728 = Rule(s, kProc, 728,
           [&] { return CodesEnd(s, u"9001") && s.CurrentClass > kClassName; })) {
    s.setSlot(-4, u"");
    RecodeBack(s, 4, u"8888");
  }
  // A noun after a preposition and a noun: the phrase takes its case, a
  // following "and" or "or" joins it.
  if (auto act729 = Rule(s, kProc, 729,
           [&] { return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass); })) {
    const Finish said = InflectPrepositionalPhrase(s);
    if (InRange([&] { return NumberAbove0(s.token(2)); })) {
      RecodeBack(s, 4, u"8888");
      s.setSeparator(u", ");
    }
    if (InRange([&] { return s.token(2) == u"and"; })) {
      SetCur(s, Cur(s) + u" ja");
      s.SourceIndex += 2;
    }
    if (InRange([&] { return s.token(2) == u"or"; })) {
      SetCur(s, Cur(s) + u" tai");
      s.SourceIndex += 2;
    }
    if (WordEnded(s, said) || InRange([&] { return s.token(1) != u" "; })) return true;
    if (InRange([&] { return InWordList(s.CasePrepositions, s.token(2)); })) return true;
  }
  // Two words that stand as typed (a name of two words) share one slot.
  if (auto act730 = Rule(s, kProc, 730, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               SameLower(s.token(0), Cur(s)) && SameLower(s.token(-2), s.slot(-2));
      })) {
    CapitaliseCurrent(s);
    MergeWithBlank(s);
  }
  if (auto act731 = Rule(s, kProc, 731, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && Left(s.slot(-2), 4) == u"teee";
      }))
    s.setSlot(-2, u"");
  return false;
}

}  // namespace kelvor::enfi
