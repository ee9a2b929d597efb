// The English inflection stripper: an English word the dictionary lacks in
// that form is found through the headword of its stem.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <unordered_map>

#include "core/kept_results.h"
#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "english/lookup/lookup_support.h"
#include "lexicon/blocks.h"
#include "lexicon/form_readings.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

namespace {

constexpr const char* kProcedure = "StripEnglishInflection";

// A headword line found in the dictionary: the line feed before it in the
// selected block (0 = none), the headword searched for and its index line.
struct HeadwordHit {
  long position = 0;
  // The text searched: the selected block.
  const std::u16string* block = nullptr;
  std::u16string headword;
  std::u16string line;
  // A record of the user's own database: its translation. The line is then
  // the key with the record's one reading and no offset.
  std::optional<std::u16string> user_translation;
  explicit operator bool() const { return position > 0; }
};

// The index line whose line feed stands at position in the selected block,
// without its line-break characters.
std::u16string LineAt(const State& s, long position) {
  const std::u16string& buffer = SearchBufferText(s);
  const long start = position + 1;
  const long cr = Find(buffer, u"\r", start);
  return cr > 0 ? Mid(buffer, start, cr - start) : Mid(buffer, start);
}

// The user's own record of the candidate, read as an index line with one
// reading: key, ";", ":" and the record's class digit. A record whose class
// digit cannot be read gives nothing here.
HeadwordHit FindUserHeadword(State& s, const std::u16string& candidate) {
  const long position = FindUserRecord(s, candidate);
  if (position == 0) return {};
  const std::u16string record = UserRecordAt(s, position);
  const long brace = Find(record, u"}");
  if (brace < 2 || !IsDigit(record[static_cast<size_t>(brace - 2)])) return {};
  return {position, &s.UserDatabaseText(), candidate,
          candidate + u";:" + record[static_cast<size_t>(brace - 2)], Mid(record, brace + 1)};
}

// Searches the block of the candidate's own first letters for a line feed,
// the candidate and ";". A stem can lie in another block than the word
// ("using" and "use"), so each candidate selects its block first. The user's
// own database answers before the dictionary, as it does for every lookup.
HeadwordHit FindHeadword(State& s, const std::u16string& candidate) {
  if (candidate.empty()) return {};
  // The selection trims its key in place: it is given a copy, kept between
  // calls so that its text has room.
  thread_local std::u16string block_key;
  block_key.assign(candidate);
  SelectDictionaryBlock(s, block_key);
  // The stem searches of the dictionary block pass over the user database;
  // this one reads it first, so that the user's entry for a word or its stem
  // is the one taken.
  if (!s.UserDatabaseText().empty()) {
    HeadwordHit user;
    const auto found = [&] { return static_cast<bool>(user = FindUserHeadword(s, candidate)); };
    // Takes the user's own entry for the word or its stem before the dictionary line, so the user's database comes first here too (with the user's "house{1}linna", "I saw the houses." gave "Minä näin talot.", now "Minä näin linnat.").
    if (auto act90001 = Rule(s, kProcedure, 90001, found)) return user;
  }
  const long position = FindIndexLine(s, candidate);
  if (position == 0) return {};
  return {position, &SearchBufferText(s), candidate, LineAt(s, position), std::nullopt};
}

// Whether the index line has a reading of the wanted class, names read as
// nouns and past forms as verbs.
bool HasReading(const std::u16string& line, const std::u16string& wanted) {
  std::u16string readings = Mid(line, Find(line, u";") + 1);
  ReplaceAllIn(readings, u":2", u":1");
  int verb_form = 0;
  RewriteEnglishFormReadings(readings, verb_form);
  return Contains(readings, wanted);
}

// The first candidate that is a headword with a reading of the wanted class
// ("tried" is "try", not the noun "trie"); when none has one, the first that
// is a headword. The block of the hit is the selected one afterwards.
HeadwordHit FindFirstHeadword(State& s, const std::u16string& wanted,
                              std::initializer_list<std::u16string> candidates) {
  HeadwordHit first;
  for (const std::u16string& candidate : candidates) {
    HeadwordHit hit = FindHeadword(s, candidate);
    if (!hit) continue;
    if (HasReading(hit.line, wanted)) return hit;
    if (!first) first = hit;
  }
  if (first) first = FindHeadword(s, first.headword);
  return first;
}

// The readings from the first one that is acceptable on: the wanted reading,
// or one of class 8 or 9 that stands before it. "" when none is.
std::u16string AcceptedReadings(State& s, std::u16string_view readings,
                                const std::u16string& wanted) {
  for (;;) {
    s.PumpEvents();
    const size_t colon = readings.find(u':');
    if (colon == std::u16string_view::npos) return std::u16string();
    if (readings.substr(colon, 2) == wanted) return std::u16string(readings);
    if (colon + 1 < readings.size() && readings[colon + 1] > u'5') {
      return std::u16string(readings);
    }
    readings.remove_prefix(std::min(colon + 2, readings.size()));
  }
}

// What the readings of an index line give for a wanted reading: the same
// for the same line and wanted reading, so within a run each is read once.
struct LineReading {
  long semicolon = 0;
  // The readings as the line left them (what EntryLineCopy becomes).
  std::u16string readings;
  // The verb form a form reading gave, -1 when none did.
  int form_verb_form = -1;
  // A reading was taken, with its translation and class.
  bool taken = false;
  std::u16string translation;
  int word_class = 0;
  // Given again since the kept readings were last thinned.
  bool reused = false;
};

// A line is known by where it stands (the block and the position of its
// line feed) and the wanted reading by its two characters.
struct LineKey {
  const std::u16string* block = nullptr;
  long position = 0;
  char16_t wanted[2] = {};
  bool operator==(const LineKey& other) const {
    return block == other.block && position == other.position &&
           wanted[0] == other.wanted[0] && wanted[1] == other.wanted[1];
  }
};

struct LineKeyHash {
  size_t operator()(const LineKey& key) const {
    size_t hash = reinterpret_cast<uintptr_t>(key.block) ^ (static_cast<size_t>(key.position) << 7);
    hash = hash * 0x9E3779B97F4A7C15ULL + (static_cast<size_t>(key.wanted[0]) << 16 | key.wanted[1]);
    return hash ^ (hash >> 29);
  }
};

// The line readings kept while an EnglishStemReuse lives. At kMaxKept they
// are thinned to those given again since the last thinning (the lines of a
// text's common words), or emptied when those are still too many; this
// bounds the memory of a long run.
constexpr size_t kMaxKept = 2048;

struct LineReadingReuse {
  const State* state = nullptr;
  int depth = 0;
  std::unordered_map<LineKey, LineReading, LineKeyHash> kept;
};

thread_local LineReadingReuse reuse;

// Reads line (headword, ";", readings) for the wanted reading; the
// translation is read from the word file, or is user_translation for a
// record of the user database.
LineReading ReadLine(State& s, const std::u16string& line, const std::u16string& wanted,
                     const std::optional<std::u16string>& user_translation = std::nullopt) {
  LineReading r;
  r.semicolon = Find(line, u";");
  if (r.semicolon == 0) return r;
  r.readings = Mid(line, r.semicolon + 1);
  // Names count as nouns; the past forms are verbs of their form.
  ReplaceAllIn(r.readings, u":2", u":1");
  RewriteEnglishFormReadings(r.readings, r.form_verb_form);
  r.readings = AcceptedReadings(s, r.readings, wanted);
  if (r.readings.empty()) return r;
  auto translation = user_translation ? user_translation : FirstReadingTranslation(s, r.readings);
  if (!translation) return r;
  r.taken = true;
  r.translation = std::move(*translation);
  r.word_class = static_cast<int>(NumericValue(Mid(r.readings, Find(r.readings, u":") + 1, 1)));
  return r;
}

// The line without its readings of a past form (":6", ":7"), when it has a
// verb reading of its own (":3"); the line itself otherwise.
std::u16string WithoutPastFormReadings(const std::u16string& line) {
  const long semicolon = Find(line, u";");
  if (semicolon == 0) return line;
  std::u16string kept = Left(line, semicolon);
  bool verb = false;
  bool past = false;
  const std::u16string readings = Mid(line, semicolon + 1);
  size_t start = 0;
  for (size_t i = 0; i + 1 < readings.size(); ++i) {
    if (readings[i] != u':') continue;
    const char16_t digit = readings[i + 1];
    if (digit == u'6' || digit == u'7') {
      past = true;
    } else {
      if (digit == u'3') verb = true;
      kept += readings.substr(start, i + 2 - start);
    }
    start = i + 2;
  }
  return verb && past ? kept : line;
}

// The reading of a line found in a block: kept, or read and kept.
const LineReading& KeptReading(State& s, const HeadwordHit& hit, const std::u16string& wanted,
                               LineReading& unkept) {
  LineReadingReuse& r = reuse;
  if (r.depth == 0 || r.state != &s || wanted.size() != 2 || hit.user_translation) {
    unkept = ReadLine(s, hit.line, wanted, hit.user_translation);
    return unkept;
  }
  const LineKey key{hit.block, hit.position, {wanted[0], wanted[1]}};
  const auto found = r.kept.find(key);
  if (found != r.kept.end()) {
    found->second.reused = true;
    return found->second;
  }
  ThinKeptResults(r.kept, kMaxKept);
  return r.kept.emplace(key, ReadLine(s, hit.line, wanted)).first->second;
}

}  // namespace

