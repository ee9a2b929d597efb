// "have" in Finnish: possession as the owner in the adessive and "on", the
// perfect as a form of "olla" and the past participle, and the subject
// pronoun put back before a progressive verb.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

using namespace enfi;

namespace {

constexpr const char* kHaveQuestionProc = "RewriteHaveQuestion";
constexpr const char* kRestoreProc = "RestoreSubjectPronoun";
constexpr const char* kOwnerAdessiveProc = "PutOwnerInAdessive";
constexpr const char* kHavePossessionProc = "RewriteHavePossession";

struct HaveRewrite {
  std::u16string_view from;
  std::u16string_view to;
};

// A possession phrase, present or past, affirmative or negated, and the
// finite form of "olla" it becomes before the verb of a perfect (any tense)
// or before another verb (the present ones); a plural owner makes the
// participle plural.
struct PossessionRow {
  std::u16string_view phrase;
  std::u16string_view olla;
  bool plural;
  bool past;
};
constexpr PossessionRow kPossessions[] = {
    {u"minulla on", u"olen", false, false},
    {u"sinulla on", u"olet", false, false},
    {u"meillä on", u"olemme", true, false},
    {u"heillä on", u"he ovat", true, false},
    {u"hänellä on", u"hän on", false, false},
    {u"sillä on", u"se on", false, false},
    {u"minulla oli", u"olin", false, true},
    {u"sinulla oli", u"olit", false, true},
    {u"meillä oli", u"olimme", true, true},
    {u"heillä oli", u"he olivat", true, true},
    {u"hänellä oli", u"hän oli", false, true},
    {u"sillä oli", u"se oli", false, true},
    {u"minulla ei ole", u"en ole", false, false},
    {u"sinulla ei ole", u"et ole", false, false},
    {u"meillä ei ole", u"emme ole", true, false},
    {u"heillä ei ole", u"he eivät ole", true, false},
    {u"hänellä ei ole", u"hän ei ole", false, false},
    {u"sillä ei ole", u"se ei ole", false, false},
    {u"minulla ei ollut", u"en ollut", false, true},
    {u"sinulla ei ollut", u"et ollut", false, true},
    {u"meillä ei ollut", u"emme olleet", true, true},
    {u"heillä ei ollut", u"he eivät olleet", true, true},
    {u"hänellä ei ollut", u"hän ei ollut", false, true},
    {u"sillä ei ollut", u"se ei ollut", false, true},
};

// A perfect of "olla" before an -ing verb: the progressive's present.
constexpr HaveRewrite kPerfectsOfOlla[] = {
    {u"olen ollut", u"olen"},         {u"olet ollut", u"olet"},     {u"olemme ollut", u"olemme"},
    {u"niiden on ollut", u"he ovat"}, {u"hän on ollut", u"hän on"}, {u"se on ollut", u"se on"},
};

// A possession phrase after another word in the slot before a participle.
constexpr HaveRewrite kPossessionsInPhrase[] = {
    {u" minulla on", u" olen"},   {u" sinulla on", u" olet"},   {u" meillä on", u" olemme"},
    {u" heillä on", u" he ovat"}, {u" hänellä on", u" hän on"}, {u" sillä on", u" se on"},
};

// "onko minulla" after a question word: the auxiliary of a perfect.
constexpr HaveRewrite kPossessionQuestions[] = {
    {u"onko minulla", u"olen"},   {u"onko sinulla", u"olet"},   {u"onko meillä", u"olemme"},
    {u"onko heillä", u"he ovat"}, {u"onko hänellä", u"hän on"}, {u"onko sillä", u"se on"},
};

constexpr HaveRewrite kSubjectsOfOlla[] = {
    {u"olen", u"I"},
    {u"olet", u"you"},
    {u"olemme", u"we"},
};
constexpr HaveRewrite kSubjectsBeforeOlla[] = {
    {u"he ", u"they"},
    {u"hän ", u"he"},
    {u"se ", u"it"},
};
constexpr HaveRewrite kSubjectsOfBe[] = {
    {u"i am", u"i"},   {u"you are", u"you"}, {u"we are", u"we"}, {u"they are", u"they"},
    {u"he is", u"he"}, {u"she is", u"she"},  {u"it is", u"it"},
};

// The adessive singular ending of a noun whose paradigm was built last.
std::u16string AdessiveOf(const State& s, int stem_slot, std::u16string_view noun) {
  return EndingOf(s, stem_slot) + u"ll" + HarmonyA(noun);
}

// The adessive of a subject pronoun, Finnish or one still in English, ""
// for any other word.
std::u16string_view PronounAdessive(std::u16string_view pronoun) {
  static constexpr HaveRewrite kAdessives[] = {
      {u"minä", u"minulla"}, {u"sinä", u"sinulla"}, {u"hän", u"hänellä"}, {u"se", u"sillä"},
      {u"me", u"meillä"},    {u"te", u"teillä"},    {u"he", u"heillä"},   {u"i", u"minulla"},
      {u"you", u"sinulla"},  {u"she", u"hänellä"},  {u"it", u"sillä"},    {u"we", u"meillä"},
      {u"they", u"heillä"},
  };
  for (const HaveRewrite& row : kAdessives)
    if (pronoun == row.from) return row.to;
  return {};
}

// The owner at slot o in the adessive, a pronoun by its table, a noun by its
// paradigm in the number its mark gives; a word with no paradigm stays.
void PutOwnerInAdessive(State& s, int o) {
  const int t = s.TargetIndex;
  const std::u16string owner = s.slotAt(o);
  std::u16string adessive(PronounAdessive(Lower(owner)));
  if (adessive.empty()) {
    std::u16string phrase;
    // Added: a plural owner joined with its adjective takes the plural adessive in every word ("Do the old neighbours have a car?": "Onko vanhoilla naapureilla auto?"), where the paradigm of the last word gave "Onko vanhoja naapurejalla auto?".
    if (auto act90002 = Rule(s, kOwnerAdessiveProc, 90002, [&] {
          phrase = PluralPhraseInAdessive(s, owner);
          return !phrase.empty();
        })) {
      s.setSlotAt(o, phrase);
      return;
    }
    const int stem_slot = GetMarkAt(s, o) == kMarkPlural ? 6 : 5;
    s.TargetIndex = o;
    const bool built = ParadigmOfSlot(s, kParadigmNoun, o);
    s.TargetIndex = t;
    if (built) adessive = SlotStem(s, o) + AdessiveOf(s, stem_slot, owner);
    const size_t blank = adessive.rfind(u' ');
    // Added: a modifier the first stage joined to the singular owner in the nominative takes the adessive too ("The old neighbour does not have a dog": "Vanhalla naapurilla ei ole koiraa"), where it stayed ("Vanha naapurilla ei ole koiraa").
    std::u16string head;
    if (auto act90003 = Rule(s, kOwnerAdessiveProc, 90003, [&] {
          if (!built || stem_slot != 5 || blank == std::u16string::npos) return false;
          head = JoinedModifiersInAdessive(s, adessive.substr(0, blank + 1));
          return !head.empty();
        }))
      adessive = head + adessive.substr(blank + 1);
  } else if (BeginsWithCapital(owner)) {
    adessive = Upper(adessive.substr(0, 1)) + adessive.substr(1);
  }
  if (!adessive.empty()) s.setSlotAt(o, adessive);
}

}  // namespace

