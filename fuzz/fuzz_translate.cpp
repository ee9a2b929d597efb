// Translates arbitrary bytes with the real engine and the shipped data, in
// the direction and text reading that the first byte chooses.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/engine_session.h"

namespace {
kelvor_fuzz::EngineSession* session = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  session = new kelvor_fuzz::EngineSession((*argv)[0], "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 4096) return 0;
  const auto choice = kelvor_fuzz::ReadChoiceForRun(data[0]);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  session->Translate(kelvor_fuzz::Decode(bytes, choice.decoding), choice.english_source);
  return 0;
}
