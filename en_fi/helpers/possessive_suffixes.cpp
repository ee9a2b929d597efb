// Possession on Finnish nouns: the possessive suffix a possessive determiner
// calls for, the genitive before a postposition, a possessed noun in the case
// of an English preposition, and the genitive pronouns.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "english/lookup/lookup_helpers.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

using namespace enfi;

namespace {

constexpr const char* kSuffixProc = "AttachPossessiveSuffix";
constexpr const char* kPossessedProc = "InflectPossessedNoun";
constexpr const char* kSuffixToNounProc = "AttachPossessiveSuffixToNoun";

// Whether the words `head` before the owned noun keep their form: a source
// word of theirs is a possessor with "'s", or one of them is its source word
// copied (a name, an unknown word: "his Aberdeen side"), no modifier in the
// genitive. The current word's source word two back is the noun.
bool OwnerHeadKeepsItsForm(const State& s, std::u16string_view head) {
  const int words = static_cast<int>(std::count(head.begin(), head.end(), u' '));
  size_t start = 0;
  for (int k = words; k >= 1; --k) {
    const size_t end = head.find(u' ', start);
    const std::u16string& source = s.token(-2 - 2 * k);
    if (EndsWith(source, u"'s") || Lower(head.substr(start, end - start)) == Lower(source)) return true;
    start = end + 1;
  }
  return false;
}

// Whose a determiner says the thing is; the third person's suffix depends
// on the caller.
enum class Owner { kFirst, kSecond, kFirstPlural, kThird };

struct DeterminerRow {
  std::u16string_view words;  // blank-framed list
  Owner owner;
  std::u16string_view genitive;
};

constexpr DeterminerRow kDeterminers[] = {
    {u" my minun ", Owner::kFirst, u"minun"},
    {u" your sinun ", Owner::kSecond, u"sinun"},
    {u" our meidän ", Owner::kFirstPlural, u"meidän"},
    {u" their heidän ", Owner::kThird, u"heidän"},
    {u" his her hänen ", Owner::kThird, u"hänen"},
    {u" its sen ", Owner::kThird, u"sen"},
};

const DeterminerRow* DeterminerOf(std::u16string_view word) {
  for (const DeterminerRow& row : kDeterminers)
    if (IsEntryOf(row.words, word)) return &row;
  return nullptr;
}

// The suffix of an owner, with `third` for the third person.
std::u16string SuffixOf(Owner owner, std::u16string_view third) {
  switch (owner) {
    case Owner::kFirst:
      return u"ni";
    case Owner::kSecond:
      return u"si";
    case Owner::kFirstPlural:
      return u"mme";
    case Owner::kThird:
      return std::u16string(third);
  }
  return {};
}

// The English determiners after which a noun takes the suffix.
struct EnglishDeterminerRow {
  std::u16string_view determiner;
  Owner owner;
};
constexpr EnglishDeterminerRow kEnglishDeterminers[] = {
    {u"my", Owner::kFirst},    {u"your", Owner::kSecond}, {u"our", Owner::kFirstPlural},
    {u"their", Owner::kThird}, {u"his", Owner::kThird},   {u"her", Owner::kThird},
    {u"its", Owner::kThird},
};

// The possessive suffix of the determiner in `determiner_slot` for the noun
// whose paradigm was built last, into AffixText; a word that is no
// determiner leaves AffixText as it was.
void ChooseAffix(State& s, int determiner_slot, std::u16string_view noun) {
  const std::u16string determiner = Lower(s.slotAt(determiner_slot));
  for (const EnglishDeterminerRow& row : kEnglishDeterminers) {
    if (determiner != row.determiner) continue;
    s.AffixText = SuffixOf(row.owner, Harmonised(u"nsa", noun));
  }
}

// The English subject pronouns and their genitives.
constexpr std::pair<std::u16string_view, std::u16string_view> kGenitivePronouns[] = {
    {u"i", u"minun"},  {u"you", u"sinun"}, {u"we", u"meidän"}, {u"they", u"heidän"},
    {u"he", u"hänen"}, {u"she", u"hänen"}, {u"it", u"sen"},
};

// The English possessive determiners as Finnish genitive pronouns.
constexpr std::pair<std::u16string_view, std::u16string_view> kPossessiveDeterminers[] = {
    {u"my", u"minun"},  {u"your", u"sinun"}, {u"our", u"meidän"}, {u"their", u"heidän"},
    {u"his", u"hänen"}, {u"her", u"hänen"},  {u"its", u"sen"},
};

// The genitive pronoun of a possessive determiner (any case of its letters);
// another word comes back lower-cased.
std::u16string DeterminerGenitive(std::u16string_view word) {
  std::u16string pronoun = Lower(word);
  for (const auto& [determiner, genitive] : kPossessiveDeterminers)
    if (pronoun == determiner) return std::u16string(genitive);
  return pronoun;
}

// The determiner before the current word comes right after a verb, or after
// the subject that follows the verb of a do-question ("lähetitkö", "antoiko
// hän").
bool GivenToAfterVerb(const State& s) {
  return CodesEnd(s, u"0398") || ((CodesEnd(s, u"038898") || CodesEnd(s, u"032998")) &&
                                   IsEntryOf(u" ko kö ", Right(s.slot(-6), 2)));
}

}  // namespace

