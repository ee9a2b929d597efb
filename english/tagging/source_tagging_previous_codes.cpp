// Readings chosen from the codes and marks of the words already produced: an
// -ing form after a noun as a relative clause ("joka" + verb), plural nouns
// in a row, nouns after articles and possessives, verbs after plural
// subjects, Finnish conditionals and questions; the word "so".
#include "core/word_list.h"
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

bool Ends01(const State& s) { return CodesEnd(s, u"01"); }

// The word stands after "have", "has" or "had": the source word before it,
// or, after a subject pronoun, the owner phrase the pronoun and its verb were
// read as ("Hänellä on", "Minulla oli").
bool AfterHave(const State& s) {
  if (InWordList(u" have has had ", Lower(s.token(-2)))) return true;
  const std::u16string owner = Lower(s.slot(-1));
  return (EndsWith(owner, u"lla on") || EndsWith(owner, u"ll\u00e4 on") ||
          EndsWith(owner, u"lla oli") || EndsWith(owner, u"ll\u00e4 oli")) &&
         owner.find(u' ') == owner.rfind(u' ');
}

// The word may be a verb's past participle: a regular one in "-ed", or one
// the irregular-verb list gives ("been", "seen", "read").
bool CouldBePastParticiple(const State& s, const std::u16string& word) {
  return EndsWith(word, u"ed") || s.IrregularVerbList.FindParticiple(word) > 0;
}

// The rules that run only after a noun (code "01"): the previous word's
// mark, then a relative -ing form and a noun after a singular noun.
bool AfterNounRules(Tagging& t) {
  State& s = t.s;
  if ((TypedRow(
           t, 522, [](const State& st) { return st.mark(-1) == kMarkGenitive; }, kAsModifier,
           Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 523, [](const State& st) { return st.mark(-1) == kMarkGenitive; }, kAsNoun,
           Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 524, [](const State& st) { return st.mark(-1) == kMarkPlural; }, kAsVerb,
           Finish::kLeave, Accept::kAny, 0)))
    return true;
  if (auto act601 = Rule(s, kProc, 601,
           [&] { return s.mark(-1) == kNoMark && WordEnds(s, u"ing") && s.TargetIndex == 2; })) {
    if (LookUpAs(s, kAsVerb)) {
      RelativeClause(s);
      return t.End(Finish::kLeave);
    }
  }
  return TypedRow(
      t, 602, [](const State& st) { return !WordEnds(st, u"s") && st.PreviousPluralFlag == 0; },
      kAsNoun, Finish::kLeave, Accept::kAny, 0);
}

}  // namespace

