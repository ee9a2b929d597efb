// Conversions at the file and window boundaries.
//
// Data files are Windows-1252; the windows and the harness speak UTF-8.
// Inside the engine all text is UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace kelvor {

// Every one of the 256 byte values maps to one character. The five codes
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control characters of the same value so that any file round-trips.
char16_t Cp1252ToChar(unsigned char byte);
// The byte for c, or -1 when Windows-1252 cannot hold it.
int CharToCp1252(char16_t c);
bool FitsCp1252(std::u16string_view s);

std::u16string FromCp1252(std::string_view bytes);
// Characters Windows-1252 cannot hold become '?'.
std::string ToCp1252(std::u16string_view s);

// Invalid UTF-8 becomes U+FFFD, never an error. Characters outside the basic
// plane become surrogate pairs.
std::u16string FromUtf8(std::string_view bytes);
std::string ToUtf8(std::u16string_view s);

}  // namespace kelvor
