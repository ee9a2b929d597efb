// The main window driven as a user would: typing, Ctrl commands, the
// message boxes, the direction and interface switches, the interrupt.
#include <algorithm>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "app/form13.h"
#include "app/form4.h"
#include "app/interface_texts.h"
#include "app_fixture.h"
#include "driver/translate.h"

using namespace kelvor;
using namespace kelvor::app;
using namespace kelvor::app::testing;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsFinnishToEnglishWithTheFinnishPrompt() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    QCOMPARE(Pane(form, 0), kFinnishPrompt);
    QVERIFY(form.Menu_6[2]->isChecked());
    QVERIFY(!form.Menu_6[1]->isChecked());
    QCOMPARE(form.state().SourceLetter(), u'S');
    QCOMPARE(form.state().TargetLetter(), u'E');
    for (auto* notice : form.Text2) QVERIFY(notice->isHidden());
    QVERIFY(messages.shown.empty());
    // The hidden action labels stay hidden after a resize.
    form.resize(form.width() - 50, form.height() - 40);
    QApplication::processEvents();
    for (int k : {1, 2, 7}) QVERIFY(form.Label1[k]->isHidden());
  }

  void typingReplacesThePromptAndCtrlTTranslatesIntoTheOtherPane() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    form.Text1[0]->setFocus();
    QTest::keyClicks(form.Text1[0], QStringLiteral("Talo on punainen."));
    QCOMPARE(Pane(form, 0), QStringLiteral("Talo on punainen."));
    QTest::keyClick(form.Text1[0], Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(Pane(form, 1), QStringLiteral("The house is red."));
    QCOMPARE(Pane(form, 0), QStringLiteral("Talo on punainen."));
    QCOMPARE(form.state().SourceBoxIndex, 0);
    QCOMPARE(form.state().TranslationRunning, 0);
    QVERIFY(messages.shown.empty());
  }

  void ctrlWithShiftOrAltAndAPlainKeyDoNotTranslate() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    form.Text1[0]->setPlainText(QStringLiteral("kissa"));
    for (auto modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier),
                           Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier),
                           Qt::KeyboardModifiers(Qt::NoModifier)}) {
      form.Text1_KeyUp(0, Qt::Key_T, modifiers);
      QCOMPARE(Pane(form, 1), QString());
    }
  }

  void theSourceTextIsCleanedForTheEngineAndKeptInThePane() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    form.Text1[0]->clear();
    const QString typed = QStringLiteral("Talo (auto), on \u201Cpunainen\u201D ja   kuusi.");
    form.Text1[1]->setPlainText(typed);
    form.Label1_Click(4);
    // Only the right pane held text: it is the source. The engine reads it
    // cleaned, with the comma typed after the bracket; the pane keeps what
    // the user typed, blanks too.
    const QString cleaned = QStringLiteral("Talo ( auto), on \u201Cpunainen\u201D ja  kuusi.");
    QCOMPARE(Pane(form, 1), typed);
    QCOMPARE(Q(form.state().InputText), cleaned);
    // The left pane receives the translation.
    const QString translation = Pane(form, 0);
    QVERIFY2(translation.startsWith(QStringLiteral("House (")) &&
                 translation.contains(QStringLiteral("red")) &&
                 translation.contains(QStringLiteral("\u201D")),
             qPrintable(translation));
    QCOMPARE(form.state().SourceBoxIndex, 1);
  }

  void bothPanesFilledShowsTheMessageAndTranslatesNothing() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    SetPanes(form, QStringLiteral("yksi"), QStringLiteral("kaksi"));
    QTest::keyClick(form.Text1[1], Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(messages.shown.size(), size_t{1});
    QCOMPARE(messages.shown[0].text, QStringLiteral("fi 71"));
    QCOMPARE(messages.shown[0].title, QStringLiteral("Kelvor Tolmen"));
    QVERIFY(messages.shown[0].kind == MessageKind::Information);
    QCOMPARE(Pane(form, 0), QStringLiteral("yksi"));
    QCOMPARE(Pane(form, 1), QStringLiteral("kaksi"));
    // Blank panes (blanks only) do nothing at all.
    SetPanes(form, QStringLiteral("   "), QString());
    form.Label1_Click(4);
    QCOMPARE(messages.shown.size(), size_t{1});
    QCOMPARE(Pane(form, 1), QString());
  }

  void interfaceSwitchChangesTheCaptions() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    QCOMPARE(form.Label1[4]->text(), QStringLiteral("FI 439"));
    QCOMPARE(form.Label1[6]->text(), QStringLiteral("fi 438"));  // the help label keeps its case
    QCOMPARE(form.Menu_Title[1]->title(), QStringLiteral("&fi 1"));
    QCOMPARE(form.Menu_6[1]->text(), QStringLiteral("English > Finnish"));
    form.Label8_Click(0);
    QVERIFY(form.EnglishInterfaceShown());
    QVERIFY(!form.Label8[1]->isHidden());
    QVERIFY(form.Label8[0]->isHidden());
    QCOMPARE(form.Label1[4]->text(), QStringLiteral("EN 439"));
    QCOMPARE(form.Label1[3]->text(), QStringLiteral("EN 440"));
    QCOMPARE(form.Label3[1]->text(), QStringLiteral("en 410"));
    QCOMPARE(form.Combo1->toolTip(), QStringLiteral("en 195"));
    QCOMPARE(form.Menu_6[1]->text(), QStringLiteral("Englanti > Suomi"));
    QCOMPARE(form.Menu_6[2]->text(), QStringLiteral("Suomi > Englanti"));
    // The prompt written at start-up keeps its language.
    QCOMPARE(Pane(form, 0), kFinnishPrompt);
    // The picture switches back.
    form.Image4_Click(1);
    QCOMPARE(form.Label1[4]->text(), QStringLiteral("FI 439"));
  }

  void directionToggleSwapsFlagsMarksAndCode() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    const QPoint uk = form.Image1[0]->pos();
    const QPoint fi = form.Image1[1]->pos();
    QTest::keyClick(form.Text1[0], Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(form.Image1[0]->pos(), fi);
    QCOMPARE(form.Image1[1]->pos(), uk);
    QVERIFY(form.Menu_6[1]->isChecked());
    QVERIFY(!form.Menu_6[2]->isChecked());
    QCOMPARE(form.state().DirectionCode, std::u16string(u"Kelvor_ES"));
    QCOMPARE(form.Label3[1]->pos(), form.Image1[0]->pos() + QPoint(27, 0));
    // Choosing the item that already carries the mark still toggles.
    form.Menu_6[1]->trigger();
    QCOMPARE(form.Image1[0]->pos(), uk);
    QVERIFY(form.Menu_6[2]->isChecked());
    QVERIFY(!form.Menu_6[1]->isChecked());
    QCOMPARE(form.state().DirectionCode, std::u16string(u"Kelvor_SE"));
  }

  void aMouseUpInTheOtherPanePointsTheDirectionTheOtherWay() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    QTest::mouseClick(form.Text1[1]->viewport(), Qt::LeftButton);
    QCOMPARE(form.state().DirectionCode, std::u16string(u"KELVOR_ES"));
    QCOMPARE(form.FocusedBoxIndex, 1);
    QTest::mouseClick(form.Text1[0]->viewport(), Qt::LeftButton);
    QCOMPARE(form.state().DirectionCode, std::u16string(u"KELVOR_SE"));
  }

  void wordPickPutsTheWordUnderTheCaretIntoTheDictionary() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    struct Case {
      QString text;
      int caret;
      QString word;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("kaunis talo"), 9, QStringLiteral("talo")},
        {QStringLiteral("Hän sanoi: talo-auto"), 18, QStringLiteral("auto")},
        {QStringLiteral("Hän sanoi: talo-auto"), 12, QStringLiteral("talo")},
        {QStringLiteral("auto123talo"), 9, QStringLiteral("talo")},
        {QStringLiteral("auto123talo"), 5, QString()},
        {QStringLiteral("don't"), 2, QStringLiteral("don")},
        {QStringLiteral("näköinen"), 3, QStringLiteral("näköinen")},
        {QStringLiteral("talo"), 0, QStringLiteral("talo")},
    };
    for (const auto& c : cases) {
      form.Text1[0]->setPlainText(c.text);
      QTextCursor cursor = form.Text1[0]->textCursor();
      cursor.setPosition(c.caret);
      form.Text1[0]->setTextCursor(cursor);
      form.Text1_DblClick(0);
      QCOMPARE(form.form13()->Text1->text(), c.word);
      QCOMPARE(QGuiApplication::clipboard()->text(), c.word);
      QVERIFY(form.form13()->isVisible());
      form.form13()->hide();
    }
  }

  void escAsksTheExitQuestionAndNoKeepsTheProgramRunning() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    messages.answers = {MessageAnswer::No};
    QTest::keyClick(form.Text1[0], Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(messages.shown.size(), size_t{1});
    QCOMPARE(messages.shown[0].text, QStringLiteral("fi 70"));
    QVERIFY(messages.shown[0].kind == MessageKind::Question);
    QVERIFY(!form.ProgramEnded());
    // Closing the window asks the same question; Yes ends the program.
    messages.answers = {MessageAnswer::Yes};
    form.close();
    QVERIFY(form.ProgramEnded());
  }

  void duringARunOnlyTheInterruptIsAccepted() {
    MessageRecorder messages;
    int runs = 0;
    Form1* window = nullptr;
    EngineCalls engine = EngineCalls::Real();
    engine.TranslateText = [&](State& s) {
      ++runs;
      TranslateText(s);
      // The user presses keys and clicks while the run goes on.
      QTest::keyClick(window->Text1[0], Qt::Key_T, Qt::ControlModifier);  // a second run: refused
      window->Label1_Click(8);                            // clear the right pane: refused
      window->Image1_Click(0);                            // toggle the direction: refused
      QTest::keyClick(window->Text1[0], Qt::Key_Escape);  // the interrupt question
    };
    MainWindowFixture f(engine);
    Form1& form = *f.form;
    window = &form;
    form.Text1[0]->setPlainText(QStringLiteral("Talo on punainen. Auto on punainen."));
    form.Text1[1]->clear();
    messages.answers = {MessageAnswer::Yes};
    form.Label1_Click(4);
    QCOMPARE(runs, 1);
    QCOMPARE(messages.shown.size(), size_t{1});
    QCOMPARE(messages.shown[0].text, QStringLiteral("fi 82"));
    QCOMPARE(form.state().StopRequested, 1);
    QVERIFY(form.Menu_6[2]->isChecked());
    QCOMPARE(Pane(form, 1), QStringLiteral("The house is red. The car is red."));
    QCOMPARE(form.state().TranslationRunning, 0);
    QVERIFY(!form.Busy());
  }

  void anActivationDuringARunLeavesTheRunsWordFileOpen() {
    MessageRecorder messages;
    Form1* window = nullptr;
    bool open_after_activation = false;
    EngineCalls engine = EngineCalls::Real();
    engine.TranslateText = [&](State& s) {
      TranslateText(s);
      // The user comes back to the main window while the run goes on.
      window->Form_Activate();
      open_after_activation = s.WordFileOpen;
    };
    MainWindowFixture f(engine);
    window = f.form.get();
    SetPanes(*window, QStringLiteral("Talo on punainen."), QString());
    window->Label1_Click(4);
    QVERIFY(open_after_activation);
    QCOMPARE(Pane(*window, 1), QStringLiteral("The house is red."));
    // Once the run is over, an activation closes the files.
    window->Form_Activate();
    QVERIFY(!window->state().WordFileOpen);
  }

  void closingDuringARunInterruptsItAndEndsWhenItStops() {
    MessageRecorder messages;
    Form1* window = nullptr;
    bool ended_inside_run = true;
    EngineCalls engine = EngineCalls::Real();
    engine.TranslateText = [&](State& s) {
      TranslateText(s);
      window->close();
      ended_inside_run = window->ProgramEnded();
    };
    MainWindowFixture f(engine);
    window = f.form.get();
    window->Text1[0]->setPlainText(QStringLiteral("Talo."));
    window->Text1[1]->clear();
    messages.answers = {MessageAnswer::Yes};
    window->Label1_Click(4);
    QVERIFY(!ended_inside_run);
    QCOMPARE(window->state().StopRequested, 1);
    QVERIFY(window->ProgramEnded());
  }

  // A long Finnish text whose unknown words make the analyser hand the window
  // its pending input while it works.
  static QString LongText() {
    QString text;
    for (int n = 0; n < 400; ++n) text += QStringLiteral("Talo on punaisempi kuin kuusikerroksinen auto. ");
    return text;
  }

  // Runs act once, from the window's event loop, as soon as the engine is
  // past its first sentence: in the middle of a real run.
  static void ActInTheMiddleOfTheRun(Form1& form, std::function<void()> act) {
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&form, poll, act] {
      if (!form.state().RunActive || form.state().SentenceIndex < 1) return;
      poll->stop();
      poll->deleteLater();
      act();
    });
    poll->start(0);
  }

  void actionsInTheMiddleOfARealLongRunAreRefusedAndTheInterruptStopsIt() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    SetPanes(form, LongText(), QString());
    bool acted = false;
    QString left_when_acted;
    ActInTheMiddleOfTheRun(form, [&] {
      acted = form.Busy();
      left_when_acted = Pane(form, 0);
      QTest::keyClick(form.Text1[0], Qt::Key_T, Qt::ControlModifier);  // a second run
      form.Label1_Click(0);                                            // clear the left pane
      form.Label1_Click(8);                                            // clear the right pane
      form.Image1_Click(0);                                            // toggle the direction
      form.Label1_Click(3);                                            // the dictionary window
      QTest::keyClick(form.Text1[0], Qt::Key_Escape);                  // the interrupt question
    });
    messages.answers = {MessageAnswer::Yes};
    form.Label1_Click(4);
    QVERIFY(acted);
    QCOMPARE(Pane(form, 0), left_when_acted);
    QCOMPARE(messages.shown.size(), size_t{1});
    QCOMPARE(messages.shown[0].text, QStringLiteral("fi 82"));
    QVERIFY(form.Menu_6[2]->isChecked());  // still Finnish to English
    const QString right = Pane(form, 1);
    QVERIFY(right.startsWith(QStringLiteral("The house")));
    // Stopped early: the sentences it did not reach are written back as typed.
    QVERIFY(right.trimmed().endsWith(QStringLiteral("Talo on punaisempi kuin kuusikerroksinen auto.")));
    QVERIFY(!form.Busy());
    // The next run translates the whole of a short text.
    SetPanes(form, QStringLiteral("Talo on punainen."), QString());
    form.Label1_Click(4);
    QCOMPARE(Pane(form, 1), QStringLiteral("The house is red."));
  }

  void anInterruptWhileTheRunIsSetUpStopsItBeforeItTranslates() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    SetPanes(form, LongText(), QString());
    // The window's first pending-input pass of the run takes the Escape.
    QTimer::singleShot(0, &form, [&] { QTest::keyClick(form.Text1[0], Qt::Key_Escape); });
    messages.answers = {MessageAnswer::Yes};
    form.Label1_Click(4);
    QCOMPARE(messages.shown.size(), size_t{1});
    QCOMPARE(messages.shown[0].text, QStringLiteral("fi 82"));
    QVERIFY(Pane(form, 1).isEmpty());
    QVERIFY(!form.Busy());
    // An interrupt answered No leaves the next run alone.
    SetPanes(form, QStringLiteral("Talo on punainen."), QString());
    QTimer::singleShot(0, &form, [&] { QTest::keyClick(form.Text1[0], Qt::Key_Escape); });
    messages.answers = {MessageAnswer::No};
    form.Label1_Click(4);
    QCOMPARE(Pane(form, 1), QStringLiteral("The house is red."));
  }

  // A long line without a blank is a single word for the analysis, which
  // splits it part by part for a long time: the window answers the Escape
  // while it does, and the interrupt stops the run inside that word, the
  // line written back as typed. The bound on the window's waits is generous,
  // ten times the second a user waits, so that a loaded machine does not fail
  // it; what the test shows is that the answer and the stop come at all.
  void theInterruptAnswersAndStopsInsideOneLongWord() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    // 100 KB: the pane itself takes seconds to lay out a longer line that
    // has no place to break.
    const QString line = QStringLiteral("talo").repeated(25'000);
    SetPanes(form, line, QString());
    QElapsedTimer clock;
    qint64 longest_wait = 0;
    qint64 last_answer = -1;
    bool pressed = false;
    bool asked_in_word = false;
    auto* poll = new QTimer(&form);
    QObject::connect(poll, &QTimer::timeout, &form, [&] {
      if (!form.state().RunActive || !form.state().CompoundInProgress) return;
      if (last_answer >= 0) longest_wait = std::max(longest_wait, clock.elapsed() - last_answer);
      last_answer = clock.elapsed();
      // The user presses Escape while the word is being split.
      if (!pressed) {
        pressed = true;
        asked_in_word = form.Busy() && form.state().SentenceIndex == 0;
        QTest::keyClick(form.Text1[0], Qt::Key_Escape);
      }
    });
    clock.start();
    poll->start(0);
    messages.answers = {MessageAnswer::Yes};
    form.Label1_Click(4);
    poll->stop();
    QVERIFY(asked_in_word);
    QCOMPARE(messages.shown.size(), size_t{1});
    QCOMPARE(messages.shown[0].text, QStringLiteral("fi 82"));
    QVERIFY2(longest_wait < 10'000, qPrintable(QString::number(longest_wait)));
    // Stopped inside the word: the line comes back as typed.
    QCOMPARE(Pane(form, 1), line);
    QVERIFY(!form.Busy());
    // The next run translates the whole of a short text.
    SetPanes(form, QStringLiteral("Talo on punainen."), QString());
    form.Label1_Click(4);
    QCOMPARE(Pane(form, 1), QStringLiteral("The house is red."));
  }

  // A line with no blank is laid out at word boundaries in time that grows
  // with the square of its length, so a pane that holds one wraps anywhere
  // (a 400 KB line: under a second, where it took about a minute); text with
  // blanks keeps its words whole, also after such a line was replaced.
  void aLongLineWithoutBlanksWrapsAnywhereAndWordsStayWhole() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    QCOMPARE(form.Text1[0]->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString line = QStringLiteral("talo").repeated(100'000);
    SetPanes(form, line, QString());
    QCOMPARE(form.Text1[0]->wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(Pane(form, 0), line);
    // A line of words as long keeps its words whole.
    SetPanes(form, QStringLiteral("Talo on punainen. ").repeated(20'000), QString());
    QCOMPARE(form.Text1[0]->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Pasted into text that has words, the long line wraps anywhere too.
    SetPanes(form, QStringLiteral("Talo on punainen."), QString());
    QApplication::clipboard()->setText(line);
    form.Text1[0]->moveCursor(QTextCursor::End);
    form.Text1[0]->paste();
    QCOMPARE(form.Text1[0]->wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(Pane(form, 0), QStringLiteral("Talo on punainen.") + line);
    // The other pane is not touched.
    QCOMPARE(form.Text1[1]->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  }

  void closingInTheMiddleOfARealLongRunEndsTheProgramWhenTheRunStops() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    SetPanes(form, LongText(), QString());
    bool ended_inside_run = true;
    ActInTheMiddleOfTheRun(form, [&] {
      form.close();
      ended_inside_run = form.ProgramEnded();
    });
    messages.answers = {MessageAnswer::Yes};
    form.Label1_Click(4);
    QVERIFY(!ended_inside_run);
    QVERIFY(form.ProgramEnded());
    QVERIFY(Pane(form, 1).trimmed().endsWith(QStringLiteral("Talo on punaisempi kuin kuusikerroksinen auto.")));
  }

  void aMissingDataFileIsNamedAndTheProgramRunsOn() {
    MessageRecorder messages;
    MainWindowFixture f(EngineCalls::Real(),
                        [](LexiconFixture& data) { data.Remove("Finnish.db"); });
    Form1& form = *f.form;
    QCOMPARE(messages.shown.size(), size_t{1});
    QVERIFY(messages.shown[0].kind == MessageKind::Warning);
    QVERIFY(messages.shown[0].text.contains(QStringLiteral("Finnish.db")));
    QCOMPARE(Pane(form, 0), kFinnishPrompt);
    QCOMPARE(form.LoadProblems().size(), size_t{1});
    // The English dictionary still translates.
    form.Image1_Click(0);
    SetPanes(form, QStringLiteral("The house is red."), QString());
    form.Label1_Click(4);
    QCOMPARE(Pane(form, 1), QStringLiteral("Talo on punainen."));
    QCOMPARE(messages.shown.size(), size_t{1});
  }

  void withoutTheResourceFileTheCaptionsComeFromTheProgram() {
    MessageRecorder messages;
    MainWindowFixture f(EngineCalls::Real(),
                        [](LexiconFixture& data) { data.Remove("Kelvor.mph"); });
    Form1& form = *f.form;
    QCOMPARE(messages.shown.size(), size_t{1});
    QVERIFY(messages.shown[0].text.contains(QStringLiteral("Kelvor.mph")));
    QCOMPARE(form.Label1[4]->text(), QStringLiteral("KÄÄNNÄ"));
    // The language labels keep the slots of the resource file: 410 beside
    // the British flag, 414 beside the Finnish one.
    QCOMPARE(form.Label3[1]->text(), QStringLiteral("SUOMI"));
    QCOMPARE(form.Label3[0]->text(), QStringLiteral("ENGLANTI"));
    form.Label8_Click(0);
    QCOMPARE(form.Label1[4]->text(), QStringLiteral("TRANSLATE"));
    QCOMPARE(form.Label3[1]->text(), QStringLiteral("FINNISH"));
  }

  void editMenuCopiesAndSelectsInTheLastPaneUsed() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    form.Text1[1]->setPlainText(QStringLiteral("oikea ruutu"));
    QTest::mouseClick(form.Text1[1]->viewport(), Qt::LeftButton);
    form.Combo1->setFocus();
    form.Menu_2_Click(5);
    QCOMPARE(form.Text1[1]->textCursor().selectedText(), QStringLiteral("oikea ruutu"));
    form.Menu_2_Click(2);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("oikea ruutu"));
  }

  void speakLabelHidesWithAnEmptyPaneAndNeverFailsSilently() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    SetPanes(form, QStringLiteral("Talo."), QStringLiteral("House."));
    form.state().SpeakBoxIndex = 1;
    form.Label4->show();
    form.Label4_MouseUp();
    // Either the voice speaks, or a message says why it cannot.
    for (const auto& message : messages.shown) QVERIFY(!message.text.isEmpty());
    QVERIFY(!form.Label4->isHidden());
    form.Text1[1]->clear();
    form.Label4_MouseUp();
    QVERIFY(form.Label4->isHidden());
  }

  void findNextWalksTheOccurrencesAndReplaceTakesTheOneFound() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    Form4& box = *form.form4();
    form.Text1[0]->setPlainText(QStringLiteral("talo ja talo"));
    form.FocusedBoxIndex = 0;
    box.show();
    box.Text1[0]->setText(QStringLiteral("talo"));
    box.Text1[1]->setText(QStringLiteral("koti"));
    box.Command1_Click(0);
    QCOMPARE(form.Text1[0]->textCursor().selectionStart(), 0);
    box.Command1_Click(0);
    QCOMPARE(form.Text1[0]->textCursor().selectionStart(), 8);
    box.Command1_Click(0);  // no third: nothing changes
    QCOMPARE(form.Text1[0]->textCursor().selectionStart(), 8);
    box.Command1_Click(1);
    QCOMPARE(Pane(form, 0), QStringLiteral("talo ja koti"));
    // Without a selection from Find next, Replace takes the first one.
    box.Text1[0]->setText(QStringLiteral("ja"));
    box.Command1_Click(1);
    QCOMPARE(Pane(form, 0), QStringLiteral("talo koti koti"));
    box.Text1[0]->setText(QStringLiteral("koti"));
    box.Text1[1]->setText(QStringLiteral("koti koti"));
    box.Command1_Click(2);
    QCOMPARE(Pane(form, 0), QStringLiteral("talo koti koti koti koti"));
    // Case counts, and overlapping occurrences are found one by one.
    form.Text1[0]->setPlainText(QStringLiteral("aaa Talo"));
    box.Text1[0]->setText(QStringLiteral("talo"));
    box.Command1_Click(0);
    QCOMPARE(box.FoundPosition, 0);
    box.Text1[0]->setText(QStringLiteral("aa"));
    box.Command1_Click(0);
    box.Command1_Click(0);
    QCOMPARE(form.Text1[0]->textCursor().selectionStart(), 1);
  }

  // The click lands on whatever widget stands at the point, as the window
  // system would deliver it: the copyright line below the box must not take
  // it.
  void aClickInTheMiddleOfTheUnknownWordsBoxOpensItsList() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    form.Combo1->addItem(QStringLiteral("kissa"));
    form.Combo1->addItem(QStringLiteral("koira"));
    QWidget* central = form.centralWidget();
    for (const QPoint point :
         {form.Combo1->geometry().center(), form.Combo1->geometry().bottomLeft() + QPoint(4, -3)}) {
      QWidget* hit = central->childAt(point);
      QVERIFY(hit != nullptr);
      QVERIFY2(hit == form.Combo1 || form.Combo1->isAncestorOf(hit),
               qPrintable(hit->metaObject()->className()));
      QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(central, point));
      QTRY_VERIFY(form.Combo1->view()->isVisible());
      form.Combo1->hidePopup();
      QTRY_VERIFY(!form.Combo1->view()->isVisible());
    }
  }

  // After Find next has moved to the pane, a click into the replacement field
  // brings the box back: what the user then types goes into that field, and
  // the search text stays.
  void comingBackToTheFindBoxKeepsTheFieldTheUserClicked() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    Form4& box = *form.form4();
    form.Text1[0]->setPlainText(QStringLiteral("talo ja talo"));
    form.FocusedBoxIndex = 0;
    box.Text1[0]->setText(QStringLiteral("old"));
    form.ShowInFront(&box);
    // A box just opened starts with its search field selected.
    QTRY_COMPARE(QApplication::focusWidget(), box.Text1[0]);
    QCOMPARE(box.Text1[0]->selectedText(), QStringLiteral("old"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("talo"));
    QCOMPARE(box.Text1[0]->text(), QStringLiteral("talo"));
    box.Command1_Click(0);
    QTRY_VERIFY(form.isActiveWindow());
    QTest::mouseClick(box.Text1[1], Qt::LeftButton);
    box.activateWindow();
    QTRY_VERIFY(box.isActiveWindow());
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), box.Text1[1]);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("koti"));
    QCOMPARE(box.Text1[0]->text(), QStringLiteral("talo"));
    QCOMPARE(box.Text1[1]->text(), QStringLiteral("koti"));
    box.Command1_Click(2);
    QCOMPARE(Pane(form, 0), QStringLiteral("koti ja koti"));
    // Opened again, the box once more starts in its search field.
    box.hide();
    form.ShowInFront(&box);
    QTRY_COMPARE(box.focusWidget(), box.Text1[0]);
    QCOMPARE(box.Text1[0]->selectedText(), QStringLiteral("talo"));
  }

  void theTitleIsTheProgramsNameWithoutBlanksInFront() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    QVERIFY(form.windowTitle().contains(QStringLiteral("Kelvor")));
    QVERIFY(!form.windowTitle().startsWith(u' '));
    form.resize(form.width() + 200, form.height());
    QApplication::processEvents();
    QVERIFY(!form.windowTitle().startsWith(u' '));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
