#include "app/form1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>

#include "app/form13.h"
#include "app/form2.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/interface_texts.h"
#include "app/message_box.h"
#include "app/pictures.h"
#include "app/speech.h"
#include "app/text_bridge.h"
#include "app/twips.h"
#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/translate.h"
#include "lexicon/files.h"

namespace kelvor::app {

namespace {

// The window title, kept as the character codes of its letters.
constexpr const char* kTitleCodes =
    "75#101#108#118#111#114#32#84#111#108#109#101#110#32#45#32#69#110#103#108#105#115#104#45#70#"
    "105#"
    "110#110#105#115#104#45#69#110#103#108#105#115#104#32#116#114#97#110#115#108#97#116#111#114#";

QString DecodeTitle(const char* codes) {
  QString title;
  for (const QString& number : QString::fromLatin1(codes).split(u'#', Qt::SkipEmptyParts)) {
    title += QString(Cp1252ToChar(static_cast<unsigned char>(number.toInt())));
  }
  return title;
}

QFont ArialFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A pane lays out a line with no blank in time that grows with the square of
// its length when it wraps at word boundaries (100 KB: about two seconds,
// 1.6 MB: minutes, the window frozen before anything runs); wrapping anywhere
// takes time in proportion to it. So a pane that holds a run of more than
// kLongRun characters without a blank wraps anywhere, and goes back to word
// boundaries when its whole text is replaced by text without such a run. The
// wrap is chosen when the text changes, before the pane lays it out.
constexpr int kLongRun = 2000;

bool HasLongRunWithoutBlank(const QString& text) {
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kLongRun) return true;
  }
  return false;
}

void WrapLongLinesAnywhere(QPlainTextEdit* pane) {
  QObject::connect(pane->document(), &QTextDocument::contentsChange, pane, [pane](int from, int, int added) {
    const QTextDocument* document = pane->document();
    bool long_run = false;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= from + added;
         block = block.next()) {
      if (HasLongRunWithoutBlank(block.text())) {
        long_run = true;
        break;
      }
    }
    const bool whole_text = from == 0 && added >= document->characterCount() - 1;
    if (long_run && pane->wordWrapMode() != QTextOption::WrapAnywhere) {
      pane->setWordWrapMode(QTextOption::WrapAnywhere);
    } else if (!long_run && whole_text && pane->wordWrapMode() == QTextOption::WrapAnywhere) {
      pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
  });
}

bool OnlyControl(Qt::KeyboardModifiers modifiers) {
  return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

const QSize kFlagSize(Px(240), Px(165));

}  // namespace

// ----- Runs ---------------------------------------------------------------------

Form1::RunScope::RunScope(Form1& form) : form_(form) {
  // The window's own guard; the driver marks its runs active itself.
  if (form_.run_depth_++ == 0) {
    form_.state_.TranslationRunning = 1;
    form_.SetPanesReadOnly(true);
  }
}

Form1::RunScope::~RunScope() {
  if (--form_.run_depth_ == 0) {
    form_.ApplyPendingSelections();
    form_.state_.TranslationRunning = 0;
    form_.SetPanesReadOnly(false);
    if (form_.exit_after_run_) form_.EndProgram();
  }
}

void Form1::SetPanesReadOnly(bool read_only) {
  for (auto* pane : Text1) {
    if (pane != nullptr) pane->setReadOnly(read_only);
  }
}

void Form1::SetDictionarySearchDirection(int english_source) {
  dictionary_direction_ = english_source;
}

// ----- Construction -------------------------------------------------------------

Form1::Form1(Folders folders, EngineCalls engine)
    : folders_(std::move(folders)), engine_(std::move(engine)) {
  state_.host = this;
  setWindowIcon(QIcon(ProgramIcon(32)));
  // The title as it is: window managers place it themselves, so no blanks
  // in front to centre it.
  setWindowTitle(QStringLiteral("(") + DecodeTitle(kTitleCodes) + QStringLiteral(")"));
  BuildControls();
  BuildMenus();
  form13_ = new Form13(*this);
  form2_ = new Form2(*this);
  form3_ = new Form3(*this);
  form4_ = new Form4(*this);
  speech_ = new SpeechVoice(this);
  connect(speech_, &SpeechVoice::Failed, this,
          [this](SpeechProblem problem) { ReportSpeechProblem(problem); });
  // The hourglass stays until the end of the first activation.
  setCursor(Qt::WaitCursor);
  Form_Load();
}

Form1::~Form1() {
  delete form13_;
  delete form2_;
  delete form3_;
  delete form4_;
}

