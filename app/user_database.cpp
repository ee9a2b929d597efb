#include "app/user_database.h"

#include <filesystem>
#include <fstream>

#include "core/encoding.h"
#include "core/ustr.h"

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

bool Append(const fs::path& path, const std::u16string& line) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << ToCp1252(line) << "\r\n";
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

SaveResult AppendUserEntry(const std::string& folder, const UserEntry& entry) {
  const fs::path source_file = fs::path(folder) / SourceDatabaseName(entry.english_source);
  const fs::path other_file = fs::path(folder) / SourceDatabaseName(!entry.english_source);
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const auto& path : {source_file, other_file}) {
    if (!Prepare(path)) return {false, path.string()};
  }
  const std::u16string source = Lower(Trim(entry.source));
  const std::u16string target = Lower(Trim(entry.target));
  if (entry.write_source_database && !Append(source_file, UserEntryLine(source, entry.digit, target))) {
    return {false, source_file.string()};
  }
  if (entry.write_other_database && !Append(other_file, UserEntryLine(target, entry.digit, source))) {
    return {false, other_file.string()};
  }
  return {};
}

}  // namespace kelvor::app
