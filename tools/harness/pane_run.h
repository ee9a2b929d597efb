// What the development harness does around the engine: a host whose panes
// are strings, loading the shipped data files once, and one translation of a
// typed text as the Translate command makes it. The command-line harness and
// the whole-engine fuzz targets share it.
#pragma once

#include <string>
#include <vector>

#include "driver/state/host.h"
#include "driver/state/state.h"

namespace kelvor {

// The host of the harness: the panes are strings; the unknown-words box a
// list. The Source menu is whatever set_english_source last gave.
class PaneHost : public Host {
 public:
  explicit PaneHost(bool english_source) : english_source_(english_source) {}
  void set_english_source(bool english_source) { english_source_ = english_source; }

  std::u16string PaneText(int pane) const override { return panes_[pane & 1]; }
  void SetPaneText(int pane, const std::u16string& text) override { panes_[pane & 1] = text; }
  bool EnglishSourceChecked() const override { return english_source_; }
  bool EnglishInterface() const override { return true; }
  void ClearUnknownWords() override { unknown_.clear(); }
  void AddUnknownWord(const std::u16string& word) override { unknown_.push_back(word); }
  const std::vector<std::u16string>& unknown() const { return unknown_; }

 private:
  bool english_source_;
  std::u16string panes_[2];
  std::vector<std::u16string> unknown_;
};

// The folder of the running program (where the build puts the data files).
std::string RunningProgramFolder(const char* argv0);

// Sets the data folders and loads what the main window's first activation
// loads: interface texts, morphology data, word lists, dictionaries. Returns
// one sentence per file that was missing or unreadable.
std::vector<std::string> LoadShippedData(State& s, const std::string& program_folder,
                                         const std::string& user_folder);

// One translation through the source pane.
struct PaneRun {
  std::u16string source;  // the source pane as the run took it; empty: no run
  std::u16string target;  // the target pane afterwards, in the typed line ends
  double seconds = 0;     // time of the translation and its writing
};

// Puts typed into the source pane as the Translate command prepares it and
// translates it into the target pane; s.host must be host. A text with bare
// line feeds is given CR LF for the panes and gets its own line ends back.
PaneRun TranslateTyped(State& s, PaneHost& host, const std::u16string& typed);

}  // namespace kelvor
