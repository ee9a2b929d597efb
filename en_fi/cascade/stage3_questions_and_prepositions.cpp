// Last-stage rules after the word is realigned: modal perfects, essive
// phrases, possessive determiners and opening questions; prepositional
// phrases, perfect auxiliaries from possession phrases and Finnish modals;
// code repairs, postposition phrases and "of" phrases.
#include <string_view>
#include <utility>

#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "english/lookup/lookup_helpers.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage3Proc;

// A modal before "have" and the verb form the verb after it takes.
constexpr std::pair<std::u16string_view, int> kModalPerfects[] = {
    {u"could have", 0}, {u"would have", 2}, {u"should have", 0}};

bool EndsInModalPerfect(const State& s) {
  for (const auto& [modal, verb_form] : kModalPerfects) {
    if (EndsWith(s.PreviousHeadword, modal)) return true;
  }
  return false;
}

// English possessive determiners left in the output.
constexpr std::pair<std::u16string_view, std::u16string_view> kPossessiveDeterminers[] = {
    {u"my", u"minun"},  {u"your", u"sinun"}, {u"our", u"meidän"}, {u"their", u"heidän"},
    {u"his", u"hänen"}, {u"her", u"hänen"},  {u"its", u"sen"},
};

// An auxiliary that opens a sentence, as a Finnish question word.
constexpr std::pair<std::u16string_view, std::u16string_view> kQuestionOpeners[] = {
    {u"is", u"onko"},   {u"am", u"onko"},       {u"are", u"ovatko"},    {u"pitäisi", u"pitääkö"},
    {u"voi", u"voiko"}, {u"voisi", u"voisiko"}, {u"olisi", u"olisiko"},
};

// The word a table gives for text (its first row that matches); empty when
// none does.
template <size_t N>
std::u16string_view Replacement(
    const std::pair<std::u16string_view, std::u16string_view> (&table)[N],
    std::u16string_view text) {
  for (const auto& [from, to] : table) {
    if (text == from) return to;
  }
  return {};
}

// Finnish possession phrases and the perfect auxiliary each becomes.
constexpr std::pair<std::u16string_view, std::u16string_view> kPossessionAuxiliaries[] = {
    {u"minulla on", u"olen"},   {u"sinulla on", u"olet"},   {u"meillä on", u"olemme"},
    {u"heillä on", u"he ovat"}, {u"hänellä on", u"hän on"}, {u"sillä on", u"se on"},
};
// The first five rows are tested as whole slots; all six inside a slot.
constexpr size_t kWholeSlotPossessionRows = 5;

bool HoldsPossessionPhrase(std::u16string_view text) {
  for (const auto& [phrase, auxiliary] : kPossessionAuxiliaries) {
    if (ContainsWholeWords(text, phrase)) return true;
  }
  return false;
}

// The noun after a Finnish postposition that no "of" follows: coded as a
// noun, joined by a following "and" (and "or").
void NounAfterPostposition(State& s) {
  std::u16string word = Cur(s);
  BuildFinnishParadigm(s, kParadigmNoun, word);
  if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
  AppendCode(s, u"01");
  if (s.token(2) == u"and") {
    SetCur(s, Cur(s) + u" ja");
    s.SourceIndex += 2;
  }
  if (s.token(2) == u"or") {
    SetCur(s, Cur(s) + u" tai");
    s.SourceIndex += 2;
  }
}

}  // namespace

