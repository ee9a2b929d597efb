// Noun mode of the paradigm generator around the override rules: the key
// search in the noun paradigm table, the row copy and the derived stems
// before them; the default endings and the final cut count after them.
#include <string>
#include <utility>

#include "core/ustr.h"
#include "lexicon/compound_parts.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/paradigm_call.h"

namespace kelvor::paradigm {

namespace {

// Position of the word's last n letters (lower case) as a key of the key
// string, 0 when it is none. An empty word is no key.
long FindKey(const KeyText& keys, const std::u16string& word, long n) {
  if (word.empty()) return 0;
  return keys.FindEndedBy(Lower(Right(word, n)), u'/');
}

// Copies fields 1 to 9 of the row into the slots, each without its first
// `skip` characters.
void CopyRow(ParadigmCall& c, const std::u16string& row, long skip) {
  long start = 2;
  for (int k = 1; k <= 9; ++k) {
    const long end = Find(row, u"#", start);
    if (end == 0) return;
    const long length = end - start - skip;
    Ending(c, k) = length > 0 ? Mid(row, start + skip, length) : std::u16string();
    start = end + 1;
  }
}

const std::u16string& RowAt(const State& s, long row) {
  static const std::u16string kNone;
  if (row < 0 || row >= static_cast<long>(s.NounParadigmRows.size())) return kNone;
  return s.NounParadigmRows[static_cast<size_t>(row)];
}

// A lower-case word that ends in a case or number ending, not a base form:
// a genitive in "-n" after a vowel ("oman"), or a nominative plural in "-et",
// "-it", "-ot", "-öt", or in "-at"/"-ät" after a consonant ("molemmat",
// "markkinat"). Singular words in "-t" ("tuhat", "kevät", "olut") are none.
bool IsInflectedForm(const std::u16string& word) {
  const long length = Len(word);
  if (length < 4 || !IsLowerLetter(word[0])) return false;
  const std::u16string last = Right(word, 1);
  const std::u16string vowel = Mid(word, length - 1, 1);
  if (last == u"n") return Contains(u"aeiouyäö", vowel);
  if (last != u"t") return false;
  if (Contains(u"eioö", vowel)) return true;
  return (vowel == u"a" || vowel == u"ä") && length > 5 && !EndsWith(word, u"kevät") &&
         !Contains(u"aeiouyäö", Mid(word, length - 2, 1));
}

// A noun used only in the plural whose nominative the test above does not
// read as a plural: a long vowel before the "t" ("häät", "portaat",
// "tikkaat"), or trousers and jeans in "-ut" ("housut", "uimahousut",
// "farkut"), where "-ut" is otherwise a singular ("olut", "kuollut").
bool IsPluralOnlyNoun(const std::u16string& word) {
  if (Len(word) < 4 || Contains(word, u" ") || Contains(word, u"-")) return false;
  const std::u16string lower = Lower(word);
  if (EndsWith(lower, u"housut") || EndsWith(lower, u"farkut")) return true;
  return EndsWith(lower, u"aat") || EndsWith(lower, u"\u00e4\u00e4t");
}

// The partitive and illative endings of a number written in digits, as its
// last digits are read: 4 "neljää, neljään", 8 "kahdeksaa, kahdeksaan",
// 10 "kymmentä, kymmeneen", 100 "sataa, sataan", 1000 "tuhatta, tuhanteen".
std::pair<std::u16string, std::u16string> NumeralEndings(const std::u16string& number) {
  static const char16_t* const kPartitive[] = {u"aa",   u"tä", u"ta",   u"a",    u"ää",
                                               u"tä", u"ta",   u"ää", u"aa", u"ää"};
  static const char16_t* const kIllative[] = {u"aan",  u"een",  u"een",  u"een",  u"ään",
                                              u"een",  u"een",  u"ään", u"aan", u"ään"};
  const int digit = number.back() - u'0';
  if (digit != 0 || Len(number) < 2 || !EndsInDigit(Left(number, Len(number) - 1))) {
    return {kPartitive[digit], kIllative[digit]};
  }
  if (EndsWith(number, u"000")) return {u"ta", u"een"};
  if (EndsWith(number, u"00")) return {u"aa", u"aan"};
  return {u"tä", u"een"};
}

bool IsInflectedEnding(const std::u16string& word) {
  if (Len(word) < 4 || BeginsWithCapital(word) || Contains(word, u" ") || Contains(word, u"-"))
    return false;
  return EndingInList(u" ksen isen ", word, 4) ||
         EndingInList(u" een aan \u00e4\u00e4n oon uun yyn han h\u00e4n \u00f6\u00f6n den ien jen ten man"
                      u" m\u00e4n eet eat ", word, 3);
}

}  // namespace

void NounTableEndings(ParadigmCall& c) {
  State& s = c.s;
  const std::u16string& word = c.word;
  c.found = 0;
  long row = 0;
  long at = 0;
  // The searches in their order; each runs only when the ones before found
  // nothing.
  const auto search = [&](const KeyText& keys, long n) {
    at = FindKey(keys, word, n);
    return at > 0;
  };
  // Added: a nominative plural of a "-nen" word ("ihmiset") is no key's word; the
  // close of noun mode gives it its plural genitive.
  if (auto act90003 = Rule(s, kProc, 90003, [&] {
        return IsInflectedForm(word) && Len(word) > 5 && EndsWith(word, u"set") &&
               Contains(u"aeiouyäö", Mid(word, Len(word) - 3, 1));
      })) {
    c.found = 0;
    return;
  }
  // Added: a lower-case word that ends like a genitive or illative ("tavoitteen",
  // "vuoden", "oman", "lasten") or a nominative plural ("useat", "tehneet")
  // is a form already inflected, for no Finnish nominative ends so, and it
  // stays whole: a row keyed on its last letters put a second case on it
  // ("The response is inadequate to the situation." gave "tilanteeenille",
  // "sellaisen" gave "sellaisenten").
  if (auto act90008 = Rule(s, kProc, 90008, [&] { return IsInflectedEnding(word); })) return;
  // Added: a noun used only in the plural ("häät", "housut") keeps no row,
  // so that the close of noun mode gives it the plural's endings; a row
  // keyed on its last letters read it as a singular ("häätinsä"), and the
  // cut of five that rule 1002 gives "housut" left "hseensa" with this table.
  if (auto act90002 = Rule(s, kProc, 90002, [&] { return IsPluralOnlyNoun(word); })) return;
  if (auto act103 = Rule(s, kProc, 103, [&] { return Len(word) == 3 && search(s.NounParadigmKeys, 3); })) {
    s.CutCount = 3;
    row = (at - 1) / 5 + 1;
  } else if (auto act104 = Rule(s, kProc, 104, [&] { return search(s.NounParadigmLongKeys, 5); })) {
    // The rows of the five-letter keys are written for the last four letters.
    s.CutCount = 4;
    row = (at - 1) / 6 + 1951;
  } else if (auto act105 = Rule(s, kProc, 105, [&] { return search(s.NounParadigmKeys, 4); })) {
    s.CutCount = 4;
    row = (at - 1) / 5 + 1;
  } else if (auto act106 = Rule(s, kProc, 106, [&] { return search(s.NounParadigmKeys, 3); })) {
    s.CutCount = 3;
    row = (at - 1) / 5 + 1;
  }
  c.found = at;
  // A three-letter match drops the first character of every field.
  if (c.found) CopyRow(c, RowAt(s, row), s.CutCount == 3 ? 1 : 0);
  // Added: a row is shared by the words that end in its key, whatever vowels come
  // before: a word with no back vowel at all takes front endings
  // ("siveltimiä", "senttiä", not the row's "-ltimia").
  if (auto act90009 = Rule(s, kProc, 90009, [&] {
        return c.found != 0 && Lower(word).find_first_of(u"aou") == std::u16string::npos;
      })) {
    for (int k = 1; k <= 9; ++k) {
      for (char16_t& ch : Ending(c, k)) {
        if (ch == u'a') ch = u'\u00e4';
        if (ch == u'o') ch = u'\u00f6';
        if (ch == u'u') ch = u'y';
      }
    }
  }
  // Added beside 90009, the other way round: a word with back vowels and no
  // front one ("todiste", "juliste") takes back endings where the row was
  // written for a front word: "todistetta", where it gave "todistettä". A
  // word with both ("yläosa", "työura") keeps the row's endings, for the
  // endings carry letters of its stem.
  // Only the last word of a phrase counts ("juuri metri": metrejä), and of a
  // compound its last part: one whose last part has only e and i keeps the
  // row's front endings ("punaviini": punaviiniä, "kahvinkeitin":
  // kahvinkeitintä, where back endings gave "punaviinia").
  const std::u16string last_word = Lower(word.substr(word.find_last_of(u" -") + 1));
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        if (c.found == 0 || !HasBackVowel(last_word) ||
            last_word.find_first_of(u"\u00e4\u00f6y") != std::u16string::npos)
          return false;
        // Only a last part after the word's last back vowel can hold no back
        // vowel, so the splits before it are not tried.
        const size_t last_back = last_word.find_last_of(u"aou");
        const std::u16string_view last_part =
            FinnishCompoundLastPart(s, last_word, last_back + 1);
        return last_part.empty() || last_part.find_first_of(u"aou") != std::u16string_view::npos;
      })) {
    for (int k = 1; k <= 9; ++k) {
      for (char16_t& ch : Ending(c, k)) {
        if (ch == u'\u00e4') ch = u'a';
        if (ch == u'\u00f6') ch = u'o';
        if (ch == u'y') ch = u'u';
      }
    }
  }
  // The stems and the nominative plural follow from the genitive singular,
  // the plural stem from the illative plural.
  const std::u16string genitive = Ending(c, 1);
  if (!genitive.empty()) {
    Ending(c, 5) = genitive.substr(0, genitive.size() - 1);
    Ending(c, 3) = Ending(c, 5) + u"t";
  }
  const std::u16string illative = Ending(c, 9);
  if (EndsWith(illative, u"hin")) {
    Ending(c, 6) = illative.substr(0, illative.size() - 3);
  } else if (illative.size() >= 2) {
    Ending(c, 6) = illative.substr(0, illative.size() - 2);
  }
}