bool IsAdessiveWithSuffix(std::u16string_view word) {
  const std::u16string owner = Lower(word);
  for (std::u16string_view suffix : {u"ni", u"si", u"mme", u"nne", u"an", u"än"}) {
    if (!EndsWith(owner, suffix)) continue;
    const std::u16string_view rest =
        std::u16string_view(owner).substr(0, owner.size() - suffix.size());
    if (EndsWith(rest, u"lla") || EndsWith(rest, u"llä")) return true;
  }
  return false;
}

std::u16string GenitiveModifiersInAdessive(std::u16string_view head) {
  static constexpr HaveRewrite kDemonstratives[] = {
      {u"tämän", u"tällä"}, {u"tuon", u"tuolla"}, {u"sen", u"sillä"}};
  return WithEachWordChanged(head, [&](std::u16string word) {
    const std::u16string lower = Lower(word);
    bool demonstrative = false;
    for (const HaveRewrite& row : kDemonstratives) {
      if (lower != row.from) continue;
      word = std::u16string(row.to);
      demonstrative = true;
    }
    if (!demonstrative && Len(word) > 2 && EndsWith(word, u"n") && !BeginsWithCapital(word) &&
        !IsEntryOf(u" minun sinun hänen meidän teidän heidän ", lower))
      word = Left(word, Len(word) - 1) + u"ll" + HarmonyA(word);
    return word;
  });
}

