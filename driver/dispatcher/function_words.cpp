// Joined tokens, the pre-lookup handlers, the classes of English function
// words, Finnish -aa/-ää and hyphen rules, the English source-word analysis
// and capitalised Finnish names with a genitive ending.
#include "driver/dispatcher/name_context.h"
#include "driver/dispatcher/steps.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/given_names.h"
#include "lexicon/lookup.h"
#include "lexicon/name_readings.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/finnish/place_names.h"

namespace kelvor::dispatch {

namespace {

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

constexpr const char* kProc = "PreprocessWordFunctionWords";

// A token the tokeniser joined from a verb and its particle: an inflected
// verb is replaced by its headword. Nothing is appended.
void JoinedVerbAndParticle(State& s, long blank) {
  const std::u16string token = Token(s);
  Trial probe(s);
  s.LookupKey = Left(s.LookupKey, blank - 1);
  if (!Lookup(s, 0, u"")) AnalyseWordForm(s);
  if (s.FoundFlag == 0) s.LookupKey = Lower(token);
  if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
    s.LookupKey = s.Headword + u" " + Mid(token, blank + 1);
    s.setTypedWord(s.LookupKey);
    s.setToken(0, s.LookupKey);
  } else if (s.FoundFlag > 0) {
    s.LookupKey = Lower(token);
    s.setTypedWord(token);
  }
  // The lookups only decide the key and the typed word: whatever else they
  // found is taken back.
  if (s.FoundFlag > 0) probe.UndoKeeping(&WordState::LookupKey, &WordState::TypedWord);
}

// A Finnish word with a hyphen: an -a/-ä form without its last letter, the
// whole word, the hyphen handler.
Finish HyphenatedWord(State& s) {
  if (auto act1001101 = Rule(s, kProc, 1001101, [&] { return Contains(u"aä", Right(s.LookupKey, 1)); })) {
    if (Lookup(s, 1, u"")) return Finish::kLeave;
  }
  Lookup(s, 0, u"");
  if (s.FoundFlag == 0) TranslateHyphenatedFinnish(s);
  if (s.FoundFlag > 0) return Finish::kLeave;
  AssignLower(s.LookupKey, TokenInPlace(s));
  return Finish::kGoOn;
}

// The English source-word analysis; a verb it found is offered to the
// multi-word entries that begin with it.
Finish TagEnglishWord(State& s) {
  TagEnglishSourceWord(s);
  if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
    const int verb_form = s.VerbForm;
    const int plural = s.PluralFlag;
    s.LookupKey = s.Headword;
    LookUpPhraseOfVerb(s);
    s.VerbForm = verb_form;
    s.PluralFlag = plural;
  }
  return s.FoundFlag > 0 ? Finish::kLeave : Finish::kGoOn;
}

// A -vat/-vät word after a form of "be", or opening the sentence. `special`
// is what the special-word handler answered for this word (kGoOn when it did
// not run); rule 141 asks that it reported the word. A word it reported has
// already left the run, so as the steps stand the rule does not fire; a
// result some earlier word left behind never stands in for that answer.
Finish FinnishPluralVerb(Word& w, Finish special) {
  State& s = w.s;
  if (auto act1001401 = Rule(s, kProc, 1001401, [&] {
        return InWordList(u" is are was were be been ", s.slot(0)) && special != Finish::kGoOn;
      })) {
    s.CurrentClass = kClassAuxiliary;
    return Finish::kLeave;
  }
  if (auto act1001402 = Rule(s, kProc, 1001402, [&] { return EndingIn(s, u" vat vät ", 3) && s.SourceIndex == 1; })) {
    w.SavedKey = s.LookupKey;
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 1);
    if (Lookup(s, 0, u"")) return Finish::kLeave;
    s.LookupKey = w.SavedKey;
  }
  return Finish::kGoOn;
}

// A capitalised Finnish word no lookup knows: a genitive ending is cut and
// the rest is a name, when it is a word or name that is known.
Finish CapitalisedGenitiveName(State& s) {
  if (Lookup(s, 0, u"")) return Finish::kLeave;
  AnalyseWordForm(s);
  if (s.FoundFlag > 0) return Finish::kLeave;
  if (!NameLike(s)) return Finish::kGoOn;
  int cut = 0;
  if (EndsWith(s.LookupKey, u"en") || EndsWith(s.LookupKey, u"in")) {
    cut = 2;
  } else if (EndsWith(s.LookupKey, u"n")) {
    cut = 1;
  }
  if (cut == 0) return Finish::kGoOn;
  const std::u16string name = Left(s.TypedWord, Len(s.TypedWord) - cut);
  if (!KnownWordOrName(s, name)) return Finish::kGoOn;
  AppendGenitive(s, name, kClassName);
  return Finish::kLeave;
}

