// Verb rules for a plural noun subject, bare past tenses with no auxiliary
// or adposition in the sentence, possession phrases ("minulla on") turned
// into the auxiliary of a perfect, and the participle after "was" or "were".
#include <string>
#include <string_view>

#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/rule.h"

namespace kelvor::verbphrase {

namespace {

// A possession phrase two words back and the form of "olla" that makes the
// perfect with the verb's participle.
struct PossessionPerfect {
  std::u16string_view phrase;
  std::u16string_view auxiliary;
};
constexpr PossessionPerfect kPerfectAuxiliaries[] = {
    {u"minulla on", u"olen"},   {u"sinulla on", u"olet"},   {u"meillä on", u"olemme"},
    {u"heillä on", u"he ovat"}, {u"hänellä on", u"hän on"}, {u"sillä on", u"se on"},
};

}  // namespace

void TwoLetterStemOfNnaVerb(State& s) {
  if (EndsWith(Cur(s), u"nna") || EndsWith(Cur(s), u"nnä")) {
    s.CutCount = 2;
    s.ParadigmEndings[1] = u"e";
    s.ParadigmEndings[2] = u"i";
    s.ParadigmEndings[kStrongPresentSlot] = u"e";
    s.ParadigmEndings[kThirdSingularSlot] = u"ee";
  }
}

bool PluralAndPossessionRules(State& s, VerbCall& c) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               (s.mark(-2) == kMarkPlural || s.PreviousPluralFlag > 0);
      })) {
    if (s.VerbForm > 0) s.VerbForm = 1;
    RebuildParadigm(s);
    TwoLetterStemOfNnaVerb(s);
    c.ending = BackByParticiple(s) ? u"vat" : u"vät";
    // "täytyä" has only the third person singular ("täytyy", not
    // "täytyyvät").
    const std::u16string verb = Lower(Cur(s));
    if (StartsWith(verb, u"täytyy") || StartsWith(verb, u"täytyä")) c.ending.clear();
    BuildFormWithEnding(s, c, s.VerbForm + 1);
    return Finish(s, c);
  }
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return CodesEnd(s, kCodeAbsorbed) && s.FunctionCodeSeen == 0 && s.VerbForm == 1;
      })) {
    BuildForm(s, c, 4);
    return Finish(s, c);
  }
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return CodesEnd(s, u"01") && s.FunctionCodeSeen == 0 && s.VerbForm == 1 &&
               s.mark(-2) == kMarkPlural;
      })) {
    BuildForm(s, c, 2);
    return Finish(s, c);
  }
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return s.TargetIndex > 4 && s.VerbForm == 1 &&
               (EndsWith(s.slot(-4), u"lla on,") || EndsWith(s.slot(-4), u"llä on,"));
      })) {
    const std::u16string phrase = s.slot(-4);
    s.setSlot(-4, Left(phrase, Len(phrase) - 7));
    BuildForm(s, c, 4);
    return Claim(c);
  }
  const PossessionPerfect* auxiliary = nullptr;
  if (auto act305 = Rule(s, kProc, 305, [&] {
        if (s.TargetIndex <= 4 || s.VerbForm <= 0) return false;
        const std::u16string phrase = Lower(s.slot(-4));
        for (const PossessionPerfect& row : kPerfectAuxiliaries) {
          if (phrase == row.phrase) auxiliary = &row;
          if (auxiliary != nullptr) break;
        }
        return auxiliary != nullptr || EndsWith(s.slot(-2), u"olla");
      })) {
    if (auxiliary != nullptr) s.setSlot(-4, auxiliary->auxiliary);
    BuildForm(s, c, 4);
    return Finish(s, c);
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return c.auxiliary_position > 0 && s.VerbForm == 3 &&
               !Contains(s.slotAt(c.auxiliary_position), u" ");
      }))
    s.VerbForm = 2;
  if (auto act307 = Rule(s, kProc, 307, [&] {
        const std::u16string word = Cur(s);
        return (!word.empty() && !LowerIs(Left(word, 1), Left(word, 1))) ||
               (CodesEnd(s, u"0188") && s.slot(-2) == u"kuka");
      })) {
    const std::u16string word = Cur(s);
    SetCur(s, Lower(Left(word, 1)) + Mid(word, 2));
    if (InRange([&] { return CodesEnd(s, u"0188") && s.slot(-2) == u"kuka"; }))
      s.setSlot(-2, u"joka");
  }
  RebuildParadigm(s);
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return CodesEnd(s, u"8805") && s.VerbForm > 0 && IsEntryOf(u" was were ", s.slot(-4));
      })) {
    BuildForm(s, c, 4);
    return Finish(s, c);
  }
  return false;
}

}  // namespace kelvor::verbphrase
