// The rows of the adposition classifier: each row recognises one English
// rendering in the current slot T, mostly together with a test on the Finnish
// word, the word before it or the codes, and gives the word the adposition
// class 81, often completing the English phrase ("until the end" becomes
// "until the end of"). Rows run in the order of their numbers, each on what
// the rows before it wrote; the first list is numbered from 1, the second
// from 101. The classifier's rules of other shapes run between them at their
// own numbers (classify_adposition.cpp).
//
// A row holds when slot T passes its slot test and every further condition it
// names holds (a null text, a zero or false names none); a test that reads a
// position that does not exist does not hold. Conditions:
//   codes_end        the codes end with this code (that of slot T-2)
//   target_above     TargetIndex > n
//   source           source S (the token in its present state) is this;
//                    source_lowered compares it lower-cased; source_ends
//                    tests its ending
//   token            CurrentToken (the token as the driver copied it) is
//                    this; token_ends tests its ending
//   typed            TypedWord (the word as typed) is this; typed_ends
//   headword         Headword is this
//   pending          PendingWord is this ("" included)
//   class_is         CurrentClass is this; class_not: it is not
//   previous_noun    PreviousClass < 3; previous_plural: PreviousPluralFlag > 0
//   previous_pending PreviousPendingWord is this; previous_pending_not: it is
//                    not; previous_pending_tracked: it is TrackedPossessive
//   after_genitive   Genitive(T-2) > 0; after_genitive_mark: Mark(T-2) "g1"
//   followed_by_mark the token after the word is not a single blank
//   two_before_in    slot T-4 is an entry of this word list
// A row that holds sets slot T to `becomes` (null: slot T keeps its text) or
// puts `prefix` in front of it, sets CurrentClass to 81, clears PendingWord
// when `clear_pending` says so, and lets the next rule run unless `returns`.
#pragma once