// The times of day and the spans that "since" can start from; the days and
// months are the month list's.
constexpr char16_t kSinceTimeWords[] =
    u" morning noon midnight evening yesterday week month year summer winter spring autumn "
    u"childhood ";

// A year written in four digits ("2010").
bool IsYear(const std::u16string& word) {
  return Len(word) == 4 && NumericValue(word) >= 1000 && EndsInDigit(word) &&
         Contains(u"12", Left(word, 1));
}

// "since" before a year, a weekday, a month or a time of day (also after
// "the"): the starting point of a time, not the conjunction.
bool SinceBeforeATime(const State& s, const std::u16string& key) {
  if (key != u"since") return false;
  const std::u16string next = Lower(NextWord(s));
  const std::u16string after = s.SourceIndex + 4 <= s.SourceTokenCount ? Lower(s.token(4)) : u"";
  const auto time_word = [&](const std::u16string& word) {
    return InWordList(kSinceTimeWords, word) || InWordList(s.MonthWords, word);
  };
  return IsYear(next) || time_word(next) || (next == u"the" && time_word(after));
}

// The hours of the clock and the points of a day or a year that "until"
// can reach; the days and months are the month list's.
constexpr char16_t kUntilTimeWords[] =
    u" one two three four five six seven eight nine ten eleven twelve morning noon midnight "
    u"evening night ";

// "until" before an hour, a weekday, a month or a time of day: the end point
// of a time, not the conjunction.
bool UntilBeforeATime(const State& s, const std::u16string& key) {
  if (key != u"until") return false;
  const std::u16string next = Lower(NextWord(s));
  // "until one of them comes" opens a clause.
  if (s.SourceIndex + 4 <= s.SourceTokenCount && LowerIs(s.token(4), u"of")) return false;
  return InWordList(kUntilTimeWords, next) || InWordList(s.MonthWords, next);
}

// "for a long time": how long something goes on.
bool ForALongTime(const State& s, const std::u16string& key) {
  return key == u"for" && s.SourceIndex + 6 <= s.SourceTokenCount && LowerIs(s.token(2), u"a") &&
         LowerIs(s.token(4), u"long") && LowerIs(s.token(6), u"time");
}

// The Finnish negation verb in the person of the subject before "do"/"does";
// after another subject, "ei" for "does" and "eivät" for "do".
std::u16string_view NegationVerbFor(const std::u16string& subject, bool third_singular) {
  if (subject == u"i") return u"en";
  if (subject == u"you") return u"et";
  if (subject == u"we") return u"emme";
  if (subject == u"they") return u"eivät";
  return third_singular ? u"ei" : u"eivät";
}

// Whether the Finnish word as typed is a verb headword ("sataa" after
// "tänään"): the adverbs share the modifier class with the adjectives, and a
// verb after one is no partitive to cut ("sata"); after a numeral the word
// is still cut ("kolme sataa"). The lookup leaves no trace.
bool WholeWordIsVerb(State& s) {
  bool verb = false;
  TryCandidate(
      s, [&] { Lookup(s, 0, u""); },
      [&] {
        verb = s.CurrentClass == kClassVerb;
        return false;
      });
  return verb;
}

// Whether the sentence a closing "kiitos" ends asks for something: a
// question, an order with no verb ("Kaksi kahvia"), or one opened by an
// imperative (a verb with no subject before it, "Sulje ovi"), but no lone
// reply ("Ei", "Hyvin") and no statement ("Olen kunnossa", "Osoite on ...").
bool ClosesRequest(const State& s) {
  // A request that already reads "please" ("Saisinko laskun": "The bill,
  // please") is thanked, not asked twice.
  for (int k = 1; k < s.TargetIndex; k += 2) {
    if (ContainsWholeWords(LowerCased(s.slotAt(k)), u"please")) return false;
  }
  if (Contains(s.token(1), u"?")) return true;
  if (s.SourceIndex <= 3 &&
      InWordList(kLoneReplies, LowerCased(s.token(-2))))
    return false;
  for (int j = 1; j < s.SourceIndex; j += 2) {
    if (InWordList(kStatementVerbs, LowerCased(s.tokenAt(j))))
      return false;
  }
  for (int k = 1; k < s.TargetIndex; k += 2) {
    if (GetCodeAt(s, k) != u"03") continue;
    return k == 1 &&
           !InWordList(kSubjectPronouns, LowerCased(SplitFirstWord(Trim(s.slotAt(k))).word));
  }
  return true;
}