namespace {

// The sentence opens with a noun phrase ("My brother", "The children", a
// given name), which is the subject of its first clause, and the third-person determiner
// at source word `determiner` comes later in that clause, after the verb.
// Its number (the word after the opening determiner) must fit: "his", "her"
// and "its" a singular owner, "their" a plural one; so must a noun's sex.
bool OwnerIsOpeningNounSubject(const State& s, int determiner, bool plural_owner) {
  // The sentence opens with a determiner and its noun, or with a given name.
  const std::u16string first = Lower(s.tokenAt(1));
  const bool male_name =
      IsEntryOf(s.MaleFirstNames, first) || IsEntryOf(s.EnglishMaleFirstNames, first);
  const bool female_name =
      IsEntryOf(s.FemaleFirstNames, first) || IsEntryOf(s.EnglishFemaleFirstNames, first);
  const bool name = BeginsWithCapital(s.tokenAt(1)) && (male_name || female_name);
  if (determiner < 5 ||
      !(name || IsEntryOf(u" the a an my your our his her its their this that these those ", first)))
    return false;
  const int head_word = name ? 1 : 3;
  // A preposition after its first noun: the determiner may stand in the
  // subject's own phrase ("A pass in his own in-goal led to a try").
  if (IsEntryOf(u" in on at of with from for to by about under over into near ",
                LowerCased(s.tokenAt(head_word + 2))))
    return false;
  // A separator other than a blank or a word that opens another clause
  // between them: the determiner may belong to another subject.
  for (int i = 2; i < determiner; ++i) {
    const std::u16string& token = s.tokenAt(i);
    if (i % 2 == 0 ? token != u" "
                   : IsEntryOf(u" and or but that which who whose when because if while ",
                               LowerCased(token)))
      return false;
  }
  const std::u16string head = Lower(s.tokenAt(head_word));
  const bool plural =
      !name && (IsEntryOf(u" these those ", first) ||
                IsEntryOf(u" children people men women feet teeth mice geese ", head) ||
                ReadsAsPluralInS(head));
  // A noun or name of a woman or a man owns no "his" or "her" of the other
  // ("The girl found his ball": someone else's).
  const bool female = name ? female_name && !male_name
                           : IsEntryOf(u" woman girl mother sister daughter wife aunt grandmother"
                                       u" lady girlfriend niece ",
                                       head);
  const bool male = name ? male_name && !female_name
                         : IsEntryOf(u" man boy father brother son husband uncle grandfather"
                                     u" gentleman boyfriend nephew ",
                                     head);
  const std::u16string owner = Lower(s.tokenAt(determiner));
  if ((owner == u"his" && female) || (owner == u"her" && male)) return false;
  return plural == plural_owner;
}

}  // namespace

bool OwnerIsThirdPersonSubject(const State& s, int slot) {
  // The determiner, English or already Finnish, and the subjects it fits.
  static constexpr std::pair<std::u16string_view, std::u16string_view> kOwners[] = {
      {u"his", u" he "},      {u"her", u" she "}, {u"their", u" they "}, {u"its", u" "},
      {u"h\u00e4nen", u" he she "}, {u"heid\u00e4n", u" they "}};
  const std::u16string determiner = Lower(s.slotAt(slot));
  std::u16string_view subjects;
  for (const auto& [owner, pronouns] : kOwners)
    if (determiner == owner) subjects = pronouns;
  if (subjects.empty()) return false;
  int determiner_word = 0;
  for (int i = s.SourceIndex - 2; i >= 1; i -= 2) {
    const std::u16string word = Lower(s.tokenAt(i));
    if (IsEntryOf(u" i you we they he she ", word)) return IsEntryOf(subjects, word);
    if (determiner_word == 0 && IsEntryOf(u" his her its their ", word)) determiner_word = i;
  }
  // No subject pronoun before it: a noun subject that opens the sentence
  // owns it as well ("My brother lost his keys": "Veljeni hukkasi
  // avaimensa").
  return OwnerIsOpeningNounSubject(s, determiner_word, subjects == u" they ");
}

// A form of "have" in `forms` as the word of possession: not before a
// participle ("has eaten", "has been") nor a negation.
bool OwnerBeforeHave(const State& s, std::u16string_view forms) {
  if (!IsEntryOf(forms, LowerCased(s.token(0)))) return false;
  const std::u16string next = Lower(s.token(2));
  return !next.empty() && !EndsWith(next, u"ed") && !IsEntryOf(u" not no never been got ", next) &&
         s.IrregularVerbList.FindParticiple(next) == 0;
}

