// The dictionary window: the listing of a headword's index lines, the
// synonym line, and a search that keeps to its own direction.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/dictionary_listing.h"
#include "app/form13.h"
#include "app_fixture.h"

using namespace kelvor;
using namespace kelvor::app;
using namespace kelvor::app::testing;

namespace {

// Word file lines at offsets 1 (spruce), 9 (fir) and 0xE (six).
const QByteArray kWordFile = "spruce\r\nfir\r\nsix\r\n";
// The resource file: the synonym section starts at byte 14.
const QByteArray kResource = "morph\r\nxxxxx\r\nfir (n) spruce\r\nspruce (n) fir, pine\r\nzzzzz\r\nsix (n) half a dozen\r\n";
constexpr long kSynonymStart = 14;

const std::u16string kBlock = U(
    "\nkuusen;1:1\r\njoulukuusi;1:1\r\nkuusi alla;9:1\r\nkuusi kertaa;E:5\r\n"
    "kuusi mets\xc3\xa4ss\xc3\xa4;1:1\r\nkuusi;1,9:1E:5\r\nkuusikko;1:1\r\nkuusi on;1:4\r\n# kuusi;1:1\r\n");

std::u16string ReadFixtureLine(long offset) {
  switch (offset) {
    case 1: return u"spruce";
    case 9: return u"fir";
    case 14: return u"six";
    default: return u"?";
  }
}

void WriteFile(const QString& folder, const QString& name, const QByteArray& bytes) {
  QFile file(QDir(folder).filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class DictionaryTest : public QObject {
  Q_OBJECT

 private slots:
  void anIndexLineBecomesAReadableEntry() {
    QCOMPARE(FormatIndexLine(u"kuusi;2B07,2B1C:11F3A:5",
                             [](long offset) -> std::u16string {
                               if (offset == 0x2B07) return u"spruce";
                               if (offset == 0x2B1C) return u"fir";
                               if (offset == 0x1F3A) return u"six";
                               return u"?";
                             }),
             std::u16string(u"kuusi (1) spruce, fir,(5) six"));
    // A malformed line does not loop or crash.
    QCOMPARE(FormatIndexLine(u"kuusi;2B07", ReadFixtureLine), std::u16string(u"kuusi"));
    QCOMPARE(FormatIndexLine(u"kuusi", ReadFixtureLine), std::u16string(u"kuusi"));
  }

  void theListingPutsTheHeadwordFirstAndLeavesOutOtherWords() {
    const auto lines = CollectIndexLines(kBlock, u"kuusi");
    // Not "kuusen", "joulukuusi" (the key must begin the line) nor "kuusikko".
    QCOMPARE(lines.size(), size_t{5});
    QCOMPARE(lines[0], std::u16string(u"kuusi;1,9:1E:5"));
    QCOMPARE(lines[3], std::u16string(u"kuusi alla;9:1"));
    const std::u16string listing = BuildListing(lines, ReadFixtureLine);
    QCOMPARE(listing, U("kuusi (1) spruce,  fir, (5) six\r\nkuusi kertaa (5) six\r\n"
                        "kuusi mets\xc3\xa4ss\xc3\xa4 (1) spruce\r\nkuusi alla (1) fir\r\n"));
    // "#" stands for "the".
    QCOMPARE(CollectIndexLines(kBlock, u"the kuusi").size(), size_t{1});
  }

  void theSynonymLineIsSearchedInItsSectionOnly() {
    QTemporaryDir dir;
    WriteFile(dir.path(), QStringLiteral("Kelvor.mph"), kResource);
    const std::string path = dir.filePath(QStringLiteral("Kelvor.mph")).toStdString();
    QCOMPARE(FindSynonymLine(path, kSynonymStart, u"Spruce "), std::u16string(u"spruce (n) fir, pine"));
    QCOMPARE(FindSynonymLine(path, kSynonymStart, u"six"), std::u16string());  // after "zzzzz"
    QCOMPARE(FindSynonymLine(path, kSynonymStart, u"morph"), std::u16string());
    QCOMPARE(FindSynonymLine(path, 0, u"spruce"), std::u16string());  // section unknown
  }

  void aSearchListsTheEntriesAndTheSynonymLine() {
    MessageRecorder messages;
    EngineCalls engine = TestEngine();
    engine.LookUpWord = [](State& s) {
      s.FoundFlag = 0;
      if (s.LookupKey != u"kuusi") return;
      s.appendSlot(u"spruce");
      s.FoundFlag = 12;
      s.CurrentClass = 1;
      s.Headword = u"\nkuusi";
    };
    MainWindowFixture f(engine);
    Form1& form = *f.form;
    WriteFile(f.program_dir.path(), QStringLiteral("English.wds"), kWordFile);
    WriteFile(f.program_dir.path(), QStringLiteral("Kelvor.mph"), kResource);
    form.state().SearchBuffer[1] = kBlock;
    form.state().SynonymStart = kSynonymStart;
    form.Label1_Click(3);
    Form13& window = *form.form13();
    QVERIFY(window.isVisible());
    QCOMPARE(window.Label1->text(), QStringLiteral("Synonyymit ja antonyymit"));
    QTRY_VERIFY(!window.Image1[1]->isHidden());  // Finnish to English
    QVERIFY(!window.Image8[0]->isHidden());
    window.Text1->setText(QStringLiteral("kuusi"));
    QTest::keyClick(window.Text1, Qt::Key_Return);
    QVERIFY(window.Text3->toPlainText().startsWith(QStringLiteral("kuusi (1) spruce,  fir, (5) six\n")));
    QCOMPARE(window.Text2->toPlainText(), QStringLiteral("spruce (n) fir, pine"));
    QCOMPARE(form.state().SearchBuffer[1], kBlock);  // the loaded block is untouched

    // A word not found says so and shows nothing of the last search.
    window.Text1->setText(QStringLiteral("xyz"));
    window.Image2_Click();
    QCOMPARE(window.Text3->toPlainText(), QStringLiteral("Ei löydy"));
    QCOMPARE(window.Text2->toPlainText(), QString());
  }

  void aSearchKeepsToTheDirectionOfTheDictionaryWindow() {
    MessageRecorder messages;
    std::u16string user_database_seen;
    std::u16string direction_seen;
    EngineCalls engine = TestEngine();
    engine.LookUpWord = [&](State& s) {
      user_database_seen = s.UserDatabaseName + u":" + s.UserDatabaseText();
      s.FoundFlag = 0;
      if (s.LookupKey != u"run") return;
      s.appendSlot(u"juosta");
      s.FoundFlag = 3;
      s.CurrentClass = 3;
      s.Headword = u"run";
    };
    engine.TranslateText = [&](State& s) {
      s.DirectionCode = s.host->EnglishSourceChecked() ? u"KELVOR_ES" : u"KELVOR_SE";
      direction_seen = s.DirectionCode;
      s.host->ClearUnknownWords();
      s.host->SetSpeakLabelVisible(false);
    };
    MainWindowFixture f(engine);
    Form1& form = *f.form;
    QDir().mkpath(QString::fromStdString(f.UserFolder()));
    WriteFile(QString::fromStdString(f.UserFolder()), QStringLiteral("English.oma"), "\r\nrun{3}juosta\r\n");
    form.Combo1->addItem(QStringLiteral("mökki"));
    form.Label4->show();
    form.Label1_Click(3);
    Form13& window = *form.form13();
    QTRY_VERIFY(!window.Image1[1]->isHidden());
    window.Image1_Click(1);  // the Finnish flag: switch to English to Finnish
    QCOMPARE(form.state().DirectionCode, std::u16string(u"KELVOR_ES"));
    QVERIFY(!window.Image1[0]->isHidden());

    // Found in the user database of the searched direction, though no block
    // holds it: the entry the lookup found is listed.
    window.Text1->setText(QStringLiteral("run"));
    window.Image2_Click();
    QCOMPARE(user_database_seen, U("English.oma:\r\nrun{3}juosta\r\n"));
    QCOMPARE(window.Text3->toPlainText(), QStringLiteral("run (3) juosta\n"));

    // Not found: the single-word run takes the window's direction and leaves
    // the main window alone.
    window.Text1->setText(QStringLiteral("walk"));
    window.Image2_Click();
    QCOMPARE(direction_seen, std::u16string(u"KELVOR_ES"));
    QCOMPARE(window.Text3->toPlainText(), QStringLiteral("Ei löydy"));
    QVERIFY(form.Menu_6[2]->isChecked());
    QVERIFY(!form.Menu_6[1]->isChecked());
    QCOMPARE(form.Combo1->count(), 1);
    QVERIFY(!form.Label4->isHidden());
    QVERIFY(!form.Busy());
    // The next translation takes the Source menu's direction again.
    QVERIFY(!form.EnglishSourceChecked());
  }
};

QTEST_MAIN(DictionaryTest)
#include "dictionary_test.moc"
