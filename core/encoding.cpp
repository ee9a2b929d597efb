#include "core/encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelvor {

namespace {
// Characters of bytes 0x80..0x9F; the undefined codes keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char16_t Cp1252ToChar(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return static_cast<char16_t>(byte);
}

int CharToCp1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i) {
    if (kHigh[static_cast<size_t>(i)] == c) return 0x80 + i;
  }
  return -1;
}

bool FitsCp1252(std::u16string_view s) {
  for (char16_t c : s) {
    if (CharToCp1252(c) < 0) return false;
  }
  return true;
}

namespace {

// Widens bytes to characters into dst, one for one, mapping 0x80..0x9F
// through the table. Eight bytes at a time are widened as they are unless one
// of them falls in that range; whole files go through here at start-up.
void WidenCp1252(const unsigned char* in, size_t n, char16_t* dst) {
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: none of them in 0x80..0x9F (as signed bytes,
  // below -96), they are widened with zeros.
  const __m128i zero = _mm_setzero_si128();
  const __m128i limit = _mm_set1_epi8(-96);
  for (; i + 16 <= n; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (_mm_movemask_epi8(_mm_cmplt_epi8(bytes, limit)) != 0) {
      for (size_t k = 0; k < 16; ++k) dst[i + k] = Cp1252ToChar(in[i + k]);
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(bytes, zero));
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    // Four bytes b0..b3 in the low half become four 16-bit lanes.
    auto spread = [](uint64_t t) {
      t = (t | (t << 16)) & 0x0000FFFF0000FFFFULL;
      return (t | (t << 8)) & 0x00FF00FF00FF00FFULL;
    };
    for (; i + 8 <= n; i += 8) {
      uint64_t word;
      std::memcpy(&word, in + i, 8);
      // Bytes 0x80..0x9F become 0x00..0x1F; flag any byte below 0x20.
      const uint64_t x = word ^ kHighBits;
      if (((x - kOnes * 0x20) & ~x & kHighBits) == 0) {
        const uint64_t lanes[2] = {spread(word & 0xFFFFFFFFULL), spread(word >> 32)};
        std::memcpy(dst + i, lanes, sizeof lanes);
      } else {
        for (size_t k = 0; k < 8; ++k) dst[i + k] = Cp1252ToChar(in[i + k]);
      }
    }
  }
  for (; i < n; ++i) dst[i] = Cp1252ToChar(in[i]);
}

}  // namespace

std::u16string FromCp1252(std::string_view bytes) {
  // One character per byte. Widened through a buffer on the stack and
  // appended a chunk at a time, so the result is written once, not filled
  // first.
  std::u16string out;
  out.reserve(bytes.size());
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  constexpr size_t kChunk = 512;
  char16_t buffer[kChunk];
  for (size_t i = 0; i < bytes.size(); i += kChunk) {
    const size_t count = std::min(kChunk, bytes.size() - i);
    WidenCp1252(in + i, count, buffer);
    out.append(buffer, count);
  }
  return out;
}

std::string ToCp1252(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char16_t c : s) {
    int b = CharToCp1252(c);
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

std::u16string FromUtf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  size_t i = 0;
  const size_t n = bytes.size();
  auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  while (i < n) {
    unsigned char b = byte(i);
    if (b < 0x80) {
      out += static_cast<char16_t>(b);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
      min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
      min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
      min = 0x10000;
    } else {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    size_t k = 1;
    bool ok = true;
    for (; k <= static_cast<size_t>(extra); ++k) {
      if (i + k >= n || (byte(i + k) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += u'\uFFFD';
      i += k;  // the lead byte and the continuation bytes read so far
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

namespace {
// The length of ToUtf8(s), so that a long text's bytes are written into a
// buffer made to measure: a surrogate pair takes four bytes, any other unit
// (a lone surrogate becomes U+FFFD) one to three.
size_t Utf8Length(std::u16string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c < 0x80) {
      n += 1;
    } else if (c < 0x800) {
      n += 2;
    } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
               s[i + 1] <= 0xDFFF) {
      n += 4;
      ++i;
    } else {
      n += 3;
    }
  }
  return n;
}
}  // namespace

std::string ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(Utf8Length(s));
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace kelvor
