// Finding and reading the data files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/state.h"
#include "state/user_database_report.h"

namespace kelvor {

// The path of the file called name in folder, matching the name without
// regard to case ("english.wds" finds "English.wds"). Empty when the folder
// is empty or holds no such file.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// A data file of the program's folder, read whole; nothing when missing.
std::optional<std::string> ReadProgramFile(const State& s, const std::string& name);

// Closes every file the engine holds open: the word file of the run.
void CloseDataFiles(State& s);

// Opens the word file of the target language ("English.wds" for an English
// target, else "finnish.wds") for the lookups of a run or a dictionary
// search. False when it cannot be read; every read from it then fails.
bool OpenWordFile(State& s);

// Reads the user database of the source language (UserDatabaseName, in the
// user folder) whole into UserDatabaseText. A file that cannot be read, or
// holds four characters or fewer, gives an empty text; nothing is deleted,
// and the file is never written. Lines may end in CR LF, LF or CR; the text
// holds them as CR LF, and a line feed stands before the first line, so that
// a record written there is found too. A line that is not a whole record
// (cut short before its "}", without "{", with nothing after "}", or with a
// control character) is left out of the text and named in the report. A
// line of UTF-8 text is read as UTF-8, a UTF-16 file as UTF-16; a file with
// NUL bytes that is not UTF-16 is not read.
UserDatabaseReport ReadUserDatabase(State& s);

// How the bytes of a user database are written (Windows-1252 or UTF-8 lines,
// UTF-16, not text); the window appends only to a file of 8-bit lines.
UserDatabaseReport::Form UserDatabaseForm(std::string_view bytes);

// The report in one English sentence or a few, for the harness; empty when
// the file was read whole.
std::string DescribeUserDatabase(const UserDatabaseReport& report);

// The line of the open word file that starts at the 1-based byte position
// offset, up to its line end; nothing when the file is not open or the
// offset lies outside it.
std::optional<std::u16string> ReadWordFileLine(const State& s, long offset);

// The value of a reading's offset written in hexadecimal; nothing when the
// text is not a hexadecimal number.
std::optional<long> ParseHexOffset(std::u16string_view text);

}  // namespace kelvor
