#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "BuildConditional";

// The person ending of the conditional after a first or second person subject.
constexpr std::pair<std::u16string_view, std::u16string_view> kSubjectEndings[] = {
    {u"i", u"n"},    {u"minä", u"n"}, {u"you", u"t"},
    {u"sinä", u"t"}, {u"we", u"mme"}, {u"me", u"mme"},
};

}  // namespace

void BuildConditional(State& s) {
  if (s.CurrentClass != kClassVerb) return;
  const int t = s.TargetIndex;
  if (t > 2 && s.VerbForm > 0) {
    if (CodesEnd(s, u"01") && t == Len(s.CodeString) + 4) {
      AppendCode(s, u"95");
      return;
    }
    if (s.slotAt(t - 2) == u"olisi" && s.token(-2) == u"be") s.VerbForm = 0;
  }
  if (t > 4 && s.VerbForm > 0 && s.slotAt(t - 2) == u"olisi" && EndsWith(s.slotAt(t - 4), u" ja"))
    s.VerbForm = 0;
  if (t <= 2 || s.VerbForm != 0 || s.slotAt(t - 2) != u"olisi") return;
  std::u16string verb = s.slotAt(t);
  std::u16string rest;
  if (const long blank = Find(verb, u" "); blank > 0) {
    rest = Mid(verb, blank);
    verb = Left(verb, blank - 1);
  }
  const std::u16string last_letter = Right(verb, 1);
  BuildFinnishParadigm(s, kParadigmVerb, verb);
  std::u16string conditional = s.slotAt(t);
  if (s.CutCount <= Len(verb))
    conditional = Left(verb, Len(verb) - s.CutCount) + s.ParadigmEndings[7] + rest;
  s.setSlotAt(t, conditional);
  if (s.token(2) == u"and") {
    // "would go and see": the first verb joins "ja" and "olisi" waits for
    // the second verb, which takes the conditional and the person ending.
    s.setSlotAt(t - 2, conditional + u" ja");
    s.setSlotAt(t, u"olisi");
    s.SourceIndex += 2;
    return;
  }
  s.setSlotAt(t - 2, u"");
  SetCodeAt(s, t - 2, kCodeAbsorbed);
  s.VerbForm = 0;
  s.CurrentClass = kClassPhrase;
  if (t <= 4) return;
  const auto AddPersonEnding = [&](std::u16string_view ending) {
    std::u16string slot = s.slotAt(t);
    // Departs from appending the ending to the whole slot, which put it behind
    // the words after the verb ("menisi kotiinn"): it goes on the verb.
    if (auto act90001 = Rule(s, kProc, 90001, [&] { return !rest.empty() && EndsWith(slot, rest); }))
      slot = Left(slot, Len(slot) - Len(rest)) + std::u16string(ending) + rest;
    else
      slot += ending;
    s.setSlotAt(t, slot);
  };
  const std::u16string subject = Lower(s.slotAt(t - 4));
  // Added: the Finnish "he" ("they"), which an earlier rule may have
  // written for the subject, takes the plural ending as "they" does and
  // stays ("he ostaisivat").
  if (const RuleScope acts90002(s); acts90002.When(
          subject == u"they" || Rule(s, kProc, 90002, [&] { return subject == u"he"; }))) {
    AddPersonEnding(u"v" + last_letter + u"t");
    s.setSlotAt(t - 4, subject == u"he" ? u"he" : u"");
    return;
  }
  for (const auto& [pronoun, ending] : kSubjectEndings) {
    if (subject == pronoun) {
      AddPersonEnding(ending);
      s.setSlotAt(t - 4, u"");
      return;
    }
  }
}

}  // namespace kelvor
