// The state that only the Finnish-to-English rules read and write.
//
// The variables keep the names the rules use; a rule reaches them through
// its State as FiEn(s).Name. Their groups are reset with the State's own
// (state/direction_state.h): the run group when a run starts, the sentence
// group at each sentence head. A new variable that only these rules use goes
// into its group here, not into State.
#pragma once

#include <string>
#include <vector>

#include "core/word_list.h"
#include "state/direction_state.h"
#include "state/state.h"

namespace kelvor {

// Kept from sentence to sentence within a run.
struct FiEnRunState {
  // The nouns already met in the run, blank-framed (" house car "): a later
  // mention takes "the" (link 3 and the article placement).
  std::u16string MentionedNouns = u" ";
  // The nouns that got "a" or "an", so that their next mention gets "the".
  StarList IntroducedNouns;
  // The lower-cased slot texts already mentioned (link 6).
  StarList RepeatedWords;
};

// Kept from word to word within a sentence.
struct FiEnSentenceState {
  // The slot of the last word link 13's inner block saw with its genitive
  // flag set.
  int GenitiveSlot = 0;
  // The slot of the last genitive entry (class 4) the chain head saw.
  int ClassFourSlot = 0;
  // The source position of the separator after a word that a mark, not a
  // blank, follows (link 3's time-agreement rules).
  int ClauseBreakPosition = 0;
  // The slot of the last number word link 14 joined to its pending word.
  int NumberSlot = 0;
  // Set when link 4 or link 5 gave the sentence's first slot a capital that
  // stays: link 5 then does not lower it when it folds it after a postposition.
  bool LinkFiveFlag = false;
  // Set by the article chooser after a word coded "95": while it is set, later
  // words asked about get "a" or "an".
  int NameAfterBeFlag = 0;
  // The source slot two after a number word: the word found there is made
  // plural by the noun placement.
  int PluralAfterNumberPosition = 0;
  // The slot of a word whose next word is to be a plural noun.
  int PendingPluralSlot = 0;
  // The slot of a fraction's genitive ("two thirds of"), which link 7 sets and
  // link 6 reads for a later word.
  int FractionSlot = 0;
  // 1 when the current Finnish word is a first name (set by link 13's inner
  // block's name rule and by the first-name join).
  int FirstNameFlag = 0;
  // The last three letters of the Finnish word of the last noun that carried
  // a pending preposition, or "xxx" after a verb or modifier; read for the
  // next word (link 14).
  std::u16string LastCaseEnding;
  // The output of the last word that reached link 14's genitive-name rules;
  // read by the next word.
  std::u16string PreviousOutputWord;
  // The source position of the last number word link 16 recorded, which
  // pluralises a noun after it.
  int SavedSourcePosition = 0;
  // While the rules run for a postposition after a bracket typed after its
  // genitive: the genitive's slot and the source position of its own word,
  // which stands before the bracket.
  int BracketedGenitiveSlot = 0;
  int BracketedGenitiveToken = 0;
  // And whether the previous word's state is the genitive's own again (it
  // stays the bracket's where the slot's state before the bracket was not
  // noted).
  bool BracketedGenitiveStateKept = false;
  // The slot before the last bracket opened in the sentence, and its code and
  // mark as they were before the bracket's first word: what that slot gets
  // back when the bracket is taken out of a genitive's way.
  int SlotBeforeBracket = 0;
  std::u16string CodeBeforeBracket;
  std::u16string MarkBeforeBracket;
  // And the previous word's state the bracket's first word found: that
  // slot's word's.
  int ClassBeforeBracket = 0;
  int VerbFormBeforeBracket = 0;
  int PluralFlagBeforeBracket = 0;
  std::u16string PendingWordBeforeBracket;
  std::u16string HeadwordBeforeBracket;
  // The brackets taken out of the way of the postpositions after their
  // genitives, each with the genitive's words and slot: they go back after
  // those words when the sentence is assembled.
  struct TakenBracket {
    std::u16string bracket;
    std::u16string genitive;
    int slot = 0;
  };
  std::vector<TakenBracket> TakenBrackets;
};

struct FiEnState final : DirectionState, FiEnRunState, FiEnSentenceState {
  void ResetRunStart() override {
    static_cast<FiEnRunState&>(*this) = FiEnRunState{};
    ResetSentenceHead();
  }
  void ResetSentenceHead() override { static_cast<FiEnSentenceState&>(*this) = FiEnSentenceState{}; }
};

// The Finnish-to-English part of the state.
inline FiEnState& FiEn(State& s) { return PartOf<FiEnState>(s, kFinnishEnglishPart); }
inline const FiEnState& FiEn(const State& s) { return PartOf<FiEnState>(s, kFinnishEnglishPart); }

}  // namespace kelvor
