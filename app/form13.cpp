#include "app/form13.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>

#include "app/dictionary_listing.h"
#include "app/form1.h"
#include "app/interface_texts.h"
#include "app/pictures.h"
#include "app/text_bridge.h"
#include "app/twips.h"
#include "core/ustr.h"
#include "lexicon/blocks.h"
#include "lexicon/files.h"
#include "lexicon/resource.h"

namespace kelvor::app {

namespace {

QFont Arial(double points, bool bold = false, const QString& family = QStringLiteral("Arial")) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

const QSize kFlag(Px(240), Px(165));

}  // namespace

Form13::Form13(Form1& main) : main_(main) {
  main.SetUpSecondaryWindow(this);
  setObjectName(QStringLiteral("Form13"));
  setWindowTitle(QStringLiteral("Kelvor Tolmen dictionary"));
  setFixedSize(Px(12135 - 120), Px(5865 - 450));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  setPalette(palette);

  Shape1 = new QFrame(this);
  Shape1->setGeometry(TwipRect(0, 0, 12135, 700));
  Shape1->setStyleSheet(QStringLiteral("background: #008080;"));
  Shape3 = new QFrame(this);
  Shape3->setGeometry(TwipRect(7920, 700, 4120, 4935));
  Shape3->setStyleSheet(QStringLiteral("background: white; border: 1px solid #a0a0a0;"));

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Form13_Text1"));
  Text1->setGeometry(TwipRect(120, 120, 3015, 375));
  Text1->setFont(Arial(12));
  Text1->installEventFilter(this);

  Image4 = new QLabel(this);
  Image4->setGeometry(TwipRect(3240, 120, 440, 375));
  Image4->setPixmap(ButtonFace(Image4->size()));
  Image2 = new QLabel(this);
  Image2->setGeometry(TwipRect(3300, 180, 315, 270));
  Image2->setPixmap(SearchArrow(Image2->size()));
  Image2->setCursor(Qt::PointingHandCursor);
  OnClick(Image2, [this] { Image2_Click(); });

  Label2 = new QLabel(this);
  Label2->setGeometry(TwipRect(3720, 240, 6135, 360));
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setFont(Arial(12));
  Label2->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

  for (int i = 0; i < 2; ++i) {
    Image1[i] = new QLabel(this);
    Image1[i]->setGeometry(TwipRect(11040 - 300, 240, 240, 165));
    Image8[i] = new QLabel(this);
    Image8[i]->setGeometry(TwipRect(11760 - 300, 240, 240, 165));
    const QPixmap flag = i == 0 ? UnitedKingdomFlag(kFlag) : FinlandFlag(kFlag);
    Image1[i]->setPixmap(flag);
    Image8[i]->setPixmap(flag);
    Image1[i]->setCursor(Qt::PointingHandCursor);
    Image8[i]->setCursor(Qt::PointingHandCursor);
    Image1[i]->hide();
    Image8[i]->hide();
    OnClick(Image1[i], [this, i] { Image1_Click(i); });
    OnClick(Image8[i], [this, i] { Image8_Click(i); });
  }
  Image9 = new QLabel(this);
  Image9->setGeometry(TwipRect(11400 - 300, 195, 240, 240));
  Image9->setPixmap(DirectionArrow(Image9->size()));

  Text3 = new QPlainTextEdit(this);
  Text3->setObjectName(QStringLiteral("Form13_Text3"));
  Text3->setGeometry(TwipRect(0, 720, 7920, 4815 - 330));
  Text3->setFont(Arial(11.25));
  Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  Label1 = new QLabel(this);
  Label1->setGeometry(TwipRect(8040, 840, 3735, 375));
  Label1->setAlignment(Qt::AlignCenter);
  QFont narrow = Arial(12, true, QStringLiteral("Arial Narrow"));
  narrow.setStretch(QFont::SemiCondensed);
  Label1->setFont(narrow);
  Label1->setStyleSheet(QStringLiteral("background: transparent;"));

  Text2 = new QPlainTextEdit(this);
  Text2->setObjectName(QStringLiteral("Form13_Text2"));
  Text2->setGeometry(TwipRect(8040, 1320, 3975, 4000 - 330));
  Text2->setFont(Arial(11.25));
  Text2->setFrameShape(QFrame::NoFrame);
  Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
  }
}

void Form13::SetHeading(const QString& heading) { Label1->setText(heading); }
void Form13::SetSearchText(const QString& text) { Text1->setText(text); }

void Form13::ShowDirection() {
  const bool finnish_source = main_.state().SourceLetter() == u'S';
  Image1[1]->setVisible(finnish_source);
  Image8[0]->setVisible(finnish_source);
  Image1[0]->setVisible(!finnish_source);
  Image8[1]->setVisible(!finnish_source);
}

void Form13::Form_Activate() {
  main_.ProcessPendingInput();
  Text1->selectAll();
  Text1->setFocus();
  // A running translation owns the shared arrays: the window only shows
  // itself until the run is over.
  if (main_.Busy()) return;
  State& s = main_.state();
  s.DimensionTokenArrays(1000);
  Text2->clear();
  Text3->clear();
  ShowDirection();
  if (!Text1->text().isEmpty()) {
    s.WordPickMode = 0;
    Image2_Click();
  }
}

void Form13::Image1_Click(int index) {
  if (main_.Busy()) return;
  main_.state().DirectionCode = index == 1 ? u"KELVOR_ES" : u"KELVOR_SE";
  ShowDirection();
}

