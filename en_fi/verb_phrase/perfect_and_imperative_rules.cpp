// Verb rules for the perfect after a form of "olla" in the previous slot,
// the passive reading or bare past in a sentence with no auxiliary or
// adposition, the imperative at the sentence start, a verb before an -ing
// remainder, and "has" or "have" with a participle.
#include <string>
#include <string_view>

#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/rule.h"

namespace kelvor::verbphrase {

namespace {

// A form of "olla" in the previous slot and the participle it takes: the
// singular (4) for every plain form, the plural (5) only after "ovat olleet".
struct OllaBefore {
  std::u16string_view text;
  bool whole;  // the slot is the text, not merely ends in it
  int form;
};
constexpr OllaBefore kOllaForms[] = {
    {u" ole", false, 4},  {u"olen", false, 4}, {u"olet", false, 4},    {u"olemme", false, 4},
    {u" ovat", false, 4}, {u" on", false, 4},  {u"on ollut", true, 4}, {u"ovat olleet", true, 5},
};

// The past stem "eni" for a verb in "-nna"; then the past.
bool BarePast(State& s, VerbCall& c) {
  if (EndsWith(Cur(s), u"nna")) s.ParadigmEndings[2] = u"eni";
  BuildForm(s, c, 2);
  return Finish(s, c);
}

}  // namespace

bool PerfectAndImperativeRules(State& s, VerbCall& c) {
  int perfect_form = 0;
  bool have_as_saada = false;
  if (auto act401 = Rule(s, kProc, 401, [&] {
        if (s.TargetIndex <= 2 || s.VerbForm <= 0) return false;
        const std::u16string before = s.slot(-2);
        for (const OllaBefore& row : kOllaForms) {
          if (row.whole ? before == row.text : EndsWith(before, row.text)) {
            perfect_form = row.form;
            return true;
          }
        }
        have_as_saada = before == u"saada" && s.token(-2) == u"have";
        return have_as_saada;
      })) {
    if (!have_as_saada) {
      BuildForm(s, c, perfect_form);
      return Finish(s, c);
    }
    s.ParadigmEndings[5] = ReplaceAll(s.ParadigmEndings[5], u"eet", u"een");
    BuildForm(s, c, 5);
    AppendCode(s, u"03");
    s.setSlot(-2, u"");
    return Claim(c);
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return CodesEnd(s, u"0188") && s.FunctionCodeSeen == 0 && c.adposition_sum == 0 &&
               s.VerbForm == 1 && s.token(1) == u" ";
      }))
    s.VerbForm = 3;
  if (auto act403 = Rule(s, kProc, 403,
           [&] { return s.FunctionCodeSeen == 0 && c.adposition_sum == 0 && s.VerbForm == 1; }))
    return BarePast(s, c);
  if (auto act404 = Rule(s, kProc, 404, [&] { return !HasCode(s, u"95") && s.VerbForm == 1; }))
    return BarePast(s, c);
  if (auto act405 = Rule(s, kProc, 405, [&] { return s.TargetIndex == 1 && s.VerbForm == 0; })) {
    BuildForm(s, c, 1);
    return Finish(s, c);
  }
  if (auto act406 = Rule(s, kProc, 406, [&] { return !c.remainder.empty() && s.IngFormFlag > 0; })) {
    BuildForm(s, c, 1);
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return CodesEnd(s, u"95") && s.VerbForm > 0 && IsEntryOf(u" has have ", s.slot(-2));
      })) {
    BuildForm(s, c, 4);
    s.setSlot(-2, u"on");
    Absorb(s, -2);
    return Finish(s, c);
  }
  return false;
}

}  // namespace kelvor::verbphrase
