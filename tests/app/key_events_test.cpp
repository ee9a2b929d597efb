// The windows driven by key presses and releases sent to the real widgets,
// with real message boxes answered by key presses as a user would: the key
// that closes a box is released over the window below, and Ctrl may be let go
// before the letter.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/form13.h"
#include "app/form2.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/interface_texts.h"
#include "app/speech.h"
#include "app_fixture.h"
#include "driver/translate.h"

using namespace kelvor;
using namespace kelvor::app;
using namespace kelvor::app::testing;

namespace {

struct SeenBox {
  QString text;
  QStringList buttons;
};

// Answers every real message box that comes up with a press of key on the
// box, then releases the key over release_to: where the focus is once the
// box has closed.
class BoxAnswerer {
 public:
  BoxAnswerer(Qt::Key key, QWidget* release_to) : key_(key), release_to_(release_to) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    timer_.start(5);
  }

  std::vector<SeenBox> seen;
  // Lets the releases still on their way arrive.
  static void Settle() { QTest::qWait(100); }

 private:
  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    SeenBox record{box->text(), {}};
    for (QAbstractButton* button : box->buttons()) record.buttons << button->text();
    record.buttons.sort();
    seen.push_back(record);
    QTest::keyPress(box, key_);
    // The release reaches the window below once the box has gone. A window
    // that acts on it brings up box after box; three are enough to tell.
    if (release_to_ != nullptr && seen.size() < 3) {
      QTimer::singleShot(0, release_to_, [this] { QTest::keyRelease(release_to_, key_); });
    }
  }

  Qt::Key key_;
  QWidget* release_to_;
  QTimer timer_;
};

// Presses Ctrl and key, then lets them go in the given order.
void CtrlCommand(QWidget* widget, Qt::Key key, bool ctrl_released_first) {
  QTest::keyPress(widget, Qt::Key_Control, Qt::ControlModifier);
  QTest::keyPress(widget, key, Qt::ControlModifier);
  if (ctrl_released_first) {
    QTest::keyRelease(widget, Qt::Key_Control, Qt::NoModifier);
    QTest::keyRelease(widget, key, Qt::NoModifier);
  } else {
    QTest::keyRelease(widget, key, Qt::ControlModifier);
    QTest::keyRelease(widget, Qt::Key_Control, Qt::NoModifier);
  }
}

// The window data set with the resource file of the program as built: its
// interface and help texts.
void UseTheProgramsResourceFile(LexiconFixture& data) {
  const QString target =
      QString::fromStdString(data.program_folder()) + QStringLiteral("/Kelvor.mph");
  QFile::remove(target);
  QFile::copy(QStringLiteral(KELVOR_PROGRAM_DIR "/Kelvor.mph"), target);
}

}  // namespace

class KeyEventsTest : public QObject {
  Q_OBJECT

 private slots:
  void theEscThatClosesAMessageBoxDoesNotActAgainBelow() {
    struct Case {
      const char* name;
      std::function<void(Form1&)> open;  // what the user does to bring up the box
      QString text;
    };
    const std::vector<Case> cases = {
        {"Esc in a pane: the exit question",
         [](Form1& form) { QTest::keyClick(form.Text1[0], Qt::Key_Escape); },
         QStringLiteral("fi 70")},
        {"Ctrl+T with both panes full",
         [](Form1& form) {
           SetPanes(form, QStringLiteral("talo"), QStringLiteral("house"));
           QTest::keyClick(form.Text1[0], Qt::Key_T, Qt::ControlModifier);
         },
         QStringLiteral("fi 71")},
        {"Esc in the unknown-words box",
         [](Form1& form) { QTest::keyClick(form.Combo1, Qt::Key_Escape); },
         QStringLiteral("fi 70")},
    };
    for (const auto& c : cases) {
      MainWindowFixture f;
      Form1& form = *f.form;
      BoxAnswerer answerer(Qt::Key_Escape, form.Text1[0]);
      c.open(form);
      BoxAnswerer::Settle();
      QCOMPARE(answerer.seen.size(), size_t{1});
      QCOMPARE(answerer.seen[0].text, c.text);
      QVERIFY2(!form.ProgramEnded(), c.name);
    }
  }