Finish AttachPossessiveSuffix(State& s) {
  const int t = s.TargetIndex;
  CapitaliseLikeTyped(s);
  // Only the endings are wanted: the slot keeps its text.
  const std::u16string noun = s.slot(0);
  ParadigmOfSlot(s, kParadigmNoun, t);
  s.setSlot(0, noun);
  const RuleScope acts90501(s);
  // Added: a noun that a number above one counts before the postposition
  // is in the genitive singular ("kolmen kissan kanssa"); its own number
  // gave the genitive plural ("kolmen kissojen kanssa").
  const bool counted = Rule(s, kSuffixProc, 90501, [&] {
    return CodesEnd(s, u"6101") && s.PluralFlag > 0 &&
           (InWordList(s.NumberWords, LowerCased(s.token(-2))) || NumericValue(s.token(-2)) > 1);
  });
  std::u16string genitive = SlotStem(s, t) + EndingOf(s, counted ? 1 : s.PluralFlag + 1);
  // Added: a word shorter than the letters its endings replace keeps its
  // text, as a slot's form does: a number in digits, whose endings are the
  // number itself ("He returned after 3 days." gave "33 päivän jälkeen").
  if (auto act90701 = Rule(s, kSuffixProc, 90701, [&] { return SlotKeepsItsText(s, t); }))
    genitive = s.slotAt(t);
  // The possessed noun with its suffix: in the nominative on the strong
  // singular stem in both numbers ("äitinsä", "kollegansa"); before a
  // postposition the plural is a genitive ("kissojeni kanssa").
  const auto possessive = [&](std::u16string_view suffix, bool before_postposition) {
    const std::u16string& plural_genitive = EndingOf(s, 2);
    if (before_postposition && s.PluralFlag > 0 && EndsWith(plural_genitive, u"n"))
      return SlotStem(s, t) + Left(plural_genitive, Len(plural_genitive) - 1) +
             std::u16string(suffix);
    return SlotStem(s, t) + EndingOf(s, kStrongSingularSlot) + std::u16string(suffix);
  };
  // The third person's suffix in the noun's vowel harmony ("talonsa",
  // "kynänsä").
  const auto suffix_of = [&](int slot) {
    const DeterminerRow* row = DeterminerOf(s.slotAt(slot));
    return row ? SuffixOf(row->owner, Harmonised(u"nsa", noun)) : std::u16string();
  };
  const int d = CodesEnd(s, u"98")                                   ? 2
                : (CodesEnd(s, u"9805") || CodesEnd(s, u"9801")) ? 4
                                                                         : 0;
  const int postposition = (CodesEnd(s, u"619805") || CodesEnd(s, u"619801")) ? t - 6 : 0;

  Finish said = Finish::kGoOn;
  if (auto act1 = Rule(s, kSuffixProc, 1,
           [&] { return CodesEnd(s, u"6101") && IsEntryOf(u" a an the ", s.token(2)); })) {
    s.setSlotAt(t - 4, s.slotAt(t - 2) + u" " + genitive + u" " + s.slotAt(t - 4));
    s.TargetIndex = t - 4;
    ReplaceLastCodes(s, 4, kCodeAbsorbed);
    said = Finish::kHandled;
  } else if (auto act2 = Rule(s, kSuffixProc, 2,
                  [&] { return CodesEnd(s, u"6101") && s.token(1) != u" "; })) {
    const std::u16string postposition_word = s.slotAt(t - 4);
    s.setSlotAt(t, genitive);
    s.setSlotAt(t - 4, s.slotAt(t - 2) + u" " + genitive);
    s.setSlotAt(t - 2, postposition_word);
    s.TargetIndex = t - 2;
    SetCodeAt(s, t - 4, u"8888");
    said = Finish::kLeave;
  } else if (auto act3 = Rule(s, kSuffixProc, 3,
                  [&] { return CodesEnd(s, u"6198") && s.CurrentClass < kClassVerb; })) {
    if (const std::u16string suffix = suffix_of(t - 2); !suffix.empty())
      s.setSlotAt(t, possessive(suffix, true));
    const RuleScope acts90601(s);
    // Unlike 3, which keeps the determiner before the noun ("hän tuli hänen
    // vaimonsa kanssa", someone else's): the subject's own has the suffix
    // alone ("vaimonsa kanssa").
    const bool own =
        Rule(s, kSuffixProc, 90601, [&] { return OwnerIsThirdPersonSubject(s, t - 2); });
    const std::u16string determiner = own ? u"" : s.slotAt(t - 2) + u" ";
    s.setSlotAt(t - 4, determiner + s.slotAt(t) + u" " + s.slotAt(t - 4));
    s.TargetIndex = t - 4;
    ReplaceLastCodes(s, 4, kCodeAbsorbed);
    said = Finish::kHandled;
  } else if (auto act4 = Rule(s, kSuffixProc, 4, [&] { return d > 0; })) {
    if (const std::u16string suffix = suffix_of(t - d); !suffix.empty())
      s.setSlotAt(t, possessive(suffix, postposition > 0));
    SetCodeAt(s, t - d, Left(u"8888", d));
    if (postposition > 0) {
      s.setSlotAt(t, s.slotAt(t) + u" " + s.slotAt(postposition));
      s.setSlotAt(postposition, u"");
      SetCodeAt(s, postposition, kCodeAbsorbed);
    }
    said = Finish::kHandled;
  } else if (auto act5 = Rule(s, kSuffixProc, 5, [&] {
               return CodesEnd(s, u"6101") && s.CurrentClass == kClassModifier &&
                      StartsWith(s.mark(-2), u"g");
             })) {
    s.setSlotAt(t, genitive);
    s.setSlotAt(t - 2, s.slotAt(t - 2) + u" " + genitive);
    s.TargetIndex = t - 2;
    said = Finish::kHandled;
  } else if (auto act6 = Rule(s, kSuffixProc, 6,
                  [&] { return CodesEnd(s, u"6105") && s.CurrentClass == kClassModifier; })) {
    // Joined through the separator slot, which keeps a comma between them.
    s.setSlotAt(t, genitive);
    s.setSlotAt(t - 2, s.slotAt(t - 2) + s.slotAt(t - 1) + genitive);
    s.TargetIndex = t - 2;
    said = Finish::kHandled;
  } else if (auto act7 = Rule(s, kSuffixProc, 7, [&] {
               return CodesEnd(s, u"61") && s.CurrentClass < kClassVerb && s.token(1) != u" ";
             })) {
    // The postposition follows the noun.
    s.setSlotAt(t, s.slotAt(t - 2));
    s.setSlotAt(t - 2, genitive);
    SetCodeAt(s, t - 2, kCodeAbsorbed);
    AppendCode(s, kCodeAbsorbed);
    said = Finish::kHandled;
  } else if (auto act8 = Rule(s, kSuffixProc, 8, [&] {
               return CodesEnd(s, u"61") && s.CurrentClass < kClassVerb && s.token(1) == u" ";
             })) {
    s.setSlotAt(t, genitive);
    AppendCode(s, u"01");
    SetMarkAt(s, t, kMarkGenitive);
    said = Finish::kHandled;
  } else if (auto act9 = Rule(s, kSuffixProc, 9, [&] {
               return CodesEnd(s, u"6101") && s.CurrentClass < kClassVerb && s.token(1) == u" ";
             })) {
    s.setSlotAt(t - 2, s.slotAt(t - 2) + u" " + genitive);
    s.TargetIndex = t - 2;
    said = Finish::kLeave;
  } else if (auto act10 = Rule(s, kSuffixProc, 10,
                  [&] { return CodesEnd(s, u"6101") && s.CurrentClass > kClassName; })) {
    // The noun goes before the postposition; the word goes on through the
    // caller's rules.
    SwapSlots(s, t - 4, t - 2);
    SetCodeAt(s, t - 4, u"8888");
  }
  return said;
}

