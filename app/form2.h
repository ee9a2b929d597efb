// The user-database window: the user's own word pairs, appended to
// "English.oma" and "Finnish.oma".
#pragma once

#include <QWidget>
#include <array>

#include "app/widgets.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kelvor::app {

class Form1;

class Form2 : public ActivatingWindow<QWidget> {
  Q_OBJECT
 public:
  explicit Form2(Form1& main);

  QComboBox* Combo2 = nullptr;        // words taken over from the main window
  QLabel* Image3 = nullptr;           // save button (Image3(2))
  std::array<QLineEdit*, 2> Text1{};  // (0) source word, (1) target word
  std::array<QLabel*, 2> Image1{};    // language of Text1(0)
  std::array<QLabel*, 2> Image6{};    // language of Text1(1)
  std::array<QRadioButton*, 6> Option1{};
  std::array<QCheckBox*, 2> Check1{};  // (0) source-language file, (1) the other file
  QFrame* Shape1 = nullptr;
  QFrame* Shape2 = nullptr;
  QFrame* Shape3 = nullptr;

  void Form_Load();
  void Form_Activate() override;
  void Combo2_Click(int index);
  void Option1_Click(int index);
  void Image3_Click(int index);
  void Text1_KeyUp(int index, int key);
  void ClearWordList();
  void LayOutOptions();

  // The direction the window shows (taken from the Source menu at activation).
  bool EnglishSourceShown() const { return english_source_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form1& main_;
  KeyPresses key_presses_;
  bool english_source_ = false;
};

}  // namespace kelvor::app
