#include "tests/support/lexicon_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "lexicon/resource.h"

namespace kelvor {

namespace {

std::string Hex(long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lX", value);
  return text;
}

std::string MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelvor-lexicon-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

void AppendLine(std::string& bytes, const std::u16string& line) {
  bytes += ToCp1252(line);
  bytes += "\r\n";
}

}  // namespace

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

LexiconFixture::LexiconFixture() : root_(MakeTempFolder()) {
  program_folder_ = (std::filesystem::path(root_) / "program").string();
  user_folder_ = (std::filesystem::path(root_) / "user").string();
  std::filesystem::create_directories(program_folder_);
  std::filesystem::create_directories(user_folder_);
  AppendLine(english_words_.bytes, kWordFilePadding);
  AppendLine(finnish_words_.bytes, kWordFilePadding);
}

LexiconFixture::~LexiconFixture() {
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

std::string LexiconFixture::ProgramPath(const std::string& name) const {
  return (std::filesystem::path(program_folder_) / name).string();
}

std::string LexiconFixture::UserPath(const std::string& name) const {
  return (std::filesystem::path(user_folder_) / name).string();
}

std::u16string LexiconFixture::Offset(WordFile& file, const std::u16string& translation) {
  for (const auto& [text, offset] : file.lines) {
    if (text == translation) return FromCp1252(Hex(offset));
  }
  const long offset = static_cast<long>(file.bytes.size()) + 1;
  file.lines.emplace_back(translation, offset);
  AppendLine(file.bytes, translation);
  return FromCp1252(Hex(offset));
}

std::u16string LexiconFixture::EnglishOffset(const std::u16string& translation) {
  return Offset(english_words_, translation);
}

std::u16string LexiconFixture::FinnishOffset(const std::u16string& translation) {
  return Offset(finnish_words_, translation);
}

std::u16string LexiconFixture::IndexLine(WordFile& file, const std::u16string& headword,
                                         const std::vector<FixtureReading>& readings) {
  std::u16string line = headword + u";";
  for (const auto& reading : readings) {
    line += Offset(file, reading.translation);
    for (const auto& more : reading.more_translations) line += u"," + Offset(file, more);
    line += u":" + NumberText(reading.word_class);
  }
  return line;
}

void LexiconFixture::AddFinnish(const std::u16string& headword,
                                const std::vector<FixtureReading>& readings) {
  finnish_index_.push_back(IndexLine(english_words_, headword, readings));
}

void LexiconFixture::AddEnglish(const std::u16string& headword,
                                const std::vector<FixtureReading>& readings) {
  english_index_.push_back(IndexLine(finnish_words_, headword, readings));
}

void LexiconFixture::AddFinnishLine(const std::u16string& line) { finnish_index_.push_back(line); }
void LexiconFixture::AddEnglishLine(const std::u16string& line) { english_index_.push_back(line); }

void LexiconFixture::AddUserEntry(Language source, const std::u16string& source_text,
                                  int word_class, const std::u16string& target_text) {
  std::string& bytes = source == Language::kFinnish ? finnish_user_ : english_user_;
  (source == Language::kFinnish ? finnish_user_set_ : english_user_set_) = true;
  if (bytes.empty()) bytes = "\r\n";
  AppendLine(bytes, Lower(Trim(source_text)) + u"{" + NumberText(word_class) + u"}" +
                        Lower(Trim(target_text)));
}

void LexiconFixture::SetUserDatabaseBytes(Language source, const std::string& bytes) {
  (source == Language::kFinnish ? finnish_user_ : english_user_) = bytes;
  (source == Language::kFinnish ? finnish_user_set_ : english_user_set_) = true;
}

std::string LexiconFixture::ResourceBytes() const {
  std::string bytes;
  int counter = 0;
  auto scrambled = [&](const std::u16string& line) {
    bytes += ScrambleLine(ToCp1252(line), counter);
    bytes += "\r\n";
  };
  scrambled(u"Kelvor morphology tables");
  for (size_t k = 0; k < resource_.sections.size(); ++k) {
    scrambled(u"Section " + NumberText(static_cast<long>(k) + 1));
    for (const auto& line : resource_.sections[k]) scrambled(line);
    std::u16string marker = resource_.markers[k];
    if (marker.empty()) marker = k == 0 ? u"**" : u"***";
    scrambled(marker);
  }
  scrambled(u"End of tables");
  for (const auto& line : resource_.trailing_lines) scrambled(line);
  if (resource_.morphology_end_line) {
    // The end line is stored plain; it still counts for the running shift.
    ScrambleLine("xxxxx", counter);
    bytes += "xxxxx\r\n";
  }
  auto plain = [&](const std::vector<std::u16string>& lines, const std::u16string& marker) {
    for (const auto& line : lines) AppendLine(bytes, line);
    if (!marker.empty()) AppendLine(bytes, marker);
  };
  plain(resource_.synonyms, u"zzzzz");
  plain(resource_.english_texts, u"xxxxx");
  plain(resource_.finnish_texts, u"xxxxx");
  plain(resource_.english_help, u"xxxxx");
  plain(resource_.finnish_help, resource_.finnish_help_marker ? u"xxxxx" : u"");
  return bytes;
}

void LexiconFixture::Write() {
  auto index_bytes = [&](std::vector<std::u16string> lines) {
    if (sort_index) {
      std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return a.substr(0, a.find(u';')) < b.substr(0, b.find(u';'));
      });
    }
    std::string bytes;
    for (const auto& line : lines) AppendLine(bytes, line);
    return bytes;
  };
  WriteBytes(ProgramPath("Finnish.db"), index_bytes(finnish_index_));
  WriteBytes(ProgramPath("English.db"), index_bytes(english_index_));
  WriteBytes(ProgramPath("English.wds"), english_words_.bytes);
  WriteBytes(ProgramPath("finnish.wds"), finnish_words_.bytes);
  if (finnish_user_set_) WriteBytes(UserPath("Finnish.oma"), finnish_user_);
  if (english_user_set_) WriteBytes(UserPath("English.oma"), english_user_);
  WriteBytes(ProgramPath("Kelvor.mph"), ResourceBytes());
  written_ = true;
}

void LexiconFixture::Remove(const std::string& name) {
  std::error_code ec;
  std::filesystem::remove(ProgramPath(name), ec);
  std::filesystem::remove(UserPath(name), ec);
}

void LexiconFixture::Load(State& s) {
  if (!written_) Write();
  SetDataFolders(s, program_folder_, user_folder_);
  LoadInterfaceTexts(s);
  InitWordLists(s);
  LoadDictionaries(s);
}

void LexiconFixture::StartRun(State& s) {
  CloseDataFiles(s);
  s.UserDatabaseName = s.SourceLetter() == u'E' ? u"English.oma" : u"Finnish.oma";
  ReadUserDatabase(s);
  InitWordLists(s);
  OpenWordFile(s);
}

}  // namespace kelvor
