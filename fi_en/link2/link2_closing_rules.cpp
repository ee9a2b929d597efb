// The last rules of the second link: a modal negated by an earlier Finnish
// negation verb, an adverb put before the verb of an auxiliary phrase, a
// finished phrase, two participle and number constructions put into English
// word order, neighbours re-coded as nouns, verbs or absorbed words, and a
// noun followed by "ja". A word that no rule of the link ended goes on to
// the third link.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_closing_steps.h"
#include "fi_en/link2/link2_rules.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// Negated modals, adverbs and reordered phrases; true when a rule ended the
// word.
bool ModalAndReorderRules(State& s) {
  const int negation = FirstCodeSlot(s, kCodeNegation);
  if (auto act1701 = Rule(s, kProc, 1701,
           [&] { return negation > 0 && IsEntryOf(u" can could should would ", Cur(s)); })) {
    // "ei" ... "voisi": the modal carries the negation, the negation verb
    // leaves no word.
    SetCur(s, Cur(s) == u"can" ? std::u16string(u"cannot") : Cur(s) + u" not");
    AbsorbSlot(s, negation);
    s.setSlotAt(negation, u"");
    s.CurrentClass = kClassAuxiliary;
  }
  if (auto act1702 = Rule(s, kProc, 1702, [&] {
        return CodesEnd(s, u"9503") && s.CurrentClass == kClassModifier &&
               Right(s.TypedWord, 3) == u"sti";
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act1703 = Rule(s, kProc, 1703, [&] {
        return s.CurrentClass == kClassPhrase && s.HeldPhraseVerb.empty() && s.HeldVerb.empty();
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1704 = Rule(s, kProc, 1704, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkPreposition;
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act1705 = Rule(s, kProc, 1705, [&] {
        return CodesEnd(s, u"0103") && NumericValue(Cur(s)) > 0 && s.token(2) == u"ihmistä" &&
               s.slot(-2) == u"died" && s.mark(-4) == kMarkPreposition;
      })) {
    // "in the accident" "died" "5" "ihmistä": "5 people died in the accident".
    s.setSlot(-4, Cur(s) + u" people " + s.slot(-2) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    AppendCode(s, kCodeAbsorbed);
    s.SourceIndex += 2;
    return true;
  }
  if (auto act1706 = Rule(s, kProc, 1706, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.TypedWord == s.Headword &&
               s.mark(-4, 4) == u"pr  ";
      })) {
    MovePrepositionalPhraseLast(s);
    return true;
  }
  return false;
}

// Re-coded neighbours, names, participles and "ja"; true when a rule ended
// the word.
bool NeighbourAndConjunctionRules(State& s) {
  if (auto act1707 = Rule(s, kProc, 1707, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-2) == kNoMark && BeginsWithCapital(s.slot(-2)) &&
               NumericValue(Left(s.slot(-2), 1)) == 0;
      }))
    AbsorbPrevious(s);
  if (auto act1708 = Rule(s, kProc, 1708, [&] {
        return s.PreviousPluralFlag > 0 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 && !EndsWith(s.TypedWord, u"t") && EndsWith(s.token(-2), u"t");
      }))
    AbsorbPrevious(s);
  if (auto act1709 = Rule(s, kProc, 1709, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassName &&
               LowerIs(s.TypedWord, s.Headword) && BeginsWithCapital(s.TypedWord) &&
               s.mark(-2) == kMarkGenitive && EndsWith(s.token(2), u"n");
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act1710 = Rule(s, kProc, 1710, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               EndingInList(u" va vä ", s.Headword, 2) && s.PendingWord.empty() &&
               s.mark(-2) == kMarkPreposition;
      })) {
    return FinishWithMark(s, u"05", kMarkVaParticiple);
  }
  if (auto act1711 = Rule(s, kProc, 1711, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"prva";
      })) {
    // The -va participle before the noun is a past participle verb.
    SetMarkRel(s, -2, kMarkPastParticiple);
    SetCodeRel(s, -2, u"03");
  }
  if (auto act1712 = Rule(s, kProc, 1712, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.Headword == s.TypedWord &&
               s.token(2) == u"ja" && s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedTakingAnd(s, u"01");
  }
  return false;
}

}  // namespace

bool HandOverRules(State& s) { return ModalAndReorderRules(s) || NeighbourAndConjunctionRules(s); }

void Link2ClosingRules(State& s) {
  if (CoordinationAndNumeralRules(s)) return;
  if (PossessiveAndCorrectionRules(s)) return;
  if (NameAndNounPhraseRules(s)) return;
  if (SenseAndClassRules(s)) return;
  if (HandOverRules(s)) return;
  RuleLink3(s);
}

}  // namespace kelvor::fien
