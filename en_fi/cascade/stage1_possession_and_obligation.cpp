// First-stage rules on possession, obligation, speech nouns, noun number and
// nationality words: "sitä" before a noun, adjectives after a possessive
// determiner, -minen nouns after a comparative, "have" after an adessive
// phrase or a noun, verbs after "on pakko" and "täytyä", "about" after a
// speech noun, nouns coordinated after "of", the number of a noun, plural
// nouns after an adjective, and a plural subject before "have".
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// The "have" of a negated possession is past: "had", or "did not" before
// "have" (its source word may read "did" again after the negation verb took
// both).
bool NegatedPastHave(const State& s) {
  if (LowerIs(s.slot(-2), u"had")) return true;
  for (int k = 2; k <= 6; k += 2) {
    if (!IsEntryOf(u" has have had ", LowerCased(s.token(-k)))) continue;
    const std::u16string before = Lower(s.token(-k - 2));
    return before == u"did" || (before == u"not" && LowerIs(s.token(-k - 4), u"did"));
  }
  return false;
}

// The owner at slot T-6 took its possessive suffix in the adessive
// ("isälläni", "ystävillämme") with its code absorbed.
bool OwnerWithSuffixInAdessive(const State& s) {
  return GetCodeAt(s, s.TargetIndex - 6) == u"88" && IsAdessiveWithSuffix(s.slot(-6));
}

// A pronoun owner and "olla" from a "he has" or "they had" headword,
// negated or not ("hänellä on", "heillä ei ollut").
bool IsPossessionPhrase(const std::u16string& slot) {
  // "-lla"/"-llä", a blank and a form of "olla" end the slot.
  for (std::u16string_view olla : {u" on", u" oli", u" ei ole", u" ei ollut"}) {
    if (!EndsWith(slot, olla)) continue;
    const std::u16string_view owner =
        std::u16string_view(slot).substr(0, slot.size() - olla.size());
    if (EndsWith(owner, u"lla") || EndsWith(owner, u"llä")) return true;
  }
  return false;
}

// Words that only strengthen the adjective after them.
constexpr char16_t kIntensifiers[] = u" hyvin todella erittäin melko varsin tosi ";

// An adjective + noun object of "like" translated as "pitää": slot T-4 is
// the verb, source word -4 "like".
bool LikedObject(const State& s) {
  if (!IsEntryOf(u" like likes liked ", LowerCased(s.token(-4)))) return false;
  const std::u16string verb = Lower(s.slot(-4));
  return StartsWith(verb, u"pid") || StartsWith(verb, u"pit");
}

// Headwords of speech and thought whose "about" is the Finnish elative.
constexpr char16_t kSpeechNouns[] =
    u"*information*inform*notify*warn*disagreement*press conference*thought*thoughts*argue*"
    u"dream*explain*ponder*complain*complaint*shock*remind*conversation*publicity*negotiation*"
    u"negotiate*talk*speak*shout*whisper*";

// Every word slot before `slot` is empty (an absorbed "the"), or there is
// none: the word there opens the sentence.
bool OpensTheSentence(const State& s, int slot) {
  for (int k = 1; k < slot; k += 2) {
    if (!TrimView(s.slotAt(k)).empty()) return false;
  }
  return true;
}

// The last word of a text in the noun form k (the words before it kept).
// A word already plural ("useat", "molemmat") and "kaikki" stay as they are.
std::u16string WithLastWordInflected(State& s, const std::u16string& text, int k) {
  const std::size_t blank = text.rfind(u' ');
  const std::size_t start = blank == std::u16string::npos ? 0 : blank + 1;
  const std::u16string word = text.substr(start);
  if (EndsWith(word, u"t") || LowerIs(word, u"kaikki")) return text;
  return text.substr(0, start) + NounForm(s, word, k);
}

// Whether at most three more words, a blank between each, lead from the
// current word to "have", "has" or "had" (not "have to", "had been"), or to
// "do", "does" or "did" and "not have": the word stands in the phrase of
// an owner.
bool PhraseBeforeHave(const State& s) {
  for (int k = 2; k <= 8; k += 2) {
    if (s.token(k - 1) != u" ") return false;
    const std::u16string word = Lower(s.token(k));
    if (IsEntryOf(kHaveForms, word)) return !IsEntryOf(u" to been ", Lower(s.token(k + 2)));
    if (IsEntryOf(u" do does did ", word))
      return LowerIs(s.token(k + 2), u"not") && LowerIs(s.token(k + 4), u"have");
  }
  return false;
}

