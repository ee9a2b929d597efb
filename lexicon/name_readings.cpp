#include "lexicon/name_readings.h"

#include <string>
#include <utility>
#include <vector>

#include "core/ustr.h"
#include "lexicon/finnish_surnames.h"
#include "lexicon/given_names.h"
#include "lexicon/lookup.h"
#include "state/codes.h"

namespace kelvor {

namespace {

// The class digits of the readings the dictionary holds for a key, empty
// when it holds none. The lookup leaves no trace.
std::u16string Probe(State& s, const std::u16string& key) {
  std::u16string classes;
  LookUpLeavingNoTrace(s, key, [&](State& probed) {
    // An English entry counts only for the word itself; a Finnish word may
    // be read as a form of its entry.
    if (probed.FoundFlag <= 0 || (probed.StemKey != key && !probed.FinnishSource())) return;
    const std::u16string& readings = probed.EntryReadings;
    for (size_t at = readings.find(u':'); at != std::u16string::npos; at = readings.find(u':', at + 1)) {
      if (at + 1 < readings.size() && IsDigit(readings[at + 1])) classes += readings[at + 1];
    }
    if (classes.empty()) classes = std::u16string(1, static_cast<char16_t>(u'0' + probed.CurrentClass % 10));
  });
  return classes;
}

// The key and the stems an English ending may stand on ("passes": "passe",
// "pass"; "signed": "sign", "signe"; "stopped": "stop"; "tries": "try").
std::vector<std::u16string> EnglishStems(const std::u16string& key) {
  std::vector<std::u16string> stems{key};
  const auto cut = [&](std::u16string_view ending) {
    if (key.size() < ending.size() + 2 || !EndsWith(key, ending)) return;
    const std::u16string stem = key.substr(0, key.size() - ending.size());
    stems.push_back(stem);
    stems.push_back(stem + u"e");
    if (stem.size() >= 3 && stem.back() == stem[stem.size() - 2]) stems.push_back(stem.substr(0, stem.size() - 1));
  };
  cut(u"s");
  cut(u"es");
  cut(u"ed");
  cut(u"d");
  cut(u"ing");
  if (key.size() > 4 && EndsWith(key, u"ies")) stems.push_back(key.substr(0, key.size() - 3) + u"y");
  if (key.size() > 4 && EndsWith(key, u"ied")) stems.push_back(key.substr(0, key.size() - 3) + u"y");
  return stems;
}

// The endings of the Finnish cases a place or a word may stand in.
constexpr std::u16string_view kFinnishCaseEndings[] = {
    u"n", u"ssa", u"ss\u00e4", u"sta", u"st\u00e4", u"lla", u"ll\u00e4", u"lta", u"lt\u00e4", u"lle",
    u"ksi", u"na", u"n\u00e4", u"a", u"\u00e4", u"ta", u"t\u00e4", u"han", u"hin", u"iin", u"seen"};

bool IsVowel(char16_t c) { return Contains(u"aeiouy\u00e4\u00f6", std::u16string(1, c)); }

// The stem and the strong grades its last consonants may stand for before a
// case ending ("euroopa": "eurooppa", "hollanni": "hollanti", "lapi":
// "lappi", "rannan" aside).
std::vector<std::u16string> StrongGrades(const std::u16string& stem) {
  std::vector<std::u16string> bases{stem};
  size_t vowels = stem.size();
  while (vowels > 0 && IsVowel(stem[vowels - 1])) --vowels;
  if (vowels == stem.size() || vowels == 0) return bases;
  const std::u16string head = stem.substr(0, vowels);
  const std::u16string tail = stem.substr(vowels);
  static constexpr std::pair<std::u16string_view, std::u16string_view> kGrades[] = {
      {u"nn", u"nt"}, {u"ng", u"nk"}, {u"mm", u"mp"}, {u"ll", u"lt"}, {u"rr", u"rt"}, {u"p", u"pp"},
      {u"t", u"tt"},  {u"k", u"kk"},  {u"v", u"p"},   {u"d", u"t"}};
  for (const auto& [weak, strong] : kGrades) {
    if (EndsWith(head, weak)) bases.push_back(head.substr(0, head.size() - weak.size()) + std::u16string(strong) + tail);
  }
  return bases;
}

// The class digits of every reading the dictionary holds for the word or,
// in English, a stem its ending stands on; in Finnish for the word or its
// stem before a case ending. Empty when the dictionary holds none.
std::u16string HeldClasses(State& s, const std::u16string& key) {
  std::u16string classes;
  if (s.EnglishSource()) {
    for (const std::u16string& stem : EnglishStems(key)) classes += Probe(s, stem);
    return classes;
  }
  classes = Probe(s, key);
  if (!classes.empty()) return classes;
  for (const std::u16string_view ending : kFinnishCaseEndings) {
    if (key.size() < ending.size() + 3 || !EndsWith(key, ending)) continue;
    const std::u16string stem = key.substr(0, key.size() - ending.size());
    for (const std::u16string& base : StrongGrades(stem)) {
      classes += Probe(s, base);
      // A word in "-i" takes its cases on "-e-" ("Suomessa": "suomi").
      if (base.size() > 2 && base.back() == u'e') classes += Probe(s, base.substr(0, base.size() - 1) + u"i");
    }
  }
  return classes;
}

bool HasReadingOtherThan(const std::u16string& classes, char16_t digit) {
  for (const char16_t c : classes) {
    if (c != digit) return true;
  }
  return false;
}

std::u16string WithoutOwnerEnding(std::u16string_view typed) {
  for (const std::u16string_view ending : {u"'s", u"\u2019s"}) {
    if (typed.size() > ending.size() && EndsWith(typed, ending)) {
      return std::u16string(typed.substr(0, typed.size() - ending.size()));
    }
  }
  return std::u16string(typed);
}

// Whether a word in small letters is written as no Finnish word is: with a
// letter Finnish words lack, or with an English ending ("davey",
// "donnelly").
bool WrittenAsNoFinnishWord(std::u16string_view key) {
  for (const char16_t c : key) {
    if (Contains(u"bcfqwxz\u00e5", std::u16string(1, c))) return true;
  }
  for (const std::u16string_view ending : {u"ey", u"ay", u"oy", u"ly", u"gh", u"th", u"sh"}) {
    if (key.size() > ending.size() + 1 && EndsWith(key, ending)) return true;
  }
  return false;
}

// Whether a capitalised word follows, as in a run of words in title case.
bool TitleCaseGoesOn(std::u16string_view next) { return WrittenAsName(WithoutOwnerEnding(next)); }

// Whether a Finnish word ends as an inflected Finnish word may: in a case
// ending or the plural's "-t" ("Kuulleet", "Nordean"). A foreign surname
// the look-up lacks seldom does ("Assange", "Lod").
bool EndsAsFinnishForm(std::u16string_view key) {
  if (key.size() > 3 && key.back() == u't') return true;
  for (const std::u16string_view ending : kFinnishCaseEndings) {
    if (key.size() > ending.size() + 2 && EndsWith(key, ending)) return true;
  }
  return false;
}

// Whether a Finnish word is in the inessive ("Salossa", "Chicagossa"): where
// a thing or an event is, a place; a person is seldom "in".
bool InInessive(std::u16string_view key) {
  return key.size() > 5 && (EndsWith(key, u"ssa") || EndsWith(key, u"ss\u00e4"));
}

// Whether an English word in title case reads first as a verb in its base
// form ("Rise"): the verb of a plural subject before it ("Rice Prices Rise").
bool ReadsAsPlainVerb(State& s, std::u16string_view typed) {
  if (!WrittenAsName(typed) || EndsWith(typed, u"s")) return false;
  const std::u16string classes = Probe(s, Lower(typed));
  return !classes.empty() && classes[0] == u'3';
}

}  // namespace

bool GivenNameIsAlsoWord(const State& s, std::u16string_view lower) {
  return IsGivenNameAlsoWord(lower, s.EnglishSource());
}

bool IsHonorific(std::u16string_view lower) {
  return InWordList(u" mr mrs ms dr sir herra rouva neiti tohtori ", lower);
}

// A name written with a capital inside it ("VerHagen", "McGuire"): a capital,
// a small letter, then letters only, one of them a capital.
bool WrittenWithInnerCapital(std::u16string_view word) {
  if (word.size() < 4 || !IsLetter(word[0]) || !BeginsWithCapital(word) || LowerChar(word[1]) != word[1]) return false;
  bool inner = false;
  for (size_t i = 2; i < word.size(); ++i) {
    if (!IsLetter(word[i])) return false;
    if (LowerChar(word[i]) != word[i]) inner = true;
  }
  return inner;
}

bool ReadsAsSurname(State& s, std::u16string_view typed, std::u16string_view next, std::u16string_view after_next) {
  const std::u16string word = WithoutOwnerEnding(typed);
  // No word of the dictionary is written so ("Drew VerHagen").
  if (WrittenWithInnerCapital(word)) return true;
  if (!WrittenAsName(word)) return false;
  const std::u16string key = Lower(word);
  if (s.FinnishSource()) {
    // A word in the inessive is a place, also one spelled the foreign way
    // or one that is a surname too ("Sade Chicagossa jatkuu.", "Sade
    // Salossa jatkuu huomenna."); a given name before a full name is the
    // full name's ("Kai David Cameron tuntee asian.").
    if (InInessive(key)) return false;
    if ((IsCommonGivenName(key, s.EnglishSource()) || IsListedGivenName(s, key)) && WrittenAsName(next) &&
        (IsListedEnglishSurname(Lower(next)) || ReadsAsFinnishSurname(s, next))) {
      return false;
    }
  }
  if (ReadsAsFinnishSurname(s, word)) return true;
  if (IsListedEnglishSurname(key)) {
    // Before a headline's verb and the word after it the run is the
    // person's name ("Bill Gates Visits Helsinki"); a common word before
    // another capitalised one is a run of words in title case ("Bill Rice
    // Prices Rise", and "Bill Rice Prices", where no word follows to tell).
    return !(TitleCaseGoesOn(next) && HasReadingOtherThan(HeldClasses(s, key), u'2')) ||
           (!after_next.empty() && ReadsAsHeadlineVerb(s, next, after_next));
  }
  if (IsCommonGivenName(key, s.EnglishSource()) || GivenNameIsAlsoWord(s, key) || IsListedGivenName(s, key)) return false;
  if (!HeldClasses(s, key).empty()) return false;
  // In Finnish text a word the dictionary lacks may be a form its look-up
  // does not read ("kuulleet"), or any case of a firm's or a place's name
  // ("Otto Nordean automaatista"): a word written as no Finnish word is, a
  // foreign name, is the surname ("Robin Blackstone", "Alan Davey"), and
  // so, where it was typed with its capital in running text, is one that
  // ends as no inflected Finnish word does ("Julian Assange", "Robin Lod");
  // in a run of capitals the word may be any word ("TOTTA KAI RIIPPUU").
  return s.EnglishSource() || WrittenAsNoFinnishWord(key) || (!TitleCaseGoesOn(next) && !EndsAsFinnishForm(key));
}

bool ReadsAsHeadlineVerb(State& s, std::u16string_view typed, std::u16string_view next) {
  if (!s.EnglishSource() || !WrittenAsName(typed) || typed.size() < 4 || !EndsWith(typed, u"s")) return false;
  const std::u16string key = Lower(typed);
  if (IsListedEnglishSurname(key) || IsListedGivenName(s, key) || IsCommonGivenName(key, s.EnglishSource())) return false;
  if (HeldClasses(s, key).find(u'3') == std::u16string::npos) return false;
  // The headline goes on in title case, or ends.
  if (next.empty() || TitleCaseGoesOn(next)) return !ReadsAsPlainVerb(s, next);
  return InWordList(u" of in on at to for with from about over after against as ", Lower(next));
}

bool ReadsAsPlaceOrFirm(State& s, std::u16string_view typed) {
  const std::u16string word = WithoutOwnerEnding(typed);
  if (!WrittenAsName(word)) return false;
  const std::u16string key = Lower(word);
  if (IsListedEnglishSurname(key) || ReadsAsFinnishSurname(s, word)) return false;
  const std::u16string classes = HeldClasses(s, key);
  return !classes.empty() && !HasReadingOtherThan(classes, u'2');
}

bool ReadsOnlyAsModifierOrParticle(State& s, std::u16string_view typed) {
  // A name's own reading (2) aside: "kai" is the particle and the name.
  bool held = false;
  for (const char16_t c : HeldClasses(s, Lower(WithoutOwnerEnding(typed)))) {
    if (c == u'2') continue;
    if (c != u'5' && c != u'9') return false;
    held = true;
  }
  return held;
}

bool ReadsAsSurnameAfterTitle(State& s, std::u16string_view typed, std::u16string_view next) {
  const std::u16string word = WithoutOwnerEnding(typed);
  if (!WrittenAsName(word)) return false;
  const std::u16string key = Lower(word);
  const std::u16string classes = HeldClasses(s, key);
  const bool common_in_run = TitleCaseGoesOn(next) && HasReadingOtherThan(classes, u'2');
  // A listed surname is the surname though the dictionary holds a verb of
  // it ("Mr Lamb", "Mr Cook").
  if (ReadsAsFinnishSurname(s, word) || IsListedEnglishSurname(key)) return !common_in_run;
  // A verb's reading, or an English past form's (6, 7: "Said").
  for (const char16_t verb : {u'3', u'6', u'7'}) {
    if (classes.find(verb) != std::u16string::npos) return false;
  }
  return !common_in_run;
}

}  // namespace kelvor