EnglishStemReuse::EnglishStemReuse(State& s) : s_(s) {
  LineReadingReuse& r = reuse;
  if (r.depth++ == 0 || r.state != &s) {
    r.state = &s;
    r.kept.clear();
  }
}

EnglishStemReuse::~EnglishStemReuse() {
  LineReadingReuse& r = reuse;
  if (--r.depth == 0 || r.state != &s_) r.kept.clear();
}

void StripEnglishInflection(State& s, std::u16string& WantedReading, int BlockStripCount,
                            const std::u16string& BlockEnding) {
  s.PumpEvents();
  const std::u16string W = s.LookupKey;
  // WithoutLast(W, BlockStripCount, BlockEnding), written into the key's own text.
  const long keep = Len(W) - BlockStripCount;
  if (BlockStripCount < 0 || keep < 1) {
    s.StemKey.clear();
  } else {
    s.StemKey.assign(W, 0, static_cast<size_t>(keep));
    s.StemKey += BlockEnding;
  }
  SelectDictionaryBlock(s, s.StemKey);

  // What the stem searches set on the way is put back when no reading of the
  // line is taken.
  const int entry_plural = s.PluralFlag;
  const int entry_ing = s.IngFormFlag;
  const int entry_verb_form = s.VerbForm;
  const std::u16string entry_headword = s.Headword;
  const std::u16string entry_wanted = WantedReading;
  auto reject = [&] {
    s.FoundFlag = 0;
    s.PluralFlag = entry_plural;
    s.IngFormFlag = entry_ing;
    s.VerbForm = entry_verb_form;
    s.Headword = entry_headword;
    WantedReading = entry_wanted;
  };

  // A caller that enters with an earlier hit not yet taken has the line of
  // that hit read again: the line of the last dictionary hit.
  const bool earlier_hit = s.FoundFlag > 0;
  HeadwordHit hit;
  // The -ing stem's line was read without its past forms: not the kept line.
  bool ing_stem_without_past = false;

  if (auto act2 = Rule(s, kProcedure, 2,
           [&] { return !earlier_hit && WantedReading == u":3" && EndsWith(W, u"ing"); })) {
    Trial whole_word(s);
    LookUpWord(s, 0, u"");
    // An -ing headword whose verb reading is a verbal noun ("trying" as
    // "yrittäminen") gives no verb: the stem's reading is taken.
    if (const RuleScope acts90702(s); acts90702.When(
            s.FoundFlag > 0 && s.CurrentClass == kClassVerb && !EndsWith(s.slot(0), u"minen") &&
            // Departure: a verb reading in "-nta"/"-ntä" is a verbal noun too ("tying" as "sidonta"), no infinitive, so the stem's verb is taken; the whole word gave "sidd".
            !Rule(s, kProcedure, 90702,
                  [&] { return EndsWith(s.slot(0), u"nta") || EndsWith(s.slot(0), u"ntä"); })))
      return;
    if (s.FoundFlag > 0) whole_word.Undo();
    const std::u16string stem = WithoutLast(W, 3);
    const std::u16string stem_e = WithoutLast(W, 3, u"e");
    const bool e_first = EndsConsonantVowelConsonant(stem);
    HeadwordHit ie_hit;
    // Departure: a "-ying" form whose stem in "ie" is a verb is that verb ("lying" is "lie", "dying" is "die", not "dye"); the stems without "ing" or with "e", "y" never give it.
    if (auto act90701 = Rule(s, kProcedure, 90701, [&] {
          if (!EndsWith(W, u"ying")) return false;
          ie_hit = FindHeadword(s, WithoutLast(W, 4, u"ie"));
          return ie_hit && HasReading(ie_hit.line, WantedReading);
        })) {
      hit = std::move(ie_hit);
    } else if (EndsInDoubledConsonant(stem)) {
      hit = FindFirstHeadword(s, WantedReading, {WithoutLast(W, 4), stem, stem_e});
    } else {
      hit = FindFirstHeadword(s, WantedReading,
                              {e_first ? stem_e : stem, e_first ? stem : stem_e,
                               WithoutLast(W, 3, u"y"), WithoutLast(W, 4)});
    }
    if (hit) s.IngFormFlag = 1;
    // Departure: an -ing form is built on the verb's base, so a stem that is
    // also a past form of another verb takes its own verb reading: "boring"
    // is "bore" (tylsistyttää), not the past of "bear" ("Elokuva kantoi").
    if (auto act90002 = (hit && hit.headword != W) ? Rule(s, kProcedure, 90002, [&] {
          return WithoutPastFormReadings(hit.line) != hit.line;
        }) : RuleNotTried()) {
      hit.line = WithoutPastFormReadings(hit.line);
      ing_stem_without_past = true;
    }
  }

  // Unlike the -s rule's lookup of the whole word, which takes its first
  // reading whatever class is wanted: a noun asked for after a determiner
  // and a modifier, of a headword ending in "s" that has a noun reading, is
  // that noun ("a red dress" is "mekko", where the first reading made it the
  // verb "pukeutua").
  HeadwordHit whole_s_word;
  if (auto act90801 = Rule(s, kProcedure, 90801, [&] {
        if (earlier_hit || hit || !EndsWith(W, u"s") || WantedReading != u":1" ||
            !CodesEnd(s, u"05") ||
            !InWordList(u" a an the my your his her our their its this that ",
                        LowerCased(s.token(-4))))
          return false;
        whole_s_word = FindHeadword(s, W);
        return whole_s_word && HasReading(whole_s_word.line, WantedReading);
      }))
    hit = std::move(whole_s_word);
  if (auto act3 = Rule(s, kProcedure, 3, [&] { return !earlier_hit && !hit && EndsWith(W, u"s"); })) {
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0) return;
    const bool noun_wanted = CodesEnd(s, u"03") || s.PreviousVerbForm > 0;
    // "y" and "fe" stand only for the "ie" of "-ies" and the "v" of "-ves"
    // ("costs" is not "coy"); otherwise the candidate is no stem at all.
    hit = FindFirstHeadword(s, noun_wanted ? std::u16string(u":1") : WantedReading,
                            {WithoutLast(W, 1), WithoutLast(W, 2),
                             EndsWith(W, u"ies") ? WithoutLast(W, 3, u"y") : std::u16string(),
                             EndsWith(W, u"ves") ? WithoutLast(W, 3, u"fe") : std::u16string()});
    if (hit) {
      s.PluralFlag = 1;
      if (noun_wanted) WantedReading = u":1";
    }
  }

  if (auto act4 = Rule(s, kProcedure, 4,
           [&] { return !earlier_hit && !hit && WantedReading == u":3" && EndsWith(W, u"d"); })) {
    // An "-ied" form has lost a "y" ("copied" is "copy", not "cop").
    const bool y_first = EndsWith(W, u"ied");
    const std::u16string stem = WithoutLast(W, 3);
    const std::u16string stem_y = WithoutLast(W, 3, u"y");
    hit = FindFirstHeadword(s, WantedReading,
                            {W, WithoutLast(W, 1), WithoutLast(W, 2), y_first ? stem_y : stem,
                             y_first ? stem : stem_y});
    if (hit) s.VerbForm = hit.headword == W ? 0 : 1;
  }

  if (!earlier_hit && !hit) hit = FindHeadword(s, W);
  if (!earlier_hit && !hit) return reject();

  // The index line: headword, ";" and the readings.
  LineReading unkept;
  const LineReading& reading =
      earlier_hit            ? (unkept = ReadLine(s, s.SavedEntryLine, WantedReading))
      : ing_stem_without_past ? (unkept = ReadLine(s, hit.line, WantedReading, hit.user_translation))
                              : KeptReading(s, hit, WantedReading, unkept);
  if (reading.semicolon == 0) return reject();
  if (!earlier_hit) s.SavedEntryLine = std::move(hit.line);
  s.Headword.assign(s.SavedEntryLine, 0, static_cast<size_t>(reading.semicolon - 1));
  s.StrippedHeadword = s.Headword;
  if (reading.form_verb_form >= 0) s.VerbForm = reading.form_verb_form;
  s.EntryLineCopy = reading.readings;
  if (!reading.taken) return reject();
  s.CurrentClass = reading.word_class;
  s.LookupKey = s.Headword;
  s.appendSlot(reading.translation);
  s.FoundFlag = 1;
}

}  // namespace kelvor