// An adjective and plural noun in their plural forms, joined with a blank;
// each form is noted with its nominative, for the phrase's adessive should
// it own something.
std::u16string NotedPluralPhrase(State& s, const std::u16string& adjective,
                                 const std::u16string& adjectives, const std::u16string& noun,
                                 const std::u16string& nouns) {
  NotePluralPhraseWord(s, adjectives, adjective);
  NotePluralPhraseWord(s, nouns, noun);
  return adjectives + u" " + nouns;
}

// Whether the number before the current noun counts it: a number that an
// article or determiner stands before ("the 2016 budget") or a name does
// ("Channel 4 chairman") dates or names the thing and counts nothing. A
// capital on the sentence's first word says nothing, nor does a word that a
// comma or a mark parts from the number ("In January, three students").
bool CountingNumberBefore(const State& s) {
  if (s.SourceIndex < 5 || s.token(-3) != u" ") return true;
  const std::u16string before = s.token(-4);
  if (IsEntryOf(u" the a an this that these those my your his her its our their ",
                LowerCased(before)))
    return false;
  return s.SourceIndex - 4 == 1 || Lower(before) == before;
}

// The current word is a unit of time after "a" or "an" that follows a number
// and its counted noun, which the slot before holds (or the two slots
// before): a rate ("20 euros an hour", "8 hours a day", "at 100 kilometres
// an hour", "three times a day").
bool RateAfterCountedNoun(const State& s) {
  if (!IsNounClass(s.CurrentClass) || s.PluralFlag != 0 ||
      !IsEntryOf(u" a an ", LowerCased(s.token(-2))) ||
      !IsEntryOf(u" hour day week month year minute second ", LowerCased(s.TypedWord)))
    return false;
  // a stretch of time that the next word measures from ("a week ago")
  if (InRange([&] {
        return s.token(1) == u" " &&
               IsEntryOf(u" ago later earlier before after long old off ", LowerCased(s.token(2)));
      }))
    return false;
  const std::u16string before = s.slot(-2);
  const size_t blank = before.find(u' ');
  // the number in a slot of its own before the noun ("kolme" "kertaa")
  const std::u16string number = blank == std::u16string::npos ? s.slot(-4) : before.substr(0, blank);
  if (blank != std::u16string::npos && before.find(u' ', blank + 1) != std::u16string::npos)
    return false;
  return HoldsNumber(number) || IsCardinalAboveOne(number);
}

}  // namespace

// The genitive owner of an obligation for each pronoun owner of "on".
constexpr WordPair kObligedOwners[] = {
    {u"minulla on", u"minun"}, {u"sinulla on", u"sinun"}, {u"hänellä on", u"hänen"},
    {u"meillä on", u"meidän"}, {u"teillä on", u"teidän"}, {u"heillä on", u"heidän"},
};

