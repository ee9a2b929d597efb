#include "app/interface_texts.h"

#include <map>
#include <utility>

#include "app/text_bridge.h"
#include "lexicon/files.h"

namespace kelvor::app {

namespace {

// Built-in texts by slot: Finnish, English.
const std::map<int, std::pair<const char*, const char*>>& BuiltInTexts() {
  static const std::map<int, std::pair<const char*, const char*>> texts = {
      {1, {"Tiedosto", "File"}},
      {2, {"Muokkaa", "Edit"}},
      {12, {"Lopeta", "Exit"}},
      {17, {"Leikkaa", "Cut"}},
      {18, {"Kopioi", "Copy"}},
      {19, {"Liitä", "Paste"}},
      {20, {"-", "-"}},
      {21, {"Valitse kaikki", "Select all"}},
      {24, {"Lähdekieli", "Source"}},
      {70, {"Lopetetaanko ohjelma?", "Do you want to quit the program?"}},
      {71,
       {"Molemmissa ruuduissa on tekstiä. Tyhjennä toinen ruutu ennen kääntämistä.",
        "Both panes hold text. Clear one of them before translating."}},
      {77, {"Substantiivi", "Noun"}},
      {78, {"Verbi", "Verb"}},
      {79, {"Adjektiivi", "Adjective"}},
      {80, {"Muu", "Other"}},
      {82, {"Keskeytetäänkö käännös?", "Interrupt the translation?"}},
      {123, {"Etsi seuraava", "Find next"}},
      {124, {"Korvaa", "Replace"}},
      {125, {"Korvaa kaikki", "Replace all"}},
      {195, {"Tuntemattomat sanat", "Unknown words"}},
      {410, {"SUOMI", "FINNISH"}},
      {414, {"ENGLANTI", "ENGLISH"}},
      {435, {"Tyhjennä", "Clear"}},
      {436, {"Tulosta", "Print"}},
      {437, {"Etsi", "Find"}},
      {438, {"Ohje", "Help"}},
      {439, {"Käännä", "Translate"}},
      {440, {"Sanakirja", "Dictionary"}},
      {441, {"Oma sanasto", "Own database"}},
      {442, {"Tulosta", "Print"}},
      {443, {"Tyhjennä", "Clear"}},
  };
  return texts;
}

}  // namespace

QString InterfaceText(const State& s, int slot, bool english) {
  if (slot >= 0 && static_cast<size_t>(slot) < s.InterfaceTexts.size() &&
      !s.InterfaceTexts[static_cast<size_t>(slot)].empty()) {
    return Q(s.InterfaceTexts[static_cast<size_t>(slot)]);
  }
  auto it = BuiltInTexts().find(slot);
  if (it == BuiltInTexts().end()) return {};
  return QString::fromUtf8(english ? it->second.second : it->second.first);
}

QString LoadingNotice(bool english) {
  return english ? QStringLiteral("LOADING DATABASES") : QStringLiteral("TIETOKANNAN LATAAMINEN");
}

QString StartPrompt(bool english) { return english ? kEnglishPrompt : kFinnishPrompt; }

QString SpeechProblemText(SpeechProblem problem, bool english) {
  switch (problem) {
    case SpeechProblem::NoService:
      return english ? QStringLiteral("No speech service is installed on this computer.")
                     : QStringLiteral("Tietokoneeseen ei ole asennettu puhepalvelua.");
    case SpeechProblem::NotStarted:
      return english ? QStringLiteral("The speech service could not be started.")
                     : QStringLiteral("Puhepalvelua ei voitu käynnistää.");
    case SpeechProblem::NoVoice:
      return english ? QStringLiteral("No voice is available for reading the text aloud.")
                     : QStringLiteral("Tekstin lukemiseen ääneen ei ole saatavilla ääntä.");
    case SpeechProblem::PlaybackFailed:
      return english
                 ? QStringLiteral(
                       "The text could not be read aloud: the speech service cannot play sound.")
                 : QStringLiteral(
                       "Tekstiä ei voitu lukea ääneen: puhepalvelu ei pysty toistamaan ääntä.");
  }
  return {};
}

QString KeptSentencesText(int count, bool english) {
  if (english) {
    return count == 1 ? QStringLiteral("One sentence could not be translated and was kept as typed.")
                      : QStringLiteral("%1 sentences could not be translated and were kept as typed.")
                            .arg(count);
  }
  return count == 1 ? QStringLiteral("Yhtä virkettä ei voitu kääntää; se jätettiin ennalleen.")
                    : QStringLiteral("%1 virkettä ei voitu kääntää; ne jätettiin ennalleen.")
                          .arg(count);
}

QString UserDatabaseProblemText(const UserDatabaseReport& report, bool english) {
  if (english) return QString::fromStdString(DescribeUserDatabase(report));
  if (!report.read || !report.Damaged()) return {};
  using Form = UserDatabaseReport::Form;
  using Problem = UserDatabaseReport::Problem;
  const QString file = QString::fromStdU16String(report.file);
  const QString records = QString::number(report.records);
  QString text;
  switch (report.form) {
    case Form::kBinary:
      return QStringLiteral(
                 "%1 ei ole tekstitiedosto (NUL-tavu kohdassa %2): siitä ei luettu mitään. "
                 "Tiedosto säilytetään sellaisenaan.")
          .arg(file)
          .arg(report.binary_at);
    case Form::kUtf16:
      text = QStringLiteral(
                 "%1 on UTF-16-tekstiä eikä Windows-1252-tekstiä: se luettiin UTF-16-tekstinä, "
                 "ja tietueita luettiin %2. Käyttäjätietokantaikkuna ei lisää siihen mitään.")
                 .arg(file, records);
      break;
    case Form::kUtf8:
      text = QStringLiteral(
                 "%1 sisältää UTF-8-tekstiä eikä Windows-1252-tekstiä: UTF-8-tekstinä luettiin "
                 "%2 riviä, ja tietueita luettiin %3.")
                 .arg(file)
                 .arg(report.utf8_lines)
                 .arg(records);
      break;
    case Form::kWindows1252:
      text = QStringLiteral("%1: tietueita luettiin %2.").arg(file, records);
      break;
  }
  if (!report.skipped.empty()) {
    QStringList lines;
    constexpr size_t kNamed = 5;
    for (size_t i = 0; i < report.skipped.size() && i < kNamed; ++i) {
      const UserDatabaseReport::Line& line = report.skipped[i];
      QString why;
      switch (line.problem) {
        case Problem::kCutShort:
          why = QStringLiteral("katkennut: merkki \u201D}\u201D puuttuu");
          break;
        case Problem::kNotARecord:
          why = QStringLiteral("merkki \u201D{\u201D puuttuu: ei tietue");
          break;
        case Problem::kNoTranslation:
          why = QStringLiteral("ei käännöstä merkin \u201D}\u201D jälkeen");
          break;
        case Problem::kControlCharacter:
          why = QStringLiteral("ohjausmerkki");
          break;
      }
      const QString shown = QString::fromStdU16String(line.text.substr(0, 60)) +
                            (line.text.size() > 60 ? QStringLiteral("...") : QString());
      lines << QStringLiteral("rivi %1 \u201D%2\u201D (%3)").arg(line.number).arg(shown, why);
    }
    text += QStringLiteral(" Lukematta jäi: ") + lines.join(QStringLiteral("; "));
    if (report.skipped.size() > kNamed) {
      text += QStringLiteral("; ja %1 muuta riviä").arg(report.skipped.size() - kNamed);
    }
    text += QStringLiteral(".");
  }
  return text + QStringLiteral(" Tiedosto säilytetään sellaisenaan.");
}

QString LoadProblemText(const std::string& problem, bool english) {
  const QString sentence = QString::fromStdString(problem);
  if (english) return sentence;
  const qsizetype open = sentence.indexOf(u'"');
  const qsizetype close = open < 0 ? -1 : sentence.indexOf(u'"', open + 1);
  if (close < 0) return sentence;
  const QString file = sentence.mid(open + 1, close - open - 1);
  const QString quoted = QStringLiteral("\u201D%1\u201D").arg(file);
  if (file.compare(QStringLiteral("Finnish.db"), Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Suomen sanakirjan hakemistoa %1 ei voitu lukea.").arg(quoted);
  }
  if (file.compare(QStringLiteral("English.db"), Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Englannin sanakirjan hakemistoa %1 ei voitu lukea.").arg(quoted);
  }
  if (file.endsWith(QStringLiteral(".wds"), Qt::CaseInsensitive)) {
    return QStringLiteral("Sanatiedostoa %1 ei löytynyt.").arg(quoted);
  }
  if (file.compare(QStringLiteral("Kelvor.mph"), Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Resurssitiedostoa %1 ei voitu lukea.").arg(quoted);
  }
  return QStringLiteral("Tiedostoa %1 ei voitu lukea.").arg(quoted);
}

QString SynonymHeading(bool english) {
  return english ? QStringLiteral("Synonyms and antonyms")
                 : QStringLiteral("Synonyymit ja antonyymit");
}

}  // namespace kelvor::app