// Whether the plain lookup leaves a given name's key unread (the later
// analyses read it by its endings: "Donald" as "don", "Ilona" as "ilo") or
// reads it as another word than the name ("yrjö" as "puke"); it leaves no
// trace.
bool LookupMissesTheName(State& s, std::u16string_view key) {
  Trial probe(s);
  s.FoundFlag = 0;
  Lookup(s, 0, u"");
  const bool misses = s.FoundFlag == 0 || Lower(s.slot(0)) != key;
  probe.Undo();
  return misses;
}

// Whether the given name and the next word are a phrase the dictionary holds
// ("Allen keys", as "allen key"); it leaves no trace.
bool OpensAPhrase(State& s, std::u16string_view key) {
  if (SeparatorInPlace(s) != u" " || NextWord(s).empty()) return false;
  const std::u16string next = Lower(NextWord(s));
  for (const std::u16string& phrase :
       {std::u16string(key) + u" " + next,
        std::u16string(key) + u" " + (EndsWith(next, u"s") ? Left(next, Len(next) - 1) : next)}) {
    Trial probe(s);
    s.FoundFlag = 0;
    s.LookupKey = phrase;
    Lookup(s, 0, u"");
    const bool found = s.FoundFlag > 0;
    probe.Undo();
    if (found) return true;
  }
  return false;
}

}  // namespace

