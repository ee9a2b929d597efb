// The rules of TranslateVerbPhrase, in the order in which the procedure runs
// them, and the values and actions they share.
//
// The current word is a verb already looked up: slot i (TargetIndex) holds
// its Finnish dictionary form. On entry the frame cuts a multi-word slot to
// its first word, keeps the rest as the remainder and builds the verb's
// paradigm; a rule builds a form as the stem (the word without its last
// CutCount letters), a paradigm ending (form k), maybe a further ending, and
// the remainder. A rule group returns true when one of its rules left the
// procedure; then nothing after it runs. The procedure answers kHandled when
// the rule that left claimed the word, kGoOn otherwise. When no rule leaves, the closing
// step gives slot i back the text it held on entry.
#pragma once

#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/slot_actions.h"
#include "state/state.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::verbphrase {

// The procedure name the rules fire under.
inline constexpr const char* kProc = "TranslateVerbPhrase";

// Values of one call, set afresh by every call.
struct VerbCall {
  // A blank and the words after the first word of the verb slot, or "".
  std::u16string remainder;
  // What a rule puts after the form it builds (a person ending, "ko",
  // "maan"...); a few rules hold a word in it for a moment.
  std::u16string ending;
  // The position of the first auxiliary code "95" on entry (its slot), 0
  // when there is none.
  int auxiliary_position = 0;
  // The positions of the first "61", "90" and "91" on entry, added.
  int adposition_sum = 0;
  // The text of slot i on entry, put back when no rule leaves.
  std::u16string saved_word;
  // A rule claimed the word: the procedure answers that it handled it.
  bool claimed = false;
};

// ----- Shared tests and actions ----------------------------------------------

inline bool HasCode(const State& s, std::u16string_view code) { return FindCode(s, code) > 0; }
// The verb test of the participle rules: a verb with a past form wanted.
inline bool PastVerb(const State& s) { return s.CurrentClass == kClassVerb && s.VerbForm > 0; }
// Back ("a") or front ("ä") variant of an ending after the verb in slot i.
inline bool BackVerb(const State& s) { return EndsWith(Cur(s), u"a"); }
// Back or front variant chosen by the past passive participle (form 3): back
// when it ends in "u". A verb the generator left whole has none ("voisi
// tehdä"): the harmony of its first word, which takes the ending, decides.
inline bool BackByParticiple(const State& s) {
  const std::u16string& participle = s.ParadigmEndings[3];
  if (!participle.empty()) return EndsWith(participle, u"u");
  const std::u16string& verb = Cur(s);
  return HarmonyVowel(std::u16string_view(verb).substr(0, verb.find(u' '))) == u'a';
}

// Form (VerbForm + 1): the present stem for a present, the past stem for a
// past.
inline const std::u16string& TenseEnding(const State& s) {
  static const std::u16string kNone;
  const int k = s.VerbForm + 1;
  return k >= 0 && k <= 10 ? s.ParadigmEndings[static_cast<size_t>(k)] : kNone;
}

// Form (VerbForm + 1) and then `ending`; in the present, the stem in the
// grade the ending takes, and the third person singular for `third_singular`.
std::u16string TenseForm(const State& s, std::u16string_view ending, bool third_singular = false);

// The verb paradigm of slot i built again; discards changes to the endings.
void RebuildParadigm(State& s);
// Slot i without its last CutCount letters (the slot itself when shorter).
std::u16string Stem(const State& s);
// Slot i := the stem, form k, the remainder.
void BuildForm(State& s, const VerbCall& c, int k);
// Slot i := the stem, form k, the ending text, the remainder.
void BuildFormWithEnding(State& s, const VerbCall& c, int k);
// Slot i := its first word in paradigm form k, then the remainder.
void Conjugate(State& s, const VerbCall& c, int k);
// Present stem "e" and past stem "i" for a verb in "-nna"/"-nnä" ("menevät").
void TwoLetterStemOfNnaVerb(State& s);
// Slot i keeps only the text before its first blank.
void Resplit(State& s);
// The code of slot TargetIndex + k becomes "88" (its text stays).
void Absorb(State& s, int k);
// Appends code, claims the word; the caller leaves.
bool Finish(State& s, VerbCall& c, std::u16string_view code = u"03");
// Claims the word without a code; the caller leaves.
bool Claim(VerbCall& c);

// ----- The rule groups, in order ----------------------------------------------

// Participles without auxiliary, questions, "to", "must", relative pronouns,
// past forms after nouns and pronouns, possession phrases as subjects.
bool FirstRules(State& s, VerbCall& c);
// A subject pronoun in the sentence: person endings, passive objects, the
// progressive.
bool SubjectPronounRules(State& s, VerbCall& c);
// Plural noun subjects, bare past tenses, possession phrases as perfects.
bool PluralAndPossessionRules(State& s, VerbCall& c);
// Perfects after a form of "olla", bare past tenses, imperatives.
bool PerfectAndImperativeRules(State& s, VerbCall& c);
// Participles as modifiers, "olla" in an auxiliary slot, "be" before -ing.
bool ParticipleAndAuxiliaryRules(State& s, VerbCall& c);
// Possession phrases as perfects, the progressive, the present passive,
// "could" and relative clauses.
bool PossessionAndPassiveRules(State& s, VerbCall& c);
// Participles after various words, the progressive, the conditional passive.
bool ParticipleAndProgressiveRules(State& s, VerbCall& c);
// Form adjustments, perfect auxiliaries, passives merged into the auxiliary.
bool FormAdjustmentAndMergeRules(State& s, VerbCall& c);
// Past, perfect, conditional and passive forms: the last rules.
bool LastFormRules(State& s, VerbCall& c);

}  // namespace kelvor::verbphrase
