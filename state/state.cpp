#include "state/state.h"

namespace kelvor {

State::State() : host(&null_host_) { DimensionTokenArrays(); }

namespace {
template <typename T>
bool InArray(const std::vector<T>& v, int i) {
  return i >= 1 && static_cast<size_t>(i) < v.size();
}
}  // namespace

void State::setSlotAt(int i, std::u16string_view text) {
  if (InArray(TargetTokens, i)) TargetTokens[static_cast<size_t>(i)].assign(text);
}

void State::setTokenAt(int i, std::u16string_view text) {
  if (InArray(SourceTokens, i)) SourceTokens[static_cast<size_t>(i)].assign(text);
}

void State::setSeparator(std::u16string_view text) {
  const int i = SourceIndex + 1;
  const bool final_mark = i >= SourceTokenCount && InArray(SourceTokens, i) &&
                          !Trim(SourceTokens[static_cast<size_t>(i)]).empty();
  if (!final_mark) setTokenAt(i, text);
}

void State::prependToSeparator(std::u16string_view mark) {
  const int i = SourceIndex + 1;
  const std::u16string after = i <= SourceTokenCount && InArray(SourceTokens, i)
                                   ? SourceTokens[static_cast<size_t>(i)]
                                   : u"";
  setTokenAt(i, std::u16string(mark) + (Trim(after).empty() ? u" " : after));
}

void State::appendSlot(std::u16string_view text) {
  ++TargetIndex;
  setSlotAt(TargetIndex, text);
}

std::u16string State::code(int k) const {
  int i = TargetIndex + k;
  if (i < 1 || i + 1 > Len(CodeString)) {
    NoteOutOfRange();
    return {};
  }
  return CodeString.substr(static_cast<size_t>(i - 1), 2);
}

std::u16string State::mark(int k, int length) const {
  int i = TargetIndex + k;
  if (i < 1 || length < 0 || i + length - 1 > Len(MarkString)) {
    NoteOutOfRange();
    return {};
  }
  return MarkString.substr(static_cast<size_t>(i - 1), static_cast<size_t>(length));
}

int State::genitiveAt(int i) const {
  if (!InArray(GenitiveFlags, i)) {
    NoteOutOfRange();
    return 0;
  }
  return GenitiveFlags[static_cast<size_t>(i)];
}

void State::setGenitiveAt(int i, int value) {
  if (InArray(GenitiveFlags, i)) GenitiveFlags[static_cast<size_t>(i)] = value;
}

char16_t State::SourceLetter() const {
  return DirectionCode.size() >= 8 ? UpperChar(DirectionCode[7]) : u'S';
}

char16_t State::TargetLetter() const {
  return DirectionCode.size() >= 9 ? UpperChar(DirectionCode[8]) : u'E';
}

void State::DimensionTokenArrays(int upper) {
  SourceTokens.assign(static_cast<size_t>(upper) + 1, std::u16string());
  TargetTokens.assign(static_cast<size_t>(upper) + 1, std::u16string());
  GenitiveFlags.assign(static_cast<size_t>(kSlotCount) + 1, 0);
  SlotVerbForms.assign(static_cast<size_t>(kSlotCount) + 1, 0);
  SlotReadings.assign(static_cast<size_t>(kReadingSlotCount) + 1, std::u16string());
}

void State::ResetSentenceHead() {
  GenitiveSlot = 0;
  ClassFourSlot = 0;
  PluralNounMarker = 0;
  SourceTokenCount = 0;
  ParticlePosition = 0;
  ModifierPosition = 0;
  ClauseBreakPosition = 0;
  PluralisedPosition = 0;
  TargetIndex = 0;
  SavedPreviousPlural = 0;
  QuestionSlot = 0;
  NumberSlot = 0;
  IngFormedPosition = 0;
  PluralRequestFlag = 0;
  PluralRequestWord.clear();
  PluralSubjectFlag = 0;
  PreviousPluralFlag = 0;
  PreviousClass = 0;
  EntryRecord.clear();
  PreviousPendingWord.clear();
  PossessiveBeforeFlag = 0;
  LastVerbForm = 0;
  HeldPhraseVerb.clear();
  HeldVerb.clear();
  CodeString.clear();
  MarkString.assign(kMarkLength, u' ');
  MarkWrittenEnd = 0;
  PluralisedPositions = u"*";
  LastVerbPosition = 0;
  LinkFiveFlag = false;
  OllaPosition = 0;
  LastPluralNounSlot = 0;
  AnalyserGuardWord.clear();
  AnalyserGuardSlot = 0;
  FunctionCodeSeen = 0;
  LastFinishedClass = 0;
  RememberedSubjectNoun.clear();
  FractionSlot = 0;
  // Link 3.

  // Link 4.

  // Link 5.

  // Link 6.

  // Link 7.

  // Link 8.

  // Link 9.

  // Link 10.
  // The previous word's headword and verb form describe a word of this
  // sentence only; its first word has none before it.
  PreviousHeadword.clear();
  PreviousVerbForm = 0;

  // Link 11.

  // Link 12.

  // Link 13.
  SavedPreviousPluralIndex = 0;

  // Link 13's inner block.
  FirstNameFlag = 0;

  // Link 14.
  LastCaseEnding.clear();
  PreviousOutputWord.clear();

  // Link 15.

  // Link 16.
  SavedSourcePosition = 0;

  // Link 17.

  // Positions and one-word properties that other subsystems keep are reset
  // here too, so that nothing of one sentence leaks into the next.
  JoinPosition = 0;
  JoinPosition2 = 0;
  DashPosition = 0;
  CommaCount = 0;
  // Positions and flags of the Finnish-to-English shared helpers.
  NameAfterBeFlag = 0;
  PluralAfterNumberPosition = 0;
  PendingPluralSlot = 0;
  // The English lookup helpers' last stripped headword and irregular form.
  StrippedHeadword.clear();
  IrregularFormKind = 0;
  CapitalisedWord = 0;
  CapitalisedToken = 0;
  ComparedToken.clear();
  LastHyphenWord.clear();
}

void State::ResetWordStart() {
  FoundFlag = 0;
  CompoundInProgress = false;
  IngFormFlag = 0;
  VerbForm = 0;
  CurrentClass = 0;
  PluralFlag = 0;
  JoinPosition = 0;
  JoinPosition2 = 0;
  EntryRecord.clear();
  PendingWord.clear();
  setGenitiveAt(TargetIndex + 1, 0);
  CompoundRetryFlag = 0;
  Headword.clear();
  AnalyserWord.clear();
  PossessiveBeforeFlag = 0;
  CompoundPartFlag = 0;
}

}  // namespace kelvor
