// Class codes and feature marks of a sentence.
//
// CodeString holds one two-character class code per finished output word:
// the code of the word in slot i starts at character i, so codes start at odd
// positions. MarkString holds one two-character feature mark per slot at the
// same positions and is always kMarkLength characters long. Searches and
// replacements of codes look only at code boundaries: a match never
// straddles two codes.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvor {

// ----- Word classes (the digits of the data files) ----------------------------
inline constexpr int kClassNoun = 1;
inline constexpr int kClassName = 2;
inline constexpr int kClassVerb = 3;
inline constexpr int kClassGenitiveEntry = 4;
inline constexpr int kClassModifier = 5;
inline constexpr int kClassFormReading6 = 6;
inline constexpr int kClassFormReading7 = 7;
inline constexpr int kClassPhrase = 8;
inline constexpr int kClassOther = 9;

// ----- Class numbers that rules give ------------------------------------------
// An English case preposition kept in its own slot before the noun.
inline constexpr int kClassCasePreposition = 27;
inline constexpr int kClassSubjectPronoun = 29;
inline constexpr int kClassFinnishPostposition = 61;
// A question verb read with "do"/"did" before it.
inline constexpr int kClassDoQuestion = 62;
// An English noun with the genitive "'s".
inline constexpr int kClassEnglishGenitive = 71;
// "to have" as the word of the slot.
inline constexpr int kClassToHave = 77;
inline constexpr int kClassNegation = 78;
// A verb whose possessive suffix waits as the pending word.
inline constexpr int kClassVerbWithPossessive = 79;
// An agent participle ("as ... by"), an adposition in the later links.
inline constexpr int kClassAgentParticiple = 80;
inline constexpr int kClassAdposition = 81;
// "olisi", the conditional of "be".
inline constexpr int kClassConditionalBe = 84;
inline constexpr int kClassQuestionWord = 87;
inline constexpr int kClassAbsorbed = 88;
// A question whose verb is held while its auxiliary stands in the slot.
inline constexpr int kClassHeldQuestionVerb = 89;
inline constexpr int kClassPendingPreposition = 90;
inline constexpr int kClassOf = 91;
inline constexpr int kClassAuxiliary = 95;
inline constexpr int kClassPossessive = 98;

// A class below 3 is a noun.
inline bool IsNounClass(int c) { return c < 3; }

// ----- Codes that rules write directly ----------------------------------------
inline constexpr std::u16string_view kCodeAbsorbed = u"88";
inline constexpr std::u16string_view kCodePhrase = u"08";
inline constexpr std::u16string_view kCodeOther = u"09";
inline constexpr std::u16string_view kCodeNegation = u"78";
inline constexpr std::u16string_view kCodeQuestion = u"87";
inline constexpr std::u16string_view kCodePostpositionPhrase = u"89";
inline constexpr std::u16string_view kCodeWouldBe = u"97";
inline constexpr std::u16string_view kCodeLeaveAlone = u"99";
inline constexpr std::u16string_view kCodeFinnishModal = u"av";

// ----- Feature marks ------------------------------------------------------------
inline constexpr std::u16string_view kNoMark = u"  ";
inline constexpr std::u16string_view kMarkGenitive = u"g1";
inline constexpr std::u16string_view kMarkGenitivePlural = u"g2";
inline constexpr std::u16string_view kMarkPreposition = u"pr";
inline constexpr std::u16string_view kMarkPastParticiple = u"pp";
inline constexpr std::u16string_view kMarkPastTense = u"pt";
inline constexpr std::u16string_view kMarkVaParticiple = u"va";
inline constexpr std::u16string_view kMarkNumeral = u"Nu";
inline constexpr std::u16string_view kMarkPlural = u"pl";
inline constexpr std::u16string_view kMarkIngNoun = u"ng";
inline constexpr std::u16string_view kMarkContinuous = u"ct";

// The two-character code of a class number ("05" for 5, "90" for 90, "00"
// for 0); a number of three digits keeps three.
std::u16string ClassCodeOf(int class_number);

