#include "app/speech.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

namespace kelvor::app {

SpeechVoice::SpeechVoice(QObject* parent) : QObject(parent) {}
SpeechVoice::~SpeechVoice() = default;

bool SpeechVoice::Prepare() {
  // A service that has failed is made anew, so a request after the sound
  // device has come back can succeed.
  if (speech_ != nullptr && speech_->state() == QTextToSpeech::Error) {
    speech_->disconnect(this);
    speech_->deleteLater();
    speech_ = nullptr;
  }
  if (speech_ == nullptr) {
    if (QTextToSpeech::availableEngines().isEmpty()) {
      last_problem_ = SpeechProblem::NoService;
      return false;
    }
    speech_ = new QTextToSpeech(this);
    connect(speech_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
      if (state == QTextToSpeech::Error) ReportFailure();
      if (state == QTextToSpeech::Ready) request_open_ = false;
    });
    connect(speech_, &QTextToSpeech::errorOccurred, this, [this] { ReportFailure(); });
  }
  if (speech_->state() == QTextToSpeech::Error) {
    last_problem_ = SpeechProblem::NotStarted;
    return false;
  }
  if (speech_->availableVoices().isEmpty()) {
    last_problem_ = SpeechProblem::NoVoice;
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

void SpeechVoice::ReportFailure() {
  if (!request_open_) return;
  request_open_ = false;
  last_problem_ = SpeechProblem::PlaybackFailed;
  emit Failed(last_problem_);
}

bool SpeechVoice::Speak(const QString& text) {
  request_open_ = false;
  if (!Prepare()) return false;
  request_open_ = true;
  speech_->say(text);
  return true;
}

bool SpeechVoice::Speaking() const {
  return speech_ != nullptr && speech_->state() == QTextToSpeech::Speaking;
}

}  // namespace kelvor::app
