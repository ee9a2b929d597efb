#include "app/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kelvor::app {

namespace {
MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}
}  // namespace

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageKind kind, bool english,
                          const QString& title) {
  if (Handler()) return Handler()(title, text, kind);
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setText(text);
  switch (kind) {
    case MessageKind::Question:
      box.setIcon(QMessageBox::Question);
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      box.button(QMessageBox::Yes)
          ->setText(english ? QStringLiteral("&Yes") : QStringLiteral("&Kyllä"));
      box.button(QMessageBox::No)->setText(english ? QStringLiteral("&No") : QStringLiteral("&Ei"));
      break;
    case MessageKind::Information:
    case MessageKind::Warning:
      box.setIcon(kind == MessageKind::Information ? QMessageBox::Information
                                                   : QMessageBox::Warning);
      box.setStandardButtons(QMessageBox::Ok);
      box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
      break;
  }
  box.exec();
  if (kind != MessageKind::Question) return MessageAnswer::Ok;
  return box.clickedButton() == box.button(QMessageBox::Yes) ? MessageAnswer::Yes
                                                             : MessageAnswer::No;
}

}  // namespace kelvor::app