void ModalAndQuestionRules(State& s) {
  if (auto act1201 = Rule(s, kProc, 1201, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && EndsInModalPerfect(s);
      })) {
    for (const auto& [modal, verb_form] : kModalPerfects) {
      if (EndsWith(s.PreviousHeadword, modal)) s.VerbForm = verb_form;
    }
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  }
  if (auto act1202 = Rule(s, kProc, 1202, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               (s.slot(-2) == u"olivat" || s.slot(-2) == u"were" || s.token(-2) == u"had");
      })) {
    if (s.slot(-2) == u"olivat") s.setSlot(-2, u"was");
    if (s.slot(-2) == u"were") s.setSlot(-2, u"was");
    if (s.token(-2) == u"had") s.VerbForm = 2;
  }
  if (auto act1203 = Rule(s, kProc, 1203, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"tulla";
      }))
    s.setSlot(-2, u" ");
  if (auto act1204 = Rule(s, kProc, 1204,
           [&] { return s.CurrentClass == kClassVerb && !Contains(Cur(s), u" "); })) {
    LookUpPhraseByFirstWord(s);
  }
  if (auto act1205 = Rule(s, kProc, 1205, [&] { return Cur(s) == u"alusta lähtien"; }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act1206 = Rule(s, kProc, 1206, [&] { return Cur(s) == u"of" && s.token(4) == u"of"; }))
    s.setToken(4, u"from");
  if (auto act1207 = Rule(s, kProc, 1207, [&] {
        return StartsWith(s.Headword, u"as ") &&
               (EndsWith(Cur(s), u"na") || EndsWith(Cur(s), u"nä")) &&
               s.CurrentClass != kClassFinnishPostposition;
      })) {
    const std::u16string word = Cur(s);
    InsertAfter(s, Left(word, Len(word) - 2));
    s.setSlot(-2, u"kkk");
    AppendCode(s, kCodeAbsorbed);
  }
  if (auto act1208 = Rule(s, kProc, 1208, [&] {
        return s.CurrentClass == kClassPossessive &&
               !Replacement(kPossessiveDeterminers, Cur(s)).empty();
      }))
    SetCur(s, Replacement(kPossessiveDeterminers, Cur(s)));
  if (auto act1209 = Rule(s, kProc, 1209,
           [&] { return s.TargetIndex == 1 && !Replacement(kQuestionOpeners, Cur(s)).empty(); }))
    SetCur(s, Replacement(kQuestionOpeners, Cur(s)));
}

bool PrepositionalPhraseRules(State& s) {
  if (auto act1301 = Rule(s, kProc, 1301, [&] { return CodesEnd(s, u"90"); })) {
    if (IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier)
      InflectPrepositionalPhrase(s);
    if (WordFinished(s)) return true;
    if (s.CurrentClass == kClassPhrase) {
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
    if (s.token(1) == u" ") {
      AppendCode(s, u"01");
      return true;
    }
  }
  if (auto act1302 = Rule(s, kProc, 1302, [&] { return CodesEnd(s, u"9005"); })) {
    if (IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier)
      InflectPrepositionalPhrase(s);
    if (WordFinished(s)) return true;
    if (s.token(1) == u" ") {
      AppendCode(s, u"01");
      return true;
    }
  }
  if (s.TargetIndex > 2) {
    for (size_t row = 0; row < kWholeSlotPossessionRows; ++row) {
      const auto& [phrase, auxiliary] = kPossessionAuxiliaries[row];
      if (auto act130301 = Rule(s, kProc, 130301, [&, phrase = phrase] {
            return s.CurrentClass == kClassVerb && s.VerbForm > 0 && s.slot(-2) == phrase;
          })) {
        s.setSlot(-2, auxiliary);
        s.VerbForm = 2;
      }
    }
    if (auto act130302 = Rule(s, kProc, 130302,
             [&] { return s.slot(-2) == u"ei voi olla" && s.CurrentClass == kClassVerb; })) {
      s.setSlot(-2, u"ei voidaan");
      s.CurrentClass = kClassPhrase;
    }
    for (const std::u16string_view modal : {u"pitäisi", u"voi", u"voisi", u"olisi"}) {
      if (auto act130303 = Rule(s, kProc, 130303, [&] { return Cur(s) == modal; })) {
        return FinishWith(s, kCodeFinnishModal);
      }
    }
    if (auto act130304 = Rule(s, kProc, 130304, [&] { return Cur(s) == u"tuki" && s.token(2) == u"for"; }))
      s.setToken(2, u"to");
    for (const std::u16string_view negated : {u"is not", u"are not", u"am not"}) {
      if (auto act130305 = Rule(s, kProc, 130305, [&] {
            return EndsWith(s.PreviousHeadword, negated) && s.VerbForm == 2 &&
                   s.CurrentClass == kClassVerb;
          }))
        s.VerbForm = 3;
    }
  }
  if (auto act1304 = Rule(s, kProc, 1304, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               HoldsPossessionPhrase(s.slot(-2));
      })) {
    for (const auto& [phrase, auxiliary] : kPossessionAuxiliaries)
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), phrase, auxiliary));
  }
  return false;
}

