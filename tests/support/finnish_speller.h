// The Finnish speller for tests: libvoikko's C interface with voikko-fi,
// Debian packages the project installs (scripts/packages.txt), opened at run
// time since the package ships the shared library without a development
// package.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kelvor {

class FinnishSpeller {
 public:
  FinnishSpeller();
  ~FinnishSpeller();
  FinnishSpeller(const FinnishSpeller&) = delete;
  FinnishSpeller& operator=(const FinnishSpeller&) = delete;

  bool Ready() const { return handle_ != nullptr; }
  bool Accepts(const std::u16string& word) const;
  // Every form the speller rejects, "name=form" blank-separated.
  std::string Rejected(const std::vector<std::pair<const char*, std::u16string>>& forms) const;

 private:
  using Init = void* (*)(const char**, const char*, const char*);
  using Spell = int (*)(void*, const char*);
  using Terminate = void (*)(void*);
  void* lib_ = nullptr;
  void* handle_ = nullptr;
  Init init_ = nullptr;
  Spell spell_ = nullptr;
  Terminate terminate_ = nullptr;
};

}  // namespace kelvor
