#include "app/speech.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

namespace kelvor::app {

SpeechVoice::SpeechVoice(QObject* parent) : QObject(parent) {}
SpeechVoice::~SpeechVoice() = default;

bool SpeechVoice::Prepare() {
  if (speech_ == nullptr) {
    if (QTextToSpeech::availableEngines().isEmpty()) {
      last_error_ = QStringLiteral("No speech service is installed on this computer.");
      return false;
    }
    speech_ = new QTextToSpeech(this);
  }
  if (speech_->state() == QTextToSpeech::Error) {
    last_error_ = QStringLiteral("The speech service could not be started.");
    return false;
  }
  if (speech_->availableVoices().isEmpty()) {
    last_error_ = QStringLiteral("No voice is available for reading the text aloud.");
    return false;
  }
  // The text is English: prefer an English voice when the service has one.
  for (const QLocale& locale : speech_->availableLocales()) {
    if (locale.language() == QLocale::English) {
      speech_->setLocale(locale);
      break;
    }
  }
  return true;
}

bool SpeechVoice::Speak(const QString& text) {
  last_error_.clear();
  if (!Prepare()) return false;
  speech_->say(text);
  return true;
}

}  // namespace kelvor::app