void Form1::BuildControls() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("Form1Central"));
  central->setAutoFillBackground(true);
  QPalette palette = central->palette();
  palette.setColor(QPalette::Window, QColor(240, 240, 240));
  central->setPalette(palette);
  setCentralWidget(central);

  Image8 = new QLabel(central);
  Image8->setScaledContents(true);
  Image8->setGeometry(0, 0, 800, Px(2550));

  Shape3 = new QFrame(central);
  Shape3->setAutoFillBackground(true);
  QPalette white = Shape3->palette();
  white.setColor(QPalette::Window, Qt::white);
  Shape3->setPalette(white);

  Label2[0] = new QLabel(QStringLiteral("Kelvor Tolmen"), central);
  Label2[0]->setFont(ArialFont(20, true));
  Label2[0]->setStyleSheet(QStringLiteral("color: white;"));
  Label2[0]->setGeometry(0, 0, Px(4500), Px(520));
  Label2[1] = new QLabel(QStringLiteral("December 2026"), central);
  Label2[1]->setFont(ArialFont(9));
  Label2[1]->setStyleSheet(QStringLiteral("color: #e0f4f4;"));
  Label2[1]->setGeometry(0, Px(560), Px(3000), Px(300));

  Image1[0] = new QLabel(central);
  Image1[0]->setPixmap(UnitedKingdomFlag(kFlagSize));
  Image1[0]->setGeometry(Px(480), Px(600), kFlagSize.width(), kFlagSize.height());
  Image1[1] = new QLabel(central);
  Image1[1]->setPixmap(FinlandFlag(kFlagSize));
  Image1[1]->setGeometry(Px(360), Px(180), kFlagSize.width(), kFlagSize.height());
  Label3[1] = new QLabel(QStringLiteral("FINNSH"), central);
  Label3[1]->setGeometry(Px(960), Px(580), Px(1800), Px(240));
  Label3[0] = new QLabel(QStringLiteral("ENGLISH"), central);
  Label3[0]->setGeometry(Px(840), Px(120), Px(1800), Px(240));
  for (int i = 0; i < 2; ++i) {
    Label3[i]->setFont(ArialFont(8, true));
    Label3[i]->setStyleSheet(QStringLiteral("color: white;"));
    Label3[i]->setCursor(ProgramCursor());
    Image1[i]->setCursor(ProgramCursor());
    OnClick(Image1[i], [this, i] { Image1_Click(i); });
    OnClick(Label3[i], [this, i] { Label3_Click(i); });
  }

  const std::array<const char*, 2> switch_captions = {"In English", "Suomeksi"};
  for (int i = 0; i < 2; ++i) {
    Label8[i] = new QLabel(QString::fromUtf8(switch_captions[i]), central);
    Label8[i]->setFont(ArialFont(9, true));
    Label8[i]->setStyleSheet(QStringLiteral("color: white;"));
    Label8[i]->setGeometry(0, Px(120), Px(1300), Px(300));
    Label8[i]->setCursor(ProgramCursor());
    OnClick(Label8[i], [this, i] { Label8_Click(i); });
    Image4[i] = new QLabel(central);
    Image4[i]->setPixmap(i == 0 ? UnitedKingdomFlag(QSize(Px(300), Px(200)))
                                : FinlandFlag(QSize(Px(300), Px(200))));
    Image4[i]->setGeometry(0, Px(160), Px(300), Px(200));
    Image4[i]->setCursor(ProgramCursor());
    OnClick(Image4[i], [this, i] { Image4_Click(i); });
  }

  Label4 = new QLabel(QStringLiteral("Speak English?"), central);
  Label4->setFont(ArialFont(9, true));
  Label4->setAlignment(Qt::AlignCenter);
  Label4->setStyleSheet(QStringLiteral(
      "color: white; background: rgba(0, 70, 90, 170); border-radius: 4px; padding: 1px 6px;"));
  Label4->setGeometry(0, Px(2160), Px(2000), Px(300));
  Label4->setCursor(ProgramCursor());
  Label4->hide();
  new MouseUpFilter(Label4, [this](Qt::MouseButton) { Label4_MouseUp(); });

  const std::array<const char*, 9> design_captions = {"Clear",      "Print",     "Find",
                                                      "Dictionary", "Translate", "Own database",
                                                      "Help",       "Print",     "Clear"};
  for (int k = 0; k < 9; ++k) {
    Label1[k] = new QLabel(QString::fromUtf8(design_captions[k]), central);
    Label1[k]->setObjectName(QStringLiteral("Label1_%1").arg(k));
    Label1[k]->setAlignment(Qt::AlignCenter);
    Label1[k]->setCursor(ProgramCursor());
    OnClick(Label1[k], [this, k] { Label1_Click(k); });
  }

  for (int i = 0; i < 2; ++i) {
    Text1[i] = new QPlainTextEdit(central);
    Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    Text1[i]->setFont(ArialFont(12));
    Text1[i]->setFrameShape(QFrame::NoFrame);
    Text1[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1[i]->installEventFilter(this);
    Text1[i]->viewport()->installEventFilter(this);
    Text1[i]->setGeometry(Px(240), Px(3000), 300, 300);
    WrapLongLinesAnywhere(Text1[i]);
  }

  for (int i = 0; i < 2; ++i) {
    auto* notice = new QLabel(central);
    notice->setFont(ArialFont(14.25, true));
    notice->setAlignment(Qt::AlignCenter);
    notice->setStyleSheet(QStringLiteral("color: #00008b; background: white;"));
    notice->setGeometry(0, 0, Px(5000), Px(450));
    notice->hide();
    Text2[i] = notice;
  }
  for (int i = 2; i < 4; ++i) {
    auto* notice = new QLabel(
        QStringLiteral("Kelvor Tolmen\nCopyright \u00a9 2024\u20132026.\nAll rights reserved."),
        central);
    notice->setFont(ArialFont(9.75));
    notice->setAlignment(Qt::AlignCenter);
    notice->setStyleSheet(QStringLiteral("background: white;"));
    notice->setGeometry(0, 0, Px(5000), Px(900));
    notice->hide();
    Text2[i] = notice;
  }

  // The copyright line runs the window's full width below the unknown-words
  // box and overlaps its lower part: made first, it lies under the box, so
  // the whole box takes the mouse.
  Label7 = new QLabel(central);
  Label7->setFont(ArialFont(8));
  Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label7->setText(QStringLiteral(
      "Copyright \u00a9 2024\u20132026 Kelvor Tolmen: program files and databases   "));

  Combo1 = new QComboBox(central);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setFont(ArialFont(12));
  Combo1->setEditable(false);
  Combo1->setGeometry(Px(240), 0, Px(3600), Px(360));
  Combo1->installEventFilter(this);
}

