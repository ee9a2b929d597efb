// The last join rules of each word (T1 to T39): Finnish verb + particle
// pairs, further negation joins, English contractions, and the trailing and
// leading punctuation of a word, which moves into the separators.
#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "text/addresses.h"
#include "text/escape_marks.h"
#include "text/split_sentences.h"
#include "text/tokeniser.h"

namespace kelvor {
namespace {

constexpr const char* kProc = "TokeniseSentenceTail";

struct VerbParticle {
  std::u16string_view verb;
  std::u16string_view particle;
};

constexpr VerbParticle kVerbParticlePairs[] = {
#include "text/verb_particle_pairs.inc"
};

// Marks that leave the end of a word for the separator after it.
// With the stand-in of a typed ellipsis.
constexpr std::u16string_view kTrailingMarks = u".,;?!)}]'\"\uE006";
static_assert(kTrailingMarks.back() == kEscapedEllipsis);
// Marks that leave the start of a word for the separator before it.
constexpr std::u16string_view kLeadingMarks = u".,:;?!({['";
// The typed marks the two lists above lack: typographic and low-9 quotes,
// guillemets and the stand-ins of a typed asterisk and of an emphasis
// underscore.
constexpr std::u16string_view kOtherQuoteMarks =
    u"\u201C\u201D\u2018\u2019\u00AB\u00BB\u201E\u201A\uE00F\uE0F2";
static_assert(IsEmphasisMark(kOtherQuoteMarks[kOtherQuoteMarks.size() - 2]) &&
              IsEmphasisMark(kOtherQuoteMarks.back()));
// The single typed marks that stand beside a word without being part of it,
// at its end: "&", "/", "#", a backslash and the stand-in of a typed "@".
constexpr std::u16string_view kSingleEndMarks = u"&/#\\\uE000";
static_assert(kSingleEndMarks.back() == kEscapedAt);
// A single typed mark at the start of a word that is not part of it: "&" and
// "/", and "#" before a digit ("#" before a letter opens a hashtag, "@" a
// handle, and a backslash keeps the word out of translation, rule 38).
bool IsSingleStartMark(std::u16string_view word) {
  return word.size() > 1 && (word[0] == u'&' || word[0] == u'/' ||
                             (word[0] == u'#' && word[1] >= u'0' && word[1] <= u'9'));
}
// The length of the smiley (kSmileys) typed after a dash between blanks
// that the word is, or that ends it after the dash's comma (the cleaning
// writes " - :)" as ",:)"); 0 for none. A smiley with a nose (":-)") is left
// to the word: a separator with a hyphen in it goes with an article folded
// after it.
size_t SmileyAfterDash(const State& s, std::u16string_view word) {
  if (s.SentenceIndex < 0 || static_cast<size_t>(s.SentenceIndex) >= s.SourceSentences.size()) return 0;
  const std::u16string_view typed = s.SourceSentences[static_cast<size_t>(s.SentenceIndex)];
  for (const std::u16string_view smiley : kSmileys) {
    if (smiley.find(u'-') != std::u16string_view::npos) continue;
    if (word != smiley && (word.size() <= smiley.size() + 1 || !word.ends_with(smiley) ||
                           word[word.size() - smiley.size() - 1] != u',')) {
      continue;
    }
    for (const std::u16string_view dash : {std::u16string_view(u"-"), std::u16string_view(u"--"),
                                           std::u16string_view(&kHeldEmDash, 1)}) {
      if (typed.find(u" " + std::u16string(dash) + u" " + std::u16string(smiley)) != std::u16string_view::npos) {
        return smiley.size();
      }
    }
  }
  return 0;
}
// "C#", "F#": a letter and "#" name a programming language.
bool LanguageName(std::u16string_view word) { return word.size() == 2 && word[1] == u'#'; }
// A slash that ends a web address belongs to it (an address does not end
// with "@").
bool SlashOfAddress(std::u16string_view word) {
  return word.back() == u'/' && IsWebOrMailAddress(word);
}

// Whether a word with a slash inside stays whole: a date or a fraction
// between digits, or a unit after a number.
bool SlashKeepsWordWhole(Tokeniser& t, long slash) {
  const int n = t.n;
  const std::u16string_view word = t.TV(n);
  const std::u16string_view before = word.substr(0, static_cast<size_t>(slash - 1));
  const std::u16string_view after = word.substr(static_cast<size_t>(slash));
  const auto all = [](std::u16string_view part, auto is) {
    return !part.empty() && std::all_of(part.begin(), part.end(), is);
  };
  const auto letter = [](char16_t c) { return IsLetter(c); };
  const auto digit = [](char16_t c) { return IsDigit(c); };
  // Departs from splitting every word at its slash: a date or a fraction between digits, and a unit after a number, stay one word ("After 9/11 I left." gave "9 jälkeen / 11 minä lähdin.", "Auto ajoi 100 km/h." gave "The car drove 100 km / b."; now "9/11 jälkeen minä lähdin.", "The car drove 100 km/h.").
  return static_cast<bool>(JoinRule(t, kProc, 90009, [&] {
    if (all(before, digit) && all(after, digit)) return true;
    return n > 2 && all(t.TV(n - 2), digit) && all(before, letter) && all(after, letter) &&
           before.size() <= 3 && after.size() <= 3;
  }));
}

}  // namespace

namespace {

// The pairs sorted by verb and particle, so that a pair is found by a binary
// search, and the verbs and the particles apart in sets: those two questions
// are asked of every word.
struct SortedPairs {
  std::vector<VerbParticle> pairs;
  std::unordered_set<std::u16string_view> verbs;
  std::unordered_set<std::u16string_view> particles;

