// Every message box of the program goes through ShowMessage, so that the
// tests can answer the boxes instead of a user.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kelvor::app {

enum class MessageKind { Question, Information, Warning };
enum class MessageAnswer { Yes, No, Ok };

inline const QString kMessageTitle = QStringLiteral("Kelvor Tolmen");

// A question shows Yes and No and returns the answer; the other kinds show OK.
// The buttons are captioned in the interface language (english or Finnish).
MessageAnswer ShowMessage(QWidget* parent, const QString& text, MessageKind kind, bool english,
                          const QString& title = kMessageTitle);

// Replaces the modal box (tests); an empty handler restores it.
using MessageHandler =
    std::function<MessageAnswer(const QString& title, const QString& text, MessageKind kind)>;
void SetMessageHandler(MessageHandler handler);

}  // namespace kelvor::app
