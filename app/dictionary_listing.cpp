#include "app/dictionary_listing.h"

#include <algorithm>

#include "core/ustr.h"
#include "lexicon/files.h"

namespace kelvor::app {

std::u16string FormatIndexLine(const std::u16string& index_line, const WordLineReader& read) {
  const long semicolon = Find(index_line, u";");
  if (semicolon == 0) return index_line;
  // The head with each reading's class and offsets: "kuusi, (1) 2B07,2B1C, (5) 1F3A".
  std::u16string head = Left(index_line, semicolon - 1);
  std::u16string readings = Mid(index_line, semicolon + 1);
  while (!Trim(readings).empty()) {
    const long colon = Find(readings, u":");
    if (colon == 0) break;  // a malformed reading ends the line
    head += u", (" + Mid(readings, colon + 1, 1) + u") " + Trim(Left(readings, colon - 1));
    readings = Trim(Mid(readings, colon + 2));
  }
  const long first_comma = Find(head, u",");
  if (first_comma > 0) head = Left(head, first_comma - 1) + Mid(head, first_comma + 1);

  // The entry takes the head up to its first class; the offsets follow.
  const long first_paren = Find(head, u")");
  std::u16string entry = first_paren > 0 ? Left(head, first_paren) : head;
  std::u16string offsets = first_paren > 0 ? Trim(Mid(head, first_paren + 1)) + u"," : u"";
  while (!Trim(offsets).empty()) {
    const long comma = Find(offsets, u",");
    if (comma == 0) break;
    const long paren = Find(offsets, u")");
    if (paren > 0 && paren < comma) {
      entry += Left(offsets, paren);
      offsets = Trim(Mid(offsets, paren + 1));
      continue;
    }
    const std::u16string hex = Trim(Left(offsets, comma - 1));
    // An offset that is no hexadecimal number reads no line.
    const long offset = ParseHexOffset(hex).value_or(0);
    entry += u" " + read(offset) + u",";
    offsets = Trim(Mid(offsets, comma + 1));
  }
  // Blank clean-up: one double blank less per pass, while a comma is
  // followed by three blanks.
  for (int pass = 0; pass < 1000; ++pass) {
    const long pair = Find(entry, u"  ");
    if (pair > 0) entry = Left(entry, pair) + Mid(entry, pair + 2);
    if (!Contains(entry, u",   ")) break;
  }
  if (EndsWith(entry, u",")) entry.pop_back();  // the final ","
  return entry;
}

std::vector<std::u16string> CollectIndexLines(const std::u16string& block,
                                              const std::u16string& searchword) {
  constexpr size_t kMaxLines = 5000;
  std::u16string key = searchword;
  if (!key.empty() && key[0] == u'\n') key.erase(0, 1);
  std::vector<std::u16string> lines;
  if (key.empty()) return lines;
  const std::u16string text = ReplaceAll(block, u"#", u"the");
  size_t start = 0;
  while (start < text.size() && lines.size() < kMaxLines) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
        (line[key.size()] == u' ' || line[key.size()] == u';')) {
      lines.push_back(line);
    }
    start = end + 1;
  }
  // The headword's own line goes first, in exchange for the line there.
  for (auto& line : lines) {
    if (Left(line, Find(line, u";") - 1) == key) std::swap(line, lines.front());
  }
  return lines;
}

std::u16string BuildListing(const std::vector<std::u16string>& lines, const WordLineReader& read) {
  std::u16string listing;
  for (const auto& line : lines) {
    const std::u16string entry = ReplaceAll(FormatIndexLine(line, read), u",", u", ");
    if (Contains(entry, u"(4)") || Contains(entry, u"(8)") || Contains(entry, u"(9)")) continue;
    listing += entry + u"\r\n";
  }
  return listing;
}

std::u16string FormatUserEntry(const std::u16string& user_text, const std::u16string& headword) {
  if (Trim(headword).empty()) return {};
  const long found = Find(user_text, u"\n" + headword + u"{");
  if (found == 0) return {};
  std::u16string record = Mid(user_text, found + 1);
  const long end = Find(record, u"\n");
  if (end > 0) record = Left(record, end - 1);
  if (EndsWith(record, u"\r")) record.pop_back();
  const long brace = Find(record, u"}");
  if (brace == 0) return {};
  const std::u16string digit = Mid(record, brace - 1, 1);
  // The translator takes the translation up to its first comma.
  std::u16string translation = Mid(record, brace + 1);
  const long comma = Find(translation, u",");
  if (comma > 0) translation = Left(translation, comma - 1);
  return headword + u" (" + digit + u") " + Trim(translation);
}

}  // namespace kelvor::app
