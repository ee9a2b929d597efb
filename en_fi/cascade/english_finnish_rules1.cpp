// The first English-to-Finnish stage: the opening steps that bring the code
// string and the current word's slot into line, its first rules, the code
// census that two places of the rule list take, and the rule groups in
// order. A group that ends the word ends the stage; when none does, the word
// goes on to the second stage.
#include <algorithm>
#include <cassert>

#include "en_fi/cascade/cascade.h"
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/codes.h"
#include "state/rule.h"
#include "text/escape_marks.h"
#include "wordforms/finnish/degree_forms.h"

namespace kelvor {

namespace enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// The present of "olla" that "will be" takes after a subject pronoun (the
// English word), and the present of "be" it stands for. The third persons
// keep the English form, which the later rules make "on" or "ovat" as they
// do for "is" and "are"; the first and second persons take the Finnish form
// and drop the pronoun, as "I am" gives "olen".
struct WillBeForm {
  std::u16string_view pronoun;
  std::u16string_view olla;
  std::u16string_view be;
  bool drop_pronoun;
};
constexpr WillBeForm kWillBeForms[] = {
    {u"i", u"olen", u"am", true},     {u"you", u"olet", u"are", true},
    {u"we", u"olemme", u"are", true}, {u"they", u"are", u"are", false},
    {u"he", u"is", u"is", false},     {u"she", u"is", u"is", false},
    {u"it", u"is", u"is", false},
};

// "will be" (the slot two back) becomes the present of "be" for the subject
// before it, in the slot and in the source word: Finnish says the future
// with the present. will_be is the source word's place, two or four back (a
// phrase or an article may stand between). "you" is "te" when its
// translation says so; a subject that is no pronoun takes "are" when it is
// marked plural, else "is".
void WillBeAsPresent(State& s, int will_be) {
  const int subject_slot = s.TargetIndex - 4;
  const std::u16string subject = Lower(s.token(will_be - 2));
  const bool pronoun = GetCodeAt(s, subject_slot) == u"29";
  std::u16string_view olla = u"is";
  std::u16string_view be = u"is";
  bool drop_pronoun = false;
  if (GetMarkAt(s, subject_slot) == kMarkPlural) olla = be = u"are";
  for (const WillBeForm& form : kWillBeForms) {
    if (!pronoun || subject != form.pronoun) continue;
    olla = form.olla;
    be = form.be;
    drop_pronoun = form.drop_pronoun;
  }
  if (pronoun && subject == u"you" && Lower(s.slot(-4)) == u"te") olla = u"olette";
  s.setSlot(-2, olla);
  s.setToken(will_be, be);
  if (drop_pronoun) {
    s.setSlot(-4, u"");
    SetCodeAt(s, subject_slot, kCodeAbsorbed);
  }
}

// "not" read "ei" next to "will" ("will not", and "not will" before "be",
// which the tokeniser puts in that order), right after a subject pronoun.
bool NegatedWill(const State& s) {
  return LowerIs(s.token(0), u"not") && Cur(s) == u"ei" && GetCodeAt(s, s.TargetIndex - 2) == u"29" &&
         (LowerIs(s.token(-2), u"will") || LowerIs(s.token(2), u"will") || LowerIs(s.token(2), u"will be"));
}

// The opening steps every word passes before the rules.
void OpenWord(State& s, Stage1Call& call) {
  s.PumpEvents();
  // A word coded as a finished phrase counts as absorbed from the next word on.
  ReplaceCodes(s, kCodePhrase, kCodeAbsorbed);
  // The word's slot in small letters, lowered in place (SetCur(s, Lower(Cur(s)))).
  const int slot = s.TargetIndex;
  // Departs from the lowering for a word typed in capitals whose translation is another abbreviation in capitals,
  // the dictionary's Finnish one: it keeps its capitals, which the writer gives back only to a word typed so ("The
  // UN met." gave "Yk tapasi.", now "YK tapasi.").
  if (auto act100056 = Rule(s, kProc, 100056, [&] {
        return IsWordInCapitals(s.TypedWord) && IsWordInCapitals(Cur(s)) && Cur(s) != s.TypedWord;
      })) {
  } else if (slot >= 1 && static_cast<size_t>(slot) < s.TargetTokens.size()) {
    LowerInPlace(s.TargetTokens[static_cast<size_t>(slot)]);
  }
  // The word moves to the slot after the last coded word; the slot it leaves
  // is emptied.
  call.NewSlot = static_cast<int>(Len(s.CodeString)) + 1;
  if (call.NewSlot != s.TargetIndex) {
    const std::u16string word = Cur(s);
    SetCur(s, u"");
    s.setSlotAt(call.NewSlot, word);
    s.TargetIndex = call.NewSlot;
  }
  // A possessive determiner or a preposition before an absorbed slot is
  // absorbed too.
  ReplaceCodes(s, u"9888", u"8888");
  std::erase(s.Headword, u'\n');
}

// The words of the weather that "it is" and "it was" go with; those of the
// second list say what the weather is like, in the partitive ("on
// tuulista"), the others how it feels ("on kylmä").
constexpr std::u16string_view kWeatherWords =
    u" cold hot warm cool chilly freezing windy sunny cloudy rainy foggy stormy snowy wet humid ";
constexpr std::u16string_view kWeatherKinds = u" windy sunny cloudy rainy foggy stormy snowy wet humid ";

// The past of "olla" for a subject pronoun before "was"/"were", or "" for
// another pair.
std::u16string_view PastOfOllaFor(std::u16string_view pronoun, std::u16string_view be) {
  static constexpr std::u16string_view kForms[][3] = {
      {u"minä", u"was", u"olin"},    {u"sinä", u"were", u"olit"},     {u"me", u"were", u"olimme"},
      {u"hän", u"was", u"hän oli"},  {u"se", u"was", u"se oli"},      {u"he", u"were", u"he olivat"},
      {u"they", u"were", u"he olivat"}};
  for (const auto& row : kForms) {
    if (row[0] == pronoun && row[1] == be) return row[2];
  }
  return {};
}

// Nothing after the verb is its object: the clause ends, or a preposition
// or an adverb follows ("left early", "leaves at six", "started to").
bool NoObjectFollows(const State& s) {
  return s.token(1) != u" " || IsEntryOf(u" early late ", LowerCased(s.token(2))) ||
         FollowsAnObjectPronoun(s.token(2));
}

// The reading a verb takes where nothing after it is its object, by its
// transitive reading ("leave": "jättää", "lähteä"; "start": "aloittaa",
// "alkaa"; "move": "siirtää", "liikkua"), or "" for a verb that keeps it.
std::u16string_view IntransitiveReading(std::u16string_view transitive) {
  static constexpr std::u16string_view kReadings[][2] = {
      {u"jättää", u"lähteä"}, {u"aloittaa", u"alkaa"}, {u"siirtää", u"liikkua"}};
  for (const auto& row : kReadings)
    if (row[0] == transitive) return row[1];
  return {};
}

// The Finnish noun that is the subject of the current verb: the last word
// of the nearest earlier slot coded as a noun, or taken into the words
// around it, past the negation verb, a form of "olla", an auxiliary not yet
// translated ("are") and an emptied slot ("Vanha moottori ei ...":
// "moottori", "Lapset are ..."), in small letters; "" when no noun stands
// before the verb.
std::u16string SubjectNounBefore(const State& s) {
  for (int k = s.TargetIndex - 2; k >= 1; k -= 2) {
    const std::u16string noun = Lower(LastWord(s.slotAt(k)));
    if (noun.empty() || GetCodeAt(s, k) == u"95" ||
        IsEntryOf(u" ei en et emme ette eivät olisi on ovat oli olivat olen olet olemme olette ", noun))
      continue;
    if (GetCodeAt(s, k) != u"01" && GetCodeAt(s, k) != kCodeAbsorbed) return u"";
    return noun;
  }
  return u"";
}

// Whether the noun, or the noun less a possessive suffix, ends in the head.
bool NounEndsInHead(std::u16string_view noun, std::u16string_view head) {
  if (EndsWith(noun, head)) return true;
  for (const std::u16string_view suffix : {u"nsa", u"ns\u00e4", u"mme", u"nne", u"ni", u"si"}) {
    if (EndsWith(noun, suffix) && EndsWith(noun.substr(0, noun.size() - suffix.size()), head))
      return true;
  }
  return false;
}

// The reading an intransitive verb takes for the kind of its subject, told
// by the subject noun or the last part of its compound, in its base form or
// its stem before a suffix: a machine or device starts by itself ("The
// engine would not start": "Moottori ei käynnistyisi", "kuorma-auto",
// "tietokoneeni", "matkapuhelin"), children play without a game
// ("leikkivät", "koululapset"). "" when the subject calls for none.
std::u16string_view ReadingForSubject(std::u16string_view reading, std::u16string_view subject) {
  struct Row {
    std::u16string_view reading;
    std::initializer_list<std::u16string_view> heads;
    std::u16string_view chosen;
  };
  static const Row kRows[] = {
      {u"alkaa",
       {u"moottori", u"auto", u"kone", u"konee", u"puhelin", u"puhelime", u"tulostin",
        u"tulostime", u"laite", u"laittee", u"skootteri", u"mopo", u"traktori"},
       u"k\u00e4ynnisty\u00e4"},
      {u"pelata",
       {u"lapsi", u"lapset", u"lapse", u"poika", u"pojat", u"poja", u"tytt\u00f6",
        u"tyt\u00f6t", u"tytt\u00e4re"},
       u"leikki\u00e4"}};
  if (subject.empty()) return {};
  for (const Row& row : kRows) {
    if (row.reading != reading) continue;
    for (const std::u16string_view head : row.heads)
      if (NounEndsInHead(subject, head)) return row.chosen;
  }
  return {};
}

// The verb is followed by a place it goes to or leaves ("move to Oulu",
// "move abroad").
bool MovesToAPlace(const State& s) {
  return IsEntryOf(u" to into from abroad away here there house ", LowerCased(s.token(2)));
}

// A form of "be" stands one, two or three words back, with the subject or
// "not" between in a question or a negation: "late" is its predicate ("I am
// late", "Why are you late?", "You are not late"). Read from the source
// words and from the output's last two words ("et ole"), outside a rule's
// test, for the words before a sentence's second word do not all exist.
bool AfterCopula(const State& s) {
  for (const int k : {-2, -4, -6}) {
    if (InRange([&] {
          return IsEntryOf(u" am is are was were be been being ",
                           SplitFirstWord(LowerCased(s.token(k))).word);
        }))
      return true;
  }
  for (const int k : {-2, -4}) {
    if (InRange([&] {
          const std::u16string last = Lower(LastWord(s.slot(k)));
          return StartsWith(last, u"ol") || StartsWith(last, u"on") || StartsWith(last, u"ovat");
        }))
      return true;
  }
  return false;
}

// A verb's reading chosen by what follows it, before the verb is built.
// Returns true when a rule ended the word.
bool VerbReadingRules(State& s) {
  const bool verb = s.CurrentClass == kClassVerb;
  // Added: a verb with no object after it takes its intransitive reading
  // ("He left early": "Hän lähti aikaisin", "The bus started to move":
  // "Linja-auto alkoi liikkua"); with an object it keeps the transitive one
  // ("jätin laukkuni", "aloitimme kokouksen", "siirrä pöytää").
  if (auto act90045 = Rule(s, kProc, 90045, [&] {
        return verb && !IntransitiveReading(Cur(s)).empty() && NoObjectFollows(s);
      }))
    SetCur(s, std::u16string(IntransitiveReading(Cur(s))));
  // Added beside the rule above: with no object, the verb's reading follows
  // the kind of its subject where the plain one says another thing ("Auto ei
  // alkaisi" is a car that would not begin; "Lapset pelaavat puutarhassa"
  // play a game).
  std::u16string_view for_subject;
  if (auto act100009 = Rule(s, kProc, 100009, [&] {
        if (!verb || !NoObjectFollows(s) || (s.token(1) == u" " && LowerIs(s.token(2), u"to")))
          return false;
        for_subject = ReadingForSubject(Cur(s), SubjectNounBefore(s));
        return !for_subject.empty();
      }))
    SetCur(s, std::u16string(for_subject));
  // Added: "lie" before "to" and the one lied to, and "lied" anywhere (the
  // past of lying down is "lay"), is "valehdella" ("Don't lie to me": "Älä
  // valehtele minulle"); "maata" lay down before the person.
  if (auto act100011 = Rule(s, kProc, 100011, [&] {
        return verb && Cur(s) == u"maata" &&
               (LowerIs(s.token(2), u"to") || LowerIs(s.TypedWord, u"lied"));
      }))
    SetCur(s, u"valehdella");
  // Added: "move" before a place is moving house, "muuttaa" ("We moved to
  // Tampere": "Muutimme Tampereelle"); with no object the rule above made it
  // "liikkua".
  if (auto act90046 = Rule(s, kProc, 90046, [&] {
        return verb && (Cur(s) == u"siirtää" || Cur(s) == u"liikkua") && MovesToAPlace(s);
      }))
    SetCur(s, u"muuttaa");
  // Added: "early" and "late" with no noun after them, after a verb or its
  // object, are the adverbs ("He left early": "Hän lähti aikaisin"), not the
  // adjectives that took the object's case ("lähti aikaisen").
  // The word lowered once for the rules below, none of which changes it;
  // the copula is looked for only for "early" and "late", where they ask.
  const LowerCased lowered(s.token(0));
  const bool after_copula = IsEntryOf(u" early late ", lowered) && AfterCopula(s);
  if (auto act90047 = Rule(s, kProc, 90047, [&] {
        return s.CurrentClass == kClassModifier &&
               IsEntryOf(u" early late ", lowered) && s.TargetIndex > 2 &&
               NoObjectFollows(s) && !after_copula;
      })) {
    SetCur(s, LowerIs(s.token(0), u"early") ? u"aikaisin" : u"myöhään");
    s.CurrentClass = kClassOther;
  }
  // No noun follows the word: it ends the clause or an adverb follows.
  const auto nothing_after = [&] {
    return s.token(1) != u" " ||
      IsEntryOf(u" again today tonight tomorrow yesterday now all early soon for to because and"
                u" but so before after at by until ",
                LowerCased(s.token(2)));
  };
  // Added beside the rule above: "late" with no noun after it, after a form
  // of "be" (an amount between: "was ten minutes late"), is not on time,
  // "myöhässä", and "home" right after one is "kotona"; neither takes a
  // case. The adjective "myöhäinen" of "a late evening" said the person was
  // late in life, the noun "koti" made the home what one is. "It is late"
  // tells the hour.
  if (auto act100023 = Rule(s, kProc, 100023, [&] {
        if (!IsEntryOf(u" late home ", lowered) || s.TargetIndex <= 2 ||
            !nothing_after())
          return false;
        if (LowerIs(s.token(0), u"home"))
          return IsEntryOf(u" am is are was were be been ", LowerCased(s.token(-2))) ||
                 LowerIs(s.token(-2), u"to be");
        return s.CurrentClass == kClassModifier && LowerIs(s.token(0), u"late") &&
               after_copula && !LowerIs(s.token(-4), u"it") && !LowerIs(s.token(-2), u"it's");
      })) {
    SetCur(s, LowerIs(s.token(0), u"home") ? u"kotona" : u"myöhässä");
    s.CurrentClass = kClassModifier;
  }
  // Added: "anywhere" after a verb of finding or getting is where from,
  // "mistään" ("en löytänyt sitä mistään", "saako sitä mistään?"), and after
  // a verb of going where to, "minnekään" ("hän ei mennyt minnekään"); the
  // lookup's "missään" said where the finding or going was done.
  std::u16string_view anywhere;
  if (auto act100025 = Rule(s, kProc, 100025, [&] {
        if (!LowerIs(s.token(0), u"anywhere") || Cur(s) != u"missään") return false;
        for (int k = -2; k >= -8 && s.SourceIndex + k >= 1; k -= 2) {
          const std::u16string word = Lower(s.token(k));
          if (IsEntryOf(u" find finds found finding get gets got getting buy buys bought ", word))
            anywhere = u"mistään";
          if (IsEntryOf(u" go goes went gone going travel travels travelled traveled ", word))
            anywhere = u"minnekään";
          if (!anywhere.empty()) return true;
          if (IsEntryOf(u" and but or because when if , . ", word)) return false;
        }
        return false;
      }))
    SetCur(s, std::u16string(anywhere));
  // Added: "before" and "after" before a subject pronoun and its verb open
  // a clause, "ennen kuin" and "sen jälkeen kun" ("soitin hänelle ennen kuin
  // lähdin"); the preposition "ennen" and the postposition "jälkeen" made
  // the clause a noun ("ennen minä lähdin", "jälkeen me söimme"). A comma
  // parts it from the main clause before it.
  if (auto act100024 = Rule(s, kProc, 100024, [&] {
        return IsEntryOf(u" before after ", lowered) &&
               (Cur(s) == u"ennen" || Cur(s) == u"jälkeen") && s.token(1) == u" " &&
               IsEntryOf(u" i you he she we they ", LowerCased(s.token(2))) &&
               s.token(3) == u" " && !s.token(4).empty() &&
               !IsEntryOf(u" and or ", LowerCased(s.token(4)));
      })) {
    SetCur(s, Cur(s) == u"ennen" ? u"ennen kuin" : u"sen jälkeen kun");
    s.CurrentClass = kClassPhrase;
    if (s.TargetIndex > 2 && s.slot(-1) == u" ") s.setSlot(-1, u", ");
  }
  // Added: "been to" a place is having been there, with the inessive ("I have
  // been to Oulu": "Olen ollut Oulussa"), not going there ("ollut Ouluun").
  if (auto act90048 = Rule(s, kProc, 90048, [&] {
        return s.CurrentClass == kClassPendingPreposition && LowerIs(Cur(s), u"to") &&
               s.token(-1) == u" " && LowerIs(s.token(-2), u"been");
      }))
    SetCur(s, u"in");
  // Departs from rule 809, which codes "olla" after "would" as an auxiliary
  // beside the conditional "olisi" ("Hän olisi olla onnellinen"): the
  // conditional is the verb "be" itself, so it takes "olla"'s place and
  // code ("Hän olisi onnellinen", "Olisimme siellä"). Before an -ing verb
  // the progressive rules read "olla" ("he kiristäisivät").
  if (auto act90049 = Rule(s, kProc, 90049, [&] {
        return Cur(s) == u"olla" && s.TargetIndex > 2 &&
               IsEntryOf(u" olisi olisin olisit olisimme olisitte olisivat ",
                         LastWord(Lower(s.slot(-2)))) &&
               !EndsWith(LowerCased(s.token(2)), u"ing");
      })) {
    SetCur(s, s.slot(-2));
    s.setSlot(-2, u"");
    CodeAtSlot(s, -2, kCodeAbsorbed);
    return FinishWith(s, u"95");
  }
  return false;
}

// A negation ("not", "never") stands before the current source word.
bool NegatedBefore(const State& s) {
  for (int i = s.SourceIndex - 2; i >= 1; i -= 2) {
    if (IsEntryOf(u" not never cannot ", LowerCased(s.tokenAt(i)))) return true;
  }
  return false;
}

// What the current noun is in a "there" + "be" clause ("There is a ...",
// "Is there a ...?", "There are no ..."), read from the source words before
// it: the noun of no such clause, of a statement, or of a question or a
// negation.
enum class ExistentialNoun { kNone, kStatement, kAskedOrNegated };
ExistentialNoun ExistentialNounKind(const State& s) {
  constexpr std::u16string_view kBe = u" is are was were ";
  int i = s.SourceIndex - 2;
  bool negated = false;
  // A determiner or two between the verb and the noun ("any", "no", "a").
  for (int k = 0; k < 2 && IsEntryOf(u" a an any no some ", LowerCased(s.tokenAt(i))); ++k) {
    negated = negated || LowerIs(s.tokenAt(i), u"no");
    i -= 2;
  }
  if (LowerIs(s.tokenAt(i), u"not")) {
    negated = true;
    i -= 2;
  }
  const bool statement = IsEntryOf(kBe, LowerCased(s.tokenAt(i))) && LowerIs(s.tokenAt(i - 2), u"there");
  const bool question = LowerIs(s.tokenAt(i), u"there") && IsEntryOf(kBe, LowerCased(s.tokenAt(i - 2)));
  if (!statement && !question) return ExistentialNoun::kNone;
  return question || negated || s.sentenceIsQuestion() ? ExistentialNoun::kAskedOrNegated
                                                       : ExistentialNoun::kStatement;
}
// The sentence asks a question, or a negation stands before the current
// source word: where "any" means "even one".
bool NegatedOrAsked(const State& s) { return s.sentenceIsQuestion() || NegatedBefore(s); }

// The English determiner `word` stands before the current noun, or before
// one modifier before it, right after a verb or an owner phrase ("hänellä
// on"), and its output slot begins with `finnish`.
bool DeterminerOfAmount(const State& s, std::u16string_view word, std::u16string_view finnish) {
  if (s.token(-1) != u" ") return false;
  const int back = LowerIs(s.token(-2), word) ? 2 : 4;
  if (!LowerIs(s.token(-back), word) || s.token(-back + 1) != u" ") return false;
  if (!StartsWith(Lower(s.slot(-back)), finnish)) return false;
  // After a verb of saying or thinking the noun opens a clause of its own
  // ("said some children drink"), its subject.
  if (IsEntryOf(u" say says said tell tells told think thinks thought believe believes believed"
                u" know knows knew hope hopes hoped ",
                LowerCased(s.token(-back - 2))))
    return false;
  return back == 2 ? (CodesEnd(s, u"0305") || CodesEnd(s, u"9505"))
                   : (CodesEnd(s, u"030505") || CodesEnd(s, u"950505"));
}

// The noun after such a determiner, and the modifier before it, in the
// partitive of the noun's number, joined into the determiner's slot behind
// `kept` (what is left of the determiner); the word is coded a noun.
void PartitiveAfterDeterminer(State& s, std::u16string_view kept) {
  const int form = s.PluralFlag > 0 ? 4 : 7;
  InflectPartitiveObject(s);
  std::u16string phrase = s.slot(0);
  if (CodesEnd(s, u"0505")) {
    phrase = NounForm(s, s.slot(-2), form) + u" " + phrase;
    MergeAndGoOn(s, phrase);
  }
  MergeAndGoOn(s, std::u16string(kept) + phrase);
  AppendCode(s, u"01");
}

// Whether the current noun ends its phrase: a mark or a word that starts no
// noun follows ("more home improvements" has its head later).
bool EndsNounPhrase(const State& s) {
  return s.token(1) != u" " ||
         IsEntryOf(u" than and or in on at to for with of from by is are was were will can "
                   u"could would should must now today here there please ",
                   LowerCased(s.token(2)));
}

// The slot of the participle in a perfect question ("Oletko", the subject,
// "syönyt"): the first verb after a question form of "olla" that opens the
// sentence; 0 where there is none.
int PerfectQuestionParticiple(const State& s) {
  const std::u16string first = Lower(s.slotAt(1));
  if (!IsEntryOf(u" olenko oletko onko olemmeko oletteko ovatko olinko olitko oliko olimmeko "
                 u"olitteko olivatko ",
                 first))
    return 0;
  for (int k = 3; k < s.TargetIndex; k += 2) {
    if (GetCodeAt(s, k) == u"03") return k;
  }
  return 0;
}

// The opening rules: "älä", "will" after a question word, a verbal noun
// after a preposition.
bool OpeningRules(State& s) {
  if (VerbReadingRules(s)) return true;
  // Added: "yet" in a question that no negation holds asks whether a thing
  // has happened already, "jo" ("Have you eaten yet?": "Oletko jo syönyt?");
  // "vielä" asked whether it still goes on. It is an adverb, not a modifier
  // of the object; in a perfect question it stands before the participle.
  if (auto act100010 = Rule(s, kProc, 100010, [&] {
        return LowerIs(s.token(0), u"yet") && Cur(s) == u"vielä" && s.sentenceIsQuestion() &&
               !NegatedBefore(s);
      })) {
    SetCur(s, u"jo");
    s.CurrentClass = kClassOther;
    if (const int participle = PerfectQuestionParticiple(s); participle > 0) {
      s.setSlotAt(participle, u"jo " + s.slotAt(participle));
      SetCur(s, u"");
    }
  }
  // Added: "any" before a noun in a question or after a negation is
  // "yhtään" and the noun its singular partitive ("en nähnyt yhtään autoa",
  // "ostitko yhtään leipää?"); "mikään" there agreed with nothing.
  if (auto act90041 = Rule(s, kProc, 90041, [&] {
        return IsNounClass(s.CurrentClass) && LowerIs(s.token(-2), u"any") &&
               s.token(-1) == u" " && s.slot(-2) == u"mik\u00e4\u00e4n" && CodesEnd(s, u"05") &&
               NegatedOrAsked(s);
      })) {
    s.setSlot(-2, u"yht\u00e4\u00e4n");
    s.PluralFlag = 0;
    InflectPartitiveObject(s);
    MergeWithBlank(s);
    return FinishWith(s, u"01");
  }
  // Added: the noun of a "there" + "be" clause is what there is, in the
  // partitive in a question or a negation and when it is plural ("Onko
  // täällä lääkäriä?", "Ei ole maitoa.", "On lippuja."); the verb-object
  // rules gave it the genitive of a whole object ("Onko lääkärin täällä?")
  // or left the nominative after "ei ole".
  if (auto act100015 = Rule(s, kProc, 100015, [&] {
        if (!IsNounClass(s.CurrentClass)) return false;
        const ExistentialNoun kind = ExistentialNounKind(s);
        return kind == ExistentialNoun::kAskedOrNegated ||
               (kind == ExistentialNoun::kStatement && s.PluralFlag > 0);
      })) {
    InflectPartitiveObject(s);
    return FinishWith(s, u"01");
  }
  // Added beside the rule above: "some" after a verb or an owner, before a
  // plural or mass noun, is an amount: the noun, and an adjective before it,
  // alone in the partitive ("ostimme omenoita", "hänellä on ystäviä", "joi
  // maitoa"); "jotkut" there agreed with nothing ("ostimme joidenkin
  // omenaa"). As the subject ("Some people") it stays "jotkut".
  if (auto act100002 = Rule(s, kProc, 100002, [&] {
        return IsNounClass(s.CurrentClass) && DeterminerOfAmount(s, u"some", u"jotku");
      })) {
    PartitiveAfterDeterminer(s, u"");
    return true;
  }
  // Added: "no" before what an owner has ("I have no car", "We had no
  // time") is its negation with the partitive, as after any negation ("ei
  // autoa", "ei aikaa"); the nominative ("ei auto") said no amount.
  if (auto act100003 = Rule(s, kProc, 100003, [&] {
        return IsNounClass(s.CurrentClass) && DeterminerOfAmount(s, u"no", u"ei") &&
               CodesEnd(s, u"9505");
      })) {
    PartitiveAfterDeterminer(s, u"ei ");
    return true;
  }
  // Added: a subject pronoun and "was"/"were" before a word that is no verb
  // (a copula, or "not") become the person's past of "olla" in one slot,
  // as "i am" gives "olen"; left alone, "was" became "oli" for every person
  // ("Minä oli väsynyt", "Minä ei oli väsynyt"). Before a verb the passive
  // and progressive rules still read the pronoun and "was".
  if (auto act90014 = Rule(s, kProc, 90014, [&] {
        return CodesEnd(s, u"2995") && s.CurrentClass != kClassVerb &&
               !PastOfOllaFor(LowerCased(s.slot(-4)), s.slot(-2)).empty() &&
               !(Lower(s.token(0)) == u"not" && EndsWith(s.token(2), u"ing"));
      })) {
    s.setSlot(-2, std::u16string(PastOfOllaFor(LowerCased(s.slot(-4)), s.slot(-2))));
    s.setSlot(-4, u"");
    CodeAtSlot(s, -4, kCodeAbsorbed);
    // Added: where the verb was typed after opening marks, the pronoun keeps
    // its place before them, and the marks stay with the verb ("It ‘was’
    // good." gave "‘se oli’ hyvä.").
    const std::u16string& folded = s.slot(-2);
    const size_t blank = folded.find(u' ');
    if (auto act100043 = Rule(s, kProc, 100043, [&] {
          return IsBlankBeforeOpeningMarks(s.slot(-3)) && blank != std::u16string::npos;
        })) {
      const std::u16string pronoun = folded.substr(0, blank);
      s.setSlot(-2, folded.substr(blank + 1));
      s.setSlot(-4, pronoun);
    }
  }
  // Added: an "it" that opens the sentence before "is"/"was" and a word of
  // the weather is no subject in Finnish, and a kind of weather is in the
  // partitive ("Oli tuulista aamulla"); "Se oli tuulinen" is a thing that
  // was windy.
  if (auto act90094 = Rule(s, kProc, 90094, [&] {
        if (!IsEntryOf(kWeatherWords, LowerCased(s.TypedWord))) return false;
        const int k = IsEntryOf(u" very too so quite really rather ", LowerCased(s.token(-2))) ? -4 : -2;
        return s.SourceIndex + k - 2 == 1 && LowerIs(s.token(k - 2), u"it") &&
               IsEntryOf(u" se_on se_oli ", ReplaceAll(LowerCased(s.slot(k)), u" ", u"_"));
      })) {
    const int k = StartsWith(Lower(s.slot(-2)), u"se ") ? -2 : -4;
    s.setSlot(k, Mid(s.slot(k), 4));
    if (IsEntryOf(kWeatherKinds, LowerCased(s.TypedWord))) SetCur(s, NounForm(s, Cur(s), 7));
  }
  // Split only where it can begin with "oli" or "olivat".
  const FirstWordSplit phrase = StartsWith(Cur(s), u"oli") ? SplitFirstWord(Cur(s)) : FirstWordSplit();
  const std::u16string_view english_be =
      phrase.word == u"oli" ? u"was" : (phrase.word == u"olivat" ? u"were" : u"");
  // Added: the same for a phrase that begins with "was"/"were" ("were
  // late": "olivat myöhässä") after "minä", "sinä" or "me": the phrase's
  // "oli"/"olivat" takes the person ("Olit myöhässä", not "Sinä olivat").
  if (auto act90017 = Rule(s, kProc, 90017, [&] {
        if (english_be.empty()) return false;
        const std::u16string_view form = PastOfOllaFor(LowerCased(s.slot(-2)), english_be);
        return CodesEnd(s, u"29") && !phrase.rest.empty() && !form.empty() &&
               form.find(u' ') == std::u16string_view::npos;
      })) {
    SetCur(s, std::u16string(PastOfOllaFor(LowerCased(s.slot(-2)), english_be)) + phrase.rest);
    s.setSlot(-2, u"");
    CodeAtSlot(s, -2, kCodeAbsorbed);
  }
  // Added: "more" or "most" before an adjective is the adjective's own
  // comparative or superlative, in the slot of "more", which the rules after
  // it inflect: "more expensive" gave "enemmän kallis" for "kalliimpi", "in
  // the most beautiful town" "eniten kaunis kaupunki".
  const bool comparative = LowerIs(s.token(-2), u"more") && s.slot(-2) == u"enemm\u00e4n";
  const bool superlative = LowerIs(s.token(-2), u"most") && s.slot(-2) == u"eniten";
  if (auto act90060 = Rule(s, kProc, 90060, [&] {
        return (comparative || superlative) && CodesEnd(s, u"05") &&
               s.CurrentClass == kClassModifier && !Cur(s).empty() && !Contains(Cur(s), u" ") &&
               // An adverb in -ly takes a degree only as a Finnish -sti adverb
               // or "usein" ("more recently": "hiljattain" has none).
               (!EndsWith(LowerCased(s.TypedWord), u"ly") || EndsWith(Cur(s), u"sti") ||
                Cur(s) == u"usein");
      })) {
    const std::u16string adjective = Cur(s);
    MergeAndGoOn(s, comparative ? FinnishComparative(s, adjective) : FinnishSuperlative(s, adjective));
  }
  // Added: a noun after "more", "less" or "fewer" of quantity is partitive,
  // joined to it ("enemmän rahaa", "enemmän ystäviä"); it was left in the
  // nominative or the object's genitive ("enemmän raha", "enemmän ajan"), and
  // a plural in -a was made singular ("enemmän ystävää"). Not with a
  // preposition's case still to come, nor for a noun before its head.
  if (auto act90062 = Rule(s, kProc, 90062, [&] {
        return CodesEnd(s, u"05") && !CodesEnd(s, u"9005") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" enemm\u00e4n v\u00e4hemm\u00e4n ", LowerCased(s.slot(-2))) &&
               IsEntryOf(u" more less fewer ", LowerCased(s.token(-2))) && !Cur(s).empty() &&
               !Contains(Cur(s), u" ") && EndsNounPhrase(s) &&
               // A singular in -inen is the adjective's noun reading ("more
               // desperate": "epätoivoinen").
               !(s.PluralFlag == 0 && EndsWith(Cur(s), u"inen"));
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" " + NounForm(s, Cur(s), s.PluralFlag > 0 ? 4 : 7));
    CodeAtSlot(s, 0, u"01");
    return true;
  }
  // Added: "better" or "worse" right after a verb (no article or determiner
  // between, no noun after it) says how it is done: the
  // adverb "paremmin", "huonommin", which takes no case ("puhuu paremman"
  // made it the verb's object).
  if (auto act90063 = Rule(s, kProc, 90063, [&] {
        return CodesEnd(s, u"03") && IsEntryOf(u" better worse ", LowerCased(s.TypedWord)) &&
               !IsEntryOf(u" a an the my your his her our their its this that some any much ",
                          LowerCased(s.token(-2))) &&
               EndsNounPhrase(s);
      })) {
    SetCur(s, LowerIs(s.TypedWord, u"better") ? u"paremmin" : u"huonommin");
    s.CurrentClass = kClassModifier;
    return FinishWith(s, u"05");
  }
  if (auto act101 = Rule(s, kProc, 101, [&] { return StartsWith(Cur(s), u"älä ") || Cur(s) == u"älä"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return IsEntryOf(u" what where when why how ", s.Headword) && s.token(2) == u"will";
      })) {
    s.SourceIndex += 2;
  }
  if (auto act103 = Rule(s, kProc, 103, [&] { return CodesEnd(s, u"90") && EndsWith(Cur(s), u"minen"); })) {
    return FinishWith(s, u"61");
  }
  return false;
}

}  // namespace

