// Small text tests shared by the English word-form builders.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/slot_words.h"
#include "state/state.h"

namespace kelvor::wordforms {

// The current slot and the slots two and four back.
inline const std::u16string& S(const State& s) { return s.slot(0); }
inline void SetS(State& s, std::u16string_view text) { s.setSlot(0, text); }

inline bool BeginsWithDigit(std::u16string_view t) { return !t.empty() && IsDigit(t[0]); }

// A verb the dictionary already gives with the third-person ending ("reads",
// "tells", "hopes", "does"): a final "s" after a letter other than "s", "u",
// "i" and "a", which end base forms ("pass", "focus", "bias", "has").
inline bool HasThirdPersonEnding(std::u16string_view w) {
  return Len(w) >= 3 && w.back() == u's' && IsLowerLetter(w[w.size() - 2]) &&
         !Contains(u"suia", std::u16string(1, w[w.size() - 2]));
}
// The base form of such a verb: "tries" try, "watches" watch, "goes" go,
// "reads" read.
inline std::u16string ThirdPersonBase(std::u16string_view w) {
  if (Len(w) > 4 && EndsWith(w, u"ies")) return Left(w, Len(w) - 3) + u"y";
  for (std::u16string_view e : {u"ches", u"shes", u"xes", u"zes", u"oes"})
    if (EndsWith(w, e)) return Left(w, Len(w) - 2);
  return Left(w, Len(w) - 1);
}
// A verb the dictionary already gives in a regular past form ("revealed",
// "associated"): a final "ed" but not "eed" ("proceed"), and six letters at
// least ("embed", "shred" are base forms).
inline bool HasRegularPastEnding(std::u16string_view w) {
  return Len(w) >= 6 && EndsWith(w, u"ed") && !EndsWith(w, u"eed");
}
// The irregular past forms the Finnish dictionary gives for inflected Finnish
// verbs ("sanoi" said, "teki" did). Past forms that are also base forms
// ("found", "saw", "left") are not among them.
inline bool IsDictionaryPastForm(std::u16string_view w) {
  return InWordList(
      u" said told did done won took taken rose gave given came went gone got made "
      u"been had knew known thought became began begun brought bought held kept met "
      u"paid ran sent spent stood understood wrote written spoke spoken ",
      w);
}

// An adjective in "-ible" or "-able" ("audible", "available"), which a rule
// may hand to a verb-form builder; "enable" and "disable" are verbs.
inline bool IsIbleAbleAdjective(std::u16string_view w) {
  return Len(w) >= 6 && (EndsWith(w, u"ible") || EndsWith(w, u"able")) &&
         !EndsWith(w, u"enable") && !EndsWith(w, u"disable");
}

// Words a rule may hand to a verb-form builder that are no verbs and take no
// ending: "not", pronouns, conjunctions ("notted", "himmed", "ands").
inline bool IsNoVerbWord(std::u16string_view w) {
  return InWordList(u" not him her them us me and or but nor than the a an to of toward towards "
                    u"i you he she it we they who whom which many much ",
                    w) ||
         IsIbleAbleAdjective(w);
}

// The modal verbs, which have no -ing form and no plural.
inline bool IsModalVerb(std::u16string_view w) {
  return InWordList(u" may might must can could shall should will would ", w);
}

// A noun the plural builder leaves as it is although no table lists it: a
// function word ("many", "who", "and"), an -ing noun made from a verb
// ("tightening", "marketing", "flying"; a few that are counted, "buildings",
// "strings", are not), an abstract noun in -ness or -ism, or a participle used as a noun
// ("the disabled").
inline bool TakesNoPluralEnding(std::u16string_view w) {
  if ((IsNoVerbWord(w) && !IsIbleAbleAdjective(w)) || IsModalVerb(w)) return true;
  if (EndsWith(w, u"ing") && Len(w) >= 6) {
    return !InWordList(
        u" building meeting finding saving earning holding rating feeling painting hearing reading "
        u"ranking listing warning proceeding surrounding belonging offering opening ending happening "
        u"booking shooting killing bombing sighting dealing teaching saying writing recording "
        u"setting wedding ceiling crossing drawing evening morning beginning being outing gathering "
        u"briefing filing landing posting sitting sibling duckling darling pudding stocking lining "
        u"cutting clipping topping helping serving dwelling railing tiding filling meaning ruling "
        u"blessing dressing string spring siding ",
        w);
  }
  if (EndsWith(w, u"ness")) {
    return !InWordList(u" business weakness illness witness wilderness kindness ", w);
  }
  if (EndsWith(w, u"ism") && Len(w) >= 6) return true;
  return EndsWith(w, u"ed") && Len(w) >= 6 && !EndsWith(w, u"eed") && w != u"hundred";
}

// The text without its first or last n characters ("" when it is shorter).
inline std::u16string DropFirst(std::u16string_view t, long n) {
  return n >= Len(t) ? std::u16string() : Mid(t, n + 1);
}
inline std::u16string DropLast(std::u16string_view t, long n) {
  return n >= Len(t) ? std::u16string() : Left(t, Len(t) - n);
}

inline bool IsAnyOf(std::u16string_view t, std::initializer_list<std::u16string_view> words) {
  for (std::u16string_view w : words) {
    if (t == w) return true;
  }
  return false;
}

inline bool EndsWithAnyOf(std::u16string_view t,
                          std::initializer_list<std::u16string_view> endings) {
  for (std::u16string_view e : endings) {
    if (EndsWith(t, e)) return true;
  }
  return false;
}

// A word and the form that takes its place.
struct FormPair {
  std::u16string_view from;
  std::u16string_view to;
};

// A rule that gives the slot a fixed form when it holds exactly `from`;
// true when it fired.
// A helper, not rows: its rules stand one by one among the other rules of
// each word-form procedure, whose order a table would break.
bool FixedForm(State& s, const char* procedure, int number, std::u16string_view from,
               std::u16string_view to);

inline bool IsVowel(char16_t c) {
  return std::u16string_view(u"aeiou").find(c) != std::u16string_view::npos;
}

// Whether a verb doubles its final consonant before -ing or -ed: a one-syllable
// word ending in a single vowel and a consonant (stop, swim, win, rob), or a
// verb stressed on its last syllable (begin, admit, occur). W, X and Y are
// never doubled, nor are c, h, j, k, v and z.
bool DoublesFinalConsonant(std::u16string_view word);
bool IsOneSyllableCvc(std::u16string_view word);
bool IsStressedOnLastSyllable(std::u16string_view word);

}  // namespace kelvor::wordforms