void Form1::BuildMenus() {
  Menu_Title[1] = menuBar()->addMenu(QStringLiteral("&File"));
  Menu_1[1] = Menu_Title[1]->addAction(QStringLiteral("Open"));
  connect(Menu_1[1], &QAction::triggered, this, [this] { Menu_1_Click(1); });

  Menu_Title[2] = menuBar()->addMenu(QStringLiteral("&Edit"));
  const std::array<const char*, 6> edit = {"", "Cut", "Copy", "Paste", "-", "Select all .."};
  for (int i = 1; i <= 5; ++i) {
    if (i == 4) {
      Menu_2[i] = Menu_Title[2]->addSeparator();
      continue;
    }
    Menu_2[i] = Menu_Title[2]->addAction(QString::fromUtf8(edit[i]));
    connect(Menu_2[i], &QAction::triggered, this, [this, i] { Menu_2_Click(i); });
  }
  Menu_2[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  Menu_2[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  Menu_2[5]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

  Menu_Title[4] = menuBar()->addMenu(QStringLiteral("&Source"));
  for (int i = 1; i <= 2; ++i) {
    Menu_6[i] = Menu_Title[4]->addAction(i == 1 ? QStringLiteral("English > Finnish")
                                                : QStringLiteral("Finnish > English"));
    Menu_6[i]->setCheckable(true);
    connect(Menu_6[i], &QAction::triggered, this, [this, i](bool checked) {
      // The toggle sets both marks itself; a refused click keeps the old one.
      if (Busy()) {
        Menu_6[i]->setChecked(!checked);
        return;
      }
      Menu_6_Click(i);
    });
  }
  Menu_6[2]->setChecked(true);
}

// ----- Start-up and shutdown -----------------------------------------------------

void Form1::Form_Load() {
  QDir().mkpath(QString::fromStdString(folders_.user));
  QDir::setCurrent(QString::fromStdString(folders_.program));
  SetDataFolders(state_, folders_.program, folders_.user);
  ProcessPendingInput();
  state_.InterfaceTexts.assign(1501, std::u16string());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    form3_->move(area.width() / 2 - form3_->width() / 2, area.height() / 2 - form3_->height() / 2);
  }
  ProcessPendingInput();
  state_.SearchBuffer.assign(2, std::u16string());
  SetStartingLook();
}

// The look of the first activation, set before the window is first shown so
// that the design-time captions never appear: the labels' font, the
// interface-language switch, the interface texts and the window's size.
void Form1::SetStartingLook() {
  for (auto* label : Label1) label->setFont(ArialFont(8, true));
  Label8[0]->show();
  Image1[1]->show();
  Image4[0]->show();
  Label8[1]->hide();
  Image4[1]->hide();
  state_.DirectionCode = u"Kelvor_SE";
  starting_problems_ = engine_.LoadInterfaceTexts(state_).problems;
  ApplyInterfaceTexts();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + Px(1), area.top() + Px(1));
    resize(area.width() - Px(500), area.height() - Px(500) - Px(765));
  }
}

