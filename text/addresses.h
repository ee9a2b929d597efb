// E-mail and web addresses in the source text, which are copied to the
// translation exactly as typed.
#pragma once

#include <string_view>

namespace kelvor {

// Whether a token is (or holds) a web address ("http...", "www...") or an
// e-mail address (a typed "@", which the run carries escaped).
bool IsWebOrMailAddress(std::u16string_view token);

}  // namespace kelvor
