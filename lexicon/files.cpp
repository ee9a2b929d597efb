#include "lexicon/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/encoding.h"
#include "core/ustr.h"

namespace kelvor {

namespace {

std::string LowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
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
  s.WordFileLongLines.clear();
  s.WordFileLongLines.shrink_to_fit();
  s.WordFileOpen = false;
}

bool OpenWordFile(State& s) {
  CloseDataFiles(s);
  const std::string name = s.TargetLetter() == u'E' ? "English.wds" : "finnish.wds";
  auto bytes = ReadProgramFile(s, name);
  if (!bytes) return false;
  s.WordFileBytes = std::move(*bytes);
  s.WordFileOpen = true;
  if (s.TargetLetter() != u'E') {
    if (auto long_lines = ReadProgramFile(s, "finnish.wdx")) s.WordFileLongLines = std::move(*long_lines);
  }
  return true;
}

namespace {

using DatabaseForm = UserDatabaseReport::Form;
using RecordProblem = UserDatabaseReport::Problem;

// Whether bytes are UTF-16 without a byte-order mark: NUL bytes only at the
// odd (little-endian) or only at the even (big-endian) positions, as the
// high bytes of Latin letters, for at least a quarter of the characters.
// Answers 1 for little-endian, 2 for big-endian, 0 for neither.
int Utf16WithoutMark(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return 0;
  size_t even = 0;
  size_t odd = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0') ++(i % 2 == 0 ? even : odd);
  }
  const size_t characters = bytes.size() / 2;
  if (even == 0 && odd * 4 >= characters) return 1;
  if (odd == 0 && even * 4 >= characters) return 2;
  return 0;
}

std::u16string FromUtf16(std::string_view bytes, bool little_endian) {
  std::u16string text;
  text.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto lo = static_cast<unsigned char>(bytes[little_endian ? i : i + 1]);
    const auto hi = static_cast<unsigned char>(bytes[little_endian ? i + 1 : i]);
    text += static_cast<char16_t>(hi << 8 | lo);
  }
  return text;
}

bool HasByteAbove127(std::string_view line) {
  for (const char c : line) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// A line of 8-bit bytes: UTF-8 when it is valid UTF-8 with a letter beyond
// ASCII (Windows-1252 letters seldom form valid UTF-8), else Windows-1252.
std::u16string FromLineBytes(std::string_view line, UserDatabaseReport& report) {
  if (HasByteAbove127(line)) {
    std::u16string utf8 = FromUtf8(line);
    if (utf8.find(u'\uFFFD') == std::u16string::npos) {
      ++report.utf8_lines;
      return utf8;
    }
  }
  return FromCp1252(line);
}

// Calls each(line, has_line_end) for every line of text, whatever its line
// ends (CR LF, LF alone or CR alone).
template <typename Text, typename Each>
void ForEachLine(const Text& text, Each each) {
  using Char = typename Text::value_type;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != Char('\r') && text[end] != Char('\n')) ++end;
    const bool has_end = end < text.size();
    each(std::basic_string_view<Char>(text).substr(start, end - start), has_end);
    if (!has_end) break;
    start = end + 1;
    if (text[end] == Char('\r') && start < text.size() && text[start] == Char('\n')) ++start;
  }
}

// Why a line is not read as a record; nothing for a record or a blank line.
std::optional<RecordProblem> LineProblem(std::u16string_view line) {
  if (TrimView(line).empty()) return std::nullopt;
  for (const char16_t c : line) {
    if (c < 0x20 && c != u'\t') return RecordProblem::kControlCharacter;
  }
  const size_t open = line.find(u'{');
  if (open == std::u16string_view::npos) return RecordProblem::kNotARecord;
  const size_t close = line.find(u'}', open);
  if (close == std::u16string_view::npos) return RecordProblem::kCutShort;
  if (TrimView(line.substr(close + 1)).empty()) return RecordProblem::kNoTranslation;
  return std::nullopt;
}

}  // namespace

DatabaseForm UserDatabaseForm(std::string_view bytes) {
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                            (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    return DatabaseForm::kUtf16;
  }
  if (bytes.find('\0') == std::string_view::npos) return DatabaseForm::kWindows1252;
  return Utf16WithoutMark(bytes) != 0 ? DatabaseForm::kUtf16 : DatabaseForm::kBinary;
}

