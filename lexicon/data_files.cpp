#include "lexicon/data_files.h"

#include <cstring>
#include <string_view>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/blocks.h"
#include "lexicon/files.h"
#include "lexicon/resource.h"

namespace kelvor {

namespace {

// Cuts one index file into blocks of lines that share a key, each framed as a
// search reads it: LF, then CR LF and each line, then CR LF. Lines of a key that turn up again
// after other keys join the block of their key, so every line stays
// reachable; the index lists each key once, in file order.
void LoadIndexFile(State& s, const std::string& bytes, bool english,
                   std::unordered_map<std::u16string, std::u16string>& blocks,
                   std::u16string& index) {
  // Every byte decodes to one character, so the line ends are found in the
  // bytes (a fast byte search) and the lines are taken from the text.
  const std::u16string text = FromCp1252(bytes);
  std::u16string previous;
  std::u16string* block = nullptr;  // lines before the first key: no block
  size_t start = 0;
  while (start < text.size()) {
    const void* newline = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
    size_t end = newline == nullptr
                     ? text.size()
                     : static_cast<size_t>(static_cast<const char*>(newline) - bytes.data());
    const size_t next = newline == nullptr ? text.size() : end + 1;
    size_t line_end = end;
    if (line_end > start && text[line_end - 1] == u'\r') --line_end;
    const std::u16string_view line(text.data() + start, line_end - start);
    const void* semicolon_byte = std::memchr(bytes.data() + start, ';', line.size());
    const size_t semicolon =
        semicolon_byte == nullptr
            ? std::u16string_view::npos
            : static_cast<size_t>(static_cast<const char*>(semicolon_byte) - bytes.data()) - start;
    start = next;

    std::u16string key = BlockKeyOfLine(line, semicolon, english);
    const bool new_run =
        english ? key != previous : TrimView(key) != TrimView(previous);
    if (new_run) {
      previous = key;
      auto [it, inserted] = blocks.try_emplace(key);
      if (inserted) {
        index += key;
        index += u'*';
        it->second.append(u"\n\r\n", 3);
      }
      block = &it->second;
      if (!english) s.PumpEvents();
    }
    if (block == nullptr) {
      block = &blocks[u""];
      if (block->empty()) block->append(u"\n\r\n", 3);
    }
    block->append(line);
    block->append(u"\r\n", 2);
  }
}

}  // namespace

void SetDataFolders(State& s, const std::string& program_folder, const std::string& user_folder) {
  s.ProgramFolder = program_folder;
  s.UserFolder = user_folder;
}

LoadStatus LoadDictionaries(State& s) {
  LoadStatus status;
  CloseDataFiles(s);
  s.PumpEvents();
  s.host->LoadingProgress(0);

  s.FinnishBlockIndex = u"*";
  s.EnglishBlockIndex = u"*";
  s.BlockLineIndex.clear();
  s.LastIndexedBlock = nullptr;
  s.LastBlockLines = nullptr;
  s.SearchBufferBlock = nullptr;
  s.FinnishBlocks.clear();
  s.EnglishBlocks.clear();
  static unsigned loads = 0;
  s.DictionaryLoad = ++loads;
  // A block selected before is stale now.
  s.CurrentBlockKey = u"xxx";
  s.SearchBuffer.assign(2, u"");

  if (auto bytes = ReadProgramFile(s, "Finnish.db")) {
    LoadIndexFile(s, *bytes, false, s.FinnishBlocks, s.FinnishBlockIndex);
  } else {
    status.problems.push_back("The Finnish dictionary index \"Finnish.db\" could not be read.");
  }
  s.host->LoadingProgress(1);
  s.PumpEvents();

  if (auto bytes = ReadProgramFile(s, "English.db")) {
    LoadIndexFile(s, *bytes, true, s.EnglishBlocks, s.EnglishBlockIndex);
  } else {
    status.problems.push_back("The English dictionary index \"English.db\" could not be read.");
  }
  for (const char* word_file : {"English.wds", "finnish.wds"}) {
    if (FindFileNoCase(s.ProgramFolder, word_file).empty()) {
      status.problems.push_back(std::string("The word file \"") + word_file +
                                "\" could not be found.");
    }
  }
  CloseDataFiles(s);
  s.PumpEvents();
  s.host->LoadingProgress(2);
  return status;
}

LoadStatus LoadInterfaceTexts(State& s) {
  LoadStatus status;
  s.InterfaceTexts.assign(1501, u"");
  auto bytes = ReadProgramFile(s, "Kelvor.mph");
  if (!bytes) status.problems.push_back("The resource file \"Kelvor.mph\" could not be read.");
  const ResourceLines file = SplitResourceLines(bytes ? *bytes : std::string());

  // The markers are plain ASCII and every byte decodes to one character, so
  // lines are tested as bytes and only the lines that are kept are decoded.
  size_t next = 0;
  // Reads lines up to and including the first that begins with marker, and
  // hands each to take; stops at the end of the file.
  auto read_through = [&](std::string_view marker, auto&& take) {
    while (next < file.lines.size()) {
      const std::string& line = file.lines[next++];
      take(line);
      if (line.starts_with(marker)) return;
    }
  };
  auto skip = [](const std::string&) {};
  size_t slot = 0;
  auto store = [&](const std::string& line) {
    if (++slot < s.InterfaceTexts.size()) s.InterfaceTexts[slot] = FromCp1252(line);
  };

  read_through("zzzzz", skip);
  if (s.host->EnglishInterface()) {
    read_through("xxxxx", store);
    read_through("xxxxx", skip);
  } else {
    read_through("xxxxx", skip);
    read_through("xxxxx", store);
  }
  auto help_into = [](std::u16string& help) {
    help.clear();
    return [&help](const std::string& line) {
      if (!line.starts_with("xxxxx")) {
        help += FromCp1252(line);
        help.append(u"\r\n", 2);
      }
    };
  };
  read_through("xxxxx", help_into(s.EnglishHelpText));
  read_through("xxxxx", help_into(s.FinnishHelpText));

  s.host->InterfaceTextsLoaded();
  return status;
}

}  // namespace kelvor
