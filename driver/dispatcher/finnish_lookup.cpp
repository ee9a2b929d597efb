// The ordinary lookup of a Finnish source word, with the retries of English
// verbs after a modal and of -d forms between its two attempts.
#include "driver/dispatcher/steps.h"
#include "english/lookup/lookup_helpers.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/compounds/analyse_unknown_word.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "finnish/word_handlers/word_handlers.h"
#include "fi_en/helpers/relative_antecedent.h"
#include "wordforms/english/word_forms.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "lexicon/lookup.h"
#include "core/ustr.h"
#include "state/codes.h"
#include "state/slot_actions.h"
#include "state/slot_words.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

// The forms of "olla" after which an adjective is the predicate.
constexpr std::u16string_view kOllaForms =
    u" on oli ovat olivat olen olet olemme olette olin olit olimme olitte ole ollut olleet olisi ";

// The personal and demonstrative pronouns in the partitive.
constexpr std::u16string_view kPartitivePronouns =
    u" minua sinua h\u00e4nt\u00e4 meit\u00e4 teit\u00e4 heit\u00e4 sit\u00e4 t\u00e4t\u00e4 tuota niit\u00e4 ";

// Whether a word the dictionary has under another reading than an adjective
// is read as a comparative or superlative in a place that asks for one:
// before "kuin", after a form of "olla" or after a pronoun in the partitive
// any degree, after a genitive a superlative. A superlative in -in that the
// lookup reads as a plural form of its own adjective is that superlative
// anywhere ("Isoin huone": the biggest room, not "big"). A reading that does
// not fit leaves no trace.
bool DegreeReadingWanted(State& s) {
  // Only while the word has no slot yet: a reading written already stays.
  if (Len(s.CodeString) != s.TargetIndex || Len(s.TypedWord) < 5) return false;
  const bool inside = s.SourceIndex >= 3;
  // A pronoun in the partitive before it is what the degree is measured against ("minua vanhempi": older than me).
  const bool compared = inside && (LowerIs(s.token(2), u"kuin") || IsEntryOf(kOllaForms, LowerCased(s.token(-2))) ||
                                   IsEntryOf(kPartitivePronouns, LowerCased(s.token(-2))));
  const std::u16string before = inside ? Lower(s.token(-2)) : u"";
  const bool after_genitive = EndsWith(before, u"n") && Len(before) > 3 && !IsEntryOf(kOllaForms, before);
  const bool ends_in_in = EndsWith(Lower(s.TypedWord), u"in");
  if (!compared && !after_genitive && !ends_in_in) return false;
  // A word the dictionary has keeps its reading ("hyvin": well, "pitkin":
  // along) unless that is a noun or a form of the adjective itself. Before
  // "kuin" or after "olla", only a word it has as a noun is read here, the
  // others further on; a superlative in -in after a genitive is read here
  // even where the dictionary lacks the word (the analyser read "kylmin" as
  // the plural of "kylmä"); its other cases are the analyser's.
  bool listed = false;
  bool listed_otherwise = false;
  std::u16string listed_adjective;
  TryCandidate(
      s, [&] { Lookup(s, 0, u""); },
      [&] {
        listed = s.FoundFlag > 0;
        listed_otherwise = listed && s.CurrentClass == kClassNoun;
        // Not where the word is the genitive of that reading ("miljardin").
        if (listed && s.CurrentClass == kClassModifier && ends_in_in && !LowerIs(s.TypedWord, s.Headword) &&
            !LowerIs(GeneratedGenitive(s, Lower(s.Headword)), Lower(s.TypedWord))) {
          listed_adjective = Lower(s.Headword);
        }
        return false;
      });
  const bool own_adjective = !listed_adjective.empty();
  if (!compared && !after_genitive && !own_adjective) return false;
  if (listed && !listed_otherwise && !own_adjective) return false;
  if (!listed_otherwise && !own_adjective && (compared || !ends_in_in)) return false;
  const std::u16string key = s.LookupKey;
  Trial trial(s);
  s.LookupKey = Lower(s.TypedWord);
  s.FoundFlag = 0;
  const int at = s.TargetIndex;
  // One slot written for the word, or the reading is not taken.
  if (AnalyseDegreeForm(s) && s.TargetIndex == at + 1) {
    const std::u16string english = Lower(s.slot(0));
    const bool superlative = EndsWith(english, u"est") || StartsWith(english, u"most ");
    if (own_adjective && superlative && Lower(s.Headword) == listed_adjective) return true;
    if (!own_adjective && (compared || superlative)) return true;
  }
  trial.Undo();
  s.LookupKey = key;
  return false;
}


constexpr const char* kProc = "PreprocessWordFinnishLookup";

bool IsVerb(const State& s) { return s.CurrentClass == kClassVerb; }

// The subject pronoun, with its blank, that a negative verb of the first or
// second person stands for ("en": "i "); "" for the third persons, which
// have theirs before them.
std::u16string SubjectOfNegation(std::u16string_view negation) {
  if (negation == u"en") return u"i ";
  if (negation == u"emme") return u"we ";
  if (negation == u"et" || negation == u"ette") return u"you ";
  return {};
}

// A negative verb joined with a form of "olla" by the tokeniser: its
// person's subject (the third persons have theirs before them) and the
// negated "be" that agrees with it, the past after "ollut"/"olleet"
// ("en ollut": "i was not") and the present after "ole" ("emme ole": "we are
// not"); empty for any other key and for "ei ole", which has a rule of its
// own.
std::u16string NegatedBe(std::u16string_view key) {
  const long blank = Find(key, u" ");
  if (blank == 0) return {};
  const std::u16string verb = Mid(key, blank + 1);
  const bool past = InWordList(u" ollut olleet ", verb);
  if (!past && verb != u"ole") return {};
  const std::u16string negation = Left(key, blank - 1);
  if (!InWordList(past ? u" en et ei emme ette eiv\u00e4t " : u" en et emme ette eiv\u00e4t ",
                  negation))
    return {};
  const std::u16string subject = SubjectOfNegation(negation);
  const bool singular = negation == u"en" || negation == u"ei";
  if (!past) return subject + (negation == u"en" ? u"am not" : u"are not");
  return subject + (singular ? u"was not" : u"were not");
}

// A negative verb joined with "ole" and "ollut" or "olleet" by the
// tokeniser ("en ole ollut", "eivät ole olleet"): its person's subject, as
// NegatedBe gives it, and the negated perfect of "be"; empty for any other
// key.
std::u16string NegatedPerfectOfBe(std::u16string_view key) {
  const long blank = Find(key, u" ");
  if (blank == 0) return {};
  const std::u16string negation = Left(key, blank - 1);
  const std::u16string rest = Mid(key, blank + 1);
  if (rest != u"ole ollut" && rest != u"ole olleet") return {};
  const std::u16string be = NegatedBe(negation + u" ole");
  if (negation == u"ei") return u"has not been";
  if (be.empty()) return {};
  return ReplaceWholeWords(ReplaceWholeWords(be, u"am", u"have"), u"are", u"have") + u" been";
}

// A negative verb joined with "olisi" by the tokeniser ("en olisi",
// "emme olisi"): its person's subject, as NegatedBe gives it, and the
// negated conditional of "be"; empty for any other key.
std::u16string NegatedConditionalBe(std::u16string_view key) {
  const long blank = Find(key, u" ");
  if (blank == 0 || Mid(key, blank + 1) != u"olisi") return {};
  const std::u16string negation = Left(key, blank - 1);
  if (negation == u"ei") return u"would not be";
  const std::u16string be = NegatedBe(negation + u" ole");
  if (be.empty()) return {};
  const long last = Len(be) - Len(u"are not");
  const std::u16string subject = EndsWith(be, u"am not") ? Left(be, Len(be) - 6) : Left(be, last);
  return subject + u"would not be";
}

