#include "app/form2.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <utility>

#include "app/form1.h"
#include "app/interface_texts.h"
#include "app/message_box.h"
#include "app/pictures.h"
#include "app/text_bridge.h"
#include "app/twips.h"
#include "app/user_database.h"
#include "lexicon/files.h"

namespace kelvor::app {

namespace {

const QSize kFlag(Px(240), Px(165));
constexpr std::array<char16_t, 6> kOptionDigits = {u'1', u'3', u'5', u'9', u'4', u'8'};

// The messages of the save; Finnish, English.
QString SaveMessage(EntryProblem problem, bool english) {
  switch (problem) {
    case EntryProblem::EmptySource:
      return english ? QStringLiteral("Type the word to be translated in the upper field.")
                     : QStringLiteral("Kirjoita käännettävä sana ylempään kenttään.");
    case EntryProblem::EmptyTarget:
      return english ? QStringLiteral("Type the translation in the lower field.")
                     : QStringLiteral("Kirjoita käännös alempaan kenttään.");
    case EntryProblem::Braces:
      return english ? QStringLiteral("The characters { and } cannot be saved in a word.")
                     : QStringLiteral("Merkkejä { ja } ei voi tallentaa sanaan.");
    case EntryProblem::LineBreak:
      return english ? QStringLiteral("A word cannot contain a line break.")
                     : QStringLiteral("Sana ei voi sisältää rivinvaihtoa.");
    case EntryProblem::NotStorable:
      return english ? QStringLiteral("The word contains a character that cannot be saved.")
                     : QStringLiteral("Sanassa on merkki, jota ei voi tallentaa.");
    case EntryProblem::None:
      break;
  }
  return {};
}

// A save that failed for one file or both: which file took the entry and
// which could not be written. The fields stay, so that the user can save
// again once the file is writable; the file that has the entry is not
// written twice.
QString SaveFailureMessage(const SaveResult& result, bool english) {
  auto written = [](FileOutcome outcome) {
    return outcome == FileOutcome::Written || outcome == FileOutcome::AlreadyThere;
  };
  QStringList failed;
  QStringList not_text;
  QString saved;
  for (const auto& [outcome, file] :
       {std::pair{result.source, result.source_file}, std::pair{result.other, result.other_file}}) {
    if (outcome == FileOutcome::Failed || outcome == FileOutcome::NotText) {
      failed << QString::fromStdString(file);
    }
    if (outcome == FileOutcome::NotText) not_text << QString::fromStdString(file);
    if (written(outcome)) saved = QString::fromStdString(file);
  }
  const QString names = failed.join(english ? QStringLiteral(" and ") : QStringLiteral(" ja "));
  QString message;
  if (saved.isEmpty()) {
    message = english ? QStringLiteral("The word could not be saved: %1 cannot be written.").arg(names)
                      : QStringLiteral("Sanaa ei voitu tallentaa: tiedostoon %1 ei voi kirjoittaa.")
                            .arg(names);
  } else {
    message = english ? QStringLiteral("The word was saved in %1, but %2 cannot be written.")
                            .arg(saved, names)
                      : QStringLiteral("Sana tallennettiin tiedostoon %1, mutta tiedostoon %2 ei "
                                       "voi kirjoittaa.")
                            .arg(saved, names);
  }
  for (const QString& file : not_text) {
    message += english ? QStringLiteral(" %1 is not Windows-1252 text: nothing was added to it, "
                                        "so that it is kept as it is.")
                             .arg(file)
                       : QStringLiteral(" %1 ei ole Windows-1252-tekstiä: siihen ei lisätty "
                                        "mitään, jotta se säilyy sellaisenaan.")
                             .arg(file);
  }
  return message;
}

}  // namespace

Form2::Form2(Form1& main) : main_(main) {
  main.SetUpSecondaryWindow(this);
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("User-databases"));
  setFixedSize(Px(4110 - 120), Px(3120 - 450));

  Shape3 = new QFrame(this);
  Shape3->setGeometry(TwipRect(0, 0, 4095, 3375));
  Shape3->setStyleSheet(QStringLiteral("background: #008080;"));
  auto* line = new QFrame(this);  // Line1 along the top edge
  line->setGeometry(0, 0, Px(6120), 1);
  line->setStyleSheet(QStringLiteral("background: #004040;"));

  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(12);
  Combo2 = new QComboBox(this);
  Combo2->setGeometry(TwipRect(600, 240, 2895, 420));
  Combo2->setFont(arial);
  connect(Combo2, &QComboBox::activated, this, [this](int index) { Combo2_Click(index); });

