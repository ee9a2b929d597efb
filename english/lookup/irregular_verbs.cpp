// Irregular English past forms and the verb fallback for an -ed word that
// the dictionary lacks.

#include <optional>

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "english/lookup/lookup_support.h"
#include "lexicon/form_readings.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/trial.h"

namespace kelvor {

namespace {

constexpr const char* kVerbProcedure = "LookUpEnglishVerb";

// A record of the irregular-verb list that holds a form: where the form was
// found and which form it is.
struct IrregularHit {
  long position = 0;  // of the "#" or "," before the form; 0 = not found
  int verb_form = 0;
};

long FindPastForm(const State& s, const std::u16string& key) {
  return key.empty() ? 0 : s.IrregularVerbList.FindPastForm(key);
}

long FindParticiple(const State& s, const std::u16string& key) {
  return key.empty() ? 0 : s.IrregularVerbList.FindParticiple(key);
}

// The base form of the record that contains position: the text between the
// "*" that opens the record and the "#" after it.
std::u16string BaseFormAt(const State& s, long position) {
  const std::u16string& list = s.IrregularVerbList;
  const size_t star = list.rfind(u'*', static_cast<size_t>(position - 1));
  if (star == std::u16string::npos) return std::u16string();
  const size_t hash = list.find(u'#', star);
  if (hash == std::u16string::npos) return std::u16string();
  return list.substr(star + 1, hash - star - 1);
}

bool IsVerbHit(const State& s) { return s.FoundFlag > 0 && s.CurrentClass == kClassVerb; }

// A hit whose entry has a verb reading, whichever reading the lookup chose
// ("hope" is a noun first, and a verb too).
bool HasVerbReading(const State& s) { return s.FoundFlag > 0 && Contains(s.EntryLine, u":3"); }

// A lookup whose hit the verb fallback may refuse. Dictionary lookups alone
// are tried, so the word as typed (a long hyphenated word whose part this
// is, say) is not copied for each.
class VerbLookupCandidate {
 public:
  explicit VerbLookupCandidate(State& s) : s_(s), trial_(s, Trial::LookupsOnly{}) {}
  // Looks the key up with the cut and the ending.
  void LookUp(int cut, const std::u16string& ending) { LookUpWord(s_, cut, ending); }
  // Gives back a hit that is not a verb.
  void UndoUnlessVerb() {
    if (s_.FoundFlag > 0 && !IsVerbHit(s_)) trial_.Undo();
  }
  // Gives back a hit whose entry has no verb reading.
  void UndoUnlessVerbEntry() {
    if (s_.FoundFlag > 0 && !IsVerbHit(s_) && !HasVerbReading(s_)) trial_.Undo();
  }

 private:
  State& s_;
  Trial trial_;
};

// The closing step of a found verb: class 3, the headword cut off the
// entry line, and the slot the lookup appended holding the translation of
// the entry's verb reading.
void VerbTail(State& s) {
  // The entry lines describe the lookup's hit only when it came from the
  // dictionary; a user-database hit keeps the translation it appended.
  const long saved_head = Find(s.SavedEntryLine, u";");
  const bool dictionary_hit =
      saved_head > 0 && Left(s.SavedEntryLine, saved_head - 1) == s.Headword;
  s.FoundFlag = 1;
  s.CurrentClass = kClassVerb;
  if (!Contains(s.EntryLine, u";")) s.EntryLine = s.LookupKey + u";" + s.EntryLine;
  const long semicolon = Find(s.EntryLine, u";");
  s.Headword = Left(s.EntryLine, semicolon - 1);
  s.EntryLine = Mid(s.EntryLine, semicolon + 1);
  if (!dictionary_hit) return;
  // The lookup may have chosen another reading of the entry; the word is a
  // verb, so the entry's first verb reading gives the translation.
  std::u16string readings = s.EntryReadings;
  if (const long verb = Find(s.EntryLine, u":3"); verb > 0) {
    const long previous = FindLast(Left(s.EntryLine, verb - 1), u":");
    readings = previous > 0 ? Mid(s.EntryLine, previous + 2) : s.EntryLine;
  }
  if (auto translation = FirstReadingTranslation(s, readings)) s.setSlot(0, *translation);
}

}  // namespace

void LemmatiseIrregularVerb(State& s, int& ResultVerbForm) {
  const long past = FindPastForm(s, s.LookupKey);
  const long participle = FindParticiple(s, s.LookupKey);
  if (past > 0) {
    s.VerbForm = kPastTenseForm;
    s.IrregularFormKind = 1;
  }
  if (participle > 0) {
    s.VerbForm = kPastParticipleForm;
    s.IrregularFormKind = 2;
  }
  if (past == 0 && participle == 0) return;
  const std::u16string base = BaseFormAt(s, participle > 0 ? participle : past);
  if (base.empty()) return;
  ResultVerbForm = s.VerbForm;
  s.LookupKey = base;
}

void LookUpEnglishVerb(State& s) {
  if (s.FoundFlag == 0) {
    VerbLookupCandidate whole(s);
    whole.LookUp(0, u"");
    whole.UndoUnlessVerb();
  }
  if (s.FoundFlag > 0) return;
  if (auto act3 = Rule(s, kVerbProcedure, 3, [&] { return CodesEnd(s, u"05"); })) return;
  if (auto act4 = Rule(s, kVerbProcedure, 4,
           [&] { return CodesEnd(s, u"90") || CodesEnd(s, u"91"); })) {
    return;
  }
  if (auto act5 = Rule(s, kVerbProcedure, 5, [&] {
        return s.SourceIndex > 2 && Contains(SourceWordAt(s, s.SourceIndex - 2), u"'");
      })) {
    return;
  }

  s.FoundFlag = 0;
  const int caller_verb_form = s.VerbForm;
  s.VerbForm = 0;
  const std::u16string key = s.LookupKey;
  if (Len(key) < 3) return;

  // Irregular verbs: the past form wins over the participle.
  IrregularHit irregular;
  if (const long past = FindPastForm(s, key); past > 0) {
    irregular = {past, kPastTenseForm};
  } else if (const long participle = FindParticiple(s, key); participle > 0) {
    irregular = {participle, kPastParticipleForm};
  }
  if (auto act8 = Rule(s, kVerbProcedure, 8, [&] { return irregular.position > 0; })) {
    s.VerbForm = irregular.verb_form;
    s.LookupKey = BaseFormAt(s, irregular.position);
    Trial base(s);
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0) return VerbTail(s);
    // The base form is not in the dictionary: nothing was appended, so
    // there is no slot to complete; the word is left as it came.
    base.Undo();
    s.LookupKey = key;
    s.VerbForm = caller_verb_form;
    return;
  }

