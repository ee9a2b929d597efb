// kelvor-translate: the development harness.
//
// Reads UTF-8 text on standard input, translates it with the real engine and
// writes exactly what the target pane would receive to standard output.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "core/encoding.h"
#include "driver/state.h"
#include "driver/translate.h"

namespace {

struct Options {
  bool english_source = false;
  std::string data_dir;
  std::string user_dir;
  bool unknown = false;
  bool stats = false;
  bool trace = false;
};

void Usage() {
  std::fputs(
      "usage: kelvor-translate --from fi|en [--data DIR] [--user DIR] [--unknown] [--stats] "
      "[--trace]\n",
      stderr);
}

// The harness's host: the panes are strings.
class HarnessHost : public kelvor::Host {
 public:
  explicit HarnessHost(bool english_source) : english_source_(english_source) {}
  std::u16string PaneText(int pane) const override { return panes_[pane & 1]; }
  void SetPaneText(int pane, const std::u16string& text) override { panes_[pane & 1] = text; }
  bool EnglishSourceChecked() const override { return english_source_; }

 private:
  bool english_source_;
  std::u16string panes_[2];
};

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  bool have_from = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--from" && i + 1 < argc) {
      std::string v = argv[++i];
      if (v != "fi" && v != "en") {
        Usage();
        return 2;
      }
      opt.english_source = v == "en";
      have_from = true;
    } else if (a == "--data" && i + 1 < argc) {
      opt.data_dir = argv[++i];
    } else if (a == "--user" && i + 1 < argc) {
      opt.user_dir = argv[++i];
    } else if (a == "--unknown") {
      opt.unknown = true;
    } else if (a == "--stats") {
      opt.stats = true;
    } else if (a == "--trace") {
      opt.trace = true;
    } else {
      Usage();
      return 2;
    }
  }
  if (!have_from) {
    Usage();
    return 2;
  }
  std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());

  HarnessHost host(opt.english_source);
  kelvor::State s;
  s.host = &host;
  host.SetPaneText(0, kelvor::FromUtf8(input));
  s.InputText = kelvor::FromUtf8(input);
  s.SourceBoxIndex = 0;
  s.TargetBoxIndex = 1;
  kelvor::TranslateText(s);
  kelvor::WriteTranslation(s);
  std::cout << kelvor::ToUtf8(host.PaneText(1));
  return 0;
}
