// Helpers for the splitter and tokeniser tests.
#pragma once

#include <string>
#include <vector>

#include "state/state.h"

namespace kelvor::testing {

inline constexpr const char16_t* kFinnishSource = u"KELVOR_SE";
inline constexpr const char16_t* kEnglishSource = u"KELVOR_ES";

// Tokenises one sentence and returns the tokens of slots 1 to
// SourceTokenCount.
std::vector<std::u16string> Tokenise(State& s, std::u16string_view sentence,
                                     std::u16string_view direction = kFinnishSource);
std::vector<std::u16string> Tokenise(std::u16string_view sentence,
                                     std::u16string_view direction = kFinnishSource);

// Runs the splitter on text as the driver hands it over (ending with "@@")
// and returns the sentence list.
std::vector<std::u16string> Split(State& s, std::u16string_view text,
                                  std::u16string_view direction = kFinnishSource);
std::vector<std::u16string> Split(std::u16string_view text,
                                  std::u16string_view direction = kFinnishSource);

// Tokens written as one text, "|" between tokens, for readable expectations.
std::u16string Joined(const std::vector<std::u16string>& tokens);

}  // namespace kelvor::testing
