// Inflection and construction helpers of the English-to-Finnish rules: a verb
// slot conjugated through the paradigm generator, the conditional after
// "olisi", "be going to" as a form of "aikoa", time spans with their unit,
// and the case a waiting preposition gives its noun phrase.
#pragma once

#include <string>
#include <string_view>

#include "state/codes.h"
#include "state/finish.h"
#include "state/state.h"

namespace kelvor {

// Rewrites the verb in output slot `slot` as its verb-mode paradigm form
// `form` followed by `ending`, keeping the words after its first blank. A
// past active participle after "ovat" takes the plural (form 5); an ending
// after a front-vowel verb takes "ä" for "a". A verb shorter than the
// letters to cut keeps its text.
void ConjugateVerbSlot(State& s, int slot, int form, std::u16string_view ending);
// The verb of the current slot conjugated as its past passive participle
// (form 3) and read as a modifier, in no verb form of its own.
inline void ConjugateAsPassiveParticipleModifier(State& s) {
  ConjugateVerbSlot(s, s.TargetIndex, 3, u"");
  s.CurrentClass = kClassModifier;
  s.VerbForm = 0;
}

// The conditional of a verb after "olisi" (slot TargetIndex - 2): the verb
// takes the conditional and "olisi" goes, or with a following "and" the two
// change places around "ja" and "olisi" agrees with the subject. Acts only
// on a verb (class 3).
void BuildConditional(State& s);

// Turns a "be going" form in the current slot ("olen menossa") into the
// matching form of "aikoa" ("aion") and makes the word class 8, whether or
// not anything matched.
void RewriteGoingTo(State& s);

// A number followed by "years", "months", "weeks" or "days" after a
// modifier or an absorbed word: the unit joins the number's slot in the
// partitive and is consumed.
void RewriteTimeSpan(State& s);

// ----- Slot inflection, conjugation and joining ------------------------------

// The word in slot `slot` becomes its paradigm form `form` of mode `mode`
// (1 noun, 2 verb). Writes no code, mark or flag.
void InflectWordSlot(State& s, int mode, int slot, int form);
// The current word is the object of "like" ("pitää"), right after it or
// after its article: it takes the elative, not the accusative.
bool ObjectTakesElative(const State& s);
// The word in slot T in the elative, singular or plural by PluralFlag
// ("kahvista", "kissoista"). Writes no code, mark or flag.
void InflectElativeObject(State& s);
// The third-person determiner in slot `slot` (English or Finnish) owns what
// the clause's subject pronoun before it names: "she ... her", "he ... his",
// "they ... their". The nearest subject pronoun back from the current source
// word decides; with none, a noun phrase that opens the sentence and fits
// the determiner's number ("My brother ... his"). Finnish gives that owner
// the suffix alone.
bool OwnerIsThirdPersonSubject(const State& s, int slot);
// The current source word is a person's given name ("Matti", "Anna"),
// capitalised, kept as typed by the lookup and no place name.
bool IsGivenName(const State& s);
// The current word is what "visit" read as "käydä" or "vierailla" visits,
// right after the verb or after its article.
bool ObjectOfVisit(const State& s);
// The noun after a possessive determiner `back` source words before the
// current word, with the verb "visit" before the determiner, is a person
// visited ("visited his friend").
bool PersonVisitedOwned(const State& s, int back);
// "luona" with the suffix of the English object pronoun's person ("us":
// "luonamme", "him": "hänen luonaan"); empty for any other word.
std::u16string_view VisitedPronoun(std::u16string_view pronoun);
// The word visited, by the English noun or the given name: a person is at
// whose place, the genitive and "luona" ("ystävän luona"); a place is where
// one is, the inessive ("museossa"). Writes no code, mark or flag.
void InflectVisitedObject(State& s);
// The current word follows "answer" or "reply" read as "vastata", right
// after the verb or after its determiner.
bool ObjectOfAnswer(const State& s);
// What is answered: a person in the allative ("vastasin opettajalle"), a
// thing in the illative ("vastasi kirjeeseen"). Writes no code, mark or flag.
void InflectAnsweredObject(State& s);
// The possessive determiner `back` words and slots before the current word
// follows "answer" or "reply" read as "vastata" ("vastasi minun
// kysymykseni").
bool PossessorAnswered(const State& s, int back);
// The English noun of the current word names a person (one answered).
bool AnsweredPerson(const State& s);
// The current word follows "ask" read as "kysyä", right after the verb or
// after its determiner: the one asked, in the ablative ("kysyin
// opettajalta").
bool ObjectOfAsking(const State& s);
// The possessive determiner `back` words and slots before the current word
// follows "ask" read as "kysyä" ("kysyi isältäni").
bool PossessorAsked(const State& s, int back);
// The word in slot T in the ablative, singular or plural by PluralFlag
// ("opettajalta", "vanhemmilta"). Writes no code, mark or flag.
void InflectAblativeObject(State& s);
// The ablative ending and a possessive suffix after it, the vowel by the
// word's harmony: "lta" + "ni", "mme"; the third person's "nsa"/"nsä" is
// "an"/"än" after the ending ("isältään").
std::u16string AblativePossessiveSuffix(std::u16string_view suffix, std::u16string_view word);
// Where the current noun ends up when the preposition before it (at most
// three source words back, its determiner and modifier between) names no
// place it is at: "on" or "in" after a verb of putting or leaving and its
// object ("put the shoes on the table": the allative; "left the coat in the
// car": the illative), or "to" right after "answer" or "reply" before a
// thing (the illative: "vastasi viestiini"; a person keeps the allative),
// or "for" after "money" before a thing (the illative: "rahaa uuteen
// autoon"; the translative said the money was to become the car).
enum class GoalCase { kNone, kAllative, kIllative };
GoalCase GoalOfPreposition(const State& s);
// The current word is the object of "call" read as "soittaa", whose person
// stands in the allative ("soitin lääkärille").
bool ObjectTakesAllative(const State& s);
// The possessive determiner `back` words and slots before the current word
// follows "call" read as "soittaa": what it owns is the person called, in
// the allative ("soitin siskolleni").
bool PossessorCalled(const State& s, int back);
// The allative ending and a possessive suffix after it: "lle" + "ni", "si",
// "mme"; the third person's "nsa"/"nsä" is "en" after the ending
// ("äidilleen").
std::u16string AllativePossessiveSuffix(std::u16string_view suffix);
// The word in slot T in the allative, singular or plural by PluralFlag
// ("lääkärille", "vanhemmille"). Writes no code, mark or flag.
void InflectAllativeObject(State& s);
// The current word is the object of a negated verb: the negation verb
// stands right before the verb ("emme syö", "eivät nähneet").
bool ObjectOfNegatedVerb(const State& s);
// The verb in slot T+verb is negated: the negation verb stands in the slot
// before it, or heads the modal there ("en voi", "eivät voineet").
bool VerbSlotNegated(const State& s, int verb);
// A noun whose possessive determiner stands `back` words (and slots) from
// the current one is the object of a verb that takes the partitive, of an
// ongoing action or of a negated verb ("odotan ystävääni", "etsin lasejani",
// "en löydä avaintani").
bool PossessedObjectIsPartial(const State& s, int back);
// The current word is the object of a verb whose object is always in the
// partitive ("love", "help", "thank": "rakastan häntä", "autoimme heitä").
bool ObjectOfPartitiveVerb(const State& s);
// The source word `back` words from the current one is the preposition of a
// verb such as "wait for", "listen to" or "look at", which Finnish leaves
// out: the noun after it is the verb's object.
bool PrepositionOfObjectVerb(const State& s, int back);
// The source words after the word `back` words from the current one are a
// stretch of time: "a"/"an" and one unit ("an hour", "a week") or a number
// and units ("two hours").
bool LengthOfTimeAfter(const State& s, int back);
// The current word is the object of an ongoing action, an -ing verb after a
// form of "be" ("she is reading a book": "hän lukee kirjaa").
bool ObjectOfOngoingAction(const State& s);
// The source word after the current one, past a single blank, is a finite
// verb of its own: an auxiliary or modal ("were", "can", "don't") or a past
// form ("had", "needed"). A noun before it is that verb's subject, not the
// object of the verb before the noun ("He said students were late.").
bool VerbOfItsOwnFollows(const State& s);
// A definite determiner ("a", "the", "this", "his") opens the run of
// modifiers that have slots of their own before the current noun, the last
// of them perhaps coded as a verb ("found a well paid job", "the badly
// damaged cars"): the noun is no bare amount.
bool DeterminerBeforeModifierRun(const State& s);
// The current word follows its verb with no article or determiner: an
// indefinite amount of a substance or of things ("I drink coffee": "juon
// kahvia"; "we bought apples": "ostimme omenoita"). A name typed with a
// capital is not such an amount.
bool ObjectWithoutArticle(const State& s);
// The current word is the object of an imperative that opens the sentence,
// alone or after "Please" ("Open the door!": "Avaa ovi!"), whose total
// object is in the nominative.
bool ObjectOfImperative(const State& s);
// The word in slot T in the partitive, singular or plural by PluralFlag
// ("lihaa", "elokuvia"). Writes no code, mark or flag.
void InflectPartitiveObject(State& s);
// The modifier that opens the object phrase in slot T, put in the genitive
// for a total object and noted with its nominative, in the partitive of
// the noun's number ("täyttä kertomusta", not "täyden kertomusta"). Nothing
// when no such modifier was noted for the slot.
void PartitiveObjectModifier(State& s);
// The English object pronoun in the current source word stands where Finnish
// puts a pronoun object in the partitive: after a negated verb, an ongoing
// action or a verb whose object is always partitive ("en nähnyt häntä",
// "autoin häntä"). Read from the source words, so that it holds before the
// pronoun has a slot.
bool PronounObjectIsPartial(const State& s);
// The part of it that is a negation: "not", "never" or "cannot" before the
// verb, or a negative subject ("nobody saw us", "no one has met them").
bool PronounObjectUnderNegation(const State& s);
// An English measure, singular or plural, that takes the thing measured
// with "of" ("cup", "bottles", "kilo").
bool IsEnglishMeasure(std::u16string_view word);
// The measure in slot T ("a bottle of milk" after a verb) in the case of
// its verb's object: the partitive after a negation, a partitive verb or an
// ongoing action, the nominative after an imperative, otherwise the genitive
// or the nominative plural ("tarvitsemme pullon maitoa"). Writes no code.
void InflectMeasureAsObject(State& s);
// A word that begins no noun phrase and may follow an object pronoun: a
// preposition, an adverb, a particle ("saw her at", "met her yesterday").
bool FollowsAnObjectPronoun(std::u16string_view word);
// "it" and "you", which are also subjects, are taken for the object only
// where the clause ends or a word of FollowsAnObjectPronoun follows ("I know
// it.", "saw you there"); before anything else they may be the subject of a
// clause ("he said it was"). Every other object pronoun holds.
bool PronounObjectAtClauseEnd(const State& s);
// The object pronoun in the current source word comes before an article or
// a determiner: it is the indirect object ("tell me the truth"), which takes
// no object case.
bool PronounBeforeDirectObject(const State& s);
// The allative of an English object pronoun, the case of the one given,
// sent or told to ("annoin sen hänelle"); empty for any other word.
std::u16string_view AllativePronoun(std::u16string_view english);
// The ablative of an English object pronoun, the case of the one asked
// ("kysyin häneltä"); empty for any other word.
std::u16string_view AblativePronoun(std::u16string_view english);
// The Finnish form of the object pronoun in the current source word right
// after "answer" or "reply" read as "vastata" or "call" read as "soittaa",
// the allative ("vastasin heille", "soitin hänelle"), or after "ask" read as "kysyä", the ablative ("kysyin
// häneltä"); empty elsewhere, and for "it" and for "her" before its noun.
std::u16string_view PronounOfAnswerOrAsking(const State& s);
// The current source word is an object pronoun after "to", the one given,
// sent or told to ("to me", "to them"); not after "listen", whose object
// is the partitive ("kuuntele minua"), nor in a phrase that "to" closes
// ("next to", "thanks to").
bool PronounOfRecipient(const State& s);
// The current source word is an object pronoun after a verb of giving,
// sending, telling or showing, before what is given ("send him an email",
// "told us a story"): the one given to, in the allative. Not "it", nor a
// pronoun before "to" ("give them to her"), nor "her" before its own noun.
bool PronounGivenTo(const State& s);
// The current source word is a given name after a verb of giving, sending,
// telling or showing, before an article or a determiner ("gave Anna the
// book"): the one given to.
bool NameGivenTo(const State& s);
// The current source word is a noun after "the", a possessive determiner or
// an owner's "'s" after a verb of giving, sending, telling or showing, before
// an article or a determiner ("showed the guests the garden", "sent my
// sister a card", "gave Anna's brother the keys"): the one given to.
bool NounGivenTo(const State& s);
// The source word `back` words from the current one is a noun after "the",
// a possessive determiner or an owner's "'s" right after a verb of giving,
// the one given to
// ("told the driver the address").
bool NounRecipientBeforeObject(const State& s, int back);
// The source word `back` words from the current one is an object pronoun or
// a given name right after a verb of giving, the one given to ("gave him a
// book", "sent Matti a card").
bool RecipientBeforeObject(const State& s, int back);
// The accusative of an English object pronoun, the case of a total object
// ("näin hänet", "he kutsuivat meidät"); empty for any other word.
std::u16string_view AccusativePronoun(std::u16string_view english);
// ----- Relative clauses ---------------------------------------------------------

// How many source tokens the current verb stands before `SourceIndex`: a
// verb found with the words after it as one phrase ("gave me" as "antaa
// minulle") stands past them, so the verb as typed is looked for up to
// four words back; 0 when it is the current token.
int VerbTokenBack(const State& s);

// Whether a verb or an auxiliary stands before slot T + k: coded so, or
// typed as a form of "be" or "have" or a modal before source word S + k.
bool VerbBefore(const State& s, int k);

// Whether the noun at slot T + k, the antecedent of a relative word, is
// plural: marked so, or a Finnish plural in a vowel and "t" that came as one
// word ("ihmiset" for "people").
bool PluralAntecedent(const State& s, int k);

// The commas of a relative clause whose relative word stands at slot T + k,
// right after its noun, and whose verb is the current word: one before the
// relative word, and one before the first form of "be" or "have" or a modal
// after the clause's verb, where the main clause goes on. Without such a
// word the clause is taken to run to the sentence's end, which it does
// after a noun that follows the sentence's verb; after a noun that opens
// the sentence no comma is written.
void PunctuateRelativeClause(State& s, int k);

// A subject pronoun in slot T-2 and the verb in slot T become a Finnish
// pronoun and the verb with its person ending; the verb is coded, the word
// finished.
void ConjugateForSubject(State& s);

// The English verbs of the weather, which have no subject in Finnish: the
// "it" before them gives the verb its person and goes ("It rains": Sataa).
inline constexpr std::u16string_view kWeatherVerbs =
    u" rain rains rained raining snow snows snowed snowing pour pours poured pouring ";
// The verb in slot T in its conditional with the person of the subject
// pronoun in slot T-2, which goes for a first or second person ("haluaisin",
// "he haluaisivat"); coded "03".
void ConjugateInConditional(State& s);
// The subject pronoun in slot T-2 becomes its Finnish genitive, coded as
// absorbed ("sinun" before "pitäisi"); any other word is left.
void PutSubjectInGenitive(State& s);
// Slot T-2 + " " + slot T; the previous word's code is dropped and T moves
// back by 2 (the caller codes the merged word).
void JoinWithPrevious(State& s);

// ----- Possession, genitives and verbal nouns --------------------------------

// The noun in slot T after a postposition (code "61") or a possessive
// determiner ("98"): the genitive before the postposition, or the possessive
// suffix; the slots rebuilt. kHandled or kLeave when the word is finished,
// kGoOn otherwise (also when only the noun and the postposition changed
// places).
Finish AttachPossessiveSuffix(State& s);
// A noun after a preposition and a possessive determiner: the case ending
// and the suffix on the noun, the genitive pronoun before it ("minun
// talossani"); a word typed with "'s" or "s'" takes the genitive. The word is
// always finished.
void InflectPossessedNoun(State& s);
// An English subject pronoun in `slot` becomes the Finnish genitive pronoun.
void TurnPronounIntoGenitive(State& s, int slot);
// "in", "on", "at", "from", "to" or "for" (slot T-2, code "90") + a verbal
// noun in "-minen": the verbal noun takes the case, the preposition goes and
// the class becomes 61.
void InflectGerundAfterPreposition(State& s);
// Mode 44: noun + "has"/"have"/"had" + the current word become the owner in
// the adessive + "on"/"oli" (kGoOn). Mode 33: "minulla on" and its kin in
// slot T-2 before a perfect's verb become "olen" ... + the past participle
// (kHandled).
Finish RewriteHavePossession(State& s, int mode);
// Owner (slot T-6), a negation verb (T-4), "have" (T-2) and the owned noun
// (T): the owner in the adessive, "ei", "ole" ("ollut" in the past) and the
// noun in the partitive ("minulla ei ole autoa"). Writes the codes of the
// three slots before the noun ("88" each), not the noun's. An owner that
// already is in the adessive (`owner_done`: "isälläni") stays.
void RewriteNegatedPossession(State& s, bool past, bool owner_done = false);
// The word is a noun in the adessive with a possessive suffix ("isälläni",
// "ystävillämme", "äidillään").
bool IsAdessiveWithSuffix(std::u16string_view word);
// The modifiers before an owner in the adessive, which the noun phrase gave
// the genitive of a phrase's first words ("vanhan uuden "), in the adessive
// singular as the owner ("vanhalla uudella "): a word in the genitive takes
// "-lla"/"-llä" on its stem, a demonstrative its own form; a genitive
// pronoun ("hänen"), a name ("Aberdeen", "Marian") and a word not in the
// genitive stay.
std::u16string GenitiveModifiersInAdessive(std::u16string_view head);
// Notes that a modifier after a possessive determiner, `nominative`, now
// stands in the genitive `genitive` ("vanhan" for "vanha"), for the plural
// adessive below; a word the genitive left as it was is not noted.
void RememberDeterminerModifier(State& s, std::u16string_view genitive,
                                std::u16string_view nominative);
// Whether `word` is a genitive noted above.
bool IsNotedDeterminerModifier(const State& s, std::u16string_view word);
// The modifiers before a plural owner in the adessive ("vanhan uuden "), in
// the adessive plural as the owner ("vanhoilla uusilla "): a genitive noted
// above takes the plural adessive of its nominative; any other word (a
// genitive pronoun, a name, a word the paradigm leaves whole) stays.
std::u16string ModifiersInPluralAdessive(State& s, std::u16string_view head);
// Notes a word of an adjective and plural noun joined in a plural form
// (`form`, "vanhat", of `nominative`, "vanha"), for the plural phrase's
// adessive below; a form that is its nominative is not noted.
void NotePluralPhraseWord(State& s, std::u16string_view form, std::u16string_view nominative);
// A joined adjective and plural noun ("vanhat naapurit", "vanhoja naapureja")
// in the adessive plural ("vanhoilla naapureilla"), each word from its noted
// nominative; "" when a word of it is not noted or no paradigm gives it.
std::u16string PluralPhraseInAdessive(State& s, std::u16string_view phrase);
// Notes a one-word modifier joined to its noun in the nominative ("vanha"),
// for the singular owner's modifiers below.
void NoteJoinedModifier(State& s, std::u16string_view modifier);
// The words before a singular owner in the adessive ("vanha " of "vanha
// naapurilla") with each noted modifier in the adessive singular ("vanhalla
// "); "" when none of them is a noted modifier.
std::u16string JoinedModifiersInAdessive(State& s, std::u16string_view head);
// A question opened by "do", "does" or "did" whose owner (slot T-4) "has"
// (T-2) something: slot 1 becomes "onko" ("oliko" after "did"), the owner
// its adessive and "have" goes ("Onko opettajalla avain?"). Writes the codes
// of the three slots ("88" each), not the current word's. An owner that
// already is in the adessive (`owner_done`) stays.
void RewritePossessionQuestion(State& s, bool past, bool owner_done = false);
// Pronoun + "was"/"were" + verb: the pronoun in the partitive, the verb in
// the past passive ("minua nähtiin").
void BuildPastPassiveWithObject(State& s);
// "olen", "he ovat" ... + verb: the partitive pronoun and the present passive.
void BuildPresentPassiveWithObject(State& s);
// The verb in slot T as the past tense, the active or the passive participle
// by VerbForm (1, 2, 3), CurrentClass and the codes before it: kHandled when
// a past tense was built and coded, kGoOn otherwise.
Finish BuildPerfectParticiple(State& s);

// ----- Of-phrases, questions, passives, have rewrites and nationality words --

// A preposition at slot T-4 + a verbal noun in "-minen" at slot T-2: the
// verbal noun takes the case and the preposition goes.
void InflectGerundAfterEarlierPreposition(State& s);
// The verb in slot T in the third person singular present, coded "03": the
// word is finished.
void BuildThirdPersonPresent(State& s);
// Postposition, noun, "of", noun (slots T-8 to T-2) before a word that is no
// noun: one slot "B-genitive A postposition,".
void InflectCommaList(State& s);
// "A of B" phrases before a noun, a determiner, "and"/"or", a postposition or
// a verb: B in the genitive before A; kHandled when the word is finished.
// The thing measured after a measure and "of" ("a bottle of milk", "a cup
// of coffee") in the partitive behind the measure, the "of" slot absorbed:
// "pullo maitoa", "kupin kahvia". Finishes the word with the code "01".
void FinishMeasuredThing(State& s);
Finish InflectCoordinatedNouns(State& s);
// Around a verb: possession phrases become forms of "olla", and a verb after
// "olen", "... on" or "... ovat" is a past participle. Never finishes the
// word.
void RewriteHaveQuestion(State& s);
// "i am", "you are", "we are" as the previous headword: the subject pronoun
// back in slot T-2, then the verb phrase, whose answer it gives; kGoOn for
// any other headword.
Finish RewriteIAm(State& s);
// A possessive determiner (code "98") before the noun: the noun waits for the
// end of its phrase, then takes the possessive suffix (in AffixText).
// kHandled when the word is finished, kGoOn otherwise.
Finish AttachPossessiveSuffixToNoun(State& s);
// Whether a Finnish word is a past participle ("avattu", "pidetty",
// "tehnyt"), which takes no possessive suffix where it stands before its
// noun: the suffix goes on the noun ("hänen pudotetun saaliinsa").
bool IsPastParticiple(std::u16string_view word);
// The word in `slot` in the genitive; mark "pl" or "g1". An adverb in "-sti"
// is left alone.
void InflectNounGenitive(State& s, int slot);
// A Finnish cardinal above one ("kaksi", "sata") or a number above one: the
// noun after it takes the partitive singular ("kaksi taloa") and the
// numeral itself stays in the nominative as a subject or object. The last
// word of the text decides ("noin 55,000").
bool IsCardinalAboveOne(std::u16string_view text);
// A genitive (by GenitiveFlags) or a plural noun in `slot` gets its genitive
// or partitive plural (kHandled); otherwise only the capital (kGoOn).
Finish InflectNounNumber(State& s, int slot);
// "olen", "olet", "olemme", "he ..", "hän ..", "se .." before a verb give the
// English subject pronoun back, coded "29". Never finishes the word.
void RestoreSubjectPronoun(State& s);
// A nationality word with a case ending in slot T-2 ("-laisissa") and the
// noun after it become one compound ("englantilaistalo").
void RepairNationalityWord(State& s);
// "menneisyydessä" before the current modifier: slot T-2 becomes "in" (a
// preposition still to come), "viime" is put before the word, which moves
// two slots on.
void RewriteLastTime(State& s);
// An English possessive determiner in slot T becomes the genitive pronoun.
void TranslatePossessiveDeterminer(State& s);
// "do"/"does"/"did", subject, verb: the verb with its person ending and the
// clitic "-ko"/"-kö" in slot 1 ("menetkö"): kHandled when built, kGoOn
// otherwise.
Finish BuildDoQuestion(State& s);
// Postposition, noun, "of", current noun: the noun in the genitive; before
// punctuation the phrase is closed into one slot. kHandled when either
// happened, kGoOn otherwise.
Finish InflectNounList(State& s);
// A possession or perfect phrase in slot T-2 before a verb becomes the
// present of "olla" ("minulla on" -> "olen"), the verb a past participle.
void RewritePerfectProgressive(State& s);
// "is"/"are" + verb: one present passive word in slot T-2.
void BuildPresentPassive(State& s);
// "was"/"were" + verb: one past passive word in slot T-2.
void BuildPastPassive(State& s);
// The participle in "-van"/"-vän" in slot T-2.
void BuildPassiveParticiple(State& s);
// "has"/"have"/"had" + verb: "on"/"oli" + the past active participle.
void BuildPerfectTense(State& s);
// A Finnish modal in slot T takes the clitic ("voiko"), coded "03": kHandled;
// kGoOn for any other word.
Finish BuildModalQuestion(State& s);
// A question opened by a modal and a subject pronoun, at its verb: the modal
// takes the subject's person and the clitic and the verb stays in its first
// infinitive ("Voinko istua ...?"), or after "will"/"would" the verb itself
// is asked ("Tuletko ...?", "Auttaisitko ...?"): kHandled when built.
// `words_before_verb` counts the source words between the subject and the
// verb that a caller set aside (an adverb: "Can we all sit").
Finish BuildOpeningModalQuestion(State& s, int words_before_verb = 0);
// Whether the current verb begins at source word `first` (5 after a
// one-word subject of a question's opening word). A verb read as a phrase
// entry ("come in") has moved the source position to its last word; it began
// at word `first` when its headword has one word for each word from there.
bool VerbBeginsAtWord(const State& s, int first);
// The slot of a question's subject after its opening word: 1 after a
// "will" that left no word of its own, else 3.
int QuestionSubjectSlot(const State& s);
// Whether a noun ends in a possessive suffix ("lapsemme", "ystävänsä").
bool EndsWithPossessiveSuffix(std::u16string_view noun);
// Whether the current verb follows a subject of a determiner and its noun
// in slots 3 and 5, 1 and 3 after a "will" that left no slot ("Can your
// sister drive?": "sinun sisaresi").
bool OpensWithNounSubject(const State& s);
// That subject becomes one slot, the first, in its number, and the verb
// moves to the next, where it stands after a subject pronoun.
void FoldQuestionSubject(State& s);
// The Finnish question phrase that two English words opening a question
// make together ("how long": "kuinka kauan", "what time": "mihin aikaan");
// empty when the pair is none.
std::u16string_view QuestionPhraseFor(std::u16string_view first, std::u16string_view second);
// Whether an output slot holds one of those question phrases.
bool IsQuestionPhrase(std::u16string_view slot);
// A plural noun in slot T in the partitive plural; the typed capital kept.
void InflectNounPartitivePlural(State& s);
// The noun in slot T in the genitive, joined to a verbal noun before it.
void JoinNounNoun(State& s);
// Noun + "has"/"have"/"had" + object: the owner in the adessive, "on"/"oli",
// a plural object in the partitive; the object coded, the word finished.
void RewriteHadHasSubject(State& s);

// ----- Case endings ------------------------------------------------------------

// The Finnish case a waiting English preposition (code "90") calls for, put
// on the noun phrase that ends in the current slot; class 8 afterwards means
// the phrase is finished.
Finish InflectPrepositionalPhrase(State& s);
// "a" or "ä" for the word in slot T, by the Finnish vowel harmony.
void ChooseHarmonyVowel(State& s, std::u16string& vowel);
// The case ending that the English preposition in slot `prepositionSlot`
// calls for on `word`, and the stem ending the word takes before it.
// The preposition in slot `prepositionSlot` is the "for" of a thanks
// ("Thank you for the flowers", "kiitin häntä lahjasta"): one of the two
// output words before it thanks.
bool ThanksFor(const State& s, int prepositionSlot);
void FindCaseForPreposition(State& s, std::u16string& word, std::u16string& caseEnding,
                            int& prepositionSlot, std::u16string& stemEnding);
// The ending of the preposition's column in the case table ("ssa" for "in").
// A word the table lacks, the empty word included, gets the first column's
// ending.
std::u16string ColumnEnding(const State& s, std::u16string_view preposition);

// ----- Verb phrases -------------------------------------------------------------

// The Finnish finite form of the verb phrase that ends in the current slot:
// kHandled when a rule built it and claimed the word, kGoOn otherwise.
Finish TranslateVerbPhrase(State& s);

// The sum of the positions of the first "61", "90", "91" and "95" in
// CodeString, looked for at code boundaries; 0 when none occurs.
int FunctionCodePositions(const State& s);

// The positions of the first "29", "61", "90", "91" and "95" in CodeString
// (what FindCode gives for each: 0 when none occurs), found in one pass.
struct FunctionCodes {
  long p29 = 0;
  long p61 = 0;
  long p90 = 0;
  long p91 = 0;
  long p95 = 0;
  int Sum() const {
    return static_cast<int>(p61) + static_cast<int>(p90) + static_cast<int>(p91) +
           static_cast<int>(p95);
  }
};
FunctionCodes FindFunctionCodes(const State& s);

// The blank-separated words of `head`, each as change(word) gives it back,
// with head's blanks (a trailing one included).
template <typename Change>
std::u16string WithEachWordChanged(std::u16string_view head, Change&& change) {
  std::u16string changed;
  size_t start = 0;
  while (start < head.size()) {
    size_t end = head.find(u' ', start);
    if (end == std::u16string_view::npos) end = head.size();
    changed += change(std::u16string(head.substr(start, end - start)));
    if (end < head.size()) changed += u' ';
    start = end + 1;
  }
  if (!head.empty() && head.back() == u' ' && (changed.empty() || changed.back() != u' ')) changed += u' ';
  return changed;
}

}  // namespace kelvor
