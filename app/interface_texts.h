// The windows' texts that depend on the interface language.
#pragma once

#include <QString>

#include "driver/state/state.h"

namespace kelvor::app {

// The text of interface slot n. When the resource file gave the slot no
// text (a missing or short file), a built-in text of the same meaning is
// used, so that no menu, label or question is left blank.
QString InterfaceText(const State& s, int slot, bool english);

// Texts that change with the interface language without a slot.
QString LoadingNotice(bool english);
QString StartPrompt(bool english);
QString SynonymHeading(bool english);

inline const QString kFinnishPrompt = QStringLiteral("Liitä tai kirjoita tekstinne tähän");
inline const QString kEnglishPrompt = QStringLiteral("Type or paste your text here");

}  // namespace kelvor::app
