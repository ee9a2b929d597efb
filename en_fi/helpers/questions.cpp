// Yes/no questions: the verb first, with the clitic "-ko" or "-kö".
#include <string>
#include <string_view>

#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

using namespace enfi;

namespace {

constexpr const char* kDoQuestionProc = "BuildDoQuestion";
constexpr const char* kModalQuestionProc = "BuildModalQuestion";

// The person ending a subject gives the question verb before its clitic.
enum class Person { kNone, kFirst, kSecond, kFirstPlural, kThirdPlural };

struct SubjectRow {
  std::u16string_view subject;
  Person person;
  bool english;
};
constexpr SubjectRow kQuestionSubjects[] = {
    {u"minä", Person::kFirst, false},     {u"sinä", Person::kSecond, false},
    {u"me", Person::kFirstPlural, false}, {u"he", Person::kThirdPlural, false},
    {u"hän", Person::kNone, false},       {u"se", Person::kNone, false},
    {u"i", Person::kFirst, true},         {u"you", Person::kSecond, true},
    {u"we", Person::kFirstPlural, true},  {u"they", Person::kThirdPlural, true},
    {u"he", Person::kNone, true},         {u"she", Person::kNone, true},
    {u"it", Person::kNone, true},
};

struct Rewrite {
  std::u16string_view from;
  std::u16string_view to;
};
constexpr Rewrite kModalQuestions[] = {
    {u"voi", u"voiko"},     {u"pitäisi", u"pitäisikö"}, {u"voisi", u"voisiko"},
    {u"olisi", u"olisiko"}, {u"täytyä", u"täytykö"},
};

}  // namespace

Finish BuildDoQuestion(State& s) {
  // "do", the subject and the verb: slots 1, 3 and 5.
  if (!Rule(s, kDoQuestionProc, 1, [&] { return s.TargetIndex == 5; })) return Finish::kGoOn;
  const int t = s.TargetIndex;
  const std::u16string rest = KeepFirstWord(s, t);
  const std::u16string verb = s.slotAt(t);
  ParadigmOfSlot(s, kParadigmVerb, t);
  const std::u16string clitic = Harmonised(u"ko", verb);
  if (s.VerbForm > 0 || LowerIs(s.tokenAt(1), u"did")) s.VerbForm = 1;
  const std::u16string stem = SlotStem(s, t);
  s.setSlotAt(t, stem + EndingOf(s, s.VerbForm + 1));
  // A Finnish subject pronoun, or an English one still coded as a subject
  // (the Finnish "he" is "they", so the Finnish rows come first).
  const std::u16string subject = s.slotAt(3);
  const SubjectRow* found = nullptr;
  for (const SubjectRow& row : kQuestionSubjects)
    if (!row.english && subject == row.subject) found = &row;
  if (found == nullptr && GetCodeAt(s, 3) == u"29") {
    for (const SubjectRow& row : kQuestionSubjects)
      if (row.english && LowerIs(subject, row.subject)) found = &row;
  }
  // A third person singular subject ("Does he live here?") stays after the
  // verb, which takes its present form ("Asuuko hän täällä?").
  const bool third_singular = found != nullptr && found->person == Person::kNone;
  if (third_singular && s.VerbForm == 0) s.setSlotAt(t, stem + PresentThirdSingular(s));
  const bool emptied = found != nullptr && !third_singular;
  std::u16string person;
  if (found != nullptr) {
    switch (found->person) {
      case Person::kFirst:
        person = u"n";
        break;
      case Person::kSecond:
        person = u"t";
        break;
      case Person::kFirstPlural:
        person = u"mme";
        break;
      case Person::kThirdPlural:
        person = Harmonised(u"vat", verb);
        break;
      case Person::kNone:
        break;
    }
  }
  // Unlike the bare past stem and the person ending ("näkitkö"), the past
  // takes the person's grade ("näitkö", "kirjoititko"), as in a statement.
  if (Rule(s, kDoQuestionProc, 90001, [&] { return s.VerbForm == 1 && !person.empty(); })) {
    s.setSlotAt(t, stem + PastWithEnding(s, person));
    person.clear();
  }
  if (emptied) s.setSlotAt(3, u"");
  // The verb takes the place of "do"; the word ends there, in slot 1, and a
  // subject that went into the verb's ending leaves its slot absorbed.
  s.setSlotAt(1, s.slotAt(t) + person + clitic + rest);
  s.TargetIndex = 3;
  SetCodeAt(s, 1, u"03");
  if (emptied) SetCodeAt(s, 3, kCodeAbsorbed);
  return Finish::kHandled;
}

Finish BuildModalQuestion(State& s) {
  bool rewritten = false;
  for (const Rewrite& row : kModalQuestions) {
    if (s.slot(0) == row.from) {
      s.setSlot(0, row.to);
      rewritten = true;
    }
  }
  if (Rule(s, kModalQuestionProc, 1, [&] { return rewritten; })) AppendCode(s, u"03");
  return rewritten ? Finish::kHandled : Finish::kGoOn;
}

}  // namespace kelvor
