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
// Flag protocol: the sub-list only ever writes 1 into RuleFiredFlag, when a
// rule has finished the word (it merged the group into one slot and coded
// it). A rule that ends the sub-list without finishing the word leaves the
// flag alone, so the calling link goes on with its own next rule. Call sites
// clear the flag before the call and end the word when it is above 0 after.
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
