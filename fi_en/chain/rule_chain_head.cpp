// The head of the Finnish-to-English rule list: the per-word settings, then
// its rule groups in order. A rule that stops ends the list for the word; a
// word that no rule of the head finished goes on to the next link.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"

namespace kelvor {

namespace fien {

void OpenChainHead(State& s) {
  s.setSlot(0, Trim(s.slot(0)));
  s.PumpEvents();
  s.PumpEvents();
  s.CapitalisedToken = 0;
  if (s.CurrentClass == kClassFormReading7) {
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
  }
  s.CompoundGuardPosition = 0;
  s.LastLookupClass = s.CurrentClass;
  // The previous word left no code: fill its place.
  if (Len(s.CodeString) == s.TargetIndex - 3) AppendCode(s, kCodeAbsorbed);
  // A word copied to the output unchanged (a name the dictionary lacks) is
  // no genitive; the typed word here is still the dispatcher's form.
  if (LowerIs(s.TypedWord, s.slot(0)) && IsNounClass(s.CurrentClass)) s.setGenitive(0, 0);
  const std::u16string t = s.slot(0);
  if (t == u"his") s.TrackedPossessive = u"his";
  if (t == u"their") s.TrackedPossessive = u"their";
  if (StartsWith(t, u"his ") && s.TrackedPossessive == u"her")
    s.setSlot(0, ReplaceWholeWords(t, u"his ", u"her "));
  if (StartsWith(t, u"its ") && s.TrackedPossessive == u"his")
    s.setSlot(0, ReplaceWholeWords(t, u"its ", u"his "));
  s.TypedWord = s.TypedWordBackup;
  SetMarkAt(s, s.TargetIndex, kNoMark);
  // A capitalised adessive is a place one is on ("Karjalla" -> "on Karja").
  if (s.PendingWord == u"in" && EndingInList(u" lla llä ", s.TypedWord, 3) &&
      NotLowerStart(s.TypedWord))
    s.PendingWord = u"on";
  if (EndsWith(s.slot(0), u"ly") && EndsWith(s.TypedWord, u"sen") &&
      s.CurrentClass == kClassGenitiveEntry) {
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
  }
}

}  // namespace fien

void RuleChainHead(State& s) {
  using namespace fien;
  OpenChainHead(s);
  if (WordClassRules(s)) return;
  if (NameAndGenitiveRules(s)) return;
  if (VerbalNounRules(s)) return;
  if (QuantityAndHeldVerbRules(s)) return;
  if (FixedWordRules(s)) return;
  if (ClassSettingRules(s)) return;
  if (PairAndAdverbRules(s)) return;
  if (NounPairRules(s)) return;
  if (DegreeAndPartitiveRules(s)) return;
  if (AgreementAndMergeRules(s)) return;
  if (RewriteAndComparativeRules(s)) return;
  if (ParticipleAndNegationRules(s)) return;
  if (CoordinationAndVerbalNounRules(s)) return;
  if (NegationSplitAndSenseRules(s)) return;
  if (ClauseOrderAndNameRules(s)) return;
  if (SenseAndPerfectRules(s)) return;
  if (ClosingRules(s)) return;
  RuleLink2(s);
}

}  // namespace kelvor
