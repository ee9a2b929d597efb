// Writes small, correct data files into a temporary program folder (and a
// user folder beside it) and loads them, for tests of everything that looks
// words up.
//
//   LexiconFixture fx;
//   fx.AddFinnish(u"talo", {{u"house", 1}});
//   fx.AddEnglish(u"house", {{u"talo", 1}});
//   fx.AddUserEntry(Language::kFinnish, u"koti", 1, u"home");
//   fx.Write();
//   State s;
//   fx.Load(s);       // folders, interface texts, word lists, dictionaries
//   fx.StartRun(s);   // what a translation run does before its sentences
//
// Files are Windows-1252 with CR LF line ends. Offsets into the word files
// are computed by the fixture. Every word file starts with one padding line
// (kWordFilePadding, at offset 1) so that the lines added after it have
// offsets of at least two hexadecimal digits.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/state.h"

namespace kelvor {

enum class Language { kFinnish, kEnglish };

inline constexpr const char16_t* kWordFilePadding = u" padding line;of the word file";

// One reading of an index line: its translation (a line of the other
// language's word file) and its class digit; more_translations adds further
// offsets to the same reading.
struct FixtureReading {
  std::u16string translation;
  int word_class = 1;
  std::vector<std::u16string> more_translations = {};
};

// The resource file "Kelvor.mph". The writer adds the header, the title lines
// and the end-marker lines, and scrambles the morphology part.
struct ResourceFixture {
  // Data lines of the 24 morphology sections (index 0 is section 1).
  std::array<std::vector<std::u16string>, 24> sections;
  // End-marker line of each section; "" gives "**" for section 1 and "***"
  // for the others.
  std::array<std::u16string, 24> markers;
  // Lines after the last section's title line, before the end line.
  std::vector<std::u16string> trailing_lines;
  bool morphology_end_line = true;  // the stored "xxxxx" line
  std::vector<std::u16string> synonyms;
  std::vector<std::u16string> english_texts;
  std::vector<std::u16string> finnish_texts;
  std::vector<std::u16string> english_help;
  std::vector<std::u16string> finnish_help;
  bool finnish_help_marker = true;  // the closing "xxxxx" of the last part
};

class LexiconFixture {
 public:
  LexiconFixture();
  ~LexiconFixture();
  LexiconFixture(const LexiconFixture&) = delete;
  LexiconFixture& operator=(const LexiconFixture&) = delete;

  // An index line: the headword, ";" and one reading per entry of readings.
  void AddFinnish(const std::u16string& headword, const std::vector<FixtureReading>& readings);
  void AddEnglish(const std::u16string& headword, const std::vector<FixtureReading>& readings);
  // An index line written as given (use the offsets below for its readings).
  void AddFinnishLine(const std::u16string& line);
  void AddEnglishLine(const std::u16string& line);
  // Adds a line to a word file ("English.wds" holds the translations of the
  // Finnish index) and gives its offset in hexadecimal. The same text gives
  // the same line again.
  std::u16string EnglishOffset(const std::u16string& translation);
  std::u16string FinnishOffset(const std::u16string& translation);

  // A record source "{" digit "}" target of the user database of a language
  // ("Finnish.oma" for a Finnish source). Written lower-cased and trimmed.
  void AddUserEntry(Language source, const std::u16string& source_text, int word_class,
                    const std::u16string& target_text);
  // The user database written byte for byte instead.
  void SetUserDatabaseBytes(Language source, const std::string& bytes);

  ResourceFixture& resource() { return resource_; }
  // Index lines are sorted by headword when written, unless this is false.
  bool sort_index = true;

  // Writes every file. Can be called again after more additions.
  void Write();
  // Removes a written file of the program folder (or the user folder).
  void Remove(const std::string& name);

  // SetDataFolders, LoadInterfaceTexts, InitWordLists (which loads the
  // morphology data) and LoadDictionaries, as the main window's first
  // activation does. Writes the files first if Write was not called.
  void Load(State& s);
  // The run start of a translation in the direction of s.DirectionCode:
  // closes the files, reads the user database, builds the word lists and
  // opens the word file of the target language.
  void StartRun(State& s);

  const std::string& program_folder() const { return program_folder_; }
  const std::string& user_folder() const { return user_folder_; }
  std::string ProgramPath(const std::string& name) const;
  std::string UserPath(const std::string& name) const;

  // The bytes of the resource file as Write gives them.
  std::string ResourceBytes() const;

 private:
  struct WordFile {
    std::string bytes;
    std::vector<std::pair<std::u16string, long>> lines;
  };
  std::u16string Offset(WordFile& file, const std::u16string& translation);
  std::u16string IndexLine(WordFile& file, const std::u16string& headword,
                           const std::vector<FixtureReading>& readings);

  std::string root_;
  std::string program_folder_;
  std::string user_folder_;
  std::vector<std::u16string> finnish_index_;
  std::vector<std::u16string> english_index_;
  WordFile english_words_;
  WordFile finnish_words_;
  std::string finnish_user_;
  std::string english_user_;
  bool finnish_user_set_ = false;
  bool english_user_set_ = false;
  ResourceFixture resource_;
  bool written_ = false;
};

// Writes bytes to path; false when it cannot.
bool WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace kelvor
