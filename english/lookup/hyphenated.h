// Hyphenated English words and the English pronoun and context handler.
#pragma once

#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// A hyphenated English key: the whole key, then its parts; on success one new
// output slot and FoundFlag above 0. Answers kHandled when the whole word or
// its two parts were found, kLeave for a "-founded"/"-backed" word, and
// kGoOn otherwise (found or not).
Finish TranslateHyphenatedEnglish(State& s);
// An English word that begins with a number: a plain number or an age is
// answered in one new slot (FoundFlag 1); a clock time or an ordinal day is
// written whole, with its separator and code, and the next source word is
// handed on in SourceIndex and LookupKey (FoundFlag unchanged).
void TranslateNumberExpression(State& s);
// A clock time in English ("5pm", "5.30pm", "10 am", "6 p.m.") is answered
// in one new slot on the Finnish 24-hour clock ("kello 17", "kello 17.30",
// FoundFlag 1), an "at" before it dropped and a separate "am" or "pm"
// passed over. False, with nothing changed, for any other word.
bool TranslateEnglishClockTime(State& s);
// An amount with "bn", "billion", "million", "m" or "k" joined to it, with a
// currency sign or without ("$50bn", "£22million", "$200k") is answered in
// one new slot in Finnish words ("50 miljardia dollaria", FoundFlag 1);
// "m" counts only after a currency sign. False, with nothing changed, for
// any other word.
bool TranslateEnglishAmount(State& s);
// An ordinal in digits ("27th") is answered in one new slot as Finnish
// writes it ("27."), a decade ("1990s") as "1990-luku", a noun (FoundFlag
// 1). False, with nothing changed, for any other word.
bool TranslateEnglishOrdinalOrDecade(State& s);
// Pronouns and context lookups for an English word no earlier rule found.
// kLeave when the word is complete, kHandled when the caller's closing part
// is still to run, kGoOn when nothing applies (or a verb reading was kept
// for the caller's own rules).
Finish TranslateEnglishPronoun(State& s);

}  // namespace kelvor
