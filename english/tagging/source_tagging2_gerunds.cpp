// Gerunds and their contexts: "when" with an -ing word as the Finnish -en
// form ("when singing" -> "laulaen"), a verb before a determiner, a noun or
// modifier after "'s", a verb after "saadakseen", "is being" + participle, a
// plural noun after a verb and a noun, and the -minen noun after a
// preposition with the case ending the preposition calls for.
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// Determiners after which the word before them is read as a verb.
constexpr char16_t kDeterminers[] = u" a an the some any my your our their his her its ";

// The "is" of "is being", kept for the participle that follows.
constexpr int kClassIsBeing = 37;

// The case ending that replaces "minen" in a verbal noun after an English
// preposition still standing in the output ("to" + "tekeminen" ->
// "tekemiseen"); the rows with a harmony vowel end in "a" or "ä" as the word
// does.
struct GerundEnding {
  std::u16string_view preposition;
  std::u16string_view ending;
  bool harmony;
};
constexpr GerundEnding kGerundEndings[] = {
    {u"to", u"miseen", false},  {u"at", u"misell", true}, {u"in", u"misess", true},
    {u"on", u"misell", true},   {u"by", u"misell", true}, {u"for", u"miseksi", false},
    {u"from", u"misest", true},
};

// The row of the preposition, or none.
const GerundEnding* GerundEndingAfter(std::u16string_view preposition) {
  for (const GerundEnding& row : kGerundEndings) {
    if (row.preposition == preposition) return &row;
  }
  return nullptr;
}

bool EndsInVerbalNoun(const State& s) { return EndsWith(s.slot(0), u"minen"); }

// The -minen noun of the word takes the preposition's case ending; the
// preposition gives up its slot.
bool GerundAfterPreposition(Tagging& t) {
  State& s = t.s;
  const GerundEnding* row = nullptr;
  const RuleScope acts607(s);
  if (!Rule(s, kProc, 607, [&] {
        row = GerundEndingAfter(s.slot(-1));
        return CodesEnd(s, u"90") && WordEnds(s, u"ing") && row != nullptr;
      }))
    return false;
  s.PossessiveBeforeFlag = 1;
  if (!LookUpPlainIf(s, EndsInVerbalNoun) && !LookUpAs(s, kAsNoun, Accept::kVerbalNoun))
    return false;
  std::u16string ending(row->ending);
  if (row->harmony) ending += HarmonyVowel(s.slot(0));
  s.setSlot(0, ReplaceAll(s.slot(0), u"minen", ending));
  s.setSlot(-2, u"");
  SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  s.CurrentClass = kClassFinnishPostposition;
  return t.End(Finish::kLeave);
}

}  // namespace

bool GerundRules(Tagging& t) {
  State& s = t.s;
  if (auto act601 = Rule(s, kProc, 601,
           [&] { return s.LookupKey == u"when" && Right(s.token(2), 3) == u"ing"; })) {
    s.LookupKey = Lower(s.token(2));
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlainIf(
            s, [](const State& st) { return EndingInList(u" aminen äminen ", st.slot(0), 6); })) {
      s.setSlot(0, ReplaceAll(s.slot(0), u"minen", u"en"));
      s.CurrentClass = kClassFinnishPostposition;
      t.answer = Finish::kLeave;
      s.SourceIndex += 2;
      return true;
    }
    s.LookupKey = t.SavedKey;
  }
  if (auto act602 = Rule(s, kProc, 602,
           [&] { return s.token(1) == u" " && InWordList(kDeterminers, s.token(2)); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kHandled);
  }
  if (auto act603 = Rule(s, kProc, 603, [&] { return s.SourceIndex > 2 && Right(s.token(-2), 2) == u"'s"; })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlainIf(s, [](const State& st) {
          return st.CurrentClass < kClassVerb || st.CurrentClass == kClassModifier;
        }))
      return t.End(Finish::kLeave);
  }
  if (auto act60302 = Rule(s, kProc, 60302, [&] { return s.SourceIndex > 2 && s.slot(-1) == u"saadakseen"; })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kLeave);
  }
  if (auto act604 = Rule(s, kProc, 604,
           [&] { return InWordList(u" am is are ", s.LookupKey) && s.token(2) == u"being"; })) {
    AppendWord(s, u"is", kClassIsBeing);
    return t.End(Finish::kHandled);
  }
  // "being" after that "is" gives no output: the participle after it is the
  // word.
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return CodesEnd(s, u"37") && s.LookupKey == u"being" && !s.token(2).empty();
      })) {
    s.SourceIndex += 2;
    s.LookupKey = Lower(s.token(0));
    t.SavedKey = s.LookupKey;
    t.answer = Finish::kGoOn;
  }
  if (auto act606 = Rule(s, kProc, 606, [&] { return CodesEnd(s, u"0301"); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun) || (WordEnds(s, u"s") && LookUpPlain(s, Accept::kNoun, 1))) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  return GerundAfterPreposition(t);
}

}  // namespace kelvor::entag
