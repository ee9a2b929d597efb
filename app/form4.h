// The find-and-replace box over the main window's current pane.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "app/widgets.h"

class QLineEdit;
class QPushButton;

namespace kelvor::app {

class Form1;

class Form4 : public ActivatingWindow<QWidget> {
  Q_OBJECT
 public:
  explicit Form4(Form1& main);

  std::array<QLineEdit*, 2> Text1{};       // (0) search text, (1) replacement
  std::array<QPushButton*, 3> Command1{};  // find next, replace, replace all

  int FindStart = 0;
  QString SearchText;
  QString LastSearchText;
  int FoundPosition = 0;
  QString ReplacedText;

  void Form_Activate() override;
  // The search field takes the focus with its text selected, ready to be
  // typed over: the find command (Ctrl+F) does this every time, also when
  // the box is already open with the focus on one of its buttons.
  void FocusSearchField();
  void Command1_Click(int index);
  void Text1_KeyUp(int index, int key);
  void Command1_KeyUp(int index, int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOutButtons();
  void FindNext();
  void Replace(bool every);

  Form1& main_;
  KeyPresses key_presses_;
  int last_hit_ = 0;  // position of the last occurrence Find next selected
};

}  // namespace kelvor::app
