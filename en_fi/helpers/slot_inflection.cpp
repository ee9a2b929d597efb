// A word in an output slot put into one of its paradigm forms, a verb
// conjugated in its slot or for the subject pronoun before it, and the
// current word joined to the previous slot.
#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/codes.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

using namespace enfi;

namespace {

// How a subject pronoun ends the verb after it.
enum class SubjectVerbPerson { kFixed, kThirdPlural, kThirdSingular };

struct SubjectEnding {
  std::u16string_view subject;  // slot T-2, lower-cased
  SubjectVerbPerson person;
  std::u16string_view ending;   // for kFixed
  std::u16string_view pronoun;  // written to slot T-2
};

// English and Finnish subject pronouns; a later row that matches replaces an
// earlier one.
constexpr SubjectEnding kSubjects[] = {
    {u"i", SubjectVerbPerson::kFixed, u"n", u"minä"},
    {u"you", SubjectVerbPerson::kFixed, u"t", u"sinä"},
    {u"we", SubjectVerbPerson::kFixed, u"mme", u"me"},
    {u"they", SubjectVerbPerson::kThirdPlural, u"", u"he"},
    {u"he", SubjectVerbPerson::kThirdSingular, u"", u"hän"},
    {u"she", SubjectVerbPerson::kThirdSingular, u"", u"hän"},
    {u"it", SubjectVerbPerson::kThirdSingular, u"", u"se"},
    {u"minä", SubjectVerbPerson::kFixed, u"n", u"minä"},
    {u"sinä", SubjectVerbPerson::kFixed, u"t", u"sinä"},
    {u"me", SubjectVerbPerson::kFixed, u"mme", u"me"},
    {u"hän", SubjectVerbPerson::kThirdSingular, u"", u"hän"},
    {u"se", SubjectVerbPerson::kThirdSingular, u"", u"se"},
};

// The genitive of each Finnish subject pronoun, for "täytyä".
constexpr std::pair<std::u16string_view, std::u16string_view> kGenitiveSubjects[] = {
    {u"minä", u"minun"}, {u"sinä", u"sinun"}, {u"me", u"meidän"},
    {u"he", u"heidän"},  {u"hän", u"hänen"},
};

// The Finnish pronoun, the person and the verb's ending for the subject in
// a slot; a word that is no subject pronoun keeps its text and takes no
// ending.
struct SubjectPerson {
  std::u16string pronoun;
  SubjectVerbPerson person = SubjectVerbPerson::kFixed;
  std::u16string ending;
};
SubjectPerson PersonOfSubject(const std::u16string& slot, std::u16string_view verb) {
  SubjectPerson found{slot, SubjectVerbPerson::kFixed, u""};
  const std::u16string subject = Lower(slot);
  for (const SubjectEnding& row : kSubjects) {
    if (subject != row.subject) continue;
    found.pronoun = std::u16string(row.pronoun);
    found.person = row.person;
    found.ending = row.person == SubjectVerbPerson::kThirdPlural ? Harmonised(u"vat", verb)
                                                                 : std::u16string(row.ending);
  }
  return found;
}

}  // namespace

bool ObjectTakesElative(const State& s) {
  int back = 2;
  if (IsEntryOf(u" a an the ", LowerCased(s.token(-2)))) back = 4;
  if (!IsEntryOf(u" like likes liked liking ", LowerCased(s.token(-back)))) return false;
  // "like" translated as "pitää" (not "näyttää" of "looks like").
  const std::u16string verb = Lower(s.slot(-2));
  return StartsWith(verb, u"pid") || StartsWith(verb, u"pit");
}

bool ObjectOfNegatedVerb(const State& s) {
  // "älä" of a negative imperative negates as "ei" does ("älä avaa ikkunaa").
  if (IsEntryOf(u" en et ei emme ette eivät älä ", LowerCased(s.slot(-4)))) return true;
  // A negated "olla" and an adverb before the participle: "he eivät olleet
  // koskaan nähneet lunta".
  for (const int k : {-4, -6}) {
    const std::u16string words = u" " + Lower(s.slot(k)) + u" ";
    // Every negation below opens with " e".
    if (!Contains(words, u" e")) continue;
    for (std::u16string_view negation :
         {u" ei ole ", u" ei ollut ", u" en ole ", u" en ollut ", u" et ole ", u" et ollut ",
          u" emme ole ", u" emme olleet ", u" ette ole ", u" ette olleet ", u" eivät ole ",
          u" eivät olleet "})
      if (Contains(words, negation)) return true;
  }
  return false;
}

