#include "tests/support/finnish_speller.h"

#include <dlfcn.h>

#include "core/encoding.h"

namespace kelvor {

FinnishSpeller::FinnishSpeller() {
  lib_ = dlopen("libvoikko.so.1", RTLD_NOW);
  if (lib_ == nullptr) return;
  init_ = reinterpret_cast<Init>(dlsym(lib_, "voikkoInit"));
  spell_ = reinterpret_cast<Spell>(dlsym(lib_, "voikkoSpellCstr"));
  terminate_ = reinterpret_cast<Terminate>(dlsym(lib_, "voikkoTerminate"));
  if (init_ == nullptr || spell_ == nullptr || terminate_ == nullptr) return;
  const char* error = nullptr;
  handle_ = init_(&error, "fi", nullptr);
}

FinnishSpeller::~FinnishSpeller() {
  if (handle_ != nullptr) terminate_(handle_);
  if (lib_ != nullptr) dlclose(lib_);
}

bool FinnishSpeller::Accepts(const std::u16string& word) const {
  return spell_(handle_, ToUtf8(word).c_str()) == 1;
}

std::string FinnishSpeller::Rejected(
    const std::vector<std::pair<const char*, std::u16string>>& forms) const {
  std::string out;
  for (const auto& [name, form] : forms) {
    if (!Accepts(form)) out += std::string(out.empty() ? "" : " ") + name + "=" + ToUtf8(form);
  }
  return out;
}

}  // namespace kelvor