  s.PossessiveBeforeFlag = 0;
  s.VerbForm = caller_verb_form;

  // After "not" the whole word is taken when its entry has a verb reading.
  if (s.SourceIndex > 2) {
    Trial after_not(s);
    if (auto act10 = Rule(s, kVerbProcedure, 10, [&] { return SourceWordAt(s, s.SourceIndex - 2) == u"not"; })) {
      LookUpWord(s, 0, u"");
    }
    if (s.FoundFlag > 0 && !Contains(s.EntryLine, u":3")) after_not.Undo();
    if (s.FoundFlag > 0) return VerbTail(s);
  }

  // The ending rules; a hit whose entry has a verb reading is taken as that
  // verb, any other hit stops them and is given back afterwards.
  // The past ending, the letters cut and the letters put back.
  static constexpr ReplacementRow kEndingRules[] = {
      {1001101, u"d", 1, u""}, {1001102, u"ed", 2, u""}, {1001103, u"ied", 3, u"y"}, {1001104, u"ed", 3, u""}};
  std::optional<VerbLookupCandidate> kept;
  if (RunRuleRows(
          s, kVerbProcedure, kEndingRules,
          [&](const ReplacementRow& row) {
            return s.FoundFlag == 0 && EndsWith(key, row.looks_for);
          },
          [&](const ReplacementRow& row) {
            kept.emplace(s);
            kept->LookUp(static_cast<int>(row.number), std::u16string(row.writes));
            if (!IsVerbHit(s) && !HasVerbReading(s)) return false;
            s.VerbForm = kPastTenseForm;
            s.LookupKey = WithoutLast(key, row.number, row.writes);
            if (!IsVerbHit(s)) VerbTail(s);
            return true;
          }))
    return;
  if (kept) kept->UndoUnlessVerb();

  // Cut off four letters, then the whole word, then two letters.
  std::u16string stem;
  if (Len(key) > 6) {
    VerbLookupCandidate four(s);
    four.LookUp(4, u"");
    four.UndoUnlessVerbEntry();
    if (s.FoundFlag > 0) stem = WithoutLast(key, 4);
  }
  std::optional<VerbLookupCandidate> whole;
  if (s.FoundFlag == 0) {
    whole.emplace(s);
    whole->LookUp(0, u"");
    if (s.FoundFlag > 0) stem = key;
  }
  if (s.FoundFlag == 0) {
    whole->LookUp(2, u"");
    if (s.FoundFlag > 0) stem = WithoutLast(key, 2);
  }
  if (auto act16 = Rule(s, kVerbProcedure, 16,
           [&] { return s.FoundFlag > 0 && Contains(s.EntryLine, u":3"); })) {
    s.LookupKey = stem;
    s.setToken(0, s.LookupKey);
    return VerbTail(s);
  }
  if (whole) whole->UndoUnlessVerb();

  // The silent "e" and the "y" that "-ied" replaced.
  for (const char16_t* added : {u"e", u"y"}) {
    if (s.FoundFlag > 0) break;
    VerbLookupCandidate candidate(s);
    candidate.LookUp(3, added);
    candidate.UndoUnlessVerbEntry();
    if (auto rule_act = Rule(s, kVerbProcedure, added[0] == u'e' ? 18 : 19,
             [&] { return s.FoundFlag > 0 && Contains(s.EntryLine, u":3"); })) {
      s.LookupKey = WithoutLast(key, 3, added);
      s.setToken(0, s.LookupKey);
      return VerbTail(s);
    }
  }
}

}  // namespace kelvor