void Form1::Form_Activate() {
  if (first_activation_running_) return;
  ++ActivationCount;
  if (ActivationCount == 1) {
    first_activation_running_ = true;
    // The start-up look and texts are in place since the window was built.
    std::vector<std::string> problems = starting_problems_;
    CloseDataFiles(state_);
    ProcessPendingInput();
    Menu_6[1]->setChecked(false);
    Menu_6[2]->setChecked(true);
    ProcessPendingInput();
    engine_.InitWordLists(state_);
    ProcessPendingInput();
    ProcessPendingInput();
    Text1[0]->setFocus();
    ProcessPendingInput();
    ProcessPendingInput();
    if (state_.FinnishBlockIndex.empty()) {
      const bool english = EnglishInterfaceShown();
      static_cast<QLabel*>(Text2[0])->setText(LoadingNotice(english));
      static_cast<QLabel*>(Text2[1])->setText(LoadingNotice(english));
      for (auto* notice : Text2) {
        notice->show();
        notice->raise();
      }
      for (const auto& p : engine_.LoadDictionaries(state_).problems) problems.push_back(p);
      for (auto* notice : Text2) notice->hide();
      QFont italic = Text1[0]->font();
      italic.setItalic(true);
      Text1[0]->setFont(italic);
      Text1[0]->setPlainText(StartPrompt(english));
    }
    ProcessPendingInput();
    first_activation_running_ = false;
    ReportLoadProblems(problems);
    if (exit_after_run_) {
      EndProgram();
      return;
    }
  }
  // Every activation. A run still going on keeps its word file open.
  RaiseSecondaryWindows();
  ProcessPendingInput();
  unsetCursor();
  if (!Busy()) CloseDataFiles(state_);
}

void Form1::ReportLoadProblems(const std::vector<std::string>& problems) {
  load_problems_ = problems;
  if (problems.empty()) return;
  QString text =
      EnglishInterfaceShown()
          ? QStringLiteral("Some data files could not be read. The program runs without them:\n")
          : QStringLiteral("Kaikkia tiedostoja ei voitu lukea. Ohjelma toimii ilman niitä:\n");
  for (const auto& p : problems)
    text += QStringLiteral("\n") + LoadProblemText(p, EnglishInterfaceShown());
  ShowMessage(this, text, MessageKind::Warning, EnglishInterfaceShown());
}

void Form1::Exit_Program() {
  const QString question = InterfaceText(state_, 70, EnglishInterfaceShown());
  if (ShowMessage(this, question, MessageKind::Question, EnglishInterfaceShown()) ==
      MessageAnswer::Yes) {
    if (Busy()) {
      state_.StopRequested = 1;
      exit_after_run_ = true;
      return;
    }
    EndProgram();
  }
}

void Form1::EndProgram() {
  if (ended_) return;
  ending_ = true;
  ended_ = true;
  for (QWidget* window : std::initializer_list<QWidget*>{form13_, form2_, form3_, form4_})
    window->hide();
  close();
  QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent* event) {
  if (ending_) {
    event->accept();
    return;
  }
  event->ignore();
  // Closing while a run goes on first interrupts it; the program ends when
  // the run has stopped.
  Exit_Program();
}

void Form1::Interrupt_Translation() {
  const QString question = InterfaceText(state_, 82, EnglishInterfaceShown());
  if (ShowMessage(this, question, MessageKind::Question, EnglishInterfaceShown()) ==
      MessageAnswer::Yes) {
    state_.StopRequested = 1;
    state_.TranslationRunning = 0;
  }
}

void Form1::Menu_1_Click(int index) {
  if (index == 1 && !Busy()) Exit_Program();
}

void Form1::Combo1_KeyUp(int key) {
  if (key == Qt::Key_Escape) Exit_Program();
}

// ----- Action labels and translating ---------------------------------------------

bool Form1::PaneBlank(int index) const { return Trim(FromQt(Text1[index]->toPlainText())).empty(); }

void Form1::ShowDictionaryHeading() {
  form13_->SetHeading(SynonymHeading(EnglishInterfaceShown()));
}

void Form1::Label1_Click(int index) {
  if (Busy()) return;
  switch (index) {
    case 0:
      Text1[0]->clear();
      Text1[0]->setFocus();
      break;
    case 3:
      ShowDictionaryHeading();
      ToggleWindow(form13_);
      break;
    case 4:
      Translate(false);
      break;
    case 5:
      ShowInFront(form2_);
      break;
    case 6:
      ToggleWindow(form3_);
      break;
    case 8:
      Text1[1]->clear();
      Text1[0]->setFocus();
      break;
    default:
      break;
  }
}

void Form1::Translate(bool extra_pump) {
  if (Busy()) return;
  RunScope run(*this);
  state_.InputText.clear();
  state_.WordPickMode = 0;
  state_.StopRequested = 0;
  ProcessPendingInput();
  if (PaneBlank(0) && PaneBlank(1)) return;
  if (state_.SourceLetter() == state_.TargetLetter()) return;
  CloseDataFiles(state_);
  if (state_.WordPickMode == 0 && !PaneBlank(0) && !PaneBlank(1)) {
    const bool english = EnglishInterfaceShown();
    ShowMessage(this, InterfaceText(state_, 71, english), MessageKind::Information, english);
    return;
  }
  state_.SourceBoxIndex = PaneBlank(0) ? 1 : 0;
  state_.TargetBoxIndex = 1 - state_.SourceBoxIndex;
  ProcessPendingInput();
  // The engine reads the cleaned text; the pane keeps what the user typed.
  // Written back, the cleaning took the user's own commas after a bracket,
  // double blanks and closing quotes out of the source pane.
  state_.InputText = PrepareSourceText(state_, PaneText(state_.SourceBoxIndex));
  // An interrupt (or a close) answered while the run was being set up stops
  // it here: the engine's own set-up clears the request.
  if (state_.StopRequested > 0) return;
  user_database_ = UserDatabaseReport{};
  engine_.TranslateText(state_);
  if (extra_pump) ProcessPendingInput();
  engine_.WriteTranslation(state_);
  ProcessPendingInput();
  state_.TranslationRunning = 0;
  ReportUserDatabase();
  // A sentence left untranslated is never passed over in silence.
  const auto kept = static_cast<int>(SentencesKeptAsTyped(state_).size());
  if (kept > 0) {
    const bool english = EnglishInterfaceShown();
    ShowMessage(this, KeptSentencesText(kept, english), MessageKind::Information, english);
  }
}