bool RelativeAndMarkRules(Tagging& t) {
  State& s = t.s;
  if (auto act501 = Rule(s, kProc, 501, [&] { return Ends01(s) && WordEnds(s, u"ing"); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) {
      RelativeClause(s);
      return t.End(Finish::kLeave);
    }
  }
  if (TypedRow(
          t, 502, [](const State& st) { return Ends01(st) && st.PreviousPluralFlag > 0; }, kAsVerb,
          Finish::kLeave, Accept::kAny, 0))
    return true;
  if (s.PreviousHeadword.find(u'\n') != std::u16string::npos) {
    s.PreviousHeadword = ReplaceAll(s.PreviousHeadword, u"\n", u"");
  }
  if (s.SourceIndex > 2) {
    // The previous noun stood in its base form.
    if (auto act504 = Rule(s, kProc, 504, [&] { return Ends01(s) && s.token(-2) == s.PreviousHeadword; }))
      s.PreviousPluralFlag = 0;
    if (auto act505 = Rule(s, kProc, 505, [&] { return InWordList(u" a an the no ", LowerCased(s.token(-2))); })) {
      if (LookUpAs(s, kAsNoun) || LookUpAs(s, kAsModifier)) return t.End(Finish::kLeave);
    }
    if (auto act507 = Rule(s, kProc, 507, [&] {
          return Ends01(s) && WordEnds(s, u"s") && s.token(2) == u"to" && s.PreviousPluralFlag == 0;
        })) {
      if (LookUpAs(s, kAsVerb)) {
        s.PluralFlag = 1;
        return t.End(Finish::kLeave);
      }
    }
    // A plural noun after a plural noun: the first one is absorbed.
    if (auto act508 = Rule(s, kProc, 508, [&] {
          return WordEnds(s, u"s") && s.PreviousPluralFlag > 0 && IsNounClass(s.PreviousClass);
        })) {
      if (LookUpAs(s, kAsNoun, Accept::kPlural)) {
        SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
        return t.End(Finish::kLeave);
      }
    }
  }
  if ((TypedRow(
           t, 509, [](const State& st) { return st.token(2) == u"of"; }, kAsNoun, Finish::kLeave,
           Accept::kAny, 0) ||
       TypedRow(
           t, 510,
           [](const State& st) {
             return CodesEnd(st, u"9001") && st.PreviousClass == kClassModifier;
           },
           kAsNoun, Finish::kLeave, Accept::kAny, 0)))
    return true;
  if (auto act511 = Rule(s, kProc, 511, [&] { return Ends01(s) && WordEnds(s, u"s") && s.token(1) != u" "; })) {
    if (LookUpAs(s, kAsNoun)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if ((TypedRow(
           t, 512,
           [](const State& st) {
             return CodesEnd(st, u"9101") && InWordList(u" and or ", st.token(-2));
           },
           kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 513, [](const State& st) { return CodesEnd(st, u"90") && st.slot(-1) != u"to"; },
           kAsNoun, Finish::kLeave, Accept::kAny, 0)))
    return true;
  // Departs from 514, which reads any word after an auxiliary as a verb:
  // after "have", "has" or "had" a word no verb has as its past participle
  // is what is owned ("He has time." gave "Hän on ajoittanut.", "I have
  // friends" "Olen auttaneet").
  if (auto act90006 = Rule(s, kProc, 90006, [&] {
        return CodesEnd(s, u"95") && AfterHave(s) && !CouldBePastParticiple(s, s.LookupKey);
      })) {
    const std::u16string typed = s.LookupKey;
    if (LookUpAs(s, kAsNoun)) {
      if (EndsWith(typed, u"s") && !EndsWith(Lower(s.Headword), u"s")) s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if ((TypedRow(
           t, 514, [](const State& st) { return CodesEnd(st, u"95"); }, kAsVerb, Finish::kLeave,
           Accept::kAny, 0) ||
       TypedRow(
           t, 515,
           [](const State& st) {
             return WordEnds(st, u"s") && st.SourceIndex == 1 && st.slot(-1) != u"to";
           },
           kAsNoun, Finish::kLeave, Accept::kAny, 0)))
    return true;
  if (const RuleScope acts516(s); acts516.When(
          Rule(s, kProc, 516,
               [&] {
                 return InWordList(u" a an the some any many ", s.token(2)) && WordEnds(s, u"ing");
               }) ||
          Rule(s, kProc, 517, [&] { return CodesEnd(s, u"29") && WordEnds(s, u"ing"); }))) {
    if (LookUpAs(s, kAsVerb)) {
      s.IngFormFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act518 = Rule(s, kProc, 518, [&] { return CodesEnd(s, u"98") && WordEnds(s, u"s"); })) {
    if (LookUpAs(s, kAsNoun)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return FindCode(s, u"95") == 0 && WordEnds(s, u"ing") &&
               InWordList(u" a an the my your our their his her its ", LowerCased(s.token(2)));
      })) {
    if (LookUpPlain(s)) return t.End(Finish::kLeave);
  }
  if ((TypedRow(
           t, 520,
           [](const State& st) {
             return Ends01(st) && !WordEnds(st, u"s") && st.mark(-1) == kNoMark;
           },
           kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 521,
           [](const State& st) {
             return st.token(1) == u" " &&
                    InWordList(
                        u" is are am was were be been will can must could would "
                        u"should ",
                        st.token(2));
           },
           kAsNoun, Finish::kLeave, Accept::kAny, 0)))
    return true;
  return Ends01(s) && AfterNounRules(t);
}

bool PreviousCodeRules(Tagging& t) {
  State& s = t.s;
  if (auto act603 = Rule(s, kProc, 603, [&] { return CodesEnd(s, u"05"); })) {
    if (LookUpAs(s, kAsNoun) || LookUpAs(s, kAsModifier)) return t.End(Finish::kLeave);
  }
  // Ahead of the capitalised-noun row below (604): a language name opening
  // the sentence is the nationality ("Russian President Vladimir Putin":
  // "Venäläinen presidentti"), where the noun would be the language.
  if (auto act90008 = Rule(s, kProc, 90008, [&] {
        return s.TargetIndex == 0 && BeginsWithCapital(s.TypedWord) &&
               InWordList(s.LanguageNames, s.LookupKey);
      })) {
    if (LookUpAs(s, kAsModifier, Accept::kNationality)) return t.End(Finish::kLeave);
  }
  // Differs from the capitalised-noun row below: a modal opening the
  // sentence before its subject ("Can I", "May we", a name in a question:
  // "Can Maria") is the verb, not the noun "can" (a watering can) or the
  // month May.
  if (const RuleScope acts90086(t.s); acts90086.When((
          TypedRow(
              t, 90001,
              [](const State& st) {
                return st.TargetIndex == 0 && st.token(1) == u" " &&
                       InWordList(u" can could may might will would shall should must ",
                                  LowerCased(st.token(0))) &&
                       (InWordList(
                            u" i you he she it we they the a an this that these those my your "
                            u"his her our their ",
                            LowerCased(st.token(2))) ||
                        (st.sentenceIsQuestion() && BeginsWithCapital(st.token(2))));
              },
              kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
          // Beside 90065: a word opening the sentence before a possessive
          // determiner is the imperative as well ("Show your friends the
          // house": "Näytä"; it was the noun "Ohjelma").
          TypedRow(
              t, 90087,
              [](const State& st) {
                return st.TargetIndex == 0 && st.token(1) == u" " &&
                       InWordList(u" my your his our their ", LowerCased(st.token(2)));
              },
              kAsVerb, Finish::kLeave, Accept::kVerb, 0) ||
          // Differs from the capitalised-noun row below: a word opening the
          // sentence before an object pronoun, or "Wait", "Listen", "Look",
          // "Go", "Come" before their preposition, is the imperative ("Show
          // me": "Näytä minulle", "Wait for me": "Odota minua", "Go to the
          // kitchen": "Mene keittiöön"), not the noun ("show", "wait", "lupa").
          TypedRow(
              t, 90065,
              [](const State& st) {
                const std::u16string next = Lower(st.token(2));
                return st.TargetIndex == 0 && st.token(1) == u" " &&
                       (InWordList(u" me us him them ", next) ||
                        (InWordList(u" wait listen look go come ", LowerCased(st.token(0))) &&
                         InWordList(u" for to at ", next)));
              },
              kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
          TypedRow(
              t, 604, [](const State& st) { return BeginsWithCapital(st.TypedWord); }, kAsNoun,
              Finish::kLeave, Accept::kAny, 0) ||
          TypedRow(
              t, 605,
              [](const State& st) {
                return Ends01(st) && st.mark(-1) != kMarkGenitive && st.TargetIndex > 3 &&
                       !st.token(0).empty() && LowerChar(st.token(0)[0]) == st.token(0)[0] &&
                       !st.token(-2).empty() && BeginsWithCapital(st.token(-2));
              },
              kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
          // Unlike 606, which reads a word before an article as a verb: after
          // "the", a possessive determiner or an owner's "'s" it is the noun
          // given to ("wrote his brother a letter" gave "veljeillä").
          (!Rule(t.s, kProc, 90086, [&] { return NounAfterDeterminerBeforeArticle(t.s); }) &&
           TypedRow(
               t, 606,
               [](const State& st) {
                 return InWordList(u" a an the ", st.token(2)) && st.slot(-1) != u" " &&
                        st.TargetIndex > 2 && st.PreviousClass != kClassVerb;
               },
               kAsVerb, Finish::kLeave, Accept::kAny, 0)) ||
          TypedRow(
              t, 607,
              [](const State& st) {
                return Ends01(st) && st.PreviousPluralFlag > 0 && WordEnds(st, u"s");
              },
              kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
          TypedRow(
              t, 608,
              [](const State& st) {
                return CodesEnd(st, u"05") && st.token(1) == u" " &&
                       InWordList(u" a an the ", st.token(2)) && EndsWith(st.slot(-1), u"sti");
              },
              kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
          TypedRow(
              t, 609, [](const State& st) { return st.token(2) == u"do"; }, kAsNoun, Finish::kLeave,
              Accept::kAny, 0) ||
          TypedRow(
              t, 610,
              [](const State& st) { return CodesEnd(st, u"88") && st.PreviousClass == kClassVerb; },
              kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
          TypedRow(
              t, 611, [](const State& st) { return CodesEnd(st, u"03") && WordEnds(st, u"ing"); },
              kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
          TypedRow(
              t, 612, [](const State& st) { return WordEnds(st, u"ing") && st.TargetIndex == 0; },
              kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
          TypedRow(
              t, 613,
              [](const State& st) {
                return CodesEnd(st, u"9001") && WordEnds(st, u"s") && st.PreviousPluralFlag == 0;
              },
              kAsNoun, Finish::kLeave, Accept::kAny, 0))))
    return true;
  if (auto act614 = Rule(s, kProc, 614,
           [&] { return Ends01(s) && WordEnds(s, u"s") && s.PreviousPluralFlag == 0; })) {
    if (LookUpAs(s, kAsVerb)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if ((TypedRow(
           t, 615, [](const State& st) { return Ends01(st) && WordEnds(st, u"ing"); }, kAsVerb,
           Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 616, [](const State& st) { // the first word too
             return (Len(st.CodeString) < 2 || !CodesEnd(st, u"95")) && WordEnds(st, u"ing");
           },
           kAsModifier, Finish::kLeave, Accept::kAny, 0)))
    return true;
  if (auto act617 = Rule(s, kProc, 617, [&] {
        return CodesEnd(s, u"08") && s.token(1) == u" " &&
               InWordList(s.CasePrepositions, s.token(2)) && WordEnds(s, u"s");
      })) {
    if (LookUpAs(s, kAsVerb)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act618 = Rule(s, kProc, 618, [&] { return CodesEnd(s, u"95") && WordEnds(s, u"ing"); })) {
    if (LookUpAs(s, kAsVerb)) {
      s.VerbForm = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act619 = Rule(s, kProc, 619, [&] { return CodesEnd(s, u"61"); })) {
    if (LookUpAs(s, kAsModifier) || LookUpAs(s, kAsNoun)) return t.End(Finish::kLeave);
  }
  // Unlike 621, which reads the third word of a question as its verb: after
  // a determiner, in a question opened by "do" or a modal, it is the noun of
  // the subject ("Does your brother like coffee?"; "brother" was the verb
  // "veljeillä"). "this" and "that" are left out, as often the subject
  // themselves ("Should that make me think ...?").
  if ((TypedRow(
           t, 90011,
           [](const State& st) {
             return st.sentenceIsQuestion() && st.SourceIndex == 5 &&
                    (InWordList(kOpeningModals, LowerCased(st.tokenAt(1))) ||
                     InWordList(u" do does did ", LowerCased(st.tokenAt(1)))) &&
                    InWordList(kQuestionDeterminers, LowerCased(st.tokenAt(3))) &&
                    !InWordList(u" this that ", LowerCased(st.tokenAt(3)));
           },
           kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 620, [](const State& st) { return CodesEnd(st, u"0301") && st.sentenceIsQuestion(); },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 621,
           [](const State& st) {
             return st.sentenceIsQuestion() && st.TargetIndex == 4 && st.slot(-2) != st.PreviousHeadword;
           },
           kAsVerb, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 622,
           [](const State& st) {
             return WordEnds(st, u"ing") && st.token(1) == u" " &&
                    InWordList(u" is are am was were ", st.token(2));
           },
           kAsNoun, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 623, [](const State& st) { return CodesEnd(st, u"91") && WordEnds(st, u"ing"); },
           kAsModifier, Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 624,
           [](const State& st) {
             return Ends01(st) && (st.mark(-1) == kMarkPlural || st.PreviousPluralFlag > 0);
           },
           kAsVerb, Finish::kLeave, Accept::kAny, 0)))
    return true;
  if (s.TargetIndex > 2 &&
      (TypedRow(
           t, 625, [](const State& st) { return EndsWith(st.slot(-1), u"voisi"); }, kAsVerb,
           Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 626, [](const State& st) { return EndsWith(st.slot(-1), u"olisi"); }, kAsVerb,
           Finish::kLeave, Accept::kAny, 0) ||
       TypedRow(
           t, 627, [](const State& st) { return EndsWith(st.slot(-1), u"pitäisi"); }, kAsVerb,
           Finish::kLeave, Accept::kAny, 0)))
    return true;
  if (auto act600 = Rule(s, kProc, 600, [&] { return s.LookupKey == u"so"; })) {
    AppendWord(s, u"niin", kClassPhrase);
    return true;
  }
  return false;
}

}  // namespace kelvor::entag
