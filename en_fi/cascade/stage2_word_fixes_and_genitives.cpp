// Second-stage rules on word fixes ("might", "rates", "No" before a number),
// capitalised names of up to three words, the object after a verb and an
// article, noun phrases with "of", subject pronouns next to their verbs, the
// realignment of the word on the slot after the last code, and genitive
// phrases merged into one slot coded "11".
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_early_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "lexicon/lookup.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// Nouns of telling and speaking: "about" or "of" after them is read as "from".
constexpr char16_t kTellingWords[] =
    u" tarina kertomus stories puhe puhua valitus valittaa tarina kirjoitus kahina huhu ";
constexpr char16_t kSpeakingWords[] =
    u" puhe puhua valitus valittaa tarina kirjoitus kahina huhu ";
// Words that "kun" follows with no comma between ("mutta kun", "ja kun").
constexpr char16_t kWordsBeforeKun[] =
    u" ja tai mutta että sekä vaan koska jos jopa kuin vain juuri silloin varsinkin etenkin ";
// Verbs after which "when" asks an indirect question ("I don't know when").
constexpr char16_t kIndirectQuestionVerbs[] =
    u" know knows knew ask asks asked wonder wonders wondered sure ";

// Verbs whose person object may be followed by an indirect question ("tell
// people where you are from", "show me where it is").
constexpr char16_t kVerbsBeforePersonAndQuestion[] =
    u" tell tells told telling show shows showed showing ask asks asked asking teach taught "
    u"remind reminded ";

// A conditional verb of one word with its person ending ("ostaisin",
// "myisivät"); the conditional of "olla" is left out, for after it a noun is
// what is owned or the predicate ("minulla olisi auto"), no object, and so is
// a name that ends alike ("Pariisi").
bool IsConditionalVerb(std::u16string_view word) {
  if (word.find(u' ') != std::u16string_view::npos || StartsWith(word, u"olisi") ||
      Lower(word) != word)
    return false;
  for (std::u16string_view ending :
       {u"isin", u"isit", u"isi", u"isimme", u"isitte", u"isivat", u"isiv\u00e4t"})
    if (EndsWith(word, ending) && word.size() > ending.size() + 1) return true;
  return false;
}

// A possession phrase: an owner in the adessive and "olla" in the present,
// past or conditional ("meillä on", "minulla oli", "hänellä olisi"), or
// asked with "olla" first ("onko sinulla").
bool IsOwnerPhrase(std::u16string_view phrase) {
  for (std::u16string_view be : {u"onko ", u"oliko ", u"olisiko "})
    if (StartsWith(phrase, be) && phrase.find(u' ', be.size()) == std::u16string_view::npos)
      return EndsWith(phrase, u"lla") || EndsWith(phrase, u"ll\u00e4");
  for (std::u16string_view be : {u" on", u" oli", u" olisi"}) {
    if (!EndsWith(phrase, be)) continue;
    const std::u16string_view owner = phrase.substr(0, phrase.size() - be.size());
    return EndsWith(owner, u"lla") || EndsWith(owner, u"ll\u00e4");
  }
  return false;
}

// A comma before the conjunction in slot T that opens a clause inside the
// sentence, unless a word of kWordsBeforeKun stands before it ("ja kun").
void CommaBeforeConjunction(State& s) {
  if (s.slot(-1) == u" " && !IsEntryOf(kWordsBeforeKun, Lower(LastWord(s.slot(-2)))))
    s.setSlot(-1, u", ");
}

// Slots T-4 and T-2 change places.
void SwapBack(State& s) {
  const std::u16string kept = s.slot(-2);
  s.setSlot(-2, s.slot(-4));
  s.setSlot(-4, kept);
}

// The next source word, when it stands after a single blank and begins with
// a capital, joins the name in the current slot untranslated; false when the
// name ended there at an owner's "'s".
bool TakeCapitalisedNextWord(State& s) {
  if (InRange([&] { return s.token(1) == u" " && !s.token(2).empty() && BeginsWithCapital(s.token(2)); })) {
    const std::u16string next = s.token(2);
    // Added: a name taken with an owner's "'s" is taken without it, and the
    // name, the owner, ends there as a genitive ("I saw Mr Lamb's car." gave
    // "Minä näin Herra Lamb'sin auto."; now "Minä näin Herra Lambin auto.").
    if (auto act90005 = Rule(s, kProc, 90005, [&] {
          return EndsWith(next, u"'s") && WrittenAsName(Left(next, Len(next) - 2));
        })) {
      SetCur(s, Cur(s) + u" " + Left(next, Len(next) - 2));
      s.setTypedWord(next);
      s.setGenitive(0, 1);
      s.SourceIndex += 2;
      return false;
    }
    SetCur(s, Cur(s) + u" " + next);
    s.SourceIndex += 2;
  }
  return true;
}

