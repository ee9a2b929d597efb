// Second-stage rules on adjectives after an auxiliary, plain code choices
// after a verb, a preposition or a noun, number and tense read again from
// the source word, verbs after the first auxiliary, "kun" or "voisi", and
// possessive determiners with the suffix their noun takes.
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_late_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// A possessive determiner (English or Finnish) and the suffix its noun takes
// and the genitive pronoun it becomes. Any other determiner ("his", "her")
// gives "nsa" and "hänen".
struct Determiner {
  std::u16string_view words;
  std::u16string_view suffix;
  std::u16string_view pronoun;
};
constexpr Determiner kDeterminers[] = {
    {u" my minun ", u"ni", u"minun"},     {u" your sinun ", u"si", u"sinun"},
    {u" our meidän ", u"mme", u"meidän"}, {u" their heidän ", u"nsa", u"heidän"},
    {u" its sen ", u"nsa", u"sen"},
};

// The source word, lower-cased, is the headword the English inflection
// stripper found followed by ending.
bool SourceIsStripped(const State& s, std::u16string_view ending) {
  if (s.StrippedHeadword.empty()) return false;
  // LowerIs(token, headword + ending), compared letter by letter.
  const std::u16string& token = s.token(0);
  const std::u16string& headword = s.StrippedHeadword;
  if (token.size() != headword.size() + ending.size()) return false;
  for (size_t i = 0; i < token.size(); ++i) {
    const char16_t want = i < headword.size() ? headword[i] : ending[i - headword.size()];
    if (LowerChar(token[i]) != want) return false;
  }
  return true;
}

}  // namespace

