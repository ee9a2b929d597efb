// What the engine needs of the windows.
//
// The engine never includes a window toolkit. Everything it asks of the
// program around it goes through this interface: the main window implements
// it, tests and the command-line harness use NullHost (or a recording host
// of their own).
#pragma once

#include <string>

#include "state/user_database_report.h"

namespace kelvor {

class Host {
 public:
  virtual ~Host() = default;

  // Let the windows process pending input (the event pump). Called at every
  // lookup, at the start of every rule cascade and a few times per word.
  virtual void ProcessPendingInput() {}

  // A translation or dictionary search starts (true) or ends (false). While it
  // runs the windows accept only the interrupt and closing the program.
  virtual void SetRunActive(bool /*active*/) {}

  // --- The unknown-words box of the main window ---
  virtual void ClearUnknownWords() {}
  virtual void AddUnknownWord(const std::u16string& /*word*/) {}
  virtual void SelectFirstUnknownWord() {}

  // --- The word list of the user-database window ---
  virtual void ClearUserWordList() {}
  // The user database of the source language was read at the start of a run
  // or a dictionary search: what was read of it and what was not.
  virtual void UserDatabaseRead(const UserDatabaseReport& /*report*/) {}

  // --- The two panes of the main window (index 0 and 1) ---
  virtual std::u16string PaneText(int /*pane*/) const { return {}; }
  virtual void SetPaneText(int /*pane*/, const std::u16string& /*text*/) {}
  // The same for a text the caller gives up: a host that keeps the text as it
  // is takes it without a copy.
  virtual void PutPaneText(int pane, std::u16string&& text) { SetPaneText(pane, text); }
  // Give the pane the focus and set its selection (start counted from 0).
  virtual void FocusPane(int /*pane*/, long /*selection_start*/, long /*selection_length*/) {}

  // --- Other controls the engine reads or sets ---
  // The "Speak English?" label.
  virtual void SetSpeakLabelVisible(bool /*visible*/) {}
  // Whether the dictionary window is open (the lookup reads it).
  virtual bool DictionaryWindowVisible() const { return false; }
  // Whether the first item of the Source menu (English source) is checked.
  virtual bool EnglishSourceChecked() const { return false; }
  // Whether the interface language is English (the English flag is shown).
  virtual bool EnglishInterface() const { return false; }
  // The interface texts were (re)loaded: captions, menus and tooltips can be
  // taken from the state's interface texts now.
  virtual void InterfaceTextsLoaded() {}

  // --- Loading the dictionaries ---
  // phase 0: loading starts; 1: the Finnish index is loaded; 2: all loaded.
  virtual void LoadingProgress(int /*phase*/) {}
};

// A host with no windows: for tests and tools.
class NullHost : public Host {};

}  // namespace kelvor