bool PossessionObligationAndNumberRules(State& s, Stage1Call& call) {
  // Added: "I have" read as the owner phrase "minulla on" lost the obligation
  // of "have to" + verb ("minulla on luvalle" for "I have to go"); the owner
  // takes the genitive and "to" becomes "täytyy", whose verb the obligation
  // rules below build ("minun on mentävä").
  if (auto act90023 = Rule(s, kProc, 90023, [&] {
        return s.TargetIndex > 2 && LowerIs(s.TypedWord, u"to") && CodesEnd(s, u"95") &&
               !s.token(2).empty() &&
               !IsEntryOf(u" a an the my your his her its our their this that ",
                          LowerCased(s.token(2))) &&
               !TableWord(kObligedOwners, Lower(s.slot(-2))).empty();
      })) {
    s.setSlot(-2, TableWord(kObligedOwners, Lower(s.slot(-2))));
    CodeAtSlot(s, -2, kCodeAbsorbed);
    SetCur(s, u"täytyy");
    s.CurrentClass = kClassVerb;
    return FinishWith(s, u"03");
  }
  // Added beside 90023: "have to be", one word in the tokens, is the
  // obligation of "olla" ("meidän on oltava kotona"); the owner phrase and
  // "olla" were read as the perfect "olemme olleet" (we have been).
  if (auto act100022 = Rule(s, kProc, 100022, [&] {
        return s.TargetIndex > 2 && LowerIs(s.TypedWord, u"to be") && CodesEnd(s, u"95") &&
               !TableWord(kObligedOwners, Lower(s.slot(-2))).empty();
      })) {
    s.setSlot(-2, TableWord(kObligedOwners, Lower(s.slot(-2))));
    CodeAtSlot(s, -2, kCodeAbsorbed);
    SetCur(s, u"on oltava");
    s.CurrentClass = kClassPhrase;
    s.VerbForm = 0;
    return FinishWith(s, u"08");
  }
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"sitä";
      }))
    s.setSlot(-2, u"että");
  if (auto act602 = Rule(s, kProc, 602, [&] { return Cur(s) == u"lavastaa" && HoldsNumber(s.token(2)); })) {
    SetCur(s, u"vaihe");
    s.CurrentClass = kClassNoun;
  }
  // An adjective after a possessive determiner: its genitive.
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassModifier &&
               EndsWith(Cur(s), u"nen");
      })) {
    const std::u16string nominative = Cur(s);
    SetCur(s, ReplaceAll(Cur(s), u"nen", u"sen"));
    // Unlike 603, which codes the genitive as a modifier: in the phrase of an owner of "have" after the determiner alone it is coded and marked as the later stage codes any other modifier's genitive there, so that the owner's rules reach it ("My friendly neighbours have a dog": "Ystävällisillä naapureillani on koira"), where 603 gave "Ystävällisen naapurejallani on koira".
    if (auto act100031 = Rule(s, kProc, 100031, [&] {
          return (Len(s.CodeString) < 4 || !CodesEnd(s, u"9098")) && PhraseBeforeHave(s);
        })) {
      RememberDeterminerModifier(s, Cur(s), nominative);
      AppendCode(s, u"01");
      SetMarkAt(s, s.TargetIndex, kMarkGenitive);
      return true;
    }
    return FinishWith(s, u"05");
  }
  // A -minen noun after a comparative: the -massa (-mässä) form.
  if (auto act604 = Rule(s, kProc, 604, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
               EndsWith(Cur(s), u"minen") && EndsWith(s.slot(-2), u"mpi");
      })) {
    std::u16string word = Cur(s);
    BuildFinnishParadigm(s, kParadigmNoun, word);
    const std::u16string_view ending = EndsWith(s.ParadigmEndings[4], u"a") ? u"massa" : u"mässä";
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 5) + std::u16string(ending));
    return FinishWith(s, u"03");
  }
  if (auto act605 = Rule(s, kProc, 605, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               (EndsWith(s.slot(-2), u"lla on") || EndsWith(s.slot(-2), u"llä on"));
      })) {
    if (WordEnded(s, RewriteHavePossession(s, 33))) return true;
  }
  // Beside the rule above, which reads only "-lla on": the past and the
  // negated owner phrases too ("hänellä oli" + "eaten" was left "hänellä oli
  // syönyt" for "he had eaten").
  if (auto act90003 = Rule(s, kProc, 90003, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsPossessionPhrase(s.slot(-2)) && !EndsWith(s.slot(-2), u"lla on") &&
               !EndsWith(s.slot(-2), u"llä on");
      })) {
    if (WordEnded(s, RewriteHavePossession(s, 33))) return true;
  }
  // Added: the same with an adverb between, which the rules above miss
  // ("hänellä on jo syönyt"): "hänellä on jo" + "eaten" gives "hän on jo
  // syönyt", "heillä ei ollut koskaan" + "seen" "he eivät olleet koskaan
  // nähneet".
  if (auto act90004 = Rule(s, kProc, 90004, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               CodesEnd(s, u"9505") && IsPossessionPhrase(s.slot(-4));
      })) {
    if (WordEnded(s, RewriteHavePossession(s, 35))) return true;
  }
  // "has", "have" or "had" after a noun is an auxiliary.
  if (auto act606 = Rule(s, kProc, 606,
           [&] { return CodesEnd(s, u"01") && IsEntryOf(kHaveForms, Cur(s)); })) {
    SetMarkAt(s, s.TargetIndex - 2, s.PreviousPluralFlag > 0 ? kMarkPlural : kNoMark);
    return FinishWith(s, u"95");
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return CodesEnd(s, u"0195") && s.CurrentClass != kClassVerb &&
               IsEntryOf(kHaveForms, s.token(-2));
      }))
    RewriteHavePossession(s, 44);
  // Unlike 607, which reads "has" two source words back: an article between
  // "has" and a modifier of the owned thing ("The doctor has a big dog") also
  // gives the owner's adessive; 607 missed it and left "Lääkäri on iso koira",
  // which says the doctor is a big dog.
  if (auto act90082 = Rule(s, kProc, 90082, [&] {
        return CodesEnd(s, u"0195") && s.CurrentClass != kClassVerb &&
               !IsNounClass(s.CurrentClass) && IsEntryOf(kHaveForms, s.slot(-2)) &&
               IsEntryOf(u" a an the some any ", LowerCased(s.token(-2))) &&
               IsEntryOf(kHaveForms, LowerCased(s.token(-4))) && s.token(-5) == u" " &&
               !IsEntryOf(kHaveForms, LowerCased(s.token(-6)));
      }))
    RewriteHavePossession(s, 44);
  // Added: a subject, a negation verb, "have" and the owned noun: "minulla
  // ei ole autoa" ("did not have": "ei ollut"); no other rule turns the
  // negated "have" into possession ("minä en on auto"). An owner with a
  // possessive suffix is in the adessive already ("isälläni ei ole autoa").
  if (auto act90005 = Rule(s, kProc, 90005, [&] {
        return s.TargetIndex > 6 && CodesEnd(s, u"8895") && IsNounClass(s.CurrentClass) &&
               (IsEntryOf(u" 29 01 ", GetCodeAt(s, s.TargetIndex - 6)) ||
                OwnerWithSuffixInAdessive(s)) &&
               IsEntryOf(u" has have had ", LowerCased(s.slot(-2))) &&
               IsEntryOf(u" en et ei emme ette eivät ", LowerCased(s.slot(-4)));
      })) {
    RewriteNegatedPossession(s, NegatedPastHave(s), OwnerWithSuffixInAdessive(s));
    return FinishWith(s, u"01");
  }
  // A verb after an obligation.
  if (auto act608 = Rule(s, kProc, 608, [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb; })) {
    const std::u16string before = s.slot(-2);
    if (before == u"on pakko" || before == u"täytyä" || before == u"täytyy") {
      if (VerbPhraseBuilt(s)) return true;
    }
    if (InRange([&] {
          return EndsWith(s.slot(-2), u" on pakko") || EndsWith(s.slot(-2), u" täytyä");
        })) {
      if (VerbPhraseBuilt(s)) return true;
    }
  }
  if (auto act609 = Rule(s, kProc, 609, [&] { return CodesEnd(s, u"95") && EndsWith(Cur(s), u"on pakko"); }))
    CodeAtSlot(s, -2, kCodeAbsorbed);
  if (auto act610 = Rule(s, kProc, 610,
           [&] { return s.token(2) == u"about" && InStarList(kSpeechNouns, s.Headword); }))
    s.setToken(2, u"from");
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"019101") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" and or ", s.token(2));
      })) {
    if (WordEnded(s, InflectCoordinatedNouns(s))) return true;
  }
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CodesEnd(s, u"019101") && IsNounClass(s.CurrentClass) && s.token(-1) == u" ";
      })) {
    if (WordEnded(s, InflectCoordinatedNouns(s))) return true;
  }
  // Unlike 613, which gives a plural noun ending the sentence the partitive:
  // after the "kuin" of "than" or "as" it is the subject of the comparison,
  // in the nominative plural ("isompi kuin kissat", not "kuin kissoja").
  if (auto act90064 = Rule(s, kProc, 90064, [&] {
        return CodesEnd(s, kCodeAbsorbed) && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.token(1) != u" " && s.slot(-2) == u"kuin" &&
               (IsEntryOf(u" than as ", LowerCased(s.token(-2))) ||
                (IsEntryOf(u" the these those ", LowerCased(s.token(-2))) &&
                 IsEntryOf(u" than as ", LowerCased(s.token(-4)))));
      })) {
    SetSlotForm(s, kParadigmNoun, s.TargetIndex, 3);
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    CapitaliseLikeTyped(s);
    return true;
  }
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return CodesEnd(s, kCodeAbsorbed) && call.AdpositionCodeSeen == 0 &&
               IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.token(1) != u" ";
      })) {
    if (WordEnded(s, InflectNounNumber(s, s.TargetIndex))) return true;
  }
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && EndsWith(s.TypedWord, u"ing") &&
               IsEntryOf(u" is are am ", s.token(-2));
      }))
    RestoreSubjectPronoun(s);
  // Departs from 90006 and 90010, which read a number and its counted noun as a number and an adjective: a unit of time after "a" or "an" that follows them says how often, the inessive ("He earns 20 euros an hour." gave "Hän ansaitsee 20 euroa tuntia.", now "Hän ansaitsee 20 euroa tunnissa.").
  if (auto act100049 = Rule(s, kProc, 100049, [&] { return RateAfterCountedNoun(s); })) {
    const std::u16string stem = NounForm(s, Cur(s), 5);
    SetCur(s, stem + (HarmonyVowel(stem) == u'a' ? u"ssa" : u"ss\u00e4"));
    return FinishWith(s, kCodeAbsorbed);
  }
  // Added before the plural-after-adjective rule below, which gives the
  // partitive plural whatever comes before: after a numeral, or "monta" and
  // "muutama", the partitive singular ("kaksi taloa", "monta vuotta", not
  // "kaksi taloja"); so also a noun English leaves singular after a number
  // ("7 percent"), unless a preposition's case ending is still to come. A
  // singular noun only after a number that counts: "The 2016 budget" and
  // "Channel 4 chairman" are no amounts ("2016 budjettia" said so).
  if (auto act90006 = Rule(s, kProc, 90006, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               // The second word too: one code alone is no "9005" tail.
               ((IsCardinalAboveOne(s.slot(-2)) &&
                 (Len(s.CodeString) < 4 || !CodesEnd(s, u"9005")) &&
                 (s.PluralFlag > 0 || CountingNumberBefore(s))) ||
                (s.PluralFlag > 0 && (IsCardinalAboveOne(s.slot(-2)) ||
                                      IsEntryOf(u" monta muutama ", LowerCased(s.slot(-2))))));
      })) {
    return FinishFoldedInNounForm(s, 7, u"01");
  }
  // Added: an adjective and plural noun that open the sentence are its
  // subject, both in the nominative plural ("isot autot"), marked plural so
  // that the subject rules do not inflect it again; the rule below gave "iso
  // autoja ovat". An intensifier before the adjective ("Hyvin isot autot")
  // leaves the phrase the subject.
  if (auto act90007 = Rule(s, kProc, 90007, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 &&
               (OpensTheSentence(s, s.TargetIndex - 2) ||
                (OpensTheSentence(s, s.TargetIndex - 4) &&
                 IsEntryOf(kIntensifiers, LowerCased(s.slot(-4))))) &&
               !Contains(s.slot(-2), u" ") && !Contains(Cur(s), u" ");
      })) {
    const std::u16string adjective = s.slot(-2);
    const std::u16string noun = Cur(s);
    FoldIntoPrevious(s, NotedPluralPhrase(s, adjective, WithLastWordInflected(s, adjective, 3), noun,
                                          NounForm(s, noun, 3)));
    CodeAtSlot(s, 0, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  // Added: an adjective put in the object's genitive after a verb takes the
  // noun's case instead, where the rule below left it genitive ("ostaa ison
  // autoja"): the partitive plural ("ostaa isoja autoja"), the elative
  // plural after "like" ("pitää isoista autoista").
  if (auto act90008 = Rule(s, kProc, 90008, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 && EnFi(s).ObjectModifierSlot == s.TargetIndex - 2 &&
               !EnFi(s).ObjectModifierNominative.empty() && !Contains(Cur(s), u" ");
      })) {
    const std::u16string adjective = EnFi(s).ObjectModifierNominative;
    EnFi(s).ObjectModifierSlot = 0;
    if (LikedObject(s)) {
      const std::u16string noun = Cur(s);
      FoldIntoPrevious(s, NounForm(s, adjective, 6) + u"st" + HarmonyA(adjective) + u" " +
                              NounForm(s, noun, 6) + u"st" + HarmonyA(noun));
    } else {
      const std::u16string noun = Cur(s);
      FoldIntoPrevious(
          s, NotedPluralPhrase(s, adjective, NounForm(s, adjective, 4), noun, NounForm(s, noun, 4)));
    }
    CodeAtSlot(s, 0, u"01");
    return true;
  }
  // A plural noun after an adjective: the partitive plural, joined to it.
  if (auto act615 = Rule(s, kProc, 615, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0;
      })) {
    return FinishFoldedInNounForm(s, 4, u"01");
  }
  if (auto act616 = Rule(s, kProc, 616, [&] {
        return CodesEnd(s, kCodeAbsorbed) && s.CurrentClass == kClassVerb &&
               s.slot(-2) == u"on menossa";
      }))
    s.setSlot(-2, u"aikoa");
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass == kClassModifier &&
               s.PreviousClass == kClassPossessive;
      }))
    s.CurrentClass = kClassNoun;
  // Unlike 618, which joins a number and its plural noun as they stand: a
  // number above one counts its noun in the partitive singular after a
  // form of "be" too ("on kolme vuotta vanhempi"), where "kolme vuosi" was
  // left. The joined phrase is finished here, as after a number and an
  // adjective, so that no plural rule inflects it again. A plural kept as a
  // headword of its own has its plural form already and is left to 618.
  // After a preposition the noun takes the phrase's case instead ("in 3
  // games last year": "3 pelissä", not "3 peliä").
  if (auto act90029 = Rule(s, kProc, 90029, [&] {
        return CodesEnd(s, u"05") && !CodesEnd(s, u"9005") && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 && s.token(1) == u" " && !Contains(Cur(s), u" ") &&
               IsCardinalAboveOne(s.slot(-2)) &&
               !SameLower(s.token(0), s.Headword);
      })) {
    FoldIntoPrevious(s, s.slot(-2) + s.slot(-1) + NounForm(s, Cur(s), 7));
    CodeAtSlot(s, 0, u"01");
    // The form of "be" before the phrase is absorbed, as the later stage
    // does before a noun.
    if (CodesEnd(s, u"9501")) CodeAtSlot(s, -2, kCodeAbsorbed);
    s.PluralFlag = 0;
    return true;
  }
  // A modifier after a determiner, or after one and an adverb, may still
  // wait for its noun ("a big, red car"): there the comma runs on the phrase
  // unless a name follows it ("in the first, Hushes gave up").
  const auto after_determiner = [&](int k) {
    return s.SourceIndex - k >= 1 &&
           IsEntryOf(u" a an the this these those my your his her its our their ", Lower(s.token(-k)));
  };
  // The comma before the noun (past a dropped article) closes an aside that
  // a comma opened after a conjunction or before an adverb ("the choice and,
  // unfortunately, the situation"): the noun runs on the sentence, and the
  // modifier is the aside's, so the comma stays with it.
  const auto closes_aside = [&] {
    const auto has_comma = [&](int k) {
      return s.SourceIndex + k >= 1 && Contains(s.token(k), u",");
    };
    int comma = -1;
    if (!has_comma(comma) && s.SourceIndex > 2 && IsEntryOf(u" a an the ", Lower(s.token(-2))))
      comma = -3;
    if (!has_comma(comma)) return false;
    for (int k = comma - 2; k >= comma - 6 && s.SourceIndex + k - 1 >= 1; k -= 2) {
      if (!has_comma(k)) continue;
      const std::u16string before = Lower(s.token(k - 1));
      const std::u16string after = Lower(s.token(k + 1));
      return IsEntryOf(u" and but or yet so ", before) ||
             (Len(after) > 4 && EndsWith(after, u"ly"));
    }
    return false;
  };
  const RuleScope acts100048(s);
  // Unlike 618, which joins a modifier and the noun after it through any
  // separator: across a comma the modifier ends its clause and the noun opens
  // the next one ('The plan is "too expensive," Jones said.' gave '"liian
  // Kallis," Jones sanoi.', now '"liian kallis," Jones sanoi.'); a comma
  // that closes an aside is left to 618, which keeps it ("the choice and,
  // unfortunately, the situation" gave "valitettavasti tilanne", now
  // "valitettavasti, tilanne").
  const bool across_comma = Rule(s, kProc, 100048, [&] {
    return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.token(1) == u" " &&
           Contains(s.slot(-1), u",") &&
           (BeginsWithCapital(s.TypedWord) ||
            (!after_determiner(4) && !after_determiner(6) && !closes_aside()));
  });
  // An adjective and its noun, joined through the separator between them.
  if (auto act618 = !across_comma ? Rule(s, kProc, 618, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.token(1) == u" ";
      }) : RuleNotTried()) {
    if (!Contains(s.slot(-2), u" ")) NoteJoinedModifier(s, s.slot(-2));
    MergeWithSeparator(s);
  }
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return CodesEnd(s, u"9005") && IsNounClass(s.CurrentClass) && s.token(1) != u" ";
      }))
    RepairNationalityWord(s);
  if (auto act620 = Rule(s, kProc, 620, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"kovin";
      })) {
    s.setSlot(-2, u"hyvin");
    s.VerbForm = 3;
    if (VerbPhraseBuilt(s)) return true;
  }
  // A plural noun subject before "have": kept for the possession phrase.
  if (auto act621 = Rule(s, kProc, 621, [&] {
        return s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               IsEntryOf(kHaveForms, s.token(2)) && !IsEntryOf(u" been to ", s.token(4));
      })) {
    EnFi(s).RememberedSubjectNoun = Cur(s);
    return FinishWith(s, u"01");
  }
  return false;
}

}  // namespace kelvor::enfi