// The reading of NegatedBe without its subject after the same subject pronoun
// ("Sinä et ollut": "you" is written once).
std::u16string SubjectOnce(const State& s, std::u16string negated) {
  const long blank = Find(negated, u" ");
  if (s.TargetIndex > 1 && SameLower(Left(negated, blank - 1), s.slotAt(s.TargetIndex - 1)) &&
      !StartsWith(negated, u"was ") && !StartsWith(negated, u"were "))
    negated = Mid(negated, blank + 1);
  return negated;
}

// A negative verb of the first or second person joined with "voi" by the
// tokeniser ("en voi", "emme voi"): its person's subject and "cannot"; empty
// for any other key ("ei voi" is the dictionary's).
std::u16string NegatedCan(std::u16string_view key) {
  if (!EndsWith(key, u" voi")) return {};
  const std::u16string subject = SubjectOfNegation(key.substr(0, key.size() - 4));
  return subject.empty() ? std::u16string() : subject + u"cannot";
}

// A form of "olla" joined with "ollut" or "olleet" by the tokeniser.
bool IsPerfectOfBe(std::u16string_view key) {
  const long blank = Find(key, u" ");
  if (blank == 0 || !InWordList(u" ollut olleet ", Mid(key, blank + 1))) return false;
  const std::u16string form = Left(key, blank - 1);
  return StartsWith(form, u"ol") || InWordList(u" on ovat ", form);
}

// The form's reading with its "be" made "have", and "been" after it; the
// key is put back and nothing is left when the form has no "be" to make
// "have".
bool PerfectOfBe(State& s) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kBeToHave[] = {
      {u"am", u"have"}, {u"is", u"has"}, {u"are", u"have"}, {u"was", u"had"}, {u"were", u"had"}};
  const std::u16string key = s.LookupKey;
  std::u16string perfect;
  const bool kept = TryCandidate(
      s,
      [&] {
        s.LookupKey = Left(key, Find(key, u" ") - 1);
        Lookup(s, 0, u"");
      },
      [&] {
        for (const auto& [be, have] : kBeToHave) {
          perfect = ReplaceWholeWords(s.slot(0), be, have);
          if (perfect != s.slot(0)) return true;
        }
        return false;
      });
  if (!kept) return false;
  s.setSlot(0, perfect + u" been");
  s.CurrentClass = kClassPhrase;
  return true;
}

