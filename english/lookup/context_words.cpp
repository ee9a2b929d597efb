// English words looked up in the light of their neighbours: the possessive
// determiners, the conjunctions "and" and "or", capitalised names, and the
// reading chosen after a determiner, a modifier, an auxiliary or "to".

#include <optional>

#include "english/lookup/hyphenated.h"
#include "english/lookup/lookup_support.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

namespace {

constexpr const char* kProcedure = "TranslateEnglishPronoun";
constexpr int kClassPossessiveDeterminer = 98;

struct PossessiveDeterminer {
  const char16_t* english;
  const char16_t* finnish;
};
constexpr PossessiveDeterminer kDeterminers[] = {
    {u"my", u"minun"},  {u"your", u"sinun"}, {u"our", u"meidän"}, {u"their", u"heidän"},
    {u"his", u"hänen"}, {u"her", u"hänen"},  {u"its", u"sen"},
};

// Words after an -ing form that make it a verb, compared as typed.
constexpr char16_t kSubjectWords[] = u" I you we they he she it a an the more many much ";
constexpr char16_t kAuxiliaries[] = u" is are was were be been has have had ";
constexpr char16_t kArticles[] = u" a an the ";

// The lookups of one call. A candidate is tried so that a rule can drop it
// without a trace; a whole-word hit that a rule keeps while the list goes on
// is dropped before the next lookup, so the word never gets two slots.
class Candidates {
 public:
  explicit Candidates(State& s) : s_(s) {}
  void LookUp(int strip_count) {
    Drop();
    trial_.emplace(s_);
    LookUpWord(s_, strip_count, u"");
  }
  void Drop() {
    if (trial_ && s_.FoundFlag > 0) trial_->Undo();
    trial_.reset();
  }
  bool Found() const { return s_.FoundFlag > 0; }
  bool VerbHit() const { return Found() && s_.CurrentClass == kClassVerb; }
  void KeepOnlyVerb() {
    if (Found() && !VerbHit()) Drop();
  }

 private:
  State& s_;
  std::optional<Trial> trial_;
};

// "xx" stands for a typed "s'" in the source tokens.
bool PluralPossessive(std::u16string_view key) {
  return EndsWith(key, u"s'") || EndsWith(key, u"xx");
}

// A plural possessive as typed: the "xx" that stands for its "s'" given back.
std::u16string TypedPluralPossessive(std::u16string word) {
  return EndsWith(word, u"xx") ? WithoutLast(word, 2, u"s'") : word;
}

// Only a noun reading of the word is kept (the caller's closing part ends
// it), or the plural of a noun (complete).
Finish NounStep(State& s, Candidates& c) {
  s.PossessiveBeforeFlag = 1;
  c.LookUp(0);
  if (c.Found() && s.CurrentClass > kClassName) c.Drop();
  if (c.Found()) return Finish::kHandled;
  if (EndsWith(s.LookupKey, u"s")) {
    c.LookUp(1);
    if (c.Found()) {
      s.PluralFlag = 1;
      return Finish::kLeave;
    }
  }
  return Finish::kGoOn;
}

// An -ing form read as a verb.
Finish IngVerb(State& s, Candidates& c) {
  s.PossessiveBeforeFlag = 0;
  c.LookUp(3);
  c.KeepOnlyVerb();
  if (!c.Found()) return Finish::kGoOn;
  s.PluralFlag = 1;
  return Finish::kHandled;
}

}  // namespace