// ----- The secondary windows ---------------------------------------------------

// The dictionary, user-database, help and find-and-replace windows belong to
// the main window: the window manager keeps them above it, and every
// activation of the main window raises them again for window managers that
// do not.
void Form1::SetUpSecondaryWindow(QWidget* window) {
  window->setParent(this, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
}

void Form1::RaiseSecondaryWindows() {
  for (QWidget* window : std::initializer_list<QWidget*>{form13_, form2_, form3_, form4_}) {
    if (window != nullptr && window->isVisible() && !window->isMinimized()) window->raise();
  }
}

void Form1::ShowInFront(QWidget* window) {
  if (window->isMinimized()) {
    window->showNormal();
  } else {
    window->show();
  }
  window->raise();
  window->activateWindow();
}

// A window in view is hidden; a hidden or minimised one is brought to the
// front, so one click always does what the user sees.
void Form1::ToggleWindow(QWidget* window) {
  if (window->isVisible() && !window->isMinimized()) {
    window->hide();
  } else {
    ShowInFront(window);
  }
}

// ----- Pane keys, mouse and focus ------------------------------------------------

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 2; ++i) {
    if (watched == Text1[i]) {
      const std::optional<Qt::KeyboardModifiers> released = key_presses_.Track(watched, event);
      switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
          auto* key = static_cast<QKeyEvent*>(event);
          const bool command =
              OnlyControl(key->modifiers()) &&
              (key->key() == Qt::Key_K || key->key() == Qt::Key_D || key->key() == Qt::Key_E ||
               key->key() == Qt::Key_F || key->key() == Qt::Key_O || key->key() == Qt::Key_T);
          if (command) {
            event->accept();
            return true;  // the command runs when the key is released
          }
          if (event->type() == QEvent::KeyPress) Text1_KeyDown(i);
          return false;
        }
        case QEvent::KeyRelease:
          if (released) Text1_KeyUp(i, static_cast<QKeyEvent*>(event)->key(), *released);
          return false;
        case QEvent::FocusIn:
          Text1_GotFocus(i);
          return false;
        default:
          return false;
      }
    }
    if (watched == Text1[i]->viewport()) {
      switch (event->type()) {
        case QEvent::MouseButtonPress:
          Text1_MouseDown(i);
          return false;
        case QEvent::MouseButtonRelease:
          Text1_MouseUp(i);
          return false;
        case QEvent::MouseButtonDblClick:
          // The pane selects the word first; the pick reads that selection.
          QTimer::singleShot(0, this, [this, i] { Text1_DblClick(i); });
          return false;
        default:
          return false;
      }
    }
  }
  if (watched == Combo1 && key_presses_.Track(watched, event)) {
    Combo1_KeyUp(static_cast<QKeyEvent*>(event)->key());
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form1::Text1_KeyUp(int /*index*/, int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Escape) {
    if (run_depth_ > 0 || state_.TranslationRunning > 0) {
      Interrupt_Translation();
    } else {
      Exit_Program();
    }
    return;
  }
  if (!OnlyControl(modifiers) || Busy()) return;
  switch (key) {
    case Qt::Key_K:
      Image1_Click(1);
      break;
    case Qt::Key_D:
      ShowDictionaryHeading();
      ShowInFront(form13_);
      break;
    case Qt::Key_E:
      Text1[0]->clear();
      Text1[1]->clear();
      Text1[0]->setFocus();
      break;
    case Qt::Key_F:
      ShowInFront(form4_);
      form4_->FocusSearchField();
      break;
    case Qt::Key_O:
      ShowInFront(form2_);
      break;
    case Qt::Key_T:
      Translate(true);
      break;
    default:
      break;
  }
}

void Form1::Text1_KeyDown(int /*index*/) {
  if (Busy()) return;
  const QString text = Text1[0]->toPlainText();
  if (text == kFinnishPrompt || text == kEnglishPrompt) {
    Text1[0]->clear();
    QFont font = Text1[0]->font();
    font.setItalic(false);
    Text1[0]->setFont(font);
  }
}

void Form1::Text1_MouseDown(int index) {
  ProcessPendingInput();
  FocusedBoxIndex = index;
  // A press in a pane also removes the start-up prompt.
  Text1_KeyDown(index);
}

