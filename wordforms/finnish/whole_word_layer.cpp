// The whole-word layer of the paradigm generator: pronouns, irregular words,
// names, numbers, abbreviations and two-letter words, language names, short
// verbs and the verbs in "-oida"; and the normalisations of the word (a final
// quote or colon, "joka", "vaatteet", "... lisää") that the later layers
// rely on. A rule either rewrites the word or fills slots and lets the next
// rule run, or fills slots, sets the cut count and ends the call.
#include <initializer_list>
#include <string>

#include "core/ustr.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/numeral_forms.h"
#include "wordforms/finnish/paradigm_call.h"

namespace kelvor::paradigm {

namespace {

void SetAll(ParadigmCall& c, std::u16string_view ending) {
  for (int k = 1; k <= 9; ++k) Ending(c, k) = std::u16string(ending);
}

void SetSlots(ParadigmCall& c, std::initializer_list<std::u16string_view> endings) {
  int k = 1;
  for (std::u16string_view e : endings) Ending(c, k++) = std::u16string(e);
}

// Ends the call with the cut count given, putting the current slot back.
bool Finish(ParadigmCall& c, int cut) {
  c.s.CutCount = cut;
  PutBack(c);
  return true;
}

// Forms with a colon ("EU:n", "EU:ien", ...), each slot the whole form.
void ColonForms(ParadigmCall& c) {
  const std::u16string& w = c.word;
  SetSlots(c, {w + u":n", w + u":ien", w, w + u":oja", w + u":", w + u":", w + u":a", w + u":een",
               w + u":iin"});
}

void PlainForms(ParadigmCall& c) {
  const std::u16string& w = c.word;
  SetSlots(c, {w + u"n", w + u"ien", w, w + u"oja", w, w, w + u"a", w + u"een", w + u"iin"});
}

const std::u16string_view kNightForms[] = {u"yön", u"öiden", u"yöt",   u"öitä", u"yö",
                                           u"öi",  u"yötä",  u"yöhön", u"yöhin"};

void NightForms(ParadigmCall& c) {
  for (int k = 1; k <= 9; ++k) Ending(c, k) = std::u16string(kNightForms[k - 1]);
}

bool IsDigitText(std::u16string_view ch) { return ch.size() == 1 && IsDigit(ch[0]); }

// Pronouns, irregular words and names that end the call.
bool PronounsAndNames(ParadigmCall& c) {
  State& s = c.s;
  std::u16string& word = c.word;
  const std::u16string lower = Lower(word);
  if (auto act207 = Rule(s, kProc, 207, [&] { return lower == u"minä"; })) {
    Ending(c, 1) = u"inun";
    return Finish(c, 3);
  }
  if (auto act208 = Rule(s, kProc, 208, [&] { return lower == u"sinä"; })) {
    Ending(c, 1) = u"inun";
    return Finish(c, 3);
  }
  if (auto act209 = Rule(s, kProc, 209, [&] { return lower == u"me"; })) {
    Ending(c, 1) = u"meidän";
    return Finish(c, 2);
  }
  if (auto act210 = Rule(s, kProc, 210, [&] { return lower == u"he"; })) {
    Ending(c, 1) = u"heidän";
    return Finish(c, 2);
  }
  if (auto act211 = Rule(s, kProc, 211, [&] { return lower == u"hän"; })) {
    Ending(c, 1) = u"hänen";
    return Finish(c, 3);
  }
  if (auto act212 = Rule(s, kProc, 212, [&] { return lower == u"nämä"; })) {
    SetSlots(c, {u"ämä", u"äiden", u"ämä", u"äitä", u"äi", u"äi", u"ämä", u"ämä", u"äihin"});
    return Finish(c, 3);
  }
  if (const RuleScope acts213(s);
      acts213.When(Rule(s, kProc, 213, [&] { return lower == u"vantaa"; }) ||
                   Rule(s, kProc, 214, [&] { return EndsWith(word, u"-vantaa"); }))) {
    SetAll(c, u"taa");
    Ending(c, 1) = u"taan";
    Ending(c, 2) = u"taan";
    return Finish(c, 3);
  }
  if (auto act215 = Rule(s, kProc, 215, [&] { return word == u"beirut"; })) {
    Ending(c, 1) = u"rutin";
    Ending(c, 5) = u"ruti";
    Ending(c, 6) = u"ruti";
    return Finish(c, 3);
  }
  if (auto act216 = Rule(s, kProc, 216, [&] { return lower == u"usa"; })) {
    ColonForms(c);
    return Finish(c, 3);
  }
  // Departs from the rule below for two characters that are no letters or
  // digits (an emoji is two of them): the genitive, the partitive and the
  // plural forms are the symbol as typed, so that one before a noun is
  // copied bare ("He ate 😀 pizza." gave "Hän söi 😀:n pizza.", now "Hän söi
  // 😀 pizza."); the stems keep the colon, so that a local case written on
  // them is "😀:stä" as the rule below gives it, not "😀stä".
  if (auto act90011 = Rule(s, kProc, 90011, [&] {
        return IsTwoCharacterSymbol(word);
      })) {
    SetAll(c, word);
    Ending(c, 5) = word + u":";
    Ending(c, 6) = word + u":";
    return Finish(c, 2);
  }
  if (auto act217 = Rule(s, kProc, 217, [&] { return word.size() == 2 && word != u"yö"; })) {
    if (Contains(u"aeiou", word.substr(1))) {
      PlainForms(c);
    } else {
      ColonForms(c);
    }
    return Finish(c, 2);
  }
  if (auto act218 = Rule(s, kProc, 218, [&] { return EndsWith(word, u"vanha"); })) {
    SetSlots(c, {u"anhan", u"anhojen", u"anhat", u"anhoja", u"anha", u"anhoi", u"anhaa", u"anhaan",
                 u"anhoihin"});
    return Finish(c, 4);
  }
  if (auto act219 = Rule(s, kProc, 219, [&] { return lower == u"tuo"; })) {
    SetSlots(
        c, {u"tuon", u"noiden", u"tuot", u"noita", u"tuo", u"noi", u"tuota", u"tuohon", u"noihin"});
    return Finish(c, 3);
  }
  if (const RuleScope acts220(s);
      acts220.When(Rule(s, kProc, 220, [&] { return EndsWith(word, u" yö") || lower == u"yö"; }) ||
                   Rule(s, kProc, 221, [&] { return lower == u"puoltayö"; }))) {
    NightForms(c);
    return Finish(c, 2);
  }
  if (auto act222 = Rule(s, kProc, 222, [&] { return lower == u"kerta"; })) {
    SetSlots(c, {u"kerran", u"kertojen", u"kerta", u"kertoja", u"kerra", u"kertoi", u"kertaa",
                 u"kertaan", u"kertoihin"});
    return Finish(c, 5);
  }
  return false;
}

// The cardinal numerals as words, in slot order: genitive, plural genitive,
// nominative plural, plural partitive, singular and plural stems of the
// local cases, partitive, illative, plural illative.
struct NumeralRow {
  std::u16string_view word;
  std::u16string_view forms[9];
};
constexpr NumeralRow kNumerals[] = {
    {u"kaksi",
     {u"kahden", u"kaksien", u"kahdet", u"kaksia", u"kahde", u"kaksi", u"kahta", u"kahteen",
      u"kaksiin"}},
    {u"kolme",
     {u"kolmen", u"kolmien", u"kolmet", u"kolmia", u"kolme", u"kolmi", u"kolmea", u"kolmeen",
      u"kolmiin"}},
    {u"neljä",
     {u"neljän", u"neljien", u"neljät", u"neljiä", u"neljä", u"nelji", u"neljää", u"neljään",
      u"neljiin"}},
    {u"viisi",
     {u"viiden", u"viisien", u"viidet", u"viisiä", u"viide", u"viisi", u"viittä", u"viiteen",
      u"viisiin"}},
    {u"kuusi",
     {u"kuuden", u"kuusien", u"kuudet", u"kuusia", u"kuude", u"kuusi", u"kuutta", u"kuuteen",
      u"kuusiin"}},
    {u"seitsemän",
     {u"seitsemän", u"seitsemien", u"seitsemät", u"seitsemiä", u"seitsemä", u"seitsemi",
      u"seitsemää", u"seitsemään", u"seitsemiin"}},
    {u"kahdeksan",
     {u"kahdeksan", u"kahdeksien", u"kahdeksat", u"kahdeksia", u"kahdeksa", u"kahdeksi",
      u"kahdeksaa", u"kahdeksaan", u"kahdeksiin"}},
    {u"yhdeksän",
     {u"yhdeksän", u"yhdeksien", u"yhdeksät", u"yhdeksiä", u"yhdeksä", u"yhdeksi", u"yhdeksää",
      u"yhdeksään", u"yhdeksiin"}},
    {u"kymmenen",
     {u"kymmenen", u"kymmenien", u"kymmenet", u"kymmeniä", u"kymmene", u"kymmeni", u"kymmentä",
      u"kymmeneen", u"kymmeniin"}},
    {u"sata",
     {u"sadan", u"satojen", u"sadat", u"satoja", u"sada", u"sadoi", u"sataa", u"sataan",
      u"satoihin"}},
    {u"tuhat",
     {u"tuhannen", u"tuhansien", u"tuhannet", u"tuhansia", u"tuhanne", u"tuhansi", u"tuhatta",
      u"tuhanteen", u"tuhansiin"}},
};

// The ordinals in "-s" from "kolmas" on: "viides", "viidennen", "viidettä".
constexpr char16_t kOrdinals[] =
    u" kolmas neljäs viides kuudes seitsemäs kahdeksas yhdeksäs kymmenes sadas tuhannes ";

// Adjectives, numbers, verbs in "-oida" and place names that end the call.
bool IrregularWords(ParadigmCall& c) {
  State& s = c.s;
  std::u16string& word = c.word;
  const std::u16string lower = Lower(word);
  const bool noun = c.mode == kParadigmNoun;
  if (auto act223 = Rule(s, kProc, 223, [&] { return word == u"uusi" && noun; })) {
    // The partitive plural "uusia" in slot 4, the singular "uutta" in slot 7.
    SetSlots(c, {u"uuden", u"uusien", u"uudet", u"uusia", u"uude", u"uusi", u"uutta", u"uuteen",
                 u"uusiin"});
    return Finish(c, 4);
  }
  if (auto act224 = Rule(s, kProc, 224, [&] { return word == u"tämä" && noun; })) {
    SetSlots(c, {u"tämän", u"tämän", u"tämä", u"tätä", u"tä", u"tä", u"tätä", u"tähän", u"tämä"});
    return Finish(c, 4);
  }
  if (auto act225 = Rule(s, kProc, 225, [&] { return noun && EndingInList(u" vasti västi ", word, 5); })) {
    SetAll(c, Right(word, 4));
    return Finish(c, 4);
  }
  if (auto act226 = Rule(s, kProc, 226, [&] { return EndsWith(word, u"ärkeä") && noun; })) {
    SetSlots(c, {u"rkeän", u"rkeiden", u"rkeät", u"rkeitä", u"rkeä", u"rkeä", u"rkeää", u"rkeään",
                 u"rkeihin"});
    return Finish(c, 4);
  }
  // A number keeps its form; the empty word is no number.
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return !word.empty() && IsDigitText(Left(word, 1)) && IsDigitText(Right(word, 1));
      })) {
    SetAll(c, Right(word, 3));
    return Finish(c, 3);
  }
  if (auto act228 = Rule(s, kProc, 228, [&] { return EndsWith(word, u"oida") && c.mode == kParadigmVerb; })) {
    SetSlots(c, {u"oi", u"oi", u"oitu", u"oinut", u"oineet", u"oitiin", u"oisi", u"oi", u"oi"});
    return Finish(c, 4);
  }
  if (auto act229 = Rule(s, kProc, 229, [&] { return word == u"taksi" && noun; })) {
    SetSlots(
        c, {u"ksin", u"ksien", u"ksit", u"kseja", u"ksi", u"ksei", u"ksia", u"ksiin", u"kseihin"});
    return Finish(c, 3);
  }
  if (auto act230 = Rule(s, kProc, 230, [&] { return lower == u"itä" || EndsWith(word, u"-itä"); })) {
    SetSlots(c, {u"idän", u"itien", u"idät", u"itiä", u"idä", u"iti", u"itää", u"itään", u"itiin"});
    return Finish(c, 3);
  }
  // The numerals, whose stems the table's word types do not give: "kolme"
  // is no "huone" (kolmessa), "viides" no "kysymys" (viidennessä).
  const NumeralRow* numeral = nullptr;
  for (const NumeralRow& row : kNumerals)
    if (lower == row.word) numeral = &row;
  // The numerals are a rule of their own: the listed whole-word rules leave
  // them to the word types: "with two dogs" gave "kaksin" without it.
  if (auto act90013 = Rule(s, kProc, 90013, [&] { return noun && numeral != nullptr; })) {
    // The first letter stays, with its capital.
    for (int k = 1; k <= 9; ++k) Ending(c, k) = std::u16string(numeral->forms[k - 1].substr(1));
    return Finish(c, static_cast<int>(Len(word)) - 1);
  }
  // The ordinals in -s: "in the fifth year" gave "viidesissä" without it.
  if (auto act90014 = Rule(s, kProc, 90014, [&] { return noun && InWordList(kOrdinals, lower); })) {
    // The final "s" gives way to the stems "-nne-", "-nsi-" and "-t-".
    const std::u16string a(1, HarmonyVowel(lower));
    SetSlots(c, {u"nnen", u"nsien", u"nnet", u"nsi" + a, u"nne", u"nsi", u"tt" + a, u"nteen",
                 u"nsiin"});
    return Finish(c, 1);
  }
  if (auto act231 = Rule(s, kProc, 231, [&] { return EndsWith(word, u"uma") && noun; })) {
    SetSlots(c, {u"uman", u"umien", u"umat", u"umia", u"uma", u"umi", u"umaa", u"umaan", u"umiin"});
    return Finish(c, 3);
  }
  return false;
}

