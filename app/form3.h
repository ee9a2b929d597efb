// The help window.
#pragma once

#include <QWidget>

#include "app/widgets.h"

class QLabel;
class QPlainTextEdit;

namespace kelvor::app {

class Form1;

class Form3 : public ActivatingWindow<QWidget> {
  Q_OBJECT
 public:
  explicit Form3(Form1& main);

  QPlainTextEdit* Text1 = nullptr;  // the help text
  QLabel* Image8 = nullptr;         // banner
  QLabel* Image1 = nullptr;         // picture area on the banner

  void Form_Activate() override;

 private:
  Form1& main_;
};

}  // namespace kelvor::app