UserDatabaseReport ReadUserDatabase(State& s) {
  UserDatabaseReport report;
  report.file = s.UserDatabaseName;
  s.UserDatabaseText().clear();
  auto bytes = ReadFileBytes(FindFileNoCase(s.UserFolder, ToUtf8(s.UserDatabaseName)));
  if (!bytes) return report;
  report.read = true;
  // A file of four characters or fewer holds no record: it is treated as
  // empty, and kept, since the user-database window appends to it.
  if (bytes->size() <= 4) return report;
  report.form = UserDatabaseForm(*bytes);
  if (report.form == DatabaseForm::kBinary) {
    report.binary_at = static_cast<long>(bytes->find('\0')) + 1;
    return report;
  }

  std::u16string& text = s.UserDatabaseText();
  text.reserve(bytes->size() + bytes->size() / 16 + 2);
  long number = 0;
  auto take = [&](std::u16string_view line, bool has_end) {
    ++number;
    const std::optional<RecordProblem> problem = LineProblem(line);
    if (problem) {
      report.skipped.push_back({number, std::u16string(line), *problem});
    } else {
      if (number == 1 && !line.empty()) text += u"\r\n";
      if (!TrimView(line).empty()) ++report.records;
      text += line;
    }
    if (has_end) text += u"\r\n";
  };
  if (report.form == DatabaseForm::kUtf16) {
    const bool marked = (*bytes)[0] == '\xFF' || (*bytes)[0] == '\xFE';
    const bool little_endian = marked ? (*bytes)[0] == '\xFF' : Utf16WithoutMark(*bytes) == 1;
    const std::u16string decoded =
        FromUtf16(std::string_view(*bytes).substr(marked ? 2 : 0), little_endian);
    ForEachLine(decoded, take);
  } else {
    std::string_view view(*bytes);
    const bool marked = view.substr(0, 3) == "\xEF\xBB\xBF";
    if (marked) view.remove_prefix(3);
    ForEachLine(view, [&](std::string_view line, bool has_end) {
      take(FromLineBytes(line, report), has_end);
    });
    if (marked || report.utf8_lines > 0) report.form = DatabaseForm::kUtf8;
  }
  return report;
}

std::string DescribeUserDatabase(const UserDatabaseReport& report) {
  if (!report.read || !report.Damaged()) return {};
  const std::string file = ToUtf8(report.file);
  const std::string records = std::to_string(report.records) +
                              (report.records == 1 ? " record was read" : " records were read");
  std::string text;
  switch (report.form) {
    case DatabaseForm::kBinary:
      return file + " is not a text file (a NUL byte at byte " + std::to_string(report.binary_at) +
             "): nothing of it was read. The file is kept as it is.";
    case DatabaseForm::kUtf16:
      text = file + " is UTF-16 text, not Windows-1252: it was read as UTF-16 and " + records +
             "; the user-database window adds nothing to it.";
      break;
    case DatabaseForm::kUtf8:
      text = file + " holds UTF-8 text, not Windows-1252: " + std::to_string(report.utf8_lines) +
             (report.utf8_lines == 1 ? " line was" : " lines were") + " read as UTF-8 and " +
             records + ".";
      break;
    case DatabaseForm::kWindows1252:
      text = file + ": " + records + ".";
      break;
  }
  if (!report.skipped.empty()) {
    text += " Not read: ";
    constexpr size_t kNamed = 5;
    for (size_t i = 0; i < report.skipped.size() && i < kNamed; ++i) {
      const UserDatabaseReport::Line& line = report.skipped[i];
      if (i > 0) text += "; ";
      text += "line " + std::to_string(line.number) + " \"" + ToUtf8(line.text.substr(0, 60)) +
              (line.text.size() > 60 ? "..." : "") + "\" (";
      switch (line.problem) {
        case RecordProblem::kCutShort:
          text += "cut short: no \"}\"";
          break;
        case RecordProblem::kNotARecord:
          text += "no \"{\": not a record";
          break;
        case RecordProblem::kNoTranslation:
          text += "no translation after \"}\"";
          break;
        case RecordProblem::kControlCharacter:
          text += "a control character";
          break;
      }
      text += ")";
    }
    if (report.skipped.size() > kNamed) {
      text += "; and " + std::to_string(report.skipped.size() - kNamed) + " more lines";
    }
    text += ".";
  }
  return text + " The file is kept as it is.";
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
