// The last two blocks of the question-clitic analysis: the person ending that
// names the subject ("tuletko": "do you come"), then the bare stem with the
// clitic cut.
#include <initializer_list>
#include <utility>

#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/question_clitic_blocks.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::question_clitic {

namespace {

// A person ending with the clitic and the English question phrase it gives.
struct PersonPhrase {
  const char16_t* ending;
  const char16_t* phrase;
};

constexpr PersonPhrase kPersonPhrases[] = {
    {u"tko", u"do you"},   {u"tkö", u"do you"},   {u"nko", u"do I"},      {u"nkö", u"do I"},
    {u"mmeko", u"do we"},  {u"mmekö", u"do we"},  {u"vatko", u"do they"}, {u"vätkö", u"do they"},
    {u"tteko", u"do you"}, {u"ttekö", u"do you"},
};

// The Finnish subject pronoun after the verb that a phrase already names.
struct SubjectPronoun {
  const char16_t* english;  // the phrase ends in it
  const char16_t* finnish;
};

constexpr SubjectPronoun kSubjectPronouns[] = {
    {u" I", u"minä"}, {u" you", u"sinä"}, {u" we", u"me"}, {u" they", u"he"}, {u" they", u"ne"},
};

// The subject that a conditional person ending names; the cut leaves the
// conditional stem in -isi.
struct ConditionalPerson {
  const char16_t* ending;
  int cut;
  const char16_t* subject;
};

constexpr ConditionalPerson kConditionalPersons[] = {
    {u"isin", 1, u"I"},      {u"isit", 1, u"you"},    {u"isimme", 3, u"we"},
    {u"isivat", 3, u"they"}, {u"isivät", 3, u"they"},
};

const PersonPhrase* FindPersonPhrase(const std::u16string& key, long letters) {
  if (Len(key) < letters) return nullptr;
  for (const PersonPhrase& p : kPersonPhrases) {
    if (Right(key, letters) == p.ending) return &p;
  }
  return nullptr;
}

// Looks the key up with each cut and ending in turn while nothing is found.
void LookUpWhileMissing(State& s, std::initializer_list<std::pair<int, const char16_t*>> looks) {
  for (const auto& [cut, ending] : looks) {
    if (s.FoundFlag > 0) return;
    LookUpWord(s, cut, ending);
  }
}

void FindVerbWhileMissing(State& s, int verb_type, int cut) {
  if (s.FoundFlag == 0) FindVerbBaseForm(s, verb_type, cut, u"");
}

}  // namespace

bool AskWithPersonPhrase(State& s, const std::u16string& entry_key) {
  s.SlotBeforeLookup = s.TargetIndex;
  long letters = 5;
  const PersonPhrase* person = FindPersonPhrase(entry_key, letters);
  if (person == nullptr) {
    letters = 3;
    person = FindPersonPhrase(entry_key, letters);
  }
  const RuleAct act302 = Rule(s, kProc, 302, [&] { return person != nullptr; });
  if (!act302) return false;
  const std::u16string phrase = person->phrase;
  Trial trial(s);
  s.PendingWord = phrase;
  Trial lookups(s);

  s.FoundFlag = 0;
  if (letters == 5) LookUpWhileMissing(s, {{5, u"a"}});
  FindVerbWhileMissing(s, 1, static_cast<int>(letters));
  FindVerbWhileMissing(s, 2, static_cast<int>(letters));
  s.LookupKey = Left(entry_key, Len(entry_key) - letters);
  LookUpWhileMissing(s, {{0, u"a"}, {0, u""}, {4, u"ella"}});

  // A conditional stem: "would" and the subject of the phrase, which waits in
  // PendingWord while the verb stays in its slot.
  if (auto act306 = Rule(s, kProc, 306, [&] { return s.FoundFlag == 0 && EndsWith(s.LookupKey, u"isi"); })) {
    LookUpWhileMissing(s, {{3, u"a"}, {3, u"ea"}});
    if (s.FoundFlag > 0) {
      s.PendingWord = u"would " + Mid(phrase, Find(phrase, u" ") + 1);
      return true;
    }
  }
  // Where the lookups above find no verb, or a noun that looks like the stem ("tunnetko": tunne, "lähdetkö": lähde), reads the person form before the clitic through the verb table's stems in either grade, so that the question keeps its verb ("do you know").
  if (auto act90100 = Rule(s, kProc, 90100, [&] { return s.FoundFlag == 0 || s.CurrentClass != kClassVerb; })) {
    lookups.Undo();
    s.LookupKey = Left(entry_key, Len(entry_key) - 2);
    if (FindVerbOfFiniteForm(s) && s.CurrentClass == kClassVerb) {
      s.PendingWord = phrase;
    } else {
      lookups.Undo();
    }
  }
  if (auto act307 = Rule(s, kProc, 307, [&] { return s.FoundFlag > 0 && s.VerbForm == 1; })) {
    s.VerbForm = 0;
    s.PendingWord = u"did" + Mid(phrase, 3);
  }
  if (auto act308 = Rule(s, kProc, 308, [&] { return s.FoundFlag == 0 || s.CurrentClass != kClassVerb; })) {
    trial.Undo();
    s.PendingWord.clear();
    return false;
  }
  if (auto act309 = Rule(s, kProc, 309, [&] {
        for (const SubjectPronoun& p : kSubjectPronouns) {
          if (EndsWith(phrase, p.english) && s.token(2) == p.finnish) return true;
        }
        return false;
      })) {
    s.setToken(2, u"");
  }
  // Departs from the pronoun table above, which lacks the plural "te" after a
  // "you" phrase ("osaatteko te": "do you know how you"): it is taken up too.
  if (auto act90003 = Rule(s, kProc, 90003, [&] { return EndsWith(phrase, u" you") && s.token(2) == u"te"; })) {
    s.setToken(2, u"");
  }
  s.setSlot(0, s.PendingWord + u" " + s.slot(0));
  s.PendingWord.clear();
  s.CurrentClass = kClassPhrase;
  s.PluralSubjectFlag = 1;
  return true;
}

