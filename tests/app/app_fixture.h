// Shared set-up of the window tests: a main window over a small dictionary
// and resource file written into scratch folders, and a recorder that answers
// the message boxes.
#pragma once

#include <QPlainTextEdit>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/message_box.h"
#include "app/text_bridge.h"
#include "core/ustr.h"
#include "tests/support/lexicon_fixture.h"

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

// The windows' data set: a few words of both dictionaries, a synonym line,
// and interface texts whose slot n reads "en n" or "fi n".
inline void AddWindowData(LexiconFixture& data) {
  data.AddFinnish(u"talo", {{u"house", 1}});
  data.AddFinnish(u"olla", {{u"be", 3}});
  data.AddFinnish(u"on", {{u"is", 3}});
  data.AddFinnish(u"punainen", {{u"red", 5}});
  data.AddFinnish(u"auto", {{u"car", 1}});
  data.AddFinnish(u"kuusi", {{u"spruce", 1, {u"fir"}}, {u"six", 5}});
  data.AddFinnish(u"kuusi kertaa", {{u"six times", 9}});
  data.AddFinnish(u"kuusi metsässä", {{u"spruce in the forest", 1}});
  data.AddEnglish(u"house", {{u"talo", 1}});
  data.AddEnglish(u"be", {{u"olla", 3}});
  data.AddEnglish(u"is", {{u"on", 3}});
  data.AddEnglish(u"red", {{u"punainen", 5}});
  data.AddEnglish(u"car", {{u"auto", 1}});
  ResourceFixture& resource = data.resource();
  resource.synonyms = {u"car (n) automobile, motorcar", u"house (n) home, dwelling", u"spruce (n) fir, pine"};
  for (int n = 1; n <= 500; ++n) {
    resource.english_texts.push_back(u"en " + NumberText(n));
    resource.finnish_texts.push_back(u"fi " + NumberText(n));
  }
  resource.english_help = {u"English help"};
  resource.finnish_help = {u"Suomenkielinen ohje"};
}

// A main window over the window data set, shown and through its first
// activation. prepare may change the data (remove a file, add words) before
// the window starts.
struct MainWindowFixture {
  LexiconFixture data;
  std::unique_ptr<Form1> form;

  explicit MainWindowFixture(EngineCalls engine = EngineCalls::Real(),
                             const std::function<void(LexiconFixture&)>& prepare = {}) {
    AddWindowData(data);
    data.Write();
    if (prepare) prepare(data);
    form = std::make_unique<Form1>(Folders{data.program_folder(), data.user_folder()}, std::move(engine));
    form->show();
    QTRY_VERIFY_WITH_TIMEOUT(form->ActivationCount >= 1 && !form->Text1[0]->toPlainText().isEmpty(), 5000);
  }

  std::string UserFolder() const { return form->folders().user; }
  QString ProgramFolder() const { return QString::fromStdString(data.program_folder()); }
};

inline QString Pane(Form1& form, int index) { return form.Text1[index]->toPlainText(); }

inline void SetPanes(Form1& form, const QString& left, const QString& right) {
  form.Text1[0]->setPlainText(left);
  form.Text1[1]->setPlainText(right);
}

}  // namespace kelvor::app::testing
