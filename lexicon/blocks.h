// The dictionary blocks and the search buffer.
#pragma once

#include <string>

#include "state/state.h"

namespace kelvor {

// The block key of an index line: the first three characters of the line up
// to its first ";", trimmed, then two characters followed by a blank, and (in
// the English index only) one character followed by ";" and two blanks.
std::u16string BlockKeyOfLine(std::u16string_view line, bool english_index);
// The same, for a caller that already knows where the first ";" of the line
// is (npos when there is none).
std::u16string BlockKeyOfLine(std::u16string_view line, size_t semicolon, bool english_index);

// Counts of the dictionary work done on this thread; they only grow. A
// lookup that found nothing having read nothing but its key (a Finnish key,
// no user database, no key the fixed words test against the typed word)
// counts as a plain miss; every other lookup, and a block selection asked
// for a blank key, counts as other work. A caller that sees only plain
// misses over a span knows that the span found nothing and that what it
// left behind came from the keys alone.
struct LookupTally {
  unsigned long plain_misses = 0;
  unsigned long other_work = 0;
};
namespace detail {
inline thread_local LookupTally lookup_tally;
}  // namespace detail
inline LookupTally& LookupActivity() { return detail::lookup_tally; }

// Selects the block that the first three characters of key name: the search
// buffer's text (SearchBufferText) becomes that block, framed LF, block, CR,
// LF, read in place without a copy ("xxx" when there is none). The caller's
// key loses a leading control character and its outer blanks. The block
// stays selected until a key of another block or another source language is
// selected; in single-word mode every selection selects afresh.
void SelectDictionaryBlock(State& s, std::u16string& key);
// What SelectDictionaryBlock makes of the caller's key: without a leading
// control character and without its outer blanks.
void NormaliseBlockKey(std::u16string& key);

// The text of the search buffer: the selected block, or what SearchBuffer(1)
// holds when it holds anything (no block, or text other code wrote there).
const std::u16string& SearchBufferText(const State& s);

// The position in the search buffer's text of the index line of headword, as a search
// for LF + headword + ";" gives it (0 when there is none). A selected block
// is answered from an index built once per block.
long FindIndexLine(State& s, std::u16string_view headword);

// Whether the search buffer's text holds text followed by a blank (whether a
// longer entry can begin with it), answered from the block's blanks, listed
// once per block.
bool BufferHoldsBeforeBlank(State& s, std::u16string_view text);

}  // namespace kelvor
