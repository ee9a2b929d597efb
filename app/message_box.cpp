#include "app/message_box.h"

#include <QMessageBox>

namespace kelvor::app {

namespace {
MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}
}  // namespace

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageKind kind, const QString& title) {
  if (Handler()) return Handler()(title, text, kind);
  switch (kind) {
    case MessageKind::Question: {
      auto answer = QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::No);
      return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    case MessageKind::Information:
      QMessageBox::information(parent, title, text);
      return MessageAnswer::Ok;
    case MessageKind::Warning:
      QMessageBox::warning(parent, title, text);
      return MessageAnswer::Ok;
  }
  return MessageAnswer::Ok;
}

}  // namespace kelvor::app
