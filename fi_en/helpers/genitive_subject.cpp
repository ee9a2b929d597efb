#include "fi_en/helpers/genitive_subject.h"

#include <string>

#include "core/ustr.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor::fien {

namespace {

struct GenitiveSubject {
  std::u16string_view genitive;
  std::u16string_view subject;
};
constexpr GenitiveSubject kGenitiveSubjects[] = {
    {u"minun", u"I"},   {u"sinun", u"you"},  {u"hänen", u"he"},
    {u"meidän", u"we"}, {u"teidän", u"you"}, {u"heidän", u"they"},
};

}  // namespace

std::u16string_view SubjectOfGenitivePronoun(std::u16string_view token) {
  const std::u16string lower = Lower(token);
  for (const GenitiveSubject& g : kGenitiveSubjects)
    if (lower == g.genitive) return g.subject;
  return u"";
}

bool IsObligationReading(std::u16string_view reading) {
  const std::u16string first = SplitFirstWord(reading).word;
  return InWordList(u" must should can could may might would need ", first) ||
         StartsWith(reading, u"have to") || StartsWith(reading, u"had to");
}

void MakeGenitiveSubject(State& s, int k, std::u16string_view token) {
  std::u16string subject(SubjectOfGenitivePronoun(token));
  if (subject.empty()) return;
  const std::u16string before = s.slot(k);
  if (!before.empty() && UpperChar(before[0]) == before[0]) subject[0] = UpperChar(subject[0]);
  s.setSlot(k, subject);
  SetCodeRel(s, k, u"29");
  SetMarkRel(s, k, u"  ");
  s.setGenitive(k, 0);
}

void GenitivePronounBeforeNewModal(State& s, const char* procedure, int number) {
  if (auto rule_act = Rule(s, procedure, number, [&] {
        return s.TargetIndex > 4 && s.code(-4) == u"98" &&
               !SubjectOfGenitivePronoun(s.tokenAt(s.TargetIndex - 4)).empty();
      }))
    MakeGenitiveSubject(s, -4, s.tokenAt(s.TargetIndex - 4));
}

std::u16string_view HaveToFor(std::u16string_view subject) {
  const std::u16string last = Lower(LastWord(subject));
  const bool plural =
      InWordList(u" i you we they children people men women ", last) ||
      (!subject.empty() && subject[0] != UpperChar(subject[0]) && EndsWith(last, u"s") &&
       !EndsWith(last, u"ss"));
  return plural ? u"have to" : u"has to";
}

}  // namespace kelvor::fien