// A capitalised word the dictionary and the analyser do not know: a long one
// goes to the compound analysis, and a final -in or -n is read as the
// genitive of a name when what is left is a known word or name.
Finish UnknownCapitalisedWord(State& s) {
  if (auto act80801 = Rule(s, kProc, 80801, [&] { return Len(s.LookupKey) > 7; })) {
    s.FoundFlag = 0;
    AnalyseUnknownWord(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
  }
  static constexpr std::u16string_view kGenitiveCuts[] = {u"in", u"n"};
  const auto cut_genitive = [&](std::u16string_view cut) {
    s.setTypedWord(Left(s.TypedWord, Len(s.TypedWord) - Len(cut)));
    AppendGenitive(s, s.TypedWord, kClassName);
    return Finish::kLeave;
  };
  // Departs from the two cuts below, which take a final -in or -n of any capitalised word the analyser left for a name's genitive: the cut is made only where what is left is a known word or name, so a verb form the analyser missed is not made a name ("Tulen huomenna.": "I come tomorrow.", where the cuts gave "Tule tomorrow."), and a word that does not start with a letter or holds a code's colon is none.
  if (auto act90022 = Rule(s, kProc, 90022, [&] { return EndsWith(s.LookupKey, u"n"); })) {
    if (!NameLike(s)) return Finish::kGoOn;
    for (std::u16string_view cut : kGenitiveCuts) {
      if (EndsWith(s.LookupKey, cut) && KnownWordOrName(s, Left(s.TypedWord, Len(s.TypedWord) - Len(cut))))
        return cut_genitive(cut);
    }
    return Finish::kGoOn;
  }
  if (auto act80802 = Rule(s, kProc, 80802, [&] { return EndsWith(s.LookupKey, kGenitiveCuts[0]); }))
    return cut_genitive(kGenitiveCuts[0]);
  if (auto act80803 = Rule(s, kProc, 80803, [&] { return EndsWith(s.LookupKey, kGenitiveCuts[1]); }))
    return cut_genitive(kGenitiveCuts[1]);
  return Finish::kGoOn;
}

// A first- or second-person past ("asuin", "istuit", "luimme", "soititte")
// standing where its clause's verb stands: right after its own subject
// pronoun or a relative pronoun that is not the subject, or opening the
// sentence before another word that is not the verb of a noun subject
// ("Istuin oli märkä": the seat was wet).
constexpr std::u16string_view kRelativesNotSubject =
    u" jonka jota jossa josta johon jolla jolta jolle joiden joita joissa joista joihin joilla joilta joille ";

struct PersonEnding {
  std::u16string_view ending;
  std::u16string_view pronouns;
};

constexpr PersonEnding kPastPersons[] = {{u"imme", u" me "},
                                         {u"itte", u" te "},
                                         {u"in", u" min\u00E4 m\u00E4 "},
                                         {u"it", u" sin\u00E4 s\u00E4 "}};
constexpr PersonEnding kPresentPersons[] = {{u"mme", u" me "},
                                            {u"tte", u" te "},
                                            {u"n", u" min\u00E4 m\u00E4 "},
                                            {u"t", u" sin\u00E4 s\u00E4 "}};

template <size_t N>
bool PersonFormPlace(const State& s, const PersonEnding (&persons)[N]) {
  const std::u16string& key = s.LookupKey;
  for (const PersonEnding& p : persons) {
    if (!EndsWith(key, p.ending) || Len(key) < Len(p.ending) + 2) continue;
    // The forms of "olla" have the auxiliary's own rules.
    if (Left(key, Len(key) - Len(p.ending)) == u"ol") return false;
    if (s.SourceIndex > 2 && InWordList(p.pronouns, Lower(s.token(-2)))) return true;
    // Right after a relative pronoun that is not the subject ("jonka näin":
    // which I saw, "jossa asuin"): its verb has the person's ending.
    if (s.SourceIndex > 2 && InWordList(kRelativesNotSubject, Lower(s.token(-2)))) return true;
    return s.SourceIndex == 1 && s.token(1) == u" " &&
           !InWordList(u" on oli ei ovat olivat eiv\u00E4t olisi ja tai sek\u00E4 ", Lower(s.token(2))) &&
           !InWordList(s.FinnishPostpositions, Lower(s.token(2)));
  }
  return false;
}

// The -pasin/-pasit pasts of the -vata verbs ("tapasin", "lupasit") are left
// to the analyser's own rule for them, which also gives their question
// ("Tapasin hänet eilen?": "Did I meet him yesterday?").
bool PastPersonPlace(const State& s) {
  for (std::u16string_view analysed : {u"pasin", u"p\u00E4sin", u"pasit", u"p\u00E4sit"}) {
    if (EndsWith(s.LookupKey, analysed)) return false;
  }
  return PersonFormPlace(s, kPastPersons);
}

// A first- or second-person past as the second word of a sentence that an
// adverb opens ("Eilen soitin äidille", "Sitten istuin sohvalla"), where the
// clause's verb stands, and not before a verb of its own ("Eilen istuin oli
// märkä": the seat was wet).
bool PastPersonAfterOpeningAdverb(const State& s) {
  const std::u16string& key = s.LookupKey;
  const std::u16string opening = Lower(s.token(-2));
  if (s.SourceIndex != 3 || s.token(-1) != u" " || opening == u"ei" || !IsFinnishAdverb(opening))
    return false;
  for (const PersonEnding& p : kPastPersons) {
    if (!EndsWith(key, p.ending) || Len(key) < Len(p.ending) + 2) continue;
    if (Left(key, Len(key) - Len(p.ending)) == u"ol") return false;
    return s.token(1) != u" " ||
           (!InWordList(u" on oli ei ovat olivat eiv\u00E4t olisi ja tai sek\u00E4 ", Lower(s.token(2))) &&
            !InWordList(s.FinnishPostpositions, Lower(s.token(2))));
  }
  return false;
}

// A third-person singular past ("tilasi", "pääsi") right after its subject:
// "hän" or "se", or "joka" opening a relative clause after its comma (",
// joka tilasi": who ordered). The conditional in -isi ("kohdistuisi") is
// left to the lookup, and so is the plural in -ivat, which the present of a
// verb in -iä shares ("leikkivät").
bool ThirdPersonPastPlace(const State& s) {
  const std::u16string& key = s.LookupKey;
  if (!EndsWith(key, u"i") || EndsWith(key, u"isi") || Len(key) < 4 || StartsWith(key, u"ol")) {
    return false;
  }
  if (s.SourceIndex <= 2 || s.token(-1) != u" ") return false;
  const std::u16string subject = Lower(s.token(-2));
  if (InWordList(u" h\u00E4n se ", subject)) return true;
  return s.SourceIndex > 3 && s.token(-3) == u", " && subject == u"joka";
}

// Whether the verb table reads the word as a third-person past (probed: the
// word is left as it was).
bool PastVerbFound(State& s) {
  Trial probe(s);
  FindVerbOfFiniteForm(s);
  const bool found = IsVerb(s) && s.VerbForm == 1 && s.PendingWord.empty();
  probe.Undo();
  return found;
}

// Whether the plain lookup finds the word, and as no verb (probed: the word
// is left as it was).
bool PlainReadingIsNoVerb(State& s) {
  Trial probe(s);
  s.FoundFlag = 0;
  const bool noun = Lookup(s, 0, u"") && s.FoundFlag > 0 && !IsVerb(s);
  probe.Undo();
  return noun;
}

// The English preposition that the dictionary gives the next word when it
// is a postposition ("jälkeen": after, "mukaan": according to) or reads as a
// preposition of several words ("välillä": between), "" otherwise (probed:
// the word is left as it was).
std::u16string PrepositionOfPostposition(State& s) {
  const std::u16string next = Lower(NextWord(s));
  Trial probe(s);
  s.LookupKey = next;
  s.FoundFlag = 0;
  Lookup(s, 0, u"");
  std::u16string preposition;
  if (s.FoundFlag > 0 && s.CurrentClass == kClassOther &&
      (InWordList(s.FinnishPostpositions, next) || InStarList(s.ComplexPrepositions, s.slot(0)))) {
    preposition = s.slot(0);
  }
  probe.Undo();
  return preposition;
}

// Whether the next word is found as a noun in the form it has as a headword
// ("auto", "äiti"; not "isäni" or "ostimme").
bool NounInBaseFormNext(State& s) {
  const std::u16string next = Lower(NextWord(s));
  if (next.empty() || Contains(next, u" ")) return false;
  Trial probe(s);
  s.LookupKey = next;
  s.FoundFlag = 0;
  Lookup(s, 0, u"");
  const bool noun = s.FoundFlag > 0 && s.CurrentClass == kClassNoun && s.Headword == next;
  probe.Undo();
  return noun;
}

// What the plain lookup makes of a present person form in its verb place
// ("tunnen", "lähdet", "annan"): a noun, name or modifier of which the word
// is no form, its genitive being another ("tunnen": tunne has "tunteen",
// "lähden": lähde has "lähteen"), leaves the word to the verb at once; no
// reading leaves it to the verb when the analyser then reads a noun too
// ("tunnet", "tunnemme"). A verb reading and a function word stay the
// lookup's. A real genitive ("uskon" of usko, "ajan" of aika) and a first
// name's ("Annan") are the verb after their own subject pronoun ("minä
// uskon"), and elsewhere only before a function word ("Uskon sen", "Annan
// sen sinulle"; "Annan auto", "Ajan myötä" stay genitives).
enum class PresentPerson { kLookup, kVerbNow, kVerbAfterAnalyser };

bool PresentVerbFound(State& s) {
  return TryCandidate(
      s, [&] { FindVerbOfPresentPersonForm(s); },
      [&] { return IsVerb(s) && s.Headword != u"olla"; });
}

// Whether word, the owner's "-ni" on a stem, is the possessive of the noun
// or modifier headword: the stem and "n" is a form the dictionary holds as
// an entry of its own, the headword's genitive ("suureni": suuren, "kiveni":
// kiven), or the stem is the headword itself and the dictionary holds no
// genitive of it in -een ("sakeni": sake, "nukkeni": nukke; not "paheni":
// pahe, whose genitive is "paheen").
bool OwnPossessiveOf(State& s, const std::u16string& headword, const std::u16string& word) {
  if (!EndsWith(word, u"ni") || headword.empty()) return false;
  const std::u16string stem = Left(word, Len(word) - 2);
  if (OwnEntryClass(s, stem + u"n").has_value()) return true;
  return stem == headword && !OwnEntryClass(s, headword + u"en").has_value();
}

// Whether key, which the analyser has just read, is a form of a verb whose
// stem contracts to -ene- ("paheni", "selkeni", "pahenevat") that the
// analyser read as another word or left unknown (probed: the analysis is
// left as it was). The analyser's noun or modifier stands where the word is
// its own possessive ("sakeni": my saké).
bool ContractedVerbMisread(State& s, const std::u16string& key) {
  const int found = s.FoundFlag;
  const bool analysed = found > 0;
  const bool analysed_verb = analysed && IsVerb(s);
  const std::u16string analysed_headword = Lower(s.Headword);
  std::u16string verb;
  {
    Trial probe(s);
    s.LookupKey = key;
    if (FindContractedVerbOfForm(s)) verb = Lower(s.Headword);
    probe.Undo();
    s.FoundFlag = found;
  }
  if (verb.empty()) return false;
  // The verb itself stands, and so does the verb in -ntua/-ntyä of its stem,
  // which means the same ("pahentua"); the one in -ntaa/-ntää makes
  // something so ("pahentaa": aggravate) and is another verb.
  if (analysed_verb) {
    const bool same_sense = EndsWith(analysed_headword, u"ntua") || EndsWith(analysed_headword, u"nty\u00e4");
    return analysed_headword != verb && !(same_sense && StartsWith(analysed_headword, Left(verb, Len(verb) - 2)));
  }
  return !analysed || !OwnPossessiveOf(s, analysed_headword, Lower(key));
}

bool FunctionWordFollows(State& s) {
  Trial next(s);
  s.LookupKey = Lower(s.token(2));
  Lookup(s, 0, u"");
  const bool function_word =
      s.FoundFlag > 0 && (s.CurrentClass >= kClassOther || s.CurrentClass == kClassGenitiveEntry);
  next.Undo();
  return function_word;
}

// A present person form right after a conjunction that opens a clause ("ja
// lähdemme": and we leave), where the clause's verb may stand.
bool AfterClauseConjunction(const State& s) {
  const std::u16string& key = s.LookupKey;
  for (const PersonEnding& p : kPresentPersons) {
    if (!EndsWith(key, p.ending) || Len(key) < Len(p.ending) + 2) continue;
    return Left(key, Len(key) - Len(p.ending)) != u"ol" && s.SourceIndex > 2 &&
           s.token(-1) == u" " &&
           InWordList(u" ja mutta ett\u00E4 jotta kun jos koska vaan ", Lower(s.token(-2)));
  }
  return false;
}

bool AfterOwnSubject(const State& s) {
  return s.SourceIndex > 2 &&
         InWordList(u" min\u00E4 m\u00E4 sin\u00E4 s\u00E4 me te ", Lower(s.token(-2)));
}

// Whether the word is a form of the noun just read (Headword) that its
// genitive stands for: the genitive itself, the nominative plural or a
// possessive on the same stem ("ajan", "ajat": aika; not "tunnen": tunne).
bool RealFormOfNoun(State& s) {
  const std::u16string key = Lower(s.TypedWord);
  const long cut = EndsWith(key, u"mme") || EndsWith(key, u"tte") ? 3 : 1;
  return Lower(GeneratedGenitive(s, Lower(s.Headword))) == Left(key, Len(key) - cut) + u"n";
}

// A real form of a noun stays the noun's after anything but its own subject
// pronoun: a genitive unless a function word follows it ("Ajan myötä"; not
// "Uskon sen"), a plural before a verb that agrees with it ("Ajat
// muuttuvat"; not "Jäät miettimään"). A possessive of the first or second
// person plural in a verb's place is read as the verb ("Maksamme laskua").
bool NounFormStays(State& s) {
  if (!RealFormOfNoun(s) || AfterOwnSubject(s)) return false;
  const std::u16string key = Lower(s.TypedWord);
  if (EndsWith(key, u"mme") || EndsWith(key, u"tte")) return false;
  if (EndsWith(key, u"t")) {
    const std::u16string next = Lower(s.token(2));
    return EndsWith(next, u"vat") || EndsWith(next, u"v\u00E4t");
  }
  return !FunctionWordFollows(s);
}

// The word right after "älä" that the plain lookup reads as a noun only (an
// adverb between "älä" and its verb stays one); the lookup leaves no trace.
bool ImperativeVerbPlace(State& s) {
  if (s.SourceIndex <= 2 || !LowerIs(s.token(-2), u"\u00e4l\u00e4") || Contains(s.LookupKey, u" "))
    return false;
  Trial probe(s);
  s.FoundFlag = 0;
  Lookup(s, 0, u"");
  const bool noun = s.FoundFlag > 0 && s.CurrentClass <= kClassName;
  probe.Undo();
  return noun;
}

// Whether the next word reads as a verb, plainly or as a finite form the
// verb table knows ("suli", "kaatui"); the lookups leave no trace.
bool WordReadsAsVerb(State& s, const std::u16string& word) {
  Trial probe(s);
  s.LookupKey = Lower(word);
  s.FoundFlag = 0;
  bool verb = Lookup(s, 0, u"") && s.FoundFlag > 0 && IsVerb(s);
  if (s.FoundFlag == 0) verb = FindVerbOfFiniteForm(s) && IsVerb(s);
  probe.Undo();
  return verb;
}

bool NextWordReadsAsVerb(State& s) { return WordReadsAsVerb(s, NextWord(s)); }

// Whether a word reads as a present passive ("tehdään", "sanotaan"), which
// neither the lookup nor the finite-form finder above reads as a verb; the
// analysis leaves no trace.
bool WordReadsAsPresentPassive(State& s, const std::u16string& word) {
  const std::u16string key = Lower(word);
  if (!EndsWith(key, u"aan") && !EndsWith(key, u"\u00e4\u00e4n")) return false;
  Trial probe(s);
  s.LookupKey = key;
  s.FoundFlag = 0;
  AnalysePassiveVerb(s);
  const bool passive = s.FoundFlag > 0 && IsVerb(s);
  probe.Undo();
  return passive;
}

// What the plain lookup makes of the word when a verb may stand in its
// place: nothing, a word the verb may look like (a noun, name or modifier),
// or a word that stays (a verb, a function word, a numeral). The lookup
// leaves no trace.
enum class PlainReading { kNone, kLookalike, kStays };

PlainReading PlainReadingInVerbPlace(State& s) {
  Trial probe(s);
  s.FoundFlag = 0;
  const bool found = Lookup(s, 0, u"") && s.FoundFlag > 0;
  const bool stays =
      found && (IsVerb(s) || s.CurrentClass == kClassGenitiveEntry || s.CurrentClass >= kClassPhrase ||
                InWordList(s.NumberWords, Lower(s.slot(0))));
  probe.Undo();
  return stays ? PlainReading::kStays : found ? PlainReading::kLookalike : PlainReading::kNone;
}

// A one-word key that a verb may replace: no phrase the tokeniser joined.
bool SingleWordKey(const State& s) {
  return !Contains(s.LookupKey, u" ") && Len(s.LookupKey) >= 2;
}

// A past person form that opens the sentence and that the dictionary also
// reads ("Puhelin": telephone, "Näin": thus, "Kukin": each) keeps that
// reading where the words after it show it is not the clause's verb: a
// subject pronoun of another person follows it ("Näin se käy", "Näin hän
// sanoi"), or the next word or the one after it reads as a verb ("Puhelin
// soi", "Kukin kerta on"), a present passive among them ("Näin tehdään":
// so it is done, where the past verb gave "I saw is does"); a past verb has
// its object or adverb there ("Näin hänet eilen", "Istuin sohvalla"). The
// lookups leave no trace.
bool OpeningWordIsNoPastVerb(State& s) {
  if (s.SourceIndex != 1 || s.token(1) != u" " || !SingleWordKey(s)) return false;
  if (PlainReadingInVerbPlace(s) == PlainReading::kNone) return false;
  const std::u16string next = Lower(NextWord(s));
  for (const PersonEnding& p : kPastPersons) {
    if (!EndsWith(s.LookupKey, p.ending)) continue;
    if (InWordList(u" se h\u00E4n he ne me te min\u00E4 sin\u00E4 ", next) &&
        !InWordList(p.pronouns, next))
      return true;
    break;
  }
  if (NextWordReadsAsVerb(s) || WordReadsAsPresentPassive(s, NextWord(s))) return true;
  return s.token(3) == u" " && WordReadsAsVerb(s, s.token(4));
}

// The word right after a negative verb ("en", "ei", "eivät" ...), the verb
// it negates, where the plain lookup does not read a verb: a noun or
// modifier that looks like it ("laita": edge, "maksa": liver) or nothing
// ("ehdi", which the analyser reads as a form of "ehtyä").
bool NegatedVerbPlace(State& s) {
  return s.SourceIndex > 2 && s.token(-1) == u" " && SingleWordKey(s) &&
         InWordList(u" en et ei emme ette eiv\u00e4t ", Lower(s.token(-2))) &&
         PlainReadingInVerbPlace(s) != PlainReading::kStays;
}

// Whether two words end in the same vowel, front and back vowels counted
// alike ("omaa käyttöä"): a modifier and the noun it agrees with in case.
bool SameCaseVowel(std::u16string_view word, std::u16string_view next) {
  const auto back = [](char16_t c) {
    return c == u'\u00e4' ? u'a' : c == u'\u00f6' ? u'o' : c == u'y' ? u'u' : c;
  };
  if (word.empty() || next.empty()) return false;
  const char16_t last = back(word.back());
  return InWordList(u" a e i o u ", std::u16string(1, last)) && last == back(next.back());
}

// The object forms of the personal and demonstrative pronouns: after an
// opening word they are its object ("Tee se nyt"), never a noun agreeing
// with it in case.
constexpr std::u16string_view kObjectPronouns =
    u" se sen sit\u00e4 ne niit\u00e4 minut sinut h\u00e4net meid\u00e4t teid\u00e4t heid\u00e4t"
    u" minua sinua h\u00e4nt\u00e4 meit\u00e4 teit\u00e4 heit\u00e4 ";

// The first word of a sentence, before an object or adverb, that the lookup
// does not read as a verb: unknown to it, or read as a noun or modifier that
// looks like it ("Laita": edge, "Maksa": liver, "Siivoa": siivo), or a first
// name of the name lists ("Anna"). It stays what it reads before a verb it
// may be the subject of ("Jää suli", "Anna tuli"), a first name before
// another name, and before a word ending in its own vowel, where it is the
// first word of a noun phrase agreeing in case ("Täyttä hölynpölyä", "Muuta
// ainesta"), unless that word is an object pronoun; a function word ("Tuo"), a numeral ("Sata"), a modifier in its
// base form ("Vaikea"), a name of the dictionary ("Suomi") and the subject of
// "on", "oli" or a negation stay too, and so does a word in a local case
// before a passive, which has no subject and takes no imperative before it
// ("Työstä puhutaan": of the work). The lookups leave no trace.
bool OpeningImperativePlace(State& s) {
  if (s.SourceIndex != 1 || s.token(1) != u" " || !SingleWordKey(s)) return false;
  const std::u16string next = Lower(NextWord(s));
  if (EndingIn(s, u" ssa ss\u00E4 sta st\u00E4 lla ll\u00E4 lta lt\u00E4 lle ", 3) &&
      InWordList(u" taan t\u00E4\u00E4n daan d\u00E4\u00E4n laan l\u00E4\u00E4n naan n\u00E4\u00E4n raan r\u00E4\u00E4n tiin ",
                 Right(next, 4)))
    return false;
  if (next.empty() ||
      InWordList(u" on oli ei ovat olivat eiv\u00E4t olisi ja tai sek\u00E4 ", next) ||
      InWordList(s.FinnishPostpositions, next) ||
      (SameCaseVowel(s.LookupKey, next) && !InWordList(kObjectPronouns, next)))
    return false;
  if (PlainReadingInVerbPlace(s) == PlainReading::kStays) return false;
  Trial probe(s);
  s.FoundFlag = 0;
  const bool found = Lookup(s, 0, u"") && s.FoundFlag > 0;
  const bool stays = found && (s.CurrentClass == kClassName ||
                               (s.CurrentClass != kClassNoun && SameLower(s.Headword, s.LookupKey)));
  probe.Undo();
  if (stays) return false;
  const std::u16string typed = Lower(s.TypedWord);
  const bool name = BeginsWithCapital(s.TypedWord) &&
                    (InWordList(s.FemaleFirstNames, typed) || InWordList(s.MaleFirstNames, typed));
  if (name && BeginsWithCapital(NextWord(s))) return false;
  return !NextWordReadsAsVerb(s);
}

// A sentence's first word before a noun that a form of "olla" or of the
// negation verb follows: that noun's clause has its own verb, and the first
// word is its genitive modifier ("Lähden vesi on kylmää": the spring's
// water). A pronoun after the first word is a subject of its own ("Uskon se
// on totta") and leaves the first word the verb.
bool GenitiveBeforeClauseVerb(const State& s) {
  return s.SourceIndex == 1 && s.token(1) == u" " && s.token(3) == u" " &&
         !InWordList(u" min\u00E4 sin\u00E4 h\u00E4n se me te he ne t\u00E4m\u00E4 tuo n\u00E4m\u00E4 nuo ",
                     Lower(s.token(2))) &&
         InWordList(u" on oli ovat olivat ei eiv\u00E4t olisi ", Lower(s.token(4)));
}

PresentPerson PresentPersonReading(State& s) {
  if (!PersonFormPlace(s, kPresentPersons) && !AfterClauseConjunction(s)) {
    return PresentPerson::kLookup;
  }
  const std::u16string key = Lower(s.LookupKey);
  const std::u16string name = Left(key, Len(key) - 1);
  PresentPerson reading = PresentPerson::kLookup;
  bool stays = false;
  Trial probe(s);
  s.FoundFlag = 0;
  Lookup(s, 0, u"");
  if (s.FoundFlag == 0) {
    reading = PresentPerson::kVerbAfterAnalyser;
    stays = BeginsWithCapital(s.TypedWord) && EndsWith(key, u"n") &&
            (InWordList(s.FemaleFirstNames, name) || InWordList(s.MaleFirstNames, name)) &&
            !AfterOwnSubject(s) && !FunctionWordFollows(s);
  } else if (s.CurrentClass <= kClassName || s.CurrentClass == kClassModifier) {
    reading = PresentPerson::kVerbNow;
    stays = NounFormStays(s);
  }
  probe.Undo();
  if (reading == PresentPerson::kLookup || stays) return PresentPerson::kLookup;
  // Only a form the verb table reads is left to the verb.
  Trial verb(s);
  const bool found = PresentVerbFound(s);
  verb.Undo();
  return found ? reading : PresentPerson::kLookup;
}

// Whether the analyser read the word as a case its preposition stands for
// ("elokuvaan": to the film), which a verb in -aan ("elokuvata") does not
// take from it.
bool LocalCaseReading(const State& s) {
  return IsEntryOf(s.CasePrepositions, s.PendingWord) ||
         (HasBlank(s.slot(0)) && IsEntryOf(s.CasePrepositions, FirstWord(s.slot(0))));
}

// The first Finnish attempt: negative forms, the plain lookup that sets a
// verb reading aside, the essive, "on", any reading, the analyser.
// Finite verbs that take a verb in its dictionary form after them ("haluan
// uida", "voit tulla"). After any other verb, the infinitive cannot stand.
constexpr std::u16string_view kVerbsBeforeInfinitive =
    u" haluta voida alkaa osata aikoa yrittää koettaa jaksaa saada tahtoa viitsiä ehtiä"
    u" uskaltaa kannattaa tarvita kehdata mahtaa taitaa päättää unohtaa muistaa luvata"
    u" toivoa inhota rakastaa tykätä pitää täytyä ajatella harkita suunnitella käskeä ";

// A verb in its dictionary form read as a noun where a verb cannot stand.
// True when the noun was kept.
bool PluralPartitiveAfterVerb(State& s) {
  const bool after_verb = s.PreviousClass == kClassVerb && CodesEnd(s, u"03");
  // A noun in a local case, with or without a possessive suffix ("äidille",
  // "äidilleen", "pihallamme").
  const auto local_case = [](const std::u16string& word) {
    constexpr std::u16string_view kCases = u" lle lla llä ssa ssä sta stä lta ltä ";
    if (EndingInList(kCases, word, 3)) return true;
    for (std::u16string_view suffix : {u"ni", u"si", u"mme", u"nne", u"nsa", u"ns\u00E4"}) {
      if (EndsWith(word, suffix) && EndingInList(kCases, Left(word, Len(word) - Len(suffix)), 3)) return true;
    }
    const long n = Len(word);
    return n > 5 && word[n - 1] == u'n' && word[n - 2] == word[n - 3] &&
           EndingInList(kCases, Left(word, n - 2), 3);
  };
  const bool after_verb_and_place =
      CodesEnd(s, u"0301") && InRange([&] { return local_case(Lower(s.token(-2))); });
  const RuleScope acts90102(s);
  // Added: a word found as a verb in its dictionary form that is also the
  // plural partitive of a noun in -a ("kukkia": to bloom, flowers; "sotia": to
  // wage war, wars) is the noun after a finite verb that takes no infinitive
  // ("He myivät kukkia": "They sold flowers", where the verb gave "They sold
  // to bloom"), or after such a verb and a noun in a local case ("Ostin
  // äidille kukkia").
  if (!Rule(s, kProc, 90102, [&] {
        return s.FoundFlag > 0 && s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               (after_verb || after_verb_and_place) && LowerIs(s.TypedWord, s.Headword) &&
               (EndsWith(s.Headword, u"ia") || EndsWith(s.Headword, u"iä")) &&
               !IsEntryOf(kVerbsBeforeInfinitive,
                          after_verb ? s.PreviousHeadword : s.LastVerbHeadword);
      }))
    return false;
  const int found = s.FoundFlag;
  // The noun's reading takes the verb's slot.
  s.TargetIndex -= 1;
  if (TryCandidate(s, [&] { Lookup(s, 2, u"a"); }, [&] { return s.CurrentClass == kClassNoun; })) {
    s.PluralFlag = 1;
    return true;
  }
  s.TargetIndex += 1;
  s.FoundFlag = found;
  return false;
}

Finish FirstFinnishAttempt(State& s) {
  // Departs from the chain head, which leaves a postposition behind "jonka" ("which after", "which with"), and from the genitive join before a postposition, which puts "the" after it ("according to the whose"): "jonka" or "joiden" and its postposition are one phrase, the preposition before "which" ("after which", "according to which").
  std::u16string preposition;
  if (auto act90602 = Rule(s, kProc, 90602, [&] {
        if (!InWordList(u" jonka joiden ", s.LookupKey) || s.token(1) != u" ") return false;
        preposition = PrepositionOfPostposition(s);
        return !preposition.empty();
      })) {
    Append(s, preposition + u" which", kClassPhrase);
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  // Reads "jonka" before a noun in its base form as the owner "whose" ("Mies, jonka auto on punainen": "whose car"), where its one reading "which" made the noun its object ("which car is red"); before a verb, a pronoun or an inflected noun it stays "which". The plural "joiden", whose genitive reading takes a second "'s" there ("whose's car"), is "whose" before such a noun too.
  if (auto act90304 = Rule(s, kProc, 90304, [&] {
        return InWordList(u" jonka joiden ", s.LookupKey) && s.token(1) == u" " &&
               NounInBaseFormNext(s);
      })) {
    Append(s, u"whose", kClassPhrase);
    return Finish::kLeave;
  }
  // Departs from the reading "which has"/"who have" of "jolla" and "joilla", which holds only before "on", "oli" or "ei" (the owner of "Mies, jolla on auto"): before any other word the adessive is the means or the company, "with which" ("Avain, jolla avasin oven": "which has I opened").
  if (auto act90303 = Rule(s, kProc, 90303, [&] {
        return InWordList(u" jolla joilla ", s.LookupKey) && s.token(1) == u" " &&
               !NextWord(s).empty() &&
               !InWordList(kOwningVerbs, Lower(SplitFirstWord(NextWord(s)).word));
      })) {
    Append(s, u"with which", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act801 = Rule(s, kProc, 801, [&] { return s.LookupKey == u"en"; })) {
    Append(s, u"i do not", kClassNegation);
    return Finish::kLeave;
  }
  if (auto act802 = Rule(s, kProc, 802, [&] { return s.LookupKey == u"et"; })) {
    Append(s, u"you do not", kClassNegation);
    return Finish::kLeave;
  }
  // Added: the tokeniser joins a negative verb with
  // "ollut" ("en ollut"), which the dictionary lacks; the person is the one
  // the two rules above give the negative verb, and the verb is the past of
  // "be" ("En ollut kotona": "I was not home", where it gave "Not been");
  // after the same subject pronoun ("Sinä et ollut") the subject is not
  // written again.
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return !NegatedBe(s.LookupKey).empty() && !EndsWith(s.LookupKey, u" ole");
      })) {
    Append(s, SubjectOnce(s, NegatedBe(s.LookupKey)), kClassPhrase);
    return Finish::kLeave;
  }
  // Added: the tokeniser joins the negative verbs of the first and second persons with "voi", which the dictionary has only as "ei voi" ("cannot"); the join is that with the person's subject ("En voi tulla": "I cannot come", where the join stayed untranslated); after the same subject pronoun the subject is not written again.
  if (auto act90012 = Rule(s, kProc, 90012, [&] { return !NegatedCan(s.LookupKey).empty(); })) {
    Append(s, SubjectOnce(s, NegatedCan(s.LookupKey)), kClassVerb);
    return Finish::kLeave;
  }
  // Added: the tokeniser joins the negative verbs of the first and second
  // persons and "eivät" with "ole", which the dictionary lacks; like "ei ole"
  // the join is the negated present of "be", with the subject the two rules
  // above give the negative verb ("Emme ole valmiita": "We are not ready");
  // a reading with its subject is a verb's, the third person's "are not" a
  // phrase, as the negated-perfect rules after it read them.
  if (auto act90020 = Rule(s, kProc, 90020, [&] {
        return !NegatedBe(s.LookupKey).empty() && EndsWith(s.LookupKey, u" ole");
      })) {
    const bool third = StartsWith(s.LookupKey, u"eiv\u00e4t ");
    Append(s, NegatedBe(s.LookupKey), third ? kClassPhrase : kClassVerb);
    return Finish::kLeave;
  }
  // Added: the tokeniser joins a negative verb, "ole"
  // and "ollut" ("en ole ollut"), which the dictionary lacks; the person is
  // the one the negative verb gives and the verb the negated perfect of "be"
  // ("En ole ollut sairas": "I have not been sick", where the joined words
  // were copied as the user typed them).
  if (auto act90301 = Rule(s, kProc, 90301, [&] { return !NegatedPerfectOfBe(s.LookupKey).empty(); })) {
    Append(s, SubjectOnce(s, NegatedPerfectOfBe(s.LookupKey)), kClassPhrase);
    return Finish::kLeave;
  }
  // Added: the tokeniser joins a negative verb with
  // "olisi" ("en olisi"), which the dictionary lacks; the person is the one
  // the negative verb gives and the verb the negated conditional of "be"
  // ("En olisi tullut": "I would not have come", where it gave "Not would be
  // come").
  if (auto act90302 = Rule(s, kProc, 90302, [&] { return !NegatedConditionalBe(s.LookupKey).empty(); })) {
    Append(s, SubjectOnce(s, NegatedConditionalBe(s.LookupKey)), kClassPhrase);
    return Finish::kLeave;
  }
  // Added: "ette" before "ole", which the tokeniser leaves apart, is read
  // with it as the joined negative verbs above are ("Te ette ole myöhässä":
  // "You are not late").
  if (auto act90021 = Rule(s, kProc, 90021, [&] { return s.LookupKey == u"ette" && Lower(NextWord(s)) == u"ole"; })) {
    Append(s, NegatedBe(u"ette ole"), kClassVerb);
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  // Added: the tokeniser joins a form of "olla" with
  // "ollut" ("olen ollut", "on ollut", "oli ollut"), which the dictionary
  // lacks; the form's own reading with its "be" made "have" and "been" after
  // it is the perfect ("Olen ollut sairas": "I have been sick", where it gave
  // "I am been").
  if (auto act90002 = Rule(s, kProc, 90002, [&] { return IsPerfectOfBe(s.LookupKey); })) {
    if (PerfectOfBe(s)) return Finish::kLeave;
  }
  // Unlike the numbers run's obligation rule (20), which the word never reaches once the "on" rule has made it "is": "on" before a -vaksi form is read as the obligation ahead of the lookup ("Vero on maksavaksi.": "Tax has to be paid.", where the listed path gave "Tax is to be financial.").
  if (auto act90005 = Rule(s, kProc, 90005, [&] { return ObligationWithOnTest(s); })) {
    if (TranslateObligationWithOn(s)) return Finish::kLeave;
  }
  // Reads a past person form in its clause's verb place as that verb before the dictionary can take it for a noun that looks like it ("Istuin", "Soitin") or the analyser for another word ("Asuin": astia, "Luimme": luu); at the sentence opening not where the words after it show the dictionary's reading is right ("Puhelin soi", "Näin se käy").
  if (auto act90003 = Rule(s, kProc, 90003, [&] { return PastPersonPlace(s) && !OpeningWordIsNoPastVerb(s); })) {
    if (TryCandidate(
            s, [&] { FindVerbOfPastPersonForm(s); }, [&] { return IsVerb(s); })) {
      return Finish::kGoOn;
    }
  }
  // Added: the same past person form as the second word after an opening adverb is that verb too ("Eilen soitin äidille" gave "Yesterday player to the mother", "Tänään join kahvia" "Today already coffee").
  if (auto act90503 = Rule(s, kProc, 90503, [&] { return PastPersonAfterOpeningAdverb(s); })) {
    if (TryCandidate(
            s, [&] { FindVerbOfPastPersonForm(s); }, [&] { return IsVerb(s); })) {
      return Finish::kGoOn;
    }
  }
  // The verb whose first person form is the word and "n" ("laita":
  // "laitan"), with no subject of its own; the key is put back when there is
  // none.
  const auto verb_of_first_person = [&] {
    const std::u16string key = s.LookupKey;
    s.LookupKey = key + u"n";
    if (PresentVerbFound(s)) {
      s.PendingWord.clear();
      return true;
    }
    s.LookupKey = key;
    return false;
  };
  // Added: the word after "älä" is the imperative's verb, read through its
  // first person form ("lähde": "lähden") where the plain lookup takes it
  // for a noun that looks like it ("Älä lähde!" gave "Not
  // Spring!", "Älä usko häntä." "Not faith him."); the imperative has no
  // subject of its own.
  if (auto act90401 = Rule(s, kProc, 90401, [&] { return ImperativeVerbPlace(s); })) {
    if (verb_of_first_person()) return Finish::kGoOn;
  }
  // Added: the first word of a sentence before an object or adverb is the imperative's verb, read through its first person form ("laita": "laitan") where the plain lookup takes it for a noun or modifier that looks like it or the analyser for another word ("Laita kengät eteiseen" gave "Edge shoes", "Muista avaimet" "From other keys"); the imperative has no subject of its own. Not a local case before a passive ("Työstä puhutaan paljon.": "From the work is being spoken").
  if (auto act90501 = Rule(s, kProc, 90501, [&] { return OpeningImperativePlace(s); })) {
    if (verb_of_first_person()) return Finish::kGoOn;
  }
  // Added: the word after a negative verb is the verb it negates, read through its first person form ("maksa": "maksan") where the plain lookup takes it for a noun that looks like it or the analyser for another verb ("Hän ei maksa laskua" gave "He not liver a bill", "En ehdi" "I do not run dry"); the negative verb gives the subject.
  if (auto act90502 = Rule(s, kProc, 90502, [&] { return NegatedVerbPlace(s); })) {
    if (verb_of_first_person()) return Finish::kGoOn;
  }
  // Reads a present person form in its clause's verb place as that verb where the plain lookup reads it as a case of a noun it is no form of ("Tunnen": tunne, whose genitive is "tunteen"; "Lähden": lähde); not before a noun whose clause has its own verb ("Lähden vesi on kylmää").
  const PresentPerson present = PresentPersonReading(s);
  if (auto act90100 = Rule(s, kProc, 90100,
                           [&] { return present == PresentPerson::kVerbNow && !GenitiveBeforeClauseVerb(s); })) {
    if (PresentVerbFound(s)) return Finish::kGoOn;
  }
  // Reads a third-person singular past right after "hän" as that verb where the plain lookup would take a noun that looks like it ("Hän muisti": memory, "Hän oppi": learning, "Hän vietti": drive); "hän" is never a determiner, so no noun phrase starts there.
  if (auto act90011 = Rule(s, kProc, 90011, [&] {
        return ThirdPersonPastPlace(s) && Lower(s.token(-2)) == u"h\u00E4n" &&
               PlainReadingIsNoVerb(s) && PastVerbFound(s);
      })) {
    FindVerbOfFiniteForm(s);
    ConjugateEnglishVerb(s);
    return Finish::kGoOn;
  }
  // Added: where the sentence asks for a degree, before "kuin" or after a form of "olla", or for a superlative after a genitive, a comparative or superlative of a dictionary adjective is read as that degree before the lookup's other reading of the word ("on vanhempi kuin": parent, "kaupungin vanhin kirkko": elder); so is a superlative in -in the lookup takes for a plural form of the same adjective ("Isoin huone": big).
  if (auto act90701 = Rule(s, kProc, 90701, [&] { return DegreeReadingWanted(s); })) return Finish::kLeave;
  // A verb reading is set aside so that the essive and "on" come first.
  if (TryCandidate(
          s, [&] { Lookup(s, 0, u""); }, [&] { return !IsVerb(s); })) {
    return Finish::kLeave;
  }
  if (auto act804 = Rule(s, kProc, 804, [&] { return EndingIn(s, u" na nä ", 2); })) {
    if (TryCandidate(
            s, [&] { Lookup(s, 2, u""); }, [&] { return s.CurrentClass == kClassModifier; })) {
      s.PendingWord = u"as";
      return Finish::kLeave;
    }
  }
  if (auto act805 = Rule(s, kProc, 805, [&] { return s.LookupKey == u"on"; })) {
    Append(s, u"is", kClassAuxiliary);
    return Finish::kLeave;
  }
  const auto person_form_cut = [&] {
    return IsVerb(s) && EndsWith(s.LookupKey, u"n") && Len(s.StemKey) == Len(s.LookupKey) - 1;
  };
  if (const RuleScope acts90010(s); acts90010.When(TryCandidate(
          s, [&] { Lookup(s, 0, u""); },
          [&] {
            // Leaves a verb that the lookup found only by cutting a genitive "-n" off a person form ("osaan": osaa) to the analyser, which gives it its subject ("I know how", where it gave "Know how").
            return !Rule(s, kProc, 90010, person_form_cut);
          }))) {
    PluralPartitiveAfterVerb(s);
    return Finish::kLeave;
  }
  const bool third_person_past = ThirdPersonPastPlace(s) && PastVerbFound(s);
  const std::u16string key = s.LookupKey;
  s.FoundFlag = 0;
  Trial analysed(s);
  AnalyseWordForm(s);
  // Reads a present person form in its verb place that the dictionary lacks as that verb where the analyser reads it as a genitive, plural or possessive of a noun that looks like it (a local case keeps its reading) ("Tunnet": tunne, "Tunnemme": tunne, "Annan": anti).
  if (auto act90101 = Rule(s, kProc, 90101, [&] {
        return s.FoundFlag > 0 && s.CurrentClass != kClassVerb &&
               present == PresentPerson::kVerbAfterAnalyser && !LocalCaseReading(s) &&
               !(s.CurrentClass <= kClassName && NounFormStays(s));
      })) {
    analysed.Undo();
    if (PresentVerbFound(s)) return Finish::kGoOn;
  }
  // Reads a third-person singular past right after its subject pronoun or its subject relative as that verb, in the past, where the analyser reads it as another word, such as a noun with a possessive ending ("joka tilasi": tila, "your space"; "Hän pääsi": pää, "your head").
  if (auto act90601 = Rule(s, kProc, 90601, [&] {
        return s.FoundFlag > 0 && s.CurrentClass != kClassVerb && third_person_past;
      })) {
    analysed.Undo();
    FindVerbOfFiniteForm(s);
    ConjugateEnglishVerb(s);
    return Finish::kGoOn;
  }
  // Reads a past or present of a verb in -eta/-etä whose stem contracts to -ene- as that verb where the analyser reads it as another word or leaves it unknown ("Tilanne paheni." gave "The situation my vice.", pahe with "my", whose own possessive is "paheeni"; now "The situation worsened."; "pakenivat" gave "packed", now "fled"; "pahenivat" gave "aggravated", through "pahentaa", to make worse); only where the paradigm generator gives the verb that very form ("kiveni" is no past of "kivetä"), and not over a noun whose own possessive the word is ("sakeni": my saké).
  if (auto act90033 = Rule(s, kProc, 90033, [&] { return ContractedVerbMisread(s, key); })) {
    analysed.Undo();
    s.LookupKey = key;
    FindContractedVerbOfForm(s);
    return Finish::kGoOn;
  }
  if (s.FoundFlag > 0 && s.CurrentClass != kClassVerb) return Finish::kLeave;
  if (auto act808 = Rule(s, kProc, 808, [&] { return BeginsWithCapital(s.TypedWord) && s.FoundFlag == 0; })) {
    return UnknownCapitalisedWord(s);
  }
  return Finish::kGoOn;
}

// An -ed form of an English word: first as a noun or name (true: the word is
// done), then as a verb with ever more letters cut.
bool EnglishPastForm(State& s) {
  if (TryStemCandidate(s, u":1", 0, u"", [&] { return s.CurrentClass <= kClassName; })) {
    return true;
  }
  struct Try {
    int number;
    int strip;
    std::u16string_view ending;
  };
  for (const Try& t :
       {Try{1002, 1, u""}, Try{1003, 1, u"y"}, Try{1004, 2, u""}, Try{1005, 4, u""}}) {
    if (s.FoundFlag > 0) break;
    if (const RuleScope acts1003(s); acts1003.When(t.number == 1003 && !Rule(s, kProc, 1003, [&] {
                                                     return EndsWith(s.LookupKey, u"ied");
                                                   })))
      continue;
    TryStemCandidate(s, u":3", t.strip, t.ending, [&] { return IsVerb(s); });
  }
  if (s.FoundFlag > 0) s.VerbForm = 2;
  return false;
}

// The second Finnish attempt for a word still not found.
Finish SecondFinnishAttempt(State& s) {
  if (!Lookup(s, 0, u"")) {
    s.FoundFlag = 0;
    AnalyseWordForm(s);
  }
  if (auto act1102 = Rule(s, kProc, 1102, [&] {
        return LowerIs(s.TypedWord, s.Headword) && EndsWith(s.TypedWord, u"in") && s.FoundFlag == 1;
      })) {
    s.setSlot(0, Left(s.slot(0), Len(s.slot(0)) - 2));
  }
  if (s.FoundFlag > 0 && s.CurrentClass != kClassVerb) return Finish::kLeave;
  if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) s.LookupKey = s.Headword;
  return Finish::kGoOn;
}


