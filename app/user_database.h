// Writing the user databases "English.oma" and "Finnish.oma".
//
// Each file is Windows-1252 text with CR LF line ends. It begins with an empty
// line, so that every entry follows a line feed; then one entry per line:
// key{digit}translation, key and translation lower-cased and trimmed.
// Entries are only ever appended.
#pragma once

#include <string>

namespace kelvor::app {

// What is wrong with a pair of fields, checked before anything is written.
enum class EntryProblem {
  None,
  EmptySource,   // the source word is blank
  EmptyTarget,   // the translation is blank
  Braces,        // "{" or "}" would break the entry's format
  LineBreak,     // a line break would split the entry
  NotStorable,   // a character that Windows-1252 cannot hold
};
EntryProblem CheckUserEntry(const std::u16string& source, const std::u16string& target);

// The reader uses only the text before the first "," of a translation.
bool LosesTextAfterComma(const std::u16string& translation);

// The class digit of a save: the chosen option's digit, or 2 when the source
// word begins with a capital letter (a proper name). A digit, a blank or a
// punctuation mark in front does not make a name.
char16_t ChooseClassDigit(const std::u16string& source_field, char16_t option_digit);

// One entry line without its line end: key{digit}translation.
std::u16string UserEntryLine(const std::u16string& key, char16_t digit, const std::u16string& translation);

struct UserEntry {
  std::u16string source;  // the word of the source language, as typed
  std::u16string target;  // its translation, as typed
  char16_t digit = u'9';
  bool english_source = false;
  bool write_source_database = true;  // source-language file
  bool write_other_database = true;   // the mirrored entry in the other file
};

// What a save did with one of the two files.
enum class FileOutcome {
  NotAsked,      // its check box was cleared: no entry for it
  Written,       // the entry was appended
  AlreadyThere,  // the file already held the very same entry line
  Failed,        // the file could not be created or written
  NotText,       // the file is UTF-16 text or not text: nothing was appended,
                 // so that it is kept as it is
};

struct SaveResult {
  FileOutcome source = FileOutcome::NotAsked;  // the source-language file
  FileOutcome other = FileOutcome::NotAsked;   // the file of the mirrored entry
  std::string source_file;
  std::string other_file;
  bool ok() const {
    for (const FileOutcome outcome : {source, other}) {
      if (outcome == FileOutcome::Failed || outcome == FileOutcome::NotText) return false;
    }
    return true;
  }
};

// "English.oma" for an English source, else "Finnish.oma".
std::string SourceDatabaseName(bool english_source);

// Prepares both files in folder (each created with its empty first line when
// missing or empty) and appends the entry to the files asked for. A file
// whose last line has no line end gets CR LF first, so that the entry starts
// a line of its own. A file that already holds the same entry line is not
// written again, so that saving once more after a partial failure adds no
// duplicate. A file that is not 8-bit text (UTF-16, or binary) is left as it
// is. A file that fails does not stop the other from being written.
SaveResult AppendUserEntry(const std::string& folder, const UserEntry& entry);

}  // namespace kelvor::app
