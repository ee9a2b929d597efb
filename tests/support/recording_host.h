// A host that records what the engine does to the windows, for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "state/host.h"

namespace kelvor {

class RecordingHost : public Host {
 public:
  // Called at every event pump (set it to request an interrupt, say).
  std::function<void()> on_pump;
  bool english_source = false;

  int pumps = 0;
  std::vector<std::u16string> unknown_words;
  int unknown_cleared = 0;
  int user_list_cleared = 0;
  int first_unknown_selected = 0;
  std::vector<bool> run_active_calls;  // every SetRunActive, in order
  bool speak_label_visible = true;
  std::u16string panes[2];

  void ProcessPendingInput() override;
  void SetRunActive(bool active) override { run_active_calls.push_back(active); }
  void ClearUnknownWords() override;
  void AddUnknownWord(const std::u16string& word) override { unknown_words.push_back(word); }
  void SelectFirstUnknownWord() override;
  void ClearUserWordList() override { ++user_list_cleared; }
  std::u16string PaneText(int pane) const override { return panes[pane & 1]; }
  void SetPaneText(int pane, const std::u16string& text) override { panes[pane & 1] = text; }
  void SetSpeakLabelVisible(bool visible) override { speak_label_visible = visible; }
  bool EnglishSourceChecked() const override { return english_source; }
};

}  // namespace kelvor
