// First-stage rules for present and past passives, perfects and perfect
// participles after a form of "be" or "have", modal verbs and an opening
// "do" in a question, "is" dropped before an -ing verb, an emptied
// separator, a plural modifier, "including" before a number, a noun after a
// modifier, verbal nouns made from -ing forms and the noun phrases after
// them, an English preposition left in a slot, and the Finnish third person
// singular present.
#include <array>
#include <string>

#include "en_fi/cascade/stage1_late_support.h"
#include "en_fi/helpers/construction_helpers.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// How many slots back the verbal noun stands whose noun phrase the current
// word completes: the last row that holds wins.
struct GerundDistanceRow {
  std::u16string_view codes;
  bool modifier;  // the current word a modifier (class 5), else a noun
  int distance;
};
constexpr std::array<GerundDistanceRow, 4> kGerundRows = {{
    {u"01", true, 2},
    {u"01", false, 2},
    {u"0101", true, 4},
    {u"0101", false, 4},
}};

int GerundDistance(const State& s, const Stage1Call& call) {
  int distance = 0;
  for (const GerundDistanceRow& row : kGerundRows) {
    const bool word_fits =
        row.modifier ? s.CurrentClass == kClassModifier : IsNounClass(s.CurrentClass);
    if (CodesEnd(s, row.codes) && call.AdpositionCodeSeen == 0 && word_fits)
      distance = row.distance;
  }
  return distance;
}

}  // namespace