namespace {

// Whether the word is a name the English text gave with an owner's "'s",
// copied in small letters as a sentence's first word ("Corbyn's" as
// "corbyn", "Jeremy Corbyn's" as "jeremy corbyn"): a name, not a Finnish
// genitive in "-n".
bool IsTypedOwnerName(const State& s, std::u16string_view word) {
  const std::u16string& typed = s.TypedWord;
  if (!EndsWith(typed, u"'s") || !BeginsWithCapital(typed)) return false;
  // Alone, or the last word of a name ("jeremy corbyn").
  const std::u16string name = Lower(Left(typed, Len(typed) - 2));
  return word == name || EndsWith(word, u" " + name);
}

}  // namespace

void CloseNounMode(ParadigmCall& c) {
  State& s = c.s;
  const std::u16string& word = c.word;
  // Added: a lower-case word no row matched that already carries an ending,
  // a nominative plural in "-t" after a vowel ("ihmiset", "aivot") or a
  // genitive in "-n" after a vowel ("oman", "vanhan"), takes its forms from
  // that ending; the endings below went on after it ("The people's choice
  // was clear." gave "Ihmisetin valinta oli selvä.", now "Ihmisten valinta
  // oli selvä."). Names ("Stephen") are written capitalised and take the
  // endings below.
  if (const RuleScope acts90005(s); acts90005.When(
          Rule(s, kProc, 90005,
               [&] {
                 return c.found == 0 && Ending(c, 1).empty() && IsInflectedForm(word) &&
                        !IsTypedOwnerName(s, word);
               }) ||
          // Added beside 90005: a noun used only in the plural that the test there does not read as a plural ("häät", "housut") takes the same plural endings; the close gave it singular ones ("häätinsä").
          Rule(s, kProc, 90010,
               [&] { return c.found == 0 && Ending(c, 1).empty() && IsPluralOnlyNoun(word); }))) {
    // The word itself in every slot, but for the plural genitive of the
    // plural types whose form follows from the nominative: "-set" takes
    // "-sten" (ihmiset, ihmisten), "-ot"/"-öt"/"-ut" after a consonant take
    // "-ojen"/"-öjen"/"-ujen" (aivot, aivojen; housut, housujen), a long
    // vowel before the "t" "-iden" (häät, häiden).
    const std::u16string tail = Right(word, 2);
    for (int k = 1; k <= 9; ++k) Ending(c, k) = tail;
    std::u16string genitive = tail;
    const bool long_vowel =
        Len(word) > 3 && Mid(word, Len(word) - 2, 1) == Mid(word, Len(word) - 1, 1);
    if (EndsWith(word, u"set") && Len(word) > 4) {
      genitive = u"ten";
    } else if ((tail == u"ot" || tail == u"öt" || tail == u"ut") &&
               !Contains(u"aeiouyäö", Mid(word, Len(word) - 2, 1))) {
      genitive = tail.substr(0, 1) + u"jen";
    } else if ((tail == u"at" || tail == u"ät") && long_vowel) {
      genitive = u"iden";
    }
    Ending(c, 1) = genitive;
    Ending(c, 2) = genitive;
    // The stems before a local ending: a genitive's own stem ("vanha-ssa"),
    // a plural's "i" stem ("tuloi-ssa", "ihmisi-ssä", "molemmi-ssa",
    // "markkinoi-ssa": "-at" after a single consonant takes "oi").
    std::u16string stem = tail.substr(0, 1);
    if (EndsWith(word, u"t")) {
      if (tail == u"ot" || tail == u"öt" || tail == u"ut") {
        stem = tail.substr(0, 1) + u"i";  // "housui-ssa"
      } else if (tail == u"at" && !long_vowel &&
                 Mid(word, Len(word) - 3, 1) != Mid(word, Len(word) - 2, 1)) {
        stem = u"oi";
      } else if (tail != u"it") {
        stem = u"i";
      }
    }
    Ending(c, 5) = stem;
    Ending(c, 6) = stem;
    // A noun used only in the plural has the plural partitive in both
    // numbers: "housuja", "häitä", "portaita".
    if (IsPluralOnlyNoun(word)) {
      const std::u16string partitive =
          long_vowel ? u"it" + tail.substr(0, 1) : tail.substr(0, 1) + u"j" + (tail == u"yt" ? u"ä" : u"a");
      Ending(c, 4) = partitive;
      Ending(c, 7) = partitive;
      Ending(c, 8) = stem + u"hin";
      Ending(c, 9) = stem + u"hin";
    }
    // A possessive suffix takes the place of the final "t" or "n"
    // ("alusvaatteensa", "omansa"); a plural in "-mmat" has the strong
    // "-mpa-" there ("molempansa").
    Ending(c, kStrongSingularSlot) = tail.substr(0, 1);
    s.CutCount = 2;
    if (EndsWith(word, u"mmat") || EndsWith(word, u"mmät")) {
      for (int k = 1; k <= 9; ++k) Ending(c, k).insert(0, u"m");
      Ending(c, kStrongSingularSlot) = u"p" + tail.substr(0, 1);
      s.CutCount = 3;
    }
    PutBack(c);
    return;
  }
  // Added: a number, or a name or code ending in a digit ("2017", "SBS6", "TRP-4"):
  // the ending follows a colon, and the partitive and illative are those of
  // the numeral the last digit is read as ("4:ää", "4:ään", "2:ta").
  if (auto act90006 = Rule(s, kProc, 90006,
           [&] { return c.found == 0 && Ending(c, 1).empty() && EndsInDigit(word); })) {
    const std::u16string tail = Right(word, 2);
    const auto [partitive, illative] = NumeralEndings(word);
    for (int k = 1; k <= 9; ++k) Ending(c, k) = tail + u":";
    Ending(c, 1) = tail + u":n";
    Ending(c, 2) = tail + u":n";
    Ending(c, 3) = tail + u":t";
    Ending(c, 4) = tail + u":" + partitive;
    Ending(c, 7) = tail + u":" + partitive;
    Ending(c, 8) = tail + u":" + illative;
    Ending(c, 9) = tail + u":" + illative;
    s.CutCount = 2;
    PutBack(c);
    return;
  }
  if (auto act1001 = Rule(s, kProc, 1001, [&] { return c.found == 0 && Ending(c, 1).empty(); })) {
    // Nothing handled the word: endings built from its own last two letters.
    const std::u16string tail = Right(word, 2);
    const std::u16string last = Right(word, 1);
    if (!last.empty() && Contains(u"aeiouäöy", last)) {
      for (int k = 1; k <= 9; ++k) Ending(c, k) = tail;
      Ending(c, 1) = tail + u"n";
      Ending(c, 2) = tail + u"n";
      Ending(c, 8) = tail + last + u"n";
      Ending(c, 9) = tail + last + u"n";
    } else {
      for (int k = 1; k <= 9; ++k) Ending(c, k) = tail;
      Ending(c, 1) = tail + u"in";
      Ending(c, 2) = tail + u"in";
      Ending(c, 5) = tail + u"i";
      Ending(c, 6) = tail + u"i";
      Ending(c, 8) = tail + u"iin";
      Ending(c, 9) = tail + u"eihin";
    }
    s.CutCount = 2;
    PutBack(c);
    return;
  }
  // A cut of five is a rule's own: the long keys' rows were taken as four
  // letters at the row copy.
  if (auto act1002 = Rule(s, kProc, 1002, [&] { return LowerIs(word, u"housut"); })) s.CutCount = 5;
  PutBack(c);
}

