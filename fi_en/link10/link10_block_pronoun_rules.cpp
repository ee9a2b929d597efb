// The fourth stretch of link 10's inner block: a possessive before "is"
// turned into the subject pronoun, object pronouns before a participle
// turned into subjects with the agreeing "be", auxiliaries before a past
// participle made perfect, single word senses and names, and a Finnish
// coordination written "X- ja Y" joined into one slot.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_block_rules.h"
#include "fi_en/link10/link10_rules.h"
#include "finnish/analyser/analyse_word_form.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10BlockProc;

// A surname kept as the name when it opens a sentence.
constexpr std::u16string_view kOpeningSurname = u"Orpo";

using BeHaveForm = std::pair<std::u16string_view, std::u16string_view>;

// The first row whose key is the text gives its value; "" when none.
std::u16string_view RowValue(std::initializer_list<BeHaveForm> rows, std::u16string_view key) {
  for (const auto& [from, to] : rows)
    if (key == from) return to;
  return {};
}

// Subject pronouns, names, pending words, perfect auxiliaries, senses.
void Link10BlockSubjectRules(State& s) {
  int PossessiveBeforeIsFlag = 0;
  if (auto act401 = Rule(s, kProc, 401, [] { return true; }))
    PossessiveBeforeIsFlag = InRange([&] {
      return CodesEnd(s, u"98") && (StartsWith(s.PendingWord, u"is ") || s.PendingWord == u"is");
    })
                                 ? 1
                                 : 0;
  if (auto act402 = Rule(s, kProc, 402, [&] { return PossessiveBeforeIsFlag > 0 && s.TargetIndex > 2; })) {
    const std::u16string_view subject = RowValue({{u"my", u"i"},
                                                  {u"your", u"you"},
                                                  {u"our", u"we"},
                                                  {u"their", u"they"},
                                                  {u"his", u"he"},
                                                  {u"her", u"she"},
                                                  {u"its", u"it"}},
                                                 s.slot(-2));
    if (!subject.empty()) s.setSlot(-2, subject);
  }
  if (auto act403 = Rule(s, kProc, 403, [&] { return s.SourceIndex == 1 && s.token(0) == kOpeningSurname; }))
    SetCur(s, s.token(0));
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return s.CurrentClass == kClassOther && !s.PendingWord.empty() &&
               StartsWith(Cur(s), s.PendingWord + u" ");
      }))
    s.PendingWord.clear();
  if (auto act405 = Rule(s, kProc, 405, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"collecting" && s.Headword == u"hakeminen" &&
               s.PreviousPendingWord == u"to";
      }))
    SetCur(s, u"applying");
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               s.slot(-2) == u"does not support";
      }))
    s.setSlot(-2, u"not worth");
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && EndsWith(s.slot(-2), u" be");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" be", u" have"));
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      })) {
    if (StartsWith(s.slot(-4), u"is ") && !EndsWith(s.slot(-4), u"ing"))
      ReplaceInSlot(s, -4, u"is ", u"has ");
    if (StartsWith(s.slot(-4), u"are ") && !EndsWith(s.slot(-4), u"ing"))
      ReplaceInSlot(s, -4, u"are ", u"have ");
  }
  // Two rules of one number: a modifier first, then a noun.
  for (const bool modifier : {true, false}) {
    if (auto act409 = Rule(s, kProc, 409, [&] {
          return s.TargetIndex > 2 &&
                 (modifier ? s.CurrentClass == kClassModifier : IsNounClass(s.CurrentClass)) &&
                 s.slot(-2) == u"must not";
        }))
      s.setSlot(-2, u"do not get");
  }
  if (auto act410 = Rule(s, kProc, 410,
           [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    for (const auto& [be, have] :
         {BeHaveForm{u" am", u" have"}, BeHaveForm{u" are", u" have"}, BeHaveForm{u" is", u" has"},
          BeHaveForm{u" was", u" had"}, BeHaveForm{u" were", u" had"}}) {
      if (EndsWith(s.slot(-4), be)) {
        ReplaceInSlot(s, -4, be, have);
        break;
      }
    }
  }
  if (auto act411 = Rule(s, kProc, 411, [&] { return Cur(s) == u"belong"; })) s.CurrentClass = kClassVerb;
  if (auto act412 = Rule(s, kProc, 412, [&] { return Cur(s) == u"can" && s.token(0) == u"Saako"; })) {
    SetCur(s, u"does");
    s.HeldVerb = u"get";
  }
  if (auto act413 = Rule(s, kProc, 413,
           [&] { return Cur(s) == u"other" && s.token(0) == u"muita" && s.token(1) != u" "; }))
    SetCur(s, u"others");
  if (auto act414 = Rule(s, kProc, 414, [&] { return Cur(s) == u"bite" && s.token(0) == kProtectedSurname; })) {
    SetCur(s, s.token(0));
    s.CurrentClass = kClassName;
  }
  if (auto act415 = Rule(s, kProc, 415, [&] { return Cur(s) == u"Finland" && s.token(0) == u"Suomen"; }))
    s.setGenitive(0, 1);
  if (auto act416 = Rule(s, kProc, 416, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord == u"would" &&
               s.slot(-2) == u"only";
      })) {
    s.PendingWord = u"would only";
    s.setSlot(-2, u"");
  }
  if (auto act417 = Rule(s, kProc, 417, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord == u"is";
      })) {
    static constexpr std::tuple<std::u16string_view, std::u16string_view, std::u16string_view>
        kObjects[] = {{u"me", u"i", u"am"},
                      {u"you", u"you", u"are"},
                      {u"us", u"we", u"are"},
                      {u"them", u"they", u"are"},
                      {u"him", u"he", u"is"}};
    const std::u16string object = Lower(s.slot(-2));
    for (const auto& [pronoun, subject, be] : kObjects) {
      if (object == pronoun) {
        s.setSlot(-2, subject);
        s.PendingWord = be;
      }
    }
  }
  if (auto act418 = Rule(s, kProc, 418, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    ReplaceInSlot(s, 0, u"to be ", u"");
    StripLeadingArticle(s, s.TargetIndex);
    s.CurrentClass = kClassNoun;
  }
  if (auto act419 = Rule(s, kProc, 419, [&] {
        return IsNounClass(s.CurrentClass) && LowerIs(s.token(0), s.Headword) &&
               s.token(2) == u"palaa";
      })) {
    SetCur(s, Cur(s) + u" is burning");
    s.CurrentClass = kClassPhrase;
    s.SourceIndex += 2;
  }
}

