// Reading text aloud through the platform's speech service.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QTextToSpeech;

namespace kelvor::app {

class SpeechVoice : public QObject {
  Q_OBJECT
 public:
  explicit SpeechVoice(QObject* parent = nullptr);
  ~SpeechVoice() override;

  // Starts speaking text in an English voice and returns at once, so the
  // windows stay responsive. Returns false, with the reason in LastError(),
  // when no speech service or no voice is available.
  bool Speak(const QString& text);
  QString LastError() const { return last_error_; }

 private:
  bool Prepare();

  QTextToSpeech* speech_ = nullptr;
  QString last_error_;
};

}  // namespace kelvor::app