// A verb form with a first- or second-person ending ("maksan", "maksoin",
// "maksamme", "maksoit"): its subject is a person. The third person plural
// in "-vat" is none.
bool FirstOrSecondPersonForm(const std::u16string& typed) {
  const std::u16string key = Lower(typed);
  if (EndsWith(key, u"vat") || EndsWith(key, u"v\u00E4t")) return false;
  for (const PersonEnding& p : kPresentPersons) {
    if (EndsWith(key, p.ending)) return true;
  }
  return false;
}

// The word after the current one names a price (a number, a number word,
// "paljon"), and the word before is no person who could pay it: no payer
// pronoun, no noun the previous slot gives as a person ("Isä": father) and
// no given name.
bool PriceFollows(const State& s) {
  const std::u16string next = Lower(s.token(2));
  // The short form "n" (about) before a number counts as "noin" does.
  const bool about_number = next == u"n" && s.token(3) == u" " && NumericValue(s.token(4)) > 0;
  const bool price =
      NumericValue(next) > 0 || about_number ||
      InWordList(kPriceWords, next) ||
      EndsWith(next, u"kymment\u00E4") || EndsWith(next, u"toista");
  const std::u16string before = s.SourceIndex > 2 ? Lower(s.token(-2)) : u"";
  // The previous word's slot: the one before the verb's, past a blank one.
  const std::u16string previous = Trim(s.slot(-1)).empty() ? Trim(s.slot(-2)) : Trim(s.slot(-1));
  const bool person_before =
      !before.empty() && (fien::IsPersonNoun(LastWord(Lower(previous))) ||
                          IsEntryOf(s.FemaleFirstNames, before) || IsEntryOf(s.MaleFirstNames, before));
  return price && !InWordList(kPayerBeforePrice, before) && !person_before;
}