  SortedPairs() : pairs(std::begin(kVerbParticlePairs), std::end(kVerbParticlePairs)) {
    auto key = [](const VerbParticle& p) { return std::pair(p.verb, p.particle); };
    std::sort(pairs.begin(), pairs.end(),
              [&](const VerbParticle& a, const VerbParticle& b) { return key(a) < key(b); });
    for (const VerbParticle& p : pairs) {
      verbs.insert(p.verb);
      particles.insert(p.particle);
    }
  }
};

const SortedPairs& Pairs() {
  static const SortedPairs pairs;
  return pairs;
}

}  // namespace

bool IsPairVerb(std::u16string_view verb) {
  return !verb.empty() && Pairs().verbs.contains(verb);
}

bool IsPairParticle(std::u16string_view particle) {
  return Pairs().particles.contains(particle);
}

bool IsVerbParticlePair(std::u16string_view verb, std::u16string_view particle) {
  const std::vector<VerbParticle>& pairs = Pairs().pairs;
  return std::binary_search(pairs.begin(), pairs.end(), VerbParticle{verb, particle},
                            [](const VerbParticle& a, const VerbParticle& b) {
                              return std::pair(a.verb, a.particle) < std::pair(b.verb, b.particle);
                            });
}

namespace {

// The marks of rule 11 that no later tail rule takes off a word's end.
constexpr std::u16string_view kRunEndingMarks = u"}]'\uE006";
static_assert(kRunEndingMarks.back() == kEscapedEllipsis);

// Whether the word's last (first) character is one of `marks`: a search of a
// short list for one character, asked of every word.
// No list holds a letter or a digit, which most words end and begin with:
// those are answered without a search.
constexpr bool IsPlainLetterOrDigit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         (c >= u'\u00C0' && c <= u'\u017F' && c != u'\u00D7' && c != u'\u00F7');
}
constexpr bool HoldsNoPlainLetterOrDigit(std::u16string_view marks) {
  for (const char16_t c : marks) {
    if (IsPlainLetterOrDigit(c)) return false;
  }
  return true;
}
inline bool IsOneOf(char16_t c, std::u16string_view marks) {
  return !IsPlainLetterOrDigit(c) && marks.find(c) != std::u16string_view::npos;
}
inline bool EndsWithOneOf(std::u16string_view word, std::u16string_view marks) {
  return !word.empty() && IsOneOf(word.back(), marks);
}
// The place of an "&" inside the word with a letter on each side, one of
// them in small letters ("Koira&kissa", not "AT&T"); 0 when there is none.
size_t InnerAmpersand(std::u16string_view word) {
  for (size_t at = word.find(u'&', 1); at != std::u16string_view::npos && at + 1 < word.size();
       at = word.find(u'&', at + 1)) {
    const char16_t before = word[at - 1];
    const char16_t after = word[at + 1];
    if (IsLetter(before) && IsLetter(after) && (IsLowerLetter(before) || IsLowerLetter(after))) {
      return at;
    }
  }
  return 0;
}

inline bool StartsWithOneOf(std::u16string_view word, std::u16string_view marks) {
  return !word.empty() && IsOneOf(word.front(), marks);
}
constexpr std::u16string_view kEndMarks = u"?!.\u2026\uE006";
constexpr std::u16string_view kMarksOfRule29 = u"\".,:;?!";
// The marks between clauses that a word keeps inside its closing mark.
constexpr std::u16string_view kCommaMarks = u",;";
static_assert(HoldsNoPlainLetterOrDigit(kTrailingMarks) && HoldsNoPlainLetterOrDigit(kLeadingMarks) &&
              HoldsNoPlainLetterOrDigit(kOtherQuoteMarks) &&
              HoldsNoPlainLetterOrDigit(kSingleEndMarks) &&
              HoldsNoPlainLetterOrDigit(kRunEndingMarks) && HoldsNoPlainLetterOrDigit(kEndMarks) &&
              HoldsNoPlainLetterOrDigit(kMarksOfRule29) &&
              HoldsNoPlainLetterOrDigit(kCommaMarks));

// Every mark that may close a word (or open it): the lists above together
// and the double quote.
bool IsWordMark(char16_t c) {
  return c == u'"' || kTrailingMarks.find(c) != std::u16string_view::npos ||
         kLeadingMarks.find(c) != std::u16string_view::npos ||
         kOtherQuoteMarks.find(c) != std::u16string_view::npos;
}

// Where a word proper ends before its closing marks.
size_t EndOfWord(std::u16string_view word) {
  size_t i = word.size();
  while (i > 0 && IsWordMark(word[i - 1])) --i;
  return i;
}

void VerbParticleMove(Tokeniser& t) {
  int& n = t.n;
  SavedPositions& p = t.p;
  if (auto act30 = JoinRule(t, kProc, 30, [&] {
        return IsPairVerb(t.LowerT(n)) && p.PendingVerbPosition == 0;
      })) {
    p.PendingVerbPosition = n;
  }
  if (auto act3002 = JoinRule(t, kProc, 3002, [&] {
        return IsPairParticle(t.T(n)) && p.PendingVerbPosition > 0 && p.PendingVerbPosition < n &&
               IsVerbParticlePair(t.LowerT(p.PendingVerbPosition), t.T(n));
      })) {
    const std::u16string particle = t.T(n);
    for (int k = n; k >= p.PendingVerbPosition + 2; k -= 2) t.Set(k, t.T(k - 2));
    t.Set(p.PendingVerbPosition + 2, particle);
    if (t.TV(p.PendingVerbPosition) == u"ei ole") p.EiOlePosition = p.PendingVerbPosition;
    p.PendingVerbPosition = 0;
  }
}

void EnglishSourceRules(Tokeniser& t) {
  int& n = t.n;
  if (auto act36 = JoinRule(t, kProc, 36, [&] { return EndsWith(t.T(n), u"%"); })) {
    t.Expand(Left(t.T(n), Len(t.T(n)) - 1), u"per cent");
  }
  if (auto act3602 = JoinOn(t, kProc, 3602, u"'s", [&] { return n > 2; })) {
    t.Drop();
    t.Set(n, t.T(n) + u"'s");
  }
  // Added: a "please" between the subject and the verb of a question opened
  // by a modal ("Could you please close the door?") is dropped: the question
  // asks politely by itself ("Voisitko sulkea oven?"), and the word between
  // them cut the verb off the modal ("Suljeko sinun ole kiltti ovi?"). After
  // "do" it may be the verb ("Do you please him?").
  if (auto act90001 = JoinOnLower(t, kProc, 90001, u"please", [&] {
        return n > 4 && InWordList(u" i you we he she they ", t.LowerT(n - 2)) &&
               InWordList(u" can could would will may might shall should ", t.LowerT(n - 4)) &&
               !t.SplitWords.empty() && EndsWith(t.SplitWords.back(), u"?");
      }))
    t.Drop();
}

}  // namespace

