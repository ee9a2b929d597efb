// Verb rules for a sentence that holds a subject pronoun (code "29"): the
// verb with its person ending merged with the pronoun, the passive after
// "ollut", a pronoun as the object of a passive, and the progressive.
#include <string>
#include <string_view>

#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/rule.h"

namespace kelvor::verbphrase {

namespace {

constexpr char16_t kPastBe[] = u" was were oli olivat ";

// A subject pronoun, English or Finnish, its Finnish subject word (empty for
// the first and second persons, whose ending says it) and person ending. The
// third person plural ending follows the verb's last letter.
struct Subject {
  std::u16string_view pronouns;
  std::u16string_view finnish;
  std::u16string_view ending;
};
constexpr Subject kSubjects[] = {
    {u" i minä ", u"", u"n"},       {u" you sinä ", u"", u"t"}, {u" we me ", u"", u"mme"},
    {u" he she hän ", u"hän", u""}, {u" they ", u"he", u"vat"}, {u" it se ", u"se", u""},
};

// The pronoun as the partitive object of a passive.
struct ObjectForm {
  std::u16string_view pronouns;
  std::u16string_view object;
};
constexpr ObjectForm kPartitiveObjects[] = {
    {u" i minä ", u"minua"},  {u" you sinä ", u"sinua"}, {u" we me ", u"meitä"},
    {u" they he ", u"heitä"}, {u" he hän ", u"häntä"},   {u" she hän ", u"häntä"},
    {u" it se ", u"sitä"},
};

// The English pronoun before a progressive: its person ending ("" keeps the
// one the rule chose) and the Finnish subject word that goes before the verb.
struct ProgressiveSubject {
  std::u16string_view pronoun;
  bool sets_ending;
  std::u16string_view ending;
  std::u16string_view subject;
};
constexpr ProgressiveSubject kProgressiveSubjects[] = {
    {u"i", true, u"n", u""},         {u"you", true, u"t", u""},     {u"we", true, u"mme", u""},
    {u"they", true, u"vat", u"he "}, {u"hän", false, u"", u"hän "}, {u"he", false, u"", u"hän "},
    {u"she", false, u"", u"hän "},   {u"it", false, u"", u"se "},
};

// The pronoun as the accusative object of a passive.
struct AccusativeObject {
  std::u16string_view pronoun;
  std::u16string_view object;
};
constexpr AccusativeObject kAccusativeObjects[] = {
    {u"i", u"minut"},    {u"you", u"sinut"}, {u"we", u"meidät"},  {u"they", u"heidät"},
    {u"hän", u"hänet "}, {u"he", u"hänet "}, {u"she", u"hänet "}, {u"it", u"sitä "},
};

// "vat" or "vät" by the verb's last letter.
std::u16string ThirdPersonPlural(const State& s) { return u"v" + LastChar(Cur(s)) + u"t"; }

// A Finnish subject word of the third person singular.
bool ThirdSingular(std::u16string_view subject) { return subject == u"hän" || subject == u"se"; }

// The subject pronoun in slot k becomes its Finnish subject word; the
// person ending it calls for ("" for the third person singular or an
// unknown word).
std::u16string ApplySubject(State& s, int k) {
  std::u16string ending;
  for (const Subject& row : kSubjects) {
    if (!IsEntryOf(row.pronouns, LowerCased(s.slot(k)))) continue;
    s.setSlot(k, row.finnish);
    ending = row.ending == u"vat" ? ThirdPersonPlural(s) : std::u16string(row.ending);
  }
  return ending;
}

// The pronoun in slot k becomes the partitive object of a passive.
void ApplyPartitiveObject(State& s, int k) {
  for (const ObjectForm& row : kPartitiveObjects) {
    if (IsEntryOf(row.pronouns, LowerCased(s.slot(k)))) s.setSlot(k, row.object);
  }
}

}  // namespace

bool SubjectPronounRules(State& s, VerbCall& c) {
  if (!HasCode(s, u"29")) return false;
  if (auto act201 = Rule(s, kProc, 201, [&] {
        // A pronoun opening the sentence too: its code alone is no "9529" tail.
        return CodesEnd(s, u"29") && (Len(s.CodeString) < 4 || !CodesEnd(s, u"9529")) &&
               !s.sentenceIsQuestion();
      })) {
    RebuildParadigm(s);
    const std::u16string english_subject = Lower(s.slot(-2));
    s.AffixText = ApplySubject(s, -2);
    s.setSlot(-2, s.slot(-2) + u" " + Stem(s) +
                      TenseForm(s, s.AffixText, ThirdSingular(s.slot(-2))) + c.remainder);
    // Added: the "it" of a weather verb in the progressive is no subject in
    // Finnish and goes ("It is raining.": Sataa.), where it stood as "se"
    // ("Se sataa.").
    if (auto act90087 = Rule(s, kProc, 90087, [&] {
          return english_subject == u"it" && IsEntryOf(kWeatherVerbs, LowerCased(s.TypedWord));
        }))
      s.setSlot(-2, TrimLeft(SplitFirstWord(s.slot(-2)).rest));
    s.TargetIndex -= 2;
    SetCodeAt(s, s.TargetIndex, u"03");
    return Claim(c);
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return s.TargetIndex > 4 && !CodesEnd(s, u"29") && s.VerbForm > 0 &&
               (EndsWith(s.slot(-4), u" ollut") || s.VerbForm == 3);
      })) {
    s.VerbForm = 3;
    BuildForm(s, c, 3);
    Absorb(s, -4);
    return Finish(s, c, kCodeAbsorbed);
  }
  if (auto act203 = Rule(s, kProc, 203, [&] { return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb; })) {
    RebuildParadigm(s);
    TwoLetterStemOfNnaVerb(s);
    // The person ending of the pronoun before the verb, as for a pronoun
    // merged with its verb.
    c.ending = ApplySubject(s, -2);
    if (s.VerbForm == 0 && ThirdSingular(s.slot(-2)))
      SetCur(s, Stem(s) + PresentThirdSingular(s) + c.remainder);
    else
      BuildFormWithEnding(s, c, s.VerbForm + 1);
    return Finish(s, c);
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"299588") && s.VerbForm > 0 && IsEntryOf(kPastBe, s.slot(-4));
      })) {
    Conjugate(s, c, 6);
    ApplyPartitiveObject(s, -6);
    s.setSlot(-4, u"");
    SetCodeAt(s, s.TargetIndex - 6, u"888888");
    return Finish(s, c);
  }
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"2995") && s.VerbForm > 0 && IsEntryOf(kPastBe, s.slot(-2));
      })) {
    Conjugate(s, c, 6);
    s.setSlot(-2, Cur(s));
    ApplyPartitiveObject(s, -4);
    s.TargetIndex -= 2;
    SetCodeAt(s, s.TargetIndex, u"03");
    return Claim(c);
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"2995") && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing");
      })) {
    s.VerbForm = InRange([&] { return IsEntryOf(kPastBe, s.slot(-2)); }) ? 1 : 0;
    RebuildParadigm(s);
    c.ending.clear();
    bool third_singular = s.VerbForm == 0;
    std::u16string subject;
    const std::u16string pronoun = Lower(s.slot(-4));
    for (const ProgressiveSubject& row : kProgressiveSubjects) {
      if (pronoun != row.pronoun) continue;
      if (row.sets_ending) {
        c.ending = row.ending == u"vat" ? (EndsWith(Cur(s), u"ä") ? u"vät" : u"vat")
                                        : std::u16string(row.ending);
        third_singular = false;
      }
      subject = row.subject;
      break;
    }
    SetCur(s, subject + Stem(s) + TenseForm(s, c.ending, third_singular) + c.remainder);
    s.setSlot(-4, u"");
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
    s.VerbForm = 0;
    s.CurrentClass = kClassVerb;
    return Claim(c);
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"2995") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    RebuildParadigm(s);
    if (!InRange([&] { return IsEntryOf(kPastBe, s.slot(-2)); })) s.VerbForm = 0;
    if (s.VerbForm == 0) s.ParadigmEndings[6] = PresentPassive(s);
    // The pronoun as the object; any other word leaves no object before the
    // verb.
    c.ending.clear();
    const std::u16string pronoun = Lower(s.slot(-4));
    for (const AccusativeObject& row : kAccusativeObjects) {
      if (pronoun == row.pronoun) {
        c.ending = row.object;
        break;
      }
    }
    SetCur(s, Lower(c.ending) + u" " + Stem(s) + s.ParadigmEndings[6] + c.remainder);
    s.setSlot(-4, u"");
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
    s.VerbForm = 0;
    s.CurrentClass = kClassVerb;
    return Claim(c);
  }
  return false;
}

}  // namespace kelvor::verbphrase