Finish JoinedTokensAndFunctionWords(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  s.VerbEndingToken = TokenInPlace(s);
  AssignLower(s.LookupKey, TokenInPlace(s));
  s.setTypedWord(TokenInPlace(s));
  const long blank = Find(s.LookupKey, u" ");
  if (auto act2 = Rule(s, kProc, 2, [&] { return s.FinnishSource() && blank > 0; })) {
    JoinedVerbAndParticle(s, blank);
  }
  // Added: a "will" opening a question before a determiner ("Will your
  // parents come?", "Will the shop open?") gives no slot, nor does an
  // article after it, and the next word goes on through the rules from here
  // as the first word of its subject; the lookup that reads the word after
  // "will" as its verb made "the" the pronoun "se" and left "your" no owner
  // of its noun.
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return s.EnglishSource() && s.SourceIndex == 1 && LowerIs(s.TypedWord, u"will") &&
               s.sentenceIsQuestion() && s.token(1) == u" " &&
               InWordList(u" my your his her its our their the a an this that these those ",
                          Lower(s.token(2)));
      })) {
    SkipCurrentWord(w);
    // An article gives no slot of its own either.
    if (InWordList(u" the a an ", Lower(TokenInPlace(s)))) SkipCurrentWord(w);
    s.VerbEndingToken = TokenInPlace(s);
    AssignLower(s.LookupKey, TokenInPlace(s));
    s.setTypedWord(TokenInPlace(s));
  }
  // The surname may carry an owner's "'s" ("Donald Trump's plan").
  const bool owner_surname = EndsWith(NextWord(s), u"'s");
  const std::u16string surname =
      owner_surname ? Left(NextWord(s), Len(NextWord(s)) - 2) : NextWord(s);
  const std::u16string given_key = Lower(TokenInPlace(s));
  // The word after the surname, which tells a run of words in title case.
  const std::u16string after_surname = s.token(3) == u" " ? s.token(4) : std::u16string();
  const std::u16string after_after_surname = s.token(3) == u" " && s.token(5) == u" " ? s.token(6) : std::u16string();
  const RuleScope acts90016(s);
  const bool given_name_here =
      WrittenAsName(TokenInPlace(s)) && SeparatorInPlace(s) == u" " &&
      (IsCommonGivenName(given_key, s.EnglishSource()) || GivenNameIsAlsoWord(s, given_key) ||
       IsListedGivenName(s, given_key));
  // Added: a headline's verb after a given name, or after a surname, that
  // opens the headline or goes on its run of capitals stays the verb and is
  // no surname joined to the name ("Obama Signs Bill" gave "Obama Signs
  // Lasku", "Merkel Warns of Crisis" "Kriisin Merkel Warns"; now "Obama
  // allekirjoittaa ...", "Merkel varoittaa ..."); in running text the word is
  // the surname ("replaced with Alex Hales").
  const bool verb_follows = given_name_here && Rule(s, kProc, 90016, [&] {
    return (s.SourceIndex == 1 || WrittenAsName(s.token(-2))) && WrittenAsName(surname) &&
           ReadsAsHeadlineVerb(s, surname, after_surname);
  });
  // Inside running text a given name that is also a word ("Grace", "Tom")
  // is the name, as one that is no word is, and the capitalised word after
  // it is its surname but for a place, a country or a firm; where capitals
  // say nothing (the sentence's first word, a title-case run) it is the name
  // only before a surname; a name that is no word stands before any
  // capitalised word, a phrase the dictionary holds aside ("Donald Duck").
  // (only a word written as a name can be a given name: the tests below look
  // words up, so a word in small letters is spared them)
  const bool as_name = WrittenAsName(TokenInPlace(s));
  const bool running_text = as_name && StandsInRunningText(s);
  const bool also_word = as_name && GivenNameIsAlsoWord(s, given_key);
  // A place in a local case is no surname, also one that is a surname too
  // ("Sade Riihimäellä").
  const bool place_follows = s.FinnishSource() && IsCaseOfPlaceName(NextWord(s));
  const bool surname_follows =
      as_name && SeparatorInPlace(s) == u" " &&
      (!also_word     ? WrittenAsName(surname) && !verb_follows
       : running_text ? WrittenAsName(surname) && !ReadsAsPlaceOrFirm(s, surname) && !place_follows
                      : ReadsAsSurname(s, NextWord(s), after_surname, after_after_surname) && !place_follows);
  // Where it stands as the name, a given name of the table that is also a
  // word: inside running text, or, where capitals say nothing, before "and"
  // and another given name or a verb whose subject is a person, or in a
  // dialogue tag (a surname after it the given-name test asks for itself).
  // Inside running text a name of the English given-name lists is the name
  // too ("Harmony", "Simon"); their surnames and nouns for persons are in
  // the his/her lists only. A Finnish adverb or particle opens a sentence
  // before its verb ("Aina tulee joku", "Kai tulee huomenna").
  const bool word_stands_as_name =
      !IsNoGivenNameHere(given_key) &&
      ((running_text && (also_word || InWordList(s.EnglishMaleFirstNames, given_key) ||
                         InWordList(s.EnglishFemaleFirstNames, given_key))) ||
       (also_word && (StandsInDialogueTag(s) ||
                      (SeparatorInPlace(s) == u" " && PersonFollows(s, TokenInPlace(s), NextWord(s), after_surname, TextAfterNextWord(s)) &&
                       !(s.FinnishSource() && ReadsOnlyAsModifierOrParticle(s, TokenInPlace(s)))))));
  const bool join_surname = as_name && s.EnglishSource() && SeparatorInPlace(s) == u" " &&
                            WrittenAsName(surname) && !verb_follows &&
                            (surname_follows || (IsCommonGivenName(given_key, s.EnglishSource()) && !IsNoGivenNameHere(given_key))) &&
                            !OpensAPhrase(s, given_key);
  // Added: a capitalised given name is the person's name, never a word, and
  // in English text the capitalised word after it is the surname, kept with
  // it in one name ("Donald Trump said no." gave "Pukeuduttu Valtti sanoi
  // ei.", "Yrjö tuli kotiin." "Puke came home."; now "Donald Trump sanoi
  // ei.", "Yrjö came home."). A given name that is also a word ("Grace",
  // "Kai", "Sade") is the name only before a word that reads as a surname,
  // never before a place, a country, a firm or a headline's next word ("Sade
  // Helsingissä jatkuu huomenna." gave "In Sade Helsinki continues
  // tomorrow.", "Bill Passes Senate Vote" "Bill Passes Senaatti Ääni"; now
  // "Rain in Helsinki continues tomorrow.", "Lasku läpäisee ..."); a given
  // name alone that the lookup reads as the name, or a given name that opens
  // a phrase the dictionary holds, joined or alone, is left to the lookup
  // ("Allen keys"; "I met Donald Duck yesterday." gave "Donald Duckin", now
  // "Aku Ankan"). A given name that is also a word is the name where it
  // stands as one: inside running text, where the capitalised word after it
  // is its surname unless a place, a country or a firm ("She gave the book
  // to Tom." gave "... Kolliin.", "Eilen Tapani tuli kotiin." "Yesterday
  // Stephen came home.", "Editing by Christian Plumb" "... Christian
  // Luodilla"; now "... Tomille.", "Yesterday Tapani came home.", "...
  // Christian Plumbilla"), and where capitals say nothing before "and" and
  // another given name, before a verb whose subject is a person or in a
  // dialogue tag ("Tom said no." gave "Kolli sanoi ei.", "Kerttu ja Mauri
  // tulivat kotiin." "With and Mauri came home."; now "Tom sanoi ei.",
  // "Kerttu and Mauri came home."). A verb of coming or going counts for a
  // name whose word comes by itself, as weather and time do, only with a
  // person after it in its clause ("Sade tuli yllättäen." gave "Sade came
  // unexpectedly.", "Summer came early." "Summer tuli aikaisin."; now "Rain
  // came unexpectedly.", "Kesä tuli aikaisin."; "Sade tuli kotiin." stays
  // "Sade came home.").
  if (auto act90004 = Rule(s, kProc, 90004, [&] {
        return (IsTypedGivenName(s, TokenInPlace(s), surname_follows) || word_stands_as_name) &&
               (join_surname || (LookupMissesTheName(s, given_key) && !OpensAPhrase(s, given_key)));
      })) {
    const std::u16string name = TokenInPlace(s);
    if (join_surname) {
      Append(s, name + u" " + surname, kClassName);
      // The owner's "'s" is read from the typed word, now the surname's.
      if (owner_surname) s.setTypedWord(NextWord(s));
      ConsumeNextWord(s);
    } else {
      // In small letters, as the given-name rules write a name alone.
      Append(s, Lower(name), kClassName);
    }
    return Finish::kLeave;
  }
  // An owner's "'s" stays on the typed word for the genitive rules.
  const std::u16string after_title = EndsWith(TokenInPlace(s), u"'s")
                                         ? Left(TokenInPlace(s), Len(TokenInPlace(s)) - 2)
                                         : TokenInPlace(s);
  // Added: in English text a capitalised word after a title is the
  // person's surname, copied, also when it is a word ("Mr Lamb spoke." gave
  // "Herra Karitsa puhui."; now "Herra Lamb puhui."); not a headline's verb
  // nor a common word before another capitalised one ("Minister Warns of
  // Crisis" gave "Kriisin ministeri Warns", now "Ministeri varoittaa ...").
  if (auto act90005 = Rule(s, kProc, 90005, [&] {
        return s.EnglishSource() && s.SourceIndex > 2 && s.token(-1) == u" " &&
               WrittenAsName(s.token(-2)) && InWordList(s.TitleWords, Lower(s.token(-2))) &&
               WrittenAsName(after_title) &&
               ReadsAsSurnameAfterTitle(s, after_title, SeparatorInPlace(s) == u" " ? NextWord(s) : u"");
      })) {
    Append(s, after_title, kClassName);
    return Finish::kLeave;
  }
  // Added: after an honorific the capitalised word is the surname in any
  // case style, also where the rule above takes it for a headline's word or
  // the title list lacks the honorific; a word the dictionary lacks is left
  // to the later name rules ("Dr Seuss") ("Mrs May Resigns as Leader" gave
  // "Rouva toukokuu eroaa Johtajana", "Mr Brown Wins Vote" "Herra Ruskea
  // voittaa äänen", "Dr May spoke." "Tohtori toukokuu puhui."; now "Rouva
  // May ...", "Herra Brown ...", "Tohtori May puhui.").
  if (auto act90017 = Rule(s, kProc, 90017, [&] {
        const std::u16string honorific = Lower(s.token(-2));
        return s.EnglishSource() && s.SourceIndex > 2 && s.token(-1) == u" " && WrittenAsName(s.token(-2)) &&
               IsHonorific(honorific) && WrittenAsName(after_title) &&
               (InWordList(s.TitleWords, honorific)
                    ? !ReadsAsSurnameAfterTitle(s, after_title, SeparatorInPlace(s) == u" " ? NextWord(s) : u"")
                    : KnownWordOrName(s, after_title));
      })) {
    Append(s, after_title, kClassName);
    return Finish::kLeave;
  }
  const int saved_index = s.TargetIndex;
  if (auto act3 = Rule(s, kProc, 3, [&] { return SeparatorInPlace(s) == u" "; })) {
    s.FoundFlag = 0;
    PreprocessEnglishWord(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
    s.FoundFlag = 0;
    s.TargetIndex = saved_index;
  }
  AssignLower(s.LookupKey, s.TypedWord);
  // The special-word handler's answer; a word it reported has left here, so
  // the later rules that ask for it see kGoOn.
  Finish special = Finish::kGoOn;
  if (auto act5 = Rule(s, kProc, 5, [&] { return s.FinnishSource() && SeparatorInPlace(s) == u" "; })) {
    special = TranslateSpecialWord(s);
    if (special != Finish::kGoOn) return Finish::kLeave;
  }
  // A token may hold the subject and its verb ("He is").
  const auto after_be = [&](int k) {
    return InWordList(u" is am are was were be been ", LowerCased(LastWord(s.token(k))));
  };
  // The previous output word, when it is a form of "olla" ("hän on", "olen").
  const auto after_olla = [&] {
    return InWordList(u" on ovat oli olivat olen olet olemme olette olin olit olimme olitte ",
                      LowerCased(LastWord(s.slot(-1))));
  };
  // A negated form of "be" before the word ("is not", "was never", "isn't").
  // The previous output word, when it is the form of "olla" after a
  // negation ("se ei ole", "hän ei ollut").
  const auto after_negated_olla = [&] {
    return InWordList(u" ole ollut olleet ", LowerCased(LastWord(s.slot(-1))));
  };
  const RuleScope acts90801(s);
  // Added: after a verb, "as" + a word + "as" is the comparison of equals,
  // "yhtä ... kuin", where both were the preposition "as" and came out "kun"
  // ("runs as fast as": "juoksee kun nopea kun"). After "is" and its kin,
  // negated too ("is not as easy as"), the word choices make it. "as soon as", "as long as", "as far as" and "as
  // well as" are other constructions.
  const bool equal_first = Rule(s, kProc, 90801, [&] {
    return s.EnglishSource() && key == u"as" && !after_be(-2) && !after_olla() && !after_negated_olla() &&
           s.token(1) == u" " && s.token(3) == u" " && LowerIs(s.token(4), u"as") &&
           !s.token(2).empty() &&
           LowerChar(s.token(2)[0]) == s.token(2)[0] &&
           !InWordList(u" soon long far well ", s.token(2));
  });
  if (equal_first) Append(s, u"yht\u00e4", kClassPhrase);
  const RuleScope acts90802(s);
  // Added: the second "as" after "yhtä" and its word is "kuin" (for "yhtä"
  // made here or by the word choices).
  const bool equal_second = !equal_first && Rule(s, kProc, 90802, [&] {
    return s.EnglishSource() && key == u"as" && LowerIs(s.token(-4), u"as") &&
           s.slot(-3) == u"yht\u00e4";
  });
  // A plural form of "olla" ends slot k; the English "are" and "were" still
  // wait for their Finnish form here.
  const auto plural_olla = [&](int k) {
    return InWordList(u" ovat olivat olemme olette olimme olitte are were ",
                      LowerCased(LastWord(s.slot(k))));
  };
  // Added: before the "kuin" of "than" or "as", an adjective after a plural
  // form of "olla" takes the partitive plural, as a plural subject's
  // predicate does ("koirat ovat isompia kuin kissat", "he ovat yhtä
  // kiireisiä kuin me"); it was left singular ("ovat isompi kuin").
  if (auto act90803 = Rule(s, kProc, 90803, [&] {
        return s.EnglishSource() && (key == u"than" || equal_second) && CodesEnd(s, u"05") &&
               !s.slot(-1).empty() && !Contains(s.slot(-1), u" ") &&
               (plural_olla(-3) || (s.slot(-3) == u"yht\u00e4" && plural_olla(-5)));
      })) {
    const std::u16string adjective = s.slot(-1);
    std::u16string form = enfi::NounForm(s, adjective, 4);
    // The ending follows the adjective's harmony ("onnellisempia").
    if (HarmonyVowel(adjective) == u'a' && EndsWith(form, u"\u00e4"))
      form = Left(form, Len(form) - 1) + u"a";
    s.setSlot(-1, form);
  }
  if (equal_second) Append(s, u"kuin", kClassPhrase);
  // Added ahead of the next rule: "since" before a year, a day or a time of
  // day is the preposition of a starting point, read as "from" (the elative)
  // with "lähtien" after the phrase, a year as "vuodesta 2010 lähtien"; it
  // was always the conjunction "koska" ("koska maanantai").
  if (auto act90201 = Rule(s, kProc, 90201, [&] { return s.EnglishSource() && SinceBeforeATime(s, key); })) {
    const std::u16string& next = NextWord(s);
    if (IsYear(next)) {
      Append(s, u"vuodesta " + next + u" lähtien", kClassPhrase);
      ConsumeNextWord(s);
      return Finish::kLeave;
    }
    Append(s, u"from", kClassPendingPreposition);
    return Finish::kLeave;
  }
  // Added: "until" before an hour, a day, a month or a time of day is the
  // preposition of an end point, the illative with "asti" after the phrase
  // ("kuuteen asti"); it was always the conjunction "kunnes" ("kunnes kuusi").
  if (auto act90601 = Rule(s, kProc, 90601, [&] { return s.EnglishSource() && UntilBeforeATime(s, key); })) {
    Append(s, u"until", kClassPendingPreposition);
    return Finish::kLeave;
  }
  // Added: "for a long time" is the adverb "pitkään"; read word by word it
  // was a stretch planned ahead, "pitkäksi ajaksi".
  if (auto act90602 = Rule(s, kProc, 90602, [&] { return s.EnglishSource() && ForALongTime(s, key); })) {
    Append(s, u"pitk\u00e4\u00e4n", kClassPhrase);
    for (int k = 0; k < 3; ++k) ConsumeNextWord(s);
    return Finish::kLeave;
  }
  // English function words get the class the cascade reads; they leave at
  // the next test of FoundFlag.
  if (const RuleScope acts6(s); acts6.When(!equal_first && !equal_second && Rule(s, kProc, 6, [&] {
        return s.EnglishSource() && InWordList(s.CasePrepositions, key);
      }))) {
    Append(s, key, kClassPendingPreposition);
  }
  if (auto act7 = Rule(s, kProc, 7, [&] {
        return s.EnglishSource() && InWordList(u" is am are was were has have had ", key);
      })) {
    Append(s, key, kClassAuxiliary);
  }
  // Unlike 8, which takes "her" for the owner wherever it stands ("näin hänen
  // asemalla"): after a verb and before a word that begins no noun phrase (a
  // preposition, an adverb, a particle) it is the object pronoun.
  if (auto act90701 = Rule(s, kProc, 90701, [&] {
        return s.EnglishSource() && key == u"her" && (CodesEnd(s, u"03") || CodesEnd(s, u"0388")) &&
               FollowsAnObjectPronoun(NextWord(s));
      })) {
    Append(s, PronounObjectIsPartial(s) ? u"häntä" : u"hänet", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] {
        return s.EnglishSource() && InWordList(u" my your our their his her its ", key);
      })) {
    Append(s, key, kClassSubjectPronoun);
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return s.EnglishSource() && key == u"of"; })) {
    // "of" is also a case preposition: it keeps the one slot it has, with
    // the class of "of".
    if (s.FoundFlag > 0 && s.slot(0) == key) {
      s.CurrentClass = kClassOf;
    } else {
      Append(s, key, kClassOf);
    }
  }
  if (auto act10 = Rule(s, kProc, 10, [&] {
        return s.FinnishSource() && CodesEnd(s, u"01") && s.FoundFlag == 0 &&
               s.PreviousPendingWord.empty() && EndingIn(s, u" aa ää ", 2) &&
               s.PreviousClass < kClassVerb && s.PreviousPluralFlag == 0;
      })) {
    if (TryCandidate(
            s, [&] { Lookup(s, 1, u"ta"); }, [&] { return s.CurrentClass == kClassVerb; })) {
      s.PluralFlag = 1;
    }
  }
  if (auto act11 = Rule(s, kProc, 11,
           [&] { return s.FinnishSource() && Contains(key, u"-") && s.FoundFlag == 0; })) {
    if (HyphenatedWord(s) == Finish::kLeave) return Finish::kLeave;
  }
  // Added: "please" closing a request after a comma ("Close the door,
  // please.", "Two coffees, please.") or closing a question ("Can I have the
  // bill please?") is the "kiitos" that closes a request, after a comma; its
  // reading "ole kiltti" (be kind) opens one.
  if (auto act90501 = Rule(s, kProc, 90501, [&] {
        return s.EnglishSource() && key == u"please" && s.SourceIndex > 1 &&
               s.SourceIndex + 1 >= s.SourceTokenCount &&
               (Contains(s.token(-1), u",") || Contains(s.token(1), u"?"));
      })) {
    Append(s, u"kiitos", kClassPhrase);
    if (s.slot(-1) == u" ") s.setSlot(-1, u", ");
    return Finish::kLeave;
  }
  // Added: "kiitos" after a comma, closing a request or a question ("Kaksi kahvia, kiitos.", "Sulje ovi, kiitos.", "Saisinko teetä, kiitos?") is "please"; "thank you" stays after a statement or a lone reply ("Olen kunnossa, kiitos.", "Ei, kiitos.").
  if (auto act90901 = Rule(s, kProc, 90901, [&] {
        return s.FinnishSource() && key == u"kiitos" && Contains(s.token(-1), u",") &&
               s.SourceIndex + 1 >= s.SourceTokenCount && ClosesRequest(s);
      })) {
    Append(s, u"please", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return key == u"jo"; })) {
    Append(s, u"already", kClassPhrase);
    return Finish::kLeave;
  }
  // Added: "do"/"does"/"did" before "not" is the Finnish negation verb in
  // the person of a subject pronoun (after "did", of a singular or plural
  // subject), taken before the source-word analysis reads it as the verb
  // "tehdä" ("I do not know." was "Minä teen ei tiedä.", "We did not visit
  // the zoo." "Me teimme ei käynyt eläintarhassa."; now "Minä en tiedä.",
  // "Me emme käyneet eläintarhassa.").
  if (auto act90003 = Rule(s, kProc, 90003, [&] {
        return s.EnglishSource() && s.FoundFlag == 0 && s.SourceIndex > 2 &&
               InWordList(u" do does did ", key) && NextWord(s) == u"not";
      })) {
    const bool third_singular = key == u"did" ? s.PreviousPluralFlag == 0 : key == u"does";
    NegatedDo(s, NegationVerbFor(Lower(s.token(-2)), third_singular));
    s.CurrentClass = kClassPhrase;
    return Finish::kHandled;
  }
  // Added: a verb phrase the dictionary holds ("go home": "mennä kotiin") is
  // looked up only across a single blank, so a dash held between its verb and
  // its last word left that word to the noun rules ("meni — kodin" for "went
  // — home"); the word takes the phrase's word after the verb instead.
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        return s.EnglishSource() && s.FoundFlag == 0 && s.SourceIndex > 2 &&
               s.PreviousClass == kClassVerb && Trim(s.token(-1)) == u"," &&
               !VerbPhraseTail(s, s.PreviousHeadword, key).empty();
      })) {
    Append(s, VerbPhraseTail(s, s.PreviousHeadword, key), kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act13 = Rule(s, kProc, 13, [&] { return s.EnglishSource() && s.FoundFlag == 0; })) {
    if (TagEnglishWord(s) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act14 = Rule(s, kProc, 14,
           [&] { return s.FinnishSource() && key != u"eivät" && s.FoundFlag == 0; })) {
    if (FinnishPluralVerb(w, special) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act15 = Rule(s, kProc, 15, [&] {
        return Contains(u"aaää", Right(key, 2)) && s.FoundFlag == 0 &&
               s.PreviousClass == kClassModifier &&
               !(s.FinnishSource() && s.mark(-1) != kMarkNumeral && WholeWordIsVerb(s));
      })) {
    if (Lookup(s, 1, u"")) return Finish::kLeave;
  }
  if (auto act16 = Rule(s, kProc, 16, [&] {
        return s.FinnishSource() && BeginsWithCapital(s.TypedWord) && s.FoundFlag == 0 &&
               s.TargetIndex > 1;
      })) {
    return CapitalisedGenitiveName(s);
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