void Form1::Text1_GotFocus(int index) { FocusedBoxIndex = index; }

void Form1::Text1_MouseUp(int index) {
  if (Busy()) return;
  std::u16string reverse;
  if (Menu_6[2]->isChecked()) {
    state_.DirectionCode = u"KELVOR_SE";
    reverse = u"KELVOR_ES";
  }
  if (Menu_6[1]->isChecked()) {
    state_.DirectionCode = u"KELVOR_ES";
    reverse = u"KELVOR_SE";
  }
  if (index == state_.SourceBoxIndex || reverse.empty()) return;
  state_.DirectionCode = reverse;
}

// Characters below "A" separate words: control characters, blanks,
// punctuation, digits and the marks up to "@".
static bool IsWordSeparator(QChar c) { return c.unicode() < u'A'; }

void Form1::Text1_DblClick(int index) {
  if (Busy()) return;
  form13_->SetHeading(SynonymHeading(EnglishInterfaceShown()));
  const QString text = Text1[index]->toPlainText();
  const int caret = Text1[index]->textCursor().selectionStart();
  int start = 1;
  for (int i = std::min<int>(caret, static_cast<int>(text.size())); i >= 1; --i) {
    if (IsWordSeparator(text[i - 1])) {
      start = i + 1;
      break;
    }
  }
  int end = static_cast<int>(text.size()) + 1;
  for (int i = start; i <= text.size(); ++i) {
    if (IsWordSeparator(text[i - 1])) {
      end = i;
      break;
    }
  }
  const QString word = text.mid(start - 1, end - start);
  state_.WordPickMode = 9;
  QGuiApplication::clipboard()->clear();
  QGuiApplication::clipboard()->setText(word);
  form13_->SetSearchText(word);
  ShowInFront(form13_);
}

// ----- Direction and interface language ------------------------------------------

void Form1::Image1_Click(int /*index*/) {
  if (Busy()) return;
  const QPoint p0 = Image1[0]->pos();
  const QPoint p1 = Image1[1]->pos();
  Image1[1]->move(p0);
  Image1[0]->move(p1);
  const bool to_english_source = p0.y() >= p1.y();
  Menu_6[1]->setChecked(to_english_source);
  Menu_6[2]->setChecked(!to_english_source);
  const std::u16string letters = to_english_source ? u"ES" : u"SE";
  if (state_.DirectionCode.size() < 9) state_.DirectionCode.resize(9, u'_');
  state_.DirectionCode.replace(7, 2, letters);
  Label3[1]->move(Image1[0]->x() + Px(400), Image1[0]->y());
  Label3[0]->move(Image1[1]->x() + Px(400), Image1[1]->y());
}

void Form1::Label3_Click(int index) { Image1_Click(index); }

void Form1::Menu_6_Click(int index) { Image1_Click(index == 1 ? 0 : 1); }

bool Form1::EnglishInterfaceShown() const { return !Image4[1]->isHidden(); }

void Form1::Label8_Click(int index) {
  if (Busy()) return;
  Label8[0]->hide();
  Image4[0]->hide();
  Label8[1]->hide();
  Image4[1]->hide();
  if (index == 0) {
    Label8[1]->show();
    Image4[1]->show();
  } else {
    Label8[0]->show();
    Image4[0]->show();
  }
  const LoadStatus status = engine_.LoadInterfaceTexts(state_);
  ApplyInterfaceTexts();
  (void)status;  // a missing resource file was reported at start-up
}

void Form1::Image4_Click(int /*index*/) { Label8_Click(Image4[0]->isHidden() ? 1 : 0); }

void Form1::ApplyInterfaceTexts() {
  const bool english = EnglishInterfaceShown();
  auto text = [&](int slot) { return InterfaceText(state_, slot, english); };
  Menu_Title[1]->setTitle(QStringLiteral("&") + text(1));
  Menu_Title[2]->setTitle(QStringLiteral("&") + text(2));
  Menu_Title[4]->setTitle(QStringLiteral("&") + text(24));
  Menu_1[1]->setText(text(12));
  Menu_2[1]->setText(text(17));
  Menu_2[2]->setText(text(18));
  Menu_2[3]->setText(text(19));
  Menu_2[5]->setText(text(21));
  Combo1->setToolTip(text(195));
  Label3[1]->setText(text(410));
  Label3[0]->setText(text(414));
  const std::array<int, 9> caption_slots = {435, 436, 437, 440, 439, 441, 438, 442, 443};
  for (int k = 0; k < 9; ++k) {
    const QString caption = text(caption_slots[k]);
    Label1[k]->setText(k == 6 ? caption : Q(Upper(U16(caption))));
  }
  if (english) {
    Menu_6[1]->setText(QStringLiteral("Englanti > Suomi"));
    Menu_6[2]->setText(QStringLiteral("Suomi > Englanti"));
  } else {
    Menu_6[1]->setText(QStringLiteral("English > Finnish"));
    Menu_6[2]->setText(QStringLiteral("Finnish > English"));
  }
  Menu_6[2]->setChecked(true);
  SetMinimumSize();
}