void InflectPartitiveObject(State& s) {
  SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 4 : 7);
}

void InflectElativeObject(State& s) {
  const std::u16string word = s.slot(0);
  SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 6 : 5, u"st" + HarmonyA(word));
}

void InflectWordSlot(State& s, int mode, int slot, int form) { SetSlotForm(s, mode, slot, form); }

void ConjugateVerbSlot(State& s, int slot, int form, std::u16string_view ending) {
  // After "ovat" the participle is plural.
  if (form == 4 && s.TargetIndex > 2 && s.slotAt(s.TargetIndex - 2) == u"ovat") form = 5;
  const std::u16string rest = KeepFirstWord(s, slot);
  std::u16string tail(ending);
  if (!tail.empty()) tail = Harmonised(tail, s.slotAt(slot));
  SetSlotForm(s, kParadigmVerb, slot, form, tail + rest);
}

void ConjugateForSubject(State& s) {
  // A participle is conjugated as a past tense.
  if (s.VerbForm > 1) s.VerbForm = 1;
  const int t = s.TargetIndex;
  const std::u16string rest = KeepFirstWord(s, t);
  const std::u16string verb = s.slotAt(t);
  ParadigmOfSlot(s, kParadigmVerb, t);
  auto [pronoun, person, ending] = PersonOfSubject(s.slotAt(t - 2), verb);
  // "täytyä" has only the third person singular; its subject is in the
  // genitive ("meidän täytyy", "heidän täytyi").
  if ((LowerIs(verb, u"täytyä") || LowerIs(verb, u"täytyy")) && pronoun != u"se") {
    for (const auto& [english, genitive] : kGenitiveSubjects) {
      if (LowerIs(pronoun, english)) pronoun = std::u16string(genitive);
    }
    person = SubjectVerbPerson::kThirdSingular;
    ending.clear();
  }
  // The present takes its stem in the grade the person calls for
  // ("käytän", "käyttää", "käyttävät"; "teen", "tekee", "tekevät"); the
  // past adds the ending to the past stem, in the weak grade for the first
  // and second persons ("kerroin", "teimme"; "kertoi", "kertoivat").
  std::u16string form;
  if (s.VerbForm == 1) {
    form = PastWithEnding(s, ending);
  } else if (s.VerbForm != 0) {
    form = EndingOf(s, s.VerbForm + 1) + ending;
  } else if (person == SubjectVerbPerson::kThirdSingular) {
    form = PresentThirdSingular(s);
  } else {
    form = PresentWithEnding(s, ending);
  }
  s.setSlotAt(t, SlotStem(s, t) + form + rest);
  s.setSlotAt(t - 2, pronoun);
  SetCodeAt(s, t - 2, kCodeAbsorbed);
  AppendCode(s, u"03");
}

void ConjugateInConditional(State& s) {
  const int t = s.TargetIndex;
  const std::u16string rest = KeepFirstWord(s, t);
  const std::u16string verb = s.slotAt(t);
  ParadigmOfSlot(s, kParadigmVerb, t);
  auto [pronoun, person, ending] = PersonOfSubject(s.slotAt(t - 2), verb);
  s.setSlotAt(t, SlotStem(s, t) + EndingOf(s, 7) + ending + rest);
  // The person ending stands for a first or second person subject.
  if (person == SubjectVerbPerson::kFixed) {
    s.setSlotAt(t - 2, u"");
    SetCodeAt(s, t - 2, kCodeAbsorbed);
  } else {
    s.setSlotAt(t - 2, pronoun);
  }
  AppendCode(s, u"03");
}

void PutSubjectInGenitive(State& s) {
  const int slot = s.TargetIndex - 2;
  const std::u16string subject = Lower(s.slotAt(slot));
  // The Finnish "he" is "they" here; an English subject is translated first.
  std::u16string pronoun = subject;
  if (subject != u"he") {
    for (const SubjectEnding& row : kSubjects)
      if (subject == row.subject) pronoun = std::u16string(row.pronoun);
  }
  for (const auto& [nominative, genitive] : kGenitiveSubjects) {
    if (pronoun != nominative) continue;
    s.setSlotAt(slot, std::u16string(genitive));
    SetCodeAt(s, slot, kCodeAbsorbed);
  }
}

void JoinWithPrevious(State& s) {
  // The first word of a sentence has nothing to join.
  if (s.TargetIndex > 2) MergeWithBlank(s);
}

}  // namespace kelvor