// "X- ja Y" / "X- tai Y": the third word looked up and joined into the
// current slot when it is a noun or a phrase; any other candidate leaves no
// trace. True when it was joined (the block then ends).
bool Link10BlockDashCoordination(State& s) {
  const RuleScope acts420(s);
  if (!Rule(s, kProc, 420, [&] {
        return s.SourceIndex + 2 < s.SourceTokenCount && s.token(1) == u"- " &&
               IsNounClass(s.CurrentClass) && LowerIs(s.token(0), s.Headword);
      }))
    return false;
  const int t = s.TargetIndex;
  const std::u16string conjunction = s.token(2) == u"tai"  ? u"or"
                                     : s.token(2) == u"ja" ? u"and"
                                                           : u"";
  Trial trial(s);
  s.LookupKey = Lower(s.token(4));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0) AnalyseWordForm(s);
  if (s.FoundFlag == 0 || s.TargetIndex != t + 1 ||
      (s.CurrentClass > kClassName && s.CurrentClass != kClassOther)) {
    trial.Undo();
    return false;
  }
  if (s.CurrentClass == kClassOther && FirstBlank(Cur(s)) > 0) {
    // The placement works on the looked-up slot only: whatever it codes or
    // joins is put back, its text is what the join takes.
    const std::u16string codes = s.CodeString;
    PlaceNounModifier(s);
    const std::u16string placed = s.slotAt(s.TargetIndex);
    s.TargetIndex = t + 1;
    s.CodeString = codes;
    SetCur(s, placed);
  }
  if (StartsWith(Cur(s), u"to be the ")) {
    SetCur(s, ReplaceAll(Cur(s), u"to be the ", u""));
    s.PendingWord = u"to be";
  }
  s.setSlotAt(t, s.slotAt(t) + u" " + conjunction + u" " + s.slotAt(t + 1));
  s.TargetIndex = t;
  s.SourceIndex += 4;
  s.setGenitiveAt(t, s.genitiveAt(t + 1));
  return true;
}

}  // namespace

bool Link10BlockPronounRules(State& s) {
  Link10BlockSubjectRules(s);
  return Link10BlockDashCoordination(s);
}

}  // namespace kelvor::fien