// The English verb "pay" in the form the slot gives it, as "cost".
std::u16string CostForPay(const std::u16string& slot) {
  if (slot == u"pays") return u"costs";
  if (slot == u"pay" || slot == u"paid") return u"cost";
  return slot;
}

Finish OrdinaryFinnishLookupSteps(Word& w);

}  // namespace

Finish OrdinaryFinnishLookup(Word& w) {
  State& s = w.s;
  if (s.FinnishSource() && s.FoundFlag == 0 && (TranslateAblativeHour(s) || TranslateHourAfterBefore(s)))
    return Finish::kLeave;
  const Finish finish = OrdinaryFinnishLookupSteps(w);
  // Added: "maksaa" before a price, with no person as its subject, is "cost" ("Lippu maksaa kymmenen euroa": the ticket costs ten euros), where "pay" made the thing the payer; the passive ("maksetaan"), a first or second person ("Maksoin 5 euroa": I paid) and a person noun before it ("Isä maksaa") have a payer and stay "pay".
  if (auto act90103 = Rule(s, kProc, 90103, [&] {
        return s.FinnishSource() && s.FoundFlag > 0 && s.CurrentClass == kClassVerb &&
               s.Headword == u"maksaa" && !StartsWith(LowerCased(s.TypedWord), u"makset") &&
               !FirstOrSecondPersonForm(s.TypedWord) &&
               CostForPay(s.slot(0)) != s.slot(0) && PriceFollows(s);
      })) {
    s.setSlot(0, CostForPay(s.slot(0)));
  }
  return finish;
}

