// The windows' texts that depend on the interface language.
#pragma once

#include <QString>
#include <string>

#include "app/speech.h"
#include "state/state.h"
#include "state/user_database_report.h"

namespace kelvor::app {

// The text of interface slot n. When the resource file gave the slot no
// text (a missing or short file), a built-in text of the same meaning is
// used, so that no menu, label or question is left blank.
QString InterfaceText(const State& s, int slot, bool english);

// Texts that change with the interface language without a slot.
QString LoadingNotice(bool english);
QString StartPrompt(bool english);
QString SynonymHeading(bool english);
// Why the speak label could not read the translation aloud.
QString SpeechProblemText(SpeechProblem problem, bool english);
// The message after a translation that left `count` sentences untranslated.
QString KeptSentencesText(int count, bool english);
// The message naming a damaged user database: what was read of it and what
// was not; empty when the file was read whole.
QString UserDatabaseProblemText(const UserDatabaseReport& report, bool english);
// A data file problem of the start-up (the engine's sentence, which names the
// file in double quotes) in the interface language.
QString LoadProblemText(const std::string& problem, bool english);

inline const QString kFinnishPrompt = QStringLiteral("Liitä tai kirjoita tekstinne tähän");
inline const QString kEnglishPrompt = QStringLiteral("Type or paste your text here");

}  // namespace kelvor::app