namespace {

using NotedForms = std::vector<std::pair<std::u16string, std::u16string>>;

void Note(NotedForms& noted, std::u16string_view form, std::u16string_view nominative) {
  if (form.empty() || Lower(form) == Lower(nominative)) return;
  noted.emplace_back(Lower(form), Lower(nominative));
}

// The adessive plural of the nominative noted for `word` ("" when none is
// noted, or the paradigm leaves the nominative whole), with word's capital.
std::u16string NotedPluralAdessive(State& s, const NotedForms& noted, const std::u16string& word) {
  const std::u16string lower = Lower(word);
  // The latest one, should the sentence give one form twice.
  for (auto row = noted.rbegin(); row != noted.rend(); ++row) {
    if (row->first != lower) continue;
    std::u16string nominative = row->second;
    BuildFinnishParadigm(s, kParadigmNoun, nominative);
    if (ParadigmLeftWhole(s)) return {};
    std::u16string adessive = StemOf(s, nominative) + EndingOf(s, 6) + Harmonised(u"lla", nominative);
    if (BeginsWithCapital(word)) adessive = Upper(adessive.substr(0, 1)) + adessive.substr(1);
    return adessive;
  }
  return {};
}

}  // namespace

void RememberDeterminerModifier(State& s, std::u16string_view genitive,
                                std::u16string_view nominative) {
  Note(EnFi(s).DeterminerModifierGenitives, genitive, nominative);
}

bool IsNotedDeterminerModifier(const State& s, std::u16string_view word) {
  const std::u16string lower = Lower(word);
  for (const auto& [genitive, nominative] : EnFi(s).DeterminerModifierGenitives)
    if (genitive == lower) return true;
  return false;
}

std::u16string ModifiersInPluralAdessive(State& s, std::u16string_view head) {
  return WithEachWordChanged(head, [&](std::u16string word) {
    std::u16string adessive = NotedPluralAdessive(s, EnFi(s).DeterminerModifierGenitives, word);
    return adessive.empty() ? word : adessive;
  });
}

void NotePluralPhraseWord(State& s, std::u16string_view form, std::u16string_view nominative) {
  Note(EnFi(s).PluralPhraseNominatives, form, nominative);
}

void NoteJoinedModifier(State& s, std::u16string_view modifier) {
  if (!modifier.empty()) EnFi(s).JoinedModifiers.push_back(Lower(modifier));
}

std::u16string JoinedModifiersInAdessive(State& s, std::u16string_view head) {
  const auto& noted = EnFi(s).JoinedModifiers;
  bool any = false;
  std::u16string adessive = WithEachWordChanged(head, [&](std::u16string word) {
    if (std::find(noted.begin(), noted.end(), Lower(word)) == noted.end()) return word;
    std::u16string nominative = Lower(word);
    BuildFinnishParadigm(s, kParadigmNoun, nominative);
    if (ParadigmLeftWhole(s)) return word;
    std::u16string form = StemOf(s, nominative) + EndingOf(s, 5) + Harmonised(u"lla", nominative);
    if (BeginsWithCapital(word)) form = Upper(form.substr(0, 1)) + form.substr(1);
    any = true;
    return form;
  });
  return any ? adessive : std::u16string();
}

std::u16string PluralPhraseInAdessive(State& s, std::u16string_view phrase) {
  bool every_word = !phrase.empty();
  std::u16string adessive = WithEachWordChanged(phrase, [&](std::u16string word) {
    std::u16string form = NotedPluralAdessive(s, EnFi(s).PluralPhraseNominatives, word);
    if (form.empty()) every_word = false;
    return form;
  });
  return every_word ? adessive : std::u16string();
}

