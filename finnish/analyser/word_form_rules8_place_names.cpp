// Last-batch rules for proper and place names: place names in a local case
// with an English head noun and the case's preposition ("Kotijärvellä":
// "Koti lake", "on"), place names in -la, surnames after a capitalised word,
// street names, Finnish geographic heads (-joki, -järvi, -saari, -mäki ...),
// street and road heads, and the genitive of a capitalised name; a word
// nothing matched goes to the compound splitter.
#include <string_view>

#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/word_form_rules8.h"
#include "finnish/compounds/analyse_unknown_word.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::analyser {

namespace {

// The local cases of a place name and their prepositions, column by column.
const ColumnTable kPlaceCases{u" ssa ssä lla llä lle sta  stä  lta  ltä  ",
                              u" in  in  on  on  to  from from from from "};

// The head of a place name in a local case: the key without its case ending
// ends in `ending`; the typed word loses `cut` letters and takes `head`.
struct PlaceHead {
  std::u16string_view ending;
  std::u16string_view head;
  int cut;
};

constexpr PlaceHead kPlaceHeads[] = {
    {u"kylä", u" village", 7}, {u"järve", u" lake", 8}, {u"lahde", u" lahti", 8},
    {u"tie", u" street", 6},   {u"mäe", u" hill", 6},   {u"kadu", u" road", 7},
    {u"seudu", u" region", 8},
};

// A street name: the typed word loses `cut` letters and takes `head`; a row
// without a head looks the stem up first.
struct StreetName {
  std::u16string_view ending;
  std::u16string_view head;
  int cut;
};

constexpr StreetName kStreetNames[] = {
    {u"katua", u" Street", 5},
    {u"katu", u" Street", 4},
    {u"polku", u" path", 5},
    {u"entie", u"", 5},
};

// A Finnish geographic head or a street or road head: the key loses `cut`
// letters and takes `head`, with the preposition of its case or the genitive.
struct NameHead {
  std::u16string_view ending;
  std::u16string_view head;
  int cut;
  std::u16string_view pending = u"";
  bool genitive = false;
};

constexpr NameHead kGeographicHeads[] = {
    {u"joen", u"joki", 4, u"", true},     {u"joessa", u"joki", 6, u"in"},
    {u"hdessa", u"hti", 6, u"in"},        {u"salmessa", u"salmi", 8, u"in"},
    {u"mäessä", u"mäki", 6, u"in"},       {u"mäen", u"mäki", 4},
    {u"sillan", u" silta", 6, u"", true}, {u"saaren", u" saari", 6, u"", true},
    {u"järven", u" järvi", 6, u"", true}, {u"joelta", u" river", 6, u"from"},
    {u"järvelle", u" järvi", 8, u"to"},   {u"järvellä", u" järvi", 8, u"in"},
    {u"järvestä", u" järvi", 8, u"from"}, {u"järveen", u" järvi", 7, u"to"},
    {u"lahden", u"lahti", 6, u"", true},  {u"niemen", u"i", 2, u"", true},
    {u"mäkeen", u"mäki", 6, u"to"},       {u"saareen", u"saari", 7, u"to"},
};

// Rows without a head are the two handled by their own steps: "koskella"
// and "tien".
constexpr NameHead kRoadHeads[] = {
    {u"tie", u"street", 3},
    {u"tietä", u"street", 5},
    {u"tieltä", u"street", 6, u"from"},
    {u"koskella", u"", 0},
    {u"kylän", u"kylä", 5, u"", true},
    {u"lahti", u"lahti", 5},
    {u"tien", u"", 0},
    {u"kadua", u" road", 5},
    {u"kadun", u" road", 5, u"", true},
    {u"kujan", u" lane", 5, u"", true},
    {u"kadulla", u" road", 7, u"on"},
    {u"joella", u"joki", 6, u"in"},
    {u"joesta", u"joki", 6, u"from"},
    {u"kadulta", u" road", 7, u"from"},
};

// The typed word without its last n letters.
std::u16string CutTyped(const State& s, long n) { return CutKey(s.token(0), n); }

// The rules below that read the typed word (a place name in a local case,
// surnames, names after names, street names, the genitive of a capitalised
// name) do not fire while a compound is taken apart: the part analysed is
// then not the word typed ("Hämeentie" gave "Häme Hämei Street").

// A place name in a local case with an English head noun.
bool PlaceInLocalCase(State& s, LastBatch& b) {
  const RuleScope acts173(s);
  if (!Rule(s, kProc8, 173, [&] {
        return !s.CompoundInProgress && s.FinnishSource() && !Contains(s.LookupKey, u"-") &&
               s.TargetIndex > 1 && NumericValue(s.LookupKey) == 0;
      })) {
    return false;
  }
  b.added.clear();
  b.cut = 0;
  std::u16string also;
  if (EndsWith(s.LookupKey, u"kin")) {
    also = u"also ";
    s.LookupKey = CutKey(s.LookupKey, 3);
  }
  const std::u16string ending = Right(s.LookupKey, 3);
  if (kPlaceCases.PositionOf(ending) == 0) return false;
  b.cut = 3;
  s.LookupKey = CutKey(s.LookupKey, 3);
  for (const PlaceHead& row : kPlaceHeads) {
    if (!EndsWith(s.LookupKey, row.ending)) continue;
    b.added = row.head;
    b.cut = row.cut;
  }
  if (b.added.empty()) return false;
  s.PendingWord = also + kPlaceCases.Lookup(ending);
  WriteSlot(s, CutTyped(s, b.cut + (also.empty() ? 0 : 3)) + b.added, kClassName);
  return true;
}

// Surnames after a capitalised word, and a capitalised word after a name
// copied as typed.
bool SurnameRules(State& s) {
  auto after_capitalised = [&] {
    return s.TargetIndex > 2 && !s.token(-2).empty() && BeginsWithCapital(s.token(-2)) &&
           NumericValue(s.slot(-1)) == 0;
  };
  // A surname is typed with a capital: "Nintendon vieminen" holds none.
  if (auto act175 = Rule(s, kProc8, 175, [&] {
        return !s.CompoundInProgress && after_capitalised() && BeginsWithCapital(s.token(0)) &&
               (EndsWith(s.LookupKey, u"mäki") || EndsWith(s.LookupKey, u"nen"));
      })) {
    WriteSlot(s, EndsWith(s.LookupKey, u"mäki") ? s.token(0) : s.LookupKey, kClassName);
    return true;
  }
  return false;
}

// A word in a local case whose stem ends in -kse- (rakennuksessa): the -s
// noun and the case's preposition.
bool KseStemRule(State& s) {
  const RuleScope acts176(s);
  if (!Rule(s, kProc8, 176,
            [&] {
              const long length = Len(s.LookupKey);
              return InWordList(s.CaseEndings, Right(s.LookupKey, 3)) && length > 5 &&
                     Mid(s.LookupKey, length - 5, 3) == u"kse";
            }) ||
      !LookUpFirst(s, {Look{6, u"s"}})) {
    return false;
  }
  s.PendingWord = s.CaseTable().Lookup(Right(s.LookupKey, 3));
  return true;
}

bool NameAfterName(State& s) {
  const RuleScope acts177(s);
  if (!Rule(s, kProc8, 177, [&] {
        if (s.CompoundInProgress) return false;
        if (!(s.TargetIndex > 2 && BeginsWithCapital(s.token(0)) && NumericValue(s.slot(-1)) == 0 &&
              BeginsWithCapital(s.token(-2)))) {
          return false;
        }
        const std::u16string previous = s.slot(-1);
        const std::u16string before = s.token(-2);
        return previous == before ||
               (Contains(previous, u" ") && EndsWith(previous, u" " + before));
      })) {
    return false;
  }
  WriteSlot(s, s.LookupKey, kClassName);
  return true;
}

bool StreetNameRule(State& s) {
  const StreetName* match = nullptr;
  const RuleScope acts178(s);
  if (!Rule(s, kProc8, 178, [&] {
        if (s.CompoundInProgress || !BeginsWithCapital(s.token(0))) return false;
        for (const StreetName& row : kStreetNames) {
          if (EndsWith(s.LookupKey, row.ending)) {
            match = &row;
            return true;
          }
        }
        return false;
      })) {
    return false;
  }
  const std::u16string stem = CutTyped(s, match->cut);
  if (!match->head.empty()) {
    WriteSlot(s, stem + std::u16string(match->head), kClassName);
  } else if (LookUpFirst(s, {Look{match->cut, u""}})) {
    s.setSlot(0, stem + u" Street");
  } else {
    WriteSlot(s, stem + u"i Street", kClassName);
  }
  s.setGenitive(0, 1);
  s.CurrentClass = kClassName;
  return true;
}

// Writes the name of a head row: the key without its last letters + the head.
void WriteNameHead(State& s, const NameHead& row, std::u16string_view joint) {
  WriteSlot(s, CutKey(s.LookupKey, row.cut) + std::u16string(joint) + std::u16string(row.head),
            kClassName);
  if (!row.pending.empty()) s.PendingWord = row.pending;
  if (row.genitive) s.setGenitive(0, 1);
}

bool GeographicHeadRule(State& s, LastBatch& b) {
  s.LookupKey = b.key;
  b.cut = 0;
  const NameHead* match = nullptr;
  for (const NameHead& row : kGeographicHeads) {
    if (EndsWith(s.LookupKey, row.ending)) match = &row;
  }
  s.PumpEvents();
  const RuleAct act179 = Rule(s, kProc8, 179, [&] { return match != nullptr; });
  if (!act179) return false;
  WriteNameHead(s, *match, u"");
  return true;
}

// Street and road heads; a road name that the next source word continues
// takes it in ("... street traffic", "from alongside ...").
bool RoadHeadRule(State& s) {
  const NameHead* match = nullptr;
  for (const NameHead& row : kRoadHeads) {
    if (EndsWith(s.LookupKey, row.ending)) match = &row;
  }
  const RuleAct act180 = Rule(s, kProc8, 180, [&] { return match != nullptr; });
  if (!act180) return false;
  if (match->ending == u"koskella") {
    s.LookupKey = ReplaceAll(s.LookupKey, u"koskella", u"koski");
    WriteSlot(s, s.LookupKey, kClassName);
    s.PendingWord = u"in";
    return true;
  }
  NameHead row = *match;
  if (row.ending == u"tien") {
    if (LookUpFirst(s, {Look{2, u""}})) {
      s.setGenitive(0, 1);
      return true;
    }
    for (std::u16string_view plural : {u"laistien", u"läistien", u"lehtien", u"tähtien"}) {
      if (EndsWith(s.LookupKey, plural)) return false;
    }
    row = {u"tien", u" street", 4, u"", true};
  }
  // One blank between the name and its head, however the head is written.
  row.head = row.head.substr(row.head.find_first_not_of(u' '));
  WriteNameHead(s, row, u" ");
  if (InRange([&] { return s.token(2) == u"liikenteen"; })) {
    s.setSlot(0, s.slot(0) + u" traffic");
    s.SourceIndex += 2;
    s.CurrentClass = kClassOther;
  }
  if (InRange([&] { return s.token(2) == u"varsilta"; })) {
    s.setSlot(0, u"from alongside " + s.slot(0));
    s.SourceIndex += 2;
    s.CurrentClass = kClassOther;
  }
  return true;
}

// The last resort: the genitive of a capitalised name, or the compound
// splitter.
void LastResort(State& s, LastBatch& b) {
  s.LookupKey = s.AnalyserWord;
  b.cut = 0;
  if (InRange([&] { return s.TargetIndex > 2 && BeginsWithCapital(s.token(0)); })) {
    if (EndsWith(s.LookupKey, u"n")) b.cut = 1;
    if (EndsWith(s.LookupKey, u"in")) b.cut = 2;
  }
  // A name in -nen is a nominative, as in the rule for capitalised words.
  if (Contains(s.LookupKey, u"-") || Contains(s.LookupKey, u":") || EndsWith(s.LookupKey, u"nen")) {
    b.cut = 0;
  }
  if (auto act181 = Rule(s, kProc8, 181, [&] { return b.cut > 0 && !s.CompoundInProgress; })) {
    WriteSlot(s, CutTyped(s, b.cut), kClassName);
    s.setGenitive(0, 1);
    return;
  }
  if (s.LookupKey != s.LastHyphenWord && s.FoundFlag == 0 && !s.CompoundInProgress) {
    AnalyseUnknownWord(s);
  }
  s.PumpEvents();
}

}  // namespace

bool LastBatchNameRules(State& s, LastBatch& b) {
  b.key = s.LookupKey;
  if (PlaceInLocalCase(s, b)) return true;
  s.LookupKey = b.key;
  if (const RuleScope acts174(s);
      acts174.When(Rule(s, kProc8, 174, [&] { return EndsWith(s.LookupKey, u"lan"); }) &&
                   LookUpFirst(s, {Look{3, u""}}))) {
    s.setSlot(0, CutKey(s.LookupKey, 1));
    s.setGenitive(0, 1);
    return true;
  }
  if (SurnameRules(s)) return true;
  s.LookupKey = b.key;
  if (KseStemRule(s) || NameAfterName(s) || StreetNameRule(s) || GeographicHeadRule(s, b) ||
      RoadHeadRule(s)) {
    return true;
  }
  LastResort(s, b);
  return s.FoundFlag > 0;
}

}  // namespace kelvor::analyser