// After a final quote is dropped: "kerta", "kertaa", language names, colon
// words and short verbs.
bool ShortenedWords(ParadigmCall& c) {
  State& s = c.s;
  std::u16string& word = c.word;
  if (auto act232 = Rule(s, kProc, 232, [&] { return EndsWith(word, u"\""); })) word.pop_back();
  const std::u16string lower = Lower(word);
  if (auto act233 = Rule(s, kProc, 233, [&] { return lower == u"kerta"; })) {
    SetAll(c, u"taa");
    return Finish(c, 2);
  }
  if (auto act234 = Rule(s, kProc, 234, [&] { return lower == u"kertaa"; })) {
    SetAll(c, u"ta");
    s.CutCount = 3;
    return true;
  }
  if (auto act235 = Rule(s, kProc, 235, [&] {
        return InWordList(u" suomen englannin ranskan saksan ruotsin venäjän ", lower);
      })) {
    SetAll(c, Right(word, 3));
    return Finish(c, 3);
  }
  if (auto act236 = Rule(s, kProc, 236, [&] { return EndsWith(word, u":") && c.mode == kParadigmNoun; })) {
    word.pop_back();
    SetAll(c, Right(word, 3));
    return Finish(c, 3);
  }
  if (auto act237 = Rule(s, kProc, 237, [&] { return word.size() <= 3 && c.mode == kParadigmVerb; })) {
    for (int k = 1; k <= 9; ++k) Ending(c, k) = Right(word, 3);
    s.CutCount = 3;
    return true;
  }
  if (auto act238 = Rule(s, kProc, 238, [&] { return lower == u"joka"; })) {
    for (int i = 1; i <= s.TargetIndex; ++i) {
      if (s.slotAt(i) == u"joka") s.setSlotAt(i, u"jokainen");
    }
    word = u"jokainen";
  }
  return false;
}