void Form13::Image8_Click(int index) {
  if (main_.Busy()) return;
  main_.state().DirectionCode = index == 0 ? u"KELVOR_ES" : u"KELVOR_SE";
  ShowDirection();
}

void Form13::Image2_Click() {
  if (main_.Busy()) return;
  Label2->clear();
  std::u16string text = U16(Text1->text());
  text = ReplaceAll(text, u" a ", u" ");
  text = ReplaceAll(text, u" an ", u" ");
  text = ReplaceAll(text, u" the ", u" ");
  std::u16string inflected, listing, synonym;
  GetDictionaryWords(text, inflected, listing, synonym);
}

bool Form13::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && key_presses_.Track(watched, event)) {
    Text1_KeyUp(static_cast<QKeyEvent*>(event)->key());
  }
  return QWidget::eventFilter(watched, event);
}

void Form13::Text1_KeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Image2_Click();
  } else if (key == Qt::Key_Escape) {
    main_.Text1[0]->setFocus();
    hide();
  }
}

std::u16string Form13::ReadWordLine(long offset) const {
  return ReadWordFileLine(main_.state(), offset).value_or(std::u16string());
}

void Form13::Get_DicWord(std::u16string& SourceWord, std::u16string& GotWord) {
  GotWord = FormatIndexLine(SourceWord, [this](long offset) { return ReadWordLine(offset); });
  SourceWord.clear();
}

void Form13::GetDictionaryWords(std::u16string& Searchword, std::u16string& /*Inflectedword*/,
                                std::u16string& WordString, std::u16string& Synonym) {
  if (Trim(Searchword).empty() || main_.Busy()) return;
  Form1::RunScope run(main_);
  State& s = main_.state();
  EngineCalls& engine = main_.engine();

  // The search keeps to the direction this window shows: the single-word run
  // reads it instead of the main window's Source menu, and leaves the main
  // window's unknown words and speak label alone.
  const bool english_source = s.SourceLetter() == u'E';
  main_.SetDictionarySearchDirection(english_source ? 1 : 0);
  // The user database of the direction searched.
  s.UserDatabaseName = english_source ? u"English.oma" : u"Finnish.oma";
  ReadUserDatabase(s);

  Searchword = Lower(Searchword);
  OpenWordFile(s);
  s.DimensionTokenArrays(1000);
  s.PendingWord.clear();
  s.SingleWordMode = 1;
  s.FoundFlag = 0;
  s.TargetIndex = 0;
  s.InputText = Searchword;
  s.LookupKey = Lower(Searchword);
  s.SourceIndex = 1;
  s.SourceTokenCount = 1;
  s.setTokenAt(1, s.LookupKey);
  engine.LookUpWord(s);
  if (s.FoundFlag == 0) engine.TranslateText(s);
  if (s.TargetLetter() == u'E' && s.FoundFlag == 0) engine.AnalyseWordForm(s);
  if (s.TargetLetter() == u'S' && s.FoundFlag == 0) engine.AnalyseEnglishWordForm(s);
  if (s.FoundFlag > 0) Searchword = s.Headword;
  s.SingleWordMode = 0;
  main_.SetDictionarySearchDirection(-1);

  if (Trim(Searchword).empty() || s.FoundFlag == 0) {
    // Nothing of an earlier search stays on show.
    Text3->setPlainText(main_.EnglishInterfaceShown() ? QStringLiteral("Not found")
                                                      : QStringLiteral("Ei löydy"));
    Text2->clear();
    return;
  }

  // Listing.
  WordString.clear();
  const std::vector<std::u16string> lines = CollectIndexLines(
      SearchBufferText(s), Searchword);
  if (!Searchword.empty() && Searchword[0] == u'\n') Searchword.erase(0, 1);
  // The user's own entry comes first, marked as the user's: the translator
  // takes it before the dictionary's.
  const std::u16string user_entry = FormatUserEntry(s.UserDatabaseText(), Searchword);
  if (!user_entry.empty()) {
    const QString mark = InterfaceText(s, 441, main_.EnglishInterfaceShown());
    WordString = user_entry + u"   [" + U16(mark) + u"]\r\n";
  }
  if (!lines.empty()) {
    WordString += BuildListing(lines, [this](long offset) { return ReadWordLine(offset); });
  } else if (user_entry.empty()) {
    // Found, but not in the loaded block: list what the lookup found.
    const std::u16string translation =
        s.TargetTokens.size() > 1 ? s.TargetTokens[1] : std::u16string();
    WordString =
        Trim(Searchword) + u" (" + NumberText(s.CurrentClass) + u") " + translation + u"\r\n";
  }
  main_.ProcessPendingInput();

  // Synonym and antonym line of the English word.
  Synonym.clear();
  std::u16string key;
  if (Upper(s.DirectionCode) == u"KELVOR_SE") {
    key = s.TargetTokens.size() > 1 ? s.TargetTokens[1] : std::u16string();
    if (EndsWith(key, u".")) key.pop_back();
  } else {
    key = s.Headword;
  }
  if (!key.empty() && key[0] == u'\n') key.erase(0, 1);
  Synonym = ReadSynonymLine(s, key);
  main_.ProcessPendingInput();
  Searchword = Trim(Searchword);
  Text3->setPlainText(ToQt(WordString));
  Text2->setPlainText(Q(Synonym));
}

}  // namespace kelvor::app
