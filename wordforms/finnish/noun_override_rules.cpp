// The noun override rules of the paradigm generator: one ordered list, run
// after the table row for every noun. Each rule that holds overwrites some
// slots and the list goes on, so a later rule wins slot by slot. A rule's
// endings replace a fixed number of final letters, which need not be the cut
// count of the table row in force: they are moved onto it (a longer cut in
// force takes the letters between the two cuts in front of the rule's
// endings; a longer cut of the rule raises the cut count and moves the
// endings already stored).
#include <algorithm>
#include <string>

#include "core/ustr.h"
#include "state/rule.h"
#include "wordforms/finnish/noun_override_table.h"
#include "wordforms/finnish/paradigm_call.h"

namespace kelvor::paradigm {

namespace {

// `lower` is the word lower-cased (the rules do not change the word).
bool Holds(const ParadigmCall& c, const std::u16string& lower, const NounOverrideRule& r) {
  if ((r.flags & kIfNotFound) && c.found != 0) return false;
  if (r.action == kRepairNen && c.repaired) return false;
  switch (r.test) {
    case WordTest::kEnds:
      return EndsWith(c.word, r.key) || (!r.key2.empty() && EndsWith(c.word, r.key2));
    case WordTest::kWordIs:
      return c.word == r.key;
    case WordTest::kLowerWordIs:
      return lower == r.key;
  }
  return false;
}

// Stores endings written to replace `written_for` final letters.
void Store(ParadigmCall& c, int written_for, const std::u16string_view (&endings)[9]) {
  State& s = c.s;
  const int in_force = s.CutCount;
  const long length = Len(c.word);
  std::u16string prefix;
  if (written_for > 0 && written_for != in_force) {
    if (length >= std::max(written_for, in_force)) {
      if (written_for < in_force) {
        prefix = c.word.substr(static_cast<size_t>(length - in_force),
                               static_cast<size_t>(in_force - written_for));
      } else {
        const std::u16string extra = c.word.substr(static_cast<size_t>(length - written_for),
                                                   static_cast<size_t>(written_for - in_force));
        for (int k = 1; k <= 9; ++k) {
          if (!Ending(c, k).empty()) Ending(c, k).insert(0, extra);
        }
        s.CutCount = written_for;
      }
    } else {
      s.CutCount = written_for;  // too short a word gets no forms either way
    }
  }
  for (int k = 1; k <= 9; ++k) {
    if (!endings[k - 1].empty()) Ending(c, k) = prefix + std::u16string(endings[k - 1]);
  }
}

// The last letter of slots 4 and 7 follows the vowels of `letters`; a front
// vowel wins over a back one.
void RepairPartitiveVowels(ParadigmCall& c, std::u16string_view letters) {
  std::u16string vowel;
  if (letters.find_first_of(u"aou") != std::u16string_view::npos) vowel = u"a";
  if (letters.find_first_of(u"äöy") != std::u16string_view::npos) vowel = u"ä";
  c.repaired = true;
  if (vowel.empty()) return;
  for (int k : {4, 7}) {
    std::u16string& e = Ending(c, k);
    if (!e.empty()) e.back() = vowel[0];
  }
}

// The letters of the word that stand before its last `back` letters, at most
// `count` of them.
std::u16string_view LettersBefore(const std::u16string& word, size_t back, size_t count) {
  if (word.size() <= back) return {};
  const size_t end = word.size() - back;
  const size_t start = end > count ? end - count : 0;
  return std::u16string_view(word).substr(start, end - start);
}

void Apply(ParadigmCall& c, const NounOverrideRule& r) {
  switch (r.action) {
    case RuleAction::kStore:
      Store(c, r.cut, r.endings);
      break;
    case RuleAction::kHarmony: {
      const bool back = HasBackVowel(c.word);
      const std::u16string_view endings[9] = {
          u"", u"", u"", back ? u"sia" : u"siä", u"", u"", back ? u"sta" : u"stä"};
      Store(c, r.cut, endings);
      break;
    }
    case RuleAction::kFirstA:
      for (int k = 1; k <= 9; ++k) {
        std::u16string& e = Ending(c, k);
        const size_t at = e.find(u'ä');
        if (at != std::u16string::npos) e[at] = u'a';
      }
      break;
    case RuleAction::kMpiStems: {
      const std::u16string genitive = Ending(c, 1);
      if (genitive.size() < 2) break;
      const std::u16string stem = genitive.substr(0, genitive.size() - 2);
      Ending(c, 5) = stem + u"a";
      Ending(c, 6) = stem + u"i";
      Ending(c, 9) = stem + u"piin";
      break;
    }
    case RuleAction::kDanStem: {
      std::u16string& stem = Ending(c, 5);
      if (EndsWith(Ending(c, 1), u"dan") && stem.size() >= 2) stem[stem.size() - 2] = u'd';
      break;
    }
    case RuleAction::kRepairLinen:
      RepairPartitiveVowels(c, LettersBefore(c.word, 5, 3));
      break;
    case RuleAction::kRepairNen:
      RepairPartitiveVowels(c, LettersBefore(c.word, 3, 4));
      break;
  }
  if (r.flags & kMarkFound) c.found = 1;
}

}  // namespace

void NounOverrideRules(ParadigmCall& c) {
  const std::u16string lower = Lower(c.word);
  for (const NounOverrideRule& r : kNounOverrideRules) {
    if (auto rule_act = Rule(c.s, kProc, r.rule, [&] { return Holds(c, lower, r); })) Apply(c, r);
  }
}

}  // namespace kelvor::paradigm