// The smallest window at which the layout holds with the present captions:
// every shown action label is wide enough for its caption with some room
// between neighbours; the product name stays clear of the flags' language
// labels on its left and of the help label on its right; the panes keep some
// height. The layout works in the outer window's twips; the minimum is set on
// the client area, so the caption and menu bar are taken off.
void Form1::SetMinimumSize() {
  constexpr int kRoom = 150;       // between two captions
  constexpr int kFrame = 765;      // caption and menu bar
  constexpr int kPaneHeight = 1500;
  int widest_action = 0;
  for (int k : {0, 3, 4, 5, 8}) {
    widest_action = std::max(widest_action, Twips(Label1[k]->sizeHint().width()));
  }
  // step - 20 >= caption + room, with step = W / 9 - 30.
  int width = 9 * (widest_action + kRoom + 20 + 30 + 1);
  int language_labels = 0;
  for (auto* label : Label3) {
    language_labels = std::max(language_labels, label->x() + label->sizeHint().width());
  }
  const int name = Twips(Label2[0]->sizeHint().width());
  // Left edge half - 1700 right of the language labels; right edge left of
  // the help label at W - 2300.
  width = std::max(width, 2 * (Twips(language_labels) + kRoom + 1700));
  width = std::max(width, 2 * (name + kRoom + 2300 - 1700));
  centralWidget()->setMinimumSize(Px(width) + 1, Px(kPaneHeight + 4500 - kFrame) + 1);
}

// ----- Edit menu and speech ----------------------------------------------------

void Form1::Menu_2_Click(int index) {
  if (Busy()) return;
  QWidget* focused = QApplication::focusWidget();
  switch (index) {
    case 1:
      if (auto* edit = qobject_cast<QPlainTextEdit*>(focused)) edit->cut();
      if (auto* line = qobject_cast<QLineEdit*>(focused)) line->cut();
      break;
    case 2:
      QGuiApplication::clipboard()->clear();
      QGuiApplication::clipboard()->setText(
          Text1[FocusedBoxIndex]->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                                      u'\n'));
      break;
    case 3:
      if (auto* edit = qobject_cast<QPlainTextEdit*>(focused)) edit->paste();
      if (auto* line = qobject_cast<QLineEdit*>(focused)) line->paste();
      break;
    case 5:
      Text1[FocusedBoxIndex]->selectAll();
      break;
    default:
      break;
  }
}

void Form1::Label4_MouseUp() {
  if (Busy()) return;
  if (Text1[0]->toPlainText().isEmpty() || Text1[1]->toPlainText().isEmpty()) {
    Label4->hide();
    return;
  }
  if (Label4->isHidden()) return;
  ProcessPendingInput();
  const int pane = state_.SpeakBoxIndex == 1 ? 1 : 0;
  if (!speech_->Speak(Text1[pane]->toPlainText())) ReportSpeechProblem(speech_->LastProblem());
}

void Form1::ReportSpeechProblem(SpeechProblem problem) {
  const bool english = EnglishInterfaceShown();
  ShowMessage(this, SpeechProblemText(problem, english), MessageKind::Information, english);
}

// ----- Layout --------------------------------------------------------------------

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void Form1::Form_Resize() {
  if (Text1[0] == nullptr) return;
  // The design measures the outer window; the caption and menu bar take
  // about 765 twips of it.
  const int W = Twips(width());
  const int H = Twips(centralWidget()->height()) + 765;
  const int half = W / 2;
  const int quarter = W / 4;
  const int step = W / 9 - 30;
  Shape3->setGeometry(0, Px(H - 1420), Px(W + 500), Px(1420));
  // The banner runs to the right edge of the client area (the design's
  // W - 400 counted the window's borders too).
  Image8->setGeometry(0, 0, Px(W), Px(2550));
  Image8->setPixmap(Banner(Image8->size()));
  Label4->move(Px(half - 1000), Label4->y());
  for (int k : {1, 2, 7}) Label1[k]->hide();
  Label2[0]->move(Px(half - 1700), 0);
  Label2[1]->move(Label2[0]->x() + Px(700), Label2[1]->y());
  if (H - 4500 > 0 && half - 480 > 0) {
    Text1[0]->setGeometry(Px(240), Px(3000), Px(half - 380), Px(H - 4500));
    Text1[1]->setGeometry(Px(half + 100), Text1[0]->y(), Px(half - 480), Text1[0]->height());
  }
  Combo1->move(Px(240), Px(H - 1320));
  // The copyright line keeps to the window's left edge also when the user
  // moves the window.
  Label7->setGeometry(0, Px(H - 1220), Px(W), Px(300));
  Label7->setStyleSheet(QStringLiteral("color: black;"));
  ProcessPendingInput();
  for (int k = 0; k <= 8; ++k) {
    Label1[k]->setStyleSheet(QStringLiteral("color: rgb(128, 128, 128);"));
    Label1[k]->setGeometry(Px(80 + k * step), Px(2660), std::max(1, Px(step - 20)), Px(300));
  }
  Label1[6]->move(Px(W - 2300), Px(440));
  Label1[6]->setStyleSheet(
      QStringLiteral("color: black; background: rgba(255, 255, 255, 190); border-radius: 3px;"));
  for (auto* label : Label8) label->move(Px(W - 1400), label->y());
  for (auto* image : Image4) image->move(Px(W - 1800), image->y());
  const int h = Twips(Text2[0]->width()) / 2;
  Text2[0]->move(Px(quarter - h), Px(5000));
  Text2[2]->move(Px(quarter - h), Px(5600));
  Text2[1]->move(Px(half + h), Px(5000));
  Text2[3]->move(Px(half + h), Px(5600));
  Text1[0]->setFocus();
}

