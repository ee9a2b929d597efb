// First-stage rules on pronoun forms around "be" and "have": the remembered
// plural subject let go, subject-pronoun codes absorbed before a noun,
// genitive flags of "'s" and "s'", a Finnish verb form that holds its
// subject reduced to the pronoun before an -ing or another verb, a negated
// possession before a participle, object pronouns after a verb.
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// A Finnish form of "be" that holds its subject, the same in a "be going"
// form, and the subject pronoun either leaves before a verb; "it" is kept
// English for the subject conjugation, which reads it as the third person
// singular.
// Each row: the "be" form, the "be going" form, the pronoun.
constexpr WordTriple kSubjectForms[] = {
    {u"olen", u"olen menossa", u"minä"},    {u"olet", u"olet menossa", u"sinä"},
    {u"olemme", u"olemme menossa", u"me"},  {u"he ovat", u"he ovat menossa", u"he"},
    {u"hän on", u"hän on menossa", u"hän"}, {u"se on", u"se on menossa", u"it"},
};

// The pronoun that a "be" form (a "be going" form) leaves; empty for other
// texts.
std::u16string_view PronounOfBeForm(std::u16string_view text, bool going) {
  for (const WordTriple& form : kSubjectForms) {
    if (text == (going ? form.second : form.first)) return form.third;
  }
  return {};
}

// A negated possession before a past participle: the negation verb.
constexpr WordPair kNegatedPossessions[] = {
    {u"minulla ei ole", u"en ole"},
    {u"sinulla ei ole", u"et ole"},
    {u"meillä ei ole", u"emme ole"},
};
// An object pronoun after a verb: its genitive.
constexpr WordPair kObjectPronounGenitives[] = {
    {u"minut", u"minun"},  {u"sinä", u"sinun"}, {u"meidät", u"meidän"},
    {u"heitä", u"heidän"}, {u"hän", u"hänen"},  {u"se", u"sen"},
};

// The word comes right after a verb, or after the subject that follows the
// verb of a do-question ("lähetitkö", "kertoiko Pekka").
bool AfterVerbOrItsSubject(const State& s) {
  return CodesEnd(s, u"03") || ((CodesEnd(s, u"0388") || CodesEnd(s, u"0329")) &&
                                 IsEntryOf(u" ko kö ", Right(s.slot(-4), 2)));
}

// The owner's genitive before the current word comes right after a verb, or
// after the subject that follows the verb of a do-question.
bool GenitiveAfterVerbOrItsSubject(const State& s) {
  return CodesEnd(s, u"0301") || ((CodesEnd(s, u"038801") || CodesEnd(s, u"032901")) &&
                                   IsEntryOf(u" ko kö ", Right(s.slot(-6), 2)));
}

// The one given to joins the slot before it, the verb's or its subject's.
void FoldGivenTo(State& s, std::u16string_view recipient) {
  const std::u16string before = s.slot(-2);
  FoldIntoPrevious(s, before.empty() ? std::u16string(recipient) : before + u" " + std::u16string(recipient));
}

}  // namespace