void InflectPossessedNoun(State& s) {
  if (auto act1 = Rule(s, kPossessedProc, 1, [&] { return s.CurrentClass == kClassModifier; })) {
    AppendCode(s, u"05");
    return;
  }
  if (auto act2 = Rule(s, kPossessedProc, 2,
           [&] { return EndsWith(s.TypedWord, u"'s") && s.CurrentClass < kClassVerb; })) {
    SetSlotForm(s, kParadigmNoun, s.TargetIndex, 1);
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    return;
  }
  if (auto act3 = Rule(s, kPossessedProc, 3,
           [&] { return EndsWith(s.TypedWord, u"s'") && s.CurrentClass < kClassVerb; })) {
    SetSlotForm(s, kParadigmNoun, s.TargetIndex, 2);
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    return;
  }
  const RuleScope acts4(s);
  // A modifier between the determiner and the noun joins the noun.
  const bool joined = Rule(s, kPossessedProc, 4,
                           [&] { return CodesEnd(s, u"909805") || CodesEnd(s, u"909801"); });
  if (joined) MergeWithBlank(s);
  const RuleScope acts5(s);
  if (!Rule(s, kPossessedProc, 5,
            [&] { return CodesEnd(s, u"9098") && s.CurrentClass < kClassVerb; }))
    return;
  const int t = s.TargetIndex;
  const RuleScope acts90501_2(s);
  // Departs from the plain "for" to "to" (the allative of a recipient): the
  // "for" of a thanks stays, for its elative ("kiitos kirjeestäsi").
  const bool thanks = Rule(s, kPossessedProc, 90501, [&] { return ThanksFor(s, t - 4); });
  if (!thanks && s.slotAt(t - 4) == u"for") s.setSlotAt(t - 4, u"to");
  std::u16string word = s.slotAt(t);
  std::u16string case_ending;
  std::u16string stem_ending;
  int preposition_slot = t - 4;
  FindCaseForPreposition(s, word, case_ending, preposition_slot, stem_ending);
  // Departs from the preposition's own case as the phrase rules do (after
  // a verb of putting or leaving, "on" and "in"; after "answer" or "reply",
  // "to" before a thing): where the thing ends up, the allative or the
  // illative ("laita kengät pöydällesi", "jätin takin autooni", "vastasi
  // viestiini"), not where the putting was done ("autossani").
  GoalCase goal = GoalCase::kNone;
  if (auto act90001 = Rule(s, kPossessedProc, 90001, [&] {
        goal = GoalOfPreposition(s);
        return goal != GoalCase::kNone;
      }))
    case_ending = goal == GoalCase::kAllative ? u"lle" : u"";
  case_ending = ReplaceAll(case_ending, u"a", HarmonyA(s.slotAt(t)));
  const DeterminerRow* determiner = DeterminerOf(s.slotAt(t - 2));
  const std::u16string suffix =
      determiner ? SuffixOf(determiner->owner, Right(case_ending, 1) + u"n") : u"";
  std::u16string pronoun = determiner ? std::u16string(determiner->genitive) : u"";
  // Unlike 5, which puts the genitive pronoun before the noun ("hän
  // lähetti kirjeen hänen veljelleen", someone else's): the subject's own
  // thing has the suffix alone ("veljelleen").
  if (auto act90601 = Rule(s, kPossessedProc, 90601, [&] { return OwnerIsThirdPersonSubject(s, t - 2); }))
    pronoun.clear();
  s.setSlotAt(t - 2, pronoun);
  ParadigmOfSlot(s, kParadigmNoun, t);
  const int stem_slot = (s.mark(0) == kMarkPlural || s.PluralFlag > 0) ? 6 : 5;
  if (goal == GoalCase::kIllative) {
    // The illative drops its "n" before the suffix ("autooni", "taskuunsa").
    const std::u16string& illative = EndingOf(s, stem_slot == 6 ? 9 : 8);
    const std::u16string owner_suffix =
        determiner ? SuffixOf(determiner->owner, Harmonised(u"nsa", s.slotAt(t))) : u"";
    s.setSlotAt(t, SlotStem(s, t) + Left(illative, Len(illative) - 1) + owner_suffix);
  } else {
    s.setSlotAt(t, SlotStem(s, t) + EndingOf(s, stem_slot) + case_ending + suffix);
  }
  // Unlike 4, which leaves the modifiers it (or an earlier rule) joined to
  // the noun in the nominative ("hän asuu vanha asunnossaan"): each
  // modifier takes the noun's case ending in its own vowel harmony
  // ("vanhassa asunnossaan", "isossa uudessa talossamme"); a genitive in -n
  // (not an adjective in -nen) and a word the paradigm leaves whole (an
  // adverb, "hyvin") stay as they are.
  const size_t blank = s.slotAt(t).rfind(u' ');
  std::u16string modifiers;
  if (auto act90401 = Rule(s, kPossessedProc, 90401, [&] {
        if (!(joined || !IsEntryOf(u" my your our their his her its ", LowerCased(s.token(-2)))) ||
            case_ending.empty() || blank == std::u16string::npos)
          return false;
        bool any = false;
        modifiers = WithEachWordChanged(s.slotAt(t).substr(0, blank + 1), [&](std::u16string word) {
          if (word.empty() || (EndsWith(word, u"n") && !EndsWith(word, u"nen"))) return word;
          BuildFinnishParadigm(s, kParadigmNoun, word);
          if (ParadigmLeftWhole(s)) return word;
          any = true;
          const std::u16string ending = Harmonised(ReplaceAll(case_ending, u"\u00e4", u"a"), word);
          return StemOf(s, word) + EndingOf(s, stem_slot) + ending;
        });
        return any;
      })) {
    s.setSlotAt(t, modifiers + s.slotAt(t).substr(blank + 1));
  }
  // The pronoun stands before the noun, both in the slots of the
  // preposition and the determiner.
  SetCodeAt(s, t - 4, u"8888");
  s.setSlotAt(t - 4, pronoun);
  s.setSlotAt(t - 2, s.slotAt(t));
  s.TargetIndex = t - 2;
}