Finish TranslateEnglishPronoun(State& s) {
  Candidates c(s);

  if (auto act1 = Rule(s, kProcedure, 1,
           [&] { return s.CodeString == u"0301" && s.sentenceIsQuestion(); })) {
    s.PossessiveBeforeFlag = 0;
    c.LookUp(0);
    // A verb reading is kept, and the caller's own rules go on with it.
    if (c.VerbHit()) return Finish::kGoOn;
    c.Drop();
  }

  for (const char16_t* conjunction : {u"and", u"or"}) {
    if (auto act2 = Rule(s, kProcedure, 2, [&] {
          // The word after the conjunction must stand in the sentence.
          return s.LookupKey == conjunction && !s.token(2).empty();
        })) {
      s.SourceIndex += 2;
      s.LookupKey = Lower(SourceWordAt(s, s.SourceIndex));
    }
  }

  for (const PossessiveDeterminer& d : kDeterminers) {
    const RuleAct act3 = Rule(s, kProcedure, 3, [&] { return s.LookupKey == d.english; });
    if (!act3) continue;
    s.FoundFlag = 1;
    s.appendSlot(d.finnish);
    s.CurrentClass = kClassPossessiveDeterminer;
    return Finish::kHandled;
  }

  if (auto act4 = Rule(s, kProcedure, 4, [&] { return CodesEnd(s, u"01") && s.PreviousPluralFlag == 0; })) {
    s.PossessiveBeforeFlag = 1;
    c.LookUp(0);
    if (c.Found()) {
      return Finish::kHandled;
    }
  }

  if (auto act5 = Rule(s, kProcedure, 5, [&] { return PluralPossessive(s.LookupKey); })) {
    c.LookUp(2);
    if (c.Found()) {
      // Departs from 5, which writes the typed word as a slot of its own: the
      // noun's translation stands alone, a plural genitive, as "'s" leaves a
      // singular one ("The boys' dog is barking." gave "Boys' koira
      // haukkuu.", now "Poikien koira haukkuu.").
      if (auto act90001 = Rule(s, kProcedure, 90001, [&] { return IsNounClass(s.CurrentClass); })) {
        // The owner as typed, from the source token: the current token can
        // still hold a word joined before it ("(The boys' dog").
        const std::u16string owner = TypedPluralPossessive(SourceWordAt(s, s.SourceIndex));
        s.PluralFlag = 1;
        s.setGenitive(0, 1);
        SetMarkAt(s, s.TargetIndex, kMarkGenitive);
        s.setTypedWord(owner);
        s.setToken(0, owner);
        return Finish::kLeave;
      }
      s.appendSlot(TypedPluralPossessive(s.CurrentToken));
      SetMarkAt(s, s.TargetIndex, kMarkGenitive);
      return Finish::kLeave;
    }
  }

  if (auto act6 = Rule(s, kProcedure, 6,
           [&] { return EndsWith(s.LookupKey, u"ing") && CodesEnd(s, u"03"); })) {
    if (const Finish said = IngVerb(s, c); said != Finish::kGoOn) return said;
  }
  if (auto act7 = Rule(s, kProcedure, 7, [&] {
        return EndsWith(s.LookupKey, u"ing") && InWordList(kSubjectWords, s.token(2));
      })) {
    if (const Finish said = IngVerb(s, c); said != Finish::kGoOn) return said;
  }

  const std::u16string typed = SourceWordAt(s, s.SourceIndex);
  if (auto act8 = Rule(s, kProcedure, 8, [&] { return BeginsWithCapital(typed) && s.TargetIndex > 1; })) {
    s.PossessiveBeforeFlag = 1;
    c.LookUp(0);
    if (!c.Found()) {
      // Kept as typed, the word stands as a name: its class is a name's,
      // not whatever the failed lookup left.
      s.FoundFlag = 1;
      s.appendSlot(typed);
      s.CurrentClass = kClassName;
    }
    return Finish::kHandled;
  }

  if (auto act9 = Rule(s, kProcedure, 9, [&] { return InWordList(kAuxiliaries, s.token(2)); })) {
    s.PossessiveBeforeFlag = 1;
    c.LookUp(0);
    if (!c.Found() && EndsWith(s.LookupKey, u"s")) {
      c.LookUp(1);
      if (c.Found()) {
        s.PluralFlag = 1;
        return Finish::kLeave;
      }
    }
  }

  if (auto act10 = Rule(s, kProcedure, 10, [&] { return CodesEnd(s, u"05"); })) {
    if (EndsWith(s.slotAt(s.TargetIndex - 1), u"sti")) {
      s.PossessiveBeforeFlag = 0;
      c.LookUp(0);
      c.KeepOnlyVerb();
    }
    if (c.Found()) {
      return Finish::kHandled;
    }
  }

  if (auto act11 = Rule(s, kProcedure, 11, [&] { return InWordList(kArticles, s.token(2)); })) {
    s.PossessiveBeforeFlag = 0;
    c.LookUp(0);
    c.KeepOnlyVerb();
    if (c.Found()) {
      return Finish::kHandled;
    }
  }

  const std::u16string& verbs = s.IrregularVerbList;
  long form = s.LookupKey.empty() ? 0 : s.IrregularVerbList.FindPastForm(s.LookupKey);
  if (form == 0 && !s.LookupKey.empty()) form = s.IrregularVerbList.FindParticiple(s.LookupKey);
  const long record = form > 0 ? FindLast(Left(verbs, form), u"*") : 0;
  if (auto act12 = Rule(s, kProcedure, 12, [&] { return record > 0; })) {
    s.LookupKey = Mid(verbs, record + 1, Find(verbs, u"#", record) - record - 1);
    s.setToken(0, s.LookupKey);
    s.VerbForm = 1;
    s.PossessiveBeforeFlag = 0;
    c.LookUp(0);
    c.KeepOnlyVerb();
    if (c.Found()) {
      return Finish::kHandled;
    }
  }

  if (auto act13 = Rule(s, kProcedure, 13,
           [&] { return CodesEnd(s, u"6101") && s.token(1) != u" "; })) {
    if (const Finish said = NounStep(s, c); said != Finish::kGoOn) return said;
  }
  if (auto act14 = Rule(s, kProcedure, 14, [&] { return CodesEnd(s, u"98"); })) {
    if (const Finish said = NounStep(s, c); said != Finish::kGoOn) return said;
  }
  if (auto act15 = Rule(s, kProcedure, 15, [&] { return CodesEnd(s, u"05"); })) {
    if (const Finish said = NounStep(s, c); said != Finish::kGoOn) return said;
  }

  if (!CodesEnd(s, u"90")) return Finish::kGoOn;
  if (auto act16 = Rule(s, kProcedure, 16, [&] { return s.token(-2) == u"to"; })) {
    s.PossessiveBeforeFlag = 0;
    c.LookUp(0);
    if (c.VerbHit()) {
      return Finish::kHandled;
    }
    c.Drop();
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
