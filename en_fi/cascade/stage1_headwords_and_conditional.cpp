// The last first-stage rules: a number word before a noun, "joka" for an
// absorbed "kuka", multi-word entries with or without an opening
// preposition, a plural possessive, a participle before a subject pronoun,
// the Finnish modal code, an inflected nationality word, a stray "se" after
// a form of "olla" and a few single words, a noun put before its
// postposition, and the conditional after "olisi".
#include <array>
#include <string>

#include "en_fi/cascade/stage1_late_support.h"
#include "en_fi/helpers/construction_helpers.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// Single words mended in the current slot, tested in this order; a class
// of 0 leaves the word's class as it is.
struct WordFix {
  std::u16string_view word;
  std::u16string_view becomes;
  int word_class;
};
constexpr std::array<WordFix, 9> kWordFixes = {{
    {u"olen se", u"olen", 0},
    {u"olet se", u"olet", 0},
    {u"olemme se", u"olemme", 0},
    {u"he ovat se", u"he ovat", 0},
    {u"hän on se", u"hän on", 0},
    {u"se on se", u"se on", 0},
    {u"voisi", u"voi", kClassAuxiliary},
    {u"vieraista", u"ulkomainen", kClassModifier},
    {u"mukaan", u"mukaan", kClassFinnishPostposition},
}};

bool HasWordFix(std::u16string_view word) {
  for (const WordFix& fix : kWordFixes)
    if (fix.word == word) return true;
  return false;
}

void ApplyWordFixes(State& s) {
  for (const WordFix& fix : kWordFixes) {
    if (Cur(s) != fix.word) continue;
    SetCur(s, fix.becomes);
    if (fix.word_class != 0) s.CurrentClass = fix.word_class;
  }
}

// The first word of a multi-word headword ("" when it has one word).
std::u16string HeadwordOpening(const State& s) {
  const long blank = Find(s.Headword, u" ");
  return blank > 0 ? Left(s.Headword, blank - 1) : std::u16string();
}

}  // namespace

bool HeadwordPronounOrderAndConditionalRules(State& s, Stage1Call&) {
  // After a waiting preposition a multi-word entry keeps its class here.
  bool multi_word_entry = !HeadwordOpening(s).empty();
  if (auto act2101 = Rule(s, kProc, 2101, [&] {
        return multi_word_entry &&
               (CodesEnd(s, u"90") || CodesEnd(s, u"9005") || CodesEnd(s, u"9001"));
      }))
    multi_word_entry = false;
  if (auto act2102 = Rule(s, kProc, 2102, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.NumberWords.Has(s.token(-2));
      })) {
    CodeAtSlot(s, -2, u"05");
    MarkAtSlot(s, -2, kMarkNumeral);
  }
  if (auto act2103 = Rule(s, kProc, 2103, [&] {
        return CodesEnd(s, u"8895") && s.CurrentClass == kClassVerb && s.slot(-4) == u"kuka";
      }))
    s.setSlot(-4, u"joka");
  if (auto act2104 = Rule(s, kProc, 2104, [&] {
        return s.CurrentClass == kClassOther && multi_word_entry &&
               !s.CasePrepositions.Has(HeadwordOpening(s));
      }))
    s.CurrentClass = kClassPhrase;
  // A plural noun followed by the apostrophe of a plural possessive.
  if (auto act2105 = Rule(s, kProc, 2105, [&] {
        return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.token(1) == u"' ";
      })) {
    s.setGenitive(0, 1);
    s.setSeparator(u" ");
  }
  if (auto act2106 = Rule(s, kProc, 2106, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               IsEntryOf(u" i you we they he she it ", LowerCased(s.token(2)));
      }))
    s.VerbForm = 1;
  // A Finnish modal coded earlier in the sentence counts as an auxiliary.
  if (auto act2107 = Rule(s, kProc, 2107, [&] { return FindCode(s, kCodeFinnishModal) > 0; }))
    ReplaceCodes(s, kCodeFinnishModal, u"95");
  if (auto act2108 = Rule(s, kProc, 2108, [&] { return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass); }))
    RepairNationalityWord(s);
  if (auto act2109 = Rule(s, kProc, 2109, [&] { return HasWordFix(Cur(s)); })) ApplyWordFixes(s);
  if (auto act2110 = Rule(s, kProc, 2110, [&] {
        return s.CurrentClass == kClassOther && !HeadwordOpening(s).empty() &&
               s.CasePrepositions.Has(HeadwordOpening(s));
      })) {
    SplitOffPreposition(s, HeadwordOpening(s), Cur(s));
    return true;
  }
  // A postposition, a noun, then a word that is no noun: the noun goes
  // before its postposition and both are absorbed.
  if (auto act2111 = Rule(s, kProc, 2111,
           [&] { return CodesEnd(s, u"6101") && s.CurrentClass > kClassName; })) {
    SwapSlotsRel(s, -4, -2);
    CodeAtSlot(s, -4, u"8888");
    ClearMarks(s, s.TargetIndex - 4, 2);
  }
  // Added: the verb after a person form of "olisi" that a subject pronoun
  // gave it ("minä olisin" + "go"): "olisi" with the pronoun before it, so
  // that the conditional below takes the pronoun's person ("menisin").
  if (auto act90024 = Rule(s, kProc, 90024, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb &&
               IsEntryOf(u" olisin olisit olisimme olisivat ", s.slot(-2)) &&
               GetCodeAt(s, s.TargetIndex - 4) == kCodeAbsorbed;
      }))
    s.setSlot(-2, u"olisi");
  if (auto act2112 = Rule(s, kProc, 2112, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"olisi";
      }))
    BuildConditional(s);
  return false;
}

}  // namespace kelvor::enfi
