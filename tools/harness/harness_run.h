// What the harness and the golden tests share: loading the shipped data as
// the program does at start-up, and translating typed text as the Translate
// command does, with the panes held in strings.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "state/host.h"
#include "state/state.h"

namespace kelvor::harness {

// A host whose panes are strings and whose unknown-words box is a list.
class PaneHost : public Host {
 public:
  explicit PaneHost(bool english_source) : english_source_(english_source) {}
  // The Source menu's choice for the translations that follow.
  void set_english_source(bool english_source) { english_source_ = english_source; }
  std::u16string PaneText(int pane) const override { return panes_[pane & 1]; }
  void SetPaneText(int pane, const std::u16string& text) override { panes_[pane & 1] = text; }
  // The same without a copy, for the harness's own whole-text reads and
  // writes (a long text is not copied once more on its way in or out).
  const std::u16string& PaneTextRef(int pane) const { return panes_[pane & 1]; }
  void PutPaneText(int pane, std::u16string&& text) override { panes_[pane & 1] = std::move(text); }
  std::u16string TakePaneText(int pane) { return std::move(panes_[pane & 1]); }
  bool EnglishSourceChecked() const override { return english_source_; }
  bool EnglishInterface() const override { return true; }
  void ClearUnknownWords() override { unknown_.clear(); }
  void AddUnknownWord(const std::u16string& word) override { unknown_.push_back(word); }
  const std::vector<std::u16string>& unknown() const { return unknown_; }
  // The sentences the last translation left untranslated, in order.
  const std::vector<std::u16string>& kept() const { return kept_; }
  void set_kept(std::vector<std::u16string> kept) { kept_ = std::move(kept); }
  void UserDatabaseRead(const UserDatabaseReport& report) override { user_database_ = report; }
  // What the last run read of its user database.
  const UserDatabaseReport& user_database() const { return user_database_; }

 private:
  bool english_source_;
  std::u16string panes_[2];
  std::vector<std::u16string> unknown_;
  std::vector<std::u16string> kept_;
  UserDatabaseReport user_database_;
};

// The folder of the running program, where the build puts the data files.
std::string ProgramFolder(const char* argv0);

// Points the state at the data folders (the user folder may be empty for no
// user database) and loads the interface texts, the morphology tables, the
// word lists and the dictionaries. Returns what could not be read, one
// sentence per file.
std::vector<std::string> LoadProgramData(State& s, const std::string& program_folder,
                                         const std::string& user_folder);

// One translation of typed text.
struct Translation {
  std::u16string source;  // the source pane as the run saw it
  std::string output;     // the target pane in UTF-8, with the typed line ends
  bool ran = false;       // false for an empty pane: nothing to translate
};

// Translates typed UTF-8 text on a state loaded by LoadProgramData whose host
// is `host`: the text goes into the source pane with the pane's line ends,
// the run translates it and the target pane comes back with the line ends
// the text was typed with.
Translation TranslateTyped(State& s, PaneHost& host, const std::string& typed_utf8);
// The same for text already read into UTF-16, as a pane holds it.
Translation TranslateTyped(State& s, PaneHost& host, const std::u16string& typed);
// The same for a text the caller gives up: it is freed as soon as the source
// pane holds its prepared form, and the source pane's text moves into the
// result's source after the run.
Translation TranslateTyped(State& s, PaneHost& host, std::u16string&& typed);

}  // namespace kelvor::harness