void RewritePossessionQuestion(State& s, bool past, bool owner_done) {
  const int t = s.TargetIndex;
  if (!owner_done) PutOwnerInAdessive(s, t - 4);
  s.setSlotAt(1, past ? u"oliko" : u"onko");
  SetCodeAt(s, 1, kCodeAbsorbed);
  s.setSlotAt(t - 2, u"");
  SetCodeAt(s, t - 4, u"8888");
}

void RewriteNegatedPossession(State& s, bool past, bool owner_done) {
  const int t = s.TargetIndex;
  if (!owner_done) PutOwnerInAdessive(s, t - 6);
  s.setSlotAt(t - 4, u"ei");
  s.setSlotAt(t - 2, past ? u"ollut" : u"ole");
  SetCodeAt(s, t - 6, u"888888");
  // The owned thing after a negation: the partitive.
  SetSlotForm(s, kParadigmNoun, t, s.PluralFlag > 0 ? 4 : 7);
}

Finish RewriteHavePossession(State& s, int mode) {
  const int t = s.TargetIndex;
  if (mode == 44) {
    // The owner in slot T-4 takes the adessive, the English verb becomes
    // "on" or "oli"; the owned word stays the current one.
    const std::u16string owner = s.slotAt(t - 4);
    s.TargetIndex = t - 4;
    const bool built = ParadigmOfSlot(s, kParadigmNoun, t - 4);
    s.TargetIndex = t;
    const int stem_slot = s.mark(-4) == kMarkPlural ? 6 : 5;
    if (built) s.setSlotAt(t - 4, SlotStem(s, t - 4) + AdessiveOf(s, stem_slot, owner));
    std::u16string phrase;
    // Added: a plural owner joined with its adjective takes the plural adessive in every word ("The old neighbours have a big dog": "Vanhoilla naapureilla on iso koira"), where the last word's paradigm gave "Vanhat naapuriteilla on iso koira".
    if (auto act90001 = Rule(s, kHavePossessionProc, 90001, [&] {
          phrase = PluralPhraseInAdessive(s, owner);
          return !phrase.empty();
        }))
      s.setSlotAt(t - 4, phrase);
    const std::u16string& adessive = s.slotAt(t - 4);
    const size_t blank = adessive.rfind(u' ');
    std::u16string head;
    // Added: a modifier the first stage joined to the singular owner in the nominative takes the adessive too ("The old neighbour has a big dog": "Vanhalla naapurilla on iso koira"), where it stayed ("Vanha naapurilla on iso koira").
    if (auto act90002 = Rule(s, kHavePossessionProc, 90002, [&] {
          if (!built || stem_slot != 5 || blank == std::u16string::npos) return false;
          head = JoinedModifiersInAdessive(s, std::u16string_view(adessive).substr(0, blank + 1));
          return !head.empty();
        }))
      s.setSlotAt(t - 4, head + adessive.substr(blank + 1));
    s.setSlotAt(t - 2, OnOrOli(s.slotAt(t - 2)));
    SetCodeAt(s, t - 4, u"8888");
    return Finish::kGoOn;
  }
  if (mode != 33 && mode != 35) return Finish::kGoOn;
  // Mode 35: an adverb stands between the phrase and the verb ("on jo syönyt").
  const int a = mode == 35 ? t - 4 : t - 2;
  std::u16string phrase = Lower(s.slotAt(a));
  for (const PossessionRow& row : kPossessions) {
    if (phrase != row.phrase) continue;
    phrase = std::u16string(row.olla);
    if (row.plural) s.PluralFlag = 1;
    break;
  }
  s.setSlotAt(a, phrase);
  SetCodeAt(s, a, kCodeAbsorbed);
  const std::u16string rest = KeepFirstWord(s, t);
  SetSlotForm(s, kParadigmVerb, t, s.PluralFlag + 4, rest);
  AppendCode(s, u"03");
  return Finish::kHandled;
}