// The form of one numeral in the case: the illative or partitive of the table, or the
// stem of the local cases with the elative or ablative ending of its vowel
// harmony.
// Whether stem is the row's form in the case (the illative and the
// partitive as the table gives them; the ablative and the elative its fifth
// form with the ending in the vowel of the numeral), read in place.
bool IsCaseForm(std::u16string_view stem, const NumeralRow& row, NumeralCase which) {
  if (which == NumeralCase::kIllative) return stem == row.forms[7];
  if (which == NumeralCase::kPartitive) return stem == row.forms[6];
  const std::u16string_view head = row.forms[4];
  if (stem.size() != head.size() + 3 || !StartsWith(stem, head)) return false;
  const bool back = row.word.find_first_of(u"aou") != std::u16string_view::npos;
  if (which == NumeralCase::kAblative) return EndsWith(stem, back ? u"lta" : u"ltä");
  return EndsWith(stem, back ? u"sta" : u"stä");
}

// The form of "yksi", which the table leaves out, in the case.
std::u16string_view OneInCase(NumeralCase which) {
  switch (which) {
    case NumeralCase::kIllative: return u"yhteen";
    case NumeralCase::kElative: return u"yhdestä";
    case NumeralCase::kAblative: return u"yhdeltä";
    case NumeralCase::kPartitive: return u"yhtä";
  }
  return u"";
}

}  // namespace

