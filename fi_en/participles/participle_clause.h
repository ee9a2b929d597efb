// The participle and relative-clause sub-list of the Finnish-to-English rule
// list.
//
// The lookup and the analyser leave the English words of a Finnish participle
// construction in the output slots one by one ("in the garden" marked "pr",
// "grown" marked "pp", then the noun "tree"). The sub-list recognises such a
// group from the end of CodeString, the marks, the genitive flags and the
// slot texts, and rebuilds it in English order as one noun phrase with a
// participle or a "which" clause ("tree grown in the garden").
//
// The sub-list answers kHandled when a rule has finished the word (it merged
// the group into one slot and coded it). A rule that ends the sub-list
// without finishing the word answers kGoOn: the calling link goes on with its
// own next rule.
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// Runs the sub-list from its first rule; when no rule ended it, it ends with
// RewriteOpeningParticiple.
Finish RewriteParticipleClause(State& s);

// A noun and a participle that open the sentence, before a current noun,
// become "the <noun> which <participle> <first noun>"; on the way it looks
// ahead to join the second word of a capitalised name.
Finish RewriteOpeningParticiple(State& s);

}  // namespace kelvor
