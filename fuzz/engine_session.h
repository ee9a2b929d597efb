// The engine as the whole-engine fuzz targets drive it: one state loaded with
// the shipped data files of the fuzzer's own folder at start-up, then one
// translation per input, as the program translates one pane after another.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/encoding.h"
#include "state/state.h"
#include "tools/harness/harness_run.h"

namespace kelvor_fuzz {

// The first input byte chooses the source language (bit 0) and how the rest
// is read as text (the high four bits, modulo 3): UTF-8 as the harness reads standard input,
// Windows-1252 as the data files are read, or raw UTF-16 code units (lone
// surrogates included) as a pane may hold them.
struct Choice {
  bool english_source = false;
  int decoding = 0;  // 0 UTF-8, 1 Windows-1252, 2 UTF-16LE
};

inline Choice ReadChoice(unsigned char byte) { return {(byte & 1) != 0, (byte >> 4) % 3}; }

// The environment variable KELVOR_FUZZ_FROM=fi or =en holds every input to
// that source language whatever its first byte says, so that one fuzzing
// process can be given to each direction.
inline Choice ReadChoiceForRun(unsigned char byte) {
  Choice choice = ReadChoice(byte);
  static const char* const from = std::getenv("KELVOR_FUZZ_FROM");
  if (from != nullptr && std::string_view(from) == "fi") choice.english_source = false;
  if (from != nullptr && std::string_view(from) == "en") choice.english_source = true;
  return choice;
}

inline std::u16string Decode(std::string_view bytes, int decoding) {
  if (decoding == 1) return kelvor::FromCp1252(bytes);
  if (decoding == 2) {
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                    static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return text;
  }
  return kelvor::FromUtf8(bytes);
}

class EngineSession {
 public:
  // Loads the data files of the program's folder; the user databases are
  // read from user_folder at each run. Stops the fuzzer when a data file is
  // missing: without the shipped data the run would test nothing.
  EngineSession(const char* argv0, const std::string& user_folder) : host_(false) {
    state_.host = &host_;
    const std::string folder = kelvor::harness::ProgramFolder(argv0);
    const auto problems = kelvor::harness::LoadProgramData(state_, folder, user_folder);
    for (const auto& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) {
      std::fprintf(stderr, "the fuzz target needs the data files of the build in %s\n",
                   folder.c_str());
      std::exit(1);
    }
  }

  void Translate(const std::u16string& text, bool english_source) {
    host_.set_english_source(english_source);
    const kelvor::harness::Translation run = kelvor::harness::TranslateTyped(state_, host_, text);
    // The harness writes the target pane and the unknown words out in UTF-8.
    sink_ += run.output.size();
    for (const auto& word : host_.unknown()) sink_ += kelvor::ToUtf8(word).size();
  }

 private:
  kelvor::harness::PaneHost host_;
  kelvor::State state_;
  size_t sink_ = 0;
};

}  // namespace kelvor_fuzz
