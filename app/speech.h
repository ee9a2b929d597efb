// Reading text aloud through the platform's speech service.
#pragma once

#include <QObject>
#include <QString>

class QTextToSpeech;

namespace kelvor::app {

// Why the text could not be read aloud.
enum class SpeechProblem { NoService, NotStarted, NoVoice, PlaybackFailed };

class SpeechVoice : public QObject {
  Q_OBJECT
 public:
  explicit SpeechVoice(QObject* parent = nullptr);
  ~SpeechVoice() override;

  // Starts speaking text in an English voice and returns at once, so the
  // windows stay responsive. Returns false, with the reason in
  // LastProblem(), when no speech service or no voice is available. A
  // failure that the service reports only once it has started (no sound
  // device, say) is signalled by Failed, once per request.
  bool Speak(const QString& text);
  SpeechProblem LastProblem() const { return last_problem_; }
  bool Speaking() const;

 signals:
  void Failed(kelvor::app::SpeechProblem problem);

 private:
  bool Prepare();
  void ReportFailure();

  QTextToSpeech* speech_ = nullptr;
  SpeechProblem last_problem_ = SpeechProblem::NoService;
  bool request_open_ = false;  // a request whose failure is not yet reported
};

}  // namespace kelvor::app
