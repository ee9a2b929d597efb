// Shared set-up of the window tests: a main window over scratch folders,
// interface texts that name their slot, and a recorder that answers the
// message boxes.
#pragma once

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/text_bridge.h"
#include "core/ustr.h"

namespace kelvor::app::testing {

struct ShownMessage {
  QString title;
  QString text;
  MessageKind kind;
};

// Records every message box and answers it from a queue (Yes when empty).
class MessageRecorder {
 public:
  MessageRecorder() {
    SetMessageHandler([this](const QString& title, const QString& text, MessageKind kind) {
      shown.push_back({title, text, kind});
      if (kind != MessageKind::Question) return MessageAnswer::Ok;
      if (answers.empty()) return MessageAnswer::Yes;
      MessageAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  ~MessageRecorder() { SetMessageHandler({}); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<ShownMessage> shown;
  std::deque<MessageAnswer> answers;
};

// Interface texts whose slot n reads "en n" or "fi n", by the interface
// language the windows show.
inline LoadStatus FakeInterfaceTexts(State& s) {
  s.InterfaceTexts.assign(1501, std::u16string());
  const std::u16string prefix = s.host->EnglishInterface() ? u"en " : u"fi ";
  for (int n = 1; n <= 500; ++n) s.InterfaceTexts[static_cast<size_t>(n)] = prefix + NumberText(n);
  s.EnglishHelpText = u"English help\r\n";
  s.FinnishHelpText = u"Suomenkielinen ohje\r\n";
  return {};
}

// The engine as built, with the fake interface texts.
inline EngineCalls TestEngine() {
  EngineCalls engine = EngineCalls::Real();
  engine.LoadInterfaceTexts = FakeInterfaceTexts;
  return engine;
}

// A main window over two scratch folders, shown and through its first
// activation.
struct MainWindowFixture {
  QTemporaryDir program_dir;
  QTemporaryDir user_dir;
  std::unique_ptr<Form1> form;

  explicit MainWindowFixture(EngineCalls engine = TestEngine()) {
    Folders folders{program_dir.path().toStdString(), user_dir.path().toStdString() + "/kelvor"};
    form = std::make_unique<Form1>(folders, std::move(engine));
    form->show();
    QTRY_VERIFY_WITH_TIMEOUT(form->ActivationCount >= 1 && !form->Text1[0]->toPlainText().isEmpty(), 5000);
  }

  std::string UserFolder() const { return form->folders().user; }
};

inline QString Pane(Form1& form, int index) { return form.Text1[index]->toPlainText(); }

inline void SetPanes(Form1& form, const QString& left, const QString& right) {
  form.Text1[0]->setPlainText(left);
  form.Text1[1]->setPlainText(right);
}

}  // namespace kelvor::app::testing
