#include "finnish/analyser/analyse_word_form.h"

#include "core/nested_reads.h"
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/analyse_word_form_rules.h"
#include "state/rule.h"

namespace kelvor {

namespace {

using analyser::Batch;
using analyser::kProc;

// The groups of the first batch in the order they run.
bool RunFirstBatch(State& s, Batch& b) {
  using namespace analyser;
  for (bool (*group)(State&, Batch&) : {
           CaseAndNegatedPassiveRules,
           WholeWordAndCliticRules,
           PossessiveAndPastRules,
           InessiveAndPassiveRules,
           StreetRiverAndTemporalRules,
           PassiveParticipleAndPersonRules,
           ComitativeIllativeAndGenitiveRules,
           PurposeConditionalAndPossessiveRules,
           PastParticipleAndDerivationRules,
           IngPartitiveAndPotentialRules,
           ConditionalAndNumeralPartitiveRules,
           AdessiveIllativeAndGenitiveRules,
           PluralVerbAndFirstPersonRules,
           CliticAndAgentParticipleRules,
           PastTenseAndPartitiveRules,
           PluralParticipleAndConditionalRules,
           PersonEndingAndContextRules,
           ClosingRules,
       }) {
    if (group(s, b)) return true;
  }
  return false;
}

// A keeper that stands in the chain of State named by `Chain` while this
// object lives: it saves what it keeps at the first write.
template <typename Keeper, Keeper* State::*Chain>
class Standing {
 public:
  explicit Standing(State& s) : s_(s) {
    keeper.outer = s.*Chain;
    s.*Chain = &keeper;
  }
  ~Standing() { s_.*Chain = keeper.outer; }
  Standing(const Standing&) = delete;
  Standing& operator=(const Standing&) = delete;

  Keeper keeper;

 private:
  State& s_;
};

}  // namespace

void AnalyseWordForm(State& s) {
  const NestedProcedureReads nested;
  const BaseFormMisses base_form_misses(s);
  s.FoundFlag = 0;
  s.PreviousPluralFlag = s.PluralNounMarker;
  s.LookupKey = Lower(s.LookupKey);
  // The same word at the same output slot was analysed a moment ago (two
  // callers in turn): nothing new can be found. The compound splitter asks
  // for the same parts again on purpose.
  if (auto act100 = Rule(s, kProc, 100, [&] {
        return s.LookupKey == s.AnalyserGuardWord && !s.CompoundInProgress &&
               s.TargetIndex == s.AnalyserGuardSlot;
      })) {
    return;
  }
  s.AnalyserGuardWord = s.LookupKey;
  s.AnalyserGuardSlot = s.TargetIndex;
  s.AnalyserWord = s.LookupKey;
  Batch batch{.saved_word = s.LookupKey};
  if (StartsWith(s.LookupKey, u"-")) s.LookupKey = Mid(s.LookupKey, 2);

  // Rules may rewrite the source word on the way; a word that is not found
  // is copied and listed as the user typed it. The token and the typed word
  // may be a long hyphenated word analysed part by part: they are kept only
  // once a rule rewrites them.
  const int source_index = s.SourceIndex;
  Standing<State::SourceTokenKeeper, &State::TokenKeepers> token(s);
  token.keeper.index = source_index;
  const Standing<State::TypedTextsKeeper, &State::TypedKeepers> typed(s);

  if (!RunFirstBatch(s, batch)) {
    s.LookupKey = s.AnalyserWord;
    WordFormRules2(s);
  }
  if (s.FoundFlag == 0) {
    if (s.SourceIndex == source_index && token.keeper.kept &&
        s.tokenAt(source_index) != token.keeper.text) {
      s.setTokenAt(source_index, token.keeper.text);
    }
    if (typed.keeper.kept) s.setTypedWord(typed.keeper.typed_word);
  }
}

}  // namespace kelvor
