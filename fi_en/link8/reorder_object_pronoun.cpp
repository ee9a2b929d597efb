// A verb after an English object pronoun that a Finnish partitive pronoun
// left in front of it.
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/link8/link8_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "ReorderObjectPronoun";

struct ObjectPronounSubject {
  std::u16string_view object;
  std::u16string_view subject;
};

// The object pronoun and the subject with "be" it becomes in the past.
constexpr ObjectPronounSubject kPronounSubjects[] = {
    {u"me", u"i am"},       {u"you", u"you are"}, {u"us", u"we are"},
    {u"them", u"they are"}, {u"him", u"he is"},
};

}  // namespace

void ReorderObjectPronoun(State& s) {
  using namespace fien;
  if (auto act1 = Rule(s, kProc, 1,
           [&] { return IsEntryOf(u" me you us them him ", s.slot(-2)) && s.VerbForm == 0; })) {
    // The verb goes first and takes the pronoun's slot; the pronoun's code
    // goes, and the joined slot is coded later like any current word.
    MergeAndGoOn(s, s.slot(0) + u" " + s.slot(-2));
    s.CurrentClass = kClassVerb;
    return;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return s.VerbForm == 1; })) {
    const std::u16string pronoun = Lower(s.slot(-2));
    for (const ObjectPronounSubject& row : kPronounSubjects) {
      if (pronoun == row.object) {
        s.setSlot(-2, row.subject);
        break;
      }
    }
  }
  // Any other form leaves the pronoun and the verb as they are.
}

}  // namespace kelvor
