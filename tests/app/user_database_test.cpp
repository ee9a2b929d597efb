// The user-database window: what a save appends to which file, and what it
// refuses.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/form2.h"
#include "app/user_database.h"
#include "app_fixture.h"
#include "lexicon/files.h"

using namespace kelvor;
using namespace kelvor::app;
using namespace kelvor::app::testing;

namespace {

QByteArray ReadFile(const std::string& folder, const char* name) {
  QFile file(QDir(QString::fromStdString(folder)).filePath(QString::fromLatin1(name)));
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// Opens the user-database window as the user-database label does.
Form2& OpenWindow(Form1& form) {
  form.Label1_Click(5);
  Form2& window = *form.form2();
  if (!QTest::qWaitFor([&] { return window.isVisible(); })) qWarning("the window did not show");
  QApplication::processEvents();
  return window;
}

void WriteFile(const std::string& folder, const char* name, const QByteArray& bytes) {
  QFile file(QDir(QString::fromStdString(folder)).filePath(QString::fromLatin1(name)));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qWarning("cannot write %s", name);
}

// Answers the next real message box with button once it has become the
// active window, as a user would: the box takes the activation away from the
// window below, which gets it back when the box closes.
void AnswerNextBox(QMessageBox::StandardButton button) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isActiveWindow()) return;
    timer->stop();
    timer->deleteLater();
    box->button(button)->click();
  });
  timer->start();
}

void Save(Form2& window, const QString& source, const QString& target) {
  window.Text1[0]->setText(source);
  window.Text1[1]->setText(target);
  window.Image3_Click(2);
}

}  // namespace

class UserDatabaseTest : public QObject {
  Q_OBJECT

 private slots:
  void classDigitIsTwoOnlyForACapitalLetter() {
    struct Case {
      const char* word;
      char16_t option;
      char16_t expected;
    };
    const Case cases[] = {
        {"Helsinki", u'1', u'2'}, {"talo", u'1', u'1'},  {"Äiti", u'3', u'2'},
        {"3D", u'1', u'1'},       {" talo", u'5', u'5'}, {"(talo)", u'9', u'9'},
        {" Oulu", u'1', u'2'},
    };
    for (const auto& c : cases) QCOMPARE(ChooseClassDigit(U(c.word), c.option), c.expected);
  }

  void badFieldsAreNamed() {
    struct Case {
      const char* source;
      const char* target;
      EntryProblem expected;
    };
    const Case cases[] = {
        {"talo", "house", EntryProblem::None},       {"  ", "house", EntryProblem::EmptySource},
        {"talo", " ", EntryProblem::EmptyTarget},    {"ta{lo", "house", EntryProblem::Braces},
        {"talo", "ho}use", EntryProblem::Braces},    {"talo\nkin", "house", EntryProblem::LineBreak},
        {"talo", "\xe2\x82\xac\xe4\xb8\xad", EntryProblem::NotStorable},
    };
    for (const auto& c : cases) QVERIFY(CheckUserEntry(U(c.source), U(c.target)) == c.expected);
  }

  void saveAppendsTheEntryAndItsMirrorToTheFilesOfTheDirectionShown() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    form.Combo1->addItem(QStringLiteral("mökki"));
    Form2& window = OpenWindow(form);
    // The unknown words moved over from the main window.
    QCOMPARE(window.Combo2->count(), 1);
    QCOMPARE(form.Combo1->count(), 0);
    window.Combo2_Click(0);
    QCOMPARE(window.Text1[1]->text(), QStringLiteral("mökki"));
    QVERIFY(OpenWordFile(form.state()));  // as a dictionary search leaves it
    Save(window, QStringLiteral("Talo "), QStringLiteral("House"));  // capital: class 2
    QVERIFY(!form.state().WordFileOpen);
    Save(window, QStringLiteral("mökki"), QStringLiteral("cottage"));
    QVERIFY(messages.shown.empty());
    QCOMPARE(ReadFile(f.UserFolder(), "Finnish.oma"), QByteArray("\r\ntalo{2}house\r\nm\xf6kki{1}cottage\r\n"));
    QCOMPARE(ReadFile(f.UserFolder(), "English.oma"), QByteArray("\r\nhouse{2}talo\r\ncottage{1}m\xf6kki\r\n"));
    QVERIFY(window.Text1[0]->text().isEmpty());

