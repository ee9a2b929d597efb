// -ing verbs after forms of "be": the verb joins or replaces the Finnish
// auxiliary already produced ("olin" becomes the subject pronoun, "oli" and
// "was" leave the slot, "be" and "is"/"are" give their slot to the verb).
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// The previous slot held a Finnish form of "be": it becomes the subject
// pronoun that the form implies.
void PronounFromBe(State& s, std::u16string_view pronoun) {
  s.setSlot(-2, pronoun);
  SetCodeAt(s, s.TargetIndex - 2, u"29");
  s.VerbForm = 1;
}

// The verb takes the previous word's slot.
void TakePreviousSlot(State& s) {
  s.TargetIndex -= 2;
  s.setSlot(0, s.slot(2));
  DropLastCode(s);
}

// A form of "be" before the -ing word, in the source or the output; each
// test counts on its own.
bool BeContext(const State& s) {
  const auto holds = [](auto&& test) { return InRange(test); };
  return holds([&] { return s.token(-1) != u" "; }) ||
         holds([&] { return InWordList(u" is are be been ", s.token(-2)); }) ||
         holds([&] { return InWordList(u" is are ", s.token(-4)); }) ||
         holds([&] { return InWordList(u" was were ", s.token(-2)); }) ||
         holds([&] { return InWordList(u" a an the ", s.token(2)); }) ||
         holds([&] { return InWordList(u" olin olit olemme ", LowerCased(s.slot(-1))); }) ||
         holds([&] { return s.slot(-1) == u"tulee olemaan"; }) ||
         holds([&] { return EndsWith(s.slot(-1), u" was"); }) ||
         holds([&] { return EndsWith(s.slot(-1), u" oli"); }) ||
         holds([&] { return EndsWith(s.slot(-1), u" olivat"); }) ||
         (s.PreviousClass == kClassVerb && s.PreviousVerbForm == 1);
}

// What the verb found after a form of "be" does to the slots before it.
void JoinBe(Tagging& t) {
  State& s = t.s;
  const std::u16string before = s.slot(-2);
  const std::u16string lower = Lower(before);
  for (const auto& [rule, form, pronoun] :
       {std::tuple{1602, u"olin", u"i"}, std::tuple{160209, u"olit", u"you"},
        std::tuple{160210, u"olimme", u"we"}, std::tuple{160211, u"olivat", u"he"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, form = form] { return lower == form; })) {
      PronounFromBe(s, pronoun);
      return;
    }
  }
  if (auto act160212 = Rule(s, kProc, 160212, [&] { return InWordList(u" be ", s.token(-2)); })) {
    TakePreviousSlot(s);
    return;
  }
  for (const auto& [rule, ending] : {std::pair{160213, u" was"}, std::pair{160214, u" oli"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, ending = ending] { return EndsWith(before, ending); })) {
      s.setSlot(-2, ReplaceAll(before, ending, u""));
      s.VerbForm = 1;
      return;
    }
  }
  if (auto act160202 = Rule(s, kProc, 160202, [&] { return EndsWith(before, u" olimme"); })) {
    PronounFromBe(s, u"we");
    return;
  }
  if (auto act160203 = Rule(s, kProc, 160203, [&] { return EndsWith(before, u" olivat"); })) {
    PronounFromBe(s, u"he");
    return;
  }
  if (auto act160204 = Rule(s, kProc, 160204, [&] { return before == u"tulee olemaan"; })) {
    TakePreviousSlot(s);
    s.PluralFlag = 1;
    return;
  }
  if (auto act160205 = Rule(s, kProc, 160205, [&] { return InWordList(u" been ", s.token(-2)); })) {
    s.setSlot(-2, u"on");
    s.VerbForm = 2;
    return;
  }
  if (auto act160206 = Rule(s, kProc, 160206, [&] { return InWordList(u" is are ", s.token(-2)); })) {
    s.setSlot(-2, s.slot(0));
    s.TargetIndex -= 2;
    DropLastCode(s);
    return;
  }
  if (auto act160207 = Rule(s, kProc, 160207, [&] { return InWordList(u" is are ", s.token(-4)); })) {
    SetCodeAt(s, s.TargetIndex - 4, kCodeAbsorbed);
    s.setSlot(-4, u"");
    s.PluralFlag = 1;
    return;
  }
  if (InRange([&] { return InWordList(u" was were oli ", s.token(-2)); })) return;
  if (auto act160208 = Rule(s, kProc, 160208, [&] { return CodesEnd(s, u"03"); })) {
    s.IngFormFlag = 1;
    return;
  }
  s.PluralFlag = 1;
}

}  // namespace

bool BeFormRules(Tagging& t) {
  State& s = t.s;
  if (auto act1601 = Rule(s, kProc, 1601, [&] {
        return WordEnds(s, u"ing") && s.TargetIndex > 1 && EndsWith(s.slot(-1), u" ollut");
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 3) || LookUpAs(s, kAsVerb, Accept::kVerb, 3, u"e")) {
      s.VerbForm = 2;
      s.setSlot(-2, ReplaceAll(s.slot(-2), u" ollut", u""));
      return true;
    }
    s.LookupKey = t.SavedKey;
  }
  t.SavedKey = s.LookupKey;
  if (!WordEnds(s, u"ing") || s.TargetIndex <= 1 || !BeContext(s)) return false;
  if (!LookUpAs(s, kAsVerb, Accept::kVerb, 4) && !LookUpAs(s, kAsVerb, Accept::kVerb, 3) &&
      !LookUpAs(s, kAsVerb, Accept::kVerb, 3, u"e"))
    return false;
  JoinBe(t);
  return true;
}

}  // namespace kelvor::entag