void TurnPronounIntoGenitive(State& s, int slot) {
  const std::u16string word = s.slotAt(slot);
  for (const auto& [pronoun, genitive] : kGenitivePronouns)
    if (word == pronoun) s.setSlotAt(slot, genitive);
}

void TranslatePossessiveDeterminer(State& s) {
  const std::u16string word = s.slot(0);
  for (const auto& [determiner, genitive] : kPossessiveDeterminers) {
    if (word == determiner) {
      s.setSlot(0, genitive);
      return;
    }
  }
}

bool IsPastParticiple(std::u16string_view word) {
  return EndingInList(u" ttu tty nut nyt ", word, 3);
}

Finish AttachPossessiveSuffixToNoun(State& s) {
  const int t = s.TargetIndex;
  if (auto act1 = Rule(s, kSuffixToNounProc, 1, [&] { return CodesEnd(s, u"9098"); })) return Finish::kGoOn;
  // Unlike 1, which leaves only after a preposition still to become a case
  // ending: after a postposition ("with": "kanssa") a noun that a word
  // ending the phrase follows (a preposition, an adverb, a conjunction, a
  // determiner opening a time) is left as well, to the postposition's rules,
  // which put it with its suffix before the postposition; here it waited for
  // that word and left "kanssa" before it ("puhuin kanssa pomoni tänään":
  // with my boss today).
  if (auto act90401 = Rule(s, kSuffixToNounProc, 90401, [&] {
        return CodesEnd(s, u"6198") && s.CurrentClass < kClassVerb &&
               (s.token(1) != u" " || FollowsAnObjectPronoun(s.token(2)) ||
                IsEntryOf(u" a an the every each this next last ", LowerCased(s.token(2))));
      }))
    return Finish::kGoOn;
  // Added: a possessed noun between a verb of giving or telling and what is
  // given is the one given to, in the allative with its suffix, and joins
  // the verb (in a do-question the subject after it) with its determiner, so
  // that the object after it takes its case as right after the verb
  // ("lähetin sisarelleni postikortin", "hän antoi vaimolleen sormuksen");
  // it waited for that object and became its genitive ("sisaren
  // postikorttini"). The first and second persons' pronoun goes, as the
  // suffix says the owner; the subject's own thing has the suffix alone.
  if (auto act90605 = Rule(s, kSuffixToNounProc, 90605, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && GivenToAfterVerb(s) &&
               NounGivenTo(s);
      })) {
    std::u16string noun = s.slotAt(t);
    BuildFinnishParadigm(s, kParadigmNoun, noun);
    ChooseAffix(s, t - 2, noun);
    const std::u16string form = StemOf(s, noun) + EndingOf(s, s.PluralFlag > 0 ? 6 : 5) +
                                AllativePossessiveSuffix(s.AffixText);
    std::u16string pronoun = DeterminerGenitive(s.slotAt(t - 2));
    if (IsEntryOf(u" minun sinun meidän ", pronoun) || OwnerIsThirdPersonSubject(s, t - 2))
      pronoun.clear();
    const std::u16string& before = s.slotAt(t - 4);
    s.setSlotAt(t - 4, before + u" " + (pronoun.empty() ? form : pronoun + u" " + form));
    s.TargetIndex = t - 4;
    DropLastCode(s);
    return Finish::kHandled;
  }
  // Unlike 2, which leaves a noun with "'s" or "s'" to wait for the owned noun and
  // gives the suffix to that one ("minun ystävien autoni": my friends', my
  // car): the owner takes the suffix, in its own number, and stands as the
  // genitive before the owned noun ("minun ystäväni auto"). After a
  // postposition the phrase is left to the postposition's rules.
  const bool after_postposition = InRange([&] { return CodesEnd(s, u"6198"); });
  if (auto act90502 = Rule(s, kSuffixToNounProc, 90502, [&] {
        return CodesEnd(s, u"98") && !after_postposition && IsNounClass(s.CurrentClass) &&
               s.token(1) == u" " && IsPossessiveOwner(s.TypedWord);
      })) {
    std::u16string noun = s.slotAt(t);
    BuildFinnishParadigm(s, kParadigmNoun, noun);
    ChooseAffix(s, t - 2, noun);
    const bool plural =
        EndsWith(s.TypedWord, u"s'") || IrregularPluralPossessor(Lower(s.TypedWord)).cut > 0;
    const std::u16string& genitive_plural = EndingOf(s, 2);
    const std::u16string stem = plural ? Left(genitive_plural, Len(genitive_plural) - 1)
                                       : EndingOf(s, kStrongSingularSlot);
    const std::u16string owner = StemOf(s, noun) + stem + s.AffixText;
    // The determiner and the owner become one slot, the owner's genitive,
    // as after an article ("ystävän auto"); the subject's own owner in the
    // third person has the suffix alone.
    std::u16string pronoun = DeterminerGenitive(s.slotAt(t - 2));
    if (OwnerIsThirdPersonSubject(s, t - 2)) pronoun.clear();
    s.PluralFlag = plural ? 1 : 0;
    FoldIntoPrevious(s, pronoun.empty() ? owner : pronoun + u" " + owner);
    SetCodeAt(s, s.TargetIndex, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    return Finish::kHandled;
  }
  if (auto act2 = Rule(s, kSuffixToNounProc, 2, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass < kClassVerb && s.token(1) == u" ";
      })) {
    // More words follow: the noun waits for the end of its phrase.
    if (s.PluralFlag > 0) SetMarkAt(s, t, kMarkPlural);
    AppendCode(s, u"01");
    return Finish::kHandled;
  }
  // Unlike 3, which takes any word but a noun for the end of the phrase: a modifier after the determiner's modifier goes on with the phrase, in the genitive beside it ("My nice old neighbours have": "Kivoilla vanhoilla naapureillani on"), where 3 gave the first one the suffix ("Minun kivani vanha naapurejalla on").
  if (auto act90106 = Rule(s, kSuffixToNounProc, 90106, [&] {
        const std::u16string& before = s.slotAt(t - 2);
        const std::u16string_view last =
            std::u16string_view(before).substr(before.rfind(u' ') == std::u16string::npos ? 0 : before.rfind(u' ') + 1);
        return CodesEnd(s, u"9801") && s.CurrentClass == kClassModifier && s.token(1) == u" " &&
               GetMarkAt(s, t - 2) == kMarkGenitive && IsNotedDeterminerModifier(s, last);
      })) {
    const std::u16string nominative = s.slotAt(t);
    const std::u16string genitive = NounForm(s, nominative, 1);
    RememberDeterminerModifier(s, genitive, nominative);
    s.setSlotAt(t - 2, s.slotAt(t - 2) + u" " + genitive);
    s.TargetIndex = t - 2;
    return Finish::kHandled;
  }
  if (auto act3 = Rule(s, kSuffixToNounProc, 3, [&] {
        const std::u16string& phrase = s.slotAt(t - 2);
        const size_t blank = phrase.rfind(u' ');
        const std::u16string_view last =
            std::u16string_view(phrase).substr(blank == std::u16string::npos ? 0 : blank + 1);
        return CodesEnd(s, u"9801") &&
               (s.CurrentClass > kClassName || BeginsWithCapital(s.TypedWord)) &&
               !IsPastParticiple(last);
      })) {
    // The noun before the current word ends the phrase and takes the suffix.
    // The suffix goes on the strong singular stem in both numbers
    // ("äitinsä", "kollegansa").
    // A slot that holds more words ("vanhan isä", joined by rule 4): the
    // last one takes the suffix.
    const std::u16string phrase = s.slotAt(t - 2);
    const size_t blank = phrase.rfind(u' ');
    const std::u16string head = blank == std::u16string::npos ? u"" : phrase.substr(0, blank + 1);
    std::u16string noun = phrase.substr(head.size());
    BuildFinnishParadigm(s, kParadigmNoun, noun);
    ChooseAffix(s, t - 4, noun);
    const RuleScope acts90102(s);
    // A singular owner before "has"/"had" and a noun is the adessive, on the
    // weak stem, with the suffix ("My brother has": "Veljelläni on"; the third
    // person's "-nsa" is "-an" after the ending: "Hänen äidillään on"). The
    // first and second persons' pronoun goes: the suffix says the owner.
    // Added: the owner of a negated possession ("My father does not have
    // a car") is the adessive as well, in its number ("Isälläni ei ole
    // autoa"); it stayed the subject ("Minun isäni ei ole auto").
    const bool negated_owner = Rule(s, kSuffixToNounProc, 90102, [&] {
      return LowerIs(s.token(0), u"not") && IsEntryOf(u" do does did ", LowerCased(s.token(-2))) &&
             LowerIs(s.token(2), u"have") && !IsEntryOf(u" to been ", LowerCased(s.token(4)));
    });
    const RuleScope acts90103(s);
    // Added: so is the owner a question opened by "do", "does" or "did" asks
    // about ("Does your sister have a phone?": "Onko sisarellasi puhelin?").
    const bool asked_owner = !negated_owner && Rule(s, kSuffixToNounProc, 90103, [&] {
      return LowerIs(s.token(0), u"have") && s.sentenceIsQuestion() &&
             IsEntryOf(u" do does did ", LowerCased(s.tokenAt(1))) &&
             !IsEntryOf(u" to been ", LowerCased(s.token(2)));
    });
    const bool owner = s.PreviousPluralFlag == 0 &&
                       (negated_owner || asked_owner || OwnerBeforeHave(s, u" has had "));
    const RuleScope acts90101(s);
    // Added beside the singular owner above: a plural owner before "have" or
    // "had" is the plural adessive with the suffix ("Our neighbours have a
    // garden": "Naapureillamme on puutarha"), where the owner stayed the
    // subject of "on" ("Meidän naapurimme on puutarha": they are a garden).
    const bool plural_owner =
        !owner && Rule(s, kSuffixToNounProc, 90101, [&] {
          return s.PreviousPluralFlag > 0 &&
                 (negated_owner || asked_owner || OwnerBeforeHave(s, u" have had "));
        });
    const RuleScope acts90603(s);
    // Unlike 3, which leaves the possessed noun in the nominative: the
    // person called is in the allative ("soitin siskolleni eilen").
    const bool called =
        !owner && !plural_owner &&
        Rule(s, kSuffixToNounProc, 90603, [&] { return PossessorCalled(s, 4); });
    if (owner || plural_owner) {
      const std::u16string adessive = Harmonised(u"lla", noun);
      std::u16string suffix = s.AffixText;
      if (StartsWith(suffix, u"ns")) suffix = Right(adessive, 1) + u"n";
      const std::u16string& genitive = EndingOf(s, 1);
      const std::u16string stem =
          plural_owner ? EndingOf(s, 6) : Left(genitive, Len(genitive) - 1);
      // Added: a singular owner's modifiers agree with it in the adessive
      // ("Does our old teacher have a key?": "vanhalla opettajallamme"),
      // where they kept the genitive of a phrase's first words ("Onko vanhan
      // opettajallamme avain?"); a possessor's "'s" or a copied name before
      // them stays.
      const std::u16string owner_noun = StemOf(s, noun) + stem + adessive + suffix;
      std::u16string owner_head = head;
      if (auto act90104 = Rule(s, kSuffixToNounProc, 90104, [&] {
            return owner && !head.empty() && !OwnerHeadKeepsItsForm(s, head);
          }))
        owner_head = GenitiveModifiersInAdessive(head);
      // Added: a plural owner's modifiers agree with it in the plural adessive ("Our new teachers have a car": "Uusilla opettajillamme on auto"), where they kept the singular genitive the determiner gave them ("Uuden opettajillamme on auto"); a possessor's "'s" or a copied name before them stays.
      if (auto act90105 = Rule(s, kSuffixToNounProc, 90105, [&] {
            return plural_owner && !head.empty() && !OwnerHeadKeepsItsForm(s, head);
          }))
        owner_head = ModifiersInPluralAdessive(s, head);
      s.setSlotAt(t - 2, owner_head + owner_noun);
      if (IsEntryOf(u" my your our minun sinun meidän teidän ", LowerCased(s.slotAt(t - 4))))
        s.setSlotAt(t - 4, u"");
    } else if (called) {
      const int stem = s.PreviousPluralFlag > 0 ? 6 : 5;
      s.setSlotAt(t - 2, head + StemOf(s, noun) + EndingOf(s, stem) +
                             AllativePossessiveSuffix(s.AffixText));
      if (OwnerIsThirdPersonSubject(s, t - 4)) s.setSlotAt(t - 4, u"");
    } else {
      s.setSlotAt(t - 2, head + StemOf(s, noun) + EndingOf(s, kStrongSingularSlot) + s.AffixText);
      // Unlike 3, which leaves the possessed noun in the nominative: the
      // object of a partitive verb, of an ongoing action or of a negated
      // verb is in the partitive ("odotan ystävääni asemalla").
      if (auto act90604 = Rule(s, kSuffixToNounProc, 90604, [&] { return PossessedObjectIsPartial(s, -4); }))
        s.setSlotAt(t - 2, head + StemOf(s, noun) +
                               EndingOf(s, s.PreviousPluralFlag > 0 ? 4 : 7) + s.AffixText);
      // Added beside 90603: the person visited is at whose place, the
      // genitive with the suffix and "luona" ("kävi ystävänsä luona
      // sairaalassa", "vanhempiensa luona").
      if (auto act90501 = Rule(s, kSuffixToNounProc, 90501, [&] { return PersonVisitedOwned(s, 4); })) {
        if (s.PreviousPluralFlag > 0) {
          const std::u16string& genitive = EndingOf(s, 2);
          s.setSlotAt(t - 2, head + StemOf(s, noun) + Left(genitive, Len(genitive) - 1) +
                                 s.AffixText);
        }
        s.setSlotAt(t - 2, s.slotAt(t - 2) + u" luona");
      }
      // Unlike 3, which keeps the determiner ("hän etsii hänen lasejaan",
      // someone else's): the subject's own thing has the suffix alone.
      if (auto act90601 = Rule(s, kSuffixToNounProc, 90601, [&] { return OwnerIsThirdPersonSubject(s, t - 4); }))
        s.setSlotAt(t - 4, u"");
    }
    // Both slots are absorbed; a singular noun before a verb of its own
    // stays a noun, so that the verb agrees with it ("My father sleeps":
    // "Isäni nukkuu", not "nuku").
    const bool subject_of_verb = !owner && s.PreviousPluralFlag == 0 && s.CurrentClass == kClassVerb;
    SetCodeAt(s, t - 4, subject_of_verb ? u"8801" : u"8888");
    return Finish::kGoOn;
  }
  if (auto act4 = Rule(s, kSuffixToNounProc, 4, [&] {
        return CodesEnd(s, u"9801") && s.CurrentClass < kClassVerb && s.token(1) == u" ";
      })) {
    // A second noun with more to come: the first one is its genitive.
    // A first noun an earlier rule already put in the genitive keeps it.
    std::u16string first = s.slotAt(t - 2);
    if (GetMarkAt(s, t - 2) != kMarkGenitive) {
      ParadigmOfSlot(s, kParadigmNoun, t - 2);
      const int k = s.PreviousPluralFlag > 0 ? 2 : 1;
      first = SlotStem(s, t - 2) + EndingOf(s, k);
    }
    s.setSlotAt(t - 2, first + u" " + s.slotAt(t));
    s.TargetIndex = t - 2;
    return Finish::kHandled;
  }
  if (auto act5 = Rule(s, kSuffixToNounProc, 5,
           [&] { return CodesEnd(s, u"9801") && s.CurrentClass < kClassVerb; })) {
    // A second noun that ends the phrase takes the suffix.
    if (GetMarkAt(s, t - 2) != kMarkGenitive) {
      ParadigmOfSlot(s, kParadigmNoun, t - 2);
      const int genitive = s.PreviousPluralFlag > 0 ? 2 : 1;
      s.setSlotAt(t - 2, SlotStem(s, t - 2) + EndingOf(s, genitive));
    }
    ParadigmOfSlot(s, kParadigmNoun, t);
    ChooseAffix(s, t - 4, s.slotAt(t));
    s.setSlotAt(t, SlotStem(s, t) + EndingOf(s, kStrongSingularSlot) + s.AffixText);
    // Unlike 5, which keeps the determiner: the subject's own thing has the
    // suffix alone ("hän myi vanhan autonsa").
    if (auto act90602 = Rule(s, kSuffixToNounProc, 90602, [&] { return OwnerIsThirdPersonSubject(s, t - 4); }))
      s.setSlotAt(t - 4, u"");
    AppendCode(s, kCodeAbsorbed);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
