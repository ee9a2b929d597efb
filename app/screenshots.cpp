#include "app/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/form1.h"
#include "app/form13.h"
#include "app/form2.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/interface_texts.h"
#include "app/message_box.h"

namespace kelvor::app {

namespace {

void Save(QWidget* window, const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
  if (!window->grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void PressCtrl(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

const char* kFinnishParagraph =
    "Talo on punainen ja sen katto on musta. Me asumme kaupungissa meren rannalla.\n"
    "Huomenna lähdemme mökille, jos sää on kaunis.";

const char* kEnglishParagraph =
    "The house is red and its roof is black. We live in a city by the sea.\n"
    "Tomorrow we will go to the cottage if the weather is fine.";

// Puts a paragraph in the left pane, empties the right one and translates
// with Ctrl+T, as a user would.
void TypeAndTranslate(Form1& main, const char* paragraph) {
  main.Text1[1]->clear();
  main.Text1[0]->setFocus();
  main.Text1[0]->setPlainText(QString::fromUtf8(paragraph));
  PressCtrl(main.Text1[0], Qt::Key_T);
  Settle();
}

}  // namespace

void StartScreenshotTour(Form1& main, const QString& folder) {
  QDir().mkpath(folder);
  SetMessageHandler([](const QString&, const QString& text, MessageKind kind) {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return kind == MessageKind::Question ? MessageAnswer::Yes : MessageAnswer::Ok;
  });
  // The loading notice shows while the dictionaries load.
  auto load = main.engine().LoadDictionaries;
  main.engine().LoadDictionaries = [&main, folder, load](State& s) {
    Settle();
    Save(&main, folder, QStringLiteral("01-main-loading"));
    return load(s);
  };

  using Step = std::function<void()>;
  auto steps = std::make_shared<std::vector<Step>>();
  steps->push_back([&main, folder] { Save(&main, folder, QStringLiteral("02-main-prompt")); });
  steps->push_back([&main, folder] {
    main.Text1[0]->setFocus();
    main.Text1_KeyDown(0);
    main.Text1[0]->setPlainText(QString::fromUtf8(kFinnishParagraph));
    PressCtrl(main.Text1[0], Qt::Key_T);
    Settle();
    Save(&main, folder, QStringLiteral("03-main-translated"));
  });
  // Every secondary window in the interface language shown now; prefix
  // names the language in the file names.
  auto add_windows = [&main, folder, steps](const QString& prefix, const QString& search) {
    steps->push_back([&main, search] {
      main.form13()->SetHeading(SynonymHeading(main.EnglishInterfaceShown()));
      main.form13()->SetSearchText(search);
      main.form13()->show();
    });
    steps->push_back([&main, folder, prefix] {
      Save(main.form13(), folder, prefix + QStringLiteral("-dictionary"));
      main.form13()->hide();
      main.form2()->show();
    });
    steps->push_back([&main, folder, prefix] {
      // The source word comes first, in the language of the direction.
      const bool english_source = main.Menu_6[1]->isChecked();
      main.form2()->Text1[0]->setText(english_source ? QStringLiteral("cottage")
                                                     : QStringLiteral("mökki"));
      main.form2()->Text1[1]->setText(english_source ? QStringLiteral("mökki")
                                                     : QStringLiteral("cottage"));
      main.form2()->Option1_Click(0);
      Save(main.form2(), folder, prefix + QStringLiteral("-user-database"));
      main.form2()->hide();
      main.form3()->show();
    });
    steps->push_back([&main, folder, prefix] {
      Save(main.form3(), folder, prefix + QStringLiteral("-help"));
      main.form3()->hide();
      main.form4()->show();
    });
    steps->push_back([&main, folder, prefix] {
      main.form4()->Text1[0]->setText(QStringLiteral("talo"));
      main.form4()->Text1[1]->setText(QStringLiteral("koti"));
      Save(main.form4(), folder, prefix + QStringLiteral("-find-replace"));
      main.form4()->hide();
    });
  };
  add_windows(QStringLiteral("04-fi"), QStringLiteral("talo"));
  steps->push_back([&main, folder] {
    main.Image1_Click(1);
    Settle();
    TypeAndTranslate(main, kEnglishParagraph);
    Save(&main, folder, QStringLiteral("03-main-translated-from-english"));
  });
  steps->push_back([&main, folder] {
    main.Label8_Click(0);
    Settle();
    TypeAndTranslate(main, kEnglishParagraph);
    Save(&main, folder, QStringLiteral("05-main-english-interface"));
  });
  steps->push_back([&main, folder] {
    main.Image1_Click(0);
    Settle();
    TypeAndTranslate(main, kFinnishParagraph);
    Save(&main, folder, QStringLiteral("05-main-english-interface-from-finnish"));
    main.Image1_Click(0);
    main.Combo1->addItem(QStringLiteral("mökille"));
    Settle();
  });
  // The main window's direction is English to Finnish by now.
  add_windows(QStringLiteral("06-en"), QStringLiteral("house"));
  steps->push_back([] { QCoreApplication::exit(0); });

  // One step every half second, after the first activation has finished.
  auto timer = new QTimer(&main);
  auto next = std::make_shared<size_t>(0);
  QObject::connect(timer, &QTimer::timeout, &main, [&main, steps, next, timer] {
    if (main.ActivationCount == 0) return;
    if (*next >= steps->size()) {
      timer->stop();
      return;
    }
    (*steps)[(*next)++]();
  });
  timer->start(500);
}

}  // namespace kelvor::app
