// First-stage rules on verb forms, "has"/"have"/"had" questions and
// possession: the verb form of the current verb and the verb-phrase rules
// in questions, perfects and passives; the codes of "olla", "by" and the
// possessive determiners; "X has Y" as the Finnish adessive possession; a
// noun's number before "have" and in questions; the senses of "back",
// "sole", "that" and "like".
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/negative_questions.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// The source words before the current one are "did not" (the negation verb
// took both; its own source word may read "did" again).
bool AfterDidNot(const State& s) {
  const std::u16string before = Lower(s.token(-2));
  return before == u"did" || (before == u"not" && LowerIs(s.token(-4), u"did"));
}

// The possessor of "X has Y" in the adessive: the stem for the number of
// the possessed noun, then "lla" or "llä". The paradigm generator may give
// back the word its endings are built on ("vaatteet" as "vaate"), which the
// slot then keeps.
std::u16string AdessiveOf(State& s, std::u16string word) {
  BuildFinnishParadigm(s, kParadigmNoun, word);
  const std::u16string_view ending = EndsWith(s.ParadigmEndings[4], u"a") ? u"lla" : u"llä";
  return StemOf(s, word) + s.ParadigmEndings[s.PluralFlag > 0 ? 6 : 5] + std::u16string(ending);
}

// A modal of obligation before "ei" and the form the pair takes: "should
// not" is "ei pitäisi", "must not" "ei pidä".
constexpr WordPair kNegatedObligation[] = {{u"pitäisi", u"ei pitäisi"}, {u"täytyy", u"ei pidä"}};

// A form of "voida" before "ei" and the negated form it takes.
constexpr WordPair kNegatedVoida[] = {
    {u"voin", u"en voi"},           {u"voit", u"et voi"},
    {u"voimme", u"emme voi"},       {u"voitte", u"ette voi"},
    {u"voivat", u"eivät voi"},      {u"voisin", u"en voisi"},
    {u"voisit", u"et voisi"},       {u"voisi", u"ei voisi"},
    {u"voisimme", u"emme voisi"},   {u"voisitte", u"ette voisi"},
    {u"voisivat", u"eivät voisi"},
};

// A conditional of "voida" that "could" gave and the negated past it takes
// in a statement.
constexpr WordPair kCouldNotPast[] = {
    {u"voisin", u"en voinut"},         {u"voisit", u"et voinut"},
    {u"voisi", u"ei voinut"},          {u"voisimme", u"emme voineet"},
    {u"voisitte", u"ette voineet"},    {u"voisivat", u"eivät voineet"},
};

// A subject pronoun before "ei voi" and the form "ei voi" takes after it
// ("they" is how the slot holds "he" while its verb is looked for).
constexpr WordPair kCannotForSubject[] = {
    {u"minä", u"en voi"},  {u"sinä", u"et voi"},    {u"me", u"emme voi"},
    {u"he", u"eivät voi"}, {u"they", u"eivät voi"},
};

// A first or second person subject pronoun at slot T+k goes: the negation
// verb after it names the person.
void DropPersonPronoun(State& s, int k) {
  if (s.TargetIndex + k >= 1 && IsEntryOf(u" minä sinä me ", LowerCased(s.slot(k))))
    s.setSlot(k, u"");
}

// "modal ei verb" becomes `negated_modal` and the verb in its first
// infinitive; the "ei" slot is absorbed and the verb coded "03".
void NegateModalBeforeVerb(State& s, std::u16string_view negated_modal) {
  s.setSlot(-4, negated_modal);
  s.setSlot(-2, u"");
  CodeAtSlot(s, -2, kCodeAbsorbed);
  s.VerbForm = 0;
  s.PluralFlag = 0;
  AppendCode(s, u"03");
}

}  // namespace