namespace {

// The stem an illative singular is built on: "taloon" "talo", "äitiin"
// "äiti", "maahan" "maa", "huoneeseen" "huonee", "käteen" "käte",
// "yritykseen" "yritykse"; empty
// when the form is no illative.
std::u16string IllativeStem(const std::u16string& illative) {
  const long length = Len(illative);
  if (length < 3 || !EndsWith(illative, u"n")) return {};
  // "-seen" after a long vowel ("huonee-seen", "kuninkaa-seen"); after a
  // consonant it is the stem's "se" and "en" ("yritykse-en", "lapse-en").
  if (EndsWith(illative, u"seen") && length > 6 &&
      Mid(illative, length - 4, 1) == Mid(illative, length - 5, 1))
    return Left(illative, length - 4);
  const std::u16string vowel = Mid(illative, length - 1, 1);
  if (!Contains(u"aeiouyäö", vowel)) return {};
  if (Mid(illative, length - 2, 1) == u"h") return Left(illative, length - 3);
  return Left(illative, length - 2);
}

bool IsConsonants(const std::u16string& text) {
  if (text.empty()) return false;
  for (const char16_t ch : text)
    if (Contains(u"aeiouyäö", std::u16string(1, ch))) return false;
  return true;
}

}  // namespace

void NounGradeStems(ParadigmCall& c, bool graded) {
  State& s = c.s;
  // (A rule of noun mode may have given the slot already.)
  if (Ending(c, kStrongSingularSlot).empty()) Ending(c, kStrongSingularSlot) = Ending(c, 5);
  const long length = Len(c.word);
  if (!graded || s.CutCount > length || Ending(c, 8).empty() || Contains(Ending(c, 8), u":"))
    return;
  const std::u16string stem = Left(c.word, length - s.CutCount);
  const std::u16string strong = IllativeStem(stem + Ending(c, 8));
  const std::u16string weak = stem + Ending(c, 5);
  if (strong.size() <= stem.size() || !StartsWith(strong, stem)) return;
  Ending(c, kStrongSingularSlot) = strong.substr(stem.size());
  // Where the two singular stems differ by consonant gradation ("kaupunki-"
  // "kaupungi-", "kauppa-" "kaupa-", "aika-" "aja-"), the plural stem of the
  // local cases takes the same change: the table's plural stem is the
  // illative's, in the strong grade ("kaupunkei-hin", "kaupungei-ssa").
  // Only for a nominative in the strong grade: a word whose nominative is
  // the weak one ("sade", "hammas") keeps the strong plural stem throughout.
  size_t p = 0;
  while (p < strong.size() && p < weak.size() && strong[p] == weak[p]) ++p;
  size_t tail = 0;
  while (tail < strong.size() - p && tail < weak.size() - p &&
         strong[strong.size() - 1 - tail] == weak[weak.size() - 1 - tail])
    ++tail;
  const std::u16string strong_core = strong.substr(p, strong.size() - p - tail);
  const std::u16string weak_core = weak.substr(p, weak.size() - p - tail);
  const std::u16string plural = stem + Ending(c, 6);
  // Added: the plural stem of the local cases takes the singular stems' consonant gradation ("kaupungeissa", not "kaupunkeissa").
  if (auto act90007 = Rule(s, kProc, 90007, [&] {
        return IsConsonants(strong_core) && (weak_core.empty() || IsConsonants(weak_core)) &&
               strong_core.size() <= 2 && weak_core.size() <= 2 &&
               p >= stem.size() && StartsWith(plural, strong.substr(0, p) + strong_core) &&
               StartsWith(LowerCased(c.word), strong.substr(0, p) + strong_core);
      })) {
    Ending(c, 6) = plural.substr(stem.size(), p - stem.size()) + weak_core +
                   plural.substr(p + strong_core.size());
  }
}

}  // namespace kelvor::paradigm
