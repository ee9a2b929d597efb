// Verb mode of the paradigm generator: the verb paradigm table (the longest
// key of six, five or four final letters first), the slots that follow from
// its forms, and the ordered verb rules, each overwriting some slots.
#include <string>

#include "core/ustr.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/paradigm_call.h"

namespace kelvor::paradigm {

namespace {

enum class VerbTest {
  kEnds,               // the verb ends in the key, with case
  kWordIs,             // the whole verb, with case
  kLowerWordIs,        // the verb lower-cased
  kLowerWordIsPlural,  // the verb lower-cased, for a plural subject
  kLastFourIn,         // the last four letters are an entry of the key list
  kPastPassiveIs,      // slot 6 holds the key
  kParticipleFrom,     // ends in the key: slot 3 rebuilt from slot 6 with key2
};

struct VerbRule {
  int rule;
  VerbTest test;
  std::u16string_view key;
  std::u16string_view key2;
  int cut;                         // the cut count the rule sets, 0 for none
  std::u16string_view endings[7];  // slots 1 to 7; empty: not written
  // The number of final letters the endings were written to replace, when
  // it is not the table's cut: they are moved onto the cut in force.
  int written_for = 0;
};

using enum VerbTest;

// Left out: the rules for "joutua", "-kua", "-vetä", "-tellä", "alkaa",
// "irrota" and "-aapua". The table already gives those verbs every form
// right, and the rules' own endings are wrong for them at any cut: "joudui"
// for "joutui"; the present stem in the strong grade ("nukku-", "alka-",
// "saapu-") where the first person's stem belongs ("nuku-n", "ala-n",
// "saavu-n"); "hävene-" for "häpeä-"; "irrotaisi" as a participle.
constexpr VerbRule kVerbRules[] = {
    {1101, kEnds, u"ähteä", u"", 0, {u"", u"", u"", u"htenyt", u"hteneet"}},
    {1102, kEnds, u"ietää", u"", 0, {u"", u"iesi"}},
    {1103, kLowerWordIs, u"halua", u"", 0, {u"alua", u"alusi"}},
    {1104, kLastFourIn, u" ttaa ttää ", u"", 0, {u"", u"", u"", u"", u"", u"tettiin"}},
    {1105, kLowerWordIs, u"katoa", u"", 0, {u"", u"", u"", u"adonnut", u"adonneet"}},
    {1107, kLowerWordIsPlural, u"antaa", u"", 0, {u"ntaa"}},
    {1109, kLowerWordIs, u"luvata", u"", 0, {u"paa", u"pasi", u"", u"", u"", u"", u"paisi"}},
    {110902, kLowerWordIs, u"tavata", u"", 0, {u"paa", u"pasi", u"", u"", u"", u"", u"paisi"}},
    {1110,
     kEnds,
     u"kaivata",
     u"",
     0,
     {u"ipaa", u"ipasi", u"", u"ivannut", u"", u"ivattiin"},
     5},
    {1111,
     kEnds,
     u"ijyä",
     u"",
     0,
     {u"ijy", u"ijyi", u"ijytty", u"ijynyt", u"ijyneet", u"ijyttiin", u"ijyisi"}},
    {1112,
     kEnds,
     u"retä",
     u"",
     0,
     {u"retse", u"resi", u"retty", u"rennyt", u"renneet", u"rettiin", u"retisi"}},
    {1113, kEnds, u"entää", u"", 0, {u"nnä"}},
    {1114, kEnds, u"aittaa", u"", 0, {u"", u"ttoi"}},
    // The "-ttaa" record's past is that of "ottaa" (otti); the two-syllable
    // verbs with "a" in the first syllable take "-oi" (auttoi, saattoi), the
    // longer ones keep "-i" (napsautti).
    {111402, kLowerWordIs, u"auttaa", u"", 0, {u"", u"ttoi"}},
    {111403, kLowerWordIs, u"saattaa", u"", 0, {u"", u"ttoi"}},
    {1115, kWordIs, u"täytyä", u"", 0, {u"yty", u"ytyi"}},
    {1116, kLowerWordIs, u"tietää", u"", 0, {u"", u"iesi"}},
    {1117, kPastPassiveIs, u"tuttiin", u"", 0, {u"", u"", u"", u"", u"", u"tettiin"}},
    {111702, kPastPassiveIs, u"tyttiin", u"", 0, {u"", u"", u"", u"", u"", u"tettiin"}},
    {1118, kEnds, u"pestä", u"", 0, {u"", u"", u"", u"", u"", u"estiin"}},
    {1119,
     kEnds,
     u"ämpiä",
     u"",
     4,
     {u"mpi", u"mpisi", u"mmitty", u"mpinyt", u"mpineet", u"mmittiin", u"mpisi"}},
    {1120, kWordIs, u"makaa", u"", 0, {u"akaa", u"", u"", u"aannut"}},
    {1121, kWordIs, u"vaihtaa", u"", 0, {u"", u"htoi"}},
    {1123, kEnds, u"tella", u"", 0, {u"", u"", u"", u"tellut", u"", u"", u"ttelisi"}},
    {1126,
     kEnds,
     u"tympiä",
     u"",
     0,
     {u"mmin", u"mpi", u"mpitty", u"mpinyt", u"mpineet", u"mmittiin", u"mpisi"}},
    {1127,
     kEnds,
     u"mella",
     u"",
     0,
     {u"mele", u"meli", u"meltu", u"mellut", u"melleet", u"meltiin", u"melisi"}},
    {1129, kEnds, u"ittua", u"", 0, {u"", u"", u"", u"", u"", u"tuttiin"}},
    {1130, kEnds, u"rella", u"", 0, {u"", u"", u"reltu"}},
    {1131, kEnds, u"rantaa", u"", 0, {u"", u"nsi"}},
    {1132, kEnds, u"lahtaa", u"", 0, {u"", u"hti"}},
    {1133, kWordIs, u"katoa", u"", 0, {u"", u"atosi"}},
    {1134, kEnds, u"idata", u"", 0, {u"taa", u"tasi", u"", u"", u"", u"", u"taisi"}},
    {1135, kEnds, u"loa", u"", 0, {u"", u"", u"", u"ullut"}},
    {1136, kParticipleFrom, u"da", u"u", 0, {}},
    {113602, kParticipleFrom, u"dä", u"y", 0, {}},
    {1137, kEnds, u"rvetä", u"", 0, {u"rveä"}},
    {1139, kLowerWordIs, u"ladata", u"", 0, {u"taa", u"tasi", u"", u"", u"", u"", u"taisi"}},
    {1140, kEnds, u"entaa", u"", 0, {u"", u"nsi"}},
    {1141, kEnds, u"stella", u"", 0, {u"", u"", u"", u"stellut", u"", u"", u"stelisi"}},
    {1142, kWordIs, u"ruveta", u"", 0, {u"", u"pesi"}},
    {1143, kWordIs, u"uhata", u"", 0, {u"uhkaa"}},
    {1144,
     kEnds,
     u"gaista",
     u"",
     6,
     {u"kaise", u"kaisi", u"gaisisi", u"gaissut", u"gaisseet", u"gaistiin", u"gaisisi"}},
    // Added: a verb in -ljetä whose stem contracts to -ene-, where the table gives the past in -esi of "teljetä" ("seljetä" gave "selkesi"; now "selkeni").
    {90031, kLowerWordIs, u"seljet\u00e4", u"", 5, {u"lkene", u"lkeni", u"ljetty", u"ljennyt", u"ljenneet", u"ljettiin", u"lkenisi"}},
    // Added: the same with no gradation of its "j" ("hiljetä" gave "hilkesi"; now "hiljeni").
    {90032, kLowerWordIs, u"hiljet\u00e4", u"", 5, {u"ljene", u"ljeni", u"ljetty", u"ljennyt", u"ljenneet", u"ljettiin", u"ljenisi"}},
    // Added: a verb in -ljeta whose stem contracts to -ene-, where the table gives the past in -esi of "haljeta" ("valjeta" gave "valkesi"; now "valkeni").
    {90033, kLowerWordIs, u"valjeta", u"", 5, {u"lkene", u"lkeni", u"ljettu", u"ljennut", u"ljenneet", u"ljettiin", u"lkenisi"}},
    // Added: the same for "juljeta" ("julkesi"; now "julkeni").
    {90034, kLowerWordIs, u"juljeta", u"", 5, {u"lkene", u"lkeni", u"ljettu", u"ljennut", u"ljenneet", u"ljettiin", u"lkenisi"}},
    // Added: a verb in -hjeta whose stem contracts to -ene-, where the table gives the past in -esi of "puhjeta" ("rohjeta" gave "rohkesi"; now "rohkeni").
    {90035, kLowerWordIs, u"rohjeta", u"", 5, {u"hkene", u"hkeni", u"hjettu", u"hjennut", u"hjenneet", u"hjettiin", u"hkenisi"}},
    // Added: a verb in -ieta whose stem contracts to -ene-, where the table gives the past in -esi of "pietä" ("oieta" gave "oikesi"; now "oikeni").
    {90036, kLowerWordIs, u"oieta", u"", 4, {u"ikene", u"ikeni", u"iettu", u"iennut", u"ienneet", u"iettiin", u"ikenisi"}},
};

bool Holds(const ParadigmCall& c, const VerbRule& r) {
  const std::u16string& word = c.word;
  switch (r.test) {
    case kEnds:
    case kParticipleFrom:
      return EndsWith(word, r.key);
    case kWordIs:
      return word == r.key;
    case kLowerWordIs:
      return LowerIs(word, r.key);
    case kLowerWordIsPlural:
      return LowerIs(word, r.key) && c.s.PluralFlag > 0;
    case kLastFourIn:
      return EndingInList(r.key, word, 4);
    case kPastPassiveIs:
      return c.s.ParadigmEndings[6] == r.key;
  }
  return false;
}

// The past passive participle from the past passive: "ttiin" gives "ttu".
void ParticipleFromPassive(ParadigmCall& c, std::u16string_view harmony) {
  const std::u16string passive = Ending(c, 6);
  if (passive.size() < 3) return;
  Ending(c, 3) = passive.substr(0, passive.size() - 3) + std::u16string(harmony);
}

// Position of the verb's last n letters as a key of the verb table.
long FindVerbKey(const ParadigmCall& c, long n) {
  return c.s.VerbParadigms[2].FindFramed(Lower(Right(c.word, n)), u'/', u'#');
}

void VerbTableEndings(ParadigmCall& c) {
  State& s = c.s;
  const long length = Len(c.word);
  long found = 0;
  const auto search = [&](long n) {
    found = FindVerbKey(c, n);
    return found > 0;
  };
  // The look-ups come before the override rules (1101 to 1144) and are
  // numbered after them.
  s.CutCount = 4;
  if (auto act1151 = Rule(s, kProc, 1151, [&] { return length > 5 && search(6); })) {
    s.CutCount = 6;
  } else if (auto act1152 = Rule(s, kProc, 1152, [&] { return length > 4 && search(5); })) {
    s.CutCount = 5;
  } else {
    const RuleScope acts1153(s);
    Rule(s, kProc, 1153, [&] { return search(4); });
  }
  if (found == 0) return;
  // Fields: present stem, past stem, conditional, past active participle
  // singular and plural, past passive.
  const std::u16string& table = s.VerbParadigms[2];
  long start = found + s.CutCount + 2;
  for (int k = 1; k <= 6; ++k) {
    const long end = Find(table, u"#", start);
    if (end == 0) break;
    Ending(c, k) = end > start ? Mid(table, start, end - start) : std::u16string();
    start = end + 1;
  }
  if (EndsWith(c.word, u"estä")) Ending(c, 6) = u"estiin";
  Ending(c, 7) = Ending(c, 3);
  ParticipleFromPassive(c, EndsWith(c.word, u"a") ? u"u" : u"y");
}

bool IsVowel(char16_t ch) { return std::u16string_view(u"aeiouyäöAEIOUYÄÖ").find(ch) != std::u16string_view::npos; }

// The strong-grade present stem of an infinitive, and its third person
// singular, as whole words; both empty when the word is no infinitive the
// rules below know. The table's present stem is that of the first person
// ("käytä-", "tee-", "sada-"); the third persons and the -ma-/-va- forms take
// the strong grade ("käyttää", "tekevät", "käyttämään").
struct StrongPresent {
  std::u16string stem;
  std::u16string third_singular;
  std::u16string passive;  // the present passive
};

StrongPresent StrongPresentOf(const ParadigmCall& c) {
  const std::u16string& w = c.word;
  const std::u16string lower = Lower(w);
  const long n = Len(w);
  if (n < 3 || !(EndsWith(lower, u"a") || EndsWith(lower, u"ä"))) return {};
  // Outside the first type the present passive is the infinitive and "-an"
  // ("halutaan", "tehdään", "ollaan", "juostaan").
  const std::u16string infinitive_passive = w + Right(w, 1) + u"n";
  if (lower == u"olla") return {Left(w, 2) + u"e", Left(w, 1) + u"n", infinitive_passive};
  // "tehdä", "nähdä": the stem in "-ke-".
  if (EndsWith(lower, u"hdä") || EndsWith(lower, u"hda")) {
    const std::u16string stem = Left(w, n - 3) + u"ke";
    return {stem, stem + u"e", infinitive_passive};
  }
  const std::u16string weak = Left(w, n - c.s.CutCount) + c.s.ParadigmEndings[1];
  // A vowel before the final "a"/"ä": the infinitive is in the strong grade
  // already ("käyttää", "antaa", "lukea", "puhua").
  const bool vowel_stem = IsVowel(lower[static_cast<size_t>(n - 2)]);
  const std::u16string stem = vowel_stem ? Left(w, n - 1) : weak;
  if (stem.empty()) return {};
  // "saada", "juoda", "voida": the stem ends in a long vowel or a diphthong
  // and takes no further vowel.
  const bool long_end = EndsWith(lower, u"da") || EndsWith(lower, u"dä") ||
                        (Len(stem) >= 2 && stem[stem.size() - 1] == stem[stem.size() - 2]);
  // The first type's present passive is its past passive with "-taan" for
  // "-ttiin" ("käytettiin", "käytetään").
  std::u16string passive = infinitive_passive;
  if (vowel_stem) {
    const std::u16string past = Left(w, n - c.s.CutCount) + c.s.ParadigmEndings[6];
    passive = EndsWith(past, u"ttiin") ? Left(past, Len(past) - 5) + u"t" + Right(w, 1) +
                                             Right(w, 1) + u"n"
                                       : std::u16string();
  }
  return {stem, long_end ? stem : stem + stem.substr(stem.size() - 1), passive};
}

}  // namespace

void StrongPresentEndings(ParadigmCall& c) {
  if (c.mode != kParadigmVerb) return;
  const StrongPresent forms = StrongPresentOf(c);
  const long keep = Len(c.word) - c.s.CutCount;
  if (forms.stem.empty() || keep < 0) return;
  const std::u16string base = Left(c.word, keep);
  if (!StartsWith(forms.stem, base) || !StartsWith(forms.third_singular, base)) return;
  Ending(c, kStrongPresentSlot) = forms.stem.substr(base.size());
  Ending(c, kThirdSingularSlot) = forms.third_singular.substr(base.size());
  if (StartsWith(forms.passive, base))
    Ending(c, kPresentPassiveSlot) = forms.passive.substr(base.size());
}

void VerbMode(ParadigmCall& c) {
  if (c.mode != kParadigmVerb) return;
  // A word that is no infinitive (a conditional such as "voisi" or
  // "pitäisi" given as the translation) keeps all its letters: the person
  // endings follow it: "people could do it" gave "vvat" without it.
  if (auto act90012 = Rule(c.s, kProc, 90012, [&] {
        const std::u16string lower = Lower(c.word);
        return !EndsWith(lower, u"a") && !EndsWith(lower, u"ä");
      })) {
    c.s.CutCount = 0;
    return;
  }
  VerbTableEndings(c);
  for (const VerbRule& r : kVerbRules) {
    const RuleAct rule_act = Rule(c.s, kProc, r.rule, [&] { return Holds(c, r); });
    if (!rule_act) continue;
    if (r.test == kParticipleFrom) {
      ParticipleFromPassive(c, r.key2);
      continue;
    }
    std::u16string prefix;
    const int in_force = c.s.CutCount;
    const long length = Len(c.word);
    if (r.written_for > 0 && r.written_for != in_force && length >= r.written_for &&
        length >= in_force) {
      if (r.written_for < in_force) {
        // The letters between the two cuts go in front of the rule's endings.
        prefix = Mid(c.word, length - in_force + 1, in_force - r.written_for);
      } else {
        // The rule cuts more: the endings already stored take the letters
        // between the two cuts.
        const std::u16string extra =
            Mid(c.word, length - r.written_for + 1, r.written_for - in_force);
        for (int k = 1; k <= 7; ++k)
          if (!Ending(c, k).empty()) Ending(c, k).insert(0, extra);
        c.s.CutCount = r.written_for;
      }
    }
    for (int k = 1; k <= 7; ++k) {
      if (!r.endings[k - 1].empty()) Ending(c, k) = prefix + std::u16string(r.endings[k - 1]);
    }
    if (r.cut > 0) c.s.CutCount = r.cut;
  }
  StrongPresentEndings(c);
}

}  // namespace kelvor::paradigm