void RewriteHaveQuestion(State& s) {
  const int t = s.TargetIndex;
  if (t > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0) {
    std::u16string phrase = s.slotAt(t - 2);
    for (const HaveRewrite& row : kPossessionsInPhrase) {
      if (ContainsWholeWords(phrase, row.from)) phrase = ReplaceWholeWords(phrase, row.from, row.to);
    }
    s.setSlotAt(t - 2, phrase);
  }
  if (auto act1 = Rule(s, kHaveQuestionProc, 1, [&] {
        return t > 2 &&
               IsEntryOf(u" mitä missä milloin miksi miten kuinka ", LowerCased(s.slotAt(t - 2)));
      })) {
    for (const HaveRewrite& row : kPossessionQuestions)
      if (s.slotAt(t) == row.from) s.setSlotAt(t, row.to);
  }
  if (t <= 2 || s.CurrentClass != kClassVerb) return;
  const std::u16string& auxiliary = s.slotAt(t - 2);
  if (auto act2 = Rule(s, kHaveQuestionProc, 2, [&] {
        return IsEntryOf(u" olen olet olemme ", LowerCased(auxiliary)) || EndsWith(auxiliary, u" on") ||
               EndsWith(auxiliary, u" ovat");
      })) {
    // The verb after a form of "olla" is a past participle.
    s.VerbForm = 2;
    SetCodeAt(s, t - 2, u"95");
  }
}

void RewritePerfectProgressive(State& s) {
  const int t = s.TargetIndex;
  const std::u16string before = Lower(s.slotAt(t - 2));
  std::u16string_view olla;
  if (EndsWith(s.TypedWord, u"ing")) {
    for (const HaveRewrite& row : kPerfectsOfOlla)
      if (before == row.from) olla = row.to;
  } else {
    // A possession phrase in the present before another verb.
    for (const PossessionRow& row : kPossessions)
      if (!row.past && before == row.phrase) olla = row.olla;
  }
  if (olla.empty()) return;
  s.setSlotAt(t - 2, olla);
  s.VerbForm = 2;
}

void RewriteHadHasSubject(State& s) {
  const int p = static_cast<int>(FindCode(s, u"95"));
  if (p > 0) s.setSlotAt(p, OnOrOli(s.slotAt(p)));
  // The subject noun before the auxiliary takes the adessive.
  const std::u16string owner = s.slotAt(p - 2);
  if (p > 2 && ParadigmOfSlot(s, kParadigmNoun, p - 2))
    s.setSlotAt(p - 2, SlotStem(s, p - 2) + AdessiveOf(s, 5, owner));
  // A plural object is partitive.
  if (s.PluralFlag > 0) SetSlotForm(s, kParadigmNoun, s.TargetIndex, 4);
  SetCodeAt(s, p, kCodeAbsorbed);
  AppendCode(s, kCodeAbsorbed);
}

Finish RewriteIAm(State& s) {
  std::u16string_view pronoun;
  for (const HaveRewrite& row : kSubjectsOfBe)
    if (s.PreviousHeadword == row.from) pronoun = row.to;
  if (pronoun.empty()) return Finish::kGoOn;
  s.setSlot(-2, pronoun);
  SetCodeAt(s, s.TargetIndex - 2, u"29");
  return TranslateVerbPhrase(s);
}

void RestoreSubjectPronoun(State& s) {
  if (s.CurrentClass != kClassVerb) return;
  const int t = s.TargetIndex;
  const std::u16string before = Lower(s.slotAt(t - 2));
  s.setSlotAt(t - 2, before);
  std::u16string_view pronoun;
  for (const HaveRewrite& row : kSubjectsOfOlla)
    if (before == row.from) pronoun = row.to;
  if (pronoun.empty() && Find(before, u" ") == 0) return;
  for (const HaveRewrite& row : kSubjectsBeforeOlla)
    if (StartsWith(before, row.from)) pronoun = row.to;
  if (auto act1 = Rule(s, kRestoreProc, 1, [&] { return !pronoun.empty(); })) {
    s.setSlotAt(t - 2, pronoun);
    SetCodeAt(s, t - 2, u"29");
  }
}

}  // namespace kelvor
