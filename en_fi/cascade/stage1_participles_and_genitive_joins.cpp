// First-stage rules for participles after an article, a genitive, "olevan"
// and "will be", verbal nouns in a local case as postpositions, a noun or
// modifier joined to an English "'s" before it, a verb before "by" in its
// -malla form, plural verbs and perfect participles handed to the
// verb-phrase rules, "to" after a verb, "that" as "että", a noun joined to a
// genitive or a number after a preposition, and an auxiliary put after a
// finished phrase.
#include <string>

#include "en_fi/cascade/stage1_late_support.h"
#include "en_fi/helpers/construction_helpers.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

std::u16string NegatedSubjectOlla(std::u16string_view slot) {
  static constexpr std::u16string_view kForms[][2] = {
      {u"olen", u"en ole"},           {u"olet", u"et ole"},         {u"olemme", u"emme ole"},
      {u"olette", u"ette ole"},       {u"hän on", u"hän ei ole"},   {u"se on", u"se ei ole"},
      {u"he ovat", u"he eivät ole"},
      {u"olin", u"en ollut"},         {u"olit", u"et ollut"},       {u"olimme", u"emme olleet"},
      {u"hän oli", u"hän ei ollut"},  {u"se oli", u"se ei ollut"},  {u"he olivat", u"he eivät olleet"},
      // A pronoun owner and "olla" of a "he has" or "they had" headword.
      {u"minulla on", u"minulla ei ole"},   {u"sinulla on", u"sinulla ei ole"},
      {u"meillä on", u"meillä ei ole"},     {u"heillä on", u"heillä ei ole"},
      {u"hänellä on", u"hänellä ei ole"},   {u"sillä on", u"sillä ei ole"},
      {u"minulla oli", u"minulla ei ollut"}, {u"sinulla oli", u"sinulla ei ollut"},
      {u"meillä oli", u"meillä ei ollut"},   {u"heillä oli", u"heillä ei ollut"},
      {u"hänellä oli", u"hänellä ei ollut"}, {u"sillä oli", u"sillä ei ollut"},
  };
  const std::u16string lowered = Lower(slot);
  for (const auto& row : kForms) {
    if (lowered != row[0]) continue;
    std::u16string negated(row[1]);
    if (BeginsWithCapital(slot)) negated = Upper(negated.substr(0, 1)) + negated.substr(1);
    return negated;
  }
  return {};
}

namespace {

constexpr const char* kProc = kStage1Proc;

// A noun or modifier after a source word with "'s" joins that word's slot,
// capitalised like the typed word, and the joined slot loses its mark and
// genitive flag. The joined slot keeps the code of the earlier word.
void JoinToPossessor(State& s) {
  if (CapitalOrSign(s.TypedWord)) CapitaliseCurrent(s);
  FoldWithBlank(s);
  MarkAtSlot(s, 0, kNoMark);
  s.setGenitive(0, 0);
}

}  // namespace

