#include "lexicon/resource.h"

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/files.h"

namespace kelvor {

namespace {

int NextShift(int& counter) {
  ++counter;
  if (counter > kShiftCycle) counter = 1;
  return counter;
}

}  // namespace

std::string UnscrambleLine(std::string_view stored, int& counter) {
  std::string text;
  text.reserve(stored.size());
  for (char c : stored) {
    const int shift = NextShift(counter);
    const int code = static_cast<unsigned char>(c) - shift;
    if (code >= 0) text += static_cast<char>(code);
  }
  return text;
}

std::string ScrambleLine(std::string_view text, int& counter) {
  std::string stored;
  stored.reserve(text.size());
  for (char c : text) {
    const int shift = NextShift(counter);
    stored += static_cast<char>((static_cast<unsigned char>(c) + shift) & 0xFF);
  }
  return stored;
}

ResourceLines SplitResourceLines(const std::string& bytes) {
  ResourceLines out;
  size_t line_count = 1;
  for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
    ++line_count;
  }
  out.lines.reserve(line_count);
  out.starts.reserve(line_count);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    size_t text_end = end;
    if (text_end > start && bytes[text_end - 1] == '\r') --text_end;
    out.lines.emplace_back(bytes, start, text_end - start);
    out.starts.push_back(static_cast<long>(start) + 1);
    start = next;
  }
  out.end_position = static_cast<long>(bytes.size()) + 1;
  return out;
}

std::u16string ReadSynonymLine(const State& s, std::u16string_view word) {
  const std::u16string key = Trim(Lower(word)) + u" (";
  auto bytes = ReadProgramFile(s, "Kelvor.mph");
  if (!bytes || s.SynonymStart < 1) return {};
  const ResourceLines file = SplitResourceLines(*bytes);
  for (size_t i = 0; i < file.lines.size(); ++i) {
    if (file.starts[i] < s.SynonymStart) continue;
    const std::u16string line = FromCp1252(file.lines[i]);
    if (StartsWith(line, key)) return line;
    if (StartsWith(line, u"zzzzz")) break;
  }
  return {};
}

}  // namespace kelvor