  Image3 = new QLabel(this);
  Image3->setGeometry(TwipRect(3600, 240, 345, 345));
  Image3->setPixmap(FloppyDisk(Image3->size()));
  Image3->setCursor(Qt::PointingHandCursor);
  Image3->setToolTip(QStringLiteral("Save"));
  OnClick(Image3, [this] { Image3_Click(2); });

  for (int i = 0; i < 2; ++i) {
    Text1[i] = new QLineEdit(this);
    Text1[i]->setObjectName(QStringLiteral("Form2_Text1_%1").arg(i));
    Text1[i]->setGeometry(TwipRect(600, i == 0 ? 840 : 1320, 3255, 360));
    Text1[i]->setFont(arial);
    Text1[i]->installEventFilter(this);
    Image1[i] = new QLabel(this);
    Image1[i]->setGeometry(TwipRect(120, 960, 240, 165));
    Image1[i]->setPixmap(i == 0 ? UnitedKingdomFlag(kFlag) : FinlandFlag(kFlag));
    Image1[i]->hide();
    Image6[i] = new QLabel(this);
    Image6[i]->setGeometry(TwipRect(120, 1440, 240, 165));
    Image6[i]->setPixmap(i == 0 ? UnitedKingdomFlag(kFlag) : FinlandFlag(kFlag));
    Image6[i]->hide();
  }
  Text1[0]->setPlaceholderText(QStringLiteral("..."));
  Text1[1]->setPlaceholderText(QStringLiteral("..."));

  Shape1 = new QFrame(this);
  Shape1->setGeometry(TwipRect(120, 1740, 3735, 660));
  Shape1->setStyleSheet(QStringLiteral("background: white;"));
  const std::array<QRect, 6> option_places = {
      TwipRect(240, 1800, 1455, 255),  TwipRect(240, 2040, 1455, 255),
      TwipRect(1680, 1800, 1125, 255), TwipRect(1680, 2040, 1125, 255),
      TwipRect(3000, 1800, 645, 255),  TwipRect(3000, 2040, 645, 255)};
  for (int i = 0; i < 6; ++i) {
    Option1[i] = new QRadioButton(this);
    Option1[i]->setGeometry(option_places[i]);
    Option1[i]->setStyleSheet(QStringLiteral("background: white;"));
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  }
  Option1[4]->setText(QStringLiteral("#4"));
  Option1[5]->setText(QStringLiteral("#8"));

  Shape2 = new QFrame(this);
  Shape2->setGeometry(TwipRect(120, 2600 - 40, 3735, 375));
  Shape2->setStyleSheet(QStringLiteral("background: white;"));
  for (int i = 0; i < 2; ++i) {
    Check1[i] = new QCheckBox(this);
    Check1[i]->setGeometry(TwipRect(i == 0 ? 180 : 1980, 2620, 1800, 300));
    Check1[i]->setStyleSheet(QStringLiteral("color: #404040; background: white; font-size: 8pt;"));
  }
  Form_Load();
}

void Form2::Form_Load() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
  }
  Check1[0]->setChecked(true);
  Check1[1]->setChecked(true);
}

void Form2::Form_Activate() {
  main_.ProcessPendingInput();
  setFixedHeight(Px(3645 - 450));
  // While a translation runs its unknown words are still being gathered.
  if (main_.Busy()) return;
  // Opening the window starts afresh. Coming back to it (after one of its
  // own message boxes, or from the main window) keeps what the user typed,
  // the list and the class; only words of a newer translation replace the
  // list.
  const bool opening = FirstActivationSinceShow();
  if (opening) Combo2->clear();
  english_source_ = main_.Menu_6[1]->isChecked();
  const QString english_finnish = main_.Menu_6[1]->text();
  const QString finnish_english = main_.Menu_6[2]->text();
  Check1[0]->setText(english_source_ ? english_finnish : finnish_english);
  Check1[1]->setText(english_source_ ? finnish_english : english_finnish);
  Image1[0]->setVisible(english_source_);
  Image6[1]->setVisible(english_source_);
  Image1[1]->setVisible(!english_source_);
  Image6[0]->setVisible(!english_source_);
  if (main_.Combo1->count() > 0) {
    Combo2->clear();
    for (int i = 0; i < main_.Combo1->count(); ++i) Combo2->addItem(main_.Combo1->itemText(i));
    Combo2->setCurrentIndex(0);
  }
  for (auto* field : Text1) {
    if (opening) field->clear();
    field->show();
  }
  main_.ProcessPendingInput();
  main_.Combo1->clear();
  const bool english = main_.EnglishInterfaceShown();
  for (int i = 0; i < 4; ++i) Option1[i]->setText(InterfaceText(main_.state(), 77 + i, english));
  LayOutOptions();
  if (!opening) return;
  Option1[0]->setChecked(true);
  Option1_Click(0);
}