bool PassivePerfectAndQuestionRules(State& s, Stage1Call& call) {
  // A verbal noun and its genitive before a word that is no noun: the
  // genitive goes first.
  if (auto act1901 = Rule(s, kProc, 1901, [&] {
        return CodesEnd(s, u"0101") && s.CurrentClass > kClassName && s.mark(-4, 4) == u"ngg1";
      })) {
    SwapSlotsRel(s, -4, -2);
    CodeAtSlot(s, -4, u"8888");
  }
  if (auto act1902 = Rule(s, kProc, 1902, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" is are ", s.slot(-2));
      })) {
    BuildPresentPassive(s);
    return true;
  }
  const RuleScope acts90032(s);
  // Departs from rule 1903 after a rule merged the word into the slot before
  // it: the separator before the word is already inside the merged words,
  // and the empty slot before them is no place for it ("The (big) dog" gave
  // "() iso) koira").
  const bool merged_back = Rule(s, kProc, 90032, [&] {
    return s.TargetIndex > 2 && s.slot(-1).empty() && s.TargetIndex <= s.SlotBeforeLookup;
  });
  if (auto act1903 = !merged_back ? Rule(s, kProc, 1903, [&] { return s.TargetIndex > 2 && s.slot(-1).empty(); }) : RuleNotTried())
    s.setSlot(-1, s.token(-1));
  // A past form after a sign (not a plain blank) is a simple past.
  if (auto act1904 = Rule(s, kProc, 1904, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-1) != u" ";
      })) {
    s.VerbForm = 1;
    if (WordEnded(s, BuildPerfectParticiple(s))) return true;
  }
  if (const RuleScope acts1905(s);
      acts1905.When(Rule(s, kProc, 1905,
                         [&] {
                           return s.sentenceIsQuestion() &&
                                  IsEntryOf(u" voi pitäisi voisi olisi täytyä ", Cur(s));
                         }) &&
                    WordEnded(s, BuildModalQuestion(s))))
    return true;
  if (auto act1906 = Rule(s, kProc, 1906, [&] {
        return s.sentenceIsQuestion() && IsEntryOf(u" do does did ", LowerCased(s.tokenAt(1))) &&
               s.TargetIndex == 1;
      })) {
    SetCur(s, u"tehdä");
    s.CodeString = u"03";
    return true;
  }
  if (auto act1907 = Rule(s, kProc, 1907, [&] {
        return CodesEnd(s, u"95") && EndsWith(s.TypedWord, u"ing") &&
               s.CurrentClass == kClassVerb && IsEntryOf(u" is are am on ", s.slot(-2));
      })) {
    s.setSlot(-2, u"");
    return FinishWith(s, u"03");
  }
  if (auto act1908 = Rule(s, kProc, 1908, [&] { return s.CurrentClass == kClassModifier && s.PluralFlag > 0; }))
    s.CurrentClass = kClassNoun;
  if (auto act1909 = Rule(s, kProc, 1909, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"sisältää" && s.TypedWord == u"including" &&
               HoldsNumber(s.token(2));
      })) {
    SetCur(s, u"mukaan lukien");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1910 = Rule(s, kProc, 1910, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass);
      })) {
    InflectNounPartitivePlural(s);
    FoldWithBlank(s);
    CodeAtSlot(s, 0, u"01");
    return true;
  }
  if (auto act1911 = Rule(s, kProc, 1911, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.token(-2) == u"getting";
      })) {
    BuildPresentPassive(s);
    return true;
  }
  // "was doing": the perfect-participle builder decides; "was" goes when it
  // built a past tense. Without "was" or "were" nothing is built.
  if (const RuleScope acts1912(s); acts1912.When(Rule(s, kProc, 1912,
                                                      [&] {
                                                        return CodesEnd(s, u"95") &&
                                                               s.CurrentClass == kClassVerb &&
                                                               s.VerbForm > 0 &&
                                                               EndsWith(s.TypedWord, u"ing") &&
                                                               IsEntryOf(u" was were ", s.slot(-2));
                                                      }) &&
                                                 WordEnded(s, BuildPerfectParticiple(s)))) {
    s.setSlot(-2, u"");
    CodeAtSlot(s, -2, kCodeAbsorbed);
    return true;
  }
  if (auto act1913 = Rule(s, kProc, 1913, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               !EndsWith(s.TypedWord, u"ing") && IsEntryOf(u" was were ", s.slot(-2));
      })) {
    BuildPastPassive(s);
    return true;
  }
  if (auto act1914 = Rule(s, kProc, 1914, [&] {
        // The first word too ("Swimming is fun").
        return (Len(s.CodeString) < 2 || !CodesEnd(s, u"90")) && EndsWith(Cur(s), u"minen") &&
               EndsWith(s.TypedWord, u"ing");
      })) {
    AppendCode(s, u"01");
    MarkAtSlot(s, 0, kMarkIngNoun);
    return true;
  }
  const int gerund_distance = GerundDistance(s, call);
  if (auto act1915 = Rule(s, kProc, 1915,
           [&] { return gerund_distance > 0 && s.mark(-gerund_distance) == kMarkIngNoun; })) {
    JoinNounNoun(s);
    if (s.token(1) == u" ") return true;
    SwapSlotsRel(s, -2, 0);
    CodeAtSlot(s, -4, u"8888");
    return true;
  }
  if (auto act1916 = Rule(s, kProc, 1916, [&] {
        return CodesEnd(s, u"0101") && s.CurrentClass > kClassVerb && s.mark(-4, 4) == u"ngg1";
      })) {
    SwapSlotsRel(s, -2, 0);
    CodeAtSlot(s, -4, u"8888");
  }
  if (auto act1917 = Rule(s, kProc, 1917,
           [&] { return CodesEnd(s, u"01") && s.CasePrepositions.Has(Lower(s.slot(-2))); })) {
    s.setSlot(-2, Lower(s.slot(-2)));
    CodeAtSlot(s, -2, u"90");
  }
  if (auto act1918 = Rule(s, kProc, 1918, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" has have had ", s.slot(-2));
      })) {
    BuildPerfectTense(s);
    return true;
  }
  if (auto act1919 = Rule(s, kProc, 1919, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"olevan";
      })) {
    BuildPresentPassive(s);
    return true;
  }
  if (auto act1920 = Rule(s, kProc, 1920, [&] {
        return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassVerb && s.PluralFlag == 1;
      })) {
    BuildThirdPersonPresent(s);
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
