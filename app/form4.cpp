#include "app/form4.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "app/form1.h"
#include "app/interface_texts.h"
#include "app/twips.h"

namespace kelvor::app {

Form4::Form4(Form1& main) : main_(main) {
  main.SetUpSecondaryWindow(this);
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("Kelvor Tolmen"));
  setFixedSize(Px(4095 - 120), Px(1830 - 450 + 60));
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(9.75);
  for (int i = 0; i < 2; ++i) {
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QStringLiteral("Form4_Text1_%1").arg(i));
    Text1[i]->setGeometry(TwipRect(120, i == 0 ? 120 : 600, 3855 - 120, 375));
    Text1[i]->setFont(arial);
    Text1[i]->installEventFilter(this);
  }
  const std::array<QRect, 3> places = {TwipRect(120, 1100, 1215, 375),
                                       TwipRect(1440, 1100, 1095, 375),
                                       TwipRect(2640, 1100, 1335 - 120, 375)};
  const std::array<const char*, 3> captions = {"Find next", "Replace", "Replace all"};
  for (int i = 0; i < 3; ++i) {
    Command1[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Command1[i]->setGeometry(places[i]);
    Command1[i]->installEventFilter(this);
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
}

void Form4::Form_Activate() {
  // Over the pane that is not the current one, so the found text stays in view.
  QPlainTextEdit* other = main_.Text1[main_.FocusedBoxIndex == 0 ? 1 : 0];
  move(other->mapToGlobal(QPoint(Px(700), Px(1000))));
  const bool english = main_.EnglishInterfaceShown();
  for (int i = 0; i < 3; ++i) Command1[i]->setText(InterfaceText(main_.state(), 123 + i, english));
  LayOutButtons();
  // A box just opened starts in its search field, ready to be typed over. A
  // return to a box already open (a click into the replacement field after
  // Find next moved to the pane) leaves the focus where the user put it.
  if (!FirstActivationSinceShow()) return;
  FocusSearchField();
}

void Form4::FocusSearchField() {
  Text1[0]->setFocus();
  Text1[0]->selectAll();
}

// The buttons in one row below the fields, each at least as wide as its
// caption needs with some room at both ends; the fields and the box follow
// the row's width, and the box ends a margin below the buttons.
void Form4::LayOutButtons() {
  constexpr std::array<int, 3> kDesignLeft = {120, 1440, 2640};
  constexpr std::array<int, 3> kDesignWidth = {1215, 1095, 1215};
  const int margin = Px(120);
  const int top = Text1[1]->geometry().bottom() + 1 + Px(240);
  int left = margin;
  for (int i = 0; i < 3; ++i) {
    left = std::max(left, Px(kDesignLeft[i]));
    const QSize hint = Command1[i]->sizeHint();
    const int width = std::max(Px(kDesignWidth[i]), hint.width() + Px(180));
    const int height = std::max(Px(375), hint.height());
    Command1[i]->setGeometry(left, top, width, height);
    left += width + Px(105);
  }
  const int row_right = Command1[2]->geometry().right() + 1;
  for (auto* field : Text1) field->resize(row_right - field->x(), field->height());
  setFixedSize(row_right + margin, Command1[2]->geometry().bottom() + 1 + margin);
}

void Form4::Command1_Click(int index) {
  if (main_.Busy()) return;
  if (FindStart <= 0) FindStart = 1;
  switch (index) {
    case 0:
      FindNext();
      break;
    case 1:
      Replace(false);
      break;
    case 2:
      Replace(true);
      break;
    default:
      break;
  }
}

void Form4::FindNext() {
  QPlainTextEdit* pane = main_.Text1[main_.FocusedBoxIndex];
  SearchText = Text1[0]->text();
  if (SearchText != LastSearchText) FindStart = 1;
  const QString text = pane->toPlainText();
  const qsizetype at =
      SearchText.isEmpty() ? -1 : text.indexOf(SearchText, FindStart - 1, Qt::CaseSensitive);
  FoundPosition = at < 0 ? 0 : static_cast<int>(at) + 1;
  if (FoundPosition == 0) return;
  main_.activateWindow();
  pane->setFocus();
  QTextCursor cursor = pane->textCursor();
  cursor.setPosition(FoundPosition - 1);
  cursor.setPosition(FoundPosition - 1 + static_cast<int>(SearchText.size()),
                     QTextCursor::KeepAnchor);
  pane->setTextCursor(cursor);
  FindStart = FoundPosition + 1;
  LastSearchText = SearchText;
  last_hit_ = FoundPosition;
}

void Form4::Replace(bool every) {
  QPlainTextEdit* pane = main_.Text1[main_.FocusedBoxIndex];
  const QString search = Text1[0]->text();
  const QString replacement = Text1[1]->text();
  const QString text = pane->toPlainText();
  if (search.isEmpty()) return;
  QTextCursor cursor(pane->document());
  if (every) {
    if (!text.contains(search)) return;
    ReplacedText = text;
    ReplacedText.replace(search, replacement, Qt::CaseSensitive);
    cursor.select(QTextCursor::Document);
    cursor.insertText(ReplacedText);
  } else {
    // The occurrence that Find next selected, when it is still there;
    // otherwise the first one in the pane.
    qsizetype at = -1;
    const QTextCursor selection = pane->textCursor();
    if (last_hit_ > 0 && selection.selectionStart() == last_hit_ - 1 &&
        selection.selectedText() == search) {
      at = last_hit_ - 1;
    } else {
      at = text.indexOf(search, 0, Qt::CaseSensitive);
    }
    if (at < 0) return;
    cursor.setPosition(static_cast<int>(at));
    cursor.setPosition(static_cast<int>(at + search.size()), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    ReplacedText = pane->toPlainText();
  }
  show();
  raise();
  activateWindow();
}

bool Form4::eventFilter(QObject* watched, QEvent* event) {
  if (key_presses_.Track(watched, event)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (int i = 0; i < 2; ++i) {
      if (watched == Text1[i]) Text1_KeyUp(i, key);
    }
    for (int i = 0; i < 3; ++i) {
      if (watched == Command1[i]) Command1_KeyUp(i, key);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form4::Text1_KeyUp(int /*index*/, int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Command1_Click(0);
  } else if (key == Qt::Key_Escape) {
    hide();
  }
}

void Form4::Command1_KeyUp(int /*index*/, int key) {
  if (key == Qt::Key_Escape) hide();
}

}  // namespace kelvor::app
