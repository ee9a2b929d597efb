#include "app/form3.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "app/form1.h"
#include "app/pictures.h"
#include "app/text_bridge.h"
#include "app/twips.h"

namespace kelvor::app {

Form3::Form3(Form1& main) : main_(main) {
  main.SetUpSecondaryWindow(this);
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Help"));
  setFixedSize(Px(9840 - 120), Px(8175 - 450));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(palette);

  Image8 = new QLabel(this);
  Image8->setGeometry(TwipRect(0, 0, 9840, 1860));
  Image8->setPixmap(Banner(Image8->size()));
  Image1 = new QLabel(QStringLiteral("Kelvor Tolmen"), this);
  Image1->setGeometry(TwipRect(360, 300, 6000, 700));
  QFont heading(QStringLiteral("Arial"));
  heading.setPointSizeF(20);
  heading.setBold(true);
  Image1->setFont(heading);
  Image1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Form3_Text1"));
  Text1->setGeometry(TwipRect(360 - 240, 2040 - 240, 9615 - 120, 5535 + 60));
  QFont body(QStringLiteral("Arial"));
  body.setPointSizeF(9.75);
  Text1->setFont(body);
  Text1->setFrameShape(QFrame::NoFrame);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Form3::Form_Activate() {
  const State& s = main_.state();
  const bool finnish = !main_.Image4[0]->isHidden();
  const std::u16string& help = finnish ? s.FinnishHelpText : s.EnglishHelpText;
  if (help.empty()) {
    // Without the resource file there is no help text to show.
    Text1->setPlainText(finnish ? QStringLiteral("Ohjetekstiä ei löytynyt (Kelvor.mph).")
                                : QStringLiteral("The help text was not found (Kelvor.mph)."));
    return;
  }
  Text1->setPlainText(ToQt(help));
}

}  // namespace kelvor::app
