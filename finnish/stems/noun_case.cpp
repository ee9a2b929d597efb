// AnalyseNounCase: the entry, the order of the rule families, the strip of
// the case ending between them, and the interpreter of the stem rows.
#include <algorithm>

#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/participle_verb.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "finnish/stems/noun_case_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace noun_case {

namespace {

// Position of the blank before " " + ending + " " in CaseEndings, 0 when the
// ending is none of its entries.
long CaseEndingPosition(const State& s, std::u16string_view ending) {
  if (TrimView(ending).empty()) return 0;
  return Find(s.CaseEndings, u" " + std::u16string(ending) + u" ");
}

// The word of CasePrepositions that starts after the blank at position p.
std::u16string PrepositionAt(const State& s, long p) {
  const std::u16string& prepositions = s.CasePrepositions;
  long end = Find(prepositions, u" ", p + 1);
  if (end == 0) end = Len(prepositions) + 1;
  return Trim(Mid(prepositions, p + 1, end - p - 1));
}

// Takes the case ending off the key and sets the preposition it stands for.
void StripCaseEnding(State& s, Call& c) {
  if (c.CaseEndingLength > 0) {
    const long p = CaseEndingPosition(s, Right(s.LookupKey, 3));
    if (p > 0) s.PendingWord = PrepositionAt(s, p);
    s.LookupKey = Left(s.LookupKey, std::max(0L, Len(s.LookupKey) - c.CaseEndingLength));
  }
  s.LookupKey += c.StemSuffix;
  c.CaseColumn = CaseEndingPosition(s, Right(c.EntryKey, 3));
}

// A hyphenated word found as typed, or without its hyphens, needs no case
// analysis; otherwise the rules see it with its hyphens.
bool HyphenatedWord(State& s, Call& c) {
  const RuleAct act103 = Rule(s, kNounCase, 103, [&] { return Contains(s.LookupKey, u"-"); });
  if (!act103) return false;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag > 0) return true;
  s.LookupKey = ReplaceAll(s.LookupKey, u"-", u"");
  LookUpWord(s, 0, u"");
  if (s.FoundFlag > 0) return true;
  s.LookupKey = c.EntryKey;
  return false;
}

void RecordStemFeatures(State& s, const StemRule& row) {
  if (row.verb_form != analyser::kKeep) s.VerbForm = row.verb_form;
  if (row.flags & kAdjectival) {
    s.VerbForm = 2;
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
    s.CurrentClass = kClassModifier;
  }
  if (row.flags & kIngForm) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    s.IngFormFlag = 0;
  }
  if (row.word_class != analyser::kKeep) s.CurrentClass = row.word_class;
  if (row.flags & kMoreForm) s.setSlot(0, u"more " + s.slot(0));
  if (row.after != nullptr) s.setSlot(0, s.slot(0) + row.after);
  if (row.pending != nullptr) s.PendingWord = row.pending;
  if (row.flags & kPlural) s.PluralFlag = 1;
  if (row.flags & kTheirSubject) {
    s.TrackedPossessive = u"their";
    s.PluralSubjectFlag = 1;
  }
}

}  // namespace

std::u16string EntryCasePreposition(const State& s, const Call& c) {
  if (c.CaseColumn <= 0) return u"";
  return PrepositionAt(s, c.CaseColumn);
}

bool TryStemRule(State& s, Call& c, const StemRule& row) {
  c.hit.emplace(s);
  bool found = row.fixed != nullptr;
  if (found) analyser::WriteSlot(s, row.fixed, row.word_class);
  for (const analyser::Look& t : row.tries) {
    if (found || t.add == nullptr) break;
    found = analyser::LookFor(s, t);
  }
  if (found && (!analyser::GuardPasses(s, row.guard) ||
                ((row.flags & kUpToAdjective) != 0 && s.CurrentClass > kClassModifier))) {
    c.hit->Undo();
    found = false;
  }
  if (!found) {
    s.FoundFlag = 0;
    c.hit.reset();
  } else {
    RecordStemFeatures(s, row);
  }
  if (row.flags & kPluralAlways) s.PluralFlag = 1;
  return found;
}

namespace {

void RunFamilies(State& s, Call& c) {
  if (auto act101 = Rule(s, kNounCase, 101, [&] { return TrimView(s.LookupKey).empty(); })) {
    s.LookupKey = Lower(s.token(0));
  }
  c.EntryKey = s.LookupKey;
  if (HyphenatedWord(s, c)) return;
  if (WholeWordRules(s, c)) return;
  if (GuardedCaseRules(s, c)) return;
  if (s.FoundFlag == 0) StripCaseEnding(s, c);
  if (StemRules(s, c)) return;
  TranslateAdessive(s);
}

}  // namespace

}  // namespace noun_case

void AnalyseNounCase(State& s, int CaseEndingLength, std::u16string StemSuffix) {
  using namespace noun_case;
  Call c;
  c.CaseEndingLength = CaseEndingLength;
  c.StemSuffix = std::move(StemSuffix);
  RunFamilies(s, c);
  // A word not found gives the reflexive it was moved onto back.
  if (s.FoundFlag == 0 && c.ReflexiveIndex > 0) {
    s.setTokenAt(c.ReflexiveIndex, u"itsellään");
    s.SourceIndex = c.ReflexiveIndex - 2;
  }
}

}  // namespace kelvor
