// The English source-word analysis: its rule groups in order, then the second
// procedure when none of them finished the word.
#include "english/tagging/source_tagging.h"

#include "english/analyse_english_word_form.h"
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

namespace entag {

namespace {

bool Accepted(const State& s, Accept accept) {
  if (s.FoundFlag <= 0) return false;
  switch (accept) {
    case Accept::kAny:
      return true;
    case Accept::kVerb:
      return s.CurrentClass == kClassVerb;
    case Accept::kNoun:
      return s.CurrentClass < kClassVerb;
    case Accept::kCommonNoun:
      return s.CurrentClass == kClassNoun;
    case Accept::kModifier:
      return s.CurrentClass == kClassModifier;
    case Accept::kNotVerb:
      return s.CurrentClass != kClassVerb;
    case Accept::kAboveSeven:
      return s.CurrentClass > kClassFormReading7;
    case Accept::kVerbalNoun:
      return EndsWith(s.slot(0), u"minen");
    case Accept::kPlural:
      return s.PluralFlag > 0;
    case Accept::kSettled:
      return s.CurrentClass > kClassModifier || (s.CurrentClass == kClassVerb && s.VerbForm > 0);
    case Accept::kNationality:
      return s.CurrentClass == kClassModifier &&
             (EndsWith(s.slot(0), u"lainen") || EndsWith(s.slot(0), u"läinen"));
  }
  return false;
}

// Runs one lookup as a trial: kept when accepted, otherwise undone.
template <typename Keeps, typename LookUp>
bool TriedIf(State& s, Keeps&& keeps, LookUp&& look_up) {
  Trial trial(s);
  s.FoundFlag = 0;
  look_up();
  if (s.FoundFlag > 0 && keeps(s)) return true;
  if (s.FoundFlag > 0) trial.Undo();
  return false;
}

template <typename LookUp>
bool Tried(State& s, Accept accept, LookUp&& look_up) {
  // Any hit is kept: there is nothing a trial would ever undo.
  if (accept == Accept::kAny) {
    s.FoundFlag = 0;
    look_up();
    return s.FoundFlag > 0;
  }
  return TriedIf(
      s, [accept](const State& st) { return Accepted(st, accept); }, look_up);
}

// The word-form analyser as a trial; what it rewrote on the way (the key) is
// put back whenever its result is not kept.
template <typename Keeps>
bool AnalysedIf(State& s, Keeps&& keeps) {
  const std::u16string key = s.LookupKey;
  if (TriedIf(s, keeps, [&] { AnalyseEnglishWordForm(s); })) return true;
  s.LookupKey = key;
  return false;
}

}  // namespace

bool LookUpAs(State& s, std::u16string_view wanted, Accept accept, int cut,
              std::u16string_view suffix) {
  return Tried(s, accept, [&] {
    std::u16string reading(wanted);
    StripEnglishInflection(s, reading, cut, std::u16string(suffix));
  });
}

bool LookUpPlain(State& s, Accept accept, int cut, std::u16string_view ending) {
  return Tried(s, accept, [&] { LookUpWord(s, cut, std::u16string(ending)); });
}

bool LookUpPlainIf(State& s, Keep keep, int cut, std::u16string_view ending) {
  return TriedIf(s, keep, [&] { LookUpWord(s, cut, std::u16string(ending)); });
}

bool LookUpByForm(State& s, Accept accept) {
  return AnalysedIf(s, [accept](const State& st) { return Accepted(st, accept); });
}

bool LookUpByFormIf(State& s, Keep keep) { return AnalysedIf(s, keep); }

void AppendWord(State& s, std::u16string_view text, int cls) {
  s.FoundFlag = 1;
  s.appendSlot(text);
  s.CurrentClass = cls;
}

bool TypedRowLookUp(Tagging& t, std::u16string_view wanted, Finish said, Accept accept, int cut) {
  State& s = t.s;
  if (!LookUpAs(s, wanted, accept, cut)) return false;
  return said == Finish::kGoOn ? true : t.End(said);
}

void RelativeClause(State& s) {
  s.setSlot(0, u"joka " + s.slot(0));
  s.CurrentClass = kClassPhrase;
}

bool AfterModal(const State& s) {
  constexpr char16_t kModals[] = u" will would shall should can cannot could may might must to do does did ";
  int k = -2;
  if (InWordList(u" not never ", LowerCased(s.token(k)))) k -= 2;
  if (InWordList(kModals, LowerCased(s.token(k)))) return true;
  // A question puts the subject between: "can you come", "will they not run".
  if (!InWordList(u" i you he she it we they ", LowerCased(s.token(k)))) return false;
  k -= 2;
  if (InWordList(u" not never ", LowerCased(s.token(k)))) return false;
  return !LowerIs(s.token(k), u"to") && InWordList(kModals, LowerCased(s.token(k)));
}

}  // namespace entag

namespace {

// The rule groups in order; true when one of them finished the word.
bool RunGroups(entag::Tagging& t) {
  using namespace entag;
  return EntryRules(t) || NameAndIrregularVerbRules(t) || ArticleAndAuxiliaryRules(t) ||
         ModalAndBeRules(t) || RelativeAndMarkRules(t) || PreviousCodeRules(t) ||
         ConjunctionAndHyphenRules(t) || AdverbAndNumberRules(t) || IngFormRules(t) ||
         PreviousWordRules(t) || PossessiveAndFixedWordRules(t) || FirstSeriesRules(t) ||
         SecondSeriesRules(t) || PluralFormRules(t) || ProgressiveRules(t) || BeFormRules(t) ||
         NeighbourRules(t) || PrepositionAndPhraseRules(t);
}

}  // namespace

Finish TagEnglishSourceWord(State& s) {
  s.PumpEvents();
  // What the rules may rewrite on the way (the source words, the key, the
  // marks of the coming slot): put back when the word is not found, so the
  // dispatcher goes on with the word as it came.
  const int source_index = s.SourceIndex;
  const int coming_slot = s.TargetIndex + 1;
  const std::u16string key = s.LookupKey;
  const std::u16string typed = s.TypedWord;
  std::u16string tokens[3];
  for (int k = 0; k < 3; ++k) tokens[k] = s.tokenAt(source_index + k);
  const std::u16string mark = GetMarkAt(s, coming_slot);
  const int genitive = s.genitiveAt(coming_slot);
  entag::Tagging t{s, 0, {}, 0};
  const Finish answer = RunGroups(t) ? t.answer : TagEnglishSourceWord2(s);
  if (s.FoundFlag > 0) return answer;
  s.SourceIndex = source_index;
  for (int k = 0; k < 3; ++k) s.setTokenAt(source_index + k, tokens[k]);
  if (s.TargetIndex + 1 == coming_slot) {
    SetMarkAt(s, coming_slot, mark);
    s.setGenitiveAt(coming_slot, genitive);
  }
  s.LookupKey = key;
  s.setTypedWord(typed);
  return answer;
}

}  // namespace kelvor