void TakeCodeCensus(State& s, Stage1Call& call, bool first) {
  const FunctionCodes codes = FindFunctionCodes(s);
  const int p61 = static_cast<int>(codes.p61);
  const int p90 = static_cast<int>(codes.p90);
  const int p91 = static_cast<int>(codes.p91);
  const int p95 = static_cast<int>(codes.p95);
  s.FunctionCodeSeen = p61 + p90 + p91 + p95;
  call.AdpositionCodeSeen = p61 + p90 + p91;
  call.AuxiliaryCodePosition = p95;
  if (first) call.SubjectPronounCodePosition = static_cast<int>(codes.p29);
}

bool VerbPhraseBuilt(State& s) { return WordEnded(s, TranslateVerbPhrase(s)); }

}  // namespace enfi

// Past participles of everyday irregular verbs that end in neither "-ed" nor
// "-en" ("seen" does, "done" does not).
constexpr std::u16string_view kIrregularParticiples =
    u" done gone made had said told found heard left met sent brought bought thought taught "
    u"caught kept slept felt won lost paid read put cut let sold sat stood understood come ";

void EnglishFinnishRules1(State& s) {
  using namespace enfi;
  Stage1Call call;
  // Departs from the object rules of the three stages (708, 1310; 411,
  // 1108; 1604), which read the verb or modifier ending a quoted clause
  // closed with a comma as the verb of the dialogue tag's first word, and
  // from the joins of a modifier and its noun: from the tag's first word on,
  // that code reads as another word's ('"We went home," she said.' gave
  // '"Me menimme kotiin," hänen sanonut.', now '... hän sanoi.').
  if (auto act100044 = Rule(s, kProc, 100044, [&] {
        return s.EnglishSource() && s.TargetIndex > 2 && (CodesEnd(s, u"03") || CodesEnd(s, u"05")) &&
               OpensDialogueTag(s);
      }))
    SetCodeAt(s, s.TargetIndex - 2, u"09");
  // Departs from the "will be" rules, which leave "tule" ("come!"), no form
  // of "olla" and of no person ("Hän tule väsynyt."): before a word that is
  // no verb (a passive participle still takes "tule"), "will be" is the
  // present of "olla" in the subject's person.
  const int will_be = s.token(-2) == u"will be" ? -2 : -4;
  if (auto act100006 = Rule(s, kProc, 100006, [&] {
        return s.EnglishSource() && s.TargetIndex > 4 && s.CurrentClass != kClassVerb &&
               s.slot(-2) == u"tule" && GetCodeAt(s, s.TargetIndex - 2) == u"95" &&
               s.token(will_be) == u"will be";
      }))
    WillBeAsPresent(s, will_be);
  // Departs from the reading "ei" that "not" keeps after "will" is skipped,
  // which is the third person singular only ("Minä ei tule."): the negation
  // verb takes the person of the subject pronoun, as after "do" and "did".
  std::u16string_view negation;
  if (auto act100007 = Rule(s, kProc, 100007, [&] {
        if (!s.EnglishSource() || s.TargetIndex <= 2 || !NegatedWill(s)) return false;
        negation = TableWord(kNegationForSubject, Lower(s.slot(-2)));
        return !negation.empty() && negation != u"ei";
      }))
    SetCur(s, negation);
  // Added: "is" or "was" right after "nobody", "no one" or "nothing"
  // opening the sentence is the negation verb and the negative form of
  // "olla" after "kukaan" or "mikään" ("Kukaan ei ollut kotona"); it stood
  // affirmative ("Ei kukaan oli"). Before an -ing form or a participle the
  // progressive and passive rules read "is" and "was" themselves.
  if (auto act100005 = Rule(s, kProc, 100005, [&] {
        if (!s.EnglishSource() || s.TargetIndex != 3 ||
            !IsEntryOf(u" is was ", Lower(s.TypedWord)) ||
            !(LowerIs(s.slot(-2), u"ei kukaan") || LowerIs(s.slot(-2), u"ei mitään")))
          return false;
        const std::u16string next = Lower(s.token(2));
        return !EndsWith(next, u"ing") && !EndsWith(next, u"ed") && !EndsWith(next, u"en") &&
               !IsEntryOf(kIrregularParticiples, next);
      })) {
    s.setSlot(-2, LowerIs(s.slot(-2), u"ei kukaan") ? u"kukaan" : u"mikään");
    SetCur(s, LowerIs(s.TypedWord, u"was") ? u"ei ollut" : u"ei ole");
  }
  OpenWord(s, call);
  // Added: a given name and the surname after it, read as one name before
  // these rules, keep both capitals as typed, an owner's "'s" aside, before
  // any rule inflects it; the slot lowered for the rules came back with one
  // ("It was a single by Anthony Gose." gave "Anthony goseella", now
  // "Anthony Goseella"; "as well as coach Jukka Jalonen" gave "Jukka
  // jalosena", now "Jukka Jalosena").
  const std::u16string surname =
      EndsWith(s.token(0), u"'s") ? Left(s.token(0), Len(s.token(0)) - 2) : s.token(0);
  if (auto act100052 = Rule(s, kProc, 100052, [&] {
        return s.token(-1) == u" " && IsNounClass(s.CurrentClass) &&
               LowerIs(Cur(s), Lower(s.token(-2) + u" " + surname));
      }))
    SetCur(s, s.token(-2) + u" " + surname);
  assert(CodeInvariantHolds(s));
  if (OpeningRules(s)) return;
  if (QuestionAuxiliaryAndVerbFormRules(s, call)) return;
  if (VerbalNounPostpositionAndNounPhraseRules(s, call)) return;
  if (NameNegatedOlisiAndSuffixRules(s, call)) return;
  if (QuantityTimeAndSubjectRules(s, call)) return;
  if (PossessionObligationAndNumberRules(s, call)) return;
  if (PronounFormRules(s, call)) return;
  if (VerbFormAndHaveQuestionRules(s, call)) return;
  if (DoQuestionAndGenitiveRules(s, call)) return;
  if (DateParticipleAndCoordinationRules(s, call)) return;
  if (GenitiveOfAndPostpositionListRules(s, call)) return;
  if (SingleWordFixRules(s, call)) return;
  if (WithSubjectPronounAndObjectRules(s, call)) return;
  if (PrepositionalPhraseAndIngRules(s, call)) return;
  if (CodeRepairAndMassaRules(s, call)) return;
  if (CompassParticipleAndWillQuestionRules(s, call)) return;
  if (WithOfAndPassiveJoinRules(s, call)) return;
  if (ParticipleWillBeAndGenitiveJoinRules(s, call)) return;
  if (PassivePerfectAndQuestionRules(s, call)) return;
  if (SenseQuantityAndHaveSubjectRules(s, call)) return;
  if (HeadwordPronounOrderAndConditionalRules(s, call)) return;
  EnglishFinnishRules2(s);
}

}  // namespace kelvor
