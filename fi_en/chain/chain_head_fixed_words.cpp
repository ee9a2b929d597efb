// Chain-head rules for single translations the dictionary gives in a form
// unfit for the context: fixed Finnish words, verbs whose complement stands
// further on (blanked in the source), the gender and number of possessives
// and "were", a sentence-initial "to have" or "in addition to", and a year
// followed by its number.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;

// The last word of a sentence that ends in a punctuation token.
const std::u16string& LastSourceWord(const State& s) { return s.tokenAt(s.SourceTokenCount - 1); }

// Fixed words, possessives and sentence-initial forms; never stops.
void FixedWordSenses(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] { return Cur(s) == u"demand" && s.TypedWord == u"vaatisi"; })) {
    s.PendingWord = u"would";
    s.CurrentClass = kClassVerb;
    s.VerbForm = 0;
  }
  if (auto act702 = Rule(s, kProc, 702, [&] { return Cur(s) == u"him" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"her");
  if (auto act703 = Rule(s, kProc, 703,
           [&] { return EndsWith(Cur(s), u" him") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" him", u" her"));
  if (auto act704 = Rule(s, kProc, 704, [&] { return Contains(Cur(s), u"-its "); }))
    SetCur(s, ReplaceAll(Cur(s), u"-its ", u"-"));
  if (auto act705 = Rule(s, kProc, 705, [&] { return StartsWith(Cur(s), u"in order to "); }))
    s.CurrentClass = kClassAdposition;
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"were ") && s.PreviousPluralFlag == 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"were ", u"was "));
  if (auto act707 = Rule(s, kProc, 707, [&] { return Cur(s) == u"up" && s.TypedWord == u"ylle"; })) {
    SetCur(s, u"above");
    s.CurrentClass = kClassAdposition;
  }
  if (auto act708 = Rule(s, kProc, 708, [&] { return Cur(s) == u"take" && s.token(4) == u"käyttöön"; })) {
    SetCur(s, u"take into use");
    s.setToken(4, u"");
  }
  if (auto act709 = Rule(s, kProc, 709, [&] {
        // A one-word sentence that closes with a full stop: a label. A
        // question or an exclamation keeps its mark.
        return s.TargetIndex == 1 && s.SourceTokenCount == 2 && !IsEntryOf(u" ? ! ", s.token(1));
      }))
    s.setSeparator(u":");
  for (const auto& [rule, lead] : {std::pair{710, u"to have been "}, std::pair{711, u"to have "}}) {
    if (auto rule_act = Rule(s, kProc, rule,
             [&, lead = lead] { return StartsWith(Cur(s), lead) && s.TargetIndex == 1; })) {
      SetCur(s, ReplaceWholeWords(Cur(s), lead, u""));
      s.CurrentClass = kClassModifier;
      s.setGenitive(0, 1);
    }
  }
  if (auto act712 = Rule(s, kProc, 712, [&] { return Cur(s) == u"raise" && LowerIs(s.TypedWord, u"noustua"); })) {
    SetCur(s, u"rise");
    s.PendingWord = u"when";
  }
  if (auto act713 = Rule(s, kProc, 713, [&] { return Cur(s) == u"transport" && LowerIs(s.token(0), u"kulje"); }))
    s.CurrentClass = kClassVerb;
  if (auto act714 = Rule(s, kProc, 714,
           [&] { return Cur(s) == u"under control" && LowerIs(s.token(0), u"hallinnassa"); })) {
    s.CurrentClass = kClassAdposition;
    SetCur(s, u"under control of");
  }
}

// Fixed words and phrases further on; true when a rule stopped.
bool FixedPhraseRules(State& s) {
  if (auto act715 = Rule(s, kProc, 715, [&] { return Cur(s) == u"towards" && LowerIs(s.token(0), u"kohti"); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act716 = Rule(s, kProc, 716, [&] { return Cur(s) == u"ja"; })) {
    SetCur(s, u"and");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act717 = Rule(s, kProc, 717, [&] { return Cur(s) == u"BKT"; })) {
    SetCur(s, u"GDP");
    s.CurrentClass = kClassName;
  }
  // "jättää ... väliin": the verb alone is "skip".
  for (const auto& [rule, verb, skip] :
       {std::tuple{718, u"leave", u"skip"}, std::tuple{719, u"leaving", u"skipping"},
        std::tuple{720, u"left", u"skipped"}}) {
    if (auto rule_act = Rule(s, kProc, rule,
             [&, verb = verb] { return Cur(s) == verb && LastSourceWord(s) == u"väliin"; })) {
      SetCur(s, skip);
      s.setTokenAt(s.SourceTokenCount - 1, u"");
    }
  }
  if (auto act721 = Rule(s, kProc, 721, [&] { return Cur(s) == u"makes" && s.TypedWord == u"tekee"; })) {
    ReadAsThirdPersonVerb(s, u"make");
  }
  if (auto act722 = Rule(s, kProc, 722, [&] { return Cur(s) == u"set fire to" && s.token(4) == u"tuleen"; }))
    s.setToken(4, u"");
  if (auto act723 = Rule(s, kProc, 723, [&] { return Cur(s) == u"to have opened" && s.token(4) == u"tulen"; })) {
    s.setToken(4, u"");
    SetCur(s, u"to have opened fire");
  }
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return CodesEnd(s, u"01") && NumericValue(s.token(0)) > 0 &&
               s.CurrentClass == kClassModifier && s.PendingWord.empty() && s.slot(-2) == u"year";
      })) {
    // "year 2005", coded as the noun.
    FoldWithBlank(s);
    return true;
  }
  if (auto act725 = Rule(s, kProc, 725, [&] {
        return EndingInList(u" vat vät ", s.TypedWord, 3) && s.CurrentClass == kClassVerb;
      }))
    s.TrackedPossessive = u"their";
  if (auto act726 = Rule(s, kProc, 726, [&] { return EndsWith(Cur(s), u"-minded"); }))
    SetCur(s, u"pro-" + Left(Cur(s), Len(Cur(s)) - 7));
  if (auto act727 = Rule(s, kProc, 727, [&] { return Cur(s) == u"in addition to" && s.TargetIndex == 1; })) {
    SetCur(s, u"in addition");
    s.CodeString = u"88";
    s.setSeparator(u", ");
    return true;
  }
  return false;
}

}  // namespace

bool FixedWordRules(State& s) {
  FixedWordSenses(s);
  return FixedPhraseRules(s);
}

}  // namespace kelvor::fien