    // English source: the English file takes the entry.
    window.hide();
    form.Image1_Click(0);
    Form2& again = OpenWindow(form);
    QVERIFY(again.EnglishSourceShown());
    again.Option1[1]->click();  // verb
    Save(again, QStringLiteral("run"), QStringLiteral("juosta"));
    QVERIFY(ReadFile(f.UserFolder(), "English.oma").endsWith("cottage{1}m\xf6kki\r\nrun{3}juosta\r\n"));
    QVERIFY(ReadFile(f.UserFolder(), "Finnish.oma").endsWith("juosta{3}run\r\n"));
    QVERIFY(again.Option1[1]->font().bold());
    QVERIFY(!again.Option1[0]->font().bold());
  }

  void clearedCheckBoxesWriteNoEntryButPrepareBothFiles() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form2& window = OpenWindow(*f.form);
    window.Check1[0]->setChecked(false);
    window.Check1[1]->setChecked(false);
    Save(window, QStringLiteral("talo"), QStringLiteral("house"));
    QCOMPARE(ReadFile(f.UserFolder(), "Finnish.oma"), QByteArray("\r\n"));
    QCOMPARE(ReadFile(f.UserFolder(), "English.oma"), QByteArray("\r\n"));
  }

  void badInputIsRefusedWithAMessageAndTheFieldsKept() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form2& window = OpenWindow(*f.form);
    const std::pair<const char*, const char*> bad[] = {
        {"", "house"}, {"talo", ""}, {"ta{lo", "house"}, {"talo", "house}"}};
    for (const auto& [source, target] : bad) {
      Save(window, QString::fromUtf8(source), QString::fromUtf8(target));
      QCOMPARE(window.Text1[0]->text(), QString::fromUtf8(source));
      QCOMPARE(window.Text1[1]->text(), QString::fromUtf8(target));
    }
    QCOMPARE(messages.shown.size(), std::size(bad));
    QCOMPARE(ReadFile(f.UserFolder(), "Finnish.oma"), QByteArray("<missing>"));

    // A comma is warned about: No keeps the fields, Yes saves.
    messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
    Save(window, QStringLiteral("kuusi"), QStringLiteral("spruce, fir"));
    QCOMPARE(ReadFile(f.UserFolder(), "Finnish.oma"), QByteArray("<missing>"));
    QCOMPARE(window.Text1[1]->text(), QStringLiteral("spruce, fir"));
    window.Image3_Click(2);
    QCOMPARE(ReadFile(f.UserFolder(), "Finnish.oma"), QByteArray("\r\nkuusi{1}spruce, fir\r\n"));
  }

  // A message box of the save takes the activation away from the window and
  // gives it back when it closes: what the user typed, the list and the
  // class all stay as they were. Only opening the window starts afresh.
  void aMessageOfTheSaveLeavesTheWindowAsItWas() {
    MainWindowFixture f;
    Form1& form = *f.form;
    form.Combo1->addItem(QStringLiteral("mökki"));
    form.Combo1->addItem(QStringLiteral("sauna"));
    Form2& window = OpenWindow(form);
    QTRY_VERIFY(window.isActiveWindow());
    window.Combo2->setCurrentIndex(1);
    window.Option1[2]->click();
    struct Case {
      const char* source;
      const char* target;
      QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {"mökki", "", QMessageBox::Ok},                   // no translation
        {"mök{ki", "cottage", QMessageBox::Ok},           // a brace
        {"mökki", "cottage, hut", QMessageBox::No},       // the comma warning
        {"mökki", "cottage", QMessageBox::Ok},            // the file cannot be written
    };
    for (const Case& c : cases) {
      if (&c == &cases[std::size(cases) - 1]) {
        for (const char* name : {"Finnish.oma", "English.oma"})
          QDir().mkpath(QDir(QString::fromStdString(f.UserFolder())).filePath(QString::fromLatin1(name)));
      }
      const QString source = QString::fromUtf8(c.source);
      const QString target = QString::fromUtf8(c.target);
      AnswerNextBox(c.answer);
      Save(window, source, target);
      QVERIFY(!window.isActiveWindow());
      // The window below the closed box becomes the active window again (the
      // window manager's doing, which the offscreen platform leaves undone).
      window.activateWindow();
      QTRY_VERIFY(window.isActiveWindow());
      QApplication::processEvents();
      QCOMPARE(window.Text1[0]->text(), source);
      QCOMPARE(window.Text1[1]->text(), target);
      QCOMPARE(window.Combo2->count(), 2);
      QCOMPARE(window.Combo2->currentIndex(), 1);
      QVERIFY(window.Option1[2]->isChecked());
      QVERIFY(window.Option1[2]->font().bold());
    }
    // Opened again, the window starts afresh.
    window.hide();
    Form2& again = OpenWindow(form);
    QVERIFY(again.Text1[0]->text().isEmpty());
    QVERIFY(again.Option1[0]->isChecked());
    QCOMPARE(again.Combo2->count(), 0);
  }

  // A save whose last line lacks its line end first ends that line, so the
  // entry is a record of its own; lines ended by LF or CR alone need nothing.
  void anUnterminatedLastLineIsEndedBeforeTheEntry() {
    const std::pair<const char*, const char*> files[] = {
        {"\r\nkumpula{1}hil", "\r\nkumpula{1}hil\r\nvimpain{1}widget\r\n"},
        {"\nkumpula{1}hil\n", "\nkumpula{1}hil\nvimpain{1}widget\r\n"},
        {"\rkumpula{1}hil\r", "\rkumpula{1}hil\rvimpain{1}widget\r\n"},
        {"\r\n", "\r\nvimpain{1}widget\r\n"},
    };
    for (const auto& [before, after] : files) {
      LexiconFixture folder;
      const std::string user = folder.user_folder();
      std::filesystem::create_directories(user);
      WriteFile(user, "Finnish.oma", before);
      UserEntry entry;
      entry.source = u"vimpain";
      entry.target = u"widget";
      entry.digit = u'1';
      entry.write_other_database = false;
      AppendUserEntry(user, entry);
      QCOMPARE(ReadFile(user, "Finnish.oma"), QByteArray(after));
    }
  }

  // The same entry saved again is not written twice to a file that holds it.
  void theSameEntryIsNotWrittenTwice() {
    LexiconFixture folder;
    const std::string user = folder.user_folder();
    UserEntry entry;
    entry.source = u"Talo ";
    entry.target = u"house";
    entry.digit = u'1';
    AppendUserEntry(user, entry);
    AppendUserEntry(user, entry);
    QCOMPARE(ReadFile(user, "Finnish.oma"), QByteArray("\r\ntalo{1}house\r\n"));
    QCOMPARE(ReadFile(user, "English.oma"), QByteArray("\r\nhouse{1}talo\r\n"));
  }

  // A save that reaches the source file but not the other one says so; saved
  // again once the other file can be written, it completes the pair without
  // a second record in the first file.
  void aSaveThatReachesOneFileSaysWhichAndARetryAddsNoDuplicate() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form2& window = OpenWindow(*f.form);
    const QString blocked = QDir(QString::fromStdString(f.UserFolder())).filePath(QStringLiteral("English.oma"));
    QDir().mkpath(blocked);
    Save(window, QStringLiteral("talo"), QStringLiteral("house"));
    QCOMPARE(ReadFile(f.UserFolder(), "Finnish.oma"), QByteArray("\r\ntalo{1}house\r\n"));
    QCOMPARE(messages.shown.size(), size_t{1});
    QVERIFY(messages.shown[0].kind == MessageKind::Warning);
    // In the Finnish interface: "the word was saved in Finnish.oma, but
    // English.oma cannot be written".
    QVERIFY2(messages.shown[0].text.contains(QStringLiteral("tallennettiin")) &&
                 messages.shown[0].text.contains(QStringLiteral("Finnish.oma")) &&
                 messages.shown[0].text.contains(QStringLiteral("English.oma")),
             qPrintable(messages.shown[0].text));
    QCOMPARE(window.Text1[0]->text(), QStringLiteral("talo"));
    QCOMPARE(window.Text1[1]->text(), QStringLiteral("house"));

    QDir().rmdir(blocked);
    window.Image3_Click(2);
    QCOMPARE(messages.shown.size(), size_t{1});
    QCOMPARE(ReadFile(f.UserFolder(), "Finnish.oma"), QByteArray("\r\ntalo{1}house\r\n"));
    QCOMPARE(ReadFile(f.UserFolder(), "English.oma"), QByteArray("\r\nhouse{1}talo\r\n"));
    QVERIFY(window.Text1[0]->text().isEmpty());
  }

  // A damaged database is named after the translation, once for the same
  // damage; its whole records are read, the cut-short one is not, and the
  // file is left as it was.
  void aDamagedDatabaseIsNamedOnceAndKeptAsItIs() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    const QByteArray damaged("\r\ntalo{1}mansion\r\nauto{1");
    WriteFile(f.UserFolder(), "Finnish.oma", damaged);
    for (int run = 0; run < 2; ++run) {
      SetPanes(form, QStringLiteral("Talo on punainen. Auto on punainen."), QString());
      form.Label1_Click(4);
      QCOMPARE(Pane(form, 1), QStringLiteral("The mansion is red. The car is red."));
      QCOMPARE(messages.shown.size(), size_t{1});
    }
    QVERIFY(messages.shown[0].kind == MessageKind::Warning);
    // In the Finnish interface: "Finnish.oma: 1 record read. Not read: line 3
    // "auto{1" (cut short: no "}")".
    for (const QString& part : {QStringLiteral("Finnish.oma"), QStringLiteral("rivi 3"),
                                QStringLiteral("auto{1"), QStringLiteral("luettiin 1")}) {
      QVERIFY2(messages.shown[0].text.contains(part), qPrintable(messages.shown[0].text));
    }
    QCOMPARE(ReadFile(f.UserFolder(), "Finnish.oma"), damaged);

    // Written by hand without the empty first line: its first record is read,
    // and a whole file is not named.
    WriteFile(f.UserFolder(), "Finnish.oma", "auto{1}wagon\r\n");
    SetPanes(form, QStringLiteral("Auto on punainen."), QString());
    form.Label1_Click(4);
    QCOMPARE(Pane(form, 1), QStringLiteral("The wagon is red."));
    QCOMPARE(messages.shown.size(), size_t{1});

    // A UTF-8 file is read as UTF-8 and named.
    WriteFile(f.UserFolder(), "Finnish.oma", "\r\nauto{1}caf\xc3\xa9\r\n");
    SetPanes(form, QStringLiteral("Auto on punainen."), QString());
    form.Label1_Click(4);
    QCOMPARE(Pane(form, 1), QStringLiteral("The café is red."));
    QCOMPARE(messages.shown.size(), size_t{2});
    QVERIFY2(messages.shown[1].text.contains(QStringLiteral("UTF-8")), qPrintable(messages.shown[1].text));
  }

  // Windows-1252 records appended to a UTF-16 or binary file would damage it:
  // the save leaves such a file as it is and says so, and the other file
  // still takes its entry.
  void aSaveAddsNothingToAFileThatIsNotEightBitText() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form2& window = OpenWindow(*f.form);
    const QByteArray utf16("\xFF\xFE\r\0\n\0t\0a\0l\0o\0{\0001\0}\0h\0o\0u\0s\0e\0\r\0\n\0", 34);
    WriteFile(f.UserFolder(), "Finnish.oma", utf16);
    Save(window, QStringLiteral("auto"), QStringLiteral("car"));
    QCOMPARE(ReadFile(f.UserFolder(), "Finnish.oma"), utf16);
    QCOMPARE(ReadFile(f.UserFolder(), "English.oma"), QByteArray("\r\ncar{1}auto\r\n"));
    QCOMPARE(messages.shown.size(), size_t{1});
    QVERIFY(messages.shown[0].kind == MessageKind::Warning);
    QVERIFY2(messages.shown[0].text.contains(QStringLiteral("Finnish.oma")) &&
                 messages.shown[0].text.contains(QStringLiteral("Windows-1252")),
             qPrintable(messages.shown[0].text));
    QCOMPARE(window.Text1[0]->text(), QStringLiteral("auto"));
  }

  void aFailedWriteIsReportedAndTheFieldsKept() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form2& window = OpenWindow(*f.form);
    // A folder in place of the file makes the write fail.
    QDir().mkpath(QDir(QString::fromStdString(f.UserFolder())).filePath(QStringLiteral("Finnish.oma")));
    Save(window, QStringLiteral("talo"), QStringLiteral("house"));
    QCOMPARE(messages.shown.size(), size_t{1});
    QVERIFY(messages.shown[0].kind == MessageKind::Warning);
    QVERIFY(messages.shown[0].text.contains(QStringLiteral("Finnish.oma")));
    QCOMPARE(window.Text1[0]->text(), QStringLiteral("talo"));
  }
};

QTEST_MAIN(UserDatabaseTest)
#include "user_database_test.moc"