// The class options stand in three columns of two. A column is as wide as
// its longer caption in bold (the chosen option is shown bold), at least as
// wide as the design gives; the frames and the window widen with them.
void Form2::LayOutOptions() {
  constexpr std::array<int, 3> kDesignLeft = {240, 1680, 3000};
  constexpr std::array<int, 3> kDesignWidth = {1455, 1125, 645};
  int left = Px(kDesignLeft[0]);
  int right = 0;
  for (int column = 0; column < 3; ++column) {
    left = std::max(left, Px(kDesignLeft[column]));
    int width = Px(kDesignWidth[column]);
    for (int row = 0; row < 2; ++row) {
      QRadioButton* option = Option1[column * 2 + row];
      const QFont normal = option->font();
      QFont bold = normal;
      bold.setBold(true);
      option->setFont(bold);
      width = std::max(width, option->sizeHint().width());
      option->setFont(normal);
    }
    for (int row = 0; row < 2; ++row) {
      Option1[column * 2 + row]->setGeometry(left, Px(row == 0 ? 1800 : 2040), width, Px(255));
    }
    right = left + width;
    left = right + Px(60);
  }
  const int frame_width = std::max(Px(3735), right + Px(90) - Shape1->x());
  Shape1->resize(frame_width, Shape1->height());
  Shape2->resize(frame_width, Shape2->height());
  setFixedWidth(std::max(Px(4110 - 120), Shape1->x() + frame_width + Px(120)));
  Shape3->resize(width(), Shape3->height());
}

void Form2::ClearWordList() { Combo2->clear(); }

void Form2::Combo2_Click(int index) {
  const QString word = Combo2->itemText(index);
  Text1[0]->setText(word);
  Text1[1]->setText(word);
}

void Form2::Option1_Click(int index) {
  for (int i = 0; i < 6; ++i) {
    QFont font = Option1[i]->font();
    font.setBold(i == index);
    Option1[i]->setFont(font);
  }
}

void Form2::Image3_Click(int /*index*/) {
  if (main_.Busy()) return;
  const bool english = main_.EnglishInterfaceShown();
  const std::u16string source = U16(Text1[0]->text());
  const std::u16string target = U16(Text1[1]->text());
  const EntryProblem problem = CheckUserEntry(source, target);
  if (problem != EntryProblem::None) {
    ShowMessage(this, SaveMessage(problem, english), MessageKind::Information, english);
    return;
  }
  const bool mirrored = Check1[1]->isChecked();
  if ((Check1[0]->isChecked() && LosesTextAfterComma(target)) ||
      (mirrored && LosesTextAfterComma(source))) {
    const QString warning =
        english
            ? QStringLiteral(
                  "Only the text before the first comma is used as the translation. Save anyway?")
            : QStringLiteral(
                  "Käännöksenä käytetään vain ensimmäistä pilkkua edeltävää tekstiä. "
                  "Tallennetaanko silti?");
    if (ShowMessage(this, warning, MessageKind::Question, english) != MessageAnswer::Yes) return;
  }
  char16_t digit = u'9';
  for (int i = 0; i < 6; ++i) {
    if (Option1[i]->isChecked()) digit = kOptionDigits[i];
  }
  UserEntry entry;
  entry.source = source;
  entry.target = target;
  entry.digit = ChooseClassDigit(source, digit);
  entry.english_source = english_source_;
  entry.write_source_database = Check1[0]->isChecked();
  entry.write_other_database = mirrored;
  main_.state().UserDatabaseName = english_source_ ? u"English.oma" : u"Finnish.oma";
  // No file stays open across a save, the word file of the last search
  // included.
  CloseDataFiles(main_.state());
  const SaveResult result = AppendUserEntry(main_.folders().user, entry);
  if (!result.ok()) {
    ShowMessage(this, SaveFailureMessage(result, english), MessageKind::Warning, english);
    return;
  }
  Text1[0]->clear();
  Text1[1]->clear();
  Text1[0]->setFocus();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 2; ++i) {
    if (watched == Text1[i] && key_presses_.Track(watched, event)) {
      Text1_KeyUp(i, static_cast<QKeyEvent*>(event)->key());
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Form2::Text1_KeyUp(int /*index*/, int key) {
  if (key == Qt::Key_Escape) {
    hide();
    main_.Text1[main_.FocusedBoxIndex]->setFocus();
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Text1[0]->setFocus();
  }
}

}  // namespace kelvor::app
