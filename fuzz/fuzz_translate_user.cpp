// Translates arbitrary bytes with the shipped data and a user database made
// from the input. After the first byte (as in fuzz_translate) comes the user
// database of the source language, byte for byte as the file holds it
// (Windows-1252), up to the first NUL byte; the text to translate follows.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/engine_session.h"

namespace {

kelvor_fuzz::EngineSession* session = nullptr;
std::string user_folder;

void WriteUserDatabase(const std::string& name, std::string_view bytes) {
  const std::string path = user_folder + "/" + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
}

void RemoveUserFolder() {
  std::remove((user_folder + "/English.oma").c_str());
  std::remove((user_folder + "/Finnish.oma").c_str());
  rmdir(user_folder.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  std::string pattern = "/tmp/kelvor-fuzz-user-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  user_folder = pattern;
  std::atexit(RemoveUserFolder);
  session = new kelvor_fuzz::EngineSession((*argv)[0], user_folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 8192) return 0;
  const auto choice = kelvor_fuzz::ReadChoiceForRun(data[0]);
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t nul = rest.find('\0');
  const std::string_view database = rest.substr(0, nul);
  const std::string_view text = nul == std::string_view::npos ? "" : rest.substr(nul + 1);
  WriteUserDatabase(choice.english_source ? "English.oma" : "Finnish.oma", database);
  session->Translate(kelvor_fuzz::Decode(text, choice.decoding), choice.english_source);
  return 0;
}
