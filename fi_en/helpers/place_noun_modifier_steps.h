// The three stretches of the noun placement's rule list.
#pragma once

#include <string>
#include <string_view>

#include "state/finish.h"
#include "state/slot_actions.h"
#include "state/state.h"

namespace kelvor::fien {

// What a stretch of rules ends with: the next stretch runs (kGoOn), the word
// is finished (kHandled), or the procedure ends with the word not finished
// (kLeave).
inline constexpr const char* kPlaceProc = "PlaceNounModifier";
inline constexpr char16_t kPossessives[] = u" my your our their his her its ";
inline constexpr char16_t kArticles[] = u" a an the ";
inline constexpr char16_t kAdessiveEndings[] = u" lla llä ";

// Rules numbered 1 to 6, 101 to 122 and 201 to 225 in the trace.
Finish PlaceNounOpeningRules(State& s);
Finish PlaceNounMiddleRules(State& s);
Finish PlaceNounClosingRules(State& s);

}  // namespace kelvor::fien
