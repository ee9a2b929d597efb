#include "app/user_database.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/files.h"

namespace kelvor::app {

namespace fs = std::filesystem;

EntryProblem CheckUserEntry(const std::u16string& source, const std::u16string& target) {
  if (Trim(source).empty()) return EntryProblem::EmptySource;
  if (Trim(target).empty()) return EntryProblem::EmptyTarget;
  for (const auto* field : {&source, &target}) {
    for (char16_t c : *field) {
      if (c == u'{' || c == u'}') return EntryProblem::Braces;
      if (c == u'\r' || c == u'\n') return EntryProblem::LineBreak;
    }
    if (!FitsCp1252(*field)) return EntryProblem::NotStorable;
  }
  return EntryProblem::None;
}

bool LosesTextAfterComma(const std::u16string& translation) { return Contains(translation, u","); }

char16_t ChooseClassDigit(const std::u16string& source_field, char16_t option_digit) {
  std::u16string word = Trim(source_field);
  if (!word.empty()) {
    char16_t first = word[0];
    if (IsLetter(first) && UpperChar(first) == first && LowerChar(first) != first) return u'2';
  }
  return option_digit;
}

std::u16string UserEntryLine(const std::u16string& key, char16_t digit, const std::u16string& translation) {
  return key + u"{" + std::u16string(1, digit) + u"}" + translation;
}

std::string SourceDatabaseName(bool english_source) { return english_source ? "English.oma" : "Finnish.oma"; }

namespace {

// Creates the file with its empty first line when it is missing or empty.
bool Prepare(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec) && fs::file_size(path, ec) > 0 && !ec) return true;
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << "\r\n";
  out.close();
  return static_cast<bool>(out);
}

// Whether bytes hold line as one of their lines, whatever their line ends.
bool HoldsLine(std::string_view bytes, std::string_view line) {
  size_t start = 0;
  while (start <= bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    if (bytes.substr(start, end - start) == line) return true;
    start = end + 1;
  }
  return false;
}

// Appends line with CR LF, after a CR LF that ends an unterminated last line.
FileOutcome Append(const fs::path& path, const std::u16string& line) {
  std::string bytes;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileOutcome::Failed;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return FileOutcome::Failed;
  }
  // Windows-1252 bytes appended to UTF-16 text or to a binary file would
  // damage it further.
  if (UserDatabaseForm(bytes) != UserDatabaseReport::Form::kWindows1252) return FileOutcome::NotText;
  const std::string record = ToCp1252(line);
  if (HoldsLine(bytes, record)) return FileOutcome::AlreadyThere;
  std::string text;
  if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') text = "\r\n";
  text += record;
  text += "\r\n";
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << text;
  out.close();
  return out ? FileOutcome::Written : FileOutcome::Failed;
}

}  // namespace

SaveResult AppendUserEntry(const std::string& folder, const UserEntry& entry) {
  const fs::path source_file = fs::path(folder) / SourceDatabaseName(entry.english_source);
  const fs::path other_file = fs::path(folder) / SourceDatabaseName(!entry.english_source);
  std::error_code ec;
  fs::create_directories(folder, ec);
  const bool source_ready = Prepare(source_file);
  const bool other_ready = Prepare(other_file);
  SaveResult result;
  result.source_file = source_file.string();
  result.other_file = other_file.string();
  const std::u16string source = Lower(Trim(entry.source));
  const std::u16string target = Lower(Trim(entry.target));
  if (entry.write_source_database) {
    result.source = source_ready ? Append(source_file, UserEntryLine(source, entry.digit, target))
                                 : FileOutcome::Failed;
  }
  if (entry.write_other_database) {
    result.other = other_ready ? Append(other_file, UserEntryLine(target, entry.digit, source))
                               : FileOutcome::Failed;
  }
  return result;
}

}  // namespace kelvor::app