// ----- Host ------------------------------------------------------------------------

void Form1::ProcessPendingInput() {
  // The engine asks several times a word; while it runs, the pending input
  // is handled at most once every few milliseconds, which keeps the window
  // as responsive and leaves the time to the translation.
  if (state_.RunActive) {
    constexpr qint64 kPumpIntervalNs = 50'000'000;
    if (pump_clock_.isValid() && pump_clock_.nsecsElapsed() < kPumpIntervalNs) return;
    pump_clock_.start();
  }
  ApplyPendingSelections();
  QCoreApplication::processEvents();
}

void Form1::SetRunActive(bool active) {
  if (active) state_.TranslationRunning = 1;
}

void Form1::ClearUnknownWords() {
  if (dictionary_direction_ < 0) Combo1->clear();
}

void Form1::AddUnknownWord(const std::u16string& word) {
  if (dictionary_direction_ < 0) Combo1->addItem(Q(word));
}

void Form1::SelectFirstUnknownWord() {
  if (Combo1->count() > 0) Combo1->setCurrentIndex(0);
}

void Form1::UserDatabaseRead(const UserDatabaseReport& report) { user_database_ = report; }

// A damaged user database is named after the run, once for each outcome:
// the same file read the same way again is not named at every translation.
void Form1::ReportUserDatabase() {
  const bool english = EnglishInterfaceShown();
  const QString text = UserDatabaseProblemText(user_database_, english);
  if (text.isEmpty()) {
    user_database_named_.clear();
    return;
  }
  if (text == user_database_named_) return;
  user_database_named_ = text;
  ShowMessage(this, text, MessageKind::Warning, english);
}

void Form1::ClearUserWordList() {
  if (dictionary_direction_ < 0) form2_->ClearWordList();
}

std::u16string Form1::PaneText(int pane) const {
  if (pane < 0 || pane > 1) return {};
  return FromQt(Text1[pane]->toPlainText());
}

void Form1::SetPaneText(int pane, const std::u16string& text) {
  if (pane < 0 || pane > 1) return;
  Text1[pane]->setPlainText(ToQt(text));
}

void Form1::FocusPane(int pane, long selection_start, long selection_length) {
  if (pane < 0 || pane > 1) return;
  pending_selection_[pane] = {selection_start, selection_length};
  focus_pane_ = pane;
  // A run moves the caret once a sentence: the pane follows it whenever the
  // window handles its input, and once more when the run ends.
  if (!state_.RunActive) ApplyPendingSelections();
}

void Form1::ApplyPendingSelections() {
  if (focus_pane_ < 0) return;
  for (int pane = 0; pane < 2; ++pane) {
    if (!pending_selection_[pane]) continue;
    const auto [selection_start, selection_length] = *pending_selection_[pane];
    pending_selection_[pane].reset();
    QTextCursor cursor = Text1[pane]->textCursor();
    // The document keeps its length: a copy of the text would make a run's
    // caret moves grow with the square of the text.
    const int length = Text1[pane]->document()->characterCount() - 1;
    const int start = static_cast<int>(std::clamp<long>(selection_start, 0, length));
    const int end =
        static_cast<int>(std::clamp<long>(selection_start + selection_length, start, length));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    Text1[pane]->setTextCursor(cursor);
  }
  Text1[focus_pane_]->setFocus();
  focus_pane_ = -1;
}

void Form1::SetSpeakLabelVisible(bool visible) {
  if (dictionary_direction_ < 0) Label4->setVisible(visible);
}

bool Form1::DictionaryWindowVisible() const { return form13_->isVisible(); }

bool Form1::EnglishSourceChecked() const {
  if (dictionary_direction_ >= 0) return dictionary_direction_ == 1;
  return Menu_6[1]->isChecked();
}

bool Form1::EnglishInterface() const { return EnglishInterfaceShown(); }

void Form1::InterfaceTextsLoaded() { ApplyInterfaceTexts(); }

void Form1::LoadingProgress(int phase) {
  switch (phase) {
    case 0:
      Text2[1]->hide();
      Text2[3]->hide();
      break;
    case 1:
      Text2[1]->show();
      Text2[3]->show();
      break;
    default:
      for (auto* notice : Text2) notice->hide();
      break;
  }
  ProcessPendingInput();
}

}  // namespace kelvor::app
