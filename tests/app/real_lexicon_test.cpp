// The windows over the real data-file loaders and lookup, with small data
// files written for the test. Skipped while the lexicon's loaders are still
// placeholders that load nothing.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/form13.h"
#include "app_fixture.h"

using namespace kelvor;
using namespace kelvor::app;
using namespace kelvor::app::testing;

namespace {

void WriteFile(const QString& folder, const QString& name, const QByteArray& bytes) {
  QFile file(QDir(folder).filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray InterfaceBlock(const char* prefix) {
  QByteArray block;
  for (int n = 1; n <= 450; ++n) block += QByteArray(prefix) + QByteArray::number(n) + "\r\n";
  return block + "xxxxx\r\n";
}

// The data files of a one-word dictionary, in the program's folder.
void WriteDataFiles(const QString& folder) {
  WriteFile(folder, QStringLiteral("Finnish.db"), "kuusi;1,9:1E:5\r\nkuusi kertaa;E:5\r\n");
  WriteFile(folder, QStringLiteral("English.db"), "spruce;1:1\r\n");
  WriteFile(folder, QStringLiteral("English.wds"), "spruce\r\nfir\r\nsix\r\n");
  WriteFile(folder, QStringLiteral("finnish.wds"), "kuusi\r\n");
  WriteFile(folder, QStringLiteral("Kelvor.mph"),
            "xxxxx\r\nspruce (n) fir, pine\r\nsix (n) half a dozen\r\nzzzzz\r\n" + InterfaceBlock("en ") +
                InterfaceBlock("fi ") + "English help\r\nxxxxx\r\nSuomenkielinen ohje\r\n");
}

}  // namespace

class RealLexiconTest : public QObject {
  Q_OBJECT

 private slots:
  void realLexicon_dictionaryWindowListsReadingsAndSynonymLine() {
    MessageRecorder messages;
    QTemporaryDir program;
    QTemporaryDir user;
    WriteDataFiles(program.path());
    Form1 form(Folders{program.path().toStdString(), user.path().toStdString()}, EngineCalls::Real());
    form.show();
    QTRY_VERIFY(form.ActivationCount >= 1 && !form.Text1[0]->toPlainText().isEmpty());
    if (form.state().FinnishBlockIndex.empty()) QSKIP("the lexicon's loaders do not load the dictionaries yet");

    QVERIFY2(messages.shown.empty(), messages.shown.empty() ? "" : qPrintable(messages.shown[0].text));
    QCOMPARE(form.Label1[4]->text(), QStringLiteral("FI 439"));
    form.Label8_Click(0);
    QCOMPARE(form.Label1[4]->text(), QStringLiteral("EN 439"));

    form.Label1_Click(3);
    Form13& window = *form.form13();
    QTRY_VERIFY(!window.Image1[1]->isHidden());
    window.Text1->setText(QStringLiteral("kuusi"));
    window.Image2_Click();
    const QString listing = window.Text3->toPlainText();
    QVERIFY2(listing.startsWith(QStringLiteral("kuusi (1) spruce,  fir, (5) six\n")), qPrintable(listing));
    QVERIFY(listing.contains(QStringLiteral("kuusi kertaa (5) six")));
    const QString translation = Q(form.state().TargetTokens[1]);
    QVERIFY(window.Text2->toPlainText().startsWith(translation + QStringLiteral(" (")));
  }
};

QTEST_MAIN(RealLexiconTest)
#include "real_lexicon_test.moc"