  void theMessageButtonsFollowTheInterfaceLanguage() {
    MainWindowFixture f;
    Form1& form = *f.form;
    BoxAnswerer answerer(Qt::Key_Escape, form.Text1[0]);
    QTest::keyClick(form.Text1[0], Qt::Key_Escape);
    form.Label8_Click(0);
    QTest::keyClick(form.Text1[0], Qt::Key_Escape);
    BoxAnswerer::Settle();
    QCOMPARE(answerer.seen.size(), size_t{2});
    QCOMPARE(answerer.seen[0].buttons,
             QStringList({QStringLiteral("&Ei"), QStringLiteral("&Kyllä")}));
    QCOMPARE(answerer.seen[1].text, QStringLiteral("en 70"));
    QCOMPARE(answerer.seen[1].buttons,
             QStringList({QStringLiteral("&No"), QStringLiteral("&Yes")}));
    QVERIFY(!form.ProgramEnded());
  }

  void escOnTheInterruptQuestionLetsTheTranslationFinish() {
    Form1* window = nullptr;
    EngineCalls engine = EngineCalls::Real();
    engine.TranslateText = [&](State& s) {
      TranslateText(s);
      // Esc pressed and released in the pane while the run goes on.
      QTest::keyClick(window->Text1[0], Qt::Key_Escape);
    };
    MainWindowFixture f(engine);
    window = f.form.get();
    BoxAnswerer box_answerer(Qt::Key_Escape, window->Text1[0]);
    SetPanes(*window, QStringLiteral("Talo on punainen."), QString());
    QTest::keyClick(window->Text1[0], Qt::Key_T, Qt::ControlModifier);
    BoxAnswerer::Settle();
    QCOMPARE(box_answerer.seen.size(), size_t{1});
    QCOMPARE(box_answerer.seen[0].text, QStringLiteral("fi 82"));
    QCOMPARE(window->state().StopRequested, 0);
    QCOMPARE(Pane(*window, 1), QStringLiteral("The house is red."));
  }