// InflectCoordinatedNouns for a noun phrase with "of"; true when it handled
// the word.
bool CoordinatedNounsHandled(State& s) { return WordEnded(s, InflectCoordinatedNouns(s)); }

}  // namespace

bool WordFixNameAndGenitiveRules(State& s, Stage2Call&) {
  // A subject pronoun beyond an absorbed slot moves next to its verb.
  if (auto act401 = Rule(s, kProc, 401,
           [&] { return CodesEnd(s, u"2988") && s.CurrentClass == kClassVerb; })) {
    const std::u16string kept = Lower(s.slot(-4));
    s.setSlot(-4, s.slot(-2));
    s.setSlot(-2, kept);
    RecodeBack(s, 4, u"8829");
  }
  if (auto act402 = Rule(s, kProc, 402, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"voima" && s.token(0) == u"might";
      })) {
    SetCur(s, u"ehkä");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return CodesEnd(s, u"29") && Cur(s) == u"voima" && s.token(0) == u"might";
      })) {
    SetCur(s, u"ehkä");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return CodesEnd(s, u"98") && Cur(s) == u"kurssia" && s.TypedWord == u"rates";
      })) {
    ReadAsPluralNoun(s, u"kurssi");
  }
  // Added: the person visited, an object pronoun, is at whose place,
  // "luona" with the person's suffix ("he käyvät luonamme", "kävin hänen
  // luonaan"); the partitive or accusative ("käyvät meidät") said nothing.
  if (auto act90099 = Rule(s, kProc, 90099, [&] {
        return (CodesEnd(s, u"03") || CodesEnd(s, u"0388")) &&
               !VisitedPronoun(LowerCased(s.token(0))).empty() && ObjectOfVisit(s);
      }))
    SetCur(s, VisitedPronoun(LowerCased(s.token(0))));
  // Unlike the lexicon's reading of an object pronoun after a verb, always the
  // partitive ("heitä"): a total object takes the accusative, except after a
  // negation, an ongoing action or a partitive verb ("We found them
  // yesterday." gave "Me löysimme heitä eilen.", now "Me löysimme heidät eilen.").
  if (auto act90075 = Rule(s, kProc, 90075, [&] {
        return (CodesEnd(s, u"03") || CodesEnd(s, u"0388")) &&
               !AccusativePronoun(LowerCased(s.token(0))).empty() &&
               IsEntryOf(u" minua sinua meitä heitä häntä sitä ", Lower(Cur(s))) &&
               !PronounObjectIsPartial(s) && !PronounBeforeDirectObject(s) &&
               PronounObjectAtClauseEnd(s);
      }))
    SetCur(s, AccusativePronoun(LowerCased(s.token(0))));
  // Ahead of rule 405, which finishes a phrase before the late sense choices
  // that make "milloin" in a statement "kun" (rules 212 and 509) can run: the
  // conjunction inside a statement is "kun", after a comma ("Soitan, kun
  // tulen"), where it read as the question word ("Soitan milloin tulen").
  // After a verb of knowing or asking it opens an indirect question and stays.
  if (auto act90051 = Rule(s, kProc, 90051, [&] {
        return Cur(s) == u"milloin" && s.TargetIndex > 2 && SentenceIsNoQuestion(s) &&
               !IsEntryOf(kIndirectQuestionVerbs, LowerCased(s.token(-2)));
      })) {
    SetCur(s, u"kun");
    CommaBeforeConjunction(s);
  }
  // Added: a clause opened by "jos" inside the sentence takes a comma before
  // it, as one opened by "kun" does ("Menisimme, jos meillä olisi aikaa").
  if (auto act90047 = Rule(s, kProc, 90047, [&] { return Cur(s) == u"jos" && s.TargetIndex > 2; }))
    CommaBeforeConjunction(s);
  // Ahead of rule 405 likewise, for the choice of "jossa" for "missä" in a
  // statement (rule 918): "where" after a noun is the relative "jossa",
  // between commas ("Talo, jossa asumme, on vanha"), where it read as the
  // question word ("Talo missä me asumme on vanha"). After a verb of telling
  // and its object ("told the children where") it opens an indirect question
  // and stays.
  if (auto act90052 = Rule(s, kProc, 90052, [&] {
        return Cur(s) == u"missä" && s.TargetIndex > 2 && SentenceIsNoQuestion(s) &&
               CodesEnd(s, u"01") &&
               (s.SourceIndex <= 4 ||
                !IsEntryOf(kVerbsBeforePersonAndQuestion, LowerCased(s.token(-4)))) &&
               !(s.SourceIndex > 6 &&
                 IsEntryOf(u" the a an my your his her our their ", LowerCased(s.token(-4))) &&
                 IsEntryOf(kVerbsBeforePersonAndQuestion, LowerCased(s.token(-6))));
      })) {
    SetCur(s, s.PreviousPluralFlag > 0 ? u"joissa" : u"jossa");
    PunctuateRelativeClause(s, 0);
  }
  // Unlike 405, which ends a finished phrase before rule 723 reads it: "that"
  // opening the sentence is the pronoun "se" also as a phrase of its lookup
  // ("Että talo on vanha" read the conjunction).
  if (auto act100004 = Rule(s, kProc, 100004, [&] {
        return Cur(s) == u"että" && s.TargetIndex == 1 && FinishedPhraseCodedHere(s);
      }))
    SetCur(s, u"se");
  if (auto act405 = Rule(s, kProc, 405, [&] { return FinishedPhraseCodedHere(s); }))
    return FinishWith(s, u"88");
  const RuleScope acts90095(s);
  // Unlike 406, which cuts the "stin" of the word two back to "sti" whatever
  // it is: a verb coded there ("ostin", "muistin") is no adverb and keeps its
  // person ("Ostin ison talon", where it gave "Minä osti ison talon").
  const bool verb_two_back = Rule(s, kProc, 90095, [&] {
    return s.TargetIndex > 2 && s.PreviousClass == kClassModifier &&
           EndsWith(s.slot(-2), u"stin") && CodesEnd(s, u"03");
  });
  if (auto act406 = !verb_two_back ? Rule(s, kProc, 406, [&] {
        return s.TargetIndex > 2 && s.PreviousClass == kClassModifier &&
               EndsWith(s.slot(-2), u"stin");
      }) : RuleNotTried())
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"stin", u"sti"));
  if (auto act407 = Rule(s, kProc, 407,
           [&] { return Cur(s) == u"of" && s.TargetIndex > 2 && NumberAbove0(s.token(-2)); })) {
    SetCur(s, u"from");
    s.CurrentClass = kClassPendingPreposition;
  }
  // "will" before a verb goes; after a Finnish modal the verb stays as it is.
  if (auto act408 = Rule(s, kProc, 408, [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb; })) {
    if (InRange([&] { return s.token(-2) == u"will" && s.slot(-2) == u"tulla"; })) {
      s.setSlot(-2, u"");
      RecodeBack(s, 2, kCodeAbsorbed);
    }
    if (InRange([&] { return IsEntryOf(u" voi voisi pitäisi ", s.slot(-2)); }))
      return FinishWith(s, u"03");
  }
  if (auto act409 = Rule(s, kProc, 409, [&] { return NumberAbove0(Cur(s)) && IsNounClass(s.CurrentClass); }))
    s.CurrentClass = kClassModifier;
  // A capitalised name of up to three words ends in one slot.
  if (auto act410 = Rule(s, kProc, 410, [&] {
        return s.FunctionCodeSeen == 0 && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               BeginsWithCapital(s.token(0));
      })) {
    CapitaliseCurrent(s);
    if (TakeCapitalisedNextWord(s)) TakeCapitalisedNextWord(s);
  }
  // Unlike 411 and 1108, which give the noun after the opening "tehdä" of a
  // do-question, or after the modal opening a question, the object's
  // genitive: that noun, after an article or a name right after the opening
  // word, is the question's subject, in the nominative, plural after a
  // plural ("Pysähtyykö juna", "Nukkuivatko lapset", "Voiko Maria");
  // "Pysähdykö junan" read the subject as an object.
  if (auto act90057 = Rule(s, kProc, 90057, [&] {
        return s.TargetIndex == 3 && (CodesEnd(s, u"03") || CodesEnd(s, u"87")) &&
               IsNounClass(s.CurrentClass) &&
               (ArticleWord(s.token(-2)) || s.SourceIndex == 3) &&
               (OpensDoQuestion(s) ||
                (s.sentenceIsQuestion() &&
                 IsEntryOf(u" can could may might would should must ", LowerCased(s.tokenAt(1)))));
      })) {
    // After "should" and "must" the subject is the genitive, in its number
    // ("Pitäisikö lasten odottaa").
    if (IsEntryOf(u" should must ", LowerCased(s.tokenAt(1)))) {
      SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 2 : 1);
      SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    } else if (s.PluralFlag > 0) {
      SetSlotForm(s, kParadigmNoun, s.TargetIndex, 3);
      SetMarkAt(s, s.TargetIndex, kMarkPlural);
    }
    return FinishWith(s, u"01");
  }
  // The object after a verb and an article takes the genitive form.
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && ArticleWord(s.token(-2));
      }))
    return FinishAsObject(s);
  // Unlike 411, the object of a do-question, whose question verb ("ostiko",
  // "saanko") stands past the subject's absorbed slot: the object is not left
  // nominative. A word whose first reading is a modifier ("coffee") is the
  // noun where a mark ends its phrase ("Saanko kahvin?"); a noun joined to
  // the object's modifier follows its case ("Ostiko hän uuden auton?").
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        return CodesEnd(s, u"0388") &&
               (IsNounClass(s.CurrentClass) ||
                (s.CurrentClass == kClassModifier && s.token(1) != u" ")) &&
               (ArticleWord(s.token(-2)) || (EnFi(s).ObjectModifierSlot == s.TargetIndex &&
                                             !EnFi(s).ObjectModifierNominative.empty())) &&
               s.sentenceIsQuestion() &&
               IsEntryOf(u" ko kö ", Right(s.slot(-4), 2));
      }))
    return FinishAsObject(s);
  // Added: what is owned, with no article, right after a possession phrase
  // is an amount, in the partitive ("We have time": "Meillä on aikaa", "if I
  // had money": "jos minulla olisi rahaa"); it stood in the nominative, which
  // says the whole of one thing ("Meillä on aika": "we have the time").
  // A do-question's owner stands in two slots before the emptied "have"
  // ("Does she have time?": "onko", "hänellä", "").
  if (auto act90046 = Rule(s, kProc, 90046, [&] {
        return IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               (IsOwnerPhrase(Lower(s.slot(-2))) ||
                (s.slot(-2).empty() && CodesEnd(s, u"888888") &&
                 IsOwnerPhrase(Lower(s.slot(-6) + u" " + s.slot(-4))))) &&
               ObjectWithoutArticle(s);
      })) {
    InflectPartitiveObject(s);
    return FinishWith(s, u"01");
  }
  // Unlike 411, the object of a conditional verb, which the conditional
  // builder leaves coded as absorbed: it takes the object's case as after any
  // verb ("Ostaisin talon", "Haluaisin kahvia", "En ostaisi taloa"), not the
  // nominative.
  if (auto act90045 = Rule(s, kProc, 90045, [&] {
        return CodesEnd(s, kCodeAbsorbed) && IsNounClass(s.CurrentClass) &&
               s.TargetIndex > 2 && IsConditionalVerb(s.slot(-2)) &&
               (ArticleWord(s.token(-2)) || ObjectWithoutArticle(s));
      })) {
    // The negation verb stands before the conditional, or before the emptied
    // slot of "olisi" ("en", "", "ostaisi").
    const bool negated = IsEntryOf(u" en et ei emme ette eivät ",
                                   Lower(LastWord(s.slot(-4).empty() ? s.slot(-6) : s.slot(-4))));
    if (ArticleWord(s.token(-2)) && !negated) return FinishAsObject(s);
    InflectPartitiveObject(s);
    return FinishWith(s, u"01");
  }
  if (auto act412 = Rule(s, kProc, 412, [&] { return CodesEnd(s, u"019198"); }))
    if (CoordinatedNounsHandled(s)) return true;
  if (auto act413 = Rule(s, kProc, 413, [&] { return CodesEnd(s, u"019101"); }))
    if (CoordinatedNounsHandled(s)) return true;
  if (auto act414 = Rule(s, kProc, 414, [&] { return CodesEnd(s, u"0191"); }))
    if (CoordinatedNounsHandled(s)) return true;
  // A verb after a subject pronoun: any past form is the simple past.
  if (auto act415 = Rule(s, kProc, 415, [&] { return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb; })) {
    if (s.VerbForm > 0) s.VerbForm = 1;
    if (WordEnded(s, TranslateVerbPhrase(s))) return true;
  }
  if (auto act416 = Rule(s, kProc, 416,
           [&] { return IsEntryOf(kTellingWords, Cur(s)) && s.token(2) == u"about"; }))
    s.setToken(2, u"from");
  if (auto act417 = Rule(s, kProc, 417, [&] { return IsEntryOf(kSpeakingWords, Cur(s)) && s.token(2) == u"of"; }))
    s.setToken(2, u"from");
  if (auto act418 = Rule(s, kProc, 418, [&] { return IsEntryOf(u" minä sinä me he hän se ", Cur(s)); }))
    s.CurrentClass = kClassSubjectPronoun;
  if (auto act419 = Rule(s, kProc, 419, [&] { return IsEntryOf(kEnglishSubjectPronouns, Cur(s)); }))
    s.CurrentClass = kClassSubjectPronoun;
  // The verb-phrase rules recognise this subject by its English text.
  if (auto act420 = Rule(s, kProc, 420, [&] { return s.token(0) == u"they"; })) SetCur(s, u"they");
  if (auto act421 = Rule(s, kProc, 421,
           [&] { return CodesEnd(s, u"2905") && s.CurrentClass == kClassVerb; })) {
    SwapBack(s);
    RecodeBack(s, 4, u"0529");
  }
  // A modifier right after a subject pronoun takes the pronoun's slot, and
  // the pronoun is translated again after it.
  if (auto act422 = Rule(s, kProc, 422, [&] { return CodesEnd(s, u"29"); })) {
    s.setSlot(-2, Lower(s.slot(-2)));
    if (s.CurrentClass == kClassModifier) {
      s.TargetIndex -= 2;
      SetCur(s, s.slot(2));
      s.setToken(0, Lower(s.token(-2)));
      s.SourceIndex -= 2;
      RecodeBack(s, 0, u"05");
      return true;
    }
  }
  if (auto act423 = Rule(s, kProc, 423, [&] { return NumberAbove0(Cur(s)); })) s.CurrentClass = kClassModifier;
  if (auto act424 = Rule(s, kProc, 424, [] { return true; })) {
    const std::u16string kept = Cur(s);
    s.TargetIndex = static_cast<int>(Len(s.CodeString)) + 1;
    SetCur(s, kept);
  }
  if (auto act425 = Rule(s, kProc, 425,
           [&] { return Cur(s) == u"ei" && s.TypedWord == u"No" && NumberAbove0(s.token(2)); }))
    SetCur(s, kMarkNumeral);
  if (auto act426 = Rule(s, kProc, 426, [&] { return Cur(s) == u"of"; })) s.CurrentClass = kClassOf;
  if (auto act427 = Rule(s, kProc, 427, [&] { return Cur(s) == u"ajoissa"; }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act428 = Rule(s, kProc, 428,
           [&] { return SentenceIsNoQuestion(s) && s.TargetIndex > 2 && s.slot(-2) == u"onko"; }))
    s.setSlot(-2, u"on");
  // A noun after a genitive phrase joins it.
  if (auto act429 = Rule(s, kProc, 429, [&] {
        return CodesEnd(s, u"11") && IsNounClass(s.CurrentClass) && s.PluralFlag == 0;
      })) {
    FoldWithBlank(s);
    RecodeBack(s, 0, u"01");
    return true;
  }
  if (auto act430 = Rule(s, kProc, 430, [&] {
        return CodesEnd(s, u"11") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0;
      })) {
    SetCur(s, NounForm(s, Cur(s), 4));
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    FoldWithBlank(s);
    RecodeBack(s, 0, u"01");
    return true;
  }
  // A noun flagged as a genitive; with a modifier before it both take the
  // genitive in one slot coded "11".
  if (auto act431 = Rule(s, kProc, 431, [&] {
        return s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    SetCur(s, NounForm(s, Cur(s), s.PluralFlag + 1));
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    if (CodesEnd(s, u"05")) {
      s.setSlot(-2, NounForm(s, s.slot(-2), s.PluralFlag + 1));
      FoldWithBlank(s);
      RecodeBack(s, 0, u"11");
      MarkCurrent(s, kNoMark);
      s.PluralNounMarker = 0;
      return true;
    }
    AppendCode(s, u"01");
    MarkCurrent(s, kMarkGenitive);
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