bool AskWithStem(State& s, const std::u16string& entry_key) {
  s.LookupKey = entry_key;
  s.TargetIndex = s.SlotBeforeLookup;
  const RuleScope acts402(s);
  if (!Rule(s, kProc, 402, [&] { return InWordList(u" ko kö ", Right(s.LookupKey, 2)); })) {
    return false;
  }
  const std::u16string clitic_key = s.LookupKey;
  s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 2);

  std::u16string subject;
  for (const ConditionalPerson& p : kConditionalPersons) {
    if (auto act403 = Rule(s, kProc, 403, [&] { return EndsWith(s.LookupKey, p.ending); })) {
      s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - p.cut);
      subject = p.subject;
    }
  }

  Trial trial(s);
  s.FoundFlag = 0;
  // A conditional: "would", with the subject from the pronoun after the verb
  // or from the person ending; without either, the verb is held below.
  if (auto act404 = Rule(s, kProc, 404, [&] { return EndsWith(s.LookupKey, u"isi"); })) {
    LookUpWhileMissing(s, {{3, u"a"}, {2, u"a"}, {3, u"la"}});
    if (s.FoundFlag > 0) {
      s.PendingWord = u"would";
      if (auto act40402 = Rule(s, kProc, 40402, [&] { return s.token(2) == u"hän" || s.token(2) == u"se"; })) {
        s.AffixText = s.token(2) == u"hän" ? u"he" : u"it";
        s.setSlot(0, u"would " + s.AffixText + u" " + s.slot(0));
        s.SourceIndex += 2;
        s.CurrentClass = kClassPhrase;
        return true;
      }
      if (auto act40403 = Rule(s, kProc, 40403, [&] { return !subject.empty(); })) {
        s.setSlot(0, u"would " + subject + u" " + s.slot(0));
        s.CurrentClass = kClassFormReading6;
        return true;
      }
    }
  }
  // A past frequentative: "ajatteli" is "ajatella" in the past.
  if (auto act405 = Rule(s, kProc, 405, [&] { return s.FoundFlag == 0 && EndsWith(s.LookupKey, u"teli"); })) {
    LookUpWord(s, 4, u"ella");
    if (s.FoundFlag > 0) s.VerbForm = 1;
  }
  if (auto act406 = Rule(s, kProc, 406, [&] { return s.FoundFlag == 0 && s.LookupKey == u"puuttuu"; })) {
    s.appendSlot(u"lack");
    s.CurrentClass = kClassVerb;
    s.FoundFlag = 1;
  }
  LookUpWhileMissing(s, {{0, u""}});
  if (auto act407 = Rule(s, kProc, 407, [&] { return s.FoundFlag == 0 && EndsWith(s.LookupKey, u"ii"); })) {
    LookUpWord(s, 1, u"a");
  }
  // Found through the past or present table: "did" or "do" with the verb
  // held.
  if (s.FoundFlag == 0) {
    FindVerbBaseForm(s, 2, 0, u"");
    FindVerbWhileMissing(s, 1, 0);
    if (auto act408 = Rule(s, kProc, 408, [&] { return s.FoundFlag > 0; })) {
      s.HeldPhraseVerb = s.slot(0);
      s.setSlot(0, u"do");
      if (s.VerbForm > 0) {
        s.setSlot(0, u"did");
        s.VerbForm = 0;
      }
      return true;
    }
  }
  FindVerbWhileMissing(s, 1, 1);
  // A long final vowel made short: "tulee" is tried as "tule".
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return s.FoundFlag == 0 && InWordList(u" aa ee ii oo uu yy öö ää ", Right(s.LookupKey, 2));
      })) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 1);
  }
  LookUpWhileMissing(s, {{0, u"a"}, {0, u"da"}, {2, u""}});
  if (auto act411 = Rule(s, kProc, 411, [&] { return s.FoundFlag > 0 && s.CurrentClass != kClassVerb; })) {
    trial.Undo();
  }
  LookUpWhileMissing(s, {{0, u"a"}});

  if (auto act412 = Rule(s, kProc, 412,
           [&] { return s.PendingWord.empty() && s.FoundFlag > 0 && s.VerbForm == 0; })) {
    s.PendingWord = u"does";
  }
  // "did" in a slot of its own, before the verb.
  if (auto act413 = Rule(s, kProc, 413, [&] { return s.FoundFlag > 0 && s.VerbForm == 1; })) {
    s.VerbForm = 0;
    const std::u16string verb = s.slot(0);
    s.setSlot(1, u" ");
    s.setSlot(2, verb);
    s.setSlot(0, u"did");
    s.TargetIndex += 2;
    s.CurrentClass = kClassDoQuestion;
    return true;
  }
  if (auto act414 = Rule(s, kProc, 414, [&] { return s.FoundFlag > 0; })) {
    s.HeldVerb = s.slot(0);
    s.setSlot(0, s.PendingWord);
    s.PendingWord.clear();
    s.CurrentClass = kClassHeldQuestionVerb;
    s.PluralSubjectFlag = 1;
    return true;
  }
  s.LookupKey = clitic_key;
  return false;
}

}  // namespace kelvor::question_clitic