bool PredicateAdjectiveAndDeterminerRules(State& s, Stage2Call& call) {
  // An adjective after an auxiliary: the partitive of an -inen adjective,
  // the partitive plural after a plural subject.
  if (auto act1201 = Rule(s, kProc, 1201,
           [&] { return CodesEnd(s, u"95") && s.CurrentClass == kClassModifier; })) {
    SetCur(s, PredicateAdjective(s));
    if (s.token(2) == u"about") s.setToken(2, u"from");
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    return Finish(s, u"05");
  }
  if (auto act1202 = Rule(s, kProc, 1202, [&] { return Cur(s) == u"työskennellä" && s.sentenceIsQuestion(); }))
    SetCur(s, u"toimia");
  if (auto act1203 = Rule(s, kProc, 1203,
           [&] { return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier; }))
    return Finish(s, u"05");
  if (auto act1204 = Rule(s, kProc, 1204,
           [&] { return CodesEnd(s, u"90") && s.CurrentClass == kClassPossessive; }))
    return Finish(s, u"98");
  if (auto act1205 = Rule(s, kProc, 1205, [&] { return CodesEnd(s, u"01") && s.CurrentClass == kClassOf; }))
    return Finish(s, u"91");
  // Number and tense as the source word shows them against its headword.
  if (auto act1206 = Rule(s, kProc, 1206, [&] { return SourceIsStripped(s, u"") && s.PluralFlag > 0; }))
    s.PluralFlag = 0;
  if (auto act1207 = Rule(s, kProc, 1207, [&] { return SourceIsStripped(s, u"s") && s.PluralFlag == 0; }))
    s.PluralFlag = 1;
  if (auto act1208 = Rule(s, kProc, 1208, [&] { return SourceIsStripped(s, u"d") && s.VerbForm == 0; }))
    s.VerbForm = 1;
  // A participle two words after the sentence's first auxiliary: a
  // possession phrase there becomes the perfect.
  if (auto act1209 = Rule(s, kProc, 1209, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.TargetIndex - 4 == call.FirstAuxiliarySlot;
      })) {
    if (RewriteHavePossession(s, 33) != Finish::kGoOn) return true;
  }
  if (auto act1210 = Rule(s, kProc, 1210, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               LowerIs(s.slot(-2), u"kun");
      }))
    s.VerbForm = 3;
  if (auto act1211 = Rule(s, kProc, 1211, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.slot(-2) == u"voisi";
      })) {
    s.setSlot(-2, u"voi");
    return Finish(s, u"03");
  }
  if (auto act1212 = Rule(s, kProc, 1212, [&] { return s.CurrentClass == kClassPossessive; })) {
    return FinishWith(s, u"98");
  }
  if (auto act1213 = Rule(s, kProc, 1213, [&] { return CodesEnd(s, u"6198"); })) {
    if (AttachPossessiveSuffix(s) != Finish::kGoOn) return true;
  }
  // A noun or modifier after a preposition and a possessive determiner.
  if (auto act1214 = Rule(s, kProc, 1214, [&] {
        // Each tail where the codes are long enough for it.
        return (Len(s.CodeString) >= 6 && (CodesEnd(s, u"909801") || CodesEnd(s, u"909805"))) ||
               (CodesEnd(s, u"9098") && s.CurrentClass == kClassModifier) ||
               (CodesEnd(s, u"9098") && IsNounClass(s.CurrentClass));
      })) {
    InflectPossessedNoun(s);
    if (WordFinished(s)) return true;
  }
  // A noun after a possessive determiner (or a determiner and one word):
  // the noun's stem takes the determiner's suffix and the determiner becomes
  // the Finnish genitive pronoun.
  // A past participle or "eniten" between them is no noun: the suffix waits
  // for the noun after it ("hänen pudotettu saaliinsa", not "pudotettunsa").
  const bool participle = IsPastParticiple(Cur(s)) || Cur(s) == u"eniten";
  int distance = 99;
  if (!participle && CodesEnd(s, u"98") && IsNounClass(s.CurrentClass)) distance = 2;
  if (CodesEnd(s, u"9801") && IsNounClass(s.CurrentClass)) distance = 4;
  if (auto act1215 = Rule(s, kProc, 1215, [&] { return distance != 99; })) {
    const std::u16string determiner = s.slot(-distance);
    std::u16string suffix = u"nsa";
    std::u16string pronoun = u"hänen";
    for (const Determiner& row : kDeterminers) {
      if (IsEntryOf(row.words, determiner)) {
        suffix = std::u16string(row.suffix);
        pronoun = std::u16string(row.pronoun);
      }
    }
    const std::u16string built = BuildParadigm(s, kParadigmNoun, Cur(s));
    if (s.ParadigmEndings[6] == u"löi") s.ParadigmEndings[6] = s.ParadigmEndings[5];
    if (suffix == u"nsa" && HarmonyVowel(Cur(s)) == u'ä') suffix = u"nsä";
    // The nominative with a suffix: the strong singular stem in both
    // numbers ("äitinsä", "kollegansa").
    SetCur(s, StemWith(s, built, s.ParadigmEndings[kStrongSingularSlot]) + suffix);
    // Unlike 1215, which leaves the possessed noun in the nominative: the
    // object of a partitive verb, of an ongoing action or of a negated verb
    // is in the partitive ("odotan ystävääni", "ei löydä avaimiansa").
    if (auto act90065 = Rule(s, kProc, 90065,
             [&] { return distance == 2 && PossessedObjectIsPartial(s, -2); }))
      SetCur(s, StemWith(s, built, s.ParadigmEndings[s.PluralFlag > 0 ? 4 : 7]) + suffix);
    // Unlike 1215, which leaves the possessed noun in the nominative: the
    // person called is in the allative ("he soittavat vanhemmilleen").
    if (auto act90043 = Rule(s, kProc, 90043, [&] { return distance == 2 && PossessorCalled(s, 2); }))
      SetCur(s, StemWith(s, built, s.ParadigmEndings[5 + (s.PluralFlag > 0 ? 1 : 0)]) +
                    AllativePossessiveSuffix(suffix));
    // Added beside 90043: what is answered and owned is in the illative
    // with the suffix ("vastasi kysymykseeni"), a person in the allative
    // ("vastasi äidilleen"); the nominative said the question was the answer.
    if (auto act100003 = Rule(s, kProc, 100003, [&] { return distance == 2 && PossessorAnswered(s, 2); })) {
      const int number = s.PluralFlag > 0 ? 1 : 0;
      if (AnsweredPerson(s)) {
        SetCur(s, StemWith(s, built, s.ParadigmEndings[5 + number]) +
                      AllativePossessiveSuffix(suffix));
      } else {
        const std::u16string& illative = s.ParadigmEndings[8 + number];
        SetCur(s, StemWith(s, built, Left(illative, Len(illative) - 1)) + suffix);
      }
    }
    // Added beside 90043: the person asked and owned is in the ablative with
    // the suffix; "He asked my father." gave "kysyi minun isäni", now
    // "kysyi isältäni".
    if (auto act100006 = Rule(s, kProc, 100006, [&] {
          return distance == 2 && PossessorAsked(s, 2) && AnsweredPerson(s);
        }))
      SetCur(s, StemWith(s, built, s.ParadigmEndings[5 + (s.PluralFlag > 0 ? 1 : 0)]) +
                    AblativePossessiveSuffix(suffix, built));
    // Added beside 90043: the person visited is at whose place, the genitive
    // with the suffix and "luona" ("hän kävi ystävänsä luona", "vanhempiensa
    // luona"); the nominative said the friend was gone through.
    if (auto act90098 = Rule(s, kProc, 90098, [&] { return distance == 2 && PersonVisitedOwned(s, 2); })) {
      if (s.PluralFlag > 0) {
        const std::u16string genitive = StemWith(s, built, s.ParadigmEndings[2]);
        SetCur(s, Left(genitive, Len(genitive) - 1) + suffix);
      }
      SetCur(s, Cur(s) + u" luona");
    }
    if (CodesEnd(s, u"01919801")) {
      s.setSlot(-8, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-8));
      CutCodesAndAppend(s, 8, kCodeAbsorbed);
      s.TargetIndex -= 8;
      return true;
    }
    // Unlike 1215, which keeps the genitive pronoun ("he myivät heidän
    // talonsa", someone else's): the subject's own thing has the suffix
    // alone ("he myivät talonsa").
    if (auto act90042 = Rule(s, kProc, 90042,
             [&] { return OwnerIsThirdPersonSubject(s, s.TargetIndex - distance); }))
      pronoun.clear();
    SetCodeAt(s, s.TargetIndex - 2, kCodePostpositionPhrase);
    s.setSlot(-distance, pronoun);
    return Finish(s, u"88");
  }
  // A -lainen or -läinen adjective after a noun is a noun itself.
  if (auto act1216 = Rule(s, kProc, 1216, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               IsEntryOf(u" lainen läinen ", Right(Cur(s), 6));
      }))
    s.CurrentClass = kClassNoun;
  return false;
}

}  // namespace kelvor::enfi
