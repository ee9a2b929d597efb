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
#include "driver/translate.h"

using namespace kelvor;
using namespace kelvor::app;
using namespace kelvor::app::testing;

namespace {

// Word file lines at offsets 1 (spruce), 9 (fir) and 0xE (six).
const QByteArray kWordFile = "spruce\r\nfir\r\nsix\r\n";

const std::u16string kBlock =
    U("\nkuusen;1:1\r\njoulukuusi;1:1\r\nkuusi alla;9:1\r\nkuusi kertaa;E:5\r\n"
      "kuusi mets\xc3\xa4ss\xc3\xa4;1:1\r\nkuusi;1,9:1E:5\r\nkuusikko;1:1\r\nkuusi on;1:4\r\n# "
      "kuusi;1:1\r\n");

std::u16string ReadFixtureLine(long offset) {
  switch (offset) {
    case 1:
      return u"spruce";
    case 9:
      return u"fir";
    case 14:
      return u"six";
    default:
      return u"?";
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

  void theUsersOwnEntryIsReadAsTheTranslatorReadsIt() {
    struct Case {
      std::u16string user_text;
      std::u16string headword;
      std::u16string entry;
    };
    const std::vector<Case> cases = {
        {u"\r\ntalo{1}building\r\n", u"talo", u"talo (1) building"},
        // The first record of a key counts, and only its text before a comma.
        {u"\r\ntalo{1}building, house\r\ntalo{1}home\r\n", u"talo", u"talo (1) building"},
        {u"\r\ntalot{1}houses\r\nkotitalo{1}home\r\n", u"talo", u""},
        {u"\r\ntalo{2}Talo", u"talo", u"talo (2) Talo"},
        {u"", u"talo", u""},
    };
    for (const auto& c : cases) QCOMPARE(FormatUserEntry(c.user_text, c.headword), c.entry);
  }

  void theUsersOwnEntryIsListedFirst() {
    MessageRecorder messages;
    MainWindowFixture f(EngineCalls::Real(), [](LexiconFixture& data) {
      data.AddUserEntry(Language::kFinnish, u"talo", 1, u"building");
      data.resource().synonyms.push_back(u"building (n) edifice, construction");
      data.Write();
    });
    Form1& form = *f.form;
    form.Label1_Click(3);
    Form13& window = *form.form13();
    QTRY_VERIFY(!window.Image1[1]->isHidden());
    window.Text1->setText(QStringLiteral("talo"));
    window.Image2_Click();
    QCOMPARE(window.Text3->toPlainText(),
             QStringLiteral("talo (1) building   [fi 441]\ntalo (1) house\n"));
    QCOMPARE(window.Text2->toPlainText(), QStringLiteral("building (n) edifice, construction"));
    // Words the user has no entry for are listed from the dictionary only.
    window.Text1->setText(QStringLiteral("auto"));
    window.Image2_Click();
    QCOMPARE(window.Text3->toPlainText(), QStringLiteral("auto (1) car\n"));
  }

  void aSearchListsTheEntriesAndTheSynonymLine() {
    MessageRecorder messages;
    EngineCalls engine = EngineCalls::Real();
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
    // The word file of this block's offsets; the synonym line comes from the
    // resource file loaded at start-up.
    WriteFile(f.ProgramFolder(), QStringLiteral("English.wds"), kWordFile);
    form.state().SearchBuffer[1] = kBlock;
    form.Label1_Click(3);
    Form13& window = *form.form13();
    QVERIFY(window.isVisible());
    QCOMPARE(window.Label1->text(), QStringLiteral("Synonyymit ja antonyymit"));
    QTRY_VERIFY(!window.Image1[1]->isHidden());  // Finnish to English
    QVERIFY(!window.Image8[0]->isHidden());
    window.Text1->setText(QStringLiteral("kuusi"));
    QTest::keyClick(window.Text1, Qt::Key_Return);
    QVERIFY(window.Text3->toPlainText().startsWith(
        QStringLiteral("kuusi (1) spruce,  fir, (5) six\n")));
    QCOMPARE(window.Text2->toPlainText(), QStringLiteral("spruce (n) fir, pine"));
    QCOMPARE(form.state().SearchBuffer[1], kBlock);  // the loaded block is untouched

    // A word not found says so and shows nothing of the last search.
    window.Text1->setText(QStringLiteral("xyz:xyzxyz"));
    window.Image2_Click();
    QCOMPARE(window.Text3->toPlainText(), QStringLiteral("Ei löydy"));
    QCOMPARE(window.Text2->toPlainText(), QString());
  }

  void aSearchKeepsToTheDirectionOfTheDictionaryWindow() {
    MessageRecorder messages;
    int runs = 0;
    EngineCalls engine = EngineCalls::Real();
    engine.TranslateText = [&runs](State& s) {
      ++runs;
      TranslateText(s);
    };
    MainWindowFixture f(engine, [](LexiconFixture& data) {
      data.AddUserEntry(Language::kEnglish, u"run", 3, u"juosta");
      data.Write();
    });
    Form1& form = *f.form;
    form.Combo1->addItem(QStringLiteral("mökki"));
    form.Label4->show();
    form.Label1_Click(3);
    Form13& window = *form.form13();
    QTRY_VERIFY(!window.Image1[1]->isHidden());
    window.Image1_Click(1);  // the Finnish flag: switch to English to Finnish
    QCOMPARE(form.state().DirectionCode, std::u16string(u"KELVOR_ES"));
    QVERIFY(!window.Image1[0]->isHidden());

    // Found in the user database of the searched direction, though no block
    // holds it: the user's entry is listed, marked as the user's.
    window.Text1->setText(QStringLiteral("run"));
    window.Image2_Click();
    QCOMPARE(window.Text3->toPlainText(), QStringLiteral("run (3) juosta   [fi 441]\n"));

    // Found in the dictionary of the searched direction.
    window.Text1->setText(QStringLiteral("house"));
    window.Image2_Click();
    QCOMPARE(window.Text3->toPlainText(), QStringLiteral("house (1) talo\n"));
    QCOMPARE(window.Text2->toPlainText(), QStringLiteral("house (n) home, dwelling"));
    QCOMPARE(runs, 0);

    // Not in the dictionary: the single-word run takes the window's direction
    // and leaves the main window alone.
    window.Text1->setText(QStringLiteral("walk"));
    window.Image2_Click();
    QCOMPARE(form.state().DirectionCode, std::u16string(u"KELVOR_ES"));
    QCOMPARE(runs, 1);
    QVERIFY(form.Menu_6[2]->isChecked());
    QVERIFY(!form.Menu_6[1]->isChecked());
    QCOMPARE(form.Combo1->count(), 1);
    QVERIFY(!form.Label4->isHidden());
    QVERIFY(!form.Busy());
    QVERIFY(!form.state().RunActive);
    // The next translation takes the Source menu's direction again.
    QVERIFY(!form.EnglishSourceChecked());
  }

  void theWordFileASearchLeavesOpenIsClosedWhenTheMainWindowIsActivated() {
    MessageRecorder messages;
    MainWindowFixture f;
    Form1& form = *f.form;
    form.Label1_Click(3);
    Form13& window = *form.form13();
    QTRY_VERIFY(!window.Image1[1]->isHidden());
    window.Text1->setText(QStringLiteral("talo"));
    window.Image2_Click();
    QCOMPARE(window.Text3->toPlainText(), QStringLiteral("talo (1) house\n"));
    QCOMPARE(window.Text2->toPlainText(), QStringLiteral("house (n) home, dwelling"));
    QVERIFY(form.state().WordFileOpen);
    form.Form_Activate();
    QVERIFY(!form.state().WordFileOpen);
  }
};

QTEST_MAIN(DictionaryTest)
#include "dictionary_test.moc"