bool VerbFormAndHaveQuestionRules(State& s, Stage1Call& call) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && LowerIs(s.slot(-2), u"että");
      }))
    s.setSlot(-2, u"tuo");
  // A verb after the negation verb, in whatever person, takes its negative
  // form; after "did not" that is the past active participle, plural after
  // a plural negation verb ("ei tullut", "emme tulleet").
  // Added beside the next rule: a verb after the negative imperative "älä"
  // takes the form it takes after "ei" ("älä avaa", not "älä avata").
  if (auto act90013 = Rule(s, kProc, 90013, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && LowerIs(s.slot(-2), u"älä");
      })) {
    s.VerbForm = 0;
    s.PluralFlag = 1;
  }
  // The words between the "ole kiltti" of an opening "Please" (slot 1) and
  // the verb: adverbs alone.
  const bool after_please = LowerIs(s.slotAt(1), u"ole kiltti") && LowerIs(s.tokenAt(1), u"please");
  const int adverbs_after_please = after_please ? WordsBeforeVerbAfter(s, 1) : -1;
  // Added: a verb after the "ole kiltti" of a sentence-opening "Please" is
  // the imperative, as a verb opening the sentence is, joined to it by "ja"
  // unless a comma stands between; nothing gave it a form ("Ole kiltti
  // sulkea oven" for "Please close the door"). An adverb between them
  // follows the imperative in its slot ("Please always close the door.":
  // "Ole kiltti ja sulje aina ovi", where it gave "Ole kiltti aina sulkea
  // oven"); so do two ("Please always also close the door.").
  if (auto act90095 = Rule(s, kProc, 90095, [&] {
        return adverbs_after_please >= 0 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               (adverbs_after_please == 0 || s.slotAt(2) == u" ");
      })) {
    if (s.slotAt(2) == u" ") s.setSlotAt(1, s.slotAt(1) + u" ja");
    if (adverbs_after_please > 0) {
      const std::u16string adverbs = WordSlotsJoined(s, 3, s.TargetIndex);
      const std::u16string verb = Cur(s);
      for (int slot = 4; slot <= s.TargetIndex; ++slot) {
        s.setSlotAt(slot, u"");
        SetMarkAt(s, slot, kNoMark);
      }
      s.TargetIndex = 3;
      SetCur(s, verb);
      ConjugateVerbSlot(s, s.TargetIndex, 1, u"");
      SetCur(s, Cur(s) + u" " + adverbs);
      s.CodeString.resize(2);
      return FinishWith(s, u"03");
    }
    ConjugateVerbSlot(s, s.TargetIndex, 1, u"");
    return FinishWith(s, u"03");
  }
  // Added ahead of rule 802: after a modal of obligation the negation goes
  // before the modal and the verb keeps its first infinitive ("Sinun ei
  // pitäisi juoda", "Sinun ei pidä pysäköidä"); rule 802 gives the negative
  // form of the verb and leaves the modal before "ei" ("Sinun pitäisi ei
  // juo").
  if (auto act90092 = Rule(s, kProc, 90092, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && LowerIs(s.slot(-2), u"ei") &&
               !TableWord(kNegatedObligation, Lower(s.slot(-4))).empty();
      })) {
    NegateModalBeforeVerb(s, TableWord(kNegatedObligation, Lower(s.slot(-4))));
    return true;
  }
  // Unlike the next rule, which keeps the conditional of "could": "could not"
  // in a statement tells what one was not able to do, the past ("Emme
  // voineet löytää"), where the conditional says what one would not be able
  // to do ("Emme voisi löytää"); a question ("Couldn't you come?") asks
  // politely and keeps it.
  if (auto act90084 = Rule(s, kProc, 90084, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && LowerIs(s.slot(-2), u"ei") &&
               !s.sentenceIsQuestion() && LowerIs(s.token(-2), u"not") && LowerIs(s.token(-4), u"could") &&
               !TableWord(kCouldNotPast, Lower(s.slot(-4))).empty();
      })) {
    NegateModalBeforeVerb(s, TableWord(kCouldNotPast, Lower(s.slot(-4))));
    DropPersonPronoun(s, -6);
    return true;
  }
  // Added beside the rule above, which reads "could" and "not" only right
  // before a verb of one word: after a form of "voida" in a person the
  // negation verb takes that person and goes before the modal, which keeps
  // its tense, and the verb its first infinitive ("I could not give up
  // now." gave "Minä voisin ei luovuta nyt.", now "En voisi luovuttaa nyt.").
  if (auto act90098 = Rule(s, kProc, 90098, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && LowerIs(s.slot(-2), u"ei") &&
               !TableWord(kNegatedVoida, Lower(s.slot(-4))).empty();
      })) {
    NegateModalBeforeVerb(s, TableWord(kNegatedVoida, Lower(s.slot(-4))));
    DropPersonPronoun(s, -6);
    return true;
  }
  // Added: the "ei voi" that "cannot" became takes the person of a subject
  // pronoun before it ("Sinä ei voi pysäköidä").
  if (auto act90099 = Rule(s, kProc, 90099, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb &&
               LowerIs(s.slot(-2), u"ei voi") &&
               !TableWord(kCannotForSubject, Lower(s.slot(-4))).empty();
      })) {
    s.setSlot(-2, TableWord(kCannotForSubject, Lower(s.slot(-4))));
    DropPersonPronoun(s, -4);
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               IsNegationVerb(s.slot(-2));
      })) {
    if (AfterDidNot(s)) {
      s.VerbForm = 2;
      s.PluralFlag = IsPluralNegationVerb(s.slot(-2)) ? 1 : 0;
    } else {
      s.VerbForm = 0;
      s.PluralFlag = 1;
    }
  }
  if (auto act803 = Rule(s, kProc, 803, [&] {
        return CodesEnd(s, u"95") && IsNounClass(s.CurrentClass) && s.sentenceIsQuestion();
      })) {
    InflectNounNumber(s, s.TargetIndex);
    return FinishWith(s, u"01");
  }
  // A question with "has", "have" or "had": "onko" and the participle.
  if (auto act804 = Rule(s, kProc, 804, [&] {
        const int a = call.AuxiliaryCodePosition;
        return a > 0 && s.CurrentClass == kClassVerb && s.VerbForm > 0 && s.sentenceIsQuestion() &&
               IsEntryOf(kHaveForms, s.slotAt(a));
      })) {
    const int a = call.AuxiliaryCodePosition;
    s.setSlotAt(a, u"onko");
    s.VerbForm = 2;
    const bool built = VerbPhraseBuilt(s);
    SetCodeAt(s, a, kCodeAbsorbed);
    if (built) return true;
  }
  if (auto act805 = Rule(s, kProc, 805,
           [&] { return CodesEnd(s, u"05") && s.VerbForm == 1 && s.token(-1) != u" "; })) {
    s.VerbForm = 3;
    s.PluralFlag = 0;
    if (VerbPhraseBuilt(s)) return true;
  }
  if (auto act806 = Rule(s, kProc, 806, [&] { return CodesEnd(s, u"01") && s.VerbForm == 2; })) {
    s.VerbForm = 1;
    s.PluralFlag = 0;
    if (VerbPhraseBuilt(s)) return true;
  }
  const RuleScope acts90081(s);
  // A past form that is a headword of its own with a past-tense reading
  // ("wanted", "closed") stays a past form, though it is typed as its
  // headword and ends in "d": made a base form, "The boy wanted a dog." came
  // out "Poika halua koiran.".
  const bool past_headword = Rule(s, kProc, 90081, [&] {
    return s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
           EndsWith(s.TypedWord, u"d") && StartsWith(s.SavedEntryLine, s.Headword + u";") &&
           Contains(s.SavedEntryLine, u":7");
  });
  // A base form that merely ends in "d" is no past form.
  if (auto act807 = !past_headword ? Rule(s, kProc, 807, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm != 2 && s.TypedWord == s.Headword &&
               EndsWith(s.TypedWord, u"d");
      }) : RuleNotTried())
    s.VerbForm = 0;
  const RuleScope acts90061(s);
  // Unlike 808, which makes a closing "that" the object "sitä": after "than"
  // it is the subject of the comparison, "tuo" ("kalliimpi kuin sitä").
  const bool compared_that = Rule(s, kProc, 90061, [&] {
    return Cur(s) == u"että" && s.SourceIndex + 2 >= s.SourceTokenCount &&
           LowerIs(s.token(-2), u"than");
  });
  if (compared_that) SetCur(s, u"tuo");
  if (auto act808 = !compared_that ? Rule(s, kProc, 808, [&] {
        return Cur(s) == u"että" && s.SourceIndex + 2 >= s.SourceTokenCount;
      }) : RuleNotTried())
    SetCur(s, u"sitä");
  if (auto act809 = Rule(s, kProc, 809, [&] { return Cur(s) == u"olla"; })) {
    AppendCode(s, u"95");
    // Added: "be" after "will" and a negation verb of a person other than
    // the third singular ("not will be", the tokeniser's order) is the
    // negative form "ole"; "olla" stayed ("Me emme olla myöhässä."), where
    // "ei olla" alone is mended later.
    if (auto act100008 = Rule(s, kProc, 100008, [&] {
          return s.EnglishSource() && LowerIs(s.token(0), u"be") &&
                 LowerIs(s.token(-2), u"will") && LowerIs(s.token(-4), u"not") &&
                 IsEntryOf(u" en et emme ette eiv\u00e4t ", s.slot(-2));
        }))
      SetCur(s, u"ole");
    return true;
  }
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing") && s.slot(-2) == u"on ollut";
      })) {
    s.setSlot(-2, u"on");
    s.VerbForm = 2;
    if (VerbPhraseBuilt(s)) return true;
  }
  if (auto act811 = Rule(s, kProc, 811, [&] { return IsEntryOf(u" my your our their his her its ", Cur(s)); }))
    s.CurrentClass = kClassPossessive;
  if (auto act812 = Rule(s, kProc, 812,
           [&] { return CodesEnd(s, u"0191") && s.CurrentClass == kClassPossessive; })) {
    TranslatePossessiveDeterminer(s);
    return FinishWith(s, u"01");
  }
  if (auto act813 = Rule(s, kProc, 813,
           [&] { return CodesEnd(s, u"9001") && s.token(-1) != u" " && s.token(1) == u" "; })) {
    s.setSlot(-4, u"");
    CodeAtSlot(s, -4, u"8888");
  }
  if (auto act814 = Rule(s, kProc, 814, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && Cur(s) == u"pitää";
      })) {
    SetCur(s, u"kuin");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act815 = Rule(s, kProc, 815, [&] { return CodesEnd(s, u"03") && Cur(s) == u"by"; })) {
    return FinishWith(s, u"90");
  }
  // A participle reading after a subject pronoun is a past tense.
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.VerbForm > 1;
      })) {
    s.VerbForm = 1;
    if (VerbPhraseBuilt(s)) return true;
  }
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"olisi voinut";
      }))
    s.setSlot(-2, u"voi olla");
  if (auto act818 = Rule(s, kProc, 818,
           [&] { return Cur(s) == u"selkä" && IsEntryOf(u" a an the any some ", s.token(2)); })) {
    SetCur(s, u"tukea");
    s.CurrentClass = kClassVerb;
  }
  if (auto act819 = Rule(s, kProc, 819, [&] { return Cur(s) == u"selkä" && s.VerbForm > 0; })) {
    SetCur(s, u"tukea");
    s.CurrentClass = kClassVerb;
  }
  if (auto act820 = Rule(s, kProc, 820, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"tukea" && s.CurrentClass == kClassVerb &&
               s.token(2) == u"to";
      })) {
    SetCur(s, u"takaisin");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               IsEntryOf(kHaveForms, s.token(2));
      })) {
    InflectNounNumber(s, s.TargetIndex);
    return FinishWith(s, u"01");
  }
  // A verbal noun after a noun: the -massa form where the ending allows.
  if (auto act822 = Rule(s, kProc, 822, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               EndsWith(Cur(s), u"minen") && EndsWith(s.TypedWord, u"ing");
      })) {
    if (CodesEnd(s, u"9001")) {
      s.setSlot(-4, u"");
      CodeAtSlot(s, -4, u"8888");
    }
    SetCur(s, ReplaceAll(ReplaceAll(Cur(s), u"aminen", u"amassa"), u"äminen", u"ämässä"));
    if (!EndsWith(Cur(s), u"n")) {
      AppendCode(s, u"03");
      return true;
    }
  }
  // "X has Y": the adessive possession "X:lla on Y".
  if (auto act823 = Rule(s, kProc, 823, [&] {
        return CodesEnd(s, u"0195") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(kHaveForms, s.slot(-2));
      })) {
    if (!EnFi(s).RememberedSubjectNoun.empty()) {
      s.setSlot(-4, EnFi(s).RememberedSubjectNoun);
      s.PluralFlag = 1;
    }
    std::u16string phrase;
    // Added: a plural owner joined with its adjective takes the plural adessive in every word ("The old neighbours have a dog": "Vanhoilla naapureilla on koira"), where the paradigm of the last word gave "Vanhat naapuritilla on koira".
    if (auto act100029 = Rule(s, kProc, 100029, [&] {
          phrase = PluralPhraseInAdessive(s, s.slot(-4));
          return !phrase.empty();
        }))
      s.setSlot(-4, phrase);
    else
      s.setSlot(-4, AdessiveOf(s, s.slot(-4)));
    const std::u16string owner = s.slot(-4);
    const size_t blank = owner.rfind(u' ');
    std::u16string head;
    // Added: a modifier the first stage joined to the singular owner in the nominative takes the adessive too ("The old neighbour has a dog": "Vanhalla naapurilla on koira"), where it stayed ("Vanha naapurilla on koira").
    if (auto act100030 = Rule(s, kProc, 100030, [&] {
          if (!phrase.empty() || s.PluralFlag > 0 || blank == std::u16string::npos) return false;
          head = JoinedModifiersInAdessive(s, std::u16string_view(owner).substr(0, blank + 1));
          return !head.empty();
        }))
      s.setSlot(-4, head + owner.substr(blank + 1));
    s.setSlot(-2, s.slot(-2) == u"had" ? u"oli" : u"on");
    CodeAtSlot(s, -4, u"8888");
  }
  if (auto act824 = Rule(s, kProc, 824, [&] { return CodesEnd(s, u"01") && s.slot(-2) == u"kengänpohja"; })) {
    s.setSlot(-2, u"ainoa");
    CodeAtSlot(s, -2, u"05");
  }
  if (auto act825 = Rule(s, kProc, 825, [&] {
        return CodesEnd(s, u"8890") && s.CurrentClass == kClassVerb && s.slot(-2) == u"to" &&
               s.slot(-4) == u"on menossa";
      }))
    s.setSlot(-4, u"aikoo");
  if (auto act826 = Rule(s, kProc, 826, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    if (VerbPhraseBuilt(s)) return true;
  }
  if (auto act827 = Rule(s, kProc, 827,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm > 0 && s.token(2) == u"by"; })) {
    if (VerbPhraseBuilt(s)) return true;
  }
  if (auto act828 = Rule(s, kProc, 828, [&] {
        return CodesEnd(s, u"90") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.TypedWord, u"'s");
      })) {
    s.setGenitive(0, 1);
    InflectNounNumber(s, s.TargetIndex);
    return FinishWith(s, u"01");
  }
  return false;
}

}  // namespace kelvor::enfi