std::u16string NumeralOfCaseForm(std::u16string_view word, NumeralCase which) {
  constexpr std::u16string_view kTeen = u"toista";
  std::u16string_view stem = word;
  const bool teen = stem.size() > kTeen.size() && EndsWith(stem, kTeen);
  if (teen) stem.remove_suffix(kTeen.size());
  std::u16string base;
  // "yksi" changes its stem in every case, and the table leaves it out.
  if (stem == OneInCase(which)) base = u"yksi";
  for (const NumeralRow& row : kNumerals) {
    if (base.empty() && IsCaseForm(stem, row, which)) base = std::u16string(row.word);
  }
  if (base.empty()) return base;
  if (teen) {
    // Only the ones take "-toista"; "kymmenentoista" is no numeral.
    if (base == u"kymmenen" || base == u"sata" || base == u"tuhat") return u"";
    base += kTeen;
  }
  return base;
}

bool WholeWordLayer(ParadigmCall& c) {
  State& s = c.s;
  std::u16string& word = c.word;
  // The negation verb "ei": the persons on the stem "e-" ("en", "et",
  // "emme"), the third persons on "ei-": "They would never come" gave "eieenvät" without it.
  if (auto act90015 = Rule(s, kProc, 90015, [&] { return c.mode == kParadigmVerb && LowerIs(word, u"ei"); })) {
    SetAll(c, u"ei");
    Ending(c, 1) = u"e";
    Ending(c, kStrongPresentSlot) = u"ei";
    Ending(c, kThirdSingularSlot) = u"ei";
    return Finish(c, 2);
  }
  const RuleScope acts90018(s);
  // Unlike 201, which needs the capital: a word in "-ton" after a consonant
  // is no adjective of the "-ton" row either ("plankton", a name that opens
  // the sentence and comes lowered), and takes the name's endings
  // ("Clinton's plan is good." gave "Clinttoman", now "Clintonin").
  const bool consonant_before_ton = Rule(s, kProc, 90018, [&] {
    return !BeginsWithCapital(word) && Len(word) > 4 && EndsWith(word, u"ton") &&
           !Contains(u"aeiouyäö", Mid(word, Len(word) - 3, 1));
  });
  if (const RuleScope acts201(s); acts201.When(consonant_before_ton || Rule(s, kProc, 201, [&] {
        return BeginsWithCapital(word) && EndsWith(word, u"ton");
      }))) {
    SetAll(c, Right(word, 2));
    Ending(c, 1) = u"onin";
    Ending(c, 5) = u"oni";
    Ending(c, 6) = u"oni";
    // Departs from 201's other slots, which hold the name bare, for the name's own endings on "-oni-": "I do not know Clinton." gave "Minä en tiedä Clinton.", now "Minä en tiedä Clintonia.".
    if (auto act90020 = Rule(s, kProc, 90020, [] { return true; }))
      SetSlots(c, {u"onin", u"onien", u"onit", u"oneja", u"oni", u"oni", u"onia", u"oniin", u"oneihin"});
    return Finish(c, 2);
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return InWordList(u" kunnon paljon ainoa ja tai eri täytyy ", word) ||
               EndsWith(word, u" Drive");
      })) {
    SetAll(c, Right(word, 2));
    return Finish(c, 2);
  }
  if (auto act203 = Rule(s, kProc, 203, [&] { return LowerIs(word, u"täytyä"); })) {
    Ending(c, 1) = u"yty";
    Ending(c, 2) = u"ytyi";
  }
  if (auto act204 = Rule(s, kProc, 204, [&] { return LowerIs(word, u"joka"); })) word = u"jokainen";
  if (auto act205 = Rule(s, kProc, 205, [&] { return LowerIs(word, u"vaatteet"); })) word = u"vaate";
  if (auto act206 = Rule(s, kProc, 206, [&] { return EndsWith(word, u" lisää"); })) word.pop_back();
  return PronounsAndNames(c) || IrregularWords(c) || ShortenedWords(c);
}

}  // namespace kelvor::paradigm
