// The word order of an English wh-question made from a Finnish one: the
// question word, the noun and the auxiliary come over in Finnish order.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = "FixWhQuestionAuxiliary";
constexpr char16_t kQuestionWords[] = u" what where when why how ";
// Tested as they stand: a capitalised "Is" opens no question here.
constexpr char16_t kAuxiliaries[] = u" can could would should must is are was were ";

bool QuestionSentence(const State& s) { return s.tokenAt(s.SourceTokenCount) == u"?"; }

// The form of "have" that stands for the auxiliary before a past participle;
// a modal stays.
std::u16string PerfectAuxiliary(std::u16string_view auxiliary) {
  if (auxiliary == u"is") return u"has";
  if (auxiliary == u"are") return u"have";
  if (auxiliary == u"was" || auxiliary == u"were") return u"had";
  return std::u16string(auxiliary);
}

}  // namespace

Finish FixWhQuestionAuxiliary(State& s) {
  if (Rule(s, kProc, 2, [&] {
        return CodesEnd(s, u"8801") && QuestionSentence(s) && IsEntryOf(kAuxiliaries, Cur(s)) &&
               IsEntryOf(kQuestionWords, LowerCased(s.slot(-4)));
      })) {
    AppendCode(s, u"95");
    return Finish::kHandled;
  }
  if (Rule(s, kProc, 6, [&] {
        return CodesEnd(s, u"880195") && QuestionSentence(s) &&
               IsEntryOf(kQuestionWords, LowerCased(s.slot(-6))) && IsEntryOf(kAuxiliaries, s.slot(-2));
      })) {
    if (s.CurrentClass == kClassVerb) {
      // The verb takes its past participle only after the form of "have"
      // that a "be" became; after a modal it keeps its base form ("what can
      // the boy eat", not "eaten").
      const std::u16string auxiliary = s.slot(-2);
      const std::u16string have = PerfectAuxiliary(auxiliary);
      if (have != auxiliary) s.VerbForm = 2;
      s.setSlot(-2, have);
    }
    s.setSlot(-6, s.slot(-6) + u" " + s.slot(-2) + u" the");
    s.setSlot(-2, u"");
    SetCodeRel(s, -2, u"03");
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::fien
