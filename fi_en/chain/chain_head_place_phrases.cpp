// Place phrases of the head: where a thing is put or left, and a
// demonstrative in a local case before its noun.
#include <string>
#include <string_view>

#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/relative_antecedent.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::fien {

namespace {

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

constexpr const char* kProc = kHeadProc;

// The cases a demonstrative and its noun agree in: the local cases, and the
// object's genitive and partitive.
enum class LocalCase { Inessive, Elative, Illative, Adessive, Ablative, Allative, Object, Partitive };

// The demonstratives in the local cases, with the English determiner they
// stand for before a noun.
struct DemonstrativeForm {
  std::u16string_view form;
  LocalCase local_case;
  std::u16string_view determiner;
};

constexpr DemonstrativeForm kDemonstrativeForms[] = {
    {u"siinä", LocalCase::Inessive, u"the"},   {u"siitä", LocalCase::Elative, u"the"},
    {u"siihen", LocalCase::Illative, u"the"},  {u"sillä", LocalCase::Adessive, u"the"},
    {u"siltä", LocalCase::Ablative, u"the"},   {u"sille", LocalCase::Allative, u"the"},
    {u"niissä", LocalCase::Inessive, u"the"},  {u"niistä", LocalCase::Elative, u"the"},
    {u"niihin", LocalCase::Illative, u"the"},  {u"niillä", LocalCase::Adessive, u"the"},
    {u"niiltä", LocalCase::Ablative, u"the"},  {u"niille", LocalCase::Allative, u"the"},
    {u"tuossa", LocalCase::Inessive, u"that"}, {u"tuosta", LocalCase::Elative, u"that"},
    {u"tuohon", LocalCase::Illative, u"that"}, {u"tuolla", LocalCase::Adessive, u"that"},
    {u"tuolta", LocalCase::Ablative, u"that"}, {u"tuolle", LocalCase::Allative, u"that"},
    {u"noissa", LocalCase::Inessive, u"those"}, {u"noista", LocalCase::Elative, u"those"},
    {u"noihin", LocalCase::Illative, u"those"}, {u"noilla", LocalCase::Adessive, u"those"},
    {u"noilta", LocalCase::Ablative, u"those"}, {u"noille", LocalCase::Allative, u"those"},
    {u"tässä", LocalCase::Inessive, u"this"},  {u"tästä", LocalCase::Elative, u"this"},
    {u"tähän", LocalCase::Illative, u"this"},  {u"tällä", LocalCase::Adessive, u"this"},
    {u"tältä", LocalCase::Ablative, u"this"},  {u"tälle", LocalCase::Allative, u"this"},
    {u"näissä", LocalCase::Inessive, u"these"}, {u"näistä", LocalCase::Elative, u"these"},
    {u"näihin", LocalCase::Illative, u"these"}, {u"näillä", LocalCase::Adessive, u"these"},
    {u"näiltä", LocalCase::Ablative, u"these"}, {u"näille", LocalCase::Allative, u"these"},
    {u"sen", LocalCase::Object, u"the"},        {u"niiden", LocalCase::Object, u"the"},
    {u"sitä", LocalCase::Partitive, u"the"},    {u"niitä", LocalCase::Partitive, u"the"},
    {u"tuota", LocalCase::Partitive, u"that"},  {u"noita", LocalCase::Partitive, u"those"},
};

const DemonstrativeForm* FindDemonstrative(std::u16string_view word) {
  // Every form begins with "s", "t" or "n" and is 3 to 6 letters long.
  if (word.size() < 3 || word.size() > 6 || std::u16string_view(u"sStTnN").find(word[0]) == std::u16string_view::npos) return nullptr;
  const std::u16string lower = Lower(word);
  for (const DemonstrativeForm& row : kDemonstrativeForms)
    if (row.form == lower) return &row;
  return nullptr;
}

bool IsVowel(char16_t c) { return std::u16string_view(u"aeiouyäö").find(c) != std::u16string_view::npos; }

// An illative ending: a long vowel and "n" ("taloon", "bussiin"), "h" + vowel
// + "n" ("maahan", "taloihin") or "seen" ("huoneeseen").
bool IllativeEnding(std::u16string_view word) {
  const std::u16string w = Lower(word);
  const size_t n = w.size();
  if (n < 4 || w[n - 1] != u'n') return false;
  if (IsVowel(w[n - 2]) && w[n - 3] == w[n - 2]) return true;
  if (IsVowel(w[n - 2]) && w[n - 3] == u'h') return true;
  return EndsWith(w, u"seen");
}

bool InLocalCase(std::u16string_view word, LocalCase c) {
  const std::u16string w = Lower(word);
  switch (c) {
    case LocalCase::Inessive: return EndingInList(u" ssa ssä ", w, 3);
    case LocalCase::Elative: return EndingInList(u" sta stä ", w, 3);
    case LocalCase::Illative: return IllativeEnding(w);
    case LocalCase::Adessive: return EndingInList(u" lla llä ", w, 3);
    case LocalCase::Ablative: return EndingInList(u" lta ltä ", w, 3);
    case LocalCase::Allative: return EndsWith(w, u"lle");
    case LocalCase::Object: return EndsWith(w, u"n");
    case LocalCase::Partitive: return EndingInList(u" a ä ", w, 1);
  }
  return false;
}

// People take a thing left for them: the allative stays "to" ("jätin viestin
// äidille": a message for mother); IsPersonNoun tells them, and a family
// counts as one.
constexpr char16_t kFamilyNoun[] = u" family ";

// The slot of the nearest verb before the current word in its clause (at
// most two words back, no punctuation between), or 0. With questions, a
// question verb in -ko/-kö, which stands as its finished phrase ("do you
// answer"), counts as well.
int NearestVerbSlot(const State& s, bool questions = false) {
  for (int k = s.TargetIndex - 2; k >= 1 && k >= s.TargetIndex - 6; k -= 2) {
    if (GetCodeAt(s, k) == u"03") return k;
    if (questions && GetCodeAt(s, k) == kCodeAbsorbed &&
        EndingInList(u" ko kö ", Lower(s.tokenAt(s.SourceIndex - (s.TargetIndex - k))), 2))
      return k;
    if (s.slotAt(k + 1) != u" ") return 0;
  }
  return 0;
}

// The last word of a verb slot, in lower case ("touch" of "do not touch").
std::u16string LastVerbWord(const State& s, int k) {
  const std::u16string verb = Lower(s.slotAt(k));
  return Mid(verb, FindLast(verb, u" ") + 1);
}

// The nearest verb before the current word in its clause is one of putting
// or leaving.
bool AfterPuttingVerb(const State& s) {
  const int k = NearestVerbSlot(s);
  if (k == 0) return false;
  const std::u16string last = LastVerbWord(s, k);
  if (!IsEntryOf(kPuttingVerbWords, last)) return false;
  if (!IsEntryOf(kLeavingWords, last)) return true;
  for (int j = s.SourceIndex - 2; j >= 1 && j >= s.SourceIndex - 8; j -= 2)
    if (StartsWith(LowerCased(s.tokenAt(j)), u"jät")) return true;
  return false;
}

// The English readings of the verbs whose illative complement is what is
// touched or answered (koskea, vastata): English says it as the direct
// object.
constexpr char16_t kIllativeObjectVerbWords[] =
    u" touch touches touched touching answer answers answered answering ";
// The reading of tutustua, which is "get to know" with a person or a place
// as its direct object; with a thing it is left as it reads.
constexpr char16_t kFamiliarizeWords[] = u" familiarize familiarizes familiarized familiarizing ";
constexpr char16_t kKnownPlaceNouns[] = u" city town country village place area ";

// Whether the current word is a person or a place one gets to know: a name,
// or a person or place noun in either number.
bool PersonOrPlace(const State& s) {
  const std::u16string word = Lower(Cur(s));
  const std::u16string one = EndsWith(word, u"s") ? Left(word, Len(word) - 1) : word;
  return BeginsWithCapital(Cur(s)) || IsPersonNoun(word) || IsPersonNoun(one) || IsEntryOf(kFamilyNoun, word) ||
         IsEntryOf(kKnownPlaceNouns, word);
}

// "familiarize", in any of its forms, made "get to know", the everyday
// sense of tutustua with what one gets to know.
void FamiliarizeToGetToKnow(State& s, int k) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kForms[] = {
      {u"familiarized", u"got to know"}, {u"familiarizes", u"gets to know"},
      {u"familiarizing", u"getting to know"}, {u"familiarize", u"get to know"}};
  std::u16string reading = s.slotAt(k);
  for (const auto& [from, to] : kForms) reading = ReplaceWholeWords(reading, from, to);
  s.setSlotAt(k, reading);
}

