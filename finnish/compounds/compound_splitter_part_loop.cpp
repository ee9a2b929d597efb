// The modifier-table compound splitter, last stage: the part loop reads the
// word from the left as a chain of dictionary words, one part per pass, and
// writes the English of all parts into one slot once the rest is read.
#include <algorithm>
#include <optional>

#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/compounds/unknown_word_phases.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::unknown {

namespace {

using analyser::Ending;
using analyser::EndsIn;

// The remaining word, from its position in remaining_word on.
std::u16string_view Remaining(const UnknownWordWork& w) {
  return std::u16string_view(w.remaining_word).substr(static_cast<size_t>(w.remaining_start));
}
// LastPieceBreak of the remaining word, from that of the text it stands in.
long RemainingBreak(const UnknownWordWork& w) {
  return w.remaining_break >= w.remaining_start ? w.remaining_break - w.remaining_start : -1;
}
// The key: LookupKey, or the stretch of remaining_word it stands for.
std::u16string_view Key(const State& s, const UnknownWordWork& w) {
  if (w.key_start < 0) return s.LookupKey;
  return std::u16string_view(w.remaining_word).substr(static_cast<size_t>(w.key_start));
}
std::u16string_view Saved(const UnknownWordWork& w) {
  if (w.saved_start < 0) return w.saved_word;
  return std::u16string_view(w.remaining_word).substr(static_cast<size_t>(w.saved_start));
}
// The key (or the saved rest) stands for remaining_word from start on.
long StretchFrom(const UnknownWordWork& w, long start) { return std::min(start, Len(w.remaining_word)); }
bool KeyUnreadable(const State& s, const UnknownWordWork& w) {
  if (w.key_start < 0) return Unreadable(w, s.LookupKey);
  return Unreadable(w, Len(Key(s, w)), w.remaining_break >= w.key_start);
}
// Writes the text a position stands for into LookupKey (or saved_word),
// for a lookup or a later step to read.
void SettleKey(State& s, UnknownWordWork& w) {
  if (w.key_start < 0) return;
  s.LookupKey.assign(Key(s, w));
  w.key_start = -1;
}
void SettleSaved(UnknownWordWork& w) {
  if (w.saved_start < 0) return;
  w.saved_word.assign(Saved(w));
  w.saved_start = -1;
}
// A new remaining word of its own text; the key and the saved rest that
// stood in the old one are written out first.
void SetRemaining(State& s, UnknownWordWork& w, std::u16string text) {
  SettleKey(s, w);
  SettleSaved(w);
  w.remaining_word = std::move(text);
  w.remaining_start = 0;
  w.remaining_break = LastPieceBreak(w.remaining_word);
}
// Every text holds its own letters again, as the steps after the loop read them.
void SettleAll(State& s, UnknownWordWork& w) {
  SettleKey(s, w);
  SettleSaved(w);
  if (w.remaining_start > 0) SetRemaining(s, w, std::u16string(Remaining(w)));
}

// Look and Analyse on LookupKey, passed over for an unreadable key; readable
// says whether the rest could be read as it was first set.
bool LookRest(State& s, bool readable) {
  if (readable) return Look(s);
  s.FoundFlag = 0;
  return false;
}
bool AnalyseRest(State& s, const UnknownWordWork& w, bool readable) {
  // Nothing was looked up for an unreadable rest, so its key is as it was;
  // a lookup of a readable one may have changed it.
  if (readable && !Unreadable(w, s.LookupKey)) return Analyse(s);
  s.FoundFlag = 0;
  return false;
}

// The trial of a rest, made only when the rest can be read: every lookup
// passes an unreadable rest over and nothing is written, so nothing is to
// be taken back, and a copy of a state that holds the whole word is saved
// at each part of a long one.
class RestTrial {
 public:
  RestTrial(State& s, bool readable) {
    if (readable) trial_.emplace(s);
  }
  void TakeBack() {
    if (trial_) unknown::TakeBack(*trial_);
  }