bool PronounFormRules(State& s, Stage1Call& call) {
  if (auto act701 = Rule(s, kProc, 701,
           [&] { return s.CurrentClass != kClassAuxiliary && s.CurrentClass > kClassModifier; }))
    EnFi(s).RememberedSubjectNoun.clear();
  if (auto act702 = Rule(s, kProc, 702,
           [&] { return IsNounClass(s.CurrentClass) && call.SubjectPronounCodePosition > 0; }))
    SetCodeAt(s, call.SubjectPronounCodePosition, kCodeAbsorbed);
  if (auto act703 = Rule(s, kProc, 703,
           [&] { return EndsWith(s.TypedWord, u"'s") && IsNounClass(s.CurrentClass); })) {
    s.PluralFlag = 0;
    s.setGenitive(0, 1);
  }
  if (auto act704 = Rule(s, kProc, 704,
           [&] { return EndsWith(s.TypedWord, u"s'") && IsNounClass(s.CurrentClass); })) {
    s.PluralFlag = 1;
    s.setGenitive(0, 1);
  }
  if (auto act705 = Rule(s, kProc, 705, [&] { return Cur(s) == u"prosentti" && s.token(2) == u"of"; }))
    s.setToken(2, u"from");
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing") && !PronounOfBeForm(Lower(s.slot(-2)), false).empty();
      })) {
    s.setSlot(-2, PronounOfBeForm(Lower(s.slot(-2)), false));
    CodeAtSlot(s, -2, u"29");
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               !TableWord(kNegatedPossessions, Lower(s.slot(-2))).empty();
      }))
    s.setSlot(-2, TableWord(kNegatedPossessions, Lower(s.slot(-2))));
  // Added: an object pronoun between a verb of giving or telling and what is
  // given is the one given to, in the allative, joined to the verb (in a
  // do-question to the subject after it) so that the object after it takes
  // its case as right after the verb ("lähetä hänelle sähköposti", "kerroin
  // hänelle totuuden", "lähetitkö heille laskun?"); the lookup's partitive
  // ("kerroin häntä totuus") made both objects.
  if (auto act90065 = Rule(s, kProc, 90065, [&] { return AfterVerbOrItsSubject(s) && PronounGivenTo(s); })) {
    FoldGivenTo(s, AllativePronoun(LowerCased(s.token(0))));
    return true;
  }
  // Added: a given name there is the one given to as well ("annoitko
  // Annalle kirjan"); it stood as a second object in the nominative.
  if (auto act90067 = Rule(s, kProc, 90067, [&] { return AfterVerbOrItsSubject(s) && NameGivenTo(s); })) {
    InflectAllativeObject(s);
    FoldGivenTo(s, Cur(s));
    return true;
  }
  // Added: so is a noun after "the" there ("näytti vieraille puutarhan",
  // "kerro kuljettajalle osoite"); it stood as a second object.
  if (auto act90068 = Rule(s, kProc, 90068, [&] {
        return AfterVerbOrItsSubject(s) && IsNounClass(s.CurrentClass) &&
               LowerIs(s.token(-2), u"the") && NounGivenTo(s);
      })) {
    InflectAllativeObject(s);
    FoldGivenTo(s, Cur(s));
    return true;
  }
  // Added: so is a noun after an owner's "'s", which joins the verb with
  // the owner's genitive before it ("annoin Annan veljelle avaimet"); the
  // two were joined into one object ("Annan veli avaimet").
  if (auto act90069 = Rule(s, kProc, 90069, [&] {
        return GenitiveAfterVerbOrItsSubject(s) && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkGenitive && !LowerIs(s.token(-2), u"the") && NounGivenTo(s);
      })) {
    InflectAllativeObject(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    SetMarkAt(s, s.TargetIndex - 2, u"  ");
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  // Added: an object pronoun right after "answer", "call" or "ask" is the
  // one answered or called, in the allative, or the one asked, in the ablative, joined to
  // the verb as the one given to is, so that what is asked takes its case
  // after it; the lookup's object form gave "She asked me." as "Hän kysyi
  // minut." (now "Hän kysyi minulta."), with no entry for each pronoun.
  // Looked up outside the test, whose reads past the sentence's ends would
  // fail it, and only where the test reads it.
  const std::u16string_view answered_or_asked =
      AfterVerbOrItsSubject(s) ? PronounOfAnswerOrAsking(s) : std::u16string_view();
  if (auto act100034 = Rule(s, kProc, 100034, [&] {
        return AfterVerbOrItsSubject(s) && !answered_or_asked.empty() &&
               IsEntryOf(u" minut sinut sinä meidät heidät hänet minua sinua meitä heitä häntä ",
                         Lower(Cur(s)));
      })) {
    FoldGivenTo(s, answered_or_asked);
    return true;
  }
  const RuleScope acts90072(s);
  // Unlike 708, which gives an object pronoun after any verb its genitive,
  // the subject of an infinitive after "let" ("anna minun mennä"): after
  // another verb the pronoun is its object ("They invited me." gave "He
  // kutsuivat minun.", now "He kutsuivat minut."; "näin heitä eilen"). Under
  // a negation it keeps only the partitive "heitä" ("en nähnyt heitä"), not
  // an accusative, which is wrong there ("Nobody saw us." kept "meidät").
  const bool verb_object = Rule(s, kProc, 90072, [&] {
    if (!CodesEnd(s, u"03") ||
        IsEntryOf(u" let lets allow allows allowed ", LowerCased(s.token(-2))))
      return false;
    // The negation is looked for only where it decides: "heitä" is taken
    // with or without one.
    const std::u16string pronoun = Lower(Cur(s));
    return IsEntryOf(u" minut sinut meidät heidät hänet heitä ", pronoun) &&
           (IsEntryOf(u" heitä ", pronoun) || !PronounObjectUnderNegation(s));
  });
  // Departs from 708: the pronoun right after the "do", "does" or "did"
  // opening a question is its subject, not an object ("Do you speak
  // English?" gave "Puhuuko englantia sinun?", now "Puhutko englantia?");
  // a pronoun after any later verb of the question is left to 708.
  const bool do_question_subject = Rule(s, kProc, 100040, [&] {
    return CodesEnd(s, u"03") && OpensDoQuestion(s) && s.TargetIndex - 2 == 1;
  });
  if (auto act708 = !verb_object && !do_question_subject ? Rule(s, kProc, 708, [&] {
        return CodesEnd(s, u"03") && !TableWord(kObjectPronounGenitives, Lower(Cur(s))).empty();
      }) : RuleNotTried())
    SetCur(s, TableWord(kObjectPronounGenitives, Lower(Cur(s))));
  if (auto act709 = Rule(s, kProc, 709, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               !PronounOfBeForm(Lower(s.slot(-2)), true).empty();
      })) {
    s.setSlot(-2, PronounOfBeForm(Lower(s.slot(-2)), true));
    CodeAtSlot(s, -2, u"29");
    s.VerbForm = 0;
  }
  if (auto act710 = Rule(s, kProc, 710,
           [&] { return CodesEnd(s, u"9005") && s.CurrentClass == kClassModifier; }))
    s.CurrentClass = kClassNoun;
  if (auto act711 = Rule(s, kProc, 711, [&] {
        return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u"lle") && s.slot(-4) == u"for";
      }))
    s.setSlot(-4, u"to");
  if (auto act712 = Rule(s, kProc, 712, [&] { return CodesEnd(s, u"9001") && s.CurrentClass == kClassOf; })) {
    return FinishWith(s, u"91");
  }
  return false;
}

}  // namespace kelvor::enfi