bool ParticipleWillBeAndGenitiveJoinRules(State& s, Stage1Call& call) {
  // The builder's answer is not read here: the later rules run for the verb.
  if (auto act1801 = Rule(s, kProc, 1801, [&] {
        return s.SourceIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" a an the ", s.token(-2));
      })) {
    s.VerbForm = 3;
    BuildPerfectParticiple(s);
  }
  if (auto act1802 = Rule(s, kProc, 1802,
           [&] { return IsEntryOf(u" miselle miseksi misesta misella ", Right(Cur(s), 7)); }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act1803 = Rule(s, kProc, 1803, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.VerbForm = 3;
    BuildPerfectParticiple(s);
    s.CurrentClass = kClassNoun;
  }
  if (auto act1804 = Rule(s, kProc, 1804, [&] {
        return CodesEnd(s, u"0388") && s.CurrentClass == kClassVerb && s.slot(-2) == u"olevan";
      })) {
    BuildPassiveParticiple(s);
    return true;
  }
  // After "will be" a verb typed in its dictionary form.
  if (auto act1805 = Rule(s, kProc, 1805, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.PreviousHeadword == u"will be";
      })) {
    BuildPassiveParticiple(s);
    return true;
  }
  if (auto act1806 = Rule(s, kProc, 1806, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && HasPossessiveS(s.token(-2));
      })) {
    JoinToPossessor(s);
    if (s.FunctionCodeSeen == 0 && call.AdpositionCodeSeen == 0) return true;
    DropLastCode(s);
  }
  if (auto act1807 = Rule(s, kProc, 1807, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               HasPossessiveS(s.token(-2));
      })) {
    JoinToPossessor(s);
    DropLastCode(s);
  }
  // A verb before "by": its -malla/-mällä form, and "by" is consumed.
  if (auto act1808 = Rule(s, kProc, 1808, [&] {
        return !CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.token(2) == u"by" && s.slot(-1) == u" ";
      })) {
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    const std::u16string stem = ParadigmStem(s, kParadigmVerb, verb.word);
    const std::u16string ending = EndsWith(EndingOf(s, 4), u"nut") ? u"malla" : u"mällä";
    SetCur(s, stem + PresentWithEnding(s, ending) + verb.rest);
    s.SourceIndex += 2;
    s.CurrentClass = kClassFinnishPostposition;
  }
  if (const RuleScope acts1809(s); acts1809.When(
          Rule(s, kProc, 1809, [&] { return s.CurrentClass == kClassVerb && s.PluralFlag > 0; }) &&
          WordEnded(s, TranslateVerbPhrase(s))))
    return true;
  if (const RuleScope acts1810(s); acts1810.When(Rule(s, kProc, 1810,
                                                      [&] {
                                                        return CodesEnd(s, u"88") &&
                                                               s.CurrentClass == kClassVerb &&
                                                               s.VerbForm == 2;
                                                      }) &&
                                                 WordEnded(s, TranslateVerbPhrase(s))))
    return true;
  if (auto act1811 = Rule(s, kProc, 1811, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassPendingPreposition &&
               Cur(s) == u"to";
      })) {
    return FinishWith(s, u"90");
  }
  if (auto act1812 = Rule(s, kProc, 1812, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.token(-2) == u"that" &&
               s.slot(-2) == u"joka";
      }))
    s.setSlot(-2, u"että");
  // A noun after a preposition and a genitive joins it in the genitive; after
  // a preposition and a number it joins the number and is coded later.
  if (auto act1813 = Rule(s, kProc, 1813, [&] {
        return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass) &&
               (s.genitive(0) > 0 || HoldsNumber(s.slot(-2)));
      })) {
    if (s.genitive(0) > 0) {
      InflectNounGenitive(s, s.TargetIndex);
      FoldWithBlank(s);
      MarkAtSlot(s, 0, kMarkGenitive);
      return true;
    }
    MergeWithBlank(s);
  }
  // A finished phrase after an auxiliary: the auxiliary goes after it.
  // Differs from the swap below: a subject and "olla" in one slot ("hän on",
  // "olemme") take the negation inside ("hän ei ole", "emme ole"); the swap
  // alone gave "ei olemme".
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassPhrase &&
               IsEntryOf(u" ei not ", LowerCased(Cur(s))) && !NegatedSubjectOlla(s.slot(-2)).empty();
      })) {
    SetCur(s, NegatedSubjectOlla(s.slot(-2)));
    s.setSlot(-2, u"");
    CodeAtSlot(s, -2, kCodeAbsorbed);
    return FinishWith(s, u"95");
  }
  if (auto act1814 = Rule(s, kProc, 1814, [&] { return CodesEnd(s, u"95") && s.CurrentClass == kClassPhrase; })) {
    SwapSlotsRel(s, -2, 0);
    CodeAtSlot(s, -2, kCodeAbsorbed);
    return FinishWith(s, u"95");
  }
  return false;
}

}  // namespace kelvor::enfi