void JoinTailRules(Tokeniser& t) {
  State& s = t.s;
  int& n = t.n;
  SavedPositions& p = t.p;

  static JoinGate opening;
  opening.Run(t, [&] {
    if (auto act1 = JoinOnLower(t, kProc, 1, u"h\u00E4net", [&] { return n > 2 && t.TV(n - 2) == u"on"; })) {
      t.Set(n, u"on");
      t.Set(n - 2, u"h\u00E4n");
    }
    if (auto act2 = JoinOnLower(t, kProc, 2, u"ett\u00E4", [&] { return s.JoinPosition > 0; })) {
      t.Set(s.JoinPosition, u"molempi");
      t.Set(n, u"ja");
      s.JoinPosition = 0;
    }
  });
  if (auto act3 = JoinRule(t, kProc, 3, [&] {
        return p.PendingVerbPosition > 0 && p.PendingVerbPosition < n &&
               IsVerbParticlePair(t.LowerT(p.PendingVerbPosition), t.T(n));
      })) {
    t.Set(p.PendingVerbPosition, t.T(p.PendingVerbPosition) + u" " + t.T(n));
    p.NegationPosition = 0;
    p.PendingVerbPosition = 0;
    t.Drop();
  }
  static JoinGate verb_words;
  verb_words.Run(t, [&] {
    if (auto act4 = JoinOn(t, kProc, 4, u"oli")) p.OliPosition = n;
    if (auto act5 = JoinOn(t, kProc, 5, u"esimerkiksi", [&] { return n > 2 && t.TV(n - 2) == u"ei"; })) {
      p.NegationPosition = n;
      t.Set(n, u"ei");
      t.Set(n - 2, u"esimerkiksi");
    }
    if (auto act6 = JoinOn(t, kProc, 6, u"ollut", [&] { return p.OnPosition > 0 && n - 2 == p.OnPosition; })) {
      t.Set(n - 2, u"on ollut");
      t.Drop();
      p.OnPosition = 0;
      p.OllutPosition = 0;
    }
    if (auto act7 = JoinOn(t, kProc, 7, u"be",
               [&] { return n > 6 && t.TV(n - 4) == u"will" && t.TV(n - 2) == u"not"; })) {
      t.Set(n - 4, u"not");
      t.Set(n - 2, u"will");
    }
    if (auto act8 = JoinOn(t, kProc, 8, u"being", [&] {
          return n > 6 && InWordList(u" is are am ", t.T(n - 4)) && t.TV(n - 2) == u"not";
        })) {
      t.Set(n - 4, u"not");
      t.Set(n - 2, u"will");
      t.Set(n, u"be");
    }
  });
  if (auto act9 = JoinRule(t, kProc, 9, [&] { return EndsWith(t.T(n), u"'ve"); }))
    t.Expand(Left(t.T(n), Len(t.T(n)) - 3), u"have");
  if (auto act10 = JoinRule(t, kProc, 10, [&] { return EndsWith(t.T(n), u"'d"); }))
    t.Expand(Left(t.T(n), Len(t.T(n)) - 2), u"had");
  // Added: a smiley typed after a dash between blanks, which the splitter holds none of, leaves its word for the separator after it whole (after the dash's comma, where the cleaning glued it to the word before), so that the rules below do not part its colon from its bracket ("OK - :) see you." gave "OK - ) nähdään.", now "OK - :) nähdään.").
  if (auto act90017 = JoinRule(t, kProc, 90017, [&] { return SmileyAfterDash(t.s, t.TV(n)) > 0; })) {
    const std::u16string word = t.T(n);
    const size_t smiley = SmileyAfterDash(t.s, word);
    const bool alone = smiley == word.size();
    t.Separator = (alone ? u"" : u", ") + word.substr(word.size() - smiley) + t.Gap;
    for (size_t i = t.Separator.size() - t.Gap.size(); i-- > 0;) t.s.WorkingText.PushFront(t.Separator[i]);
    t.Set(n, alone ? u"" : word.substr(0, word.size() - smiley - 1));
  }
  if (auto act11 = JoinRule(t, kProc, 11, [&] {
        return EndsWithOneOf(t.TV(n), kTrailingMarks);
      })) {
    const std::u16string word = t.T(n);
    t.MoveTrailingMarkToSeparator(word.back());
    t.Set(n, Left(word, Len(word) - 1));
  }
  const auto last_mark_to_separator = [&] {
    const std::u16string word = t.T(n);
    // A mark the rule above moved already stays after this one ("»." of
    // "«haukkuu»." keeps its full stop).
    if (t.Separator != t.Gap) {
      t.Separator.insert(0, 1, word.back());
      t.s.WorkingText.PushFront(word.back());
    } else {
      t.MoveTrailingMarkToSeparator(word.back());
    }
    t.Set(n, Left(word, Len(word) - 1));
  };
  // Added: a typographic quote, a guillemet or a typed asterisk at a word's end leaves it for the separator, as the listed marks do ("Hän sanoi «ei» tänään." gave "He said «the ei» today.").
  if (auto act90003 = JoinRule(t, kProc, 90003, [&] {
        return t.T(n).size() > 1 && EndsWithOneOf(t.TV(n), kOtherQuoteMarks);
      })) {
    last_mark_to_separator();
    const auto ends_with_mark = [&] {
      return t.T(n).size() > 1 && EndsWithOneOf(t.TV(n), kOtherQuoteMarks);
    };
    // Added: a run of them leaves the word whole, as one does ("Se on **tärkeä** asia." gave "It is **tärkeä** matter.", now "It is **important** matter.").
    if (auto act90010 = JoinRule(t, kProc, 90010, ends_with_mark)) {
      while (ends_with_mark()) last_mark_to_separator();
    }
  }
  // Added: a single typed mark at a word's end ("&", "/", "#", a backslash, "@") leaves it for the separator, as a quote does ("Se oli hyvä&. Tule." gave "It was HYVÄ&. Come.", the word unknown).
  if (auto act90005 = JoinRule(t, kProc, 90005, [&] {
        return t.T(n).size() > 1 && EndsWithOneOf(t.TV(n), kSingleEndMarks) &&
               !SlashOfAddress(t.T(n)) && !LanguageName(t.T(n));
      })) {
    last_mark_to_separator();
  }
  if (auto act12 = JoinOn(t, kProc, 12, u"do", [&] { return p.ModalPosition > 0; })) {
    t.Set(n, t.T(p.ModalPosition) + u" " + t.T(n));
    t.Set(p.ModalPosition, u"");
    p.ModalPosition = 0;
  }
  // An empty token has no mark to give away, so the separator before it
  // (perhaps a comma) stays as it is.
  if (auto act13 = JoinRule(t, kProc, 13, [&] {
        return StartsWithOneOf(t.TV(n), kLeadingMarks) && n > 1;
      })) {
    const std::u16string word = t.T(n);
    t.SetLeadingSeparator(word.front());
    t.Set(n, Mid(word, 2));
  }
  // Added: the same marks at a word's start leave it for the separator before it ("Koira *haukkuu* pihalla." was kept untranslated).
  if (auto act90004 = JoinRule(t, kProc, 90004, [&] {
        return t.T(n).size() > 1 && StartsWithOneOf(t.TV(n), kOtherQuoteMarks) && n > 1;
      })) {
    const std::u16string word = t.T(n);
    t.SetLeadingSeparator(word.front());
    t.Set(n, Mid(word, 2));
    const auto starts_with_mark = [&] {
      return t.T(n).size() > 1 && StartsWithOneOf(t.TV(n), kOtherQuoteMarks);
    };
    // Added: a run of them leaves the word whole, as one does ("This is **very** important." gave "Tämä on **very** tärkeä.", now "Tämä on **hyvin** tärkeä.").
    if (auto act90011 = JoinRule(t, kProc, 90011, starts_with_mark)) {
      while (starts_with_mark()) {
        const std::u16string rest = t.T(n);
        t.Set(n - 1, t.T(n - 1) + rest.front());
        t.Set(n, Mid(rest, 2));
      }
    }
  }
  // Added: a typed "&" or "/" at a word's start, or a "#" before a number, leaves it for the separator before it, so that the rules read the word alone ("It was good for the &27-year-old." gave "Se oli hyvä vuosi-vanhassa.", the number lost).
  if (auto act90006 = JoinRule(t, kProc, 90006, [&] {
        return t.T(n).size() > 1 && n > 1 && IsSingleStartMark(t.TV(n));
      })) {
    const std::u16string word = t.T(n);
    t.SetLeadingSeparator(word.front());
    t.Set(n, Mid(word, 2));
  }
  static JoinGate pronouns_and_negations;
  pronouns_and_negations.Run(t, [&] {
    if (auto act14 = JoinOn(t, kProc, 14, u"he")) s.TrackedPossessive = u"their";
    if (auto act15 = JoinOn(t, kProc, 15, u"se")) s.TrackedPossessive = u"its";
    if (auto act16 = JoinOn(t, kProc, 16, u"on")) p.OnPosition = n;
    if (auto act17 = JoinOnLower(t, kProc, 17, u"ei")) p.NegationPosition = n;
    if (auto act18 = JoinOn(t, kProc, 18, u"ik\u00E4v\u00E4\u00E4", [&] { return p.OnPosition > 0; })) {
      t.JoinAt(p.OnPosition, t.T(p.OnPosition) + u" ik\u00E4v\u00E4\u00E4");
    }
    if (auto act19 = JoinOnListed(t, kProc, 19, u" ei en et emme ")) p.NegationVerbPosition = n;
    if (auto act20 = JoinOn(t, kProc, 20, u"ole", [&] {
          return p.NegationVerbPosition > 0 && p.EiOlePosition == 0 &&
                 !EndsWith(t.T(p.NegationVerbPosition), u" ole");
        })) {
      t.Set(p.NegationVerbPosition, t.T(p.NegationVerbPosition) + u" ole");
      t.Drop();
    }
    if (auto act21 = JoinOn(t, kProc, 21, u"ollut",
               [&] { return p.NegationVerbPosition > 0 && p.EiOlePosition == 0; })) {
      t.JoinAt(p.NegationVerbPosition, t.T(p.NegationVerbPosition) + u" ollut");
    }
    if (auto act22 = JoinOnLowerListed(t, kProc, 22, u" how's who's what's when's why's that's there's where's ",
                           [&] { return s.TargetLetter() == u'S'; })) {
      t.Expand(Left(t.T(n), Len(t.T(n)) - 2), u"is");
    }
    if (auto act23 = JoinOnLower(t, kProc, 23, u"saada")) p.SaadaPosition = n;
    if (auto act24 = JoinOnLower(t, kProc, 24, u"sek\u00E4")) s.JoinPosition = n;
    if (auto act25 = JoinOn(t, kProc, 25, u"etteiv\u00E4t")) p.EivatPosition = n;
    if (auto act26 = JoinOnLower(t, kProc, 26, u"ett\u00E4",
                    [&] { return n > 2 && t.TV(n - 2) == u"siit\u00E4"; })) {
      // "siitä, että" is read as one "että": the comma between them goes with
      // "siitä" instead of moving behind "että".
      t.Set(n - 1, u" ");
      t.Drop();
      t.Set(n, u"ett\u00E4");
    }
    if (auto act27 = JoinOnLower(t, kProc, 27, u"olisi", [&] { return s.JoinPosition2 > 0; })) {
      t.Set(s.JoinPosition2, u"ja");
      t.Set(n, u"ei olisi");
      s.JoinPosition2 = 0;
    }
    if (auto act28 = JoinOn(t, kProc, 28, u"uus")) t.Set(n, u"uusi");
  });
  // Whether the word ends in an end mark and its separator opens with the
  // closing mark taken off after it; an end mark typed right after an
  // opening mark ("paikkaa(...),") is no end of the word's sentence.
  // The end mark is asked first: most words end in none.
  const auto end_mark_before_closing = [&] {
    return t.T(n).size() > 1 && EndsWithOneOf(t.TV(n), kEndMarks) &&
           !IsQuoteOrBracket(t.TV(n)[t.T(n).size() - 2]) &&
           ((!t.Separator.empty() && IsClosingMark(t.Separator[0])) ||
            t.QuoteSeparatorSlot == n + 1);
  };
  // Departs from rule 29, which drops an end mark left on a word after rule
  // 11 or the rule above took its closing mark: where the separator opens
  // with that closing mark, or holds the closing quote that rule 105 took,
  // the end mark goes in front of it, as typed ("«Tule tänne.» hän sanoi."
  // gave "«Come here» he said.", '"Tule tänne…" hän sanoi.' lost the quote).
  if (auto act90012 = JoinRule(t, kProc, 90012, end_mark_before_closing)) {
    last_mark_to_separator();
  }
  // Departs from rule 29 for a comma or semicolon typed inside a closing
  // mark that rule 11 or the rules above took: it goes in front of that mark
  // in the separator, as typed ("Se oli «hyvä,» kun hän tuli." gave "It was
  // «good» when he came.", now "It was «good,» when he came.").
  if (auto act90014 = JoinRule(t, kProc, 90014, [&] {
        return t.T(n).size() > 1 && EndsWithOneOf(t.TV(n), kCommaMarks) &&
               !IsQuoteOrBracket(t.TV(n)[t.T(n).size() - 2]) && !t.Separator.empty() &&
               IsClosingMark(t.Separator[0]);
      })) {
    last_mark_to_separator();
  }
  // Added: a colon typed inside the closing run of an emphasis (a label in bold or underscores) goes in front of that run in the separator, as a comma does above ("Lue **tämä:**" gave "Read **this**.", now "Read **this:**."); a colon before a bracket is a smiley's ("OK - :) see you.").
  if (auto act90016 = JoinRule(t, kProc, 90016, [&] {
        return t.T(n).size() > 1 && t.TV(n).back() == u':' &&
               !IsQuoteOrBracket(t.TV(n)[t.T(n).size() - 2]) && !t.Separator.empty() &&
               IsEmphasisMark(t.Separator[0]);
      })) {
    last_mark_to_separator();
  }
  if (auto act29 = JoinRule(t, kProc, 29, [&] {
        return EndsWithOneOf(t.TV(n), kMarksOfRule29);
      })) {
    // A closing quote before the mark that rule 11 moved out ("good",) is
    // kept in front of that mark, so that the quotation stays closed.
    if (t.T(n).back() == u'"' && !StartsWith(t.Separator, u"\"")) t.Separator.insert(0, 1, u'"');
    // A colon that ends a word ends its sentence (the splitter breaks at
    // every other one): a heading such as "Tärkeä lista:" keeps it.
    if (t.T(n).back() == u':' && t.Separator == t.Gap) t.Separator = u":" + t.Gap;
    if (t.WordTypedComma && t.T(n).back() == u',' && StartsWith(t.Separator, u",")) {
      t.TypedCommaSlot = n + 1;
    }
    t.Set(n, Left(t.T(n), Len(t.T(n)) - 1));
  }
  // A closing parenthesis before the mark that rule 11 moved out ("(red
  // car).") goes in front of that mark, so that the word is looked up
  // without it and the parenthesis is written once.
  if (auto act2901 = JoinRule(t, kProc, 2901, [&] { return Len(t.T(n)) > 1 && EndsWith(t.T(n), u")"); })) {
    t.Separator.insert(0, 1, u')');
    t.Set(n, Left(t.T(n), Len(t.T(n)) - 1));
  }
  // Departs from moving one closing parenthesis of a run that ends the word:
  // the separator takes the whole run ("kuva)))" kept two of three).
  if (auto act90002 = JoinRule(t, kProc, 90002, [&] { return Len(t.T(n)) > 1 && EndsWith(t.T(n), u")"); })) {
    const size_t last = t.T(n).find_last_not_of(u')');
    const size_t cut = last == std::u16string::npos ? 0 : last + 1;
    t.Separator.insert(0, t.T(n).size() - cut, u')');
    t.Set(n, t.T(n).substr(0, cut));
  }
  // Departs from rule 11, which moves one mark off the end of a word: the
  // rest of the run goes too, in the order typed, with any typographic quote,
  // guillemet or asterisk in it ("Kissa {nukkuu}." gave "Cat {NUKKUU}.",
  // "'Kissa nukkuu'. Tule." "'The cat sleeps. Come."). A quote, an end mark
  // or a bracket at the end is for rules 29, 2901 and 90002.
  if (auto act90007 = JoinRule(t, kProc, 90007, [&] {
        // The last mark first: the word's end is found only for a word that ends in one.
        if (!EndsWithOneOf(t.TV(n), kRunEndingMarks)) return false;
        const size_t end = EndOfWord(t.TV(n));
        return end > 0 && end < t.TV(n).size();
      })) {
    const std::u16string word = t.T(n);
    const size_t end = EndOfWord(word);
    t.Separator.insert(0, word.substr(end));
    t.Set(n, word.substr(0, end));
  }
  // Added: an end mark before the run the rule above took goes in front of it too, as rule 90012 moves one before a single closing mark ("{'Missä sinä olet…'} hän sanoi." gave "{Where you are. he said.", now "{'Where you are.'} he said.").
  if (auto act90013 = JoinRule(t, kProc, 90013, end_mark_before_closing)) {
    last_mark_to_separator();
  }
  // Added: an opening bracket left at a word's end, with only the marks typed after it that no rule above took, leaves the word with them ("Hän saattaa hillitä(#) kulutusta." gave "He may curb#) consumption.", "hillitä(…)" gave "curb…)"; now "curb(#)", "curb(…)").
  // The sentence's last word keeps them (the sentence's end reads the run there), and so does an
  // English word: there the word the run leaves is often folded away with its separator ("in(#) the").
  const auto opening_bracket_run = [&]() -> size_t {
    if (t.LastSplitWord || s.EnglishSource()) return 0;
    const std::u16string_view word = t.TV(n);
    const size_t open = word.find_last_of(u"([{");
    if (open == std::u16string_view::npos || open == 0) return 0;
    for (const char16_t c : word.substr(open + 1)) {
      if (kEndMarks.find(c) == std::u16string_view::npos) return 0;
    }
    // Quotes typed before the bracket go with it ("sujunut’(#)").
    return EndOfWord(word.substr(0, open));
  };
  if (auto act90101 = JoinRule(t, kProc, 90101, [&] { return opening_bracket_run() > 0; })) {
    const size_t cut = opening_bracket_run();
    const std::u16string word = t.T(n);
    t.Separator.insert(0, word.substr(cut));
    t.Set(n, word.substr(0, cut));
  }
  VerbParticleMove(t);
  static JoinGate particles;
  particles.Run(t, [&] {
    if (auto act31 = JoinOn(t, kProc, 31, u"en\u00E4\u00E4", [&] { return p.EiOlePosition > 0; })) {
      t.Set(n, u"ei ole en\u00E4\u00E4");
      t.Set(p.EiOlePosition, u"");
      p.EiOlePosition = 0;
    }
    if (auto act32 = JoinOn(t, kProc, 32, u"hy\u00F6k\u00E4nneen")) p.HyokataPosition = n;
    if (auto act33 = JoinOn(t, kProc, 33, u"kimppuun", [&] { return p.HyokataPosition > 0; })) {
      t.JoinAt(p.HyokataPosition, t.T(p.HyokataPosition) + u" kimppuun");
    }
    if (auto act34 = JoinOn(t, kProc, 34, u"eteenp\u00E4in", [&] { return p.PaastiinPosition > 0; })) {
      t.JoinAt(p.PaastiinPosition, u"p\u00E4\u00E4stiin eteenp\u00E4in");
    }
    if (auto act35 = JoinOn(t, kProc, 35, u"kiinni", [&] { return p.SaadaPosition > 0; })) {
      t.JoinAt(p.SaadaPosition, u"saada kiinni");
    }
  });
  s.PumpEvents();
  if (s.EnglishSource()) EnglishSourceRules(t);
  // A web address keeps its slashes.
  if (auto act37 = JoinRule(t, kProc, 37, [&] {
        const long slash = Find(t.T(n), u"/");
        return slash > 1 && slash < Len(t.T(n)) && !IsWebOrMailAddress(t.T(n)) &&
               !SlashKeepsWordWhole(t, slash);
      })) {
    const std::u16string word = t.T(n);
    const long slash = Find(word, u"/");
    const RuleScope acts90008(t.s);
    // Departs from the separator " / ": the slash typed inside a word comes back without blanks ("The market/warehouse opened." gave "Markkina / varasto avasi.", now "Markkina/varasto avasi.").
    const bool as_typed = static_cast<bool>(JoinRule(t, kProc, 90008, [] { return true; }));
    t.Expand(Left(word, slash - 1), Mid(word, slash + 1), as_typed ? u"/" : u" / ");
  }
  // Added: in a Finnish sentence an "&" typed between two words, one of them
  // in small letters, parts them as a slash does, and comes back between
  // them without blanks ("Koira&kissa nukkuvat." gave "In Koira&k sleep.",
  // the analyser cutting the unknown word, now "Dog&cat sleep."); "AT&T" and
  // "R&D" stay whole, and an English word with one ("rock&roll") is copied.
  if (auto act90015 = JoinRule(t, kProc, 90015, [&] {
        return !s.EnglishSource() && InnerAmpersand(t.TV(n)) > 0;
      })) {
    for (size_t at = InnerAmpersand(t.TV(n)); at > 0; at = InnerAmpersand(t.TV(n))) {
      const std::u16string word = t.T(n);
      t.Expand(word.substr(0, at), word.substr(at + 1), u"&");
    }
  }
  // A word that begins with a backslash is kept out of translation: the
  // word loop copies such a token unchanged. It stays in its word slot, so
  // the words after it stay at odd slots.
  if (auto act38 = JoinRule(t, kProc, 38, [&] { return StartsWith(t.TV(n), u"\\") && n > 1 && t.TV(n - 1) == u" "; })) {
    s.CutCount = 1;
  }
  static JoinGate dialect_pronouns;
  dialect_pronouns.Run(t, [&] {
    if (auto act39 = JoinOnLower(t, kProc, 39, u"miun")) t.Set(n, u"minun");
    if (auto act3902 = JoinOnLower(t, kProc, 3902, u"siun")) t.Set(n, u"sinun");
    if (auto act3903 = JoinOnLower(t, kProc, 3903, u"meij\u00E4n")) t.Set(n, u"meid\u00E4n");
  });
}

}  // namespace kelvor