 private:
  std::optional<Trial> trial_;
};

// One candidate part of the first i letters of the remaining word. Returns
// kGoOn when the loop goes on (the candidate accepted into part_english, or
// refused).
Finish Candidate(State& s, UnknownWordWork& w, long i, long word_length, long last_break) {
  const bool first_part = w.compound_english.empty();
  s.FoundFlag = 0;
  s.LookupKey = Left(Remaining(w), i);
  w.key_start = -1;
  // The candidate is read by dictionary lookups alone.
  Trial candidate(s, Trial::LookupsOnly{});
  if (first_part) {
    const std::optional<std::u16string> modifier = ModifierEnglish(s.LookupKey);
    if (auto act120201 = Rule(s, kUnknownWordProc, 120201, [&] { return modifier.has_value(); })) {
      s.appendSlot(*modifier);
      s.CurrentClass = kClassName;
      s.FoundFlag = 1;
    }
    if (auto act120202 = Rule(s, kUnknownWordProc, 120202,
             [&] { return !Found(s) && EndsIn(s.LookupKey, u" elais eläis ", Ending::kIn, 5); })) {
      if (!Look(s, 4)) Look(s, 5, u"i");
    }
  }
  if (!Found(s)) Look(s);
  if (Found(s)) {
    if (!first_part && s.CurrentClass > kClassName && s.CurrentClass != kClassModifier) {
      TakeBack(candidate);
    } else if (auto act1204 = Rule(s, kUnknownWordProc, 1204,
                    [&] { return first_part && i + 3 >= word_length; })) {
      // A first part that leaves three letters or fewer: a stem and a case
      // ending, not a compound.
      TakeBack(candidate);
      return Finish::kLeave;
    } else if (s.CurrentClass == kClassOther || s.CurrentClass == kClassVerb) {
      TakeBack(candidate);
    }
  }
  // A part in the genitive, by its base form.
  if (!Found(s) && (EndsWith(s.LookupKey, u"n") || EndsWith(s.LookupKey, u"s"))) {
    TryGenitiveBaseForms(s);
    for (const auto& [ending, stem] :
         {std::pair{u"non", u"to"}, std::pair{u"nön", u"tö"}, std::pair{u"nan", u"ta"}}) {
      if (!Found(s) && EndsWith(s.LookupKey, ending)) Look(s, 3, stem);
    }
  }
  if (!first_part && Found(s)) {
    if (auto act1206 = Rule(s, kUnknownWordProc, 1206, [&] { return s.slot(0) == u"manure"; })) {
      TakeBack(candidate);
      return Finish::kLeave;
    }
    if (s.CurrentClass == kClassVerb) TakeBack(candidate);
  }
  // A part typed with a hyphen is taken as it stands.
  if (auto act1207 = Rule(s, kUnknownWordProc, 1207, [&] { return !Found(s) && EndsWith(s.LookupKey, u"-"); })) {
    s.appendSlot(Left(Typed(s), i));
    s.FoundFlag = 1;
    s.CurrentClass = kClassNoun;
  }
  if (!Found(s)) return Finish::kGoOn;

  // The candidate is this pass's part; the rest after it is tried whole.
  w.last_split_point = i;
  w.part_english = s.slot(0);
  TakeBack(candidate);
  // Whether the rest can be read, from where the remaining word's last
  // hyphen or blank stands: a scan of the rest at every part would cost
  // a long word time with the square of its length. A rest that cannot be
  // read is kept as its position, not copied.
  const long rest_start = StretchFrom(w, w.remaining_start + i);
  const bool readable = !Unreadable(w, Len(w.remaining_word) - rest_start, last_break >= i);
  if (readable) {
    s.LookupKey.assign(std::u16string_view(w.remaining_word).substr(static_cast<size_t>(rest_start)));
    w.saved_word = s.LookupKey;
    w.saved_start = -1;
  } else {
    w.key_start = rest_start;
    w.saved_start = rest_start;
  }
  RestTrial rest(s, readable);
  LookRest(s, readable);
  if (Found(s) && s.CurrentClass == kClassVerb) rest.TakeBack();
  if (auto act120804 = Rule(s, kUnknownWordProc, 120804, [&] { return Found(s) && s.CurrentClass == kClassOther; })) {
    if (MovePreposition(s) && StartsWith(s.slot(0), u"the ")) s.setSlot(0, Mid(s.slot(0), 5));
  }
  if (!Found(s)) {
    AnalyseRest(s, w, readable);
    // A rest in -sta read as a verb: a noun without the ending replaces it,
    // or the reading is given up.
    if (auto act120851 = Rule(s, kUnknownWordProc, 120851, [&] {
          return Found(s) && s.CurrentClass == kClassVerb &&
                 EndsIn(s.LookupKey, u" sta stä ", Ending::kIn, 3);
        })) {
      if (Look(s, 2)) {
        s.setSlot(-1, s.slot(0));
        s.TargetIndex -= 1;
      } else {
        rest.TakeBack();
      }
    }
    if (Found(s) && EndsWith(Saved(w), u"miehen")) s.PluralFlag = 0;
    // "ajan" read as "(I) drive" is the genitive of "aika" (time); "ajat" as
    // "(you) drive" its plural.
    if (auto act120853 = Rule(s, kUnknownWordProc, 120853,
             [&] { return Found(s) && s.slot(0) == u"drive" && LowerIs(s.PendingWord, u"i"); })) {
      s.setSlot(0, u"time");
      s.CurrentClass = kClassNoun;
      s.PendingWord.clear();
      s.setGenitive(0, 1);
    }
    if (auto act120854 = Rule(s, kUnknownWordProc, 120854,
             [&] { return Found(s) && s.slot(0) == u"drive" && LowerIs(s.PendingWord, u"you"); })) {
      s.setSlot(0, u"time");
      s.CurrentClass = kClassNoun;
      s.PendingWord.clear();
      s.PluralFlag = 1;
    }
  }
  if (auto act120806 = Rule(s, kUnknownWordProc, 120806, [&] { return Found(s); })) {
    std::u16string slot = s.slot(0);
    if (StartsWith(slot, u"to be ")) {
      slot = Mid(slot, 7);
      w.compound_english = Words({u"to be", w.compound_english});
    }
    s.setSlot(0, Words({w.compound_english, w.part_english, slot}));
    return Finish::kHandled;
  }
  if (w.saved_start >= 0) {
    w.key_start = w.saved_start;
  } else {
    s.LookupKey = w.saved_word;
  }
  return Finish::kGoOn;
}

// After a pass that accepted a part: its English joins the compound and the
// rest is tried whole. kHandled when the compound is translated, kLeave when
// the word is given up, kGoOn when the splitter goes on (with another pass,
// or, once the compound is done, with the closing rules).
Finish AfterAcceptedPart(State& s, UnknownWordWork& w) {
  s.FoundFlag = 1;
  if (w.part_english == u"dad") w.part_english = u" ";
  if (w.part_english == u"i drive") w.part_english = u"time";
  AppendWords(w.compound_english, w.part_english);
  if (w.key_start >= 0) {
    // The key stands in the remaining word: the rest after the part is
    // the remaining word from further on.
    w.remaining_start = StretchFrom(w, w.key_start + w.last_split_point);
    w.key_start = w.remaining_start;
  } else {
    s.LookupKey = Mid(s.LookupKey, w.last_split_point + 1);
    SetRemaining(s, w, s.LookupKey);
  }
  if (auto act130205 = Rule(s, kUnknownWordProc, 130205, [&] { return Key(s, w) == u"vuoden"; })) {
    s.FoundFlag = 1;
    s.appendSlot(Words({w.compound_english, u"year"}));
    s.setGenitive(0, 1);
    s.CurrentClass = kClassNoun;
    return Finish::kHandled;
  }
  // A capitalised name in -la in the genitive.
  if (auto act130206 = Rule(s, kUnknownWordProc, 130206,
           [&] { return Key(s, w) == u"lan" && BeginsWithCapital(Typed(s)); })) {
    const std::u16string typed = Typed(s);
    s.FoundFlag = 1;
    s.appendSlot(Left(typed, Len(typed) - 1));
    s.setGenitive(0, 1);
    s.CurrentClass = kClassName;
    return Finish::kHandled;
  }
  const bool readable = !KeyUnreadable(s, w);
  if (readable) SettleKey(s, w);
  RestTrial rest(s, readable);
  LookRest(s, readable);
  if (Found(s) && s.CurrentClass == kClassVerb) rest.TakeBack();
  if (!Found(s)) {
    AnalyseRest(s, w, readable);
    if (Found(s) && s.CurrentClass == kClassVerb) rest.TakeBack();
    const std::optional<std::u16string> extra = ExtraModifierEnglish(s.Headword);
    if (auto act130208 = Rule(s, kUnknownWordProc, 130208, [&] { return Found(s) && extra.has_value(); })) {
      s.setSlot(0, *extra);
    }
  }
  if (auto act130209 = Rule(s, kUnknownWordProc, 130209, [&] { return Found(s) && s.Headword == u"henkinen"; })) {
    s.setSlot(0, u"person");
  }
  w.key_start = w.remaining_start;
  if (auto act130211 = Rule(s, kUnknownWordProc, 130211, [&] { return Found(s); })) {
    // "jätti" read as the past of "jättää" (leave) is "giant" in a compound.
    if (auto act130251 = Rule(s, kUnknownWordProc, 130251, [&] { return s.Headword == u"jättää"; })) {
      s.setSlot(0, u"giant");
      s.CurrentClass = kClassNoun;
      s.PendingWord.clear();
      s.VerbForm = 0;
      if (Key(s, w) == u"jätin") s.setGenitive(0, 1);
    }
    w.compound_english = Words({w.compound_english, s.slot(0)});
    s.TargetIndex = w.compound_slot;
    s.setSlot(0, w.compound_english);
    if (s.CurrentClass == 0) s.CurrentClass = kClassNoun;
    w.key_start = -1;
    s.LookupKey.clear();
    SetRemaining(s, w, {});
  } else {
    rest.TakeBack();
  }
  if (Len(Key(s, w)) < 3) return Found(s) ? Finish::kHandled : Finish::kLeave;
  return Finish::kGoOn;
}

// After a later pass that accepted nothing: the remaining word without a
// linking "n" or "in", then the remaining word whole (once per word).
// Answers as AfterAcceptedPart; its kGoOn leads to the closing rules.
Finish AfterEmptyPass(State& s, UnknownWordWork& w) {
  SettleAll(s, w);
  if (!w.saved_word.empty()) s.LookupKey = w.saved_word;
  w.split_bound = 0;
  if (StartsWith(s.LookupKey, u"n") && !Found(s)) w.split_bound = 1;
  if (StartsWith(s.LookupKey, u"in") && !Found(s)) w.split_bound = 2;
  if (auto act130103 = Rule(s, kUnknownWordProc, 130103, [&] { return w.split_bound > 0; })) {
    s.FoundFlag = 0;
    s.LookupKey = Mid(s.LookupKey, w.split_bound + 1);
    Trial rest(s);
    Look(s);
    if (Found(s) && s.CurrentClass == kClassVerb) TakeBack(rest);
    s.PumpEvents();
    if (!Found(s)) Analyse(s);
    if (Found(s)) {
      s.setSlot(0, Words({w.compound_english, s.slot(0)}));
      return Finish::kHandled;
    }
  }
  if (w.compound_done) return Finish::kGoOn;
  if (auto act130151 = Rule(s, kUnknownWordProc, 130151, [&] { return w.remaining_word == u"lan"; })) {
    s.PendingWord.clear();
    s.FoundFlag = 0;
    return Finish::kLeave;
  }
  s.LookupKey = w.remaining_word;
  Trial whole(s);
  Look(s);
  if (!Found(s)) Analyse(s);
  if (!Found(s)) return Finish::kGoOn;
  if (auto act130154 = Rule(s, kUnknownWordProc, 130154, [&] { return s.CurrentClass == kClassVerb; })) {
    TakeBack(whole);
    s.PendingWord.clear();
    return Finish::kLeave;
  }
  const RuleScope acts130155(s);
  Rule(s, kUnknownWordProc, 130155, [] { return true; });
  w.part_english = s.slot(0);
  s.TargetIndex -= 1;
  w.compound_done = true;
  return AfterAcceptedPart(s, w);
}

bool Passes(State& s, UnknownWordWork& w) {
  s.FoundFlag = 0;
  s.LookupKey = w.split_word;
  w.remaining_start = 0;
  w.remaining_break = LastPieceBreak(w.remaining_word);
  w.key_start = -1;
  w.saved_start = -1;
  // Only the dictionary can find a part, so no part longer than its longest
  // key is looked up: a long word costs time in proportion to its length,
  // not to its square. The candidate of the whole length is still tried, as
  // it leaves the state the next steps read, and so is a part typed with a
  // hyphen, which is taken without a lookup.
  while (true) {
    // Added: an interrupt stops a long word between two of its parts, which would otherwise go on for minutes ("talotalo…" typed as one 1.6 MB line).
    if (auto act90066 = Rule(s, kUnknownWordProc, 90066, [&] { return s.StopRequested > 0; })) {
      s.WordCutByInterrupt = true;
      return true;
    }
    w.part_english.clear();
    const long word_length = Len(Key(s, w));
    const long longest = LongestPart(s, w, word_length);
    const long last_break = RemainingBreak(w);
    for (long i = 2; i <= word_length; ++i) {
      if (longest > 0 && i > longest && i < word_length && Mid(Remaining(w), i, 1) != u"-") {
        // On to the next part that ends in a hyphen, or to the whole rest.
        // No hyphen after the remaining word's last hyphen or blank.
        const size_t hyphen =
            last_break < i ? std::u16string::npos : Remaining(w).find(u'-', static_cast<size_t>(i));
        i = hyphen == std::u16string::npos ? word_length - 1
                                           : std::min(static_cast<long>(hyphen), word_length - 1);
        continue;
      }
      if (const long remaining_length = Len(Remaining(w));
          i == word_length && Unreadable(w, remaining_length, last_break >= 0) && remaining_length == i) {
        // The whole rest is too long for any headword: nothing is found.
        s.FoundFlag = 0;
        w.key_start = w.remaining_start;
        continue;
      }
      const Finish pass = Candidate(s, w, i, word_length, last_break);
      if (pass == Finish::kHandled) return true;
      if (pass == Finish::kLeave) return true;
    }
    if (!w.part_english.empty()) {
      if (AfterAcceptedPart(s, w) != Finish::kGoOn) return true;
      // The rest goes through another pass until the compound is done.
      if (!w.compound_done) continue;
      return false;
    }
    return !w.compound_english.empty() && AfterEmptyPass(s, w) != Finish::kGoOn;
  }
}

}  // namespace

bool PartLoop(State& s, UnknownWordWork& w) {
  const bool ended = Passes(s, w);
  SettleAll(s, w);
  return ended;
}

}  // namespace kelvor::unknown
