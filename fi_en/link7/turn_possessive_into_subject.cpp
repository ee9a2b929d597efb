// A possessive determiner before a form of "be" turned into the subject
// pronoun, with the form of "be" that agrees with it: "my" + "is happy"
// gives "i am happy", "their" + "is" gives "they are".
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/rule_chain.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "TurnPossessiveIntoSubject";

struct PossessiveSubject {
  std::u16string_view possessive;
  std::u16string_view pronoun;
  std::u16string_view be;  // with its trailing blank
};
// The subject pronouns are written in lower case, "i" included: the
// post-editor gives the sentence its capitals.
constexpr PossessiveSubject kSubjectRows[] = {
    {u"my", u"i", u"am "},        {u"your", u"you", u"are "}, {u"our", u"we", u"are "},
    {u"their", u"they", u"are "}, {u"his", u"he", u"is "},    {u"her", u"she", u"is "},
    {u"its", u"it", u"is "},
};

}  // namespace

void TurnPossessiveIntoSubject(State& s) {
  bool be_follows = false;
  if (auto act2 = Rule(s, kProc, 2, [&] { return InWordList(u" is are ", s.PendingWord); })) be_follows = true;
  if (auto act3 = Rule(s, kProc, 3, [&] { return StartsWith(Cur(s), u"is "); })) be_follows = true;
  if (auto act4 = Rule(s, kProc, 4, [&] { return StartsWith(Cur(s), u"are "); })) be_follows = true;
  if (!be_follows) return;
  std::u16string_view be;
  for (const PossessiveSubject& row : kSubjectRows) {
    if (auto act6 = Rule(s, kProc, 6, [&] { return LowerIs(s.slot(-2), row.possessive); })) {
      s.setSlot(-2, row.pronoun);
      be = row.be;
    }
  }
  if (be.empty()) return;
  if (auto act8 = Rule(s, kProc, 8, [&] { return !s.PendingWord.empty(); })) {
    s.PendingWord = Trim(be);
    return;
  }
  SetCur(s, std::u16string(be) + CutFirstWord(Cur(s)));
}

}  // namespace kelvor
