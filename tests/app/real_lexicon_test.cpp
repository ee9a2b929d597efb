// The windows over the engine as built and the window data set: the
// dictionary window's listing and synonym line, and a translation that uses
// an entry the user-database window has just saved.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/form13.h"
#include "app/form2.h"
#include "app_fixture.h"

using namespace kelvor;
using namespace kelvor::app;
using namespace kelvor::app::testing;

class RealLexiconTest : public QObject {
  Q_OBJECT

 private slots:
  void theDictionaryWindowListsReadingsAndTheSynonymLine() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    QVERIFY(!form.state().FinnishBlockIndex.empty());
    form.Label8_Click(0);
    form.Label1_Click(3);
    Form13& window = *form.form13();
    QTRY_VERIFY(!window.Image1[1]->isHidden());
    window.Text1->setText(QStringLiteral("kuusi"));
    window.Image2_Click();
    // The phrase with a class-9 reading is left out.
    QCOMPARE(window.Text3->toPlainText(),
             QStringLiteral(
                 "kuusi (1) spruce,  fir, (5) six\nkuusi metsässä (1) spruce in the forest\n"));
    // The synonym line of the first translation, read from the synonym
    // section of the resource file.
    QCOMPARE(Q(form.state().TargetTokens[1]), QStringLiteral("spruce"));
    QCOMPARE(window.Text2->toPlainText(), QStringLiteral("spruce (n) fir, pine"));
    QVERIFY(messages.shown.empty());

    // A translation after the search finds the words as before.
    window.hide();
    SetPanes(form, QStringLiteral("Talo on punainen."), QString());
    form.Label1_Click(4);
    QCOMPARE(Pane(form, 1), QStringLiteral("The house is red."));
  }

  void anEntrySavedInTheUserDatabaseIsUsedByTheNextTranslation() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    SetPanes(form, QStringLiteral("Mökki on punainen."), QString());
    form.Label1_Click(4);
    const QString before = Pane(form, 1);
    QVERIFY2(!before.contains(QStringLiteral("cottage"), Qt::CaseInsensitive), qPrintable(before));
    form.Label1_Click(5);
    Form2& window = *form.form2();
    QTRY_VERIFY(window.isVisible());
    window.Text1[0]->setText(QStringLiteral("mökki"));
    window.Text1[1]->setText(QStringLiteral("cottage"));
    window.Image3_Click(2);
    window.hide();
    form.Text1[1]->clear();
    form.Label1_Click(4);
    QCOMPARE(Pane(form, 1), QStringLiteral("Cottage is red."));
    QVERIFY(messages.shown.empty());
  }

  // An English entry of the user's own overrides the dictionary's word, also
  // where the English rules look the word up after an article.
  void anEnglishEntrySavedInTheUserDatabaseOverridesTheDictionary() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    QTest::keyClick(form.Text1[0], Qt::Key_K, Qt::ControlModifier);
    QVERIFY(form.EnglishSourceChecked());
    form.Label1_Click(5);
    Form2& window = *form.form2();
    QTRY_VERIFY(window.isVisible() && window.EnglishSourceShown());
    window.Text1[0]->setText(QStringLiteral("house"));
    window.Text1[1]->setText(QStringLiteral("linna"));
    window.Image3_Click(2);
    window.hide();
    SetPanes(form, QString(), QStringLiteral("The house is red."));
    QTest::keyClick(form.Text1[1], Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(Pane(form, 0), QStringLiteral("Linna on punainen."));
    QVERIFY(messages.shown.empty());
  }

  void theEnglishSourceTranslatesIntoFinnish() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    QTest::keyClick(form.Text1[0], Qt::Key_K, Qt::ControlModifier);
    QVERIFY(form.EnglishSourceChecked());
    SetPanes(form, QString(), QStringLiteral("The car is red."));
    QTest::keyClick(form.Text1[1], Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(Pane(form, 0), QStringLiteral("Auto on punainen."));
    QCOMPARE(form.state().SourceBoxIndex, 1);
  }
};

QTEST_MAIN(RealLexiconTest)
#include "real_lexicon_test.moc"
