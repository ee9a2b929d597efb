// Finnish abbreviations, bare ("YK") or with a case ending after a colon
// ("EU:ssa", "YK:n"): the ending becomes the preposition waiting for the word
// or the genitive flag of its slot, and the abbreviation is written as its
// English expansion, in capitals, or as typed.
#include <span>
#include <string_view>

#include "finnish/word_handlers/answer.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "ExpandAbbreviation";

// A colon ending: what it removes from the key and what it leaves behind.
struct CaseEnding {
  std::u16string_view ending;
  std::u16string_view preposition;  // for PendingWord; "" for none
  bool genitive;                    // the word's slot gets the genitive flag
};

// Tried only on keys longer than five characters, each row once, in order.
constexpr CaseEnding kLongEndings[] = {
    {u":kin", u"also", false}, {u":hun", u"to", false},   {u":han", u"to", false},
    {u":ssa", u"in", false},   {u":ssä", u"in", false},   {u":sta", u"from", false},
    {u":stä", u"from", false}, {u":lla", u"in", false},   {u":llä", u"in", false},
    {u":lta", u"from", false}, {u":ltä", u"from", false}, {u":lle", u"to", false},
};

// Tried afterwards on keys still longer than three characters.
constexpr CaseEnding kShortEndings[] = {
    {u":ta", u"", false}, {u":tä", u"", false}, {u":n", u"", true},   {u":an", u"", false},
    {u":än", u"", false}, {u"-ta", u"", false}, {u"-tä", u"", false},
};

// An abbreviation the program knows. An empty expansion writes the
// abbreviation in capitals.
struct Abbreviation {
  std::u16string_view key;
  std::u16string_view expansion;
};

constexpr Abbreviation kAbbreviations[] = {
    // Written in capitals.
    {u"bbc", u""},
    {u"cssc", u""},
    {u"svt", u""},
    {u"ilo", u""},
    {u"fit", u""},
    {u"tek", u""},
    {u"hsl", u""},
    {u"krp", u""},
    {u"fsb", u""},
    {u"klm", u""},
    {u"tvt", u""},
    {u"rau", u""},
    {u"iea", u""},
    {u"alt", u""},
    {u"dn", u""},
    {u"cnn", u""},
    {u"ifj", u""},
    {u"pau", u""},
    {u"who", u""},
    {u"imf", u""},
    {u"cpi", u""},
    {u"pkk", u""},
    {u"dna", u""},
    {u"cia", u""},
    {u"fbi", u""},
    {u"isw", u""},
    {u"epa", u""},
    {u"eu", u""},
    {u"mtv", u""},
    {u"vnk", u""},
    {u"ssab", u""},
    {u"op", u""},
    {u"nhs", u""},
    {u"ddr", u""},
    {u"mot", u""},
    {u"nhl", u""},
    {u"cdu", u""},
    {u"ps", u""},
    {u"jfk", u""},
    // Known in capitals only, with no text of their own.
    {u"eva", u""},
    {u"elam", u""},
    // With an English expansion.
    {u"cptpp", u"Comprehensive and Progressive Agreement for Trans-Pacific Partnership"},
    {u"jsn", u"Council for mass media"},
    {u"spl", u"Finnish Football League"},
    {u"yk", u"UN"},
    {u"kko", u"Supreme court"},
    {u"yka", u"Social Science Professionals"},
    {u"jhl", u"Trade Union for the Public and Welfare Sectors"},
    {u"ekp", u"European Central Bank"},
    {u"skvl", u"Suomen kiinteistönvälittäjät"},
    {u"usa", u"United States of America"},
    {u"afp", u"Associated Free Press"},
    {u"sdp", u"Social Democrat Party"},
    {u"stuk", u"Radiation and nuclear safety expertise"},
    {u"thk", u"Telecommunications Administration Centre"},
    {u"me", u"World record"},
    {u"se", u"Finnish record"},
    {u"sll", u"Finnish Association for Nature Conservation"},
    {u"tyks", u"Turku University Hospital"},
    {u"mpkk", u"National Defence Training Association"},
    {u"eho", u"Eho"},
    {u"pam", u"Finnish Service Union"},
    {u"vm", u"Ministry of Finance"},
    {u"nrk", u"Norwegian Broadcasting Corporation"},
    {u"stm", u"Ministry of Social Affairs and Health"},
    {u"vkk", u"Finnish right-wing party"},
    {u"vr", u"State Railway"},
    {u"iaea", u"International atomic Energy Agency"},
    {u"umk", u"Contest for New Music"},
    {u"mtk", u"Central Union of Agricultural Producers and Forest Owners of Finland."},
    {u"ek", u"Confederation of Finnish Industries"},
    {u"sak", u"Central Organisation of Finnish Trade Unions"},
    {u"amk", u"university of applied sciences"},
    {u"upi", u"Finnish Institute of International Affairs"},
    {u"upin", u"Finnish Institute of International Affairs"},
    {u"adhd", u"Attention-deficit hyperactivity disorder"},
    {u"yths", u"University Healthcare Foundation"},
    {u"hs", u"Helsinki Sanomat"},
    {u"hifk", u"Helsinki sporting society fellows"},
    {u"vtt", u"Finnish technical research centre"},
    {u"sttk", u"Finnish employee association"},
    {u"hyks", u"Helsinki University Medical Centre"},
    {u"tem", u"Ministry of Economic Affairs and Employment"},
    {u"oaj", u"Finnish trade union of teachers"},
    {u"upm", u"Finnish forest industry company"},
    {u"akt", u"Finnish Transport Workers' Union"},
    {u"ni", u"Northern Ireland"},
    {u"gp", u"GP"},
    {u"gps", u"GPS"},
    {u"hvk", u"National emergency supply agency"},
    // Party abbreviations, typed in lower case in parentheses after a
    // member's name ("Juha Sipilä (kesk)").
    {u"kesk", u"Centre"},
    {u"kok", u"National Coalition"},
    {u"vihr", u"Greens"},
    {u"vas", u"Left Alliance"},
    {u"hus", u"Helsinki and Uudenmaa hospital"},
    {u"ry", u"Registered Association"},
    {u"rkp", u"Swedish People's Party of Finland"},
    {u"stt", u"Finnish Information Office"},
    {u"thl", u"Finnish Ministry of Social Affairs and Health"},
    {u"vtv", u"Finland National Audit Office"},
    {u"dr", u"Dr"},
    {u"tj", u"managing director"},
    {u"avi", u"Regional State Administrative Agency"},
    {u"tays", u"Tampere University Hospital"},
    {u"hjk", u"Helsinki FC"},
    {u"de", u"de"},
};