namespace kelvor::adpositions {

enum class SlotTest {
  kAny,             // any text
  kIs,              // exactly the text
  kIsIgnoringCase,  // the text, compared lower-cased
  kBeginsWith,
  kEndsWith,
  kInWordList,  // an entry of the blank-separated list
  kInStarList,  // an entry of the "*"-separated list
};

struct AdpositionRow {
  int rule;
  SlotTest test = SlotTest::kIs;
  const char16_t* slot = u"";
  const char16_t* codes_end = nullptr;
  int target_above = 0;
  const char16_t* source = nullptr;
  const char16_t* source_lowered = nullptr;
  const char16_t* source_ends = nullptr;
  const char16_t* token = nullptr;
  const char16_t* token_ends = nullptr;
  const char16_t* typed = nullptr;
  const char16_t* typed_ends = nullptr;
  const char16_t* headword = nullptr;
  const char16_t* pending = nullptr;
  int class_is = 0;
  int class_not = 0;
  bool previous_noun = false;
  bool previous_plural = false;
  const char16_t* previous_pending = nullptr;
  const char16_t* previous_pending_not = nullptr;
  bool previous_pending_tracked = false;
  bool after_genitive = false;
  bool after_genitive_mark = false;
  bool followed_by_mark = false;
  const char16_t* two_before_in = nullptr;
  const char16_t* becomes = nullptr;
  const char16_t* prefix = nullptr;
  bool clear_pending = false;
  bool returns = false;
};

// clang-format off
inline constexpr AdpositionRow kFirstRows[] = {
    {.rule = 3, .slot = u"inside", .codes_end = u"01", .after_genitive_mark = true},
    {.rule = 4, .slot = u"broke", .codes_end = u"01", .typed = u"poikki", .after_genitive_mark = true, .becomes = u"across"},
    {.rule = 5, .test = SlotTest::kInStarList, .slot = u"*covered in*in case of*in connection with*on the basis of*in the area between*in the amount of*on the side of*up to the beginning of*with regard to*alongside*by way of*at the end of*from under*dependent on*in honour of*thanks to*in memory of*"},
    {.rule = 6, .slot = u"earnings", .becomes = u"thanks to"},
    {.rule = 7, .slot = u"in the middle", .becomes = u"in the middle of"},
    {.rule = 8, .test = SlotTest::kAny, .headword = u"muistoksi", .becomes = u"in memory of"},
    {.rule = 9, .slot = u"connecting", .source_lowered = u"liittyen", .becomes = u"in connection with"},
    {.rule = 10, .slot = u"opposite", .source_lowered = u"vastapäätä"},
    {.rule = 11, .slot = u"at the front", .becomes = u"in front of"},
    {.rule = 12, .slot = u"to the brink", .becomes = u"to the brink of"},
    {.rule = 13, .slot = u"after the start", .becomes = u"after the start of"},
    {.rule = 14, .slot = u"in the vicinity", .becomes = u"in the vicinity of"},
    {.rule = 15, .slot = u"on the brink", .becomes = u"on the brink of"},
    {.rule = 16, .test = SlotTest::kAny, .source = u"ohitse"},
    {.rule = 17, .slot = u"resulted from"},
    {.rule = 18, .slot = u"with the help of"},
    {.rule = 19, .test = SlotTest::kAny, .source = u"lähtein", .becomes = u"as from"},
    {.rule = 20, .test = SlotTest::kAny, .source = u"kanssa"},
    {.rule = 21, .slot = u"to the beginning", .becomes = u"to the beginning of"},
    {.rule = 22, .slot = u"as the result", .becomes = u"as a result of"},
    {.rule = 23, .slot = u"amount", .class_is = 81, .becomes = u"amount of"},
    {.rule = 24, .slot = u"amount", .previous_noun = true, .becomes = u"amount of"},
    {.rule = 25, .slot = u"onto", .typed = u"päälle", .becomes = u"on top of"},
    // A verbal noun in -minen rendered with "-ing": the preposition its case
    // calls for goes in front of it.
    {.rule = 26, .test = SlotTest::kEndsWith, .slot = u"ing", .typed_ends = u"miseksi", .pending = u"for", .prefix = u"for ", .clear_pending = true},
    {.rule = 27, .test = SlotTest::kEndsWith, .slot = u"ing", .typed_ends = u"misesta", .pending = u"from", .prefix = u"from ", .clear_pending = true},
    {.rule = 28, .test = SlotTest::kEndsWith, .slot = u"ing", .typed_ends = u"misestä", .pending = u"from", .prefix = u"from ", .clear_pending = true},
    {.rule = 29, .test = SlotTest::kEndsWith, .slot = u"ing", .typed_ends = u"misella", .pending = u"on", .prefix = u"by ", .clear_pending = true},
    {.rule = 30, .test = SlotTest::kEndsWith, .slot = u"ing", .typed_ends = u"misellä", .pending = u"on", .prefix = u"by ", .clear_pending = true},
    {.rule = 31, .test = SlotTest::kEndsWith, .slot = u"ing", .typed_ends = u"miseen", .pending = u"for", .prefix = u"for ", .clear_pending = true},
    {.rule = 32, .slot = u"connected", .typed = u"liittyen", .becomes = u"associated"},
    {.rule = 33, .slot = u"to inside", .codes_end = u"01", .after_genitive_mark = true, .becomes = u"inside"},
    {.rule = 34, .slot = u"participating", .codes_end = u"01", .pending = u"from", .becomes = u"from participating in", .clear_pending = true},
    {.rule = 35, .slot = u"in fear", .codes_end = u"01", .after_genitive_mark = true, .becomes = u"in fear of"},
    {.rule = 36, .slot = u"to the relationship", .previous_noun = true, .previous_pending_not = u"to", .becomes = u"in relation to"},
    {.rule = 37, .slot = u"on the side", .codes_end = u"01", .becomes = u"on the side of"},
    {.rule = 39, .slot = u"back", .source = u"takan", .becomes = u"behind"},
    {.rule = 41, .slot = u"beside", .source = u"äärestä"},
    {.rule = 42, .slot = u"on the ride", .codes_end = u"01", .after_genitive = true, .becomes = u"riding on"},
    {.rule = 43, .slot = u"past", .codes_end = u"01", .source = u"ohi"},
    {.rule = 44, .slot = u"guilty", .codes_end = u"01", .source = u"syyllinen", .after_genitive_mark = true, .followed_by_mark = true, .becomes = u"guilty party of"},
    {.rule = 46, .slot = u"ahead", .source = u"edessä", .becomes = u"in front of"},
    {.rule = 47, .slot = u"in connection", .codes_end = u"01", .previous_pending = u"to"},
    {.rule = 48, .slot = u"ahead", .codes_end = u"01", .source = u"edelle", .after_genitive = true, .becomes = u"ahead of"},
    {.rule = 49, .slot = u"with", .source = u"parissa", .followed_by_mark = true, .becomes = u"with regard to"},
    {.rule = 50, .test = SlotTest::kIsIgnoringCase, .slot = u"over", .followed_by_mark = true},
    {.rule = 51, .slot = u"to the middle", .previous_noun = true, .becomes = u"to the middle of"},
    {.rule = 52, .slot = u"under control", .codes_end = u"01", .class_not = 8, .previous_pending = u"", .becomes = u"under control of"},
    {.rule = 53, .slot = u"amount", .source = u"määrä", .becomes = u"amount of"},
    {.rule = 54, .slot = u"on the edge", .becomes = u"on the edge of"},
    {.rule = 55, .slot = u"full", .source = u"täynnä", .previous_noun = true, .previous_plural = true, .becomes = u"full of"},
    {.rule = 56, .slot = u"among", .source = u"seassa"},
    {.rule = 57, .slot = u"intervals", .source = u"välejä", .after_genitive = true, .becomes = u"relations with"},
    {.rule = 58, .test = SlotTest::kAny, .source = u"edustajalla", .pending = u"on", .becomes = u"in front of", .clear_pending = true},
    {.rule = 59, .slot = u"after being forced", .codes_end = u"01"},
    {.rule = 60, .slot = u"along with", .codes_end = u"01", .after_genitive = true, .becomes = u"according to"},
    {.rule = 62, .test = SlotTest::kAny, .codes_end = u"01", .source = u"perällä", .after_genitive_mark = true, .becomes = u"from the rear of"},
    {.rule = 63, .slot = u"from nearby", .codes_end = u"01", .after_genitive_mark = true},
    {.rule = 64, .slot = u"memory", .codes_end = u"01", .pending = u"to", .after_genitive_mark = true, .becomes = u"in memory of", .clear_pending = true},
    {.rule = 65, .slot = u"to be safe", .codes_end = u"01", .after_genitive = true, .becomes = u"for the safety of"},
    {.rule = 66, .slot = u"into consideration", .codes_end = u"01", .after_genitive_mark = true, .becomes = u"in the opinion of"},
    {.rule = 67, .slot = u"person", .target_above = 4, .source = u"hengen", .two_before_in = u" save saves saved rescue rescues rescued ", .becomes = u"the life of"},
    {.rule = 68, .slot = u"at the top", .codes_end = u"01", .after_genitive = true, .becomes = u"at the top of"},
    {.rule = 69, .slot = u"any meaning", .codes_end = u"01", .source = u"väliä", .after_genitive = true, .becomes = u"gap of"},
    {.rule = 70, .slot = u"deficiency", .codes_end = u"01", .becomes = u"due to the deficiency of", .clear_pending = true},
    // The pending "for" is in the new text: it is not placed again.
    {.rule = 71, .slot = u"conducting", .codes_end = u"01", .pending = u"for", .becomes = u"for carrying out", .clear_pending = true},
    {.rule = 73, .slot = u"amount", .codes_end = u"01", .token = u"määrä", .after_genitive = true},
    {.rule = 74, .slot = u"inside", .token = u"sisällä"},
    {.rule = 75, .slot = u"is", .source = u"päällä", .becomes = u"on"},
    {.rule = 76, .slot = u"against", .source = u"vastoin", .previous_noun = true},
    {.rule = 77, .slot = u"competition between"},
    {.rule = 78, .slot = u"to be favourable", .target_above = 2, .source = u"myötäileväksi", .becomes = u"in favour of"},
    {.rule = 79, .slot = u"on the ride", .codes_end = u"01", .previous_pending_tracked = true, .becomes = u"riding"},
};

inline constexpr AdpositionRow kSecondRows[] = {
    {.rule = 101, .slot = u"to the place", .target_above = 2, .source = u"tilalle", .after_genitive = true, .becomes = u"in place of"},
    {.rule = 102, .slot = u"while starting", .becomes = u"starting"},
    {.rule = 103, .slot = u"from the marks", .becomes = u"from the remains of"},
    {.rule = 104, .slot = u"in the name of"},
    {.rule = 105, .test = SlotTest::kAny, .codes_end = u"01", .token = u"vasten"},
    {.rule = 106, .slot = u"until the end", .becomes = u"until the end of"},
    {.rule = 107, .slot = u"with the power", .becomes = u"with the power of"},
    // The article of the noun after it comes with the phrase.
    {.rule = 108, .slot = u"at the end", .becomes = u"at the end of the "},
    {.rule = 109, .slot = u"within reach", .source = u"ulottuvilla", .becomes = u"within reach of"},
    {.rule = 110, .slot = u"beside", .token = u"ääressä"},
    {.rule = 111, .slot = u"ahead", .token = u"edessä", .becomes = u"in front of"},
    {.rule = 112, .slot = u"under", .token = u"alla"},
    {.rule = 113, .slot = u"under", .codes_end = u"01", .after_genitive = true},
    {.rule = 114, .slot = u"paris", .codes_end = u"01", .source = u"parista", .after_genitive = true, .becomes = u"in"},
    {.rule = 115, .slot = u"until", .codes_end = u"01"},
    {.rule = 116, .slot = u"since the start of"},
    {.rule = 117, .slot = u"as target", .codes_end = u"01", .source = u"kohteena", .becomes = u"target of", .clear_pending = true},
    {.rule = 118, .slot = u"against", .token = u"vastaan"},
    {.rule = 119, .slot = u"after the beginning", .becomes = u"since the beginning of"},
    {.rule = 120, .slot = u"from nearby"},
    {.rule = 121, .slot = u"after ending"},
    {.rule = 122, .slot = u"on behalf of"},
    {.rule = 123, .test = SlotTest::kAny, .target_above = 2, .token = u"ympärille", .after_genitive = true, .becomes = u"around"},
    // "behind" after a genitive noun with no pending word is complete.
    {.rule = 124, .test = SlotTest::kInWordList, .slot = u" behind ", .codes_end = u"01", .pending = u"", .after_genitive = true, .becomes = u"behind", .returns = true},
    {.rule = 125, .test = SlotTest::kAny, .codes_end = u"01", .source = u"suhteen", .after_genitive = true, .becomes = u"in relation to"},
    {.rule = 126, .slot = u"over", .codes_end = u"01", .after_genitive_mark = true},
    {.rule = 127, .slot = u"in the near", .codes_end = u"01", .becomes = u"near"},
    {.rule = 128, .test = SlotTest::kAny, .codes_end = u"01", .token = u"päästä", .after_genitive_mark = true},
    {.rule = 129, .slot = u"towards", .codes_end = u"01", .source = u"kohden"},
    {.rule = 130, .slot = u"from the leadership", .codes_end = u"01", .source = u"johdosta", .after_genitive = true, .becomes = u"as a result of"},
    {.rule = 131, .slot = u"under control", .codes_end = u"01", .after_genitive = true, .becomes = u"under control of"},
    {.rule = 132, .test = SlotTest::kInWordList, .slot = u" over inside ", .target_above = 2, .after_genitive = true},
    {.rule = 133, .slot = u"amount", .token = u"määrät"},
    {.rule = 134, .test = SlotTest::kAny, .codes_end = u"01", .token = u"sijaitseva"},
    {.rule = 135, .slot = u"about the middle of", .previous_noun = true},
    {.rule = 136, .slot = u"reserve", .token = u"varalle", .becomes = u"in case of", .clear_pending = true},
    {.rule = 137, .slot = u"reserve", .token = u"varalta", .becomes = u"in case of", .clear_pending = true},
    {.rule = 138, .slot = u"night between", .codes_end = u"01", .after_genitive = true, .returns = true},
    {.rule = 139, .slot = u"when basing", .becomes = u"with regard"},
    {.rule = 140, .slot = u"up to", .source = u"asti"},
    {.rule = 141, .slot = u"as compared to"},
    {.rule = 142, .slot = u"night between"},
    {.rule = 143, .slot = u"from the middle of"},
    {.rule = 144, .slot = u"up", .source = u"ylle", .previous_noun = true, .becomes = u"above"},
    {.rule = 145, .slot = u"along", .source = u"pitkin", .previous_noun = true},
    {.rule = 146, .slot = u"from the leadership", .codes_end = u"01", .after_genitive_mark = true, .becomes = u"as a result of"},
    {.rule = 147, .slot = u"in order to get"},
    {.rule = 148, .slot = u"", .token = u"kanssa", .becomes = u"with"},
    {.rule = 149, .slot = u"by the beginning of"},
    {.rule = 150, .slot = u"in the beginning", .becomes = u"in the beginning of"},
    {.rule = 151, .test = SlotTest::kEndsWith, .slot = u" by", .codes_end = u"01", .after_genitive_mark = true},
    {.rule = 152, .slot = u"into use", .codes_end = u"01"},
    {.rule = 153, .slot = u"opposition", .codes_end = u"01", .headword = u"vastaisia", .after_genitive_mark = true, .becomes = u"against"},
    {.rule = 154, .test = SlotTest::kBeginsWith, .slot = u"in order to ", .codes_end = u"01", .source_ends = u"kseen"},
    {.rule = 155, .slot = u"regardless of"},
    {.rule = 156, .slot = u"to the relationship", .token = u"suhteen", .after_genitive = true, .becomes = u"in relation to"},
    {.rule = 157, .slot = u"to the border between"},
    {.rule = 158, .slot = u"for the time between"},
    {.rule = 160, .slot = u"in the shadow", .codes_end = u"01", .token = u"varjolla", .becomes = u"in the shadow of"},
    {.rule = 161, .slot = u"under control", .codes_end = u"01", .token = u"hallinnassa", .becomes = u"under control of"},
    {.rule = 162, .slot = u"death", .codes_end = u"01", .token = u"kuoltua", .becomes = u"after the death of"},
    {.rule = 163, .test = SlotTest::kAny, .codes_end = u"01", .token_ends = u"miseksi", .class_is = 9, .after_genitive_mark = true},
    {.rule = 164, .slot = u"is ordering", .codes_end = u"01", .token = u"määrää", .followed_by_mark = true, .becomes = u"amount of"},
    {.rule = 165, .slot = u"is ordering", .codes_end = u"01", .token = u"määrää", .after_genitive_mark = true, .becomes = u"amount of"},
    {.rule = 166, .slot = u"broke", .codes_end = u"01", .token = u"poikki", .becomes = u"across"},
    {.rule = 167, .slot = u"towards", .typed = u"kohden"},
    {.rule = 168, .slot = u"importance", .target_above = 2, .typed = u"väliä", .after_genitive_mark = true, .becomes = u"between"},
    {.rule = 169, .test = SlotTest::kInStarList, .slot = u"*since the turn of*on the basis of*", .codes_end = u"01", .after_genitive_mark = true},
    {.rule = 170, .slot = u"beside", .codes_end = u"01", .after_genitive_mark = true},
    {.rule = 171, .slot = u"also after", .token = u"jälkeenkin"},
    {.rule = 172, .slot = u"to times", .becomes = u"around"},
    {.rule = 173, .slot = u"tensions between"},
    {.rule = 174, .slot = u"on him", .codes_end = u"01", .token = u"päällään", .becomes = u"wearing"},
};
// clang-format on

}  // namespace kelvor::adpositions
