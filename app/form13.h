// The dictionary window: one word or phrase looked up at a time, its
// dictionary entries listed, its synonym and antonym line beside them.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "app/widgets.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kelvor::app {

class Form1;

class Form13 : public ActivatingWindow<QWidget> {
  Q_OBJECT
 public:
  explicit Form13(Form1& main);

  QLineEdit* Text1 = nullptr;       // search field
  QLabel* Image2 = nullptr;         // search button
  QLabel* Image4 = nullptr;         // its button face
  QLabel* Label2 = nullptr;         // status line
  std::array<QLabel*, 2> Image1{};  // source flag: (0) United Kingdom, (1) Finland
  QLabel* Image9 = nullptr;         // arrow between the flags
  std::array<QLabel*, 2> Image8{};  // target flag: (0) United Kingdom, (1) Finland
  QPlainTextEdit* Text3 = nullptr;  // listing
  QLabel* Label1 = nullptr;         // heading of the synonym pane
  QPlainTextEdit* Text2 = nullptr;  // synonym pane
  QFrame* Shape3 = nullptr;
  QFrame* Shape1 = nullptr;

  void SetHeading(const QString& heading);
  void SetSearchText(const QString& text);

  void Form_Activate() override;
  void Image1_Click(int index);
  void Image8_Click(int index);
  void Image2_Click();
  void Text1_KeyUp(int key);

  // Looks Searchword up in the direction of DirectionCode and lists its
  // entries and its synonym line (also returned in WordString and Synonym).
  void GetDictionaryWords(std::u16string& Searchword, std::u16string& Inflectedword,
                          std::u16string& WordString, std::u16string& Synonym);
  // One index line as a readable entry; SourceWord is consumed.
  void Get_DicWord(std::u16string& SourceWord, std::u16string& GotWord);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowDirection();
  std::u16string ReadWordLine(long offset) const;

  Form1& main_;
  KeyPresses key_presses_;
};

}  // namespace kelvor::app