namespace {

Finish OrdinaryFinnishLookupSteps(Word& w) {
  State& s = w.s;
  if (auto act8 = Rule(s, kProc, 8, [&] { return s.FinnishSource() && s.FoundFlag == 0; })) {
    if (FirstFinnishAttempt(s) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] {
        return s.FoundFlag == 0 && s.SourceIndex > 2 &&
               InWordList(u" will not could would should must ", s.token(-2));
      })) {
    if (TryStemCandidate(s, u":3", 0, u"", [&] { return IsVerb(s); })) return Finish::kLeave;
  }
  w.SavedKey = s.LookupKey;
  if (auto act10 = Rule(s, kProc, 10,
           [&] { return s.EnglishSource() && EndsWith(s.LookupKey, u"d") && s.FoundFlag == 0; })) {
    if (EnglishPastForm(s)) return Finish::kLeave;
  }
  if (auto act11 = Rule(s, kProc, 11, [&] { return s.FinnishSource() && s.FoundFlag == 0; })) {
    if (SecondFinnishAttempt(s) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return s.FoundFlag > 0 && s.CurrentClass == kClassVerb; })) {
    if (s.TypedWord != s.Headword) s.LookupKey = s.Headword;
    LookUpPhraseOfVerb(s);
    return Finish::kLeave;
  }
  if (s.FoundFlag > 0) return Finish::kLeave;
  return Finish::kGoOn;
}

}  // namespace

}  // namespace kelvor::dispatch