// CodeString + codes.
void AppendCode(State& s, std::u16string_view codes);
// The current word ends with this code: the code is appended and the rule
// list that called it is done with the word (answers true).
inline bool FinishWith(State& s, std::u16string_view code) {
  AppendCode(s, code);
  return true;
}
// The last 2n characters of CodeString (all of it when shorter), read in
// place: the view is only valid until CodeString next changes. Inline: the
// rules ask for it hundreds of times per word.
inline std::u16string_view GetLastCodes(const State& s, int n) {
  if (n < 0) [[unlikely]] {
    NoteOutOfRange();
    return {};
  }
  const std::u16string_view codes = s.CodeString;
  const size_t count = std::min(codes.size(), static_cast<size_t>(2L * n));
  return codes.substr(codes.size() - count);
}
// The first 2n characters of CodeString (all of it when shorter).
std::u16string GetFirstCodes(const State& s, int n);
// The two characters from slot on (fewer at the end; "" past it).
std::u16string GetCodeAt(const State& s, int slot);
// Overwrites CodeString from slot on, no further than its end; never changes
// its length. Nothing happens for a slot before 1 or past the end.
void SetCodeAt(State& s, int slot, std::u16string_view codes);
// CodeString without its last code.
void DropLastCode(State& s);
// Position of the first occurrence of the code sequence starting at a code
// boundary (an odd position), 0 when absent. This is the engine convention:
// a search of CodeString for a code ("78", "95", "08") looks only at code
// boundaries (odd positions), and so does a replacement of codes; a match
// never straddles two codes (a plain text search would find "78" inside
// "8788" and take an even position for a slot).
long FindCode(const State& s, std::u16string_view codes);
// Every occurrence of old that starts at a code boundary replaced by
// replacement, in one left-to-right pass (the same convention).
void ReplaceCodes(State& s, std::u16string_view old, std::u16string_view replacement);
// The last n codes of CodeString, read in place; reading codes that are not
// there is out of range for the rule being evaluated.
inline std::u16string_view LastCodes(const State& s, int n) {
  if (Len(s.CodeString) < 2L * n) NoteOutOfRange();
  return GetLastCodes(s, n);
}
// The one test of how the codes so far end: whether CodeString ends with the
// code sequence (written oldest first).
//
// A CodeString shorter than the sequence (the sentence's first words) would
// have the test read codes that are not there. That is out of range: the
// rule whose test asks it does not fire, whether the test stands plain,
// negated or beside `||`, so `!CodesEnd(s, u"0101")` does not fire on the
// second word either. Outside a rule's test the answer is false. A rule that
// is meant to hold at the start of a sentence says so with its own test of
// the position before it reads the codes.
inline bool CodesEnd(const State& s, TextArg codes_arg) {
  const std::u16string_view codes = codes_arg;
  const size_t length = codes.size() & ~size_t{1};
  if (s.CodeString.size() < length) {
    NoteOutOfRange();
    return false;
  }
  if (length != codes.size()) return false;
  // Code by code from the last, which differs most often.
  const char16_t* tail = s.CodeString.data() + (s.CodeString.size() - length);
  for (size_t i = length; i > 0; i -= 2) {
    if (tail[i - 1] != codes[i - 1] || tail[i - 2] != codes[i - 2]) return false;
  }
  return true;
}

// The characters of MarkString from slot on (2, 4, 6 or 8 of them).
std::u16string GetMarkAt(const State& s, int slot, int length = 2);
// Overwrites MarkString from slot on; what would fall past its end is cut.
void SetMarkAt(State& s, int slot, std::u16string_view marks);
// Every word's mark `old` becomes `replacement` (both two characters), in
// place: only the marks of word slots (odd positions) are compared, so a
// match never straddles two marks.
void ReplaceWordMarks(State& s, std::u16string_view old, std::u16string_view replacement);
// Two blanks per slot from slot on.
void ClearMarks(State& s, int slot, int count = 1);

// Debug check that CodeString holds one code per finished word (its length is
// TargetIndex - 1). A rule chain asserts it at its start in debug builds.
bool CodeInvariantHolds(const State& s);

}  // namespace kelvor