bool CodeRepairAndOfRules(State& s) {
  if (auto act1401 = Rule(s, kProc, 1401, [&] { return CodesEnd(s, u"0591"); })) {
    s.setSlot(-2, u"from");
    SetCodeAt(s, s.TargetIndex - 4, u"8890");
  }
  if (auto act1402 = Rule(s, kProc, 1402, [&] { return Cur(s) == u"pyytää" && s.token(2) == u"about"; })) {
    SetCur(s, u"kysyä");
    s.setToken(2, u"from");
  }
  if (auto act1403 = Rule(s, kProc, 1403, [&] {
        return CodesEnd(s, u"2903") && s.CurrentClass == kClassVerb &&
               LowerIs(s.slot(-2), u"tehdä") && s.token(-2) == u"do";
      })) {
    FoldIntoPrevious(s, Cur(s));
    return true;
  }
  if (auto act1404 = Rule(s, kProc, 1404, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassName &&
               LowerIs(s.TypedWord, s.Headword) && s.mark(-2) == kMarkGenitive;
      }))
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  if (auto act1405 = Rule(s, kProc, 1405, [&] {
        return CodesEnd(s, u"01") && s.PreviousClass < kClassName &&
               s.PreviousPluralFlag == 0 && s.mark(-2) == kMarkPlural;
      }))
    SetMarkAt(s, s.TargetIndex - 2, kNoMark);
  if (auto act1406 = Rule(s, kProc, 1406,
           [&] { return CodesEnd(s, u"9001") && s.CurrentClass > kClassName; })) {
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
    s.setSlot(-4, u"");
  }
  if (auto act1407 = Rule(s, kProc, 1407, [&] {
        return CodesEnd(s, u"61") && s.CurrentClass == kClassModifier && s.token(1) == u" ";
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act1408 = Rule(s, kProc, 1408, [&] { return CodesEnd(s, u"9005"); })) s.CodeString.back() = u'1';
  if (auto act1409 = Rule(s, kProc, 1409, [&] {
        return CodesEnd(s, u"6190") && IsNounClass(s.CurrentClass) && s.slot(-2) == u"in";
      }))
    MergeAndGoOn(s, Cur(s));
  if (auto act1410 = Rule(s, kProc, 1410, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) && s.token(2) == u"of";
      })) {
    SetCur(s, NounForm(s, Cur(s), 1) + u" " + s.slot(-2));
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  }
  if (auto act1411 = Rule(s, kProc, 1411, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) && s.token(2) != u"of";
      })) {
    NounAfterPostposition(s);
    return true;
  }
  if (auto act1412 = Rule(s, kProc, 1412, [&] {
        return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass) && s.token(2) == u"of" &&
               s.slot(-2) == u"to";
      })) {
    const std::u16string word = Cur(s);
    MergeAndGoOn(s, word + Right(word, 1) + u"n");
    s.CurrentClass = kClassNoun;
    SetMarkAt(s, s.TargetIndex, kMarkPreposition);
  }
  if (auto act1413 = Rule(s, kProc, 1413, [&] {
        return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    SetCur(s, NounForm(s, Cur(s), 1));
    s.setGenitive(0, 0);
    return FinishWith(s, u"05");
  }
  return false;
}

}  // namespace kelvor::enfi