  void escOnASaveMessageKeepsTheUserDatabaseWindowAndItsWords() {
    MainWindowFixture f;
    Form1& form = *f.form;
    QTest::keyClick(form.Text1[0], Qt::Key_O, Qt::ControlModifier);
    Form2& window = *form.form2();
    QTRY_VERIFY(window.isVisible());
    QTRY_COMPARE(window.Option1[0]->text(), QStringLiteral("fi 77"));
    window.Text1[0]->setText(QStringLiteral("talo"));
    BoxAnswerer answerer(Qt::Key_Escape, window.Text1[0]);
    window.Image3_Click(2);  // no translation typed: the save says so
    BoxAnswerer::Settle();
    QCOMPARE(answerer.seen.size(), size_t{1});
    QVERIFY(window.isVisible());
    QCOMPARE(window.Text1[0]->text(), QStringLiteral("talo"));
    // An Esc pressed in the field itself still hides the window.
    QTest::keyClick(window.Text1[0], Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }

  void aCtrlCommandRunsOnceWhicheverKeyIsReleasedFirst() {
    int runs = 0;
    EngineCalls engine = EngineCalls::Real();
    engine.TranslateText = [&runs](State& s) {
      ++runs;
      TranslateText(s);
    };
    MessageRecorder messages;
    MainWindowFixture f(engine);
    Form1& form = *f.form;
    for (bool ctrl_first : {false, true}) {
      const QString order =
          ctrl_first ? QStringLiteral("Ctrl released first") : QStringLiteral("T released first");
      runs = 0;
      SetPanes(form, QStringLiteral("Talo on punainen."), QString());
      CtrlCommand(form.Text1[0], Qt::Key_T, ctrl_first);
      QVERIFY2(runs == 1, qPrintable(order));
      QCOMPARE(Pane(form, 1), QStringLiteral("The house is red."));

      CtrlCommand(form.Text1[1], Qt::Key_E, ctrl_first);
      QVERIFY2(Pane(form, 0).isEmpty() && Pane(form, 1).isEmpty(), qPrintable(order));

      const bool english_source = form.Menu_6[1]->isChecked();
      CtrlCommand(form.Text1[0], Qt::Key_K, ctrl_first);
      QVERIFY2(form.Menu_6[1]->isChecked() != english_source, qPrintable(order));
      CtrlCommand(form.Text1[0], Qt::Key_K, ctrl_first);
    }
    // A T typed before Ctrl went down is a letter, not a command.
    runs = 0;
    SetPanes(form, QStringLiteral("Talo."), QString());
    QTest::keyPress(form.Text1[0], Qt::Key_T);
    QTest::keyPress(form.Text1[0], Qt::Key_Control, Qt::ControlModifier);
    QTest::keyRelease(form.Text1[0], Qt::Key_T, Qt::ControlModifier);
    QTest::keyRelease(form.Text1[0], Qt::Key_Control);
    QCOMPARE(runs, 0);
    QVERIFY(messages.shown.empty());
  }

  // Ctrl+F always lands in the search field with its text selected, also
  // when the box is already open and a button of it had the focus last:
  // what the user types next is the search text, never a button press.
  void ctrlFPutsTheFocusInTheSearchFieldEveryTime() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    Form4& box = *form.form4();
    SetPanes(form, QStringLiteral("talo ja talo"), QString());
    form.FocusedBoxIndex = 0;
    CtrlCommand(form.Text1[0], Qt::Key_F, false);
    QTRY_COMPARE(QApplication::focusWidget(), box.Text1[0]);
    QTest::keyClicks(box.Text1[0], QStringLiteral("talo"));
    box.Text1[1]->setText(QStringLiteral("koti"));
    // A click on Find next gives that button the focus and the found word
    // the pane's selection, in the main window.
    QTest::mouseClick(box.Command1[0], Qt::LeftButton);
    QTRY_VERIFY(form.isActiveWindow());
    QCOMPARE(box.focusWidget(), box.Command1[0]);
    CtrlCommand(form.Text1[0], Qt::Key_F, false);
    QTRY_VERIFY(box.isActiveWindow());
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), box.Text1[0]);
    QCOMPARE(box.Text1[0]->selectedText(), QStringLiteral("talo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Pane(form, 0), QStringLiteral("talo ja talo"));
    QCOMPARE(box.Text1[0]->text(), QStringLiteral(" "));
  }

  void secondaryWindowsBelongToTheMainWindowAndATogglesShowsABuriedOne() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    for (QWidget* window :
         std::initializer_list<QWidget*>{form.form13(), form.form2(), form.form3(), form.form4()}) {
      window->show();
      QVERIFY(window->windowHandle() != nullptr);
      QCOMPARE(window->windowHandle()->transientParent(), form.windowHandle());
      QCOMPARE(window->windowType(), Qt::Dialog);
      window->hide();
    }
    for (int label : {3, 6}) {
      QWidget* window = label == 3 ? static_cast<QWidget*>(form.form13()) : form.form3();
      form.Label1_Click(label);
      QVERIFY(window->isVisible());
      window->showMinimized();
      form.Label1_Click(label);  // out of sight: brought back, not hidden
      QVERIFY(window->isVisible());
      QVERIFY(!window->isMinimized());
      form.Label1_Click(label);  // in sight: hidden
      QVERIFY(!window->isVisible());
    }
  }

  void aSpeechFailureIsReportedOnTheFirstClickInTheInterfaceLanguage() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    SetPanes(form, QStringLiteral("Talo."), QStringLiteral("House."));
    form.state().SpeakBoxIndex = 1;
    form.Label4->show();
    QTest::mouseClick(form.Label4, Qt::LeftButton);
    // Where the computer can speak there is nothing to report.
    QTRY_VERIFY_WITH_TIMEOUT(!messages.shown.empty() || form.speech()->Speaking(), 5000);
    if (messages.shown.empty()) QSKIP("this computer reads the text aloud");
    QTest::qWait(200);
    QCOMPARE(messages.shown.size(), size_t{1});
    QStringList finnish;
    for (auto problem : {SpeechProblem::NoService, SpeechProblem::NotStarted,
                         SpeechProblem::NoVoice, SpeechProblem::PlaybackFailed}) {
      finnish << SpeechProblemText(problem, false);
    }
    QVERIFY2(finnish.contains(messages.shown[0].text), qPrintable(messages.shown[0].text));
  }

  void theHelpTextsNameTheSourceMenuItemsAsTheMenuShowsThem() {
    MessageRecorder messages;
    MainWindowFixture f(EngineCalls::Real(), UseTheProgramsResourceFile);
    Form1& form = *f.form;
    for (bool english : {false, true}) {
      if (english) form.Label8_Click(0);
      const QString help = Q(english ? form.state().EnglishHelpText : form.state().FinnishHelpText);
      QVERIFY(!help.isEmpty());
      for (int item : {1, 2}) {
        QVERIFY2(
            help.contains(QStringLiteral("\"") + form.Menu_6[item]->text() + QStringLiteral("\"")),
            qPrintable(form.Menu_6[item]->text()));
      }
      // The mark of the user's own entry in the dictionary window.
      QVERIFY(help.contains(QStringLiteral("[") + InterfaceText(form.state(), 441, english) +
                            QStringLiteral("]")));
    }
  }

  void theCaptionsFitTheirControlsInBothLanguages() {
    MessageRecorder messages;
    MainWindowFixture f(EngineCalls::Real(), UseTheProgramsResourceFile);
    Form1& form = *f.form;
    for (bool english : {false, true}) {
      if (english) form.Label8_Click(0);
      Form4& box = *form.form4();
      box.show();
      QTRY_COMPARE(box.Command1[0]->text(), InterfaceText(form.state(), 123, english));
      for (QPushButton* button : box.Command1) {
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        QVERIFY2(button->geometry().bottom() < box.height(), qPrintable(button->text()));
      }
      box.hide();
      Form2& window = *form.form2();
      window.show();
      QTRY_COMPARE(window.Option1[0]->text(), InterfaceText(form.state(), 77, english));
      for (int i = 0; i < 6; ++i) {
        window.Option1_Click(i);  // the chosen option is bold, the widest it gets
        QVERIFY2(window.Option1[i]->sizeHint().width() <= window.Option1[i]->width(),
                 qPrintable(window.Option1[i]->text()));
      }
      window.hide();
    }
  }

  // Made smaller than it allows, the main window stops at a size where the
  // action labels' captions fit and stand apart, and the product name keeps
  // clear of the labels beside it, in both interface languages.
  void theMainWindowsLayoutHoldsAtItsSmallestSize() {
    MessageRecorder messages;
    MainWindowFixture f(EngineCalls::Real(), UseTheProgramsResourceFile);
    Form1& form = *f.form;
    for (bool english : {false, true}) {
      if (english) form.Label8_Click(0);
      form.resize(600, 400);
      QApplication::processEvents();
      form.resize(200, 150);
      QApplication::processEvents();
      auto caption = [](QLabel* label) {
        QRect shown(QPoint(0, 0), label->sizeHint());
        if (label->alignment() & Qt::AlignHCenter) {
          shown.moveCenter(label->geometry().center());
        } else {
          shown.moveTopLeft(label->pos());
        }
        return shown;
      };
      const std::array<int, 5> row = {0, 3, 4, 5, 8};
      for (size_t a = 0; a < row.size(); ++a) {
        QLabel* label = form.Label1[row[a]];
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        if (a + 1 < row.size()) {
          QVERIFY2(caption(label).right() + 4 < caption(form.Label1[row[a + 1]]).left(),
                   qPrintable(label->text()));
        }
      }
      for (QLabel* side : {form.Label3[0], form.Label3[1], form.Label1[6]}) {
        QVERIFY2(!caption(form.Label2[0]).intersects(caption(side)), qPrintable(side->text()));
      }
      QVERIFY(form.Text1[0]->height() > 50);
      QVERIFY(form.Text1[0]->geometry().bottom() < form.Combo1->y());
    }
  }
};

QTEST_MAIN(KeyEventsTest)
#include "key_events_test.moc"
