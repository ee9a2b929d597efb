#include "finnish/analyser/participle_verb.h"

#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "FindVerbOfParticiple";

// A Finnish perfect or pluperfect auxiliary before the participle: the
// English "is", "are", "was" or "were" in its slot becomes the perfect.
struct Perfect {
  const char16_t* finnish;
  const char16_t* english;
  const char16_t* becomes;
};

constexpr Perfect kPerfects[] = {
    {u"on", u"is", u"has been"},
    {u"on", u"are", u"have been"},
    {u"oli", u"was", u"had been"},
    {u"oli", u"were", u"had been"},
};

// Rewrites the auxiliary back words before the verb (back 2 is the word
// before it).
void RewriteAuxiliary(State& s, int back) {
  for (const Perfect& p : kPerfects) {
    if (InRange([&] { return s.token(-back) == p.finnish && s.slot(-back) == p.english; })) {
      s.setSlot(-back, p.becomes);
      s.CurrentClass = kClassOther;
    }
  }
}

// The infinitives a participle stem can come from: the ending put on the
// stem and the letters cut from it first, tried in order until one is found.
constexpr TextNumberRow kFirstInfinitives[] = {
    {1000201, u"da", 2},  // "tehty": "tehdä"
    {1000202, u"a", 1},
    {1000203, u"na", 2},
};
constexpr TextNumberRow kSecondInfinitives[] = {
    {1000205, u"la", 2},
    {1000206, u"a", 2},  // "sanott" (of "sanottuin"): "sanoa"
    {1000207, u"taa", 1},
};
constexpr TextNumberRow kLastInfinitives[] = {{1000209, u"a", 5}};

// Tries the rows while no infinitive is found.
template <size_t N>
void LookUpInfinitives(State& s, const TextNumberRow (&rows)[N]) {
  RunRuleRows(
      s, kProc, rows, [&](const TextNumberRow&) { return s.FoundFlag == 0; },
      [&](const TextNumberRow& row) { LookUpWord(s, static_cast<int>(row.number), row.looks_for); });
}

}  // namespace

void FindVerbOfParticiple(State& s, int StripCount, const std::u16string& Ending) {
  const std::u16string EntryKey = s.LookupKey;
  if (StripCount > 0) s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - StripCount);
  s.LookupKey += Ending;
  s.FoundFlag = 0;

  // A past passive: the stem's last letter replaced by the ending ("-ttu"
  // with "iin", "-etu" with "tiin": both "-ettiin") and read through the
  // past-passive table; its "was" or "were" is not wanted here.
  auto past_passive = [&](const char16_t* ending) {
    FindVerbBaseForm(s, 6, 1, ending);
    if (s.FoundFlag > 0) s.PendingWord.clear();
  };

  {
    Trial first(s);
    LookUpInfinitives(s, kFirstInfinitives);
    if (s.FoundFlag > 0 && s.CurrentClass != kClassVerb) first.Undo();
  }
  {
    Trial second(s);
    LookUpInfinitives(s, kSecondInfinitives);
    if (auto act1000208 = Rule(s, kProc, 1000208, [&] { return s.FoundFlag == 0; })) {
      past_passive(u"iin");
      if (s.FoundFlag == 0) past_passive(u"tiin");
    }
    LookUpInfinitives(s, kLastInfinitives);
    if (s.FoundFlag > 0 && s.CurrentClass != kClassVerb) second.Undo();
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return s.FoundFlag == 0; })) {
    s.LookupKey = EntryKey;
    return;
  }

  // The verb is left in its base form, for a later rule to conjugate, after
  // "will be", "would be", a held question verb, or a noun that carries a
  // case preposition.
  if (auto act1000401 = Rule(s, kProc, 1000401,
           [&] { return s.TargetIndex > 2 && Left(s.slot(-2), 8) == u"will be "; })) {
    s.VerbForm = 3;
    return;
  }
  if (auto act1000402 = Rule(s, kProc, 1000402, [&] { return !s.HeldVerb.empty(); })) {
    s.VerbForm = 3;
    return;
  }
  if (auto act1000403 = Rule(s, kProc, 1000403, [&] {
        return s.TargetIndex > 2 && s.slot(-2) == u"don't" && s.token(-2) == u"eivät";
      })) {
    s.setSlot(-2, u"are not");
  }
  if (auto act1000404 = Rule(s, kProc, 1000404, [&] { return s.TargetIndex > 2 && s.slot(-2) == u"would be"; })) {
    s.VerbForm = 3;
    return;
  }
  if (auto act1000405 = Rule(s, kProc, 1000405, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               InWordList(s.CasePrepositions, s.PreviousPendingWord);
      })) {
    s.VerbForm = 3;
    SetMarkAt(s, s.TargetIndex, u"33");
    return;
  }
  // A past participle: the perfect form at the head of the sentence, the
  // passive after it; after a genitive the verb stays as it is.
  s.VerbForm = 2;
  if (auto act1000406 = Rule(s, kProc, 1000406, [&] { return s.TargetIndex > 2; })) {
    s.VerbForm = 3;
    if (s.genitive(-2) > 0) return;
  }
  ConjugateEnglishVerb(s);
  if (auto act1000408 = Rule(s, kProc, 1000408, [&] { return InWordList(u" tut tyt ", Right(s.token(0), 3)); })) {
    s.PluralFlag = 1;
  }
  s.VerbForm = 3;
  s.CurrentClass = kClassModifier;
  if (s.PendingWord == u"was" || s.PendingWord == u"were") s.PendingWord.clear();
  if (auto act1000410 = Rule(s, kProc, 1000410, [&] { return s.TargetIndex > 2; })) RewriteAuxiliary(s, 2);
  if (auto act1000411 = Rule(s, kProc, 1000411, [&] { return s.TargetIndex > 4; })) RewriteAuxiliary(s, 4);
  s.LookupKey = EntryKey;
}

}  // namespace kelvor
