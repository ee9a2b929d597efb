// The Finnish case ending an English preposition asks for, and the vowel
// harmony of an ending after the current word.
#include <string>
#include <string_view>

#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/degree_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "FindCaseForPreposition";

}  // namespace

std::u16string ColumnEnding(const State& s, std::u16string_view preposition) {
  const ColumnTable table{s.CasePrepositions, s.CaseEndings};
  if (!preposition.empty()) {
    if (std::u16string ending = table.Lookup(preposition); !ending.empty()) return ending;
  }
  const std::u16string& endings = s.CaseEndings;
  return Trim(Left(endings, Find(endings, u" ", 2)));
}

bool ThanksFor(const State& s, int prepositionSlot) {
  if (s.slotAt(prepositionSlot) != u"for") return false;
  int words = 0;
  for (int k = prepositionSlot - 1; k >= 1 && words < 2; --k) {
    const std::u16string word = Trim(s.slotAt(k));
    if (word.empty()) continue;
    if (Contains(Lower(word), u"kiit")) return true;
    ++words;
  }
  return false;
}

void FindCaseForPreposition(State& s, std::u16string& word, std::u16string& caseEnding,
                            int& prepositionSlot, std::u16string& stemEnding) {
  const std::u16string preposition = s.slotAt(prepositionSlot);
  caseEnding = ColumnEnding(s, Lower(preposition));
  // Departs from the table's translative of "for": what one thanks for is
  // in the elative ("kiitos kukista"); "kiitos kukiksi" thanks as flowers.
  if (auto act90501 = Rule(s, kProc, 90501, [&] { return ThanksFor(s, prepositionSlot); })) caseEnding = u"sta";

  // A place name after "to" takes its own illative: Helsinki, "in".
  if (auto act2 = Rule(s, kProc, 2, [&] { return preposition == u"to" && BeginsWithCapital(s.token(0)); })) {
    stemEnding = Right(s.slot(0), 1) + u"n";
    s.CutCount = 0;
    return;
  }
  BuildFinnishParadigm(s, kParadigmNoun, word);
  // A superlative takes the stems of "-in" superlatives ("vanhimmassa"), not
  // those of the nouns in -in ("puhelimessa").
  if (IsSuperlativeModifier(s)) (void)FinnishSuperlativeParadigm(s, word);

  // The ablative of "tie" and of words in -ko, in the word's vowel harmony.
  if (auto act4 = Rule(s, kProc, 4, [&] {
        return (EndsWith(word, u"tie") || EndsWith(word, u"ko")) && caseEnding == u"sta";
      }))
    caseEnding = u"lt" + std::u16string(1, HarmonyVowel(word));

  const size_t k = s.PluralFlag != 0 ? 6 : 5;
  std::u16string& stem = s.ParadigmEndings[k];
  bool illative = false;
  // The illative plural after "to" when no verb stands two words back.
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return s.TargetIndex > 4 && caseEnding == u"lle" &&
               GetCodeAt(s, s.TargetIndex - 4) != u"03" &&
               (EndsWith(stem, u"oi") || EndsWith(stem, u"\u00f6i"));
      })) {
    // The illative plural is the table's own, in the strong grade
    // ("kauppoihin"); the stem of the other cases is in the weak one.
    const std::u16string& illative_plural = s.ParadigmEndings[9];
    stem = EndsWith(illative_plural, u"hin") ? illative_plural : stem + u"hin";
    illative = true;
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return stem == u"kyloi" || stem == u"kyl\u00f6i"; })) stem = u"kyli";
  if (auto act8 = Rule(s, kProc, 8, [&] { return stem == u"saude"; })) stem = u"saukse";
  if (!illative) stem += caseEnding;

  // An ablative noun before this one: "sta" becomes "lta" as well.
  if (auto act10 = Rule(s, kProc, 10, [&] {
        return CodesEnd(s, u"9001") && EndingInList(u" lta lt\u00e4 ", s.slot(-2), 3) &&
               EndingInList(u" sta st\u00e4 ", caseEnding, 3);
      }))
    caseEnding = u"l" + Mid(caseEnding, 2);
  stemEnding = stem;
}

void ChooseHarmonyVowel(State& s, std::u16string& vowel) {
  vowel = std::u16string(1, HarmonyVowel(s.slot(0)));
}

}  // namespace kelvor
