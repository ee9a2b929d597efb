#include "lexicon/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/encoding.h"

namespace kelvor {

namespace {

std::string LowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return text;
}

// The text with every line end (CR LF, LF alone or CR alone) made CR LF, the
// form the user database is written in, so that the searches for a line
// feed before a record and a CR after it hold whatever editor wrote it.
std::string WithCrLfLineEnds(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 16);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      text += "\r\n";
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  if (folder.empty() || name.empty()) return {};
  std::error_code ec;
  const fs::path dir = fs::path(folder);
  const fs::path exact = dir / fs::path(name);
  if (fs::is_regular_file(exact, ec)) return exact.string();
  const std::string wanted = LowerAscii(name);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (LowerAscii(entry) == wanted && it->is_regular_file(ec)) return it->path().string();
  }
  return {};
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return std::nullopt;
  // One read of the whole file, sized from its length.
  std::string bytes;
  std::error_code error;
  const auto size = std::filesystem::file_size(std::filesystem::path(path), error);
  if (!error) {
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    // A file that grew since its length was read keeps its whole text.
    if (in) bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadProgramFile(const State& s, const std::string& name) {
  return ReadFileBytes(FindFileNoCase(s.ProgramFolder, name));
}

void CloseDataFiles(State& s) {
  s.WordFileBytes.clear();
  s.WordFileBytes.shrink_to_fit();
  s.WordFileOpen = false;
}

bool OpenWordFile(State& s) {
  CloseDataFiles(s);
  const std::string name = s.TargetLetter() == u'E' ? "English.wds" : "finnish.wds";
  auto bytes = ReadProgramFile(s, name);
  if (!bytes) return false;
  s.WordFileBytes = std::move(*bytes);
  s.WordFileOpen = true;
  return true;
}

void ReadUserDatabase(State& s) {
  s.UserDatabaseText().clear();
  auto bytes = ReadFileBytes(FindFileNoCase(s.UserFolder, ToUtf8(s.UserDatabaseName)));
  // A file of four characters or fewer holds no record: it is treated as
  // empty, and kept, since the user-database window appends to it.
  if (!bytes || bytes->size() <= 4) return;
  s.UserDatabaseText() = FromCp1252(WithCrLfLineEnds(*bytes));
}

std::optional<std::u16string> ReadWordFileLine(const State& s, long offset) {
  if (!s.WordFileOpen || offset < 1 || static_cast<size_t>(offset) > s.WordFileBytes.size()) {
    return std::nullopt;
  }
  const size_t start = static_cast<size_t>(offset - 1);
  size_t end = s.WordFileBytes.find_first_of("\r\n", start);
  if (end == std::string::npos) end = s.WordFileBytes.size();
  return FromCp1252(std::string_view(s.WordFileBytes).substr(start, end - start));
}

std::optional<long> ParseHexOffset(std::u16string_view text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  long value = 0;
  for (char16_t c : text) {
    int digit;
    if (c >= u'0' && c <= u'9')
      digit = c - u'0';
    else if (c >= u'a' && c <= u'f')
      digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    else
      return std::nullopt;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace kelvor