const Abbreviation* FindAbbreviation(std::u16string_view key) {
  for (const Abbreviation& a : kAbbreviations) {
    if (a.key == key) return &a;
  }
  return nullptr;
}

}  // namespace

bool IsListedAbbreviation(std::u16string_view key) { return FindAbbreviation(key) != nullptr; }

namespace {

// Cuts each matching row's ending off the key in turn; returns the length
// of the last ending cut (0 when none).
int StripEndings(State& s, std::span<const CaseEnding> rows) {
  int stripped = 0;
  for (const CaseEnding& row : rows) {
    if (s.FoundFlag != 0 || !EndsWith(s.LookupKey, row.ending)) continue;
    const long length = Len(row.ending);
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - length);
    if (!row.preposition.empty()) s.PendingWord = std::u16string(row.preposition);
    if (row.genitive) s.setGenitive(1, 1);
    stripped = static_cast<int>(length);
  }
  return stripped;
}

}  // namespace

void ExpandAbbreviation(State& s) {
  std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] { return EndsWith(key, u")"); })) {
    const std::u16string token = s.token(0);
    s.setToken(0, Left(token, Len(token) - 1));
    key = Lower(s.token(0));
    s.prependToSeparator(u")");
  }
  int stripped = 0;
  // The genitive typed without its colon.
  if (auto act2 = Rule(s, kProc, 2, [&] { return key == u"tyksin"; })) key = u"tyks:n";
  if (auto act3 = Rule(s, kProc, 3, [&] { return s.TargetLetter() == u'E' && Contains(key, u":"); })) {
    if (Len(key) > 5) stripped = StripEndings(s, kLongEndings);
    if (Len(key) > 3) {
      if (const int more = StripEndings(s, kShortEndings); more > 0) stripped = more;
    }
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return stripped > 0; })) {
    const std::u16string token = s.token(0);
    s.setToken(0, Left(token, Len(token) - stripped));
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return EndsInDigit(key); })) {
    AnswerWord(s, s.PendingWord.empty() ? Upper(key) : s.PendingWord + u" " + Upper(key),
               kClassOther);
    return;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return StartsWith(s.token(0), u"EVA") && s.FoundFlag == 0; })) {
    AnswerWord(s, u"Finnish Business and Policy Forum", kClassName);
    if (EndsWith(key, u"n")) s.setGenitive(0, 1);
    return;
  }
  const Abbreviation* listed = nullptr;
  if (auto act7 = Rule(s, kProc, 7, [&] { return FindAbbreviation(key) != nullptr; })) {
    listed = FindAbbreviation(key);
  }
  if (auto act8 = Rule(s, kProc, 8,
           [&] { return listed == nullptr && s.FoundFlag == 0 && s.genitive(1) > 0; })) {
    AnswerWord(s, Upper(key), kClassName);
    return;
  }
  if (auto act9 = Rule(s, kProc, 9,
           [&] { return !s.PendingWord.empty() && listed == nullptr && s.FoundFlag == 0; })) {
    AnswerWord(s, Upper(key), kClassName);
    return;
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return listed != nullptr && s.FoundFlag == 0; })) {
    // "ME" and "SE" are records only when typed with their capital.
    const bool record_word = key == u"me" || key == u"se";
    const bool record = !record_word || StartsWith(s.token(0), key == u"me" ? u"M" : u"S");
    const bool expanded = !listed->expansion.empty() && record;
    AnswerWord(s, expanded ? std::u16string(listed->expansion) : Upper(key), kClassName);
    if (key == u"upin") s.setGenitive(0, 1);
    if (key == u"gps") {
      s.CurrentClass = kClassNoun;
      s.PluralFlag = 1;
    }
    return;
  }
  if (auto act11 = Rule(s, kProc, 11,
           [&] { return s.FoundFlag == 0 && stripped > 0 && s.token(0) == Upper(s.token(0)); })) {
    AnswerWord(s, s.token(0), kClassName);
  }
}

}  // namespace kelvor