// The slot holds the demonstrative's own reading alone ("it", "in it",
// "here", "there"), not a phrase an earlier rule joined it into.
// A demonstrative the dictionary lacks stands as typed. A pair the lexicon
// reads as one phrase ("tällä kertaa": "this time") already has its
// determiner, and the slot before it is then another word's.
bool DemonstrativeReading(std::u16string_view slot, std::u16string_view typed) {
  static constexpr char16_t kReadings[] = u" it its their them this that these those here there for ";
  const std::u16string text = Lower(slot);
  if (!HasBlank(text)) return IsEntryOf(kReadings, text) || text == Lower(typed);
  const std::u16string rest = CutFirstWord(text);
  return !HasBlank(rest) &&
         IsEntryOf(u" a the in into to on from at about of with by over ", FirstWord(text)) &&
         (IsEntryOf(kReadings, rest) || rest == Lower(typed));
}

}  // namespace

bool PlacePhraseRules(State& s) {
  const bool after_putting = s.TargetIndex > 2 && s.CurrentClass == kClassNoun && s.PendingWord == u"to" &&
                             AfterPuttingVerb(s);
  // Departs from the case's own "to": after a verb of putting or leaving the illative or allative is where the thing ends up ("Jätin kirjan pöydälle": "I left the book on the table", "Laitoin maidon jääkaappiin": "in the fridge"), where "to the table" said it was handed over to it.
  if (auto act90095 = Rule(s, kProc, 90095, [&] {
        return after_putting && s.CurrentClass == kClassNoun && s.PendingWord == u"to" &&
               (IllativeEnding(s.TypedWord) ||
                (EndsWith(LowerCased(s.TypedWord), u"lle") && !IsPersonNoun(Lower(Cur(s))) && !IsEntryOf(kFamilyNoun, Lower(Cur(s)))));
      }))
    s.PendingWord = !IllativeEnding(s.TypedWord) || IsEntryOf(kVehicleNouns, Lower(Cur(s))) ? u"on" : u"in";
  // Added: the illative after koskea or vastata, and a person's or place's after tutustua ("get to know"), is the English direct object ("Älä koske kuppiin": "Don't touch the cup", "Vastasin puhelimeen": "I answered the phone"), where the case's "to" gave "touch to the cup" and "responded to the telephone".
  if (auto act100001 = Rule(s, kProc, 100001, [&] {
        if (s.TargetIndex <= 2 || (!IsNounClass(s.CurrentClass) && s.CurrentClass != kClassModifier) ||
            s.PendingWord != u"to" || !IllativeEnding(s.TypedWord) || FindDemonstrative(s.TypedWord) != nullptr)
          return false;
        const int k = NearestVerbSlot(s, true);
        if (k == 0) return false;
        const std::u16string verb = LastVerbWord(s, k);
        return IsEntryOf(kIllativeObjectVerbWords, verb) ||
               (IsEntryOf(kFamiliarizeWords, verb) && s.CurrentClass != kClassModifier && PersonOrPlace(s));
      })) {
    const int k = NearestVerbSlot(s, true);
    const bool modifier = s.CurrentClass == kClassModifier;
    // A modifier keeps the case's word in waiting, so that its noun in the
    // same case joins it rather than taking the case's "to" again.
    if (!modifier) s.PendingWord.clear();
    FamiliarizeToGetToKnow(s, k);
    // A modifier between took the case's "to" already ("to the new").
    if (k == s.TargetIndex - 4 && GetCodeAt(s, s.TargetIndex - 2) == u"05" &&
        StartsWith(s.slot(-2), u"to the "))
      s.setSlot(-2, Mid(s.slot(-2), 4));
    // Right after its verb the word opens the object, definite as the
    // illative's thing is ("the cup", "the new neighbours"); a word after a
    // modifier or a determiner joins them.
    if (k == s.TargetIndex - 2) {
      if (!modifier) MatchCapitalisationAndPlural(s);
      if (!BeginsWithCapital(Cur(s)) &&
          !(HasBlank(Cur(s)) && IsEntryOf(u" the a an this that these those my your his her its our "
                                          u"their ", FirstWord(Lower(Cur(s))))))
        SetCur(s, u"the " + Cur(s));
      AppendCode(s, modifier ? u"05" : u"01");
      return true;
    }
  }
  const DemonstrativeForm* demonstrative =
      s.TargetIndex > 2 && s.SourceIndex > 2 ? FindDemonstrative(s.tokenAt(s.SourceIndex - 2)) : nullptr;
  // The genitive and the partitive are the demonstrative's case only for the
  // object right after its verb ("Näin sen elokuvan"); elsewhere "sen" is
  // the owner "its".
  const bool object_case = demonstrative != nullptr && (demonstrative->local_case == LocalCase::Object ||
                                                       demonstrative->local_case == LocalCase::Partitive);
  // A verb asking with "-ko" stands as its question ("do you remember").
  const bool after_verb =
      s.TargetIndex > 4 && s.SourceIndex > 4 &&
      (GetCodeAt(s, s.TargetIndex - 4) == u"03" ||
       (GetCodeAt(s, s.TargetIndex - 4) == kCodeAbsorbed && EndingInList(u" ko kö ", Lower(s.tokenAt(s.SourceIndex - 4)), 2) &&
        HasBlank(s.slotAt(s.TargetIndex - 4)) &&
        IsEntryOf(u" do does did ", FirstWord(Lower(s.slotAt(s.TargetIndex - 4))))));
  // Departs from the rules that read a demonstrative in a local case as the pronoun ("siinä": "in it") and join its noun to it without the preposition ("Asuin siinä talossa": "I lived it house"): before a noun in its case it is the determiner, the case's preposition before both ("in the house", "to this shop", "on that chair"); so is "sen" or "sitä" before the object right after its verb ("Näin sen elokuvan": "I saw the film", where it gave "its film" and lost the determiner).
  if (auto act90096 = Rule(s, kProc, 90096, [&] {
        return demonstrative != nullptr && IsNounClass(s.CurrentClass) &&
               (s.genitive(0) == 0 || object_case) && (!object_case || after_verb) &&
               s.token(-1) == u" " && InLocalCase(s.TypedWord, demonstrative->local_case) &&
               DemonstrativeReading(s.slot(-2), s.token(-2)) &&
               !(HasBlank(Cur(s)) && IsEntryOf(u" this that these those the ", FirstWord(Lower(Cur(s)))));
      })) {
    s.setGenitive(0, 0);
    MatchCapitalisationAndPlural(s);
    std::u16string phrase = std::u16string(demonstrative->determiner) + u" " + Cur(s);
    if (!s.PendingWord.empty()) phrase = s.PendingWord + u" " + phrase;
    MergeAndGoOn(s, phrase);
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  return false;
}

}  // namespace kelvor::fien
