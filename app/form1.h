// The main window: two panes, the action labels, the flags, the menus, the
// unknown-words box and the speak label. It is also the engine's host.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "app/widgets.h"
#include "state/host.h"
#include "state/state.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace kelvor::app {

class Form13;
class Form2;
class Form3;
class Form4;
class SpeechVoice;
enum class SpeechProblem;

class Form1 : public ActivatingWindow<QMainWindow>, public Host {
  Q_OBJECT
 public:
  Form1(Folders folders, EngineCalls engine = EngineCalls::Real());
  ~Form1() override;

  State& state() { return state_; }
  const Folders& folders() const { return folders_; }
  EngineCalls& engine() { return engine_; }
  Form13* form13() const { return form13_; }
  Form2* form2() const { return form2_; }
  Form3* form3() const { return form3_; }
  Form4* form4() const { return form4_; }
  SpeechVoice* speech() const { return speech_; }

  // ----- Controls ------------------------------------------------------------
  std::array<QPlainTextEdit*, 2> Text1{};  // the two panes
  std::array<QWidget*, 4> Text2{};         // loading notice (0, 1), copyright (2, 3)
  std::array<QLabel*, 9> Label1{};         // action labels
  std::array<QLabel*, 2> Label2{};         // product name, version
  std::array<QLabel*, 2> Label3{};         // language names beside the flags
  QLabel* Label4 = nullptr;                // "Speak English?"
  QLabel* Label7 = nullptr;                // copyright line
  std::array<QLabel*, 2> Label8{};         // interface-language switch
  std::array<QLabel*, 2> Image1{};         // flags: (0) United Kingdom, (1) Finland
  std::array<QLabel*, 2> Image4{};         // interface-language pictures
  QLabel* Image8 = nullptr;                // banner
  QFrame* Shape3 = nullptr;                // white band behind the unknown-words box
  QComboBox* Combo1 = nullptr;             // unknown words
  std::array<QMenu*, 5> Menu_Title{};      // (1) File, (2) Edit, (4) Source
  std::array<QAction*, 2> Menu_1{};        // (1) exit
  std::array<QAction*, 6> Menu_2{};  // (1) cut (2) copy (3) paste (4) separator (5) select all
  std::array<QAction*, 3> Menu_6{};  // (1) English source (2) Finnish source

  int FocusedBoxIndex = 0;
  int ActivationCount = 0;

  // ----- Handlers --------------------------------------------------------------
  void Form_Load();
  void Form_Activate() override;
  void Form_Resize();
  void Exit_Program();
  void Interrupt_Translation();
  void Menu_1_Click(int index);
  void Menu_2_Click(int index);
  void Menu_6_Click(int index);
  void Combo1_KeyUp(int key);
  void Label1_Click(int index);
  void Label3_Click(int index);
  void Image1_Click(int index);
  void Label8_Click(int index);
  void Image4_Click(int index);
  void Label4_MouseUp();
  void Text1_KeyUp(int index, int key, Qt::KeyboardModifiers modifiers);
  void Text1_KeyDown(int index);
  void Text1_MouseUp(int index);
  void Text1_MouseDown(int index);
  void Text1_GotFocus(int index);
  void Text1_DblClick(int index);

  // The secondary windows: owned by the main window and kept above it.
  void SetUpSecondaryWindow(QWidget* window);
  void ShowInFront(QWidget* window);
  void ToggleWindow(QWidget* window);
  void RaiseSecondaryWindows();

  // The translate action of the Translate label (extra_pump: Ctrl+T's one
  // more run of the event pump between the translation and its writing).
  void Translate(bool extra_pump);
  // Sets the captions from the interface texts.
  void ApplyInterfaceTexts();
  // The interface language is English while Image4(1) is shown.
  bool EnglishInterfaceShown() const;

  // ----- Runs --------------------------------------------------------------
  // A translation or dictionary search is running, or the start-up is still
  // loading: every action but the interrupt and closing is refused.
  bool Busy() const { return run_depth_ > 0 || first_activation_running_; }
  // Marks a run for its lifetime.
  class RunScope {
   public:
    explicit RunScope(Form1& form);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

   private:
    Form1& form_;
  };
  // While set, the dictionary search runs in its own direction: the Source
  // menu is reported as the search's direction and the main window's
  // unknown-words box, speak label and user-database list are left alone.
  void SetDictionarySearchDirection(int english_source);  // -1: none
  bool ProgramEnded() const { return ended_; }
  // The problems the last start-up found with the data files.
  const std::vector<std::string>& LoadProblems() const { return load_problems_; }

  // ----- Host ------------------------------------------------------------------
  void ProcessPendingInput() override;
  void SetRunActive(bool active) override;
  void ClearUnknownWords() override;
  void AddUnknownWord(const std::u16string& word) override;
  void SelectFirstUnknownWord() override;
  void ClearUserWordList() override;
  void UserDatabaseRead(const UserDatabaseReport& report) override;
  std::u16string PaneText(int pane) const override;
  void SetPaneText(int pane, const std::u16string& text) override;
  void FocusPane(int pane, long selection_start, long selection_length) override;
  void SetSpeakLabelVisible(bool visible) override;
  bool DictionaryWindowVisible() const override;
  bool EnglishSourceChecked() const override;
  bool EnglishInterface() const override;
  void InterfaceTextsLoaded() override;
  void LoadingProgress(int phase) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void SetStartingLook();
  void SetMinimumSize();
  // Puts the caret and focus that the engine last asked for in place.
  void ApplyPendingSelections();
  bool PaneBlank(int index) const;
  void ShowDictionaryHeading();
  void EndProgram();
  void ReportLoadProblems(const std::vector<std::string>& problems);
  void ReportSpeechProblem(SpeechProblem problem);
  void ReportUserDatabase();
  void SetPanesReadOnly(bool read_only);

  State state_;
  Folders folders_;
  EngineCalls engine_;
  Form13* form13_ = nullptr;
  Form2* form2_ = nullptr;
  Form3* form3_ = nullptr;
  Form4* form4_ = nullptr;
  SpeechVoice* speech_ = nullptr;
  KeyPresses key_presses_;
  int run_depth_ = 0;
  int dictionary_direction_ = -1;
  bool ending_ = false;
  bool ended_ = false;
  bool exit_after_run_ = false;
  bool first_activation_running_ = false;
  std::vector<std::string> load_problems_;
  // What the last translation read of its user database, and the message
  // last shown about it: a damaged file is named once, not at every run.
  UserDatabaseReport user_database_;
  QString user_database_named_;
  std::vector<std::string> starting_problems_;  // of the interface texts' load
  QElapsedTimer pump_clock_;  // the last time a run let the windows work
  // The selections the engine asked for in each pane and the pane it gave
  // the focus last (-1: none), not yet put in place.
  std::array<std::optional<std::pair<long, long>>, 2> pending_selection_{};
  int focus_pane_ = -1;
};

}  // namespace kelvor::app
